// A set of output files that a run replaces as one (a fit's reports, pin-out file and fitted project):
// readers find either the files of the earlier run or those of this one, never some of each, even when
// the run is killed on its way.
//
// While a set is open, a writer that has written a whole temporary file beside its target hands both to
// fio_place_output instead of renaming; the rename waits for the commit. A file of the set's that the
// run does not write this time (an earlier bit image, the pin-out file of a failed fit) is named with
// fio_output_set_remove. The commit first writes a journal file listing every rename and removal
// (through a temporary file, synced, then renamed into place), then carries them out and removes the
// journal. A run killed before the journal is in place leaves the earlier files as they were (and its
// temporaries, which the next set removes); one killed after it is completed by the next reader
// (fio_recover_output_set), which carries out what the journal still lists. Every step of the journal
// can be repeated, so a recovery that is itself killed is completed by the next. A journal that names a
// file outside the folder above its own (the project folder) is damaged: it is removed, nothing of it
// carried out.
//
// Without an open set fio_place_output renames at once and fio_output_set_remove removes at once.
// One set is open per process at a time; the runs of one project are serialised by its lock.
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

// Opens the process's set; its journal is `journal`. An earlier journal there is completed first, and
// the temporaries an earlier killed run left in `folders` (files whose names carry the staging mark,
// fio_staged_name) are removed. False with *error set when the earlier journal cannot be completed.
PLATFORM_EXPORT bool fio_begin_output_set(const std::string& journal, const std::vector<std::string>& folders,
                                          std::string* error);
PLATFORM_EXPORT bool fio_output_set_is_open();

// A name for a temporary file beside `final`, unique in the process and marked as staging
// ("<dir>/.<name>.stage-<pid>-<n>").
PLATFORM_EXPORT std::string fio_staged_name(const std::string& final);

// Puts the whole file `temporary` at `final`: at the commit while a set is open (a later placing of the
// same final name replaces the earlier one, whose temporary is removed), else at once. False with
// *error set ("<final>: cannot be written (<reason>)") when an immediate rename fails; the temporary
// is then removed.
PLATFORM_EXPORT bool fio_place_output(const std::string& temporary, const std::string& final,
                                      std::string* error);

// `final` is not part of the run's new files: removed at the commit (a placing of it made earlier in the
// run is dropped), or at once without an open set. False when an immediate removal fails.
PLATFORM_EXPORT bool fio_output_set_remove(const std::string& final);

// Carries out the set and closes it. False with *error set when the journal cannot be written (nothing
// changed; the temporaries are removed) or a step fails (the journal stays for the next reader).
PLATFORM_EXPORT bool fio_commit_output_set(std::string* error);

// Closes the set without changing a final file; its temporaries are removed.
PLATFORM_EXPORT void fio_abort_output_set();

// Completes an interrupted commit whose journal is `journal`; true when there is none (left).
PLATFORM_EXPORT bool fio_recover_output_set(const std::string& journal, std::string* error);

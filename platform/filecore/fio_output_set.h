// A set of output files that a run replaces as one (a fit's reports, pin-out file and fitted project; the
// assembler's image and listing; the block netlist's two files): readers find either the files of the
// earlier run or those of this one, never some of each, even when the run is killed on its way.
//
// The set belongs to a project folder and covers its commit folders (db/ and output/, folders directly
// inside the project). While a set is open, a writer that has written a whole temporary file beside its
// target in a commit folder hands both to fio_place_output instead of renaming; the rename waits for the
// commit. A file elsewhere (a path the user named) is put in place at once. A file of the set's that the
// run does not write this time (an earlier bit image, the pin-out file of a failed fit) is named with
// fio_output_set_remove. A file of the set that could not be written spoils the set: its commit changes
// nothing and says why, so a failed run keeps the earlier files byte for byte.
//
// The commit first writes a journal file listing every rename and removal (through a temporary file,
// synced, then renamed into place), then carries them out and removes the journal. A run killed before
// the journal is in place leaves the earlier files as they were (and its temporaries, which the next set
// removes); one killed after it is completed by the next reader (fio_recover_output_set), which carries
// out what the journal still lists. Every step of the journal can be repeated, so a recovery that is
// itself killed is completed by the next.
//
// The journal is the project's own file, and a project folder may come from anyone: each of its entries
// names a file directly inside one of the commit folders ("db/<name>", "output/<name>"; the name has no
// '/' and is not "." or ".."), a rename's source is a staged name of its target, and no link is followed
// on the way (the folders are opened without following one, the steps act on their entries). A journal
// that names anything else, is cut short or is not a regular file is refused in one line and nothing of
// it is carried out; the journal stays until the user removes it.
//
// Without an open set fio_place_output renames at once and fio_output_set_remove removes at once.
// One set is open per process at a time; the runs of one project are serialised by its lock.
#pragma once

#include "platform_export.h"

#include <cstddef>
#include <string>
#include <vector>

// Opens the process's set; its journal is `journal`, in one of `folders`, the commit folders (each
// directly inside the project folder that holds the journal's folder). An earlier journal there is
// completed first, and the temporaries an earlier killed run left in `folders` (files whose names carry
// the staging mark, fio_staged_name) are removed. False with *error set when the earlier journal cannot
// be completed or is refused.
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

// Carries out the set and closes it. False with *error set when a file of the set could not be written
// or the journal cannot be written (nothing changed; the temporaries are removed), or when a step fails
// (the journal stays for the next reader, and the error says so).
PLATFORM_EXPORT bool fio_commit_output_set(std::string* error);

// Closes the set without changing a final file; its temporaries are removed.
PLATFORM_EXPORT void fio_abort_output_set();

// A writer of the set's could not write `final` (its folder is one of the set's): the set is spoiled.
PLATFORM_EXPORT void fio_output_set_note_failure(const std::string& final, const std::string& reason);

// Completes an interrupted commit whose journal is `journal`, in one of the commit folders `folders`;
// true when there is none (left). A journal that is refused is left as it is, *error saying why and that
// removing it lets the project be used again.
PLATFORM_EXPORT bool fio_recover_output_set(const std::string& journal, const std::vector<std::string>& folders,
                                            std::string* error);

// For tests: called before each step of a commit or a recovery with its number (0 before the journal is
// put in place, 1.. for the renames and removals in order, the count + 1 before the journal is removed).
// A hook that throws stands for a kill at that point: the files stay as they are. Empty: none.
PLATFORM_EXPORT void fio_set_commit_hook(void (*hook)(std::size_t step));

// The stamp of a fit: what a fitted project was fitted from. The fitter writes it into the fitted project
// (db/project.json, key "fit_stamp") and into its reports; the assembler compares it with the project
// folder before it assembles, and refuses a fit of another project or of an earlier state of this one.
//
// The hashes are FNV-1a 64 of the files' bytes: they detect a change, they are no security boundary.
#pragma once

#include "platform_export.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct CMP_FIT_STAMP {
    std::string revision;      // the project's revision
    std::string chip;          // the chip's name
    std::string part;          // the part the fit chose
    std::string project_hash;  // of project.json: "fnv1a64:<16 hex digits>"
    std::string settings_hash; // of zentor.ini, the same; "none" when the project has none

    bool operator==(const CMP_FIT_STAMP& other) const {
        return revision == other.revision && chip == other.chip && part == other.part &&
               project_hash == other.project_hash && settings_hash == other.settings_hash;
    }
    bool operator!=(const CMP_FIT_STAMP& other) const { return !(*this == other); }
};

// The refusals of a fit that does not belong to the project folder.
PLATFORM_EXPORT extern const char* const CMP_FIT_STALE_TEXT;   // "the project changed since it was fitted; fit it again"
PLATFORM_EXPORT extern const char* const CMP_FIT_FOREIGN_TEXT; // "db/ was fitted from another project"
// Said after a run that could not put its files in place: the earlier ones are there as they were.
PLATFORM_EXPORT extern const char* const CMP_EARLIER_FIT_KEPT_TEXT;     // "the earlier fit is kept"
PLATFORM_EXPORT extern const char* const CMP_EARLIER_OUTPUTS_KEPT_TEXT; // "the earlier files are kept"
// The journal of the project's output sets (the fit's, the assembler's, the block netlist's), in the
// project folder (fio_output_set.h).
PLATFORM_EXPORT extern const char* const CMP_FIT_JOURNAL_NAME; // "db/.fit-commit"

// The commit folders of a project, the only folders its journal names files in: <project>/output and
// <project>/db.
PLATFORM_EXPORT std::vector<std::string> cmp_commit_folders(const std::string& project_folder);
// Opens the process's output set on the project (fio_begin_output_set of its journal and commit folders).
PLATFORM_EXPORT bool cmp_begin_commit(const std::string& project_folder, std::string* error);
// Completes the project's interrupted commit (fio_recover_output_set); true when there is none.
PLATFORM_EXPORT bool cmp_recover_commit(const std::string& project_folder, std::string* error);

// One run's files of a project put in place as one unit through the project's journal: begin() opens the
// process's output set on the project (unless one is open already, which the files then join and whose
// owner commits them); the run's writers write and commit their files as usual; commit() puts them in
// place. An owned set that was not committed is aborted on the way out: the earlier files stay.
class PLATFORM_EXPORT CMP_OUTPUT_COMMIT {
public:
    CMP_OUTPUT_COMMIT() = default;
    ~CMP_OUTPUT_COMMIT();
    CMP_OUTPUT_COMMIT(const CMP_OUTPUT_COMMIT&) = delete;
    CMP_OUTPUT_COMMIT& operator=(const CMP_OUTPUT_COMMIT&) = delete;

    bool begin(const std::string& project_folder, std::string* error);
    // False with *error set when a file of the set could not be written or the set cannot be put in
    // place; then nothing of the earlier files was changed (or the journal completes it, as *error says).
    bool commit(std::string* error);

private:
    bool m_owned = false;
};

constexpr std::uint64_t CMP_FNV1A64_OFFSET = 0xcbf29ce484222325ull;
PLATFORM_EXPORT std::uint64_t cmp_fnv1a64(const void* data, std::size_t size,
                                          std::uint64_t hash = CMP_FNV1A64_OFFSET);
// "fnv1a64:<16 lower-case hex digits>".
PLATFORM_EXPORT std::string cmp_hash_text(std::uint64_t hash);

// The hashes of <project_folder>/project.json and zentor.ini. False with *error set when a file that is
// there cannot be read (a missing project.json is an error, a missing zentor.ini gives "none").
PLATFORM_EXPORT bool cmp_source_hashes(const std::string& project_folder, std::string* project_hash,
                                       std::string* settings_hash, std::string* error);

// The stamp a fit into `part` of the project in the folder gets now: its revision and chip as
// project.json names them, and the files' hashes. False with *error set when a file cannot be read.
PLATFORM_EXPORT bool cmp_project_fit_stamp(const std::string& project_folder, const std::string& part,
                                           CMP_FIT_STAMP* stamp, std::string* error);

// Reads the stamp of a fitted project file (its top-level "fit_stamp"), without building the file's
// tree. *present is false for a file without one. False with *error set when the file cannot be read
// or its stamp is malformed.
PLATFORM_EXPORT bool cmp_read_fit_stamp(const std::string& fitted_project_file, CMP_FIT_STAMP* stamp,
                                        bool* present, std::string* error);

// Whether the fitted project in <project_folder>/db belongs to the project folder as it is now. Empty
// when it does (also when the folder holds no project.json and the fit no stamp: a fitted project on its
// own, with no source to compare); else the one-line refusal (CMP_FIT_STALE_TEXT, CMP_FIT_FOREIGN_TEXT or
// why the files cannot be compared). A stamp naming another part than `part` (when given: the part the
// fitted project names) is stale too.
PLATFORM_EXPORT std::string cmp_check_fit_stamp(const std::string& project_folder,
                                                const std::string& part = std::string());

class CMP_PROJECT;

// The same for the fitted project of the folder once opened (cmp_open_project of <project_folder>/db):
// its revision, chip name and stamp as the loader read them, so the fitted file is not read again.
PLATFORM_EXPORT std::string cmp_check_fit_stamp(const std::string& project_folder, const std::string& part,
                                                const CMP_PROJECT& fitted);

// The source files' hashes taken ahead (cmp_source_hashes' result), so that a host hashes them beside the
// load of the fitted project instead of after it.
struct CMP_SOURCE_HASHES {
    bool ok = false;
    std::string project_hash;
    std::string settings_hash;
    std::string error; // when not ok
};
PLATFORM_EXPORT CMP_SOURCE_HASHES cmp_take_source_hashes(const std::string& project_folder);

// cmp_check_fit_stamp(project_folder, part, fitted) with the hashes taken ahead of the same folder: the
// same answer, the same refusals, where hashes stands for the files' hashes then.
PLATFORM_EXPORT std::string cmp_check_fit_stamp(const std::string& project_folder, const std::string& part,
                                                const CMP_PROJECT& fitted, const CMP_SOURCE_HASHES& hashes);

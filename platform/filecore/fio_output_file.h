// The one writer of the system's output files (reports, pin-out file, fitted project, bit image, listing,
// dumps), and the lock that keeps one run at a time on a project folder.
//
// A file is written into a temporary file made with a unique name in the target folder (created
// exclusively, its mode from the umask), flushed, synced and checked, then renamed over the final name.
// A link at the final name is replaced, never written through; a failed write leaves no temporary file
// and the final name as it was.
#pragma once

#include "platform_export.h"

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Whose name an output file has. A project's own output name (built by the system inside the project) is
// always replaced as above. A path the user named (a command-line option, a Tcl file argument) is written
// through to what it names when that is a terminal, a pipe or a character device (a link to one is
// followed, and so is one to a process's open file, such as /dev/stdout), never replaced; "-" is standard
// output; a folder, a block device or a socket there is refused; any other name is written as a project's.
enum class FIO_OUTPUT_NAME { PROJECT, USER };

class PLATFORM_EXPORT FIO_OUTPUT_FILE {
public:
    // Makes the temporary file beside path (the folder must exist), or opens what a user-named path
    // names; is_open() says whether it was made.
    explicit FIO_OUTPUT_FILE(std::string path, FIO_OUTPUT_NAME name = FIO_OUTPUT_NAME::PROJECT);
    // A file that was not committed is discarded.
    ~FIO_OUTPUT_FILE();
    FIO_OUTPUT_FILE(const FIO_OUTPUT_FILE&) = delete;
    FIO_OUTPUT_FILE& operator=(const FIO_OUTPUT_FILE&) = delete;

    bool is_open() const;
    // The content goes here; a failed write is kept and reported by commit().
    std::ostream& stream();
    void write(const char* data, std::size_t size);
    void write(const std::string& text) { write(text.data(), text.size()); }

    // Flushes, syncs and closes the temporary file and renames it over the final name (a file written
    // through is flushed and closed). False when any step failed: the temporary file is removed and
    // reason() holds the system's reason.
    bool commit();
    // Removes the temporary file; the final name is left as it was.
    void discard();

    const std::string& path() const { return m_path; }
    // Whether the file is written through to what its user-named path names.
    bool is_written_through() const { return m_through; }
    const std::string& temporary_path() const { return m_temporary; }
    // Why the file could not be written ("No space left on device", "Permission denied", ...).
    const std::string& reason() const { return m_reason; }

private:
    class BUFFER;
    void fail(int error_number);

    std::string m_path;
    std::string m_temporary;
    std::string m_reason;
    int m_fd = -1;
    bool m_committed = false;
    bool m_through = false;
    std::unique_ptr<BUFFER> m_buffer;
    std::unique_ptr<std::ostream> m_stream;
};

// Writes the whole of data to fd; false at the first failed write, error_number saying why (a write of
// nothing counts as a full disk). Every output file is written through it.
PLATFORM_EXPORT bool fio_write_all(int fd, const char* data, std::size_t size, int& error_number);

// For tests: output writes may take `bytes` more bytes, then fail as on a full disk (ENOSPC); a negative
// budget is no limit (the default).
PLATFORM_EXPORT void fio_set_write_budget(long long bytes);

// Writes text as the whole file at path through FIO_OUTPUT_FILE; on failure reason (when given) holds
// the system's reason.
PLATFORM_EXPORT bool fio_write_output_file(const std::string& path, const std::string& text,
                                           std::string* reason,
                                           FIO_OUTPUT_NAME name = FIO_OUTPUT_NAME::PROJECT);

// Commits two output files of one result as one: both take their final names, or neither does. The
// first is renamed first; a second that cannot follow takes it away again. False when either could not
// be written, with *failed (when given) pointing at that file, whose reason() says why.
PLATFORM_EXPORT bool fio_commit_both(FIO_OUTPUT_FILE& first, FIO_OUTPUT_FILE& second,
                                     const FIO_OUTPUT_FILE** failed);

// Posts the error "Cannot write the file <path>: <reason>" (FIO_MSG_CANNOT_WRITE_OUTPUT_FILE), for the
// writers that have no message of their own.
PLATFORM_EXPORT void fio_post_cannot_write(const std::string& path, const std::string& reason);

// Posts a refusal of FIO_PROJECT_LOCK::acquire as the error FIO_MSG_PROJECT_IN_USE.
PLATFORM_EXPORT void fio_post_project_in_use(const std::string& refusal);

// The file system's own message ids are 900100 to 900199.
constexpr unsigned FIO_MSG_CANNOT_WRITE_OUTPUT_FILE = 900100;
constexpr unsigned FIO_MSG_PROJECT_IN_USE = 900101;

// Every file committed by this process, in order; a run notes the count where it begins and lists what
// was added since.
PLATFORM_EXPORT std::size_t fio_written_output_count();
PLATFORM_EXPORT std::vector<std::string> fio_written_output_files_since(std::size_t mark);
// Takes files out of that list again: those of an output set that was not put in place.
PLATFORM_EXPORT void fio_forget_written_output_files(const std::vector<std::string>& paths);

// The advisory lock of a project folder: the fit and the assembler hold it for the whole run, so that
// two runs never write one project's files at once. It is held on the folder's lock file, which names the
// holder's process and is removed when the run lets go; a run that is killed lets go too (a lock file it
// leaves behind holds nothing).
class PLATFORM_EXPORT FIO_PROJECT_LOCK {
public:
    FIO_PROJECT_LOCK() = default;
    ~FIO_PROJECT_LOCK() { release(); }
    FIO_PROJECT_LOCK(const FIO_PROJECT_LOCK&) = delete;
    FIO_PROJECT_LOCK& operator=(const FIO_PROJECT_LOCK&) = delete;

    // Takes the lock of the folder, waiting up to wait_ms for another run to end. False when it cannot:
    // refusal then holds one line naming the project and the other run's process id (or the reason the
    // lock file cannot be used).
    bool acquire(const std::string& project_folder, int wait_ms, std::string* refusal);
    void release();
    bool is_held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
    std::string m_path;
};

// The lock file's name inside the project folder, and how long a second run waits.
constexpr const char* FIO_PROJECT_LOCK_FILE_NAME = ".zentor.lock";
constexpr int FIO_PROJECT_LOCK_WAIT_MS = 2000;

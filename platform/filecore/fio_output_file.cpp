#include "filecore/fio_output_file.h"

#include "filecore/fio_file_system.h"
#include "filecore/fio_output_set.h"
#include "msgcore/msg_post.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <streambuf>
#include <thread>

namespace {

const unsigned s_message_ids[] = {FIO_MSG_CANNOT_WRITE_OUTPUT_FILE, FIO_MSG_PROJECT_IN_USE};
const MSG_POST_TYPE s_message_types[] = {MSG_POST_TYPE_ERROR, MSG_POST_TYPE_ERROR};
const MSG_ID_REGISTRAR s_registrar(s_message_ids, s_message_types, 2);

std::mutex s_written_mutex;
std::vector<std::string> s_written;

std::string reason_of(int error_number) {
    return error_number != 0 ? std::strerror(error_number) : "write failed";
}

// A file that outgrows the process's file-size limit should fail its write (EFBIG) and be reported, not
// end the process: the signal is ignored unless someone installed a handler of their own.
void ignore_file_size_signal() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        struct sigaction current;
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL &&
            (current.sa_flags & SA_SIGINFO) == 0)
            std::signal(SIGXFSZ, SIG_IGN);
    });
}

} // namespace

// The bytes that output writes may still take before they fail as on a full disk; negative: no limit.
static std::atomic<long long> s_write_budget{-1};

void fio_set_write_budget(long long bytes) {
    s_write_budget = bytes;
}

bool fio_write_all(int fd, const char* data, std::size_t size, int& error_number) {
    while (size > 0) {
        std::size_t chunk = size;
        const long long budget = s_write_budget.load();
        if (budget >= 0) {
            if (budget == 0) {
                error_number = ENOSPC;
                return false;
            }
            chunk = static_cast<std::size_t>(std::min<long long>(budget, static_cast<long long>(size)));
            s_write_budget -= static_cast<long long>(chunk);
        }
        const ssize_t done = ::write(fd, data, chunk);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0) {
            error_number = done < 0 ? errno : ENOSPC;
            return false;
        }
        data += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

// The stream's buffer over the temporary file's descriptor; the first failed write is kept and every
// later byte dropped.
class FIO_OUTPUT_FILE::BUFFER : public std::streambuf {
public:
    explicit BUFFER(int fd) : m_fd(fd), m_data(1 << 16) {
        setp(m_data.data(), m_data.data() + m_data.size());
    }

    bool drain() {
        const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
        if (m_error == 0 && pending > 0)
            fio_write_all(m_fd, pbase(), pending, m_error);
        setp(m_data.data(), m_data.data() + m_data.size());
        return m_error == 0;
    }
    int error() const { return m_error; }

protected:
    int_type overflow(int_type c) override {
        drain();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return m_error == 0 ? traits_type::not_eof(c) : traits_type::eof();
    }
    std::streamsize xsputn(const char* data, std::streamsize size) override {
        const std::size_t room = static_cast<std::size_t>(epptr() - pptr());
        const std::size_t count = static_cast<std::size_t>(size);
        if (count <= room) {
            std::memcpy(pptr(), data, count);
            pbump(static_cast<int>(count));
            return size;
        }
        drain();
        if (m_error == 0 && !fio_write_all(m_fd, data, count, m_error))
            return 0;
        return m_error == 0 ? size : 0;
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    int m_fd;
    std::vector<char> m_data;
    int m_error = 0;
};

namespace {

// An output name may hold a regular file or a link, which the new file replaces; anything else there (a
// device, a FIFO, a socket, a folder) is never replaced.
bool replaceable(const std::string& path, std::string& reason) {
    struct stat record;
    if (::lstat(path.c_str(), &record) != 0 || S_ISREG(record.st_mode) || S_ISLNK(record.st_mode))
        return true;
    reason = S_ISDIR(record.st_mode) ? "Is a directory" : "not a regular file";
    return false;
}

// The descriptor a name of one of this process's open files stands for ("/proc/self/fd/N", "/dev/fd/N"),
// else -1.
int own_descriptor(const std::string& name) {
    const std::string own = "/proc/" + std::to_string(static_cast<long>(::getpid())) + "/fd/";
    for (const std::string& prefix : {std::string("/proc/self/fd/"), std::string("/dev/fd/"), own})
        if (name.compare(0, prefix.size(), prefix) == 0 && name.size() > prefix.size() &&
            name.find_first_not_of("0123456789", prefix.size()) == std::string::npos && name.size() - prefix.size() < 9)
            return std::stoi(name.substr(prefix.size()));
    return -1;
}

// A copy of one of the process's descriptors, sharing its offset, so that what the process writes there
// itself (a summary line on standard output) follows the file instead of overwriting it.
int copy_descriptor(int fd, std::string& reason) {
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        reason = std::strerror(errno);
    return copy < 0 ? -2 : copy;
}

// What a user-named path is written through to: -1 when it is to be written as a project's file, -2 when
// it is refused (reason set), else the descriptor opened on it.
int open_written_through(const std::string& path, std::string& reason, int* standing_for) {
    *standing_for = path == "-" ? STDOUT_FILENO : own_descriptor(path);
    if (*standing_for >= 0)
        return copy_descriptor(*standing_for, reason);
    struct stat record;
    if (::stat(path.c_str(), &record) != 0)
        return -1;
    bool through = S_ISCHR(record.st_mode) || S_ISFIFO(record.st_mode);
    if (S_ISDIR(record.st_mode) || S_ISBLK(record.st_mode) || S_ISSOCK(record.st_mode)) {
        reason = S_ISDIR(record.st_mode)   ? "Is a directory"
                 : S_ISBLK(record.st_mode) ? "a block device is not written"
                                           : "a socket is not written";
        return -2;
    }
    // A link to a process's open file (/dev/stdout, /dev/fd/N) is the user's redirection, written through.
    std::string link = path;
    for (int depth = 0; depth < 40 && !through; ++depth) {
        char target[4096];
        const ssize_t size = ::readlink(link.c_str(), target, sizeof(target) - 1);
        if (size <= 0)
            break;
        const std::string text(target, static_cast<std::size_t>(size));
        if ((*standing_for = own_descriptor(text)) >= 0)
            return copy_descriptor(*standing_for, reason);
        if (text.compare(0, 6, "/proc/") == 0 || text.compare(0, 8, "/dev/fd/") == 0)
            through = true;
        link = text[0] == '/' ? text : link.substr(0, link.find_last_of('/') + 1) + text;
    }
    if (!through)
        return -1;
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return -2;
    }
    return fd;
}

} // namespace

FIO_OUTPUT_FILE::FIO_OUTPUT_FILE(std::string path, FIO_OUTPUT_NAME name) : m_path(std::move(path)) {
    ignore_file_size_signal();
    if (name == FIO_OUTPUT_NAME::USER) {
        int standing_for = -1;
        const int fd = open_written_through(m_path, m_reason, &standing_for);
        if (fd != -1) {
            m_fd = fd < 0 ? -1 : fd;
            m_through = fd >= 0;
            m_buffer = std::make_unique<BUFFER>(m_fd);
            m_stream = std::make_unique<std::ostream>(m_buffer.get());
            return;
        }
    }
    if (!replaceable(m_path, m_reason)) {
        fio_output_set_note_failure(m_path, m_reason);
        m_buffer = std::make_unique<BUFFER>(-1);
        m_stream = std::make_unique<std::ostream>(m_buffer.get());
        return;
    }
    static std::mutex s_random_mutex;
    static std::mt19937_64 s_random{std::random_device{}()};
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        unsigned long long token;
        {
            std::lock_guard<std::mutex> hold(s_random_mutex);
            token = s_random();
        }
        // The output set's staging name (so a killed run's leftovers are found), with a random tail.
        char suffix[16];
        std::snprintf(suffix, sizeof(suffix), "-%08llx", token & 0xffffffffULL);
        m_temporary = fio_staged_name(m_path) + suffix;
        // Created new, never through an existing entry; the umask gives the mode as for any new file.
        m_fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST) {
            fail(errno);
            break;
        }
    }
    if (m_fd < 0) {
        if (m_reason.empty())
            fail(EEXIST);
        fio_output_set_note_failure(m_path, m_reason);
        m_temporary.clear();
        m_buffer = std::make_unique<BUFFER>(-1);
    } else {
        m_buffer = std::make_unique<BUFFER>(m_fd);
    }
    m_stream = std::make_unique<std::ostream>(m_buffer.get());
}

FIO_OUTPUT_FILE::~FIO_OUTPUT_FILE() {
    if (!m_committed)
        discard();
}

bool FIO_OUTPUT_FILE::is_open() const {
    return m_fd >= 0;
}

std::ostream& FIO_OUTPUT_FILE::stream() {
    return *m_stream;
}

void FIO_OUTPUT_FILE::write(const char* data, std::size_t size) {
    m_stream->write(data, static_cast<std::streamsize>(size));
}

void FIO_OUTPUT_FILE::fail(int error_number) {
    if (m_reason.empty())
        m_reason = reason_of(error_number);
}

void FIO_OUTPUT_FILE::discard() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

bool FIO_OUTPUT_FILE::commit() {
    if (m_committed)
        return true;
    if (m_fd < 0) {
        if (m_reason.empty())
            m_reason = "the file is not open";
        discard();
        return false;
    }
    m_stream->flush();
    bool ok = m_buffer->drain();
    if (!ok)
        fail(m_buffer->error());
    if (m_through) {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0 && ok) {
            fail(errno);
            ok = false;
        }
        if (!ok)
            return false;
        m_committed = true;
        std::lock_guard<std::mutex> hold(s_written_mutex);
        s_written.push_back(m_path);
        return true;
    }
    if (ok && ::fdatasync(m_fd) != 0 && errno != EINVAL && errno != EROFS) {
        fail(errno);
        ok = false;
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && ok) {
        fail(errno);
        ok = false;
    }
    // rename() replaces the entry of the final name (a link too) without following it.
    if (ok && !replaceable(m_path, m_reason))
        ok = false;
    // Renamed at once, or at the commit of the run's output set when one is open.
    if (ok && !fio_place_output(m_temporary, m_path, nullptr)) {
        fail(errno);
        m_temporary.clear();
        ok = false;
    }
    if (!ok) {
        fio_output_set_note_failure(m_path, m_reason);
        discard();
        return false;
    }
    m_temporary.clear();
    m_committed = true;
    std::lock_guard<std::mutex> hold(s_written_mutex);
    s_written.push_back(m_path);
    return true;
}

bool fio_write_output_file(const std::string& path, const std::string& text, std::string* reason,
                           FIO_OUTPUT_NAME name) {
    FIO_OUTPUT_FILE file(path, name);
    file.write(text);
    if (file.commit())
        return true;
    if (reason != nullptr)
        *reason = file.reason();
    return false;
}

bool fio_commit_both(FIO_OUTPUT_FILE& first, FIO_OUTPUT_FILE& second, const FIO_OUTPUT_FILE** failed) {
    const FIO_OUTPUT_FILE* failure = nullptr;
    if (!first.commit()) {
        second.discard();
        failure = &first;
    } else if (!second.commit()) {
        FIO_FILE_SYSTEM::remove_if_exists(first.path());
        failure = &second;
    }
    if (failed != nullptr)
        *failed = failure;
    return failure == nullptr;
}

void fio_post_cannot_write(const std::string& path, const std::string& reason) {
    MSG_E msg;
    msg.fill_args("Cannot write the file %1!s!: %2!s!/EFIO_CANNOT_WRITE_OUTPUT_FILE", path.c_str(),
                  reason.c_str());
    msg.set_id(FIO_MSG_CANNOT_WRITE_OUTPUT_FILE);
    msg.post();
}

void fio_post_project_in_use(const std::string& refusal) {
    MSG_E msg;
    msg.fill_args("%1!s!/EFIO_PROJECT_IN_USE", refusal.c_str());
    msg.set_id(FIO_MSG_PROJECT_IN_USE);
    msg.post();
}

std::size_t fio_written_output_count() {
    std::lock_guard<std::mutex> hold(s_written_mutex);
    return s_written.size();
}

std::vector<std::string> fio_written_output_files_since(std::size_t mark) {
    std::lock_guard<std::mutex> hold(s_written_mutex);
    if (mark >= s_written.size())
        return {};
    return std::vector<std::string>(s_written.begin() + static_cast<std::ptrdiff_t>(mark), s_written.end());
}

void fio_forget_written_output_files(const std::vector<std::string>& paths) {
    auto normal = [](const std::string& path) {
        std::error_code ec;
        const std::filesystem::path full = std::filesystem::absolute(path, ec);
        return ec ? path : full.lexically_normal().string();
    };
    std::vector<std::string> gone;
    for (const std::string& path : paths)
        gone.push_back(normal(path));
    std::lock_guard<std::mutex> hold(s_written_mutex);
    s_written.erase(std::remove_if(s_written.begin(), s_written.end(),
                                   [&](const std::string& path) {
                                       return std::find(gone.begin(), gone.end(), normal(path)) != gone.end();
                                   }),
                    s_written.end());
}

// ---- FIO_PROJECT_LOCK ----

namespace {

std::string holder_of(int fd) {
    char text[32] = {};
    const ssize_t got = ::pread(fd, text, sizeof(text) - 1, 0);
    std::string pid;
    for (ssize_t i = 0; i < got && text[i] >= '0' && text[i] <= '9'; ++i)
        pid += text[i];
    return pid;
}

} // namespace

bool FIO_PROJECT_LOCK::acquire(const std::string& project_folder, int wait_ms, std::string* refusal) {
    release();
    const std::string folder = project_folder.empty() ? std::string(".") : project_folder;
    const std::string path = folder + "/" + FIO_PROJECT_LOCK_FILE_NAME;
    std::string ignored;
    std::string& why = refusal != nullptr ? *refusal : ignored;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    for (;;) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            why = "Cannot lock the project folder " + folder + ": " + path + ": " + std::strerror(errno);
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before removes the file as it lets go: a lock on a file that is no longer the
            // one of that name holds nothing, so the name is opened again.
            struct stat held;
            struct stat named;
            if (::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                // The holder's process id, for the message of a run that is refused.
                const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
                if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
                    // The id only serves another run's message; the lock holds without it.
                }
                m_fd = fd;
                m_path = path;
                return true;
            }
            ::close(fd);
            continue;
        }
        const int error_number = errno;
        if (error_number != EWOULDBLOCK && error_number != EINTR) {
            ::close(fd);
            why =
                "Cannot lock the project folder " + folder + ": " + path + ": " + std::strerror(error_number);
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            const std::string pid = holder_of(fd);
            ::close(fd);
            why = "The project " + folder + " is in use by another run (process " +
                  (pid.empty() ? std::string("unknown") : pid) + "); try again when it has ended";
            return false;
        }
        ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void FIO_PROJECT_LOCK::release() {
    if (m_fd < 0)
        return;
    // Removed while still held, so the folder keeps no lock file after a run; a run waiting on the old
    // file sees it is gone and takes the name anew.
    ::unlink(m_path.c_str());
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

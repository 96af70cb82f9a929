#include "filecore/fio_output_set.h"

#include "filecore/fio_json.h"
#include "filecore/fio_output_file.h"
#include "filecore/fio_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const STAGE_MARK = ".stage-";
const char* const JOURNAL_END = "end";
// A journal lists a run's files, a few hundred at most; anything longer is no commit's.
constexpr std::size_t JOURNAL_MAX_BYTES = 1 << 20;

struct OUTPUT_SET {
    bool open = false;
    std::string journal;
    std::vector<std::string> folders; // the commit folders, absolute
    // In the order of placing: final name -> temporary; an empty temporary removes the final name.
    std::vector<std::pair<std::string, std::string>> steps;
    std::string failure; // the first file of the set that could not be written, and why
};

std::mutex s_mutex;
OUTPUT_SET s_set;
std::atomic<unsigned> s_counter{0};
void (*s_hook)(std::size_t) = nullptr;

std::string absolute(const std::string& path) {
    std::error_code ec;
    fs::path full = fs::absolute(path, ec);
    std::string text = ec ? path : full.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

std::string reason_of(int error_number) {
    return error_number != 0 ? std::strerror(error_number) : "unknown reason";
}

void remove_quietly(const std::string& path) {
    if (!path.empty())
        ::unlink(path.c_str());
}

void call_hook(std::size_t step) {
    if (s_hook != nullptr)
        s_hook(step);
}

// A descriptor closed on every way out.
class FD {
public:
    explicit FD(int fd = -1) : m_fd(fd) {}
    ~FD() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FD(FD&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    FD& operator=(FD&& other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

// One step of a journal: a file of a commit folder renamed from its staged name, or removed.
struct STEP {
    std::size_t folder = 0; // index into the commit folders
    std::string name;
    std::string staged; // empty: the file is removed
};

// The project folder of a set, its commit folders opened without following a link, and the journal's.
struct PROJECT_FOLDERS {
    std::string root;
    std::vector<std::string> names; // of the commit folders, inside the root
    std::vector<FD> fds;            // -1 for a folder that is not there
    std::size_t journal_folder = 0;
    std::string journal_name;
};

// The commit folders of the journal's project: each directly inside the folder that holds the journal's.
bool project_folders(const std::string& journal, const std::vector<std::string>& folders, PROJECT_FOLDERS* out,
                     std::string* why) {
    const fs::path journal_path(absolute(journal));
    const fs::path journal_folder = journal_path.parent_path();
    out->root = journal_folder.parent_path().string();
    out->journal_name = journal_path.filename().string();
    bool found = false;
    for (const std::string& folder : folders) {
        const fs::path path(absolute(folder));
        const std::string name = path.filename().string();
        if (path.parent_path().string() != out->root || !fio_is_safe_file_name(name)) {
            *why = fio_one_line(folder) + " is not a folder directly inside the project " + fio_one_line(out->root);
            return false;
        }
        if (path == journal_folder) {
            out->journal_folder = out->names.size();
            found = true;
        }
        out->names.push_back(name);
    }
    if (!found || !fio_is_safe_file_name(out->journal_name)) {
        *why = "the journal is not in a commit folder of the project";
        return false;
    }
    return true;
}

// Opens the commit folders; a link or anything but a folder there is refused, a missing one is -1.
bool open_folders(PROJECT_FOLDERS* folders, std::string* why) {
    FD root(::open(folders->root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (root.get() < 0) {
        *why = fio_one_line(folders->root) + ": " + reason_of(errno);
        return false;
    }
    folders->fds.clear();
    for (const std::string& name : folders->names) {
        FD fd(::openat(root.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (fd.get() < 0 && errno != ENOENT) {
            struct stat record;
            const bool link =
                ::fstatat(root.get(), name.c_str(), &record, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(record.st_mode);
            *why = name + "/ is " + (link ? std::string("a link, which is not followed") : reason_of(errno));
            return false;
        }
        folders->fds.push_back(std::move(fd));
    }
    return true;
}

// "<length>:<folder>/<name>", so that any byte of a name survives.
void put_entry(std::ostringstream& out, const PROJECT_FOLDERS& folders, std::size_t folder,
               const std::string& name) {
    const std::string text = folders.names[folder] + "/" + name;
    out << ' ' << text.size() << ':' << text;
}

bool get_entry(std::istream& in, const PROJECT_FOLDERS& folders, std::size_t* folder, std::string* name,
               std::string* why) {
    std::size_t length = 0;
    char colon = 0;
    in >> std::noskipws;
    char space = 0;
    if (!in.get(space) || space != ' ' || !(in >> length) || !in.get(colon) || colon != ':' ||
        length > JOURNAL_MAX_BYTES) {
        *why = "an entry is not \"<length>:<folder>/<name>\"";
        return false;
    }
    std::string text(length, '\0');
    if (length > 0 && !in.read(&text[0], static_cast<std::streamsize>(length))) {
        *why = "the journal ends inside an entry";
        return false;
    }
    const std::size_t slash = text.find('/');
    const std::string folder_name = slash == std::string::npos ? std::string() : text.substr(0, slash);
    *name = slash == std::string::npos ? std::string() : text.substr(slash + 1);
    for (std::size_t i = 0; i < folders.names.size(); ++i)
        if (folders.names[i] == folder_name && fio_is_safe_file_name(*name)) {
            *folder = i;
            return true;
        }
    *why = "the entry \"" + fio_one_line(text) + "\" names no file directly inside the project's " +
           [&] {
               std::string list;
               for (const std::string& f : folders.names)
                   list += (list.empty() ? "" : " or ") + f + "/";
               return list;
           }();
    return false;
}

bool is_staged_name_of(const std::string& staged, const std::string& final) {
    const std::string prefix = "." + final + STAGE_MARK;
    return staged.size() > prefix.size() && staged.compare(0, prefix.size(), prefix) == 0;
}

// The steps of a journal's text; false with *why at the first thing no commit writes.
bool parse_journal(const std::string& text, const PROJECT_FOLDERS& folders, std::vector<STEP>* steps,
                   std::string* why) {
    std::istringstream in(text);
    std::string kind;
    while (in >> std::skipws >> kind) {
        if (kind == JOURNAL_END) {
            in >> std::ws;
            if (in.peek() != std::char_traits<char>::eof()) {
                *why = "text follows its end line";
                return false;
            }
            return true;
        }
        STEP step;
        if (kind == "D") {
            if (!get_entry(in, folders, &step.folder, &step.name, why))
                return false;
        } else if (kind == "R") {
            std::size_t staged_folder = 0;
            if (!get_entry(in, folders, &staged_folder, &step.staged, why) ||
                !get_entry(in, folders, &step.folder, &step.name, why))
                return false;
            if (staged_folder != step.folder || !is_staged_name_of(step.staged, step.name)) {
                *why = "the rename from \"" + fio_one_line(step.staged) + "\" is not from a staged file of \"" +
                       fio_one_line(step.name) + "\"";
                return false;
            }
        } else {
            *why = "the entry kind \"" + fio_one_line(kind) + "\" is none of R, D and end";
            return false;
        }
        steps->push_back(std::move(step));
    }
    *why = "it has no end line (cut short)";
    return false;
}

// What the steps act on is what a commit leaves there: a staged source is a regular file (or gone, when
// its rename was done), a target is no folder.
bool check_targets(const std::vector<STEP>& steps, const PROJECT_FOLDERS& folders, std::string* why) {
    for (const STEP& step : steps) {
        const int fd = folders.fds[step.folder].get();
        if (fd < 0)
            continue;
        const std::string where = folders.names[step.folder] + "/";
        struct stat record;
        if (!step.staged.empty() && ::fstatat(fd, step.staged.c_str(), &record, AT_SYMLINK_NOFOLLOW) == 0 &&
            !S_ISREG(record.st_mode)) {
            *why = where + fio_one_line(step.staged) + " is not a regular file";
            return false;
        }
        if (::fstatat(fd, step.name.c_str(), &record, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(record.st_mode)) {
            *why = where + fio_one_line(step.name) + " is a folder";
            return false;
        }
    }
    return true;
}

// Carries out the steps; each can be repeated (a rename whose staged file is gone was done already).
bool carry_out(const std::vector<STEP>& steps, const PROJECT_FOLDERS& folders, std::string* error) {
    bool ok = true;
    std::set<std::size_t> touched;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        call_hook(i + 1);
        const STEP& step = steps[i];
        const int fd = folders.fds[step.folder].get();
        if (fd < 0)
            continue; // the folder is not there: nothing to rename from, nothing to remove
        const std::string where = folders.root + "/" + folders.names[step.folder] + "/" + step.name;
        if (step.staged.empty()) {
            if (::unlinkat(fd, step.name.c_str(), 0) != 0 && errno != ENOENT) {
                if (ok && error != nullptr)
                    *error = fio_one_line(where) + ": cannot be removed (" + reason_of(errno) + ")";
                ok = false;
            }
        } else if (::renameat(fd, step.staged.c_str(), fd, step.name.c_str()) != 0 && errno != ENOENT) {
            if (ok && error != nullptr)
                *error = fio_one_line(where) + ": cannot be written (" + reason_of(errno) + ")";
            ok = false;
        }
        touched.insert(step.folder);
    }
    for (std::size_t folder : touched)
        ::fsync(folders.fds[folder].get());
    return ok;
}

bool remove_journal(const PROJECT_FOLDERS& folders, const std::string& journal, std::size_t count,
                    std::string* error) {
    call_hook(count + 1);
    const int fd = folders.fds[folders.journal_folder].get();
    if (fd >= 0 && ::unlinkat(fd, folders.journal_name.c_str(), 0) != 0 && errno != ENOENT) {
        if (error != nullptr)
            *error = fio_one_line(journal) + ": cannot be removed (" + reason_of(errno) + ")";
        return false;
    }
    if (fd >= 0)
        ::fsync(fd);
    return true;
}

bool write_journal(const std::string& journal, const PROJECT_FOLDERS& folders, const std::vector<STEP>& steps,
                   std::string* error) {
    std::ostringstream text;
    for (const STEP& step : steps) {
        if (step.staged.empty()) {
            text << 'D';
        } else {
            text << 'R';
            put_entry(text, folders, step.folder, step.staged);
        }
        put_entry(text, folders, step.folder, step.name);
        text << '\n';
    }
    text << JOURNAL_END << '\n';
    const std::string body = text.str();
    const int folder = folders.fds[folders.journal_folder].get();
    const std::string temporary = fs::path(fio_staged_name(journal)).filename().string();
    int saved = 0;
    int fd = folder < 0 ? -1
                        : ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                   0666);
    bool ok = fd >= 0;
    if (!ok)
        saved = folder < 0 ? ENOENT : errno;
    if (ok && !fio_write_all(fd, body.data(), body.size(), saved))
        ok = false;
    if (ok && ::fsync(fd) != 0) {
        saved = errno;
        ok = false;
    }
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        saved = errno;
        ok = false;
    }
    if (ok) {
        call_hook(0);
        if (::renameat(folder, temporary.c_str(), folder, folders.journal_name.c_str()) != 0) {
            saved = errno;
            ok = false;
        }
    }
    if (!ok) {
        if (folder >= 0)
            ::unlinkat(folder, temporary.c_str(), 0);
        if (error != nullptr)
            *error = fio_one_line(journal) + ": cannot be written (" + reason_of(saved) + ")";
        return false;
    }
    ::fsync(folder);
    return true;
}

// The journal's text, read from the journal folder without following a link and bounded. False with
// *why when it is there but cannot be taken; *present is false when there is none.
bool read_journal(const PROJECT_FOLDERS& folders, std::string* text, bool* present, std::string* why) {
    *present = false;
    const int folder = folders.fds[folders.journal_folder].get();
    if (folder < 0)
        return true;
    FD fd(::openat(folder, folders.journal_name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT)
            return true;
        *present = true;
        *why = errno == ELOOP ? std::string("it is a link, which is not followed") : reason_of(errno);
        return false;
    }
    *present = true;
    struct stat record;
    if (::fstat(fd.get(), &record) != 0 || !S_ISREG(record.st_mode)) {
        *why = "it is not a regular file";
        return false;
    }
    if (static_cast<std::uint64_t>(record.st_size) > JOURNAL_MAX_BYTES) {
        *why = "it is larger than any journal (" + std::to_string(JOURNAL_MAX_BYTES) + " bytes)";
        return false;
    }
    text->assign(static_cast<std::size_t>(record.st_size), '\0');
    std::size_t done = 0;
    while (done < text->size()) {
        const ssize_t got = ::read(fd.get(), &(*text)[done], text->size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            *why = got < 0 ? reason_of(errno) : std::string("it shrank while it was read");
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

std::string refused(const std::string& journal, const std::string& why) {
    return fio_one_line(journal) + ": refused, " + why + "; nothing of it was carried out (remove it to use "
                                                          "the project again)";
}

void remove_staged_files(const std::string& folder) {
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(fs::symlink_status(folder, ec)))
        return;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code kind_ec;
        if (!name.empty() && name[0] == '.' && name.find(STAGE_MARK) != std::string::npos &&
            it->symlink_status(kind_ec).type() == fs::file_type::regular)
            stale.push_back(it->path());
    }
    for (const fs::path& path : stale)
        remove_quietly(path.string());
}

void drop_steps_of(const std::string& final) {
    auto& steps = s_set.steps;
    for (auto it = steps.begin(); it != steps.end();) {
        if (it->first == final) {
            remove_quietly(it->second);
            it = steps.erase(it);
        } else {
            ++it;
        }
    }
}

// Whether the final name is a file directly inside one of the open set's commit folders.
bool in_set(const std::string& final) {
    const fs::path path(final);
    const std::string folder = path.parent_path().string();
    for (const std::string& f : s_set.folders)
        if (f == folder)
            return fio_is_safe_file_name(path.filename().string());
    return false;
}

// The set's files were not put in place: their temporaries go, and the run does not list them as written.
void drop_files(const OUTPUT_SET& set) {
    std::vector<std::string> finals;
    for (const auto& step : set.steps) {
        remove_quietly(step.second);
        if (!step.second.empty())
            finals.push_back(step.first);
    }
    fio_forget_written_output_files(finals);
}

void clear_set() {
    drop_files(s_set);
    s_set = OUTPUT_SET();
}

} // namespace

std::string fio_staged_name(const std::string& final) {
    const fs::path path(final);
    return (path.parent_path() / ("." + path.filename().string() + STAGE_MARK + std::to_string(::getpid()) +
                                  "-" + std::to_string(++s_counter)))
        .string();
}

bool fio_recover_output_set(const std::string& journal_path, const std::vector<std::string>& folder_paths,
                            std::string* error) {
    const std::string journal = absolute(journal_path);
    PROJECT_FOLDERS folders;
    std::string why;
    std::string text;
    bool present = false;
    if (!project_folders(journal, folder_paths, &folders, &why)) {
        if (error != nullptr)
            *error = refused(journal, why);
        return false;
    }
    if (!open_folders(&folders, &why)) {
        // A folder that cannot be opened matters only when a journal is there to be completed.
        struct stat record;
        if (::lstat(journal.c_str(), &record) != 0) {
            if (errno == ENOENT || errno == ENOTDIR)
                return true;
            if (error != nullptr)
                *error = fio_one_line(journal) + ": " + reason_of(errno);
            return false;
        }
        if (error != nullptr)
            *error = refused(journal, why);
        return false;
    }
    if (!read_journal(folders, &text, &present, &why)) {
        if (error != nullptr)
            *error = refused(journal, why);
        return false;
    }
    if (!present)
        return true;
    std::vector<STEP> steps;
    if (!parse_journal(text, folders, &steps, &why) || !check_targets(steps, folders, &why)) {
        if (error != nullptr)
            *error = refused(journal, why);
        return false;
    }
    if (!carry_out(steps, folders, error)) {
        if (error != nullptr)
            *error += "; the journal " + fio_one_line(journal) + " stays and the next run completes it";
        return false;
    }
    return remove_journal(folders, journal, steps.size(), error);
}

bool fio_begin_output_set(const std::string& journal, const std::vector<std::string>& folders,
                          std::string* error) {
    std::lock_guard<std::mutex> lock(s_mutex);
    if (s_set.open)
        clear_set();
    const std::string path = absolute(journal);
    if (!fio_recover_output_set(path, folders, error))
        return false;
    for (const std::string& folder : folders)
        remove_staged_files(folder);
    s_set.open = true;
    s_set.journal = path;
    for (const std::string& folder : folders)
        s_set.folders.push_back(absolute(folder));
    return true;
}

bool fio_output_set_is_open() {
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_set.open;
}

bool fio_place_output(const std::string& temporary, const std::string& final, std::string* error) {
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        const std::string target = absolute(final);
        const std::string staged = absolute(temporary);
        if (s_set.open && in_set(target) &&
            fs::path(staged).parent_path() == fs::path(target).parent_path() &&
            is_staged_name_of(fs::path(staged).filename().string(), fs::path(target).filename().string())) {
            drop_steps_of(target);
            s_set.steps.emplace_back(target, staged);
            return true;
        }
    }
    if (::rename(temporary.c_str(), final.c_str()) == 0)
        return true;
    const int saved = errno;
    remove_quietly(temporary);
    if (error != nullptr)
        *error = final + ": cannot be written (" + reason_of(saved) + ")";
    errno = saved;
    return false;
}

bool fio_output_set_remove(const std::string& final) {
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        const std::string target = absolute(final);
        if (s_set.open && in_set(target)) {
            drop_steps_of(target);
            s_set.steps.emplace_back(target, std::string());
            return true;
        }
    }
    return ::unlink(final.c_str()) == 0 || errno == ENOENT;
}

void fio_output_set_note_failure(const std::string& final, const std::string& reason) {
    std::lock_guard<std::mutex> lock(s_mutex);
    if (s_set.open && s_set.failure.empty() && in_set(absolute(final)))
        s_set.failure = fio_one_line(final) + ": cannot be written (" + reason + ")";
}

bool fio_commit_output_set(std::string* error) {
    std::lock_guard<std::mutex> lock(s_mutex);
    if (!s_set.open)
        return true;
    OUTPUT_SET set = std::move(s_set);
    s_set = OUTPUT_SET();
    auto give_up = [&](const std::string& why) {
        drop_files(set);
        if (error != nullptr)
            *error = why;
        return false;
    };
    if (!set.failure.empty())
        return give_up(set.failure);
    if (set.steps.empty())
        return true;
    PROJECT_FOLDERS folders;
    std::string why;
    if (!project_folders(set.journal, set.folders, &folders, &why))
        return give_up(why);
    std::error_code ec;
    fs::create_directories(fs::path(set.journal).parent_path(), ec);
    if (!open_folders(&folders, &why))
        return give_up(fio_one_line(set.journal) + ": " + why);
    std::vector<STEP> steps;
    for (const auto& step : set.steps) {
        STEP s;
        const fs::path final(step.first);
        for (std::size_t i = 0; i < folders.names.size(); ++i)
            if (folders.root + "/" + folders.names[i] == final.parent_path().string())
                s.folder = i;
        s.name = final.filename().string();
        s.staged = step.second.empty() ? std::string() : fs::path(step.second).filename().string();
        steps.push_back(std::move(s));
    }
    // A folder whose entries cannot be changed would leave the journal half done: found before it is written.
    for (const STEP& step : steps) {
        const int fd = folders.fds[step.folder].get();
        if (fd >= 0 && ::faccessat(fd, ".", W_OK, AT_EACCESS) != 0)
            return give_up(fio_one_line(folders.root + "/" + folders.names[step.folder]) +
                           ": cannot be written (" + reason_of(errno) + ")");
    }
    if (!write_journal(set.journal, folders, steps, error))
        return give_up(error != nullptr ? *error : std::string());
    if (!carry_out(steps, folders, error)) {
        if (error != nullptr)
            *error += "; the journal " + fio_one_line(set.journal) + " stays and the next run completes it";
        return false;
    }
    return remove_journal(folders, set.journal, steps.size(), error);
}

void fio_abort_output_set() {
    std::lock_guard<std::mutex> lock(s_mutex);
    clear_set();
}

void fio_set_commit_hook(void (*hook)(std::size_t step)) {
    s_hook = hook;
}

#include "filecore/fio_output_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const STAGE_MARK = ".stage-";
const char* const JOURNAL_END = "end";

struct OUTPUT_SET {
    bool open = false;
    std::string journal;
    // In the order of placing: final name -> temporary; an empty temporary removes the final name.
    std::vector<std::pair<std::string, std::string>> steps;
};

std::mutex s_mutex;
OUTPUT_SET s_set;
std::atomic<unsigned> s_counter{0};

std::string absolute(const std::string& path) {
    std::error_code ec;
    fs::path full = fs::absolute(path, ec);
    return ec ? path : full.lexically_normal().string();
}

std::string reason_of(int error_number) {
    return error_number != 0 ? std::strerror(error_number) : "unknown reason";
}

void sync_folder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void remove_quietly(const std::string& path) {
    if (!path.empty())
        ::unlink(path.c_str());
}

// A journal line's path: relative to the journal's folder, so that a moved project folder still
// recovers; written as "<length>:<bytes>" so that any byte of a name survives.
void put_path(std::ostringstream& out, const std::string& path, const fs::path& base) {
    const std::string relative = fs::path(path).lexically_relative(base).string();
    const std::string& text = relative.empty() ? path : relative;
    out << ' ' << text.size() << ':' << text;
}

bool get_path(std::istream& in, const fs::path& base, std::string* path) {
    std::size_t length = 0;
    char colon = 0;
    if (!(in >> length) || !in.get(colon) || colon != ':' || length > 65536)
        return false;
    std::string text(length, '\0');
    if (length > 0 && !in.read(&text[0], static_cast<std::streamsize>(length)))
        return false;
    const fs::path p(text);
    *path = (p.is_absolute() ? p : base / p).lexically_normal().string();
    return true;
}

bool write_journal(const std::string& journal, const std::vector<std::pair<std::string, std::string>>& steps,
                   std::string* error) {
    const fs::path base = fs::path(journal).parent_path();
    std::ostringstream text;
    for (const auto& step : steps) {
        if (step.second.empty()) {
            text << 'D';
            put_path(text, step.first, base);
        } else {
            text << 'R';
            put_path(text, step.second, base);
            put_path(text, step.first, base);
        }
        text << '\n';
    }
    text << JOURNAL_END << '\n';
    const std::string body = text.str();
    const std::string temporary = fio_staged_name(journal);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    bool ok = fd >= 0;
    int saved = errno;
    std::size_t done = 0;
    while (ok && done < body.size()) {
        ssize_t n = ::write(fd, body.data() + done, body.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            saved = errno;
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) {
        saved = errno;
        ok = false;
    }
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        saved = errno;
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), journal.c_str()) != 0) {
        saved = errno;
        ok = false;
    }
    if (!ok) {
        remove_quietly(temporary);
        if (error != nullptr)
            *error = journal + ": cannot be written (" + reason_of(saved) + ")";
        return false;
    }
    sync_folder(base.string());
    return true;
}

// Carries out the steps; each can be repeated (a rename whose temporary is gone was done already).
bool carry_out(const std::vector<std::pair<std::string, std::string>>& steps, std::string* error) {
    bool ok = true;
    std::set<std::string> folders;
    for (const auto& step : steps) {
        const std::string& final = step.first;
        if (step.second.empty()) {
            if (::unlink(final.c_str()) != 0 && errno != ENOENT) {
                if (ok && error != nullptr)
                    *error = final + ": cannot be removed (" + reason_of(errno) + ")";
                ok = false;
            }
        } else if (::rename(step.second.c_str(), final.c_str()) != 0 && errno != ENOENT) {
            if (ok && error != nullptr)
                *error = final + ": cannot be written (" + reason_of(errno) + ")";
            ok = false;
        }
        folders.insert(fs::path(final).parent_path().string());
    }
    for (const std::string& folder : folders)
        sync_folder(folder);
    return ok;
}

// Whether a journal's path stays inside the folder above the journal's own (the project folder): a
// journal that names any other file is not one a commit wrote, and nothing of it is carried out.
bool inside(const std::string& path, const fs::path& root) {
    const std::string prefix = root.lexically_normal().string();
    const std::string normal = fs::path(path).lexically_normal().string();
    return !prefix.empty() && normal.size() > prefix.size() + 1 && normal.compare(0, prefix.size(), prefix) == 0 &&
           (prefix.back() == '/' || normal[prefix.size()] == '/') && normal.find("/../") == std::string::npos;
}

bool read_journal(const std::string& journal, std::vector<std::pair<std::string, std::string>>* steps,
                  bool* whole) {
    std::ifstream in(journal, std::ios::binary);
    if (!in)
        return false;
    const fs::path base = fs::path(journal).parent_path();
    const fs::path root = base.parent_path();
    *whole = false;
    std::string kind;
    while (in >> kind) {
        if (kind == JOURNAL_END) {
            *whole = true;
            break;
        }
        std::string first;
        std::string second;
        if (kind == "D" && get_path(in, base, &first) && inside(first, root)) {
            steps->emplace_back(first, std::string());
        } else if (kind == "R" && get_path(in, base, &second) && get_path(in, base, &first) &&
                   inside(first, root) && inside(second, root)) {
            steps->emplace_back(first, second);
        } else {
            return true; // a damaged journal: *whole stays false
        }
    }
    return true;
}

void remove_staged_files(const std::string& folder) {
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec))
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

} // namespace

std::string fio_staged_name(const std::string& final) {
    const fs::path path(final);
    return (path.parent_path() / ("." + path.filename().string() + STAGE_MARK + std::to_string(::getpid()) +
                                  "-" + std::to_string(++s_counter)))
        .string();
}

bool fio_recover_output_set(const std::string& journal_path, std::string* error) {
    const std::string journal = absolute(journal_path);
    struct stat record;
    if (::lstat(journal.c_str(), &record) != 0)
        return true;
    std::vector<std::pair<std::string, std::string>> steps;
    bool whole = false;
    if (!S_ISREG(record.st_mode) || !read_journal(journal, &steps, &whole)) {
        if (error != nullptr)
            *error = journal + ": cannot be read";
        return false;
    }
    // A journal is renamed into place whole; one without its end line was not written by a commit.
    if (whole && !carry_out(steps, error))
        return false;
    if (::unlink(journal.c_str()) != 0 && errno != ENOENT) {
        if (error != nullptr)
            *error = journal + ": cannot be removed (" + reason_of(errno) + ")";
        return false;
    }
    sync_folder(fs::path(journal).parent_path().string());
    return true;
}

bool fio_begin_output_set(const std::string& journal, const std::vector<std::string>& folders,
                          std::string* error) {
    std::lock_guard<std::mutex> lock(s_mutex);
    if (s_set.open) {
        for (const auto& step : s_set.steps)
            remove_quietly(step.second);
        s_set = OUTPUT_SET();
    }
    const std::string path = absolute(journal);
    if (!fio_recover_output_set(path, error))
        return false;
    for (const std::string& folder : folders)
        remove_staged_files(folder);
    s_set.open = true;
    s_set.journal = path;
    return true;
}

bool fio_output_set_is_open() {
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_set.open;
}

bool fio_place_output(const std::string& temporary, const std::string& final, std::string* error) {
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        if (s_set.open) {
            const std::string target = absolute(final);
            drop_steps_of(target);
            s_set.steps.emplace_back(target, absolute(temporary));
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
        if (s_set.open) {
            const std::string target = absolute(final);
            drop_steps_of(target);
            s_set.steps.emplace_back(target, std::string());
            return true;
        }
    }
    return ::unlink(final.c_str()) == 0 || errno == ENOENT;
}

bool fio_commit_output_set(std::string* error) {
    std::lock_guard<std::mutex> lock(s_mutex);
    if (!s_set.open)
        return true;
    OUTPUT_SET set = std::move(s_set);
    s_set = OUTPUT_SET();
    if (set.steps.empty())
        return true;
    std::error_code ec;
    fs::create_directories(fs::path(set.journal).parent_path(), ec);
    if (!write_journal(set.journal, set.steps, error)) {
        for (const auto& step : set.steps)
            remove_quietly(step.second);
        return false;
    }
    if (!carry_out(set.steps, error))
        return false;
    if (::unlink(set.journal.c_str()) != 0 && errno != ENOENT) {
        if (error != nullptr)
            *error = set.journal + ": cannot be removed (" + reason_of(errno) + ")";
        return false;
    }
    sync_folder(fs::path(set.journal).parent_path().string());
    return true;
}

void fio_abort_output_set() {
    std::lock_guard<std::mutex> lock(s_mutex);
    for (const auto& step : s_set.steps)
        remove_quietly(step.second);
    s_set = OUTPUT_SET();
}

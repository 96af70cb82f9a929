#include "filecore/fio_file_system.h"

#include "filecore/fio_output_file.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool FIO_FILE_SYSTEM::exists(const std::string& path) {
    struct stat record;
    return !path.empty() && ::stat(path.c_str(), &record) == 0;
}

bool FIO_FILE_SYSTEM::remove(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::remove(path, ec) && !ec;
}

bool FIO_FILE_SYSTEM::remove_if_exists(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    return !exists(path);
}

bool FIO_FILE_SYSTEM::make_parent_folder(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    if (folder.empty())
        return true;
    std::error_code ec;
    fs::create_directories(folder, ec);
    return fs::is_directory(folder, ec);
}

bool FIO_FILE_SYSTEM::copy(const std::string& from, const std::string& to, bool overwrite, bool keep_time) {
    // The copy is an output like any other: written whole beside the target and renamed over it, so a
    // link at the target is replaced, never written through.
    struct stat record;
    if (!overwrite && !to.empty() && ::lstat(to.c_str(), &record) == 0)
        return false;
    std::string text;
    if (read_regular_file(from, text) != FIO_READ_OK || !fio_write_output_file(to, text, nullptr))
        return false;
    std::error_code ec;
    if (keep_time) {
        auto when = fs::last_write_time(from, ec);
        if (!ec)
            fs::last_write_time(to, when, ec);
    }
    return !ec;
}

void FIO_FILE_SYSTEM::splitpath(const std::string& path, std::string* drive, std::string* dir,
                                std::string* fname, std::string* ext) {
    std::size_t slash = path.find_last_of('/');
    std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    std::string name = path.substr(name_start);
    std::size_t dot = name.find_last_of('.');
    if (dot == 0 || dot == std::string::npos)
        dot = name.size(); // a leading dot starts a hidden name, not an extension
    if (drive)
        *drive = "";
    if (dir)
        *dir = path.substr(0, name_start);
    if (fname)
        *fname = name.substr(0, dot);
    if (ext)
        *ext = name.substr(dot);
}

bool FIO_FILE_SYSTEM::status(const std::string& path, FIO_STATUS& status) {
    struct stat record;
    if (path.empty() || ::stat(path.c_str(), &record) != 0)
        return false;
    status.mtime = static_cast<std::int64_t>(record.st_mtime);
    status.size = static_cast<std::uint64_t>(record.st_size);
    status.is_directory = S_ISDIR(record.st_mode);
    return true;
}

std::string FIO_FILE_SYSTEM::get_current_directory() {
    std::error_code ec;
    fs::path current = fs::current_path(ec);
    return ec ? std::string() : current.string();
}

namespace {

// Opens the path for reading without waiting, so that a FIFO does not block before it is refused; -1
// with *result set when it is no regular file or cannot be opened.
int open_regular_file(const std::string& path, struct stat& record, FIO_READ_RESULT* result) {
    int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *result = FIO_READ_FAILED;
        return -1;
    }
    *result = FIO_READ_OK;
    if (::fstat(fd, &record) != 0)
        *result = FIO_READ_FAILED;
    else if (!S_ISREG(record.st_mode))
        *result = FIO_READ_NOT_REGULAR;
    if (*result != FIO_READ_OK) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads the open file to its end.
FIO_READ_RESULT read_to_end(int fd, std::size_t expected, std::string& text) {
    std::string content;
    content.reserve(expected);
    char buffer[65536];
    while (true) {
        ssize_t got = ::read(fd, buffer, sizeof(buffer));
        if (got == 0)
            break;
        if (got > 0)
            content.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            return FIO_READ_FAILED;
    }
    text.swap(content);
    return FIO_READ_OK;
}

} // namespace

FIO_READ_RESULT FIO_FILE_SYSTEM::read_regular_file(const std::string& path, std::string& text) {
    struct stat record;
    FIO_READ_RESULT result = FIO_READ_FAILED;
    int fd = open_regular_file(path, record, &result);
    if (fd < 0)
        return result;
    result = read_to_end(fd, static_cast<std::size_t>(record.st_size), text);
    ::close(fd);
    return result;
}

FIO_MAPPED_FILE::~FIO_MAPPED_FILE() { close(); }

FIO_READ_RESULT FIO_MAPPED_FILE::open(const std::string& path) {
    close();
    struct stat record;
    FIO_READ_RESULT result = FIO_READ_FAILED;
    int fd = open_regular_file(path, record, &result);
    if (fd < 0)
        return result;
    const std::size_t size = static_cast<std::size_t>(record.st_size);
    if (size > 0) {
        void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (map != MAP_FAILED) {
            ::close(fd); // the mapping keeps the file
            ::madvise(map, size, MADV_SEQUENTIAL);
            m_map = map;
            m_size = size;
            return FIO_READ_OK;
        }
    }
    // An empty file (which may still have bytes to read, as some system files do) or one that cannot be
    // mapped: read.
    result = read_to_end(fd, size, m_read);
    ::close(fd);
    return result;
}

std::string_view FIO_MAPPED_FILE::text() const {
    return m_map != nullptr ? std::string_view(static_cast<const char*>(m_map), m_size) : std::string_view(m_read);
}

void FIO_MAPPED_FILE::release_before(std::size_t offset) const {
    if (m_map == nullptr)
        return;
    const long page = ::sysconf(_SC_PAGESIZE);
    if (page <= 0)
        return;
    const std::size_t end = std::min(offset, m_size) / static_cast<std::size_t>(page) * static_cast<std::size_t>(page);
    // The mapping is private and never written: the pages given back are read from the file again if
    // touched. Only those not given back yet are asked for.
    if (end > m_released) {
        ::madvise(static_cast<char*>(m_map) + m_released, end - m_released, MADV_DONTNEED);
        m_released = end;
    }
}

void FIO_MAPPED_FILE::close() {
    if (m_map != nullptr)
        ::munmap(m_map, m_size);
    m_map = nullptr;
    m_size = 0;
    m_released = 0;
    std::string().swap(m_read);
}

namespace {

struct FIO_FOUND_ENTRY {
    std::string directory;
    std::string base;
    std::string extension;
};

struct FIO_SEARCH {
    const std::string& pattern;
    std::vector<std::string> extensions; // without dots; empty means any
    bool include_directories;
    bool recursive;
    std::vector<FIO_FOUND_ENTRY> found;
};

bool extension_matches(const FIO_SEARCH& search, const std::string& ext) {
    if (search.extensions.empty())
        return true;
    for (const auto& wanted : search.extensions)
        if (wanted.empty() || wanted == ext)
            return true;
    return false;
}

// The canonical forms of the directory and of each of its ancestors: the chain a link must not lead back
// into.
std::vector<fs::path> chain_of(const fs::path& directory) {
    std::vector<fs::path> chain;
    std::error_code ec;
    fs::path absolute = fs::absolute(directory, ec);
    if (ec)
        return chain;
    fs::path prefix;
    for (const auto& part : absolute) {
        prefix /= part;
        fs::path canonical = fs::canonical(prefix, ec);
        if (!ec)
            chain.push_back(canonical);
    }
    return chain;
}

void search_directory(FIO_SEARCH& search, const fs::path& directory, std::vector<fs::path>& chain) {
    std::error_code ec;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    std::sort(entries.begin(), entries.end());

    std::vector<fs::path> subdirectories;
    for (const auto& entry : entries) {
        bool is_directory = fs::is_directory(entry, ec); // follows links
        if (ec)
            continue; // a dangling link or an unreadable entry
        if (is_directory && fs::is_symlink(entry, ec)) {
            fs::path target = fs::canonical(entry, ec);
            if (ec || std::find(chain.begin(), chain.end(), target) != chain.end())
                continue; // leads back into its own chain
        }
        if (is_directory)
            subdirectories.push_back(entry);
        if (is_directory && !search.include_directories)
            continue;
        std::string name = entry.filename().string();
        std::size_t dot = name.find_last_of('.');
        if (dot == 0 || dot == std::string::npos || dot + 1 == name.size())
            dot = name.size();
        std::string base = name.substr(0, dot);
        std::string ext = dot < name.size() ? name.substr(dot + 1) : std::string();
        if (fnmatch(search.pattern.c_str(), base.c_str(), 0) != 0 || !extension_matches(search, ext))
            continue;
        search.found.push_back({directory.string(), base, ext});
    }
    if (!search.recursive)
        return;
    for (const auto& sub : subdirectories) {
        fs::path canonical = fs::canonical(sub, ec);
        if (ec)
            continue;
        chain.push_back(canonical);
        search_directory(search, sub, chain);
        chain.pop_back();
    }
}

} // namespace

std::size_t FIO_FIND::find_all(const std::string& pattern, const std::vector<std::string>& extensions,
                               std::vector<FIO_PATH>& found, bool include_directories, bool recursive) const {
    FIO_SEARCH search{pattern, {}, include_directories, recursive, {}};
    for (const auto& ext : extensions)
        search.extensions.push_back(!ext.empty() && ext[0] == '.' ? ext.substr(1) : ext);
    for (const auto& directory : m_directories) {
        if (directory.empty())
            continue;
        std::vector<fs::path> chain = chain_of(directory);
        search_directory(search, directory, chain);
    }
    for (auto& entry : search.found)
        found.push_back(
            FIO_PATH(std::move(entry.directory), std::move(entry.base), std::move(entry.extension)));
    return search.found.size();
}

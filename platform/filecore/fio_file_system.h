// File-system helpers and the directory search.
#pragma once

#include "filecore/fio_path.h"
#include "platform_export.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct FIO_STATUS {
    std::int64_t mtime = 0; // last modification, seconds since 1970
    std::uint64_t size = 0;
    bool is_directory = false;
};

enum FIO_READ_RESULT { FIO_READ_OK, FIO_READ_NOT_REGULAR, FIO_READ_FAILED };

// Every operation reports failure by its result and never throws.
class PLATFORM_EXPORT FIO_FILE_SYSTEM {
public:
    // True when the path names an entry; "dir/" is true only for a directory.
    static bool exists(const std::string& path);
    // Removes a file or an empty directory; false when nothing was removed.
    static bool remove(const std::string& path);
    // True when the path is gone afterwards (also when it never existed).
    static bool remove_if_exists(const std::string& path);
    // Copies a file; an existing target is kept (false) unless overwrite. keep_time gives the copy the
    // source's modification time.
    static bool copy(const std::string& from, const std::string& to, bool overwrite, bool keep_time);
    // Splits "dir/sub/name.ext" into "" (there are no drives), "dir/sub/", "name" and ".ext"; any part
    // may be null.
    static void splitpath(const std::string& path, std::string* drive, std::string* dir, std::string* fname,
                          std::string* ext);
    // False when the path's status cannot be read.
    static bool status(const std::string& path, FIO_STATUS& status);
    static std::string get_current_directory();
    // Makes the folder that holds the path (and the folders above it) when it is missing; false when it
    // cannot be made.
    static bool make_parent_folder(const std::string& path);
    // The whole content of a regular file (a link is followed). A directory, a FIFO or a device is not
    // read at all (no wait, no endless read): FIO_READ_NOT_REGULAR.
    static FIO_READ_RESULT read_regular_file(const std::string& path, std::string& text);
};

// A regular file's bytes for reading, without a copy of them where the file can be mapped: mapped
// read-only and private, the descriptor closed at once, unmapped by close() or the destructor. An empty
// file, or one that cannot be mapped, is read instead. Opening gives the results of read_regular_file.
// Files this system writes are replaced by a rename, never rewritten in place, so a mapping keeps the
// bytes it was opened on.
class PLATFORM_EXPORT FIO_MAPPED_FILE {
public:
    FIO_MAPPED_FILE() = default;
    ~FIO_MAPPED_FILE();
    FIO_MAPPED_FILE(const FIO_MAPPED_FILE&) = delete;
    FIO_MAPPED_FILE& operator=(const FIO_MAPPED_FILE&) = delete;

    FIO_READ_RESULT open(const std::string& path);
    // The file's bytes, valid until close(); empty before open().
    std::string_view text() const;
    bool is_mapped() const { return m_map != nullptr; }
    // Gives the memory of the whole pages before `offset` back to the system, for a reader that has gone
    // past them; they stay readable (read from the file again when touched). Nothing for a file read. One
    // thread at a time.
    void release_before(std::size_t offset) const;
    void close();

private:
    void* m_map = nullptr;
    std::size_t m_size = 0;
    std::string m_read;
    mutable std::size_t m_released = 0; // the bytes given back, from the start
};

// Searches a list of directories.
class PLATFORM_EXPORT FIO_FIND {
public:
    FIO_FIND() = default;
    explicit FIO_FIND(std::vector<std::string> directories) : m_directories(std::move(directories)) {}
    void add_directory(const std::string& directory) { m_directories.push_back(directory); }

    // Appends to found every entry of the directories whose base name matches the pattern (a glob with
    // '*' and '?') and whose extension is one of the list ("" or an empty list matches any; a leading
    // dot is optional). Plain files always; directories when include_directories. With recursive the
    // search goes down every directory below too. A directory link back into its own chain (a symlink
    // cycle) is left out and not entered. Entries come in name order per directory, the directories in
    // list order, each directory's entries before its subdirectories' contents. Returns the number added.
    std::size_t find_all(const std::string& pattern, const std::vector<std::string>& extensions,
                         std::vector<FIO_PATH>& found, bool include_directories, bool recursive) const;

private:
    std::vector<std::string> m_directories;
};

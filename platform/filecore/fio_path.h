// File paths: a directory, a base name and an extension, and the check that keeps names built from
// design, chip or revision names inside their output folder.
#pragma once

#include "platform_export.h"

#include <string>
#include <utility>

// True for a plain file name: not empty, not "." or "..", and free of '/', '\\' and NUL. Such a name
// joined to a folder always names an entry directly inside that folder.
PLATFORM_EXPORT bool fio_is_safe_file_name(const std::string& name);
// folder/name; a name that is not safe is an internal error (tag "FIO") naming it.
PLATFORM_EXPORT std::string fio_join_output_path(const std::string& folder, const std::string& name);

// A file path as the system builds it: start from a directory (the facade's output path or the project
// path), set the base name and the extension, read the full path. Copyable.
class PLATFORM_EXPORT FIO_PATH {
public:
    FIO_PATH() = default;
    explicit FIO_PATH(const std::string& directory) : m_directory(directory) {}

    const std::string& directory() const { return m_directory; }
    void directory(const std::string& directory) { m_directory = directory; }

    const std::string& base() const { return m_base; }
    // The name must be safe (fio_is_safe_file_name); otherwise an internal error, the path unchanged.
    void base(const std::string& name);

    const std::string& extension() const { return m_extension; }
    // The extension without its dot ("" for none); a second text that is not empty is a further
    // extension after another dot ("gpll", "txt" gives base.gpll.txt). Both must be free of separators.
    void extension(const std::string& ext, const std::string& second = "");

    // base.extension, or the base alone when there is no extension.
    std::string filename() const;
    // directory/filename; the directory alone when there is no base name.
    std::string fullpath() const;

private:
    friend class FIO_FIND;
    // For names found on disk, which are taken as they are.
    FIO_PATH(std::string directory, std::string base, std::string extension)
        : m_directory(std::move(directory)), m_base(std::move(base)), m_extension(std::move(extension)) {}

    std::string m_directory;
    std::string m_base;
    std::string m_extension;
};

// File-kind extensions.
class PLATFORM_EXPORT FIO_EXTENSION_TYPE_INFO {
public:
    // Kind 124 (pin-out file) gives "pin", kind 128 (equation file) "eqn"; any other kind is an internal
    // error. The second text is accepted for the callers' form and not used.
    static std::string get_extension_string(int kind, const std::string& unused = "");
};

#include "filecore/fio_path.h"

#include "msgcore/msg_internal_error.h"

namespace {

bool has_separator(const std::string& text) {
    return text.find_first_of(std::string("/\\\0", 3)) != std::string::npos;
}

[[noreturn]] void refuse_name(const std::string& what, const std::string& name, int line) {
    std::string text = what + " \"" + name + "\" is not a plain file name and would leave its folder";
    MSG_INTERNAL_ERROR::report(text.c_str(), "FIO", __FILE__, line);
}

} // namespace

bool fio_is_safe_file_name(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && !has_separator(name);
}

std::string fio_join_output_path(const std::string& folder, const std::string& name) {
    if (!fio_is_safe_file_name(name))
        refuse_name("File name", name, __LINE__);
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

void FIO_PATH::base(const std::string& name) {
    if (!fio_is_safe_file_name(name))
        refuse_name("Base name", name, __LINE__);
    m_base = name;
}

void FIO_PATH::extension(const std::string& ext, const std::string& second) {
    if (has_separator(ext))
        refuse_name("Extension", ext, __LINE__);
    if (has_separator(second))
        refuse_name("Extension", second, __LINE__);
    m_extension = second.empty() ? ext : ext + "." + second;
}

std::string FIO_PATH::filename() const {
    return m_extension.empty() ? m_base : m_base + "." + m_extension;
}

std::string FIO_PATH::fullpath() const {
    // The base name was checked when it was set (or found on disk).
    if (m_base.empty() || m_directory.empty())
        return m_base.empty() ? m_directory : filename();
    return m_directory.back() == '/' ? m_directory + filename() : m_directory + "/" + filename();
}

std::string FIO_EXTENSION_TYPE_INFO::get_extension_string(int kind, const std::string&) {
    switch (kind) {
    case 124:
        return "pin";
    case 128:
        return "eqn";
    default:
        MSG_INTERNAL_ERROR::report("unknown file kind for an extension", "FIO", __FILE__, __LINE__);
    }
}

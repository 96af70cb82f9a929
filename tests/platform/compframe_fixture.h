// What the compframe tests share: a temporary folder and whole-file reading.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// A folder below the temporary directory, removed afterwards.
class TEMP_FOLDER {
public:
    explicit TEMP_FOLDER(const std::string& name)
        : m_path((std::filesystem::temp_directory_path() / ("compframe_test_" + name)).string()) {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TEMP_FOLDER() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

inline std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Memory-initialisation files (see cdb_ram_content.h).
#include "netcore/cdb_ram_content.h"

#include "compframe/cmp_project.h"
#include "compframe/cmp_project_save.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_path.h"
#include "standin/standin_reset.h"

#include <filesystem>
#include <sstream>

namespace {

std::string& last_error() {
    static std::string s_error;
    return s_error;
}

void reset_state() {
    last_error().clear();
}

const bool s_reset_registered = standin_register_reset("netcore.ram_content", reset_state);

// A name that stays inside the folder: relative, not empty, no ".." step.
bool is_inside_name(const std::string& name, std::string* why) {
    if (name.empty()) {
        *why = "no file name";
        return false;
    }
    if (name.front() == '/' || name.front() == '\\') {
        *why = "an absolute path is not read; name a file in the project folder";
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0) {
            *why = "a path with \"..\" is not read; name a file in the project folder";
            return false;
        }
        start = end + 1;
    }
    return true;
}

} // namespace

std::string cdb_memory_init_folder(const std::string& project_folder) {
    namespace fs = std::filesystem;
    const fs::path folder(project_folder.empty() ? std::string(".") : project_folder);
    fs::path last = folder.filename();
    fs::path parent = folder.parent_path();
    if (last.empty()) { // a trailing separator
        last = parent.filename();
        parent = parent.parent_path();
    }
    std::error_code ec;
    if (last == CMP_FITTED_FOLDER_NAME && fs::is_regular_file(parent / CMP_PROJECT_FILE_NAME, ec))
        return parent.string();
    return folder.string();
}

bool cdb_read_memory_init_file(const std::string& project_folder, const std::string& name,
                               std::vector<std::string>* words, std::string* error) {
    std::string why;
    auto fail = [&](const std::string& text) {
        if (error != nullptr)
            *error = "memory initialisation file \"" + name + "\": " + text;
        return false;
    };
    if (!is_inside_name(name, &why))
        return fail(why);
    const std::string path = cdb_memory_init_folder(project_folder) + "/" + name;
    std::string text;
    switch (FIO_FILE_SYSTEM::read_regular_file(path, text)) {
    case FIO_READ_OK:
        break;
    case FIO_READ_NOT_REGULAR:
        return fail("not a regular file");
    case FIO_READ_FAILED:
        return fail("cannot be read");
    }
    words->clear();
    std::istringstream in(text);
    std::string line;
    std::size_t number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        const std::size_t last = line.find_last_not_of(" \t");
        std::string word = line.substr(first, last - first + 1);
        if (word.find_first_not_of("01") != std::string::npos)
            return fail("line " + std::to_string(number) + ": a word is written with 0 and 1 only");
        if (!words->empty() && word.size() != words->front().size())
            return fail("line " + std::to_string(number) + ": a word of " + std::to_string(word.size()) +
                        " bits where the file's words have " + std::to_string(words->front().size()));
        words->push_back(std::move(word));
    }
    return true;
}

bool cdb_set_ram_content(ZTL_BOOL_VECTOR& content, const FIO_PATH& project_path, const std::string& file_name,
                         ulong32 first_address, ulong32 last_address, ulong32 bit_number,
                         ulong32 logical_depth, ulong32 logical_width, const HDB_INSTANCE_NAME*, const char*,
                         const HDB_CMP_ACTION_PT_INSTANCE*, int, int, int, bool, bool, const char*) {
    std::string& error = last_error();
    error.clear();
    std::vector<std::string> words;
    if (!cdb_read_memory_init_file(project_path.directory(), file_name, &words, &error))
        return false;
    auto fail = [&](const std::string& text) {
        error = "memory initialisation file \"" + file_name + "\": " + text;
        return false;
    };
    if (words.size() != logical_depth)
        return fail("holds " + std::to_string(words.size()) + " words where the memory has " +
                    std::to_string(logical_depth));
    const ulong32 width = words.empty() ? 0 : static_cast<ulong32>(words.front().size());
    if (logical_width != 0 && width != logical_width)
        return fail("words of " + std::to_string(width) + " bits where the memory's are " +
                    std::to_string(logical_width));
    if (first_address > last_address || last_address >= words.size() || bit_number >= width)
        return fail("no data bit " + std::to_string(bit_number) + " at addresses " +
                    std::to_string(first_address) + " to " + std::to_string(last_address));
    content.resize(last_address - first_address + 1);
    for (ulong32 k = 0; k <= last_address - first_address; ++k) {
        const std::string& word = words[first_address + k];
        // The highest data bit is written first.
        if (word[width - 1 - bit_number] == '1')
            content.set(k);
        else
            content.reset(k);
    }
    return true;
}

const std::string& cdb_get_ram_content_error() {
    return last_error();
}

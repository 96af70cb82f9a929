#include "settingsfile/cfg_settings.h"

#include "dynload/thr_drl.h"
#include "filecore/fio_file_system.h"
#include "msgcore/msg_post.h"
#include "standin/standin_reset.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <vector>

namespace {

struct CFG_STATE {
    std::map<std::string, std::string> values;
    std::map<std::string, std::uint64_t> reads;
    // Where each loaded switch was named ("file:line"), until it has been checked against the known names.
    std::vector<std::pair<std::string, std::string>> unchecked;
};

std::mutex& known_mutex() {
    static std::mutex s_mutex;
    return s_mutex;
}

std::set<std::string>& known_names() {
    static std::set<std::string> s_names;
    return s_names;
}

const unsigned s_message_ids[] = {CFG_MSG_UNKNOWN_SWITCH};
const MSG_POST_TYPE s_message_types[] = {MSG_POST_TYPE_WARNING};
const MSG_ID_REGISTRAR s_registrar(s_message_ids, s_message_types, 1);

CFG_STATE& state() {
    static CFG_STATE s_state;
    return s_state;
}

const bool s_reset_registered = standin_register_reset("settingsfile", cfg_reset);

const std::string* lookup(const char* name) {
    std::string key = name ? name : "";
    ++state().reads[key];
    auto it = state().values.find(key);
    return it == state().values.end() ? nullptr : &it->second;
}

std::string trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

bool iequals(const std::string& a, const char* b) {
    std::size_t n = std::char_traits<char>::length(b);
    if (a.size() != n)
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

bool cfg_is_on(const char* name, bool def) {
    const std::string* value = lookup(name);
    if (value == nullptr)
        return def;
    return iequals(*value, "on") || iequals(*value, "true") || iequals(*value, "1");
}

int cfg_get_int_value(const char* name, int def) {
    const std::string* value = lookup(name);
    if (value == nullptr)
        return def;
    std::string text = trim(*value);
    if (text.empty())
        return def;
    errno = 0;
    char* end = nullptr;
    long parsed = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX)
        return def;
    return static_cast<int>(parsed);
}

std::string cfg_get_value(const char* name) {
    const std::string* value = lookup(name);
    return value == nullptr ? std::string() : *value;
}

void cfg_set_value(const char* name, const char* value) { state().values[name ? name : ""] = value ? value : ""; }

std::vector<std::pair<std::string, std::string>> cfg_get_set_values() {
    return std::vector<std::pair<std::string, std::string>>(state().values.begin(), state().values.end());
}

bool cfg_get_single_most_accessed_ini(std::string& name, std::uint64_t& count) {
    bool found = false;
    for (const auto& entry : state().reads) {
        if (!found || entry.second > count) {
            name = entry.first;
            count = entry.second;
            found = true;
        }
    }
    return found;
}

CFG_KNOWN_SWITCHES::CFG_KNOWN_SWITCHES(std::initializer_list<const char*> names) {
    std::lock_guard<std::mutex> hold(known_mutex());
    for (const char* name : names)
        known_names().insert(name);
}

bool cfg_is_known_switch(const std::string& name) {
    std::lock_guard<std::mutex> hold(known_mutex());
    return known_names().count(name) != 0;
}

namespace {

// The system's libraries that read named switches. A process loads only its own tool's (the fitter's or
// the assembler's), and one settings file serves both, so a name this process does not know is looked
// up in the others' declarations (their libraries are loaded for it) before it is called unknown.
const char* const SWITCH_READER_LIBRARIES[] = {
    "classicflow", "placereport", "partpick", "placeflow", "placeflow_state", "flowreport", "bitscore",
    "bitsio",      "bitsram",     "bitsxcvr", "bitsdsp",   "bitspll",         "bitsnext",   "blockimport"};

bool known_anywhere(const std::string& name) {
    static bool s_all_loaded = false;
    if (cfg_is_known_switch(name) || s_all_loaded)
        return cfg_is_known_switch(name);
    s_all_loaded = true;
    for (const char* library : SWITCH_READER_LIBRARIES)
        thr_drl_load(library); // a library that is not built declares nothing
    return cfg_is_known_switch(name);
}

} // namespace

void cfg_warn_unknown_switches() {
    std::vector<std::pair<std::string, std::string>> unchecked;
    unchecked.swap(state().unchecked);
    for (const auto& entry : unchecked) {
        if (known_anywhere(entry.first))
            continue;
        MSG_W msg;
        msg.fill_args("Unknown switch %1!s! in %2!s!: no part of the system reads it/WCFG_UNKNOWN_SWITCH",
                      entry.first.c_str(), entry.second.c_str());
        msg.set_id(CFG_MSG_UNKNOWN_SWITCH);
        msg.post();
    }
}

bool cfg_load_settings_text(const std::string& text, const std::string& source, std::string* error) {
    std::vector<std::pair<std::string, std::string>> parsed;
    std::vector<std::pair<std::string, std::string>> places;
    // A leading UTF-8 byte-order mark, as editors write one, is not part of the first line.
    static const char BOM[] = "\xEF\xBB\xBF";
    std::istringstream in(text.compare(0, 3, BOM) == 0 ? text.substr(3) : text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string content = trim(line);
        if (content.empty() || content[0] == '#' || content[0] == ';')
            continue;
        std::size_t eq = content.find('=');
        std::string fault;
        if (eq == std::string::npos)
            fault = "expected name=value";
        else if (trim(content.substr(0, eq)).empty())
            fault = "missing switch name before '='";
        if (!fault.empty()) {
            if (error != nullptr)
                *error = source + ":" + std::to_string(number) + ": " + fault;
            return false;
        }
        parsed.emplace_back(trim(content.substr(0, eq)), trim(content.substr(eq + 1)));
        places.emplace_back(parsed.back().first, source + ":" + std::to_string(number));
    }
    for (auto& entry : parsed)
        state().values[entry.first] = entry.second;
    for (auto& place : places)
        state().unchecked.push_back(std::move(place));
    return true;
}

bool cfg_load_settings_file(const std::string& path, std::string* error) {
    std::string text;
    FIO_READ_RESULT result = FIO_FILE_SYSTEM::read_regular_file(path, text);
    if (result != FIO_READ_OK) {
        if (error != nullptr)
            *error = path + (result == FIO_READ_NOT_REGULAR ? ": the settings file is not a regular file"
                                                            : ": cannot open the settings file");
        return false;
    }
    return cfg_load_settings_text(text, path, error);
}

bool cfg_has_value(const char* name) { return state().values.count(name ? name : "") != 0; }

void cfg_unset_value(const char* name) { state().values.erase(name ? name : ""); }

void cfg_set_access_count(const char* name, std::uint64_t count) { state().reads[name ? name : ""] = count; }

std::uint64_t cfg_get_access_count(const char* name) {
    auto it = state().reads.find(name ? name : "");
    return it == state().reads.end() ? 0 : it->second;
}

void cfg_reset() {
    state().values.clear();
    state().reads.clear();
    state().unchecked.clear();
}

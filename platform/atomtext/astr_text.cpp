#include "atomtext/astr_text.h"

#include <cctype>

#include "msgcore/msg_internal_error.h"
#include "standin/standin_reset.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <climits>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#ifndef ZEN_DATA_DIR
#error "ZEN_DATA_DIR names the stand-in data folder"
#endif

namespace {

const char* const kTag = "ATOMTEXT";

struct TEXTS {
    std::string user;
    std::string debug;
};

struct SETTING {
    int id;
    std::string enum_type;
};

// The setting lists of the registry, one per kind ("cga_enum" holds also the values' enum type).
const std::pair<const char*, CGA_DATA_KIND> s_setting_lists[] = {{"cga_bitvec", CGA_KIND_BITVEC},
                                                                 {"cga_bool", CGA_KIND_BOOL},
                                                                 {"cga_enum", CGA_KIND_ENUM},
                                                                 {"cga_enum_vec", CGA_KIND_ENUM_VEC},
                                                                 {"cga_int", CGA_KIND_INT},
                                                                 {"cga_string", CGA_KIND_STRING},
                                                                 {"cga_uint", CGA_KIND_UINT},
                                                                 {"cga_uint_vec", CGA_KIND_UINT_VEC},
                                                                 {"cga_oterm_vec", CGA_KIND_OTERM_VEC}};

struct REGISTRY {
    std::map<std::pair<std::string, int>, TEXTS> values;
    std::map<std::string, SETTING> cga_enum_by_name;
    std::map<int, std::string> cga_enum_type_by_id;
    std::map<std::string, int> cga_bitvec_by_name;
    // Setting names of every kind: by kind, id to name and name to id.
    std::map<CGA_DATA_KIND, std::map<int, std::string>> setting_names;
    std::map<CGA_DATA_KIND, std::map<std::string, int>> setting_ids;
};

std::unique_ptr<REGISTRY>& registry_slot() {
    static std::unique_ptr<REGISTRY> s_registry;
    return s_registry;
}

void reset_registry() {
    registry_slot().reset();
}

const bool s_reset_registered = standin_register_reset("atomtext", reset_registry);

std::unique_ptr<REGISTRY> parse(const std::string& text) {
    nlohmann::json doc = nlohmann::json::parse(text);
    if (!doc.is_object())
        throw std::runtime_error("not an object");
    auto registry = std::make_unique<REGISTRY>();
    if (doc.contains("enums")) {
        for (const auto& item : doc.at("enums").items()) {
            if (!item.value().is_array())
                throw std::runtime_error("enums." + item.key() + " is not a list");
            for (const auto& row : item.value()) {
                if (!row.is_array() || row.size() != 3 || !row[0].is_number_integer() ||
                    !row[1].is_string() || !row[2].is_string())
                    throw std::runtime_error("enums." + item.key() +
                                             " holds a row that is not [value, user, debug]");
                registry->values[{item.key(), row[0].get<int>()}] =
                    TEXTS{row[1].get<std::string>(), row[2].get<std::string>()};
            }
        }
    }
    for (const auto& entry : s_setting_lists) {
        const char* list = entry.first;
        if (!doc.contains(list))
            continue;
        for (const auto& row : doc.at(list)) {
            if (!row.is_object() || !row.contains("id") || !row.at("id").is_number_integer() ||
                !row.contains("name") || !row.at("name").is_string())
                throw std::runtime_error(std::string(list) +
                                         " holds a row without integer \"id\" and \"name\"");
            int id = row.at("id").get<int>();
            std::string name = row.at("name").get<std::string>();
            if (!registry->setting_names[entry.second].emplace(id, name).second ||
                !registry->setting_ids[entry.second].emplace(name, id).second)
                throw std::runtime_error(std::string(list) + " names setting " + std::to_string(id) +
                                         " or \"" + name + "\" twice");
            if (entry.second == CGA_KIND_ENUM) {
                std::string type = row.value("type", std::string());
                registry->cga_enum_by_name[name] = SETTING{id, type};
                registry->cga_enum_type_by_id[id] = type;
            } else if (entry.second == CGA_KIND_BITVEC) {
                registry->cga_bitvec_by_name[name] = id;
            }
        }
    }
    // The unsigned settings that the value texts name (enum type CGA_UINT_DATA_ENUM) are named settings too.
    for (const auto& entry : registry->values)
        if (entry.first.first == "CGA_UINT_DATA_ENUM") {
            registry->setting_names[CGA_KIND_UINT].emplace(entry.first.second, entry.second.debug);
            registry->setting_ids[CGA_KIND_UINT].emplace(entry.second.debug, entry.first.second);
        }
    return registry;
}

const REGISTRY& registry() {
    std::unique_ptr<REGISTRY>& slot = registry_slot();
    if (!slot) {
        const std::string path = std::string(ZEN_DATA_DIR) + "/atom_texts.json";
        std::ifstream in(path, std::ios::binary);
        if (!in)
            MSG_INTERNAL_ERROR::report(("Cannot read atom text table " + path).c_str(), kTag, __FILE__,
                                       __LINE__);
        std::ostringstream text;
        text << in.rdbuf();
        try {
            slot = parse(text.str());
        } catch (const std::exception& e) {
            MSG_INTERNAL_ERROR::report((path + ": " + e.what()).c_str(), kTag, __FILE__, __LINE__);
        }
    }
    return *slot;
}

const TEXTS* find_texts(const char* enum_type, int value) {
    if (enum_type == nullptr)
        return nullptr;
    const REGISTRY& r = registry();
    auto it = r.values.find({enum_type, value});
    return it == r.values.end() ? nullptr : &it->second;
}

bool enum_data_text(CGA_ENUM_DATA_ENUM setting, int value, std::string* text, bool user) {
    const REGISTRY& r = registry();
    auto type = r.cga_enum_type_by_id.find(setting);
    if (type == r.cga_enum_type_by_id.end())
        return false;
    const TEXTS* texts = find_texts(type->second.c_str(), value);
    if (texts == nullptr || text == nullptr)
        return false;
    *text = user ? texts->user : texts->debug;
    return true;
}

} // namespace

const char* astr_get_user_string(CDB_ATOM_TYPE type) {
    const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(type);
    return info == nullptr ? "" : info->user.c_str();
}

const char* astr_get_debug_string(CDB_ATOM_TYPE type) {
    const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(type);
    return info == nullptr ? "" : info->name.c_str();
}

const char* astr_lookup_user_string(const char* enum_type, int value) {
    const TEXTS* texts = find_texts(enum_type, value);
    return texts == nullptr ? nullptr : texts->user.c_str();
}

const char* astr_get_user_string(const char* enum_type, int value) {
    const char* text = astr_lookup_user_string(enum_type, value);
    return text != nullptr ? text : "";
}

const char* astr_lookup_debug_string(const char* enum_type, int value) {
    const TEXTS* texts = find_texts(enum_type, value);
    return texts == nullptr ? nullptr : texts->debug.c_str();
}

bool astr_get_enum_data_user_string(CGA_ENUM_DATA_ENUM setting, int value, std::string* text) {
    return enum_data_text(setting, value, text, true);
}

bool astr_get_enum_data_debug_string(CGA_ENUM_DATA_ENUM setting, int value, std::string* text) {
    return enum_data_text(setting, value, text, false);
}

bool astr_exists_cga_enum_data_enum_by_string(const char* name) {
    return name != nullptr && registry().cga_enum_by_name.count(name) != 0;
}

CGA_ENUM_DATA_ENUM astr_get_cga_enum_data_enum_by_string(const char* name) {
    if (!astr_exists_cga_enum_data_enum_by_string(name))
        return static_cast<CGA_ENUM_DATA_ENUM>(-1);
    return static_cast<CGA_ENUM_DATA_ENUM>(registry().cga_enum_by_name.at(name).id);
}

bool astr_exists_cga_bitvec_data_enum_by_string(const char* name) {
    return name != nullptr && registry().cga_bitvec_by_name.count(name) != 0;
}

CGA_BITVEC_DATA_ENUM astr_get_cga_bitvec_data_enum_by_string(const char* name) {
    if (!astr_exists_cga_bitvec_data_enum_by_string(name))
        return static_cast<CGA_BITVEC_DATA_ENUM>(-1);
    return static_cast<CGA_BITVEC_DATA_ENUM>(registry().cga_bitvec_by_name.at(name));
}

const char* astr_get_setting_name(CGA_DATA_KIND kind, int id) {
    const REGISTRY& r = registry();
    auto names = r.setting_names.find(kind);
    if (names == r.setting_names.end())
        return nullptr;
    auto it = names->second.find(id);
    return it == names->second.end() ? nullptr : it->second.c_str();
}

bool astr_find_setting_id(CGA_DATA_KIND kind, const std::string& name, int* id) {
    const REGISTRY& r = registry();
    auto ids = r.setting_ids.find(kind);
    if (ids == r.setting_ids.end())
        return false;
    auto it = ids->second.find(name);
    if (it == ids->second.end())
        return false;
    if (id != nullptr)
        *id = it->second;
    return true;
}

std::vector<std::pair<int, std::string>> astr_get_setting_names(CGA_DATA_KIND kind) {
    const REGISTRY& r = registry();
    auto names = r.setting_names.find(kind);
    if (names == r.setting_names.end())
        return {};
    return {names->second.begin(), names->second.end()};
}

const char* astr_get_enum_data_value_type(CGA_ENUM_DATA_ENUM setting) {
    const REGISTRY& r = registry();
    auto it = r.cga_enum_type_by_id.find(setting);
    return it == r.cga_enum_type_by_id.end() ? nullptr : it->second.c_str();
}

std::vector<int> astr_get_enum_values(const char* enum_type) {
    std::vector<int> values;
    if (enum_type == nullptr)
        return values;
    const REGISTRY& r = registry();
    for (auto it = r.values.lower_bound({enum_type, INT32_MIN});
         it != r.values.end() && it->first.first == enum_type; ++it)
        values.push_back(it->first.second);
    return values;
}

bool astr_find_enum_value_by_string(const char* enum_type, const char* text, int* value) {
    if (enum_type == nullptr || text == nullptr)
        return false;
    const REGISTRY& r = registry();
    // The registry is ordered by (type, value): the type's values lie together.
    for (auto it = r.values.lower_bound({enum_type, INT32_MIN});
         it != r.values.end() && it->first.first == enum_type; ++it)
        if (it->second.debug == text || it->second.user == text) {
            if (value != nullptr)
                *value = it->first.second;
            return true;
        }
    return false;
}

bool astr_exists_cdb_cdr_self_test_mode_enum_by_string(const char* text) {
    return astr_find_enum_value_by_string("CDB_CDR_SELF_TEST_MODE_ENUM", text, nullptr);
}

int astr_get_cdb_cdr_self_test_mode_enum_by_string(const char* text) {
    int value = -1;
    astr_find_enum_value_by_string("CDB_CDR_SELF_TEST_MODE_ENUM", text, &value);
    return value;
}

int astr_get_cdb_cdr_refclk_select_enum_by_string(const char* text) {
    if (text == nullptr)
        return -1;
    int value = -1;
    if (astr_find_enum_value_by_string("CDB_CDR_REFCLK_SELECT_ENUM", text, &value))
        return value;
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return astr_find_enum_value_by_string("CDB_CDR_REFCLK_SELECT_ENUM", lower.c_str(), &value) ? value : -1;
}

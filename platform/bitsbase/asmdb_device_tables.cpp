#include "bitsbase/asmdb_device_tables.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#ifndef ZEN_DATA_DIR
#error "ZEN_DATA_DIR names the stand-in data folder"
#endif

namespace {

bool fail(std::string* error, const std::string& text) {
    if (error != nullptr)
        *error = text;
    return false;
}

// Reads one entry's tables; false with the fault.
bool read_entry(const nlohmann::json& entry, const std::string& where, ASMDB_DEVICE_TABLES& tables,
                std::string* error) {
    if (entry.contains("dirt")) {
        std::string dirt_error;
        tables.dirt = ASMDB_DIRT::from_json_text(entry.at("dirt").dump(), &dirt_error);
        if (tables.dirt == nullptr)
            return fail(error, where + ": " + dirt_error);
    }
    tables.die = std::make_unique<ASMDB_DIE>();
    if (entry.contains("relations")) {
        const nlohmann::json& relations = entry.at("relations");
        if (!relations.is_object())
            return fail(error, where + ": \"relations\" is not an object");
        for (auto it = relations.begin(); it != relations.end(); ++it) {
            if (!it.value().is_array())
                return fail(error, where + ": relation \"" + it.key() + "\" is not a list");
            for (const nlohmann::json& pair : it.value()) {
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() ||
                    !pair[1].is_number_integer())
                    return fail(error, where + ": relation \"" + it.key() + "\" holds an entry that is not [from, to]");
                tables.die->add_index_relation(it.key(), pair[0].get<long32>(), pair[1].get<long32>());
            }
        }
    }
    return true;
}

} // namespace

bool asmdb_read_device_tables_from(const std::string& folder, int family, const std::string& device,
                                   ASMDB_DEVICE_TABLES& tables, std::string* error) {
    tables.dirt.reset();
    tables.die.reset();
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec))
        if (item.path().extension() == ".json")
            files.push_back(item.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file);
        nlohmann::json root;
        try {
            root = nlohmann::json::parse(in);
        } catch (const std::exception& e) {
            return fail(error, file.string() + ": " + e.what());
        }
        if (!root.is_object() || !root.contains("devices") || !root.at("devices").is_array())
            return fail(error, file.string() + ": no \"devices\" list");
        std::size_t position = 0;
        for (const nlohmann::json& entry : root.at("devices")) {
            const std::string where = file.string() + ": devices[" + std::to_string(position++) + "]";
            if (!entry.is_object() || !entry.contains("family") || !entry.at("family").is_number_integer())
                return fail(error, where + ": no \"family\" number");
            if (entry.at("family").get<int>() != family)
                continue;
            if (entry.contains("device") && entry.at("device").get<std::string>() != device)
                continue;
            return read_entry(entry, where, tables, error);
        }
    }
    return true;
}

bool asmdb_read_device_tables(int family, const std::string& device, ASMDB_DEVICE_TABLES& tables, std::string* error) {
    return asmdb_read_device_tables_from(std::string(ZEN_DATA_DIR) + "/asmdb_tables", family, device, tables, error);
}

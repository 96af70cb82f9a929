#include "compframe/cmp_project_save.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_project.h"
#include "devicebase/dev_enums.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_json.h"
#include "gencore/gen_env.h"
#include "routenet/cdb_re_netlist.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <system_error>
#include <unordered_map>

const char* const CMP_FITTED_FOLDER_NAME = "db";

std::string cmp_fitted_project_folder(const std::string& project_folder) {
    return (project_folder.empty() ? std::string(".") : project_folder) + "/" + CMP_FITTED_FOLDER_NAME;
}

namespace {

using OJSON = nlohmann::ordered_json;

bool fail(std::string* error, const std::string& text) {
    if (error != nullptr)
        *error = fio_one_line(text);
    return false;
}

OJSON routing_of(const CDB_RE_NETLIST& netlist) {
    std::unordered_map<const CDB_RE_NODE*, std::size_t> position;
    OJSON nodes = OJSON::array();
    for (const CDB_RE_NODE* node : netlist.get_node_list()) {
        if (node == nullptr)
            continue;
        position.emplace(node, nodes.size());
        OJSON entry = {{"type", static_cast<int>(node->get_re_type())}, {"gid", node->get_global_id()}};
        if (node->get_atom() != nullptr)
            entry["atom"] = node->get_atom()->get_id();
        nodes.push_back(std::move(entry));
    }
    OJSON links = OJSON::array();
    for (const CDB_RE_NODE* node : netlist.get_node_list()) {
        if (node == nullptr)
            continue;
        for (unsigned place = 0; place < node->get_number_of_iterms(); ++place) {
            const CDB_RE_OBJECT* input = node->get_input_term(place);
            const CDB_RE_OBJECT* source = input != nullptr ? input->get_source() : nullptr;
            if (source == nullptr)
                continue;
            auto from = position.find(source->get_my_node());
            if (from == position.end())
                continue; // driven from outside the netlist: no link the file can name
            links.push_back({{"from", {from->second, static_cast<int>(source->get_output_port_type())}},
                             {"to", {position.at(node), place, static_cast<int>(input->get_port_type())}}});
        }
    }
    OJSON routing = {{"nodes", std::move(nodes)}};
    if (!links.empty())
        routing["links"] = std::move(links);
    return routing;
}

} // namespace

std::string cmp_fitted_project_text(const std::string& project_text, const CDB_CHIP_DB_ENTRY& entry,
                                    std::string* error) {
    OJSON root;
    try {
        root = OJSON::parse(project_text);
    } catch (const OJSON::parse_error&) {
        fail(error, std::string(CMP_PROJECT_FILE_NAME) + ": not JSON");
        return std::string();
    }
    if (!root.is_object() || !root.contains("atoms") || !root["atoms"].is_array() || !root.contains("chip") ||
        !root["chip"].is_object()) {
        fail(error, std::string(CMP_PROJECT_FILE_NAME) + ": not a project (no chip or atoms)");
        return std::string();
    }
    const std::string part = entry.get_device_name();
    if (!part.empty())
        root["chip"]["device"] = part;

    const CDB_ATOM_NETLIST* netlist = entry.get_atom_netlist();
    std::unordered_map<unsigned, OJSON*> atoms;
    for (OJSON& atom : root["atoms"])
        if (atom.is_object() && atom.contains("id") && atom["id"].is_number_unsigned())
            atoms.emplace(atom["id"].get<unsigned>(), &atom);
    if (netlist != nullptr) {
        for (const CDB_ATOM_NODE* node : netlist->get_node_list()) {
            if (node == nullptr)
                continue;
            auto found = atoms.find(node->get_id());
            if (found == atoms.end()) {
                fail(error, std::string(CMP_PROJECT_FILE_NAME) + ": atom " + std::to_string(node->get_id()) +
                                " of the fitted netlist is not in the project file");
                return std::string();
            }
            OJSON& atom = *found->second;
            atom.erase("location");
            atom.erase("element");
            if (node->get_location_index() == ZEN_ALL_ONES) {
                atom["location"] = "unplaced";
            } else {
                atom["location"] = node->get_location_index();
                const int element = static_cast<int>(node->get_location_element());
                if (element > DEV_ELEMENT_INVALID && element < DEV_ELEMENT_MAX)
                    atom["element"] = element;
            }
        }
    }
    root.erase("routing");
    if (entry.get_re_netlist() != nullptr && entry.get_re_netlist()->has_nodes())
        root["routing"] = routing_of(*entry.get_re_netlist());
    return root.dump(1) + "\n";
}

namespace {

bool write_whole_file(const std::string& path, const std::string& text, std::string* error) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            FIO_FILE_SYSTEM::remove_if_exists(temporary);
            return fail(error, temporary + ": cannot be written");
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        FIO_FILE_SYSTEM::remove_if_exists(temporary);
        return fail(error, path + ": cannot be written (" + ec.message() + ")");
    }
    return true;
}

} // namespace

bool cmp_save_fitted_project(const std::string& project_folder, const std::string& fitted_folder,
                             const CDB_CHIP_DB_ENTRY& entry, std::string* error) {
    const std::string base = project_folder.empty() ? std::string(".") : project_folder;
    std::string text;
    if (FIO_FILE_SYSTEM::read_regular_file(base + "/" + CMP_PROJECT_FILE_NAME, text) != FIO_READ_OK)
        return fail(error, base + "/" + CMP_PROJECT_FILE_NAME + ": cannot be read");
    std::string fitted = cmp_fitted_project_text(text, entry, error);
    if (fitted.empty())
        return false;
    const std::string& folder = fitted_folder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return fail(error, folder + ": cannot be made (" + ec.message() + ")");
    std::string settings;
    const std::string settings_path = base + "/" + CMP_SETTINGS_FILE_NAME;
    const bool has_settings = FIO_FILE_SYSTEM::exists(settings_path);
    if (has_settings && FIO_FILE_SYSTEM::read_regular_file(settings_path, settings) != FIO_READ_OK)
        return fail(error, settings_path + ": cannot be read");
    if (has_settings) {
        if (!write_whole_file(folder + "/" + CMP_SETTINGS_FILE_NAME, settings, error))
            return false;
    } else if (!FIO_FILE_SYSTEM::remove_if_exists(folder + "/" + CMP_SETTINGS_FILE_NAME)) {
        return fail(error, folder + "/" + CMP_SETTINGS_FILE_NAME + ": cannot be removed");
    }
    return write_whole_file(folder + "/" + CMP_PROJECT_FILE_NAME, fitted, error);
}

bool cmp_remove_fitted_project(const std::string& fitted_folder) {
    return FIO_FILE_SYSTEM::remove_if_exists(fitted_folder + "/" + CMP_PROJECT_FILE_NAME);
}

bool cmp_save_run_fitted_project(bool fit_ok, const CDB_CHIP_DB_ENTRY* entry, std::string* error) {
    const std::string project_folder = gen_get_working_directory();
    if (entry == nullptr || !FIO_FILE_SYSTEM::exists(project_folder + "/" + CMP_PROJECT_FILE_NAME))
        return true;
    const std::string fitted_folder = gen_get_db_dir_full_name();
    if (!fit_ok) {
        cmp_remove_fitted_project(fitted_folder);
        return true;
    }
    return cmp_save_fitted_project(project_folder, fitted_folder, *entry, error);
}

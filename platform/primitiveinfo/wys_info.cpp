#include "primitiveinfo/wys_info.h"

#include "compframe/cmp_names.h"
#include "msgcore/msg_internal_error.h"
#include "standin/standin_reset.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <utility>

#ifndef ZEN_DATA_DIR
#error "ZEN_DATA_DIR names the stand-in data folder"
#endif

namespace {

struct PRIMITIVE {
    std::string name;
    std::vector<WYS_PORT_MAP_RECORD> records;
    std::vector<WYS_PRIMITIVE_PORT> ports;
};

using PRIMITIVES = std::map<int, PRIMITIVE>;

PRIMITIVE make_primitive(const std::string& name, const std::vector<WYS_PRIMITIVE_PORT>& ports) {
    PRIMITIVE primitive{name, {}, ports};
    for (const WYS_PRIMITIVE_PORT& port : ports)
        primitive.records.push_back(port.record);
    return primitive;
}

// A number of the catalogue given by number or by name.
int catalogue_number(const nlohmann::json& value, CMP_NAME_KIND kind, const std::string& path) {
    if (value.is_number_integer())
        return value.get<int>();
    int number = 0;
    if (!value.is_string() || !cmp_find_named_number(kind, value.get<std::string>(), &number))
        throw std::runtime_error(path + ": unknown " + cmp_name_kind_text(kind) + " " + value.dump());
    return number;
}

PRIMITIVES parse_primitives(const std::string& text) {
    PRIMITIVES primitives;
    const nlohmann::json root = nlohmann::json::parse(text);
    const nlohmann::json& rows = root.at("primitives");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const nlohmann::json& row = rows[i];
        const std::string path = "primitives[" + std::to_string(i) + "]";
        std::vector<WYS_PRIMITIVE_PORT> ports;
        const nlohmann::json& list = row.at("ports");
        for (std::size_t k = 0; k < list.size(); ++k) {
            const nlohmann::json& entry = list[k];
            const bool input = entry.contains("input");
            WYS_PRIMITIVE_PORT port;
            port.record.direction = input ? 0 : 1;
            port.record.port_type =
                catalogue_number(input ? entry.at("input") : entry.at("output"),
                                 input ? CMP_NAME_KIND::INPUT_PORT : CMP_NAME_KIND::OUTPUT_PORT,
                                 path + ".ports[" + std::to_string(k) + "]");
            port.record.width = entry.value("width", 1);
            port.name = entry.at("name").get<std::string>();
            port.polarity = !entry.value("inverts", false);
            ports.push_back(port);
        }
        const PRIMITIVE primitive = make_primitive(row.at("name").get<std::string>(), ports);
        const nlohmann::json& types = row.at("types");
        for (std::size_t k = 0; k < types.size(); ++k) {
            const int type = catalogue_number(types[k], CMP_NAME_KIND::ATOM_TYPE,
                                              path + ".types[" + std::to_string(k) + "]");
            if (!primitives.emplace(type, primitive).second)
                throw std::runtime_error(path + ": a second entry of atom type " + std::to_string(type));
        }
    }
    return primitives;
}

const PRIMITIVES& data_primitives() {
    static std::once_flag s_once;
    static PRIMITIVES s_primitives;
    std::call_once(s_once, [] {
        const std::string path = std::string(ZEN_DATA_DIR) + "/primitives.json";
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        try {
            if (!in)
                throw std::runtime_error("cannot be read");
            s_primitives = parse_primitives(text.str());
        } catch (const std::exception& e) {
            MSG_INTERNAL_ERROR::report((path + ": " + e.what()).c_str(), "WYS", __FILE__, __LINE__);
        }
    });
    return s_primitives;
}

PRIMITIVES& built_primitives() {
    static PRIMITIVES s_primitives;
    return s_primitives;
}

const PRIMITIVE* find_primitive(int type) {
    auto built = built_primitives().find(type);
    if (built != built_primitives().end())
        return &built->second;
    auto found = data_primitives().find(type);
    return found == data_primitives().end() ? nullptr : &found->second;
}

const WYS_PRIMITIVE_PORT* find_port(int type, int direction, int port) {
    const PRIMITIVE* primitive = find_primitive(type);
    if (primitive == nullptr)
        return nullptr;
    for (const WYS_PRIMITIVE_PORT& entry : primitive->ports)
        if (entry.record.direction == direction && entry.record.port_type == port)
            return &entry;
    return nullptr;
}

std::map<std::pair<int, int>, bool>& table() {
    static std::map<std::pair<int, int>, bool> s_table;
    return s_table;
}

std::map<std::pair<int, int>, WYS_PORT>& ports() {
    static std::map<std::pair<int, int>, WYS_PORT> s_ports;
    return s_ports;
}

std::map<std::pair<int, int>, std::string>& output_ports() {
    static std::map<std::pair<int, int>, std::string> s_ports;
    return s_ports;
}

const bool s_reset_registered = standin_register_reset("primitiveinfo.wys_info", [] {
    table().clear();
    ports().clear();
    output_ports().clear();
    built_primitives().clear();
});

} // namespace

bool WYS_INFO::get_phys_float_has_programmable_invert(CDB_ATOM_TYPE type, DB_INPUT_PORT_TYPE port,
                                                      unsigned short) {
    auto found = table().find({static_cast<int>(type), static_cast<int>(port)});
    return found != table().end() && found->second;
}

void WYS_INFO::set_phys_float_has_programmable_invert(CDB_ATOM_TYPE type, DB_INPUT_PORT_TYPE port,
                                                      bool value) {
    table()[{static_cast<int>(type), static_cast<int>(port)}] = value;
}

const WYS_PORT* WYS_INFO::get_input_port(int primitive_type, DB_INPUT_PORT_TYPE port, bool, int) {
    auto found = ports().find({primitive_type, static_cast<int>(port)});
    return found == ports().end() ? nullptr : &found->second;
}

void WYS_INFO::set_input_port_name(int primitive_type, DB_INPUT_PORT_TYPE port, const std::string& name) {
    ports()[{primitive_type, static_cast<int>(port)}] = WYS_PORT{name};
}

std::string WYS_INFO::get_output_port_name(int primitive_type, DB_OUTPUT_PORT_TYPE port) {
    auto found = output_ports().find({primitive_type, static_cast<int>(port)});
    return found == output_ports().end() ? std::string() : found->second;
}

void WYS_INFO::set_output_port_name(int primitive_type, DB_OUTPUT_PORT_TYPE port, const std::string& name) {
    output_ports()[{primitive_type, static_cast<int>(port)}] = name;
}

const WYS_PORT_MAP_RECORD* WYS_INFO::get_port_map(int primitive_type, DEV_PHYS_IMPL_ENUM) {
    const PRIMITIVE* primitive = find_primitive(primitive_type);
    return primitive == nullptr || primitive->records.empty() ? nullptr : primitive->records.data();
}

int WYS_INFO::get_port_map_size(int primitive_type, DEV_PHYS_IMPL_ENUM) {
    const PRIMITIVE* primitive = find_primitive(primitive_type);
    return primitive == nullptr ? 0 : static_cast<int>(primitive->records.size());
}

std::string WYS_INFO::get_wysiwyg_string_name(int primitive_type, DEV_FAMILY_ENUM) {
    if (const PRIMITIVE* primitive = find_primitive(primitive_type))
        return primitive->name;
    const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(static_cast<CDB_ATOM_TYPE>(primitive_type));
    if (info == nullptr)
        return "primitive_" + std::to_string(primitive_type);
    std::string name = info->name.compare(0, 9, "CDB_ATOM_") == 0 ? info->name.substr(9) : info->name;
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string WYS_INFO::get_primitive_port_name(int primitive_type, DB_INPUT_PORT_TYPE port) {
    const WYS_PRIMITIVE_PORT* entry = find_port(primitive_type, 0, port);
    return entry == nullptr ? std::string() : entry->name;
}

std::string WYS_INFO::get_primitive_port_name(int primitive_type, DB_OUTPUT_PORT_TYPE port) {
    const WYS_PRIMITIVE_PORT* entry = find_port(primitive_type, 1, port);
    return entry == nullptr ? std::string() : entry->name;
}

bool WYS_INFO::get_input_port_polarity(int primitive_type, DB_INPUT_PORT_TYPE port) {
    const WYS_PRIMITIVE_PORT* entry = find_port(primitive_type, 0, port);
    return entry == nullptr || entry->polarity;
}

void WYS_INFO::set_primitive(int primitive_type, const std::string& name,
                             const std::vector<WYS_PRIMITIVE_PORT>& ports) {
    built_primitives()[primitive_type] = make_primitive(name, ports);
}

#include "netcore/dbs_translator.h"

#include "compframe/cmp_names.h"
#include "msgcore/msg_internal_error.h"
#include "standin/standin_reset.h"

#include <cstdlib>
#include <cstring>
#include <map>

namespace {

std::map<std::string, int>& port_names() {
    static std::map<std::string, int> s_names;
    return s_names;
}

const bool s_reset_registered =
    standin_register_reset("netcore.dbs_translator", [] { port_names().clear(); });

const char* const PORT_PREFIX = "DB_INPUT_PORT_TYPE_";

// The port of a name, or -1.
int port_of(const char* name) {
    if (name == nullptr)
        return -1;
    auto found = port_names().find(name);
    if (found != port_names().end())
        return found->second;
    int catalogued = 0;
    if (cmp_find_named_number(CMP_NAME_KIND::INPUT_PORT, name, &catalogued))
        return catalogued;
    const std::size_t prefix = std::strlen(PORT_PREFIX);
    if (std::strncmp(name, PORT_PREFIX, prefix) != 0 || name[prefix] == '\0')
        return -1;
    char* end = nullptr;
    const long value = std::strtol(name + prefix, &end, 10);
    if (*end != '\0' || value < 0 || value >= static_cast<long>(DB_MAX_INPUT_PORT_TYPE) ||
        (name[prefix] == '0' && name[prefix + 1] != '\0'))
        return -1;
    return static_cast<int>(value);
}

const CDB_ATOM_TYPE_INFO* atom_type_of(const char* name) {
    if (name == nullptr)
        return nullptr;
    for (const CDB_ATOM_TYPE_INFO& info : cdb_get_atom_type_table())
        if (info.name == name)
            return &info;
    return nullptr;
}

} // namespace

bool DBS_TRANSLATOR::exists_input_port_type_by_string(const char* name) const {
    return port_of(name) >= 0;
}

DB_INPUT_PORT_TYPE DBS_TRANSLATOR::get_input_port_type_by_string(const char* name) const {
    const int port = port_of(name);
    if (port < 0)
        MSG_INTERNAL_ERROR::report("Unknown input port type name", "DBS", __FILE__, __LINE__);
    return DB_INPUT_PORT_TYPE(port);
}

bool DBS_TRANSLATOR::exists_atom_type_by_string(const char* name) const {
    return atom_type_of(name) != nullptr;
}

CDB_ATOM_TYPE DBS_TRANSLATOR::get_atom_type_by_string(const char* name) const {
    const CDB_ATOM_TYPE_INFO* info = atom_type_of(name);
    if (info == nullptr)
        MSG_INTERNAL_ERROR::report("Unknown atom type name", "DBS", __FILE__, __LINE__);
    return info->type;
}

void DBS_TRANSLATOR::register_input_port_type_name(DB_INPUT_PORT_TYPE port, const std::string& name) {
    port_names()[name] = static_cast<int>(port);
}

std::string DBS_TRANSLATOR::get_debug_string_name(DB_INPUT_PORT_TYPE port) {
    std::string found;
    for (const auto& entry : port_names())
        if (entry.second == static_cast<int>(port))
            found = entry.first;
    return found.empty() ? PORT_PREFIX + std::to_string(static_cast<int>(port)) : found;
}

// Primitive port names of atom outputs (see cdb_atom_term.h).
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"

#include "compframe/cmp_names.h"
#include "primitiveinfo/wys_info.h"

namespace {

std::string catalogue_port_name(CMP_NAME_KIND kind, int port) {
    std::string name = cmp_get_number_name(kind, port);
    if (name.empty())
        return "PORT" + std::to_string(port);
    return name.compare(0, 3, "DB_") == 0 ? name.substr(3) : name;
}

} // namespace

std::string cdb_get_wysiwyg_port_name(DB_OUTPUT_PORT_TYPE port) {
    return catalogue_port_name(CMP_NAME_KIND::OUTPUT_PORT, port);
}

std::string CDB_ATOM_OTERM::get_wysiwyg_port_name() const {
    return cdb_get_wysiwyg_port_name(get_port_type());
}

std::string CDB_ATOM_NODE::get_port_name(DB_INPUT_PORT_TYPE port) const {
    std::string name = WYS_INFO::get_primitive_port_name(get_primitive_type(), port);
    return name.empty() ? catalogue_port_name(CMP_NAME_KIND::INPUT_PORT, port) : name;
}

std::string CDB_ATOM_NODE::get_port_name(DB_OUTPUT_PORT_TYPE port) const {
    std::string name = WYS_INFO::get_primitive_port_name(get_primitive_type(), port);
    return name.empty() ? catalogue_port_name(CMP_NAME_KIND::OUTPUT_PORT, port) : name;
}

bool CDB_ATOM_NODE::get_port_polarity(DB_INPUT_PORT_TYPE port) const {
    return WYS_INFO::get_input_port_polarity(get_primitive_type(), port);
}

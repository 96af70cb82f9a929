// Primitive port names of atom outputs (see cdb_atom_term.h).
#include "atomnet/cdb_atom_term.h"

#include "compframe/cmp_names.h"

std::string cdb_get_wysiwyg_port_name(DB_OUTPUT_PORT_TYPE port) {
    std::string name = cmp_get_number_name(CMP_NAME_KIND::OUTPUT_PORT, port);
    if (name.empty())
        return "PORT" + std::to_string(static_cast<int>(port));
    return name.compare(0, 3, "DB_") == 0 ? name.substr(3) : name;
}

std::string CDB_ATOM_OTERM::get_wysiwyg_port_name() const {
    return cdb_get_wysiwyg_port_name(get_port_type());
}

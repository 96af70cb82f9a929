// Netlist navigation of the compiler utilities (see cut_atom_util.h).
#include "netutil/cut_atom_util.h"

#include "atomnet/cdb_atom_node.h"

CDB_ATOM_NODE* CUT_ATOM_UTIL::get_atom_via_iterm(const CDB_ATOM_ITERM* iterm) {
    const CDB_ATOM_OTERM* source = iterm != nullptr ? iterm->get_source() : nullptr;
    return source != nullptr ? source->get_my_node() : nullptr;
}

CDB_ATOM_NODE* CUT_ATOM_UTIL::get_atom_via_iterm_oterm(const CDB_ATOM_ITERM* iterm,
                                                       DB_OUTPUT_PORT_TYPE port) {
    const CDB_ATOM_OTERM* source = iterm != nullptr ? iterm->get_source() : nullptr;
    if (source == nullptr || (source->get_port_type() != port && !source->is_used_as(port)))
        return nullptr;
    return source->get_my_node();
}

CDB_ATOM_ITERM* CUT_ATOM_UTIL::get_input_term_by_type(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    return atom != nullptr ? atom->get_any_input_term_at_type(port) : nullptr;
}

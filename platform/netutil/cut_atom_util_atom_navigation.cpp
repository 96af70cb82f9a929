// Atom-to-atom navigation of the compiler utilities (see cut_atom_util.h).
#include "netutil/cut_atom_util.h"

#include "atomnet/cdb_atom_node.h"

CDB_ATOM_NODE* CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(const CDB_ATOM_NODE* atom,
                                                            DB_INPUT_PORT_TYPE in_port,
                                                            DB_OUTPUT_PORT_TYPE out_port,
                                                            unsigned short index, bool, const void*) {
    if (atom == nullptr)
        return nullptr;
    return get_atom_via_iterm_oterm(atom->get_input_term_by_type(in_port, index), out_port);
}

CDB_ATOM_NODE* CUT_ATOM_UTIL::get_atom_via_atom_oterm_iterm(const CDB_ATOM_NODE* atom,
                                                            DB_OUTPUT_PORT_TYPE out_port,
                                                            DB_INPUT_PORT_TYPE in_port, const void*) {
    const CDB_ATOM_OTERM* oterm = atom != nullptr ? atom->get_output_term_by_type(out_port, 0) : nullptr;
    if (oterm == nullptr)
        return nullptr;
    for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it)
        if ((*it)->get_port_type() == in_port || (*it)->is_used_as(in_port))
            return (*it)->get_my_node();
    return nullptr;
}

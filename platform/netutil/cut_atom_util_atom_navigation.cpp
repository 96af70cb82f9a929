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

CDB_ATOM_NODE* CUT_ATOM_UTIL::get_atom_via_atom_oterm(const CDB_ATOM_NODE* atom,
                                                      DB_OUTPUT_PORT_TYPE out_port) {
    const CDB_ATOM_OTERM* oterm = atom != nullptr ? atom->get_output_term_by_type(out_port, 0) : nullptr;
    if (oterm == nullptr)
        return nullptr;
    for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it)
        if (*it != nullptr)
            return (*it)->get_my_node();
    return nullptr;
}

CDB_ATOM_NODE* CUT_ATOM_UTIL::get_atom_via_atom_iterm(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE in_port,
                                                      unsigned short index, bool, const void*) {
    return atom != nullptr ? get_atom_via_iterm(atom->get_input_term_by_type(in_port, index)) : nullptr;
}

void CUT_ATOM_UTIL::get_atoms_via_atom_oterm_iterm_type(
    const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE out_port, DB_INPUT_PORT_TYPE in_port,
    CDB_ATOM_BASIC_TYPE basic_type, std::vector<CDB_ATOM_NODE*>& atoms, unsigned short index, bool) {
    const CDB_ATOM_OTERM* oterm = atom != nullptr ? atom->get_output_term_by_type(out_port, index) : nullptr;
    if (oterm == nullptr)
        return;
    for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it) {
        const CDB_ATOM_ITERM* iterm = *it;
        if (iterm == nullptr || (iterm->get_port_type() != in_port && !iterm->is_used_as(in_port)))
            continue;
        CDB_ATOM_NODE* node = iterm->get_my_node();
        if (node != nullptr && node->get_basic_type() == basic_type)
            atoms.push_back(node);
    }
}

#include "atomnet/cdb_atom_netlist_builder.h"

#include "hierbase/hdb_instance_name.h"
#include "msgcore/msg_internal_error.h"

namespace {
const char* const kTag = "ATOMNET";

// The atom's input term at (port, index), made when it does not exist yet.
CDB_ATOM_ITERM* input_of(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned short index) {
    ZEN_CHECK(atom != nullptr, kTag);
    return atom->add_input_term(port, index);
}
} // namespace

CDB_ATOM_NETLIST_BUILDER::CDB_ATOM_NETLIST_BUILDER(CDB_ATOM_NETLIST& netlist) : m_netlist(netlist) {
    for (CDB_ATOM_NODE* node : netlist.get_node_list())
        if (node != nullptr)
            remember(node);
}

void CDB_ATOM_NETLIST_BUILDER::remember(CDB_ATOM_NODE* atom) {
    if (!atom->get_name().empty())
        m_by_name.emplace(atom->get_name(), atom);
}

namespace {

// Every atom of a compiled netlist has an instance name: the name of its hierarchical path.
void name_after_hpath(CDB_ATOM_NODE* atom) {
    if (!atom->get_string_hpath().empty())
        atom->set_instance_name(hdb_make_instance_name(atom->get_string_hpath()));
}

} // namespace

CDB_ATOM_NODE* CDB_ATOM_NETLIST_BUILDER::add_atom(int type, const std::string& name,
                                                  const std::string& hpath) {
    CDB_ATOM_NODE* atom = new CDB_ATOM_NODE(static_cast<CDB_ATOM_TYPE>(type), name, hpath);
    name_after_hpath(atom);
    m_netlist.add_node(atom);
    remember(atom);
    return atom;
}

CDB_ATOM_NODE* CDB_ATOM_NETLIST_BUILDER::add_pin(int type, const std::string& name, PIN_DIRECTION direction,
                                                 const std::string& hpath) {
    CDB_ATOM_NODE* atom = new CDB_ATOM_NODE(static_cast<CDB_ATOM_TYPE>(type), name, hpath);
    name_after_hpath(atom);
    switch (direction) {
    case PIN_INPUT:
        set_bit(atom, 4);
        m_netlist.add_input_node(atom);
        break;
    case PIN_OUTPUT:
        set_bit(atom, 5);
        m_netlist.add_output_node(atom);
        break;
    case PIN_BIDIR:
        set_bit(atom, 6);
        m_netlist.add_bidir_node(atom);
        break;
    }
    remember(atom);
    return atom;
}

CDB_ATOM_NODE* CDB_ATOM_NETLIST_BUILDER::find_atom(const std::string& name) const {
    auto it = m_by_name.find(name);
    return it == m_by_name.end() ? nullptr : it->second;
}

CDB_ATOM_NODE* CDB_ATOM_NETLIST_BUILDER::atom(const std::string& name) const {
    CDB_ATOM_NODE* found = find_atom(name);
    if (found == nullptr)
        MSG_INTERNAL_ERROR::report(("No atom named " + name).c_str(), kTag, __FILE__, __LINE__);
    return found;
}

void CDB_ATOM_NETLIST_BUILDER::set_location(CDB_ATOM_NODE* atom, ulong32 gid, int element) {
    ZEN_CHECK(atom != nullptr, kTag);
    atom->set_location(gid, static_cast<DEV_ELEMENT_ENUM>(element));
}

void CDB_ATOM_NETLIST_BUILDER::set_bit(CDB_ATOM_NODE* atom, int bit, bool value) {
    ZEN_CHECK(atom != nullptr, kTag);
    atom->set_bit_legal(static_cast<CDB_ATOM_BITS_ENUM>(bit), true);
    atom->set_bit(static_cast<CDB_ATOM_BITS_ENUM>(bit), value);
}

CDB_ATOM_ITERM* CDB_ATOM_NETLIST_BUILDER::connect(CDB_ATOM_NODE* src, DB_OUTPUT_PORT_TYPE out_port,
                                                  unsigned short out_index, CDB_ATOM_NODE* dst,
                                                  DB_INPUT_PORT_TYPE in_port, unsigned short in_index) {
    ZEN_CHECK(src != nullptr && dst != nullptr, kTag);
    CDB_ATOM_OTERM* oterm = src->add_output_term(out_port, out_index);
    CDB_ATOM_ITERM* iterm = dst->add_input_term(in_port, in_index);
    iterm->set_source(oterm);
    return iterm;
}

CDB_ATOM_ITERM* CDB_ATOM_NETLIST_BUILDER::connect(const std::string& src, DB_OUTPUT_PORT_TYPE out_port,
                                                  unsigned short out_index, const std::string& dst,
                                                  DB_INPUT_PORT_TYPE in_port, unsigned short in_index) {
    return connect(atom(src), out_port, out_index, atom(dst), in_port, in_index);
}

CDB_ATOM_ITERM* CDB_ATOM_NETLIST_BUILDER::tie_vcc(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                                  unsigned short index) {
    CDB_ATOM_ITERM* iterm = input_of(atom, port, index);
    iterm->set_vcc();
    return iterm;
}

CDB_ATOM_ITERM* CDB_ATOM_NETLIST_BUILDER::tie_gnd(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                                  unsigned short index) {
    CDB_ATOM_ITERM* iterm = input_of(atom, port, index);
    iterm->set_gnd();
    return iterm;
}

CDB_ATOM_ITERM* CDB_ATOM_NETLIST_BUILDER::set_inverted(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                                       unsigned short index, bool inverted) {
    CDB_ATOM_ITERM* iterm = input_of(atom, port, index);
    iterm->set_inverted(inverted);
    return iterm;
}

#include "routenet/cdb_re_netlist_builder.h"

#include "atomnet/cdb_atom_node.h"
#include "msgcore/msg_internal_error.h"

namespace {
const char* const kTag = "ROUTENET";
} // namespace

CDB_RE_NODE* CDB_RE_NETLIST_BUILDER::add_node(int re_type, ulong32 global_id, CDB_ATOM_NODE* atom) {
    CDB_RE_NODE* node = new CDB_RE_NODE(static_cast<CDB_RE_TYPE>(re_type), global_id);
    m_netlist.add_node(node);
    if (atom != nullptr)
        node->set_atom(atom);
    return node;
}

CDB_RE_OBJECT* CDB_RE_NETLIST_BUILDER::input(CDB_RE_NODE* node, unsigned place, DB_INPUT_PORT_TYPE port) {
    ZEN_CHECK(node != nullptr, kTag);
    CDB_RE_OBJECT* iterm = node->get_input_term(place);
    if (iterm == nullptr) {
        iterm = new CDB_RE_ITERM_IMPL(node, port);
        node->set_input_term(iterm, place);
    }
    return iterm;
}

CDB_RE_OBJECT* CDB_RE_NETLIST_BUILDER::output(CDB_RE_NODE* node, DB_OUTPUT_PORT_TYPE port) {
    ZEN_CHECK(node != nullptr, kTag);
    CDB_RE_OBJECT* oterm = node->get_output_term_by_type(port);
    return oterm != nullptr ? oterm : node->add_output_term(port);
}

CDB_RE_OBJECT* CDB_RE_NETLIST_BUILDER::connect(CDB_RE_NODE* src, CDB_RE_NODE* dst, unsigned in_place,
                                               DB_OUTPUT_PORT_TYPE out_port, DB_INPUT_PORT_TYPE in_port) {
    CDB_RE_OBJECT* iterm = input(dst, in_place, in_port);
    iterm->set_source(output(src, out_port));
    return iterm;
}

void CDB_RE_NETLIST_BUILDER::connect_chain(const std::vector<CDB_RE_NODE*>& nodes, bool close_cycle) {
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
        connect(nodes[i], nodes[i + 1]);
    if (close_cycle && nodes.size() > 1)
        connect(nodes.back(), nodes.front());
}

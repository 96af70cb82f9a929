#include "asmcc_util_export.h"

#include "asmcc_small_util.h"

#include "atomnet/cdb_atom_node.h"
#include "msgcore/msg_internal_error.h"
#include "routenet/cdb_re_netlist.h"

namespace {

const char* const TAG = "ASMCC";

// The place of the port among the atom's ordered inputs: the place of the term of (port, index) when it
// is ordered, else of the port's first ordered term; the ordered count when the port has none.
unsigned ordered_place_of(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned short index) {
    const unsigned ordered = atom->get_ordered_input_count();
    unsigned first_of_port = ordered;
    for (unsigned place = 0; place < ordered; ++place) {
        const CDB_ATOM_ITERM* term = atom->get_input_term(place);
        if (term == nullptr || term->get_port_type() != port)
            continue;
        if (term->get_literal_index() == index)
            return place;
        if (first_of_port == ordered)
            first_of_port = place;
    }
    return first_of_port;
}

CDB_RE_OBJECT* new_routing_input(CDB_RE_NODE* re_node, DB_INPUT_PORT_TYPE port, unsigned short index) {
    CDB_RE_OBJECT* re_iterm = new CDB_RE_ITERM_IMPL(re_node, DB_INPUT_PORT_TYPE(9224));
    re_iterm->set_port_type(port);
    re_iterm->set_literal_index(index);
    return re_iterm;
}

void attach_routing_input(CDB_RE_NODE* re_node, CDB_RE_OBJECT* re_iterm, bool ordered, unsigned place) {
    if (ordered)
        re_node->set_input_term(re_iterm, place);
    else
        re_node->add_unordered_fanin_term(re_iterm);
}

} // namespace

void asmcc_fxu_tie_iterm_to_vcc_or_gnd(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned short index,
                                       bool vcc, bool routing) {
    const bool vcc_or_gnd = vcc;
    CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(port, index);
    CDB_RE_NODE* re_node = routing ? atom->get_routing_element() : nullptr;
    if (routing)
        ZEN_CHECK(re_node != NULL, TAG);
    CDB_RE_OBJECT* re_iterm = routing ? re_node->get_input_term_by_type(port, index) : nullptr;
    unsigned place = ordered_place_of(atom, port, index);
    bool ordered = place < atom->get_ordered_input_count();

    if (iterm != nullptr && iterm->is_connected()) {
        ZEN_CHECK(iterm->is_vcc() == vcc_or_gnd, TAG);
        if (routing) {
            ZEN_CHECK(re_iterm != NULL, TAG);
            ZEN_CHECK(::cdb_is_connected(re_iterm), TAG);
            ZEN_CHECK(re_iterm->is_vcc() == vcc_or_gnd, TAG);
        }
        return;
    }

    if (iterm != nullptr) {
        if (routing && re_iterm == nullptr) {
            re_iterm = new_routing_input(re_node, port, index);
            attach_routing_input(re_node, re_iterm, ordered, place);
        }
    } else {
        if (routing)
            ZEN_CHECK(re_iterm == NULL, TAG);
        iterm = new CDB_ATOM_ITERM(atom, port);
        iterm->set_literal_index(index);
        if (ordered) {
            atom->set_input_term_by_type(iterm, port, index);
            // The routing copy takes the place the atom gave the new input.
            place = static_cast<unsigned>(iterm->get_port_index());
            ordered = place < atom->get_ordered_input_count();
        } else {
            atom->insert_unordered_fanin_term(iterm);
        }
        if (routing) {
            re_iterm = new_routing_input(re_node, port, index);
            attach_routing_input(re_node, re_iterm, ordered, place);
        }
    }

    asmcc_detail::drive_constant(iterm, vcc);
    if (routing)
        asmcc_detail::drive_constant(re_iterm, vcc);
}

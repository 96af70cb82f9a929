#include "asmcc_util_export.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "devicectl/dmgr_utility.h"
#include "diegraph/dkrn_die_info.h"
#include "msgcore/msg_internal_error.h"

#include <cstdlib>
#include <set>

namespace {

const char* const TAG = "ASMCC";

using STL_STRING = std::string;

// Routing nodes met by one walk: a node met again means the walk has closed a loop.
class VISITED {
public:
    // False when the node was met before.
    bool first_visit(const CDB_RE_NODE* node) { return m_nodes.insert(node).second; }

private:
    std::set<const CDB_RE_NODE*> m_nodes;
};

bool is_boundary_type(CDB_RE_TYPE type) {
    const int t = static_cast<int>(type);
    return t == 445 || t == 600 || t == 602;
}

bool is_core_boundary_type(CDB_RE_TYPE type) {
    return is_boundary_type(type) || static_cast<int>(type) == 786;
}

// The node above: the node's single input, the output that drives it, that output's node; null at a
// source node.
CDB_RE_NODE* step_up(const CDB_RE_NODE* node) {
    const CDB_RE_OBJECT* re_iterm = node->get_single_iterm();
    const CDB_RE_OBJECT* re_oterm = re_iterm == nullptr ? nullptr : re_iterm->get_source();
    return re_oterm == nullptr ? nullptr : re_oterm->get_my_node();
}

// The node that drives an atom input (through its routing copy), after the checks of the path walks;
// null for a missing, open or constant input.
CDB_RE_NODE* driver_node_of_input(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned short port_index) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(port, port_index);
    if (iterm == nullptr || !iterm->is_connected() || iterm->is_vcc_or_gnd())
        return nullptr;
    const CDB_RE_OBJECT* re_iterm = iterm->get_equivalent_re_iterm();
    ZEN_CHECK(re_iterm != NULL, TAG);
    const CDB_RE_OBJECT* fanin_re_oterm = re_iterm->get_source();
    ZEN_CHECK(fanin_re_oterm != NULL, TAG);
    CDB_RE_NODE* re_source = fanin_re_oterm->get_my_node();
    ZEN_CHECK(re_source != NULL, TAG);
    return re_source;
}

// The driver node of an atom input as the block-local checks take it.
CDB_RE_NODE* driver_node(const CDB_ATOM_ITERM* iterm) {
    const CDB_RE_OBJECT* re_iterm = iterm == nullptr ? nullptr : iterm->get_equivalent_re_iterm();
    ZEN_CHECK(re_iterm != NULL, TAG);
    const CDB_RE_OBJECT* re_oterm = re_iterm->get_source();
    ZEN_CHECK(re_oterm != NULL, TAG);
    return re_oterm->get_my_node();
}

// Climbs from the node to the first node that belongs to an atom, which must be source_atom.
void check_source_atom_above(const CDB_ATOM_NODE* source_atom, const CDB_RE_NODE* node) {
    VISITED visited;
    const CDB_RE_NODE* source_re = node;
    while (source_re != nullptr && !source_re->is_an_atom() && visited.first_visit(source_re))
        source_re = step_up(source_re);
    if (source_re == nullptr || !source_re->is_an_atom())
        MSG_INTERNAL_ERROR::report("source_atom == source_re->get_atom()", TAG, __FILE__, __LINE__);
    ZEN_CHECK(source_atom == source_re->get_atom(), TAG);
}

// The node one step up, with the checks of the block-local walk.
const CDB_RE_NODE* checked_step_up(const CDB_RE_NODE* node) {
    const CDB_RE_OBJECT* re_iterm = node->get_single_iterm();
    ZEN_CHECK(re_iterm != NULL, TAG);
    const CDB_RE_OBJECT* re_oterm = re_iterm->get_source();
    ZEN_CHECK(re_oterm != NULL, TAG);
    return re_oterm->get_my_node();
}

// Whether the node has the type and the block-local name and index asked for (index -1: any).
bool matches(const CDB_RE_NODE* node, CDB_RE_TYPE re_type, const std::string& name, long32 index,
             unsigned long* found_index, DEV_ELEMENT_ENUM* found_block) {
    if (node->get_re_type() != re_type)
        return false;
    DEV_ELEMENT_ENUM block = DEV_ELEMENT_INVALID;
    std::string direction;
    std::string blc_name;
    unsigned long blc_index = 0;
    asmcc_get_blc_re_string_name(node, block, direction, blc_name, blc_index);
    if (blc_name != name)
        return false;
    if (index != -1 && static_cast<unsigned long>(index) != blc_index)
        return false;
    if (found_index != nullptr)
        *found_index = blc_index;
    if (found_block != nullptr)
        *found_block = block;
    return true;
}

bool trace_fanout(CDB_RE_OBJECT* re_oterm, CDB_RE_TYPE re_type, const std::string& name, long32 index,
                  unsigned long& found_index, CDB_RE_NODE** found_node, DEV_ELEMENT_ENUM& found_block,
                  VISITED& visited) {
    ZEN_CHECK(re_oterm != NULL, TAG);
    for (auto it = re_oterm->begin_fanout(); it != re_oterm->end_fanout(); ++it) {
        CDB_RE_NODE* node = (*it)->get_my_node();
        if (node == nullptr || node->is_an_atom() || !visited.first_visit(node))
            continue;
        if (matches(node, re_type, name, index, &found_index, &found_block)) {
            *found_node = node;
            return true;
        }
        CDB_RE_OBJECT* next = node->get_single_oterm();
        if (next != nullptr &&
            trace_fanout(next, re_type, name, index, found_index, found_node, found_block, visited))
            return true;
    }
    return false;
}

} // namespace

bool asm_is_connected(const CDB_ATOM_OTERM* oterm) {
    return oterm != nullptr && oterm->get_number_of_fanout() != 0;
}

bool asm_is_connected(const CDB_RE_OBJECT* re_object) {
    return re_object != nullptr && re_object->get_number_of_fanout() != 0;
}

bool asm_is_direct_connection(CDB_ATOM_NODE* atom, CDB_ATOM_ITERM* iterm) {
    const CDB_RE_NODE* source_re = driver_node(iterm);
    const bool direct = source_re->is_an_atom();
    check_source_atom_above(atom, source_re);
    return direct;
}

bool asm_two_atoms_connected_via_blc(CDB_ATOM_NODE* source_atom, CDB_ATOM_ITERM* iterm) {
    DEV_ELEMENT_ENUM block = DEV_ELEMENT_INVALID;
    std::string direction;
    std::string name;
    unsigned long index = 0;
    const CDB_RE_NODE* source_re = driver_node(iterm);
    ZEN_CHECK(asmcc_get_blc_re_string_name(source_re, block, direction, name, index), TAG);
    source_re = checked_step_up(source_re);
    ZEN_CHECK(asmcc_get_blc_re_string_name(source_re, block, direction, name, index), TAG);
    source_re = checked_step_up(source_re);
    const bool connected = source_re->is_an_atom();
    check_source_atom_above(source_atom, source_re);
    return connected;
}

bool asmcc_get_blc_re_string_name(const CDB_RE_NODE* node, DEV_ELEMENT_ENUM& block, std::string& direction,
                                  std::string& name, unsigned long& index) {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    ZEN_CHECK(NULL != device, TAG);
    const DEV_DIE_INFO* die_info = device->get_die_info();
    ZEN_CHECK(NULL != die_info, TAG);
    const DKRN_ROUTE_INFO* route_info = die_info->get_krn_die_info()->get_route_info();
    ZEN_CHECK(NULL != route_info, TAG);
    const ulong32 gid = node->get_global_id();
    ZEN_CHECK(DEV_ILLEGAL_GLOBAL_ID != gid, TAG);
    const DEV_ELEMENT_DESC* desc = die_info->get_element_desc(gid);
    const DEV_ELEMENT_ENUM element = desc == nullptr ? DEV_ELEMENT_INVALID : desc->get_element_enum();
    DEV_LOCATION loc;
    die_info->get_location(gid, loc);
    std::string full_name;
    if (route_info->get_blc_identifiers(element, static_cast<ulong32>(loc[DEV_LOCATION_INDEX]), &block,
                                        &direction, &full_name)) {
        const std::string::size_type i = full_name.find('[');
        ZEN_CHECK(i != STL_STRING::npos, TAG);
        const std::string::size_type j = full_name.find(']');
        ZEN_CHECK(j != STL_STRING::npos, TAG);
        index = static_cast<unsigned long>(std::atoi(full_name.c_str() + i + 1));
        name = full_name.substr(0, i);
        return true;
    }
    name.clear();
    index = 0xFFFFFFFFul;
    return false;
}

bool asmcc_check_for_specific_re_on_input_path(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                               unsigned short port_index, CDB_RE_TYPE re_type,
                                               std::string name, long32 index, bool stop_at_boundary,
                                               unsigned long* found_index) {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    ZEN_CHECK(NULL != device, TAG);
    const CDB_RE_NODE* node = driver_node_of_input(atom, port, port_index);
    if (node == nullptr || node->is_source_node())
        return false;
    VISITED visited;
    visited.first_visit(node);
    bool found = false;
    bool boundary = false;
    while (!found && !(boundary && stop_at_boundary)) {
        node = step_up(node);
        if (node == nullptr || !visited.first_visit(node))
            break;
        found = matches(node, re_type, name, index, found_index, nullptr);
        if (is_boundary_type(node->get_re_type()))
            boundary = true;
        if (node->is_source_node())
            break;
    }
    return found;
}

bool asmcc_check_for_specific_re_on_output_path(CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port,
                                                unsigned short port_index, CDB_RE_TYPE re_type,
                                                std::string name, long32 index, unsigned long& found_index,
                                                CDB_RE_NODE** found_node, DEV_ELEMENT_ENUM& found_block) {
    const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(port, port_index);
    ZEN_CHECK(oterm != NULL, TAG);
    CDB_RE_OBJECT* re_oterm = oterm->get_equivalent_re_oterm();
    ZEN_CHECK(re_oterm != NULL, TAG);
    return asmcc_trace_fanout(re_oterm, re_type, name, index, found_index, found_node, found_block);
}

bool asmcc_trace_fanout(CDB_RE_OBJECT* re_oterm, CDB_RE_TYPE re_type, std::string name, long32 index,
                        unsigned long& found_index, CDB_RE_NODE** found_node, DEV_ELEMENT_ENUM& found_block) {
    ZEN_CHECK(re_oterm != NULL, TAG);
    ZEN_CHECK(found_node != NULL, TAG);
    VISITED visited;
    return trace_fanout(re_oterm, re_type, name, index, found_index, found_node, found_block, visited);
}

bool asmcc_find_core_res_to_input(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned short port_index,
                                  std::vector<CDB_RE_NODE*>& re_s) {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    ZEN_CHECK(NULL != device, TAG);
    CDB_RE_NODE* below = driver_node_of_input(atom, port, port_index);
    if (below == nullptr || below->is_source_node())
        return false;
    VISITED visited;
    visited.first_visit(below);
    bool found = false;
    for (;;) {
        CDB_RE_NODE* node = step_up(below);
        if (node == nullptr || !visited.first_visit(node))
            break;
        if (is_core_boundary_type(node->get_re_type())) {
            re_s.push_back(below);
            found = true;
            break;
        }
        if (node->is_source_node())
            break;
        below = node;
    }
    if (!found)
        return false;
    ZEN_CHECK(re_s.size() == 1, TAG);
    ZEN_CHECK(re_s[0] != NULL, TAG);
    return true;
}

CDB_ATOM_OTERM* asmcc_get_source_atom_oterm(const CDB_RE_OBJECT* re_object) {
    if (re_object == nullptr)
        return nullptr;
    const CDB_RE_OBJECT* last_oterm = re_object;
    const CDB_RE_NODE* re_node = re_object->get_my_node();
    VISITED visited;
    while (re_node != nullptr && !re_node->is_source_node() && visited.first_visit(re_node)) {
        const CDB_RE_OBJECT* re_iterm = re_node->get_single_iterm();
        ZEN_CHECK(re_iterm != NULL, TAG);
        const CDB_RE_OBJECT* re_oterm = re_iterm->get_source();
        ZEN_CHECK(re_oterm != NULL, TAG);
        re_node = re_oterm->get_my_node();
        ZEN_CHECK(re_node != NULL, TAG);
        last_oterm = re_oterm;
    }
    CDB_ATOM_OTERM* atom_oterm = last_oterm->get_equivalent_atom_oterm();
    if (atom_oterm == nullptr)
        return nullptr;

    const CGA_INTERFACE* cga = cga_current_interface();
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_FX_INFO* fx_info = device == nullptr ? nullptr : device->get_fx_info();
    CDB_ATOM_NODE* atom_node = atom_oterm->get_my_node();
    std::set<const CDB_ATOM_NODE*> cells_met;
    long32 cell = 0;
    while (cga != nullptr && fx_info != nullptr &&
           cga->get_int_data(atom_node, CGA_INT_DATA_ENUM(191), &cell)) {
        if (!cells_met.insert(atom_node).second)
            break;
        if (fx_info->get_cell_name(static_cast<int>(cell)).empty())
            MSG_INTERNAL_ERROR::report("Illegal cell", TAG, __FILE__, __LINE__);
        const int record = static_cast<int>(fx_info->get_cell_record_type(static_cast<int>(cell)));
        if (!(asm_test_atom_bit(atom_node, CDB_ATOM_BITS_ENUM(49)) && (record == 5 || record == 8)))
            break;
        const CDB_ATOM_ITERM* atom_iterm = atom_node->get_input_term_by_type(DB_INPUT_PORT_TYPE(12), 0);
        ZEN_CHECK(atom_iterm != NULL, TAG);
        atom_oterm = atom_iterm->get_source();
        ZEN_CHECK(atom_oterm != NULL, TAG);
        atom_node = atom_oterm->get_my_node();
        ZEN_CHECK(atom_node != NULL, TAG);
    }
    return atom_oterm;
}

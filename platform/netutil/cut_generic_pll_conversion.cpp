#include "netutil/cut_generic_pll_conversion.h"

#include "atomnet/cdb_atom_netlist.h"
#include "standin/standin_call_log.h"
#include "standin/standin_reset.h"

#include <map>

namespace {

struct STATE {
    std::map<int, CUT_GENERIC_PLL_CONVERSION::ATOM_TYPES> supported;
    std::set<int> failing;
};

STATE& state() {
    static STATE s_state;
    return s_state;
}

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

void reset_state() {
    state() = STATE();
}

const bool s_reset_registered = standin_register_reset("netutil.generic_pll_conversion", reset_state);

} // namespace

CUT_GENERIC_PLL_CONVERSION::ATOM_TYPES
CUT_GENERIC_PLL_CONVERSION::get_supported_types(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        return ATOM_TYPES();
    auto it = state().supported.find(atom->get_atom_type());
    return it != state().supported.end() ? it->second : ATOM_TYPES();
}

CDB_ATOM_NODE* CUT_GENERIC_PLL_CONVERSION::convert_atom(CDB_ATOM_NODE* atom, CDB_ATOM_TYPE type) {
    if (atom == nullptr)
        return nullptr;
    std::string line = "convert_atom " + std::to_string(atom->get_id()) + " " + std::to_string(type) + " -> ";
    if (get_supported_types(atom).count(type) == 0 || state().failing.count(atom->get_atom_type()) != 0) {
        call_log().add(line + "null");
        return nullptr;
    }
    // The old atom's netlists take the new one; one of them must own it.
    std::vector<CDB_ATOM_NETLIST*> netlists = atom->get_listing_netlists();
    bool owned = false;
    for (CDB_ATOM_NETLIST* netlist : netlists)
        owned = owned || netlist->get_own_all_nodes();
    if (!owned) {
        call_log().add(line + "null");
        return nullptr;
    }
    auto* converted = new CDB_ATOM_NODE(type, atom->get_name(), atom->get_string_hpath());
    converted->set_instance_name(atom->get_instance_name());
    for (CDB_ATOM_NETLIST* netlist : netlists)
        netlist->add_node(converted);
    atom->delete_node();
    call_log().add(line + std::to_string(converted->get_id()));
    return converted;
}

void CUT_GENERIC_PLL_CONVERSION::debug_dump(const CDB_CHIP_DB_ENTRY*, const char* file_name, const char*) {
    call_log().add(std::string("debug_dump ") + (file_name != nullptr ? file_name : ""));
}

void CUT_GENERIC_PLL_CONVERSION::set_supported_types(CDB_ATOM_TYPE generic_type, const ATOM_TYPES& types) {
    state().supported[generic_type] = types;
}

void CUT_GENERIC_PLL_CONVERSION::set_conversion_fails(CDB_ATOM_TYPE generic_type, bool fails) {
    if (fails)
        state().failing.insert(generic_type);
    else
        state().failing.erase(generic_type);
}

const std::vector<std::string>& CUT_GENERIC_PLL_CONVERSION::get_call_log() {
    return call_log().lines();
}

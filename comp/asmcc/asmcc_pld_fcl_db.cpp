#include "asmcc_pld_fcl_db_export.h"

#include "asmcc_netlist_faq.h"
#include "asmcc_proxy_export.h"
#include "asmcc_small_util.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "bitsbase/asmdb_dirt.h"
#include "devicebase/dev_die_info.h"
#include "diegraph/dkrn_die_info.h"
#include "msgcore/msg_internal_error.h"
#include "netcore/dbs_translator.h"
#include "routenet/cdb_re_netlist.h"

#include <set>

namespace {

const char* const TAG = "ASMCC";

const ASMDB_DIRT* entry_child(const ASMDB_DIRT* entry, int type) {
    const ASMDB_DIRT* dirt_entry = entry->get_child(ASMDB_DIRT_TYPE(type));
    ZEN_CHECK(dirt_entry != NULL, TAG);
    return dirt_entry;
}

using asmcc_detail::first_integer;

} // namespace

ASMCC_PLD_FCL_DB_MODEL* ASMCC_PLD_FCL_DB_MODEL::m_instance = nullptr;

DB_INPUT_PORT_TYPE ASMCC_PLD_FCL_ENTRY::get_input_port_type() const {
    DBS_TRANSLATOR translator;
    ZEN_CHECK(translator.exists_input_port_type_by_string(m_db_portname.c_str()), TAG);
    return translator.get_input_port_type_by_string(m_db_portname.c_str());
}

ASMCC_PLD_FCL_DB_MODEL::ASMCC_PLD_FCL_DB_MODEL() {
    ZEN_CHECK(m_instance == NULL, TAG);
    m_instance = this;
    try {
        load_fcl_data_from_dirt();
    } catch (...) {
        m_instance = nullptr;
        throw;
    }
}

ASMCC_PLD_FCL_DB_MODEL::ASMCC_PLD_FCL_DB_MODEL(const ASMCC_PLD_FCL_DB_MODEL& other)
    : ASM_MODEL(other), m_signal_map(other.m_signal_map), m_uid_map(other.m_uid_map) {}

ASMCC_PLD_FCL_DB_MODEL& ASMCC_PLD_FCL_DB_MODEL::operator=(const ASMCC_PLD_FCL_DB_MODEL& other) {
    m_signal_map = other.m_signal_map;
    m_uid_map = other.m_uid_map;
    return *this;
}

ASMCC_PLD_FCL_DB_MODEL::~ASMCC_PLD_FCL_DB_MODEL() {
    if (m_instance == this)
        m_instance = nullptr;
}

void ASMCC_PLD_FCL_DB_MODEL::load_fcl_data_from_dirt() {
    ZEN_CHECK(ASM_MODEL::s_ddb_proxy != NULL, TAG);
    const DEV_DIE_INFO* die_info = ASM_MODEL::s_ddb_proxy->get_die_info();
    ZEN_CHECK(die_info != NULL, TAG);
    const DKRN_DIE_INFO* dkrn_die_info = die_info->get_krn_die_info();
    ZEN_CHECK(dkrn_die_info != NULL, TAG);
    const DKRN_PLACE_INFO* place_info = dkrn_die_info->get_place_info();
    ZEN_CHECK(place_info != NULL, TAG);
    const DKRN_ROUTE_INFO* route_info = dkrn_die_info->get_route_info();
    ZEN_CHECK(route_info != NULL, TAG);
    const ASMDB_DIRT* dirt = ASM_MODEL::s_dirt;
    ZEN_CHECK(dirt != NULL, TAG);
    const ASMDB_DIRT* pld_fcl_db_dirt = dirt->get_child(ASMDB_DIRT_TYPE(289));
    ZEN_CHECK(pld_fcl_db_dirt != NULL, TAG);
    std::vector<const ASMDB_DIRT*> entries;
    pld_fcl_db_dirt->get_children(entries);
    for (ulong32 i = 0; i < entries.size(); ++i) {
        const ASMDB_DIRT* pld_fcl_db_dirt_entry = entries[i];
        ZEN_CHECK(pld_fcl_db_dirt_entry != NULL, TAG);
        const unsigned int re_gid =
            route_info->get_global_id(entry_child(pld_fcl_db_dirt_entry, 290)->get_string());
        ZEN_CHECK(dkrn_die_info->is_router_id(re_gid), TAG);
        const ulong32 uid = static_cast<ulong32>(first_integer(entry_child(pld_fcl_db_dirt_entry, 291)));
        const bool is_input = first_integer(entry_child(pld_fcl_db_dirt_entry, 292)) != 0;
        const std::string portname = entry_child(pld_fcl_db_dirt_entry, 293)->get_string();
        const auto bus_index =
            static_cast<unsigned short>(first_integer(entry_child(pld_fcl_db_dirt_entry, 294)));
        m_signal_map[re_gid] = ASMCC_PLD_FCL_ENTRY(uid, is_input, portname, bus_index);
    }
}

bool ASMCC_PLD_FCL_DB_MODEL::fcl_signal_entry_exists(unsigned int re_gid) const {
    return m_signal_map.count(re_gid) != 0;
}

ASMCC_PLD_FCL_ENTRY ASMCC_PLD_FCL_DB_MODEL::look_up_fcl_signal_entry(unsigned int re_gid) const {
    ZEN_CHECK(fcl_signal_entry_exists(re_gid), TAG);
    return m_signal_map.at(re_gid);
}

void ASMCC_PLD_FCL_DB_MODEL::set_bvp_uid_atom_map(const UID_MAP* map) {
    if (map != nullptr && map != &m_uid_map)
        m_uid_map = *map;
}

CDB_ATOM_NODE* ASMCC_PLD_FCL_DB_MODEL::get_bvp_bcm_atom(unsigned long uid) const {
    auto found = m_uid_map.find(uid);
    return found == m_uid_map.end() ? nullptr : found->second;
}

std::vector<unsigned int>
ASMCC_PLD_FCL_DB_MODEL::get_all_pld_fcl_gids_for_bvp_atom(const CDB_ATOM_NODE* atom) const {
    bool found_atom = false;
    unsigned long uid = 0;
    for (const auto& entry : m_uid_map)
        if (entry.second == atom) {
            uid = entry.first;
            found_atom = true;
            break;
        }
    ZEN_CHECK(found_atom, TAG);
    std::vector<unsigned int> gids;
    for (const auto& entry : m_signal_map)
        if (entry.second.get_uid() == uid)
            gids.push_back(entry.first);
    return gids;
}

CDB_ATOM_NODE* ASMCC_PLD_FCL_DB_MODEL::input_port_atom(const ASMCC_PLD_FCL_ENTRY& fcl_entry) const {
    ZEN_CHECK(fcl_entry.is_input_port(), TAG);
    CDB_ATOM_NODE* bcm_atom = get_bvp_bcm_atom(fcl_entry.get_uid());
    ZEN_CHECK(bcm_atom, TAG);
    ZEN_CHECK(bcm_atom->is_bcm(), TAG);
    return bcm_atom;
}

bool ASMCC_PLD_FCL_DB_MODEL::is_pld_port_connected_in_netlist(unsigned int re_gid) const {
    const ASMCC_PLD_FCL_ENTRY fcl_entry = look_up_fcl_signal_entry(re_gid);
    const CDB_ATOM_NODE* bcm_atom = input_port_atom(fcl_entry);
    const CDB_ATOM_ITERM* iterm =
        bcm_atom->get_input_term_by_type(fcl_entry.get_input_port_type(), fcl_entry.get_bus_index());
    return iterm != nullptr && iterm->is_connected();
}

void ASMCC_PLD_FCL_DB_MODEL::tieoff_pld_port_in_netlist(unsigned int re_gid, bool vcc) {
    const ASMCC_PLD_FCL_ENTRY fcl_entry = look_up_fcl_signal_entry(re_gid);
    CDB_ATOM_NODE* bcm_atom = input_port_atom(fcl_entry);
    const bool routing = ASM_MODEL::s_netlist_faq != nullptr &&
                         ASM_MODEL::s_netlist_faq->source_netlist_contains_routing_data();
    asmcc_fxu_tie_iterm_to_vcc_or_gnd(bcm_atom, fcl_entry.get_input_port_type(), fcl_entry.get_bus_index(),
                                      vcc, routing);
}

CDB_RE_NODE* ASMCC_PLD_FCL_DB_MODEL::trace_fanin(CDB_RE_OBJECT* re_iterm) const {
    ZEN_CHECK(re_iterm != NULL, TAG);
    const CDB_RE_OBJECT* fanin = re_iterm->get_source();
    if (fanin == nullptr)
        return nullptr;
    const CDB_RE_NODE* re_source = fanin->get_my_node();
    ZEN_CHECK(re_source != NULL, TAG);
    if (re_source->is_source_node())
        return nullptr;
    // A loop in the routing ends the walk where it comes back.
    std::set<const CDB_RE_NODE*> met{re_source};
    for (const CDB_RE_NODE* node = re_source;;) {
        if (node->get_atom() != nullptr)
            return nullptr;
        const CDB_RE_OBJECT* iterm = node->get_single_iterm();
        const CDB_RE_OBJECT* driver = iterm == nullptr ? nullptr : iterm->get_source();
        CDB_RE_NODE* next = driver == nullptr ? nullptr : driver->get_my_node();
        if (next == nullptr || !met.insert(next).second)
            return nullptr;
        if (fcl_signal_entry_exists(next->get_global_id()))
            return next;
        if (next->is_source_node())
            return nullptr;
        node = next;
    }
}

namespace {

void fanout_walk(const ASMCC_PLD_FCL_DB_MODEL& model, const CDB_RE_OBJECT* re_oterm,
                 std::vector<CDB_RE_NODE*>& found, std::set<const CDB_RE_NODE*>& met) {
    for (auto it = re_oterm->begin_fanout(); it != re_oterm->end_fanout(); ++it) {
        CDB_RE_NODE* node = (*it)->get_my_node();
        if (node == nullptr || !met.insert(node).second)
            continue;
        if (model.fcl_signal_entry_exists(node->get_global_id()))
            found.push_back(node);
        if (node->get_atom() == nullptr && node->get_single_oterm() != nullptr)
            fanout_walk(model, node->get_single_oterm(), found, met);
    }
}

} // namespace

void ASMCC_PLD_FCL_DB_MODEL::trace_fanout(CDB_RE_OBJECT* re_oterm, std::vector<CDB_RE_NODE*>& found) const {
    ZEN_CHECK(re_oterm != NULL, TAG);
    std::set<const CDB_RE_NODE*> met;
    fanout_walk(*this, re_oterm, found, met);
}

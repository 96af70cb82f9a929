#include "netutil/cut_velmorv_hssi_pma_util.h"

#include "atomnet/cdb_atom_node.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_device.h"
#include "devicectl/dmgr_utility.h"
#include "netutil/cut_atom_util.h"
#include "standin/standin_call_log.h"

namespace {

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

// The divider's bonding output and its four bonding inputs: x6 up, x6 down, xN up, xN down.
constexpr int BONDING_OUTPUT = 7738;
constexpr int BONDING_INPUTS[] = {6771, 6770, 6773, 6772};

bool drives_bonding_network(const CDB_ATOM_NODE* cgb) {
    const CDB_ATOM_OTERM* out =
        cgb->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(BONDING_OUTPUT), 0);
    return out != nullptr && out->has_fanout();
}

} // namespace

void CUT_VELMORV_HSSI_PMA_UTIL::set_derived_parameters(CDB_ATOM_NODE* atom) {
    call_log().add("set_derived_parameters " +
                   (atom != nullptr ? std::to_string(atom->get_id()) : std::string("null")));
}

const std::vector<std::string>& CUT_VELMORV_HSSI_PMA_UTIL::get_call_log() {
    return call_log().lines();
}

CUT_VELMORV_HSSI_PMA_UTIL* CUT_VELMORV_HSSI_PMA_UTIL::get_util() {
    static CUT_VELMORV_HSSI_PMA_UTIL s_util;
    return &s_util;
}

bool CUT_VELMORV_HSSI_PMA_UTIL::is_hardcoded_voltage_value_supported_by_part(DEV_POWER_SUPPLY_ENUM supply,
                                                                             DEV_VOLTAGE_ENUM voltage) const {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_BASIC_INFO* info = device != nullptr ? device->get_basic_info() : nullptr;
    if (info == nullptr || !info->is_valid_2d_int_enum(CUT_HARDCODED_SUPPLY_VOLTAGES_TABLE))
        return false;
    for (const auto& row : info->get_2d_int_data(CUT_HARDCODED_SUPPLY_VOLTAGES_TABLE))
        if (row.size() >= 2 && row[0] == static_cast<long32>(supply) &&
            row[1] == static_cast<long32>(voltage))
            return true;
    return false;
}

bool CUT_VELMORV_HSSI_PMA_UTIL::is_tx_cgb_bonded_mode(const CDB_ATOM_NODE* cgb) {
    if (cgb == nullptr)
        return false;
    if (drives_bonding_network(cgb))
        return true;
    for (int port : BONDING_INPUTS)
        if (CUT_ATOM_UTIL::get_atom_via_atom_iterm(cgb, static_cast<DB_INPUT_PORT_TYPE>(port), 0, false,
                                                   nullptr) != nullptr)
            return true;
    return false;
}

CDB_ATOM_NODE* CUT_VELMORV_HSSI_PMA_UTIL::get_bonding_master_cgb(const CDB_ATOM_NODE* cgb) {
    if (cgb == nullptr)
        return nullptr;
    if (drives_bonding_network(cgb))
        return const_cast<CDB_ATOM_NODE*>(cgb);
    for (int port : BONDING_INPUTS)
        if (CDB_ATOM_NODE* master = CUT_ATOM_UTIL::get_atom_via_atom_iterm(
                cgb, static_cast<DB_INPUT_PORT_TYPE>(port), 0, false, nullptr))
            return master;
    return nullptr;
}

// The Lumetra model: the shared base with the family's block types and atom kinds.
#define ASMGX_SOURCE "comp/asmgx/asmgx_lumetra"
#include "asmgx_util.h"

#include "asmcc_proxy_export.h"
#include "asmgx_lumetra_export.h"
#include "atomnet/cdb_atom_node.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"

using namespace asmgx;

namespace {

// The Lumetra block types, in the order their gid maps load.
const std::vector<int> LUMETRA_BLOCK_TYPES = {66, 69, 219, 218, 221, 220, 228, 72};

} // namespace

ASMGX_LUMETRA_MODEL::ASMGX_LUMETRA_MODEL() {
    ASM_MODEL::register_gx_model(this);
    for (int type : LUMETRA_BLOCK_TYPES)
        load_gid_map(BT(type));
    build_conversion_maps();
    build_segment_usage_cache();
}

void ASMGX_LUMETRA_MODEL::build_conversion_maps() {
    ASMGX_MODEL_BASE_SHARED::build_conversion_maps(false);
}

void ASMGX_LUMETRA_MODEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    process_shared_atom(atom);
}

void ASMGX_LUMETRA_MODEL::get_index_and_type(const CDB_ATOM_NODE* atom, long32* index,
                                             ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const {
    using N = CDB_ATOM_NODE;
    static const std::vector<KIND_BLOCKS> KINDS = {{&N::is_hssi_rx_pcs, nullptr, {{-1, 218}}},
                                                   {&N::is_hssi_tx_pcs, nullptr, {{-1, 219}}},
                                                   {&N::is_hssi_rx_pma, "RX_PMA", {{1, 220}}},
                                                   {&N::is_hssi_tx_pma, "TX_PMA", {{1, 221}}},
                                                   {&N::is_hssi_pcie_hip, nullptr, {{-1, 228}}},
                                                   {&N::is_hssi_cmu, "hssi_cmu", {{1, 69}}},
                                                   {&N::is_hssi_refclk_divider, "refclk_divider", {{1, 73}}},
                                                   {&N::is_hssi_calibration, "hssi_calibration", {{1, 72}}}};
    const unsigned int gid = static_cast<unsigned int>(atom->get_location_index());
    int block = block_type_of_kind(atom, gid, KINDS, "Unsupported physical implementation type for ");
    // The PCLK block of implementation 49 on the die's left edge.
    if (block < 0 && atom->is_hssi_pclk()) {
        const DEV_DIE_INFO* die_info =
            ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
        ASMGX_CHECK(die_info != NULL);
        DEV_LOCATION loc;
        die_info->get_location(gid, loc);
        block = asmgx_phys_impl(gid) == 49 && loc[DEV_LOCATION_X] == 0 ? 79 : -1;
    }
    if (block >= 0)
        *type = BT(block);
    locate_in_gid_map(gid, type, index);
}

long32 ASMGX_LUMETRA_MODEL::get_index(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const {
    return shared_get_index(*this, gid, type, m_gidmap_block_cache);
}

void ASMGX_LUMETRA_MODEL::find_input_port_type(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                                               ASMDB_ARCH_GROUP_TYPE arch, long32 port_index,
                                               long32 selection, DB_INPUT_PORT_TYPE& port, long32& index,
                                               bool& flag1, bool& flag2, bool& flag3) const {
    find_shared_input_port_type(atom, block, arch, port_index, selection, port, index, flag1, flag2, flag3);
}

void ASMGX_LUMETRA_MODEL::translate_TXD_control_2_logical_port_index(ASMGX_CHANNEL_MODE mode, long32 physical,
                                                                     long32& logical) const {
    lumetra_txd_control(mode, physical, logical);
}

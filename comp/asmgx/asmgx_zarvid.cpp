// The Zarvid model: the shared base with the family's block types, atom kinds and port rules.
#define ASMGX_SOURCE "comp/asmgx/asmgx_zarvid"
#include "asmgx_util.h"

#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_node.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"

#include <string>

using namespace asmgx;

namespace {

// The Zarvid block types, in the order their gid maps load.
const std::vector<int> ZARVID_BLOCK_TYPES = {66,  69,  219, 218, 221, 220, 228, 230,
                                             234, 239, 241, 240, 73,  72,  79};

[[noreturn]] void unsupported(const char* word, int line) {
    MSG_INTERNAL_ERROR::report(
        (std::string("Unsupported physical implementation type for ") + word + "!").c_str(), ASMGX_TAG,
        ASMGX_SOURCE, line);
}

} // namespace

ASMGX_ZARVID_MODEL::ASMGX_ZARVID_MODEL() {
    ASM_MODEL::register_gx_model(this);
    build_tables(ZARVID_BLOCK_TYPES);
}

void ASMGX_ZARVID_MODEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    process_shared_atom(atom);
}

void ASMGX_ZARVID_MODEL::get_index_and_type(const CDB_ATOM_NODE* atom, long32* index,
                                            ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const {
    const unsigned int gid = static_cast<unsigned int>(atom->get_location_index());
    const DEV_DIE_INFO* die_info =
        ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
    ASMGX_CHECK(die_info != NULL);
    const int impl = static_cast<int>(die_info->get_phys_impl_enum(gid));
    DEV_LOCATION loc;
    die_info->get_location(gid, loc);
    int block = -1;
    if (atom->is_hssi_rx_pcs())
        block = 218;
    else if (atom->is_hssi_tx_pcs())
        block = 219;
    else if (atom->is_hssi_rx_pma())
        block = impl == 458 ? 220 : (unsupported("RX_PMA", __LINE__), -1);
    else if (atom->is_hssi_tx_pma())
        block = impl == 458 ? 221 : (unsupported("TX_PMA", __LINE__), -1);
    else if (atom->is_hssi_pcie_hip())
        block = 228;
    else if (atom->is_hssi_clock_divider())
        block = impl == 464 ? 239 : impl == 465 ? 240 : (unsupported("hssi_clock_divider", __LINE__), -1);
    else if (atom->is_hssi_pll())
        block = impl == 469 ? 230 : impl == 470 ? 234 : (unsupported("hssi_pll", __LINE__), -1);
    else if (atom->is_hssi_cmu())
        block = impl == 459 ? 69 : (unsupported("hssi_cmu", __LINE__), -1);
    else if (atom->is_hssi_refclk_divider())
        block = impl == 1 ? 73 : (unsupported("refclk_divider", __LINE__), -1);
    else if (atom->is_hssi_calibration())
        block = impl == 1 ? 72 : (unsupported("hssi_calibration", __LINE__), -1);
    else if (atom->is_hssi_pclk())
        block = impl == 49 && loc[DEV_LOCATION_X] == 0 ? 79 : -1;
    if (block >= 0)
        *type = BT(block);
    locate_in_gid_map(gid, type, index);
}

long32 ASMGX_ZARVID_MODEL::get_index(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const {
    ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    auto cache_iter = m_gidmap_block_cache.find(type);
    ASMGX_CHECK(cache_iter != this->m_gidmap_block_cache.end());
    const GID_MAP* gid_map = cache_iter->second.get();
    ASMGX_CHECK(gid_map != NULL);
    auto gid_iter = gid_map->find(gid);
    ASMGX_CHECK(gid_iter != gid_map->end());
    return static_cast<long32>(gid_iter->second);
}

void ASMGX_ZARVID_MODEL::find_input_port_type(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                                              ASMDB_ARCH_GROUP_TYPE arch, long32 port_index, long32 selection,
                                              DB_INPUT_PORT_TYPE& port, long32& index, bool& flag1,
                                              bool& flag2, bool& flag3) const {
    find_shared_input_port_type(atom, block, arch, port_index, selection, port, index, flag1, flag2, flag3);
}

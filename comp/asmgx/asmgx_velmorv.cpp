// The Velmor V transceiver model (base family 48): its networks' family forms and the ATT maps.
#define ASMGX_SOURCE "comp/asmgx/asmgx_velmorv"
#include "asmgx_28nm_util.h"

#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"

using namespace asmgx;

namespace {

const std::vector<int> XNCLK_BLOCK_TYPES = {318, 306, 342, 330};
const std::vector<int> HCLK_BLOCK_TYPES = {323, 311, 347, 335, 322, 310, 346, 334};

const ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::FAMILY IQTXRXCLK_FAMILY = {
    ASMGX_SOURCE,
    {{698, {7727, 0}}, {705, {7757, 1}}, {702, {9879, 2}}, {703, {7749, 3}}, {707, {7799, 4}}},
    {{673, {3167, 0}}, {716, {6975, 1}}, {675, {5886, 2}}, {709, {5389, 3}}, {195, {69, 4}}},
    195,
    698,
    703,
    8,
    true,
    true,
    {{0, 2, 3}, {1, 2, 3}, {0, 2}, {0, 3}, {4, 5}, {1, 2, 3, 4, 5}},
};

} // namespace

void ASMGX_VELMORV_MODEL_XNCLK_NETWK::process_atom(CDB_ATOM_NODE* atom, const ASMCC_CHIP_MODEL* chip_model,
                                                   long index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    process_family_atom(atom, chip_model, index, block_type, XNCLK_BLOCK_TYPES, ASMGX_SOURCE);
}

void ASMGX_VELMORV_MODEL_HCLK_NETWK::process_atom(CDB_ATOM_NODE* atom, const ASMCC_CHIP_MODEL* chip_model,
                                                  long index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    process_family_atom(atom, chip_model, index, block_type, HCLK_BLOCK_TYPES, true, ASMGX_SOURCE);
}

void ASMGX_VELMORV_MODEL_FFPLL_CLK_NETWK::init_layouts(const ASMCC_CHIP_MODEL* chip_model,
                                                       const ASM_DDB_PROXY* proxy) {
    init_family_layouts(chip_model, proxy, asmgx_fpll_layout_filter, true, ASMGX_SOURCE);
}

ASMGX_VELMORV_MODEL_IQTXRXCLK_NETWK::ASMGX_VELMORV_MODEL_IQTXRXCLK_NETWK()
    : ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK(&IQTXRXCLK_FAMILY) {}

int asmgx_fpll_layout_filter(const ASMCC_CHIP_MODEL* chip_model, const ASM_DDB_PROXY*, unsigned gid) {
    // Not contained-only: every fractional PLL of the die stands in a PLL block, and one that does not is a
    // fault of the device data, which the chip model stops on.
    const unsigned block = container_of(chip_model, gid, ELEMENT_PLL_BLOCK, false);
    if (block == DEV_ILLEGAL_GLOBAL_ID)
        return 0;
    const int type = static_cast<int>(chip_model->get_ff_pll_type(block));
    return type == 1 || type == 2 ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------------------
// ASMGX_VELMORV_MODEL

ASMGX_VELMORV_MODEL::ASMGX_VELMORV_MODEL() {
    ASM_MODEL::register_gx_model(this);
    const int base_device =
        static_cast<int>(asmcc_get_base_device(proxy_28nm()->get_basic_info()->get_device_enum()));
    get_networks().init_layouts();
    layout_channels(m_pma_channel_rclayout, m_pcs_channel_rclayout, ASMGX_SOURCE);
    if (base_device == 412 || base_device == 413) {
        build_triplet_index_map_for_att(DEV_ELEMENT_ENUM(ELEMENT_PMA_RX), DEV_ELEMENT_ENUM(1798), BT(348),
                                        m_rx_att_to_pma_map, 2);
        build_triplet_index_map_for_att(DEV_ELEMENT_ENUM(ELEMENT_PMA_RX), DEV_ELEMENT_ENUM(1796), BT(348),
                                        m_rx_att_to_pma_map, 2);
        build_triplet_index_map_for_att(DEV_ELEMENT_ENUM(ELEMENT_PMA_TX), DEV_ELEMENT_ENUM(1800), BT(331),
                                        m_tx_att_to_pma_map, 0);
    }
}

void ASMGX_VELMORV_MODEL::build_triplet_index_map_for_att(DEV_ELEMENT_ENUM element_kind,
                                                          DEV_ELEMENT_ENUM att_kind,
                                                          ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                          ATT_MAP& target, unsigned short skipped) {
    const ASM_DDB_PROXY* proxy = proxy_28nm();
    const ASMCC_CHIP_MODEL* chip_model = chip_model_28nm();
    const DEV_ELEMENT_DESC* hssi_pma_rx_elem_desc =
        proxy->get_basic_info()->get_element_by_enum(static_cast<int>(element_kind));
    ASMGX_CHECK(hssi_pma_rx_elem_desc != NULL);
    const DEV_ELEMENT_DESC* hssi_pma_rx_att_elem_desc =
        proxy->get_basic_info()->get_element_by_enum(static_cast<int>(att_kind));
    ASMGX_CHECK(hssi_pma_rx_att_elem_desc != NULL);
    const DEV_DIE_INFO* die_info = proxy->get_die_info();
    const ulong32 att_count = die_info->get_number_of_elements(hssi_pma_rx_att_elem_desc);
    const ulong32 element_count = die_info->get_number_of_elements(hssi_pma_rx_elem_desc);
    for (ulong32 a = 0; a < att_count; ++a) {
        const unsigned rx_att_gid = die_info->get_global_id(hssi_pma_rx_att_elem_desc, a);
        ASMGX_CHECK(rx_att_gid != DEV_ILLEGAL_GLOBAL_ID);
        const unsigned rx_att_container_gid = container_of(chip_model, rx_att_gid, ELEMENT_PMA_TRIPLET);
        ASMGX_CHECK(rx_att_container_gid != DEV_ILLEGAL_GLOBAL_ID);
        std::map<long32, long> by_y;
        for (ulong32 e = 0; e < element_count; ++e) {
            const unsigned deser_gid = die_info->get_global_id(hssi_pma_rx_elem_desc, e);
            ASMGX_CHECK(deser_gid != DEV_ILLEGAL_GLOBAL_ID);
            const unsigned deser_container_gid = container_of(chip_model, deser_gid, ELEMENT_PMA_TRIPLET);
            ASMGX_CHECK(deser_container_gid != DEV_ILLEGAL_GLOBAL_ID);
            if (deser_container_gid != rx_att_container_gid)
                continue;
            by_y[location_y(deser_gid)] = chip_model->get_index_for_gid_and_type(deser_gid, block_type);
        }
        std::vector<long> indexes;
        unsigned channel = 0;
        for (const auto& entry : by_y) {
            ASMGX_CHECK(channel < 3);
            if (channel != skipped)
                indexes.push_back(entry.second);
            ++channel;
        }
        target[rx_att_gid] = indexes;
    }
}

void ASMGX_VELMORV_MODEL::get_pma_interface_indexes(unsigned att_gid, std::vector<long>& indexes,
                                                    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    const int type = static_cast<int>(block_type);
    if (type == 336) {
        auto vec_iter = m_tx_att_to_pma_map.find(att_gid);
        ASMGX_CHECK(vec_iter != m_tx_att_to_pma_map.end());
        indexes = vec_iter->second;
    } else if (type == 347 || type == 348) {
        auto vec_iter = m_rx_att_to_pma_map.find(att_gid);
        ASMGX_CHECK(vec_iter != m_rx_att_to_pma_map.end());
        indexes = vec_iter->second;
    } else {
        ASMGX_ERROR("Unsuported att triplet block index");
    }
}

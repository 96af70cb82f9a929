// The Sundra V transceiver model (base family 8) and what the Pellix V model shares with it.
#define ASMGX_SOURCE "comp/asmgx/asmgx_sundrav"
#include "asmgx_28nm_util.h"

#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"

#include <algorithm>

using namespace asmgx;

namespace {

const std::vector<int> XNCLK_BLOCK_TYPES = {318, 306};
const std::vector<int> HCLK_BLOCK_TYPES = {323, 311};

const ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::FAMILY IQTXRXCLK_FAMILY = {
    ASMGX_SOURCE,
    {{522, {7727, 0}}, {527, {7757, 1}}, {525, {7749, 3}}, {529, {7799, 4}}},
    {{482, {3167, 0}},
     {540, {6975, 1}},
     {599, {6975, 1}},
     {484, {5886, 2}},
     {591, {5886, 2}},
     {380, {69, 4}}},
    380,
    522,
    525,
    5,
    false,
    false,
    {{0, 3}, {1, 3}, {}, {0, 3}, {4, 5}, {1, 3, 4, 5}},
};

} // namespace

namespace asmgx {
// The type of the fractional PLL's block (-1: none) and the block's name.
int fpll_block_type(const ASMCC_CHIP_MODEL* chip_model, const ASM_DDB_PROXY* proxy, unsigned gid,
                    std::string* name) {
    // Not contained-only, as for Velmor V's filter.
    const unsigned block = container_of(chip_model, gid, ELEMENT_PLL_BLOCK, false);
    if (block == DEV_ILLEGAL_GLOBAL_ID)
        return -1;
    if (name != nullptr)
        *name = proxy->get_die_info()->get_location_name(block);
    return static_cast<int>(chip_model->get_ff_pll_type(block));
}
} // namespace asmgx

void ASMGX_SUNDRAV_MODEL_XNCLK_NETWK::process_atom(CDB_ATOM_NODE* atom, const ASMCC_CHIP_MODEL* chip_model,
                                                   long index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    process_family_atom(atom, chip_model, index, block_type, XNCLK_BLOCK_TYPES, ASMGX_SOURCE);
}

void ASMGX_SUNDRAV_MODEL_HCLK_NETWK::process_atom(CDB_ATOM_NODE* atom, const ASMCC_CHIP_MODEL* chip_model,
                                                  long index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    process_family_atom(atom, chip_model, index, block_type, HCLK_BLOCK_TYPES, false, ASMGX_SOURCE);
}

void ASMGX_SUNDRAV_MODEL_FFPLL_CLK_NETWK::init_layouts(const ASMCC_CHIP_MODEL* chip_model,
                                                       const ASM_DDB_PROXY* proxy) {
    init_family_layouts(chip_model, proxy, asmgx_sundrav_fpll_layout_filter, false, ASMGX_SOURCE);
}

ASMGX_SUNDRAV_MODEL_IQTXRXCLK_NETWK::ASMGX_SUNDRAV_MODEL_IQTXRXCLK_NETWK()
    : ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK(&IQTXRXCLK_FAMILY) {}

int asmgx_sundrav_fpll_layout_filter(const ASMCC_CHIP_MODEL* chip_model, const ASM_DDB_PROXY* proxy,
                                     unsigned gid) {
    std::string name;
    const int type = fpll_block_type(chip_model, proxy, gid, &name);
    if (type != 1 && type != 2)
        return 0;
    static const int RIGHT_HALF_DEVICES[] = {54, 55, 56, 57, 58, 74, 75};
    const int device = static_cast<int>(proxy->get_basic_info()->get_device_enum());
    const bool listed = std::find(std::begin(RIGHT_HALF_DEVICES), std::end(RIGHT_HALF_DEVICES), device) !=
                        std::end(RIGHT_HALF_DEVICES);
    return listed && name.find("pll_r") != std::string::npos ? 0 : 1;
}

// ---------------------------------------------------------------------------------------------------------
// The models of base family 8

template <class FF> ASMGX_28NM_BASE8_MODEL<FF>::ASMGX_28NM_BASE8_MODEL(const char* source) {
    ASM_MODEL::register_gx_model(this);
    get_networks().init_layouts();
    layout_channels(m_own_pma_channel_rclayout, m_own_pcs_channel_rclayout, source);
}

template class ASMGX_28NM_BASE8_MODEL<ASMGX_SUNDRAV_MODEL_FFPLL_CLK_NETWK>;
template class ASMGX_28NM_BASE8_MODEL<ASMGX_PELLIXV_MODEL_FFPLL_CLK_NETWK>;

ASMGX_SUNDRAV_MODEL::ASMGX_SUNDRAV_MODEL() : ASMGX_28NM_BASE8_MODEL(ASMGX_SOURCE) {}

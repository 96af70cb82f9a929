// The Pellix V transceiver model (base family 8, user family 17): the Sundra V networks but its own
// fractional-PLL layout.
#define ASMGX_SOURCE "comp/asmgx/asmgx_pellixv"
#include "asmgx_28nm_util.h"

#include "devicebase/dev_basic_info.h"

using namespace asmgx;

void ASMGX_PELLIXV_MODEL_FFPLL_CLK_NETWK::init_layouts(const ASMCC_CHIP_MODEL* chip_model,
                                                       const ASM_DDB_PROXY* proxy) {
    init_family_layouts(chip_model, proxy, asmgx_pellixv_fpll_layout_filter, false, ASMGX_SOURCE);
}

int asmgx_pellixv_fpll_layout_filter(const ASMCC_CHIP_MODEL* chip_model, const ASM_DDB_PROXY* proxy,
                                     unsigned gid) {
    std::string name;
    const int type = fpll_block_type(chip_model, proxy, gid, &name);
    if (type == -1)
        return 0;
    const int device = static_cast<int>(proxy->get_basic_info()->get_device_enum());
    if ((device == 153 || device == 154) && name.find("pll_l0") != std::string::npos)
        return 1;
    return type == 2 ? 1 : 0;
}

ASMGX_PELLIXV_MODEL::ASMGX_PELLIXV_MODEL() : ASMGX_28NM_BASE8_MODEL(ASMGX_SOURCE) {}

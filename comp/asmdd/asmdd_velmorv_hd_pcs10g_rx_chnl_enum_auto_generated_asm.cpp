// The 10G PCS receive channel's enum settings; the two gearbox widths are written through the
// IDWIDTH and ODWIDTH maps.
#include "asmdd_velmorv_hd_pcs10g_maps.h"

#define ASMDD_SOURCE "comp/asmdd/asmdd_velmorv_hd_pcs10g_rx_chnl_enum_auto_generated_asm"

namespace {

const ASMDD_HD_ENUM_TABLE TABLE = {
    "ASMDD_HD_PCS10G_RX_CHNL_CGA_ENUM_TO_ENUM_STR",
    ASMDD_SOURCE,
    ASMDD_RESOLVED_INDEX,
    {
#include "asmdd_velmorv_hd_pcs10g_rx_chnl_enum_rows.inc"
    },
    asmdd::pcs10g_width_maps(
        "Cannot find legal attribute setting in IDWIDTH to an CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM",
        "Cannot find legal attribute setting in ODWIDTH to an CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM")};

} // namespace

class ASMDD_HD_PCS10G_RX_CHNL_CGA_ENUM_TO_ENUM_STR : public ASMDD_HD_ENUM_WRITER {
public:
    explicit ASMDD_HD_PCS10G_RX_CHNL_CGA_ENUM_TO_ENUM_STR(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMDD_HD_ENUM_WRITER(arch_group, TABLE) {}
};

ASMDD_REGISTER_DOMAINS(TABLE)
ASMDD_REGISTER_GROUP(ASMDD_HD_PCS10G_RX_CHNL_CGA_ENUM_TO_ENUM_STR)

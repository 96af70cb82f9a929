// The 10G PCS transmit channel's enum settings; the two gearbox widths are written through the
// IDWIDTH and ODWIDTH maps.
#include "asmdd_writer_kinds.h"

#define ASMDD_SOURCE "comp/asmdd/asmdd_velmorv_hd_pcs10g_tx_chnl_enum_auto_generated_asm"

namespace {

const ASMDD_HD_ENUM_TABLE TABLE = {
    "ASMDD_HD_PCS10G_TX_CHNL_CGA_ENUM_TO_ENUM_STR",
    ASMDD_SOURCE,
    ASMDD_RESOLVED_INDEX,
    {
#include "asmdd_velmorv_hd_pcs10g_tx_chnl_enum_rows.inc"
    },
    {
        {"Cannot find legal attribute setting in IDWIDTH to an CDB_HD_PCS10G_TX_CHNL_GB_TX_WIDTH_ENUM",
         {{"width_32", "idwidth_32"},
          {"width_32_default", "idwidth_32_default"},
          {"width_40", "idwidth_40"},
          {"width_50", "idwidth_50"},
          {"width_64", "idwidth_64"},
          {"width_66", "idwidth_66"},
          {"width_67", "idwidth_67"}}},
        {"Cannot find legal attribute setting in ODWIDTH to an CDB_HD_PCS10G_TX_CHNL_GB_TX_WIDTH_ENUM",
         {{"width_32", "odwidth_32"},
          {"width_32_default", "odwidth_32_default"},
          {"width_40", "odwidth_40"},
          {"width_50", "odwidth_50"},
          {"width_64", "odwidth_64"},
          {"width_66", "odwidth_66"},
          {"width_67", "odwidth_67"}}},
    }};

} // namespace

class ASMDD_HD_PCS10G_TX_CHNL_CGA_ENUM_TO_ENUM_STR : public ASMDD_HD_ENUM_WRITER {
public:
    explicit ASMDD_HD_PCS10G_TX_CHNL_CGA_ENUM_TO_ENUM_STR(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMDD_HD_ENUM_WRITER(arch_group, TABLE) {}
};

ASMDD_REGISTER_DOMAINS(TABLE)
ASMDD_REGISTER_GROUP(ASMDD_HD_PCS10G_TX_CHNL_CGA_ENUM_TO_ENUM_STR)

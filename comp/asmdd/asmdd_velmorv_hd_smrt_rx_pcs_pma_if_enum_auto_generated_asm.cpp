// The receive PCS-PMA interface's enum settings.
#include "asmdd_writer_kinds.h"

#define ASMDD_SOURCE "comp/asmdd/asmdd_velmorv_hd_smrt_rx_pcs_pma_if_enum_auto_generated_asm"

namespace {

const ASMDD_HD_ENUM_TABLE TABLE = {"ASMDD_HD_SMRT_RX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR",
                                   ASMDD_SOURCE,
                                   ASMDD_RESOLVED_INDEX,
                                   {
                                       {3493, 5012, "CDB_HD_SMRT_RX_PCS_PMA_IF_BLOCK_SEL_ENUM"},
                                       {3494, 5013, "CDB_HD_SMRT_RX_PCS_PMA_IF_CLKSLIP_SEL_ENUM"},
                                   }};

} // namespace

class ASMDD_HD_SMRT_RX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR : public ASMDD_HD_ENUM_WRITER {
public:
    explicit ASMDD_HD_SMRT_RX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMDD_HD_ENUM_WRITER(arch_group, TABLE) {}
};

ASMDD_REGISTER_DOMAINS(TABLE)
ASMDD_REGISTER_GROUP(ASMDD_HD_SMRT_RX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR)

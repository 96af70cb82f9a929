// The common PCS-PMA interface's enum settings.
#include "asmdd_writer_kinds.h"

#define ASMDD_SOURCE "comp/asmdd/asmdd_velmorv_hd_smrt_com_pcs_pma_if_enum_auto_generated_asm"

namespace {

const ASMDD_HD_ENUM_TABLE TABLE = {"ASMDD_HD_SMRT_COM_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR",
                                   ASMDD_SOURCE,
                                   ASMDD_RESOLVED_INDEX,
                                   {
                                       {3496, 4895, "CDB_HD_SMRT_COM_PCS_PMA_IF_PIPE_IF_G3PCS_ENUM"},
                                       {3497, 4893, "CDB_HD_SMRT_COM_PCS_PMA_IF_BLOCK_SEL_ENUM"},
                                       {3498, 4884, "CDB_HD_SMRT_COM_PCS_PMA_IF_FORCE_FREQDET_ENUM"},
                                       {3500, 4886, "CDB_HD_SMRT_COM_PCS_PMA_IF_PPM_CNT_RST_ENUM"},
                                       {3501, 4887, "CDB_HD_SMRT_COM_PCS_PMA_IF_AUTO_SPEED_ENA_ENUM"},
                                       {3502, 4888, "CDB_HD_SMRT_COM_PCS_PMA_IF_PPM_GEN1_2_CNT_ENUM"},
                                       {3503, 4889, "CDB_HD_SMRT_COM_PCS_PMA_IF_PPM_POST_EIDLE_DELAY_ENUM"},
                                       {3504, 4894, "CDB_HD_SMRT_COM_PCS_PMA_IF_PPM_DEASSERT_EARLY_ENUM"},
                                       {3505, 4896, "CDB_HD_SMRT_COM_PCS_PMA_IF_PMA_IF_DFT_EN_ENUM"},
                                       {3506, 4891, "CDB_HD_SMRT_COM_PCS_PMA_IF_PMA_IF_DFT_VAL_ENUM"},
                                   }};

} // namespace

class ASMDD_HD_SMRT_COM_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR : public ASMDD_HD_ENUM_WRITER {
public:
    explicit ASMDD_HD_SMRT_COM_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMDD_HD_ENUM_WRITER(arch_group, TABLE) {}
};

ASMDD_REGISTER_DOMAINS(TABLE)
ASMDD_REGISTER_GROUP(ASMDD_HD_SMRT_COM_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR)

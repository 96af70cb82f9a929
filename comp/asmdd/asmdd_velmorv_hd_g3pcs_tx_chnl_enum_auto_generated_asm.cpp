// The Gen3 PCS transmit channel's enum settings.
#include "asmdd_writer_kinds.h"

#define ASMDD_SOURCE "comp/asmdd/asmdd_velmorv_hd_g3pcs_tx_chnl_enum_auto_generated_asm"

namespace {

const ASMDD_HD_ENUM_TABLE TABLE = {"ASMDD_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR",
                                   ASMDD_SOURCE,
                                   ASMDD_RESOLVED_INDEX,
                                   {
                                       {3681, 12112, "CDB_HD_G3PCS_TX_CHNL_TX_CLK_SEL_ENUM"},
                                       {3682, 12113, "CDB_HD_G3PCS_TX_CHNL_ENCODER_ENUM"},
                                       {3683, 12114, "CDB_HD_G3PCS_TX_CHNL_SCRAMBLER_ENUM"},
                                       {3685, 7767, "CDB_HD_G3PCS_TX_CHNL_REVERSE_LPBK_ENUM"},
                                       {3686, 12116, "CDB_HD_G3PCS_TX_CHNL_PRBS_GENERATOR_ENUM"},
                                       {3687, 12117, "CDB_HD_G3PCS_TX_CHNL_TX_POL_COMPL_ENUM"},
                                       {3688, 12118, "CDB_HD_G3PCS_TX_CHNL_TX_LANE_NUM_ENUM"},
                                       {3689, 12119, "CDB_HD_G3PCS_TX_CHNL_TX_G3_DCBAL_ENUM"},
                                       {3690, 7769, "CDB_HD_G3PCS_TX_CHNL_TX_GBOX_BYP_ENUM"},
                                   }};

} // namespace

class ASMDD_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR : public ASMDD_HD_ENUM_WRITER {
public:
    explicit ASMDD_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMDD_HD_ENUM_WRITER(arch_group, TABLE) {}
};

ASMDD_REGISTER_DOMAINS(TABLE)
ASMDD_REGISTER_GROUP(ASMDD_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR)

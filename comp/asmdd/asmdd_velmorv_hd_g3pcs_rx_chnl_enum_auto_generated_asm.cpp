// The Gen3 PCS receive channel's enum settings.
#include "asmdd_writer_kinds.h"

#define ASMDD_SOURCE "comp/asmdd/asmdd_velmorv_hd_g3pcs_rx_chnl_enum_auto_generated_asm"

namespace {

const ASMDD_HD_ENUM_TABLE TABLE = {"ASMDD_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR",
                                   ASMDD_SOURCE,
                                   ASMDD_RESOLVED_INDEX,
                                   {
                                       {3657, 12098, "CDB_HD_G3PCS_RX_CHNL_RX_CLK_SEL_ENUM"},
                                       {3658, 12099, "CDB_HD_G3PCS_RX_CHNL_TX_CLK_SEL_ENUM"},
                                       {3659, 12100, "CDB_HD_G3PCS_RX_CHNL_DECODER_ENUM"},
                                       {3660, 12101, "CDB_HD_G3PCS_RX_CHNL_DESCRAMBLER_ENUM"},
                                       {3661, 7753, "CDB_HD_G3PCS_RX_CHNL_BLOCK_SYNC_ENUM"},
                                       {3662, 7754, "CDB_HD_G3PCS_RX_CHNL_BLOCK_SYNC_SM_ENUM"},
                                       {3663, 7758, "CDB_HD_G3PCS_RX_CHNL_RATE_MATCH_FIFO_ENUM"},
                                       {3664, 7759, "CDB_HD_G3PCS_RX_CHNL_RATE_MATCH_FIFO_LATENCY_ENUM"},
                                       {3665, 12102, "CDB_HD_G3PCS_RX_CHNL_DESCRAMBLER_LFSR_CHECK_ENUM"},
                                       {3666, 12103, "CDB_HD_G3PCS_RX_CHNL_PARALLEL_LPBK_ENUM"},
                                       {3667, 7756, "CDB_HD_G3PCS_RX_CHNL_LPBK_FORCE_ENUM"},
                                       {3668, 7760, "CDB_HD_G3PCS_RX_CHNL_REVERSE_LPBK_ENUM"},
                                       {3669, 12104, "CDB_HD_G3PCS_RX_CHNL_RX_POL_COMPL_ENUM"},
                                       {3670, 12105, "CDB_HD_G3PCS_RX_CHNL_RX_LANE_NUM_ENUM"},
                                       {3675, 7762, "CDB_HD_G3PCS_RX_CHNL_RX_FORCE_BALIGN_ENUM"},
                                       {3677, 7764, "CDB_HD_G3PCS_RX_CHNL_RX_TEST_OUT_SEL_ENUM"},
                                       {3678, 12111, "CDB_HD_G3PCS_RX_CHNL_RX_G3_DCBAL_ENUM"},
                                       {3679, 7761, "CDB_HD_G3PCS_RX_CHNL_RX_B4GB_PAR_LPBK_ENUM"},
                                       {3680, 7763, "CDB_HD_G3PCS_RX_CHNL_RX_INS_DEL_ONE_SKIP_ENUM"},
                                   }};

} // namespace

class ASMDD_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR : public ASMDD_HD_ENUM_WRITER {
public:
    explicit ASMDD_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMDD_HD_ENUM_WRITER(arch_group, TABLE) {}
};

ASMDD_REGISTER_DOMAINS(TABLE)
ASMDD_REGISTER_GROUP(ASMDD_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR)

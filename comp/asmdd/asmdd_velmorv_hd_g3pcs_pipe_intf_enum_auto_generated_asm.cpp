// The Gen3 PCS PIPE interface's enum settings.
#include "asmdd_writer_kinds.h"

#define ASMDD_SOURCE "comp/asmdd/asmdd_velmorv_hd_g3pcs_pipe_intf_enum_auto_generated_asm"

namespace {

const ASMDD_HD_ENUM_TABLE TABLE = {"ASMDD_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR",
                                   ASMDD_SOURCE,
                                   ASMDD_RESOLVED_INDEX,
                                   {
                                       {3691, 12123, "CDB_HD_G3PCS_PIPE_INTF_PIPE_CLK_SEL_ENUM"},
                                       {3692, 8064, "CDB_HD_G3PCS_PIPE_INTF_RATE_MATCH_PAD_INSERTION_ENUM"},
                                       {3693, 8060, "CDB_HD_G3PCS_PIPE_INTF_IND_ERROR_REPORTING_ENUM"},
                                       {3694, 8063, "CDB_HD_G3PCS_PIPE_INTF_PHYSTATUS_RST_TOGGLE_G3_ENUM"},
                                       {3695, 8062, "CDB_HD_G3PCS_PIPE_INTF_PHYSTATUS_RST_TOGGLE_G12_ENUM"},
                                       {3696, 12124, "CDB_HD_G3PCS_PIPE_INTF_CDR_CONTROL_ENUM"},
                                       {3697, 12125, "CDB_HD_G3PCS_PIPE_INTF_CID_ENABLE_ENUM"},
                                       {3698, 12126, "CDB_HD_G3PCS_PIPE_INTF_PARITY_CHK_TS1_ENUM"},
                                       {3699, 12127, "CDB_HD_G3PCS_PIPE_INTF_RXVALID_MASK_ENUM"},
                                       {3700, 12128, "CDB_HD_G3PCS_PIPE_INTF_PH_FIFO_REG_MODE_ENUM"},
                                       {3701, 12129, "CDB_HD_G3PCS_PIPE_INTF_TEST_MODE_TIMERS_ENUM"},
                                       {3702, 12130, "CDB_HD_G3PCS_PIPE_INTF_INF_EI_ENABLE_ENUM"},
                                       {3703, 12131, "CDB_FALSE_TRUE_ENUM"},
                                       {3704, 12132, "CDB_FALSE_TRUE_ENUM"},
                                       {3705, 12133, "CDB_FALSE_TRUE_ENUM"},
                                       {3706, 12134, "CDB_HD_G3PCS_PIPE_INTF_CP_CONS_SEL_ENUM"},
                                       {3716, 12146, "CDB_HD_G3PCS_PIPE_INTF_ASN_ENABLE_ENUM"},
                                       {3717, 12144, "CDB_FALSE_TRUE_ENUM"},
                                       {3718, 12145, "CDB_FALSE_TRUE_ENUM"},
                                       {3719, 12147, "CDB_FALSE_TRUE_ENUM"},
                                       {3723, 8066, "CDB_HD_G3PCS_PIPE_INTF_TEST_OUT_SEL_ENUM"},
                                       {3724, 12151, "CDB_FALSE_TRUE_ENUM"},
                                       {3725, 8059, "CDB_FALSE_TRUE_ENUM"},
                                       {3726, 8058, "CDB_FALSE_TRUE_ENUM"},
                                       {3729, 8057, "CDB_FALSE_TRUE_ENUM"},
                                   }};

} // namespace

class ASMDD_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR : public ASMDD_HD_ENUM_WRITER {
public:
    explicit ASMDD_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMDD_HD_ENUM_WRITER(arch_group, TABLE) {}
};

ASMDD_REGISTER_DOMAINS(TABLE)
ASMDD_REGISTER_GROUP(ASMDD_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR)

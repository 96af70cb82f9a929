// The 8G PCS aggregate block's enum settings.
#include "asmdd_writer_kinds.h"

#define ASMDD_SOURCE "comp/asmdd/asmdd_velmorv_hd_pcs8g_aggregate_enum_auto_generated_asm"

namespace {

const ASMDD_HD_ENUM_TABLE TABLE = {"ASMDD_HD_PCS8G_AGGREGATE_CGA_ENUM_TO_ENUM_STR",
                                   ASMDD_SOURCE,
                                   ASMDD_RESOLVED_INDEX,
                                   {
                                       {3905, 4754, "CDB_HD_PCS8G_AGGREGATE_DATA_AGG_BONDING_ENUM"},
                                       {3906, 4756, "CDB_HD_PCS8G_AGGREGATE_PCS_DW_DATAPATH_ENUM"},
                                       {3907, 4752, "CDB_HD_PCS8G_AGGREGATE_XAUI_SM_OPERATION_ENUM"},
                                       {3908, 4753, "CDB_HD_PCS8G_AGGREGATE_DSKW_SM_OPERATION_ENUM"},
                                       {3909, 4757, "CDB_HD_PCS8G_AGGREGATE_DSKW_CONTROL_ENUM"},
                                       {3910, 4758, "CDB_HD_PCS8G_AGGREGATE_REFCLKDIG_SEL_ENUM"},
                                       {3911, 4759, "CDB_HD_PCS8G_AGGREGATE_AGG_PWDN_ENUM"},
                                   }};

} // namespace

class ASMDD_HD_PCS8G_AGGREGATE_CGA_ENUM_TO_ENUM_STR : public ASMDD_HD_ENUM_WRITER {
public:
    explicit ASMDD_HD_PCS8G_AGGREGATE_CGA_ENUM_TO_ENUM_STR(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMDD_HD_ENUM_WRITER(arch_group, TABLE) {}
};

ASMDD_REGISTER_DOMAINS(TABLE)
ASMDD_REGISTER_GROUP(ASMDD_HD_PCS8G_AGGREGATE_CGA_ENUM_TO_ENUM_STR)

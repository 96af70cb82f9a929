// The transmit PCS-PLD interface's enum setting, by base family.
#include "asmdd_writer_kinds.h"

#define ASMDD_SOURCE "comp/asmdd/asmdd_velmorv_hd_smrt_tx_pcs_pld_if_enum_auto_generated_asm"

namespace {

const ASMDD_HD_ENUM_TABLE FAMILY_8 = {"ASMDD_HD_SMRT_TX_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR",
                                      ASMDD_SOURCE,
                                      ASMDD_RESOLVED_INDEX,
                                      {
                                          {3509, 5018, "CDB_HD_SMRT_TX_PCS_PLD_IF_PLD_SIDE_DATA_SOURCE_ENUM"},
                                      }};
const ASMDD_HD_ENUM_TABLE FAMILY_48 = {"ASMDD_HD_SMRT_TX_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR",
                                       ASMDD_SOURCE,
                                       ASMDD_RESOLVED_INDEX,
                                       {
                                           {3509, 12356, "CDB_HD_SMRT_TX_PCS_PLD_IF_DATA_SOURCE_ENUM"},
                                       }};

} // namespace

// The rows of base family 8 or 48; another family stops.
class ASMDD_HD_SMRT_TX_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR : public ASMDD_HD_ENUM_WRITER {
public:
    explicit ASMDD_HD_SMRT_TX_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMDD_HD_ENUM_WRITER(arch_group, asmdd::table_for_family<ASMDD_HD_ENUM_TABLE>(
                                               {{8, &FAMILY_8}, {48, &FAMILY_48}},
                                               "unknown family for HSSI TX_PCS_PLD_IF", ASMDD_SOURCE)) {}
};

ASMDD_REGISTER_FAMILY_DOMAINS(FAMILY_8, 8)
ASMDD_REGISTER_FAMILY_DOMAINS(FAMILY_48, 48)
ASMDD_REGISTER_GROUP(ASMDD_HD_SMRT_TX_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR)

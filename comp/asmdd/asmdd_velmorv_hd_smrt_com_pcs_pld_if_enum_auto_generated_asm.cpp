// The common PCS-PLD interface's enum settings; 3510 reads the PLD-side data source on base family 8 and
// the data source on 48.
#include "asmdd_writer_kinds.h"

#define ASMDD_SOURCE "comp/asmdd/asmdd_velmorv_hd_smrt_com_pcs_pld_if_enum_auto_generated_asm"

namespace {

// The rows of both families but the first (3510's data source).
std::vector<ASMDD_HD_ENUM_ROW> rows_after(const ASMDD_HD_ENUM_ROW& data_source) {
    std::vector<ASMDD_HD_ENUM_ROW> rows = {data_source};
    const std::vector<ASMDD_HD_ENUM_ROW> common = {
        {3512, 4912, "CDB_HD_SMRT_COM_PCS_PLD_IF_TESTBUS_SEL_ENUM"},
        {3513, 4901, "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE0_ENUM"},
        {3514, 4902, "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE1_ENUM"},
        {3515, 4903, "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE2_ENUM"},
        {3516, 4904, "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE3_ENUM"},
        {3517, 4905, "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE4_ENUM"},
        {3518, 4906, "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE5_ENUM"},
        {3519, 4907, "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE6_ENUM"},
        {3520, 4908, "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE7_ENUM"},
        {3521, 4909, "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE8_ENUM"},
        {3522, 4910, "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE9_ENUM"},
        {3523, 4899, "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE10_ENUM"},
        {3524, 4914, "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE11_ENUM"},
        {3527, 4913, "CDB_HD_SMRT_COM_PCS_PLD_IF_USRMODE_SEL4RST_ENUM"},
    };
    rows.insert(rows.end(), common.begin(), common.end());
    return rows;
}

const ASMDD_HD_ENUM_TABLE FAMILY_8 = {
    "ASMDD_HD_SMRT_COM_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR", ASMDD_SOURCE, ASMDD_RESOLVED_INDEX,
    rows_after({3510, 4900, "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_DATA_SOURCE_ENUM"})};
const ASMDD_HD_ENUM_TABLE FAMILY_48 = {
    "ASMDD_HD_SMRT_COM_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR", ASMDD_SOURCE, ASMDD_RESOLVED_INDEX,
    rows_after({3510, 11567, "CDB_HD_SMRT_COM_PCS_PLD_IF_DATA_SOURCE_ENUM"})};

} // namespace

// The rows of base family 8 or 48; another family stops.
class ASMDD_HD_SMRT_COM_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR : public ASMDD_HD_ENUM_WRITER {
public:
    explicit ASMDD_HD_SMRT_COM_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMDD_HD_ENUM_WRITER(arch_group, asmdd::table_for_family<ASMDD_HD_ENUM_TABLE>(
                                               {{8, &FAMILY_8}, {48, &FAMILY_48}},
                                               "unknown family for HSSI COM_PCS_PLD_IF", ASMDD_SOURCE)) {}
};

ASMDD_REGISTER_FAMILY_DOMAINS(FAMILY_8, 8)
ASMDD_REGISTER_FAMILY_DOMAINS(FAMILY_48, 48)
ASMDD_REGISTER_GROUP(ASMDD_HD_SMRT_COM_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR)

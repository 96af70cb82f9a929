// The PLL setting writers of the Velmor V generation: the fractional PLL (FPLL), its output counters
// (CCNT), the clock inputs and switchover (CLKIN_SW), the external clock outputs (EXTCLK), the DLL output
// (DLLOUT), the LVDS clock (LVDS) and the DPA divider (DPADIV). Each class is its table: type id to
// setting id, and the constant maps from setting value to register value, in declaration order.
#define ASMDD_SOURCE "comp/asmdd/asmdd_velmorv_pl_writers"
#include "asmdd_writer_kinds.h"

namespace {

#define PL_SOURCE(block, kind) "comp/asmdd/asmdd_velmorv_pl_" block "_" kind "_auto_generated_asm"

// The maps that several tables share.
const std::vector<std::pair<const char*, int>> FINE_DELAY = {
    {"0 ps", 0}, {"50 ps", 1}, {"100 ps", 2}, {"150 ps", 3}};
const std::vector<std::pair<const char*, int>> COARSE_DELAY = {{"0 ps", 0},   {"200 ps", 1}, {"400 ps", 2},
                                                               {"600 ps", 3}, {"800 ps", 4}, {"1000 ps", 5}};
const std::vector<std::pair<int, int>> CLKIN_SRC = {{0, 4},   {1, 5},   {2, 6}, {3, 7},  {4, 0},
                                                    {5, 1},   {6, 2},   {7, 3}, {8, 12}, {9, 9},
                                                    {10, 10}, {11, 11}, {12, 8}};

// Every key from 0 to last mapped to itself.
std::vector<std::pair<int, int>> identity(int last) {
    std::vector<std::pair<int, int>> pairs;
    for (int k = 0; k <= last; ++k)
        pairs.emplace_back(k, k);
    return pairs;
}
std::vector<std::pair<long32, int>> identity_int(int last) {
    std::vector<std::pair<long32, int>> pairs;
    for (int k = 0; k <= last; ++k)
        pairs.emplace_back(k, k);
    return pairs;
}

std::vector<std::pair<int, int>> dll_src() {
    std::vector<std::pair<int, int>> pairs = identity(17);
    for (const auto& pair : {std::pair<int, int>{18, 20}, {19, 21}, {20, 22}, {21, 23}, {22, 28}})
        pairs.push_back(pair);
    return pairs;
}

// ---- bool writers ----

const ASMDD_PL_BOOL_TABLE FPLL_BOOL = {
    "ASMDD_PL_FPLL_CGA_BOOL_TO_BCM_BIT",
    PL_SOURCE("fpll", "bool"),
    {{3344, 496, 0, 3}, {3345, 514}, {3350, 506},       {3351, 515}, {3357, 512}, {3358, 511},
     {3359, 507},       {3369, 501}, {3370, 508},       {3371, 503}, {3372, 498}, {3373, 502},
     {3374, 513},       {3375, 500}, {3376, 504},       {3379, 505}, {3380, 593}, {3383, 592},
     {3384, 591},       {3386, 589}, {3390, 588, 1, 0}, {3391, 596}, {3392, 598}, {3393, 597},
     {3397, 595},       {3398, 590}, {3404, 600, 1, 0}, {3406, 586}, {3407, 594}, {3408, 587},
     {3409, 599}}};
const ASMDD_PL_BOOL_TABLE CLKIN_SW_BOOL = {"ASMDD_PL_CLKIN_SW_CGA_BOOL_TO_BCM_BIT",
                                           PL_SOURCE("clkin_sw", "bool"),
                                           {{3338, 497}, {3339, 510}, {3340, 516}}};
const ASMDD_PL_BOOL_TABLE EXTCLK_BOOL = {
    "ASMDD_PL_EXTCLK_CGA_BOOL_TO_BCM_BIT", PL_SOURCE("extclk", "bool"), {{3411, 499}, {3412, 509}}};
const ASMDD_PL_BOOL_TABLE LVDS_BOOL = {
    "ASMDD_PL_LVDS_CGA_BOOL_TO_BCM_BIT", PL_SOURCE("lvds", "bool"), {{3418, 627}, {3419, 626}}};

// ---- enum writers ----

const ASMDD_PL_MAP_TABLE<ASMDD_PL_ENUM> DLLOUT_ENUM = {
    "ASMDD_PL_DLLOUT_CGA_ENUM_TO_BCM_REG",
    PL_SOURCE("dllout", "enum"),
    {{3413, 181, 0}},
    {{"m_cdb_pll_dll_src_enum_to_int", "CDB_PLL_DLL_SRC_ENUM", dll_src()}}};
const ASMDD_PL_MAP_TABLE<ASMDD_PL_ENUM> CCNT_ENUM = {
    "ASMDD_PL_CCNT_CGA_ENUM_TO_BCM_REG",
    PL_SOURCE("ccnt", "enum"),
    {{3420, 5022, 0}, {3429, 5021, 1}},
    {{"m_cdb_pll_c_cnt_fpll_src_enum_to_int", "CDB_PLL_C_CNT_FPLL_SRC_ENUM", identity(1)},
     {"m_cdb_c_cnt_in_src_enum_to_int", "CDB_C_CNT_IN_SRC_ENUM", identity(3)}}};
const ASMDD_PL_MAP_TABLE<ASMDD_PL_ENUM> CLKIN_SW_ENUM = {
    "ASMDD_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG",
    PL_SOURCE("clkin_sw", "enum"),
    {{3336, 5023, 0}, {3337, 5024, 1}, {3342, 180, 2}, {3343, 179, 3}},
    {{"m_cdb_pll_clkin_0_src_enum_to_int", "CDB_PLL_CLKIN_0_SRC_ENUM", CLKIN_SRC},
     {"m_cdb_pll_clkin_1_src_enum_to_int", "CDB_PLL_CLKIN_1_SRC_ENUM", CLKIN_SRC},
     {"m_cdb_pll_sw_refclk_src_enum_to_int", "CDB_PLL_SW_REFCLK_SRC_ENUM", identity(1)},
     {"m_cdb_pll_clk_loss_edge_enum_to_int", "CDB_PLL_CLK_LOSS_EDGE_ENUM", identity(1)}}};
const ASMDD_PL_MAP_TABLE<ASMDD_PL_ENUM> EXTCLK_ENUM = {
    "ASMDD_PL_EXTCLK_CGA_ENUM_TO_BCM_REG",
    PL_SOURCE("extclk", "enum"),
    {{3410, 178, 0}},
    {{"m_cdb_pll_extclk_cnt_src_enum_to_int",
      "CDB_PLL_EXTCLK_CNT_SRC_ENUM",
      {{0, 0},   {1, 3},   {2, 6},   {3, 1},   {4, 4},   {5, 7},   {6, 5},
       {7, 8},   {8, 9},   {9, 16},  {10, 14}, {11, 17}, {12, 12}, {13, 15},
       {14, 10}, {15, 13}, {16, 18}, {17, 11}, {18, 19}, {19, 2},  {20, 28}}}}};
const ASMDD_PL_MAP_TABLE<ASMDD_PL_ENUM> FPLL_ENUM = {
    "ASMDD_PL_FPLL_CGA_ENUM_TO_BCM_REG",
    PL_SOURCE("fpll", "enum"),
    {{3346, 183, 0},
     {3347, 176, 1},
     {3356, 3521, 2},
     {3360, 177, 3},
     {3367, 182, 4},
     {3387, 3520, 5},
     {3399, 3522, 6},
     {3401, 3523, 7}},
    {{"m_cdb_pll_fbclk_mux_1_enum_to_int", "CDB_PLL_FBCLK_MUX_1_ENUM", identity(3)},
     {"m_cdb_pll_fbclk_mux_2_enum_to_int", "CDB_PLL_FBCLK_MUX_2_ENUM", identity(1)},
     {"m_cdb_pll_tclk_sel_enum_to_int", "CDB_PLL_TCLK_SEL_ENUM", identity(1)},
     {"m_cdb_pll_m_cnt_in_src_enum_to_int", "CDB_PLL_M_CNT_IN_SRC_ENUM", identity(3)},
     {"m_cdb_pll_dsm_out_sel_enum_to_int", "CDB_PLL_DSM_OUT_SEL_ENUM", identity(3)},
     {"m_cdb_pll_dsm_dither_enum_to_int", "CDB_PLL_DSM_DITHER_ENUM", identity(3)},
     {"m_cdb_vccd0g_atb_enum_to_int", "CDB_VCCD0G_ATB_ENUM", identity(2)},
     {"m_cdb_vccd1g_atb_enum_to_int", "CDB_VCCD1G_ATB_ENUM", identity(2)}}};

// ---- integer writers ----

const ASMDD_PL_MAP_TABLE<ASMDD_PL_INT> DPADIV_INT = {"ASMDD_PL_DPADIV_CGA_INT_TO_BCM_INT",
                                                     PL_SOURCE("dpadiv", "int"),
                                                     {{3441, 425, 0}},
                                                     {{"m_cga_int_pll_vcoph_div_to_bcm_value",
                                                       "m_cga_int_pll_vcoph_div_to_bcm_value",
                                                       {{1, 0}, {2, 1}, {4, 3}}}}};

#define INT_MAP(member, ...)                                                                                 \
    {                                                                                                        \
        member, member, {                                                                                    \
            __VA_ARGS__                                                                                      \
        }                                                                                                    \
    }
const ASMDD_PL_MAP_TABLE<ASMDD_PL_INT> FPLL_INT = {
    "ASMDD_PL_FPLL_CGA_INT_TO_BCM_INT",
    PL_SOURCE("fpll", "int"),
    {{3368, 352, 0},
     {3382, 418, 1},
     {3385, 421, 2},
     {3388, 416, 3},
     {3389, 420, 4},
     {3394, 417, 5},
     {3395, 419, 6},
     {3396, 415, 7},
     {3400, 422, 8},
     {3402, 423, 8},
     {3403, 414, 9},
     {3405, 424, 10}},
    {INT_MAP("m_cga_int_pll_vco_div_to_bcm_value", {1, 1}, {2, 0}),
     INT_MAP("m_cga_int_pll_fractional_carry_out_to_bcm_value", {8, 0}, {16, 1}, {24, 2}, {32, 3}),
     INT_MAP("m_cga_int_pll_vctrl_test_voltage_to_bcm_value", {0, 0}, {450, 1}, {600, 2}, {750, 3}, {900, 4},
             {1050, 5}, {1350, 6}, {1500, 7}),
     INT_MAP("m_cga_int_pll_bwctrl_to_bcm_value", {18000, 0}, {16000, 1}, {14000, 2}, {12000, 3}, {10000, 4},
             {8000, 5}, {6000, 6}, {4000, 7}, {2000, 8}, {1000, 9}, {500, 10}),
     INT_MAP("m_cga_int_pll_ripplecap_ctrl_to_bcm_value", {0, 0}, {2, 1}),
     INT_MAP("m_cga_int_pll_cp_current_to_bcm_value", {5, 0}, {10, 1}, {20, 2}, {30, 3}, {40, 4}),
     INT_MAP("m_cga_int_pll_reg_boost_to_bcm_value", {0, 0}, {10, 1}, {15, 2}, {20, 3}, {30, 4}, {40, 5},
             {50, 6}, {60, 7}),
     {"m_cga_int_pll_atb_to_bcm_value", "m_cga_int_pll_atb_to_bcm_value", identity_int(15)},
     INT_MAP("m_cga_int_vccd0g_output_to_bcm_value", {0, 0}, {4, 1}, {8, 2}, {13, 3}, {16, 4}, {-8, 5},
             {-14, 6}, {-19, 7}),
     INT_MAP("m_cga_int_dsm_accumulator_reset_value_to_bcm_value", {0, 0}, {1, 1}),
     INT_MAP("m_cga_int_vccm1g_tap_to_bcm_value", {0, 14}, {1, 13}, {2, 11}, {3, 7})}};
#undef INT_MAP

// ---- time writers ----

const ASMDD_PL_MAP_TABLE<ASMDD_PL_TIME> CCNT_TIME = {
    "ASMDD_PL_CCNT_CGA_TIME_TO_BCM_REG",
    PL_SOURCE("ccnt", "time"),
    {{3432, 23, 0}, {3433, 22, 1}},
    {{"m_cga_time_c_cnt_fine_dly_to_bcm_value", "m_cga_time_c_cnt_fine_dly_to_bcm_value", FINE_DELAY},
     {"m_cga_time_c_cnt_coarse_dly_to_bcm_value", "m_cga_time_c_cnt_coarse_dly_to_bcm_value", COARSE_DELAY}}};
const ASMDD_PL_MAP_TABLE<ASMDD_PL_TIME> FPLL_TIME = {
    "ASMDD_PL_FPLL_CGA_TIME_TO_BCM_REG",
    PL_SOURCE("fpll", "time"),
    {{3348, 20, 0}, {3349, 14, 0}, {3354, 11, 1}, {3365, 15, 1}, {3355, 10, 2}, {3366, 12, 2}},
    {{"m_cga_time_pll_ref_buf_dly_to_bcm_value",
      "m_cga_time_pll_ref_buf_dly_to_bcm_value",
      {{"0 ps", 0}, {"1000 ps", 1}, {"2000 ps", 2}, {"3000 ps", 3}, {"4000 ps", 4}, {"5000 ps", 5}}},
     {"m_cga_time_pll_n_cnt_fine_dly_to_bcm_value", "m_cga_time_pll_n_cnt_fine_dly_to_bcm_value", FINE_DELAY},
     {"m_cga_time_pll_n_cnt_coarse_dly_to_bcm_value", "m_cga_time_pll_n_cnt_coarse_dly_to_bcm_value",
      COARSE_DELAY}}};
const ASMDD_PL_MAP_TABLE<ASMDD_PL_TIME> LVDS_TIME = {
    "ASMDD_PL_LVDS_CGA_TIME_TO_BCM_REG",
    PL_SOURCE("lvds", "time"),
    {{3414, 16, 0}, {3416, 17, 0}, {3415, 9, 1}, {3417, 13, 1}},
    {{"m_cga_time_pll_lvdsclk_fine_dly_to_bcm_value", "m_cga_time_pll_lvdsclk_fine_dly_to_bcm_value",
      FINE_DELAY},
     {"m_cga_time_pll_lvdsclk_coarse_dly_to_bcm_value", "m_cga_time_pll_lvdsclk_coarse_dly_to_bcm_value",
      COARSE_DELAY}}};

// The classes: each keeps its name, is its table and is registered with the factory.
#define PL_WRITER(CLASS, KIND, TABLE)                                                                        \
    class CLASS : public KIND {                                                                              \
    public:                                                                                                  \
        explicit CLASS(const ASMDB_ARCH_GROUP_BASE* arch_group) : KIND(arch_group, TABLE) {}                 \
        ~CLASS() override = default;                                                                         \
    };                                                                                                       \
    ASMDD_REGISTER_GROUP(CLASS)

PL_WRITER(ASMDD_PL_FPLL_CGA_BOOL_TO_BCM_BIT, ASMDD_PL_BOOL_WRITER, FPLL_BOOL)
PL_WRITER(ASMDD_PL_CLKIN_SW_CGA_BOOL_TO_BCM_BIT, ASMDD_PL_BOOL_WRITER, CLKIN_SW_BOOL)
PL_WRITER(ASMDD_PL_EXTCLK_CGA_BOOL_TO_BCM_BIT, ASMDD_PL_BOOL_WRITER, EXTCLK_BOOL)
PL_WRITER(ASMDD_PL_LVDS_CGA_BOOL_TO_BCM_BIT, ASMDD_PL_BOOL_WRITER, LVDS_BOOL)
PL_WRITER(ASMDD_PL_DLLOUT_CGA_ENUM_TO_BCM_REG, ASMDD_PL_ENUM_WRITER, DLLOUT_ENUM)
PL_WRITER(ASMDD_PL_CCNT_CGA_ENUM_TO_BCM_REG, ASMDD_PL_ENUM_WRITER, CCNT_ENUM)
PL_WRITER(ASMDD_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG, ASMDD_PL_ENUM_WRITER, CLKIN_SW_ENUM)
PL_WRITER(ASMDD_PL_EXTCLK_CGA_ENUM_TO_BCM_REG, ASMDD_PL_ENUM_WRITER, EXTCLK_ENUM)
PL_WRITER(ASMDD_PL_FPLL_CGA_ENUM_TO_BCM_REG, ASMDD_PL_ENUM_WRITER, FPLL_ENUM)
PL_WRITER(ASMDD_PL_DPADIV_CGA_INT_TO_BCM_INT, ASMDD_PL_INT_WRITER, DPADIV_INT)
PL_WRITER(ASMDD_PL_FPLL_CGA_INT_TO_BCM_INT, ASMDD_PL_INT_WRITER, FPLL_INT)
PL_WRITER(ASMDD_PL_CCNT_CGA_TIME_TO_BCM_REG, ASMDD_PL_TIME_WRITER, CCNT_TIME)
PL_WRITER(ASMDD_PL_FPLL_CGA_TIME_TO_BCM_REG, ASMDD_PL_TIME_WRITER, FPLL_TIME)
PL_WRITER(ASMDD_PL_LVDS_CGA_TIME_TO_BCM_REG, ASMDD_PL_TIME_WRITER, LVDS_TIME)

#undef PL_WRITER

ASMDD_REGISTER_DOMAINS(DLLOUT_ENUM)
ASMDD_REGISTER_DOMAINS(CCNT_ENUM)
ASMDD_REGISTER_DOMAINS(CLKIN_SW_ENUM)
ASMDD_REGISTER_DOMAINS(EXTCLK_ENUM)
ASMDD_REGISTER_DOMAINS(FPLL_ENUM)
ASMDD_REGISTER_DOMAINS(DPADIV_INT)
ASMDD_REGISTER_DOMAINS(FPLL_INT)
ASMDD_REGISTER_DOMAINS(CCNT_TIME)
ASMDD_REGISTER_DOMAINS(FPLL_TIME)
ASMDD_REGISTER_DOMAINS(LVDS_TIME)

} // namespace

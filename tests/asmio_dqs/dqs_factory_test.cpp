// Every row of the three DQS factories, and the types they leave to other factories.
#include "dqs_fixture.h"

namespace {

using namespace dqs_test;

struct ROWS {
    const char* class_name;
    std::vector<int> types;
};

// Builds each type's group and checks its class and that it takes part in the atom phase (a plain
// group takes part in none).
void expect_rows(BENCH& bench, FACTORY factory, const std::vector<ROWS>& rows) {
    for (const ROWS& row : rows)
        for (int type : row.types) {
            SCOPED_TRACE(std::string(row.class_name) + " " + std::to_string(type));
            ASM_ARCH_GROUP* group = bench.group(factory, type);
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(class_name(*group), row.class_name);
            EXPECT_EQ(group->query_atom(), std::string(row.class_name) == "ASM_ARCH_GROUP" ? 0 : 1);
        }
}

void expect_null(BENCH& bench, FACTORY factory, const std::vector<int>& types) {
    for (int type : types) {
        SCOPED_TRACE(type);
        EXPECT_EQ(bench.group(factory, type), nullptr);
    }
}

TEST_F(DQS_TEST, GenericFactoryRows) {
    BENCH bench(14);
    bench.device.io_table(52, {1000, 1001});
    bench.start();
    expect_rows(bench, &generic,
                {{"ASMIO_MIO_SHIFT_REGISTER_LENGTH_SELECTION", {290}},
                 {"ASMIO_MIO_DQS_LABLINE_TO_PORT", {317, 318, 319, 320, 321, 322, 323, 324, 325, 326, 327, 328, 329, 436}},
                 {"ASMIO_MIO_DQS_FAST_MUX", {330, 331, 332, 333, 334, 335, 438}},
                 {"ASMIO_MIO_DQS_EXISTS_ATOM", {336, 354, 362, 390, 394, 396, 397, 399, 400, 404, 406, 440}},
                 {"ASMIO_MIO_DQS_CGA_BOOL", {337, 342, 355, 356, 357, 366, 389, 409}},
                 {"ASMIO_MIO_DQS_CGA_UINT", {338, 351, 352, 353, 358, 359, 360, 365, 401, 402, 403, 405, 407, 439}},
                 {"ASMIO_MIO_DQS_CGA_ENUM", {341, 395, 408, 419, 420, 424, 425, 426, 427}},
                 {"ASMIO_MIO_DQS_DELAY_CHAIN_INPUT_SELECT", {345, 346, 347}},
                 {"ASMIO_MIO_DQS_DQ_SELECT", {361}},
                 {"ASMIO_MIO_DQS_PROGRAMMABLE_INVERT",
                  {363, 364, 393, 416, 417, 429, 430, 431, 433, 434, 437, 498, 499, 500}},
                 {"ASMIO_MIO_DQS_USE_ZERO_DEGREE_CLOCKS", {367}},
                 {"ASMIO_MIO_DQS_HALF_RATE_RESYNC_CLOCK_SELECT", {368}},
                 {"ASMIO_MIO_DQS_LOCAL_DQS_BUS_SELECT", {369, 371, 412, 413}},
                 {"ASMIO_MIO_DQS_CLOCK_DIVIDER_INPUT_SELECT", {370}},
                 {"ASMIO_MIO_DQS_DELAY_DQS_ENABLE_BY_HALF_CYCLE", {372}},
                 {"ASMIO_MIO_DQS_CLOCK_DIVIDER_CLK_INVERT", {391}},
                 {"ASMIO_MIO_DQS_DDIO_OUT_DQSENA_CLK_INVERT", {392}},
                 {"ASMIO_MIO_DQS_OCTRT_OUTPUT_SELECT", {398}},
                 {"ASMIO_MIO_DQS_CONFIG_DFT_OUTPUT_SELECT", {410}},
                 {"ASMIO_MIO_DQS_CONFIG_TEST_CAPTURE", {411}},
                 {"ASMIO_MIO_DQS_DELAY_DQS_ZERO_PHASE_CLK_SELECT", {418}},
                 {"ASMIO_MIO_DQS_USE_MASTERIN", {428}},
                 {"ASMIO_MIO_DQS_OCTRT_REG_CLOCK_SELECT", {432}},
                 {"ASMIO_MIO_DQS_BUS_SELECT", {435, 441, 442, 443, 444}},
                 {"ASMIO_MIO_LEVELING_DLL_SELECT", {497}}});
    expect_null(bench, &generic, {289, 300, 316, 339, 501, 2647, 0});
}

TEST_F(DQS_TEST, Vl5FactoryRows) {
    BENCH bench(48);
    bench.start();
    expect_rows(
        bench, &vl5,
        {{"ASMIO_MIO_VL5_DQS_CGA_INT", {339, 375}},
         {"ASMIO_MIO_VL5_DQS_CGA_BOOL", {343, 376, 421, 453, 462, 466, 467, 468, 469, 483, 487, 488, 491, 512, 514, 516, 944}},
         {"ASMIO_MIO_VL5_DQS_CGA_ENUM", {387, 423, 446, 450, 452, 454, 458, 459, 460, 463, 464, 474, 477, 479, 480, 481,
                                         485, 489, 492, 493, 910, 930, 933}},
         {"ASMIO_MIO_VL5_DQS_CGA_UINT", {388, 899}},
         {"ASMIO_MIO_VL5_DQS_CLK_PHASE_CGA_INT", {447, 448, 449, 451, 455, 457, 465, 470, 473, 476, 484}},
         {"ASMIO_MIO_DQS_STATIC_T11_DELAY_SETTING", {378, 379, 380, 381}},
         {"ASMIO_MIO_VL5_DQS_PSTAMBLE_EXTRA_DELAY", {384, 385}},
         {"ASMIO_MIO_VL5_DQS_DELAY_DQS_ENABLE_SELECTION", {373}},
         {"ASMIO_MIO_DQS_VL5_DYNAMIC_DELAY_SETTING", {471, 472, 967, 968}},
         {"ASMIO_MIO_VL5_DQS_OCTRT_OUT_SEL", {921}},
         {"ASMIO_MIO_VL5_OCT_OUT_CYCLE_DLY_SELECT", {925}},
         {"ASMIO_MIO_DQS_VL5_PVT_DELAY_SETTING", {929, 953}},
         {"ASMIO_MIO_DQS_VL5_POWER_SAVING_SETTING", {934, 940, 988, 991}},
         {"ASMIO_MIO_DQS_VL5_DYNAMIC_DCC", {946, 959}},
         {"ASMIO_MIO_DQS_DFT_RDFT2_ITG", {949}},
         {"ASMIO_MIO_DQS_RBL_IP_SC_CLK_PWR_SVG_N", {955}},
         {"ASMIO_MIO_DQS_RBL_PHYCLK_PWR_SVG_N", {956}},
         {"ASMIO_MIO_DQS_VL5_PVT_COMP_RECONFIG", {979}},
         {"ASMIO_MIO_DQS_VL5_ENABLE_VT_TRACKING", {2593}},
         {"ASMIO_MIO_VL5_DQS_CLOCK_DIVIDER_INPUT_SELECT", {461}},
         {"ASMIO_MIO_VL5_DQS_USE_MASTER_IN", {475}},
         {"ASMIO_MIO_VL5_DYN_OCT_HR_CLK_SOURCE_SEL", {490}},
         {"ASMIO_MIO_VL5_DYN_OCT_LVL_CLK_SOURCE_SEL", {938}},
         {"ASMIO_MIO_VL5_DQS_PST_HALF_RATE_RESYNC_CLOCK_SELECT", {943}},
         {"ASMIO_MIO_VL5_DQS_HALF_RATE_RSC_CLOCK_SELECT", {495}},
         {"ASMIO_MIO_VL5_DQS_EXISTS_ATOM", {374, 377, 382, 386, 390, 494, 906, 920, 951, 954}},
         {"ASMIO_MIO_VL5_DQS_PROGRAMMABLE_INVERT", {363, 364, 393, 422, 429, 430, 431, 445, 478, 498, 499, 500, 513, 904,
                                                    914, 927, 945, 970, 980}},
         {"ASMIO_MIO_VL5_DQS_LOCAL_DQS_BUS_SELECT", {414, 415, 482, 508, 509, 931}},
         {"ASMIO_MIO_VL5_DQS_DELAY_CHAIN_INPUT_SELECT", {345, 348}},
         {"ASMIO_MIO_VL5_LEVELING_DLL_SELECT", {497}},
         {"ASM_ARCH_GROUP", {383, 507, 510, 511, 515, 517, 898, 902, 916, 923, 924, 928, 932, 935, 936, 937, 939, 941,
                             942, 947, 950, 952, 957, 958, 960, 961, 962, 963, 964, 965, 966, 969, 975, 976, 977, 978,
                             981}}});
    expect_null(bench, &vl5, {338, 340, 518, 900, 992, 971, 2594});
}

TEST_F(DQS_TEST, SundraFactoryRows) {
    BENCH bench(8);
    bench.start(8);
    expect_rows(bench, &sundrav,
                {{"ASMIO_MIO_SUNDRAV_DQS_CGA_BOOL", {338, 342, 483, 906, 2677}},
                 {"ASMIO_MIO_SUNDRAV_DQS_CGA_INT", {2673}},
                 {"ASMIO_MIO_SUNDRAV_DQS_CGA_UINT", {2679, 2681, 2683, 2685}},
                 {"ASMIO_MIO_SUNDRAV_DQS_CLK_PHASE_CGA_INT", {448, 465}},
                 {"ASMIO_MIO_SUNDRAV_DQS_DFT_SELECT", {932, 942}},
                 {"ASMIO_MIO_SUNDRAV_DQS_DELAY_DQS_ENABLE_SELECTION", {373}},
                 {"ASMIO_MIO_RB_BYP_SEL_OCT", {2655}},
                 {"ASMIO_MIO_SUNDRAV_DELAY_CHAIN_POWER_SAVING", {4520}},
                 {"ASMIO_MIO_SUNDRAV_DQS_DELAY_CHAIN_INPUT_SELECT", {345, 346}},
                 {"ASMIO_MIO_SUNDRAV_LEVELING_DLL_SELECT", {497}},
                 {"ASMIO_MIO_SUNDRAV_DQS_EXISTS_ATOM", {386,  2650, 2652, 2653, 2654, 2656, 2657, 2658, 2659,
                                                       2660, 2661, 2663, 2664, 2665, 2666, 2667, 2670, 2671,
                                                       2672, 2675, 2676, 2678, 2680, 2682, 2684, 2686, 2687}},
                 {"ASMIO_MIO_SUNDRAV_DQS_PROGRAMMABLE_INVERT",
                  {422, 904, 914, 2651, 2662, 2668, 2669, 2674, 4513, 4514, 4517, 4518}},
                 {"ASMIO_MIO_SUNDRAV_DQS_LOCAL_DQS_BUS_SELECT", {2647}},
                 {"ASMIO_MIO_SUNDRAV_SERDES_LOADEN_FCLK_SELECT", {2702, 2703}},
                 {"ASMIO_MIO_VL5_DQS_CGA_ENUM", {387, 423, 463, 474, 485}},
                 {"ASM_ARCH_GROUP", {499,  500,  902,  923,  935,  936,  950,  2648, 2649, 2688, 2689, 2690, 2691,
                                     2692, 2694, 2695, 2696, 2697, 2698, 2699, 2700, 2701, 2705, 2774, 2775}}});
    expect_null(bench, &sundrav, {339, 2693, 4519, 2704, 2706, 0});
}

} // namespace

// The factories: the entry factory's families and every row of the general and Sundra V tables.
#include "asmio_fixture.h"

#include "asm_host_module.h"
#include "asmio_export.h"
#include "asmio_group.h"
#include "bitsbase/asmdb_arch_group.h"
#include "devicectl/dmgr_utility.h"

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <typeinfo>

namespace {

using namespace asmio_test;

// One row of a factory's table: type ids first..last create `name` with register kind `kind` (-1: none)
// and, in the Sundra V table, take the user-family flag.
struct EXPECTED_ROW {
    ulong32 first, last;
    const char* name;
    long32 kind;
    bool flag = false;
};

const EXPECTED_ROW kGeneralTable[] = {
    {147, 147, "ASMIO_MIO_SSTL_LVDS_BUFFER_USED", -1},
    {148, 148, "ASMIO_MIO_INPUT_BUFFER_IOCSR_STD", -1},
    {149, 149, "ASMIO_MIO_CORE_PLL_SELECT", -1},
    {150, 150, "ASMIO_MIO_GRENDAL_CORE_PLL_SELECT", -1},
    {151, 151, "ASMIO_MIO_ZARVID_CORE_PLL_SELECT", -1},
    {152, 152, "ASMIO_MIO_TERMINATION_CONTROL_SELECT", -1},
    {153, 153, "ASMIO_MIO_TERMINATION_CONTROL_ENABLE", -1},
    {154, 154, "ASMIO_MIO_TERMINATION_CONTROL_RUPDN", -1},
    {155, 155, "ASMIO_MIO_TERMINATION_CONTROL_SHIFT", -1},
    {156, 156, "ASMIO_MIO_PARALLEL_TERMINATION_CONTROL", -1},
    {157, 157, "ASMIO_MIO_DYNAMIC_TERMINATION_CONTROL", -1},
    {158, 158, "ASMIO_MIO_TERMINATION_MODE", -1},
    {197, 197, "ASMIO_MIO_ENABLE_INPUT_CYCLE_DELAY", -1},
    {198, 198, "ASMIO_MIO_SET_DYNAMIC_OUTPUT_CYCLE_DELAY", -1},
    {199, 199, "ASMIO_MIO_STATIC_DELAY_SETTING", -1},
    {202, 202, "ASMIO_MIO_STATIC_DELAY_SETTING", -1},
    {209, 209, "ASMIO_MIO_STATIC_DELAY_SETTING", -1},
    {210, 210, "ASMIO_MIO_STATIC_DELAY_SETTING", -1},
    {213, 213, "ASMIO_MIO_STATIC_DELAY_SETTING", -1},
    {214, 214, "ASMIO_MIO_STATIC_DELAY_SETTING", -1},
    {217, 217, "ASMIO_MIO_STATIC_DELAY_SETTING", -1},
    {218, 218, "ASMIO_MIO_STATIC_DELAY_SETTING", -1},
    {224, 224, "ASMIO_MIO_STATIC_DELAY_SETTING", -1},
    {2577, 2577, "ASMIO_MIO_STATIC_DELAY_SETTING", -1},
    {2606, 2606, "ASMIO_MIO_STATIC_DELAY_SETTING", -1},
    {2624, 2624, "ASMIO_MIO_STATIC_DELAY_SETTING", -1},
    {2625, 2625, "ASMIO_MIO_STATIC_DELAY_SETTING", -1},
    {200, 200, "ASMIO_MIO_DELAY_CHAIN_DYNAMIC_CONTROL", -1},
    {201, 201, "ASMIO_MIO_DELAY_CHAIN_DYNAMIC_CONTROL", -1},
    {208, 208, "ASMIO_MIO_DELAY_CHAIN_DYNAMIC_CONTROL", -1},
    {211, 211, "ASMIO_MIO_DELAY_CHAIN_DYNAMIC_CONTROL", -1},
    {212, 212, "ASMIO_MIO_DELAY_CHAIN_DYNAMIC_CONTROL", -1},
    {215, 215, "ASMIO_MIO_DELAY_CHAIN_DYNAMIC_CONTROL", -1},
    {216, 216, "ASMIO_MIO_DELAY_CHAIN_DYNAMIC_CONTROL", -1},
    {222, 222, "ASMIO_MIO_DELAY_CHAIN_DYNAMIC_CONTROL", -1},
    {203, 203, "ASMIO_MIO_SET_T2_DELAY_CHAIN", -1},
    {204, 204, "ASMIO_MIO_SET_T3_DELAY0_CHAIN", -1},
    {205, 205, "ASMIO_MIO_SET_T3_DELAY1_CHAIN", -1},
    {206, 206, "ASMIO_MIO_SET_T4_DELAY_CHAIN", -1},
    {207, 207, "ASMIO_MIO_T10_OUTPUT_SETTINGS_SHARED_WITH_OE_SETTINGS", -1},
    {219, 219, "ASMIO_MIO_USE_T4_DELAY_OE", -1},
    {220, 220, "ASMIO_MIO_SET_T8_DELAY_FOR_POS_CLK", -1},
    {221, 221, "ASMIO_MIO_SET_T8_DELAY_FOR_NEG_CLK", -1},
    {223, 223, "ASMIO_MIO_SET_OUTPUT_DUTY_CYCLE_EDGE_SELECTION", -1},
    {225, 225, "ASMIO_MIO_SET_DYNAMIC_PHASE_TRANSFER_REG", -1},
    {226, 226, "ASMIO_MIO_ENABLE_PHASE_TRANSFER_REG", -1},
    {227, 229, "ASMIO_MIO_SET_SLEW_RATE", -1},
    {230, 230, "ASMIO_MIO_SET_VOD", -1},
    {231, 231, "ASMIO_MIO_SET_PRE_EMPHASIS_AMPLITUDE", -1},
    {232, 232, "ASMIO_MIO_USE_DIFFERENTIAL_OUTPUT", -1},
    {233, 233, "ASMIO_MIO_LVDS_TERMINATION_ENABLE", -1},
    {234, 234, "ASMIO_MIO_SELECT_INPUT_REGISTER_MODE", -1},
    {235, 235, "ASMIO_MIO_SELECT_INPUT_REGISTER_MODE", -1},
    {236, 241, "ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER_MODE", -1},
    {242, 242, "ASMIO_MIO_USE_PCI_DIODE_CLAMP", -1},
    {243, 243, "ASMIO_MIO_SET_PULLDOWN_STRENGTH", -1},
    {244, 244, "ASMIO_MIO_SET_PULLUP_STRENGTH", -1},
    {245, 245, "ASMIO_MIO_SET_DRIVE_STRENGTH", -1},
    {246, 246, "ASMIO_MIO_LVDS_IN_EQUALIZER", -1},
    {247, 247, "ASMIO_MIO_LVDS_OUTPUT_TERMINATION_RESISTANCE", -1},
    {248, 248, "ASMIO_MIO_LABLINE_TO_DATA", -1},
    {249, 249, "ASMIO_MIO_USE_PSEUDO_DIFFERENTIAL_OUTPUT", -1},
    {250, 250, "ASMIO_MIO_SELECT_IOST_DIRT", -1},
    {251, 251, "ASMIO_MIO_LABLINE_TO_CLR", -1},
    {252, 252, "ASMIO_MIO_LABLINE_TO_SCLR", -1},
    {253, 253, "ASMIO_MIO_LABLINE_TO_INPUT", -1},
    {254, 254, "ASMIO_MIO_LABLINE_TO_INPUT", -1},
    {255, 255, "ASMIO_MIO_LABLINE_TO_OE", -1},
    {256, 256, "ASMIO_MIO_LABLINE_TO_OE", -1},
    {257, 257, "ASMIO_MIO_LABLINE_TO_OUTPUT", -1},
    {258, 258, "ASMIO_MIO_LABLINE_TO_OUTPUT", -1},
    {259, 259, "ASMIO_MIO_INREG_CLK_FAST_MUX", -1},
    {260, 260, "ASMIO_MIO_OUTREG_CLK_FAST_MUX", -1},
    {261, 261, "ASMIO_MIO_CLR_SELECT_DDIO_OE", -1},
    {262, 262, "ASMIO_MIO_DDIO_SELECT_REG", -1},
    {263, 263, "ASMIO_MIO_OE_DELAY_SELECT", -1},
    {264, 264, "ASMIO_MIO_TCO_DELAY_SELECT", -1},
    {265, 265, "ASMIO_MIO_OE_INVERT", -1},
    {266, 266, "ASMIO_MIO_CE_INVERT", 396},
    {267, 267, "ASMIO_MIO_CLR_INVERT", -1},
    {268, 268, "ASMIO_MIO_SCLR_INVERT", -1},
    {269, 269, "ASMIO_MIO_USE_CLR", 396},
    {270, 270, "ASMIO_MIO_POWERS_UP_HIGH", 396},
    {271, 271, "ASMIO_MIO_USE_SCLR", 396},
    {272, 272, "ASMIO_MIO_SET_CE_TO_TIE_OFF", 396},
    {273, 273, "ASMIO_MIO_CLK_INVERT", 396},
    {274, 274, "ASMIO_MIO_OEREG_CLK_INVERT_ENA", -1},
    {275, 275, "ASMIO_MIO_OE_2X_CLK", -1},
    {276, 276, "ASMIO_MIO_CLK_INVERT", 395},
    {277, 277, "ASMIO_MIO_CE_INVERT", 394},
    {278, 278, "ASMIO_MIO_CLK_INVERT", 551},
    {279, 279, "ASMIO_MIO_CLK_INVERT", 394},
    {280, 280, "ASMIO_MIO_CE_INVERT", 395},
    {281, 281, "ASMIO_MIO_SELECT_DQS_INPUT", -1},
    {282, 282, "ASMIO_MIO_SELECT_NDQS_CLK_INPUT", -1},
    {283, 283, "ASMIO_MIO_OPA_OE_CLK_SELECTION", -1},
    {284, 284, "ASMIO_MIO_DYNAMIC_OE_CYCLE_DELAY_SELECTION", -1},
    {285, 285, "ASMIO_MIO_DYNAMIC_OUTPUT_CYCLE_DELAY_SELECTION", -1},
    {286, 286, "ASMIO_MIO_DYNAMIC_INPUT_CYCLE_DELAY_SELECTION", -1},
    {287, 287, "ASMIO_MIO_DYNAMIC_PHASE_TRANSFER_SELECTION", 394},
    {288, 288, "ASMIO_MIO_DYNAMIC_PHASE_TRANSFER_SELECTION", 395},
    {289, 289, "ASMIO_MIO_CFF_SCAN_CHAIN_SELECTION", -1},
    {291, 291, "ASMIO_MIO_USE_HALF_RATE_MUX", 396},
    {292, 292, "ASMIO_MIO_USE_HALF_RATE_MUX", 395},
    {293, 293, "ASMIO_MIO_INPUT_OPA_SELECTION", -1},
    {294, 294, "ASMIO_MIO_HALF_RATE_SELECTION_MUX", 395},
    {295, 295, "ASMIO_MIO_HALF_RATE_SELECTION_MUX", 396},
    {296, 296, "ASMIO_MIO_DQS_OPA_CLK_SELECTION_MUX", 395},
    {297, 297, "ASMIO_MIO_DQS_CLK_SELECTION_MUX", -1},
    {298, 298, "ASMIO_MIO_DQS_CLK_SELECTION_MUX_ENA", -1},
    {299, 299, "ASMIO_MIO_DQS_LOCAL_CLOCK_DELAY_CHAIN", -1},
    {300, 300, "ASMIO_MIO_NDQS_LOCAL_CLOCK_DELAY_CHAIN", -1},
    {301, 301, "ASMIO_MIO_USE_BUS_HOLD", -1},
    {302, 302, "ASMIO_MIO_USE_PULL_UP", -1},
    {303, 303, "ASMIO_MIO_OUTPUT_DUTY_CYCLE", -1},
    {304, 304, "ASMIO_MIO_SELECT_NEG_EDGE_OUT_REG", -1},
    {305, 305, "ASMIO_MIO_DATA_INVERT", -1},
    {306, 306, "ASMIO_MIO_USE_CLR", 394},
    {307, 307, "ASMIO_MIO_USE_CLR", 395},
    {308, 308, "ASMIO_MIO_REG_FEEDS_PIN_OUT", -1},
    {309, 309, "ASMIO_MIO_REG_FEEDS_PIN_OUT_GRENDAL", -1},
    {310, 310, "ASMIO_MIO_REG_OUTREG_SELECT_OUTPUT", -1},
    {311, 311, "ASMIO_MIO_REG_OEREG_SELECT_OUTPUT", -1},
    {312, 312, "ASMIO_MIO_SET_PAD_TO_CORE_DUAL_FUNC_DELAY", -1},
    {313, 313, "ASMIO_MIO_SET_IO_DATAIN_DELAY", -1},
    {314, 314, "ASMIO_MIO_POWERS_UP_HIGH", 394},
    {315, 315, "ASMIO_MIO_POWERS_UP_HIGH", 395},
    {316, 316, "ASMIO_MIO_USE_SCLR", 394},
    {456, 456, "ASM_FIFO_WRCLK_SELECTION", -1},
    {486, 486, "ASM_FIFO_CTRL_PROGRAMMABLE_INVERT", -1},
    {948, 948, "ASM_FIFO_CTRL_PROGRAMMABLE_INVERT", -1},
    {2641, 2641, "ASM_FIFO_CTRL_PROGRAMMABLE_INVERT", -1},
    {2642, 2642, "ASM_FIFO_CTRL_PROGRAMMABLE_INVERT", -1},
    {2644, 2646, "ASM_FIFO_CTRL_PROGRAMMABLE_INVERT", -1},
    {501, 501, "ASMIO_MIO_USE_SCLR", 395},
    {502, 504, "ASMIO_MIO_PIN_MODE", -1},
    {505, 505, "ASMIO_MIO_SET_CE_TO_TIE_OFF", 395},
    {506, 506, "ASMIO_MIO_SET_PAD_TO_INPUT_REG_DELAY", -1},
    {971, 974, "ASMIO_MIO_DQS_STATIC_DESKEW_DELAY_SETTING", -1},
    {989, 989, "ASMIO_MIO_DQS_STATIC_DESKEW_DELAY_SETTING", -1},
    {990, 990, "ASMIO_MIO_DQS_STATIC_DESKEW_DELAY_SETTING", -1},
    {992, 992, "ASMIO_MIO_DQS_STATIC_DESKEW_DELAY_SETTING", -1},
    {993, 993, "ASMIO_MIO_DQS_STATIC_DESKEW_DELAY_SETTING", -1},
    {2458, 2458, "ASMIO_MIO_RLX_CORE_PLL_SELECT", -1},
    {2474, 2474, "ASMIO_MIO_FX_SCAN_CHAIN_BYPASS", -1},
    {2545, 2545, "ASMIO_MIO_OUTPUT_ENABLE", -1},
    {2546, 2546, "ASM_ARCH_GROUP", -1},
    {2547, 2547, "ASM_ARCH_GROUP", -1},
    {2559, 2559, "ASM_ARCH_GROUP", -1},
    {2561, 2575, "ASM_ARCH_GROUP", -1},
    {2583, 2586, "ASM_ARCH_GROUP", -1},
    {2588, 2588, "ASM_ARCH_GROUP", -1},
    {2590, 2592, "ASM_ARCH_GROUP", -1},
    {2594, 2594, "ASM_ARCH_GROUP", -1},
    {2601, 2604, "ASM_ARCH_GROUP", -1},
    {2612, 2612, "ASM_ARCH_GROUP", -1},
    {2615, 2615, "ASM_ARCH_GROUP", -1},
    {2617, 2617, "ASM_ARCH_GROUP", -1},
    {2627, 2627, "ASM_ARCH_GROUP", -1},
    {2633, 2633, "ASM_ARCH_GROUP", -1},
    {2634, 2634, "ASM_ARCH_GROUP", -1},
    {2774, 2776, "ASM_ARCH_GROUP", -1},
    {2779, 2779, "ASM_ARCH_GROUP", -1},
    {2548, 2548, "ASMIO_MIO_VL5_INPUT_REGISTER_CLKIN0_ENABLE", -1},
    {2549, 2551, "ASMIO_MIO_VL5_CLK_INVERT", -1},
    {2556, 2556, "ASMIO_MIO_VL5_CLK_INVERT", -1},
    {2552, 2552, "ASMIO_MIO_VL5_INPUT_REGISTER_CLOCK_SELECT", -1},
    {2553, 2553, "ASMIO_MIO_VL5_INPUT_REGISTER_CLOCK_SELECT", -1},
    {2554, 2554, "ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_DATAIN_SELECT", -1},
    {2555, 2555, "ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_RCLK_EN", -1},
    {2557, 2557, "ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_HALF_RATE_MODE", -1},
    {2558, 2558, "ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_WRITE_CLK_SELECT_RSC_0PHASE_CLK", -1},
    {2560, 2560, "ASM_MIO_OE_0PHASE_CLK", -1},
    {2576, 2576, "ASMIO_MIO_HALF_RATE_CORE_OR_PHY_CLK_SELECT", 396},
    {2578, 2582, "ASMIO_MIO_VL5_DELAY_CHAIN_POWER_SAVING", -1},
    {2595, 2600, "ASMIO_MIO_VL5_DELAY_CHAIN_POWER_SAVING", -1},
    {2607, 2611, "ASMIO_MIO_VL5_DELAY_CHAIN_POWER_SAVING", -1},
    {2587, 2587, "ASMIO_MIO_VL5_PVT_DELAY_SETTING", -1},
    {2616, 2616, "ASMIO_MIO_VL5_PVT_DELAY_SETTING", -1},
    {2589, 2589, "ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_SELECT", -1},
    {2605, 2605, "ASMIO_MIO_HALF_RATE_CORE_OR_PHY_CLK_SELECT", 395},
    {2613, 2613, "ASMIO_MIO_VL5_DUTY_CYCLE_ADJUSTMENT_ENA", -1},
    {2614, 2614, "ASMIO_MIO_VL5_RBOE_LVL_CLK_NOBLK", -1},
    {2618, 2618, "ASMIO_MIO_STATIC_TRF_DELAY_SETTING", -1},
    {2619, 2619, "ASMIO_MIO_STATIC_TRF_DELAY_SETTING", -1},
    {2620, 2623, "ASMIO_MIO_STATIC_DESKEW_DELAY_SETTING", -1},
    {2628, 2631, "ASMIO_MIO_STATIC_DESKEW_DELAY_SETTING", -1},
    {2626, 2626, "ASMIO_MIO_VL5_DUTY_CYCLE_DELAY_MODE", -1},
    {2632, 2632, "ASMIO_MIO_VL5_DELAY_CHAIN_DYNAMIC_CONTROL", -1},
    {2635, 2635, "ASMIO_MIO_VL5_DELAY_CHAIN_DYNAMIC_CONTROL", -1},
    {2636, 2636, "ASMIO_MIO_VL5_DELAY_CHAIN_DYNAMIC_CONTROL", -1},
    {2637, 2637, "ASMIO_MIO_VL5_DUTY_CYCLE_ADJUSTMENT", -1},
    {2638, 2638, "ASM_FIFO_CTRL_DDIO_OUT_DLY_CNTRL", -1},
    {2639, 2639, "ASM_FIFO_CTRL_WRITE_ENABLE", -1},
    {2640, 2640, "ASM_FIFO_CTRL_WRITE_EN_HALF_RATE", -1},
    {2643, 2643, "ASM_FIFO_CTRL_READ_EN_REG_BYPASS", -1},
    {2770, 2770, "ASMIO_LEVELING_DELAY_CHAIN_CLK_SEL", -1},
    {2771, 2771, "ASMIO_LEVELING_DELAY_CHAIN_PLL_SEL", -1},
    {2772, 2772, "ASMIO_LEVELING_DELAY_CHAIN_INPUT_DELAY", -1},
    {2773, 2773, "ASMIO_LEVELING_DELAY_CHAIN_POWER_SVG", -1},
    {2777, 2777, "ASMIO_LEVELING_DELAY_CHAIN_DQS_DCC", -1},
    {2778, 2778, "ASMIO_LEVELING_DELAY_CHAIN_DQ_DCC", -1},
    {3197, 3197, "ASMIO_PHYCLK_2X1_MUX", -1},
};

const EXPECTED_ROW kSundravTable[] = {
    {147, 147, "ASMIO_MIO_SSTL_LVDS_BUFFER_USED", -1, false},
    {148, 148, "ASMIO_MIO_INPUT_BUFFER_IOCSR_STD", -1, false},
    {150, 150, "ASMIO_MIO_GRENDAL_CORE_PLL_SELECT", -1, false},
    {154, 154, "ASMIO_MIO_TERMINATION_CONTROL_RUPDN", -1, false},
    {155, 155, "ASMIO_MIO_TERMINATION_CONTROL_SHIFT", -1, false},
    {158, 158, "ASMIO_MIO_TERMINATION_MODE", -1, false},
    {204, 204, "ASMIO_MIO_SET_T3_DELAY0_CHAIN", -1, false},
    {205, 205, "ASMIO_MIO_SET_T3_DELAY1_CHAIN", -1, false},
    {229, 229, "ASMIO_MIO_SET_SLEW_RATE", -1, false},
    {230, 230, "ASMIO_MIO_SET_VOD", -1, false},
    {231, 231, "ASMIO_MIO_SET_PRE_EMPHASIS_AMPLITUDE", -1, false},
    {232, 232, "ASMIO_MIO_USE_DIFFERENTIAL_OUTPUT", -1, false},
    {233, 233, "ASMIO_MIO_LVDS_TERMINATION_ENABLE", -1, false},
    {242, 242, "ASMIO_MIO_USE_PCI_DIODE_CLAMP", -1, false},
    {245, 245, "ASMIO_MIO_SET_DRIVE_STRENGTH", -1, false},
    {249, 249, "ASMIO_MIO_USE_PSEUDO_DIFFERENTIAL_OUTPUT", -1, false},
    {261, 261, "ASMIO_MIO_CLR_SELECT_DDIO_OE", -1, false},
    {265, 265, "ASMIO_MIO_OE_INVERT", -1, false},
    {266, 266, "ASMIO_MIO_CE_INVERT", 396, false},
    {267, 267, "ASMIO_MIO_CLR_INVERT", -1, false},
    {268, 268, "ASMIO_MIO_SCLR_INVERT", -1, false},
    {269, 269, "ASMIO_MIO_USE_CLR", 396, false},
    {270, 270, "ASMIO_MIO_POWERS_UP_HIGH", 396, false},
    {271, 271, "ASMIO_MIO_USE_SCLR", 396, false},
    {272, 272, "ASMIO_MIO_SET_CE_TO_TIE_OFF", 396, false},
    {273, 273, "ASMIO_MIO_CLK_INVERT", 396, false},
    {274, 274, "ASMIO_MIO_OEREG_CLK_INVERT_ENA", -1, false},
    {276, 276, "ASMIO_MIO_CLK_INVERT", 395, false},
    {277, 277, "ASMIO_MIO_CE_INVERT", 394, false},
    {280, 280, "ASMIO_MIO_CE_INVERT", 395, false},
    {297, 297, "ASMIO_MIO_DQS_CLK_SELECTION_MUX", -1, false},
    {301, 301, "ASMIO_MIO_USE_BUS_HOLD", -1, false},
    {302, 302, "ASMIO_MIO_USE_PULL_UP", -1, false},
    {303, 303, "ASMIO_MIO_OUTPUT_DUTY_CYCLE", -1, false},
    {305, 305, "ASMIO_MIO_DATA_INVERT", -1, false},
    {306, 306, "ASMIO_MIO_USE_CLR", 394, false},
    {307, 307, "ASMIO_MIO_USE_CLR", 395, false},
    {310, 310, "ASMIO_MIO_REG_OUTREG_SELECT_OUTPUT", -1, false},
    {311, 311, "ASMIO_MIO_REG_OEREG_SELECT_OUTPUT", -1, false},
    {314, 314, "ASMIO_MIO_POWERS_UP_HIGH", 394, false},
    {315, 315, "ASMIO_MIO_POWERS_UP_HIGH", 395, false},
    {316, 316, "ASMIO_MIO_USE_SCLR", 394, false},
    {501, 501, "ASMIO_MIO_USE_SCLR", 395, false},
    {504, 504, "ASMIO_MIO_PIN_MODE", -1, false},
    {505, 505, "ASMIO_MIO_SET_CE_TO_TIE_OFF", 395, false},
    {2555, 2555, "ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_RCLK_EN", -1, false},
    {2576, 2576, "ASMIO_MIO_HALF_RATE_CORE_OR_PHY_CLK_MUX_SELECT", -1, false},
    {2614, 2614, "ASMIO_MIO_VL5_RBOE_LVL_CLK_NOBLK", -1, false},
    {2693, 2693, "ASMIO_MIO_LEVELING_CLK_ENA", -1, true},
    {2699, 2699, "ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_PHYCLK_ENA", -1, false},
    {2700, 2700, "ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_AC_CLK_INVERT", -1, false},
    {2701, 2701, "ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_AC_CLK_SEL", -1, false},
    {2704, 2704, "ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_CLK_SEL", -1, true},
    {2706, 2706, "ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_PLL_SEL", -1, true},
    {4485, 4485, "ASMIO_MIO_BITSLIP_CFG", -1, false},
    {4486, 4486, "ASMIO_MIO_TXOUT_FCLK_SELECT", -1, false},
    {4487, 4487, "ASMIO_MIO_INPUT_PATH_CE_EN", -1, false},
    {4488, 4488, "ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER", -1, true},
    {4489, 4489, "ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER", -1, true},
    {4490, 4490, "ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER", -1, true},
    {4491, 4491, "ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER", -1, true},
    {4492, 4492, "ASMIO_MIO_SELECT_CDATAIN_INPUT_REGISTER", -1, true},
    {4496, 4496, "ASMIO_MIO_IP_SC_OR_FIFO_MODE_SEL", -1, false},
    {4497, 4497, "ASMIO_MIO_FIFO_MODE_SEL", -1, false},
    {4498, 4498, "ASMIO_MIO_LEVELING_PROGRAMMABLE_INVERT", -1, false},
    {4499, 4499, "ASMIO_MIO_SUNDRAV_EXISTS_ATOM", -1, false},
    {4510, 4510, "ASMIO_MIO_SUNDRAV_EXISTS_ATOM", -1, false},
    {4512, 4512, "ASMIO_MIO_SUNDRAV_EXISTS_ATOM", -1, false},
    {4500, 4500, "ASMIO_MIO_SUNDRAV_PROGRAMMABLE_INVERT", -1, false},
    {4524, 4524, "ASMIO_MIO_SUNDRAV_PROGRAMMABLE_INVERT", -1, false},
    {4501, 4501, "ASMIO_MIO_FIFO_WCLK_SELECT", -1, false},
    {4507, 4507, "ASMIO_MIO_OE_2X_CLK_EN", -1, false},
    {4508, 4508, "ASMIO_MIO_OE_2X_CLK_INV", -1, false},
    {4509, 4509, "ASMIO_MIO_OE_HALF_RATE_BYP_MUX", -1, false},
    {4511, 4511, "ASMIO_MIO_FIFO_RCLK_SEL_MUX", -1, false},
    {4519, 4519, "ASMIO_MIO_SUNDRAV_IOREG_DELAY_CHAIN_POWER_SAVING", -1, false},
    {4525, 4525, "ASMIO_MIO_RB_IREG_T1T3_BYPASS", -1, true},
    {4526, 4526, "ASMIO_MIO_DELAY_CHAIN_IPSC_CONTROL_ENABLE", -1, false},
    {4528, 4528, "ASMIO_MIO_DELAY_CHAIN_IPSC_CONTROL_ENABLE", -1, false},
    {4530, 4530, "ASMIO_MIO_DELAY_CHAIN_IPSC_CONTROL_ENABLE", -1, false},
    {4527, 4527, "ASMIO_MIO_DESKEW_DELAY_CHAIN_CFF_SETTING", -1, false},
    {4529, 4529, "ASMIO_MIO_DESKEW_DELAY_CHAIN_CFF_SETTING", -1, false},
    {4531, 4531, "ASMIO_MIO_DESKEW_DELAY_CHAIN_CFF_SETTING", -1, false},
    {4548, 4548, "ASMIO_MIO_RB_OE0_INV", -1, false},
    {4561, 4561, "ASMIO_PELLIXV_RX_ENABLE_LOOPBACK_PATH", -1, false},
};

std::string class_name_of(const ASM_ARCH_GROUP& group) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(group).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : typeid(group).name();
    std::free(demangled);
    return name;
}

// The shared context of one base family, with its chip.
struct FAMILY_CONTEXT {
    explicit FAMILY_CONTEXT(int family, int user_family = -1)
        : device(family), context(device, user_family) {}
    DEVICE device;
    CONTEXT context;
};

class FACTORY_TEST : public PIN_MODEL_TEST {};

template <std::size_t N> std::set<ulong32> types_of(const EXPECTED_ROW (&table)[N]) {
    std::set<ulong32> types;
    for (const EXPECTED_ROW& row : table)
        for (ulong32 t = row.first; t <= row.last; ++t)
            types.insert(t);
    return types;
}

// Every registered row's types are listed by the table; every listed type has a row and gives that
// class with its register kind. Returns the number of types built.
template <std::size_t N>
std::size_t check_table(ASMIO_FACTORY_ID factory, const EXPECTED_ROW (&table)[N],
                        const std::function<ASM_ARCH_GROUP*(const ASMDB_ARCH_GROUP_BASE*)>& create) {
    const std::set<ulong32> listed = types_of(table);
    for (const ASMIO_FACTORY_ROW* row : asmio_factory_rows(factory))
        for (ulong32 t = row->first_type; t <= row->last_type; ++t)
            EXPECT_TRUE(listed.count(t))
                << "row of type " << t << " (" << row->class_name << ") is not in the table";
    // Classes that serve only some families or database block types are built in one they serve.
    struct BUILT_IN {
        int family, block_type;
    };
    const std::map<ulong32, BUILT_IN> built_in = {{309, {50, 134}}, {2474, {31, 186}}};
    const DEV_FAMILY_ENUM family = ASM_MODEL::s_base_family;
    std::size_t built = 0;
    for (const EXPECTED_ROW& expected : table)
        for (ulong32 t = expected.first; t <= expected.last; ++t) {
            auto special = built_in.find(t);
            const int block_type = special != built_in.end() ? special->second.block_type : 134;
            ASM_MODEL::register_base_family(
                special != built_in.end() ? DEV_FAMILY_ENUM(special->second.family) : family);
            ASMDB_ARCH_GROUP_BASE arch_group(ASMDB_ARCH_GROUP_TYPE(t),
                                             ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type), 0);
            const ASMIO_FACTORY_ROW* row = asmio_find_factory_row(factory, t);
            std::unique_ptr<ASM_ARCH_GROUP> group(create(&arch_group));
            ASM_MODEL::register_base_family(family);
            // Every listed type yields its class.
            EXPECT_NE(row, nullptr) << "type " << t << " (" << expected.name << ") has no row";
            if (row == nullptr) {
                EXPECT_EQ(group, nullptr) << "type " << t;
                continue;
            }
            ++built;
            EXPECT_NE(group, nullptr) << "type " << t;
            if (group == nullptr)
                continue;
            EXPECT_EQ(class_name_of(*group), expected.name) << "type " << t;
            EXPECT_EQ(row->class_name, std::string(expected.name)) << "type " << t;
            EXPECT_EQ(asmio_group_register_kind(group.get()), expected.kind) << "type " << t;
        }
    return built;
}

TEST_F(FACTORY_TEST, GeneralFactoryRowsGiveTheirClassAndRegisterKind) {
    // Constructors choose by the base family and stop in one their class does not serve: each type is
    // built in the first of these families that its class serves.
    const std::size_t built =
        check_table(ASMIO_FACTORY_MIO, kGeneralTable, [&](const ASMDB_ARCH_GROUP_BASE* g) -> ASM_ARCH_GROUP* {
            // check_table's own choice for the classes it knows first.
            const int chosen = static_cast<int>(ASM_MODEL::s_base_family);
            for (int family : {chosen, 14, 8, 48, 42, 50}) {
                // Not every family has device data: its own choice is tried over family 14's.
                FAMILY_CONTEXT f(family == chosen ? 14 : family);
                ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(family));
                try {
                    return asmio_search_for_mio_arch_groups(g, &f.context.chip(), nullptr);
                } catch (const MSG_INTERNAL_ERROR_EXCEPTION&) {
                }
            }
            return nullptr;
        });
    EXPECT_GT(built, 0u);
    EXPECT_EQ(types_of(kGeneralTable).size(), 262u);
}

TEST_F(FACTORY_TEST, SundravFactoryRowsGiveTheirClassAndRegisterKind) {
    FAMILY_CONTEXT f(8, 8);
    // The output-enable inversion of index 0 asks the current device.
    ASSERT_TRUE(DMGR_UTILITY::create_typical_device(DEV_FAMILY_ENUM(8)));
    const std::size_t built =
        check_table(ASMIO_FACTORY_SUNDRAV_MIO, kSundravTable, [&](const ASMDB_ARCH_GROUP_BASE* g) {
            return asmio_search_for_sundrav_mio_arch_groups(g, &f.context.chip(), nullptr, true);
        });
    EXPECT_GT(built, 0u);
    EXPECT_EQ(types_of(kSundravTable).size(), 85u);
    DMGR_UTILITY::destroy_device();
}

TEST_F(FACTORY_TEST, TypesOutsideTheTablesGiveNull) {
    FAMILY_CONTEXT f(14);
    for (ulong32 t : {146u, 159u, 196u, 290u, 317u, 500u, 3198u}) {
        ASMDB_ARCH_GROUP_BASE g(ASMDB_ARCH_GROUP_TYPE(t), ASMDB_ARCH_GROUP_BLOCK_TYPE(134));
        EXPECT_EQ(asmio_search_for_mio_arch_groups(&g, &f.context.chip(), nullptr), nullptr) << t;
    }
    FAMILY_CONTEXT s(8, 8);
    for (ulong32 t : {149u, 206u, 275u, 502u, 2694u, 4493u}) {
        ASMDB_ARCH_GROUP_BASE g(ASMDB_ARCH_GROUP_TYPE(t), ASMDB_ARCH_GROUP_BLOCK_TYPE(134));
        EXPECT_EQ(asmio_search_for_sundrav_mio_arch_groups(&g, &s.context.chip(), nullptr, true), nullptr)
            << t;
    }
}

TEST_F(FACTORY_TEST, PlainGroupRowsSubscribeToNoPhase) {
    FAMILY_CONTEXT f(48);
    ASMDB_ARCH_GROUP_BASE g(ASMDB_ARCH_GROUP_TYPE(2561), ASMDB_ARCH_GROUP_BLOCK_TYPE(134));
    std::unique_ptr<ASM_ARCH_GROUP> group(asmio_search_for_mio_arch_groups(&g, &f.context.chip(), nullptr));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(class_name_of(*group), "ASM_ARCH_GROUP");
    EXPECT_EQ(group->query_beginning_of_phase() + group->query_atom() + group->query_routing_element() +
                  group->query_end_of_phase(),
              0);
}

TEST_F(FACTORY_TEST, FailedAllocationGivesNull) {
    FAMILY_CONTEXT f(14);
    ASMDB_ARCH_GROUP_BASE g(ASMDB_ARCH_GROUP_TYPE(269), ASMDB_ARCH_GROUP_BLOCK_TYPE(134));
    mem_fail_next_allocation();
    EXPECT_EQ(asmio_search_for_mio_arch_groups(&g, &f.context.chip(), nullptr), nullptr);
    std::unique_ptr<ASM_ARCH_GROUP> group(asmio_search_for_mio_arch_groups(&g, &f.context.chip(), nullptr));
    EXPECT_NE(group, nullptr);
}

// The entry factory's choice by family.
TEST_F(FACTORY_TEST, EntryFactoryStopsOnFamiliesWithoutIoGroups) {
    for (int family : {0, 9, 10, 17, 41, 43, 57, 99}) {
        FAMILY_CONTEXT f(14);
        f.context.chip().set_base_family_enum(DEV_FAMILY_ENUM(family));
        // Even a type no factory knows.
        ASMDB_ARCH_GROUP_BASE g(ASMDB_ARCH_GROUP_TYPE(1), ASMDB_ARCH_GROUP_BLOCK_TYPE(134));
        EXPECT_INTERNAL_ERROR(asmio_search_for_arch_groups(&g, &f.context.chip(), nullptr), "Unknown Family",
                              TAG)
            << family;
    }
}

TEST_F(FACTORY_TEST, EntryFactoryOfSundravChecksTheUserFamily) {
    ASMDB_ARCH_GROUP_BASE g(ASMDB_ARCH_GROUP_TYPE(269), ASMDB_ARCH_GROUP_BLOCK_TYPE(134));
    {
        FAMILY_CONTEXT f(8, 5);
        EXPECT_INTERNAL_ERROR(asmio_search_for_arch_groups(&g, &f.context.chip(), nullptr),
                              "Unsupported user family", TAG);
    }
    for (int user_family : {8, 17}) {
        FAMILY_CONTEXT f(8, user_family);
        std::unique_ptr<ASM_ARCH_GROUP> group(asmio_search_for_arch_groups(&g, &f.context.chip(), nullptr));
        ASSERT_NE(group, nullptr) << user_family;
        EXPECT_EQ(class_name_of(*group), "ASMIO_MIO_USE_CLR");
    }
    // Type 279 is the general factory's only: base family 8 never asks it.
    FAMILY_CONTEXT f(8, 8);
    ASMDB_ARCH_GROUP_BASE general_only(ASMDB_ARCH_GROUP_TYPE(279), ASMDB_ARCH_GROUP_BLOCK_TYPE(134));
    EXPECT_EQ(asmio_search_for_arch_groups(&general_only, &f.context.chip(), nullptr), nullptr);
}

TEST_F(FACTORY_TEST, EntryFactoryAsksTheGeneralFactoryFirst) {
    for (int family : {1, 14, 42, 48, 56}) {
        FAMILY_CONTEXT f(14);
        f.context.chip().set_base_family_enum(DEV_FAMILY_ENUM(family));
        ASMDB_ARCH_GROUP_BASE g(ASMDB_ARCH_GROUP_TYPE(306), ASMDB_ARCH_GROUP_BLOCK_TYPE(134));
        std::unique_ptr<ASM_ARCH_GROUP> group(asmio_search_for_arch_groups(&g, &f.context.chip(), nullptr));
        ASSERT_NE(group, nullptr) << family;
        EXPECT_EQ(class_name_of(*group), "ASMIO_MIO_USE_CLR");
        EXPECT_EQ(asmio_group_register_kind(group.get()), 394);
        ASMDB_ARCH_GROUP_BASE unknown(ASMDB_ARCH_GROUP_TYPE(1), ASMDB_ARCH_GROUP_BLOCK_TYPE(134));
        EXPECT_EQ(asmio_search_for_arch_groups(&unknown, &f.context.chip(), nullptr), nullptr) << family;
    }
}

// A group that only the second factory of a family knows.
class SECOND_FACTORY_GROUP : public ASM_ARCH_GROUP {
public:
    explicit SECOND_FACTORY_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASM_ARCH_GROUP(arch_group) {}
};

TEST_F(FACTORY_TEST, EntryFactoryAsksTheDqsFactoryOfTheFamilyAfterANull) {
    const ASMIO_FACTORY_ROW rows[] = {ASMIO_ROW(269, 269, SECOND_FACTORY_GROUP),
                                      ASMIO_ROW(9001, 9001, SECOND_FACTORY_GROUP)};
    struct CASE {
        int family, user_family;
        ASMIO_FACTORY_ID second;
    };
    for (const CASE& c : std::vector<CASE>{{48, -1, ASMIO_FACTORY_VL5_DQS},
                                           {14, -1, ASMIO_FACTORY_DQS},
                                           {8, 17, ASMIO_FACTORY_SUNDRAV_DQS}}) {
        SCOPED_TRACE(c.family);
        const ASMIO_FACTORY_ROWS registered(c.second, rows);
        FAMILY_CONTEXT f(c.family, c.user_family);
        ASMDB_ARCH_GROUP_BASE both(ASMDB_ARCH_GROUP_TYPE(269), ASMDB_ARCH_GROUP_BLOCK_TYPE(134));
        ASMDB_ARCH_GROUP_BASE second_only(ASMDB_ARCH_GROUP_TYPE(9001), ASMDB_ARCH_GROUP_BLOCK_TYPE(134));
        std::unique_ptr<ASM_ARCH_GROUP> first(
            asmio_search_for_arch_groups(&both, &f.context.chip(), nullptr));
        std::unique_ptr<ASM_ARCH_GROUP> second(
            asmio_search_for_arch_groups(&second_only, &f.context.chip(), nullptr));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(class_name_of(*first), "ASMIO_MIO_USE_CLR");
        EXPECT_NE(dynamic_cast<SECOND_FACTORY_GROUP*>(second.get()), nullptr);
    }
    // The rows leave with their registration.
    FAMILY_CONTEXT f(48);
    ASMDB_ARCH_GROUP_BASE second_only(ASMDB_ARCH_GROUP_TYPE(9001), ASMDB_ARCH_GROUP_BLOCK_TYPE(134));
    EXPECT_EQ(asmio_search_for_arch_groups(&second_only, &f.context.chip(), nullptr), nullptr);
}

TEST_F(FACTORY_TEST, TwoRowsForOneTypeStopTheLookup) {
    const ASMIO_FACTORY_ROW rows[] = {ASMIO_ROW(269, 269, SECOND_FACTORY_GROUP)};
    const ASMIO_FACTORY_ROWS registered(ASMIO_FACTORY_MIO, rows);
    EXPECT_INTERNAL_ERROR(asmio_find_factory_row(ASMIO_FACTORY_MIO, 1),
                          "Two factory rows for arch-group type 269", TAG);
}

// A class constructor stops on a family its table does not list.
TEST_F(FACTORY_TEST, ConstructorsStopOnUnlistedFamilies) {
    struct CASE {
        ulong32 type;
        int family;
    };
    for (const CASE& c : std::vector<CASE>{{266, 49}, {272, 6}, {267, 6}, {268, 56}}) {
        FAMILY_CONTEXT f(14);
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(c.family));
        ASMDB_ARCH_GROUP_BASE g(ASMDB_ARCH_GROUP_TYPE(c.type), ASMDB_ARCH_GROUP_BLOCK_TYPE(134));
        EXPECT_INTERNAL_ERROR(asmio_search_for_mio_arch_groups(&g, &f.context.chip(), nullptr),
                              "Unsupported Family", TAG)
            << c.type << " in family " << c.family;
    }
}

} // namespace

namespace {

// The host asks every module for every arch group of every part: the module answers null for a chip of a
// family without a pin model instead of stopping the assembly.
TEST_F(FACTORY_TEST, HostEntryGivesNoGroupsForFamiliesWithoutPinModel) {
    const ASM_HOST_MODULE* module = zen_asm_host_module();
    ASMDB_ARCH_GROUP_BASE g(ASMDB_ARCH_GROUP_TYPE(269), ASMDB_ARCH_GROUP_BLOCK_TYPE(134));
    for (int family : {10, 9, 17}) {
        FAMILY_CONTEXT f(14);
        f.context.chip().set_base_family_enum(DEV_FAMILY_ENUM(family));
        EXPECT_EQ(module->search_for_arch_groups(&g, &f.context.chip(), nullptr, {}), nullptr) << family;
    }
    FAMILY_CONTEXT f(14);
    std::unique_ptr<ASM_ARCH_GROUP> group(module->search_for_arch_groups(&g, &f.context.chip(), nullptr, {}));
    EXPECT_NE(group, nullptr);
}

} // namespace

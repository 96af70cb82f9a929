#include "atomsettings/cga_atom_defaults.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "ztl_bool_vector_sys.h"

#include <string>
#include <unordered_map>

namespace {

const std::vector<CGA_ATOM_DEFAULT> s_defaults = {
    // An I/O pad: no PCI clamp diode, no weak pull-up, not a reserved pin, not a strobe.
    {CDB_ATOM_ROLE_IO_PAD, CGA_KIND_BOOL, 5, 0},   // CGA_BOOL_PCI_DIODE_CLAMP
    {CDB_ATOM_ROLE_IO_PAD, CGA_KIND_BOOL, 23, 0},  // CGA_BOOL_WEAK_PULL_UP
    {CDB_ATOM_ROLE_IO_PAD, CGA_KIND_ENUM, 17, 0},  // CGA_ENUM_IO_RESERVED_TYPE
    {CDB_ATOM_ROLE_IO_PAD, CGA_KIND_BOOL, 103, 0}, // CGA_BOOL_IS_DQS
    // ... and no delay on any of its delay chains.
    {CDB_ATOM_ROLE_IO_PAD, CGA_KIND_UINT, 12, 0},  // CGA_UINT_PAD_TO_CORE_DELAY_CHAIN0
    {CDB_ATOM_ROLE_IO_PAD, CGA_KIND_UINT, 13, 0},  // CGA_UINT_PAD_TO_CORE_DELAY_CHAIN1
    {CDB_ATOM_ROLE_IO_PAD, CGA_KIND_UINT, 14, 0},  // CGA_UINT_TCO_DELAY
    {CDB_ATOM_ROLE_IO_PAD, CGA_KIND_UINT, 15, 0},  // CGA_UINT_PAD_TO_INPUT_REG_DELAY
    {CDB_ATOM_ROLE_IO_PAD, CGA_KIND_UINT, 16, 0},  // CGA_UINT_TCOE_DELAY
    {CDB_ATOM_ROLE_IO_PAD, CGA_KIND_UINT, 145, 0}, // CGA_UINT_T2_DELAY_CHAIN
    {CDB_ATOM_ROLE_IO_PAD, CGA_KIND_UINT, 146, 0}, // CGA_UINT_T3_DELAY0_CHAIN
    {CDB_ATOM_ROLE_IO_PAD, CGA_KIND_UINT, 147, 0}, // CGA_UINT_T3_DELAY1_CHAIN
    {CDB_ATOM_ROLE_IO_PAD, CGA_KIND_UINT, 148, 0}, // CGA_UINT_T4_DELAY_CHAIN
    {CDB_ATOM_ROLE_IO_PAD, CGA_KIND_UINT, 150, 0}, // CGA_UINT_T8_DELAY_FOR_POS_CLK
    {CDB_ATOM_ROLE_IO_PAD, CGA_KIND_UINT, 151, 0}, // CGA_UINT_T8_DELAY_FOR_NEG_CLK
    {CDB_ATOM_ROLE_IO_PAD, CGA_KIND_UINT, 300, 0}, // CGA_UINT_DELAY_CHAIN_T1_FINE
    {CDB_ATOM_ROLE_IO_PAD, CGA_KIND_UINT, 301, 0}, // CGA_UINT_DELAY_CHAIN_T10_FINE
    {CDB_ATOM_ROLE_IO_PAD, CGA_KIND_UINT, 303, 0}, // CGA_UINT_DELAY_CHAIN_T9_FINE
    {CDB_ATOM_ROLE_IO_PAD, CGA_KIND_UINT, 305, 0}, // CGA_UINT_DELAY_CHAIN_T8_FINE
    // An input buffer: no termination, no bus hold.
    {CDB_ATOM_ROLE_IO_IBUF, CGA_KIND_ENUM, 19, 1}, // CGA_ENUM_OCT_TYPE: off
    {CDB_ATOM_ROLE_IO_IBUF, CGA_KIND_BOOL, 24, 0}, // CGA_BOOL_BUS_HOLD
    // An output buffer: no termination, no bus hold, not open drain, the default drive (pull-up 0,
    // pull-down 25) and slew rate (2), the duty cycle left as it is.
    {CDB_ATOM_ROLE_IO_OBUF, CGA_KIND_ENUM, 19, 1},  // CGA_ENUM_OCT_TYPE: off
    {CDB_ATOM_ROLE_IO_OBUF, CGA_KIND_BOOL, 24, 0},  // CGA_BOOL_BUS_HOLD
    {CDB_ATOM_ROLE_IO_OBUF, CGA_KIND_BOOL, 247, 0}, // CGA_BOOL_SHIFT_SERIES_TERMINATION
    {CDB_ATOM_ROLE_IO_OBUF, CGA_KIND_BOOL, 22, 0},  // CGA_BOOL_OPEN_DRAIN
    {CDB_ATOM_ROLE_IO_OBUF, CGA_KIND_INT, 245, 0},  // CGA_INT_PULLUP_STRENGTH
    {CDB_ATOM_ROLE_IO_OBUF, CGA_KIND_INT, 246, 25}, // CGA_INT_PULLDOWN_STRENGTH
    {CDB_ATOM_ROLE_IO_OBUF, CGA_KIND_INT, 285, 2},  // CGA_INT_SLEW_RATE
    {CDB_ATOM_ROLE_IO_OBUF, CGA_KIND_ENUM, 16, 1},  // CGA_ENUM_OUTPUT_DUTY_CYCLE: off
    {CDB_ATOM_ROLE_IO_OBUF, CGA_KIND_INT, 301, 0},  // CGA_INT_OUTPUT_DUTY_CYCLE_DELAY
    {CDB_ATOM_ROLE_IO_OBUF, CGA_KIND_INT, 100, 0},  // CGA_INT_VOD
    {CDB_ATOM_ROLE_IO_OBUF, CGA_KIND_INT, 99, 0},   // CGA_INT_PRE_EMPHASIS
    // A fractional PLL: every divider 1 (0 is no divider), presets, phase selects and the fractional
    // division 0, no counter bypassed, its PL_AUX attribute vectors empty.
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_INT, 344, 0},     // CGA_INT_FPLL_M_CNT_PRESET
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_INT, 345, 0},     // CGA_INT_FPLL_M_CNT_PHASE_SELECT
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_INT, 346, 1},     // CGA_INT_FPLL_N_CNT_HI_DIV
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_INT, 347, 0},     // CGA_INT_FPLL_N_CNT_ODD_DIV
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_INT, 348, 1},     // CGA_INT_FPLL_N_CNT_LO_DIV
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_INT, 349, 1},     // CGA_INT_FPLL_M_CNT_HI_DIV
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_INT, 350, 1},     // CGA_INT_FPLL_M_CNT_LO_DIV
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_INT, 351, 1},     // CGA_INT_FPLL_L_CNT_DIV
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_INT, 426, 0},     // CGA_INT_FPLL_C_CNT_PRESET
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_INT, 427, 1},     // CGA_INT_FPLL_C_CNT_HI_DIV
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_INT, 428, 1},     // CGA_INT_FPLL_C_CNT_LO_DIV
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_INT, 429, 1},     // CGA_INT_FPLL_CASCADE_CNT_HI_DIV
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_INT, 430, 1},     // CGA_INT_FPLL_CASCADE_CNT_LO_DIV
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_INT, 431, 1},     // CGA_INT_FPLL_DPA_CNT_DIV
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_INT, 432, 0},     // CGA_INT_FPLL_VCO_PHASE_SELECT
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_UINT, 433, 0},    // CGA_UINT_FPLL_DSM_FRACTIONAL_DIVISION
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_BOOL, 628, 0},    // CGA_BOOL_FPLL_M_CNT_BYPASS
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_BOOL, 629, 0},    // CGA_BOOL_FPLL_N_CNT_BYPASS
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_BOOL, 630, 0},    // CGA_BOOL_FPLL_C_CNT_BYPASS
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_BOOL, 631, 0},    // CGA_BOOL_FPLL_L_CNT_BYPASS
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_BITVEC, 1223, 0}, // CGA_BITVEC_PL_AUX_ATTRIBUTES_0
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_BITVEC, 1224, 0}, // CGA_BITVEC_PL_AUX_ATTRIBUTES_1
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_BITVEC, 1225, 0}, // CGA_BITVEC_PL_AUX_ATTRIBUTES_2
    // A PLL output counter: fed by the VCO of FPLL 0, dividing by 1 + 1 from preset 0, not bypassed.
    {CDB_ATOM_ROLE_PLL_OUTPUT_COUNTER, CGA_KIND_ENUM, 5021, 0}, // CGA_ENUM_C_CNT_IN_SRC
    {CDB_ATOM_ROLE_PLL_OUTPUT_COUNTER, CGA_KIND_ENUM, 5022, 0}, // CGA_ENUM_PLL_C_CNT_FPLL_SRC
    {CDB_ATOM_ROLE_PLL_OUTPUT_COUNTER, CGA_KIND_INT, 426, 0},   // CGA_INT_FPLL_C_CNT_PRESET
    {CDB_ATOM_ROLE_PLL_OUTPUT_COUNTER, CGA_KIND_INT, 427, 1},   // CGA_INT_FPLL_C_CNT_HI_DIV
    {CDB_ATOM_ROLE_PLL_OUTPUT_COUNTER, CGA_KIND_INT, 428, 1},   // CGA_INT_FPLL_C_CNT_LO_DIV
    {CDB_ATOM_ROLE_PLL_OUTPUT_COUNTER, CGA_KIND_BOOL, 630, 0},  // CGA_BOOL_FPLL_C_CNT_BYPASS
    // A PLL reference-clock select: clock input 0, both inputs from clock pin 0, no PL_AUX attributes.
    {CDB_ATOM_ROLE_REFCLK_SELECT, CGA_KIND_ENUM, 180, 0},    // CGA_ENUM_PLL_SW_REFCLK_SRC
    {CDB_ATOM_ROLE_REFCLK_SELECT, CGA_KIND_ENUM, 5023, 0},   // CGA_ENUM_PLL_CLKIN_0_SRC
    {CDB_ATOM_ROLE_REFCLK_SELECT, CGA_KIND_ENUM, 5024, 0},   // CGA_ENUM_PLL_CLKIN_1_SRC
    {CDB_ATOM_ROLE_REFCLK_SELECT, CGA_KIND_BITVEC, 1223, 0}, // CGA_BITVEC_PL_AUX_ATTRIBUTES_0
    {CDB_ATOM_ROLE_REFCLK_SELECT, CGA_KIND_BITVEC, 1224, 0}, // CGA_BITVEC_PL_AUX_ATTRIBUTES_1
    {CDB_ATOM_ROLE_REFCLK_SELECT, CGA_KIND_BITVEC, 1225, 0}, // CGA_BITVEC_PL_AUX_ATTRIBUTES_2
    // A PLL external clock output: from counter C0.
    {CDB_ATOM_ROLE_PLL_EXTCLK_OUTPUT, CGA_KIND_ENUM, 178, 0}, // CGA_ENUM_PLL_EXTCLK_CNT_SRC
    // A RAM block: mixed-port feed-through mode 1, no clock duty-cycle dependence.
    {CDB_ATOM_ROLE_RAM, CGA_KIND_ENUM, 29, 1},  // CGA_ENUM_MIXED_FEED_MODE
    {CDB_ATOM_ROLE_RAM, CGA_KIND_ENUM, 125, 0}, // CGA_ENUM_CLOCK_DUTY_CYCLE_DEPENDENCE: off
    // A clock buffer: unregistered, powering up low, no test synchroniser; a clock select without its
    // test flip-flop; a clock burst with its core control and burst count off.
    {CDB_ATOM_ROLE_CLKBUF, CGA_KIND_ENUM, 42, 0},        // CGA_ENUM_CLKBUF_REGISTER_MODE
    {CDB_ATOM_ROLE_CLKBUF, CGA_KIND_ENUM, 132, 0},       // CGA_ENUM_REGISTER_POWER_UP
    {CDB_ATOM_ROLE_CLKBUF, CGA_KIND_ENUM, 205, 0},       // CGA_ENUM_CLKBUF_TEST_SYN
    {CDB_ATOM_ROLE_CLKSEL, CGA_KIND_ENUM, 206, 0},       // CGA_ENUM_CLKBUF_TEST_CFF
    {CDB_ATOM_ROLE_CLOCK_BURST, CGA_KIND_ENUM, 3517, 0}, // CGA_ENUM_GCLKBRST_CORECTL
    {CDB_ATOM_ROLE_CLOCK_BURST, CGA_KIND_ENUM, 3518, 0}, // CGA_ENUM_GCLKBRST_CLKBURSTCNT
    // A fractional PLL: its mimic feedback clock from the clock network (0).
    {CDB_ATOM_ROLE_FRACTIONAL_PLL, CGA_KIND_ENUM, 3519, 0}, // CGA_ENUM_PLL_MIMIC_FBCLK
    // A transceiver channel of the shared transceiver families: an 8-bit channel without the 8b/10b
    // coder and without double-width modes, its PMAs (de)serializing by 8.
    {CDB_ATOM_ROLE_HSSI_RX_PCS, CGA_KIND_BOOL, 172, 0}, // CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE
    {CDB_ATOM_ROLE_HSSI_RX_PCS, CGA_KIND_ENUM, 53, 0},  // CGA_ENUM_DEC_8B_10B_MODE: none
    {CDB_ATOM_ROLE_HSSI_RX_PCS, CGA_KIND_UINT, 38, 8},  // CGA_UINT_CHANNEL_WIDTH
    {CDB_ATOM_ROLE_HSSI_RX_PCS, CGA_KIND_BOOL, 57, 0},  // CGA_BOOL_USE_DOUBLE_DATA_MODE
    {CDB_ATOM_ROLE_HSSI_TX_PCS, CGA_KIND_BOOL, 171, 0}, // CGA_BOOL_USE_SERIALIZER_DOUBLE_DATA_MODE
    {CDB_ATOM_ROLE_HSSI_TX_PCS, CGA_KIND_ENUM, 48, 0},  // CGA_ENUM_ENC_8B_10B_MODE: none
    {CDB_ATOM_ROLE_HSSI_TX_PCS, CGA_KIND_UINT, 38, 8},  // CGA_UINT_CHANNEL_WIDTH
    {CDB_ATOM_ROLE_HSSI_TX_PCS, CGA_KIND_BOOL, 57, 0},  // CGA_BOOL_USE_DOUBLE_DATA_MODE
    {CDB_ATOM_ROLE_HSSI_RX_PMA, CGA_KIND_UINT, 120, 8}, // CGA_UINT_DESERIALIZATION_FACTOR
    {CDB_ATOM_ROLE_HSSI_TX_PMA, CGA_KIND_UINT, 121, 8}, // CGA_UINT_SERIALIZATION_FACTOR
    // The channel runs through its PCS (not PMA-direct), a basic receiver without forced signal detect.
    {CDB_ATOM_ROLE_HSSI_RX_PMA, CGA_KIND_BOOL, 371, 0}, // CGA_BOOL_PMA_DIRECT
    {CDB_ATOM_ROLE_HSSI_TX_PMA, CGA_KIND_BOOL, 371, 0}, // CGA_BOOL_PMA_DIRECT
    {CDB_ATOM_ROLE_HSSI_RX_PCS, CGA_KIND_BOOL, 371, 0}, // CGA_BOOL_PMA_DIRECT
    {CDB_ATOM_ROLE_HSSI_RX_PMA, CGA_KIND_BOOL, 71, 0},  // CGA_BOOL_FORCE_SIGNAL_DETECT
    {CDB_ATOM_ROLE_HSSI_RX_PCS, CGA_KIND_ENUM, 73, 0},  // CGA_ENUM_PROTOCOL_HINT: basic
    // A transceiver PLL at position 0 of its CMU, whose map gives it no logical input clock.
    {CDB_ATOM_ROLE_HSSI_PLL, CGA_KIND_UINT, 39, 0},     // CGA_UINT_QUAD_CHANNEL_NUMBER
    {CDB_ATOM_ROLE_HSSI_CMU, CGA_KIND_ENUM_VEC, 5, 10}, // CGA_ENUM_VEC_CMU_PLL_LOGICAL_TO_PHYSICAL
    // What the transceiver setting groups read of a channel, its quad's CMU, its PLLs and the PCI Express
    // hard IP: an unbonded, unchecked channel without self test or alignment pattern, a CMU dividing by
    // one, a PLL at the lowest charge-pump current, a root-port hard IP with no BAR, ECC or Gen2 link.
    {CDB_ATOM_ROLE_HSSI_RX_PCS, CGA_KIND_ENUM, 52, 0},     // CGA_ENUM_RX_CHANNEL_MODE
    {CDB_ATOM_ROLE_HSSI_RX_PCS, CGA_KIND_ENUM, 63, 0},     // CGA_ENUM_CHANNEL_BONDING: none
    {CDB_ATOM_ROLE_HSSI_RX_PCS, CGA_KIND_UINT, 40, 0},     // CGA_UINT_RUN_LENGTH
    {CDB_ATOM_ROLE_HSSI_RX_PCS, CGA_KIND_BOOL, 54, 0},     // CGA_BOOL_RUN_LENGTH_CHECK
    {CDB_ATOM_ROLE_HSSI_RX_PCS, CGA_KIND_BOOL, 181, 0},    // CGA_BOOL_DOUBLE_WIDTH
    {CDB_ATOM_ROLE_HSSI_RX_PCS, CGA_KIND_UINT, 41, 0},     // CGA_UINT_ALIGN_PATTERN_LENGTH
    {CDB_ATOM_ROLE_HSSI_RX_PCS, CGA_KIND_STRING, 0, 0},    // CGA_STRING_ALIGN_PATTERN: empty
    {CDB_ATOM_ROLE_HSSI_RX_PCS, CGA_KIND_BOOL, 201, 0},    // CGA_BOOL_SELF_TEST
    {CDB_ATOM_ROLE_HSSI_RX_PCS, CGA_KIND_ENUM, 56, 0},     // CGA_ENUM_SELF_TEST_MODE
    {CDB_ATOM_ROLE_HSSI_TX_PCS, CGA_KIND_ENUM, 24, 0},     // CGA_ENUM_TX_CHANNEL_MODE
    {CDB_ATOM_ROLE_HSSI_TX_PCS, CGA_KIND_ENUM, 63, 0},     // CGA_ENUM_CHANNEL_BONDING: none
    {CDB_ATOM_ROLE_HSSI_TX_PCS, CGA_KIND_BOOL, 201, 0},    // CGA_BOOL_SELF_TEST
    {CDB_ATOM_ROLE_HSSI_TX_PCS, CGA_KIND_ENUM, 56, 0},     // CGA_ENUM_SELF_TEST_MODE
    {CDB_ATOM_ROLE_HSSI_CMU, CGA_KIND_ENUM, 47, 0},        // CGA_ENUM_BONDED_QUAD_MODE: none
    {CDB_ATOM_ROLE_HSSI_CMU, CGA_KIND_UINT, 74, 1},        // CGA_UINT_CMU_REFCLK_DIVIDER
    {CDB_ATOM_ROLE_HSSI_CMU, CGA_KIND_UINT, 73, 1},        // CGA_UINT_CMU_TX_DIVIDER
    {CDB_ATOM_ROLE_HSSI_PLL, CGA_KIND_INT, 317, 20},       // CGA_INT_CHARGE_PUMP_CURRENT
    {CDB_ATOM_ROLE_HSSI_PLL, CGA_KIND_INT, 320, 0},        // CGA_INT_VOLTAGE_REGULATOR
    {CDB_ATOM_ROLE_HSSI_PLL, CGA_KIND_ENUM, 35, 0},        // CGA_ENUM_PLL_TYPE
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_ENUM, 93, 0},   // CGA_ENUM_PCIE_HIP_MODE: root port
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_UINT, 255, 1},  // CGA_UINT_PCIE_CORE_CLOCK_DIVIDER
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_UINT, 165, 1},  // CGA_UINT_PCIE_LANES
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 288, 0},  // CGA_BOOL_PCIE_GEN2
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BITVEC, 2, 8},  // the lane mask, 8 bits
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_STRING, 17, 0}, // CGA_STRING_PCIE_MRAM_BIST: empty
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 402, 0},  // CGA_BOOL_PCIE_RAM0_ECC
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 404, 0},  // CGA_BOOL_PCIE_RAM1_ECC
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 403, 0},  // CGA_BOOL_PCIE_RAM2_ECC
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_UINT, 232, 0},  // CGA_UINT_PCIE_BAR0_SIZE
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 305, 0},  // CGA_BOOL_PCIE_BAR0_IO_SPACE
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 306, 0},  // CGA_BOOL_PCIE_BAR0_64BIT
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 307, 0},  // CGA_BOOL_PCIE_BAR0_PREFETCHABLE
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_UINT, 233, 0},  // CGA_UINT_PCIE_BAR1_SIZE
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 308, 0},  // CGA_BOOL_PCIE_BAR1_IO_SPACE
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 309, 0},  // CGA_BOOL_PCIE_BAR1_64BIT
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 310, 0},  // CGA_BOOL_PCIE_BAR1_PREFETCHABLE
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_UINT, 234, 0},  // CGA_UINT_PCIE_BAR2_SIZE
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 311, 0},  // CGA_BOOL_PCIE_BAR2_IO_SPACE
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 312, 0},  // CGA_BOOL_PCIE_BAR2_64BIT
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 313, 0},  // CGA_BOOL_PCIE_BAR2_PREFETCHABLE
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_UINT, 235, 0},  // CGA_UINT_PCIE_BAR3_SIZE
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 314, 0},  // CGA_BOOL_PCIE_BAR3_IO_SPACE
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 315, 0},  // CGA_BOOL_PCIE_BAR3_64BIT
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 316, 0},  // CGA_BOOL_PCIE_BAR3_PREFETCHABLE
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_UINT, 236, 0},  // CGA_UINT_PCIE_BAR4_SIZE
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 317, 0},  // CGA_BOOL_PCIE_BAR4_IO_SPACE
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 318, 0},  // CGA_BOOL_PCIE_BAR4_64BIT
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 319, 0},  // CGA_BOOL_PCIE_BAR4_PREFETCHABLE
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_UINT, 237, 0},  // CGA_UINT_PCIE_BAR5_SIZE
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 320, 0},  // CGA_BOOL_PCIE_BAR5_IO_SPACE
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 321, 0},  // CGA_BOOL_PCIE_BAR5_64BIT
    {CDB_ATOM_ROLE_HSSI_PCIE_HIP, CGA_KIND_BOOL, 322, 0},  // CGA_BOOL_PCIE_BAR5_PREFETCHABLE
    // The oldest transceiver family's blocks: an 8-bit channel 0 of its quad, without the termination
    // voltage signal, whose transmitter takes its PLL's first clock and whose receiver its CRU's input 0
    // of the CMU's maps; the CMU PLL and the clock divider on their first map entries.
    {CDB_ATOM_ROLE_HSSI_TX, CGA_KIND_UINT, 39, 0},                // the channel within the quad
    {CDB_ATOM_ROLE_HSSI_TX, CGA_KIND_UINT, 38, 8},                // CGA_UINT_CHANNEL_WIDTH
    {CDB_ATOM_ROLE_HSSI_TX, CGA_KIND_BOOL, 57, 0},                // CGA_BOOL_USE_DOUBLE_DATA_MODE
    {CDB_ATOM_ROLE_HSSI_TX, CGA_KIND_BOOL, 214, 1},               // the first of the PLL's two clocks
    {CDB_ATOM_ROLE_HSSI_TX, CGA_KIND_BOOL, 223, 0},               // no termination-voltage signal
    {CDB_ATOM_ROLE_HSSI_RX, CGA_KIND_UINT, 39, 0},                // the channel within the quad
    {CDB_ATOM_ROLE_HSSI_RX, CGA_KIND_UINT, 108, 0},               // the CRU's logical clock input
    {CDB_ATOM_ROLE_HSSI_RX, CGA_KIND_UINT, 38, 8},                // CGA_UINT_CHANNEL_WIDTH
    {CDB_ATOM_ROLE_HSSI_RX, CGA_KIND_BOOL, 57, 0},                // CGA_BOOL_USE_DOUBLE_DATA_MODE
    {CDB_ATOM_ROLE_HSSI_RX, CGA_KIND_BOOL, 223, 0},               // no termination-voltage signal
    {CDB_ATOM_ROLE_HSSI_CMU_PLL, CGA_KIND_UINT, 109, 0},          // the PLL's logical clock input
    {CDB_ATOM_ROLE_HSSI_CMU_PLL, CGA_KIND_UINT, 117, 0},          // the PLL within the quad
    {CDB_ATOM_ROLE_HSSI_CMU_CLOCK_DIVIDER, CGA_KIND_INT, 192, 0}, // the divider's entry of the CMU's map
};

void fill(CGA_SETTING_STORE& store, unsigned atom, const CGA_ATOM_DEFAULT& entry) {
    if (store.has(atom, entry.kind, entry.id))
        return;
    switch (entry.kind) {
    case CGA_KIND_BOOL:
        store.set_bool(atom, entry.id, entry.value != 0);
        break;
    case CGA_KIND_ENUM:
        store.set_enum(atom, entry.id, static_cast<int>(entry.value));
        break;
    case CGA_KIND_INT:
        store.set_int(atom, entry.id, static_cast<long32>(entry.value));
        break;
    case CGA_KIND_UINT:
        store.set_uint(atom, entry.id, static_cast<ulong32>(entry.value));
        break;
    case CGA_KIND_STRING: // an empty text
        store.set_string(atom, entry.id, std::string());
        break;
    case CGA_KIND_ENUM_VEC: // a vector of `value` entries, all 0
        store.set_enum_vector(atom, entry.id, std::vector<int>(static_cast<std::size_t>(entry.value), 0));
        break;
    case CGA_KIND_BITVEC: {
        // A vector of `value` bits, all 0.
        ZTL_BOOL_VECTOR bits;
        bits.resize(static_cast<unsigned>(entry.value));
        store.set_bitvec(atom, entry.id, bits);
        break;
    }
    default:
        break;
    }
}

} // namespace

const std::vector<CGA_ATOM_DEFAULT>& cga_atom_defaults() {
    return s_defaults;
}

void cga_fill_atom_defaults(const CDB_ATOM_NETLIST& netlist, CGA_SETTING_STORE& store) {
    // The defaults of each atom type, found once per type (look-ups only, never iterated).
    std::unordered_map<int, std::vector<const CGA_ATOM_DEFAULT*>> by_type;
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list()) {
        if (atom == nullptr)
            continue;
        auto found = by_type.find(static_cast<int>(atom->get_atom_type()));
        if (found == by_type.end()) {
            std::vector<const CGA_ATOM_DEFAULT*> entries;
            for (const CGA_ATOM_DEFAULT& entry : s_defaults)
                if (atom->has_role(entry.role))
                    entries.push_back(&entry);
            found = by_type.emplace(static_cast<int>(atom->get_atom_type()), std::move(entries)).first;
        }
        for (const CGA_ATOM_DEFAULT* entry : found->second)
            fill(store, atom->get_id(), *entry);
    }
}

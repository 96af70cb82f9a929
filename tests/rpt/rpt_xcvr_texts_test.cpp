// The setting texts of RPT_COLLECTOR_UTIL: the table's members as one case table, and the members with
// rules of their own.
#include "rpt_xcvr_fixture.h"

#include "devicebase/dev_database.h"
#include "msgcore/msg_post.h"
#include "netutil/cut_velmorv_hssi_pma_util.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace rpt_test {
namespace {

using U = RPT_COLLECTOR_UTIL;
// The fractional PLL's delta-sigma fraction "K/D" (a string setting).
constexpr int CGA_STRING_FPLL_K_FRACTION_ID = 9103;
using MEMBER = void (*)(CDB_ATOM_NODE*, std::string&);

const char* getter(CGA_DATA_KIND kind) {
    return kind == CGA_KIND_BOOL   ? "get_bool_data"
           : kind == CGA_KIND_ENUM ? "get_enum_data"
           : kind == CGA_KIND_INT  ? "get_int_data"
           : kind == CGA_KIND_UINT ? "get_uint_data"
                                   : "get_time_data";
}

// One member on one of its kinds: the setting it reads, a value and its text, and whether a failed read
// stops the run (with the call and the variable as its text) or shows "N/A".
struct CASE {
    const char* name;
    MEMBER member;
    int type;
    CGA_DATA_KIND kind;
    int id;
    const char* setting;
    long long value;
    const char* time; // the value of a time setting
    const char* text;
    bool must_read;
    const char* variable = nullptr;
};

#define M(member) #member, U::member
#define BOOL(id) CGA_KIND_BOOL, id, #id
#define ENUM(id) CGA_KIND_ENUM, id, #id
#define UINT(id) CGA_KIND_UINT, id, #id
#define INT(id) CGA_KIND_INT, id, #id
#define TIME(id) CGA_KIND_TIME, id, #id
const bool MUST = true, OR_NA = false;

const CASE s_cases[] = {
    {M(get_rx_data_source_text), RX_DESER, BOOL(CGA_BOOL_PMA_DIRECT_DATAPATH), 1, nullptr, "PMA", MUST},
    {M(get_pcs_protocol_mode_text), RX_8G_PCS, ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_PROT_MODE), 10, nullptr,
     "pipe_g3", MUST},
    {M(get_pcs_protocol_mode_text), TX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_PROT_MODE), 1, nullptr,
     "teng_baser_mode", MUST},
    {M(get_pcs10g_rx_gearbox_input_width_text), RX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_GB_RX_IDWIDTH), 3,
     nullptr, "width_66", MUST},
    {M(get_pcs10g_rx_gearbox_output_width_text), RX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_GB_RX_ODWIDTH),
     1, nullptr, "width_40", MUST},
    {M(get_pcs10g_rx_loopback_mode_text), RX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_LPBK_MODE), 1, nullptr,
     "lpbk_en", MUST},
    {M(get_pcs10g_rx_descrambler_bypass_text), RX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_DESCRM_BYPASS), 1,
     nullptr, "descrm_bypass_en", MUST},
    {M(get_pcs10g_rx_descrambler_mode_text), RX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_DESCRM_MODE), 1,
     nullptr, "sync", MUST},
    {M(get_pcs10g_rx_frame_sync_bypass_text), RX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_FRMSYNC_BYPASS), 0,
     nullptr, "frmsync_bypass_dis", MUST},
    {M(get_pcs10g_rx_frame_sync_metaframe_length_text), RX_10G_PCS,
     ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_FRMSYNC_MFRM_LENGTH), 1, nullptr, "frmsync_mfrm_length_min", MUST},
    {M(get_pcs10g_rx_64b66b_decoder_sm_bypass_text), RX_10G_PCS,
     ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_DEC_64B66B_RXSM_BYPASS), 1, nullptr, "dec_64b66b_rxsm_bypass_en", MUST},
    {M(get_pcs10g_rx_sm_bypass_text), RX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_RX_SM_BYPASS), 1, nullptr,
     "rx_sm_bypass_en", MUST},
    {M(get_pcs10g_rx_crc_check_bypass_text), RX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_CRCCHK_BYPASS), 0,
     nullptr, "crcchk_bypass_dis", MUST},
    {M(get_pcs10g_rx_fifo_mode_text), RX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_RXFIFO_MODE), 1, nullptr,
     "phase_comp", MUST},
    {M(get_pcs10g_rx_master_clock_text), RX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_MASTER_CLK_SEL), 2,
     nullptr, "master_refclk_dig", MUST},
    {M(get_pcs10g_rx_read_clock_text), RX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_RD_CLK_SEL), 1, nullptr,
     "rd_rx_pld_clk", MUST},
    {M(get_pcs8g_hip_mode_text), RX_8G_PCS, ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_HIP_MODE), 1, nullptr, "en_hip",
     MUST},
    {M(get_pcs8g_hip_mode_text), TX_8G_PCS, ENUM(CGA_ENUM_HD_PCS8G_DIGI_TX_HIP_MODE), 0, nullptr, "dis_hip",
     MUST},
    {M(get_pcs8g_pcs_bypass_text), RX_8G_PCS, ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_PCS_BYPASS), 1, nullptr,
     "en_pcs_bypass", MUST},
    {M(get_pcs8g_pcs_bypass_text), TX_8G_PCS, ENUM(CGA_ENUM_HD_PCS8G_DIGI_TX_PCS_BYPASS), 0, nullptr,
     "dis_pcs_bypass", MUST},
    {M(get_pcs8g_rx_word_aligner_mode_text), RX_8G_PCS, ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_WA_BOUNDARY_LOCK_CTRL),
     1, nullptr, "sync_sm", MUST},
    {M(get_pcs8g_rx_run_length_check_text), RX_8G_PCS, ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_RUNLENGTH_CHECK), 2,
     nullptr, "en_runlength_dw", MUST},
    {M(get_pcs8g_rx_deskew_text), RX_8G_PCS, ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_DESKEW), 2, nullptr, "en_xaui",
     MUST},
    {M(get_pcs8g_rx_rate_match_text), RX_8G_PCS, ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_RATE_MATCH), 1, nullptr,
     "xaui_rm", MUST},
    {M(get_pcs8g_rx_8b10b_decoder_text), RX_8G_PCS, ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_EIGHTB_TENB_DECODER), 1,
     nullptr, "en_8b10b_ibm", MUST},
    {M(get_pcs8g_rx_byte_deserializer_text), RX_8G_PCS, ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_BYTE_DESERIALIZER), 1,
     nullptr, "en_bds_by_2", MUST},
    {M(get_pcs8g_rx_byte_order_text), RX_8G_PCS, ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_BYTE_ORDER), 1, nullptr,
     "en_pcs_ctrl_eight_bit_bo", MUST},
    {M(get_pcs8g_phase_compensation_fifo_text), RX_8G_PCS,
     ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_PHASE_COMPENSATION_FIFO), 1, nullptr, "normal_latency", MUST},
    {M(get_pcs8g_phase_compensation_fifo_text), TX_8G_PCS,
     ENUM(CGA_ENUM_HD_PCS8G_DIGI_TX_PHASE_COMPENSATION_FIFO), 2, nullptr, "register_fifo", MUST},
    {M(get_mode_text), RX_DESER, UINT(CGA_UINT_MODE), 3, nullptr, "3", MUST},
    {M(get_mode_text), TX_CGB, UINT(CGA_UINT_MODE), 5, nullptr, "5", MUST},
    {M(get_auto_negotiation_text), TX_SER, BOOL(CGA_BOOL_AUTO_NEGOTIATION), 0, nullptr, "Off", MUST},
    {M(get_enable_bit_slip_text), RX_DESER, BOOL(CGA_BOOL_RX_BITSLIP_ENABLE), 1, nullptr, "True", OR_NA},
    {M(get_rx_dc_gain_text), RX_BUF, UINT(CGA_UINT_RX_DC_GAIN), 7, nullptr, "7", OR_NA},
    {M(get_pma_termination_text), RX_BUF, ENUM(CGA_ENUM_PM_RX_SD_TERM_SEL), 1, nullptr, "100 Ohms", MUST},
    {M(get_pma_termination_text), TX_BUF, ENUM(CGA_ENUM_PM_TX_TERM_SEL), 2, nullptr, "120 Ohms", MUST},
    {M(get_rx_equalization_bandwidth_text), RX_BUF, ENUM(CGA_ENUM_RX_EQ_BW_SEL), 2, nullptr, "eq_bw_3",
     OR_NA},
    {M(get_rx_serial_loopback_text), RX_BUF, ENUM(CGA_ENUM_RX_SERIAL_LPBK), 1, nullptr, "serial_lpbk_en",
     OR_NA},
    {M(get_pcs8g_byte_serializer_text), TX_8G_PCS, ENUM(CGA_ENUM_HD_PCS8G_DIGI_TX_BYTE_SERIALIZER), 1,
     nullptr, "en_bs_by_2", MUST},
    {M(get_pcs8g_8b10b_encoder_text), TX_8G_PCS, ENUM(CGA_ENUM_HD_PCS8G_DIGI_TX_EIGHTB_TENB_ENCODER), 2,
     nullptr, "en_8b10b_sgx", MUST},
    {M(get_pcs8g_tx_bitslip_text), TX_8G_PCS, ENUM(CGA_ENUM_HD_PCS8G_DIGI_TX_TX_BITSLIP), 1, nullptr,
     "en_tx_bitslip", MUST},
    {M(get_pcs8g_ctrl_plane_bonding_consumption_text), TX_8G_PCS,
     ENUM(CGA_ENUM_HD_PCS8G_DIGI_TX_CTRL_PLANE_BONDING_CONSUMPTION), 1, nullptr, "bundled_master", MUST},
    {M(get_pcs10g_ctrl_plane_bonding_text), TX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_CTRL_PLANE_BONDING),
     1, nullptr, "ctrl_master", MUST},
    {M(get_pcs10g_write_clock_text), TX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_WR_CLK_SEL), 2, nullptr,
     "wr_tx_pcs_clk", MUST},
    {M(get_pcs10g_gearbox_input_width_text), TX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_GB_TX_IDWIDTH), 4,
     nullptr, "width_67", MUST},
    {M(get_pcs10g_gearbox_output_width_text), TX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_GB_TX_ODWIDTH), 0,
     nullptr, "width_32", MUST},
    {M(get_pcs10g_tx_fifo_mode_text), TX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_TXFIFO_MODE), 3, nullptr,
     "clk_comp", MUST},
    {M(get_pcs10g_frame_generator_bypass_text), TX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_FRMGEN_BYPASS), 1,
     nullptr, "frmgen_bypass_en", MUST},
    {M(get_pcs10g_metaframe_length_text), TX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_FRMGEN_MFRM_LENGTH), 0,
     nullptr, "frmgen_mfrm_length_2048", MUST},
    {M(get_pcs10g_crc_generator_bypass_text), TX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_CRCGEN_BYPASS), 1,
     nullptr, "crcgen_bypass_en", MUST},
    {M(get_pcs10g_64b66b_encoder_bypass_text), TX_10G_PCS,
     ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_ENC_64B66B_TXSM_BYPASS), 0, nullptr, "enc_64b66b_txsm_bypass_dis", MUST},
    {M(get_pcs10g_scrambler_bypass_text), TX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_BYPASS), 1,
     nullptr, "scrm_bypass_en", MUST},
    {M(get_pcs10g_scrambler_seed_text), TX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_SEED), 2, nullptr,
     "scram_seed_max", MUST},
    {M(get_pcs10g_scrambler_mode_text), TX_10G_PCS, ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_MODE), 1, nullptr,
     "sync", MUST},
    {M(get_tx_preemphasis_pre_tap_text), TX_BUF, UINT(CGA_UINT_TX_PRE_EMP_PRE_TAP), 4, nullptr, "4", OR_NA},
    {M(get_tx_vod_main_tap_text), TX_BUF, UINT(CGA_UINT_TX_VOD_MAIN_TAP), 50, nullptr, "50", OR_NA},
    {M(get_tx_preemphasis_first_post_tap_text), TX_BUF, UINT(CGA_UINT_TX_PRE_EMP_1ST_POST_TAP), 1, nullptr,
     "1", OR_NA},
    {M(get_tx_preemphasis_second_post_tap_text), TX_BUF, UINT(CGA_UINT_TX_PRE_EMP_2ND_POST_TAP), 2, nullptr,
     "2", OR_NA},
    {M(get_tx_slew_rate_text), TX_BUF, UINT(CGA_UINT_TX_SLEW_RATE), 5, nullptr, "5", OR_NA},
    {M(get_tx_rx_detect_text), TX_BUF, UINT(CGA_UINT_TX_RX_DET), 0, nullptr, "0", OR_NA},
    {M(get_x1_clock_source_text), TX_CGB, ENUM(CGA_ENUM_X1_CLOCK_SOURCE_SEL), 3, nullptr, "same_ch_txpll",
     MUST},
    {M(get_xn_clock_source_text), TX_CGB, ENUM(CGA_ENUM_XN_CLOCK_SOURCE_SEL), 1, nullptr, "xn_dn", MUST},
    {M(get_x1_div_m_text), TX_CGB, UINT(CGA_UINT_X1_DIV_M_SEL), 2, nullptr, "2", MUST},
    {M(get_reference_clock_frequency_text), CDR_PLL, TIME(CGA_TIME_REFERENCE_CLOCK_FREQUENCY), 0, "125 MHz",
     "125.000000 MHz", MUST, "reference_clock_frequency"},
    {M(get_reference_clock_frequency_text), COUNTER, TIME(CGA_TIME_REFERENCE_CLOCK_FREQUENCY), 0, "2 GHz",
     "2.000000000 GHz", MUST, "reference_clock_frequency"},
    {M(get_m_counter_text), LC_PLL, INT(CGA_INT_M_COUNTER), 20, nullptr, "20", MUST},
    {M(get_pd_l_counter_text), ATT_CDR, INT(CGA_INT_PD_L_COUNTER), 2, nullptr, "2", MUST},
    {M(get_pfd_l_counter_text), CDR_PLL, INT(CGA_INT_PFD_L_COUNTER), -1, nullptr, "-1", MUST},
    {M(get_reference_clock_divider_text), LC_PLL, INT(CGA_INT_REF_CLK_DIV), 4, nullptr, "4", MUST},
    {M(get_pcie_frequency_control_text), CDR_PLL, ENUM(CGA_ENUM_PCIE_FREQ_CONTROL), 1, nullptr, "pcie_125mhz",
     MUST},
    {M(get_pfd_feedback_source_text), CDR_PLL, ENUM(CGA_ENUM_FB_SEL), 1, nullptr, "extclk", MUST},
    {M(get_l_counter_text), LC_PLL, INT(CGA_INT_L_COUNTER), 8, nullptr, "8", MUST},
    {M(get_vco_select_text), LC_PLL, ENUM(CGA_ENUM_LCVCO_SEL), 1, nullptr, "low_freq", MUST},
    {M(get_pll_enable_text), FPLL, BOOL(CGA_BOOL_PLL_ENABLE), 0, nullptr, "Off", MUST},
    {M(get_counter_odd_divider_even_duty_text), COUNTER, BOOL(CGA_BOOL_DPRIO0_CNT_ODD_DIV_EVEN_DUTY_EN), 1,
     nullptr, "On", MUST},
    {M(get_c_counter_ph_mux_prst_text), COUNTER, INT(CGA_INT_C_CNT_PH_MUX_PRST), 3, nullptr, "3", MUST},
    {M(get_c_counter_prst_text), COUNTER, INT(CGA_INT_C_CNT_PRST), 2, nullptr, "2", MUST},
    {M(get_rx_ac_gain_text), RX_BUF, UINT(CGA_UINT_RX_AC_GAIN), 9, nullptr, "9", OR_NA},
    {M(get_tx_data_source_text), TX_SER, BOOL(CGA_BOOL_PMA_DIRECT_DATAPATH), 1, nullptr, "Core", MUST},
    {M(get_tx_rx_detect_output_text), TX_BUF, ENUM(CGA_ENUM_TX_RX_DET_OUTPUT), 1, nullptr, "rx_det_qpi_out",
     OR_NA},
    {M(get_reference_clock_selection_text), LC_PLL, ENUM(CGA_ENUM_REFCLK_SEL), 1, nullptr, "ref_iqclk0",
     MUST},
    {M(get_reference_clock_selection_text), CDR_REFCLK_SELECT, ENUM(CGA_ENUM_CDR_REFCLK_SELECT), 5, nullptr,
     "rx_iqclk0", MUST},
    {M(get_pll_clkin_0_source_text), PLL_REFCLK_SELECT, ENUM(CGA_ENUM_PLL_CLKIN_0_SRC), 4, nullptr,
     "Core clock", MUST, "clkin_0_src"},
    {M(get_pll_clkin_1_source_text), PLL_REFCLK_SELECT, ENUM(CGA_ENUM_PLL_CLKIN_1_SRC), 1, nullptr,
     "Clock pin 1", MUST, "clkin_1_src"},
};

void set_setting(const CDB_ATOM_NODE* a, const CASE& c) {
    CGA_SETTING_STORE& store = CGA_SETTING_STORE::get();
    switch (c.kind) {
    case CGA_KIND_BOOL:
        store.set_bool(a->get_id(), c.id, c.value != 0);
        break;
    case CGA_KIND_ENUM:
        store.set_enum(a->get_id(), c.id, static_cast<int>(c.value));
        break;
    case CGA_KIND_INT:
        store.set_int(a->get_id(), c.id, static_cast<long32>(c.value));
        break;
    case CGA_KIND_UINT:
        store.set_uint(a->get_id(), c.id, static_cast<ulong32>(c.value));
        break;
    default:
        store.set_string(a->get_id(), c.id, c.time);
        break;
    }
}

using XcvrTextsTest = XCVR_TEST;

// Every table member: its text on its kind, what a failed read does, and what an atom of another kind gets.
TEST_F(XcvrTextsTest, EveryTableMemberReadsItsKindsAndFallsBackByItsRule) {
    for (const CASE& c : s_cases) {
        SCOPED_TRACE(std::string(c.name) + " on type " + std::to_string(c.type));
        CDB_ATOM_NODE* a = atom(c.type, std::string(c.name) + std::to_string(c.type));
        std::string text = "before";
        const std::string failed = std::string("cga_current_interface()->") + getter(c.kind) + "(atom, " +
                                   c.setting + ", &" +
                                   (c.variable != nullptr     ? c.variable
                                    : c.kind == CGA_KIND_BOOL ? "bool_value"
                                    : c.kind == CGA_KIND_ENUM ? "enum_value"
                                    : c.kind == CGA_KIND_INT  ? "int_value"
                                                              : "uint_value") +
                                   ")";
        if (c.must_read) {
            EXPECT_INTERNAL_ERROR(c.member(a, text), failed, "RPT");
        } else {
            c.member(a, text);
            EXPECT_EQ(text, "N/A");
        }
        set_setting(a, c);
        c.member(a, text);
        EXPECT_EQ(text, c.text);

        // Another kind: "N/A", except that the protocol text is kept and the data sources stop.
        CDB_ATOM_NODE* other = atom(LCELL_COMB, std::string(c.name) + "_other" + std::to_string(c.type));
        text = "kept";
        const std::string member = c.name;
        if (member == "get_rx_data_source_text")
            EXPECT_INTERNAL_ERROR(c.member(other, text), "atom->is_hssi_pma_rx_deser()", "RPT");
        else if (member == "get_tx_data_source_text")
            EXPECT_INTERNAL_ERROR(c.member(other, text), "atom->is_hssi_pma_tx_ser()", "RPT");
        else {
            c.member(other, text);
            EXPECT_EQ(text, member == "get_pcs_protocol_mode_text" ? "kept" : "N/A");
        }
    }
}

TEST_F(XcvrTextsTest, GenericBoolAndEnumReadsGiveTheirTextsAndWhetherTheyRead) {
    CDB_ATOM_NODE* a = atom(RX_DESER, "d");
    std::string text;
    EXPECT_FALSE(U::get_bool_setting(a, CGA_BOOL_SDCLK_ENABLE, &text));
    EXPECT_EQ(text, "N/A");
    set_bool(a, CGA_BOOL_SDCLK_ENABLE, false);
    EXPECT_TRUE(U::get_bool_setting(a, CGA_BOOL_SDCLK_ENABLE, &text));
    EXPECT_EQ(text, "Off");
    // A value without a user string shows its debug string.
    set_enum(a, CGA_ENUM_HD_SMRT_COM_PCS_PMA_IF_PPMSEL, 2);
    EXPECT_TRUE(U::get_enum_setting(a, CGA_ENUM_HD_SMRT_COM_PCS_PMA_IF_PPMSEL, &text));
    EXPECT_EQ(text, "ppmsel_300");
    set_enum(a, CGA_ENUM_FB_SEL, 7);
    EXPECT_TRUE(U::get_enum_setting(a, CGA_ENUM_FB_SEL, &text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(U::get_enum_setting(a, CGA_ENUM_PM_RX_SD_TERM_SEL, &text));
    EXPECT_EQ(text, "N/A");
}

// The stand-in's time units: 9 MHz, 13 Gbps (a frequency reads as the rate it carries). A CDR PLL's data
// rate is twice its output frequency, written in the unit that labels it.
TEST_F(XcvrTextsTest, CdrDataRateIsTwiceTheOutputFrequencyInTheUnitItIsLabelledWith) {
    CDB_ATOM_NODE* cdr = atom(CDR_PLL, "cdr");
    CDB_ATOM_NODE* att = atom(ATT_CDR, "att");
    CDB_ATOM_NODE* cgb = atom(TX_CGB, "cgb");
    CDB_ATOM_NODE* buf = atom(RX_BUF, "buf");
    std::string text;
    EXPECT_INTERNAL_ERROR(U::get_data_rate_text(cdr, text),
                          "cga_current_interface()->get_time_data(atom, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, "
                          "&output_clock_frequency)",
                          "RPT");
    EXPECT_INTERNAL_ERROR(U::get_data_rate_text(cgb, text),
                          "cga_current_interface()->get_time_data(atom, CGA_TIME_DATA_RATE, &data_rate)",
                          "RPT");
    set_time(cdr, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, "3125 MHz");
    set_time(att, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, "5.15625 GHz");
    set_time(cgb, CGA_TIME_DATA_RATE, "6250 Mbps");
    U::get_data_rate_text(cdr, text);
    EXPECT_EQ(text, "6.25 Gbps");
    U::get_data_rate_text(att, text);
    EXPECT_EQ(text, "10.31 Gbps");
    U::get_data_rate_text(cgb, text);
    EXPECT_EQ(text, "6.25 Gbps");
    U::get_data_rate_text(buf, text);
    EXPECT_EQ(text, "N/A");
    // The output frequency itself is written in its own unit, with that unit's precision.
    U::get_output_clock_frequency_text(cdr, text);
    EXPECT_EQ(text, "3125.000000 MHz");
}

TEST_F(XcvrTextsTest, VccelaValueOneShowsValueTwoOnlyOnAPartThatHardCodesIt) {
    const auto build = [&](bool hardcoded) {
        build_device([&](DEV_DEVICE_DATA& d) {
            if (hardcoded)
                d.m_basic.set_2d_int_data(CUT_HARDCODED_SUPPLY_VOLTAGES_TABLE, {{19, 10}});
        });
    };
    CDB_ATOM_NODE* one = atom(RX_BUF, "one");
    CDB_ATOM_NODE* two = atom(RX_BUF, "two");
    set_enum(one, CGA_ENUM_RX_VCCELA_SUPPLY_VOLTAGE, 1);
    set_enum(two, CGA_ENUM_RX_VCCELA_SUPPLY_VOLTAGE, 2);
    std::string text;
    for (bool hardcoded : {false, true}) {
        SCOPED_TRACE(hardcoded);
        build(hardcoded);
        U::get_rx_vccela_supply_voltage_text(one, text);
        EXPECT_EQ(text, hardcoded ? "vccela_1p0v" : "vccela_1p1v");
        U::get_rx_vccela_supply_voltage_text(two, text);
        EXPECT_EQ(text, "vccela_1p0v");
    }
    U::get_rx_vccela_supply_voltage_text(atom(RX_BUF, "unset"), text);
    EXPECT_EQ(text, "N/A");
}

// The Windows-only 64-bit format is replaced by PRIu64: both values print exactly.
TEST_F(XcvrTextsTest, FractionalDivisionPrintsBothSixtyFourBitValuesExactly) {
    CDB_ATOM_NODE* fpll = atom(FPLL, "fpll");
    std::string text;
    U::get_fractional_pll_type_text(fpll, text);
    EXPECT_EQ(text, "Integer PLL");
    U::get_fractional_division_text(fpll, text);
    EXPECT_EQ(text, "N/A");
    set_string(fpll, CGA_STRING_FPLL_K_FRACTION_ID, "1099511627776/3");
    U::get_fractional_pll_type_text(fpll, text);
    EXPECT_EQ(text, "Fractional PLL");
    U::get_fractional_division_text(fpll, text);
    EXPECT_EQ(text, "1099511627776 / 3");
    // Without the fraction text the modulator's 32-bit K counts 2^32ths.
    CDB_ATOM_NODE* dsm = atom(FPLL, "dsm");
    set_uint(dsm, 433, 4294967295u);
    U::get_fractional_division_text(dsm, text);
    EXPECT_EQ(text, "4294967295 / 4294967296");
    // A malformed fraction fails the query.
    set_string(dsm, CGA_STRING_FPLL_K_FRACTION_ID, "3/0");
    U::get_fractional_pll_type_text(dsm, text);
    EXPECT_EQ(text, "N/A");
}

TEST_F(XcvrTextsTest, BandwidthAndOperationModeComeFromTheInstanceOptions) {
    CDB_ATOM_NODE* fpll = atom(FPLL, "fpll");
    CDB_ATOM_NODE* lc = atom(LC_PLL, "lc");
    std::string text;
    U::get_pll_bandwidth_text(fpll, text);
    EXPECT_EQ(text, "AUTO");
    U::get_pll_operation_mode_text(fpll, text);
    EXPECT_EQ(text, "Normal");
    const std::pair<int, const char*> bandwidths[] = {
        {33, "Auto"}, {61, "High"}, {62, "Low"}, {87, "Medium"}, {70, "N/A"}};
    for (const auto& [value, expected] : bandwidths) {
        set_option(lc, 529, value);
        U::get_pll_bandwidth_text(lc, text);
        EXPECT_EQ(text, expected) << value;
    }
    const std::pair<int, const char*> modes[] = {{70, "Normal"},
                                                 {113, "Direct"},
                                                 {114, "LVDS"},
                                                 {115, "Source Synchronous"},
                                                 {116, "External Feedback"},
                                                 {117, "Zero Delay Buffer"},
                                                 {33, "N/A"}};
    for (const auto& [value, expected] : modes) {
        set_option(fpll, 532, value);
        U::get_pll_operation_mode_text(fpll, text);
        EXPECT_EQ(text, expected) << value;
    }
    U::get_pll_operation_mode_text(lc, text);
    EXPECT_EQ(text, "N/A");
    U::get_pll_bandwidth_text(atom(COUNTER, "c"), text);
    EXPECT_EQ(text, "N/A");
}

TEST_F(XcvrTextsTest, FractionalPllAndCounterQueriesAndTheirFormats) {
    CDB_ATOM_NODE* fpll = atom(FPLL, "fpll");
    CDB_ATOM_NODE* counter = atom(COUNTER, "c0");
    wire(fpll, 4347, counter, 6958);
    set_int(fpll, 349, 5); // M = 5 + 5
    set_int(fpll, 350, 5);
    set_int(fpll, 346, 1); // N = 1 + 1
    set_int(fpll, 348, 1);
    set_int(counter, 427, 2); // C = 2 + 2
    set_int(counter, 428, 2);
    set_int(counter, CGA_INT_C_CNT_PRST, 1);
    std::string text;
    // No reference frequency: the VCO query fails and the text is kept.
    text = "kept";
    U::get_output_clock_frequency_text(fpll, text);
    EXPECT_EQ(text, "kept");
    set_time(fpll, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, "100 MHz");
    U::get_output_clock_frequency_text(fpll, text);
    EXPECT_EQ(text, "500.000000 MHz");
    U::get_output_clock_frequency_text(counter, text);
    EXPECT_EQ(text, "125.000000 MHz");
    U::get_fractional_pll_m_counter_text(fpll, text);
    EXPECT_EQ(text, "10");
    U::get_fractional_pll_n_counter_text(fpll, text);
    EXPECT_EQ(text, "2");
    // Lock range: the VCO range (600 to 1300 MHz) times N over M, rounded up and down to whole hertz.
    U::get_pll_min_lock_frequency_text(fpll, text);
    EXPECT_EQ(text, "120.000000 MHz");
    U::get_pll_max_lock_frequency_text(fpll, text);
    EXPECT_EQ(text, "260.000000 MHz");
    set_string(fpll, CGA_STRING_FPLL_K_FRACTION_ID, "1/3"); // M = 10 1/3
    U::get_pll_min_lock_frequency_text(fpll, text);
    EXPECT_EQ(text, "116.129033 MHz");
    U::get_pll_max_lock_frequency_text(fpll, text);
    EXPECT_EQ(text, "251.612903 MHz");
    U::get_counter_duty_cycle_text(counter, text);
    EXPECT_EQ(text, "50.0000");
    U::get_counter_phase_shift_text(counter, text);
    EXPECT_EQ(text, "90.000000 degrees");
    U::get_c_counter_text(counter, text);
    EXPECT_EQ(text, "4");
    for (MEMBER member : {U::get_fractional_pll_m_counter_text, U::get_pll_min_lock_frequency_text,
                          U::get_counter_duty_cycle_text, U::get_c_counter_text}) {
        member(atom(LC_PLL, "lc" + std::to_string(reinterpret_cast<std::uintptr_t>(member))), text);
        EXPECT_EQ(text, "N/A");
    }
}

TEST_F(XcvrTextsTest, FeedbackClockTypeGroupsGlobalAndRegionalClocks) {
    CDB_ATOM_NODE* fpll = atom(FPLL, "fpll");
    std::string text;
    EXPECT_INTERNAL_ERROR(
        U::get_feedback_clock_type_text(fpll, text),
        "cga_current_interface()->get_enum_data(atom, CGA_ENUM_MIMIC_FBCLK_TYPE, &fbclk_type)", "RPT");
    const std::pair<int, const char*> types[] = {{0, "Global Clock"},      {2, "Global Clock"},
                                                 {3, "Regional Clock"},    {5, "Regional Clock"},
                                                 {6, "zero_delay_buffer"}, {-1, ""}};
    for (const auto& [value, expected] : types) {
        set_enum(fpll, CGA_ENUM_MIMIC_FBCLK_TYPE, value);
        U::get_feedback_clock_type_text(fpll, text);
        EXPECT_EQ(text, expected) << value;
    }
    U::get_feedback_clock_type_text(atom(LC_PLL, "lc"), text);
    EXPECT_EQ(text, "N/A");
    EXPECT_INTERNAL_ERROR(U::get_feedback_clock_type_text(nullptr, text), "atom != NULL", "RPT");
    EXPECT_INTERNAL_ERROR(U::get_pll_clkin_0_source_text(nullptr, text), "atom != NULL", "RPT");
    EXPECT_INTERNAL_ERROR(U::get_input_source_name_text(nullptr, text, in(6977), 0), "atom != NULL", "RPT");
}

TEST_F(XcvrTextsTest, ReferenceClockComesFromARxDataPinOnlyWhenItsSelectSaysSo) {
    std::string text;
    // A fractional PLL: its select's RXIQCLKIN input is driven.
    CDB_ATOM_NODE* fpll = atom(FPLL, "fpll");
    CDB_ATOM_NODE* select = atom(PLL_REFCLK_SELECT, "sel");
    wire(select, 4510, fpll, 3259);
    U::get_reference_clock_source_text(fpll, text);
    EXPECT_EQ(text, "Dedicated Pin");
    wire(atom(PIN, "rx_pin"), 3, select, 6977);
    U::get_reference_clock_source_text(fpll, text);
    EXPECT_EQ(text, "RX Data Pin");
    U::get_input_source_name_text(select, text, in(6977), 0);
    EXPECT_EQ(text, "rx_pin");
    U::get_input_source_name_text(select, text, in(3298), 1);
    EXPECT_EQ(text, "N/A");
    // A CDR PLL: its select's text holds "rx_iqclk" anywhere.
    CDB_ATOM_NODE* cdr = atom(CDR_PLL, "cdr");
    CDB_ATOM_NODE* cdr_select = atom(CDR_REFCLK_SELECT, "cdr_sel");
    wire(cdr_select, 4510, cdr, 3154);
    set_enum(cdr_select, CGA_ENUM_CDR_REFCLK_SELECT, 3);
    U::get_reference_clock_source_text(cdr, text);
    EXPECT_EQ(text, "Dedicated Pin");
    set_enum(cdr_select, CGA_ENUM_CDR_REFCLK_SELECT, 6);
    U::get_reference_clock_source_text(cdr, text);
    EXPECT_EQ(text, "RX Data Pin");
    // An LC PLL: its own selection holds "iqclk".
    CDB_ATOM_NODE* lc = atom(LC_PLL, "lc");
    set_enum(lc, CGA_ENUM_REFCLK_SEL, 0);
    U::get_reference_clock_source_text(lc, text);
    EXPECT_EQ(text, "Dedicated Pin");
    set_enum(lc, CGA_ENUM_REFCLK_SEL, 2);
    U::get_reference_clock_source_text(lc, text);
    EXPECT_EQ(text, "RX Data Pin");
    U::get_reference_clock_source_text(atom(RX_BUF, "buf"), text);
    EXPECT_EQ(text, "Dedicated Pin");
}

// Every must-read setting of the transceiver and fractional-PLL kinds has a default, so a project that
// leaves them out reports without an internal error.
TEST_F(XcvrTextsTest, DefaultsCoverWhatTheTextsMustRead) {
    CDB_ATOM_NODE* fpll = atom(FPLL, "fpll");
    CDB_ATOM_NODE* counter = atom(COUNTER, "c");
    CDB_ATOM_NODE* cdr = atom(CDR_PLL, "cdr");
    CDB_ATOM_NODE* cgb = atom(TX_CGB, "cgb");
    CDB_ATOM_NODE* pcs = atom(TX_10G_PCS, "pcs");
    fill_defaults();
    std::string text;
    U::get_pll_enable_text(fpll, text);
    EXPECT_EQ(text, "On");
    U::get_feedback_clock_type_text(fpll, text);
    EXPECT_EQ(text, "Global Clock");
    U::get_reference_clock_frequency_text(fpll, text);
    EXPECT_EQ(text, "0.000000 MHz");
    U::get_c_counter_prst_text(counter, text);
    EXPECT_EQ(text, "0");
    U::get_data_rate_text(cdr, text);
    EXPECT_EQ(text, "0.00 Gbps");
    U::get_x1_div_m_text(cgb, text);
    EXPECT_EQ(text, "1");
    U::get_pcs10g_scrambler_bypass_text(pcs, text);
    EXPECT_EQ(text, "scrm_bypass_dis");
}

} // namespace
} // namespace rpt_test

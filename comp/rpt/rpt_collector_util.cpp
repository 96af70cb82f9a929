// The setting texts of RPT_COLLECTOR_UTIL: one table of the regular members, read by one engine, and the
// members with rules of their own.
#include "rpt_collector_util.h"

#include "rpt_check.h"
#include "rpt_xcvr_settings.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomtext/astr_text.h"
#include "containers/ztl_enum_base.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "netutil/cut_atom_util.h"
#include "netutil/cut_ffpll_info.h"
#include "netutil/cut_rpt_utility.h"
#include "netutil/cut_velmorv_hssi_pma_util.h"
#include "timevalue/big_time.h"

#include <cinttypes>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <unordered_map>
#include <vector>

namespace {

const char* const NA = "N/A";

// ---------------------------------------------------------------------------------------------------------
// Atom kinds

enum class KIND {
    RX_DESER,
    TX_SER,
    TX_CGB,
    RX_BUF,
    TX_BUF,
    RX_8G_PCS,
    TX_8G_PCS,
    RX_10G_PCS,
    TX_10G_PCS,
    CDR_PLL,
    ATT_CDR_PLL, // the second-kind CDR PLL
    LC_PLL,
    FRACTIONAL_PLL,
    PLL_OUTPUT_COUNTER,
    CDR_REFCLK_SELECT,
    PLL_REFCLK_SELECT
};

bool is_kind(const CDB_ATOM_NODE* atom, KIND kind) {
    switch (kind) {
    case KIND::RX_DESER:
        return atom->is_hssi_pma_rx_deser();
    case KIND::TX_SER:
        return atom->is_hssi_pma_tx_ser();
    case KIND::TX_CGB:
        return atom->is_hssi_pma_tx_cgb();
    case KIND::RX_BUF:
        return atom->is_hssi_pma_rx_buf();
    case KIND::TX_BUF:
        return atom->is_hssi_pma_tx_buf();
    case KIND::RX_8G_PCS:
        return atom->is_hssi_8g_rx_pcs();
    case KIND::TX_8G_PCS:
        return atom->is_hssi_8g_tx_pcs();
    case KIND::RX_10G_PCS:
        return atom->is_hssi_10g_rx_pcs();
    case KIND::TX_10G_PCS:
        return atom->is_hssi_10g_tx_pcs();
    case KIND::CDR_PLL:
        return atom->is_cdr_pll();
    case KIND::ATT_CDR_PLL:
        return atom->is_hssi_pma_cdr_att();
    case KIND::LC_PLL:
        return atom->is_lc_pll();
    case KIND::FRACTIONAL_PLL:
        return atom->is_fractional_pll();
    case KIND::PLL_OUTPUT_COUNTER:
        return atom->is_pll_output_counter();
    case KIND::CDR_REFCLK_SELECT:
        return atom->is_hssi_cdr_refclk_select();
    case KIND::PLL_REFCLK_SELECT:
        return atom->is_pll_refclk_select();
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// The table

// One setting: its kind, id and identifier, and for a typed enum the enum type of its values when that is
// not CDB_<name without CGA_ENUM_>_ENUM.
struct SETTING {
    CGA_DATA_KIND kind;
    int id;
    const char* name;
    const char* enum_type = nullptr;
};
#define S_BOOL(id)                                                                                           \
    SETTING {                                                                                                \
        CGA_KIND_BOOL, static_cast<int>(id), #id                                                             \
    }
#define S_UINT(id)                                                                                           \
    SETTING {                                                                                                \
        CGA_KIND_UINT, static_cast<int>(id), #id                                                             \
    }
#define S_INT(id)                                                                                            \
    SETTING {                                                                                                \
        CGA_KIND_INT, static_cast<int>(id), #id                                                              \
    }
#define S_TIME(id)                                                                                           \
    SETTING {                                                                                                \
        CGA_KIND_TIME, static_cast<int>(id), #id                                                             \
    }
#define S_ENUM(id)                                                                                           \
    SETTING {                                                                                                \
        CGA_KIND_ENUM, static_cast<int>(id), #id                                                             \
    }
#define S_ENUM_OF(id, type)                                                                                  \
    SETTING {                                                                                                \
        CGA_KIND_ENUM, static_cast<int>(id), #id, type                                                       \
    }

enum class FORM { WORDS, DECIMAL, TYPED_ENUM, UNTYPED_ENUM, TIME };
enum class FAILED_READ { MUST_READ, NA };
// What an atom of none of the member's kinds gets.
enum class WRONG_KIND { NA, KEEP, ERROR };

struct ROW {
    const char* member;
    // The kinds in the order tested; settings[i] is read for kinds[i], or settings[0] for every kind.
    std::vector<KIND> kinds;
    std::vector<SETTING> settings;
    FORM form;
    FAILED_READ failed;
    WRONG_KIND wrong = WRONG_KIND::NA;
    const char* wrong_kind_error = nullptr;
    // The read's variable in the failed-read text, when not the kind's own (bool_value, enum_value ...).
    const char* variable = nullptr;
    // The words of a bool.
    const char* on = "On";
    const char* off = "Off";
    // The text starts as "N/A" and a null atom stops the run (the reference-clock-select members).
    bool checks_null = false;
};

using K = KIND;
constexpr auto MUST = FAILED_READ::MUST_READ;
constexpr auto OR_NA = FAILED_READ::NA;

ROW pcs(const char* member, KIND kind, SETTING setting) {
    return ROW{member, {kind}, {setting}, FORM::TYPED_ENUM, MUST};
}

const std::vector<ROW>& rows() {
    static const std::vector<ROW> s_rows = {
        {"get_rx_data_source_text",
         {K::RX_DESER},
         {S_BOOL(CGA_BOOL_PMA_DIRECT_DATAPATH)},
         FORM::WORDS,
         MUST,
         WRONG_KIND::ERROR,
         "atom->is_hssi_pma_rx_deser()",
         nullptr,
         "PMA",
         "PCS"},
        {"get_pcs_protocol_mode_text",
         {K::RX_8G_PCS, K::RX_10G_PCS, K::TX_8G_PCS, K::TX_10G_PCS},
         {S_ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_PROT_MODE), S_ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_PROT_MODE),
          S_ENUM(CGA_ENUM_HD_PCS8G_DIGI_TX_PROT_MODE), S_ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_PROT_MODE)},
         FORM::TYPED_ENUM,
         MUST,
         WRONG_KIND::KEEP},
        pcs("get_pcs10g_rx_gearbox_input_width_text", K::RX_10G_PCS,
            S_ENUM_OF(CGA_ENUM_HD_PCS10G_RX_CHNL_GB_RX_IDWIDTH, "CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM")),
        pcs("get_pcs10g_rx_gearbox_output_width_text", K::RX_10G_PCS,
            S_ENUM_OF(CGA_ENUM_HD_PCS10G_RX_CHNL_GB_RX_ODWIDTH, "CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM")),
        pcs("get_pcs10g_rx_loopback_mode_text", K::RX_10G_PCS, S_ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_LPBK_MODE)),
        pcs("get_pcs10g_rx_descrambler_bypass_text", K::RX_10G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_DESCRM_BYPASS)),
        pcs("get_pcs10g_rx_descrambler_mode_text", K::RX_10G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_DESCRM_MODE)),
        pcs("get_pcs10g_rx_frame_sync_bypass_text", K::RX_10G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_FRMSYNC_BYPASS)),
        pcs("get_pcs10g_rx_frame_sync_metaframe_length_text", K::RX_10G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_FRMSYNC_MFRM_LENGTH)),
        pcs("get_pcs10g_rx_64b66b_decoder_sm_bypass_text", K::RX_10G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_DEC_64B66B_RXSM_BYPASS)),
        pcs("get_pcs10g_rx_sm_bypass_text", K::RX_10G_PCS, S_ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_RX_SM_BYPASS)),
        pcs("get_pcs10g_rx_crc_check_bypass_text", K::RX_10G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_CRCCHK_BYPASS)),
        pcs("get_pcs10g_rx_fifo_mode_text", K::RX_10G_PCS, S_ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_RXFIFO_MODE)),
        pcs("get_pcs10g_rx_master_clock_text", K::RX_10G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_MASTER_CLK_SEL)),
        pcs("get_pcs10g_rx_read_clock_text", K::RX_10G_PCS, S_ENUM(CGA_ENUM_HD_PCS10G_RX_CHNL_RD_CLK_SEL)),
        {"get_pcs8g_hip_mode_text",
         {K::RX_8G_PCS, K::TX_8G_PCS},
         {S_ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_HIP_MODE), S_ENUM(CGA_ENUM_HD_PCS8G_DIGI_TX_HIP_MODE)},
         FORM::TYPED_ENUM,
         MUST},
        {"get_pcs8g_pcs_bypass_text",
         {K::RX_8G_PCS, K::TX_8G_PCS},
         {S_ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_PCS_BYPASS), S_ENUM(CGA_ENUM_HD_PCS8G_DIGI_TX_PCS_BYPASS)},
         FORM::TYPED_ENUM,
         MUST},
        pcs("get_pcs8g_rx_word_aligner_mode_text", K::RX_8G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_WA_BOUNDARY_LOCK_CTRL)),
        pcs("get_pcs8g_rx_run_length_check_text", K::RX_8G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_RUNLENGTH_CHECK)),
        pcs("get_pcs8g_rx_deskew_text", K::RX_8G_PCS, S_ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_DESKEW)),
        pcs("get_pcs8g_rx_rate_match_text", K::RX_8G_PCS, S_ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_RATE_MATCH)),
        pcs("get_pcs8g_rx_8b10b_decoder_text", K::RX_8G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_EIGHTB_TENB_DECODER)),
        pcs("get_pcs8g_rx_byte_deserializer_text", K::RX_8G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_BYTE_DESERIALIZER)),
        pcs("get_pcs8g_rx_byte_order_text", K::RX_8G_PCS, S_ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_BYTE_ORDER)),
        {"get_pcs8g_phase_compensation_fifo_text",
         {K::RX_8G_PCS, K::TX_8G_PCS},
         {S_ENUM(CGA_ENUM_HD_PCS8G_DIGI_RX_PHASE_COMPENSATION_FIFO),
          S_ENUM(CGA_ENUM_HD_PCS8G_DIGI_TX_PHASE_COMPENSATION_FIFO)},
         FORM::TYPED_ENUM,
         MUST},
        {"get_mode_text", {K::RX_DESER, K::TX_SER, K::TX_CGB}, {S_UINT(CGA_UINT_MODE)}, FORM::DECIMAL, MUST},
        {"get_auto_negotiation_text",
         {K::RX_DESER, K::TX_SER, K::TX_CGB},
         {S_BOOL(CGA_BOOL_AUTO_NEGOTIATION)},
         FORM::WORDS,
         MUST},
        {"get_enable_bit_slip_text",
         {K::RX_DESER},
         {S_BOOL(CGA_BOOL_RX_BITSLIP_ENABLE)},
         FORM::WORDS,
         OR_NA,
         WRONG_KIND::NA,
         nullptr,
         nullptr,
         "True",
         "False"},
        {"get_rx_dc_gain_text", {K::RX_BUF}, {S_UINT(CGA_UINT_RX_DC_GAIN)}, FORM::DECIMAL, OR_NA},
        {"get_pma_termination_text",
         {K::RX_BUF, K::TX_BUF},
         {S_ENUM(CGA_ENUM_PM_RX_SD_TERM_SEL), S_ENUM(CGA_ENUM_PM_TX_TERM_SEL)},
         FORM::UNTYPED_ENUM,
         MUST},
        {"get_rx_equalization_bandwidth_text",
         {K::RX_BUF},
         {S_ENUM(CGA_ENUM_RX_EQ_BW_SEL)},
         FORM::UNTYPED_ENUM,
         OR_NA},
        {"get_rx_serial_loopback_text",
         {K::RX_BUF},
         {S_ENUM(CGA_ENUM_RX_SERIAL_LPBK)},
         FORM::UNTYPED_ENUM,
         OR_NA},
        // The transmitter side.
        pcs("get_pcs8g_byte_serializer_text", K::TX_8G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS8G_DIGI_TX_BYTE_SERIALIZER)),
        pcs("get_pcs8g_8b10b_encoder_text", K::TX_8G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS8G_DIGI_TX_EIGHTB_TENB_ENCODER)),
        pcs("get_pcs8g_tx_bitslip_text", K::TX_8G_PCS, S_ENUM(CGA_ENUM_HD_PCS8G_DIGI_TX_TX_BITSLIP)),
        pcs("get_pcs8g_ctrl_plane_bonding_consumption_text", K::TX_8G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS8G_DIGI_TX_CTRL_PLANE_BONDING_CONSUMPTION)),
        pcs("get_pcs10g_ctrl_plane_bonding_text", K::TX_10G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_CTRL_PLANE_BONDING)),
        pcs("get_pcs10g_write_clock_text", K::TX_10G_PCS, S_ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_WR_CLK_SEL)),
        pcs("get_pcs10g_gearbox_input_width_text", K::TX_10G_PCS,
            S_ENUM_OF(CGA_ENUM_HD_PCS10G_TX_CHNL_GB_TX_IDWIDTH, "CDB_HD_PCS10G_TX_CHNL_GB_TX_WIDTH_ENUM")),
        pcs("get_pcs10g_gearbox_output_width_text", K::TX_10G_PCS,
            S_ENUM_OF(CGA_ENUM_HD_PCS10G_TX_CHNL_GB_TX_ODWIDTH, "CDB_HD_PCS10G_TX_CHNL_GB_TX_WIDTH_ENUM")),
        pcs("get_pcs10g_tx_fifo_mode_text", K::TX_10G_PCS, S_ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_TXFIFO_MODE)),
        pcs("get_pcs10g_frame_generator_bypass_text", K::TX_10G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_FRMGEN_BYPASS)),
        pcs("get_pcs10g_metaframe_length_text", K::TX_10G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_FRMGEN_MFRM_LENGTH)),
        pcs("get_pcs10g_crc_generator_bypass_text", K::TX_10G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_CRCGEN_BYPASS)),
        pcs("get_pcs10g_64b66b_encoder_bypass_text", K::TX_10G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_ENC_64B66B_TXSM_BYPASS)),
        pcs("get_pcs10g_scrambler_bypass_text", K::TX_10G_PCS,
            S_ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_BYPASS)),
        pcs("get_pcs10g_scrambler_seed_text", K::TX_10G_PCS, S_ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_SEED)),
        pcs("get_pcs10g_scrambler_mode_text", K::TX_10G_PCS, S_ENUM(CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_MODE)),
        {"get_tx_preemphasis_pre_tap_text",
         {K::TX_BUF},
         {S_UINT(CGA_UINT_TX_PRE_EMP_PRE_TAP)},
         FORM::DECIMAL,
         OR_NA},
        {"get_tx_vod_main_tap_text", {K::TX_BUF}, {S_UINT(CGA_UINT_TX_VOD_MAIN_TAP)}, FORM::DECIMAL, OR_NA},
        {"get_tx_preemphasis_first_post_tap_text",
         {K::TX_BUF},
         {S_UINT(CGA_UINT_TX_PRE_EMP_1ST_POST_TAP)},
         FORM::DECIMAL,
         OR_NA},
        {"get_tx_preemphasis_second_post_tap_text",
         {K::TX_BUF},
         {S_UINT(CGA_UINT_TX_PRE_EMP_2ND_POST_TAP)},
         FORM::DECIMAL,
         OR_NA},
        {"get_tx_slew_rate_text", {K::TX_BUF}, {S_UINT(CGA_UINT_TX_SLEW_RATE)}, FORM::DECIMAL, OR_NA},
        {"get_tx_rx_detect_text", {K::TX_BUF}, {S_UINT(CGA_UINT_TX_RX_DET)}, FORM::DECIMAL, OR_NA},
        {"get_x1_clock_source_text",
         {K::TX_CGB},
         {S_ENUM_OF(CGA_ENUM_X1_CLOCK_SOURCE_SEL, "CDB_VELMORV_CGB_X1_CLOCK_SOURCE_SEL_ENUM")},
         FORM::TYPED_ENUM,
         MUST},
        {"get_xn_clock_source_text",
         {K::TX_CGB},
         {S_ENUM(CGA_ENUM_XN_CLOCK_SOURCE_SEL)},
         FORM::TYPED_ENUM,
         MUST},
        {"get_x1_div_m_text", {K::TX_CGB}, {S_UINT(CGA_UINT_X1_DIV_M_SEL)}, FORM::DECIMAL, MUST},
        {"get_reference_clock_frequency_text",
         {K::CDR_PLL, K::LC_PLL, K::FRACTIONAL_PLL, K::PLL_OUTPUT_COUNTER, K::ATT_CDR_PLL},
         {S_TIME(CGA_TIME_REFERENCE_CLOCK_FREQUENCY)},
         FORM::TIME,
         MUST,
         WRONG_KIND::NA,
         nullptr,
         "reference_clock_frequency"},
        {"get_m_counter_text",
         {K::CDR_PLL, K::LC_PLL, K::ATT_CDR_PLL},
         {S_INT(CGA_INT_M_COUNTER)},
         FORM::DECIMAL,
         MUST},
        {"get_pd_l_counter_text",
         {K::CDR_PLL, K::ATT_CDR_PLL},
         {S_INT(CGA_INT_PD_L_COUNTER)},
         FORM::DECIMAL,
         MUST},
        {"get_pfd_l_counter_text",
         {K::CDR_PLL, K::ATT_CDR_PLL},
         {S_INT(CGA_INT_PFD_L_COUNTER)},
         FORM::DECIMAL,
         MUST},
        {"get_reference_clock_divider_text",
         {K::CDR_PLL, K::LC_PLL, K::ATT_CDR_PLL},
         {S_INT(CGA_INT_REF_CLK_DIV)},
         FORM::DECIMAL,
         MUST},
        {"get_pcie_frequency_control_text",
         {K::CDR_PLL},
         {S_ENUM(CGA_ENUM_PCIE_FREQ_CONTROL)},
         FORM::TYPED_ENUM,
         MUST},
        {"get_pfd_feedback_source_text",
         {K::CDR_PLL},
         {S_ENUM_OF(CGA_ENUM_FB_SEL, "CDB_CDR_PLL_FB_SEL_ENUM")},
         FORM::TYPED_ENUM,
         MUST},
        {"get_l_counter_text", {K::LC_PLL}, {S_INT(CGA_INT_L_COUNTER)}, FORM::DECIMAL, MUST},
        {"get_vco_select_text", {K::LC_PLL}, {S_ENUM(CGA_ENUM_LCVCO_SEL)}, FORM::TYPED_ENUM, MUST},
        {"get_pll_enable_text", {K::FRACTIONAL_PLL}, {S_BOOL(CGA_BOOL_PLL_ENABLE)}, FORM::WORDS, MUST},
        {"get_counter_odd_divider_even_duty_text",
         {K::PLL_OUTPUT_COUNTER},
         {S_BOOL(CGA_BOOL_DPRIO0_CNT_ODD_DIV_EVEN_DUTY_EN)},
         FORM::WORDS,
         MUST},
        {"get_c_counter_ph_mux_prst_text",
         {K::PLL_OUTPUT_COUNTER},
         {S_INT(CGA_INT_C_CNT_PH_MUX_PRST)},
         FORM::DECIMAL,
         MUST},
        {"get_c_counter_prst_text",
         {K::PLL_OUTPUT_COUNTER},
         {S_INT(CGA_INT_C_CNT_PRST)},
         FORM::DECIMAL,
         MUST},
        {"get_rx_ac_gain_text", {K::RX_BUF}, {S_UINT(CGA_UINT_RX_AC_GAIN)}, FORM::DECIMAL, OR_NA},
        {"get_tx_data_source_text",
         {K::TX_SER},
         {S_BOOL(CGA_BOOL_PMA_DIRECT_DATAPATH)},
         FORM::WORDS,
         MUST,
         WRONG_KIND::ERROR,
         "atom->is_hssi_pma_tx_ser()",
         nullptr,
         "Core",
         "PCS"},
        {"get_tx_rx_detect_output_text",
         {K::TX_BUF},
         {S_ENUM(CGA_ENUM_TX_RX_DET_OUTPUT)},
         FORM::UNTYPED_ENUM,
         OR_NA},
        {"get_reference_clock_selection_text",
         {K::LC_PLL, K::CDR_REFCLK_SELECT},
         {S_ENUM(CGA_ENUM_REFCLK_SEL), S_ENUM(CGA_ENUM_CDR_REFCLK_SELECT)},
         FORM::TYPED_ENUM,
         MUST},
        {"get_pll_clkin_0_source_text",
         {K::PLL_REFCLK_SELECT},
         {S_ENUM(CGA_ENUM_PLL_CLKIN_0_SRC)},
         FORM::TYPED_ENUM,
         MUST,
         WRONG_KIND::NA,
         nullptr,
         "clkin_0_src",
         "On",
         "Off",
         true},
        {"get_pll_clkin_1_source_text",
         {K::PLL_REFCLK_SELECT},
         {S_ENUM(CGA_ENUM_PLL_CLKIN_1_SRC)},
         FORM::TYPED_ENUM,
         MUST,
         WRONG_KIND::NA,
         nullptr,
         "clkin_1_src",
         "On",
         "Off",
         true},
    };
    return s_rows;
}

const ROW& row_of(const char* member) {
    static const std::unordered_map<std::string, const ROW*> s_by_member = [] {
        std::unordered_map<std::string, const ROW*> map;
        for (const ROW& row : rows())
            map.emplace(row.member, &row);
        return map;
    }();
    const auto found = s_by_member.find(member);
    if (found == s_by_member.end())
        RPT_FAIL((std::string("no setting-text row for ") + member).c_str());
    return *found->second;
}

// ---------------------------------------------------------------------------------------------------------
// Reads and texts

const char* kind_variable(CGA_DATA_KIND kind) {
    switch (kind) {
    case CGA_KIND_BOOL:
        return "bool_value";
    case CGA_KIND_ENUM:
        return "enum_value";
    case CGA_KIND_INT:
        return "int_value";
    case CGA_KIND_UINT:
        return "uint_value";
    default:
        return "time_value";
    }
}

// "cga_current_interface()->get_uint_data(atom, CGA_UINT_MODE, &uint_value)".
[[noreturn]] void fail_read(const SETTING& setting, const char* variable) {
    const std::string text = std::string("cga_current_interface()->") + rpt_cga_getter_name(setting.kind) +
                             "(atom, " + setting.name + ", &" +
                             (variable != nullptr ? variable : kind_variable(setting.kind)) + ")";
    RPT_FAIL(text.c_str());
}

std::string typed_enum_type(const SETTING& setting) {
    if (setting.enum_type != nullptr)
        return setting.enum_type;
    const std::string name = setting.name;
    const std::string prefix = "CGA_ENUM_";
    return "CDB_" + name.substr(name.rfind(prefix, 0) == 0 ? prefix.size() : 0) + "_ENUM";
}

std::string typed_enum_text(const char* enum_type, int value) {
    const char* user = astr_lookup_user_string(enum_type, value);
    return user != nullptr ? user : std::string();
}

std::string time_text(const BIG_TIME& time) {
    const int unit = time.get_time_unit();
    return time.to_string(unit, BIG_TIME::get_max_precision(unit), true);
}

bool read_enum(const CDB_ATOM_NODE* atom, int id, int* value) {
    enum ANY_ENUM : int {};
    ZTL_ENUM_TYPE<ANY_ENUM> holder(-1);
    if (!cga_current_interface()->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(id), &holder))
        return false;
    *value = holder.get_int_value();
    return true;
}

// Reads the setting and writes its text; false when the read fails (the text is then untouched).
bool read_text(const CDB_ATOM_NODE* atom, const SETTING& setting, const ROW& row, std::string& text) {
    const CGA_INTERFACE* cga = cga_current_interface();
    switch (setting.kind) {
    case CGA_KIND_BOOL: {
        bool value = false;
        if (!cga->get_bool_data(atom, static_cast<CGA_BOOL_DATA_ENUM>(setting.id), &value))
            return false;
        text = value ? row.on : row.off;
        return true;
    }
    case CGA_KIND_UINT: {
        ulong32 value = 0;
        if (!cga->get_uint_data(atom, static_cast<CGA_UINT_DATA_ENUM>(setting.id), &value))
            return false;
        text = std::to_string(value);
        return true;
    }
    case CGA_KIND_INT: {
        long32 value = 0;
        if (!cga->get_int_data(atom, static_cast<CGA_INT_DATA_ENUM>(setting.id), &value))
            return false;
        text = std::to_string(value);
        return true;
    }
    case CGA_KIND_TIME: {
        BIG_TIME value;
        if (!cga->get_time_data(atom, static_cast<CGA_TIME_DATA_ENUM>(setting.id), &value))
            return false;
        text = time_text(value);
        return true;
    }
    case CGA_KIND_ENUM: {
        int value = 0;
        if (!read_enum(atom, setting.id, &value))
            return false;
        if (row.form == FORM::TYPED_ENUM) {
            text = typed_enum_text(typed_enum_type(setting).c_str(), value);
        } else {
            text.clear();
            astr_get_enum_data_user_string(static_cast<CGA_ENUM_DATA_ENUM>(setting.id), value, &text);
        }
        return true;
    }
    default:
        return false;
    }
}

// The engine: one table row applied to one atom.
void apply(const ROW& row, CDB_ATOM_NODE* atom, std::string& text) {
    if (row.checks_null) {
        text = NA;
        RPT_CHECK(atom != NULL);
    }
    for (std::size_t i = 0; i < row.kinds.size(); ++i) {
        if (!is_kind(atom, row.kinds[i]))
            continue;
        const SETTING& setting = row.settings.size() == 1 ? row.settings[0] : row.settings[i];
        if (read_text(atom, setting, row, text))
            return;
        if (row.failed == FAILED_READ::MUST_READ)
            fail_read(setting, row.variable);
        text = NA;
        return;
    }
    switch (row.wrong) {
    case WRONG_KIND::NA:
        text = NA;
        break;
    case WRONG_KIND::KEEP:
        break;
    case WRONG_KIND::ERROR:
        RPT_FAIL(row.wrong_kind_error);
    }
}

// The text of a hierarchy option of the atom's instance name: absent gives `none`, a listed value its
// text, any other value "N/A".
struct OPTION_TEXT {
    int value;
    const char* text;
};
std::string option_text(const CDB_ATOM_NODE* atom, int variable, const char* none,
                        std::initializer_list<OPTION_TEXT> texts) {
    const HDB_ENUM_OPTION* option = HDB_ENUM_OPTION::get_enum_option(
        atom->get_instance_name(), static_cast<ACF_VARIABLE_TYPE_ENUM>(variable));
    if (option == nullptr)
        return none;
    for (const OPTION_TEXT& t : texts)
        if (t.value == static_cast<int>(option->get_value()))
            return t.text;
    return NA;
}

std::string format_double(const char* format, double value) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The hierarchy options of a PLL's instance that the texts read.
constexpr int PLL_BANDWIDTH_OPTION = 529;
constexpr int PLL_OPERATION_MODE_OPTION = 532;
// The ports the reference-clock texts follow.
constexpr auto CDR_REFCLK_INPUT = static_cast<DB_INPUT_PORT_TYPE>(3154);
constexpr auto FPLL_REFCLK_INPUT = static_cast<DB_INPUT_PORT_TYPE>(3259);
constexpr auto REFCLK_SELECT_OUTPUT = static_cast<DB_OUTPUT_PORT_TYPE>(4510);
constexpr auto RXIQCLKIN_INPUT = static_cast<DB_INPUT_PORT_TYPE>(6977);
// VCCELA (power supply 19) hard-coded at voltage 10: setting 12203's value 1 then reads as 2.
constexpr auto VCCELA_SUPPLY = static_cast<DEV_POWER_SUPPLY_ENUM>(19);
constexpr auto VCCELA_HARDCODED_VOLTAGE = static_cast<DEV_VOLTAGE_ENUM>(10);

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The table's members

#define RPT_COLLECTOR_UTIL_DEFINE(member)                                                                    \
    void RPT_COLLECTOR_UTIL::member(CDB_ATOM_NODE* atom, std::string& text) {                                \
        apply(row_of(#member), atom, text);                                                                  \
    }
RPT_COLLECTOR_UTIL_TABLE_TEXTS(RPT_COLLECTOR_UTIL_DEFINE)
#undef RPT_COLLECTOR_UTIL_DEFINE

// ---------------------------------------------------------------------------------------------------------
// Members with rules of their own

bool RPT_COLLECTOR_UTIL::get_bool_setting(CDB_ATOM_NODE* atom, CGA_BOOL_DATA_ENUM id, std::string* text) {
    bool value = false;
    if (!cga_current_interface()->get_bool_data(atom, id, &value)) {
        *text = NA;
        return false;
    }
    *text = value ? "On" : "Off";
    return true;
}

bool RPT_COLLECTOR_UTIL::get_enum_setting(CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id, std::string* text) {
    int value = 0;
    if (!read_enum(atom, id, &value)) {
        *text = NA;
        return false;
    }
    text->clear();
    if (!astr_get_enum_data_user_string(id, value, text))
        astr_get_enum_data_debug_string(id, value, text);
    return true;
}

void RPT_COLLECTOR_UTIL::get_atom_location_text(CDB_ATOM_NODE* atom, std::string& text) {
    text = CUT_RPT_UTILITY::get_atom_location_name(atom, false, false);
}

void RPT_COLLECTOR_UTIL::get_output_clock_frequency_text(CDB_ATOM_NODE* atom, std::string& text) {
    BIG_TIME frequency;
    if (atom->is_fractional_pll()) {
        if (CUT_FFPLL_INFO::get_fractional_pll_output_frequency(atom, &frequency))
            text = time_text(frequency);
    } else if (atom->is_pll_output_counter()) {
        if (CUT_FFPLL_INFO::get_pll_output_counter_output_frequency(atom, &frequency))
            text = time_text(frequency);
    } else if (atom->is_cdr_pll() || atom->is_hssi_pma_cdr_att() || atom->is_lc_pll()) {
        if (!cga_current_interface()->get_time_data(atom, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, &frequency))
            RPT_FAIL("cga_current_interface()->get_time_data(atom, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, "
                     "&output_clock_frequency)");
        text = time_text(frequency);
    }
}

void RPT_COLLECTOR_UTIL::get_data_rate_text(CDB_ATOM_NODE* atom, std::string& text) {
    BIG_TIME rate;
    if (atom->is_hssi_pma_tx_cgb()) {
        if (!cga_current_interface()->get_time_data(atom, CGA_TIME_DATA_RATE, &rate))
            RPT_FAIL("cga_current_interface()->get_time_data(atom, CGA_TIME_DATA_RATE, &data_rate)");
        text = rate.to_string(TIME_UNIT_GBPS, 2, true);
    } else if (atom->is_cdr_pll() || atom->is_hssi_pma_cdr_att()) {
        if (!cga_current_interface()->get_time_data(atom, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, &rate))
            RPT_FAIL("cga_current_interface()->get_time_data(atom, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, "
                     "&output_clock_frequency)");
        // Both edges of the recovered clock carry a bit. The number is written in the unit whose text
        // follows it (a frequency reads as the rate it carries), so that "Gbps" labels gigabits.
        const BIG_TIME doubled = rate * std::int64_t(2);
        text = doubled.to_string_without_unit(TIME_UNIT_GBPS, 2, true) + " " +
               BIG_TIME::get_time_unit_string(TIME_UNIT_GBPS);
    } else {
        text = NA;
    }
}

void RPT_COLLECTOR_UTIL::get_rx_vccela_supply_voltage_text(CDB_ATOM_NODE* atom, std::string& text) {
    const CUT_VELMORV_HSSI_PMA_UTIL* util = CUT_VELMORV_HSSI_PMA_UTIL::get_util();
    int value = 0;
    if (!atom->is_hssi_pma_rx_buf() || !read_enum(atom, CGA_ENUM_RX_VCCELA_SUPPLY_VOLTAGE, &value)) {
        text = NA;
        return;
    }
    if (value == 1 &&
        util->is_hardcoded_voltage_value_supported_by_part(VCCELA_SUPPLY, VCCELA_HARDCODED_VOLTAGE))
        value = 2;
    text.clear();
    astr_get_enum_data_user_string(CGA_ENUM_RX_VCCELA_SUPPLY_VOLTAGE, value, &text);
}

void RPT_COLLECTOR_UTIL::get_pll_bandwidth_text(CDB_ATOM_NODE* atom, std::string& text) {
    if (!atom->is_fractional_pll() && !atom->is_cdr_pll() && !atom->is_lc_pll()) {
        text = NA;
        return;
    }
    text = option_text(atom, PLL_BANDWIDTH_OPTION, "AUTO",
                       {{33, "Auto"}, {61, "High"}, {62, "Low"}, {87, "Medium"}});
}

void RPT_COLLECTOR_UTIL::get_pll_operation_mode_text(CDB_ATOM_NODE* atom, std::string& text) {
    if (!atom->is_fractional_pll()) {
        text = NA;
        return;
    }
    text = option_text(atom, PLL_OPERATION_MODE_OPTION, "Normal",
                       {{70, "Normal"},
                        {113, "Direct"},
                        {114, "LVDS"},
                        {115, "Source Synchronous"},
                        {116, "External Feedback"},
                        {117, "Zero Delay Buffer"}});
}

void RPT_COLLECTOR_UTIL::get_fractional_pll_type_text(CDB_ATOM_NODE* atom, std::string& text) {
    bool integer_mode = false;
    if (!atom->is_fractional_pll() || !CUT_FFPLL_INFO::is_fractional_pll_in_integer_mode(atom, &integer_mode))
        text = NA;
    else
        text = integer_mode ? "Integer PLL" : "Fractional PLL";
}

void RPT_COLLECTOR_UTIL::get_fractional_division_text(CDB_ATOM_NODE* atom, std::string& text) {
    bool integer_mode = true;
    std::uint64_t k = 0, denominator = 0;
    if (!atom->is_fractional_pll() ||
        !CUT_FFPLL_INFO::is_fractional_pll_in_integer_mode(atom, &integer_mode) || integer_mode ||
        !CUT_FFPLL_INFO::get_fractional_pll_k_denom_fraction(atom, &k, &denominator)) {
        text = NA;
        return;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%" PRIu64 " / %" PRIu64, k, denominator);
    text = buffer;
}

void RPT_COLLECTOR_UTIL::get_fractional_pll_m_counter_text(CDB_ATOM_NODE* atom, std::string& text) {
    int m = 0;
    text = atom->is_fractional_pll() && CUT_FFPLL_INFO::get_fractional_pll_m_divider(atom, &m)
               ? std::to_string(m)
               : NA;
}

void RPT_COLLECTOR_UTIL::get_fractional_pll_n_counter_text(CDB_ATOM_NODE* atom, std::string& text) {
    int n = 0;
    text = atom->is_fractional_pll() && CUT_FFPLL_INFO::get_fractional_pll_n_divider(atom, &n)
               ? std::to_string(n)
               : NA;
}

void RPT_COLLECTOR_UTIL::get_pll_min_lock_frequency_text(CDB_ATOM_NODE* atom, std::string& text) {
    double hz = 0;
    text = atom->is_fractional_pll() && CUT_FFPLL_INFO::get_fractional_pll_min_fref(atom, &hz)
               ? format_double("%.6f MHz", std::ceil(hz) / 1000000)
               : NA;
}

void RPT_COLLECTOR_UTIL::get_pll_max_lock_frequency_text(CDB_ATOM_NODE* atom, std::string& text) {
    double hz = 0;
    text = atom->is_fractional_pll() && CUT_FFPLL_INFO::get_fractional_pll_max_fref(atom, &hz)
               ? format_double("%f MHz", std::floor(hz) / 1000000)
               : NA;
}

void RPT_COLLECTOR_UTIL::get_counter_duty_cycle_text(CDB_ATOM_NODE* atom, std::string& text) {
    double duty = 0;
    text = atom->is_pll_output_counter() && CUT_FFPLL_INFO::get_pll_output_counter_duty_cycle(atom, &duty)
               ? format_double("%.4f", duty * 100.0)
               : NA;
}

void RPT_COLLECTOR_UTIL::get_counter_phase_shift_text(CDB_ATOM_NODE* atom, std::string& text) {
    double phase = 0;
    text = atom->is_pll_output_counter() && CUT_FFPLL_INFO::get_pll_output_counter_phase_shift(atom, &phase)
               ? format_double("%f degrees", phase * 360.0)
               : NA;
}

void RPT_COLLECTOR_UTIL::get_c_counter_text(CDB_ATOM_NODE* atom, std::string& text) {
    int c = 0;
    text = atom->is_pll_output_counter() && CUT_FFPLL_INFO::get_pll_output_counter_c_divider(atom, &c)
               ? std::to_string(c)
               : NA;
}

void RPT_COLLECTOR_UTIL::get_feedback_clock_type_text(CDB_ATOM_NODE* atom, std::string& text) {
    text = NA;
    RPT_CHECK(atom != NULL);
    if (!atom->is_fractional_pll())
        return;
    int type = 0;
    if (!read_enum(atom, CGA_ENUM_MIMIC_FBCLK_TYPE, &type))
        RPT_FAIL("cga_current_interface()->get_enum_data(atom, CGA_ENUM_MIMIC_FBCLK_TYPE, &fbclk_type)");
    if (type >= 0 && type <= 2)
        text = "Global Clock";
    else if (type >= 3 && type <= 5)
        text = "Regional Clock";
    else
        text = typed_enum_text("CDB_PLL_MIMIC_FBCLK_ENUM", type);
}

void RPT_COLLECTOR_UTIL::get_input_source_name_text(CDB_ATOM_NODE* atom, std::string& text,
                                                    DB_INPUT_PORT_TYPE port, unsigned short index) {
    text = NA;
    RPT_CHECK(atom != NULL);
    if (!atom->is_pll_refclk_select() || CUT_ATOM_UTIL::get_input_term_by_type(atom, port) == nullptr)
        return;
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(port, index);
    const CDB_ATOM_OTERM* source = iterm != nullptr ? iterm->get_source() : nullptr;
    const CDB_ATOM_NODE* node = source != nullptr ? source->get_my_node() : nullptr;
    const HDB_INSTANCE_NAME* name = node != nullptr ? node->get_instance_name() : nullptr;
    if (name != nullptr)
        text = name->get_short_hpath();
}

void RPT_COLLECTOR_UTIL::get_reference_clock_source_text(CDB_ATOM_NODE* atom, std::string& text) {
    text = "Dedicated Pin";
    std::string scratch;
    if (atom->is_fractional_pll()) {
        if (CDB_ATOM_NODE* select = rpt_get_pll_refclk_select_atom(atom)) {
            get_input_source_name_text(select, scratch, RXIQCLKIN_INPUT, 0);
            if (scratch != NA)
                text = "RX Data Pin";
        }
    } else if (atom->is_cdr_pll()) {
        CDB_ATOM_NODE* select = rpt_get_cdr_refclk_select_atom(atom);
        if (select != nullptr && select->is_hssi_cdr_refclk_select()) {
            get_reference_clock_selection_text(select, scratch);
            if (scratch.find("rx_iqclk") != std::string::npos)
                text = "RX Data Pin";
        }
    } else if (atom->is_lc_pll()) {
        get_reference_clock_selection_text(atom, scratch);
        if (scratch.find("iqclk") != std::string::npos)
            text = "RX Data Pin";
    }
}

// ---------------------------------------------------------------------------------------------------------
// Navigation

const char* rpt_cga_getter_name(CGA_DATA_KIND kind) {
    switch (kind) {
    case CGA_KIND_BOOL:
        return "get_bool_data";
    case CGA_KIND_ENUM:
        return "get_enum_data";
    case CGA_KIND_INT:
        return "get_int_data";
    case CGA_KIND_UINT:
        return "get_uint_data";
    case CGA_KIND_TIME:
        return "get_time_data";
    case CGA_KIND_STRING:
        return "get_string_data";
    default:
        return "get_data";
    }
}

CDB_ATOM_NODE* rpt_get_cdr_refclk_select_atom(CDB_ATOM_NODE* atom) {
    if (atom == nullptr || !atom->is_cdr_pll())
        return nullptr;
    return CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(atom, CDR_REFCLK_INPUT, REFCLK_SELECT_OUTPUT, 0,
                                                        false, nullptr);
}

CDB_ATOM_NODE* rpt_get_pll_refclk_select_atom(CDB_ATOM_NODE* atom) {
    if (atom == nullptr || !atom->is_fractional_pll())
        return nullptr;
    return CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(atom, FPLL_REFCLK_INPUT, REFCLK_SELECT_OUTPUT, 0,
                                                        false, nullptr);
}

std::string rpt_get_atom_short_name(const CDB_ATOM_NODE* atom) {
    const HDB_INSTANCE_NAME* name = atom != nullptr ? atom->get_instance_name() : nullptr;
    return name != nullptr ? name->get_short_hpath() : std::string();
}

// The first-generation transceiver tables over small Velmor GX netlists.
#include "rpt_panel_fixture.h"
#include "rpt_velmorgx_gxb_tables.h"

#include "atomfam_korrin/cdb_atom_krn_hssi.h"
#include "reportbase/rdb_texts.h"

#include <memory>

namespace {

using namespace rpt_test;
using TABLE = std::unique_ptr<RDB_TABLE_OBJECT>;

constexpr int CDR_RX = 168, CDR_TX = 169, CDR_XGM = 171;
const DEV_FAMILY_ENUM KORRIN = static_cast<DEV_FAMILY_ENUM>(56), VELMOR_GX = static_cast<DEV_FAMILY_ENUM>(12);

class VelmorGxTablesTest : public PANEL_TEST {
protected:
    void build(DEV_FAMILY_ENUM base = KORRIN, DEV_FAMILY_ENUM internal = VELMOR_GX) {
        build_chip(base, internal);
        m_xgm = atom(CDR_XGM, "xgm");
        m_clock = atom(LCELL_COMB, "clk");
    }
    CDB_ATOM_NODE* rx(const std::string& name) {
        CDB_ATOM_NODE* a = atom(CDR_RX, name);
        CDB_ATOM_NODE* pin = atom(PIN, name + "_pin");
        wire(pin, 0, a, 19);
        wire(m_xgm, 0, a, 202);
        set_uint(a, CDB_KRN_HSSI_UINT_SIGNAL_LOSS_THRESHOLD, 80);
        return a;
    }
    // A transmitter clocked by a logic cell (no PLL), driving one pin of that termination code.
    CDB_ATOM_NODE* tx(const std::string& name, int termination) {
        CDB_ATOM_NODE* a = atom(CDR_TX, name);
        CDB_ATOM_NODE* pin = atom(PIN, name + "_pin");
        wire(a, 3, pin, 0);
        set_enum(pin, 19, termination);
        wire(m_xgm, 0, a, 202);
        wire(m_clock, 0, a, 222);
        return a;
    }

    CDB_ATOM_NODE* m_xgm = nullptr;
    CDB_ATOM_NODE* m_clock = nullptr;
};

TEST_F(VelmorGxTablesTest, OtherInternalFamilyGivesNoTableAndOnlyTheEntryLine) {
    build(KORRIN, static_cast<DEV_FAMILY_ENUM>(46));
    rx("rx0");
    EXPECT_EQ(collector().collect_velmorgx_cdr_rx_summary_table(), nullptr);
    EXPECT_EQ(collector().collect_velmorgx_cdr_rx_table(), nullptr);
    EXPECT_EQ(zen_test::debug_lines_of("RPT"),
              (std::vector<std::string>{"Entering CDR RX summary info collection",
                                        "Entering Velmor GX GXB RX info collection"}));
}

TEST_F(VelmorGxTablesTest, BaseFamilySixIsUnsupportedPerAtomAndGivesNoTable) {
    build(static_cast<DEV_FAMILY_ENUM>(6), VELMOR_GX);
    rx("rx0");
    rx("rx1");
    tx("tx0", 1);
    const std::string unsupported =
        "Panel information for the device family of this HSSI atom currently unsupported.";
    EXPECT_EQ(collector().collect_velmorgx_cdr_rx_summary_table(), nullptr);
    EXPECT_EQ(collector().collect_velmorgx_cdr_tx_summary_table(), nullptr);
    EXPECT_EQ(collector().collect_velmorgx_cdr_tx_table(), nullptr);
    EXPECT_EQ(debug_count(unsupported), 4);
    EXPECT_EQ(collector().collect_velmorgx_cdr_rx_table(), nullptr);
    EXPECT_EQ(debug_count("Panel information for VelmorII HSSI atom currently unsupported."), 2);
}

TEST_F(VelmorGxTablesTest, ChannelOfAnotherBaseFamilyIsUnknown) {
    build(static_cast<DEV_FAMILY_ENUM>(42), VELMOR_GX);
    rx("rx0");
    EXPECT_EQ(collector().collect_velmorgx_cdr_rx_summary_table(), nullptr);
    EXPECT_EQ(debug_count("Unknown device family for this HSSI atom."), 1);
}

TEST_F(VelmorGxTablesTest, SignalLossCodesGiveTheirMillivoltsAndAnotherCodeStops) {
    build();
    CDB_ATOM_NODE* a = rx("rx0");
    for (const auto& c : std::vector<std::pair<int, std::string>>{
             {80, "530mV"}, {290, "700mV"}, {450, "740mV"}, {590, "840mV"}}) {
        set_uint(a, CDB_KRN_HSSI_UINT_SIGNAL_LOSS_THRESHOLD, c.first);
        TABLE table(collector().collect_velmorgx_cdr_rx_table());
        EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_SIGNAL_LOSS_THRESHOLD),
                  (std::vector<std::string>{c.second}));
    }
    set_uint(a, CDB_KRN_HSSI_UINT_SIGNAL_LOSS_THRESHOLD, 100);
    EXPECT_INTERNAL_ERROR(collector().collect_velmorgx_cdr_rx_table(),
                          "Invalid GXB RX Signal Loss Threshold Value", "RPT");
}

TEST_F(VelmorGxTablesTest, ReceiverTableHasAColumnPerChannelWithCouplingCoderAndFactor) {
    build();
    struct CASE {
        bool coder;
        int width;
        const char* factor;
    };
    const CASE cases[] = {{true, 16, "10"}, {false, 16, "8"}, {false, 10, "10"}};
    int n = 0;
    for (const CASE& c : cases) {
        CDB_ATOM_NODE* a = rx("rx" + std::to_string(n++));
        set_bool(a, CDB_KRN_HSSI_BOOL_USE_8B10B, c.coder);
        set_uint(a, CDB_KRN_HSSI_UINT_DATA_WIDTH, c.width);
    }
    set_bool(m_builder->atom("rx0"), CDB_KRN_HSSI_BOOL_DC_COUPLING, true);
    set_uint(m_builder->atom("rx0"), CDB_KRN_HSSI_UINT_EQUALIZER, 25);
    set_uint(m_builder->atom("rx0"), CDB_KRN_HSSI_UINT_SERIAL_CLOCK_PERIOD, 800);
    set_bool(m_builder->atom("rx1"), CDB_KRN_HSSI_BOOL_USE_RATE_MATCH, true);
    set_bool(m_builder->atom("rx2"), CDB_KRN_HSSI_BOOL_USE_RATE_MATCH, true);
    set_uint(m_builder->atom("rx2"), CDB_KRN_HSSI_UINT_RATE_MATCH_MODE, 7);
    TABLE table(collector().collect_velmorgx_cdr_rx_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_number_of_rows(), 20);
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_NAME), (std::vector<std::string>{"rx0", "rx1", "rx2"}));
    EXPECT_EQ(cells_of(table.get(), RDB_DESERIALIZATION_FACTOR), (std::vector<std::string>{"10", "8", "10"}));
    EXPECT_EQ(cells_of(table.get(), RDB_USE_8B_10B_MODE),
              (std::vector<std::string>{RDB_YES, RDB_NO, RDB_NO}));
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_AC_DC_COUPLING),
              (std::vector<std::string>{RDB_DC_COUPLING, RDB_AC_COUPLING, RDB_AC_COUPLING}));
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_ON_CHIP_EQUALIZER)[0], "2");
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_DATARATE)[0], "2500 Mbps");
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_RATE_MATCH_FIFO_MODE),
              (std::vector<std::string>{RDB_KRN_CDR_MODE_NONE, RDB_KRN_CDR_MODE_GENERIC, ""}));
    EXPECT_EQ(cells_of(table.get(), RDB_RX_PLL_BANDWIDTH_SETTING)[0], "Not Found");
    std::vector<std::string> header;
    rpt_add_velmorgx_rx_table_header(header);
    EXPECT_EQ(labels_of(table.get()), header);
}

TEST_F(VelmorGxTablesTest, TransmitterTerminationSetsVoltageAndAnOffPinHidesThePreEmphasis) {
    build();
    CDB_ATOM_NODE* a = tx("tx0", 31);
    set_int(a, CDB_KRN_HSSI_INT_VOD, 880);
    set_int(a, CDB_KRN_HSSI_INT_PRE_EMPHASIS, 12);
    CDB_ATOM_NODE* b = tx("tx1", 1);
    set_bool(b, CDB_KRN_HSSI_BOOL_PRE_EMPHASIS_AS_SIGNAL, true);
    set_uint(b, CDB_KRN_HSSI_UINT_DATA_WIDTH, 20);
    TABLE table(collector().collect_velmorgx_cdr_tx_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_number_of_rows(), 12);
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE),
              (std::vector<std::string>{RDB_120_OHMS, "Off"}));
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE),
              (std::vector<std::string>{"960mV", RDB_DEPENDS_ON_EXTERNAL_TERMINATION}));
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_OUTPUT_BUFFER_PRE_EMPHASIS),
              (std::vector<std::string>{"2", RDB_DEPENDS_ON_EXTERNAL_TERMINATION}));
    EXPECT_EQ(cells_of(table.get(), RDB_SERIALIZATION_FACTOR), (std::vector<std::string>{"8", "10"}));
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_TRANSMIT_PROTOCOL),
              (std::vector<std::string>{RDB_KRN_CDR_MODE_OTHER, RDB_KRN_CDR_MODE_OTHER}));
}

TEST_F(VelmorGxTablesTest, TransmitterClockedWithoutAPllShowsAnEmptyDataRateInsteadOfStopping) {
    build();
    tx("tx0", 30);
    TABLE summary(collector().collect_velmorgx_cdr_tx_summary_table());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(texts_of(summary.get())[1][1], "");
    TABLE table(collector().collect_velmorgx_cdr_tx_table());
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_DATARATE), (std::vector<std::string>{""}));
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE),
              (std::vector<std::string>{RDB_100_OHMS}));
}

TEST_F(VelmorGxTablesTest, TransmitterWithoutAPinShowsAnEmptyTerminationInsteadOfStopping) {
    build();
    CDB_ATOM_NODE* a = atom(CDR_TX, "tx0");
    wire(a, 3, m_clock, 0);
    wire(m_xgm, 0, a, 202);
    wire(m_clock, 0, a, 222);
    TABLE table(collector().collect_velmorgx_cdr_tx_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE),
              (std::vector<std::string>{""}));
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE),
              (std::vector<std::string>{RDB_DEPENDS_ON_EXTERNAL_TERMINATION}));
    EXPECT_EQ(cells_of(table.get(), RDB_GXB_TX_LOC).size(), 1u) << "the later rows keep their cells";
}

TEST_F(VelmorGxTablesTest, ReceiverWhoseCalibrationInputIsNoXgmBlockStops) {
    build();
    CDB_ATOM_NODE* a = atom(CDR_RX, "rx0");
    wire(atom(PIN, "rx0_pin"), 0, a, 19);
    wire(m_clock, 0, a, 202);
    set_uint(a, CDB_KRN_HSSI_UINT_SIGNAL_LOSS_THRESHOLD, 80);
    EXPECT_INTERNAL_ERROR(collector().collect_velmorgx_cdr_rx_table(), "source != 0 && source->is_cdr_xgm()",
                          "RPT");
}

TEST_F(VelmorGxTablesTest, ModeCodesHaveTheirTexts) {
    EXPECT_EQ(rpt_get_velmorgx_cdr_mode_text(0), RDB_KRN_CDR_MODE_NONE);
    EXPECT_EQ(rpt_get_velmorgx_cdr_mode_text(1), RDB_KRN_CDR_MODE_GIGE);
    EXPECT_EQ(rpt_get_velmorgx_cdr_mode_text(2), RDB_KRN_CDR_MODE_XAUI);
    EXPECT_EQ(rpt_get_velmorgx_cdr_mode_text(3), "");
}

} // namespace

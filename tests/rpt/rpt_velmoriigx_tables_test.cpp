// The second-generation transceiver tables and the element merging tables over small netlists.
#include "rpt_older_gxb_settings.h"
#include "rpt_panel_fixture.h"
#include "rpt_velmoriigx_gxb_tables.h"

#include "atomnet/cdb_atom_term.h"
#include "logicstore/logdb_database.h"
#include "reportbase/rdb_texts.h"

#include <memory>

namespace {

using namespace rpt_test;
using namespace rpt_older_gxb;
using TABLE = std::unique_ptr<RDB_TABLE_OBJECT>;

constexpr int HSSI_TX = 163, HSSI_RX = 164, CMU = 156, CMU_PLL = 159, CMU_CLKDIV = 160, REFCLK_DIVIDER = 162;
const DEV_FAMILY_ENUM TAVIX = static_cast<DEV_FAMILY_ENUM>(6),
                      VELMOR_II_GX = static_cast<DEV_FAMILY_ENUM>(46);

class VelmorIIGxTablesTest : public PANEL_TEST {
protected:
    void build(DEV_FAMILY_ENUM base = TAVIX, DEV_FAMILY_ENUM internal = VELMOR_II_GX) {
        build_device([](DEV_DEVICE_DATA& d) {
            for (int element : {587, 588, 589, 191, 693})
                d.add_element(static_cast<DEV_ELEMENT_ENUM>(element))
                    .set_string_data(2, "Element " + std::to_string(element));
        });
        build_chip(base, internal);
        m_cmu = atom(CMU, "cmu");
        m_clock = atom(LCELL_COMB, "clk");
    }
    // A channel on the CMU, its core clock from the source given (the logic cell by default).
    CDB_ATOM_NODE* channel(int type, const std::string& name, CDB_ATOM_NODE* clock = nullptr) {
        CDB_ATOM_NODE* a = atom(type, name);
        wire(m_cmu, 0, a, 458);
        wire(clock != nullptr ? clock : m_clock, 0, a, 201);
        return a;
    }

    CDB_ATOM_NODE* m_cmu = nullptr;
    CDB_ATOM_NODE* m_clock = nullptr;
};

TEST_F(VelmorIIGxTablesTest, OtherInternalFamiliesAndBaseFamiliesGiveNoTables) {
    build(static_cast<DEV_FAMILY_ENUM>(56), static_cast<DEV_FAMILY_ENUM>(12));
    channel(HSSI_RX, "rx0");
    channel(HSSI_TX, "tx0");
    EXPECT_EQ(collector().collect_velmoriigx_cdr_rx_summary_table(), nullptr);
    EXPECT_EQ(collector().collect_velmoriigx_cdr_rx_table(), nullptr);
    EXPECT_EQ(collector().collect_velmoriigx_cdr_tx_summary_table(), nullptr);
    EXPECT_EQ(collector().collect_velmoriigx_cdr_tx_table(), nullptr);
    EXPECT_EQ(collector().collect_velmoriigx_gxb_cmu_pll_table(), nullptr);
    EXPECT_EQ(collector().collect_velmoriigx_gxb_cmu_clock_divider_table(), nullptr);
    EXPECT_EQ(collector().collect_velmoriigx_gxb_core_clock_summary_table(), nullptr);
    EXPECT_EQ(debug_count("Unknown device family for this HSSI atom."), 0);
}

TEST_F(VelmorIIGxTablesTest, ChannelsOfAnotherBaseFamilyAreSkippedWithADebugLine) {
    build(static_cast<DEV_FAMILY_ENUM>(56), VELMOR_II_GX);
    channel(HSSI_RX, "rx0");
    channel(HSSI_RX, "rx1");
    EXPECT_EQ(collector().collect_velmoriigx_cdr_rx_summary_table(), nullptr);
    EXPECT_EQ(debug_count("Unknown device family for this HSSI atom."), 2);
}

TEST_F(VelmorIIGxTablesTest, ReceiverTableIsTurnedWithEmptyCellsForUnreadSettingsNotThePreviousChannels) {
    build();
    CDB_ATOM_NODE* rx0 = channel(HSSI_RX, "rx0");
    CDB_ATOM_NODE* rx1 = channel(HSSI_RX, "rx1");
    set_uint(rx0, CGA_UINT_SERIAL_CLOCK_PERIOD, 400); // 5000 Mbps
    set_bool(rx0, CGA_BOOL_RUN_LENGTH_CHECK, true);
    set_uint(rx0, CGA_UINT_RUN_LENGTH, 40);
    set_uint(rx0, CGA_UINT_CHANNEL_NUM, 3);
    set_bool(rx0, CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE, false);
    set_bool(rx0, CGA_BOOL_USE_ALIGNMENT_STATE_MACHINE, true);
    set_uint(rx0, CGA_UINT_NUM_ALIGN_CONS_PAT, 4);
    set_bool(rx1, CGA_BOOL_RUN_LENGTH_CHECK, false);
    set_uint(rx1, CGA_UINT_RUN_LENGTH, 40);
    set_bool(rx1, CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE, true);
    set_bool(rx1, CGA_BOOL_USE_ALIGNMENT_STATE_MACHINE, true);
    set_bool(rx1, CGA_BOOL_BIT_SLIP_ENABLE, true);
    for (CDB_ATOM_NODE* rx : {rx0, rx1})
        for (int c = 0; c < 5; ++c)
            set_uint(rx, CGA_UINT_EQ_CTRL_A + c, 0);

    TABLE table(collector().collect_velmoriigx_cdr_rx_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_number_of_rows(), 33);
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_NAME), (std::vector<std::string>{"rx0", "rx1"}));
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_CHANNEL_NUMBER), (std::vector<std::string>{"3", ""}));
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_DATARATE), (std::vector<std::string>{"5000 Mbps", ""}));
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_RUN_LENGTH), (std::vector<std::string>{"40", "Off"}));
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_WORD_ALIGNER_MODE),
              (std::vector<std::string>{RDB_VELMORIIGX_MODE_ALIGNMENT_STATE_MACHINE,
                                        RDB_VELMORIIGX_MODE_BIT_SLIP}));
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_NUM_ALIGN_CONS_PAT), (std::vector<std::string>{"4", "-"}));
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_ALIGN_LOSS_SYNC_ERROR_NUM),
              (std::vector<std::string>{"", "-"}));
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_EQUALIZER_CTRL), (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(cells_of(table.get(), "Core clock source"), (std::vector<std::string>{"clk", "clk"}));
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_CMU_LOCATION).size(), 2u);

    TABLE summary(collector().collect_velmoriigx_cdr_rx_summary_table());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(texts_of(summary.get())[0],
              (std::vector<std::string>{RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_CRU_CLK_FREQ,
                                        RDB_TBLE_HDR_REFCLK_DIVIDER_USED, RDB_TBLE_HDR_DATARATE,
                                        RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION}));
    EXPECT_EQ(summary->get_number_of_rows(), 3);
}

TEST_F(VelmorIIGxTablesTest, EqualizerControlsInferTheirSettingOrStop) {
    build();
    CDB_ATOM_NODE* rx = channel(HSSI_RX, "rx0");
    struct CASE {
        unsigned controls[5];
        bool found;
        unsigned value;
    };
    for (const CASE& c : {CASE{{0, 7, 7, 7, 5}, true, 9}, CASE{{7, 7, 7, 7, 7}, true, 15},
                          CASE{{7, 0, 0, 0, 0}, false, 99}}) {
        for (int i = 0; i < 5; ++i)
            set_uint(rx, CGA_UINT_EQ_CTRL_A + i, c.controls[i]);
        unsigned value = 99;
        EXPECT_EQ(rpt_infer_velmoriigx_equalizer_control(cga_current_interface(), rx, &value), c.found);
        EXPECT_EQ(value, c.value);
    }
    TABLE table(collector().collect_velmoriigx_cdr_rx_table());
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_EQUALIZER_CTRL),
              (std::vector<std::string>{"Indeterminable"}));
    set_uint(rx, CGA_UINT_EQ_CTRL_A + 2, 8);
    unsigned value = 0;
    EXPECT_INTERNAL_ERROR(rpt_infer_velmoriigx_equalizer_control(cga_current_interface(), rx, &value),
                          "ctrl_c <= 7", "RPT");
}

TEST_F(VelmorIIGxTablesTest, CoreClockThroughAClockBufferNamesTheBuffersDriver) {
    build();
    CDB_ATOM_NODE* buffer = atom(CLKBUF, "gclk");
    wire(m_clock, 0, buffer, 69);
    CDB_ATOM_NODE* tx = channel(HSSI_TX, "tx0", buffer);
    set_uint(tx, CGA_UINT_PREEMP_PRETAP, 2);
    set_bool(tx, CGA_BOOL_PREEMP_PRETAP_INV, true);
    set_uint(tx, CGA_UINT_PREEMP_TAP_1, 3);
    TABLE table(collector().collect_velmoriigx_cdr_tx_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_number_of_rows(), 22);
    EXPECT_EQ(cells_of(table.get(), "Core clock source"), (std::vector<std::string>{"clk"}));
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_PREEMPHASIS_PRETAP), (std::vector<std::string>{"-2"}));
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_PREEMPHASIS_TAP1), (std::vector<std::string>{"3"}));
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_PREEMPHASIS_TAP2), (std::vector<std::string>{""}));
}

TEST_F(VelmorIIGxTablesTest, ReferenceClockDividerIsUsedOnlyThroughItsDividedOutputWithTheDividerOn) {
    build();
    CDB_ATOM_NODE* pll = atom(CMU_PLL, "cmu_pll");
    CDB_ATOM_NODE* divider = atom(REFCLK_DIVIDER, "refdiv");
    set_uint(pll, CGA_UINT_CMU_PLL_CLOCK_INPUT, 1);
    CDB_ATOM_ITERM* input = wire(divider, 384, pll, 7, 1);
    input->get_source()->add_usage(out(384));
    set_bool(divider, CGA_BOOL_REFCLK_DIVIDER_ENABLE, true);
    auto used = [&] {
        TABLE table(collector().collect_velmoriigx_gxb_cmu_pll_table());
        return column_of(table.get(), RDB_TBLE_HDR_REFCLK_DIVIDER_USED).at(1);
    };
    EXPECT_EQ(used(), RDB_ENABLED);
    set_bool(divider, CGA_BOOL_REFCLK_DIVIDER_ENABLE, false);
    EXPECT_EQ(used(), RDB_DISABLED);
    set_bool(divider, CGA_BOOL_REFCLK_DIVIDER_ENABLE, true);
    set_uint(pll, CGA_UINT_CMU_PLL_CLOCK_INPUT, 0); // an input nothing drives
    EXPECT_EQ(used(), RDB_DISABLED);
}

TEST_F(VelmorIIGxTablesTest, CoreClockSummaryListsFourAndOneChannelsEitherWayAndSkipsAnOpenCoreClock) {
    build();
    CDB_ATOM_NODE* other = atom(LCELL_COMB, "clk_b");
    for (int i = 0; i < 3; ++i)
        channel(HSSI_RX, "rx" + std::to_string(i));
    channel(HSSI_TX, "tx0", other);
    channel(HSSI_TX, "tx1");
    atom(HSSI_RX, "open"); // no core clock: skipped
    {
        TABLE table(collector().collect_velmoriigx_gxb_core_clock_summary_table());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(texts_of(table.get()), (TABLE_TEXTS{{"Core clock source", "clk", "clk_b"},
                                                      {"Destination 1", "rx0", "tx0"},
                                                      {"Destination 2", "rx1", " "},
                                                      {"Destination 3", "rx2", " "},
                                                      {"Destination 4", "tx1", " "}}));
    }
    zen_test::SCOPED_SWITCH on("rpt_core_clock_slash_destionation", "on");
    TABLE table(collector().collect_velmoriigx_gxb_core_clock_summary_table());
    EXPECT_EQ(labels_of(table.get()),
              (std::vector<std::string>{"GXB core clock/ Destination", "clk", "     - rx0", "     - rx1",
                                        "     - rx2", "     - tx1", "clk_b", "     - tx0"}));
}

TEST_F(VelmorIIGxTablesTest, ChannelWithoutACmuConnectionShowsAnEmptyCmuLocationWhereTheLookupStops) {
    build();
    CDB_ATOM_NODE* rx = atom(HSSI_RX, "rx0");
    wire(m_clock, 0, rx, 201);
    TABLE table(collector().collect_velmoriigx_cdr_rx_table());
    EXPECT_EQ(cells_of(table.get(), RDB_TBLE_HDR_CMU_LOCATION), (std::vector<std::string>{""}));
    EXPECT_INTERNAL_ERROR(rpt_get_velmoriigx_cmu_atom(rx), "channel_iterm != NULL", "RPT");
    EXPECT_INTERNAL_ERROR(rpt_get_velmoriigx_cmu_atom(m_cmu),
                          "(channel_atom->get_atom_type() == CDB_ATOM_VELMORIIGX_HSSI_RX_ENUM) || "
                          "(channel_atom->get_atom_type() == CDB_ATOM_VELMORIIGX_HSSI_TX_ENUM)",
                          "RPT");
}

TEST_F(VelmorIIGxTablesTest, IsConnectedAnswersForInputsAndOutputs) {
    build();
    CDB_ATOM_NODE* tx = channel(HSSI_TX, "tx0");
    const CDB_ATOM_ITERM* core = tx->get_input_term_by_type(in(201), 0);
    EXPECT_TRUE(cdb_is_connected(core));
    EXPECT_TRUE(cdb_is_connected(core->get_source()));
    EXPECT_FALSE(cdb_is_connected(static_cast<const CDB_ATOM_ITERM*>(nullptr)));
    EXPECT_FALSE(cdb_is_connected(static_cast<const CDB_ATOM_OTERM*>(nullptr)));
    m_builder->tie_vcc(m_cmu, in(5), 0);
    EXPECT_TRUE(cdb_is_connected(m_cmu->get_input_term_by_type(in(5), 0)));
    EXPECT_FALSE(cdb_is_connected(m_cmu->get_input_term_by_type(in(6), 0)));
}

// ---- element merging ----

class MergingTablesTest : public VelmorIIGxTablesTest {
protected:
    void log(const std::vector<std::vector<std::string>>& entries) {
        ASSERT_TRUE(LOGDB_DATABASE::load_database());
        for (const auto& values : entries)
            LOGDB_DATABASE::get_database()->add_entry(10, values);
        LOGDB_DATABASE::get_database()->add_entry(5, {"Element 588", "1", "not", "merged"});
    }
};

TEST_F(MergingTablesTest, KeptNamesGroupInLogOrderUnderTheirType) {
    build(static_cast<DEV_FAMILY_ENUM>(42), static_cast<DEV_FAMILY_ENUM>(42));
    log({{"T", "0", "X", "A"}, {"T", "0", "Y", "B"}, {"T", "0", "X", "C"}, {"t", "0", "X", "D"}});
    TABLE table(collector().collect_gxb_merging_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(texts_of(table.get()), (TABLE_TEXTS{{RDB_TBLE_HDR_GXB_TYPE, RDB_TBLE_HDR_NAME_REMOVED},
                                                  {"Ts", ""},
                                                  {" X", ""},
                                                  {"  -- ", "A"},
                                                  {"  -- ", "C"},
                                                  {" Y", ""},
                                                  {"  -- ", "B"},
                                                  {"ts", ""},
                                                  {" X", ""},
                                                  {"  -- ", "D"}}));
    EXPECT_EQ(collector().collect_velmorv_gxb_merging_table(), nullptr);
    EXPECT_EQ(collector().collect_velmoriigx_gxb_merging_table(), nullptr);
}

TEST_F(MergingTablesTest, SecondGenerationListsFiveTypesAndGroupsByNumber) {
    build();
    log({{"Element 588", "12ab", "P", "A"},
         {"Element 191", "ab", "clk", "B"},
         {"Element 588", "12", "Q", "C"},
         {"Unknown", "1", "Z", "Z"}});
    TABLE table(collector().collect_velmoriigx_gxb_merging_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(texts_of(table.get()), (TABLE_TEXTS{{RDB_TBLE_HDR_GXB_TYPE, RDB_TBLE_HDR_NAME_REMOVED},
                                                  {"Element 587s", ""},
                                                  {"Element 588s", ""},
                                                  {" P", ""},
                                                  {"  -- ", "A"},
                                                  {"  -- ", "C"},
                                                  {"<name not available>s", ""},
                                                  {"Element 589s", ""},
                                                  {"GXB TX Output Clocks", ""},
                                                  {" clk", ""},
                                                  {"  -- ", "B"}}));
    EXPECT_EQ(debug_count("number of merged gxb elements == 3"), 1);
    EXPECT_EQ(collector().collect_gxb_merging_table(), nullptr);
}

TEST_F(MergingTablesTest, TransmitterOutputClockTextIsLabelledInTheOtherFamilies) {
    build(static_cast<DEV_FAMILY_ENUM>(42), static_cast<DEV_FAMILY_ENUM>(42));
    m_info.set_families(static_cast<DEV_FAMILY_ENUM>(42), static_cast<DEV_FAMILY_ENUM>(42));
    ASSERT_EQ(m_info.gxb_tx_output_clock_element(), 693);
    log({{"Other", "0", "X", "A"}, {"Element 693", "0", "Y", "B"}});
    TABLE table(collector().collect_gxb_merging_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(labels_of(table.get()),
              (std::vector<std::string>{RDB_TBLE_HDR_GXB_TYPE, "Others", " X", "  -- ",
                                        "GXB TX Output Clocks", " Y", "  -- "}));
}

TEST_F(MergingTablesTest, TwentyEightNanometrePanelListsItsFamiliesMerges) {
    build(static_cast<DEV_FAMILY_ENUM>(48), static_cast<DEV_FAMILY_ENUM>(48));
    log({{"Transceiver PCS", "0", "pcs0", "pcs1"}, {"Transceiver PCS", "0", "pcs0", "pcs2"}});
    TABLE table(collector().collect_velmorv_gxb_merging_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(texts_of(table.get()), (TABLE_TEXTS{{RDB_TBLE_HDR_GXB_TYPE, RDB_TBLE_HDR_NAME_REMOVED},
                                                  {"Transceiver PCSs", ""},
                                                  {" pcs0", ""},
                                                  {"  -- ", "pcs1"},
                                                  {"  -- ", "pcs2"}}));
    EXPECT_EQ(collector().collect_gxb_merging_table(), nullptr);
}

TEST_F(MergingTablesTest, NoLogDatabaseOrNoMergeGivesNoTable) {
    build();
    LOGDB_DATABASE::unload_database();
    LOGDB_DATABASE::set_loadable(false);
    EXPECT_EQ(collector().collect_velmoriigx_gxb_merging_table(), nullptr);
    EXPECT_EQ(debug_count("Could not open logdb."), 1);
    EXPECT_EQ(debug_count("number of merged gxb elements == 0"), 1);
    LOGDB_DATABASE::set_loadable(true);
    log({});
    EXPECT_EQ(collector().collect_velmoriigx_gxb_merging_table(), nullptr);
}

} // namespace

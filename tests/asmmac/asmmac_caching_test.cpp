// The caching helpers of the single-MAC model (sources, register controls, register records, output
// drivers) and the row register statistics.
#include "asmmac_model_fixture.h"

using namespace asmmac_model_test;
using SINGLE = ASM_SINGLE_MAC_MODEL;
using ROW = ASM_MAC_ROW_DATA_REG_STATS;

class MacCaching : public MAC_MODEL_TEST {
protected:
    void SetUp() override {
        MAC_MODEL_TEST::SetUp();
        set_up(56, 1, 8);
        model = std::make_unique<TEST_SINGLE_MAC_MODEL>(korrin_table());
    }
    void TearDown() override {
        model.reset();
        MAC_MODEL_TEST::TearDown();
    }

    // A multiplier-like atom of block 0 whose logical controls index `i` are constants (clock and enable).
    CDB_ATOM_NODE* const_clock_atom(unsigned short i, bool clk_vcc, bool ce_vcc) {
        CDB_ATOM_NODE* atom = atoms.add_atom(12, "a" + std::to_string(m_next_gid));
        place_node(12, block_x(0), BLOCK_Y, 0, -1, atom);
        tie(atom, 7, i, clk_vcc);
        tie(atom, 8, i, ce_vcc);
        return atom;
    }
    CDB_ATOM_NODE* plain_atom() {
        CDB_ATOM_NODE* atom = atoms.add_atom(12, "a" + std::to_string(m_next_gid));
        place_node(12, block_x(0), BLOCK_Y, 0, -1, atom);
        return atom;
    }
    static std::string used_lines(const SINGLE::SOURCE_LINES& lines) {
        std::string text;
        for (const auto& line : lines)
            text += !line.is_used ? '.' : line.source_oterm != nullptr ? 'R' : line.is_inverted ? 'i' : 'c';
        return text;
    }

    std::unique_ptr<TEST_SINGLE_MAC_MODEL> model;
};

TEST_F(MacCaching, ProbesReadConstantsAndRoutedSourcesAndMustAgree) {
    CDB_ATOM_NODE* atom = plain_atom();
    CDB_RE_NODE* driver = drive(atom, 169, 65535, 217, 0, 0);
    SINGLE::MAC_SOURCE_SIGNAL_DATA signal;
    // A port the atom does not have leaves the record alone.
    EXPECT_FALSE(model->probe_db_input(signal, atom, P(170), 65535));
    EXPECT_FALSE(signal.is_used);
    ASSERT_TRUE(model->probe_db_input(signal, atom, P(169), 65535));
    EXPECT_TRUE(signal.is_used);
    EXPECT_EQ(signal.source_oterm->get_my_node(), driver);
    // The same line from another source is refused.
    CDB_ATOM_NODE* other = plain_atom();
    drive(other, 169, 65535, 217, 0, 0);
    EXPECT_INTERNAL_ERROR(model->probe_db_input(signal, other, P(169), 65535), "Illegal signal usage", TAG);
    // Through an element of type 301 the source is the term before it; the bypass form keeps the element.
    CDB_ATOM_NODE* third = plain_atom();
    CDB_RE_NODE* through = drive(third, 13, 0, 301, 0, 0);
    SINGLE::MAC_SOURCE_SIGNAL_DATA looked, bypass;
    ASSERT_TRUE(model->probe_db_input(looked, third, P(13), 0));
    ASSERT_TRUE(model->probe_db_input_bypass_scan_sel(bypass, third, P(13), 0));
    EXPECT_EQ(bypass.source_oterm->get_my_node(), through);
    EXPECT_NE(looked.source_oterm->get_my_node(), through);
    // A constant that differs from the port's default level is inverted.
    CDB_ATOM_NODE* constant = plain_atom();
    tie(constant, 8, 0, true);
    SINGLE::MAC_SOURCE_SIGNAL_DATA tied;
    ASSERT_TRUE(model->probe_db_input(tied, constant, P(8), 0));
    EXPECT_EQ(tied.source_oterm, nullptr);
    EXPECT_TRUE(tied.is_inverted);
    // The bypass probe lets a routed source take the place of a constant.
    CDB_ATOM_NODE* routed = plain_atom();
    CDB_RE_NODE* routed_driver = drive(routed, 8, 0, 217, 0, 0);
    ASSERT_TRUE(model->probe_db_input_bypass_scan_sel(tied, routed, P(8), 0));
    EXPECT_EQ(tied.source_oterm->get_my_node(), routed_driver);
    // A tie records a constant; it must agree with what is there.
    SINGLE::MAC_SOURCE_SIGNAL_DATA tie_line;
    model->set_input_via_invert(tie_line, constant, P(275), 0, true);
    EXPECT_TRUE(tie_line.is_used && tie_line.is_inverted);
    EXPECT_INTERNAL_ERROR(model->set_input_via_invert(tie_line, constant, P(275), 0, false),
                          "Illegal signal usage", TAG);
}

TEST_F(MacCaching, ConstantClockPairsShareALineAndOtherInversionsTakeTheNext) {
    model->cache_controls(const_clock_atom(0, true, true), BLOCK_Y);
    model->cache_controls(const_clock_atom(0, true, true), BLOCK_Y);
    EXPECT_EQ(SINGLE::s_clk_logical_to_physical_map[0], 0);
    EXPECT_EQ(SINGLE::s_ce_logical_to_physical_map[0], 0);
    model->cache_controls(const_clock_atom(0, false, true), BLOCK_Y);
    EXPECT_EQ(SINGLE::s_clk_logical_to_physical_map[0], 1);
    EXPECT_EQ(SINGLE::s_ce_logical_to_physical_map[0], 1);
    EXPECT_EQ(used_lines(model->lines(SINGLE::CLK)), "ic..");
    EXPECT_EQ(used_lines(model->lines(SINGLE::CE)), "ii..");
    // A constant clear takes the last unused line, and an equal one shares it.
    CDB_ATOM_NODE* clear = plain_atom();
    tie(clear, 6, 0, true);
    model->cache_controls(clear, BLOCK_Y);
    EXPECT_EQ(SINGLE::s_clr_logical_to_physical_map[0], 3);
    CDB_ATOM_NODE* clear2 = plain_atom();
    tie(clear2, 6, 1, true);
    model->cache_controls(clear2, BLOCK_Y);
    EXPECT_EQ(SINGLE::s_clr_logical_to_physical_map[1], 3);
    EXPECT_EQ(SINGLE::s_clr_logical_to_physical_map[0], -1);
    EXPECT_EQ(used_lines(model->lines(SINGLE::CLR)), "...i");
}

TEST_F(MacCaching, ConstantEnableWithoutItsClockIsRefused) {
    CDB_ATOM_NODE* atom = plain_atom();
    tie(atom, 8, 0, true);
    EXPECT_INTERNAL_ERROR(model->cache_controls(atom, BLOCK_Y), "Illegal signal usage", TAG);
}

TEST_F(MacCaching, RoutedControlsLandOnTheLineOfTheirRowAndMustNotCollide) {
    CDB_ATOM_NODE* atom = plain_atom();
    drive_control(atom, 7, 1, 0, 4); // clock line 1 enters at offset 4
    tie(atom, 8, 1, true);           // its constant enable goes with it
    model->cache_controls(atom, BLOCK_Y);
    EXPECT_EQ(SINGLE::s_clk_logical_to_physical_map[1], 1);
    EXPECT_EQ(SINGLE::s_ce_logical_to_physical_map[1], 1);
    EXPECT_EQ(used_lines(model->lines(SINGLE::CLK)), ".R..");
    EXPECT_EQ(used_lines(model->lines(SINGLE::CE)), ".i..");
    CDB_ATOM_NODE* other = plain_atom();
    drive_control(other, 7, 0, 0, 4);
    tie(other, 8, 0, true);
    EXPECT_INTERNAL_ERROR(model->cache_controls(other, BLOCK_Y), "Illegal register control", TAG);
    // A routing element at a row no line enters from.
    CDB_ATOM_NODE* far = plain_atom();
    drive_control(far, 7, 0, 0, 7);
    EXPECT_INTERNAL_ERROR(model->cache_controls(far, BLOCK_Y), "Illegal connection", TAG);
}

// A routed clock that lands on a line holding a constant pair: the pair moves to the first free line,
// and every record that named the old line follows it, the output registers' included.
TEST_F(MacCaching, MovedConstantPairRewritesEveryReferenceOutputRegistersAndControlListsToo) {
    CDB_ATOM_NODE* first = const_clock_atom(0, true, true);
    tie(first, 6, 0, true);
    model->cache_controls(first, BLOCK_Y);
    ASSERT_EQ(SINGLE::s_clk_logical_to_physical_map[0], 0);
    // What the first atom recorded on clock line 0.
    model->row_stats(2).set_row_register_data(ROW::IREG_LOWER, true, 0, 0,
                                              SINGLE::s_clk_logical_to_physical_map,
                                              SINGLE::s_clr_logical_to_physical_map);
    model->row_stats(3).set_row_register_data(ROW::OREG_UPPER, true, 0, 0,
                                              SINGLE::s_clk_logical_to_physical_map,
                                              SINGLE::s_clr_logical_to_physical_map);
    CUT_MAC_UTIL::set_input_register(first, P(169), 0, 0);
    CUT_MAC_UTIL::set_output_register(first, P(169), 0, 0);
    model->cache_mac_signal_ireg_stats(model->stats(SINGLE::SIGN)[0], first, P(169));
    model->cache_mac_signal_oreg_stats(model->stats(SINGLE::SIGN)[0], first, P(169));
    SINGLE::REG_CONTROL_LIST oselect_clk = {0, 3, 0};
    SINGLE::REG_CONTROL_LIST oselect_clr = {0};
    model->add_reg_control_list(SINGLE::OSELECT_CLK, &oselect_clk);
    model->add_reg_control_list(SINGLE::OSELECT_CLR, &oselect_clr);

    CDB_ATOM_NODE* second = plain_atom();
    drive_control(second, 7, 0, 0, 5); // clock line 0
    tie(second, 8, 0, true);
    model->cache_controls(second, BLOCK_Y);
    // The second atom keeps its own constant enable beside its routed clock on line 0.
    EXPECT_EQ(used_lines(model->lines(SINGLE::CLK)), "Ri..");
    EXPECT_EQ(used_lines(model->lines(SINGLE::CE)), "ii..");
    EXPECT_EQ(SINGLE::s_ce_logical_to_physical_map[0], 0);
    EXPECT_EQ(model->row_stats(2).get_ireg_lower_clk(), 1u);
    EXPECT_EQ(model->row_stats(3).get_oreg_upper_clk(), 1u);
    EXPECT_EQ(model->row_stats(2).get_ireg_lower_clr(), 3u);
    const SINGLE::MAC_SIGNAL_REG_STATS& sign = model->look_up_signal_reg_stats(SINGLE::SIGN, 0);
    EXPECT_EQ(sign.ireg_clk, 1u);
    EXPECT_EQ(sign.oreg_clk, 1u);
    EXPECT_EQ(oselect_clk, (SINGLE::REG_CONTROL_LIST{1, 3, 1}));
    EXPECT_EQ(oselect_clr, (SINGLE::REG_CONTROL_LIST{0}));
    EXPECT_EQ(SINGLE::s_clk_logical_to_physical_map[0], 0);
}

TEST_F(MacCaching, MovedConstantClearRewritesEveryClearReference) {
    CDB_ATOM_NODE* first = plain_atom();
    tie(first, 6, 0, true); // the last unused line, 3
    model->cache_controls(first, BLOCK_Y);
    ASSERT_EQ(SINGLE::s_clr_logical_to_physical_map[0], 3);
    SINGLE::s_clk_logical_to_physical_map[0] = 1;
    model->row_stats(0).set_row_register_data(ROW::OREG_LOWER, true, 0, 0,
                                              SINGLE::s_clk_logical_to_physical_map,
                                              SINGLE::s_clr_logical_to_physical_map);
    CUT_MAC_UTIL::set_output_register(first, P(170), 0, 0);
    model->cache_mac_signal_oreg_stats(model->stats(SINGLE::SIGN)[1], first, P(170));
    ASSERT_EQ(model->look_up_signal_reg_stats(SINGLE::SIGN, 1).oreg_clr, 3u);
    CDB_ATOM_NODE* second = plain_atom();
    drive_control(second, 6, 0, 0, 1); // clear line 3 enters at offset 1
    model->cache_controls(second, BLOCK_Y);
    EXPECT_EQ(used_lines(model->lines(SINGLE::CLR)), "i..R");
    EXPECT_EQ(model->row_stats(0).get_oreg_lower_clr(), 0u);
    EXPECT_EQ(model->look_up_signal_reg_stats(SINGLE::SIGN, 1).oreg_clr, 0u);
}

TEST_F(MacCaching, RegisterRecordsAreStoredOnceAndCompared) {
    SINGLE::s_clk_logical_to_physical_map[1] = 2;
    SINGLE::s_clr_logical_to_physical_map[0] = 3;
    CDB_ATOM_NODE* a = plain_atom();
    CUT_MAC_UTIL::set_input_register(a, P(169), 1, 0);
    SINGLE::MAC_SIGNAL_REG_STATS stats;
    model->cache_mac_signal_ireg_stats(stats, a, P(169));
    EXPECT_TRUE(stats.ireg_known && stats.ireg_used);
    EXPECT_EQ(stats.ireg_clk, 2u);
    EXPECT_EQ(stats.ireg_clr, 3u);
    model->cache_mac_signal_ireg_stats(stats, a, P(169));
    CDB_ATOM_NODE* unregistered = plain_atom();
    EXPECT_INTERNAL_ERROR(model->cache_mac_signal_ireg_stats(stats, unregistered, P(169)),
                          "Illegal mac signal", TAG);
    // An unused register consults no map.
    SINGLE::MAC_SIGNAL_REG_STATS unused;
    SINGLE::s_clk_logical_to_physical_map[0] = -1;
    model->cache_mac_signal_oreg_stats(unused, unregistered, P(169));
    EXPECT_TRUE(unused.oreg_known && !unused.oreg_used);
}

TEST_F(MacCaching, OutputDriversAreCheckedAgainstTheirRowAndLine) {
    CDB_ATOM_NODE* out = mac_out(0, 0);
    CDB_RE_NODE* driver = drive_result(out, 3, 0, 2, 4);
    model->cache_mac_driver_data(driver, BLOCK_Y, 2, 4, true);
    bool inverted = false;
    EXPECT_TRUE(model->look_up_row_output_stats(2, 4, inverted));
    EXPECT_TRUE(inverted);
    EXPECT_EQ(model->look_up_row_output_logical_index(2, 4), 4u);
    EXPECT_INTERNAL_ERROR(model->cache_mac_driver_data(driver, BLOCK_Y, 2, 4, false), "Illegal routing", TAG);
    EXPECT_INTERNAL_ERROR(model->cache_mac_driver_data(driver, BLOCK_Y, 3, 4, false), "Illegal routing", TAG);
    // A line below 9 carries logical indexes below 9 only.
    CDB_RE_NODE* low = drive_result(out, 3, 1, 2, 5);
    EXPECT_INTERNAL_ERROR(model->cache_mac_driver_data(low, BLOCK_Y, 2, 9, false), "Illegal routing", TAG);
    CDB_RE_NODE* wrong_type = drive_result(out, 3, 2, 2, 6, 211);
    EXPECT_INTERNAL_ERROR(model->cache_mac_driver_data(wrong_type, BLOCK_Y, 2, 6, false), "Illegal fanout",
                          TAG);
}

TEST_F(MacCaching, TavixDriverWithNoRowLinesIsRefusedBeforeDividing) {
    set_up(6, 1, 8, {{207, 0}});
    TEST_SINGLE_MAC_MODEL tavix(korrin_table());
    CDB_ATOM_NODE* out = mac_out(0, 0);
    CDB_RE_NODE* driver = drive_result(out, 3, 0, 2, 4);
    EXPECT_INTERNAL_ERROR(tavix.cache_mac_driver_data(driver, BLOCK_Y, 2, 4, false),
                          "get_constant(207, BLOCK_MAC) != 0", TAG);
}

TEST_F(MacCaching, PiaConnectionsByRoutingType) {
    DEV_LOCATION block;
    block[DEV_LOCATION_X] = block_x(0);
    block[DEV_LOCATION_Y] = BLOCK_Y;
    struct CASE {
        int type;
        long32 x;
        long32 y;
        const char* error; // null: accepted
    };
    const CASE cases[] = {{191, block_x(0), BLOCK_Y + 3, nullptr},
                          {191, block_x(0), BLOCK_Y + 2, "Illegal routing"},
                          {191, block_x(0) + 1, BLOCK_Y + 3, "Illegal routing"},
                          {217, 0, 0, nullptr},
                          {1586, 0, 0, nullptr},
                          {210, 0, 0, "Illegal RE type"}};
    for (const CASE& c : cases) {
        SINGLE::MAC_SOURCE_SIGNAL_DATA signal;
        signal.is_used = true;
        signal.source_oterm = re.output(place_node(c.type, c.x, c.y));
        if (c.error == nullptr)
            model->check_pia_connection(signal, block, 3);
        else
            EXPECT_INTERNAL_ERROR(model->check_pia_connection(signal, block, 3), c.error, TAG);
    }
    model->check_pia_connection(SINGLE::MAC_SOURCE_SIGNAL_DATA(), block, 3);
}

// ---- row register statistics ----

class MacRowStats : public ::testing::Test {
protected:
    long32 clk_map[4] = {2, 1, -1, 3};
    long32 clr_map[4] = {0, 1, 2, -1};
};

TEST_F(MacRowStats, RegistersAreStoredOnceAndLaterStatementsMustAgree) {
    ROW row;
    row.set_row_register_data(ROW::IREG_LOWER, true, 0, 1, clk_map, clr_map);
    EXPECT_TRUE(row.get_ireg_lower());
    EXPECT_EQ(row.get_ireg_lower_clk(), 2u);
    EXPECT_EQ(row.get_ireg_lower_clr(), 1u);
    row.set_row_register_data(ROW::IREG_LOWER, true, 0, 1, clk_map, clr_map);
    struct CASE {
        bool used;
        ulong32 clk;
        ulong32 clr;
        const char* text;
    };
    for (const CASE& c :
         {CASE{true, 1, 1, "Illegal fit"}, CASE{true, 0, 0, "Illegal fit"}, CASE{false, 0, 1, "Illegal fit"},
          CASE{true, 2, 1, "Illegal mac routing"}, CASE{true, 4, 1, "logical_index < 4"}})
        EXPECT_INTERNAL_ERROR(
            row.set_row_register_data(ROW::IREG_LOWER, c.used, c.clk, c.clr, clk_map, clr_map), c.text,
            "ASMMAC");
    EXPECT_INTERNAL_ERROR(row.set_row_register_data(ROW::PREG, true, 0, 0, nullptr, clr_map),
                          "logical_to_physical_map != NULL", "ASMMAC");
    EXPECT_INTERNAL_ERROR(
        row.set_row_register_data(ROW::MAC_ROW_REGISTER_TYPE(5), true, 0, 0, clk_map, clr_map),
        "Illegal regsiter", "ASMMAC");
    // An unused register is recorded and re-checked without the maps.
    row.set_row_register_data(ROW::OREG_UPPER, false, 9, 9, nullptr, nullptr);
    row.set_row_register_data(ROW::OREG_UPPER, false, 9, 9, nullptr, nullptr);
    EXPECT_FALSE(row.get_oreg_upper());
}

TEST_F(MacRowStats, SwapsReplaceOnlyTheMatchingLines) {
    ROW row;
    long32 clks[4] = {1, 2, 0, -1};
    row.set_row_register_data(ROW::IREG_LOWER, true, 0, 0, clks, clr_map);
    row.set_row_register_data(ROW::IREG_UPPER, true, 1, 1, clks, clr_map);
    row.set_row_register_data(ROW::PREG, true, 0, 2, clks, clr_map);
    row.set_row_register_data(ROW::OREG_LOWER, true, 2, 0, clks, clr_map);
    row.set_row_register_data(ROW::OREG_UPPER, true, 2, 1, clks, clr_map);
    row.swap_physical_clk_index(1, 2);
    EXPECT_EQ((std::vector<ulong32>{row.get_ireg_lower_clk(), row.get_ireg_upper_clk(), row.get_preg_clk(),
                                    row.get_oreg_lower_clk(), row.get_oreg_upper_clk()}),
              (std::vector<ulong32>{2, 2, 2, 0, 0}));
    row.swap_physical_clr_index(0, 3);
    EXPECT_EQ((std::vector<ulong32>{row.get_ireg_lower_clr(), row.get_ireg_upper_clr(), row.get_preg_clr(),
                                    row.get_oreg_lower_clr(), row.get_oreg_upper_clr()}),
              (std::vector<ulong32>{3, 1, 2, 3, 1}));
}

TEST_F(MacRowStats, ScanInFlagsAndPipelineOverwrite) {
    ROW row;
    row.set_scan_in_feeds_upper(true, false);
    row.set_scan_in_feeds_upper(false, true);
    EXPECT_TRUE(row.get_scan_in_feeds_upper());
    EXPECT_INTERNAL_ERROR(row.set_scan_in_feeds_upper(false, false), "Illegal fit", "ASMMAC");
    row.set_scan_in_feeds_lower(false, true);
    EXPECT_FALSE(row.get_scan_in_feeds_lower());
    row.set_scan_in_feeds_lower(true, true);
    EXPECT_TRUE(row.get_scan_in_feeds_lower());

    row.overwrite_preg();
    EXPECT_TRUE(row.get_preg());
    EXPECT_EQ(row.get_preg_clk(), 0u);
    EXPECT_EQ(row.get_preg_clr(), 0u);
    EXPECT_INTERNAL_ERROR(row.overwrite_preg(), "m_preg ==false", "ASMMAC");
    ROW unused;
    unused.set_row_register_data(ROW::PREG, false, 0, 0, nullptr, nullptr);
    unused.overwrite_preg();
    EXPECT_TRUE(unused.get_preg());
}

// Chosen beyond the record's rule (each register goes once from unknown to known): a block's pipeline
// reset holds the register used whichever atom states it first, so that the atoms' order in the project
// does not decide between an image and an "Illegal fit".
TEST_F(MacRowStats, APipelineResetHoldsTheRegisterUsedWhicheverAtomStatesItFirst) {
    const long32 map[4] = {2, 3, 0, 1};
    ROW reset_first;
    reset_first.overwrite_preg();
    reset_first.set_row_register_data(ROW::PREG, false, 1, 1, map, map);
    ROW stated_first;
    stated_first.set_row_register_data(ROW::PREG, false, 1, 1, map, map);
    stated_first.overwrite_preg();
    for (const ROW* row : {&reset_first, &stated_first}) {
        EXPECT_TRUE(row->get_preg());
        EXPECT_EQ(row->get_preg_clk(), 0u);
        EXPECT_EQ(row->get_preg_clr(), 0u);
    }
    // A used statement after the reset is compared with the reset's lines, as any later statement is.
    reset_first.set_row_register_data(ROW::PREG, true, 2, 2, map, map);
    EXPECT_INTERNAL_ERROR(reset_first.set_row_register_data(ROW::PREG, true, 0, 0, map, map), "Illegal fit",
                          "ASMMAC");
}

TEST_F(MacCaching, ScanInMultiplierIsTheOneWhoseScanOutFeedsTheBusBitForBit) {
    CDB_ATOM_NODE* upstream = mult(0, 0, 0, 9);
    CDB_ATOM_NODE* downstream = mult(0, 2, 0, 9);
    for (unsigned short b = 0; b < 3; ++b) {
        atoms.connect(upstream, OP(106), b, downstream, P(12), b);
        upstream->get_output_term_by_type(OP(106), b)->add_usage(OP(106));
    }
    EXPECT_EQ(SINGLE::get_scan_in_mult_extra(downstream, P(12)), upstream);
    // Bits crossed, a bus of another width, or a source that is no multiplier: none.
    CDB_ATOM_NODE* crossed = mult(0, 4, 0, 9);
    for (unsigned short b = 0; b < 3; ++b) {
        atoms.connect(upstream, OP(106), b, crossed, P(12), static_cast<unsigned short>(2 - b));
        upstream->get_output_term_by_type(OP(106), b)->add_usage(OP(106));
    }
    EXPECT_EQ(SINGLE::get_scan_in_mult_extra(crossed, P(12)), nullptr);
    CDB_ATOM_NODE* wider = mult(1, 0, 0, 9);
    for (unsigned short b = 0; b < 4; ++b)
        atoms.connect(upstream, OP(106), static_cast<unsigned short>(b % 3), wider, P(12), b);
    EXPECT_EQ(SINGLE::get_scan_in_mult_extra(wider, P(12)), nullptr);
    CDB_ATOM_NODE* from_cell = mult(1, 2, 0, 9);
    drive(from_cell, 12, 0, 217, 0, 0);
    EXPECT_EQ(SINGLE::get_scan_in_mult_extra(from_cell, P(12)), nullptr);
    EXPECT_EQ(SINGLE::get_scan_in_mult_extra(from_cell, P(13)), nullptr);
    EXPECT_INTERNAL_ERROR(SINGLE::get_scan_in_mult_extra(mac_out(0, 0), P(12)),
                          "node != 0 && node->is_mac_mult()", TAG);
}

// The Grendal and RLX models: construction, fundamentals, the RLX maps and the statistic look-ups.
#include "asmmac_twin_fixture.h"

#include <functional>

using namespace asmmac_model_test;
using SINGLE = ASM_SINGLE_MAC_MODEL;

namespace {

class TwinModel : public TWIN_TEST {};

TEST_F(TwinModel, ListsWithAZeroConstantAreNotRegisteredAndControlsStartUnfixed) {
    set_up_twin(42, 1, {{208, 0}, {197, 0}});
    GRENDAL model(no_table());
    for (SINGLE::MAC_INPUT_PORT_TYPE type : {SINGLE::ROUNDAC, SINGLE::SATAC, SINGLE::LOOPZERO,
                                             SINGLE::ZERO_CHAINOUT, SINGLE::ROTATE}) {
        EXPECT_TRUE(model.has_input_list(type)) << type;
        EXPECT_TRUE(model.has_reg_stats_list(type)) << type;
        EXPECT_EQ(model.lines(type).size(), 4u);
    }
    EXPECT_FALSE(model.has_input_list(SINGLE::SHFTR));
    EXPECT_FALSE(model.has_reg_stats_list(SINGLE::SHFTR));
    for (SINGLE::MAC_REG_CONTROL_TYPE type : {SINGLE::ISELECT_CLK, SINGLE::PSELECT_CLK, SINGLE::OSELECT_CLK})
        for (ulong32 i = 0; i < 4; ++i)
            EXPECT_EQ(model.look_up_reg_control_stats(type, i), ZEN_ALL_ONES);
    // No clear lines: the clear lists are not registered.
    EXPECT_INTERNAL_ERROR(model.look_up_reg_control_stats(SINGLE::ISELECT_CLR, 0),
                          "iter != m_mac_reg_control_lists.end()", TAG);
    for (ulong32 row = 0; row < 4; ++row)
        EXPECT_EQ(model.get_mode(row), ASM_MAC_MODE_UNSET);
    EXPECT_EQ(model.get_base_width(0), 0u);
    EXPECT_FALSE(model.is_used());
}

TEST_F(TwinModel, StructuredAsicMigrationTargetsAloneAskForThe36x36CheckAndTheSwitchIsReadOnlyThen) {
    const char* const SWITCH = "asm_bypass_36x36_rlx_dsp_check_on_fpga";
    struct CASE {
        std::set<std::string> targets;
        bool bypass;
        bool check;
        bool switch_read;
    };
    const CASE cases[] = {{{}, false, false, false},
                          {{"GR20F256C6"}, true, false, false},
                          {{"GR20F256C6", "RX10F256C6"}, false, true, true},
                          {{"RX10F256C6"}, true, false, true}};
    for (const CASE& c : cases) {
        set_up_twin(42, 1);
        cfg_reset();
        if (c.bypass)
            cfg_set_value(SWITCH, "on");
        migrate_to(c.targets);
        const std::uint64_t reads = cfg_get_access_count(SWITCH);
        GRENDAL model(no_table());
        EXPECT_EQ(model.checks_fixara_36x36(), c.check) << c.targets.size();
        EXPECT_EQ(cfg_get_access_count(SWITCH) > reads, c.switch_read) << c.targets.size();
    }
    // RLX never checks.
    set_up_twin(31, 1);
    migrate_to({"RX10F256C6"});
    RLX rlx_model(no_table());
    EXPECT_FALSE(rlx_model.checks_fixara_36x36());
}

TEST_F(TwinModel, FundamentalsGiveTheRowModeOfTheOutputMode) {
    struct CASE {
        int family;
        int cut_mode;
        unsigned width;
        ASM_MAC_MODE_ENUM mode;
        const char* error;
        ulong32 width_after_error;
    };
    const CASE cases[] = {
        {42, 0, 9, ASM_MAC_MODE_OUTPUT_ONLY_9X9, nullptr, 0},
        {42, 0, 12, ASM_MAC_MODE_OUTPUT_ONLY_12X12, nullptr, 0},
        {31, 0, 18, ASM_MAC_MODE_OUTPUT_ONLY_18X18, nullptr, 0},
        {50, 0, 16, ASM_MAC_MODE_UNSET, "Unexpected MAC base width", 16},
        {51, 1, 18, ASM_MAC_MODE_ACCUM_GRL, nullptr, 0},
        {42, 2, 18, ASM_MAC_MODE_ACCUM_CHAINOUT, nullptr, 0},
        {42, 3, 18, ASM_MAC_MODE_ONE_ADDER_GRL, nullptr, 0},
        {42, 4, 18, ASM_MAC_MODE_LOOPBACK, nullptr, 0},
        {31, 5, 18, ASM_MAC_MODE_TWO_ADDERS_GRL, nullptr, 0},
        {42, 6, 18, ASM_MAC_MODE_TWO_ADDERS_CHAINOUT, nullptr, 0},
        {32, 7, 18, ASM_MAC_MODE_36X36_GRL, nullptr, 0},
        {42, 9, 18, ASM_MAC_MODE_SHIFT, nullptr, 0},
        {31, 10, 18, ASM_MAC_MODE_DOUBLE, nullptr, 0},
        // Grendal stops on mode 8 after it recorded the base width; RLX before it records anything.
        {42, 8, 18, ASM_MAC_MODE_UNSET, "Unexpected MAC Mode", 18},
        {31, 8, 18, ASM_MAC_MODE_UNSET, "Unexpected Mode", 0},
        {42, 11, 18, ASM_MAC_MODE_UNSET, "Unexpected MAC Mode", 18},
    };
    for (const CASE& c : cases) {
        set_up_twin(c.family, 1);
        std::unique_ptr<ASM_SINGLE_MAC_MODEL_TWIN> model;
        if (rlx())
            model.reset(new RLX(no_table()));
        else
            model.reset(new GRENDAL(no_table()));
        CDB_ATOM_NODE* m = twin_mult(0, 1, 0, c.width);
        CDB_ATOM_NODE* out = twin_out(0, c.cut_mode);
        auto fundamentals = [&] {
            if (rlx())
                static_cast<RLX*>(model.get())->cache_fundamentals(m, out);
            else
                static_cast<GRENDAL*>(model.get())->cache_fundamentals(m, out);
        };
        if (c.error != nullptr) {
            EXPECT_INTERNAL_ERROR(fundamentals(), c.error, TAG);
            EXPECT_EQ(model->get_base_width(0), c.width_after_error) << c.family << " " << c.cut_mode;
            EXPECT_FALSE(model->is_used());
            continue;
        }
        fundamentals();
        EXPECT_EQ(model->get_mode(1), c.mode) << c.family << " " << c.cut_mode;
        EXPECT_EQ(model->get_mode(0), ASM_MAC_MODE_UNSET);
        EXPECT_EQ(model->get_base_width(0), c.width);
        EXPECT_TRUE(model->is_used());
    }
}

TEST_F(TwinModel, LaterFundamentalsMustAgreeWithTheFirst) {
    set_up_twin(42, 1);
    GRENDAL model(no_table());
    CDB_ATOM_NODE* accum = twin_out(0, 1);
    model.cache_fundamentals(twin_mult(0, 0, 0, 18), accum);
    model.cache_fundamentals(twin_mult(0, 0, 1, 18), accum); // the same statement again
    EXPECT_INTERNAL_ERROR(model.cache_fundamentals(twin_mult(0, 1, 0, 9), accum),
                          "m_base_widths[local_row / 2] == base_width", TAG);
    EXPECT_INTERNAL_ERROR(model.cache_fundamentals(twin_mult(0, 0, 0, 18), twin_out(0, 5)),
                          "m_modes[local_row] == mode", TAG);
    EXPECT_EQ(model.get_mode(0), ASM_MAC_MODE_ACCUM_GRL);
}

TEST_F(TwinModel, RlxCountsTheRowAgainstTheConstantOfTheMode) {
    // Mode 5 counts against constant 190 (6 rows here), so a multiplier at Y = 20 + 6 - 2 is on row 2;
    // Grendal always counts against 187.
    set_up_twin(31, 1, {{190, 6}});
    RLX model(no_table());
    model.cache_fundamentals(twin_mult(0, 2, 0, 18, 6), twin_out(0, 5));
    EXPECT_EQ(model.get_mode(2), ASM_MAC_MODE_TWO_ADDERS_GRL);
    set_up_twin(42, 1, {{190, 6}});
    GRENDAL grendal(no_table());
    grendal.cache_fundamentals(twin_mult(0, 2, 0, 18, 4), twin_out(0, 5));
    EXPECT_EQ(grendal.get_mode(2), ASM_MAC_MODE_TWO_ADDERS_GRL);
}

TEST_F(TwinModel, OnlyRlxAnswersMapsAndRowCountAndItsMapsStartUnfixed) {
    set_up_twin(31, 1);
    RLX model(no_table());
    CDB_ATOM_NODE* m = twin_mult(0, 0);
    CDB_ATOM_NODE* out = twin_out(0, 0);
    EXPECT_EQ(model.get_num_rows(), 4u);
    const long32* row2_clk = model.get_map(m, P(7), 2);
    EXPECT_EQ(model.get_map(m, P(8), 2), row2_clk);
    EXPECT_NE(model.get_map(m, P(7), 1), row2_clk);
    EXPECT_NE(model.get_map(m, P(6), 2), row2_clk);
    EXPECT_EQ(model.get_map(out, P(8), 0), model.get_map(out, P(7), 3));
    EXPECT_NE(model.get_map(out, P(6), 0), model.get_map(out, P(7), 0));
    EXPECT_INTERNAL_ERROR(model.get_map(m, P(9), 0), "Expection MAC control signal", TAG);
    EXPECT_INTERNAL_ERROR(model.get_map(out, P(9), 0), "Expection MAC control signal", TAG);
    EXPECT_INTERNAL_ERROR(model.get_map(atoms.add_atom(2, "lcell"), P(7), 0), "Expecting Mac Atom", TAG);
    EXPECT_INTERNAL_ERROR(model.get_map(m, P(7), 4), "Unexpected mac row", TAG);
    // An entry no atom has fixed is -1 and reading it through the model is an internal error.
    EXPECT_EQ(row2_clk[0], -1);
    EXPECT_INTERNAL_ERROR(model.look_up_physical(row2_clk, 0), "Illegal mac routing", TAG);
    EXPECT_FALSE(model.mode_has_fixara_style_shifting());

    set_up_twin(42, 1);
    GRENDAL grendal(no_table());
    EXPECT_INTERNAL_ERROR(grendal.get_map(m, P(7), 0), "shouldnt be called here", TAG);
    EXPECT_INTERNAL_ERROR(grendal.get_num_rows(), "shouldnt be called here", TAG);
    EXPECT_INTERNAL_ERROR(grendal.get_reset_pipeline(0), "Shouldn't test for loadable accum here", TAG);
    EXPECT_INTERNAL_ERROR(model.get_reset_pipeline(0), "Shouldn't test for loadable accum here", TAG);
    EXPECT_FALSE(grendal.mode_has_fixara_style_shifting());
}

// ---- look-ups ----

struct LOOK_UP_ROW {
    const char* name;
    std::function<long long(const ASM_SINGLE_MAC_MODEL&, ulong32, bool&)> look_up;
    ulong32 size;
    const char* range_text;
    long long unset_value;
};

std::vector<LOOK_UP_ROW> look_up_rows() {
    using M = const ASM_SINGLE_MAC_MODEL&;
    // Rows (C203 = 5, C205 = 6, C187 = 4 in the test below).
    return {
        {"round_bias", [](M m, ulong32 i, bool& s) { return (long long)m.look_up_round_bias(i, s); }, 5,
         "row_index < m_round_stats.size()", 0},
        {"round_position",
         [](M m, ulong32 i, bool& s) {
             bool sym = true;
             const long long v = m.look_up_round_position(i, s, sym);
             EXPECT_FALSE(sym);
             return v;
         },
         5, "row_index < m_round_stats.size()", 0},
        {"sat_asymmetric", [](M m, ulong32 i, bool& s) { return (long long)m.look_up_sat_asymmetric(i, s); }, 6,
         "row_index < m_sat_stats.size()", 0},
        {"sat_position", [](M m, ulong32 i, bool& s) { return (long long)m.look_up_sat_position(i, s); }, 6,
         "row_index < m_sat_stats.size()", 0},
        {"symsat_pos_sel", [](M m, ulong32 i, bool& s) { return (long long)m.look_up_symsat_pos_sel(i, s); }, 6,
         "row_index < m_sat_stats.size()", 0},
        {"cascade", [](M m, ulong32 i, bool& s) { return (long long)m.look_up_cascade(i, s); }, 2,
         "half_index < m_cascade_stats.size()", 0},
        {"cascade_1st", [](M m, ulong32 i, bool& s) { return (long long)m.look_up_cascade_1st(i, s); }, 2,
         "half_index < m_cascade_stats.size()", 0},
        {"cascade_out", [](M m, ulong32 i, bool& s) { return (long long)m.look_up_cascade_out(i, s); }, 2,
         "half_index < m_cascade_stats.size()", 0},
        {"cascade_tapout", [](M m, ulong32 i, bool& s) { return (long long)m.look_up_cascade_tapout(i, s); }, 2,
         "half_index < m_cascade_stats.size()", 0},
        {"scanouta_reg", [](M m, ulong32 i, bool& s) { return (long long)m.look_up_scanouta_reg(i, s); }, 2,
         "half_index < m_cascade_stats.size()", 0},
        {"scanouta_clock", [](M m, ulong32 i, bool& s) { return (long long)m.look_up_scanouta_clock(i, s); }, 2,
         "half_index < m_cascade_stats.size()", -1},
        {"first_level_add_sub",
         [](M m, ulong32 i, bool& s) { return (long long)m.look_up_first_level_add_sub(i, s); }, 4,
         "row_index < m_first_level_add_sub_stats.size()", 0},
        {"second_level_add_sub",
         [](M m, ulong32 i, bool& s) { return (long long)m.look_up_second_level_add_sub(i, s); }, 2,
         "row_index < m_second_level_add_sub_stats.size()", 0},
        {"loopback", [](M m, ulong32 i, bool& s) { return (long long)m.look_up_loopback(i, s); }, 2,
         "half_index < m_loopback_stats.size()", 0},
        {"chainout", [](M m, ulong32 i, bool& s) { return (long long)m.look_up_chainout(i, s); }, 2,
         "half_index < m_chainout_stats.size()", 0},
        {"chainin_zero", [](M m, ulong32 i, bool& s) { return (long long)m.look_up_chainin_zero(i, s); }, 2,
         "half_index < m_chainin_zero_stats.size()", 0},
        {"switch_inputs", [](M m, ulong32 i, bool& s) { return (long long)m.look_up_switch_inputs(i, s); }, 4,
         "row_index < m_switch_input_stats.size()", 0},
    };
}

TEST_F(TwinModel, EveryLookUpBoundsItsListAndReadsAnUnsetRecordAsItsInitialValue) {
    for (int family : {42, 31}) {
        set_up_twin(family, 1, {{203, 5}, {205, 6}});
        std::unique_ptr<ASM_SINGLE_MAC_MODEL> model;
        if (rlx())
            model.reset(new RLX(no_table()));
        else
            model.reset(new GRENDAL(no_table()));
        for (const LOOK_UP_ROW& row : look_up_rows()) {
            bool is_set = true;
            EXPECT_EQ(row.look_up(*model, row.size - 1, is_set), row.unset_value) << row.name;
            EXPECT_FALSE(is_set) << row.name;
            EXPECT_INTERNAL_ERROR(row.look_up(*model, row.size, is_set), row.range_text, TAG);
        }
    }
}

TEST_F(TwinModel, LookUpsReportEachRecordsOwnFlags) {
    set_up_twin(42, 1);
    GRENDAL model(no_table());
    using ROUND = SINGLE::MAC_ROUND_STATS;
    using CASCADE = SINGLE::MAC_CASCADE_STATS;
    // A half whose round position only symmetric saturation claimed.
    ROUND& round = model.m_round_stats.at(2);
    round.values[ROUND::POSITION] = 7;
    round.mark(ROUND::SYMSAT_POSITION);
    bool is_set = true, symsat = false;
    EXPECT_EQ(model.look_up_round_position(2, is_set, symsat), 7u);
    EXPECT_FALSE(is_set);
    EXPECT_TRUE(symsat);
    // Setting one cascade field sets no other.
    CASCADE& cascade = model.m_cascade_stats.at(1);
    cascade.set_or_compare(CASCADE::SCANOUTA_CLOCK, CASCADE::bit(CASCADE::SCANOUTA_CLOCK), 3, "x");
    cascade.set_or_compare(CASCADE::CASCADE_OUT, CASCADE::bit(CASCADE::CASCADE_OUT), 1, "x");
    EXPECT_EQ(model.look_up_scanouta_clock(1, is_set), 3);
    EXPECT_TRUE(is_set);
    EXPECT_EQ(model.look_up_cascade_out(1, is_set), 1u);
    EXPECT_TRUE(is_set);
    for (auto look_up : {&SINGLE::look_up_cascade, &SINGLE::look_up_cascade_1st, &SINGLE::look_up_cascade_tapout}) {
        (model.*look_up)(1, is_set);
        EXPECT_FALSE(is_set);
    }
    model.look_up_scanouta_reg(1, is_set);
    EXPECT_FALSE(is_set);
    EXPECT_INTERNAL_ERROR(
        cascade.set_or_compare(CASCADE::CASCADE_OUT, CASCADE::bit(CASCADE::CASCADE_OUT), 0, "Invalid cascade signal"),
        "Invalid cascade signal", TAG);
}

// ---- the MAC model over the twins ----

class TwinMacModel : public TWIN_TEST {
protected:
    class OPEN_MAC_MODEL : public ASM_MAC_MODEL {
    public:
        using ASM_MAC_MODEL::allocate_single_mac_model;
    };
};

TEST_F(TwinMacModel, GrendalBuildsAModelPerBlockAtConstruction) {
    set_up_twin(50, 3);
    ASM_MAC_MODEL mac;
    ulong32 blocks = 0;
    for (auto it = mac.get_single_mac_model_begin(); it != mac.get_single_mac_model_end(); ++it, ++blocks)
        EXPECT_NE(dynamic_cast<const ASM_SINGLE_MAC_MODEL_GRENDAL*>(it->second), nullptr);
    EXPECT_EQ(blocks, 3u);
}

TEST_F(TwinMacModel, ASparseRlxMapServesTheRowsOfItsBlocksAndSkipsTheOthers) {
    // Six blocks, one output row at each block's place; models for blocks 3 and 5 only.
    set_up_twin(31, 6);
    for (ulong32 b = 0; b < 6; ++b)
        place_record(282, block_x(b), BLOCK_Y, 0);
    refresh_die();
    OPEN_MAC_MODEL mac;
    EXPECT_EQ(mac.get_single_mac_model_begin(), mac.get_single_mac_model_end());
    ASM_SINGLE_MAC_MODEL* three = mac.allocate_single_mac_model(3, CUT_MAC_MODE_OUTPUT_ONLY);
    ASM_SINGLE_MAC_MODEL* five = mac.allocate_single_mac_model(5, CUT_MAC_MODE_OUTPUT_ONLY);
    EXPECT_NE(dynamic_cast<ASM_SINGLE_MAC_MODEL_RLX*>(five), nullptr);
    EXPECT_EQ(mac.allocate_single_mac_model(5, CUT_MAC_MODE_OUTPUT_ONLY), five);
    ulong32 local_row = 99;
    EXPECT_EQ(mac.map_row_index_to_single_mac_model(5, local_row), five);
    EXPECT_EQ(mac.map_row_index_to_single_mac_model(3, local_row), three);
    EXPECT_EQ(mac.find_row_model(0, local_row), nullptr);
    EXPECT_INTERNAL_ERROR(mac.map_row_index_to_single_mac_model(4, local_row), "iter != m_mac_models.end()",
                          TAG);
}

} // namespace

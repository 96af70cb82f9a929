// The row-data and block-feature setting classes, run through the factory over fake block models whose
// row caches, register statistics and feature look-ups a test writes directly.
#include "asmmac_classes_fixture.h"

#include "asmcc_model_export.h"
#include "chipentry/cdb_chip_db_entry.h"

#include <set>
#include <tuple>

namespace {

using namespace asmmac_classes_test;
using SMM = ASM_SINGLE_MAC_MODEL;
using STATS = ASM_MAC_ROW_DATA_REG_STATS;

// Index of every feature look-up, in the order of the fake's answers.
enum FEATURE {
    ROUND_BIAS,
    ROUND_POSITION,
    SAT_ASYMMETRIC,
    SAT_POSITION,
    SYMSAT_POS_SEL,
    CASCADE,
    CASCADE_1ST,
    CASCADE_OUT,
    CASCADE_TAPOUT,
    SCANOUTA_REG,
    SCANOUTA_CLOCK,
    FIRST_LEVEL,
    SECOND_LEVEL,
    LOOPBACK,
    CHAINOUT,
    CHAININ_ZERO,
    SWITCH_INPUTS,
};

// A block model with row caches a test fills, and feature look-ups that answer from a table (value and
// found flag per feature and index; unlisted: not found) and note what they were asked.
class ROW_FAKE_MODEL : public FAKE_SINGLE_MAC_MODEL {
public:
    struct ANSWER {
        long32 value;
        bool found;
        bool found_b; // the rounding position's second flag
    };

    ROW_FAKE_MODEL& use() {
        FAKE_SINGLE_MAC_MODEL::use();
        return *this;
    }
    // Row data `rd`, line `line`: used, with that source and inversion.
    void set_row_data(ulong32 rd, ulong32 line, CDB_RE_OBJECT* source, bool inverted = false) {
        MAC_SOURCE_SIGNAL_DATA& data = m_row_data_lines.at(rd).at(line);
        data.source_oterm = source;
        data.is_inverted = inverted;
        data.is_used = true;
    }
    MAC_OUTPUT_DATA& output(ulong32 local_row, ulong32 line) { return m_row_outputs.at(local_row).at(line); }
    STATS& slot(ulong32 index) { return m_row_data_reg_stats.at(index); }
    // The row caches sized for `lines` lines per row.
    void resize_rows(ulong32 lines) {
        for (auto& row : m_row_data_lines)
            row.resize(lines);
        for (auto& row : m_row_outputs)
            row.resize(lines);
    }
    void set_reg_control(int kind, std::vector<ulong32> choices) {
        m_controls[kind] = std::move(choices);
        m_mac_reg_control_lists[MAC_REG_CONTROL_TYPE(kind)] = &m_controls[kind];
    }

    bool mode_has_fixara_style_shifting() const override { return shifting; }
    bool get_reset_pipeline(ulong32 half) const override { return reset_pipeline.at(half); }

    ulong32 look_up_round_bias(ulong32 i, bool& f) const override { return ask(ROUND_BIAS, i, f); }
    ulong32 look_up_round_position(ulong32 i, bool& a, bool& b) const override {
        const ulong32 v = ask(ROUND_POSITION, i, a);
        b = answer(ROUND_POSITION, i).found_b;
        return v;
    }
    ulong32 look_up_sat_asymmetric(ulong32 i, bool& f) const override { return ask(SAT_ASYMMETRIC, i, f); }
    ulong32 look_up_sat_position(ulong32 i, bool& f) const override { return ask(SAT_POSITION, i, f); }
    ulong32 look_up_symsat_pos_sel(ulong32 i, bool& f) const override { return ask(SYMSAT_POS_SEL, i, f); }
    ulong32 look_up_cascade(ulong32 i, bool& f) const override { return ask(CASCADE, i, f); }
    ulong32 look_up_cascade_1st(ulong32 i, bool& f) const override { return ask(CASCADE_1ST, i, f); }
    ulong32 look_up_cascade_out(ulong32 i, bool& f) const override { return ask(CASCADE_OUT, i, f); }
    ulong32 look_up_cascade_tapout(ulong32 i, bool& f) const override { return ask(CASCADE_TAPOUT, i, f); }
    long32 look_up_scanouta_reg(ulong32 i, bool& f) const override { return ask(SCANOUTA_REG, i, f); }
    long32 look_up_scanouta_clock(ulong32 i, bool& f) const override { return ask(SCANOUTA_CLOCK, i, f); }
    ulong32 look_up_first_level_add_sub(ulong32 i, bool& f) const override { return ask(FIRST_LEVEL, i, f); }
    ulong32 look_up_second_level_add_sub(ulong32 i, bool& f) const override {
        return ask(SECOND_LEVEL, i, f);
    }
    ulong32 look_up_loopback(ulong32 i, bool& f) const override { return ask(LOOPBACK, i, f); }
    ulong32 look_up_chainout(ulong32 i, bool& f) const override { return ask(CHAINOUT, i, f); }
    ulong32 look_up_chainin_zero(ulong32 i, bool& f) const override { return ask(CHAININ_ZERO, i, f); }
    ulong32 look_up_switch_inputs(ulong32 i, bool& f) const override { return ask(SWITCH_INPUTS, i, f); }

    bool shifting = false;
    std::vector<bool> reset_pipeline{false, false};
    std::map<std::pair<int, ulong32>, ANSWER> answers;
    // With false, every feature look-up is the base model's ("Illegal family").
    bool has_features = true;
    mutable std::vector<std::pair<int, ulong32>> asked;

private:
    ANSWER answer(int feature, ulong32 index) const {
        const auto it = answers.find({feature, index});
        return it != answers.end() ? it->second : ANSWER{77, false, false};
    }
    ulong32 ask(int feature, ulong32 index, bool& found) const {
        if (!has_features) {
            bool unused = false;
            return SMM::look_up_cascade(index, unused);
        }
        asked.push_back({feature, index});
        const ANSWER a = answer(feature, index);
        found = a.found;
        return static_cast<ulong32>(a.value);
    }

    std::map<int, REG_CONTROL_LIST> m_controls;
};

class ROW_MAC_MODEL : public FAKE_MAC_MODEL {
public:
    void use_row_fakes() {
        for (auto& entry : m_mac_models) {
            delete entry.second;
            entry.second = new ROW_FAKE_MODEL();
        }
    }
};

class ROW_CLASSES_TEST : public MAC_CLASSES_TEST {
protected:
    void SetUp() override {
        MAC_CLASSES_TEST::SetUp();
        set_up_rows(6);
    }
    void TearDown() override {
        ASM_MODEL::register_chip(nullptr);
        MAC_CLASSES_TEST::TearDown();
    }

    // The fixture's device of that family with row fakes for every block (built under Korrin's rules:
    // four data rows, slots and output rows of `c` lines each, 18 unless overridden).
    void set_up_rows(int family, ulong32 blocks = 4, std::map<int, ulong32> overrides = {}) {
        set_up(family, blocks, overrides);
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(56));
        auto* model = new ROW_MAC_MODEL();
        mac.reset(model);
        model->use_row_fakes();
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(family));
    }
    ROW_FAKE_MODEL& blk(ulong32 k) { return dynamic_cast<ROW_FAKE_MODEL&>(mac->block(k)); }

    // The writes made before the group stopped, and its internal error (empty when it passed).
    std::string run_until_stop(int type, long32 index, std::string& error) {
        ASMDB_RECORDING_ARCH_GROUP g(ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(41), index);
        g.set_bit_layout(0, 1024);
        error.clear();
        try {
            std::unique_ptr<ASM_ARCH_GROUP> group(
                asmmac_search_for_arch_groups(&g, nullptr, nullptr, mac.get()));
            group->process_end_of_phase(streams);
        } catch (const MSG_INTERNAL_ERROR_EXCEPTION& e) {
            error = e.text();
        }
        return writes_of(g.log());
    }

    // Every used block's five registers on its own lines: register t on clock 100 + 10t and clear
    // 200 + 10t.
    static void use_every_register(STATS& s) {
        for (int t = 0; t < 5; ++t) {
            const long32 clk[4] = {100 + 10 * t, -1, -1, -1};
            const long32 clr[4] = {200 + 10 * t, -1, -1, -1};
            s.set_row_register_data(STATS::MAC_ROW_REGISTER_TYPE(t), true, 0, 0, clk, clr);
        }
    }
    static void use_no_register(STATS& s) {
        for (int t = 0; t < 5; ++t)
            s.set_row_register_data(STATS::MAC_ROW_REGISTER_TYPE(t), false, 0, 0, nullptr, nullptr);
    }

    CDB_CHIP_DB_ENTRY chip;
};

// ---- row data ----

TEST_F(ROW_CLASSES_TEST, RowDataInputWritesLabLinesSkipsTheDedicatedTypesAndStopsAtOthers) {
    // Family 6, c = 18: group 20 reads row-data index 2 x local row + 1, line 2; each block writes once
    // per row, the even row first.
    ROW_FAKE_MODEL& a = blk(0).use();
    a.set_row_data(1, 2, source(191, 5));
    a.set_row_data(3, 2, source(191, 6), true);
    blk(1).set_row_data(1, 2, source(191, 9)); // block 1 is not used
    EXPECT_EQ(run(2139, 20), "0=5 0=6");
    EXPECT_EQ(run(2140, 20), "0=0 0=1");
    // A line without a source writes nothing; its inversion is still written while it is used.
    a.set_row_data(3, 2, nullptr, true);
    EXPECT_EQ(run(2139, 20), "0=5");
    EXPECT_EQ(run(2140, 20), "0=0 0=1");
    for (int skipped : {1309, 1542, 1543, 1586}) {
        a.set_row_data(3, 2, source(skipped, 4));
        EXPECT_EQ(run(2139, 20), "0=5") << skipped;
    }
    for (int refused : {190, 217, 1310}) {
        a.set_row_data(3, 2, source(refused, 4));
        EXPECT_EQ(error_of(2139, 20), "Illegal RE type") << refused;
    }
}

TEST_F(ROW_CLASSES_TEST, RegisterFlagsWriteEveryUsedRowAndSelectsOnlyTheirUsedRegisters) {
    // Block 0: local row 0's slot (group 0: slot 0) uses every register, local row 1's (slot 2) none.
    use_every_register(blk(0).use().slot(0));
    use_no_register(blk(0).slot(2));
    use_every_register(blk(1).slot(0)); // not used
    struct CASE {
        int type;
        int reg;   // 0..4, the register type
        char part; // 'f' flag, 'k' clock, 'r' clear
    };
    const CASE cases[] = {
        {2143, 0, 'f'}, {2145, 1, 'f'}, {2147, 2, 'f'}, {2149, 3, 'f'}, {2151, 4, 'f'},
        {2154, 0, 'k'}, {2155, 1, 'k'}, {2159, 0, 'r'}, {2160, 1, 'r'}, {2164, 2, 'k'},
        {2166, 2, 'r'}, {2170, 3, 'k'}, {2171, 4, 'k'}, {2173, 3, 'r'}, {2174, 4, 'r'},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string expected = c.part == 'f'   ? "0=1 0=0"
                                     : c.part == 'k' ? "0=" + std::to_string(100 + 10 * c.reg)
                                                     : "0=" + std::to_string(200 + 10 * c.reg);
        EXPECT_EQ(run(c.type, 0), expected);
    }
    // A group index other than 0 reads the odd slots.
    use_every_register(blk(0).slot(3));
    EXPECT_EQ(run(2147, 1), "0=0 0=1");
}

TEST_F(ROW_CLASSES_TEST, ScanInFlagsAreWrittenPerRowFromTheLocalRowsSlotWhateverTheGroupIndex) {
    blk(1).use().slot(0).set_scan_in_feeds_lower(true, false);
    blk(1).slot(1).set_scan_in_feeds_upper(true, false);
    // Block 1 holds output rows 2 and 3.
    for (long32 g : {0, 5}) {
        EXPECT_EQ(run(2179, g), "2=1 3=0");
        EXPECT_EQ(run(2180, g), "2=0 3=1");
    }
}

TEST_F(ROW_CLASSES_TEST, OutputOrderAndInversionOfTheRowOutputs) {
    set_up_rows(6, 2, {{207, 36}});
    ROW_FAKE_MODEL& m = blk(0).use();
    m.resize_rows(36);
    // Upper half: c = 36, g = 2 reads line 20 and writes its index less 18.
    m.output(0, 20).logical_index = 25;
    m.output(1, 20).logical_index = ZEN_ALL_ONES;
    EXPECT_EQ(run(2185, 2), "0=7");
    m.output(1, 20).logical_index = 17;
    EXPECT_EQ(error_of(2185, 2), "Illegal routing");
    // Lower half: line g's index as it is.
    m.output(1, 2).logical_index = 30;
    EXPECT_EQ(run(2184, 2), "1=30");
    // Inversion: the lowest line whose logical index is g, per row.
    m.output(0, 5) = {4, true, true};
    m.output(0, 9) = {4, false, true};
    m.output(1, 7) = {4, false, true};
    EXPECT_EQ(run(2142, 4), "0=1 1=0");
    m.output(0, 5).is_used = false;
    EXPECT_EQ(error_of(2142, 4), "output_is_used");
    EXPECT_EQ(run(2142, 6), "");
}

TEST_F(ROW_CLASSES_TEST, RegisterControlChoicesSkipUnsetChoicesAndTheOutputSelectsFollowTheRowSwap) {
    ROW_FAKE_MODEL& m = blk(2).use();
    const int types[] = {2153, 2158, 2163, 2165, 2169, 2172};
    for (int kind = 0; kind < 6; ++kind)
        m.set_reg_control(kind, {10u * kind, 10u * kind + 1, ZEN_ALL_ONES});
    for (int kind = 0; kind < 6; ++kind) {
        SCOPED_TRACE(types[kind]);
        EXPECT_EQ(run(types[kind], 1), "2=" + std::to_string(10 * kind + 1));
        EXPECT_EQ(run(types[kind], 2), "");
    }
    // A model that shifts: the output selects ask index 0 for group 1 and refuse group 2.
    m.shifting = true;
    EXPECT_EQ(run(2169, 1), "2=40");
    EXPECT_EQ(run(2172, 0), "2=51");
    EXPECT_EQ(error_of(2169, 2), "signal_index < 2");
    EXPECT_EQ(run(2153, 2), "");
    // A block of another mode is skipped (accumulator arch group, output-only block).
    EXPECT_EQ(run(2169, 1, 106), "");
}

// ---- the structured-ASIC variants ----

TEST_F(ROW_CLASSES_TEST, FxSwappingAppliesOnlyToThePipelineAndLowerOutputRegisterFlags) {
    ROW_FAKE_MODEL& m = blk(0).use();
    m.shifting = true;
    use_every_register(m.slot(0));
    use_no_register(m.slot(1));
    // Group 0 reads slot 0 (every register used, register t on clock 100 + 10t, clear 200 + 10t) unless
    // the class swaps it to slot 1 (none used).
    struct CASE {
        int type;
        const char* writes;
        bool swaps;
    };
    const CASE cases[] = {
        {2144, "0=1", false},   {2146, "0=1", false},   {2148, "0=0", true},    {2150, "0=0", true},
        {2152, "0=1", false},   {2156, "0=100", false}, {2157, "0=110", false}, {2161, "0=200", false},
        {2162, "0=210", false}, {2167, "0=120", false}, {2168, "0=220", false}, {2175, "0=130", false},
        {2176, "0=140", false}, {2177, "0=230", false}, {2178, "0=240", false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(run(c.type, 0), c.writes);
        // Group 2 is refused by the swapping classes only; the others read slot 2.
        EXPECT_EQ(error_of(c.type, 2), c.swaps ? "model_row_local_index < 2" : "");
        // A block of another mode is skipped.
        EXPECT_EQ(run(c.type, 0, 106), "");
    }
    // Without shifting, group 0 is slot 0 for every class.
    m.shifting = false;
    EXPECT_EQ(run(2148, 0), "0=1");
    EXPECT_EQ(run(2150, 0), "0=1");
}

TEST_F(ROW_CLASSES_TEST, FxRowDataInversionReadsRowGOverCAndLineGModC) {
    ROW_FAKE_MODEL& m = blk(1).use();
    m.set_row_data(2, 4, nullptr, true);
    EXPECT_EQ(run(2141, 40), "1=1");
    EXPECT_EQ(run(2141, 41), "");
    EXPECT_EQ(error_of(2141, 18 * 4), "row_index < m_row_data_lines.size()");
}

// ---- block features ----

TEST_F(ROW_CLASSES_TEST, EachFeatureClassAsksItsLookUpWithItsIndexAndWritesWhatIsFound) {
    struct CASE {
        int type;
        int feature;
        bool block_walk; // every block of the device rather than the block map
        bool swaps;
    };
    const CASE cases[] = {
        {2181, CASCADE, true, false},        {2182, CASCADE_1ST, true, false},
        {2183, CASCADE_TAPOUT, true, false}, {2187, ROUND_BIAS, false, true},
        {2188, SAT_ASYMMETRIC, false, true}, {2192, FIRST_LEVEL, false, false},
        {2193, SECOND_LEVEL, false, false},  {2194, CHAINOUT, true, false},
        {2195, CHAININ_ZERO, false, false},  {2196, LOOPBACK, true, false},
        {2199, SWITCH_INPUTS, false, false},
    };
    ROW_FAKE_MODEL& found = blk(0).use();
    ROW_FAKE_MODEL& missing = blk(1).use();
    ROW_FAKE_MODEL& shifting = blk(3).use();
    shifting.shifting = true;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.type);
        found.answers[{c.feature, 1}] = {c.type - 2000, true, false};
        // A model that shifts: the rounding and saturation classes ask group 1 as index 0.
        shifting.answers[{c.feature, c.swaps ? 0u : 1u}] = {5, true, false};
        blk(2).answers[{c.feature, 1}] = {9, true, false}; // not used: never asked
        found.asked.clear(), missing.asked.clear(), blk(2).asked.clear();
        const std::string expected = "0=" + std::to_string(c.type - 2000) + " 3=5";
        EXPECT_EQ(run(c.type, 1), expected);
        EXPECT_EQ(found.asked, (std::vector<std::pair<int, ulong32>>{{c.feature, 1}}));
        EXPECT_EQ(missing.asked, (std::vector<std::pair<int, ulong32>>{{c.feature, 1}}));
        EXPECT_TRUE(blk(2).asked.empty());
        EXPECT_EQ(error_of(c.type, 2), c.swaps ? "signal_index < 2" : "");
        // No class of these tests the mode.
        EXPECT_EQ(run(c.type, 1, 106), expected);
    }
    // The cascade-out setting reads the tap-out look-up, never look_up_cascade_out.
    found.answers[{CASCADE_OUT, 0}] = {3, true, false};
    EXPECT_EQ(run(2183, 0), "");
    // The block walk stops at a block without a model, the model walk passes it by.
    mac->drop(2);
    for (const CASE& c : cases)
        EXPECT_EQ(error_of(c.type, 1), c.block_walk ? "iter != m_mac_models.end()" : "") << c.type;
}

TEST_F(ROW_CLASSES_TEST, TwoHalfClassesAskBothHalvesAndWriteTheEvenOnesAnswer) {
    ROW_FAKE_MODEL& m = blk(1).use();
    // Group 1: indexes 2 and 3; only 3 is found, the value answered for 2 is written.
    m.answers[{SAT_POSITION, 2}] = {4, false, false};
    m.answers[{SAT_POSITION, 3}] = {8, true, false};
    m.answers[{SYMSAT_POS_SEL, 2}] = {6, true, false};
    EXPECT_EQ(run(2190, 1), "1=4");
    EXPECT_EQ(m.asked, (std::vector<std::pair<int, ulong32>>{{SAT_POSITION, 2}, {SAT_POSITION, 3}}));
    EXPECT_EQ(run(2191, 1), "1=6");
    EXPECT_EQ(run(2190, 0), "");
    // The rounding position reports two flags per index; any of the four decides.
    m.answers[{ROUND_POSITION, 0}] = {3, false, false};
    m.answers[{ROUND_POSITION, 1}] = {5, false, true};
    EXPECT_EQ(run(2189, 0), "1=3");
    m.answers[{ROUND_POSITION, 1}] = {5, false, false};
    EXPECT_EQ(run(2189, 0), "");
    m.answers[{ROUND_POSITION, 0}] = {3, false, true};
    EXPECT_EQ(run(2189, 0), "1=3");
}

// The pipeline reset is kept for the two halves of a block; a group index beyond them is refused
// before the model's table is read.
TEST_F(ROW_CLASSES_TEST, PipelineSetLowWritesEachUsedBlocksHalfAndRefusesAnIndexBeyondTheHalves) {
    blk(0).use().reset_pipeline = {true, false};
    blk(2).use().reset_pipeline = {false, true};
    blk(2).mode = ASM_MAC_MODE_ACCUM;
    blk(3).reset_pipeline = {true, true}; // not used
    EXPECT_EQ(run(2186, 0), "0=1 2=0");
    EXPECT_EQ(run(2186, 1), "0=0 2=1");
    EXPECT_EQ(run(2186, 1, 106), "2=1");
    EXPECT_EQ(error_of(2186, 2), "reset_pipeline_index < 2");
    EXPECT_EQ(error_of(2186, -1), "reset_pipeline_index < 2");
}

TEST_F(ROW_CLASSES_TEST, PowerOffIsOneForEveryUsedBlock) {
    EXPECT_EQ(run(2197, 3), "");
    blk(1).use();
    blk(3).use();
    EXPECT_EQ(run(2197, 3), "1=1 3=1");
}

TEST_F(ROW_CLASSES_TEST, CascadeDelayWritesOneForAScannedOutBlockAndChecksItsChainCascadeClockAndTapOut) {
    set_up_rows(42);
    ROW_FAKE_MODEL& m = blk(1).use();
    blk(2).use(); // its scan-out register is not found: nothing is asked further
    m.answers[{SCANOUTA_REG, 0}] = {1, true, false};
    m.answers[{CHAINOUT, 0}] = {1, true, false};
    m.answers[{CASCADE, 0}] = {1, true, false};
    m.answers[{SCANOUTA_CLOCK, 0}] = {2, true, false};
    std::string error;
    EXPECT_EQ(run_until_stop(2198, 0, error), "1=1");
    EXPECT_EQ(error, "");
    EXPECT_EQ(blk(2).asked, (std::vector<std::pair<int, ulong32>>{{SCANOUTA_REG, 0}}));
    // Family 42 has a tap-out: a non-zero one stops the run after the 1 is written.
    m.answers[{CASCADE_TAPOUT, 0}] = {3, true, false};
    EXPECT_EQ(run_until_stop(2198, 0, error), "1=1");
    EXPECT_EQ(error, "Using Delay Reg on the Scanout to Core path");
    // Each check in its order, nothing written.
    const std::tuple<int, ROW_FAKE_MODEL::ANSWER, const char*> checks[] = {
        {SCANOUTA_CLOCK, {-1, true, false}, "is_scanouta_clock_set && (scanouta_clock!=-1)"},
        {CASCADE, {0, true, false}, "is_cascade_used && (cascade==1)"},
        {CHAINOUT, {1, false, false}, "is_chainout_used && (chainout==1)"},
    };
    for (const auto& check : checks) {
        m.answers[{std::get<0>(check), 0}] = std::get<1>(check);
        EXPECT_EQ(run_until_stop(2198, 0, error), "");
        EXPECT_EQ(error, std::get<2>(check));
    }
    m.answers[{SCANOUTA_REG, 0}] = {0, true, false};
    EXPECT_EQ(run_until_stop(2198, 0, error), "");
    EXPECT_EQ(error, "");

    // Family 31 makes no tap-out check.
    set_up_rows(31, 2);
    ROW_FAKE_MODEL& rlx = blk(0).use();
    rlx.answers = {{{SCANOUTA_REG, 0}, {1, true, false}},
                   {{CHAINOUT, 0}, {1, true, false}},
                   {{CASCADE, 0}, {1, true, false}},
                   {{SCANOUTA_CLOCK, 0}, {0, true, false}},
                   {{CASCADE_TAPOUT, 0}, {3, true, false}}};
    EXPECT_EQ(run(2198, 0), "0=1");
    EXPECT_EQ(std::count(rlx.asked.begin(), rlx.asked.end(), std::pair<int, ulong32>(CASCADE_TAPOUT, 0)), 0);
}

TEST_F(ROW_CLASSES_TEST, CascadeDelayIsRefusedOnKorrinAndStopsAtTheMissingLookUpsOfTheRowFamilies) {
    set_up_rows(56);
    EXPECT_EQ(error_of(2198, 0), "Unexpected MAC Family");
    set_up_rows(30);
    EXPECT_EQ(error_of(2198, 0), "Unexpected MAC Family");
    // Tavix and Parvex: the group is built (and checks the tap-out), its look-ups are those of the base
    // model, which refuses them.
    for (int family : {6, 14, 15, 44}) {
        SCOPED_TRACE(family);
        set_up_rows(family);
        EXPECT_EQ(run(2198, 0), "");
        blk(0).use().has_features = false;
        EXPECT_EQ(error_of(2198, 0), "Illegal family");
    }
}

TEST_F(ROW_CLASSES_TEST, HighSpeedLowPowerWritesEachBlocksTileSettingAndRefusesUsedBlocksOffHighSpeed) {
    // Blocks 0 to 3 sit at X 10, 13, 16 and 19, the tiles of those columns: settings 0, 1, 2 and 0.
    auto place = [&]() {
        data->m_has_back_bias = true;
        ASM_MODEL::register_chip(&chip);
        std::vector<CDB_PWR_TILE_SETTING_INFO::TILE> all(20);
        all[13].setting = CDB_PWR_TILE_SETTING_ENUM(1);
        all[16].setting = CDB_PWR_TILE_SETTING_ENUM(2);
        chip.get_pwr_tile_setting_info()->set_tiles(all);
    };
    place();
    EXPECT_EQ(run(2200), "0=0 2=2 3=0");
    blk(0).use();
    blk(3).use();
    EXPECT_EQ(run(2200), "0=0 2=2 3=0");
    blk(2).use();
    EXPECT_EQ(error_of(2200), "Used MAC blocks must be high speed");
    // A used block on a tile of setting 1 is refused as well.
    set_up_rows(6);
    place();
    blk(1).use();
    EXPECT_EQ(error_of(2200), "Used MAC blocks must be high speed");
    chip.get_pwr_tile_setting_info()->set_tiles(std::vector<CDB_PWR_TILE_SETTING_INFO::TILE>(3));
    EXPECT_EQ(error_of(2200), "NUM_MACS <= hslp_util->get_num_tiles()");
}

} // namespace

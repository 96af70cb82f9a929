// The clock and control interface setting groups and the control input routing of the RAM blocks.
#include "asmram_settings_fixture.h"

#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"

#include <utility>

namespace {

using namespace asmram_test;
using SPACE = ASM_RAM_MODEL_SPACE;

class INTERFACE_SETTINGS_TEST : public SETTINGS_TEST {
protected:
    void SetUp() override {
        SETTINGS_TEST::SetUp();
        set_up_family(42, 3, CONSTANTS);
    }
    void TearDown() override {
        if (cap != nullptr)
            CDB_CMP_ENTRY::set_db_entries(cap, nullptr);
        ASM_MODEL::register_cap(nullptr);
        SETTINGS_TEST::TearDown();
    }

    // A chain of routing elements (type, index), each driving the next; the last one is returned.
    CDB_RE_NODE* chain(std::initializer_list<std::pair<int, ulong32>> elements) {
        CDB_RE_NODE* previous = nullptr;
        for (const auto& e : elements) {
            CDB_RE_NODE* node = routing_node(e.first, e.second);
            if (previous != nullptr)
                re.connect(previous, node, 0);
            previous = node;
        }
        return previous;
    }
    CDB_RE_NODE* node(int type, ulong32 index) { return chain({{type, index}}); }

    // The run's action point with its database entries, optionally holding assignment 553.
    void set_up_action_point(bool with_entries, bool with_option) {
        cap = hdb_create_cmp_action_pt("rev");
        ASM_MODEL::register_cap(cap);
        if (with_entries) {
            auto* entries = new CDB_DB_ENTRIES(cap);
            entries->set_chip_db_entry(0, new CDB_CHIP_DB_ENTRY());
            CDB_CMP_ENTRY::set_db_entries(cap, entries);
        }
        if (with_option)
            cap->add_section(ACF_SECTION_TYPE_ENUM(21), "global")
                ->set_string_option(ACF_VARIABLE_TYPE_ENUM(553), "on");
    }

    // pia_mux_bits 10, 20 fast inputs, 12 clocks per LAB, type-299 offset 40.
    const std::map<int, ulong32> CONSTANTS = {{214, 10}, {185, 20}, {179, 12}, {234, 40}};
    HDB_CMP_ACTION_PT_INSTANCE* cap = nullptr;
};

TEST_F(INTERFACE_SETTINGS_TEST, FastMuxPositionOfEachSourceType) {
    struct CASE {
        int type;    // group type
        int re_type; // source element
        ulong32 index;
        const char* writes; // or the error
    };
    const char* const CLOCKS =
        "line_index < s_asm_const_cache->get_constant(ASMDB_DIRT_CONST_NUM_CLOCKS_PER_LAB, BLOCK_DEVICE)";
    const char* const FAST =
        "line_index < s_asm_const_cache->get_constant(ASMDB_DIRT_CONST_NUM_FAST_INPUTS, BLOCK_DEVICE)";
    const CASE cases[] = {
        {582, 4, 2, "0=32"},
        {582, 97, 0, "0=30"},
        {582, 3, 5, "0=15"},
        {582, 3, 20, FAST},
        {582, 96, 20, FAST},
        {582, 16, 25, "0=35"},
        {582, 217, 3, "0=13"},
        {582, 222, 12, CLOCKS},
        {582, 297, 4, "0=4"},
        {582, 299, 1, "0=41"},
        {582, 110, 7, "0=0"},
        {582, 10, 7, "0=0"},
        {582, 8, 0, "Illegal RE type"},
        {581, 8, 3, "0=0"},
        {581, 10, 3, "Illegal RE type"},
        {581, 4, 0, "Illegal RE type"},
        {581, 3, 25, "0=35"},
        {584, 11, 0, "0=0"},
        {583, 9, 0, "0=0"},
        {583, 300, 6, "0=6"},
        {578, 96, 1, "0=11"},
        {578, 3, 1, "Illegal RE type"},
        {578, 217, 1, "Illegal RE type"},
        {578, 130, 1, "0=0"},
        {578, 8, 1, "Illegal RE type"},
    };
    // The unsourced enables of the other blocks look for the assignment.
    set_up_action_point(true, false);
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.re_type) + "/" +
                     std::to_string(c.index));
        FAKE_RAM_MODEL model(39);
        const int kinds[] = {SPACE::CLOCK_ENABLE, SPACE::CLEAR, SPACE::CLOCK, SPACE::READ_ENABLE,
                             SPACE::WRITE_ENABLE};
        model.use(0, {4}).sources[{kinds[c.type - 578 == 0 ? 0 : c.type - 580], 0}] =
            node(c.re_type, c.index);
        const std::string error = error_of(c.type, model, 0);
        EXPECT_EQ(error.empty() ? run(c.type, model, 0) : error, c.writes);
    }
}

TEST_F(INTERFACE_SETTINGS_TEST, LabLineSourcesWithoutPiaPositions) {
    set_up_family(42, 1, {{214, 0}});
    FAKE_RAM_MODEL model(39);
    model.use(0, {4}).sources[{SPACE::CLOCK, 0}] = node(110, 1);
    model.blocks[0].sources[{SPACE::CLOCK_ENABLE, 0}] = node(110, 1);
    EXPECT_EQ(run(582, model, 0), "");
    EXPECT_EQ(error_of(578, model, 0), "line_index < pia_mux_bits");
}

TEST_F(INTERFACE_SETTINGS_TEST, EnableMuxFollowsTheOtherEnableOnlyWhenTheAssignmentAsksForIt) {
    FAKE_RAM_MODEL model(39);
    model.use(0, {4}).sources[{SPACE::WRITE_ENABLE, 1}] = node(96, 2);
    model.use(1, {4}).sources[{SPACE::WRITE_ENABLE, 1}] = node(298, 2);
    EXPECT_EQ(error_of(583, model, 1), "db_entries != NULL");
    set_up_action_point(true, false);
    EXPECT_EQ(run(583, model, 1), "");
    CDB_CMP_ENTRY::set_db_entries(cap, nullptr);
    set_up_action_point(true, true);
    EXPECT_EQ(run(583, model, 1), "0=8");
    model.blocks[0].sources[{SPACE::READ_ENABLE, 0}] = node(96, 3);
    model.blocks[0].sources[{SPACE::READ_ENABLE, 1}] = node(96, 3);
    EXPECT_EQ(run(584, model, 1), "0=12 1=2");
    EXPECT_EQ(run(583, model, 1), "0=13");
    model.blocks[0].sources.erase({SPACE::WRITE_ENABLE, 1});
    EXPECT_EQ(run(584, model, 1), "0=9 1=2");
    // One enable line per block type: the group has no index of its own and serves line 0.
    set_up_family(42, 1, {{214, 10}, {222, 1}});
    FAKE_RAM_MODEL single(39);
    single.use(0, {4}).sources[{SPACE::READ_ENABLE, 0}] = node(297, 5);
    EXPECT_EQ(run(583, single, -1), "0=5");
    EXPECT_EQ(error_of(583, single, 0), "m_asmdb_arch_group->get_index() == -1");
}

TEST_F(INTERFACE_SETTINGS_TEST, SharedEnableMuxWritesOneIndexPerBlock) {
    FAKE_RAM_MODEL model(39);
    model.use(0, {}).sources[{SPACE::WRITE_ENABLE, 0}] = node(12, 0);
    model.blocks[0].sources[{SPACE::READ_ENABLE, 0}] = node(96, 4);
    model.blocks[1].sources[{SPACE::WRITE_ENABLE, 0}] = node(16, 2);
    model.blocks[2].sources[{SPACE::READ_ENABLE, 0}] = node(3, 6);
    EXPECT_EQ(run(585, model, 0), "0=4 1=2 2=6");
    model.blocks[1].sources[{SPACE::READ_ENABLE, 0}] = node(96, 1);
    EXPECT_EQ(error_of(585, model, 0), "!set_bits_we || (line_index_re == line_index_we)");
    model.blocks[1].sources[{SPACE::READ_ENABLE, 0}] = node(96, 2);
    model.blocks[2].sources[{SPACE::WRITE_ENABLE, 0}] = node(222, 12);
    EXPECT_EQ(
        error_of(585, model, 0),
        "line_index_we < s_asm_const_cache->get_constant(ASMDB_DIRT_CONST_NUM_CLOCKS_PER_LAB, BLOCK_DEVICE)");
    model.blocks[2].sources[{SPACE::WRITE_ENABLE, 0}] = node(191, 1);
    EXPECT_EQ(error_of(585, model, 0), "Illegal RE type");
    set_up_family(42, 1, {{222, 2}, {227, 1}});
    FAKE_RAM_MODEL odd(39);
    EXPECT_EQ(error_of(585, odd, 0), "read_enable_lines == write_enable_lines");
}

TEST_F(INTERFACE_SETTINGS_TEST, UnsourcedClockEnableTakesAnUnusedLine) {
    struct CASE {
        int family;
        int block_type;
        long32 index;
        int shared_type; // 0: no shared source
        ulong32 shared_index;
        bool used;
        const char* writes;
    };
    const char* const SHARED = "(shared_line_index == this->m_unused_index_preferred) || (shared_line_index "
                               "== this->m_unused_index_alternate)";
    const CASE cases[] = {
        {56, 39, 0, 297, 3, true, "0=7"},
        {56, 39, 0, 297, 7, true, "0=3"},
        {56, 39, 0, 297, 5, true, SHARED},
        {56, 39, 0, 0, 0, true, "0=3"},
        {56, 39, 0, 0, 0, false, ""},
        {56, 38, 1, 18, 0, true, "unknown shared RE for CE FAST MUX archgroup"},
        {56, 40, 1, 217, 0, true, "0=0"},
        {56, 40, 1, 300, 0, true, "0=1"},
        {6, 40, 3, 297, 3, true, "0=3"},
        {6, 39, 0, 217, 0, true, "this->m_default_may_collide_with_clock"},
        {15, 39, 0, 0, 0, false, ""},
        {14, 40, 2, 297, 4, false, "0=5"},
        {14, 39, 1, 0, 0, false, "0=2"},
        {14, 39, 3, 298, 5, false, "0=4"},
        {50, 39, 0, 217, 0, false, "unknown shared RE for CE FAST MUX archgroup"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.block_type) + "/" +
                     std::to_string(c.index) + "/" + std::to_string(c.shared_index));
        set_up_family(c.family, 1, CONSTANTS);
        FAKE_RAM_MODEL model(c.block_type);
        FAKE_RAM_MODEL::BLOCK& block = model.use(0, {4});
        if (c.used)
            block.used.insert({SPACE::CLOCK_ENABLE, static_cast<ulong32>(c.index)});
        // The shared line: the clock on the large blocks of family 56, else the partner clock enable.
        const bool clock = c.family == 56 && c.block_type == 40;
        const ulong32 partners[] = {1, 0, 3, 2};
        const ulong32 shared =
            c.family == 56 || c.family == 6 || c.family == 15 ? (c.index == 0 ? 1 : 0) : partners[c.index];
        if (c.shared_type != 0)
            block.sources[{clock ? SPACE::CLOCK : SPACE::CLOCK_ENABLE, shared}] =
                node(c.shared_type, c.shared_index);
        const std::string error = error_of(578, model, c.index);
        EXPECT_EQ(error.empty() ? run(578, model, c.index) : error, c.writes);
    }
    struct BAD {
        int family;
        int block_type;
        long32 index;
        const char* error;
    };
    const BAD bad[] = {{56, 41, 0, "unknown block type for RAM_CE_FAST_MUX"},
                       {56, 40, 2, "unknown MRAM arch index for RAM_CE_FAST_MUX"},
                       {15, 40, 0, "unknown block type for RAM_CE_FAST_MUX"},
                       {42, 39, 4, "unknown MRAM arch index for RAM_CE_FAST_MUX"},
                       {31, 39, 0, "unknown family for RAM_CE_FAST_MUX"}};
    for (const BAD& b : bad) {
        set_up_family(b.family, 1);
        FAKE_RAM_MODEL model(39);
        ASMDB_ARCH_GROUP_BASE g(ASMDB_ARCH_GROUP_TYPE(578), ASMDB_ARCH_GROUP_BLOCK_TYPE(b.block_type),
                                b.index);
        EXPECT_INTERNAL_ERROR(asmram_search_for_arch_groups(&g, nullptr, nullptr, &model), b.error, TAG);
    }
}

TEST_F(INTERFACE_SETTINGS_TEST, InversionsOfTheControlInputs) {
    FAKE_RAM_MODEL model(40);
    model.use(0, {}, {29}).inverted = {{SPACE::READ_ENABLE, 0}, {SPACE::CLOCK_ENABLE, 1}, {SPACE::CLEAR, 1}};
    model.blocks[0].used = {{SPACE::READ_ENABLE, 0}, {SPACE::WRITE_ENABLE, 1}};
    model.use(1, {}, {}).used = {{SPACE::CLOCK, 1}, {SPACE::READ_ENABLE, 0}};
    EXPECT_EQ(run(586, model, 1), "0=1 1=0");
    EXPECT_EQ(run(587, model, 1), "0=1 1=0");
    EXPECT_EQ(run(588, model, 1), "0=0 1=0");
    EXPECT_EQ(run(589, model, 0), "0=1 1=0");
    EXPECT_EQ(run(590, model, 1), "0=0");
    // Family 6: an unused clock of the large block takes inversion 1, port B's true dual port flips the
    // read enable.
    set_up_family(6, 2, CONSTANTS);
    FAKE_RAM_MODEL large(40);
    large.use(0, {}, {29}).inverted = {{SPACE::READ_ENABLE, 0}};
    large.blocks[0].used = {{SPACE::READ_ENABLE, 0}};
    large.use(1, {}, {}).used = {{SPACE::CLOCK, 1}};
    EXPECT_EQ(run(588, large, 1), "0=1 1=0");
    EXPECT_EQ(run(589, large, 0), "0=0");
    set_up_family(8, 1);
    EXPECT_EQ(error_of(589, large, 0), "Unexpected family");
}

TEST_F(INTERFACE_SETTINGS_TEST, PiaLinesAreWrittenPerBlockPastSecondarySignals) {
    FAKE_RAM_MODEL model(39);
    model.use(0, {4}).pia[2] = node(217, 0);
    model.use(1, {4}).pia[2] = chain({{191, 5}, {297, 0}});
    model.use(2, {4}).pia[2] = chain({{191, 7}, {300, 0}});
    EXPECT_EQ(run(650, model, 2), "1=5 2=7");
    EXPECT_EQ(run(650, model, 3), "");
    model.blocks[2].pia[2] = node(18, 0);
    EXPECT_EQ(error_of(650, model, 2), "Unknown RE type encountered for secondary signals");
    model.blocks[2].pia[2] = chain({{18, 7}, {298, 0}});
    EXPECT_EQ(error_of(650, model, 2), "pia_re->get_re_type() == CDB_RE_KRN_LAB_LINE_ENUM");
}

TEST_F(INTERFACE_SETTINGS_TEST, ClockEnableAndClearEnablesAndStageZeroSelects) {
    FAKE_RAM_MODEL model(39);
    model.use(0, {66}, {});
    model.use(1, {}, {74});
    model.use(2, {}, {}, 2);
    EXPECT_EQ(run(605, model, 1), "0=1 1=1");
    EXPECT_EQ(run(605, model, 3), "");
    EXPECT_EQ(error_of(605, model, 4), "Unexpected CE Index");
    struct CASE {
        std::initializer_list<int> a;
        std::initializer_list<int> b;
        const char* clear0; // writes of 579
        const char* clear1; // writes of 580
    };
    const CASE cases[] = {
        {{47}, {}, "0=1", ""},      {{}, {50}, "", "0=1"},     {{20}, {}, "0=1", ""},
        {{}, {20, 25}, "", "0=1"},  {{21, 27}, {}, "", "0=1"}, {{}, {21}, "0=1", ""},
        {{19}, {45}, "0=1", "0=1"}, {{}, {}, "", ""},
    };
    for (const CASE& c : cases) {
        FAKE_RAM_MODEL clears(39);
        clears.use(0, c.a, c.b);
        EXPECT_EQ(run(579, clears), c.clear0);
        EXPECT_EQ(run(580, clears), c.clear1);
    }
    FAKE_RAM_MODEL stages(39);
    stages.use(0, {70, 71}, {67});
    stages.use(1, {72, 74}, {});
    EXPECT_EQ(run(673, stages, 0), "0~1 1~2");
    EXPECT_EQ(run(674, stages, 0), "0~0 1~0");
    EXPECT_EQ(run(674, stages, 1), "0~2 1~0");
    EXPECT_EQ(run(675, stages, 0), "0~0 1~1");
    EXPECT_EQ(run(675, stages, 2), "0~0 1~0");
}

// ---- control input routing ----

class ROUTING_TEST : public INTERFACE_SETTINGS_TEST {
protected:
    // The medium block's input tree: LEIM line, LEIM select, global/local select, block input.
    CDB_RE_NODE* leim_tree(ulong32 line, bool global_local = true) {
        if (!global_local)
            return chain({{445, line}, {603, 0}, {599, 0}});
        return chain({{445, line}, {603, 0}, {602, 0}, {599, 0}});
    }
    CDB_RE_NODE* row_clock_tree() { return chain({{600, 0}, {602, 0}, {599, 0}}); }

    // One used input of block 0 with its own source (or none) and its partner's source (or none).
    std::string route(int type, long32 index, int kind, CDB_RE_NODE* own, ulong32 partner_index,
                      CDB_RE_NODE* partner, bool is_inverted, std::initializer_list<int> a = {}) {
        FAKE_RAM_MODEL model(39);
        FAKE_RAM_MODEL::BLOCK& block = model.use(0, a, {}, 0);
        block.used.insert({kind, static_cast<ulong32>(index)});
        if (is_inverted)
            block.inverted.insert({kind, static_cast<ulong32>(index)});
        if (own != nullptr)
            block.sources[{kind, static_cast<ulong32>(index)}] = own;
        if (partner != nullptr)
            block.sources[{kind, partner_index}] = partner;
        const std::string error = error_of(type, model, index);
        return error.empty() ? run(type, model, index) : error;
    }
};

TEST_F(ROUTING_TEST, ReadEnableLinesAndTheirPartners) {
    const int RE = SPACE::READ_ENABLE;
    EXPECT_EQ(route(669, 1, RE, leim_tree(14), 0, nullptr, false), "0~1");
    EXPECT_EQ(route(669, 1, RE, leim_tree(14), 0, nullptr, true), "0~4");
    EXPECT_EQ(route(669, 1, RE, row_clock_tree(), 0, nullptr, false), "0~2");
    EXPECT_EQ(route(669, 1, RE, row_clock_tree(), 0, nullptr, true), "0~5");
    EXPECT_EQ(route(669, 0, RE, nullptr, 1, leim_tree(34), false), "0~0");
    EXPECT_EQ(route(669, 0, RE, nullptr, 1, leim_tree(34), true), "0~3");
    EXPECT_EQ(route(669, 0, RE, nullptr, 1, leim_tree(14), false), "0~1");
    EXPECT_EQ(route(669, 0, RE, nullptr, 1, leim_tree(14, false), true), "0~4");
    EXPECT_EQ(route(669, 0, RE, nullptr, 1, row_clock_tree(), true), "0~3");
    EXPECT_EQ(route(669, 0, RE, nullptr, 1, nullptr, false), "0~0");
    EXPECT_EQ(route(669, 0, RE, leim_tree(14, false), 1, nullptr, false), "type==CDB_RE_GLOBAL_LOCAL_SEL");
    EXPECT_EQ(route(669, 0, RE, leim_tree(15), 1, nullptr, false),
              "leim_index==LEIM14 || leim_index==LEIM34");
    EXPECT_EQ(route(669, 0, RE, nullptr, 1, leim_tree(15), false),
              "leim_index_2==LEIM34 || leim_index_2==LEIM14");
    EXPECT_EQ(route(669, 0, RE, node(602, 0), 1, nullptr, false), "type==CDB_RE_M20K_INPUT");
    EXPECT_EQ(route(669, 0, RE, nullptr, 1, chain({{8, 0}, {599, 0}}), false),
              "type_2==CDB_RE_GLOBAL_LOCAL_SEL || type_2==CDB_RE_LEIMSEL");
    EXPECT_EQ(route(669, -1, RE, nullptr, 1, nullptr, false), "m_asmdb_arch_group->get_index()!= -1");
}

TEST_F(ROUTING_TEST, OtherInputsOfTheMediumBlock) {
    const int WE = SPACE::WRITE_ENABLE, CE = SPACE::CLOCK_ENABLE, CLR = SPACE::CLEAR, CLK = SPACE::CLOCK;
    // Write enable: a used block whose input has no source and no partner takes 3 for a ROM port.
    EXPECT_EQ(route(668, 0, WE, nullptr, 1, nullptr, false, {1}), "0~3");
    EXPECT_EQ(route(668, 0, WE, nullptr, 1, nullptr, true), "0~3");
    EXPECT_EQ(route(668, 1, WE, nullptr, 0, nullptr, false), "0~0");
    EXPECT_EQ(route(668, 1, WE, leim_tree(15), 0, nullptr, false), "0~1");
    {
        // An unused write enable of a used block is still written.
        FAKE_RAM_MODEL model(39);
        model.use(0, {}, {1});
        EXPECT_EQ(run(668, model, 0), "0~3");
        EXPECT_EQ(run(669, model, 0), "");
    }
    // Clock enable: lines 16/17 for indexes 0 and 1, 36/37 for 2 and 3; the partner's line is avoided.
    EXPECT_EQ(route(672, 2, CE, nullptr, 3, leim_tree(37), false), "0~0");
    EXPECT_EQ(route(672, 2, CE, nullptr, 3, leim_tree(37), true), "0~2");
    EXPECT_EQ(route(672, 2, CE, nullptr, 3, leim_tree(36, false), false), "0~1");
    EXPECT_EQ(route(672, 0, CE, leim_tree(17, false), 1, nullptr, true), "0~3");
    EXPECT_EQ(route(672, 0, CE, leim_tree(36), 1, nullptr, false), "0~0");
    EXPECT_EQ(route(672, 0, CE, row_clock_tree(), 1, nullptr, false), "type==CDB_RE_LEIMSEL");
    // Clear and clock: the LEIM line directly below the global/local select, or the row clock.
    EXPECT_EQ(route(670, 0, CLR, chain({{445, 32}, {602, 0}, {599, 0}}), 1, nullptr, false), "0~0");
    EXPECT_EQ(route(670, 0, CLR, chain({{445, 12}, {602, 0}, {599, 0}}), 1, nullptr, true), "0~2");
    EXPECT_EQ(route(670, 0, CLR, row_clock_tree(), 1, nullptr, true), "0~3");
    EXPECT_EQ(route(670, 0, CLR, leim_tree(12), 1, nullptr, false), "type==CDB_RE_LEIM_ENUM");
    EXPECT_EQ(route(670, 0, CLR, nullptr, 1, leim_tree(12), true), "0~2");
    EXPECT_EQ(route(671, 1, CLK, chain({{445, 33}, {602, 0}, {599, 0}}), 0, nullptr, true), "0~2");
    EXPECT_EQ(route(671, 1, CLK, chain({{445, 12}, {602, 0}, {599, 0}}), 0, nullptr, true),
              "leim_index==LEIM13 || leim_index==LEIM33");
    // Only the medium block has these trees.
    FAKE_RAM_MODEL large(40);
    EXPECT_EQ(error_of(671, large, 0), "block_type==BLOCK_MEAB");
}

} // namespace

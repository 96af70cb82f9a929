#include "asmram_model_export.h"

#include "asmram_fixture.h"

#include <sstream>

namespace {

using namespace asmram_test;
using SPACE = ASM_RAM_MODEL_SPACE;
using SIGNAL = ASM_SINGLE_RAM_MODEL_BASE::RAM_SOURCE_SIGNAL_DATA;

TEST(RAM_MODEL_SPACE, PortWidthTakesTheFirstMatchingFlag) {
    struct CASE {
        std::initializer_list<int> set;
        unsigned type0, type1;
    };
    const CASE cases[] = {
        {{}, 0, 0},         {{15, 40}, 0, 2}, {{86}, 40, 40}, {{14}, 0, 1},       {{32}, 1, 0},
        {{36, 18}, 16, 16}, {{39}, 0, 9},     {{40}, 0, 18},  {{38}, 32, 32},     {{41}, 0, 36},
        {{42}, 0, 72},      {{43}, 0, 144},   {{83}, 5, 5},   {{84, 86}, 10, 10}, {{85}, 20, 20},
        {{35, 83}, 8, 5},   {{33, 16}, 2, 4},
    };
    for (const CASE& c : cases) {
        const CUT_RAM_MODE f = flags(c.set);
        EXPECT_EQ(SPACE::get_port_width(f, SPACE::PORT_TYPE_0), c.type0);
        EXPECT_EQ(SPACE::get_port_width(f, SPACE::PORT_TYPE_1), c.type1);
        EXPECT_EQ(SPACE::get_port_width(f, SPACE::PORT_TYPE(2)), 0u);
    }
}

TEST(RAM_MODEL_SPACE, PortNamesAndPiaLines) {
    EXPECT_STREQ(asmram_ram_input_port_name(SPACE::CLEAR), "CLEAR");
    EXPECT_STREQ(asmram_ram_input_port_name(SPACE::ADDRESS_STALL_B), "ADDRESS_STALL_B");
    EXPECT_INTERNAL_ERROR(asmram_ram_input_port_name(SPACE::RAM_INPUT_PORT_TYPE(17)), "unknown ram port type",
                          TAG);
    EXPECT_EQ(SPACE::MAX_PIA_MASK, SPACE::RPIA2);
    EXPECT_EQ(SPACE::LPIA_MASK | SPACE::RPIA_MASK, 0x3Fu);
    EXPECT_EQ(SPACE::PIA11, 0x800u);
}

// A block kind whose single models keep the atom's flags and build no data maps.
class TEST_SINGLE : public ASM_SINGLE_RAM_MODEL_BASE {
public:
    using ASM_SINGLE_RAM_MODEL_BASE::ASM_SINGLE_RAM_MODEL_BASE;
    using ASM_SINGLE_RAM_MODEL_BASE::cache_pia_usage;
    using ASM_SINGLE_RAM_MODEL_BASE::m_pia_to_db_port_data_pair_map;
    void process_end_of_phase(ASMDB_SETTING_STREAMS&) override {}

protected:
    void cache_ram_mode(CDB_ATOM_NODE* atom) override {
        m_ram_mode_a = CUT_RAM_UTIL::get_ram_mode(atom, 0);
        m_ram_mode_b = CUT_RAM_UTIL::get_ram_mode(atom, 1);
        m_ram_usage = RAM_OR_ROM;
    }
    void build_data_physical_to_logical_maps(CDB_ATOM_NODE*) override {}
};

// Clock lines 0..2 (atom ports 33, 34 and 365) may use PIA lines by the given masks.
class TEST_MODEL : public ASM_RAM_MODEL_BASE {
public:
    TEST_MODEL(ulong32 mask0, ulong32 mask1, ulong32 mask2)
        : ASM_RAM_MODEL_BASE(ASMDB_ARCH_GROUP_BLOCK_TYPE(39)) {
        m_port_translation_map[CLOCK] = DB_INPUT_PORT_TYPE(33);
        m_port_is_invertible_map[CLOCK] = true;
        for (int i = 0; i < RAM_INPUT_PORT_TYPE_COUNT; ++i)
            m_ram_port_usage_map[RAM_INPUT_PORT_TYPE(i)] = i == CLOCK;
        m_port_to_pia_map[DB_INPUT_PORT_TYPE(33)] = mask0;
        m_port_to_pia_map[DB_INPUT_PORT_TYPE(34)] = mask1;
        m_port_to_pia_map[DB_INPUT_PORT_TYPE(365)] = mask2;
        for (ASM_SINGLE_RAM_MODEL_BASE*& slot : m_ram_model_list) {
            auto* single =
                new TEST_SINGLE(m_port_translation_map, m_port_is_invertible_map, m_ram_port_usage_map,
                                m_port_to_pia_map, ASMDB_ARCH_GROUP_BLOCK_TYPE(39));
            for (ulong32 bit = 1; bit <= 0x800; bit <<= 1)
                single->m_pia_to_db_port_data_pair_map[bit] = ASM_SINGLE_RAM_MODEL_BASE::UNUSED_PORT;
            slot = single;
        }
    }
    TEST_SINGLE& single(ulong32 eab) { return *static_cast<TEST_SINGLE*>(m_ram_model_list[eab]); }
};

class MODEL_BASE_TEST : public RAM_TEST {
protected:
    void SetUp() override {
        RAM_TEST::SetUp();
        set_up_family(6, 2, {{218, 3}});
    }
    void run_atom(TEST_MODEL& model, CDB_ATOM_NODE* atom, long32 eab = 0) {
        ASM_MODEL::s_eab_index = eab;
        model.process_atom(atom, streams);
    }
    // The atom port that holds each PIA line (bits 1..32), 0 for a free line.
    static std::vector<int> holders(TEST_SINGLE& single) {
        std::vector<int> out;
        for (ulong32 bit = 1; bit <= 32; bit <<= 1) {
            const auto& holder = single.m_pia_to_db_port_data_pair_map[bit];
            out.push_back(holder.second == nullptr ? 0 : static_cast<int>(holder.first));
        }
        return out;
    }
};

TEST_F(MODEL_BASE_TEST, AtomsGoToTheModelOfTheirBlock) {
    TEST_MODEL model(1, 2, 4);
    ASSERT_EQ(model.get_num_models(), 2u);
    CDB_ATOM_NODE* ram = ram_atom("ram", flags({4}), flags({}));
    run_atom(model, ram, -1);
    EXPECT_EQ(model.get_ram_usage(0), SPACE::NOT_USED);
    EXPECT_EQ(model.get_ram_usage(1), SPACE::NOT_USED);
    run_atom(model, ram, 1);
    EXPECT_EQ(model.get_ram_usage(1), SPACE::RAM_OR_ROM);
    EXPECT_TRUE(model.get_ram_mode(1, SPACE::PORT_A).test(CDB_RAM_FLAG_ENUM(4)));
    EXPECT_INTERNAL_ERROR(run_atom(model, ram, 2),
                          "static_cast<DWORD>(s_eab_index) < m_ram_model_list.size()", TAG);
    EXPECT_INTERNAL_ERROR(model.get_ram_usage(2), "eab_index < m_ram_model_list.size()", TAG);
    EXPECT_INTERNAL_ERROR(model.get_data_out_physical_to_logical_map(0, SPACE::PORT_NAME(2)), "Illegal port",
                          TAG);
    EXPECT_INTERNAL_ERROR(model.look_up_pia_connection(0, 0), "Illegal call to base class function", TAG);
    CDB_ATOM_NODE* lut = atoms.add_atom(2, "lut");
    EXPECT_INTERNAL_ERROR(run_atom(model, lut, 0), "Unsupported atom type", TAG);
}

TEST_F(MODEL_BASE_TEST, LeftAndRightPiaConnectionsReadTheirLineBits) {
    TEST_MODEL model(0x3F, 0x3F, 0x3F);
    TEST_SINGLE& single = model.single(0);
    std::vector<CDB_RE_NODE*> nodes;
    std::vector<SIGNAL> signals(6);
    for (ulong32 k = 0; k < 6; ++k) {
        nodes.push_back(routing_node(10, k));
        signals[k].source_oterm = re.output(nodes[k]);
        single.m_pia_to_db_port_data_pair_map[1u << k] = {DB_INPUT_PORT_TYPE(33), &signals[k]};
    }
    for (unsigned k = 0; k < 3; ++k) {
        EXPECT_EQ(model.look_up_left_pia_connection(0, k), nodes[k]);
        EXPECT_EQ(model.look_up_right_pia_connection(0, k), nodes[k + 3]);
    }
    EXPECT_INTERNAL_ERROR(model.look_up_left_pia_connection(0, 3), "Illegal connection", TAG);
    EXPECT_INTERNAL_ERROR(model.look_up_right_pia_connection(0, 3), "Illegal connection", TAG);
    // A free line answers null, a blocked line or a line the cache does not hold stops the run.
    EXPECT_EQ(model.single(1).look_up_pia_connection(1), nullptr);
    single.m_pia_to_db_port_data_pair_map[64] = ASM_SINGLE_RAM_MODEL_BASE::BLOCKED_PORT;
    EXPECT_INTERNAL_ERROR(single.look_up_pia_connection(64), "match != BLOCKED_PORT", TAG);
    EXPECT_INTERNAL_ERROR(single.look_up_pia_connection(0x1000), "i != m_pia_to_db_port_data_pair_map.end()",
                          TAG);
}

TEST_F(MODEL_BASE_TEST, PiaAllocationMovesAnEarlierPortToAnotherOfItsLines) {
    // P1 (port 33) may use lines 1 and 2, P2 (port 34) line 1 only: P1 first takes 1, then moves to 2.
    TEST_MODEL model(1 | 2, 1, 0);
    CDB_ATOM_NODE* ram = ram_atom("ram", flags({}), flags({}));
    drive(ram, 33, 0, 8, 0);
    drive(ram, 34, 1, 8, 1);
    run_atom(model, ram);
    EXPECT_EQ(holders(model.single(0)), (std::vector<int>{34, 33, 0, 0, 0, 0}));
    ulong32 position = 7;
    EXPECT_NE(model.look_up_port_source(0, SPACE::CLOCK, 0, &position), nullptr);
    EXPECT_EQ(position, 1u);
    EXPECT_NE(model.look_up_port_source(0, SPACE::CLOCK, 1, &position), nullptr);
    EXPECT_EQ(position, 0u);
    // An unused line answers null and leaves the position alone.
    EXPECT_EQ(model.look_up_port_source(0, SPACE::CLOCK, 2, &position), nullptr);
    EXPECT_EQ(position, 0u);
    EXPECT_TRUE(model.port_is_used(0, SPACE::CLOCK, 0));
    EXPECT_FALSE(model.port_is_used(0, SPACE::CLOCK, 2));
    EXPECT_INTERNAL_ERROR(model.port_is_used(0, SPACE::CLOCK, 3), "line_index < source_lines.size()", TAG);
    EXPECT_INTERNAL_ERROR(model.port_is_used(0, SPACE::ADDRESS, 0), "rilm_iter != m_ram_input_lists.end()",
                          TAG);
}

TEST_F(MODEL_BASE_TEST, PiaAllocationThatCannotMoveAnyHolderRestoresThemAndStops) {
    // Lines 1 and 2 are taken by ports that cannot move; the third port needs one of them.
    TEST_MODEL model(1, 2, 1 | 2);
    TEST_SINGLE& single = model.single(0);
    SIGNAL p1, p2, p3;
    ASSERT_TRUE(single.cache_pia_usage(DB_INPUT_PORT_TYPE(33), &p1));
    ASSERT_TRUE(single.cache_pia_usage(DB_INPUT_PORT_TYPE(34), &p2));
    EXPECT_FALSE(single.cache_pia_usage(DB_INPUT_PORT_TYPE(365), &p3));
    EXPECT_EQ(single.m_pia_to_db_port_data_pair_map[1].second, &p1);
    EXPECT_EQ(single.m_pia_to_db_port_data_pair_map[2].second, &p2);
    EXPECT_EQ(holders(single), (std::vector<int>{33, 34, 0, 0, 0, 0}));
    // A port already placed is not placed again, even for another signal.
    EXPECT_TRUE(single.cache_pia_usage(DB_INPUT_PORT_TYPE(33), &p3));
    EXPECT_EQ(single.m_pia_to_db_port_data_pair_map[1].second, &p1);

    // The same through an atom: the third clock line stops the caching.
    TEST_MODEL atom_model(1, 2, 1 | 2);
    CDB_ATOM_NODE* ram = ram_atom("ram", flags({}), flags({}));
    drive(ram, 33, 0, 8, 0);
    drive(ram, 34, 1, 8, 1);
    drive(ram, 365, 2, 8, 2);
    EXPECT_INTERNAL_ERROR(run_atom(atom_model, ram), "this->cache_pia_usage(db_input_port, source_signal)",
                          TAG);
}

TEST_F(MODEL_BASE_TEST, SliceAtomsOfOneBlockMustAgreeOnSharedLines) {
    TEST_MODEL model(0, 0, 0);
    CDB_ATOM_NODE* first = ram_atom("first", flags({}), flags({}));
    CDB_ATOM_NODE* second = ram_atom("second", flags({}), flags({}));
    CDB_ATOM_NODE* third = ram_atom("third", flags({}), flags({}));
    CDB_ATOM_NODE* clock = atoms.add_atom(2, "clk", "top|clk");
    re.add_node(2, m_next_gid++, clock);
    CDB_RE_NODE* line = drive(first, 33, 0, 20, 0, clock);
    // The second slice sees the same routing element on the clock line: it passes.
    CDB_ATOM_ITERM* iterm = atoms.connect(clock, DB_COMB_OUT, 0, second, DB_INPUT_PORT_TYPE(33), 0);
    re.connect(line, second->get_routing_element(), iterm->get_port_index());
    run_atom(model, first);
    run_atom(model, second);
    // The third drives the same line through another element.
    drive(third, 33, 0, 20, 0, clock);
    EXPECT_INTERNAL_ERROR(run_atom(model, third), "*source_signal == probe_data", TAG);
}

TEST_F(MODEL_BASE_TEST, ConstantInputsAndInversion) {
    TEST_MODEL model(0, 0, 0);
    CDB_ATOM_NODE* ram = ram_atom("ram", flags({}), flags({}));
    atoms.tie_vcc(ram, DB_INPUT_PORT_TYPE(33), 0); // default level low: inverted
    atoms.tie_gnd(ram, DB_INPUT_PORT_TYPE(34), 1); // at the default level
    run_atom(model, ram);
    EXPECT_TRUE(model.port_is_used(0, SPACE::CLOCK, 0));
    EXPECT_TRUE(model.port_is_inverted(0, SPACE::CLOCK, 0));
    EXPECT_TRUE(model.port_is_used(0, SPACE::CLOCK, 1));
    EXPECT_FALSE(model.port_is_inverted(0, SPACE::CLOCK, 1));
    EXPECT_EQ(model.look_up_port_source(0, SPACE::CLOCK, 0, nullptr), nullptr);
}

TEST_F(MODEL_BASE_TEST, BlockDumpOfAUsedBlockAndNothingForAnUnusedOne) {
    TEST_MODEL model(1, 2, 4);
    CDB_ATOM_NODE* ram = ram_atom("ram", flags({4, 54}), flags({9}));
    drive(ram, 33, 0, 8, 0);
    run_atom(model, ram);
    std::ostringstream unused;
    model.print(unused, 1, 1);
    EXPECT_EQ(unused.str(), "");
    std::ostringstream used;
    model.print(used, 0, 0);
    const std::string dump = used.str();
    EXPECT_EQ(dump.substr(0, dump.find("PHYSICAL RAM PORT MAPPING: CLEAR")),
              "******** SINGLE RAM MODEL ***********\n"
              "USAGE:\tRAM_OR_ROM\n"
              "ASSEMBLER INDEX:\t0\n"
              "PORT A RAM FLAGS (view set HIGH flags only)\n"
              "\tCDB_RAM_FLAG_4\n"
              "\tCDB_RAM_SINGLE_PORT_IMPLEMENTED_IN_SIMPLE_DUAL_PORT\n"
              "PORT B RAM FLAGS (view set HIGH flags only)\n"
              "\tCDB_RAM_FLAG_9\n");
    EXPECT_NE(dump.find("PHYSICAL RAM PORT MAPPING: "
                        "CLOCK\n\tIND\tINV\tLOCK\tUSED\tPIA\tCE\tNAME\tPORT\tSRC\n\t0\t0\t0\t1\t1\t0\t"),
              std::string::npos)
        << dump;
    EXPECT_NE(
        dump.find("SECONDARY MUX PORT "
                  "MAP:\n\tPIAI\tPORT\tINV\tLOCK\tUSED\tPIA\tCE\tNAME\tSRC\n\t1\tDB_INPUT_PORT_TYPE_33\t"),
        std::string::npos)
        << dump;
    EXPECT_NE(dump.find("\t2\tILLEGAL_PORT\tNULL\n"), std::string::npos) << dump;
}

} // namespace

// The GPLL clock buffers between quads: the pieces a transceiver PLL's reference clock uses from a core
// PLL, the completion of a used side, the quads' settings and the debug listing.
#include "asmgx_groups_fixture.h"

#include "atomnet/cdb_atom_node.h"
#include "compframe/cmp_facade.h"
#include "compframe/cmp_test_project.h"
#include "hierbase/hdb_section.h"
#include "settingsfile/cfg_settings.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

using namespace zen_test;

namespace {

using WRITES = std::vector<std::pair<ulong32, ulong32>>;
constexpr int E_LINE = 901;

class ASMGX_GPLL_TEST : public ASMGX_GROUPS_TEST {
protected:
    void TearDown() override {
        ASM_MODEL::register_cmp(nullptr);
        ASM_MODEL::register_chip(nullptr);
        cfg_reset();
        ASMGX_GROUPS_TEST::TearDown();
    }

    // Two quads in the column X 10 (rows 0 and 10, nine rows high) and a third at X `third_x`; GPLL line
    // pieces at (10, 0), (10, 5) and (10, 10). The group's tables: IQGPLL settings 40 + row, tap point 0
    // at row 0 and `tap` at row 10.
    void open(long32 third_x = 30, int tap = 0) {
        make_device(50, "XG1");
        data->add_element(DEV_ELEMENT_ENUM(E_QUAD));
        data->add_element(DEV_ELEMENT_ENUM(E_LINE));
        const long32 rows[3][2] = {{10, 0}, {10, 10}, {third_x, 0}};
        for (const auto& at : rows) {
            quad_gids.push_back(add(E_QUAD, at[0], at[1], 0, 0xFFFFFFFFu, 0));
            record(quad_gids.back())->height = 9;
        }
        for (long32 y : {0, 5, 10})
            line_gids.push_back(add(E_LINE, 10, y, 0, 0xFFFFFFFFu, 0));
        open_device(50);
        std::string iqgpll, taps;
        for (long32 y : {0, 10}) {
            const std::string row = "{\"type\": 13, \"integers\": [" + std::to_string(y) + "]}";
            iqgpll += std::string(iqgpll.empty() ? "" : ", ") + "{\"type\": 36, \"children\": [" + row +
                      ", {\"type\": 24, \"integers\": [" + std::to_string(40 + y) + "]}]}";
            taps += std::string(taps.empty() ? "" : ", ") + "{\"type\": 36, \"children\": [" + row +
                    ", {\"type\": 24, \"integers\": [" + std::to_string(y == 0 ? 0 : tap) + "]}]}";
        }
        load_dirt("{\"type\": 0, \"children\": [{\"type\": 30, \"children\": [{\"type\": 35, \"children\": ["
                  "{\"type\": 31, \"string\": \"ARCH_GROUP_TYPE_1135\"}, {\"type\": 32, \"string\": "
                  "\"BLOCK_TYPE_234\"}, {\"type\": 34, \"children\": [{\"type\": 36, \"children\": [" +
                  iqgpll + "]}, {\"type\": 36, \"children\": [" + taps + "]}]}]}]}]}");
        register_context(50);
        ASM_MODEL::register_asmdb_dirt(dirt.get());
        asmgx_begin_assembly();
    }

    // A core PLL at `core_gid` whose PLL buffer drives the pieces (in order, each the next's source), the
    // last of which feeds the reference-clock input of a new transceiver PLL (CMU mapping: element 3 is
    // 10, so literal 3).
    CDB_ATOM_NODE* chain(const std::string& name, ulong32 core_gid, const std::vector<ulong32>& pieces) {
        CDB_ATOM_NODE* core = atoms.add_atom(8, name + "_core");
        atoms.set_location(core, core_gid);
        CDB_ATOM_NODE* cmu = atoms.add_atom(T_CMU, name + "_cmu");
        settings.set_enum_vector(cmu->get_id(), 5, {0, 0, 0, 10, 0, 0, 0, 0, 0, 0});
        CDB_ATOM_NODE* pll = atom_at(T_PLL, name, 0, 234);
        model.cmus[pll] = cmu;
        settings.set_uint(pll->get_id(), 39, 0);
        for (unsigned short literal = 0; literal < 3; ++literal)
            atoms.tie_gnd(pll, DB_INPUT_PORT_TYPE(7), literal);
        atoms.connect(core, DB_OUTPUT_PORT_TYPE(22), 0, pll, DB_INPUT_PORT_TYPE(7), 3);
        CDB_RE_NODE* source = re.add_node(37, m_next_gid++);
        re.connect(re.add_node(1, m_next_gid++, core), source);
        for (ulong32 piece : pieces) {
            CDB_RE_NODE* node = re.add_node(550, piece);
            re.connect(source, node);
            source = node;
        }
        CDB_RE_NODE* own = re.add_node(1, m_next_gid++, pll);
        re.connect(source, own, 3);
        return pll;
    }

    std::vector<ulong32> quad_gids, line_gids;
};

TEST_F(ASMGX_GPLL_TEST, AClockUpTheColumnSetsItsPiecesAndTheUsedSideIsCompleted) {
    open();
    CDB_ATOM_NODE* pll = chain("pll", 5000, line_gids);
    // Quad 0: its row's piece from the PLL buffer (buffer 7 on), its other rows driven up, and as the
    // lowest quad of its side its row driven down: 2 + 4 + 8. Quad 1: its row driven up, its other rows
    // completed up: 1 + 8. The quad of the unused side takes its IQGPLL setting.
    EXPECT_EQ(run_phase(1135, 234, {pll}), (WRITES{{0, 2 + 4 + 8}, {1, 1 + 8}, {2, 40}}));
    // A second phase of the same group writes the same bits: its records start empty again.
    EXPECT_EQ(run_phase(1135, 234, {pll}, -1, 2),
              (WRITES{{0, 14}, {1, 9}, {2, 40}, {0, 14}, {1, 9}, {2, 40}}));
    // Without any transceiver PLL every quad takes the IQGPLL table's setting.
    EXPECT_EQ(run_phase(1135, 234, {}), (WRITES{{0, 40}, {1, 50}, {2, 40}}));
}

TEST_F(ASMGX_GPLL_TEST, AnIdleQuadAtTapPointTwoEnablesItsBufferInEveryPhase) {
    open(30, 2);
    CDB_ATOM_NODE* pll = chain("pll", 5000, {line_gids[0]});
    // Quad 1 (idle, tap point 2): its other rows up and buffer 7 on, 8 + 4; a second phase enables the
    // buffer again instead of finding it on from the first.
    EXPECT_EQ(run_phase(1135, 234, {pll}, -1, 2),
              (WRITES{{0, 2 + 4 + 8}, {1, 8 + 4}, {2, 40}, {0, 14}, {1, 12}, {2, 40}}));
}

TEST_F(ASMGX_GPLL_TEST, ASecondCorePllOnTheSameSegmentConflicts) {
    open(10);
    CDB_ATOM_NODE* first = chain("first", 5000, line_gids);
    CDB_ATOM_NODE* second = chain("second", 5001, {line_gids[0]});
    EXPECT_INTERNAL_ERROR(run_phase(1135, 234, {first, second}), "Conflicting GPLL segment usage", "ASMGX");
}

// A core PLL's clock that the die links straight into the reference-clock input (no GPLL line from its
// site) is the project's connection: the transceiver PLL is refused by name, where the walk against the
// signal would stop at the atom with an internal error.
TEST_F(ASMGX_GPLL_TEST, AReferenceClockOverNoGpllLineRefusesThePllByName) {
    open();
    CDB_ATOM_NODE* core = atoms.add_atom(8, "core");
    CDB_ATOM_NODE* cmu = atoms.add_atom(T_CMU, "cmu");
    settings.set_enum_vector(cmu->get_id(), 5, {10, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    CDB_ATOM_NODE* pll = atom_at(T_PLL, "pll", 0, 234);
    model.cmus[pll] = cmu;
    settings.set_uint(pll->get_id(), 39, 0);
    atoms.connect(core, DB_OUTPUT_PORT_TYPE(22), 0, pll, DB_INPUT_PORT_TYPE(7), 0);
    re.connect(re.add_node(1, 7000, core), re.add_node(1, 7001, pll), 0);
    try {
        run_phase(1135, 234, {pll});
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& refusal) {
        EXPECT_EQ(std::string(refusal.what()),
                  "transceiver atom \"pll\" (id " + std::to_string(pll->get_id()) +
                      "): its input 7 takes a clock from atom \"core\", which the die routes over no GPLL "
                      "line from that atom's site");
    }
}

TEST_F(ASMGX_GPLL_TEST, DebugListingHasTwoLinesPerQuadByTheSideTheDecisionUsed) {
    // The first column lies at X 10, not 0: its quads are side 0 all the same.
    open(30);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("asmgx_gpll_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    CMP_TEST_PROJECT project(DEV_FAMILY_ENUM(50));
    project.facade().script_output_folder(folder.string());
    project.chip().set_name("chip1");
    ASM_MODEL::register_cmp(&project.facade());
    ASM_MODEL::register_chip(&project.chip_entry());
    cfg_set_value("asmgx_debug_gpll_clk", "on");
    CDB_ATOM_NODE* pll = chain("pll", 5000, {line_gids[0]});
    EXPECT_EQ(run_phase(1135, 234, {pll}).size(), 3u);
    std::ifstream in(folder / "chip1.gpll.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "QUADX10Y0\t[<<]----[+]--[>>]--[=]--\n"
                          "QUADX10Y10\t[>>]----[=]--[>>]--[=]--\n"
                          "QUADX30Y0\tSide is not used \n"
                          "QUADX10Y0\tSide is not used \n"
                          "QUADX10Y10\tSide is not used \n"
                          "QUADX30Y0\tSide is not used \n");
    // A chip name that would leave the output folder is refused, and nothing is written for it.
    project.chip().set_name("../chip2");
    EXPECT_INTERNAL_ERROR(
        run_phase(1135, 234, {pll}),
        "the chip name is not a plain file name, so the GPLL listing cannot be named after it", "ASMGX");
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "chip2.gpll.txt"));
    std::filesystem::remove_all(folder);
}

} // namespace

// The LVDS and DPA clock sources: the records each family files under the PLL output that drives a
// consumer, the side and clock-line rules, and the failures of the handlers.
#include "asmpll_fixture.h"

#include <gmock/gmock.h>

using namespace asmpll_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using SUNDRAV = OPEN<ASMPLL_28NM_SUNDRAV_MODEL>;
using VELMORV = OPEN<ASMPLL_28NM_VELMORV_MODEL>;
using PELLIXV = OPEN<ASMPLL_28NM_PELLIXV_MODEL>;

std::tuple<int, ulong32, ulong32, ulong32> rec(int type, ulong32 setting, ulong32 index, ulong32 origin = 1) {
    return std::make_tuple(type, setting, index, origin);
}

const char* const VELMORV_LINES = "asmcc_check_for_specific_re_on_input_path(atom, DB_CLOCK0, 0, "
                                  "CDB_RE_IM_SYSCLK_RE_ENUM, \"LVDS_CLKA\", -1, "
                                  "true, &blc_index) || asmcc_check_for_specific_re_on_input_path(atom, "
                                  "DB_CLOCK0, 0, CDB_RE_IM_SYSCLK_RE_ENUM, "
                                  "\"LVDS_CLKB\", -1, true, &blc_index)";
const char* const SUNDRAV_LINES = "asmcc_check_for_specific_re_on_input_path(atom, clk_port, i, "
                                  "CDB_RE_IM_SYSCLK_RE_ENUM, \"LVDS_CLKA\", -1, "
                                  "true, &blc_index) || asmcc_check_for_specific_re_on_input_path(atom, "
                                  "clk_port, i, CDB_RE_IM_SYSCLK_RE_ENUM, "
                                  "\"LVDS_CLKB\", -1, true, &blc_index)";

class PllLvdsTest : public PLL_TEST {
protected:
    // The path of an LVDS clock: on clock line `line` ("LVDS_CLKA[0]", "" for none) below the pair of the
    // named clock element over a 635.
    std::vector<CDB_RE_NODE*> lvds_path(const std::string& line, const std::string& clock) {
        std::vector<CDB_RE_NODE*> path = {re(2)};
        if (!line.empty())
            path.push_back(re(816, line));
        if (!clock.empty()) {
            path.push_back(re(816, clock));
            path.push_back(re(635));
        }
        return path;
    }
};

TEST_F(PllLvdsTest, VelmorvReceiverFilesItsDpaAndLvdsClocks) {
    use_family(48, 48);
    CDB_ATOM_NODE* rx = atom(T_VELMORV_LVDS_RX, 5, 1);
    CDB_ATOM_NODE* dpa = atom(T_VELMORV_PLL_DPA, 3, 1);
    CDB_ATOM_NODE* lvds = atom(T_VELMORV_PLL_LVDS, 3, 1);
    drive(dpa, rx, 227, 0, {re(732), re(635, "DPACLK0_I[0]")});
    drive(lvds, rx, 33, 0, lvds_path("LVDS_CLKB[2]", ""));
    CDB_ATOM_NODE* ibuf = atom(T_IO_IBUF, 9, 1);
    CDB_ATOM_NODE* tx = atom(T_VELMORV_LVDS_TX, 5, 1);
    drive(ibuf, tx, 33, 0, lvds_path("LVDS_CLKA[1]", ""));
    make_current();
    VELMORV model;
    model.process_atom(rx, streams);
    model.process_atom(tx, streams);
    EXPECT_THAT(model.all(dpa->get_location_index()), ElementsAre(rec(2758, 1, 1), rec(2768, 0, 1)));
    EXPECT_THAT(model.all(lvds->get_location_index()), ElementsAre(rec(2762, 0, 1), rec(2766, 1, 1)));
    EXPECT_THAT(model.all(ibuf->get_location_index()), ElementsAre(rec(2761, 1, 0), rec(2765, 1, 0)));
}

// The side of a DPA clock's PLL: by column, and in the consumer's own column by its container's name.
struct SIDE_CASE {
    friend void PrintTo(const SIDE_CASE& c, std::ostream* os) {
        *os << "x " << c.pll_x << ", " << (c.container == nullptr ? "no container" : c.container);
    }
    long32 pll_x;
    const char* container; // null: the PLL has no container
    const char* dpa_name;
    RECORDS records;
};

class PllSideTest : public PLL_TEST, public ::testing::WithParamInterface<SIDE_CASE> {};

TEST_P(PllSideTest, DpaClock) {
    const SIDE_CASE& c = GetParam();
    use_family(48, 48);
    CDB_ATOM_NODE* rx = atom(T_VELMORV_LVDS_RX, 5, 1);
    const ulong32 container = c.container == nullptr ? ALL : place(811, c.pll_x, 2, c.container);
    CDB_ATOM_NODE* dpa = atom(T_VELMORV_PLL_DPA, c.pll_x, 2, container);
    drive(dpa, rx, 227, 0, {re(732), re(635, std::string(c.dpa_name) + "[0]")});
    make_current();
    VELMORV model;
    model.process_atom(rx, streams);
    EXPECT_EQ(model.all(dpa->get_location_index()), c.records);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sides, PllSideTest, ::testing::Values(
    SIDE_CASE{3, nullptr, "DPACLK0_I", {rec(2758, 1, 1), rec(2768, 0, 1)}},
    SIDE_CASE{7, nullptr, "DPACLK1_I", {rec(2758, 1, 0), rec(2768, 1, 0)}},
    SIDE_CASE{5, "pll_l_1", "DPACLK0_I", {rec(2758, 1, 1), rec(2768, 0, 1)}},
    SIDE_CASE{5, "fpll_r_1", "DPACLK0_I", {rec(2758, 1, 0), rec(2768, 0, 0)}},
    SIDE_CASE{5, nullptr, "DPACLK0_I", {rec(2758, 1, 1), rec(2768, 0, 1)}}),
    [](const ::testing::TestParamInfo<SIDE_CASE>& info) { return "Case" + std::to_string(info.index); });
// clang-format on

TEST_F(PllLvdsTest, VelmorvHandlerFailures) {
    use_family(48, 48);
    CDB_ATOM_NODE* wrong_dpa = atom(T_VELMORV_LVDS_RX);
    drive(core(), wrong_dpa, 227, 0, {re(732), re(635)});
    CDB_ATOM_NODE* wrong_clock = atom(T_VELMORV_LVDS_TX);
    drive(core(), wrong_clock, 33, 0, lvds_path("LVDS_CLKA[0]", ""));
    CDB_ATOM_NODE* off_lines = atom(T_VELMORV_LVDS_TX);
    drive(atom(T_VELMORV_PLL_LVDS), off_lines, 33, 0, lvds_path("LVDS_CLKC[0]", ""));
    CDB_ATOM_NODE* constant = atom(T_VELMORV_LVDS_TX);
    m_atoms.tie_vcc(constant, DB_INPUT_PORT_TYPE(33), 0);
    make_current();
    VELMORV model;
    EXPECT_INTERNAL_ERROR(model.process_atom(wrong_dpa, streams),
                          "atom_oterm->get_my_node()->is_pll_dpa_output()", TAG);
    EXPECT_INTERNAL_ERROR(model.process_atom(wrong_clock, streams),
                          "atom_oterm->get_my_node()->is_pll_lvds_output() || "
                          "atom_oterm->get_my_node()->is_io_ibuf()",
                          TAG);
    EXPECT_INTERNAL_ERROR(model.process_atom(off_lines, streams), VELMORV_LINES, TAG);
    model.process_atom(constant, streams);
    EXPECT_THAT(model.m_clkbuf_atom_info_map, IsEmpty());
}

// Velmor V has type pairs for the line indexes 0 to 3 only: a line beyond them stops as the other
// families' tables do.
TEST_F(PllLvdsTest, VelmorvLineIndexBeyondTheFourPairsIsAnIllegalValue) {
    use_family(48, 48);
    CDB_ATOM_NODE* last = atom(T_VELMORV_LVDS_TX);
    drive(atom(T_VELMORV_PLL_LVDS), last, 33, 0, lvds_path("LVDS_CLKB[3]", ""));
    CDB_ATOM_NODE* wide = atom(T_VELMORV_LVDS_TX);
    drive(atom(T_VELMORV_PLL_LVDS), wide, 33, 0, lvds_path("LVDS_CLKA[4]", ""));
    make_current();
    VELMORV model;
    model.process_atom(last, streams);
    EXPECT_EQ(model.m_clkbuf_atom_info_map.size(), 1u);
    EXPECT_INTERNAL_ERROR(model.process_atom(wide, streams), "Illegal value", TAG);
}

TEST_F(PllLvdsTest, SundravDpaBlockFilesItsDpaAndBothLvdsInputs) {
    use_family(8, 8);
    CDB_ATOM_NODE* block = atom(T_SUNDRAV_SERDES_DPA, 5, 1);
    CDB_ATOM_NODE* dpa = atom(T_SUNDRAV_PLL_DPA, 3, 1);
    CDB_ATOM_NODE* lvds = atom(T_SUNDRAV_PLL_LVDS, 8, 1);
    drive(dpa, block, 3376, 0, {re(836), re(635, "DPACLK0_I[0]")});
    drive(lvds, block, 3366, 0, lvds_path("", "LVDS_CLK0[1]"), 0);
    drive(lvds, block, 3367, 0, lvds_path("", "LVDS_LOADEN1[0]"), 1);
    make_current();
    SUNDRAV model;
    model.process_atom(block, streams);
    EXPECT_THAT(model.all(dpa->get_location_index()), ElementsAre(rec(2758, 1, 1), rec(2768, 0, 1)));
    EXPECT_THAT(model.all(lvds->get_location_index()),
                ElementsAre(rec(2760, 1, 0), rec(2761, 0, 0), rec(2762, 1, 0), rec(2763, 0, 0),
                            rec(2764, 1, 0), rec(2765, 1, 0), rec(2766, 1, 0), rec(2767, 1, 0)));
}

TEST_F(PllLvdsTest, SundravLevelingAndFourClockConsumers) {
    use_family(8, 8);
    CDB_ATOM_NODE* lvds = atom(T_SUNDRAV_PLL_LVDS, 3, 1);
    CDB_ATOM_NODE* chain = atom(T_LEVELING_DELAY_CHAIN, 5, 1);
    drive(lvds, chain, 3079, 0, lvds_path("LVDS_CLKA[0]", "LVDS_LOADEN0[1]"), 0);
    CDB_ATOM_NODE* four = atom(T_LVDS_FOUR_CLOCK, 5, 1);
    drive(lvds, four, 69, 0, lvds_path("LVDS_CLKB[0]", "LVDS_CLK0[0]"), 1);
    drive(lvds, four, 69, 1, lvds_path("LVDS_CLKB[0]", "LVDS_CLK0[0]"), 2);
    drive(core(), four, 69, 2, lvds_path("LVDS_CLKB[0]", "LVDS_CLK0[0]"));
    m_atoms.tie_gnd(four, DB_INPUT_PORT_TYPE(69), 3);
    make_current();
    SUNDRAV model;
    model.process_atom(chain, streams);
    model.process_atom(four, streams);
    // A "LOADEN" clock of index 1 is the fourth pair; the consumer's two equal inputs file twice, in order.
    EXPECT_THAT(model.all(lvds->get_location_index()),
                ElementsAre(rec(2760, 0, 1), rec(2760, 0, 1), rec(2763, 0, 0), rec(2764, 1, 1),
                            rec(2764, 1, 1), rec(2767, 1, 0)));
    EXPECT_EQ(
        model.get_clkbuf_ag_index_and_setting(lvds->get_location_index(), ASMDB_ARCH_GROUP_TYPE(2760), 1)
            .size(),
        2u);
    EXPECT_THAT(
        model.get_clkbuf_ag_index_and_setting(lvds->get_location_index(), ASMDB_ARCH_GROUP_TYPE(2760), 0),
        IsEmpty());
}

TEST_F(PllLvdsTest, SundravLevelingFailures) {
    use_family(8, 8);
    CDB_ATOM_NODE* beyond = atom(T_LEVELING_DELAY_CHAIN);
    drive(atom(T_SUNDRAV_PLL_LVDS), beyond, 3079, 0, lvds_path("LVDS_CLKA[0]", "LVDS_LOADEN0[2]"));
    CDB_ATOM_NODE* off_lines = atom(T_LVDS_FOUR_CLOCK);
    drive(atom(T_SUNDRAV_PLL_LVDS), off_lines, 69, 2, lvds_path("", "LVDS_CLK0[0]"));
    CDB_ATOM_NODE* no_pair = atom(T_LEVELING_DELAY_CHAIN);
    drive(atom(T_SUNDRAV_PLL_LVDS), no_pair, 3079, 0, lvds_path("LVDS_CLKA[0]", ""));
    CDB_ATOM_NODE* unplaced = atom(T_LEVELING_DELAY_CHAIN);
    unplaced->clear_location();
    make_current();
    SUNDRAV model;
    EXPECT_INTERNAL_ERROR(model.process_atom(beyond, streams), "Illegal value", TAG);
    EXPECT_INTERNAL_ERROR(model.process_atom(off_lines, streams), SUNDRAV_LINES, TAG);
    EXPECT_INTERNAL_ERROR(model.process_atom(no_pair, streams), "re_node->get_re_type() == re_type", TAG);
    EXPECT_INTERNAL_ERROR(model.process_atom(unplaced, streams), "gid != DEV_ILLEGAL_GLOBAL_ID", TAG);
}

TEST_F(PllLvdsTest, PellixvScanFilesBySideAndColumn) {
    use_family(8, 17);
    CDB_ATOM_NODE* fifo = atom(T_IR_FIFO_USERDES, 5, 1);
    CDB_ATOM_NODE* same = atom(T_PELLIXV_PLL_LVDS, 5, 2);
    drive(same, fifo, 6864, 0, lvds_path("", "LVDS_CLK0[1]"));
    CDB_ATOM_NODE* four = atom(T_LVDS_FOUR_CLOCK, 5, 1);
    CDB_ATOM_NODE* right = atom(T_PELLIXV_PLL_LVDS, 7, 1);
    drive(right, four, 69, 1, lvds_path("", "LVDS_LOADEN0[0]"));
    drive(core(), four, 69, 2, lvds_path("", "LVDS_CLK3[0]"));
    CDB_ATOM_NODE* wrong_name = atom(T_LVDS_FOUR_CLOCK, 5, 1);
    drive(atom(T_PELLIXV_PLL_LVDS, 1, 1), wrong_name, 69, 0, lvds_path("", "LVDS_CLK1[0]"));
    // The Sundra V leveling and DPA handlers are not Pellix V's.
    CDB_ATOM_NODE* chain = atom(T_LEVELING_DELAY_CHAIN, 5, 1);
    drive(same, chain, 3079, 0, lvds_path("LVDS_CLKA[0]", "LVDS_CLK0[0]"), 1);
    make_current();
    PELLIXV model;
    model.process_atom(fifo, streams);
    model.process_atom(four, streams);
    model.process_atom(chain, streams);
    EXPECT_THAT(model.all(same->get_location_index()),
                ElementsAre(rec(2761, 0, 0, 2), rec(2763, 0, 0, 2), rec(2765, 1, 0, 2), rec(2767, 1, 0, 2)));
    EXPECT_THAT(model.all(right->get_location_index()),
                ElementsAre(rec(2760, 0, 0), rec(2762, 0, 0), rec(2764, 1, 0), rec(2766, 1, 0)));
    EXPECT_EQ(model.m_clkbuf_atom_info_map.size(), 2u);
    EXPECT_INTERNAL_ERROR(model.process_atom(wrong_name, streams),
                          "!gen_strcmp(blc_name.c_str(), \"LVDS_CLK0\") || "
                          "!gen_strcmp(blc_name.c_str(), \"LVDS_LOADEN0\")",
                          TAG);
}

} // namespace

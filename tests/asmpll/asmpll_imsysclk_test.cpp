// The IM system-clock groups, made by the factory over recording database groups.
#include "asmpll_group_fixture.h"

using namespace asmpll_test;

namespace {

constexpr int T_COUNTER = 804;
constexpr int T_EXTCLK_OUTPUT = 816;

using SUNDRAV = OPEN<ASMPLL_28NM_SUNDRAV_MODEL>;

class PllImSysClkTest : public PLL_GROUP_TEST {
protected:
    // The current atom at block `index` of the type, related to system-clock block `related`.
    void at_related(long32 index, int block_type, long32 related) {
        m_chip.relations[std::make_tuple(index, block_type, 293)] = related;
        at(index, block_type);
    }
    // The counter's output 4424 drives the sink's clock input through the path (nearest the sink first).
    void counter_to(CDB_ATOM_NODE* counter, CDB_ATOM_NODE* sink, const std::vector<CDB_RE_NODE*>& path) {
        CDB_ATOM_ITERM* iterm =
            m_atoms.connect(counter, DB_OUTPUT_PORT_TYPE(4424), 0, sink, DB_INPUT_PORT_TYPE(69), 0);
        CDB_RE_NODE* below = sink->get_routing_element();
        unsigned place_in = iterm->get_port_index();
        for (CDB_RE_NODE* node : path) {
            m_routing.connect(node, below, place_in);
            below = node;
            place_in = 0;
        }
        m_routing.connect(counter->get_routing_element(), below, place_in, DB_OUTPUT_PORT_TYPE(4424));
    }
    // `to` takes its clock on (port, literal) from output 0 of `from`.
    void feed(CDB_ATOM_NODE* from, CDB_ATOM_NODE* to, int port, unsigned short literal = 0) {
        m_atoms.connect(from, DB_OUTPUT_PORT_TYPE(9), 0, to, DB_INPUT_PORT_TYPE(port), literal);
    }
};

// An external clock output on counter C1, through two counters back to a fractional PLL: the counter
// next to the PLL takes FPLL 0's VCO (sets the flag), the other cascades (leaves it).
TEST_F(PllImSysClkTest, ExternalFeedbackFollowsTheCounterChainToItsPll) {
    use_family(8, 8);
    CDB_ATOM_NODE* extclk = atom(T_EXTCLK_OUTPUT);
    CDB_ATOM_NODE* outer = atom(T_COUNTER);
    CDB_ATOM_NODE* inner = atom(T_COUNTER);
    CDB_ATOM_NODE* fpll = atom(T_SUNDRAV_FPLL);
    feed(outer, extclk, 3253, 1);
    feed(inner, outer, 832);
    feed(fpll, inner, 6958);
    feed(fpll, inner, 6959);
    ready();
    facts(false, {372});
    set_enum(extclk, 178, 1); // "Counter C1"
    set_enum(outer, 5021, 1);
    set_enum(inner, 5021, 0);
    set_enum(inner, 5022, 0);
    at_related(3, 372, 8);
    group(2755, 372)->process_atom(extclk, streams);
    group(2756, 372)->process_atom(extclk, streams);
    EXPECT_EQ(writes(), "2755/-1 select(8, 1)\n2756/-1 select(8, 1)\n");
    // FPLL 1's VCO clears the flag.
    set_enum(inner, 5022, 1);
    group(2755, 372)->process_atom(extclk, streams);
    EXPECT_EQ(writes(), "");
    // The PLL's external feedback input decides by type.
    drive(core(), fpll, 5888, 0, {});
    group(2755, 372)->process_atom(extclk, streams);
    group(2756, 372)->process_atom(extclk, streams);
    EXPECT_EQ(writes(), "2756/-1 select(8, 1)\n");
    // Without netlist facts that transform the block, nothing.
    facts(false);
    group(2756, 372)->process_atom(extclk, streams);
    EXPECT_EQ(writes(), "");
}

TEST_F(PllImSysClkTest, ExternalFeedbackChainsThatGoWrongStop) {
    use_family(8, 8);
    CDB_ATOM_NODE* extclk = atom(T_EXTCLK_OUTPUT);
    CDB_ATOM_NODE* first = atom(T_COUNTER);
    CDB_ATOM_NODE* second = atom(T_COUNTER);
    feed(first, extclk, 3253, 0);
    feed(second, first, 832);
    ready();
    facts(false, {372});
    set_enum(extclk, 178, 0);
    set_enum(first, 5021, 1);
    set_enum(second, 5021, 1);
    at_related(3, 372, 8);
    ASM_ARCH_GROUP* efb = group(2756, 372);
    // Unconnected: the second counter's cascade input.
    EXPECT_INTERNAL_ERROR(efb->process_atom(extclk, streams), "atom_node != NULL", TAG);
    // A chain that ends at something else than a counter or a PLL.
    feed(core(), second, 832);
    EXPECT_INTERNAL_ERROR(efb->process_atom(extclk, streams), "atom_node->is_pll_output_counter()", TAG);
    // Sources outside the enumeration, a missing source.
    set_enum(extclk, 178, 20);
    EXPECT_INTERNAL_ERROR(efb->process_atom(extclk, streams), "Unexpected pll external clk source", TAG);
    EXPECT_INTERNAL_ERROR(efb->process_atom(atom(T_EXTCLK_OUTPUT), streams), "Illegal atom state", TAG);
}

TEST_F(PllImSysClkTest, ExternalFeedbackChainThatComesBackToACounterStopsInsteadOfLooping) {
    use_family(8, 8);
    CDB_ATOM_NODE* a = atom(T_COUNTER);
    CDB_ATOM_NODE* b = atom(T_COUNTER);
    CDB_ATOM_NODE* looped = atom(T_EXTCLK_OUTPUT);
    feed(a, looped, 3253, 0);
    feed(b, a, 832);
    feed(a, b, 832);
    ready();
    facts(false, {372});
    set_enum(looped, 178, 0);
    set_enum(a, 5021, 1);
    set_enum(b, 5021, 1);
    at_related(3, 372, 8);
    ASM_ARCH_GROUP* efb = group(2756, 372);
    EXPECT_INTERNAL_ERROR(efb->process_atom(looped, streams),
                          "The pll output counter chain comes back to a counter it passed", TAG);
    // A counter with an input outside its enumeration.
    set_enum(a, 5021, 4);
    EXPECT_INTERNAL_ERROR(efb->process_atom(looped, streams), "Unexpected pll output counter clk source",
                          TAG);
}

TEST_F(PllImSysClkTest, ExternalClockFromThePllItself) {
    use_family(8, 8);
    CDB_ATOM_NODE* extclk = atom(T_EXTCLK_OUTPUT);
    CDB_ATOM_NODE* fpll = atom(T_SUNDRAV_FPLL);
    feed(fpll, extclk, 6947);
    ready();
    facts(false, {372});
    set_enum(extclk, 178, 18);
    at_related(3, 372, 8);
    group(2756, 372)->process_atom(extclk, streams);
    EXPECT_EQ(writes(), ""); // the flag starts cleared
    drive(core(), fpll, 5888, 0, {});
    group(2756, 372)->process_atom(extclk, streams);
    group(2757, 372)->process_atom(extclk, streams);
    EXPECT_EQ(writes(), "2756/-1 select(8, 1)\n2757/-1 select(8, 1)\n");
    // A block without a related system-clock block, and a block of another type.
    at(4, 372);
    group(2757, 372)->process_atom(extclk, streams);
    at_related(3, 371, 8);
    group(2757, 372)->process_atom(extclk, streams);
    EXPECT_EQ(writes(), "");
}

TEST_F(PllImSysClkTest, LvdsClockSelectWritesSameColumnRecordsAtTheConvertedIndex) {
    use_family(8, 17);
    CDB_ATOM_NODE* consumer = atom(T_LVDS_FOUR_CLOCK);
    CDB_ATOM_NODE* other = atom(T_LVDS_FOUR_CLOCK);
    CDB_ATOM_NODE* first_block = atom(T_LVDS_FOUR_CLOCK);
    ready();
    SUNDRAV model;
    auto file = [&](const CDB_ATOM_NODE* node, int type, ulong32 setting, ulong32 origin) {
        auto& info = model.m_clkbuf_atom_info_map[node->get_location_index()];
        if (!info)
            info.reset(new ASMPLL_CLKBUF_ATOM_INFO(node->get_location_index()));
        info->add(ASMDB_ARCH_GROUP_TYPE(type), setting, 0, origin);
    };
    file(consumer, 2760, 1, 2);
    file(consumer, 2760, 0, 1);
    file(consumer, 2761, 1, 2);
    file(other, 2760, 1, 2);
    file(first_block, 2760, 1, 2);
    m_chip.relations[std::make_tuple(long32(8), 293, 293)] = 9;
    m_chip.relations[std::make_tuple(long32(6), 293, 293)] = 1;
    at_related(3, 374, 8);
    group(2760, 374, 0)->process_atom(consumer, streams);
    EXPECT_EQ(writes(), "2760/0 select(9, 1)\n2760/0 select(8, 0)\n");
    // Block type 134 too; a related block without a converted one writes only the others.
    at_related(4, 134, 5);
    group(2760, 374, 0)->process_atom(other, streams);
    EXPECT_EQ(writes(), "");
    at_related(5, 374, 6);
    EXPECT_INTERNAL_ERROR(group(2760, 374, 0)->process_atom(first_block, streams), "index != 1", TAG);
}

TEST_F(PllImSysClkTest, PhyClockSelectTakesTheFfpllClockOnItsLine) {
    use_family(8, 8);
    m_data->add_element(DEV_ELEMENT_ENUM(1047));
    CDB_ATOM_NODE* counter = atom(T_COUNTER);
    // The counter reaches a PHY through the FFPLL clock 5 and the half-rate PHY clock (line 1), and a
    // logic cell elsewhere.
    counter_to(counter, atom(T_LCELL, 0, 0, ALL, 1047),
               {re(3), re(816, "HR_PHY_CLK[0]"), re(816, "FFPLL_CLK[5]")});
    counter_to(counter, atom(T_LCELL), {re(3)});
    ready();
    at_related(2, 375, 7);
    group(2759, 375, 0)->process_atom(counter, streams);
    group(2759, 375, 1)->process_atom(counter, streams);
    EXPECT_EQ(writes(), "2759/1 select(7, 5)\n");
    // A PHY line without an FFPLL clock above it, and a PHY input on no PHY line.
    CDB_ATOM_NODE* unclocked = atom(T_COUNTER);
    counter_to(unclocked, atom(T_LCELL, 0, 0, ALL, 1047), {re(3), re(816, "HR_PHY_CLK[0]")});
    EXPECT_INTERNAL_ERROR(group(2759, 375, 1)->process_atom(unclocked, streams), "found", TAG);
    CDB_ATOM_NODE* stray = atom(T_COUNTER);
    counter_to(stray, atom(T_LCELL, 0, 0, ALL, 1047), {re(3), re(816, "FFPLL_CLK[5]")});
    EXPECT_INTERNAL_ERROR(group(2759, 375, 1)->process_atom(stray, streams), "Unexpected phyclk source", TAG);
}

TEST_F(PllImSysClkTest, FeedbackInputSelectByTheSideOfThePll) {
    use_family(8, 8);
    const ulong32 left = place(811, 0, 0, "pll_l_2");
    const ulong32 right = place(811, 9, 0, "pll_r_2");
    CDB_ATOM_NODE* on_left = atom(T_SUNDRAV_FPLL, 0, 0, left);
    CDB_ATOM_NODE* on_right = atom(T_SUNDRAV_FPLL, 9, 0, right);
    // Each PLL also takes its own feedback, so its routing element has more than the one input: the walk
    // leaves it through the feedback input's own term.
    for (CDB_ATOM_NODE* fpll : {on_left, on_right}) {
        drive(fpll, fpll, 3308, 0, {re(795, "CLK_FDBKOUTSEL_0_RE[1]")});
        drive(core(), fpll, 3281, 0,
              {re(3), re(816, "FBCLKIN[1]"), re(816, "X_FBCLKIN[0]"), re(816, "OTHER[1]")});
    }
    ready();
    at_related(4, 371, 6);
    group(2769, 371, 1)->process_atom(on_left, streams);
    group(2769, 371, 0)->process_atom(on_right, streams);
    group(2769, 371, 2)->process_atom(on_right, streams); // no feedback input of index 2
    EXPECT_EQ(writes(), "2769/1 select(6, 0)\n2769/0 select(6, 1)\n");
}

} // namespace

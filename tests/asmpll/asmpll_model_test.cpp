// The 28 nm PLL model: trailing numbers, the family name maps and keys, and the records of clock
// buffers, clock selects and fractional-PLL feedback.
#include "asmpll_fixture.h"

#include <gmock/gmock.h>

#include <type_traits>

using namespace asmpll_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using SUNDRAV = OPEN<ASMPLL_28NM_SUNDRAV_MODEL>;
using VELMORV = OPEN<ASMPLL_28NM_VELMORV_MODEL>;
using PELLIXV = OPEN<ASMPLL_28NM_PELLIXV_MODEL>;

std::tuple<int, ulong32, ulong32, ulong32> rec(int type, ulong32 setting, ulong32 index, ulong32 origin = 0) {
    return std::make_tuple(type, setting, index, origin);
}

class PllModelTest : public PLL_TEST {};

TEST_F(PllModelTest, TrailingNumber) {
    use_family(8, 8);
    make_current();
    SUNDRAV model;
    const struct {
        const char* text;
        ulong32 value;
    } cases[] = {{"GCLK_MUXSEL_12", 12}, {"a3b12", 12}, {"a7b", ALL}, {"", ALL}, {"7", 7}};
    for (const auto& c : cases)
        EXPECT_EQ(model.get_index_from_string_at_end(c.text), c.value) << c.text;
    EXPECT_INTERNAL_ERROR(model.get_index_from_string_at_end(nullptr), "str != NULL", TAG);
}

TEST_F(PllModelTest, FamilyModelsRegisterAndMapTheirNames) {
    use_family(8, 17);
    make_current();
    {
        SUNDRAV sundrav;
        EXPECT_EQ(ASM_MODEL::s_asmpll_model, &sundrav);
        EXPECT_EQ(ASM_MODEL::s_asmpll_model->get_28nm_model(), &sundrav);
        EXPECT_EQ(sundrav.m_blc_to_archgroup_type_map.count("SWITCHMUXSEL"), 0u);
        EXPECT_EQ(sundrav.m_blc_to_archgroup_type_map.count("QCLKMUXFDBK_SEL"), 0u);
        EXPECT_EQ(sundrav.m_blc_to_archgroup_type_map.size(), 16u);
    }
    PELLIXV pellixv;
    EXPECT_EQ(ASM_MODEL::s_asmpll_model, &pellixv);
    const auto& map = pellixv.m_blc_to_archgroup_type_map;
    EXPECT_EQ(map.at("SWITCHMUXSEL"), 2734);
    EXPECT_EQ(map.at("GCLK_SWITCHMUXSEL"), 2734);
    EXPECT_EQ(map.at("QCLKMUXFDBK_SEL"), 2730);
    EXPECT_EQ(map.at("QCLK_QMUXFDBKSEL"), 2730);
    EXPECT_EQ(map.size(), 18u);
    VELMORV velmorv;
    EXPECT_EQ(velmorv.m_blc_to_archgroup_type_map.size(), 14u);
    EXPECT_EQ(velmorv.m_blc_to_archgroup_type_map.at("MUXSEL"), 2718);
}

TEST_F(PllModelTest, TheBaseModelsRefuseTheirDefaults) {
    struct BASE : ASMPLL_MODEL_BASE {};
    use_family(8, 8);
    make_current();
    BASE base;
    EXPECT_INTERNAL_ERROR(base.get_28nm_model(), "Illegal function call", TAG);
    EXPECT_INTERNAL_ERROR(base.get_clkbuf_ag_index_and_setting(1, ASMDB_ARCH_GROUP_TYPE(2718), 0),
                          "Illegal function call", TAG);
    SUNDRAV model;
    EXPECT_INTERNAL_ERROR(model.process_lvds_rxtx_atom(nullptr), "Illegal function call", TAG);
    EXPECT_INTERNAL_ERROR(VELMORV().process_serdes_dpa_atom(nullptr), "Illegal function call", TAG);
    // The models own their records: they are not copied.
    static_assert(!std::is_copy_constructible<ASMPLL_28NM_SUNDRAV_MODEL>::value, "");
    static_assert(!std::is_copy_assignable<ASMPLL_28NM_PELLIXV_MODEL>::value, "");
    EXPECT_INTERNAL_ERROR(model.get_clkbuf_ag_index_and_setting(ALL, ASMDB_ARCH_GROUP_TYPE(2718), 0),
                          "gid != DEV_ILLEGAL_GLOBAL_ID", TAG);
    EXPECT_THAT(model.get_clkbuf_ag_index_and_setting(12345, ASMDB_ARCH_GROUP_TYPE(2718), 0), IsEmpty());
}

// One clock buffer driven through one cluster element of that name: the records of its location, or
// the internal error it stops with.
struct NAME_CASE {
    // Printed as the name it reads.
    friend void PrintTo(const NAME_CASE& c, std::ostream* os) { *os << c.blc; }
    int base, user;
    const char* blc;
    RECORDS records;
    const char* error;
};

class PllNameKeyTest : public PLL_TEST, public ::testing::WithParamInterface<NAME_CASE> {};

TEST_P(PllNameKeyTest, OneClusterElement) {
    const NAME_CASE& c = GetParam();
    use_family(c.base, c.user);
    CDB_ATOM_NODE* buf = atom(T_CLKBUF);
    drive(core(), buf, 69, 0, {re(795, c.blc), re(2)});
    make_current();
    RECORDS got;
    auto run = [&](auto* kind) {
        std::remove_pointer_t<decltype(kind)> model;
        model.process_atom(buf, streams);
        got = model.all(buf->get_location_index());
    };
    auto go = [&] {
        if (c.base == 48)
            run(static_cast<VELMORV*>(nullptr));
        else if (c.user == 17)
            run(static_cast<PELLIXV*>(nullptr));
        else
            run(static_cast<SUNDRAV*>(nullptr));
    };
    if (c.error != nullptr) {
        EXPECT_INTERNAL_ERROR(go(), c.error, TAG);
        return;
    }
    go();
    EXPECT_EQ(got, c.records);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, PllNameKeyTest, ::testing::Values(
    // Velmor V: the key between the first two "_", the index from the name's end.
    NAME_CASE{48, 48, "GCLK_MUXSEL_12_RE[3]", {rec(2718, 3, 12)}, nullptr},
    NAME_CASE{48, 48, "X_SWITCHMUXSEL_RE[1]", {rec(2734, 1, ALL)}, nullptr},
    NAME_CASE{48, 48, "X_IQCLKFOO_1_RE[0]", {}, nullptr},
    NAME_CASE{48, 48, "X_MUXSEL_4[0]", {}, nullptr},
    NAME_CASE{48, 48, "X_NOPE_1_RE[0]", {}, "Unsupported BLC re X_NOPE_1_RE"},
    // Sundra V: the name up to its second "_", else its first part less one character.
    NAME_CASE{8, 8, "QCLK_TOPIQCLKMUXSEL_1_RE[0]", {rec(2723, 0, 1)}, nullptr},
    NAME_CASE{8, 8, "PREMUXSEL0_CLKPIN3_RE[4]", {rec(2719, 4, 3)}, nullptr},
    NAME_CASE{8, 8, "PREMUXSEL0_NCLKPIN3_RE[4]", {rec(2720, 4, 3)}, nullptr},
    NAME_CASE{8, 8, "PREMUXSEL0_ORPH2_RE[4]", {rec(2721, 4, 2)}, nullptr},
    NAME_CASE{8, 8, "GCLKMUXSEL5_RE[2]", {rec(2718, 2, ALL)}, nullptr},
    NAME_CASE{8, 8, "QCLKMUXSEL7_X_RE[6]", {rec(2718, 6, ALL)}, nullptr},
    NAME_CASE{8, 8, "FOO1_IQCLK_RE[1]", {}, nullptr},
    NAME_CASE{8, 8, "FOO1_XCLKPIN_RE[1]", {}, nullptr},
    NAME_CASE{8, 8, "SWITCHMUXSEL1_G_RE[1]", {}, "Unsupported BLC re SWITCHMUXSEL1_G_RE"},
    NAME_CASE{8, 8, "FOOX_BAR_RE[1]", {}, "Unsupported BLC re FOOX_BAR_RE"},
    // The name is text of the message, never a format.
    NAME_CASE{8, 8, "BAD%s%n_X_RE[0]", {}, "Unsupported BLC re BAD%s%n_X_RE"},
    // Pellix V: the Sundra V rule over the union of both tables.
    NAME_CASE{8, 17, "SWITCHMUXSEL1_G_RE[1]", {rec(2734, 1, ALL)}, nullptr},
    NAME_CASE{8, 17, "QCLKMUXFDBK_SEL_2_RE[0]", {rec(2730, 0, 2)}, nullptr}),
    [](const ::testing::TestParamInfo<NAME_CASE>& info) { return "Case" + std::to_string(info.index); });
// clang-format on

TEST_F(PllModelTest, ClockBufferConstantsAndPhysicalImplementation) {
    use_family(8, 8);
    CDB_ATOM_NODE* vcc = atom(T_CLKBUF);
    m_atoms.tie_vcc(vcc, DB_INPUT_PORT_TYPE(69), 0);
    CDB_ATOM_NODE* gnd = atom(T_CLKBUF);
    m_atoms.tie_gnd(gnd, DB_INPUT_PORT_TYPE(69), 0);
    CDB_ATOM_NODE* hard = atom(T_CLKBUF);
    m_atoms.tie_vcc(hard, DB_INPUT_PORT_TYPE(69), 0);
    set_phys_impl(hard, 49);
    CDB_ATOM_NODE* open = atom(T_CLKBUF);
    open->add_input_term(DB_INPUT_PORT_TYPE(69), 0);
    make_current();
    SUNDRAV model;
    model.process_atom(vcc, streams);
    EXPECT_THAT(model.all(vcc->get_location_index()), ElementsAre(rec(2718, 35, ALL)));
    const auto listed =
        model.get_clkbuf_ag_index_and_setting(vcc->get_location_index(), ASMDB_ARCH_GROUP_TYPE(2718), ALL);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front()->setting, 35u);
    EXPECT_INTERNAL_ERROR(model.process_atom(gnd, streams), "Cannot connect this to GND", TAG);
    model.process_atom(hard, streams);
    model.process_atom(open, streams);
    EXPECT_EQ(model.m_clkbuf_atom_info_map.size(), 1u);
}

TEST_F(PllModelTest, ClockBufferRecordsEveryClusterElementOfTheRun) {
    use_family(48, 48);
    CDB_ATOM_NODE* buf = atom(T_CLKBUF);
    drive(core(), buf, 69, 0,
          {re(3), re(795, "G_MUXSEL_1_RE[5]"), re(795, "G_PREMUXSELCLKPIN_2_RE[6]"), re(795, "G_MUXSEL_9[0]"),
           re(2), re(795, "G_MUXSEL_3_RE[7]")});
    make_current();
    VELMORV model;
    model.process_atom(buf, streams);
    // The walk stops at the first element above the run; the one further up is not reached.
    EXPECT_THAT(model.all(buf->get_location_index()), ElementsAre(rec(2718, 5, 1), rec(2719, 6, 2)));
}

TEST_F(PllModelTest, AWalkThatNeverMeetsAClusterElementStopsWithItsGuard) {
    use_family(8, 8);
    CDB_ATOM_NODE* ends = atom(T_CLKBUF);
    drive(core(), ends, 69, 0, {re(2), re(3)});
    CDB_ATOM_NODE* loops = atom(T_CLKBUF);
    CDB_RE_NODE* a = re(2);
    CDB_RE_NODE* b = re(3);
    drive(core(), loops, 69, 0, {a, b});
    // b's input now comes back from a: the path above the buffer is a loop.
    b->get_single_iterm()->set_source(m_routing.output(a));
    make_current();
    SUNDRAV model;
    EXPECT_INTERNAL_ERROR(model.process_atom(ends, streams), "re_node->get_re_type() == re_type", TAG);
    EXPECT_INTERNAL_ERROR(model.process_atom(loops, streams), "re_node->get_re_type() == re_type", TAG);
}

TEST_F(PllModelTest, ClockSelectKeepsTheRecordWhenAnyInputFiled) {
    use_family(8, 8);
    CDB_ATOM_NODE* kept = atom(T_CLKSEL);
    drive(core(), kept, 69, 0, {re(795, "GCLKMUXSEL0_RE[1]"), re(2)});
    drive(core(), kept, 69, 1, {re(795, "NO_NAME_KEY[0]"), re(2)});
    m_atoms.tie_vcc(kept, DB_INPUT_PORT_TYPE(69), 2);
    CDB_ATOM_NODE* dropped = atom(T_CLKSEL);
    drive(core(), dropped, 69, 3, {re(795), re(2)});
    make_current();
    SUNDRAV model;
    model.process_atom(kept, streams);
    model.process_atom(dropped, streams);
    EXPECT_THAT(model.all(kept->get_location_index()), ElementsAre(rec(2718, 1, ALL)));
    EXPECT_EQ(model.m_clkbuf_atom_info_map.count(dropped->get_location_index()), 0u);
}

// A constant input has no routing to walk: an input tied to GND files nothing, as one tied to VCC.
TEST_F(PllModelTest, ClockSelectInputTiedToGndFilesNothing) {
    use_family(8, 8);
    CDB_ATOM_NODE* mixed = atom(T_CLKSEL);
    m_atoms.tie_gnd(mixed, DB_INPUT_PORT_TYPE(69), 0);
    drive(core(), mixed, 69, 1, {re(795, "GCLKMUXSEL0_RE[2]")});
    CDB_ATOM_NODE* grounded = atom(T_CLKSEL);
    m_atoms.tie_gnd(grounded, DB_INPUT_PORT_TYPE(69), 3);
    make_current();
    SUNDRAV model;
    model.process_atom(mixed, streams);
    model.process_atom(grounded, streams);
    EXPECT_THAT(model.all(mixed->get_location_index()), ElementsAre(rec(2718, 2, ALL)));
    EXPECT_EQ(model.m_clkbuf_atom_info_map.size(), 1u);
}

TEST_F(PllModelTest, ASecondClockSelectAtOneLocationStops) {
    use_family(8, 8);
    CDB_ATOM_NODE* first = atom(T_CLKSEL);
    drive(core(), first, 69, 0, {re(795, "GCLKMUXSEL0_RE[1]")});
    CDB_ATOM_NODE* second = atom(T_CLKSEL);
    drive(core(), second, 69, 0, {re(795, "GCLKMUXSEL0_RE[2]")});
    m_atoms.set_location(second, first->get_location_index(), 5000);
    make_current();
    SUNDRAV model;
    model.process_atom(first, streams);
    EXPECT_INTERNAL_ERROR(model.process_atom(second, streams),
                          "clkbuf_atom_info_iter == m_clkbuf_atom_info_map.end()", TAG);
}

// A fractional PLL whose feedback enters the cluster at (4, 5) and leaves the clusters at a 637.
class PllFeedbackTest : public PLL_TEST {
protected:
    void build(bool to_end = true) {
        use_family(8, 8);
        cluster = place(1021, 4, 5);
        pll = atom(T_SUNDRAV_FPLL);
        std::vector<CDB_RE_NODE*> path = {re(3), re(795, "CLK_FDBKOUTSEL_2_RE[1]", 4, 5), re(9),
                                          re(795, "GCLKMUXFDBK_SEL_0_RE[3]")};
        if (to_end)
            path.push_back(re(637));
        path.push_back(re(795, "GCLKMUXSEL1_RE[7]"));
        drive(core(), pll, 3308, 0, path);
        make_current();
        set_enum(pll, 3519, 1);
    }
    ulong32 cluster = ALL;
    CDB_ATOM_NODE* pll = nullptr;
};

TEST_F(PllFeedbackTest, FilesTheClusterElementsUpToTheClustersEnd) {
    build();
    SUNDRAV model;
    model.process_atom(pll, streams);
    EXPECT_THAT(model.all(cluster), ElementsAre(rec(2727, 1, 2), rec(2729, 3, 0)));
}

// A clock buffer on the cluster that a feedback path enters: its records join the feedback's, whichever
// atom comes first.
TEST_F(PllFeedbackTest, ClockBufferRecordsJoinTheFeedbackRecordsOfItsCluster) {
    build();
    CDB_ATOM_NODE* buf = atom(T_CLKBUF);
    m_atoms.tie_vcc(buf, DB_INPUT_PORT_TYPE(69), 0);
    m_atoms.set_location(buf, cluster, 1021);
    SUNDRAV model;
    model.process_atom(pll, streams);
    model.process_atom(buf, streams);
    EXPECT_THAT(model.all(cluster), ElementsAre(rec(2718, 35, ALL), rec(2727, 1, 2), rec(2729, 3, 0)));
    SUNDRAV reversed;
    reversed.process_atom(buf, streams);
    reversed.process_atom(pll, streams);
    EXPECT_EQ(reversed.all(cluster), model.all(cluster));
}

TEST_F(PllFeedbackTest, NoMimicFeedbackOrNoFeedbackInputFilesNothing) {
    build();
    SUNDRAV model;
    set_enum(pll, 3519, 6);
    model.process_atom(pll, streams);
    EXPECT_THAT(model.m_clkbuf_atom_info_map, IsEmpty());
    set_enum(pll, 3519, 1);
    pll->get_input_term_by_type(DB_INPUT_PORT_TYPE(3308), 0)->disconnect();
    model.process_atom(pll, streams);
    EXPECT_THAT(model.m_clkbuf_atom_info_map, IsEmpty());
    // A PLL without the feedback input, or whose feedback meets no cluster element, files nothing.
    CDB_ATOM_NODE* bare = atom(T_SUNDRAV_FPLL);
    set_enum(bare, 3519, 1);
    model.process_atom(bare, streams);
    CDB_ATOM_NODE* unrouted = atom(T_SUNDRAV_FPLL);
    set_enum(unrouted, 3519, 1);
    drive(core(), unrouted, 3308, 0, {re(2), re(3)});
    model.process_atom(unrouted, streams);
    EXPECT_THAT(model.m_clkbuf_atom_info_map, IsEmpty());
}

TEST_F(PllFeedbackTest, AnUnreadableMimicSettingStops) {
    build();
    SUNDRAV model;
    CDB_ATOM_NODE* unset = atom(T_SUNDRAV_FPLL);
    EXPECT_INTERNAL_ERROR(model.process_atom(unset, streams), "Illegal clock buffer state", TAG);
}

TEST_F(PllFeedbackTest, AFollowedPathThatEndsBeforeTheClustersEndStops) {
    build(false);
    SUNDRAV model;
    // Above the last cluster element the path ends without a 637.
    EXPECT_INTERNAL_ERROR(
        model.process_atom(pll, streams),
        "re_node->get_re_type() == CDB_RE_CLKBUF_CLUSTER_RE_ENUM || re_node->get_re_type() == 637", TAG);
}

TEST_F(PllModelTest, TheSkipSwitchLeavesClockBuffersOutOnly) {
    use_family(48, 48);
    CDB_ATOM_NODE* buf = atom(T_CLKBUF);
    m_atoms.tie_vcc(buf, DB_INPUT_PORT_TYPE(69), 0);
    const ulong32 cluster = place(1021, 1, 1);
    CDB_ATOM_NODE* pll = atom(262);
    drive(core(), pll, 3308, 0, {re(795, "C_FDBKOUTSEL_4_RE[2]", 1, 1), re(637)});
    CDB_ATOM_NODE* pll_lvds = atom(T_VELMORV_PLL_LVDS);
    CDB_ATOM_NODE* tx = atom(T_VELMORV_LVDS_TX);
    drive(pll_lvds, tx, 33, 0, {re(2), re(816, "LVDS_CLKA[1]")});
    make_current();
    set_enum(pll, 3519, 0);
    zen_test::SCOPED_SWITCH skip("asmpll_skip_processing_vlv_clkbuf", "on");
    VELMORV model;
    for (CDB_ATOM_NODE* node : {buf, pll, tx})
        model.process_atom(node, streams);
    EXPECT_EQ(model.m_clkbuf_atom_info_map.count(buf->get_location_index()), 0u);
    EXPECT_THAT(model.all(cluster), ElementsAre(rec(2727, 2, 4)));
    EXPECT_THAT(model.all(pll_lvds->get_location_index()),
                ElementsAre(rec(2761, 0, 0, 1), rec(2765, 1, 0, 1)));
}

} // namespace

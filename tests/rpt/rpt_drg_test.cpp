// The device resource guide's core: the LUT-mask cost table and its decision diagrams, the resource
// counts, colours and texts, the candidate lists, the capacities and the logic rows.
#include "rpt_drg.h"
#include "rpt_manager.h"

#include "zen_test.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomsettings/cga_interface.h"
#include "decisiondiagram/bdd_zbdd.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "netutil/cut_lcell_util.h"
#include "netutil/cut_ram_util.h"
#include "reportbase/rdb_table.h"
#include "reportbase/rdb_texts.h"

#include <cmath>
#include <memory>

class RPT_DRG_TEST_ACCESS {
public:
    static int estimate(RPT_LUTMASK_FXLE_COST_TABLE& table, CDB_LUTMASK mask, int mux) {
        return table.estimate_fxle_count_from_lutmask_optimized(mask, true, true, mux);
    }
};

namespace {

using DRG_TEST = zen_test::STANDIN_TEST;

DEV_PART_ENUM part_named(const char* name) {
    return DEV_PART_MANAGER().get_part_enum_by_string(name);
}

// The diagram of a mask over n fresh variables, and its agreement with the truth table on every point.
::testing::AssertionResult agrees_with_table(CDB_LUTMASK mask, int vars) {
    BDD_ZBDD_MGR manager(vars, 100, 100, true, false);
    std::vector<BDD_ZBDD> variables;
    for (int i = 0; i < vars; ++i)
        variables.push_back(manager.ithvar(i));
    std::vector<BDD_ZBDD*> list;
    for (BDD_ZBDD& v : variables)
        list.push_back(&v);
    const BDD_ZBDD f = RPT_LUTMASK_FXLE_COST_TABLE::calc_lutmask_bdd(&manager, mask, &list);
    mask.set_num_inputs(static_cast<std::uint32_t>(vars));
    for (std::uint64_t k = 0; k < (std::uint64_t{1} << vars); ++k)
        if (f.evaluate(k) != (((mask.get_value() >> k) & 1) != 0))
            return ::testing::AssertionFailure() << "point " << k;
    return ::testing::AssertionSuccess();
}

TEST_F(DRG_TEST, LutmaskDiagramAgreesWithTheTruthTable) {
    struct CASE {
        std::uint32_t inputs;
        std::uint64_t value;
        int vars;
    };
    const CASE cases[] = {{3, 0xE4, 3}, {4, 0x6996, 4}, {4, 0x8000, 6}, {6, 0x9669699696696996ull, 6},
                          {2, 0x6, 5},  {0, 1, 0}};
    for (const CASE& c : cases)
        EXPECT_TRUE(agrees_with_table(CDB_LUTMASK(c.inputs, c.value), c.vars)) << std::hex << c.value;

    BDD_ZBDD_MGR manager(4, 100, 100, true, false);
    std::vector<BDD_ZBDD> variables{manager.ithvar(0), manager.ithvar(1), manager.ithvar(2),
                                    manager.ithvar(3)};
    std::vector<BDD_ZBDD*> list{&variables[0], &variables[1], &variables[2], &variables[3]};
    EXPECT_TRUE(RPT_LUTMASK_FXLE_COST_TABLE::calc_lutmask_bdd(&manager, CDB_LUTMASK(4, 0), &list).is_zero());
    EXPECT_TRUE(
        RPT_LUTMASK_FXLE_COST_TABLE::calc_lutmask_bdd(&manager, CDB_LUTMASK(4, 0xFFFF), &list).is_one());
    EXPECT_INTERNAL_ERROR(RPT_LUTMASK_FXLE_COST_TABLE::calc_lutmask_bdd(&manager, CDB_LUTMASK(6, 1), &list),
                          "Invalid lutmask size", "RPT");
}

TEST_F(DRG_TEST, LutmaskDiagramRefusesMoreThanSixVariablesAsAnInternalError) {
    BDD_ZBDD_MGR manager(7, 100, 100, true, false);
    std::vector<BDD_ZBDD> variables;
    for (int i = 0; i < 7; ++i)
        variables.push_back(manager.ithvar(i));
    std::vector<BDD_ZBDD*> list;
    for (BDD_ZBDD& v : variables)
        list.push_back(&v);
    EXPECT_INTERNAL_ERROR(RPT_LUTMASK_FXLE_COST_TABLE::calc_lutmask_bdd(&manager, CDB_LUTMASK(6, 1), &list),
                          "v <= CDB_LUTMASK::MAX_INPUTS", "RPT");
}

TEST_F(DRG_TEST, EstimatorCountsMultiplexersAndCachesByTruthTable) {
    for (int mux : {1, 2}) {
        RPT_LUTMASK_FXLE_COST_TABLE table;
        EXPECT_EQ(table.get_fxle_count_estimate_from_lutmask(CDB_LUTMASK(4, 0), mux), 0) << mux;
        EXPECT_EQ(table.get_fxle_count_estimate_from_lutmask(CDB_LUTMASK(1, 0x2), mux), 0) << mux;
        EXPECT_EQ(table.get_fxle_count_estimate_from_lutmask(CDB_LUTMASK(3, 0xE4), mux), 1) << mux;
    }
    // The 4-input form of the multiplexer (input 3 ignored) is the same key after widening.
    RPT_LUTMASK_FXLE_COST_TABLE table;
    const int mux3 = table.get_fxle_count_estimate_from_lutmask(CDB_LUTMASK(3, 0xE4), 2);
    const std::size_t size = table.size();
    EXPECT_EQ(table.get_fxle_count_estimate_from_lutmask(CDB_LUTMASK(4, 0xE4E4), 2), mux3);
    EXPECT_EQ(table.size(), size);

    // An entry made at one multiplexer per FXLE is the answer at two.
    const CDB_LUTMASK parity(6, 0x9669699696696996ull);
    RPT_LUTMASK_FXLE_COST_TABLE fresh;
    const int at_one = fresh.get_fxle_count_estimate_from_lutmask(parity, 1);
    RPT_LUTMASK_FXLE_COST_TABLE other;
    ASSERT_NE(other.get_fxle_count_estimate_from_lutmask(parity, 2), at_one);
    EXPECT_EQ(fresh.get_fxle_count_estimate_from_lutmask(parity, 2), at_one);
    EXPECT_INTERNAL_ERROR(RPT_DRG_TEST_ACCESS::estimate(fresh, parity, 3),
                          "mux_per_fxle == 1 || mux_per_fxle == 2", "RPT");
}

TEST_F(DRG_TEST, LogicCellEstimatesFollowTheConnectedOutputs) {
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NETLIST_BUILDER b(netlist);
    CDB_ATOM_NODE* in = b.add_atom(5, "in");
    CDB_ATOM_NODE* grendal = b.add_atom(242, "grendal");
    CDB_ATOM_NODE* ff = b.add_atom(3, "ff");
    CDB_ATOM_NODE* tavix = b.add_atom(2, "tavix");
    RPT_LUTMASK_FXLE_COST_TABLE table;
    // Nothing connected counts nothing; the LUT output counts its function, the arithmetic outputs the
    // adder cost once.
    EXPECT_EQ(rpt_compute_fxle_count_for_grendal_lcell_comb(table, grendal, 3), 0);
    CUT_LCELL_UTIL::set_cell_lutmask(grendal, false, 0xE4E4E4E4E4E4E4E4ull);
    b.connect(grendal, DB_COMB_OUT, 0, ff, DB_DATA_IN, 0);
    EXPECT_EQ(rpt_compute_fxle_count_for_grendal_lcell_comb(table, grendal, 3), 1);
    b.connect(grendal, static_cast<DB_OUTPUT_PORT_TYPE>(8), 0, ff, static_cast<DB_INPUT_PORT_TYPE>(8), 0);
    b.connect(grendal, static_cast<DB_OUTPUT_PORT_TYPE>(0), 0, ff, static_cast<DB_INPUT_PORT_TYPE>(1), 0);
    EXPECT_EQ(rpt_compute_fxle_count_for_grendal_lcell_comb(table, grendal, 3), 4);
    EXPECT_INTERNAL_ERROR(
        rpt_compute_fxle_count_for_grendal_lcell_comb(table, in, 3),
        "rpt_compute_fxle_count_for_grendal_lcell_comb(..) may only be passed Grendal or MZX "
        "comb atom",
        "RPT");
    // A Tavix register counts 3, plus its used control inputs (8: 1, 1: 2, 31: 1).
    CDB_ATOM_NODE* reg = b.add_atom(3, "reg");
    EXPECT_EQ(rpt_estimate_fxle_count_for_tavix_lcell(table, reg, 2), 3);
    b.connect(in, DB_DATA_OUT, 0, reg, static_cast<DB_INPUT_PORT_TYPE>(1), 0);
    b.tie_gnd(reg, static_cast<DB_INPUT_PORT_TYPE>(8), 0);
    EXPECT_EQ(rpt_estimate_fxle_count_for_tavix_lcell(table, reg, 2), 5);
    EXPECT_EQ(rpt_estimate_fxle_count_for_tavix_lcell(table, tavix, 2), 0);
    EXPECT_INTERNAL_ERROR(
        rpt_estimate_fxle_count_for_tavix_lcell(table, in, 2),
        "rpt_estimate_fxle_count_for_tavix_lcell(..) may only be passed Tavix comb or ff lcell "
        "atoms",
        "RPT");
}

TEST_F(DRG_TEST, LogicCountPercentagesAndOlderGuideColours) {
    RPT_DRG_DATA data;
    for (const auto& [sum, logic] : std::vector<std::pair<unsigned, int>>{{1000, 1100}, {1, 2}, {100, 111}}) {
        data.m_comb_fxles = sum;
        EXPECT_EQ(rpt_drg_get_resource_count(data, 0), logic) << sum;
    }
    for (unsigned index : {18u, 19u, 20u, 25u, 26u, 27u, 28u, 37u})
        EXPECT_EQ(rpt_drg_get_resource_count(data, index), -1) << index;
    // Total pins compared by percentage against 87 and 100.
    EXPECT_EQ(rpt_drg_get_resource_color(1, 86, 100, 0, 87, 100), RPT_DRG_COLOR_GREEN_TEXT);
    EXPECT_EQ(rpt_drg_get_resource_color(1, 87, 100, 0, 87, 100), RPT_DRG_COLOR_ORANGE_TEXT);
    EXPECT_EQ(rpt_drg_get_resource_color(1, 101, 100, 0, 87, 100), RPT_DRG_COLOR_RED_TEXT);
    RPT_DRG_CALVEX_DATA calvex;
    rpt_drg_set_resource_thresholds(calvex, 0, 0, 25999);
    EXPECT_EQ(calvex.m_green_threshold[0][0], 19000);
    EXPECT_EQ(rpt_drg_get_percentage_text(1, 3), "34%");
    EXPECT_INTERNAL_ERROR(rpt_drg_get_percentage_text(1, 0), "den>0", "RPT");
    EXPECT_EQ(rpt_drg_get_text_color({7, 7}), RPT_DRG_COLOR_DEFAULT);
    EXPECT_INTERNAL_ERROR(rpt_drg_get_color_level({7, 7}), "Unexpected color", "RPT");
}

TEST_F(DRG_TEST, GuideTextsAreTheSystemsOwn) {
    EXPECT_EQ(rpt_drg_guide_text(1),
              "  Design contains one or more dynamic-mode DSP elements, which cannot be "
              "migrated to Fixara logic.");
    EXPECT_EQ(rpt_drg_guide_text(10),
              "  The design did not migrate because the FPGA Memory Labs resource and "
              "estimating Fixara logic resource utilization are exceededed the acceptable "
              "range of the Fixara device.");
    EXPECT_EQ(rpt_drg_guide_text(11), "Color Legend:\n");
    EXPECT_EQ(rpt_drg_guide_text(30),
              "      -- Other Device Resources: The design did not migrate because the "
              "resource quantity exceeds the acceptable range of the FPGA device and "
              "package, or, for other reasons detailed in the footnotes.\n");
    // Texts 1 to 10 are footnotes without a line end; 11 to 30 end with one.
    for (int n = 1; n <= 30; ++n)
        EXPECT_EQ(rpt_drg_guide_text(n).back() == '\n', n >= 11) << n;
    const std::string legend = rpt_drg_get_color_legend();
    EXPECT_EQ(legend.rfind(rpt_drg_guide_text(24)), legend.size() - rpt_drg_guide_text(24).size());
    EXPECT_NE(legend.find(rpt_drg_guide_text(20) + "\n" + rpt_drg_guide_text(21)), std::string::npos);
}

TEST_F(DRG_TEST, CandidatesAreTheInstalledPartsOfTheMigrationPathOrderedByPinsThenName) {
    EXPECT_TRUE(rpt_drg_part_less(part_named("RV20F256C6"), part_named("RV20H484I6")));
    EXPECT_TRUE(rpt_drg_part_less(part_named("RV20F256C6"), part_named("rv30f256c6")));
    EXPECT_FALSE(rpt_drg_part_less(part_named("RV30F256C6"), part_named("RV20F256C6")));

    ASSERT_TRUE(DMGR_UTILITY::create_device(part_named("VF20F256C6")));
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    RPT_DEVICE_INFO info;
    info.set_families(static_cast<DEV_FAMILY_ENUM>(50), static_cast<DEV_FAMILY_ENUM>(50));
    RPT_DRG_GUIDE guide(device, nullptr, &info);
    ASSERT_TRUE(guide.data().m_has_candidates);
    EXPECT_EQ(guide.data().m_parts,
              (std::vector<DEV_PART_ENUM>{part_named("RV20F256C6"), part_named("RV30F256C6")}));
    // A part already listed is not listed again.
    EXPECT_TRUE(rpt_drg_build_rlx_display_list(guide.data(), device));
    EXPECT_EQ(guide.data().m_parts.size(), 2u);
    // Family variant 7: 37 resource rows of one entry per candidate.
    EXPECT_EQ(guide.data().m_capacity.size(), 37u);
    EXPECT_EQ(guide.data().m_capacity[0], (std::vector<int>{8000, 16000}));
    ASSERT_NE(guide.data().m_fx_basic_info, nullptr);
    EXPECT_EQ(guide.data().m_fx_basic_info->get_part_enum(), part_named("RV20F256C6"));
    // Thresholds come from the candidate's tables 4 and 6; a resource without a key keeps 101 and 100.
    EXPECT_EQ(guide.data().m_green_threshold[0], (std::vector<int>{80, 80}));
    EXPECT_EQ(guide.data().m_orange_threshold[0], (std::vector<int>{96, 96}));
    EXPECT_EQ(guide.data().m_green_threshold[19], (std::vector<int>{101, 101}));
    EXPECT_EQ(guide.data().m_orange_threshold[19], (std::vector<int>{100, 100}));

    ASSERT_TRUE(DMGR_UTILITY::create_device(part_named("VT20F256C6")));
    RPT_DEVICE_INFO iii;
    iii.set_families(static_cast<DEV_FAMILY_ENUM>(51), static_cast<DEV_FAMILY_ENUM>(51));
    RPT_DRG_GUIDE other(DMGR_UTILITY::get_current_device(), nullptr, &iii);
    ASSERT_TRUE(other.data().m_has_candidates);
    EXPECT_EQ(other.data().m_capacity.size(), 28u);
}

TEST_F(DRG_TEST, FirstCandidateBasicInfoOutlivesTheGuide) {
    ASSERT_TRUE(DMGR_UTILITY::create_device(part_named("VT10F256C6")));
    std::unique_ptr<DEV_BASIC_INFO> info(
        rpt_get_fx_basic_info_for_grendal(DMGR_UTILITY::get_current_device()));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->get_part_enum(), part_named("RX10F256C6"));
    EXPECT_FALSE(info->get_2d_int_data(14).empty());
    ASSERT_TRUE(DMGR_UTILITY::create_device(part_named("VF10F256C6")));
    EXPECT_EQ(rpt_get_fx_basic_info_for_grendal(DMGR_UTILITY::get_current_device()), nullptr);
}

TEST_F(DRG_TEST, TestDumpWithoutCandidatesLeavesOutTheCostTable) {
    ASSERT_TRUE(DMGR_UTILITY::create_device(part_named("VF10F256C6")));
    RPT_DEVICE_INFO info;
    info.set_families(static_cast<DEV_FAMILY_ENUM>(50), static_cast<DEV_FAMILY_ENUM>(50));
    RPT_DRG_GUIDE guide(DMGR_UTILITY::get_current_device(), nullptr, &info);
    ASSERT_FALSE(guide.data().m_has_candidates);
    EXPECT_TRUE(guide.data().m_capacity.empty());
    const std::size_t before = zen_test::debug_lines_of("RPT").size();
    guide.dump_for_test();
    const std::vector<std::string> lines = zen_test::debug_lines_of("RPT");
    ASSERT_GT(lines.size(), before);
    bool counts = false;
    for (std::size_t k = before; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        EXPECT_EQ(line.find("DSP ENUM"), std::string::npos) << line;
        counts = counts || line.find("DRG_DUMP_MSG: Resource Type: LOGIC") != std::string::npos;
    }
    EXPECT_TRUE(counts);
}

TEST_F(DRG_TEST, OlderGuideListIsEmptiedForTheNextRun) {
    rpt_drg_build_calvex_display_list();
    const DEV_PART_ENUM first = rpt_drg_get_display_part(0);
    rpt_drg_build_calvex_display_list();
    EXPECT_EQ(rpt_drg_get_display_part(0), first);
    rpt_drg_clear_calvex_display_list();
    EXPECT_INTERNAL_ERROR(rpt_drg_get_display_part(0), "Unexpected device", "RPT");
}

TEST_F(DRG_TEST, CapacitiesCountUsablePadsAndTheCandidatesTables) {
    const DMGR_ACCOUNT_ID account = DMGR_UTILITY::open_account();
    const DEV_PART_ENUM part = part_named("RV30F256C6");
    const DEV_DEVICE* device = DMGR_UTILITY::create_device(account, part);
    ASSERT_NE(device, nullptr);
    const auto capacity = [&](unsigned index) {
        return rpt_drg_get_device_resource_capacity(index, nullptr, device, part);
    };
    EXPECT_EQ(capacity(1), 14);  // every usable pad
    EXPECT_EQ(capacity(29), 4);  // the transceiver pads
    EXPECT_EQ(capacity(32), 2);  // receiver PMAs: 68, 70 and 71 while no pad is 69, 70, !71
    EXPECT_EQ(capacity(21), 4);  // the smaller of the two termination pad counts
    EXPECT_EQ(capacity(9), 2);   // enhanced PLLs of the PLL pool
    EXPECT_EQ(capacity(36), 2);  // CMU PLLs: rows of type 470
    EXPECT_EQ(capacity(22), 24); // global clocks: the last row's column 3
    EXPECT_EQ(capacity(19), 10);
    EXPECT_EQ(capacity(20), 0);
    EXPECT_INTERNAL_ERROR(capacity(37), "Unexpected Resource", "RPT");
    DMGR_UTILITY::close_account(account);
}

// A guide over the real VF20 candidates with the design counts and candidate tables set by the test.
class DRG_ROWS_TEST : public DRG_TEST {
protected:
    void SetUp() override {
        DRG_TEST::SetUp();
        ASSERT_TRUE(DMGR_UTILITY::create_device(part_named("VF20F256C6")));
        m_info.set_families(static_cast<DEV_FAMILY_ENUM>(50), static_cast<DEV_FAMILY_ENUM>(50));
        m_guide = std::make_unique<RPT_DRG_GUIDE>(DMGR_UTILITY::get_current_device(), nullptr, &m_info);
        m_table = std::make_unique<RDB_TABLE_OBJECT>("guide");
        m_guide->data().m_table = m_table.get();
        m_guide->add_package_row(DMGR_UTILITY::get_current_device());
    }
    void TearDown() override {
        m_guide.reset();
        m_table.reset();
        DRG_TEST::TearDown();
    }
    std::vector<std::string> row(std::size_t r) const {
        std::vector<std::string> cells;
        for (const RDB_TABLE_ELEMENT* e : *m_table->get_row(static_cast<int>(r)))
            cells.push_back(e->get_string());
        return cells;
    }

    RPT_DEVICE_INFO m_info;
    std::unique_ptr<RPT_DRG_GUIDE> m_guide;
    std::unique_ptr<RDB_TABLE_OBJECT> m_table;
};

TEST_F(DRG_ROWS_TEST, LogicRowAddsReservedLogicAndMarksTheMemoryAlutLimit) {
    RPT_DRG_DATA& d = m_guide->data();
    d.m_comb_fxles = 910; // L = ceil(1.1 x 910) = 1002
    d.m_capacity[0] = {2000, 2000};
    d.m_capacity[19] = {10, 10};
    d.m_capacity[25] = {0, 0};
    d.m_capacity[27] = {0, 5};
    d.m_memory_alut_count = 1;
    d.m_green_threshold[0] = {80, 80};
    d.m_orange_threshold[0] = {96, 96};
    m_guide->add_logic_rows();
    // R = ceil(1002 x 0.1) = 101, T = 1103: 56 % of 2000.
    EXPECT_EQ(row(1), (std::vector<std::string>{RDB_LOGIC, RDB_NONE, "56% ", "56% "}));
    EXPECT_EQ(row(4), (std::vector<std::string>{RDB_MEMORY_ALUTs, "1  ", "*", RDB_NONE}));
    EXPECT_EQ((*m_table->get_row(1))[2]->get_foreground(), RPT_DRG_COLOR_ORANGE_TEXT.first);
    ASSERT_EQ(d.m_notes.size(), 1u);
    EXPECT_EQ(d.m_notes[0], "*" + rpt_drg_guide_text(9));
}

TEST_F(DRG_ROWS_TEST, OnlyTheFxlePercentageLineFollowsTheDumpSwitch) {
    ASSERT_TRUE(DMGR_UTILITY::migrate_device_to({part_named("RV20F256C6"), part_named("VF20F256C6")}));
    m_guide->data().m_comb_fxles = 100;
    const auto lines_of_run = [this](bool dump) {
        zen_test::SCOPED_SWITCH on("drg_fxle_estimate_dump", dump ? "on" : "off");
        const std::size_t before = zen_test::debug_lines_of("RPT").size();
        m_guide->add_logic_rows();
        const std::vector<std::string> lines = zen_test::debug_lines_of("RPT");
        return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end());
    };
    const auto count = [](const std::vector<std::string>& lines, const std::string& text) {
        return std::count_if(lines.begin(), lines.end(), [&text](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    const std::vector<std::string> quiet = lines_of_run(false);
    const std::vector<std::string> dumped = lines_of_run(true);
    EXPECT_EQ(count(quiet, "Percentage of FXLE Used"), 0);
    // Only the enabled candidate (RV20) gets the line.
    EXPECT_EQ(count(dumped, "Percentage of FXLE Used for RV20F256C6"), 1);
    EXPECT_EQ(count(dumped, "Percentage of FXLE Used"), 1);
    for (const char* always : {"Total FXLE Used for", "DRG estimated FXCell count for"}) {
        EXPECT_EQ(count(quiet, always), 2) << always;
        EXPECT_EQ(count(dumped, always), 2) << always;
    }
}

TEST_F(DRG_ROWS_TEST, CandidateWithoutLogicCapacityIsRedAndTheRunGoesOn) {
    RPT_DRG_DATA& d = m_guide->data();
    d.m_comb_fxles = 10;
    d.m_capacity[0] = {0, 2000};
    m_guide->add_logic_rows();
    EXPECT_EQ(row(1)[2], "N/A ");
    EXPECT_EQ((*m_table->get_row(1))[2]->get_foreground(), RPT_DRG_COLOR_RED_TEXT.first);
    EXPECT_EQ(d.m_column_colors[2], RPT_DRG_COLOR_RED_FILL);
    m_guide->add_migration_compatibility_row();
    EXPECT_EQ(row(0)[2], "None");
}

TEST_F(DRG_ROWS_TEST, HeaderGivesANameWithoutPackageLetterNoLetter) {
    // CX20H484I6 has no L, W or F: it does not take the F of the candidate before it.
    m_guide->data().m_parts = {part_named("RX20F256C6"), part_named("CX20H484I6")};
    m_guide->add_header_row(static_cast<DEV_FAMILY_ENUM>(50));
    EXPECT_EQ(row(0), (std::vector<std::string>{RDB_RESOURCE_SP, "Velmor IV-GX VF20   ", "RX20F ", "CX20 "}));
}

TEST_F(DRG_TEST, PercentageTextsOfLargeDesignsDoNotWrap) {
    // 100 x 30 000 000 is past 32 bits.
    EXPECT_EQ(rpt_drg_get_percentage_text(30000000u, 60000000), "50%");
    EXPECT_EQ(rpt_drg_get_percentage_text(1u, 3), "34%");
}

TEST_F(DRG_ROWS_TEST, PllNoteWhenEnhancedPllsFitTheFastOnes) {
    RPT_DRG_DATA& d = m_guide->data();
    d.m_enhanced_plls = 3;
    d.m_capacity[9] = {2, 2};
    d.m_capacity[10] = {2, 0};
    m_guide->add_resource_row(RDB_ENHANCED_SP, 9);
    EXPECT_EQ(row(1),
              (std::vector<std::string>{std::string(RDB_ENHANCED_SP) + "* ", "3", "3 / 2 ", "3 / 2 "}));
    ASSERT_EQ(d.m_notes.size(), 1u);
    EXPECT_EQ(d.m_notes[0], "*" + rpt_drg_guide_text(2));
    m_guide->add_resource_row(RDB_PINS_SP, 20);
    EXPECT_EQ(row(2), (std::vector<std::string>{RDB_PINS_SP, "", ""}));
}

TEST_F(DRG_ROWS_TEST, LutramEstimateOfOneLabOfEightAtoms) {
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NETLIST_BUILDER b(netlist);
    for (int k = 0; k < 8; ++k)
        b.add_atom(40, "ram" + std::to_string(k));
    b.add_atom(40, "alone");
    const auto weights = rpt_drg_group_lutrams_by_lab(
        &netlist, [](const CDB_ATOM_NODE* atom) -> long { return atom->get_name() == "alone" ? -1 : 7; });
    std::vector<unsigned> order;
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list())
        order.push_back(weights.at(atom->get_id()));
    EXPECT_EQ(order, (std::vector<unsigned>{8, 0, 0, 0, 0, 0, 0, 0, 1}));
    cga_init_for(static_cast<DEV_FAMILY_ENUM>(50));
    // Depth code 1 (6 address lines) of table 11: (c4 x W + c3) x c2 with W the LAB's eight data bits.
    CGA_SETTING_STORE::get().set_uint(b.atom("ram0")->get_id(), 128, 6);
    CUT_RAM_UTIL::set_port_range(b.atom("ram0"), 0, 0, 63, 1);
    const int estimate =
        m_guide->estimate_lutram_fxles(b.atom("ram0"), 8, DMGR_UTILITY::get_current_device());
    EXPECT_EQ(estimate, (1 * 8 + 4) * 2);
}

} // namespace

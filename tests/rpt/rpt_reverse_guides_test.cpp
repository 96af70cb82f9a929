// The two reverse device resource guides: the Calvex design against its Tavix parts and the RLX III
// design against its Velmor III parts; their counts, estimates, colour rules, rows and notes.
#include "rpt_drg.h"
#include "rpt_panel_fixture.h"

#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_part_manager.h"
#include "netutil/cut_lcell_util.h"
#include "netutil/cut_pll_util.h"
#include "netutil/cut_ram_util.h"
#include "reportbase/rdb_texts.h"

#include <cmath>
#include <memory>

namespace {

using namespace rpt_test;

DEV_PART_ENUM part_named(const char* name) {
    return DEV_PART_MANAGER().get_part_enum_by_string(name);
}

// A basic information with only the reserved-logic integers.
std::unique_ptr<DEV_BASIC_INFO> reserve_info(long32 constant, long32 multiplier) {
    auto data = std::make_shared<DEV_DEVICE_DATA>(static_cast<DEV_DEVICE_ENUM>(1), DEV_FAMILY_RLX, "R");
    data->m_basic.set_int_data(48, constant);
    data->m_basic.set_int_data(49, multiplier);
    return std::make_unique<DEV_BASIC_INFO>(DEV_FAMILY_RLX, static_cast<DEV_DEVICE_ENUM>(1), DEV_PART_INVALID,
                                            data);
}

TEST(ReverseGuideEstimates, AlutEstimatesOfBothGuides) {
    const auto calvex = [](std::initializer_list<std::pair<int, int>> luts, int adders, int regs) {
        std::int32_t counts[8] = {0};
        for (const auto& [k, n] : luts)
            counts[k] = n;
        return rpt_rev_drg_estimate_alut_count(counts, adders, regs);
    };
    EXPECT_EQ(calvex({{4, 100}}, 0, 0), 23);
    EXPECT_EQ(calvex({{6, 100}}, 0, 0), 24);
    EXPECT_EQ(calvex({}, 10, 0), 6);
    EXPECT_EQ(calvex({}, 0, 0), 0);
    // 7-input and 1-input LUTs are counted but weigh nothing.
    EXPECT_EQ(calvex({{4, 100}, {7, 50}, {1, 50}}, 0, 0), 23);

    const auto fxiii = [](int k, int weight) {
        RPT_FXIII_REV_DRG_COUNTS d;
        if (k >= 0)
            d.luts[k] = 1;
        d.adder_weight = weight;
        return rpt_fxiii_rev_drg_estimate_alut_count(d);
    };
    EXPECT_EQ(fxiii(6, 0), 3);  // a 6-input LUT
    EXPECT_EQ(fxiii(-1, 1), 2); // an arithmetic-mode cell
    EXPECT_EQ(fxiii(-1, 2), 3); // an adder cell
    EXPECT_EQ(fxiii(7, 0), 0);
}

TEST(ReverseGuideEstimates, ReservedLogicIsCutToTheLogicCellsLeftUnlessTheUserLogicExceedsThem) {
    const auto info = reserve_info(10, 5);
    EXPECT_EQ(rpt_drg_reserved_logic(info.get(), 1000, 1030), 30);
    EXPECT_EQ(1040 + rpt_drg_reserved_logic(info.get(), 1040, 1030), 1102); // not capped
    EXPECT_EQ(rpt_drg_reserved_logic(reserve_info(50, 10).get(), 1000, 1100), 100);
    // The multiplier's product is taken in 64 bits: 50 x 100 000 000 does not wrap.
    EXPECT_EQ(rpt_drg_reserved_logic(reserve_info(0, 50).get(), 100000000, 400000000), 50000000);
}

TEST(ReverseGuideColours, CalvexGuideRulesKeepTheirOwnBoundaries) {
    struct CASE {
        long long used, available, green_limit;
        RPT_DRG_COLOR color;
    };
    const long long meab = static_cast<long long>(std::ceil(0.9 * 10));
    const CASE counts[] = {
        {4, 4, 4, RPT_DRG_COLOR_ORANGE_TEXT},      {5, 4, 4, RPT_DRG_COLOR_RED_TEXT}, // DSP: green below n
        {8, 10, meab, RPT_DRG_COLOR_GREEN_TEXT},   {9, 10, meab, RPT_DRG_COLOR_ORANGE_TEXT},
        {10, 10, meab, RPT_DRG_COLOR_ORANGE_TEXT}, {11, 10, meab, RPT_DRG_COLOR_RED_TEXT},
        {1, 1, 2, RPT_DRG_COLOR_GREEN_TEXT},       {2, 1, 2, RPT_DRG_COLOR_RED_TEXT}, // M-RAM: n+1
        {0, 0, 1, RPT_DRG_COLOR_GREEN_TEXT},       {1, 0, 1, RPT_DRG_COLOR_RED_TEXT}, // none offered
    };
    for (const CASE& c : counts)
        EXPECT_EQ(rpt_rev_drg_count_color(c.used, c.available, c.green_limit), c.color)
            << c.used << " of " << c.available;
    EXPECT_EQ(rpt_rev_drg_percentage_color(87, 100, 87, 100), RPT_DRG_COLOR_ORANGE_TEXT);
    EXPECT_EQ(rpt_rev_drg_percentage_color(86, 100, 87, 100), RPT_DRG_COLOR_GREEN_TEXT);
    EXPECT_EQ(rpt_rev_drg_percentage_color(101, 100, 87, 100), RPT_DRG_COLOR_RED_TEXT);
    EXPECT_EQ(rpt_rev_drg_percentage_color(100, 100, 101, 100), RPT_DRG_COLOR_GREEN_TEXT);
    EXPECT_EQ(rpt_rev_drg_percentage_color(3, 0, 101, 100), RPT_DRG_COLOR_ORANGE_TEXT);
}

TEST(ReverseGuideColours, LegendIsTheReverseDirectionsTexts) {
    const std::string legend = rpt_rev_drg_color_legend();
    EXPECT_EQ(
        legend.rfind("Color Legend:\n  -- Green:\n      -- Package Resource:       The FPGA device package "
                     "can be migrated from the selected Fixara device package, and the design",
                     0),
        0u);
    EXPECT_NE(legend.find("  -- Orange:\n"), std::string::npos);
    EXPECT_LT(legend.find("  -- Orange:\n"), legend.find("  -- Red:\n"));
    EXPECT_EQ(legend.substr(legend.size() - 45), "for other reasons detailed in the footnotes.\n");
}

// The FXIII guide's rows over one enabled Velmor III candidate with counts set by the test.
class FXIII_ROWS_TEST : public zen_test::STANDIN_TEST {
protected:
    void add_rows() {
        m_table = std::make_unique<RDB_TABLE_OBJECT>("guide");
        RPT_REV_DRG_CANDIDATES c;
        c.parts = {part_named("VT20F256C6")};
        c.status_colors = {m_enabled ? RPT_DRG_COLOR_GREEN_FILL : RPT_DRG_COLOR_ORANGE_FILL};
        c.constraints = {m_enabled ? 3 : 0};
        c.enabled = {m_enabled ? 1 : 0};
        c.marks = {m_enabled ? 0 : 1};
        std::vector<int> levels{m_enabled ? 0 : 1};
        rpt_fxiii_rev_drg_add_rows(m_table.get(), part_named("RX20F256C6"), m_design, c, levels,
                                   {m_capacity});
    }
    std::string cell(const std::string& label) const { return cells_of(m_table.get(), label).at(1); }
    RPT_DRG_COLOR color(const std::string& label) const {
        const TABLE_TEXTS rows = texts_of(m_table.get());
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r][0] == label) {
                const RDB_TABLE_ELEMENT* e = (*m_table->get_row(static_cast<int>(r)))[2];
                return {e->get_foreground(), e->get_background()};
            }
        return RPT_DRG_COLOR_DEFAULT;
    }

    bool m_enabled = true;
    RPT_FXIII_REV_DRG_COUNTS m_design;
    RPT_FXIII_REV_DRG_CANDIDATE m_capacity;
    std::unique_ptr<RDB_TABLE_OBJECT> m_table;
};

TEST_F(FXIII_ROWS_TEST, LogicLevelsDecideTheVerdict) {
    struct CASE {
        int aluts;
        const char* compatibility;
        const char* constraint;
        RPT_DRG_COLOR logic;
    };
    const CASE cases[] = {
        {80, RDB_HIGH, " ", RPT_DRG_COLOR_GREEN_TEXT},
        {85, RDB_MEDIUM, RDB_RESOURCE, RPT_DRG_COLOR_ORANGE_TEXT},
        {101, RDB_MC_NONE, RDB_RESOURCE, RPT_DRG_COLOR_RED_TEXT},
    };
    for (const CASE& c : cases) {
        m_design = {};
        m_design.fxle_resource_count = 4000;
        m_design.aluts = c.aluts;
        m_capacity.aluts = 100;
        add_rows();
        EXPECT_EQ(cell(RDB_MIGRATION_COMPATIBILITY), c.compatibility) << c.aluts;
        EXPECT_EQ(cell(RDB_PRIMARY_MIGRATION_CONSTRAINT), c.constraint) << c.aluts;
        EXPECT_EQ(color(RDB_LOGIC), c.logic) << c.aluts;
        EXPECT_EQ(color(RDB_PACKAGE), RPT_DRG_COLOR_GREEN_TEXT);
    }
    const TABLE_TEXTS rows = texts_of(m_table.get());
    EXPECT_EQ(rows[0], (std::vector<std::string>{RDB_RESOURCE_SP, "Fixara III RX20", "VT20  "}));
    EXPECT_EQ(labels_of(m_table.get()).back(), RDB_Periphery_CLK);
}

TEST_F(FXIII_ROWS_TEST, CellTextsRoundUpAndTheMlabCellHasNoTrailingBlanks) {
    m_design.fxle_resource_count = 4000;
    m_design.register_atoms = 1;
    m_capacity.registers = 3;
    m_design.lutram_atoms = 2;
    m_capacity.mlabs = 10;
    m_design.dlls = 2;
    m_capacity.dlls = 10;
    m_capacity.aluts = 100;
    add_rows();
    EXPECT_EQ(cell(RDB_REGISTERS_SP), "34%");
    EXPECT_EQ(color(RDB_REGISTERS_SP), RPT_DRG_COLOR_GREEN_TEXT);
    EXPECT_EQ(cell(RDB_MEMORY_ALUTs), "2 / 10");
    EXPECT_EQ(cell(RDB_DLLS_SP), "2 / 10  ");
    EXPECT_EQ(cells_of(m_table.get(), RDB_CRC_SP).at(0), RDB_NONE);
}

TEST_F(FXIII_ROWS_TEST, NothingOfNothingIsGreenAndSomethingOfNothingRed) {
    m_design.fxle_resource_count = 4000;
    m_capacity.aluts = 100;
    m_design.jtag = 0; // 0 of 0 JTAG blocks
    add_rows();
    EXPECT_EQ(cell(RDB_JTAG_SP), "0 / 0  ");
    EXPECT_EQ(color(RDB_JTAG_SP), RPT_DRG_COLOR_GREEN_TEXT);
    EXPECT_EQ(cell(RDB_MIGRATION_COMPATIBILITY), RDB_HIGH);
    m_design.asmi = 1;
    add_rows();
    EXPECT_EQ(color(RDB_ASMI_SP), RPT_DRG_COLOR_RED_TEXT);
    EXPECT_EQ(cell(RDB_MIGRATION_COMPATIBILITY), RDB_MC_NONE);
}

TEST_F(FXIII_ROWS_TEST, CandidateWithoutAlutsIsRedAndTheGuideGoesOn) {
    m_design.fxle_resource_count = 4000;
    m_design.aluts = 10;
    m_capacity.aluts = 0;
    add_rows();
    EXPECT_EQ(cell(RDB_LOGIC), "N/A");
    EXPECT_EQ(color(RDB_LOGIC), RPT_DRG_COLOR_RED_TEXT);
    EXPECT_EQ(cell(RDB_MIGRATION_COMPATIBILITY), RDB_MC_NONE);
}

TEST_F(FXIII_ROWS_TEST, CandidateNotEnabledStaysMediumWithThePackageConstraint) {
    m_enabled = false;
    m_design.fxle_resource_count = 4000;
    m_capacity.aluts = 100;
    add_rows();
    EXPECT_EQ(cell(RDB_MIGRATION_COMPATIBILITY), RDB_MEDIUM);
    EXPECT_EQ(cell(RDB_PRIMARY_MIGRATION_CONSTRAINT), RDB_PACKAGE);
    EXPECT_EQ(color(RDB_PACKAGE), RPT_DRG_COLOR_ORANGE_TEXT);
}

// A fitted design in a real structured-ASIC part, one candidate enabled for migration.
class REVERSE_GUIDE_TEST : public PANEL_TEST {
protected:
    void open(const char* design_part, const char* candidate, DEV_FAMILY_ENUM family) {
        ASSERT_TRUE(DMGR_UTILITY::migrate_device_to({part_named(candidate), part_named(design_part)}));
        build_chip(family, family);
        m_info.set_families(family, family);
    }
    // A logic cell of the structured-ASIC cell record (setting 191).
    CDB_ATOM_NODE* cell(int type, const std::string& name, int record) {
        CDB_ATOM_NODE* a = atom(type, name);
        set_int(a, 191, record);
        return a;
    }
};

TEST_F(REVERSE_GUIDE_TEST, CalvexGuideCountsTheDesignOnce) {
    open("CX20F256C6", "TV20F256C6", DEV_FAMILY_CALVEX);
    // A 4-input AND (3 building blocks) and a 1-input LUT (2).
    CUT_LCELL_UTIL::set_cell_lutmask(cell(LCELL_COMB, "lut", 2), false, 0x8000800080008000ull);
    CUT_LCELL_UTIL::set_cell_lutmask(cell(LCELL_COMB, "one", 1), false, 0xAAAAAAAAAAAAAAAAull);
    cell(LCELL_FF, "reg", 1);
    cell(LCELL_FF, "buf", 0); // a record of type 5: other FXLEs, no register
    for (const char* name : {"ram_a", "ram_b"}) {
        CDB_ATOM_NODE* ram = atom(RAM, name);
        CUT_RAM_UTIL::set_target_block_type(ram, 1);
        ram->set_location(7, static_cast<DEV_ELEMENT_ENUM>(260));
    }
    CDB_ATOM_NODE* loose = atom(RAM, "loose");
    CUT_RAM_UTIL::set_target_block_type(loose, 0);
    const RPT_REV_DRG_DESIGN_COUNTS d = rpt_rev_drg_count_design_resources(collector());
    EXPECT_EQ(d.fxle_comb, 5);
    EXPECT_EQ(d.fxle_other, 1);
    EXPECT_EQ(d.reg_count, 1);
    EXPECT_EQ(d.fxle_total_regs, 2);
    EXPECT_EQ(d.lut_input_counts[4], 1);
    EXPECT_EQ(d.lut_input_counts[1], 1); // counted, weighing nothing in the estimate
    const std::int32_t four[8] = {0, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(d.alut_count, rpt_rev_drg_estimate_alut_count(four, 0, 1));
    EXPECT_EQ(d.meab_count, 1); // two slices of one block
    EXPECT_EQ(d.seab_count, 1);
    // CX20: 100 + 10 % of 8 user FXLEs, within its 4000 cells.
    EXPECT_EQ(d.fxle_reserved, 100);
    EXPECT_EQ(d.fxle_total_logic, 108);
}

TEST_F(REVERSE_GUIDE_TEST, CalvexGuideTableOverItsTavixCandidate) {
    open("CX20F256C6", "TV20F256C6", DEV_FAMILY_CALVEX);
    for (int k = 0; k < 5; ++k)
        cell(LCELL_FF, "reg" + std::to_string(k), 1); // 5 registers of TV20's 4000
    // Three enhanced and two fast PLLs: TV20 has 2 of each, 4 in all.
    for (int k = 0; k < 2; ++k) {
        CUT_PLL_UTIL::set_pll_type(atom(8, "epll" + std::to_string(k)), 0);
        CUT_PLL_UTIL::set_pll_type(atom(8, "fpll" + std::to_string(k)), 1);
    }
    CUT_PLL_UTIL::set_pll_type(atom(8, "epll_more"), 0);
    RDB_TABLE_OBJECT* table = collector().collect_calvex_reverse_device_resource_guide();
    ASSERT_NE(table, nullptr);
    std::unique_ptr<RDB_TABLE_OBJECT> owner(table);
    EXPECT_EQ(table->get_name(), "Tavix Device Resource Guide");
    const TABLE_TEXTS rows = texts_of(table);
    EXPECT_EQ(rows[0], (std::vector<std::string>{RDB_RESOURCE_SP, "Fixara II CX20   ", "TV20  "}));
    EXPECT_EQ(cells_of(table, "Temperature Grade  "),
              (std::vector<std::string>{"Commercial  ", "Commercial  "}));
    EXPECT_EQ(labels_of(table).size(), 31u);
    EXPECT_EQ(cells_of(table, RDB_REGISTERS_SP).at(1), "1%");
    // Five PLLs do not fit TV20's four: neither PLL row is marked.
    EXPECT_EQ(cells_of(table, std::string(RDB_ENHANCED_SP) + "  ").at(1), "3 / 2  ");
    EXPECT_EQ(cells_of(table, RDB_MIGRATION_COMPATIBILITY).at(1), "None");
    EXPECT_EQ(cells_of(table, RDB_PRIMARY_MIGRATION_CONSTRAINT).at(1), "Resource");
    EXPECT_EQ(table->get_header(), rpt_rev_drg_color_legend());
}

TEST_F(REVERSE_GUIDE_TEST, CalvexGuideMarksThePllRowWhoseKindIsShortWhenAllPllsFit) {
    open("CX20F256C6", "TV20F256C6", DEV_FAMILY_CALVEX);
    // Three enhanced PLLs and one fast: 4 in all fits TV20's 4, 3 enhanced of 2 does not.
    for (int k = 0; k < 3; ++k)
        CUT_PLL_UTIL::set_pll_type(atom(8, "epll" + std::to_string(k)), 0);
    CUT_PLL_UTIL::set_pll_type(atom(8, "fpll"), 1);
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_calvex_reverse_device_resource_guide());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(has_label(table.get(), std::string(RDB_ENHANCED_SP) + "*  "));
    EXPECT_TRUE(has_label(table.get(), std::string(RDB_FAST_SP) + "  "));
    EXPECT_EQ(table->get_footer(), "*" + rpt_drg_guide_text(3) + "\n");
}

TEST_F(REVERSE_GUIDE_TEST, FxiiiGuideCountsCrcAndRemoteUpdateBlocks) {
    open("RX20F256C6", "VT20F256C6", DEV_FAMILY_RLX);
    atom(25, "crc");
    atom(34, "ru");
    atom(33, "asmi");
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_rlx_reverse_device_resource_guide());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_name(), "Velmor III Device Resource Guide");
    EXPECT_EQ(cells_of(table.get(), RDB_CRC_SP), (std::vector<std::string>{"1", "1 / 1  "}));
    EXPECT_EQ(cells_of(table.get(), RDB_RU_SP), (std::vector<std::string>{"1", "1 / 1  "}));
    EXPECT_EQ(cells_of(table.get(), RDB_ASMI_SP), (std::vector<std::string>{"1", "1 / 1  "}));
    EXPECT_EQ(cells_of(table.get(), RDB_MIGRATION_COMPATIBILITY).at(1), RDB_HIGH);
    EXPECT_EQ(cells_of(table.get(), RDB_MEMORY_ALUTs).at(1), "0 / 100");
}

} // namespace

namespace {

TEST_F(REVERSE_GUIDE_TEST, TwinsKeepTheEnabledPartAndNeverShowTwoEqualParts) {
    // TV10F256C7 and TV10F256C6 differ only in speed: the same family, device, package and grade.
    std::vector<DEV_PART_ENUM> parts;
    std::vector<RPT_DRG_COLOR> colors;
    std::vector<int> constraints, flags, marks;
    const auto admit = [&](const char* name, bool enabled) {
        const bool admitted =
            rpt_drg_admit_part(part_named(name), enabled, parts, colors, constraints, flags, marks);
        if (admitted) {
            parts.push_back(part_named(name));
            colors.push_back(enabled ? RPT_DRG_COLOR_GREEN_FILL : RPT_DRG_COLOR_ORANGE_FILL);
            constraints.push_back(enabled ? 3 : 0);
            flags.push_back(enabled);
            marks.push_back(!enabled);
        }
        return admitted;
    };
    EXPECT_TRUE(admit("TV10F256C7", false));
    EXPECT_FALSE(admit("TV10F256C7", false));
    EXPECT_TRUE(admit("TV10F256C6", true)); // replaces the one not enabled
    EXPECT_FALSE(admit("TV10F256C7", false));
    EXPECT_EQ(parts, (std::vector<DEV_PART_ENUM>{part_named("TV10F256C6")}));
    EXPECT_EQ(colors, (std::vector<RPT_DRG_COLOR>{RPT_DRG_COLOR_GREEN_FILL}));
    EXPECT_EQ(constraints.size(), 1u);
}

TEST_F(REVERSE_GUIDE_TEST, CalvexGuideWithoutTavixPartsIsSkipped) {
    build_device([](DEV_DEVICE_DATA& d) { d.m_family = DEV_FAMILY_CALVEX; });
    build_chip(DEV_FAMILY_CALVEX, DEV_FAMILY_CALVEX);
    m_info.set_families(DEV_FAMILY_CALVEX, DEV_FAMILY_CALVEX);
    EXPECT_EQ(collector().collect_calvex_reverse_device_resource_guide(), nullptr);
    const std::vector<std::string> lines = zen_test::debug_lines_of("RPT");
    const auto has = [&lines](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("Got 0 part candidates for reverse DRG"));
    EXPECT_TRUE(has("Skipping generation of reverse device resource guide"));
    EXPECT_TRUE(has("DRG Elapsed Time: "));
    EXPECT_TRUE(has("Start_Time: "));
}

} // namespace

namespace {

// The Calvex guide's rows over two enabled Tavix candidates with counts set by the test.
class CALVEX_ROWS_TEST : public zen_test::STANDIN_TEST {
protected:
    void add_rows() {
        m_table = std::make_unique<RDB_TABLE_OBJECT>("guide");
        m_candidates = {};
        for (const char* name : {"TV10F256C6", "TV20F256C6"}) {
            m_candidates.parts.push_back(part_named(name));
            m_candidates.status_colors.push_back(RPT_DRG_COLOR_GREEN_FILL);
            m_candidates.constraints.push_back(3);
            m_candidates.enabled.push_back(1);
            m_candidates.marks.push_back(0);
        }
        rpt_rev_drg_add_rows(m_table.get(), part_named("CX20F256C6"), m_design, m_candidates, m_capacity);
    }
    // The candidate cells of a row, and the foreground of candidate i's cell.
    std::vector<std::string> cells(const std::string& label) const {
        std::vector<std::string> c = cells_of(m_table.get(), label);
        return c.empty() ? c : std::vector<std::string>(c.begin() + 1, c.end());
    }
    int foreground(const std::string& label, int i) const {
        const TABLE_TEXTS rows = texts_of(m_table.get());
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r][0] == label)
                return (*m_table->get_row(static_cast<int>(r)))[static_cast<std::size_t>(2 + i)]
                    ->get_foreground();
        return -1;
    }

    RPT_REV_DRG_DESIGN_COUNTS m_design;
    std::vector<RPT_REV_DRG_CANDIDATE> m_capacity{2};
    RPT_REV_DRG_CANDIDATES m_candidates;
    std::unique_ptr<RDB_TABLE_OBJECT> m_table;
};

TEST_F(CALVEX_ROWS_TEST, DspAtCapacityIsOrangeAndOneMoreRed) {
    m_design.dsp_count = 4;
    m_capacity[0].dsp_avail = 4;
    m_capacity[1].dsp_avail = 3;
    m_capacity[0].alut_avail = m_capacity[1].alut_avail = 1000;
    m_capacity[0].reg_avail = m_capacity[1].reg_avail = 1000;
    add_rows();
    EXPECT_EQ(cells(RDB_DSP_ELEMS_SP), (std::vector<std::string>{"4 / 4  ", "4 / 3  "}));
    EXPECT_EQ(foreground(RDB_DSP_ELEMS_SP, 0), RPT_DRG_COLOR_ORANGE_TEXT.first);
    EXPECT_EQ(foreground(RDB_DSP_ELEMS_SP, 1), RPT_DRG_COLOR_RED_TEXT.first);
    EXPECT_EQ(cells(RDB_MIGRATION_COMPATIBILITY), (std::vector<std::string>{"Medium", "None"}));
    EXPECT_EQ(cells(RDB_PRIMARY_MIGRATION_CONSTRAINT), (std::vector<std::string>{"Resource", "Resource"}));
    // The package and temperature cells keep the candidates' first colour.
    EXPECT_EQ(foreground(RDB_PACKAGE, 1), RPT_DRG_COLOR_GREEN_TEXT.first);
}

TEST_F(CALVEX_ROWS_TEST, RegistersAboveTheCapacityAreRedButLeaveTheVerdict) {
    m_design.reg_count = 11;
    m_capacity[0].reg_avail = 10;
    m_capacity[1].reg_avail = 0; // no registers: red, "N/A", and the guide goes on
    m_capacity[0].alut_avail = m_capacity[1].alut_avail = 1000;
    add_rows();
    EXPECT_EQ(cells(RDB_REGISTERS_SP), (std::vector<std::string>{"110%", "N/A"}));
    EXPECT_EQ(foreground(RDB_REGISTERS_SP, 0), RPT_DRG_COLOR_RED_TEXT.first);
    EXPECT_EQ(foreground(RDB_REGISTERS_SP, 1), RPT_DRG_COLOR_RED_TEXT.first);
    EXPECT_EQ(cells(RDB_MIGRATION_COMPATIBILITY), (std::vector<std::string>{"High", "High"}));
    EXPECT_EQ(cells(RDB_PRIMARY_MIGRATION_CONSTRAINT), (std::vector<std::string>{" ", " "}));
}

TEST_F(CALVEX_ROWS_TEST, BothPllRowsCarryTheirFootnotesInTurn) {
    m_design.total_pll_count = 3;
    m_design.epll_count = 2;
    m_design.hpll_count = 1;
    m_capacity[0] = {};
    m_capacity[0].total_pll_avail = 4;
    m_capacity[0].epll_avail = 1; // short of enhanced PLLs
    m_capacity[0].hpll_avail = 3;
    m_capacity[1].total_pll_avail = 4;
    m_capacity[1].epll_avail = 4;
    m_capacity[1].hpll_avail = 0; // short of fast PLLs
    m_capacity[0].alut_avail = m_capacity[1].alut_avail = 1000;
    m_capacity[0].reg_avail = m_capacity[1].reg_avail = 1000;
    add_rows();
    EXPECT_TRUE(has_label(m_table.get(), std::string(RDB_ENHANCED_SP) + "*  "));
    EXPECT_TRUE(has_label(m_table.get(), std::string(RDB_FAST_SP) + "**  "));
    EXPECT_EQ(m_table->get_footer(), "*" + rpt_drg_guide_text(3) + "\n**" + rpt_drg_guide_text(3) + "\n");
}

TEST_F(CALVEX_ROWS_TEST, MeabCountsAgainstNinetyPercentOfTheCapacity) {
    m_capacity[0].alut_avail = m_capacity[1].alut_avail = 1000;
    m_capacity[0].reg_avail = m_capacity[1].reg_avail = 1000;
    m_capacity[0].meab_avail = m_capacity[1].meab_avail = 10;
    const std::pair<int, int> cases[] = {{8, RPT_DRG_COLOR_GREEN_TEXT.first},
                                         {9, RPT_DRG_COLOR_ORANGE_TEXT.first},
                                         {10, RPT_DRG_COLOR_ORANGE_TEXT.first},
                                         {11, RPT_DRG_COLOR_RED_TEXT.first}};
    for (const auto& [used, color] : cases) {
        m_design.meab_count = used;
        add_rows();
        EXPECT_EQ(foreground(RDB_MEAB_SP, 0), color) << used;
    }
}

} // namespace

namespace {

TEST_F(REVERSE_GUIDE_TEST, CandidateWithoutPllsHasNoneOfEitherKind) {
    build_device([](DEV_DEVICE_DATA& d) {
        d.m_has_pads = true;
        d.add_package(static_cast<DEV_PACKAGE_ENUM>(1));
        for (int element : {262, 261, 260})
            d.add_element(static_cast<DEV_ELEMENT_ENUM>(element));
    });
    const DEV_BASIC_INFO* current = DMGR_UTILITY::get_current_device()->get_basic_info();
    const DMGR_ACCOUNT_ID account = DMGR_UTILITY::open_account();
    const RPT_REV_DRG_CANDIDATE c = rpt_rev_drg_read_candidate_capacities(account, PART, current, true);
    DMGR_UTILITY::close_account(account);
    EXPECT_EQ(c.total_pll_avail, 0);
    EXPECT_EQ(c.epll_avail, 0);
    EXPECT_EQ(c.hpll_avail, 0);
    EXPECT_EQ(c.dsp_avail, 0); // no row of the device in table 18
}

} // namespace

namespace {

TEST_F(CALVEX_ROWS_TEST, DumpGroupsFollowTheRows) {
    m_capacity[0].alut_avail = m_capacity[1].alut_avail = 1000;
    m_capacity[0].reg_avail = m_capacity[1].reg_avail = 1000;
    m_design.alut_count = 100;
    m_design.fxle_total_logic = 400;
    m_design.mram_count = 1;
    m_capacity[0].mram_avail = 1;
    m_capacity[1].mram_avail = 0;
    m_table = std::make_unique<RDB_TABLE_OBJECT>("guide");
    for (const char* name : {"TV10F256C6", "TV20F256C6"}) {
        m_candidates.parts.push_back(part_named(name));
        m_candidates.status_colors.push_back(RPT_DRG_COLOR_GREEN_FILL);
        m_candidates.constraints.push_back(3);
        m_candidates.enabled.push_back(1);
        m_candidates.marks.push_back(0);
    }
    RPT_REV_DRG_DUMP dump;
    rpt_rev_drg_add_rows(m_table.get(), part_named("CX20F256C6"), m_design, m_candidates, m_capacity, &dump);
    ASSERT_EQ(dump.size(), 10u);
    EXPECT_EQ(dump[0][0],
              "fxle_total_logic_util fxle_avail alut_count alut_avail alut_util alut_count alut_avail "
              "alut_util ");
    EXPECT_EQ(dump[0][1], "10% 4000 100 1000 10 100 1000 10 ");
    EXPECT_EQ(dump[0][2], "alut_util_c alut_util_c ");
    EXPECT_EQ(dump[0][3], "g g ");
    EXPECT_EQ(dump[6][0], "mram_count mram_avail mram_avail meab_count meab_avail meab_avail seab_count "
                          "seab_avail seab_avail ");
    EXPECT_EQ(dump[6][1], "1 1 0 0 0 0 0 0 0 ");
    EXPECT_EQ(dump[6][3], "g r g g g g ");
}

} // namespace

namespace {

TEST_F(REVERSE_GUIDE_TEST, CalvexGuideWritesItsDumpWhenAsked) {
    open("CX20F256C6", "TV20F256C6", DEV_FAMILY_CALVEX);
    zen_test::SCOPED_SWITCH on("rpt_calvex_rev_drg_dump", "on");
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_calvex_reverse_device_resource_guide());
    ASSERT_NE(table, nullptr);
    const std::vector<std::string> lines = zen_test::debug_lines_of("RPT");
    const auto count = [&lines](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(), [&text](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    EXPECT_EQ(count("calvex_rev_drg_dump total_pin_count total_pin_avail total_pin_util "), 1);
    EXPECT_EQ(count("calvex_rev_drg_c_dump: "), 20);
    EXPECT_EQ(count("Total Velmor II MRAM slices needed = 0"), 1);
    EXPECT_EQ(count("found a Velmor II part that is a potential migration target: TV20F256C6"), 1);
}

} // namespace

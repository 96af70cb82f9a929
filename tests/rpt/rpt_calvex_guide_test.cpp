// The Calvex forward guide: a Tavix design against the seven Fixara II parts; its candidates, design
// estimate, colour rules, footnotes, verdicts and the collector around them.
#include "rpt_drg.h"
#include "rpt_panel_fixture.h"

#include "devicebase/dev_part_manager.h"
#include "devicetext/dev_strings.h"
#include "msgcore/msg_post.h"
#include "netutil/cut_mac_util.h"
#include "netutil/cut_pll_util.h"
#include "netutil/cut_ram_util.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_texts.h"
#include "standin/standin_reset.h"

#include <memory>

namespace {

using namespace rpt_test;

DEV_PART_ENUM part_named(const char* name) {
    return DEV_PART_MANAGER().get_part_enum_by_string(name);
}

bool has_debug_line(const std::string& text) {
    for (const std::string& line : zen_test::debug_lines_of("RPT"))
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

const std::string SKIPPED =
    "Fixara II Device Resource Guide generation skipped - calvex devices not installed.";

// A Tavix design fitted into a real part, the seven shipped Fixara II parts as candidates.
class CALVEX_FWD_GUIDE_TEST : public PANEL_TEST {
protected:
    void SetUp() override {
        PANEL_TEST::SetUp();
        rpt_drg_clear_calvex_display_list();
    }
    void TearDown() override {
        rpt_drg_clear_calvex_display_list();
        PANEL_TEST::TearDown();
    }
    // The design part, the Fixara II part it is fitted to migrate to (none: "") and the chip.
    void open(const char* design_part, const char* migration_part) {
        std::vector<DEV_PART_ENUM> parts;
        if (*migration_part != '\0')
            parts.push_back(part_named(migration_part));
        parts.push_back(part_named(design_part));
        ASSERT_TRUE(DMGR_UTILITY::migrate_device_to(parts));
        build_chip(DEV_FAMILY_TAVIX, DEV_FAMILY_TAVIX);
        m_info.set_families(DEV_FAMILY_TAVIX, DEV_FAMILY_TAVIX);
    }
    std::unique_ptr<RDB_TABLE_OBJECT> guide() {
        return std::unique_ptr<RDB_TABLE_OBJECT>(
            static_cast<RDB_TABLE_OBJECT*>(collector().collect_calvex_device_resource_guide()));
    }
};

TEST(CalvexGuideEstimate, UserEstimateRoundsUpAfterItsMargin) {
    EXPECT_EQ(rpt_drg_calvex_user_estimate(100, 0), 115);
    EXPECT_EQ(rpt_drg_calvex_user_estimate(101, 0), 117); // ceil of 116.15
    EXPECT_EQ(rpt_drg_calvex_user_estimate(60, 40), 115);
    EXPECT_EQ(rpt_drg_calvex_user_estimate(0, 0), 0);
}

TEST_F(CALVEX_FWD_GUIDE_TEST, ShippedCandidatesAreSevenDistinctInstalledPartsWithTheirCapacities) {
    ASSERT_TRUE(rpt_drg_build_calvex_display_list());
    std::vector<std::string> names;
    for (int i = 0; i < 7; ++i)
        names.push_back(dstr_get_user_string(rpt_drg_get_display_part(i)));
    EXPECT_EQ(names, (std::vector<std::string>{"CX10F256C6", "CX10F484C6", "CX20F256C6", "CX20F484C6",
                                               "CX20F672C6", "CX20F780C6", "CX20H484I6"}));
    const RPT_CALVEX_RESOURCE_TABLE table(&m_info);
    const RPT_DRG_CALVEX_DATA& d = table.data();
    EXPECT_EQ(d.m_capacity[0][0], 2000); // FXLEs
    EXPECT_EQ(d.m_green_threshold[0][0], 1000);
    EXPECT_EQ(d.m_capacity[1][0], 8); // usable pads
    EXPECT_EQ(d.m_capacity[5][0], 1); // DQ
    EXPECT_EQ(d.m_capacity[6][0], 1); // DQS
    EXPECT_EQ(d.m_capacity[18][2], 100);
    EXPECT_EQ(d.m_capacity[19][2], 10);
    // The reference parts of the DSP limits and the Tavix devices of the diagonal migrations.
    for (const char* name : {"TAVIX3_EXP", "TAVIX4_EXP", "TAVIX5_EXP", "TAVIX6_EXP"})
        EXPECT_TRUE(dstr_exists_dev_part_enum_by_string(name)) << name;
    EXPECT_EQ(rpt_drg_get_companion_dsp_block_count(0), 4);
    EXPECT_EQ(rpt_drg_get_next_companion_dsp_block_count(4), 12);
    EXPECT_TRUE(rpt_drg_has_diagonal_migration(part_named("TV30F484C6"), {part_named("CX10F484C6")}));
    EXPECT_FALSE(rpt_drg_has_diagonal_migration(part_named("TV20F256C6"), {part_named("CX20F256C6")}));
}

TEST_F(CALVEX_FWD_GUIDE_TEST, GuideIsSkippedWithoutSevenDistinctInstalledParts) {
    const std::function<void(DEV_DATABASE_BUILDER&)> databases[] = {
        // six: CX20F780C6 becomes a second CX20F672C6
        [](DEV_DATABASE_BUILDER& b) { b.part(3603)->pins = 672; },
        // eight
        [](DEV_DATABASE_BUILDER& b) {
            DEV_PART_RECORD& r =
                b.add_part(static_cast<DEV_PART_ENUM>(3700), "CX20F1020C6", static_cast<DEV_DEVICE_ENUM>(18));
            r = *b.part(3603);
            r.part = static_cast<DEV_PART_ENUM>(3700);
            r.name = "CX20F1020C6";
            r.pins = 1020;
        },
        // seven, one of them on a device that is not installed
        [](DEV_DATABASE_BUILDER& b) {
            b.part(3603)->pins = 672;
            b.add_device(static_cast<DEV_DEVICE_ENUM>(500), DEV_FAMILY_CALVEX, "CX40").m_installed = false;
            DEV_PART_RECORD& r =
                b.add_part(static_cast<DEV_PART_ENUM>(3700), "CX40F256C6", static_cast<DEV_DEVICE_ENUM>(500));
            r.package = b.part(3603)->package;
            r.pins = 256;
        },
    };
    for (std::size_t k = 0; k < std::size(databases); ++k) {
        standin_reset_all();
        rpt_drg_clear_calvex_display_list();
        open("TV20F256C6", "CX20F256C6");
        DEV_DATABASE_BUILDER b;
        databases[k](b);
        EXPECT_EQ(guide(), nullptr) << k;
        EXPECT_TRUE(has_debug_line(SKIPPED)) << k;
        EXPECT_TRUE(has_debug_line("DRG Elapsed Time: ")) << k;
        m_collector.reset();
    }
}

// The guide's rows over numbers set by the test: the shipped candidates, a design and capacities.
class CALVEX_FWD_ROWS_TEST : public CALVEX_FWD_GUIDE_TEST {
protected:
    void SetUp() override {
        CALVEX_FWD_GUIDE_TEST::SetUp();
        ASSERT_TRUE(rpt_drg_build_calvex_display_list());
        for (int i = 0; i < 7; ++i)
            for (int r = 0; r < 20; ++r)
                capacity(r, i, r == 0 ? 4000 : 0);
    }
    // Candidate i offers n of resource row r, its thresholds following.
    void capacity(int r, int i, int n) {
        m_data.m_capacity[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)] = n;
        rpt_drg_set_resource_thresholds(m_data, r, static_cast<unsigned>(i), n);
    }
    void add_rows(const char* design_part = "TV20F256C6", const char* migration_part = "CX20F256C6") {
        open(design_part, migration_part);
        m_table = std::make_unique<RDB_TABLE_OBJECT>("guide");
        m_partner = rpt_drg_calvex_add_rows(m_table.get(), part_named(design_part), m_design, m_data);
    }
    // The cells of a row after its label and design cells.
    std::vector<std::string> cells(const std::string& label) const {
        const std::vector<std::string> c = cells_of(m_table.get(), label);
        return c.empty() ? c : std::vector<std::string>(c.begin() + 1, c.end());
    }
    RPT_DRG_COLOR color(const std::string& label, int i) const {
        const TABLE_TEXTS rows = texts_of(m_table.get());
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r][0] == label) {
                const RDB_TABLE_ELEMENT* e =
                    (*m_table->get_row(static_cast<int>(r)))[static_cast<std::size_t>(2 + i)];
                return {e->get_foreground(), e->get_background()};
            }
        return {-1, -1};
    }

    RPT_DRG_CALVEX_DESIGN_COUNTS m_design;
    RPT_DRG_CALVEX_DATA m_data;
    std::unique_ptr<RDB_TABLE_OBJECT> m_table;
    DEV_PART_ENUM m_partner = DEV_PART_INVALID;
};

TEST_F(CALVEX_FWD_ROWS_TEST, PackageRowNamesThePartnerAndItsPinsAreGreenWhateverTheNumbers) {
    m_design.user_pins = 9;
    for (int i = 0; i < 7; ++i)
        capacity(1, i, 8);
    add_rows();
    EXPECT_EQ(m_partner, part_named("CX20F256C6"));
    const TABLE_TEXTS rows = texts_of(m_table.get());
    EXPECT_EQ(rows[0], (std::vector<std::string>{RDB_RESOURCE_SP, "Tavix TV20   ", "CX10  ", "CX10  ",
                                                 "CX20  ", "CX20  ", "CX20  ", "CX20  ", "CX20  "}));
    EXPECT_EQ(cells(std::string(RDB_PACKAGE) + "  ").at(2), "FBGA - 256  ");
    EXPECT_EQ(color(std::string(RDB_PACKAGE) + "  ", 2), RPT_DRG_COLOR_GREEN_TEXT);
    EXPECT_EQ(color(std::string(RDB_PACKAGE) + "  ", 0), RPT_DRG_COLOR_RED_TEXT);
    EXPECT_EQ(color(RDB_TOTAL_SP, 2), RPT_DRG_COLOR_GREEN_TEXT); // 9 of 8, but the design migrates there
    EXPECT_EQ(color(RDB_TOTAL_SP, 3), RPT_DRG_COLOR_RED_TEXT);
    EXPECT_EQ(cells(RDB_MIGRATION_COMPATIBILITY),
              (std::vector<std::string>{"None", "None", "High", "None", "None", "None", "None"}));
    EXPECT_EQ(cells(RDB_PRIMARY_MIGRATION_CONSTRAINT).at(2), " ");
    EXPECT_EQ(cells(RDB_PRIMARY_MIGRATION_CONSTRAINT).at(0), "Package");
    EXPECT_EQ(m_table->get_footer(), "");
    EXPECT_EQ(m_table->get_header(), rpt_drg_get_color_legend());
}

TEST_F(CALVEX_FWD_ROWS_TEST, PartWithoutMigrationPathGetsTheFirstFootnote) {
    add_rows("TV20H484I6", "");
    EXPECT_EQ(m_partner, DEV_PART_INVALID);
    EXPECT_TRUE(has_label(m_table.get(), std::string(RDB_PACKAGE) + "*  "));
    EXPECT_EQ(m_table->get_footer(), "*" + rpt_drg_guide_text(7) + "\n");
    EXPECT_EQ(cells(RDB_MIGRATION_COMPATIBILITY), std::vector<std::string>(7, "None"));
}

TEST_F(CALVEX_FWD_ROWS_TEST, LogicColoursAtTheThresholdsOfItsFxCells) {
    // 100 logic FXLEs give 115; the reserve of candidate 2 fills the rest. Its thresholds: orange from
    // 3000, red above 4000.
    struct CASE {
        int reserve;
        std::int32_t logic;
        RPT_DRG_COLOR color;
        const char* text;
    };
    const CASE cases[] = {
        {2884, 100, RPT_DRG_COLOR_GREEN_TEXT, "75%  "},   // 2999
        {2885, 100, RPT_DRG_COLOR_ORANGE_TEXT, "75%  "},  // 3000: orange at the threshold
        {9000, 100, RPT_DRG_COLOR_ORANGE_TEXT, "100%  "}, // the reserve is cut to what the part leaves
        {0, 3480, RPT_DRG_COLOR_RED_TEXT, "101%  "},      // 4002 user FXLEs: above the part
    };
    for (const CASE& c : cases) {
        capacity(18, 2, c.reserve);
        m_design.comb_fxles = c.logic;
        add_rows();
        EXPECT_EQ(color(std::string(RDB_LOGIC) + "  ", 2), c.color) << c.reserve << " " << c.logic;
        EXPECT_EQ(cells(std::string(RDB_LOGIC) + "  ").at(2), c.text) << c.reserve << " " << c.logic;
    }
    EXPECT_EQ(cells(RDB_MIGRATION_COMPATIBILITY).at(2), "None");
    EXPECT_EQ(cells(RDB_PRIMARY_MIGRATION_CONSTRAINT).at(2), "Resource");
}

TEST_F(CALVEX_FWD_ROWS_TEST, CandidateWithoutLogicReadsNotAvailableInRedAndTheGuideGoesOn) {
    capacity(0, 4, 0);
    m_design.comb_fxles = 10;
    add_rows();
    EXPECT_EQ(cells(std::string(RDB_LOGIC) + "  ").at(4), "N/A  ");
    EXPECT_EQ(color(std::string(RDB_LOGIC) + "  ", 4), RPT_DRG_COLOR_RED_TEXT);
    EXPECT_EQ(cells(RDB_MIGRATION_COMPATIBILITY).at(4), "None");
}

TEST_F(CALVEX_FWD_ROWS_TEST, DspElementsFromHalfTheFpgasAddTheDspFootnote) {
    m_design.dsp_elements_available = 100;
    for (const auto& [used, marked] : {std::pair<int, bool>{50, true}, {49, false}}) {
        m_design.dsp_elements = used;
        add_rows();
        EXPECT_EQ(has_label(m_table.get(), std::string(RDB_DSP_ELEMS_SP) + "*  "), marked) << used;
        EXPECT_EQ(has_label(m_table.get(), std::string(RDB_DSP_ELEMS_SP) + "  "), !marked) << used;
        EXPECT_EQ(m_table->get_footer(), marked ? "*" + rpt_drg_guide_text(8) + "\n" : "") << used;
        // 49 DSP elements exceed every candidate's DSP limits: the logic cells are red.
        EXPECT_EQ(color(std::string(RDB_LOGIC) + "  ", 0), RPT_DRG_COLOR_RED_TEXT);
    }
}

TEST_F(CALVEX_FWD_ROWS_TEST, DspLimitsOfTheReferencePartsColourTheLogic) {
    m_design.comb_fxles = 10;
    m_design.dsp_elements = 5; // above TAVIX3_EXP's 4 blocks, within TAVIX4_EXP's 6
    add_rows();
    EXPECT_EQ(color(std::string(RDB_LOGIC) + "  ", 0), RPT_DRG_COLOR_ORANGE_TEXT);
    EXPECT_EQ(color(std::string(RDB_LOGIC) + "  ", 4), RPT_DRG_COLOR_GREEN_TEXT);
}

TEST_F(CALVEX_FWD_ROWS_TEST, DynamicDspIsRedAndAnUnsupportedFeature) {
    m_design.has_dynamic_dsp = true;
    add_rows();
    EXPECT_TRUE(has_label(m_table.get(), std::string(RDB_LOGIC) + "*  "));
    EXPECT_EQ(m_table->get_footer(), "*" + rpt_drg_guide_text(1) + "\n");
    EXPECT_EQ(cells(RDB_PRIMARY_MIGRATION_CONSTRAINT), std::vector<std::string>(7, "Unsupported feature"));
}

TEST_F(CALVEX_FWD_ROWS_TEST, DiagonalMigrationIsAtLeastOrangeWithThePackageConstraint) {
    m_design.comb_fxles = 10;
    add_rows("TV30F484C6", "CX10F484C6");
    EXPECT_EQ(m_partner, part_named("CX10F484C6"));
    EXPECT_EQ(color(std::string(RDB_LOGIC) + "  ", 1), RPT_DRG_COLOR_ORANGE_TEXT);
    EXPECT_EQ(cells(RDB_MIGRATION_COMPATIBILITY).at(1), "Medium");
    EXPECT_EQ(cells(RDB_PRIMARY_MIGRATION_CONSTRAINT).at(1), "Package");
    EXPECT_TRUE(has_debug_line("found diagonal migration"));
}

TEST_F(CALVEX_FWD_ROWS_TEST, M512AndInitialisedM4kBlocksMarkTheirRowWithBothFootnotes) {
    m_design.m512_blocks = 1;
    m_design.m4k_blocks = 1;
    m_design.initialized_m4k = 1;
    for (int i = 0; i < 7; ++i)
        capacity(8, i, 10);
    add_rows();
    const std::string label = std::string(RDB_MEAB_SEAB) + "*,**  ";
    ASSERT_TRUE(has_label(m_table.get(), label));
    EXPECT_EQ(cells_of(m_table.get(), label).at(0), "2");
    EXPECT_EQ(cells(label).at(2), "2 / 10  ");
    EXPECT_EQ(color(label, 2), RPT_DRG_COLOR_RED_TEXT);
    EXPECT_EQ(m_table->get_footer(), "*" + rpt_drg_guide_text(4) + "\n**" + rpt_drg_guide_text(5) + "\n");
    EXPECT_EQ(cells(RDB_PRIMARY_MIGRATION_CONSTRAINT), std::vector<std::string>(7, "Unsupported feature"));
    // An M512 block alone is orange and carries its own footnote only.
    m_design.initialized_m4k = 0;
    add_rows();
    EXPECT_TRUE(has_label(m_table.get(), std::string(RDB_MEAB_SEAB) + "*  "));
    EXPECT_EQ(color(std::string(RDB_MEAB_SEAB) + "*  ", 2), RPT_DRG_COLOR_ORANGE_TEXT);
}

TEST_F(CALVEX_FWD_ROWS_TEST, ConfigurationBlocksAndChannels) {
    struct CASE {
        std::int32_t RPT_DRG_CALVEX_DESIGN_COUNTS::*count;
        const char* label;
        int used;
        RPT_DRG_COLOR color;
    };
    const CASE cases[] = {
        {&RPT_DRG_CALVEX_DESIGN_COUNTS::jtag, RDB_JTAG_SP, 1, RPT_DRG_COLOR_GREEN_TEXT},
        {&RPT_DRG_CALVEX_DESIGN_COUNTS::jtag, RDB_JTAG_SP, 2, RPT_DRG_COLOR_RED_TEXT},
        {&RPT_DRG_CALVEX_DESIGN_COUNTS::crc, RDB_CRC_SP, 1, RPT_DRG_COLOR_RED_TEXT},
        {&RPT_DRG_CALVEX_DESIGN_COUNTS::receivers, RDB_RX_SP, 1, RPT_DRG_COLOR_RED_TEXT}, // none offered
        {&RPT_DRG_CALVEX_DESIGN_COUNTS::receivers, RDB_RX_SP, 0, RPT_DRG_COLOR_GREEN_TEXT},
    };
    for (const CASE& c : cases) {
        m_design = {};
        m_design.*(c.count) = c.used;
        add_rows();
        EXPECT_EQ(color(c.label, 2), c.color) << c.label << " " << c.used;
    }
}

TEST_F(CALVEX_FWD_ROWS_TEST, EnhancedPllRowIsMarkedWhenAllPllsFitButTooFewEnhanced) {
    m_design.enhanced_plls = 2;
    for (int i = 0; i < 7; ++i) {
        capacity(9, i, 1);
        capacity(10, i, 1);
    }
    add_rows();
    EXPECT_TRUE(has_label(m_table.get(), std::string(RDB_ENHANCED_SP) + "*  "));
    EXPECT_TRUE(has_label(m_table.get(), std::string(RDB_FAST_SP) + "  "));
    EXPECT_EQ(color(std::string(RDB_ENHANCED_SP) + "*  ", 0), RPT_DRG_COLOR_RED_TEXT);
    EXPECT_EQ(m_table->get_footer(), "*" + rpt_drg_guide_text(2) + "\n");
}

TEST_F(CALVEX_FWD_ROWS_TEST, DumpGroupsSplitTheDesignAndFollowTheRows) {
    m_design.comb_fxles = 60;
    m_design.register_fxles = 20;
    m_design.dsp_fxles = 20; // 115 in all
    m_design.jtag = 1;
    RPT_REV_DRG_DUMP dump;
    open("TV20F256C6", "CX20F256C6");
    m_table = std::make_unique<RDB_TABLE_OBJECT>("guide");
    rpt_drg_calvex_add_rows(m_table.get(), part_named("TV20F256C6"), m_design, m_data, &dump);
    ASSERT_EQ(dump.size(), 10u);
    EXPECT_EQ(dump[0][0], "num_fxles_logic_pct num_fxles_comb_pct num_fxles_ff_pct num_fxles_dsp_pct "
                          "num_fxles_buffers_pct ");
    EXPECT_EQ(dump[0][1], "69 52 17 17 13 ");
    EXPECT_EQ(dump[1][0].substr(0, 24), "logic_usage logic_usage ");
    EXPECT_EQ(dump[1][0].substr(dump[1][0].size() - 14), "half_ales dsp ");
    EXPECT_EQ(dump[8][0].substr(0, 18), "crc crc crc crc cr");
    EXPECT_NE(dump[8][1].find("1_/_0 "), std::string::npos);
    EXPECT_EQ(dump[9][1], "None None High None None None None ");
    EXPECT_EQ(dump[9][3], "r r g r r r r ");
    // No estimate: the raw numbers.
    m_design = {};
    rpt_drg_calvex_add_rows(m_table.get(), part_named("TV20F256C6"), m_design, m_data, &dump);
    EXPECT_EQ(dump[0][0], "num_fxles_logic num_fxles_comb num_fxles_ff num_fxles_dsp num_fxles_buffers ");
    EXPECT_EQ(dump[0][1], "0 0 0 0 0 ");
}

// The collector over a design built by the test.
TEST_F(CALVEX_FWD_GUIDE_TEST, CollectorCountsTheDesignOnceAndWarnsOfItsMigrationPartner) {
    open("TV20F256C6", "CX20F256C6");
    CDB_ATOM_NODE* dq = atom(PIN, "dq");
    set_bool(dq, 122, true);
    CDB_ATOM_NODE* dqs = atom(PIN, "dqs");
    CUT_RAM_UTIL::set_target_block_type(atom(RAM, "loose"), 0);
    for (const char* name : {"slice_a", "slice_b"}) {
        CDB_ATOM_NODE* ram = atom(RAM, name);
        CUT_RAM_UTIL::set_target_block_type(ram, 1);
        ram->set_location(7, static_cast<DEV_ELEMENT_ENUM>(260));
    }
    CUT_PLL_UTIL::set_pll_type(atom(8, "pll"), 0);
    atom(26, "jtag");
    atom(25, "crc");
    (void)dqs;
    std::vector<MSG_LOG_ENTRY> posted;
    const int listener = msg_add_post_listener([&posted](const MSG_LOG_ENTRY& e) { posted.push_back(e); });
    const std::unique_ptr<RDB_TABLE_OBJECT> table = guide();
    msg_remove_post_listener(listener);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_name(), "Fixara II Device Resource Guide");
    EXPECT_EQ(cells_of(table.get(), RDB_DQ_SP).at(0), "1");
    EXPECT_EQ(cells_of(table.get(), std::string(RDB_MEAB_SEAB) + "*  ").at(0), "2"); // two slices, one block
    EXPECT_EQ(cells_of(table.get(), RDB_JTAG_SP).at(0), "1");
    EXPECT_EQ(cells_of(table.get(), RDB_CRC_SP).at(0), "1");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].id, CUT_MSG_CALVEX_MIGRATION);
    EXPECT_NE(posted[0].text.find("TV20F256C6"), std::string::npos);
    EXPECT_NE(posted[0].text.find("CX20F256C6"), std::string::npos);
    EXPECT_EQ(m_netlist->get_int_attribute(31), 0);
}

// A DSP output the structured-ASIC cost table does not price (an accumulator of narrow inputs, a 36x36
// output of narrow ones) adds no FXLEs instead of stopping the report; a priced one takes its fx cell's
// building blocks and a dynamic one is marked.
TEST_F(CALVEX_FWD_GUIDE_TEST, DspOutputsThatTheCostTableDoesNotPriceAddNoFxlesAndTheGuideGoesOn) {
    open("TV20F256C6", "CX20F256C6");
    const DEV_FX_INFO* fx_info = DMGR_UTILITY::get_current_device()->get_fx_info();
    ASSERT_NE(fx_info, nullptr);
    struct CASE {
        CUT_MAC_MODE_ENUM mode;
        unsigned width;
        int fx_id;
        int fxles;
        bool dynamic;
    };
    const CASE cases[] = {
        {CUT_MAC_MODE_OUTPUT_ONLY, 9, 0, 40, false}, {CUT_MAC_MODE_ONE_ADDER, 18, 1, 120, false},
        {CUT_MAC_MODE_ACCUMULATOR, 9, 0, 0, false},  {CUT_MAC_MODE_36X36, 9, 0, 0, false},
        {CUT_MAC_MODE_DYNAMIC, 18, 0, 0, true},
    };
    int k = 0;
    for (const CASE& c : cases) {
        CDB_ATOM_NODE* out = atom(13, "out" + std::to_string(k++));
        CUT_MAC_UTIL::set_mode(out, c.mode);
        CUT_MAC_UTIL::set_base_width(out, c.width);
        CUT_MAC_UTIL::set_fx_id(out, c.fx_id);
        bool dynamic = false;
        EXPECT_EQ(estimate_fxle_count_for_dsp(out, fx_info, &dynamic), c.fxles) << c.mode;
        EXPECT_EQ(dynamic, c.dynamic) << c.mode;
    }
    EXPECT_TRUE(has_debug_line("Unexpected MAC type: mode 1, base width 0"));
    const std::unique_ptr<RDB_TABLE_OBJECT> table = guide();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(has_label(table.get(), std::string(RDB_LOGIC) + "*  ")); // the dynamic one
}

} // namespace

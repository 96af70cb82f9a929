// The logic utilisation blocks of the resource usage summary, their capacity and difficulty rules, and
// the hard-processor rows.
#include "rpt_panel_fixture.h"

#include "netutil/cut_rpt_ale_count.h"
#include "netutil/cut_rpt_atom_locations.h"
#include "netutil/cut_rpt_logic_stats.h"
#include "reportbase/rdb_texts.h"

using namespace rpt_test;

namespace {

constexpr auto TAVIX = static_cast<DEV_FAMILY_ENUM>(6);
constexpr auto GRENDAL = static_cast<DEV_FAMILY_ENUM>(7);
constexpr auto VLV = static_cast<DEV_FAMILY_ENUM>(8);
constexpr auto VELMORV = static_cast<DEV_FAMILY_ENUM>(48);
constexpr auto PELLIXII = static_cast<DEV_FAMILY_ENUM>(15);
constexpr auto MIREL = static_cast<DEV_FAMILY_ENUM>(14);
constexpr auto FIXARA = static_cast<DEV_FAMILY_ENUM>(30);
constexpr auto KORRIN = static_cast<DEV_FAMILY_ENUM>(56);

const std::string I1 = "    -- ", I2 = "        -- ";

class LOGIC_BLOCK_TEST : public PANEL_TEST {
protected:
    // A device of `labs` LABs of `lab_size` logic elements (basic integer 23), with `registers_per_alm`
    // (basic integer 33) and the LAB-register elements.
    void build(DEV_FAMILY_ENUM family, int labs = 5, int lab_size = 10, int registers_per_alm = 2,
               const std::function<void(DEV_DEVICE_DATA&)>& more = nullptr) {
        m_table.reset();
        m_collector.reset();
        DEV_DATABASE_BUILDER b(true);
        b.add_family(family, "Fam");
        {
            DEV_DEVICE_DATA& d = b.add_device(static_cast<DEV_DEVICE_ENUM>(1), family, "D1");
            // Pads and a package, so that the I/O-register capacity can be counted (none here).
            d.m_has_pads = true;
            d.add_package(static_cast<DEV_PACKAGE_ENUM>(1));
            d.m_basic.set_int_data(23, lab_size);
            d.m_basic.set_int_data(33, registers_per_alm);
            DEV_ELEMENT_DESC& lab = d.add_element(static_cast<DEV_ELEMENT_ENUM>(227));
            lab.set_int_data(2, labs);
            lab.set_string_data(0, "LAB");
            d.add_element(static_cast<DEV_ELEMENT_ENUM>(509)).set_int_data(2, 700);
            d.add_element(static_cast<DEV_ELEMENT_ENUM>(596)).set_int_data(2, 640);
            if (more)
                more(d);
        }
        b.add_part(PART, "D1P", static_cast<DEV_DEVICE_ENUM>(1)).package = static_cast<DEV_PACKAGE_ENUM>(1);
        ASSERT_TRUE(DMGR_UTILITY::create_device(PART));
        build_chip(family, family);
        m_info.set_families(family, family);
        m_table.reset(collector().create_table_object("t"));
    }
    void script_stats(int logic_utilization, int recoverable = 0) {
        CUT_ALE_UTILIZATION_STATISTICS stats;
        stats.logic_utilization = logic_utilization;
        stats.recoverable = recoverable;
        cut_rpt_whitespace_script_stats(&stats);
    }
    std::unique_ptr<RDB_TABLE_OBJECT> m_table;
};

TEST_F(LOGIC_BLOCK_TEST, AlutBlockRowsByFamily) {
    struct CASE {
        DEV_FAMILY_ENUM family;
        std::vector<std::string> first_rows;
        bool cell_kind_rows;
        std::string triples_row;
    };
    const std::vector<CASE> cases = {
        {TAVIX,
         {RDB_TOTAL_COMB_ALUTS, RDB_TOTAL_LAB_REGISTERS},
         true,
         I1 + "Combinational ALUT/register pairs used in final Placement"},
        {GRENDAL,
         {RDB_LOGIC_CELLS_USED, I1 + RDB_TOTAL_COMB_ALUTS, I1 + RDB_TOTAL_MLAB_ALUTS,
          I1 + RDB_TOTAL_LUTREG_ALUTS, RDB_TOTAL_LAB_REGISTERS},
         true,
         I1 + "Combinational ALUT/register pairs used in final Placement"},
        {VLV,
         {RDB_LOGIC_CELLS_USED, I1 + RDB_TOTAL_COMB_ALUTS, I1 + RDB_TOTAL_MLAB_ALUTS,
          RDB_TOTAL_LAB_REGISTERS},
         false,
         I1 + "Combinational ALUT/register/register triples used in final Placement"},
    };
    for (const CASE& c : cases) {
        build(c.family);
        // Every ALUT row has something to count.
        cut_rpt_atom_stats_script({{"lut", 3}, {"lutram", 1}, {"dff", 2}});
        m_table->set_footer("old");
        collector().add_alut_logic_utilization_rows(m_table.get(), 2, true);
        const std::vector<std::string> labels = labels_of(m_table.get());
        ASSERT_GE(labels.size(), c.first_rows.size()) << c.family;
        EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + c.first_rows.size()),
                  c.first_rows)
            << c.family;
        EXPECT_TRUE(has_label(m_table.get(), c.triples_row)) << c.family;
        EXPECT_EQ(has_label(m_table.get(), I2 + RDB_LOGIC_CELLS_NO_REGISTER), c.cell_kind_rows) << c.family;
        EXPECT_EQ(has_label(m_table.get(), I2 + "Unavailable due to Memory LAB use"), c.family != TAVIX);
        // The optional reasons are absent at 0, the others shown with 0.
        EXPECT_EQ(cells_of(m_table.get(), I2 + "Unavailable due to unpartnered 7 LUTs"),
                  std::vector<std::string>{"0"});
        EXPECT_FALSE(has_label(m_table.get(), I2 + "Unavailable due to Virtual IOs"));
        EXPECT_EQ(m_table->get_footer(), std::string("*") + RDB_LU_FF_FOOTNOTE + "\n");
        m_table.reset();
        m_collector.reset();
        TearDown();
        SetUp();
    }
}

TEST_F(LOGIC_BLOCK_TEST, VlvLabRegistersCountAgainstTwiceTheAlutCapacity) {
    build(VLV, 5, 10);
    cut_rpt_atom_stats_script({{"dff", 30}});
    collector().add_alut_logic_utilization_rows(m_table.get(), 30, true);
    EXPECT_EQ(cells_of(m_table.get(), RDB_TOTAL_LAB_REGISTERS),
              std::vector<std::string>{"30 / 200 ( 15 % )"});
}

TEST_F(LOGIC_BLOCK_TEST, UtilisationOverCapacityIsCutOnlyAfterPlacedLocations) {
    // ALUT capacity 5 x 10 x 2 = 100; ALM capacity 500 x 10 = 5,000.
    struct CASE {
        bool placed;
        bool clustered;
        bool routing;
        std::string alut;
        std::string alm;
    };
    const std::vector<CASE> cases = {
        {true, false, true, "100 / 100 ( 100 % )", "5,000 / 5,000"},
        {false, true, false, "120 / 100 ( 120 % )", "5,100 / 5,000"},
        {false, false, true, "120 / 100 ( 120 % )", "5,100 / 5,000"},
        {false, false, false, "100 / 100 ( 100 % )", "5,000 / 5,000"},
    };
    for (const CASE& c : cases)
        for (bool alm : {false, true}) {
            build(alm ? VLV : GRENDAL, alm ? 500 : 5, 10);
            // A routing netlist with a node is one that is not empty.
            if (c.routing) {
                CDB_RE_NETLIST_BUILDER(*m_routing).add_node(1, 1);
                // The collector notes the routing netlist when it is built.
                m_collector.reset();
            }
            cut_rpt_atom_locations_script_clustering(c.clustered, false);
            script_stats(alm ? 5100 : 120);
            if (!alm) {
                collector().add_alut_logic_utilization_rows(m_table.get(), 0, c.placed);
                EXPECT_EQ(cells_of(m_table.get(), RDB_LOGIC_UTILIZATION), std::vector<std::string>{c.alut})
                    << c.placed << c.clustered << c.routing;
            } else {
                collector().add_alm_logic_utilization_rows(m_table.get(), c.placed);
                const std::vector<std::string> usage = cells_of(m_table.get(), RDB_LOGIC_UTILIZATION_ALM);
                ASSERT_EQ(usage.size(), 2u);
                EXPECT_EQ(usage[0], c.alm);
                EXPECT_EQ(cells_of(m_table.get(), RDB_LU_ALM_NEEDED),
                          std::vector<std::string>{c.alm.substr(0, 5)});
            }
            m_table.reset();
            m_collector.reset();
            TearDown();
            SetUp();
        }
}

TEST_F(LOGIC_BLOCK_TEST, DifficultyLevelsAndTheRecoverableCount) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Low"}, {1, "Medium"}, {2, "High"}, {3, "No-Fit"}, {7, "High"}};
    for (const auto& c : cases) {
        build(TAVIX);
        cut_rpt_whitespace_script_difficulty(c.first);
        script_stats(10, -25);
        collector().add_alut_logic_utilization_rows(m_table.get(), 0, true);
        EXPECT_EQ(cells_of(m_table.get(), I1 + "Difficulty Clustering Design"),
                  std::vector<std::string>{c.second});
        EXPECT_EQ(cells_of(m_table.get(),
                           I1 + "Estimated pairs recoverable by pairing ALUTs and registers as design grows"),
                  std::vector<std::string>{"25"});
        collector().add_packing_difficulty_row(m_table.get(), static_cast<unsigned>(c.first));
        const char* word = c.first == 0   ? RDB_LU_PACKING_DIFFICULTY_LOW
                           : c.first == 1 ? RDB_LU_PACKING_DIFFICULTY_MEDIUM
                           : c.first == 3 ? RDB_LU_PACKING_DIFFICULTY_NO_FIT
                                          : RDB_LU_PACKING_DIFFICULTY_HIGH;
        EXPECT_EQ(cells_of(m_table.get(), RDB_LU_PACKING_DIFFICULTY), std::vector<std::string>{word});
        m_table.reset();
        m_collector.reset();
        TearDown();
        SetUp();
    }
}

TEST_F(LOGIC_BLOCK_TEST, RegistersAndIoRegistersByFamily) {
    // Tavix and Pellix II take the I/O registers as registers minus LAB registers; Mirel from the statistics.
    struct CASE {
        DEV_FAMILY_ENUM family;
        int registers, lab_dffs, io_dffs;
        std::string io_usage;
    };
    const std::vector<CASE> cases = {
        {TAVIX, 900, 700, 5, "200"},
        {PELLIXII, 1000, 640, 5, "360"},
        {MIREL, 1000, 640, 5, "5"},
    };
    for (const CASE& c : cases) {
        build(c.family);
        cut_rpt_atom_stats_script({{"dff", c.lab_dffs + c.io_dffs}, {"io_dff", c.io_dffs}});
        if (c.family == TAVIX)
            collector().add_alut_logic_utilization_rows(m_table.get(), c.registers, true);
        else
            collector().add_lcell_logic_utilization_rows(m_table.get(), c.registers, true);
        EXPECT_EQ(cells_of(m_table.get(), I1 + RDB_TOTAL_IO_REGISTERS), std::vector<std::string>{c.io_usage})
            << c.family;
        m_table.reset();
        m_collector.reset();
        TearDown();
        SetUp();
    }
}

TEST_F(LOGIC_BLOCK_TEST, MemoryLutRowsByBaseFamily) {
    // Base family 48 counts width 5 alone as 32-address deep and adds a 16-address row.
    struct CASE {
        DEV_FAMILY_ENUM family;
        std::vector<std::string> rows_32;
        bool row_16;
    };
    for (const CASE& c : std::vector<CASE>{{VELMORV, {"2"}, true}, {VLV, {"5"}, false}}) {
        build(c.family);
        cut_rpt_atom_stats_script(
            {{"lutram", 6}, {"depth6", 1}, {"depth5", 2}, {"depth4", 2}, {"depth1", 1}});
        collector().add_alut_logic_utilization_rows(m_table.get(), 0, true);
        EXPECT_TRUE(has_label(m_table.get(), "Memory LAB cells by mode"));
        EXPECT_EQ(cells_of(m_table.get(), I1 + "32-address deep"), c.rows_32);
        EXPECT_EQ(has_label(m_table.get(), I1 + "16-address deep"), c.row_16);
        m_table.reset();
        m_collector.reset();
        TearDown();
        SetUp();
    }
    build(VLV);
    collector().add_alut_logic_utilization_rows(m_table.get(), 0, true);
    EXPECT_FALSE(has_label(m_table.get(), "Memory LAB cells by mode"));
}

TEST_F(LOGIC_BLOCK_TEST, LabTypeRowsTakeTheExcessFromLogicLabsOnly) {
    struct CASE {
        int logic, memory;
        std::string shown_logic;
    };
    for (const CASE& c : std::vector<CASE>{{60, 50, "50"}, {5, 100, "5"}}) {
        build(VLV, 100);
        RPT_USAGE_ENTRY entry;
        entry.available = 100;
        CUT_RPT_ALE_COUNT counts;
        counts.set_counts({0, 0, 0, 0, 0, c.logic, c.memory});
        collector().add_lab_type_rows(m_table.get(), counts, entry, false);
        const TABLE_TEXTS rows = texts_of(m_table.get());
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0][1], c.shown_logic);
        EXPECT_EQ(rows[1][1], std::to_string(c.memory));
        m_table.reset();
        m_collector.reset();
        TearDown();
        SetUp();
    }
}

TEST_F(LOGIC_BLOCK_TEST, AlmBlockRowsAndRegisterHalves) {
    build(VLV, 4001, 1, 1);
    m_table->set_footer("old");
    EXPECT_EQ(collector().add_alm_logic_utilization_rows(m_table.get(), true), 0);
    const TABLE_TEXTS rows = texts_of(m_table.get());
    // Usage rows have three cells, the others two; the unavailable reasons are always there.
    for (const auto& row : rows) {
        const bool usage = row.size() > 1 && row[1].find(" / ") != std::string::npos;
        EXPECT_EQ(row.size(), usage ? 3u : 2u) << row[0];
    }
    EXPECT_EQ(cells_of(m_table.get(), std::string(RDB_TAB) + RDB_TAB + RDB_LU_ALM_UNAVAILABLE_VIRTUAL_IOS),
              std::vector<std::string>{"0"});
    const std::string prim = std::string(RDB_TAB) + RDB_TAB + RDB_INDENT + RDB_LU_FF_BY_TYPE_PRIM;
    cut_rpt_ale_count_script({0, 0, 0, 0, 0, 0, 0, 1, 0});
    m_table.reset(collector().create_table_object("t"));
    collector().add_alm_logic_utilization_rows(m_table.get(), true);
    // 4,001 LAB registers: 2,000 of each type.
    EXPECT_EQ(cells_of(m_table.get(), prim), (std::vector<std::string>{"1 / 2,000", "< 1 %"}));
    EXPECT_EQ(m_table->get_footer(), "");
    // No memory ALUTs: no memory rows.
    EXPECT_FALSE(has_label(m_table.get(), RDB_LU_ALUT_MEM_BY_MODE));
}

TEST_F(LOGIC_BLOCK_TEST, NoDeviceMeansNoRows) {
    build(VLV);
    DMGR_UTILITY::destroy_device();
    m_collector.reset();
    collector().add_alut_logic_utilization_rows(m_table.get(), 0, true);
    EXPECT_EQ(collector().add_alm_logic_utilization_rows(m_table.get(), true), -1);
    EXPECT_EQ(texts_of(m_table.get()).size(), 0u);
}

TEST_F(LOGIC_BLOCK_TEST, FixaraAndKorrinBlocks) {
    build(FIXARA, 5, 10, 2, [](DEV_DEVICE_DATA& d) { d.add_element(static_cast<DEV_ELEMENT_ENUM>(601)); });
    CUT_RPT_FXLE_COUNT fx;
    fx.used_fxles = 7;
    fx.reserved_fxles = 3;
    cut_rpt_script_fxle_count(&fx);
    collector().add_fixara_logic_utilization_rows(m_table.get(), m_netlist);
    EXPECT_EQ(cells_of(m_table.get(), RDB_TOTAL_FXLES), std::vector<std::string>{"10"});
    const auto labels = labels_of(m_table.get());
    const auto dsp = std::find(labels.begin(), labels.end(), RDB_DSP_FXLES);
    const auto ram = std::find(labels.begin(), labels.end(), RDB_FXRAM_FXLES);
    const auto buffer = std::find(labels.begin(), labels.end(), RDB_BUFFER_FXLES);
    EXPECT_TRUE(dsp < ram && ram < buffer);

    m_table.reset();
    m_collector.reset();
    TearDown();
    SetUp();
    build(KORRIN, 5, 4);
    collector().add_korrin_logic_utilization_rows(m_table.get(), 3, false, m_netlist);
    EXPECT_EQ(texts_of(m_table.get()), (TABLE_TEXTS{{RDB_TOTAL_LCELLS, RDB_NOT_AVAIL}, {"", ""}}));
    CUT_RPT_KRN_COUNT krn;
    krn.lcells = 20;
    cut_rpt_script_krn_count(&krn);
    m_table.reset(collector().create_table_object("t"));
    collector().add_korrin_logic_utilization_rows(m_table.get(), 3, true, m_netlist);
    // Ten logic cells per LAB whatever the LAB size.
    EXPECT_EQ(cells_of(m_table.get(), RDB_TOTAL_LCELLS), std::vector<std::string>{"20 / 50 ( 40 % )"});
    EXPECT_EQ(labels_of(m_table.get()).back(), RDB_TOTAL_REGISTERS);
}

TEST_F(LOGIC_BLOCK_TEST, HpsRowsCutToTheFirstElementsAvailability) {
    build(VLV);
    CUT_ATOM_COUNTER counter;
    collector().add_hps_usage_rows(m_table.get(), counter);
    EXPECT_EQ(texts_of(m_table.get()).size(), 0u);

    m_table.reset();
    m_collector.reset();
    TearDown();
    SetUp();
    build(VLV, 5, 10, 2, [](DEV_DEVICE_DATA& d) {
        d.add_element(static_cast<DEV_ELEMENT_ENUM>(1700)).set_int_data(2, 2);
        d.add_element(static_cast<DEV_ELEMENT_ENUM>(1689)).set_int_data(2, 1);
    });
    CDB_ATOM_NODE* a = atom(LCELL_COMB, "a");
    CDB_ATOM_NODE* b = atom(LCELL_COMB, "b");
    CDB_ATOM_NODE* e = atom(LCELL_COMB, "e");
    CUT_ATOM_COUNTER::set_atom_resources(a, {{1700, 1}});
    CUT_ATOM_COUNTER::set_atom_resources(b, {{1205, 2}});
    CUT_ATOM_COUNTER::set_atom_resources(e, {{1701, 1}}); // EMAC is not offered
    counter.count_used_resources(m_netlist);
    collector().add_hps_usage_rows(m_table.get(), counter);
    EXPECT_EQ(texts_of(m_table.get()), (TABLE_TEXTS{{RDB_TOTAL_HPS, ""},
                                                    {I1 + RDB_HPS_CROSS_TRIGGER, "0 / 1 ( 0 % )"},
                                                    {I1 + RDB_HPS_PERIPHERAL_CAN, "2 / 2 ( 100 % )"},
                                                    {"", ""}}));
}

// A project reaches the hard-processor rows with its hard-processor atoms: an unplaced interface or
// peripheral counts the element of its row.
TEST_F(LOGIC_BLOCK_TEST, HpsAtomsOfAProjectCountTheirRows) {
    build(VLV, 5, 10, 2, [](DEV_DEVICE_DATA& d) {
        d.add_element(static_cast<DEV_ELEMENT_ENUM>(1700)).set_int_data(2, 2);
        d.add_element(static_cast<DEV_ELEMENT_ENUM>(1689)).set_int_data(2, 1);
    });
    atom(2803, "cross_trigger"); // hard processor interface 3: the cross-trigger row
    atom(2827, "can0");          // hard processor peripheral 1: the CAN row
    atom(2827, "can1");
    atom(2838, "unlisted"); // peripheral 12 has no row
    CUT_ATOM_COUNTER counter;
    counter.count_used_resources(m_netlist);
    collector().add_hps_usage_rows(m_table.get(), counter);
    EXPECT_EQ(texts_of(m_table.get()), (TABLE_TEXTS{{RDB_TOTAL_HPS, ""},
                                                    {I1 + RDB_HPS_CROSS_TRIGGER, "1 / 1 ( 100 % )"},
                                                    {I1 + RDB_HPS_PERIPHERAL_CAN, "2 / 2 ( 100 % )"},
                                                    {"", ""}}));
}

// Macrocells and termination blocks count by kind; a placed block atom counts its element once per site,
// so the RAMs packed in one block and the atoms of one DSP block use one instance; unplaced RAMs and DSP
// atoms have no block yet.
TEST_F(LOGIC_BLOCK_TEST, CounterCountsMacrocellsTerminationAndPlacedBlocks) {
    build(VLV);
    atom(22, "mcell0");
    atom(22, "mcell1");
    atom(30, "oct");
    atom(10, "ram_a")->set_location(5000, static_cast<DEV_ELEMENT_ENUM>(260));
    atom(10, "ram_b")->set_location(5000, static_cast<DEV_ELEMENT_ENUM>(260));
    atom(10, "ram_c")->set_location(5001, static_cast<DEV_ELEMENT_ENUM>(260));
    atom(10, "ram_unplaced");
    atom(12, "mult0")->set_location(6000, static_cast<DEV_ELEMENT_ENUM>(262));
    atom(13, "out0")->set_location(6000, static_cast<DEV_ELEMENT_ENUM>(262));
    atom(12, "mult_unplaced");
    atom(3, "reg");
    CUT_ATOM_COUNTER counter;
    counter.count_used_resources(m_netlist);
    EXPECT_EQ(counter.get_count_of(250), 2);
    EXPECT_EQ(counter.get_count_of(548), 1);
    EXPECT_EQ(counter.get_count_of(260), 2);
    EXPECT_EQ(counter.get_count_of(259), 0);
    EXPECT_EQ(counter.get_count_of(262), 1);
    EXPECT_EQ(counter.get_count_of(7), 0);
}

TEST_F(LOGIC_BLOCK_TEST, TotalLabsWithoutCountsTriesTheLabListAgain) {
    build(VLV);
    std::string label;
    int count = -1;
    collector().get_total_labs(nullptr, label, count);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(collector().is_lab_vector_built());
    EXPECT_EQ(label, std::string(RDB_TOTAL) + " LABs" + RDB_LU_PARTIAL_OR_COMPLETE);
}

} // namespace

// The LAB list and the charts built on it: logic elements, LAB-wide signals, signals sourced and
// distinct inputs per LAB; the macrocell, shareable-expander, parallel-expander and PIA charts.
#include "rpt_panel_fixture.h"

#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_device.h"
#include "reportbase/rdb_texts.h"

using namespace rpt_test;

namespace {

constexpr int LCELL = 1, MCELL = 22, SEXP = 23;
constexpr DEV_FAMILY_ENUM OTHER = static_cast<DEV_FAMILY_ENUM>(8);
constexpr DEV_FAMILY_ENUM TAVIX = static_cast<DEV_FAMILY_ENUM>(6);

// The chart's rows below its title row, as (label, count).
std::vector<std::pair<std::string, std::string>> bins_of(const RDB_TABLE_OBJECT* chart) {
    std::vector<std::pair<std::string, std::string>> bins;
    const TABLE_TEXTS rows = texts_of(chart);
    for (std::size_t i = 1; i < rows.size(); ++i)
        bins.emplace_back(rows[i].at(0), rows[i].at(1));
    return bins;
}

using BINS = std::vector<std::pair<std::string, std::string>>;

class LAB_CHART_TEST : public PANEL_TEST {
protected:
    // A logic array of columns x rows LABs of `cells` cells at gids from 5000; flagged families also get
    // their ALE element, the per-LAB capacity and a group width.
    void build_array(DEV_FAMILY_ENUM family, long32 columns, long32 rows, long32 cells,
                     long32 group_width = 4, const std::function<void(DEV_DEVICE_DATA&)>& more = nullptr) {
        m_labs = columns * rows;
        m_cells = cells;
        build_device([&](DEV_DEVICE_DATA& d) {
            d.m_family = family;
            const bool flagged = family == TAVIX;
            DEV_ELEMENT_DESC& lab = d.add_element(static_cast<DEV_ELEMENT_ENUM>(227));
            lab.set_int_data(2, columns * rows);
            lab.add_location_enum(DEV_LOCATION_X);
            lab.add_location_enum(DEV_LOCATION_Y);
            d.add_location(DEV_LOCATION_X).set_int_data(1, columns);
            d.add_location(DEV_LOCATION_Y).set_int_data(1, rows);
            DEV_ELEMENT_DESC& le = d.add_element(static_cast<DEV_ELEMENT_ENUM>(flagged ? 508 : 7));
            le.set_int_data(2, columns * rows * cells);
            if (!flagged)
                le.set_int_data(1, cells);
            if (flagged) {
                d.m_basic.set_int_data(23, cells);
                d.m_basic.set_int_data(31, group_width);
            }
            d.add_element(DEV_ELEMENT_LE);
            DEV_LAB_GRID& g = d.m_lab_grid;
            g.present = true;
            d.m_has_die = true;
            g.first_gid = 5000;
            g.columns = columns;
            g.rows = rows;
            g.cells = cells;
            g.cell_element = static_cast<DEV_ELEMENT_ENUM>(flagged ? 508 : 7);
            if (more)
                more(d);
        });
        build_chip(family, family);
        m_info.set_families(family, family);
    }

    ulong32 cell_gid(int lab, int cell) const {
        return static_cast<ulong32>(5000 + m_labs + lab * m_cells + cell);
    }
    long32 m_labs = 0, m_cells = 0;

    CDB_ATOM_NODE* placed(int type, const std::string& name, int lab, int cell) {
        CDB_ATOM_NODE* a = atom(type, name);
        m_builder->set_location(a, cell_gid(lab, cell));
        return a;
    }
};

TEST_F(LAB_CHART_TEST, OneUnplacedLogicAtomMeansNoLabCharts) {
    build_array(OTHER, 2, 2, 4);
    CDB_ATOM_NODE* a = placed(LCELL, "a", 0, 0);
    CDB_ATOM_NODE* b = placed(LCELL, "b", 1, 0);
    wire(a, 9, b, 0);
    atom(LCELL, "loose");
    RPT_COLLECTOR& c = collector();
    EXPECT_EQ(c.build_lab_vector(), -1);
    EXPECT_EQ(c.collect_le_per_lab_chart(), nullptr);
    EXPECT_EQ(c.collect_lab_wide_signals_chart(), nullptr);
    EXPECT_EQ(c.collect_lab_signals_sourced_chart(), nullptr);
    EXPECT_EQ(c.collect_lab_signals_sourced_out_chart(), nullptr);
    EXPECT_EQ(c.collect_lab_distinct_inputs_chart(), nullptr);
    EXPECT_EQ(c.get_lab_vector(), nullptr);
}

TEST_F(LAB_CHART_TEST, LogicElementsPerLabCountAtomsAndTitleTheAverage) {
    build_array(OTHER, 2, 2, 6);
    for (int i = 0; i < 5; ++i)
        placed(LCELL, "a" + std::to_string(i), 0, i);
    placed(LCELL, "b", 3, 2);
    RPT_COLLECTOR& c = collector();
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart(c.collect_le_per_lab_chart());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->get_name(), std::string(RDB_LAB_CHART_NAME) + " " + RDB_LCELL_COUNT);
    const TABLE_TEXTS rows = texts_of(chart.get());
    EXPECT_EQ(rows[0], (std::vector<std::string>{std::string(RDB_LAB_CHART_X_NAME) + "  (Average = 3.00)",
                                                 std::string(RDB_LAB_CHART_Y_NAME) + "  (Total = 2)"}));
    EXPECT_EQ(bins_of(chart.get()),
              (BINS{{"1", "1"}, {"2", "0"}, {"3", "0"}, {"4", "0"}, {"5", "1"}, {"6", "0"}}));
    // A second chart of the run reuses the list.
    const RPT_LAB_VECTOR* list = c.get_lab_vector();
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> again(c.collect_le_per_lab_chart());
    EXPECT_EQ(c.get_lab_vector(), list);
    EXPECT_EQ(texts_of(again.get()), rows);
}

TEST_F(LAB_CHART_TEST, FlaggedFamiliesCountOccupiedPositionGroups) {
    // Group width 4: positions 7, 6, 5, 4 are one group; 9, 8, 3 are two.
    build_array(TAVIX, 2, 1, 10, 4);
    for (int pos : {4, 6, 5, 7})
        placed(LCELL_COMB, "a" + std::to_string(pos), 0, pos);
    for (int pos : {3, 9, 8})
        placed(LCELL_COMB, "b" + std::to_string(pos), 1, pos);
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart(collector().collect_le_per_lab_chart());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(texts_of(chart.get())[0][0], std::string(RDB_LAB_CHART_X_NAME_TAVIX) + "  (Average = 1.50)");
    const BINS bins = bins_of(chart.get());
    ASSERT_EQ(bins.size(), 10u);
    EXPECT_EQ(bins[0], (std::pair<std::string, std::string>{"1", "1"}));
    EXPECT_EQ(bins[1], (std::pair<std::string, std::string>{"2", "1"}));
    // The atoms of each LAB stand by descending position.
    const RPT_LAB& lab = *collector().get_lab_vector()->at(1);
    EXPECT_EQ(lab[0]->get_name(), "b9");
    EXPECT_EQ(lab[2]->get_name(), "b3");
}

TEST_F(LAB_CHART_TEST, GroupWidthBelowOneIsRefused) {
    build_array(TAVIX, 1, 1, 4, 0);
    placed(LCELL_COMB, "a", 0, 0);
    EXPECT_INTERNAL_ERROR(collector().collect_le_per_lab_chart(), "group_width >= 1", "RPT");
}

TEST_F(LAB_CHART_TEST, APositionOffTheGridIsRefused) {
    // A listed logic element whose location lies left of the grid.
    build_array(OTHER, 2, 2, 4, 4, [](DEV_DEVICE_DATA& d) {
        DEV_GID_RECORD* r = d.add_gid(900, DEV_ELEMENT_LE);
        r->location[DEV_LOCATION_X] = -1;
        r->location[DEV_LOCATION_Y] = 0;
    });
    CDB_ATOM_NODE* a = atom(LCELL, "a");
    m_builder->set_location(a, 900);
    EXPECT_INTERNAL_ERROR(collector().build_lab_vector(), "x >= 0", "RPT");
}

TEST_F(LAB_CHART_TEST, SignalsSourcedCountDrivingOutputsAndThoseLeavingTheLab) {
    build_array(OTHER, 2, 1, 2);
    CDB_ATOM_NODE* a = placed(LCELL, "a", 0, 0);
    CDB_ATOM_NODE* b = placed(LCELL, "b", 0, 1);
    CDB_ATOM_NODE* c = placed(LCELL, "c", 1, 0);
    // b has more outputs than a, the first atom: the histogram is sized from b.
    wire(a, 9, b, 0);
    wire(b, 9, c, 0);
    wire(b, 10, c, 1);
    wire(b, 10, a, 1, 0);
    m_builder->connect(b, out(9), 1, c, in(2), 0);
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> all(collector().collect_lab_signals_sourced_chart());
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> leaving(collector().collect_lab_signals_sourced_out_chart());
    ASSERT_NE(all, nullptr);
    ASSERT_NE(leaving, nullptr);
    // LAB 0 drives from a (1 output) and b (3 outputs); LAB 1 drives nothing.
    EXPECT_EQ(bins_of(all.get()), (BINS{{"0", "1"}, {"1", "0"}, {"2", "0"}, {"3", "0"}, {"4", "1"}}));
    EXPECT_EQ(texts_of(all.get())[0][0], std::string(RDB_NUM_SIGNALS_SOURCED) + "  (Average = 2.00)");
    // Of LAB 0's outputs, b's three reach c outside; a feeds only b and b's second REG output also a.
    EXPECT_EQ(bins_of(leaving.get()), (BINS{{"0", "1"}, {"1", "0"}, {"2", "0"}, {"3", "1"}}));
}

TEST_F(LAB_CHART_TEST, SignalsSourcedChartIsAbsentWhenNoLogicAtomHasOutputs) {
    build_array(OTHER, 2, 1, 2);
    CDB_ATOM_NODE* a = placed(LCELL, "a", 0, 0);
    wire(atom(PIN, "p"), 3, a, 0);
    EXPECT_EQ(collector().collect_lab_signals_sourced_chart(), nullptr);
    EXPECT_EQ(collector().collect_lab_signals_sourced_out_chart(), nullptr);
}

TEST_F(LAB_CHART_TEST, LabWideSignalsInTextOrderWithPlurals) {
    build_array(OTHER, 3, 1, 10);
    // LAB 0: one clock; LAB 1: three clocks; LAB 2: ten clock enables.
    std::vector<CDB_ATOM_NODE*> drivers;
    for (int i = 0; i < 10; ++i)
        drivers.push_back(atom(PIN, "p" + std::to_string(i)));
    CDB_ATOM_NODE* a = placed(LCELL_FF, "a", 0, 0);
    wire(drivers[0], 3, a, 7);
    for (int i = 0; i < 3; ++i)
        wire(drivers[static_cast<std::size_t>(i)], 3, placed(LCELL_FF, "b" + std::to_string(i), 1, i), 7);
    for (int i = 0; i < 10; ++i)
        wire(drivers[static_cast<std::size_t>(i)], 3, placed(LCELL_FF, "c" + std::to_string(i), 2, i), 8);
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart(collector().collect_lab_wide_signals_chart());
    ASSERT_NE(chart, nullptr);
    const std::string clk = RDB_CLK, ce = RDB_CE;
    EXPECT_EQ(bins_of(chart.get()),
              (BINS{{"1 " + clk, "1"}, {"10 " + ce + "s", "1"}, {"3 " + clk + "s", "1"}}));
    // The average is the row sum over the LABs.
    EXPECT_EQ(texts_of(chart.get())[0][0],
              std::string(RDB_LAB_WIDE_SIGNALS_CHART_NAME) + "  (Average = 1.00)");

    std::unique_ptr<RDB_CHART_TABLE_OBJECT> inputs(collector().collect_lab_distinct_inputs_chart());
    ASSERT_NE(inputs, nullptr);
    const BINS bins = bins_of(inputs.get());
    ASSERT_EQ(bins.size(), 11u);
    EXPECT_EQ(bins[0], (std::pair<std::string, std::string>{"0", "0"}));
    EXPECT_EQ(bins[1], (std::pair<std::string, std::string>{"1", "1"}));
    EXPECT_EQ(bins[3], (std::pair<std::string, std::string>{"3", "1"}));
    EXPECT_EQ(bins[10], (std::pair<std::string, std::string>{"10", "1"}));
    EXPECT_EQ(texts_of(inputs.get())[0][0], std::string(RDB_NUM_DISTINCT_INPUTS) + "  (Average = 4.67)");
}

TEST(RPT_LAB_NAME, LabNamesFollowTheFormula) {
    const std::vector<std::pair<int, std::string>> cases = {{0, " A"},  {5, " F"},  {25, " Z"},
                                                            {26, "AA"}, {27, "AB"}, {675, "YZ"}};
    for (const auto& c : cases)
        EXPECT_EQ(rpt_format_lab_name(c.first), c.second) << c.first;
    EXPECT_INTERNAL_ERROR(rpt_format_lab_name(676), "quotient < 26", "RPT");
}

// ---- charts over every LAB of the device ----

class DEVICE_LAB_CHART_TEST : public PANEL_TEST {
protected:
    // labs LABs (location kind 16), the gate elements and one gid per (LAB, slot).
    void build_labs(int labs) {
        build_device([&](DEV_DEVICE_DATA& d) {
            d.add_location(static_cast<DEV_LOCATION_ENUM>(16)).set_int_data(1, labs);
            for (int e : {250, 251, 253})
                d.add_element(static_cast<DEV_ELEMENT_ENUM>(e)).set_int_data(1, 1);
            for (int lab = 0; lab < labs; ++lab)
                for (int slot = 0; slot < 4; ++slot) {
                    DEV_GID_RECORD* r = d.add_gid(gid(lab, slot), static_cast<DEV_ELEMENT_ENUM>(250));
                    r->location[DEV_LOCATION_X] = lab;
                    r->location[static_cast<DEV_LOCATION_ENUM>(16)] = lab;
                }
        });
        build_chip();
    }
    static ulong32 gid(int lab, int slot) { return static_cast<ulong32>(7000 + lab * 4 + slot); }
};

TEST_F(DEVICE_LAB_CHART_TEST, PerLabChartsCountEveryLabOfTheDevice) {
    // Two macrocells (or expanders) in each of three LABs out of ten: seven values 0 and three values 2.
    struct CASE {
        int type;
        RDB_CHART_TABLE_OBJECT* (RPT_COLLECTOR::*collect)();
        const char* name;
        const char* x_name;
    };
    const std::vector<CASE> cases = {
        {MCELL, &RPT_COLLECTOR::collect_lab_macrocell_chart, RDB_LAB_MC_CHART_NAME, RDB_LAB_MC_CHART_X_NAME},
        {SEXP, &RPT_COLLECTOR::collect_shareable_expander_chart, RDB_SHAREABLE_EXPANDER_TABLE_NAME,
         RDB_SHAREABLE_EXPANDER_CHART_X_NAME},
    };
    for (const CASE& c : cases) {
        build_labs(10);
        for (int lab : {1, 4, 8})
            for (int slot = 0; slot < 2; ++slot) {
                CDB_ATOM_NODE* a = atom(c.type, "m" + std::to_string(lab) + "_" + std::to_string(slot));
                m_builder->set_location(a, gid(lab, slot));
            }
        atom(c.type, "unplaced");
        std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart((collector().*c.collect)());
        ASSERT_NE(chart, nullptr) << c.name;
        EXPECT_EQ(chart->get_name(), c.name);
        const TABLE_TEXTS rows = texts_of(chart.get());
        EXPECT_EQ(rows[0], (std::vector<std::string>{std::string(c.x_name) + "  (Average = 0.60)",
                                                     std::string(RDB_LAB_CHART_Y_NAME) + "  (Total = 3)"}));
        EXPECT_EQ(bins_of(chart.get()), (BINS{{"0", "7"}, {"1", "0"}, {"2", "3"}})) << c.name;
        chart.reset();
        m_collector.reset();
        TearDown();
        SetUp();
    }
}

TEST_F(DEVICE_LAB_CHART_TEST, NoMacrocellsOrNoGateMeansNoChart) {
    build_labs(4);
    EXPECT_EQ(collector().collect_lab_macrocell_chart(), nullptr);
    EXPECT_EQ(collector().collect_shareable_expander_chart(), nullptr);
    EXPECT_EQ(collector().collect_parallel_expander_chart(), nullptr);
    EXPECT_EQ(collector().collect_pia_interconnect_chart(), nullptr);
}

TEST_F(DEVICE_LAB_CHART_TEST, ParallelExpanderChainsCountTheLendingMacrocells) {
    build_labs(2);
    // m1 -> m2 -> m3 -> m4: one value 3 for m4. x has a non-macrocell lender: the value 0.
    CDB_ATOM_NODE* m[4];
    for (int i = 0; i < 4; ++i)
        m[i] = atom(MCELL, "m" + std::to_string(i + 1));
    for (int i = 0; i < 3; ++i)
        wire(m[i], 6, m[i + 1], 25);
    CDB_ATOM_NODE* x = atom(MCELL, "x");
    wire(atom(LCELL, "l"), 9, x, 25);
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart(collector().collect_parallel_expander_chart());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->get_name(), RDB_PARALLEL_EXPANDER_CHART_NAME);
    EXPECT_EQ(bins_of(chart.get()), (BINS{{"0", "1"}, {"1", "0"}, {"2", "0"}, {"3", "1"}}));
}

TEST_F(DEVICE_LAB_CHART_TEST, PiaChartCountsRoutingElementsPerLab) {
    build_labs(4);
    CDB_RE_NETLIST_BUILDER b(*m_routing);
    for (int lab : {0, 0, 0, 2})
        b.add_node(static_cast<CDB_RE_TYPE>(14), gid(lab, 0));
    b.add_node(static_cast<CDB_RE_TYPE>(15), gid(1, 0));
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart(collector().collect_pia_interconnect_chart());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(texts_of(chart.get())[0][0],
              std::string(RDB_PIA_INTERCONNECT_CHART_X_NAME) + "  (Average = 1.00)");
    EXPECT_EQ(bins_of(chart.get()), (BINS{{"0", "2"}, {"1", "1"}, {"2", "0"}, {"3", "1"}}));
}

} // namespace

// Register cascade chains, the interconnect and other-routing usage tables, the logic-cell
// interconnections and the interconnect rows of the resource usage summary.
#include "rpt_panel_fixture.h"

#include "keyvaluebase/idb_database.h"
#include "reportbase/rdb_texts.h"
#include "routenet/cdb_re_location_data.h"

#include <algorithm>

using namespace rpt_test;

namespace {

constexpr int LCELL = 1, MCELL = 22;

class INTERCONNECT_TEST : public PANEL_TEST {
protected:
    std::unique_ptr<RDB_TABLE_OBJECT> own(RDB_TABLE_OBJECT* table) {
        return std::unique_ptr<RDB_TABLE_OBJECT>(table);
    }
};

// ---- Panel 85 ----

TEST_F(INTERCONNECT_TEST, CascadeChainOfThreeInAnyNetlistOrder) {
    const std::vector<std::string> orders = {"abc", "cba", "bac", "cab"};
    for (const std::string& order : orders) {
        build_device();
        build_chip();
        std::map<char, CDB_ATOM_NODE*> cells;
        for (char name : order)
            cells[name] = atom(LCELL, std::string(1, name));
        wire(cells['a'], 10, cells['b'], 168);
        wire(cells['b'], 10, cells['c'], 168);
        auto table = own(collector().collect_register_cascade_chains_table());
        EXPECT_EQ(texts_of(table.get()), (TABLE_TEXTS{{RDB_LENGTH, RDB_COUNT}, {"3", "1"}})) << order;
        TearDown();
        SetUp();
    }
}

TEST_F(INTERCONNECT_TEST, CascadeChainsCountedByLength) {
    build_device();
    build_chip();
    // An isolated register with cascade ports makes no chain; two chains of 2 make one row.
    CDB_ATOM_NODE* lone = atom(LCELL, "lone");
    lone->add_input_term(in(168), 0);
    lone->add_output_term(out(10), 0);
    for (const char* prefix : {"p", "q"})
        wire(atom(LCELL, std::string(prefix) + "1"), 10, atom(LCELL, std::string(prefix) + "2"), 168);
    CDB_ATOM_NODE* x = atom(LCELL, "x1");
    CDB_ATOM_NODE* y = atom(LCELL, "x2");
    CDB_ATOM_NODE* z = atom(LCELL, "x3");
    wire(x, 10, y, 168);
    wire(y, 10, z, 168);
    auto table = own(collector().collect_register_cascade_chains_table());
    EXPECT_EQ(texts_of(table.get()), (TABLE_TEXTS{{RDB_LENGTH, RDB_COUNT}, {"2", "2"}, {"3", "1"}}));
}

// ---- Panels 90 and 91 ----

class ROUTING_USAGE_TEST : public INTERCONNECT_TEST {
protected:
    struct ELEMENT {
        int id;
        const char* name; // null: no string 2
        int kind;         // integer 23; 0: none
        int re_type;      // integer 14; 0: none
        bool reserved;    // bool 2
    };
    void build(const std::vector<ELEMENT>& elements) {
        build_device([&](DEV_DEVICE_DATA& d) {
            for (const ELEMENT& e : elements) {
                DEV_ELEMENT_DESC& desc = d.add_element(static_cast<DEV_ELEMENT_ENUM>(e.id));
                desc.set_int_data(2, 100);
                desc.set_bool_data(1, true);
                desc.set_bool_data(2, e.reserved);
                desc.set_string_data(0, "E" + std::to_string(e.id));
                if (e.name != nullptr)
                    desc.set_string_data(2, e.name);
                if (e.kind != 0)
                    desc.set_int_data(23, e.kind);
                if (e.re_type != 0)
                    desc.set_int_data(14, e.re_type);
            }
            d.add_element(static_cast<DEV_ELEMENT_ENUM>(276)).set_int_data(2, 10);
        });
        build_chip();
    }
    void route(int re_type, int count) {
        CDB_RE_NETLIST_BUILDER b(*m_routing);
        for (int i = 0; i < count; ++i)
            b.add_node(re_type, ZEN_ALL_ONES);
    }
    const std::vector<ELEMENT> m_elements = {
        {400, "R4 mux", 4, 900, false},     {401, "C4 bus", 5, 901, false},
        {402, nullptr, 6, 902, false},      {403, "Reserved line", 4, 903, true},
        {404, "Local line", 0, 904, false},
    };
};

TEST_F(ROUTING_USAGE_TEST, RowsPerElementKindSortedWithPlurals) {
    build(m_elements);
    route(900, 3);
    route(901, 1);
    route(904, 2);
    auto interconnect = own(collector().collect_interconnect_usage_summary_table());
    EXPECT_EQ(texts_of(interconnect.get()), (TABLE_TEXTS{{RDB_TBLHDR_INTERCONNECT_RESOURCE_TYPE, RDB_USAGE},
                                                         {"C4 buses", "1 / 100 ( 1 % )"},
                                                         {"R4 muxes", "3 / 100 ( 3 % )"}}));
    auto other = own(collector().collect_other_routing_usage_summary_table());
    EXPECT_EQ(texts_of(other.get()), (TABLE_TEXTS{{RDB_TBLHDR_OTHER_ROUTING_RESOURCE_TYPE, RDB_USAGE},
                                                  {"Local lines", "2 / 100 ( 2 % )"}}));

    // An element without a display name shows only in the advanced report, by its name.
    zen_test::SCOPED_SWITCH advanced("advanced_report", "on");
    interconnect = own(collector().collect_interconnect_usage_summary_table());
    EXPECT_EQ(
        column_of(interconnect.get(), RDB_TBLHDR_INTERCONNECT_RESOURCE_TYPE),
        (std::vector<std::string>{RDB_TBLHDR_INTERCONNECT_RESOURCE_TYPE, "C4 buses", "E402s", "R4 muxes"}));
}

TEST_F(ROUTING_USAGE_TEST, DirectLinksCountLinksDrivenFromTheirSourceType) {
    build(m_elements);
    route(904, 1);
    CDB_RE_NETLIST_BUILDER b(*m_routing);
    CDB_RE_NODE* source = b.add_node(46, ZEN_ALL_ONES);
    b.connect(source, b.add_node(191, ZEN_ALL_ONES));
    b.connect(source, b.add_node(191, ZEN_ALL_ONES));
    b.add_node(191, ZEN_ALL_ONES); // undriven
    auto other = own(collector().collect_other_routing_usage_summary_table());
    EXPECT_EQ(texts_of(other.get()), (TABLE_TEXTS{{RDB_TBLHDR_OTHER_ROUTING_RESOURCE_TYPE, RDB_USAGE},
                                                  {std::string(RDB_DIRECT_LINK) + "s", "2 / 10 ( 20 % )"},
                                                  {"Local lines", "1 / 100 ( 1 % )"}}));
}

TEST_F(ROUTING_USAGE_TEST, HeaderOnlyWithoutRoutingAndAnErrorWithoutRoutingType) {
    build(m_elements);
    auto table = own(collector().collect_interconnect_usage_summary_table());
    EXPECT_EQ(table->get_number_of_rows(), 1);
    m_collector.reset();
    TearDown();
    SetUp();
    build({{400, "R4 mux", 4, 0, false}});
    route(900, 1);
    EXPECT_INTERNAL_ERROR(collector().collect_interconnect_usage_summary_table(),
                          "element_desc->is_valid_int_enum(DEV_ELEMENT_DESC_INT_CDB_RE_TYPE)", "RPT");
}

// The clock-driver row counts the enabled PLL sites of implementation 31 and the distinct PLL atoms that
// feed a driver atom with its setting 36.
TEST_F(ROUTING_USAGE_TEST, ClockDriverRowIsRecountedFromSitesAndAtoms) {
    std::vector<ELEMENT> elements = m_elements;
    elements.push_back({300, "Clock driver", 0, 930, false});
    build_device([&](DEV_DEVICE_DATA& d) {
        for (const ELEMENT& e : elements) {
            DEV_ELEMENT_DESC& desc = d.add_element(static_cast<DEV_ELEMENT_ENUM>(e.id));
            desc.set_int_data(2, 100);
            desc.set_bool_data(1, true);
            desc.set_bool_data(2, false);
            desc.set_string_data(2, e.name != nullptr ? e.name : "E");
            desc.set_int_data(14, e.re_type);
        }
        d.add_element(static_cast<DEV_ELEMENT_ENUM>(50)).set_int_data(2, 3);
        const struct {
            ulong32 gid;
            int impl;
            bool enabled;
        } sites[] = {{2000, 31, true}, {2001, 31, false}, {2002, 26, true}};
        for (const auto& site : sites) {
            DEV_GID_RECORD* r = add_gid(d, site.gid, 50, "PLL" + std::to_string(site.gid));
            r->data.set_int_data(0, site.impl);
            r->enabled = site.enabled;
        }
    });
    build_chip();
    route(930, 5);
    CDB_ATOM_NODE* pll = atom(50, "pll");
    for (const char* name : {"d1", "d2", "unset"}) {
        CDB_ATOM_NODE* driver = atom(66, name);
        wire(pll, 0, driver, 33);
        if (std::string(name) != "unset")
            cga_current_interface()->set_bool_data(driver, static_cast<CGA_BOOL_DATA_ENUM>(36), false);
    }
    auto other = own(collector().collect_other_routing_usage_summary_table());
    const TABLE_TEXTS rows = texts_of(other.get());
    auto row = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r[0] == "Clock drivers"; });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ((*row)[1], "1 / 1 ( 100 % )");
}

// ---- Panel 101 ----

TEST_F(INTERCONNECT_TEST, LogicCellInterconnectionsNameSourcesAndDestinations) {
    build_device([](DEV_DEVICE_DATA& d) {
        for (ulong32 gid : {10u, 11u}) {
            DEV_GID_RECORD* r = add_gid(d, gid, 30, "MC" + std::to_string(gid));
            r->location[16] = gid == 10 ? 27 : 5;
        }
    });
    build_chip();
    CDB_ATOM_NODE* u1 = atom(LCELL, "u1");
    CDB_ATOM_NODE* u2 = atom(LCELL, "u2");
    CDB_ATOM_NODE* m = atom(MCELL, "m");
    CDB_ATOM_NODE* n = atom(MCELL, "n");
    atom(MCELL, "unplaced");
    m->set_location(10, static_cast<DEV_ELEMENT_ENUM>(30));
    n->set_location(11, static_cast<DEV_ELEMENT_ENUM>(30));
    wire(u1, 0, m, 0);
    wire(u2, 0, m, 1);
    wire(m, 0, n, 0);
    auto table = own(collector().collect_lc_interconnection_table());
    EXPECT_EQ(texts_of(table.get()),
              (TABLE_TEXTS{{RDB_TBLHDR_LAB, RDB_TBLHDR_LCELL, RDB_TBLHDR_INPUT, RDB_TBLHDR_OUTPUT},
                           {" F", "MC11", "m", ""},
                           {"AB", "MC10", "u1, u2", "n"}}));
}

// ---- Summary rows ----

TEST_F(INTERCONNECT_TEST, InterconnectUsageRowsNeedAllSixFields) {
    build_device();
    build_chip();
    CDB_RE_NETLIST_BUILDER(*m_routing).add_node(1, ZEN_ALL_ONES);
    IDB_DATABASE* database = IDB_DATABASE::create_default();
    const int values[][2] = {{5, 40}, {4, 80}, {7, 12}, {6, 30}, {9, 3}, {8, 7}};
    for (const auto& v : values)
        database->set_global_data(IDB_FIELD(0, v[0]), v[1]);
    auto table = own(collector().create_table_object("t"));
    collector().add_interconnect_usage_rows(table.get());
    EXPECT_EQ(texts_of(table.get()), (TABLE_TEXTS{{RDB_DETAILED_INTERCONNECT_AVERAGE_USAGE, "40% / 12% / 3%"},
                                                  {RDB_DETAILED_INTERCONNECT_PEAK_USAGE, "80% / 30% / 7%"}}));

    IDB_DATABASE* partial = IDB_DATABASE::create_default();
    for (const auto& v : values)
        if (v[0] != 9)
            partial->set_global_data(IDB_FIELD(0, v[0]), v[1]);
    table = own(collector().create_table_object("t"));
    collector().add_interconnect_usage_rows(table.get());
    EXPECT_EQ(table->get_number_of_rows(), 0);
}

TEST_F(INTERCONNECT_TEST, StructuredAsicFamiliesAddTheInterconnectLengths) {
    build_device();
    build_chip(static_cast<DEV_FAMILY_ENUM>(30), static_cast<DEV_FAMILY_ENUM>(30));
    m_info.set_families(static_cast<DEV_FAMILY_ENUM>(30), static_cast<DEV_FAMILY_ENUM>(30));
    ASSERT_TRUE(m_info.is_family_fixara());
    CDB_RE_NETLIST_BUILDER b(*m_routing);
    CDB_RE_NODE* path = b.add_node(395, ZEN_ALL_ONES);
    b.add_node(395, ZEN_ALL_ONES); // no physical path
    CDB_RE_LOCATION_DATA::set_physical_path(path, {{0, 1500}, {1, 250}, {0, 1000}});
    auto table = own(collector().create_table_object("t"));
    collector().add_interconnect_usage_rows(table.get());
    EXPECT_EQ(texts_of(table.get()), (TABLE_TEXTS{{RDB_HORIZONTAL_INTERCONNECT_LENGTH, "2.50 microns"},
                                                  {RDB_VERTICAL_INTERCONNECT_LENGTH, "0.25 microns"}}));

    CDB_RE_LOCATION_DATA::set_physical_path(path, {{2, 10}});
    EXPECT_INTERNAL_ERROR(collector().add_interconnect_usage_rows(table.get()),
                          "layer == CDB_RE_PHYSICAL_PATH_SEGMENT::VERTICAL", "RPT");
}

} // namespace

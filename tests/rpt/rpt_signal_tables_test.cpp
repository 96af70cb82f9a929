// The control-signal, global-signal and high fan-out tables.
#include "rpt_panel_fixture.h"

#include "devicebase/dev_descriptors.h"
#include "netutil/cut_clkbuf_util.h"
#include "netutil/cut_latch_info.h"
#include "netutil/cut_util.h"
#include "reportbase/rdb_texts.h"

using namespace rpt_test;

namespace {

constexpr int CLOCK_IN = 7, CLEAR_IN = 6, DATA_IN = 19, IBUF = 6;
constexpr int COMB_OUT = 9, REG_OUT = 10, DATA_OUT = 3;

class SignalTablesTest : public PANEL_TEST {
protected:
    void SetUp() override {
        PANEL_TEST::SetUp();
        build_device([](DEV_DEVICE_DATA& d) {
            add_gid(d, 10, 30, "LAB_X1_Y1");
            add_gid(d, 11, 30, "LAB_X2_Y1");
            add_gid(d, 20, 292, "GCLK_SITE", 5); // a global clock line, number 5
            // A fast clock line, number 2, in the right one of two octants.
            add_gid(d, 21, 291, "FCLK_SITE", 2)->location[DEV_LOCATION_X] = 6;
            d.m_has_clock_regions = true;
            d.m_clock_regions = {{2, 0, 0, 4, 9}, {2, 5, 0, 9, 9}};
            add_gid(d, 22, 40, "MUX"); // an ordinary routing element
        });
        build_chip();
    }

    // n registers whose input `port` the source drives.
    std::vector<CDB_ATOM_NODE*> fan_out(CDB_ATOM_NODE* src, int out_port, int n, int port = DATA_IN) {
        std::vector<CDB_ATOM_NODE*> sinks;
        for (int i = 0; i < n; ++i) {
            sinks.push_back(atom(LCELL_FF, src->get_name() + "_q" + std::to_string(i)));
            wire(src, out_port, sinks.back(), port);
        }
        return sinks;
    }

    // A router-created wire fed by src that feeds n registers.
    CDB_ATOM_NODE* through_wire(CDB_ATOM_NODE* src, int n, int port = DATA_IN, bool global_sink = false,
                                int src_port = COMB_OUT) {
        CDB_ATOM_NODE* w = atom(WIRE, src->get_name() + "_wire");
        wire(src, src_port, w, 0);
        for (CDB_ATOM_NODE* sink : fan_out(w, COMB_OUT, n, port))
            sink->get_input_term_by_type(in(port), 0)->set_global(global_sink, global_sink ? 4 : 0);
        return w;
    }
};

TEST_F(SignalTablesTest, FanoutTableListsNonGlobalSignalsFromTheHighestCount) {
    CDB_ATOM_NODE* a = atom(LCELL_COMB, "a");
    fan_out(a, COMB_OUT, 3);
    CDB_ATOM_NODE* b = atom(LCELL_COMB, "b");
    fan_out(b, COMB_OUT, 2);
    through_wire(b, 2); // wires are looked through, and not counted themselves
    CDB_ATOM_NODE* c = atom(LCELL_COMB, "c");
    fan_out(c, COMB_OUT, 3); // equal to a, met later: listed first
    CDB_ATOM_NODE* g = atom(LCELL_COMB, "g");
    fan_out(g, COMB_OUT, 5)[4]->get_input_term_by_type(in(DATA_IN), 0)->set_global(true, 4);
    CDB_ATOM_NODE* h = atom(LCELL_COMB, "h");
    fan_out(h, COMB_OUT, 5);
    through_wire(h, 1, DATA_IN, true); // a global behind a wire takes h out as well
    CDB_ATOM_NODE* k = atom(LCELL_COMB, "k");
    fan_out(k, COMB_OUT, 1);
    wire(k, COMB_OUT, atom(CLKBUF, "k_buffer"), 69); // a clock buffer's own clock is no fan-out
    CDB_ATOM_NODE* p = atom(PIN, "p");
    wire(p, DATA_OUT, atom(IBUF, "p_ibuf"), 10); // the pad's own buffer neither

    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_fanout_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_name(), RDB_FANOUT_TABLE_NAME);
    EXPECT_EQ(texts_of(table.get()),
              (TABLE_TEXTS{{RDB_NAME, RDB_FANOUT}, {"b", "4"}, {"c", "3"}, {"a", "3"}, {"k", "1"}}));
    // The counts are integer cells.
    EXPECT_NE(dynamic_cast<const RDB_TABLE_INT_ELEMENT*>((*table->get_row(1))[1]), nullptr);
}

TEST_F(SignalTablesTest, FanoutTableShowsAThousandRowsByDefault) {
    // 1001 signals of fan-out 1, below the default minimum of 500: the first 1000 show.
    CDB_ATOM_NODE* sink = atom(LCELL_FF, "sink");
    for (int i = 0; i < 1001; ++i)
        wire(m_builder->add_atom(LCELL_COMB, "s" + std::to_string(i)), COMB_OUT, sink, DATA_IN,
             static_cast<unsigned short>(i));
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_fanout_table());
    EXPECT_EQ(table->get_number_of_rows(), 1 + 1000);
}

TEST_F(SignalTablesTest, FanoutTableSurvivesALoopOfWires) {
    CDB_ATOM_NODE* a = atom(LCELL_COMB, "a");
    CDB_ATOM_NODE* w1 = atom(WIRE, "w1");
    CDB_ATOM_NODE* w2 = atom(WIRE, "w2");
    wire(a, COMB_OUT, w1, 0);
    wire(w1, COMB_OUT, w2, 0);
    wire(w2, COMB_OUT, w1, 1);
    fan_out(w2, COMB_OUT, 2);
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_fanout_table());
    EXPECT_EQ(texts_of(table.get()), (TABLE_TEXTS{{RDB_NAME, RDB_FANOUT}, {"a", "2"}}));
}

// Without router-created wires both tables count from one pass over every output's destinations, made
// once for the collector: each table still excludes what its own rules exclude.
TEST_F(SignalTablesTest, WithoutWiresBothTablesCountTheDestinationsTheirOwnWay) {
    CDB_ATOM_NODE* a = atom(LCELL_COMB, "a");
    fan_out(a, COMB_OUT, 3);
    CDB_ATOM_NODE* c = atom(LCELL_COMB, "c");
    fan_out(c, COMB_OUT, 3);
    CDB_ATOM_NODE* g = atom(LCELL_COMB, "g");
    fan_out(g, COMB_OUT, 4)[3]->get_input_term_by_type(in(DATA_IN), 0)->set_global(true, 4);
    CDB_ATOM_NODE* k = atom(LCELL_COMB, "k");
    fan_out(k, COMB_OUT, 1);
    wire(k, COMB_OUT, atom(CLKBUF, "k_buffer"), 69);
    CDB_ATOM_NODE* p = atom(PIN, "p");
    wire(p, DATA_OUT, atom(IBUF, "p_ibuf"), 10);
    CDB_ATOM_NODE* rst = atom(LCELL_COMB, "rst");
    fan_out(rst, COMB_OUT, 2, CLEAR_IN);
    CDB_ATOM_NODE* latch = atom(LCELL_FF, "latch");
    cut_set_atom_latch_info(latch, CUT_ATOM_LATCH_INFO{1, in(DATA_IN)});
    wire(atom(LCELL_COMB, "gate"), COMB_OUT, latch, DATA_IN);
    CDB_ATOM_NODE* clk = atom(PIN, "clk");
    for (CDB_ATOM_NODE* reg : fan_out(clk, DATA_OUT, 2, CLOCK_IN))
        reg->get_input_term_by_type(in(CLOCK_IN), 0)->set_global(true, 4);
    ASSERT_FALSE(CDB_ATOM_NODE::router_created_wires_exist());

    std::unique_ptr<RDB_TABLE_OBJECT> fanouts(collector().collect_fanout_table());
    // g has a global destination, clk only global ones; k's clock buffer and p's own buffer do not count.
    EXPECT_EQ(texts_of(fanouts.get()),
              (TABLE_TEXTS{
                  {RDB_NAME, RDB_FANOUT}, {"c", "3"}, {"a", "3"}, {"rst", "2"}, {"gate", "1"}, {"k", "1"}}));
    std::unique_ptr<RDB_TABLE_OBJECT> controls(collector().collect_control_signal_table());
    EXPECT_EQ(
        texts_of(controls.get()),
        (TABLE_TEXTS{{RDB_NAME, RDB_TBLE_HDR_LOCATION, RDB_FANOUT, RDB_USAGE, RDB_TBLHDR_GLOBAL,
                      RDB_GLOBAL_RESOURCE_USED, RDB_GLOBAL_LINE_NAME},
                     {"clk", RDB_UNASSIGNED, "2", "Clock", RDB_YES, "Global clock", RDB_TCO_NOT_AVAILABLE},
                     {"gate", RDB_UNASSIGNED, "1", "Latch enable", RDB_NO, RDB_NONE, RDB_NONE},
                     {"rst", RDB_UNASSIGNED, "2", "Async. clear", RDB_NO, RDB_NONE, RDB_NONE}}));
}

TEST_F(SignalTablesTest, ControlSignalsGiveUsageFanoutAndGlobalResources) {
    CDB_ATOM_NODE* clk = atom(PIN, "clk");
    std::vector<CDB_ATOM_NODE*> regs = fan_out(clk, DATA_OUT, 2, CLOCK_IN);
    for (CDB_ATOM_NODE* reg : regs)
        reg->get_input_term_by_type(in(CLOCK_IN), 0)->set_global(true, 4);
    through_wire(clk, 1, CLOCK_IN, false, DATA_OUT); // one more register behind a wire, a non-global input
    // Reconvergence: the same register reached twice counts once.
    wire(clk, DATA_OUT, regs[0], CLEAR_IN);

    CDB_ATOM_NODE* rst = atom(LCELL_COMB, "rst");
    fan_out(rst, COMB_OUT, 2, CLEAR_IN);
    CDB_ATOM_NODE* data = atom(LCELL_COMB, "data"); // data uses only: no row
    fan_out(data, COMB_OUT, 3, DATA_IN);
    CDB_ATOM_NODE* latch = atom(LCELL_FF, "latch");
    cut_set_atom_latch_info(latch, CUT_ATOM_LATCH_INFO{1, in(DATA_IN)});
    wire(atom(LCELL_COMB, "gate"), COMB_OUT, latch, DATA_IN);

    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_control_signal_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(
        texts_of(table.get()),
        (TABLE_TEXTS{{RDB_NAME, RDB_TBLE_HDR_LOCATION, RDB_FANOUT, RDB_USAGE, RDB_TBLHDR_GLOBAL,
                      RDB_GLOBAL_RESOURCE_USED, RDB_GLOBAL_LINE_NAME},
                     {"clk", RDB_UNASSIGNED, "3", "Async. clear, Clock", RDB_YES, "Global clock, Non-global",
                      // no routing netlist: the line is not known
                      RDB_TCO_NOT_AVAILABLE},
                     {"gate", RDB_UNASSIGNED, "1", "Latch enable", RDB_NO, RDB_NONE, RDB_NONE},
                     {"rst", RDB_UNASSIGNED, "2", "Async. clear", RDB_NO, RDB_NONE, RDB_NONE}}));
}

TEST_F(SignalTablesTest, GlobalLineNamesFollowTheRoutingUpstream) {
    // src (placed or not) -> global input of a register; the routing runs src -> MUX -> line -> register.
    struct CASE {
        ulong32 src_gid; // all-ones: unplaced
        ulong32 line_gid;
        const char* line_name;
    } cases[] = {
        {10, 20, "GCLK5"},
        {10, 21, "FCLK2_1"},
        {10, 22, RDB_NONE}, // no clock line on the way
        {ZEN_ALL_ONES, 20, RDB_TCO_NOT_AVAILABLE},
    };
    CDB_RE_NETLIST_BUILDER routes(*m_routing);
    int n = 0;
    for (const CASE& c : cases) {
        const std::string tag = std::to_string(n++);
        CDB_ATOM_NODE* src = atom(LCELL_COMB, "src" + tag);
        CDB_ATOM_NODE* reg = atom(LCELL_FF, "reg" + tag);
        CDB_ATOM_ITERM* clock = wire(src, COMB_OUT, reg, CLOCK_IN);
        clock->set_global(true, 4);
        if (c.src_gid != ZEN_ALL_ONES)
            m_builder->set_location(src, c.src_gid, 30);
        CDB_RE_NODE* src_re = routes.add_node(1, 10, src);
        CDB_RE_NODE* mux = routes.add_node(2, 22);
        CDB_RE_NODE* line = routes.add_node(3, c.line_gid);
        CDB_RE_NODE* reg_re = routes.add_node(1, 11, reg);
        routes.connect(src_re, mux);
        routes.connect(mux, line);
        routes.connect(line, reg_re, clock->get_port_index());
    }

    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_global_signal_table());
    ASSERT_NE(table, nullptr);
    std::vector<std::string> expected{RDB_GLOBAL_LINE_NAME};
    for (const CASE& c : cases)
        expected.push_back(c.line_name);
    EXPECT_EQ(column_of(table.get(), RDB_GLOBAL_LINE_NAME), expected);
    EXPECT_EQ(column_of(table.get(), RDB_TBLE_HDR_LOCATION),
              (std::vector<std::string>{RDB_TBLE_HDR_LOCATION, "LAB_X1_Y1", "LAB_X1_Y1", "LAB_X1_Y1",
                                        RDB_UNASSIGNED}));
}

TEST_F(SignalTablesTest, GlobalTableNamesAClockBufferAfterItsSource) {
    CDB_ATOM_NODE* clk = atom(PIN, "clk");
    CDB_ATOM_NODE* buffer = atom(CLKBUF, "buffer");
    wire(clk, DATA_OUT, buffer, 69);
    fan_out(buffer, 22, 2, CLOCK_IN)[0]->get_input_term_by_type(in(CLOCK_IN), 0)->set_global(true, 4);
    CDB_ATOM_NODE* tied = atom(CLKBUF, "tied");
    m_builder->tie_vcc(tied, in(69), 0);
    fan_out(tied, 22, 1, CLOCK_IN)[0]->get_input_term_by_type(in(CLOCK_IN), 0)->set_global(true, 5);
    CDB_ATOM_NODE* local = atom(LCELL_COMB, "local"); // no global fan-out: no row
    fan_out(local, COMB_OUT, 4);

    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_global_signal_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(texts_of(table.get()),
              (TABLE_TEXTS{{RDB_NAME, RDB_TBLE_HDR_LOCATION, RDB_FANOUT, RDB_GLOBAL_RESOURCE_USED,
                            RDB_GLOBAL_LINE_NAME},
                           {"VCC", RDB_UNASSIGNED, "1", "Regional clock", RDB_TCO_NOT_AVAILABLE},
                           {"clk", RDB_UNASSIGNED, "2", "Global clock, Non-global", RDB_TCO_NOT_AVAILABLE}}));

    // A clock buffer whose clock input is open stops both signal panels.
    atom(CLKBUF, "open")->add_input_term(in(69), 0);
    EXPECT_INTERNAL_ERROR(collector().collect_global_signal_table(),
                          "Found CLKBUF atom with disconnected inclk port", "RPT");
    EXPECT_INTERNAL_ERROR(collector().collect_control_signal_table(),
                          "Found CLKBUF atom with disconnected inclk port", "RPT");
}

TEST_F(SignalTablesTest, DqsModeRowsNameTheirBusBySetting) {
    DMGR_UTILITY::destroy_device();
    build_device([](DEV_DEVICE_DATA& d) {
        d.add_element(static_cast<DEV_ELEMENT_ENUM>(377)).set_string_data(0, "DQS8");
    });
    for (int mode : {8, 5}) {
        CDB_ATOM_NODE* dqs = atom(PIN, "dqs" + std::to_string(mode));
        CUT_UTIL::set_dqs(dqs, true);
        CGA_SETTING_STORE::get().set_int(dqs->get_id(), 182, mode);
        fan_out(dqs, 260, 2);
    }
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_global_signal_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(column_of(table.get(), RDB_GLOBAL_RESOURCE_USED),
              (std::vector<std::string>{RDB_GLOBAL_RESOURCE_USED, "not available", "DQS8"}));
    EXPECT_EQ(column_of(table.get(), RDB_FANOUT), (std::vector<std::string>{RDB_FANOUT, "2", "2"}));
}

TEST_F(SignalTablesTest, ClockBufferColumnsComeWithElement511) {
    DMGR_UTILITY::destroy_device();
    build_device([](DEV_DEVICE_DATA& d) { d.add_element(static_cast<DEV_ELEMENT_ENUM>(511)); });
    CDB_ATOM_NODE* clk = atom(PIN, "clk");
    CDB_ATOM_NODE* sel = atom(15, "sel"); // a clock-select atom: the netlist uses clock select
    wire(clk, DATA_OUT, sel, 69, 1);
    CDB_ATOM_NODE* buffer = atom(CLKBUF, "buffer");
    CUT_CLKBUF_UTIL::set_clkbuf_uses_clkselect(buffer, true);
    wire(sel, COMB_OUT, buffer, 69);
    m_builder->tie_gnd(buffer, in(8), 0);
    fan_out(buffer, 22, 1, CLOCK_IN)[0]->get_input_term_by_type(in(CLOCK_IN), 0)->set_global(true, 4);

    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_control_signal_table());
    ASSERT_NE(table, nullptr);
    const TABLE_TEXTS rows = texts_of(table.get());
    const auto last7 = [](const std::vector<std::string>& row) {
        return std::vector<std::string>(row.end() - 7, row.end());
    };
    EXPECT_EQ(last7(rows[0]), (std::vector<std::string>{RDB_CLKBUF_ENA, RDB_INCLK_0, RDB_INCLK_1, RDB_INCLK_2,
                                                        RDB_INCLK_3, RDB_CLKSEL_0, RDB_CLKSEL_1}));
    // Rows of buffer, clk and sel (clock uses all three); the buffer's sources come from its clock select.
    ASSERT_EQ(column_of(table.get(), RDB_NAME), (std::vector<std::string>{RDB_NAME, "buffer", "clk", "sel"}));
    EXPECT_EQ(last7(rows[1]),
              (std::vector<std::string>{RDB_GND, RDB_NONE, "clk", RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE}));
    EXPECT_EQ(last7(rows[2]), std::vector<std::string>(7, RDB_NONE));
}

TEST_F(SignalTablesTest, DesignWithoutSignalsGivesHeaderOnlyTablesAndNoDeviceStops) {
    for (RDB_TABLE_OBJECT* table :
         {collector().collect_control_signal_table(), collector().collect_global_signal_table(),
          collector().collect_fanout_table()}) {
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->get_number_of_rows(), 1);
        delete table;
    }
    m_collector.reset();
    DMGR_UTILITY::destroy_device();
    EXPECT_INTERNAL_ERROR(collector().collect_control_signal_table(), "m_dev_device", "RPT");
    EXPECT_INTERNAL_ERROR(collector().collect_global_signal_table(), "m_dev_device", "RPT");
}

} // namespace

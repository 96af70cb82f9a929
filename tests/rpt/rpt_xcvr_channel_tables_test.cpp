// The third- and fourth-family transceiver tables (panels 37, 38, 44, 45, 47, 48, 52, 53, 55, 56, 59, 60,
// 61) and the PCI Express hard-IP table (panel 74) on small in-memory netlists over a small die.
#include "rpt_collector_util.h"
#include "rpt_mzx_gxb_tables.h"
#include "rpt_panel_fixture.h"

#include "atomsettings/cga_atom_defaults.h"
#include "devicebase/dev_device_data.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_texts.h"
#include "settingsfile/cfg_settings.h"
#include "timevalue/big_time.h"
#include "ztl_bool_vector_sys.h"

#include <memory>

namespace rpt_test {
namespace {

using U = RPT_COLLECTOR_UTIL;
using TABLE = std::unique_ptr<RDB_TABLE_OBJECT>;

constexpr int RX_PCS = 150, TX_PCS = 151, RX_PMA = 152, TX_PMA = 153, HIP = 154, PLL = 155, CMU = 156,
              CLOCK_DIVIDER = 161;
// Settings by id (the registry names them).
constexpr int DATA_WIDTH = 38, DEC_8B10B = 53, RUN_LENGTH_ENABLE = 54, RUN_LENGTH = 40, PLL_TYPE = 35,
              LOGICAL_CHANNEL = 9200, LOCAL_DIVIDER = 9205, EFFECTIVE_RATE = 9110, BASE_RATE = 9111,
              DIVIDER_TYPE = 92, CLKMUX_DELAY = 9202;

// The die: a quad at column 12 of a 14-column die (its right side) with two PLLs on rows 10 and 40 (the
// one on row 10 a CMU PLL at channel id 1) and transmitter channels on rows 10, 20, 30 and 40.
constexpr ulong32 QUAD = 500, PLL_10 = 501, PLL_40 = 502, CH_10 = 510, CH_20 = 511, CH_30 = 512, CH_40 = 513;

class XcvrChannelTablesTest : public PANEL_TEST {
protected:
    void SetUp() override {
        PANEL_TEST::SetUp();
        build_device([](DEV_DEVICE_DATA& d) {
            for (int e : {397, 194, 694})
                d.add_element(static_cast<DEV_ELEMENT_ENUM>(e)).set_string_data(0, "E" + std::to_string(e));
            const auto block = [&](ulong32 gid, int element, long32 x, long32 y, ulong32 container) {
                DEV_GID_RECORD* r = add_gid(d, gid, element, "B" + std::to_string(gid));
                r->location[DEV_LOCATION_X] = x;
                r->location[DEV_LOCATION_Y] = y;
                r->container = container;
                return r;
            };
            block(13, 30, 13, 0, DEV_ILLEGAL_GLOBAL_ID); // the die's last column
            block(QUAD, 397, 12, 0, DEV_ILLEGAL_GLOBAL_ID)->data.set_int_data(15, 2);
            DEV_GID_RECORD* cmu_pll = block(PLL_10, 194, 12, 10, QUAD);
            cmu_pll->data.set_bool_data(16, true);
            cmu_pll->data.set_int_data(14, 1);
            block(PLL_40, 194, 12, 40, QUAD);
            long32 row = 10;
            for (ulong32 gid : {CH_10, CH_20, CH_30, CH_40}) {
                block(gid, 694, 12, row, QUAD)->data.set_int_data(14, static_cast<int>(gid - CH_10));
                row += 10;
            }
            // The skew table's delays: the clock mux, and the look-ups of the two pairs below.
            d.m_micro_delays[{597, 255}] = 7;
            d.m_re_table_delays[{1456, 1464, 413}] = 100;
            d.m_re_table_delays[{1456, 1464, 397}] = 40;
        });
        build_chip();
    }

    void lumetra() {
        m_info.set_families(static_cast<DEV_FAMILY_ENUM>(44), static_cast<DEV_FAMILY_ENUM>(44));
    }
    void mzx() { m_info.set_families(static_cast<DEV_FAMILY_ENUM>(50), static_cast<DEV_FAMILY_ENUM>(50)); }
    void defaults() { cga_fill_atom_defaults(*m_netlist, CGA_SETTING_STORE::get()); }
    static void set_time(CDB_ATOM_NODE* a, int id, const std::string& text) {
        CGA_SETTING_STORE::get().set_string(a->get_id(), id, text);
    }

    struct CHANNEL {
        CDB_ATOM_NODE *pma = nullptr, *pcs = nullptr;
    };
    CHANNEL rx(const std::string& n, bool with_pcs = true) {
        CHANNEL c{atom(RX_PMA, n + "_pma"), nullptr};
        if (with_pcs) {
            c.pcs = atom(RX_PCS, n + "_pcs");
            wire(c.pma, 5, c.pcs, 19);
        }
        return c;
    }
    CHANNEL tx(const std::string& n) {
        CHANNEL c{atom(TX_PMA, n + "_pma"), atom(TX_PCS, n + "_pcs")};
        wire(c.pcs, 3, c.pma, 19);
        return c;
    }
    static TABLE own(RDB_TABLE_OBJECT* t) { return TABLE(t); }
    // The value cells of one labelled row of a transposed table.
    static std::vector<std::string> row_of(const TABLE& t, const std::string& label) {
        return cells_of(t.get(), label);
    }
};

TEST_F(XcvrChannelTablesTest, ChannelsWithTheSameHelpersGiveEachHeaderOnceAndRowsAsWideAsTheHeader) {
    mzx();
    CHANNEL a = rx("a"), b = rx("b");
    defaults();
    set_uint(b.pcs, DATA_WIDTH, 16);
    const TABLE t = own(collector().collect_mzx_cdr_rx_summary_table());
    const TABLE_TEXTS rows = texts_of(t.get());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{RDB_TBLE_HDR_CRU_CLK_FREQ, RDB_TBLE_HDR_REFCLK_DIVIDER_USED,
                                                 "Base Data Rate", "Effective Data Rate",
                                                 RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION}));
    for (const auto& row : rows)
        EXPECT_EQ(row.size(), rows[0].size());
    (void)a;
}

// Mended: the header row is the union of every channel's columns in first-seen order (not the first
// channel's alone), each value stands under its own header, and a channel without a column gets " ".
TEST_F(XcvrChannelTablesTest, HeaderIsTheUnionOfTheChannelsColumnsAndMissingCellsAreBlank) {
    mzx();
    CHANNEL a = tx("a");
    CDB_ATOM_NODE* pll = atom(PLL, "pll");
    defaults();
    set_enum(pll, PLL_TYPE, 9);
    RPT_CHANNEL_TABLE frame;
    for (CDB_ATOM_NODE* row : {a.pma, pll}) {
        RPT_STRINGS values, headers;
        U::add_channel_width_column(row, values, headers);
        U::add_pll_type_column(row, values, headers);
        frame.add_row(values, headers);
    }
    EXPECT_EQ(frame.rows(),
              (std::vector<RPT_STRINGS>{
                  {RDB_TBLE_HDR_CHANNEL_WIDTH, RDB_TBLE_HDR_PLL_TYPE}, {"8", " "}, {" ", "CMU"}}));
}

// Mended: the source and destination columns of a cascade are columns of their own, one per occurrence in
// a row, so a PLL with two destinations and one with a source each keep their cells under their headers.
TEST_F(XcvrChannelTablesTest, CascadeColumnsKeepEachValueUnderItsOwnHeader) {
    CDB_ATOM_NODE* a = atom(PLL, "a");
    CDB_ATOM_NODE* b = atom(PLL, "b");
    CDB_ATOM_NODE* c = atom(PLL, "c");
    wire(a, 22, b, 69);
    wire(a, 3, c, 69);
    RPT_PLL_CASCADE_MAP map;
    rpt_build_mzx_pll_cascade_map(collector(), &map);
    ASSERT_EQ(map, (RPT_PLL_CASCADE_MAP{{a, {b, c}}}));
    RPT_CHANNEL_TABLE frame;
    for (CDB_ATOM_NODE* pll : {a, b}) {
        RPT_STRINGS values, headers;
        U::add_pll_source_and_destination_column(pll, values, headers, map);
        frame.add_row(values, headers);
    }
    EXPECT_EQ(frame.rows(), (std::vector<RPT_STRINGS>{{RDB_TBLE_HDR_DEST_PLL, RDB_TBLE_HDR_DEST_PLL_PATH,
                                                       RDB_TBLE_HDR_DEST_PLL, RDB_TBLE_HDR_DEST_PLL_PATH,
                                                       RDB_TBLE_HDR_SRC_PLL, RDB_TBLE_HDR_SRC_PLL_PATH},
                                                      {"b", RDB_DEDICATED, "c", RDB_NON_DEDICATED, " ", " "},
                                                      {" ", " ", " ", " ", "a", RDB_DEDICATED}}));
}

// Mended: an empty cell of one channel no longer ends the transposed row, so later channels keep theirs.
TEST_F(XcvrChannelTablesTest, TransposedRowsKeepLaterChannelsValuesAfterAnEmptyCell) {
    lumetra();
    rx("a", false);
    CHANNEL b = rx("b");
    defaults();
    set_int(b.pcs, LOGICAL_CHANNEL, 5);
    const TABLE t = own(collector().collect_lumetra_cdr_rx_table());
    EXPECT_EQ(row_of(t, "Logical Channel Number"), (std::vector<std::string>{"", "5"}));
}

TEST_F(XcvrChannelTablesTest, ReceiverWithoutPcsGivesEmptyCellsAndByteDeserializerOff) {
    lumetra();
    CHANNEL a = rx("a", false), b = rx("b");
    defaults();
    set_bool(b.pcs, RUN_LENGTH_ENABLE, false);
    set_uint(b.pcs, RUN_LENGTH, 40);
    const TABLE t = own(collector().collect_lumetra_cdr_rx_table());
    for (const char* label : {"Logical Channel Number", RDB_TBLE_HDR_CHANNEL_WIDTH, RDB_TBLE_8B_10B_MODE,
                              RDB_TBLE_HDR_PROTOCOL_HINT, RDB_TBLE_HDR_RUN_LENGTH, RDB_TBLE_WORD_ALIGNER_MODE,
                              "PCIE HIP Enable", RDB_TBLE_HDR_CORE_CLOCK_SOURCE})
        EXPECT_EQ(row_of(t, label).at(0), "") << label;
    EXPECT_EQ(row_of(t, "Byte Deserializer"), (std::vector<std::string>{"Off", "Off"}));
    EXPECT_EQ(row_of(t, RDB_TBLE_HDR_RUN_LENGTH).at(1), "Off");
    EXPECT_EQ(row_of(t, RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION).at(0),
              CUT_RPT_UTILITY::get_atom_location_name(a.pma, false, false));
}

// The core clock frequency divides the rate (its storage number) by 8/10 with the 8B/10B coder on, then
// by the PCS's width, truncating; a width of 0 gives an empty cell rather than a division by zero.
TEST_F(XcvrChannelTablesTest, CoreClockFrequencyFromRateCoderAndWidthAndEmptyForWidthZero) {
    EXPECT_EQ(rpt_core_clock_rate(625, 1, 20), 25);
    EXPECT_EQ(rpt_core_clock_rate(999, 1, 16), 49);
    EXPECT_EQ(rpt_core_clock_rate(625, 0, 20), 31);
    EXPECT_EQ(rpt_core_clock_rate(625, 1, 0), -1);
    lumetra();
    struct CASE {
        const char* rate;
        ulong32 width;
        std::string expected;
    };
    for (const CASE& c :
         std::vector<CASE>{{"625 Mbps", 20, "25.00 MHz"}, {"625 Mbps", 0, ""}, {"0 Mbps", 20, ""}}) {
        CHANNEL ch = rx(std::string("c") + std::to_string(c.width) + c.rate);
        defaults();
        set_time(ch.pma, EFFECTIVE_RATE, c.rate);
        set_enum(ch.pcs, DEC_8B10B, 1);
        set_uint(ch.pcs, DATA_WIDTH, c.width);
        RPT_STRINGS values, headers;
        U::add_core_clock_freq_column(ch.pma, values, headers, &m_info);
        EXPECT_EQ(values, (RPT_STRINGS{c.expected})) << c.rate << " " << c.width;
    }
}

TEST_F(XcvrChannelTablesTest, LocalDividerHalvesTheEffectiveRateOnly) {
    lumetra();
    CHANNEL a = rx("a"), b = rx("b");
    defaults();
    for (CDB_ATOM_NODE* pma : {a.pma, b.pma})
        set_time(pma, EFFECTIVE_RATE, "2500 Mbps");
    set_bool(a.pma, LOCAL_DIVIDER, true);
    const TABLE t = own(collector().collect_lumetra_cdr_rx_summary_table());
    EXPECT_EQ(column_of(t.get(), "Base Data Rate"),
              (std::vector<std::string>{"Base Data Rate", "2.50 Gbps", "2.50 Gbps"}));
    EXPECT_EQ(column_of(t.get(), "Effective Data Rate"),
              (std::vector<std::string>{"Effective Data Rate", "1.25 Gbps", "2.50 Gbps"}));
}

TEST_F(XcvrChannelTablesTest, CoreClockSummaryPadsAndTransposesOrListsDestinationsWithTheSwitch) {
    lumetra();
    CDB_ATOM_NODE* clock = atom(CMU, "clk");
    CDB_ATOM_NODE* other = atom(CMU, "other");
    std::vector<CDB_ATOM_NODE*> pcs;
    for (int i = 0; i < 3; ++i)
        wire(clock, 22, pcs.emplace_back(atom(RX_PCS, "p" + std::to_string(i))), 201);
    wire(other, 22, atom(TX_PCS, "q"), 201);
    atom(RX_PCS, "unclocked");
    const TABLE off = own(collector().collect_lumetra_gxb_core_clock_summary_table());
    EXPECT_EQ(texts_of(off.get()), (TABLE_TEXTS{{RDB_TBLE_HDR_CORE_CLOCK_SOURCE, "clk", "other"},
                                                {"Destination 1", "p0", "q"},
                                                {"Destination 2", "p1", " "},
                                                {"Destination 3", "p2", " "}}));
    cfg_set_value("rpt_core_clock_slash_destionation", "on");
    const TABLE on = own(collector().collect_mzx_gxb_core_clock_summary_table());
    cfg_set_value("rpt_core_clock_slash_destionation", "");
    EXPECT_EQ(texts_of(on.get()), (TABLE_TEXTS{{RDB_TBLE_HDR_CORE_CLOCK_SLASH_DESTINATION},
                                               {"clk"},
                                               {"     - p0"},
                                               {"     - p1"},
                                               {"     - p2"},
                                               {"other"},
                                               {"     - q"}}));
}

TEST_F(XcvrChannelTablesTest, EqualizerControlIsTheMatchingRowIndeterminableOrAnErrorAfterTheDebugLine) {
    mzx();
    CHANNEL c = rx("a");
    defaults();
    const auto control = [&](std::vector<ulong32> settings) {
        for (int i = 0; i < 5; ++i)
            set_uint(c.pma, 221 + i, settings[i]);
        RPT_STRINGS values, headers;
        U::add_equalizer_ctrl_column(c.pma, values, headers);
        return values.at(0);
    };
    EXPECT_EQ(control({7, 7, 0, 0, 4}), "7");
    EXPECT_EQ(control({1, 0, 0, 0, 0}), "Indeterminable");
    EXPECT_INTERNAL_ERROR(control({7, 8, 0, 0, 0}), "ctrl_b <= 7", "RPT");
    EXPECT_EQ(zen_test::debug_lines_of("RPT").back(),
              "MZX GXB RX summary info:  Inferring Equalizer Control value using Ctrl_A=7 Ctrl_B=8 Ctrl_C=0 "
              "Ctrl_D=0 Ctrl_V=0");
}

TEST_F(XcvrChannelTablesTest, FirstFanoutAtomIsTheFirstInputsAtomOnly) {
    CDB_ATOM_NODE* pma = atom(TX_PMA, "pma");
    CDB_ATOM_NODE* first = atom(LCELL_COMB, "first");
    EXPECT_EQ(U::find_first_fanout_atom(pma, out(3)), nullptr);
    wire(pma, 3, first, 1);
    wire(pma, 3, atom(LCELL_COMB, "second"), 1);
    EXPECT_EQ(U::find_first_fanout_atom(pma, out(3)), first);
    EXPECT_EQ(U::find_first_fanout_atom(nullptr, out(3)), nullptr);
}

TEST_F(XcvrChannelTablesTest, CmuPllTableHasTheQuadColumnOnlyForTypes9And12AndDividerTableNeedsType1) {
    mzx();
    CDB_ATOM_NODE* atx = atom(PLL, "atx");
    CDB_ATOM_NODE* cmu = atom(PLL, "cmu");
    atom(PLL, "other");
    CDB_ATOM_NODE* divider = atom(CLOCK_DIVIDER, "div");
    defaults();
    set_enum(atx, PLL_TYPE, 10);
    set_enum(cmu, PLL_TYPE, 9);
    const TABLE plls = own(collector().collect_mzx_gxb_cmu_pll_table());
    const TABLE_TEXTS rows = texts_of(plls.get());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(column_of(plls.get(), RDB_GXB_QUAD_LOCATION),
              (std::vector<std::string>{RDB_GXB_QUAD_LOCATION, " ", RDB_UNASSIGNED}));
    EXPECT_EQ(collector().collect_mzx_gxb_cmu_clock_divider_table(), nullptr);
    set_enum(divider, DIVIDER_TYPE, 1);
    const TABLE dividers = own(collector().collect_mzx_gxb_cmu_clock_divider_table());
    EXPECT_EQ(column_of(dividers.get(), "Quad Bonding Mode"),
              (std::vector<std::string>{"Quad Bonding Mode", "Receiver"}));
}

// Settled: a receiver PMA without receiver PLL gets no PLL-side cells (blank in its column), no crash.
TEST_F(XcvrChannelTablesTest, ReceiverWithoutPllLeavesThePllSideCellsBlank) {
    mzx();
    CHANNEL a = rx("a"), b = rx("b");
    CDB_ATOM_NODE* pll = atom(PLL, "cdr");
    CDB_ATOM_NODE* cascade = atom(PLL, "next");
    wire(pll, 22, b.pma, 69);
    wire(pll, 22, cascade, 69);
    defaults();
    const TABLE t = own(collector().collect_mzx_cdr_rx_table());
    EXPECT_EQ(row_of(t, RDB_GXB_RX_PLL_NAME), (std::vector<std::string>{" ", "cdr"}));
    EXPECT_EQ(row_of(t, RDB_TBLE_HDR_DEST_PLL), (std::vector<std::string>{" ", "next"}));
    EXPECT_EQ(row_of(t, RDB_TBLE_HDR_DEST_PLL_PATH), (std::vector<std::string>{" ", RDB_DEDICATED}));
    (void)a;
}

TEST_F(XcvrChannelTablesTest, QuadPositionsCountTheDistinctRowsOfTheQuad) {
    std::map<ulong32, int> positions;
    std::vector<long32> left, right;
    rpt_map_mzx_quad_channel_positions(collector(), QUAD, positions, left, right);
    EXPECT_EQ(positions, (std::map<ulong32, int>{
                             {PLL_10, 0}, {PLL_40, 3}, {CH_10, 0}, {CH_20, 1}, {CH_30, 2}, {CH_40, 3}}));
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(right, (std::vector<long32>{10, 20, 30, 40}));
}

// The CMU PLL on row 10 (channel id 1) and the transmitter on row 40: 394 + 3 + 18 - 2 = 413 gives 100 ps,
// which at 3125 Mbps is 312 thousandths of the unit interval; its PLL of type 10 has no quad cell. A
// second transmitter, in the PLL's row, has no distance (no look-up) but its clock-mux delay. Mended: a
// transmitter clocked by no CMU PLL gets no row (not an internal error), and one clocked straight from the
// PLL, without clock divider, an empty unit-interval cell.
TEST_F(XcvrChannelTablesTest, SkewTableRanksTheQuadAndLooksUpTheDelay) {
    mzx();
    CDB_ATOM_NODE* pll = atom(PLL, "cmu_pll");
    CDB_ATOM_NODE* divider = atom(CLOCK_DIVIDER, "div");
    CHANNEL far = tx("far"), near = tx("near");
    tx("unclocked");
    CHANNEL direct = tx("direct");
    wire(pll, 22, divider, 69);
    wire(divider, 22, far.pma, 69);
    wire(divider, 22, near.pma, 69);
    wire(pll, 22, direct.pma, 69);
    defaults();
    pll->set_location(PLL_10, static_cast<DEV_ELEMENT_ENUM>(194));
    far.pma->set_location(CH_40, static_cast<DEV_ELEMENT_ENUM>(694));
    near.pma->set_location(CH_10, static_cast<DEV_ELEMENT_ENUM>(694));
    direct.pma->set_location(CH_20, static_cast<DEV_ELEMENT_ENUM>(694));
    set_enum(pll, PLL_TYPE, 10);
    set_time(divider, EFFECTIVE_RATE, "3125 Mbps");
    set_bool(near.pma, CLKMUX_DELAY, true);
    const TABLE t = own(collector().collect_mzx_pll_to_tx_skew_table());
    const TABLE_TEXTS rows = texts_of(t.get());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3][4], "direct_pma");
    EXPECT_EQ(rows[3].back(), "");
    EXPECT_EQ(rows[1][0], "cmu_pll");
    EXPECT_EQ(rows[1][2], RDB_NONE);
    EXPECT_EQ(rows[1][5], "GXB_R2 (B500)");
    EXPECT_EQ(rows[1][6], "CH3 (" + CUT_RPT_UTILITY::get_atom_location_name(far.pma, false, false) + ", " +
                              CUT_RPT_UTILITY::get_atom_location_name(far.pcs, false, false) + ")");
    EXPECT_EQ(std::vector<std::string>(rows[1].end() - 2, rows[1].end()),
              (std::vector<std::string>{"100.00 ps", "312"}));
    EXPECT_EQ(std::vector<std::string>(rows[2].end() - 2, rows[2].end()),
              (std::vector<std::string>{"7.00 ps", "21"}));
    EXPECT_EQ(rpt_skew_unit_interval_text(100, 0), "0");
}

TEST_F(XcvrChannelTablesTest, PcieHipTableShowsPayloadLinkWidthAndTheBarHeading) {
    EXPECT_EQ(collector().collect_pcie_hip_table(), nullptr);
    EXPECT_EQ(zen_test::debug_lines_of("RPT").back(), "Entering PCIe HIP rpt info");
    struct CASE {
        ulong32 payload;
        const char* lanes;
        const char* payload_text;
        const char* width_text;
    };
    const std::vector<CASE> cases = {
        {0, "11110000", "128", "4"}, {1, "00000000", "256", "8"}, {5, "00000001", "4096", "1"}};
    for (const CASE& c : cases) {
        CDB_ATOM_NODE* hip = atom(HIP, "hip" + std::to_string(c.payload));
        set_uint(hip, 196, c.payload);
        ZTL_BOOL_VECTOR lanes;
        lanes.resize(8);
        for (unsigned i = 0; i < 8; ++i)
            if (c.lanes[7 - i] == '1')
                lanes.set(i);
        cga_current_interface()->set_bitvec_data(hip, static_cast<CGA_BITVEC_DATA_ENUM>(2), lanes);
    }
    const TABLE t = own(collector().collect_pcie_hip_table());
    EXPECT_EQ(texts_of(t.get()).size(), 43u);
    EXPECT_EQ(row_of(t, "Max Payload Size (bytes)"), (std::vector<std::string>{"128", "256", "4096"}));
    EXPECT_EQ(row_of(t, "Link Width"), (std::vector<std::string>{"4", "8", "1"}));
    EXPECT_EQ(row_of(t, " BAR0 Type"),
              (std::vector<std::string>{"32-bit Non-Prefetchable", "32-bit Non-Prefetchable",
                                        "32-bit Non-Prefetchable"}));
    EXPECT_TRUE(has_label(t.get(), "BAR Registers"));
    EXPECT_TRUE(row_of(t, "BAR Registers").empty());
}

} // namespace
} // namespace rpt_test

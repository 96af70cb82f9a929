// The LVDS channel panels and the LVDS package-skew panels.
#include "rpt_pll_fixture.h"

#include "atomnet/cdb_atom_lvds_types.h"
#include "atomnet/cdb_atom_node.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_device_data.h"
#include "hierbase/hdb_instance_name.h"
#include "reportbase/rdb_texts.h"

#include <memory>

namespace {

using rpt_test::in;
using rpt_test::out;
using rpt_test::PLL_TEST;
using rpt_test::texts_of;

constexpr int LVDS_RX = 41, LVDS_TX = 42, SUNDRAV_RX = 301, KRN_RX = 17, FIFO = CDB_ATOM_IR_FIFO_USERDES_ENUM;

// The first cells (names) of a table's data rows; "null" for no table.
std::vector<std::string> names_of(const RDB_TABLE_OBJECT* table) {
    if (table == nullptr)
        return {"null"};
    std::vector<std::string> names;
    const auto rows = texts_of(table);
    for (std::size_t r = 1; r < rows.size(); ++r)
        names.push_back(rows[r].empty() ? "" : rows[r][0]);
    return names;
}

class LvdsTablesTest : public PLL_TEST {
protected:
    void fifo(const std::string& name, int mode, bool outclk) {
        CDB_ATOM_NODE* f = atom(FIFO, name);
        store().set_enum(f->get_id(), 5019, mode);
        set_bool(f, 617, outclk);
        store().set_uint(f->get_id(), 504, 8);
    }
    struct PANELS {
        std::unique_ptr<RDB_TABLE_OBJECT> rx, dpa, tx;
    };
    PANELS collect() {
        PANELS p;
        p.rx.reset(collector().collect_lvds_rx_table());
        p.dpa.reset(collector().collect_lvds_rx_dpa_table());
        p.tx.reset(collector().collect_lvds_tx_table());
        return p;
    }
};

TEST_F(LvdsTablesTest, ChannelsGoToExactlyOneTable) {
    build_device();
    build_family(42);
    CDB_ATOM_NODE* p = pll("pll0");
    atom(LVDS_RX, "rx_plain");
    set_bool(atom(LVDS_RX, "rx_dpa"), 36);
    CDB_ATOM_NODE* rx188 = atom(SUNDRAV_RX, "rx_port188");
    wire(p, 3, rx188, 188);
    atom(LVDS_TX, "tx0")->add_output_term(out(3), 0);
    fifo("fifo_outclk", 4, true);
    fifo("fifo_tx", 4, false);
    m_builder->atom("fifo_tx")->add_output_term(out(7825), 0);
    wire(p, 22, m_builder->atom("fifo_tx"), 6864);
    fifo("fifo_rx", 3, false);

    PANELS t = collect();
    EXPECT_EQ(names_of(t.rx.get()), (std::vector<std::string>{"rx_plain", "fifo_rx"}));
    EXPECT_EQ(names_of(t.dpa.get()), (std::vector<std::string>{"rx_dpa", "rx_port188"}));
    EXPECT_EQ(names_of(t.tx.get()), (std::vector<std::string>{"tx0", "fifo_tx"}));

    const auto tx = texts_of(t.tx.get());
    EXPECT_EQ(tx[0],
              (std::vector<std::string>{RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_ENABLE0, RDB_LVDS_DATA_WIDTH,
                                        RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL}));
    // Without a serializer the transmitter FIFO names the sources of its own inputs.
    EXPECT_EQ(tx[2][1], p->get_instance_name()->get_short_hpath());
    EXPECT_EQ(tx[2][2], RDB_NONE);
    EXPECT_EQ(tx[2][3], "8");
    // A receiver FIFO without an upstream FIFO shows its own width and nothing else.
    EXPECT_EQ(texts_of(t.rx.get())[2],
              (std::vector<std::string>{"fifo_rx", RDB_NONE, RDB_NONE, "8", RDB_NONE, RDB_NONE, RDB_NONE}));
    EXPECT_EQ(texts_of(t.dpa.get())[0].size(), 8u);
}

TEST_F(LvdsTablesTest, NoChannelsGiveNoTables) {
    build_device();
    build_family(42);
    pll("pll0");
    PANELS t = collect();
    EXPECT_EQ(t.rx, nullptr);
    EXPECT_EQ(t.dpa, nullptr);
    EXPECT_EQ(t.tx, nullptr);
}

TEST_F(LvdsTablesTest, FamilyWithoutLvdsColumnsKeepsOnlyTheHeaderRow) {
    build_device();
    build_family(14);
    atom(LVDS_RX, "rx_plain");
    atom(LVDS_TX, "tx0");
    PANELS t = collect();
    EXPECT_EQ(texts_of(t.rx.get()), (rpt_test::TABLE_TEXTS{{}}));
    EXPECT_EQ(texts_of(t.tx.get()), (rpt_test::TABLE_TEXTS{{}}));
}

TEST_F(LvdsTablesTest, FamilyReceiversHaveTheSecondEnableColumn) {
    build_device();
    build_family(56);
    atom(KRN_RX, "krn_rx");
    store().set_uint(m_builder->atom("krn_rx")->get_id(), 38, 10);
    atom(18, "krn_tx")->add_output_term(out(3), 0);
    PANELS t = collect();
    ASSERT_NE(t.rx, nullptr);
    const auto rx = texts_of(t.rx.get());
    EXPECT_EQ(rx[0].size(), 8u);
    EXPECT_EQ(rx[1][4], "10");
    EXPECT_EQ(texts_of(t.tx.get())[0].size(), 7u);
}

// ---- package skew ----

class LvdsSkewTest : public PLL_TEST {
protected:
    static constexpr ulong32 PAD_GID = 500;
    // Package pin i has delay delays[i]; pad i (gid PAD_GID + i) bonds to pin i.
    void build_skew_device(const std::vector<int>& delays) {
        DEV_DATABASE_BUILDER b(true);
        b.add_family(static_cast<DEV_FAMILY_ENUM>(42), "Fam");
        DEV_DEVICE_DATA& d =
            b.add_device(static_cast<DEV_DEVICE_ENUM>(1), static_cast<DEV_FAMILY_ENUM>(42), "D1");
        d.m_has_die = true;
        d.m_has_pads = true;
        DEV_PACKAGE_RECORD& package = d.add_package(static_cast<DEV_PACKAGE_ENUM>(1));
        for (std::size_t i = 0; i < delays.size(); ++i) {
            d.add_gid(PAD_GID + static_cast<ulong32>(i), static_cast<DEV_ELEMENT_ENUM>(1));
            DEV_PAD_RECORD& pad = d.add_pad();
            pad.gid = PAD_GID + static_cast<ulong32>(i);
            pad.data.set_int_data(1, static_cast<long32>(i));
            DEV_PIN_RECORD pin{"P" + std::to_string(i), {pad.id}, {}};
            pin.data.set_int_data(9, delays[i]);
            package.pins.push_back(pin);
        }
        b.add_part(rpt_test::PART, "D1P", static_cast<DEV_DEVICE_ENUM>(1)).package =
            static_cast<DEV_PACKAGE_ENUM>(1);
        ASSERT_TRUE(DMGR_UTILITY::create_device(rpt_test::PART));
        build_family(42);
    }
    // A receiver channel clocked by the source whose pin sits on pad i.
    CDB_ATOM_NODE* receiver(CDB_ATOM_NODE* source, const std::string& name, ulong32 pad, bool dpa = false) {
        CDB_ATOM_NODE* rx = atom(LVDS_RX, name);
        wire(source, 22, rx, 33);
        CDB_ATOM_NODE* pin = m_builder->add_pin(rpt_test::PIN, name + "_pin",
                                                CDB_ATOM_NETLIST_BUILDER::PIN_INPUT, "top|" + name + "_pin");
        m_builder->set_location(pin, PAD_GID + pad);
        wire(pin, 3, rx, 19);
        set_bool(rx, 36, dpa);
        return rx;
    }
    // A transmitter channel clocked by the source whose output pin sits on pad i.
    CDB_ATOM_NODE* transmitter(CDB_ATOM_NODE* source, const std::string& name, ulong32 pad) {
        CDB_ATOM_NODE* tx = atom(LVDS_TX, name);
        wire(source, 22, tx, 33);
        CDB_ATOM_NODE* pin = m_builder->add_pin(rpt_test::PIN, name + "_pin",
                                                CDB_ATOM_NETLIST_BUILDER::PIN_OUTPUT, "top|" + name + "_pin");
        m_builder->set_location(pin, PAD_GID + pad);
        wire(tx, 3, pin, 19);
        return tx;
    }
    // A PLL whose clock output runs at 1000 ps, above the channels' period limit.
    CDB_ATOM_NODE* clock_source(const std::string& name) {
        CDB_ATOM_NODE* p = pll(name);
        set_int(p, CDB_PLL_INT_N, 1);
        return p;
    }
};

TEST_F(LvdsSkewTest, EachGroupSummarisesItsOwnChannels) {
    build_skew_device({100, 40, 70, 10, 90});
    // Group 1: reference on pin 0 (100 ps), channel on pin 1 (40 ps). Group 2: pins 2, 3, 4.
    CDB_ATOM_NODE* p0 = clock_source("pll0");
    receiver(p0, "rx_a", 0);
    receiver(p0, "rx_b", 1);
    CDB_ATOM_NODE* p1 = clock_source("pll1");
    receiver(p1, "rx_c", 2);
    receiver(p1, "rx_d", 3);
    receiver(p1, "rx_e", 4);
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_lvds_rx_pkg_skew_compensation_table());
    const auto rows = texts_of(table.get());
    ASSERT_EQ(rows.size(), 1u + 4 + 5) << "per group its channels, its clock source and a summary";
    EXPECT_EQ(rows[0], (std::vector<std::string>{RDB_NAME, RDB_PIN, RDB_LVDS_RECOMMENDED_TRACE_DELAY_ADDITION,
                                                 RDB_LVDS_ESTIMATED_SAMPLING_WINDOW_REDUCTION}));
    const std::string pin_a = m_builder->atom("rx_a_pin")->get_instance_name()->get_short_hpath();
    const std::string pin_b = m_builder->atom("rx_b_pin")->get_instance_name()->get_short_hpath();
    EXPECT_EQ(rows[1], (std::vector<std::string>{"rx_a", pin_a, "0ps", " "}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"rx_b", pin_b, "60ps", " "}));
    // Compensated every channel reaches 100 ps: the raw skew of each group is its gain.
    EXPECT_EQ(rows[3], (std::vector<std::string>{"pll0", "--", "0ps", " "})) << "the PLL has no input pin";
    EXPECT_EQ(rows[4], (std::vector<std::string>{" ", " ", " ", "60ps"}));
    EXPECT_EQ(rows[9], (std::vector<std::string>{" ", " ", " ", "60ps"}))
        << "pins 70, 10 and 90: distances 0, 60 and 20 to the reference";
}

TEST_F(LvdsSkewTest, OneCountedReceiverGetsADashAndEqualDelaysGiveTheMessage) {
    build_skew_device({100, 40});
    receiver(clock_source("pll0"), "rx_a", 1);
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_lvds_rx_pkg_skew_compensation_table());
    EXPECT_EQ(texts_of(table.get()).back(), (std::vector<std::string>{" ", " ", " ", "-"}));

    m_collector.reset();
    DMGR_UTILITY::destroy_device();
    build_skew_device({50, 50});
    receiver(clock_source("pll0"), "rx_a", 1);
    receiver(m_builder->atom("pll0"), "rx_b", 0);
    std::unique_ptr<RDB_TABLE_OBJECT> same(collector().collect_lvds_rx_pkg_skew_compensation_table());
    EXPECT_EQ(texts_of(same.get()),
              (rpt_test::TABLE_TEXTS{{RDB_MESSAGES_STR}, {RDB_LVDS_PIN_DELAY_IS_NOT_AVAILABLE}}));
}

TEST_F(LvdsSkewTest, AReferenceWithoutRowStillSetsItsGroupsDelays) {
    build_skew_device({100, 40, 70});
    // The first counted receiver uses DPA: it gets no row but stays the reference (100 ps).
    CDB_ATOM_NODE* p0 = clock_source("pll0");
    receiver(p0, "rx_ref", 0, true);
    receiver(p0, "rx_b", 1);
    receiver(p0, "rx_c", 2);
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_lvds_rx_pkg_skew_compensation_table());
    const auto rows = texts_of(table.get());
    ASSERT_EQ(rows.size(), 1u + 3 + 1);
    EXPECT_EQ(rows[4], (std::vector<std::string>{" ", " ", " ", "30ps"})) << "distances 60 and 30";
}

TEST_F(LvdsSkewTest, TwoTransmittersGetADashAndTheirAdditions) {
    build_skew_device({112, 100});
    CDB_ATOM_NODE* p0 = clock_source("pll0");
    transmitter(p0, "tx_a", 0);
    transmitter(p0, "tx_b", 1);
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_lvds_tx_pkg_skew_compensation_table());
    const auto rows = texts_of(table.get());
    ASSERT_EQ(rows.size(), 4u) << "no row for the clock source of transmitters";
    EXPECT_EQ(rows[0].back(), RDB_LVDS_ESTIMATED_TCCS_REDUCTION);
    EXPECT_EQ(rows[1][2], "0ps");
    EXPECT_EQ(rows[2][2], "12ps");
    EXPECT_EQ(rows[3], (std::vector<std::string>{" ", " ", " ", "-"}));
}

} // namespace

namespace {

class LvdsFormattersTest : public rpt_test::PLL_TEST {};

TEST_F(LvdsFormattersTest, InputSourcesAndThePeriodLimit) {
    build_device();
    build_family(42);
    CDB_ATOM_NODE* rx = atom(41, "rx0");
    for (int index : {2, 3, 6})
        EXPECT_EQ(rpt_lvds_input_source_string(collector(), index, rx), RDB_NONE) << index;
    m_builder->tie_vcc(rx, rpt_test::in(185), 0);
    EXPECT_EQ(rpt_lvds_input_source_string(collector(), 1, rx), RDB_VCC);

    // A clock buffer's period counts twice against the 840 ps limit.
    CDB_ATOM_NODE* p = pll("pll0");
    set_int(p, CDB_PLL_INT_N, 1);
    set_int(p, CUT_PLL_INT_INCLK0_PERIOD, 421);
    CDB_ATOM_NODE* buffer = atom(rpt_test::CLKBUF, "buf0");
    wire(p, 22, buffer, 69);
    CDB_ATOM_NODE* rx1 = atom(41, "rx1");
    wire(p, 22, rx1, 33);
    EXPECT_TRUE(rpt_lvds_clock_period_exceeds_limit(buffer));
    EXPECT_FALSE(rpt_lvds_clock_period_exceeds_limit(rx1));
}

} // namespace

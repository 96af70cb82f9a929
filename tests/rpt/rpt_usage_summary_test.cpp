// The resource usage summary: its rows by device and design, the two forms, and its counting helpers.
#include "rpt_panel_fixture.h"

#include "netutil/cut_atom_io_pins.h"
#include "netutil/cut_atom_util.h"
#include "ramcheck/rutil_ram_estimator.h"
#include "reportbase/rdb_texts.h"

#include <algorithm>

using namespace rpt_test;

namespace {

const std::string I1 = "    -- ";

class USAGE_SUMMARY_TEST : public PANEL_TEST {
protected:
    // A device of `user_pins` user I/O pins (element 163) with pads and a package, on a family with the
    // traits given, and a chip of that family.
    void build(int user_pins, const std::function<void(DEV_DEVICE_DATA&)>& more = nullptr,
               const std::set<int>& traits = {}) {
        DEV_DATABASE_BUILDER b(true);
        b.add_family(FAMILY, "Fam").traits = traits;
        DEV_DEVICE_DATA& d = b.add_device(static_cast<DEV_DEVICE_ENUM>(1), FAMILY, "D1");
        d.m_has_pads = true;
        d.add_package(static_cast<DEV_PACKAGE_ENUM>(1));
        DEV_ELEMENT_DESC& pins = d.add_element(static_cast<DEV_ELEMENT_ENUM>(163));
        pins.set_int_data(2, user_pins);
        pins.set_string_data(2, "User I/O");
        if (more)
            more(d);
        b.add_part(PART, "D1P", static_cast<DEV_DEVICE_ENUM>(1)).package = static_cast<DEV_PACKAGE_ENUM>(1);
        ASSERT_TRUE(DMGR_UTILITY::create_device(PART));
        // The capability record is left with every family flag off: the plain logic rows.
        build_chip();
    }
    // A pad of the device at gid with the bools set true (and integer 6, the partner pad, when >= 0).
    static void add_pad(DEV_DEVICE_DATA& d, ulong32 gid, const std::vector<int>& bools, long32 partner = -1) {
        add_gid(d, gid, 163, "PAD" + std::to_string(gid));
        DEV_PAD_RECORD& pad = d.add_pad();
        pad.gid = gid;
        for (int id : bools)
            pad.data.set_bool_data(id, true);
        if (partner >= 0)
            pad.data.set_int_data(6, partner);
    }
    CDB_ATOM_NODE* placed_pin(const std::string& name, ulong32 gid) {
        CDB_ATOM_NODE* pin = atom(PIN, name);
        pin->set_bit(static_cast<CDB_ATOM_BITS_ENUM>(4), true);
        pin->set_location(gid, static_cast<DEV_ELEMENT_ENUM>(163));
        return pin;
    }
    std::unique_ptr<RDB_TABLE_OBJECT> summary(bool fractional) {
        return std::unique_ptr<RDB_TABLE_OBJECT>(collector().collect_resource_usage_summary(fractional));
    }
};

TEST_F(USAGE_SUMMARY_TEST, NoCurrentDeviceGivesNoTable) {
    build_chip();
    EXPECT_EQ(collector().collect_resource_usage_summary(false), nullptr);
    EXPECT_EQ(collector().collect_resource_usage_summary(true), nullptr);
}

TEST_F(USAGE_SUMMARY_TEST, UsageTextsInBothForms) {
    struct CASE {
        int used;
        std::string plain;
        std::vector<std::string> fractional;
    };
    const std::vector<CASE> cases = {
        {5, "5 / 400 ( 1 % )", {"5 / 400", "1 %"}},
        {6, "6 / 400 ( 2 % )", {"6 / 400", "2 %"}},
        {1, "1 / 400 ( < 1 % )", {"1 / 400", "< 1 %"}},
        {0, "0 / 400 ( 0 % )", {"0 / 400", "0 %"}},
    };
    for (const CASE& c : cases) {
        build(400);
        for (int i = 0; i < c.used; ++i)
            atom(PIN, "p" + std::to_string(i));
        auto plain = summary(false);
        EXPECT_EQ(texts_of(plain.get())[0], (std::vector<std::string>{RDB_RESOURCE, RDB_USAGE}));
        EXPECT_EQ(cells_of(plain.get(), RDB_USER_IO_PINS), std::vector<std::string>{c.plain}) << c.used;
        m_collector.reset();
        auto fractional = summary(true);
        EXPECT_EQ(texts_of(fractional.get())[0],
                  (std::vector<std::string>{RDB_RESOURCE, RDB_USAGE, RDB_PERCENTAGE}));
        EXPECT_EQ(cells_of(fractional.get(), RDB_USER_IO_PINS), c.fractional) << c.used;
        TearDown();
        SetUp();
    }
}

// The rows a plain family shows for a small design, in order; absent resources give no row.
TEST_F(USAGE_SUMMARY_TEST, RowsOfAPlainFamilyInOrder) {
    build(8, [](DEV_DEVICE_DATA& d) {
        d.add_element(static_cast<DEV_ELEMENT_ENUM>(7)).set_int_data(2, 100);
        d.add_element(static_cast<DEV_ELEMENT_ENUM>(7)).set_string_data(2, "LE");
    });
    CDB_ATOM_NODE* in = atom(PIN, "in");
    CDB_ATOM_NODE* a = atom(LCELL_COMB, "a");
    CDB_ATOM_NODE* b = atom(LCELL_COMB, "b");
    CDB_ATOM_NODE* c = atom(LCELL_COMB, "c");
    wire(in, 0, a, 0);
    wire(a, 0, b, 0);
    wire(a, 0, c, 1);
    auto table = summary(false);
    EXPECT_EQ(labels_of(table.get()),
              (std::vector<std::string>{RDB_RESOURCE, RDB_TOTAL_LOGIC_ELEMENTS, RDB_REGISTERS,
                                        RDB_USER_IO_PINS, " ", RDB_GLOBAL_SIGNALS, RDB_MAX_FANOUT,
                                        RDB_HIGHEST_NONGLOBAL_FANOUT, RDB_TOTAL_FANOUT, RDB_AVERAGE_FANOUT}));
    EXPECT_EQ(cells_of(table.get(), RDB_TOTAL_LOGIC_ELEMENTS), std::vector<std::string>{"3 / 100 ( 3 % )"});
    // 100 logic elements and the I/O registers of 8 general-purpose pins.
    EXPECT_EQ(cells_of(table.get(), RDB_REGISTERS), std::vector<std::string>{"0 / 148 ( 0 % )"});
    EXPECT_EQ(cells_of(table.get(), RDB_MAX_FANOUT), std::vector<std::string>{"2"});
    EXPECT_EQ(cells_of(table.get(), RDB_TOTAL_FANOUT), std::vector<std::string>{"3"});
    EXPECT_EQ(cells_of(table.get(), RDB_AVERAGE_FANOUT), std::vector<std::string>{"0.75"});
}

TEST_F(USAGE_SUMMARY_TEST, DifferentialClockPairCountsOnce) {
    struct CASE {
        std::vector<int> pad_a, pad_b;
        long32 b_partner;
        std::string clock_pins;
    };
    const std::vector<CASE> cases = {
        // A is the positive pad of the pair, B names it as its partner.
        {{0, 9, 64, 66}, {0, 9, 64}, 0, "1 / 1 ( 100 % )"},
        // Single-ended clock pads count each pin.
        {{0, 9}, {0, 9}, -1, "2 / 2 ( 100 % )"},
    };
    for (const CASE& c : cases) {
        build(8, [&](DEV_DEVICE_DATA& d) {
            add_pad(d, 100, c.pad_a);
            add_pad(d, 101, c.pad_b, c.b_partner);
        });
        placed_pin("a", 100);
        placed_pin("b", 101);
        auto table = summary(false);
        EXPECT_EQ(cells_of(table.get(), I1 + RDB_CLOCK_PINS), std::vector<std::string>{c.clock_pins})
            << c.clock_pins;
        TearDown();
        SetUp();
    }
}

TEST_F(USAGE_SUMMARY_TEST, ClockAndSerdesRowsFollowTheDeviceElements) {
    struct CASE {
        std::vector<std::pair<int, int>> elements; // (element, count)
        std::string label;
        std::string usage;
    };
    const std::vector<CASE> cases = {
        {{{292, 4}, {609, 2}}, "E292s", "0 / 4 ( 0 % )"},
        {{{292, 0}, {609, 2}}, "E609s", "0 / 2 ( 0 % )"},
        {{{1730, 10}}, "SERDES Transmitters", "0 / 2 ( 0 % )"},
        {{{1068, 10}, {1730, 10}}, "SERDES Receivers", "0 / 10 ( 0 % )"},
    };
    for (const CASE& c : cases) {
        build(8, [&](DEV_DEVICE_DATA& d) {
            for (const auto& [element, count] : c.elements) {
                DEV_ELEMENT_DESC& desc = d.add_element(static_cast<DEV_ELEMENT_ENUM>(element));
                desc.set_int_data(2, count);
                desc.set_string_data(2, "E" + std::to_string(element));
            }
        });
        auto table = summary(false);
        EXPECT_EQ(cells_of(table.get(), c.label), std::vector<std::string>{c.usage}) << c.label;
        TearDown();
        SetUp();
    }
}

// Without trait 30 (or base family 56 or 37) only the fractional form shows the I/O registers.
TEST_F(USAGE_SUMMARY_TEST, IoRegisterRowByFormAndTrait) {
    struct CASE {
        bool fractional;
        std::set<int> traits;
        std::string label; // empty: no row
    };
    const std::vector<CASE> cases = {
        {false, {}, ""},
        {true, {}, RDB_TOTAL_IO_REGISTERS},
        {false, {30}, RDB_NUM_IO_REGISTERS},
    };
    for (const CASE& c : cases) {
        build(8, nullptr, c.traits);
        CDB_ATOM_NODE* pin = atom(PIN, "p");
        CUT_ATOM_IO::pin_data(pin).input_register = true;
        CUT_ATOM_IO::pin_data(pin).output_register = true;
        auto table = summary(c.fractional);
        EXPECT_EQ(has_label(table.get(), RDB_TOTAL_IO_REGISTERS), c.label == RDB_TOTAL_IO_REGISTERS);
        EXPECT_EQ(has_label(table.get(), RDB_NUM_IO_REGISTERS), c.label == RDB_NUM_IO_REGISTERS);
        if (!c.label.empty()) {
            EXPECT_EQ(cells_of(table.get(), c.label), std::vector<std::string>{"2"});
        }
        TearDown();
        SetUp();
    }
}

TEST_F(USAGE_SUMMARY_TEST, IoRegisterCapacityNeverGoesBelowZero) {
    // Three clock pads and two dedicated inputs, but only one user pin: no general-purpose pins remain.
    build(1, [](DEV_DEVICE_DATA& d) {
        for (ulong32 gid = 100; gid < 103; ++gid)
            add_pad(d, gid, {0, 9});
        for (ulong32 gid = 103; gid < 105; ++gid)
            add_pad(d, gid, {0, 61});
    });
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    EXPECT_EQ(rpt_get_io_register_capacity(device, static_cast<DEV_FAMILY_ENUM>(6)), 2 * 3 + 2 * 2);
    EXPECT_EQ(rpt_get_io_register_capacity(device, static_cast<DEV_FAMILY_ENUM>(15)), 0);
}

TEST_F(USAGE_SUMMARY_TEST, AtomRegistersAndFanoutCounts) {
    build(8);
    CDB_ATOM_NODE* pin = atom(PIN, "p");
    CUT_ATOM_IO::pin_data(pin).oe_register = true;
    CDB_ATOM_NODE* virtual_pin = atom(PIN, "v");
    virtual_pin->set_bit(static_cast<CDB_ATOM_BITS_ENUM>(41), true);
    CUT_ATOM_IO::pin_data(virtual_pin).oe_register = true;
    CDB_ATOM_NODE* ff = atom(LCELL_FF, "ff");
    CDB_ATOM_NODE* comb = atom(LCELL_COMB, "comb");
    CDB_ATOM_NODE* w = atom(WIRE, "w");
    CDB_ATOM_NODE* x = atom(LCELL_COMB, "x");
    CDB_ATOM_NODE* y = atom(LCELL_COMB, "y");
    EXPECT_EQ(rpt_count_atom_registers(pin), 1);
    EXPECT_EQ(rpt_count_atom_registers(virtual_pin), 0);
    EXPECT_EQ(rpt_count_atom_registers(ff), 1);
    EXPECT_EQ(rpt_count_atom_registers(comb), 0);
    EXPECT_INTERNAL_ERROR(rpt_count_atom_registers(nullptr), "atom != NULL", "RPT");

    // Fan-out through a router-created wire counts the wire's destinations.
    wire(comb, 0, w, 0);
    wire(w, 0, x, 0);
    wire(w, 0, y, 0);
    unsigned total = 0;
    EXPECT_EQ(rpt_count_oterm_fanout(comb->get_output_term(0), &total), 2);
    EXPECT_EQ(total, 2u);
    // A global destination makes the fan-out global: no non-global count.
    CDB_ATOM_ITERM* global = wire(ff, 0, x, 1);
    global->set_global(true, 4);
    total = 0;
    EXPECT_EQ(rpt_count_oterm_fanout(ff->get_output_term(0), &total), 0);
    EXPECT_EQ(total, 1u);
}

} // namespace

namespace {

// The RAM estimator is set up only for unplaced RAM atoms, once it is ready never again.
TEST_F(USAGE_SUMMARY_TEST, RamEstimatorIsSetUpOnlyForUnplacedRam) {
    struct CASE {
        bool placed;
        bool set_up_fails;
        std::size_t attempts;
    };
    const std::vector<CASE> cases = {{true, false, 0}, {false, false, 1}, {false, true, 2}};
    for (const CASE& c : cases) {
        build(8, [](DEV_DEVICE_DATA& d) { add_gid(d, 500, 260, "M4K_1"); });
        for (const char* name : {"r1", "r2"}) {
            CDB_ATOM_NODE* ram = atom(RAM, name);
            if (c.placed)
                ram->set_location(500, static_cast<DEV_ELEMENT_ENUM>(260));
        }
        if (c.set_up_fails)
            RUTIL_RAM_ESTIMATOR::fail_next_set_up();
        auto table = summary(false);
        const std::vector<std::string> lines = zen_test::debug_lines_of("RPT");
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) {
                                    return line.rfind("collect_resource_usage_summary checkpoint #1 = ", 0) ==
                                           0;
                                }),
                  static_cast<long>(c.attempts))
            << c.placed << c.set_up_fails;
        TearDown();
        SetUp();
    }
}

} // namespace

// Input, output and bidirectional pin tables: columns by device capability, rows, and the cells.
#include "rpt_pin_fixture.h"

#include "rpt_pin_attributes.h"

#include "assignbase/acf_variable.h"
#include "atomnet/cdb_atom_pin_facts.h"
#include "devicebase/dev_part_manager.h"
#include "hierbase/hdb_option.h"
#include "netutil/cut_atom_util.h"
#include "reportbase/rdb_texts.h"
#include "sigintegrity/sin_value_utils.h"

#include <climits>
#include <functional>
#include <map>

namespace {

using namespace rpt_pin_test;
using DIR = CDB_ATOM_NETLIST_BUILDER;
using HEADER = std::vector<std::string>;

const std::string LOC14 = "DEV_LOCATION_ENUM(14)"; // a location kind without descriptor text

void expect_rows_as_long_as_header(const ROWS& rows, const std::string& what) {
    ASSERT_FALSE(rows.empty()) << what;
    for (std::size_t r = 1; r < rows.size(); ++r)
        EXPECT_EQ(rows[r].size(), rows[0].size()) << what << " row " << r;
}

std::vector<std::string> column(const ROWS& rows, const std::string& title) {
    std::vector<std::string> cells;
    for (std::size_t c = 0; c < rows.at(0).size(); ++c)
        if (rows[0][c] == title)
            for (std::size_t r = 1; r < rows.size(); ++r)
                cells.push_back(rows[r][c]);
    return cells;
}

class PIN_TABLE_TEST : public PIN_PANEL_TEST {
protected:
    CDB_ATOM_NODE* enum_setting(CDB_ATOM_NODE* atom, int setting, int value) {
        CGA_SETTING_STORE::get().set_enum(atom->get_id(), setting, value);
        return atom;
    }
    void int_setting(CDB_ATOM_NODE* atom, int setting, long32 value) {
        CGA_SETTING_STORE::get().set_int(atom->get_id(), setting, value);
    }
    // An I/O pad with its buffers: an input buffer for input and bidirectional pads, an output buffer for
    // output and bidirectional ones; both carry on-chip termination setting 19.
    CDB_ATOM_NODE* io_pad(const std::string& name, DIR::PIN_DIRECTION direction, int pad) {
        CDB_ATOM_NODE* node = pin(name, direction, pad, IO_PAD);
        if (direction != DIR::PIN_OUTPUT) {
            CDB_ATOM_NODE* ibuf = enum_setting(atom(IBUF, name + "~ibuf"), 19, 1);
            connect(node, 3, ibuf, 10);
        }
        if (direction != DIR::PIN_INPUT) {
            CDB_ATOM_NODE* obuf = enum_setting(atom(OBUF, name + "~obuf"), 19, 2);
            connect(obuf, 3, node, 19);
        }
        return node;
    }
};

// ---- Columns ----

TEST_F(PIN_TABLE_TEST, ColumnsFollowTheDeviceCapabilitiesAndEveryRowMatchesItsHeader) {
    struct CONFIG {
        const char* name;
        std::function<void(PIN_TABLE_TEST&)> setup;
        HEADER input, output, bidir;
    };
    const std::vector<CONFIG> configs = {
        {"no capabilities",
         [](PIN_TABLE_TEST&) {
             acf_set_variable_families(static_cast<ACF_VARIABLE_TYPE_ENUM>(886), {});
             acf_set_variable_families(static_cast<ACF_VARIABLE_TYPE_ENUM>(788), {});
             SIN_VALUE_UTILS::set_advanced_io_analysis_enabled(true);
         },
         {RDB_TBLHDR_PIN_NAME, RDB_TBLHDR_PIN_ID, RDB_BANK_ID, LOC13, LOC14, RDB_TBLHDR_COMBINATIONAL_FANOUT,
          RDB_TBLHDR_REGISTERED_FANOUT, RDB_TBLHDR_GLOBAL, RDB_IO_STANDARD, RDB_TBLHDR_LOCATION_ASSIGNED_BY},
         // The I/O pads' slew rate is their output buffer's number: the column is not a Yes/No one.
         {RDB_TBLHDR_PIN_NAME, RDB_TBLHDR_PIN_ID, RDB_BANK_ID, LOC13, LOC14, RDB_TBLHDR_OUTPUT_REG,
          RDB_TBLHDR_SLEW_RATE, RDB_OPEN_DRAIN, "TRI Primitive", RDB_IO_STANDARD,
          RDB_TBLHDR_LOCATION_ASSIGNED_BY, RDB_TBLHDR_OUTPUT_ENABLE_SOURCE, RDB_TBLHDR_OUTPUT_ENABLE_GROUP},
         {RDB_TBLHDR_PIN_NAME, RDB_TBLHDR_PIN_ID, RDB_BANK_ID, LOC13, LOC14, RDB_TBLHDR_COMBINATIONAL_FANOUT,
          RDB_TBLHDR_REGISTERED_FANOUT, RDB_TBLHDR_GLOBAL, RDB_TBLHDR_OUTPUT_REG, RDB_TBLHDR_SLEW_RATE,
          RDB_OPEN_DRAIN, RDB_IO_STANDARD, RDB_TBLHDR_LOCATION_ASSIGNED_BY, RDB_TBLE_HDR_LOAD,
          RDB_TBLHDR_OUTPUT_ENABLE_SOURCE, RDB_TBLHDR_OUTPUT_ENABLE_GROUP}},
        {"every capability, termination control block",
         [](PIN_TABLE_TEST& t) {
             t.set_basic_flags({10, 11, 12, 14, 15, 16, 17, 18, 20, 21});
             DEV_DEVICE_DATA& d = t.device_data();
             d.m_pad_info.set_bool_data(5, true);
             d.add_element(static_cast<DEV_ELEMENT_ENUM>(IO_ELEMENT)).set_bool_data(5, true);
             DEV_IO_STANDARD_DESC& standard = d.add_io_standard(static_cast<DEV_IO_STANDARD_ENUM>(4));
             for (int table : {9, 13, 14})
                 standard.set_2d_int_data(table, {{1}});
         },
         {RDB_TBLHDR_PIN_NAME, RDB_TBLHDR_PIN_ID, RDB_BANK_ID, LOC13, LOC14, RDB_TBLHDR_COMBINATIONAL_FANOUT,
          RDB_TBLHDR_REGISTERED_FANOUT, RDB_TBLHDR_GLOBAL, RDB_TBLHDR_INPUT_REG, RDB_TBLHDR_POWERS_UP,
          RDB_TBLHDR_PCI_IO, RDB_BUS_HOLD, RDB_WEAK_PULL_UP, RDB_TBLHDR_TURBO_BIT, RDB_IO_STANDARD,
          RDB_TBLHDR_OCT_IMPEDANCE_MATCHING, RDB_TERMINATION_CONTROL_BLOCK, RDB_TBLHDR_LOCATION_ASSIGNED_BY},
         {RDB_TBLHDR_PIN_NAME,
          RDB_TBLHDR_PIN_ID,
          RDB_BANK_ID,
          LOC13,
          LOC14,
          RDB_TBLHDR_OUTPUT_REG,
          RDB_TBLHDR_OE_REG,
          RDB_TBLHDR_POWERS_UP,
          RDB_TBLHDR_SLEW_RATE,
          RDB_TBLHDR_PCI_IO,
          RDB_OPEN_DRAIN,
          "TRI Primitive",
          RDB_BUS_HOLD,
          RDB_WEAK_PULL_UP,
          RDB_TBLHDR_TURBO_BIT,
          RDB_IO_STANDARD,
          RDB_CURRENT_STRENGTH,
          RDB_TBLHDR_OCT_IMPEDANCE_MATCHING,
          RDB_TERMINATION_CONTROL_BLOCK,
          RDB_TBLHDR_IO_BYPASS_OUT,
          RDB_TBLE_HDR_OUTPUT_BUFFER_PRE_EMPHASIS,
          RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE,
          RDB_OUTPUT_BUFFER_DUTY_CYCLE_DELAY,
          RDB_OUTPUT_BUFFER_DUTY_CYCLE_CONTROL,
          RDB_TBLHDR_LOCATION_ASSIGNED_BY,
          RDB_TBLE_HDR_LOAD,
          RDB_TBLHDR_OUTPUT_ENABLE_SOURCE,
          RDB_TBLHDR_OUTPUT_ENABLE_GROUP},
         {RDB_TBLHDR_PIN_NAME,
          RDB_TBLHDR_PIN_ID,
          RDB_BANK_ID,
          LOC13,
          LOC14,
          RDB_TBLHDR_COMBINATIONAL_FANOUT,
          RDB_TBLHDR_REGISTERED_FANOUT,
          RDB_TBLHDR_GLOBAL,
          RDB_TBLHDR_INPUT_REG,
          RDB_TBLHDR_OUTPUT_REG,
          RDB_TBLHDR_OE_REG,
          RDB_TBLHDR_POWERS_UP,
          RDB_TBLHDR_SLEW_RATE,
          RDB_TBLHDR_PCI_IO,
          RDB_OPEN_DRAIN,
          RDB_BUS_HOLD,
          RDB_WEAK_PULL_UP,
          RDB_TBLHDR_TURBO_BIT,
          RDB_IO_STANDARD,
          RDB_CURRENT_STRENGTH,
          RDB_INPUT_TERMINATION,
          RDB_OUTPUT_TERMINATION,
          RDB_TERMINATION_CONTROL_BLOCK,
          RDB_TBLHDR_IO_BYPASS_OUT,
          RDB_OUTPUT_BUFFER_DUTY_CYCLE_DELAY,
          RDB_OUTPUT_BUFFER_DUTY_CYCLE_CONTROL,
          RDB_TBLHDR_LOCATION_ASSIGNED_BY,
          RDB_TBLE_HDR_LOAD,
          RDB_TBLHDR_OUTPUT_ENABLE_SOURCE,
          RDB_TBLHDR_OUTPUT_ENABLE_GROUP}},
        {"termination without a control block, no slew rate",
         [](PIN_TABLE_TEST& t) {
             t.set_basic_flags({17});
             t.device_data().m_pad_info.set_bool_data(5, false);
             acf_set_variable_families(static_cast<ACF_VARIABLE_TYPE_ENUM>(886), {});
             acf_set_variable_families(static_cast<ACF_VARIABLE_TYPE_ENUM>(788), {});
         },
         {RDB_TBLHDR_PIN_NAME, RDB_TBLHDR_PIN_ID, RDB_BANK_ID, LOC13, LOC14, RDB_TBLHDR_COMBINATIONAL_FANOUT,
          RDB_TBLHDR_REGISTERED_FANOUT, RDB_TBLHDR_GLOBAL, RDB_IO_STANDARD, RDB_TBLHDR_OCT_IMPEDANCE_MATCHING,
          RDB_TBLHDR_LOCATION_ASSIGNED_BY},
         {RDB_TBLHDR_PIN_NAME, RDB_TBLHDR_PIN_ID, RDB_BANK_ID, LOC13, LOC14, RDB_TBLHDR_OUTPUT_REG,
          RDB_OPEN_DRAIN, "TRI Primitive", RDB_IO_STANDARD, RDB_TBLHDR_OCT_IMPEDANCE_MATCHING,
          RDB_TBLHDR_LOCATION_ASSIGNED_BY, RDB_TBLE_HDR_LOAD, RDB_TBLHDR_OUTPUT_ENABLE_SOURCE,
          RDB_TBLHDR_OUTPUT_ENABLE_GROUP},
         {RDB_TBLHDR_PIN_NAME, RDB_TBLHDR_PIN_ID, RDB_BANK_ID, LOC13, LOC14, RDB_TBLHDR_COMBINATIONAL_FANOUT,
          RDB_TBLHDR_REGISTERED_FANOUT, RDB_TBLHDR_GLOBAL, RDB_TBLHDR_OUTPUT_REG, RDB_OPEN_DRAIN,
          RDB_IO_STANDARD, RDB_TBLHDR_OCT_IMPEDANCE_MATCHING, RDB_TBLHDR_LOCATION_ASSIGNED_BY,
          RDB_TBLE_HDR_LOAD, RDB_TBLHDR_OUTPUT_ENABLE_SOURCE, RDB_TBLHDR_OUTPUT_ENABLE_GROUP}},
    };
    for (const CONFIG& config : configs) {
        SCOPED_TRACE(config.name);
        start_over();
        config.setup(*this);
        make_device();
        io_pad("in_pad", DIR::PIN_INPUT, 0);
        io_pad("out_pad", DIR::PIN_OUTPUT, 2);
        io_pad("bidir_pad", DIR::PIN_BIDIR, 3);
        pin("in_unplaced", DIR::PIN_INPUT);
        const ROWS input = panel(&RPT_COLLECTOR::collect_input_pin_table);
        const ROWS output = panel(&RPT_COLLECTOR::collect_output_pin_table);
        const ROWS bidir = panel(&RPT_COLLECTOR::collect_bidir_pin_table);
        EXPECT_EQ(input.at(0), config.input);
        EXPECT_EQ(output.at(0), config.output);
        EXPECT_EQ(bidir.at(0), config.bidir);
        EXPECT_EQ(input.size(), 3u);
        EXPECT_EQ(output.size(), 2u);
        EXPECT_EQ(bidir.size(), 2u);
        expect_rows_as_long_as_header(input, "input");
        expect_rows_as_long_as_header(output, "output");
        expect_rows_as_long_as_header(bidir, "bidir");
    }
}

TEST_F(PIN_TABLE_TEST, DeviceWithoutLocationDataHasNoLocationColumns) {
    device_data().m_has_die = false;
    make_device();
    pin("p", DIR::PIN_INPUT, 0);
    const ROWS input = panel(&RPT_COLLECTOR::collect_input_pin_table);
    EXPECT_EQ(input.at(0), (HEADER{RDB_TBLHDR_PIN_NAME, RDB_TBLHDR_PIN_ID, RDB_BANK_ID,
                                   RDB_TBLHDR_COMBINATIONAL_FANOUT, RDB_TBLHDR_REGISTERED_FANOUT,
                                   RDB_TBLHDR_GLOBAL, RDB_IO_STANDARD, RDB_TBLHDR_LOCATION_ASSIGNED_BY}));
    expect_rows_as_long_as_header(input, "input");
}

TEST_F(PIN_TABLE_TEST, OutputAndBidirTablesNeedPadInformation) {
    device_data().m_has_pads = false;
    make_device();
    EXPECT_INTERNAL_ERROR(collector().collect_output_pin_table(), "pad_info!=0", "RPT");
    EXPECT_INTERNAL_ERROR(collector().collect_bidir_pin_table(), "pad_info!=0", "RPT");
}

// ---- Rows ----

TEST_F(PIN_TABLE_TEST, RowsAreTheUserPinsOfTheDirectionSortedByName) {
    make_device();
    pin("zeta", DIR::PIN_INPUT, 1);
    pin("alpha", DIR::PIN_INPUT);
    pin("out", DIR::PIN_OUTPUT);
    pin("both", DIR::PIN_BIDIR);
    cdb_atom_set_excluded_from_pin_reports(pin("excluded", DIR::PIN_INPUT), true);
    CUT_ATOM_IO::pin_data(pin("skipped", DIR::PIN_INPUT)).skipped = true;
    CUT_ATOM_IO_PIN_DATA& kept = CUT_ATOM_IO::pin_data(pin("class_1", DIR::PIN_INPUT, 2));
    kept.skipped = true;
    kept.pin_classes = 1u << 1;
    // An excluded pin of another type is still a user pin.
    cdb_atom_set_excluded_from_pin_reports(io_pad("pad", DIR::PIN_INPUT, 3), true);
    atom(LCELL_COMB, "logic");
    hdb_make_instance_name("top|zeta")
        ->set_location_option(static_cast<ACF_VARIABLE_TYPE_ENUM>(200), "PIN_A2");

    const ROWS input = panel(&RPT_COLLECTOR::collect_input_pin_table);
    expect_rows_as_long_as_header(input, "input");
    EXPECT_EQ(column(input, RDB_TBLHDR_PIN_NAME), (HEADER{"alpha", "class_1", "pad", "zeta"}));
    EXPECT_EQ(column(input, RDB_TBLHDR_PIN_ID), (HEADER{RDB_UNASSIGNED, "A3", "A4", "A2"}));
    EXPECT_EQ(column(input, RDB_BANK_ID), (HEADER{RDB_NONE, "2", "2", "1"}));
    EXPECT_EQ(column(input, LOC13), (HEADER{RDB_NONE, "9", "9", "0"}));
    EXPECT_EQ(column(input, LOC14), (HEADER{RDB_NONE, "2", "3", "1"}));
    EXPECT_EQ(column(input, RDB_IO_STANDARD), (HEADER(4, "3.3-V LVTTL")));
    EXPECT_EQ(column(input, RDB_TBLHDR_LOCATION_ASSIGNED_BY),
              (HEADER{RDB_FITTER, RDB_FITTER, RDB_FITTER, RDB_USER}));
    EXPECT_EQ(column(panel(&RPT_COLLECTOR::collect_output_pin_table), RDB_TBLHDR_PIN_NAME), (HEADER{"out"}));
    EXPECT_EQ(column(panel(&RPT_COLLECTOR::collect_bidir_pin_table), RDB_TBLHDR_PIN_NAME), (HEADER{"both"}));
}

TEST_F(PIN_TABLE_TEST, DesignWithoutPinsOfADirectionGivesTheHeaderAlone) {
    make_device();
    pin("in", DIR::PIN_INPUT);
    EXPECT_EQ(panel(&RPT_COLLECTOR::collect_output_pin_table).size(), 1u);
    EXPECT_EQ(panel(&RPT_COLLECTOR::collect_bidir_pin_table).size(), 1u);
}

TEST_F(PIN_TABLE_TEST, NullAtomInTheNetlistIsAnInternalError) {
    make_device();
    pin("in", DIR::PIN_INPUT);
    m_builder->add_null_entry();
    EXPECT_INTERNAL_ERROR(collector().collect_output_pin_table(), "atom != NULL", "RPT");
}

TEST_F(PIN_TABLE_TEST, PinFeedingAReferenceClockDividerShowsTheDividerTermination) {
    set_basic_flags({17});
    make_device();
    CDB_ATOM_NODE* refclk = pin("refclk", DIR::PIN_INPUT);
    CDB_ATOM_NODE* partner = pin("refclk_n", DIR::PIN_INPUT);
    pin("plain", DIR::PIN_INPUT);
    CUT_ATOM_IO::pin_data(refclk).partner = partner;
    CDB_ATOM_NODE* divider = atom(162, "divider");
    connect(refclk, 3, divider, 69);
    CGA_SETTING_STORE::get().set_enum(divider->get_id(), 67, 2);

    const ROWS input = panel(&RPT_COLLECTOR::collect_input_pin_table);
    EXPECT_EQ(column(input, RDB_TBLHDR_OCT_IMPEDANCE_MATCHING),
              (HEADER{"Off", "DC coupling, external termination", "DC coupling, external termination"}));
}

// A reference-clock divider whose input 69 no pin drives (left unconnected, or a logic cell's output) is
// left out of the termination cells instead of stopping the report: every pin keeps its own cell, and a
// divider fed by a pin still gives that pin its text.
TEST_F(PIN_TABLE_TEST, ReferenceClockDividerFedByNoPinLeavesThePinsTheirOwnTermination) {
    set_basic_flags({17});
    make_device();
    CDB_ATOM_NODE* refclk = pin("refclk", DIR::PIN_INPUT);
    pin("plain", DIR::PIN_INPUT);
    atom(162, "unconnected_divider");
    connect(atom(LCELL_COMB, "core_clock"), 0, atom(162, "core_divider"), 69);
    CDB_ATOM_NODE* fed = atom(162, "fed_divider");
    connect(refclk, 3, fed, 69);
    CGA_SETTING_STORE::get().set_enum(fed->get_id(), 67, 2);

    const ROWS input = panel(&RPT_COLLECTOR::collect_input_pin_table);
    EXPECT_EQ(column(input, RDB_TBLHDR_PIN_NAME), (HEADER{"plain", "refclk"}));
    EXPECT_EQ(column(input, RDB_TBLHDR_OCT_IMPEDANCE_MATCHING),
              (HEADER{"Off", "DC coupling, external termination"}));
}

// ---- Output enable ----

TEST_F(PIN_TABLE_TEST, OutputEnableSourceAndGroup) {
    make_device();
    const auto var = static_cast<ACF_VARIABLE_TYPE_ENUM>(659);
    auto enable = [this](CDB_ATOM_NODE* target) {
        CDB_ATOM_NODE* en = atom(LCELL_COMB, target->get_name() + "_en");
        return connect(en, 9, target, 21);
    };
    auto group = [var](const std::string& name, int value) {
        hdb_make_instance_name("top|" + name)->set_int_option(var, value);
    };
    constexpr int NO_GROUP = INT_MIN;
    // A plain pin of that direction, with or without an enable, and its group assignment.
    auto plain_pin = [&](const char* name, DIR::PIN_DIRECTION direction, bool enabled, int group_value) {
        return [&, name, direction, enabled, group_value] {
            CDB_ATOM_NODE* p = pin(name, direction);
            if (enabled)
                enable(p);
            if (group_value != NO_GROUP)
                group(name, group_value);
            return p;
        };
    };
    // An output pad on that pad whose buffer has a negative group, after `more` has wired the buffer.
    auto negative_pad = [&](const std::string& name, int pad, std::function<void(CDB_ATOM_NODE*)> more) {
        return [&, name, pad, more] {
            CDB_ATOM_NODE* p = io_pad(name, DIR::PIN_OUTPUT, pad);
            more(m_builder->atom(name + "~obuf"));
            group(name + "~obuf", -1);
            return p;
        };
    };
    struct CASE {
        const char* name;
        std::function<CDB_ATOM_NODE*()> build;
        const char* source;
        const char* group;
    };
    const std::vector<CASE> cases = {
        {"output with group 3", plain_pin("o_group", DIR::PIN_OUTPUT, true, 3), "-", "Group 3"},
        {"output without a group assignment", plain_pin("o_none", DIR::PIN_OUTPUT, true, NO_GROUP), "-", "-"},
        {"output pad: negative group on its buffer, none on the pin's output",
         negative_pad("o_pad", 0, [&](CDB_ATOM_NODE* obuf) { enable(obuf); }), "top|o_pad~obuf_en", "-"},
        {"output pad with an inverted enable",
         negative_pad("o_inv", 1,
                      [&](CDB_ATOM_NODE* obuf) {
                          enable(obuf);
                          m_builder->set_inverted(obuf, DB_OUTPUT_ENABLE, 0);
                      }),
         "top|o_inv~obuf_en (inverted)", "-"},
        {"open-drain output pad whose enable is tied to VCC",
         negative_pad("o_od", 2,
                      [&](CDB_ATOM_NODE* obuf) {
                          m_builder->tie_vcc(obuf, DB_OUTPUT_ENABLE, 0);
                          connect(atom(LCELL_FF, "o_od_data"), 10, obuf, 9);
                          CUT_ATOM_IO::pin_data(obuf).open_drain = true;
                      }),
         "top|o_od_data (inverted)", "-"},
        {"output pad with a negative group and no enable", negative_pad("o_noen", 3, [](CDB_ATOM_NODE*) {}),
         "-", "-"},
        {"output pad: negative groups on the buffer and on the pin",
         negative_pad("o_both", 3,
                      [&](CDB_ATOM_NODE* obuf) {
                          enable(obuf);
                          group("o_both", -1);
                      }),
         "-", "-"},
        {"bidir without a group", plain_pin("b_none", DIR::PIN_BIDIR, true, NO_GROUP), "top|b_none_en", "-"},
        {"bidir with group 2", plain_pin("b_group", DIR::PIN_BIDIR, true, 2), "-", "Group 2"},
        {"bidir with a negative group keeps the caller's texts", plain_pin("b_neg", DIR::PIN_BIDIR, true, -1),
         "caller", "caller"},
        {"input pin is left alone", plain_pin("i", DIR::PIN_INPUT, false, 3), "caller", "caller"},
    };
    for (const CASE& c : cases) {
        CDB_ATOM_NODE* p = c.build();
        std::string source = "caller", group_text = "caller";
        collector().get_output_enable_source_and_group(p, source, group_text);
        EXPECT_EQ(source, c.source) << c.name;
        EXPECT_EQ(group_text, c.group) << c.name;
    }
}

// ---- Cells ----

TEST_F(PIN_TABLE_TEST, FanOutOfAnInputPadLooksThroughWiresAndSkipsDelayChainsAndDataRegisters) {
    make_device();
    CDB_ATOM_NODE* pad = io_pad("in", DIR::PIN_INPUT, 0);
    CDB_ATOM_NODE* ibuf = m_builder->atom("in~ibuf");
    CDB_ATOM_NODE* reg = atom(FF, "reg");
    connect(ibuf, 114, atom(LCELL_COMB, "c1"), 0);
    CDB_ATOM_NODE* wire = atom(28, "wire");
    connect(ibuf, 114, wire, 0);
    connect(wire, 3, atom(LCELL_COMB, "c2"), 0);
    connect(wire, 3, atom(LCELL_COMB, "c3"), 1);
    // A register the pin drives at another input than its data (a clock, a clear) is no input
    // register: the input register is the one fed at its data input.
    CDB_ATOM_NODE* clocked = atom(FF, "clocked");
    connect(ibuf, 114, clocked, 0);
    connect(clocked, 10, atom(LCELL_COMB, "k1"), 0);
    connect(ibuf, 114, reg, 19);
    connect(ibuf, 114, atom(20, "chain"), 19);
    connect(ibuf, 114, atom(16, "ddio"), 19);
    connect(reg, 10, atom(LCELL_COMB, "r1"), 0);
    connect(reg, 10, atom(LCELL_COMB, "r2"), 0);
    // A loop of wires ends the walk.
    CDB_ATOM_NODE* loop_a = atom(28, "loop_a");
    CDB_ATOM_NODE* loop_b = atom(28, "loop_b");
    connect(ibuf, 114, loop_a, 0);
    connect(loop_a, 3, loop_b, 0);
    connect(loop_b, 3, loop_a, 1);

    EXPECT_EQ(rpt_get_pin_combinational_fanout(pad), "5"); // c1, c2, c3 and the two registers
    EXPECT_EQ(rpt_get_pin_registered_fanout(pad), "2");    // r1 and r2 behind the input register

    CUT_ATOM_IO::pin_data(pad).buffers_shared = true;
    EXPECT_EQ(rpt_get_pin_combinational_fanout(pad), "0");
    EXPECT_EQ(rpt_get_pin_registered_fanout(pad), "0");

    CDB_ATOM_NODE* no_ibuf = pin("no_ibuf", DIR::PIN_INPUT, 1, IO_PAD);
    EXPECT_EQ(rpt_get_pin_combinational_fanout(no_ibuf), "0");
    EXPECT_EQ(rpt_get_pin_registered_fanout(no_ibuf), "0");
    CDB_ATOM_NODE* idle = io_pad("idle", DIR::PIN_INPUT, 2);
    EXPECT_EQ(rpt_get_pin_combinational_fanout(idle), "0");

    // A plain pin counts the atoms its outputs feed, split by registered outputs.
    CDB_ATOM_NODE* plain = pin("plain", DIR::PIN_INPUT);
    connect(plain, 3, atom(LCELL_COMB, "p1"), 0);
    connect(plain, 3, m_builder->atom("p1"), 1);
    connect(plain, 10, atom(LCELL_COMB, "p2"), 0);
    EXPECT_EQ(rpt_get_pin_combinational_fanout(plain), "1");
    EXPECT_EQ(rpt_get_pin_registered_fanout(plain), "1");
}

TEST_F(PIN_TABLE_TEST, OutputRegisterIsFoundThroughDelayChains) {
    make_device();
    std::unique_ptr<CUT_ATOM_IO> io(CUT_ATOM_IO::create_util(nullptr, FAMILY, false));
    CDB_ATOM_NODE* direct = io_pad("direct", DIR::PIN_OUTPUT, 0);
    connect(atom(FF, "direct_reg"), 10, m_builder->atom("direct~obuf"), 9);
    CDB_ATOM_NODE* chained = io_pad("chained", DIR::PIN_OUTPUT, 1);
    CDB_ATOM_NODE* chain1 = atom(20, "chain1");
    CDB_ATOM_NODE* chain2 = atom(20, "chain2");
    connect(chain1, 3, m_builder->atom("chained~obuf"), 9);
    connect(chain2, 3, chain1, 19);
    connect(atom(FF, "chained_reg"), 10, chain2, 19);
    CDB_ATOM_NODE* comb = io_pad("comb", DIR::PIN_OUTPUT, 2);
    connect(atom(LCELL_COMB, "comb_lut"), 9, m_builder->atom("comb~obuf"), 9);
    CDB_ATOM_NODE* tied = io_pad("tied", DIR::PIN_OUTPUT, 3);
    m_builder->tie_gnd(m_builder->atom("tied~obuf"), in(9), 0);
    CDB_ATOM_NODE* reported = pin("reported", DIR::PIN_OUTPUT);
    CUT_ATOM_IO::pin_data(reported).output_register = true;

    EXPECT_EQ(rpt_get_pin_output_register(direct, io.get()), RDB_YES);
    EXPECT_EQ(rpt_get_pin_output_register(chained, io.get()), RDB_YES);
    EXPECT_EQ(rpt_get_pin_output_register(comb, io.get()), RDB_NO);
    EXPECT_EQ(rpt_get_pin_output_register(tied, io.get()), RDB_NO);
    EXPECT_EQ(rpt_get_pin_output_register(reported, io.get()), RDB_YES);
    EXPECT_EQ(rpt_get_pin_output_register(pin("plain", DIR::PIN_OUTPUT), io.get()), RDB_NO);
    EXPECT_INTERNAL_ERROR(rpt_get_pin_output_register(direct, nullptr), "atom != NULL && cut_io != NULL",
                          "RPT");
}

TEST_F(PIN_TABLE_TEST, ElectricalCellsAndTheirFallbacks) {
    make_device();
    std::unique_ptr<CUT_ATOM_IO> io(CUT_ATOM_IO::create_util(nullptr, FAMILY, false));
    CDB_ATOM_NODE* pad = io_pad("pad", DIR::PIN_OUTPUT, 0);
    CDB_ATOM_NODE* obuf = m_builder->atom("pad~obuf");
    CDB_ATOM_NODE* plain = pin("plain", DIR::PIN_OUTPUT);

    // Settings read as all ones show "No".
    int_setting(obuf, 285, -1);
    int_setting(obuf, 99, 2);
    EXPECT_EQ(rpt_get_pin_slew_rate(pad), RDB_NO);
    EXPECT_EQ(rpt_get_pin_pre_emphasis(pad), "2");
    EXPECT_EQ(rpt_get_pin_differential_voltage(pad), RDB_NO);
    int_setting(obuf, 285, 1);
    EXPECT_EQ(rpt_get_pin_slew_rate(pad), "1");
    EXPECT_EQ(rpt_get_pin_slew_rate(plain), RDB_NO);
    cdb_atom_set_slow_slew_rate(plain, true);
    EXPECT_EQ(rpt_get_pin_slew_rate(plain), RDB_YES);
    EXPECT_INTERNAL_ERROR(rpt_get_pin_pre_emphasis(plain), "atom->is_io_pad()", "RPT");

    // On-chip termination of a pad is its buffer's setting, which must be there.
    EXPECT_EQ(rpt_get_pin_oct_impedance_matching(pad, io.get(), false), "Series 25 Ohm");
    CUT_ATOM_IO::pin_data(plain).oct_impedance_matching = 4;
    EXPECT_EQ(rpt_get_pin_oct_impedance_matching(plain, io.get(), false), "Parallel 50 Ohm");
    CGA_SETTING_STORE::get().erase(obuf->get_id(), CGA_KIND_ENUM, 19);
    EXPECT_INTERNAL_ERROR(rpt_get_pin_oct_impedance_matching(pad, io.get(), false), "res", "RPT");

    // Current strength: none under series or parallel termination, PCI-compliant for PCI standards.
    EXPECT_EQ(rpt_get_pin_current_strength(plain, io.get()), RDB_NONE);
    CUT_ATOM_IO::pin_data(plain).oct_impedance_matching = 1;
    CUT_ATOM_IO::pin_data(plain).current_strength = 3;
    EXPECT_EQ(rpt_get_pin_current_strength(plain, io.get()), "8mA");
    plain->set_io_standard(static_cast<DEV_IO_STANDARD_ENUM>(14));
    EXPECT_EQ(rpt_get_pin_current_strength(plain, io.get()), RDB_PCI_COMPLIANT);

    // Load: the pin's own, else its standard's default, else unspecified.
    SIN_VALUE_UTILS::set_io_output_load(pad, 7);
    EXPECT_EQ(rpt_get_pin_output_load(pad), "7 pF");
    EXPECT_EQ(rpt_get_pin_output_load(pin("std", DIR::PIN_OUTPUT)), "10 pF");
    EXPECT_EQ(rpt_get_pin_output_load(plain), "Unspecified");

    // Duty cycle cells are empty for pins that drive nothing out.
    CDB_ATOM_NODE* input = pin("input", DIR::PIN_INPUT);
    EXPECT_EQ(rpt_get_pin_duty_cycle_control(input, io.get()), "");
    EXPECT_EQ(rpt_get_pin_duty_cycle_delay(plain, io.get()), "");
    CUT_ATOM_IO::pin_data(pad).output_duty_cycle_delay = 3;
    EXPECT_EQ(rpt_get_pin_duty_cycle_delay(pad, io.get()), "3");
    EXPECT_EQ(rpt_get_pin_duty_cycle_control(plain, io.get()), "Off");
    EXPECT_EQ(rpt_get_pin_weak_pull_up(plain, io.get()), "Off");
}

TEST_F(PIN_TABLE_TEST, TerminationControlBlockIsFoundDirectlyOrThroughItsLogic) {
    make_device();
    CDB_ATOM_NODE* direct = io_pad("direct", DIR::PIN_OUTPUT, 0);
    connect(atom(30, "tcb_a"), 3, m_builder->atom("direct~obuf"), 390);
    CDB_ATOM_NODE* via_logic = io_pad("via_logic", DIR::PIN_OUTPUT, 1);
    CDB_ATOM_NODE* logic = atom(32, "s2p");
    connect(logic, 3, m_builder->atom("via_logic~obuf"), 390);
    connect(atom(30, "tcb_b"), 3, logic, 7176);
    CDB_ATOM_NODE* other = io_pad("other", DIR::PIN_OUTPUT, 2);
    connect(atom(LCELL_COMB, "lut"), 9, m_builder->atom("other~obuf"), 390);

    EXPECT_EQ(rpt_get_pin_termination_control_block(direct), "top|tcb_a");
    EXPECT_EQ(rpt_get_pin_termination_control_block(via_logic), "top|tcb_b");
    EXPECT_EQ(rpt_get_pin_termination_control_block(other), RDB_NONE);
    EXPECT_EQ(rpt_get_pin_termination_control_block(pin("plain", DIR::PIN_OUTPUT)), RDB_NONE);
}

TEST_F(PIN_TABLE_TEST, ExcludedPinAtomsArePinsOfType5WhoseAttachmentSaysSo) {
    CDB_ATOM_NODE* plain = pin("plain", DIR::PIN_INPUT);
    CDB_ATOM_NODE* flagged = pin("flagged", DIR::PIN_INPUT);
    CDB_ATOM_NODE* flagged_pad = pin("flagged_pad", DIR::PIN_INPUT, -1, IO_PAD);
    cdb_atom_set_excluded_from_pin_reports(flagged, true);
    cdb_atom_set_excluded_from_pin_reports(flagged_pad, true);
    EXPECT_FALSE(rpt_is_excluded_pin_atom(plain));
    EXPECT_TRUE(rpt_is_excluded_pin_atom(flagged));
    EXPECT_FALSE(rpt_is_excluded_pin_atom(flagged_pad));
    EXPECT_FALSE(rpt_is_excluded_pin_atom(atom(LCELL_COMB, "lut")));
}

TEST_F(PIN_TABLE_TEST, MigrationColumnShowsThePinInTheMigrationPackage) {
    DEV_DATABASE_BUILDER b;
    b.family(FAMILY)->traits.insert(38);
    device_data().m_packages.at(static_cast<DEV_PACKAGE_ENUM>(1)).pins[0].data.set_string_data(2, "B7");
    b.add_part(static_cast<DEV_PART_ENUM>(901), "TF1Q", DEVICE).package = static_cast<DEV_PACKAGE_ENUM>(1);
    b.add_migration_set({PART, static_cast<DEV_PART_ENUM>(901)}, 4);
    make_device();
    m_chip->set_part_enum(PART);
    m_chip->set_dev_mig_targeted_device({"TF1Q"});
    m_chip->set_dev_mig_base_pin_tandemfoot(true);
    m_cap->set_enum_option(static_cast<ACF_VARIABLE_TYPE_ENUM>(297), static_cast<ACF_ENUM_VALUE_ENUM>(43));
    pin("placed", DIR::PIN_INPUT, 0);
    pin("unplaced", DIR::PIN_INPUT);

    const ROWS input = panel(&RPT_COLLECTOR::collect_input_pin_table);
    expect_rows_as_long_as_header(input, "input");
    EXPECT_EQ(input.at(0).at(3), RDB_TBLHDR_MIGRATION_PIN_ID);
    EXPECT_EQ(column(input, RDB_TBLHDR_MIGRATION_PIN_ID), (HEADER{"B7", RDB_UNASSIGNED}));
}

} // namespace

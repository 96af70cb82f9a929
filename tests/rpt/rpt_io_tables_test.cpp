// The I/O bank usage table (panel 19) and the I/O standard usage table (panel 63).
#include "rpt_pin_fixture.h"

#include "devicetext/dev_strings.h"
#include "netutil/cut_atom_util.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_texts.h"

#include <set>

namespace {

using namespace rpt_pin_test;
using PD = CDB_ATOM_NETLIST_BUILDER::PIN_DIRECTION;

constexpr auto OLD_FAMILY = static_cast<DEV_FAMILY_ENUM>(21);
const auto V18 = static_cast<DEV_VOLTAGE_ENUM>(26);
const auto V25 = static_cast<DEV_VOLTAGE_ENUM>(29);
const auto V12 = static_cast<DEV_VOLTAGE_ENUM>(20);

// Four banks: 0 and 1 hold the fixture's pads 0 to 3, bank 2 is a transceiver bank with pad 4, bank 3 has
// an unbonded pad 5. Package pins 6 to 8 are a VCCPD pin of bank 1, a VCCCLKIN pin of bank 2 and a VREF
// pin of bank 0.
class IO_BANK_TEST : public PIN_PANEL_TEST {
protected:
    void SetUp() override {
        PIN_PANEL_TEST::SetUp();
        DEV_DATABASE_BUILDER b;
        b.family(FAMILY)->traits.insert(114);
        b.add_family(OLD_FAMILY, "Oldfam");
        b.family(OLD_FAMILY)->new_ddb_support = false;
        DEV_DEVICE_DATA& d = device_data();
        d.m_pad_info.set_int_data(4, 4);
        d.m_pad_info.set_bool_data(2, true);
        d.m_pad_info.set_2d_int_data(5, {{2}});
        DEV_PACKAGE_RECORD& package = d.m_packages[1];
        for (ulong32 i = 4; i < 6; ++i) {
            d.add_gid(PAD_GID + i, static_cast<DEV_ELEMENT_ENUM>(IO_ELEMENT));
            d.add_pad().gid = PAD_GID + i;
            package.pins.push_back({"A" + std::to_string(i + 1), {static_cast<ulong32>(i)}, {}});
        }
        for (ulong32 i = 0; i < 6; ++i) {
            DEV_PAD_RECORD& pad = d.m_pads[i];
            pad.data.set_int_data(2, i < 2 ? 0 : i < 4 ? 1 : static_cast<long32>(i) - 2);
            pad.data.set_bool_data(0, i != 5);
            pad.data.set_bool_data(7, true);
            package.pins[i].data.set_bool_data(0, true);
        }
        // A2 is a configuration-only pin.
        package.pins[1].data.set_bool_data(29, true);
        DEV_PIN_RECORD vccpd{"VCCPD1", {}, {}};
        vccpd.data.set_bool_data(10, true);
        vccpd.data.set_int_data(2, 1);
        package.pins.push_back(vccpd);
        DEV_PIN_RECORD clkin{"VCCCLKIN2", {}, {}};
        clkin.data.set_int_data(11, 16);
        clkin.data.set_int_data(2, 2);
        package.pins.push_back(clkin);
        DEV_PIN_RECORD vref{"VREF0", {}, {}};
        vref.data.set_bool_data(15, true);
        vref.data.set_int_data(2, 0);
        package.pins.push_back(vref);
        m_chip->set_default_io_standard(static_cast<DEV_IO_STANDARD_ENUM>(4), 4, V18);
        m_chip->set_dev_voltage_at_iobank(2, V25);
        m_chip->set_voltage_at_pin(6, V25);
        m_chip->set_voltage_at_pin(7, V12);
        m_chip->set_voltage_at_pin(8, V12);
    }

    ROWS bank_panel(DEV_FAMILY_ENUM internal = FAMILY) {
        m_objects.emplace_back(collector(internal).collect_io_bank_usage_table());
        return texts_of(m_objects.back().get());
    }
};

TEST_F(IO_BANK_TEST, bonded_banks_give_usage_and_voltages_transceiver_banks_keep_only_vccclkin) {
    pin("a", PD::PIN_INPUT, 0);
    pin("b", PD::PIN_INPUT, 1); // on the configuration-only pin: used, not available
    pin("c", PD::PIN_OUTPUT, 2);
    pin("floating", PD::PIN_OUTPUT);
    make_device();
    const ROWS expected = {
        {RDB_BANK_ID, RDB_USAGE, RDB_TBLHDR_VCCIO_VOLTAGE, RDB_TBLHDR_VREF_VOLTAGE, RDB_TBLHDR_VCCPD_VOLTAGE,
         RDB_TBLHDR_VCCCLKIN_VOLTAGE},
        {"1", rpt_format_usage(2, 1), volts(V18), volts(V12), RDB_NONE, RDB_NONE},
        {"2", rpt_format_usage(1, 2), volts(V18), RDB_NONE, volts(V25), RDB_NONE},
        {"3", rpt_format_usage(0, 1), RDB_NONE, RDB_NONE, RDB_NONE, volts(V12)},
        // The unplaced pin is counted here only, never as a used pad.
        {RDB_UNKNOWN_IOBANK, "1", RDB_NONE},
    };
    EXPECT_EQ(bank_panel(), expected);
}

TEST_F(IO_BANK_TEST,
       without_global_ids_in_the_internal_family_the_table_has_two_columns_and_no_unplaced_row) {
    pin("a", PD::PIN_INPUT, 0);
    pin("floating", PD::PIN_OUTPUT);
    make_device();
    const ROWS expected = {{RDB_BANK_ID, RDB_USAGE},
                           {"1", rpt_format_usage(1, 1)},
                           {"2", rpt_format_usage(0, 2)},
                           {"3", rpt_format_usage(0, 1)}};
    EXPECT_EQ(bank_panel(OLD_FAMILY), expected);
}

TEST_F(IO_BANK_TEST, a_bank_without_any_vccio_voltage_shows_none_rather_than_an_empty_cell) {
    m_chip->set_default_io_standard(static_cast<DEV_IO_STANDARD_ENUM>(4), 4, DEV_VOLTAGE_INVALID);
    make_device();
    EXPECT_EQ(bank_panel().at(1).at(2), RDB_NONE);
}

TEST_F(IO_BANK_TEST, two_vref_pins_of_one_bank_must_agree) {
    DEV_PIN_RECORD second{"VREF0B", {}, {}};
    second.data.set_bool_data(15, true);
    second.data.set_int_data(2, 0);
    device_data().m_packages[1].pins.push_back(second);
    m_chip->set_voltage_at_pin(9, V12);
    make_device();
    EXPECT_EQ(bank_panel().at(1).at(3), volts(V12));
    m_chip->set_voltage_at_pin(9, V25);
    m_collector.reset();
    EXPECT_INTERNAL_ERROR(collector().collect_io_bank_usage_table(), "Inconsistent VREF voltage for IO bank",
                          "RPT");
}

TEST_F(IO_BANK_TEST, a_vref_pad_used_as_user_io_supplies_no_vref_once_a_dual_purpose_pad_was_seen) {
    DEV_DEVICE_DATA& d = device_data();
    d.m_pad_info.set_bool_data(2, false);
    // Pad 2 (bank 1) is a dual-purpose VREF pad, pad 3 a VREF pad of the same bank.
    d.m_pads[2].data.set_bool_data(18, true);
    d.m_pads[2].data.set_bool_data(6, true);
    d.m_pads[3].data.set_bool_data(18, true);
    m_chip->set_voltage_at_pin(2, V12);
    m_chip->set_voltage_at_pin(3, V12);
    CDB_ATOM_NODE* user = pin("user", PD::PIN_INPUT, 2);
    make_device();
    EXPECT_EQ(bank_panel().at(2).at(3), volts(V12)); // pad 3 still supplies it
    m_collector.reset();
    m_chip->set_voltage_at_pin(3, static_cast<DEV_VOLTAGE_ENUM>(1));
    EXPECT_EQ(bank_panel().at(2).at(3), RDB_NONE);
    m_builder->set_bit(user, 23);
    m_collector.reset();
    EXPECT_EQ(bank_panel().at(2).at(3), volts(V12));
}

// The I/O standard table over the fixture's four pads (banks 0, 0, 1, 1); pad 3 has no bank and is a
// dedicated input.
class IO_STANDARD_TEST : public PIN_PANEL_TEST {
protected:
    void SetUp() override {
        PIN_PANEL_TEST::SetUp();
        DEV_DEVICE_DATA& d = device_data();
        d.m_pad_info.set_int_data(1, 2);
        d.m_pad_info.set_int_data(2, 2);
        d.m_pads[3].data.clear_int_data(2);
        d.m_pads[3].data.set_bool_data(61, true);
    }

    ROWS standard_panel(int base_family) {
        m_facade.script_base_family(static_cast<DEV_FAMILY_ENUM>(base_family));
        m_collector.reset();
        return panel(&RPT_COLLECTOR::collect_io_standard_table);
    }
};

// Every family keys its rows by the standard (family 37 by the VREF group too): a row per pin would list
// one standard as often as it has pins.
TEST_F(IO_STANDARD_TEST, rows_are_keyed_by_standard_and_vref_in_family_37_by_standard_in_every_other) {
    CDB_ATOM_NODE* a = pin("a", PD::PIN_INPUT, 0);
    CDB_ATOM_NODE* b = pin("b", PD::PIN_INPUT, 2);
    pin("c", PD::PIN_INPUT, 3);
    pin("floating", PD::PIN_INPUT);
    CUT_ATOM_IO::pin_data(a).vref_group = 1;
    CUT_ATOM_IO::pin_data(b).vref_group = 2;
    make_device();
    const std::string s = dstr_get_user_string(static_cast<DEV_IO_STANDARD_ENUM>(4));
    const std::vector<std::string> header = {RDB_TBLHDR_IO_STANDARD,          RDB_TBLHDR_VREF,
                                             RDB_TBLHDR_DEDICATED_INPUT_PINS, RDB_TBLHDR_BANK1_PINS,
                                             RDB_TBLHDR_BANK2_PINS,           RDB_TBLHDR_TOTAL};
    const ROWS merged = {header, {s, RDB_NO_SLACK_VAL, "1", "1", "1", "3"}};
    EXPECT_EQ(standard_panel(56), merged);
    const ROWS by_vref = standard_panel(37);
    ASSERT_EQ(by_vref.size(), 4u);
    EXPECT_EQ(by_vref[0], header);
    std::multiset<std::vector<std::string>> rows(by_vref.begin() + 1, by_vref.end());
    const std::multiset<std::vector<std::string>> expected37 = {
        {s, RDB_VREFA, "0", "1", "0", "1"}, {s, RDB_VREFB, "0", "0", "1", "1"}, {s, "-", "1", "0", "0", "1"}};
    EXPECT_EQ(rows, expected37);
    EXPECT_EQ(standard_panel(static_cast<int>(FAMILY)), merged);
}

TEST_F(IO_STANDARD_TEST, no_counted_pin_or_no_group_counts_give_no_table) {
    pin("floating", PD::PIN_INPUT);
    make_device();
    EXPECT_TRUE(standard_panel(56).empty());
    start_over();
    device_data().m_pad_info.clear_int_data(1);
    pin("a", PD::PIN_INPUT, 0);
    make_device();
    EXPECT_TRUE(standard_panel(56).empty());
}

TEST_F(IO_STANDARD_TEST, a_pin_whose_standard_has_no_name_is_not_counted) {
    pin("unnamed", PD::PIN_INPUT, 0)->set_io_standard(static_cast<DEV_IO_STANDARD_ENUM>(0));
    make_device();
    ASSERT_STREQ(dstr_get_user_string(static_cast<DEV_IO_STANDARD_ENUM>(0)), "");
    EXPECT_TRUE(standard_panel(56).empty());
}

// Panel 18 over the fixture's four pins: pad 0 has flags 75 and 96, pad 1 flag 96 on a configuration-only
// pin, pad 2 is a dedicated programming pad, pad 3 a JTAG pad.
class DUAL_PURPOSE_TEST : public PIN_PANEL_TEST {
protected:
    void SetUp() override {
        PIN_PANEL_TEST::SetUp();
        DEV_DEVICE_DATA& d = device_data();
        DEV_PACKAGE_RECORD& package = d.m_packages[1];
        for (ulong32 i = 0; i < 4; ++i) {
            d.m_pads[i].data.set_bool_data(0, true);
            d.m_pads[i].data.set_string_data(4, "FN" + std::to_string(i));
            package.pins[i].data.set_bool_data(0, true);
            package.pins[i].data.set_string_data(0, "A" + std::to_string(i + 1));
        }
        for (int flag : {118, 75, 96})
            d.m_pads[0].data.set_bool_data(flag, true);
        for (int flag : {118, 96})
            d.m_pads[1].data.set_bool_data(flag, true);
        package.pins[1].data.set_bool_data(29, true);
        d.m_pads[2].data.set_bool_data(58, true);
        d.m_pads[3].data.set_bool_data(49, true);
        m_chip->set_unused_pins_reserved_mode(static_cast<CDB_CHIP_DB_ENTRY::RESERVED_MODE>(5));
    }
};

TEST_F(DUAL_PURPOSE_TEST,
       the_first_function_flag_decides_and_unreserved_reads_as_regular_io_on_dual_purpose_pins) {
    CDB_ATOM_NODE* a = pin("a", PD::PIN_INPUT, 0);
    CDB_ATOM_NODE* b = pin("b", PD::PIN_INPUT, 1);
    CDB_ATOM_NODE* t = pin("tck", PD::PIN_INPUT, 3);
    make_device();
    m_objects.emplace_back(collector().collect_dual_purpose_pin_table());
    const ROWS rows = texts_of(m_objects.back().get());
    const auto hpath = [](CDB_ATOM_NODE* n) { return n->get_instance_name()->get_short_hpath(); };
    const auto loc = [](CDB_ATOM_NODE* n) {
        return CUT_RPT_UTILITY::get_atom_location_name(n, false, false);
    };
    const ROWS expected = {
        {RDB_TBLHDR_DUAL_PURPOSE_PIN_LOCATION, RDB_TBLHDR_DUAL_PURPOSE_PIN_NAME,
         RDB_TBLHDR_DUAL_PURPOSE_RESERVED_TYPE, RDB_TBLHDR_DUAL_PURPOSE_USER_SIGNAL_NAME,
         RDB_TBLHDR_DUAL_PURPOSE_PIN_TYPE},
        {loc(a), "FN0", "Use as regular IO", hpath(a), "Dual Purpose Pin"},
        {loc(b), "FN1", "Use as programming pin", hpath(b), "Configuration Only Pin"},
        {"A3", "FN2", "-", "-", RDB_DEDICATED_PROG_IO},
        {loc(t), "FN3", "-", CUT_RPT_UTILITY::get_atom_name(t), RDB_JTAG_IO},
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(PIN_PANEL_TEST,
       output_loads_come_from_the_descriptors_when_any_carries_one_else_from_the_built_in_table) {
    DEV_DEVICE_DATA& d = device_data();
    d.add_io_standard(static_cast<DEV_IO_STANDARD_ENUM>(17));
    d.add_io_standard(static_cast<DEV_IO_STANDARD_ENUM>(99));
    make_device();
    auto name = [](int s) { return std::string(dstr_get_user_string(static_cast<DEV_IO_STANDARD_ENUM>(s))); };
    const std::vector<std::string> header = {RDB_TBLHDR_IO_STANDARD, RDB_TBLE_HDR_LOAD,
                                             RDB_TBLE_HDR_TERMINATION_RESISTANCE};
    const ROWS from_descriptors = {header,
                                   {name(4), "10 pF", RDB_TCO_NOT_AVAILABLE},
                                   {name(17), "0 pF", "25 Ohm (Parallel)"},
                                   {name(99), "0 pF", RDB_TCO_NOT_AVAILABLE}};
    EXPECT_EQ(panel(&RPT_COLLECTOR::collect_tco_load_table), from_descriptors);

    m_collector.reset();
    DMGR_UTILITY::destroy_device();
    d.m_io_standards.front().clear_int_data(23);
    make_device();
    const ROWS built_in = {header,
                           {name(4), "10 pF", RDB_TCO_NOT_AVAILABLE},
                           {name(17), "8 pF", "25 Ohm (Parallel)"},
                           {name(99), "0 pF", RDB_TCO_NOT_AVAILABLE}};
    EXPECT_EQ(panel(&RPT_COLLECTOR::collect_tco_load_table), built_in);

    m_collector.reset();
    DMGR_UTILITY::destroy_device();
    EXPECT_EQ(collector().collect_tco_load_table(), nullptr);
}

TEST_F(PIN_PANEL_TEST, termination_texts_by_standard_and_trait_101) {
    constexpr auto PLAIN = static_cast<DEV_FAMILY_ENUM>(22);
    constexpr auto TRAIT = static_cast<DEV_FAMILY_ENUM>(23);
    DEV_DATABASE_BUILDER b;
    b.add_family(PLAIN, "Plainfam");
    b.add_family(TRAIT, "Traitfam");
    b.family(TRAIT)->traits.insert(101);
    struct CASE {
        int standard;
        DEV_FAMILY_ENUM family;
        std::string text;
    };
    const std::string comma = RDB_RAM_COMMA_SPACE;
    const std::vector<CASE> cases = {
        {14, PLAIN, "25 Ohm (Parallel)"},
        {18, TRAIT, RDB_TCO_NOT_AVAILABLE},
        {19, TRAIT, "25 Ohm (Parallel)"},
        {24, PLAIN, "50 Ohm (Parallel)" + comma + "25 Ohm (Serial)"},
        {29, PLAIN, "25 Ohm (Parallel)" + comma + "25 Ohm (Serial)"},
        {59, PLAIN, "50 Ohm (Parallel)"},
        {81, PLAIN, "100 Ohm (Differential)"},
        {71, PLAIN, "(See SSTL-2)"},
        {74, PLAIN, "(See 1.8-V SSTL Class II)"},
        {3, PLAIN, RDB_TCO_NOT_AVAILABLE},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(rpt_get_termination_text(static_cast<DEV_IO_STANDARD_ENUM>(c.standard), c.family), c.text)
            << c.standard;
}

TEST(RPT_IO_STANDARD_TEXTS, vref_group_texts) {
    const std::vector<std::pair<unsigned, std::string>> cases = {
        {0, "-"}, {1, RDB_VREFA}, {2, RDB_VREFB}, {3, RDB_NO_SLACK_VAL}, {99, RDB_NO_SLACK_VAL}};
    for (const auto& [group, text] : cases)
        EXPECT_EQ(rpt_get_vref_group_text(group), text) << group;
}

} // namespace

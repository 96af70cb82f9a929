// The VCCIO and I/O-ground group tables (panels 65, 66), the pin tables by group and of dedicated inputs
// (panels 67 to 69) and their group names, currents and voltage texts.
#include "rpt_pin_fixture.h"

#include "devicetext/dev_strings.h"
#include "netutil/cut_atom_util.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_texts.h"

#include <set>

namespace {

using namespace rpt_pin_test;
using PD = CDB_ATOM_NETLIST_BUILDER::PIN_DIRECTION;

constexpr auto BANK_FAMILY = static_cast<DEV_FAMILY_ENUM>(37);
const auto V33 = static_cast<DEV_VOLTAGE_ENUM>(29);
const auto V25 = static_cast<DEV_VOLTAGE_ENUM>(27);
const auto STANDARD = static_cast<DEV_IO_STANDARD_ENUM>(4);
const auto STRENGTH = static_cast<DEV_CURRENT_STRENGTH_ENUM>(1);

TEST(RPT_IO_GROUP_TEXTS, group_names_run_from_blank_a_to_yz_and_later_ids_still_get_a_name) {
    const std::vector<std::pair<unsigned, std::string>> cases = {
        {0, " A"},   {25, " Z"},  {26, "AA"},   {27, "AB"},   {675, "YZ"},
        {676, "ZA"}, {701, "ZZ"}, {702, "AAA"}, {703, "AAB"},
    };
    for (const auto& [id, name] : cases)
        EXPECT_EQ(rpt_get_io_group_name(id), name) << id;
}

TEST(RPT_IO_GROUP_TEXTS, group_current_texts) {
    struct CASE {
        int current, limit;
        std::string text;
    } cases[] = {
        {12, 0, " 12 mA "},
        {12, 48, " 12 mA / 48 mA ( 25 % )"},
        {0, 48, " 0 mA / 48 mA ( 0 % )"},
        {1, 200, " 1 mA / 200 mA( < 1 % )"},
        {2, 200, " 2 mA / 200 mA ( 1 % )"},
        {1, 8, " 1 mA / 8 mA ( 13 % )"},
        {60, 48, " 60 mA / 48 mA ( 125 % )"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(rpt_format_group_current(c.current, c.limit), c.text) << c.current << " of " << c.limit;
    EXPECT_EQ(rpt_format_current(12), "12 mA");
}

// Three VCCIO groups (pads 0 and 1 in group 0, pads 2 and 3 in group 1, none in group 2) and two I/O-ground
// groups (pads 0 and 1 in group 1, pads 2 and 3 in group 0). Standard 4 is 3.3 V and draws 24 mA VCC and
// 16 mA GND current; pad 3 is also a dedicated input.
class IO_GROUP_TEST : public PIN_PANEL_TEST {
protected:
    void SetUp() override {
        PIN_PANEL_TEST::SetUp();
        DEV_DEVICE_DATA& d = device_data();
        d.m_pad_info.set_int_data(1, 3);
        d.m_pad_info.set_int_data(2, 2);
        d.m_pad_info.set_int_data(3, 4);
        DEV_IO_STANDARD_DESC& desc = d.m_io_standards.front();
        desc.set_int_data(0, V33);
        desc.add_current_enum(STRENGTH);
        desc.set_real_vcc_current(STRENGTH, 24);
        desc.set_real_gnd_current(STRENGTH, 16);
        for (ulong32 i = 0; i < 4; ++i) {
            d.m_pads[i].data.set_int_data(7, i < 2 ? 0 : 1);
            d.m_pads[i].data.set_int_data(8, i < 2 ? 1 : 0);
        }
        // Limits: VCCIO group 0 96 mA, I/O-ground group 1 2000 mA; a later pad of the group overwrites.
        d.m_pads[0].data.set_int_data(9, 50);
        d.m_pads[1].data.set_int_data(9, 96);
        d.m_pads[0].data.set_int_data(10, 2000);
        d.m_pads[3].data.set_bool_data(61, true);
        m_chip->set_dev_voltage_at_iobank(0, V33);
        m_chip->set_dev_voltage_at_iobank(1, V25);
    }

    // An output on pad 0, an input on pad 1, a bidirectional pin on pad 2, an unplaced output.
    void three_pins() {
        m_out = pin("out", PD::PIN_OUTPUT, 0);
        m_in = pin("in", PD::PIN_INPUT, 1);
        m_io = pin("io", PD::PIN_BIDIR, 2);
        pin("floating", PD::PIN_OUTPUT);
        make_device();
    }

    ROWS group_panel(RDB_OBJECT* (RPT_COLLECTOR::*collect)(), DEV_FAMILY_ENUM internal) {
        m_collector.reset();
        m_objects.emplace_back((collector(internal).*collect)());
        return texts_of(m_objects.back().get());
    }

    CDB_ATOM_NODE* m_out = nullptr;
    CDB_ATOM_NODE* m_in = nullptr;
    CDB_ATOM_NODE* m_io = nullptr;
};

TEST_F(IO_GROUP_TEST, vccio_groups_count_pins_pads_bank_voltages_and_output_currents) {
    three_pins();
    const std::vector<std::string> header = {RDB_TBLHDR_IOVCC, RDB_TBLHDR_IO_PINS, RDB_TBLHDR_VCCIO_VOLTAGE,
                                             RDB_TBLHDR_VCCIO_CURRENT};
    // The input pin counts as used but draws nothing; the group without pads has no bank.
    const ROWS banks = {header,
                        {" A", rpt_format_usage(2, 2), volts(V33), " 24 mA / 96 mA ( 25 % )"},
                        {" B", rpt_format_usage(1, 2), volts(V25), " 24 mA "},
                        {" C", rpt_format_usage(0, 0), "Invalid", " 0 mA "}};
    EXPECT_EQ(group_panel(&RPT_COLLECTOR::collect_iovcc_table, BANK_FAMILY), banks);
    // Only the bidirectional pin's standard differs from its bank's VCCIO.
    std::vector<std::string> mismatches;
    for (const std::string& line : zen_test::debug_lines_of("RPT"))
        if (line.find("~~~ Pin") != std::string::npos)
            mismatches.push_back(line);
    EXPECT_EQ(mismatches,
              (std::vector<std::string>{" ~~~ Pin " + CUT_RPT_UTILITY::get_atom_name(m_io) +
                                        " with VCCIO voltage " + volts(V33) +
                                        " is placed in IO Bank with VCCIO voltage " + volts(V25) + " ~~~ "}));

    // Another internal family reads no bank voltages.
    const ROWS plain = group_panel(&RPT_COLLECTOR::collect_iovcc_table, FAMILY);
    ASSERT_EQ(plain.size(), 4u);
    EXPECT_EQ(plain[1][2], "");
    EXPECT_EQ(plain[2][2], "");
    EXPECT_EQ(plain[3][2], "Invalid");
}

TEST_F(IO_GROUP_TEST, io_ground_groups_have_no_voltage_column_and_draw_the_ground_current) {
    three_pins();
    const ROWS expected = {{RDB_TBLHDR_IOGND, RDB_TBLHDR_IO_PINS, RDB_TBLHDR_GNDIO_CURRENT},
                           {" A", rpt_format_usage(1, 2), " 16 mA "},
                           {" B", rpt_format_usage(2, 2), " 16 mA / 2000 mA( < 1 % )"}};
    EXPECT_EQ(group_panel(&RPT_COLLECTOR::collect_iognd_table, FAMILY), expected);
}

TEST_F(IO_GROUP_TEST, group_tables_are_dropped_without_a_used_pin_or_without_group_data) {
    pin("floating", PD::PIN_OUTPUT);
    make_device();
    EXPECT_TRUE(group_panel(&RPT_COLLECTOR::collect_iovcc_table, BANK_FAMILY).empty());
    EXPECT_TRUE(group_panel(&RPT_COLLECTOR::collect_iognd_table, FAMILY).empty());

    start_over();
    device_data().m_pad_info.clear_int_data(1);
    device_data().m_pad_info.clear_int_data(2);
    pin("out", PD::PIN_OUTPUT, 0);
    make_device();
    EXPECT_TRUE(group_panel(&RPT_COLLECTOR::collect_iovcc_table, BANK_FAMILY).empty());
    EXPECT_TRUE(group_panel(&RPT_COLLECTOR::collect_iognd_table, FAMILY).empty());
}

TEST_F(IO_GROUP_TEST, a_pad_naming_a_group_beyond_the_count_is_an_internal_error) {
    device_data().m_pads[3].data.set_int_data(7, 3);
    device_data().m_pads[3].data.set_int_data(8, 2);
    make_device();
    EXPECT_INTERNAL_ERROR(collector().collect_iovcc_table(), "iovcc_grp_id < s_iovcc_row_vec.size()", "RPT");
    EXPECT_INTERNAL_ERROR(collector().collect_iognd_table(), "iognd_grp_id< s_iognd_row_vec.size()", "RPT");
}

TEST_F(IO_GROUP_TEST, pin_vccio_texts_start_from_none_or_the_default_standard) {
    three_pins();
    // Pad 2 offers the standard without a voltage: the text keeps its start.
    device_data().m_pads[2].all_standards = false;
    device_data().add_io_standard(static_cast<DEV_IO_STANDARD_ENUM>(5));
    device_data().m_pads[2].standards = {static_cast<DEV_IO_STANDARD_ENUM>(5)};
    m_collector.reset();
    DMGR_UTILITY::destroy_device();
    make_device();
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const auto five = static_cast<DEV_IO_STANDARD_ENUM>(5);
    struct CASE {
        CDB_ATOM_NODE* atom;
        ulong32 pad;
        DEV_IO_STANDARD_ENUM standard;
        std::string plain, with_default;
    } cases[] = {
        {m_out, 0, STANDARD, volts(V33), volts(V33)},
        {m_in, 1, STANDARD, RDB_NONE, volts(V33)},
        {m_io, 2, five, RDB_NONE, volts(V33)},
        {m_out, 7, STANDARD, RDB_NONE, volts(V33)}, // no pad at that gid
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(rpt_get_pin_vccio_text(c.atom, PAD_GID + c.pad, device, c.standard), c.plain) << c.pad;
        EXPECT_EQ(rpt_get_pin_vccio_text_or_default(c.atom, PAD_GID + c.pad, device, c.standard),
                  c.with_default)
            << c.pad;
    }
    EXPECT_EQ(rpt_get_pin_vcc_current(m_in, PAD_GID + 1, device, STANDARD), 0);
    EXPECT_EQ(rpt_get_pin_gnd_current(m_out, PAD_GID, device, STANDARD), 16);
    EXPECT_INTERNAL_ERROR(rpt_get_pin_vcc_current(m_out, PAD_GID, nullptr, STANDARD), "dev_device != NULL",
                          "RPT");
}

TEST_F(IO_GROUP_TEST, pin_tables_list_group_pins_and_dedicated_inputs_with_their_attributes) {
    three_pins();
    m_builder->set_bit(m_io, 4); // a bidirectional pin stays bidirectional
    CDB_ATOM_NODE* dedicated = pin("ded", PD::PIN_INPUT, 3);
    dedicated->set_io_standard(static_cast<DEV_IO_STANDARD_ENUM>(6));
    m_collector.reset();
    const auto cells = [](const std::string& group, CDB_ATOM_NODE* atom, const std::string& type,
                          const std::string& vccio, const std::string& current) {
        std::vector<std::string> row;
        if (!group.empty())
            row.push_back(group);
        row.insert(row.end(), {CUT_RPT_UTILITY::get_atom_name(atom),
                               CUT_RPT_UTILITY::get_atom_location_name(atom, false, false), type, vccio,
                               rpt_get_pin_io_standard_text(atom), "-", current});
        return row;
    };
    const std::vector<std::string> tail = {RDB_TBLHDR_PIN_NAME, RDB_TBLHDR_PIN_ID,      RDB_TBLHDR_PIN_TYPE,
                                           RDB_TBLHDR_VCCIO,    RDB_TBLHDR_IO_STANDARD, RDB_TBLHDR_VREF,
                                           RDB_TBLHDR_CURRENT};
    const auto with_first = [&tail](const char* first) {
        std::vector<std::string> header = {first};
        header.insert(header.end(), tail.begin(), tail.end());
        return header;
    };
    // Rows of one group keep no order among themselves.
    const auto as_set = [](const ROWS& rows) {
        return std::multiset<std::vector<std::string>>(rows.begin(), rows.end());
    };

    const ROWS vcc = panel(&RPT_COLLECTOR::collect_iovcc_group_table);
    ASSERT_EQ(vcc.size(), 5u);
    EXPECT_EQ(vcc[0], with_first(RDB_TBLHDR_IOVCC));
    EXPECT_EQ(as_set({vcc[1], vcc[2]}), as_set({cells(" A", m_out, RDB_OUTPUT_PIN, volts(V33), "24 mA"),
                                                cells(" A", m_in, RDB_INPUT_PIN, RDB_NONE, "0 mA")}));
    EXPECT_EQ(as_set({vcc[3], vcc[4]}), as_set({cells(" B", m_io, RDB_BIDIR_PIN, volts(V33), "24 mA"),
                                                cells(" B", dedicated, RDB_INPUT_PIN, RDB_NONE, "0 mA")}));

    const ROWS gnd = panel(&RPT_COLLECTOR::collect_iognd_group_table);
    ASSERT_EQ(gnd.size(), 5u);
    EXPECT_EQ(gnd[0], with_first(RDB_TBLHDR_IOGND));
    EXPECT_EQ(as_set({gnd[1], gnd[2]}), as_set({cells(" A", m_io, RDB_BIDIR_PIN, volts(V33), "16 mA"),
                                                cells(" A", dedicated, RDB_INPUT_PIN, RDB_NONE, "0 mA")}));

    // The dedicated input is listed whatever its standard.
    const ROWS inputs = panel(&RPT_COLLECTOR::collect_dedicated_inputs_table);
    EXPECT_EQ(inputs, (ROWS{tail, cells("", dedicated, RDB_INPUT_PIN, RDB_NONE, "0 mA")}));
}

TEST_F(IO_GROUP_TEST, pin_tables_show_the_vref_group_under_base_family_37) {
    CDB_ATOM_NODE* dedicated = pin("ded", PD::PIN_INPUT, 3);
    CUT_ATOM_IO::pin_data(dedicated).vref_group = 1;
    make_device();
    EXPECT_EQ(panel(&RPT_COLLECTOR::collect_dedicated_inputs_table).at(1).at(5), "-");
    m_facade.script_base_family(BANK_FAMILY);
    m_collector.reset();
    EXPECT_EQ(panel(&RPT_COLLECTOR::collect_dedicated_inputs_table).at(1).at(5), RDB_VREFA);
}

TEST_F(IO_GROUP_TEST, with_migration_columns_every_pin_row_is_as_long_as_its_header) {
    DEV_DATABASE_BUILDER b;
    b.family(FAMILY)->traits.insert(38);
    for (DEV_PIN_RECORD& p : device_data().m_packages[1].pins)
        p.data.set_string_data(2, "M" + p.name);
    b.add_part(static_cast<DEV_PART_ENUM>(901), "TF1Q", DEVICE).package = static_cast<DEV_PACKAGE_ENUM>(1);
    b.add_migration_set({PART, static_cast<DEV_PART_ENUM>(901)}, 4);
    three_pins();
    pin("ded", PD::PIN_INPUT, 3);
    m_chip->set_part_enum(PART);
    m_chip->set_dev_mig_targeted_device({"TF1Q"});
    m_chip->set_dev_mig_base_pin_tandemfoot(true);
    m_cap->set_enum_option(static_cast<ACF_VARIABLE_TYPE_ENUM>(297), static_cast<ACF_ENUM_VALUE_ENUM>(43));
    const std::pair<RDB_OBJECT* (RPT_COLLECTOR::*)(), std::size_t> cases[] = {
        {&RPT_COLLECTOR::collect_iovcc_group_table, 9},
        {&RPT_COLLECTOR::collect_iognd_group_table, 9},
        {&RPT_COLLECTOR::collect_dedicated_inputs_table, 8},
    };
    for (const auto& [collect, width] : cases) {
        const ROWS rows = panel(collect);
        ASSERT_GT(rows.size(), 1u);
        EXPECT_EQ(rows[0][rows[0].size() == 9 ? 3 : 2], RDB_TBLHDR_MIGRATION_PIN_ID);
        for (const auto& row : rows)
            EXPECT_EQ(row.size(), width);
    }
    EXPECT_EQ(rpt_test::column_of(dynamic_cast<RDB_TABLE_OBJECT*>(m_objects.back().get()),
                                  RDB_TBLHDR_MIGRATION_PIN_ID),
              (std::vector<std::string>{RDB_TBLHDR_MIGRATION_PIN_ID, "MA4"}));
}

TEST_F(IO_GROUP_TEST, pin_tables_keep_only_their_header_without_the_pad_data_they_need) {
    struct CASE {
        RDB_OBJECT* (RPT_COLLECTOR::*collect)();
        int cleared_field;
    } cases[] = {
        {&RPT_COLLECTOR::collect_iovcc_group_table, 1},
        {&RPT_COLLECTOR::collect_iognd_group_table, 2},
        {&RPT_COLLECTOR::collect_dedicated_inputs_table, 1},
        {&RPT_COLLECTOR::collect_dedicated_inputs_table, 2},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.cleared_field);
        start_over();
        device_data().m_pad_info.clear_int_data(c.cleared_field);
        three_pins();
        pin("ded", PD::PIN_INPUT, 3);
        EXPECT_EQ(panel(c.collect).size(), 1u);
    }
    m_collector.reset();
    DMGR_UTILITY::destroy_device();
    EXPECT_EQ(panel(&RPT_COLLECTOR::collect_iovcc_group_table).size(), 1u);
}

} // namespace

// The pin-out file (panel 20), its rows, the pin-file and equation-file objects (panels 7 and 77), the
// non-socket pin mapping table (panel 8) and the shared pin helpers.
#include "rpt_pin_fixture.h"
#include "rpt_pin_out_file.h"

#include "assignbase/acf_enums.h"
#include "atomsettings/cga_interface.h"
#include "gencore/gen_env.h"
#include "hierbase/hdb_option.h"
#include "msgcore/msg_post.h"
#include "netutil/cut_atom_util.h"
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_texts.h"
#include "settingsfile/cfg_settings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace rpt_pin_test;
using PD = CDB_ATOM_NETLIST_BUILDER::PIN_DIRECTION;

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The small package: ten I/O pins with mixed-case names on pads 0 to 9 (banks 0, 0, 1, 1, 2, 3, 4, 5, 8,
// 9 of ten), a VCCINT power pin, a ground pin, and the exposed pad.
class PIN_OUT_FILE_TEST : public PIN_PANEL_TEST {
protected:
    void SetUp() override {
        PIN_PANEL_TEST::SetUp();
        m_folder = std::filesystem::absolute(std::string("pin_out_") +
                                             testing::UnitTest::GetInstance()->current_test_info()->name())
                       .string();
        std::filesystem::remove_all(m_folder);
        gen_set_project_output_directory(m_folder);
        m_facade.script_base_name("rev");
        DEV_DATABASE_BUILDER b;
        b.family(FAMILY)->default_voltage = static_cast<DEV_VOLTAGE_ENUM>(26);
        DEV_DEVICE_DATA& d = device_data();
        d.m_pad_info.set_int_data(4, 10);
        DEV_PACKAGE_RECORD& package = d.m_packages[1];
        const char* const names[] = {"A1", "a2", "B1", "b10", "B2", "a10", "C3", "c1", "AA1", "Ab2"};
        const long32 banks[] = {0, 0, 1, 1, 2, 3, 4, 5, 8, 9};
        package.pins.clear();
        for (ulong32 i = 0; i < 10; ++i) {
            if (i >= 4) {
                DEV_GID_RECORD* gid = d.add_gid(PAD_GID + i, static_cast<DEV_ELEMENT_ENUM>(IO_ELEMENT));
                gid->location[DEV_LOCATION_X] = 9;
                gid->location[DEV_LOCATION_Y] = static_cast<long32>(i);
                d.add_pad().gid = PAD_GID + i;
            }
            DEV_PAD_RECORD& pad = d.m_pads[i];
            pad.data.set_int_data(2, banks[i]);
            pad.data.set_bool_data(0, true);
            pad.data.set_bool_data(7, true);
            pad.data.set_bool_data(i % 2 == 0 ? 3 : 1, true);
            DEV_PIN_RECORD pin{names[i], {pad.id}, {}};
            pin.data.set_string_data(0, names[i]);
            pin.data.set_bool_data(0, true);
            package.pins.push_back(pin);
        }
        DEV_PIN_RECORD vcc{"VCC1", {}, {}};
        vcc.data.set_string_data(0, "VCC1");
        vcc.data.set_string_data(1, "VCCINT");
        vcc.data.set_bool_data(4, true);
        package.pins.push_back(vcc);
        DEV_PIN_RECORD gnd{"GND1", {}, {}};
        gnd.data.set_string_data(0, "GND1");
        gnd.data.set_string_data(1, "GND");
        gnd.data.set_bool_data(6, true);
        package.pins.push_back(gnd);
        package.data.set_bool_data(3, true);
        m_chip->set_default_io_standard(static_cast<DEV_IO_STANDARD_ENUM>(4), 10,
                                        static_cast<DEV_VOLTAGE_ENUM>(29));
    }

    void TearDown() override {
        m_objects.clear();
        std::filesystem::remove_all(m_folder);
        PIN_PANEL_TEST::TearDown();
    }

    std::string path() const { return m_folder + "/rev.pin"; }

    // Two user pins: "Din" on pad 2 (assigned there) and "q_out" on pad 5.
    void add_design_pins() {
        CDB_ATOM_NODE* din = pin("Din", PD::PIN_INPUT, 2);
        HDB_INSTANCE_NAME* name = const_cast<HDB_INSTANCE_NAME*>(din->get_instance_name());
        name->set_location_option(static_cast<ACF_VARIABLE_TYPE_ENUM>(20), "PIN_B1");
        pin("q_out", PD::PIN_OUTPUT, 5);
    }

    // Panel 20's table (kept until the test ends) as texts; empty when the panel gave none.
    ROWS pin_out_panel() {
        RDB_TABLE_OBJECT* table = collector().write_pin_out_file();
        m_objects.emplace_back(table);
        return texts_of(table);
    }

    std::string m_folder;
};

TEST_F(PIN_OUT_FILE_TEST, a_small_package_gives_the_golden_pin_out_file) {
    make_device();
    add_design_pins();
    const ROWS rows = pin_out_panel();
    const std::string text = read_file(path());
    const std::string golden_path = std::string(ZEN_SOURCE_DIR) + "/tests/golden/rpt_pin_out_small.pin";
    if (text != read_file(golden_path)) {
        std::ofstream("rpt_pin_out_small.actual.pin", std::ios::binary) << text;
        ADD_FAILURE() << golden_path << " differs; the file written is in rpt_pin_out_small.actual.pin";
    }
    // The table: header, one row per package pin in name order, the exposed pad last, and the footer.
    ASSERT_EQ(rows.size(), 1u + 12u + 1u);
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"Location", "Pad Number", "I/O Bank", "Pin Name/Usage", "Dir.",
                                        "I/O Standard", "Voltage", "Location Type", "User Assignment"}));
    EXPECT_EQ(rows.back(), (std::vector<std::string>{"EPAD", "", "", "GND", "", "", "", "--", ""}));
    EXPECT_EQ(m_objects.back()->get_footer(), std::string("Note: ") + RDB_PIN_DIRECTIONS_IN_USER_MODE_NOTICE);
    EXPECT_EQ(MSG_LOG::error_count(), 0);
}

TEST_F(PIN_OUT_FILE_TEST, the_dash_line_grows_with_the_package_delay_and_migration_columns) {
    const struct {
        bool delay;
        bool migration;
        std::size_t dashes;
    } cases[] = {{false, false, 109}, {true, false, 125}, {false, true, 141}, {true, true, 157}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " migration " << c.migration);
        start_over();
        if (c.migration) {
            DEV_DATABASE_BUILDER b;
            b.family(FAMILY)->traits.insert(38);
            b.add_part(static_cast<DEV_PART_ENUM>(901), "TF1Q", DEVICE).package =
                static_cast<DEV_PACKAGE_ENUM>(1);
            b.add_migration_set({PART, static_cast<DEV_PART_ENUM>(901)}, 4);
            for (DEV_PIN_RECORD& p : device_data().m_packages[1].pins)
                p.data.set_string_data(2, "M" + p.name);
            m_chip->set_part_enum(PART);
            m_chip->set_dev_mig_targeted_device({"TF1Q"});
            m_chip->set_dev_mig_base_pin_tandemfoot(true);
            m_cap->set_enum_option(static_cast<ACF_VARIABLE_TYPE_ENUM>(297),
                                   static_cast<ACF_ENUM_VALUE_ENUM>(43));
        }
        device_data().m_packages[1].pins[2].data.set_int_data(9, 73);
        make_device();
        CDB_ATOM_NODE* din = pin("Din", PD::PIN_INPUT, 2);
        if (c.delay) {
            const_cast<HDB_INSTANCE_NAME*>(din->get_instance_name())
                ->set_bool_option(static_cast<ACF_VARIABLE_TYPE_ENUM>(262), true);
        }
        const ROWS rows = pin_out_panel();
        const std::vector<std::string> lines = lines_of(read_file(path()));
        std::size_t dash_line = 0;
        for (std::size_t i = 1; i < lines.size(); ++i)
            if (lines[i - 1].compare(0, 14, "Pin Name/Usage") == 0)
                dash_line = i;
        ASSERT_NE(dash_line, 0u);
        EXPECT_EQ(lines[dash_line], std::string(c.dashes, '-'));
        std::string din_line;
        for (const std::string& line : lines)
            if (line.compare(0, 4, "Din ") == 0)
                din_line = line;
        if (c.delay) {
            EXPECT_NE(din_line.find(": 73ps "), std::string::npos) << din_line;
        }
        if (c.migration) {
            EXPECT_NE(din_line.find("B1        (\t\tMB1     \t  )"), std::string::npos) << din_line;
            EXPECT_NE(read_file(path()).find("Device Migration List: \"TF1Q\"\n"), std::string::npos);
        }
    }
}

TEST_F(PIN_OUT_FILE_TEST, bank_lines_end_with_two_tabs_up_to_bank_8_and_one_from_bank_9) {
    make_device();
    pin_out_panel();
    const std::string text = read_file(path());
    EXPECT_NE(text.find(" --\t\t\t\t\tBank 9:\t\t3.3V\n"), std::string::npos);
    EXPECT_NE(text.find(" --\t\t\t\t\tBank 10:\t3.3V\n"), std::string::npos);
    // Banks 6 and 7 have no bonded pad.
    EXPECT_EQ(text.find("Bank 7:"), std::string::npos);
}

TEST_F(PIN_OUT_FILE_TEST, an_nc_row_with_a_direction_is_an_internal_error_unless_the_check_is_off) {
    // A ground-typed pad that nothing occupies and whose usage word is NC.
    DEV_PAD_RECORD& pad = device_data().m_pads[4];
    pad.data.set_bool_data(7, false);
    pad.data.set_bool_data(23, true);
    pad.data.set_string_data(4, "NC");
    make_device();
    EXPECT_INTERNAL_ERROR(collector().write_pin_out_file(), "NC pin reporting problem found.", "RPT");
    cfg_set_value("rpt_disable_nc_pin_checking", "on");
    EXPECT_EQ(pin_out_panel().size(), 14u);
    cfg_set_value("rpt_disable_nc_pin_checking", "");
}

TEST_F(PIN_OUT_FILE_TEST, a_pin_with_two_bonded_pads_gives_two_table_rows_and_one_file_line) {
    DEV_DEVICE_DATA& d = device_data();
    d.m_packages[1].pins[0].pads.push_back(1);
    d.m_packages[1].pins[1].pads.clear();
    d.m_packages[1].pins[1].data.set_bool_data(0, false);
    make_device();
    const ROWS rows = pin_out_panel();
    std::size_t a1_rows = 0;
    for (const auto& row : rows)
        a1_rows += row[0] == "A1";
    EXPECT_EQ(a1_rows, 2u);
    std::size_t a1_lines = 0;
    for (const std::string& line : lines_of(read_file(path())))
        a1_lines += line.find(": A1  ") != std::string::npos;
    EXPECT_EQ(a1_lines, 1u);
}

TEST_F(PIN_OUT_FILE_TEST, an_unbonded_pad_of_an_io_pin_is_an_internal_error) {
    device_data().m_pads[3].data.set_bool_data(0, false);
    make_device();
    EXPECT_INTERNAL_ERROR(collector().write_pin_out_file(),
                          "PACKAGE_INFO says pin is bonded, but PAD_INFO disagrees.", "RPT");
}

TEST_F(PIN_OUT_FILE_TEST, markers_show_in_the_table_only) {
    device_data().m_pads[6].data.set_bool_data(7, false);
    device_data().m_pads[6].data.set_bool_data(49, true);
    device_data().m_pads[6].data.set_string_data(4, "DCLK");
    device_data().m_pads[7].data.set_bool_data(7, false);
    device_data().m_pads[7].data.set_bool_data(58, true);
    device_data().m_pads[7].data.set_string_data(4, "CONF_DONE");
    make_device();
    CDB_ATOM_NODE* skipped_in = pin("skip_in", PD::PIN_INPUT, 0);
    CDB_ATOM_NODE* skipped_out = pin("skip_out", PD::PIN_OUTPUT, 1);
    CUT_ATOM_IO::pin_data(skipped_in).skipped = true;
    CUT_ATOM_IO::pin_data(skipped_out).skipped = true;
    cfg_set_value("rpt_add_pin_prefixes", "on");
    const ROWS rows = pin_out_panel();
    cfg_set_value("rpt_add_pin_prefixes", "");
    std::map<std::string, std::string> names;
    for (const auto& row : rows)
        names[row[0]] = row[3];
    EXPECT_EQ(names["C3"], "#DCLK");
    EXPECT_EQ(names["c1"], "^CONF_DONE");
    EXPECT_EQ(names["A1"], "+skip_in");
    EXPECT_EQ(names["a2"], "*skip_out");
    const std::string text = read_file(path());
    for (const char* marked : {"#DCLK", "^CONF_DONE", "+skip_in", "*skip_out"})
        EXPECT_EQ(text.find(marked), std::string::npos) << marked;
    EXPECT_NE(text.find("\nDCLK "), std::string::npos);
}

TEST_F(PIN_OUT_FILE_TEST, reserved_outputs_tell_how_their_data_input_is_driven) {
    const struct {
        const char* drive; // "gnd", "vcc", "open drain", "none"
        const char* name;
    } cases[] = {{"gnd", "r"},
                 {"vcc", "r / RESERVED_OUTPUT_DRIVEN_HIGH"},
                 {"open drain", "r / RESERVED_OUTPUT_OPEN_DRAIN"},
                 {"none", "r / RESERVED"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drive);
        start_over();
        make_device();
        CDB_ATOM_NODE* r = pin("r", PD::PIN_OUTPUT, 0);
        CUT_ATOM_IO::pin_data(r).reserved_kinds = 1u << 2;
        const std::string drive = c.drive;
        if (drive == "gnd")
            m_builder->tie_gnd(r, in(19), 0);
        else if (drive == "vcc")
            m_builder->tie_vcc(r, in(19), 0);
        CUT_ATOM_IO::pin_data(r).open_drain = drive == "open drain";
        const ROWS rows = pin_out_panel();
        EXPECT_EQ(rows[1][3], c.name);
    }
}

TEST_F(PIN_OUT_FILE_TEST, remove_only_deletes_the_file_and_still_returns_the_table) {
    make_device();
    std::filesystem::create_directories(m_folder);
    std::ofstream(path()) << "old";
    m_facade.script_remove_only(true);
    const ROWS rows = pin_out_panel();
    EXPECT_FALSE(std::filesystem::exists(path()));
    EXPECT_EQ(rows.size(), 14u);
    EXPECT_EQ(m_objects.back()->get_footer(), std::string("Note: ") + RDB_PIN_DIRECTIONS_IN_USER_MODE_NOTICE);
}

TEST_F(PIN_OUT_FILE_TEST, a_file_that_cannot_be_written_is_an_error_naming_it_and_the_panel_fails) {
    make_device();
    // A folder where the file should be: it can be neither replaced nor written.
    std::filesystem::create_directories(path());
    EXPECT_EQ(collector().write_pin_out_file(), nullptr);
    ASSERT_EQ(MSG_LOG::error_count(), 1);
    EXPECT_EQ(MSG_LOG::posts().back().id, RPT_MSG_CANNOT_WRITE_PIN_OUT_FILE);
    EXPECT_NE(MSG_LOG::posts().back().text.find(path()), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(path()));
}

TEST_F(PIN_OUT_FILE_TEST, a_base_name_that_would_leave_the_output_folder_writes_nothing) {
    make_device();
    m_facade.script_base_name("../escape");
    EXPECT_EQ(collector().write_pin_out_file(), nullptr);
    EXPECT_EQ(MSG_LOG::error_count(), 1);
    EXPECT_EQ(collector().collect_pin_file_object(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(m_folder + "/../escape.pin"));
}

TEST_F(PIN_OUT_FILE_TEST, a_part_without_a_pin_out_gets_no_file_unless_the_dump_switch_is_on) {
    DEV_DATABASE_BUILDER().part(PART)->traits.insert(9);
    m_facade.script_part(PART);
    make_device();
    // A routed design: the pin-file object names files of routed designs only.
    CDB_RE_NETLIST_BUILDER(*m_routing).add_node(1, 1);
    EXPECT_TRUE(pin_out_panel().empty());
    EXPECT_EQ(collector().collect_pin_file_object(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(path()));
    cfg_set_value("rpt_dump_pin_file", "on");
    EXPECT_FALSE(pin_out_panel().empty());
    std::unique_ptr<RDB_EMBEDDED_OBJECT> object(collector().collect_pin_file_object());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->get_info_str(), path());
    EXPECT_EQ(object->get_embedded_type(), 7);
    cfg_set_value("rpt_dump_pin_file", "");
}

TEST_F(PIN_OUT_FILE_TEST, the_equation_file_object_names_the_stage_by_the_routing_netlist) {
    m_facade.script_output_folder(m_folder);
    make_device();
    std::unique_ptr<RDB_EMBEDDED_OBJECT> unrouted(collector().collect_equation_file_object());
    EXPECT_EQ(unrouted->get_info_str(), m_folder + "/rev.map.eqn");
    EXPECT_EQ(unrouted->get_embedded_type(), 6);
    CDB_RE_NETLIST_BUILDER(*m_routing).add_node(1, 1);
    std::unique_ptr<RDB_EMBEDDED_OBJECT> routed(collector().collect_equation_file_object());
    EXPECT_EQ(routed->get_info_str(), m_folder + "/rev.fit.eqn");
}

TEST_F(PIN_OUT_FILE_TEST, panel_8_without_non_socket_migration_has_no_rows_and_leaves_the_file) {
    make_device();
    std::filesystem::create_directories(m_folder);
    std::ofstream(path()) << "earlier run";
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_nonsocket_pin_mapping_table());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(texts_of(table.get()).empty());
    EXPECT_EQ(read_file(path()), "earlier run");
}

TEST_F(PIN_OUT_FILE_TEST, panel_8_lists_each_pin_once_per_other_migration_part_and_leaves_the_file) {
    DEV_DEVICE_DATA& d = device_data();
    DEV_PACKAGE_RECORD& other = d.add_package(static_cast<DEV_PACKAGE_ENUM>(6));
    for (const DEV_PIN_RECORD& p : d.m_packages[1].pins) {
        DEV_PIN_RECORD q = p;
        q.data.set_string_data(0, "P6_" + p.name);
        other.pins.push_back(q);
    }
    DEV_DATABASE_BUILDER b;
    const auto second = static_cast<DEV_PART_ENUM>(902), third = static_cast<DEV_PART_ENUM>(903);
    b.add_part(second, "TF1R", DEVICE).package = static_cast<DEV_PACKAGE_ENUM>(6);
    b.add_part(third, "TF1S", DEVICE).package = static_cast<DEV_PACKAGE_ENUM>(6);
    make_device();
    ASSERT_TRUE(DMGR_UTILITY::migrate_device_to({second, third, PART}));
    pin("Din", PD::PIN_INPUT, 2);
    std::filesystem::create_directories(m_folder);
    std::ofstream(path()) << "earlier run";

    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_nonsocket_pin_mapping_table());
    const ROWS rows = texts_of(table.get());
    // Twelve shared pins, each in the two other parts; the current part adds none.
    ASSERT_EQ(rows.size(), 1u + 12u * 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Pin Name", "Pin #", "Migration Pin #"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"GND+", "A1", "P6_A1"}));
    EXPECT_EQ(rows[2], rows[1]);
    EXPECT_EQ(rows[5], (std::vector<std::string>{"Din", "B1", "P6_B1"}));
    EXPECT_EQ(rows[21], (std::vector<std::string>{"VCCINT", "VCC1", "P6_VCC1"}));
    EXPECT_EQ(read_file(path()), "earlier run");
}

TEST_F(PIN_OUT_FILE_TEST, migration_devices_are_listed_once_each_in_byte_order) {
    make_device();
    EXPECT_EQ(collector().collect_migration_devices_table(), nullptr);
    m_chip->set_dev_mig_targeted_device({"b_part", "A_part", "B_part"});
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_migration_devices_table());
    EXPECT_EQ(texts_of(table.get()), (ROWS{{"Migration Devices"}, {"A_part"}, {"B_part"}, {"b_part"}}));
}

TEST_F(PIN_OUT_FILE_TEST, unused_pads_read_the_word_of_their_kind) {
    using SETUP = std::function<void(DEV_PAD_RECORD&, DEV_PIN_RECORD&)>;
    const struct {
        const char* name;
        int internal_family; // the options of families 8 and 42 read unused transceiver pads
        int user_family;
        int reserve_mode;
        const char* word; // rpt_test-oct-config_usage
        SETUP setup;
        const char* expected;
    } cases[] = {
        {"configuration-only", 20, 20, 0, "",
         [](DEV_PAD_RECORD&, DEV_PIN_RECORD& p) { p.data.set_bool_data(29, true); }, "GND*"},
        {"configuration-only, switch word", 20, 20, 0, "OCT_WORD",
         [](DEV_PAD_RECORD&, DEV_PIN_RECORD& p) { p.data.set_bool_data(29, true); }, "OCT_WORD"},
        {"configuration-only, special pad", 20, 20, 0, "",
         [](DEV_PAD_RECORD& d, DEV_PIN_RECORD& p) {
             p.data.set_bool_data(29, true);
             d.data.set_bool_data(58, true);
             d.data.set_string_data(4, "nCONFIG");
         },
         "nCONFIG"},
        {"reserve text", 20, 20, 3, "",
         [](DEV_PAD_RECORD& d, DEV_PIN_RECORD&) { d.data.set_bool_data(8, true); },
         "RESERVED_INPUT_WITH_BUS_HOLD"},
        {"reserve mode 7", 20, 20, 7, "",
         [](DEV_PAD_RECORD& d, DEV_PIN_RECORD&) { d.data.set_bool_data(8, true); },
         "RESERVED_OUTPUT_DRIVEN_HIGH"},
        {"aux function", 20, 20, 0, "",
         [](DEV_PAD_RECORD& d, DEV_PIN_RECORD&) {
             d.data.set_bool_data(11, true);
             d.data.set_string_data(4, "CLK0");
         },
         "CLK0"},
        {"receiver, family 8", 42, 8, 0, "",
         [](DEV_PAD_RECORD& d, DEV_PIN_RECORD&) { d.data.set_bool_data(68, true); }, "GND"},
        {"receiver, other family", 42, 20, 0, "",
         [](DEV_PAD_RECORD& d, DEV_PIN_RECORD&) { d.data.set_bool_data(68, true); }, "GXB_GND*"},
        {"transmitter with option bit 32", 42, 20, 0, "",
         [](DEV_PAD_RECORD& d, DEV_PIN_RECORD&) { d.data.set_bool_data(69, true); }, "GXB_NC"},
        {"transmitter without option bit 32", 20, 20, 0, "",
         [](DEV_PAD_RECORD& d, DEV_PIN_RECORD&) {
             d.data.set_bool_data(69, true);
             d.data.set_bool_data(70, false);
         },
         "GXB_GND*"},
        {"transceiver supply", 20, 20, 0, "",
         [](DEV_PAD_RECORD& d, DEV_PIN_RECORD&) {
             d.data.set_bool_data(68, true);
             d.data.set_bool_data(70, true);
         },
         "GXB_VCC*"},
        {"user pad", 20, 20, 0, "", [](DEV_PAD_RECORD&, DEV_PIN_RECORD&) {}, "GND+"},
        {"dedicated pad, aux name", 20, 20, 0, "",
         [](DEV_PAD_RECORD& d, DEV_PIN_RECORD&) {
             d.data.set_bool_data(7, false);
             d.data.set_string_data(4, "TDI");
         },
         "TDI"},
        {"dedicated pad, type name", 20, 20, 0, "",
         [](DEV_PAD_RECORD& d, DEV_PIN_RECORD&) {
             d.data.set_bool_data(7, false);
             d.data.set_string_data(3, "JTAG");
         },
         "JTAG"},
        {"dedicated pad, nothing known", 20, 20, 0, "",
         [](DEV_PAD_RECORD& d, DEV_PIN_RECORD&) { d.data.set_bool_data(7, false); },
         "Unable to determine AUXILIARY_FUNCTION_NAME or STRING_TYPE_NAME for this pin."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_over();
        DEV_DATABASE_BUILDER().part(PART)->family = static_cast<DEV_FAMILY_ENUM>(c.user_family);
        c.setup(device_data().m_pads[0], device_data().m_packages[1].pins[0]);
        m_chip->set_unused_pins_reserved_mode(static_cast<CDB_CHIP_DB_ENTRY::RESERVED_MODE>(c.reserve_mode));
        cfg_set_value("rpt_test-oct-config_usage", c.word);
        make_device();
        collector(static_cast<DEV_FAMILY_ENUM>(c.internal_family));
        RPT_PIN_OUT_FILE_WRITER writer(&collector(), &m_info, &m_facade);
        const DEV_PAD* pad = DMGR_UTILITY::get_current_device()->get_pad_info()->get_pad(0);
        EXPECT_EQ(writer.get_unused_pad_usage(0, pad), c.expected);
        cfg_set_value("rpt_test-oct-config_usage", "");
    }
}

// Power pins replace the small package's VCC1 (a family without trait 114 works out their voltages).
TEST_F(PIN_OUT_FILE_TEST, power_pins_read_their_voltage_from_their_kind) {
    const struct {
        const char* name;
        std::function<void(DEV_PIN_RECORD&)> setup;
        const char* usage;
        const char* voltage;
    } cases[] = {
        {"core supply", [](DEV_PIN_RECORD&) {}, "VCCINT", "1.8V"},
        {"bank supply of another VCCIO",
         [](DEV_PIN_RECORD& p) {
             p.data.set_string_data(1, "VCCH_B1");
             p.data.set_int_data(2, 0);
         },
         "VCCH_B1", "1.2V/1.5V"},
        {"automatic, type 22",
         [](DEV_PIN_RECORD& p) {
             p.data.set_string_data(1, "VCCR_GXB");
             p.data.set_int_data(3, 32);
             p.data.set_int_data(11, 22);
         },
         "VCCR_GXB", "2.5V/3.0V"},
        {"VREF pin",
         [](DEV_PIN_RECORD& p) {
             p.data.set_string_data(1, "VREFB2N1");
             p.data.set_bool_data(4, false);
             p.data.set_bool_data(15, true);
         },
         "VREFB2", ""},
        {"VREF pin of another form",
         [](DEV_PIN_RECORD& p) {
             p.data.set_string_data(1, "VREFB2NX");
             p.data.set_bool_data(4, false);
             p.data.set_bool_data(15, true);
         },
         "VREFB2NX", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_over();
        device_data().m_pad_info.set_bool_data(2, true);
        c.setup(device_data().m_packages[1].pins[10]);
        make_device();
        const ROWS rows = pin_out_panel();
        ASSERT_EQ(rows.size(), 14u);
        const auto& row = rows[12]; // VCC1 sorts after GND1
        EXPECT_EQ(row[0], "VCC1");
        EXPECT_EQ(row[3], c.usage);
        EXPECT_EQ(row[4], "power");
        EXPECT_EQ(row[6], c.voltage);
    }
}

TEST_F(PIN_OUT_FILE_TEST, rref_pins_read_rref_only_on_a_side_whose_supply_is_in_use) {
    DEV_DEVICE_DATA& d = device_data();
    // A left-side receiver supply at 1.8V (pin 10) and two reference-resistor pins.
    DEV_PIN_RECORD& supply = d.m_packages[1].pins[10];
    supply.data.set_string_data(1, "VCCR_L");
    supply.data.set_int_data(11, 22);
    for (const char* usage : {"RREF_L", "RREF_R"}) {
        DEV_PIN_RECORD rref{usage, {}, {}};
        rref.data.set_string_data(0, usage);
        rref.data.set_string_data(1, usage);
        d.m_packages[1].pins.push_back(rref);
    }
    m_chip->set_voltage_at_pin(10, static_cast<DEV_VOLTAGE_ENUM>(26));
    make_device();
    // Internal family 42 sets option bits 3 and 7.
    collector(static_cast<DEV_FAMILY_ENUM>(42));
    std::map<std::string, std::string> names;
    for (const auto& row : pin_out_panel())
        names[row[0]] = row[3];
    EXPECT_EQ(names["RREF_L"], "RREF");
    EXPECT_EQ(names["RREF_R"], "GND");
}

TEST_F(PIN_OUT_FILE_TEST, options_of_a_family_without_the_guard_stop_on_family_variant_7) {
    DEV_DATABASE_BUILDER().part(PART)->variant = 7;
    make_device();
    EXPECT_INTERNAL_ERROR(collector().write_pin_out_file(), "Illegal family while initializing options",
                          "RPT");
    // Internal family 42 sets the guard.
    m_collector.reset();
    EXPECT_EQ(collector(static_cast<DEV_FAMILY_ENUM>(42)).get_device_info()->get_field(45), 1);
    m_objects.emplace_back(collector().write_pin_out_file());
    EXPECT_NE(m_objects.back(), nullptr);
}

TEST_F(PIN_OUT_FILE_TEST, a_transceiver_migrated_design_gets_a_file_only_when_a_switch_asks) {
    make_device();
    CDB_ATOM_NODE* channel = atom(166, "channel");
    cga_current_interface()->set_bool_data(channel, static_cast<CGA_BOOL_DATA_ENUM>(400), true);
    EXPECT_TRUE(collector().is_hssi_migrated_design());
    EXPECT_TRUE(pin_out_panel().empty());
    for (const char* name : {"enable_pinout_for_hssi_migrated_design", "rpt_dump_pin_file"}) {
        SCOPED_TRACE(name);
        cfg_set_value(name, "on");
        EXPECT_FALSE(pin_out_panel().empty());
        cfg_set_value(name, "");
    }
}

TEST(RPT_PIN_HELPERS, reserve_modes_6_and_7_have_usage_words) {
    EXPECT_EQ(RPT_PIN_OUT_FILE_WRITER::get_reserve_usage(5), "RESERVED");
    EXPECT_EQ(RPT_PIN_OUT_FILE_WRITER::get_reserve_usage(6), "RESERVED");
    EXPECT_EQ(RPT_PIN_OUT_FILE_WRITER::get_reserve_usage(7), "RESERVED_OUTPUT_DRIVEN_HIGH");
    EXPECT_INTERNAL_ERROR(RPT_PIN_OUT_FILE_WRITER::get_reserve_usage(8), "Unknown programming mode", "RPT");
}

TEST(RPT_PIN_HELPERS, vrefb_names_lose_their_n_suffix_only_when_it_is_digits) {
    const std::pair<const char*, const char*> cases[] = {{"VREFB2N1", "VREFB2"},   {"VREFB3N0", "VREFB3"},
                                                         {"VREFB2NX", "VREFB2NX"}, {"VREFBN1", "VREFBN1"},
                                                         {"VREFB2N", "VREFB2N"},   {"VCCIO1", "VCCIO1"}};
    for (const auto& c : cases)
        EXPECT_EQ(rpt_normalize_vrefb_name(c.first), c.second) << c.first;
}

TEST(RPT_PIN_HELPERS, sides_of_usages) {
    const struct {
        const char* usage;
        bool left;
        bool right;
    } cases[] = {{"RREF_L", true, false},      {"RREF_TR", false, true}, {"RREF_GXB2L", true, false},
                 {"RREF_GXB12R", false, true}, {"RREF", false, false},   {"GXB", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(rpt_is_left_side_usage(c.usage), c.left) << c.usage;
        EXPECT_EQ(rpt_is_right_side_usage(c.usage), c.right) << c.usage;
    }
}

TEST_F(PIN_OUT_FILE_TEST, bool_options_come_from_the_option_set_first_then_the_section_of_type_21) {
    HDB_SECTION* fallback = m_cap->add_section(static_cast<ACF_SECTION_TYPE_ENUM>(21), "chip");
    HDB_CHIP* chip = m_cap->add_chip("chip");
    const auto var = static_cast<ACF_VARIABLE_TYPE_ENUM>(929);
    EXPECT_EQ(rpt_get_bool_option(m_cap.get(), chip, var), nullptr);
    fallback->set_bool_option(var, true);
    ASSERT_NE(rpt_get_bool_option(m_cap.get(), chip, var), nullptr);
    EXPECT_TRUE(rpt_get_bool_option(m_cap.get(), chip, var)->get_value());
    chip->set_bool_option(var, false);
    EXPECT_FALSE(rpt_get_bool_option(m_cap.get(), chip, var)->get_value());
}

} // namespace

// The device-wide options that a selection run copies into the chip entry.
#include "mpp_run_fixture.h"

#include "assignbase/acf_variable.h"
#include "hierbase/hdb_option.h"

using namespace mpp_test;

namespace {

using FLAG_GETTER = bool (CDB_CHIP_DB_ENTRY::*)() const;
using MODE_GETTER = CDB_CHIP_DB_ENTRY::RESERVED_MODE (CDB_CHIP_DB_ENTRY::*)() const;

struct FLAG_ROW {
    int variable;
    const char* name;
    FLAG_GETTER is_set;
};

#define ROW(variable, name)                                                                                  \
    { variable, #name, &CDB_CHIP_DB_ENTRY::is_##name }
const FLAG_ROW s_flags[] = {
    ROW(588, user_start_up_clock),
    ROW(1057, auto_restart),
    ROW(1056, release_clears_first),
    ROW(594, dev_clr),
    ROW(595, dev_oe),
    ROW(597, init_done),
    ROW(913, pr_pins),
    ROW(917, tri_state_spi_pins),
    ROW(621, cvp_confdone),
    ROW(622, cvp_confdone_open_drain),
    ROW(598, init_done_open_drain),
    ROW(619, pr_error_open_drain),
    ROW(620, pr_ready_open_drain),
    ROW(910, pr_done_open_drain),
    ROW(914, pr_pins_open_drain),
    ROW(911, nceo_open_drain),
    ROW(616, crc_error),
    ROW(887, crc_error_open_drain),
    ROW(618, internal_scrubbing),
    ROW(512, pll_lock),
    ROW(590, enable_vref_a),
    ROW(591, enable_vref_b),
};
#undef ROW

} // namespace

class MPP_DEVICE_OPTIONS_TEST : public RUN_TEST {
protected:
    void SetUp() override {
        RUN_TEST::SetUp();
        make_project().add_five_atom_design();
    }

    HDB_OPTION_INTERFACE& chip_options() { return hdb_chip(); }

    // One run; the chip entry's setters named set_<something> or clear_<something>, in order.
    std::vector<std::string> run_and_log() {
        EXPECT_TRUE(run());
        return chip().get_setter_log();
    }
};

TEST_F(MPP_DEVICE_OPTIONS_TEST, boolean_options_set_or_clear_their_flags_in_table_order) {
    for (const FLAG_ROW& row : s_flags)
        chip_options().set_bool_option(var(row.variable), true);
    std::vector<std::string> log = run_and_log();
    std::set<std::string> setters;
    std::vector<std::string> expected;
    for (const FLAG_ROW& row : s_flags) {
        EXPECT_TRUE((chip().*row.is_set)()) << row.name;
        expected.push_back(std::string("set_") + row.name);
        setters.insert(expected.back());
    }
    EXPECT_EQ(among(log, setters), expected);

    // Assigned false, assigned but not a variable of the family, and given only in section 21.
    chip_options().set_bool_option(var(588), false);
    acf_set_variable_families(var(1057), {DEV_FAMILY_ENUM(6)});
    chip_options().remove_option(var(594));
    section_21().set_bool_option(var(594), true);
    section_21().set_bool_option(var(595), false); // the chip's own assignment wins
    run_and_log();
    EXPECT_FALSE(chip().is_user_start_up_clock());
    EXPECT_FALSE(chip().is_auto_restart());
    EXPECT_TRUE(chip().is_dev_clr());
    EXPECT_TRUE(chip().is_dev_oe());
}

TEST_F(MPP_DEVICE_OPTIONS_TEST, the_crc_error_flag_falls_back_to_912_only_without_616) {
    chip_options().set_bool_option(var(912), true);
    run_and_log();
    EXPECT_TRUE(chip().is_crc_error());

    chip_options().set_bool_option(var(616), false);
    run_and_log();
    EXPECT_FALSE(chip().is_crc_error());
}

TEST_F(MPP_DEVICE_OPTIONS_TEST, enum_options_map_to_chip_entry_modes) {
    using GETTER = int (*)(const CDB_CHIP_DB_ENTRY&);
    struct ROW {
        int variable;
        int value;
        GETTER read;
        int expected;
    };
    auto programming = [](const CDB_CHIP_DB_ENTRY& c) { return static_cast<int>(c.get_programming_mode()); };
    auto nws = [](const CDB_CHIP_DB_ENTRY& c) { return static_cast<int>(c.get_nws_reserved_mode()); };
    auto unused = [](const CDB_CHIP_DB_ENTRY& c) {
        return static_cast<int>(c.get_unused_pins_reserved_mode());
    };
    auto sdo = [](const CDB_CHIP_DB_ENTRY& c) { return static_cast<int>(c.get_sdo_reserved_mode()); };
    auto data7to1 = [](const CDB_CHIP_DB_ENTRY& c) {
        return static_cast<int>(c.get_data7to1_reserved_mode());
    };
    auto as_clock = [](const CDB_CHIP_DB_ENTRY& c) { return c.get_active_serial_clock(); };
    auto init_clock = [](const CDB_CHIP_DB_ENTRY& c) { return c.get_initialization_clock(); };
    auto cvp = [](const CDB_CHIP_DB_ENTRY& c) { return c.get_cvp_mode(); };
    auto update = [](const CDB_CHIP_DB_ENTRY& c) { return c.get_update_mode(); };
    const ROW rows[] = {
        // 700 stands for the family's programming-mode variable.
        {700, 131, programming, 9}, {700, 133, programming, 12}, {700, 142, programming, 3},
        {599, 3, nws, 5},           {599, 124, nws, 5},          {599, 9, nws, 0},
        {599, 10, nws, 1},          {599, 125, nws, 1},          {599, 12, nws, 2},
        {599, 14, nws, 2},          {599, 146, nws, 3},          {599, 147, nws, 4},
        {599, 148, nws, 6},         {596, 10, unused, 1},        {605, 146, sdo, 3},
        {603, 12, data7to1, 2},     {896, 218, as_clock, 0},     {896, 224, as_clock, 6},
        {589, 143, init_clock, 0},  {589, 145, init_clock, 2},   {575, 3, cvp, 0},
        {575, 130, cvp, 2},         {574, 126, update, 0},       {573, 128, update, 2},
    };
    facade().script_programming_mode_variable(var(700));
    for (const ROW& row : rows) {
        SCOPED_TRACE(testing::Message() << row.variable << " = " << row.value);
        chip_options().set_enum_option(var(row.variable), ACF_ENUM_VALUE_ENUM(row.value));
        run_and_log();
        EXPECT_EQ(row.read(chip()), row.expected);
        chip_options().remove_option(var(row.variable));
    }
}

TEST_F(MPP_DEVICE_OPTIONS_TEST, an_enum_value_outside_its_map_is_an_internal_error) {
    struct ROW {
        int variable;
        int value;
        const char* text;
    };
    const ROW rows[] = {
        {700, 143, "Bad programming mode"},
        {599, 13, "Bad reserved mode"},
        {896, 225, "Bad Active Serial Clock Source"},
        {589, 146, "Bad Initialization Clock Source"},
        {575, 131, "Unknown CVP mode"},
        {574, 129, "Bad UPDATE mode"},
        {571, 9, "Bad reserved mode for nCEO"},
    };
    facade().script_programming_mode_variable(var(700));
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.text);
        chip_options().set_enum_option(var(row.variable), ACF_ENUM_VALUE_ENUM(row.value));
        EXPECT_INTERNAL_ERROR(run(), row.text, "MPP");
        chip_options().remove_option(var(row.variable));
    }
}

TEST_F(MPP_DEVICE_OPTIONS_TEST, options_without_a_family_variable_leave_their_fields_alone) {
    acf_set_reserve_all_unused_pins_variable(SUNDRA_V, ACF_VARIABLE_TYPE_NONE);
    chip_options().set_enum_option(var(596), ACF_ENUM_VALUE_ENUM(10));
    chip_options().set_enum_option(var(700), ACF_ENUM_VALUE_ENUM(131));
    chip_options().set_string_option(var(701), "0x12");
    std::vector<std::string> log = run_and_log();
    for (const char* setter : {"set_unused_pins_reserved_mode", "set_programming_mode", "set_jtag_code",
                               "set_jtag_bst_support", "clear_jtag_bst_support", "set_crc_clock_divisor"})
        EXPECT_FALSE(contains(log, setter)) << setter;
}

TEST_F(MPP_DEVICE_OPTIONS_TEST, integer_string_and_family_variable_options) {
    facade().script_jtag_user_code_variable(var(701));
    facade().script_jtag_bst_variable(var(702));
    chip_options().set_int_option(var(617), 7);
    chip_options().set_bool_option(var(881), true);
    chip_options().set_string_option(var(880), "3.3V");
    chip_options().set_bool_option(var(702), true);
    chip_options().set_string_option(var(701), "0x1A2b");
    run_and_log();
    EXPECT_EQ(chip().get_crc_clock_divisor(), 7);
    EXPECT_TRUE(chip().get_enforce_configuration_vccio());
    EXPECT_EQ(chip().get_configuration_vccio_level(), 29);
    EXPECT_TRUE(chip().is_jtag_bst_support());
    EXPECT_EQ(chip().get_jtag_code(), 0x1A2Bu);
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({119006}));

    // A code of all ones keeps 32 bits; a text that is no hexadecimal number stores 0. A VCCIO text that
    // names no voltage is reported and "Auto" (32) is stored.
    chip_options().set_string_option(var(701), "FFFFFFFF");
    run_and_log();
    EXPECT_EQ(chip().get_jtag_code(), 4294967295u);
    chip_options().set_string_option(var(701), "zz");
    chip_options().set_string_option(var(880), "4.4V");
    std::vector<std::string> log = run_and_log();
    EXPECT_TRUE(contains(log, "set_jtag_code"));
    EXPECT_EQ(chip().get_jtag_code(), 0u);
    EXPECT_EQ(chip().get_configuration_vccio_level(), 32);
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), std::vector<unsigned>({119006, 119029}));
    EXPECT_EQ(posts[1].text, "Illegal value in Compiler setting 4.4V changed to family default value Auto");
}

TEST_F(MPP_DEVICE_OPTIONS_TEST, remote_or_local_update_turns_auto_restart_on_once) {
    chip_options().set_enum_option(var(574), ACF_ENUM_VALUE_ENUM(127));
    std::vector<std::string> log = run_and_log();
    EXPECT_TRUE(chip().is_auto_restart());
    EXPECT_EQ(among(log, {"clear_auto_restart", "set_update_mode", "set_auto_restart"}),
              std::vector<std::string>({"clear_auto_restart", "set_update_mode", "set_auto_restart"}));
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), std::vector<unsigned>({119006, 119030}));
    EXPECT_EQ(posts[1].text,
              "Auto-restart configuration after error option turned on because Local or Remote "
              "configuration mode is used");

    chip_options().set_bool_option(var(1057), true);
    run_and_log();
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({119006}));
}

TEST_F(MPP_DEVICE_OPTIONS_TEST, the_nceo_mode_comes_from_571_else_572_and_570_overrides_it) {
    struct ROW {
        int v571, v572;
        int v570; // -1 absent, else 0 / 1
        int expected;
    };
    const ROW rows[] = {{0, 0, -1, 5}, {10, 146, -1, 1}, {0, 146, -1, 3}, {146, 0, 1, 1}, {10, 0, 0, 5}};
    for (const ROW& row : rows) {
        SCOPED_TRACE(testing::Message() << row.v571 << " " << row.v572 << " " << row.v570);
        for (int variable : {570, 571, 572})
            chip_options().remove_option(var(variable));
        if (row.v571 != 0)
            chip_options().set_enum_option(var(571), ACF_ENUM_VALUE_ENUM(row.v571));
        if (row.v572 != 0)
            chip_options().set_enum_option(var(572), ACF_ENUM_VALUE_ENUM(row.v572));
        if (row.v570 >= 0)
            chip_options().set_bool_option(var(570), row.v570 == 1);
        run_and_log();
        EXPECT_EQ(chip().get_nceo_reserved_mode(), row.expected);
    }
}

TEST_F(MPP_DEVICE_OPTIONS_TEST, spi_programming_frees_the_sdo_pin) {
    chip_options().set_enum_option(var(605), ACF_ENUM_VALUE_ENUM(146));
    zen_test::SCOPED_SWITCH spi("mpp_enable_spi_programming", "on");
    run_and_log();
    EXPECT_EQ(chip().get_sdo_reserved_mode(), 0);
}

TEST_F(MPP_DEVICE_OPTIONS_TEST, the_default_io_standard_comes_from_the_chips_own_assignment) {
    struct ROW {
        const char* text; // null: no assignment
        int standard, voltage;
        std::vector<unsigned> ids;
        const char* message;
    };
    const ROW rows[] = {
        {nullptr, 7, 27, {119006}, nullptr},
        {"1.8 V", 8, 26, {119006}, nullptr},
        {"nonsense",
         7,
         27,
         {119006, 119029},
         "Illegal value in Compiler setting ACF_VARIABLE_703 = nonsense changed to family default value 2.5 "
         "V"},
        // A standard the device lacks keeps its number with the default standard's voltage.
        {"3.3-V PCI-X",
         15,
         27,
         {119006, 119028},
         "I/O standard 3.3-V PCI-X is not supported for selected device family"},
    };
    facade().script_default_io_standard_variable(var(703));
    section_21().set_string_option(var(703), "1.2 V"); // not a chip assignment: ignored
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.text != nullptr ? row.text : "none");
        if (row.text != nullptr)
            chip_options().set_string_option(var(703), row.text);
        run_and_log();
        EXPECT_EQ(chip().get_default_io_standard(), row.standard);
        EXPECT_EQ(chip().get_default_io_standard_num_banks(), 4);
        EXPECT_EQ(chip().get_default_io_standard_voltage(), row.voltage);
        std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
        EXPECT_EQ(ids_of(posts), row.ids);
        if (row.message != nullptr && posts.size() == 2) {
            EXPECT_EQ(posts[1].text, row.message);
        }
    }
}

TEST_F(MPP_DEVICE_OPTIONS_TEST, bank_voltages_of_base_family_37_come_from_565_and_566) {
    make_project(DEV_FAMILY_ENUM(37), "OB64T44C5").add_five_atom_design();
    chip_options().set_string_option(var(565), "2.5V");
    run_and_log();
    EXPECT_EQ(chip().get_dev_voltage_at_iobank(0), 27);
    EXPECT_EQ(chip().get_dev_voltage_at_iobank(1), 29); // the default standard's voltage

    chip_options().set_string_option(var(566), "4.4V");
    EXPECT_INTERNAL_ERROR(run(), "::dstr_exists_dev_voltage_enum_by_string(voltage_string.c_str())", "MPP");
}

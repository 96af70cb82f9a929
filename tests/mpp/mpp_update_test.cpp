// The chip-entry update after selection: PLL and transceiver atoms, pin I/O standards, RAM atoms and the
// transceiver parameter solver.
#include "mpp_run_fixture.h"

#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomsettings/cga_interface.h"
#include "devicebase/dev_database.h"
#include "devicectl/dmgr_utility.h"
#include "hierbase/hdb_instance_name.h"
#include "hierutil/hut_util.h"
#include "netutil/cut_atom_krn_cdr.h"
#include "netutil/cut_generic_pll_conversion.h"
#include "netutil/cut_hssi_parameter_solver.h"
#include "netutil/cut_invert_oterm.h"
#include "netutil/cut_pll_settings_builder.h"
#include "netutil/cut_pll_util.h"
#include "netutil/cut_ram_util.h"
#include "netutil/cut_velmorv_hssi_pma_util.h"
#include "ramcheck/rutil_ram_checker.h"

using namespace mpp_test;

namespace {

std::string id(const CDB_ATOM_NODE* atom) {
    return std::to_string(atom->get_id());
}

CUT_RAM_MODE mode_of(int flag) {
    CUT_RAM_MODE mode;
    mode.set(CDB_RAM_FLAG_ENUM(flag));
    return mode;
}

} // namespace

class MPP_UPDATE_TEST : public RUN_TEST {
protected:
    // A chip entry with its part and default I/O standard written and the part's device current.
    void compile(DEV_FAMILY_ENUM family = SUNDRA_V, DEV_PART_ENUM part = SU20F256C6,
                 const char* name = "SU20F256C6") {
        make_project(family, name);
        chip().set_part_enum(part);
        chip().set_default_io_standard(DEV_IO_STANDARD_ENUM(7), 4, DEV_VOLTAGE_ENUM(27));
        ASSERT_TRUE(DMGR_UTILITY::create_device(part));
        chip().clear_setter_log();
        MSG_LOG::clear();
    }

    CDB_ATOM_NETLIST_BUILDER& b() { return m_project->builder(); }

    void update(bool short_names = true, DEV_FAMILY_ENUM base = SUNDRA_V, DEV_FAMILY_ENUM user = SUNDRA_V) {
        update_cdb_chip(&chip(), base, user, short_names);
    }

    int ram_count = 0;
};

TEST_F(MPP_UPDATE_TEST, families_must_be_real_device_families) {
    compile();
    EXPECT_INTERNAL_ERROR(update_cdb_chip(nullptr, SUNDRA_V, SUNDRA_V, true), "cdb_chip != 0", "MPP");
    for (int family : {0, 58}) {
        EXPECT_INTERNAL_ERROR(update(true, DEV_FAMILY_ENUM(family), SUNDRA_V),
                              "base_family > DEV_FAMILY_INVALID && base_family < DEV_FAMILY_GENERIC", "MPP");
        EXPECT_INTERNAL_ERROR(update(true, SUNDRA_V, DEV_FAMILY_ENUM(family)),
                              "user_family > DEV_FAMILY_INVALID && user_family < DEV_FAMILY_GENERIC", "MPP");
    }
}

TEST_F(MPP_UPDATE_TEST, steps_run_in_order_and_pll_steps_need_the_short_name_database) {
    compile();
    CDB_ATOM_NODE* pin = b().add_pin(5, "p", CDB_ATOM_NETLIST_BUILDER::PIN_INPUT);
    update(false);
    EXPECT_TRUE(contains(zen_test::debug_lines_of("MPP"),
                         "Skipping PLL and CDR init at this stage due to missing short-name DB"));
    EXPECT_TRUE(CUT_GENERIC_PLL_CONVERSION::get_call_log().empty());
    EXPECT_TRUE(CUT_PLL_SETTINGS_BUILDER_UTIL::get_call_log().empty());
    EXPECT_EQ(pin_io_standard(pin), 7);
    EXPECT_EQ(CUT_HSSI_PARAMETER_SOLVER::get_call_log(),
              std::vector<std::string>({"create_solver", "solve 0", "destroy_solver"}));
    EXPECT_EQ(chip().get_setter_log(), std::vector<std::string>({"set_netlist_initialized_by_mpp"}));
    EXPECT_TRUE(chip().netlist_initialized_by_mpp());

    update(true);
    EXPECT_EQ(CUT_GENERIC_PLL_CONVERSION::get_call_log(),
              std::vector<std::string>({"debug_dump cut_generic_pll_conversion_debug_dump_old.abo",
                                        "debug_dump cut_generic_pll_conversion_debug_dump_new.abo"}));
    EXPECT_EQ(CUT_PLL_SETTINGS_BUILDER_UTIL::get_call_log(), std::vector<std::string>({"debug_dump"}));
}

TEST_F(MPP_UPDATE_TEST, a_chip_entry_without_device_name_is_left_alone) {
    compile();
    chip().set_part_enum(DEV_PART_INVALID);
    chip().set_device_name("");
    chip().clear_setter_log();
    update();
    EXPECT_TRUE(chip().get_setter_log().empty());
    EXPECT_TRUE(CUT_HSSI_PARAMETER_SOLVER::get_call_log().empty());
    EXPECT_FALSE(chip().netlist_initialized_by_mpp());
}

TEST_F(MPP_UPDATE_TEST, pins_take_the_default_io_standard_unless_bit_46_is_set) {
    compile();
    CDB_ATOM_NODE* free_pin = b().add_pin(5, "free", CDB_ATOM_NETLIST_BUILDER::PIN_INPUT);
    CDB_ATOM_NODE* kept_pin = b().add_pin(5, "kept", CDB_ATOM_NETLIST_BUILDER::PIN_OUTPUT);
    b().set_bit(kept_pin, 46);
    CGA_SETTING_STORE::get().set_enum(kept_pin->get_id(), 15, 4);
    update();
    EXPECT_EQ(pin_io_standard(free_pin), 7);
    EXPECT_EQ(pin_io_standard(kept_pin), 4);

    chip().set_default_io_standard(DEV_IO_STANDARD_NONE, 4, DEV_VOLTAGE_ENUM(27));
    EXPECT_INTERNAL_ERROR(update(), "io_standard != DB_IO_STANDARD_NONE", "MPP");
}

TEST_F(MPP_UPDATE_TEST, generic_plls_marked_by_option_540_convert_first_then_the_others) {
    compile();
    const CDB_ATOM_TYPE generic = CDB_ATOM_TYPE(27);
    CUT_GENERIC_PLL_CONVERSION::set_supported_types(generic, {CDB_ATOM_TYPE(9), CDB_ATOM_TYPE(8)});
    CDB_ATOM_NODE* plain = b().add_atom(generic, "plain");
    CDB_ATOM_NODE* marked = b().add_atom(generic, "marked");
    HDB_INSTANCE_NAME* name = hdb_make_instance_name("top|marked");
    name->set_enum_option(var(540), ACF_ENUM_VALUE_ENUM(1));
    marked->set_instance_name(name);
    std::string plain_id = id(plain), marked_id = id(marked);

    update();
    const std::vector<std::string>& log = CUT_GENERIC_PLL_CONVERSION::get_call_log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[1].substr(0, log[1].find(" -> ")), "convert_atom " + marked_id + " 8");
    EXPECT_EQ(log[2].substr(0, log[2].find(" -> ")), "convert_atom " + plain_id + " 8");
    EXPECT_EQ(chip().get_atom_netlist()->find_node_by_name("marked")->get_atom_type(), 8);
    EXPECT_EQ(chip().get_atom_netlist()->find_node_by_name("marked")->get_instance_name(), name);

    // A failed conversion of a marked atom stops the run; of another atom it is passed over.
    b().add_atom(generic, "plain2");
    CUT_GENERIC_PLL_CONVERSION::set_conversion_fails(generic, true);
    update();
    EXPECT_EQ(chip().get_atom_netlist()->find_node_by_name("plain2")->get_atom_type(), generic);
    CDB_ATOM_NODE* marked2 = b().add_atom(generic, "marked2");
    marked2->set_instance_name(name);
    EXPECT_INTERNAL_ERROR(
        update(), "CUT_GENERIC_PLL_CONVERSION::convert_atom(atom_node, *atom_types.begin()) != NULL", "MPP");
}

TEST_F(MPP_UPDATE_TEST, transceiver_plls_without_their_device_element_are_reported_and_skipped) {
    DEV_DATABASE_BUILDER().device(10)->add_element(DEV_ELEMENT_ENUM(500)).set_string_data(2, "HSSI PLL");
    DEV_DATABASE_BUILDER().device(10)->add_element(DEV_ELEMENT_ENUM(501)).set_int_data(2, 2);
    compile();
    CDB_ATOM_NODE* lcell = b().add_atom(2, "lc");
    CDB_ATOM_NODE* good = b().add_atom(482, "good");
    good->set_device_element(DEV_ELEMENT_ENUM(501));
    CDB_ATOM_NODE* bad = b().add_atom(709, "bad");
    bad->set_device_element(DEV_ELEMENT_ENUM(500));
    zen_test::SCOPED_SWITCH atx("hssi_enable_extended_atx_pll_range", "on");

    update();
    EXPECT_EQ(CUT_PLL_SETTINGS_BUILDER_UTIL::get_call_log(),
              std::vector<std::string>({"set_pll_parameters " + id(good), "debug_dump"}));
    EXPECT_EQ(CUT_VELMORV_HSSI_PMA_UTIL::get_call_log(),
              std::vector<std::string>({"set_derived_parameters " + id(lcell)}));
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), std::vector<unsigned>({12368, 11661}));
    EXPECT_EQ(posts[1].text, "Design uses HSSI PLLs that are not supported in the selected device.");
    ASSERT_EQ(posts[1].sub_messages.size(), 1u);
    EXPECT_EQ(posts[1].sub_messages[0].text, "Device \"SU20F256C6\" does not support \"HSSI PLL\".");

    // Without a current device every check passes (the RAM step, which needs one, is not run).
    DMGR_UTILITY::destroy_device();
    CUT_RAM_UTIL::set_family_uses_cut_ram_util(SUNDRA_V, false);
    update();
    EXPECT_TRUE(contains(CUT_PLL_SETTINGS_BUILDER_UTIL::get_call_log(), "set_pll_parameters " + id(bad)));
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({12368}));
}

TEST_F(MPP_UPDATE_TEST, clock_data_recovery_atoms_are_calculated_and_checked_in_base_family_56) {
    compile(DEV_FAMILY_KORRIN, DEV_PART_ENUM(71), "KR20F256C6");
    CDB_ATOM_NODE* rx = b().add_atom(168, "rx");
    CDB_ATOM_NODE* tx = b().add_atom(169, "tx");
    update(true, DEV_FAMILY_KORRIN, DEV_FAMILY_KORRIN);
    EXPECT_EQ(cut_atom_krn_cdr_get_call_log(),
              std::vector<std::string>({"rx set_parameters " + id(rx), "rx check_parameters " + id(rx),
                                        "tx check_parameters " + id(tx)}));
    EXPECT_TRUE(contains(zen_test::debug_lines_of("MPP"),
                         "Performing CDR TX parameter checking for base family Korrin."));

    compile();
    b().add_atom(168, "rx");
    size_t calls = cut_atom_krn_cdr_get_call_log().size();
    update();
    EXPECT_EQ(cut_atom_krn_cdr_get_call_log().size(), calls);
}

TEST_F(MPP_UPDATE_TEST, plls_of_other_base_families_go_to_the_computation_utility_of_a_supported_family) {
    compile();
    CDB_ATOM_NODE* pll = b().add_atom(8, "pll");
    update();
    EXPECT_TRUE(cut_pll_calculation_get_call_log().empty());

    CUT_PLL_COMPUTATION_UTIL::set_family_supported(SUNDRA_V, true);
    update();
    EXPECT_EQ(
        cut_pll_calculation_get_call_log(),
        std::vector<std::string>({"process_user_asg " + id(pll), "calculate_real_parameters " + id(pll)}));
    EXPECT_TRUE(contains(zen_test::debug_lines_of("MPP"),
                         "Performing PLL parameter calculation for family Sundra V."));
}

TEST_F(MPP_UPDATE_TEST, an_automatic_korrin_pll_that_becomes_fast_gets_its_locked_output_inverted) {
    struct ROW {
        int type;
        int user_family;
        bool connected, keeps_automatic;
        int final_type;
        bool inverted;
    };
    const ROW rows[] = {
        {2, 56, true, false, 1, true}, {2, 56, false, false, 1, false}, {2, 52, true, false, 7, false},
        {2, 56, true, true, 2, false}, {0, 56, true, false, 0, false},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.type << " " << row.user_family << row.connected << row.keeps_automatic);
        compile(DEV_FAMILY_KORRIN, DEV_PART_ENUM(71), "KR20F256C6");
        CDB_ATOM_NODE* pll = b().add_atom(8, "pll");
        CUT_PLL_UTIL::set_pll_type(pll, row.type);
        CUT_ATOM_KRN_PLL::set_keeps_automatic_type(pll, row.keeps_automatic);
        if (row.connected) {
            b().add_atom(1, "user");
            b().connect("pll", DB_OUTPUT_PORT_TYPE(13), 0, "user", DB_INPUT_PORT_TYPE(0), 0);
        }
        size_t inversions = cut_invert_oterm_get_call_log().size();
        update(true, DEV_FAMILY_KORRIN, DEV_FAMILY_ENUM(row.user_family));
        EXPECT_EQ(CUT_PLL_UTIL::get_pll_type(pll), row.final_type);
        EXPECT_EQ(cut_invert_oterm_get_call_log().size() - inversions, row.inverted ? 1u : 0u);
        EXPECT_EQ(contains(zen_test::debug_lines_of("MPP"),
                           "Converted PLL atom " + id(pll) +
                               " from AUTO to FAST. Inverted its LOCKED oterm by inserting lcell."),
                  row.inverted);
    }
}

TEST_F(MPP_UPDATE_TEST, ram_atoms_get_their_target_block_type_and_port_widths) {
    struct ROW {
        int block_type;
        int address_width[2];
        int basic_slices;
        bool mode_29;
        int target;
        int width[2];
    };
    // Kinds of the device: 0 (576 bits, 18 wide), 1 (4608 bits, 36 wide), 2 (589824 bits, 144 wide).
    const ROW rows[] = {
        {1, {8, 9}, 1, false, 1, {18, 9}},
        {2, {12, 14}, 1, false, 2, {144, 36}},
        {3, {5, 6}, 1, false, 0, {18, 9}},
        {3, {5, 6}, 0, false, 1, {18, 9}}, // no kind holds it: 1, first kind
        {0, {9, 10}, 1, true, 0, {1, 1}},
        {0, {31, 32}, 1, false, 0, {0, 18}}, // shift count modulo 32
    };
    compile();
    for (const ROW& row : rows) {
        SCOPED_TRACE(testing::Message() << row.block_type << " " << row.address_width[0]);
        CDB_ATOM_NODE* ram = b().add_atom(10, "ram" + std::to_string(ram_count++));
        CUT_RAM_UTIL::set_block_type(ram, row.block_type);
        CUT_RAM_UTIL::set_address_width(ram, 0, row.address_width[0]);
        CUT_RAM_UTIL::set_address_width(ram, 1, row.address_width[1]);
        CUT_RAM_CHECKER_ATOM_PACKAGER::set_basic_slices(ram, row.basic_slices);
        if (row.mode_29) {
            CUT_RAM_UTIL::set_ram_mode(ram, 0, mode_of(29));
            CUT_RAM_UTIL::set_ram_mode(ram, 1, mode_of(29));
        }
        MPP_MAIN_UTIL::init_ram_atoms(&chip());
        EXPECT_EQ(CUT_RAM_UTIL::get_target_block_type(ram), row.target);
        EXPECT_EQ(CUT_RAM_UTIL::get_data_width_mode(ram, 0), row.width[0]);
        EXPECT_EQ(CUT_RAM_UTIL::get_data_width_mode(ram, 1), row.width[1]);
    }
}

TEST_F(MPP_UPDATE_TEST, ram_atoms_left_alone_and_a_kind_the_part_lacks_replaced_by_one_that_holds_the_ram) {
    compile(SUNDRA_V, SU10F256C6, "SU10F256C6");
    CDB_ATOM_NODE* kept = b().add_atom(10, "kept");
    b().set_bit(kept, 46);
    MPP_MAIN_UTIL::init_ram_atoms(&chip());
    EXPECT_EQ(CUT_RAM_UTIL::get_target_block_type(kept), -1);

    CDB_ATOM_NODE* mram = b().add_atom(10, "mram");
    CUT_RAM_UTIL::set_block_type(mram, 2); // the smaller device has no kind 2: the RAM takes one it has
    MPP_MAIN_UTIL::init_ram_atoms(&chip());
    EXPECT_GE(CUT_RAM_UTIL::get_target_block_type(mram), 0);
    EXPECT_LT(CUT_RAM_UTIL::get_target_block_type(mram), 2);
    CUT_RAM_UTIL::set_target_block_type(mram, -1);
    CUT_RAM_UTIL::set_family_uses_cut_ram_util(SUNDRA_V, false);
    MPP_MAIN_UTIL::init_ram_atoms(&chip());
    EXPECT_EQ(CUT_RAM_UTIL::get_target_block_type(mram), -1);

    CUT_RAM_UTIL::set_family_uses_cut_ram_util(SUNDRA_V, true);
    DMGR_UTILITY::destroy_device();
    EXPECT_INTERNAL_ERROR(MPP_MAIN_UTIL::init_ram_atoms(&chip()),
                          "MPP_MAIN_UTIL::init_ram_atoms can't get the current device", "MPP");
    EXPECT_INTERNAL_ERROR(MPP_MAIN_UTIL::init_ram_atoms(nullptr), "cdb_chip != 0", "MPP");
}

TEST_F(MPP_UPDATE_TEST, a_ram_kind_without_widths_is_an_internal_error) {
    DEV_DATABASE_BUILDER().device(10)->add_element(DEV_ELEMENT_ENUM(260)).clear_int_data(8);
    compile();
    b().add_atom(10, "ram");
    EXPECT_INTERNAL_ERROR(MPP_MAIN_UTIL::init_ram_atoms(&chip()),
                          "element->is_valid_int_enum(DEV_ELEMENT_DESC_INT_MAX_RAM_ADDRESS_WIDTH)", "MPP");
}

TEST_F(MPP_UPDATE_TEST, packing_parts_put_port_0_of_writable_rams_into_mode_64) {
    DEV_DATABASE_BUILDER().part(SU20F256C6)->traits.insert(16);
    compile();
    CDB_ATOM_NODE* ram = b().add_atom(10, "ram");
    CDB_ATOM_NODE* rom = b().add_atom(10, "rom");
    CUT_RAM_UTIL::set_intrinsic_rom(rom, true);
    CUT_RAM_UTIL::set_ram_mode(rom, 0, mode_of(1));
    MPP_MAIN_UTIL::init_ram_atoms(&chip());
    EXPECT_TRUE(CUT_RAM_UTIL::ram_mode_is(ram, 0, 64));
    EXPECT_FALSE(CUT_RAM_UTIL::ram_mode_is(ram, 1, 64));
    EXPECT_FALSE(CUT_RAM_UTIL::ram_mode_is(rom, 0, 64));
}

TEST_F(MPP_UPDATE_TEST, rams_that_are_really_roms_are_listed_unless_disabled_for_their_instance) {
    compile();
    HDB_INSTANCE_NAME* shown = hdb_make_instance_name("top|u1|rom");
    HDB_INSTANCE_NAME* hidden = hdb_make_instance_name("top|u2|rom");
    for (HDB_INSTANCE_NAME* name : {shown, hidden}) {
        CDB_ATOM_NODE* rom = b().add_atom(10, name->get_hierarchy_path());
        rom->set_instance_name(name);
        CUT_RAM_UTIL::set_intrinsic_rom(rom, true);
    }
    CDB_ATOM_NODE* rom_in_mode_1 = b().add_atom(10, "rom1");
    CUT_RAM_UTIL::set_intrinsic_rom(rom_in_mode_1, true);
    CUT_RAM_UTIL::set_ram_mode(rom_in_mode_1, 0, mode_of(1));
    HUT_UTIL::disable_message_for_iname(hidden, 119043);

    MPP_MAIN_UTIL::init_ram_atoms(&chip());
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), std::vector<unsigned>({119042}));
    ASSERT_EQ(posts[0].sub_messages.size(), 1u);
    EXPECT_EQ(
        posts[0].sub_messages[0].text,
        "Atom \"u1|rom\" is instantiated as RAM, but it is actually implemented as ROM function because the "
        "write logic is always disabled");

    HUT_UTIL::disable_message_for_iname(shown, 119043);
    MPP_MAIN_UTIL::init_ram_atoms(&chip());
    EXPECT_TRUE(zen_test::posted_ids().empty());

    CDB_ATOM_NODE* nameless = b().add_atom(10, "nameless");
    CUT_RAM_UTIL::set_intrinsic_rom(nameless, true);
    EXPECT_INTERNAL_ERROR(MPP_MAIN_UTIL::init_ram_atoms(&chip()), "instance_name != 0", "MPP");
}

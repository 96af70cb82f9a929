#include "zen_test.h"

#include "atomnet/cdb_atom_netlist.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "devicebase/dev_database.h"
#include "hierbase/hdb_section.h"
#include "memcore/mem_core.h"
#include "routenet/cdb_re_netlist.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using ChipEntryTest = zen_test::STANDIN_TEST;
using RM = CDB_CHIP_DB_ENTRY::RESERVED_MODE;

RM mode(int n) {
    return static_cast<RM>(n);
}

TEST_F(ChipEntryTest, DeviceSelectionWritesAreLoggedInOrderAndReadBack) {
    CDB_CHIP_DB_ENTRY chip;
    const std::set<std::string> targets = {"PART_B", "PART_A"};
    // The writes of a selection run, in its order; later writes to a field win.
    const std::vector<std::pair<std::string, std::function<void()>>> writes = {
        {"set_base_family_enum", [&] { chip.set_base_family_enum(DEV_FAMILY_KORRIN); }},
        {"set_internal_family_enum",
         [&] { chip.get_internal_family_view()->set_internal_family_enum(DEV_FAMILY_KORRIN); }},
        {"set_external_family_enum",
         [&] { chip.get_external_family_view()->set_external_family_enum(DEV_FAMILY_TAVIX); }},
        {"set_part_enum", [&] { chip.set_part_enum(static_cast<DEV_PART_ENUM>(17)); }},
        {"set_netlist_initialized_by_mpp", [&] { chip.set_netlist_initialized_by_mpp(false); }},
        {"set_dev_mig_targeted_device", [&] { chip.set_dev_mig_targeted_device({}); }},
        {"set_dev_mig_targeted_device", [&] { chip.set_dev_mig_targeted_device(targets); }},
        {"set_dev_mig_base_pin_tandemfoot", [&] { chip.set_dev_mig_base_pin_tandemfoot(true); }},
        {"set_user_start_up_clock", [&] { chip.set_user_start_up_clock(); }},
        {"clear_auto_restart", [&] { chip.clear_auto_restart(); }},
        {"set_dev_clr", [&] { chip.set_dev_clr(); }},
        {"set_crc_error", [&] { chip.set_crc_error(); }},
        {"set_crc_clock_divisor", [&] { chip.set_crc_clock_divisor(4); }},
        {"set_pll_lock", [&] { chip.set_pll_lock(); }},
        {"set_enforce_configuration_vccio", [&] { chip.set_enforce_configuration_vccio(true); }},
        {"set_configuration_vccio_level",
         [&] { chip.set_configuration_vccio_level(static_cast<DEV_VOLTAGE_ENUM>(32)); }},
        {"set_jtag_bst_support", [&] { chip.set_jtag_bst_support(); }},
        {"set_programming_mode",
         [&] { chip.set_programming_mode(static_cast<CDB_MGR_PROGRAMMING_MODE_ENUM>(12)); }},
        {"set_nws_reserved_mode", [&] { chip.set_nws_reserved_mode(mode(5)); }},
        {"set_unused_pins_reserved_mode", [&] { chip.set_unused_pins_reserved_mode(mode(7)); }},
        {"set_active_serial_clock", [&] { chip.set_active_serial_clock(6); }},
        {"set_initialization_clock", [&] { chip.set_initialization_clock(2); }},
        {"set_sdo_reserved_mode", [&] { chip.set_sdo_reserved_mode(mode(3)); }},
        {"set_sdo_reserved_mode", [&] { chip.set_sdo_reserved_mode(mode(0)); }},
        {"set_jtag_code", [&] { chip.set_jtag_code(0xFFFFFFFFu); }},
        {"set_cvp_mode", [&] { chip.set_cvp_mode(2); }},
        {"set_update_mode", [&] { chip.set_update_mode(1); }},
        {"set_auto_restart", [&] { chip.set_auto_restart(); }},
        {"set_nceo_reserved_mode", [&] { chip.set_nceo_reserved_mode(mode(5)); }},
        {"set_nceo_reserved_mode", [&] { chip.set_nceo_reserved_mode(mode(1)); }},
        {"set_data7to1_reserved_mode", [&] { chip.set_data7to1_reserved_mode(mode(42)); }},
        {"set_default_io_standard",
         [&] {
             chip.set_default_io_standard(static_cast<DEV_IO_STANDARD_ENUM>(4), 8,
                                          static_cast<DEV_VOLTAGE_ENUM>(29));
         }},
        {"set_voltage_at_pin", [&] { chip.set_voltage_at_pin(3, static_cast<DEV_VOLTAGE_ENUM>(1)); }},
        {"set_dev_voltage_at_iobank",
         [&] { chip.set_dev_voltage_at_iobank(1, static_cast<DEV_VOLTAGE_ENUM>(30)); }},
        {"set_nominal_core_voltage", [&] { chip.set_nominal_core_voltage(1100); }},
        {"set_min_junction_temperature", [&] { chip.set_min_junction_temperature(-40); }},
        {"set_max_junction_temperature", [&] { chip.set_max_junction_temperature(100); }},
        {"set_netlist_initialized_by_mpp", [&] { chip.set_netlist_initialized_by_mpp(true); }},
    };
    std::vector<std::string> expected;
    for (const auto& write : writes) {
        write.second();
        expected.push_back(write.first);
    }
    EXPECT_EQ(chip.get_setter_log(), expected);

    EXPECT_EQ(chip.get_base_family_enum(), DEV_FAMILY_KORRIN);
    EXPECT_EQ(chip.get_user_family_enum(), DEV_FAMILY_KORRIN);
    EXPECT_EQ(chip.get_internal_family_enum(), DEV_FAMILY_KORRIN);
    EXPECT_EQ(chip.get_external_family_enum(), DEV_FAMILY_TAVIX);
    EXPECT_EQ(chip.get_part_enum(), 17);
    EXPECT_TRUE(chip.netlist_initialized_by_mpp());
    EXPECT_EQ(*chip.get_dev_mig_targeted_device(), targets);
    EXPECT_TRUE(chip.get_dev_mig_base_pin_tandemfoot());
    EXPECT_TRUE(chip.is_user_start_up_clock());
    EXPECT_TRUE(chip.is_auto_restart());
    EXPECT_TRUE(chip.is_dev_clr());
    EXPECT_FALSE(chip.is_dev_oe());
    EXPECT_TRUE(chip.is_crc_error());
    EXPECT_EQ(chip.get_crc_clock_divisor(), 4);
    EXPECT_TRUE(chip.is_pll_lock());
    EXPECT_TRUE(chip.get_enforce_configuration_vccio());
    EXPECT_EQ(chip.get_configuration_vccio_level(), 32);
    EXPECT_TRUE(chip.is_jtag_bst_support());
    EXPECT_EQ(chip.get_programming_mode(), 12);
    EXPECT_EQ(chip.get_nws_reserved_mode(), 5);
    EXPECT_EQ(chip.get_unused_pins_reserved_mode(), 7);
    EXPECT_EQ(chip.get_active_serial_clock(), 6);
    EXPECT_EQ(chip.get_initialization_clock(), 2);
    EXPECT_EQ(chip.get_sdo_reserved_mode(), 0);
    EXPECT_EQ(chip.get_jtag_code(), 0xFFFFFFFFu);
    EXPECT_EQ(chip.get_cvp_mode(), 2);
    EXPECT_EQ(chip.get_update_mode(), 1);
    EXPECT_EQ(chip.get_nceo_reserved_mode(), 1);
    EXPECT_EQ(chip.get_data7to1_reserved_mode(), 42) << "any reserve-mode value is stored";
    EXPECT_EQ(chip.get_dclk_reserved_mode(), 0);
    DEV_IO_STANDARD_ENUM standard = DEV_IO_STANDARD_INVALID;
    int banks = 0;
    DEV_VOLTAGE_ENUM voltage = DEV_VOLTAGE_INVALID;
    chip.get_default_io_standard(standard, banks, voltage);
    EXPECT_EQ(standard, 4);
    EXPECT_EQ(banks, 8);
    EXPECT_EQ(voltage, 29);
    EXPECT_EQ(chip.get_voltage_at_pin(3), 1);
    EXPECT_EQ(chip.get_voltage_at_pin(4), 0);
    EXPECT_EQ(chip.get_dev_voltage_at_iobank(1), 30);
    EXPECT_EQ(chip.get_nominal_core_voltage(), 1100);
    EXPECT_EQ(chip.get_min_junction_temperature(), -40);
    EXPECT_EQ(chip.get_max_junction_temperature(), 100);
}

TEST_F(ChipEntryTest, FreshEntryHoldsTheUnsetValues) {
    CDB_CHIP_DB_ENTRY chip;
    EXPECT_EQ(chip.get_crc_clock_divisor(), -1);
    EXPECT_EQ(chip.get_default_io_standard(), DEV_IO_STANDARD_NONE);
    EXPECT_EQ(chip.get_configuration_vccio_level(), 0);
    EXPECT_TRUE(chip.get_dev_mig_targeted_device()->empty());
    EXPECT_TRUE(chip.is_re_netlist_empty());
    EXPECT_EQ(chip.get_pinwatch_info(), nullptr);
    EXPECT_EQ(chip.get_device_name(), "");
    EXPECT_TRUE(chip.get_setter_log().empty());
}

TEST_F(ChipEntryTest, DeviceNameIsThePartsNameWhenTheDataNamesThePart) {
    DEV_DATABASE_BUILDER builder(true);
    builder.add_family(DEV_FAMILY_KORRIN, "FAMILY_K");
    builder.add_device(static_cast<DEV_DEVICE_ENUM>(5), DEV_FAMILY_KORRIN, "DEVICE_5");
    builder.add_part(static_cast<DEV_PART_ENUM>(40), "PART_40", static_cast<DEV_DEVICE_ENUM>(5));

    CDB_CHIP_DB_ENTRY chip;
    chip.set_device_name("STORED");
    EXPECT_EQ(chip.get_device_name(), "STORED");
    chip.set_part_enum(static_cast<DEV_PART_ENUM>(40));
    EXPECT_EQ(chip.get_device_name(), "PART_40");
    chip.set_part_enum(static_cast<DEV_PART_ENUM>(41)); // not in the data
    EXPECT_EQ(chip.get_device_name(), "STORED");
    chip.set_part_enum(DEV_PART_GENERIC);
    EXPECT_EQ(chip.get_device_name(), "STORED");
}

TEST_F(ChipEntryTest, MigrationTargetsIterateInByteOrder) {
    CDB_CHIP_DB_ENTRY chip;
    chip.set_dev_mig_targeted_device({"b", "B", "a", "_x", " a", "a"});
    const std::set<std::string>* targets = chip.get_dev_mig_targeted_device();
    EXPECT_EQ(std::vector<std::string>(targets->begin(), targets->end()),
              (std::vector<std::string>{" a", "B", "_x", "a", "b"}));
    chip.set_dev_mig_targeted_device({});
    EXPECT_TRUE(chip.get_dev_mig_targeted_device()->empty()) << "a later write replaces the set";
}

TEST_F(ChipEntryTest, EntriesAreAttachedStoredByNameAndOwned) {
    HDB_CMP_ACTION_PT_INSTANCE* cap = hdb_create_cmp_action_pt("rev");
    EXPECT_EQ(CDB_CMP_ENTRY::get_db_entries(cap), nullptr);

    auto* entries = new CDB_DB_ENTRIES(cap);
    CDB_CMP_ENTRY::set_db_entries(cap, entries);
    auto* chip = new CDB_CHIP_DB_ENTRY(0);
    chip->set_chip(cap->add_chip("rev"));
    entries->set_chip_db_entry(0, chip);
    EXPECT_EQ(CDB_CMP_ENTRY::get_db_entries(cap), entries);
    EXPECT_EQ(CDB_CMP_ENTRY::get_db_entries_no_update(cap)->get_chip_db_entry(0), chip);
    EXPECT_EQ(entries->get_chip_db_entry(1), nullptr);
    EXPECT_EQ(entries->get_chip_db_entry(-1), nullptr);
    EXPECT_INTERNAL_ERROR(entries->set_chip_db_entry(-1, nullptr), "index >= 0", "CDB");

    // The entry owns the netlists installed in it when it goes; the replaced ones are the caller's.
    auto* old_atoms = new CDB_ATOM_NETLIST;
    chip->set_atom_netlist(old_atoms);
    chip->set_re_netlist(new CDB_RE_NETLIST);
    chip->set_atom_netlist(new CDB_ATOM_NETLIST);
    chip->set_atom_netlist(chip->get_atom_netlist());
    delete old_atoms;
    EXPECT_TRUE(chip->is_re_netlist_empty());
    entries->set_chip_db_entry(0, new CDB_CHIP_DB_ENTRY(0)); // deletes chip and its netlists

    auto* stage1 = new CDB_DB_ENTRIES(cap);
    CDB_CMP_ENTRY::store_named_db_entries("rev", 1, stage1);
    CDB_CMP_ENTRY::store_named_db_entries("rev", 3, new CDB_DB_ENTRIES(cap));
    EXPECT_EQ(CDB_CMP_ENTRY::read_named_db_entries(cap, 2), nullptr);
    CDB_DB_ENTRIES* read = CDB_CMP_ENTRY::read_named_db_entries(cap, 1);
    EXPECT_EQ(read, stage1);
    EXPECT_EQ(CDB_CMP_ENTRY::read_named_db_entries(cap, 1), nullptr) << "read entries leave the store";
    CDB_CMP_ENTRY::set_db_entries(cap, read); // deletes the earlier entries
    EXPECT_EQ(CDB_CMP_ENTRY::get_db_entries(cap), stage1);
    CDB_CMP_ENTRY::delete_named_db_entries("rev", 3);
    EXPECT_FALSE(CDB_CMP_ENTRY::has_named_db_entries("rev", 3));
    CDB_CMP_ENTRY::set_db_entries(cap, nullptr);
    EXPECT_EQ(CDB_CMP_ENTRY::get_db_entries(cap), nullptr);

    EXPECT_EQ(CDB_CMP_ENTRY::get_call_log(),
              (std::vector<std::string>{"set_db_entries rev", "read_named_db_entries rev 2",
                                        "read_named_db_entries rev 1", "read_named_db_entries rev 1",
                                        "set_db_entries rev", "delete_named_db_entries rev 3",
                                        "set_db_entries rev"}));

    CDB_CHIP_DB_ENTRY::pdb_delete_pinwatch_info("rev");
    EXPECT_EQ(cdb_get_deleted_pinwatch_names(), std::vector<std::string>{"rev"});
}

TEST_F(ChipEntryTest, PowerTileStatsCountSettingsLabTilesAndUse) {
    CDB_CHIP_DB_ENTRY chip;
    CDB_PWR_TILE_SETTING_INFO* info = chip.get_pwr_tile_setting_info();
    using TILE = CDB_PWR_TILE_SETTING_INFO::TILE;
    const auto hs = CDB_PWR_TILE_SETTING_ENUM(0);
    const auto lp = CDB_PWR_TILE_SETTING_ENUM(1);
    info->set_tiles({TILE{hs, true, true}, TILE{lp, true, true}, TILE{lp, true, false}, TILE{lp, false, true},
                     TILE{hs, false, false}, TILE{CDB_PWR_TILE_SETTING_ENUM(2), false, false}});
    ASSERT_EQ(info->get_num_pwr_setting_tiles(), 6u);
    EXPECT_EQ(info->get_pwr_setting_of_tile(1), lp);
    EXPECT_INTERNAL_ERROR(info->get_pwr_setting_of_tile(6), "tile < m_tiles.size()", "CDB");

    CDB_PWR_TILE_SETTING_INFO::STATS s = info->compute_stats();
    EXPECT_EQ(s.high_speed_tiles, 2u);
    EXPECT_EQ(s.low_power_tiles, 4u);
    EXPECT_EQ(s.all_tiles, 6u);
    EXPECT_EQ(s.used_low_power_tiles, 2u);
    EXPECT_EQ(s.high_speed_lab_tiles, 1u);
    EXPECT_EQ(s.low_power_lab_tiles, 2u);
    EXPECT_EQ(s.all_lab_tiles, 3u);
    EXPECT_EQ(s.used_low_power_lab_tiles, 1u);

    info->init_data_if_needed();
    EXPECT_TRUE(info->is_data_initialized());
    chip.delete_pwr_tile_setting_info_data();
    EXPECT_EQ(info->get_num_pwr_setting_tiles(), 0u);
    EXPECT_FALSE(info->is_data_initialized());
}

} // namespace

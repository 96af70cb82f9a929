// The device-data check: every shipped device file passes it, and a device short of what a reader needs
// fails it with one line naming the device, the pin or element, and what is missing.
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_data_check.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "devicetext/dev_strings.h"
#include "netutil/cut_rpt_utility.h"
#include "standin/standin_reset.h"
#include "zen_test.h"

#include "bitsbase/asmdb_device_db.h"
#include "bitsfactory/asmm_type_factory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

class DeviceDataCheckTest : public zen_test::STANDIN_TEST {};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

DEV_DEVICE_DATA& device_named(const std::string& name) {
    for (const auto& entry : DEV_DATABASE::get().devices())
        if (entry.second->m_name == name)
            return *DEV_DATABASE_BUILDER().device(entry.first);
    ADD_FAILURE() << "no device " << name;
    throw std::runtime_error("no device " + name);
}

DEV_PIN_RECORD& pin_named(DEV_DEVICE_DATA& data, int package, const std::string& name) {
    for (DEV_PIN_RECORD& pin : data.m_packages.at(package).pins)
        if (pin.name == name)
            return pin;
    throw std::runtime_error("no pin " + name);
}

DEV_GID_RECORD& gid_record(DEV_DEVICE_DATA& data, ulong32 gid) {
    for (DEV_GID_RECORD& record : data.m_gids)
        if (record.gid == gid)
            return record;
    throw std::runtime_error("no gid " + std::to_string(gid));
}

// Every devices file of the data folder is one the catalogue reads, so a device added in a new file is
// checked too.
TEST_F(DeviceDataCheckTest, CatalogueListsEveryDeviceFileOfTheDataFolder) {
    const std::filesystem::path folder = dev_database_default_folder();
    std::ifstream catalog(folder / "catalog.json");
    const nlohmann::json listed = nlohmann::json::parse(catalog).at("device_files");
    std::set<std::string> names(listed.begin(), listed.end());
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("devices_", 0) != 0 || entry.path().extension() != ".json")
            continue;
        ++files;
        EXPECT_EQ(names.count(name), 1u) << name << " is not listed in catalog.json";
    }
    EXPECT_GT(files, 0);
}

// Every type library of the second-generation assembler below the data folder reads without a fault,
// and each device it lists sizes its blocks and routing bits within its CRAM (the reader checks that).
TEST_F(DeviceDataCheckTest, EveryShippedTypeLibraryReads) {
    int libraries = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dev_database_default_folder())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("ddb_", 0) != 0 || entry.path().extension() != ".ddb")
            continue;
        ++libraries;
        std::string error;
        auto library = ASMM_TYPE_FACTORY_REGISTRY::load_type_library(entry.path().string(), &error);
        ASSERT_TRUE(library) << error;
        // The file's name gives the device it registers: ddb_<device>_asmm.ddb.
        const std::string device = name.substr(4, name.size() - 4 - 9);
        EXPECT_NE(library->get_device_catalogue().get_device_id(device), 0u) << name;
    }
    EXPECT_GT(libraries, 0);
}

TEST_F(DeviceDataCheckTest, EveryShippedDevicePasses) {
    DEV_DATA_CHECK_OPTIONS options;
    // Stands for the assembler's proxy check (the host test runs the real one): it is asked about the
    // devices the assembler database covers, of the families with a device proxy, only.
    std::set<std::string> asked;
    options.proxy_covers = [](int family) { return family != 2; };
    options.proxy_gap = [&](const DEV_BASIC_INFO* basic, const DEV_DIE_INFO*) {
        const auto data = DEV_DATABASE::get().find_device(basic->get_device_enum());
        asked.insert(data ? data->m_name : "?");
        return std::string();
    };
    EXPECT_EQ(joined(dev_check_device_data(DEV_DATABASE::get(), options)), "");
    EXPECT_EQ(asked.count("SU10"), 1u);
    EXPECT_EQ(asked.count("KR20"), 1u);
    EXPECT_EQ(asked.count("SR1"), 0u) << "Sorel has no device proxy";
}

// Each datum a reader needs, left out of a shipped device in turn, gives its own line.
TEST_F(DeviceDataCheckTest, EachMissingDatumIsOneLineNamingDeviceAndPlace) {
    struct CASE {
        const char* device;
        void (*spoil)(DEV_DEVICE_DATA&);
        const char* line;
    };
    const CASE cases[] = {
        {"KR10", [](DEV_DEVICE_DATA& d) { pin_named(d, 1, "A1").data.clear_bool_data(0); },
         "KR10: package 1 pin A1: is bonded to a pad but not marked an I/O pin (boolean 0)"},
        {"KR10", [](DEV_DEVICE_DATA& d) { pin_named(d, 1, "GND1").data.clear_bool_data(6); },
         "KR10: package 1 pin GND1: is a supply pin marked neither power (boolean 4) nor ground (boolean 6)"},
        {"SU10", [](DEV_DEVICE_DATA& d) { pin_named(d, 1, "VCC1").data.clear_int_data(3); },
         "SU10: package 1 pin VCC1: is a power pin without its voltage (integer 3, a voltage of the "
         "catalogue)"},
        {"KR10", [](DEV_DEVICE_DATA& d) { pin_named(d, 1, "VCC1").data.set_int_data(3, 20); },
         "KR10: package 1 pin VCC1: gives VCCINT 1.0V (integer 3), but the pin-out file's legend shows the "
         "family's default voltage 1.2V"},
        {"SU10", [](DEV_DEVICE_DATA& d) { d.m_pads[2].data.set_int_data(2, 5); },
         "SU10: package 1 pin A3: pad 2 has no I/O bank (integer 2) below the device's bank count 2 (pad "
         "information integer 4)"},
        {"SU10", [](DEV_DEVICE_DATA& d) { d.m_pads[3].data.clear_bool_data(7); },
         "SU10: package 1 pin A4: pad 3 is not marked a user I/O pad (boolean 7)"},
        // The structured families' summary counts their logic in FXLEs.
        {"RV10", [](DEV_DEVICE_DATA& d) { d.add_element(DEV_ELEMENT_ENUM(547)).clear_int_data(2); },
         "RV10: gives no FXLEs (element 547), which the report's resource usage summary counts the logic of "
         "its family in"},
        // The ALM families' summary reads the ALMs per LAB and the registers per ALM.
        {"VL40", [](DEV_DEVICE_DATA& d) { d.m_basic.clear_int_data(33); },
         "VL40: gives no registers per ALM (basic integer 33), which the report's resource usage summary "
         "reads"},
        {"PX10", [](DEV_DEVICE_DATA& d) { d.m_basic.set_int_data(23, 0); },
         "PX10: gives no ALMs per LAB (basic integer 23), which the report's resource usage summary reads"},
        {"GR10", [](DEV_DEVICE_DATA& d) { d.m_locations.erase(13); },
         "GR10: location 13, which element 7 is placed by, has no title (string 2) for the pin tables' "
         "column"},
        {"GR10", [](DEV_DEVICE_DATA& d) { d.add_element(DEV_ELEMENT_ENUM(1500)); },
         "GR10: element 1500 has no name (string 2)"},
        {"GR10", [](DEV_DEVICE_DATA& d) { d.add_element(DEV_ELEMENT_ENUM(292)).clear_int_data(2); },
         "GR10: lacks element 292 (global clock) with its instance count (integer 2), which the summary "
         "reads"},
        {"GR10", [](DEV_DEVICE_DATA& d) { d.add_element(DEV_ELEMENT_ENUM(163)).set_int_data(2, 14); },
         "GR10: element 163 counts 14 user I/O pins (integer 2), but its largest package has 8 I/O pins"},
        {"GR10",
         [](DEV_DEVICE_DATA& d) {
             d.add_element(DEV_ELEMENT_ENUM(281)).set_string_data(2, "DSP multiplier");
         },
         "GR10: lists DSP sites but lacks element 282 (DSP blocks 262, multiplier sites 281, output rows "
         "282)"},
        {"KR20", [](DEV_DEVICE_DATA& d) { d.add_element(DEV_ELEMENT_ENUM(281)).set_int_data(2, 33); },
         "KR20: element 281 counts 33 instances (integer 2), but the die has 32"},
        // The RLX model stops on a multiplier placed at Z 1 and finds no block for an output row elsewhere.
        {"RX10", [](DEV_DEVICE_DATA& d) { gid_record(d, 6105).location[DEV_LOCATION_Z] = 1; },
         "RX10: gid 6105 (element 281) has no Z 0 (location 15), which the RLX DSP model reads"},
        {"RX10", [](DEV_DEVICE_DATA& d) { gid_record(d, 6201).location[DEV_LOCATION_Y] = 7; },
         "RX10: gid 6201 (element 282) is not at its DSP block's X and Y, where the RLX DSP model looks for "
         "the block of a mac_out"},
        {"VT10", [](DEV_DEVICE_DATA& d) { gid_record(d, 6200).location.set_location(DEV_LOCATION_Z, 1); },
         "VT10: gid 6200 (DSP output row, X 8, Y 1, Z 1) is no output row of a Grendal DSP block: it needs Z "
         "2 "
         "to 5 at its block's X and Y or Y + 2, with no other block at its own Y, the block at Z 0"},
        {"VT10", [](DEV_DEVICE_DATA& d) { gid_record(d, 6204).location.set_location(DEV_LOCATION_Y, 5); },
         "VT10: gid 6204 (DSP output row, X 8, Y 5, Z 2) is no output row of a Grendal DSP block: it needs Z "
         "2 "
         "to 5 at its block's X and Y or Y + 2, with no other block at its own Y, the block at Z 0"},
        {"VT10", [](DEV_DEVICE_DATA& d) { gid_record(d, 6107).location.set_location(DEV_LOCATION_Y, 5); },
         "VT10: gid 6107 (DSP multiplier site, X 8, Y 5, Z 1) is no multiplier site of a Grendal DSP block: "
         "it "
         "needs Z 0 or 1 on one of the 4 rows of its block at the block's X"},
        {"MI10", [](DEV_DEVICE_DATA& d) { gid_record(d, 6101).location.clear_location(DEV_LOCATION_Z); },
         "MI10: gid 6101 (element 281) has no Z (location 15), by which its family's DSP blocks place "
         "their atoms"},
        {"CX10", [](DEV_DEVICE_DATA& d) { gid_record(d, 6100).location.set_location(DEV_LOCATION_Y, 1); },
         "CX10: gid 6100 (element 281) lies off its Calvex DSP block's column or rows (output site at the "
         "block's place, multipliers 1 to 4 rows above)"},
        {"SU10", [](DEV_DEVICE_DATA& d) { gid_record(d, 2110).container = DEV_ILLEGAL_GLOBAL_ID; },
         "SU10: gid 2110 (element 1019) lies in no clock-buffer cluster (element 1021)"},
        {"VL40", [](DEV_DEVICE_DATA& d) { gid_record(d, 2000).container = 2100; },
         "VL40: gid 2000 (element 50) lies in no PLL container (element 811) named with \"pll_l\" or "
         "\"pll_r\""},
        {"SU10",
         [](DEV_DEVICE_DATA& d) {
             d.m_blc.erase(
                 std::remove_if(d.m_blc.begin(), d.m_blc.end(),
                                [](const DEV_BLC_RECORD& b) { return b.element == 816 && b.index == 0; }),
                 d.m_blc.end());
         },
         "SU10: gid 2210 (routing element 816) has no block-connection name (die blc)"},
        {"SU10", [](DEV_DEVICE_DATA& d) { d.add_element(DEV_ELEMENT_ENUM(1017)).set_int_data(2, 3); },
         "SU10: element 1017 counts 3 instances (integer 2), but the die has 2"},
        // The VL40 DSP block's input routing, as its LEIM and row-clock groups walk it.
        {"VL40", [](DEV_DEVICE_DATA& d) { d.m_routing_types[3110] = 598; },
         "VL40: the routing path from gid 1100 to input 12 of DSP block gid 3000 reaches no LEIM (routing "
         "type 445, 608) or row-clock (600) element"},
        {"VL40", [](DEV_DEVICE_DATA& d) { gid_record(d, 3113).location.set_location(DEV_LOCATION_INDEX, 5); },
         "VL40: the routing path from gid 1101 to input 13 of DSP block gid 3000: its element gid 3113 has "
         "no "
         "index (location 1) of an arch group 2748"},
        {"VL40", [](DEV_DEVICE_DATA& d) { d.m_routing_types[3121] = 1290; },
         "VL40: the routing path from gid 1102 to input 7 of DSP block gid 3000 is driven by no element of "
         "routing type 222 whose index is a setting of arch group 77 index 0"},
        {"VL40", [](DEV_DEVICE_DATA& d) { gid_record(d, 3100).location.set_location(DEV_LOCATION_INDEX, 8); },
         "VL40: the routing path from gid 1100 to input 12 of DSP block gid 3000 is driven by no element of "
         "routing type 191 whose index is a setting of arch group 2748 index 0"},
        {"SU10", [](DEV_DEVICE_DATA& d) { gid_record(d, 2325).container = DEV_ILLEGAL_GLOBAL_ID; },
         "SU10: gid 2325 (element 1685) lies in no PLL container (element 811) named with \"pll_l\" or "
         "\"pll_r\""},
        {"VL40", [](DEV_DEVICE_DATA& d) { d.add_gid(2302, DEV_ELEMENT_ENUM(1684))->container = 2011; },
         "VL40: has 3 fractional PLLs (element 1684), but 2 PLLs (element 50)"},
        // PX10: a second PL_AUX block, and a fifth output counter, which the die's relations give neither a
        // system-clock block, nor an FFPLL block, nor a counter group.
        {"PX10", [](DEV_DEVICE_DATA& d) { d.add_gid(2081, DEV_ELEMENT_ENUM(1678)); },
         "PX10: has 2 PL_AUX blocks (element 1678), but the PL_AUX groups of Pellix V take exactly one"},
        {"PX10",
         [](DEV_DEVICE_DATA& d) {
             d.add_gid(2064, DEV_ELEMENT_ENUM(1685))->container = 2011;
             d.add_element(DEV_ELEMENT_ENUM(1685)).set_int_data(2, 5);
         },
         "PX10: element 1685 index 4 (block type 375) has no block of type 293 (a relation with from_block "
         "and "
         "to_block)\n"
         "PX10: element 1685 index 4 (block type 375) has no block of type 368 (a relation with from_block "
         "and "
         "to_block)\n"
         "PX10: element 1685 index 4 has no group from 0 to 17 in relation "
         "\"pl_ccnt_to_pl_ccnt_group_index\""},
    };
    for (const CASE& c : cases) {
        standin_reset_all();
        c.spoil(device_named(c.device));
        EXPECT_EQ(joined(dev_check_device_data(DEV_DATABASE::get(), {})), std::string(c.line) + "\n")
            << c.device;
    }
}

// A fresh copy of the shipped assembler database in a temporary folder of the test's own, for a test to
// spoil.
std::filesystem::path copy_of_the_assembler_database(const std::string& prefix) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(asmdb_default_folder()))
        std::filesystem::copy(entry.path(), folder / entry.path().filename());
    return folder;
}

// The fractional PLLs' relations in the assembler database: a counter without its group, a fractional
// PLL without its FFPLL, each one line naming the device, the element and the index.
TEST_F(DeviceDataCheckTest, FractionalPllsWithoutTheirGroupsOrFfpllAreNamed) {
    const std::filesystem::path folder = copy_of_the_assembler_database("zen_fpll_asmdb_");
    nlohmann::json db = nlohmann::json::parse(std::ifstream(folder / "asmpll_fpll.json"));
    nlohmann::json kept = nlohmann::json::array();
    for (const nlohmann::json& relation : db["relations"])
        if (!(relation["device"] == "SU10" && relation["name"] == "pl_ccnt_to_pl_ccnt_group_index") &&
            !(relation["device"] == "VL40" && relation["name"] == "pl_fpll_to_ffpll_index"))
            kept.push_back(relation);
    db["relations"] = kept;
    std::ofstream(folder / "asmpll_fpll.json") << db.dump();
    DEV_DATA_CHECK_OPTIONS options;
    options.asmdb_folder = folder.string();
    EXPECT_EQ(joined(dev_check_device_data(DEV_DATABASE::get(), options)),
              "SU10: element 1685 index 0 has no group from 0 to 17 in relation "
              "\"pl_ccnt_to_pl_ccnt_group_index\"\n"
              "VL40: element 1684 index 0 (block type 371) has no block of type 369 (a relation with "
              "from_block and to_block)\n");
    std::filesystem::remove_all(folder);
}

// A 28 nm bank's arch group writes a field per site of its block type, and the placer may put a PCS on
// any of them: a field that reaches the next group's base (the layout that let a 10G receiver PCS on
// another channel write the bits of its neighbour group) is named, with the device and both groups.
TEST_F(DeviceDataCheckTest, ABankGroupWhoseFieldReachesTheNextGroupIsNamed) {
    const std::filesystem::path folder = copy_of_the_assembler_database("zen_bank_fields_");
    nlohmann::json db = nlohmann::json::parse(std::ifstream(folder / "asmgx_28nm.json"));
    ulong32 base = 0;
    for (const nlohmann::json& group : db["arch_groups"])
        if (group["device"] == "VL50GX" && group["type"] == 3739)
            base = group["base"].get<ulong32>();
    for (nlohmann::json& group : db["arch_groups"])
        if (group["device"] == "VL50GX" && group["type"] == 3740)
            group["base"] = base + 20;
    std::ofstream(folder / "asmgx_28nm.json") << db.dump();
    DEV_DATA_CHECK_OPTIONS options;
    options.asmdb_folder = folder.string();
    options.proxy_gap = [](const DEV_BASIC_INFO*, const DEV_DIE_INFO*) { return std::string(); };
    EXPECT_EQ(joined(dev_check_device_data(DEV_DATABASE::get(), options)),
              "VL50GX: the assembler database's arch group 3739 (block type 399) at bit " +
                  std::to_string(base) + " reaches bit " + std::to_string(base + 20) +
                  " of arch group 3740 (block type 399): its field of bits_per_index bits for each of the 8 "
                  "sites of its block type overlaps the other's\n");
    std::filesystem::remove_all(folder);
}

// An arch group whose field runs past the device's CRAM would write outside the image: SU80's CRAM cut
// back below its fractional-PLL groups, and a counter group's eighteen blocks (one per counter site) that
// end past a CRAM which still holds the group's first block, are each named in one line.
TEST_F(DeviceDataCheckTest, AnArchGroupFieldBeyondTheCramIsNamed) {
    struct CASE {
        std::string file;
        std::function<void(nlohmann::json&)> edit;
        std::string expected;
    };
    const std::vector<CASE> cases = {
        {"core.json",
         [](nlohmann::json& db) {
             for (nlohmann::json& space : db["spaces"])
                 if (space["device"] == "SU80")
                     space["bits"] = 98304;
         },
         "SU80: arch group 2755 (block type 293) takes CRAM bits 98304 to 98304, beyond the 98304 bits of its "
         "CRAM (space cram)\n"},
        {"asmpll_fpll.json",
         [](nlohmann::json& db) {
             for (nlohmann::json& group : db["arch_groups"])
                 if (group["device"] == "SU10" && group["type"] == 3423)
                     group["base"] = 20480 - 8;
         },
         "SU10: arch group 3423 (block type 375) takes CRAM bits 20472 to 20615, beyond the 20480 bits of its "
         "CRAM (space cram)\n"},
    };
    for (const CASE& c : cases) {
        const std::filesystem::path folder = copy_of_the_assembler_database("zen_fields_asmdb_");
        nlohmann::json db = nlohmann::json::parse(std::ifstream(folder / c.file));
        c.edit(db);
        std::ofstream(folder / c.file) << db.dump();
        DEV_DATA_CHECK_OPTIONS options;
        options.asmdb_folder = folder.string();
        EXPECT_EQ(joined(dev_check_device_data(DEV_DATABASE::get(), options)), c.expected) << c.file;
        std::filesystem::remove_all(folder);
    }
}

// A block type given family-wide to an element kind one device of the family lacks (here the Calvex DSP
// output sites, which CX20 does not have) stops every assembly on that device: the check names it.
TEST_F(DeviceDataCheckTest, AnElementBlockOfAKindTheDeviceLacksIsNamed) {
    const std::filesystem::path folder = copy_of_the_assembler_database("zen_element_blocks_");
    nlohmann::json db = nlohmann::json::parse(std::ifstream(folder / "asmmac_calvex.json"));
    for (nlohmann::json& block : db["element_blocks"])
        block.erase("device");
    std::ofstream(folder / "asmmac_calvex.json") << db.dump();
    DEV_DATA_CHECK_OPTIONS options;
    options.asmdb_folder = folder.string();
    options.proxy_gap = [](const DEV_BASIC_INFO*, const DEV_DIE_INFO*) { return std::string(); };
    EXPECT_EQ(joined(dev_check_device_data(DEV_DATABASE::get(), options)),
              "CX20: the assembler database gives element 282 block type 41, but the device has no such "
              "element\n");
    std::filesystem::remove_all(folder);
}

// Element 1796 is a receive ATT site of a 28 nm transceiver bank on every device, as the transceiver
// models read it; a PLL's external clock output is element 1786. So a 1796 outside a PMA triplet is a
// fault even on a device without a bank (VL40 is one of the ATT base devices). VL50GX's bank: a channel
// outside its triplet, a PCS site in a PMA channel, a channel without its channel number, a bank without a fractional-PLL block the
// bank's network keeps.
TEST_F(DeviceDataCheckTest, Element1796IsAReceiveAttSiteInATripletAndABankHoldsItsChannels) {
    struct CASE {
        const char* device;
        void (*spoil)(DEV_DEVICE_DATA&);
        const char* lines;
    };
    const CASE cases[] = {
        {"VL40",
         [](DEV_DEVICE_DATA& d) {
             DEV_ELEMENT_DESC& e = d.add_element(DEV_ELEMENT_ENUM(1796));
             e.set_string_data(2, "PLL external clock output");
             e.set_int_data(2, 1);
             d.add_gid(2332, DEV_ELEMENT_ENUM(1796))->container = 2010;
         },
         "VL40: gid 2332 (element 1796, a receive ATT site of a 28 nm transceiver bank) lies in no element 819 "
         "(a PLL's external clock output is element 1786)\n"},
        {"VL50GX", [](DEV_DEVICE_DATA& d) { gid_record(d, 30011).container = DEV_ILLEGAL_GLOBAL_ID; },
         "VL50GX: gid 30011 (element 822, a PMA channel of a 28 nm transceiver bank) lies in no element 819\n"
         "VL50GX: PMA triplet gid 30000 holds 2 PMA and 3 PCS channels, not three of each\n"},
        {"VL50GX", [](DEV_DEVICE_DATA& d) { gid_record(d, 32504).container = 31111; },
         "VL50GX: gid 32504 (element 1735, a 10G transmitter PCS of a 28 nm transceiver bank) lies in no "
         "element 823\n"},
        {"VL50GX", [](DEV_DEVICE_DATA& d) { gid_record(d, 30011).subblock = "HSSI_PMA_CH"; },
         "VL50GX: PMA channel gid 30011 has no sub-block name ending in its channel number (subblock)\n"},
        {"VL50GX",
         [](DEV_DEVICE_DATA& d) {
             for (DEV_GID_RECORD& r : d.m_gids)
                 if (r.element == DEV_ELEMENT_ENUM(811))
                     r.data.clear_int_data(DEV_DIE_INFO_INT_FF_PLL_TYPE);
         },
         "VL50GX: has a 28 nm transceiver bank but no PLL block (element 811) of fractional-PLL type 1 or 2 "
         "(integer 30), which the bank's fractional-PLL network lays out\n"},
    };
    for (const CASE& c : cases) {
        standin_reset_all();
        c.spoil(device_named(c.device));
        EXPECT_EQ(joined(dev_check_device_data(DEV_DATABASE::get(), {})), c.lines) << c.device;
    }
}

TEST_F(DeviceDataCheckTest, PartsCountTheirOwnPackagesIoPins) {
    for (const auto& entry : DEV_DATABASE::get().parts())
        if (entry.second.name == "SU20F256C6")
            DEV_DATABASE_BUILDER().part(entry.first)->io = 14;
    EXPECT_EQ(joined(dev_check_device_data(DEV_DATABASE::get(), {})),
              "SU20F256C6: counts 14 user I/O pins (io), but package 1 of SU20 has 12 I/O pins\n");
}

TEST_F(DeviceDataCheckTest, FamilyWithoutDefaultVoltageFailsEachOfItsDevices) {
    DEV_DATABASE_BUILDER().family(DEV_FAMILY_KORRIN)->default_voltage = DEV_VOLTAGE_INVALID;
    const std::string tail =
        " gives no default voltage (default_voltage, a voltage of the catalogue), which the "
        "pin-out file's VCCINT legend reads\n";
    EXPECT_EQ(joined(dev_check_device_data(DEV_DATABASE::get(), {})), "KR10: its family Korrin" + tail +
                                                                          "KR20: its family Korrin" + tail +
                                                                          "KR40: its family Korrin" + tail +
                                                                          "KR80: its family Korrin" + tail);
}

// The summary lists PLLs under the device family's trait 10 only: a family with PLL sites that lacks it
// fails each of its devices that has them, naming the family; a device without PLL sites passes.
TEST_F(DeviceDataCheckTest, PllSitesOfAFamilyWithoutThePllRowsTraitAreNamed) {
    const std::string tail = " lacks trait 10, under which the report's resource usage summary lists them\n";
    DEV_DATABASE_BUILDER().family(DEV_FAMILY_ENUM(2))->traits.erase(10);
    EXPECT_EQ(joined(dev_check_device_data(DEV_DATABASE::get(), {})),
              "SR1: has PLLs (element 50), but its family Sorel" + tail +
                  "SR2: has PLLs (element 50), but its family Sorel" + tail);
    standin_reset_all();
    // VF40 gives element 50 no sites: only Velmor IV's other devices are named.
    DEV_DATABASE_BUILDER().family(DEV_FAMILY_ENUM(50))->traits.erase(10);
    std::string velmor_iv;
    for (const char* device : {"VF10", "VF20", "VF30GX", "VF60GX", "VF30GXES"})
        velmor_iv += std::string(device) + ": has PLLs (element 50), but its family Velmor IV" + tail;
    EXPECT_EQ(joined(dev_check_device_data(DEV_DATABASE::get(), {})), velmor_iv);
}

// The summary's available user I/O pins are the part's package's, not the largest package's that element
// 163 counts: SU20 in its 256-pin package has 12, in its 484-pin package 14.
TEST_F(DeviceDataCheckTest, UserIoPinsAvailableAreThoseOfThePartsPackage) {
    for (const auto& [name, io] : {std::pair<const char*, int>{"SU20F256C6", 12}, {"SU20H484I6", 14}}) {
        ASSERT_TRUE(DMGR_UTILITY::create_device(dstr_get_dev_part_enum_by_string(name))) << name;
        EXPECT_EQ(CUT_RPT_UTILITY::get_user_pins_available(), io) << name;
    }
}

TEST_F(DeviceDataCheckTest, AssemblerProxyGapIsReportedForCoveredDevicesOnly) {
    DEV_DATA_CHECK_OPTIONS options;
    options.proxy_gap = [](const DEV_BASIC_INFO* basic, const DEV_DIE_INFO*) {
        return basic->get_family_enum() == DEV_FAMILY_KORRIN ? std::string("element 7") : std::string();
    };
    const std::vector<std::string> faults = dev_check_device_data(DEV_DATABASE::get(), options);
    EXPECT_EQ(joined(faults),
              "KR10: the assembler database covers it, but the assembler's device proxy lacks element 7\n"
              "KR20: the assembler database covers it, but the assembler's device proxy lacks element 7\n"
              "KR40: the assembler database covers it, but the assembler's device proxy lacks element 7\n"
              "KR80: the assembler database covers it, but the assembler's device proxy lacks element 7\n");
}

} // namespace

// LC PLLs (697) added to a quad die of the shared families: each holds a PLL site and carries its number
// (and in base family 50, VF60GX's, its kind and calibration block), and each column of them numbers 0 to
// n - 1 (two columns: half each); the database must list them as LC tanks (block type 231), which the
// shipped databases do not for these dies. An LC PLL that carries all of it is not named itself.
TEST_F(DeviceDataCheckTest, LcPllsCarryTheirNumberKindAndCalibrationBlockInNumberedColumns) {
    struct LC {
        ulong32 gid;
        long32 x, number;
        const char* kind;
        long32 calibration;
        bool site;
    };
    const auto add = [](DEV_DEVICE_DATA& d, const std::vector<LC>& lcs) {
        d.add_element(DEV_ELEMENT_ENUM(589)).set_string_data(2, "Transceiver calibration block");
        d.add_gid(29900, DEV_ELEMENT_ENUM(589))->data.set_int_data(22, 0);
        d.add_element(DEV_ELEMENT_ENUM(697)).set_string_data(2, "LC PLL");
        d.add_element(DEV_ELEMENT_ENUM(696)).set_string_data(2, "Transceiver clock divider");
        for (const LC& lc : lcs) {
            DEV_GID_RECORD* r = d.add_gid(lc.gid, DEV_ELEMENT_ENUM(697));
            r->location[DEV_LOCATION_X] = lc.x;
            r->location[DEV_LOCATION_Y] = 30 + static_cast<long32>(lc.gid % 10);
            if (lc.number >= 0)
                r->data.set_int_data(22, lc.number);
            if (lc.kind != nullptr)
                r->data.set_string_data(9, lc.kind);
            r->data.set_int_data(18, lc.calibration);
            if (lc.site)
                d.add_gid(lc.gid + 100, DEV_ELEMENT_ENUM(194))->container = lc.gid;
            d.add_gid(lc.gid + 200, DEV_ELEMENT_ENUM(696))->container = lc.gid;
        }
    };
    const std::string untanked =
        "VF60GX: has LC PLLs (element 697), but the assembler database's gid list of "
        "block type 231 (DIRT 23, the LC tanks) does not name each of them\n";
    struct CASE {
        std::vector<LC> lcs;
        std::string lines;
    };
    const CASE cases[] = {
        {{{29000, 30, 0, nullptr, 3, false}, {29001, 30, -1, "REGULAR_6G", 0, true}},
         "VF60GX: gid 29300 (element 696, a clock divider) lies in no transceiver quad (397) or LC PLL "
         "(697)\n"
         "VF60GX: LC PLL gid 29000 holds no PLL site (element 194)\n"
         "VF60GX: LC PLL gid 29000 has no kind (string 9, \"REGULAR_6G\" or \"REGULAR_10G\")\n"
         "VF60GX: LC PLL gid 29000 names no associated calibration block (integer 18) that a calibration "
         "block (element 589) numbers\n"
         "VF60GX: LC PLL gid 29001 has no number (integer 22)\n" +
             untanked},
        {{{29000, 30, 0, "REGULAR_6G", 0, true}, {29001, 30, 2, "REGULAR_6G", 0, true}},
         "VF60GX: the LC PLLs at X 30 are not numbered 0 to n - 1 (integer 22), n being the device's LC PLLs "
         "or, in two columns, half of them\n" +
             untanked},
        {{{29000, 30, 0, "REGULAR_6G", 0, true},
          {29001, 30, 1, "REGULAR_6G", 0, true},
          {29002, 2, 0, "REGULAR_6G", 0, true}},
         "VF60GX: the LC PLLs at X 2 are not numbered 0 to n - 1 (integer 22), n being the device's LC PLLs "
         "or, in two columns, half of them\n"
         "VF60GX: the LC PLLs at X 30 are not numbered 0 to n - 1 (integer 22), n being the device's LC PLLs "
         "or, in two columns, half of them\n" +
             untanked},
        {{{29000, 30, 0, "REGULAR_6G", 0, true},
          {29001, 2, 0, "REGULAR_6G", 0, true},
          {29002, 40, 0, "REGULAR_6G", 0, true}},
         "VF60GX: has LC PLLs in 3 columns, where the clock chains have two sides\n" + untanked},
    };
    for (const CASE& c : cases) {
        standin_reset_all();
        add(device_named("VF60GX"), c.lcs);
        // Beside them, in the first case, a clock divider outside a quad and an LC PLL.
        if (&c == &cases[0])
            device_named("VF60GX").add_gid(29300, DEV_ELEMENT_ENUM(696));
        EXPECT_EQ(joined(dev_check_device_data(DEV_DATABASE::get(), {})), c.lines) << c.lcs.size();
    }
    // Outside base family 50 (LM30GX, base family 44) the kind and the calibration block are not asked.
    standin_reset_all();
    add(device_named("LM30GX"), {{29000, 30, 0, nullptr, 3, true}});
    EXPECT_EQ(joined(dev_check_device_data(DEV_DATABASE::get(), {})),
              "LM30GX: has LC PLLs (element 697), but the assembler database's gid list of block type 231 (DIRT "
              "23, the LC tanks) does not name each of them\n");
}

namespace {

// A part's user pins as its package gives them: the pins bonded to pads and marked I/O pins (boolean 0),
// by their user names (string 0, else the name).
std::vector<std::string> user_pins_of(const DEV_PART_RECORD& part) {
    std::vector<std::string> pins;
    const std::shared_ptr<const DEV_DEVICE_DATA> data = DEV_DATABASE::get().find_device(part.device);
    if (!data)
        return pins;
    const auto package = data->m_packages.find(part.package);
    if (package == data->m_packages.end())
        return pins;
    for (const DEV_PIN_RECORD& pin : package->second.pins)
        if (!pin.pads.empty() && pin.data.is_valid_bool_enum(0) && pin.data.get_bool_data(0))
            pins.push_back(pin.data.is_valid_string_enum(0) ? pin.data.get_string_data(0) : pin.name);
    return pins;
}

// The pins as the page writes them: each row of numbered pins as "`PIN_A1` to `PIN_A8`", and rows of one
// span of numbers next to each other as "rows A to Y: `PIN_<row>1` to `PIN_<row>20`".
std::string pins_text(const std::vector<std::string>& pins) {
    struct RUN {
        std::string row; // the letters before the number; the whole name when it has no number
        int first = -1, last = -1;
        char last_row = 0; // for rows of one span: the last row's letter
    };
    std::vector<RUN> runs;
    for (const std::string& pin : pins) {
        const std::size_t digits = pin.find_first_of("0123456789");
        const bool numbered = digits != std::string::npos && digits > 0 &&
                              pin.find_first_not_of("0123456789", digits) == std::string::npos;
        const int number = numbered ? std::stoi(pin.substr(digits)) : -1;
        const std::string row = numbered ? pin.substr(0, digits) : pin;
        if (numbered && !runs.empty() && runs.back().row == row && runs.back().last + 1 == number)
            runs.back().last = number;
        else
            runs.push_back({row, number, number, 0});
    }
    std::vector<RUN> merged;
    for (const RUN& run : runs) {
        if (!merged.empty() && run.first >= 0 && run.row.size() == 1 && merged.back().row.size() == 1 &&
            merged.back().first == run.first && merged.back().last == run.last &&
            (merged.back().last_row != 0 ? merged.back().last_row : merged.back().row[0]) + 1 == run.row[0]) {
            merged.back().last_row = run.row[0];
            continue;
        }
        merged.push_back(run);
    }
    std::string text;
    for (const RUN& run : merged) {
        text += text.empty() ? "" : ", ";
        if (run.first < 0)
            text += "`PIN_" + run.row + "`";
        else if (run.last_row != 0)
            text += "rows " + run.row + " to " + std::string(1, run.last_row) + ": `PIN_<row>" +
                    std::to_string(run.first) + "` to `PIN_<row>" + std::to_string(run.last) + "`";
        else if (run.first == run.last)
            text += "`PIN_" + run.row + std::to_string(run.first) + "`";
        else
            text += "`PIN_" + run.row + std::to_string(run.first) + "` to `PIN_" + run.row +
                    std::to_string(run.last) + "`";
    }
    return text.empty() ? "none" : text;
}

} // namespace

// The format page's table of each part's user pins (the LOCATION values a design may give its pins) is
// the device data's: a part, package or pin added to the data and not to the page fails, and the failure
// prints the table as the data give it.
TEST_F(DeviceDataCheckTest, TheFormatPageListsEachPartsUserPinsAsThePackagesGiveThem) {
    std::vector<std::pair<std::string, std::string>> parts; // name, pins
    for (const auto& entry : DEV_DATABASE::get().parts())
        parts.emplace_back(entry.second.name, pins_text(user_pins_of(entry.second)));
    std::sort(parts.begin(), parts.end());
    // One row per set of pins, the sets in the order of their first part.
    std::vector<std::pair<std::string, std::string>> rows; // pins, parts
    for (const auto& part : parts) {
        auto row =
            std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == part.second; });
        if (row == rows.end())
            rows.emplace_back(part.second, "`" + part.first + "`");
        else
            row->second += ", `" + part.first + "`";
    }
    std::string table = "| parts | user pins |\n|---|---|\n";
    for (const auto& row : rows)
        table += "| " + row.second + " | " + row.first + " |\n";

    std::ifstream in(std::string(ZEN_SOURCE_DIR) + "/docs/project-format.md", std::ios::binary);
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string begin = "<!-- user pins: begin -->\n", end = "<!-- user pins: end -->";
    const std::size_t from = page.find(begin), to = page.find(end);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    EXPECT_EQ(page.substr(from + begin.size(), to - from - begin.size()), table);
}

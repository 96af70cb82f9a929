// Device selection's message factories and their registration.
#include "mpp_msgs.h"

#include "hierbase/hdb_instance_name.h"
#include "hierutil/hut_util.h"
#include "memcore/mem_core.h"
#include "zen_test.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

using MSG_FACTORY = std::function<MSG_POST*()>;

struct CATALOGUE_ROW {
    unsigned id;
    MSG_POST_TYPE type;
    const char* name;
    const char* text; // with the arguments of the factory call below
    int level;
    MSG_FACTORY factory;
};

constexpr MSG_POST_TYPE E = MSG_POST_TYPE_ERROR;
constexpr MSG_POST_TYPE I = MSG_POST_TYPE_INFO;
constexpr MSG_POST_TYPE W = MSG_POST_TYPE_WARNING;

// Every factory once, with distinct arguments so that the placeholder order shows in the text.
const std::vector<CATALOGUE_ROW>& catalogue() {
    static const std::vector<CATALOGUE_ROW> rows = {
        {119000, E, "EMPP_MPP_ILLEGAL_FAMILY_SELECTED", "Cannot recognize the specified device family Fam",
         -1, [] { return EMPP_MPP_ILLEGAL_FAMILY_SELECTED("Fam"); }},
        {119001, E, "EMPP_MPP_FAMILY_HAS_NO_SUPPORTED_DEVICES",
         "Cannot select a device from device family Fam because no devices in family are installed", -1,
         [] { return EMPP_MPP_FAMILY_HAS_NO_SUPPORTED_DEVICES("Fam"); }},
        {119002, E, "EMPP_MPP_ILLEGAL_DEVICE_SELECTED", "Cannot recognize device DEV", -1,
         [] { return EMPP_MPP_ILLEGAL_DEVICE_SELECTED("DEV"); }},
        {119003, E, "EMPP_MPP_NO_DEVICE_FOUND",
         "Cannot find device that meets Compiler settings specifications", -1,
         [] { return EMPP_MPP_NO_DEVICE_FOUND(); }},
        {119004, I, "IMPP_MPP_AUTO_ASSIGNED_DEVICE", "Automatically selected device DEV for design top", -1,
         [] { return IMPP_MPP_AUTO_ASSIGNED_DEVICE("top", "DEV"); }},
        {119005, I, "IMPP_MPP_FIT_WITH_SMALLER_DEVICE",
         "Fitting design with smaller device may be possible, but smaller device must be specified", -1,
         [] { return IMPP_MPP_FIT_WITH_SMALLER_DEVICE(); }},
        {119006, I, "IMPP_MPP_USER_DEVICE", "Selected device DEV for design \"top\"", -1,
         [] { return IMPP_MPP_USER_DEVICE("top", "DEV"); }},
        {119007, I, "IMPP_MPP_ADVANCE_INFO",
         "Compilation Report contains advance information. Specifications for device P1 are subject to "
         "change. "
         "Contact Korvane for information on availability. No programming file will be generated.",
         -1, [] { return IMPP_MPP_ADVANCE_INFO("P1"); }},
        {119008, I, "IMPP_MPP_ADVANCE_FX_INFO",
         "Compilation Report contains advance information. Specifications for device P1 are subject to "
         "change. "
         "Contact Korvane for information on availability. No handoff netlist will be generated.",
         -1, [] { return IMPP_MPP_ADVANCE_FX_INFO("P1"); }},
        {119009, I, "IMPP_MPP_NO_PIN_OUT_TOP",
         "Compilation Report contains advance information. Specifications for device(s) in the current "
         "compile "
         "are subject to change. Contact Korvane for information on availability. No pin-out will be "
         "generated.",
         -1, [] { return IMPP_MPP_NO_PIN_OUT_TOP(); }},
        {119010, I, "IMPP_MPP_NO_PIN_OUT_SUB",
         "Specifications for device P1 are subject to change. Contact Korvane for information on "
         "availability.",
         -1, [] { return IMPP_MPP_NO_PIN_OUT_SUB("P1"); }},
        {119011, E, "EMPP_MPP_NO_DEVICE_AVAILABLE",
         "Cannot select a device because the settings are too restrictive: package = FBGA, pin count = 256, "
         "speed "
         "grade = 6",
         -1, [] { return EMPP_MPP_NO_DEVICE_AVAILABLE("FBGA", "256", "6"); }},
        {119014, E, "EMPP_MPP_INSUFFICIENT_IO_DEV_MIG",
         "Insufficient I/O pins in selected migration devices to support device migration", -1,
         [] { return EMPP_MPP_INSUFFICIENT_IO_DEV_MIG(); }},
        {119016, E, "EMPP_MPP_INVALID_DEV_MIG_DEVICES_SPECIFIED", "Illegal migration device(s) A, B selected",
         -1, [] { return EMPP_MPP_INVALID_DEV_MIG_DEVICES_SPECIFIED("A, B"); }},
        {119017, E, "EMPP_MPP_CONFLICTING_DEV_MIG_DEVICES_SPECIFIED",
         "Conflicting migration devices selected, named A", -1,
         [] { return EMPP_MPP_CONFLICTING_DEV_MIG_DEVICES_SPECIFIED("A"); }},
        {119018, I, "IMPP_MPP_DEV_MIG_DEVICE_LIST_MESSAGE_TOP", "Selected Migration Device List", -1,
         [] { return IMPP_MPP_DEV_MIG_DEVICE_LIST_MESSAGE_TOP(); }},
        {119019, I, "IMPP_MPP_DEV_MIG_DEVICE_LIST_MESSAGE_SUB", "Selected A for migration", -1,
         [] { return IMPP_MPP_DEV_MIG_DEVICE_LIST_MESSAGE_SUB("A"); }},
        {119020, E, "EMPP_MPP_DEV_MIG_UNINSTALL_DEVICES",
         "Cannot carry out device migration because selected device list contains uninstalled device A", -1,
         [] { return EMPP_MPP_DEV_MIG_UNINSTALL_DEVICES("A"); }},
        {119021, I, "IMPP_MPP_NUM_MIGRATABLE_IO",
         "Selected migration device list is legal with 42 total of migratable pins", -1,
         [] { return IMPP_MPP_NUM_MIGRATABLE_IO(42); }},
        {119022, I, "IMPP_MPP_DEV_MIG_SET_TANDEMFOOT_OPTION",
         "Cannot generate Pin-Out File and floorplan package views relative to the largest Tandemfoot device "
         "-- "
         "option is turned off",
         -1, [] { return IMPP_MPP_DEV_MIG_SET_TANDEMFOOT_OPTION(); }},
        {119023, I, "IMPP_MPP_DEV_MIG_INVALID_MIG_DEVICE",
         "A is an illegal device name and cannot be used for device migration", -1,
         [] { return IMPP_MPP_DEV_MIG_INVALID_MIG_DEVICE("A"); }},
        {119024, E, "EMPP_MPP_DEV_MIG_INVALID_TECHNOLOGY_MIG_DEVICE1",
         "Selected Technology Migration Device A is illegal", -1,
         [] { return EMPP_MPP_DEV_MIG_INVALID_TECHNOLOGY_MIG_DEVICE1("A"); }},
        {119025, E, "EMPP_MPP_DEV_MIG_INVALID_TECHNOLOGY_MIG_DEVICE2",
         "A is an illegal device name and cannot be used for technology device migration", -1,
         [] { return EMPP_MPP_DEV_MIG_INVALID_TECHNOLOGY_MIG_DEVICE2("A"); }},
        {119026, E, "EMPP_MPP_DEVICE_CAPABILITY_EXCEEDED",
         "Design requires too many RAM resources to fit in the selected device or any device in the device "
         "family",
         -1, [] { return EMPP_MPP_DEVICE_CAPABILITY_EXCEEDED("RAM"); }},
        {119027, E, "EMPP_MPP_DEVICE_CAPABILITY_EXCEEDED_DETAILED",
         "Design requires 901 logic element resources -- too many to fit in 1000 available in the selected "
         "device or "
         "any device in the device family",
         -1, [] { return EMPP_MPP_DEVICE_CAPABILITY_EXCEEDED_DETAILED("logic element", 901, 1000); }},
        {119028, E, "EMPP_MPP_BAD_IO_STANDARD",
         "I/O standard LVX is not supported for selected device family", -1,
         [] { return EMPP_MPP_BAD_IO_STANDARD("LVX"); }},
        {119029, W, "WMPP_MPP_ILLEGAL_CSF_SETTING",
         "Illegal value in Compiler setting S changed to family default value D", -1,
         [] { return WMPP_MPP_ILLEGAL_CSF_SETTING("S", "D"); }},
        {119030, I, "IMPP_SET_AUTO_RESTART_ON_WHEN_UPDATE_MODE_IS_REMOTE_OR_LOCAL",
         "Auto-restart configuration after error option turned on because Local or Remote configuration mode "
         "is used",
         -1, [] { return IMPP_SET_AUTO_RESTART_ON_WHEN_UPDATE_MODE_IS_REMOTE_OR_LOCAL(); }},
        {119031, E, "EMPP_MPP_DESIGN_ILLEGAL_UNVM_SIZE",
         "Design requires a UFM block with address width of 9 bits, which does not fit in the selected "
         "device or any "
         "device in the device family",
         -1, [] { return EMPP_MPP_DESIGN_ILLEGAL_UNVM_SIZE(9); }},
        {119032, W, "WMPP_MPP_UNAVAILABLE_IO_STANDARD_IN_DEVICE",
         "Auto device selection -- assigned I/O standards are not available in P1", 0,
         [] { return WMPP_MPP_UNAVAILABLE_IO_STANDARD_IN_DEVICE("P1"); }},
        {119033, I, "IMPP_MPP_UNAVAILABLE_IO_STANDARD", "I/O standard LVX is not available", 0,
         [] { return IMPP_MPP_UNAVAILABLE_IO_STANDARD("LVX"); }},
        {119034, E, "EMPP_MPP_UNAVAILABLE_IO_STANDARD_IN_FAMILY",
         "Auto device selection -- one or more assigned I/O standards are not available in Fam", 0,
         [] { return EMPP_MPP_UNAVAILABLE_IO_STANDARD_IN_FAMILY("Fam"); }},
        {119035, W, "WMPP_MPP_UNAVAILABLE_PCI_IO_IN_DEVICE",
         "Auto device selection -- PCI I/O clamp diode is not available in P1", 0,
         [] { return WMPP_MPP_UNAVAILABLE_PCI_IO_IN_DEVICE("P1"); }},
        {119036, E, "EMPP_MPP_UNAVAILABLE_PCI_IO_IN_FAMILY",
         "Auto device selection -- PCI I/O clamp diode is not available in Fam", 0,
         [] { return EMPP_MPP_UNAVAILABLE_PCI_IO_IN_FAMILY("Fam"); }},
        {119037, W, "WMPP_MPP_MIGRATION_IGNORED_FOR_AUTO",
         "Ignoring migration device list(s), because an auto device is specified in Zentor II Settings File",
         0, [] { return WMPP_MPP_MIGRATION_IGNORED_FOR_AUTO(); }},
        {119038, W, "WMPP_AUTO_CONVERT_IOSTD", "Default I/O standard LV1 converted to I/O standard LV2", -1,
         [] { return WMPP_AUTO_CONVERT_IOSTD("LV1", "LV2"); }},
        {119039, W, "WMPP_MPP_ZIC_USER_MISMATCH_TOP",
         "User selected device D1 differs from device for post-fit partitions", 0,
         [] { return WMPP_MPP_ZIC_USER_MISMATCH_TOP("D1"); }},
        {119040, W, "WMPP_MPP_ZIC_USER_MISMATCH", "Partition part_a was previously fit on device D2", 0,
         [] { return WMPP_MPP_ZIC_USER_MISMATCH("part_a", "D2"); }},
        {119041, W, "WMPP_MPP_ZIC_POST_FIT_AUTO",
         "Detected post-fit partitions used with auto device selection -- re-using device D2", 0,
         [] { return WMPP_MPP_ZIC_POST_FIT_AUTO("D2"); }},
        {119042, I, "IMPP_MPP_RAM_IS_ACTUALLY_ROM_TOP",
         "Found following RAM instances in design that are actually implemented as ROM because the write "
         "logic is "
         "always disabled",
         -1, [] { return IMPP_MPP_RAM_IS_ACTUALLY_ROM_TOP(); }},
        {119043, I, "IMPP_MPP_RAM_IS_ACTUALLY_ROM_SUB",
         "Atom \"ram0\" is instantiated as RAM, but it is actually implemented as ROM function because the "
         "write logic "
         "is always disabled",
         -1, [] { return IMPP_MPP_RAM_IS_ACTUALLY_ROM_SUB(nullptr, "ram0"); }},
        {119044, E, "EMPP_MPP_PIN_IO_STANDARD_NOT_AVAILABLE",
         "Pin top|dout uses I/O standard LV1, which is not available in P1", 0,
         [] { return EMPP_MPP_PIN_IO_STANDARD_NOT_AVAILABLE("top|dout", "LV1", "P1"); }},
        {119045, E, "EMPP_MPP_ATOM_WITHOUT_FX_CELL",
         "Can't count the structured-ASIC cells of top|inv for P1 -- the atom names no cell (setting 191)", 0,
         [] { return EMPP_MPP_ATOM_WITHOUT_FX_CELL("top|inv", "P1"); }},
        {11661, E, "EMPP_NO_HSSI_PLL_ATOMS_MAY_BE_PLACED_ON_DEVICE",
         "Design uses HSSI PLLs that are not supported in the selected device.", -1,
         [] { return EMPP_NO_HSSI_PLL_ATOMS_MAY_BE_PLACED_ON_DEVICE(); }},
        {11666, E, "EMPP_NO_HSSI_PLL_ATOMS_MAY_BE_PLACED_ON_DEVICE_SUB",
         "Device \"D1\" does not support \"ATX PLL\".", -1,
         [] { return EMPP_NO_HSSI_PLL_ATOMS_MAY_BE_PLACED_ON_DEVICE_SUB("D1", "ATX PLL"); }},
        {12368, W, "WMPP_MPP_PROVIDE_WARNING_TO_VERIFY_ATX_PLLS_ARE_OPERATING_AT_DESIRED_DATARATES",
         "This design expects at least one ATX PLL to run between 7.05 to 7.5 Gbps.  Please verify in the "
         "fitter "
         "report that the ATX PLLs intended to run between 7.05-7.5 Gbps are configured properly.  If this "
         "is not "
         "the case, please edit the appropriate IP per Korvane's guidance",
         1, [] { return WMPP_MPP_PROVIDE_WARNING_TO_VERIFY_ATX_PLLS_ARE_OPERATING_AT_DESIRED_DATARATES(); }},
    };
    return rows;
}

class MPP_MSGS_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        zen_test::STANDIN_TEST::SetUp();
        MSG_INDEX::get_default_index()->clear();
        MSG_LOG::clear();
    }
    void TearDown() override {
        MSG_INDEX::get_default_index()->clear();
        zen_test::STANDIN_TEST::TearDown();
    }
};

TEST_F(MPP_MSGS_TEST, every_factory_builds_its_catalogued_message) {
    for (const CATALOGUE_ROW& row : catalogue()) {
        SCOPED_TRACE(row.id);
        std::unique_ptr<MSG_POST> msg(row.factory());
        ASSERT_NE(msg, nullptr);
        EXPECT_FALSE(msg->is_null());
        EXPECT_EQ(msg->get_id(), row.id);
        EXPECT_EQ(msg->get_type(), row.type);
        EXPECT_EQ(msg->get_name(), row.name);
        EXPECT_EQ(msg->get_name()[0], "EIW"[row.type]);
        EXPECT_EQ(msg->get_text(), row.text);
        EXPECT_EQ(msg->get_severity_level(), row.level);
        MSG_POST_TYPE registered;
        ASSERT_TRUE(msg_get_registered_post_type(row.id, &registered));
        EXPECT_EQ(registered, row.type);
    }
}

TEST_F(MPP_MSGS_TEST, registers_exactly_the_catalogue_plus_the_factoryless_119015) {
    std::set<unsigned> expected;
    for (const CATALOGUE_ROW& row : catalogue())
        expected.insert(row.id);
    expected.insert(119015);
    EXPECT_EQ(expected.size(), 47u);
    for (unsigned id = 119000; id <= 119050; ++id) {
        MSG_POST_TYPE type;
        EXPECT_EQ(msg_get_registered_post_type(id, &type), expected.count(id) != 0) << id;
    }
    MSG_POST_TYPE type = MSG_POST_TYPE_INFO;
    ASSERT_TRUE(msg_get_registered_post_type(119015, &type));
    EXPECT_EQ(type, MSG_POST_TYPE_ERROR);
}

TEST_F(MPP_MSGS_TEST, suppressed_warnings_and_information_post_nothing_errors_ignore_the_index) {
    MSG_INDEX* index = MSG_INDEX::get_default_index();
    for (const CATALOGUE_ROW& row : catalogue())
        if (row.id != 119043)
            index->set_suppressed(row.id, true);
    for (const CATALOGUE_ROW& row : catalogue()) {
        if (row.id == 119043)
            continue;
        SCOPED_TRACE(row.id);
        const int queries_before = index->query_count();
        std::unique_ptr<MSG_POST> msg(row.factory());
        if (row.type == MSG_POST_TYPE_ERROR) {
            EXPECT_EQ(index->query_count(), queries_before);
            EXPECT_FALSE(msg->is_null());
            EXPECT_TRUE(msg->post());
        } else {
            EXPECT_TRUE(msg->is_null());
            EXPECT_EQ(msg->get_id(), 0u);
            EXPECT_EQ(msg->get_text(), "");
            EXPECT_FALSE(msg->post());
        }
    }
    for (const MSG_LOG_ENTRY& entry : zen_test::take_posts())
        EXPECT_EQ(entry.type, MSG_POST_TYPE_ERROR) << entry.id;
}

TEST_F(MPP_MSGS_TEST, a_suppressed_top_message_drops_its_sub_messages) {
    MSG_INDEX::get_default_index()->set_suppressed(119039, true);
    MSG_POST* top = WMPP_MPP_ZIC_USER_MISMATCH_TOP("D1");
    top->add_msg(WMPP_MPP_ZIC_USER_MISMATCH("p", "D2"));
    top->post();
    delete top;
    EXPECT_TRUE(zen_test::take_posts().empty());
}

TEST_F(MPP_MSGS_TEST, ram_is_rom_sub_message_follows_its_instance_rule) {
    HDB_INSTANCE_NAME* shown = hdb_make_instance_name("top|mem|ram0");
    HDB_INSTANCE_NAME* hidden = hdb_make_instance_name("top|mem|ram1");
    HUT_UTIL::disable_message_for_iname(hidden, 119043);
    // The default index does not govern this message.
    MSG_INDEX::get_default_index()->set_suppressed(119043, true);

    std::unique_ptr<MSG_POST> with_path(IMPP_MPP_RAM_IS_ACTUALLY_ROM_SUB(shown, "ram0"));
    EXPECT_FALSE(with_path->is_null());
    EXPECT_EQ(with_path->get_id(), 119043u);
    EXPECT_EQ(with_path->get_hierarchy_path(), shown->get_hpath_to_root());
    EXPECT_FALSE(with_path->get_hierarchy_path().empty());

    std::unique_ptr<MSG_POST> without_name(IMPP_MPP_RAM_IS_ACTUALLY_ROM_SUB(nullptr, "ram0"));
    EXPECT_FALSE(without_name->is_null());
    EXPECT_EQ(without_name->get_hierarchy_path(), "");

    std::unique_ptr<MSG_POST> disabled(IMPP_MPP_RAM_IS_ACTUALLY_ROM_SUB(hidden, "ram1"));
    EXPECT_TRUE(disabled->is_null());
    EXPECT_FALSE(disabled->post());
    EXPECT_TRUE(zen_test::take_posts().empty());
}

TEST_F(MPP_MSGS_TEST, a_failed_allocation_is_an_internal_error_not_a_null_message) {
    mem_fail_next_allocation();
    EXPECT_INTERNAL_ERROR(delete EMPP_MPP_NO_DEVICE_FOUND(), "msg != NULL", "MPP");
}

} // namespace

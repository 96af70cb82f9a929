// Part selection, device initialisation, the requirement rule and the part constraints.
#include "mpp_dev_selector.h"
#include "mpp_run_fixture.h"

#include "assignbase/acf_variable.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_test_project.h"
#include "devicebase/dev_database.h"
#include "devicectl/dmgr_utility.h"
#include "gencore/gen_time.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_section.h"
#include "netutil/cut_atom_counter.h"
#include "netutil/cut_pll_util.h"
#include "netutil/cut_ram_util.h"
#include "netutil/cut_util.h"
#include "settingsfile/cfg_settings.h"
#include "testswitch/tst_switch.h"
#include "zen_test.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr DEV_FAMILY_ENUM FAMILY = static_cast<DEV_FAMILY_ENUM>(20);
constexpr DEV_PART_ENUM P1 = static_cast<DEV_PART_ENUM>(1);
constexpr DEV_PART_ENUM P2 = static_cast<DEV_PART_ENUM>(2);
constexpr DEV_PART_ENUM P3 = static_cast<DEV_PART_ENUM>(3);
constexpr ACF_SECTION_TYPE_ENUM DEFAULT_SECTION = static_cast<ACF_SECTION_TYPE_ENUM>(12);

using mpp_test::ids_of;
using mpp_test::var;

bool has_debug_line(const std::string& text) {
    return mpp_test::contains(zen_test::debug_lines_of("MPP"), text);
}

class MPP_SELECTOR_TEST : public zen_test::STANDIN_TEST {
protected:
    using COUNT = long long;

    void SetUp() override {
        zen_test::STANDIN_TEST::SetUp();
        DEV_DATABASE_BUILDER builder(true);
        builder.add_family(FAMILY, "Testfam");
        builder.add_text(DEV_TEXT_KIND::PACKAGE, 1, "FBGA");
        builder.add_text(DEV_TEXT_KIND::IO_STANDARD, 4, "3.3-V LVTTL");
        builder.add_text(DEV_TEXT_KIND::IO_STANDARD, 5, "3.3-V LVCMOS");
        builder.add_text(DEV_TEXT_KIND::IO_STANDARD, 47, "LVDS");
        builder.add_text(DEV_TEXT_KIND::ELEMENT, 7, "Logic element", "LE");
    }

    void TearDown() override {
        m_project.reset();
        zen_test::STANDIN_TEST::TearDown();
    }

    // A device with les logic elements and io_capacity user I/O, one package and standard 5.
    DEV_DEVICE_DATA& add_device(int id, long32 les, long32 io_capacity = 100) {
        DEV_DATABASE_BUILDER builder;
        DEV_DEVICE_DATA& device =
            builder.add_device(static_cast<DEV_DEVICE_ENUM>(id), FAMILY, "D" + std::to_string(id));
        DEV_ELEMENT_DESC& le = device.add_element(static_cast<DEV_ELEMENT_ENUM>(7));
        le.set_int_data(2, les);
        le.set_string_data(2, "logic element");
        device.add_element(static_cast<DEV_ELEMENT_ENUM>(163)).set_int_data(2, io_capacity);
        device.add_io_standard(static_cast<DEV_IO_STANDARD_ENUM>(5));
        device.m_has_pads = true;
        device.add_package(static_cast<DEV_PACKAGE_ENUM>(1));
        return device;
    }

    DEV_PART_RECORD& add_part(DEV_PART_ENUM part, int device, long32 lcells, long32 io = 50, int speed = 1) {
        DEV_DATABASE_BUILDER builder;
        DEV_PART_RECORD& record =
            builder.add_part(part, "P" + std::to_string(part), static_cast<DEV_DEVICE_ENUM>(device));
        record.lcells = lcells;
        record.io = io;
        record.speed = static_cast<DEV_SPEED_ENUM>(speed);
        record.package = static_cast<DEV_PACKAGE_ENUM>(1);
        return record;
    }

    // Three devices of 1000, 2000 and 4000 logic elements, one part each.
    void add_three_devices() {
        add_device(1, 1000);
        add_device(2, 2000);
        add_device(3, 4000);
        add_part(P1, 1, 1000);
        add_part(P2, 2, 2000);
        add_part(P3, 3, 4000);
    }

    CMP_TEST_PROJECT& project(const std::string& device = "AUTO") {
        m_project = std::make_unique<CMP_TEST_PROJECT>(FAMILY, device);
        // The loader gives every project its default section; the cases set options in it.
        m_default_section = m_project->cap().find_section(DEFAULT_SECTION);
        if (m_default_section == nullptr)
            m_default_section = m_project->cap().add_section(DEFAULT_SECTION, "Default");
        return *m_project;
    }

    // One logic cell that stands for `les` logic elements.
    void require_les(COUNT les) {
        while (les > 0) {
            const long32 chunk = static_cast<long32>(std::min<COUNT>(les, 1000000000));
            CDB_ATOM_NODE* atom = m_project->builder().add_atom(2, "lc" + std::to_string(m_atoms++));
            CUT_ATOM_COUNTER::set_atom_resources(atom, {{7, chunk}});
            les -= chunk;
        }
    }

    DEV_PART_ENUM select(bool silent = false) {
        MPP_DEV_SELECTOR selector(&m_project->facade());
        return selector.select_part(silent);
    }

    std::unique_ptr<CMP_TEST_PROJECT> m_project;
    HDB_SECTION* m_default_section = nullptr;
    int m_atoms = 0;
};

// ---- automatic request, family default, forced device -------------------------------------------------

TEST_F(MPP_SELECTOR_TEST, auto_in_any_case_and_a_family_name_request_automatic_selection) {
    add_three_devices();
    for (const char* request : {"AUTO", "auto", "Testfam"}) {
        SCOPED_TRACE(request);
        project(request);
        require_les(10);
        EXPECT_EQ(select(), P1);
        const std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
        ASSERT_EQ(ids_of(posts), std::vector<unsigned>{119004});
        EXPECT_EQ(posts[0].text, "Automatically selected device P1 for design test");
        EXPECT_EQ(m_project->chip().get_device()->get_name(), request);
    }
}

TEST_F(MPP_SELECTOR_TEST, a_family_default_part_is_a_user_part_and_the_forced_device_wins_over_both) {
    add_three_devices();
    DEV_DATABASE_BUILDER().family(FAMILY)->auto_default_part = P2;
    project("AUTO");
    require_les(10);
    EXPECT_EQ(select(), P2);
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), std::vector<unsigned>{119006});
    EXPECT_EQ(posts[0].text, "Selected device P2 for design \"test\"");
    EXPECT_EQ(m_project->chip().get_device()->get_name(), "P2");
    EXPECT_TRUE(DMGR_UTILITY::get_call_log().empty()); // a user part is not resource-checked

    for (const char* request : {"AUTO", "Testfam", "P1"}) {
        SCOPED_TRACE(request);
        zen_test::SCOPED_SWITCH forced("sutil_set_device", "P3");
        project(request);
        require_les(10);
        EXPECT_EQ(select(), P3);
        EXPECT_EQ(ids_of(zen_test::take_posts()), std::vector<unsigned>{119006});
        EXPECT_EQ(m_project->chip().get_device()->get_name(), "P3");
    }

    zen_test::SCOPED_SWITCH bad("sutil_set_device", "NOPE");
    project("AUTO");
    EXPECT_INTERNAL_ERROR(select(), "Zentor INI sutil_set_device's value is not a valid device.", "MPP");
}

TEST_F(MPP_SELECTOR_TEST, an_unknown_user_device_gives_119002_then_119003) {
    add_three_devices();
    DEV_DATABASE_BUILDER().add_device(static_cast<DEV_DEVICE_ENUM>(9), FAMILY, "D9");
    project("P1");
    m_project->chip().get_device()->set_name("XYZ");
    EXPECT_EQ(select(), DEV_PART_INVALID);
    const std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), (std::vector<unsigned>{119002, 119003}));
    EXPECT_EQ(posts[0].text, "Cannot recognize device XYZ");
}

// ---- smallest first, the reserve rule and the largest candidate ----------------------------------------

// 119005 ("a smaller device may be possible") comes only where a smaller candidate failed for its reserve
// alone, one the design would fit: not after candidates too small for the design itself.
TEST_F(MPP_SELECTOR_TEST,
       the_first_candidate_that_fits_is_chosen_and_119005_only_where_a_smaller_one_would_fit) {
    add_three_devices();
    struct CASE {
        long long les;
        DEV_PART_ENUM part;
        std::vector<unsigned> posts;
    };
    // 10% reserve below the largest: 900 of 1000 fit, 901 do not; the largest keeps no reserve. 901 and
    // 1801 would fit the candidate before the chosen one without its reserve, 1800 and 4000 would not.
    const CASE cases[] = {
        {900, P1, {119004}},          {901, P2, {119004, 119005}}, {1800, P2, {119004}},
        {1801, P3, {119004, 119005}}, {4000, P3, {119004}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.les);
        project();
        require_les(c.les);
        EXPECT_EQ(select(), c.part);
        EXPECT_EQ(ids_of(zen_test::take_posts()), c.posts);
    }
}

TEST_F(MPP_SELECTOR_TEST, resource_errors_come_only_for_the_largest_candidate_and_only_when_not_silent) {
    add_three_devices();
    project();
    require_les(4001);
    EXPECT_EQ(select(false), DEV_PART_INVALID);
    const std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), (std::vector<unsigned>{119027, 119003}));
    EXPECT_EQ(posts[0].text,
              "Design requires 4001 logic element resources -- too many to fit in 4000 available in the "
              "selected device or any device in the device family");

    project();
    require_les(4001);
    select(true);
    EXPECT_TRUE(has_debug_line("SILENT MODE - no error for logic element"));
}

// When nothing fits, a silent run lets the largest device's first part (in part order) stand.
TEST_F(MPP_SELECTOR_TEST, silent_selection_takes_the_largest_devices_first_part_when_nothing_fits) {
    add_three_devices();
    const DEV_PART_ENUM P4 = static_cast<DEV_PART_ENUM>(4);
    add_part(P4, 3, 3000);
    struct CASE {
        bool silent;
        long long les;
        DEV_PART_ENUM part;
        std::vector<unsigned> posts;
        const char* test_value;
    };
    const CASE cases[] = {
        {false, 4001, DEV_PART_INVALID, {119027, 119003}, "DEV_DEVICE_INVALID"},
        {true, 4001, P4, {119004}, "D3"},
        {true, 900, P1, {119004}, "D1"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.silent) + " " + std::to_string(c.les));
        tst_set_value("General Section", "MPP_SELECTED_DEVICE", "old");
        project();
        require_les(c.les);
        EXPECT_EQ(select(c.silent), c.part);
        EXPECT_EQ(ids_of(zen_test::take_posts()), c.posts);
        std::string value;
        ASSERT_TRUE(tst_get_value("General Section", "MPP_SELECTED_DEVICE", value));
        EXPECT_EQ(value, c.test_value);
    }
}

TEST_F(MPP_SELECTOR_TEST, reduced_register_packing_halves_the_reserve_and_doubles_the_largest_offer) {
    add_device(1, 1000);
    add_device(2, 2000);
    add_part(P1, 1, 1000);
    add_part(P2, 2, 2000);
    acf_set_register_packing_variable(FAMILY, var(800));
    struct CASE {
        long long les;
        DEV_PART_ENUM part;
    };
    // 5% reserve below the largest (950 of 1000); the largest may take twice its offer.
    const CASE cases[] = {{950, P1}, {951, P2}, {4000, P2}, {4001, DEV_PART_INVALID}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.les);
        project();
        m_default_section->set_enum_option(var(800), static_cast<ACF_ENUM_VALUE_ENUM>(1));
        require_les(c.les);
        EXPECT_EQ(select(), c.part);
        zen_test::take_posts();
    }
    // Value 3 is normal packing: the plain reserves apply.
    project();
    m_default_section->set_enum_option(var(800), static_cast<ACF_ENUM_VALUE_ENUM>(3));
    require_les(951);
    EXPECT_EQ(select(), P2);
    project();
    m_default_section->set_enum_option(var(800), static_cast<ACF_ENUM_VALUE_ENUM>(3));
    require_les(2001);
    EXPECT_EQ(select(), DEV_PART_INVALID);
}

TEST_F(MPP_SELECTOR_TEST, design_wide_counts_beyond_32_bits_are_compared_exactly) {
    add_device(1, 2000000000);
    add_device(2, 2100000000);
    add_part(P1, 1, 1000);
    add_part(P2, 2, 2000);
    struct CASE {
        long long les;
        DEV_PART_ENUM part;
    };
    // (2e9 - 1e9) * 100 and 10 * 2e9 both overflow 32 bits; 3e9 required does not fit 32 bits at all.
    const CASE cases[] = {{1000000000, P1}, {1900000000, P2}, {3000000000LL, DEV_PART_INVALID}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.les);
        project();
        require_les(c.les);
        EXPECT_EQ(select(), c.part);
        zen_test::take_posts();
    }
    // Counts the detailed text cannot hold give the plain error.
    project();
    require_les(3000000000LL);
    EXPECT_EQ(select(false), DEV_PART_INVALID);
    EXPECT_EQ(ids_of(zen_test::take_posts()), (std::vector<unsigned>{119026, 119003}));
}

TEST_F(MPP_SELECTOR_TEST, user_io_reserve_follows_the_largest_candidate_rule) {
    // Largest candidate: io = -(capacity(12) + capacity(289)) = -7 of 30, reserve = -700 / 30 - 1 = -24 %.
    DEV_DEVICE_DATA& device = add_device(1, 1000, 30);
    device.add_element(static_cast<DEV_ELEMENT_ENUM>(12)).set_int_data(2, 3);
    device.add_element(static_cast<DEV_ELEMENT_ENUM>(289)).set_int_data(2, 4);
    add_part(P1, 1, 1000, 30);
    project();
    require_les(10);
    CDB_ATOM_NODE* pins = m_project->builder().add_atom(5, "pins");
    CUT_ATOM_COUNTER::set_atom_resources(pins, {{163, 37}});
    EXPECT_EQ(select(), P1);
    EXPECT_TRUE(has_debug_line("IO reserve is now -7 (or -24 percent)"));
    EXPECT_TRUE(has_debug_line("User IO |> Required: 37 + Reserved: -7     Available: 30   -> satisfied"));
}

// ---- candidate order, part constraints, messages around the choice ------------------------------------

TEST_F(MPP_SELECTOR_TEST, parts_of_a_device_are_tried_in_part_order_until_one_passes) {
    add_device(1, 1000, 200);
    // Listed out of order: the part order is logic cells, then speed grade, then I/O count.
    add_part(static_cast<DEV_PART_ENUM>(7), 1, 1000, 120, 2);
    add_part(static_cast<DEV_PART_ENUM>(5), 1, 1000, 150, 1);
    add_part(static_cast<DEV_PART_ENUM>(6), 1, 1000, 40, 1);
    project();
    require_les(10);
    CDB_ATOM_NODE* pins = m_project->builder().add_atom(5, "pins");
    CUT_ATOM_COUNTER::set_atom_resources(pins, {{163, 100}});
    EXPECT_EQ(select(), static_cast<DEV_PART_ENUM>(5));
    // P6 is too small for the pins whatever the reserve: no smaller part would fit.
    EXPECT_EQ(ids_of(zen_test::take_posts()), (std::vector<unsigned>{119004}));
    std::vector<std::string> creates;
    for (const std::string& line : DMGR_UTILITY::get_call_log())
        if (line.rfind("create_device ", 0) == 0)
            creates.push_back(line);
    EXPECT_EQ(creates, (std::vector<std::string>{"create_device P6", "create_device P5"}));
    EXPECT_EQ(DMGR_UTILITY::get_current_device(), nullptr);
}

TEST_F(MPP_SELECTOR_TEST, devices_come_in_the_order_of_their_smallest_part_and_trait_8_devices_are_skipped) {
    // Part order: P2 (D2), P1 (D1), P3 (D3), P4 (D1). D2 would fit but has trait 8; D1 is tested first
    // with both its parts, P1 failing the user I/O and P4 passing, before D3 is looked at.
    add_device(1, 1000, 200);
    add_device(2, 1000, 200).m_traits.insert(8);
    add_device(3, 4000, 200);
    add_part(P1, 1, 1000, 40);
    add_part(P2, 2, 500, 150);
    add_part(P3, 3, 4000, 150);
    add_part(static_cast<DEV_PART_ENUM>(4), 1, 5000, 150);
    project();
    require_les(10);
    CDB_ATOM_NODE* pins = m_project->builder().add_atom(5, "pins");
    CUT_ATOM_COUNTER::set_atom_resources(pins, {{163, 100}});
    EXPECT_EQ(select(), static_cast<DEV_PART_ENUM>(4));
    EXPECT_EQ(ids_of(zen_test::take_posts()), (std::vector<unsigned>{119004}));
    std::vector<std::string> creates;
    for (const std::string& line : DMGR_UTILITY::get_call_log())
        if (line.rfind("create_device ", 0) == 0)
            creates.push_back(line);
    EXPECT_EQ(creates, (std::vector<std::string>{"create_device P1", "create_device P4"}));
}

TEST_F(MPP_SELECTOR_TEST, unavailable_io_standards_warn_for_every_failing_part_and_err_for_the_largest) {
    add_device(1, 1000);
    add_part(P1, 1, 1000);
    project();
    require_les(10);
    struct PIN {
        const char* name;
        const char* standard;
    };
    // 4 is not on the device but translates to 5 silently; a text that names no standard fails.
    for (const PIN& pin : {PIN{"p0", "3.3-V LVTTL"}, PIN{"p1", "3.3-V LVCMOS"}, PIN{"p2", "FOO"}}) {
        CDB_ATOM_NODE* atom = m_project->builder().add_pin(5, pin.name, CDB_ATOM_NETLIST_BUILDER::PIN_INPUT);
        HDB_INSTANCE_NAME* iname = hdb_make_instance_name(std::string("top|") + pin.name);
        iname->set_string_option(var(691), pin.standard);
        atom->set_instance_name(iname);
    }
    EXPECT_EQ(select(), DEV_PART_INVALID);
    const std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), (std::vector<unsigned>{119032, 119034, 119003}));
    EXPECT_EQ(posts[0].text, "Auto device selection -- assigned I/O standards are not available in P1");
    ASSERT_EQ(posts[0].sub_messages.size(), 1u);
    EXPECT_EQ(posts[0].sub_messages[0].text, "I/O standard FOO is not available");
    EXPECT_EQ(posts[1].text,
              "Auto device selection -- one or more assigned I/O standards are not available in Testfam");
}

TEST_F(MPP_SELECTOR_TEST, translation_of_an_unsupported_standard_warns_only_when_asked) {
    add_device(1, 1000);
    add_part(P1, 1, 1000);
    EXPECT_INTERNAL_ERROR(MPP_DEV_SELECTOR::is_iostd_supported(static_cast<DEV_IO_STANDARD_ENUM>(5)),
                          "Must select the device before checking default IO!", "MPP");
    ASSERT_TRUE(DMGR_UTILITY::create_device(P1));
    const auto s = [](int n) { return static_cast<DEV_IO_STANDARD_ENUM>(n); };
    EXPECT_EQ(MPP_DEV_SELECTOR::translate_iostd_if_unsupported(s(4), false), s(5));
    EXPECT_TRUE(zen_test::take_posts().empty());
    EXPECT_EQ(MPP_DEV_SELECTOR::translate_iostd_if_unsupported(s(4), true), s(5));
    const std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), std::vector<unsigned>{119038});
    EXPECT_EQ(posts[0].text, "Default I/O standard 3.3-V LVTTL converted to I/O standard 3.3-V LVCMOS");
    // Supported: unchanged; no replacement in the table, or an unsupported one: unchanged.
    EXPECT_EQ(MPP_DEV_SELECTOR::translate_iostd_if_unsupported(s(5), true), s(5));
    EXPECT_EQ(MPP_DEV_SELECTOR::translate_iostd_if_unsupported(s(47), true), s(47));
    EXPECT_EQ(MPP_DEV_SELECTOR::translate_iostd_if_unsupported(s(6), true), s(6));
    EXPECT_TRUE(zen_test::take_posts().empty());
}

TEST_F(MPP_SELECTOR_TEST, die_constraint_failures_name_their_resource) {
    add_device(1, 1000);
    add_part(P1, 1, 1000);
    // A RAM atom on a device without RAM blocks: the packing check fails, named "RAM" without counts.
    project();
    require_les(10);
    m_project->builder().add_atom(10, "ram");
    EXPECT_EQ(select(), DEV_PART_INVALID);
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), (std::vector<unsigned>{119026, 119003}));
    EXPECT_EQ(posts[0].text,
              "Design requires too many RAM resources to fit in the selected device or any device in the "
              "device family");

    // A user flash of another address width: 119031, then the unnamed constraint.
    DEV_ELEMENT_DESC& ufm = DEV_DATABASE_BUILDER().device(1)->add_element(static_cast<DEV_ELEMENT_ENUM>(518));
    ufm.set_int_data(2, 1);
    ufm.set_int_data(5, 8);
    project();
    require_les(10);
    CUT_RAM_UTIL::set_address_width(m_project->builder().add_atom(24, "ufm"), 0, 9);
    EXPECT_EQ(select(), DEV_PART_INVALID);
    posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), (std::vector<unsigned>{119031, 119026, 119003}));
    EXPECT_EQ(posts[1].text,
              "Design requires too many <Unnamed #1809> resources to fit in the selected device or any "
              "device in the device family");
}

TEST_F(MPP_SELECTOR_TEST, pll_pool_limits_report_the_demand_and_the_pool) {
    DEV_DEVICE_DATA& device = add_device(1, 1000);
    DEV_ELEMENT_DESC& plls = device.add_element(static_cast<DEV_ELEMENT_ENUM>(50));
    plls.set_int_data(2, 4);
    plls.set_2d_int_data(0, {{26, 2}, {555, 1}});
    add_part(P1, 1, 1000);
    CUT_PLL_COMPUTATION_UTIL::set_family_supported(FAMILY, true);
    project();
    require_les(10);
    for (const char* name : {"pll0", "pll1"})
        CUT_PLL_UTIL::set_pll_type(m_project->builder().add_atom(8, name), 15);
    EXPECT_EQ(select(), DEV_PART_INVALID);
    const std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), (std::vector<unsigned>{119027, 119003}));
    EXPECT_EQ(posts[0].text,
              "Design requires 2 <Unnamed #1824> resources -- too many to fit in 1 available in the "
              "selected device or any device in the device family");
}

// ---- families without candidates, partitions, compile reuse, no netlist ------------------------------

TEST_F(MPP_SELECTOR_TEST, no_candidate_parts_give_119001_or_119011) {
    project();
    require_les(10);
    EXPECT_EQ(select(), DEV_PART_INVALID);
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), (std::vector<unsigned>{119001, 119003}));
    EXPECT_EQ(posts[0].text,
              "Cannot select a device from device family Testfam because no devices in family are installed");

    add_three_devices();
    project();
    m_project->chip().set_string_option(var(275), "QFP");
    require_les(10);
    EXPECT_EQ(select(), DEV_PART_INVALID);
    posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), (std::vector<unsigned>{119011, 119003}));
    EXPECT_EQ(posts[0].text,
              "Cannot select a device because the settings are too restrictive: package = QFP, pin count "
              "= Any, speed grade = Any");
}

TEST_F(MPP_SELECTOR_TEST, post_fit_partitions_restrict_automatic_choice_and_only_warn_for_a_user_part) {
    add_three_devices();
    BPM_BOUNDARY_PORT_MANAGER bpm;
    bpm.add_partition("root", DEV_DEVICE_INVALID);
    bpm.add_partition("part_a", static_cast<DEV_DEVICE_ENUM>(3));
    bpm.add_partition("part_b", static_cast<DEV_DEVICE_ENUM>(3));
    CUT_UTIL::set_boundary_port_manager(&bpm);

    project();
    require_les(10);
    EXPECT_EQ(select(), P3);
    EXPECT_EQ(ids_of(zen_test::take_posts()), (std::vector<unsigned>{119041, 119004}));

    project("P1");
    require_les(10);
    EXPECT_EQ(select(), P1);
    const std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(ids_of(posts), (std::vector<unsigned>{119039, 119006}));
    ASSERT_EQ(posts[0].sub_messages.size(), 2u);
    EXPECT_EQ(posts[0].sub_messages[1].text, "Partition part_b was previously fit on device D3");

    bpm.add_partition("part_c", static_cast<DEV_DEVICE_ENUM>(2));
    project();
    require_les(10);
    EXPECT_INTERNAL_ERROR(select(), "zic_device == pdevice", "MPP");
}

TEST_F(MPP_SELECTOR_TEST, compile_reuse_takes_the_full_compilation_part_second_query_first) {
    add_three_devices();
    project();
    require_les(10);
    auto pinwatch = std::make_unique<CDB_PINWATCH_INFO>();
    pinwatch->set_part_enum(P2);
    m_project->chip_entry().set_pinwatch_info(std::move(pinwatch));
    m_project->facade().script_second_reuse_compile(true);
    m_project->facade().clear_call_log();
    EXPECT_EQ(select(), P2);
    EXPECT_EQ(ids_of(zen_test::take_posts()), std::vector<unsigned>{119004});
    const std::vector<std::string>& log = m_project->facade().get_call_log();
    EXPECT_NE(std::find(log.begin(), log.end(), "is_second_reuse_compile"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "is_first_reuse_compile"), log.end());

    project();
    require_les(10);
    m_project->facade().script_first_reuse_compile(true);
    m_project->facade().clear_call_log();
    EXPECT_INTERNAL_ERROR(select(), "pinwatch_info != NULL", "MPP");
    std::vector<std::string> asked;
    for (const std::string& line : m_project->facade().get_call_log())
        if (line.find("reuse") != std::string::npos)
            asked.push_back(line);
    EXPECT_EQ(asked, (std::vector<std::string>{"is_second_reuse_compile", "is_first_reuse_compile"}));
}

TEST_F(MPP_SELECTOR_TEST, without_a_netlist_the_largest_devices_first_part_is_taken_untested) {
    add_three_devices();
    project();
    CDB_ATOM_NETLIST* netlist = m_project->chip_entry().get_atom_netlist();
    m_project->chip_entry().set_atom_netlist(nullptr);
    EXPECT_INTERNAL_ERROR(select(), "m_this->m_netlist != NULL", "MPP");
    m_project->facade().script_check_ios(true);
    EXPECT_EQ(select(true), P3);
    EXPECT_EQ(ids_of(zen_test::take_posts()), (std::vector<unsigned>{119004}));
    m_project->chip_entry().set_atom_netlist(netlist);
}

TEST_F(MPP_SELECTOR_TEST, the_selected_device_test_value_is_written_only_when_it_exists) {
    add_three_devices();
    project();
    require_les(10);
    EXPECT_EQ(select(), P1);
    std::string value;
    EXPECT_FALSE(tst_get_value("General Section", "MPP_SELECTED_DEVICE", value));

    tst_set_value("General Section", "MPP_SELECTED_DEVICE", "old");
    project();
    require_les(1500);
    EXPECT_EQ(select(), P2);
    ASSERT_TRUE(tst_get_value("General Section", "MPP_SELECTED_DEVICE", value));
    EXPECT_EQ(value, "D2");
}

// ---- device initialisation and the resource summary -------------------------------------------------

TEST_F(MPP_SELECTOR_TEST, initialize_device_keeps_a_device_of_the_part_and_replaces_another) {
    add_three_devices();
    project();
    MPP_DEV_SELECTOR selector(&m_project->facade());
    ASSERT_TRUE(DMGR_UTILITY::create_device(P2));
    EXPECT_TRUE(selector.initialize_device(P1));
    EXPECT_TRUE(has_debug_line(
        "WARNING: Some God-pretender created unauthorized device P2. Replacing by MPP choice"));
    const DEV_DEVICE* first = DMGR_UTILITY::get_current_device();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_part_enum(), P1);
    EXPECT_TRUE(selector.initialize_device(P1));
    EXPECT_EQ(DMGR_UTILITY::get_current_device(), first);
    EXPECT_TRUE(has_debug_line("Yo, found a nice device! Viva creators! I'll use it."));

    DEV_DATABASE_BUILDER().device(3)->m_installed = false;
    EXPECT_INTERNAL_ERROR(selector.initialize_device(P3),
                          "Requested device is not installed! Assign only installed devices.", "MPP");
    EXPECT_INTERNAL_ERROR(selector.initialize_device(DEV_PART_GENERIC),
                          "(part_enum > DEV_PART_INVALID) && (part_enum < DEV_PART_GENERIC)", "MPP");
}

class MPP_RESOURCE_SUMMARY_TEST : public MPP_SELECTOR_TEST {
protected:
    void SetUp() override {
        MPP_SELECTOR_TEST::SetUp();
        m_folder = std::filesystem::temp_directory_path() /
                   ("mpp_summary_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        gen_freeze_clock(0);
    }
    void TearDown() override {
        std::filesystem::remove_all(m_folder);
        MPP_SELECTOR_TEST::TearDown();
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        return names;
    }
    std::filesystem::path m_folder;
};

TEST_F(MPP_RESOURCE_SUMMARY_TEST, is_written_under_its_switch_into_the_output_folder) {
    add_three_devices();
    project();
    m_project->facade().script_output_folder(m_folder.string());
    m_project->facade().script_name_text("rev1");
    require_les(1500);
    EXPECT_EQ(select(), P2);
    EXPECT_TRUE(files().empty());

    zen_test::SCOPED_SWITCH dump("mpp_dump_resource_summary", "on");
    EXPECT_EQ(select(), P2);
    ASSERT_EQ(files(), std::vector<std::string>{"rev1.resource_summary"});
    std::ifstream in(m_folder / "rev1.resource_summary");
    std::stringstream text;
    text << in.rdbuf();
    // The last device tested is described: D2, with its two elements in device order.
    EXPECT_EQ(text.str(), "ATOM_COUNTER: Counting for device with debug name D2\n"
                          "Time: " +
                              gen_get_current_time() +
                              "\n"
                              "Total number of DEV elements for this device: 2\n"
                              "\n"
                              "Required:\tAvailable:\tDEV_ELEMENT_\n"
                              "---------\t----------\t------------\n"
                              "  1500\t\t  2000\t\t\t# 7\n"
                              "  0\t\t  100\t\t\t# 163\n");
}

TEST_F(MPP_RESOURCE_SUMMARY_TEST, a_name_that_would_leave_the_folder_or_a_user_part_writes_nothing) {
    add_three_devices();
    zen_test::SCOPED_SWITCH dump("mpp_dump_resource_summary", "on");
    for (const char* name : {"../escape", "a/b", ".."}) {
        SCOPED_TRACE(name);
        project();
        m_project->facade().script_output_folder((m_folder / "out").string());
        std::filesystem::create_directories(m_folder / "out");
        m_project->facade().script_name_text(name);
        require_les(10);
        EXPECT_EQ(select(), P1);
        EXPECT_EQ(files(), std::vector<std::string>{"out"});
        EXPECT_TRUE(std::filesystem::is_empty(m_folder / "out"));
    }
    project("P1");
    m_project->facade().script_output_folder(m_folder.string());
    m_project->facade().script_name_text("rev1");
    require_les(10);
    EXPECT_EQ(select(), P1);
    EXPECT_EQ(files(), std::vector<std::string>{"out"});
}

} // namespace

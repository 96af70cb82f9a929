// The single-command flow's messages: every registered id, every factory's text, severity and name.
#include "zfit_msgs.h"
#include "zfit_utils.h"

#include "zen_test.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr MSG_POST_TYPE E = MSG_POST_TYPE_ERROR;
constexpr MSG_POST_TYPE I = MSG_POST_TYPE_INFO;
constexpr MSG_POST_TYPE W = MSG_POST_TYPE_WARNING;

struct MESSAGE_ROW {
    unsigned id;
    MSG_POST_TYPE type;
    const char* name;
    const char* text; // with "P1" and "P2" as the factory's arguments
    std::function<MSG_POST*()> factory;
};

// Every factory once; the arguments are distinct so that their places show in the text.
const std::vector<MESSAGE_ROW>& messages() {
    static const std::vector<MESSAGE_ROW> rows = {
        {11720, E, "EZFIT_LEGACY_FLOW_ZSYN_NOT_RUN",
         "Run Analysis and Synthesis (zentor_map) with top-level entity name \"P1\" before running Fitter "
         "(zentor_fit)",
         [] { return EZFIT_LEGACY_FLOW_ZSYN_NOT_RUN("P1"); }},
        {11721, E, "EZFIT_LEGACY_FLOW_FIXARA_ATM_PROJECT_NOT_IMPORTED",
         "Import Fixara project before running Fitter (zentor_fit)",
         [] { return EZFIT_LEGACY_FLOW_FIXARA_ATM_PROJECT_NOT_IMPORTED(); }},
        {11722, E, "EZFIT_LEGACY_FLOW_RUN_ZSYN_WITH_FAMILY",
         "Analysis and Synthesis (zentor_map) must be run using device family P1 as value for --family "
         "option before running Fitter (zentor_fit)",
         [] { return EZFIT_LEGACY_FLOW_RUN_ZSYN_WITH_FAMILY("P1"); }},
        {11723, E, "EZFIT_LEGACY_FLOW_RUN_ZSYN_WITH_FAMILY_PART",
         "Analysis and Synthesis (zentor_map) must be run using device family P1 as value for --family "
         "option before running Fitter (zentor_fit) with device part P2",
         [] { return EZFIT_LEGACY_FLOW_RUN_ZSYN_WITH_FAMILY_PART("P1", "P2"); }},
        {11724, E, "EZFIT_LEGACY_FLOW_RUN_ZFIT_FOR_NETLIST_CHECK",
         "Run Fitter (zentor_fit) successfully before running Fitter (zentor_fit) with --check_netlist "
         "option",
         [] { return EZFIT_LEGACY_FLOW_RUN_ZFIT_FOR_NETLIST_CHECK(); }},
        {11725, E, "EZFIT_LEGACY_FLOW_CHECK_ONLY_NETLIST_NEEDS_CHANGE",
         "Netlist is illegal. Modify netlist to make it legal, or contact Korvane Applications.",
         [] { return EZFIT_LEGACY_FLOW_CHECK_ONLY_NETLIST_NEEDS_CHANGE(); }},
        {11726, E, "EZFIT_LEGACY_FLOW_RUN_ZFIT_FOR_IO_SMART_RECOMPILE",
         "Run Fitter (zentor_fit) successfully before running Fitter (zentor_fit) with --io_smart_recompile "
         "option",
         [] { return EZFIT_LEGACY_FLOW_RUN_ZFIT_FOR_IO_SMART_RECOMPILE(); }},
        {11727, E, "EZFIT_LEGACY_FLOW_CHK_NLT_DEVICE_DONT_BELONG_TO_FAMILY",
         "Part P1 does not belong to device family P2",
         [] { return EZFIT_LEGACY_FLOW_CHK_NLT_DEVICE_DONT_BELONG_TO_FAMILY("P1", "P2"); }},
        {11728, E, "EZFIT_LEGACY_FLOW_IO_SMART_RECOMPILE_FOR_KORRIN_ONLY",
         "Fitter (zentor_fit) cannot use --io_smart_recompile option for the selected device",
         [] { return EZFIT_LEGACY_FLOW_IO_SMART_RECOMPILE_FOR_KORRIN_ONLY(); }},
        {11729, E, "EZFIT_LEGACY_FLOW_CHECK_NETLIST_ONLY_FOR_KORRIN_ONLY",
         "Fitter (zentor_fit) cannot use --check_netlist option for the selected device",
         [] { return EZFIT_LEGACY_FLOW_CHECK_NETLIST_ONLY_FOR_KORRIN_ONLY(); }},
        {11730, E, "EZFIT_LEGACY_FLOW_ZFIT_READ_ASSIGNMENT_NOT_ON_FOR_IO_SMART_RECOMPILE",
         "Use Fitter (zentor_fit) --read_assignment option when using --io_smart_recompile option",
         [] { return EZFIT_LEGACY_FLOW_ZFIT_READ_ASSIGNMENT_NOT_ON_FOR_IO_SMART_RECOMPILE(); }},
        {11731, E, "EZFIT_LEGACY_FLOW_PART_NOT_VALID", "Device part \"P1\" is illegal",
         [] { return EZFIT_LEGACY_FLOW_PART_NOT_VALID("P1"); }},
        {11739, W, "WZFIT_LEGACY_FLOW_REGISTER_PACKING_NOT_SUPPORTED_FOR_FAMILY",
         "Device family P1 does not support register packing -- do not use --pack_register option",
         [] { return WZFIT_LEGACY_FLOW_REGISTER_PACKING_NOT_SUPPORTED_FOR_FAMILY("P1"); }},
        {11740, E, "EZFIT_LEGACY_FLOW_PINWATCH_ON_ECO_FAMILY",
         "The current device family does not support --pinwatch option",
         [] { return EZFIT_LEGACY_FLOW_PINWATCH_ON_ECO_FAMILY(); }},
        {11741, E, "EZFIT_LEGACY_FLOW_NO_PINWATCH_NO_ECO_FAMILY",
         "Current device family does not support the pinwatch option.",
         [] { return EZFIT_LEGACY_FLOW_NO_PINWATCH_NO_ECO_FAMILY(); }},
        {11742, E, "EZFIT_LEGACY_FLOW_PINWATCH_NOT_SUPPORTED_FOR_FAMILY",
         "Device family P1 does not support incremental compilation",
         [] { return EZFIT_LEGACY_FLOW_PINWATCH_NOT_SUPPORTED_FOR_FAMILY("P1"); }},
        {11745, E, "EZFIT_LEGACY_FLOW_NETLIST_REUSE_NO_PLACE_AND_ROUTE_INFO",
         "Can't find previous placement and routing information -- perform a full compilation before "
         "starting incremental compilation",
         [] { return EZFIT_LEGACY_FLOW_NETLIST_REUSE_NO_PLACE_AND_ROUTE_INFO(); }},
        {11746, E, "EZFIT_LEGACY_FLOW_PINWATCH_NO_REQUIRED_INFORMATION",
         "Can't find information required for incremental compilation -- perform a full compilation or check "
         "Compiler settings compatibility",
         [] { return EZFIT_LEGACY_FLOW_PINWATCH_NO_REQUIRED_INFORMATION(); }},
        {11747, W, "WZFIT_LEGACY_FLOW_ZSYN_NOT_RUN_CHECK_IOS_WARNING",
         "Analysis and Synthesis (zentor_map) with top-level entity name \"P1\" was not run before running "
         "P2 -- P2 will check only I/O assignments on the reserved pins",
         [] { return WZFIT_LEGACY_FLOW_ZSYN_NOT_RUN_CHECK_IOS_WARNING("P1", "P2"); }},
        {11748, E, "EZFIT_LEGACY_FLOW_CHECK_IOS_NOT_SUPPORTED_FOR_FAMILY",
         "Device family P1 does not support I/O assignment analysis",
         [] { return EZFIT_LEGACY_FLOW_CHECK_IOS_NOT_SUPPORTED_FOR_FAMILY("P1"); }},
        {11749, E, "EZFIT_LEGACY_FLOW_NETLIST_REUSE_DEVICE_CHANGED",
         "Can't incrementally compile design -- device changed between full compilation and incremental "
         "compilation from P1 to P2",
         [] { return EZFIT_LEGACY_FLOW_NETLIST_REUSE_DEVICE_CHANGED("P1", "P2"); }},
        {11750, E, "EZFIT_LEGACY_FLOW_FITTER_ECO_NO_CHANGES_TO_PROCESS",
         "Can't perform ECO Fit -- no Fitter ECOs to apply",
         [] { return EZFIT_LEGACY_FLOW_FITTER_ECO_NO_CHANGES_TO_PROCESS(); }},
        {11751, E, "EZFIT_LEGACY_FLOW_FITTER_ECO_NOT_SUPPORTED_FOR_FAMILY",
         "ECO Fitting not supported for P1 device family",
         [] { return EZFIT_LEGACY_FLOW_FITTER_ECO_NOT_SUPPORTED_FOR_FAMILY("P1"); }},
        {11753, E, "EZFIT_LEGACY_FLOW_FITTER_FX_IMPORTED_NETLIST_IS_NOT_GOOD",
         "Can't fit Fixara project -- netlist has changed since last successful Fixara prototype compilation",
         [] { return EZFIT_LEGACY_FLOW_FITTER_FX_IMPORTED_NETLIST_IS_NOT_GOOD(); }},
        {11754, E, "EZFIT_LEGACY_FLOW_FITTER_FX_IMPORTED_NETLIST_FOR_UNSUCCESSFUL_FIT",
         "Can't fit Fixara project -- Fixara prototype netlist is from an unsuccessful Fixara prototype "
         "compilation",
         [] { return EZFIT_LEGACY_FLOW_FITTER_FX_IMPORTED_NETLIST_FOR_UNSUCCESSFUL_FIT(); }},
        {11755, E, "EZFIT_LEGACY_FLOW_FITTER_FX_GLOBALS_FILE_NOT_FOUND",
         "Preserved global signal information file missing",
         [] { return EZFIT_LEGACY_FLOW_FITTER_FX_GLOBALS_FILE_NOT_FOUND(); }},
        {11756, E, "EZFIT_LEGACY_FLOW_FITTER_FX_MAC_REGION_FILE_NOT_FOUND",
         "Can't find preserved DSP Block region information",
         [] { return EZFIT_LEGACY_FLOW_FITTER_FX_MAC_REGION_FILE_NOT_FOUND(); }},
        {11757, E, "EZFIT_LEGACY_FLOW_FITTER_FX_IMPORTED_BUT_NOT_PREPARED_FOR_FX",
         "Imported Fixara prototype project using --flow import_database option -- must run --flow "
         "fixara_import_migrated_project or use Fixara Timing Optimization wizard to prepate project for "
         "Fixara fitting",
         [] { return EZFIT_LEGACY_FLOW_FITTER_FX_IMPORTED_BUT_NOT_PREPARED_FOR_FX(); }},
        {11758, E, "EZFIT_LEGACY_FLOW_EARLY_TIMING_ESTIMATE_NOT_SUPPORTED_FOR_FAMILY",
         "Device family P1 does not support an early timing estimation",
         [] { return EZFIT_LEGACY_FLOW_EARLY_TIMING_ESTIMATE_NOT_SUPPORTED_FOR_FAMILY("P1"); }},
        {11759, E, "EZFIT_LEGACY_FLOW_USE_EARLY_TIMING_ESTIMATE_ALONE",
         "Fitter (zentor_fit) with --early_timing_estimate option cannot be used with other Fitter "
         "(zentor_fit) option(s)",
         [] { return EZFIT_LEGACY_FLOW_USE_EARLY_TIMING_ESTIMATE_ALONE(); }},
        {11760, E, "EZFIT_LEGACY_FLOW_EARLY_TIMING_ESTIMATE_REQUIRES_TDC",
         "Fitter (zentor_fit) with --early_timing_estimate must be run using timing driven compilation mode",
         [] { return EZFIT_LEGACY_FLOW_EARLY_TIMING_ESTIMATE_REQUIRES_TDC(); }},
        {11761, E, "EZFIT_LEGACY_FLOW_PARTITION_MERGE_NOT_RUN",
         "Run Partition Merge (zentor_cdb --merge) with top-level entity name \"P1\" before running Fitter "
         "(zentor_fit)",
         [] { return EZFIT_LEGACY_FLOW_PARTITION_MERGE_NOT_RUN("P1"); }},
        {11762, I, "IZFIT_LEGACY_FLOW_ZID_AND_ETE_COMPILE",
         "Results from the early timing estimate compilation cannot be preserved because the early timing "
         "estimate is being run with Incremental Compilation enabled",
         [] { return IZFIT_LEGACY_FLOW_ZID_AND_ETE_COMPILE(); }},
        {11763, I, "IZFIT_LEGACY_FLOW_ZID_AND_CHECK_IO_COMPILE",
         "Results from the I/O assignment analysis compilation cannot be preserved because I/O assignment "
         "analysis was run with Incremental Compilation enabled",
         [] { return IZFIT_LEGACY_FLOW_ZID_AND_CHECK_IO_COMPILE(); }},
        {11764, E, "EZFIT_LEGACY_FLOW_ZSYN_RUN_FOR_ZIC",
         "Run Analysis and Synthesis (zentor_map) with Incremental Compilation set to Off for top-level "
         "entity name \"P1\" before running Fitter (zentor_fit)",
         [] { return EZFIT_LEGACY_FLOW_ZSYN_RUN_FOR_ZIC("P1"); }},
        {11765, E, "EZFIT_LEGACY_FLOW_ZSYN_NOT_RUN_FOR_ZIC",
         "Run Analysis and Synthesis (zentor_map) with Incremental Compilation enabled for top-level entity "
         "name \"P1\" before running Fitter (zentor_fit)",
         [] { return EZFIT_LEGACY_FLOW_ZSYN_NOT_RUN_FOR_ZIC("P1"); }},
        {11766, E, "EZFIT_LEGACY_FLOW_MERGE_RUN_FOR_ZIC",
         "Run Partition Merge (zentor_cdb --merge) with Incremental Compilation set to incremental synthesis "
         "for top-level entity name \"P1\" before running Fitter (zentor_fit)",
         [] { return EZFIT_LEGACY_FLOW_MERGE_RUN_FOR_ZIC("P1"); }},
        {11767, E, "EZFIT_LEGACY_FLOW_MERGE_RUN_FOR_ZIS",
         "Run Partition Merge (zentor_cdb --merge) with incremental compilation set to Full Incremental "
         "Compilation for top-level entity name \"P1\" before running Fitter (zentor_fit)",
         [] { return EZFIT_LEGACY_FLOW_MERGE_RUN_FOR_ZIS("P1"); }},
        {11768, W, "WZFIT_LEGACY_FLOW_NO_CMP_BPM_DATA",
         "Design partition boundaries were not preserved on a previous compilation - Design partitions will "
         "not be used for this compilation",
         [] { return WZFIT_LEGACY_FLOW_NO_CMP_BPM_DATA(); }},
        {11769, W, "WZFIT_LEGACY_FLOW_PARTITIONS_BAD", "Design partitions were not preserved",
         [] { return WZFIT_LEGACY_FLOW_PARTITIONS_BAD(); }},
    };
    return rows;
}

// Registered without a factory.
const std::vector<std::pair<unsigned, MSG_POST_TYPE>> s_ids_without_factory = {
    {11736, E}, {11737, E}, {11738, E}, {11743, E}, {11744, E},
    {11752, E}, {11770, E}, {11771, W}, {11772, W}};

class ZfitMsgsTest : public zen_test::STANDIN_TEST {};

TEST_F(ZfitMsgsTest, RegistersAllFortyNineIdsWithTheirPostTypes) {
    std::set<unsigned> ids;
    for (const MESSAGE_ROW& row : messages())
        ids.insert(row.id);
    for (const auto& entry : s_ids_without_factory)
        ids.insert(entry.first);
    ASSERT_EQ(ids.size(), 49u);
    EXPECT_EQ(*ids.begin(), 11720u);
    EXPECT_EQ(*ids.rbegin(), 11772u);
    for (unsigned id = 11732; id <= 11735; ++id)
        EXPECT_FALSE(msg_get_registered_post_type(id, nullptr)) << id;

    for (const MESSAGE_ROW& row : messages()) {
        MSG_POST_TYPE type = MSG_POST_TYPE_ERROR;
        ASSERT_TRUE(msg_get_registered_post_type(row.id, &type)) << row.id;
        EXPECT_EQ(type, row.type) << row.id;
    }
    for (const auto& entry : s_ids_without_factory) {
        MSG_POST_TYPE type = MSG_POST_TYPE_ERROR;
        ASSERT_TRUE(msg_get_registered_post_type(entry.first, &type)) << entry.first;
        EXPECT_EQ(type, entry.second) << entry.first;
    }
}

TEST_F(ZfitMsgsTest, EveryFactoryPostsItsTextSeverityAndName) {
    for (const MESSAGE_ROW& row : messages()) {
        SCOPED_TRACE(row.id);
        std::unique_ptr<MSG_POST> msg(row.factory());
        ASSERT_NE(msg, nullptr);
        EXPECT_EQ(msg->get_id(), row.id);
        EXPECT_EQ(msg->get_type(), row.type);
        EXPECT_FALSE(msg->is_null());
        EXPECT_TRUE(zfit_post_message(msg.release()));
        std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0].id, row.id);
        EXPECT_EQ(posts[0].type, row.type);
        EXPECT_EQ(posts[0].text, row.text);
        EXPECT_EQ(posts[0].name, row.name);
    }
}

TEST_F(ZfitMsgsTest, SuppressedWarningsAndInformationPostNothingWhileErrorsStillPost) {
    for (const MESSAGE_ROW& row : messages()) {
        SCOPED_TRACE(row.id);
        MSG_INDEX::get_default_index()->set_suppressed(row.id, true); // the log's reset clears the index
        std::unique_ptr<MSG_POST> msg(row.factory());
        ASSERT_NE(msg, nullptr);
        if (row.type == E) {
            EXPECT_FALSE(msg->is_null());
            EXPECT_TRUE(zfit_post_message(msg.release()));
            EXPECT_EQ(zen_test::take_posts().size(), 1u);
        } else {
            EXPECT_TRUE(msg->is_null());
            EXPECT_EQ(msg->get_id(), 0u);
            EXPECT_EQ(msg->get_text(), "");
            EXPECT_EQ(msg->get_type(), row.type);
            EXPECT_FALSE(zfit_post_message(msg.release()));
            EXPECT_TRUE(zen_test::take_posts().empty());
        }
    }
}

} // namespace

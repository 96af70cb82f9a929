// The staged flow's messages: every registered id, every factory's text, severity and name.
#include "fit2_msgs.h"
#include "fit2_utils.h"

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
        {11776, E, "EFIT2_PARTITION_MERGE_NOT_RUN",
         "Run Partition Merge (zentor_cdb --merge) with top-level entity name \"P1\" before running Fitter "
         "(zentor_fit)",
         [] { return EFIT2_PARTITION_MERGE_NOT_RUN("P1"); }},
        {11777, E, "EFIT2_ZSYN_NOT_RUN",
         "Run Analysis and Synthesis (zentor_map) with top-level entity name \"P1\" before running Fitter "
         "(zentor_fit)",
         [] { return EFIT2_ZSYN_NOT_RUN("P1"); }},
        {11778, E, "EFIT2_PART_NOT_VALID", "Device part \"P1\" is illegal",
         [] { return EFIT2_PART_NOT_VALID("P1"); }},
        {11787, E, "EFIT2_FAMILY_NOT_VALID", "Family \"P1\" is illegal",
         [] { return EFIT2_FAMILY_NOT_VALID("P1"); }},
        {11789, E, "EFIT2_DEVICE_NOT_INSTALLED",
         "The device \"P1\" is not valid as not all the required device files are installed",
         [] { return EFIT2_DEVICE_NOT_INSTALLED("P1"); }},
        {11785, E, "EFIT2_AUTO_PART_NOT_VALID",
         "Use of the AUTO device part is not supported for family P1. Ensure a valid device part is selected "
         "before running the Fitter.",
         [] { return EFIT2_AUTO_PART_NOT_VALID("P1"); }},
        {11779, E, "EFIT2_ZSYN_RUN_FOR_ZIC",
         "Run Analysis and Synthesis (zentor_map) with Incremental Compilation set to Off for top-level "
         "entity name \"P1\" before running Fitter (zentor_fit)",
         [] { return EFIT2_ZSYN_RUN_FOR_ZIC("P1"); }},
        {11780, E, "EFIT2_MERGE_RUN_FOR_ZIC",
         "Run Partition Merge (zentor_cdb --merge) with Incremental Compilation set to incremental synthesis "
         "for top-level entity name \"P1\" before running Fitter (zentor_fit)",
         [] { return EFIT2_MERGE_RUN_FOR_ZIC("P1"); }},
        {11781, E, "EFIT2_ZSYN_NOT_RUN_FOR_ZIC",
         "Run Analysis and Synthesis (zentor_map) with Incremental Compilation enabled for top-level entity "
         "name \"P1\" before running Fitter (zentor_fit)",
         [] { return EFIT2_ZSYN_NOT_RUN_FOR_ZIC("P1"); }},
        {11782, E, "EFIT2_RUN_ZSYN_WITH_FAMILY_PART",
         "Analysis and Synthesis (zentor_map) must be run using device family P1 before running the Fitter "
         "(zentor_fit) with device part P2",
         [] { return EFIT2_RUN_ZSYN_WITH_FAMILY_PART("P1", "P2"); }},
        {11783, E, "EFIT2_RUN_ZSYN_WITH_FAMILY",
         "Analysis and Synthesis (zentor_map) must be run using device family P1 before running the Fitter "
         "(zentor_fit)",
         [] { return EFIT2_RUN_ZSYN_WITH_FAMILY("P1"); }},
        {11788, E, "EFIT2_INTERACTIVE_TCL_FITTER_NOT_SUPPORTED",
         "Interactive use of the Zentor Fitter (zentor_fit) is not supported using the device family P1",
         [] { return EFIT2_INTERACTIVE_TCL_FITTER_NOT_SUPPORTED("P1"); }},
        {11900, E, "EFIT2_COULD_NOT_CREATE_FITTER_NETLIST",
         "An error has occurred while trying to create the Fitter netlist.",
         [] { return EFIT2_COULD_NOT_CREATE_FITTER_NETLIST(); }},
        {11784, W, "WFIT2_NO_CMP_BPM_DATA",
         "Design partition boundaries were not preserved on a previous compilation - Design partitions will "
         "not be used for this compilation",
         [] { return WFIT2_NO_CMP_BPM_DATA(); }},
        {11775, I, "IFIT2_SUCCESSFULLY_CREATED_FITTER_NETLIST",
         "Created the fitter netlist successfully: elapsed time is P1",
         [] { return IFIT2_SUCCESSFULLY_CREATED_FITTER_NETLIST("P1"); }},
        {11786, I, "IFIT2_SUCCESSFULLY_DELETED_FITTER_NETLIST", "Fitter netlist successfully deleted.",
         [] { return IFIT2_SUCCESSFULLY_DELETED_FITTER_NETLIST(); }},
        {11793, I, "IFIT2_SUCCESSFULLY_SPLIT_FITTER_NETLIST", "Fitter netlist successfully split.",
         [] { return IFIT2_SUCCESSFULLY_SPLIT_FITTER_NETLIST(); }},
        {11908, I, "IFIT2_SUCCESSFULLY_CREATED_TIMING_NETLIST",
         "Timing netlist sucessfully created in P1 seconds.",
         [] { return IFIT2_SUCCESSFULLY_CREATED_TIMING_NETLIST("P1"); }},
        {11909, I, "IFIT2_SUCCESSFULLY_DELETED_TIMING_NETLIST", "Timing netlist successfully deleted.",
         [] { return IFIT2_SUCCESSFULLY_DELETED_TIMING_NETLIST(); }},
        {12293, I, "IFIT2_SUCCESSFULLY_ENTERED_INTERACTIVE_PERIPHERY_MODE",
         "Interactive periphery fitter initialization successful: elapsed time is P1",
         [] { return IFIT2_SUCCESSFULLY_ENTERED_INTERACTIVE_PERIPHERY_MODE("P1"); }},
    };
    return rows;
}

class Fit2MsgsTest : public zen_test::STANDIN_TEST {};

TEST_F(Fit2MsgsTest, RegistersTheTwentyTwoIdsWithTheirPostTypes) {
    std::set<unsigned> ids{11892, 11893};
    for (const MESSAGE_ROW& row : messages())
        ids.insert(row.id);
    ASSERT_EQ(ids.size(), 22u);
    for (const MESSAGE_ROW& row : messages()) {
        MSG_POST_TYPE type = MSG_POST_TYPE_INFO;
        ASSERT_TRUE(msg_get_registered_post_type(row.id, &type)) << row.id;
        EXPECT_EQ(type, row.type) << row.id;
    }
    for (unsigned id : {11892u, 11893u}) {
        MSG_POST_TYPE type = MSG_POST_TYPE_INFO;
        ASSERT_TRUE(msg_get_registered_post_type(id, &type)) << id;
        EXPECT_EQ(type, E) << id;
    }
    // The neighbours of the staged flow's ranges belong to no one here.
    for (unsigned id : {11773u, 11774u, 11790u, 11791u, 11792u, 11794u, 11891u, 11894u, 11899u, 11901u,
                        11907u, 11910u, 12292u, 12294u})
        EXPECT_FALSE(msg_get_registered_post_type(id, nullptr)) << id;
}

TEST_F(Fit2MsgsTest, EveryFactoryPostsItsTextSeverityAndName) {
    for (const MESSAGE_ROW& row : messages()) {
        SCOPED_TRACE(row.id);
        std::unique_ptr<MSG_POST> msg(row.factory());
        ASSERT_NE(msg, nullptr);
        EXPECT_EQ(msg->get_id(), row.id);
        EXPECT_EQ(msg->get_type(), row.type);
        EXPECT_FALSE(msg->is_null());
        EXPECT_TRUE(fit2_post_message(msg.release()));
        std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0].id, row.id);
        EXPECT_EQ(posts[0].type, row.type);
        EXPECT_EQ(posts[0].text, row.text);
        EXPECT_EQ(posts[0].name, row.name);
    }
}

TEST_F(Fit2MsgsTest, SuppressedWarningsAndInformationPostNothingWhileErrorsStillPost) {
    for (const MESSAGE_ROW& row : messages()) {
        SCOPED_TRACE(row.id);
        MSG_INDEX::get_default_index()->set_suppressed(row.id, true); // the log's reset clears the index
        std::unique_ptr<MSG_POST> msg(row.factory());
        ASSERT_NE(msg, nullptr);
        if (row.type == E) {
            EXPECT_FALSE(msg->is_null());
            EXPECT_TRUE(fit2_post_message(msg.release()));
            EXPECT_EQ(zen_test::take_posts().size(), 1u);
        } else {
            EXPECT_TRUE(msg->is_null());
            EXPECT_EQ(msg->get_id(), 0u);
            EXPECT_EQ(msg->get_text(), "");
            EXPECT_EQ(msg->get_type(), row.type);
            EXPECT_FALSE(fit2_post_message(msg.release()));
            EXPECT_TRUE(zen_test::take_posts().empty());
        }
    }
}

} // namespace

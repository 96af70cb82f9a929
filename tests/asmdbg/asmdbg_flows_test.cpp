// The debug flows' option reader, the flow registry and asmdbg_run_debug_flow.
#include "asmdbg_fixture.h"

#include "asmdbg_custom_debug_flow.h"
#include "asmdbg_debug_env.h"
#include "asmdbg_export.h"
#include "asmdbg_option_reader.h"

#include <list>
#include <map>
#include <vector>

namespace {

using OPTIONS = std::map<std::string, std::vector<std::string>>;

OPTIONS read(std::list<const char*> words) {
    ASMDBG_OPTION_READER reader(&words);
    OPTIONS options;
    for (const auto& option : reader.get_options())
        options[option.first] = std::vector<std::string>(option.second->begin(), option.second->end());
    return options;
}

TEST(AsmdbgOptionReaderTest, OptionsTakeTheValuesThatFollowThemAndARepeatStartsAfresh) {
    const std::pair<std::list<const char*>, OPTIONS> cases[] = {
        {{"-fit", "-ffit"}, {{"fit", {}}, {"ffit", {}}}}, {{"-fit", "a", "-fit"}, {{"fit", {}}}},
        {{"-n", "-5", "7"}, {{"n", {"-5", "7"}}}},        {{"", "-x", nullptr, "v", ""}, {{"x", {"v"}}}},
        {{"-Fit", "-fit"}, {{"Fit", {}}, {"fit", {}}}},   {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.first), c.second);
}

TEST(AsmdbgOptionReaderTest, AValueBeforeAnyOptionAndALoneDashStop) {
    const std::pair<std::list<const char*>, std::string> cases[] = {
        {{"7"}, "Value \"7\" is not associated with any option/argument (did you forget the \"-\" ? )"},
        {{"-5"}, "Value \"-5\" is not associated with any option/argument"},
        {{"-"}, "Unvalid Option \"-\""},
        {{"-fit", "-"}, "Unvalid Option \"-\""},
    };
    for (const auto& c : cases)
        EXPECT_INTERNAL_ERROR(read(c.first), c.second, "ASMDBG");
}

// The reader strips the dash in the caller's list, as the words are passed on; its values are its own
// copies, so a flow kept for the life of the process never reads the caller's freed words.
TEST(AsmdbgOptionReaderTest, ValuesAreCopiesThatOutliveTheCallersWords) {
    auto option = std::make_unique<std::string>("-n");
    auto value = std::make_unique<std::string>("seven");
    std::list<const char*> words = {option->c_str(), value->c_str()};
    ASMDBG_OPTION_READER reader(&words);
    EXPECT_STREQ(words.front(), "n");
    option.reset();
    value.reset();
    words.clear();
    ASSERT_TRUE(reader.has_option("n"));
    EXPECT_EQ(*reader.get_values("n"), std::list<std::string>{"seven"});
    EXPECT_FALSE(reader.has_option("seven"));
    EXPECT_EQ(reader.get_values("m"), nullptr);
}

using AsmdbgFlowTest = zen_test::STANDIN_TEST;

TEST_F(AsmdbgFlowTest, FlowsRunByTheirExactNamesAndStayInTheEnvironment) {
    ASMDBG_DEBUG_ENV* env = ASMDBG_DEBUG_ENV::instance();
    std::size_t count = env->get_flows().size();
    for (const char* name : {"custom", "ASMDBG_CUSTOM_DEBUG_FLOW"}) {
        std::list<const char*> words = {name, "-x", "1"};
        asmdbg_run_debug_flow(&words);
        ASSERT_EQ(env->get_flows().size(), ++count);
        const auto* flow = dynamic_cast<const ASMDBG_CUSTOM_DEBUG_FLOW*>(env->get_flows().back().get());
        ASSERT_NE(flow, nullptr);
        EXPECT_EQ(*flow->get_options().get_values("x"), std::list<std::string>{"1"});
    }
    std::list<const char*> none;
    EXPECT_INTERNAL_ERROR(asmdbg_run_debug_flow(&none), "Missing the name of the debug flow to run !",
                          "ASMDBG");
    EXPECT_INTERNAL_ERROR(asmdbg_run_debug_flow(nullptr), "Missing the name of the debug flow to run !",
                          "ASMDBG");
    for (const char* name : {"Fit_Dump", "fit", "customs"}) {
        std::list<const char*> words = {name};
        EXPECT_INTERNAL_ERROR(asmdbg_run_debug_flow(&words),
                              std::string("Could not find a debug flow with the name \"") + name + "\"",
                              "ASMDBG");
    }
    std::list<const char*> bad = {"fit_dump", "7"};
    EXPECT_INTERNAL_ERROR(
        asmdbg_run_debug_flow(&bad),
        "Value \"7\" is not associated with any option/argument (did you forget the \"-\" ? )", "ASMDBG");
    asmdbg_dump_ffit_file("x.ffit");
    asmdbg_dump_ffit_file(nullptr);
}

TEST(AsmdbgFlowFactoryTest, TheBaseFactoryMakesNoFlow) {
    struct BARE final : ASMDBG_DEBUG_FLOW_FACTORY {
        using ASMDBG_DEBUG_FLOW_FACTORY::create_flow;
        ASMDBG_DEBUG_FLOW* create_flow() override { return nullptr; }
    } factory;
    std::list<const char*> words;
    EXPECT_INTERNAL_ERROR(factory.ASMDBG_DEBUG_FLOW_FACTORY::create_flow(&words),
                          "Should not instanciate Abstract class ASMDBG_DEBUG_FLOW", "ASMDBG");
}

} // namespace

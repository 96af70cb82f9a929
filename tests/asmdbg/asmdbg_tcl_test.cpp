// The commands of ::zentor::asmdbg in an interpreter as the host gives it.
#include "asmdbg_fixture.h"

#include "asmdbg_custom_debug_flow.h"
#include "asmdbg_debug_env.h"

#include "zdbg_tcl_args_auto.h"

#include "projectcore/pjc_project.h"
#include "tclglue/ktcl_package.h"

#include <tcl.h>

namespace {

class AsmdbgTclTest : public asmdbg_test::ASMDBG_TEST {
protected:
    static void SetUpTestSuite() { Tcl_FindExecutable(nullptr); }
    void SetUp() override {
        ASMDBG_TEST::SetUp();
        m_interp = Tcl_CreateInterp();
        ASSERT_EQ(Zentor_host_Init(m_interp), TCL_OK);
        ASSERT_EQ(eval("load {} Asmdbg"), TCL_OK) << result();
    }
    void TearDown() override {
        Tcl_DeleteInterp(m_interp);
        ASMDBG_TEST::TearDown();
    }
    int eval(const std::string& script) { return Tcl_EvalEx(m_interp, script.c_str(), -1, TCL_EVAL_GLOBAL); }
    std::string result() const { return Tcl_GetStringResult(m_interp); }

    Tcl_Interp* m_interp = nullptr;
};

TEST_F(AsmdbgTclTest, TheSetUpNeedsAnOpenProjectWithAnActiveRevision) {
    EXPECT_EQ(eval("::zentor::asmdbg::asmdbg_initialize_debug_env"), TCL_ERROR);
    EXPECT_EQ(result(),
              "ERROR: Open project does not exist. Open an existing project or create a new project.");
    PJC_PROJECT::open_current_project("dbg");
    EXPECT_EQ(eval("::zentor::asmdbg::asmdbg_initialize_debug_env"), TCL_ERROR);
    EXPECT_EQ(result(), "ERROR: Unable to find active revision. Specify an active revision name using "
                        "\"set_current_revision <revision name>\".");
    // Every handle the command took is given back.
    PJC_PROJECT* project = PJC_PROJECT::get_current_project();
    EXPECT_EQ(project->get_reference_count(), 2);
    project->release();

    open(asmdbg_test::project_text());
    PJC_PROJECT::open_current_project("dbg")->set_active_revision_name("dbg");
    EXPECT_EQ(eval("::zentor::asmdbg::asmdbg_initialize_debug_env"), TCL_OK) << result();
    EXPECT_EQ(ASMDBG_DEBUG_ENV::instance()->get_atom_netlist(), m_project->get_atom_netlist());
}

// Words after the flow name reach the flow as values, option words and negative numbers included.
TEST_F(AsmdbgTclTest, FlowWordsReachTheFlowAndHelpOptionsResolveByPrefix) {
    ASSERT_EQ(eval("::zentor::asmdbg::asmdbg_run_flow custom -fit -5 x -ffit"), TCL_OK) << result();
    const auto* flow =
        dynamic_cast<const ASMDBG_CUSTOM_DEBUG_FLOW*>(ASMDBG_DEBUG_ENV::instance()->get_flows().back().get());
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(*flow->get_options().get_values("fit"), (std::list<std::string>{"-5", "x"}));
    EXPECT_TRUE(flow->get_options().get_values("ffit")->empty());

    const std::size_t flows = ASMDBG_DEBUG_ENV::instance()->get_flows().size();
    for (const char* help : {"-h", "-he", "-help", "-l", "-long", "-long_hel"}) {
        EXPECT_EQ(eval(std::string("::zentor::asmdbg::asmdbg_run_flow ") + help), TCL_OK) << help;
        EXPECT_EQ(result().rfind("Usage: asmdbg_run_flow", 0), 0u) << help << ": " << result();
        EXPECT_EQ(eval(std::string("::zentor::asmdbg::asmdbg_initialize_debug_env ") + help), TCL_OK) << help;
    }
    EXPECT_EQ(ASMDBG_DEBUG_ENV::instance()->get_flows().size(), flows);
    EXPECT_EQ(eval("::zentor::asmdbg::asmdbg_run_flow"), TCL_ERROR);
    EXPECT_NE(result().find("Missing the name of the debug flow to run !"), std::string::npos) << result();
    EXPECT_EQ(eval("::zentor::asmdbg::asmdbg_initialize_debug_env extra"), TCL_ERROR);
}

TEST_F(AsmdbgTclTest, DumpFfitTakesOneNameAndDoesNothing) {
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(m_folder);
    EXPECT_EQ(eval("::zentor::asmdbg::asmdbg_dump_ffit x.ffit"), TCL_OK) << result();
    std::filesystem::current_path(here);
    EXPECT_TRUE(std::filesystem::is_empty(m_folder));
    EXPECT_EQ(eval("::zentor::asmdbg::asmdbg_dump_ffit"), TCL_ERROR);
}

TEST(AsmdbgTclNamesTest, OptionNamesAreTheHelpOptionsAndTheirUniquePrefixes) {
    const std::pair<const char*, int> cases[] = {{"h", 1},         {"he", 2},  {"hel", 2},   {"help", 2},
                                                 {"l", 3},         {"lo", 3},  {"long_", 3}, {"long_hel", 3},
                                                 {"long_help", 3}, {"fit", 0}, {"helps", 0}, {"file name", 0},
                                                 {"", 6}};
    for (int command = 0; command < 3; ++command)
        for (const auto& c : cases)
            EXPECT_EQ(zdbg_asmdbg_option_lookup(command, c.first), c.second) << command << " " << c.first;
    EXPECT_EQ(zdbg_auto_string_to_argument_enum("fit"), 6);
    EXPECT_EQ(zdbg_auto_string_to_argument_enum(nullptr), 6);
    EXPECT_STREQ(zdbg_auto_argument_enum_to_string(5), "flow name then arguments");
    EXPECT_INTERNAL_ERROR(zdbg_auto_argument_enum_to_string(0),
                          "The calling function has passed an illegal ZDBG_AUTO_ARGUMENT_ENUM", "ZDBG");
    EXPECT_INTERNAL_ERROR(zdbg_auto_argument_enum_to_string(6),
                          "The calling function has passed an illegal ZDBG_AUTO_ARGUMENT_ENUM", "ZDBG");
}

} // namespace

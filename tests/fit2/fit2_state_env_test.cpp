// The staged flow's per-step state: its flags, the mode exclusion and the checks with their texts.
#include "fit2_state_env.h"

#include "zen_test.h"

#include "tclglue/ktcl_package.h"

#include <tcl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class Fit2StateEnvTest : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        FIT2_STATE_ENV::destroy();
        m_interp = Tcl_CreateInterp();
    }
    void TearDown() override {
        Tcl_DeleteInterp(m_interp);
        FIT2_STATE_ENV::destroy();
        STANDIN_TEST::TearDown();
    }

    std::string result() const { return Tcl_GetStringResult(m_interp); }
    void reset_result() { Tcl_ResetResult(m_interp); }
    // The periphery placer's answer to "::periphplace::get_periph_cells -unplaced -all".
    void define_unplaced_cells(const std::string& body) {
        ASSERT_EQ(Tcl_Eval(m_interp, ("namespace eval ::periphplace {}; proc ::periphplace::get_periph_cells {args} {" +
                                      body + "}")
                                         .c_str()),
                  TCL_OK);
    }

    Tcl_Interp* m_interp = nullptr;
};

struct FLAG_ROW {
    const char* name;
    bool (FIT2_STATE_ENV::*get)() const;
    void (FIT2_STATE_ENV::*set)(bool);
};

const std::vector<FLAG_ROW> s_flags = {
    {"fitter netlist created", &FIT2_STATE_ENV::is_fitter_netlist_created,
     &FIT2_STATE_ENV::set_fitter_netlist_created},
    {"core placer initialized", &FIT2_STATE_ENV::is_core_placer_initialized,
     &FIT2_STATE_ENV::set_core_placer_initialized},
    {"core placer initialization attempted", &FIT2_STATE_ENV::is_core_placer_initialization_attempted,
     &FIT2_STATE_ENV::set_core_placer_initialization_attempted},
    {"core place and route completed", &FIT2_STATE_ENV::is_core_place_and_route_completed,
     &FIT2_STATE_ENV::set_core_place_and_route_completed},
    {"core place and route attempted", &FIT2_STATE_ENV::is_core_place_and_route_attempted,
     &FIT2_STATE_ENV::set_core_place_and_route_attempted},
    {"periphery placement completed", &FIT2_STATE_ENV::is_periphery_placement_completed,
     &FIT2_STATE_ENV::set_periphery_placement_completed},
    {"periphery placement attempted", &FIT2_STATE_ENV::is_periphery_placement_attempted,
     &FIT2_STATE_ENV::set_periphery_placement_attempted},
    {"interactive mode", &FIT2_STATE_ENV::is_periphery_placement_in_interactive_mode,
     &FIT2_STATE_ENV::set_periphery_placement_in_interactive_mode},
    {"fitter mode", &FIT2_STATE_ENV::is_periphery_placement_in_fitter_mode,
     &FIT2_STATE_ENV::set_periphery_placement_in_fitter_mode},
};

TEST_F(Fit2StateEnvTest, EverySetterMovesItsOwnFlagOnly) {
    FIT2_STATE_ENV* state = FIT2_STATE_ENV::get_or_create();
    EXPECT_EQ(FIT2_STATE_ENV::get_or_create(), state);
    for (const FLAG_ROW& row : s_flags) {
        SCOPED_TRACE(row.name);
        (state->*row.set)(true);
        for (const FLAG_ROW& other : s_flags)
            EXPECT_EQ((state->*other.get)(), &other == &row) << other.name;
        (state->*row.set)(false);
    }
}

struct CHECK_ROW {
    const char* name;
    std::function<bool(Tcl_Interp*, bool)> check;
    void (FIT2_STATE_ENV::*set)(bool);
    const char* text;
};

const std::vector<CHECK_ROW> s_checks = {
    {"netlist created", fit2_check_fitter_netlist_created_successfully,
     &FIT2_STATE_ENV::set_fitter_netlist_created,
     "ERROR: The fitter netlist does not exists. Run \"create_fitter_netlist\" to create the fitter "
     "netlist."},
    {"interactive mode", fit2_check_fit_place_periphery_in_interactive_mode,
     &FIT2_STATE_ENV::set_periphery_placement_in_interactive_mode,
     "ERROR: The fitter is not current in interactive mode of the periphery placer. Run "
     "\"fit_place_periphery "
     "-mode=interactive\" to enter interactive mode of the periphery placer."},
    {"periphery completed", fit2_check_fit_place_periphery_completed_successfully,
     &FIT2_STATE_ENV::set_periphery_placement_completed,
     "ERROR: The fitter has not successfully completed running the periphery placer. Run "
     "\"fit_place_periphery\" to complete periphery placement."},
    {"core completed", fit2_check_fit_core_place_and_route_completed_successfully,
     &FIT2_STATE_ENV::set_core_place_and_route_completed,
     "ERROR: The fitter has not successfully completed running the core place and route. Run "
     "\"fit_core_place_and_route\" to complete core placement and routing."},
};

TEST_F(Fit2StateEnvTest, ChecksFailBeforeTheStepAndAfterDeletionWritingTheirTextOnlyWhenAsked) {
    for (const CHECK_ROW& row : s_checks) {
        SCOPED_TRACE(row.name);
        // No state object yet: the check creates it, with every flag false.
        FIT2_STATE_ENV::destroy();
        reset_result();
        EXPECT_FALSE(row.check(m_interp, false));
        EXPECT_EQ(result(), "");
        EXPECT_FALSE(row.check(m_interp, true));
        EXPECT_EQ(result(), row.text);

        reset_result();
        (FIT2_STATE_ENV::get_or_create()->*row.set)(true);
        EXPECT_TRUE(row.check(m_interp, true));
        EXPECT_EQ(result(), "");

        FIT2_STATE_ENV::destroy();
        EXPECT_FALSE(row.check(m_interp, false));
        EXPECT_EQ(result(), "");
    }
    EXPECT_FALSE(fit2_is_fit_place_periphery_in_fitter_mode());
    EXPECT_FALSE(fit2_is_fit_place_periphery_in_interactive_mode());
}

TEST_F(Fit2StateEnvTest, PeripheryCellCheckPassesOnlyWhenNoCellIsLeftUnplaced) {
    const std::string interactive_text =
        "ERROR: Not all periphery cells have been placed. Run \"place_periph_cells -all\" to place all "
        "unplaced cells.";
    const std::string periphery_text = s_checks[2].text;
    struct ROW {
        const char* body; // of get_periph_cells; empty: the command does not exist
        bool interactive;
        bool placed;
        std::string text;
        int unplaced_in_debug_line;
    };
    const std::vector<ROW> rows = {
        {"return {}", false, true, "", 0},
        {"return {a b c}", true, false, interactive_text, 3},
        {"return {a b c}", false, false, periphery_text, 3},
        {"", true, false, interactive_text, -1},
        {"error {placer failed}", false, false, periphery_text, -1},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(std::string(row.body) + (row.interactive ? " interactive" : ""));
        Tcl_Eval(m_interp, "rename ::periphplace::get_periph_cells {}");
        if (*row.body != '\0')
            define_unplaced_cells(row.body);
        FIT2_STATE_ENV::get_or_create()->set_periphery_placement_in_interactive_mode(row.interactive);
        MSG_LOG::clear();
        reset_result();
        EXPECT_EQ(fit2_check_all_periph_cells_placed(m_interp, false), row.placed);
        EXPECT_EQ(result(), "");
        EXPECT_EQ(fit2_check_all_periph_cells_placed(m_interp, true), row.placed);
        EXPECT_EQ(result(), row.text);
        const std::vector<std::string> lines = zen_test::debug_lines_of("FIT2_STATE");
        if (row.placed) {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_EQ(lines[1], "Not all periphery cell placed. " +
                                    std::to_string(row.unplaced_in_debug_line) + " cells remain unplaced");
        }
    }
}

TEST_F(Fit2StateEnvTest, ModesExcludeEachOtherEvenWhenTheValueSetIsFalse) {
    FIT2_STATE_ENV* state = FIT2_STATE_ENV::get_or_create();
    state->set_periphery_placement_in_interactive_mode(true);
    for (bool value : {true, false})
        EXPECT_INTERNAL_ERROR(state->set_periphery_placement_in_fitter_mode(value),
                              "m_periphery_placement_in_interactive_mode == false", "FIT2_STATE");
    EXPECT_FALSE(state->is_periphery_placement_in_fitter_mode());
    state->set_periphery_placement_in_interactive_mode(false);

    state->set_periphery_placement_in_fitter_mode(true);
    for (bool value : {true, false})
        EXPECT_INTERNAL_ERROR(state->set_periphery_placement_in_interactive_mode(value),
                              "m_periphery_placement_in_fitter_mode == false", "FIT2_STATE");
    EXPECT_FALSE(state->is_periphery_placement_in_interactive_mode());
    EXPECT_TRUE(fit2_is_fit_place_periphery_in_fitter_mode());
}

TEST_F(Fit2StateEnvTest, FitterModeScopeClearsTheFlagOnEveryWayOutSoTheTeardownCanClearInteractiveMode) {
    FIT2_STATE_ENV* state = FIT2_STATE_ENV::get_or_create();
    {
        FIT2_FITTER_MODE_SCOPE scope;
        EXPECT_TRUE(state->is_periphery_placement_in_fitter_mode());
    }
    EXPECT_FALSE(state->is_periphery_placement_in_fitter_mode());

    // A placer step that stops with an internal error inside the scope.
    EXPECT_INTERNAL_ERROR(
        {
            FIT2_FITTER_MODE_SCOPE scope;
            MSG_INTERNAL_ERROR::report("placer stopped", "TEST", __FILE__, __LINE__);
        },
        "placer stopped", "TEST");
    EXPECT_FALSE(state->is_periphery_placement_in_fitter_mode());
    state->set_periphery_placement_in_interactive_mode(false); // the teardown's step

    // The scope cannot be entered while interactive mode is on, and leaves the flags as they were.
    state->set_periphery_placement_in_interactive_mode(true);
    EXPECT_INTERNAL_ERROR(FIT2_FITTER_MODE_SCOPE scope, "m_periphery_placement_in_interactive_mode == false",
                          "FIT2_STATE");
    EXPECT_TRUE(state->is_periphery_placement_in_interactive_mode());
    EXPECT_FALSE(state->is_periphery_placement_in_fitter_mode());
}

} // namespace

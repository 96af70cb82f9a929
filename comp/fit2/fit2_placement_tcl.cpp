#include "fit2_commands.h"

#include "fit2_env.h"
#include "fit2_msgs.h"
#include "fit2_report_manager.h"
#include "fit2_state_env.h"
#include "fit2_tcl_args_auto.h"
#include "fit2_timing_expert.h"
#include "fit2_utils.h"

#include "appnames/fstr_app_names.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "standin/standin_reset.h"
#include "devicebase/dev_part_manager.h"
#include "gencore/gen_time.h"
#include "msgcore/msg_internal_error.h"
#include "msgcore/msg_post.h"
#include "tclglue/ktcl_package.h"

#include <cstring>

namespace {

const char* const TAG = "FIT2";
const char* const FILE_NAME = __FILE__;

const char* const PERIPHERY_ATTEMPTED_TEXT =
    "ERROR: The fitter has previously attempted to run the periphery fitter but this version of Zentor II "
    "does "
    "not support running the operation more than once in the same TCL shell.";

// Whether the workaround notice of the coreplace_b commit has been printed in this process (a test's
// cases start without it printed).
bool s_workaround_notice_printed = false;
const bool s_notice_reset_registered =
    standin_register_reset("fit2 workaround notice", [] { s_workaround_notice_printed = false; });

int chip_family() {
    CDB_CHIP_DB_ENTRY* chip_entry = fit2_env_get_chip_entry();
    if (chip_entry == nullptr)
        MSG_INTERNAL_ERROR::report("chip_entry != NULL", TAG, FILE_NAME, __LINE__);
    return DEV_PART_MANAGER().get_family_of(chip_entry->get_part_enum());
}

bool run(Tcl_Interp* interp, const char* command) {
    return ktcl_run_internal_tcl_cmd(interp, command, true);
}

bool require(Tcl_Interp* interp, const char* package) {
    return ktcl_require_tcl_package(interp, package);
}

// The core placer's initialisation commands, each only after the one before succeeded.
bool initialize_core_placer(Tcl_Interp* interp, FIT2_CORE_PLACER placer) {
    if (placer == FIT2_CORE_PLACER_A)
        return require(interp, "coreplace_a") && require(interp, "periphplace") &&
               run(interp, "::coreplace_a::cpa_initialize_fitter");
    return require(interp, "coreplace_b") && require(interp, "periphplace") &&
           run(interp, "::coreplace_b::cpb_initialize_fitter") &&
           run(interp, "::coreplace_b::cpb_process_design_without_device");
}

// Entering interactive mode: the interactive flag is set while it is entered and keeps the result.
bool enter_interactive_mode(Tcl_Interp* interp, FIT2_CORE_PLACER placer, double start) {
    FIT2_STATE_ENV* state = FIT2_STATE_ENV::get_or_create();
    state->set_periphery_placement_in_interactive_mode(true);
    bool ok =
        placer == FIT2_CORE_PLACER_A
            ? run(interp, "::coreplace_a::cpa_run_fitter_preparation -mode interactive") &&
                  require(interp, "periphplace")
            : run(interp, "::coreplace_b::cpb_do_pre_periphery_placement_that_should_be_moved_into_fpp") &&
                  run(interp, "::periphplace::load_periph_placer");
    if (ok) {
        msg_get_default_report()->set_mode(false);
        fit2_post_message(IFIT2_SUCCESSFULLY_ENTERED_INTERACTIVE_PERIPHERY_MODE(
            gen_format_elapsed_sec(gen_get_sec_wallclock() - start).c_str()));
    }
    state->set_periphery_placement_in_interactive_mode(ok);
    state->set_periphery_placement_completed(false);
    return ok;
}

bool commit_placement(Tcl_Interp* interp, FIT2_CORE_PLACER placer) {
    FIT2_STATE_ENV* state = FIT2_STATE_ENV::get_or_create();
    msg_get_default_report()->set_mode(true);
    bool ok = false;
    if (placer == FIT2_CORE_PLACER_A) {
        ok = run(interp, "::coreplace_a::cpa_run_fitter_preparation -mode commit_placement") &&
             fit2_check_all_periph_cells_placed(interp, true);
    } else {
        ok = run(interp, "::periphplace::commit_periph_placement");
        fit2_print_workaround_notice();
        ok = ok &&
             run(interp, "::coreplace_b::cpb_do_post_periphery_placement_that_should_be_moved_into_fpp") &&
             fit2_check_all_periph_cells_placed(interp, true) &&
             run(interp, "::coreplace_b::cpb_run_u2b2_prefit");
    }
    state->set_periphery_placement_in_interactive_mode(false);
    state->set_periphery_placement_completed(ok);
    return ok;
}

bool place_periphery(Tcl_Interp* interp, FIT2_CORE_PLACER placer) {
    bool ok = false;
    {
        // Cleared on every way out, so the teardown can clear the interactive mode.
        FIT2_FITTER_MODE_SCOPE fitter_mode;
        if (placer == FIT2_CORE_PLACER_A) {
            ok = run(interp, "::coreplace_a::cpa_run_fitter_preparation") &&
                 fit2_check_all_periph_cells_placed(interp, true);
        } else {
            ok =
                run(interp, "::coreplace_b::cpb_do_pre_periphery_placement_that_should_be_moved_into_fpp") &&
                run(interp, "::periphplace::place_periphery") &&
                run(interp, "::coreplace_b::cpb_do_post_periphery_placement_that_should_be_moved_into_fpp") &&
                fit2_check_all_periph_cells_placed(interp, true) &&
                run(interp, "::coreplace_b::cpb_run_u2b2_prefit");
        }
    }
    FIT2_STATE_ENV::get_or_create()->set_periphery_placement_completed(ok);
    return ok;
}

// Steps 3 to 8 of the periphery command; false on any failure (texts set where the step has one).
bool periphery_steps(Tcl_Interp* interp, int mode) {
    FIT2_STATE_ENV* state = FIT2_STATE_ENV::get_or_create();
    const double start = gen_get_sec_wallclock();
    const FIT2_CORE_PLACER placer = fit2_core_placer_of(chip_family());
    FIT2_TIMING_EXPERT* timing = fit2_env_get_timing_expert();
    bool ok = timing->run_pre_change_step();
    if (!state->is_core_placer_initialized()) {
        if (state->is_periphery_placement_attempted()) {
            ktcl_error_msg(interp, PERIPHERY_ATTEMPTED_TEXT);
            return false;
        }
        if (!ok)
            return false;
        ok = initialize_core_placer(interp, placer);
        state->set_core_placer_initialization_attempted(true);
        state->set_core_placer_initialized(ok);
    }
    if (!ok)
        return false;
    if (mode == FIT2_AUTO_VALUE_COMMIT_PLACEMENT) {
        if (!fit2_check_fit_place_periphery_in_interactive_mode(interp, true) ||
            !fit2_check_all_periph_cells_placed(interp, true))
            return false;
        ok = commit_placement(interp, placer);
    } else if (mode == FIT2_AUTO_VALUE_INTERACTIVE) {
        if (state->is_periphery_placement_in_interactive_mode()) {
            ktcl_error_msg(interp,
                           "ERROR: The fitter is already in interactive mode of the periphery placer.");
            return false;
        }
        if (state->is_periphery_placement_attempted()) {
            ktcl_error_msg(interp, PERIPHERY_ATTEMPTED_TEXT);
            return false;
        }
        ok = enter_interactive_mode(interp, placer, start);
    } else {
        if (state->is_periphery_placement_attempted()) {
            ktcl_error_msg(interp, PERIPHERY_ATTEMPTED_TEXT);
            return false;
        }
        ok = place_periphery(interp, placer);
    }
    fit2_reload_report(fstr_get_app_name(FSTR_EXECUTABLE_FITTER));
    return ok && timing->run_post_change_step();
}

} // namespace

void fit2_print_workaround_notice() {
    if (s_workaround_notice_printed)
        return;
    s_workaround_notice_printed = true;
    fit2_debug("****** HACK WARNING ******");
    fit2_debug("\t%s(%d) contains a hack by %s and is tracked by case %d", FILE_NAME, __LINE__, "fit2",
               94088);
    fit2_debug("\tDescription: %s.", "Cannot unload FPP at the end of periphery placement");
    fit2_debug("**** END HACK WARNING ****");
}

int fit2_cmd_fit_place_periphery(Tcl_Interp* interp, KTCL_ARGS& args) {
    const int mode = args.get_enum_arg_option(FIT2_AUTO_ARGUMENT_MODE);
    if (!fit2_check_fitter_netlist_created_successfully(interp, true))
        return TCL_ERROR;
    Tcl_ResetResult(interp);
    const bool ok = periphery_steps(interp, mode);
    FIT2_STATE_ENV::get_or_create()->set_periphery_placement_attempted(true);
    if (ok)
        return TCL_OK;
    if (*Tcl_GetStringResult(interp) == '\0')
        ktcl_error_msg(interp, "ERROR: An error occurred during periphery placement");
    return TCL_ERROR;
}

int fit2_cmd_fit_core_place_and_route(Tcl_Interp* interp, KTCL_ARGS&) {
    if (!fit2_check_fitter_netlist_created_successfully(interp, true) ||
        !fit2_check_fit_place_periphery_completed_successfully(interp, true) ||
        !fit2_check_all_periph_cells_placed(interp, true))
        return TCL_ERROR;
    FIT2_STATE_ENV* state = FIT2_STATE_ENV::get_or_create();
    if (state->is_core_place_and_route_attempted()) {
        ktcl_error_msg(interp,
                       "ERROR: The fitter has previously attempted to run the core place and route but "
                       "this version of Zentor II does not support running the operation more than once in "
                       "the same TCL shell.");
        return TCL_ERROR;
    }
    const int family = chip_family();
    FIT2_TIMING_EXPERT* timing = fit2_env_get_timing_expert();
    const bool pre_change_ok = timing->run_pre_change_step();
    const char* command = fit2_core_placer_command(family, "::coreplace_a::cpa_place_core_and_route",
                                                   "::coreplace_b::cpb_place_core_and_route");
    bool ok = pre_change_ok && run(interp, command);
    fit2_reload_report(fstr_get_app_name(FSTR_EXECUTABLE_FITTER));
    if (ok)
        ok = timing->run_post_change_step();
    state->set_core_place_and_route_attempted(true);
    state->set_core_place_and_route_completed(ok);
    return ok ? TCL_OK : TCL_ERROR;
}

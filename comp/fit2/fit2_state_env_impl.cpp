#include "fit2_state_env.h"

#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "msgcore/msg_post.h"
#include "tclglue/ktcl_package.h"

#include <cstdarg>

namespace {

const char* const TAG = "FIT2_STATE";
const char* const FILE_NAME = __FILE__;

const MEM_INITIALIZER s_mem_initializer(TAG);

[[noreturn]] void internal_error(const char* text, int line) {
    MSG_INTERNAL_ERROR::report(text, TAG, FILE_NAME, line);
}

void state_debug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void state_debug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    msg_local_vdebug(TAG, 2, format, args);
    va_end(args);
}

class FIT2_STATE_ENV_IMPL : public FIT2_STATE_ENV {
public:
    bool is_fitter_netlist_created() const override { return m_fitter_netlist_created; }
    void set_fitter_netlist_created(bool value) override { m_fitter_netlist_created = value; }
    bool is_core_placer_initialized() const override { return m_core_placer_initialized; }
    void set_core_placer_initialized(bool value) override { m_core_placer_initialized = value; }
    bool is_core_placer_initialization_attempted() const override {
        return m_core_placer_initialization_attempted;
    }
    void set_core_placer_initialization_attempted(bool value) override {
        m_core_placer_initialization_attempted = value;
    }
    bool is_core_place_and_route_completed() const override { return m_core_place_and_route_completed; }
    void set_core_place_and_route_completed(bool value) override { m_core_place_and_route_completed = value; }
    bool is_core_place_and_route_attempted() const override { return m_core_place_and_route_attempted; }
    void set_core_place_and_route_attempted(bool value) override { m_core_place_and_route_attempted = value; }
    bool is_periphery_placement_completed() const override { return m_periphery_placement_completed; }
    void set_periphery_placement_completed(bool value) override { m_periphery_placement_completed = value; }
    bool is_periphery_placement_attempted() const override { return m_periphery_placement_attempted; }
    void set_periphery_placement_attempted(bool value) override { m_periphery_placement_attempted = value; }
    bool is_periphery_placement_in_interactive_mode() const override {
        return m_periphery_placement_in_interactive_mode;
    }
    void set_periphery_placement_in_interactive_mode(bool value) override {
        if (m_periphery_placement_in_fitter_mode)
            internal_error("m_periphery_placement_in_fitter_mode == false", __LINE__);
        m_periphery_placement_in_interactive_mode = value;
    }
    bool is_periphery_placement_in_fitter_mode() const override {
        return m_periphery_placement_in_fitter_mode;
    }
    void set_periphery_placement_in_fitter_mode(bool value) override {
        if (m_periphery_placement_in_interactive_mode)
            internal_error("m_periphery_placement_in_interactive_mode == false", __LINE__);
        m_periphery_placement_in_fitter_mode = value;
    }

private:
    bool m_fitter_netlist_created = false;
    bool m_core_placer_initialized = false;
    bool m_core_placer_initialization_attempted = false;
    bool m_periphery_placement_completed = false;
    bool m_periphery_placement_attempted = false;
    bool m_core_place_and_route_completed = false;
    bool m_core_place_and_route_attempted = false;
    bool m_periphery_placement_in_interactive_mode = false;
    bool m_periphery_placement_in_fitter_mode = false;
};

FIT2_STATE_ENV* s_fit2_env = nullptr;

// The checks share one form: the condition, and the text set when it fails and is reported.
bool check(Tcl_Interp* interp, bool report_error, bool condition, const char* text) {
    if (condition)
        return true;
    if (report_error)
        ktcl_error_msg(interp, text);
    return false;
}

const char* const PERIPHERY_NOT_COMPLETED_TEXT =
    "ERROR: The fitter has not successfully completed running the periphery placer. Run "
    "\"fit_place_periphery\" to complete periphery placement.";

} // namespace

FIT2_STATE_ENV* FIT2_STATE_ENV::get_or_create() {
    if (s_fit2_env == nullptr) {
        s_fit2_env = mem_new_wrapper<FIT2_STATE_ENV_IMPL>("FIT2_STATE_ENV_IMPL", FILE_NAME);
        if (s_fit2_env == nullptr)
            internal_error("s_fit2_env != NULL", __LINE__);
    }
    return s_fit2_env;
}

void FIT2_STATE_ENV::destroy() {
    if (s_fit2_env == nullptr)
        return;
    FIT2_STATE_ENV* env = s_fit2_env;
    s_fit2_env = nullptr;
    delete env;
}

bool fit2_check_fitter_netlist_created_successfully(Tcl_Interp* interp, bool report_error) {
    return check(interp, report_error, FIT2_STATE_ENV::get_or_create()->is_fitter_netlist_created(),
                 "ERROR: The fitter netlist does not exists. Run \"create_fitter_netlist\" to create the "
                 "fitter netlist.");
}

bool fit2_check_fit_place_periphery_in_interactive_mode(Tcl_Interp* interp, bool report_error) {
    return check(interp, report_error,
                 FIT2_STATE_ENV::get_or_create()->is_periphery_placement_in_interactive_mode(),
                 "ERROR: The fitter is not current in interactive mode of the periphery placer. Run "
                 "\"fit_place_periphery -mode=interactive\" to enter interactive mode of the periphery "
                 "placer.");
}

bool fit2_check_fit_place_periphery_completed_successfully(Tcl_Interp* interp, bool report_error) {
    return check(interp, report_error, FIT2_STATE_ENV::get_or_create()->is_periphery_placement_completed(),
                 PERIPHERY_NOT_COMPLETED_TEXT);
}

bool fit2_check_fit_core_place_and_route_completed_successfully(Tcl_Interp* interp, bool report_error) {
    return check(interp, report_error, FIT2_STATE_ENV::get_or_create()->is_core_place_and_route_completed(),
                 "ERROR: The fitter has not successfully completed running the core place and route. Run "
                 "\"fit_core_place_and_route\" to complete core placement and routing.");
}

bool fit2_check_all_periph_cells_placed(Tcl_Interp* interp, bool report_error) {
    FIT2_STATE_ENV* state = FIT2_STATE_ENV::get_or_create();
    // The query leaves the interpreter's result as it was: only a reported failure writes it.
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    const int unplaced =
        ktcl_run_internal_tcl_cmd_get_int_result(interp, "llength [::periphplace::get_periph_cells -unplaced -all]",
                                                 -1);
    Tcl_RestoreInterpState(interp, saved);
    if (unplaced == 0)
        return true;
    if (report_error) {
        ktcl_error_msg(interp, state->is_periphery_placement_in_interactive_mode()
                                   ? "ERROR: Not all periphery cells have been placed. Run "
                                     "\"place_periph_cells -all\" to place all unplaced cells."
                                   : PERIPHERY_NOT_COMPLETED_TEXT);
    }
    state_debug("Not all periphery cell placed. %d cells remain unplaced", unplaced);
    return false;
}

bool fit2_is_fit_place_periphery_in_fitter_mode() {
    return FIT2_STATE_ENV::get_or_create()->is_periphery_placement_in_fitter_mode();
}

bool fit2_is_fit_place_periphery_in_interactive_mode() {
    return FIT2_STATE_ENV::get_or_create()->is_periphery_placement_in_interactive_mode();
}

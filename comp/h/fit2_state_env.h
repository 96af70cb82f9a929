// The staged fitter flow's per-step state: which steps have run in this process and how they ended,
// and the checks that turn a missing step into the Tcl error text naming the command to run first.
//
// One process-wide object, created on the first get_or_create (all flags false) and kept until
// destroy. Deleting the fitter netlist clears most flags but not all: the core placer's initialisation,
// the periphery placement attempt and the fitter mode outlive a netlist.
#pragma once

#include "placeflow_state_export.h"

#include <tcl.h>

class PLACEFLOW_STATE_EXPORT FIT2_STATE_ENV {
public:
    FIT2_STATE_ENV() = default;
    FIT2_STATE_ENV(const FIT2_STATE_ENV&) = default;
    FIT2_STATE_ENV& operator=(const FIT2_STATE_ENV&) = default;
    virtual ~FIT2_STATE_ENV() = default;

    virtual bool is_fitter_netlist_created() const = 0;
    virtual void set_fitter_netlist_created(bool value) = 0;
    virtual bool is_core_placer_initialized() const = 0;
    virtual void set_core_placer_initialized(bool value) = 0;
    virtual bool is_core_placer_initialization_attempted() const = 0;
    virtual void set_core_placer_initialization_attempted(bool value) = 0;
    virtual bool is_core_place_and_route_completed() const = 0;
    virtual void set_core_place_and_route_completed(bool value) = 0;
    virtual bool is_core_place_and_route_attempted() const = 0;
    virtual void set_core_place_and_route_attempted(bool value) = 0;
    virtual bool is_periphery_placement_completed() const = 0;
    virtual void set_periphery_placement_completed(bool value) = 0;
    virtual bool is_periphery_placement_attempted() const = 0;
    virtual void set_periphery_placement_attempted(bool value) = 0;
    // The two mode flags exclude each other: setting one (to any value) while the other is set is an
    // internal error.
    virtual bool is_periphery_placement_in_interactive_mode() const = 0;
    virtual void set_periphery_placement_in_interactive_mode(bool value) = 0;
    virtual bool is_periphery_placement_in_fitter_mode() const = 0;
    virtual void set_periphery_placement_in_fitter_mode(bool value) = 0;

    static FIT2_STATE_ENV* get_or_create();
    // Deletes the object; nothing when there is none.
    static void destroy();
};

// The checks: true when the step has run; otherwise false, and with report_error the check's "ERROR: "
// text is first set as the interpreter's result. Each creates the state object when needed.
PLACEFLOW_STATE_EXPORT bool fit2_check_fitter_netlist_created_successfully(Tcl_Interp* interp,
                                                                           bool report_error);
PLACEFLOW_STATE_EXPORT bool fit2_check_fit_place_periphery_in_interactive_mode(Tcl_Interp* interp,
                                                                               bool report_error);
PLACEFLOW_STATE_EXPORT bool fit2_check_fit_place_periphery_completed_successfully(Tcl_Interp* interp,
                                                                                  bool report_error);
PLACEFLOW_STATE_EXPORT bool fit2_check_fit_core_place_and_route_completed_successfully(Tcl_Interp* interp,
                                                                                       bool report_error);
// Asks the periphery placer for its unplaced cells ("llength [get_periph_cells -unplaced -all]"); true
// only when the answer is 0 (a failed or non-integer answer counts as cells left unplaced).
PLACEFLOW_STATE_EXPORT bool fit2_check_all_periph_cells_placed(Tcl_Interp* interp, bool report_error);

// The two mode flags, for callers outside the flow.
PLACEFLOW_STATE_EXPORT bool fit2_is_fit_place_periphery_in_fitter_mode();
PLACEFLOW_STATE_EXPORT bool fit2_is_fit_place_periphery_in_interactive_mode();

// Holds the fitter-mode flag set while a full periphery placement runs, and clears it on every way out
// (a failed placer command, an internal error), so that a later teardown may clear the interactive
// mode. Entering while interactive mode is set is the state object's internal error.
class FIT2_FITTER_MODE_SCOPE {
public:
    FIT2_FITTER_MODE_SCOPE() : m_state(FIT2_STATE_ENV::get_or_create()) {
        m_state->set_periphery_placement_in_fitter_mode(true);
    }
    ~FIT2_FITTER_MODE_SCOPE() { m_state->set_periphery_placement_in_fitter_mode(false); }
    FIT2_FITTER_MODE_SCOPE(const FIT2_FITTER_MODE_SCOPE&) = delete;
    FIT2_FITTER_MODE_SCOPE& operator=(const FIT2_FITTER_MODE_SCOPE&) = delete;

private:
    FIT2_STATE_ENV* m_state;
};

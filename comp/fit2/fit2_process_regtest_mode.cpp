#include "fit2_commands.h"

#include "fit2_env.h"
#include "fit2_state_env.h"
#include "fit2_utils.h"

#include "msgcore/msg_internal_error.h"
#include "projectcore/pjc_project.h"
#include "tclglue/ktcl_package.h"
#include "testswitch/tst_switch.h"

class CMP_FACADE;

namespace {

const char* const TAG = "FIT2";
const char* const FILE_NAME = __FILE__;

} // namespace

// The regression-test dumps of the staged flow. Not built here yet: they write nothing.
void fit2_dump_list_options(CMP_FACADE*) {}
void fit2_run_regtest_dumps(CMP_FACADE*) {}

int fit2_cmd_fit_process_regtest_mode(Tcl_Interp* interp, KTCL_ARGS&) {
    if (!fit2_check_fitter_netlist_created_successfully(interp, true))
        return TCL_ERROR;
    PJC_PROJECT* project = PJC_PROJECT::get_current_project();
    if (project == nullptr) {
        ktcl_error_msg(interp, "ERROR: Open project does not exist. Open an existing project or create a new "
                               "project.");
        return TCL_ERROR;
    }
    PJC_REVISION* revision = project->get_active_revision();
    int result = TCL_OK;
    if (revision == nullptr) {
        ktcl_error_msg(interp, "ERROR: Unable to find active revision. Specify an active revision name using "
                               "\"set_current_revision <revision name>\".");
        result = TCL_ERROR;
    } else if (!tst_is_regtest_mode()) {
        fit2_debug("Skipping regtest mode");
    } else {
        fit2_debug("Preparing to run regtest mode");
        CMP_FACADE* facade = fit2_env_get_facade();
        if (facade == nullptr)
            MSG_INTERNAL_ERROR::report("facade != NULL", TAG, FILE_NAME, __LINE__);
        fit2_dump_list_options(facade);
        fit2_run_regtest_dumps(facade);
    }
    if (revision != nullptr)
        revision->release();
    project->release();
    return result;
}

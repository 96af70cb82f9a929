#include "fit2_process_regtest_mode.h"

#include "fit2_commands.h"

#include "fit2_env.h"
#include "fit2_state_env.h"
#include "fit2_utils.h"

#include "msgcore/msg_internal_error.h"
#include "projectcore/pjc_project.h"
#include "tclglue/ktcl_package.h"
#include "testswitch/tst_switch.h"

#include "fit_regtest_dumps_sys.h"

namespace {

const char* const TAG = "FIT2";
const char* const FILE_NAME = __FILE__;

const FIT_REGTEST_FLOW FLOW = {TAG, FILE_NAME, fit2_debug, fit2_set_regtest_value};

} // namespace

void fit2_set_regtest_value(const char* key, const char* value) {
    tst_set_value(fit_regtest::SECTION, key, value);
}

void fit2_dump_list_options(CMP_FACADE* facade) {
    fit_regtest::dump_list_options(FLOW, facade);
}

void fit2_run_regtest_dumps(CMP_FACADE* facade) {
    fit_regtest::run_regtest_dumps(FLOW, facade);
}

bool fit2_atom_name_less(const CDB_ATOM_NODE* lhs, const CDB_ATOM_NODE* rhs) {
    return fit_regtest::name_less(FLOW, lhs, rhs);
}

void fit2_dump_periph_reg(const FIT2_ATOM_LIST& atoms) {
    fit_regtest::dump_periph_lines(FLOW, atoms, fit_regtest::KEY_PERIPH_REG);
}

void fit2_dump_tdc_io(const FIT2_ATOM_LIST& atoms) {
    fit_regtest::dump_periph_lines(FLOW, atoms, fit_regtest::KEY_TDC_IO);
}

void fit2_dump_fast_vio(const FIT2_ATOM_LIST& atoms) {
    fit_regtest::dump_fast_vio(FLOW, atoms);
}

void fit2_dump_test_notpush_fitter(const FIT2_ATOM_LIST& atoms) {
    fit_regtest::dump_test_notpush_fitter(FLOW, atoms);
}

void fit2_dump_control_row(const CDB_ATOM_NODE* atom) {
    fit_regtest::dump_control_row(FLOW, atom);
}

void fit2_append_control_cell(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, std::string& row) {
    fit_regtest::append_control_cell(atom, port, row);
}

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

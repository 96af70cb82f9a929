#include "zfit_legacy_flow.h"

#include "zfit_framework.h"
#include "zfit_compile_modes.h"
#include "zfit_utils.h"

#include "compframe/zcu_framework.h"
#include "exeframe/zexe_framework.h"

#include <string>

namespace {

// The project as the framework names it: the last component of its path.
std::string project_file_name(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int zfit_run_legacy_fitter_flow(Tcl_Interp*) {
    ZCU_FRAMEWORK* framework = ZCU_FRAMEWORK::get_zcu_instance();
    ZFIT_FRAMEWORK* options = ZFIT_FRAMEWORK::instance();
    const std::string command_line = zexe_get_command_line();
    framework->set_project(project_file_name(framework->get_project()));
    // Every run builds its own compile-mode records on the facade it creates.
    zfit_reset_compile_mode_states();

    bool facade_created = false;
    bool result = false;
    if (framework->create_facade()) {
        facade_created = true;
        if (options->initialize_databases() && framework->parallel_begin()) {
            zexe_trigger_ie(framework);
            zfit_debug("Executing...");
            bool fit_ok = options->execute();
            bool reports_ok = options->write_reports(fit_ok, command_line.c_str());
            bool ok = reports_ok && fit_ok;
            bool databases_ok = options->write_databases(ok);
            result = databases_ok && ok;
        }
    }
    framework->parallel_end();
    if (facade_created)
        result = options->release_databases() && result;
    zfit_reset_compile_mode_states();

    if (result) {
        zfit_debug("Work finished.");
        return TCL_OK;
    }
    zfit_debug("Work failed!");
    return TCL_ERROR;
}

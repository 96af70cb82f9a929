#include "zfit_legacy_flow.h"

#include "zfit_compile_modes.h"
#include "zfit_framework.h"
#include "zfit_utils.h"

#include "compframe/zcu_framework.h"
#include "exeframe/zexe_framework.h"
#include "filecore/fio_file_system.h"
#include "frameusage/zcu_uw2.h"
#include "projectcore/pjc_project.h"

#include <string>

namespace {

// The command's hold on the current project, released on every way out.
class PROJECT_HANDLE {
public:
    explicit PROJECT_HANDLE(PJC_PROJECT* project) : m_project(project) {}
    ~PROJECT_HANDLE() {
        if (m_project != nullptr)
            m_project->release();
    }
    PROJECT_HANDLE(const PROJECT_HANDLE&) = delete;
    PROJECT_HANDLE& operator=(const PROJECT_HANDLE&) = delete;
    PJC_PROJECT* get() const { return m_project; }

private:
    PJC_PROJECT* m_project;
};

} // namespace

int zfit_run_legacy_fitter_flow(Tcl_Interp*) {
    ZCU_FRAMEWORK* framework = ZCU_FRAMEWORK::get_zcu_instance();
    ZFIT_FRAMEWORK* options = ZFIT_FRAMEWORK::instance();
    const std::string command_line = zexe_get_command_line();

    // The framework names the project by its file name, without folder or extension.
    std::string drive;
    std::string directory;
    std::string file_name;
    FIO_FILE_SYSTEM::splitpath(framework->get_project(), &drive, &directory, &file_name, nullptr);
    framework->set_project(file_name);

    PROJECT_HANDLE project(PJC_PROJECT::get_current_project());
    if (project.get() != nullptr)
        project.get()->set_write_assignments_on_project_close_in_regtest_mode(false);
    // Every run builds its own compile-mode records on the facade it creates.
    zfit_reset_compile_mode_states();

    bool facade_created = false;
    bool usage_data_started = false;
    bool result = false;
    if (framework->create_facade()) {
        facade_created = true;
        if (options->initialize_databases()) {
            uw2_fitter_call_init_data();
            usage_data_started = true;
            if (framework->parallel_begin()) {
                zexe_trigger_ie(framework);
                zfit_debug("Executing...");
                const bool fit_ok = options->execute();
                const bool reports_ok = options->write_reports(fit_ok, command_line.c_str());
                const bool ok = reports_ok && fit_ok;
                const bool databases_ok = options->write_databases(ok);
                result = databases_ok && ok;
            }
        }
    }
    framework->parallel_end();
    if (usage_data_started)
        uw2_fitter_call_send_data();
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

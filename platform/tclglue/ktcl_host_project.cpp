#include "tclglue/ktcl_host_project.h"

#include "compframe/cmp_progress.h"
#include "compframe/cmp_project.h"
#include "compframe/zcu_framework.h"
#include "msgcore/msg_post.h"
#include "projectcore/pjc_project.h"
#include "standin/standin_reset.h"
#include "tclglue/ktcl_internal.h"
#include "tclglue/ktcl_package.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

std::unique_ptr<CMP_PROJECT>& open_project_slot() {
    static std::unique_ptr<CMP_PROJECT> s_project;
    return s_project;
}

void reset_open_project() {
    open_project_slot().reset();
}

const bool s_reset_registered = standin_register_reset("tclglue.project", reset_open_project);

int host_open_project(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    if (objc != 2) {
        ktcl_error_msg(interp, "ERROR: ::zentor::host::open_project needs a project folder");
        return TCL_ERROR;
    }
    std::string folder = Tcl_GetString(objv[1]);
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project_with_progress(folder, &error);
    if (project == nullptr) {
        ktcl_error_msg(interp, ("ERROR: " + error).c_str());
        return TCL_ERROR;
    }
    ZCU_FRAMEWORK* framework = ZCU_FRAMEWORK::get_zcu_instance();
    if (framework == nullptr) {
        ktcl_error_msg(interp, "ERROR: the process has no compiler framework");
        return TCL_ERROR;
    }
    framework->set_facade(project->get_facade());
    framework->set_project_facade(project->get_facade());
    // A run after one that released the databases reads them again from the folder.
    framework->set_project_reopener([folder]() -> CMP_FACADE* {
        std::string reopen_error;
        std::unique_ptr<CMP_PROJECT> again = cmp_open_project_with_progress(folder, &reopen_error);
        if (again == nullptr) {
            msg_print_console_line("ERROR: " + reopen_error);
            return nullptr;
        }
        CMP_FACADE* facade = again->get_facade();
        ZCU_FRAMEWORK::get_zcu_instance()->set_project_facade(facade);
        open_project_slot() = std::move(again);
        return facade;
    });
    framework->set_cap(project->get_revision_name());
    framework->set_rpt_name(project->get_revision_name());
    framework->set_project(project->get_folder());
    // The project is the process's current one, its revision the active one.
    PJC_PROJECT::open_current_project(std::filesystem::path(project->get_folder()).filename().string())
        ->set_active_revision_name(project->get_revision_name());
    Tcl_SetObjResult(interp, Tcl_NewStringObj(project->get_revision_name().c_str(), -1));
    open_project_slot() = std::move(project);
    return TCL_OK;
}

int host_set_debug_print_level(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    int level = 0;
    if (objc != 2 || Tcl_GetIntFromObj(nullptr, objv[1], &level) != TCL_OK) {
        ktcl_error_msg(interp, "ERROR: ::zentor::host::set_debug_print_level needs an integer level");
        return TCL_ERROR;
    }
    msg_set_debug_print_level(level);
    return TCL_OK;
}

// A graphical host runs its scripts in the interactive shell mode.
int host_set_ipc_sh_mode(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    int on = 0;
    if (objc != 2 || Tcl_GetBooleanFromObj(nullptr, objv[1], &on) != TCL_OK) {
        ktcl_error_msg(interp, "ERROR: ::zentor::host::set_ipc_sh_mode needs a boolean");
        return TCL_ERROR;
    }
    ktcl_set_ipc_sh_mode(on != 0);
    return TCL_OK;
}

} // namespace

bool ktcl_create_host_project_commands(Tcl_Interp* interp) {
    return ktcl_create_host_command(interp, "open_project", host_open_project, true) &&
           ktcl_create_host_command(interp, "set_debug_print_level", host_set_debug_print_level, true) &&
           ktcl_create_host_command(interp, "set_ipc_sh_mode", host_set_ipc_sh_mode, true);
}

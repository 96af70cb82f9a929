#include "fit2_commands.h"

#include "fit2_database_expert.h"
#include "fit2_env.h"
#include "fit2_msgs.h"
#include "fit2_report_manager.h"
#include "fit2_state_env.h"
#include "fit2_tcl_args_auto.h"
#include "fit2_timing_expert.h"
#include "fit2_utils.h"

#include "appnames/fstr_app_names.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/cmp_fit_stamp.h"
#include "compframe/cmp_project.h"
#include "compframe/cmp_progress.h"
#include "compframe/zcu_framework.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_part_manager.h"
#include "exeframe/zexe_framework.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_output_file.h"
#include "filecore/fio_output_set.h"
#include "filecore/fio_path.h"
#include "frameusage/zcu_uw2.h"
#include "gencore/gen_env.h"
#include "gencore/gen_string.h"
#include "gencore/gen_time.h"
#include "hierbase/hdb_instance_name.h"
#include "msgcore/msg_internal_error.h"
#include "projectcore/pjc_project.h"
#include "reportbase/rdb_writer.h"
#include "settingsfile/cfg_settings.h"
#include "tclglue/ktcl_package.h"

#include <string>
#include <utility>
#include <vector>

namespace {

const char* const TAG = "FIT2";
const char* const FILE_NAME = __FILE__;
constexpr int TRAIT_PORT_MAP_DATABASE = 194;

const char* const NO_PROJECT_TEXT =
    "ERROR: Open project does not exist. Open an existing project or create a new project.";
const char* const NO_REVISION_TEXT = "ERROR: Unable to find active revision. Specify an active revision name "
                                     "using \"set_current_revision <revision name>\".";

[[noreturn]] void internal_error(const char* text, int line) {
    MSG_INTERNAL_ERROR::report(text, TAG, FILE_NAME, line);
}

// The current project and its active revision, released on every way out.
class PROJECT_HANDLES {
public:
    PROJECT_HANDLES() : m_project(PJC_PROJECT::get_current_project()) {
        if (m_project != nullptr)
            m_revision = m_project->get_active_revision();
    }
    ~PROJECT_HANDLES() {
        if (m_revision != nullptr)
            m_revision->release();
        if (m_project != nullptr)
            m_project->release();
    }
    PROJECT_HANDLES(const PROJECT_HANDLES&) = delete;
    PROJECT_HANDLES& operator=(const PROJECT_HANDLES&) = delete;

    PJC_PROJECT* project() const { return m_project; }
    PJC_REVISION* revision() const { return m_revision; }

    // Sets the missing handle's error text; true when both exist.
    bool check(Tcl_Interp* interp) const {
        if (m_project == nullptr) {
            ktcl_error_msg(interp, NO_PROJECT_TEXT);
            return false;
        }
        if (m_revision == nullptr) {
            ktcl_error_msg(interp, NO_REVISION_TEXT);
            return false;
        }
        return true;
    }

private:
    PJC_PROJECT* m_project;
    PJC_REVISION* m_revision = nullptr;
};

// The text of a one-value option, or null when it was not given.
const char* option_text(KTCL_ARGS& args, int arg) {
    Tcl_Obj* value = args.get_tcl_obj_one_arg_option(arg);
    return value != nullptr ? Tcl_GetString(value) : nullptr;
}

bool is_off(const char* text) {
    return text != nullptr && gen_stricmp(text, "off") == 0;
}

int set_flag_result(Tcl_Interp* interp, bool flag) {
    Tcl_SetIntObj(Tcl_GetObjResult(interp), flag ? 1 : 0);
    return TCL_OK;
}

bool run_creation_steps(const std::string& part, bool read_settings_files) {
    FIT2_DATABASE_EXPERT* expert = fit2_env_get_database_expert();
    fit2_debug("Preparing to create facade");
    const bool facade_created = expert->create_compiler_facade();
    CMP_FACADE* facade = nullptr;
    if (facade_created) {
        fit2_debug("Facade created successfully");
        facade = fit2_env_get_facade();
        if (facade == nullptr)
            internal_error("facade != NULL", __LINE__);
        fit2_env_get_timing_expert()->set_facade(facade);
    }
    fit2_debug("Preparing to initialize databases");
    bool ok = facade_created && expert->do_all_initialization(part, read_settings_files);
    if (ok && fit2_env_get_chip_entry() == nullptr)
        internal_error("chip_entry != NULL", __LINE__);
    uw2_fitter_call_init_data();
    if (!ok)
        return false;
    ZCU_FRAMEWORK* framework = ZCU_FRAMEWORK::get_zcu_instance();
    if (!framework->parallel_begin() || !zcu_check_blackbox_resolved(facade))
        return false;
    if (!expert->process_partitions(nullptr, false))
        return false;
    CMP_STAGE_TIMER selection_stage("Device selection");
    if (!selection_stage.done(expert->run_device_selection(facade)))
        return false;
    zcu_require_ddb(facade, false);
    if (!expert->annotate_atoms())
        return false;
    HDB_NAME_MGR* mgr = hdb_get_current_name_mgr();
    if (mgr == nullptr)
        internal_error("mgr != NULL", __LINE__);
    mgr->enable_asgn_cache();
    return expert->check_atom_netlist();
}

// The settings of the run that differ from their defaults: the part given to it and the named switches
// that have a value. An option not given, or a switch without a value, stands at its default.
std::vector<std::pair<std::string, std::string>> run_settings(const std::string& part) {
    std::vector<std::pair<std::string, std::string>> settings;
    if (!part.empty())
        settings.emplace_back("part", part);
    for (const auto& value : cfg_get_set_values())
        settings.push_back(value);
    return settings;
}

} // namespace

bool fit2_create_fitter_netlist(Tcl_Interp* interp, const std::string& project_name,
                                const std::string& revision_name, const std::string& part,
                                bool read_settings_files, std::string* busy) {
    const double start = gen_get_sec_wallclock();
    if (FIT2_ENV::exists())
        internal_error("FIT2_ENV::exists() == false", __LINE__);
    // One run at a time on a project folder: another fit or an assembly of it is waited for a short
    // time, then this run is refused in one line and changes nothing.
    std::string refusal;
    if (!fit2_env_lock_project(&refusal)) {
        fio_post_project_in_use(refusal);
        if (busy != nullptr)
            *busy = refusal;
        return false;
    }
    FIT2_ENV::create();
    // The run's reports carry its date, settings and messages until the netlist is deleted.
    rdb_begin_report_run(revision_name, gen_get_current_date_and_time(), run_settings(part));
    FIT2_ENV::get()->set_revision_name(revision_name);
    FIT2_ENV::get()->set_project_name(project_name);
    FIT2_REPORT_MANAGER::get_or_create()->set_rev_name(revision_name);
    fit2_env_create_database_expert();
    fit2_env_create_timing_expert();

    ZCU_FRAMEWORK* framework = ZCU_FRAMEWORK::get_zcu_instance();
    framework->set_project(project_name);
    framework->set_cap(revision_name);
    if (PJC_PROJECT* project = PJC_PROJECT::get_current_project()) {
        project->set_write_assignments_on_project_close_in_regtest_mode(false);
        project->release();
    }

    const bool ok = run_creation_steps(part, read_settings_files);
    fit2_reload_report("Interactive Fitter Summary");
    FIT2_STATE_ENV* state = FIT2_STATE_ENV::get_or_create();
    if (ok) {
        state->set_fitter_netlist_created(true);
        fit2_post_message(IFIT2_SUCCESSFULLY_CREATED_FITTER_NETLIST(
            gen_format_elapsed_sec(gen_get_sec_wallclock() - start).c_str()));
        return true;
    }
    state->set_fitter_netlist_created(false);
    if (!zexe_found_errors())
        fit2_post_message(EFIT2_COULD_NOT_CREATE_FITTER_NETLIST());
    // A failed creation leaves no environment behind, whatever its teardown answers, nor its run.
    fit2_delete_fitter_netlist(interp);
    fit2_env_destroy_all();
    rdb_end_report_run(revision_name);
    return false;
}

bool fit2_delete_fitter_netlist(Tcl_Interp* interp) {
    FIT2_STATE_ENV* state = FIT2_STATE_ENV::get_or_create();
    FIT2_DATABASE_EXPERT* expert = fit2_env_get_database_expert();
    if (state->is_core_placer_initialization_attempted()) {
        const bool pre_change_ok = fit2_env_get_timing_expert()->run_pre_change_step();
        expert->reinitialize_name_manager();
        CDB_CHIP_DB_ENTRY* chip_entry = expert->get_chip_entry();
        const DEV_FAMILY_ENUM family = chip_entry != nullptr
                                           ? DEV_PART_MANAGER().get_family_of(chip_entry->get_part_enum())
                                           : DEV_FAMILY_INVALID;
        if (pre_change_ok)
            ktcl_run_internal_tcl_cmd(interp,
                                      fit2_core_placer_command(family, "::coreplace_a::cpa_shutdown_fitter",
                                                               "::coreplace_b::cpb_shutdown_fitter"),
                                      true);
        state->set_core_placer_initialization_attempted(false);
    }
    const bool result = expert->send_usage_data();
    if (!expert->delete_fitter_netlist())
        return false;
    if (state->is_fitter_netlist_created())
        fit2_post_message(IFIT2_SUCCESSFULLY_DELETED_FITTER_NETLIST());
    state->set_fitter_netlist_created(false);
    state->set_periphery_placement_in_interactive_mode(false);
    state->set_periphery_placement_completed(false);
    state->set_core_place_and_route_completed(false);
    state->set_core_place_and_route_attempted(false);
    FIT2_REPORT_MANAGER::get_or_create()->set_rev_name("");
    if (FIT2_ENV* env = FIT2_ENV::get())
        rdb_end_report_run(env->get_revision_name());
    fit2_env_destroy_all();
    return result;
}

int fit2_cmd_create_fitter_netlist(Tcl_Interp* interp, KTCL_ARGS& args) {
    const char* part = option_text(args, FIT2_AUTO_ARGUMENT_PART);
    const char* read_settings = option_text(args, FIT2_AUTO_ARGUMENT_READ_SETTINGS_FILES);
    // An environment left by a teardown that could not finish counts as a netlist that exists.
    if (FIT2_ENV::exists()) {
        ktcl_error_msg(interp,
                       "ERROR: Fitter netlist already exists. Delete the fitter netlist before running "
                       "this command.");
        return TCL_ERROR;
    }
    PROJECT_HANDLES handles;
    if (!handles.check(interp))
        return TCL_ERROR;
    // Off means the settings files are not read, as for -write_settings_files.
    const bool read_settings_files = !is_off(read_settings);
    std::string busy;
    if (!fit2_create_fitter_netlist(interp, handles.project()->get_name(), handles.revision()->get_name(),
                                    part != nullptr ? part : "", read_settings_files, &busy)) {
        ktcl_error_msg(interp, busy.empty() ? "ERROR: Unable to create the fitter netlist."
                                            : ("ERROR: " + busy).c_str());
        return TCL_ERROR;
    }
    return TCL_OK;
}

namespace {

// Kind 124 of the file kinds: the pin-out file.
constexpr int PIN_OUT_FILE_KIND = 124;

} // namespace

int fit2_cmd_commit_fitter_netlist(Tcl_Interp* interp, KTCL_ARGS& args) {
    const char* write_settings = option_text(args, FIT2_AUTO_ARGUMENT_WRITE_SETTINGS_FILES);
    if (!fit2_check_fitter_netlist_created_successfully(interp, true))
        return TCL_ERROR;
    const bool write_settings_files = !is_off(write_settings);
    FIT2_DATABASE_EXPERT* expert = fit2_env_get_database_expert();
    CMP_FACADE* facade = fit2_env_get_facade();
    if (facade == nullptr)
        internal_error("facade != NULL", __LINE__);
    const bool port_map = DEV_FAMILY_MANAGER().test_trait_of(facade->get_family(), TRAIT_PORT_MAP_DATABASE);
    // The commit's reports, pin-out file and fitted project are put in place as one unit of the project.
    const std::string project_folder = gen_get_working_directory();
    CMP_OUTPUT_COMMIT unit;
    std::string unit_error;
    if (FIO_FILE_SYSTEM::exists(project_folder + "/" + CMP_PROJECT_FILE_NAME) &&
        !unit.begin(project_folder, &unit_error)) {
        fio_post_cannot_write(project_folder + "/" + CMP_FIT_JOURNAL_NAME, unit_error);
        ktcl_error_msg(interp, "ERROR: Unable to commit the fitter netlist.");
        return TCL_ERROR;
    }
    FIT2_TIMING_EXPERT* timing = fit2_env_get_timing_expert();
    bool ok = timing->run_pre_change_step();
    ok = ok && (!port_map || expert->write_port_map_database());
    ok = ok && expert->annotate_hdb_chip();
    CMP_STAGE_TIMER report_stage("Report creation");
    ok = ok && report_stage.done(expert->create_fitter_reports());
    ok = ok && expert->split_fitter_netlist();
    CMP_STAGE_TIMER save_stage("Saving the fitted project");
    ok = ok && expert->write_fitter_databases(write_settings_files);
    // Nothing fitted is saved after a core placement that did not succeed.
    save_stage.done(ok && FIT2_STATE_ENV::get_or_create()->is_core_place_and_route_completed());
    CMP_STAGE_TIMER write_stage("Report writing");
    ok = ok && write_stage.done(expert->write_fitter_reports(nullptr));
    // Nothing was placed, so no pin-out file of this commit: its pins would all read as unplaced.
    if (!FIT2_STATE_ENV::get_or_create()->is_core_place_and_route_completed() &&
        fio_is_safe_file_name(facade->get_base_name()))
        fio_output_set_remove(fio_join_output_path(
            facade->get_output_path().directory(),
            facade->get_base_name() + "." + FIO_EXTENSION_TYPE_INFO::get_extension_string(PIN_OUT_FILE_KIND)));
    if (!unit.commit(&unit_error)) {
        fio_post_cannot_write(project_folder + "/" + CMP_FIT_JOURNAL_NAME,
                              unit_error + "; " + CMP_EARLIER_FIT_KEPT_TEXT);
        ok = false;
    }
    fit2_reload_report(fstr_get_app_name(FSTR_EXECUTABLE_FITTER));
    // After a core placement that did not succeed the steps write its reports but keep the earlier
    // fitted project: nothing fitted was committed.
    ok = ok && FIT2_STATE_ENV::get_or_create()->is_core_place_and_route_completed();
    if (ok && timing->run_post_change_step())
        return TCL_OK;
    ktcl_error_msg(interp, "ERROR: Unable to commit the fitter netlist.");
    return TCL_ERROR;
}

int fit2_cmd_delete_fitter_netlist(Tcl_Interp* interp, KTCL_ARGS&) {
    if (!FIT2_ENV::exists()) {
        ktcl_error_msg(interp, "ERROR: The fitter netlist does not exists. Run \"create_fitter_netlist\" to "
                               "create the fitter netlist.");
        return TCL_ERROR;
    }
    if (!fit2_delete_fitter_netlist(interp)) {
        ktcl_error_msg(interp, "ERROR: Unable to delete the fitter netlist.");
        return TCL_ERROR;
    }
    return TCL_OK;
}

int fit2_cmd_fitter_netlist_exists(Tcl_Interp* interp, KTCL_ARGS&) {
    return set_flag_result(interp, FIT2_STATE_ENV::get_or_create()->is_fitter_netlist_created());
}

int fit2_cmd_fit_place_periphery_in_interactive_mode(Tcl_Interp* interp, KTCL_ARGS&) {
    return set_flag_result(interp,
                           FIT2_STATE_ENV::get_or_create()->is_periphery_placement_in_interactive_mode());
}

int fit2_cmd_fit_place_periphery_completed_successfully(Tcl_Interp* interp, KTCL_ARGS&) {
    return set_flag_result(interp, FIT2_STATE_ENV::get_or_create()->is_periphery_placement_completed());
}

int fit2_cmd_fit_core_place_and_route_completed_successfully(Tcl_Interp* interp, KTCL_ARGS&) {
    return set_flag_result(interp, FIT2_STATE_ENV::get_or_create()->is_core_place_and_route_completed());
}

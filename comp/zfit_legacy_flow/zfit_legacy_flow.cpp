#include "zfit_legacy_flow.h"

#include "zfit_compile_modes.h"
#include "zfit_framework.h"
#include "zfit_partitions.h"
#include "zfit_run_summary.h"
#include "zfit_utils.h"

#include "assignbase/acf_variable.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/cmp_fit_stamp.h"
#include "compframe/cmp_progress.h"
#include "compframe/cmp_project.h"
#include "compframe/cmp_project_save.h"
#include "compframe/zcu_framework.h"
#include "exeframe/zexe_framework.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_output_file.h"
#include "filecore/fio_output_set.h"
#include "filecore/fio_path.h"
#include "frameusage/zcu_uw2.h"
#include "gencore/gen_env.h"
#include "gencore/gen_time.h"
#include "msgcore/msg_internal_error.h"
#include "msgcore/msg_post.h"
#include "projectcore/pjc_project.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_writer.h"
#include "settingsfile/cfg_settings.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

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

// Runs one step of the run. The first exception is kept in stopped for the caller to pass on once the
// run has ended; one that follows it is shown and recorded as an internal error that lets the run go on.
template <typename FN> void ending_step(std::exception_ptr& stopped, FN&& step) {
    try {
        step();
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& e) {
        if (!stopped)
            stopped = std::current_exception();
        else
            MSG_INTERNAL_ERROR::report_and_continue(e.text().c_str(), e.tag().c_str(), e.file().c_str(),
                                                    e.line());
    } catch (...) {
        if (!stopped)
            stopped = std::current_exception();
        else
            MSG_INTERNAL_ERROR::report_and_continue("unexpected exception while ending the run",
                                                    "ZFIT_LEGACY_FLOW", __FILE__, __LINE__);
    }
}

// A failed run's Tcl result is its reason, and its error code says the reason was posted already.
int zfit_failed_result(Tcl_Interp* interp, const std::string& reason) {
    if (interp != nullptr) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj(reason.c_str(), -1));
        Tcl_SetErrorCode(interp, "ZENTOR", "FIT_FAILED", nullptr);
    }
    return TCL_ERROR;
}

// Kind 124 of the file kinds: the pin-out file.
constexpr int PIN_OUT_FILE_KIND = 124;

// The fit is one unit: its reports, pin-out file and fitted project are put in place together when the
// run ends (fio_output_set.h), carry one stamp of what they were fitted from (cmp_fit_stamp.h), and the
// files of the revision that the run did not write are removed with them: the bit image and listing of
// an earlier fit, and after a failed fit its pin-out file and the fitted project. A run stopped by an
// internal error changes none of them. A run without a project file in its folder writes as before.
class FIT_OUTPUTS {
public:
    void begin() {
        m_folder = gen_get_working_directory();
        if (m_folder.empty() || !FIO_FILE_SYSTEM::exists(m_folder + "/" + CMP_PROJECT_FILE_NAME))
            return;
        std::string error;
        if (!cmp_begin_commit(m_folder, &error)) {
            // A disk or folder fault, not the system's: an error naming the journal and the reason.
            fio_post_cannot_write(m_folder + "/" + CMP_FIT_JOURNAL_NAME, error);
            return;
        }
        m_open = true;
    }

    // The reports of the revision carry the stamp of this fit: the project's files now, the part chosen.
    void stamp_reports(CMP_FACADE* facade) {
        if (!m_open || facade == nullptr)
            return;
        m_output_folder = facade->get_output_path().directory();
        m_base_name = facade->get_base_name();
        CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
        const std::string part = chip_entry != nullptr ? chip_entry->get_device_name() : std::string();
        CMP_FIT_STAMP stamp;
        std::string error;
        if (!cmp_project_fit_stamp(m_folder, part.empty() ? std::string("none") : part, &stamp, &error))
            return;
        m_revision = facade->get_revision_name();
        rdb_set_report_stamp(m_revision, {{"revision", stamp.revision},
                                          {"chip", stamp.chip},
                                          {"part", stamp.part},
                                          {"project", stamp.project_hash},
                                          {"settings", stamp.settings_hash}});
    }

    // Puts the run's files in place; false when that fails (an internal error says why).
    bool finish(bool succeeded, bool stopped) {
        if (!m_revision.empty())
            rdb_set_report_stamp(m_revision, {});
        if (!m_open)
            return true;
        m_open = false;
        if (stopped) {
            fio_abort_output_set();
            return false;
        }
        if (!m_output_folder.empty() && fio_is_safe_file_name(m_revision)) {
            // What was made from the earlier fit (its bit image and listing, its block netlist) goes with it.
            for (const char* extension : {".zbits", ".bits.txt", ".blocks.v", ".blocks.json"})
                fio_output_set_remove(fio_join_output_path(m_output_folder, m_revision + extension));
            if (!succeeded && fio_is_safe_file_name(m_base_name))
                fio_output_set_remove(fio_join_output_path(
                    m_output_folder,
                    m_base_name + "." + FIO_EXTENSION_TYPE_INFO::get_extension_string(PIN_OUT_FILE_KIND)));
        }
        if (!succeeded) {
            const std::string fitted = cmp_fitted_project_folder(m_folder);
            fio_output_set_remove(fitted + "/" + CMP_PROJECT_FILE_NAME);
            fio_output_set_remove(fitted + "/" + CMP_SETTINGS_FILE_NAME);
        }
        std::string error;
        if (fio_commit_output_set(&error))
            return true;
        // A file of the set that could not be written (a full disk, a folder that cannot be written) leaves
        // every file of the earlier fit as it was.
        fio_post_cannot_write(m_folder + "/" + CMP_FIT_JOURNAL_NAME,
                              error + "; " + CMP_EARLIER_FIT_KEPT_TEXT);
        return false;
    }

private:
    bool m_open = false;
    std::string m_folder;
    std::string m_revision;
    std::string m_output_folder;
    std::string m_base_name;
};

// Kind 8 of the report types: the fitter report.
constexpr RDB_REPORT_TYPE FIT_REPORT_TYPE = 8;

// The settings of the run that differ from their defaults: the options given to it (the option commands'
// assignments and part) and the named switches that have a value. An option not given, or a switch
// without a value, stands at its default.
std::vector<std::pair<std::string, std::string>> run_settings(const ZCU_FRAMEWORK* framework,
                                                              const ZFIT_FRAMEWORK* options) {
    std::vector<std::pair<std::string, std::string>> settings;
    for (const auto& assignment : framework->get_assignments())
        settings.emplace_back(acf_get_variable_user_name(assignment.first), assignment.second);
    if (!options->m_device_part.empty())
        settings.emplace_back("part", options->m_device_part);
    for (const auto& value : cfg_get_set_values())
        settings.push_back(value);
    return settings;
}

// The run's record in its reports (their head and closing messages), from the run's start to its end.
class REPORT_RUN {
public:
    REPORT_RUN(const std::string& revision, const std::vector<std::pair<std::string, std::string>>& settings)
        : m_revision(revision) {
        rdb_begin_report_run(m_revision, gen_get_current_date_and_time(), settings);
    }
    ~REPORT_RUN() { rdb_end_report_run(m_revision); }
    REPORT_RUN(const REPORT_RUN&) = delete;
    REPORT_RUN& operator=(const REPORT_RUN&) = delete;

private:
    std::string m_revision;
};

} // namespace

int zfit_run_legacy_fitter_flow(Tcl_Interp* interp) {
    // One run at a time on a project folder: another fit or an assembly of it is waited for a short
    // time, then this run is refused in one line and changes nothing.
    FIO_PROJECT_LOCK lock;
    const std::string project_folder = gen_get_working_directory();
    if (FIO_FILE_SYSTEM::exists(project_folder + "/" + CMP_PROJECT_FILE_NAME)) {
        std::string busy;
        if (!lock.acquire(project_folder, FIO_PROJECT_LOCK_WAIT_MS, &busy)) {
            fio_post_project_in_use(busy);
            return zfit_failed_result(interp, busy);
        }
    }

    ZCU_FRAMEWORK* framework = ZCU_FRAMEWORK::get_zcu_instance();
    // Without a project there is nothing to fit: said in one line, and nothing runs.
    if (!framework->has_project()) {
        ZFIT_RUN_SUMMARY summary(nullptr);
        const std::string text = zcu_post_no_project_open("run_legacy_fitter_flow");
        msg_print_console_line(summary.line(nullptr, false));
        return zfit_failed_result(interp, text);
    }
    ZFIT_FRAMEWORK* options = ZFIT_FRAMEWORK::instance();
    const std::string command_line = zexe_get_command_line();
    const REPORT_RUN report_run(framework->get_cap(), run_settings(framework, options));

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
    ZFIT_RUN_SUMMARY summary(framework->get_facade());
    // A switch of the settings file that nothing reads (a misspelt name) is said once.
    cfg_warn_unknown_switches();

    // An exception out of a stage (an internal error) fails the run; the run still ends as every run
    // does, and the exception goes on to the caller afterwards.
    std::exception_ptr stopped;
    bool facade_created = false;
    bool usage_data_started = false;
    bool result = false;
    FIT_OUTPUTS outputs;
    ending_step(stopped, [&] {
        if (!framework->create_facade())
            return;
        facade_created = true;
        outputs.begin();
        if (!options->initialize_databases())
            return;
        uw2_fitter_call_init_data();
        usage_data_started = true;
        if (!framework->parallel_begin())
            return;
        zexe_trigger_ie(framework);
        zfit_debug("Executing...");
        const bool fit_ok = options->execute();
        outputs.stamp_reports(framework->get_facade());
        CMP_STAGE_TIMER report_stage("Report writing");
        const bool reports_ok = report_stage.done(options->write_reports(fit_ok, command_line.c_str()));
        if (CMP_FACADE* facade = framework->get_facade())
            summary.note_usage(RDB_REPORT::get_report(facade->get_revision_name(), FIT_REPORT_TYPE));
        const bool ok = reports_ok && fit_ok;
        CMP_STAGE_TIMER save_stage("Saving the fitted project");
        const bool databases_ok = options->write_databases(ok);
        save_stage.done(databases_ok && ok);
        result = databases_ok && ok;
    });
    if (stopped)
        result = false;
    ending_step(stopped, [&] { result = outputs.finish(result, static_cast<bool>(stopped)) && result; });

    ending_step(stopped, [&] { framework->parallel_end(); });
    if (usage_data_started)
        ending_step(stopped, [&] { uw2_fitter_call_send_data(); });
    if (facade_created) {
        bool released = false;
        ending_step(stopped, [&] { released = options->release_databases(); });
        result = released && result;
    }
    // A release stopped on its way leaves the boundary-port manager, which would stop every later run.
    ending_step(stopped, [&] { zfit_delete_bp_manager(options); });
    zfit_reset_compile_mode_states();

    if (stopped)
        summary.count_internal_error();
    zfit_debug_shown(result ? "Work finished." : "Work failed!");
    if (!summary.usage_line().empty())
        msg_print_console_line(summary.usage_line());
    msg_print_console_line(summary.line(framework->get_facade(), result));
    if (stopped)
        std::rethrow_exception(stopped);
    if (!result)
        return zfit_failed_result(interp, summary.last_error());
    return TCL_OK;
}

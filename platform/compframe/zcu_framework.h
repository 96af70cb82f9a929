// The compiler framework of the fitter executables: the run's project, its compile action point and
// facade, the assignments the options add, and the files it writes; with the zcu_* helpers the flows
// call on a facade.
//
// A scripted record over the executable framework (exeframe/zexe_framework.h): every operation is
// appended to the framework's call log, and each operation that answers bool answers true unless a test
// made it fail with script_step_fails(<operation name>, true). get_zcu_instance creates a framework on
// first use when the process has none (a tclsh has no executable that would); that one is owned here and
// deleted by the stand-in reset.
#pragma once

#include "assignbase/acf_enums.h"
#include "exeframe/zexe_framework.h"
#include "platform_export.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CDB_CHIP_DB_ENTRY;
class CMP_FACADE;
class HDB_CMP_ACTION_PT_INSTANCE;

class PLATFORM_EXPORT ZCU_FRAMEWORK : public ZEXE_FRAMEWORK {
public:
    // process_instance: see ZEXE_FRAMEWORK.
    explicit ZCU_FRAMEWORK(int exe_kind = 0, bool process_instance = true);
    ~ZCU_FRAMEWORK() override;

    // The framework of the process (a ZCU_FRAMEWORK or a subclass); null when the instance is an
    // executable framework of another kind.
    static ZCU_FRAMEWORK* get_zcu_instance();

    // True when a facade was given (set_facade), or when the open project, opened again
    // (set_project_reopener) or as it is (set_project_facade), gives the run its facade; the stand-in
    // creates none of its own. A framework that is not the process's (a debug executable's beside the
    // host's) takes the facade of the project the host opened last.
    bool create_facade() override;
    // The facade of the project the host opened (not owned); null when none is open.
    void set_project_facade(CMP_FACADE* facade);
    // Whether a run has a project to work on: a facade given, or a project the host opened.
    bool has_project() const;
    // How the host opens its project again, with fresh databases, for a run after one that released
    // them (the staged flow's teardown); it answers the new facade, or null. Without one the project's
    // facade is taken as it is.
    void set_project_reopener(std::function<CMP_FACADE*()> reopen) { m_reopen_project = std::move(reopen); }

    // ---- The run ----
    // The project as the executable was given it (a path or a name), then as the flow sets it.
    const std::string& get_project() const { return m_project; }
    void set_project(const std::string& project);
    // The compile action point's name (the revision).
    const std::string& get_cap() const { return m_cap; }
    void set_cap(const std::string& cap) { m_cap = cap; }
    // The facade of the run (not owned); null before it exists.
    CMP_FACADE* get_facade() const { return m_facade; }
    void set_facade(CMP_FACADE* facade) { m_facade = facade; }
    const std::string& get_rpt_name() const { return m_rpt_name; }
    void set_rpt_name(const std::string& name) { m_rpt_name = name; }
    bool is_tcl_mode() const { return m_tcl_mode; }
    void set_tcl_mode(bool on) { m_tcl_mode = on; }
    // Announces a flow of the executable (logged "setup_exe_info <flow>").
    void setup_exe_info(int flow);
    const std::vector<int>& get_exe_flows() const { return m_exe_flows; }
    bool check_if_customer_release() const { return m_customer_release; }
    void script_customer_release(bool on) { m_customer_release = on; }

    // Another project opened in the process: every assignment the options added and every flow option
    // kept in a process-wide record (see zcu_register_project_start) start again from their defaults, so
    // that nothing the previous project was given carries over.
    void start_project();

    // ---- Assignments and files ----
    // Adds an assignment of the run (logged "add_assignment <var> <value>"); kept in order.
    void add_assignment(ACF_VARIABLE_TYPE_ENUM var, const std::string& value);
    const std::vector<std::pair<ACF_VARIABLE_TYPE_ENUM, std::string>>& get_assignments() const {
        return m_assignments;
    }
    bool write_assignments();
    // Hands the run's assignments to the compile (logged "set_assignments"): each becomes an option of
    // the facade's compile action point, in the order added, replacing the option of its variable; a
    // variable given more than once takes its last value. An
    // option keeps the kind the action point gave the variable; a new one is an enumeration option for
    // the variables the compile reads as enumerations (637, 639), a text option otherwise. False, with
    // nothing stored, without a compile action point, or for a value that does not fit its option's
    // kind (enumeration identifiers in any case), which posts error ZCU_ILLEGAL_ASSIGNMENT_VALUE_ID
    // naming the value and the variable.
    bool set_assignments();
    // The settings file to read assignments from; none until a test or the executable gives one.
    bool is_read_zsf() const { return !m_read_zsf.empty(); }
    const std::string& get_read_zsf() const { return m_read_zsf; }
    void script_read_zsf(const std::string& path) { m_read_zsf = path; }
    // Whether the run writes a settings file, and writing it.
    bool is_write_zsf() const { return m_write_zsf; }
    void script_write_zsf(bool on) { m_write_zsf = on; }
    bool write_zsf();
    // Logged "write_named_databases <0|1> <stage>".
    bool write_named_databases(bool ok, int stage);

private:
    std::string m_project;
    std::string m_cap;
    CMP_FACADE* m_facade = nullptr;
    CMP_FACADE* m_project_facade = nullptr;
    std::function<CMP_FACADE*()> m_reopen_project;
    std::string m_rpt_name;
    bool m_tcl_mode = true;
    std::vector<int> m_exe_flows;
    bool m_customer_release = false;
    std::vector<std::pair<ACF_VARIABLE_TYPE_ENUM, std::string>> m_assignments;
    std::string m_read_zsf;
    bool m_write_zsf = false;
};

// Registers what start_project resets beside the framework's own assignments (a flow's options); true,
// for a static registrar.
PLATFORM_EXPORT bool zcu_register_project_start(const char* owner, void (*reset)());

// The error of an assignment value that its option cannot hold.
constexpr unsigned ZCU_ILLEGAL_ASSIGNMENT_VALUE_ID = 20001;
// The error of a flow run in a process that has no project open.
constexpr unsigned ZCU_NO_PROJECT_OPEN_ID = 20002;
// Posts it for the flow command; its text, which the command also gives as its Tcl error.
PLATFORM_EXPORT std::string zcu_post_no_project_open(const char* command);

// ---- zcu_* helpers ----

// The design name of a project given by name or path: its last path component; "" for an empty text or
// one that ends in a separator.
PLATFORM_EXPORT std::string zcu_get_design_name(const char* project);
// Chip entry 0 of the facade's compile action point; null without a facade or a chip entry.
PLATFORM_EXPORT CDB_CHIP_DB_ENTRY* zcu_get_chip_entry(CMP_FACADE* facade);
// Sets an assignment of the facade's compile action point as a string option. The device (551) must be
// "AUTO", a family name or a part name and also becomes the device of the action point's first chip.
// False, with nothing set, without a facade, an action point or a value, or for a device not known.
PLATFORM_EXPORT bool zcu_set_assignment(CMP_FACADE* facade, ACF_VARIABLE_TYPE_ENUM var, const char* value);
// Reads the assignments of the facade's compile action point from the project's settings files, with the
// device text (null or empty: keep the assigned one; a device text that names a part, a family or AUTO
// becomes the action point's device, as zcu_set_assignment makes it). Logged "read_acf_assignment <0|1>
// <device|null>"; true unless a test made it fail.
PLATFORM_EXPORT bool zcu_read_acf_assignment(CMP_FACADE* facade, const char* file, const char* section,
                                             bool with_netlist, const char* device);
// Whether the fitter supports the family named by the text: a family the device database knows, unless
// a test marked it unsupported.
PLATFORM_EXPORT bool zcu_check_family_support(const char* family);

// The framework's trigger point of a flow's sub-state ("MPP", "FITTER"); logged, and sent as the debug
// line "trigger_substate_ie <sub-state>" (tag "ZCU", level 3).
PLATFORM_EXPORT void zcu_trigger_substate_ie(const char* substate);
// Makes sure the device database of the facade's part is loaded; logged.
PLATFORM_EXPORT void zcu_require_ddb(CMP_FACADE* facade, bool force);
// True when every black box of the design is resolved (always, in the stand-in); logged.
PLATFORM_EXPORT bool zcu_check_blackbox_resolved(CMP_FACADE* facade);
// Reads the compile's named switches of an option section; logged.
PLATFORM_EXPORT void zcu_process_ini_vars(HDB_CMP_ACTION_PT_INSTANCE* cap, int section);
// Readies the report folder of the run; logged.
PLATFORM_EXPORT void zcu_prep_report_folder(ZCU_FRAMEWORK* framework, bool clean);
// Files the panels common to every executable (settings, messages); logged with its lists.
PLATFORM_EXPORT void zcu_add_common_panels(ZCU_FRAMEWORK* framework, const std::vector<int>& file_categories,
                                           const std::vector<int>& report_types, bool check_ios, bool flag);
// Files the panel that lists the equation files a stage wrote (the stage "FIT" and the path the equation
// writer answered); logged "add_equations_panel <stage> <path>".
PLATFORM_EXPORT void zcu_add_equations_panel(ZCU_FRAMEWORK* framework, const char* stage,
                                             const std::string& path);
// Writes the facade's current report into its output folder as <revision>.fit.rpt (text) and
// <revision>.fit.json. False when there is no facade or report or a file cannot be written; a revision
// name that is not a plain file name is an internal error.
PLATFORM_EXPORT bool zcu_output_report_to_file(ZCU_FRAMEWORK* framework, const char* command_line, bool flag1,
                                               bool flag2);
// File names of zcu_output_report_to_file.
PLATFORM_EXPORT std::string zcu_report_text_file_name(const std::string& revision);
PLATFORM_EXPORT std::string zcu_report_json_file_name(const std::string& revision);

// ---- test hooks ----

PLATFORM_EXPORT void zcu_set_family_unsupported(const std::string& family, bool unsupported);
PLATFORM_EXPORT void zcu_script_read_acf_assignment_fails(bool fails);
// "set_assignment <var> <value> <0|1>", "check_family_support <text> <0|1>", and one line per call of
// the helpers above ("trigger_substate_ie MPP", "require_ddb", "output_report_to_file <0|1>", ...).
PLATFORM_EXPORT const std::vector<std::string>& zcu_get_call_log();

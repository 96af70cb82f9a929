// The compiler facade: the one object through which a compilation reaches its project's databases, its
// families and part, its modes and its output paths.
//
// A scriptable record. Every answer is a plain field that the project loader or a test sets through the
// script_* setters; the virtual operations read or write those fields and append one line to the call log
// ("<role>" or "<role> <args...>", in call order), which tests compare. The setters of modes and flags
// store what they are given; nothing here interprets a value.
//
// Fields callers rely on:
// - family and base family are separate answers (the loader gives both the chip's families; a test can
//   make them differ); set_family writes the family and the device family.
// - the check-I/O query and the pre-placement-only query read one field (set_check_ios writes it); the
//   log names the role that was asked.
// - the two re-use queries are separate answers.
// - the compile action point, the current action point and the option view of the action point are one
//   handle (set_action_point changes it); the chip entry is entry 0 of its database entries.
// - the current report and the flow report are the registered reports of the revision name (types 8 and
//   1) unless a test scripts them; the reports and the action points are not owned.
// - the output path is the scripted output folder; when the loader asks for it, the folder is created
//   the first time the path is asked.
#pragma once

#include "assignbase/acf_enums.h"
#include "devicebase/dev_enums.h"
#include "filecore/fio_path.h"
#include "platform_export.h"

#include <string>
#include <utility>
#include <vector>

class CDB_CHIP_DB_ENTRY;
class CDB_CHIP_DB_ENTRY_EXTERNAL_FAMILY_VIEW;
class CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW;
class HDB_CMP_ACTION_PT_INSTANCE;
class HDB_OPTION_INTERFACE;
class HDB_SECTION;
class RDB_REPORT;

class PLATFORM_EXPORT CMP_FACADE {
public:
    CMP_FACADE();
    virtual ~CMP_FACADE();
    CMP_FACADE(const CMP_FACADE&) = delete;
    CMP_FACADE& operator=(const CMP_FACADE&) = delete;

    // ---- Families and part ----
    // The chip entry's family views (the entry of the compile action point); null without a chip entry.
    virtual CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW* get_internal_family_view();
    virtual CDB_CHIP_DB_ENTRY_EXTERNAL_FAMILY_VIEW* get_external_family_view();
    virtual DEV_FAMILY_ENUM get_base_family();
    virtual DEV_FAMILY_ENUM get_family();
    // The family the compile statuses depend on (0: none).
    virtual DEV_FAMILY_ENUM get_device_family();
    virtual void set_family(DEV_FAMILY_ENUM family);
    // Device selection hands over the part it chose (twice when the part's family differs).
    virtual void take_selected_part(DEV_PART_ENUM part);
    virtual DEV_PART_ENUM get_current_part();
    // The out-parameter form of the flows.
    virtual void get_current_part(DEV_PART_ENUM& part);
    virtual void set_part(DEV_PART_ENUM part);

    // ---- Action points and assignments ----
    virtual HDB_CMP_ACTION_PT_INSTANCE* get_cap_instance();
    // The same action point as an option scope.
    virtual HDB_OPTION_INTERFACE* get_action_pt_instance();
    virtual HDB_CMP_ACTION_PT_INSTANCE* get_current_action_point();
    virtual void set_action_point(HDB_CMP_ACTION_PT_INSTANCE* cap, int flags);
    // The registered action point of that name (hierbase registry); null when there is none, when the
    // script makes opening fail, or at stage 18 (a post-operations-only run) when the action point has no
    // successful fit (compile status 14). Opening does not change the facade's action point.
    virtual HDB_CMP_ACTION_PT_INSTANCE* open_action_point(const std::string& name, int stage);
    virtual HDB_CMP_ACTION_PT_INSTANCE* find_action_point_by_name(const std::string& name, int flags);
    // The section root of the compile's assignments (by default the compile action point).
    virtual HDB_SECTION* get_assignment_root();
    // The variable with which macrofunction assignments are expanded.
    virtual ACF_VARIABLE_TYPE_ENUM get_expansion_variable_type();

    // ---- Reports ----
    virtual RDB_REPORT* get_current_report();
    virtual RDB_REPORT* get_flow_report();

    // ---- Names and paths ----
    // The revision name: the compilation's name, of report and database files.
    virtual std::string get_revision_name();
    // The compile's name text (base of the summary files).
    virtual std::string get_name_text();
    // The base name of output files (the revision).
    virtual std::string get_base_name();
    // The name stem of debug dump files.
    virtual std::string get_dump_name();
    // The project's output folder as a path without base name.
    virtual FIO_PATH get_output_path();
    virtual std::string get_project_path();

    // ---- Compile-mode queries ----
    // Compiles whose chip entry is not re-initialised; two separate answers.
    virtual bool is_first_reuse_compile();
    virtual bool is_second_reuse_compile();
    virtual bool is_atm_flow();
    // One field behind both queries (see above).
    virtual bool is_check_ios();
    virtual bool is_pre_placement_only();
    virtual void set_check_ios(bool on);
    virtual bool is_early_timing_estimate();
    virtual void set_early_timing_estimate(bool on);
    virtual bool is_io_smart_recompile();
    virtual void set_io_smart_recompile(bool on);
    // Four further mode queries of the flows.
    virtual bool is_mode_a();
    virtual bool is_mode_b();
    virtual bool is_mode_c();
    virtual bool is_mode_d();
    virtual bool is_report_skip();
    virtual bool is_database_write();
    virtual bool is_remove_only();

    // ---- Mode flags the flows set ----
    virtual void set_write_post_operations_database(bool on);
    virtual void set_post_operations_only(bool on);
    virtual void set_pinwatch_compile(bool on);
    virtual void set_incremental_logiscan_compile(bool on);
    virtual void set_eco_compile(bool on);
    virtual void set_prototype_import_compile(bool on);
    virtual void set_text_and_flag(const std::string& text, bool flag);
    virtual void set_progress_range(int start, int end);

    // ---- Set-up steps (each answers as scripted, true by default) ----
    virtual bool open_databases(bool first, bool second);
    // Device set-up: gives back the scripted flags and texts (text 1 a part name, flag 2 set when text 2
    // holds a message). A successful one makes the device of the action point's first chip the compile's:
    // a part name sets the part and the part's families (family, device family, base family) here and
    // as the chip entry's user, external and base families; "AUTO" (or no chip) sets DEV_PART_GENERIC
    // and takes the families that the action point's family assignment (303) names, when it names one.
    // A set-up that no device selection follows (take_selected_part) belongs to a run that stopped
    // before selection: the next opening of the action point puts the part and families back, as a
    // failed run leaves the compile's databases as they were.
    virtual bool set_up_device(HDB_CMP_ACTION_PT_INSTANCE* cap, CDB_CHIP_DB_ENTRY* chip, bool first,
                               bool second, bool& flag1, bool& flag2, std::string& text1, std::string& text2);
    // The compilation set-up of the prep state (same form, its own answers in the log). A successful one
    // gives the chip entry the families that the action point's family assignment (303) names.
    virtual bool set_up_prep_state(HDB_CMP_ACTION_PT_INSTANCE* cap, CDB_CHIP_DB_ENTRY* chip, int first,
                                   int second, bool& flag1, bool& flag2, std::string& text1,
                                   std::string& text2);

    // ---- Family variables (0: the family has no such variable) ----
    virtual ACF_VARIABLE_TYPE_ENUM get_jtag_bst_variable();
    virtual ACF_VARIABLE_TYPE_ENUM get_programming_mode_variable();
    virtual ACF_VARIABLE_TYPE_ENUM get_jtag_user_code_variable();
    virtual ACF_VARIABLE_TYPE_ENUM get_default_io_standard_variable();

    // ---- Convenience (not virtual, logged as "get_chip_entry") ----
    // Entry 0 of the compile action point's database entries; null when any link is missing.
    CDB_CHIP_DB_ENTRY* get_chip_entry();

    // ---- Call log ----
    const std::vector<std::string>& get_call_log() const { return m_call_log; }
    void clear_call_log() { m_call_log.clear(); }

    // ---- Script: answers ----
    void script_base_family(DEV_FAMILY_ENUM family) { m_base_family = family; }
    void script_family(DEV_FAMILY_ENUM family) { m_family = family; }
    void script_device_family(DEV_FAMILY_ENUM family) { m_device_family = family; }
    void script_part(DEV_PART_ENUM part) { m_part = part; }
    void script_cap(HDB_CMP_ACTION_PT_INSTANCE* cap) { m_cap = cap; }
    void script_assignment_root(HDB_SECTION* root) { m_assignment_root = root; }
    void script_expansion_variable_type(ACF_VARIABLE_TYPE_ENUM var) { m_expansion_variable = var; }
    void script_open_action_point_fails(bool fails) { m_open_action_point_fails = fails; }
    // A scripted report (null included) replaces the registry look-up.
    void script_current_report(RDB_REPORT* report) {
        m_current_report = report;
        m_current_report_scripted = true;
    }
    void script_flow_report(RDB_REPORT* report) {
        m_flow_report = report;
        m_flow_report_scripted = true;
    }
    void script_revision_name(const std::string& name) { m_revision_name = name; }
    void script_name_text(const std::string& text) { m_name_text = text; }
    void script_base_name(const std::string& name) { m_base_name = name; }
    void script_dump_name(const std::string& name) { m_dump_name = name; }
    void script_output_folder(const std::string& folder, bool create_on_demand = false) {
        m_output_folder = folder;
        m_create_output_folder = create_on_demand;
    }
    void script_project_path(const std::string& path) { m_project_path = path; }
    void script_first_reuse_compile(bool on) { m_first_reuse = on; }
    void script_second_reuse_compile(bool on) { m_second_reuse = on; }
    void script_atm_flow(bool on) { m_atm_flow = on; }
    void script_check_ios(bool on) { m_check_ios = on; }
    void script_early_timing_estimate(bool on) { m_early_timing_estimate = on; }
    void script_io_smart_recompile(bool on) { m_io_smart_recompile = on; }
    // index 0..3 for modes A..D.
    void script_mode(int index, bool on);
    void script_report_skip(bool on) { m_report_skip = on; }
    void script_database_write(bool on) { m_database_write = on; }
    void script_remove_only(bool on) { m_remove_only = on; }
    void script_open_databases(bool ok) { m_open_databases_ok = ok; }
    void script_set_up_device(bool ok, bool flag1, bool flag2, const std::string& text1,
                              const std::string& text2);
    void script_set_up_prep_state(bool ok, bool flag1, bool flag2, const std::string& text1,
                                  const std::string& text2);
    void script_jtag_bst_variable(ACF_VARIABLE_TYPE_ENUM var) { m_jtag_bst_variable = var; }
    void script_programming_mode_variable(ACF_VARIABLE_TYPE_ENUM var) { m_programming_mode_variable = var; }
    void script_jtag_user_code_variable(ACF_VARIABLE_TYPE_ENUM var) { m_jtag_user_code_variable = var; }
    void script_default_io_standard_variable(ACF_VARIABLE_TYPE_ENUM var) {
        m_default_io_standard_variable = var;
    }

    // ---- Record: what the flows set (read without logging) ----
    bool check_ios_field() const { return m_check_ios; }
    bool early_timing_estimate_field() const { return m_early_timing_estimate; }
    bool io_smart_recompile_field() const { return m_io_smart_recompile; }
    bool write_post_operations_database_flag() const { return m_write_post_operations_database; }
    bool post_operations_only_flag() const { return m_post_operations_only; }
    bool pinwatch_compile_flag() const { return m_pinwatch_compile; }
    bool incremental_logiscan_compile_flag() const { return m_incremental_logiscan_compile; }
    bool eco_compile_flag() const { return m_eco_compile; }
    bool prototype_import_compile_flag() const { return m_prototype_import_compile; }
    const std::string& last_text_of_text_and_flag() const { return m_text; }
    bool last_flag_of_text_and_flag() const { return m_text_flag; }
    // (start, end) of every progress range, in call order.
    const std::vector<std::pair<int, int>>& progress_ranges() const { return m_progress_ranges; }
    DEV_FAMILY_ENUM family_field() const { return m_family; }
    DEV_PART_ENUM part_field() const { return m_part; }
    HDB_CMP_ACTION_PT_INSTANCE* cap_field() const { return m_cap; }

private:
    CDB_CHIP_DB_ENTRY* chip_entry_of_cap() const;
    // The device part of a successful device set-up.
    void take_device_of(HDB_CMP_ACTION_PT_INSTANCE* cap, CDB_CHIP_DB_ENTRY* chip);
    // Puts back what a device set-up changed when no device selection followed it.
    void undo_unselected_set_up(HDB_CMP_ACTION_PT_INSTANCE* cap);

    // What a device set-up changed, kept until device selection takes a part.
    struct SET_UP_UNDO {
        bool pending = false;
        CDB_CHIP_DB_ENTRY* chip = nullptr;
        DEV_PART_ENUM part = DEV_PART_INVALID;
        DEV_FAMILY_ENUM family = DEV_FAMILY_INVALID;
        DEV_FAMILY_ENUM device_family = DEV_FAMILY_INVALID;
        DEV_FAMILY_ENUM base_family = DEV_FAMILY_INVALID;
        DEV_FAMILY_ENUM chip_user_family = DEV_FAMILY_INVALID;
        DEV_FAMILY_ENUM chip_external_family = DEV_FAMILY_INVALID;
        DEV_FAMILY_ENUM chip_base_family = DEV_FAMILY_INVALID;
    };
    SET_UP_UNDO m_set_up_undo;
    void log(const std::string& line) { m_call_log.push_back(line); }

    struct SET_UP_ANSWER {
        bool ok = true;
        bool flag1 = false;
        bool flag2 = false;
        std::string text1;
        std::string text2;
    };

    std::vector<std::string> m_call_log;

    DEV_FAMILY_ENUM m_base_family = DEV_FAMILY_INVALID;
    DEV_FAMILY_ENUM m_family = DEV_FAMILY_INVALID;
    DEV_FAMILY_ENUM m_device_family = DEV_FAMILY_INVALID;
    DEV_PART_ENUM m_part = DEV_PART_INVALID;

    HDB_CMP_ACTION_PT_INSTANCE* m_cap = nullptr;
    HDB_SECTION* m_assignment_root = nullptr;
    ACF_VARIABLE_TYPE_ENUM m_expansion_variable = ACF_VARIABLE_TYPE_NONE;
    bool m_open_action_point_fails = false;

    RDB_REPORT* m_current_report = nullptr;
    RDB_REPORT* m_flow_report = nullptr;
    bool m_current_report_scripted = false;
    bool m_flow_report_scripted = false;

    std::string m_revision_name;
    std::string m_name_text;
    std::string m_base_name;
    std::string m_dump_name;
    std::string m_output_folder;
    bool m_create_output_folder = false;
    std::string m_project_path;

    bool m_first_reuse = false;
    bool m_second_reuse = false;
    bool m_atm_flow = false;
    bool m_check_ios = false;
    bool m_early_timing_estimate = false;
    bool m_io_smart_recompile = false;
    bool m_modes[4] = {false, false, false, false};
    bool m_report_skip = false;
    bool m_database_write = false;
    bool m_remove_only = false;

    bool m_write_post_operations_database = false;
    bool m_post_operations_only = false;
    bool m_pinwatch_compile = false;
    bool m_incremental_logiscan_compile = false;
    bool m_eco_compile = false;
    bool m_prototype_import_compile = false;
    std::string m_text;
    bool m_text_flag = false;
    std::vector<std::pair<int, int>> m_progress_ranges;

    bool m_open_databases_ok = true;
    SET_UP_ANSWER m_set_up_device;
    SET_UP_ANSWER m_set_up_prep_state;

    ACF_VARIABLE_TYPE_ENUM m_jtag_bst_variable = ACF_VARIABLE_TYPE_NONE;
    ACF_VARIABLE_TYPE_ENUM m_programming_mode_variable = ACF_VARIABLE_TYPE_NONE;
    ACF_VARIABLE_TYPE_ENUM m_jtag_user_code_variable = ACF_VARIABLE_TYPE_NONE;
    ACF_VARIABLE_TYPE_ENUM m_default_io_standard_variable = ACF_VARIABLE_TYPE_NONE;
};

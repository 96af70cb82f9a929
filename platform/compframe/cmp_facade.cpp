#include "compframe/cmp_facade.h"

#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_part_manager.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "reportbase/rdb_report.h"

#include <filesystem>
#include <system_error>

namespace {

// The family assignment of the action point.
constexpr ACF_VARIABLE_TYPE_ENUM FAMILY_VARIABLE = static_cast<ACF_VARIABLE_TYPE_ENUM>(303);
// The opening stage of a post-operations-only run and the compile status of a successful fit.
constexpr int STAGE_POST_OPERATIONS_ONLY = 18;
constexpr int STATUS_FIT_SUCCESSFUL = 14;

std::string on_off(bool on) {
    return on ? "true" : "false";
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace

CMP_FACADE::CMP_FACADE() = default;
CMP_FACADE::~CMP_FACADE() = default;

// ---- Families and part ----

CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW* CMP_FACADE::get_internal_family_view() {
    log("get_internal_family_view");
    CDB_CHIP_DB_ENTRY* chip = chip_entry_of_cap();
    return chip != nullptr ? chip->get_internal_family_view() : nullptr;
}

CDB_CHIP_DB_ENTRY_EXTERNAL_FAMILY_VIEW* CMP_FACADE::get_external_family_view() {
    log("get_external_family_view");
    CDB_CHIP_DB_ENTRY* chip = chip_entry_of_cap();
    return chip != nullptr ? chip->get_external_family_view() : nullptr;
}

DEV_FAMILY_ENUM CMP_FACADE::get_base_family() {
    log("get_base_family");
    return m_base_family;
}

DEV_FAMILY_ENUM CMP_FACADE::get_family() {
    log("get_family");
    return m_family;
}

DEV_FAMILY_ENUM CMP_FACADE::get_device_family() {
    log("get_device_family");
    return m_device_family;
}

void CMP_FACADE::set_family(DEV_FAMILY_ENUM family) {
    log("set_family " + std::to_string(family));
    m_family = family;
    m_device_family = family;
}

void CMP_FACADE::take_selected_part(DEV_PART_ENUM part) {
    log("take_selected_part " + std::to_string(part));
    m_part = part;
    m_set_up_undo.pending = false;
}

DEV_PART_ENUM CMP_FACADE::get_current_part() {
    log("get_current_part");
    return m_part;
}

void CMP_FACADE::get_current_part(DEV_PART_ENUM& part) {
    log("get_current_part");
    part = m_part;
}

void CMP_FACADE::set_part(DEV_PART_ENUM part) {
    log("set_part " + std::to_string(part));
    m_part = part;
}

// ---- Action points and assignments ----

HDB_CMP_ACTION_PT_INSTANCE* CMP_FACADE::get_cap_instance() {
    log("get_cap_instance");
    return m_cap;
}

HDB_OPTION_INTERFACE* CMP_FACADE::get_action_pt_instance() {
    log("get_action_pt_instance");
    return m_cap;
}

HDB_CMP_ACTION_PT_INSTANCE* CMP_FACADE::get_current_action_point() {
    log("get_current_action_point");
    return m_cap;
}

void CMP_FACADE::set_action_point(HDB_CMP_ACTION_PT_INSTANCE* cap, int flags) {
    log("set_action_point " + (cap != nullptr ? quoted(cap->get_name()) : std::string("null")) + " " +
        std::to_string(flags));
    m_cap = cap;
}

HDB_CMP_ACTION_PT_INSTANCE* CMP_FACADE::open_action_point(const std::string& name, int stage) {
    log("open_action_point " + quoted(name) + " " + std::to_string(stage));
    HDB_CMP_ACTION_PT_INSTANCE* cap = m_open_action_point_fails ? nullptr : hdb_find_cmp_action_pt(name);
    // The databases of a post-operations-only run are those of a successful fit.
    if (cap != nullptr && stage == STAGE_POST_OPERATIONS_ONLY &&
        !cap->test_compile_status(STATUS_FIT_SUCCESSFUL))
        return nullptr;
    undo_unselected_set_up(cap);
    return cap;
}

HDB_CMP_ACTION_PT_INSTANCE* CMP_FACADE::find_action_point_by_name(const std::string& name, int flags) {
    log("find_action_point_by_name " + quoted(name) + " " + std::to_string(flags));
    return hdb_find_cmp_action_pt(name);
}

HDB_SECTION* CMP_FACADE::get_assignment_root() {
    log("get_assignment_root");
    return m_assignment_root != nullptr ? m_assignment_root : m_cap;
}

ACF_VARIABLE_TYPE_ENUM CMP_FACADE::get_expansion_variable_type() {
    log("get_expansion_variable_type");
    return m_expansion_variable;
}

// ---- Reports ----

RDB_REPORT* CMP_FACADE::get_current_report() {
    log("get_current_report");
    return m_current_report_scripted ? m_current_report : RDB_REPORT::get_report(m_revision_name, 8);
}

RDB_REPORT* CMP_FACADE::get_flow_report() {
    log("get_flow_report");
    return m_flow_report_scripted ? m_flow_report : RDB_REPORT::get_report(m_revision_name, 1);
}

// ---- Names and paths ----

std::string CMP_FACADE::get_revision_name() {
    log("get_revision_name");
    return m_revision_name;
}

std::string CMP_FACADE::get_name_text() {
    log("get_name_text");
    return m_name_text;
}

std::string CMP_FACADE::get_base_name() {
    log("get_base_name");
    return m_base_name;
}

std::string CMP_FACADE::get_dump_name() {
    log("get_dump_name");
    return m_dump_name;
}

FIO_PATH CMP_FACADE::get_output_path() {
    log("get_output_path");
    if (m_create_output_folder && !m_output_folder.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(m_output_folder, ignored);
    }
    return FIO_PATH(m_output_folder);
}

std::string CMP_FACADE::get_project_path() {
    log("get_project_path");
    return m_project_path;
}

// ---- Compile-mode queries ----

bool CMP_FACADE::is_first_reuse_compile() {
    log("is_first_reuse_compile");
    return m_first_reuse;
}

bool CMP_FACADE::is_second_reuse_compile() {
    log("is_second_reuse_compile");
    return m_second_reuse;
}

bool CMP_FACADE::is_atm_flow() {
    log("is_atm_flow");
    return m_atm_flow;
}

bool CMP_FACADE::is_check_ios() {
    log("is_check_ios");
    return m_check_ios;
}

bool CMP_FACADE::is_pre_placement_only() {
    log("is_pre_placement_only");
    return m_check_ios;
}

void CMP_FACADE::set_check_ios(bool on) {
    log("set_check_ios " + on_off(on));
    m_check_ios = on;
}

bool CMP_FACADE::is_early_timing_estimate() {
    log("is_early_timing_estimate");
    return m_early_timing_estimate;
}

void CMP_FACADE::set_early_timing_estimate(bool on) {
    log("set_early_timing_estimate " + on_off(on));
    m_early_timing_estimate = on;
}

bool CMP_FACADE::is_io_smart_recompile() {
    log("is_io_smart_recompile");
    return m_io_smart_recompile;
}

void CMP_FACADE::set_io_smart_recompile(bool on) {
    log("set_io_smart_recompile " + on_off(on));
    m_io_smart_recompile = on;
}

bool CMP_FACADE::is_mode_a() {
    log("is_mode_a");
    return m_modes[0];
}

bool CMP_FACADE::is_mode_b() {
    log("is_mode_b");
    return m_modes[1];
}

bool CMP_FACADE::is_mode_c() {
    log("is_mode_c");
    return m_modes[2];
}

bool CMP_FACADE::is_mode_d() {
    log("is_mode_d");
    return m_modes[3];
}

bool CMP_FACADE::is_report_skip() {
    log("is_report_skip");
    return m_report_skip;
}

bool CMP_FACADE::is_database_write() {
    log("is_database_write");
    return m_database_write;
}

bool CMP_FACADE::is_remove_only() {
    log("is_remove_only");
    return m_remove_only;
}

void CMP_FACADE::script_mode(int index, bool on) {
    if (index >= 0 && index < 4) {
        m_modes[index] = on;
    }
}

// ---- Mode flags ----

void CMP_FACADE::set_write_post_operations_database(bool on) {
    log("set_write_post_operations_database " + on_off(on));
    m_write_post_operations_database = on;
}

void CMP_FACADE::set_post_operations_only(bool on) {
    log("set_post_operations_only " + on_off(on));
    m_post_operations_only = on;
}

void CMP_FACADE::set_pinwatch_compile(bool on) {
    log("set_pinwatch_compile " + on_off(on));
    m_pinwatch_compile = on;
}

void CMP_FACADE::set_incremental_logiscan_compile(bool on) {
    log("set_incremental_logiscan_compile " + on_off(on));
    m_incremental_logiscan_compile = on;
}

void CMP_FACADE::set_eco_compile(bool on) {
    log("set_eco_compile " + on_off(on));
    m_eco_compile = on;
}

void CMP_FACADE::set_prototype_import_compile(bool on) {
    log("set_prototype_import_compile " + on_off(on));
    m_prototype_import_compile = on;
}

void CMP_FACADE::set_text_and_flag(const std::string& text, bool flag) {
    log("set_text_and_flag " + quoted(text) + " " + on_off(flag));
    m_text = text;
    m_text_flag = flag;
}

void CMP_FACADE::set_progress_range(int start, int end) {
    log("set_progress_range " + std::to_string(start) + " " + std::to_string(end));
    m_progress_ranges.emplace_back(start, end);
}

// ---- Set-up steps ----

bool CMP_FACADE::open_databases(bool first, bool second) {
    log("open_databases " + on_off(first) + " " + on_off(second));
    return m_open_databases_ok;
}

bool CMP_FACADE::set_up_device(HDB_CMP_ACTION_PT_INSTANCE* cap, CDB_CHIP_DB_ENTRY* chip, bool first,
                               bool second, bool& flag1, bool& flag2, std::string& text1,
                               std::string& text2) {
    log("set_up_device " + (cap != nullptr ? quoted(cap->get_name()) : std::string("null")) + " " +
        (chip != nullptr ? std::string("chip") : std::string("null")) + " " + on_off(first) + " " +
        on_off(second));
    flag1 = m_set_up_device.flag1;
    flag2 = m_set_up_device.flag2;
    text1 = m_set_up_device.text1;
    text2 = m_set_up_device.text2;
    if (m_set_up_device.ok)
        take_device_of(cap, chip);
    return m_set_up_device.ok;
}

void CMP_FACADE::undo_unselected_set_up(HDB_CMP_ACTION_PT_INSTANCE* cap) {
    if (!m_set_up_undo.pending)
        return;
    const SET_UP_UNDO& undo = m_set_up_undo;
    m_part = undo.part;
    m_family = undo.family;
    m_device_family = undo.device_family;
    m_base_family = undo.base_family;
    // Only the chip entry that the set-up changed, when the action point still holds it.
    CDB_DB_ENTRIES* entries = cap != nullptr ? CDB_CMP_ENTRY::get_db_entries(cap) : nullptr;
    CDB_CHIP_DB_ENTRY* chip = entries != nullptr ? entries->get_chip_db_entry(0) : nullptr;
    if (chip != nullptr && chip == undo.chip) {
        chip->set_user_family_enum(undo.chip_user_family);
        chip->set_external_family_enum(undo.chip_external_family);
        chip->set_base_family_enum(undo.chip_base_family);
    }
    m_set_up_undo = SET_UP_UNDO();
}

void CMP_FACADE::take_device_of(HDB_CMP_ACTION_PT_INSTANCE* cap, CDB_CHIP_DB_ENTRY* chip) {
    if (!m_set_up_undo.pending) {
        m_set_up_undo.pending = true;
        m_set_up_undo.chip = chip;
        m_set_up_undo.part = m_part;
        m_set_up_undo.family = m_family;
        m_set_up_undo.device_family = m_device_family;
        m_set_up_undo.base_family = m_base_family;
        if (chip != nullptr) {
            m_set_up_undo.chip_user_family = chip->get_user_family_enum();
            m_set_up_undo.chip_external_family = chip->get_external_family_enum();
            m_set_up_undo.chip_base_family = chip->get_base_family_enum();
        }
    }
    HDB_CHIP* hdb_chip = cap != nullptr ? cap->begin_chip() : nullptr;
    const std::string device = hdb_chip != nullptr ? hdb_chip->get_device()->get_name() : std::string();
    DEV_PART_MANAGER parts;
    DEV_FAMILY_MANAGER families;
    DEV_FAMILY_ENUM family = DEV_FAMILY_INVALID;
    if (parts.exists_part_enum_by_string(device)) {
        m_part = parts.get_part_enum_by_string(device);
        family = parts.get_family_of(m_part);
    } else {
        m_part = DEV_PART_GENERIC;
        if (const HDB_STRING_OPTION* option = HDB_STRING_OPTION::get_string_option(cap, FAMILY_VARIABLE))
            family = families.get_family_enum_by_string(option->get_value());
    }
    if (family == DEV_FAMILY_INVALID)
        return;
    const DEV_FAMILY_ENUM base = families.get_base_family_enum(family);
    m_family = family;
    m_device_family = family;
    m_base_family = base;
    if (chip != nullptr) {
        chip->set_user_family_enum(family);
        chip->set_external_family_enum(family);
        chip->set_base_family_enum(base);
    }
}

bool CMP_FACADE::set_up_prep_state(HDB_CMP_ACTION_PT_INSTANCE* cap, CDB_CHIP_DB_ENTRY* chip, int first,
                                   int second, bool& flag1, bool& flag2, std::string& text1,
                                   std::string& text2) {
    log("set_up_prep_state " + (cap != nullptr ? quoted(cap->get_name()) : std::string("null")) + " " +
        (chip != nullptr ? std::string("chip") : std::string("null")) + " " + std::to_string(first) + " " +
        std::to_string(second));
    flag1 = m_set_up_prep_state.flag1;
    flag2 = m_set_up_prep_state.flag2;
    text1 = m_set_up_prep_state.text1;
    text2 = m_set_up_prep_state.text2;
    // A successful set-up gives the new chip entry the families of the action point's family assignment.
    const HDB_STRING_OPTION* family_option =
        cap != nullptr ? HDB_STRING_OPTION::get_string_option(cap, FAMILY_VARIABLE) : nullptr;
    if (m_set_up_prep_state.ok && chip != nullptr && family_option != nullptr) {
        DEV_FAMILY_MANAGER families;
        DEV_FAMILY_ENUM family = families.get_family_enum_by_string(family_option->get_value());
        if (family != DEV_FAMILY_INVALID) {
            chip->set_user_family_enum(family);
            chip->set_base_family_enum(families.get_base_family_enum(family));
        }
    }
    return m_set_up_prep_state.ok;
}

void CMP_FACADE::script_set_up_device(bool ok, bool flag1, bool flag2, const std::string& text1,
                                      const std::string& text2) {
    m_set_up_device = SET_UP_ANSWER{ok, flag1, flag2, text1, text2};
}

void CMP_FACADE::script_set_up_prep_state(bool ok, bool flag1, bool flag2, const std::string& text1,
                                          const std::string& text2) {
    m_set_up_prep_state = SET_UP_ANSWER{ok, flag1, flag2, text1, text2};
}

// ---- Family variables ----

ACF_VARIABLE_TYPE_ENUM CMP_FACADE::get_jtag_bst_variable() {
    log("get_jtag_bst_variable");
    return m_jtag_bst_variable;
}

ACF_VARIABLE_TYPE_ENUM CMP_FACADE::get_programming_mode_variable() {
    log("get_programming_mode_variable");
    return m_programming_mode_variable;
}

ACF_VARIABLE_TYPE_ENUM CMP_FACADE::get_jtag_user_code_variable() {
    log("get_jtag_user_code_variable");
    return m_jtag_user_code_variable;
}

ACF_VARIABLE_TYPE_ENUM CMP_FACADE::get_default_io_standard_variable() {
    log("get_default_io_standard_variable");
    return m_default_io_standard_variable;
}

// ---- Convenience ----

CDB_CHIP_DB_ENTRY* CMP_FACADE::get_chip_entry() {
    log("get_chip_entry");
    return chip_entry_of_cap();
}

CDB_CHIP_DB_ENTRY* CMP_FACADE::chip_entry_of_cap() const {
    CDB_DB_ENTRIES* entries = CDB_CMP_ENTRY::get_db_entries(m_cap);
    return entries != nullptr ? entries->get_chip_db_entry(0) : nullptr;
}

#include "compframe/zcu_framework.h"

#include "assignbase/acf_variable.h"
#include "compframe/cmp_facade.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_part_manager.h"
#include "filecore/fio_path.h"
#include "gencore/gen_string.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "msgcore/msg_post.h"
#include "reportbase/rdb_writer.h"
#include "standin/standin_call_log.h"
#include "standin/standin_reset.h"

#include <map>
#include <memory>
#include <set>

namespace {

// The device assignment.
constexpr ACF_VARIABLE_TYPE_ENUM DEVICE_VARIABLE = static_cast<ACF_VARIABLE_TYPE_ENUM>(551);

struct ZCU_STATE {
    std::unique_ptr<ZCU_FRAMEWORK> owned; // the framework made on first use
    CMP_FACADE* host_project_facade = nullptr; // the project the host opened last (not owned)
    std::set<std::string> unsupported_families;
    bool read_acf_assignment_fails = false;
};

ZCU_STATE& state() {
    static ZCU_STATE s_state;
    return s_state;
}

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

void reset_zcu() {
    ZCU_STATE& s = state();
    s.owned.reset();
    s.host_project_facade = nullptr;
    s.unsupported_families.clear();
    s.read_acf_assignment_fails = false;
}

const bool s_reset_registered = standin_register_reset("compframe.zcu", reset_zcu);

std::string flag(bool on) {
    return on ? "1" : "0";
}

// Variables the compile reads as enumeration options; the others are kept as text.
constexpr int ENUM_VARIABLES[] = {637, 639};

const unsigned s_message_ids[] = {ZCU_ILLEGAL_ASSIGNMENT_VALUE_ID, ZCU_NO_PROJECT_OPEN_ID};
const MSG_POST_TYPE s_message_types[] = {MSG_POST_TYPE_ERROR, MSG_POST_TYPE_ERROR};
const MSG_ID_REGISTRAR s_registrar(s_message_ids, s_message_types, 2);

// The kind of the variable's option at the action point, else the kind the compile reads it as.
HDB_OPTION_KIND assignment_kind(const HDB_CMP_ACTION_PT_INSTANCE* cap, ACF_VARIABLE_TYPE_ENUM var) {
    if (const HDB_OPTION* option = cap->get_option(var))
        return option->get_kind();
    for (int enum_var : ENUM_VARIABLES)
        if (var == enum_var)
            return HDB_OPTION_KIND_ENUM;
    return HDB_OPTION_KIND_STRING;
}

void post_illegal_value(const std::string& value, ACF_VARIABLE_TYPE_ENUM var) {
    MSG_E message;
    message.fill_args("Illegal value \"%1!s!\" for assignment %2!s!/EZCU_ILLEGAL_ASSIGNMENT_VALUE",
                      value.c_str(), acf_get_variable_user_name(var));
    message.set_id(ZCU_ILLEGAL_ASSIGNMENT_VALUE_ID);
    message.post();
}

bool is_known_device(const char* value) {
    return gen_stricmp(value, "AUTO") == 0 || DEV_FAMILY_MANAGER().exists_family_enum_by_string(value) ||
           DEV_PART_MANAGER().exists_part_enum_by_string(value);
}

} // namespace

ZCU_FRAMEWORK::ZCU_FRAMEWORK(int exe_kind, bool process_instance) : ZEXE_FRAMEWORK(exe_kind, process_instance) {}

ZCU_FRAMEWORK::~ZCU_FRAMEWORK() = default;

ZCU_FRAMEWORK* ZCU_FRAMEWORK::get_zcu_instance() {
    ZEXE_FRAMEWORK* instance = ZEXE_FRAMEWORK::get_instance();
    if (instance == nullptr) {
        state().owned.reset(new ZCU_FRAMEWORK);
        return state().owned.get();
    }
    return dynamic_cast<ZCU_FRAMEWORK*>(instance);
}

bool ZCU_FRAMEWORK::create_facade() {
    zexe_begin_run();
    // A run that let its facade go (the staged flow's teardown) gets the open project's again.
    if (m_facade == nullptr)
        m_facade = m_reopen_project ? m_reopen_project()
                                    : (m_project_facade != nullptr ? m_project_facade : state().host_project_facade);
    return answer_step("create_facade", "create_facade") && m_facade != nullptr;
}

void ZCU_FRAMEWORK::set_project_facade(CMP_FACADE* facade) {
    m_project_facade = facade;
    state().host_project_facade = facade;
}

bool ZCU_FRAMEWORK::has_project() const {
    return m_facade != nullptr || m_project_facade != nullptr || static_cast<bool>(m_reopen_project) ||
           state().host_project_facade != nullptr;
}

std::string zcu_post_no_project_open(const char* command) {
    const std::string text = std::string("No project is open: open one with ::zentor::host::open_project "
                                         "<folder> before ") + command;
    MSG_E message;
    message.fill_args("%1!s!/EZCU_NO_PROJECT_OPEN", text.c_str());
    message.set_id(ZCU_NO_PROJECT_OPEN_ID);
    message.post();
    return text;
}

void ZCU_FRAMEWORK::set_project(const std::string& project) {
    log("set_project " + project);
    m_project = project;
}

void ZCU_FRAMEWORK::setup_exe_info(int flow) {
    log("setup_exe_info " + std::to_string(flow));
    m_exe_flows.push_back(flow);
}

namespace {

std::vector<std::pair<std::string, void (*)()>>& project_start_resets() {
    static std::vector<std::pair<std::string, void (*)()>> s_resets;
    return s_resets;
}

} // namespace

bool zcu_register_project_start(const char* owner, void (*reset)()) {
    for (auto& entry : project_start_resets())
        if (entry.first == owner) {
            entry.second = reset;
            return true;
        }
    project_start_resets().emplace_back(owner, reset);
    return true;
}

void ZCU_FRAMEWORK::start_project() {
    log("start_project");
    m_assignments.clear();
    for (const auto& entry : project_start_resets())
        entry.second();
}

void ZCU_FRAMEWORK::add_assignment(ACF_VARIABLE_TYPE_ENUM var, const std::string& value) {
    log("add_assignment " + std::to_string(static_cast<int>(var)) + " " + value);
    m_assignments.emplace_back(var, value);
}

bool ZCU_FRAMEWORK::write_assignments() {
    return answer_step("write_assignments", "write_assignments");
}

bool ZCU_FRAMEWORK::set_assignments() {
    if (!answer_step("set_assignments", "set_assignments"))
        return false;
    HDB_CMP_ACTION_PT_INSTANCE* cap = m_facade != nullptr ? m_facade->get_cap_instance() : nullptr;
    if (cap == nullptr)
        return false;
    // Each variable takes the last value it was given, so a corrected option supersedes a bad one; every
    // value is checked before any is stored.
    std::map<ACF_VARIABLE_TYPE_ENUM, std::size_t> last;
    for (std::size_t i = 0; i < m_assignments.size(); ++i)
        last[m_assignments[i].first] = i;
    struct STORED {
        ACF_VARIABLE_TYPE_ENUM var;
        HDB_OPTION_KIND kind;
        std::string text;
    };
    std::vector<STORED> stored;
    for (std::size_t i = 0; i < m_assignments.size(); ++i) {
        const auto& assignment = m_assignments[i];
        if (last[assignment.first] != i)
            continue;
        const HDB_OPTION_KIND kind = assignment_kind(cap, assignment.first);
        std::string text = assignment.second;
        if (kind == HDB_OPTION_KIND_ENUM && !HDB_OPTION::is_valid_text(kind, text))
            text = gen_toupper(text);
        if (!HDB_OPTION::is_valid_text(kind, text)) {
            post_illegal_value(assignment.second, assignment.first);
            return false;
        }
        stored.push_back({assignment.first, kind, text});
    }
    for (const STORED& option : stored)
        cap->set_option_text(option.var, option.kind, option.text);
    return true;
}

bool ZCU_FRAMEWORK::write_zsf() {
    return answer_step("write_zsf", "write_zsf");
}

bool ZCU_FRAMEWORK::write_named_databases(bool ok, int stage) {
    return answer_step("write_named_databases",
                       "write_named_databases " + flag(ok) + " " + std::to_string(stage));
}

std::string zcu_get_design_name(const char* project) {
    if (project == nullptr)
        return std::string();
    const std::string text = project;
    const std::size_t slash = text.find_last_of('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

CDB_CHIP_DB_ENTRY* zcu_get_chip_entry(CMP_FACADE* facade) {
    return facade != nullptr ? facade->get_chip_entry() : nullptr;
}

bool zcu_set_assignment(CMP_FACADE* facade, ACF_VARIABLE_TYPE_ENUM var, const char* value) {
    HDB_CMP_ACTION_PT_INSTANCE* cap = facade != nullptr ? facade->get_cap_instance() : nullptr;
    bool ok = cap != nullptr && value != nullptr && (var != DEVICE_VARIABLE || is_known_device(value));
    call_log().add("set_assignment " + std::to_string(static_cast<int>(var)) + " " +
                   (value != nullptr ? value : "null") + " " + flag(ok));
    if (!ok)
        return false;
    cap->set_string_option(var, value);
    if (var == DEVICE_VARIABLE && cap->begin_chip() != nullptr)
        cap->begin_chip()->get_device()->set_name(value);
    return true;
}

bool zcu_check_family_support(const char* family) {
    bool ok = family != nullptr && DEV_FAMILY_MANAGER().exists_family_enum_by_string(family) &&
              state().unsupported_families.count(family) == 0;
    call_log().add("check_family_support " + std::string(family != nullptr ? family : "null") + " " +
                   flag(ok));
    return ok;
}

bool zcu_read_acf_assignment(CMP_FACADE* facade, const char*, const char*, bool with_netlist,
                             const char* device) {
    bool ok = !state().read_acf_assignment_fails;
    call_log().add("read_acf_assignment " + flag(with_netlist) + " " + (device != nullptr ? device : "null"));
    // The device the run was given (a -part or -device option) wins over the one the settings files
    // assign; the checks after the read see it. A device no part or family names is left to those checks.
    HDB_CMP_ACTION_PT_INSTANCE* cap = facade != nullptr ? facade->get_cap_instance() : nullptr;
    if (ok && cap != nullptr && device != nullptr && *device != '\0' && is_known_device(device)) {
        cap->set_string_option(DEVICE_VARIABLE, device);
        if (cap->begin_chip() != nullptr)
            cap->begin_chip()->get_device()->set_name(device);
    }
    return ok;
}

void zcu_script_read_acf_assignment_fails(bool fails) {
    state().read_acf_assignment_fails = fails;
}

void zcu_set_family_unsupported(const std::string& family, bool unsupported) {
    if (unsupported)
        state().unsupported_families.insert(family);
    else
        state().unsupported_families.erase(family);
}

const std::vector<std::string>& zcu_get_call_log() {
    return call_log().lines();
}

namespace {

std::string join_ints(const std::vector<int>& values) {
    std::string text;
    for (int value : values)
        text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}

} // namespace

void zcu_trigger_substate_ie(const char* substate) {
    std::string line = std::string("trigger_substate_ie ") + (substate != nullptr ? substate : "null");
    call_log().add(line);
    msg_local_debug("ZCU", 3, "%s", line.c_str());
}

void zcu_require_ddb(CMP_FACADE*, bool force) {
    call_log().add("require_ddb " + flag(force));
}

bool zcu_check_blackbox_resolved(CMP_FACADE*) {
    call_log().add("check_blackbox_resolved");
    return true;
}

void zcu_process_ini_vars(HDB_CMP_ACTION_PT_INSTANCE*, int section) {
    call_log().add("process_ini_vars " + std::to_string(section));
}

void zcu_prep_report_folder(ZCU_FRAMEWORK*, bool clean) {
    call_log().add("prep_report_folder " + flag(clean));
}

void zcu_add_common_panels(ZCU_FRAMEWORK*, const std::vector<int>& file_categories,
                           const std::vector<int>& report_types, bool check_ios, bool on) {
    call_log().add("add_common_panels " + join_ints(file_categories) + " " + join_ints(report_types) + " " +
                   flag(check_ios) + " " + flag(on));
}

void zcu_add_equations_panel(ZCU_FRAMEWORK*, const char* stage, const std::string& path) {
    call_log().add(std::string("add_equations_panel ") + (stage != nullptr ? stage : "") + " " + path);
}

std::string zcu_report_text_file_name(const std::string& revision) {
    return revision + ".fit.rpt";
}

std::string zcu_report_json_file_name(const std::string& revision) {
    return revision + ".fit.json";
}

bool zcu_output_report_to_file(ZCU_FRAMEWORK* framework, const char*, bool, bool) {
    CMP_FACADE* facade = framework != nullptr ? framework->get_facade() : nullptr;
    bool ok = false;
    if (facade != nullptr) {
        std::string revision = facade->get_revision_name();
        std::string folder = facade->get_output_path().directory();
        // fio_join_output_path refuses a revision that would leave the output folder.
        std::string text_path = fio_join_output_path(folder, zcu_report_text_file_name(revision));
        std::string json_path = fio_join_output_path(folder, zcu_report_json_file_name(revision));
        RDB_REPORT* report = facade->get_current_report();
        // Without a current report the writer says so, naming the file.
        ok = rdb_write_text_file(report, text_path) && rdb_write_json_file(report, json_path);
    }
    call_log().add("output_report_to_file " + flag(ok));
    return ok;
}

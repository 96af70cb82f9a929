#include "zfit_options.h"

#include "zfit_framework.h"
#include "zfit_utils.h"

#include "assignbase/acf_variable.h"
#include "compframe/zcu_framework.h"
#include "gencore/gen_string.h"
#include "msgcore/msg_internal_error.h"

#include <cstring>
#include <string>

namespace {

constexpr const char* HELP_FILE = "zfit.options.hlp";

constexpr ZFIT_OPTION_RECORD option(const char* name, const char* alias_of, const char* value_words,
                                    long32 kind, long32 variable_type, long32 flag,
                                    ZFIT_OPTION_ROUTINE routine, const char* help_topic) {
    return {nullptr, name,    alias_of,   nullptr,   value_words, kind,    variable_type, flag,
            0,       routine, help_topic, HELP_FILE, nullptr,     nullptr, nullptr};
}

const char* text_of(const char* value) {
    return value != nullptr ? value : "";
}

ZFIT_FRAMEWORK* flow() {
    return ZFIT_FRAMEWORK::instance();
}

// The debug line of a setter, then its flag set.
bool set_flag(const char* setter, const char* value, bool ZFIT_FRAMEWORK::*field) {
    zfit_debug("%s => %s", setter, text_of(value));
    flow()->*field = true;
    return true;
}

bool set_check_ios_flag(const char* setter, const char* value, bool ZFIT_FRAMEWORK::*field) {
    set_flag(setter, value, field);
    zfit_debug("Set check ios option");
    return true;
}

bool clear_when_off(const char* setter, const char* value, bool ZFIT_FRAMEWORK::*field) {
    zfit_debug("%s => %s", setter, text_of(value));
    if (gen_stricmp(text_of(value), "off") == 0)
        flow()->*field = false;
    return true;
}

} // namespace

const ZFIT_OPTION_RECORD zfit_option_table[] = {
    option("app_description", nullptr, nullptr, 5, 0, 1, nullptr, "APP_DESCRIPTION_ID"),
    option("auto", nullptr, nullptr, 0, 0, 1, zfit_process_auto_option, "AUTO"),
    option("check_ios", nullptr, nullptr, 0, 0, 1, zfit_process_check_ios_option, "CHECK_IOS"),
    option("check_netlist", nullptr, nullptr, 0, 0, 0, zfit_process_check_netlist, "CHECK_NETLIST_ONLY"),
    option("compute_slack", nullptr, nullptr, 0, 0, 1, zfit_process_compute_slack, "COMPUTE_SLACK"),
    option("early_timing_estimate", nullptr, "realistic|optimistic|pessimistic", 3, 795, 0,
           zfit_process_early_timing_estimate_option, "EARLY_TIMING_ESTIMATE"),
    option("eco", nullptr, nullptr, 0, 0, 1, zfit_process_eco_option, "FITTER_ECO_ID"),
    option("effort", nullptr, "standard|fast|auto", 4, 778, 0, zfit_process_effort_option,
           "FITTER_EFFORT_ID"),
    option("fitter_post_operations_only", nullptr, nullptr, 0, 0, 1,
           zfit_process_fitter_post_operations_only_option, "FITTER_POST_OPERATIONS_ONLY"),
    option("incremental_logiscan", nullptr, nullptr, 0, 0, 0, zfit_process_incremental_logiscan_option,
           "INCR_LOGISCAN_ID"),
    option("inner_num", nullptr, "value", 4, 548, 0, zfit_process_acf_option, "INNER_NUM"),
    option("io_smart_recompile", nullptr, nullptr, 0, 0, 1, zfit_process_io_smart_recompile,
           "IO_SMART_RECOMPILE"),
    option("one_fit_attempt", nullptr, nullptr, 1, 642, 0, zfit_process_acf_option, "ONE_FIT_ATTEMPT_ID"),
    option("optimize_io_register_for_timing", nullptr, nullptr, 1, 640, 0, zfit_process_acf_option,
           "OPTIMIZE_IO_REGISTER_FOR_TIMING_ID"),
    option("override_back_annotation_level", nullptr, "value", 4, 0, 1, zfit_process_partition_preserve,
           "ZID_PARTITION_PRESERVE"),
    option("pack_register", nullptr, "off|normal|minimize_area|minimize_area_with_chains|auto", 4, 704, 0,
           zfit_process_packed_register_option, "PACK_REGISTER_ID"),
    option("part", nullptr, "device part", 4, 0, 0, zfit_process_device_option, "PART_ID"),
    option("pre_placement", nullptr, nullptr, 0, 0, 1, zfit_process_pre_placement_option, "PRE_PLACEMENT"),
    option("read_settings_files", nullptr, nullptr, 1, 0, 0, zfit_process_read_assignment_option,
           "DEFAULT_READ_ASSIGNMENT"),
    option("import_settings_files", "read_settings_files", nullptr, 1, 0, 1,
           zfit_process_read_assignment_option, "DEFAULT_READ_ASSIGNMENT"),
    option("read_assignment", "read_settings_files", nullptr, 1, 0, 1, zfit_process_read_assignment_option,
           "DEFAULT_READ_ASSIGNMENT"),
    option("resource_allocation", nullptr, nullptr, 0, 0, 1, zfit_process_resource_allocation_option,
           "RESOURCE_ALLOCATION"),
    option("seed", nullptr, "value", 4, 652, 0, zfit_process_acf_option, "SEED_ID"),
    option("pinwatch", nullptr, nullptr, 0, 0, 0, zfit_process_pinwatch_option, "PINWATCH_ID"),
    option("tdc", nullptr, nullptr, 1, 637, 0, zfit_process_tdc_option, "TDC_ID"),
    option("write_fitter_post_operations_database", nullptr, nullptr, 0, 0, 1,
           zfit_process_write_fitter_post_operations_database_option,
           "WRITE_FITTER_POST_OPERATIONS_DATABASE"),
    option("write_settings_files", nullptr, nullptr, 1, 0, 0, zfit_process_write_assignment_option,
           "DEFAULT_WRITE_ASSIGNMENT"),
    option("export_settings_files", "write_settings_files", nullptr, 1, 0, 1,
           zfit_process_write_assignment_option, "DEFAULT_WRITE_ASSIGNMENT"),
    option("write_assignment", "write_settings_files", nullptr, 1, 0, 1, zfit_process_write_assignment_option,
           "DEFAULT_WRITE_ASSIGNMENT"),
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
};

long32 zfit_get_option_variable_type(const char* name) {
    if (name != nullptr)
        for (const ZFIT_OPTION_RECORD* record = zfit_option_table; record->m_name != nullptr; ++record)
            if (std::strcmp(record->m_name, name) == 0)
                return record->m_variable_type;
    std::string text = std::string("Cannot find option for ") + text_of(name);
    MSG_INTERNAL_ERROR::report(text.c_str(), "ZFIT_LEGACY_FLOW", __FILE__, __LINE__);
}

bool zfit_process_acf_option(ulong32 variable, const char* value) {
    ACF_VARIABLE_TYPE_ENUM var = static_cast<ACF_VARIABLE_TYPE_ENUM>(variable);
    zfit_debug("zfit_process_acf_option");
    zfit_debug("Processing ACF Option %s = %s", acf_get_variable_user_name(var), text_of(value));
    ZCU_FRAMEWORK::get_zcu_instance()->add_assignment(var, text_of(value));
    return true;
}

bool zfit_process_effort_option(ulong32 variable, const char* value) {
    zfit_debug("zfit_process_effort_option => %s", text_of(value));
    const char* effort = text_of(value);
    if (gen_stricmp(effort, "standard") == 0)
        effort = "STANDARD FIT";
    else if (gen_stricmp(effort, "fast") == 0)
        effort = "FAST FIT";
    else if (gen_stricmp(effort, "auto") == 0)
        effort = "AUTO FIT";
    return zfit_process_acf_option(variable, effort);
}

bool zfit_process_tdc_option(ulong32 variable, const char* value) {
    zfit_debug("zfit_process_tdc_option => %s", text_of(value));
    return zfit_process_acf_option(variable, gen_stricmp(text_of(value), "on") == 0 ? "NORMAL_COMPILATION"
                                                                                    : text_of(value));
}

bool zfit_process_early_timing_estimate_option(ulong32 variable, const char* value) {
    zfit_debug("zfit_process_early_timing_estimate_option => %s", text_of(value));
    flow()->m_early_timing_estimate = true;
    if (value != nullptr && gen_stricmp(value, "") != 0)
        zfit_process_acf_option(variable, value);
    zfit_debug("Set early timing estimate option");
    return true;
}

bool zfit_process_device_option(ulong32, const char* value) {
    zfit_debug("zfit_process_device_option => %s", text_of(value));
    flow()->m_device_part = text_of(value);
    return true;
}

bool zfit_process_packed_register_option(ulong32, const char* value) {
    zfit_debug("zfit_process_packed_register_option => %s", text_of(value));
    flow()->m_packed_register = text_of(value);
    return true;
}

bool zfit_process_auto_option(ulong32, const char* value) {
    return set_check_ios_flag("zfit_process_auto_option", value, &ZFIT_FRAMEWORK::m_auto);
}

bool zfit_process_pre_placement_option(ulong32, const char* value) {
    return set_check_ios_flag("zfit_process_pre_placement_option", value, &ZFIT_FRAMEWORK::m_pre_placement);
}

bool zfit_process_check_ios_option(ulong32, const char* value) {
    return set_check_ios_flag("zfit_process_check_ios_option", value, &ZFIT_FRAMEWORK::m_check_ios);
}

bool zfit_process_resource_allocation_option(ulong32, const char* value) {
    return set_flag("zfit_process_resource_allocation_option", value, &ZFIT_FRAMEWORK::m_resource_allocation);
}

bool zfit_process_pinwatch_option(ulong32, const char* value) {
    return set_flag("zfit_process_pinwatch_option", value, &ZFIT_FRAMEWORK::m_pinwatch);
}

bool zfit_process_eco_option(ulong32, const char* value) {
    return set_flag("zfit_process_eco_option", value, &ZFIT_FRAMEWORK::m_fitter_eco);
}

bool zfit_process_incremental_logiscan_option(ulong32, const char* value) {
    return set_flag("zfit_process_incremental_logiscan_option", value,
                    &ZFIT_FRAMEWORK::m_incremental_logiscan);
}

bool zfit_process_check_netlist(ulong32, const char* value) {
    set_flag("zfit_process_check_netlist", value, &ZFIT_FRAMEWORK::m_fitter_eco);
    flow()->m_eco_allow_no_changes = true;
    return true;
}

bool zfit_process_io_smart_recompile(ulong32, const char* value) {
    return set_flag("zfit_process_io_smart_recompile", value, &ZFIT_FRAMEWORK::m_io_smart_recompile);
}

bool zfit_process_compute_slack(ulong32, const char* value) {
    return set_flag("zfit_process_compute_slack", value, &ZFIT_FRAMEWORK::m_compute_slack);
}

bool zfit_process_write_fitter_post_operations_database_option(ulong32, const char* value) {
    return set_flag("zfit_process_write_fitter_post_operations_database_option", value,
                    &ZFIT_FRAMEWORK::m_write_fitter_post_operations_database);
}

bool zfit_process_fitter_post_operations_only_option(ulong32, const char* value) {
    return set_flag("zfit_process_fitter_post_operations_only_option", value,
                    &ZFIT_FRAMEWORK::m_fitter_post_operations_only);
}

bool zfit_process_read_assignment_option(ulong32, const char* value) {
    return clear_when_off("zfit_process_read_assignment_option", value, &ZFIT_FRAMEWORK::m_read_assignments);
}

bool zfit_process_write_assignment_option(ulong32, const char* value) {
    return clear_when_off("zfit_process_write_assignment_option", value,
                          &ZFIT_FRAMEWORK::m_write_assignments);
}

bool zfit_process_partition_preserve(ulong32, const char* value) {
    zfit_debug("zfit_process_partition_preserve => %s", text_of(value));
    ZFIT_FRAMEWORK* framework = flow();
    if (framework->m_partition_preserves == nullptr)
        framework->m_partition_preserves =
            mem_new_wrapper<ZFIT_PARTITION_PRESERVES>(ZFIT_PARTITION_PRESERVES_TRACKER, __FILE__);
    if (framework->m_partition_preserves == nullptr)
        MSG_INTERNAL_ERROR::report("ZFIT_FRAMEWORK::instance()->m_partition_preserves", "ZFIT_LEGACY_FLOW",
                                   __FILE__, __LINE__);

    const std::string text = text_of(value);
    std::size_t equal = text.find('=');
    if (equal == std::string::npos) {
        zfit_debug("Bad argument A: %s", text.c_str());
        return false;
    }
    std::string name = text.substr(0, equal);
    std::string source = text.substr(equal + 1);
    if (source.find('=') != std::string::npos) {
        zfit_debug("Bad argument B: %s", text.c_str());
        return false;
    }
    zfit_debug("Using one-time partition back annotation: %s = %s", name.c_str(), source.c_str());
    framework->m_partition_preserves->emplace(name, source); // a name given twice keeps its first source
    return true;
}

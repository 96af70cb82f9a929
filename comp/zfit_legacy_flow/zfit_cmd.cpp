// The stages of run_legacy_fitter_flow: preparation, execute with its "MPP" and "FITTER" sub-states,
// reports, databases and release.
#include "zfit_eco.h"
#include "zfit_fitter_state.h"
#include "zfit_fixara.h"
#include "zfit_framework.h"
#include "zfit_mpp_state.h"
#include "zfit_msgs.h"
#include "zfit_partitions.h"
#include "zfit_pinwatch.h"
#include "zfit_compile_modes.h"
#include "zfit_utils.h"

#include "atomnet/cdb_atom_netlist.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/zcu_framework.h"
#include "devicebase/dev_family_manager.h"
#include "devicetext/dev_strings.h"
#include "dynload/thr_drl.h"
#include "exeframe/zexe_framework.h"
#include "gencore/gen_string.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "msgcore/msg_internal_error.h"
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_report.h"
#include "settingsfile/cfg_settings.h"
#include "testswitch/tst_switch.h"

#include <cinttypes>
#include <cstdio>
#include <string>

namespace {

const char* const ZFIT_TAG = "ZFIT_LEGACY_FLOW";

// Numbers of the outside enumerations the stages use.
constexpr int STAGE_ORDINARY = 4;
constexpr int STAGE_REUSE = 0;
constexpr int STAGE_POST_OPERATIONS_ONLY = 18;
constexpr int FAMILY_NONE = 0;
constexpr int FAMILY_UNKNOWN = 58;
constexpr int TRAIT_PINWATCH_ON_ECO_FAMILY = 57;
constexpr int TRAIT_NO_PINWATCH = 126;
constexpr int TRAIT_PINWATCH_ALLOWED = 19;
constexpr int TRAIT_CHECK_IOS = 52;
constexpr int TRAIT_EARLY_TIMING_ESTIMATE = 18;
constexpr int FLOW_CHECK_IOS = 11;
constexpr int FLOW_IO_SMART_RECOMPILE = 72;
constexpr int SMART_ACTION_FIRST_KEPT = 5;
constexpr int SMART_ACTION_FITTED = 9;
constexpr int REPORT_TYPE_TEMPORARY = 12;
constexpr int SECTION_FITTER_SWITCHES = 308;
constexpr int SECTION_GENERAL_SWITCHES = 654;
constexpr int SUMMARY_FITTER = 2;
constexpr int SUMMARY_CHECK_IOS = 9;
constexpr int SUMMARY_STATUS_OK = 1;
constexpr int SUMMARY_STATUS_FAILED = 2;
constexpr int NAMED_STAGE_FITTER = 0;
constexpr int NAMED_STAGE_POST_OPERATIONS = 2;
constexpr std::uint64_t SWITCH_ACCESS_LIMIT = 2000000;
constexpr ACF_VARIABLE_TYPE_ENUM ECO_REPORT_OPTION = static_cast<ACF_VARIABLE_TYPE_ENUM>(639);
constexpr int ECO_REPORT_SKIP_VALUE = 3;

// Second parts of the database segment names.
const char* const DBM_TYPE_MAP_BB = "map_bb";
const char* const DBM_TYPE_ASM = "asm";

const std::vector<int> COMMON_FILE_CATEGORIES = {0, 4, 2, 1, 10, 12, 21, 0};
const std::vector<int> COMMON_REPORT_TYPES = {0, 3};

void internal_error(const char* text, int line) {
    MSG_INTERNAL_ERROR::report(text, ZFIT_TAG, __FILE__, line);
}

ZCU_FRAMEWORK* zcu() {
    return ZCU_FRAMEWORK::get_zcu_instance();
}

const char* family_text(DEV_FAMILY_ENUM family) {
    const char* text = dstr_get_user_string(family);
    return text != nullptr ? text : "";
}

bool is_valid_family(DEV_FAMILY_ENUM family) {
    return family != FAMILY_NONE && family != FAMILY_UNKNOWN;
}

// A library the flow loads by name; a missing library or function is an internal error with the
// loader's text.
THR_DRL_FUNCTION load_function(const char* library, const char* symbol) {
    THR_DRL_HANDLE handle = thr_drl_load(library);
    THR_DRL_FUNCTION function = handle != nullptr ? thr_drl_find_function(handle, symbol) : nullptr;
    if (function == nullptr)
        MSG_INTERNAL_ERROR::report(thr_drl_get_error().c_str(), ZFIT_TAG, __FILE__, __LINE__);
    return function;
}

// ---- Preparation ----

bool check_family_support_trait(CMP_FACADE* facade, int trait, bool check_ios) {
    if (facade == nullptr)
        internal_error("facade != NULL", __LINE__);
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    if (chip_entry == nullptr)
        internal_error("chip_entry != NULL", __LINE__);
    DEV_FAMILY_ENUM family = chip_entry->get_user_family_enum();
    if (DEV_FAMILY_MANAGER().test_trait_of(family, trait))
        return true;
    if (check_ios)
        zfit_post_message(EZFIT_LEGACY_FLOW_CHECK_IOS_NOT_SUPPORTED_FOR_FAMILY(family_text(family)));
    else
        zfit_post_message(
            EZFIT_LEGACY_FLOW_EARLY_TIMING_ESTIMATE_NOT_SUPPORTED_FOR_FAMILY(family_text(family)));
    return false;
}

bool prepare_databases(ZFIT_FRAMEWORK* options, HDB_CMP_ACTION_PT_INSTANCE** out_cap,
                       CDB_CHIP_DB_ENTRY** out_chip) {
    CMP_FACADE* facade = zcu()->get_facade();
    if (facade == nullptr)
        internal_error("facade != NULL", __LINE__);
    const std::string cap_text = zcu()->get_cap();
    bool proto = zfit_is_fixara_prototype_project(cap_text.c_str());
    if (!facade->open_databases(!options->m_check_ios && !proto, options->m_check_ios))
        return false;
    bool reuse = options->m_io_smart_recompile || options->m_pinwatch || options->m_incremental_logiscan ||
                 options->m_fitter_eco;
    bool hdb_merged = zfit_hdb_file_exists(cap_text.c_str(), DBM_TYPE_MAP_BB);
    bool cdb_merged = zfit_cdb_file_exists(cap_text.c_str(), DBM_TYPE_MAP_BB);
    bool merged = !options->m_check_ios && hdb_merged && cdb_merged;
    int stage = options->m_fitter_post_operations_only ? STAGE_POST_OPERATIONS_ONLY
                                                       : (reuse ? STAGE_REUSE : STAGE_ORDINARY);
    HDB_CMP_ACTION_PT_INSTANCE* cap = facade->open_action_point(cap_text, stage);
    bool ok = cap != nullptr;
    bool earlier_fit_required = false;
    CDB_CHIP_DB_ENTRY* chip_entry = nullptr;
    if (cap != nullptr) {
        HDB_NAME_MGR::uninit();
        HDB_NAME_MGR::init(cap);
        zcu_process_ini_vars(cap, SECTION_FITTER_SWITCHES);
        zcu_process_ini_vars(cap, SECTION_GENERAL_SWITCHES);
        if (options->m_fitter_eco) {
            ok = cap->test_compile_status(14);
            earlier_fit_required = true;
        }
    }
    if (options->m_check_ios) {
        options->m_check_ios_without_netlist = cap == nullptr;
        if (cap != nullptr) {
            facade->set_action_point(cap, 0);
            options->m_check_ios_without_netlist = zcu_get_chip_entry(facade) == nullptr;
        }
        // Opening a project for an I/O check without a synthesised netlist is not available here.
        if (options->m_check_ios_without_netlist)
            ok = false;
    }
    if (ok) {
        HDB_NAME_MGR::uninit();
        HDB_NAME_MGR::init(cap);
        facade->set_action_point(cap, 0);
        chip_entry = zcu_get_chip_entry(facade);
        ok = chip_entry != nullptr && is_valid_family(chip_entry->get_base_family_enum()) &&
             is_valid_family(chip_entry->get_user_family_enum());
        if (ok && chip_entry->get_atom_netlist() == nullptr) {
            if (!options->m_check_ios) {
                ok = false;
            } else {
                CDB_ATOM_NETLIST* netlist = new CDB_ATOM_NETLIST;
                chip_entry->set_atom_netlist(netlist);
                zfit_post_message(
                    WZFIT_LEGACY_FLOW_ZSYN_NOT_RUN_CHECK_IOS_WARNING(cap_text.c_str(), "Check I/Os"));
            }
        }
        if (ok) {
            *out_cap = cap;
            *out_chip = chip_entry;
            return true;
        }
    }
    if (proto)
        zfit_post_message(EZFIT_LEGACY_FLOW_FIXARA_ATM_PROJECT_NOT_IMPORTED());
    else if (earlier_fit_required)
        zfit_post_message(EZFIT_LEGACY_FLOW_RUN_ZFIT_FOR_NETLIST_CHECK());
    else if (merged)
        zfit_post_message(EZFIT_LEGACY_FLOW_PARTITION_MERGE_NOT_RUN(cap_text.c_str()));
    else
        zfit_post_message(EZFIT_LEGACY_FLOW_ZSYN_NOT_RUN(cap_text.c_str()));
    *out_cap = cap;
    *out_chip = chip_entry;
    return false;
}

bool set_up_device_part(CMP_FACADE* facade, HDB_CMP_ACTION_PT_INSTANCE* cap, const std::string& part_text) {
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    if (chip_entry == nullptr)
        internal_error("chip_entry != NULL", __LINE__);
    chip_entry->set_part_enum_for_timing(DEV_PART_INVALID);
    if (!part_text.empty() &&
        !zcu_set_assignment(facade, static_cast<ACF_VARIABLE_TYPE_ENUM>(551), part_text.c_str()))
        return false;
    HDB_CHIP* chip = cap->begin_chip();
    std::string device_name = chip != nullptr ? chip->get_device()->get_name() : std::string();
    bool known = dstr_exists_dev_part_enum_by_string(device_name.c_str());
    bool ok = known || gen_stricmp(device_name.c_str(), "AUTO") == 0 ||
              dstr_exists_dev_family_enum_by_string(device_name.c_str());
    bool flag1 = false;
    bool flag2 = false;
    std::string text1;
    std::string text2;
    if (ok && facade->set_up_device(cap, chip_entry, true, false, flag1, flag2, text1, text2))
        return true;
    if (flag2)
        zfit_debug("%s", text2.c_str());
    else
        zfit_post_message(
            EZFIT_LEGACY_FLOW_PART_NOT_VALID(text1.empty() ? device_name.c_str() : text1.c_str()));
    return false;
}

bool check_synthesis_family(CMP_FACADE* facade, DEV_FAMILY_ENUM netlist_family) {
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    if (chip_entry == nullptr)
        internal_error("chip_entry != NULL", __LINE__);
    DEV_FAMILY_ENUM family = chip_entry->get_user_family_enum();
    if (!is_valid_family(family) || !is_valid_family(netlist_family) || family == netlist_family)
        return true;
    HDB_CMP_ACTION_PT_INSTANCE* cap = facade->get_cap_instance();
    HDB_CHIP* chip = cap != nullptr ? cap->begin_chip() : nullptr;
    std::string device_name = chip != nullptr ? chip->get_device()->get_name() : std::string();
    if (dstr_exists_dev_part_enum_by_string(device_name.c_str()))
        zfit_post_message(
            EZFIT_LEGACY_FLOW_RUN_ZSYN_WITH_FAMILY_PART(family_text(family), device_name.c_str()));
    else
        zfit_post_message(EZFIT_LEGACY_FLOW_RUN_ZSYN_WITH_FAMILY(family_text(family)));
    return false;
}

bool prepare_netlist(ZFIT_FRAMEWORK* options, HDB_CMP_ACTION_PT_INSTANCE* cap,
                     CDB_CHIP_DB_ENTRY* chip_entry) {
    CMP_FACADE* facade = zcu()->get_facade();
    bool ok = true;
    if (!options->m_fitter_eco && chip_entry->get_atom_netlist() == nullptr)
        internal_error("netlist", __LINE__);
    if (!options->m_compute_slack) {
        using DELETE_COMPARISON_DB = void (*)(const char*);
        reinterpret_cast<DELETE_COMPARISON_DB>(load_function(
            "toolkitutil", "ztk_db_util_delete_comparison_db"))(facade->get_revision_name().c_str());
    }
    const std::string& part = options->m_device_part;
    if (!part.empty() && !dstr_exists_dev_part_enum_by_string(part.c_str()) &&
        gen_stricmp(part.c_str(), "AUTO") != 0) {
        zfit_post_message(EZFIT_LEGACY_FLOW_PART_NOT_VALID(part.c_str()));
        ok = false;
    }
    DEV_FAMILY_ENUM family = chip_entry->get_user_family_enum();
    if (ok)
        ok = zcu_check_family_support(family_text(family));
    // Register packing and the reading of a settings file's assignments have no stand-in support.
    if (ok)
        ok = zcu()->set_assignments();
    if (ok)
        ok = set_up_device_part(facade, cap, part);
    if (ok)
        ok = zfit_check_fixara(zfit_get_fixara_state(), options);
    if (ok)
        ok = check_synthesis_family(facade, family);
    if (ok)
        zcu_prep_report_folder(zcu(), true);
    return ok;
}

bool apply_run_modes(ZFIT_FRAMEWORK* options) {
    CMP_FACADE* facade = zcu()->get_facade();
    facade->set_check_ios(options->m_check_ios);
    if (options->m_resource_allocation)
        cfg_set_value("fit_preplace_only", "on");
    if (options->m_pre_placement) {
        cfg_set_value("fit_stop_after_packing", "on");
        cfg_set_value("fit_report_lab_usage_stats", "on");
    }
    facade->set_early_timing_estimate(options->m_early_timing_estimate);
    facade->set_io_smart_recompile(options->m_io_smart_recompile);
    zcu_process_ini_vars(facade->get_cap_instance(), SECTION_FITTER_SWITCHES);
    zcu_process_ini_vars(facade->get_cap_instance(), SECTION_GENERAL_SWITCHES);
    if (options->m_check_ios && !check_family_support_trait(facade, TRAIT_CHECK_IOS, true))
        return false;
    if (!options->m_early_timing_estimate)
        return true;
    if (!check_family_support_trait(facade, TRAIT_EARLY_TIMING_ESTIMATE, false))
        return false;
    if (options->m_check_ios || options->m_io_smart_recompile) {
        zfit_post_message(EZFIT_LEGACY_FLOW_USE_EARLY_TIMING_ESTIMATE_ALONE());
        return false;
    }
    const HDB_ENUM_OPTION* option = HDB_ENUM_OPTION::get_enum_option(
        facade->get_action_pt_instance(), static_cast<ACF_VARIABLE_TYPE_ENUM>(637));
    if (option == nullptr || option->get_value() == 79 || option->get_value() == 80)
        return true;
    zfit_post_message(EZFIT_LEGACY_FLOW_EARLY_TIMING_ESTIMATE_REQUIRES_TDC());
    return false;
}

// ---- Execute ----

bool pinwatch_family_refused(ZFIT_FRAMEWORK* options, DEV_FAMILY_ENUM family) {
    if (!options->m_pinwatch)
        return false;
    DEV_FAMILY_MANAGER families;
    if (families.test_trait_of(family, TRAIT_PINWATCH_ON_ECO_FAMILY) ||
        cfg_is_on("has_fitter_eco_support_override", false)) {
        zfit_post_message(EZFIT_LEGACY_FLOW_PINWATCH_ON_ECO_FAMILY());
        return true;
    }
    if (families.test_trait_of(family, TRAIT_NO_PINWATCH) &&
        !families.test_trait_of(family, TRAIT_PINWATCH_ALLOWED)) {
        zfit_post_message(EZFIT_LEGACY_FLOW_NO_PINWATCH_NO_ECO_FAMILY());
        return true;
    }
    return false;
}

bool run_mpp_substate(ZFIT_FRAMEWORK* options, bool ok) {
    CMP_FACADE* facade = zcu()->get_facade();
    zcu_trigger_substate_ie("MPP");
    facade->set_progress_range(0, 10);
    ZFIT_PINWATCH_STATE* pinwatch = zfit_get_pinwatch_state();
    ZFIT_ECO_STATE* eco = zfit_get_eco_state(options);
    bool p = pinwatch->m_pinwatch || pinwatch->m_incremental_logiscan;
    bool f = pinwatch->m_full_selection_family;
    bool e = eco->m_fitter_eco;
    bool o = options->m_fitter_post_operations_only;
    if (!ok)
        return false;
    if ((!p || f) && !e && !o)
        return zfit_mpp_state_select_device(facade);
    if (!p && e)
        return zfit_set_up_eco_part(eco) && zfit_mpp_state_process_migration(zcu()->get_facade());
    if (!p && o)
        return zfit_mpp_state_process_migration(facade);
    return zfit_set_up_pinwatch_part(pinwatch) && zfit_mpp_state_process_migration(zcu()->get_facade());
}

} // namespace

bool ZFIT_FRAMEWORK::initialize_databases() {
    HDB_CMP_ACTION_PT_INSTANCE* cap = nullptr;
    CDB_CHIP_DB_ENTRY* chip_entry = nullptr;
    if (!prepare_databases(this, &cap, &chip_entry))
        return false;
    if (m_io_smart_recompile) {
        // The I/O smart recompile needs the routing netlist of an earlier fit; not available here.
        zfit_post_message(EZFIT_LEGACY_FLOW_RUN_ZFIT_FOR_IO_SMART_RECOMPILE());
        return false;
    }
    if (!prepare_netlist(this, cap, chip_entry))
        return false;
    return apply_run_modes(this);
}

bool ZFIT_FRAMEWORK::process_partitions() {
    return zfit_process_partitions(this);
}

bool ZFIT_FRAMEWORK::execute() {
    CMP_FACADE* facade = zcu()->get_facade();
    if (facade == nullptr)
        internal_error("facade != 0", __LINE__);
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    DEV_FAMILY_ENUM family = chip_entry != nullptr ? chip_entry->get_user_family_enum() : DEV_FAMILY_INVALID;
    if (pinwatch_family_refused(this, family))
        return false;
    bool ok = zcu_check_blackbox_resolved(facade);
    if (m_check_ios)
        zcu()->setup_exe_info(FLOW_CHECK_IOS);
    if (m_io_smart_recompile)
        zcu()->setup_exe_info(FLOW_IO_SMART_RECOMPILE);
    if (!m_check_ios && !m_io_smart_recompile) {
        if (ok && !zfit_check_pinwatch(zfit_get_pinwatch_state()))
            ok = false;
        if (ok && !zfit_check_eco(zfit_get_eco_state(this), this))
            ok = false;
        if (ok) {
            facade->set_write_post_operations_database(m_write_fitter_post_operations_database);
            facade->set_post_operations_only(m_fitter_post_operations_only);
        }
        if (ok)
            ok = process_partitions();
    } else if (ok) {
        ok = process_partitions();
    }

    bool fit_ok = false;
    if (!m_io_smart_recompile)
        fit_ok = run_mpp_substate(this, ok);
    else
        fit_ok = ok && zfit_mpp_state_process_migration(facade);

    if (!m_auto) {
        zcu_trigger_substate_ie("FITTER");
        facade->set_progress_range(10, 100);
        if (fit_ok)
            fit_ok = zfit_fitter_state_run(zcu(), this);
        HDB_CMP_ACTION_PT_INSTANCE* cap = facade->get_cap_instance();
        if (cap != nullptr && cap->get_smart_action() >= SMART_ACTION_FIRST_KEPT) {
            bool routed = fit_ok && chip_entry != nullptr && !chip_entry->is_re_netlist_empty();
            cap->set_smart_action(routed ? SMART_ACTION_FITTED : SMART_ACTION_FIRST_KEPT);
        }
        if (facade->is_mode_a() && zexe_is_ipc_mode())
            std::fputs("fitter_ran_dat\n", stdout);
        // The boundary-port manager of the stand-ins has no partition-split check.
    }

    std::string revision = facade->get_revision_name();
    std::string type_text = std::to_string(REPORT_TYPE_TEMPORARY);
    if (zfit_rdb_file_exists(revision.c_str(), type_text.c_str()))
        RDB_REPORT::delete_report(revision, static_cast<RDB_REPORT_TYPE>(REPORT_TYPE_TEMPORARY), nullptr);
    return fit_ok;
}

bool ZFIT_FRAMEWORK::write_reports(bool fit_ok, const char* command_line) {
    static const bool s_limit_switch_access = !cfg_is_on("zfit_disable_access_too_many_times_ini_ie", false);
    CMP_FACADE* facade = zcu()->get_facade();
    if (facade == nullptr)
        internal_error("facade != NULL", __LINE__);
    if (zfit_get_eco_state(this)->m_fitter_eco) {
        const HDB_ENUM_OPTION* option =
            HDB_ENUM_OPTION::get_enum_option(facade->get_action_pt_instance(), ECO_REPORT_OPTION);
        if (option != nullptr && static_cast<int>(option->get_value()) == ECO_REPORT_SKIP_VALUE) {
            zfit_debug("Skipping report generation for ECO compile");
            return fit_ok;
        }
    }
    if (!fit_ok && zfit_is_reusing_post_fit_netlists(this)) {
        zfit_debug("Re-using Post-fit Netlists: Skip writing reports if the fitter failed.");
        return false;
    }
    zcu_add_common_panels(zcu(), COMMON_FILE_CATEGORIES, COMMON_REPORT_TYPES, m_check_ios, false);
    // The summary update (type m_check_ios ? 9 : 2, status fit_ok ? 1 : 2) has no stand-in summary.
    (void)SUMMARY_FITTER, (void)SUMMARY_CHECK_IOS, (void)SUMMARY_STATUS_OK, (void)SUMMARY_STATUS_FAILED;
    zcu_output_report_to_file(zcu(), command_line, true, false);
    if (!tst_is_regtest_mode() && !zcu()->check_if_customer_release()) {
        std::string name;
        std::uint64_t count = 0;
        if (cfg_get_single_most_accessed_ini(name, count) && s_limit_switch_access &&
            count > SWITCH_ACCESS_LIMIT) {
            char count_text[32];
            std::snprintf(count_text, sizeof(count_text), "%" PRIu64, count);
            std::string text = "INI variable " + name + " was accessed " + count_text +
                               " times in the fitter.  Please fix this.";
            MSG_INTERNAL_ERROR::report(text.c_str(), ZFIT_TAG, __FILE__, __LINE__);
        }
    }
    // Back to the parent folder; a report's main folder has none and stays current.
    RDB_REPORT* report = facade->get_current_report();
    RDB_FOLDER_OBJECT* folder = report != nullptr ? report->get_current_folder() : nullptr;
    if (folder != nullptr && folder->get_parent() != nullptr)
        report->set_current_folder(folder->get_parent());
    return fit_ok;
}

bool ZFIT_FRAMEWORK::write_databases(bool ok) {
    if (!ok && zfit_is_reusing_post_fit_netlists(this)) {
        zfit_debug("Failed while re-using post-fit netlists: Results were not added to database.");
        return false;
    }
    bool result = true;
    CMP_FACADE* facade = zcu()->get_facade();
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    if (ok) {
        if (m_write_assignments)
            result = zcu()->write_assignments();
        if (zcu()->is_write_zsf())
            result = result && zcu()->write_zsf();
    }
    if (ok || !m_io_smart_recompile) {
        if (chip_entry != nullptr) {
            chip_entry->set_netlist_good(ok);
            chip_entry->set_fit_ran_early_timing_estimate(facade->is_early_timing_estimate());
            chip_entry->set_fit_ran_check_ios(facade->is_check_ios());
        }
        int stage =
            m_write_fitter_post_operations_database ? NAMED_STAGE_POST_OPERATIONS : NAMED_STAGE_FITTER;
        if (!zcu()->write_named_databases(ok, stage) || !result) {
            result = false;
        } else {
            const std::string cap_text = zcu()->get_cap();
            if (zfit_hdb_file_exists(cap_text.c_str(), DBM_TYPE_ASM))
                zfit_delete_hdb_file(cap_text.c_str(), DBM_TYPE_ASM);
            if (zfit_cdb_file_exists(cap_text.c_str(), DBM_TYPE_ASM))
                zfit_delete_cdb_file(cap_text.c_str(), DBM_TYPE_ASM);
            if (zfit_asm_labs_file_exists(cap_text.c_str()))
                zfit_delete_asm_labs_file(cap_text.c_str());
        }
        bool keep = ok || (!facade->is_mode_b() && !facade->is_mode_c() && !facade->is_mode_d());
        if (m_bp_manager != nullptr && keep && ok && !zfit_get_eco_state(this)->m_fitter_eco) {
            if (facade->is_early_timing_estimate()) {
                zfit_post_message(IZFIT_LEGACY_FLOW_ZID_AND_ETE_COMPILE());
            } else if (facade->is_check_ios()) {
                zfit_post_message(IZFIT_LEGACY_FLOW_ZID_AND_CHECK_IO_COMPILE());
            } else {
                zfit_debug("Invoking splitter at end of successful fit...");
                using SPLIT_START = bool (*)(CMP_FACADE*);
                if (!reinterpret_cast<SPLIT_START>(load_function("netpartition", "asplit_start"))(facade))
                    internal_error("split_ok", __LINE__);
            }
        }
    }
    return result;
}

bool ZFIT_FRAMEWORK::release_databases() {
    reinterpret_cast<void (*)()>(load_function("atomedit", "amm_destroy"))();
    if (m_bp_manager != nullptr) {
        using DELETE_MANAGER = void (*)(BPM_BOUNDARY_PORT_MANAGER*);
        reinterpret_cast<DELETE_MANAGER>(load_function("portbounds", "bpm_drl_boundary_port_manager_delete"))(
            m_bp_manager);
        m_bp_manager = nullptr;
    }
    return zcu()->release_databases();
}

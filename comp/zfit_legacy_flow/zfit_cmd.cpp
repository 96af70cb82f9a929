// The stages of run_legacy_fitter_flow: preparation, execute with its "MPP" and "FITTER" sub-states,
// reports, databases and release.
#include "zfit_cmd.h"

#include "zfit_compile_modes.h"
#include "zfit_eco.h"
#include "zfit_fitter_state.h"
#include "zfit_fixara.h"
#include "zfit_framework.h"
#include "zfit_mpp_state.h"
#include "zfit_msgs.h"
#include "zfit_partitions.h"
#include "zfit_pinwatch.h"
#include "zfit_prep_state.h"
#include "zfit_utils.h"

#include "assignbase/acf_variable.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomsettings/cga_interface.h"
#include "blockcfgdb/u2b_config_db.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/cmp_progress.h"
#include "compframe/cmp_project.h"
#include "compframe/cmp_project_save.h"
#include "compframe/zcu_device_name.h"
#include "compframe/zcu_framework.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_part_manager.h"
#include "devicetext/dev_strings.h"
#include "exeframe/zexe_framework.h"
#include "filecore/fio_file_system.h"
#include "frameusage/zcu_uw2.h"
#include "gencore/gen_env.h"
#include "gencore/gen_profile.h"
#include "gencore/gen_string.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "hierbase/hdb_synonyms.h"
#include "keyvaluebase/idb_database.h"
#include "logicstore/logdb_database.h"
#include "msgcore/msg_internal_error.h"
#include "netutil/cut_rpt_utility.h"
#include "netutil/cut_util.h"
#include "projectinfo/idu_project_info.h"
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_texts.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"
#include "testswitch/tst_switch.h"
#include "timingapi/tapi_db_manager.h"
#include "timingbase/tdb_manager.h"
#include "toolkitutil/ztk_pr_utility.h"

#include <cinttypes>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"ZFIT_REMOVE_TAPI_MANAGER_IN_ECO_FLOW",
                                          "has_fitter_eco_support_override",
                                          "zfit_disable_access_too_many_times_ini_ie", "zid_debug_ini"};
} // namespace

namespace {

const char* const ZFIT_TAG = "ZFIT_LEGACY_FLOW";
constexpr int PROFILE_LIMIT = 2147483647;

// Numbers of the outside enumerations the stages use.
constexpr int STAGE_ORDINARY = 4;
constexpr int STAGE_REUSE = 0;
constexpr int STAGE_POST_OPERATIONS_ONLY = 18;
constexpr int NAMED_STAGE_NONE = -1;
constexpr int NAMED_STAGE_AFTER_SYNTHESIS = 1;
constexpr int NAMED_STAGE_FITTER_DELETED = 3;
constexpr int NAMED_STAGE_AFTER_POST_OPERATIONS = 9;
constexpr int LOGDB_KIND_SYNTHESIS = 1;
constexpr int LOGDB_KIND_FITTER = 2;
constexpr int COMPILE_STATUS_FIT_SUCCESSFUL = 14;
constexpr int FAMILY_NONE = 0;
constexpr int FAMILY_UNKNOWN = 58;
constexpr int FAMILY_FIXARA = 45;
constexpr int FULL_SELECTION_FAMILIES[] = {2, 3, 4, 5, 22};
constexpr int TRAIT_PINWATCH_ON_ECO_FAMILY = 57;
constexpr int TRAIT_NO_PINWATCH = 126;
constexpr int TRAIT_PINWATCH_ALLOWED = 19;
constexpr int TRAIT_CHECK_IOS = 52;
constexpr int TRAIT_EARLY_TIMING_ESTIMATE = 18;
constexpr int TRAIT_IO_SMART_RECOMPILE = 51;
constexpr int PART_TRAIT_NOT_FITTABLE = 15;
constexpr int FLOW_CHECK_IOS = 11;
constexpr int FLOW_IO_SMART_RECOMPILE = 72;
constexpr int SMART_ACTION_FIRST_KEPT = 5;
constexpr int SMART_ACTION_FITTED = 9;
constexpr RDB_REPORT_TYPE REPORT_TYPE_COMPILER = 1;
constexpr RDB_REPORT_TYPE REPORT_TYPE_TEMPORARY = 12;
constexpr int RDB_FOLDER_KIND = 1;
constexpr int SECTION_FITTER_SWITCHES = 308;
constexpr int SECTION_GENERAL_SWITCHES = 654;
constexpr int WILDCARDS_FIRST = 20;
constexpr int WILDCARDS_SECOND = 23;
constexpr int SUMMARY_FITTER = 2;
constexpr int SUMMARY_CHECK_IOS = 9;
constexpr int SUMMARY_STATUS_OK = 1;
constexpr int SUMMARY_STATUS_FAILED = 2;
constexpr int NAMED_DATABASES_FITTER = 0;
constexpr int NAMED_DATABASES_POST_OPERATIONS = 2;
constexpr int TIMING_DB_FIRST_REMOVED = 0;
constexpr int TIMING_DB_LAST_REMOVED = 3;
constexpr int TIMING_DB_WRITTEN = 5;
constexpr std::uint64_t SWITCH_ACCESS_LIMIT = 2000000;
constexpr ACF_VARIABLE_TYPE_ENUM FAMILY_VARIABLE = static_cast<ACF_VARIABLE_TYPE_ENUM>(303);
constexpr ACF_VARIABLE_TYPE_ENUM DEVICE_VARIABLE = static_cast<ACF_VARIABLE_TYPE_ENUM>(551);
constexpr ACF_VARIABLE_TYPE_ENUM TDC_VARIABLE = static_cast<ACF_VARIABLE_TYPE_ENUM>(637);
constexpr ACF_VARIABLE_TYPE_ENUM ECO_REPORT_OPTION = static_cast<ACF_VARIABLE_TYPE_ENUM>(639);
constexpr int TDC_NORMAL_COMPILATION = 79;
constexpr int TDC_NORMAL_COMPILATION_ALT = 80;
constexpr int ECO_REPORT_SKIP_VALUE = 3;
constexpr int NETLIST_ATTRIBUTE_X = 28;
constexpr int NETLIST_ATTRIBUTE_Y = 31;
constexpr ulong32 NETLIST_ATTRIBUTE_Y_VALUE = 0xFFFFFFFFu;
constexpr int IDU_MODE_OFF = 0;
constexpr int IDU_MODE_MERGE = 1;
constexpr int IDU_MODE_ZID = 2;

// Database kinds: the second parts of the segment names.
const char* const DBM_TYPE_MAP_BB = "map_bb";
const char* const DBM_TYPE_MAP = "map";
const char* const DBM_TYPE_CMP = "cmp";
const char* const DBM_TYPE_ASM = "asm";
const char* const DBM_TYPE_FITTER_POST_OPERATIONS = "fitter_post_operations";

const std::vector<int> COMMON_FILE_CATEGORIES = {0, 4, 2, 1, 10, 12, 21, 0};
const std::vector<int> COMMON_REPORT_TYPES = {0, 3};

[[noreturn]] void internal_error(const char* text, int line) {
    MSG_INTERNAL_ERROR::report(text, ZFIT_TAG, __FILE__, line);
}

ZCU_FRAMEWORK* zcu() {
    return ZCU_FRAMEWORK::get_zcu_instance();
}

ZFIT_FRAMEWORK* options() {
    return ZFIT_FRAMEWORK::instance();
}

const char* family_text(DEV_FAMILY_ENUM family) {
    const char* text = dstr_get_user_string(family);
    return text != nullptr ? text : "";
}

bool is_valid_family(DEV_FAMILY_ENUM family) {
    return family != FAMILY_NONE && family != FAMILY_UNKNOWN;
}

bool is_full_selection_family(DEV_FAMILY_ENUM family) {
    for (int full : FULL_SELECTION_FAMILIES)
        if (family == full)
            return true;
    return false;
}

// The name of the action point's first hierarchy chip's device; "" without one.
std::string hierarchy_device_name(HDB_CMP_ACTION_PT_INSTANCE* cap) {
    HDB_CHIP* chip = cap != nullptr ? cap->begin_chip() : nullptr;
    return chip != nullptr ? chip->get_device()->get_name() : std::string();
}

// The action point's family assignment; internal error without one.
const HDB_STRING_OPTION* family_option(HDB_CMP_ACTION_PT_INSTANCE* cap) {
    const HDB_STRING_OPTION* option = HDB_STRING_OPTION::get_string_option(cap, FAMILY_VARIABLE);
    if (option == nullptr)
        internal_error("family_opt != 0", __LINE__);
    return option;
}

// ---- Preparation ----

bool family_has_trait(CMP_FACADE* facade, int trait, DEV_FAMILY_ENUM* family) {
    if (facade == nullptr)
        internal_error("facade != NULL", __LINE__);
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    if (chip_entry == nullptr)
        internal_error("chip_entry != NULL", __LINE__);
    *family = chip_entry->get_user_family_enum();
    return DEV_FAMILY_MANAGER().test_trait_of(*family, trait);
}

// An ordinary compile starts from synthesis: the fitter's log database and ".cmp.psl" file are replaced
// by the synthesis ones. The revision is a plain file name inside the database folder.
void replace_fitter_logs_with_synthesis_logs(const std::string& revision) {
    LOGDB_DATABASE::delete_database_file(revision, LOGDB_KIND_FITTER);
    LOGDB_DATABASE::copy_database_file(revision, LOGDB_KIND_SYNTHESIS, LOGDB_KIND_FITTER);
    const std::string name = gen_tolower(revision);
    const std::string cmp_psl = gen_generate_pdb_filename(name, "cmp", "psl");
    const std::string map_psl = gen_generate_pdb_filename(name, "map", "psl");
    FIO_FILE_SYSTEM::remove_if_exists(cmp_psl);
    FIO_FILE_SYSTEM::copy(map_psl, cmp_psl, true, false);
}

// The named database entries of the stage become the action point's; the fitter's stored results of an
// earlier run are dropped.
void take_named_entries(ZFIT_FRAMEWORK* framework, HDB_CMP_ACTION_PT_INSTANCE* cap,
                        const std::string& revision, int named_stage) {
    if (CDB_DB_ENTRIES* entries = CDB_CMP_ENTRY::read_named_db_entries(cap, named_stage))
        CDB_CMP_ENTRY::set_db_entries(cap, entries);
    CDB_CMP_ENTRY::delete_named_db_entries(revision.c_str(), NAMED_STAGE_FITTER_DELETED);
    zfit_delete_hdb_file(revision.c_str(), DBM_TYPE_CMP);
    zfit_delete_cdb_file(revision.c_str(), DBM_TYPE_CMP);
    if (!framework->m_pinwatch && !framework->m_incremental_logiscan)
        CDB_CHIP_DB_ENTRY::pdb_delete_pinwatch_info(cap->get_name().c_str());
}

} // namespace

bool zfit_check_ios_family_support(CMP_FACADE* facade) {
    DEV_FAMILY_ENUM family = DEV_FAMILY_INVALID;
    if (family_has_trait(facade, TRAIT_CHECK_IOS, &family))
        return true;
    zfit_post_message(EZFIT_LEGACY_FLOW_CHECK_IOS_NOT_SUPPORTED_FOR_FAMILY(family_text(family)));
    return false;
}

bool zfit_early_timing_estimate_family_support(CMP_FACADE* facade) {
    DEV_FAMILY_ENUM family = DEV_FAMILY_INVALID;
    if (family_has_trait(facade, TRAIT_EARLY_TIMING_ESTIMATE, &family))
        return true;
    zfit_post_message(EZFIT_LEGACY_FLOW_EARLY_TIMING_ESTIMATE_NOT_SUPPORTED_FOR_FAMILY(family_text(family)));
    return false;
}

void zfit_prepare_pinwatch_database(CMP_FACADE* facade, HDB_CMP_ACTION_PT_INSTANCE** out_cap, int* stage) {
    ZFIT_FRAMEWORK* framework = options();
    if (!framework->m_pinwatch && !framework->m_incremental_logiscan)
        internal_error("framework->m_pinwatch || framework->m_incremental_logiscan", __LINE__);
    *out_cap = nullptr;
    HDB_CMP_ACTION_PT_INSTANCE* cap = facade->open_action_point(zcu()->get_cap(), STAGE_REUSE);
    if (cap == nullptr)
        return;

    bool name_mgr_was_initialized = HDB_NAME_MGR::is_initialized();
    if (!name_mgr_was_initialized)
        HDB_NAME_MGR::init(cap);
    const std::string family = family_option(cap)->get_value();
    if (!name_mgr_was_initialized)
        HDB_NAME_MGR::uninit();
    zfit_debug("** Initialize database Family = %s **", family.c_str());

    if (dstr_exists_dev_family_enum_by_string(family.c_str()) &&
        is_full_selection_family(dstr_get_dev_family_enum_by_string(family.c_str()))) {
        // Device selection runs in full: the caller opens the action point again for an ordinary compile.
        name_mgr_was_initialized = HDB_NAME_MGR::is_initialized();
        if (!name_mgr_was_initialized)
            HDB_NAME_MGR::init(cap);
        HDB_NAME_MGR::open_cap_inst(cap);
        if (!name_mgr_was_initialized)
            HDB_NAME_MGR::uninit();
        HDB_CMP_ACTION_PT_INSTANCE::close_pdb_and_clear_cache(&cap, 0);
        *stage = STAGE_ORDINARY;
        HDB_NAME_MGR::close_cap_inst_for_delete(nullptr);
        return;
    }
    *out_cap = cap;
}

bool zfit_prepare_databases(HDB_CMP_ACTION_PT_INSTANCE** out_cap, CDB_CHIP_DB_ENTRY** out_chip) {
    ZFIT_FRAMEWORK* framework = options();
    CMP_FACADE* facade = zcu()->get_facade();
    if (facade == nullptr)
        internal_error("facade != NULL", __LINE__);
    const std::string cap_text = zcu()->get_cap();
    const bool proto = zfit_is_fixara_prototype_project(cap_text.c_str());
    if (!facade->open_databases(!framework->m_check_ios && !proto, framework->m_check_ios))
        return false;

    const bool reuse = framework->m_io_smart_recompile || framework->m_pinwatch ||
                       framework->m_incremental_logiscan || framework->m_fitter_eco;
    // Both segments are always tested (each sends its debug line).
    const bool hdb_merged = zfit_hdb_file_exists(cap_text.c_str(), DBM_TYPE_MAP_BB);
    const bool cdb_merged = zfit_cdb_file_exists(cap_text.c_str(), DBM_TYPE_MAP_BB);
    const bool merged = !framework->m_check_ios && hdb_merged && cdb_merged;
    int stage = framework->m_fitter_post_operations_only ? STAGE_POST_OPERATIONS_ONLY
                                                         : (reuse ? STAGE_REUSE : STAGE_ORDINARY);

    HDB_CMP_ACTION_PT_INSTANCE* cap = nullptr;
    if (framework->m_pinwatch || framework->m_incremental_logiscan)
        zfit_prepare_pinwatch_database(facade, &cap, &stage);
    if (cap == nullptr)
        cap = facade->open_action_point(cap_text, stage);
    const std::string revision = facade->get_revision_name();
    LOGDB_DATABASE::initialize(revision, LOGDB_KIND_FITTER);

    bool ok = cap != nullptr;
    bool earlier_fit_required = false;
    CDB_CHIP_DB_ENTRY* chip_entry = nullptr;
    if (cap != nullptr) {
        HDB_NAME_MGR::uninit();
        HDB_NAME_MGR::init(cap);
        zcu_process_ini_vars(cap, SECTION_FITTER_SWITCHES);
        zcu_process_ini_vars(cap, SECTION_GENERAL_SWITCHES);
        if (framework->m_fitter_eco) {
            ok = cap->test_compile_status(COMPILE_STATUS_FIT_SUCCESSFUL);
            earlier_fit_required = true;
        }
        int named_stage = NAMED_STAGE_NONE;
        if (ok && stage == STAGE_ORDINARY) {
            replace_fitter_logs_with_synthesis_logs(revision);
            named_stage = NAMED_STAGE_AFTER_SYNTHESIS;
        }
        if (ok && stage == STAGE_POST_OPERATIONS_ONLY)
            named_stage = NAMED_STAGE_AFTER_POST_OPERATIONS;
        if (ok && named_stage != NAMED_STAGE_NONE)
            take_named_entries(framework, cap, revision, named_stage);
    }

    if (framework->m_check_ios) {
        framework->m_check_ios_without_netlist = cap == nullptr;
        if (cap != nullptr) {
            facade->set_action_point(cap, 0);
            framework->m_check_ios_without_netlist = zcu_get_chip_entry(facade) == nullptr;
        }
        if (framework->m_check_ios_without_netlist && !merged) {
            // No synthesised netlist: a compilation is set up from the project's settings alone.
            const std::string& part = framework->m_device_part;
            ok = zfit_prep_state_open_project(facade, zcu()->get_project().c_str(), cap_text.c_str(),
                                              part.empty() ? nullptr : part.c_str());
            if (ok) {
                HDB_CMP_ACTION_PT_INSTANCE* local_cap_inst = facade->get_cap_instance();
                if (local_cap_inst == nullptr)
                    internal_error("local_cap_inst != 0", __LINE__);
                facade->set_action_point(local_cap_inst, 0);
                cap = local_cap_inst;
                framework->write_databases(true);
            }
        }
    }

    if (ok) {
        HDB_NAME_MGR::uninit();
        HDB_NAME_MGR::init(cap);
        facade->set_action_point(cap, 0);
        chip_entry = zcu_get_chip_entry(facade);
        ok = chip_entry != nullptr && is_valid_family(chip_entry->get_base_family_enum()) &&
             is_valid_family(chip_entry->get_user_family_enum());
        if (ok && chip_entry->get_atom_netlist() == nullptr) {
            if (!framework->m_check_ios) {
                ok = false;
            } else {
                CDB_ATOM_NETLIST* netlist = new (std::nothrow) CDB_ATOM_NETLIST;
                if (netlist == nullptr)
                    internal_error("netlist != NULL", __LINE__);
                chip_entry->set_atom_netlist(netlist);
                zfit_post_message(
                    WZFIT_LEGACY_FLOW_ZSYN_NOT_RUN_CHECK_IOS_WARNING(cap_text.c_str(), RDB_FITTER_CHECK_IOS));
            }
        }
        if (ok) {
            const DEV_FAMILY_ENUM family = chip_entry->get_user_family_enum();
            cga_init_for(family);
            if (ZCU_UW2_UTIL::uw2_enabled())
                ZCU_UW2_DETAILS::get_instance()->get_compilation_entry()->set_family(family_text(family));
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

bool zfit_set_up_device_part(CMP_FACADE* facade, const char* part_text) {
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    if (chip_entry == nullptr)
        internal_error("chip_entry != NULL", __LINE__);
    chip_entry->set_part_enum_for_timing(DEV_PART_INVALID);

    ZFIT_FRAMEWORK* framework = options();
    bool ok = true;
    if (zfit_get_eco_state(framework)->m_fitter_eco || framework->m_fitter_post_operations_only) {
        // The part of the earlier compilation stays the compile's device.
        const DEV_PART_ENUM part = chip_entry->get_part_enum();
        if (part > DEV_PART_INVALID && part < DEV_PART_GENERIC)
            ok = zcu_set_assignment(facade, DEVICE_VARIABLE, dstr_get_user_string(part));
    } else if (part_text != nullptr && *part_text != '\0') {
        ok = zcu_set_assignment(facade, DEVICE_VARIABLE, part_text);
    }
    if (!ok)
        return false;

    HDB_CMP_ACTION_PT_INSTANCE* cap = facade->get_cap_instance();
    const std::string device_name = hierarchy_device_name(cap);
    DEV_PART_MANAGER parts;
    if (parts.exists_part_enum_by_string(device_name)) {
        const DEV_PART_ENUM part = parts.get_part_enum_by_string(device_name);
        ok = parts.device_is_installed(parts.get_device_of(part), part) &&
             !parts.test_part_trait_of(part, PART_TRAIT_NOT_FITTABLE);
    } else {
        // "AUTO", or the name of the chip's family: device selection chooses a part of that family.
        ok = zcu_device_is_selected_automatically(device_name, chip_entry);
    }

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

bool zfit_check_synthesis_family(CMP_FACADE* facade, DEV_FAMILY_ENUM netlist_family) {
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    if (chip_entry == nullptr)
        internal_error("chip_entry != NULL", __LINE__);
    const DEV_FAMILY_ENUM family = chip_entry->get_user_family_enum();
    const std::string device_name = hierarchy_device_name(facade->get_cap_instance());
    if (!is_valid_family(family) || !is_valid_family(netlist_family) || family == netlist_family)
        return true;

    const ZFIT_FIXARA_STATE* fixara = zfit_get_fixara_state();
    if (family == FAMILY_FIXARA && fixara->m_fixara_compile && fixara->m_prototype_import_compile) {
        zfit_debug("Netlist imported, but not prepared for Fixara");
        zfit_post_message(EZFIT_LEGACY_FLOW_FITTER_FX_IMPORTED_BUT_NOT_PREPARED_FOR_FX());
    } else if (dstr_exists_dev_part_enum_by_string(device_name.c_str())) {
        zfit_post_message(
            EZFIT_LEGACY_FLOW_RUN_ZSYN_WITH_FAMILY_PART(family_text(family), device_name.c_str()));
    } else {
        zfit_post_message(EZFIT_LEGACY_FLOW_RUN_ZSYN_WITH_FAMILY(family_text(family)));
    }
    return false;
}

void zfit_clean_report_folder(const char* report_name) {
    RDB_REPORT* report =
        RDB_REPORT::get_report(report_name != nullptr ? report_name : "", REPORT_TYPE_COMPILER, nullptr);
    RDB_FOLDER_OBJECT* folder = report != nullptr ? report->get_main_folder() : nullptr;
    if (folder == nullptr)
        return;
    RDB_OBJECT_LIST* obj_list = folder->get_object_list();
    if (obj_list == nullptr)
        internal_error("obj_list != 0", __LINE__);
    for (auto iter = obj_list->begin(); iter != obj_list->end();) {
        RDB_OBJECT* object = *iter;
        if (object == nullptr)
            internal_error("*iter != 0", __LINE__);
        const std::string& name = object->get_name();
        if (object->get_type() == RDB_FOLDER_KIND && gen_stricmp(name.c_str(), RDB_TECHNOLOGY_MAPPER) != 0 &&
            gen_stricmp(name.c_str(), RDB_PARTITION_MERGE) != 0) {
            iter = obj_list->erase(iter);
            delete object;
        } else {
            ++iter;
        }
    }
}

bool zfit_prepare_netlist(HDB_CMP_ACTION_PT_INSTANCE* cap, CDB_CHIP_DB_ENTRY* chip_entry) {
    ZFIT_FRAMEWORK* framework = options();
    CMP_FACADE* facade = zcu()->get_facade();
    bool ok = true;
    if (!framework->m_fitter_eco) {
        CDB_ATOM_NETLIST* netlist = chip_entry->get_atom_netlist();
        if (netlist == nullptr)
            internal_error("netlist", __LINE__);
        netlist->set_int_attribute(NETLIST_ATTRIBUTE_X, 0);
        if (!framework->m_pinwatch && !framework->m_incremental_logiscan)
            netlist->set_int_attribute(NETLIST_ATTRIBUTE_Y, static_cast<long32>(NETLIST_ATTRIBUTE_Y_VALUE));
    }

    if (!framework->m_compute_slack) {
        IDU_PROJECT_INFO project_info;
        TAPI_DB_MANAGER* tapi = tapi_get_db_manager(nullptr);
        if (project_info.load_data(1) &&
            project_info.get_effective_incremental_compilation_mode() == IDU_MODE_ZID) {
            zfit_debug("Preserving but invalidating TAPI for ZIC iDAT...");
            tapi->invalidate();
        } else {
            static const bool s_remove = cfg_is_on("ZFIT_REMOVE_TAPI_MANAGER_IN_ECO_FLOW", false);
            if (!framework->m_fitter_eco || s_remove) {
                tapi->remove_database(0);
                tapi->remove_database(1);
            } else {
                tapi->invalidate();
            }
        }
        TDB_MANAGER* tdb = tdb_get_manager(nullptr);
        tdb->save();
        if (project_info.get_effective_incremental_reuse_mode() == 0) {
            using DELETE_COMPARISON_DB = void (*)(const char*);
            reinterpret_cast<DELETE_COMPARISON_DB>(zfit_load_function(
                "toolkitutil", "ztk_db_util_delete_comparison_db"))(facade->get_revision_name().c_str());
        }
        tdb->prepare_for_fit(true);
    }

    const std::string& part = framework->m_device_part;
    if (!part.empty() && !dstr_exists_dev_part_enum_by_string(part.c_str()) &&
        gen_stricmp(part.c_str(), "AUTO") != 0) {
        zfit_post_message(EZFIT_LEGACY_FLOW_PART_NOT_VALID(part.c_str()));
        ok = false;
    }

    DEV_FAMILY_ENUM family = DEV_FAMILY_INVALID;
    if (ok) {
        family = chip_entry->get_user_family_enum();
        ok = zcu_check_family_support(family_text(family));
        if (ok && !framework->m_packed_register.empty()) {
            const ACF_VARIABLE_TYPE_ENUM variable = acf_get_register_packing_variable(family);
            if (variable != ACF_VARIABLE_TYPE_NONE)
                zcu()->add_assignment(variable, framework->m_packed_register);
            else
                zfit_post_message(
                    WZFIT_LEGACY_FLOW_REGISTER_PACKING_NOT_SUPPORTED_FOR_FAMILY(family_text(family)));
        }
    }

    if (framework->m_read_assignments || zcu()->is_read_zsf()) {
        if (!ok)
            return false;
        if (!zfit_set_up_device_part(facade, ""))
            return false;
        if (!zcu_read_acf_assignment(facade, nullptr, nullptr, !framework->m_check_ios_without_netlist,
                                     part.c_str()))
            return false;
        if (!zcu_check_family_support(family_option(cap)->get_value().c_str()))
            return false;
    }

    if (ok)
        ok = zcu()->set_assignments();
    if (ok)
        ok = zfit_set_up_device_part(facade, part.c_str());
    if (ok)
        ok = zfit_check_fixara(zfit_get_fixara_state(), framework);
    if (ok)
        ok = zfit_check_synthesis_family(facade, family);
    if (ok) {
        zfit_clean_report_folder(cap->get_name().c_str());
        zcu_prep_report_folder(zcu(), true);
    }
    return ok;
}

bool zfit_prepare_io_smart_recompile(HDB_CMP_ACTION_PT_INSTANCE* cap, CDB_CHIP_DB_ENTRY* chip_entry) {
    ZFIT_FRAMEWORK* framework = options();
    CMP_FACADE* facade = zcu()->get_facade();
    if (chip_entry == nullptr)
        internal_error("chip_entry != 0", __LINE__);

    bool ok = false;
    std::string device_name;
    if (cap->test_compile_status(COMPILE_STATUS_FIT_SUCCESSFUL)) {
        const CDB_RE_NETLIST* re_netlist = chip_entry->get_re_netlist();
        if (re_netlist == nullptr || !re_netlist->has_nodes())
            internal_error("chip_entry->get_re_netlist()->has_nodes()", __LINE__);
        bool failed = false;
        DEV_FAMILY_ENUM family = chip_entry->get_user_family_enum();
        if (const HDB_STRING_OPTION* option = HDB_STRING_OPTION::get_string_option(cap, FAMILY_VARIABLE)) {
            DEV_FAMILY_MANAGER families;
            family = families.get_family_enum_by_string(option->get_value());
            const DEV_FAMILY_ENUM base = families.get_base_family_enum(family);
            if (!families.test_trait_of(base, TRAIT_IO_SMART_RECOMPILE)) {
                zfit_post_message(EZFIT_LEGACY_FLOW_IO_SMART_RECOMPILE_FOR_KORRIN_ONLY());
                failed = true;
            }
            facade->set_family(family);
            chip_entry->set_base_family_enum(base);
            chip_entry->set_user_family_enum(family);
            device_name = chip_entry->get_device_name();
            DEV_PART_MANAGER parts;
            DEV_PART_ENUM part = DEV_PART_GENERIC;
            if (parts.exists_part_enum_by_string(device_name)) {
                zfit_debug("Reseting Facade's part_enum to %s", device_name.c_str());
                part = parts.get_part_enum_by_string(device_name);
            }
            facade->set_part(part);
            chip_entry->set_part_enum(part);
        }
        if (!failed)
            ok = zcu_check_family_support(family_text(family));
    } else {
        zfit_debug(
            "Error: zentor_fit should have been run succesfully before doing check or IO smart recompile");
        zfit_post_message(EZFIT_LEGACY_FLOW_RUN_ZFIT_FOR_IO_SMART_RECOMPILE());
    }

    if (!framework->m_read_assignments && !zcu()->is_read_zsf()) {
        zfit_post_message(EZFIT_LEGACY_FLOW_ZFIT_READ_ASSIGNMENT_NOT_ON_FOR_IO_SMART_RECOMPILE());
        return false;
    }
    if (ok)
        ok = zcu_read_acf_assignment(facade, nullptr, nullptr, true, nullptr);
    if (ok)
        ok = zcu_check_family_support(family_option(cap)->get_value().c_str());
    if (ok)
        ok = zcu()->set_assignments();
    if (ok)
        ok = zfit_set_up_device_part(facade, device_name.c_str());
    if (ok) {
        zfit_clean_report_folder(cap->get_name().c_str());
        zcu_prep_report_folder(zcu(), true);
    }
    return ok;
}

bool zfit_apply_run_modes() {
    ZFIT_FRAMEWORK* framework = options();
    CMP_FACADE* facade = zcu()->get_facade();
    facade->set_check_ios(framework->m_check_ios);
    if (framework->m_resource_allocation)
        cfg_set_value("fit_preplace_only", "on");
    if (framework->m_pre_placement) {
        cfg_set_value("fit_stop_after_packing", "on");
        cfg_set_value("fit_report_lab_usage_stats", "on");
    }
    facade->set_early_timing_estimate(framework->m_early_timing_estimate);
    facade->set_io_smart_recompile(framework->m_io_smart_recompile);
    zcu_process_ini_vars(facade->get_cap_instance(), SECTION_FITTER_SWITCHES);
    zcu_process_ini_vars(facade->get_cap_instance(), SECTION_GENERAL_SWITCHES);
    if (framework->m_check_ios && !zfit_check_ios_family_support(facade))
        return false;
    if (!framework->m_early_timing_estimate)
        return true;
    if (!zfit_early_timing_estimate_family_support(facade))
        return false;
    if (framework->m_check_ios || framework->m_io_smart_recompile) {
        zfit_post_message(EZFIT_LEGACY_FLOW_USE_EARLY_TIMING_ESTIMATE_ALONE());
        return false;
    }
    const HDB_ENUM_OPTION* option =
        HDB_ENUM_OPTION::get_enum_option(facade->get_action_pt_instance(), TDC_VARIABLE);
    if (option == nullptr || option->get_value() == TDC_NORMAL_COMPILATION ||
        option->get_value() == TDC_NORMAL_COMPILATION_ALT)
        return true;
    zfit_post_message(EZFIT_LEGACY_FLOW_EARLY_TIMING_ESTIMATE_REQUIRES_TDC());
    return false;
}

bool zfit_check_incremental_design() {
    IDU_PARTITION_MANAGER* idu_mgr = IDU_PARTITION_MANAGER::get_instance(1, false, false);
    if (idu_mgr == nullptr)
        internal_error("idu_mgr", __LINE__);
    if (idu_mgr->test_state_flag())
        return false;
    IDU_PROJECT_INFO project_info;
    if (!project_info.load_data(1))
        return true;
    const int mode = project_info.get_effective_incremental_compilation_mode();
    zfit_debug("IDU operating mode: %d", mode);

    const std::string cap_text = zcu()->get_cap();
    const char* base = cap_text.c_str();
    if (!zfit_cdb_file_exists(base, DBM_TYPE_MAP_BB)) {
        if (mode == IDU_MODE_OFF)
            return true;
        zfit_post_message(EZFIT_LEGACY_FLOW_ZSYN_NOT_RUN_FOR_ZIC(base));
        return false;
    }
    const bool boundary_ports = zfit_bpm_file_exists(base, DBM_TYPE_MAP);
    if (boundary_ports) {
        if (mode == IDU_MODE_OFF) {
            if (zfit_bpm_file_time(base, DBM_TYPE_MAP) < zfit_cdb_file_time(base, DBM_TYPE_MAP))
                return true;
            zfit_post_message(EZFIT_LEGACY_FLOW_ZSYN_RUN_FOR_ZIC(base));
            return false;
        }
        if (mode == IDU_MODE_MERGE) {
            zfit_post_message(EZFIT_LEGACY_FLOW_MERGE_RUN_FOR_ZIC(base));
            return false;
        }
        return true;
    }
    if (mode == IDU_MODE_ZID) {
        zfit_post_message(EZFIT_LEGACY_FLOW_MERGE_RUN_FOR_ZIS(base));
        return false;
    }
    return true;
}

namespace {

// ---- Execute ----

bool pinwatch_family_refused(ZFIT_FRAMEWORK* framework, DEV_FAMILY_ENUM family) {
    if (!framework->m_pinwatch)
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

// The "MPP" sub-state: device selection, or migration processing where the run keeps an earlier part.
bool run_mpp_substate(ZFIT_FRAMEWORK* framework, bool ok) {
    GEN_PROFILER profiler(ZFIT_TAG, "MPP", PROFILE_LIMIT);
    zcu_trigger_substate_ie("MPP");
    zcu()->get_facade()->set_progress_range(0, 10);
    gen_meminfo_report_dll_usage("MPP", "start");

    ZFIT_PINWATCH_STATE* pinwatch = zfit_get_pinwatch_state();
    ZFIT_ECO_STATE* eco = zfit_get_eco_state(framework);
    const bool p = pinwatch->m_pinwatch || pinwatch->m_incremental_logiscan;
    const bool f = pinwatch->m_full_selection_family;
    const bool e = eco->m_fitter_eco;
    const bool o = framework->m_fitter_post_operations_only;
    if (!ok)
        return false;
    if ((!p || f) && !e && !o)
        return zfit_mpp_state_select_device(zcu()->get_facade());
    if (!p && e)
        return zfit_set_up_eco_part(eco) && zfit_mpp_state_process_migration(zcu()->get_facade());
    if (!p && o)
        return zfit_mpp_state_process_migration(zcu()->get_facade());
    return zfit_set_up_pinwatch_part(pinwatch) && zfit_mpp_state_process_migration(zcu()->get_facade());
}

// The "FITTER" sub-state.
bool run_fitter_substate(ZFIT_FRAMEWORK* framework, CMP_FACADE* facade, bool fit_ok) {
    zcu_trigger_substate_ie("FITTER");
    facade->set_progress_range(10, 100);
    gen_meminfo_report_dll_usage("FITTER", "start");
    if (fit_ok)
        fit_ok = zfit_fitter_state_run(zcu(), framework);
    gen_meminfo_report_dll_usage("FITTER", "end");
    HDB_SYNONYMS_MANAGER::print_conflict_wildcards();

    if (HDB_CMP_ACTION_PT_INSTANCE* cap = facade->get_cap_instance()) {
        if (cap->get_smart_action() >= SMART_ACTION_FIRST_KEPT) {
            CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
            const CDB_RE_NETLIST* re_netlist = chip_entry != nullptr ? chip_entry->get_re_netlist() : nullptr;
            const bool routed = fit_ok && re_netlist != nullptr && re_netlist->has_nodes();
            cap->set_smart_action(routed ? SMART_ACTION_FITTED : SMART_ACTION_FIRST_KEPT);
        }
    }
    if (facade->is_mode_a() && zexe_is_ipc_mode()) {
        std::fputs("fitter_ran_dat\n", stdout);
        std::fflush(stdout);
    }
    if (fit_ok && framework->m_bp_manager != nullptr && !framework->m_bp_manager->check_partitions(true)) {
        if (cfg_is_on("zid_debug_ini", false))
            internal_error("partitions_ok", __LINE__);
        zfit_post_message(WZFIT_LEGACY_FLOW_PARTITIONS_BAD());
        zfit_debug("ERROR: partitions not safe to split!");
    }
    return fit_ok;
}

// The netlist splitter of the incremental-design flow, after a successful fit.
void run_splitter(CMP_FACADE* facade) {
    GEN_PROFILER profiler(ZFIT_TAG, "asplit", PROFILE_LIMIT);
    zfit_debug("Invoking splitter at end of successful fit...");
    using SPLIT_START = bool (*)(CMP_FACADE*);
    if (!reinterpret_cast<SPLIT_START>(zfit_load_function("netpartition", "asplit_start"))(facade))
        internal_error("split_ok", __LINE__);
}

} // namespace

bool ZFIT_FRAMEWORK::initialize_databases() {
    HDB_CMP_ACTION_PT_INSTANCE* cap = nullptr;
    CDB_CHIP_DB_ENTRY* chip_entry = nullptr;
    if (!zfit_prepare_databases(&cap, &chip_entry))
        return false;
    const bool prepared = m_io_smart_recompile ? zfit_prepare_io_smart_recompile(cap, chip_entry)
                                               : zfit_prepare_netlist(cap, chip_entry);
    if (!prepared)
        return false;
    if (!zfit_apply_run_modes())
        return false;
    HDB_SYNONYMS_MANAGER::initialize_wildcards(cap, WILDCARDS_FIRST);
    HDB_SYNONYMS_MANAGER::initialize_wildcards(cap, WILDCARDS_SECOND);
    if (!m_check_ios)
        return zfit_check_incremental_design();
    return true;
}

bool ZFIT_FRAMEWORK::process_partitions() {
    return zfit_process_partitions(this);
}

bool ZFIT_FRAMEWORK::execute() {
    GEN_PROFILER profiler(ZFIT_TAG, "Execute ZFIT Framework", PROFILE_LIMIT, "Fitter - Other");
    CMP_FACADE* facade = zcu()->get_facade();
    if (facade == nullptr)
        internal_error("facade != 0", __LINE__);
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    const DEV_FAMILY_ENUM family =
        chip_entry != nullptr ? chip_entry->get_user_family_enum() : DEV_FAMILY_INVALID;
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
    CMP_STAGE_TIMER selection_stage("Device selection");
    if (!m_io_smart_recompile)
        fit_ok = run_mpp_substate(this, ok);
    else
        fit_ok = ok && zfit_mpp_state_process_migration(facade);
    selection_stage.done(fit_ok);

    if (!m_auto)
        fit_ok = run_fitter_substate(this, facade, fit_ok);

    const std::string revision = facade->get_revision_name();
    const std::string type_text = rdb_report_type_to_string(REPORT_TYPE_TEMPORARY);
    if (zfit_rdb_file_exists(revision.c_str(), type_text.c_str()))
        RDB_REPORT::delete_report(revision, REPORT_TYPE_TEMPORARY, nullptr);
    return fit_ok;
}

bool ZFIT_FRAMEWORK::write_reports(bool fit_ok, const char* command_line) {
    GEN_PROFILER profiler(ZFIT_TAG, "write_reports", PROFILE_LIMIT, "Reports & Databases");
    static const bool s_limit_switch_access = !cfg_is_on("zfit_disable_access_too_many_times_ini_ie", false);
    CMP_FACADE* facade = zcu()->get_facade();
    const HDB_ENUM_OPTION* eco_report_option =
        facade != nullptr ? HDB_ENUM_OPTION::get_enum_option(facade->get_cap_instance(), ECO_REPORT_OPTION)
                          : nullptr;
    // The option exists only with a facade, which the ECO record needs.
    if (eco_report_option != nullptr &&
        static_cast<int>(eco_report_option->get_value()) == ECO_REPORT_SKIP_VALUE &&
        zfit_get_eco_state(this)->m_fitter_eco) {
        zfit_debug("Skipping report generation for ECO compile");
        return fit_ok;
    }
    if (!fit_ok && zfit_is_reusing_post_fit_netlists(this)) {
        zfit_debug("Re-using Post-fit Netlists: Skip writing reports if the fitter failed.");
        return false;
    }
    if (facade == nullptr)
        internal_error("facade != NULL", __LINE__);

    zcu_add_common_panels(zcu(), COMMON_FILE_CATEGORIES, COMMON_REPORT_TYPES, m_check_ios, false);
    CUT_RPT_UTILITY(facade).update_summary(m_check_ios ? SUMMARY_CHECK_IOS : SUMMARY_FITTER,
                                           fit_ok ? SUMMARY_STATUS_OK : SUMMARY_STATUS_FAILED, false, false,
                                           false);
    // A report that cannot be written fails the run; the report database has said which file.
    const bool written = zcu_output_report_to_file(zcu(), command_line, true, false);

    if (!tst_is_regtest_mode() && !zcu()->check_if_customer_release()) {
        std::string name;
        std::uint64_t count = 0;
        if (cfg_get_single_most_accessed_ini(name, count) && s_limit_switch_access &&
            count > SWITCH_ACCESS_LIMIT) {
            char count_text[32];
            std::snprintf(count_text, sizeof(count_text), "%" PRIu64, count);
            const std::string text = std::string("INI variable ") + name + " was accessed " + count_text +
                                     " times in the fitter.  Please fix this.";
            MSG_INTERNAL_ERROR::report(text.c_str(), ZFIT_TAG, __FILE__, __LINE__);
        }
    }

    // Back to the parent folder; a report's main folder has none and stays current.
    RDB_REPORT* report = facade->get_current_report();
    RDB_FOLDER_OBJECT* folder = report != nullptr ? report->get_current_folder() : nullptr;
    if (folder != nullptr && folder->get_parent() != nullptr)
        report->set_current_folder(folder->get_parent());
    return fit_ok && written;
}

// The fitted project goes into the db folder for the processes after the fitter (the assembler host).
static bool zfit_save_fitted_project(bool ok, const CDB_CHIP_DB_ENTRY* chip_entry) {
    std::string error;
    if (cmp_save_run_fitted_project(ok, chip_entry, &error))
        return true;
    // A full disk or a folder that cannot be written is the user's to mend: an error, not an internal one.
    cmp_post_cannot_save_fitted_project(error);
    return false;
}

bool ZFIT_FRAMEWORK::write_databases(bool ok) {
    GEN_PROFILER profiler(ZFIT_TAG, "write_databases", PROFILE_LIMIT, "Reports & Databases");
    if (!ok && zfit_is_reusing_post_fit_netlists(this)) {
        zfit_debug("Failed while re-using post-fit netlists: Results were not added to database.");
        return false;
    }
    bool result = true;
    CMP_FACADE* facade = zcu()->get_facade();
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    if (ok) {
        if (chip_entry != nullptr && chip_entry->get_u2b_config_db() != nullptr)
            chip_entry->get_u2b_config_db()->synch_database_to_atom_netlist();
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

        TAPI_DB_MANAGER* tapi = tapi_get_db_manager(nullptr);
        if (m_bp_manager != nullptr)
            for (int db = TIMING_DB_FIRST_REMOVED; db <= TIMING_DB_LAST_REMOVED; ++db)
                tapi->remove_database(db);
        if ((facade->is_mode_a() || facade->is_early_timing_estimate()) && chip_entry != nullptr)
            tapi->write_database(TIMING_DB_WRITTEN);
        tdb_get_manager(nullptr)->save();
        if (LOGDB_DATABASE::get_database() != nullptr)
            LOGDB_DATABASE::commit_database();

        const int named_stage = m_write_fitter_post_operations_database ? NAMED_DATABASES_POST_OPERATIONS
                                                                        : NAMED_DATABASES_FITTER;
        if (!zcu()->write_named_databases(ok, named_stage) || !result) {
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

        if (!zfit_save_fitted_project(ok && result, chip_entry))
            result = false;

        const std::string revision = facade->get_revision_name();
        if (IDB_DATABASE* key_values = IDB_DATABASE::get_instance()) {
            key_values->write_to_disk(revision, nullptr);
            IDB_DATABASE::set_default(nullptr);
        }

        const bool keep = ok || (!facade->is_mode_b() && !facade->is_mode_c() && !facade->is_mode_d());
        if (m_bp_manager != nullptr && keep) {
            if (!m_bp_manager->is_zid_flow())
                internal_error("m_bp_manager->is_zid_flow()", __LINE__);
            if (m_write_fitter_post_operations_database) {
                zfit_debug("   using DBM_TYPE_FITTER_POST_OPERATIONS");
                m_bp_manager->save_bp_info(revision, DBM_TYPE_FITTER_POST_OPERATIONS);
            } else {
                zfit_debug("   using DBM_TYPE_CMP");
                m_bp_manager->save_bp_info(revision, DBM_TYPE_CMP);
            }
            if (ok && !zfit_get_eco_state(this)->m_fitter_eco && m_bp_manager->check_partitions(false)) {
                if (facade->is_early_timing_estimate())
                    zfit_post_message(IZFIT_LEGACY_FLOW_ZID_AND_ETE_COMPILE());
                else if (facade->is_check_ios())
                    zfit_post_message(IZFIT_LEGACY_FLOW_ZID_AND_CHECK_IO_COMPILE());
                else
                    run_splitter(facade);
            }
        }
    }
    ZTK_PR_UTILITY::destroy();
    return result;
}

bool ZFIT_FRAMEWORK::release_databases() {
    GEN_PROFILER profiler(ZFIT_TAG, "release_databases", PROFILE_LIMIT, "Reports & Databases");
    tapi_get_db_manager(nullptr)->read_database(TIMING_DB_WRITTEN);
    HDB_SYNONYMS_MANAGER::release_wildcards();
    if (LOGDB_DATABASE::get_database() != nullptr)
        LOGDB_DATABASE::unload_database();
    TDB_MANAGER* tdb = tdb_get_manager(nullptr);
    tdb->end_netlist();
    tdb->free_netlist(false);
    reinterpret_cast<void (*)()>(zfit_load_function("atomedit", "amm_destroy"))();
    zfit_delete_bp_manager(this);
    return zcu()->release_databases();
}

#include "fit2_database_expert.h"

#include "fit2_msgs.h"
#include "fit2_report_manager.h"
#include "fit2_state_env.h"
#include "fit2_utils.h"

#include "appnames/fstr_app_names.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_atm_file.h"
#include "atomsettings/cga_interface.h"
#include "blockcfgbase/dbcm_db_manager.h"
#include "blockcfgdb/u2b_config_db.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/cmp_project_save.h"
#include "compframe/zcu_device_name.h"
#include "compframe/zcu_framework.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_part_manager.h"
#include "devicetext/dev_strings.h"
#include "dynload/thr_drl.h"
#include "exeframe/zexe_framework.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_path.h"
#include "frameusage/zcu_uw2.h"
#include "gencore/gen_env.h"
#include "gencore/gen_profile.h"
#include "gencore/gen_string.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_section.h"
#include "hierbase/hdb_synonyms.h"
#include "keyvaluebase/idb_database.h"
#include "logicstore/logdb_database.h"
#include "memcore/mem_core.h"
#include "mpp_interface.h"
#include "msgcore/msg_internal_error.h"
#include "netutil/cut_atom_dumper.h"
#include "netutil/cut_equation_files.h"
#include "netutil/cut_netlist_checks.h"
#include "netutil/cut_rpt_logic_stats.h"
#include "netutil/cut_rpt_utility.h"
#include "netutil/cut_util.h"
#include "portmapbase/u2b2_port_map_db.h"
#include "portmapcfg/u2b2_cfg_db_manager.h"
#include "projectinfo/idu_project_info.h"
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_report.h"
#include "rpt_manager.h"
#include "settingsfile/cfg_settings.h"
#include "testswitch/tst_switch.h"
#include "timingapi/tapi_db_manager.h"
#include "timingbase/tdb_manager.h"
#include "toolkitutil/ztk_pr_utility.h"
#include "toolkitutil/ztk_zic_utility.h"

#include "fit_post_fitting_names_sys.h"

#include <cinttypes>
#include <cstdio>
#include <memory>
#include <string>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"cmp_final_atom_dump",
                                          "fit2_all_family_tcl_fitter_support",
                                          "fmain_dump_fit_entry_atm_netlist",
                                          "fmain_dump_fit_entry_netlist",
                                          "test_duplicate_names",
                                          "zfit_bp_manager_debug",
                                          "zfit_disable_access_too_many_times_ini_ie",
                                          "zfit_final_atom_dump"};
} // namespace

namespace {

const char* const TAG = "FIT2";
const char* const FILE_NAME = __FILE__;
constexpr int PROFILE_LIMIT = 2147483647;
const char* const REPORTS_AND_DATABASES = "Reports & Databases";

// Numbers of the outside enumerations the steps pass.
constexpr int STAGE_ORDINARY = 4;
constexpr int NAMED_STAGE_AFTER_SYNTHESIS = 1;
constexpr int NAMED_STAGE_FITTER_DELETED = 3;
constexpr int LOGDB_KIND_SYNTHESIS = 1;
constexpr int LOGDB_KIND_FITTER = 2;
constexpr int SECTION_FITTER_SWITCHES = 308;
constexpr int SECTION_GENERAL_SWITCHES = 654;
constexpr int WILDCARDS_FIRST = 20;
constexpr int WILDCARDS_SECOND = 23;
constexpr int FAMILY_NONE = 0;
constexpr int FAMILY_UNKNOWN = 58;
constexpr int TRAIT_TCL_FITTER = 190;
constexpr int TRAIT_TCL_FITTER_FORCED = 191;
constexpr int PART_TRAIT_NOT_FITTABLE = 15;
constexpr int COMPILE_STATUS_FIT_FAILED = 13;
constexpr int COMPILE_STATUS_FIT_SUCCESSFUL = 14;
constexpr int SUMMARY_FITTER = 2;
constexpr int SUMMARY_STATUS_OK = 1;
constexpr int SUMMARY_STATUS_FAILED = 2;
constexpr int IDU_MODE_MERGE = 1;
constexpr int IDU_MODE_ZID = 2;
constexpr int TIMING_DB_LAST_REMOVED = 3;
constexpr int TIMING_DB_WRITTEN = 5;
constexpr int NETLIST_PROPERTY_X = 28;
constexpr int NETLIST_PROPERTY_Y = 31;
constexpr ulong32 NETLIST_PROPERTY_Y_VALUE = 0xFFFFFFFFu;
constexpr std::uint64_t SWITCH_ACCESS_LIMIT = 2000000;
constexpr int ATM_VERSION = 5;
constexpr int ATM_FORMAT = 8;
constexpr ACF_VARIABLE_TYPE_ENUM DEVICE_VARIABLE = static_cast<ACF_VARIABLE_TYPE_ENUM>(551);
const std::vector<int> COMMON_FILE_CATEGORIES = {0, 4, 2, 1, 10, 12, 21, 0};
const std::vector<int> COMMON_REPORT_TYPES = {0, 3};

[[noreturn]] void internal_error(const char* text, int line) {
    MSG_INTERNAL_ERROR::report(text, TAG, FILE_NAME, line);
}

#define FIT2_CHECK(cond, text)                                                                               \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            internal_error((text), __LINE__);                                                                \
    } while (false)

bool is_valid_family(DEV_FAMILY_ENUM family) {
    return family != FAMILY_NONE && family != FAMILY_UNKNOWN;
}

const char* user_text(DEV_FAMILY_ENUM family) {
    const char* text = dstr_get_user_string(family);
    return text != nullptr ? text : "";
}

const char* debug_text(DEV_FAMILY_ENUM family) {
    const char* text = dstr_get_debug_string(family);
    return text != nullptr ? text : "";
}

std::string hierarchy_device_name(HDB_CMP_ACTION_PT_INSTANCE* cap) {
    HDB_CHIP* chip = cap != nullptr ? cap->begin_chip() : nullptr;
    return chip != nullptr ? chip->get_device()->get_name() : std::string();
}

// A function of a library loaded by name, never unloaded; a failed load or lookup stops with the loader's
// text.
THR_DRL_FUNCTION load_function(const char* library, const char* symbol) {
    THR_DRL_HANDLE handle = thr_drl_load(library);
    THR_DRL_FUNCTION function = handle != nullptr ? thr_drl_find_function(handle, symbol) : nullptr;
    if (function == nullptr)
        MSG_INTERNAL_ERROR::report(thr_drl_get_error().c_str(), TAG, FILE_NAME, __LINE__);
    return function;
}

void delete_bp_manager(BPM_BOUNDARY_PORT_MANAGER*& manager) {
    BPM_BOUNDARY_PORT_MANAGER* doomed = manager;
    manager = nullptr;
    using DELETE_MANAGER = void (*)(BPM_BOUNDARY_PORT_MANAGER*);
    reinterpret_cast<DELETE_MANAGER>(load_function("portbounds", "bpm_drl_boundary_port_manager_delete"))(
        doomed);
}

const FIT_POST_FITTING_FLOW POST_FITTING_FLOW = {TAG, FILE_NAME, fit2_set_compile_flags, false};

bool core_place_and_route_completed() {
    return FIT2_STATE_ENV::get_or_create()->is_core_place_and_route_completed();
}

class FIT2_DATABASE_EXPERT_IMPL : public FIT2_DATABASE_EXPERT {
public:
    CDB_CHIP_DB_ENTRY* get_chip_entry() override { return m_chip_entry; }
    CMP_FACADE* get_facade() override { return m_facade; }
    bool is_facade_created() override { return m_facade_created; }

    bool create_compiler_facade() override {
        ZCU_FRAMEWORK* framework = ZCU_FRAMEWORK::get_zcu_instance();
        FIT2_CHECK(!framework->get_project().empty(),
                   "STL_STRING(ZCU_FRAMEWORK::get_zcu_instance()->get_project()).empty() == false");
        FIT2_CHECK(!framework->get_cap().empty(),
                   "STL_STRING(ZCU_FRAMEWORK::get_zcu_instance()->get_cap()).empty() == false");
        std::string drive;
        std::string directory;
        std::string file_name;
        FIO_FILE_SYSTEM::splitpath(framework->get_project(), &drive, &directory, &file_name, nullptr);
        framework->set_project(file_name);
        framework->create_facade();
        m_facade = framework->get_facade();
        m_facade_created = m_facade != nullptr;
        return m_facade_created;
    }

    bool load_databases(CMP_FACADE* facade) override {
        FIT2_CHECK(facade != nullptr, "facade != NULL");
        FIT2_CHECK(m_cap_inst == nullptr, "m_cap_inst == NULL");
        FIT2_CHECK(m_chip_entry == nullptr, "m_chip_entry == NULL");
        fit2_debug("Preparing to load databases");
        CDB_ATOM_NODE::reset_next_id(0);
        HDB_NAME_MGR::reset_id_map();
        if (!facade->open_databases(true, false))
            return false;

        const std::string name = facade->get_revision_name();
        // Both segments are always tested (each sends its debug line).
        const bool hdb_merged = fit2_hdb_file_exists(name.c_str(), FIT2_DBM_TYPE_MAP_BB);
        const bool cdb_merged = fit2_cdb_file_exists(name.c_str(), FIT2_DBM_TYPE_MAP_BB);
        const bool merge_required = hdb_merged && cdb_merged;
        if (merge_required)
            fit2_debug("Partition merge required based on map_bb");

        m_cap_inst = facade->open_action_point(name, STAGE_ORDINARY);
        if (m_cap_inst != nullptr) {
            LOGDB_DATABASE::initialize(name, LOGDB_KIND_FITTER);
            reinitialize_name_manager();
            zcu_process_ini_vars(m_cap_inst, SECTION_FITTER_SWITCHES);
            zcu_process_ini_vars(m_cap_inst, SECTION_GENERAL_SWITCHES);
            LOGDB_DATABASE::delete_database_file(name, LOGDB_KIND_FITTER);
            LOGDB_DATABASE::copy_database_file(name, LOGDB_KIND_SYNTHESIS, LOGDB_KIND_FITTER);
            const std::string lower = gen_tolower(name);
            const std::string cmp_psl = gen_generate_pdb_filename(lower, "cmp", "psl");
            FIO_FILE_SYSTEM::remove_if_exists(cmp_psl);
            FIO_FILE_SYSTEM::copy(gen_generate_pdb_filename(lower, "map", "psl"), cmp_psl, true, false);
            if (CDB_DB_ENTRIES* entries =
                    CDB_CMP_ENTRY::read_named_db_entries(m_cap_inst, NAMED_STAGE_AFTER_SYNTHESIS))
                CDB_CMP_ENTRY::set_db_entries(m_cap_inst, entries);
            CDB_CMP_ENTRY::delete_named_db_entries(name.c_str(), NAMED_STAGE_FITTER_DELETED);
            fit2_delete_hdb_file(name.c_str(), FIT2_DBM_TYPE_CMP);
            const std::string bpm =
                fit2_segment_file_name(FIT2_SEGMENT_BOUNDARY_PORT_DB, name.c_str(), FIT2_DBM_TYPE_CMP);
            FIO_FILE_SYSTEM::remove_if_exists(bpm);
            fit2_debug(FIO_FILE_SYSTEM::exists(bpm) ? "Failed to delete %s" : "Deleted %s", bpm.c_str());
            CDB_CHIP_DB_ENTRY::pdb_delete_pinwatch_info(m_cap_inst->get_name().c_str());
            reinitialize_name_manager();
            facade->set_action_point(m_cap_inst, 0);
            m_chip_entry = zcu_get_chip_entry(facade);
            if (m_chip_entry != nullptr && is_valid_family(m_chip_entry->get_base_family_enum()) &&
                is_valid_family(m_chip_entry->get_user_family_enum()) &&
                m_chip_entry->get_atom_netlist() != nullptr) {
                const DEV_FAMILY_ENUM family = m_chip_entry->get_user_family_enum();
                cga_init_for(family);
                if (ZCU_UW2_UTIL::uw2_enabled())
                    ZCU_UW2_DETAILS::get_instance()->get_compilation_entry()->set_family(user_text(family));
                return true;
            }
        }
        fit2_post_message(merge_required ? EFIT2_PARTITION_MERGE_NOT_RUN(name.c_str())
                                         : EFIT2_ZSYN_NOT_RUN(name.c_str()));
        return false;
    }

    bool initialize_databases(CMP_FACADE* facade) override {
        fit2_debug("Preparing to initialize databases");
        CDB_ATOM_NETLIST* netlist = m_chip_entry != nullptr ? m_chip_entry->get_atom_netlist() : nullptr;
        FIT2_CHECK(netlist != nullptr, "netlist");
        netlist->set_int_attribute(NETLIST_PROPERTY_X, 0);
        netlist->set_int_attribute(NETLIST_PROPERTY_Y, static_cast<long32>(NETLIST_PROPERTY_Y_VALUE));
        IDU_PROJECT_INFO project_info;
        TAPI_DB_MANAGER* tapi = tapi_get_db_manager(nullptr);
        const bool loaded = project_info.load_data(1);
        if (loaded && project_info.get_effective_incremental_compilation_mode() == IDU_MODE_ZID) {
            fit2_debug("Preserving but invalidating TAPI for ZIC iDAT...");
            tapi->invalidate();
        } else {
            tapi->remove_database(0);
            tapi->remove_database(1);
        }
        TDB_MANAGER* tdb = tdb_get_manager(nullptr);
        tdb->save();
        if (project_info.get_effective_incremental_reuse_mode() == 0) {
            using DELETE_COMPARISON_DB = void (*)(const char*);
            reinterpret_cast<DELETE_COMPARISON_DB>(load_function(
                "toolkitutil", "ztk_db_util_delete_comparison_db"))(facade->get_revision_name().c_str());
        }
        tdb->prepare_for_fit(true);
        return true;
    }

    bool check_family_and_part(CMP_FACADE*, const std::string& part) override {
        FIT2_CHECK(m_chip_entry != nullptr, "m_chip_entry != NULL");
        m_part_name = hierarchy_device_name(m_cap_inst);
        m_user_family = m_chip_entry->get_user_family_enum();
        return fit2_check_family_and_part(m_user_family, part.empty() ? m_part_name : part, m_chip_entry);
    }

    bool read_settings(CMP_FACADE* facade, bool read_settings_files, const std::string& part) override {
        ZCU_FRAMEWORK* framework = ZCU_FRAMEWORK::get_zcu_instance();
        if (read_settings_files || framework->is_read_zsf()) {
            if (!fit2_set_up_device_part(facade, ""))
                return false;
            if (!zcu_read_acf_assignment(facade, nullptr, nullptr, true, part.c_str()))
                return false;
            if (!fit2_check_family_and_part(m_chip_entry->get_user_family_enum(),
                                            hierarchy_device_name(facade->get_cap_instance()), m_chip_entry))
                return false;
        }
        return framework->set_assignments();
    }

    bool set_part(CMP_FACADE* facade, const std::string& part) override {
        return fit2_set_up_device_part(facade, part);
    }

    bool check_synthesis_family(CMP_FACADE* facade, const std::string& part) override {
        return fit2_check_synthesis_family(facade, m_user_family, m_part_name, part);
    }

    bool create_reports() override {
        // The compiler report stays with the compile across the staged commands: held, it survives
        // freeing every other report.
        RDB_REPORT* compiler = m_facade != nullptr ? m_facade->get_flow_report() : nullptr;
        if (compiler != nullptr)
            compiler->set_held(true);
        RDB_REPORT::free_all_reports();
        FIT2_REPORT_MANAGER* manager = FIT2_REPORT_MANAGER::get_or_create();
        manager->create_fit_report();
        manager->create_sta_report();
        manager->create_interactive_fitter_report();
        RDB_REPORT::write_all_reports("");
        CUT_RPT_UTILITY(m_facade).update_summary(0, 0, true, false, false);
        cut_rpt_whitespace_tracker.invalidate_stored_logic_utilization_statistics(
            fstr_get_app_name(FSTR_EXECUTABLE_FITTER));
        return true;
    }

    bool process_ini_variables() override {
        zcu_process_ini_vars(m_cap_inst, SECTION_FITTER_SWITCHES);
        zcu_process_ini_vars(m_cap_inst, SECTION_GENERAL_SWITCHES);
        return true;
    }

    bool initialize_wildcards() override {
        HDB_SYNONYMS_MANAGER::initialize_wildcards(m_cap_inst, WILDCARDS_FIRST);
        HDB_SYNONYMS_MANAGER::initialize_wildcards(m_cap_inst, WILDCARDS_SECOND);
        return true;
    }

    bool check_incremental_compilation(CMP_FACADE* facade) override {
        return fit2_check_incremental_compilation(facade);
    }

    bool dump_fit_entry_netlist() override {
        HDB_CMP_ACTION_PT_INSTANCE* cap =
            m_facade != nullptr ? m_facade->get_current_action_point() : nullptr;
        FIT2_CHECK(cap != nullptr, "cap != NULL");
        const bool dump = cfg_is_on("fmain_dump_fit_entry_netlist", false);
        const bool dump_atm = cfg_is_on("fmain_dump_fit_entry_atm_netlist", false);
        if (!dump && !dump_atm)
            return true;
        CDB_DB_ENTRIES* entries = CDB_CMP_ENTRY::get_db_entries(cap);
        CDB_CHIP_DB_ENTRY* chip = entries != nullptr ? entries->get_chip_db_entry(0) : nullptr;
        if (chip == nullptr)
            return true;
        const std::string base = fio_join_output_path(gen_get_working_directory(),
                                                      m_facade->get_revision_name() + ".fmain_fit_entry");
        if (dump)
            CUT_ATOM_DUMPER(chip).dump_current_atom_netlist(base, true);
        if (dump_atm)
            cga_write_atm_file(base + ".atm", cap->begin_chip(), chip, m_facade->get_family(), cap,
                               chip->get_atom_netlist(), ATM_VERSION, ATM_FORMAT, true);
        return true;
    }

    bool check_atom_netlist() override {
        const bool result = dump_fit_entry_netlist();
        CDB_ATOM_NETLIST* netlist = CDB_ATOM_NODE::get_netlist();
        fit2_debug("First atom netlist %p", static_cast<void*>(netlist));
        FIT2_CHECK(netlist != nullptr, "atom_netlist != NULL");
        if (cfg_is_on("test_duplicate_names", false))
            CUT_UTIL::create_duplicate_atom_names(netlist);
        CUT_UTIL::check_duplicate_atom_names(netlist);
        CUT_UTIL::check_duplicate_oterm_names(netlist);
        if (cut_legality_check_atom_netlist(m_facade, netlist, nullptr, false, false))
            fit2_debug("All checks passed.");
        return result;
    }

    void reinitialize_name_manager() override {
        FIT2_CHECK(m_cap_inst != nullptr, "m_cap_inst != NULL");
        HDB_NAME_MGR::uninit();
        HDB_NAME_MGR::init(m_cap_inst);
    }

    bool write_port_map_database() override {
        const std::string name = m_facade->get_revision_name();
        if (DBCM_DB_MANAGER* manager = DBCM_DB_MANAGER::get_instance())
            manager->write_bcm_db_manager(name);
        if (DBCM_BUNDLE* bundle = DBCM_BUNDLE_SINGLETON::get_bundle()) {
            U2B2_PORT_MAP_DB* port_map_db = bundle->get_port_map_db();
            FIT2_CHECK(port_map_db != nullptr, "port_map_db != NULL");
            port_map_db->write_to_pdb(name);
            DBCM_BUNDLE_SINGLETON::destroy_instance();
        }
        if (U2B2_CFG_DB_MANAGER* config = U2B2_CFG_DB_MANAGER::get_instance())
            config->write_to_pdb(name);
        return true;
    }

    bool create_fitter_reports() override {
        GEN_PROFILER profiler(TAG, "create_fitter_reports", PROFILE_LIMIT, REPORTS_AND_DATABASES);
        FIT2_CHECK(m_facade != nullptr, "m_facade != NULL");
        const bool fit_ok = core_place_and_route_completed();
        if (m_facade->get_device_family() != FAMILY_NONE && m_chip_entry != nullptr) {
            HDB_CMP_ACTION_PT_INSTANCE* cap = m_facade->get_cap_instance();
            m_chip_entry->set_fit_successful(false);
            m_chip_entry->set_fit_finished(false);
            if (cap != nullptr) {
                cap->clear_compile_status(COMPILE_STATUS_FIT_SUCCESSFUL);
                cap->clear_compile_status(COMPILE_STATUS_FIT_FAILED);
                cap->set_compile_status(fit_ok ? COMPILE_STATUS_FIT_SUCCESSFUL : COMPILE_STATUS_FIT_FAILED);
            }
            if (fit_ok)
                m_chip_entry->set_fit_successful(true);
        }
        GEN_PROFILER inner(TAG, "Create Fitter Reports", PROFILE_LIMIT, REPORTS_AND_DATABASES);
        FIT2_CHECK(m_facade->get_current_report() != nullptr, "cur_report != NULL");
        FIT2_CHECK(m_facade->get_flow_report() != nullptr, "flow_report != NULL");
        use_fitter_report_folder();
        ZCU_FRAMEWORK* framework = ZCU_FRAMEWORK::get_zcu_instance();
        {
            RPT_MANAGER manager(m_facade);
            manager.do_fitter_reports(fit_ok);
        }
        zcu_add_common_panels(framework, COMMON_FILE_CATEGORIES, COMMON_REPORT_TYPES, false, false);
        CUT_RPT_UTILITY(m_facade).update_summary(
            SUMMARY_FITTER, fit_ok ? SUMMARY_STATUS_OK : SUMMARY_STATUS_FAILED, false, false, false);
        zcu_add_equations_panel(framework, "FIT", cut_write_equation_files(m_facade, true));
        if (!gen_get_is_zentor_exe())
            RDB_REPORT::write_all_reports("");
        return true;
    }

    bool write_fitter_reports(const char* report_file_name) override {
        GEN_PROFILER profiler(TAG, "write_fitter_reports", PROFILE_LIMIT, REPORTS_AND_DATABASES);
        static const bool s_check_switch_access =
            !cfg_is_on("zfit_disable_access_too_many_times_ini_ie", false);
        ZCU_FRAMEWORK* framework = ZCU_FRAMEWORK::get_zcu_instance();
        const bool written = zcu_output_report_to_file(framework, report_file_name, true, false);
        if (!tst_is_regtest_mode() && !framework->check_if_customer_release()) {
            std::string name;
            std::uint64_t count = 0;
            if (cfg_get_single_most_accessed_ini(name, count) && s_check_switch_access &&
                count > SWITCH_ACCESS_LIMIT) {
                char count_text[32];
                std::snprintf(count_text, sizeof(count_text), "%" PRIu64, count);
                const std::string text = std::string("INI variable ") + name + " was accessed " + count_text +
                                         " times in the fitter.  Please fix this.";
                internal_error(text.c_str(), __LINE__);
            }
        }
        // A report that cannot be written fails the step; the report database has said which file.
        return written;
    }

    bool process_partitions(FIT2_PARTITION_SOURCE_MAP* partition_sources, bool read_assignments) override {
        std::unique_ptr<FIT2_PARTITION_SOURCE_MAP> sources(partition_sources);
        GEN_PROFILER profiler(TAG, "Process Partitions", PROFILE_LIMIT);
        FIT2_CHECK(m_bp_manager == nullptr, "m_bp_manager == NULL");
        FIT2_CHECK(m_facade != nullptr, "m_facade");
        FIT2_CHECK(m_chip_entry != nullptr, "m_chip_entry");
        bool ok = true;
        CDB_ATOM_NETLIST* netlist = m_chip_entry->get_atom_netlist();
        if (netlist != nullptr) {
            IDU_PROJECT_INFO project_info;
            project_info.load_data(1);
            if (project_info.get_effective_incremental_compilation_mode() == IDU_MODE_ZID) {
                using FACTORY = BPM_BOUNDARY_PORT_MANAGER* (*)(CMP_FACADE*);
                m_bp_manager = reinterpret_cast<FACTORY>(
                    load_function("portbounds", "bpm_drl_boundary_port_manager_factory"))(m_facade);
            }
        }
        if (m_bp_manager != nullptr) {
            const std::string name = m_facade->get_revision_name();
            if (m_bp_manager->load_bp_info(name, FIT2_DBM_TYPE_MAP)) {
                CUT_UTIL::get_boundary_port_manager(true);
                FIT2_CHECK(m_bp_manager->save_bp_info(), "m_bp_manager->save_bp_info()");
                if (cfg_is_on("zfit_bp_manager_debug", false))
                    CUT_ATOM_DUMPER(m_chip_entry)
                        .dump_atom_netlist(
                            fio_join_output_path(gen_get_working_directory(), "boundary_ports_input.echo"),
                            netlist, true);
                if (!m_bp_manager->check_partition_assignments(read_assignments)) {
                    fit2_debug("Partition assignments changed!");
                    ok = false;
                }
                if (sources != nullptr) {
                    for (const auto& source : *sources) {
                        const ulong32 index = m_bp_manager->find_partition(source.first);
                        if (index == ZEN_ALL_ONES)
                            fit2_debug(
                                "WARNING: ignored partition source specified to undefined partition %s",
                                source.first.c_str());
                        else
                            m_bp_manager->set_partition_source(index, source.second);
                    }
                }
                if (ok) {
                    std::unique_ptr<ZTK_ZIC_UTILITY> zic_util(
                        ZTK_ZIC_UTILITY::create(m_facade, netlist, m_bp_manager));
                    FIT2_CHECK(zic_util != nullptr, "zic_util != NULL");
                    ok = zic_util->check();
                }
            } else {
                fit2_post_message(EFIT2_PARTITION_MERGE_NOT_RUN(name.c_str()));
                ok = false;
                delete_bp_manager(m_bp_manager);
            }
        }
        sources.reset();
        using AMM_CREATE = void* (*)(int, CDB_ATOM_NETLIST*, BPM_BOUNDARY_PORT_MANAGER*);
        void* atom_mod =
            reinterpret_cast<AMM_CREATE>(load_function("atomedit", "amm_create"))(0, netlist, m_bp_manager);
        FIT2_CHECK(atom_mod != nullptr, "atom_mod");
        return ok;
    }

    bool run_device_selection(CMP_FACADE* facade) override {
        FIT2_CHECK(!m_chip_entry->netlist_initialized_by_mpp(),
                   "!m_chip_entry->netlist_initialized_by_mpp()");
        {
            MPP_INTERFACE selection;
            if (!selection.select_device_and_init_cdb_chip(m_facade))
                return false;
        }
        {
            // The device options go to the fitter's folder, as in the report run; a report without
            // folders yet gets them from the report run alone.
            RDB_REPORT* current = facade->get_current_report();
            if (current != nullptr && current->get_current_folder() == nullptr &&
                current->get_main_folder() != nullptr) {
                RDB_FOLDER_OBJECT* folder = rdb_get_folder_by_name(
                    current->get_main_folder(), ZCU_FRAMEWORK::get_zcu_instance()->get_rpt_name(), true);
                if (folder != nullptr)
                    current->set_current_folder(folder);
            }
            RPT_MANAGER manager(facade);
            if (current != nullptr && current->get_current_folder() != nullptr)
                manager.collect_report_panel(RPT_PANEL_DEVICE_SPECIFIC_INFO, true);
            facade->set_text_and_flag("", false);
        }
        return !zexe_found_errors();
    }

    bool annotate_atoms() override {
        fit2_debug("Begin annotating the atoms with reference to their chip");
        FIT2_CHECK(m_chip_entry != nullptr, "m_chip_entry != NULL");
        FIT2_CHECK(m_facade != nullptr, "m_facade != NULL");
        FIT2_CHECK(m_facade->get_cap_instance() != nullptr, "m_facade->get_cap_instance() != NULL");
        m_chip_entry->set_atom_netlist(m_chip_entry->get_atom_netlist());
        fit2_debug("End annotating the atoms with reference to their chip");
        return true;
    }

    bool write_fitter_databases(bool write_settings_files) override {
        GEN_PROFILER profiler(TAG, "write_fitter_databases", PROFILE_LIMIT, REPORTS_AND_DATABASES);
        fit2_debug("Preparing to write fitter databases");
        const bool fit_ok = core_place_and_route_completed();
        FIT2_CHECK(m_chip_entry != nullptr, "m_chip_entry != NULL");
        if (m_chip_entry->get_u2b_config_db() != nullptr)
            m_chip_entry->get_u2b_config_db()->synch_database_to_atom_netlist();
        ZCU_FRAMEWORK* framework = ZCU_FRAMEWORK::get_zcu_instance();
        bool ok = true;
        if (write_settings_files)
            ok = framework->write_assignments();
        if (framework->is_write_zsf())
            ok = ok && framework->write_zsf();
        m_chip_entry->set_netlist_good(ok);
        TAPI_DB_MANAGER* tapi = tapi_get_db_manager(nullptr);
        if (m_bp_manager != nullptr)
            for (int db = 0; db <= TIMING_DB_LAST_REMOVED; ++db)
                tapi->remove_database(db);
        if (m_facade->is_database_write())
            tapi->write_database(TIMING_DB_WRITTEN);
        tdb_get_manager(nullptr)->save();
        if (LOGDB_DATABASE::get_database() != nullptr)
            LOGDB_DATABASE::commit_database();
        const std::string name = m_facade->get_revision_name();
        if (ok) {
            framework->write_named_databases(fit_ok, 0);
            // Only a placement that succeeded is saved: after one that did not, the atoms are unplaced
            // and the fitted project saved earlier stays as it is.
            if (!fit_ok)
                cmp_keep_run_fitted_project(zcu_get_chip_entry(m_facade));
            else if (!fit2_write_fitted_project(m_facade))
                ok = false;
            if (fit2_hdb_file_exists(name.c_str(), FIT2_DBM_TYPE_ASM))
                fit2_delete_hdb_file(name.c_str(), FIT2_DBM_TYPE_ASM);
            if (fit2_cdb_file_exists(name.c_str(), FIT2_DBM_TYPE_ASM)) {
                const std::string cdb =
                    fit2_segment_file_name(FIT2_SEGMENT_COMPILER_DB, name.c_str(), FIT2_DBM_TYPE_ASM);
                FIO_FILE_SYSTEM::remove_if_exists(cdb);
                fit2_debug(FIO_FILE_SYSTEM::exists(cdb) ? "Failed to delete %s" : "Deleted %s", cdb.c_str());
            }
            const std::string labs = fit2_segment_file_name(FIT2_SEGMENT_DEVICE_DB, name.c_str(), "asm_labs");
            const bool labs_exist = FIO_FILE_SYSTEM::exists(labs);
            fit2_debug(labs_exist ? "%s exists" : "%s does not exist", labs.c_str());
            if (labs_exist)
                fit2_delete_asm_labs_file(name.c_str());
        }
        if (IDB_DATABASE* key_values = IDB_DATABASE::get_instance()) {
            key_values->write_to_disk(name, nullptr);
            IDB_DATABASE::set_default(nullptr);
        }
        if (!ok)
            fit2_debug("Failed to write fitter databases");
        return ok;
    }

    bool annotate_hdb_chip() override {
        if (core_place_and_route_completed()) {
            fit_post_fitting::annotate_post_fitting_names(POST_FITTING_FLOW, m_facade);
            HDB_CMP_ACTION_PT_INSTANCE* cap = m_facade->get_cap_instance();
            HDB_NAME_MGR::keep_obsv_name(cap, POST_FITTING_FLAG, false);
            fit2_debug("Begin annotating the hdb_chip with reference to the short_name_db");
            if (cap != nullptr) {
                HDB_SHORT_NAME_DB* short_names = cap->get_short_name_db();
                short_names->initialize(cap);
                if (HDB_CHIP* chip = cap->begin_chip())
                    chip->set_short_name_db(short_names);
            }
            fit2_debug("End annotating the hdb_chip with reference to the short_name_db");
        }
        if (cfg_is_on("zfit_final_atom_dump", false) || cfg_is_on("cmp_final_atom_dump", false)) {
            if (CDB_CHIP_DB_ENTRY* chip = zcu_get_chip_entry(m_facade))
                CUT_ATOM_DUMPER(chip).dump_current_atom_netlist(
                    fio_join_output_path(gen_get_working_directory(), m_facade->get_revision_name() + ".fad"),
                    true);
        }
        return true;
    }

    bool split_fitter_netlist() override {
        GEN_PROFILER profiler(TAG, "split_fitter_netlist", PROFILE_LIMIT, REPORTS_AND_DATABASES);
        const bool fit_ok = core_place_and_route_completed();
        if (m_bp_manager == nullptr)
            return true;
        fit2_debug("   using DBM_TYPE_CMP");
        FIT2_CHECK(m_bp_manager->is_zid_flow(), "m_bp_manager->is_zid_flow()");
        m_bp_manager->save_bp_info(m_facade->get_revision_name(), FIT2_DBM_TYPE_CMP);
        if (!fit_ok) {
            fit2_debug("Skipping netlist split as fit was not successful");
            return true;
        }
        if (!m_bp_manager->check_partitions(false))
            return true;
        fit2_debug("Invoking splitter at end of successful fit...");
        using SPLIT_START = bool (*)(CMP_FACADE*);
        FIT2_CHECK(reinterpret_cast<SPLIT_START>(load_function("netpartition", "asplit_start"))(m_facade),
                   "split_ok");
        fit2_post_message(IFIT2_SUCCESSFULLY_SPLIT_FITTER_NETLIST());
        return true;
    }

    bool delete_fitter_netlist() override {
        GEN_PROFILER profiler(TAG, "delete_fitter_netlist", PROFILE_LIMIT, REPORTS_AND_DATABASES);
        tapi_get_db_manager(nullptr)->read_database(TIMING_DB_WRITTEN);
        HDB_SYNONYMS_MANAGER::release_wildcards();
        if (LOGDB_DATABASE::get_database() != nullptr)
            LOGDB_DATABASE::unload_database();
        TDB_MANAGER* tdb = tdb_get_manager(nullptr);
        tdb->end_netlist();
        tdb->free_netlist(false);
        reinterpret_cast<void (*)()>(load_function("atomedit", "amm_destroy"))();
        if (m_bp_manager != nullptr)
            delete_bp_manager(m_bp_manager);
        ZTK_PR_UTILITY::destroy();
        ZCU_FRAMEWORK* framework = ZCU_FRAMEWORK::get_zcu_instance();
        const bool released = framework->release_databases();
        // The compiler report is the compile's again.
        if (m_facade != nullptr)
            if (RDB_REPORT* compiler = m_facade->get_flow_report())
                compiler->set_held(false);
        m_facade = nullptr;
        framework->set_facade(nullptr);
        return released;
    }

    bool send_usage_data() override {
        if (ZCU_UW2_UTIL::uw2_enabled())
            uw2_fitter_call_send_data();
        return true;
    }

    bool do_all_initialization(const std::string& part, bool read_settings_files) override {
        GEN_PROFILER profiler(TAG, "do_all_initialization", PROFILE_LIMIT, REPORTS_AND_DATABASES);
        CMP_FACADE* facade = m_facade;
        return load_databases(facade) && initialize_databases(facade) &&
               check_family_and_part(facade, part) && read_settings(facade, read_settings_files, part) &&
               set_part(facade, part) && check_synthesis_family(facade, part) && create_reports() &&
               process_ini_variables() && initialize_wildcards() && check_incremental_compilation(facade);
    }

private:
    static constexpr ulong32 POST_FITTING_FLAG = 0x2000;

    // Makes the fitter's folder of the current report the current folder when there is none.
    void use_fitter_report_folder() {
        RDB_REPORT* current = m_facade->get_current_report();
        FIT2_CHECK(current != nullptr, "cur_report != NULL");
        FIT2_CHECK(current->get_main_folder() != nullptr, "main_folder != NULL");
        RDB_FOLDER_OBJECT* folder = rdb_get_folder_by_name(
            current->get_main_folder(), ZCU_FRAMEWORK::get_zcu_instance()->get_rpt_name(), true);
        FIT2_CHECK(folder != nullptr, "folder != NULL");
        if (current->get_current_folder() == nullptr)
            current->set_current_folder(folder);
    }

    CMP_FACADE* m_facade = nullptr;
    HDB_CMP_ACTION_PT_INSTANCE* m_cap_inst = nullptr;
    CDB_CHIP_DB_ENTRY* m_chip_entry = nullptr;
    std::string m_part_name;
    DEV_FAMILY_ENUM m_user_family = DEV_FAMILY_INVALID;
    BPM_BOUNDARY_PORT_MANAGER* m_bp_manager = nullptr;
    bool m_facade_created = false;
};

} // namespace

FIT2_DATABASE_EXPERT* fit2_new_database_expert() {
    FIT2_DATABASE_EXPERT* database_expert =
        mem_new_wrapper<FIT2_DATABASE_EXPERT_IMPL>("FIT2_DATABASE_EXPERT_IMPL", FILE_NAME);
    if (database_expert == nullptr)
        MSG_INTERNAL_ERROR::report("database_expert != NULL", TAG, FILE_NAME, __LINE__);
    return database_expert;
}

bool fit2_check_family_and_part(DEV_FAMILY_ENUM family, const std::string& part,
                                const CDB_CHIP_DB_ENTRY* chip_entry) {
    fit2_debug("Family and Part Checks");
    fit2_debug("   Family = %s (%s)", debug_text(family), user_text(family));
    fit2_debug("   Part = %s", part.c_str());
    if (!is_valid_family(family)) {
        fit2_post_message(EFIT2_FAMILY_NOT_VALID(user_text(family)));
        return false;
    }
    DEV_FAMILY_MANAGER families;
    if (!families.test_trait_of(family, TRAIT_TCL_FITTER) &&
        !families.test_trait_of(family, TRAIT_TCL_FITTER_FORCED) &&
        !cfg_is_on("fit2_all_family_tcl_fitter_support", false)) {
        fit2_post_message(EFIT2_INTERACTIVE_TCL_FITTER_NOT_SUPPORTED(user_text(family)));
        return false;
    }
    // The framework knows families by their user names.
    if (!zcu_check_family_support(user_text(family)))
        return false;
    // The chip's family by name: device selection chooses a part of it.
    if (zcu_device_names_chip_family(part, chip_entry))
        return true;
    if (gen_stricmp(part.c_str(), "auto") == 0) {
        fit2_post_message(EFIT2_AUTO_PART_NOT_VALID(user_text(family)));
        return false;
    }
    if (!dstr_exists_dev_part_enum_by_string(part.c_str()) ||
        dstr_get_dev_part_enum_by_string(part.c_str()) == DEV_PART_INVALID) {
        fit2_post_message(EFIT2_PART_NOT_VALID(part.c_str()));
        return false;
    }
    const DEV_PART_ENUM part_enum = dstr_get_dev_part_enum_by_string(part.c_str());
    if (part_enum == DEV_PART_GENERIC) {
        fit2_post_message(EFIT2_AUTO_PART_NOT_VALID(user_text(family)));
        return false;
    }
    DEV_PART_MANAGER parts;
    const DEV_DEVICE_ENUM device = parts.get_device_of(part_enum);
    if (parts.device_is_installed(device, part_enum) &&
        !parts.test_part_trait_of(part_enum, PART_TRAIT_NOT_FITTABLE))
        return true;
    const char* device_text = dstr_get_user_string(device);
    fit2_post_message(EFIT2_DEVICE_NOT_INSTALLED(device_text != nullptr ? device_text : ""));
    return false;
}

bool fit2_set_up_device_part(CMP_FACADE* facade, const std::string& part) {
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    FIT2_CHECK(chip_entry != nullptr, "chip_entry != NULL");
    chip_entry->set_part_enum_for_timing(DEV_PART_INVALID);
    if (!part.empty() && !zcu_set_assignment(facade, DEVICE_VARIABLE, part.c_str()))
        return false;
    HDB_CMP_ACTION_PT_INSTANCE* cap = facade->get_cap_instance();
    const std::string device_name = hierarchy_device_name(cap);
    bool acceptable = false;
    DEV_PART_MANAGER parts;
    if (parts.exists_part_enum_by_string(device_name)) {
        const DEV_PART_ENUM part_enum = parts.get_part_enum_by_string(device_name);
        acceptable = parts.device_is_installed(parts.get_device_of(part_enum), part_enum) &&
                     !parts.test_part_trait_of(part_enum, PART_TRAIT_NOT_FITTABLE);
    } else {
        acceptable = zcu_device_is_selected_automatically(device_name, chip_entry);
    }
    bool flag1 = false;
    bool flag2 = false;
    std::string text1;
    std::string text2;
    if (acceptable && facade->set_up_device(cap, chip_entry, true, false, flag1, flag2, text1, text2))
        return true;
    if (flag2)
        fit2_debug("%s", text2.c_str());
    else
        fit2_post_message(EFIT2_PART_NOT_VALID(text1.empty() ? device_name.c_str() : text1.c_str()));
    return false;
}

bool fit2_check_synthesis_family(CMP_FACADE* facade, DEV_FAMILY_ENUM family, const std::string& part_name,
                                 const std::string& part_option) {
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    FIT2_CHECK(chip_entry != nullptr, "chip_entry != NULL");
    const DEV_FAMILY_ENUM chip_family = chip_entry->get_user_family_enum();
    // Until device selection writes the part into the chip entry, the part is the one the device set-up
    // chose.
    DEV_PART_ENUM part = chip_entry->get_part_enum();
    if (part == DEV_PART_INVALID)
        part = facade->get_current_part();
    // A generic part waits for device selection only when the device names the chip's family.
    if (part == DEV_PART_GENERIC &&
        !zcu_device_names_chip_family(hierarchy_device_name(facade->get_cap_instance()), chip_entry)) {
        fit2_post_message(EFIT2_AUTO_PART_NOT_VALID(user_text(chip_family)));
        return false;
    }
    if (part == DEV_PART_INVALID) {
        fit2_post_message(EFIT2_PART_NOT_VALID(part_name.c_str()));
        return false;
    }
    if (!is_valid_family(family) || !is_valid_family(chip_family) || family == chip_family)
        return true;
    if (!part_option.empty()) {
        const char* part_text = dstr_get_user_string(part);
        fit2_post_message(
            EFIT2_RUN_ZSYN_WITH_FAMILY_PART(user_text(chip_family), part_text != nullptr ? part_text : ""));
    } else {
        fit2_post_message(EFIT2_RUN_ZSYN_WITH_FAMILY(user_text(family)));
    }
    return false;
}

bool fit2_check_incremental_compilation(CMP_FACADE* facade) {
    IDU_PARTITION_MANAGER* idu_mgr = IDU_PARTITION_MANAGER::get_instance(1, false, false);
    FIT2_CHECK(idu_mgr != nullptr, "idu_mgr");
    if (idu_mgr->test_state_flag())
        return false;
    IDU_PROJECT_INFO project_info;
    if (!project_info.load_data(1))
        return true;
    const int mode = project_info.get_effective_incremental_compilation_mode();
    fit2_debug("IDU operating mode: %d", mode);
    const std::string name = facade->get_revision_name();
    if (fit2_cdb_file_exists(name.c_str(), FIT2_DBM_TYPE_MAP_BB)) {
        const bool bpm_map = fit2_bpm_file_exists(name.c_str(), FIT2_DBM_TYPE_MAP);
        if (mode != 0) {
            if ((bpm_map && mode == IDU_MODE_MERGE) || (!bpm_map && mode == IDU_MODE_ZID)) {
                fit2_post_message(EFIT2_MERGE_RUN_FOR_ZIC(name.c_str()));
                return false;
            }
            return true;
        }
        if (!bpm_map || fit2_bpm_file_time(name.c_str(), FIT2_DBM_TYPE_MAP) <
                            fit2_cdb_file_time(name.c_str(), FIT2_DBM_TYPE_MAP))
            return true;
        fit2_post_message(EFIT2_ZSYN_RUN_FOR_ZIC(name.c_str()));
        return false;
    }
    if (mode == 0)
        return true;
    fit2_post_message(EFIT2_ZSYN_NOT_RUN_FOR_ZIC(name.c_str()));
    return false;
}

bool fit2_write_fitted_project(CMP_FACADE* facade) {
    std::string error;
    if (cmp_save_run_fitted_project(true, zcu_get_chip_entry(facade), &error))
        return true;
    cmp_post_cannot_save_fitted_project(error);
    return false;
}

void fit2_set_compile_flags(DEV_FAMILY_ENUM family, CDB_ATOM_NODE* atom, CDB_ATOM_OTERM* oterm,
                            bool use_cut) {
    fit_post_fitting::set_compile_flags(POST_FITTING_FLOW, family, atom, oterm, use_cut);
}

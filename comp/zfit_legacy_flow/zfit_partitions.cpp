#include "zfit_partitions.h"

#include "zfit_compile_modes.h"
#include "zfit_framework.h"
#include "zfit_msgs.h"
#include "zfit_utils.h"

#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/zcu_framework.h"
#include "filecore/fio_path.h"
#include "gencore/gen_env.h"
#include "gencore/gen_profile.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "netutil/cut_atom_dumper.h"
#include "netutil/cut_util.h"
#include "projectinfo/idu_project_info.h"
#include "settingsfile/cfg_settings.h"
#include "toolkitutil/ztk_zic_utility.h"

#include <memory>
#include <string>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"zfit_bp_manager_debug", "zfit_force_placement_only"};
} // namespace

namespace {

const char* const TAG = "ZFIT_LEGACY_FLOW";

// Database kinds the boundary ports are read from.
const char* const DBM_TYPE_CMP = "cmp";
const char* const DBM_TYPE_MAP = "map";
const char* const DBM_TYPE_FITTER_POST_OPERATIONS = "fitter_post_operations";

const int ZFIT_INCREMENTAL_DESIGN_MODE = 2;
const int PROFILE_LIMIT = 2147483647;

// Modes of the atom modification manager.
enum ZFIT_AMM_MODE : int {
    ZFIT_AMM_ORDINARY = 0,
    ZFIT_AMM_REUSE = 1,
    ZFIT_AMM_IO_SMART_RECOMPILE = 2,
    ZFIT_AMM_POST_OPERATIONS_ONLY = 3
};

// Pinwatch or incremental Logiscan outside the full-selection families, or ECO.
bool reuses_earlier_compilation(ZFIT_FRAMEWORK* framework) {
    ZFIT_PINWATCH_STATE* pinwatch = zfit_get_pinwatch_state();
    if ((pinwatch->m_pinwatch || pinwatch->m_incremental_logiscan) && !pinwatch->m_full_selection_family)
        return true;
    return zfit_get_eco_state(framework)->m_fitter_eco;
}

} // namespace

void zfit_delete_bp_manager(ZFIT_FRAMEWORK* framework) {
    BPM_BOUNDARY_PORT_MANAGER* manager = framework->m_bp_manager;
    if (manager == nullptr)
        return;
    // Cleared first: a manager left set would stop every later run of the process.
    framework->m_bp_manager = nullptr;
    using DELETE_MANAGER = void (*)(BPM_BOUNDARY_PORT_MANAGER*);
    reinterpret_cast<DELETE_MANAGER>(
        zfit_load_function("portbounds", "bpm_drl_boundary_port_manager_delete"))(manager);
}

bool zfit_process_partitions(ZFIT_FRAMEWORK* framework) {
    GEN_PROFILER profiler(TAG, "Process Partitions", PROFILE_LIMIT);
    bool result = true;

    if (framework->m_bp_manager != nullptr)
        MSG_INTERNAL_ERROR::report("m_bp_manager == NULL", TAG, __FILE__, __LINE__);
    CMP_FACADE* facade = zfit_current_facade();
    if (facade == nullptr)
        MSG_INTERNAL_ERROR::report("facade", TAG, __FILE__, __LINE__);
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    if (chip_entry == nullptr)
        MSG_INTERNAL_ERROR::report("chip_entry", TAG, __FILE__, __LINE__);

    const bool reuse = reuses_earlier_compilation(framework);

    CDB_ATOM_NETLIST* netlist = chip_entry->get_atom_netlist();
    if (netlist) {
        IDU_PROJECT_INFO project_info;
        project_info.load_data(1);
        if (project_info.get_effective_incremental_compilation_mode() == ZFIT_INCREMENTAL_DESIGN_MODE) {
            using FACTORY = BPM_BOUNDARY_PORT_MANAGER* (*)(CMP_FACADE*);
            framework->m_bp_manager = reinterpret_cast<FACTORY>(
                zfit_load_function("portbounds", "bpm_drl_boundary_port_manager_factory"))(facade);
        }
    }

    if (BPM_BOUNDARY_PORT_MANAGER* manager = framework->m_bp_manager) {
        const char* kind = DBM_TYPE_MAP;
        if (reuse)
            kind = DBM_TYPE_CMP;
        else if (framework->m_fitter_post_operations_only)
            kind = DBM_TYPE_FITTER_POST_OPERATIONS;
        else if (framework->m_io_smart_recompile)
            kind = DBM_TYPE_CMP;
        const bool from_merge = kind == DBM_TYPE_MAP;
        const std::string revision = facade->get_revision_name();

        if (!manager->load_bp_info(revision, kind)) {
            if (!from_merge) {
                zfit_post_message(WZFIT_LEGACY_FLOW_NO_CMP_BPM_DATA());
            } else if (!framework->m_check_ios) {
                zfit_post_message(EZFIT_LEGACY_FLOW_PARTITION_MERGE_NOT_RUN(revision.c_str()));
                result = false;
            }
            zfit_delete_bp_manager(framework);
        } else {
            manager->apply_bp_info(revision, kind);
            CUT_UTIL::get_boundary_port_manager(true);
            if (!manager->save_bp_info())
                MSG_INTERNAL_ERROR::report("m_bp_manager->save_bp_info()", TAG, __FILE__, __LINE__);
            if (cfg_is_on("zfit_bp_manager_debug", false)) {
                // Written into the run's working folder, the project's.
                const std::string path =
                    fio_join_output_path(gen_get_working_directory(), "boundary_ports_input.echo");
                CUT_ATOM_DUMPER(chip_entry).dump_atom_netlist(path, netlist, true);
            }

            if (from_merge) {
                if (!manager->check_partition_assignments(framework->m_read_assignments)) {
                    zfit_debug("Partition assignments changed!");
                    result = false;
                }
                if (framework->m_partition_preserves) {
                    for (const auto& preserve : *framework->m_partition_preserves) {
                        ulong32 index = manager->find_partition(preserve.first);
                        if (index == ZEN_ALL_ONES)
                            zfit_debug(
                                "WARNING: ignored partition source specified to undefined partition %s",
                                preserve.first.c_str());
                        else
                            manager->set_partition_source(index, preserve.second);
                    }
                }
                if (result) {
                    std::unique_ptr<ZTK_ZIC_UTILITY> zic_util(
                        ZTK_ZIC_UTILITY::create(facade, netlist, manager));
                    if (!zic_util)
                        MSG_INTERNAL_ERROR::report("zic_util != NULL", TAG, __FILE__, __LINE__);
                    result = zic_util->check();
                }
            }
        }
    }

    if (framework->m_partition_preserves != nullptr) {
        mem_delete_wrapper(framework->m_partition_preserves, ZFIT_PARTITION_PRESERVES_TRACKER, __FILE__);
        framework->m_partition_preserves = nullptr;
    }

    int mode = ZFIT_AMM_ORDINARY;
    if (reuse)
        mode = ZFIT_AMM_REUSE;
    else if (framework->m_fitter_post_operations_only)
        mode = ZFIT_AMM_POST_OPERATIONS_ONLY;
    else if (framework->m_io_smart_recompile)
        mode = ZFIT_AMM_IO_SMART_RECOMPILE;
    if (cfg_is_on("zfit_force_placement_only", false))
        mode = ZFIT_AMM_POST_OPERATIONS_ONLY;

    using AMM_CREATE = void* (*)(int, CDB_ATOM_NETLIST*, BPM_BOUNDARY_PORT_MANAGER*);
    void* atom_mod = reinterpret_cast<AMM_CREATE>(zfit_load_function("atomedit", "amm_create"))(
        mode, netlist, framework->m_bp_manager);
    if (atom_mod == nullptr)
        MSG_INTERNAL_ERROR::report("atom_mod", TAG, __FILE__, __LINE__);
    return result;
}

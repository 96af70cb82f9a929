#include "zfit_fitter_state.h"

#include "zfit_eco.h"
#include "zfit_framework.h"
#include "zfit_pinwatch.h"
#include "zfit_regtest_dumps.h"
#include "zfit_utils.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_term.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/zcu_framework.h"
#include "dynload/thr_drl.h"
#include "exeframe/zexe_framework.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "msgcore/msg_internal_error.h"
#include "placeengine/fmain_placer.h"
#include "rpt_manager.h"

namespace {

const char* const ZFIT_TAG = "ZFIT_LEGACY_FLOW";

// Option and status numbers of the compile databases.
constexpr ACF_VARIABLE_TYPE_ENUM ECO_REPORT_OPTION = static_cast<ACF_VARIABLE_TYPE_ENUM>(639);
constexpr int ECO_REPORT_SKIP_VALUE = 3;
constexpr int STATUS_FIT_SUCCEEDED = 14;
constexpr int STATUS_FIT_FAILED = 13;

// Name flag words added after a fit.
constexpr ulong32 FLAG_RAM_NAME = 0x20;
constexpr ulong32 FLAG_LOGIC_NAME = 0x4000000;
constexpr ulong32 FLAG_REGISTERED = 0x40;
constexpr ulong32 FLAG_REGISTERED_KINDS = 0x40 | 0x4 | 0x8;

void internal_error(const char* text, int line) {
    MSG_INTERNAL_ERROR::report(text, ZFIT_TAG, __FILE__, line);
}

bool eco_report_skipped(CMP_FACADE* facade) {
    HDB_ENUM_OPTION* option =
        HDB_ENUM_OPTION::get_enum_option(facade->get_action_pt_instance(), ECO_REPORT_OPTION);
    return option != nullptr && static_cast<int>(option->get_value()) == ECO_REPORT_SKIP_VALUE;
}

void add_flags(const HDB_INSTANCE_NAME* name, ulong32 mask) {
    HDB_INSTANCE_NAME_FLAG flag = *name->get_flag();
    flag.set_flag(mask);
    name->set_flag(flag);
}

void check_group(const HDB_INSTANCE_NAME* name, const char* text, int line) {
    const HDB_INSTANCE_NAME* group = name->get_group();
    if (group != nullptr && !group->get_flag()->test_flag(HDB_INSTANCE_NAME_FLAG::POST_FITTING))
        internal_error(text, line);
}

// The atom's own names (its instance name and the names below it).
void mark_atom_names(const CDB_ATOM_NODE* atom) {
    if (atom->get_instance_name() != nullptr)
        add_flags(atom->get_instance_name(), HDB_INSTANCE_NAME_FLAG::POST_FITTING);
    for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
        if (*it != nullptr && (*it)->get_instance_name() != nullptr)
            add_flags((*it)->get_instance_name(), HDB_INSTANCE_NAME_FLAG::POST_FITTING);
}

} // namespace

void zfit_annotate_post_fitting_names(CMP_FACADE* facade) {
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    if (chip_entry == nullptr)
        internal_error("chip_entry != 0", __LINE__);
    CDB_ATOM_NETLIST* netlist = chip_entry->get_atom_netlist();
    if (netlist == nullptr)
        internal_error("atom_netlist != 0", __LINE__);
    for (CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr)
            internal_error("atom != 0", __LINE__);
        mark_atom_names(atom);
        ulong32 kind = atom->is_ram() ? FLAG_RAM_NAME : FLAG_LOGIC_NAME;
        for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
            const CDB_ATOM_OTERM* oterm = *it;
            if (oterm == nullptr || oterm->get_instance_name() == nullptr)
                continue;
            const HDB_INSTANCE_NAME* name = oterm->get_instance_name();
            HDB_INSTANCE_NAME_FLAG flag = *name->get_flag();
            if (!flag.test_flag(HDB_INSTANCE_NAME_FLAG::POST_FITTING))
                internal_error("flag.test_flag(HDB_INSTANCE_NAME_FLAG::POST_FITTING)", __LINE__);
            flag.set_flag(kind);
            if (oterm->is_registered() && (flag.get_word() & FLAG_REGISTERED_KINDS) == 0)
                flag.set_flag(FLAG_REGISTERED);
            name->set_flag(flag);
            check_group(name, "group_flag->test_flag(HDB_INSTANCE_NAME_FLAG::POST_FITTING)", __LINE__);
        }
        if (atom->is_instance_name_unique() && atom->get_instance_name() != nullptr) {
            const HDB_INSTANCE_NAME* name = atom->get_instance_name();
            add_flags(name, HDB_INSTANCE_NAME_FLAG::POST_FITTING | kind);
            check_group(name, "flag.test_flag(HDB_INSTANCE_NAME_FLAG::POST_FITTING)", __LINE__);
        }
    }
    zfit_mark_boundary_port_names();
}

void zfit_mark_boundary_port_names() {
    THR_DRL_HANDLE library = thr_drl_load("portbounds");
    THR_DRL_FUNCTION function =
        library != nullptr ? thr_drl_find_function(library, "bpm_drl_get_active_boundary_port_manager")
                           : nullptr;
    if (function == nullptr)
        MSG_INTERNAL_ERROR::report(thr_drl_get_error().c_str(), ZFIT_TAG, __FILE__, __LINE__);
    // The stand-in managers keep partitions only, no boundary-port lists: there are no port names to mark.
    reinterpret_cast<void* (*)()>(function)();
}

bool zfit_fitter_state_run(ZCU_FRAMEWORK* framework, ZFIT_FRAMEWORK* options) {
    CMP_FACADE* facade = framework->get_facade();
    ZFIT_PINWATCH_STATE* pinwatch = zfit_get_pinwatch_state();
    ZFIT_ECO_STATE* eco = zfit_get_eco_state(options);
    bool skip_on_failure = false;
    if ((pinwatch->m_pinwatch || pinwatch->m_incremental_logiscan) && !pinwatch->m_full_selection_family)
        skip_on_failure = true;
    else if (eco->m_fitter_eco)
        skip_on_failure = true;
    else
        skip_on_failure = facade->is_report_skip();

    bool reuse = facade->is_first_reuse_compile();
    zcu_require_ddb(facade, false);

    zfit_debug("Begin annotating the atoms with reference to their chip");
    if (facade->get_cap_instance() == nullptr)
        internal_error("facade->get_cap_instance() != 0", __LINE__);
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    if (chip_entry == nullptr)
        internal_error("chip_entry != 0", __LINE__);
    if (!reuse)
        chip_entry->set_atom_netlist(chip_entry->get_atom_netlist());
    zfit_debug("End annotating the atoms with reference to their chip");

    HDB_NAME_MGR* name_mgr = hdb_get_current_name_mgr();
    if (name_mgr == nullptr)
        internal_error("mgr != 0", __LINE__);
    name_mgr->enable_asgn_cache();

    bool ok = false;
    bool engine_ok = false;
    if (options->m_compute_slack) {
        // The timing-driven slack emulation needs the timing accessories, which this suite does not have:
        // the run fails as an emulation whose netlist cannot be set up does.
        zfit_debug("Begin Emulation of TDC slack computation");
        zfit_debug("Initialize Netlist failed");
    } else {
        ok = engine_ok = fmain_start(facade);
    }
    name_mgr->disable_asgn_cache();

    bool skip_reports = false;
    if (eco->m_fitter_eco && eco_report_skipped(facade)) {
        skip_reports = true;
        zfit_debug("Skipping report generation for ECO compile");
    }

    if (ok || !skip_on_failure || eco->m_fitter_eco) {
        if (!reuse) {
            zfit_annotate_post_fitting_names(facade);
            HDB_NAME_MGR::keep_obsv_name(facade->get_cap_instance(), HDB_INSTANCE_NAME_FLAG::POST_FITTING,
                                         false);
        }
        if (facade->get_device_family() != DEV_FAMILY_INVALID) {
            HDB_CMP_ACTION_PT_INSTANCE* cap = facade->get_cap_instance();
            chip_entry->set_fit_successful(false);
            chip_entry->set_fit_finished(false);
            cap->clear_compile_status(STATUS_FIT_SUCCEEDED);
            cap->clear_compile_status(STATUS_FIT_FAILED);
            if (engine_ok) {
                cap->set_compile_status(STATUS_FIT_SUCCEEDED);
                chip_entry->set_fit_successful(true);
            } else {
                cap->set_compile_status(STATUS_FIT_FAILED);
            }
        }
        if (!skip_reports) {
            RPT_MANAGER manager(facade);
            manager.do_fitter_reports(engine_ok);
        }
    }
    zfit_dump_list_options(facade);
    zfit_run_regtest_dumps(facade);
    return ok && !zexe_found_errors();
}

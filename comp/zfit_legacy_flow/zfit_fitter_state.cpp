#include "zfit_fitter_state.h"

#include "zfit_eco.h"
#include "zfit_framework.h"
#include "zfit_pinwatch.h"
#include "zfit_regtest_dumps.h"
#include "zfit_utils.h"

#include "atomfam_korrin/cdb_atom_krn_pll.h"
#include "atomfam_rlx/cdb_atom_rlx_lutram.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_term.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/zcu_framework.h"
#include "devicebase/dev_family_manager.h"
#include "devicectl/dmgr_utility.h"
#include "exeframe/zexe_framework.h"
#include "filecore/fio_path.h"
#include "gencore/gen_env.h"
#include "gencore/gen_profile.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "logicstore/logdb_database.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "netutil/cut_atom_dumper.h"
#include "netutil/cut_equation_files.h"
#include "netutil/cut_invert_oterm.h"
#include "netutil/cut_pll_util.h"
#include "netutil/cut_ram_util.h"
#include "netutil/cut_util.h"
#include "placeengine/fmain_placer.h"
#include "routenet/cdb_constrained_routing_ec_sublocation.h"
#include "rpt_manager.h"
#include "settingsfile/cfg_settings.h"
#include "timingapi/tapi_db_manager.h"
#include "timingbase/tdb_manager.h"
#include "timingcore/tdc_accessories.h"

#include "fit_post_fitting_names_sys.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"cmp_final_atom_dump", "zfit_final_atom_dump"};
} // namespace

namespace {

const char* const ZFIT_TAG = "ZFIT_LEGACY_FLOW";

// Option, status and trait numbers of the compile and device databases.
constexpr ACF_VARIABLE_TYPE_ENUM ECO_REPORT_OPTION = static_cast<ACF_VARIABLE_TYPE_ENUM>(639);
constexpr int ECO_REPORT_SKIP_VALUE = 3;
constexpr int STATUS_FIT_SUCCEEDED = 14;
constexpr int STATUS_FIT_FAILED = 13;
constexpr int TRAIT_REUSE_LOADS_TIMING = 51;

constexpr ulong32 POST_FITTING = HDB_INSTANCE_NAME_FLAG::POST_FITTING;

const DB_OUTPUT_PORT_TYPE PLL_LOCKED_OUT = static_cast<DB_OUTPUT_PORT_TYPE>(13);

// PLL conversion, by family and base family.
constexpr int NO_PLL_CONVERSION_FAMILIES[] = {40, 53};
constexpr int KRN_PLL_BASE_FAMILY = 56;
constexpr int COMPUTATION_UTIL_BASE_FAMILIES[] = {6, 30};
constexpr int PLL_TYPE_FAST = 1;
constexpr int PLL_TYPE_AUTO = 2;

template <std::size_t N> bool listed(const int (&families)[N], int family) {
    return std::find(std::begin(families), std::end(families), family) != std::end(families);
}

// The settings record the timing accessories read when they build the netlist of the slack emulation:
// five words at 4-byte steps. The bool fills one byte of its word; the other three are left as they are.
struct ZFIT_TDC_SETTINGS {
    std::int32_t m_word_1;
    bool m_word_2;
    std::int32_t m_word_3;
    std::int32_t m_word_4;
    std::int32_t m_word_5;
};
static_assert(offsetof(ZFIT_TDC_SETTINGS, m_word_2) == 4 && offsetof(ZFIT_TDC_SETTINGS, m_word_3) == 8 &&
                  offsetof(ZFIT_TDC_SETTINGS, m_word_5) == 16 && sizeof(ZFIT_TDC_SETTINGS) == 20,
              "the accessories read five words at 4-byte steps");
constexpr std::int32_t TDC_UNSET_WORD = -2147483647; // 0x80000001

const char* const TDC_SEPARATOR = "===================================";

[[noreturn]] void internal_error(const char* text, int line) {
    MSG_INTERNAL_ERROR::report(text, ZFIT_TAG, __FILE__, line);
}

// Slices behind LUT-RAM outputs are marked through the family LUT-RAM view.
const FIT_POST_FITTING_FLOW POST_FITTING_FLOW = {ZFIT_TAG, __FILE__, zfit_set_compile_flags, true};

bool eco_report_skipped(CMP_FACADE* facade) {
    HDB_ENUM_OPTION* option =
        HDB_ENUM_OPTION::get_enum_option(facade->get_action_pt_instance(), ECO_REPORT_OPTION);
    return option != nullptr && static_cast<int>(option->get_value()) == ECO_REPORT_SKIP_VALUE;
}

void convert_krn_plls(CDB_CHIP_DB_ENTRY* chip_entry, DEV_FAMILY_ENUM base) {
    CUT_ATOM_KRN_PLL calculator(MEM_MANAGER::get_default_segment(), base);
    CDB_ATOM_NETLIST* netlist = chip_entry->get_atom_netlist();
    if (netlist == nullptr)
        internal_error("netlist != 0", __LINE__);
    // Inverting an output inserts a logic cell into the netlist: walk the atoms that were there before.
    const std::vector<CDB_ATOM_NODE*> atoms(netlist->begin_node_list(), netlist->end_node_list());
    for (CDB_ATOM_NODE* atom : atoms) {
        if (atom == nullptr)
            internal_error("atom != 0", __LINE__);
        if (!atom->is_pll())
            continue;
        CDB_ATOM_KRN_PLL* pll = CDB_ATOM_KRN_PLL::cast(atom);
        if (pll == nullptr)
            internal_error("pll_atom != 0", __LINE__);
        if (pll->get_pll_type() != PLL_TYPE_AUTO)
            continue;
        pll->set_pll_type(PLL_TYPE_FAST);
        calculator.calculate_real_parameters(pll, nullptr, PLL_TYPE_AUTO, 0);
        CDB_ATOM_OTERM* locked = atom->get_output_term_by_type(PLL_LOCKED_OUT, 0);
        if (cdb_is_connected(locked) && invert_oterm(chip_entry, locked, 0))
            zfit_debug(
                "Converted PLL atom %d from AUTO to FAST. Inverted its LOCKED oterm by inserting lcell.",
                static_cast<int>(atom->get_id()));
    }
}

void convert_computed_plls(CDB_CHIP_DB_ENTRY* chip_entry, DEV_FAMILY_ENUM family) {
    CUT_PLL_COMPUTATION_UTIL calculator(family);
    LOGDB_DATABASE_INTERFACE_HELPER db_interface;
    CDB_ATOM_NETLIST* netlist = chip_entry->get_atom_netlist();
    if (netlist == nullptr)
        internal_error("netlist != 0", __LINE__);
    for (CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr)
            internal_error("atom != 0", __LINE__);
        if (atom->is_pll() && CUT_PLL_UTIL::get_pll_type(atom) == PLL_TYPE_AUTO) {
            CUT_PLL_UTIL::set_pll_type(atom, PLL_TYPE_FAST);
            calculator.calculate_real_parameters(atom, &db_interface, false);
        }
    }
}

// The final atom dump goes to the run's working folder (the project's) as <revision>.fad; a revision
// that is not a plain file name is refused (internal error of the path) rather than written elsewhere.
void dump_final_atom_netlist(CMP_FACADE* facade, const CDB_CHIP_DB_ENTRY* chip_entry) {
    if (!cfg_is_on("zfit_final_atom_dump", false) && !cfg_is_on("cmp_final_atom_dump", false))
        return;
    FIO_PATH path(gen_get_working_directory());
    path.base(facade->get_revision_name());
    path.extension("fad");
    CUT_ATOM_DUMPER(chip_entry).dump_current_atom_netlist(path.fullpath(), true);
}

void set_compile_status(CMP_FACADE* facade, bool engine_ok) {
    if (facade->get_device_family() == DEV_FAMILY_INVALID)
        return;
    HDB_CMP_ACTION_PT_INSTANCE* cap = facade->get_cap_instance();
    if (cap == nullptr)
        internal_error("cap != NULL", __LINE__);
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    if (chip_entry == nullptr)
        internal_error("cur_chip_entry != 0", __LINE__);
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

} // namespace

bool zfit_emulate_tdc_slack(CMP_FACADE* facade) {
    TDC_ACCESSORIES* accessories = tdc_get_accessories();
    tapi_get_db_manager(nullptr)->select_database(0);
    tdb_get_manager(nullptr)->use_atom_netlist(true);
    CDB_CHIP_DB_ENTRY* chip = zcu_get_chip_entry(facade);
    if (chip == nullptr)
        internal_error("chip != 0", __LINE__);

    bool netlist_ready = false;
    CDB_ATOM_NETLIST* netlist = chip->get_atom_netlist();
    // Without accessories there is no timing netlist either.
    if (netlist != nullptr && accessories != nullptr) {
        ZFIT_TDC_SETTINGS settings;
        settings.m_word_1 = 1000;
        settings.m_word_2 = true;
        settings.m_word_3 = TDC_UNSET_WORD;
        settings.m_word_4 = TDC_UNSET_WORD;
        settings.m_word_5 = TDC_UNSET_WORD;
        netlist_ready = accessories->initialize_netlist(facade, netlist, &settings, 0, true);
    }

    bool result = false;
    if (!netlist_ready) {
        zfit_debug("Initialize Netlist failed");
    } else {
        result = accessories->compute_slack(0, 0, 0, true);
        if (result) {
            zfit_debug("%s", TDC_SEPARATOR);
            zfit_debug("%s", TDC_SEPARATOR);
            zfit_debug("FIGURE_OF_MERIT = %d", accessories->get_figure_of_merit());
            zfit_debug("%s", TDC_SEPARATOR);
            zfit_debug("%s", TDC_SEPARATOR);
            accessories->write_results("tdc");
        }
    }
    tdb_get_manager(nullptr)->free_netlist(false);
    return result;
}

void zfit_annotate_post_fitting_names(CMP_FACADE* facade) {
    fit_post_fitting::annotate_post_fitting_names(POST_FITTING_FLOW, facade);
}

void zfit_set_compile_flags(DEV_FAMILY_ENUM family, CDB_ATOM_NODE* atom, CDB_ATOM_OTERM* oterm,
                            bool use_cut) {
    fit_post_fitting::set_compile_flags(POST_FITTING_FLOW, family, atom, oterm, use_cut);
}

void zfit_mark_ec_sublocation_names(CDB_ATOM_NODE* atom, bool use_cut) {
    fit_post_fitting::mark_ec_sublocation_names(atom, use_cut);
}

void zfit_mark_boundary_port_names() {
    fit_post_fitting::mark_boundary_port_names(POST_FITTING_FLOW);
}

void zfit_convert_auto_plls(CMP_FACADE* facade) {
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    if (chip_entry == nullptr)
        internal_error("chip_entry != 0", __LINE__);
    const DEV_FAMILY_ENUM base = chip_entry->get_base_family_enum();
    const DEV_FAMILY_ENUM family = facade->get_family();
    if (listed(NO_PLL_CONVERSION_FAMILIES, family))
        return;
    if (base == KRN_PLL_BASE_FAMILY)
        convert_krn_plls(chip_entry, base);
    else if (listed(COMPUTATION_UTIL_BASE_FAMILIES, base))
        convert_computed_plls(chip_entry, family);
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

    const bool reuse = facade->is_first_reuse_compile();
    zcu_require_ddb(facade, false);
    if (reuse && DEV_FAMILY_MANAGER().test_trait_of(facade->get_family(), TRAIT_REUSE_LOADS_TIMING))
        DMGR_UTILITY::load_timing_info();

    zfit_debug("Begin annotating the atoms with reference to their chip");
    HDB_CMP_ACTION_PT_INSTANCE* cap = facade->get_cap_instance();
    if (cap == nullptr)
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
        zfit_debug("Begin Emulation of TDC slack computation");
        ok = zfit_emulate_tdc_slack(facade);
    } else {
        ok = engine_ok = fmain_start(facade);
    }
    name_mgr->disable_asgn_cache();

    bool skip_reports = false;
    // A netlist the placer refused for its links has no report to show: the report's tables would walk
    // the very links that are missing, and a failed run writes no report.
    if (!engine_ok && !options->m_compute_slack && fmain_netlist_refused()) {
        skip_reports = true;
        zfit_debug("Skipping report generation for a netlist the placer refused");
    } else if (eco->m_fitter_eco && eco_report_skipped(facade)) {
        skip_reports = true;
        zfit_debug("Skipping report generation for ECO compile");
    }

    if (ok || !skip_on_failure || eco->m_fitter_eco) {
        if (!reuse) {
            zfit_annotate_post_fitting_names(facade);
            HDB_NAME_MGR::keep_obsv_name(cap, POST_FITTING, false);

            zfit_debug("Begin annotating the hdb_chip with reference to the short_name_db");
            HDB_SHORT_NAME_DB* short_names = cap->get_short_name_db();
            short_names->initialize(cap);
            if (HDB_CHIP* chip = chip_entry->get_chip())
                chip->set_short_name_db(short_names);
            zfit_debug("End annotating the hdb_chip with reference to the short_name_db");

            if (!facade->is_pre_placement_only()) {
                std::string path = cut_write_equation_files(facade, true);
                zcu_add_equations_panel(framework, "FIT", path);
            }
        }
        dump_final_atom_netlist(facade, chip_entry);
        zfit_convert_auto_plls(facade);
        set_compile_status(facade, engine_ok);
        if (!skip_reports) {
            GEN_PROFILER profiler(ZFIT_TAG, "Create Fitter Reports", 2147483647, "Reports & Databases");
            RPT_MANAGER manager(facade);
            manager.do_fitter_reports(engine_ok);
        }
    }
    zfit_dump_list_options(facade);
    zfit_run_regtest_dumps(facade);
    return ok && !zexe_found_errors();
}

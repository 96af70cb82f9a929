#include "zfit_fixara.h"

#include "zfit_compile_modes.h"
#include "zfit_framework.h"
#include "zfit_msgs.h"
#include "zfit_utils.h"

#include "atomnet/cdb_atom_eco_changes.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "devicebase/dev_part_manager.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_path.h"
#include "gencore/gen_env.h"
#include "msgcore/msg_internal_error.h"
#include "settingsfile/cfg_settings.h"

#include <memory>
#include <string>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"velmor_fixara_allow_no_globals_file"};
} // namespace

namespace {

const char* const TAG = "ZFIT_LEGACY_FLOW";
const int FIXARA_FAMILY = 45;

std::unique_ptr<ZFIT_FIXARA_STATE>& s_state() {
    static std::unique_ptr<ZFIT_FIXARA_STATE> state;
    return state;
}

// A file directly in the working folder; a name that is not a plain file name never exists there.
bool working_file_exists(const std::string& name) {
    if (!fio_is_safe_file_name(name))
        return false;
    return FIO_FILE_SYSTEM::exists(fio_join_output_path(gen_get_working_directory(), name));
}

// The file-name part of revision + extension, found in the working folder.
bool revision_file_exists(const std::string& revision, const char* extension) {
    std::string fname;
    std::string ext;
    FIO_FILE_SYSTEM::splitpath(revision + extension, nullptr, nullptr, &fname, &ext);
    return working_file_exists(fname + ext);
}

} // namespace

ZFIT_FIXARA_STATE* zfit_get_fixara_state() {
    std::unique_ptr<ZFIT_FIXARA_STATE>& state = s_state();
    // A record of another facade belongs to an earlier run.
    if (!state || state->m_facade != zfit_current_facade()) {
        std::unique_ptr<ZFIT_FIXARA_STATE> fresh(new ZFIT_FIXARA_STATE());
        fresh->m_facade = zfit_current_facade();
        if (fresh->m_facade == nullptr)
            MSG_INTERNAL_ERROR::report("m_facade != NULL", TAG, __FILE__, __LINE__);
        state = std::move(fresh);
    }
    return state.get();
}

void zfit_reset_fixara_state() {
    s_state().reset();
}

bool zfit_is_fixara_prototype_project(const char* revision) {
    if (revision == nullptr || *revision == '\0')
        return false;
    if (!working_file_exists("fixara_fpga_prototype"))
        return false;
    const std::string text(revision);
    const std::string exported = text + ".map.atm";
    bool exported_found =
        fio_is_safe_file_name(exported) &&
        FIO_FILE_SYSTEM::exists(fio_join_output_path(
            fio_join_output_path(gen_get_working_directory(), "fixara_export_db"), exported));
    return exported_found && working_file_exists(text + ".macr") && working_file_exists(text + ".gclk");
}

bool zfit_check_fixara(ZFIT_FIXARA_STATE* state, ZFIT_FRAMEWORK*) {
    zfit_debug("Checking for Fixara ...");
    CMP_FACADE* facade = state->m_facade;
    if (facade == nullptr)
        MSG_INTERNAL_ERROR::report("m_facade != NULL", TAG, __FILE__, __LINE__);
    HDB_CMP_ACTION_PT_INSTANCE* cap_inst = facade->get_cap_instance();
    if (cap_inst == nullptr)
        MSG_INTERNAL_ERROR::report("cap_inst != NULL", TAG, __FILE__, __LINE__);

    DEV_PART_ENUM part = DEV_PART_INVALID;
    facade->get_current_part(part);
    if (part <= DEV_PART_INVALID) {
        zfit_debug("No or Invalid part specified...");
        return true;
    }
    if (part >= DEV_PART_GENERIC) {
        zfit_debug("No or Auto part specified...");
        return true;
    }
    if (static_cast<int>(DEV_PART_MANAGER().get_family_of(part)) != FIXARA_FAMILY)
        return true;

    state->m_fixara_compile = true;
    zfit_debug("Compiling for Fixara ...");
    CDB_DB_ENTRIES* entries = CDB_CMP_ENTRY::get_db_entries(cap_inst);
    if (entries == nullptr)
        return false;
    CDB_CHIP_DB_ENTRY* chip_entry = entries->get_chip_db_entry(0);
    if (chip_entry == nullptr)
        MSG_INTERNAL_ERROR::report("chip_entry != NULL", TAG, __FILE__, __LINE__);
    CDB_ATOM_NETLIST* atom_netlist = chip_entry->get_atom_netlist();
    if (atom_netlist == nullptr)
        MSG_INTERNAL_ERROR::report("atom_netlist != NULL", TAG, __FILE__, __LINE__);

    // The messages below fail the run through the error count, not through the result.
    if (!chip_entry->netlist_is_good() || cdb_atom_netlist_has_eco_changes(atom_netlist)) {
        zfit_debug("Error: Netlist is NOT good, or has been modified");
        zfit_post_message(EZFIT_LEGACY_FLOW_FITTER_FX_IMPORTED_NETLIST_IS_NOT_GOOD());
    } else if (!chip_entry->netlist_initialized_by_mpp()) {
        zfit_debug("Fixara VZM compilation ... good luck !! ");
    } else {
        state->m_prototype_import_compile = true;
        zfit_debug("Fixara ATM compilation ... you have chosen wisely ");
        facade->set_prototype_import_compile(true);
        if (!chip_entry->get_fit_successful()) {
            zfit_debug("Error: FPGA fitting was NOT successful");
            zfit_post_message(EZFIT_LEGACY_FLOW_FITTER_FX_IMPORTED_NETLIST_FOR_UNSUCCESSFUL_FIT());
        }
    }
    return zfit_check_fixara_files(state);
}

bool zfit_check_fixara_files(ZFIT_FIXARA_STATE* state) {
    zfit_debug("Checking for Fixara files ...");
    bool allow_no_globals = cfg_is_on("velmor_fixara_allow_no_globals_file", false);
    const std::string revision = state->m_facade ? state->m_facade->get_revision_name() : std::string();
    bool failed = false;

    if (revision_file_exists(revision, ".gclk")) {
        state->m_globals_file_found = true;
        zfit_debug("... Found GCLK file");
    } else {
        zfit_debug(".. No GCLK file found");
    }
    if (!state->m_globals_file_found && !allow_no_globals) {
        zfit_debug("Fixara missing GCLK file");
        zfit_post_message(EZFIT_LEGACY_FLOW_FITTER_FX_GLOBALS_FILE_NOT_FOUND());
        failed = true;
    }

    if (revision_file_exists(revision, ".macr")) {
        state->m_region_file_found = true;
        zfit_debug("... Found MACR file");
    } else {
        zfit_debug("... No MACR file found ");
    }
    if (state->m_prototype_import_compile && !state->m_region_file_found) {
        zfit_debug("Fixara missing MACR file");
        zfit_post_message(EZFIT_LEGACY_FLOW_FITTER_FX_MAC_REGION_FILE_NOT_FOUND());
        failed = true;
    }
    return !failed;
}

#include "zfit_eco.h"

#include "zfit_compile_modes.h"
#include "zfit_framework.h"
#include "zfit_msgs.h"
#include "zfit_utils.h"

#include "atomnet/cdb_atom_eco_changes.h"
#include "atomnet/cdb_atom_netlist.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/zcu_framework.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_part_manager.h"
#include "devicetext/dev_strings.h"
#include "hierbase/hdb_section.h"
#include "msgcore/msg_internal_error.h"
#include "settingsfile/cfg_settings.h"

#include <memory>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"fitter_eco_with_no_changes", "has_fitter_eco_support_override"};
} // namespace

namespace {

const char* const TAG = "ZFIT_LEGACY_FLOW";
const int TRAIT_ECO_SUPPORT = 57;
// The atom-netlist attribute that the ECO check clears.
const int ATOM_NETLIST_ECO_ATTRIBUTE = 7;

std::unique_ptr<ZFIT_ECO_STATE>& s_state() {
    static std::unique_ptr<ZFIT_ECO_STATE> state;
    return state;
}

const char* family_text(const CDB_CHIP_DB_ENTRY* chip_entry) {
    return dstr_get_user_string(chip_entry ? chip_entry->get_user_family_enum() : DEV_FAMILY_INVALID);
}

} // namespace

ZFIT_ECO_STATE* zfit_get_eco_state(ZFIT_FRAMEWORK* framework) {
    std::unique_ptr<ZFIT_ECO_STATE>& state = s_state();
    // A record of another facade belongs to an earlier run.
    if (!state || state->m_facade != zfit_current_facade()) {
        std::unique_ptr<ZFIT_ECO_STATE> fresh(new ZFIT_ECO_STATE());
        zfit_build_eco_state(fresh.get(), framework);
        state = std::move(fresh);
    }
    return state.get();
}

void zfit_reset_eco_state() {
    s_state().reset();
}

void zfit_build_eco_state(ZFIT_ECO_STATE* state, ZFIT_FRAMEWORK* framework) {
    *state = ZFIT_ECO_STATE();
    state->m_framework = framework ? framework : ZFIT_FRAMEWORK::instance();
    state->m_fitter_eco = state->m_framework->m_fitter_eco;
    state->m_facade = zfit_current_facade();
    if (state->m_facade == nullptr)
        MSG_INTERNAL_ERROR::report("m_facade != NULL", TAG, __FILE__, __LINE__);
    state->m_chip_entry = zcu_get_chip_entry(state->m_facade);
    if (state->m_chip_entry == nullptr)
        MSG_INTERNAL_ERROR::report("m_chip_entry != NULL", TAG, __FILE__, __LINE__);
    state->m_cmp_action_pt = state->m_facade->get_cap_instance();
    if (state->m_cmp_action_pt == nullptr)
        MSG_INTERNAL_ERROR::report("m_cmp_action_pt != NULL", TAG, __FILE__, __LINE__);
}

bool zfit_check_eco(ZFIT_ECO_STATE* state, ZFIT_FRAMEWORK* framework) {
    if (!state->m_fitter_eco)
        return true;
    state->m_facade->set_eco_compile(true);
    zfit_debug("Fitter ECO compilation is in progress!");

    if (!zfit_eco_family_support(state)) {
        zfit_debug("ZFIT_ECO: Device family does NOT support incremental compilation.");
        return false;
    }
    if (!zfit_check_eco_netlist(state, framework)) {
        zfit_debug(
            "ZFIT_ECO: No placement and routing information exists on the current netlists, or there are "
            "no ECOs to process.");
        return false;
    }
    if (CDB_ATOM_NETLIST* netlist = state->m_chip_entry->get_atom_netlist())
        netlist->set_int_attribute(ATOM_NETLIST_ECO_ATTRIBUTE, 0);
    return true;
}

bool zfit_eco_family_support(ZFIT_ECO_STATE* state) {
    if (state->m_facade == nullptr)
        MSG_INTERNAL_ERROR::report("m_facade != NULL", TAG, __FILE__, __LINE__);
    bool supported =
        state->m_chip_entry &&
        DEV_FAMILY_MANAGER().test_trait_of(state->m_chip_entry->get_user_family_enum(), TRAIT_ECO_SUPPORT);
    if (supported || cfg_is_on("has_fitter_eco_support_override", false))
        return true;
    zfit_post_message(
        EZFIT_LEGACY_FLOW_FITTER_ECO_NOT_SUPPORTED_FOR_FAMILY(family_text(state->m_chip_entry)));
    return false;
}

bool zfit_check_eco_netlist(ZFIT_ECO_STATE* state, ZFIT_FRAMEWORK* framework) {
    ZFIT_FRAMEWORK* options = framework ? framework : state->m_framework;
    bool allow_no_changes = options->m_eco_allow_no_changes || cfg_is_on("fitter_eco_with_no_changes", false);
    const CDB_ATOM_NETLIST* netlist = state->m_chip_entry->get_atom_netlist();

    zfit_debug("ZFIT_ECO: Checking for placement and routing ECOs to process");
    if (!cdb_atom_netlist_has_eco_changes(netlist)) {
        if (!allow_no_changes) {
            zfit_post_message(EZFIT_LEGACY_FLOW_FITTER_ECO_NO_CHANGES_TO_PROCESS());
            return false;
        }
        zfit_debug("ZFIT_ECO: No placement and routing ECOs to process - but continuing anyway.");
    }

    zfit_debug("Checking if the placement and routing information exists on current atom netlist");
    int unplaced = 0;
    if (netlist) {
        for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
            if (atom == nullptr)
                continue;
            if (atom->get_location_index() == ZEN_ALL_ONES)
                ++unplaced;
            if (atom->get_routing_element() == nullptr) {
                zfit_post_message(EZFIT_LEGACY_FLOW_NETLIST_REUSE_NO_PLACE_AND_ROUTE_INFO());
                return false;
            }
        }
    }
    if (unplaced >= 1)
        zfit_debug("### %d atom(s) are not placed", unplaced);
    return true;
}

bool zfit_set_up_eco_part(ZFIT_ECO_STATE* state) {
    if (!state->m_fitter_eco)
        MSG_INTERNAL_ERROR::report("m_fitter_eco", TAG, __FILE__, __LINE__);
    if (state->m_chip_entry == nullptr)
        MSG_INTERNAL_ERROR::report("m_chip_entry != NULL", TAG, __FILE__, __LINE__);

    DEV_PART_ENUM part = state->m_chip_entry->get_part_enum();
    if (part <= DEV_PART_INVALID || part >= DEV_PART_GENERIC)
        MSG_INTERNAL_ERROR::report("Device is invalid or generic", TAG, __FILE__, __LINE__);
    const char* part_text = dstr_get_user_string(part);

    // The chip entry holds the part of the full compilation; a device assignment that now names another
    // part means the target changed, which the reused netlist cannot follow. "AUTO" or a family name
    // leaves the part as it was.
    HDB_CHIP* chip = state->m_cmp_action_pt ? state->m_cmp_action_pt->begin_chip() : nullptr;
    if (chip) {
        DEV_PART_ENUM assigned = DEV_PART_MANAGER().get_part_enum_by_string(chip->get_device()->get_name());
        if (assigned != DEV_PART_INVALID && assigned != part) {
            const char* assigned_text = dstr_get_user_string(assigned);
            zfit_debug(
                "Design target device has been changed between full compilation and incremental compilation "
                "from %s to %s!",
                part_text, assigned_text);
            zfit_post_message(EZFIT_LEGACY_FLOW_NETLIST_REUSE_DEVICE_CHANGED(part_text, assigned_text));
            return false;
        }
    }
    return zfit_establish_reused_part(state->m_facade, part, nullptr);
}

#include "zfit_pinwatch.h"

#include "zfit_compile_modes.h"
#include "zfit_framework.h"
#include "zfit_msgs.h"
#include "zfit_utils.h"

#include "atomnet/cdb_atom_netlist.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/zcu_framework.h"
#include "devicebase/dev_family_manager.h"
#include "devicetext/dev_strings.h"
#include "hierbase/hdb_section.h"
#include "msgcore/msg_internal_error.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <cctype>
#include <memory>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"zfit_force_pinwatch"};
} // namespace

namespace {

const char* const TAG = "ZFIT_LEGACY_FLOW";
const int TRAIT_PINWATCH_SUPPORT = 19;

std::unique_ptr<ZFIT_PINWATCH_STATE>& s_state() {
    static std::unique_ptr<ZFIT_PINWATCH_STATE> state;
    return state;
}

bool is_full_selection_family(DEV_FAMILY_ENUM family) {
    switch (static_cast<int>(family)) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 22:
        return true;
    default:
        return false;
    }
}

const char* family_text(const CDB_CHIP_DB_ENTRY* chip_entry) {
    return dstr_get_user_string(chip_entry ? chip_entry->get_user_family_enum() : DEV_FAMILY_INVALID);
}

} // namespace

ZFIT_PINWATCH_STATE* zfit_get_pinwatch_state() {
    std::unique_ptr<ZFIT_PINWATCH_STATE>& state = s_state();
    // A record of another facade belongs to an earlier run.
    if (!state || state->m_facade != zfit_current_facade()) {
        std::unique_ptr<ZFIT_PINWATCH_STATE> fresh(new ZFIT_PINWATCH_STATE());
        zfit_build_pinwatch_state(fresh.get());
        state = std::move(fresh);
    }
    return state.get();
}

void zfit_reset_pinwatch_state() {
    s_state().reset();
}

void zfit_build_pinwatch_state(ZFIT_PINWATCH_STATE* state) {
    *state = ZFIT_PINWATCH_STATE();
    ZFIT_FRAMEWORK* options = ZFIT_FRAMEWORK::instance();
    state->m_pinwatch = options->m_pinwatch;
    state->m_incremental_logiscan = options->m_incremental_logiscan;
    state->m_facade = zfit_current_facade();
    if (state->m_facade == nullptr)
        MSG_INTERNAL_ERROR::report("m_facade != NULL", TAG, __FILE__, __LINE__);
    state->m_cmp_action_pt = state->m_facade->get_cap_instance();
    if (state->m_cmp_action_pt == nullptr)
        MSG_INTERNAL_ERROR::report("m_cmp_action_pt != NULL", TAG, __FILE__, __LINE__);
    state->m_chip_entry = zcu_get_chip_entry(state->m_facade);
    if (state->m_chip_entry == nullptr)
        MSG_INTERNAL_ERROR::report("m_chip_entry != NULL", TAG, __FILE__, __LINE__);
    state->m_full_selection_family = is_full_selection_family(state->m_facade->get_device_family());
    state->m_pinwatch_info = state->m_chip_entry->get_pinwatch_info();
}

bool zfit_check_pinwatch(ZFIT_PINWATCH_STATE* state) {
    if (state->m_pinwatch) {
        state->m_facade->set_pinwatch_compile(true);
        zfit_debug("Pinwatch compilation is in progress!");
    } else if (state->m_incremental_logiscan) {
        state->m_facade->set_incremental_logiscan_compile(true);
        zfit_debug("Incremental Logiscan compilation is in progress!");
    }
    if (!state->m_pinwatch && !state->m_incremental_logiscan)
        return true;

    if (!zfit_pinwatch_family_support(state)) {
        zfit_debug("ZFIT_PINWATCH: Device family does NOT support incremental compilation.");
        return false;
    }
    return zfit_check_post_fit_information(state);
}

bool zfit_pinwatch_family_support(ZFIT_PINWATCH_STATE* state) {
    if (state->m_facade == nullptr)
        MSG_INTERNAL_ERROR::report("m_facade != NULL", TAG, __FILE__, __LINE__);
    if (cfg_is_on("zfit_force_pinwatch", false)) {
        zfit_debug("Forcing Pinwatch Support for %s", family_text(state->m_chip_entry));
        return true;
    }
    if (state->m_chip_entry && DEV_FAMILY_MANAGER().test_trait_of(state->m_chip_entry->get_user_family_enum(),
                                                                  TRAIT_PINWATCH_SUPPORT))
        return true;
    zfit_post_message(EZFIT_LEGACY_FLOW_PINWATCH_NOT_SUPPORTED_FOR_FAMILY(family_text(state->m_chip_entry)));
    return false;
}

bool zfit_check_post_fit_information(ZFIT_PINWATCH_STATE* state) {
    if (state->m_chip_entry == nullptr)
        MSG_INTERNAL_ERROR::report("m_chip_entry != 0", TAG, __FILE__, __LINE__);

    bool placed_and_routed = false;
    const CDB_ATOM_NETLIST* netlist = state->m_chip_entry->get_atom_netlist();
    if (netlist) {
        zfit_debug("Check if the placement and routing infomation exists on the current atom netlist");
        placed_and_routed =
            std::none_of(netlist->begin_node_list(), netlist->end_node_list(), [](const CDB_ATOM_NODE* atom) {
                return atom &&
                       (atom->get_location_index() == ZEN_ALL_ONES || atom->get_routing_element() == nullptr);
            });
        if (placed_and_routed)
            zfit_debug("Placement and routing infomation exists on current atom netlist");
    } else {
        zfit_debug("No current atom netlist");
    }

    if (!placed_and_routed) {
        bool either_flag = state->m_pinwatch || state->m_incremental_logiscan;
        if (state->m_pinwatch_info && (state->m_full_selection_family || !either_flag)) {
            zfit_debug("Placement and routing information does not exist, Pinwatch info exists, not using "
                       "post-fit netlists");
        } else {
            zfit_debug("Placement and routing infomation does NOT exist on current atom netlist. A full "
                       "compilation is required before Pinwatch compilation!");
            zfit_post_message(EZFIT_LEGACY_FLOW_NETLIST_REUSE_NO_PLACE_AND_ROUTE_INFO());
            return false;
        }
    }

    if (state->m_pinwatch_info && state->m_pinwatch_info->is_pinwatch_info_stored())
        return true;
    zfit_debug("No incremental compilation required information. The last full compilation might have some "
               "compiler settings on, e.g., netlist optimization, which are incompatible with incremental "
               "compilation.");
    zfit_post_message(EZFIT_LEGACY_FLOW_PINWATCH_NO_REQUIRED_INFORMATION());
    return false;
}

bool zfit_set_up_pinwatch_part(ZFIT_PINWATCH_STATE* state) {
    if (!state->m_pinwatch && !state->m_incremental_logiscan)
        MSG_INTERNAL_ERROR::report("m_pinwatch || m_incremental_logiscan", TAG, __FILE__, __LINE__);
    if (state->m_chip_entry == nullptr)
        MSG_INTERNAL_ERROR::report("m_chip_entry != NULL", TAG, __FILE__, __LINE__);
    if (state->m_pinwatch_info == nullptr)
        MSG_INTERNAL_ERROR::report("m_pinwatch_info != NULL", TAG, __FILE__, __LINE__);

    DEV_PART_ENUM recorded = state->m_pinwatch_info->get_part_enum();
    const char* recorded_text = dstr_get_user_string(recorded);

    DEV_PART_ENUM current = state->m_chip_entry->get_part_enum();
    HDB_CHIP* chip = state->m_cmp_action_pt ? state->m_cmp_action_pt->begin_chip() : nullptr;
    std::string device_name = chip ? chip->get_device()->get_name() : std::string();
    std::transform(device_name.begin(), device_name.end(), device_name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });

    HDB_DEVICE* rename_to_auto = nullptr;
    if (current == DEV_PART_GENERIC && device_name == "AUTO") {
        current = recorded;
        rename_to_auto = chip->get_device();
    }
    if (current <= DEV_PART_INVALID || current >= DEV_PART_GENERIC)
        MSG_INTERNAL_ERROR::report("Device is invalid or generic", TAG, __FILE__, __LINE__);

    const char* current_text = dstr_get_user_string(current);
    if (current != recorded) {
        zfit_debug(
            "Design target device has been changed between full compilation and incremental compilation "
            "from %s to %s!",
            recorded_text, current_text);
        zfit_post_message(EZFIT_LEGACY_FLOW_NETLIST_REUSE_DEVICE_CHANGED(recorded_text, current_text));
        return false;
    }
    if (state->m_full_selection_family)
        return true;
    return zfit_establish_reused_part(state->m_facade, current, rename_to_auto);
}

#include "zfit_compile_modes.h"

#include "zfit_framework.h"
#include "zfit_utils.h"

#include "compframe/cmp_facade.h"
#include "compframe/zcu_framework.h"
#include "devicectl/dmgr_utility.h"
#include "devicetext/dev_strings.h"
#include "hierbase/hdb_section.h"
#include "msgcore/msg_internal_error.h"
#include "netutil/cut_operating_conditions.h"

namespace {

// The device assignment variable.
const ACF_VARIABLE_TYPE_ENUM ZFIT_DEVICE_VARIABLE = static_cast<ACF_VARIABLE_TYPE_ENUM>(551);

} // namespace

void zfit_reset_compile_mode_states() {
    zfit_reset_pinwatch_state();
    zfit_reset_eco_state();
    zfit_reset_fixara_state();
}

bool zfit_is_reusing_post_fit_netlists(ZFIT_FRAMEWORK* framework) {
    return framework &&
           (framework->m_pinwatch || framework->m_incremental_logiscan || framework->m_fitter_eco);
}

CMP_FACADE* zfit_current_facade() {
    ZCU_FRAMEWORK* framework = ZCU_FRAMEWORK::get_zcu_instance();
    return framework ? framework->get_facade() : nullptr;
}

bool zfit_establish_reused_part(CMP_FACADE* facade, DEV_PART_ENUM part, HDB_DEVICE* rename_to_auto) {
    const char* part_text = dstr_get_user_string(part);
    bool ok = zcu_set_assignment(facade, ZFIT_DEVICE_VARIABLE, part_text);
    if (!ok)
        return false;

    zfit_debug("Incremental compilation will use part, %s", part_text);
    DMGR_UTILITY::create_device(part);
    if (DMGR_UTILITY::get_current_device() == nullptr)
        MSG_INTERNAL_ERROR::report("Failed to create the chosen device!", "ZFIT_LEGACY_FLOW", __FILE__,
                                   __LINE__);

    CUT_OPERATING_CONDITIONS conditions(facade);
    ok = conditions.read_and_verify_operating_conditions_from_acf(false);
    if (ok) {
        conditions.store_operating_conditions_in_chip_entry();
        int slow_corner = DMGR_UTILITY::get_timing_corner_for_operating_conditions(
            part, 0, conditions.get_voltage(), conditions.get_min_junction_temperature(),
            conditions.get_max_junction_temperature(), true);
        int fast_corner = DMGR_UTILITY::get_timing_corner_for_operating_conditions(
            part, 1, conditions.get_voltage(), conditions.get_min_junction_temperature(),
            conditions.get_max_junction_temperature(), true);
        DMGR_UTILITY::load_timing_info_for_model(0, slow_corner);
        DMGR_UTILITY::load_timing_info_for_model(1, fast_corner);
        if (rename_to_auto)
            rename_to_auto->set_name("AUTO");
    }
    return ok;
}

#include "zfit_mpp_state.h"

#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/zcu_framework.h"
#include "exeframe/zexe_framework.h"
#include "hierbase/hdb_section.h"
#include "mpp_main.h"
#include "msgcore/msg_internal_error.h"
#include "rpt_manager.h"

namespace {

const char* const ZFIT_TAG = "ZFIT_LEGACY_FLOW";

// The device-options panel.
constexpr int DEVICE_OPTIONS_PANEL = 103;

} // namespace

bool zfit_mpp_state_select_device(CMP_FACADE* facade) {
    bool selected = false;
    {
        MPP_ROOT root;
        selected = root.start(facade, false);
        if (!facade->is_check_ios() || !selected) {
            RPT_MANAGER manager(facade);
            manager.collect_report_panel(static_cast<RPT_COLLECTOR_PANEL_ENUM>(DEVICE_OPTIONS_PANEL), true);
            facade->set_text_and_flag("", false);
        }
    }
    if (!selected)
        return false;
    return !zexe_found_errors();
}

bool zfit_mpp_state_process_migration(CMP_FACADE* facade) {
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    if (chip_entry == nullptr)
        MSG_INTERNAL_ERROR::report("chip_entry != 0", ZFIT_TAG, __FILE__, __LINE__);
    HDB_CMP_ACTION_PT_INSTANCE* cap = facade->get_cap_instance();
    if (cap == nullptr)
        MSG_INTERNAL_ERROR::report("cap != 0", ZFIT_TAG, __FILE__, __LINE__);
    HDB_CHIP* hdb_chip = cap->begin_chip();
    if (hdb_chip == nullptr)
        MSG_INTERNAL_ERROR::report("hdb_chip != 0", ZFIT_TAG, __FILE__, __LINE__);
    zcu_require_ddb(facade, false);
    if (!mpp_process_device_migration(chip_entry, hdb_chip))
        return false;
    return !zexe_found_errors();
}

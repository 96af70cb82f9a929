// ECO compiles: the run's state record, the check of the execute stage and the part set-up that replaces
// device selection. The record follows the same per-run life as the Pinwatch record (zfit_pinwatch.h).
#pragma once

#include "classicflow_export.h"

class CDB_CHIP_DB_ENTRY;
class CMP_FACADE;
class HDB_CMP_ACTION_PT_INSTANCE;
class ZFIT_FRAMEWORK;

struct ZFIT_ECO_STATE {
    bool m_fitter_eco = false;
    CMP_FACADE* m_facade = nullptr;
    CDB_CHIP_DB_ENTRY* m_chip_entry = nullptr;
    HDB_CMP_ACTION_PT_INSTANCE* m_cmp_action_pt = nullptr;
    ZFIT_FRAMEWORK* m_framework = nullptr;
};

// The run's record, built on first use from the singleton given.
CLASSICFLOW_EXPORT ZFIT_ECO_STATE* zfit_get_eco_state(ZFIT_FRAMEWORK* framework);
CLASSICFLOW_EXPORT void zfit_build_eco_state(ZFIT_ECO_STATE* state, ZFIT_FRAMEWORK* framework);
CLASSICFLOW_EXPORT void zfit_reset_eco_state();

CLASSICFLOW_EXPORT bool zfit_check_eco(ZFIT_ECO_STATE* state, ZFIT_FRAMEWORK* framework);
CLASSICFLOW_EXPORT bool zfit_eco_family_support(ZFIT_ECO_STATE* state);
CLASSICFLOW_EXPORT bool zfit_check_eco_netlist(ZFIT_ECO_STATE* state, ZFIT_FRAMEWORK* framework);
// Refuses (message 11749) a part that changed since the full compilation, as the Pinwatch set-up does.
CLASSICFLOW_EXPORT bool zfit_set_up_eco_part(ZFIT_ECO_STATE* state);

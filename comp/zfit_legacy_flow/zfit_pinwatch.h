// Pinwatch and incremental Logiscan compiles: the run's state record, the check of the execute stage and
// the part set-up that replaces device selection.
//
// The record belongs to one run: zfit_reset_compile_mode_states (zfit_compile_modes.h) drops it at
// the start and the end of every run, and the getter rebuilds it whenever the framework's facade is not
// the one it was built on, so no run works on handles of an earlier run's facade.
#pragma once

#include "classicflow_export.h"

class CDB_CHIP_DB_ENTRY;
class CDB_PINWATCH_INFO;
class CMP_FACADE;
class HDB_CMP_ACTION_PT_INSTANCE;

struct ZFIT_PINWATCH_STATE {
    bool m_pinwatch = false;
    bool m_incremental_logiscan = false;
    // Families 2, 3, 4, 5 and 22 still run full device selection and use no post-fit netlists.
    bool m_full_selection_family = false;
    CMP_FACADE* m_facade = nullptr;
    CDB_CHIP_DB_ENTRY* m_chip_entry = nullptr;
    CDB_PINWATCH_INFO* m_pinwatch_info = nullptr;
    HDB_CMP_ACTION_PT_INSTANCE* m_cmp_action_pt = nullptr;
};

// The run's record, built on first use.
CLASSICFLOW_EXPORT ZFIT_PINWATCH_STATE* zfit_get_pinwatch_state();
CLASSICFLOW_EXPORT void zfit_build_pinwatch_state(ZFIT_PINWATCH_STATE* state);
// Drops the record; the next getter call builds a new one.
CLASSICFLOW_EXPORT void zfit_reset_pinwatch_state();

CLASSICFLOW_EXPORT bool zfit_check_pinwatch(ZFIT_PINWATCH_STATE* state);
CLASSICFLOW_EXPORT bool zfit_pinwatch_family_support(ZFIT_PINWATCH_STATE* state);
CLASSICFLOW_EXPORT bool zfit_check_post_fit_information(ZFIT_PINWATCH_STATE* state);
// True when the part of the earlier compilation was re-established.
CLASSICFLOW_EXPORT bool zfit_set_up_pinwatch_part(ZFIT_PINWATCH_STATE* state);

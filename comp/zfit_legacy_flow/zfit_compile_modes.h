// The three compile-mode records together (Pinwatch, ECO, Fixara).
#pragma once

#include "zfit_eco.h"
#include "zfit_fixara.h"
#include "zfit_pinwatch.h"

// Drops the three records; the flow calls it when a run starts and when it ends.
CLASSICFLOW_EXPORT void zfit_reset_compile_mode_states();

// A compile that reuses post-fit netlists: Pinwatch, incremental Logiscan or ECO.
CLASSICFLOW_EXPORT bool zfit_is_reusing_post_fit_netlists(ZFIT_FRAMEWORK* framework);

// ---- shared by the three records (library-internal) ----

#include "devicebase/dev_enums.h"

class HDB_DEVICE;

// The framework's facade of the moment; null when there is none.
CMP_FACADE* zfit_current_facade();
// Makes the part the compile's device again: the device assignment, the current device, the operating
// conditions and the timing information of models 0 and 1; renames the hierarchy device to "AUTO" when
// one is given. False when the assignment or the operating conditions are refused.
bool zfit_establish_reused_part(CMP_FACADE* facade, DEV_PART_ENUM part, HDB_DEVICE* rename_to_auto);

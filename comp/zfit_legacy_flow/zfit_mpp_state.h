// The "MPP" sub-state of the single-command flow: device selection, or migration processing where a
// compile mode (ECO, Pinwatch, Logiscan) keeps the part of an earlier compilation.
#pragma once

#include "classicflow_export.h"

class CMP_FACADE;

// Device selection, then the device-options panel unless an I/O assignment analysis selected
// successfully. True when selection succeeded and no error was posted.
CLASSICFLOW_EXPORT bool zfit_mpp_state_select_device(CMP_FACADE* facade);
// The migration list of the chip entry against the hierarchy chip. True when it succeeded and no error
// was posted.
CLASSICFLOW_EXPORT bool zfit_mpp_state_process_migration(CMP_FACADE* facade);

// One reset hook over the state of every stand-in, for tests. Each component registers its own reset
// at load. The system's process-wide trackers and once-per-process notices and scans register too, so that
// each case of a test binary starts as a fresh process would; switch values cached once are not touched.
#pragma once

#include "platform_export.h"

using STANDIN_RESET_FN = void (*)();

// Registers a component's reset; returns true so it can initialise a static.
PLATFORM_EXPORT bool standin_register_reset(const char* component, STANDIN_RESET_FN fn);
// Runs every registered reset, in registration order.
PLATFORM_EXPORT void standin_reset_all();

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
// Takes back every registration of fn.
PLATFORM_EXPORT void standin_unregister_reset(STANDIN_RESET_FN fn);

// A registration for as long as the object lives: a library that can be unloaded (a block module the
// assembler host loads and lets go of) takes its reset with it, so that no hook outlives its code.
class PLATFORM_EXPORT STANDIN_RESET_REGISTRATION {
public:
    STANDIN_RESET_REGISTRATION(const char* component, STANDIN_RESET_FN fn);
    ~STANDIN_RESET_REGISTRATION();
    STANDIN_RESET_REGISTRATION(const STANDIN_RESET_REGISTRATION&) = delete;
    STANDIN_RESET_REGISTRATION& operator=(const STANDIN_RESET_REGISTRATION&) = delete;

private:
    STANDIN_RESET_FN m_fn;
};

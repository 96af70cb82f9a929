// The suite's executables by number and the names their reports and folders go by.
#pragma once

#include "platform_export.h"

#include <string>

enum FSTR_EXECUTABLE_ENUM {
    FSTR_EXECUTABLE_ASSEMBLER_DEBUG = 5,
    FSTR_EXECUTABLE_FITTER = 31,
    FSTR_EXECUTABLE_TIMING_ANALYZER = 45
};

// The application name of an executable ("Fitter" for 31, "Timing Analyzer" for 45); empty for a number
// the stand-in does not know.
PLATFORM_EXPORT std::string fstr_get_app_name(int executable);

// What the module's files share: the module tag and the internal-error form.
#pragma once

#include "msgcore/msg_internal_error.h"

#include <string>

#define ASMDBG_TAG "ASMDBG"

// Stops with an internal error of the module (tag "ASMDBG").
#define ASMDBG_ERROR(text)                                                                                   \
    MSG_INTERNAL_ERROR::report(std::string(text).c_str(), ASMDBG_TAG, __FILE__, __LINE__)
// Stops with the check's own text when it does not hold.
#define ASMDBG_CHECK(condition)                                                                              \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            ASMDBG_ERROR(#condition);                                                                        \
    } while (false)

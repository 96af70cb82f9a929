// Internal errors of the report library: every one carries the module tag "RPT".
#pragma once

#include "msgcore/msg_internal_error.h"

#define RPT_FAIL(text) MSG_INTERNAL_ERROR::report((text), "RPT", __FILE__, __LINE__)
// The condition is shown as written (NULL stays NULL).
#define RPT_CHECK(cond)                                                                                      \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            MSG_INTERNAL_ERROR::report(#cond, "RPT", __FILE__, __LINE__);                                    \
    } while (0)
// The same with the text the check is known by, where the code's condition reads otherwise.
#define RPT_CHECK_TEXT(cond, text)                                                                           \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            MSG_INTERNAL_ERROR::report((text), "RPT", __FILE__, __LINE__);                                   \
    } while (0)

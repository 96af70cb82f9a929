// The block importer's internal errors: the failed check's text with the module tag "BSGI".
#pragma once

#include "msgcore/msg_internal_error.h"

#define BSGI_MODULE_TAG "BSGI"

// Stops with the internal error `text` unless cond holds.
#define BSGI_CHECK(cond, text)                                                                               \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            MSG_INTERNAL_ERROR::report((text), BSGI_MODULE_TAG, __FILE__, __LINE__);                         \
    } while (0)

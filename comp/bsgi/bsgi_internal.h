// What the block importer's sources share: internal errors with the module tag "BSGI" and the ASCII
// lower-casing of names.
#pragma once

#include "msgcore/msg_internal_error.h"

#include <cctype>
#include <string>

#define BSGI_MODULE_TAG "BSGI"

// Stops with the internal error `text` unless cond holds.
#define BSGI_CHECK(cond, text)                                                                               \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            MSG_INTERNAL_ERROR::report((text), BSGI_MODULE_TAG, __FILE__, __LINE__);                         \
    } while (0)

inline std::string bsgi_lower_case(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

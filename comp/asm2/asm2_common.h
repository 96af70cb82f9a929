// What the module's files share: the module tag and the internal-error form.
#pragma once

#include "msgcore/msg_internal_error.h"

#include <string>

#define ASM2_TAG "ASM2"

// Stops with an internal error of the module (tag "ASM2").
#define ASM2_ERROR(text) MSG_INTERNAL_ERROR::report(std::string(text).c_str(), ASM2_TAG, __FILE__, __LINE__)

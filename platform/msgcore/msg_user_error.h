// Refusals that the user's input causes: a file, block, attribute, flow or value named wrongly. They stop
// the command like an internal error, but reach the user as their own text in one line, never worded as
// an internal error: internal errors stay for the system's own faults.
#pragma once

#include "platform_export.h"

#include <stdexcept>
#include <string>

class PLATFORM_EXPORT MSG_USER_ERROR_EXCEPTION : public std::runtime_error {
public:
    explicit MSG_USER_ERROR_EXCEPTION(const std::string& text) : std::runtime_error(text) {}
};

// Regression-test values: text values by (section, key), and the regression-test mode flag.
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

// The settings-file switch that turns regression-test mode on.
constexpr const char* TST_REGTEST_MODE_SWITCH = "tst_regtest_mode";

PLATFORM_EXPORT bool tst_is_regtest_mode();
// Reads a key's value; false (value left empty) when the key does not exist.
PLATFORM_EXPORT bool tst_get_value(const char* section, const char* key, std::string& value);
PLATFORM_EXPORT void tst_set_value(const char* section, const char* key, const char* value);

// Test hooks.
PLATFORM_EXPORT void tst_set_regtest_mode(bool on);
PLATFORM_EXPORT void tst_reset();
// Every tst_set_value since the last reset, in call order: a key written several times keeps only its
// last value, the log keeps every line.
struct TST_WRITE {
    std::string section;
    std::string key;
    std::string value;
};
PLATFORM_EXPORT const std::vector<TST_WRITE>& tst_get_write_log();

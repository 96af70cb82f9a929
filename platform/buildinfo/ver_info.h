// The product's name and version as the tool's output files print them.
//
// Every text here is fixed (output files that print them are compared byte for byte).
#pragma once

#include "platform_export.h"

#include <string>

// "Zentor II".
PLATFORM_EXPORT std::string ver_get_korvane_product_name();
// The version line's text: "Version 1.0.0 Build 100" with the build, "1.0.0" without.
PLATFORM_EXPORT std::string ver_get_full_version(bool with_build);
// The version number alone: "1.0.0".
PLATFORM_EXPORT std::string ver_get_version();
// The build number: "100".
PLATFORM_EXPORT std::string ver_get_build_number_string();
// The date of the build: "12/01/2026".
PLATFORM_EXPORT std::string ver_get_build_date();
// The index of this version among the product's versions: 10.
PLATFORM_EXPORT int ver_get_current_version_index_number();

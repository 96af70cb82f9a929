// The product's name and version as the tool's output files print them.
#pragma once

#include "platform_export.h"

#include <string>

// "Zentor II".
PLATFORM_EXPORT std::string ver_get_korvane_product_name();
// The version line's text: "Version 1.0.0 Build 100" with the build, "1.0.0" without.
PLATFORM_EXPORT std::string ver_get_full_version(bool with_build);

#include "buildinfo/ver_info.h"

namespace {

const char* const PRODUCT_NAME = "Zentor II";
const char* const VERSION = "1.0.0";
const char* const BUILD = "100";

} // namespace

std::string ver_get_korvane_product_name() {
    return PRODUCT_NAME;
}

std::string ver_get_full_version(bool with_build) {
    if (!with_build)
        return VERSION;
    return std::string("Version ") + VERSION + " Build " + BUILD;
}

#include "buildinfo/ver_info.h"

namespace {

const char* const PRODUCT_NAME = "Zentor II";
const char* const VERSION = "1.0.0";
const char* const BUILD = "100";
const char* const BUILD_DATE = "12/01/2026";
const int VERSION_INDEX = 10;

} // namespace

std::string ver_get_korvane_product_name() {
    return PRODUCT_NAME;
}

std::string ver_get_full_version(bool with_build) {
    if (!with_build)
        return VERSION;
    return std::string("Version ") + VERSION + " Build " + BUILD;
}

std::string ver_get_version() {
    return VERSION;
}

std::string ver_get_build_number_string() {
    return BUILD;
}

std::string ver_get_build_date() {
    return BUILD_DATE;
}

int ver_get_current_version_index_number() {
    return VERSION_INDEX;
}

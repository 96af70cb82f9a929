// User texts of the chip entry's enumerations.
#include "netutil/cut_util.h"

namespace {

const char* const s_programming_mode_texts[] = {
    "Passive serial",
    "Active serial",
    "Active serial x4",
    "Passive parallel synchronous",
    "Passive parallel asynchronous",
    "Fast passive parallel x8",
    "Fast passive parallel x16",
    "Fast passive parallel x32",
    "Active parallel x8",
    "Active parallel x16",
    "JTAG only",
    "Internal configuration",
    "Serial flash",
};

} // namespace

std::string CUT_UTIL::get_user_string(CDB_MGR_PROGRAMMING_MODE_ENUM mode) {
    const int index = static_cast<int>(mode);
    constexpr int count =
        static_cast<int>(sizeof(s_programming_mode_texts) / sizeof(s_programming_mode_texts[0]));
    return index >= 0 && index < count ? s_programming_mode_texts[index] : "";
}

// Internal errors and small helpers of the DSP models (comp/asmmac/asmmac_legacy*.cpp).
#pragma once

#include "asmmac_export.h"
#include "msgcore/msg_internal_error.h"

#include <initializer_list>

// Every model source reports under one source name.
#define ASMMAC_LEGACY_ERROR(text)                                                                            \
    MSG_INTERNAL_ERROR::report((text), "ASMMAC", "comp/asmmac/asmmac_legacy", __LINE__)
#define ASMMAC_LEGACY_CHECK(cond, text)                                                                      \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            ASMMAC_LEGACY_ERROR(text);                                                                       \
    } while (false)

namespace asmmac_legacy {

inline DB_INPUT_PORT_TYPE P(int n) {
    return static_cast<DB_INPUT_PORT_TYPE>(n);
}
inline DB_OUTPUT_PORT_TYPE OP(int n) {
    return static_cast<DB_OUTPUT_PORT_TYPE>(n);
}
inline int base_family() {
    return static_cast<int>(ASM_MODEL::s_base_family);
}
inline bool family_in(int family, std::initializer_list<int> families) {
    for (int f : families)
        if (f == family)
            return true;
    return false;
}
// Set-or-compare: the first statement of a cached value is stored (and `known` set), every later one
// must equal it, else the internal error `text`.
template <typename T> void set_or_compare(bool& known, T& stored, const T& value, const char* text) {
    if (!known) {
        known = true;
        stored = value;
    } else if (!(stored == value)) {
        MSG_INTERNAL_ERROR::report(text, "ASMMAC", "comp/asmmac/asmmac_legacy", __LINE__);
    }
}
// A constant of the DSP block type (41).
ulong32 mac_constant(int type);
// The location of a gid (every component absent for an unknown gid).
DEV_LOCATION location_of(const DEV_DIE_INFO* die_info, ulong32 gid);
// The die information of the shared device proxy.
const DEV_DIE_INFO* die_info();

} // namespace asmmac_legacy

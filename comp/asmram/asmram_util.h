// Internal errors and small flag helpers of the RAM module.
#pragma once

#include "asmram_model_export.h"
#include "msgcore/msg_internal_error.h"

#include <initializer_list>

#define ASMRAM_TAG "ASMRAM"
// Each source defines ASMRAM_SOURCE (its path without extension) before including this header.
#define ASMRAM_ERROR(text) MSG_INTERNAL_ERROR::report((text), ASMRAM_TAG, ASMRAM_SOURCE, __LINE__)
#define ASMRAM_CHECK(cond, text)                                                                             \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            ASMRAM_ERROR(text);                                                                              \
    } while (false)

namespace asmram {

inline CDB_RAM_FLAG_ENUM F(int n) {
    return static_cast<CDB_RAM_FLAG_ENUM>(n);
}
inline DB_INPUT_PORT_TYPE P(int n) {
    return static_cast<DB_INPUT_PORT_TYPE>(n);
}
inline DB_OUTPUT_PORT_TYPE OP(int n) {
    return static_cast<DB_OUTPUT_PORT_TYPE>(n);
}
inline ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int n) {
    return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(n);
}
inline ASMDB_DIRT_TYPE DT(int n) {
    return static_cast<ASMDB_DIRT_TYPE>(n);
}

inline bool t(const ASMRAM_FLAGS& f, int n) {
    return f.test(F(n));
}
inline void put(ASMRAM_FLAGS& f, int n, bool on) {
    if (on)
        f.set(F(n));
    else
        f.reset(F(n));
}
inline void clr(ASMRAM_FLAGS& f, int n) {
    f.reset(F(n));
}
inline void flip(ASMRAM_FLAGS& f, int n) {
    put(f, n, !t(f, n));
}
inline void clr_all(ASMRAM_FLAGS& f, std::initializer_list<int> flags) {
    for (int n : flags)
        clr(f, n);
}
// Gives `to` the value of every listed flag of `from`.
inline void copy_flags(const ASMRAM_FLAGS& from, ASMRAM_FLAGS& to, std::initializer_list<int> flags) {
    for (int n : flags)
        put(to, n, t(from, n));
}
inline bool any(const ASMRAM_FLAGS& f, std::initializer_list<int> flags) {
    for (int n : flags)
        if (t(f, n))
            return true;
    return false;
}
inline bool family_in(int family, std::initializer_list<int> families) {
    for (int f : families)
        if (f == family)
            return true;
    return false;
}
inline int base_family() {
    return static_cast<int>(ASM_MODEL::s_base_family);
}

// Shared mode-flag predicates of the three block kinds; each takes the port's flags by value.
BITSRAM_EXPORT bool port_input_registers_use_clock(ASMRAM_FLAGS flags, int clock);
BITSRAM_EXPORT bool port_output_register_uses_clock(ASMRAM_FLAGS flags, int clock);
BITSRAM_EXPORT bool port_uses_clock(ASMRAM_FLAGS flags, int clock);
BITSRAM_EXPORT bool port_input_registers_use_clear(ASMRAM_FLAGS flags, int clear);
BITSRAM_EXPORT bool port_output_uses_clear(ASMRAM_FLAGS flags, int clear);
BITSRAM_EXPORT bool registered_port_output_uses_clear(bool has_port_address_inputs, ASMRAM_FLAGS flags,
                                                      int clear);
BITSRAM_EXPORT bool port_registers_use_clear(bool has_port_address_inputs, ASMRAM_FLAGS flags, int clear);
BITSRAM_EXPORT bool port_uses_clear(ASMRAM_FLAGS flags, int clear);

} // namespace asmram

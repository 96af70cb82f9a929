// Internal errors and the class registry of the generated setting writers.
//
// Adding a writer class:
//   1. declare it (deriving from ASMDD_ARCH_GROUP, or from one of the writer kinds of
//      asmdd_writer_kinds.h) with the one constructor that takes the database arch group;
//   2. in its source file, ASMDD_REGISTER_GROUP(CLASS_NAME) once, at namespace scope;
//   3. its type ids are the factory table's rows naming the class (asmdd_factory_rows.inc).
// A row whose class is not registered answers null, as an id without a row does.
#pragma once

#include "asmdd_export.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"

#define ASMDD_TAG "ASMDD"
// A failed check of the module, reported under `source` (a path below comp/asmdd without extension).
#define ASMDD_ERROR_AT(source, text) MSG_INTERNAL_ERROR::report((text), ASMDD_TAG, (source), __LINE__)
// The same under the including file's ASMDD_SOURCE.
#define ASMDD_ERROR(text) ASMDD_ERROR_AT(ASMDD_SOURCE, text)
#define ASMDD_CHECK(cond)                                                                                    \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            ASMDD_ERROR(#cond);                                                                              \
    } while (false)

namespace asmdd {

constexpr unsigned int ILLEGAL_GID = 0xFFFFFFFFu;

// Builds one group on the database arch group, allocated under `tracker` (the class name) and `source`
// (the factory search that lists it); null when the allocation yields nothing.
using GROUP_MAKER = ASM_ARCH_GROUP* (*)(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* tracker,
                                        const char* source);

template <typename T>
ASM_ARCH_GROUP* make_group(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* tracker, const char* source) {
    return mem_new_wrapper<T>(tracker, source, arch_group);
}

// Registers the maker of a class under its name; true (for the registrar's static object).
BITSTAB_EXPORT bool register_group(const char* name, GROUP_MAKER maker);
// The maker registered under the name; null when none is.
BITSTAB_EXPORT GROUP_MAKER find_group_maker(const char* name);

// Forgets what the module keeps for one assembly (the host's start of a run).
BITSTAB_EXPORT void begin_assembly();

} // namespace asmdd

#define ASMDD_REGISTER_GROUP(CLASS)                                                                          \
    namespace {                                                                                              \
    [[maybe_unused]] const bool asmdd_registered_##CLASS =                                                   \
        asmdd::register_group(#CLASS, asmdd::make_group<CLASS>);                                             \
    }

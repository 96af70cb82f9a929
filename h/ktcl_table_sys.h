// What the Tcl-package libraries share around their command tables: the exact-name hash of constant
// names, the per-command option lookup with the unique prefixes of its named options, the cache of command
// objects built on each command's first call, init and unload steps that turn exceptions into Tcl
// errors, and the test whether Tcl itself is loading the library.
//
// Every library's argument enumeration starts with 1 "h", 2 "help", 3 "long_help".
#pragma once

#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "tclglue/ktcl_args.h"
#include "tclglue/ktcl_package.h"
#include "ztl_hash_sys.h"

#include <tcl.h>

#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstring>
#include <exception>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// Keys are the constant names themselves, hashed over their characters and compared by content.
struct KTCL_NAME_OPS {
    static ulong32 hash(const char* key) {
        ulong32 h = 0;
        for (const char* c = key; *c != '\0'; ++c)
            h ^=
                (h << 5) + (h >> 2) + static_cast<ulong32>(static_cast<long32>(static_cast<signed char>(*c)));
        return h;
    }
    static bool equal(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
};

using KTCL_NAME_HASH = ZTL_HASH<const char*, int, KTCL_NAME_OPS>;

// The value of an exact name: 0 when unknown, count + 1 for a null or empty name.
inline int ktcl_exact_lookup(const KTCL_NAME_HASH& hash, int count, const char* name) {
    if (name == nullptr || *name == '\0')
        return count + 1;
    const KTCL_NAME_HASH::NODE* found = hash.find(name);
    return found != nullptr ? found->value() : 0;
}

// The option lookups of a library's N commands: the exact names of the help options and of a command's
// own named options, then the proper prefixes that no other named option of the same command begins
// with (each command's prefix hash is built on its first use).
template <std::size_t N> class KTCL_OPTION_LOOKUP {
public:
    KTCL_OPTION_LOOKUP(const std::array<KTCL_CMD_DEFINITION, N>& definitions, const char* const* names,
                       int count, int (*exact)(const char*))
        : m_definitions(definitions), m_names(names), m_count(count), m_exact(exact) {}

    int lookup(std::size_t command, const char* name) {
        const int arg = m_exact(name);
        if (arg >= 1 && arg <= m_count) {
            for (int option : named_options(command))
                if (option == arg)
                    return arg;
        }
        if (name == nullptr || *name == '\0')
            return m_count + 1;
        const PREFIX_HASH::NODE* found = prefix_hash(command).find(name);
        return found != nullptr ? found->value() : 0;
    }

private:
    using PREFIX_HASH = ZTL_HASH<std::string, int>;

    std::vector<int> named_options(std::size_t command) const {
        std::vector<int> options = {1, 2, 3};
        for (const KTCL_ARG_SPEC* spec = m_definitions[command].args; spec->arg != 0; ++spec)
            if (!spec->positional)
                options.push_back(spec->arg);
        return options;
    }

    const PREFIX_HASH& prefix_hash(std::size_t command) {
        if (m_hashes[command] == nullptr) {
            auto hash = std::make_unique<PREFIX_HASH>();
            const std::vector<int> options = named_options(command);
            for (int option : options) {
                const std::string name = m_names[option];
                for (std::size_t length = 1; length < name.size(); ++length) {
                    const std::string prefix = name.substr(0, length);
                    bool unique = true;
                    for (int other : options)
                        if (other != option && std::strncmp(m_names[other], prefix.c_str(), length) == 0)
                            unique = false;
                    if (unique)
                        (*hash)[prefix] = option;
                }
            }
            m_hashes[command] = std::move(hash);
        }
        return *m_hashes[command];
    }

    const std::array<KTCL_CMD_DEFINITION, N>& m_definitions;
    const char* const* m_names;
    int m_count;
    int (*m_exact)(const char*);
    std::array<std::unique_ptr<PREFIX_HASH>, N> m_hashes;
};

// The command objects of a library, one slot per command, built on each command's first call and owned
// by the cache.
template <std::size_t N> class KTCL_COMMAND_CACHE {
public:
    KTCL_COMMAND_CACHE(const std::array<KTCL_CMD_DEFINITION, N>& definitions, const char* tag,
                       const char* file)
        : m_definitions(definitions), m_tag(tag), m_file(file) {}
    KTCL_COMMAND_CACHE(const KTCL_COMMAND_CACHE&) = delete;
    KTCL_COMMAND_CACHE& operator=(const KTCL_COMMAND_CACHE&) = delete;
    ~KTCL_COMMAND_CACHE() {
        for (KTCL_CMD*& slot : m_slots) {
            mem_delete_wrapper(slot, "KTCL_CMD", m_file);
            slot = nullptr;
        }
    }

    const KTCL_CMD* get(std::size_t command) {
        KTCL_CMD*& slot = m_slots[command];
        if (slot == nullptr) {
            slot = mem_new_wrapper<KTCL_CMD>("KTCL_CMD", m_file, &m_definitions[command]);
            if (slot == nullptr)
                MSG_INTERNAL_ERROR::report("cmd != NULL", m_tag, m_file, __LINE__);
        }
        return slot;
    }

private:
    const std::array<KTCL_CMD_DEFINITION, N>& m_definitions;
    const char* m_tag;
    const char* m_file;
    std::array<KTCL_CMD*, N> m_slots{};
};

// Runs an init or unload step for Tcl: an internal error becomes the interpreter's result, read as one,
// and TCL_ERROR.
template <typename FN> int ktcl_guarded_step(Tcl_Interp* interp, FN&& fn) {
    try {
        return fn();
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& e) {
        if (interp != nullptr)
            Tcl_SetObjResult(interp, Tcl_NewStringObj(msg_format_internal_error(e).c_str(), -1));
    } catch (const std::exception& e) {
        if (interp != nullptr)
            Tcl_SetObjResult(interp, Tcl_NewStringObj(msg_format_internal_error(e.what(), "").c_str(), -1));
    } catch (...) {
        if (interp != nullptr)
            Tcl_SetObjResult(interp, Tcl_NewStringObj("ERROR: Unknown C++ exception", -1));
    }
    return TCL_ERROR;
}

// A package's init for Tcl: registers its commands through `register_tcl`. A registration that fails
// leaves Tcl's text in the glue's interpreter, which becomes the init's interpreter's result too.
template <typename FN> int ktcl_package_init_step(Tcl_Interp* interp, FN&& register_tcl) {
    return ktcl_guarded_step(interp, [interp, &register_tcl] {
        if (register_tcl() == TCL_OK)
            return TCL_OK;
        Tcl_Interp* glue = ktcl_get_interpreter();
        if (interp != nullptr && glue != nullptr && glue != interp)
            Tcl_SetObjResult(interp, Tcl_DuplicateObj(Tcl_GetObjResult(glue)));
        return TCL_ERROR;
    });
}

// A package's unload for Tcl: unregisters its commands through `unregister_tcl`.
template <typename FN> int ktcl_package_unload_step(Tcl_Interp* interp, FN&& unregister_tcl) {
    return ktcl_guarded_step(interp, [&unregister_tcl] {
        unregister_tcl();
        return TCL_OK;
    });
}

// True when the library is being loaded by Tcl itself (its `load` command): Tcl holds its package lock
// while it opens the file, so declaring a static package then would never return. Tcl's code is then on
// the stack below the library's load-time code.
inline bool ktcl_loaded_by_tcl() {
    Dl_info tcl;
    if (dladdr(reinterpret_cast<void*>(&Tcl_StaticPackage), &tcl) == 0)
        return false;
    void* frames[128];
    const int count = backtrace(frames, static_cast<int>(std::size(frames)));
    for (int i = 0; i < count; ++i) {
        Dl_info frame;
        if (dladdr(frames[i], &frame) != 0 && frame.dli_fbase == tcl.dli_fbase)
            return true;
    }
    return false;
}

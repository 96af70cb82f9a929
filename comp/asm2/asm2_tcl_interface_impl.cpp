#include "msgcore/msg_user_error.h"
#include "asm2_tcl_interface_impl.h"

#include "asm2_common.h"
#include "asm2_export.h"

#include "bitsfactory/asmm_type_factory.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_path.h"
#include "gencore/gen_env.h"
#include "standin/standin_reset.h"

#include <tcl.h>

#include <climits>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>
#include <stdexcept>

namespace {

std::unique_ptr<ZASM_ACCESSOR_PROXY>& accessor_slot() {
    static std::unique_ptr<ZASM_ACCESSOR_PROXY> s_accessor;
    return s_accessor;
}

ZASM_ACCESSOR_PROXY& accessor() {
    if (!accessor_slot())
        ASM2_ERROR("asm2_accessor != NULL");
    return *accessor_slot();
}

// The device database is scanned once per process (a test's cases each start before the scan).
bool s_devices_scanned = false;
const bool s_scan_reset_registered = standin_register_reset("asm2 device scan", [] { s_devices_scanned = false; });

ASM2_ISCRIPTING0& state() {
    static ASM2_ISCRIPTING0& s_state = bitsnext_get_iscripting0();
    return s_state;
}

// The commands declare their value optional; those whose work needs it say so.
const char* required(const char* value, const char* command) {
    if (value == nullptr)
        throw MSG_USER_ERROR_EXCEPTION(std::string(command) + ": a value is required");
    return value;
}

void set_int_result(Tcl_Interp* interp, int value) {
    if (interp != nullptr)
        Tcl_SetObjResult(interp, Tcl_NewIntObj(value));
}

} // namespace

ZASM_ACCESSOR_PROXY* set_and_get_asm2_zasm_accessor(ZASM_ACCESSOR_PROXY* given, bool set) {
    if (set)
        accessor_slot().reset(given);
    return accessor_slot().get();
}

int asm2_open_device(Tcl_Interp* interp, const char* name) {
    set_int_result(interp, state().open_device(required(name, "open_device")));
    return TCL_OK;
}

int asm2_open_sof(Tcl_Interp* interp, const char* path) {
    set_int_result(interp, state().open_sof(required(path, "open_sof")));
    return TCL_OK;
}

int asm2_open_project_data(Tcl_Interp* interp, const char* name) {
    ZASM_ACCESSOR_PROXY& proxy = accessor();
    proxy.open_project_data(required(name, "open_project_data"));
    set_int_result(interp, 0);
    return TCL_OK;
}

int asm2_assemble_project(Tcl_Interp* interp) {
    accessor().assemble_project();
    set_int_result(interp, 0);
    return TCL_OK;
}

int asm2_read_handle(const char* text) {
    // As atoi reads: leading blanks, a sign, then digits; no digits give 0. Beyond int's range the
    // handle cannot exist, so it is clamped (the state refuses it).
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

void asm2_close(const char* handle) {
    state().close(asm2_read_handle(required(handle, "close")));
}

void asm2_print(const char* query) {
    state().print(std::cout, query ? query : "");
    std::cout.flush();
}

std::vector<std::string> asm2_collect_directories(const std::string& start) {
    std::vector<std::string> result;
    if (start.empty())
        return result;
    std::string first = start;
    if (first.back() != '/')
        first += '/';
    // Each real directory once: a link back up the tree cannot make the walk endless.
    std::set<std::string> seen;
    auto first_visit = [&seen](const std::string& directory) {
        char* real = ::realpath(directory.c_str(), nullptr);
        const std::string key = real ? std::string(real) : directory;
        std::free(real);
        return seen.insert(key).second;
    };
    std::vector<std::string> level;
    if (first_visit(first))
        level.push_back(first);
    while (!level.empty()) {
        std::vector<FIO_PATH> found;
        FIO_FIND(level).find_all("*", {""}, found, true, false);
        result.insert(result.end(), level.begin(), level.end());
        std::vector<std::string> next;
        for (const FIO_PATH& entry : found) {
            const std::string name = entry.filename();
            if (name == "." || name == "..")
                continue;
            const std::string directory = entry.fullpath() + "/";
            if (FIO_FILE_SYSTEM::exists(directory) && first_visit(directory))
                next.push_back(directory);
        }
        level = std::move(next);
    }
    return result;
}

void asm2_load_devices(const std::list<const char*>* values) {
    ASMM_TYPE_FACTORY_REGISTRY& registry = bitsfactory_get_type_factory_registry();
    if (!s_devices_scanned) {
        std::vector<FIO_PATH> found;
        FIO_FIND(asm2_collect_directories(gen_get_device_db_fullpath())).find_all("ddb_*_asmm", {".ddb"}, found, false, false);
        for (const FIO_PATH& file : found) {
            const std::string name = file.filename();
            const std::string path = file.fullpath();
            // ddb_<device>_asmm.ddb: the pattern's text before and after the wildcard, with the extension.
            if (name.size() < 4 + 9 || path.size() < 4)
                continue;
            registry.register_factory(name.substr(4, name.size() - 4 - 9), path.substr(0, path.size() - 4));
        }
        s_devices_scanned = true;
    }
    if (values == nullptr)
        return;
    for (auto it = values->begin(); it != values->end(); ++it) {
        auto second = std::next(it);
        if (second == values->end())
            break; // an odd last value is ignored
        registry.register_factory(*it, *second);
        it = second;
    }
}

void asm2_dump_re_network(const std::list<const char*>* values) {
    std::vector<const char*> names;
    if (values != nullptr)
        names.assign(values->begin(), values->end());
    accessor().dump_re_network(names);
}

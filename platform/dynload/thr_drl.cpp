#include "dynload/thr_drl.h"

#include "standin/standin_reset.h"

#include <dlfcn.h>

#include <map>
#include <set>

#ifndef ZEN_LIBRARY_DIR
#error "ZEN_LIBRARY_DIR names the build's library folder"
#endif

namespace {

struct THR_DRL_STATE {
    std::string library_dir;
    std::string error;
    std::set<std::string> failing;
    std::vector<THR_DRL_EVENT> log;
};

THR_DRL_STATE& drl_state() {
    static THR_DRL_STATE s_state;
    return s_state;
}

// Loaded handles with their names and load counts. They outlive a reset: the libraries stay loaded.
std::map<THR_DRL_HANDLE, std::pair<std::string, int>>& loaded() {
    static std::map<THR_DRL_HANDLE, std::pair<std::string, int>> s_loaded;
    return s_loaded;
}

void reset_drl() {
    drl_state() = THR_DRL_STATE();
}

const bool s_reset_registered = standin_register_reset("dynload", reset_drl);

void record(THR_DRL_ACTION action, const std::string& name, const std::string& symbol, bool ok) {
    drl_state().log.push_back({action, name, symbol, ok});
}

std::string dl_error_text() {
    const char* text = dlerror();
    return text ? text : "unknown error";
}

} // namespace

bool thr_drl_is_valid_name(const char* name) {
    if (name == nullptr || *name == '\0')
        return false;
    for (const char* p = name; *p != '\0'; ++p) {
        char c = *p;
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain)
            return false;
    }
    return true;
}

THR_DRL_HANDLE thr_drl_load(const char* name) {
    std::string asked = name ? name : "";
    if (!thr_drl_is_valid_name(name)) {
        drl_state().error = "Cannot load library \"" + asked +
                            "\": a library name holds only letters, digits and underscores";
        record(THR_DRL_LOAD, asked, "", false);
        return nullptr;
    }
    if (drl_state().failing.count(asked) != 0) {
        drl_state().error = "Cannot load library \"" + asked + "\": loading it is set to fail";
        record(THR_DRL_LOAD, asked, "", false);
        return nullptr;
    }
    std::string path = thr_drl_get_library_dir() + "/lib" + asked + ".so";
    dlerror();
    THR_DRL_HANDLE handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        drl_state().error = "Cannot load library \"" + asked + "\": " + dl_error_text();
        record(THR_DRL_LOAD, asked, "", false);
        return nullptr;
    }
    auto& entry = loaded()[handle];
    entry.first = asked;
    ++entry.second;
    record(THR_DRL_LOAD, asked, "", true);
    return handle;
}

THR_DRL_FUNCTION thr_drl_find_function(THR_DRL_HANDLE handle, const char* symbol) {
    std::string wanted = symbol ? symbol : "";
    auto it = loaded().find(handle);
    if (it == loaded().end()) {
        drl_state().error = "Cannot find function \"" + wanted + "\": the library is not loaded";
        record(THR_DRL_FIND, "", wanted, false);
        return nullptr;
    }
    dlerror();
    void* address = wanted.empty() ? nullptr : dlsym(handle, wanted.c_str());
    if (address == nullptr) {
        drl_state().error = "Cannot find function \"" + wanted + "\" in library \"" + it->second.first +
                            "\": " + dl_error_text();
        record(THR_DRL_FIND, it->second.first, wanted, false);
        return nullptr;
    }
    record(THR_DRL_FIND, it->second.first, wanted, true);
    return reinterpret_cast<THR_DRL_FUNCTION>(address);
}

bool thr_drl_unload(THR_DRL_HANDLE handle) {
    auto it = loaded().find(handle);
    if (it == loaded().end()) {
        drl_state().error = "Cannot unload a library that is not loaded";
        record(THR_DRL_UNLOAD, "", "", false);
        return false;
    }
    std::string name = it->second.first;
    if (--it->second.second == 0)
        loaded().erase(it);
    bool ok = dlclose(handle) == 0;
    if (!ok)
        drl_state().error = "Cannot unload library \"" + name + "\": " + dl_error_text();
    record(THR_DRL_UNLOAD, name, "", ok);
    return ok;
}

std::string thr_drl_get_error() {
    return drl_state().error;
}

void thr_drl_set_library_dir(const std::string& directory) {
    drl_state().library_dir = directory;
}

std::string thr_drl_get_library_dir() {
    return drl_state().library_dir.empty() ? std::string(ZEN_LIBRARY_DIR) : drl_state().library_dir;
}

void thr_drl_fail_load(const std::string& name) {
    drl_state().failing.insert(name);
}

const std::vector<THR_DRL_EVENT>& thr_drl_get_log() {
    return drl_state().log;
}

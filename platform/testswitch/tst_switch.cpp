#include "testswitch/tst_switch.h"

#include "settingsfile/cfg_settings.h"
#include "standin/standin_reset.h"

#include <map>
#include <utility>

namespace {

struct TST_STATE {
    bool regtest = false;
    std::map<std::pair<std::string, std::string>, std::string> values;
    std::vector<TST_WRITE> writes;
};

TST_STATE& state() {
    static TST_STATE s_state;
    return s_state;
}

const bool s_reset_registered = standin_register_reset("testswitch", tst_reset);

// The named switch read in this file.
const CFG_KNOWN_SWITCHES s_known_switches{TST_REGTEST_MODE_SWITCH};

} // namespace

// On when a test hook set it, or when the run's settings file switches it on.
bool tst_is_regtest_mode() {
    return state().regtest ||
           (cfg_has_value(TST_REGTEST_MODE_SWITCH) && cfg_is_on(TST_REGTEST_MODE_SWITCH, false));
}

bool tst_get_value(const char* section, const char* key, std::string& value) {
    value.clear();
    auto it = state().values.find({section ? section : "", key ? key : ""});
    if (it == state().values.end())
        return false;
    value = it->second;
    return true;
}

void tst_set_value(const char* section, const char* key, const char* value) {
    state().values[{section ? section : "", key ? key : ""}] = value ? value : "";
    state().writes.push_back({section ? section : "", key ? key : "", value ? value : ""});
}

void tst_set_regtest_mode(bool on) {
    state().regtest = on;
}

void tst_reset() {
    state().regtest = false;
    state().values.clear();
    state().writes.clear();
}

const std::vector<TST_WRITE>& tst_get_write_log() {
    return state().writes;
}

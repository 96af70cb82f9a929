#include "timingcore/tdc_accessories.h"

#include "standin/standin_call_log.h"
#include "standin/standin_reset.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

struct TDC_SCRIPT {
    bool absent = false;
    bool netlist_fails = false;
    bool slack_fails = false;
    int figure_of_merit = 0;
    bool pre_change = true;
    bool post_change = true;
};

TDC_SCRIPT& script() {
    static TDC_SCRIPT s_script;
    return s_script;
}

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

std::string hex_word(std::uint32_t word) {
    char text[16];
    std::snprintf(text, sizeof(text), "%08x", static_cast<unsigned>(word));
    return text;
}

void reset() {
    script() = TDC_SCRIPT();
}

const bool s_reset_registered = standin_register_reset("timingcore", reset);

} // namespace

bool TDC_ACCESSORIES::initialize_netlist(CMP_FACADE*, CDB_ATOM_NETLIST* netlist, const void* settings,
                                         int mode, bool from_scratch) {
    std::string line = "initialize_netlist";
    if (settings != nullptr) {
        const unsigned char* bytes = static_cast<const unsigned char*>(settings);
        for (int i = 0; i < 5; ++i) {
            std::uint32_t word = 0;
            if (i == 1)
                word = bytes[4];
            else
                std::memcpy(&word, bytes + 4 * i, sizeof(word));
            line += " " + hex_word(word);
        }
    }
    call_log().add(line + " " + std::to_string(mode) + " " + STANDIN_CALL_LOG::flag(from_scratch));
    return netlist != nullptr && !script().netlist_fails;
}

bool TDC_ACCESSORIES::compute_slack(int from, int to, int corner, bool all_paths) {
    call_log().add("compute_slack " + std::to_string(from) + " " + std::to_string(to) + " " +
                   std::to_string(corner) + " " + STANDIN_CALL_LOG::flag(all_paths));
    return !script().slack_fails;
}

int TDC_ACCESSORIES::get_figure_of_merit() const {
    return script().figure_of_merit;
}

void TDC_ACCESSORIES::write_results(const char* name) {
    call_log().add(std::string("write_results ") + (name != nullptr ? name : ""));
}

bool TDC_ACCESSORIES::is_pre_change_ok(CMP_FACADE*) {
    call_log().add("pre_change");
    return script().pre_change;
}

bool TDC_ACCESSORIES::is_post_change_ok(CMP_FACADE*) {
    call_log().add("post_change");
    return script().post_change;
}

TDC_ACCESSORIES* tdc_get_accessories() {
    (void)s_reset_registered;
    static TDC_ACCESSORIES s_accessories;
    return script().absent ? nullptr : &s_accessories;
}

const std::vector<std::string>& tdc_get_call_log() {
    return call_log().lines();
}

void tdc_script_absent(bool absent) {
    script().absent = absent;
}

void tdc_script_netlist_fails(bool fails) {
    script().netlist_fails = fails;
}

void tdc_script_slack_fails(bool fails) {
    script().slack_fails = fails;
}

void tdc_script_figure_of_merit(int value) {
    script().figure_of_merit = value;
}

void tdc_script_pre_change(bool ok) {
    script().pre_change = ok;
}

void tdc_script_post_change(bool ok) {
    script().post_change = ok;
}

#include "gencore/gen_time.h"

#include "standin/standin_reset.h"

#include <chrono>
#include <cstdio>

namespace {

struct GEN_CLOCK_STATE {
    bool frozen = false;
    std::time_t frozen_at = 0;
};

GEN_CLOCK_STATE& clock_state() {
    static GEN_CLOCK_STATE s_state;
    return s_state;
}

void reset_clock() {
    clock_state() = GEN_CLOCK_STATE();
}

const bool s_reset_registered = standin_register_reset("gencore.time", reset_clock);

std::string format_clock(const char* format) {
    std::time_t now = gen_get_clock_time();
    std::tm parts{};
    gmtime_r(&now, &parts);
    char buffer[64];
    std::size_t n = std::strftime(buffer, sizeof buffer, format, &parts);
    return std::string(buffer, n);
}

} // namespace

std::time_t gen_get_clock_time() {
    if (clock_state().frozen)
        return clock_state().frozen_at;
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

double gen_get_sec_wallclock() {
    if (clock_state().frozen)
        return static_cast<double>(clock_state().frozen_at);
    auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since_epoch).count();
}

std::string gen_get_current_time() {
    return format_clock("%H:%M:%S");
}

std::string gen_get_current_date_and_time() {
    return format_clock("%m/%d/%Y %H:%M:%S");
}

std::string gen_format_elapsed_sec(double seconds) {
    const double s_limit = 1e15; // keeps the conversion defined for absurd inputs
    long long whole = seconds > 0.0 ? static_cast<long long>(seconds < s_limit ? seconds : s_limit) : 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", whole / 3600, (whole / 60) % 60, whole % 60);
    return buffer;
}

GEN_STOPWATCH::GEN_STOPWATCH(bool start_now, int format) : m_format(format) {
    if (start_now)
        start();
}

void GEN_STOPWATCH::start() {
    m_start = gen_get_sec_wallclock();
    m_started = true;
}

std::string GEN_STOPWATCH::lap(int format) {
    m_format = format;
    return gen_format_elapsed_sec(m_started ? gen_get_sec_wallclock() - m_start : 0.0);
}

void gen_freeze_clock(std::time_t t) {
    clock_state().frozen = true;
    clock_state().frozen_at = t;
}

void gen_unfreeze_clock() {
    clock_state().frozen = false;
}

bool gen_is_clock_frozen() {
    return clock_state().frozen;
}

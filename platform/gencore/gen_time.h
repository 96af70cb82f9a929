// Clock, dates and stopwatches of the general library.
//
// Every date and time here comes from one clock that tests can freeze, so that dates written into
// files are fixed. Dates are given in UTC, so that no time-zone setting changes them.
#pragma once

#include "platform_export.h"

#include <ctime>
#include <string>

// Seconds since 1970 of the clock (the frozen value while frozen).
PLATFORM_EXPORT std::time_t gen_get_clock_time();
// Wall-clock seconds with their fraction, for elapsed times (the frozen value while frozen).
PLATFORM_EXPORT double gen_get_sec_wallclock();
// "HH:MM:SS", e.g. "15:04:05".
PLATFORM_EXPORT std::string gen_get_current_time();
// "MM/DD/YYYY HH:MM:SS", e.g. "01/02/2024 15:04:05".
PLATFORM_EXPORT std::string gen_get_current_date_and_time();
// Elapsed whole seconds as "HH:MM:SS" (5.9 gives "00:00:05"; hours grow past two digits; a negative
// time gives "00:00:00").
PLATFORM_EXPORT std::string gen_format_elapsed_sec(double seconds);

// Measures wall-clock time from start(). The format number is kept as given; laps are written as
// gen_format_elapsed_sec writes them.
class PLATFORM_EXPORT GEN_STOPWATCH {
public:
    // Starts at once when start_now is true.
    GEN_STOPWATCH(bool start_now, int format);
    void start();
    // The time since start(); "00:00:00" before any start.
    std::string lap(int format);
    bool is_started() const { return m_started; }
    int get_format() const { return m_format; }

private:
    double m_start = 0.0;
    bool m_started = false;
    int m_format;
};

// ---- test hooks ----

// Holds the clock at t until unfrozen or reset; freezing again moves it.
PLATFORM_EXPORT void gen_freeze_clock(std::time_t t);
PLATFORM_EXPORT void gen_unfreeze_clock();
PLATFORM_EXPORT bool gen_is_clock_frozen();

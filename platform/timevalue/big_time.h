// A time or frequency value of the timing libraries.
//
// A BIG_TIME holds one 64-bit storage number and the unit it was made in. Times are kept in
// picoseconds, frequencies in hertz and data rates in bits per second, so that a period read from the
// netlist (an integer of picoseconds) and a frequency read from a text (e.g. "133.33 MHz") both stay
// exact. Writing a value in a unit of the other kind gives its reciprocal: a period of 7500 ps written in
// megahertz reads "133.33 MHz", and a frequency asked for as a delay gives its period in picoseconds.
//
// The unit table (number, text, kind, scale in the kind's storage quantum):
//    0 "s"    time   1e12 ps       6 "fs"   time   1e-3 ps     10 "GHz"  frequency 1e9 Hz
//    1 "ns"   time   1e3 ps        7 "Mbps" rate   1e6 bps     11 "Hz"   frequency 1 Hz
//    2 "ps"   time   1 ps          8 "KHz"  frequency 1e3 Hz   12 "Kbps" rate      1e3 bps
//    3 "bps"  rate   1 bps         9 "MHz"  frequency 1e6 Hz   13 "Gbps" rate      1e9 bps
//    4 "us"   time   1e6 ps
//    5 "ms"   time   1e9 ps
// Rates and frequencies convert one to one (a clock of n MHz carries n Mbps).
#pragma once

#include "platform_export.h"

#include <cstdint>
#include <string>

enum TIME_UNIT : int {
    TIME_UNIT_S = 0,
    TIME_UNIT_NS = 1,
    TIME_UNIT_PS = 2,
    TIME_UNIT_BPS = 3,
    TIME_UNIT_US = 4,
    TIME_UNIT_MS = 5,
    TIME_UNIT_FS = 6,
    TIME_UNIT_MBPS = 7,
    TIME_UNIT_KHZ = 8,
    TIME_UNIT_MHZ = 9,
    TIME_UNIT_GHZ = 10,
    TIME_UNIT_HZ = 11,
    TIME_UNIT_KBPS = 12,
    TIME_UNIT_GBPS = 13,
    TIME_UNIT_COUNT
};

class PLATFORM_EXPORT BIG_TIME {
public:
    // Zero picoseconds.
    BIG_TIME() = default;
    // That many picoseconds.
    explicit BIG_TIME(std::int64_t picoseconds) : m_storage(picoseconds) {}
    // value counted in unit (e.g. (3, TIME_UNIT_NS) is 3000 ps); an unknown unit counts picoseconds.
    BIG_TIME(std::int64_t value, int unit);
    // A number followed by an optional unit text ("6999 MHz", "150 ps", "133.33 "); without a unit text
    // the number counts in unit. Text that holds no number gives 0 in the unit; text_has_unit accepts the
    // callers' form (a unit in the text always wins).
    BIG_TIME(const std::string& text, int unit, bool text_has_unit);

    void set_time(std::int64_t value, int unit);
    // The storage number: picoseconds, hertz or bits per second by the unit's kind.
    std::int64_t get_storage_number() const { return m_storage; }
    int get_unit() const { return m_unit; }
    // The unit the value was made in (the unit numbers are those of the table above).
    int get_time_unit() const { return m_unit; }
    // The text of a unit of the table above ("Gbps" for 13); "" for an unknown unit.
    static std::string get_time_unit_string(int unit) { return unit_text(unit); }
    std::string get_unit_string() const { return unit_text(m_unit); }

    // The unit's text; "" for an unknown unit.
    static std::string unit_text(int unit);
    // The most decimals a unit can show without inventing digits below the storage quantum.
    static int get_max_precision(int unit);

    // The text of the value in unit with precision decimals (rounded), followed by a blank and the unit's
    // text when show_unit holds. An unknown unit writes in the value's own unit. A zero value written in
    // a unit of the other kind has no reciprocal and reads 0.
    std::string to_string(int unit, int precision, bool show_unit) const;
    // In unit with its largest precision, with the unit.
    std::string to_string(int unit) const { return to_string(unit, get_max_precision(unit), true); }
    // In the value's own unit with precision decimals, with the unit.
    std::string to_string_in_own_unit(int precision) const { return to_string(m_unit, precision, true); }
    // The number alone; with fixed false, trailing zeros of the decimals (and a bare point) are dropped.
    std::string to_string_without_unit(int unit, int precision, bool fixed) const;

    // The value as a delay in picoseconds (a frequency or rate gives its period, 0 for 0), rounded.
    std::int64_t convert_to_tsm_delay() const;
    // The value in unit as a floating-point number.
    double get_value_in(int unit) const;

    BIG_TIME& operator*=(std::int64_t factor) {
        m_storage *= factor;
        return *this;
    }
    // Division toward zero; a zero divisor leaves the value unchanged.
    BIG_TIME& operator/=(std::int64_t divisor) {
        if (divisor != 0)
            m_storage /= divisor;
        return *this;
    }
    BIG_TIME operator*(std::int64_t factor) const {
        BIG_TIME t = *this;
        return t *= factor;
    }
    BIG_TIME operator/(std::int64_t divisor) const {
        BIG_TIME t = *this;
        return t /= divisor;
    }
    BIG_TIME half() const { return *this / 2; }

    // Comparisons on the picosecond delay of each side, so that mixed kinds order by period.
    bool operator<(const BIG_TIME& other) const { return compare(other) < 0; }
    bool operator>(const BIG_TIME& other) const { return compare(other) > 0; }
    bool operator==(const BIG_TIME& other) const { return compare(other) == 0; }
    bool operator!=(const BIG_TIME& other) const { return compare(other) != 0; }

private:
    int compare(const BIG_TIME& other) const;

    std::int64_t m_storage = 0;
    int m_unit = TIME_UNIT_PS;
};

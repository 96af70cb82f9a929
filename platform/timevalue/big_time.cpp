#include "timevalue/big_time.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

enum class KIND { TIME, PER_SECOND };

struct UNIT_ROW {
    const char* text;
    KIND kind;
    double scale; // storage quanta per unit
    int max_precision;
};

const UNIT_ROW s_units[TIME_UNIT_COUNT] = {
    {"s", KIND::TIME, 1e12, 12},        {"ns", KIND::TIME, 1e3, 3},         {"ps", KIND::TIME, 1.0, 0},
    {"bps", KIND::PER_SECOND, 1.0, 0},  {"us", KIND::TIME, 1e6, 6},         {"ms", KIND::TIME, 1e9, 9},
    {"fs", KIND::TIME, 1e-3, 0},        {"Mbps", KIND::PER_SECOND, 1e6, 6}, {"KHz", KIND::PER_SECOND, 1e3, 3},
    {"MHz", KIND::PER_SECOND, 1e6, 6},  {"GHz", KIND::PER_SECOND, 1e9, 9},  {"Hz", KIND::PER_SECOND, 1.0, 0},
    {"Kbps", KIND::PER_SECOND, 1e3, 3}, {"Gbps", KIND::PER_SECOND, 1e9, 9},
};

bool known(int unit) {
    return unit >= 0 && unit < TIME_UNIT_COUNT;
}

const UNIT_ROW& row(int unit) {
    return s_units[known(unit) ? unit : TIME_UNIT_PS];
}

bool same_text_ignoring_case(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && b[i] == '\0';
}

// 1e12 / x: picoseconds per cycle to cycles per second and back.
double reciprocal(double x) {
    return x == 0.0 ? 0.0 : 1e12 / x;
}

} // namespace

BIG_TIME::BIG_TIME(std::int64_t value, int unit) {
    set_time(value, unit);
}

BIG_TIME::BIG_TIME(const std::string& text, int unit, bool) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double number = std::strtod(begin, &end);
    std::string rest = end != nullptr ? std::string(end) : std::string();
    const std::size_t first = rest.find_first_not_of(" \t");
    rest = first == std::string::npos ? std::string() : rest.substr(first);
    const std::size_t last = rest.find_last_not_of(" \t");
    rest = last == std::string::npos ? std::string() : rest.substr(0, last + 1);
    int chosen = known(unit) ? unit : TIME_UNIT_PS;
    for (int u = 0; u < TIME_UNIT_COUNT && !rest.empty(); ++u)
        if (same_text_ignoring_case(rest, s_units[u].text))
            chosen = u;
    m_unit = chosen;
    m_storage = static_cast<std::int64_t>(std::llround((end == begin ? 0.0 : number) * row(chosen).scale));
}

void BIG_TIME::set_time(std::int64_t value, int unit) {
    m_unit = known(unit) ? unit : TIME_UNIT_PS;
    m_storage = static_cast<std::int64_t>(std::llround(static_cast<double>(value) * row(m_unit).scale));
}

std::string BIG_TIME::unit_text(int unit) {
    return known(unit) ? s_units[unit].text : "";
}

int BIG_TIME::get_max_precision(int unit) {
    return row(unit).max_precision;
}

double BIG_TIME::get_value_in(int unit) const {
    const UNIT_ROW& target = row(known(unit) ? unit : m_unit);
    double quanta = static_cast<double>(m_storage);
    if (target.kind != row(m_unit).kind)
        quanta = reciprocal(quanta);
    return quanta / target.scale;
}

std::string BIG_TIME::to_string_without_unit(int unit, int precision, bool fixed) const {
    if (precision < 0)
        precision = 0;
    if (precision > 12)
        precision = 12;
    double value = get_value_in(unit);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", precision, value);
    std::string text = buffer;
    // No "-0.00" for a value that rounds to zero.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    if (!fixed && text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::string BIG_TIME::to_string(int unit, int precision, bool show_unit) const {
    const int shown = known(unit) ? unit : m_unit;
    std::string text = to_string_without_unit(shown, precision, true);
    if (show_unit)
        text += " " + unit_text(shown);
    return text;
}

std::int64_t BIG_TIME::convert_to_tsm_delay() const {
    if (row(m_unit).kind == KIND::TIME)
        return m_storage;
    return static_cast<std::int64_t>(std::llround(reciprocal(static_cast<double>(m_storage))));
}

int BIG_TIME::compare(const BIG_TIME& other) const {
    const std::int64_t a = convert_to_tsm_delay();
    const std::int64_t b = other.convert_to_tsm_delay();
    return a < b ? -1 : (a > b ? 1 : 0);
}

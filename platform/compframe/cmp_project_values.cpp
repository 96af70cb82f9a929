#include "compframe/cmp_project_values.h"

#include "compframe/cmp_names.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// Setting ids the I/O module reads as tables.
constexpr int SETTING_IO_STANDARD = 15;            // enum, a pin's I/O standard
constexpr int SETTING_DUTY_CYCLE = 16;             // enum, an output buffer's duty cycle
constexpr int SETTING_OCT_TYPE = 19;               // enum, a buffer's on-chip termination
constexpr int SETTING_DELAY_DQS_ENABLE = 89;       // enum, a strobe enable control's delay
constexpr int SETTING_PHYSICAL_CLOCK_SOURCE = 134; // enum, a leveling delay chain's clock
constexpr int SETTING_PULLUP_STRENGTH = 245;       // int
constexpr int SETTING_PULLDOWN_STRENGTH = 246;     // int
constexpr int SETTING_SHIFT_SERIES = 247;          // bool, the shifted series termination
constexpr int SETTING_DUTY_CYCLE_DELAY = 301;      // int, an output buffer's duty-cycle delay
constexpr int SETTING_PHASE_SETTING = 324;         // int, a clock phase select's phase
constexpr int SETTING_DELAY_BUFFER_MODE = 31;      // enum, a strobe delay chain's delay buffer mode
constexpr int SETTING_DELAY_DQS_ENABLE_CYCLE = 88; // enum, a strobe enable control's cycle delay
constexpr int SETTING_SLEW_RATE = 285;             // int, an output buffer's slew rate; -1 leaves it
// uint, the delay settings the strobe logic of a pad's group reads from the pad
constexpr int SETTING_STROBE_DELAY_149 = 149;
constexpr int SETTING_STROBE_DELAY_157 = 157;
constexpr int SETTING_STROBE_DELAY_158 = 158;
constexpr int SETTING_LFIFO_LATENCY = 402;         // int, a read FIFO's latency
constexpr int SETTING_CLOCK_SOURCE = SETTING_PHYSICAL_CLOCK_SOURCE;
constexpr int SETTING_MAC_MODE = 8900;       // uint, a mac_out's mode
constexpr int SETTING_MAC_BASE_WIDTH = 8901; // uint, a multiplier's base width

constexpr long long IO_STANDARD_NONE = 1;
// The termination the shifted series termination needs: series 25 ohms with calibration.
constexpr long long OCT_SERIES_25_WITH_CALIBRATION = 19;

constexpr int ANY_FAMILY = -1;
constexpr int MIREL = 14;    // base family of the Mirel strobe tables
constexpr int SUNDRA_V = 8;  // base family of the Sundra V strobe tables
constexpr int VELMOR_V = 48; // base family of the Velmor V strobe tables
// The base families whose output buffers have a duty-cycle setting.
const std::initializer_list<int> DUTY_CYCLE_FAMILIES = {8, 31, 32, 48, 50, 51};

struct RANGE {
    long long first, last;
};

// One row: a setting of the atoms of one role (or of one type, named) and the values their module takes,
// on every base family or on one.
struct VALUE_ROW {
    CDB_ATOM_ROLE role;
    const char* type_name; // the atoms of this type; null: the atoms of the role
    int base_family;
    CGA_DATA_KIND kind;
    int id;
    std::vector<RANGE> ranges;
    const char* what; // the values as the fault names them
    // When not empty: the row holds on these base families only, or on every family but these.
    std::vector<int> only_families = {};
    std::vector<int> except_families = {};
};

// The base families of the Grendal and RLX DSP blocks (12-bit multipliers, no mode 8).
#define CMP_TWIN_DSP_FAMILIES {31, 32, 42, 50, 51}

// clang-format off
const VALUE_ROW VALUE_ROWS[] = {
    {CDB_ATOM_ROLE_IO_IBUF, nullptr, ANY_FAMILY, CGA_KIND_ENUM, SETTING_OCT_TYPE,
     {{1, 1}, {4, 4}, {21, 21}, {30, 38}}, "an input buffer's termination (1, 4, 21 or 30 to 38)"},
    {CDB_ATOM_ROLE_IO_OBUF, nullptr, ANY_FAMILY, CGA_KIND_ENUM, SETTING_OCT_TYPE,
     {{1, 1}, {13, 20}, {22, 33}}, "an output buffer's termination (1, 13 to 20 or 22 to 33)"},
    // A pin atom stands for its pad and buffers: a termination of either buffer.
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_PIN", ANY_FAMILY, CGA_KIND_ENUM, SETTING_OCT_TYPE,
     {{1, 1}, {4, 4}, {13, 38}}, "a pin's termination (1, 4 or 13 to 38)"},
    {CDB_ATOM_ROLE_IO_OBUF, nullptr, ANY_FAMILY, CGA_KIND_ENUM, SETTING_DUTY_CYCLE,
     {{1, 4}}, "an output duty cycle (1 to 4)"},
    {CDB_ATOM_ROLE_IO_OBUF, nullptr, ANY_FAMILY, CGA_KIND_INT, SETTING_PULLUP_STRENGTH,
     {{0, 1023}}, "a pull-up strength (0 to 1023)"},
    {CDB_ATOM_ROLE_IO_OBUF, nullptr, ANY_FAMILY, CGA_KIND_INT, SETTING_PULLDOWN_STRENGTH,
     {{0, 1023}}, "a pull-down strength (0 to 1023)"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_CLK_PHASE_SELECT", ANY_FAMILY, CGA_KIND_INT, SETTING_PHASE_SETTING,
     {{0, 3}}, "a clock phase select's phase (0 to 3)"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_LEVELING_DELAY_CHAIN", SUNDRA_V, CGA_KIND_ENUM, SETTING_CLOCK_SOURCE,
     {{0, 0}, {2, 4}}, "a leveling delay chain's clock source here (0 or 2 to 4)"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_LEVELING_DELAY_CHAIN", VELMOR_V, CGA_KIND_ENUM, SETTING_CLOCK_SOURCE,
     {{0, 2}}, "a leveling delay chain's clock source here (0 to 2)"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_DQS_ENABLE_CTRL", SUNDRA_V, CGA_KIND_ENUM, SETTING_DELAY_DQS_ENABLE,
     {{0, 0}, {5, 6}}, "a strobe enable control's delay here (0, 5 or 6)"},
    // Values the modules write as they are into a block's setting bits, as wide as the device data's.
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_DQS_DELAY_CHAIN", MIREL, CGA_KIND_ENUM, SETTING_DELAY_BUFFER_MODE,
     {{0, 7}}, "a strobe delay chain's delay buffer mode here (0 to 7)"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_DQS_ENABLE_CTRL", MIREL, CGA_KIND_ENUM, SETTING_DELAY_DQS_ENABLE_CYCLE,
     {{0, 7}}, "a strobe enable control's cycle delay here (0 to 7)"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_DQS_DELAY_CHAIN", VELMOR_V, CGA_KIND_INT, SETTING_PHASE_SETTING,
     {{0, 7}}, "a strobe delay chain's phase here (0 to 7)"},
    {CDB_ATOM_ROLE_IO_OBUF, nullptr, SUNDRA_V, CGA_KIND_INT, SETTING_SLEW_RATE,
     {{-1, 3}}, "a slew rate here (0 to 3, or -1 for none)"},
    {CDB_ATOM_ROLE_IO_PAD, nullptr, SUNDRA_V, CGA_KIND_UINT, SETTING_STROBE_DELAY_149,
     {{0, 15}}, "a pad's strobe delay setting here (0 to 15)"},
    {CDB_ATOM_ROLE_IO_PAD, nullptr, SUNDRA_V, CGA_KIND_UINT, SETTING_STROBE_DELAY_157,
     {{0, 15}}, "a pad's strobe delay setting here (0 to 15)"},
    {CDB_ATOM_ROLE_IO_PAD, nullptr, SUNDRA_V, CGA_KIND_UINT, SETTING_STROBE_DELAY_158,
     {{0, 15}}, "a pad's strobe delay setting here (0 to 15)"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_LFIFO", SUNDRA_V, CGA_KIND_INT, SETTING_LFIFO_LATENCY,
     {{0, 15}}, "a read FIFO's latency here (0 to 15)"},
    {CDB_ATOM_ROLE_MAC_OUT, nullptr, ANY_FAMILY, CGA_KIND_UINT, SETTING_MAC_MODE,
     {{0, 10}}, "a DSP output's mode (0 to 10)"},
    {CDB_ATOM_ROLE_MAC_OUT, nullptr, ANY_FAMILY, CGA_KIND_UINT, SETTING_MAC_MODE,
     {{0, 7}, {9, 10}}, "a DSP output's mode here (0 to 7, 9 or 10)", CMP_TWIN_DSP_FAMILIES},
    {CDB_ATOM_ROLE_MAC_MULT, nullptr, ANY_FAMILY, CGA_KIND_UINT, SETTING_MAC_BASE_WIDTH,
     {{9, 9}, {18, 18}}, "a DSP multiplier's base width (9 or 18)", {}, CMP_TWIN_DSP_FAMILIES},
    {CDB_ATOM_ROLE_MAC_MULT, nullptr, ANY_FAMILY, CGA_KIND_UINT, SETTING_MAC_BASE_WIDTH,
     {{9, 9}, {12, 12}, {18, 18}}, "a DSP multiplier's base width here (9, 12 or 18)", CMP_TWIN_DSP_FAMILIES},
};
#undef CMP_TWIN_DSP_FAMILIES
// clang-format on

// The atom type a row names, looked up once per row (-1: the row names none, or a name no type has).
int row_type(const VALUE_ROW& row) {
    static const std::vector<int> s_types = [] {
        std::vector<int> types;
        for (const VALUE_ROW& each : VALUE_ROWS) {
            int number = -1;
            if (each.type_name == nullptr ||
                !cmp_find_named_number(CMP_NAME_KIND::ATOM_TYPE, each.type_name, &number))
                number = -1;
            types.push_back(number);
        }
        return types;
    }();
    return s_types[static_cast<std::size_t>(&row - VALUE_ROWS)];
}

// Whether the row is about atoms of the type.
bool row_applies(const VALUE_ROW& row, CDB_ATOM_TYPE type, int base_family) {
    if (row.base_family != ANY_FAMILY && row.base_family != base_family)
        return false;
    auto listed = [base_family](const std::vector<int>& families) {
        return std::find(families.begin(), families.end(), base_family) != families.end();
    };
    if ((!row.only_families.empty() && !listed(row.only_families)) || listed(row.except_families))
        return false;
    if (row.type_name == nullptr)
        return cdb_atom_type_has_role(type, row.role);
    return row_type(row) == static_cast<int>(type);
}

bool in_list(int value, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool in_ranges(long long value, const std::vector<RANGE>& ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [value](const RANGE& r) { return value >= r.first && value <= r.last; });
}

const CMP_SETTING_VALUE* find_setting(const std::vector<CMP_SETTING_VALUE>& settings, CGA_DATA_KIND kind,
                                      int id) {
    for (const CMP_SETTING_VALUE& setting : settings)
        if (setting.kind == kind && setting.id == id)
            return &setting;
    return nullptr;
}

bool refuse(CMP_VALUE_FAULT* fault, const CMP_SETTING_VALUE& setting, std::string text) {
    if (fault != nullptr)
        *fault = CMP_VALUE_FAULT{setting.kind, setting.id, std::move(text)};
    return true;
}

} // namespace

bool cmp_check_setting_values(CDB_ATOM_TYPE type, int base_family,
                              const std::vector<CMP_SETTING_VALUE>& settings, CMP_VALUE_FAULT* fault) {
    for (const CMP_SETTING_VALUE& setting : settings) {
        // Any atom's I/O standard is one of the device data's.
        if (setting.kind == CGA_KIND_ENUM && setting.id == SETTING_IO_STANDARD &&
            (setting.number < 0 || setting.number > 0x7FFFFFFF ||
             cmp_get_number_name(CMP_NAME_KIND::IO_STANDARD, static_cast<int>(setting.number)).empty()))
            return refuse(fault, setting, "unknown I/O standard " + std::to_string(setting.number));
        // A pad's buffers are set by its standard, which "None" does not give.
        if (setting.kind == CGA_KIND_ENUM && setting.id == SETTING_IO_STANDARD &&
            setting.number == IO_STANDARD_NONE && cdb_atom_type_has_role(type, CDB_ATOM_ROLE_IO_PAD))
            return refuse(fault, setting, "a pad's I/O standard cannot be None (1)");
        for (const VALUE_ROW& row : VALUE_ROWS)
            if (row.kind == setting.kind && row.id == setting.id && row_applies(row, type, base_family) &&
                !in_ranges(setting.number, row.ranges))
                return refuse(fault, setting, std::to_string(setting.number) + " is not " + row.what);
    }
    // A duty cycle other than 1 comes with one of three delays (counted in half steps on Velmor V).
    if (cdb_atom_type_has_role(type, CDB_ATOM_ROLE_IO_OBUF) && in_list(base_family, DUTY_CYCLE_FAMILIES))
        if (const CMP_SETTING_VALUE* duty = find_setting(settings, CGA_KIND_ENUM, SETTING_DUTY_CYCLE))
            if (duty->number != 1)
                if (const CMP_SETTING_VALUE* delay =
                        find_setting(settings, CGA_KIND_INT, SETTING_DUTY_CYCLE_DELAY)) {
                    const long long steps = base_family == VELMOR_V ? 2 * delay->number : delay->number;
                    if (steps != 50 && steps != 100 && steps != 150)
                        return refuse(fault, *delay,
                                      std::to_string(delay->number) + " is not a duty-cycle delay here (" +
                                          (base_family == VELMOR_V ? "25, 50 or 75" : "50, 100 or 150") +
                                          ")");
                }
    // The shifted series termination of an output buffer is a form of one termination only.
    if (cdb_atom_type_has_role(type, CDB_ATOM_ROLE_IO_OBUF))
        if (const CMP_SETTING_VALUE* shift = find_setting(settings, CGA_KIND_BOOL, SETTING_SHIFT_SERIES))
            if (shift->number != 0) {
                const CMP_SETTING_VALUE* oct = find_setting(settings, CGA_KIND_ENUM, SETTING_OCT_TYPE);
                if (oct == nullptr || oct->number != OCT_SERIES_25_WITH_CALIBRATION)
                    return refuse(fault, *shift,
                                  "the shifted series termination needs the termination " +
                                      std::to_string(OCT_SERIES_25_WITH_CALIBRATION) +
                                      " (series 25 ohms with calibration)");
            }
    return false;
}

#include "compframe/cmp_project_values.h"

#include "compframe/cmp_names.h"
#include "compframe/cmp_setting_domains.h"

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
constexpr int SETTING_STROBE_DELAY_19 = 19;        // uint, a DQS pad's delay setting (Velmor IV)
constexpr int SETTING_STROBE_DELAY_304 = 304;      // uint, a DQS pad's delay setting (Velmor IV)
constexpr int SETTING_LFIFO_LATENCY = 402;         // int, a read FIFO's latency
constexpr int SETTING_INVERT_PHASE = 90;           // enum, a strobe block's phase inversion
constexpr int SETTING_PHASE_CONTROL = 141;         // uint, a strobe enable control's phase setting
constexpr int SETTING_STROBE_CHAIN_DELAY = 159;    // uint, a strobe delay chain's delay setting
constexpr int SETTING_ENABLE_CTRL_DELAY = 422;     // uint, a strobe enable control's delay setting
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
constexpr int VELMOR_IV = 50; // base family of the Velmor IV strobe tables
// The base families whose output buffers have a duty-cycle setting.
const std::initializer_list<int> DUTY_CYCLE_FAMILIES = {8, 31, 32, 48, 50, 51};

constexpr long long ANY_BELOW = -(1LL << 40);
constexpr long long ANY_ABOVE = 1LL << 40;

// One row: a setting of the atoms of one role (or of one type, named) and the values their module takes,
// on every base family or on one.
struct VALUE_ROW {
    CDB_ATOM_ROLE role;
    const char* type_name; // the atoms of this type; null: the atoms of the role
    int base_family;
    CGA_DATA_KIND kind;
    int id;
    std::vector<CMP_VALUE_RANGE> ranges;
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
     {{1, 1}, {4, 4}, {21, 21}, {30, 38}}, "an input buffer's termination"},
    {CDB_ATOM_ROLE_IO_OBUF, nullptr, ANY_FAMILY, CGA_KIND_ENUM, SETTING_OCT_TYPE,
     {{1, 1}, {13, 20}, {22, 33}}, "an output buffer's termination"},
    // A pin atom stands for its pad and buffers: a termination of either buffer.
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_PIN", ANY_FAMILY, CGA_KIND_ENUM, SETTING_OCT_TYPE,
     {{1, 1}, {4, 4}, {13, 38}}, "a pin's termination"},
    {CDB_ATOM_ROLE_IO_OBUF, nullptr, ANY_FAMILY, CGA_KIND_ENUM, SETTING_DUTY_CYCLE,
     {{1, 4}}, "an output duty cycle"},
    {CDB_ATOM_ROLE_IO_OBUF, nullptr, ANY_FAMILY, CGA_KIND_INT, SETTING_PULLUP_STRENGTH,
     {{0, 1023}}, "a pull-up strength"},
    {CDB_ATOM_ROLE_IO_OBUF, nullptr, ANY_FAMILY, CGA_KIND_INT, SETTING_PULLDOWN_STRENGTH,
     {{0, 1023}}, "a pull-down strength"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_CLK_PHASE_SELECT", ANY_FAMILY, CGA_KIND_INT, SETTING_PHASE_SETTING,
     {{0, 3}}, "a clock phase select's phase"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_LEVELING_DELAY_CHAIN", SUNDRA_V, CGA_KIND_ENUM, SETTING_CLOCK_SOURCE,
     {{0, 0}, {2, 4}}, "a leveling delay chain's clock source here"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_LEVELING_DELAY_CHAIN", VELMOR_V, CGA_KIND_ENUM, SETTING_CLOCK_SOURCE,
     {{0, 2}}, "a leveling delay chain's clock source here"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_DQS_ENABLE_CTRL", SUNDRA_V, CGA_KIND_ENUM, SETTING_DELAY_DQS_ENABLE,
     {{0, 0}, {5, 6}}, "a strobe enable control's delay here"},
    // Values the modules write as they are into a block's setting bits, as wide as the device data's.
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_DQS_DELAY_CHAIN", MIREL, CGA_KIND_ENUM, SETTING_DELAY_BUFFER_MODE,
     {{0, 7}}, "a strobe delay chain's delay buffer mode here"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_DQS_ENABLE_CTRL", MIREL, CGA_KIND_ENUM, SETTING_DELAY_DQS_ENABLE_CYCLE,
     {{0, 7}}, "a strobe enable control's cycle delay here"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_DQS_DELAY_CHAIN", VELMOR_V, CGA_KIND_INT, SETTING_PHASE_SETTING,
     {{0, 7}}, "a strobe delay chain's phase here"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_DQS_ENABLE_CTRL", MIREL, CGA_KIND_ENUM, SETTING_INVERT_PHASE,
     {{0, 7}}, "a strobe enable control's phase inversion here"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_IO_CLOCK_DIVIDER", MIREL, CGA_KIND_ENUM, SETTING_INVERT_PHASE,
     {{0, 7}}, "an I/O clock divider's phase inversion here"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_DQS_ENABLE_CTRL", VELMOR_V, CGA_KIND_UINT, SETTING_ENABLE_CTRL_DELAY,
     {{0, 7}}, "a strobe enable control's delay setting here"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_DQS_DELAY_CHAIN", VELMOR_IV, CGA_KIND_UINT, SETTING_STROBE_CHAIN_DELAY,
     {{0, 7}}, "a strobe delay chain's delay setting here"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_DQS_ENABLE_CTRL", VELMOR_IV, CGA_KIND_UINT, SETTING_PHASE_CONTROL,
     {{0, 7}}, "a strobe enable control's phase setting here"},
    // A pin atom stands for its pad: the same delay settings.
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_PIN", SUNDRA_V, CGA_KIND_UINT, SETTING_STROBE_DELAY_149,
     {{0, 15}}, "a pad's strobe delay setting here"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_PIN", SUNDRA_V, CGA_KIND_UINT, SETTING_STROBE_DELAY_157,
     {{0, 15}}, "a pad's strobe delay setting here"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_PIN", SUNDRA_V, CGA_KIND_UINT, SETTING_STROBE_DELAY_158,
     {{0, 15}}, "a pad's strobe delay setting here"},
    {CDB_ATOM_ROLE_IO_OBUF, nullptr, SUNDRA_V, CGA_KIND_INT, SETTING_SLEW_RATE,
     {{-1, 3}}, "a slew rate here"},
    {CDB_ATOM_ROLE_IO_OBUF, nullptr, VELMOR_IV, CGA_KIND_INT, SETTING_SLEW_RATE,
     {{-1, 3}}, "a slew rate here"},
    {CDB_ATOM_ROLE_IO_PAD, nullptr, SUNDRA_V, CGA_KIND_UINT, SETTING_STROBE_DELAY_149,
     {{0, 15}}, "a pad's strobe delay setting here"},
    {CDB_ATOM_ROLE_IO_PAD, nullptr, SUNDRA_V, CGA_KIND_UINT, SETTING_STROBE_DELAY_157,
     {{0, 15}}, "a pad's strobe delay setting here"},
    {CDB_ATOM_ROLE_IO_PAD, nullptr, SUNDRA_V, CGA_KIND_UINT, SETTING_STROBE_DELAY_158,
     {{0, 15}}, "a pad's strobe delay setting here"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_PIN", VELMOR_IV, CGA_KIND_UINT, SETTING_STROBE_DELAY_149,
     {{0, 15}}, "a pad's strobe delay setting here"},
    {CDB_ATOM_ROLE_IO_PAD, nullptr, VELMOR_IV, CGA_KIND_UINT, SETTING_STROBE_DELAY_149,
     {{0, 15}}, "a pad's strobe delay setting here"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_PIN", VELMOR_IV, CGA_KIND_UINT, SETTING_STROBE_DELAY_19,
     {{0, 15}}, "a pad's strobe delay setting here"},
    {CDB_ATOM_ROLE_IO_PAD, nullptr, VELMOR_IV, CGA_KIND_UINT, SETTING_STROBE_DELAY_19,
     {{0, 15}}, "a pad's strobe delay setting here"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_PIN", VELMOR_IV, CGA_KIND_UINT, SETTING_STROBE_DELAY_304,
     {{0, 15}}, "a pad's strobe delay setting here"},
    {CDB_ATOM_ROLE_IO_PAD, nullptr, VELMOR_IV, CGA_KIND_UINT, SETTING_STROBE_DELAY_304,
     {{0, 15}}, "a pad's strobe delay setting here"},
    {CDB_ATOM_ROLE_PIN, "CDB_ATOM_LFIFO", SUNDRA_V, CGA_KIND_INT, SETTING_LFIFO_LATENCY,
     {{0, 15}}, "a read FIFO's latency here"},
    {CDB_ATOM_ROLE_MAC_OUT, nullptr, ANY_FAMILY, CGA_KIND_UINT, SETTING_MAC_MODE,
     {{0, 10}}, "a DSP output's mode"},
    {CDB_ATOM_ROLE_MAC_OUT, nullptr, ANY_FAMILY, CGA_KIND_UINT, SETTING_MAC_MODE,
     {{0, 7}, {9, 10}}, "a DSP output's mode here", CMP_TWIN_DSP_FAMILIES},
    {CDB_ATOM_ROLE_MAC_MULT, nullptr, ANY_FAMILY, CGA_KIND_UINT, SETTING_MAC_BASE_WIDTH,
     {{9, 9}, {18, 18}}, "a DSP multiplier's base width", {}, CMP_TWIN_DSP_FAMILIES},
    {CDB_ATOM_ROLE_MAC_MULT, nullptr, ANY_FAMILY, CGA_KIND_UINT, SETTING_MAC_BASE_WIDTH,
     {{9, 9}, {12, 12}, {18, 18}}, "a DSP multiplier's base width here", CMP_TWIN_DSP_FAMILIES},
};
#undef CMP_TWIN_DSP_FAMILIES
// clang-format on

std::vector<CMP_SETTING_DOMAIN> value_row_domains() {
    std::vector<CMP_SETTING_DOMAIN> domains;
    for (const VALUE_ROW& row : VALUE_ROWS) {
        CMP_SETTING_DOMAIN domain{row.kind, row.id, row.ranges, row.what};
        if (row.type_name != nullptr)
            domain.atom_type = row.type_name;
        else
            domain.role = row.role;
        domain.families = row.only_families;
        if (row.base_family != ANY_FAMILY)
            domain.families = {row.base_family};
        domain.except_families = row.except_families;
        domains.push_back(std::move(domain));
    }
    return domains;
}

} // namespace

std::vector<CMP_SETTING_DOMAIN> cmp_core_setting_domains() {
    std::vector<CMP_SETTING_DOMAIN> domains;
    // Any atom's I/O standard is one of the device data's; a pad's buffers are set by its standard,
    // which "None" does not give.
    std::vector<long long> standards;
    for (const auto& named : cmp_get_names(CMP_NAME_KIND::IO_STANDARD))
        standards.push_back(named.first);
    domains.push_back({CGA_KIND_ENUM, SETTING_IO_STANDARD, cmp_ranges_of(standards), "an I/O standard"});
    std::vector<long long> pad_standards;
    for (long long standard : standards)
        if (standard != IO_STANDARD_NONE)
            pad_standards.push_back(standard);
    CMP_SETTING_DOMAIN pad{CGA_KIND_ENUM, SETTING_IO_STANDARD, cmp_ranges_of(pad_standards),
                           "an I/O standard that sets a pad's buffers"};
    pad.role = CDB_ATOM_ROLE_IO_PAD;
    domains.push_back(std::move(pad));
    for (CMP_SETTING_DOMAIN& domain : value_row_domains())
        domains.push_back(std::move(domain));
    // A duty cycle other than 1 comes with one of three delays (counted in half steps on Velmor V).
    const CMP_DOMAIN_CONDITION with_duty_cycle{
        CGA_KIND_ENUM, SETTING_DUTY_CYCLE, {{ANY_BELOW, 0}, {2, ANY_ABOVE}}, false, "with a duty cycle other than 1"};
    CMP_SETTING_DOMAIN delay{CGA_KIND_INT, SETTING_DUTY_CYCLE_DELAY, {{50, 50}, {100, 100}, {150, 150}},
                             "a duty-cycle delay here"};
    delay.role = CDB_ATOM_ROLE_IO_OBUF;
    delay.conditions = {with_duty_cycle};
    for (int family : DUTY_CYCLE_FAMILIES)
        if (family != VELMOR_V)
            delay.families.push_back(family);
    domains.push_back(delay);
    delay.values = {{25, 25}, {50, 50}, {75, 75}};
    delay.families = {VELMOR_V};
    domains.push_back(delay);
    // The shifted series termination of an output buffer is a form of one termination only.
    CMP_SETTING_DOMAIN shift{CGA_KIND_BOOL, SETTING_SHIFT_SERIES, {{0, 0}}, "a shifted series termination"};
    shift.role = CDB_ATOM_ROLE_IO_OBUF;
    shift.conditions = {{CGA_KIND_ENUM,
                         SETTING_OCT_TYPE,
                         {{ANY_BELOW, OCT_SERIES_25_WITH_CALIBRATION - 1}, {OCT_SERIES_25_WITH_CALIBRATION + 1, ANY_ABOVE}},
                         true,
                         "without the termination 19, series 25 ohms with calibration"}};
    domains.push_back(std::move(shift));
    return domains;
}

bool cmp_check_setting_values(CDB_ATOM_TYPE type, int base_family,
                              const std::vector<CMP_SETTING_VALUE>& settings, CMP_VALUE_FAULT* fault) {
    cmp_load_domain_libraries();
    return cmp_check_domains(type, base_family, settings, fault) ||
           cmp_check_required_settings(type, base_family, settings, fault);
}

#include "assignbase/acf_variable.h"

#include "standin/standin_reset.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>

namespace {

struct ACF_VARIABLE_TEXT {
    int var;
    const char* identifier;
    const char* ui_name;
};

// The variables that reach a report, a message or a debug line. The user name is the identifier.
const ACF_VARIABLE_TEXT s_variable_texts[] = {
    {200, "LOCATION", "Location"},
    {275, "DEVICE_FILTER_PACKAGE", "Device Filter Package"},
    {276, "DEVICE_FILTER_PIN_COUNT", "Device Filter Pin Count"},
    {277, "DEVICE_FILTER_SPEED_GRADE", "Device Filter Speed Grade"},
    {297, "MIGRATION_REPORTING", "Migration Reporting"},
    {303, "FAMILY", "Family"},
    {452, "ALLOW_SMALL_RAM_BLOCKS", "Allow Small RAM Blocks"},
    {453, "SMALL_RAM_BLOCK_LIMIT", "Small RAM Block Limit"},
    {512, "ENABLE_PLL_LOCK_OUTPUT", "Enable PLL lock output"},
    {529, "PLL_BANDWIDTH_PRESET", "PLL Bandwidth Preset"},
    {532, "PLL_OPERATION_MODE", "PLL Operation Mode"},
    {540, "PLL_TYPE", "PLL Type"},
    {548, "INNER_NUM", "Placement Inner Loop Count"},
    {551, "DEVICE", "Device"},
    {552, "BASE_PIN_OUT_FILE_ON_TANDEMFOOT_DEVICE", "Base pin-out file on Tandemfoot device"},
    {553, "TECHNOLOGY_MIGRATION_DEVICES", "Technology migration devices"},
    {554, "MIGRATION_DEVICES", "Migration devices"},
    {565, "IO_BANK_0_VOLTAGE", "I/O bank 0 voltage"},
    {566, "IO_BANK_1_VOLTAGE", "I/O bank 1 voltage"},
    {568, "RESERVE_JTAG_BST_PINS", "Reserve JTAG boundary-scan pins"},
    {569, "ENABLE_JTAG_BST_PINS", "Enable JTAG boundary-scan pins"},
    {570, "ENABLE_NCEO_OUTPUT", "Enable nCEO output"},
    {571, "RESERVE_NCEO_AFTER_CONFIGURATION", "Reserve nCEO pin after configuration"},
    {572, "NCEO_RESERVED_MODE", "nCEO pin reserve mode"},
    {573, "CONFIGURATION_UPDATE_MODE", "Configuration update mode"},
    {574, "DEVICE_UPDATE_MODE", "Device update mode"},
    {575, "CVP_MODE", "Configuration via protocol"},
    {582, "PROGRAMMING_MODE", "Configuration scheme"},
    {588, "ENABLE_USER_START_UP_CLOCK", "Enable user-supplied start-up clock"},
    {589, "INITIALIZATION_CLOCK", "Initialization clock source"},
    {590, "ENABLE_VREF_A", "Enable VREF A pin"},
    {591, "ENABLE_VREF_B", "Enable VREF B pin"},
    {594, "ENABLE_DEVICE_WIDE_CLEAR", "Enable device-wide clear"},
    {595, "ENABLE_DEVICE_WIDE_OUTPUT_ENABLE", "Enable device-wide output enable"},
    {596, "RESERVE_ALL_UNUSED_PINS", "Reserve all unused pins"},
    {597, "ENABLE_INIT_DONE_OUTPUT", "Enable INIT_DONE output"},
    {598, "INIT_DONE_OPEN_DRAIN", "INIT_DONE open drain"},
    {599, "RESERVE_NWS_NRS_NCS_CS", "Reserve nWS, nRS, nCS and CS pins"},
    {600, "RESERVE_RDYNBUSY", "Reserve RDYnBUSY pin"},
    {601, "RESERVE_DATA31_THROUGH_DATA16", "Reserve DATA[31..16] pins"},
    {602, "RESERVE_DATA15_THROUGH_DATA8", "Reserve DATA[15..8] pins"},
    {603, "RESERVE_DATA7_THROUGH_DATA1", "Reserve DATA[7..1] pins"},
    {604, "RESERVE_DATA0", "Reserve DATA[0] pin"},
    {605, "RESERVE_SDO", "Reserve SDO pin"},
    {606, "RESERVE_DATA1", "Reserve DATA[1] pin"},
    {607, "RESERVE_DATA7_THROUGH_DATA2", "Reserve DATA[7..2] pins"},
    {608, "RESERVE_DATA7_THROUGH_DATA5", "Reserve DATA[7..5] pins"},
    {609, "RESERVE_FLASH_NCE", "Reserve FLASH_nCE pin"},
    {610, "RESERVE_OTHER_APF_PINS", "Reserve other parallel-flash pins"},
    {611, "RESERVE_DCLK", "Reserve DCLK pin"},
    {616, "ENABLE_CRC_ERROR_DETECTION", "Enable error detection CRC"},
    {617, "CRC_ERROR_CHECKING_DIVISOR", "Error detection CRC divisor"},
    {618, "ENABLE_INTERNAL_SCRUBBING", "Enable internal scrubbing"},
    {619, "PR_ERROR_OPEN_DRAIN", "PR_ERROR open drain"},
    {620, "PR_READY_OPEN_DRAIN", "PR_READY open drain"},
    {621, "ENABLE_CVP_CONFDONE", "Enable CvP CONF_DONE"},
    {622, "CVP_CONFDONE_OPEN_DRAIN", "CvP CONF_DONE open drain"},
    {635, "POWER_DELIVERY_SETTING", "Power delivery setting"},
    {637, "TIMING_DRIVEN_COMPILE", "Timing-driven compilation"},
    {639, "ECO_REPORT_MODE", "ECO report mode"},
    {640, "OPTIMIZE_IO_REGISTER_FOR_TIMING", "Optimize I/O register placement for timing"},
    {642, "ONE_FIT_ATTEMPT", "One fit attempt"},
    {652, "SEED", "Seed"},
    {659, "IO_GROUP", "I/O group"},
    {690, "PCI_IO", "PCI I/O"},
    {691, "IO_STANDARD", "I/O standard"},
    {704, "REGISTER_PACKING", "Register packing"},
    {778, "FITTER_EFFORT", "Fitter effort"},
    {795, "EARLY_TIMING_ESTIMATE_MODE", "Early timing estimate mode"},
    {880, "CONFIGURATION_VCCIO_LEVEL", "Configuration voltage level"},
    {881, "FORCE_CONFIGURATION_VCCIO", "Force configuration voltage level"},
    {887, "CRC_ERROR_OPEN_DRAIN", "CRC_ERROR open drain"},
    {896, "ACTIVE_SERIAL_CLOCK", "Active serial clock source"},
    {910, "PR_DONE_OPEN_DRAIN", "PR_DONE open drain"},
    {911, "NCEO_OPEN_DRAIN", "nCEO open drain"},
    {912, "ENABLE_ERROR_DETECTION", "Enable error detection"},
    {913, "ENABLE_PR_PINS", "Enable partial reconfiguration pins"},
    {914, "PR_PINS_OPEN_DRAIN", "Partial reconfiguration pins open drain"},
    {917, "TRI_STATE_SPI_PINS", "Tri-state SPI pins"},
    {1030, "USE_CONFIGURATION_DEVICE", "Use configuration device"},
    {1056, "RELEASE_CLEARS_BEFORE_TRI_STATES", "Release clears before tri-states"},
    {1057, "AUTO_RESTART_CONFIGURATION", "Auto-restart configuration after error"},
    {1100, "TRANSCEIVER_LEFT_VOLTAGE_OPTION", "Transceiver left-side voltage option"},
    {1101, "TRANSCEIVER_RIGHT_VOLTAGE_OPTION", "Transceiver right-side voltage option"},
};

struct ACF_ENUM_TEXT {
    int value;
    const char* identifier;
    const char* ui_text;
};

const ACF_ENUM_TEXT s_enum_texts[] = {
    {3, "OFF", "Off"},
    {9, "AS_INPUT_TRI_STATED", "As input tri-stated"},
    {10, "AS_OUTPUT_DRIVING_GROUND", "As output driving ground"},
    {12, "AS_OUTPUT_DRIVING_AN_UNSPECIFIED_SIGNAL", "As output driving an unspecified signal"},
    {14, "AS_REGULAR_IO", "As regular I/O"},
    {33, "AUTO", "Auto"},
    {61, "HIGH", "High"},
    {62, "LOW", "Low"},
    {70, "NORMAL", "Normal"},
    {79, "NORMAL_COMPILATION", "Normal compilation"},
    {87, "MEDIUM", "Medium"},
    {113, "DIRECT", "Direct"},
    {114, "LVDS", "LVDS"},
    {115, "SOURCE_SYNCHRONOUS", "Source Synchronous"},
    {116, "EXTERNAL_FEEDBACK", "External Feedback"},
    {117, "ZERO_DELAY_BUFFER", "Zero Delay Buffer"},
    {124, "UNRESERVED", "Unreserved"},
    {125, "AS_OUTPUT_DRIVING_GROUND_AFTER_CONFIGURATION", "As output driving ground after configuration"},
    {126, "UPDATE_MODE_STANDARD", "Standard"},
    {127, "UPDATE_MODE_REMOTE", "Remote"},
    {128, "UPDATE_MODE_LOCAL", "Local"},
    {129, "CVP_CORE_INITIALIZATION", "Core initialization"},
    {130, "CVP_CORE_INITIALIZATION_AND_UPDATE", "Core initialization and update"},
    {143, "INIT_CLOCK_INTERNAL_OSCILLATOR", "Internal oscillator"},
    {144, "INIT_CLOCK_USER_CLOCK", "User clock"},
    {145, "INIT_CLOCK_CONFIGURATION_CLOCK", "Configuration clock"},
    {146, "AS_INPUT_TRI_STATED_WITH_BUS_HOLD", "As input tri-stated with bus-hold"},
    {147, "AS_INPUT_TRI_STATED_WITH_WEAK_PULL_UP", "As input tri-stated with weak pull-up"},
    {148, "COMPILER_CONFIGURED", "Compiler configured"},
    {218, "AS_CLOCK_SOURCE_0", "Clock source 0"},
    {219, "AS_CLOCK_SOURCE_1", "Clock source 1"},
    {220, "AS_CLOCK_SOURCE_2", "Clock source 2"},
    {221, "AS_CLOCK_SOURCE_3", "Clock source 3"},
    {222, "AS_CLOCK_SOURCE_4", "Clock source 4"},
    {223, "AS_CLOCK_SOURCE_5", "Clock source 5"},
    {224, "AS_CLOCK_SOURCE_6", "Clock source 6"},
};

struct ACF_SECTION_TEXT {
    int type;
    const char* name;
};

const ACF_SECTION_TEXT s_section_texts[] = {
    {12, "DEFAULT_SECTION"},           {20, "WILDCARD_SECTION"}, {21, "CHIP_DEFAULT_SECTION"},
    {23, "INSTANCE_WILDCARD_SECTION"}, {25, "COMPILER_SECTION"},
};

constexpr int RESERVE_ALL_UNUSED_PINS_DEFAULT = 596;
constexpr int SECTION_ACTION_POINT = 25;

// The parts of the tables that tests and the loader set; the fixed tables above never change.
struct ACF_STATE {
    std::map<int, std::set<int>> variable_families;
    std::map<int, int> unused_pins_variables;
    std::map<int, int> register_packing_variables;
    std::map<int, std::vector<ACF_SECTION_TYPE_ENUM>> section_types;
    // Generated texts for numbers without a table entry; kept so the pointers stay valid.
    std::map<std::string, std::unique_ptr<std::string>> generated;
};

ACF_STATE& state() {
    static ACF_STATE* s_state = new ACF_STATE;
    return *s_state;
}

void reset_assignbase() {
    state() = ACF_STATE();
}

const bool s_reset_registered = standin_register_reset("assignbase", reset_assignbase);

bool is_valid_family(int family) {
    return family > DEV_FAMILY_INVALID && family < DEV_FAMILY_GENERIC;
}

const char* generated_text(const char* prefix, int n) {
    std::string text = std::string(prefix) + std::to_string(n);
    auto& slot = state().generated[text];
    if (!slot)
        slot = std::make_unique<std::string>(text);
    return slot->c_str();
}

const ACF_VARIABLE_TEXT* find_variable(int var) {
    for (const auto& row : s_variable_texts)
        if (row.var == var)
            return &row;
    return nullptr;
}

const ACF_ENUM_TEXT* find_enum(int value) {
    for (const auto& row : s_enum_texts)
        if (row.value == value)
            return &row;
    return nullptr;
}

// A whole-text non-negative decimal number.
bool parse_decimal(const char* text, int* value) {
    if (text == nullptr || *text < '0' || *text > '9')
        return false;
    errno = 0;
    char* end = nullptr;
    long parsed = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || parsed > INT_MAX)
        return false;
    *value = static_cast<int>(parsed);
    return true;
}

// "<prefix><n>" or a bare decimal.
bool parse_generated(const char* text, const char* prefix, int* value) {
    std::size_t n = std::strlen(prefix);
    if (text != nullptr && std::strncmp(text, prefix, n) == 0)
        return parse_decimal(text + n, value);
    return parse_decimal(text, value);
}

} // namespace

bool acf_variable_includes_family(ACF_VARIABLE_TYPE_ENUM var, DEV_FAMILY_ENUM family) {
    auto it = state().variable_families.find(var);
    if (it == state().variable_families.end())
        return is_valid_family(family);
    return it->second.count(family) != 0;
}

ACF_VARIABLE_TYPE_ENUM acf_get_reserve_all_unused_pins_variable(DEV_FAMILY_ENUM family) {
    auto it = state().unused_pins_variables.find(family);
    if (it != state().unused_pins_variables.end())
        return static_cast<ACF_VARIABLE_TYPE_ENUM>(it->second);
    return is_valid_family(family) ? static_cast<ACF_VARIABLE_TYPE_ENUM>(RESERVE_ALL_UNUSED_PINS_DEFAULT)
                                   : ACF_VARIABLE_TYPE_NONE;
}

ACF_VARIABLE_TYPE_ENUM acf_get_register_packing_variable(DEV_FAMILY_ENUM family) {
    auto it = state().register_packing_variables.find(family);
    return it == state().register_packing_variables.end() ? ACF_VARIABLE_TYPE_NONE
                                                          : static_cast<ACF_VARIABLE_TYPE_ENUM>(it->second);
}

std::vector<ACF_SECTION_TYPE_ENUM> acf_get_variable_section_types(ACF_VARIABLE_TYPE_ENUM var) {
    auto it = state().section_types.find(var);
    if (it != state().section_types.end())
        return it->second;
    return {static_cast<ACF_SECTION_TYPE_ENUM>(SECTION_ACTION_POINT)};
}

const char* acf_variable_type_to_string(ACF_VARIABLE_TYPE_ENUM var) {
    const ACF_VARIABLE_TEXT* row = find_variable(var);
    return row ? row->identifier : generated_text("ACF_VARIABLE_", var);
}

ACF_VARIABLE_TYPE_ENUM acf_string_to_variable_type(const char* text) {
    if (text == nullptr)
        return ACF_VARIABLE_TYPE_NONE;
    for (const auto& row : s_variable_texts)
        if (std::strcmp(row.identifier, text) == 0)
            return static_cast<ACF_VARIABLE_TYPE_ENUM>(row.var);
    int value = 0;
    return parse_generated(text, "ACF_VARIABLE_", &value) ? static_cast<ACF_VARIABLE_TYPE_ENUM>(value)
                                                          : ACF_VARIABLE_TYPE_NONE;
}

const char* acf_get_variable_user_name(ACF_VARIABLE_TYPE_ENUM var) {
    return acf_variable_type_to_string(var);
}

const char* acf_get_variable_ui_name_string(ACF_VARIABLE_TYPE_ENUM var) {
    const ACF_VARIABLE_TEXT* row = find_variable(var);
    return row ? row->ui_name : generated_text("ACF_VARIABLE_", var);
}

const char* acf_enum_value_to_string(ACF_ENUM_VALUE_ENUM value) {
    const ACF_ENUM_TEXT* row = find_enum(value);
    return row ? row->identifier : generated_text("ACF_ENUM_VALUE_", value);
}

bool acf_string_to_enum_value(const char* text, ACF_ENUM_VALUE_ENUM* value) {
    if (text == nullptr || value == nullptr)
        return false;
    for (const auto& row : s_enum_texts) {
        if (std::strcmp(row.identifier, text) == 0) {
            *value = static_cast<ACF_ENUM_VALUE_ENUM>(row.value);
            return true;
        }
    }
    int parsed = 0;
    if (!parse_generated(text, "ACF_ENUM_VALUE_", &parsed))
        return false;
    *value = static_cast<ACF_ENUM_VALUE_ENUM>(parsed);
    return true;
}

const char* acf_variable_enum_to_ui_string(ACF_VARIABLE_TYPE_ENUM, ACF_ENUM_VALUE_ENUM value) {
    const ACF_ENUM_TEXT* row = find_enum(value);
    return row ? row->ui_text : generated_text("ACF_ENUM_VALUE_", value);
}

const char* acf_get_section_name(ACF_SECTION_TYPE_ENUM type) {
    for (const auto& row : s_section_texts)
        if (row.type == type)
            return row.name;
    return generated_text("SECTION_", type);
}

ACF_SECTION_TYPE_ENUM acf_string_to_section_type(const char* name) {
    if (name == nullptr)
        return ACF_SECTION_TYPE_NONE;
    for (const auto& row : s_section_texts)
        if (std::strcmp(row.name, name) == 0)
            return static_cast<ACF_SECTION_TYPE_ENUM>(row.type);
    int value = 0;
    if (std::strncmp(name, "SECTION_", 8) == 0 && parse_decimal(name + 8, &value))
        return static_cast<ACF_SECTION_TYPE_ENUM>(value);
    return ACF_SECTION_TYPE_NONE;
}

std::vector<ACF_VARIABLE_TYPE_ENUM> acf_get_named_variables() {
    std::vector<ACF_VARIABLE_TYPE_ENUM> vars;
    for (const auto& row : s_variable_texts)
        vars.push_back(static_cast<ACF_VARIABLE_TYPE_ENUM>(row.var));
    return vars;
}

std::vector<ACF_SECTION_TYPE_ENUM> acf_get_named_section_types() {
    std::vector<ACF_SECTION_TYPE_ENUM> types;
    for (const auto& row : s_section_texts)
        types.push_back(static_cast<ACF_SECTION_TYPE_ENUM>(row.type));
    return types;
}

void acf_set_variable_families(ACF_VARIABLE_TYPE_ENUM var, const std::vector<DEV_FAMILY_ENUM>& families) {
    state().variable_families[var] = std::set<int>(families.begin(), families.end());
}

void acf_set_reserve_all_unused_pins_variable(DEV_FAMILY_ENUM family, ACF_VARIABLE_TYPE_ENUM var) {
    state().unused_pins_variables[family] = var;
}

void acf_set_register_packing_variable(DEV_FAMILY_ENUM family, ACF_VARIABLE_TYPE_ENUM var) {
    state().register_packing_variables[family] = var;
}

void acf_set_variable_section_types(ACF_VARIABLE_TYPE_ENUM var,
                                    const std::vector<ACF_SECTION_TYPE_ENUM>& types) {
    state().section_types[var] = types;
}

// Device options and operating conditions tables.
#include "rpt_check.h"
#include "rpt_collector.h"
#include "rpt_pin_out_file.h"
#include "rpt_settings_tables.h"

#include "assignbase/acf_variable.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_family_manager.h"
#include "devicetext/dev_strings.h"
#include "gencore/gen_string.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "netutil/cut_util.h"
#include "reportbase/rdb_texts.h"

#include <memory>

namespace {

// Assignment variables of the device options.
enum : int {
    VAR_USER_START_UP_CLOCK = 588,
    VAR_DEV_CLR = 594,
    VAR_DEV_OE = 595,
    VAR_INIT_DONE = 597,
    VAR_PROGRAMMING_MODE = 582,
    VAR_CRC_ERROR = 616,
    VAR_ERROR_DETECTION = 912,
    VAR_CRC_DIVISOR = 617,
    VAR_ACTIVE_SERIAL_CLOCK = 896,
    VAR_INITIALIZATION_CLOCK = 589,
    VAR_CVP_MODE = 575,
    VAR_CONFIGURATION_VCCIO_LEVEL = 880,
    VAR_FORCE_CONFIGURATION_VCCIO = 881,
    VAR_RESERVE_NCEO = 571,
    VAR_NCEO_RESERVED_MODE = 572,
    VAR_ENABLE_NCEO_OUTPUT = 570,
    VAR_USE_CONFIGURATION_DEVICE = 1030,
    VAR_ENABLE_VREF_A = 590,
    VAR_ENABLE_VREF_B = 591,
    VAR_TANDEMFOOT_BASE_PIN = 552,
};

constexpr int FAMILY_37 = 37;
constexpr int TRAIT_TANDEMFOOT_MIGRATION = 38;
constexpr int BASIC_INT_CRC_DIVISOR = 43;
constexpr int BASIC_INT_CRC_DIVISOR_OVERRIDE = 45;
// Assignment values of the first active serial clock, initialization clock and CvP mode.
constexpr int ACTIVE_SERIAL_CLOCK_VALUE_0 = 218;
constexpr int INITIALIZATION_CLOCK_VALUES[] = {143, 144, 145};
constexpr int CVP_MODE_VALUES[] = {3, 129, 130};

ACF_VARIABLE_TYPE_ENUM var(int v) {
    return static_cast<ACF_VARIABLE_TYPE_ENUM>(v);
}

const char* on_off(bool on) {
    return on ? "On" : "Off";
}

std::string value_text(int variable, int value) {
    return acf_variable_enum_to_ui_string(var(variable), static_cast<ACF_ENUM_VALUE_ENUM>(value));
}

} // namespace

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_device_specific_info_table() {
    RPT_CHECK(m_facade != NULL);
    std::unique_ptr<RDB_TABLE_OBJECT> table(
        create_table_object(std::string(RDB_FITTER) + " " + RDB_DEVICE_SPECIFIC_INFO_TABLE_NAME));

    CDB_DB_ENTRIES* entries =
        m_action_point != nullptr ? CDB_CMP_ENTRY::get_db_entries(m_action_point) : nullptr;
    CDB_CHIP_DB_ENTRY* chip = entries != nullptr ? entries->get_chip_db_entry(0) : nullptr;
    RPT_CHECK(chip != NULL);

    const HDB_CHIP* hdb_chip = nullptr;
    if (chip->get_chip() != nullptr)
        hdb_chip = HDB_CMP_ACTION_PT_INSTANCE::find_chip(m_action_point, chip->get_chip()->get_name());
    DEV_FAMILY_ENUM facade_internal_family = DEV_FAMILY_INVALID;
    if (m_action_point != nullptr && m_facade->get_internal_family_view() != nullptr)
        facade_internal_family = m_facade->get_internal_family_view()->get_internal_family_enum();

    const DEV_FAMILY_ENUM family = m_internal_device_family;
    auto applies = [family](int variable) { return acf_variable_includes_family(var(variable), family); };
    auto row = [&table](int variable, const std::string& setting) {
        table->add_row(rpt_create_name_value_row(acf_get_variable_ui_name_string(var(variable)), setting));
    };
    auto row_if = [&](int variable, const std::string& setting) {
        if (applies(variable))
            row(variable, setting);
    };
    auto reserve = [](CDB_CHIP_DB_ENTRY::RESERVED_MODE mode) {
        return rpt_get_reserve_unused_pins_string(mode);
    };

    table->add_row(rpt_create_name_value_row(RDB_OPTION, RDB_SETTING));
    row(VAR_USER_START_UP_CLOCK, on_off(chip->is_user_start_up_clock()));
    row(VAR_DEV_CLR, on_off(chip->is_dev_clr()));
    row(VAR_DEV_OE, on_off(chip->is_dev_oe()));
    row(VAR_INIT_DONE, on_off(chip->is_init_done()));
    row(VAR_PROGRAMMING_MODE, CUT_UTIL::get_user_string(chip->get_programming_mode()));

    const int crc_variable =
        applies(VAR_CRC_ERROR) ? VAR_CRC_ERROR : (applies(VAR_ERROR_DETECTION) ? VAR_ERROR_DETECTION : 0);
    if (crc_variable != 0) {
        row(crc_variable, on_off(chip->is_crc_error()));
        if (applies(VAR_CRC_DIVISOR) && chip->is_crc_error()) {
            int divisor = chip->get_crc_clock_divisor();
            const DEV_BASIC_INFO* info = m_dev_device != nullptr ? m_dev_device->get_basic_info() : nullptr;
            if (divisor == -1 && info != nullptr) {
                if (info->is_valid_int_enum(BASIC_INT_CRC_DIVISOR))
                    divisor = info->get_int_data(BASIC_INT_CRC_DIVISOR);
                if (info->is_valid_int_enum(BASIC_INT_CRC_DIVISOR_OVERRIDE))
                    divisor = info->get_int_data(BASIC_INT_CRC_DIVISOR_OVERRIDE);
            }
            row(VAR_CRC_DIVISOR, gen_itoa(divisor, 10));
        }
    }

    row_if(621, on_off(chip->is_cvp_confdone()));
    row_if(887, on_off(chip->is_crc_error_open_drain()));
    row_if(622, on_off(chip->is_cvp_confdone_open_drain()));
    row_if(598, on_off(chip->is_init_done_open_drain()));
    row_if(914, on_off(chip->is_pr_pins_open_drain()));
    row_if(911, on_off(chip->is_nceo_open_drain()));
    row_if(913, on_off(chip->is_pr_pins()));
    row_if(917, on_off(chip->is_tri_state_spi_pins()));
    row_if(618, on_off(chip->is_internal_scrubbing()));

    if (applies(VAR_ACTIVE_SERIAL_CLOCK)) {
        const int clock = chip->get_active_serial_clock();
        if (clock < 0 || clock > 6)
            RPT_FAIL("Unknown Active Serial Clock");
        row(VAR_ACTIVE_SERIAL_CLOCK,
            value_text(VAR_ACTIVE_SERIAL_CLOCK, ACTIVE_SERIAL_CLOCK_VALUE_0 + clock));
    }
    if (applies(VAR_INITIALIZATION_CLOCK)) {
        const int clock = chip->get_initialization_clock();
        if (clock < 0 || clock > 2)
            RPT_FAIL("Unknown Initialization Clock");
        row(VAR_INITIALIZATION_CLOCK,
            value_text(VAR_INITIALIZATION_CLOCK, INITIALIZATION_CLOCK_VALUES[clock]));
    }
    if (applies(VAR_CVP_MODE)) {
        const int mode = chip->get_cvp_mode();
        if (mode < 0 || mode > 2)
            RPT_FAIL("Unknown CVP mode");
        row(VAR_CVP_MODE, value_text(VAR_CVP_MODE, CVP_MODE_VALUES[mode]));
    }
    if (applies(VAR_CONFIGURATION_VCCIO_LEVEL)) {
        const DEV_VOLTAGE_ENUM level = chip->get_configuration_vccio_level();
        const char* text = level == 0 ? "" : dstr_get_user_string(level);
        row(VAR_CONFIGURATION_VCCIO_LEVEL, text != nullptr ? text : "");
    }
    row_if(VAR_FORCE_CONFIGURATION_VCCIO, on_off(chip->get_enforce_configuration_vccio()));

    const CDB_CHIP_DB_ENTRY::RESERVED_MODE nceo = chip->get_nceo_reserved_mode();
    if (applies(VAR_RESERVE_NCEO))
        row(VAR_RESERVE_NCEO, reserve(nceo));
    if (applies(VAR_NCEO_RESERVED_MODE))
        row(VAR_NCEO_RESERVED_MODE, reserve(nceo));
    if (applies(VAR_ENABLE_NCEO_OUTPUT)) {
        // A switch for the two modes it can express; any other legal mode shows its own text.
        if (nceo == 1)
            row(VAR_ENABLE_NCEO_OUTPUT, "On");
        else if (nceo == 5)
            row(VAR_ENABLE_NCEO_OUTPUT, "Off");
        else
            row(VAR_ENABLE_NCEO_OUTPUT, reserve(nceo));
    }

    if (applies(599))
        row(599, reserve(chip->get_nws_reserved_mode()));
    if (applies(600))
        row(600, reserve(chip->get_rdynbusy_reserved_mode()));
    if (applies(603))
        row(603, reserve(chip->get_data7to1_reserved_mode()));
    if (applies(604))
        row(604, reserve(chip->get_data0_reserved_mode()));
    if (applies(601))
        row(601, reserve(chip->get_data31to16_reserved_mode()));
    if (applies(605))
        row(605, reserve(chip->get_sdo_reserved_mode()));
    if (applies(606))
        row(606, reserve(chip->get_data1_reserved_mode()));
    if (applies(607))
        row(607, reserve(chip->get_data7to2_reserved_mode()));
    if (applies(609))
        row(609, reserve(chip->get_flash_nce_reserved_mode()));
    if (applies(610))
        row(610, reserve(chip->get_other_apf_reserved_mode()));
    if (applies(611))
        row(611, reserve(chip->get_dclk_reserved_mode()));
    if (applies(596))
        row(596, reserve(chip->get_unused_pins_reserved_mode()));
    if (applies(602))
        row(602, reserve(chip->get_data15to8_reserved_mode()));
    if (applies(608))
        row(608, reserve(chip->get_data7to5_reserved_mode()));

    if (m_base_device_family == FAMILY_37) {
        const HDB_BOOL_OPTION* option =
            rpt_get_bool_option(m_action_point, hdb_chip, var(VAR_USE_CONFIGURATION_DEVICE));
        row(VAR_USE_CONFIGURATION_DEVICE, on_off(option != nullptr && option->get_value()));
        if (m_base_device_family == facade_internal_family) {
            row(VAR_ENABLE_VREF_A, on_off(chip->is_enable_vref_a()));
            row(VAR_ENABLE_VREF_B, on_off(chip->is_enable_vref_b()));
        }
    }
    if (DEV_FAMILY_MANAGER().test_trait_of(m_base_device_family, TRAIT_TANDEMFOOT_MIGRATION))
        row(VAR_TANDEMFOOT_BASE_PIN, on_off(chip->get_dev_mig_base_pin_tandemfoot()));
    return table.release();
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_operating_settings_and_conditions_table() {
    RPT_CHECK(m_cdb_chip != NULL);
    std::unique_ptr<RDB_TABLE_OBJECT> table(
        create_table_object(RDB_OPERATING_SETTINGS_AND_CONDITIONS_TABLE_NAME));
    const float volts = static_cast<float>(m_cdb_chip->get_nominal_core_voltage()) / 1000.0f;
    // The degree sign in UTF-8, as the rest of the report is written.
    const char* const degrees = "\xC2\xB0";
    table->add_row(rpt_create_name_value_row(RDB_SETTING, RDB_VALUE));
    table->add_row(rpt_create_name_value_row(RDB_NOMINAL_CORE_VOLTAGE,
                                             stl_sprintf("%4.2f V", static_cast<double>(volts))));
    table->add_row(rpt_create_name_value_row(
        RDB_MIN_JUNCTION_TEMPERATURE,
        stl_sprintf("%d %sC", m_cdb_chip->get_min_junction_temperature(), degrees)));
    table->add_row(rpt_create_name_value_row(
        RDB_MAX_JUNCTION_TEMPERATURE,
        stl_sprintf("%d %sC", m_cdb_chip->get_max_junction_temperature(), degrees)));
    return table.release();
}

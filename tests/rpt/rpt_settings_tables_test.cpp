// The device options table and the operating conditions table.
#include "rpt_panel_fixture.h"
#include "rpt_settings_tables.h"

#include "assignbase/acf_variable.h"
#include "devicebase/dev_database.h"
#include "devicetext/dev_strings.h"
#include "hierbase/hdb_option.h"

#include "reportbase/rdb_texts.h"
#include <algorithm>

using namespace rpt_test;

namespace {

ACF_VARIABLE_TYPE_ENUM var(int v) {
    return static_cast<ACF_VARIABLE_TYPE_ENUM>(v);
}
CDB_CHIP_DB_ENTRY::RESERVED_MODE mode(int m) {
    return static_cast<CDB_CHIP_DB_ENTRY::RESERVED_MODE>(m);
}
const std::vector<DEV_FAMILY_ENUM> NO_FAMILY;

class SETTINGS_TABLES_TEST : public PANEL_TEST {
protected:
    void SetUp() override {
        PANEL_TEST::SetUp();
        build_device();
    }

    // The table's rows as (option, setting), header first; the table is freed.
    std::vector<std::pair<std::string, std::string>> options() {
        std::unique_ptr<RDB_TABLE_OBJECT> table(collector().collect_device_specific_info_table());
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& row : texts_of(table.get()))
            rows.emplace_back(row.at(0), row.at(1));
        return rows;
    }
    // The setting of the option of that variable; "<none>" when the row is missing.
    std::string setting_of(int variable) {
        for (const auto& row : options())
            if (row.first == acf_get_variable_ui_name_string(var(variable)))
                return row.second;
        return "<none>";
    }
    // Leaves the device options of the chip's families to the listed variables (and the five always
    // written).
    void only(const std::vector<int>& variables) {
        const std::vector<DEV_FAMILY_ENUM> families = {FAMILY, m_chip->get_internal_family_enum()};
        for (ACF_VARIABLE_TYPE_ENUM v : acf_get_named_variables()) {
            const bool listed =
                std::find(variables.begin(), variables.end(), static_cast<int>(v)) != variables.end();
            acf_set_variable_families(v, listed ? families : NO_FAMILY);
        }
    }
};

TEST_F(SETTINGS_TABLES_TEST, DeviceOptionsRowsInOrderForAFamilyEveryVariableAppliesTo) {
    build_chip();
    m_chip->set_dev_clr();
    m_chip->set_crc_error();
    m_chip->set_crc_clock_divisor(4);
    m_chip->set_active_serial_clock(6);
    m_chip->set_initialization_clock(2);
    m_chip->set_cvp_mode(1);
    m_chip->set_nceo_reserved_mode(mode(1));
    m_chip->set_unused_pins_reserved_mode(mode(5));
    const auto rows = options();
    ASSERT_EQ(rows.size(), 39u); // header, rows 1 to 38 (no base family 37, no trait 38)
    EXPECT_EQ(rows[0], std::make_pair(std::string(RDB_OPTION), std::string(RDB_SETTING)));
    EXPECT_EQ(rows[1].first, acf_get_variable_ui_name_string(var(588)));
    EXPECT_EQ(rows[2].second, "On");
    EXPECT_EQ(rows[3].second, "Off");
    EXPECT_EQ(rows[6].first, acf_get_variable_ui_name_string(var(616)));
    EXPECT_EQ(rows[6].second, "On");
    EXPECT_EQ(rows[7].second, "4");
    EXPECT_EQ(rows[17].second, "Clock source 6");
    EXPECT_EQ(rows[18].second, "Configuration clock");
    EXPECT_EQ(rows[19].second, "Core initialization");
    // Rows 22 to 24: the nCEO mode twice as text, then as a switch.
    EXPECT_EQ(rows[22].second, "As output driving ground");
    EXPECT_EQ(rows[23].second, "As output driving ground");
    EXPECT_EQ(rows[24],
              std::make_pair(std::string(acf_get_variable_ui_name_string(var(570))), std::string("On")));
    EXPECT_EQ(rows[36], std::make_pair(std::string(acf_get_variable_ui_name_string(var(596))),
                                       std::string("Unreserved")));
}

TEST_F(SETTINGS_TABLES_TEST, CrcRowAndDivisorFollowTheFamilyAndTheSetting) {
    struct CASE {
        std::vector<int> variables;
        bool crc;
        int divisor;
        std::vector<std::pair<int, long32>> basic;
        std::string crc_616, crc_912, divisor_text;
    } cases[] = {
        {{616, 912, 617}, true, 8, {}, "On", "<none>", "8"},
        {{912, 617}, true, 8, {}, "<none>", "On", "8"},
        {{912}, true, 8, {}, "<none>", "On", "<none>"},
        {{617}, true, 8, {}, "<none>", "<none>", "<none>"},
        {{616, 617}, false, 8, {}, "Off", "<none>", "<none>"},
        {{616, 617}, true, -1, {{43, 16}, {45, 32}}, "On", "<none>", "32"},
        {{616, 617}, true, -1, {{43, 16}}, "On", "<none>", "16"},
        {{616, 617}, true, -1, {}, "On", "<none>", "-1"},
    };
    build_chip();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.divisor_text + " / " + c.crc_616 + " / " + c.crc_912);
        m_collector.reset();
        build_device([&](DEV_DEVICE_DATA& d) {
            for (const auto& datum : c.basic)
                d.m_basic.set_int_data(datum.first, datum.second);
        });
        only(c.variables);
        if (c.crc)
            m_chip->set_crc_error();
        else
            m_chip->clear_crc_error();
        m_chip->set_crc_clock_divisor(c.divisor);
        EXPECT_EQ(setting_of(616), c.crc_616);
        EXPECT_EQ(setting_of(912), c.crc_912);
        EXPECT_EQ(setting_of(617), c.divisor_text);
    }
}

TEST_F(SETTINGS_TABLES_TEST, VccioLevelZeroGivesAnEmptySettingAndAnotherLevelItsText) {
    build_chip();
    EXPECT_EQ(setting_of(880), "");
    m_chip->set_configuration_vccio_level(static_cast<DEV_VOLTAGE_ENUM>(3));
    EXPECT_EQ(setting_of(880), dstr_get_user_string(static_cast<DEV_VOLTAGE_ENUM>(3)));
}

TEST_F(SETTINGS_TABLES_TEST, NceoSwitchRowShowsTheModeTextForModesOtherThanOnAndOff) {
    build_chip();
    const std::pair<int, std::string> cases[] = {{1, "On"},
                                                 {5, "Off"},
                                                 {0, "As input tri-stated"},
                                                 {3, "As input tri-stated with bus-hold"},
                                                 {6, "Compiler configured"}};
    for (const auto& c : cases) {
        m_chip->set_nceo_reserved_mode(mode(c.first));
        EXPECT_EQ(setting_of(570), c.second) << c.first;
    }
    m_chip->set_nceo_reserved_mode(mode(8));
    EXPECT_INTERNAL_ERROR(options(), "Unknown programming mode", "RPT");
}

TEST_F(SETTINGS_TABLES_TEST, OutOfRangeClocksAndCvpModeAreInternalErrors) {
    build_chip();
    m_chip->set_active_serial_clock(7);
    EXPECT_INTERNAL_ERROR(options(), "Unknown Active Serial Clock", "RPT");
    m_chip->set_active_serial_clock(0);
    m_chip->set_initialization_clock(3);
    EXPECT_INTERNAL_ERROR(options(), "Unknown Initialization Clock", "RPT");
    m_chip->set_initialization_clock(0);
    m_chip->set_cvp_mode(-1);
    EXPECT_INTERNAL_ERROR(options(), "Unknown CVP mode", "RPT");
}

TEST_F(SETTINGS_TABLES_TEST, BaseFamily37RowsAndTheTandemfootRow) {
    const auto f37 = static_cast<DEV_FAMILY_ENUM>(37);
    DEV_DATABASE_BUILDER().add_family(f37, "F37").traits.insert(38);
    build_chip(f37, FAMILY);
    only({});
    EXPECT_EQ(setting_of(1030), "Off"); // the option is missing
    EXPECT_EQ(setting_of(590), "<none>");
    EXPECT_EQ(setting_of(552), "Off");

    m_collector.reset();
    m_chip->set_internal_family_enum(f37);
    m_chip->set_enable_vref_b();
    m_chip->set_dev_mig_base_pin_tandemfoot(true);
    HDB_CHIP* hdb_chip = m_cap->add_chip("top");
    hdb_chip->set_bool_option(var(1030), true);
    m_chip->set_chip(hdb_chip);
    const auto rows = options();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[6].second, "On");
    EXPECT_EQ(rows[7],
              std::make_pair(std::string(acf_get_variable_ui_name_string(var(590))), std::string("Off")));
    EXPECT_EQ(rows[8],
              std::make_pair(std::string(acf_get_variable_ui_name_string(var(591))), std::string("On")));
    EXPECT_EQ(rows[9].second, "On");
}

TEST_F(SETTINGS_TABLES_TEST, OperatingConditionsTextsWithUtf8DegreeSign) {
    build_chip();
    struct CASE {
        int millivolts, min, max;
        std::string volts, min_text, max_text;
    } cases[] = {
        {850, -40, 100, "0.85 V",
         "-40 \xC2\xB0"
         "C",
         "100 \xC2\xB0"
         "C"},
        {12345, 0, 85, "12.35 V",
         "0 \xC2\xB0"
         "C",
         "85 \xC2\xB0"
         "C"},
    };
    for (const CASE& c : cases) {
        m_chip->set_nominal_core_voltage(c.millivolts);
        m_chip->set_min_junction_temperature(c.min);
        m_chip->set_max_junction_temperature(c.max);
        std::unique_ptr<RDB_TABLE_OBJECT> table(
            collector().collect_operating_settings_and_conditions_table());
        EXPECT_EQ(table->get_name(), RDB_OPERATING_SETTINGS_AND_CONDITIONS_TABLE_NAME);
        EXPECT_EQ(texts_of(table.get()), (TABLE_TEXTS{{RDB_SETTING, RDB_VALUE},
                                                      {RDB_NOMINAL_CORE_VOLTAGE, c.volts},
                                                      {RDB_MIN_JUNCTION_TEMPERATURE, c.min_text},
                                                      {RDB_MAX_JUNCTION_TEMPERATURE, c.max_text}}));
    }
}

TEST(RPT_RESERVE_MODE_TEXT, KnownModesAndTheErrorBeyond) {
    EXPECT_EQ(rpt_get_reserve_unused_pins_string(mode(5)), "Unreserved");
    EXPECT_EQ(rpt_get_reserve_unused_pins_string(mode(7)), "As output driving high");
    EXPECT_INTERNAL_ERROR(rpt_get_reserve_unused_pins_string(mode(8)), "Unknown programming mode", "RPT");
    EXPECT_INTERNAL_ERROR(rpt_get_reserve_unused_pins_string(mode(-1)), "Unknown programming mode", "RPT");
}

} // namespace

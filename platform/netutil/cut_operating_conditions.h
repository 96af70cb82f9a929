// The operating conditions of a compile: nominal core voltage (mV) and the junction-temperature range
// (degrees Celsius), read from the chip entry or from the compile's assignments and stored back.
//
// The stand-in's assignment reading answers scripted values: by default the default voltage of the chip
// entry's part, 0 and 85 degrees, accepted. Every call is logged.
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

class CDB_CHIP_DB_ENTRY;
class CMP_FACADE;

class PLATFORM_EXPORT CUT_OPERATING_CONDITIONS {
public:
    explicit CUT_OPERATING_CONDITIONS(CMP_FACADE* facade);

    // Takes the conditions stored in the chip entry; false (values unchanged) when none are stored.
    bool read_operating_conditions_from_chip_entry();
    // Takes the conditions of the assignments and checks them; false when they are rejected (silent: no
    // message).
    bool read_and_verify_operating_conditions_from_acf(bool silent);
    void store_operating_conditions_in_chip_entry();

    // The three values in the order held.
    int get_voltage() const { return m_voltage_mv; }
    int get_min_junction_temperature() const { return m_min_temperature; }
    int get_max_junction_temperature() const { return m_max_temperature; }

    // ---- test hooks ----
    // The conditions the assignments give (voltage 0: the part's default voltage) and the verdict.
    static void script_acf_conditions(int voltage_mv, int min_temperature, int max_temperature);
    static void script_verification(bool accepted);
    // "read_chip_entry", "read_acf <silent>", "store", in call order.
    static const std::vector<std::string>& get_call_log();

private:
    CDB_CHIP_DB_ENTRY* chip_entry() const;

    CMP_FACADE* m_facade;
    int m_voltage_mv = 0;
    int m_min_temperature = 0;
    int m_max_temperature = 0;
};

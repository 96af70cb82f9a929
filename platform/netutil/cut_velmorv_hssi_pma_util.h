// The compiler utilities' helper of the fifth transceiver architecture's PMA atoms: derives the
// parameters that follow from an atom's user settings (the stand-in logs each call,
// "set_derived_parameters <atom id>"), and answers what the report asks of the part and of a transmitter
// clock divider (CGB): a part's hard-coded supply voltages, and the bonding of a divider.
#pragma once

#include "devicebase/dev_enums.h"
#include "platform_export.h"

#include <string>
#include <vector>

class CDB_ATOM_NODE;

class PLATFORM_EXPORT CUT_VELMORV_HSSI_PMA_UTIL {
public:
    // Atoms that are no PMA atoms are left alone.
    static void set_derived_parameters(CDB_ATOM_NODE* atom);

    static const std::vector<std::string>& get_call_log();

    // The one utility of the process.
    static CUT_VELMORV_HSSI_PMA_UTIL* get_util();

    // Whether the current part fixes the supply at that voltage: the current device's basic-information
    // 2-D integer table 70 lists (supply, voltage) rows of the supplies it hard-codes. False without a
    // current device or table.
    bool is_hardcoded_voltage_value_supported_by_part(DEV_POWER_SUPPLY_ENUM supply,
                                                      DEV_VOLTAGE_ENUM voltage) const;
    // A clock divider is in bonded mode when its x6/xN bonding output (port 7738) or one of its bonding
    // inputs (ports 6770 to 6773) is connected: it shares its clocks with other channels' dividers.
    static bool is_tx_cgb_bonded_mode(const CDB_ATOM_NODE* cgb);
    // The master of a divider's bonding group: the divider itself when it feeds others on its bonding
    // output, else the divider that drives its first connected bonding input (x6 up, x6 down, xN up, xN
    // down); null for an unbonded divider or a null atom.
    static CDB_ATOM_NODE* get_bonding_master_cgb(const CDB_ATOM_NODE* cgb);
};

// The hard-coded supply table of a device's basic information (rows of supply and voltage).
constexpr int CUT_HARDCODED_SUPPLY_VOLTAGES_TABLE = 70;

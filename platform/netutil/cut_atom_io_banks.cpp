// The I/O helper's bank and voltage answers of the pin-out file (see cut_atom_util.h).
#include "netutil/cut_atom_util.h"

#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_pad_info.h"
#include "devicectl/dmgr_utility.h"

#include <algorithm>

DEV_VOLTAGE_ENUM CUT_ATOM_IO::get_vccio_voltage_at_io_bank(int bank, const DEV_PKG_INFO*,
                                                           const HDB_CMP_ACTION_PT_INSTANCE* cap) const {
    const CDB_DB_ENTRIES* entries = cap != nullptr ? CDB_CMP_ENTRY::get_db_entries(cap) : nullptr;
    const CDB_CHIP_DB_ENTRY* chip = entries != nullptr ? entries->get_chip_db_entry(0) : nullptr;
    if (chip == nullptr)
        return static_cast<DEV_VOLTAGE_ENUM>(0);
    const DEV_VOLTAGE_ENUM voltage = chip->get_dev_voltage_at_iobank(bank);
    if (voltage != 0 && voltage != DEV_VOLTAGE_INVALID)
        return voltage;
    const DEV_VOLTAGE_ENUM fallback = chip->get_default_io_standard_voltage();
    return fallback == DEV_VOLTAGE_INVALID ? static_cast<DEV_VOLTAGE_ENUM>(0) : fallback;
}

DEV_VOLTAGE_ENUM CUT_ATOM_IO::get_vref_voltage_of_pin(ulong32, const CDB_ATOM_NETLIST*) const {
    return static_cast<DEV_VOLTAGE_ENUM>(1);
}

void CUT_ATOM_IO::find_io_banks_bonded(const DEV_PAD_INFO* pad_info, const DEV_PKG_INFO* pkg_info,
                                       std::vector<bool>& banks) {
    banks.clear();
    if (pad_info == nullptr)
        return;
    const long32 count = pad_info->is_valid_int_enum(4) ? pad_info->get_int_data(4) : 0;
    banks.assign(count > 0 ? static_cast<std::size_t>(count) : 0, false);
    if (pkg_info == nullptr)
        return;
    for (ulong32 pin = 0; pin < pkg_info->get_number_of_pins(); ++pin)
        for (ulong32 id : pkg_info->get_list_of_pad_ids(pin)) {
            const DEV_PAD* pad = pad_info->get_pad(id);
            if (pad == nullptr || !pad->is_valid_bool_enum(0) || !pad->get_bool_data(0) ||
                !pad->is_valid_int_enum(2))
                continue;
            const long32 bank = pad->get_int_data(2);
            if (bank >= 0 && bank < count)
                banks[static_cast<std::size_t>(bank)] = true;
        }
}

bool CUT_ATOM_IO::is_transceiver_bank(int bank) const {
    constexpr int TRANSCEIVER_BANKS_TABLE = 5;
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_PAD_INFO* pad_info = device != nullptr ? device->get_pad_info() : nullptr;
    if (pad_info == nullptr || !pad_info->is_valid_2d_int_enum(TRANSCEIVER_BANKS_TABLE))
        return false;
    const DEV_2D_INT_DATA& table = pad_info->get_2d_int_data(TRANSCEIVER_BANKS_TABLE);
    return !table.empty() &&
           std::find(table.front().begin(), table.front().end(), bank) != table.front().end();
}

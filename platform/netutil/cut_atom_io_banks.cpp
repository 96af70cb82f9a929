// The I/O helper's bank and voltage answers of the pin-out file (see cut_atom_util.h).
#include "netutil/cut_atom_util.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_pin_facts.h"
#include "atomsettings/cga_interface.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_pad_info.h"
#include "devicectl/dmgr_utility.h"
#include "ztl_enum_sys.h"

#include <algorithm>

namespace {

bool usable_voltage(DEV_VOLTAGE_ENUM voltage) {
    return voltage != 0 && voltage != DEV_VOLTAGE_INVALID;
}

// The VCCIO level that the pins placed in a bank need: that of the I/O standard of its first driving pin
// (output or bidirectional; the placer refuses a bank whose driving pins need two levels), else that of
// its first input pin's standard; invalid when no placed pin there names a standard with a voltage.
DEV_VOLTAGE_ENUM level_of_placed_pins(const CDB_CHIP_DB_ENTRY& chip, int bank) {
    const CDB_ATOM_NETLIST* netlist = chip.get_atom_netlist();
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_PAD_INFO* pad_info = device != nullptr ? device->get_pad_info() : nullptr;
    const CGA_INTERFACE* cga = cga_current_interface();
    if (netlist == nullptr || pad_info == nullptr || cga == nullptr)
        return DEV_VOLTAGE_INVALID;
    DEV_VOLTAGE_ENUM input_level = DEV_VOLTAGE_INVALID;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr || !atom->is_pin() || atom->get_location_index() == ZEN_ALL_ONES)
            continue;
        const DEV_PAD* pad = pad_info->get_pad_by_global_id(atom->get_location_index());
        if (pad == nullptr || !pad->is_valid_int_enum(2) || pad->get_int_data(2) != bank)
            continue;
        ZTL_ENUM_TYPE<DEV_IO_STANDARD_ENUM> standard;
        if (!cga->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(15), &standard))
            continue;
        const DEV_IO_STANDARD_DESC* desc = pad_info->get_default_desc_for_io_standard(standard.get_value());
        const DEV_VOLTAGE_ENUM level = desc != nullptr ? desc->get_voltage_enum() : DEV_VOLTAGE_INVALID;
        if (!usable_voltage(level))
            continue;
        if (cdb_atom_is_used_as_output(atom))
            return level;
        if (!usable_voltage(input_level))
            input_level = level;
    }
    return input_level;
}

} // namespace

DEV_VOLTAGE_ENUM CUT_ATOM_IO::get_vccio_voltage_at_io_bank(int bank, const DEV_PKG_INFO*,
                                                           const HDB_CMP_ACTION_PT_INSTANCE* cap) const {
    const CDB_DB_ENTRIES* entries = cap != nullptr ? CDB_CMP_ENTRY::get_db_entries(cap) : nullptr;
    const CDB_CHIP_DB_ENTRY* chip = entries != nullptr ? entries->get_chip_db_entry(0) : nullptr;
    if (chip == nullptr)
        return static_cast<DEV_VOLTAGE_ENUM>(0);
    const DEV_VOLTAGE_ENUM voltage = chip->get_dev_voltage_at_iobank(bank);
    if (usable_voltage(voltage))
        return voltage;
    // A bank without a level of its own is powered at the level its pins need: its default level would
    // tell the board designer to power 1.8 V outputs at 2.5 V.
    const DEV_VOLTAGE_ENUM needed = level_of_placed_pins(*chip, bank);
    if (usable_voltage(needed))
        return needed;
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

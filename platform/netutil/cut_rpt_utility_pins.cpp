#include "netutil/cut_rpt_utility_pins.h"

#include "atomnet/cdb_atom_node.h"
#include "devicebase/dev_device.h"
#include "netutil/cut_rpt_utility.h"

std::string cut_get_package_pin_name(const DEV_DEVICE* device, ulong32 gid) {
    const DEV_PAD_INFO* pads = device != nullptr ? device->get_pad_info() : nullptr;
    const DEV_PKG_INFO* package = device != nullptr ? device->get_pkg_info() : nullptr;
    const DEV_PAD* pad = pads != nullptr ? pads->get_pad_by_global_id(gid) : nullptr;
    if (package == nullptr || pad == nullptr || !pad->is_valid_int_enum(1))
        return std::string();
    const ulong32 pin = static_cast<ulong32>(pad->get_int_data(1));
    return pin < package->get_number_of_pins() ? package->get_pin_name(pin) : std::string();
}

std::string CUT_RPT_UTILITY::get_atom_name(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        return std::string();
    return !atom->get_name().empty() ? atom->get_name() : atom->get_string_hpath();
}

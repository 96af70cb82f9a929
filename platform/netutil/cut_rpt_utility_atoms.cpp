// The report helper's per-atom answers (see cut_rpt_utility.h).
#include "netutil/cut_rpt_utility.h"

#include "atomnet/cdb_atom_node.h"
#include "devicebase/dev_die_info.h"
#include "devicectl/dmgr_utility.h"
#include "netcore/cdb_ram_slice_info.h"
#include "netutil/cut_ram_util.h"
#include "netutil/cut_rpt_utility_pins.h"
#include "reportbase/rdb_texts.h"
#include "standin/standin_reset.h"

#include <unordered_map>

namespace {

std::unordered_map<const CDB_ATOM_OTERM*, int>& ram_bits() {
    static std::unordered_map<const CDB_ATOM_OTERM*, int> s_bits;
    return s_bits;
}

void reset_ram_bits() {
    ram_bits().clear();
}

const bool s_reset_registered = standin_register_reset("netutil.rpt_utility_atoms", reset_ram_bits);

} // namespace

std::string CUT_RPT_UTILITY::get_atom_location_name(const CDB_ATOM_NODE* atom, bool flag1, bool) {
    if (atom == nullptr || atom->get_location_index() == ZEN_ALL_ONES)
        return RDB_UNASSIGNED;
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    if (!flag1 && atom->is_pin()) {
        const std::string pin_name = cut_get_package_pin_name(device, atom->get_location_index());
        if (!pin_name.empty())
            return pin_name;
    }
    const DEV_DIE_INFO* die = device != nullptr ? device->get_die_info() : nullptr;
    return die != nullptr ? die->get_location_name(atom->get_location_index()) : std::string();
}

int CUT_RPT_UTILITY::get_ram_bits_used_in_atom(const CDB_ATOM_NODE* atom, const CDB_ATOM_OTERM* oterm) {
    auto it = ram_bits().find(oterm);
    if (it != ram_bits().end())
        return it->second;
    const CDB_RAM_SLICE_INFO slice = CUT_RAM_UTIL::get_slice_info(atom, oterm);
    if (slice.get_logical_name() == nullptr || slice.get_last_address() < slice.get_first_address())
        return 0;
    return static_cast<int>(slice.get_last_address() - slice.get_first_address() + 1);
}

void CUT_RPT_UTILITY::set_ram_bits_used_in_atom(const CDB_ATOM_OTERM* oterm, int bits) {
    if (oterm != nullptr)
        ram_bits()[oterm] = bits;
}

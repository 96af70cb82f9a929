#include "devicelocs/dloc_translator.h"

#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicectl/dmgr_utility.h"

#include <map>
#include <memory>

bool DLOC_TRANSLATOR::get_location_name(ulong32 gid, std::string& name) const {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    if (device == nullptr || device->get_part_enum() != m_part || device->get_die_info() == nullptr)
        return false;
    const std::string text = device->get_die_info()->get_location_name(gid);
    if (text.empty())
        return false;
    name = text;
    return true;
}

const DLOC_TRANSLATOR* dloc_get_translator(DEV_PART_ENUM part) {
    // One translator per part for the life of the process; they hold no state of their own.
    static std::map<int, std::unique_ptr<DLOC_TRANSLATOR>> s_translators;
    if (part == DEV_PART_INVALID || part == DEV_PART_GENERIC)
        return nullptr;
    std::unique_ptr<DLOC_TRANSLATOR>& slot = s_translators[part];
    if (slot == nullptr)
        slot = std::make_unique<DLOC_TRANSLATOR>(part);
    return slot.get();
}

#include "netutil/cut_rpt_utility.h"

#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_die_info.h"
#include "devicectl/dmgr_utility.h"

#include <climits>

int CUT_RPT_UTILITY::get_dev_elements_available(int element) {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    if (device == nullptr)
        return 0;
    const DEV_BASIC_INFO* basic = device->get_basic_info();
    const DEV_ELEMENT_DESC* desc = basic != nullptr ? basic->get_element_by_enum(element) : nullptr;
    if (desc != nullptr && desc->is_valid_int_enum(2))
        return static_cast<int>(desc->get_int_data(2));
    const DEV_DIE_INFO* die = device->get_die_info();
    if (die == nullptr)
        return 0;
    const ulong32 count = die->get_number_of_elements(element);
    return count > static_cast<ulong32>(INT_MAX) ? INT_MAX : static_cast<int>(count);
}

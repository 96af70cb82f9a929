// Configuration-device voltages of the device-resource helper (see cut_dev_resource_util.h).
#include "devutil/cut_dev_resource_util.h"

bool CUT_DEV_RESOURCE_UTIL::find_configuration_device_support_voltage(int, std::vector<bool>* flags,
                                                                      const void*) {
    if (flags == nullptr)
        return false;
    for (std::size_t voltage : {26u, 27u, 28u, 29u})
        if (voltage < flags->size())
            (*flags)[voltage] = true;
    return true;
}

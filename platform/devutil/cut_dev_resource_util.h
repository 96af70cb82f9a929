// The compiler utilities' device-resource helper. The stand-in names I/O banks; the other device
// questions are added as their callers need them.
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

class DEV_BASIC_INFO;
class DEV_PAD_INFO;

class PLATFORM_EXPORT CUT_DEV_RESOURCE_UTIL {
public:
    // The user's name of an I/O bank (0-based): its 1-based number, "1", "2", ...; RDB_NONE for a
    // negative bank, one beyond the pad information's bank count (integer 4, when it has one) or a null
    // pad information.
    static void get_user_io_bank_name(const DEV_PAD_INFO* pad_info, int bank, std::string& name);
    // The voltages a configuration device of the programming mode may use: flags[v] set for each
    // voltage value v below the flag count (1.8V, 2.5V, 3.0V and 3.3V for every mode here); false for a
    // null flag list. The last argument is accepted for the callers' form.
    static bool find_configuration_device_support_voltage(int programming_mode, std::vector<bool>* flags,
                                                          const void* unused);
    // Whether the device carries a hard processor system: the basic information's bool datum 40 (false
    // when absent or for a null basic information).
    static bool is_soc_device(const DEV_BASIC_INFO* basic_info);
};

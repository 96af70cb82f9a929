// The assembler information of a device: where its second-generation assembler model (type library)
// lives. The stand-in keeps a device's type library in the device database folder as
// "asm2/ddb_<device name in lower case>_asmm.ddb".
#pragma once

#include "platform_export.h"

#include <string>

class DEV_BASIC_INFO;

class PLATFORM_EXPORT DEV_ASM_INFO {
public:
    // True when the device's type library file exists; the file name is then known.
    bool load_data_from_pdb(const DEV_BASIC_INFO* basic_info);
    // The type library's path without its ".ddb" extension; "" until loaded.
    const std::string& get_filename_asmm_pdb() const { return m_asmm_file; }

private:
    std::string m_asmm_file;
};

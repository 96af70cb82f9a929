#include "devicebase/dev_asm_info.h"

#include "devicebase/dev_basic_info.h"
#include "devicetext/dev_strings.h"
#include "gencore/gen_env.h"

#include <cctype>
#include <filesystem>

bool DEV_ASM_INFO::load_data_from_pdb(const DEV_BASIC_INFO* basic_info) {
    m_asmm_file.clear();
    if (basic_info == nullptr)
        return false;
    const char* device = dstr_get_user_string(basic_info->get_device_enum());
    if (device == nullptr)
        return false;
    std::string name = device;
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string file = gen_get_device_db_fullpath() + "/asm2/ddb_" + name + "_asmm";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file + ".ddb", ec))
        return false;
    m_asmm_file = file;
    return true;
}

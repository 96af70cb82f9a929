#include "devutil/cut_dev_resource_util.h"

#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_pad_info.h"
#include "reportbase/rdb_texts.h"

void CUT_DEV_RESOURCE_UTIL::get_user_io_bank_name(const DEV_PAD_INFO* pad_info, int bank, std::string& name) {
    const bool known = pad_info != nullptr && bank >= 0 &&
                       (!pad_info->is_valid_int_enum(4) || bank < pad_info->get_int_data(4));
    name = known ? std::to_string(bank + 1) : std::string(RDB_NONE);
}

bool CUT_DEV_RESOURCE_UTIL::is_soc_device(const DEV_BASIC_INFO* basic_info) {
    return basic_info != nullptr && basic_info->get_bool_data(40);
}

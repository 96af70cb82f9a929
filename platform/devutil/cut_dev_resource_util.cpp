#include "devutil/cut_dev_resource_util.h"

#include "devicebase/dev_pad_info.h"
#include "reportbase/rdb_texts.h"

void CUT_DEV_RESOURCE_UTIL::get_user_io_bank_name(const DEV_PAD_INFO* pad_info, int bank, std::string& name) {
    const bool known = pad_info != nullptr && bank >= 0 &&
                       (!pad_info->is_valid_int_enum(4) || bank < pad_info->get_int_data(4));
    name = known ? std::to_string(bank + 1) : std::string(RDB_NONE);
}

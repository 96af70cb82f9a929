#include "netutil/cut_atom_util.h"

#include "devicebase/dev_pad_info.h"

namespace {

constexpr int DEFAULT_CURRENT_STRENGTH = 1;

} // namespace

DEV_CURRENT_STRENGTH_ENUM CUT_ATOM_IO::resolve_current_strength(DEV_IO_STANDARD_ENUM standard,
                                                                DEV_CURRENT_STRENGTH_ENUM strength,
                                                                const DEV_PAD* pad) const {
    if (strength != DEFAULT_CURRENT_STRENGTH || pad == nullptr)
        return strength;
    const DEV_IO_STANDARD_DESC* desc = pad->get_io_standard_desc_by_enum(standard);
    if (desc == nullptr || desc->get_current_enums().empty())
        return strength;
    return desc->get_current_enums().front();
}

#include "sigintegrity/sin_value_utils.h"

#include "standin/standin_reset.h"

namespace {

bool s_advanced_io_analysis_enabled = false;

const bool s_reset_registered =
    standin_register_reset("sigintegrity", [] { s_advanced_io_analysis_enabled = false; });

} // namespace

bool SIN_VALUE_UTILS::is_advanced_io_analysis_enabled(const CMP_FACADE* /*facade*/,
                                                      const HDB_CMP_ACTION_PT_INSTANCE* /*cap*/,
                                                      const CDB_ATOM_NODE* /*atom*/, bool /*verbose*/) {
    return s_advanced_io_analysis_enabled;
}

void SIN_VALUE_UTILS::set_advanced_io_analysis_enabled(bool enabled) {
    s_advanced_io_analysis_enabled = enabled;
}

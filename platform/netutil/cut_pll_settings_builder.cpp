#include "netutil/cut_pll_settings_builder.h"

#include "atomfam_sundrav/cdb_atom_sundrav_cdr_pll.h"
#include "atomfam_velmorv/cdb_atom_velmorv_hssi.h"
#include "atomnet/cdb_atom_node.h"
#include "standin/standin_call_log.h"

namespace {

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

template <typename VIEW> void log_parameters(VIEW* pll) {
    call_log().add("set_pll_parameters " +
                   (pll != nullptr ? std::to_string(pll->get_atom()->get_id()) : std::string("null")));
}

} // namespace

void CUT_PLL_SETTINGS_BUILDER_UTIL::set_pll_parameters(CDB_ATOM_SUNDRAV_CDR_PLL* pll) {
    log_parameters(pll);
}
void CUT_PLL_SETTINGS_BUILDER_UTIL::set_pll_parameters(CDB_ATOM_VELMORV_CDR_PLL* pll) {
    log_parameters(pll);
}
void CUT_PLL_SETTINGS_BUILDER_UTIL::set_pll_parameters(CDB_ATOM_VELMORV_HSSI_PMA_CDR_ATT* pll) {
    log_parameters(pll);
}
void CUT_PLL_SETTINGS_BUILDER_UTIL::set_pll_parameters(CDB_ATOM_VELMORV_LC_PLL* pll) {
    log_parameters(pll);
}

void CUT_PLL_SETTINGS_BUILDER_UTIL::debug_dump(const CDB_CHIP_DB_ENTRY*) {
    call_log().add("debug_dump");
}

const std::vector<std::string>& CUT_PLL_SETTINGS_BUILDER_UTIL::get_call_log() {
    return call_log().lines();
}

#include "netutil/cut_rpt_ale_count.h"

#include "netutil/cut_rpt_atom_locations.h"
#include "standin/standin_call_log.h"

namespace {

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

} // namespace

void CUT_RPT_ALE_COUNT::update_ale_counts_from_placement(const CDB_ATOM_NETLIST* /*netlist*/,
                                                         const CUT_RPT_ATOM_LOCATIONS& locations,
                                                         DEV_FAMILY_ENUM family, const void* /*extra*/,
                                                         bool update_summary) {
    call_log().add("update_ale_counts_from_placement " + std::to_string(family) + " " +
                   std::to_string(locations.get_locations().size()) + " " +
                   (update_summary ? "true" : "false"));
}

const std::vector<std::string>& cut_rpt_ale_count_get_log() {
    return call_log().lines();
}

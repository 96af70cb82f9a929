// An ECO compile keeps the timing API databases (invalidated) unless the switch asks to drop them. The
// switch is read once per process: it is on before the preparation first reads it.
#include "../zfit_legacy_flow/zfit_prep_fixture.h"

#include "timingapi/tapi_db_manager.h"

#include <string>
#include <vector>

namespace {

TEST_F(ZFIT_PREP_TEST, an_eco_compile_drops_the_timing_api_databases_when_the_switch_is_on) {
    zen_test::SCOPED_SWITCH on("ZFIT_REMOVE_TAPI_MANAGER_IN_ECO_FLOW", "on");
    options().m_fitter_eco = true;

    zfit_prepare_netlist(&cap(), &chip());

    EXPECT_EQ(tapi_get_call_log(), (std::vector<std::string>{"remove 0", "remove 1"}));
}

} // namespace

// An ECO compile keeps the timing API databases (invalidated) unless the switch asks to drop them. The
// switch is read once per process: it is on before the preparation first reads it.
#include "zen_test.h"

#include "../zfit_legacy_flow/zfit_flow_fixture.h"
#include "zfit_cmd.h"
#include "zfit_framework.h"

#include "compframe/cmp_test_project.h"
#include "compframe/zcu_framework.h"
#include "devicetext/dev_strings.h"
#include "gencore/gen_env.h"
#include "hierbase/hdb_section.h"
#include "timingapi/tapi_db_manager.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class ZFIT_ECO_TAPI_SWITCH_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        m_options = std::make_unique<ZFIT_OPTIONS_SNAPSHOT>();
        m_db_dir = (fs::temp_directory_path() / ("zfit_eco_tapi_" + std::to_string(::getpid()))).string();
        fs::create_directories(m_db_dir);
        gen_set_db_dir_full_name(m_db_dir);
        const DEV_FAMILY_ENUM family = static_cast<DEV_FAMILY_ENUM>(8);
        m_project = std::make_unique<CMP_TEST_PROJECT>(family, "AUTO", "Top");
        m_project->add_five_atom_design();
        m_project->cap().set_string_option(static_cast<ACF_VARIABLE_TYPE_ENUM>(303),
                                           dstr_get_user_string(family));
        ZCU_FRAMEWORK* framework = ZCU_FRAMEWORK::get_zcu_instance();
        framework->set_facade(&m_project->facade());
        framework->set_cap("Top");
        framework->set_project("Top");
    }

    void TearDown() override {
        m_options.reset();
        m_project.reset();
        gen_set_db_dir_full_name("");
        fs::remove_all(m_db_dir);
        STANDIN_TEST::TearDown();
    }

    std::unique_ptr<ZFIT_OPTIONS_SNAPSHOT> m_options;
    std::unique_ptr<CMP_TEST_PROJECT> m_project;
    std::string m_db_dir;
};

TEST_F(ZFIT_ECO_TAPI_SWITCH_TEST, an_eco_compile_drops_the_timing_api_databases_when_the_switch_is_on) {
    zen_test::SCOPED_SWITCH on("ZFIT_REMOVE_TAPI_MANAGER_IN_ECO_FLOW", "on");
    ZFIT_FRAMEWORK::instance()->m_fitter_eco = true;

    zfit_prepare_netlist(&m_project->cap(), &m_project->chip_entry());

    EXPECT_EQ(tapi_get_call_log(), (std::vector<std::string>{"remove 0", "remove 1"}));
}

} // namespace

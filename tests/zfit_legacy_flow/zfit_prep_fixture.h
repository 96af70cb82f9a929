// The preparation stage's tests share one compilation built in memory, with a database folder of the
// test process's own.
#pragma once

#include "zen_test.h"

#include "zfit_cmd.h"
#include "zfit_flow_fixture.h"
#include "zfit_framework.h"

#include "compframe/cmp_facade.h"
#include "compframe/cmp_test_project.h"
#include "compframe/zcu_framework.h"
#include "devicetext/dev_strings.h"
#include "gencore/gen_env.h"
#include "hierbase/hdb_section.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

constexpr ACF_VARIABLE_TYPE_ENUM FAMILY_VARIABLE = static_cast<ACF_VARIABLE_TYPE_ENUM>(303);
constexpr DEV_FAMILY_ENUM SUNDRA_V = static_cast<DEV_FAMILY_ENUM>(8);

// A compilation of family `family` whose revision is "Top" (the database files are lower case), with its
// family assignment; the database folder is a folder of the test's own.
class ZFIT_PREP_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        m_options = std::make_unique<ZFIT_OPTIONS_SNAPSHOT>();
        m_db_dir = (std::filesystem::temp_directory_path() / ("zfit_prep_test_" + std::to_string(::getpid())))
                       .string();
        std::filesystem::remove_all(m_db_dir);
        std::filesystem::create_directories(m_db_dir);
        gen_set_db_dir_full_name(m_db_dir);
        open(SUNDRA_V, "AUTO");
    }

    void TearDown() override {
        m_options.reset();
        m_project.reset();
        gen_set_db_dir_full_name("");
        std::filesystem::remove_all(m_db_dir);
        STANDIN_TEST::TearDown();
    }

    void open(DEV_FAMILY_ENUM family, const std::string& device) {
        m_project.reset();
        m_project = std::make_unique<CMP_TEST_PROJECT>(family, device, "Top");
        m_project->add_five_atom_design();
        m_project->cap().set_string_option(FAMILY_VARIABLE, dstr_get_user_string(family));
        m_framework = ZCU_FRAMEWORK::get_zcu_instance();
        m_framework->set_facade(&facade());
        m_framework->set_cap("Top");
        m_framework->set_project("Top");
    }

    CMP_FACADE& facade() { return m_project->facade(); }
    CDB_CHIP_DB_ENTRY& chip() { return m_project->chip_entry(); }
    HDB_CMP_ACTION_PT_INSTANCE& cap() { return m_project->cap(); }
    ZFIT_FRAMEWORK& options() { return *ZFIT_FRAMEWORK::instance(); }

    std::string db_file(const std::string& name) const { return m_db_dir + "/" + name; }

    bool prepare() {
        HDB_CMP_ACTION_PT_INSTANCE* cap = nullptr;
        CDB_CHIP_DB_ENTRY* chip_entry = nullptr;
        m_prepared = zfit_prepare_databases(&cap, &chip_entry);
        m_cap = cap;
        m_chip_entry = chip_entry;
        return m_prepared;
    }

    // The stage the action point was opened with; -1 when it was not opened.
    int opened_stage() const {
        std::vector<std::string> lines =
            zfit_log_lines(m_project->facade().get_call_log(), "open_action_point \"Top\" ");
        return lines.empty()
                   ? -1
                   : std::stoi(lines.back().substr(std::string("open_action_point \"Top\" ").size()));
    }

    std::unique_ptr<ZFIT_OPTIONS_SNAPSHOT> m_options;
    std::unique_ptr<CMP_TEST_PROJECT> m_project;
    ZCU_FRAMEWORK* m_framework = nullptr;
    std::string m_db_dir;
    bool m_prepared = false;
    HDB_CMP_ACTION_PT_INSTANCE* m_cap = nullptr;
    CDB_CHIP_DB_ENTRY* m_chip_entry = nullptr;
};

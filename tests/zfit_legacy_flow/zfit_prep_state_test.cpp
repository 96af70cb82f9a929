// The prep state: a compilation set up from the project's settings, and the flow report it files.
#include "zfit_prep_state.h"

#include "zen_test.h"

#include "assignbase/acf_manager.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/zcu_framework.h"
#include "gencore/gen_time.h"
#include "hierbase/hdb_call_log.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "memcore/mem_core.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_table.h"
#include "reportbase/rdb_texts.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr ACF_VARIABLE_TYPE_ENUM DEVICE = static_cast<ACF_VARIABLE_TYPE_ENUM>(551);
constexpr ACF_VARIABLE_TYPE_ENUM FAMILY = static_cast<ACF_VARIABLE_TYPE_ENUM>(303);

std::vector<std::string> texts_of(const RDB_TABLE_ROW& row) {
    std::vector<std::string> texts;
    for (const RDB_TABLE_ELEMENT* element : row)
        texts.push_back(element->get_string());
    return texts;
}

bool logged(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

class ZfitPrepStateTest : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        m_cap = hdb_create_cmp_action_pt("rev");
        m_cap->add_chip("rev")->get_device()->set_name("AUTO");
        m_cap->set_string_option(FAMILY, "Sorel");
        m_facade.script_revision_name("rev");
        m_facade.script_part(static_cast<DEV_PART_ENUM>(17));
    }

    CDB_CHIP_DB_ENTRY* chip_entry() const {
        CDB_DB_ENTRIES* entries = CDB_CMP_ENTRY::get_db_entries(m_cap);
        return entries != nullptr ? entries->get_chip_db_entry(0) : nullptr;
    }

    HDB_CMP_ACTION_PT_INSTANCE* m_cap = nullptr;
    CMP_FACADE m_facade;
};

TEST_F(ZfitPrepStateTest, SetsUpTheCompilationAndFilesTheFlowReport) {
    HDB_INSTANCE_NAME* top = hdb_create_root_name("top");
    m_cap->set_action_pt_tree(top);
    hdb_make_instance_name("top|plain");
    hdb_make_instance_name("top|mf")->set_macrofunction(true);
    m_facade.script_expansion_variable_type(static_cast<ACF_VARIABLE_TYPE_ENUM>(42));
    gen_freeze_clock(1296723907); // 02/03/2011 09:05:07 UTC

    ASSERT_TRUE(zfit_prep_state_open_project(&m_facade, "proj", "rev", "SR1T100C7"));

    EXPECT_EQ(ACF_MANAGER::get_acf_manager()->get_call_log(),
              std::vector<std::string>{"open_project proj rev"});
    EXPECT_EQ(m_facade.cap_field(), m_cap);
    EXPECT_EQ(HDB_NAME_MGR::get_cap(), m_cap);
    const std::vector<std::string>& hdb_log = hdb_get_call_log();
    EXPECT_TRUE(logged(hdb_log, "HDB_INSTANCE_NAME::expand_entity_assignments top|mf 42"));
    EXPECT_FALSE(logged(hdb_log, "HDB_INSTANCE_NAME::expand_entity_assignments top|plain 42"));

    ASSERT_NE(chip_entry(), nullptr);
    EXPECT_EQ(chip_entry()->get_chip(), m_cap->begin_chip());
    EXPECT_EQ(chip_entry()->get_part_enum(), static_cast<DEV_PART_ENUM>(17));
    EXPECT_EQ(HDB_STRING_OPTION::get_string_option(m_cap, DEVICE)->get_value(), "SR1T100C7");
    EXPECT_TRUE(logged(zcu_get_call_log(), "check_family_support Sorel 1"));
    EXPECT_TRUE(logged(m_facade.get_call_log(), "set_up_prep_state \"rev\" chip 0 0"));

    RDB_REPORT* report = RDB_REPORT::get_report("rev", 1);
    ASSERT_NE(report, nullptr);
    RDB_FOLDER_OBJECT* folder = report->get_main_folder();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(report->get_current_folder(), folder);
    EXPECT_EQ(folder->get_name(), RDB_MAIN_COMPILER_STR);
    std::vector<RDB_OBJECT*> objects(folder->get_object_list()->begin(), folder->get_object_list()->end());
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]->get_name(), "Legal Notice");
    EXPECT_EQ(static_cast<RDB_TEXT_OBJECT*>(objects[0])->get_text(), RDB_LEGAL_STR);
    EXPECT_EQ(objects[1]->get_name(), "Flow Summary");
    EXPECT_EQ(objects[1]->get_type(), 7);
    EXPECT_EQ(objects[2]->get_name(), std::string("Flow ") + RDB_SETTINGS);
    RDB_TABLE_OBJECT* table = objects[2]->dynamic_cast_to_RDB_TABLE_OBJECT();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->get_number_of_rows(), 4);
    EXPECT_EQ(texts_of(*table->get_row(0)),
              (std::vector<std::string>{RDB_SETTING_NAME_COL, RDB_SETTING_VALUE_COL}));
    EXPECT_EQ(texts_of(*table->get_row(1)),
              (std::vector<std::string>{RDB_TIMESTAMP_VAL, "02/03/2011 09:05:07"}));
    EXPECT_EQ(texts_of(*table->get_row(2)), (std::vector<std::string>{RDB_MAIN_TASK_VAL, RDB_COMPILER_VAL}));
    EXPECT_EQ(texts_of(*table->get_row(3)), (std::vector<std::string>{RDB_REVISION_NAME, "rev"}));
}

TEST_F(ZfitPrepStateTest, WithoutADeviceNoDeviceIsAssignedAndTheFamilyIsStillChecked) {
    ZCU_FRAMEWORK::get_zcu_instance()->script_read_zsf("settings.zsf");
    ASSERT_TRUE(zfit_prep_state_open_project(&m_facade, "proj", "rev", nullptr));
    EXPECT_EQ(HDB_STRING_OPTION::get_string_option(m_cap, DEVICE), nullptr);
    EXPECT_TRUE(logged(zcu_get_call_log(), "check_family_support Sorel 1"));
    EXPECT_NE(RDB_REPORT::get_report("rev", 1), nullptr);
}

TEST_F(ZfitPrepStateTest, AProjectThatDoesNotOpenCreatesNothing) {
    ACF_MANAGER::get_acf_manager()->set_open_project_status(3);
    EXPECT_FALSE(zfit_prep_state_open_project(&m_facade, "proj", "rev", "SR1T100C7"));
    EXPECT_EQ(CDB_CMP_ENTRY::get_db_entries(m_cap), nullptr);
    EXPECT_EQ(m_facade.cap_field(), nullptr);
}

TEST_F(ZfitPrepStateTest, ARefusedDeviceOrAnUnsupportedFamilyFilesNoReport) {
    EXPECT_FALSE(zfit_prep_state_open_project(&m_facade, "proj", "rev", "NO_SUCH_PART"));
    EXPECT_NE(chip_entry(), nullptr) << "the set-up before the device stays";
    EXPECT_FALSE(logged(zcu_get_call_log(), "check_family_support Sorel 1"));
    EXPECT_EQ(RDB_REPORT::get_report("rev", 1), nullptr);

    zcu_set_family_unsupported("Sorel", true);
    EXPECT_FALSE(zfit_prep_state_open_project(&m_facade, "proj", "rev", "AUTO"));
    EXPECT_FALSE(logged(m_facade.get_call_log(), "set_up_prep_state \"rev\" chip 0 0"));
    EXPECT_EQ(RDB_REPORT::get_report("rev", 1), nullptr);
}

TEST_F(ZfitPrepStateTest, MissingFacadeManagerOrFamilyAreInternalErrors) {
    EXPECT_INTERNAL_ERROR(zfit_prep_state_open_project(nullptr, "proj", "rev", nullptr), "facade != NULL",
                          "ZFIT_LEGACY_FLOW");
    ACF_MANAGER::set_absent(true);
    EXPECT_INTERNAL_ERROR(zfit_prep_state_open_project(&m_facade, "proj", "rev", nullptr), "acf_mgr != NULL",
                          "ZFIT_LEGACY_FLOW");
    ACF_MANAGER::set_absent(false);
    m_cap->remove_option(FAMILY);
    EXPECT_INTERNAL_ERROR(zfit_prep_state_open_project(&m_facade, "proj", "rev", nullptr), "family_opt != 0",
                          "ZFIT_LEGACY_FLOW");
}

TEST_F(ZfitPrepStateTest, ReportPiecesCheckTheirArguments) {
    EXPECT_INTERNAL_ERROR(zfit_add_legal_notice(nullptr), "folder != NULL", "ZFIT_LEGACY_FLOW");
    RDB_FOLDER_OBJECT folder("f");
    EXPECT_INTERNAL_ERROR(zfit_add_flow_settings_table(nullptr, &folder), "folder != NULL && facade != NULL",
                          "ZFIT_LEGACY_FLOW");
    mem_fail_next_allocation();
    EXPECT_INTERNAL_ERROR(zfit_create_flow_report(&m_facade), "report != NULL", "ZFIT_LEGACY_FLOW");
}

} // namespace

#include "zfit_prep_state.h"

#include "zfit_framework.h"

#include "assignbase/acf_manager.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/zcu_framework.h"
#include "gencore/gen_env.h"
#include "gencore/gen_time.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_table.h"
#include "reportbase/rdb_texts.h"

#include <string>

namespace {

const char* const TAG = "ZFIT_LEGACY_FLOW";
const char* const FILE_NAME = __FILE__;

constexpr ACF_VARIABLE_TYPE_ENUM DEVICE_VARIABLE = static_cast<ACF_VARIABLE_TYPE_ENUM>(551);
constexpr ACF_VARIABLE_TYPE_ENUM FAMILY_VARIABLE = static_cast<ACF_VARIABLE_TYPE_ENUM>(303);
constexpr RDB_REPORT_TYPE COMPILER_REPORT = 1;

} // namespace

bool zfit_prep_state_open_project(CMP_FACADE* facade, const char* project, const char* revision,
                                  const char* device) {
    ZCU_FRAMEWORK* framework = ZCU_FRAMEWORK::get_zcu_instance();
    const std::string directory = gen_get_working_directory();

    if (facade == nullptr)
        MSG_INTERNAL_ERROR::report("facade != NULL", TAG, __FILE__, __LINE__);
    ACF_MANAGER* acf_mgr = ACF_MANAGER::get_acf_manager();
    if (acf_mgr == nullptr)
        MSG_INTERNAL_ERROR::report("acf_mgr != NULL", TAG, __FILE__, __LINE__);

    if (acf_mgr->open_project(directory.c_str(), project, revision, true, true, true, true, true) != 0)
        return false;

    HDB_ASGN_READER reader(1);
    if (framework != nullptr && framework->is_read_zsf())
        reader.set_zsf(framework->get_read_zsf());
    HDB_CMP_ACTION_PT_INSTANCE* cap = reader.read_cap_inst();
    // An open project always has its action point; without one nothing below can be set up.
    if (cap == nullptr)
        MSG_INTERNAL_ERROR::report("cap != NULL", TAG, __FILE__, __LINE__);

    facade->set_action_point(cap, 0);
    HDB_NAME_MGR::uninit();
    HDB_NAME_MGR::init(cap);

    HDB_INSTANCE_NAME* tree = HDB_ACTION_PT_INSTANCE::get_action_pt_tree(cap);
    ACF_VARIABLE_TYPE_ENUM variable = facade->get_expansion_variable_type();
    if (tree != nullptr)
        for (auto it = tree->begin_descendant(); it != tree->end_descendant(); ++it)
            if ((*it)->is_macrofunction())
                (*it)->expand_entity_assignments(cap->get_source_components(), variable, nullptr, nullptr);

    // The action point, the entries and the chip entry belong to the outside databases from here on.
    auto* entries = new CDB_DB_ENTRIES(cap);
    CDB_CMP_ENTRY::set_db_entries(cap, entries);
    auto* chip_entry = new CDB_CHIP_DB_ENTRY(0);
    chip_entry->set_chip(cap->begin_chip());
    entries->set_chip_db_entry(0, chip_entry);

    bool ok = true;
    if (device != nullptr)
        ok = zcu_set_assignment(facade, DEVICE_VARIABLE, device);

    if (ok) {
        const HDB_STRING_OPTION* family_opt = HDB_STRING_OPTION::get_string_option(cap, FAMILY_VARIABLE);
        if (family_opt == nullptr)
            MSG_INTERNAL_ERROR::report("family_opt != 0", TAG, __FILE__, __LINE__);
        ok = zcu_check_family_support(family_opt->get_value().c_str());
    }

    if (ok) {
        bool flag1 = false;
        bool flag2 = false;
        std::string text1;
        std::string text2;
        facade->set_up_prep_state(cap, chip_entry, 0, 0, flag1, flag2, text1, text2);
        chip_entry->set_part_enum(facade->get_current_part());
        RDB_REPORT* report = zfit_create_flow_report(facade);
        if (report == nullptr)
            MSG_INTERNAL_ERROR::report("report != NULL", TAG, __FILE__, __LINE__);
        RDB_REPORT::add_report(cap->get_name(), COMPILER_REPORT, report, nullptr);
    }
    return ok;
}

RDB_REPORT* zfit_create_flow_report(CMP_FACADE* facade) {
    RDB_REPORT* report = mem_new_wrapper<RDB_REPORT>("RDB_REPORT", FILE_NAME);
    if (report == nullptr)
        MSG_INTERNAL_ERROR::report("report != NULL", TAG, __FILE__, __LINE__);
    RDB_FOLDER_OBJECT* main_folder_object =
        mem_new_wrapper<RDB_FOLDER_OBJECT>("RDB_FOLDER_OBJECT", FILE_NAME, RDB_MAIN_COMPILER_STR);
    if (main_folder_object == nullptr) {
        mem_delete_wrapper(report, "RDB_REPORT", FILE_NAME);
        MSG_INTERNAL_ERROR::report("main_folder_object != NULL", TAG, __FILE__, __LINE__);
    }

    report->add_main_folder(main_folder_object);
    zfit_add_legal_notice(main_folder_object);
    main_folder_object->add_object_to_list(rdb_create_summary_object(std::string("Flow") + " " + "Summary"));
    zfit_add_flow_settings_table(facade, main_folder_object);
    report->set_current_folder(report->get_main_folder());
    return report;
}

void zfit_add_legal_notice(RDB_FOLDER_OBJECT* folder) {
    if (folder == nullptr)
        MSG_INTERNAL_ERROR::report("folder != NULL", TAG, __FILE__, __LINE__);
    RDB_LEGAL_OBJECT* text_object =
        mem_new_wrapper<RDB_LEGAL_OBJECT>("RDB_LEGAL_OBJECT", FILE_NAME, RDB_LEGAL_STR);
    if (text_object == nullptr)
        MSG_INTERNAL_ERROR::report("text_object != 0", TAG, __FILE__, __LINE__);
    folder->add_object_to_list_top(text_object);
}

void zfit_add_flow_settings_table(CMP_FACADE* facade, RDB_FOLDER_OBJECT* folder) {
    if (folder == nullptr || facade == nullptr)
        MSG_INTERNAL_ERROR::report("folder != NULL && facade != NULL", TAG, __FILE__, __LINE__);
    // "MM/DD/YYYY HH:MM:SS" from the platform's clock, which tests can freeze.
    const std::string timestamp = gen_get_current_date_and_time();

    RDB_TABLE_OBJECT* table = rdb_create_table(std::string("Flow") + " " + RDB_SETTINGS);
    if (table == nullptr)
        MSG_INTERNAL_ERROR::report("table != NULL", TAG, __FILE__, __LINE__);
    table->add_row(rdb_create_row({RDB_SETTING_NAME_COL, RDB_SETTING_VALUE_COL}));
    table->add_row(rdb_create_row({RDB_TIMESTAMP_VAL, timestamp}));
    table->add_row(rdb_create_row({RDB_MAIN_TASK_VAL, RDB_COMPILER_VAL}));
    table->add_row(rdb_create_row({RDB_REVISION_NAME, facade->get_revision_name()}));
    folder->add_object_to_list(table);
}

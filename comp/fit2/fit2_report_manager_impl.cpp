#include "fit2_report_manager.h"

#include "fit2_fitter_report_utils.h"

#include "appnames/fstr_app_names.h"
#include "gencore/gen_string.h"
#include "memcore/mem_core.h"
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_table.h"
#include "reportbase/rdb_texts.h"

#include <string>

namespace {

const char* const FILE_NAME = __FILE__;

const MEM_INITIALIZER s_mem_initializer("FIT2_RPT");

constexpr RDB_REPORT_TYPE COMPILER_REPORT = 1;
constexpr RDB_REPORT_TYPE STA_REPORT = 3;
constexpr RDB_REPORT_TYPE FIT_REPORT = 8;
constexpr RDB_REPORT_TYPE FITW_REPORT = 9;
constexpr int FOLDER_OBJECT_TYPE = 1;

const char* const INTERACTIVE_FITTER_FOLDER = "Interactive Fitter";

#define FIT2_RPT_CHECK(cond, text)                                                                           \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            fit2_rpt_internal_error((text), FILE_NAME, __LINE__);                                            \
    } while (false)

class FIT2_REPORT_MANAGER_IMPL : public FIT2_REPORT_MANAGER {
public:
    FIT2_REPORT_MANAGER_IMPL()
        : m_fit_app_name(fstr_get_app_name(FSTR_EXECUTABLE_FITTER)),
          m_sta_app_name(fstr_get_app_name(FSTR_EXECUTABLE_TIMING_ANALYZER)) {}

    void set_rev_name(std::string rev_name) override { m_rev_name = std::move(rev_name); }

    void create_fit_report() override {
        check_rev_name(__LINE__);
        clean_compiler_report();
        create_report(FIT_REPORT, "fit_report != NULL", nullptr);
        RDB_REPORT* compiler = RDB_REPORT::get_report(m_rev_name, COMPILER_REPORT);
        FIT2_RPT_CHECK(compiler != nullptr, "Compiler report not created");
        RDB_REPORT* fit = RDB_REPORT::get_report(m_rev_name, FIT_REPORT);
        FIT2_RPT_CHECK(fit != nullptr, "Fit report not created");
        fit2_rpt_debug("Linking reports to the CMP report");
        RDB_LINK_RPT_OBJECT* link = link_report(compiler, m_fit_app_name, fit, FIT_REPORT);
        compiler->set_current_folder(link);
    }

    RDB_LINK_RPT_OBJECT* create_interactive_fitter_report() override {
        check_rev_name(__LINE__);
        create_report(FITW_REPORT, "fitw_report", "fitw_rdb_main_folder");
        reset_interactive_fitter_report();
        RDB_REPORT* fitw = RDB_REPORT::get_report(m_rev_name, FITW_REPORT);
        FIT2_RPT_CHECK(fitw != nullptr, "Interactive Fitter report not created");
        RDB_REPORT* fit = RDB_REPORT::get_report(m_rev_name, FIT_REPORT);
        FIT2_RPT_CHECK(fit != nullptr, "Fit report not created");
        RDB_REPORT* sta = RDB_REPORT::get_report(m_rev_name, STA_REPORT);
        FIT2_RPT_CHECK(sta != nullptr, "STA report not created");
        fit2_rpt_debug("Linking reports to the FITW report");
        link_report(fitw, m_fit_app_name, fit, FIT_REPORT);
        return link_report(fitw, m_sta_app_name, sta, STA_REPORT);
    }

    void create_sta_report() override {
        check_rev_name(__LINE__);
        create_report(STA_REPORT, "sta_report != NULL", nullptr);
    }

    bool reset_interactive_fitter_report() override {
        check_rev_name(__LINE__);
        RDB_REPORT* fitw = RDB_REPORT::get_report(m_rev_name, FITW_REPORT);
        FIT2_RPT_CHECK(fitw != nullptr, "fitw_report != NULL");
        RDB_FOLDER_OBJECT* main_folder = fitw->get_main_folder();
        FIT2_RPT_CHECK(main_folder != nullptr, "fitw_rdb_main_folder");
        fit2_rpt_debug("Looking for objects in main folder called %s", main_folder->get_name().c_str());
        RDB_OBJECT_LIST* objects = main_folder->get_object_list();
        FIT2_RPT_CHECK(objects != nullptr, "obj_list != NULL");
        while (!objects->empty()) {
            RDB_OBJECT* object = objects->front();
            FIT2_RPT_CHECK(object != nullptr, "rdb_obj != NULL");
            fit2_rpt_debug("Found RDB_OBJECT named %s", object->get_name().c_str());
            fit2_rpt_debug("Deleting RDB_OBJECT named %s", object->get_name().c_str());
            main_folder->remove_object_from_list(object);
        }

        fit2_rpt_debug("Initializing the FITW report");
        RDB_SUMMARY_OBJECT* summary = rdb_create_summary_object("Interactive Fitter Summary");
        FIT2_RPT_CHECK(summary != nullptr, "fitw_summary_table != NULL");
        main_folder->add_object_to_list(summary);
        RDB_LEGAL_OBJECT* legal =
            mem_new_wrapper<RDB_LEGAL_OBJECT>("RDB_LEGAL_OBJECT", FILE_NAME, RDB_LEGAL_STR);
        FIT2_RPT_CHECK(legal != nullptr, "text_object");
        legal->set_is_html(true);
        main_folder->add_object_to_list_top(legal);
        return RDB_REPORT::write_report(m_rev_name, FITW_REPORT);
    }

    bool add_rdb_object_to_fit_report(RDB_OBJECT* object, std::string folder_path, bool replace) override {
        check_rev_name(__LINE__);
        RDB_REPORT* fit = RDB_REPORT::get_report(m_rev_name, FIT_REPORT);
        FIT2_RPT_CHECK(fit != nullptr && fit->get_main_folder() != nullptr, "Fit report not created");
        return add_object(fit->get_main_folder(), object, folder_path, replace);
    }

    bool add_rdb_object_to_interactive_fitter_report(RDB_OBJECT* object, std::string folder_path,
                                                     bool replace) override {
        check_rev_name(__LINE__);
        RDB_REPORT* fitw = RDB_REPORT::get_report(m_rev_name, FITW_REPORT);
        FIT2_RPT_CHECK(fitw != nullptr && fitw->get_main_folder() != nullptr, "Fitw report not created");
        RDB_FOLDER_OBJECT* folder =
            rdb_get_folder_by_name(fitw->get_main_folder(), INTERACTIVE_FITTER_FOLDER, true);
        return add_object(folder, object, folder_path, replace);
    }

    RDB_REPORT* get_interactive_fitter_report() override {
        check_rev_name(__LINE__);
        return RDB_REPORT::get_report(m_rev_name, FITW_REPORT);
    }

private:
    void check_rev_name(int line) const {
        if (m_rev_name.empty())
            fit2_rpt_internal_error("::gen_strlen(m_rev_name.c_str()) != 0", FILE_NAME, line);
    }

    void create_report(RDB_REPORT_TYPE type, const char* report_text, const char* folder_text) {
        const std::string type_name = rdb_report_type_to_string(type);
        fit2_rpt_debug("Creating RDB report for %s of type %s", m_rev_name.c_str(), type_name.c_str());
        if (RDB_REPORT::get_report(m_rev_name, type) != nullptr) {
            fit2_rpt_debug("Report of type %s already exists. Cleaning up.", type_name.c_str());
            RDB_REPORT::delete_report(m_rev_name, type);
        }
        RDB_REPORT* report = mem_new_wrapper<RDB_REPORT>("RDB_REPORT", FILE_NAME);
        FIT2_RPT_CHECK(report != nullptr, report_text);
        RDB_REPORT::add_report(m_rev_name, type, report);
        RDB_FOLDER_OBJECT* main_folder =
            mem_new_wrapper<RDB_FOLDER_OBJECT>("RDB_FOLDER_OBJECT", FILE_NAME, type_name + "_report");
        if (main_folder == nullptr)
            fit2_rpt_internal_error(folder_text != nullptr ? folder_text : report_text, FILE_NAME, __LINE__);
        report->add_main_folder(main_folder);
        RDB_REPORT::write_report(m_rev_name, type);
    }

    // Deletes the compiler report's top folders but the technology-mapper and partition-merge ones.
    void clean_compiler_report() {
        RDB_REPORT* compiler = RDB_REPORT::get_report(m_rev_name, COMPILER_REPORT);
        FIT2_RPT_CHECK(compiler != nullptr, "cmp_report != NULL");
        RDB_FOLDER_OBJECT* main_folder = compiler->get_main_folder();
        FIT2_RPT_CHECK(main_folder != nullptr, "obj_list != NULL");
        fit2_rpt_debug("Report of type %s already exists. Cleaning up.",
                       rdb_report_type_to_string(COMPILER_REPORT).c_str());
        fit2_rpt_debug("Looking for objects in main folder called %s", main_folder->get_name().c_str());
        RDB_OBJECT_LIST* objects = main_folder->get_object_list();
        FIT2_RPT_CHECK(objects != nullptr, "obj_list != NULL");
        for (auto it = objects->begin(); it != objects->end();) {
            RDB_OBJECT* object = *it;
            FIT2_RPT_CHECK(object != nullptr, "rdb_obj != NULL");
            const std::string& name = object->get_name();
            fit2_rpt_debug("Found RDB_OBJECT named %s", name.c_str());
            if (object->get_type() == FOLDER_OBJECT_TYPE &&
                gen_stricmp(name.c_str(), RDB_TECHNOLOGY_MAPPER) != 0 &&
                gen_stricmp(name.c_str(), RDB_PARTITION_MERGE) != 0) {
                fit2_rpt_debug("Deleting RDB_OBJECT named %s", name.c_str());
                it = objects->erase(it);
                delete object;
            } else {
                ++it;
            }
        }
        compiler->set_current_folder(nullptr);
        RDB_REPORT::write_report(m_rev_name, COMPILER_REPORT);
    }

    RDB_LINK_RPT_OBJECT* link_report(RDB_REPORT* main_report, const std::string& folder_name,
                                     RDB_REPORT* report_to_link, RDB_REPORT_TYPE type) {
        check_rev_name(__LINE__);
        FIT2_RPT_CHECK(main_report != nullptr, "main_report != NULL");
        FIT2_RPT_CHECK(report_to_link != nullptr, "report_to_link != NULL");
        const std::string type_name = rdb_report_type_to_string(type);
        RDB_REPORT* registered = RDB_REPORT::get_report(m_rev_name, type_name);
        if (registered == nullptr) {
            const std::string text = "A report of type " + type_name + " does not exist in RDB";
            fit2_rpt_internal_error(text.c_str(), FILE_NAME, __LINE__);
        }
        FIT2_RPT_CHECK(registered == report_to_link,
                       "RDB_REPORT::get_report(m_rev_name, report_to_link_type_name) == report_to_link");
        RDB_FOLDER_OBJECT* main_folder = main_report->get_main_folder();
        FIT2_RPT_CHECK(main_folder != nullptr, "main_report != NULL");
        if (main_folder->find_object_by_path(folder_name) != nullptr) {
            const std::string text = "A folder named " + folder_name + " already exists in the report";
            fit2_rpt_internal_error(text.c_str(), FILE_NAME, __LINE__);
        }
        RDB_LINK_RPT_OBJECT* link = rdb_get_link_rpt_obj_by_name(main_folder, folder_name, true);
        FIT2_RPT_CHECK(link != nullptr, "linked_report_folder != 0");
        FIT2_RPT_CHECK(link->get_link_rpt() == nullptr, "linked_report_folder->get_link_rpt() == NULL");
        link->set_rev_name_and_rpt_type(m_rev_name, type_name, false);
        link->set_creator_module("FIT2");
        FIT2_RPT_CHECK(
            RDB_REPORT::get_report(m_rev_name, type_name, link) != nullptr,
            "RDB_REPORT::get_report(m_rev_name, report_to_link_type_name, linked_report_folder) != "
            "NULL");
        return link;
    }

    bool add_object(RDB_FOLDER_OBJECT* base, RDB_OBJECT* object, const std::string& path, bool replace) {
        RDB_FOLDER_OBJECT* folder = path.empty() ? base : rdb_get_folder_by_name(base, path, true);
        FIT2_RPT_CHECK(folder != nullptr, "rdb_folder != NULL");
        FIT2_RPT_CHECK(object != nullptr, "rdb_obj_to_add != NULL");
        const std::string name = object->get_name();
        if (RDB_OBJECT* old = folder->find_object(name)) {
            // Filing an object where it already is keeps it (replacing would delete the object itself).
            if (old == object && replace)
                return true;
            if (!replace) {
                fit2_rpt_debug("RDB_OBJECT named %s||%s already exists in the fitter report but it will not "
                               "be deleted..",
                               path.c_str(), name.c_str());
                return false;
            }
            fit2_rpt_debug("RDB_OBJECT named %s||%s already exists in the fitter report. Deleting it.",
                           path.c_str(), name.c_str());
            folder->remove_object_from_list(name);
        }
        fit2_rpt_debug("Adding RDB_OBJECT named %s||%s to fitter report", path.c_str(), name.c_str());
        folder->add_object_to_list(object);
        return true;
    }

    std::string m_rev_name;
    std::string m_fit_app_name;
    std::string m_sta_app_name;
};

FIT2_REPORT_MANAGER* s_fit2_rpt_env = nullptr;

} // namespace

FIT2_REPORT_MANAGER* FIT2_REPORT_MANAGER::get_or_create() {
    if (s_fit2_rpt_env == nullptr) {
        s_fit2_rpt_env = mem_new_wrapper<FIT2_REPORT_MANAGER_IMPL>("FIT2_REPORT_MANAGER_IMPL", FILE_NAME);
        FIT2_RPT_CHECK(s_fit2_rpt_env != nullptr, "s_fit2_rpt_env != NULL");
    }
    return s_fit2_rpt_env;
}

bool FIT2_REPORT_MANAGER::exists() {
    return s_fit2_rpt_env != nullptr;
}

void FIT2_REPORT_MANAGER::destroy() {
    FIT2_REPORT_MANAGER* manager = s_fit2_rpt_env;
    s_fit2_rpt_env = nullptr;
    delete manager;
}

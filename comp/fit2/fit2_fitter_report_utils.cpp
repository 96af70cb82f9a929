#include "fit2_fitter_report_utils.h"

#include "fit2_report_manager.h"

#include "appnames/fstr_app_names.h"
#include "gencore/gen_env.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_report.h"
#include "tclglue/ktcl_package.h"

#include <tcl.h>

#include <cstdarg>
#include <cstdio>
#include <iostream>
#include <vector>

namespace {

const char* const TAG = "FIT2_RPT";
const char* const INTERACTIVE_FITTER_FOLDER = "Interactive Fitter";

void write_reports_unless_main_executable() {
    if (!gen_get_is_zentor_exe())
        RDB_REPORT::write_all_reports("");
}

// The section text of a filed object: root, then the path when there is one, then the object's name.
std::string section_of(const std::string& root, const std::string& path, const RDB_OBJECT* object) {
    std::string section = root;
    if (!path.empty())
        section += "||" + path;
    return section + "||" + object->get_name();
}

} // namespace

void fit2_rpt_debug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    mem_msg_local_vdebug(TAG, format, args);
    va_end(args);
}

void fit2_rpt_internal_error(const char* text, const char* file, int line) {
    MSG_INTERNAL_ERROR::report(text, TAG, file, line);
}

bool fit2_fitter_report_add_rdb_object(RDB_OBJECT* object, std::string folder_path, bool replace) {
    if (object == nullptr)
        fit2_rpt_internal_error("rdb_obj_to_add != NULL", __FILE__, __LINE__);
    // The section is named before filing: a refused object stays with the caller, who may delete it.
    const std::string section = section_of(fstr_get_app_name(FSTR_EXECUTABLE_FITTER), folder_path, object);
    const bool added =
        FIT2_REPORT_MANAGER::get_or_create()->add_rdb_object_to_fit_report(object, folder_path, replace);
    write_reports_unless_main_executable();
    fit2_reload_report(section);
    return added;
}

bool fit2_int_fitter_report_add_rdb_object(RDB_OBJECT* object, std::string folder_path, bool replace) {
    if (object == nullptr)
        fit2_rpt_internal_error("rdb_obj_to_add != NULL", __FILE__, __LINE__);
    const std::string section = section_of(INTERACTIVE_FITTER_FOLDER, folder_path, object);
    const bool added = FIT2_REPORT_MANAGER::get_or_create()->add_rdb_object_to_interactive_fitter_report(
        object, folder_path, replace);
    write_reports_unless_main_executable();
    fit2_reload_report(section);
    return added;
}

RDB_FOLDER_OBJECT* fit2_get_interactive_fitter_rdb_folder() {
    if (!FIT2_REPORT_MANAGER::exists())
        return nullptr;
    RDB_REPORT* report = FIT2_REPORT_MANAGER::get_or_create()->get_interactive_fitter_report();
    if (report == nullptr || report->get_main_folder() == nullptr)
        return nullptr;
    return rdb_get_folder_by_name(report->get_main_folder(), INTERACTIVE_FITTER_FOLDER, false);
}

std::string fit2_reload_report_line(const std::string& section) {
    // Tcl quotes the section as one list element: braces where they keep its text, backslashes where
    // its own braces or backslashes would not. A section that needs no quoting is braced all the same.
    int flags = 0;
    const int length = static_cast<int>(section.size());
    const int size = Tcl_ScanCountedElement(section.data(), length, &flags);
    std::vector<char> quoted(static_cast<size_t>(size) + 1);
    const int written = Tcl_ConvertCountedElement(section.data(), length, quoted.data(), flags);
    std::string element(quoted.data(), static_cast<size_t>(written));
    if (element == section)
        element = "{" + section + "}";
    return "itc_open_report_section " + element;
}

void fit2_reload_report(std::string section) {
    write_reports_unless_main_executable();
    if (!ktcl_is_ipc_sh_mode())
        return;
    const std::string line = fit2_reload_report_line(section);
    fit2_rpt_debug("SEND_TO_GUI: %s", line.c_str());
    std::cout << line << std::endl;
}

void fit2_reload_interactive_fitter_report() {
    fit2_reload_report(INTERACTIVE_FITTER_FOLDER);
}

// The staged fitter flow's own reports: the fit, timing and interactive-fitter reports of the current
// revision in the report database, linked into the compiler report (fit) and into the interactive-fitter
// report (fit and timing), and the objects filed into them. A reload tells an attached user interface
// which report section to show again.
//
// One process-wide manager, created on the first get_or_create and removed by destroy. It owns nothing
// but its names: the reports belong to the report database's registry, a filed object to its folder.
#pragma once

#include "flowreport_export.h"

#include <string>

class RDB_FOLDER_OBJECT;
class RDB_LINK_RPT_OBJECT;
class RDB_OBJECT;
class RDB_REPORT;

class FLOWREPORT_EXPORT FIT2_REPORT_MANAGER {
public:
    FIT2_REPORT_MANAGER() = default;
    FIT2_REPORT_MANAGER(const FIT2_REPORT_MANAGER&) = default;
    FIT2_REPORT_MANAGER& operator=(const FIT2_REPORT_MANAGER&) = default;
    virtual ~FIT2_REPORT_MANAGER() = default;

    // Every operation but this one needs a revision name (internal error otherwise).
    virtual void set_rev_name(std::string rev_name) = 0;
    // Cleans the compiler report (keeping the technology-mapper and partition-merge folders), creates
    // the fit report and links it into the compiler report, whose current folder the link becomes.
    virtual void create_fit_report() = 0;
    // Creates and resets the interactive-fitter report and links the fit and the timing report into it;
    // returns the timing report's link.
    virtual RDB_LINK_RPT_OBJECT* create_interactive_fitter_report() = 0;
    virtual void create_sta_report() = 0;
    // Empties the interactive-fitter report's main folder, adds its summary and legal notice and writes
    // it; the write's result.
    virtual bool reset_interactive_fitter_report() = 0;
    // Files the object at the "||"-separated folder path of the fit report (below the folder "Interactive
    // Fitter" of the interactive-fitter report), creating missing folders. An object of the same name
    // there is replaced when replace is set; otherwise false, and nothing changes (the caller keeps the
    // object). True when the folder took the object.
    virtual bool add_rdb_object_to_fit_report(RDB_OBJECT* object, std::string folder_path, bool replace) = 0;
    virtual bool add_rdb_object_to_interactive_fitter_report(RDB_OBJECT* object, std::string folder_path,
                                                             bool replace) = 0;
    // The interactive-fitter report as the report database holds it, or null.
    virtual RDB_REPORT* get_interactive_fitter_report() = 0;

    static FIT2_REPORT_MANAGER* get_or_create();
    static bool exists();
    // Deletes the manager; nothing when there is none.
    static void destroy();
};

// File an object through the manager (created when needed), write every report unless the process is
// the suite's main executable, and reload the object's section ("<fitter app name>||<path>||<name>",
// "Interactive Fitter||<path>||<name>"; no path part for an empty path). The manager's answer.
FLOWREPORT_EXPORT bool fit2_fitter_report_add_rdb_object(RDB_OBJECT* object, std::string folder_path,
                                                         bool replace);
FLOWREPORT_EXPORT bool fit2_int_fitter_report_add_rdb_object(RDB_OBJECT* object, std::string folder_path,
                                                             bool replace);
// The folder "Interactive Fitter" of the interactive-fitter report, or null; never creates the manager,
// the report or the folder.
FLOWREPORT_EXPORT RDB_FOLDER_OBJECT* fit2_get_interactive_fitter_rdb_folder();

// Writes every report unless the process is the suite's main executable; in the interactive shell mode
// then prints the line "itc_open_report_section {<section>}" (the section quoted as a Tcl word, so that
// braces or backslashes in a name keep the line one command with one argument).
FLOWREPORT_EXPORT void fit2_reload_report(std::string section);
FLOWREPORT_EXPORT void fit2_reload_interactive_fitter_report();
// The line fit2_reload_report prints for a section.
FLOWREPORT_EXPORT std::string fit2_reload_report_line(const std::string& section);

// Reports: a main folder, a current folder, and the process-wide registry of reports by revision name
// and report type.
//
// Report types are the callers' numbers (1 compiler, 3 timing, 8 fit, 9 interactive fitter, ...); a
// type's name is rdb_report_type_to_string. The registry owns every report added to it. Reports are
// written, as text and as JSON (rdb_writer.h), into the output folder when one is set.
#pragma once

#include "platform_export.h"
#include "reportbase/rdb_object.h"

#include <string>

using RDB_REPORT_TYPE = int;

class PLATFORM_EXPORT RDB_REPORT {
public:
    RDB_REPORT();
    // Deletes the main folder and what it holds.
    ~RDB_REPORT();
    RDB_REPORT(const RDB_REPORT&) = delete;
    RDB_REPORT& operator=(const RDB_REPORT&) = delete;

    // Takes over the folder as the main folder; an earlier main folder is deleted. A null folder, or one
    // that belongs to a folder, is an internal error.
    void add_main_folder(RDB_FOLDER_OBJECT* folder);
    RDB_FOLDER_OBJECT* get_main_folder() const { return m_main_folder; }
    // The folder a run files into; null when none is set. A folder that is deleted stops being current.
    RDB_FOLDER_OBJECT* get_current_folder() const { return m_current_folder; }
    void set_current_folder(RDB_FOLDER_OBJECT* folder) { m_current_folder = folder; }

    // Where the registry holds the report: its revision name and type (empty and 0 when not registered).
    const std::string& get_rev_name() const { return m_rev_name; }
    RDB_REPORT_TYPE get_report_type() const { return m_type; }
    bool is_registered() const { return m_registered; }
    // A caller that keeps the report across runs (the staged flow's compiler report) holds it, so that
    // free_all_reports leaves it; delete_report and add_report over it still delete it.
    void set_held(bool held) { m_held = held; }
    bool is_held() const { return m_held; }

    // The registered report, or null. With a link, only the report the link stands for, when it is this
    // one. An unknown type name gives null.
    static RDB_REPORT* get_report(const std::string& rev_name, RDB_REPORT_TYPE type,
                                  const RDB_LINK_RPT_OBJECT* link = nullptr);
    static RDB_REPORT* get_report(const std::string& rev_name, const std::string& type_name,
                                  const RDB_LINK_RPT_OBJECT* link = nullptr);
    // Registers the report and takes it over; a report already registered there is deleted first. A null
    // report, a report registered elsewhere and a link other than null are internal errors.
    static void add_report(const std::string& rev_name, RDB_REPORT_TYPE type, RDB_REPORT* report,
                           const RDB_LINK_RPT_OBJECT* link = nullptr);
    // Deletes the registered report; false when there is none. A link other than null is an internal error.
    static bool delete_report(const std::string& rev_name, RDB_REPORT_TYPE type,
                              const RDB_LINK_RPT_OBJECT* link = nullptr);
    // Deletes every registered report that no caller holds (set_held); held reports stay registered.
    static void free_all_reports();

    // Writes the registered report into the output folder as <revision>.<type name>.rpt (text) and
    // <revision>.<type name>.json. True when both files were written, or when no output folder is set
    // (the report then stays in memory only). False for an unknown report, a revision name that is not a
    // plain file name, or a file that cannot be written.
    static bool write_report(const std::string& rev_name, RDB_REPORT_TYPE type);
    // Every registered report of the revision, or of every revision for an empty name; false when one fails.
    static bool write_all_reports(const std::string& rev_name);

    // The output folder of write_report; empty (the default) writes nothing.
    static void set_output_directory(const std::string& directory);
    static const std::string& get_output_directory();

private:
    friend class RDB_FOLDER_OBJECT;
    // A folder being deleted stops being the current folder of any report.
    static void forget_folder(const RDB_FOLDER_OBJECT* folder);

    RDB_FOLDER_OBJECT* m_main_folder = nullptr;
    RDB_FOLDER_OBJECT* m_current_folder = nullptr;
    std::string m_rev_name;
    RDB_REPORT_TYPE m_type = 0;
    bool m_registered = false;
    bool m_held = false;
};

// The name of a report type: "cmp" (1), "sta" (3), "fit" (8), "fitw" (9); any other type "type<n>".
PLATFORM_EXPORT std::string rdb_report_type_to_string(RDB_REPORT_TYPE type);
// The type of a name made by rdb_report_type_to_string; false for any other text.
PLATFORM_EXPORT bool rdb_report_type_from_string(const std::string& name, RDB_REPORT_TYPE& type);

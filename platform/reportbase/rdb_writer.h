// The two written forms of a report (docs/report-formats.md): a text report for people (folders as
// sections, tables as aligned ASCII tables, charts as text histograms) and a JSON form with the same
// content, deterministic, for golden tests.
//
// Texts are kept as the system built them, which may be Latin-1; every text is turned into UTF-8 on
// output (rdb_text_to_utf8).
#pragma once

#include "platform_export.h"

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

class RDB_OBJECT;
class RDB_REPORT;

// The text as UTF-8: byte runs that form valid UTF-8 sequences are kept as they are; every other byte is
// read as a Latin-1 character and encoded (0xB0, the degree sign, becomes C2 B0).
PLATFORM_EXPORT std::string rdb_text_to_utf8(const std::string& text);

// The text report of a report (its main folder), or of one object and what it holds.
PLATFORM_EXPORT void rdb_write_text(const RDB_REPORT* report, std::ostream& out);
PLATFORM_EXPORT void rdb_write_text(const RDB_OBJECT* object, std::ostream& out);
// The JSON form, two-space indented, ending in a newline.
PLATFORM_EXPORT void rdb_write_json(const RDB_REPORT* report, std::ostream& out);
PLATFORM_EXPORT void rdb_write_json(const RDB_OBJECT* object, std::ostream& out);

// The stamp of what a revision's reports were made from (a fit's stamp: its members in order), written
// after the report line of the text form ("Fit stamp: revision sample, part ...") and as the report's
// "fit_stamp" object in the JSON form. An empty list removes it; reports of a revision without one are
// written as before.
PLATFORM_EXPORT void rdb_set_report_stamp(const std::string& revision,
                                          const std::vector<std::pair<std::string, std::string>>& members);

// The run a revision's reports are made in, from rdb_begin_report_run until rdb_end_report_run: the text
// form writes its date and the settings that differ from their defaults after the report line (and the
// stamp), and ends with the messages posted since the run began, each as the console shows it; the JSON
// form holds the same as the report's "run" object. Reports of a revision without a run are written as
// before. Beginning a run again starts it afresh.
PLATFORM_EXPORT void rdb_begin_report_run(const std::string& revision, const std::string& date,
                                          const std::vector<std::pair<std::string, std::string>>& settings);
PLATFORM_EXPORT void rdb_end_report_run(const std::string& revision);

// The report database's own message ids are 900000 to 900099. This error names the report file that
// cannot be written and the system's reason.
constexpr unsigned RDB_MSG_CANNOT_WRITE_REPORT_FILE = 900000;

// The same into a file (replaced); when it cannot be written, the error RDB_MSG_CANNOT_WRITE_REPORT_FILE
// naming the file is posted and the result is false (also for a null report, which leaves the file alone).
PLATFORM_EXPORT bool rdb_write_text_file(const RDB_REPORT* report, const std::string& path);
PLATFORM_EXPORT bool rdb_write_json_file(const RDB_REPORT* report, const std::string& path);

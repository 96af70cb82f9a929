// The closing line of a run of run_legacy_fitter_flow on the console: the result, the chosen part, the
// files the run wrote into the project's output folder and the counts of errors (posted, and an internal
// error that stopped the run) and warnings.
#pragma once

#include "classicflow_export.h"

#include <cstddef>
#include <string>

class CMP_FACADE;
class RDB_REPORT;

class CLASSICFLOW_EXPORT ZFIT_RUN_SUMMARY {
public:
    // Notes where the run begins: the posts logged so far and the output folder's files as they are.
    explicit ZFIT_RUN_SUMMARY(CMP_FACADE* facade);

    // The line, e.g. "Fitter succeeded: part SU10F256C6; wrote out/top.fit.json, out/top.fit.rpt; 0 errors,
    // 1 warning". The part is the facade's chip entry's ("none" without one); files are those this run
    // wrote whole into the output folder, by name.
    std::string line(CMP_FACADE* facade, bool succeeded) const;
    // The text of the last error posted since the run began (a failed run's reason); "Fitter failed"
    // when the run posted none.
    std::string last_error() const;
    // An internal error that stopped the run: counted with the posted errors.
    void count_internal_error() { ++m_internal_errors; }

    // Keeps the main figures of the report's resource usage summary (its Usage cells as the report shows
    // them, without a percentage: logic, registers, pins, memory bits, DSP, PLLs, fractional PLLs), for
    // the line above the summary line.
    void note_usage(const RDB_REPORT* report);
    // "Device utilisation: logic 4 / 1,000; registers 2 / 1,000; pins 5 / 8; memory bits 16 / 23,040;
    // DSP 0 / 2"; only the figures the report has, "" when it has none.
    std::string usage_line() const;

private:
    std::string m_usage;
    std::size_t m_first_post;
    std::size_t m_first_file;
    std::string m_output_folder;
    int m_internal_errors = 0;
};

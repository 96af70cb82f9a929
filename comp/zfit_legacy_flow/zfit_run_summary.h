// The closing line of a run of run_legacy_fitter_flow on the console: the result, the chosen part, the
// files the run wrote into the project's output folder and the counts of posted errors and warnings.
#pragma once

#include "classicflow_export.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

class CMP_FACADE;

class CLASSICFLOW_EXPORT ZFIT_RUN_SUMMARY {
public:
    // Notes where the run begins: the posts logged so far and the output folder's files as they are.
    explicit ZFIT_RUN_SUMMARY(CMP_FACADE* facade);

    // The line, e.g. "Fitter succeeded: part SU10F256C6; wrote out/top.fit.json, out/top.fit.rpt; 0 errors,
    // 1 warning". The part is the facade's chip entry's ("none" without one); files are those new or
    // changed since the run began, by name.
    std::string line(CMP_FACADE* facade, bool succeeded) const;

private:
    std::size_t m_first_post;
    std::string m_output_folder;
    std::map<std::string, std::filesystem::file_time_type> m_files_before;
};

// The output folder's regular files with their modification times; empty when it cannot be read.
std::map<std::string, std::filesystem::file_time_type> zfit_output_files(const std::string& folder);

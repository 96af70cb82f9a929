// The road from a project folder to the fitted project the assembler reads, for the stand-in tests.
#pragma once

#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_project.h"
#include "compframe/cmp_project_save.h"
#include "devicectl/dmgr_utility.h"
#include "placeengine/fmain_placer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Opens the project in `folder`, makes its part current, places it, saves the fitted project and opens
// that as the assembler does; null (with the failure reported) when a step fails.
inline std::unique_ptr<CMP_PROJECT> fit_and_reopen(const std::string& folder) {
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project(folder, &error);
    if (project == nullptr) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    if (!DMGR_UTILITY::create_device(project->get_assigned_part()) || !fmain_start(project->get_facade())) {
        ADD_FAILURE() << "the project is not placed on its part";
        return nullptr;
    }
    if (!cmp_save_fitted_project(folder, cmp_fitted_project_folder(folder), *project->get_chip_entry(), &error)) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    project.reset();
    std::unique_ptr<CMP_PROJECT> fitted = cmp_open_project(cmp_fitted_project_folder(folder), &error);
    if (fitted == nullptr)
        ADD_FAILURE() << error;
    return fitted;
}

} // namespace

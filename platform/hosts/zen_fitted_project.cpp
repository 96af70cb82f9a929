#include "hosts/zen_fitted_project.h"

#include "compframe/cmp_fit_stamp.h"
#include "compframe/cmp_project_save.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_output_set.h"
#include "filecore/fio_path.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <future>

std::unique_ptr<CMP_PROJECT> zen_open_fitted_project(const std::string& folder, std::string* error) {
    const std::string base = folder.empty() ? std::string(".") : folder;
    auto refuse = [&](const std::string& text) {
        *error = text;
        return std::unique_ptr<CMP_PROJECT>();
    };
    std::string fault;
    // A fit killed while it put its files in place is completed first (fio_output_set.h).
    if (!cmp_recover_commit(base, &fault))
        return refuse("the last run's files cannot be put in place: " + fault);
    const std::string fitted = cmp_fitted_project_folder(folder);
    // A path the system cannot take (too long, a folder that cannot be searched) is named with its reason.
    struct stat record;
    if (::stat((fitted + "/" + CMP_PROJECT_FILE_NAME).c_str(), &record) != 0 && errno != ENOENT &&
        errno != ENOTDIR)
        return refuse(folder + ": " + std::strerror(errno));
    if (!FIO_FILE_SYSTEM::exists(fitted + "/" + CMP_PROJECT_FILE_NAME))
        return refuse(folder + ": the project was never fitted (no " + CMP_FITTED_FOLDER_NAME + "/" +
                      CMP_PROJECT_FILE_NAME + ")");
    // The source files are hashed for the stamp's check while the fitted project loads.
    std::future<CMP_SOURCE_HASHES> hashing =
        std::async(std::launch::async, [base] { return cmp_take_source_hashes(base); });
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project(fitted, &fault);
    if (!project)
        return refuse("cannot open the fitted project " + fitted + ": " + fault);
    const DEV_PART_ENUM part = project->get_assigned_part();
    if (part == DEV_PART_INVALID || part == DEV_PART_GENERIC)
        return refuse(fitted + ": the fitted project names no part (device \"" +
                      project->get_device_assignment() + "\")");
    // The fit must be of the project as it is now, not of an earlier state or of another project.
    const std::string stale =
        cmp_check_fit_stamp(base, project->get_device_assignment(), *project, hashing.get());
    if (!stale.empty())
        return refuse(folder + ": " + stale);
    if (!fio_is_safe_file_name(project->get_revision_name()))
        return refuse(fitted + ": the revision name \"" + project->get_revision_name() +
                      "\" is not a plain file name");
    return project;
}

// The assembler host: zen_assemble <project folder> opens the project the fitter saved in the folder's
// db folder and checks that it was fitted to a part of the device data. Assembling needs the
// assembler database of the part (its arch groups and bitfield space sizes), which the device data
// does not hold yet: the host says so and writes nothing. Exits 0 on success, 1 when it cannot
// assemble (with one line saying why), 2 for a wrong command line.
#include "compframe/cmp_project.h"
#include "compframe/cmp_project_save.h"
#include "devicebase/dev_enums.h"
#include "filecore/fio_file_system.h"
#include "msgcore/msg_internal_error.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace {

int refuse(const std::string& text) {
    std::fprintf(stderr, "zen_assemble: %s; nothing written\n", text.c_str());
    return 1;
}

int assemble(const std::string& folder) {
    const std::string fitted = cmp_fitted_project_folder(folder);
    if (!FIO_FILE_SYSTEM::exists(fitted + "/" + CMP_PROJECT_FILE_NAME))
        return refuse(folder + ": the project was never fitted (no " + CMP_FITTED_FOLDER_NAME + "/" +
                      CMP_PROJECT_FILE_NAME + ")");
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project(fitted, &error);
    if (!project)
        return refuse("cannot open the fitted project " + fitted + ": " + error);
    const DEV_PART_ENUM part = project->get_assigned_part();
    if (part == DEV_PART_INVALID || part == DEV_PART_GENERIC)
        return refuse(fitted + ": the fitted project names no part (device \"" +
                      project->get_device_assignment() + "\")");
    return refuse("no assembler database for part " + project->get_device_assignment());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zen_assemble <project folder>\n");
        return 2;
    }
    try {
        return assemble(argv[1]);
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& e) {
        return refuse(msg_format_internal_error(e));
    } catch (const std::exception& e) {
        return refuse(e.what());
    }
}

// The single-command fit of a project folder in this process, as scripts/fit_sample.tcl runs it: the
// package ::zentor::legacy_fitter comes from the library folder next to the program's (bin/../lib).
#pragma once

#include <tcl.h>

#include <filesystem>
#include <string>
#include <vector>

// "" when the flow succeeded, else the command that failed and its result ("Tcl_Init failed" when no
// interpreter could be had).
inline std::string zen_bench_fit_project(const std::string& folder) {
    const std::filesystem::path library =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib";
    Tcl_Interp* interp = Tcl_CreateInterp();
    std::string error;
    bool ok = Tcl_Init(interp) == TCL_OK;
    if (!ok)
        error = "Tcl_Init failed";
    // Each command is a list of words, so the folder name is never parsed as Tcl.
    const std::vector<std::vector<std::string>> commands = {{"lappend", "auto_path", library.string()},
                                                            {"package", "require", "::zentor::legacy_fitter"},
                                                            {"::zentor::host::open_project", folder},
                                                            {"::zentor::legacy_fitter::run_legacy_fitter_flow"}};
    for (std::size_t i = 0; ok && i < commands.size(); ++i) {
        Tcl_Obj* command = Tcl_NewListObj(0, nullptr);
        Tcl_IncrRefCount(command);
        for (const std::string& word : commands[i])
            Tcl_ListObjAppendElement(interp, command, Tcl_NewStringObj(word.c_str(), -1));
        ok = Tcl_EvalObjEx(interp, command, TCL_EVAL_GLOBAL) == TCL_OK;
        Tcl_DecrRefCount(command);
        if (!ok)
            error = commands[i].front() + ": " + Tcl_GetStringResult(interp);
    }
    Tcl_DeleteInterp(interp);
    return error;
}

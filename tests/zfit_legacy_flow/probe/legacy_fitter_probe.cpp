// A test-only Tcl package beside ::zentor::legacy_fitter: it shows a Tcl script what the option commands
// stored, so that the Tcl-level tests can check them as a user types the commands.
//
//   legacy_fitter_probe options      -> dict of the flow singleton's option fields
//   legacy_fitter_probe assignments  -> list of {variable value}, in the order they were added
//   legacy_fitter_probe preserves    -> dict of the one-time partition back annotations
//   legacy_fitter_probe debug        -> the module's debug lines since the last call (then forgotten)
//   legacy_fitter_probe messages     -> list of {id error|warning|info text} of the posted messages since
//                                       the last call
// Both debug and messages empty the message log.
#include "legacy_fitter_probe_export.h"

#include "zfit_framework.h"

#include "compframe/zcu_framework.h"
#include "msgcore/msg_post.h"

#include <tcl.h>

#include <cstring>
#include <string>

extern "C" LEGACY_FITTER_PROBE_EXPORT int Legacy_fitter_probe_Init(Tcl_Interp* interp);

namespace {

Tcl_Obj* text(const std::string& value) {
    return Tcl_NewStringObj(value.c_str(), -1);
}

void put(Tcl_Obj* dict, const char* key, Tcl_Obj* value) {
    Tcl_DictObjPut(nullptr, dict, text(key), value);
}

Tcl_Obj* options() {
    const ZFIT_FRAMEWORK& f = *ZFIT_FRAMEWORK::instance();
    Tcl_Obj* dict = Tcl_NewDictObj();
    put(dict, "device_part", text(f.m_device_part));
    put(dict, "packed_register", text(f.m_packed_register));
    const std::pair<const char*, bool> flags[] = {
        {"read_assignments", f.m_read_assignments},
        {"write_assignments", f.m_write_assignments},
        {"resource_allocation", f.m_resource_allocation},
        {"pinwatch", f.m_pinwatch},
        {"fitter_eco", f.m_fitter_eco},
        {"incremental_logiscan", f.m_incremental_logiscan},
        {"check_ios", f.m_check_ios},
        {"early_timing_estimate", f.m_early_timing_estimate},
        {"io_smart_recompile", f.m_io_smart_recompile},
        {"compute_slack", f.m_compute_slack},
        {"auto", f.m_auto},
        {"pre_placement", f.m_pre_placement},
        {"eco_allow_no_changes", f.m_eco_allow_no_changes},
        {"write_fitter_post_operations_database", f.m_write_fitter_post_operations_database},
        {"fitter_post_operations_only", f.m_fitter_post_operations_only},
    };
    for (const auto& flag : flags)
        put(dict, flag.first, Tcl_NewBooleanObj(flag.second));
    return dict;
}

Tcl_Obj* assignments() {
    Tcl_Obj* list = Tcl_NewListObj(0, nullptr);
    for (const auto& assignment : ZCU_FRAMEWORK::get_zcu_instance()->get_assignments()) {
        Tcl_Obj* pair[] = {Tcl_NewIntObj(static_cast<int>(assignment.first)), text(assignment.second)};
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewListObj(2, pair));
    }
    return list;
}

Tcl_Obj* preserves() {
    Tcl_Obj* dict = Tcl_NewDictObj();
    if (const ZFIT_PARTITION_PRESERVES* map = ZFIT_FRAMEWORK::instance()->m_partition_preserves)
        for (const auto& entry : *map)
            put(dict, entry.first.c_str(), text(entry.second));
    return dict;
}

Tcl_Obj* debug_lines() {
    Tcl_Obj* list = Tcl_NewListObj(0, nullptr);
    for (const MSG_DEBUG_LINE& line : MSG_LOG::debug_lines())
        if (line.tag == "ZFIT_LEGACY_FLOW")
            Tcl_ListObjAppendElement(nullptr, list, text(line.text));
    MSG_LOG::clear();
    return list;
}

Tcl_Obj* messages() {
    Tcl_Obj* list = Tcl_NewListObj(0, nullptr);
    for (const MSG_LOG_ENTRY& post : MSG_LOG::posts()) {
        const char* type = post.type == MSG_POST_TYPE_ERROR     ? "error"
                           : post.type == MSG_POST_TYPE_WARNING ? "warning"
                                                                : "info";
        Tcl_Obj* entry[] = {Tcl_NewIntObj(static_cast<int>(post.id)), text(type), text(post.text)};
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewListObj(3, entry));
    }
    MSG_LOG::clear();
    return list;
}

int probe(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    const char* what = objc == 2 ? Tcl_GetString(objv[1]) : "";
    Tcl_Obj* answer = nullptr;
    if (std::strcmp(what, "options") == 0)
        answer = options();
    else if (std::strcmp(what, "assignments") == 0)
        answer = assignments();
    else if (std::strcmp(what, "preserves") == 0)
        answer = preserves();
    else if (std::strcmp(what, "debug") == 0)
        answer = debug_lines();
    else if (std::strcmp(what, "messages") == 0)
        answer = messages();
    if (answer == nullptr) {
        Tcl_WrongNumArgs(interp, 1, objv, "options|assignments|preserves|debug|messages");
        return TCL_ERROR;
    }
    Tcl_SetObjResult(interp, answer);
    return TCL_OK;
}

} // namespace

extern "C" int Legacy_fitter_probe_Init(Tcl_Interp* interp) {
    Tcl_CreateObjCommand(interp, "legacy_fitter_probe", probe, nullptr, nullptr);
    return Tcl_PkgProvide(interp, "::zentor::legacy_fitter_probe", "1.0");
}

// The placer packages the staged flow requires at run time, as small Tcl packages of our own:
//   coreplace_a (init Coreplace_a_Init), coreplace_b (Coreplace_b_Init): the core placers, commands
//     "cpa_..." in ::coreplace_a and "cpb_..." in ::coreplace_b (only the flow runs them: none exported);
//   periphplace (Periphplace_Init): the periphery placer's commands, in ::periphplace; those of the
//     interactive periphery road (get_periph_cells, place_periph_cells, commit_periph_placement) exported.
// Every command call is one line of the placers' call log ("<command> <arguments>", the command without its
// namespace), which the command ::placers::placer_call_log returns as a list (-clear empties it). The
// periphery cells are the pins of the chip entry's atom netlist; a periphery placement marks them placed
// (their locations are decided with the core, honouring location assignments), and the core place and route
// runs the placement engine on the framework's facade. A command answers TCL_ERROR when a test named it with
// ::placers::placer_script_fails <command>. For a family that keeps a port-map database (family trait 194),
// the core place and route also makes the block-configuration manager, the port-map configuration manager and
// the bundle whose port-map database maps each placed atom's outputs to its location.
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "blockcfgbase/dbcm_db_manager.h"
#include "compframe/cmp_facade.h"
#include "compframe/zcu_framework.h"
#include "devicebase/dev_family_manager.h"
#include "devicetext/dev_strings.h"
#include "placeengine/fmain_placer.h"
#include "portmapcfg/u2b2_cfg_db_manager.h"

#include <tcl.h>

#include <set>
#include <string>
#include <vector>

#include "chipentry/cdb_chip_db_entry.h"

namespace {

struct PLACER_STATE {
    std::vector<std::string> log;
    std::set<std::string> failing;
    // The periphery cells placed so far (by name); all once a full placement or place_periph_cells -all ran.
    bool all_periphery_placed = false;
};

PLACER_STATE& state() {
    static PLACER_STATE s_state;
    return s_state;
}

CDB_ATOM_NETLIST* current_netlist() {
    ZCU_FRAMEWORK* framework = ZCU_FRAMEWORK::get_zcu_instance();
    CMP_FACADE* facade = framework != nullptr ? framework->get_facade() : nullptr;
    CDB_CHIP_DB_ENTRY* chip_entry = facade != nullptr ? zcu_get_chip_entry(facade) : nullptr;
    return chip_entry != nullptr ? chip_entry->get_atom_netlist() : nullptr;
}

std::vector<std::string> periphery_cells() {
    std::vector<std::string> cells;
    if (CDB_ATOM_NETLIST* netlist = current_netlist()) {
        for (const CDB_ATOM_NODE* atom : netlist->get_node_list())
            if (atom != nullptr && atom->is_pin())
                cells.push_back(atom->get_name());
    }
    return cells;
}

constexpr int TRAIT_PORT_MAP_DATABASE = 194;

// The port-map databases of a placed design, for the families that keep them.
void build_port_map(CMP_FACADE* facade) {
    if (!DEV_FAMILY_MANAGER().test_trait_of(facade->get_family(), TRAIT_PORT_MAP_DATABASE))
        return;
    DBCM_DB_MANAGER::get_or_create_instance();
    const char* part = dstr_get_user_string(facade->get_current_part());
    U2B2_CFG_DB_MANAGER::get_or_create_instance(part != nullptr ? part : "");
    U2B2_PORT_MAP_DB* port_map = DBCM_BUNDLE_SINGLETON::create_bundle()->get_port_map_db();
    CDB_ATOM_NETLIST* netlist = current_netlist();
    if (port_map == nullptr || netlist == nullptr)
        return;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr || atom->get_location_index() == ZEN_ALL_ONES)
            continue;
        for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
            if (*it != nullptr)
                port_map->add(U2B2_LOGICAL_PORT(*it), {atom->get_location_index()});
    }
}

// Logs the call and answers as scripted.
// A command's name without its namespace, as the call log and the failing list name it.
std::string command_name(Tcl_Obj* word) {
    const std::string name = Tcl_GetString(word);
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

bool log_call(int objc, Tcl_Obj* const objv[]) {
    std::string line = command_name(objv[0]);
    for (int i = 1; i < objc; ++i)
        line += std::string(" ") + Tcl_GetString(objv[i]);
    state().log.push_back(line);
    return state().failing.count(command_name(objv[0])) == 0;
}

// The periphery placer's commands answer -h and -help with their usage, without running.
bool answered_help(Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    static const std::vector<std::pair<std::string, std::string>> USAGES = {
        {"get_periph_cells", "get_periph_cells ?-unplaced? ?-all?: the periphery cells (the pins), or those not "
                             "placed yet"},
        {"place_periph_cells", "place_periph_cells -all: places every periphery cell"},
        {"commit_periph_placement", "commit_periph_placement: commits the periphery cells' placement"},
        {"load_periph_placer", "load_periph_placer: loads the periphery placer for the interactive road"},
        {"place_periphery", "place_periphery: places the whole periphery"}};
    if (objc != 2)
        return false;
    const std::string word = Tcl_GetString(objv[1]);
    if (word != "-h" && word != "-help")
        return false;
    for (const auto& usage : USAGES)
        if (usage.first == command_name(objv[0])) {
            Tcl_SetObjResult(interp, Tcl_NewStringObj(("Usage: " + usage.second).c_str(), -1));
            return true;
        }
    return false;
}

enum ACTION {
    ACTION_NONE,
    ACTION_PLACE_PERIPHERY,
    ACTION_RESET_PERIPHERY,
    ACTION_PLACE_CORE,
    ACTION_PREPARATION
};

int placer_command(ClientData data, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    if (answered_help(interp, objc, objv))
        return TCL_OK;
    if (!log_call(objc, objv)) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("ERROR: %s failed", Tcl_GetString(objv[0])));
        return TCL_ERROR;
    }
    switch (static_cast<ACTION>(reinterpret_cast<intptr_t>(data))) {
    case ACTION_NONE:
        break;
    case ACTION_PLACE_PERIPHERY:
        state().all_periphery_placed = true;
        break;
    case ACTION_RESET_PERIPHERY:
        state().all_periphery_placed = false;
        break;
    case ACTION_PREPARATION:
        // Without a mode the preparation places the periphery; interactive mode leaves it to the user.
        if (objc == 1)
            state().all_periphery_placed = true;
        break;
    case ACTION_PLACE_CORE:
        if (!fmain_start(ZCU_FRAMEWORK::get_zcu_instance()->get_facade())) {
            Tcl_SetObjResult(interp, Tcl_NewStringObj("ERROR: core placement failed", -1));
            return TCL_ERROR;
        }
        build_port_map(ZCU_FRAMEWORK::get_zcu_instance()->get_facade());
        break;
    }
    return TCL_OK;
}

// "get_periph_cells [-unplaced] [-all]": the periphery cells, or the unplaced ones.
int get_periph_cells(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    if (answered_help(interp, objc, objv))
        return TCL_OK;
    if (!log_call(objc, objv))
        return TCL_ERROR;
    bool unplaced = false;
    for (int i = 1; i < objc; ++i)
        unplaced = unplaced || std::string(Tcl_GetString(objv[i])) == "-unplaced";
    Tcl_Obj* list = Tcl_NewListObj(0, nullptr);
    if (!(unplaced && state().all_periphery_placed)) {
        for (const std::string& cell : periphery_cells())
            Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(cell.c_str(), -1));
    }
    Tcl_SetObjResult(interp, list);
    return TCL_OK;
}

int placer_call_log(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    if (objc == 2 && std::string(Tcl_GetString(objv[1])) == "-clear") {
        state() = PLACER_STATE();
        return TCL_OK;
    }
    Tcl_Obj* list = Tcl_NewListObj(0, nullptr);
    for (const std::string& line : state().log)
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(line.c_str(), -1));
    Tcl_SetObjResult(interp, list);
    return TCL_OK;
}

int placer_script_fails(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    if (objc != 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "command");
        return TCL_ERROR;
    }
    state().failing.insert(Tcl_GetString(objv[1]));
    return TCL_OK;
}

struct COMMAND {
    const char* name;
    Tcl_ObjCmdProc* proc;
    ACTION action;
};

// The package's commands, in the namespace given ("" for the global one) with those named exported; the
// call log's commands, which only the tests read, in ::placers and not exported.
int create_commands(Tcl_Interp* interp, const char* package, const std::vector<COMMAND>& commands,
                    const std::string& space = "", const std::string& exported = "") {
    if (!space.empty() && Tcl_Eval(interp, ("namespace eval " + space + " {" +
                                            (exported.empty() ? "" : "namespace export " + exported) + "}")
                                               .c_str()) != TCL_OK)
        return TCL_ERROR;
    for (const COMMAND& command : commands)
        Tcl_CreateObjCommand(interp, (space.empty() ? std::string(command.name) : space + "::" + command.name).c_str(),
                             command.proc, reinterpret_cast<ClientData>(static_cast<intptr_t>(command.action)),
                             nullptr);
    Tcl_CreateObjCommand(interp, "::placers::placer_call_log", placer_call_log, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "::placers::placer_script_fails", placer_script_fails, nullptr, nullptr);
    return Tcl_PkgProvide(interp, package, "1.0");
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int Coreplace_a_Init(Tcl_Interp* interp) {
    return create_commands(interp, "coreplace_a",
                           {{"cpa_initialize_fitter", placer_command, ACTION_RESET_PERIPHERY},
                            {"cpa_run_fitter_preparation", placer_command, ACTION_PREPARATION},
                            {"cpa_place_core_and_route", placer_command, ACTION_PLACE_CORE},
                            {"cpa_create_timing_netlist", placer_command, ACTION_NONE},
                            {"cpa_delete_tdb_netlist", placer_command, ACTION_NONE},
                            {"cpa_shutdown_fitter", placer_command, ACTION_NONE}},
                           "::coreplace_a");
}

__attribute__((visibility("default"))) int Coreplace_b_Init(Tcl_Interp* interp) {
    return create_commands(
        interp, "coreplace_b",
        {{"cpb_initialize_fitter", placer_command, ACTION_RESET_PERIPHERY},
         {"cpb_process_design_without_device", placer_command, ACTION_NONE},
         {"cpb_do_pre_periphery_placement_that_should_be_moved_into_fpp", placer_command, ACTION_NONE},
         {"cpb_do_post_periphery_placement_that_should_be_moved_into_fpp", placer_command, ACTION_NONE},
         {"cpb_run_u2b2_prefit", placer_command, ACTION_NONE},
         {"cpb_place_core_and_route", placer_command, ACTION_PLACE_CORE},
         {"cpb_create_timing_netlist", placer_command, ACTION_NONE},
         {"cpb_delete_tdb_netlist", placer_command, ACTION_NONE},
         {"cpb_shutdown_fitter", placer_command, ACTION_NONE}},
        "::coreplace_b");
}

__attribute__((visibility("default"))) int Periphplace_Init(Tcl_Interp* interp) {
    return create_commands(interp, "periphplace",
                           {{"get_periph_cells", get_periph_cells, ACTION_NONE},
                            {"place_periph_cells", placer_command, ACTION_PLACE_PERIPHERY},
                            {"commit_periph_placement", placer_command, ACTION_NONE},
                            {"load_periph_placer", placer_command, ACTION_NONE},
                            {"place_periphery", placer_command, ACTION_PLACE_PERIPHERY}},
                           "::periphplace", "get_periph_cells place_periph_cells commit_periph_placement");
}
}

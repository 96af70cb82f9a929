#include "fit2_commands.h"

#include "fit2_env.h"
#include "fit2_msgs.h"
#include "fit2_state_env.h"
#include "fit2_tcl_args_auto.h"
#include "fit2_timing_expert.h"
#include "fit2_utils.h"

#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_part_manager.h"
#include "devicetext/dev_strings.h"
#include "gencore/gen_env.h"
#include "gencore/gen_string.h"
#include "gencore/gen_time.h"
#include "hierbase/hdb_section.h"
#include "msgcore/msg_internal_error.h"
#include "projectcore/pjc_project.h"
#include "settingsfile/cfg_settings.h"
#include "tclglue/ktcl_package.h"

#include <cstdio>
#include <string>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"zfit2_enable_tcl_fitter_flow", "zfit2_force_tcl_fitter_flow"};
} // namespace

namespace {

const char* const TAG = "FIT2";
const char* const FILE_NAME = __FILE__;
constexpr int TRAIT_TCL_FITTER = 190;
constexpr int TRAIT_TCL_FITTER_FORCED = 191;

int chip_family() {
    CDB_CHIP_DB_ENTRY* chip_entry = fit2_env_get_chip_entry();
    if (chip_entry == nullptr)
        MSG_INTERNAL_ERROR::report("chip_entry != NULL", TAG, FILE_NAME, __LINE__);
    return DEV_PART_MANAGER().get_family_of(chip_entry->get_part_enum());
}

// The options' text in its fixed order, each piece beginning with one blank, whatever order they came in.
std::string timing_options(KTCL_ARGS& args) {
    std::string text;
    if (args.get_no_arg_option(FIT2_AUTO_ARGUMENT_SKIP_DELAY_ANNOTATION))
        text += " -skip_delay_annotation";
    // The core placer's own command reads this word.
    if (args.get_no_arg_option(FIT2_AUTO_ARGUMENT_FORCE_POST_MAP_ROUTING))
        text += " -force_most_map_routing";
    if (args.get_no_arg_option(FIT2_AUTO_ARGUMENT_FORCE_TIMING_NETLIST_CREATION))
        text += " -force_timing_netlist_creation";
    if (args.get_no_arg_option(FIT2_AUTO_ARGUMENT_FORCE_TDB_NETLIST_BUILDS_FROM_SCRATCH))
        text += " -force_tdb_netlist_builds_from_scratch";
    for (int arg :
         {FIT2_AUTO_ARGUMENT_REQUEST_TYPE, FIT2_AUTO_ARGUMENT_INVOKE_MODE, FIT2_AUTO_ARGUMENT_MODE}) {
        const int value = args.get_enum_arg_option(arg);
        if (value > 0)
            text += std::string(" -") + fit2_auto_argument_enum_to_string(arg) + " " +
                    fit2_auto_value_enum_to_string(value);
    }
    return text;
}

bool checks_pass(Tcl_Interp* interp) {
    return fit2_check_fitter_netlist_created_successfully(interp, true) &&
           fit2_check_fit_place_periphery_completed_successfully(interp, true);
}

// The family fit_supports_tcl_fitter_flow decides on; DEV_FAMILY_INVALID for none.
DEV_FAMILY_ENUM supported_family(const char* family_text, const char* part_text, bool read_settings_files) {
    if (part_text != nullptr && dstr_exists_dev_part_enum_by_string(part_text)) {
        const DEV_PART_ENUM part = dstr_get_dev_part_enum_by_string(part_text);
        if (part != DEV_PART_INVALID && part != DEV_PART_GENERIC) {
            const DEV_FAMILY_ENUM family = DEV_PART_MANAGER().get_family_of(part);
            if (family != 0)
                return family;
        }
    }
    // The chip entry of the active revision, as it stands: the query changes nothing a live run holds.
    CDB_CHIP_DB_ENTRY* chip_entry = nullptr;
    if (PJC_PROJECT* project = PJC_PROJECT::get_current_project()) {
        if (PJC_REVISION* revision = project->get_active_revision()) {
            HDB_CMP_ACTION_PT_INSTANCE* cap = revision->get_cap_inst(true);
            if (cap == nullptr)
                cap = HDB_CMP_ACTION_PT_INSTANCE::read_pdb(gen_get_db_dir_full_name().c_str(),
                                                           revision->get_name().c_str(), 0);
            CDB_DB_ENTRIES* entries = cap != nullptr ? CDB_CMP_ENTRY::get_db_entries(cap) : nullptr;
            chip_entry = entries != nullptr ? entries->get_chip_db_entry(0) : nullptr;
            revision->release();
        }
        project->release();
    }
    if (chip_entry == nullptr || read_settings_files) {
        if (family_text != nullptr && dstr_exists_dev_family_enum_by_string(family_text)) {
            const DEV_FAMILY_ENUM family = dstr_get_dev_family_enum_by_string(family_text);
            if (family != 0) {
                fit2_debug("Using TCL parameter family of %s", dstr_get_debug_string(family));
                return family;
            }
        }
        return DEV_FAMILY_INVALID;
    }
    const DEV_FAMILY_ENUM family = chip_entry->get_base_family_enum();
    if (family == 0)
        return DEV_FAMILY_INVALID;
    fit2_debug("Using chip_entry base family of %s", dstr_get_debug_string(family));
    return family;
}

} // namespace

int fit2_cmd_fit_create_timing_netlist(Tcl_Interp* interp, KTCL_ARGS& args) {
    const std::string options = timing_options(args);
    if (!checks_pass(interp))
        return TCL_ERROR;
    const double start = gen_get_sec_wallclock();
    const int family = chip_family();
    const bool timing_ok = fit2_env_get_timing_expert()->run_post_change_step();
    const std::string command = fit2_core_placer_command(family, "::coreplace_a::cpa_create_timing_netlist ",
                                                         "::coreplace_b::cpb_create_timing_netlist ") +
                                options;
    if (!timing_ok || !ktcl_run_internal_tcl_cmd(interp, command.c_str(), true))
        return TCL_ERROR;
    char seconds[256];
    std::snprintf(seconds, sizeof(seconds), "%.2f", gen_get_sec_wallclock() - start);
    fit2_post_message(IFIT2_SUCCESSFULLY_CREATED_TIMING_NETLIST(seconds));
    return TCL_OK;
}

int fit2_cmd_fit_delete_timing_netlist(Tcl_Interp* interp, KTCL_ARGS&) {
    if (!checks_pass(interp))
        return TCL_ERROR;
    const int family = chip_family();
    const bool timing_ok = fit2_env_get_timing_expert()->run_post_change_step();
    const char* command = fit2_core_placer_command(family, "::coreplace_a::cpa_delete_tdb_netlist ",
                                                   "::coreplace_b::cpb_delete_tdb_netlist ");
    if (!timing_ok || !ktcl_run_internal_tcl_cmd(interp, command, true))
        return TCL_ERROR;
    fit2_post_message(IFIT2_SUCCESSFULLY_DELETED_TIMING_NETLIST());
    return TCL_OK;
}

int fit2_cmd_fit_supports_tcl_fitter_flow(Tcl_Interp* interp, KTCL_ARGS& args) {
    Tcl_Obj* family_value = args.get_tcl_obj_one_arg_option(FIT2_AUTO_ARGUMENT_FAMILY);
    Tcl_Obj* part_value = args.get_tcl_obj_one_arg_option(FIT2_AUTO_ARGUMENT_PART);
    Tcl_Obj* read_value = args.get_tcl_obj_one_arg_option(FIT2_AUTO_ARGUMENT_READ_SETTINGS_FILES);
    // Off means the settings files are not read, as for -write_settings_files: the chip entry then decides.
    const bool read_settings_files =
        read_value == nullptr || gen_stricmp(Tcl_GetString(read_value), "off") != 0;
    const DEV_FAMILY_ENUM family =
        supported_family(family_value != nullptr ? Tcl_GetString(family_value) : nullptr,
                         part_value != nullptr ? Tcl_GetString(part_value) : nullptr, read_settings_files);
    int answer = 0;
    if (family == DEV_FAMILY_INVALID) {
        fit2_debug("Cannnot determine TCL fitter support as family is invalid");
    } else {
        DEV_FAMILY_MANAGER families;
        if (families.test_trait_of(family, TRAIT_TCL_FITTER))
            answer = cfg_is_on("zfit2_enable_tcl_fitter_flow", true) ? 1 : 0;
        else if (families.test_trait_of(family, TRAIT_TCL_FITTER_FORCED))
            answer = cfg_is_on("zfit2_force_tcl_fitter_flow", false) ? 1 : 0;
    }
    Tcl_SetIntObj(Tcl_GetObjResult(interp), answer);
    return TCL_OK;
}

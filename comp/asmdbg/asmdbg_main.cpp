#include "asmdbg_main.h"

#include "asmdbg_common.h"
#include "asmdbg_compiler_proxy.h"
#include "asmdbg_debug_env.h"
#include "asmdbg_debug_flow.h"
#include "asmdbg_debug_flow_server.h"

#include "asmdbg_export.h"

#include "appnames/fstr_app_names.h"
#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_part_manager.h"
#include "devicetext/dev_strings.h"
#include "gencore/gen_env.h"
#include "gencore/gen_string.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_user_error.h"
#include "compframe/cmp_project.h"
#include "compframe/cmp_project_save.h"
#include "devicebase/dev_basic_info.h"
#include "devicectl/dmgr_utility.h"
#include "hosts/zen_fitted_project.h"

#include <iostream>

namespace {

const MEM_INITIALIZER s_mem_initializer(ASMDBG_TAG);

// The families that say the design was never synthesised.
constexpr int FAMILY_NONE = 0;
constexpr int FAMILY_UNSYNTHESISED = 58;
// The ini-variable sections the set-up reads, in order.
constexpr int INI_SECTIONS[] = {308, 654};
// The action point's family assignment.
constexpr auto FAMILY_OPTION = static_cast<ACF_VARIABLE_TYPE_ENUM>(303);
// Parts with this trait are not for a user's design.
constexpr int PART_TRAIT_NOT_SELECTABLE = 15;

bool unsynthesised(DEV_FAMILY_ENUM family) {
    return family == FAMILY_NONE || family == FAMILY_UNSYNTHESISED;
}

// Whether the facade's chip entry is that of a fit in this process: device selection gave it its part.
bool fitted_in_process(CMP_FACADE* facade) {
    const CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    return chip_entry != nullptr && chip_entry->get_part_enum() != DEV_PART_INVALID;
}

// The fitted project a set-up opened for a project fitted by an earlier process. The debug environment
// and the name manager point into it, so it stays open until a later set-up opens another.
void keep_fitted_project(std::unique_ptr<CMP_PROJECT> fitted) {
    static std::unique_ptr<CMP_PROJECT> s_fitted;
    ASMDBG_DEBUG_ENV* env = ASMDBG_DEBUG_ENV::instance();
    env->set_atom_netlist(nullptr);
    if (HDB_NAME_MGR::is_initialized() && s_fitted && HDB_NAME_MGR::get_cap() == s_fitted->get_cap())
        HDB_NAME_MGR::uninit();
    s_fitted = std::move(fitted);
}

} // namespace

// The debug runs work beside the host's framework, which stays the process's (a fit after a debug
// set-up is the host's as before).
ZASMDBG_FRAMEWORK::ZASMDBG_FRAMEWORK() : ZCU_FRAMEWORK(FSTR_EXECUTABLE_ASSEMBLER_DEBUG, false) {}

ZASMDBG_FRAMEWORK::~ZASMDBG_FRAMEWORK() = default;

ZASMDBG_FRAMEWORK& ZASMDBG_FRAMEWORK::instance() {
    static ZASMDBG_FRAMEWORK s_framework;
    return s_framework;
}

bool ZASMDBG_FRAMEWORK::post_check_arguments() {
    if (get_project().empty()) {
        if (is_tcl_mode())
            return true;
        ASMDBG_ERROR("PROJECT_NAME_REQUIRED");
    }
    if (zcu_get_design_name(get_project().c_str()).empty())
        ASMDBG_ERROR("INVALID_PROJECT_NAME");
    if (!get_cap().empty() && zcu_get_design_name(get_cap().c_str()).empty())
        ASMDBG_ERROR("INVALID_FOCUS_ENTITY_NAME");
    return true;
}

bool ZASMDBG_FRAMEWORK::create_facade() {
    // Each set-up works on the project the host has open now, never on a facade an earlier one took.
    set_facade(nullptr);
    if (!ZCU_FRAMEWORK::create_facade())
        return false;
    CMP_FACADE* facade = get_facade();
    if (fitted_in_process(facade))
        return true;
    // The project was fitted by an earlier process, or never: the flows read the fitted project that the
    // fit saved in the project folder, as the assembler does.
    const std::string folder = facade->get_project_path();
    if (folder.empty())
        return true;
    std::string error;
    std::unique_ptr<CMP_PROJECT> fitted;
    {
        // Opening a project makes it the process's current one; the host's open project stays so (its
        // working and output folders, the atom netlist of name look-ups), for the runs after the flows.
        const std::string working = gen_get_working_directory();
        const std::string output = gen_get_project_output_directory();
        CDB_ATOM_NETLIST* netlist = CDB_ATOM_NODE::get_netlist();
        fitted = zen_open_fitted_project(folder, &error);
        gen_set_working_directory(working);
        gen_set_project_output_directory(output);
        CDB_ATOM_NODE::set_netlist(netlist);
    }
    if (!fitted)
        throw MSG_USER_ERROR_EXCEPTION("asmdbg_initialize_debug_env: " + error);
    // The files of the flows go into the project's output folder, as after a fit in this process.
    fitted->get_facade()->script_output_folder(folder + "/" + CMP_OUTPUT_FOLDER_NAME, true);
    const DEV_PART_ENUM part = fitted->get_assigned_part();
    CDB_CHIP_DB_ENTRY* chip_entry = fitted->get_chip_entry();
    if (chip_entry != nullptr && chip_entry->get_part_enum() == DEV_PART_INVALID)
        chip_entry->set_part_enum(part);
    const DEV_DEVICE* current = DMGR_UTILITY::get_current_device();
    if ((current == nullptr || current->get_basic_info()->get_part_enum() != part) &&
        !DMGR_UTILITY::create_device(part))
        throw MSG_USER_ERROR_EXCEPTION("asmdbg_initialize_debug_env: part " + fitted->get_device_assignment() +
                                       " is not in the device data");
    set_facade(fitted->get_facade());
    // The environment reads the fitted project until a later set-up replaces it.
    keep_fitted_project(std::move(fitted));
    return true;
}

void ZASMDBG_FRAMEWORK::process_ini_vars(CMP_FACADE* facade) {
    for (int section : INI_SECTIONS)
        zcu_process_ini_vars(facade->get_current_action_point(), section);
}

void ZASMDBG_FRAMEWORK::check_name_manager(HDB_CMP_ACTION_PT_INSTANCE* cap, CDB_CHIP_DB_ENTRY* chip_entry) {
    if (hdb_get_current_name_mgr() == nullptr || HDB_NAME_MGR::get_cap() == nullptr)
        HDB_NAME_MGR::init(cap);
    ASMDBG_CHECK(chip_entry != 0);
}

bool ZASMDBG_FRAMEWORK::initialize_databases() {
    CMP_FACADE* facade = get_facade();
    ASMDBG_CHECK(facade != NULL);
    if (!facade->open_databases(true, false))
        return false;
    HDB_CMP_ACTION_PT_INSTANCE* cap = facade->find_action_point_by_name(facade->get_name_text(), 0);
    if (cap == nullptr)
        ASMDBG_ERROR("ZSYN_NOT_RUN\n");
    // A name manager left from a project opened earlier in the process holds that project's action
    // point: this project's takes its place.
    if (HDB_NAME_MGR::is_initialized() && HDB_NAME_MGR::get_cap() != nullptr &&
        HDB_NAME_MGR::get_cap() != cap)
        HDB_NAME_MGR::uninit();
    if (!HDB_NAME_MGR::is_initialized())
        HDB_NAME_MGR::init(cap);
    facade->set_action_point(cap, 0);

    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    if (chip_entry == nullptr || unsynthesised(chip_entry->get_base_family_enum()) ||
        unsynthesised(chip_entry->get_user_family_enum()) || chip_entry->get_part_enum() == DEV_PART_INVALID)
        ASMDBG_ERROR("ZSYN_NOT_RUN\n");
    cga_init_for(chip_entry->get_user_family_enum());
    process_ini_vars(facade);
    check_name_manager(cap, chip_entry);

    const std::string device_name = chip_entry->get_device_name();
    const DEV_FAMILY_ENUM family = chip_entry->get_user_family_enum();
    if (!zcu_check_family_support(dstr_get_user_string(family)))
        return false;
    if (is_read_zsf()) {
        if (!zcu_read_acf_assignment(facade, nullptr, nullptr, true, nullptr))
            return false;
        const HDB_STRING_OPTION* family_opt = HDB_STRING_OPTION::get_string_option(cap, FAMILY_OPTION);
        ASMDBG_CHECK(family_opt != 0);
        if (!zcu_check_family_support(family_opt->get_value().c_str()))
            return false;
        check_name_manager(cap, chip_entry);
        process_ini_vars(facade);
    }
    if (!check_part_and_family(facade, family, device_name))
        return false;
    zcu_require_ddb(facade, false);
    zcu_prep_report_folder(this, false);
    return set_assignments();
}

bool ZASMDBG_FRAMEWORK::check_part_and_family(CMP_FACADE* facade, DEV_FAMILY_ENUM family,
                                              const std::string& device_name) {
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    ASMDBG_CHECK(chip_entry != NULL);
    HDB_CHIP* chip = chip_entry->get_chip();
    const std::string assigned = chip != nullptr ? chip->get_device()->get_name() : std::string();
    DEV_FAMILY_ENUM compiled_family = family;
    DEV_FAMILY_ENUM assigned_family = chip_entry->get_user_family_enum();

    const DEV_PART_MANAGER parts;
    const bool compiled_is_part = parts.exists_part_enum_by_string(device_name);
    const bool assigned_is_part = parts.exists_part_enum_by_string(assigned);
    const DEV_PART_ENUM compiled_part =
        compiled_is_part ? parts.get_part_enum_by_string(device_name) : DEV_PART_INVALID;
    const DEV_PART_ENUM assigned_part =
        assigned_is_part ? parts.get_part_enum_by_string(assigned) : DEV_PART_INVALID;
    if (compiled_is_part)
        compiled_family = parts.get_family_of(compiled_part);
    if (assigned_is_part)
        assigned_family = parts.get_family_of(assigned_part);

    if (assigned_is_part) {
        if (!parts.device_is_installed(parts.get_device_of(assigned_part), assigned_part) ||
            parts.test_part_trait_of(assigned_part, PART_TRAIT_NOT_SELECTABLE))
            ASMDBG_ERROR("PART_NOT_VALID\n");
    } else if (gen_stricmp(assigned.c_str(), "AUTO") != 0) {
        ASMDBG_ERROR("PART_NOT_VALID\n");
    }
    if (compiled_is_part && assigned_is_part && compiled_part != assigned_part)
        ASMDBG_ERROR("RUN_WITH_PART\n");
    if (compiled_family != assigned_family)
        ASMDBG_ERROR("RUN_WITH_FAMILY\n");

    facade->set_family(assigned_family);
    chip_entry->set_base_family_enum(DEV_FAMILY_MANAGER().get_base_family_enum(assigned_family));
    chip_entry->set_user_family_enum(assigned_family);
    return true;
}

bool ZASMDBG_FRAMEWORK::execute() {
    zcu_trigger_substate_ie("ASMDBG_EXE");
    gen_meminfo_report_dll_usage("ASMDBG_EXE", "start");
    std::cout << " _____DBG_____ running asmDBG \n";
    gen_meminfo_report_dll_usage("ASMDBG_EXE", "end");
    return !zexe_found_errors();
}

bool ZASMDBG_FRAMEWORK::write_reports(bool, const char*) {
    return true;
}

bool ZASMDBG_FRAMEWORK::write_databases(bool) {
    return true;
}

bool ZASMDBG_FRAMEWORK::release_databases() {
    return ZCU_FRAMEWORK::release_databases();
}

void asmdbg_init_debug_env(const char* project) {
    ZASMDBG_FRAMEWORK& framework = ZASMDBG_FRAMEWORK::instance();
    framework.set_project(project != nullptr ? project : "");
    // A step that fails leaves the environment unfilled: the set-up stops, naming the step.
    struct STEP {
        const char* name;
        bool (ZASMDBG_FRAMEWORK::*run)();
    };
    const STEP steps[] = {{"post_check_arguments", &ZASMDBG_FRAMEWORK::post_check_arguments},
                          {"create_facade", &ZASMDBG_FRAMEWORK::create_facade},
                          {"initialize_databases", &ZASMDBG_FRAMEWORK::initialize_databases}};
    for (const STEP& step : steps)
        if (!(framework.*step.run)())
            ASMDBG_ERROR(std::string("The debug set-up step ") + step.name + " failed");

    ASMDBG_COMPILER_PROXY* proxy = ASMDBG_COMPILER_PROXY::instance();
    HDB_NAME_MGR* hdb_mgr = hdb_get_current_name_mgr();
    ASMDBG_CHECK(hdb_mgr);
    HDB_CMP_ACTION_PT_INSTANCE* cap_inst = HDB_NAME_MGR::get_cap();
    ASMDBG_CHECK(cap_inst != NULL);
    CDB_DB_ENTRIES* db_entries = CDB_CMP_ENTRY::get_db_entries_no_update(cap_inst);
    ASMDBG_CHECK(db_entries != NULL);
    CDB_CHIP_DB_ENTRY* chip = db_entries->get_chip_db_entry(0);
    ASMDBG_CHECK(chip != NULL);
    proxy->set_chip_entry(chip);

    ASMDBG_DEBUG_ENV* env = ASMDBG_DEBUG_ENV::instance();
    CDB_ATOM_NETLIST* atom_netlist = chip->get_atom_netlist();
    ASMDBG_CHECK(atom_netlist != NULL);
    env->set_atom_netlist(atom_netlist);

    DEV_DEVICE* device = proxy->get_device();
    DEV_DIE_INFO* die_info = proxy->get_die_info();
    ASMDBG_CHECK(die_info != NULL);
    if (!die_info->load_data(DEV_DIE_INFO_TYPE_PLACE) || !die_info->load_data(DEV_DIE_INFO_TYPE_ROUTE))
        ASMDBG_ERROR("Unable to load device data");
    env->set_die_info(die_info);

    const DEV_PART_ENUM dev_part_enum = chip->get_part_enum();
    ASMDBG_CHECK((dev_part_enum != DEV_PART_INVALID) && (dev_part_enum != DEV_PART_GENERIC));
    const DEV_BASIC_INFO* basic_info = device->get_basic_info();
    ASMDBG_CHECK(basic_info != NULL);
    DEV_PAD_INFO* pad_info = device->get_pad_info();
    ASMDBG_CHECK(pad_info != NULL);
    DEV_PKG_INFO* pkg_info = device->get_pkg_info();
    ASMDBG_CHECK(pkg_info != NULL);
    env->set_pad_info(pad_info);
    env->set_pkg_info(pkg_info);
    env->set_device_name(dstr_get_debug_string(basic_info->get_device_enum()));
    // The device's own part names the device in the pin files.
    env->set_part_name(dstr_get_user_string(basic_info->get_part_enum()));

    CMP_FACADE* facade = framework.get_facade();
    ASMDBG_CHECK(facade != NULL);
    env->set_output_path(facade, chip);
}

void asmdbg_run_debug_flow(std::list<const char*>* args) {
    if (args == nullptr || args->empty())
        ASMDBG_ERROR("Missing the name of the debug flow to run !");
    const std::string name = args->front() != nullptr ? args->front() : "";
    args->pop_front();
    ASMDBG_DEBUG_FLOW* flow = ASMDBG_DEBUG_FLOW_SERVER::instance()->create_flow(name, args);
    if (flow == nullptr)
        ASMDBG_ERROR("Could not find a debug flow with the name \"" + name + "\"");
    ASMDBG_DEBUG_ENV::instance()->add_flow(flow);
    flow->initialize();
    flow->run();
    flow->finalize();
}

std::vector<std::string> asmdbg_debug_flow_names() {
    return ASMDBG_DEBUG_FLOW_SERVER::instance()->names();
}

void asmdbg_dump_ffit_file(const char*) {}

// Opens a project folder and prints what the stand-ins read of it: families and device assignment, the
// action point's options and sections, the atoms by type, connections and pins, and the settings file's
// switches; numbers appear by their names where the name catalogue has them. With --parts it lists the
// parts of the device data instead (of the build's, or of another data folder); with --check-data it
// runs the device-data check over them and prints one line per fault; with --domains it loads the block
// module libraries and the report library and prints every registered setting domain, one line each;
// with --reach it prints the reach report of the block modules' setting classes.
#include "asm_host_module.h"
#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_types.h"
#include "atomsettings/cga_interface.h"
#include "compframe/cmp_names.h"
#include "compframe/cmp_project.h"
#include "compframe/cmp_setting_domains.h"
#include "devicebase/dev_data_check.h"
#include "devicebase/dev_database.h"
#include "devicetext/dev_strings.h"
#include "hierbase/hdb_section.h"
#include "hosts/zen_cli.h"
#include "hosts/zen_reach.h"
#include "msgcore/msg_internal_error.h"
#include "settingsfile/cfg_settings.h"
#include "ztl_enum_sys.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"rpt_non_global_high_fanout_signals_max_rows", "use_new_rpt"};
} // namespace

namespace {

// At most this many pins are listed one by one.
constexpr std::size_t MAX_LISTED_PINS = 50;

// The number's name, or the number where the catalogue has no name for it.
std::string name_of(CMP_NAME_KIND kind, int number) {
    std::string name = cmp_get_number_name(kind, number);
    return name.empty() ? std::to_string(number) : name;
}

std::string family_text(DEV_FAMILY_ENUM family) {
    const char* name = dstr_get_user_string(family);
    return std::string(name != nullptr && *name != '\0' ? name : "?") + " (" + std::to_string(family) + ")";
}

std::string io_standard_of(const CDB_ATOM_NODE* atom) {
    CGA_INTERFACE* cga = cga_current_interface();
    ZTL_ENUM_TYPE<DEV_IO_STANDARD_ENUM> standard;
    if (cga == nullptr || !cga->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(15), &standard))
        return "-";
    return name_of(CMP_NAME_KIND::IO_STANDARD, standard.get_value());
}

void print_options(const HDB_OPTION_INTERFACE& scope, const std::string& indent) {
    for (const auto& entry : scope.get_options())
        std::printf("%s%s = %s\n", indent.c_str(), name_of(CMP_NAME_KIND::VARIABLE, entry.first).c_str(),
                    entry.second->get_value_str().c_str());
}

void print_sections(const HDB_SECTION& parent, const std::string& indent) {
    for (const auto& section : parent.get_sections()) {
        std::printf("%s%s %s\n", indent.c_str(),
                    name_of(CMP_NAME_KIND::SECTION_TYPE, section->get_type()).c_str(),
                    section->get_name().c_str());
        print_options(*section, indent + "  ");
        print_sections(*section, indent + "  ");
    }
}

void print_pins(const char* direction, const CDB_ATOM_NETLIST::NODE_VECTOR& pins, std::size_t& listed) {
    for (const CDB_ATOM_NODE* pin : pins) {
        if (pin == nullptr || listed++ >= MAX_LISTED_PINS)
            continue;
        std::printf("  %-8s %-24s %s\n", direction, pin->get_name().c_str(), io_standard_of(pin).c_str());
    }
}

int print_project(const std::string& folder) {
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project(folder, &error);
    if (!project) {
        std::fprintf(stderr, "Error: cannot open project %s: %s\n", folder.c_str(), error.c_str());
        return 1;
    }
    const CDB_ATOM_NETLIST& netlist = *project->get_atom_netlist();
    std::printf("Project %s opened\n", folder.c_str());
    std::printf("Revision: %s\n", project->get_revision_name().c_str());
    std::printf("Family: %s, base family %s\n", family_text(project->get_family()).c_str(),
                family_text(project->get_base_family()).c_str());
    std::printf("Device assignment: %s\n", project->get_device_assignment().c_str());
    std::printf("Chip options:\n");
    print_options(*project->get_hdb_chip(), "  ");
    std::printf("Options:\n");
    print_options(*project->get_cap(), "  ");
    std::printf("Sections:\n");
    print_sections(*project->get_cap(), "  ");

    std::map<int, unsigned long long> by_type;
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list())
        if (atom != nullptr)
            ++by_type[atom->get_atom_type()];
    std::printf("Atoms: %u\n", netlist.get_number_of_nodes());
    for (const auto& entry : by_type) {
        const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(static_cast<CDB_ATOM_TYPE>(entry.first));
        std::printf("  %-28s %llu\n", info != nullptr ? info->name.c_str() : "?", entry.second);
    }
    std::printf("Connections: %llu\n", project->get_connection_count());

    const auto& inputs = netlist.get_input_nodes();
    const auto& outputs = netlist.get_output_nodes();
    const auto& bidirs = netlist.get_bidir_nodes();
    std::printf("Pins: %zu input, %zu output, %zu bidirectional\n", inputs.size(), outputs.size(),
                bidirs.size());
    std::size_t listed = 0;
    print_pins("input", inputs, listed);
    print_pins("output", outputs, listed);
    print_pins("bidir", bidirs, listed);
    if (listed > MAX_LISTED_PINS)
        std::printf("  ... and %zu more\n", listed - MAX_LISTED_PINS);

    // The project's settings file's switches that shape the fit report, each with what it does.
    std::printf("Report settings (the project's settings file):\n");
    std::printf("  use_new_rpt = %s  (the current report writer on every family)\n",
                cfg_is_on("use_new_rpt", false) ? "on" : "off");
    std::printf("  rpt_non_global_high_fanout_signals_max_rows = %d  (the most rows of the non-global "
                "high-fanout signals table)\n",
                cfg_get_int_value("rpt_non_global_high_fanout_signals_max_rows", 1000));
    return 0;
}

// Loads the device data of the folder given (none: the build's own); false with a message when it
// cannot be read.
bool load_device_data(const char* folder) {
    std::string error;
    if (folder == nullptr || dev_database_load_folder(folder, &error))
        return true;
    std::fprintf(stderr, "Error: cannot read device data %s: %s\n", folder, error.c_str());
    return false;
}

// The parts of the device data: of the build's data folder, or of the folder given.
int print_parts(const char* folder) {
    if (!load_device_data(folder))
        return 1;
    const DEV_DATABASE& db = DEV_DATABASE::get();
    std::printf("Parts: %zu\n", db.parts().size());
    std::printf("  %-16s %-12s %-8s %6s %6s %12s\n", "part", "family", "device", "pins", "I/O",
                "logic cells");
    for (const auto& entry : db.parts()) {
        const DEV_PART_RECORD& part = entry.second;
        const char* family = db.texts(DEV_TEXT_KIND::FAMILY).user_string(part.family);
        const char* device = db.texts(DEV_TEXT_KIND::DEVICE).user_string(part.device);
        std::printf("  %-16s %-12s %-8s %6d %6d %12d\n", part.name.c_str(), family != nullptr ? family : "?",
                    device != nullptr ? device : "?", static_cast<int>(part.pins), static_cast<int>(part.io),
                    static_cast<int>(part.lcells));
    }
    return 0;
}

// The device-data check over the build's device data (or the folder given, with its asmdb folder when it
// has one): one line per fault on standard output, exit 1 when there is any.
int check_data(const char* folder) {
    if (!load_device_data(folder))
        return 1;
    const DEV_DATABASE& db = DEV_DATABASE::get();
    DEV_DATA_CHECK_OPTIONS options;
    options.proxy_gap = asmcc_ddb_proxy_missing_datum;
    options.proxy_covers = asmcc_ddb_proxy_covers_family;
    // Another data folder is checked against its own assembler database, where it has one.
    if (folder != nullptr && std::filesystem::is_directory(std::filesystem::path(folder) / "asmdb"))
        options.asmdb_folder = (std::filesystem::path(folder) / "asmdb").string();
    const std::vector<std::string> faults = dev_check_device_data(db, options);
    for (const std::string& fault : faults)
        std::printf("%s\n", fault.c_str());
    if (!faults.empty()) {
        std::printf("Device data check: %zu fault%s in %zu devices and %zu parts\n", faults.size(),
                    faults.size() == 1 ? "" : "s", db.devices().size(), db.parts().size());
        return 1;
    }
    std::printf("Device data check: %zu devices and %zu parts pass\n", db.devices().size(),
                db.parts().size());
    return 0;
}

// The domains registered once every library that registers some is loaded: the core's, the block
// module libraries' (those that are built) and the report's.
int print_domains() {
    cmp_load_domain_libraries();
    std::fputs(cmp_domain_listing().c_str(), stdout);
    return 0;
}

const ZEN_CLI_PROGRAM s_program{
    "zen_project_info",
    "zen_project_info <project folder>\n"
    "zen_project_info --parts [device data folder]\n"
    "zen_project_info --check-data [device data folder]\n"
    "zen_project_info --domains\n"
    "zen_project_info --reach <listings folder> <device database document>",
    "Prints what a project folder holds, by the catalogue's names: families, device assignment, options,\n"
    "sections, atoms by type, connections, pins and switches. Or lists the parts of the device data, or\n"
    "checks the device data (the build's own, or those of the folder given). Or lists the setting domains:\n"
    "one tab-separated line each (owner, atoms, base families, kind, setting id, setting name, value or\n"
    "length, legal values as ranges a~b joined by commas, conditions, text). Or prints the reach report:\n"
    "per block module, every setting class of its factory by type id, the devices whose assembler\n"
    "databases list it and the examples whose reviewed listings hold its rows, then the totals; the\n"
    "document's table \"Classes no device or example reaches\" gives the classes that cannot be reached.",
    {{"--parts", "[device data folder]", "list the parts of the device data"},
     {"--check-data", "[device data folder]", "check the device data: one line per fault"},
     {"--domains", "", "list the setting domains of the core, the block modules and the report"},
     {"--reach", "<listings folder> <document>", "the reach report of the block modules' setting classes"}},
    "  0  printed; the device data check found no fault\n"
    "  1  the project does not open, the device data cannot be read, the check found faults, the\n"
    "     listings or the document cannot be read, or an\n"
    "     internal error (one line says which)\n"
    "  2  wrong command line: the usage on standard error"};

} // namespace

int main(int argc, char** argv) {
    if (int code = 0; zen_cli_standard_options(s_program, argc, argv, &code))
        return code;
    bool parts = argc >= 2 && std::string(argv[1]) == "--parts";
    bool check = argc >= 2 && std::string(argv[1]) == "--check-data";
    if (argc >= 2 && std::string(argv[1]) == "--domains")
        return argc == 2 ? print_domains() : zen_cli_usage_error(s_program, "--domains takes no argument");
    if (argc >= 2 && std::string(argv[1]) == "--reach")
        return argc == 4 ? (zen_print_reach(argv[2], argv[3]) ? 0 : 1)
                         : zen_cli_usage_error(s_program, "--reach takes a listings folder and a document");
    if (argc < 2)
        return zen_cli_usage_error(s_program, "no project folder given");
    if (parts || check ? argc > 3 : argc != 2)
        return zen_cli_usage_error(s_program, "too many arguments");
    if (argc == 3 && argv[2][0] == '-')
        return zen_cli_usage_error(s_program,
                                   std::string(argv[1]) + " takes a device data folder, not " + argv[2]);
    try {
        const char* folder = argc == 3 ? argv[2] : nullptr;
        if (check)
            return check_data(folder);
        return parts ? print_parts(folder) : print_project(argv[1]);
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& e) {
        std::fprintf(stderr, "Internal Error: %s (%s)\n", e.text().c_str(), e.tag().c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Error: %s\n", e.what());
        return 1;
    }
}

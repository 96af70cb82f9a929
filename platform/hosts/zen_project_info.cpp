// Opens a project folder and prints what the stand-ins read of it: families and device assignment, the
// atoms by type, connections and pins, and the settings file's switches.
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_types.h"
#include "atomsettings/cga_interface.h"
#include "compframe/cmp_project.h"
#include "devicetext/dev_strings.h"
#include "msgcore/msg_internal_error.h"
#include "settingsfile/cfg_settings.h"
#include "ztl_enum_sys.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

// At most this many pins are listed one by one.
constexpr std::size_t MAX_LISTED_PINS = 50;

std::string family_text(DEV_FAMILY_ENUM family) {
    const char* name = dstr_get_user_string(family);
    return std::string(name != nullptr && *name != '\0' ? name : "?") + " (" + std::to_string(family) + ")";
}

std::string io_standard_of(const CDB_ATOM_NODE* atom) {
    CGA_INTERFACE* cga = cga_current_interface();
    ZTL_ENUM_TYPE<DEV_IO_STANDARD_ENUM> standard;
    if (cga == nullptr || !cga->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(15), &standard))
        return "-";
    const char* name = dstr_get_user_string(static_cast<DEV_IO_STANDARD_ENUM>(standard.get_value()));
    return name != nullptr && *name != '\0' ? std::string(name) : std::to_string(standard.get_value());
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

    std::printf("use_new_rpt is %s\n", cfg_is_on("use_new_rpt", false) ? "on" : "off");
    std::printf("rpt_non_global_high_fanout_signals_max_rows = %d\n",
                cfg_get_int_value("rpt_non_global_high_fanout_signals_max_rows", 1000));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <project folder>\n", argv[0]);
        return 2;
    }
    try {
        return print_project(argv[1]);
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& e) {
        std::fprintf(stderr, "Internal Error: %s (%s)\n", e.text().c_str(), e.tag().c_str());
        return 1;
    }
}

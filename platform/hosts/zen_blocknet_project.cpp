#include "hosts/zen_blocknet_project.h"

#include "hosts/zen_fitted_project.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomnet/cdb_atom_types.h"
#include "blockcfgbase/dbcm_db_manager.h"
#include "bsg_end_point_export.h"
#include "bsg_json_file_export.h"
#include "bsg_netlist_export.h"
#include "bsg_node_export.h"
#include "bsgi_atom_importer_export.h"
#include "bsgi_block_import_export.h"
#include "bsgi_compiler_proxy_export.h"
#include "bsgi_flow_tracker_export.h"
#include "bsgi_netlist_simplifier_export.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_fit_stamp.h"
#include "devicectl/dmgr_utility.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_output_file.h"
#include "filecore/fio_path.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_section.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "msgcore/msg_post.h"
#include "primitiveinfo/wys_info.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <list>
#include <map>
#include <set>

namespace {

const unsigned s_msg_ids[] = {ZEN_BLOCKNET_MSG_CONNECTION_LEFT_OUT};
const MSG_POST_TYPE s_msg_types[] = {MSG_POST_TYPE_WARNING};
const MSG_ID_REGISTRAR s_msg_registrar(s_msg_ids, s_msg_types, 1);

// Compile status 14: the fit was successful. A fitted project is the result of one.
constexpr int COMPILE_STATUS_FIT_SUCCESSFUL = 14;

struct REFUSAL {
    std::string text;
};

[[noreturn]] void refuse(const std::string& text) {
    throw REFUSAL{text};
}

// Renaming needs every pin's block-connection name, which its pad gives.
void check_pins_have_icd_names(const BSG_NETLIST& netlist) {
    for (BSG_PIN* pin : netlist.get_pins())
        if (!pin->get_properties()->has_string_key("icd_name"))
            refuse("pin " + pin->debug_str() +
                   " has no block-connection name (its pad has none in the device data), which "
                   "--rename-pins needs");
}

// The block types the flows import: those named, and with all_flows every block type of the model.
std::vector<std::string> flows_of(const ZEN_BLOCKNET_IMPORT_OPTIONS& options) {
    std::vector<std::string> flows = options.flows;
    const DBCM_DB_MANAGER* manager = DBCM_DB_MANAGER::get_instance();
    const DBCM_CHIP* chip = manager != nullptr ? manager->read_chip() : nullptr;
    if ((!flows.empty() || options.all_flows || !options.dump_fcd.empty()) && chip == nullptr)
        refuse("the project has no block configuration model, which --flow, --all-flows and --dump-fcd need");
    if (!options.dump_fcd.empty()) {
        // Each name is a block instance of the model: the dump looks its block up by placement.
        std::set<std::string> instances;
        const DBCM_DEVICE* device = chip->get_device();
        for (auto it = device->top_level_intent_instance_begin(); it != device->top_level_intent_instance_end();
             ++it)
            if (it->value()->m_path != nullptr)
                instances.insert(it->value()->m_path->get_path("", true));
        for (const std::string& name : options.dump_fcd)
            if (instances.count(name) == 0)
                refuse("--dump-fcd " + name + ": no block instance of the block configuration model is named so");
    }
    if (options.all_flows) {
        const DBCM_DEVICE* device = chip->get_device();
        std::set<std::string> types;
        for (auto it = device->top_level_intent_instance_begin();
             it != device->top_level_intent_instance_end(); ++it)
            types.insert(it->value()->get_type().cname());
        flows.insert(flows.end(), types.begin(), types.end());
    }
    return flows;
}

// The hard-block flows into the netlist's recipe vector; a flow already tracked in this process keeps
// its type.
void run_flows(BSG_NETLIST& netlist, const std::vector<std::string>& flows, bool force_bits) {
    BSGI_FLOW_TRACKER& tracker = BSGI_FLOW_TRACKER::get_instance();
    if (force_bits)
        tracker.force_all_flows_to_bits();
    std::vector<std::string> tracked = tracker.get_all_flows();
    for (const std::string& flow : flows)
        if (std::find(tracked.begin(), tracked.end(), flow) == tracked.end()) {
            tracker.add_flow(flow);
            tracked.push_back(flow);
        }
    // The block-connection tracer reads the networks of the fitted routing.
    BSGI_COMPILER_PROXY::get_instance()->get_chip_db_entry()->build_re_networks(*get_route_info());
    bsgi_run_listed_flows(&netlist);
}

// Every connection of the fitted project becomes a net of the block netlist, or is said: once the atom
// netlist is imported, each atom's driven inputs (an atom kind the block netlist takes as a pin, or by
// a hard-block flow, apart) that its node has no connected port for are named in one warning per atom
// and input port, with the bits left out and why (the kind has no port map, the map has no such port, or
// gives it fewer bits).
void account_connections(BSG_NETLIST& netlist) {
    const CDB_CHIP_DB_ENTRY* chip = BSGI_COMPILER_PROXY::get_instance()->get_chip_db_entry();
    const CDB_ATOM_NETLIST* atoms = chip != nullptr ? chip->get_atom_netlist() : nullptr;
    if (atoms == nullptr)
        return;
    // The nodes that carry an atom id, by id: one pair a node, sorted, so that each atom finds its
    // node(s) without a map of the whole design.
    std::vector<std::pair<int, BSG_NODE*>> nodes;
    nodes.reserve(netlist.get_node_map().size());
    for (const auto& entry : netlist.get_node_map())
        if (entry.second->get_properties()->has_int_key("atom_id"))
            nodes.emplace_back(entry.second->get_properties()->get_int("atom_id"), entry.second);
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The connected input ports of one atom's node(s), by port type and bit, sorted.
    std::vector<std::pair<int, int>> ports;
    for (const CDB_ATOM_NODE* atom : atoms->get_node_list()) {
        if (atom == nullptr || atom->is_pin())
            continue;
        const int id = static_cast<int>(atom->get_id());
        auto node = std::lower_bound(nodes.begin(), nodes.end(), id,
                                     [](const auto& entry, int wanted) { return entry.first < wanted; });
        if (node == nodes.end() || node->first != id)
            continue;
        ports.clear();
        for (; node != nodes.end() && node->first == id; ++node)
            for (BSG_PORT* port : node->second->get_ports())
                if (port->get_properties()->has_int_key("db_input_port_type") &&
                    port->get_connection_type() != BSG_PORT::NO_CONNECT)
                    ports.emplace_back(port->get_properties()->get_int("db_input_port_type"),
                                       port->get_bus_index());
        std::sort(ports.begin(), ports.end());
        std::map<int, std::vector<int>> left_out; // input port type -> bits
        for (unsigned place = 0; place < atom->get_number_of_iterms(); ++place) {
            const CDB_ATOM_ITERM* term = atom->get_input_term(place);
            if (term == nullptr || term->get_source() == nullptr)
                continue;
            const int port = static_cast<int>(term->get_port_type());
            // A term that is no bus bit (literal index 65535) is bit 0 of its port.
            const int bit = term->get_literal_index() == 65535 ? 0 : term->get_literal_index();
            if (!std::binary_search(ports.begin(), ports.end(), std::make_pair(port, bit)))
                left_out[port].push_back(bit);
        }
        if (left_out.empty())
            continue;
        const int type = atom->get_primitive_type();
        const DEV_PHYS_IMPL_ENUM implementation =
            atom->has_phys_impl() ? atom->get_phys_impl_enum() : static_cast<DEV_PHYS_IMPL_ENUM>(1);
        const WYS_PORT_MAP_RECORD* records = WYS_INFO::get_port_map(type, implementation);
        const int count = WYS_INFO::get_port_map_size(type, implementation);
        const std::string primitive = WYS_INFO::get_wysiwyg_string_name(type, DEV_FAMILY_INVALID);
        const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(atom->get_atom_type());
        const std::string kind =
            info != nullptr ? info->name : std::to_string(static_cast<int>(atom->get_atom_type()));
        for (const auto& entry : left_out) {
            int width = -1;
            for (int i = 0; records != nullptr && i < count; ++i)
                if (records[i].direction == 0 && static_cast<int>(records[i].port_type) == entry.first)
                    width = records[i].width;
            std::string why;
            if (count == 0)
                why = "no primitive port map describes atom kind " + kind;
            else if (width < 0)
                why = "the port map of primitive " + primitive + " has no input port " +
                      std::to_string(entry.first);
            else
                why = "the port map of primitive " + primitive + " gives the port " + std::to_string(width) +
                      (width == 1 ? " bit" : " bits");
            std::string bits;
            for (int bit : entry.second)
                bits += (bits.empty() ? "" : ", ") + std::to_string(bit);
            MSG_W msg;
            msg.fill_args("Atom \"%1!s!\" (%2!s!): input port %3!d! bit(s) %4!s! left out of the block "
                          "netlist: %5!s!",
                          atom->get_name().c_str(), kind.c_str(), entry.first, bits.c_str(), why.c_str());
            msg.set_id(ZEN_BLOCKNET_MSG_CONNECTION_LEFT_OUT);
            msg.post();
        }
    }
}

// The importer's steps between bsgi_init_project and bsgi_unload_project, which always follows.
void import(BSG_NETLIST& netlist, const ZEN_BLOCKNET_IMPORT_OPTIONS& options) {
    const std::vector<std::string> flows = flows_of(options);
    bsgi_init_project();
    try {
        bsgi_import_atom_netlist(&netlist);
        account_connections(netlist);
        if (!flows.empty())
            run_flows(netlist, flows, options.force_bits);
        if (!options.dump_fcd.empty()) {
            std::list<const char*> names;
            for (const std::string& name : options.dump_fcd)
                names.push_back(name.c_str());
            bsgi_dump_dkrn_fcd_block_info(&names);
        }
        netlist.commit_recipes_to_netlist();
        bsgi_optimize_bsg_netlist(&netlist);
        if (options.rename_pins) {
            check_pins_have_icd_names(netlist);
            bsgi_rename_pins_to_icd_names(&netlist);
        }
    } catch (...) {
        bsgi_unload_project();
        throw;
    }
    bsgi_unload_project();
}

void write_outputs(BSG_NETLIST& netlist, const std::string& folder, const std::string& revision,
                   ZEN_BLOCKNET_PROJECT_RESULT& result) {
    const std::string output = folder + "/" + CMP_OUTPUT_FOLDER_NAME;
    std::error_code ec;
    std::filesystem::create_directories(output, ec);
    if (ec)
        refuse("cannot make the output folder " + output + ": " + ec.message());
    const std::string verilog = fio_join_output_path(output, zen_blocknet_verilog_name(revision));
    const std::string json = fio_join_output_path(output, zen_blocknet_json_name(revision));
    // Both are one unit of the project's output set: written whole, then put in place together through
    // the project's journal, so a failed or killed run leaves the earlier pair or the new one.
    CMP_OUTPUT_COMMIT unit;
    std::string error;
    if (!unit.begin(folder, &error))
        refuse(error);
    FIO_OUTPUT_FILE verilog_file(verilog);
    FIO_OUTPUT_FILE json_file(json);
    for (FIO_OUTPUT_FILE* file : {&verilog_file, &json_file})
        if (!file->is_open())
            refuse("cannot write " + file->path() + ": " + file->reason() + "; " + CMP_EARLIER_OUTPUTS_KEPT_TEXT);
    netlist.write_verilog(verilog_file.stream());
    bsg_write_netlist_json(json_file.stream(), netlist);
    for (FIO_OUTPUT_FILE* file : {&verilog_file, &json_file})
        if (!file->commit())
            refuse("cannot write " + file->path() + ": " + file->reason() + "; " + CMP_EARLIER_OUTPUTS_KEPT_TEXT);
    if (!unit.commit(&error))
        refuse(error + "; " + CMP_EARLIER_OUTPUTS_KEPT_TEXT);
    result.verilog_path = verilog;
    result.json_path = json;
}

// The fitted project opened, its device current and its block netlist made; returns its revision.
std::string import_project(const std::string& folder, const ZEN_BLOCKNET_IMPORT_OPTIONS& options,
                           BSG_NETLIST& netlist, FIO_PROJECT_LOCK& lock) {
    // One run at a time on a project: a fit or an assembly is waited for a short time.
    std::string error;
    if (FIO_FILE_SYSTEM::exists(folder + "/") && !lock.acquire(folder, FIO_PROJECT_LOCK_WAIT_MS, &error))
        refuse(error);
    std::unique_ptr<CMP_PROJECT> project = zen_open_fitted_project(folder, &error);
    if (!project)
        refuse(error);
    if (!DMGR_UTILITY::create_device(project->get_assigned_part()))
        refuse("part " + project->get_device_assignment() + " is not in the device data");
    HDB_CMP_ACTION_PT_INSTANCE* cap = project->get_cap();
    cap->set_compile_status(COMPILE_STATUS_FIT_SUCCESSFUL);
    // The importer reaches the compile action point through the name manager.
    const bool name_manager_opened = !HDB_NAME_MGR::is_initialized();
    if (name_manager_opened)
        HDB_NAME_MGR::init(cap);
    try {
        import(netlist, options);
    } catch (...) {
        if (name_manager_opened)
            HDB_NAME_MGR::uninit();
        throw;
    }
    if (name_manager_opened)
        HDB_NAME_MGR::uninit();
    return project->get_revision_name();
}

// Runs the step; "" when it ended, else the one line saying why it stopped.
template <class STEP> std::string guarded(STEP step) {
    try {
        step();
        return "";
    } catch (const REFUSAL& refusal) {
        return refusal.text;
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& e) {
        return msg_format_internal_error(e);
    } catch (const std::exception& e) {
        return e.what();
    }
}

void run(const std::string& folder, const ZEN_BLOCKNET_IMPORT_OPTIONS& options,
         ZEN_BLOCKNET_PROJECT_RESULT& result) {
    FIO_PROJECT_LOCK lock;
    BSG_NETLIST netlist;
    const std::string revision = import_project(folder, options, netlist, lock);
    // What the import let go of goes back to the system before the writers take theirs.
    mem_give_back_free_heap();
    result.design = netlist.get_design_name();
    result.nodes = netlist.get_node_map().size();
    result.nets = netlist.get_net_map().size();
    result.pins = netlist.get_pins().size();
    write_outputs(netlist, folder, revision, result);
}

} // namespace

std::string zen_blocknet_verilog_name(const std::string& revision) {
    return revision + ".blocks.v";
}

std::string zen_blocknet_json_name(const std::string& revision) {
    return revision + ".blocks.json";
}

ZEN_BLOCKNET_PROJECT_RESULT zen_blocknet_from_project(const std::string& project_folder,
                                                      const ZEN_BLOCKNET_IMPORT_OPTIONS& options) {
    ZEN_BLOCKNET_PROJECT_RESULT result;
    result.error = guarded([&] { run(project_folder, options, result); });
    result.ok = result.error.empty();
    return result;
}

ZEN_BLOCKNET_PROJECT_RESULT zen_blocknet_from_project(const std::string& project_folder, bool rename_pins) {
    ZEN_BLOCKNET_IMPORT_OPTIONS options;
    options.rename_pins = rename_pins;
    return zen_blocknet_from_project(project_folder, options);
}

std::string zen_blocknet_import_project(const std::string& project_folder,
                                        const ZEN_BLOCKNET_IMPORT_OPTIONS& options, BSG_NETLIST& netlist) {
    return guarded([&] {
        FIO_PROJECT_LOCK lock;
        import_project(project_folder, options, netlist, lock);
    });
}

std::string zen_blocknet_import_project(const std::string& project_folder, bool rename_pins,
                                        BSG_NETLIST& netlist) {
    ZEN_BLOCKNET_IMPORT_OPTIONS options;
    options.rename_pins = rename_pins;
    return zen_blocknet_import_project(project_folder, options, netlist);
}

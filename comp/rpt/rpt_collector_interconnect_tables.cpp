// Register cascade chains, interconnect usage and logic-cell interconnection tables, and the interconnect
// rows of the resource usage summary.
#include "rpt_check.h"
#include "rpt_collector.h"
#include "rpt_manager.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicectl/dmgr_utility.h"
#include "gencore/gen_string.h"
#include "hierbase/hdb_instance_name.h"
#include "keyvaluebase/idb_database.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_texts.h"
#include "routenet/cdb_re_location_data.h"
#include "routenet/cdb_re_netlist.h"
#include "routenet/cdb_re_type_counts.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"advanced_report"};
} // namespace

namespace {

constexpr ulong32 VISITED = 0xf0000000u;
constexpr auto CASCADE_IN = static_cast<DB_INPUT_PORT_TYPE>(168);
constexpr auto CASCADE_OUT = static_cast<DB_OUTPUT_PORT_TYPE>(10);
constexpr int ELEMENT_EXPANDER = 252;

// A logic cell that can sit in a register cascade chain.
bool is_cascade_cell(const CDB_ATOM_NODE* atom) {
    return atom->is_lcell() && atom->implements(CASCADE_IN) && atom->implements(CASCADE_OUT);
}

// The cascade neighbour of a node, when it is a cascade cell not yet visited.
CDB_ATOM_NODE* unvisited_cascade_cell(CDB_ATOM_NODE* node) {
    return node != nullptr && is_cascade_cell(node) && !node->test_flags(VISITED) ? node : nullptr;
}

CDB_ATOM_NODE* upstream_of(const CDB_ATOM_NODE* atom) {
    const CDB_ATOM_ITERM* in = atom->get_input_term_by_type(CASCADE_IN, 0);
    const CDB_ATOM_OTERM* source = in != nullptr ? in->get_source() : nullptr;
    return source != nullptr ? source->get_my_node() : nullptr;
}

CDB_ATOM_NODE* downstream_of(const CDB_ATOM_NODE* atom) {
    const CDB_ATOM_OTERM* out = atom->get_output_term_by_type(CASCADE_OUT, 0);
    if (out == nullptr)
        return nullptr;
    for (auto it = out->begin_iterm_fanout(); it != out->end_iterm_fanout(); ++it)
        if (*it != nullptr && (*it)->is_used_as(CASCADE_IN))
            return (*it)->get_my_node();
    return nullptr;
}

std::string plural_of(const std::string& name) {
    const char last = name.empty() ? '\0' : name.back();
    return name + (last == 's' || last == 'x' ? "es" : "s");
}

// The short hierarchical name of each node, in order, joined by ", ".
std::string join_names(const std::vector<const CDB_ATOM_NODE*>& nodes) {
    std::string names;
    for (const CDB_ATOM_NODE* node : nodes) {
        if (node == nullptr || node->get_instance_name() == nullptr)
            continue;
        if (!names.empty())
            names += ", ";
        names += node->get_instance_name()->get_short_hpath();
    }
    return names;
}

} // namespace

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_register_cascade_chains_table() {
    std::unique_ptr<RDB_TABLE_OBJECT> table(create_table_object(RDB_REGISTER_CASCADE_CHAINS_TABLE_NAME));
    table->add_row(rpt_create_name_value_row(RDB_LENGTH, RDB_COUNT));
    RPT_CHECK(m_atom_netlist != NULL);
    for (CDB_ATOM_NODE* atom : m_atom_netlist->get_node_list()) {
        RPT_CHECK(atom != NULL);
        atom->clear_flags(VISITED);
    }
    // (length, chains) in the order each length is first met.
    std::vector<std::pair<int, int>> chains;
    for (CDB_ATOM_NODE* atom : m_atom_netlist->get_node_list()) {
        if (atom->test_flags(VISITED) || !is_cascade_cell(atom))
            continue;
        atom->set_flags(VISITED);
        if (atom->get_input_term_by_type(CASCADE_IN, 0) == nullptr &&
            atom->get_output_term_by_type(CASCADE_OUT, 0) == nullptr)
            continue;
        int length = 1;
        for (CDB_ATOM_NODE* node = unvisited_cascade_cell(upstream_of(atom)); node != nullptr;
             node = unvisited_cascade_cell(upstream_of(node))) {
            node->set_flags(VISITED);
            ++length;
        }
        for (CDB_ATOM_NODE* node = unvisited_cascade_cell(downstream_of(atom)); node != nullptr;
             node = unvisited_cascade_cell(downstream_of(node))) {
            node->set_flags(VISITED);
            ++length;
        }
        if (length <= 1)
            continue;
        auto found = std::find_if(chains.begin(), chains.end(),
                                  [length](const std::pair<int, int>& c) { return c.first == length; });
        if (found != chains.end())
            ++found->second;
        else
            chains.emplace_back(length, 1);
    }
    for (const auto& [length, count] : chains)
        table->add_row(rpt_create_name_value_row(gen_itoa(length, 10), gen_itoa(count, 10)));
    return table.release();
}

namespace {

// Panels 90 and 91: one row per device element of the right kind that the device offers, with the
// routing nodes of its routing-element type; the netlist is walked once for all types.
RDB_TABLE_OBJECT* collect_routing_usage_table(RPT_COLLECTOR& collector, const char* name, const char* column,
                                              bool interconnect) {
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector.create_table_object(name));
    table->add_row(rpt_create_string_row({column, RDB_USAGE}));
    const bool advanced_report = cfg_is_on("advanced_report", false);
    const DEV_DEVICE* device = collector.get_dev_device();
    const DEV_BASIC_INFO* basic_info = device != nullptr ? device->get_basic_info() : nullptr;
    CDB_CHIP_DB_ENTRY* chip = collector.get_cdb_chip();
    CDB_RE_NETLIST* routing = chip != nullptr ? chip->get_re_netlist() : nullptr;
    if (basic_info == nullptr || routing == nullptr || !routing->has_nodes())
        return table.release();
    const CDB_RE_TYPE_COUNTS counts(routing);
    for (DEV_ELEMENT_ENUM element : basic_info->get_element_enums()) {
        const DEV_ELEMENT_DESC* element_desc = basic_info->get_element_by_enum(element);
        if (element_desc == nullptr || !element_desc->is_valid_int_enum(2) ||
            !element_desc->is_valid_bool_enum(1) || !element_desc->get_bool_data(1) ||
            !element_desc->is_valid_bool_enum(2) || element_desc->get_bool_data(2) ||
            collector.is_interconnect_element(element) != interconnect || element == ELEMENT_EXPANDER ||
            (!element_desc->is_valid_string_enum(2) && !advanced_report) || element_desc->get_int_data(2) < 1)
            continue;
        if (!element_desc->is_valid_int_enum(14))
            RPT_FAIL("element_desc->is_valid_int_enum(DEV_ELEMENT_DESC_INT_CDB_RE_TYPE)");
        const int used =
            static_cast<int>(counts.get_count_of(static_cast<int>(element_desc->get_int_data(14))));
        table->add_row(
            rpt_create_string_row({plural_of(rpt_get_element_name(element)),
                                   rpt_format_usage(used, static_cast<int>(element_desc->get_int_data(2)))}));
    }
    if (!interconnect)
        if (RDB_TABLE_ROW* row = rpt_create_direct_link_row(routing, basic_info))
            table->add_row(row);
    collector.recount_driver_usage_row(table.get());
    rpt_sort_table_by_column(table.get(), column);
    return table.release();
}

} // namespace

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_interconnect_usage_summary_table() {
    return collect_routing_usage_table(*this, RDB_INTERCONNECT_USAGE_SUMMARY_TABLE_NAME,
                                       RDB_TBLHDR_INTERCONNECT_RESOURCE_TYPE, true);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_other_routing_usage_summary_table() {
    return collect_routing_usage_table(*this, RDB_OTHER_ROUTING_USAGE_SUMMARY_TABLE_NAME,
                                       RDB_TBLHDR_OTHER_ROUTING_RESOURCE_TYPE, false);
}

void RPT_COLLECTOR::recount_driver_usage_row(RDB_TABLE_OBJECT* table) {
    RDB_TABLE_ROW* row = table->find_row(rpt_get_element_name(static_cast<DEV_ELEMENT_ENUM>(300)) + "s");
    if (row == nullptr)
        return;
    int available = 0;
    const DEV_BASIC_INFO* basic_info = m_dev_device != nullptr ? m_dev_device->get_basic_info() : nullptr;
    const DEV_ELEMENT_DESC* plls = basic_info != nullptr ? basic_info->get_element_by_enum(50) : nullptr;
    if (plls != nullptr && plls->is_valid_int_enum(2) && plls->get_int_data(2) > 0) {
        const DEV_DIE_INFO* die_info = m_dev_device->get_die_info();
        RPT_CHECK(die_info != NULL);
        const ulong32 count = static_cast<ulong32>(plls->get_int_data(2));
        for (ulong32 i = 0; i < count; ++i) {
            const ulong32 gid = die_info->get_global_id(50, i);
            if (gid != DEV_ILLEGAL_GLOBAL_ID && die_info->is_global_id_enabled(gid) &&
                static_cast<int>(die_info->get_phys_impl_enum(gid)) == 31)
                ++available;
        }
    }
    std::unordered_set<unsigned> sources;
    const CGA_INTERFACE* settings = cga_current_interface();
    if (m_atom_netlist != nullptr && settings != nullptr) {
        for (const CDB_ATOM_NODE* atom : m_atom_netlist->get_node_list()) {
            bool value = false;
            if (atom == nullptr || atom->get_atom_type() != 66 ||
                !settings->get_bool_data(atom, static_cast<CGA_BOOL_DATA_ENUM>(36), &value))
                continue;
            const CDB_ATOM_ITERM* iterm =
                atom->get_any_input_term_at_type(static_cast<DB_INPUT_PORT_TYPE>(33));
            const CDB_ATOM_OTERM* source = iterm != nullptr ? iterm->get_source() : nullptr;
            const CDB_ATOM_NODE* node = source != nullptr ? source->get_my_node() : nullptr;
            if (node != nullptr && node->get_atom_type() == 50)
                sources.insert(node->get_id());
        }
    }
    const int used = static_cast<int>(sources.size());
    // The rows of these tables hold text cells only.
    auto* cell = dynamic_cast<RDB_TABLE_STRING_ELEMENT*>((*row)[row->size() - 1]);
    RPT_CHECK(cell != NULL);
    cell->set_string(rpt_format_usage(used, available));
}

RDB_TABLE_ROW* rpt_create_direct_link_row(CDB_RE_NETLIST* re_netlist, const DEV_BASIC_INFO* basic_info) {
    RPT_CHECK(re_netlist != NULL);
    RPT_CHECK(basic_info != NULL);
    const int used = static_cast<int>(CDB_RE_TYPE_COUNTS::count_driven_from(re_netlist, 191, 46));
    const DEV_ELEMENT_DESC* links = basic_info->get_element_by_enum(276);
    const int available =
        links != nullptr && links->is_valid_int_enum(2) ? static_cast<int>(links->get_int_data(2)) : 0;
    if (used < 1 || available < 1)
        return nullptr;
    return rpt_create_string_row({std::string(RDB_DIRECT_LINK) + "s", rpt_format_usage(used, available)});
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_lc_interconnection_table() {
    std::unique_ptr<RDB_TABLE_OBJECT> table(create_table_object(RDB_LC_INTERCONNECTION_TABLE_NAME));
    table->add_row(
        rpt_create_string_row({RDB_TBLHDR_LAB, RDB_TBLHDR_LCELL, RDB_TBLHDR_INPUT, RDB_TBLHDR_OUTPUT}));
    RPT_CHECK(m_atom_netlist != NULL);
    for (CDB_ATOM_NODE* atom : m_atom_netlist->get_node_list()) {
        RPT_CHECK(atom != NULL);
        if (!atom->is_macrocell() || atom->get_location_index() == ZEN_ALL_ONES)
            continue;
        table->add_row(
            rpt_create_string_row({rpt_format_lab_name(static_cast<int>(rpt_get_atom_lab_location(atom))),
                                   CUT_RPT_UTILITY::get_atom_location_name(atom, false, false),
                                   rpt_get_fanin_names(atom), rpt_get_fanout_names(atom)}));
    }
    rpt_sort_table_by_column(table.get(), RDB_TBLHDR_LAB);
    return table.release();
}

std::string rpt_format_lab_name(int n) {
    const int quotient = n / 26;
    RPT_CHECK(quotient < 26);
    return stl_sprintf("%c%c", quotient == 0 ? ' ' : 'A' + quotient - 1, 'A' + n % 26);
}

std::string rpt_get_fanin_names(CDB_ATOM_NODE* atom) {
    RPT_CHECK(atom != NULL);
    std::vector<const CDB_ATOM_NODE*> nodes;
    for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it) {
        const CDB_ATOM_OTERM* source = *it != nullptr ? (*it)->get_source() : nullptr;
        if (source != nullptr)
            nodes.push_back(source->get_my_node());
    }
    return join_names(nodes);
}

std::string rpt_get_fanout_names(CDB_ATOM_NODE* atom) {
    RPT_CHECK(atom != NULL);
    std::vector<const CDB_ATOM_NODE*> nodes;
    for (auto o = atom->begin_oterm(); o != atom->end_oterm(); ++o)
        if (*o != nullptr)
            for (auto it = (*o)->begin_iterm_fanout(); it != (*o)->end_iterm_fanout(); ++it)
                if (*it != nullptr)
                    nodes.push_back((*it)->get_my_node());
    return join_names(nodes);
}

void RPT_COLLECTOR::add_interconnect_usage_rows(RDB_TABLE_OBJECT* table) {
    CDB_RE_NETLIST* routing = m_cdb_chip != nullptr ? m_cdb_chip->get_re_netlist() : nullptr;
    const bool routed = routing != nullptr && routing->has_nodes();
    if (IDB_DATABASE* database = IDB_DATABASE::get_instance(); database != nullptr && routed) {
        int values[6] = {0, 0, 0, 0, 0, 0};
        const int fields[6] = {5, 4, 7, 6, 9, 8};
        bool all = true;
        for (int i = 0; i < 6 && all; ++i)
            all = database->get_global_data(IDB_FIELD(0, fields[i]), values[i]);
        if (all) {
            table->add_row(rpt_create_name_value_row(
                RDB_DETAILED_INTERCONNECT_AVERAGE_USAGE,
                stl_sprintf("%d%% / %d%% / %d%%", values[0], values[2], values[4])));
            table->add_row(rpt_create_name_value_row(
                RDB_DETAILED_INTERCONNECT_PEAK_USAGE,
                stl_sprintf("%d%% / %d%% / %d%%", values[1], values[3], values[5])));
        }
    }
    if (!m_device_info->is_family_fixara() || !routed)
        return;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    for (const CDB_RE_NODE* node : routing->get_node_list()) {
        if (node == nullptr)
            RPT_FAIL("Got a NULL CDB_RE_NODE in the RE list");
        if (node->get_re_type() != 395)
            continue;
        const CDB_RE_LOCATION_DATA* src_loc = CDB_RE_LOCATION_DATA::get_ptr(node);
        RPT_CHECK(src_loc != NULL);
        if (!src_loc->has_physical_path_location())
            continue;
        for (const CDB_RE_PHYSICAL_PATH_SEGMENT& segment : src_loc->get_physical_path_segments()) {
            const float length = static_cast<float>(segment.get_length()) / 1000.0f;
            if (segment.get_layer() == CDB_RE_PHYSICAL_PATH_SEGMENT::HORIZONTAL) {
                horizontal += length;
            } else {
                const int layer = segment.get_layer();
                RPT_CHECK(layer == CDB_RE_PHYSICAL_PATH_SEGMENT::VERTICAL);
                vertical += length;
            }
        }
    }
    table->add_row(rpt_create_name_value_row(RDB_HORIZONTAL_INTERCONNECT_LENGTH,
                                             stl_sprintf("%.2f microns", static_cast<double>(horizontal))));
    table->add_row(rpt_create_name_value_row(RDB_VERTICAL_INTERCONNECT_LENGTH,
                                             stl_sprintf("%.2f microns", static_cast<double>(vertical))));
}

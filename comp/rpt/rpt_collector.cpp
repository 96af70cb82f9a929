#include "rpt_collector.h"
#include "rpt_check.h"

#include "rpt_memory.h"

#include "atomfam_obrin/cdb_atom_obrin_mcell.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "devicectl/dmgr_utility.h"
#include "devicetext/dev_strings.h"
#include "diegraph/dkrn_die_info.h"
#include "filecore/fio_path.h"
#include "gencore/gen_string.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "msgcore/msg_post.h"
#include "netutil/cut_atom_dumper.h"
#include "netutil/cut_atom_util.h"
#include "netutil/cut_clkbuf_util.h"
#include "netutil/cut_lcell_util.h"
#include "netutil/cut_rpt_utility.h"
#include "ramcheck/rutil_ram_estimator.h"
#include "reportbase/rdb_texts.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"
#include "ztl_enum_sys.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <set>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"pin_table_display_debug_location", "rpt_dump_initial_netlist"};
} // namespace

namespace {

constexpr const char* TAG = "RPT";

// Memory-tracking tag of the library.
const MEM_INITIALIZER s_mem_initializer(TAG);

// Column of the sort in progress.
int s_col_number = -1;

RDB_TABLE_STRING_ELEMENT* new_string_element(const std::string& text) {
    RDB_TABLE_STRING_ELEMENT* e =
        mem_new_wrapper<RDB_TABLE_STRING_ELEMENT>("RDB_TABLE_ELEMENT", __FILE__, text);
    if (e == nullptr)
        RPT_FAIL("e != NULL");
    return e;
}

RDB_TABLE_ROW* new_row() {
    RDB_TABLE_ROW* row = mem_new_wrapper<RDB_TABLE_ROW>("RDB_TABLE_ROW", __FILE__);
    if (row == nullptr)
        RPT_FAIL("row != NULL");
    return row;
}

// Die data of one kind: load it when it is missing and tell whether it was there before.
bool ensure_die_data(DEV_DIE_INFO* die_info, int type, const char* debug_line, const char* check_text,
                     int line) {
    if (die_info->is_data_loaded(type))
        return true;
    rpt_debug("%s", debug_line);
    die_info->load_data(type);
    if (!die_info->is_data_loaded(type))
        MSG_INTERNAL_ERROR::report(check_text, "RPT", __FILE__, line);
    return false;
}

void release_die_data(DEV_DIE_INFO* die_info, int type, const char* debug_line, const char* check_text,
                      int line) {
    rpt_debug("%s", debug_line);
    die_info->unload(type);
    if (die_info->is_data_loaded(type))
        MSG_INTERNAL_ERROR::report(check_text, "RPT", __FILE__, line);
}

// The die information of the current device; null without one.
DEV_DIE_INFO* current_die_info() {
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    return device != nullptr ? device->get_die_info() : nullptr;
}

const DEV_ELEMENT_DESC* current_element_desc(int element) {
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_BASIC_INFO* basic = device != nullptr ? device->get_basic_info() : nullptr;
    return basic != nullptr ? basic->get_element_by_enum(element) : nullptr;
}

// Clock regions of a type on a die; null without die information or die graph. A die graph without
// clock-region information is an internal error.
const DKRN_CLOCK_REGION_INFO* clock_region_info(const DEV_DIE_INFO* die_info) {
    if (die_info == nullptr)
        return nullptr;
    const DKRN_DIE_INFO* krn = die_info->get_krn_die_info();
    if (krn == nullptr)
        return nullptr;
    const DKRN_CLOCK_REGION_INFO* krn_clock_region_info = krn->get_place_info()->get_clock_region_info();
    RPT_CHECK(krn_clock_region_info != NULL);
    return krn_clock_region_info;
}

bool location_xy(const DEV_DIE_INFO* die_info, ulong32 gid, long32& x, long32& y) {
    DEV_LOCATION loc;
    if (gid == DEV_ILLEGAL_GLOBAL_ID || !die_info->get_location(gid, loc))
        return false;
    x = loc[DEV_LOCATION_X];
    y = loc[DEV_LOCATION_Y];
    return true;
}

// Index of the first region that contains (x, y), or -1.
int find_region(const std::vector<DKRN_CLOCK_REGION>& regions, long32 x, long32 y) {
    for (std::size_t i = 0; i < regions.size(); ++i)
        if (regions[i].contains(x, y))
            return static_cast<int>(i);
    return -1;
}

// The quadrant regions: type 1, or type 6 when there is none of type 1.
std::vector<DKRN_CLOCK_REGION> quadrant_regions(const DKRN_CLOCK_REGION_INFO* info) {
    std::vector<DKRN_CLOCK_REGION> regions = info->get_regions(1);
    if (regions.empty())
        regions = info->get_regions(6);
    return regions;
}

// 0-based region of the atom's location among the regions of a type; 0 when none contains it.
int region_of_atom(const CDB_ATOM_NODE* atom, const DEV_DEVICE* device, int type) {
    const DEV_DIE_INFO* die_info = device != nullptr ? device->get_die_info() : nullptr;
    const DKRN_CLOCK_REGION_INFO* info = clock_region_info(die_info);
    long32 x = 0, y = 0;
    if (info == nullptr || atom == nullptr || !location_xy(die_info, atom->get_location_index(), x, y))
        return 0;
    return std::max(0, find_region(info->get_regions(type), x, y));
}

bool oterm_has_global_fanout(const CDB_ATOM_OTERM* oterm) {
    for (const CDB_ATOM_ITERM* iterm : oterm->get_fanout())
        if (iterm->is_global())
            return true;
    return false;
}

bool oterm_drives_global(const CDB_ATOM_OTERM* oterm, std::set<const CDB_ATOM_NODE*>& visited_wires);

bool node_drives_global(const CDB_ATOM_NODE* node, std::set<const CDB_ATOM_NODE*>& visited_wires) {
    for (auto it = node->begin_oterm(); it != node->end_oterm(); ++it)
        if (*it != nullptr && oterm_drives_global(*it, visited_wires))
            return true;
    return false;
}

// A fed input is global, feeds (as kind 69) a clock buffer without clock select whose kind-22 output has
// global fan-out, or feeds a router-created wire that drives a global. Wires are followed once each.
bool oterm_drives_global(const CDB_ATOM_OTERM* oterm, std::set<const CDB_ATOM_NODE*>& visited_wires) {
    for (const CDB_ATOM_ITERM* iterm : oterm->get_fanout()) {
        if (iterm->is_global())
            return true;
        const CDB_ATOM_NODE* atom = iterm->get_my_node();
        if (atom == nullptr)
            continue;
        if (iterm->is_used_as(static_cast<DB_INPUT_PORT_TYPE>(69)) && atom->is_clkbuf() &&
            !CUT_CLKBUF_UTIL::does_clkbuf_use_clkselect(atom)) {
            for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
                if (*it != nullptr && (*it)->is_used_as(static_cast<DB_OUTPUT_PORT_TYPE>(22)) &&
                    oterm_has_global_fanout(*it))
                    return true;
        }
        if (CUT_LCELL_UTIL::atom_is_router_created_wire(atom) && visited_wires.insert(atom).second &&
            node_drives_global(atom, visited_wires))
            return true;
    }
    return false;
}

const char* global_type_text(int global_type) {
    const char* text = astr_lookup_user_string("CDB_GLOBAL_TYPE_ENUM", global_type);
    return text != nullptr ? text : "";
}

} // namespace

// Module statics of the report library.
const bool rpt_s_pin_table_display_debug_location = cfg_is_on("pin_table_display_debug_location", false);
const std::string rpt_s_unassigned_text = RDB_UNASSIGNED;
const std::string rpt_s_lutram_name_text = RDB_RAM_LUTRAM_NAME;
const std::string rpt_s_empty_string;

// ---------------------------------------------------------------------------------------------------------
// Collector object

RPT_COLLECTOR::RPT_COLLECTOR(CMP_FACADE* facade, RPT_DEVICE_INFO* info) : m_facade(facade) {
    RPT_CHECK(m_facade != NULL);
    m_action_point = m_facade->get_cap_instance();
    if (m_action_point != nullptr) {
        CDB_DB_ENTRIES* db_entries = CDB_CMP_ENTRY::get_db_entries(m_action_point);
        RPT_CHECK(db_entries != NULL);
        m_cdb_chip = db_entries->get_chip_db_entry(0);
        RPT_CHECK(m_cdb_chip != NULL);
        m_atom_netlist = m_cdb_chip->get_atom_netlist();
    }
    const CDB_RE_NETLIST* re_netlist = m_cdb_chip != nullptr ? m_cdb_chip->get_re_netlist() : nullptr;
    m_routing_netlist_empty =
        (re_netlist == nullptr || !re_netlist->has_nodes()) && !m_facade->is_check_ios();
    m_atom_counter.count_used_resources(m_atom_netlist);
    m_dev_device = DMGR_UTILITY::get_current_device();
    if (m_action_point != nullptr) {
        m_base_device_family = m_facade->get_base_family();
        RPT_CHECK(m_base_device_family != DEV_FAMILY_INVALID);
        CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW* view = m_facade->get_internal_family_view();
        m_internal_device_family = view != nullptr ? view->get_internal_family_enum() : DEV_FAMILY_INVALID;
        RPT_CHECK(m_internal_device_family != DEV_FAMILY_INVALID);
    }
    m_device_info = info;
    RPT_CHECK(m_device_info != 0);
    // Held here until construction can no longer fail.
    std::unique_ptr<CUT_ATOM_IO> cut_io;
    if (CUT_ATOM_IO::is_available(m_base_device_family))
        cut_io.reset(
            CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(), m_base_device_family, false));

    if (cfg_is_on("rpt_dump_initial_netlist", false) && m_cdb_chip != nullptr) {
        // The dump name is joined as a plain file name, so the file stays in the output folder.
        const std::string path = fio_join_output_path(m_facade->get_output_path().directory(),
                                                      m_facade->get_dump_name() + ".rpt_dump");
        CUT_ATOM_DUMPER(m_cdb_chip).dump_netlist(path);
    }

    DEV_DIE_INFO* die_info = m_dev_device != nullptr ? m_dev_device->get_die_info() : nullptr;
    if (m_atom_netlist != nullptr && die_info != nullptr) {
        for (const CDB_ATOM_NODE* atom : m_atom_netlist->get_node_list()) {
            if (atom == nullptr || !atom->is_clkbuf() || atom->get_location_index() == ZEN_ALL_ONES)
                continue;
            long32 value = -1;
            die_info->get_int_data(atom->get_location_index(), 6, &value);
            m_atom_location_attribute[static_cast<int>(atom->get_id())] = static_cast<int>(value);
        }
    }
    m_cut_io = cut_io.release();
}

RPT_COLLECTOR::~RPT_COLLECTOR() noexcept(false) {
    if (m_lab_vector != nullptr) {
        for (RPT_LAB* lab : *m_lab_vector)
            delete lab;
        delete m_lab_vector;
        m_lab_vector = nullptr;
    }
    delete m_ram_estimator;
    m_ram_estimator = nullptr;
    m_device_info = nullptr;
    for (RPT_LOGICAL_MEMORY* memory : m_memory_list)
        delete memory;
    m_memory_list.clear();
    m_memory_by_name.clear();
    // The I/O utility goes before the die data, whose unloading may stop the run.
    delete m_cut_io;
    m_cut_io = nullptr;
    m_atom_location_attribute.clear();
    unload_die_data();
}

void RPT_COLLECTOR::unload_die_data() {
    // The collector's device may be gone by now; its data went with it.
    if (m_dev_device == nullptr || m_dev_device != DMGR_UTILITY::get_current_device())
        return;
    DEV_DIE_INFO* die_info = m_dev_device->get_die_info();
    if (m_route_data_was_loaded && m_place_data_was_loaded && m_gid_data_was_loaded)
        return;
    RPT_CHECK(die_info != NULL);
    if (!m_route_data_was_loaded && !has_basic_info_bool(25))
        release_die_data(die_info, DEV_DIE_INFO_TYPE_ROUTE,
                         "Routing info had to be loaded, so unload it since it's no longer needed...",
                         "!die_info->is_data_loaded( DEV_DIE_INFO_TYPE_ROUTE )", __LINE__);
    if (!m_place_data_was_loaded)
        release_die_data(die_info, DEV_DIE_INFO_TYPE_PLACE,
                         "Placement info had to be loaded, so unload it since it's no longer needed...",
                         "!die_info->is_data_loaded( DEV_DIE_INFO_TYPE_PLACE )", __LINE__);
    if (!m_gid_data_was_loaded)
        release_die_data(die_info, DEV_DIE_INFO_TYPE_GID_DATABASE,
                         "GID database info had to be loaded, so unload it since it's no longer needed...",
                         "!die_info->is_data_loaded( DEV_DIE_INFO_TYPE_GID_DATABASE )", __LINE__);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::create_table_object(const std::string& name) {
    RDB_TABLE_OBJECT* table_object = mem_new_wrapper<RDB_TABLE_OBJECT>("RDB_TABLE_OBJECT", __FILE__, name);
    RPT_CHECK(table_object != NULL);
    return table_object;
}

RDB_CHART_TABLE_OBJECT* RPT_COLLECTOR::create_chart_object(const std::string& name,
                                                           const std::string& x_title,
                                                           const std::string& y_title, int bins) {
    RDB_CHART_TABLE_OBJECT* chart =
        mem_new_wrapper<RDB_CHART_TABLE_OBJECT>("RDB_TABLE_OBJECT", __FILE__, name, bins);
    RPT_CHECK(chart != NULL);
    chart->add_string_row(x_title.c_str(), y_title.c_str(), RDB_ROW_END);
    return chart;
}

void RPT_COLLECTOR::fill_usage_entry(RPT_USAGE_ENTRY& entry, const std::string& name, int used,
                                     DEV_ELEMENT_ENUM element, bool allow_over) {
    entry.name = name;
    entry.available = CUT_RPT_UTILITY::get_dev_elements_available(element);
    entry.used = allow_over ? used : std::min(used, entry.available);
}

void RPT_COLLECTOR::fill_element_usage_entry(RPT_USAGE_ENTRY& entry, int used, DEV_ELEMENT_ENUM element) {
    entry.name = rpt_get_element_name(element) + "s";
    entry.used = used;
    entry.available = CUT_RPT_UTILITY::get_dev_elements_available(element);
}

void RPT_COLLECTOR::fill_counted_usage_entry(RPT_USAGE_ENTRY& entry, DEV_ELEMENT_ENUM element) {
    const std::int64_t count = m_atom_counter.get_count_of(element);
    fill_element_usage_entry(entry, count > INT_MAX ? INT_MAX : static_cast<int>(count), element);
}

void RPT_COLLECTOR::load_routing_and_placement_data() {
    DEV_DIE_INFO* die_info = m_dev_device != nullptr ? m_dev_device->get_die_info() : nullptr;
    if (die_info == nullptr)
        return;
    if (!has_basic_info_bool(25))
        m_route_data_was_loaded =
            ensure_die_data(die_info, DEV_DIE_INFO_TYPE_ROUTE,
                            "Routing info is not loaded... Loading routing data...",
                            "die_info->is_data_loaded( DEV_DIE_INFO_TYPE_ROUTE )", __LINE__) &&
            m_route_data_was_loaded;
    m_place_data_was_loaded =
        ensure_die_data(die_info, DEV_DIE_INFO_TYPE_PLACE,
                        "Placement info is not loaded... Loading placement data...",
                        "die_info->is_data_loaded( DEV_DIE_INFO_TYPE_PLACE )", __LINE__) &&
        m_place_data_was_loaded;
}

void RPT_COLLECTOR::load_gid_database_data() {
    DEV_DIE_INFO* die_info = m_dev_device != nullptr ? m_dev_device->get_die_info() : nullptr;
    if (die_info == nullptr)
        return;
    m_gid_data_was_loaded =
        ensure_die_data(die_info, DEV_DIE_INFO_TYPE_GID_DATABASE,
                        "GID database info is not loaded... Loading gid database data...",
                        "die_info->is_data_loaded( DEV_DIE_INFO_TYPE_GID_DATABASE )", __LINE__) &&
        m_gid_data_was_loaded;
}

bool RPT_COLLECTOR::has_basic_info_bool(int id) const {
    RPT_CHECK(m_dev_device != NULL);
    const DEV_BASIC_INFO* basic = m_dev_device->get_basic_info();
    return basic != nullptr && basic->is_valid_bool_enum(id) && basic->get_bool_data(id);
}

bool RPT_COLLECTOR::is_interconnect_element(DEV_ELEMENT_ENUM element) const {
    const DEV_BASIC_INFO* basic = m_dev_device != nullptr ? m_dev_device->get_basic_info() : nullptr;
    const DEV_ELEMENT_DESC* desc = basic != nullptr ? basic->get_element_by_enum(element) : nullptr;
    if (desc == nullptr || !desc->is_valid_int_enum(23))
        return false;
    const long32 kind = desc->get_int_data(23);
    return kind == 4 || kind == 5 || kind == 6;
}

bool RPT_COLLECTOR::has_global_fanout(CDB_ATOM_OTERM* oterm) const {
    return oterm != nullptr && oterm_has_global_fanout(oterm);
}

int RPT_COLLECTOR::get_atom_location_attribute(int atom_id) const {
    auto it = m_atom_location_attribute.find(atom_id);
    return it == m_atom_location_attribute.end() ? -1 : it->second;
}

// ---------------------------------------------------------------------------------------------------------
// Pending-row builder

RPT_TABLE_ROW_UTILITY::~RPT_TABLE_ROW_UTILITY() {
    if (m_row == nullptr)
        return;
    for (RDB_TABLE_ELEMENT* element : *m_row)
        delete element;
    delete m_row;
}

RDB_TABLE_ROW* RPT_TABLE_ROW_UTILITY::row() {
    if (m_row == nullptr) {
        m_row = new_row();
        m_row->reserve(8);
    }
    return m_row;
}

void RPT_TABLE_ROW_UTILITY::add_element(RDB_TABLE_ELEMENT* element) {
    RPT_CHECK(element != NULL);
    row()->push_back(element);
}

void RPT_TABLE_ROW_UTILITY::add_elements(const std::vector<RDB_TABLE_ELEMENT*>& elements) {
    for (RDB_TABLE_ELEMENT* element : elements)
        add_element(element);
}

void RPT_TABLE_ROW_UTILITY::add_string(const char* text) {
    add_string(std::string(text != nullptr ? text : ""));
}

void RPT_TABLE_ROW_UTILITY::add_string(const std::string& text) {
    RDB_TABLE_ROW* r = row();
    r->push_back(new_string_element(text));
}

void RPT_TABLE_ROW_UTILITY::add_int(int value) {
    RDB_TABLE_ROW* r = row();
    RDB_TABLE_INT_ELEMENT* e = mem_new_wrapper<RDB_TABLE_INT_ELEMENT>("RDB_TABLE_ELEMENT", __FILE__, value);
    RPT_CHECK(e != NULL);
    r->push_back(e);
}

void RPT_TABLE_ROW_UTILITY::add_iname(const HDB_INSTANCE_NAME* name) {
    RDB_TABLE_ROW* r = row();
    RDB_TABLE_INAME_ELEMENT* e =
        mem_new_wrapper<RDB_TABLE_INAME_ELEMENT>("RDB_TABLE_ELEMENT", __FILE__, name);
    RPT_CHECK(e != NULL);
    r->push_back(e);
}

void RPT_TABLE_ROW_UTILITY::add_strings(unsigned count, const char* const* texts) {
    for (unsigned i = 0; i < count; ++i)
        add_string(texts[i]);
}

void RPT_TABLE_ROW_UTILITY::commit(RDB_TABLE_OBJECT* table) {
    if (m_row == nullptr)
        return;
    RPT_CHECK(table != NULL);
    RDB_TABLE_ROW* pending = m_row;
    m_row = nullptr;
    // A large table holds many rows: each keeps only the room of its cells.
    pending->shrink_to_fit();
    table->add_row(pending);
}

// ---------------------------------------------------------------------------------------------------------
// Histogram

RPT_HISTOGRAM_CHART::RPT_HISTOGRAM_CHART(const std::string& name, const std::string& x_title,
                                         const std::string& y_title, int bins)
    : m_n_bin(bins), m_name(name), m_x_title(x_title), m_y_title(y_title) {}

RPT_HISTOGRAM_CHART::~RPT_HISTOGRAM_CHART() = default;

void RPT_HISTOGRAM_CHART::add_value(unsigned sample) {
    m_samples.push_back(static_cast<int>(sample));
}

RDB_CHART_TABLE_OBJECT* RPT_HISTOGRAM_CHART::fill_bins() {
    for (int sample : m_samples)
        m_max_value = std::max(m_max_value, sample);
    if (m_samples.empty() || m_max_value < 1)
        return nullptr;

    // A requested bin count below 1 would divide by zero below.
    RPT_CHECK(m_n_bin > 0);
    const int span = m_max_value - m_low_value;
    if (m_max_value >= m_n_bin) {
        m_bin_width = (span + m_n_bin) / m_n_bin;
    } else {
        m_bin_width = 1;
        m_n_bin = span + 1;
    }
    // Narrow the bins while a tenth of the range would stay empty; width 1 always ends the loop.
    while (static_cast<long long>(m_n_bin) * m_bin_width * 9 / 10 > m_max_value) {
        --m_bin_width;
        m_n_bin = (span + m_bin_width) / m_bin_width;
    }

    m_bin_counts.assign(m_n_bin, 0);
    for (int sample : m_samples) {
        const int bin_no = (sample - m_low_value) / m_bin_width;
        RPT_CHECK(bin_no < m_n_bin);
        ++m_bin_counts[bin_no];
    }

    RPT_CHECK(m_n_bin > 0);
    m_chart = mem_new_wrapper<RDB_CHART_TABLE_OBJECT>("RDB_TABLE_OBJECT", __FILE__, m_name, m_n_bin);
    RPT_CHECK(m_chart != 0);
    m_chart->add_string_row(m_x_title.c_str(), m_y_title.c_str(), RDB_ROW_END);
    int low = m_low_value;
    char label[64];
    for (int i = 0; i < m_n_bin; ++i) {
        if (m_bin_width > 1)
            std::snprintf(label, sizeof label, "%d - %d", low, low + m_bin_width - 1);
        else
            std::snprintf(label, sizeof label, "%d", i + m_low_value);
        m_chart->add_row(label, m_bin_counts[i]);
        low += m_bin_width;
    }
    return m_chart;
}

// ---------------------------------------------------------------------------------------------------------
// Rows and texts

RDB_TABLE_ROW* rpt_create_name_value_row(const std::string& name, const std::string& value) {
    return rpt_create_string_row({name, value});
}

RDB_TABLE_ROW* rpt_create_string_row(const std::vector<std::string>& texts) {
    RDB_TABLE_ROW* row = new_row();
    for (const std::string& text : texts) {
        RDB_TABLE_STRING_ELEMENT* e =
            mem_new_wrapper<RDB_TABLE_STRING_ELEMENT>("RDB_TABLE_ELEMENT", __FILE__, text);
        if (e == nullptr) {
            for (RDB_TABLE_ELEMENT* made : *row)
                delete made;
            delete row;
            RPT_FAIL("e != NULL");
        }
        row->push_back(e);
    }
    return row;
}

RDB_TABLE_ROW* rpt_create_colored_string_row(const std::vector<std::string>& texts,
                                             const std::vector<RPT_COLOR_PAIR>& colors) {
    if (texts.size() != colors.size())
        RPT_FAIL("String vec & color vec size mismatch");
    RDB_TABLE_ROW* row = rpt_create_string_row(texts);
    for (std::size_t i = 0; i < row->size(); ++i) {
        (*row)[i]->set_foreground(colors[i].first);
        (*row)[i]->set_background(colors[i].second);
    }
    return row;
}

RDB_TABLE_ROW* rpt_create_empty_row() {
    return rpt_create_name_value_row(" ", " ");
}

RDB_TABLE_ROW* rpt_create_count_row(const std::string& name, const unsigned& count, int radix) {
    return rpt_create_name_value_row(name, rpt_group_digits(static_cast<int>(count), radix));
}

RDB_TABLE_ROW* rpt_create_usage_row(const std::string& name, const int& used, const int& available,
                                    const bool& split, const bool& force) {
    if (available <= 0 && used <= 0 && !force)
        return nullptr;
    if (!split)
        return rpt_create_name_value_row(name, rpt_format_usage(used, available));
    std::string text;
    std::string percent;
    rpt_format_usage_and_percent(used, available, text, percent);
    return rpt_create_string_row({name, text, percent});
}

RDB_TABLE_ROW* rpt_create_usage_entry_row(const RPT_USAGE_ENTRY& entry) {
    return rpt_create_usage_row(entry.name, entry.used, entry.available, entry.split, false);
}

std::string rpt_group_digits(int value, int radix) {
    const std::string digits = gen_itoa(value, radix);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t from_right = digits.size() - i;
        if (i > 0 && from_right % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

void rpt_format_usage_and_percent(int used, int total, std::string& text, std::string& percent) {
    const std::string u = rpt_group_digits(used, 10);
    const std::string t = rpt_group_digits(total, 10);
    if (total != 0) {
        text = u + " / " + t;
        const double p = static_cast<double>(used) / static_cast<double>(total) * 100.0;
        if (used != 0 && p < 1.0)
            percent = "< 1 %";
        else
            percent = std::to_string(static_cast<int>(p + 0.5)) + " %";
    } else if (used != 0) {
        text = u;
        percent.clear();
    } else {
        text = "0 / 0";
        percent = "--";
    }
}

std::string rpt_format_usage(int used, int total) {
    std::string text;
    std::string percent;
    rpt_format_usage_and_percent(used, total, text, percent);
    if (total == 0 && used != 0)
        return text;
    return text + " ( " + percent + " )";
}

namespace {

bool rpt_compare_rows(const RDB_TABLE_ROW* row1, const RDB_TABLE_ROW* row2) {
    RPT_CHECK(row1 != NULL);
    RPT_CHECK(row2 != NULL);
    if (!(s_col_number >= 0 && static_cast<std::size_t>(s_col_number) < row1->size() &&
          static_cast<std::size_t>(s_col_number) < row2->size()))
        RPT_FAIL("s_col_number >= 0 && s_col_number < row1->size() && s_col_number < row2->size()");
    std::string scratch1, scratch2;
    return (*row1)[s_col_number]->view_string(scratch1) < (*row2)[s_col_number]->view_string(scratch2);
}

} // namespace

void rpt_sort_table_by_column(RDB_TABLE_OBJECT* table, const std::string& column_title) {
    RPT_CHECK(table != NULL);
    const RDB_TABLE_ROW* row = table->get_row(0);
    RPT_CHECK(row != NULL);
    int column = -1;
    for (std::size_t i = 0; i < row->size(); ++i) {
        const RDB_TABLE_ELEMENT* row_element = (*row)[i];
        RPT_CHECK(row_element != NULL);
        if (row_element->get_string() == column_title) {
            column = static_cast<int>(i);
            break;
        }
    }
    if (column < 0)
        RPT_FAIL("Column to sort by not found");
    s_col_number = column;
    std::sort(table->begin() + 1, table->end(), rpt_compare_rows);
}

RDB_TABLE_OBJECT* rpt_transpose_table(RDB_TABLE_OBJECT* table) {
    return rpt_transpose_table(table, false);
}

RDB_TABLE_OBJECT* rpt_transpose_table(RDB_TABLE_OBJECT* table, bool keep_empty_cells) {
    RPT_CHECK(table != NULL);
    // cells[c][r] is element c of input row r; the buffer grows with the table.
    struct CELL {
        std::string text;
        RPT_COLOR_PAIR color{0, 0};
    };
    std::vector<std::vector<CELL>> cells;
    const int n_rows = table->get_number_of_rows();
    for (int r = 0; r < n_rows; ++r) {
        const RDB_TABLE_ROW* row = table->get_row(r);
        for (std::size_t c = 0; row != nullptr && c < row->size(); ++c) {
            if (cells.size() <= c)
                cells.resize(c + 1);
            if (cells[c].size() < static_cast<std::size_t>(n_rows))
                cells[c].resize(n_rows);
            const RDB_TABLE_ELEMENT* element = (*row)[c];
            cells[c][r].text = element->get_string();
            cells[c][r].color = {element->get_foreground(), element->get_background()};
        }
    }
    RDB_TABLE_OBJECT* new_table = rdb_create_table(table->get_name());
    RPT_CHECK(new_table != NULL);
    for (const std::vector<CELL>& column : cells) {
        if (column.empty() || column[0].text.empty())
            break;
        std::vector<std::string> texts;
        std::vector<RPT_COLOR_PAIR> colors;
        for (const CELL& cell : column) {
            if (cell.text.empty() && !keep_empty_cells)
                break;
            texts.push_back(cell.text);
            colors.push_back(cell.color);
        }
        new_table->add_row(rpt_create_colored_string_row(texts, colors));
    }
    return new_table;
}

bool rpt_debug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const bool shown = msg_local_vdebug(TAG, 2, format, args);
    va_end(args);
    return shown;
}

// ---------------------------------------------------------------------------------------------------------
// Device queries

int rpt_count_available_elements(int kind, DEV_ELEMENT_ENUM element) {
    const DEV_DIE_INFO* die_info = current_die_info();
    if (die_info == nullptr || !die_info->is_data_loaded(DEV_DIE_INFO_TYPE_PLACE))
        return CUT_RPT_UTILITY::get_dev_elements_available(element);
    const DEV_ELEMENT_DESC* desc = current_element_desc(511);
    if (desc == nullptr)
        return 0;
    int count = 0;
    const ulong32 n = die_info->get_number_of_elements(511);
    for (ulong32 i = 0; i < n; ++i) {
        const ulong32 gid = die_info->get_global_id(511, i);
        long32 value = 0;
        if (gid != DEV_ILLEGAL_GLOBAL_ID && die_info->get_int_data(gid, 1, &value) && value == kind)
            ++count;
    }
    return count;
}

int rpt_count_clock_regions(int region_type) {
    const DKRN_CLOCK_REGION_INFO* info = clock_region_info(current_die_info());
    return info != nullptr ? info->get_number_of_regions(region_type) : 0;
}

int rpt_get_quadrant_of_atom(const CDB_ATOM_NODE* atom, DEV_DEVICE* device) {
    const DEV_DIE_INFO* die_info = device != nullptr ? device->get_die_info() : nullptr;
    const DKRN_CLOCK_REGION_INFO* krn_clock_region_info = clock_region_info(die_info);
    long32 x = 0, y = 0;
    if (krn_clock_region_info == nullptr || atom == nullptr ||
        !location_xy(die_info, atom->get_location_index(), x, y))
        return 0;
    return find_region(quadrant_regions(krn_clock_region_info), x, y) + 1;
}

int rpt_get_octant_of_location(int x, int y) {
    const DKRN_CLOCK_REGION_INFO* info = clock_region_info(current_die_info());
    if (info == nullptr)
        return 0;
    return std::max(0, find_region(info->get_regions(2), x, y));
}

int rpt_get_octant_of_atom(const CDB_ATOM_NODE* atom) {
    return region_of_atom(atom, DMGR_UTILITY::get_current_device(), 2);
}

int rpt_get_periphery_region_of_atom(const CDB_ATOM_NODE* atom, DEV_DEVICE* device) {
    return region_of_atom(atom, device, 8);
}

int rpt_count_available_elements_by_octant() {
    const DEV_DIE_INFO* die_info = current_die_info();
    if (die_info == nullptr || !die_info->is_data_loaded(DEV_DIE_INFO_TYPE_PLACE) ||
        !die_info->is_data_loaded(DEV_DIE_INFO_TYPE_ROUTE))
        return CUT_RPT_UTILITY::get_dev_elements_available(291);
    if (current_element_desc(291) == nullptr)
        return 0;
    const int number_of_fclk_regions = rpt_count_clock_regions(2);
    std::vector<long32> maxima(std::max(0, number_of_fclk_regions), 0);
    const ulong32 n = die_info->get_number_of_elements(291);
    for (ulong32 i = 0; i < n; ++i) {
        const ulong32 gid = die_info->get_global_id(291, i);
        DEV_LOCATION loc;
        if (gid == DEV_ILLEGAL_GLOBAL_ID || !die_info->get_location(gid, loc))
            continue;
        const int octant = rpt_get_octant_of_location(loc[DEV_LOCATION_X], loc[DEV_LOCATION_Y]);
        RPT_CHECK(octant >= 0 && octant < number_of_fclk_regions);
        maxima[octant] = std::max(maxima[octant], static_cast<long32>(loc[DEV_LOCATION_INDEX]));
    }
    int total = 0;
    for (long32 maximum : maxima)
        total += static_cast<int>(maximum) + 1;
    return total;
}

void rpt_count_clock_network_usage(DEV_DEVICE* device, const CDB_ATOM_NODE* buffer, unsigned& globals,
                                   unsigned& quadrant_regions, unsigned& octant_regions, unsigned& type7_uses,
                                   unsigned& periphery_regions, bool no_locations) {
    int number_of_lclk_regions = rpt_count_clock_regions(1);
    if (number_of_lclk_regions == 0)
        number_of_lclk_regions = rpt_count_clock_regions(6);
    const int number_of_fclk_regions = rpt_count_clock_regions(2);
    const int number_of_pclk_regions = rpt_count_clock_regions(8);
    std::vector<bool> quadrants(number_of_lclk_regions, false);
    std::vector<bool> octants(number_of_fclk_regions, false);
    std::vector<bool> peripheries(number_of_pclk_regions, false);
    auto count_and_clear = [](std::vector<bool>& bits) {
        const unsigned n = static_cast<unsigned>(std::count(bits.begin(), bits.end(), true));
        std::fill(bits.begin(), bits.end(), false);
        return n;
    };

    const CDB_ATOM_NODE* atom = buffer;
    if (atom == nullptr)
        RPT_FAIL("atom != 0 && iterm_atom != 0");
    for (auto it = buffer->begin_oterm(); it != buffer->end_oterm(); ++it) {
        const CDB_ATOM_OTERM* oterm = *it;
        if (oterm == nullptr || oterm->get_number_of_fanout() == 0)
            continue;
        bool drives_global = false;
        bool type7_use = false;
        for (const CDB_ATOM_ITERM* iterm : oterm->get_fanout()) {
            if (!iterm->is_global() || CUT_CLKBUF_UTIL::is_fpll_clock_feedback_path(buffer, oterm, iterm))
                continue;
            const CDB_ATOM_NODE* iterm_atom = iterm->get_my_node();
            RPT_CHECK(atom != 0 && iterm_atom != 0);
            switch (iterm->get_global()) {
            case 4:
                drives_global = true;
                break;
            case 5:
            case 9:
                if (number_of_lclk_regions > 0) {
                    const int quad = no_locations ? 1 : rpt_get_quadrant_of_atom(iterm_atom, device);
                    RPT_CHECK(quad >= 0 && quad <= number_of_lclk_regions);
                    if (quad != 0)
                        quadrants[quad - 1] = true;
                }
                break;
            case 6:
            case 8:
                if (number_of_fclk_regions > 0) {
                    const int octant = no_locations ? 0 : rpt_get_octant_of_atom(iterm_atom);
                    RPT_CHECK(octant >= 0 && octant < number_of_fclk_regions);
                    octants[octant] = true;
                }
                break;
            case 7:
                type7_use = true;
                break;
            case 10:
                if (number_of_pclk_regions > 0) {
                    const int octant =
                        no_locations ? 0 : rpt_get_periphery_region_of_atom(iterm_atom, device);
                    RPT_CHECK(octant >= 0 && octant < number_of_pclk_regions);
                    peripheries[octant] = true;
                }
                break;
            default:
                break;
            }
        }
        if (drives_global)
            ++globals;
        quadrant_regions += count_and_clear(quadrants);
        octant_regions += count_and_clear(octants);
        periphery_regions += count_and_clear(peripheries);
        if (type7_use)
            ++type7_uses;
    }
}

std::string rpt_get_element_name(DEV_ELEMENT_ENUM element) {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_BASIC_INFO* basic = device != nullptr ? device->get_basic_info() : nullptr;
    if (basic == nullptr)
        return std::string();
    const DEV_ELEMENT_DESC* desc = basic->get_element_by_enum(element);
    if (desc != nullptr && desc->is_valid_string_enum(2))
        return desc->get_string_data(2);
    if (desc != nullptr && desc->is_valid_string_enum(0))
        return desc->get_string_data(0);
    return "<name not available>";
}

// ---------------------------------------------------------------------------------------------------------
// Netlist queries

bool rpt_drives_global(const CDB_ATOM_NODE* node) {
    if (node == nullptr)
        return false;
    std::set<const CDB_ATOM_NODE*> visited_wires;
    return node_drives_global(node, visited_wires);
}

std::string rpt_get_drives_global_text(const CDB_ATOM_NODE* node) {
    return rpt_drives_global(node) ? RDB_YES : RDB_NO;
}

DEV_IO_STANDARD_ENUM rpt_get_pin_io_standard(CDB_ATOM_NODE* pin) {
    const CDB_ATOM_NODE* atom = pin;
    RPT_CHECK(atom != NULL);
    RPT_CHECK(atom->is_pin());
    ZTL_ENUM_TYPE<DEV_IO_STANDARD_ENUM> value;
    if (const CGA_INTERFACE* cga = cga_current_interface())
        cga->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(15), &value);
    return value.get_value();
}

std::string rpt_get_pin_io_standard_name(CDB_ATOM_NODE* pin) {
    const char* text = dstr_get_user_string(rpt_get_pin_io_standard(pin));
    return text != nullptr ? text : "";
}

const char* rpt_get_global_type_string(int global_type) {
    if (global_type == 8)
        global_type = 6;
    else if (global_type == 9)
        global_type = 5;
    return global_type_text(global_type);
}

const char* rpt_get_global_signal_type_string(CDB_ATOM_ITERM* iterm) {
    return iterm == nullptr ? RDB_UNKNOWN : rpt_get_global_type_string(iterm->get_global());
}

std::string rpt_get_iterm_usage_string(CDB_ATOM_ITERM* iterm) {
    struct USAGE_TEXT {
        std::vector<int> usages;
        const char* text;
    };
    static const std::vector<USAGE_TEXT> s_usage_texts = {
        {{1}, RDB_ALOAD},
        {{6, 37, 38, 71, 84, 85, 96, 97, 181, 373, 374}, RDB_CLR},
        {{7, 33, 34, 66, 69, 82, 83, 94, 95, 180, 365, 366, 579, 580}, RDB_CLK},
        {{8, 39, 40, 67, 68, 70, 86, 87, 98, 99, 367, 368}, RDB_CE},
        {{21}, RDB_OE},
        {{26, 161}, RDB_PRESET},
        {{29}, RDB_SCLEAR},
        {{31}, RDB_SLOAD},
        {{32, 88, 100}, RDB_WE},
        {{44, 89, 101}, RDB_RE},
        {{59}, RDB_SPRESET},
        {{167}, RDB_INVERTA},
        {{281, 282}, RDB_ADDNSUB},
    };
    if (iterm == nullptr)
        return RDB_NONE;
    const int usage = static_cast<int>(iterm->get_any_usage_as());
    for (const USAGE_TEXT& entry : s_usage_texts)
        if (std::find(entry.usages.begin(), entry.usages.end(), usage) != entry.usages.end())
            return entry.text;
    return RDB_NONE;
}

void rpt_collect_pterm_control_usages(RPT_COLLECTOR&, CDB_ATOM_OTERM* aoterm,
                                      std::map<CDB_ATOM_OTERM*, std::list<std::string>>& usages) {
    RPT_CHECK(aoterm != NULL);
    const CDB_ATOM_NODE* atom = aoterm->get_my_node();
    const DB_OUTPUT_PORT_TYPE usage = aoterm->get_any_usage_as();
    const CDB_ATOM_OTERM* oterm = nullptr;
    for (auto it = atom->begin_oterm(); it != atom->end_oterm() && oterm == nullptr; ++it)
        if (*it != nullptr && (*it)->get_port_type() == usage)
            oterm = *it;
    RPT_CHECK(oterm != 0);
    if (static_cast<int>(usage) != 3 || !oterm->is_registered())
        return;
    const CDB_ATOM_OBRIN_MCELL* mcell = CDB_ATOM_OBRIN_MCELL::find(atom);
    if (mcell == nullptr)
        return;

    struct CONTROL {
        unsigned flag;
        const char* text;
        int group;
    };
    static const CONTROL s_controls[] = {
        {1, RDB_CLK, 3}, {2, RDB_CLR, 2}, {4, RDB_PRESET, 4}, {8, RDB_CE, 3}};
    for (const CONTROL& control : s_controls) {
        if ((mcell->get_control_flags() & control.flag) == 0)
            continue;
        for (const CDB_PTERM_LITERAL_USAGE& literal : mcell->get_pterm(control.group)) {
            if (CDB_ATOM_OBRIN_MCELL::is_literal_vcc_or_gnd(literal))
                continue;
            const CDB_ATOM_ITERM* lit_iterm = CDB_ATOM_OBRIN_MCELL::get_literal_iterm(atom, literal);
            RPT_CHECK(lit_iterm != NULL);
            CDB_ATOM_OTERM* tmp_oterm = lit_iterm->get_source();
            RPT_CHECK(tmp_oterm != NULL);
            const CDB_ATOM_NODE* tmp_atom = tmp_oterm->get_my_node();
            RPT_CHECK(tmp_atom != NULL);
            usages[tmp_oterm].push_back(control.text);
        }
    }
}

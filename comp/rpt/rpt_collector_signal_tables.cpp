// Control signal, global signal and fan-out tables.
#include "rpt_collector.h"
#include "rpt_check.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomsettings/cga_interface.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_location.h"
#include "hierbase/hdb_instance_name.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "netutil/cut_atom_util.h"
#include "netutil/cut_clkbuf_util.h"
#include "netutil/cut_latch_info.h"
#include "netutil/cut_lcell_util.h"
#include "netutil/cut_rpt_utility.h"
#include "netutil/cut_util.h"
#include "reportbase/rdb_texts.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"
#include "toolkitutil/ztk_pr_utility.h"

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"rpt_non_global_high_fanout_signals_max_rows",
                                          "rpt_non_global_high_fanout_signals_min_fanouts",
                                          "velmor_fixara_allow_no_globals_file"};
} // namespace

namespace {

constexpr auto IN = [](int port) { return static_cast<DB_INPUT_PORT_TYPE>(port); };
constexpr auto OUT = [](int port) { return static_cast<DB_OUTPUT_PORT_TYPE>(port); };

// Ports and elements.
constexpr int CLKBUF_INCLK = 69;
constexpr int CLKBUF_ENA = 8;
constexpr int CLKSEL_INPUT = 272;
constexpr int CLKBUF_CLK_OUT = 22;
constexpr int IBUF_OUT = 114;
constexpr int DQS_MODE_OUT = 260;
constexpr int DQS_STROBE_OUT = 7;
constexpr int CLKBUF_ELEMENT = 511;
constexpr unsigned CLEAN_FLAG = 16;

// Signal-counting kinds of rpt_count_fanout_atoms.
constexpr int COUNT_ALL = 0;
constexpr int COUNT_DELAYED_CLOCK = 1;

using ELEMENTS = std::vector<RDB_TABLE_ELEMENT*>;

RDB_TABLE_ELEMENT* new_string_cell(const std::string& text) {
    RDB_TABLE_ELEMENT* e = mem_new_wrapper<RDB_TABLE_STRING_ELEMENT>("RDB_TABLE_ELEMENT", __FILE__, text);
    RPT_CHECK(e != NULL);
    return e;
}

RDB_TABLE_ELEMENT* new_name_cell(const HDB_INSTANCE_NAME* name) {
    RDB_TABLE_ELEMENT* e = mem_new_wrapper<RDB_TABLE_INAME_ELEMENT>("RDB_TABLE_ELEMENT", __FILE__, name);
    RPT_CHECK(e != NULL);
    return e;
}

// Cells made for a row that is then given up.
void delete_cells(ELEMENTS& cells) {
    for (RDB_TABLE_ELEMENT* cell : cells)
        delete cell;
    cells.clear();
}

bool is_clkbuf_without_clkselect(const CDB_ATOM_NODE* atom) {
    return atom != nullptr && atom->is_clkbuf() && !CUT_CLKBUF_UTIL::does_clkbuf_use_clkselect(atom);
}

// A clock input of a clock buffer that does not use clock select: the buffer's own clock, not a use.
bool is_plain_clkbuf_inclk(const CDB_ATOM_ITERM* iterm) {
    return iterm->get_port_type() == IN(CLKBUF_INCLK) && is_clkbuf_without_clkselect(iterm->get_my_node());
}

const DEV_DIE_INFO* current_die(const DEV_DEVICE* device) {
    return device != nullptr ? device->get_die_info() : nullptr;
}

int element_of_gid(const DEV_DIE_INFO* die, ulong32 gid) {
    return die != nullptr ? static_cast<int>(die->get_element_enum(gid)) : -1;
}

// ---- names and locations ----

const CDB_ATOM_NODE* pad_of_input_buffer(const CDB_ATOM_OTERM* oterm, const CUT_ATOM_IO* cut_io) {
    const CDB_ATOM_NODE* atom = oterm->get_my_node();
    if (cut_io == nullptr || atom == nullptr || !atom->is_io_ibuf() || !oterm->is_used_as(OUT(IBUF_OUT)))
        return nullptr;
    return cut_io->get_pad_from_buffer(atom, true);
}

const HDB_INSTANCE_NAME* rpt_get_signal_name(const CDB_ATOM_OTERM* oterm, const CUT_ATOM_IO* cut_io) {
    if (const CDB_ATOM_NODE* pad = pad_of_input_buffer(oterm, cut_io))
        return pad->get_instance_name();
    return oterm->get_instance_name();
}

std::string& rpt_get_signal_location(std::string& result, const CDB_ATOM_OTERM* oterm,
                                     const CUT_ATOM_IO* cut_io) {
    const CDB_ATOM_NODE* pad = pad_of_input_buffer(oterm, cut_io);
    result =
        CUT_RPT_UTILITY::get_atom_location_name(pad != nullptr ? pad : oterm->get_my_node(), true, false);
    return result;
}

// ---- fan-out ----

// Some routing element upstream of the input, through routing elements of a single input, is a delay
// element (device element 276).
bool reaches_delay_element(const CDB_ATOM_ITERM* iterm, const DEV_DIE_INFO* die) {
    std::unordered_set<const CDB_RE_NODE*> seen;
    const CDB_RE_OBJECT* re_input = iterm->get_equivalent_re_iterm();
    while (re_input != nullptr && re_input->get_source() != nullptr) {
        const CDB_RE_NODE* re_node = re_input->get_source()->get_my_node();
        if (re_node == nullptr || !seen.insert(re_node).second)
            return false;
        if (element_of_gid(die, re_node->get_global_id()) == 276)
            return true;
        if (re_node->get_number_of_iterms() != 1)
            return false;
        re_input = re_node->get_input_term(0);
    }
    return false;
}

bool rpt_is_counted_fanout(const CDB_ATOM_ITERM* iterm, int counting_type, const DEV_DIE_INFO* die) {
    if (counting_type == COUNT_ALL)
        return true;
    if (counting_type != COUNT_DELAYED_CLOCK)
        RPT_FAIL("Unexpected node counting type");
    const CDB_ATOM_NODE* atom = iterm->get_my_node();
    const bool register_kind = (atom->is_lcell() && (atom->get_mode() == 390 || atom->get_mode() == 392)) ||
                               atom->is_lcell_ff() || atom->is_ff();
    return register_kind && static_cast<int>(iterm->get_any_usage_as()) == 7 &&
           atom->get_routing_element() != nullptr && reaches_delay_element(iterm, die);
}

// Distinct atoms that the output reaches, looking through router-created wires (never counted
// themselves). Walks depth first as the fan-out lists give it, with an explicit stack for long chains.
int rpt_count_fanout_atoms(const CDB_ATOM_OTERM* oterm, int counting_type, const DEV_DIE_INFO* die) {
    if (counting_type != COUNT_ALL && counting_type != COUNT_DELAYED_CLOCK)
        RPT_FAIL("Unexpected node counting type");
    struct FRAME {
        const CDB_ATOM_OTERM* oterm;
        std::size_t next;
    };
    std::unordered_set<const CDB_ATOM_NODE*> visited;
    std::vector<FRAME> stack{{oterm, 0}};
    int count = 0;
    while (!stack.empty()) {
        FRAME& frame = stack.back();
        const CDB_ATOM_OTERM::FANOUT_LIST fanout = frame.oterm->get_fanout();
        if (frame.next == fanout.size()) {
            stack.pop_back();
            continue;
        }
        const CDB_ATOM_ITERM* iterm = fanout[frame.next++];
        const CDB_ATOM_NODE* atom = iterm->get_my_node();
        if (atom == nullptr || !visited.insert(atom).second)
            continue;
        if (CUT_LCELL_UTIL::atom_is_router_created_wire(atom)) {
            // The wire's outputs, in order, before the rest of this fan-out.
            for (auto it = atom->end_oterm(); it != atom->begin_oterm();)
                stack.push_back({*--it, 0});
            continue;
        }
        if (rpt_is_counted_fanout(iterm, counting_type, die))
            ++count;
    }
    return count;
}

// Every destination input, looking through router-created wires (each wire once).
std::vector<CDB_ATOM_ITERM*>& rpt_collect_fanout_iterms(std::vector<CDB_ATOM_ITERM*>& iterms,
                                                        const CDB_ATOM_OTERM* oterm) {
    struct FRAME {
        const CDB_ATOM_OTERM* oterm;
        std::size_t next;
    };
    if (!CDB_ATOM_NODE::router_created_wires_exist()) {
        iterms.insert(iterms.end(), oterm->get_fanout().begin(), oterm->get_fanout().end());
        return iterms;
    }
    std::unordered_set<const CDB_ATOM_NODE*> wires;
    std::vector<FRAME> stack{{oterm, 0}};
    while (!stack.empty()) {
        FRAME& frame = stack.back();
        const CDB_ATOM_OTERM::FANOUT_LIST fanout = frame.oterm->get_fanout();
        if (frame.next == fanout.size()) {
            stack.pop_back();
            continue;
        }
        CDB_ATOM_ITERM* iterm = fanout[frame.next++];
        const CDB_ATOM_NODE* atom = iterm->get_my_node();
        if (!CUT_LCELL_UTIL::atom_is_router_created_wire(atom)) {
            iterms.push_back(iterm);
        } else if (wires.insert(atom).second) {
            for (auto it = atom->end_oterm(); it != atom->begin_oterm();)
                stack.push_back({*--it, 0});
        }
    }
    return iterms;
}

// A destination the panel-84 fan-out counts: not a clock buffer without clock select, and at the top (not
// behind a wire) not an input buffer's ports 10 and 11 nor a pad's port 24.
bool counts_as_non_global_fanout(const CDB_ATOM_ITERM* iterm, const CDB_ATOM_NODE* dst_node, bool nested) {
    if (is_clkbuf_without_clkselect(dst_node))
        return false;
    if (nested)
        return true;
    const int port = iterm->get_port_type();
    return !((dst_node->is_io_ibuf() && (port == 10 || port == 11)) || (dst_node->is_io_pad() && port == 24));
}

// The fan-out of panel 84: destinations behind router-created wires count, and any global destination,
// directly or behind wires, takes the signal out (global_mark). A wire met again on its own path is not
// followed, so a loop of wires ends.
int rpt_count_non_global_fanout(const CDB_ATOM_OTERM* oterm, bool* global_mark) {
    // Without router-created wires in the design the walk is the fan-out alone.
    if (!CDB_ATOM_NODE::router_created_wires_exist()) {
        int count = 0;
        for (const CDB_ATOM_ITERM* iterm : oterm->get_fanout()) {
            const CDB_ATOM_NODE* dst_node = iterm->get_my_node();
            RPT_CHECK(dst_node != 0);
            if (counts_as_non_global_fanout(iterm, dst_node, false)) {
                ++count;
                if (iterm->is_global())
                    *global_mark = true;
            }
        }
        return *global_mark ? 0 : count;
    }
    struct FRAME {
        const CDB_ATOM_OTERM* oterm; // null: the end of a wire's outputs
        std::size_t next;
        const CDB_ATOM_NODE* wire; // the wire this output belongs to; null at the top
    };
    std::vector<const CDB_ATOM_NODE*> path;
    std::vector<FRAME> stack{{oterm, 0, nullptr}};
    int count = 0;
    while (!stack.empty()) {
        FRAME& frame = stack.back();
        if (frame.oterm == nullptr) {
            path.pop_back();
            stack.pop_back();
            continue;
        }
        const CDB_ATOM_OTERM::FANOUT_LIST fanout = frame.oterm->get_fanout();
        if (frame.next == fanout.size()) {
            stack.pop_back();
            continue;
        }
        const CDB_ATOM_ITERM* iterm = fanout[frame.next++];
        const bool nested = frame.wire != nullptr;
        const CDB_ATOM_NODE* dst_node = iterm->get_my_node();
        RPT_CHECK(dst_node != 0);
        if (CUT_LCELL_UTIL::atom_is_router_created_wire(dst_node)) {
            if (iterm->is_global()) {
                *global_mark = true;
            } else if (std::find(path.begin(), path.end(), dst_node) == path.end()) {
                path.push_back(dst_node);
                stack.push_back({nullptr, 0, dst_node});
                for (auto it = dst_node->end_oterm(); it != dst_node->begin_oterm();)
                    stack.push_back({*--it, 0, dst_node});
            }
            continue;
        }
        if (!counts_as_non_global_fanout(iterm, dst_node, nested))
            continue;
        ++count;
        if (iterm->is_global())
            *global_mark = true;
    }
    return *global_mark ? 0 : count;
}

// ---- word lists ----

std::string* rpt_join_strings(std::string* result, std::list<std::string> strings) {
    RPT_CHECK(result != NULL);
    strings.sort();
    strings.unique();
    result->clear();
    for (const std::string& text : strings) {
        if (!result->empty())
            *result += ", ";
        *result += text;
    }
    return result;
}

std::string& rpt_get_global_resources_used(std::string& result, const CDB_ATOM_OTERM* oterm) {
    constexpr int TYPES = 11;
    bool marked[TYPES] = {};
    for (const CDB_ATOM_ITERM* iterm : oterm->get_fanout()) {
        const int global_type = iterm->get_global();
        if (!(global_type >= 0 && global_type < TYPES))
            RPT_FAIL("global_type >= CDB_ATOM_ITERM_GLOBAL_TYPE_BEGIN && global_type < "
                     "CDB_ATOM_ITERM_GLOBAL_TYPE_END");
        marked[global_type] = true;
    }
    std::list<std::string> texts;
    for (int type = 0; type < TYPES; ++type)
        if (marked[type])
            texts.push_back(rpt_get_global_type_string(type));
    if (texts.empty())
        result = RDB_NONE;
    else
        rpt_join_strings(&result, texts);
    return result;
}

// ---- clock-buffer sources ----

RDB_TABLE_ELEMENT* rpt_create_source_element(CDB_ATOM_ITERM* iterm, bool through_wire,
                                             const CUT_ATOM_IO* cut_io) {
    if (!cdb_is_connected(iterm))
        return new_string_cell(RDB_NONE);
    if (iterm->is_vcc())
        return new_string_cell(RDB_VCC);
    if (iterm->is_gnd())
        return new_string_cell(RDB_GND);
    if (through_wire) {
        iterm = CUT_LCELL_UTIL::get_iterm_from_non_router_created_wire(iterm);
        RPT_CHECK(iterm != NULL);
    }
    const CDB_ATOM_OTERM* src = iterm->get_source();
    RPT_CHECK(src != NULL);
    return new_name_cell(rpt_get_signal_name(src, cut_io));
}

void rpt_get_clock_buffer_sources(RDB_TABLE_ELEMENT** ena_src, ELEMENTS* inclk_src, ELEMENTS* clksel_src,
                                  const CDB_ATOM_NODE* atom, bool add_clkselect_srcs,
                                  const CUT_ATOM_IO* cut_io) {
    RPT_CHECK(ena_src != NULL && inclk_src != NULL && clksel_src != NULL && atom != NULL);
    auto add_none = [&] {
        if (!add_clkselect_srcs)
            return;
        for (int i = 0; i < 4; ++i)
            inclk_src->push_back(new_string_cell(RDB_NONE));
        for (int i = 0; i < 2; ++i)
            clksel_src->push_back(new_string_cell(RDB_NONE));
    };
    if (!atom->is_clkbuf()) {
        *ena_src = new_string_cell(RDB_NONE);
        add_none();
        return;
    }
    *ena_src = rpt_create_source_element(atom->get_input_term_by_type(IN(CLKBUF_ENA), 0), true, cut_io);
    delete_cells(*inclk_src);
    delete_cells(*clksel_src);
    const CDB_ATOM_NODE* clkselect = CUT_CLKBUF_UTIL::find_clkselect_atom(atom);
    if (clkselect == nullptr) {
        add_none();
        return;
    }
    RPT_CHECK(add_clkselect_srcs);
    for (unsigned i = 0; i < CUT_CLKBUF_UTIL::get_max_num_inclks(); ++i)
        inclk_src->push_back(rpt_create_source_element(
            clkselect->get_input_term_by_type(IN(CLKBUF_INCLK), static_cast<unsigned short>(i)), false,
            cut_io));
    for (unsigned i = 0; i < CUT_CLKBUF_UTIL::get_max_num_clkselects(); ++i)
        clksel_src->push_back(rpt_create_source_element(
            clkselect->get_input_term_by_type(IN(CLKSEL_INPUT), static_cast<unsigned short>(i)), true,
            cut_io));
}

// ---- other netlist questions ----

DEV_ELEMENT_ENUM rpt_get_dqs_bus_element(const CDB_ATOM_OTERM* dqs_oterm) {
    RPT_CHECK(dqs_oterm != 0);
    RPT_CHECK(dqs_oterm->is_used_as(DB_COMB_OUT));
    auto bus_of = [](const CDB_RE_NODE* re_node) -> int {
        RPT_CHECK(re_node != 0);
        switch (static_cast<int>(re_node->get_re_type())) {
        case 304:
            return 377;
        case 306:
            return 379;
        case 308:
            return 381;
        default:
            return -1;
        }
    };
    if (const CDB_RE_OBJECT* re_oterm = dqs_oterm->get_equivalent_re_oterm()) {
        for (const CDB_RE_OBJECT* first : re_oterm->get_fanout()) {
            const CDB_RE_NODE* re_node = first->get_my_node();
            if (const int bus = bus_of(re_node); bus >= 0)
                return static_cast<DEV_ELEMENT_ENUM>(bus);
            for (unsigned o = 0; o < re_node->get_number_of_oterms(); ++o)
                for (const CDB_RE_OBJECT* second : re_node->get_output_term(o)->get_fanout())
                    if (const int bus = bus_of(second->get_my_node()); bus >= 0)
                        return static_cast<DEV_ELEMENT_ENUM>(bus);
        }
    }
    RPT_FAIL("DQS signal not routed using DQS local bus!");
}

bool rpt_netlist_uses_clock_select(const CDB_ATOM_NETLIST* netlist) {
    if (netlist == nullptr)
        return false;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list())
        if (atom != nullptr && (atom->is_clksel() || CUT_CLKBUF_UTIL::does_clkbuf_use_clkselect(atom)))
            return true;
    return false;
}

bool rpt_is_latch_enable_input(const CDB_ATOM_ITERM* iterm) {
    RPT_CHECK(iterm != 0);
    const CDB_ATOM_NODE* atom = iterm->get_my_node();
    RPT_CHECK(atom != 0);
    const CUT_ATOM_LATCH_INFO info = cut_get_atom_latch_info(atom);
    return (info.flags & 1u) != 0 && info.latch_enable_port != DB_MAX_INPUT_PORT_TYPE &&
           iterm->get_port_type() == info.latch_enable_port;
}

// The source of a clock buffer's clock input, as its control and global rows name it.
struct CLKBUF_SOURCE {
    const CDB_ATOM_OTERM* oterm = nullptr;
    const CDB_ATOM_NODE* atom = nullptr;
    const char* constant = nullptr; // "GND" or "VCC" for a constant clock input
};

CLKBUF_SOURCE find_clkbuf_source(const CDB_ATOM_NODE* atom) {
    CDB_ATOM_ITERM* inclk = atom->get_input_term_by_type(IN(CLKBUF_INCLK), 0);
    if (!cdb_is_connected(inclk))
        RPT_FAIL("Found CLKBUF atom with disconnected inclk port");
    const CDB_ATOM_ITERM* beyond = CUT_LCELL_UTIL::get_iterm_from_non_router_created_wire(inclk);
    CLKBUF_SOURCE source;
    source.oterm = beyond != nullptr ? beyond->get_source() : nullptr;
    if (source.oterm != nullptr) {
        const CDB_ATOM_NODE* src_atom = source.oterm->get_my_node();
        RPT_CHECK(src_atom != 0);
        source.atom = src_atom;
    } else if (beyond != nullptr && beyond->is_logical_vcc()) {
        source.constant = "VCC";
    } else {
        source.constant = "GND";
    }
    return source;
}

// The name (or constant text) and the location of a signal row: those of the clock buffer's source for
// its clock output, else the output's own.
struct SIGNAL_IDENTITY {
    const HDB_INSTANCE_NAME* name = nullptr;
    const char* constant = nullptr;
    std::string location;
};

SIGNAL_IDENTITY identify_signal(const CDB_ATOM_OTERM* oterm, bool clock_out, const CLKBUF_SOURCE& source,
                                const CUT_ATOM_IO* cut_io) {
    SIGNAL_IDENTITY signal;
    if (!clock_out) {
        signal.name = rpt_get_signal_name(oterm, cut_io);
        rpt_get_signal_location(signal.location, oterm, cut_io);
        return signal;
    }
    signal.constant = source.constant;
    if (source.oterm == nullptr) {
        signal.location = RDB_UNASSIGNED;
        return signal;
    }
    signal.name = rpt_get_signal_name(source.oterm, cut_io);
    rpt_get_signal_location(signal.location, source.oterm, cut_io);
    return signal;
}

// The header's optional columns, shared by panels 82 and 83.
struct SIGNAL_COLUMNS {
    bool migration = false;
    bool clkbuf = false;        // element 511: the clock-buffer enable column
    bool clkbuf_inputs = false; // and the netlist uses clock select: the input and select columns
};

SIGNAL_COLUMNS choose_signal_columns(RPT_COLLECTOR& collector, const DEV_BASIC_INFO* basic) {
    SIGNAL_COLUMNS columns;
    columns.migration = collector.is_migration_reporting_enabled() && collector.is_tandemfoot_migration();
    columns.clkbuf = basic != nullptr && basic->get_element_by_enum(CLKBUF_ELEMENT) != nullptr;
    columns.clkbuf_inputs = columns.clkbuf && rpt_netlist_uses_clock_select(collector.get_atom_netlist());
    return columns;
}

void add_clkbuf_headers(std::vector<std::string>& header, const SIGNAL_COLUMNS& columns) {
    if (columns.clkbuf)
        header.push_back(RDB_CLKBUF_ENA);
    if (columns.clkbuf_inputs)
        header.insert(header.end(),
                      {RDB_INCLK_0, RDB_INCLK_1, RDB_INCLK_2, RDB_INCLK_3, RDB_CLKSEL_0, RDB_CLKSEL_1});
}

void add_clkbuf_cells(RPT_TABLE_ROW_UTILITY& row, const CDB_ATOM_NODE* atom, const SIGNAL_COLUMNS& columns,
                      const CUT_ATOM_IO* cut_io) {
    if (!columns.clkbuf)
        return;
    RDB_TABLE_ELEMENT* ena_src = nullptr;
    ELEMENTS inclk_src, clksel_src;
    rpt_get_clock_buffer_sources(&ena_src, &inclk_src, &clksel_src, atom, columns.clkbuf_inputs, cut_io);
    row.add_element(ena_src);
    if (!columns.clkbuf_inputs)
        return;
    if (inclk_src.size() != 4 || clksel_src.size() != 2) {
        const char* text = inclk_src.size() != 4 ? "inclk_src.size() == 4" : "clksel_src.size() == 2";
        delete_cells(inclk_src);
        delete_cells(clksel_src);
        RPT_FAIL(text);
    }
    row.add_elements(inclk_src);
    row.add_elements(clksel_src);
}

// The name cell of a signal row: the text, else the name; false when there is neither.
bool add_name_cell(RPT_TABLE_ROW_UTILITY& row, const HDB_INSTANCE_NAME* name, const char* text) {
    if (text != nullptr)
        row.add_string(text);
    else if (name != nullptr)
        row.add_iname(name);
    else
        return false;
    return true;
}

std::string decimal(long long value) {
    return std::to_string(value);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Global line names

std::string& RPT_COLLECTOR::get_global_line_name(std::string& result, CDB_ATOM_ITERM* iterm) {
    result = RDB_NONE;
    if (iterm->get_source() == nullptr)
        RPT_FAIL("iterm->get_source() != NULL");
    const CDB_ATOM_NODE* src_atom = iterm->get_source()->get_my_node();
    RPT_CHECK(src_atom != 0);
    if (src_atom->get_location_index() == ZEN_ALL_ONES) {
        result = RDB_TCO_NOT_AVAILABLE;
        return result;
    }
    const DEV_DIE_INFO* die = current_die(m_dev_device);
    const bool clkbuf = src_atom->is_clkbuf();
    long32 clock_number = -1;
    if (clkbuf) {
        auto it = m_atom_location_attribute.find(static_cast<int>(src_atom->get_id()));
        if (it != m_atom_location_attribute.end())
            clock_number = it->second;
        else if (die != nullptr)
            die->get_int_data(src_atom->get_location_index(), 6, &clock_number);
    }
    const bool indexed_globals = !clkbuf && m_dev_device != nullptr && has_basic_info_bool(26);

    std::unordered_set<const CDB_RE_NODE*> seen;
    const CDB_RE_OBJECT* re_input = iterm->get_equivalent_re_iterm();
    while (re_input != nullptr && re_input->get_source() != nullptr) {
        const CDB_RE_NODE* re_node = re_input->get_source()->get_my_node();
        if (re_node == nullptr || !seen.insert(re_node).second)
            break;
        const ulong32 gid = re_node->get_global_id();
        const int element = element_of_gid(die, gid);
        if (clkbuf) {
            if (clock_number < 0)
                break;
            const std::string number = decimal(clock_number);
            if (element == 292) {
                result = RDB_GLOBAL_CLOCK + number;
                return result;
            }
            if (element == 295 || element == 610) {
                result = RDB_LOCAL_CLOCK + number;
                return result;
            }
            if (element == 291) {
                result = RDB_FAST_CLOCK + number;
                return result;
            }
            if (element == CLKBUF_ELEMENT) {
                long32 kind = -1;
                if (die != nullptr)
                    die->get_int_data(gid, 1, &kind);
                switch (kind) {
                case 45:
                case 50:
                case 51:
                case 200:
                case 204:
                    result = RDB_GLOBAL_CLOCK + number;
                    break;
                case 46:
                case 48:
                case 218:
                case 222:
                    result = RDB_LOCAL_CLOCK + number;
                    break;
                case 49:
                    result = RDB_PERIPHERY_CLOCK + number;
                    break;
                default:
                    break;
                }
                return result;
            }
        } else if (indexed_globals) {
            const int type = re_node->get_re_type();
            if (type == 397 || type == 398) {
                const long32 index = static_cast<long32>(re_node->get_index());
                if (index >= 0)
                    result = RDB_GLOBAL_CLOCK + decimal(index);
                else if (cfg_is_on("velmor_fixara_allow_no_globals_file", false))
                    result = std::string(RDB_GLOBAL_CLOCK) + "??";
                else
                    RPT_FAIL("Unable to identify clock signal index");
                return result;
            }
        } else if (element == 292 || element == 295 || element == 291) {
            DEV_LOCATION loc;
            if (die != nullptr)
                die->get_location(gid, loc);
            long32 glb_clk_num = element == 295 ? static_cast<long32>(die->get_index_of_global_id(gid))
                                                : loc[DEV_LOCATION_INDEX];
            RPT_CHECK(glb_clk_num > -1);
            if (element == 292) {
                result = RDB_GLOBAL_CLOCK + decimal(glb_clk_num);
            } else if (element == 295) {
                result = RDB_LOCAL_CLOCK + decimal(glb_clk_num);
            } else {
                const int region = rpt_get_octant_of_location(loc[DEV_LOCATION_X], loc[DEV_LOCATION_Y]);
                result = RDB_FAST_CLOCK + decimal(glb_clk_num) + "_" + decimal(region);
            }
            return result;
        }
        // Not a clock line: go on upstream unless this element ends the walk (an atom's own element).
        if (re_node->is_an_atom() || re_node->get_number_of_iterms() != 1)
            break;
        re_input = re_node->get_input_term(0);
    }
    return result;
}

// ---------------------------------------------------------------------------------------------------------
// The outputs' fan-out counts, shared by the panels that count destinations

const std::vector<RPT_COLLECTOR::OUTPUT_FANOUT>* RPT_COLLECTOR::output_fanouts() {
    if (CDB_ATOM_NODE::router_created_wires_exist() || m_atom_netlist == nullptr)
        return nullptr;
    if (m_output_fanouts_made)
        return &m_output_fanouts;
    // Output by output the destinations are visited at random; so the destinations of a batch of atoms are
    // looked at in the order of their input terms' addresses (near that of their atoms) and counted back
    // to their outputs. Every count is a sum or an "any", so the order changes no result.
    const std::vector<CDB_ATOM_NODE*>& atoms = m_atom_netlist->get_node_list();
    std::size_t outputs = 0;
    for (const CDB_ATOM_NODE* atom : atoms)
        if (atom != nullptr)
            outputs += static_cast<std::size_t>(atom->end_oterm() - atom->begin_oterm());
    std::vector<OUTPUT_FANOUT> facts(outputs);
    struct DESTINATION {
        CDB_ATOM_ITERM* iterm;
        std::size_t output;
    };
    constexpr std::size_t BATCH_ATOMS = std::size_t(1) << 17;
    std::vector<DESTINATION> destinations;
    std::size_t output = 0;
    for (std::size_t first = 0; first < atoms.size(); first += BATCH_ATOMS) {
        const std::size_t last = std::min(atoms.size(), first + BATCH_ATOMS);
        for (std::size_t a = first; a < last; ++a) {
            if (atoms[a] == nullptr)
                continue;
            for (auto o = atoms[a]->begin_oterm(); o != atoms[a]->end_oterm(); ++o, ++output)
                if (*o != nullptr)
                    for (CDB_ATOM_ITERM* iterm : (*o)->get_fanout())
                        if (iterm != nullptr)
                            destinations.push_back(DESTINATION{iterm, output});
        }
        std::sort(destinations.begin(), destinations.end(),
                  [](const DESTINATION& a, const DESTINATION& b) { return a.iterm < b.iterm; });
        for (const DESTINATION& destination : destinations) {
            CDB_ATOM_ITERM* iterm = destination.iterm;
            const CDB_ATOM_NODE* dst_node = iterm->get_my_node();
            RPT_CHECK(dst_node != 0);
            OUTPUT_FANOUT& fact = facts[destination.output];
            ++fact.total;
            if (!fact.may_make_row) {
                const bool driven = cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd();
                fact.may_make_row = !is_plain_clkbuf_inclk(iterm) &&
                                    ((!m_routing_netlist_empty && driven && iterm->is_global()) ||
                                     rpt_get_iterm_usage_string(iterm) != RDB_NONE ||
                                     (driven && rpt_is_latch_enable_input(iterm)));
            }
            if (is_clkbuf_without_clkselect(dst_node))
                continue;
            ++fact.non_global;
            const bool global = iterm->is_global();
            if (global)
                fact.non_global_global = 1;
            if (counts_as_non_global_fanout(iterm, dst_node, false)) {
                ++fact.counted;
                if (global)
                    fact.counted_global = 1;
            }
        }
        destinations.clear();
    }
    m_output_fanouts.swap(facts);
    m_output_fanouts_made = true;
    return &m_output_fanouts;
}

// ---------------------------------------------------------------------------------------------------------
// Panel 82

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_control_signal_table() {
    if (m_dev_device == nullptr)
        RPT_FAIL("m_dev_device");
    load_routing_and_placement_data();
    load_gid_database_data();
    std::unique_ptr<RDB_TABLE_OBJECT> table_object(create_table_object(RDB_CONTROL_SIGNAL_TABLE_NAME));
    RPT_CHECK(table_object != NULL);
    RPT_CHECK(m_atom_netlist != NULL);

    const DEV_BASIC_INFO* basic = m_dev_device->get_basic_info();
    const DEV_DIE_INFO* die = current_die(m_dev_device);
    const SIGNAL_COLUMNS columns = choose_signal_columns(*this, basic);

    std::vector<std::string> header{RDB_NAME, RDB_TBLE_HDR_LOCATION};
    if (columns.migration)
        header.push_back(RDB_MIGRATION_LOCATION);
    header.insert(header.end(),
                  {RDB_FANOUT, RDB_USAGE, RDB_TBLHDR_GLOBAL, RDB_GLOBAL_RESOURCE_USED, RDB_GLOBAL_LINE_NAME});
    add_clkbuf_headers(header, columns);
    table_object->add_row(rpt_create_string_row(header));

    const std::vector<CDB_ATOM_NODE*>& atoms = m_atom_netlist->get_node_list();
    for (CDB_ATOM_NODE* atom : atoms)
        if (atom != nullptr)
            atom->clear_flags(CLEAN_FLAG);

    const bool pterm_family = m_base_device_family == 37;
    std::map<CDB_ATOM_OTERM*, std::list<std::string>> pterm_usages;
    std::string text;
    // An output makes a row only through a destination that is not a clock buffer's own clock and that
    // has a control usage, enables a latch or takes a global line. Without router-created wires (and
    // product terms) the destinations are an output's fan-out alone: the outputs none of whose
    // destinations could make a row (the shared fan-out counts say which) are passed over.
    const std::vector<OUTPUT_FANOUT>* fanouts = pterm_family ? nullptr : output_fanouts();
    std::size_t output = 0;
    for (std::size_t a = 0; a < atoms.size(); ++a) {
        CDB_ATOM_NODE* atom = atoms[a];
        if (atom == nullptr)
            continue;
        const std::size_t first_output = output;
        output += static_cast<std::size_t>(atom->end_oterm() - atom->begin_oterm());
        const bool row_source = is_clkbuf_without_clkselect(atom);
        CLKBUF_SOURCE clkbuf_source;
        if (row_source)
            clkbuf_source = find_clkbuf_source(atom);
        if (CUT_CLKBUF_UTIL::is_pll_clock_feedback_clkbuf(atom) ||
            CUT_LCELL_UTIL::atom_is_router_created_wire(atom))
            continue;
        for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
            CDB_ATOM_OTERM* oterm = *it;
            if (!oterm->has_fanout())
                continue;
            if (fanouts != nullptr && !(*fanouts)[first_output + (it - atom->begin_oterm())].may_make_row)
                continue;
            const bool clock_out = row_source && oterm->is_used_as(OUT(CLKBUF_CLK_OUT));
            if (columns.clkbuf &&
                std::none_of(oterm->get_fanout().begin(), oterm->get_fanout().end(),
                             [](const CDB_ATOM_ITERM* iterm) { return !is_plain_clkbuf_inclk(iterm); }))
                continue;
            if (pterm_family && !oterm->is_global()) {
                rpt_collect_pterm_control_usages(*this, oterm, pterm_usages);
                continue;
            }

            std::vector<CDB_ATOM_ITERM*> iterms;
            std::list<std::string> usages, lines;
            for (CDB_ATOM_ITERM* iterm : rpt_collect_fanout_iterms(iterms, oterm)) {
                if (is_plain_clkbuf_inclk(iterm))
                    continue;
                const bool driven = cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd();
                if (!m_routing_netlist_empty && driven && iterm->is_global()) {
                    CDB_ATOM_ITERM* beyond = CUT_LCELL_UTIL::get_iterm_from_non_router_created_wire(iterm);
                    RPT_CHECK(beyond != NULL);
                    lines.push_back(get_global_line_name(text, beyond));
                }
                const std::string usage = rpt_get_iterm_usage_string(iterm);
                if (usage != RDB_NONE)
                    usages.push_back(usage);
                if (driven && rpt_is_latch_enable_input(iterm))
                    usages.push_back("Latch enable");
            }
            if (usages.empty())
                continue;

            RPT_TABLE_ROW_UTILITY row;
            const SIGNAL_IDENTITY signal = identify_signal(oterm, clock_out, clkbuf_source, m_cut_io);
            if (!add_name_cell(row, signal.name, signal.constant))
                continue;
            row.add_string(signal.location);
            if (columns.migration)
                row.add_string(get_migration_pin_names(text, atom));
            row.add_string(decimal(rpt_count_fanout_atoms(oterm, COUNT_ALL, die)));
            row.add_string(*rpt_join_strings(&text, usages));
            const bool global = has_global_fanout(oterm);
            row.add_string(global ? RDB_YES : RDB_NO);
            row.add_string(global ? rpt_get_global_resources_used(text, oterm) : std::string(RDB_NONE));
            if (!global)
                row.add_string(RDB_NONE);
            else if (m_routing_netlist_empty)
                row.add_string(RDB_TCO_NOT_AVAILABLE);
            else
                row.add_string(*rpt_join_strings(&text, lines));
            add_clkbuf_cells(row, atom, columns, m_cut_io);
            row.commit(table_object.get());
        }
    }

    // Product-term controls: one row per source atom.
    for (const auto& [tmp_oterm, words] : pterm_usages) {
        RPT_CHECK(tmp_oterm != NULL);
        CDB_ATOM_NODE* tmp_atom = tmp_oterm->get_my_node();
        RPT_CHECK(tmp_atom != NULL);
        if (tmp_atom->test_flags(CLEAN_FLAG))
            continue;
        tmp_atom->set_flags(CLEAN_FLAG);
        if (tmp_atom->get_instance_name() == nullptr)
            continue;
        RPT_TABLE_ROW_UTILITY row;
        row.add_iname(tmp_atom->get_instance_name());
        row.add_string(CUT_RPT_UTILITY::get_atom_location_name(tmp_atom, true, false));
        if (columns.migration)
            row.add_string(get_migration_pin_names(text, tmp_atom));
        row.add_string(decimal(tmp_oterm->get_number_of_fanout_nodes()));
        row.add_string(*rpt_join_strings(&text, words));
        row.add_string(RDB_NO);
        row.add_string(RDB_NONE);
        row.add_string(RDB_NONE);
        row.commit(table_object.get());
    }

    rpt_sort_table_by_column(table_object.get(), RDB_NAME);
    if (basic == nullptr)
        return nullptr;
    return table_object.release();
}

// ---------------------------------------------------------------------------------------------------------
// Panel 83

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_global_signal_table() {
    if (m_dev_device == nullptr)
        RPT_FAIL("m_dev_device");
    load_routing_and_placement_data();
    std::unique_ptr<RDB_TABLE_OBJECT> table_object(rdb_create_table(RDB_GLOBAL_SIGNAL_TABLE_NAME));
    RPT_CHECK(table_object != NULL);

    const DEV_BASIC_INFO* basic = m_dev_device->get_basic_info();
    const DEV_DIE_INFO* die = current_die(m_dev_device);
    const SIGNAL_COLUMNS columns = choose_signal_columns(*this, basic);
    const bool delayed_clock = DEV_FAMILY_MANAGER().test_trait_of(m_base_device_family, 146);
    const bool dqs_bus_family = m_internal_device_family == 56 || m_internal_device_family == 12;

    std::vector<std::string> header{RDB_NAME, RDB_TBLE_HDR_LOCATION};
    if (columns.migration)
        header.push_back(RDB_MIGRATION_LOCATION);
    header.push_back(RDB_FANOUT);
    if (delayed_clock)
        header.push_back(RDB_FANOUT_USING_DELAYED_CLOCK);
    header.insert(header.end(), {RDB_GLOBAL_RESOURCE_USED, RDB_GLOBAL_LINE_NAME});
    add_clkbuf_headers(header, columns);
    table_object->add_row(rpt_create_string_row(header));

    const std::vector<CDB_ATOM_NODE*> no_atoms;
    const std::vector<CDB_ATOM_NODE*>& atoms =
        m_atom_netlist != nullptr ? m_atom_netlist->get_node_list() : no_atoms;
    const ZTK_PR_UTILITY* pr_utility = ZTK_PR_UTILITY::get_instance(false);
    std::string text;
    for (CDB_ATOM_NODE* atom : atoms) {
        RPT_CHECK(atom != NULL);
        const bool row_source = is_clkbuf_without_clkselect(atom);
        CLKBUF_SOURCE clkbuf_source;
        if (row_source)
            clkbuf_source = find_clkbuf_source(atom);
        if (CUT_CLKBUF_UTIL::is_pll_clock_feedback_clkbuf(atom))
            continue;
        for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
            CDB_ATOM_OTERM* oterm = *it;
            const bool kept =
                atom->is_clkbuf() && pr_utility != nullptr && pr_utility->is_clkbuf_output_kept(oterm);
            if (!oterm->has_fanout() && !kept)
                continue;
            const bool clock_out = row_source && oterm->is_used_as(OUT(CLKBUF_CLK_OUT));

            std::list<std::string> lines;
            if (!m_routing_netlist_empty) {
                for (CDB_ATOM_ITERM* iterm : oterm->get_fanout()) {
                    if (!cdb_is_connected(iterm) || !iterm->is_global() || iterm->is_vcc_or_gnd())
                        continue;
                    CDB_ATOM_ITERM* beyond = CUT_LCELL_UTIL::get_iterm_from_non_router_created_wire(iterm);
                    RPT_CHECK(beyond != NULL);
                    if (get_global_line_name(text, beyond) != RDB_NONE)
                        lines.push_back(text);
                    break;
                }
            }

            // Which row the output gives, and its cells after the name.
            SIGNAL_IDENTITY signal;
            std::string fanout, delayed, resource;
            const CDB_ATOM_NODE* migration_atom = atom;
            if (has_global_fanout(oterm) || kept) {
                if (CUT_LCELL_UTIL::atom_is_router_created_wire(atom))
                    continue;
                signal = identify_signal(oterm, clock_out, clkbuf_source, m_cut_io);
                if (clock_out && clkbuf_source.atom != nullptr)
                    migration_atom = clkbuf_source.atom;
                fanout = decimal(rpt_count_fanout_atoms(oterm, COUNT_ALL, die));
                if (delayed_clock)
                    delayed = decimal(rpt_count_fanout_atoms(oterm, COUNT_DELAYED_CLOCK, die));
                resource = rpt_get_global_resources_used(text, oterm);
            } else if (dqs_bus_family && !m_routing_netlist_empty && CUT_UTIL::is_dqs(atom)) {
                const CDB_ATOM_OTERM* strobe = atom->get_output_term_by_type(OUT(DQS_STROBE_OUT), 0);
                if (!oterm->is_used_as(DB_COMB_OUT) || strobe == nullptr)
                    continue;
                signal.name = rpt_get_signal_name(strobe, m_cut_io);
                signal.location = CUT_RPT_UTILITY::get_atom_location_name(atom, true, false);
                fanout = decimal(oterm->get_number_of_fanout_nodes());
                resource = rpt_get_element_name(rpt_get_dqs_bus_element(oterm));
            } else if (CUT_UTIL::is_dqs(atom) && oterm->is_used_as(OUT(DQS_MODE_OUT))) {
                signal.name = atom->get_instance_name();
                signal.location = CUT_RPT_UTILITY::get_atom_location_name(atom, true, false);
                fanout = decimal(oterm->get_number_of_fanout_nodes());
                long32 mode = -1;
                if (const CGA_INTERFACE* cga = cga_current_interface())
                    cga->get_int_data(atom, static_cast<CGA_INT_DATA_ENUM>(182), &mode);
                static const std::map<long32, int> s_dqs_mode_elements = {
                    {4, 376}, {8, 377}, {9, 378}, {16, 379}, {18, 380}, {32, 381}, {36, 382}};
                auto found = s_dqs_mode_elements.find(mode);
                resource = found != s_dqs_mode_elements.end()
                               ? rpt_get_element_name(static_cast<DEV_ELEMENT_ENUM>(found->second))
                               : "not available";
            } else {
                continue;
            }

            RPT_TABLE_ROW_UTILITY row;
            if (!add_name_cell(row, signal.name, signal.constant))
                RPT_FAIL("pin_name != NULL");
            row.add_string(signal.location);
            if (columns.migration)
                row.add_string(get_migration_pin_names(text, const_cast<CDB_ATOM_NODE*>(migration_atom)));
            row.add_string(fanout);
            if (delayed_clock)
                row.add_string(delayed);
            row.add_string(resource);
            if (m_routing_netlist_empty)
                row.add_string(RDB_TCO_NOT_AVAILABLE);
            else if (lines.empty())
                row.add_string(RDB_NONE);
            else
                row.add_string(*rpt_join_strings(&text, lines));
            add_clkbuf_cells(row, atom, columns, m_cut_io);
            row.commit(table_object.get());
        }
    }

    rpt_sort_table_by_column(table_object.get(), RDB_NAME);
    if (basic == nullptr)
        return nullptr;
    return table_object.release();
}

// ---------------------------------------------------------------------------------------------------------
// Panel 84

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_fanout_table() {
    static const int s_max_rows = cfg_get_int_value("rpt_non_global_high_fanout_signals_max_rows", 1000);
    static const int s_min_fanouts = cfg_get_int_value("rpt_non_global_high_fanout_signals_min_fanouts", 500);

    std::unique_ptr<RDB_TABLE_OBJECT> table_object(create_table_object(RDB_FANOUT_TABLE_NAME));
    RPT_CHECK(table_object != NULL);
    table_object->add_row(rpt_create_string_row({RDB_NAME, RDB_FANOUT}));

    // The rows run highest count first, of equal counts the later entry first; past the first s_max_rows
    // rows only counts of at least s_min_fanouts go on. So every entry of such a count is kept, and of
    // the others only the s_max_rows that come first (a heap whose top is the one going last).
    struct ENTRY {
        int count;
        unsigned order;
        const HDB_INSTANCE_NAME* name;
        bool operator>(const ENTRY& other) const {
            return count != other.count ? count > other.count : order > other.order;
        }
    };
    const std::size_t kept_small = s_max_rows > 0 ? static_cast<std::size_t>(s_max_rows) : 0;
    std::vector<ENTRY> entries, small;
    unsigned order = 0;
    auto take = [&](const CDB_ATOM_OTERM* oterm, int count, bool global_mark) {
        if (global_mark || count <= 0)
            return;
        const ENTRY entry{count, order++, oterm->get_instance_name()};
        if (count >= s_min_fanouts) {
            entries.push_back(entry);
        } else if (small.size() < kept_small) {
            small.push_back(entry);
            std::push_heap(small.begin(), small.end(), std::greater<ENTRY>());
        } else if (kept_small > 0 && entry > small.front()) {
            std::pop_heap(small.begin(), small.end(), std::greater<ENTRY>());
            small.back() = entry;
            std::push_heap(small.begin(), small.end(), std::greater<ENTRY>());
        }
    };
    // Without router-created wires an output's count is its own fan-out's, which the shared fan-out counts
    // give.
    const std::vector<OUTPUT_FANOUT>* fanouts = output_fanouts();
    if (m_atom_netlist != nullptr) {
        std::size_t output = 0;
        for (const CDB_ATOM_NODE* atom : m_atom_netlist->get_node_list()) {
            RPT_CHECK(atom != NULL);
            if (CUT_LCELL_UTIL::atom_is_router_created_wire(atom)) {
                output += static_cast<std::size_t>(atom->end_oterm() - atom->begin_oterm());
                continue;
            }
            for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it, ++output) {
                if (fanouts != nullptr) {
                    const OUTPUT_FANOUT& fanout = (*fanouts)[output];
                    take(*it, static_cast<int>(fanout.counted), fanout.counted_global != 0);
                    continue;
                }
                bool global_mark = false;
                const int count = rpt_count_non_global_fanout(*it, &global_mark);
                take(*it, count, global_mark);
            }
        }
    }
    entries.insert(entries.end(), small.begin(), small.end());
    std::vector<ENTRY>().swap(small);
    std::sort(entries.begin(), entries.end(), std::greater<ENTRY>());

    int index = 0;
    for (auto it = entries.begin(); it != entries.end(); ++it, ++index) {
        if (index >= s_max_rows && it->count < s_min_fanouts)
            break;
        RPT_TABLE_ROW_UTILITY row;
        row.add_iname(it->name);
        row.add_int(it->count);
        row.commit(table_object.get());
    }
    return table_object.release();
}

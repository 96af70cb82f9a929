// DLL, DQS and DQ summary tables. Each is built from the netlist's atoms and their settings, unless the
// log database holds entries of the table's kind: then the logged rows replace it.
#include "rpt_collector.h"

#include "rpt_atom_settings.h"
#include "rpt_check.h"
#include "rpt_log_entries.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_pin_facts.h"
#include "atomnet/cdb_atom_term.h"
#include "atomtext/astr_text.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_pad_info.h"
#include "netutil/cut_dqs_util.h"
#include "netutil/cut_util.h"
#include "reportbase/rdb_texts.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"
#include "timevalue/big_time.h"

#include <cstdio>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"rpt_skip_dll_summary", "rpt_skip_dq_summary",
                                          "rpt_skip_dqs_summary"};
} // namespace

namespace {

// DLL atom types, in the order they are tested.
constexpr int s_dll_types[] = {181 /* TVX */, 170 /* KRN */, 196 /* VELMORV */, 306 /* SUNDRAV */,
                               266 /* CALVEX */};

// Settings of a DLL atom.
constexpr int DLL_INT_INPUT_FREQUENCY = 118;
constexpr int DLL_ENUM_PHASE_SHIFT = 43;
constexpr int DLL_BOOL_JITTER_REDUCTION = 91;
constexpr int DLL_ENUM_DELAYCTRLOUT_MODE = 30;
constexpr int DLL_UINT_DELAY_CHAIN_LENGTH = 55;
constexpr int DLL_ENUM_DELAY_BUFFER_MODE = 31;
constexpr int DLL_ENUM_OFFSETCTRLOUT_MODE = 32;
constexpr int DLL_INT_STATIC_OFFSET = 123;

// Settings and ports of a DQS atom.
constexpr int DQS_INT_BUS_WIDTH = 182;
constexpr int DQS_INT_INPUT_FREQUENCY = 1;
constexpr int DQS_ENUM_DQSOUT_MODE = 13;
constexpr int DQS_INT_DLL_PHASE_SHIFT = 2;
constexpr int DQS_UINT_STATIC_PHASE_SHIFT = 44;
constexpr int DQS_ENUM_DELAY_BUFFER_MODE = 14;
constexpr int DQS_BOOL_SWITCHES[] = {119, 120, 121, 126};
constexpr int DQS_PORT_DQSN = 75;
constexpr int DQS_PORT_DLL_DELAY_CTRL = 269;
constexpr int DQS_OUT_PORT_STROBE = 9;
// Atom types of the DQS rows.
constexpr int s_dqs_row_types[] = {11, 12, 304, 333};

const char* const s_dll_type_condition =
    "atom->get_atom_type() == CDB_ATOM_TVX_DLL_ENUM || atom->get_atom_type() == CDB_ATOM_KRN_DLL_ENUM || "
    "atom->get_atom_type() == CDB_ATOM_VELMORV_DLL_ENUM || atom->get_atom_type() == "
    "CDB_ATOM_SUNDRAV_DLL_ENUM || "
    "atom->get_atom_type() == CDB_ATOM_CALVEX_DLL_ENUM";

bool readable_int(const CDB_ATOM_NODE* atom, int id) {
    long32 v = 0;
    return rpt_read_int_setting(atom, id, &v);
}
bool readable_uint(const CDB_ATOM_NODE* atom, int id) {
    ulong32 v = 0;
    return rpt_read_uint_setting(atom, id, &v);
}
bool readable_bool(const CDB_ATOM_NODE* atom, int id) {
    bool v = false;
    return rpt_read_bool_setting(atom, id, &v);
}
bool readable_enum(const CDB_ATOM_NODE* atom, int id) {
    int v = 0;
    return rpt_read_enum_setting(atom, id, &v);
}

// The user text of a setting's enum value.
std::string enum_text(const char* enum_type, int value) {
    const char* text = astr_lookup_user_string(enum_type, value);
    return text != nullptr ? text : "";
}

std::string frequency_text(long32 period) {
    return BIG_TIME(static_cast<std::int64_t>(period)).to_string(TIME_UNIT_MHZ, 2, true);
}

bool is_dll_type(const CDB_ATOM_NODE* atom) {
    for (int type : s_dll_types)
        if (atom->get_atom_type() == type)
            return true;
    return false;
}

bool has_input_port(const CDB_ATOM_NODE* atom, int port) {
    return atom->get_any_input_term_at_type(static_cast<DB_INPUT_PORT_TYPE>(port)) != nullptr;
}

std::string location_name(const CDB_ATOM_NODE* atom, const DEV_DIE_INFO* die_info) {
    if (atom->get_location_index() == ZEN_ALL_ONES)
        return RDB_NONE;
    return die_info->get_location_name(atom->get_location_index());
}

// The netlist form of a table: the header, then one row per atom that takes part, built with the
// device's die and pad information and sorted by the texts of the column sort_title.
template <typename TAKES_PART, typename BUILD_ROW>
RDB_TABLE_OBJECT* build_netlist_table_form(RPT_COLLECTOR& collector, const char* name,
                                           const std::vector<std::string>& header, const char* sort_title,
                                           TAKES_PART takes_part, BUILD_ROW build_row) {
    RPT_OWNED_TABLE table(collector.create_table_object(name));
    RDB_TABLE_ROW* table_row = rpt_create_string_row(header);
    RPT_CHECK(table_row != NULL);
    table->add_row(table_row);
    DEV_DEVICE* device = collector.get_dev_device();
    if (device == nullptr)
        RPT_FAIL("this->m_dev_device != NULL");
    DEV_DIE_INFO* die_info = device->get_die_info();
    RPT_CHECK(die_info != NULL);
    DEV_PAD_INFO* pad_info = device->get_pad_info();
    std::vector<std::string> row;
    CDB_ATOM_NETLIST* netlist = collector.get_atom_netlist();
    for (auto it = netlist->begin_node_list(); it != netlist->end_node_list(); ++it) {
        if (*it == nullptr || !takes_part(*it))
            continue;
        build_row(*it, die_info, pad_info, row);
        table->add_row(rpt_create_string_row(row));
    }
    rpt_sort_table_by_column(table.get(), sort_title);
    return table.release();
}

// The log-database form of a table: when the log holds entries of the kind, the table built so far is
// deleted and the logged rows, in log order under the given header, take its place.
bool apply_log_table_form(RPT_COLLECTOR& collector, int kind, const char* name,
                          const std::vector<std::string>& columns, RDB_TABLE_OBJECT*& table) {
    const LOGDB_DATABASE* db = rpt_load_log_database();
    if (!rpt_log_has_entry(db, kind))
        return false;
    RPT_OWNED_TABLE old_table(table);
    table = nullptr;
    old_table.reset();
    RPT_OWNED_TABLE log_table(collector.create_table_object(name));
    RDB_TABLE_ROW* table_row = rpt_create_string_row(columns);
    RPT_CHECK(table_row != NULL);
    log_table->add_row(table_row);
    rpt_for_each_log_entry(db, kind, [&](const LOGDB_DATABASE_ENTRY& entry) {
        log_table->add_row(rpt_create_string_row(entry.get_values()));
    });
    table = log_table.release();
    return true;
}

const std::vector<std::string>& dll_log_columns() {
    static const std::vector<std::string> s_columns = {RDB_TBLHDR_DLL,
                                                       RDB_TBLHDR_DLL_LOCATION,
                                                       RDB_TBLHDR_DLL_INPUT_FREQUENCY,
                                                       RDB_TBLHDR_DLL_JITTER_REDUCTION,
                                                       RDB_TBLHDR_DLL_CYCLES_NEEDED_TO_LOCK,
                                                       RDB_TBLHDR_DLL_DELAYCTRLOUT_MODE,
                                                       RDB_TBLHDR_DLL_DELAY_CHAIN_LENGTH,
                                                       RDB_TBLHDR_DLL_DELAY_BUFFER_MODE,
                                                       RDB_TBLHDR_DLL_OFFSET_CTRL0,
                                                       RDB_TBLHDR_DLL_OFFSET_CTRL_LOCATION,
                                                       RDB_TBLHDR_DLL_OFFSET_CTRL_USE_OFFSET,
                                                       RDB_TBLHDR_DLL_OFFSET_CTRL_STATIC_OFFSET,
                                                       RDB_TBLHDR_DLL_OFFSET_CTRL1,
                                                       RDB_TBLHDR_DLL_OFFSET_CTRL_LOCATION,
                                                       RDB_TBLHDR_DLL_OFFSET_CTRL_USE_OFFSET,
                                                       RDB_TBLHDR_DLL_OFFSET_CTRL_STATIC_OFFSET};
    return s_columns;
}

// The DQS column list of the log form; the DQ table takes its first 13 columns.
const std::vector<std::string>& dqs_log_columns() {
    static const std::vector<std::string> s_columns = {RDB_TBLHDR_DQS_NAME,
                                                       RDB_TBLHDR_DQS_TYPE,
                                                       RDB_TBLHDR_DQS_BUS,
                                                       RDB_TBLHDR_DQS_DIRECTION,
                                                       RDB_TBLHDR_DQS_LOCATION,
                                                       RDB_TBLHDR_DQS_X_LOCATION,
                                                       RDB_TBLHDR_DQS_Y_LOCATION,
                                                       RDB_TBLHDR_DQS_Z_LOCATION,
                                                       RDB_TBLHDR_DQS_IO_EDGE,
                                                       RDB_TBLHDR_DQS_IO_BANK,
                                                       RDB_TBLHDR_DQS_IO_STANDARD,
                                                       RDB_TBLHDR_DQS_DLL,
                                                       RDB_TBLHDR_DQS_DLL_OFFSET_CTRL,
                                                       RDB_TBLHDR_DQS_INPUT_FREQUENCY,
                                                       RDB_TBLHDR_DQS_DLL_PHASE_SHIFT,
                                                       RDB_TBLHDR_DQS_DELAY_CHAIN_LENGTH,
                                                       RDB_TBLHDR_DQS_DELAY_BUFFER_MODE,
                                                       RDB_TBLHDR_DQS_OFFSET_CTRL_ENABLE,
                                                       RDB_TBLHDR_DQS_CTRL_LATCH_ENABLE,
                                                       RDB_TBLHDR_DQS_GATED_DQS};
    return s_columns;
}
constexpr std::size_t s_dq_log_column_count = 13;

bool is_dqs_row_atom(const CDB_ATOM_NODE* atom) {
    for (int type : s_dqs_row_types)
        if (atom->get_atom_type() == type)
            return CUT_UTIL::is_dqs(atom);
    return false;
}

// The bus width of a strobe without a width setting, from the routing element that its strobe output
// reaches two steps downstream.
std::string routed_bus_width_text(const CDB_ATOM_NODE* atom) {
    CDB_ATOM_OTERM* strobe =
        atom->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(DQS_OUT_PORT_STROBE), 0);
    if (strobe == nullptr || !cdb_is_connected(strobe) || atom->get_routing_element() == nullptr)
        return RDB_UNKNOWN;
    CDB_RE_OBJECT* re_oterm = strobe->get_equivalent_re_oterm();
    if (re_oterm == nullptr || re_oterm->get_number_of_fanout() == 0)
        return RDB_UNKNOWN;
    CDB_RE_NODE* first = re_oterm->get_fanout().front()->get_my_node();
    CDB_RE_OBJECT* next = first != nullptr ? first->get_single_oterm() : nullptr;
    if (next == nullptr || next->get_number_of_fanout() == 0)
        return RDB_UNKNOWN;
    CDB_RE_NODE* second = next->get_fanout().front()->get_my_node();
    if (second == nullptr)
        return RDB_UNKNOWN;
    switch (static_cast<int>(second->get_re_type())) {
    case 304:
        return rpt_get_element_name(static_cast<DEV_ELEMENT_ENUM>(377));
    case 306:
        return rpt_get_element_name(static_cast<DEV_ELEMENT_ENUM>(379));
    case 308:
        return rpt_get_element_name(static_cast<DEV_ELEMENT_ENUM>(381));
    default:
        return RDB_UNKNOWN;
    }
}

std::string bus_width_text(long32 width) {
    static const std::pair<long32, int> s_widths[] = {{4, 376},  {8, 377},  {9, 378}, {16, 379},
                                                      {18, 380}, {32, 381}, {36, 382}};
    for (const auto& w : s_widths)
        if (w.first == width)
            return rpt_get_element_name(static_cast<DEV_ELEMENT_ENUM>(w.second));
    return RDB_UNKNOWN;
}

// The DQSn cell: the strobe atom that drives the complementary input, else RDB_NONE.
std::string dqsn_text(const CDB_ATOM_NODE* atom) {
    CDB_ATOM_ITERM* dqsn = atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(DQS_PORT_DQSN), 0);
    if (dqsn == nullptr || !dqsn->is_connected() || dqsn->is_vcc_or_gnd() || dqsn->get_source() == nullptr)
        return RDB_NONE;
    const CDB_ATOM_NODE* driver = dqsn->get_source()->get_my_node();
    if (driver == nullptr || !CUT_UTIL::is_dqs(driver))
        return RDB_NONE;
    return driver->get_string_hpath();
}

} // namespace

bool rpt_get_dll_summary_header(CDB_ATOM_NETLIST* atom_netlist, std::vector<std::string>& header) {
    RPT_CHECK(atom_netlist != NULL);
    header.push_back(RDB_TBLHDR_DLL);
    header.push_back(RDB_TBLHDR_DLL_LOCATION);
    const CDB_ATOM_NODE* atom = nullptr;
    for (auto it = atom_netlist->begin_node_list(); it != atom_netlist->end_node_list() && atom == nullptr;
         ++it)
        if (*it != nullptr && is_dll_type(*it))
            atom = *it;
    if (atom == nullptr)
        return false;
    if (readable_int(atom, DLL_INT_INPUT_FREQUENCY))
        header.push_back(RDB_TBLHDR_DLL_INPUT_FREQUENCY);
    if (readable_enum(atom, DLL_ENUM_PHASE_SHIFT))
        header.push_back(RDB_TBLHDR_DLL_PHASE_SHIFT);
    if (readable_bool(atom, DLL_BOOL_JITTER_REDUCTION))
        header.push_back(RDB_TBLHDR_DLL_JITTER_REDUCTION);
    header.push_back(RDB_TBLHDR_DLL_CYCLES_NEEDED_TO_LOCK);
    if (readable_enum(atom, DLL_ENUM_DELAYCTRLOUT_MODE))
        header.push_back(RDB_TBLHDR_DLL_DELAYCTRLOUT_MODE);
    if (readable_uint(atom, DLL_UINT_DELAY_CHAIN_LENGTH))
        header.push_back(RDB_TBLHDR_DLL_DELAY_CHAIN_LENGTH);
    if (readable_enum(atom, DLL_ENUM_DELAY_BUFFER_MODE))
        header.push_back(RDB_TBLHDR_DLL_DELAY_BUFFER_MODE);
    if (readable_enum(atom, DLL_ENUM_OFFSETCTRLOUT_MODE)) {
        header.push_back(RDB_TBLHDR_DLL_OFFSETCTRLOUT_MODE);
        header.push_back(RDB_TBLHDR_DLL_STATIC_OFFSET);
    }
    return true;
}

void rpt_get_dll_summary_row(CDB_ATOM_NODE* atom, DEV_DIE_INFO* die_info, std::vector<std::string>& row) {
    row.clear();
    row.push_back(atom->get_string_hpath());
    row.push_back(location_name(atom, die_info));
    long32 frequency = 0;
    if (rpt_read_int_setting(atom, DLL_INT_INPUT_FREQUENCY, &frequency))
        row.push_back(frequency_text(frequency));
    int phase_shift = 0;
    if (rpt_read_enum_setting(atom, DLL_ENUM_PHASE_SHIFT, &phase_shift)) {
        static const char* const s_phases[] = {"0", "72", "90"};
        if (phase_shift < 0 || phase_shift > 2)
            RPT_FAIL("Illegal DLL phase shift");
        row.push_back(s_phases[phase_shift]);
    }
    bool low_jitter = false;
    const bool jitter_read = rpt_read_bool_setting(atom, DLL_BOOL_JITTER_REDUCTION, &low_jitter);
    if (jitter_read)
        row.push_back(low_jitter ? RDB_DLL_LOW_JITTER : RDB_DLL_FAST_LOCK);
    if (jitter_read && low_jitter) {
        row.push_back("1280");
    } else {
        if (!is_dll_type(atom))
            RPT_FAIL(s_dll_type_condition);
        row.push_back("256");
    }
    int mode = 0;
    if (rpt_read_enum_setting(atom, DLL_ENUM_DELAYCTRLOUT_MODE, &mode))
        row.push_back(enum_text("CDB_TVX_DLL_DELAYCTRLOUT_MODE_ENUM", mode));
    ulong32 length = 0;
    if (rpt_read_uint_setting(atom, DLL_UINT_DELAY_CHAIN_LENGTH, &length))
        row.push_back(std::to_string(length));
    if (rpt_read_enum_setting(atom, DLL_ENUM_DELAY_BUFFER_MODE, &mode))
        row.push_back(enum_text("CDB_TVX_DLL_DELAY_BUFFER_MODE_ENUM", mode));
    if (rpt_read_enum_setting(atom, DLL_ENUM_OFFSETCTRLOUT_MODE, &mode)) {
        row.push_back(enum_text("CDB_TVX_DLL_OFFSETCTRLOUT_MODE_ENUM", mode));
        // The static offset column: the offset in static mode, not applicable in the others.
        if (mode == 0) {
            long32 offset = 0;
            row.push_back(rpt_read_int_setting(atom, DLL_INT_STATIC_OFFSET, &offset) ? std::to_string(offset)
                                                                                     : "");
        } else {
            row.push_back(RDB_NOT_APPLICABLE);
        }
    }
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_dll_summary_table() {
    if (cfg_is_on("rpt_skip_dll_summary", false))
        return nullptr;
    RPT_CHECK(this->m_atom_netlist != NULL);
    RDB_TABLE_OBJECT* table = nullptr;
    std::vector<std::string> header;
    if (rpt_get_dll_summary_header(m_atom_netlist, header))
        table = build_netlist_table_form(
            *this, RDB_DLL_SUMMARY_TABLE_NAME, header, RDB_TBLHDR_DLL,
            [](const CDB_ATOM_NODE* atom) { return atom->is_dll(); },
            [](CDB_ATOM_NODE* atom, DEV_DIE_INFO* die_info, DEV_PAD_INFO*, std::vector<std::string>& row) {
                rpt_get_dll_summary_row(atom, die_info, row);
            });
    apply_log_table_form(*this, RPT_LOG_DLL, RDB_DLL_SUMMARY_TABLE_NAME, dll_log_columns(), table);
    return table;
}

void rpt_get_atom_location_strings(CDB_ATOM_NODE* atom, DEV_DIE_INFO* die_info, DEV_PAD_INFO* pad_info,
                                   std::string& location, std::string& x, std::string& y) {
    const ulong32 index = atom->get_location_index();
    if (index == ZEN_ALL_ONES) {
        location = x = y = RDB_NONE;
        return;
    }
    const DEV_PAD* pad = pad_info != nullptr ? pad_info->get_pad_by_global_id(index) : nullptr;
    if (pad != nullptr && pad->is_valid_string_enum(0))
        location = pad->get_string_data(0);
    else
        location = die_info->get_location_name(index);
    DEV_LOCATION loc;
    die_info->get_location(index, loc);
    x = std::to_string(loc[DEV_LOCATION_X]);
    y = std::to_string(loc[DEV_LOCATION_Y]);
}

bool rpt_get_dqs_summary_header(CDB_ATOM_NETLIST* atom_netlist, std::vector<std::string>& header) {
    RPT_CHECK(atom_netlist != NULL);
    const CDB_ATOM_NODE* atom = nullptr;
    for (auto it = atom_netlist->begin_node_list(); it != atom_netlist->end_node_list() && atom == nullptr;
         ++it)
        if (*it != nullptr && CUT_UTIL::is_dqs(*it))
            atom = *it;
    if (atom == nullptr)
        return false;
    const bool dll_input = has_input_port(atom, DQS_PORT_DLL_DELAY_CTRL);
    header.push_back(RDB_TBLHDR_DQS);
    if (has_input_port(atom, DQS_PORT_DQSN))
        header.push_back(RDB_TBLHDR_DQSN);
    header.push_back(RDB_TBLHDR_DQS_LOCATION);
    header.push_back(RDB_TBLHDR_DQS_X_LOCATION);
    header.push_back(RDB_TBLHDR_DQS_Y_LOCATION);
    if (readable_int(atom, DQS_INT_BUS_WIDTH) || dll_input)
        header.push_back(RDB_TBLHDR_DQS_BUS);
    header.push_back(RDB_TBLHDR_DQS_INPUT_FREQUENCY);
    if (readable_enum(atom, DQS_ENUM_DQSOUT_MODE)) {
        header.push_back(RDB_TBLHDR_DQS_DLL);
        header.push_back(RDB_TBLHDR_DQS_DLL_PHASE_SHIFT);
        header.push_back(RDB_TBLHDR_DQS_DELAY_CHAIN_LENGTH);
    } else if (dll_input) {
        header.push_back(RDB_TBLHDR_DQS_DLL);
        header.push_back(RDB_TBLHDR_DQS_DLL_PHASE_SHIFT);
    } else {
        header.push_back(RDB_TBLHDR_DQS_STATIC_PHASE_SHIFT);
    }
    if (readable_enum(atom, DQS_ENUM_DELAY_BUFFER_MODE))
        header.push_back(RDB_TBLHDR_DQS_DELAY_BUFFER_MODE);
    static const char* const s_switch_titles[] = {
        RDB_TBLHDR_DQS_OFFSET_CTRL_ENABLE, RDB_TBLHDR_DQS_CTRL_LATCH_ENABLE,
        RDB_TBLHDR_DQS_EDGE_DETECT_ENABLE, RDB_TBLHDR_DQS_GATED_DQS};
    for (std::size_t i = 0; i < 4; ++i)
        if (readable_bool(atom, DQS_BOOL_SWITCHES[i]))
            header.push_back(s_switch_titles[i]);
    return true;
}

void rpt_get_dqs_summary_row(CDB_ATOM_NODE* atom, DEV_DIE_INFO* die_info, DEV_PAD_INFO* pad_info,
                             std::vector<std::string>& row) {
    row.clear();
    row.push_back(cdb_atom_get_primary_oterm(atom)->get_string_hpath());
    if (has_input_port(atom, DQS_PORT_DQSN))
        row.push_back(dqsn_text(atom));
    std::string location, x, y;
    rpt_get_atom_location_strings(atom, die_info, pad_info, location, x, y);
    row.push_back(location);
    row.push_back(x);
    row.push_back(y);

    const bool dll_input = has_input_port(atom, DQS_PORT_DLL_DELAY_CTRL);
    long32 width = 0;
    if (rpt_read_int_setting(atom, DQS_INT_BUS_WIDTH, &width))
        row.push_back(bus_width_text(width));
    else if (dll_input)
        row.push_back(routed_bus_width_text(atom));

    long32 frequency = 0;
    row.push_back(rpt_read_int_setting(atom, DQS_INT_INPUT_FREQUENCY, &frequency) ? frequency_text(frequency)
                                                                                  : std::string(RDB_UNKNOWN));

    int mode = 0;
    const bool tap_mode = rpt_read_enum_setting(atom, DQS_ENUM_DQSOUT_MODE, &mode);
    const CDB_ATOM_NODE* dll = nullptr;
    if (dll_input) {
        dll = CUT_DQS_UTIL::get_dll_for_dqs(atom);
        if (dll != nullptr)
            RPT_CHECK(dll->is_dll());
        row.push_back(dll != nullptr ? dll->get_string_hpath() : std::string(RDB_NONE));
    } else if (tap_mode) {
        // The header has a DLL column whenever the tap mode is readable; a strobe without a DLL input
        // keeps its place with RDB_NONE.
        row.push_back(RDB_NONE);
    }

    if (tap_mode) {
        const bool has_taps = mode >= 1 && mode <= 5;
        const ulong32 taps = has_taps ? static_cast<ulong32>(mode - 1) : 0;
        ulong32 length = 0;
        if (dll == nullptr || !rpt_read_uint_setting(dll, DLL_UINT_DELAY_CHAIN_LENGTH, &length))
            length = 0;
        if (has_taps) {
            // A chain length of 0 (no DLL, none readable, or a chain of length 0) gives a phase of 0.
            const ulong32 hundredths = length != 0 ? (taps * 36000u) / length : 0;
            char text[64];
            std::snprintf(text, sizeof text, "%d.%.2d degrees", static_cast<int>(hundredths / 100),
                          static_cast<int>(hundredths - 100 * (hundredths / 100)));
            row.push_back(text);
            row.push_back(std::to_string(taps));
        } else {
            // A mode without a tap count has no phase to compute.
            row.push_back(RDB_UNKNOWN);
            row.push_back(RDB_UNKNOWN);
        }
    } else {
        long32 degrees = 0;
        ulong32 static_shift = 0;
        if (dll_input && rpt_read_int_setting(atom, DQS_INT_DLL_PHASE_SHIFT, &degrees))
            row.push_back(std::to_string(degrees) + " degrees");
        else if (rpt_read_uint_setting(atom, DQS_UINT_STATIC_PHASE_SHIFT, &static_shift))
            row.push_back(std::to_string(static_shift));
        else
            row.push_back(RDB_UNKNOWN);
    }

    if (rpt_read_enum_setting(atom, DQS_ENUM_DELAY_BUFFER_MODE, &mode))
        row.push_back(enum_text("CDB_IO_DQS_DELAY_BUFFER_MODE_ENUM", mode));
    for (int id : DQS_BOOL_SWITCHES) {
        bool on = false;
        if (rpt_read_bool_setting(atom, id, &on))
            row.push_back(on ? "On" : "Off");
    }
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_dqs_summary_table() {
    if (cfg_is_on("rpt_skip_dqs_summary", false))
        return nullptr;
    RPT_CHECK(this->m_atom_netlist != NULL);
    RDB_TABLE_OBJECT* table = nullptr;
    std::vector<std::string> header;
    if (rpt_get_dqs_summary_header(m_atom_netlist, header))
        table = build_netlist_table_form(*this, RDB_DQS_SUMMARY_TABLE_NAME, header, RDB_TBLHDR_DQS,
                                         is_dqs_row_atom, rpt_get_dqs_summary_row);
    apply_log_table_form(*this, RPT_LOG_DQS, RDB_DQS_SUMMARY_TABLE_NAME, dqs_log_columns(), table);
    return table;
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_dq_summary_table() {
    if (cfg_is_on("rpt_skip_dq_summary", false))
        return nullptr;
    const std::vector<std::string>& all = dqs_log_columns();
    const std::vector<std::string> columns(all.begin(), all.begin() + s_dq_log_column_count);
    RDB_TABLE_OBJECT* table = nullptr;
    apply_log_table_form(*this, RPT_LOG_DQ, RDB_DQ_SUMMARY_TABLE_NAME, columns, table);
    return table;
}

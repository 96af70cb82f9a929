// Input, output and bidirectional pin tables, delay chain summary and pad-to-core fan-out.
#include "rpt_collector.h"
#include "rpt_check.h"
#include "rpt_manager.h"
#include "rpt_pin_attributes.h"
#include "rpt_pin_tables.h"

#include "assignbase/acf_variable.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_pin_facts.h"
#include "atomnet/cdb_timing_manager.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_location.h"
#include "devicectl/dmgr_utility.h"
#include "devicetext/dev_strings.h"
#include "gencore/gen_string.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "netutil/cut_atom_util.h"
#include "netutil/cut_rpt_utility.h"
#include "netutil/cut_util.h"
#include "reportbase/rdb_texts.h"
#include "settingsfile/cfg_settings.h"
#include "sigintegrity/sin_value_utils.h"
#include "timingmodel/dtm_node.h"
#include "ztl_enum_sys.h"
#include "ztl_hash_sys.h"

#include <memory>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"delay_chain_summary_rpt_delay_setting",
                                          "enable_output_duty_cycle_control_report"};
} // namespace

namespace {

using ROW = std::vector<std::string>;

constexpr DB_INPUT_PORT_TYPE in_port(int port) {
    return static_cast<DB_INPUT_PORT_TYPE>(port);
}

bool has_bit(const CDB_ATOM_NODE* atom, int bit) {
    return atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(bit));
}

std::unique_ptr<CUT_ATOM_IO> create_cut_io(DEV_FAMILY_ENUM family, bool flag) {
    return std::unique_ptr<CUT_ATOM_IO>(
        CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(), family, flag));
}

const DEV_BASIC_INFO* current_basic_info() {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    RPT_CHECK(device != 0);
    const DEV_BASIC_INFO* basic_info = device->get_basic_info();
    RPT_CHECK(basic_info != 0);
    return basic_info;
}

bool basic_flag(const DEV_BASIC_INFO* basic_info, int flag) {
    return basic_info->is_valid_bool_enum(flag) && basic_info->get_bool_data(flag);
}

std::string short_name(const CDB_ATOM_NODE* atom) {
    const HDB_INSTANCE_NAME* iname = atom->get_instance_name();
    return iname != nullptr ? iname->get_short_hpath() : atom->get_string_hpath();
}

std::string pin_type_text(const CDB_ATOM_NODE* atom) {
    if (cdb_atom_is_bidir(atom))
        return RDB_BIDIR_PIN;
    if (cdb_atom_is_used_as_input(atom))
        return RDB_INPUT_PIN;
    if (cdb_atom_is_used_as_output(atom))
        return RDB_OUTPUT_PIN;
    return "Unknown";
}

// ---------------------------------------------------------------------------------------------------------
// The pin tables

enum PIN_TABLE_KIND : unsigned { PIN_IN = 1, PIN_OUT = 2, PIN_BI = 4, PIN_ALL = 7 };

enum CDB_CDR_REFCLK_COUPLING_OCT_ENUM : int {};

// One pin table being built: its working objects and the switches that decide its columns, evaluated
// once so that the header and every row agree.
struct PIN_TABLE {
    RPT_COLLECTOR& collector;
    PIN_TABLE_KIND kind;
    DEV_FAMILY_ENUM base_family;
    DEV_FAMILY_ENUM internal_family;
    DEV_DEVICE* device = nullptr;
    std::unique_ptr<CUT_ATOM_IO> cut_io;
    const DEV_PAD_INFO* pad_info = nullptr;
    ZTL_HASH<std::string, std::string> divider_termination;

    bool flags[22] = {}; // basic-information flags 10 to 21
    bool slew_column = false;
    bool slew_table = false;
    bool pre_emphasis_table = false;
    bool differential_voltage_table = false;
    bool has_control_block = false;
    bool input_termination = false;
    bool output_termination = false;
    bool duty_cycle_delay = false;
    bool duty_cycle_control = false;
    bool advanced_io_analysis = false;
    bool migration = false;
    int location_columns = 0;

    PIN_TABLE(RPT_COLLECTOR& c, PIN_TABLE_KIND k)
        : collector(c), kind(k), base_family(c.get_base_device_family()),
          internal_family(c.get_internal_device_family()), device(c.get_dev_device()) {}

    bool flag(int n) const { return flags[n]; }
};

using TITLES_FN = void (*)(PIN_TABLE& t, ROW& header);
using CELLS_FN = void (*)(PIN_TABLE& t, CDB_ATOM_NODE* atom, ROW& row);
using PRESENT_FN = bool (*)(const PIN_TABLE& t);

// One column (or group of columns) of the pin tables: the tables that have it, when it is present, its
// title (or a function that appends its titles) and the function that appends its cells.
struct PIN_COLUMN {
    unsigned tables;
    PRESENT_FN present; // null: always
    const char* title;  // null: titles() appends them
    TITLES_FN titles;
    CELLS_FN cells;
};

#define PIN_CELL(expr)                                                                                       \
    []([[maybe_unused]] PIN_TABLE& t, CDB_ATOM_NODE* atom, ROW& row) { row.push_back(expr); }
#define PIN_WHEN(expr) [](const PIN_TABLE& t) { return static_cast<bool>(expr); }

std::string global_cell(PIN_TABLE& t, CDB_ATOM_NODE* atom) {
    const CDB_ATOM_NODE* examined = atom;
    if (atom->is_io_pad()) {
        const CDB_ATOM_NODE* io_ibuf_atom = CUT_ATOM_IO::get_input_buffer(atom, nullptr);
        RPT_CHECK(io_ibuf_atom != NULL);
        examined = io_ibuf_atom;
    }
    for (auto it = examined->begin_oterm(); it != examined->end_oterm(); ++it)
        if (*it != nullptr && t.collector.has_global_fanout(*it))
            return RDB_YES;
    return RDB_NO;
}

std::string location_assigned_by_cell(CDB_ATOM_NODE* atom) {
    const HDB_INSTANCE_NAME* atom_iname = atom->get_instance_name();
    RPT_CHECK(atom_iname != 0);
    const CDB_ATOM_OTERM* prf_oterm = cdb_atom_get_primary_oterm(atom);
    RPT_CHECK(prf_oterm != 0);
    const HDB_INSTANCE_NAME* prf_oterm_iname = prf_oterm->get_instance_name();
    RPT_CHECK(prf_oterm_iname != 0);
    return cdb_atom_get_location_assignment(atom) != nullptr ? RDB_USER : RDB_FITTER;
}

void termination_titles(PIN_TABLE& t, ROW& header) {
    switch (t.kind) {
    case PIN_IN:
    case PIN_OUT:
        if (t.kind == PIN_IN ? t.input_termination : t.output_termination)
            header.push_back(RDB_TBLHDR_OCT_IMPEDANCE_MATCHING);
        if (t.has_control_block)
            header.push_back(RDB_TERMINATION_CONTROL_BLOCK);
        break;
    default:
        if (!t.has_control_block) {
            header.push_back(RDB_TBLHDR_OCT_IMPEDANCE_MATCHING);
            break;
        }
        if (t.input_termination)
            header.push_back(RDB_INPUT_TERMINATION);
        if (t.output_termination)
            header.push_back(RDB_OUTPUT_TERMINATION);
        header.push_back(RDB_TERMINATION_CONTROL_BLOCK);
        break;
    }
}

void termination_cells(PIN_TABLE& t, CDB_ATOM_NODE* atom, ROW& row) {
    CUT_ATOM_IO* io = t.cut_io.get();
    switch (t.kind) {
    case PIN_IN:
        if (t.input_termination) {
            // A pin that feeds a reference-clock divider shows the divider's termination.
            const auto* entry = t.divider_termination.find(CUT_RPT_UTILITY::get_atom_name(atom));
            row.push_back(entry != nullptr ? entry->value()
                                           : rpt_get_pin_oct_impedance_matching(atom, io, true));
        }
        if (t.has_control_block)
            row.push_back(rpt_get_pin_termination_control_block(atom));
        break;
    case PIN_OUT:
        if (t.output_termination)
            row.push_back(rpt_get_pin_oct_impedance_matching(atom, io, false));
        if (t.has_control_block)
            row.push_back(rpt_get_pin_termination_control_block(atom));
        break;
    default:
        if (!t.has_control_block) {
            row.push_back(rpt_get_pin_oct_impedance_matching(atom, io, false));
            break;
        }
        if (t.input_termination)
            row.push_back(rpt_get_pin_oct_impedance_matching(atom, io, true));
        if (t.output_termination)
            row.push_back(rpt_get_pin_oct_impedance_matching(atom, io, false));
        row.push_back(rpt_get_pin_termination_control_block(atom));
        break;
    }
}

void output_enable_cells(PIN_TABLE& t, CDB_ATOM_NODE* atom, ROW& row) {
    std::string source = "-";
    std::string group = "-";
    t.collector.get_output_enable_source_and_group(atom, source, group);
    row.push_back(source);
    row.push_back(group);
}

// The columns in table order.
const PIN_COLUMN s_pin_columns[] = {
    {PIN_ALL, nullptr, RDB_TBLHDR_PIN_NAME, nullptr, PIN_CELL(CUT_RPT_UTILITY::get_atom_name(atom))},
    {PIN_ALL, nullptr, RDB_TBLHDR_PIN_ID, nullptr,
     PIN_CELL(CUT_RPT_UTILITY::get_atom_location_name(atom, false, false))},
    {PIN_ALL, nullptr, RDB_BANK_ID, nullptr, PIN_CELL(rpt_get_pin_io_bank(t.pad_info, atom))},
    {PIN_ALL, PIN_WHEN(t.migration), RDB_TBLHDR_MIGRATION_PIN_ID, nullptr,
     [](PIN_TABLE& t, CDB_ATOM_NODE* atom, ROW& row) {
         std::string name;
         row.push_back(t.collector.get_migration_pin_names(name, atom));
     }},
    // The location columns: as many as the user pins' location elements need, maybe none.
    {PIN_ALL, nullptr, nullptr,
     [](PIN_TABLE& t, ROW& header) {
         t.location_columns =
             rpt_add_pin_location_columns(t.collector.get_atom_netlist(), header, t.cut_io.get());
     },
     [](PIN_TABLE& t, CDB_ATOM_NODE* atom, ROW& row) {
         const int col_created = t.location_columns;
         if (col_created == 0)
             return;
         const int col_added = rpt_add_pin_location_cells(atom, row, col_created);
         RPT_CHECK(col_created == col_added);
     }},
    {PIN_IN | PIN_BI, nullptr, RDB_TBLHDR_COMBINATIONAL_FANOUT, nullptr,
     PIN_CELL(rpt_get_pin_combinational_fanout(atom))},
    {PIN_IN | PIN_BI, nullptr, RDB_TBLHDR_REGISTERED_FANOUT, nullptr,
     PIN_CELL(rpt_get_pin_registered_fanout(atom))},
    {PIN_IN | PIN_BI, nullptr, RDB_TBLHDR_GLOBAL, nullptr, PIN_CELL(global_cell(t, atom))},
    {PIN_IN | PIN_BI, PIN_WHEN(t.flag(11)), RDB_TBLHDR_INPUT_REG, nullptr,
     PIN_CELL(rpt_get_pin_input_register(atom, t.base_family, t.cut_io.get()))},
    {PIN_OUT | PIN_BI, nullptr, RDB_TBLHDR_OUTPUT_REG, nullptr,
     PIN_CELL(rpt_get_pin_output_register(atom, t.cut_io.get()))},
    {PIN_OUT | PIN_BI, PIN_WHEN(t.flag(18)), RDB_TBLHDR_OE_REG, nullptr,
     PIN_CELL(rpt_get_pin_oe_register(atom, t.cut_io.get()))},
    {PIN_ALL, PIN_WHEN(t.flag(12)), RDB_TBLHDR_POWERS_UP, nullptr,
     PIN_CELL(rpt_get_pin_powers_up(atom, t.base_family, t.cut_io.get()))},
    {PIN_OUT | PIN_BI, PIN_WHEN(t.slew_column), nullptr,
     [](PIN_TABLE& t, ROW& header) {
         header.push_back(t.slew_table ? RDB_TBLHDR_SLEW_RATE : RDB_TBLHDR_SLOW_SLEW_RATE);
     },
     PIN_CELL(rpt_get_pin_slew_rate(atom))},
    {PIN_ALL, PIN_WHEN(t.flag(14)), RDB_TBLHDR_PCI_IO, nullptr, PIN_CELL(rpt_get_pin_pci_io(atom))},
    {PIN_OUT | PIN_BI, nullptr, RDB_OPEN_DRAIN, nullptr, PIN_CELL(rpt_get_pin_open_drain(atom))},
    {PIN_OUT, nullptr, "TRI Primitive", nullptr, PIN_CELL(rpt_get_pin_tri_primitive(atom))},
    {PIN_ALL, PIN_WHEN(t.flag(15)), RDB_BUS_HOLD, nullptr,
     PIN_CELL(rpt_get_pin_bus_hold(atom, t.cut_io.get()))},
    {PIN_ALL, PIN_WHEN(t.flag(16)), RDB_WEAK_PULL_UP, nullptr,
     PIN_CELL(rpt_get_pin_weak_pull_up(atom, t.cut_io.get()))},
    {PIN_ALL, PIN_WHEN(t.flag(10)), RDB_TBLHDR_TURBO_BIT, nullptr,
     PIN_CELL(rpt_get_pin_turbo_bit(atom, t.base_family))},
    {PIN_ALL, nullptr, RDB_IO_STANDARD, nullptr, PIN_CELL(rpt_get_pin_io_standard_name(atom))},
    {PIN_OUT | PIN_BI, PIN_WHEN(t.flag(20)), RDB_CURRENT_STRENGTH, nullptr,
     PIN_CELL(rpt_get_pin_current_strength(atom, t.cut_io.get()))},
    {PIN_ALL, PIN_WHEN(t.flag(17)), nullptr, termination_titles, termination_cells},
    {PIN_OUT | PIN_BI, PIN_WHEN(t.flag(21)), RDB_TBLHDR_IO_BYPASS_OUT, nullptr,
     PIN_CELL(rpt_get_pin_io_bypass_out(atom))},
    {PIN_OUT, PIN_WHEN(t.pre_emphasis_table), RDB_TBLE_HDR_OUTPUT_BUFFER_PRE_EMPHASIS, nullptr,
     PIN_CELL(rpt_get_pin_pre_emphasis(atom))},
    {PIN_OUT, PIN_WHEN(t.differential_voltage_table), RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE,
     nullptr, PIN_CELL(rpt_get_pin_differential_voltage(atom))},
    {PIN_OUT | PIN_BI, PIN_WHEN(t.duty_cycle_delay), RDB_OUTPUT_BUFFER_DUTY_CYCLE_DELAY, nullptr,
     PIN_CELL(rpt_get_pin_duty_cycle_delay(atom, t.cut_io.get()))},
    {PIN_OUT | PIN_BI, PIN_WHEN(t.duty_cycle_control), RDB_OUTPUT_BUFFER_DUTY_CYCLE_CONTROL, nullptr,
     PIN_CELL(rpt_get_pin_duty_cycle_control(atom, t.cut_io.get()))},
    {PIN_ALL, nullptr, RDB_TBLHDR_LOCATION_ASSIGNED_BY, nullptr, PIN_CELL(location_assigned_by_cell(atom))},
    {PIN_OUT | PIN_BI, PIN_WHEN(t.kind == PIN_BI || !t.advanced_io_analysis), RDB_TBLE_HDR_LOAD, nullptr,
     PIN_CELL(rpt_get_pin_output_load(atom))},
    {PIN_OUT | PIN_BI, nullptr, nullptr,
     [](PIN_TABLE&, ROW& header) {
         header.push_back(RDB_TBLHDR_OUTPUT_ENABLE_SOURCE);
         header.push_back(RDB_TBLHDR_OUTPUT_ENABLE_GROUP);
     },
     output_enable_cells},
};

#undef PIN_CELL
#undef PIN_WHEN

bool column_present(const PIN_COLUMN& column, const PIN_TABLE& t) {
    return (column.tables & t.kind) != 0 && (column.present == nullptr || column.present(t));
}

bool design_has_io_pads(const RPT_COLLECTOR& collector) {
    const CDB_ATOM_NETLIST* netlist = collector.get_atom_netlist();
    if (netlist == nullptr)
        return false;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list())
        if (atom != nullptr && atom->is_pin() && atom->is_io_pad())
            return true;
    return false;
}

void evaluate_switches(PIN_TABLE& t) {
    for (int n = 10; n <= 21; ++n)
        t.flags[n] = t.collector.has_basic_info_bool(n);
    t.slew_column =
        t.pad_info == nullptr || !t.pad_info->is_valid_bool_enum(5) || t.pad_info->get_bool_data(5);
    // A design of I/O pads reads its slew rate as the output buffer's number, which a Yes/No column
    // ("Slow Slew Rate") cannot show: the column is then titled as the number's.
    t.slew_table = rpt_io_standards_have_table(t.pad_info, 9) || design_has_io_pads(t.collector);
    t.pre_emphasis_table = rpt_io_standards_have_table(t.pad_info, 13);
    t.differential_voltage_table = rpt_io_standards_have_table(t.pad_info, 14);
    if (t.flag(17)) {
        // Asked only where the termination columns can exist: devices without them need no I/O element.
        t.has_control_block = rpt_device_has_termination_control_block(t.device);
        t.input_termination = rpt_device_supports_pad_feature(t.device, 15);
        t.output_termination = rpt_device_supports_pad_feature(t.device, 16);
    }
    t.duty_cycle_delay =
        acf_variable_includes_family(static_cast<ACF_VARIABLE_TYPE_ENUM>(886), t.internal_family);
    t.duty_cycle_control =
        acf_variable_includes_family(static_cast<ACF_VARIABLE_TYPE_ENUM>(788), t.internal_family) ||
        cfg_is_on("enable_output_duty_cycle_control_report", false);
    t.advanced_io_analysis =
        SIN_VALUE_UTILS::is_advanced_io_analysis_enabled(nullptr, nullptr, nullptr, false);
    t.migration = t.collector.is_migration_reporting_enabled() && t.collector.is_tandemfoot_migration();
}

// The atom that feeds a divider's input of the port; null (skip the divider: its pin keeps its own
// termination cell) when the input is missing or driven by nothing, which a project may well hold.
const CDB_ATOM_NODE* divider_source_pin(const CDB_ATOM_NODE* divider, int port) {
    const CDB_ATOM_ITERM* clk_divider_iterm = divider->get_any_input_term_at_type(in_port(port));
    const CDB_ATOM_OTERM* clk_divider_oterm =
        clk_divider_iterm != nullptr ? clk_divider_iterm->get_source() : nullptr;
    if (clk_divider_oterm == nullptr)
        return nullptr;
    const CDB_ATOM_NODE* pin_atom = clk_divider_oterm->get_my_node();
    RPT_CHECK(pin_atom != NULL);
    return pin_atom;
}

void build_divider_termination_map(PIN_TABLE& t) {
    CDB_ATOM_NETLIST* netlist = t.collector.get_atom_netlist();
    if (netlist == nullptr)
        return;
    const int internal = static_cast<int>(t.internal_family);
    const int base = static_cast<int>(t.base_family);
    for (CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        RPT_CHECK(atom != NULL);
        if (!atom->is_hssi_refclk_divider())
            continue;
        ZTL_ENUM_TYPE<CDB_CDR_REFCLK_COUPLING_OCT_ENUM> coupling;
        if (const CGA_INTERFACE* cga = cga_current_interface())
            cga->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(67), &coupling);
        std::string text;
        astr_get_enum_data_user_string(static_cast<CGA_ENUM_DATA_ENUM>(67), coupling.get_int_value(), &text);

        const bool newer = internal == 48 || internal == 9 || internal == 8 || internal == 17;
        const CDB_ATOM_NODE* pin_atom = divider_source_pin(atom, base == 41 ? 8051 : newer ? 3259 : 69);
        if (pin_atom != nullptr && pin_atom->is_io_ibuf())
            pin_atom = divider_source_pin(pin_atom, 10);
        if (pin_atom == nullptr)
            continue;

        t.divider_termination[CUT_RPT_UTILITY::get_atom_name(pin_atom)] = text;
        if (t.collector.get_device_info()->capability_44())
            if (const CDB_ATOM_NODE* partner = t.cut_io->get_partner_pin(pin_atom))
                t.divider_termination[CUT_RPT_UTILITY::get_atom_name(partner)] = text;
    }
}

int direction_bit(PIN_TABLE_KIND kind) {
    return kind == PIN_IN ? 4 : kind == PIN_OUT ? 5 : 6;
}

RDB_OBJECT* collect_pin_table(RPT_COLLECTOR& collector, PIN_TABLE_KIND kind, const char* name) {
    PIN_TABLE t(collector, kind);
    t.cut_io = create_cut_io(t.base_family, false);
    t.pad_info = t.device != nullptr ? t.device->get_pad_info() : nullptr;
    if (kind == PIN_IN) {
        build_divider_termination_map(t);
    } else {
        if (t.pad_info == nullptr)
            RPT_FAIL("pad_info!=0");
    }
    RDB_TABLE_OBJECT* table_object = collector.create_table_object(name);
    RPT_CHECK(table_object != NULL);
    std::unique_ptr<RDB_TABLE_OBJECT> table(table_object);

    evaluate_switches(t);
    ROW header;
    for (const PIN_COLUMN& column : s_pin_columns) {
        if (!column_present(column, t))
            continue;
        if (column.title != nullptr)
            header.push_back(column.title);
        else
            column.titles(t, header);
    }
    table->add_row(rpt_create_string_row(header));

    CDB_ATOM_NETLIST* m_atom_netlist = collector.get_atom_netlist();
    RPT_CHECK(m_atom_netlist != NULL);
    const int bit = direction_bit(kind);
    for (CDB_ATOM_NODE* atom : m_atom_netlist->get_node_list()) {
        RPT_CHECK(atom != NULL);
        if (!atom->is_pin() ||
            !(rpt_is_reportable_user_pin(atom, t.cut_io.get()) || t.cut_io->is_pin_of_class(atom, 1)) ||
            !has_bit(atom, bit))
            continue;
        ROW row;
        row.reserve(header.size());
        for (const PIN_COLUMN& column : s_pin_columns)
            if (column_present(column, t))
                column.cells(t, atom, row);
        table->add_row(rpt_create_string_row(row));
    }
    t.cut_io.reset();
    rpt_sort_table_by_column(table.get(), RDB_TBLHDR_PIN_NAME);
    t.divider_termination.clear();
    return table.release();
}

// ---------------------------------------------------------------------------------------------------------
// Delay chains

struct DELAY_CHAIN_KIND {
    int kind;
    int flag;
    const char* title;
};

// Kinds in column order; kind 8 has a second column.
const DELAY_CHAIN_KIND s_delay_chain_kinds[] = {
    {8, 28, RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_0},
    {6, 29, RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_INPUT_REG},
    {7, 30, RDB_TBLE_HDR_DELAY_CHAIN_CORE_TO_OUTPUT_REG},
    {4, 31, RDB_TBLE_HDR_DELAY_CHAIN_CE_TO_OE_REG},
    {3, 32, RDB_TBLE_HDR_DELAY_CHAIN_CE_TO_OUTPUT_REG},
    {2, 33, RDB_TBLE_HDR_DELAY_CHAIN_CE_TO_INPUT_REG},
    {5, 34, RDB_TBLE_HDR_DELAY_CHAIN_TCO},
    {9, 35, RDB_TBLE_HDR_DELAY_CHAIN_TCOE},
    {10, 36, RDB_TBLE_HDR_DELAY_CHAIN_FALLINGEDGE_OE},
};

struct DELAY_CHAIN_SETTINGS {
    int flag;
    std::vector<int> settings;
};

// Settings in column order, each row offered under its basic-information flag. Flags 28 and 29 add
// further settings by other switches (get_device_delay_chain_settings).
const DELAY_CHAIN_SETTINGS s_delay_chain_settings[] = {
    {28, {12}},  {29, {15}},   {34, {14}},   {35, {16}},   {37, {17}},       {38, {18}},
    {39, {19}},  {80, {144}},  {133, {300}}, {81, {145}},  {82, {146, 147}}, {83, {148}},
    {84, {149}}, {134, {304}}, {85, {150}},  {86, {151}},  {87, {152}},      {135, {305}},
    {88, {153}}, {136, {301}}, {131, {298}}, {132, {299}}, {137, {303}},     {89, {154}},
    {90, {155}}, {91, {156}},  {138, {302}}, {92, {157}},  {93, {158}},
};

struct SETTING_TITLE {
    int setting;
    const char* title;
};

const SETTING_TITLE s_setting_titles[] = {
    {12, RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_0},
    {13, RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_1},
    {14, RDB_TBLE_HDR_DELAY_CHAIN_TCO},
    {15, RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_INPUT_REG},
    {16, RDB_TBLE_HDR_DELAY_CHAIN_TCOE},
    {17, RDB_TBLE_HDR_DELAY_CHAIN_DQS_LOCAL_CLOCK},
    {18, RDB_TBLE_HDR_DELAY_CHAIN_NDQS_LOCAL_CLOCK},
    {19, RDB_TBLE_HDR_DELAY_CHAIN_DQSOUT},
    {144, RDB_TBLE_HDR_DELAY_CHAIN_T1},
    {145, RDB_TBLE_HDR_DELAY_CHAIN_T2},
    {146, RDB_TBLE_HDR_DELAY_CHAIN_T3_0},
    {147, RDB_TBLE_HDR_DELAY_CHAIN_T3_1},
    {148, RDB_TBLE_HDR_DELAY_CHAIN_T4},
    {149, RDB_TBLE_HDR_DELAY_CHAIN_T7},
    {150, RDB_TBLE_HDR_DELAY_CHAIN_T8_0},
    {151, RDB_TBLE_HDR_DELAY_CHAIN_T8_1},
    {152, RDB_TBLE_HDR_DELAY_CHAIN_T9},
    {153, RDB_TBLE_HDR_DELAY_CHAIN_T10},
    {154, RDB_TBLE_HDR_DELAY_CHAIN_T9_OCT},
    {155, RDB_TBLE_HDR_DELAY_CHAIN_T10_OCT},
    {156, RDB_TBLE_HDR_DELAY_CHAIN_T11},
    {157, RDB_TBLE_HDR_DELAY_CHAIN_T11_0},
    {158, RDB_TBLE_HDR_DELAY_CHAIN_T11_1},
    {298, RDB_TBLE_HDR_DELAY_CHAIN_T9_OE},
    {299, RDB_TBLE_HDR_DELAY_CHAIN_T10_OE},
};

// The cells of one kind for a pin (two for kind 8).
void add_delay_chain_kind_cells(CUT_ATOM_IO* cut_io, CDB_ATOM_NODE* atom, int kind, ROW& row) {
    auto value = [atom](int chain, const CDB_ATOM_OTERM* oterm, int index) {
        return rpt_get_delay_value_string(cdb_atom_get_delay_chain(atom, chain, oterm, index));
    };
    if (!cut_io->uses_delay_chain_kind(atom, kind)) {
        row.push_back(RDB_NONE);
        if (kind == 8)
            row.push_back(RDB_NONE);
        return;
    }
    if (kind != 8) {
        row.push_back(value(kind, nullptr, 0));
        return;
    }
    const CDB_ATOM_OTERM* oterm = rpt_get_any_output_term_at_type(atom, DB_COMB_OUT);
    RPT_CHECK(oterm != 0);
    row.push_back(value(8, oterm, 0));
    row.push_back(cut_io->uses_one_pad_to_core_chain(atom) ? std::string(RDB_NONE) : value(8, oterm, 1));
}

std::string delay_chain_setting_cell(CUT_ATOM_IO* cut_io, CDB_ATOM_NODE* atom, int setting,
                                     DEV_FAMILY_ENUM family) {
    if (!cut_io->uses_delay_chain_setting(atom, setting))
        return RDB_NONE;
    const std::string text = cut_io->get_delay_chain_setting_text(atom, setting);
    if (!DEV_FAMILY_MANAGER().test_trait_of(family, 135) || atom->get_location_index() == ZEN_ALL_ONES ||
        cfg_is_on("delay_chain_summary_rpt_delay_setting", false))
        return text;
    const CDB_TIMING_MANAGER* manager = atom->get_timing_manager();
    DTM_NODE* root = manager != nullptr ? DMGR_UTILITY::retrieve_dtm_root_node_for_model(
                                              manager->get_timing_model(), manager->get_timing_corner())
                                        : DMGR_UTILITY::retrieve_dtm_root_node(false);
    const int dtm_enum = CUT_ATOM_IO::get_delay_chain_dtm_enum(setting);
    std::vector<int> path = {dtm_enum, cut_io->get_delay_chain_setting_index(atom, setting) + 395};
    if (dtm_enum == 830 || dtm_enum == 1042) {
        path.push_back(125);
    } else if (dtm_enum == 834 || dtm_enum == 1045) {
        path.push_back(126);
    } else {
        path.push_back(8);
        path.push_back(cut_io->uses_alternate_delay_path(atom) ? 47 : 46);
    }
    // Without a timing model the delay is unknown, as a negative delay is.
    const long32 delay = root != nullptr ? root->get_delay(path) : -1;
    const std::string cell = "(" + text + ") ";
    return delay < 0 ? cell : cell + gen_itoa(delay, 10) + " ps";
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Pin tables

RDB_OBJECT* RPT_COLLECTOR::collect_input_pin_table() {
    return collect_pin_table(*this, PIN_IN, RDB_INPUT_PIN_TABLE_NAME);
}

RDB_OBJECT* RPT_COLLECTOR::collect_output_pin_table() {
    return collect_pin_table(*this, PIN_OUT, RDB_OUTPUT_PIN_TABLE_NAME);
}

RDB_OBJECT* RPT_COLLECTOR::collect_bidir_pin_table() {
    return collect_pin_table(*this, PIN_BI, RDB_BIDIR_PIN_TABLE_NAME);
}

int rpt_add_pin_location_columns(CDB_ATOM_NETLIST* atom_netlist, std::vector<std::string>& header,
                                 CUT_ATOM_IO* cut_io) {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_BASIC_INFO* basic_info = device != nullptr ? device->get_basic_info() : nullptr;
    if (device == nullptr || device->get_die_info() == nullptr || basic_info == nullptr)
        return 0;
    RPT_CHECK(atom_netlist != NULL);
    int col_created = 0;
    for (CDB_ATOM_NODE* atom : atom_netlist->get_node_list()) {
        RPT_CHECK(atom != NULL);
        if (atom->get_location_index() == ZEN_ALL_ONES || !rpt_is_reportable_user_pin(atom, cut_io))
            continue;
        const DEV_ELEMENT_DESC* desc = basic_info->get_element_by_enum(atom->get_location_element());
        if (desc == nullptr || desc->get_location_enums().empty())
            continue;
        const std::vector<DEV_LOCATION_ENUM>& loc_enums = desc->get_location_enums();
        if (col_created == 0) {
            for (DEV_LOCATION_ENUM loc_enum : loc_enums) {
                RPT_CHECK(loc_enum != DEV_LOCATION_INVALID);
                const DEV_LOCATION_DESC* loc_desc = basic_info->get_location_by_enum(loc_enum);
                if (loc_desc != nullptr && loc_desc->is_valid_string_enum(2))
                    header.push_back(loc_desc->get_string_data(2));
                else
                    header.push_back(stl_sprintf("DEV_LOCATION_ENUM(%d)", static_cast<int>(loc_enum)));
                ++col_created;
            }
        } else if (loc_enums.size() > static_cast<std::size_t>(col_created)) {
            rpt_debug("Created: (%d) columns, Found atom(%s) with requiring (%d) columns", col_created,
                      short_name(atom).c_str(), static_cast<int>(loc_enums.size()));
            RPT_FAIL("loc_enums.size() <= col_created");
        }
    }
    if (col_created > 0 && rpt_s_pin_table_display_debug_location) {
        header.push_back(RDB_DEBUG_PIN_LOCATION);
        ++col_created;
    }
    return col_created;
}

int rpt_add_pin_location_cells(CDB_ATOM_NODE* atom, std::vector<std::string>& row, int n) {
    if (n == 0)
        return 0;
    const std::size_t start = row.size();
    const ulong32 gid = atom->get_location_index();
    if (gid == ZEN_ALL_ONES) {
        row.insert(row.end(), static_cast<std::size_t>(n), RDB_NONE);
        return n;
    }
    const DEV_DEVICE* dev_device = DMGR_UTILITY::get_current_device();
    RPT_CHECK(dev_device != NULL);
    const DEV_DIE_INFO* die_info = dev_device->get_die_info();
    RPT_CHECK(die_info != NULL);
    const DEV_BASIC_INFO* basic_info = dev_device->get_basic_info();
    RPT_CHECK(basic_info != NULL);

    const std::string location_name = die_info->get_location_name(gid);
    DEV_LOCATION location;
    die_info->decode_location_name(location_name, location, true);
    const DEV_ELEMENT_DESC* desc = basic_info->get_element_by_enum(atom->get_location_element());
    static const std::vector<DEV_LOCATION_ENUM> s_no_enums;
    const std::vector<DEV_LOCATION_ENUM>& loc_enums =
        desc != nullptr ? desc->get_location_enums() : s_no_enums;
    for (DEV_LOCATION_ENUM loc_enum : loc_enums) {
        RPT_CHECK(loc_enum != DEV_LOCATION_INVALID);
        row.push_back(location.location_exists(loc_enum) ? gen_itoa(location[loc_enum], 10)
                                                         : std::string(RDB_NONE));
    }
    const bool debug = rpt_s_pin_table_display_debug_location;
    const std::size_t wanted = static_cast<std::size_t>(debug ? n - 1 : n);
    while (row.size() - start < wanted)
        row.push_back(RDB_NONE);
    if (debug) {
        DEV_LOCATION raw;
        die_info->decode_location_name(location_name, raw, false);
        std::string cell = "GID(" + gen_itoa(static_cast<long32>(gid), 10) + ") = ";
        for (std::size_t i = 0; i < loc_enums.size(); ++i) {
            if (i > 0)
                cell += "_";
            const char* debug_name = dstr_get_debug_string(loc_enums[i]);
            cell += debug_name != nullptr ? debug_name : "";
            if (raw.location_exists(loc_enums[i]))
                cell += gen_itoa(raw[loc_enums[i]], 10);
        }
        row.push_back(loc_enums.empty() ? std::string(RDB_NONE) : cell);
    }
    return static_cast<int>(row.size() - start);
}

// ---------------------------------------------------------------------------------------------------------
// Delay chain summary

void rpt_get_device_delay_chain_kinds(std::vector<int>& kinds) {
    const DEV_BASIC_INFO* basic_info = current_basic_info();
    for (const DELAY_CHAIN_KIND& entry : s_delay_chain_kinds)
        if (basic_flag(basic_info, entry.flag))
            kinds.push_back(entry.kind);
}

void RPT_COLLECTOR::get_device_delay_chain_settings(DEV_FAMILY_ENUM, std::vector<int>& settings) {
    const DEV_BASIC_INFO* basic_info = current_basic_info();
    for (const DELAY_CHAIN_SETTINGS& entry : s_delay_chain_settings) {
        if (!basic_flag(basic_info, entry.flag))
            continue;
        if (entry.flag == 29 && basic_flag(basic_info, 119)) {
            settings.push_back(294);
            settings.push_back(296);
            continue;
        }
        settings.insert(settings.end(), entry.settings.begin(), entry.settings.end());
        if (entry.flag == 28 && m_device_info->capability_10())
            settings.push_back(13);
    }
}

std::string rpt_get_delay_chain_kind_name(int kind) {
    for (const DELAY_CHAIN_KIND& entry : s_delay_chain_kinds)
        if (entry.kind == kind)
            return entry.title;
    return RDB_NONE;
}

std::string rpt_get_delay_chain_setting_name(int setting) {
    for (const SETTING_TITLE& entry : s_setting_titles)
        if (entry.setting == setting)
            return entry.title;
    const char* text = astr_lookup_user_string("CGA_UINT_DATA_ENUM", setting);
    return text != nullptr ? text : "";
}

std::string rpt_get_delay_value_string(int value) {
    static const char* const s_texts[] = {"OFF", "ON", "SMALL", "MEDIUM", "Default"};
    return value >= 0 && value <= 4 ? s_texts[value] : "Illegal";
}

bool rpt_device_has_delay_chain_settings() {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_BASIC_INFO* basic_info = device != nullptr ? device->get_basic_info() : nullptr;
    return basic_info != nullptr && basic_flag(basic_info, 51);
}

void RPT_COLLECTOR::add_delay_chain_summary_header(std::vector<std::string>& header, DEV_FAMILY_ENUM family) {
    const bool have_dev_support = DEV_FAMILY_MANAGER().has_new_ddb_support(family);
    RPT_CHECK(have_dev_support);
    if (!rpt_device_has_delay_chain_settings()) {
        std::vector<int> kinds;
        rpt_get_device_delay_chain_kinds(kinds);
        if (kinds.empty())
            return;
        header.push_back(RDB_TBLE_HDR_NAME);
        header.push_back(RDB_TBLE_HDR_PIN_TYPE);
        for (int kind : kinds) {
            header.push_back(rpt_get_delay_chain_kind_name(kind));
            if (kind == 8)
                header.push_back(RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_1);
        }
        return;
    }
    std::vector<int> settings;
    get_device_delay_chain_settings(family, settings);
    if (settings.empty())
        return;
    header.push_back(RDB_TBLE_HDR_NAME);
    header.push_back(RDB_TBLE_HDR_PIN_TYPE);
    for (int setting : settings)
        header.push_back(rpt_get_delay_chain_setting_name(setting));
}

void rpt_add_legacy_delay_chain_summary_header(std::vector<std::string>& header, DEV_FAMILY_ENUM family) {
    header.push_back(RDB_TBLE_HDR_NAME);
    header.push_back(RDB_TBLE_HDR_PIN_TYPE);
    if (family == 35 || family == 37)
        header.push_back(RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_INPUT_REG);
}

void RPT_COLLECTOR::fill_delay_chain_summary_row(CUT_ATOM_IO* cut_io, CDB_ATOM_NODE* atom,
                                                 std::vector<std::string>& row, DEV_FAMILY_ENUM family) {
    RPT_CHECK(cut_io != NULL);
    std::vector<int> settings;
    get_device_delay_chain_settings(family, settings);
    std::vector<int> kinds;
    rpt_get_device_delay_chain_kinds(kinds);
    // The header shows the kinds, or the settings under flag 51; with none of those it is empty, and so
    // is the row.
    const bool by_setting = has_basic_info_bool(51);
    if (by_setting ? settings.empty() : kinds.empty())
        return;
    row.push_back(CUT_RPT_UTILITY::get_atom_name(atom));
    row.push_back(pin_type_text(atom));
    if (!by_setting) {
        for (int kind : kinds)
            add_delay_chain_kind_cells(cut_io, atom, kind, row);
        return;
    }
    for (int setting : settings)
        row.push_back(delay_chain_setting_cell(cut_io, atom, setting, family));
}

void rpt_fill_legacy_delay_chain_summary_row(CDB_ATOM_NODE* atom, std::vector<std::string>& row,
                                             DEV_FAMILY_ENUM family) {
    row.push_back(CUT_RPT_UTILITY::get_atom_name(atom));
    row.push_back(pin_type_text(atom));
    if (family != 35 && family != 37)
        return;
    const CDB_ATOM_OTERM* oterm = rpt_get_any_output_term_at_type(atom, DB_DATA_OUT);
    row.push_back(oterm != nullptr ? rpt_get_delay_value_string(cdb_atom_get_delay_chain(atom, 6, oterm, 0))
                                   : std::string("ON"));
}

RDB_OBJECT* RPT_COLLECTOR::collect_delay_chain_table() {
    const bool new_support = DEV_FAMILY_MANAGER().has_new_ddb_support(m_internal_device_family);
    std::unique_ptr<CUT_ATOM_IO> cut_io;
    if (CUT_ATOM_IO::is_available(m_base_device_family))
        cut_io = create_cut_io(m_base_device_family, true);

    RDB_TABLE_OBJECT* table_object = create_table_object(RDB_DELAY_CHAIN_TABLE_NAME);
    RPT_CHECK(table_object != NULL);
    std::unique_ptr<RDB_TABLE_OBJECT> table(table_object);
    ROW header;
    if (new_support)
        add_delay_chain_summary_header(header, m_internal_device_family);
    else
        rpt_add_legacy_delay_chain_summary_header(header, m_internal_device_family);
    table->add_row(rpt_create_string_row(header));

    const int internal = static_cast<int>(m_internal_device_family);
    if (internal == 34 || internal == 36 || internal == 38 || static_cast<int>(m_base_device_family) == 41 ||
        m_atom_netlist == nullptr)
        return table.release();

    for (CDB_ATOM_NODE* cur_atom : m_atom_netlist->get_node_list()) {
        RPT_CHECK(cur_atom != 0);
        if (!cur_atom->is_pin())
            continue;
        ROW row;
        if (new_support && cut_io != nullptr) {
            if (!rpt_is_reportable_user_pin(cur_atom, cut_io.get()) || cut_io->is_pin_of_class(cur_atom, 2))
                continue;
            fill_delay_chain_summary_row(cut_io.get(), cur_atom, row, m_internal_device_family);
            if (row.empty())
                continue;
        } else {
            rpt_fill_legacy_delay_chain_summary_row(cur_atom, row, m_internal_device_family);
        }
        table->add_row(rpt_create_string_row(row));
    }
    return table.release();
}

// ---------------------------------------------------------------------------------------------------------
// Pad-to-core fan-out

ulong32 rpt_get_atom_uint_setting(CDB_ATOM_NODE* atom, int setting, DEV_FAMILY_ENUM family) {
    cga_init_for(family);
    ulong32 value = 0;
    cga_current_interface()->get_uint_data(atom, static_cast<CGA_UINT_DATA_ENUM>(setting), &value);
    return value;
}

int rpt_get_pad_to_core_setting_id(int index, bool alternate) {
    if (index == 0)
        return alternate ? 146 : 12;
    if (index == 1)
        return alternate ? 147 : 13;
    return -1;
}

RDB_OBJECT* RPT_COLLECTOR::collect_pad_to_core_fanout_table() {
    RPT_CHECK(m_dev_device != 0);
    if (!has_basic_info_bool(53) ||
        CUT_ATOM_IO::get_max_pad_to_core_delay_chains(m_internal_device_family) < 2)
        return nullptr;
    std::unique_ptr<CUT_ATOM_IO> cut_io = create_cut_io(m_base_device_family, false);
    RPT_CHECK(cut_io != 0);
    RDB_TABLE_OBJECT* table_object = create_table_object(RDB_PAD_TO_CORE_FANOUT_TABLE_NAME);
    RPT_CHECK(table_object != NULL);
    std::unique_ptr<RDB_TABLE_OBJECT> table(table_object);
    table->add_row(rpt_create_string_row({RDB_SOURCE_NAME_SLASH_FANOUT, RDB_PAD_TO_CORE_INDEX, RDB_SETTING}));
    const bool alternate = has_basic_info_bool(114);
    const bool by_setting = has_basic_info_bool(51);
    if (m_atom_netlist == nullptr)
        return table.release();

    for (CDB_ATOM_NODE* cur_atom : m_atom_netlist->get_node_list()) {
        RPT_CHECK(cur_atom != 0);
        if (!cur_atom->is_pin() || !(cdb_atom_is_bidir(cur_atom) || cdb_atom_is_used_as_input(cur_atom)) ||
            !rpt_is_reportable_user_pin(cur_atom, cut_io.get()))
            continue;
        const CDB_ATOM_OTERM* data_out = nullptr;
        if (cur_atom->is_io_pad()) {
            data_out = rpt_get_any_output_term_at_type(CUT_ATOM_IO::get_input_buffer(cur_atom, nullptr), 114);
        } else {
            data_out = rpt_get_any_output_term_at_type(cur_atom, DB_COMB_OUT);
            const CDB_ATOM_OTERM* dqs_out = static_cast<int>(m_internal_device_family) == 56
                                                ? rpt_get_any_output_term_at_type(cur_atom, 256)
                                                : nullptr;
            if (dqs_out != nullptr && CUT_UTIL::is_dqs(cur_atom))
                data_out = dqs_out;
        }
        if (data_out == nullptr)
            continue;
        table->add_row(rpt_create_string_row({short_name(cur_atom), " ", " "}));
        for (auto it = data_out->begin_iterm_fanout(); it != data_out->end_iterm_fanout(); ++it) {
            const CDB_ATOM_ITERM* iterm = *it;
            if (!iterm->use_delay_chain(8) || iterm->get_my_node() == nullptr)
                continue;
            const int index = iterm->get_delay_chain_index(8);
            ROW row = {"     - " + short_name(iterm->get_my_node()), gen_itoa(index, 10)};
            if (!by_setting) {
                row.push_back(rpt_get_delay_value_string(iterm->get_delay_chain(8)));
            } else if (index == 0 || index == 1) {
                const ulong32 value = rpt_get_atom_uint_setting(
                    cur_atom, rpt_get_pad_to_core_setting_id(index, alternate), m_internal_device_family);
                row.push_back(std::to_string(value));
            }
            table->add_row(rpt_create_string_row(row));
        }
    }
    return table.release();
}

// Memory-PHY interface summary table: per interface a clock row, then per strobe group the strobe and its
// data pins, each filled from the pin's pad, buffers, device data and timing model.
#include "rpt_collector.h"

#include "rpt_atom_settings.h"
#include "rpt_check.h"
#include "rpt_cvnmemphy.h"
#include "rpt_log_entries.h"
#include "rpt_manager.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_pin_facts.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_pad_info.h"
#include "devicectl/dmgr_utility.h"
#include "devicetext/dev_strings.h"
#include "devutil/cut_dev_resource_util.h"
#include "hierbase/hdb_instance_name.h"
#include "memcore/mem_core.h"
#include "netutil/cut_acf_assignment_util.h"
#include "netutil/cut_atom_util.h"
#include "reportbase/rdb_texts.h"
#include "timevalue/big_time.h"
#include "timingmodel/dtm_node.h"

#include <cstdio>
#include <memory>

namespace {

// Settings of the pad and its output buffer.
constexpr int PAD_UINT_DELAY_CHAIN0 = 12;
constexpr int PAD_UINT_DELAY_CHAIN1 = 13;
constexpr int PAD_BOOL_IS_DQS = 103;
constexpr int PAD_BOOL_DQS_DELAY_USED = 250;
constexpr int PAD_UINT_DQS_DELAY = 143;
constexpr int PAD_ENUM_IO_STANDARD = 15;
constexpr int PAD_ENUM_CURRENT_STRENGTH = 18;
constexpr int OBUF_ENUM_OCT = 19;

// The capture path of a data pin.
constexpr int IBUF_OUT_PORT = 114;
constexpr int COMB_TYPE = 2, COMB_OUT_PORT = 9;
constexpr int FF_TYPE = 3, FF_CLOCK_PORT = 7;

// Memory-PHY I/O atoms and the assignments that group their pins.
constexpr int s_memphy_io_types[] = {284, 285, 287};
constexpr auto VAR_DQ_GROUP = static_cast<ACF_VARIABLE_TYPE_ENUM>(842);
constexpr auto VAR_FREQUENCY = static_cast<ACF_VARIABLE_TYPE_ENUM>(313);

// A timing answer that carries no value.
constexpr long32 s_no_timing_value = static_cast<long32>(0x80000001u);

constexpr int COLUMN_COUNT = 17;
// Every cell of the rows below the header.
const RPT_COLOR_PAIR s_row_color{4, 4};

ulong32 instance_name_id(const CDB_ATOM_OTERM* oterm) {
    const HDB_INSTANCE_NAME* name = oterm->get_instance_name();
    return name != nullptr ? name->get_id() : 0;
}

// The atom's X, Y and Z in decimal.
void location_coordinates(ulong32 location_index, std::string& x, std::string& y, std::string& z) {
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_DIE_INFO* die_info = device != nullptr ? device->get_die_info() : nullptr;
    DEV_LOCATION loc;
    if (die_info != nullptr)
        die_info->get_location(location_index, loc);
    x = std::to_string(loc[DEV_LOCATION_X]);
    y = std::to_string(loc[DEV_LOCATION_Y]);
    z = std::to_string(loc[DEV_LOCATION_Z]);
}

// The register clock that captures a data pin: input buffer, an optional combinational cell, the
// register's clock source. Leaves the record unchanged when a step is missing.
void trace_capture_clock(const CDB_ATOM_NODE* pad, RPT_CVNMEMPHY_PIN_DATA* pin_data) {
    CDB_ATOM_NODE* ibuf = CUT_ATOM_IO::get_input_buffer(pad, nullptr);
    if (ibuf == nullptr)
        return;
    CDB_ATOM_OTERM* ibuf_out =
        ibuf->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(IBUF_OUT_PORT), 0);
    if (ibuf_out == nullptr || !ibuf_out->has_fanout())
        return;
    CDB_ATOM_NODE* next = ibuf_out->get_first_fanout()->get_my_node();
    if (next != nullptr && next->get_atom_type() == COMB_TYPE) {
        CDB_ATOM_OTERM* comb_out =
            next->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(COMB_OUT_PORT), 0);
        if (comb_out != nullptr && comb_out->has_fanout())
            next = comb_out->get_first_fanout()->get_my_node();
    }
    if (next == nullptr || next->get_atom_type() != FF_TYPE)
        return;
    CDB_ATOM_ITERM* clock = next->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(FF_CLOCK_PORT), 0);
    if (clock == nullptr || clock->get_source() == nullptr)
        return;
    pin_data->m_clock_name_id = instance_name_id(clock->get_source());
    pin_data->m_clock_oterm = clock->get_source();
}

// The strobe delay in timing models 0 and 1: "<model 0>, <model 1>"; empty when a model is missing.
std::string strobe_delay_text(ulong32 setting) {
    std::string text;
    for (int model = 0; model < 2; ++model) {
        DTM_NODE* root = DMGR_UTILITY::retrieve_dtm_root_node_for_model(model, -1);
        if (root == nullptr)
            return std::string();
        const long32 delay =
            root->get_delay({103, static_cast<int>(setting), 111, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        char number[32];
        std::snprintf(number, sizeof number, "%d", static_cast<int>(delay));
        const std::string delay_text = BIG_TIME(number, TIME_UNIT_PS, true).to_string(TIME_UNIT_PS);
        text += model == 0 ? delay_text : ", " + delay_text;
    }
    return text;
}

const char* side_text(const DEV_PAD* pad) {
    static const char* const s_sides[] = {RDB_VALUE_CVNMEMPHY_IO_SIDE_TOP, RDB_VALUE_CVNMEMPHY_IO_SIDE_BOTTOM,
                                          RDB_VALUE_CVNMEMPHY_IO_SIDE_LEFT,
                                          RDB_VALUE_CVNMEMPHY_IO_SIDE_RIGHT};
    for (int i = 0; i < 4; ++i)
        if (pad->get_bool_data(i + 1))
            return s_sides[i];
    return nullptr;
}

const char* column_title(int column) {
    static const char* const s_titles[COLUMN_COUNT] = {
        RDB_TBLHDR_CVNMEMPHY_IO_PAD_NAME, RDB_TBLHDR_CVNMEMPHY_DQ_TYPE,
        RDB_TBLHDR_CVNMEMPHY_IO_PAD_DIR,  RDB_TBLHDR_CVNMEMPHY_IO_PAD_LOCATION,
        RDB_TBLHDR_CVNMEMPHY_LOCATION_X,  RDB_TBLHDR_CVNMEMPHY_LOCATION_Y,
        RDB_TBLHDR_CVNMEMPHY_LOCATION_Z,  RDB_TBLHDR_CVNMEMPHY_DQ_GROUP_VALUE,
        RDB_TBLHDR_CVNMEMPHY_IO_SIDE,     RDB_TBLHDR_CVNMEMPHY_IO_BANK,
        RDB_TBLHDR_CVNMEMPHY_FREQUENCY,   RDB_TBLHDR_CVNMEMPHY_MAX_FREQUENCY,
        RDB_TBLHDR_CVNMEMPHY_IO_STANDARD, RDB_TBLHDR_CVNMEMPHY_CURRENT_STRENGTH,
        RDB_TBLHDR_CVNMEMPHY_OCT,         RDB_TBLHDR_CVNMEMPHY_DQS_DELAY,
        RDB_TBLHDR_CVNMEMPHY_DELAY_CHAIN};
    if (column < 0 || column >= COLUMN_COUNT)
        RPT_FAIL("CVNMEMPHY column needs to be added");
    return s_titles[column];
}

// The cell of a pin row.
const std::string& pin_cell(const RPT_CVNMEMPHY_PIN_DATA& p, int column) {
    const std::string* const cells[COLUMN_COUNT] = {&p.m_pad_name,    &p.m_dq_type,
                                                    &p.m_direction,   &p.m_pad_location,
                                                    &p.m_x,           &p.m_y,
                                                    &p.m_z,           &p.m_dq_group,
                                                    &p.m_io_side,     &p.m_io_bank,
                                                    &p.m_frequency,   &p.m_highest_frequency,
                                                    &p.m_io_standard, &p.m_current_strength,
                                                    &p.m_oct,         &p.m_dqs_delay,
                                                    &p.m_delay_chain};
    if (column < 0 || column >= COLUMN_COUNT)
        RPT_FAIL("CVNMEMPHY column needs to be added");
    return *cells[column];
}

void add_colored_row(RDB_TABLE_OBJECT* table, const std::vector<std::string>& cells) {
    table->add_row(
        rpt_create_colored_string_row(cells, std::vector<RPT_COLOR_PAIR>(cells.size(), s_row_color)));
}

} // namespace

void rpt_fill_cvnmemphy_pin_data(CDB_ATOM_NODE* atom, RPT_CVNMEMPHY_PIN_DATA* pin_data) {
    if (atom == nullptr)
        RPT_FAIL("atom_node != NULL");
    RPT_CHECK(pin_data != NULL);
    // The I/O utility of the current device's own family.
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_FAMILY_ENUM family = device != nullptr && device->get_basic_info() != nullptr
                                       ? device->get_basic_info()->get_family_enum()
                                       : static_cast<DEV_FAMILY_ENUM>(14);
    std::unique_ptr<CUT_ATOM_IO> cut_io(
        CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(), family, false));
    CDB_ATOM_NODE* io_pad = atom->is_pin() ? atom : cut_io->get_pad_from_buffer(atom, true);
    RPT_CHECK(io_pad != NULL);
    pin_data->m_name = atom->get_string_hpath();

    ulong32 delay_chain0_value = 0, delay_chain1_value = 0;
    if (!rpt_read_uint_setting(io_pad, PAD_UINT_DELAY_CHAIN0, &delay_chain0_value))
        RPT_FAIL("cga_current_interface()->get_uint_data(io_pad, CGA_UINT_PAD_TO_CORE_DELAY_CHAIN0, "
                 "&delay_chain0_value)");
    if (!rpt_read_uint_setting(io_pad, PAD_UINT_DELAY_CHAIN1, &delay_chain1_value))
        RPT_FAIL("cga_current_interface()->get_uint_data(io_pad, CGA_UINT_PAD_TO_CORE_DELAY_CHAIN1, "
                 "&delay_chain1_value)");
    pin_data->m_delay_chain = std::to_string(delay_chain0_value);
    if (delay_chain0_value != delay_chain1_value)
        pin_data->m_delay_chain += ", " + std::to_string(delay_chain1_value);

    pin_data->m_clock_oterm = nullptr;
    bool is_dqs = false;
    if (!rpt_read_bool_setting(io_pad, PAD_BOOL_IS_DQS, &is_dqs))
        RPT_FAIL("cga_current_interface()->get_bool_data(io_pad, CGA_BOOL_IS_DQS, &is_dqs)");
    if (is_dqs) {
        pin_data->m_dq_type = RDB_VALUE_CVNMEMPHY_DQS_TYPE;
    } else {
        pin_data->m_dq_type = RDB_VALUE_CVNMEMPHY_DQ_TYPE;
        trace_capture_clock(io_pad, pin_data);
    }

    pin_data->m_dqs_delay.clear();
    bool delay_used = false;
    ulong32 delay_setting = 0;
    if (is_dqs && rpt_read_bool_setting(io_pad, PAD_BOOL_DQS_DELAY_USED, &delay_used) && delay_used &&
        rpt_read_uint_setting(io_pad, PAD_UINT_DQS_DELAY, &delay_setting))
        pin_data->m_dqs_delay = strobe_delay_text(delay_setting);

    DEV_PAD_INFO* pad_info = device != nullptr ? device->get_pad_info() : nullptr;
    const DEV_PAD* pad = io_pad->get_location_index() != ZEN_ALL_ONES && pad_info != nullptr
                             ? pad_info->get_pad_by_global_id(io_pad->get_location_index())
                             : nullptr;
    pin_data->m_highest_frequency.clear();
    if (pad != nullptr && pad->is_valid_int_enum(2))
        CUT_DEV_RESOURCE_UTIL::get_user_io_bank_name(pad_info, pad->get_int_data(2), pin_data->m_io_bank);
    pin_data->m_direction = cdb_atom_is_bidir(io_pad)           ? RDB_BIDIR_PIN
                            : cdb_atom_is_used_as_input(io_pad) ? RDB_INPUT_PIN
                                                                : RDB_OUTPUT_PIN;
    pin_data->m_pad_name = cdb_atom_get_primary_oterm(io_pad)->get_string_hpath();
    if (pad != nullptr) {
        pin_data->m_pad_location = pad->get_string_data(0);
        location_coordinates(io_pad->get_location_index(), pin_data->m_x, pin_data->m_y, pin_data->m_z);
        if (const char* side = side_text(pad))
            pin_data->m_io_side = side;
    } else {
        pin_data->m_x.clear();
        pin_data->m_y.clear();
        pin_data->m_z.clear();
    }

    int io_standard_autil = 0;
    if (!rpt_read_enum_setting(io_pad, PAD_ENUM_IO_STANDARD, &io_standard_autil))
        RPT_FAIL("cga_current_interface()->get_enum_data(io_pad, CGA_ENUM_IO_STANDARD, &io_standard_autil)");
    pin_data->m_io_standard = dstr_get_user_string(static_cast<DEV_IO_STANDARD_ENUM>(io_standard_autil));
    int current_strength_autil = 0;
    if (!rpt_read_enum_setting(io_pad, PAD_ENUM_CURRENT_STRENGTH, &current_strength_autil))
        RPT_FAIL("cga_current_interface()->get_enum_data(io_pad, CGA_ENUM_CURRENT_STRENGTH_ENUM, "
                 "&current_strength_autil)");
    auto strength = static_cast<DEV_CURRENT_STRENGTH_ENUM>(current_strength_autil);
    if (pad != nullptr)
        strength = cut_io->resolve_current_strength(static_cast<DEV_IO_STANDARD_ENUM>(io_standard_autil),
                                                    strength, pad);
    pin_data->m_current_strength = dstr_get_user_string(strength);

    if (cdb_atom_is_used_as_output(io_pad) || cdb_atom_is_bidir(io_pad)) {
        CDB_ATOM_NODE* io_output_buffer = CUT_ATOM_IO::get_output_buffer(io_pad, nullptr);
        int oct_imedance_matching_autil = 0;
        if (io_output_buffer == nullptr ||
            !rpt_read_enum_setting(io_output_buffer, OBUF_ENUM_OCT, &oct_imedance_matching_autil))
            RPT_FAIL("cga_current_interface()->get_enum_data(io_output_buffer, CGA_ENUM_OCT_TYPE, "
                     "&oct_imedance_matching_autil)");
        pin_data->m_oct =
            dstr_get_user_string(static_cast<DEV_OCT_IMPEDANCE_MATCHING_ENUM>(oct_imedance_matching_autil));
    }
}

void rpt_get_cvnmemphy_io_oterms(CDB_ATOM_NETLIST* atom_netlist, std::vector<CDB_ATOM_OTERM*>& oterms) {
    RPT_CHECK(atom_netlist != NULL);
    oterms.clear();
    for (auto it = atom_netlist->begin_node_list(); it != atom_netlist->end_node_list(); ++it) {
        if (*it == nullptr)
            continue;
        for (int type : s_memphy_io_types)
            if ((*it)->get_atom_type() == type)
                oterms.push_back(cdb_atom_get_primary_oterm(*it));
    }
}

void rpt_set_cvnmemphy_highest_frequencies(std::vector<std::vector<RPT_CVNMEMPHY_PIN_DATA>>& groups) {
    const std::string top = RDB_VALUE_CVNMEMPHY_IO_SIDE_TOP, bottom = RDB_VALUE_CVNMEMPHY_IO_SIDE_BOTTOM;
    const std::string left = RDB_VALUE_CVNMEMPHY_IO_SIDE_LEFT, right = RDB_VALUE_CVNMEMPHY_IO_SIDE_RIGHT;
    bool on_row_side = false, on_column_side = false;
    for (const auto& group : groups)
        for (const RPT_CVNMEMPHY_PIN_DATA& p : group) {
            on_row_side |= p.m_io_side == left || p.m_io_side == right;
            on_column_side |= p.m_io_side == top || p.m_io_side == bottom;
        }
    const bool mixed = on_row_side && on_column_side;
    DTM_NODE* root = DMGR_UTILITY::retrieve_dtm_root_node(false);
    for (auto& group : groups)
        for (RPT_CVNMEMPHY_PIN_DATA& p : group) {
            int key = 0;
            if (p.m_io_side == top || p.m_io_side == bottom)
                key = mixed ? 204 : 47;
            else if (p.m_io_side == left || p.m_io_side == right)
                key = mixed ? 204 : 46;
            else
                continue;
            if (root == nullptr)
                continue;
            const int standard = dstr_get_dev_io_standard_enum_by_string(p.m_io_standard.c_str());
            const int strength = DTM_NODE::get_current_strength_dtm_enum_from_dev_enum(
                dstr_get_dev_current_strength_enum_by_string(p.m_current_strength.c_str()));
            const long32 value = root->get_delay({standard, strength, 8, key, 205, 0, 0, 0, 0, 0, 0, 0});
            // The stand-in's models answer -1 where they hold nothing.
            if (value == s_no_timing_value || value == -1)
                continue;
            char number[32];
            std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(value));
            p.m_highest_frequency = BIG_TIME(number, TIME_UNIT_MHZ, true).to_string(TIME_UNIT_PS);
        }
}

void rpt_collect_cvnmemphy_interfaces(CDB_ATOM_NETLIST* atom_netlist, RPT_CVNMEMPHY_INTERFACES& interfaces) {
    RPT_CHECK(atom_netlist != NULL);
    std::vector<CDB_ATOM_OTERM*> oterms;
    rpt_get_cvnmemphy_io_oterms(atom_netlist, oterms);
    ZTL_HASH<unsigned int, std::vector<RPT_CVNMEMPHY_PIN_DATA>> groups_by_strobe;
    for (CDB_ATOM_OTERM* t : oterms) {
        std::vector<std::pair<CDB_ATOM_OTERM*, long32>> groups;
        CUT_ACF_ASSIGNMENT_UTIL::get_acf_assignments(VAR_DQ_GROUP, true, oterms, t, groups);
        if (groups.empty() || groups.front().first == nullptr)
            continue;
        CDB_ATOM_OTERM* strobe = groups.front().first;
        char group_text[32];
        std::snprintf(group_text, sizeof group_text, "x%d", static_cast<int>(groups.front().second));
        RPT_CVNMEMPHY_PIN_DATA pin, strobe_pin;
        pin.m_dq_group = strobe_pin.m_dq_group = group_text;

        std::vector<std::pair<CDB_ATOM_OTERM*, BIG_TIME>> frequencies;
        CUT_ACF_ASSIGNMENT_UTIL::get_acf_assignments(
            VAR_FREQUENCY, true, {}, cdb_atom_get_primary_oterm(strobe->get_my_node()), frequencies);
        if (!frequencies.empty())
            pin.m_frequency = strobe_pin.m_frequency = frequencies.front().second.to_string(TIME_UNIT_PS);

        rpt_fill_cvnmemphy_pin_data(t->get_my_node(), &pin);
        strobe_pin.m_clock_oterm = pin.m_clock_oterm;
        strobe_pin.m_clock_name_id = pin.m_clock_name_id;

        const unsigned strobe_id = strobe->get_my_node()->get_id();
        auto* found = groups_by_strobe.find(strobe_id);
        std::vector<RPT_CVNMEMPHY_PIN_DATA> group;
        if (found != nullptr) {
            group = found->value();
        } else {
            // For a strobe pin the fill clears the clock term and keeps the name id taken from the pin.
            rpt_fill_cvnmemphy_pin_data(strobe->get_my_node(), &strobe_pin);
            group.push_back(strobe_pin);
        }
        group.push_back(pin);
        groups_by_strobe[strobe_id] = group;
    }
    for (const auto& node : groups_by_strobe)
        interfaces[node.value().front().m_clock_name_id].push_back(node.value());
    std::vector<unsigned int> keys;
    for (const auto& node : interfaces)
        keys.push_back(node.key());
    for (unsigned int key : keys)
        rpt_set_cvnmemphy_highest_frequencies(interfaces.find(key)->value());
}

void rpt_add_cvnmemphy_summary_header(RDB_TABLE_OBJECT* table) {
    if (table == nullptr)
        RPT_FAIL("table_object != NULL");
    std::vector<std::string> header;
    for (int column = 0; column < COLUMN_COUNT; ++column)
        header.push_back(column_title(column));
    table->add_row(rpt_create_string_row(header));
}

void rpt_add_cvnmemphy_summary_rows(CDB_ATOM_NETLIST* atom_netlist, RDB_TABLE_OBJECT* table) {
    RPT_CHECK(atom_netlist != NULL);
    if (table == nullptr)
        RPT_FAIL("table_object != NULL");
    RPT_CVNMEMPHY_INTERFACES interfaces;
    rpt_collect_cvnmemphy_interfaces(atom_netlist, interfaces);
    for (const auto& node : interfaces) {
        const auto& groups = node.value();
        bool indent = false;
        const RPT_CVNMEMPHY_PIN_DATA* clocked = nullptr;
        if (!groups.empty())
            for (const RPT_CVNMEMPHY_PIN_DATA& p : groups.front())
                if (p.m_clock_oterm != nullptr) {
                    clocked = &p;
                    break;
                }
        if (clocked != nullptr) {
            std::string x = clocked->m_x, y = clocked->m_y, z = clocked->m_z;
            const CDB_ATOM_NODE* clock_atom = clocked->m_clock_oterm->get_my_node();
            if (clock_atom->get_location_index() != ZEN_ALL_ONES)
                location_coordinates(clock_atom->get_location_index(), x, y, z);
            std::vector<std::string> cells(COLUMN_COUNT);
            cells[0] = clocked->m_clock_oterm->get_string_hpath();
            cells[1] = RDB_VALUE_CVNMEMPHY_CLOCK_TYPE;
            cells[4] = x;
            cells[5] = y;
            cells[6] = z;
            cells[10] = clocked->m_frequency;
            add_colored_row(table, cells);
            indent = true;
        }
        for (const auto& group : groups)
            for (std::size_t i = 0; i < group.size(); ++i) {
                std::vector<std::string> cells;
                for (int column = 0; column < COLUMN_COUNT; ++column)
                    cells.push_back(pin_cell(group[i], column));
                cells[0] = std::string(indent ? "     " : "") + (i != 0 ? "     " : "") + cells[0];
                add_colored_row(table, cells);
            }
    }
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_cvnmemphy_summary_table() {
    if (!m_device_info->capability_9())
        return nullptr;
    RPT_OWNED_TABLE table(create_table_object(RDB_TABLE_CVNMEMPHY_SUMMARY));
    rpt_add_cvnmemphy_summary_header(table.get());
    if (table != nullptr)
        rpt_add_cvnmemphy_summary_rows(m_atom_netlist, table.get());
    return table.release();
}

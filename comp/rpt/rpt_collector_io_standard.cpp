// I/O standard usage, output load, VCCIO and I/O-ground group tables, the pin tables by group and of
// dedicated inputs, and the DSP block panels.
#include "rpt_collector.h"

#include "rpt_check.h"
#include "rpt_pin_out_file.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_pad_info.h"
#include "devicetext/dev_strings.h"
#include "gencore/gen_string.h"
#include "memcore/mem_core.h"
#include "netutil/cut_atom_util.h"
#include "netutil/cut_rpt_utility.h"
#include "reportbase/rdb_table.h"
#include "reportbase/rdb_texts.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Base families whose I/O standard rows are keyed by standard and VREF group, or by standard alone.
constexpr DEV_FAMILY_ENUM VREF_KEYED_FAMILY = static_cast<DEV_FAMILY_ENUM>(37);
constexpr DEV_FAMILY_ENUM STANDARD_KEYED_FAMILY = static_cast<DEV_FAMILY_ENUM>(56);
constexpr int DEDICATED_INPUT_PAD = 61;

// Calls visit for every reported I/O pin of the netlist, in node-list order.
template <typename VISIT>
void for_each_reported_io_pin(CDB_ATOM_NETLIST* netlist, CUT_ATOM_IO* cut_io, VISIT visit) {
    for (auto it = netlist->begin_node_list(); it != netlist->end_node_list(); ++it) {
        CDB_ATOM_NODE* atom = *it;
        RPT_CHECK(atom != NULL);
        if (atom->is_pin() && atom->get_location_index() != ZEN_ALL_ONES &&
            !rpt_is_skipped_io_pin(atom, cut_io))
            visit(atom);
    }
}

std::unique_ptr<CUT_ATOM_IO> create_io_util(DEV_FAMILY_ENUM base_family) {
    return std::unique_ptr<CUT_ATOM_IO>(
        CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(), base_family, false));
}

// One row of the I/O standard usage table.
struct RPT_IO_STANDARD_ROW {
    ulong32 dedicated_input_pins = 0;
    ulong32 bank1_pins = 0;
    ulong32 bank2_pins = 0;
    ulong32 total_pins = 0;
    bool key_set = false;
    std::string io_standard = RDB_NO_SLACK_VAL;
    std::string vref = RDB_NO_SLACK_VAL;
};

// The rows of one run, in order of creation; they go with the run.
using RPT_IO_STANDARD_ROWS = std::vector<std::unique_ptr<RPT_IO_STANDARD_ROW>>;

RPT_IO_STANDARD_ROW* rpt_find_io_standard_row(RPT_IO_STANDARD_ROWS& rows, CDB_ATOM_NODE* atom,
                                              DEV_FAMILY_ENUM family) {
    const std::string standard = rpt_get_pin_io_standard_text(atom);
    for (const auto& row : rows) {
        RPT_CHECK(row != NULL);
        // One row per standard (and, where pins carry a VREF group, per group) in every family: a row
        // per pin would list one standard many times over.
        if (row->io_standard == standard &&
            (family != VREF_KEYED_FAMILY || row->vref == rpt_get_pin_vref_text(atom, VREF_KEYED_FAMILY)))
            return row.get();
    }
    rows.push_back(std::make_unique<RPT_IO_STANDARD_ROW>());
    return rows.back().get();
}

void rpt_count_io_standard_pin(CDB_ATOM_NODE* atom, RPT_IO_STANDARD_ROW* row, DEV_DEVICE* dev_device,
                               DEV_FAMILY_ENUM family) {
    RPT_CHECK(atom != NULL);
    RPT_CHECK(dev_device != NULL);
    const DEV_PAD_INFO* dev_pad_info = dev_device->get_pad_info();
    RPT_CHECK(dev_pad_info != NULL);
    const std::string standard = rpt_get_pin_io_standard_text(atom);
    if (standard == RDB_NO_SLACK_VAL)
        return;
    if (!row->key_set) {
        row->io_standard = standard;
        if (family == VREF_KEYED_FAMILY)
            row->vref = rpt_get_pin_vref_text(atom, VREF_KEYED_FAMILY);
        row->key_set = true;
    }
    const ulong32 location = atom->get_location_index();
    if (location == ZEN_ALL_ONES)
        return;
    const ulong32 pad_id = dev_pad_info->get_pad_id_by_global_id(location);
    if (pad_id == ZEN_ALL_ONES)
        return;
    const DEV_PAD* dev_pad = dev_pad_info->get_pad(pad_id);
    RPT_CHECK(dev_pad);
    bool counted = false;
    if (dev_pad->is_valid_int_enum(2)) {
        const long32 bank = dev_pad->get_int_data(2);
        if (bank == 0) {
            ++row->bank1_pins;
            counted = true;
        } else if (bank == 1) {
            ++row->bank2_pins;
            counted = true;
        }
    } else if (dev_pad->is_valid_bool_enum(DEDICATED_INPUT_PAD) &&
               dev_pad->get_bool_data(DEDICATED_INPUT_PAD)) {
        ++row->dedicated_input_pins;
        counted = true;
    }
    if (counted)
        ++row->total_pins;
}

} // namespace

bool rpt_is_skipped_io_pin(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io) {
    RPT_CHECK(atom != NULL && cut_io != NULL);
    return cut_io->is_pin_skipped_in_reports(atom) || rpt_is_excluded_pin_atom(atom);
}

std::string rpt_get_pin_io_standard_text(CDB_ATOM_NODE* atom) {
    RPT_CHECK(atom != NULL);
    // A pin without a named standard reads "--", which the standard table does not count.
    const char* text = dstr_get_user_string(rpt_get_pin_io_standard(atom));
    return text != nullptr && *text != '\0' ? text : RDB_NO_SLACK_VAL;
}

std::string rpt_get_vref_group_text(unsigned group) {
    switch (group) {
    case 0:
        return "-";
    case 1:
        return RDB_VREFA;
    case 2:
        return RDB_VREFB;
    default:
        return RDB_NO_SLACK_VAL;
    }
}

std::string rpt_get_pin_vref_text(CDB_ATOM_NODE* atom, DEV_FAMILY_ENUM family) {
    RPT_CHECK(atom != NULL);
    return rpt_get_vref_group_text(family == VREF_KEYED_FAMILY ? CUT_ATOM_IO::get_vref_group(atom) : 0);
}

RDB_OBJECT* RPT_COLLECTOR::collect_io_standard_table() {
    RPT_IO_STANDARD_ROWS rows;
    std::unique_ptr<CUT_ATOM_IO> cut_io = create_io_util(m_base_device_family);
    RDB_TABLE_OBJECT* table_object = create_table_object(RDB_IO_STANDARD_TABLE_NAME);
    RPT_CHECK(table_object != NULL);
    std::unique_ptr<RDB_TABLE_OBJECT> table(table_object);
    table->add_row(
        rpt_create_string_row({RDB_TBLHDR_IO_STANDARD, RDB_TBLHDR_VREF, RDB_TBLHDR_DEDICATED_INPUT_PINS,
                               RDB_TBLHDR_BANK1_PINS, RDB_TBLHDR_BANK2_PINS, RDB_TBLHDR_TOTAL}));
    RPT_CHECK(m_atom_netlist != NULL);
    const DEV_PAD_INFO* pad_info = m_dev_device != nullptr ? m_dev_device->get_pad_info() : nullptr;
    if (cut_io != nullptr && pad_info != nullptr && pad_info->is_valid_int_enum(2) &&
        pad_info->is_valid_int_enum(1)) {
        for_each_reported_io_pin(m_atom_netlist, cut_io.get(), [&](CDB_ATOM_NODE* atom) {
            rpt_count_io_standard_pin(atom, rpt_find_io_standard_row(rows, atom, m_base_device_family),
                                      m_dev_device, m_base_device_family);
        });
    }
    ulong32 sum = 0;
    for (const auto& io_standard_row : rows) {
        RPT_CHECK(io_standard_row != NULL);
        table->add_row(rpt_create_string_row({io_standard_row->io_standard, io_standard_row->vref,
                                              std::to_string(io_standard_row->dedicated_input_pins),
                                              std::to_string(io_standard_row->bank1_pins),
                                              std::to_string(io_standard_row->bank2_pins),
                                              std::to_string(io_standard_row->total_pins)}));
        sum += io_standard_row->total_pins;
    }
    rows.clear();
    cut_io.reset();
    rpt_sort_table_by_column(table.get(), RDB_TBLHDR_IO_STANDARD);
    if (sum < 1)
        return nullptr;
    return table.release();
}

unsigned rpt_get_default_output_load(DEV_IO_STANDARD_ENUM standard) {
    switch (static_cast<int>(standard)) {
    case 4:
    case 5:
    case 6:
    case 7:
    case 10:
    case 11:
    case 12:
    case 14:
    case 15:
    case 19:
    case 22:
    case 23:
        return 10;
    case 17:
    case 18:
        return 8;
    case 20:
    case 21:
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 36:
    case 70:
        return 30;
    case 37:
    case 38:
    case 41:
    case 42:
        return 20;
    case 47:
    case 55:
    case 59:
    case 61:
        return 4;
    default:
        return 0;
    }
}

std::string rpt_get_termination_text(DEV_IO_STANDARD_ENUM standard, DEV_FAMILY_ENUM family) {
    // Family trait: the 25-ohm parallel termination of standards 14, 15, 17 and 18 is not reported.
    constexpr int NO_TCO_TERMINATION_TRAIT = 101;
    const std::string parallel25 = "25 Ohm (Parallel)";
    const std::string parallel50 = "50 Ohm (Parallel)";
    const std::string serial25 = "25 Ohm (Serial)";
    switch (static_cast<int>(standard)) {
    case 14:
    case 15:
    case 17:
    case 18:
        return DEV_FAMILY_MANAGER().test_trait_of(family, NO_TCO_TERMINATION_TRAIT) ? RDB_TCO_NOT_AVAILABLE
                                                                                    : parallel25;
    case 19:
    case 20:
    case 21:
    case 38:
    case 42:
        return parallel25;
    case 24:
    case 26:
    case 28:
        return parallel50 + RDB_RAM_COMMA_SPACE + serial25;
    case 25:
    case 27:
    case 29:
        return parallel25 + RDB_RAM_COMMA_SPACE + serial25;
    case 36:
    case 37:
    case 41:
    case 59:
        return parallel50;
    case 47:
    case 50:
    case 55:
    case 61:
    case 81:
        return "100 Ohm (Differential)";
    case 62:
        return "(See 1.5-V HSTL Class I)";
    case 63:
        return "(See 1.5-V HSTL Class II)";
    case 64:
        return "(See 1.8-V HSTL Class I)";
    case 65:
        return "(See 1.8-V HSTL Class II)";
    case 70:
    case 71:
        return "(See SSTL-2)";
    case 72:
        return "(See SSTL-2 Class II)";
    case 73:
        return "(See 1.8-V SSTL Class I)";
    case 74:
        return "(See 1.8-V SSTL Class II)";
    default:
        return RDB_TCO_NOT_AVAILABLE;
    }
}

RDB_OBJECT* RPT_COLLECTOR::collect_tco_load_table() {
    constexpr int OUTPUT_LOAD_FIELD = 23;
    // Without a current device there are no standards to list.
    if (m_dev_device == nullptr)
        return nullptr;
    const DEV_PAD_INFO* pad_info = m_dev_device->get_pad_info();
    RPT_CHECK(pad_info != 0);
    const std::vector<DEV_IO_STANDARD_ENUM> standards = pad_info->get_io_standard_enums();
    RDB_TABLE_OBJECT* table_object = create_table_object(RDB_TCO_LOAD_TABLE_NAME);
    RPT_CHECK(table_object != NULL);
    std::unique_ptr<RDB_TABLE_OBJECT> table(table_object);
    RDB_TABLE_ROW* table_row = rpt_create_string_row(
        {RDB_TBLHDR_IO_STANDARD, RDB_TBLE_HDR_LOAD, RDB_TBLE_HDR_TERMINATION_RESISTANCE});
    RPT_CHECK(table_row != 0);
    table->add_row(table_row);
    bool descriptors_carry_loads = false;
    for (DEV_IO_STANDARD_ENUM standard : standards) {
        const DEV_IO_STANDARD_DESC* std_desc = pad_info->get_default_desc_for_io_standard(standard);
        RPT_CHECK_TEXT(std_desc != 0, "std_desc!=0");
        descriptors_carry_loads = descriptors_carry_loads || std_desc->is_valid_int_enum(OUTPUT_LOAD_FIELD);
    }
    for (DEV_IO_STANDARD_ENUM standard : standards) {
        long32 load = 0;
        if (descriptors_carry_loads) {
            const DEV_IO_STANDARD_DESC* std_desc = pad_info->get_default_desc_for_io_standard(standard);
            RPT_CHECK_TEXT(std_desc != 0, "std_desc!=0");
            load = std_desc->is_valid_int_enum(OUTPUT_LOAD_FIELD) ? std_desc->get_int_data(OUTPUT_LOAD_FIELD)
                                                                  : 0;
        } else {
            load = static_cast<long32>(rpt_get_default_output_load(standard));
        }
        const char* name = dstr_get_user_string(standard);
        table->add_row(rpt_create_string_row({name != nullptr ? name : "", std::to_string(load) + " pF",
                                              rpt_get_termination_text(standard, m_internal_device_family)}));
    }
    table->set_footer("Note: User assignments will override these defaults. The user specified values are "
                      "listed in the Output Pins and Bidir Pins tables.");
    return table.release();
}

// ---- VCCIO and I/O-ground groups ----

namespace {

constexpr int VCCIO_GROUP_COUNT = 1;
constexpr int IOGND_GROUP_COUNT = 2;
constexpr int PAD_IO_BANK = 2;
constexpr int PAD_VCCIO_GROUP = 7;
constexpr int PAD_IOGND_GROUP = 8;
constexpr int PAD_VCCIO_LIMIT = 9;
constexpr int PAD_IOGND_LIMIT = 10;
constexpr int VOLTAGE_FIELD = 0;
constexpr auto OUTPUT_PIN_BIT = static_cast<CDB_ATOM_BITS_ENUM>(5);
constexpr auto BIDIR_PIN_BIT = static_cast<CDB_ATOM_BITS_ENUM>(6);
constexpr auto INPUT_PIN_BIT = static_cast<CDB_ATOM_BITS_ENUM>(4);
constexpr auto CURRENT_STRENGTH = static_cast<DEV_CURRENT_STRENGTH_ENUM>(1);
// The internal family whose chip entry gives the VCCIO of I/O banks 0 and 1.
constexpr DEV_FAMILY_ENUM BANK_VOLTAGE_FAMILY = static_cast<DEV_FAMILY_ENUM>(37);

bool drives_output(const CDB_ATOM_NODE* atom) {
    return atom->test_bit(OUTPUT_PIN_BIT) || atom->test_bit(BIDIR_PIN_BIT);
}

const DEV_PAD_INFO* checked_pad_info(const DEV_DEVICE* dev_device) {
    RPT_CHECK(dev_device != NULL);
    const DEV_PAD_INFO* dev_pad_info = dev_device->get_pad_info();
    RPT_CHECK(dev_pad_info != NULL);
    return dev_pad_info;
}

// The pad of an output or bidirectional pin at the location; null for another pin or a location without a
// pad.
const DEV_PAD* output_pin_pad(const CDB_ATOM_NODE* atom, unsigned location,
                              const DEV_PAD_INFO* dev_pad_info) {
    const ulong32 pad_id = dev_pad_info->get_pad_id_by_global_id(location);
    if (pad_id == DEV_ILLEGAL_PAD_ID || !drives_output(atom))
        return nullptr;
    const DEV_PAD* dev_pad = dev_pad_info->get_pad(pad_id);
    RPT_CHECK(dev_pad != NULL);
    return dev_pad;
}

int pin_current(CDB_ATOM_NODE* atom, unsigned location, DEV_DEVICE* dev_device, DEV_IO_STANDARD_ENUM standard,
                long32 (DEV_IO_STANDARD_DESC::*current)(DEV_CURRENT_STRENGTH_ENUM) const) {
    const DEV_PAD* dev_pad = output_pin_pad(atom, location, checked_pad_info(dev_device));
    const DEV_IO_STANDARD_DESC* desc =
        dev_pad != nullptr ? dev_pad->get_io_standard_desc_by_enum(standard) : nullptr;
    if (desc == nullptr || !desc->is_valid_current_enum(CURRENT_STRENGTH))
        return 0;
    return static_cast<int>((desc->*current)(CURRENT_STRENGTH));
}

// The voltage text of a descriptor, or the fallback when it gives none.
std::string voltage_text_of(const DEV_IO_STANDARD_DESC* desc, const std::string& fallback) {
    if (desc == nullptr || !desc->is_valid_int_enum(VOLTAGE_FIELD))
        return fallback;
    return rpt_voltage_text(desc->get_int_data(VOLTAGE_FIELD));
}

std::string pin_vccio_text(CDB_ATOM_NODE* atom, unsigned location, DEV_DEVICE* dev_device,
                           DEV_IO_STANDARD_ENUM standard, bool with_default) {
    const DEV_PAD_INFO* dev_pad_info = checked_pad_info(dev_device);
    const std::string start = with_default ? rpt_get_default_vccio_text(dev_pad_info) : std::string(RDB_NONE);
    const DEV_PAD* dev_pad = output_pin_pad(atom, location, dev_pad_info);
    return dev_pad != nullptr ? voltage_text_of(dev_pad->get_io_standard_desc_by_enum(standard), start)
                              : start;
}

// What tells the VCCIO group table from the I/O-ground group table.
struct RPT_IO_GROUP_KIND {
    const char* table_name;
    const char* group_header;
    const char* current_header;
    int count_field; // pad info: the group count
    int group_field; // pad: the group id
    int limit_field; // pad: the group's current limit
    bool vccio;      // a voltage column, bank voltages and the VCC current
    const char* fill_range_check;
    const char* pin_range_check;
};

const RPT_IO_GROUP_KIND s_iovcc_kind = {RDB_IOVCC_TABLE_NAME,
                                        RDB_TBLHDR_IOVCC,
                                        RDB_TBLHDR_VCCIO_CURRENT,
                                        VCCIO_GROUP_COUNT,
                                        PAD_VCCIO_GROUP,
                                        PAD_VCCIO_LIMIT,
                                        true,
                                        "iovcc_grp_id < s_iovcc_row_vec.size()",
                                        "iovcc_grp < s_iovcc_row_vec.size()"};
const RPT_IO_GROUP_KIND s_iognd_kind = {RDB_IOGND_TABLE_NAME,
                                        RDB_TBLHDR_IOGND,
                                        RDB_TBLHDR_GNDIO_CURRENT,
                                        IOGND_GROUP_COUNT,
                                        PAD_IOGND_GROUP,
                                        PAD_IOGND_LIMIT,
                                        false,
                                        "iognd_grp_id< s_iognd_row_vec.size()",
                                        "iognd_grp < s_iognd_row_vec.size()"};

void fill_group_rows(const DEV_PAD_INFO* dev_pad_info, std::vector<RPT_IO_GROUP_ROW>& rows,
                     const RPT_IO_GROUP_KIND& kind) {
    RPT_CHECK(dev_pad_info != NULL);
    for (ulong32 i = 0; i < dev_pad_info->get_number_of_pads(); ++i) {
        const DEV_PAD* pad = dev_pad_info->get_pad(i);
        RPT_CHECK(pad != NULL);
        if (!pad->is_valid_int_enum(kind.group_field))
            continue;
        const ulong32 group = static_cast<ulong32>(pad->get_int_data(kind.group_field));
        if (group >= rows.size())
            RPT_FAIL(kind.fill_range_check);
        RPT_IO_GROUP_ROW& row = rows[group];
        ++row.pads;
        if (pad->is_valid_int_enum(kind.limit_field))
            row.current_limit = static_cast<ulong32>(pad->get_int_data(kind.limit_field));
        if (kind.vccio && pad->is_valid_int_enum(PAD_IO_BANK)) {
            const long32 bank_id = pad->get_int_data(PAD_IO_BANK);
            RPT_CHECK(bank_id != -1);
            row.io_bank = bank_id;
        }
    }
}

RDB_OBJECT* collect_group_table(RPT_COLLECTOR& collector, const RPT_IO_GROUP_KIND& kind) {
    // The groups of this run only.
    std::vector<RPT_IO_GROUP_ROW> rows;
    std::string bank_texts[2];
    std::unique_ptr<CUT_ATOM_IO> cut_io = create_io_util(collector.get_base_device_family());
    CDB_ATOM_NETLIST* netlist = collector.get_atom_netlist();
    if (netlist == nullptr)
        RPT_FAIL("m_atom_netlist != NULL");
    RDB_TABLE_OBJECT* table_object = collector.create_table_object(kind.table_name);
    RPT_CHECK(table_object != NULL);
    std::unique_ptr<RDB_TABLE_OBJECT> table(table_object);
    if (kind.vccio)
        table->add_row(rpt_create_string_row(
            {kind.group_header, RDB_TBLHDR_IO_PINS, RDB_TBLHDR_VCCIO_VOLTAGE, kind.current_header}));
    else
        table->add_row(rpt_create_string_row({kind.group_header, RDB_TBLHDR_IO_PINS, kind.current_header}));

    DEV_DEVICE* dev_device = collector.get_dev_device();
    const DEV_PAD_INFO* pad_info = dev_device != nullptr ? dev_device->get_pad_info() : nullptr;
    if (pad_info != nullptr && pad_info->is_valid_int_enum(kind.count_field)) {
        CDB_CHIP_DB_ENTRY* chip = collector.get_cdb_chip();
        if (kind.vccio && chip != nullptr && collector.get_internal_device_family() == BANK_VOLTAGE_FAMILY) {
            const DEV_VOLTAGE_ENUM vccio_in_b1 = chip->get_dev_voltage_at_iobank(0);
            RPT_CHECK(vccio_in_b1 != DEV_VOLTAGE_INVALID);
            const DEV_VOLTAGE_ENUM vccio_in_b2 = chip->get_dev_voltage_at_iobank(1);
            RPT_CHECK(vccio_in_b2 != DEV_VOLTAGE_INVALID);
            bank_texts[0] = rpt_voltage_text(vccio_in_b1);
            bank_texts[1] = rpt_voltage_text(vccio_in_b2);
        }
        const long32 count = pad_info->get_int_data(kind.count_field);
        rows.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
        fill_group_rows(pad_info, rows, kind);
        for_each_reported_io_pin(netlist, cut_io.get(), [&](CDB_ATOM_NODE* atom) {
            const ulong32 location = atom->get_location_index();
            const ulong32 pad_id = pad_info->get_pad_id_by_global_id(location);
            if (pad_id == DEV_ILLEGAL_PAD_ID)
                return;
            const DEV_PAD* dev_pad = pad_info->get_pad(pad_id);
            RPT_CHECK(dev_pad != NULL);
            if (!dev_pad->is_valid_int_enum(kind.group_field))
                return;
            const ulong32 group = static_cast<ulong32>(dev_pad->get_int_data(kind.group_field));
            if (group >= rows.size())
                RPT_FAIL(kind.pin_range_check);
            RPT_IO_GROUP_ROW& row = rows[group];
            ++row.used_pins;
            const DEV_IO_STANDARD_ENUM standard = rpt_get_pin_io_standard(atom);
            if (kind.vccio && drives_output(atom) && dev_pad->is_valid_int_enum(PAD_IO_BANK)) {
                const long32 bank = dev_pad->get_int_data(PAD_IO_BANK);
                const std::string pin_text =
                    rpt_get_pin_vccio_text_or_default(atom, location, dev_device, standard);
                if ((bank == 0 || bank == 1) && pin_text != bank_texts[bank])
                    rpt_debug(
                        " ~~~ Pin %s with VCCIO voltage %s is placed in IO Bank with VCCIO voltage %s ~~~ ",
                        CUT_RPT_UTILITY::get_atom_name(atom).c_str(), pin_text.c_str(),
                        bank_texts[bank].c_str());
            }
            const int current = kind.vccio ? rpt_get_pin_vcc_current(atom, location, dev_device, standard)
                                           : rpt_get_pin_gnd_current(atom, location, dev_device, standard);
            row.current += static_cast<ulong32>(current);
        });
    }

    ulong32 used = 0;
    for (std::size_t group = 0; group < rows.size(); ++group) {
        const RPT_IO_GROUP_ROW& row = rows[group];
        std::vector<std::string> cells = {
            rpt_get_io_group_name(static_cast<unsigned>(group)),
            rpt_format_usage(static_cast<int>(row.used_pins), static_cast<int>(row.pads))};
        if (kind.vccio)
            cells.push_back(row.io_bank == 0 || row.io_bank == 1 ? bank_texts[row.io_bank] : "Invalid");
        cells.push_back(
            rpt_format_group_current(static_cast<int>(row.current), static_cast<int>(row.current_limit)));
        table->add_row(rpt_create_string_row(cells));
        used += row.used_pins;
    }
    cut_io.reset();
    rpt_sort_table_by_column(table.get(), kind.group_header);
    if (used < 1)
        return nullptr;
    return table.release();
}

} // namespace

std::string rpt_get_io_group_name(unsigned id) {
    // Bijective base 26 of id + 1 ("A" is 0, "AA" is 26), with a blank before a single letter so that the
    // text sort of the tables keeps id order up to "ZZ".
    std::string name;
    for (unsigned long long n = id + 1ull; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    if (name.size() < 2)
        name.insert(name.begin(), ' ');
    return name;
}

int rpt_get_pin_vcc_current(CDB_ATOM_NODE* atom, unsigned location, DEV_DEVICE* dev_device,
                            DEV_IO_STANDARD_ENUM standard) {
    return pin_current(atom, location, dev_device, standard, &DEV_IO_STANDARD_DESC::get_real_vcc_current);
}

int rpt_get_pin_gnd_current(CDB_ATOM_NODE* atom, unsigned location, DEV_DEVICE* dev_device,
                            DEV_IO_STANDARD_ENUM standard) {
    return pin_current(atom, location, dev_device, standard, &DEV_IO_STANDARD_DESC::get_real_gnd_current);
}

std::string rpt_format_group_current(int current, int limit) {
    if (limit == 0)
        return stl_sprintf(" %d mA ", current);
    const double p = static_cast<double>(current) / limit * 100.0;
    if (current != 0 && p < 1.0)
        return stl_sprintf(" %d mA / %d mA( < 1 %% )", current, limit);
    return stl_sprintf(" %d mA / %d mA ( %d %% )", current, limit, static_cast<int>(p + 0.5));
}

void rpt_fill_iovcc_group_rows(const DEV_PAD_INFO* dev_pad_info, std::vector<RPT_IO_GROUP_ROW>& rows) {
    fill_group_rows(dev_pad_info, rows, s_iovcc_kind);
}

void rpt_fill_iognd_group_rows(const DEV_PAD_INFO* dev_pad_info, std::vector<RPT_IO_GROUP_ROW>& rows) {
    fill_group_rows(dev_pad_info, rows, s_iognd_kind);
}

std::string rpt_get_default_vccio_text(const DEV_PAD_INFO* dev_pad_info) {
    RPT_CHECK(dev_pad_info != NULL);
    if (!dev_pad_info->is_valid_int_enum(DEV_PAD_INFO_INT_DEFAULT_IO_STANDARD))
        return "";
    return voltage_text_of(dev_pad_info->get_default_desc_for_io_standard(
                               dev_pad_info->get_int_data(DEV_PAD_INFO_INT_DEFAULT_IO_STANDARD)),
                           "");
}

std::string rpt_get_pin_vccio_text(CDB_ATOM_NODE* atom, unsigned location, DEV_DEVICE* dev_device,
                                   DEV_IO_STANDARD_ENUM standard) {
    return pin_vccio_text(atom, location, dev_device, standard, false);
}

std::string rpt_get_pin_vccio_text_or_default(CDB_ATOM_NODE* atom, unsigned location, DEV_DEVICE* dev_device,
                                              DEV_IO_STANDARD_ENUM standard) {
    return pin_vccio_text(atom, location, dev_device, standard, true);
}

RDB_OBJECT* RPT_COLLECTOR::collect_iovcc_table() {
    return collect_group_table(*this, s_iovcc_kind);
}

RDB_OBJECT* RPT_COLLECTOR::collect_iognd_table() {
    return collect_group_table(*this, s_iognd_kind);
}

// ---- Pin tables by group and dedicated inputs ----

namespace {

// What tells the three pin tables apart.
struct RPT_PIN_LIST_KIND {
    const char* table_name;
    const char* group_header; // null: no group column
    int group_field;          // pad: the group id (-1: the dedicated-input flag instead)
    bool vcc_current;
    std::vector<int> needed_counts; // pad-info fields that must be valid
    const char* sort_column;
};

const RPT_PIN_LIST_KIND s_iovcc_pins = {RDB_IOVCC_GROUP_TABLE_NAME, RDB_TBLHDR_IOVCC, PAD_VCCIO_GROUP, true,
                                        {VCCIO_GROUP_COUNT},        RDB_TBLHDR_IOVCC};
const RPT_PIN_LIST_KIND s_iognd_pins = {RDB_IOGND_GROUP_TABLE_NAME, RDB_TBLHDR_IOGND, PAD_IOGND_GROUP, false,
                                        {IOGND_GROUP_COUNT},        RDB_TBLHDR_IOGND};
const RPT_PIN_LIST_KIND s_dedicated_inputs = {RDB_DEDICATED_INPUTS_TABLE_NAME,
                                              nullptr,
                                              -1,
                                              false,
                                              {IOGND_GROUP_COUNT, VCCIO_GROUP_COUNT},
                                              RDB_TBLHDR_PIN_NAME};

bool is_listed_pad(const DEV_PAD* pad, const RPT_PIN_LIST_KIND& kind) {
    if (kind.group_field >= 0)
        return pad->is_valid_int_enum(kind.group_field);
    return pad->is_valid_bool_enum(DEDICATED_INPUT_PAD) && pad->get_bool_data(DEDICATED_INPUT_PAD);
}

RDB_OBJECT* collect_pin_list_table(RPT_COLLECTOR& collector, const RPT_PIN_LIST_KIND& kind) {
    std::unique_ptr<CUT_ATOM_IO> cut_io = create_io_util(collector.get_base_device_family());
    RDB_TABLE_OBJECT* table_object = collector.create_table_object(kind.table_name);
    RPT_CHECK(table_object != NULL);
    std::unique_ptr<RDB_TABLE_OBJECT> table(table_object);
    // Decided once, so that every row is as long as the header.
    const bool migration = collector.is_migration_reporting_enabled() && collector.is_tandemfoot_migration();
    std::vector<std::string> header;
    if (kind.group_header != nullptr)
        header.push_back(kind.group_header);
    header.insert(header.end(), {RDB_TBLHDR_PIN_NAME, RDB_TBLHDR_PIN_ID});
    if (migration)
        header.push_back(RDB_TBLHDR_MIGRATION_PIN_ID);
    header.insert(header.end(), {RDB_TBLHDR_PIN_TYPE, RDB_TBLHDR_VCCIO, RDB_TBLHDR_IO_STANDARD,
                                 RDB_TBLHDR_VREF, RDB_TBLHDR_CURRENT});
    table->add_row(rpt_create_string_row(header));
    CDB_ATOM_NETLIST* netlist = collector.get_atom_netlist();
    if (netlist == nullptr)
        RPT_FAIL("m_atom_netlist != NULL");

    DEV_DEVICE* dev_device = collector.get_dev_device();
    const DEV_PAD_INFO* pad_info = dev_device != nullptr ? dev_device->get_pad_info() : nullptr;
    bool walk = pad_info != nullptr;
    for (int field : kind.needed_counts)
        walk = walk && pad_info->is_valid_int_enum(field);
    if (walk)
        for_each_reported_io_pin(netlist, cut_io.get(), [&](CDB_ATOM_NODE* atom) {
            const ulong32 location = atom->get_location_index();
            const ulong32 pad_id = pad_info->get_pad_id_by_global_id(location);
            const DEV_PAD* pad = pad_id != DEV_ILLEGAL_PAD_ID ? pad_info->get_pad(pad_id) : nullptr;
            if (pad == nullptr || !is_listed_pad(pad, kind))
                return;
            const DEV_IO_STANDARD_ENUM standard = rpt_get_pin_io_standard(atom);
            std::vector<std::string> row;
            if (kind.group_header != nullptr)
                row.push_back(
                    rpt_get_io_group_name(static_cast<unsigned>(pad->get_int_data(kind.group_field))));
            row.push_back(CUT_RPT_UTILITY::get_atom_name(atom));
            row.push_back(CUT_RPT_UTILITY::get_atom_location_name(atom, false, false));
            if (migration) {
                std::string migration_pins;
                row.push_back(collector.get_migration_pin_names(migration_pins, atom));
            }
            row.push_back(rpt_get_pin_type_text(atom));
            row.push_back(rpt_get_pin_vccio_text(atom, location, dev_device, standard));
            row.push_back(rpt_get_pin_io_standard_text(atom));
            row.push_back(rpt_get_pin_vref_text(atom, collector.get_base_device_family()));
            row.push_back(rpt_format_current(
                kind.vcc_current ? rpt_get_pin_vcc_current(atom, location, dev_device, standard)
                                 : rpt_get_pin_gnd_current(atom, location, dev_device, standard)));
            table->add_row(rpt_create_string_row(row));
        });
    cut_io.reset();
    rpt_sort_table_by_column(table.get(), kind.sort_column);
    return table.release();
}

} // namespace

std::string rpt_get_pin_type_text(CDB_ATOM_NODE* atom) {
    RPT_CHECK(atom != NULL);
    const bool bidir = atom->test_bit(BIDIR_PIN_BIT);
    if (atom->test_bit(INPUT_PIN_BIT) && !bidir)
        return RDB_INPUT_PIN;
    if (atom->test_bit(OUTPUT_PIN_BIT) && !bidir)
        return RDB_OUTPUT_PIN;
    if (bidir)
        return RDB_BIDIR_PIN;
    return "";
}

std::string rpt_format_current(int current) {
    return std::to_string(current) + " mA";
}

RDB_OBJECT* RPT_COLLECTOR::collect_iovcc_group_table() {
    return collect_pin_list_table(*this, s_iovcc_pins);
}

RDB_OBJECT* RPT_COLLECTOR::collect_iognd_group_table() {
    return collect_pin_list_table(*this, s_iognd_pins);
}

RDB_OBJECT* RPT_COLLECTOR::collect_dedicated_inputs_table() {
    return collect_pin_list_table(*this, s_dedicated_inputs);
}

// ---- DSP block panels ----

RDB_OBJECT* RPT_COLLECTOR::collect_dsp_block_summary() {
    const std::string stage = stl_sprintf("%s", "Fitter");
    CUT_RPT_UTILITY utility(m_facade);
    return utility.collect_dsp_block_summary(stage, false);
}

RDB_OBJECT* RPT_COLLECTOR::collect_dsp_block_detail() {
    CUT_RPT_UTILITY utility(m_facade);
    return utility.collect_dsp_block_detail();
}

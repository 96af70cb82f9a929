// I/O standard usage, output load, VCCIO and I/O-ground tables, dedicated inputs and the DSP block panels.
#include "rpt_collector.h"

#include "rpt_check.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_pad_info.h"
#include "devicetext/dev_strings.h"
#include "memcore/mem_core.h"
#include "netutil/cut_atom_util.h"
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
        if (family == VREF_KEYED_FAMILY && row->io_standard == standard &&
            row->vref == rpt_get_pin_vref_text(atom, VREF_KEYED_FAMILY))
            return row.get();
        if (family == STANDARD_KEYED_FAMILY && row->io_standard == standard)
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
        if (family == VREF_KEYED_FAMILY) {
            row->vref = rpt_get_pin_vref_text(atom, VREF_KEYED_FAMILY);
            row->key_set = true;
        } else if (family == STANDARD_KEYED_FAMILY) {
            row->key_set = true;
        }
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
    std::unique_ptr<CUT_ATOM_IO> cut_io(
        CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(), m_base_device_family, false));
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
        for (auto it = m_atom_netlist->begin_node_list(); it != m_atom_netlist->end_node_list(); ++it) {
            CDB_ATOM_NODE* atom = *it;
            RPT_CHECK(atom != NULL);
            if (!atom->is_pin() || atom->get_location_index() == ZEN_ALL_ONES ||
                rpt_is_skipped_io_pin(atom, cut_io.get()))
                continue;
            rpt_count_io_standard_pin(atom, rpt_find_io_standard_row(rows, atom, m_base_device_family),
                                      m_dev_device, m_base_device_family);
        }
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
        RPT_CHECK(std_desc != 0);
        descriptors_carry_loads = descriptors_carry_loads || std_desc->is_valid_int_enum(OUTPUT_LOAD_FIELD);
    }
    for (DEV_IO_STANDARD_ENUM standard : standards) {
        long32 load = 0;
        if (descriptors_carry_loads) {
            const DEV_IO_STANDARD_DESC* std_desc = pad_info->get_default_desc_for_io_standard(standard);
            RPT_CHECK(std_desc != 0);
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

RDB_OBJECT* RPT_COLLECTOR::collect_iovcc_table() {
    return nullptr;
}

RDB_OBJECT* RPT_COLLECTOR::collect_iognd_table() {
    return nullptr;
}

RDB_OBJECT* RPT_COLLECTOR::collect_iovcc_group_table() {
    return nullptr;
}

RDB_OBJECT* RPT_COLLECTOR::collect_iognd_group_table() {
    return nullptr;
}

RDB_OBJECT* RPT_COLLECTOR::collect_dedicated_inputs_table() {
    return nullptr;
}

RDB_OBJECT* RPT_COLLECTOR::collect_dsp_block_summary() {
    return nullptr;
}

RDB_OBJECT* RPT_COLLECTOR::collect_dsp_block_detail() {
    return nullptr;
}

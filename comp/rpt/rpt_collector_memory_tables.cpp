// Memory table (one row per logical memory) and the memory-content panel.
#include "rpt_collector.h"
#include "rpt_check.h"

#include "rpt_manager.h"
#include "rpt_memory.h"

#include "atomfam_ombrex/cdb_atom_ombrex_lutram.h"
#include "atomfam_rlx/cdb_atom_rlx_lutram.h"
#include "atomfam_sundrav/cdb_atom_sundrav_lutram.h"
#include "atomfam_velmorv/cdb_atom_velmorv_lutram.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "compframe/cmp_facade.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_family_manager.h"
#include "devicectl/dmgr_utility.h"
#include "devicelocs/dloc_translator.h"
#include "diegraph/dkrn_die_info.h"
#include "gencore/gen_string.h"
#include "hierbase/hdb_instance_name.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "netutil/cut_lcell_util.h"
#include "netutil/cut_ram_util.h"
#include "netutil/cut_rpt_utility.h"
#include "ramcheck/rutil_ram_estimator.h"
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_texts.h"
#include "settingsfile/cfg_settings.h"
#include "testswitch/tst_switch.h"
#include "ztl_bool_vector_sys.h"
#include "ztl_enum_sys.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"rpt_skip_fxram_report"};
} // namespace

namespace {

constexpr auto OUT = [](int port) { return static_cast<DB_OUTPUT_PORT_TYPE>(port); };

// Output kinds.
constexpr int PORT_A_DATA_OUT = 41;
constexpr int PORT_B_DATA_OUT = 42;
constexpr int LUTRAM_DATA_OUT = 3;
constexpr int LEGACY_RAM_DATA_OUT = 11;

// RAM flags.
constexpr int FLAG_ROM = 1;
constexpr int FLAG_INITIALISED = 2;
constexpr int FLAG_SIMPLE_DUAL_PORT = 3;
constexpr int FLAG_SINGLE_PORT = 4;
constexpr int FLAG_OUTPUT_REGISTERED = 9;
constexpr int FLAG_INPUT_REGISTERED = 11;
constexpr int FLAG_TRUE_DUAL_PORT = 29;

// Block counts, by the device element they are listed under.
constexpr int BLOCK_KINDS = 5;
const int BLOCK_ELEMENTS[BLOCK_KINDS] = {259, 260, 261, 257, 601};
constexpr int COUNT_1 = 0, COUNT_4 = 3, COUNT_5 = 4;

// Register flags of a row.
constexpr unsigned PORTA_REG_INPUT = 1u << 0, PORTA_REG_OUTPUT = 1u << 1;
constexpr unsigned PORTB_REG_INPUT = 1u << 2, PORTB_REG_OUTPUT = 1u << 3;

const char* const NOT_APPLICABLE = "n/a";
const char* const NO_MIF = "None";

enum CDB_CLOCK_DUTY_CYCLE_DEPENDENCE_ENUM : int {};

using RAM_FLAGS = ZTL_ENUM_FLAG<CDB_RAM_FLAG_ENUM, 87>;

bool has_flag(const RAM_FLAGS& flags, int flag) {
    return flags.test(static_cast<CDB_RAM_FLAG_ENUM>(flag));
}

struct PORT_SHAPE {
    ulong32 width = 0;
    ulong32 depth = 0;
    ulong32 first_address = 0;
    ulong32 last_address = 0;
    // One bit per data bit of the port that some block implements.
    ZTL_BOOL_VECTOR implemented;
};

// Location texts in the order they were added, with their set for the membership tests.
struct LOCATION_LIST {
    std::vector<std::string> texts;
    std::unordered_set<std::string> known;

    bool contains(const std::string& text) const { return known.count(text) != 0; }
    void add(const std::string& text) {
        texts.push_back(text);
        known.insert(text);
    }
    void clear() {
        texts.clear();
        known.clear();
    }
};

// One logical memory of the table.
struct RPT_RAM_ROW {
    std::string name;
    std::string type;
    std::string mode;
    std::string clock_mode;
    std::string mif;
    std::string dcd_mode;
    std::string mixed_port_rdw = NOT_APPLICABLE;
    std::string porta_rdw = NOT_APPLICABLE;
    std::string portb_rdw = NOT_APPLICABLE;
    LOCATION_LIST locations;
    LOCATION_LIST block_locations;
    ulong32 counts[BLOCK_KINDS] = {0, 0, 0, 0, 0};
    PORT_SHAPE port_a;
    PORT_SHAPE port_b;
    ulong32 size = 0;
    ulong32 implementation_bits = 0;
    unsigned flags = 0;
};

// The rows of the collection in progress, in creation order and by name, and the LUT-RAM names met so
// far. All are emptied when the collection ends, however it ends.
std::vector<RPT_RAM_ROW*> s_ram_rows;
std::unordered_map<std::string, RPT_RAM_ROW*> s_ram_rows_by_name;
std::set<std::string> s_lutram_names;

struct RAM_ROWS_SCOPE {
    RAM_ROWS_SCOPE() { clear(); }
    ~RAM_ROWS_SCOPE() { clear(); }
    static void clear() {
        for (RPT_RAM_ROW* row : s_ram_rows)
            delete row;
        s_ram_rows.clear();
        s_ram_rows_by_name.clear();
        s_lutram_names.clear();
    }
};

RPT_RAM_ROW* find_row(const std::string& name) {
    auto found = s_ram_rows_by_name.find(name);
    return found != s_ram_rows_by_name.end() ? found->second : nullptr;
}

// Sizes the port's vector to at least width and marks the bit when it lies inside.
void mark_implemented(PORT_SHAPE& port, ulong32 width, ulong32 bit) {
    if (port.implemented.size() < width)
        port.implemented.resize(width, false);
    if (bit < port.implemented.size())
        port.implemented.set(bit);
}

void widen_range(PORT_SHAPE& port, ulong32 first, ulong32 last) {
    port.first_address = std::min(port.first_address, first);
    port.last_address = std::max(port.last_address, last);
}

unsigned count_set(const ZTL_BOOL_VECTOR& bits) {
    unsigned n = 0;
    for (unsigned i = 0; i < bits.size(); ++i)
        n += bits.test(i) ? 1 : 0;
    return n;
}

std::string decimal(ulong32 value) {
    return std::to_string(static_cast<int>(value));
}

const DEV_BASIC_INFO* basic_info_of(const DEV_DEVICE* device) {
    return device != nullptr ? device->get_basic_info() : nullptr;
}

bool device_has_element(const DEV_DEVICE* device, int element) {
    const DEV_BASIC_INFO* basic = basic_info_of(device);
    return basic != nullptr && basic->get_element_by_enum(element) != nullptr;
}

bool basic_flag(const DEV_DEVICE* device, int id) {
    const DEV_BASIC_INFO* basic = basic_info_of(device);
    return basic != nullptr && basic->is_valid_bool_enum(id) && basic->get_bool_data(id);
}

RAM_FLAGS read_atom_ram_flags(const CDB_ATOM_NODE* atom) {
    RAM_FLAGS flags;
    ZTL_BOOL_VECTOR bits;
    const CGA_INTERFACE* cga = cga_current_interface();
    if (cga != nullptr && cga->get_bitvec_data(atom, static_cast<CGA_BITVEC_DATA_ENUM>(0), &bits))
        for (unsigned i = 0; i < bits.size() && i < RAM_FLAGS::size(); ++i)
            if (bits.test(i))
                flags.set(static_cast<CDB_RAM_FLAG_ENUM>(i));
    return flags;
}

ulong32 read_uint(const CDB_ATOM_NODE* atom, int id) {
    ulong32 value = 0;
    if (const CGA_INTERFACE* cga = cga_current_interface())
        cga->get_uint_data(atom, static_cast<CGA_UINT_DATA_ENUM>(id), &value);
    return value;
}

std::string lutram_mode_text(const RAM_FLAGS& flags) {
    if (has_flag(flags, FLAG_SIMPLE_DUAL_PORT))
        return RDB_RAM_MODE_SIMPLE_DUAL_PORT;
    if (has_flag(flags, FLAG_ROM))
        return RDB_RAM_MODE_ROM;
    if (has_flag(flags, FLAG_SINGLE_PORT))
        return RDB_RAM_MODE_SINGLE_PORT;
    return RDB_RAM_MODE_SIMPLE_DUAL_PORT;
}

// ---- texts of a RAM atom ----

std::string rpt_get_ram_type_text(const CDB_ATOM_NODE* atom) {
    int block_type = CUT_RAM_UTIL::get_block_type(atom);
    // A RAM mapped to a kind of block the part lacks takes the kind device selection chose for it.
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_BASIC_INFO* basic = device != nullptr ? device->get_basic_info() : nullptr;
    const int target = CUT_RAM_UTIL::get_target_block_type(atom);
    if (block_type >= 0 && block_type <= 2 && target >= 0 && target <= 2 && basic != nullptr &&
        basic->get_element_by_enum(static_cast<DEV_ELEMENT_ENUM>(BLOCK_ELEMENTS[block_type])) == nullptr)
        block_type = target;
    if (block_type >= 0 && block_type <= 2)
        return rpt_get_element_name(static_cast<DEV_ELEMENT_ENUM>(BLOCK_ELEMENTS[block_type]));
    if (block_type != 3)
        RPT_FAIL("CUT_RAM_UTIL::get_block_type(atom) == CDB_RAM_BLOCK_TYPE_AUTO");
    return RDB_RAM_BLKTYPE_AUTO;
}

std::string rpt_get_ram_mode_text(const CDB_ATOM_NODE* atom) {
    struct MODE {
        int flag;
        const char* text;
    };
    static const MODE s_modes[] = {{FLAG_SIMPLE_DUAL_PORT, RDB_RAM_MODE_SIMPLE_DUAL_PORT},
                                   {FLAG_TRUE_DUAL_PORT, RDB_RAM_MODE_TRUE_DUAL_PORT},
                                   {FLAG_ROM, RDB_RAM_MODE_ROM},
                                   {FLAG_SINGLE_PORT, RDB_RAM_MODE_SINGLE_PORT}};
    for (const MODE& mode : s_modes)
        if (CUT_RAM_UTIL::ram_mode_is(atom, 0, mode.flag))
            return mode.text;
    return "I don't know";
}

std::string rpt_get_ram_clock_mode_text(const CDB_ATOM_NODE* atom) {
    int clocks = 0;
    for (int port : {33, 34}) {
        const CDB_ATOM_ITERM* clock = atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(port), 0);
        if (cdb_is_connected(clock) && clock->get_source() != nullptr)
            ++clocks;
    }
    switch (clocks) {
    case 0:
        return "No clocks.";
    case 1:
        return RDB_RAM_CLOCK_MODE_SINGLE_CLOCK;
    case 2:
        return RDB_RAM_CLOCK_MODE_DUAL_CLOCK;
    default:
        return "3+ clocks.";
    }
}

std::string rpt_get_mixed_port_rdw_text(const CDB_ATOM_NODE* atom) {
    switch (CUT_RAM_UTIL::get_mixed_port_feed_through_mode(atom)) {
    case 0:
        return "Old data";
    case 1:
        return "New data";
    case 2:
    case 3:
        return "Don't care";
    default:
        return std::string();
    }
}

std::string rpt_get_port_rdw_text(const CDB_ATOM_NODE* atom, int port) {
    if (CUT_RAM_UTIL::ram_mode_is(atom, port, 76) || CUT_RAM_UTIL::ram_mode_is(atom, port, 55))
        return "Old data";
    if (CUT_RAM_UTIL::ram_mode_is(atom, port, 75))
        return "New data";
    return "Don't care";
}

ulong32 rpt_get_ram_bits_used(const CDB_ATOM_NODE* atom, const CDB_ATOM_OTERM* oterm) {
    const bool port_a = oterm->is_used_as(OUT(PORT_A_DATA_OUT));
    const bool port_b = oterm->is_used_as(OUT(PORT_B_DATA_OUT));
    bool counted = false;
    if (port_a || port_b) {
        if (atom->is_lutram()) {
            RPT_CHECK(oterm->is_used_as(DB_PORT_B_DATA_OUT));
            counted = true;
        } else if (CUT_RAM_UTIL::ram_mode_is(atom, 0, FLAG_SIMPLE_DUAL_PORT) ||
                   CUT_RAM_UTIL::ram_mode_is(atom, 0, FLAG_TRUE_DUAL_PORT)) {
            counted = port_b;
        } else if (CUT_RAM_UTIL::ram_mode_is(atom, 0, FLAG_ROM) ||
                   CUT_RAM_UTIL::ram_mode_is(atom, 0, FLAG_SINGLE_PORT)) {
            counted = port_a;
        }
    } else if (oterm->is_used_as(OUT(LUTRAM_DATA_OUT))) {
        const int type = atom->get_atom_type();
        if (type == 259 || type == 186) {
            RPT_CHECK(atom->is_lutram());
            counted = true;
        }
    }
    if (!counted)
        return 0;
    return static_cast<ulong32>(std::max(0, CUT_RPT_UTILITY::get_ram_bits_used_in_atom(atom, oterm)));
}

// ---- rows ----

RPT_RAM_ROW* rpt_add_ram_row(const std::string& name, const std::string& location) {
    auto* row = new RPT_RAM_ROW;
    row->name = name;
    row->locations.add(location);
    s_ram_rows.push_back(row);
    s_ram_rows_by_name.emplace(name, row);
    return row;
}

RPT_RAM_ROW* rpt_add_ram_row_with_counts(const std::string& name, const std::string& location,
                                         const unsigned counts[3]) {
    RPT_RAM_ROW* row = rpt_add_ram_row(name, location);
    for (int i = 0; i < 3; ++i)
        row->counts[i] = counts[i];
    return row;
}

// Counts one more block of the memory at a location not yet listed.
void count_block_at(RPT_RAM_ROW& row, const CDB_ATOM_NODE* atom) {
    switch (static_cast<int>(atom->get_location_element())) {
    case 259:
        ++row.counts[0];
        break;
    case 260:
        ++row.counts[1];
        break;
    case 261:
        ++row.counts[2];
        break;
    case 203:
        ++row.counts[3];
        break;
    default:
        break;
    }
}

bool rpt_merge_ram_slice(const CDB_ATOM_NODE* atom, const std::string& name, const std::string& location,
                         int kind, ulong32 depth, ulong32 width, const CDB_RAM_SLICE_INFO& slice,
                         bool uses_ram_util) {
    RPT_RAM_ROW* row = find_row(name);
    if (row == nullptr)
        return false;
    if (!row->locations.contains(location)) {
        row->locations.add(location);
        count_block_at(*row, atom);
    }
    PORT_SHAPE* port = kind == PORT_A_DATA_OUT   ? &row->port_a
                       : kind == PORT_B_DATA_OUT ? &row->port_b
                                                 : nullptr;
    if (port != nullptr && port->depth == 0 && port->width == 0) {
        port->depth = depth;
        port->width = width;
    }
    if (kind == LEGACY_RAM_DATA_OUT && location == RDB_UNASSIGNED)
        ++row->counts[COUNT_4];
    if (uses_ram_util && port != nullptr) {
        widen_range(*port, slice.get_first_address(), slice.get_last_address());
        mark_implemented(*port, width, slice.get_bit_number());
    }
    return true;
}

// What a table collection needs to know besides the atom.
struct MEMORY_CONTEXT {
    DEV_FAMILY_ENUM internal_family;
    const DEV_DEVICE* device;
    RUTIL_RAM_ESTIMATOR* estimator;
};

void rpt_memory_process_ram_atom(const CDB_ATOM_NODE* atom, const std::string& location,
                                 const MEMORY_CONTEXT& context) {
    const bool uses_ram_util = CUT_RAM_UTIL::family_uses_cut_ram_util(context.internal_family);
    unsigned flags = 0;
    std::string mixed_port_rdw = NOT_APPLICABLE;
    std::string porta_rdw = NOT_APPLICABLE;
    std::string portb_rdw = NOT_APPLICABLE;
    if (uses_ram_util) {
        flags |= CUT_RAM_UTIL::ram_mode_is(atom, 0, FLAG_INPUT_REGISTERED) ? PORTA_REG_INPUT : 0;
        flags |= CUT_RAM_UTIL::ram_mode_is(atom, 0, FLAG_OUTPUT_REGISTERED) ? PORTA_REG_OUTPUT : 0;
        flags |= CUT_RAM_UTIL::ram_mode_is(atom, 1, FLAG_INPUT_REGISTERED) ? PORTB_REG_INPUT : 0;
        flags |= CUT_RAM_UTIL::ram_mode_is(atom, 1, FLAG_OUTPUT_REGISTERED) ? PORTB_REG_OUTPUT : 0;
        mixed_port_rdw = rpt_get_mixed_port_rdw_text(atom);
        porta_rdw = rpt_get_port_rdw_text(atom, 0);
        portb_rdw = rpt_get_port_rdw_text(atom, 1);
    }
    std::string dcd_mode = NOT_APPLICABLE;
    if (basic_flag(context.device, 121)) {
        ZTL_ENUM_TYPE<CDB_CLOCK_DUTY_CYCLE_DEPENDENCE_ENUM> dcd;
        const CGA_INTERFACE* cga = cga_current_interface();
        if (cga != nullptr && cga->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(125), &dcd)) {
            dcd_mode.clear();
            astr_get_enum_data_user_string(static_cast<CGA_ENUM_DATA_ENUM>(125), dcd.get_value(), &dcd_mode);
        }
    }
    std::string mif = NO_MIF;
    int block_type = 3;
    const bool estimated =
        location == RDB_UNASSIGNED && RUTIL_RAM_ESTIMATOR::works_on_this_family(context.internal_family);

    std::string name; // the logical name last read for this atom
    for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
        const CDB_ATOM_OTERM* oterm = *it;
        const bool port_a = oterm->is_used_as(OUT(PORT_A_DATA_OUT));
        const bool port_b = !port_a && oterm->is_used_as(OUT(PORT_B_DATA_OUT));
        if (port_b && !uses_ram_util)
            RPT_FAIL("Unrecognized ram");
        if (port_a || port_b) {
            const int kind = port_a ? PORT_A_DATA_OUT : PORT_B_DATA_OUT;
            CDB_RAM_SLICE_INFO slice;
            ulong32 depth = 0, width = 0;
            if (uses_ram_util) {
                slice = CUT_RAM_UTIL::get_slice_info(atom, oterm);
                if (port_a && CUT_RAM_UTIL::ram_mode_is(atom, 0, FLAG_INITIALISED))
                    mif = slice.get_mif_name();
                name = slice.get_logical_name() != nullptr ? slice.get_logical_name()->get_short_hpath() : "";
                depth = slice.get_logical_depth();
                width = slice.get_logical_width();
            }
            if (!rpt_merge_ram_slice(atom, name, location, kind, depth, width, slice, uses_ram_util)) {
                std::string type, mode, clock_mode;
                unsigned counts[3] = {0, 0, 0};
                if (uses_ram_util) {
                    type = rpt_get_ram_type_text(atom);
                    mode = rpt_get_ram_mode_text(atom);
                    clock_mode = rpt_get_ram_clock_mode_text(atom);
                    if (location == RDB_UNASSIGNED)
                        block_type = 3;
                    else
                        block_type = CUT_RAM_UTIL::get_target_block_type(atom);
                }
                if (estimated && context.estimator != nullptr && context.estimator->is_initialized())
                    context.estimator->get_eab_count(slice, counts[0], counts[1], counts[2]);
                RPT_RAM_ROW* row = nullptr;
                if (estimated) {
                    row = rpt_add_ram_row_with_counts(name, location, counts);
                } else {
                    row = rpt_add_ram_row(name, location);
                    ++row->counts[block_type >= 0 && block_type <= 2 ? COUNT_1 + block_type : COUNT_4];
                }
                PORT_SHAPE& port = port_a ? row->port_a : row->port_b;
                port.depth = depth;
                port.width = width;
                row->size = depth * width;
                row->type = type;
                row->mode = mode;
                row->clock_mode = clock_mode;
                row->mif = mif;
                row->dcd_mode = dcd_mode;
                row->mixed_port_rdw = mixed_port_rdw;
                row->porta_rdw = porta_rdw;
                row->portb_rdw = portb_rdw;
                row->flags = flags;
                if (uses_ram_util) {
                    port.first_address = slice.get_first_address();
                    port.last_address = slice.get_last_address();
                    mark_implemented(port, width, slice.get_bit_number());
                }
            }
        } else if (oterm->is_used_as(OUT(LEGACY_RAM_DATA_OUT))) {
            if (!rpt_merge_ram_slice(atom, name, location, LEGACY_RAM_DATA_OUT, 0, 0, CDB_RAM_SLICE_INFO(),
                                     uses_ram_util)) {
                RPT_RAM_ROW* row = rpt_add_ram_row(name, location);
                ++row->counts[COUNT_4];
                row->mif = mif;
                row->dcd_mode = dcd_mode;
                row->mixed_port_rdw = mixed_port_rdw;
                row->porta_rdw = porta_rdw;
                row->portb_rdw = portb_rdw;
                row->flags = flags;
            }
        }
        if (RPT_RAM_ROW* row = find_row(name)) {
            row->implementation_bits += rpt_get_ram_bits_used(atom, oterm);
            if (row->dcd_mode != dcd_mode)
                row->dcd_mode = "Mixed";
        }
    }
}

std::string rpt_get_lutram_block_location(const CDB_ATOM_NODE* atom, const std::string& location,
                                          const DEV_DEVICE* dev_device) {
    std::string block_location = RDB_UNASSIGNED;
    // An unplaced atom has no enclosing block to name.
    if (atom->get_location_index() == ZEN_ALL_ONES)
        return block_location;
    RPT_CHECK(dev_device != 0);
    const DLOC_TRANSLATOR* translator = dloc_get_translator(dev_device->get_part_enum());
    const DEV_DIE_INFO* die_info = dev_device->get_die_info();
    RPT_CHECK(die_info != 0);
    const DEV_BASIC_INFO* basic_info = dev_device->get_basic_info();
    RPT_CHECK(basic_info != 0);
    const DKRN_DIE_INFO* krn = die_info->get_krn_die_info();
    const DKRN_PLACE_INFO* place_info = krn != nullptr ? krn->get_place_info() : nullptr;
    RPT_CHECK(place_info != 0);
    const DKRN_PLACE_BLOCK* place_block = place_info->get_place_block(atom->get_location_index());
    RPT_CHECK(place_block != 0);
    const DKRN_PLACE_BLOCK* enclosing = place_block->get_container();
    if (enclosing != nullptr) {
        std::string name;
        if (translator != nullptr && translator->get_location_name(enclosing->get_global_id(), name))
            block_location = name;
    } else if (place_block->get_element_enum() == 391 || place_block->get_element_enum() == 52) {
        block_location = location;
    }
    return block_location;
}

// The register kind that the delayed-clock count tests first (a logic cell in one of two modes).
bool is_mode_register_lcell(const CDB_ATOM_NODE* atom) {
    return atom->is_lcell() && (atom->get_mode() == 390 || atom->get_mode() == 392);
}

// Whether a LUT-RAM output drives something that is used: wire LUTs are looked through, a register cell
// counts when its registered output is used.
bool drives_used_logic(const CDB_ATOM_OTERM* oterm) {
    std::set<const CDB_ATOM_NODE*> seen;
    const CDB_ATOM_ITERM* dst = oterm->get_first_fanout();
    while (dst != nullptr) {
        const CDB_ATOM_NODE* dst_atom = dst->get_my_node();
        if (dst_atom == nullptr || !seen.insert(dst_atom).second)
            return false;
        const bool register_cell = is_mode_register_lcell(dst_atom);
        if (!register_cell && !CUT_LCELL_UTIL::atom_is_wire_lut(dst_atom))
            return true;
        if (register_cell) {
            const CDB_ATOM_OTERM* reg_out = dst_atom->get_output_term_by_type(DB_REG_OUT, 0);
            return reg_out != nullptr && reg_out->has_fanout();
        }
        const CDB_ATOM_OTERM* comb_out = dst_atom->get_output_term_by_type(DB_COMB_OUT, 0);
        if (comb_out == nullptr || !comb_out->has_fanout())
            return false;
        dst = comb_out->get_first_fanout();
    }
    return false;
}

// The die's integer attribute 1 of the atom's location (the location element's kind); -1 when absent.
long32 location_attribute(const CDB_ATOM_NODE* atom, const DEV_DEVICE* device) {
    long32 value = -1;
    const DEV_DIE_INFO* die = device != nullptr ? device->get_die_info() : nullptr;
    if (die != nullptr && atom->get_location_index() != ZEN_ALL_ONES)
        die->get_int_data(atom->get_location_index(), 1, &value);
    return value;
}

void rpt_merge_lutram_slice(RPT_RAM_ROW& row, const CDB_ATOM_NODE* atom, const std::string& location,
                            const std::string& block_location, ulong32 depth, ulong32 width,
                            const DEV_DEVICE* device) {
    if (!row.locations.contains(location)) {
        const int element = atom->get_location_element();
        if ((element == 598 || element == 227) && location_attribute(atom, device) == 601) {
            ++row.counts[COUNT_5];
            if (!row.block_locations.contains(block_location)) {
                row.block_locations.add(block_location);
                row.locations.add(block_location);
            }
        } else {
            row.locations.add(location);
        }
    }
    if (location == RDB_UNASSIGNED)
        ++row.counts[COUNT_5];
    for (PORT_SHAPE* port : {&row.port_a, &row.port_b}) {
        if (port->depth == 0 && port->width == 0) {
            port->depth = depth;
            port->width = width;
        }
        widen_range(*port, read_uint(atom, 130), read_uint(atom, 131));
        mark_implemented(*port, width, read_uint(atom, 129));
    }
}

void rpt_memory_process_lutram_atom(const CDB_ATOM_NODE* atom, const std::string& location,
                                    const DEV_DEVICE* device) {
    RPT_CHECK(atom != 0 && atom->is_lutram());
    const std::string block_location = rpt_get_lutram_block_location(atom, location, device);
    for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
        const CDB_ATOM_OTERM* oterm = *it;
        if (!oterm->is_used_as(OUT(LUTRAM_DATA_OUT)) || oterm->get_first_fanout() == nullptr)
            continue;
        if (!drives_used_logic(oterm)) {
            rpt_debug("Lutram %s not counted due to dangling output.", atom->get_string_hpath().c_str());
            continue;
        }
        const RAM_FLAGS flags = read_atom_ram_flags(atom);
        const CGA_INTERFACE* cga = cga_current_interface();
        std::string mif = NO_MIF;
        if (has_flag(flags, FLAG_INITIALISED) && cga != nullptr)
            cga->get_string_data(atom, static_cast<CGA_STRING_DATA_ENUM>(1), &mif);
        long32 name_id = 0;
        if (cga != nullptr)
            cga->get_int_data(atom, static_cast<CGA_INT_DATA_ENUM>(5), &name_id);
        const HDB_INSTANCE_NAME* iname = HDB_NAME_MGR::get_iname(static_cast<ulong32>(name_id));
        const std::string name = iname != nullptr ? iname->get_short_hpath() : std::string();
        const ulong32 depth = read_uint(atom, 126);
        const ulong32 width = read_uint(atom, 127);
        const bool lutram_slice_seen = s_lutram_names.count(name) != 0;
        s_lutram_names.insert(name);

        if (RPT_RAM_ROW* row = find_row(name)) {
            rpt_merge_lutram_slice(*row, atom, location, block_location, depth, width, device);
        } else {
            RPT_CHECK(lutram_slice_seen == false);
            RPT_RAM_ROW* created = rpt_add_ram_row(name, block_location);
            created->block_locations.add(block_location);
            created->type = RDB_RAM_LUTRAM_NAME;
            created->mode = lutram_mode_text(flags);
            created->clock_mode = RDB_NONE;
            created->mif = mif;
            created->dcd_mode = NOT_APPLICABLE;
            created->size = depth * width;
            created->counts[COUNT_5] = 1;
            created->flags = PORTA_REG_INPUT | PORTB_REG_INPUT;
            for (PORT_SHAPE* port : {&created->port_a, &created->port_b}) {
                port->depth = depth;
                port->width = width;
                port->first_address = read_uint(atom, 130);
                port->last_address = read_uint(atom, 131);
                if (width > 0)
                    mark_implemented(*port, width, read_uint(atom, 129));
            }
        }
        find_row(name)->implementation_bits += rpt_get_ram_bits_used(atom, oterm);
    }
}

CDB_RAM_SLICE_INFO fxram_slice_of(const CDB_ATOM_NODE* atom) {
    switch (static_cast<int>(atom->get_atom_type())) {
    case CDB_ATOM_RLX_LUTRAM::TYPE:
        return CDB_ATOM_RLX_LUTRAM::cast(atom)->get_slice_info();
    case CDB_ATOM_VELMORV_LUTRAM::TYPE:
        return CDB_ATOM_VELMORV_LUTRAM::cast(atom)->get_slice_info();
    case CDB_ATOM_SUNDRAV_LUTRAM::TYPE:
        return CDB_ATOM_SUNDRAV_LUTRAM::cast(atom)->get_slice_info();
    case CDB_ATOM_OMBREX_LUTRAM::TYPE:
        return CDB_ATOM_OMBREX_LUTRAM::cast(atom)->get_slice_info();
    default:
        RPT_FAIL("Call to rpt_memory_process_fxram_atom on unsupported lutram");
    }
}

void rpt_memory_process_fxram_atom(const CDB_ATOM_NODE* atom, const std::string& location,
                                   const DEV_DEVICE* device) {
    RPT_CHECK(atom != 0 && atom->is_lutram());
    const CDB_RAM_SLICE_INFO slice = fxram_slice_of(atom);
    const std::string block_location = rpt_get_lutram_block_location(atom, location, device);
    for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
        const CDB_ATOM_OTERM* oterm = *it;
        if (!oterm->is_used_as(DB_PORT_B_DATA_OUT) || oterm->get_first_fanout() == nullptr)
            continue;
        if (!drives_used_logic(oterm)) {
            rpt_debug("FXRAM %s oterm not counted due to dangling output.", atom->get_string_hpath().c_str());
            continue;
        }
        const RAM_FLAGS flags = read_atom_ram_flags(atom);
        const std::string name =
            slice.get_logical_name() != nullptr ? slice.get_logical_name()->get_short_hpath() : std::string();
        RPT_RAM_ROW* curr_ram_row = find_row(name);
        if (curr_ram_row == nullptr) {
            const std::string& slice_mif = slice.get_mif_name();
            const bool no_file = slice_mif.empty() || gen_stricmp(slice_mif.c_str(), "unused") == 0 ||
                                 gen_stricmp(slice_mif.c_str(), "none") == 0;
            curr_ram_row = rpt_add_ram_row(name, block_location);
            curr_ram_row->locations.clear();
            curr_ram_row->type = RDB_RAM_LUTRAM_NAME;
            curr_ram_row->mode = lutram_mode_text(flags);
            curr_ram_row->clock_mode = rpt_get_ram_clock_mode_text(atom);
            curr_ram_row->mif = no_file ? NO_MIF : slice_mif;
            curr_ram_row->dcd_mode = NOT_APPLICABLE;
            curr_ram_row->size = slice.get_logical_depth() * slice.get_logical_width();
            curr_ram_row->flags = PORTA_REG_INPUT |
                                  (has_flag(flags, FLAG_INPUT_REGISTERED) ? PORTB_REG_INPUT : 0) |
                                  (has_flag(flags, FLAG_OUTPUT_REGISTERED) ? PORTB_REG_OUTPUT : 0);
            for (PORT_SHAPE* port : {&curr_ram_row->port_a, &curr_ram_row->port_b}) {
                port->first_address = slice.get_first_address();
                port->last_address = slice.get_last_address();
            }
        }
        RPT_CHECK_TEXT(curr_ram_row != NULL, "curr_ram_row!=NULL");
        ++curr_ram_row->counts[COUNT_5];
        for (PORT_SHAPE* port : {&curr_ram_row->port_a, &curr_ram_row->port_b}) {
            if (port->depth == 0 && port->width == 0) {
                port->depth = slice.get_logical_depth();
                port->width = slice.get_logical_width();
            }
        }
        if (!curr_ram_row->block_locations.contains(block_location)) {
            curr_ram_row->block_locations.add(block_location);
            if (!curr_ram_row->locations.contains(block_location))
                curr_ram_row->locations.add(block_location);
        }
        const ulong32 bit_number = slice.get_bit_number();
        widen_range(curr_ram_row->port_a, slice.get_first_address(), slice.get_last_address());
        widen_range(curr_ram_row->port_b, slice.get_first_address(), slice.get_last_address());
        for (PORT_SHAPE* port : {&curr_ram_row->port_a, &curr_ram_row->port_b})
            if (port->implemented.size() < slice.get_logical_width())
                port->implemented.resize(slice.get_logical_width(), false);
        if (bit_number >= curr_ram_row->port_a.implemented.size())
            RPT_FAIL("bit_number < curr_ram_row->n_implementation_porta_width.size()");
        if (bit_number >= curr_ram_row->port_b.implemented.size())
            RPT_FAIL("bit_number < curr_ram_row->n_implementation_portb_width.size()");
        curr_ram_row->port_a.implemented.set(bit_number);
        curr_ram_row->port_b.implemented.set(bit_number);
        if (slice.get_last_address() >= slice.get_first_address())
            curr_ram_row->implementation_bits += slice.get_last_address() - slice.get_first_address() + 1;
    }
}

// ---- header and cells ----

// The columns of one table; the header and every row are written from the same choice.
struct MEMORY_COLUMNS {
    bool type;
    bool clock_mode;
    bool implementation;
    bool implementation_bits;
    bool blocks[BLOCK_KINDS];
    bool dcd_mode;
    bool rdw;
};

MEMORY_COLUMNS choose_columns(DEV_FAMILY_ENUM base_family, const DEV_DEVICE* device) {
    MEMORY_COLUMNS columns{};
    const bool uses_ram_util = CUT_RAM_UTIL::family_uses_cut_ram_util(base_family);
    columns.type = !device_has_element(device, 257);
    columns.clock_mode = uses_ram_util;
    columns.implementation = uses_ram_util;
    columns.implementation_bits = uses_ram_util || base_family == 5;
    for (int i = 0; i < BLOCK_KINDS; ++i)
        columns.blocks[i] = device_has_element(device, BLOCK_ELEMENTS[i]);
    columns.dcd_mode = basic_flag(device, 122) || (tst_is_regtest_mode() && basic_flag(device, 123));
    columns.rdw = uses_ram_util;
    return columns;
}

std::vector<std::string> rpt_create_memory_table_header(const MEMORY_COLUMNS& columns) {
    std::vector<std::string> header{RDB_TBLE_HDR_NAME};
    if (columns.type)
        header.push_back(RDB_TBLE_HDR_TYPE);
    header.push_back(RDB_TBLE_HDR_MODE);
    if (columns.clock_mode)
        header.push_back(RDB_TBLE_HDR_CLOCK_MODE);
    header.insert(header.end(), {RDB_TBLE_HDR_PORTA_DEPTH, RDB_TBLE_HDR_PORTA_WIDTH, RDB_TBLE_HDR_PORTB_DEPTH,
                                 RDB_TBLE_HDR_PORTB_WIDTH, RDB_TBLE_HDR_PORTA_IS_REG_INPUT,
                                 RDB_TBLE_HDR_PORTA_IS_REG_OUTPUT, RDB_TBLE_HDR_PORTB_IS_REG_INPUT,
                                 RDB_TBLE_HDR_PORTB_IS_REG_OUTPUT, RDB_TBLE_HDR_SIZE});
    if (columns.implementation)
        header.insert(header.end(), {RDB_TBLE_HDR_IMPL_PORTA_DEPTH, RDB_TBLE_HDR_IMPL_PORTA_WIDTH,
                                     RDB_TBLE_HDR_IMPL_PORTB_DEPTH, RDB_TBLE_HDR_IMPL_PORTB_WIDTH});
    if (columns.implementation_bits)
        header.push_back(RDB_TBLE_HDR_IMPLEMENTATION_BITS);
    for (int i = 0; i < BLOCK_KINDS; ++i)
        if (columns.blocks[i])
            header.push_back(rpt_get_element_name(static_cast<DEV_ELEMENT_ENUM>(BLOCK_ELEMENTS[i])) + "s");
    header.push_back(RDB_TBLE_HDR_MIF);
    header.push_back(RDB_TBLE_HDR_LOCATION);
    if (columns.dcd_mode)
        header.push_back(RDB_TBLE_HDR_DCD_MODE);
    if (columns.rdw)
        header.insert(header.end(), {RDB_TBLE_HDR_MIXED_RDW_MODE, RDB_TBLE_HDR_PORTA_RDW_MODE,
                                     RDB_TBLE_HDR_PORTB_RDW_MODE});
    return header;
}

const char* yes_no(bool value) {
    return value ? RDB_YES : RDB_NO;
}

std::vector<std::string> rpt_create_memory_table_row(const RPT_RAM_ROW& row, const std::string& locations,
                                                     const MEMORY_COLUMNS& columns) {
    std::vector<std::string> cells{row.name};
    if (columns.type)
        cells.push_back(row.type);
    cells.push_back(row.mode);
    if (columns.clock_mode)
        cells.push_back(row.clock_mode);
    for (const PORT_SHAPE* port : {&row.port_a, &row.port_b}) {
        const bool absent = port->width == 0;
        cells.push_back(absent ? RDB_NONE : decimal(port->depth));
        cells.push_back(absent ? RDB_NONE : decimal(port->width));
    }
    cells.push_back(yes_no(row.flags & PORTA_REG_INPUT));
    cells.push_back(yes_no(row.flags & PORTA_REG_OUTPUT));
    const bool no_port_b = row.port_b.width == 0;
    cells.push_back(no_port_b ? RDB_NONE : yes_no(row.flags & PORTB_REG_INPUT));
    cells.push_back(no_port_b ? RDB_NONE : yes_no(row.flags & PORTB_REG_OUTPUT));
    cells.push_back(decimal(row.size));
    if (columns.implementation) {
        for (const PORT_SHAPE* port : {&row.port_a, &row.port_b}) {
            const bool absent = port->width == 0;
            cells.push_back(absent ? RDB_NONE : decimal(port->last_address - port->first_address + 1));
            cells.push_back(absent ? RDB_NONE : decimal(count_set(port->implemented)));
        }
    }
    if (columns.implementation_bits)
        cells.push_back(decimal(row.implementation_bits));
    for (int i = 0; i < BLOCK_KINDS; ++i)
        if (columns.blocks[i])
            cells.push_back(decimal(row.counts[i]));
    cells.push_back(row.mif);
    cells.push_back(locations);
    if (columns.dcd_mode)
        cells.push_back(row.dcd_mode);
    if (columns.rdw)
        cells.insert(cells.end(), {row.mixed_port_rdw, row.porta_rdw, row.portb_rdw});
    return cells;
}

std::string join_locations(const std::vector<std::string>& locations) {
    std::string joined;
    for (const std::string& location : locations) {
        if (!joined.empty())
            joined += RDB_RAM_COMMA_SPACE;
        joined += location;
    }
    return joined;
}

// ---- memory content ----

// Address bits of a memory of that many words: 1 for one word, 0 for none.
ulong32 address_width_of(ulong32 depth) {
    if (depth <= 1)
        return depth;
    ulong32 k = 0;
    while (k < 32 && (std::uint64_t(1) << k) < depth)
        ++k;
    return k;
}

void rpt_copy_memory_content(RPT_LOGICAL_MEMORY* logical_memory, RDB_MEMORY_OBJECT* logical_memory_object,
                             ulong32 depth, ulong32 width) {
    RPT_CHECK(logical_memory != 0);
    RPT_CHECK(logical_memory_object != 0);
    for (ulong32 address = 0; address < depth; ++address)
        for (ulong32 bit = 0; bit < width; ++bit)
            logical_memory_object->set_value_at(address, bit, logical_memory->get_value_at(address, bit));
}

} // namespace

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_memory_table() {
    static const bool s_skip_fxram_report = cfg_is_on("rpt_skip_fxram_report", false);
    RAM_ROWS_SCOPE rows_scope;

    rpt_debug("Begin Logical RAM info collection");
    std::unique_ptr<RDB_TABLE_OBJECT> table(
        create_table_object(std::string("Fitter") + " " + RDB_MEMORY_TABLE_NAME));
    RPT_CHECK(table != NULL);
    const MEMORY_COLUMNS columns = choose_columns(m_base_device_family, m_dev_device);
    table->add_row(rpt_create_string_row(rpt_create_memory_table_header(columns)));

    const std::vector<CDB_ATOM_NODE*> no_atoms;
    const std::vector<CDB_ATOM_NODE*>& atoms =
        m_atom_netlist != nullptr ? m_atom_netlist->get_node_list() : no_atoms;

    // The estimator is built only when an unplaced RAM needs it, and once per report run.
    for (const CDB_ATOM_NODE* atom : atoms) {
        if (atom == nullptr || !atom->is_ram() ||
            CUT_RPT_UTILITY::get_atom_location_name(atom, false, false) != RDB_UNASSIGNED ||
            !RUTIL_RAM_ESTIMATOR::works_on_this_family(m_internal_device_family))
            continue;
        if (ready_ram_estimator())
            break;
    }

    const MEMORY_CONTEXT context{m_internal_device_family, m_dev_device, m_ram_estimator};
    const std::time_t start = std::time(nullptr);
    for (const CDB_ATOM_NODE* atom : atoms) {
        if (atom == nullptr)
            continue;
        if (atom->is_ram()) {
            rpt_memory_process_ram_atom(atom, CUT_RPT_UTILITY::get_atom_location_name(atom, false, true),
                                        context);
        } else if (atom->is_lutram()) {
            const std::string location = CUT_RPT_UTILITY::get_atom_location_name(atom, false, false);
            if (!m_device_info->capability_11())
                rpt_memory_process_lutram_atom(atom, location, m_dev_device);
            else if (!s_skip_fxram_report)
                rpt_memory_process_fxram_atom(atom, location, m_dev_device);
        }
    }
    const std::time_t end = std::time(nullptr);
    rpt_debug("collect_logical_memories checkpoint #2 = %d", static_cast<int>(end - start));

    for (const RPT_RAM_ROW* row : s_ram_rows)
        table->add_row(rpt_create_string_row(
            rpt_create_memory_table_row(*row, join_locations(row->locations.texts), columns)));

    rpt_sort_table_by_column(table.get(), RDB_TBLE_HDR_NAME);
    if (m_dev_device == nullptr || m_dev_device->get_basic_info() == nullptr)
        table.reset();
    else
        table->set_footer(
            "Note: Fitter may spread logical memories into multiple blocks to improve timing. The "
            "actual required RAM blocks can be found in the Fitter Resource Usage section.");
    rpt_debug("Completed Logical RAM info collection");
    return table.release();
}

RPT_LOGICAL_MEMORY* RPT_COLLECTOR::find_logical_memory(HDB_INSTANCE_NAME* name, bool create) {
    auto found = m_memory_by_name.find(name);
    if (found != m_memory_by_name.end())
        return found->second;
    if (!create)
        return nullptr;
    RPT_LOGICAL_MEMORY* logical_memory =
        mem_new_wrapper<RPT_LOGICAL_MEMORY>("RPT_LOGICAL_MEMORY", __FILE__, name);
    RPT_CHECK(logical_memory != 0);
    m_memory_list.push_back(logical_memory);
    m_memory_by_name.emplace(name, logical_memory);
    return logical_memory;
}

void RPT_COLLECTOR::collect_memory_contents() {
    rpt_debug("Begin RAM initilization content collection");
    if (m_atom_netlist == nullptr)
        return;
    for (const CDB_ATOM_NODE* cur_atom : m_atom_netlist->get_node_list()) {
        RPT_CHECK(cur_atom != NULL);
        if (!cur_atom->is_ram())
            continue;
        const HDB_INSTANCE_NAME* ram_atom_name = cur_atom->get_instance_name();
        RPT_CHECK(ram_atom_name != 0);
        if (ram_atom_name->is_from_encrypted_file() || ram_atom_name->is_from_encrypted_korvane_ip())
            continue;
        if (!CUT_RAM_UTIL::ram_mode_is(cur_atom, 0, FLAG_INITIALISED) &&
            !CUT_RAM_UTIL::ram_mode_is(cur_atom, 0, FLAG_ROM))
            continue;

        const ZTL_BOOL_VECTOR content = CUT_RAM_UTIL::get_content(cur_atom);
        if (content.size() == 0)
            continue;
        // Bit-major to word-major: bit b of word w moves from w + b x words to w x width + b.
        const int view_port = CUT_RAM_UTIL::get_content_view(cur_atom) == 1 ? 1 : 0;
        const ulong32 first = CUT_RAM_UTIL::get_first_address(cur_atom, view_port);
        const ulong32 last = CUT_RAM_UTIL::get_last_address(cur_atom, view_port);
        const ulong32 width = CUT_RAM_UTIL::get_data_width(cur_atom, view_port);
        const std::uint64_t words = last >= first ? std::uint64_t(last) - first + 1 : 0;
        ZTL_BOOL_VECTOR reordered;
        reordered.resize(static_cast<unsigned>(std::min<std::uint64_t>(words * width, content.size())),
                         false);
        for (std::uint64_t w = 0; w < words; ++w)
            for (ulong32 b = 0; b < width; ++b) {
                const std::uint64_t to = w * width + b;
                const std::uint64_t from = w + b * words;
                if (to < reordered.size() && from < content.size() &&
                    content.test(static_cast<unsigned>(from)))
                    reordered.set(static_cast<unsigned>(to));
            }

        const ulong32 port_a_width = CUT_RAM_UTIL::get_data_width(cur_atom, 0);
        for (auto it = cur_atom->begin_oterm(); it != cur_atom->end_oterm(); ++it) {
            const CDB_ATOM_OTERM* oterm = *it;
            if (!oterm->is_used_as(OUT(PORT_A_DATA_OUT)))
                continue;
            const CDB_RAM_SLICE_INFO slice = CUT_RAM_UTIL::get_slice_info(cur_atom, oterm);
            const HDB_INSTANCE_NAME* logical_ram_name = slice.get_logical_name();
            RPT_CHECK(logical_ram_name);
            const std::string short_path = logical_ram_name->get_short_hpath();
            const std::size_t dummy = short_path.find("FITTER_CREATED_DUMMY_SLICE");
            if (dummy != std::string::npos && dummy > 0)
                continue;
            const ulong32 logical_width = slice.get_logical_width();
            const ulong32 logical_depth = slice.get_logical_depth();
            RPT_LOGICAL_MEMORY* memory =
                find_logical_memory(const_cast<HDB_INSTANCE_NAME*>(logical_ram_name), true);
            memory->allocate_memory_content(logical_width, logical_depth);
            memory->set_address_width(address_width_of(logical_depth));
            std::uint64_t i = oterm->get_literal_index();
            for (std::uint64_t a = slice.get_first_address(); a <= slice.get_last_address(); ++a) {
                const bool set = i < reordered.size() && reordered.test(static_cast<unsigned>(i));
                memory->set_value_at(static_cast<ulong32>(a), slice.get_bit_number(),
                                     static_cast<CDB_CAM_DATA_ENUM>(set ? 1 : 0));
                i += port_a_width;
            }
        }
    }
}

std::vector<RDB_MEMORY_OBJECT*>&
RPT_COLLECTOR::create_memory_objects(std::vector<RDB_MEMORY_OBJECT*>& objects) {
    objects.clear();
    if (m_memory_list.empty()) {
        rpt_debug("No!! m_memory_list is empty.");
        return objects;
    }
    for (RPT_LOGICAL_MEMORY* logical_memory : m_memory_list) {
        const std::string name = logical_memory->get_logical_name();
        RDB_MEMORY_OBJECT* logical_memory_object = mem_new_wrapper<RDB_MEMORY_OBJECT>(
            "RDB_MEMORY_OBJECT", __FILE__, name, name, logical_memory->get_depth(),
            logical_memory->get_width(), logical_memory->get_address_width(),
            MEM_MANAGER::get_default_segment());
        RPT_CHECK(logical_memory_object != 0);
        rpt_copy_memory_content(logical_memory, logical_memory_object, logical_memory->get_depth(),
                                logical_memory->get_width());
        objects.push_back(logical_memory_object);
    }
    return objects;
}

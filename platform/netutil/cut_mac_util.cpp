#include "netutil/cut_mac_util.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "standin/standin_reset.h"

#include <algorithm>

namespace {

int s_slices_per_block = 1;
bool s_uses_18_bit_elements = false;

void reset_mac_util() {
    s_slices_per_block = 1;
    s_uses_18_bit_elements = false;
}

const bool s_reset_registered = standin_register_reset("netutil.mac_util", reset_mac_util);

// The settings are read through the run's interface; before it is readied (a test that builds atoms
// only) through a plain one over the same store.
const CGA_INTERFACE& settings() {
    static const CGA_INTERFACE s_plain;
    const CGA_INTERFACE* current = cga_current_interface();
    return current != nullptr ? *current : s_plain;
}

std::vector<ulong32> uint_vector(const CDB_ATOM_NODE* atom, int id) {
    std::vector<ulong32> values;
    long32 size = 0;
    if (atom == nullptr ||
        !settings().get_uint_vec_size(atom, static_cast<CGA_UINT_VEC_DATA_ENUM>(id), &size))
        return values;
    for (long32 pos = 0; pos < size; ++pos) {
        ulong32 value = 0;
        settings().get_uint_vec_data(atom, static_cast<CGA_UINT_VEC_DATA_ENUM>(id),
                                     static_cast<unsigned>(pos), &value);
        values.push_back(value);
    }
    return values;
}

// The entry of a list of records of `width` words whose first word is key; null when none.
const ulong32* find_record(const std::vector<ulong32>& values, std::size_t width, ulong32 key) {
    for (std::size_t i = 0; i + width <= values.size(); i += width)
        if (values[i] == key)
            return &values[i];
    return nullptr;
}

// One register of a port: registered, clock, clear.
struct REGISTER {
    bool registered = false;
    unsigned clock = 0;
    unsigned clear = 0;
};

REGISTER register_of(const CDB_ATOM_NODE* atom, int id, int port) {
    REGISTER reg;
    const std::vector<ulong32> values = uint_vector(atom, id);
    if (const ulong32* record = find_record(values, 3, static_cast<ulong32>(port))) {
        reg.registered = true;
        reg.clock = record[1];
        reg.clear = record[2];
    }
    return reg;
}

bool lists(const CDB_ATOM_NODE* atom, int id, int port) {
    return find_record(uint_vector(atom, id), 1, static_cast<ulong32>(port)) != nullptr;
}

// Writes a record of a list setting, replacing the record of the same key (all `width` words when
// match_all).
void put_record(const CDB_ATOM_NODE* atom, int id, const std::vector<ulong32>& record, bool match_all) {
    if (atom == nullptr)
        return;
    std::vector<ulong32> values = uint_vector(atom, id);
    const std::size_t width = record.size();
    bool replaced = false;
    for (std::size_t i = 0; i + width <= values.size(); i += width) {
        const bool same =
            match_all ? std::equal(record.begin(), record.end(), values.begin() + i) : values[i] == record[0];
        if (same) {
            std::copy(record.begin(), record.end(), values.begin() + i);
            replaced = true;
        }
    }
    if (!replaced)
        values.insert(values.end(), record.begin(), record.end());
    CGA_SETTING_STORE::get().set_uint_vector(atom->get_id(), id, values);
}

bool read_bool(const CDB_ATOM_NODE* atom, int id) {
    bool value = false;
    return atom != nullptr && settings().get_bool_data(atom, static_cast<CGA_BOOL_DATA_ENUM>(id), &value) &&
           value;
}

// One more than the highest bus index of the atom's inputs of the port.
unsigned bus_width(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    unsigned width = 0;
    if (atom == nullptr)
        return 0;
    for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it) {
        const CDB_ATOM_ITERM* iterm = *it;
        if (iterm != nullptr && iterm->get_port_type() == port &&
            iterm->get_literal_index() != CDB_NET_NO_LITERAL_INDEX)
            width = std::max(width, static_cast<unsigned>(iterm->get_literal_index()) + 1);
    }
    return width;
}

} // namespace

int CUT_MAC_UTIL::get_num_mac_blocks_needed_for_list_of_slices(
    const std::vector<const CDB_ATOM_NODE*>& slices, std::vector<int>* block_of_slice) {
    const int per_block = s_slices_per_block;
    if (block_of_slice != nullptr) {
        block_of_slice->clear();
        for (std::size_t i = 0; i < slices.size(); ++i)
            block_of_slice->push_back(static_cast<int>(i) / per_block);
    }
    return static_cast<int>((slices.size() + per_block - 1) / per_block);
}

void CUT_MAC_UTIL::set_slices_per_block(int slices) {
    s_slices_per_block = slices < 1 ? 1 : slices;
}

bool CUT_MAC_UTIL::mac_block_uses_18_bit_elements() {
    return s_uses_18_bit_elements;
}

void CUT_MAC_UTIL::set_mac_block_uses_18_bit_elements(bool uses) {
    s_uses_18_bit_elements = uses;
}

namespace {

// The atom bits that select a mac_out's mode, and the mode each selects.
const struct {
    int bit;
    CUT_MAC_MODE_ENUM mode;
} MODE_BITS[] = {{30, CUT_MAC_MODE_OUTPUT_ONLY},
                 {31, CUT_MAC_MODE_ACCUMULATOR},
                 {33, CUT_MAC_MODE_ONE_ADDER},
                 {35, CUT_MAC_MODE_TWO_ADDERS},
                 {37, CUT_MAC_MODE_36X36}};

} // namespace

CUT_MAC_MODE_ENUM CUT_MAC_UTIL::get_mode(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        return CUT_MAC_MODE_OUTPUT_ONLY;
    ulong32 mode = 0;
    if (settings().get_uint_data(atom, static_cast<CGA_UINT_DATA_ENUM>(CUT_MAC_SETTING_MODE), &mode))
        return static_cast<CUT_MAC_MODE_ENUM>(mode);
    for (const auto& row : MODE_BITS)
        if (atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(row.bit)))
            return row.mode;
    return CUT_MAC_MODE_OUTPUT_ONLY;
}

bool CUT_MAC_UTIL::has_mode_bit(const CDB_ATOM_NODE* atom, int bit) {
    if (atom == nullptr)
        return false;
    if (atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(bit)))
        return true;
    ulong32 mode = 0;
    if (!settings().get_uint_data(atom, static_cast<CGA_UINT_DATA_ENUM>(CUT_MAC_SETTING_MODE), &mode))
        return false;
    for (const auto& row : MODE_BITS)
        if (row.bit == bit)
            return static_cast<ulong32>(row.mode) == mode;
    return false;
}

unsigned CUT_MAC_UTIL::get_base_width(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        return 18;
    ulong32 width = 0;
    if (settings().get_uint_data(atom, static_cast<CGA_UINT_DATA_ENUM>(CUT_MAC_SETTING_BASE_WIDTH), &width))
        return width;
    const unsigned widest = std::max(bus_width(atom, static_cast<DB_INPUT_PORT_TYPE>(12)),
                                     bus_width(atom, static_cast<DB_INPUT_PORT_TYPE>(13)));
    return widest <= 9 ? 9 : 18;
}

bool CUT_MAC_UTIL::is_input_port_registered(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    return register_of(atom, CUT_MAC_SETTING_INPUT_REGISTERS, port).registered;
}
unsigned CUT_MAC_UTIL::get_input_port_clock(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    return register_of(atom, CUT_MAC_SETTING_INPUT_REGISTERS, port).clock;
}
unsigned CUT_MAC_UTIL::get_input_port_clear(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    return register_of(atom, CUT_MAC_SETTING_INPUT_REGISTERS, port).clear;
}
bool CUT_MAC_UTIL::is_pipeline_registered(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    return register_of(atom, CUT_MAC_SETTING_PIPELINE_REGISTERS, port).registered;
}
unsigned CUT_MAC_UTIL::get_pipeline_clock(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    return register_of(atom, CUT_MAC_SETTING_PIPELINE_REGISTERS, port).clock;
}
unsigned CUT_MAC_UTIL::get_pipeline_clear(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    return register_of(atom, CUT_MAC_SETTING_PIPELINE_REGISTERS, port).clear;
}
bool CUT_MAC_UTIL::is_output_register_used(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    return register_of(atom, CUT_MAC_SETTING_OUTPUT_REGISTERS, port).registered;
}
unsigned CUT_MAC_UTIL::get_output_register_clock(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    return register_of(atom, CUT_MAC_SETTING_OUTPUT_REGISTERS, port).clock;
}
unsigned CUT_MAC_UTIL::get_output_register_clear(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    return register_of(atom, CUT_MAC_SETTING_OUTPUT_REGISTERS, port).clear;
}
bool CUT_MAC_UTIL::is_output_port_registered(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port) {
    return register_of(atom, CUT_MAC_SETTING_REGISTERED_OUTPUTS, port).registered;
}
unsigned CUT_MAC_UTIL::get_output_port_clock(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port) {
    return register_of(atom, CUT_MAC_SETTING_REGISTERED_OUTPUTS, port).clock;
}
unsigned CUT_MAC_UTIL::get_output_port_clear(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port) {
    return register_of(atom, CUT_MAC_SETTING_REGISTERED_OUTPUTS, port).clear;
}

bool CUT_MAC_UTIL::is_output_prog_invert(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port, unsigned bit) {
    const std::vector<ulong32> values = uint_vector(atom, CUT_MAC_SETTING_INVERTED_OUTPUTS);
    for (std::size_t i = 0; i + 2 <= values.size(); i += 2)
        if (values[i] == static_cast<ulong32>(port) && values[i + 1] == bit)
            return true;
    return false;
}
bool CUT_MAC_UTIL::is_input_port_forced_to_zero(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    return lists(atom, CUT_MAC_SETTING_ZERO_INPUTS, port);
}
bool CUT_MAC_UTIL::is_input_port_internally_grounded(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    return lists(atom, CUT_MAC_SETTING_GROUNDED_INPUTS, port);
}
bool CUT_MAC_UTIL::is_using_loadable_accum(const CDB_ATOM_NODE* atom) {
    return read_bool(atom, CUT_MAC_SETTING_LOADABLE_ACCUMULATOR);
}
bool CUT_MAC_UTIL::is_bypass_multiplier(const CDB_ATOM_NODE* atom) {
    return read_bool(atom, CUT_MAC_SETTING_BYPASS_MULTIPLIER);
}
unsigned CUT_MAC_UTIL::get_input_port_original_width(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    const std::vector<ulong32> values = uint_vector(atom, CUT_MAC_SETTING_ORIGINAL_WIDTHS);
    if (const ulong32* record = find_record(values, 2, static_cast<ulong32>(port)))
        return record[1];
    return bus_width(atom, port);
}

DB_OUTPUT_PORT_TYPE CUT_MAC_UTIL::get_scan_out_port_type_for_input_port(DB_INPUT_PORT_TYPE port) {
    switch (static_cast<int>(port)) {
    case 12:
    case 273:
        return static_cast<DB_OUTPUT_PORT_TYPE>(106);
    case 13:
    case 274:
        return static_cast<DB_OUTPUT_PORT_TYPE>(107);
    default:
        return DB_MAX_OUTPUT_PORT_TYPE;
    }
}
bool CUT_MAC_UTIL::are_buffers_allowed_in_scan_chain(const CDB_ATOM_NODE* atom) {
    return read_bool(atom, CUT_MAC_SETTING_SCAN_CHAIN_BUFFERS);
}

namespace {

const CDB_ATOM_NODE* node_of(const CDB_ATOM_OTERM* oterm) {
    return oterm == nullptr ? nullptr : oterm->get_my_node();
}

} // namespace

CDB_ATOM_NODE* CUT_MAC_UTIL::get_scan_out_mult(const CDB_ATOM_NODE* mult, DB_INPUT_PORT_TYPE port) {
    const DB_OUTPUT_PORT_TYPE out_port = get_scan_out_port_type_for_input_port(port);
    if (mult == nullptr || !mult->is_mac_mult() || out_port == DB_MAX_OUTPUT_PORT_TYPE)
        return nullptr;
    const CDB_ATOM_OTERM* oterm = mult->get_output_term_by_type(out_port, 0);
    if (oterm == nullptr)
        return nullptr;
    for (const CDB_ATOM_ITERM* fanout : oterm->get_fanout()) {
        CDB_ATOM_NODE* next = fanout == nullptr ? nullptr : fanout->get_my_node();
        if (next != nullptr && next->is_mac_mult() &&
            get_scan_out_port_type_for_input_port(fanout->get_port_type()) == out_port)
            return next;
    }
    return nullptr;
}

CDB_ATOM_NODE* CUT_MAC_UTIL::get_scan_in_mult(const CDB_ATOM_NODE* mult, DB_INPUT_PORT_TYPE port) {
    const DB_OUTPUT_PORT_TYPE out_port = get_scan_out_port_type_for_input_port(port);
    if (mult == nullptr || !mult->is_mac_mult() || out_port == DB_MAX_OUTPUT_PORT_TYPE)
        return nullptr;
    const CDB_ATOM_ITERM* iterm = mult->get_input_term_by_type(port, 0);
    const CDB_ATOM_OTERM* source = iterm == nullptr ? nullptr : iterm->get_source();
    const CDB_ATOM_NODE* previous = node_of(source);
    if (previous == nullptr || !previous->is_mac_mult() || !source->is_used_as(out_port))
        return nullptr;
    return const_cast<CDB_ATOM_NODE*>(previous);
}

CDB_ATOM_NODE* CUT_MAC_UTIL::get_chain_in_mac_out(const CDB_ATOM_NODE* mac_out) {
    if (mac_out == nullptr || !mac_out->is_mac_out())
        return nullptr;
    for (auto it = mac_out->begin_iterm(); it != mac_out->end_iterm(); ++it) {
        const CDB_ATOM_ITERM* iterm = *it;
        const CDB_ATOM_OTERM* source = iterm == nullptr ? nullptr : iterm->get_source();
        const CDB_ATOM_NODE* previous = node_of(source);
        if (previous != nullptr && previous != mac_out && previous->is_mac_out() &&
            source->is_used_as(static_cast<DB_OUTPUT_PORT_TYPE>(3)))
            return const_cast<CDB_ATOM_NODE*>(previous);
    }
    return nullptr;
}

CDB_ATOM_NODE* CUT_MAC_UTIL::get_chain_out_mac_out(const CDB_ATOM_NODE* mac_out) {
    if (mac_out == nullptr || !mac_out->is_mac_out())
        return nullptr;
    for (auto it = mac_out->begin_oterm(); it != mac_out->end_oterm(); ++it) {
        const CDB_ATOM_OTERM* oterm = *it;
        if (oterm == nullptr || !oterm->is_used_as(static_cast<DB_OUTPUT_PORT_TYPE>(3)))
            continue;
        for (const CDB_ATOM_ITERM* fanout : oterm->get_fanout()) {
            CDB_ATOM_NODE* next = fanout == nullptr ? nullptr : fanout->get_my_node();
            if (next != nullptr && next != mac_out && next->is_mac_out())
                return next;
        }
    }
    return nullptr;
}

void CUT_MAC_UTIL::set_mode(const CDB_ATOM_NODE* atom, CUT_MAC_MODE_ENUM mode) {
    if (atom != nullptr)
        CGA_SETTING_STORE::get().set_uint(atom->get_id(), CUT_MAC_SETTING_MODE, static_cast<ulong32>(mode));
}
void CUT_MAC_UTIL::set_base_width(const CDB_ATOM_NODE* atom, unsigned width) {
    if (atom != nullptr)
        CGA_SETTING_STORE::get().set_uint(atom->get_id(), CUT_MAC_SETTING_BASE_WIDTH, width);
}
void CUT_MAC_UTIL::set_input_register(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned clock,
                                      unsigned clear) {
    put_record(atom, CUT_MAC_SETTING_INPUT_REGISTERS, {static_cast<ulong32>(port), clock, clear}, false);
}
void CUT_MAC_UTIL::set_pipeline_register(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned clock,
                                         unsigned clear) {
    put_record(atom, CUT_MAC_SETTING_PIPELINE_REGISTERS, {static_cast<ulong32>(port), clock, clear}, false);
}
void CUT_MAC_UTIL::set_output_register(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned clock,
                                       unsigned clear) {
    put_record(atom, CUT_MAC_SETTING_OUTPUT_REGISTERS, {static_cast<ulong32>(port), clock, clear}, false);
}
void CUT_MAC_UTIL::set_output_port_register(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port,
                                            unsigned clock, unsigned clear) {
    put_record(atom, CUT_MAC_SETTING_REGISTERED_OUTPUTS, {static_cast<ulong32>(port), clock, clear}, false);
}
void CUT_MAC_UTIL::set_output_prog_invert(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port, unsigned bit) {
    put_record(atom, CUT_MAC_SETTING_INVERTED_OUTPUTS, {static_cast<ulong32>(port), bit}, true);
}
void CUT_MAC_UTIL::set_input_port_forced_to_zero(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    put_record(atom, CUT_MAC_SETTING_ZERO_INPUTS, {static_cast<ulong32>(port)}, true);
}
void CUT_MAC_UTIL::set_input_port_internally_grounded(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    put_record(atom, CUT_MAC_SETTING_GROUNDED_INPUTS, {static_cast<ulong32>(port)}, true);
}
void CUT_MAC_UTIL::set_using_loadable_accum(const CDB_ATOM_NODE* atom, bool loadable) {
    if (atom != nullptr)
        CGA_SETTING_STORE::get().set_bool(atom->get_id(), CUT_MAC_SETTING_LOADABLE_ACCUMULATOR, loadable);
}
void CUT_MAC_UTIL::set_bypass_multiplier(const CDB_ATOM_NODE* atom, bool bypass) {
    if (atom != nullptr)
        CGA_SETTING_STORE::get().set_bool(atom->get_id(), CUT_MAC_SETTING_BYPASS_MULTIPLIER, bypass);
}
void CUT_MAC_UTIL::set_buffers_allowed_in_scan_chain(const CDB_ATOM_NODE* atom, bool allowed) {
    if (atom != nullptr)
        CGA_SETTING_STORE::get().set_bool(atom->get_id(), CUT_MAC_SETTING_SCAN_CHAIN_BUFFERS, allowed);
}
void CUT_MAC_UTIL::set_input_port_original_width(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                                 unsigned width) {
    put_record(atom, CUT_MAC_SETTING_ORIGINAL_WIDTHS, {static_cast<ulong32>(port), width}, false);
}

// ---- rounding, saturation and cells ----

namespace {

const ulong32* round_saturate_record(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                     std::vector<ulong32>& values) {
    values = uint_vector(atom, CUT_MAC_SETTING_ROUND_SATURATE);
    return find_record(values, 4, static_cast<ulong32>(port));
}

unsigned round_saturate_field(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, int field) {
    std::vector<ulong32> values;
    const ulong32* record = round_saturate_record(atom, port, values);
    return record == nullptr ? 0 : record[field];
}

} // namespace

unsigned CUT_MAC_UTIL::get_round_mode(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    return round_saturate_field(atom, port, 1);
}
unsigned CUT_MAC_UTIL::get_saturate_mode(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    return round_saturate_field(atom, port, 2);
}
unsigned CUT_MAC_UTIL::get_round_saturate_width(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    return round_saturate_field(atom, port, 3);
}

int CUT_MAC_UTIL::get_fx_id(const CDB_ATOM_NODE* atom) {
    long32 id = 0;
    if (atom == nullptr ||
        !settings().get_int_data(atom, static_cast<CGA_INT_DATA_ENUM>(CUT_MAC_SETTING_FX_ID), &id))
        return 0;
    return static_cast<int>(id);
}

int CUT_MAC_UTIL::get_fx_id_from_atom_properties(const DEV_FX_INFO*, const CDB_ATOM_NODE* atom) {
    return get_fx_id(atom);
}

unsigned CUT_MAC_UTIL::get_base_width_enum(const CDB_ATOM_NODE* atom) {
    const unsigned width = get_base_width(atom);
    if (width <= 9)
        return 0;
    if (width <= 12)
        return 1;
    return width <= 18 ? 2 : 3;
}

namespace {

// Whether some round or saturate record of the atom has a non-zero field.
bool any_round_saturate_field(const CDB_ATOM_NODE* atom, int field) {
    const std::vector<ulong32> values = uint_vector(atom, CUT_MAC_SETTING_ROUND_SATURATE);
    for (std::size_t i = 0; i + 4 <= values.size(); i += 4)
        if (values[i + field] != 0)
            return true;
    return false;
}

} // namespace

bool CUT_MAC_UTIL::is_mac_out_rounding_used(const CDB_ATOM_NODE* mac_out) {
    return any_round_saturate_field(mac_out, 1);
}

bool CUT_MAC_UTIL::is_mac_out_saturation_used(const CDB_ATOM_NODE* mac_out) {
    return any_round_saturate_field(mac_out, 2);
}

CDB_ATOM_NODE* CUT_MAC_UTIL::get_mac_mult_from_mac_out(const CDB_ATOM_NODE* mac_out,
                                                       DB_INPUT_PORT_TYPE port) {
    if (mac_out == nullptr)
        return nullptr;
    const CDB_ATOM_ITERM* iterm = mac_out->get_input_term_by_type(port, 0);
    if (iterm == nullptr || iterm->get_source() == nullptr)
        return nullptr;
    CDB_ATOM_NODE* source = iterm->get_source()->get_my_node();
    return source != nullptr && source->is_mac_mult() ? source : nullptr;
}

void CUT_MAC_UTIL::set_round_saturate(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned round_mode,
                                      unsigned saturate_mode, unsigned width) {
    put_record(atom, CUT_MAC_SETTING_ROUND_SATURATE,
               {static_cast<ulong32>(port), round_mode, saturate_mode, width}, false);
}

void CUT_MAC_UTIL::set_fx_id(const CDB_ATOM_NODE* atom, int fx_id) {
    if (atom != nullptr)
        CGA_SETTING_STORE::get().set_int(atom->get_id(), CUT_MAC_SETTING_FX_ID, static_cast<long32>(fx_id));
}

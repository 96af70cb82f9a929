// The table of what a DSP block of each family can take, and its one check (see asmmac_block_rules.h).
#include "asmmac_block_rules.h"
#include "asmmac_checks.h"
#include "asmmac_checks_rlx.h"

#include "asmcc_const_cache_export.h"
#include "asmcc_model_export.h"
#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "asmmac_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_die_info.h"
#include "netutil/cut_mac_util.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr ulong32 NOT_PLACED = 0xFFFFFFFFu;
constexpr unsigned short NO_BUS_INDEX = 65535;

DB_INPUT_PORT_TYPE in(int port) {
    return static_cast<DB_INPUT_PORT_TYPE>(port);
}

[[noreturn]] void refuse(const CDB_ATOM_NODE* atom, const std::string& fault) {
    asmmac_refuse_dsp_atom(atom, fault);
}

// "a Korrin DSP block", "an RLX DSP block".
std::string block_words(const ASMMAC_BLOCK_ATOMS& atoms) {
    return std::string(atoms.family) + " DSP block";
}

// The base families, as refusals name their blocks.
const std::map<int, const char*> FAMILY_NAMES = {
    {56, "a Korrin"},  {6, "a Tavix"},    {14, "a Parvex"}, {15, "a Parvex"}, {44, "a Parvex"}, {42, "a Grendal"},
    {50, "a Grendal"}, {51, "a Grendal"}, {31, "an RLX"},   {32, "an RLX"},   {30, "a Calvex"}};

// The mode names of the families whose mac_outs give their mode as CGA_UINT_MAC_MODE or its bits.
const char* mode_name(CUT_MAC_MODE_ENUM mode) {
    switch (mode) {
    case CUT_MAC_MODE_OUTPUT_ONLY:
        return "output only";
    case CUT_MAC_MODE_ACCUMULATOR:
        return "accumulator";
    case CUT_MAC_MODE_ONE_ADDER:
        return "one adder";
    case CUT_MAC_MODE_TWO_ADDERS:
        return "two adders";
    case CUT_MAC_MODE_36X36:
        return "36 x 36";
    default:
        return "this";
    }
}

const CDB_ATOM_ITERM* input(const CDB_ATOM_NODE* atom, int port, unsigned short index) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(in(port), index);
    return iterm != nullptr && iterm->is_connected() ? iterm : nullptr;
}

// The mac_out a multiplier's product drives; null when it drives none.
const CDB_ATOM_NODE* mac_out_of(const CDB_ATOM_NODE* mult) {
    const CDB_ATOM_OTERM* product = mult->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(3), 0);
    const CDB_ATOM_ITERM* sink = product == nullptr ? nullptr : product->get_first_fanout();
    const CDB_ATOM_NODE* node = sink == nullptr ? nullptr : sink->get_my_node();
    return node != nullptr && node->is_mac_out() ? node : nullptr;
}

// What drives an input, as a block's line sees it: its source (or constant level) and its inversion.
struct DRIVER {
    const CDB_ATOM_OTERM* source = nullptr;
    bool level = false;
    bool inverted = false;
    bool operator==(const DRIVER& other) const {
        return source == other.source && inverted == other.inverted && (source != nullptr || level == other.level);
    }
};

DRIVER driver_of(const CDB_ATOM_NODE* atom, int port, unsigned index) {
    DRIVER driver;
    const CDB_ATOM_ITERM* iterm = input(atom, port, static_cast<unsigned short>(index));
    if (iterm == nullptr)
        return driver;
    driver.source = iterm->get_source();
    driver.level = iterm->is_logical_vcc();
    driver.inverted = driver.source != nullptr && iterm->is_inverted();
    return driver;
}

// ---- the families' own structure: the checks each family's block had before the table ----

void korrin_parvex_calvex_structure(const ASMMAC_BLOCK_ATOMS& atoms) {
    asmmac_check_placed_dsp_atoms(atoms.chip);
}

void grendal_structure(const ASMMAC_BLOCK_ATOMS& atoms) {
    asmmac_check_grendal_dsp_atoms(atoms.chip);
}

void rlx_structure(const ASMMAC_BLOCK_ATOMS& atoms) {
    asmmac_check_placed_rlx_dsp_atoms(atoms.chip);
}

// ---- data-input polarity ----

// Whether the model reads a multiplier's scan inputs (A and B: 273, 274) and scan selects (275, 276),
// through the core's polarity rule: on Tavix, the selects always and the scan inputs unless the
// multiplier is bypassed outside the dynamic mode; on Calvex, none in the 36 x 36 mode, the selects alone
// for a bypassed multiplier of an accumulator, else all four.
bool reads_scan_input(const ASMMAC_BLOCK_ATOMS& atoms, const CDB_ATOM_NODE* mult, int port) {
    const bool select = port == 275 || port == 276;
    const CDB_ATOM_NODE* mac_out = mac_out_of(mult);
    const CUT_MAC_MODE_ENUM mode =
        mac_out == nullptr ? CUT_MAC_MODE_OUTPUT_ONLY : CUT_MAC_UTIL::get_mode(mac_out);
    const bool bypass = CUT_MAC_UTIL::is_bypass_multiplier(mult);
    if (atoms.base_family == 6)
        return select || !bypass || mode == CUT_MAC_MODE_DYNAMIC;
    if (atoms.base_family == 30)
        return mode != CUT_MAC_MODE_36X36 && (select || !(bypass && mode == CUT_MAC_MODE_ACCUMULATOR));
    return false;
}

// A constant on a data or scan input must reach the atom at the level the input reads without inversion
// (unless a floating input can be inverted), and a routed input may be inverted only where the atom
// inverts it. Holds the inputs the model reads through the core's polarity rule, before that rule stops
// the run.
void data_input_polarity(const ASMMAC_BLOCK_ATOMS& atoms) {
    for (const CDB_ATOM_NODE* atom : atoms.atoms) {
        if (!atom->is_mac_mult())
            continue;
        for (unsigned place = 0; place < atom->get_number_of_iterms(); ++place) {
            const CDB_ATOM_ITERM* iterm = atom->get_input_term(place);
            if (iterm == nullptr || !iterm->is_connected())
                continue;
            const DB_INPUT_PORT_TYPE port = iterm->get_port_type();
            const int number = static_cast<int>(port);
            const bool data = number == 12 || number == 13;
            if (!data && !(number >= 273 && number <= 276 && reads_scan_input(atoms, atom, number)))
                continue;
            const char* noun = data ? "data input" : number <= 274 ? "scan input" : "scan select";
            CDB_ATOM_NODE* node = const_cast<CDB_ATOM_NODE*>(atom);
            const std::string where =
                std::string("its ") + noun + " (port " + std::to_string(number) +
                (number <= 274 ? ", index " + std::to_string(iterm->get_literal_index()) : "") + ")";
            if (iterm->is_vcc_or_gnd()) {
                const bool floats = asmcc_float_has_programmable_invert(node, port, 0);
                if (!floats && iterm->is_vcc() != atom->is_active_high(port))
                    refuse(atom, where + " is tied to " + (iterm->is_vcc() ? "VCC" : "GND") + "; " +
                                     block_words(atoms) + " takes a constant " + noun + " only as " +
                                     (atom->is_active_high(port) ? "VCC" : "GND"));
                if ((iterm->is_vcc() && atom->is_vcc_illegal(port)) || (iterm->is_gnd() && atom->is_gnd_illegal(port)))
                    refuse(atom, where + " is tied to " + (iterm->is_vcc() ? "VCC" : "GND") + "; " +
                                     block_words(atoms) + " does not take that constant there");
                continue;
            }
            if (iterm->is_inverted() && !atom->has_programmable_invert(port))
                refuse(atom, where + " is inverted; " + block_words(atoms) + " cannot invert a " + noun);
        }
    }
}

// ---- the controls a mode reads ----

// The single-bit inputs (bus index 65535) a block reads of a mac_out by its mode, and a multiplier's signs.
// The dynamic mode (Tavix) reads both halves' zero-accumulate, add/subtract and sign mode.
const std::map<int, std::vector<int>> READ_BY_MODE = {
    {CUT_MAC_MODE_OUTPUT_ONLY, {}},
    {CUT_MAC_MODE_ACCUMULATOR, {169, 170, 277, 281}},
    {CUT_MAC_MODE_ONE_ADDER, {169, 170, 281}},
    {CUT_MAC_MODE_TWO_ADDERS, {169, 170, 281, 282}},
    {CUT_MAC_MODE_36X36, {169, 170}},
    {CUT_MAC_MODE_DYNAMIC, {169, 170, 277, 279, 281, 282, 287, 288}}};
const std::map<int, const char*> CONTROL_NAMES = {
    {169, "sign A"},          {170, "sign B"},       {277, "accumulator zero"}, {279, "second accumulator zero"},
    {281, "first add/subtract"}, {282, "second add/subtract"}, {284, "round"},   {285, "second round"},
    {287, "sign mode"},       {288, "second sign mode"}, {289, "saturate"},      {291, "second saturate"},
    {292, "accumulator saturate"}, {293, "second accumulator saturate"}};

// A multiplier reads its signs; a mac_out, when its mode reads any control.
bool reads_signs(const CDB_ATOM_NODE* atom) {
    if (!atom->is_mac_out())
        return true;
    const auto by_mode = READ_BY_MODE.find(static_cast<int>(CUT_MAC_UTIL::get_mode(atom)));
    return by_mode != READ_BY_MODE.end() && !by_mode->second.empty();
}

void mode_reads_controls(const ASMMAC_BLOCK_ATOMS& atoms) {
    static const std::vector<int> SIGNS = {169, 170};
    for (const CDB_ATOM_NODE* atom : atoms.atoms) {
        const auto by_mode = READ_BY_MODE.find(static_cast<int>(CUT_MAC_UTIL::get_mode(atom)));
        const std::vector<int>* ports =
            atom->is_mac_mult() ? &SIGNS : by_mode != READ_BY_MODE.end() ? &by_mode->second : nullptr;
        if (ports == nullptr)
            continue;
        for (int port : *ports)
            if (input(atom, port, NO_BUS_INDEX) == nullptr)
                refuse(atom, std::string("its ") + CONTROL_NAMES.at(port) + " (input port " + std::to_string(port) +
                                 ", bus index 65535) is not connected; " + block_words(atoms) +
                                 " reads it in this mode");
    }
}

// ---- the controls a mode leaves alone ----

// The mac_out inputs a Tavix block does not read in each mode: unconnected or constant.
const std::map<int, std::vector<int>> TAVIX_UNREAD_BY_MODE = {
    {CUT_MAC_MODE_OUTPUT_ONLY, {284, 285, 281, 282, 289, 291, 293, 287, 288, 277, 279}},
    {CUT_MAC_MODE_ACCUMULATOR, {285, 282, 291, 293, 287, 288, 279}},
    {CUT_MAC_MODE_ONE_ADDER, {285, 282, 289, 291, 293, 287, 288, 277, 279}},
    {CUT_MAC_MODE_TWO_ADDERS, {289, 291, 287, 288, 277, 279}},
    {CUT_MAC_MODE_36X36, {284, 285, 281, 282, 289, 291, 292, 293, 287, 288, 277, 279}}};

void tavix_unread_controls(const ASMMAC_BLOCK_ATOMS& atoms) {
    for (const CDB_ATOM_NODE* atom : atoms.atoms) {
        if (!atom->is_mac_out())
            continue;
        const CUT_MAC_MODE_ENUM mode = CUT_MAC_UTIL::get_mode(atom);
        const auto unread = TAVIX_UNREAD_BY_MODE.find(static_cast<int>(mode));
        if (unread == TAVIX_UNREAD_BY_MODE.end())
            continue;
        for (int port : unread->second) {
            const CDB_ATOM_ITERM* iterm = input(atom, port, NO_BUS_INDEX);
            if (iterm != nullptr && !iterm->is_vcc_or_gnd())
                refuse(atom, std::string("its ") + CONTROL_NAMES.at(port) + " input (port " + std::to_string(port) +
                                 ") is driven; " + block_words(atoms) + " in " + mode_name(mode) +
                                 " mode takes it unconnected or constant");
        }
    }
}

// The single-bit inputs a Tavix block reads through the core's polarity rule: a mac_out's by its mode, and
// every multiplier's signs and its accumulator saturate (289) and round (283) inputs.
const std::map<int, std::vector<int>> TAVIX_READ_BY_MODE = {
    {CUT_MAC_MODE_OUTPUT_ONLY, {}},
    {CUT_MAC_MODE_ACCUMULATOR, {169, 170, 277, 281, 284, 289}},
    {CUT_MAC_MODE_ONE_ADDER, {169, 170, 281, 284}},
    {CUT_MAC_MODE_TWO_ADDERS, {169, 170, 281, 282, 284, 285, 293}},
    {CUT_MAC_MODE_36X36, {169, 170}},
    {CUT_MAC_MODE_DYNAMIC, {169, 170, 277, 279, 281, 282, 284, 285, 287, 288, 289, 291}}};
const std::map<int, const char*> TAVIX_MULT_CONTROLS = {
    {169, "sign A"}, {170, "sign B"}, {283, "accumulator round"}, {289, "accumulator saturate"}};

// A constant on a control the block reads must reach the atom at the level the input reads (unless its
// floating input can be inverted), and a routed control may be inverted only where the atom inverts it.
void tavix_control_polarity(const ASMMAC_BLOCK_ATOMS& atoms) {
    for (const CDB_ATOM_NODE* atom : atoms.atoms) {
        std::vector<std::pair<int, const char*>> ports;
        if (atom->is_mac_mult()) {
            ports.assign(TAVIX_MULT_CONTROLS.begin(), TAVIX_MULT_CONTROLS.end());
        } else {
            const auto read = TAVIX_READ_BY_MODE.find(static_cast<int>(CUT_MAC_UTIL::get_mode(atom)));
            if (read == TAVIX_READ_BY_MODE.end())
                continue;
            for (int port : read->second)
                ports.emplace_back(port, CONTROL_NAMES.at(port));
        }
        for (const auto& [port, name] : ports) {
            const CDB_ATOM_ITERM* iterm = input(atom, port, NO_BUS_INDEX);
            if (iterm == nullptr)
                continue;
            CDB_ATOM_NODE* node = const_cast<CDB_ATOM_NODE*>(atom);
            const std::string where =
                std::string("its ") + name + " input (port " + std::to_string(port) + ")";
            if (iterm->is_vcc_or_gnd()) {
                const char* level = iterm->is_vcc() ? "VCC" : "GND";
                if (!asmcc_float_has_programmable_invert(node, in(port), 0) &&
                    iterm->is_vcc() != atom->is_active_high(in(port)))
                    refuse(atom, where + " is tied to " + level + "; " + block_words(atoms) +
                                     " takes a constant " + name + " input only as " +
                                     (atom->is_active_high(in(port)) ? "VCC" : "GND"));
                if ((iterm->is_vcc() && atom->is_vcc_illegal(in(port))) ||
                    (iterm->is_gnd() && atom->is_gnd_illegal(in(port))))
                    refuse(atom, where + " is tied to " + level + "; " + block_words(atoms) +
                                     " does not take that constant there");
            } else if (iterm->is_inverted() && !atom->has_programmable_invert(in(port))) {
                refuse(atom, where + " is inverted; " + block_words(atoms) + " cannot invert it");
            }
        }
    }
}

// A Tavix block resets the pipeline of a half whose accumulator does not load (and, in the dynamic mode,
// of the half whose multiplier input 12 or 14 is forced to zero): it holds that half's pipeline register
// itself, on clock line 0 and clear line 0, so the half's first multiplier does not register its product.
void tavix_pipeline_reset(const ASMMAC_BLOCK_ATOMS& atoms) {
    const DEV_DIE_INFO* die =
        ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
    for (const CDB_ATOM_NODE* atom : atoms.atoms) {
        const CDB_ATOM_NODE* mac_out = atom->is_mac_mult() ? mac_out_of(atom) : nullptr;
        if (mac_out == nullptr || die == nullptr ||
            !CUT_MAC_UTIL::is_output_port_registered(atom, static_cast<DB_OUTPUT_PORT_TYPE>(3)))
            continue;
        DEV_LOCATION site, block;
        if (!die->get_location(atom->get_location_index(), site) ||
            !die->get_location(die->get_container(atom->get_location_index()), block))
            continue;
        const long long row = 3 - (site[DEV_LOCATION_Y] - block[DEV_LOCATION_Y]);
        const CUT_MAC_MODE_ENUM mode = CUT_MAC_UTIL::get_mode(mac_out);
        const char* why = nullptr;
        if (mode == CUT_MAC_MODE_ACCUMULATOR && !CUT_MAC_UTIL::is_using_loadable_accum(mac_out) &&
            (row == 0 || row == 2))
            why = "in accumulator mode without a loadable accumulator (CGA_BOOL_MAC_LOADABLE_ACCUMULATOR)";
        else if (mode == CUT_MAC_MODE_DYNAMIC && (row == 0 || row == 2) &&
                 CUT_MAC_UTIL::is_input_port_forced_to_zero(mac_out, in(row == 0 ? 12 : 14)))
            why =
                row == 0
                    ? "in dynamic mode with its input port 12 forced to zero (CGA_UINT_VEC_MAC_ZERO_INPUTS)"
                    : "in dynamic mode with its input port 14 forced to zero (CGA_UINT_VEC_MAC_ZERO_INPUTS)";
        if (why != nullptr)
            refuse(atom,
                   "its product (output port 3) is registered (CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS), but its "
                   "DSP output atom \"" +
                       mac_out->get_name() + "\" is " + why + "; " + block_words(atoms) +
                       " resets that half's pipeline and holds its register itself");
    }
}

// A Grendal block delays the scan output of a half's cascade (the last multiplier's output 106, when it is
// registered) only on its chain-out path: in the chain-out modes (2 and 6), and only while that scan output
// does not also reach the core (it drives nothing, or one multiplier).
void grendal_scan_out_delay(const ASMMAC_BLOCK_ATOMS& atoms) {
    const DEV_DIE_INFO* die =
        ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
    const auto scan_out = static_cast<DB_OUTPUT_PORT_TYPE>(106);
    for (const CDB_ATOM_NODE* atom : atoms.atoms) {
        const CDB_ATOM_NODE* mac_out = atom->is_mac_mult() ? mac_out_of(atom) : nullptr;
        if (mac_out == nullptr || die == nullptr ||
            !CUT_MAC_UTIL::is_output_port_registered(atom, scan_out) ||
            CUT_MAC_UTIL::get_scan_in_mult(atom, in(12)) == nullptr)
            continue;
        DEV_LOCATION site, block;
        if (!die->get_location(atom->get_location_index(), site) ||
            !die->get_location(die->get_container(atom->get_location_index()), block) ||
            !site.location_exists(DEV_LOCATION_Z))
            continue;
        const long long row = 3 - (site[DEV_LOCATION_Y] - block[DEV_LOCATION_Y]);
        const int mode = static_cast<int>(CUT_MAC_UTIL::get_mode(mac_out));
        const bool rows_of_one = mode == 0 && CUT_MAC_UTIL::get_base_width(atom) == 18;
        if (row % 2 != 1 || site[DEV_LOCATION_Z] != (rows_of_one ? 0 : 1))
            continue;
        const std::string what = "its scan output (output port 106) is registered "
                                 "(CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS) at the end of its half's cascade";
        if (mode != 2 && mode != 6)
            refuse(atom, what + ", but its DSP output atom \"" + mac_out->get_name() + "\" is in mode " +
                             std::to_string(mode) + "; " + block_words(atoms) +
                             " delays a cascade's scan output only in the chain-out modes (2 and 6)");
        const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(scan_out, 0);
        const unsigned fanouts = oterm == nullptr ? 0 : static_cast<unsigned>(oterm->get_number_of_fanout());
        if (fanouts > 1 || (fanouts == 1 && CUT_MAC_UTIL::get_scan_out_mult(atom, in(12)) == nullptr))
            refuse(atom, what + " and also drives the core; " + block_words(atoms) +
                             " delays a scan output only where it feeds nothing or the next multiplier");
    }
}

// The Grendal and RLX blocks share their mode rules (see asmmac_check_twin_mode_controls).
void twin_unread_controls(const ASMMAC_BLOCK_ATOMS& atoms) {
    for (const CDB_ATOM_NODE* atom : atoms.atoms)
        if (atom->is_mac_out())
            asmmac_check_twin_mode_controls(atom, block_words(atoms));
}

// ---- registered outputs and widths by mode ----

void registered_accumulator(const ASMMAC_BLOCK_ATOMS& atoms) {
    for (const CDB_ATOM_NODE* atom : atoms.atoms)
        if (atom->is_mac_out() && CUT_MAC_UTIL::get_mode(atom) == CUT_MAC_MODE_ACCUMULATOR &&
            !CUT_MAC_UTIL::is_output_port_registered(atom, static_cast<DB_OUTPUT_PORT_TYPE>(3)))
            refuse(atom, "its output (port 3) is not registered (CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS); " +
                             block_words(atoms) + " in accumulator mode registers its output");
}

void accumulator_width(const ASMMAC_BLOCK_ATOMS& atoms) {
    for (const CDB_ATOM_NODE* atom : atoms.atoms) {
        if (!atom->is_mac_mult())
            continue;
        const CDB_ATOM_NODE* mac_out = mac_out_of(atom);
        const unsigned width = CUT_MAC_UTIL::get_base_width(atom);
        if (mac_out != nullptr && CUT_MAC_UTIL::get_mode(mac_out) == CUT_MAC_MODE_ACCUMULATOR && width != 18)
            refuse(atom, "base width " + std::to_string(width) + " (CGA_UINT_MAC_BASE_WIDTH), but its DSP output atom \"" +
                             mac_out->get_name() + "\" is in accumulator mode; " + block_words(atoms) +
                             " accumulates 18-bit products only");
    }
}

// ---- register controls ----

// A register takes the clock and clear lines its register list names: the block maps a register's lines
// through the atom's clock and clear inputs, so the inputs of those indexes are connected.
void register_controls_connected(const ASMMAC_BLOCK_ATOMS& atoms) {
    static const std::pair<int, const char*> LISTS[] = {
        {CUT_MAC_SETTING_INPUT_REGISTERS, "CGA_UINT_VEC_MAC_INPUT_REGISTERS"},
        {CUT_MAC_SETTING_PIPELINE_REGISTERS, "CGA_UINT_VEC_MAC_PIPELINE_REGISTERS"},
        {CUT_MAC_SETTING_OUTPUT_REGISTERS, "CGA_UINT_VEC_MAC_OUTPUT_REGISTERS"},
        {CUT_MAC_SETTING_REGISTERED_OUTPUTS, "CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS"}};
    for (const CDB_ATOM_NODE* atom : atoms.atoms)
        for (const auto& [id, name] : LISTS) {
            const std::vector<ulong32> values = asmmac_uint_vector(atom, id);
            for (std::size_t i = 0; i + 3 <= values.size(); i += 3)
                for (std::size_t k = 1; k <= 2; ++k) {
                    const int port = k == 1 ? 7 : 6;
                    if (values[i + k] > NO_BUS_INDEX ||
                        input(atom, port, static_cast<unsigned short>(values[i + k])) == nullptr)
                        refuse(atom, std::string(name) + " gives port " + std::to_string(values[i]) + " " +
                                         (k == 1 ? "clock " : "clear ") + std::to_string(values[i + k]) +
                                         ", which the atom does not connect (input port " + std::to_string(port) +
                                         ")");
                }
        }
}

// ---- products and signs ----

// A multiplier's product (port 3) feeds one DSP output atom: the block takes a multiplier by the mac_out
// it feeds.
void product_feeds_mac_out(const ASMMAC_BLOCK_ATOMS& atoms) {
    for (const CDB_ATOM_NODE* atom : atoms.atoms) {
        if (!atom->is_mac_mult())
            continue;
        const CDB_ATOM_OTERM* product = atom->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(3), 0);
        const unsigned fanouts = product == nullptr ? 0 : static_cast<unsigned>(product->get_number_of_fanout());
        if (fanouts != 1 || mac_out_of(atom) == nullptr)
            refuse(atom, "its product (output port 3) feeds " +
                             (fanouts == 0 ? std::string("nothing") : std::to_string(fanouts) + " inputs") + "; " +
                             block_words(atoms) + " takes a multiplier whose product feeds one DSP output atom");
    }
}

// A sign as the block's sign line takes it: its source, or for a constant no source, and whether the line
// inverts it (a constant counts as inverted when its level is not the input's default).
struct SIGN_LINE {
    const CDB_ATOM_OTERM* source = nullptr;
    bool inverted = false;
    bool operator==(const SIGN_LINE& other) const {
        return source == other.source && inverted == other.inverted;
    }
};

SIGN_LINE sign_line_of(const CDB_ATOM_ITERM* iterm, const CDB_ATOM_NODE* atom, int port) {
    SIGN_LINE line;
    if (iterm->is_vcc_or_gnd()) {
        line.inverted = iterm->is_vcc() != atom->is_default_high(in(port));
        return line;
    }
    line.source = iterm->get_source();
    line.inverted = iterm->is_inverted();
    return line;
}

// The sign line an atom reads, as the block shares it: one pair per block on Korrin, Tavix and Parvex,
// read by every multiplier and by a mac_out whose mode reads the signs; one pair per DSP output atom on
// Calvex; one pair per half of the block (per half of a DSP output atom on RLX), read by the multipliers
// only, on Grendal and RLX. False when the atom reads no sign line.
struct SIGN_KEY {
    unsigned block;
    const CDB_ATOM_NODE* mac_out;
    unsigned half;
    bool operator<(const SIGN_KEY& other) const {
        return std::tie(block, mac_out, half) < std::tie(other.block, other.mac_out, other.half);
    }
};

bool sign_key_of(const ASMMAC_BLOCK_ATOMS& atoms, std::size_t k, SIGN_KEY& key, std::string& where) {
    const CDB_ATOM_NODE* atom = atoms.atoms[k];
    const int family = atoms.base_family;
    const bool halves = family == 42 || family == 50 || family == 51 || family == 31 || family == 32;
    const bool by_mac_out = family == 30 || family == 31 || family == 32;
    const CDB_ATOM_NODE* mac_out = atom->is_mac_mult() ? mac_out_of(atom) : atom;
    if (mac_out == nullptr)
        return false;
    if (atom->is_mac_out()) {
        const CUT_MAC_MODE_ENUM mode = CUT_MAC_UTIL::get_mode(atom);
        const bool reads = reads_signs(atom) || (family == 6 && mode == CUT_MAC_MODE_DYNAMIC);
        if (halves || !reads || (family == 30 && mode == CUT_MAC_MODE_36X36))
            return false;
    }
    key = SIGN_KEY{by_mac_out ? 0u : atoms.blocks[k], by_mac_out ? mac_out : nullptr, 0};
    where =
        by_mac_out ? "of the same DSP output atom \"" + mac_out->get_name() + "\"" : "in the same DSP block";
    if (!halves)
        return true;
    // The half of the block (or of the output atom's rows) the multiplier's row lies in.
    if (ASM_MODEL::s_asm_const_cache == nullptr)
        return false;
    const DEV_DIE_INFO* die = ASM_MODEL::s_ddb_proxy->get_die_info();
    DEV_LOCATION location;
    die->get_location(atom->get_location_index(), location);
    ulong32 block = 0, row = 0, block_x = 0, block_y = 0;
    ASM_SINGLE_MAC_MODEL::calculate_mac_stats_for_mult(atom, location, die, block, row, block_x, block_y,
                                                       CUT_MAC_UTIL::get_mode(mac_out));
    key.half = static_cast<unsigned>(row / 2);
    where = std::string(by_mac_out ? "in the same half of the rows of DSP output atom \"" +
                                         mac_out->get_name() + "\""
                                   : "in the same half of the DSP block");
    return true;
}

// The atoms that read one sign line take each sign from one driver, at one inversion.
void sign_drivers_agree(const ASMMAC_BLOCK_ATOMS& atoms) {
    struct FIRST {
        const CDB_ATOM_NODE* atom;
        SIGN_LINE line;
    };
    std::map<std::pair<SIGN_KEY, int>, FIRST> firsts; // (sign line, port) -> its first reader
    for (std::size_t k = 0; k < atoms.atoms.size(); ++k) {
        const CDB_ATOM_NODE* atom = atoms.atoms[k];
        SIGN_KEY key{};
        std::string where;
        if (!sign_key_of(atoms, k, key, where))
            continue;
        for (int port : {169, 170}) {
            const CDB_ATOM_ITERM* iterm = input(atom, port, NO_BUS_INDEX);
            if (iterm == nullptr)
                continue;
            const FIRST own{atom, sign_line_of(iterm, atom, port)};
            const auto found = firsts.emplace(std::make_pair(key, port), own);
            const FIRST& first = found.first->second;
            if (found.second || first.line == own.line)
                continue;
            refuse(atom, std::string("its ") + CONTROL_NAMES.at(port) + " (input port " +
                             std::to_string(port) + ") is driven otherwise than in " +
                             asmmac_dsp_atom_words(first.atom) + " " + where + "; " + block_words(atoms) +
                             " takes each sign there from one driver");
        }
    }
}

// ---- clocks and their enables ----

// The block carries a register's clock and its clock enable as one pair of lines: an atom connects the
// clock and the clock enable of an index together, or neither.
void clock_enable_pairs(const ASMMAC_BLOCK_ATOMS& atoms) {
    for (const CDB_ATOM_NODE* atom : atoms.atoms)
        for (unsigned place = 0; place < atom->get_number_of_iterms(); ++place) {
            const CDB_ATOM_ITERM* iterm = atom->get_input_term(place);
            const int port = iterm == nullptr ? -1 : static_cast<int>(iterm->get_port_type());
            if ((port != 7 && port != 8) || !iterm->is_connected())
                continue;
            const int partner = port == 7 ? 8 : 7;
            const auto index = static_cast<unsigned short>(iterm->get_literal_index());
            if (input(atom, partner, index) == nullptr)
                refuse(atom, std::string("its ") + (port == 7 ? "clock" : "clock enable") + " " +
                                 std::to_string(index) + " (input port " + std::to_string(port) +
                                 ") is connected, but not its " + (port == 7 ? "clock enable" : "clock") + " " +
                                 std::to_string(index) + " (input port " + std::to_string(partner) + "); " +
                                 block_words(atoms) + " takes a register's clock and clock enable as a pair");
        }
}

// A routed clock reaches a block on one line pair, with one clock enable: the registers of a block that
// take the same routed clock take the same clock enable. A constant clock takes the line pair of its
// routed clock enable, so registers that take the same routed clock enable, one of them with a constant
// clock, take the same clock.
void clock_enables_agree(const ASMMAC_BLOCK_ATOMS& atoms) {
    struct FIRST {
        const CDB_ATOM_NODE* atom;
        unsigned index;
        DRIVER partner;
    };
    // (routed port: 7 or 8, block, its source and inversion) -> the first register taking it
    std::map<std::pair<std::pair<int, unsigned>, std::pair<const CDB_ATOM_OTERM*, bool>>, FIRST> firsts;
    for (std::size_t k = 0; k < atoms.atoms.size(); ++k) {
        const CDB_ATOM_NODE* atom = atoms.atoms[k];
        for (unsigned place = 0; place < atom->get_number_of_iterms(); ++place) {
            const CDB_ATOM_ITERM* iterm = atom->get_input_term(place);
            const int port = iterm == nullptr ? -1 : static_cast<int>(iterm->get_port_type());
            if ((port != 7 && port != 8) || !iterm->is_connected())
                continue;
            const auto index = static_cast<unsigned>(iterm->get_literal_index());
            const DRIVER routed = driver_of(atom, port, index);
            if (routed.source == nullptr)
                continue;
            const int partner = port == 7 ? 8 : 7;
            const FIRST own{atom, index, driver_of(atom, partner, index)};
            const auto found = firsts.emplace(std::make_pair(std::make_pair(port, atoms.blocks[k]),
                                                             std::make_pair(routed.source, routed.inverted)),
                                              own);
            const FIRST& first = found.first->second;
            if (found.second || first.partner == own.partner)
                continue;
            // Two routed clocks with one routed clock enable take two line pairs, the enable on both; only
            // a constant clock goes with its enable's line and must then be that line's clock.
            if (port == 8 && first.partner.source != nullptr && own.partner.source != nullptr)
                continue;
            const char* name = port == 7 ? "clock" : "clock enable";
            const char* other = port == 7 ? "clock enables" : "clocks";
            refuse(atom, std::string("its ") + name + " " + std::to_string(own.index) + " (input port " +
                             std::to_string(port) + ") is the " + name + " " + std::to_string(first.index) +
                             " of " + asmmac_dsp_atom_words(first.atom) +
                             " in the same DSP block, but the two take other " + other + " (input port " +
                             std::to_string(partner) + "); " + block_words(atoms) +
                             " takes one clock enable with each clock");
        }
    }
}

// ---- widths within a group ----

// The multipliers of one mac_out sit in one half of a block, which has one base width.
void group_width_agrees(const ASMMAC_BLOCK_ATOMS& atoms) {
    std::map<const CDB_ATOM_NODE*, const CDB_ATOM_NODE*> first_of; // mac_out -> its first multiplier
    for (const CDB_ATOM_NODE* atom : atoms.atoms) {
        const CDB_ATOM_NODE* mac_out = atom->is_mac_mult() ? mac_out_of(atom) : nullptr;
        if (mac_out == nullptr)
            continue;
        const CDB_ATOM_NODE* first = first_of.emplace(mac_out, atom).first->second;
        const unsigned width = CUT_MAC_UTIL::get_base_width(atom);
        const unsigned first_width = CUT_MAC_UTIL::get_base_width(first);
        if (width != first_width)
            refuse(atom, "base width " + std::to_string(width) + " (CGA_UINT_MAC_BASE_WIDTH), but " +
                             asmmac_dsp_atom_words(first) + ", which feeds the same DSP output atom \"" +
                             mac_out->get_name() + "\", has " + std::to_string(first_width) + "; " +
                             block_words(atoms) + " takes one base width in each half");
    }
}

// ---- sign agreement within a block ----

// The input registers of the signs are one per block: every atom of a block that reads a sign registers
// it alike (registered or not, and on the same clock and clear lines).
void sign_registers_agree(const ASMMAC_BLOCK_ATOMS& atoms) {
    struct FIRST {
        const CDB_ATOM_NODE* atom;
        bool registered;
        DRIVER clock;
        DRIVER clear;
    };
    std::map<std::pair<unsigned, int>, FIRST> firsts; // (block, sign port) -> the first atom reading it
    for (std::size_t k = 0; k < atoms.atoms.size(); ++k) {
        const CDB_ATOM_NODE* atom = atoms.atoms[k];
        if (!reads_signs(atom))
            continue;
        for (int port : {169, 170}) {
            FIRST own{atom, CUT_MAC_UTIL::is_input_port_registered(atom, in(port)), {}, {}};
            if (own.registered) {
                own.clock = driver_of(atom, 7, CUT_MAC_UTIL::get_input_port_clock(atom, in(port)));
                own.clear = driver_of(atom, 6, CUT_MAC_UTIL::get_input_port_clear(atom, in(port)));
            }
            const auto found = firsts.emplace(std::make_pair(atoms.blocks[k], port), own);
            const FIRST& first = found.first->second;
            if (found.second ||
                (first.registered == own.registered && (!own.registered || (first.clock == own.clock &&
                                                                            first.clear == own.clear))))
                continue;
            const auto state = [](const FIRST& f) { return f.registered ? "registered" : "not registered"; };
            refuse(atom, std::string("its ") + CONTROL_NAMES.at(port) + " (input port " + std::to_string(port) + ") is " +
                             (own.registered && first.registered
                                  ? std::string("registered on other clock or clear lines than")
                                  : std::string(state(own)) + " (CGA_UINT_VEC_MAC_INPUT_REGISTERS), but " +
                                        state(first) + " in") +
                             " " + asmmac_dsp_atom_words(first.atom) + " of the same DSP block; " +
                             block_words(atoms) + " has one register for each sign");
        }
    }
}

// ---- scan chains ----

// A multiplier operand fed from another multiplier's scan output (operand A: input port 12, and on Tavix
// and Calvex its scan input 273, from scan output 106; operand B: 13 and 274 from 107) is fed by it alone,
// bit i from bit i of one multiplier's scan output of its side, and on a Korrin block over every bit of
// the base width (Tavix and Calvex blocks leave the bits they are not given open; Grendal's twin blocks
// cascade a half's multipliers over every bit, as Korrin's do). The two multipliers (but for the twin
// blocks) give the operand one original width, and two links of one Korrin or Tavix block register the
// operand on the same clock and clock enable.
void scan_chain_shape(const ASMMAC_BLOCK_ATOMS& atoms) {
    const bool skip_clocks = cfg_is_on("mac_skip_scan_chain_clock_check", false);
    const bool twin = atoms.base_family == 42 || atoms.base_family == 50 || atoms.base_family == 51;
    const bool whole = atoms.base_family == 56 || twin;
    const bool clocks = atoms.base_family == 56 || atoms.base_family == 6;
    const std::vector<int> ports =
        whole ? std::vector<int>{12, 13} : std::vector<int>{12, 13, 273, 274};
    for (std::size_t k = 0; k < atoms.atoms.size(); ++k) {
        const CDB_ATOM_NODE* atom = atoms.atoms[k];
        if (!atom->is_mac_mult())
            continue;
        const unsigned width = CUT_MAC_UTIL::get_base_width(atom);
        for (int port : ports) {
            const bool a_side = port == 12 || port == 273;
            const int scan_out = a_side ? 106 : 107;
            const CDB_ATOM_NODE* upstream = nullptr;
            bool plain = false;
            int first_open = -1;
            for (unsigned bit = 0; bit < width; ++bit) {
                const CDB_ATOM_ITERM* iterm = input(atom, port, static_cast<unsigned short>(bit));
                const CDB_ATOM_OTERM* source = iterm == nullptr ? nullptr : iterm->get_source();
                const CDB_ATOM_NODE* node = source == nullptr ? nullptr : source->get_my_node();
                if (iterm == nullptr) {
                    if (first_open < 0)
                        first_open = static_cast<int>(bit);
                    continue;
                }
                const bool own_side =
                    source != nullptr && source->is_used_as(static_cast<DB_OUTPUT_PORT_TYPE>(scan_out));
                const int other_out = a_side ? 107 : 106;
                const bool other_side =
                    source != nullptr && source->is_used_as(static_cast<DB_OUTPUT_PORT_TYPE>(other_out));
                const bool scanned = node != nullptr && node->is_mac_mult() && (own_side || other_side);
                if (!scanned) {
                    plain = true;
                    continue;
                }
                if (!own_side || other_side)
                    refuse(atom, "its operand bit " + std::to_string(bit) + " (input port " +
                                     std::to_string(port) + ") comes from the scan output port " +
                                     std::to_string(other_out) + " of " + asmmac_dsp_atom_words(node) + "; " +
                                     block_words(atoms) + " scans this operand from scan output port " +
                                     std::to_string(scan_out));
                if (upstream != nullptr && node != upstream)
                    refuse(atom, "its operand (input port " + std::to_string(port) + ") takes bit " +
                                     std::to_string(bit) + " from the scan output of " + asmmac_dsp_atom_words(node) +
                                     " and others from " + asmmac_dsp_atom_words(upstream) + "; " +
                                     block_words(atoms) + " feeds a scanned operand from one multiplier");
                upstream = node;
                if (source->get_literal_index() != bit)
                    refuse(atom, "its operand bit " + std::to_string(bit) + " (input port " + std::to_string(port) +
                                     ") comes from scan output bit " + std::to_string(source->get_literal_index()) +
                                     " of " + asmmac_dsp_atom_words(node) + "; " + block_words(atoms) +
                                     " scans an operand bit for bit");
            }
            if (upstream == nullptr)
                continue;
            if (plain || (whole && first_open >= 0))
                refuse(atom, "its operand (input port " + std::to_string(port) + ") is partly fed from the scan output (port " +
                                 std::to_string(scan_out) + ") of " + asmmac_dsp_atom_words(upstream) +
                                 (plain ? " and partly from other signals" : ", bit " + std::to_string(first_open) +
                                                                                 " left unconnected") +
                                 "; " + block_words(atoms) +
                                 (whole ? " scans an operand whole, all " + std::to_string(width) + " bits"
                                        : std::string(" scans an operand from one multiplier alone")));
            // The twin blocks take a half's cascade by the base width, whatever widths the operands had.
            const unsigned own_width = CUT_MAC_UTIL::get_input_port_original_width(atom, in(port));
            const unsigned up_width = CUT_MAC_UTIL::get_input_port_original_width(upstream, in(port));
            if (!twin && own_width != up_width)
                refuse(atom, "its operand (input port " + std::to_string(port) + ") has original width " +
                                 std::to_string(own_width) + " (CGA_UINT_VEC_MAC_ORIGINAL_WIDTHS), but " +
                                 asmmac_dsp_atom_words(upstream) + ", which scans it in, gives that port " +
                                 std::to_string(up_width) + "; " + block_words(atoms) +
                                 " scans an operand between multipliers of one original width");
            const auto up = std::find(atoms.atoms.begin(), atoms.atoms.end(), upstream);
            const bool same_block = up != atoms.atoms.end() && atoms.blocks[up - atoms.atoms.begin()] == atoms.blocks[k];
            if (!clocks || !same_block || skip_clocks)
                continue;
            const unsigned own_clock = CUT_MAC_UTIL::get_input_port_clock(atom, in(port));
            const unsigned up_clock = CUT_MAC_UTIL::get_input_port_clock(upstream, in(port));
            const bool own_connected = input(atom, 7, static_cast<unsigned short>(own_clock)) != nullptr;
            const bool up_connected = input(upstream, 7, static_cast<unsigned short>(up_clock)) != nullptr;
            if (own_connected && up_connected &&
                (!(driver_of(atom, 7, own_clock) == driver_of(upstream, 7, up_clock)) ||
                 !(driver_of(atom, 8, own_clock) == driver_of(upstream, 8, up_clock))))
                refuse(atom, "its operand (input port " + std::to_string(port) + ") is scanned from " +
                                 asmmac_dsp_atom_words(upstream) +
                                 " in the same DSP block, but the two register it on different clocks or clock "
                                 "enables; " + block_words(atoms) + " clocks the links of a scan chain alike");
        }
    }
}

// The families the module assembles through the MAC model.
const std::vector<int> EVERY_FAMILY = {56, 6, 14, 15, 44, 42, 50, 51, 31, 32, 30};

const std::vector<ASMMAC_BLOCK_RULE> RULES = {
    {"korrin_parvex_calvex_structure",
     {56, 14, 15, 44, 30},
     "Korrin, Parvex, Calvex",
     "the block's modes, register controls, connections, one width and mode a block, one inversion a control",
     korrin_parvex_calvex_structure},
    {"grendal_structure",
     {42, 50, 51},
     "Grendal",
     "register controls, the mode's round and saturate widths, signs, products, cascades, switched signs",
     grendal_structure},
    {"rlx_structure",
     {31, 32},
     "RLX",
     "signs, products, the modes and the structured-ASIC cell",
     rlx_structure},
    {"data_input_polarity", EVERY_FAMILY, "every family",
     "a multiplier's data inputs, and the scan inputs and selects the model reads, are not inverted and take "
     "a "
     "constant only at the level they read",
     data_input_polarity},
    {"mode_reads_controls",
     {56, 6, 14, 15, 44},
     "Korrin, Tavix, Parvex",
     "the signs and the controls a mac_out's mode reads are connected",
     mode_reads_controls},
    {"tavix_unread_controls",
     {6},
     "Tavix",
     "the controls a mac_out's mode does not read are unconnected or constant",
     tavix_unread_controls},
    {"tavix_control_polarity",
     {6},
     "Tavix",
     "the controls the block reads are not inverted where the atom cannot invert them, and take a constant "
     "only "
     "at the level they read",
     tavix_control_polarity},
    {"tavix_pipeline_reset",
     {6},
     "Tavix",
     "the first multiplier of a half whose pipeline the block resets does not register its product",
     tavix_pipeline_reset},
    {"grendal_scan_out_delay",
     {42, 50, 51},
     "Grendal",
     "a cascade's registered scan output is delayed only in the chain-out modes, where it does not reach the "
     "core",
     grendal_scan_out_delay},
    {"twin_unread_controls",
     {42, 50, 51, 31, 32},
     "Grendal, RLX",
     "the controls a mac_out's mode does not read are unconnected or constant",
     twin_unread_controls},
    {"register_controls_connected",
     {56, 6, 14, 15, 44, 42, 50, 51, 31, 32},
     "Korrin, Tavix, Parvex, Grendal, RLX",
     "a register's clock and clear inputs are connected",
     register_controls_connected},
    {"product_feeds_mac_out", EVERY_FAMILY, "every family",
     "a multiplier's product feeds one DSP output atom", product_feeds_mac_out},
    {"sign_drivers_agree", EVERY_FAMILY, "every family",
     "the atoms that share a sign line (a block's, a half-block's or a mac_out's, by family) take each sign "
     "from "
     "one driver",
     sign_drivers_agree},
    {"clock_enable_pairs",
     {56, 6, 14, 15, 44, 42, 50, 51, 31, 32},
     "Korrin, Tavix, Parvex, Grendal, RLX",
     "a register's clock and clock enable are connected together",
     clock_enable_pairs},
    {"clock_enables_agree",
     {56, 6, 42, 50, 51, 31, 32},
     "Korrin, Tavix, Grendal, RLX",
     "the registers of a block that take the same routed clock take the same clock enable, and those that "
     "take the same routed clock enable, one with a constant clock, the same clock",
     clock_enables_agree},
    {"group_width_agrees",
     {42, 50, 51, 31, 32},
     "Grendal, RLX",
     "the multipliers of a mac_out have one base width",
     group_width_agrees},
    {"registered_accumulator",
     {56, 6},
     "Korrin, Tavix",
     "an accumulator registers its output",
     registered_accumulator},
    {"accumulator_width", {56}, "Korrin", "an accumulator's multipliers are 18 bits wide", accumulator_width},
    {"sign_registers_agree",
     {56},
     "Korrin",
     "the atoms of a block register each sign alike",
     sign_registers_agree},
    {"scan_chain_shape",
     {56, 6, 30, 42, 50, 51},
     "Korrin, Tavix, Calvex, Grendal",
     "a scanned operand is fed bit for bit from one multiplier's scan output of its side alone (on Korrin "
     "and Grendal over its whole width), between multipliers of one original width (but on Grendal), and "
     "the links of a Korrin or Tavix block clock it alike",
     scan_chain_shape},
};

} // namespace

const std::vector<ASMMAC_BLOCK_RULE>& asmmac_block_rules() {
    return RULES;
}

void asmmac_check_block_rules(const CDB_CHIP_DB_ENTRY* chip) {
    const CDB_ATOM_NETLIST* netlist = chip != nullptr ? chip->get_atom_netlist() : nullptr;
    const DEV_DIE_INFO* die = ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
    if (netlist == nullptr || die == nullptr)
        return;
    const int family = static_cast<int>(ASM_MODEL::s_base_family);
    const auto name = FAMILY_NAMES.find(family);
    if (name == FAMILY_NAMES.end())
        return;
    ASMMAC_BLOCK_ATOMS atoms;
    atoms.chip = chip;
    atoms.family = name->second;
    atoms.base_family = family;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list())
        if (atom != nullptr && (atom->is_mac_mult() || atom->is_mac_out()) && atom->get_location_index() != NOT_PLACED) {
            atoms.atoms.push_back(atom);
            atoms.blocks.push_back(die->get_container(atom->get_location_index()));
        }
    for (const ASMMAC_BLOCK_RULE& rule : RULES)
        if (std::find(rule.families.begin(), rule.families.end(), family) != rule.families.end())
            rule.check(atoms);
}

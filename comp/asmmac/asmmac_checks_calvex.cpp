// The checks of placed DSP atoms against what a Calvex DSP block takes (see asmmac_checks.h).
#include "asmmac_checks.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_die_info.h"
#include "netutil/cut_mac_util.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr ulong32 NOT_PLACED = 0xFFFFFFFFu;
constexpr unsigned short NO_BUS_INDEX = 65535;
// The clock (and clock-enable) and clear lines of a Calvex DSP block.
constexpr unsigned REGISTER_CONTROLS = 4;

DB_INPUT_PORT_TYPE P(int n) {
    return static_cast<DB_INPUT_PORT_TYPE>(n);
}

std::string atom_words(const CDB_ATOM_NODE* atom) {
    return asmmac_dsp_atom_words(atom);
}

[[noreturn]] void refuse(const CDB_ATOM_NODE* atom, const std::string& fault) {
    asmmac_refuse_dsp_atom(atom, fault);
}

const CDB_ATOM_ITERM* connected(const CDB_ATOM_NODE* atom, int port, unsigned short index) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(P(port), index);
    return iterm != nullptr && iterm->is_connected() ? iterm : nullptr;
}

std::string input_words(int port, unsigned short index) {
    return "input port " + std::to_string(port) + (index == NO_BUS_INDEX ? "" : ", index " + std::to_string(index));
}

// What a mac_out of each mode reads: the inputs it needs and those it must not take from a routed signal.
struct MODE_INPUTS {
    int cut_mode;
    const char* name;
    unsigned rows;
    std::vector<int> required;
    std::vector<int> absent;
};
const MODE_INPUTS MODES[] = {{0, "output only", 1, {}, {284, 285, 281, 282, 289, 293, 277}},
                             {1, "accumulator", 2, {169, 170, 277, 281}, {285, 282, 293}},
                             {3, "one adder", 2, {169, 170, 281}, {285, 282, 289, 293, 277}},
                             {5, "two adders", 4, {169, 170, 281, 282}, {}},
                             {7, "36 x 36", 4, {}, {}}};

const MODE_INPUTS* mode_inputs(const CDB_ATOM_NODE* mac_out) {
    for (const MODE_INPUTS& mode : MODES)
        if (mode.cut_mode == static_cast<int>(CUT_MAC_UTIL::get_mode(mac_out)))
            return &mode;
    return nullptr;
}

// The register controls: constants only (the fitted project does not say which block input a routed
// control enters), a clock and its enable both connected or neither.
void check_register_controls(const CDB_ATOM_NODE* atom) {
    for (unsigned short i = 0; i < 16; ++i) {
        for (int port : {6, 7, 8}) {
            const CDB_ATOM_ITERM* iterm = connected(atom, port, i);
            if (iterm == nullptr)
                continue;
            if (i >= REGISTER_CONTROLS)
                refuse(atom, "its register control " + input_words(port, i) +
                                 " is connected; a Calvex DSP block has register controls 0 to 3");
            if (!iterm->is_vcc_or_gnd())
                refuse(atom, "its register control " + input_words(port, i) +
                                 " is driven by a routed signal; a Calvex DSP block is assembled with constant "
                                 "clocks, clock enables and clears only");
        }
        if ((connected(atom, 7, i) == nullptr) != (connected(atom, 8, i) == nullptr))
            refuse(atom, "its clock (" + input_words(7, i) + ") and clock enable (" + input_words(8, i) +
                             ") are not both connected; a Calvex DSP register takes its clock and enable as a pair");
    }
}

// A used register takes a clock and a clear the atom connects.
void check_register(const CDB_ATOM_NODE* atom, const std::string& what, bool used, unsigned clock, unsigned clear) {
    if (!used)
        return;
    if (clock >= REGISTER_CONTROLS || connected(atom, 7, static_cast<unsigned short>(clock)) == nullptr)
        refuse(atom, "its " + what + " register uses clock " + std::to_string(clock) +
                         ", which the atom does not connect (input port 7)");
    if (clear >= REGISTER_CONTROLS || connected(atom, 6, static_cast<unsigned short>(clear)) == nullptr)
        refuse(atom, "its " + what + " register uses clear " + std::to_string(clear) +
                         ", which the atom does not connect (input port 6)");
}

void check_registers(const CDB_ATOM_NODE* atom) {
    const std::vector<int> inputs = atom->is_mac_mult() ? std::vector<int>{12, 13, 169, 170, 283, 289}
                                                        : std::vector<int>{169, 170, 277, 281, 282, 284, 285, 289};
    for (int port : inputs)
        check_register(atom, "port " + std::to_string(port) + " input", CUT_MAC_UTIL::is_input_port_registered(atom, P(port)),
                       CUT_MAC_UTIL::get_input_port_clock(atom, P(port)),
                       CUT_MAC_UTIL::get_input_port_clear(atom, P(port)));
    if (atom->is_mac_out())
        for (int port : {169, 170, 277, 281, 282, 284, 285, 289, 292, 293})
            check_register(atom, "port " + std::to_string(port) + " pipeline",
                           CUT_MAC_UTIL::is_pipeline_registered(atom, P(port)),
                           CUT_MAC_UTIL::get_pipeline_clock(atom, P(port)),
                           CUT_MAC_UTIL::get_pipeline_clear(atom, P(port)));
    const DB_OUTPUT_PORT_TYPE result = static_cast<DB_OUTPUT_PORT_TYPE>(3);
    check_register(atom, "result", CUT_MAC_UTIL::is_output_port_registered(atom, result),
                   CUT_MAC_UTIL::get_output_port_clock(atom, result), CUT_MAC_UTIL::get_output_port_clear(atom, result));
}

// A data or scan input bus fed by a multiplier's scan output is fed so on every connected bit, bit for bit,
// from the scan output of its side (106 for A, 107 for B) of one multiplier of the same original width.
void check_scan_buses(const CDB_ATOM_NODE* mult, bool accumulator) {
    for (int port : {12, 13, 273, 274}) {
        const int side = port == 12 || port == 273 ? 106 : 107;
        const CDB_ATOM_NODE* feeder = nullptr;
        bool plain = false;
        for (unsigned short b = 0; b < 18; ++b) {
            const CDB_ATOM_ITERM* iterm = connected(mult, port, b);
            if (iterm == nullptr || iterm->get_source() == nullptr)
                continue;
            const CDB_ATOM_OTERM* source = iterm->get_source();
            const CDB_ATOM_NODE* atom = source->get_my_node();
            if (atom == nullptr || !atom->is_mac_mult()) {
                plain = true;
                continue;
            }
            if (static_cast<int>(source->get_port_type()) != side || source->get_literal_index() != b ||
                (feeder != nullptr && feeder != atom))
                refuse(mult, input_words(port, b) + " comes from output port " +
                                 std::to_string(static_cast<int>(source->get_port_type())) + " bit " +
                                 std::to_string(source->get_literal_index()) + " of " + atom_words(atom) +
                                 "; a multiplier's scan-fed bus takes bit b from bit b of one multiplier's scan "
                                 "output " + std::to_string(side));
            feeder = atom;
        }
        if (feeder == nullptr)
            continue;
        if (connected(mult, port, 0) == nullptr)
            refuse(mult, "input port " + std::to_string(port) + " is scan-fed from " + atom_words(feeder) +
                             " but leaves its bit 0 open; a scan-fed bus starts at bit 0");
        if (plain)
            refuse(mult, "input port " + std::to_string(port) + " takes some bits from the scan output of " +
                             atom_words(feeder) + " and others from general routing; a bus is scan-fed whole or not at all");
        if (CUT_MAC_UTIL::get_input_port_original_width(mult, P(port)) !=
            CUT_MAC_UTIL::get_input_port_original_width(feeder, P(port)))
            refuse(mult, "input port " + std::to_string(port) + " is scan-fed from " + atom_words(feeder) +
                             " of another original width (CGA_UINT_VEC_MAC_ORIGINAL_WIDTHS)");
        if (accumulator)
            refuse(mult, "input port " + std::to_string(port) +
                             " is scan-fed in an accumulator block, which this assembler does not take");
    }
}

// What the atoms of one block share: the sign inputs, the round and saturate inputs of a pair of rows, the
// base width, and the sign registers.
struct BLOCK_FACTS {
    const CDB_ATOM_NODE* first = nullptr;
    unsigned width = 0;
    const CDB_ATOM_NODE* width_atom = nullptr;
    // (port, element) -> the atom that stated it, its source (null for a constant) and inversion.
    struct STATED {
        const CDB_ATOM_NODE* atom;
        const CDB_ATOM_OTERM* source;
        bool inverted;
        bool constant_high;
        bool registered;
    };
    std::map<std::pair<int, unsigned>, STATED> shared;
};

void check_shared(const CDB_ATOM_NODE* atom, int port, unsigned element, bool optional, BLOCK_FACTS& block) {
    const CDB_ATOM_ITERM* iterm = connected(atom, port, NO_BUS_INDEX);
    BLOCK_FACTS::STATED stated{atom, nullptr, false, false, CUT_MAC_UTIL::is_input_port_registered(atom, P(port))};
    if (iterm == nullptr && !optional)
        return;
    if (iterm != nullptr) {
        stated.source = iterm->is_vcc_or_gnd() ? nullptr : iterm->get_source();
        stated.inverted = iterm->is_inverted();
        stated.constant_high = iterm->is_vcc();
    }
    const auto found = block.shared.emplace(std::make_pair(port, element), stated);
    if (found.second)
        return;
    const BLOCK_FACTS::STATED& first = found.first->second;
    if (first.source != stated.source || (stated.source != nullptr && first.inverted != stated.inverted) ||
        (stated.source == nullptr && first.constant_high != stated.constant_high) || first.registered != stated.registered)
        refuse(atom, "its " + input_words(port, NO_BUS_INDEX) + " differs from that of " + atom_words(first.atom) +
                         " (source, level or input register); the atoms of a Calvex DSP block share it");
}

void check_atom(const CDB_ATOM_NODE* atom, BLOCK_FACTS& block, const DEV_DIE_INFO& die) {
    const bool mult = atom->is_mac_mult();
    const CDB_ATOM_NODE* mac_out = atom;
    if (mult) {
        const CDB_ATOM_OTERM* product = atom->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(3), 0);
        const unsigned fanout = product == nullptr ? 0 : product->get_number_of_fanout();
        const CDB_ATOM_ITERM* sink = fanout == 1 ? product->get_first_fanout() : nullptr;
        if (sink == nullptr || !sink->get_my_node()->is_mac_out())
            refuse(atom, "its product (output port 3, bit 0) drives " + std::to_string(fanout) +
                             " inputs; it must drive one input of a DSP output atom");
        mac_out = sink->get_my_node();
    } else {
        const CDB_ATOM_ITERM* data = connected(atom, 12, 0);
        if (data == nullptr || data->get_source() == nullptr || !data->get_source()->get_my_node()->is_mac_mult())
            refuse(atom, "its data input (port 12, index 0) is not driven by a DSP multiplier atom's product");
    }
    const MODE_INPUTS* mode = mode_inputs(mac_out);
    if (mode == nullptr)
        refuse(mac_out, "its mode (CGA_UINT_MAC_MODE) is " + std::to_string(static_cast<int>(CUT_MAC_UTIL::get_mode(mac_out))) +
                            "; a Calvex DSP block works as output only (0), accumulator (1), one adder (3), two "
                            "adders (5) or 36 x 36 (7)");
    check_register_controls(atom);
    check_registers(atom);
    if (mult) {
        const unsigned width = CUT_MAC_UTIL::get_base_width(atom);
        if (width != 9 && width != 18)
            refuse(atom, "base width " + std::to_string(width) +
                             " (CGA_UINT_MAC_BASE_WIDTH); a Calvex DSP multiplier is 9 or 18 bits wide");
        if (block.width_atom == nullptr) {
            block.width_atom = atom;
            block.width = width;
        } else if (width != block.width) {
            refuse(atom, "base width " + std::to_string(width) + ", but " + atom_words(block.width_atom) +
                             " in the same DSP block has " + std::to_string(block.width) +
                             "; a Calvex DSP block takes one base width");
        }
        if (CUT_MAC_UTIL::is_bypass_multiplier(atom) && mode->cut_mode == 1 && width != 18)
            refuse(atom, "is a bypass multiplier of base width " + std::to_string(width) +
                             "; a Calvex accumulator block bypasses 18-bit multipliers only");
        for (int port : {169, 170})
            if (connected(atom, port, NO_BUS_INDEX) == nullptr)
                refuse(atom, "its sign (" + input_words(port, NO_BUS_INDEX) +
                                 ") is not connected; a Calvex DSP block reads it");
        if (mode->cut_mode != 7)
            check_scan_buses(atom, mode->cut_mode == 1);
        for (int port : {169, 170})
            check_shared(atom, port, 0, false, block);
        // The multiplier's row counts down from the top of its mac_out's block (4 rows above the output
        // site); the round and saturate inputs are kept per pair of rows.
        DEV_LOCATION site, out;
        if (mac_out->get_location_index() == NOT_PLACED || !die.get_location(atom->get_location_index(), site) ||
            !die.get_location(mac_out->get_location_index(), out) ||
            die.get_container(atom->get_location_index()) != die.get_container(mac_out->get_location_index()))
            refuse(atom, "is not placed in the DSP block of " + atom_words(mac_out) + ", whose data input it drives");
        const long long rise = static_cast<long long>(site[DEV_LOCATION_Y]) - out[DEV_LOCATION_Y];
        if (rise < 1 || rise > 4 || static_cast<unsigned>(4 - rise) >= mode->rows)
            refuse(atom, "sits " + std::to_string(rise) + " rows above its block's output site; a Calvex block in the " +
                             mode->name + " mode takes multipliers on rows 0 to " + std::to_string(mode->rows - 1) +
                             " (1 to " + std::to_string(mode->rows) + " rows below the block's top)");
        const unsigned row = static_cast<unsigned>(4 - rise);
        if (mode->cut_mode != 7)
            for (int port : {283, 289})
                check_shared(atom, port, row / 2, true, block);
        return;
    }
    for (int port : mode->required)
        if (connected(atom, port, NO_BUS_INDEX) == nullptr)
            refuse(atom, "its " + input_words(port, NO_BUS_INDEX) + " is not connected; a Calvex DSP block reads it in the " +
                             mode->name + " mode");
    for (int port : mode->absent) {
        const CDB_ATOM_ITERM* iterm = connected(atom, port, NO_BUS_INDEX);
        if (iterm != nullptr && !iterm->is_vcc_or_gnd())
            refuse(atom, "its " + input_words(port, NO_BUS_INDEX) + " is driven by a routed signal; a Calvex DSP block has no such input in the " +
                             mode->name + " mode (tie it off or leave it open)");
    }
    if (mode->cut_mode != 7 && mode->cut_mode != 0)
        for (int port : {169, 170})
            check_shared(atom, port, 0, false, block);
}

} // namespace

void asmmac_check_placed_calvex_atoms(const CDB_ATOM_NETLIST& netlist, const DEV_DIE_INFO& die) {
    std::map<ulong32, BLOCK_FACTS> blocks; // by the DSP block's gid
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list()) {
        if (atom == nullptr || !(atom->is_mac_mult() || atom->is_mac_out()) ||
            atom->get_location_index() == NOT_PLACED)
            continue;
        check_atom(atom, blocks[die.get_container(atom->get_location_index())], die);
    }
}

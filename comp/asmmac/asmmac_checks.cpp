// The checks of placed DSP atoms against what a Korrin or Parvex DSP block takes (see asmmac_checks.h).
#include "asmmac_checks.h"

#include "asmcc_model_export.h"
#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_die_info.h"
#include "netutil/cut_mac_util.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr ulong32 NOT_PLACED = 0xFFFFFFFFu;
// The mode bits of a mac_out, in the order the block reads them.
constexpr int MODE_BITS[] = {30, 31, 33, 35, 37};

// What a family's DSP block takes.
struct BLOCK_RULES {
    const char* name;           // "a <name> DSP block"
    ulong32 register_controls;  // the logical clocks and clears, indexes 0 to n - 1
    bool mode_bits;             // a mac_out's mode is its first mode bit (else its mode setting)
    bool output_only;           // a mac_out only passes the product out (mode 0)
    bool one_control_line;      // one clock, one clock enable and one clear line: one driver each
};
const BLOCK_RULES KORRIN_RULES = {"Korrin", 4, true, false, false};
const BLOCK_RULES PARVEX_RULES = {"Parvex", 1, false, true, true};

const BLOCK_RULES* rules_of(int base_family) {
    switch (base_family) {
    case 56:
        return &KORRIN_RULES;
    case 14:
    case 15:
    case 44:
        return &PARVEX_RULES;
    default:
        return nullptr;
    }
}

// The mac_out setting that asks for rounding or saturation, which neither block has.
constexpr int ROUND_SATURATE = CUT_MAC_SETTING_ROUND_SATURATE;

// The register lists: [port, clock, clear] triples.
struct REGISTER_LIST {
    int id;
    const char* name;
    const char* port_kind;
};
const REGISTER_LIST REGISTER_LISTS[] = {
    {CUT_MAC_SETTING_INPUT_REGISTERS, "CGA_UINT_VEC_MAC_INPUT_REGISTERS", "input"},
    {CUT_MAC_SETTING_PIPELINE_REGISTERS, "CGA_UINT_VEC_MAC_PIPELINE_REGISTERS", "input"},
    {CUT_MAC_SETTING_OUTPUT_REGISTERS, "CGA_UINT_VEC_MAC_OUTPUT_REGISTERS", "input"},
    {CUT_MAC_SETTING_REGISTERED_OUTPUTS, "CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS", "output"},
};

// The register controls a source drives on one line of the block: clear, clock and clock enable.
const std::map<int, const char*> CONTROL_PORTS = {{6, "clear"}, {7, "clock"}, {8, "clock enable"}};

std::string atom_words(const CDB_ATOM_NODE* atom) {
    return asmmac_dsp_atom_words(atom);
}

[[noreturn]] void refuse(const CDB_ATOM_NODE* atom, const std::string& fault) {
    asmmac_refuse_dsp_atom(atom, fault);
}

// The first mode bit the mac_out sets; -1 when none.
int mode_bit(const CDB_ATOM_NODE* mac_out) {
    for (int bit : MODE_BITS)
        if (mac_out->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(bit)))
            return bit;
    return -1;
}

void check_mode(const CDB_ATOM_NODE* mac_out, const BLOCK_RULES& rules) {
    if (rules.mode_bits && mode_bit(mac_out) < 0)
        refuse(mac_out, "sets none of the mode bits 30 (output only), 31 (accumulator), 33 (one adder), 35 "
                        "(two adders) and 37 (36 x 36) that a " +
                            std::string(rules.name) + " DSP block reads its mode from (\"bits\")");
    const CUT_MAC_MODE_ENUM mode = CUT_MAC_UTIL::get_mode(mac_out);
    if (rules.output_only && mode != CUT_MAC_MODE_OUTPUT_ONLY)
        refuse(mac_out, "its mode is " + std::to_string(static_cast<int>(mode)) +
                            " (CGA_UINT_MAC_MODE); a " + rules.name +
                            " DSP block only passes its product out (mode 0, output only)");
}

// Neither block rounds or saturates: a mac_out that asks for it is refused rather than assembled without.
void check_no_round_saturate(const CDB_ATOM_NODE* mac_out, const BLOCK_RULES& rules) {
    const std::vector<ulong32> records = asmmac_uint_vector(mac_out, ROUND_SATURATE);
    if (records.empty())
        return;
    refuse(mac_out, "CGA_UINT_VEC_MAC_ROUND_SATURATE asks for rounding or saturation of input port " +
                        std::to_string(records[0]) + "; a " + rules.name +
                        " DSP block has neither rounding nor saturation");
}

void check_register_lists(const CDB_ATOM_NODE* atom, const BLOCK_RULES& rules) {
    for (const REGISTER_LIST& list : REGISTER_LISTS) {
        const std::vector<ulong32> values = asmmac_uint_vector(atom, list.id);
        for (std::size_t i = 0; i + 3 <= values.size(); i += 3)
            for (std::size_t k = 1; k <= 2; ++k)
                if (values[i + k] >= rules.register_controls)
                    refuse(atom, std::string(list.name) + " gives " + list.port_kind + " port " +
                                     std::to_string(values[i]) + " " + (k == 1 ? "clock " : "clear ") +
                                     std::to_string(values[i + k]) + "; a " + rules.name + " DSP block has " +
                                     (rules.register_controls == 1
                                          ? std::string("one clock and one clear, index 0")
                                          : "clocks and clears 0 to " +
                                                std::to_string(rules.register_controls - 1)));
    }
}

// Each group's product reaches its mac_out (the inputs a mode reads are a row of the block rules).
void check_connections(const CDB_ATOM_NODE* atom) {
    if (atom->is_mac_mult()) {
        const CDB_ATOM_OTERM* product = atom->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(3), 0);
        const unsigned fanout = product == nullptr ? 0 : product->get_number_of_fanout();
        const CDB_ATOM_ITERM* sink = fanout == 1 ? product->get_first_fanout() : nullptr;
        if (sink == nullptr)
            refuse(atom, "its product (output port 3, bit 0) drives " + std::to_string(fanout) +
                             " inputs; it must drive one, the data input (port 12) of a DSP output atom");
        if (!sink->get_my_node()->is_mac_out() || static_cast<int>(sink->get_port_type()) != 12)
            refuse(atom, "its product (output port 3, bit 0) drives input port " +
                             std::to_string(static_cast<int>(sink->get_port_type())) + " of atom \"" +
                             sink->get_my_node()->get_name() + "\" (id " +
                             std::to_string(sink->get_my_node()->get_id()) +
                             "); it must drive the data input (port 12) of a DSP output atom");
        return;
    }
    const CDB_ATOM_ITERM* data = atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(12), 0);
    if (data == nullptr || data->get_source() == nullptr || !data->get_source()->get_my_node()->is_mac_mult())
        refuse(atom, "its data input (port 12, index 0) is not driven by a DSP multiplier atom's product");
}

// What the first atom of a block stated, which every later one must repeat.
struct BLOCK_FACTS {
    const CDB_ATOM_NODE* first_multiplier = nullptr;
    unsigned width = 0;
    const CDB_ATOM_NODE* first_output = nullptr;
    int mode_bit = -1;
    // (control port, source) -> the first input the source drives and its inversion.
    std::map<std::pair<int, const CDB_ATOM_OTERM*>, std::pair<const CDB_ATOM_ITERM*, bool>> controls;
    // Blocks with one line per control: control port -> the first connected input of that kind.
    std::map<int, const CDB_ATOM_ITERM*> lines;
};

// What drives a connected control input, as the block's line sees it: its source or constant level, and
// its inversion.
std::string driver_words(const CDB_ATOM_ITERM* iterm) {
    if (iterm->get_source() == nullptr)
        return iterm->is_logical_vcc() ? "the constant 1" : "the constant 0";
    const CDB_ATOM_NODE* node = iterm->get_source()->get_my_node();
    return std::string(iterm->is_inverted() ? "inverted " : "") + "atom \"" + node->get_name() + "\" (id " +
           std::to_string(node->get_id()) + ")";
}

bool same_driver(const CDB_ATOM_ITERM* a, const CDB_ATOM_ITERM* b) {
    if (a->get_source() != nullptr || b->get_source() != nullptr)
        return a->get_source() == b->get_source() && a->is_inverted() == b->is_inverted();
    return a->is_logical_vcc() == b->is_logical_vcc();
}

void check_block_agreement(const CDB_ATOM_NODE* atom, BLOCK_FACTS& block, const BLOCK_RULES& rules) {
    if (atom->is_mac_mult()) {
        const unsigned width = CUT_MAC_UTIL::get_base_width(atom);
        if (block.first_multiplier == nullptr) {
            block.first_multiplier = atom;
            block.width = width;
        } else if (width != block.width) {
            refuse(atom, "base width " + std::to_string(width) + " (CGA_UINT_MAC_BASE_WIDTH), but " +
                             atom_words(block.first_multiplier) + " in the same DSP block has " +
                             std::to_string(block.width) + "; a " + rules.name +
                             " DSP block takes one base width");
        }
    } else {
        const int bit = mode_bit(atom);
        if (block.first_output == nullptr) {
            block.first_output = atom;
            block.mode_bit = bit;
        } else if (bit != block.mode_bit) {
            refuse(atom, "its mode is bit " + std::to_string(bit) + ", but " + atom_words(block.first_output) +
                             " in the same DSP block has bit " + std::to_string(block.mode_bit) +
                             "; a " + rules.name + " DSP block takes one mode");
        }
    }
    for (unsigned place = 0; place < atom->get_number_of_iterms(); ++place) {
        const CDB_ATOM_ITERM* iterm = atom->get_input_term(place);
        const int port = iterm == nullptr ? -1 : static_cast<int>(iterm->get_port_type());
        if (CONTROL_PORTS.count(port) == 0)
            continue;
        if (rules.one_control_line && iterm->is_connected()) {
            const auto line = block.lines.emplace(port, iterm);
            const CDB_ATOM_ITERM* first = line.first->second;
            if (!line.second && !same_driver(first, iterm))
                refuse(atom, std::string("its ") + CONTROL_PORTS.at(port) + " (port " + std::to_string(port) +
                                 ", index " + std::to_string(iterm->get_literal_index()) + ") is driven by " +
                                 driver_words(iterm) + ", but " +
                                 (first->get_my_node() == atom ? std::string("another of its inputs")
                                                               : atom_words(first->get_my_node())) +
                                 " in the same DSP block takes its " + CONTROL_PORTS.at(port) + " from " +
                                 driver_words(first) + "; a " + rules.name + " DSP block has one " +
                                 CONTROL_PORTS.at(port) + " line");
        }
        if (iterm->get_source() == nullptr)
            continue;
        const auto found = block.controls.emplace(std::make_pair(port, iterm->get_source()),
                                                  std::make_pair(iterm, iterm->is_inverted()));
        if (found.second || found.first->second.second == iterm->is_inverted())
            continue;
        const CDB_ATOM_NODE* other = found.first->second.first->get_my_node();
        refuse(atom, std::string("its ") + CONTROL_PORTS.at(port) + " (port " + std::to_string(port) + ", index " +
                         std::to_string(iterm->get_literal_index()) + ") is " +
                         (iterm->is_inverted() ? "inverted" : "not inverted") + ", but " +
                         (other == atom ? std::string("another of its inputs") : atom_words(other)) +
                         " in the same DSP block takes the same source " +
                         (iterm->is_inverted() ? "uninverted" : "inverted") +
                         "; a " + rules.name + " DSP block gives a source one line, with one inversion");
    }
}

} // namespace

std::vector<ulong32> asmmac_uint_vector(const CDB_ATOM_NODE* atom, int id) {
    std::vector<ulong32> values;
    const CGA_INTERFACE* settings = ASM_MODEL::s_cga_interface;
    long32 size = 0;
    if (settings == nullptr ||
        !settings->get_uint_vec_size(atom, static_cast<CGA_UINT_VEC_DATA_ENUM>(id), &size))
        return values;
    for (long32 pos = 0; pos < size; ++pos) {
        ulong32 value = 0;
        settings->get_uint_vec_data(atom, static_cast<CGA_UINT_VEC_DATA_ENUM>(id), static_cast<unsigned>(pos),
                                    &value);
        values.push_back(value);
    }
    return values;
}

void asmmac_check_placed_dsp_atoms(const CDB_CHIP_DB_ENTRY* chip) {
    const CDB_ATOM_NETLIST* netlist = chip != nullptr ? chip->get_atom_netlist() : nullptr;
    const DEV_DIE_INFO* die = ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
    if (netlist != nullptr && die != nullptr && static_cast<int>(ASM_MODEL::s_base_family) == 30) {
        asmmac_check_placed_calvex_atoms(*netlist, *die);
        return;
    }
    const BLOCK_RULES* rules = rules_of(static_cast<int>(ASM_MODEL::s_base_family));
    if (netlist == nullptr || die == nullptr || rules == nullptr)
        return;
    std::map<ulong32, BLOCK_FACTS> blocks; // by the DSP block's gid
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr || !(atom->is_mac_mult() || atom->is_mac_out()) ||
            atom->get_location_index() == NOT_PLACED)
            continue;
        if (atom->is_mac_out()) {
            check_mode(atom, *rules);
            check_no_round_saturate(atom, *rules);
        }
        check_register_lists(atom, *rules);
        check_connections(atom);
        check_block_agreement(atom, blocks[die->get_container(atom->get_location_index())], *rules);
    }
}

std::string asmmac_dsp_atom_words(const CDB_ATOM_NODE* atom) {
    return std::string(atom->is_mac_mult() ? "DSP multiplier" : "DSP output") + " atom \"" + atom->get_name() +
           "\" (id " + std::to_string(atom->get_id()) + ")";
}

void asmmac_refuse_dsp_atom(const CDB_ATOM_NODE* atom, const std::string& fault) {
    throw std::runtime_error(asmmac_dsp_atom_words(atom) + ": " + fault);
}

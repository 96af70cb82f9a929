// The checks of placed DSP atoms against what a Grendal-family DSP block takes (see asmmac_checks.h).
#include "asmmac_checks.h"

#include "asmcc_model_export.h"
#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "netutil/cut_mac_util.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr ulong32 NOT_PLACED = 0xFFFFFFFFu;
constexpr unsigned short NO_BUS_INDEX = 65535;
// The clocks and clears of a Grendal DSP block (its register-control lines).
constexpr ulong32 REGISTER_CONTROLS = 4;

DB_INPUT_PORT_TYPE in(int port) {
    return static_cast<DB_INPUT_PORT_TYPE>(port);
}

[[noreturn]] void refuse(const CDB_ATOM_NODE* atom, const std::string& fault) {
    asmmac_refuse_dsp_atom(atom, fault);
}

// The control inputs of a mac_out, by port, as the block names them.
const std::map<int, const char*> CONTROL_NAMES = {
    {277, "accumulator zero"}, {283, "round"},          {289, "saturate"},      {542, "zero chain-out"},
    {543, "loop zero"},        {544, "rotate"},         {545, "shift right"},   {546, "second round"},
    {547, "second saturate"}};

// What a mode of the block does with a mac_out: its name, the controls it cannot use (they must be
// unconnected or constant), whether it may cascade, and its rounding and saturation (round base, full
// round width, saturation base; 0: the mode neither rounds nor saturates).
struct MODE_RULE {
    int cut_mode;
    const char* name;
    std::vector<int> unused;
    bool cascades;
    unsigned round_base;
    unsigned round_full;
    unsigned sat_base;
};

// Output only goes by the base width: 9 and 12 bits leave rounding and saturation out, 18 bits have them.
const MODE_RULE OUTPUT_ONLY_NARROW = {0, "output only", {283, 289, 277, 543, 542, 545, 544}, false, 0, 0, 0};
const MODE_RULE MODE_RULES[] = {
    {0, "output only 18 x 18", {277, 543, 542, 545, 544}, true, 15, 36, 8},
    {1, "accumulator", {283, 543, 542, 545, 544}, true, 23, 44, 16},
    {2, "accumulator with chain-out", {543, 283, 545, 544}, true, 23, 44, 16},
    {3, "one adder", {277, 543, 542, 545, 544}, false, 15, 36, 8},
    {4, "loopback", {277, 542, 545, 544}, false, 15, 36, 8},
    {5, "two adders", {277, 543, 542, 545, 544}, true, 17, 38, 10},
    {6, "two adders with chain-out", {277, 543, 283, 545, 544}, true, 23, 44, 16},
    {7, "36 x 36", {283, 289, 277, 543, 542, 545, 544}, false, 0, 0, 0},
    {9, "shift", {283, 289, 277, 543, 542}, false, 0, 0, 0},
    {10, "double", {283, 289, 277, 543, 542, 545, 544}, false, 0, 0, 0},
};

const CDB_ATOM_NODE* feeding_multiplier(const CDB_ATOM_NODE* mac_out) {
    const CDB_ATOM_ITERM* data = mac_out->get_input_term_by_type(in(12), 0);
    const CDB_ATOM_OTERM* source = data == nullptr ? nullptr : data->get_source();
    const CDB_ATOM_NODE* mult = source == nullptr ? nullptr : source->get_my_node();
    return mult != nullptr && mult->is_mac_mult() ? mult : nullptr;
}

const MODE_RULE* rule_of(const CDB_ATOM_NODE* mac_out) {
    const int mode = static_cast<int>(CUT_MAC_UTIL::get_mode(mac_out));
    const CDB_ATOM_NODE* mult = feeding_multiplier(mac_out);
    if (mode == 0 && mult != nullptr && CUT_MAC_UTIL::get_base_width(mult) != 18)
        return &OUTPUT_ONLY_NARROW;
    for (const MODE_RULE& rule : MODE_RULES)
        if (rule.cut_mode == mode)
            return &rule;
    return nullptr;
}

// Driven by a routed signal (not unconnected, not a constant).
bool driven(const CDB_ATOM_NODE* atom, int port) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(in(port), NO_BUS_INDEX);
    if (iterm == nullptr)
        iterm = atom->get_input_term_by_type(in(port), 0);
    return iterm != nullptr && cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd();
}

void check_mac_out(const CDB_ATOM_NODE* mac_out) {
    const int mode = static_cast<int>(CUT_MAC_UTIL::get_mode(mac_out));
    if (feeding_multiplier(mac_out) == nullptr)
        refuse(mac_out, "its data input (port 12, index 0) is not driven by a DSP multiplier atom's product");
    // The project loader refuses the modes the block does not have.
    const MODE_RULE* rule = rule_of(mac_out);
    if (rule == nullptr)
        return;
    // The block reads the controls its mode uses through the core's polarity rule: a constant there must
    // reach the atom at the level the input reads (unless its floating input can be inverted), and a
    // routed one may be inverted only where the atom inverts it.
    for (const auto& [port, name] : CONTROL_NAMES) {
        if (std::find(rule->unused.begin(), rule->unused.end(), port) != rule->unused.end())
            continue;
        const CDB_ATOM_ITERM* iterm = mac_out->get_input_term_by_type(in(port), NO_BUS_INDEX);
        if (iterm == nullptr || !cdb_is_connected(iterm))
            continue;
        CDB_ATOM_NODE* node = const_cast<CDB_ATOM_NODE*>(mac_out);
        const std::string where = "its " + std::string(name) + " input (port " + std::to_string(port) + ")";
        const std::string block = std::string("a Grendal DSP block in ") + rule->name + " mode";
        if (iterm->is_vcc_or_gnd()) {
            const char* level = iterm->is_vcc() ? "VCC" : "GND";
            if (!asmcc_float_has_programmable_invert(node, in(port), 0) &&
                iterm->is_vcc() != mac_out->is_active_high(in(port)))
                refuse(mac_out, where + " is tied to " + level + "; " + block + " takes a constant " + name +
                                    " input only as " + (mac_out->is_active_high(in(port)) ? "VCC" : "GND"));
            if ((iterm->is_vcc() && mac_out->is_vcc_illegal(in(port))) ||
                (iterm->is_gnd() && mac_out->is_gnd_illegal(in(port))))
                refuse(mac_out, where + " is tied to " + level + "; " + block + " does not take that constant there");
        } else if (iterm->is_inverted() && !mac_out->has_programmable_invert(in(port))) {
            refuse(mac_out, where + " is inverted; " + block + " cannot invert it");
        }
    }
    if (rule->round_full == 0)
        return;
    for (int port : {283, 546})
        if (driven(mac_out, port)) {
            const unsigned width = CUT_MAC_UTIL::get_round_saturate_width(mac_out, in(port));
            if (width >= rule->round_full || width > rule->round_base + 15)
                refuse(mac_out, "its " + std::string(CONTROL_NAMES.at(port)) + " input (port " +
                                    std::to_string(port) + ") rounds at width " + std::to_string(width) +
                                    " (CGA_UINT_VEC_MAC_ROUND_SATURATE); a Grendal DSP block in " + rule->name +
                                    " mode rounds widths up to " + std::to_string(rule->round_base + 15));
        }
    for (int port : {289, 547})
        if (driven(mac_out, port)) {
            const unsigned width = CUT_MAC_UTIL::get_round_saturate_width(mac_out, in(port));
            if (width > rule->sat_base)
                refuse(mac_out, "its " + std::string(CONTROL_NAMES.at(port)) + " input (port " +
                                    std::to_string(port) + ") saturates at width " + std::to_string(width) +
                                    " (CGA_UINT_VEC_MAC_ROUND_SATURATE); a Grendal DSP block in " + rule->name +
                                    " mode saturates widths up to " + std::to_string(rule->sat_base));
        }
    // The accumulator modes saturate symmetrically on input 289 only at bit 0, that is without rounding.
    const bool lsb_at_bit_0 = mode == 1 || mode == 2 || mode == 6;
    if (lsb_at_bit_0 && driven(mac_out, 289) && CUT_MAC_UTIL::get_saturate_mode(mac_out, in(289)) != 0 &&
        CUT_MAC_UTIL::get_round_saturate_width(mac_out, in(283)) != rule->round_full)
        refuse(mac_out, "its saturate input (port 289) saturates symmetrically while its round input (port 283) "
                        "rounds at width " +
                            std::to_string(CUT_MAC_UTIL::get_round_saturate_width(mac_out, in(283))) +
                            "; a Grendal DSP block in " + rule->name +
                            " mode saturates symmetrically only without rounding (round width " +
                            std::to_string(rule->round_full) + ")");
}

// In the 36 x 36, shift and double modes the block switches the inputs of the second multiplier of a
// half's first row and of the first multiplier of its second row (double: the first row's only) by which
// of its signs is grounded inside the block: exactly one must be.
void check_switched_signs(const CDB_ATOM_NODE* mult, int cut_mode) {
    if (cut_mode != 7 && cut_mode != 9 && cut_mode != 10)
        return;
    const DEV_DIE_INFO* die = ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
    DEV_LOCATION site, block;
    const ulong32 gid = mult->get_location_index();
    if (die == nullptr || !die->get_location(gid, site) || !die->get_location(die->get_container(gid), block) ||
        !site.location_exists(DEV_LOCATION_Z))
        return;
    const long32 row = 3 - (site[DEV_LOCATION_Y] - block[DEV_LOCATION_Y]);
    const long32 z = site[DEV_LOCATION_Z];
    const bool switched = (row % 2 == 0 && z == 1) || (row % 2 == 1 && z == 0 && cut_mode != 10);
    if (!switched)
        return;
    const bool a = CUT_MAC_UTIL::is_input_port_internally_grounded(mult, in(169));
    const bool b = CUT_MAC_UTIL::is_input_port_internally_grounded(mult, in(170));
    if (a == b)
        refuse(mult, std::string("CGA_UINT_VEC_MAC_GROUNDED_INPUTS grounds ") + (a ? "both" : "neither") +
                         " of its signs (ports 169 and 170); on row " + std::to_string(row) + ", Z " +
                         std::to_string(z) + " of a Grendal DSP block in this mode exactly one must be grounded");
}

void check_multiplier(const CDB_ATOM_NODE* mult) {
    for (int port : {169, 170}) {
        const CDB_ATOM_ITERM* iterm = mult->get_input_term_by_type(in(port), NO_BUS_INDEX);
        if (iterm == nullptr || !iterm->is_connected())
            refuse(mult, std::string("its sign ") + (port == 169 ? "A" : "B") + " (input port " +
                             std::to_string(port) +
                             ", bus index 65535) is not connected; a Grendal DSP block reads both signs");
    }
    const CDB_ATOM_OTERM* product = mult->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(3), 0);
    const unsigned fanout = product == nullptr ? 0 : product->get_number_of_fanout();
    const CDB_ATOM_ITERM* sink = fanout == 1 ? product->get_first_fanout() : nullptr;
    if (sink == nullptr || !sink->get_my_node()->is_mac_out())
        refuse(mult, "its product (output port 3, bit 0) drives " + std::to_string(fanout) +
                         " inputs; it must drive one, a data input of a DSP output atom");
    // A multiplier in a scan chain (fed by a scan output, or feeding one) needs a mode that cascades.
    const bool chained = CUT_MAC_UTIL::get_scan_in_mult(mult, in(12)) != nullptr ||
                         CUT_MAC_UTIL::get_scan_out_mult(mult, in(12)) != nullptr;
    const MODE_RULE* rule = rule_of(sink->get_my_node());
    check_switched_signs(mult, static_cast<int>(CUT_MAC_UTIL::get_mode(sink->get_my_node())));
    if (chained && rule != nullptr && !rule->cascades)
        refuse(mult, "it is in a multiplier scan chain (output port 106 to input port 12), but its DSP output atom \"" +
                         sink->get_my_node()->get_name() + "\" is in " + rule->name +
                         " mode; a Grendal DSP block cascades only in output only 18 x 18, accumulator and two "
                         "adders modes");
}

void check_register_lists(const CDB_ATOM_NODE* atom) {
    const std::pair<int, const char*> lists[] = {
        {CUT_MAC_SETTING_INPUT_REGISTERS, "CGA_UINT_VEC_MAC_INPUT_REGISTERS"},
        {CUT_MAC_SETTING_PIPELINE_REGISTERS, "CGA_UINT_VEC_MAC_PIPELINE_REGISTERS"},
        {CUT_MAC_SETTING_OUTPUT_REGISTERS, "CGA_UINT_VEC_MAC_OUTPUT_REGISTERS"},
        {CUT_MAC_SETTING_REGISTERED_OUTPUTS, "CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS"}};
    auto connected = [atom](int port, ulong32 index) {
        const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(in(port), static_cast<unsigned short>(index));
        return iterm != nullptr && iterm->is_connected();
    };
    // The block pairs a clock with its enable on one line: the model maps both of an index together.
    for (ulong32 i = 0; i < REGISTER_CONTROLS; ++i)
        if (connected(7, i) != connected(8, i))
            refuse(atom, "its clock (input port 7, index " + std::to_string(i) + ") and clock enable (input port 8, "
                         "index " + std::to_string(i) + ") are not both connected; a Grendal DSP register takes "
                         "its clock and enable as a pair");
    for (const auto& [id, name] : lists) {
        const std::vector<ulong32> values = asmmac_uint_vector(atom, id);
        for (std::size_t i = 0; i + 3 <= values.size(); i += 3)
            for (std::size_t k = 1; k <= 2; ++k) {
                const std::string control = k == 1 ? "clock " : "clear ";
                if (values[i + k] >= REGISTER_CONTROLS)
                    refuse(atom, std::string(name) + " gives port " + std::to_string(values[i]) + " " + control +
                                     std::to_string(values[i + k]) + "; a Grendal DSP block has clocks and clears 0 to 3");
            }
    }
}

} // namespace

void asmmac_check_twin_mode_controls(const CDB_ATOM_NODE* mac_out, const std::string& block) {
    const MODE_RULE* rule = rule_of(mac_out);
    if (rule == nullptr)
        return;
    const int mode = static_cast<int>(CUT_MAC_UTIL::get_mode(mac_out));
    if (mode == 7 && cfg_is_on("dsp_enable_internal_test_mode", false))
        return;
    for (int port : rule->unused)
        if (driven(mac_out, port))
            refuse(mac_out, std::string("its ") + CONTROL_NAMES.at(port) + " input (port " + std::to_string(port) +
                                ") is driven; " + block + " in " + rule->name +
                                " mode takes it unconnected or constant");
}

void asmmac_check_grendal_dsp_atoms(const CDB_CHIP_DB_ENTRY* chip) {
    const CDB_ATOM_NETLIST* netlist = chip != nullptr ? chip->get_atom_netlist() : nullptr;
    const int family = static_cast<int>(ASM_MODEL::s_base_family);
    if (netlist == nullptr || (family != 42 && family != 50 && family != 51))
        return;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr || !(atom->is_mac_mult() || atom->is_mac_out()) ||
            atom->get_location_index() == NOT_PLACED)
            continue;
        check_register_lists(atom);
        if (atom->is_mac_out())
            check_mac_out(atom);
        else
            check_multiplier(atom);
    }
}

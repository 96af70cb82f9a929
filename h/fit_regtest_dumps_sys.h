// The regression-test dumps both fitter flows run on the fitted netlist. Each dump is switched on by a
// value of the section "General Section" and writes its lines back under the same key; outside
// regression-test mode every routine returns at once. Each flow wraps these with its own module tag, source
// file, debug line and writer (FIT_REGTEST_FLOW), so the two behave the same.
#pragma once

#include "assignbase/acf_variable.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_pin_facts.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/zcu_framework.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "msgcore/msg_internal_error.h"
#include "routenet/cdb_re_netlist.h"
#include "testswitch/tst_switch.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

using FIT_REGTEST_ATOM_LIST = std::vector<const CDB_ATOM_NODE*>;

// What differs between the flows: where internal errors say they come from, the debug line and the writer.
struct FIT_REGTEST_FLOW {
    const char* tag;
    const char* file;
    void (*debug)(const char* format, ...);
    void (*write)(const char* key, const char* value);
};

namespace fit_regtest {

inline const char* const SECTION = "General Section";
inline const char* const KEY_LIST_OPTIONS = "CMP_LIST_OPTIONS";
inline const char* const KEY_PERIPH_REG = "CMP_PERIPH_REG";
inline const char* const KEY_TDC_IO = "CMP_TDC_IO";
inline const char* const KEY_DUMP_FAST_VIO = "CMP_DUMP_FAST_VIO";
inline const char* const KEY_TEST_NOTPUSH_FITTER = "CMP_TEST_NOTPUSH_FITTER";

inline const DB_INPUT_PORT_TYPE PORT_CLEAR = static_cast<DB_INPUT_PORT_TYPE>(6);
inline const DB_INPUT_PORT_TYPE PORT_PRESET = static_cast<DB_INPUT_PORT_TYPE>(26);
inline const DB_INPUT_PORT_TYPE PORT_ALOAD = static_cast<DB_INPUT_PORT_TYPE>(1);
inline const DB_INPUT_PORT_TYPE PORT_CLOCK_ENABLE = static_cast<DB_INPUT_PORT_TYPE>(8);

inline const CDB_RE_TYPE RE_TYPE_LEFT = static_cast<CDB_RE_TYPE>(51);
inline const CDB_RE_TYPE RE_TYPE_RIGHT = static_cast<CDB_RE_TYPE>(52);

[[noreturn]] inline void fail(const FIT_REGTEST_FLOW& flow, const char* text, int line) {
    MSG_INTERNAL_ERROR::report(text, flow.tag, flow.file, line);
}

// A dump is on only for the exact value "ON".
inline bool dump_is_on(const char* key) {
    std::string value;
    tst_get_value(SECTION, key, value);
    return value == "ON";
}

inline std::string name_text(const HDB_INSTANCE_NAME* name) {
    return name ? name->get_hpath_to_root() : std::string();
}

inline std::string short_path(const HDB_INSTANCE_NAME* name) {
    return name ? name->get_short_hpath(0) : std::string();
}

inline bool is_io_atom(const CDB_ATOM_NODE* atom) {
    return atom->is_pin() || atom->is_io_pad() || atom->is_io_ibuf() || atom->is_io_obuf();
}

inline bool is_register_atom(const CDB_ATOM_NODE* atom) {
    return atom->is_ff() || atom->is_lcell_ff();
}

// The port's input term when the atom has the port and the term is connected; else null.
inline const CDB_ATOM_ITERM* connected_input(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    if (!atom->implements(port))
        return nullptr;
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(port, 0);
    return cdb_is_connected(iterm) ? iterm : nullptr;
}

inline bool has_periph_register(const CDB_ATOM_NODE* atom) {
    for (int bit : {15, 14, 13})
        if (atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(bit)))
            return true;
    return false;
}

// The node that drives a routing input; null when the input or its source is missing.
inline CDB_RE_NODE* source_node(const CDB_RE_OBJECT* re_iterm) {
    const CDB_RE_OBJECT* source = re_iterm ? re_iterm->get_source() : nullptr;
    return source ? source->get_my_node() : nullptr;
}

inline bool name_less(const FIT_REGTEST_FLOW& flow, const CDB_ATOM_NODE* lhs, const CDB_ATOM_NODE* rhs) {
    if (lhs == nullptr)
        fail(flow, "lhs != 0", __LINE__);
    if (rhs == nullptr)
        fail(flow, "rhs != 0", __LINE__);
    if (lhs->get_instance_name() == nullptr)
        fail(flow, "lhs->get_instance_name() != 0", __LINE__);
    if (rhs->get_instance_name() == nullptr)
        fail(flow, "rhs->get_instance_name() != 0", __LINE__);
    return name_text(lhs->get_instance_name()) < name_text(rhs->get_instance_name());
}

// The order of name_less, with each name's text built once. A missing atom or name is left to the
// comparison, which reports it.
inline void sort_by_name(const FIT_REGTEST_FLOW& flow, FIT_REGTEST_ATOM_LIST& atoms) {
    const bool named = std::all_of(atoms.begin(), atoms.end(), [](const CDB_ATOM_NODE* atom) {
        return atom != nullptr && atom->get_instance_name() != nullptr;
    });
    if (!named) {
        std::stable_sort(atoms.begin(), atoms.end(),
                         [&flow](const CDB_ATOM_NODE* lhs, const CDB_ATOM_NODE* rhs) {
                             return name_less(flow, lhs, rhs);
                         });
        return;
    }
    std::vector<std::pair<std::string, const CDB_ATOM_NODE*>> keyed;
    keyed.reserve(atoms.size());
    for (const CDB_ATOM_NODE* atom : atoms)
        keyed.emplace_back(name_text(atom->get_instance_name()), atom);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& lhs, const auto& rhs) { return lhs.first < rhs.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        atoms[i] = keyed[i].second;
}

inline void dump_periph_lines(const FIT_REGTEST_FLOW& flow, const FIT_REGTEST_ATOM_LIST& atoms,
                              const char* key) {
    if (!dump_is_on(key))
        return;
    for (const CDB_ATOM_NODE* atom : atoms) {
        if (atom == nullptr)
            fail(flow, "atom != 0", __LINE__);
        if (!is_io_atom(atom) || !has_periph_register(atom))
            continue;
        if (atom->get_instance_name() == nullptr)
            fail(flow, "atom->get_instance_name() != 0", __LINE__);
        std::string line =
            "Pin " + name_text(atom->get_instance_name()) + " has peripheral register; power-up";
        line += atom->powers_up() ? " HIGH" : " LOW";
        if (connected_input(atom, PORT_CLEAR))
            line += "; CLEAR";
        if (connected_input(atom, PORT_PRESET))
            line += "; PRESET";
        flow.write(key, line.c_str());
    }
}

inline void dump_list_options(const FIT_REGTEST_FLOW& flow, CMP_FACADE* facade) {
    if (!tst_is_regtest_mode())
        return;
    std::string value;
    tst_get_value(SECTION, KEY_LIST_OPTIONS, value);
    if (value.empty())
        return;

    ACF_VARIABLE_TYPE_ENUM type = acf_string_to_variable_type(value.c_str());
    flow.debug("Listing all options for %s", value.c_str());
    flow.write(KEY_LIST_OPTIONS, value.c_str());
    if (facade == nullptr)
        fail(flow, "facade != NULL", __LINE__);

    if (const HDB_OPTION* option = HDB_OPTION::get_option(facade->get_cap_instance(), type))
        flow.write(KEY_LIST_OPTIONS, (option->get_value_str() + " CAPI").c_str());

    const CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    const CDB_ATOM_NETLIST* netlist = chip_entry ? chip_entry->get_atom_netlist() : nullptr;
    if (netlist == nullptr)
        return;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr)
            fail(flow, "atom != 0", __LINE__);
        const HDB_INSTANCE_NAME* name = atom->get_instance_name();
        if (const HDB_OPTION* option = HDB_OPTION::get_option(name, type))
            flow.write(KEY_LIST_OPTIONS,
                       (option->get_value_str() + " ATOM " + name->get_hpath_to_root()).c_str());
        for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
            const CDB_ATOM_OTERM* oterm = *it;
            if (oterm == nullptr)
                continue;
            const HDB_INSTANCE_NAME* oterm_name = oterm->get_instance_name();
            if (const HDB_OPTION* option = HDB_OPTION::get_option(oterm_name, type))
                flow.write(
                    KEY_LIST_OPTIONS,
                    (option->get_value_str() + " ATOM OTERM" + oterm_name->get_hpath_to_root()).c_str());
        }
    }
}

inline void dump_fast_vio(const FIT_REGTEST_FLOW& flow, const FIT_REGTEST_ATOM_LIST& atoms) {
    if (!dump_is_on(KEY_DUMP_FAST_VIO))
        return;
    int left = 0;
    int right = 0;
    for (const CDB_ATOM_NODE* atom : atoms) {
        if (atom == nullptr)
            fail(flow, "atom != 0", __LINE__);
        if (atom->get_routing_element() == nullptr)
            fail(flow, "re_node != NULL", __LINE__);
        const CDB_ATOM_OTERM* oterm = atom->get_output_term(0);
        if (oterm == nullptr)
            continue;
        for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it) {
            // Walk back through the interconnect that feeds this fan-out, up to the next atom's element.
            // A routing chain may loop; a node seen twice ends the walk.
            std::unordered_set<const CDB_RE_NODE*> seen;
            const CDB_RE_NODE* node = source_node((*it)->get_equivalent_re_iterm());
            while (node && !node->is_an_atom() && seen.insert(node).second) {
                node = source_node(node->get_single_iterm());
                if (node == nullptr)
                    break;
                if (node->get_re_type() == RE_TYPE_LEFT)
                    ++left;
                else if (node->get_re_type() == RE_TYPE_RIGHT)
                    ++right;
            }
        }
    }
    char line[64];
    std::snprintf(line, sizeof line, "num_left: %d, num_right: %d ", left, right);
    flow.write(KEY_DUMP_FAST_VIO, line);
}

inline void append_control_cell(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, std::string& row) {
    row += "\t\t";
    const CDB_ATOM_ITERM* iterm = connected_input(atom, port);
    if (iterm == nullptr) {
        row += "NONE";
        return;
    }
    const CDB_ATOM_OTERM* source = iterm->get_source();
    if (iterm->is_inverted())
        row += "!";
    row += short_path(source ? source->get_instance_name() : nullptr);
}

inline void dump_control_row(const FIT_REGTEST_FLOW& flow, const CDB_ATOM_NODE* atom) {
    const CDB_ATOM_OTERM* primary = cdb_atom_get_primary_oterm(atom);
    std::string row = short_path(primary ? primary->get_instance_name() : nullptr);
    for (DB_INPUT_PORT_TYPE port : {PORT_CLEAR, PORT_PRESET, PORT_ALOAD, PORT_CLOCK_ENABLE})
        append_control_cell(atom, port, row);
    flow.write(KEY_TEST_NOTPUSH_FITTER, row.c_str());
}

inline void dump_test_notpush_fitter(const FIT_REGTEST_FLOW& flow, const FIT_REGTEST_ATOM_LIST& atoms) {
    if (!dump_is_on(KEY_TEST_NOTPUSH_FITTER))
        return;
    flow.write(KEY_TEST_NOTPUSH_FITTER, "Atom\t\tClear\t\tPreset\t\tAload\t\tClk_Enable");
    for (const CDB_ATOM_NODE* atom : atoms) {
        if (atom && is_register_atom(atom))
            dump_control_row(flow, atom);
    }
}

// The four atom dumps over the atoms sorted by instance name.
inline void run_regtest_dumps(const FIT_REGTEST_FLOW& flow, CMP_FACADE* facade) {
    if (!tst_is_regtest_mode())
        return;
    if (facade == nullptr)
        fail(flow, "facade != 0", __LINE__);
    const CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    const CDB_ATOM_NETLIST* netlist = chip_entry ? chip_entry->get_atom_netlist() : nullptr;
    if (netlist == nullptr)
        return;

    FIT_REGTEST_ATOM_LIST atoms(netlist->begin_node_list(), netlist->end_node_list());
    if (atoms.size() >= 2)
        sort_by_name(flow, atoms);
    dump_periph_lines(flow, atoms, KEY_PERIPH_REG);
    dump_periph_lines(flow, atoms, KEY_TDC_IO);
    dump_fast_vio(flow, atoms);
    dump_test_notpush_fitter(flow, atoms);
}

} // namespace fit_regtest

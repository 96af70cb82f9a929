// What the DQS sources of the I/O module share: kind tests, the fan-out requirements and their texts,
// a routing step and the register-control check.
#pragma once

#include "asmio_dqs_export.h"
#include "asmio_group.h"
#include "asmio_internal.h"
#include "atomnet/cdb_atom_io_kinds.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "bitsbase/asmdb_arch_group.h"

#include <initializer_list>
#include <string>

namespace asmio_dqs {

// Kind tests of the DQS logic that the pin model does not ask.
inline bool is_leveling_delay_chain(const CDB_ATOM_NODE* atom) {
    return cdb_atom_is_io_kind(atom, CDB_ATOM_IO_KIND_LEVELING_DELAY_CHAIN);
}
inline bool is_dll_offset_ctrl(const CDB_ATOM_NODE* atom) {
    return cdb_atom_is_io_kind(atom, CDB_ATOM_IO_KIND_DLL_OFFSET_CTRL);
}

// Names of usages and ports in the texts of the fan-out tests.
const char* usage_name(int usage);
const char* in_port_name(int port);
const char* out_port_name(int port);
std::string fanout_test_text(const char* test, int out, int usage, int in);
// The fan-out tests of the pin model as requirements.
void require_single_direct_connect(CDB_ATOM_NODE* atom, int out, int usage, int in);
bool single_or_2_fanout(CDB_ATOM_NODE* atom, int out, int usage, int in);
void require_single_or_2_fanout(CDB_ATOM_NODE* atom, int out, int usage, int in);
// One routing step back from a node's input term to the node that drives it.
CDB_RE_NODE* step_back(CDB_RE_OBJECT* re_iterm);
bool is_used_input(const CDB_ATOM_ITERM* iterm);
// The device knows the I/O pad (602) and DQS (835) elements.
void require_elements_602_835();
// The node of the one fan-out of a routing output term that must have exactly one.
CDB_RE_NODE* only_fanout(CDB_RE_OBJECT* re_oterm);
// From a DQS strobe output (port of the atom, connected) down the DQS logic to the node after the local
// bus: 756 or 664, 773, 775, 302, then that node.
CDB_RE_NODE* walk_strobe_to_bus_line(CDB_ATOM_NODE* atom, int port);

// The value of several delay-control inputs, which must agree: constants (3, 4) with constants, any
// other value with the first.
struct DELAY_CONTROL_RESULT {
    bool found = false;
    unsigned result = 0;
    void add(unsigned r);
};

// The DLL that drives the delay-control inputs (269, 0 to 5) of a leveling atom: each driven input must
// come from a DLL's delay-control output; all must give the same choice (else `mismatch_text`). False
// when no input is driven.
template <typename RULE>
bool leveling_dll_choice(CDB_ATOM_NODE* atom, RULE rule, const char* mismatch_text, unsigned& dll) {
    bool found = false;
    for (unsigned short i = 0; i < 6; ++i) {
        CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(269), i);
        if (iterm == nullptr || !is_used_input(iterm) || iterm->is_vcc_or_gnd())
            continue;
        CDB_ATOM_OTERM* oterm = iterm->get_source();
        ASMIO_REQUIRE(oterm != nullptr, "oterm != NULL");
        CDB_ATOM_NODE* source = oterm->get_my_node();
        ASMIO_REQUIRE(source != nullptr, "source != NULL");
        ASMIO_REQUIRE(static_cast<int>(oterm->get_any_usage_as()) == 251, "out_type == DB_DELAY_CTRL_OUT");
        ASMIO_REQUIRE(source->is_dll(), "source->is_dll()");
        const unsigned dll_loc = rule(source);
        if (!found) {
            dll = dll_loc;
            found = true;
        } else {
            ASMIO_REQUIRE(dll_loc == dll, mismatch_text);
        }
    }
    return found;
}
// A used register keeps its clock enable (8) and resets (71, 72) inactive.
void check_dqs_register_controls(CDB_ATOM_NODE* atom);
// Refuses the atom by name (std::runtime_error) unless each of the first `instances` instances of the
// input is driven by one of `outputs` of a DQS configuration atom (or, with `or_enable_ctrl`, of a DQS
// enable control).
void refuse_unless_config_drives(CDB_ATOM_NODE* atom, int port, int instances, std::initializer_list<int> outputs,
                                 bool or_enable_ctrl = false);

} // namespace asmio_dqs

// Declares a DQS group class that overrides process_atom and answers query_atom with 1.
#define ASMIO_DQS_GROUP(NAME, BASE)                                                                            \
    class NAME : public BASE {                                                                               \
    public:                                                                                                  \
        using BASE::BASE;                                                                                    \
        void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;                     \
        int query_atom() override { return 1; }                                                              \
    }

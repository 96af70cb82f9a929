// What the DQS sources of the I/O module share: kind tests, the fan-out requirements and their texts,
// a routing step and the register-control check.
#pragma once

#include "asmio_dqs_export.h"
#include "asmio_group.h"
#include "asmio_internal.h"
#include "atomnet/cdb_atom_io_kinds.h"
#include "bitsbase/asmdb_arch_group.h"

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
// A used register keeps its clock enable (8) and resets (71, 72) inactive.
void check_dqs_register_controls(CDB_ATOM_NODE* atom);

} // namespace asmio_dqs

// Declares a DQS group class that overrides process_atom and answers query_atom with 1.
#define ASMIO_DQS_GROUP(NAME, BASE)                                                                            \
    class NAME : public BASE {                                                                               \
    public:                                                                                                  \
        using BASE::BASE;                                                                                    \
        void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;                     \
        int query_atom() override { return 1; }                                                              \
    }

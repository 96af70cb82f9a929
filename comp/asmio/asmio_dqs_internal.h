// What the DQS sources of the I/O module share: the row tables of the DQS factories and the VL5
// settings-interface enum group that the Sundra V DQS factory creates too.
#pragma once

#include "asmio_dqs_export.h"
#include "asmio_internal.h"
#include "atomnet/cdb_atom_io_kinds.h"
#include "bitsbase/asmdb_arch_group.h"

#include <initializer_list>
#include <map>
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

using MAKER = ASM_ARCH_GROUP* (*)(const ASMDB_ARCH_GROUP_BASE*);

// One row of a DQS factory: the arch-group types and the class they create.
struct FACTORY_ROW {
    std::initializer_list<int> types;
    MAKER make;
};

// The factory's table from type to maker, built from its rows once; a type listed twice is a fault of
// the table.
class FACTORY_TABLE {
public:
    FACTORY_TABLE(std::initializer_list<FACTORY_ROW> rows);
    // A new group of the type's class, or null for a type the table does not list.
    ASM_ARCH_GROUP* create(const ASMDB_ARCH_GROUP_BASE* arch_group) const;
    bool lists(int type) const { return m_makers.count(type) != 0; }

private:
    std::map<int, MAKER> m_makers;
};

template <typename T> ASM_ARCH_GROUP* make(const ASMDB_ARCH_GROUP_BASE* arch_group) {
    return new (std::nothrow) T(arch_group);
}

// A group that wants no phase and writes nothing.
ASM_ARCH_GROUP* make_plain(const ASMDB_ARCH_GROUP_BASE* arch_group);

// The VL5 class that copies a settings-interface enum (created by the VL5 and Sundra V DQS factories).
ASM_ARCH_GROUP* make_vl5_dqs_cga_enum(const ASMDB_ARCH_GROUP_BASE* arch_group);

// The general factory's DQS-derived rows: the static deskew delay and the FIFO-control groups built so
// far; null for any other type.
ASM_ARCH_GROUP* create_mio_dqs_derived_group(const ASMDB_ARCH_GROUP_BASE* arch_group);

} // namespace asmio_dqs

// Declares a DQS group class that overrides process_atom and answers query_atom with 1.
#define ASMIO_DQS_GROUP(NAME, BASE)                                                                            \
    class NAME : public BASE {                                                                               \
    public:                                                                                                  \
        using BASE::BASE;                                                                                    \
        void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;                     \
        int query_atom() override { return 1; }                                                              \
    }

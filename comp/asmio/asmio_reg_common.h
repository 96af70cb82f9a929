// Steps that several register groups of the I/O cell share beyond the common pattern of asmio_group.h.
#pragma once

#include "asmio_group.h"

#include <initializer_list>

class CDB_ATOM_NODE;
class CDB_RE_NODE;

namespace asmio_reg {

inline DB_INPUT_PORT_TYPE in_port(int p) {
    return static_cast<DB_INPUT_PORT_TYPE>(p);
}
inline DB_OUTPUT_PORT_TYPE out_port(int p) {
    return static_cast<DB_OUTPUT_PORT_TYPE>(p);
}
bool is_one_of(long32 value, std::initializer_list<long32> values);
// Whether the atom is a register in that physical implementation (394 input, 395 output, ...).
bool is_ff(CDB_ATOM_NODE* atom, int mode);
// The atom's I/O type, without reading its block's mask.
ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_IO_USAGE_ENUM io_type_of(CDB_ATOM_NODE* atom);
// Stops with "Unsupported Family" unless the base family is listed.
void check_family(std::initializer_list<int> families);

// What the data-in walk does with a routing element it reaches.
enum class DATAIN_STEP { MATCH, SKIP, FAIL };

// Walks the fan-out of the atom's output (port, index) on the routing side and answers whether a
// routing element of type 228 whose mux index is `slot` is reached; `step_for` judges every other
// element (SKIP: go on; FAIL: "Unable to handle RE.", after the debug line naming the atom when
// `debug_atom_id` is set). The output must exist and drive something.
bool datain_reaches_slot(CDB_ATOM_NODE* atom, int port, unsigned short index, ulong32 slot,
                         DATAIN_STEP (*step_for)(CDB_RE_NODE* element), bool debug_atom_id);

// The dynamic control check: literals 0..count-1 of the atom's input `port` come from outputs of one I/O
// configuration atom used as `source_usage`; `usage_text` is the text of a wrong usage. Returns the
// configuration atom of the last literal (null when count is 0).
CDB_ATOM_NODE* check_dynamic_control(CDB_ATOM_NODE* atom, int port, int count, int source_usage,
                                     const char* usage_text);
// The configuration atom behind one literal: connected and untied, an output, an I/O configuration atom.
CDB_ATOM_NODE* io_config_source(CDB_ATOM_NODE* atom, int port, unsigned short literal, int& usage);
// The enhanced-mode check of a configuration atom.
void check_enhanced_mode(const CDB_ATOM_NODE* io_config);

// Whether the routing path into the input reaches a block connection of `re_type` named `name`.
bool clock_source_named(CDB_ATOM_NODE* atom, int port, int re_type, const char* name);

} // namespace asmio_reg

// Declares a group class whose constructor only builds the base (with a register kind for the _KIND form)
// and whose per-atom work is its own process_atom.
#define ASMIO_DECLARE_ATOM_GROUP(CLASS)                                                                      \
    class CLASS : public ASMIO_IO_GROUP {                                                                    \
    public:                                                                                                  \
        explicit CLASS(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASMIO_IO_GROUP(arch_group) {}              \
        void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;                     \
        int query_atom() override { return 1; }                                                              \
    }
#define ASMIO_DECLARE_ATOM_GROUP_KIND(CLASS)                                                                 \
    class CLASS : public ASMIO_IO_GROUP {                                                                    \
    public:                                                                                                  \
        CLASS(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 register_kind)                                 \
            : ASMIO_IO_GROUP(arch_group, register_kind) {}                                                   \
        void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;                     \
        int query_atom() override { return 1; }                                                              \
    }

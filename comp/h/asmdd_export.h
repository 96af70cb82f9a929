// The generated setting writers of the assembler (libbitstab.so): the writers' base class and the
// module's factory.
//
// Every writer of the module derives from ASMDD_ARCH_GROUP and overrides its destructor, process_atom
// and query_atom (which answers 1), so the host drives it in the atom phase only. The factory answers a
// new writer, a plain ASM_ARCH_GROUP that writes nothing (a no-bits group), or null for a type id the
// module does not cover. The host asks the transceiver module (libbitsxcvr.so) first, so a type id both
// modules cover is the transceiver module's.
#pragma once

#include "asmcc_model_export.h"
#include "bitstab_export.h"

class ZTL_BOOL_VECTOR;

// How a writer finds the block of the current atom.
enum ASMDD_INDEX_RULE : int {
    // The group's resolve_index: the atom's block when it is of the group's block type.
    ASMDD_RESOLVED_INDEX = 0,
    // The shared context as it stands (the hard-IP writers): the atom counts only with an index other
    // than -1, atom block type 406 and the database group's block type 380.
    ASMDD_SHARED_CONTEXT_INDEX = 1
};

class BITSTAB_EXPORT ASMDD_ARCH_GROUP : public ASM_ARCH_GROUP {
public:
    explicit ASMDD_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* asmdb_arch_group);
    ~ASMDD_ARCH_GROUP() override;

    // A new group for the arch group's type id (the caller owns it), or null for an id the module does
    // not cover. A group that cannot be allocated stops the run.
    static ASM_ARCH_GROUP* asmdd_search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* asmdb_arch_group);

protected:
    // Writes bit i of the vector as setting i of block `index`, every bit from 0 to the size minus 1.
    void vector_mux_select(ulong32 index, ZTL_BOOL_VECTOR& bits, ASMDB_SETTING_STREAMS& streams) const;
    // The number of transceiver channels in the die's left-side PMA blocks (three per block).
    ulong32 get_pma_channel_number() const;
    // The PCS index of the transceiver element `gid`: its channel within its PMA block plus three per
    // PMA block before it, the right-side blocks numbered after every left-side channel.
    ulong32 get_corresponding_pcs_index(ulong32 gid) const;
    // The block index of the current atom for this group under the rule; -1 when the atom is not the
    // group's (the writers then read and write nothing).
    long32 writer_block_index(const CDB_ATOM_NODE* atom, ASMDD_INDEX_RULE rule) const;
};

// The name of the class the factory builds for a type id ("ASM_ARCH_GROUP" for a no-bits group), null
// for an id the module does not cover.
BITSTAB_EXPORT const char* asmdd_factory_class_name(int type);
// Every type id the factory covers, ascending, with the name of its class.
BITSTAB_EXPORT std::vector<std::pair<int, const char*>> asmdd_factory_types();

// A debug line of the module (tag "ASMDD", level 2); whether the message library showed it.
BITSTAB_EXPORT bool asmdd_debug(const char* format, ...);

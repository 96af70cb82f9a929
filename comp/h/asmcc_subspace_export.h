// The subspace manager: blocks assembled in a private bit space of their own.
//
// ASMCC_SUBSPACE_CZAR owns one ASM_BITFIELD (a CFF space only) per (block type, block index) and offers
// the creation, writing, counting and listing of those subspaces. A family's subclass maps block indexes
// into subspaces, creates them from the die, places and prints them, and registers itself with
// ASM_MODEL::register_subspace_czar; ASM_ARCH_GROUP::mux_select writes the bits of subspace groups
// through it.
#pragma once

#include "asmcc_model_export.h"
#include "bitsbase/asmdb_types.h"
#include "bitscore_export.h"
#include "zen_long_sys.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

class ASM_BITFIELD;
class ASMDB_DIE;

class BITSCORE_EXPORT ASMCC_SUBSPACE_CZAR : public ASM_MODEL {
public:
    // Block index -> the block's private bitfield (owned).
    using INDEX_MAP = std::map<ulong32, ASM_BITFIELD*>;
    // Block type -> its index map (owned).
    using SUBSPACE_MAP = std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, INDEX_MAP*>;

    ASMCC_SUBSPACE_CZAR();
    // Copies share the index maps and bitfields of the manager they were copied from: of two managers
    // that share them, only one may be destroyed while subspaces exist.
    ASMCC_SUBSPACE_CZAR(const ASMCC_SUBSPACE_CZAR&) = default;
    ASMCC_SUBSPACE_CZAR& operator=(const ASMCC_SUBSPACE_CZAR&) = default;
    ~ASMCC_SUBSPACE_CZAR() override;

    // Moves bit settings produced for a block into its subspace.
    virtual void set_bits(ulong32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                          std::vector<DB_BIT_SETTING>& bits) = 0;
    // The index the database selects with for a block assembled in a subspace.
    virtual ulong32 get_subspace_index(ulong32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) = 0;
    // Prints one subspace to os and/or lines (either may be null).
    virtual void print(std::ostream* os, std::vector<std::string>* lines, ulong32 index,
                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const = 0;
    // Creates the subspaces of a die.
    virtual void initialize_subspaces(const ASMDB_DIE* die) = 0;
    // The device global id of a subspace.
    virtual unsigned int get_gid_for_subspace(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                              ulong32 index) const = 0;

    // 0 for a block type without subspaces, else the number of its indexes.
    int get_num_subspaces(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
    // The n-th block index of the type in ascending order, from 0.
    ulong32 get_nth_subspace_id(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int n) const;
    // "subspace <block type><index>\n", the subclass's print, "\n" for every subspace in key order.
    void print_all_subspaces(std::ostream& os) const;

protected:
    // Creates the subspace (type, index) of num_bits CFF bits, named "<block type><index>".
    void generate_new_subspace(ulong32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, ulong32 num_bits);
    // Applies bits to the subspace (type, index) with conflict detection; bits for a block without a
    // subspace are dropped. The vector ends empty with its storage released.
    void write_bits_to_subspace(ulong32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                std::vector<DB_BIT_SETTING>& bits);

    SUBSPACE_MAP m_subspaces;
};

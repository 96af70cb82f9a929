// The assembler host's caddy shack of the structured-ASIC mode.
//
// In that mode a block of the part is configured through the block-configuration atom placed on it:
// the atom stands for the block, and the block's configuration bits are collected in the block's caddy
// instead of the full-chip bitfield. The shack takes part in the models' pass over the netlist
// (before any setting group selects):
// - an atom placed on a block (the host preprocessor's s_atom_block_type / s_atom_asm_index) maps its
//   location gid to that block;
// - a block-configuration atom (or an atom that takes a sized image) placed on a block becomes the target
//   of the block's caddy, with as many bits as the widest arch group of the block type has per index;
//   two of them on one block stop the run;
// - every other atom goes on the purge list: the clean-up rebuilds the netlist from the target atoms, so
//   an atom left out of it is deleted there, never left behind without an owner.
// After the phases the host applies the streams' block-level settings, the deferred configuration
// settings and then clean_house (ASMCC_CADDY_SHACK_BASE), and reads each block's image back from its
// target atom into the bit image (zen_asm_block_image_bits).
#pragma once

#include "asmcc_caddy_export.h"
#include "bitsbase/asmdb_device_db.h"

#include <map>
#include <utility>
#include <vector>

class ZEN_ASM_CADDY_SHACK : public ASMCC_CADDY_SHACK_BASE {
public:
    // The caddies' bit counts per block type; a block type without an entry has no caddies.
    explicit ZEN_ASM_CADDY_SHACK(const std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, ulong32>& block_bits);

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS&) override {}

    // The caddies with their block types, in the shack's order (block types ascending, then indexes).
    std::vector<std::pair<ASMDB_ARCH_GROUP_BLOCK_TYPE, ASMCC_ATOM_CADDY*>> get_caddies() const;

private:
    std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, ulong32> m_block_bits;
};

// The caddies' bit count per block type: the largest bits-per-index of the block type's arch groups.
std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, ulong32>
zen_asm_caddy_bits_per_block_type(const std::vector<ASMDB_ARCH_GROUP_RECORD>& arch_groups);

// The full-chip bits of one block's image as the clean-up downloaded it into the block's target atom
// (word-vector setting 3 of the settings interface; after a leading size word for an atom that takes a
// sized image): block bit b of block `index` is full-chip bit base + index x bits-per-index + b of the
// block type's widest arch group (the first of equal width). Only set bits are listed.
std::vector<DB_BIT_SETTING> zen_asm_block_image_bits(ASMCC_ATOM_CADDY& caddy,
                                                     ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                     const std::vector<ASMDB_ARCH_GROUP_RECORD>& arch_groups);

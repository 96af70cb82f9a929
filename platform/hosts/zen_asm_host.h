// The assembler host's driver: one assembly of a fitted project into a bit image and a listing.
//
// zen_asm_host_assemble opens the fitted project that the fitter saved in <project>/db, makes its part's
// device current, reads the part's assembler database, fills the shared context (ASM_MODEL::register_*),
// builds the core's models and those of every block module library that is built (absent libraries are
// skipped), asks the core's factories and then each module's for a setting group per arch group, drives
// the phase over the atoms and routing elements in netlist order (the models over the whole netlist first,
// then the setting groups), applies the setting streams to the
// full-chip bitfield and writes <project>/output/<revision>.zbits (the bit image) and
// <project>/output/<revision>.bits.txt (the listing, docs/bit_image.md). Whatever happens, the setting
// groups, the models and everything registered are deleted and unregistered before it returns, so a
// later run in the same process starts from a clear context. A failed run writes nothing and says why.
// On a part of the structured-ASIC family the blocks are configured through their block-configuration
// atoms instead (zen_asm_caddy_shack.h).
#pragma once

#include "asmcc_chip_model_export.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_device_db.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct ZEN_ASM_HOST_OPTIONS {
    // The assembler database folder; empty: the build's (asmdb_default_folder()).
    std::string asmdb_folder;
    // The block module libraries looked for, in load order.
    std::vector<std::string> module_libraries;
    bool use_default_modules = true; // ASM_HOST_MODULE_LIBRARIES when module_libraries is empty
};

// One step of an assembly as its Info line reports it: load (opening the fitted project), models (the
// assembler database, the context and the models), phases (the setting groups made and run over the
// netlist), image (the bit image and the listing written).
struct ZEN_ASM_HOST_STEP {
    std::string name;        // "load", "models", "phases" or "image"
    double seconds = 0;      // elapsed wall time (gen_get_sec_wallclock; 0 while the clock is frozen)
    std::uint64_t count = 0; // what the step did: atoms loaded, models built, bit settings, bytes written
};

struct ZEN_ASM_HOST_RESULT {
    bool ok = false;
    std::string error; // one line, when !ok
    std::string image_path;
    std::string listing_path;
    std::string part;
    std::vector<std::string> modules_loaded;
    std::size_t setting_groups = 0; // arch groups a factory answered
    std::size_t arch_groups = 0;    // arch groups of the part
    // Distinct configuration bits applied to the bitfield; in the structured-ASIC mode the blocks' set bits.
    std::uint64_t bits_written = 0;
    // Every bit setting the setting groups wrote, a bit written again counted again.
    std::uint64_t bit_settings = 0;
    // The steps the run completed, in order (a failed run has those before its failure).
    std::vector<ZEN_ASM_HOST_STEP> steps;
};

// The host's own messages: one Info line per step with its elapsed time and count, and one warning per
// atom kind of which some atoms got no bit from any setting group.
constexpr unsigned ZEN_ASM_MSG_STEP_LOAD = 900500;
constexpr unsigned ZEN_ASM_MSG_STEP_MODELS = 900501;
constexpr unsigned ZEN_ASM_MSG_STEP_PHASES = 900502;
constexpr unsigned ZEN_ASM_MSG_STEP_IMAGE = 900503;
constexpr unsigned ZEN_ASM_MSG_ATOMS_NOT_ASSEMBLED = 900504;

ZEN_ASM_HOST_RESULT zen_asm_host_assemble(const std::string& project_folder,
                                          const ZEN_ASM_HOST_OPTIONS& options = ZEN_ASM_HOST_OPTIONS());

// The output file names of a revision.
std::string zen_asm_host_image_name(const std::string& revision);
std::string zen_asm_host_listing_name(const std::string& revision);

// One selection of a setting group, as the listing shows it.
struct ZEN_ASM_LISTING_ENTRY {
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type;
    long32 index;        // the block index; -1 for a group-wide selection
    std::string setting; // the setting number, or its name
    unsigned value;      // the bit's value, 0 or 1
    ulong32 address;
    bool in_subspace = false; // address is a bit of block `index`'s own subspace
};

// The listing's rows after its header, one per bit: a selection made again (another atom of the block
// selecting the same setting) is listed once, where it was first made; a bit that other selections also
// wrote keeps its first row, followed by " also <block_type> <index> <setting> <value>" for each of them
// in order. With block_addresses (the structured-ASIC mode, whose addresses are bits inside a block) a bit
// is its block type, block index and address; otherwise its address alone, except that a bit of a block's
// subspace is its block type, block index and address in the subspace (each block's subspace its own).
std::string zen_asm_host_listing_rows(const std::vector<ZEN_ASM_LISTING_ENTRY>& entries,
                                      bool block_addresses);

// An arch group of the database that keeps a listing entry for every bit it appends to the bit stream.
class ZEN_ASM_LISTING_ARCH_GROUP : public ASMDB_ARCH_GROUP_BASE {
public:
    ZEN_ASM_LISTING_ARCH_GROUP(const ASMDB_ARCH_GROUP_RECORD& record,
                               std::vector<ZEN_ASM_LISTING_ENTRY>* log);

    void select_vector(ulong32 index, const std::vector<unsigned int>& values,
                       ASMDB_SETTING_STREAMS& streams) const override;
    void select_with_flag(ulong32 index, ulong32 value, bool flag,
                          ASMDB_SETTING_STREAMS& streams) const override;
    void select(ulong32 index, ulong32 value, ASMDB_SETTING_STREAMS& streams) const override;
    // Lists the bits under the block's own index, as bits of its subspace.
    void select_in_subspace(ulong32 block_index, ulong32 subspace_index, ulong32 value,
                            ASMDB_SETTING_STREAMS& streams) const override;
    void fixara_select_with_flag(ulong32 index, ulong32 value, bool flag,
                                 ASMDB_SETTING_STREAMS& streams) const override;
    void fixara_select(ulong32 index, ulong32 value, ASMDB_SETTING_STREAMS& streams) const override;
    void select_by_enum_name(ulong32 index, const std::string& name,
                             ASMDB_SETTING_STREAMS& streams) const override;
    void select_by_enum_value(ulong32 index, unsigned int value,
                              ASMDB_SETTING_STREAMS& streams) const override;
    void force_all_bits_to_zero(ulong32 index, ASMDB_SETTING_STREAMS& streams) const override;
    void select_group_wide(ulong32 value, ASMDB_SETTING_STREAMS& streams) const override;

private:
    // Lists the bits past `before`; the n-th is named by setting(n).
    template <class NAME>
    void note(long32 index, const ASMDB_SETTING_STREAMS& streams, std::size_t before, NAME setting) const;

    std::vector<ZEN_ASM_LISTING_ENTRY>* m_log;
};

// The chip model of the host: an atom's block is given by the element it is placed on. Each element
// kind of the assembler database's element blocks has one block type or more, and its instances are
// numbered in die order in each (ASMCC_CHIP_MODEL::build_internal_index_based_gidmap). The first block
// type listed for the element kind is the atom's block; the others are further index kinds of the same
// element (an I/O element that is also a general-purpose I/O, for example). A block type that lists its
// sites (ASMDB_ELEMENT_BLOCK::gids) holds only those gids, numbered in list order: a kind whose sites are
// blocks of different types (the bottom and top PMA triplets of a transceiver bank and their parts) lists
// each type's sites, and a site's block is the first of its kind's types that lists it. An atom that is
// unplaced, or placed on an element kind without a block type (or on a site no listed type holds), has no
// block (index -1, BLOCK_NO_TYPE). A fractional PLL block's kind (get_ff_pll_type) is the die's integer
// DEV_DIE_INFO_INT_FF_PLL_TYPE of the block, 0 when the die gives none.
class ZEN_ASM_HOST_CHIP_MODEL : public ASMCC_CHIP_MODEL {
public:
    // The device proxy must be registered; an element kind the device lacks stops. Several element kinds
    // may share a block type (the parts of one block): instance n of each is block n, and kinds of
    // different instance counts stop. Each conversion becomes the index conversion map between its
    // block types, read from the registered die's relation (the `from` block type needs its blocks).
    explicit ZEN_ASM_HOST_CHIP_MODEL(const std::vector<ASMDB_ELEMENT_BLOCK>& element_blocks,
                                     const std::vector<ASMDB_BLOCK_CONVERSION>& conversions = {});

    void get_index_and_type(DEV_ELEMENT_ENUM element, unsigned int gid, long32* index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const override;
    void get_index_and_type(const CDB_ATOM_NODE* atom, long32* index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const override;
    long32 get_index_for_gid_and_type(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const override;
    ASMCC_VLV_FF_PLL_TYPE get_ff_pll_type(unsigned int gid) const override;
    // The block index of gid in the type; -1 when gid is no block of the type.
    long32 find_index(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const;

    // Whether gid is a block of the element kind's first block type (of a kind whose sites are listed: of
    // any of its types); true for a kind without a block type (nothing is looked up for it) and for
    // DEV_ILLEGAL_GLOBAL_ID.
    bool is_block_site(DEV_ELEMENT_ENUM element, unsigned int gid) const;

    // The block types of an element kind, the atom's block first; empty for an element kind without.
    const std::vector<ASMDB_ARCH_GROUP_BLOCK_TYPE>& get_block_types_of(DEV_ELEMENT_ENUM element) const;

    // The place of kind `element` that is gid itself or holds it (the die's containers, nearest first);
    // DEV_ILLEGAL_GLOBAL_ID when none does. The DQS logic block of a gid is its place of kind 835.
    unsigned int get_local_element_container_gid(unsigned int gid, DEV_ELEMENT_ENUM element) const override;
    unsigned int get_local_dqs_logic_container_gid(unsigned int gid) const override;

private:
    std::map<int, std::vector<ASMDB_ARCH_GROUP_BLOCK_TYPE>> m_element_block_types;
    std::set<int> m_listed_kinds; // element kinds whose block types list their sites
};

// The host's atom preprocessor: after the reset it fills the current atom's block (s_atom_asm_index,
// s_atom_block_type, s_fx_*) and its per-kind block indexes from the registered host chip model:
// for every block type of the element the atom is placed on, the index of that block type goes to the
// statics of its kind (the I/O kinds, the RAM block kinds with s_eab_index and s_eab_cell_index); a
// logic-cell atom's block index is its s_le_index, a PLL atom's its s_pll_index (block type 43: the
// s_hssi_pll_index). A logic cell placed in a LAB whose element (227) has a block type gets that LAB's
// index and block type (s_lab_index, s_lab_type); a clock buffer its block's index, gid and type
// (s_clkbuf_*); a JTAG atom its s_jtag_node_index; an LVDS receiver or transmitter its s_rx_index or
// s_tx_index; an atom of the oldest transceiver family's blocks (block types 67 to 73) its s_gx_*_index. The
// strobe logic's indexes come from the atom's place or a place that contains it: a DQS logic block (block
// type 52) gives s_dqs_index, a leveling delay chain (block type 159) s_leveling_index, so every part of a
// DQS logic block has the block's index. An unplaced atom keeps every index at -1.
class ZEN_ASM_HOST_PREPROCESSOR : public ASM_ATOM_PREPROCESSOR {
public:
    explicit ZEN_ASM_HOST_PREPROCESSOR(const ZEN_ASM_HOST_CHIP_MODEL* chip_model);

protected:
    void pre_process_atom_impl(CDB_ATOM_NODE* atom) override;

private:
    void fill_strobe_indexes(const CDB_ATOM_NODE* atom) const;

    const ZEN_ASM_HOST_CHIP_MODEL* m_chip_model;
};

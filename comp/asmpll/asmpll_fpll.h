// The fractional PLLs' setting groups: the FFPLL base with its index conversions between FPLLs,
// counters, their groups and the FFPLL block, and the FPLL classes (arch-group types 3201 to 3221,
// 3341 to 3431): settings-interface attributes, the FPLL enables and the programmable inversions.
#pragma once

#include "asmpll_export.h"

#include <map>
#include <string>

// The relations of the assembler database's die: an output counter's index to its counter group (0 to
// 17), an FPLL's index to its FPLL group (0 or 1).
BITSPLL_EXPORT extern const std::string ASMPLL_CCNT_GROUP_RELATION;
BITSPLL_EXPORT extern const std::string ASMPLL_FPLL_GROUP_RELATION;

// The base of the groups that write on or through an FFPLL block (abstract: query_atom is pure).
class BITSPLL_EXPORT ASMPLL_PL_FFPLL_ARCH_GROUP : public ASMPLL_ARCH_GROUP {
public:
    using ASMPLL_ARCH_GROUP::ASMPLL_ARCH_GROUP;
    int query_atom() override = 0;

    // The die's relation of the index; all-ones when the relation has no entry for it.
    virtual long32 convert_to_group_index(long32 index, const std::string relation) const;
    // The index of the FFPLL block of block `index` of type `from`: block type 369, or 368 for base
    // family 8 with user family 17. Another family stops the run, so does a block without an FFPLL.
    virtual long32 get_ffpll_index(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE from) const;
    // The same from the current atom's block type.
    virtual long32 get_ffpll_index_of_atom(long32 index) const;
};

// The settings-interface attributes of a fractional PLL, one kind of read per class; each class's
// table gives the setting id of its own type.
class BITSPLL_EXPORT ASMPLL_FPLL_CGA_READER : public ASMPLL_PL_FFPLL_ARCH_GROUP {
public:
    enum KIND { INT, BOOL, UINT };
    ASMPLL_FPLL_CGA_READER(const ASMDB_ARCH_GROUP_BASE* arch_group, KIND kind);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    KIND m_kind;
};

// Types 3341, 3352, 3353, 3361 to 3364, 3377, 3378, 3423, 3424, 3427, 3428, 3430, 3431: integers.
class BITSPLL_EXPORT ASMPLL_FPLL_CGA_INT : public ASMPLL_FPLL_CGA_READER {
public:
    explicit ASMPLL_FPLL_CGA_INT(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMPLL_FPLL_CGA_READER(arch_group, INT) {}
};

// Types 3421, 3422, 3425, 3426: flags, written through the boolean select.
class BITSPLL_EXPORT ASMPLL_FPLL_CGA_BOOL : public ASMPLL_FPLL_CGA_READER {
public:
    explicit ASMPLL_FPLL_CGA_BOOL(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMPLL_FPLL_CGA_READER(arch_group, BOOL) {}
};

// Type 3381: an unsigned value.
class BITSPLL_EXPORT ASMPLL_FPLL_CGA_UINT : public ASMPLL_FPLL_CGA_READER {
public:
    explicit ASMPLL_FPLL_CGA_UINT(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMPLL_FPLL_CGA_READER(arch_group, UINT) {}
};

// Which of the two FPLLs of an FFPLL something uses.
struct ASMPLL_FFPLL_FPLL_ENABLE_STATUS {
    bool enable_group0 = false;
    bool enable_group1 = false;
};

// Type 3345: gathers per FFPLL which FPLL the counters, FPLLs, reconfiguration blocks and reference
// clock selects use, and writes each FPLL's enable at the end of the phase.
class BITSPLL_EXPORT ASMPLL_FPLL_ENABLE : public ASMPLL_PL_FFPLL_ARCH_GROUP {
public:
    using ASMPLL_PL_FFPLL_ARCH_GROUP::ASMPLL_PL_FFPLL_ARCH_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }

protected:
    // Accepts the group's own blocks, the counters of groups 0 to 3 and 14 to 17 (block type 375), the
    // reference-clock selects (370) and the reconfiguration blocks (376).
    void resolve_index(const CDB_ATOM_NODE* atom, long32* index,
                       ASMDB_ARCH_GROUP_BLOCK_TYPE* block_type) const override;

private:
    std::map<long32, ASMPLL_FFPLL_FPLL_ENABLE_STATUS> m_fpll_status_map;
};

// Types 3201 to 3221: the programmable inversion of one fractional-PLL input.
class BITSPLL_EXPORT ASMPLL_FPLL_PROG_INV : public ASMPLL_ARCH_GROUP {
public:
    using ASMPLL_ARCH_GROUP::ASMPLL_ARCH_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

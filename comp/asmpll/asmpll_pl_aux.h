// The PL_AUX block's setting groups (arch-group types 4444 to 4457; device element 1678, block type
// 441): the band-gap power-down, the fixed-on bits, the programming-file compatibility bit and the three
// attribute vectors taken from the atoms.
#pragma once

#include "asmpll_export.h"

// The end-of-phase groups take part only when netlist facts are registered and ask for a prewired
// periphery.
class BITSPLL_EXPORT ASMPLL_PL_AUX_END_OF_PHASE_GROUP : public ASMPLL_ARCH_GROUP {
public:
    using ASMPLL_ARCH_GROUP::ASMPLL_ARCH_GROUP;
    int query_end_of_phase() override;

protected:
    // Writes the setting at the block index of every PL_AUX element.
    void write_every_pl_aux(ulong32 setting, ASMDB_SETTING_STREAMS& streams) const;
};

// Type 4446: the band-gap power-down: 1, except on user family 17, where it is 0 until a fractional PLL
// or a transceiver PLL shows up.
class BITSPLL_EXPORT ASMPLL_PL_AUX_BG_POWERDOWN : public ASMPLL_PL_AUX_END_OF_PHASE_GROUP {
public:
    // User family 17 needs exactly one PL_AUX block; a family the module does not build stops.
    explicit ASMPLL_PL_AUX_BG_POWERDOWN(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    ulong32 m_bg_setting;
};

// Types 4449 to 4452, 4456 and 4457: always on.
class BITSPLL_EXPORT ASMPLL_PL_AUX_TRUE : public ASMPLL_PL_AUX_END_OF_PHASE_GROUP {
public:
    using ASMPLL_PL_AUX_END_OF_PHASE_GROUP::ASMPLL_PL_AUX_END_OF_PHASE_GROUP;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

// Type 4444: on for the base-family-8 parts with part trait 13.
class BITSPLL_EXPORT ASMPLL_PL_AUX_POF_COMPATIBILITY : public ASMPLL_PL_AUX_END_OF_PHASE_GROUP {
public:
    using ASMPLL_PL_AUX_END_OF_PHASE_GROUP::ASMPLL_PL_AUX_END_OF_PHASE_GROUP;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

// Types 4453 to 4455: an attribute vector of a fractional PLL or a reference-clock select, one flag per
// bit.
class BITSPLL_EXPORT ASMPLL_PL_AUX_CGA : public ASMPLL_ARCH_GROUP {
public:
    using ASMPLL_ARCH_GROUP::ASMPLL_ARCH_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

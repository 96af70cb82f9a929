// The leveling delay-chain groups (asmio_leveling.cpp): the write-leveling clock network of an I/O bank
// takes a clock from one of several sources; the groups select it, its PLL, its enables and inversions,
// writing at the current atom's leveling index or at indexes found through the routing.
#pragma once

#include "asmio_group.h"

#include <string>

class CDB_RE_OBJECT;

// Shared operations of the leveling groups; adds no data.
class BITSIO_EXPORT ASMIO_LEVELING_DELAY_ARCH_GROUP : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_LEVELING_DELAY_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASMIO_IO_GROUP(arch_group) {}
    int query_atom() override { return 1; }

protected:
    // The index of the group that owns the atom's leveling clock source (general families, Sundra V).
    long32 get_leveling_clock_select(CDB_ATOM_NODE* atom) const;
    long32 get_sundrav_leveling_clock_select(CDB_ATOM_NODE* atom) const;
    // The source atom of a connected, untied input; null otherwise.
    CDB_ATOM_NODE* get_source_atom(const CDB_ATOM_NODE* atom, int port, unsigned short instance) const;
    // 0 or 1 by the primitive type of the atom feeding the chain.
    ulong32 get_feeding_atom_kind(const CDB_ATOM_NODE* source) const;
    ulong32 get_sundrav_feeding_atom_kind(const CDB_ATOM_NODE* source) const;
    // The "FFPLL" routing element behind an input: its port index, the number in its name and the
    // element index of its leveling chain; false when the input is absent or unconnected.
    bool find_ffpll_source(const CDB_ATOM_NODE* atom, int port, long32& bracket_index, long32& name_index,
                           long32& element_index) const;
    // The port name of the last routing element read walking back from input 3079 to an "FFPLL" one.
    std::string last_port_name_towards_ffpll(const CDB_ATOM_NODE* atom) const;
    // The transceiver-side search of the Sundra V groups: value_of(name_index) at each element index
    // whose bracket index is the group's index.
    // The atom the chain's clock outputs drive at its address/command clock input: the last fan-out, in
    // output order, that a clock-phase select takes as input usage 6938, with the output's instance.
    // Null when none does.
    CDB_ATOM_NODE* find_ac_clock_sink(CDB_ATOM_NODE* atom, unsigned short& instance) const;
    template <typename VALUE>
    void search_transceiver_side(CDB_ATOM_NODE* atom, bool is_sundrav_user_family, VALUE value_of,
                                 ASMDB_SETTING_STREAMS& streams) const;
};

#define ASMIO_LEVELING_CLASS(NAME)                                                                           \
    class BITSIO_EXPORT NAME : public ASMIO_LEVELING_DELAY_ARCH_GROUP {                                      \
    public:                                                                                                  \
        explicit NAME(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASMIO_LEVELING_DELAY_ARCH_GROUP(arch_group) {} \
        void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;                     \
    }
#define ASMIO_LEVELING_FLAG_CLASS(NAME)                                                                      \
    class BITSIO_EXPORT NAME : public ASMIO_LEVELING_DELAY_ARCH_GROUP {                                      \
    public:                                                                                                  \
        NAME(const ASMDB_ARCH_GROUP_BASE* arch_group, bool is_sundrav_user_family)                           \
            : ASMIO_LEVELING_DELAY_ARCH_GROUP(arch_group), m_is_sundrav_user_family(is_sundrav_user_family) {} \
        void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;                     \
                                                                                                             \
    private:                                                                                                 \
        bool m_is_sundrav_user_family;                                                                       \
    }

ASMIO_LEVELING_CLASS(ASMIO_LEVELING_DELAY_CHAIN_CLK_SEL);
ASMIO_LEVELING_CLASS(ASMIO_LEVELING_DELAY_CHAIN_PLL_SEL);
ASMIO_LEVELING_CLASS(ASMIO_LEVELING_DELAY_CHAIN_INPUT_DELAY);
ASMIO_LEVELING_CLASS(ASMIO_LEVELING_DELAY_CHAIN_POWER_SVG);
ASMIO_LEVELING_CLASS(ASMIO_LEVELING_DELAY_CHAIN_DQS_DCC);
ASMIO_LEVELING_CLASS(ASMIO_LEVELING_DELAY_CHAIN_DQ_DCC);
ASMIO_LEVELING_FLAG_CLASS(ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_CLK_SEL);
ASMIO_LEVELING_FLAG_CLASS(ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_PLL_SEL);
ASMIO_LEVELING_FLAG_CLASS(ASMIO_MIO_LEVELING_CLK_ENA);
ASMIO_LEVELING_CLASS(ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_PHYCLK_ENA);
ASMIO_LEVELING_CLASS(ASMIO_MIO_LEVELING_PROGRAMMABLE_INVERT);
ASMIO_LEVELING_CLASS(ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_AC_CLK_SEL);
ASMIO_LEVELING_CLASS(ASMIO_SUNDRAV_LEVELING_DELAY_CHAIN_AC_CLK_INVERT);

#undef ASMIO_LEVELING_CLASS
#undef ASMIO_LEVELING_FLAG_CLASS

// Writes 1 for the output-side registers and DDIO atoms of a block.
class BITSIO_EXPORT ASMIO_MIO_VL5_RBOE_LVL_CLK_NOBLK : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_VL5_RBOE_LVL_CLK_NOBLK(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// The fast or slow stage of each phy-clock output on its way to the phy-clock muxes.
class BITSIO_EXPORT ASMIO_PHYCLK_2X1_MUX : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_PHYCLK_2X1_MUX(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

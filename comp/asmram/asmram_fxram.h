// The RAM blocks of the structured-ASIC families: port inversions, registered read address and read
// data, the read clock and the memory content, each written from the atom's own settings at the
// structured-ASIC block index of the atom.
#pragma once

#include "asm_ram_settings.h"

// A structured-ASIC RAM group: works on the atoms of the phase that pass the atom's structured-ASIC RAM
// test, without a block model.
class ASMRAM_FXRAM_GROUP : public ASM_ARCH_GROUP {
public:
    explicit ASMRAM_FXRAM_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASM_ARCH_GROUP(arch_group) {}
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

protected:
    virtual void process_fx_ram(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) = 0;
    // The atom's mode flags (flag n is bit n); "Illegal access" when they cannot be read.
    static ulong32 mode_flags(const CDB_ATOM_NODE* atom);
    static bool flag(ulong32 flags, int n) { return ((flags >> n) & 1u) != 0; }
    static ulong32 fx_index() { return static_cast<ulong32>(ASM_MODEL::s_fx_index); }
};

class ASMRAM_FXRAM_INVERT_PORT final : public ASMRAM_FXRAM_GROUP {
public:
    ASMRAM_FXRAM_INVERT_PORT(const ASMDB_ARCH_GROUP_BASE* arch_group, int port)
        : ASMRAM_FXRAM_GROUP(arch_group), m_port(port) {}

protected:
    void process_fx_ram(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    int m_port;
};

// One mode flag of the atom (`flag`), written only when `when` (-1: always) is set.
class ASMRAM_FXRAM_FLAG_GROUP : public ASMRAM_FXRAM_GROUP {
public:
    ASMRAM_FXRAM_FLAG_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, int flag, int when)
        : ASMRAM_FXRAM_GROUP(arch_group), m_flag(flag), m_when(when) {}

protected:
    void process_fx_ram(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    int m_flag;
    int m_when;
};

class ASMRAM_FXRAM_REG_READ_ADDRESS final : public ASMRAM_FXRAM_FLAG_GROUP {
public:
    explicit ASMRAM_FXRAM_REG_READ_ADDRESS(const ASMDB_ARCH_GROUP_BASE* g)
        : ASMRAM_FXRAM_FLAG_GROUP(g, 11, -1) {}
};
class ASMRAM_FXRAM_REG_READ_DATAOUT final : public ASMRAM_FXRAM_FLAG_GROUP {
public:
    explicit ASMRAM_FXRAM_REG_READ_DATAOUT(const ASMDB_ARCH_GROUP_BASE* g)
        : ASMRAM_FXRAM_FLAG_GROUP(g, 9, -1) {}
};
class ASMRAM_FXRAM_SELECT_READ_CLOCK final : public ASMRAM_FXRAM_FLAG_GROUP {
public:
    explicit ASMRAM_FXRAM_SELECT_READ_CLOCK(const ASMDB_ARCH_GROUP_BASE* g)
        : ASMRAM_FXRAM_FLAG_GROUP(g, 24, 11) {}
};

class ASMRAM_RAM_CONTENT_RLX_FXRAM final : public ASMRAM_FXRAM_GROUP {
public:
    using ASMRAM_FXRAM_GROUP::ASMRAM_FXRAM_GROUP;
    int query_end_of_phase() override { return 1; }
    void process_end_of_phase(ASMDB_SETTING_STREAMS&) override {}

protected:
    void process_fx_ram(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

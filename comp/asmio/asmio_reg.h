// Register-control, inversion, pin-mode and output-register groups of the I/O cell.
//
// Each class serves one arch-group kind (or one register of the cell, given as the register kind) and
// follows the common pattern of asmio_group.h; its element rules are tables in asmio_reg.cpp.
#pragma once

#include "asmio_group.h"

// 1 when the register's asynchronous clear or preset is used.
class ASMIO_MIO_USE_CLR : public ASMIO_IO_GROUP {
public:
    ASMIO_MIO_USE_CLR(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 register_kind);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// 1 when the register powers up high.
class ASMIO_MIO_POWERS_UP_HIGH : public ASMIO_IO_GROUP {
public:
    ASMIO_MIO_POWERS_UP_HIGH(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 register_kind);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// The synchronous clear mode of the register (0 none, 1 or 2 by port, or a stage's reset mode).
class ASMIO_MIO_USE_SCLR : public ASMIO_IO_GROUP {
public:
    ASMIO_MIO_USE_SCLR(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 register_kind);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// 1 when the register's clock enable is tied off.
class ASMIO_MIO_SET_CE_TO_TIE_OFF : public ASMIO_IO_GROUP {
public:
    ASMIO_MIO_SET_CE_TO_TIE_OFF(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 register_kind);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        (this->*m_handler)(atom, streams);
    }
    int query_atom() override { return 1; }

protected:
    void process_atom_general(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
    // Base families 8 and 48: the rules go by the arch-group type and the atom's I/O type.
    void process_atom_vl5(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);

private:
    using HANDLER = void (ASMIO_MIO_SET_CE_TO_TIE_OFF::*)(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&);
    HANDLER m_handler;
    bool m_tie_off_when_unconnected;
};

// The clock-enable inversion of the register.
class ASMIO_MIO_CE_INVERT : public ASMIO_IO_GROUP {
public:
    ASMIO_MIO_CE_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 register_kind);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    // The output-enable register may be stood in for by the output register (families 8 and 48).
    bool m_oe_uses_output_register;
};

// The clock inversion of the register.
class ASMIO_MIO_CLK_INVERT : public ASMIO_IO_GROUP {
public:
    ASMIO_MIO_CLK_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 register_kind);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// The asynchronous clear inversion of the cell (one group for the whole cell).
class ASMIO_MIO_CLR_INVERT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_CLR_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        (this->*m_handler)(atom, streams);
    }
    int query_atom() override { return 1; }

protected:
    void process_atom_general(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
    void process_atom_sundrav(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);

private:
    using HANDLER = void (ASMIO_MIO_CLR_INVERT::*)(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&);
    void process(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams, bool general);
    HANDLER m_handler;
};

// The synchronous clear inversion of the cell (one group for the whole cell).
class ASMIO_MIO_SCLR_INVERT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_SCLR_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        (this->*m_handler)(atom, streams);
    }
    int query_atom() override { return 1; }

protected:
    void process_atom_general(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
    void process_atom_sundrav(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);

private:
    using HANDLER = void (ASMIO_MIO_SCLR_INVERT::*)(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&);
    void process(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams, bool general);
    HANDLER m_handler;
};

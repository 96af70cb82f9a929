// What drives the pad's output and output-enable paths, and which clock feeds the I/O registers and the
// double-rate (2x) registers.
#pragma once

#include "asmio_reg_common.h"

// The source of the output path: 2x register, register, DDIO, phase alignment, pseudo-differential
// output or buffer.
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_REG_OUTREG_SELECT_OUTPUT);

// The source of the output-enable path, with a Sundra V variant and a general one.
class ASMIO_MIO_REG_OEREG_SELECT_OUTPUT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_REG_OEREG_SELECT_OUTPUT(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        (this->*m_handler)(atom, streams);
    }
    int query_atom() override { return 1; }

protected:
    void process_atom_sundrav(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
    void process_atom_general(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);

private:
    using HANDLER = void (ASMIO_MIO_REG_OEREG_SELECT_OUTPUT::*)(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&);
    void select(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams, bool sundrav);
    HANDLER m_handler;
};

// The clock of the I/O register: by clock name in base families 8 and 48, by the phase-alignment
// stage's DQS clock in the others.
class ASMIO_MIO_DQS_CLK_SELECTION_MUX : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_DQS_CLK_SELECTION_MUX(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        (this->*m_handler)(atom, streams);
    }
    int query_atom() override { return 1; }

protected:
    void process_atom_vl5(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
    void process_atom_general(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);

private:
    using HANDLER = void (ASMIO_MIO_DQS_CLK_SELECTION_MUX::*)(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&);
    // The I/O block type whose index converts to the DQS index.
    ASMDB_ARCH_GROUP_BLOCK_TYPE m_io_block_type;
    HANDLER m_handler;
};

// The clock of the 2x output and output-enable registers (written as a settings-interface enum value).
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_OE_2X_CLK);
// The zero-phase clock of the output-phase-alignment register.
ASMIO_DECLARE_ATOM_GROUP(ASM_MIO_OE_0PHASE_CLK);
// The data-out bypass of the half-rate input path.
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_CFF_SCAN_CHAIN_SELECTION);

// Input register modes, the half-rate stages, the negative edge of the output register and the DQS clock
// selections of the I/O cell.
#pragma once

#include "asmio_reg_common.h"

// The input register mode of one routing slot of the data-in mux (1 half rate, 2 resynchronisation or
// phase alignment, 3 register or DDIO, 0 buffer).
class ASMIO_MIO_SELECT_INPUT_REGISTER_MODE : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_SELECT_INPUT_REGISTER_MODE(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    ulong32 m_slot;
};

// 1 when the half-rate stage of the register is used, and the stage's clock source (1 PHY, 0 core).
ASMIO_DECLARE_ATOM_GROUP_KIND(ASMIO_MIO_USE_HALF_RATE_MUX);
ASMIO_DECLARE_ATOM_GROUP_KIND(ASMIO_MIO_HALF_RATE_CORE_OR_PHY_CLK_SELECT);

// The half-rate selection (1 to 4) of the register's path, by family.
class ASMIO_MIO_HALF_RATE_SELECTION_MUX : public ASMIO_IO_GROUP {
public:
    ASMIO_MIO_HALF_RATE_SELECTION_MUX(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 register_kind);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        (this->*m_handler)(atom, streams);
    }
    int query_atom() override { return 1; }

protected:
    // Base families 8 and 48.
    void process_atom_vl5(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
    void process_atom_general(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);

private:
    using HANDLER = void (ASMIO_MIO_HALF_RATE_SELECTION_MUX::*)(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&);
    HANDLER m_handler;
};

// 1 for a positive-edge output phase-alignment register, 0 for the negative edge.
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_SELECT_NEG_EDGE_OUT_REG);
// 1 for the output phase-alignment stages that take the DQS clock selection.
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_DQS_CLK_SELECTION_MUX_ENA);
// 1 for the output registers and the half-rate stages.
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_OEREG_CLK_INVERT_ENA);
// 1 when the input clock comes from a DQS routing resource.
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_SELECT_DQS_INPUT);
// The DQS setting of a DDIO input.
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_SELECT_NDQS_CLK_INPUT);

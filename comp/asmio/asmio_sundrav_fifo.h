// The Sundra V I/O groups of the input FIFO (which also serves as deserializer), the 2x output registers,
// the half-rate output paths and the receiver loopback (asmio_sundrav_fifo.cpp). The existence, inversion
// and FIFO write-clock groups there derive from the DQS base and are reached through the factory.
#pragma once

#include "asmio_group.h"

// A group that acts on atoms of some I/O types and writes a value the class computes.
class BITSIO_EXPORT ASMIO_SUNDRAV_PATH_GROUP : public ASMIO_IO_GROUP {
public:
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

protected:
    explicit ASMIO_SUNDRAV_PATH_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASMIO_IO_GROUP(arch_group) {}
    // The value for the atom of the facts; false writes nothing.
    virtual bool value_for(ASMIO_ATOM_FACTS& facts, ulong32& value) = 0;
};

#define ASMIO_SUNDRAV_PATH_CLASS(NAME)                                                                       \
    class BITSIO_EXPORT NAME : public ASMIO_SUNDRAV_PATH_GROUP {                                             \
    public:                                                                                                  \
        explicit NAME(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASMIO_SUNDRAV_PATH_GROUP(arch_group) {}     \
                                                                                                             \
    protected:                                                                                               \
        bool value_for(ASMIO_ATOM_FACTS& facts, ulong32& value) override;                                    \
    }

ASMIO_SUNDRAV_PATH_CLASS(ASMIO_MIO_BITSLIP_CFG);
ASMIO_SUNDRAV_PATH_CLASS(ASMIO_MIO_TXOUT_FCLK_SELECT);
ASMIO_SUNDRAV_PATH_CLASS(ASMIO_MIO_IP_SC_OR_FIFO_MODE_SEL);
ASMIO_SUNDRAV_PATH_CLASS(ASMIO_MIO_FIFO_MODE_SEL);
ASMIO_SUNDRAV_PATH_CLASS(ASMIO_MIO_INPUT_PATH_CE_EN);
ASMIO_SUNDRAV_PATH_CLASS(ASMIO_MIO_OE_2X_CLK_EN);
ASMIO_SUNDRAV_PATH_CLASS(ASMIO_MIO_OE_2X_CLK_INV);
ASMIO_SUNDRAV_PATH_CLASS(ASMIO_MIO_OE_HALF_RATE_BYP_MUX);
ASMIO_SUNDRAV_PATH_CLASS(ASMIO_MIO_HALF_RATE_CORE_OR_PHY_CLK_MUX_SELECT);
ASMIO_SUNDRAV_PATH_CLASS(ASMIO_MIO_FIFO_RCLK_SEL_MUX);

#undef ASMIO_SUNDRAV_PATH_CLASS

// Writes 1 at the 4-I/O module of an input buffer whose receiver loopback is on.
class BITSIO_EXPORT ASMIO_PELLIXV_RX_ENABLE_LOOPBACK_PATH : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_PELLIXV_RX_ENABLE_LOOPBACK_PATH(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

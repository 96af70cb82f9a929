// The VL5 generation's duty-cycle adjustment stage and its input register's read FIFO and clocks.
#pragma once

#include "asmio_reg_common.h"

// The duty-cycle adjustment stage: used, the source of its delay setting, its delay mode.
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_VL5_DUTY_CYCLE_ADJUSTMENT_ENA);
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_VL5_DUTY_CYCLE_ADJUSTMENT);
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_VL5_DUTY_CYCLE_DELAY_MODE);

// The input register's read FIFO: selection, read-clock enable, data-in selection, half-rate mode and
// write clock.
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_SELECT);
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_RCLK_EN);
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_DATAIN_SELECT);
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_HALF_RATE_MODE);
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_VL5_INPUT_REGISTER_FIFO_WRITE_CLK_SELECT_RSC_0PHASE_CLK);
// The input register's clock selection (0 CLKIN0, 1 DQSCLK, 2 NDQSCLK).
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_VL5_INPUT_REGISTER_CLOCK_SELECT);

// 1 when the input register (or the DDIO input's DQS clock) is clocked from CLKIN0.
class ASMIO_MIO_VL5_INPUT_REGISTER_CLKIN0_ENABLE : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_VL5_INPUT_REGISTER_CLKIN0_ENABLE(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    bool clkin0_source_matches(ASMIO_ATOM_FACTS& facts, int port) const;
};

// The inversion of the input register's clock from the network the arch-group type names.
class ASMIO_MIO_VL5_CLK_INVERT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_VL5_CLK_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    // Whether the clock of the type's network feeds the input; type 2556 moves `port` to the FIFO clock.
    bool clock_source_matches(ASMIO_ATOM_FACTS& facts, int& port) const;
};

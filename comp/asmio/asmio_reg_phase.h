// Phase alignment, cycle delay and phase transfer of the I/O cell: the input and output phase-alignment
// stages' modes, clock selections and run-time control from a DQS configuration block.
#pragma once

#include "asmio_reg_common.h"

// 3 or 2 by the register setting of the input phase-alignment stage.
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_INPUT_OPA_SELECTION);
// The input cycle delay and the phase-transfer register of the input stages (enable mapping).
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_ENABLE_INPUT_CYCLE_DELAY);
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_ENABLE_PHASE_TRANSFER_REG);
// Run-time selections (dynamic mapping): phase transfer per register, and the cycle delays.
ASMIO_DECLARE_ATOM_GROUP_KIND(ASMIO_MIO_DYNAMIC_PHASE_TRANSFER_SELECTION);
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_DYNAMIC_INPUT_CYCLE_DELAY_SELECTION);
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_DYNAMIC_OUTPUT_CYCLE_DELAY_SELECTION);
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_DYNAMIC_OE_CYCLE_DELAY_SELECTION);
// 1 for the output-enable stage's clock, and for the output stage's DQS clock.
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_OPA_OE_CLK_SELECTION);
ASMIO_DECLARE_ATOM_GROUP_KIND(ASMIO_MIO_DQS_OPA_CLK_SELECTION_MUX);
// The output cycle delay and the phase-transfer register switched by a DQS configuration block.
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_SET_DYNAMIC_OUTPUT_CYCLE_DELAY);
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_SET_DYNAMIC_PHASE_TRANSFER_REG);
// The clock edge of the output stages by their duty-cycle delay mode.
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_SET_OUTPUT_DUTY_CYCLE_EDGE_SELECTION);

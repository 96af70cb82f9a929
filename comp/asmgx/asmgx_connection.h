// The logical-to-physical remap groups and the connection groups of the older transceiver families.
#pragma once

#include "asmgx_export.h"

#define ASMGX_DECLARE_CONNECTION_CLASS(NAME)                                                                 \
    class NAME : public ASMGX_ARCH_GROUP {                                                                   \
    public:                                                                                                  \
        explicit NAME(const ASMDB_ARCH_GROUP_BASE* arch_group);                                              \
        int query_atom() override { return 1; }                                                              \
        void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;                     \
    }

// The clock-divider and CMU-PLL input selects from the CMU's mapping vectors.
ASMGX_DECLARE_CONNECTION_CLASS(ASMGX_CENTRAL_REMAP_LOGICAL_TO_PHYSICAL);
// The receiver's CRU clock and the transmitter's PLL fast clock from the CMU's mapping vectors.
ASMGX_DECLARE_CONNECTION_CLASS(ASMGX_PMA_REMAP_LOGICAL_TO_PHYSICAL);
// Whether a CMU input is connected.
ASMGX_DECLARE_CONNECTION_CLASS(ASMGX_CENTRAL_FIND_CONNECTION);
// Whether a channel input is connected, directly or through the CMU that clocks it.
ASMGX_DECLARE_CONNECTION_CLASS(ASMGX_PMA_FIND_CONNECTION);
// Whether a PMA input comes from the PCS rather than the core.
ASMGX_DECLARE_CONNECTION_CLASS(ASMGX_PMA_INPUT_FROM_PCS);
// Whether a clock divider's reference-clock output goes to the PCS rather than the core.
ASMGX_DECLARE_CONNECTION_CLASS(ASMGX_PCLK_OUT_OUTPUT_TO_PCS);
// The feedback multiplexer of an RLX IV PLL from the path of its feedback clock.
ASMGX_DECLARE_CONNECTION_CLASS(ASMGX_RLXIV_PX5_MIGRATION);

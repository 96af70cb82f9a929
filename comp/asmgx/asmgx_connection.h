// The logical-to-physical remap groups and the connection groups of the older transceiver families.
#pragma once

#include "asmgx_export.h"

class CDB_ATOM_OTERM;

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
// A group that watches the atom output the model names for its arch group.
class ASMGX_OUTPUT_WATCHING_GROUP : public ASMGX_ARCH_GROUP {
protected:
    using ASMGX_ARCH_GROUP::ASMGX_ARCH_GROUP;
    struct WATCHED {
        long32 index = -1;
        ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BLOCK_NO_TYPE;
        int port = 9983;
        const CDB_ATOM_OTERM* term = nullptr; // null when the atom has no such output
    };
    // The atom's block and the output the model names for the group; false when the atom is no block of
    // the group's or the model names no output.
    bool watched_output(CDB_ATOM_NODE* atom, WATCHED& watched) const;
};

// Whether a PMA or clock-divider output goes to the PCS rather than the core; a receiver's CDR lock-up
// rule may move a recovered-clock output to the core.
class ASMGX_PMA_OUTPUT_TO_PCS : public ASMGX_OUTPUT_WATCHING_GROUP {
public:
    explicit ASMGX_PMA_OUTPUT_TO_PCS(const ASMDB_ARCH_GROUP_BASE* arch_group);
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    // The CDR lock-up rule: true keeps the PCS path of a receiver PMA's output 208.
    bool keeps_pcs_path(CDB_ATOM_NODE* atom, const CDB_ATOM_OTERM* term) const;
    bool pin_override(const CDB_ATOM_NODE* atom) const;

    std::uint8_t m_port_430_reads_setting = 0;
    std::uint8_t m_cdr_lockup_fix = 0;
    std::uint8_t m_debug_messages = 0;
    std::uint8_t m_pin_override_allowed = 0;
};
// Whether a clock divider's reference-clock output goes to the PCS rather than the core.
class ASMGX_PCLK_OUT_OUTPUT_TO_PCS : public ASMGX_OUTPUT_WATCHING_GROUP {
public:
    explicit ASMGX_PCLK_OUT_OUTPUT_TO_PCS(const ASMDB_ARCH_GROUP_BASE* arch_group);
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};
// The feedback multiplexer of an RLX IV PLL from the path of its feedback clock.
ASMGX_DECLARE_CONNECTION_CLASS(ASMGX_RLXIV_PX5_MIGRATION);

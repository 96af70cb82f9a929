// The setting groups of the clock-buffer clusters and the periphery clock multiplexers (arch-group types
// 2718 to 2744 and 3200): input multiplexers, clock-buffer and clock-burst attributes, feedback
// selects, the dynamic clock switch, the burst enable, the programmable inversions and the periphery
// clock's internal global select. Each is a row over the patterns of ASMPLL_ARCH_GROUP.
#pragma once

#include "asmpll_export.h"

// Types 2718 to 2721 and 2734: the records the model filed for the clock buffer's place, at its block.
class BITSPLL_EXPORT ASMPLL_CLKBUF_INPUT_SELECT : public ASMPLL_ARCH_GROUP {
public:
    using ASMPLL_ARCH_GROUP::ASMPLL_ARCH_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// Types 2722 to 2724: the records of the atom's place, at the block of the cluster that holds it.
class BITSPLL_EXPORT ASMPLL_CLKBUF_PREMUX_IQCLK_INPUT_SELECT : public ASMPLL_ARCH_GROUP {
public:
    using ASMPLL_ARCH_GROUP::ASMPLL_ARCH_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// Types 2725, 2726, 2735, 2737 and 2738: one enumerated setting of a clock buffer or clock-burst atom.
class BITSPLL_EXPORT ASMPLL_CLKBUF_CGA_ENUM : public ASMPLL_ARCH_GROUP {
public:
    using ASMPLL_ARCH_GROUP::ASMPLL_ARCH_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// Types 2727 to 2732: the feedback records the model filed per clock-buffer cluster, at the end of the
// phase.
class BITSPLL_EXPORT ASMPLL_CLKBUF_FPLL_FEEDBACK : public ASMPLL_ARCH_GROUP {
public:
    using ASMPLL_ARCH_GROUP::ASMPLL_ARCH_GROUP;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    // 1 without netlist facts, else whether the netlist is generated with a prewired periphery.
    int query_end_of_phase() override;
};

// Type 2733: the dynamic switch of a clock select.
class BITSPLL_EXPORT ASMPLL_CLKBUF_DYANMIC_SWITCH_CLK_SELECT : public ASMPLL_ARCH_GROUP {
public:
    using ASMPLL_ARCH_GROUP::ASMPLL_ARCH_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// Type 2736: the burst enable of a clock-burst atom whose output feeds a clock-enable use.
class BITSPLL_EXPORT ASMPLL_CLKBUF_BURST_ENABLE : public ASMPLL_ARCH_GROUP {
public:
    using ASMPLL_ARCH_GROUP::ASMPLL_ARCH_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// Types 2739 to 2744: the programmable inversion of one input port of the clock-network atoms.
class BITSPLL_EXPORT ASMPLL_CLKBUF_PROG_INV : public ASMPLL_ARCH_GROUP {
public:
    using ASMPLL_ARCH_GROUP::ASMPLL_ARCH_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// Type 3200: where the periphery clock's source comes from.
class BITSPLL_EXPORT ASMPLL_PCLK_INTERNAL_GLOBAL_SELECT : public ASMPLL_ARCH_GROUP {
public:
    // Family 8 tells the kinds of source apart, family 48 does not; any other family stops.
    explicit ASMPLL_PCLK_INTERNAL_GLOBAL_SELECT(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    // The periphery clock blocks: core path or not, and with m_check_source_kind the kind of driver.
    void write_source_select(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) const;
    // Block type 303: whether the clock comes down from a core boundary element.
    void write_core_boundary_select(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) const;

    bool m_check_source_kind;
};

// The on-chip termination groups of an I/O cell (asmio_termination.cpp): the pad's termination mode, the
// dynamic and parallel termination controls, the calibration-network connections, the series shift and
// the LVDS input and output termination.
#pragma once

#include "asmio_group.h"

class BITSIO_EXPORT ASMIO_MIO_TERMINATION_MODE : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_TERMINATION_MODE(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

protected:
    // The pad that an output buffer's output 114 feeds, when its dynamic control (567) is driven; the
    // pad must then have its input buffer unless the check is switched off. Null when not driven.
    CDB_ATOM_NODE* dynamic_control_pad(CDB_ATOM_NODE* obuf) const;

    bool m_skip_ibuf_existence_check;
};

class BITSIO_EXPORT ASMIO_MIO_DYNAMIC_TERMINATION_CONTROL : public ASMIO_MIO_TERMINATION_MODE {
public:
    explicit ASMIO_MIO_DYNAMIC_TERMINATION_CONTROL(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_MIO_TERMINATION_MODE(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

class BITSIO_EXPORT ASMIO_MIO_PARALLEL_TERMINATION_CONTROL : public ASMIO_MIO_TERMINATION_MODE {
public:
    explicit ASMIO_MIO_PARALLEL_TERMINATION_CONTROL(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_MIO_TERMINATION_MODE(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

class BITSIO_EXPORT ASMIO_MIO_TERMINATION_CONTROL_ENABLE : public ASMIO_MIO_TERMINATION_MODE {
public:
    explicit ASMIO_MIO_TERMINATION_CONTROL_ENABLE(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_MIO_TERMINATION_MODE(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

class BITSIO_EXPORT ASMIO_MIO_TERMINATION_CONTROL_SELECT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_TERMINATION_CONTROL_SELECT(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

class BITSIO_EXPORT ASMIO_MIO_TERMINATION_CONTROL_RUPDN : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_TERMINATION_CONTROL_RUPDN(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    bool m_single_calibration_pad;
};

class BITSIO_EXPORT ASMIO_MIO_TERMINATION_CONTROL_SHIFT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_TERMINATION_CONTROL_SHIFT(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

class BITSIO_EXPORT ASMIO_MIO_LVDS_TERMINATION_ENABLE : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_LVDS_TERMINATION_ENABLE(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

class BITSIO_EXPORT ASMIO_MIO_LVDS_OUTPUT_TERMINATION_RESISTANCE : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_LVDS_OUTPUT_TERMINATION_RESISTANCE(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// Resolves the block index and writes nothing.
class BITSIO_EXPORT ASMIO_MIO_LVDS_IN_EQUALIZER : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_LVDS_IN_EQUALIZER(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// ---- core PLL clock-output select (asmio_pll_select.cpp) ----

class BITSIO_EXPORT ASMIO_MIO_CORE_PLL_SELECT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_CORE_PLL_SELECT(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

class BITSIO_EXPORT ASMIO_MIO_ZARVID_CORE_PLL_SELECT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_ZARVID_CORE_PLL_SELECT(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

class BITSIO_EXPORT ASMIO_MIO_GRENDAL_CORE_PLL_SELECT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_GRENDAL_CORE_PLL_SELECT(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

class BITSIO_EXPORT ASMIO_MIO_RLX_CORE_PLL_SELECT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_RLX_CORE_PLL_SELECT(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// Static delay chains of the I/O cell: the fitter's delay settings of the atom (or of the I/O's pad atom),
// checked against their limits and written as they are or by field.
#pragma once

#include "asmio_group.h"

// The base of the groups that write one unsigned setting of the I/O atom: `setting_for` names it.
class ASMIO_MIO_PAD_SETTING_GROUP : public ASMIO_IO_GROUP {
public:
    using ASMIO_IO_GROUP::ASMIO_IO_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

protected:
    // The setting id to read from the I/O atom and the text of a failed read.
    virtual int setting_for(const CDB_ATOM_NODE* atom) const = 0;
    virtual const char* read_error() const = 0;
};

// T2, T3 and T8 delays: one setting each (an unsigned of the I/O atom).
#define ASMIO_DECLARE_PAD_SETTING_GROUP(CLASS)                                                               \
    class CLASS : public ASMIO_MIO_PAD_SETTING_GROUP {                                                       \
    public:                                                                                                  \
        explicit CLASS(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASMIO_MIO_PAD_SETTING_GROUP(arch_group) {} \
                                                                                                             \
    protected:                                                                                               \
        int setting_for(const CDB_ATOM_NODE* atom) const override;                                           \
        const char* read_error() const override;                                                             \
    }
ASMIO_DECLARE_PAD_SETTING_GROUP(ASMIO_MIO_SET_T2_DELAY_CHAIN);
ASMIO_DECLARE_PAD_SETTING_GROUP(ASMIO_MIO_SET_T3_DELAY0_CHAIN);
ASMIO_DECLARE_PAD_SETTING_GROUP(ASMIO_MIO_SET_T3_DELAY1_CHAIN);
ASMIO_DECLARE_PAD_SETTING_GROUP(ASMIO_MIO_SET_T8_DELAY_FOR_POS_CLK);
ASMIO_DECLARE_PAD_SETTING_GROUP(ASMIO_MIO_SET_T8_DELAY_FOR_NEG_CLK);
// The static delay chains whose setting id goes by the arch-group type.
ASMIO_DECLARE_PAD_SETTING_GROUP(ASMIO_MIO_STATIC_DELAY_SETTING);
#undef ASMIO_DECLARE_PAD_SETTING_GROUP

// A field of the deskew settings 144 and 152 (or 0) by arch-group type.
class ASMIO_MIO_STATIC_DESKEW_DELAY_SETTING : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_STATIC_DESKEW_DELAY_SETTING(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// The rise/fall trim: a constant by arch-group type.
class ASMIO_MIO_STATIC_TRF_DELAY_SETTING : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_STATIC_TRF_DELAY_SETTING(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// The pad-to-input-register delay of an input I/O, below m_max_delay_value.
class ASMIO_MIO_SET_PAD_TO_INPUT_REG_DELAY : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_SET_PAD_TO_INPUT_REG_DELAY(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    ulong32 m_max_delay_value;
};

// The pad-to-core delay of the register or the buffer that the data-in mux of this index selects.
class ASMIO_MIO_SET_PAD_TO_CORE_DUAL_FUNC_DELAY : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_SET_PAD_TO_CORE_DUAL_FUNC_DELAY(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// The data-in delay of index 0 or 1, from the register path or the buffer path.
class ASMIO_MIO_SET_IO_DATAIN_DELAY : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_SET_IO_DATAIN_DELAY(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// The output-enable delay of the pad, below m_max_tcoe_delay; a delay needs the output-enable register.
class ASMIO_MIO_OE_DELAY_SELECT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_OE_DELAY_SELECT(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    ulong32 m_max_tcoe_delay;
};

// The clock-to-output delay of the pad; 2 and more need the output register.
class ASMIO_MIO_TCO_DELAY_SELECT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_TCO_DELAY_SELECT(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// The local DQS and NDQS clock delays, below the device's number of settings.
class ASMIO_MIO_DQS_LOCAL_CLOCK_DELAY_CHAIN : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_DQS_LOCAL_CLOCK_DELAY_CHAIN(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

class ASMIO_MIO_NDQS_LOCAL_CLOCK_DELAY_CHAIN : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_NDQS_LOCAL_CLOCK_DELAY_CHAIN(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

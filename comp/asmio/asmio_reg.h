// Register-control, inversion, pin-mode and output-register groups of the I/O cell.
//
// Each class serves one arch-group kind (or one register of the cell, given as the register kind) and
// follows the common pattern of asmio_group.h; its element rules are tables in asmio_reg.cpp.
#pragma once

#include "asmio_group.h"

// 1 when the register's asynchronous clear or preset is used.
class ASMIO_MIO_USE_CLR : public ASMIO_IO_GROUP {
public:
    ASMIO_MIO_USE_CLR(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 register_kind);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// 1 when the register powers up high.
class ASMIO_MIO_POWERS_UP_HIGH : public ASMIO_IO_GROUP {
public:
    ASMIO_MIO_POWERS_UP_HIGH(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 register_kind);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// The synchronous clear mode of the register (0 none, 1 or 2 by port, or a stage's reset mode).
class ASMIO_MIO_USE_SCLR : public ASMIO_IO_GROUP {
public:
    ASMIO_MIO_USE_SCLR(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 register_kind);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// 1 when the register's clock enable is tied off.
class ASMIO_MIO_SET_CE_TO_TIE_OFF : public ASMIO_IO_GROUP {
public:
    ASMIO_MIO_SET_CE_TO_TIE_OFF(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 register_kind);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        (this->*m_handler)(atom, streams);
    }
    int query_atom() override { return 1; }

protected:
    void process_atom_general(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
    // Base families 8 and 48: the rules go by the arch-group type and the atom's I/O type.
    void process_atom_vl5(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);

private:
    using HANDLER = void (ASMIO_MIO_SET_CE_TO_TIE_OFF::*)(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&);
    HANDLER m_handler;
    bool m_tie_off_when_unconnected;
};

// The clock-enable inversion of the register.
class ASMIO_MIO_CE_INVERT : public ASMIO_IO_GROUP {
public:
    ASMIO_MIO_CE_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 register_kind);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    // The output-enable register may be stood in for by the output register (families 8 and 48).
    bool m_oe_uses_output_register;
};

// The clock inversion of the register.
class ASMIO_MIO_CLK_INVERT : public ASMIO_IO_GROUP {
public:
    ASMIO_MIO_CLK_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 register_kind);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// The asynchronous clear inversion of the cell (one group for the whole cell).
class ASMIO_MIO_CLR_INVERT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_CLR_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        (this->*m_handler)(atom, streams);
    }
    int query_atom() override { return 1; }

protected:
    void process_atom_general(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
    void process_atom_sundrav(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);

private:
    using HANDLER = void (ASMIO_MIO_CLR_INVERT::*)(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&);
    void process(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams, bool general);
    HANDLER m_handler;
};

// The synchronous clear inversion of the cell (one group for the whole cell).
class ASMIO_MIO_SCLR_INVERT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_SCLR_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        (this->*m_handler)(atom, streams);
    }
    int query_atom() override { return 1; }

protected:
    void process_atom_general(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
    void process_atom_sundrav(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);

private:
    using HANDLER = void (ASMIO_MIO_SCLR_INVERT::*)(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&);
    void process(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams, bool general);
    HANDLER m_handler;
};

// The data inversion of the cell's output; unused pins get theirs at the end of the phase.
class ASMIO_MIO_DATA_INVERT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_DATA_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return asmio_unused_pins_query_end_of_phase(); }

private:
    ASMDB_ARCH_GROUP_BLOCK_TYPE m_pin_block_type;
    bool m_unused_data_invert;
    // Whether the low half-rate data takes the arch group of index 0.
    bool m_lo_data_on_index_0;
};

// The pin mode (an ASM_IO_PIN_MODE_TYPE); unused pins get theirs at the end of the phase.
class ASMIO_MIO_PIN_MODE : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_PIN_MODE(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return asmio_unused_pins_query_end_of_phase(); }

private:
    ASMDB_ARCH_GROUP_BLOCK_TYPE m_pin_block_type;
};

// Whether the output register feeds the pin directly (2) or through the delay (3).
class ASMIO_MIO_REG_FEEDS_PIN_OUT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_REG_FEEDS_PIN_OUT(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    bool m_delay_one_is_direct;
};

// The output register path of the structured-ASIC families and base families 50 and 51.
class ASMIO_MIO_REG_FEEDS_PIN_OUT_GRENDAL : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_REG_FEEDS_PIN_OUT_GRENDAL(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// The clear select of the DDIO output-enable stage.
class ASMIO_MIO_CLR_SELECT_DDIO_OE : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_CLR_SELECT_DDIO_OE(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    bool m_ignore_phase_align_oe;
    bool m_invert_select;
};

// The DDIO register select of the output path.
class ASMIO_MIO_DDIO_SELECT_REG : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_DDIO_SELECT_REG(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// Structured-ASIC scan-chain bypass of the pins no atom occupies (end of the phase only).
class ASMIO_MIO_FX_SCAN_CHAIN_BYPASS : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_FX_SCAN_CHAIN_BYPASS(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_end_of_phase() override { return 1; }

private:
    ASMDB_ARCH_GROUP_BLOCK_TYPE m_pin_block_type;
};

// The "invert output enable 0" bit of the Sundra V cell.
class ASMIO_MIO_RB_OE0_INV : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_RB_OE0_INV(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS&) override {}
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }

private:
    bool m_invert_oe0;
};

// Whether the Sundra V device inverts the output enable of index 0 (the device, its part's trait 13 and
// the switch asmio_original_oe0_setting).
bool asmio_sundrav_invert_oe0();

// The output-enable inversion of the cell; unused pins get theirs at the end of the phase.
class ASMIO_MIO_OE_INVERT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_OE_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return asmio_unused_pins_query_end_of_phase(); }

private:
    bool m_can_have_differential_oe_signal = false;
    bool m_can_have_bidir_differential_pins = false;
    // The value that lets an unused pin drive.
    bool m_unused_output_oe_invert = true;
    bool m_pseudo_diff_oe_port = false;
    bool m_phase_align_oe_exclusive = false;
    bool m_check_oe1_to_txin_path = false;
    // Every value of the arch group of index 0 is inverted.
    bool m_invert_oe0 = false;
    ASMDB_ARCH_GROUP_BLOCK_TYPE m_pin_block_type;
};

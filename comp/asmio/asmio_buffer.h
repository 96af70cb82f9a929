// The buffer-side setting groups of an I/O cell: the I/O standard and input-buffer selections, pull-up,
// bus hold, clamp, slew, strengths and duty cycle, the differential outputs, and what they give unused,
// unbonded and VREF pins at the end of the phase (asmio_buffer.cpp, asmio_buffer_unused.cpp).
#pragma once

#include "asmio_group.h"

#include <map>
#include <string>
#include <vector>

class DEV_PAD;
class DEV_IO_STANDARD_DESC;

namespace asmio_buffer {

// The registered pin model; none stops.
ASMIO_MODULAR_IO_PIN_MODEL* pin_model();
// The HPS pin-position rule: on an HPS device a pad with boolean 149 is placed by its position name
// (pad string 7, given through `position`); false when the rule does not apply.
bool hps_position(const DEV_PAD* pad, std::string& position);

// The pad of a device global id, or of the pad cell at its location (an I/O cell's buffers); null when
// none.
const DEV_PAD* pad_at(ulong32 gid);
// A pad or standard datum that is false unless valid.
bool pad_flag(const DEV_PAD* pad, int id);
bool standard_flag(const DEV_IO_STANDARD_DESC* desc, int id);
// The data of a standard at a pad (null when either is missing).
const DEV_IO_STANDARD_DESC* standard_at(const DEV_PAD* pad, int standard);
// The I/O standard of an atom (setting 15); a failed read is "Illegal I/O Standard".
int read_io_standard(const CDB_ATOM_NODE* atom);
// The first fan-out atom of the pad's output 116 (towards its input buffer), which must be an input
// buffer; null when the output is not connected.
CDB_ATOM_NODE* input_buffer_of_pad(const CDB_ATOM_NODE* pad_atom);

} // namespace asmio_buffer

// ---- I/O standard and input buffer ----

class BITSIO_EXPORT ASMIO_MIO_SELECT_IOST_DIRT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_SELECT_IOST_DIRT(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }

    // The DIRT setting of a standard for this group's arch group; the first entry of the standard wins.
    ulong32 get_iost_setting_from_dirt(int standard) const;
    // Whether the atom (an input buffer on an RUP or RDN pad) feeds only termination blocks.
    bool pad_drives_termination_block(CDB_ATOM_NODE* atom) const;

private:
    bool m_lvttl_for_output_only_xstl;
    bool m_require_pair_traits;
    ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
    ulong32 m_reserved_pin_setting;
    ulong32 m_vref_pin_setting;
    bool m_check_calibration_pad;
    bool m_require_caddy_target;
    bool m_oct_rd_for_blvds;
};

class BITSIO_EXPORT ASMIO_MIO_INPUT_BUFFER_IOCSR_STD : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_INPUT_BUFFER_IOCSR_STD(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    // VREF pins get the reference-voltage standard class (1).
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }

private:
    ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
};

class BITSIO_EXPORT ASMIO_MIO_SSTL_LVDS_BUFFER_USED : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_SSTL_LVDS_BUFFER_USED(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    void process_generic_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
    void process_sundrav_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
    void process_velmorv_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
    void process_28nm_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams, bool sundrav);

    bool m_require_caddy_target;
    bool m_wide_sstl_table;
    bool m_check_differential_input;
    void (ASMIO_MIO_SSTL_LVDS_BUFFER_USED::*m_process)(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&);
};

// ---- pull-up, bus hold, clamp, slew, strengths, duty cycle ----

class BITSIO_EXPORT ASMIO_MIO_USE_BUS_HOLD : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_USE_BUS_HOLD(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return asmio_unused_pins_query_end_of_phase(); }

private:
    ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
};

class BITSIO_EXPORT ASMIO_MIO_USE_PULL_UP : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_USE_PULL_UP(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return asmio_unused_pins_query_end_of_phase(); }

private:
    ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
};

class BITSIO_EXPORT ASMIO_MIO_USE_PCI_DIODE_CLAMP : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_USE_PCI_DIODE_CLAMP(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

class BITSIO_EXPORT ASMIO_MIO_SET_SLEW_RATE : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_SET_SLEW_RATE(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

class BITSIO_EXPORT ASMIO_MIO_OUTPUT_ENABLE : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_OUTPUT_ENABLE(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// The pull-down (integer 246) and pull-up (integer 245) strength codes share one rule.
class BITSIO_EXPORT ASMIO_MIO_STRENGTH_GROUP : public ASMIO_IO_GROUP {
public:
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }

protected:
    struct TEXTS {
        int setting;
        const char* read_error;
        const char* positive_error;
    };
    ASMIO_MIO_STRENGTH_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, const TEXTS& texts,
                             ulong32 unused_strength);

    TEXTS m_texts;
    ulong32 m_unused_strength;
    ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
};

class BITSIO_EXPORT ASMIO_MIO_SET_PULLDOWN_STRENGTH : public ASMIO_MIO_STRENGTH_GROUP {
public:
    explicit ASMIO_MIO_SET_PULLDOWN_STRENGTH(const ASMDB_ARCH_GROUP_BASE* arch_group);
};

class BITSIO_EXPORT ASMIO_MIO_SET_PULLUP_STRENGTH : public ASMIO_MIO_STRENGTH_GROUP {
public:
    explicit ASMIO_MIO_SET_PULLUP_STRENGTH(const ASMDB_ARCH_GROUP_BASE* arch_group);
};

class BITSIO_EXPORT ASMIO_MIO_SET_DRIVE_STRENGTH : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_SET_DRIVE_STRENGTH(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return asmio_unused_pins_query_end_of_phase(); }

private:
    ulong32 m_unused_drive_strength;
    bool m_zero_vref_pins;
    ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
    bool m_track_programmed_pins;
    std::map<ulong32, ulong32> m_programmed_pins;
};

class BITSIO_EXPORT ASMIO_MIO_OUTPUT_DUTY_CYCLE : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_OUTPUT_DUTY_CYCLE(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    bool m_enabled;
    bool m_double_delay;
};

// ---- differential outputs ----

class BITSIO_EXPORT ASMIO_MIO_USE_PSEUDO_DIFFERENTIAL_OUTPUT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_USE_PSEUDO_DIFFERENTIAL_OUTPUT(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

    ulong32 get_iost_setting_from_dirt(int standard) const;

private:
    bool m_follow_extra_hop;
    bool m_oct_rd_for_blvds;
    bool m_single_partner_input;
    bool m_use_dirt_lookup;
};

class BITSIO_EXPORT ASMIO_MIO_USE_DIFFERENTIAL_OUTPUT : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_USE_DIFFERENTIAL_OUTPUT(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    bool m_require_true_diff_buffer;
};

// The VOD (integer 100) and pre-emphasis (integer 99) groups share one rule.
class BITSIO_EXPORT ASMIO_MIO_SET_VOD : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_SET_VOD(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }

private:
    bool m_force_medium_vod;
    std::vector<ulong32> m_vod_written_pins;
    ulong32 m_medium_vod_setting;
};

class BITSIO_EXPORT ASMIO_MIO_SET_PRE_EMPHASIS_AMPLITUDE : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_SET_PRE_EMPHASIS_AMPLITUDE(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_IO_GROUP(arch_group) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

// RAM clock and control interface settings (fast muxes, inversions, clock-enable and clear enables, PIA
// lines, row-clock and LEIM selects, stage-0 clock-enable selects) and the control input routing of the
// medium block (which LEIM line or row clock feeds each control input).
#pragma once

#include "asm_ram_settings.h"

// The fast mux of one control input: the position of the routing element that drives it.
class ASMRAM_FAST_MUX_GROUP : public ASMRAM_EOP_GROUP {
public:
    enum MUX : int { CLEAR_MUX, CLOCK_MUX, READ_ENABLE_MUX, WRITE_ENABLE_MUX, CLOCK_ENABLE_MUX };
    ASMRAM_FAST_MUX_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model, MUX mux)
        : ASMRAM_EOP_GROUP(arch_group, ram_model), m_mux(mux) {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

protected:
    // The mux position of a source; false when the block gets no setting.
    bool position_of(const CDB_RE_NODE* source, ulong32* position) const;
    // The port index of a read- or write-enable mux (its line count is constant `lines_constant`).
    ulong32 enable_port_index(int lines_constant) const;

    MUX m_mux;
};

#define ASMRAM_DECLARE_FAST_MUX_CLASS(NAME, MUX)                                                             \
    class NAME final : public ASMRAM_FAST_MUX_GROUP {                                                        \
    public:                                                                                                  \
        NAME(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m) : ASMRAM_FAST_MUX_GROUP(g, m, MUX) {}    \
    }

ASMRAM_DECLARE_FAST_MUX_CLASS(ASM_RAM_CLEAR_FAST_MUX, CLEAR_MUX);
ASMRAM_DECLARE_FAST_MUX_CLASS(ASM_RAM_CLOCK_FAST_MUX, CLOCK_MUX);
ASMRAM_DECLARE_FAST_MUX_CLASS(ASM_RAM_RE_FAST_MUX, READ_ENABLE_MUX);
ASMRAM_DECLARE_FAST_MUX_CLASS(ASM_RAM_WE_FAST_MUX, WRITE_ENABLE_MUX);

// The fast mux that read and write enable share.
class ASM_RAM_WERE_FAST_MUX final : public ASMRAM_FAST_MUX_GROUP {
public:
    ASM_RAM_WERE_FAST_MUX(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m)
        : ASMRAM_FAST_MUX_GROUP(g, m, WRITE_ENABLE_MUX) {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

class ASM_RAM_CE_FAST_MUX final : public ASMRAM_FAST_MUX_GROUP {
public:
    ASM_RAM_CE_FAST_MUX(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model);
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

private:
    // The preferred position, or the alternate when the shared line takes the preferred one.
    ulong32 avoid_line(ulong32 shared_line_index) const;

    bool m_select_unused_index_if_used = false;
    bool m_default_may_collide_with_clock = false;
    bool m_skip_shared_line_check = false;
    bool m_avoid_partner_line = false;
    ulong32 m_unused_index_preferred = 0xFFFFFFFFu;
    ulong32 m_unused_index_alternate = 0xFFFFFFFFu;
};

// The inversion of one control input of every used block.
class ASMRAM_INVERT_GROUP : public ASMRAM_EOP_GROUP {
public:
    ASMRAM_INVERT_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model, int kind)
        : ASMRAM_EOP_GROUP(arch_group, ram_model), m_kind(kind) {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

protected:
    int m_kind;
};

class ASM_RAM_CE_INVERT final : public ASMRAM_INVERT_GROUP {
public:
    ASM_RAM_CE_INVERT(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m)
        : ASMRAM_INVERT_GROUP(g, m, ASM_RAM_MODEL_SPACE::CLOCK_ENABLE) {}
};
class ASM_RAM_CLEAR_INVERT final : public ASMRAM_INVERT_GROUP {
public:
    ASM_RAM_CLEAR_INVERT(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m)
        : ASMRAM_INVERT_GROUP(g, m, ASM_RAM_MODEL_SPACE::CLEAR) {}
};

class ASM_RAM_CLOCK_INVERT final : public ASMRAM_EOP_GROUP {
public:
    ASM_RAM_CLOCK_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model);
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

private:
    bool m_unused_clock_takes_default = false;
    bool m_unused_clock_inversion = true;
};

class ASM_RAM_READ_ENABLE_INVERT final : public ASMRAM_FAST_MUX_GROUP {
public:
    ASM_RAM_READ_ENABLE_INVERT(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model);
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

private:
    bool m_port_b_mode_flips_inversion = true;
};

class ASM_RAM_WRITE_ENABLE_INVERT final : public ASMRAM_FAST_MUX_GROUP {
public:
    ASM_RAM_WRITE_ENABLE_INVERT(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m)
        : ASMRAM_FAST_MUX_GROUP(g, m, WRITE_ENABLE_MUX) {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

class ASM_RAM_PIA_TO_INPUT_KRN final : public ASMRAM_EOP_GROUP {
public:
    using ASMRAM_EOP_GROUP::ASMRAM_EOP_GROUP;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

// The cached row-clock (or LEIM LAB) line of one input of every used block.
class ASMRAM_CACHED_LINE_GROUP : public ASMRAM_EOP_GROUP {
public:
    ASMRAM_CACHED_LINE_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model,
                             bool leim)
        : ASMRAM_EOP_GROUP(arch_group, ram_model), m_leim(leim) {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

private:
    bool m_leim;
};
class ASMRAM_VL5_MEAB_ROWCLK final : public ASMRAM_CACHED_LINE_GROUP {
public:
    ASMRAM_VL5_MEAB_ROWCLK(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m)
        : ASMRAM_CACHED_LINE_GROUP(g, m, false) {}
};
class ASMRAM_VL5_MEAB_LEIM final : public ASMRAM_CACHED_LINE_GROUP {
public:
    ASMRAM_VL5_MEAB_LEIM(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m)
        : ASMRAM_CACHED_LINE_GROUP(g, m, true) {}
};

class ASM_RAM_ENABLE_CE final : public ASMRAM_EOP_GROUP {
public:
    using ASMRAM_EOP_GROUP::ASMRAM_EOP_GROUP;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

// 1 when clear 0 (clear 1 for `second`) of a used block is in use.
class ASMRAM_ENABLE_CLEAR_GROUP : public ASMRAM_EOP_GROUP {
public:
    ASMRAM_ENABLE_CLEAR_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model,
                              bool second)
        : ASMRAM_EOP_GROUP(arch_group, ram_model), m_second(second) {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

private:
    bool m_second;
};
class ASM_RAM_ENABLE_CLEAR final : public ASMRAM_ENABLE_CLEAR_GROUP {
public:
    ASM_RAM_ENABLE_CLEAR(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m)
        : ASMRAM_ENABLE_CLEAR_GROUP(g, m, false) {}
};
class ASM_RAM_ENABLE_CLEAR_B final : public ASMRAM_ENABLE_CLEAR_GROUP {
public:
    ASM_RAM_ENABLE_CLEAR_B(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m)
        : ASMRAM_ENABLE_CLEAR_GROUP(g, m, true) {}
};

// The stage-0 clock-enable select of one register group (first flag of its four enables).
class ASMRAM_STAGE0_SELECT_GROUP : public ASMRAM_EOP_GROUP {
public:
    ASMRAM_STAGE0_SELECT_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model,
                               int first_flag, int enables)
        : ASMRAM_EOP_GROUP(arch_group, ram_model), m_first_flag(first_flag), m_enables(enables) {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

private:
    int m_first_flag;
    int m_enables; // 4: values 0, 1, 2; 2: values 0, 1
};
class ASMRAM_RAM_CORECLK_STAGE0_SEL final : public ASMRAM_STAGE0_SELECT_GROUP {
public:
    ASMRAM_RAM_CORECLK_STAGE0_SEL(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m)
        : ASMRAM_STAGE0_SELECT_GROUP(g, m, 69, 4) {}
};
class ASMRAM_RAM_INCLK_STAGE0_SEL final : public ASMRAM_STAGE0_SELECT_GROUP {
public:
    ASMRAM_RAM_INCLK_STAGE0_SEL(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m)
        : ASMRAM_STAGE0_SELECT_GROUP(g, m, 65, 4) {}
};
class ASMRAM_RAM_OUTCLK_STAGE0_SEL final : public ASMRAM_STAGE0_SELECT_GROUP {
public:
    ASMRAM_RAM_OUTCLK_STAGE0_SEL(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m)
        : ASMRAM_STAGE0_SELECT_GROUP(g, m, 73, 2) {}
};

// ---- control input routing of the medium block ----

// Walks back from one control input to the LEIM line or row clock that feeds it.
class ASMRAM_INPUT_ROUTING_GROUP : public ASMRAM_EOP_GROUP {
public:
    enum INPUT : int { READ_ENABLE_INPUT, WRITE_ENABLE_INPUT, CLOCK_ENABLE_INPUT, CLEAR_INPUT, CLOCK_INPUT };
    ASMRAM_INPUT_ROUTING_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model,
                               INPUT input)
        : ASMRAM_EOP_GROUP(arch_group, ram_model), m_input(input) {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

private:
    static constexpr ulong32 ROW_CLOCK = 0xFFFFFFFFu;
    ulong32 table_value(long32 index, ulong32 line, bool is_inverted) const;
    // The LEIM line (or ROW_CLOCK) of the input's own tree.
    ulong32 own_line(const CDB_RE_NODE* source) const;
    // The line the partner leaves free (ROW_CLOCK: the partner is on the row clock).
    ulong32 partner_free_line(const CDB_RE_NODE* source) const;

    INPUT m_input;
};

#define ASMRAM_DECLARE_INPUT_ROUTING_CLASS(NAME, INPUT)                                                      \
    class NAME final : public ASMRAM_INPUT_ROUTING_GROUP {                                                   \
    public:                                                                                                  \
        NAME(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m)                                          \
            : ASMRAM_INPUT_ROUTING_GROUP(g, m, INPUT) {}                                                     \
    }
ASMRAM_DECLARE_INPUT_ROUTING_CLASS(ASMRAM_RAM_RE_INPUT, READ_ENABLE_INPUT);
ASMRAM_DECLARE_INPUT_ROUTING_CLASS(ASMRAM_RAM_WE_INPUT, WRITE_ENABLE_INPUT);
ASMRAM_DECLARE_INPUT_ROUTING_CLASS(ASMRAM_RAM_CE_INPUT, CLOCK_ENABLE_INPUT);
ASMRAM_DECLARE_INPUT_ROUTING_CLASS(ASMRAM_RAM_CLEAR_INPUT, CLEAR_INPUT);
ASMRAM_DECLARE_INPUT_ROUTING_CLASS(ASMRAM_RAM_CLOCK_INPUT, CLOCK_INPUT);

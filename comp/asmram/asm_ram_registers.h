// RAM register settings: registered data out, the clock, clock enable and clear of each register group
// of the blocks' ports. Classes ending in _B read port B, the others port A.
#pragma once

#include "asm_ram_settings.h"

ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_REG_DATA_OUT);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_REG_DATA_OUT_B);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_SELECT_CLK_BYTE_ENABLE_B);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_SELECT_CLK_DATA_B);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_SELECT_CLK_READ_ADDRESS_B);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_SELECT_CLK_READ_ENABLE_B);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_ENABLE_CE_INPUT);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_ENABLE_CE_INPUT_B);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_ENABLE_CE_OUTPUT);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_ENABLE_CE_OUTPUT_B);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_CE_SELECT_OUTPUT);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_CE_SELECT_OUTPUT_B);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_SELECT_CLR_BYTE_ENABLE_B);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_SELECT_CLR_DATA_B);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_SELECT_CLR_DATA_OUT);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_SELECT_CLR_DATA_OUT_B);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_SELECT_CLR_READ_ADDRESS_B);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_SELECT_CLR_READ_ENABLE_B);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_USE_CLR_BYTE_ENABLE);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_USE_CLR_BYTE_ENABLE_B);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_USE_CLR_READ_ADDRESS);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_USE_CLR_READ_ADDRESS_B);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_USE_CLR_DATA_IN);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_USE_CLR_DATA_IN_B);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_USE_CLR_READ_ENABLE_B);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_USE_CLR_WRITE_ENABLE);

// Hand-written register classes: each walks the used blocks and reads the flags of its port.
class ASMRAM_REGISTER_GROUP : public ASMRAM_EOP_GROUP {
public:
    ASMRAM_REGISTER_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model, int port)
        : ASMRAM_EOP_GROUP(arch_group, ram_model), m_port(port) {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

protected:
    // The writes of one used block.
    virtual void process_block(ulong32 eab, const ASMRAM_FLAGS& flags, ASMDB_SETTING_STREAMS& streams) = 0;
    int m_port;
};

#define ASMRAM_DECLARE_REGISTER_CLASS(NAME, BASE, PORT)                                                      \
    class NAME final : public BASE {                                                                         \
    public:                                                                                                  \
        NAME(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m) : BASE(g, m, PORT) {}                    \
    }

// Every registered input's clock, in the order data in, read address, read enable, write enable, byte
// enable (one write each).
class ASMRAM_INPUT_CLOCKS_GROUP : public ASMRAM_REGISTER_GROUP {
public:
    using ASMRAM_REGISTER_GROUP::ASMRAM_REGISTER_GROUP;

protected:
    void process_block(ulong32 eab, const ASMRAM_FLAGS& flags, ASMDB_SETTING_STREAMS& streams) override;
};
ASMRAM_DECLARE_REGISTER_CLASS(ASM_RAM_SELECT_CLK_INPUT_VELMOR_MRAM, ASMRAM_INPUT_CLOCKS_GROUP, 0);
ASMRAM_DECLARE_REGISTER_CLASS(ASM_RAM_SELECT_CLK_INPUT_VELMOR_MRAM_B, ASMRAM_INPUT_CLOCKS_GROUP, 1);

class ASMRAM_DATA_OUT_CLOCK_GROUP : public ASMRAM_REGISTER_GROUP {
public:
    using ASMRAM_REGISTER_GROUP::ASMRAM_REGISTER_GROUP;

protected:
    void process_block(ulong32 eab, const ASMRAM_FLAGS& flags, ASMDB_SETTING_STREAMS& streams) override;
};
ASMRAM_DECLARE_REGISTER_CLASS(ASM_RAM_SELECT_CLK_DATA_OUT, ASMRAM_DATA_OUT_CLOCK_GROUP, 0);
ASMRAM_DECLARE_REGISTER_CLASS(ASM_RAM_SELECT_CLK_DATA_OUT_B, ASMRAM_DATA_OUT_CLOCK_GROUP, 1);

// One clock for two registers of port B: each register's clock flag, equal when both are registered.
class ASMRAM_SHARED_CLOCK_GROUP : public ASMRAM_REGISTER_GROUP {
public:
    ASMRAM_SHARED_CLOCK_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model,
                              bool read_side)
        : ASMRAM_REGISTER_GROUP(arch_group, ram_model, 1), m_read_side(read_side) {}

protected:
    void process_block(ulong32 eab, const ASMRAM_FLAGS& flags, ASMDB_SETTING_STREAMS& streams) override;

private:
    bool m_read_side;
};
ASMRAM_DECLARE_REGISTER_CLASS(ASM_RAM_SELECT_CLK_READ_ENABLE_READ_ADDRESS_B, ASMRAM_SHARED_CLOCK_GROUP, true);
ASMRAM_DECLARE_REGISTER_CLASS(ASM_RAM_SELECT_CLK_BYTE_ENABLE_DATA_B, ASMRAM_SHARED_CLOCK_GROUP, false);

// The clock enable of the input (or core) registers of one port.
struct ASMRAM_CE_SELECT_SPEC;
class ASMRAM_CE_SELECT_GROUP : public ASMRAM_REGISTER_GROUP {
public:
    ASMRAM_CE_SELECT_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model, int type);

protected:
    void process_block(ulong32 eab, const ASMRAM_FLAGS& flags, ASMDB_SETTING_STREAMS& streams) override;

private:
    const ASMRAM_CE_SELECT_SPEC& m_spec;
    bool m_write_only_matching_index = false;
    bool m_allow_other_ce_group = false;
};
ASMRAM_DECLARE_REGISTER_CLASS(ASM_RAM_CE_SELECT_INPUT, ASMRAM_CE_SELECT_GROUP, 610);
ASMRAM_DECLARE_REGISTER_CLASS(ASM_RAM_CE_SELECT_INPUT_B, ASMRAM_CE_SELECT_GROUP, 611);
ASMRAM_DECLARE_REGISTER_CLASS(ASM_RAM_CE_SELECT_CORE, ASMRAM_CE_SELECT_GROUP, 612);
ASMRAM_DECLARE_REGISTER_CLASS(ASM_RAM_CE_SELECT_CORE_B, ASMRAM_CE_SELECT_GROUP, 613);

// Whether the block uses the clock enable (or clear) of the group's index; every usage but 0.
class ASMRAM_USE_CONTROL_GROUP : public ASMRAM_EOP_GROUP {
public:
    ASMRAM_USE_CONTROL_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model, int kind)
        : ASMRAM_EOP_GROUP(arch_group, ram_model), m_kind(kind) {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

private:
    int m_kind;
};
ASMRAM_DECLARE_REGISTER_CLASS(ASM_RAM_USE_CE, ASMRAM_USE_CONTROL_GROUP, ASM_RAM_MODEL_SPACE::CLOCK_ENABLE);
ASMRAM_DECLARE_REGISTER_CLASS(ASM_RAM_USE_CLR, ASMRAM_USE_CONTROL_GROUP, ASM_RAM_MODEL_SPACE::CLEAR);

class ASMRAM_USE_CLR_DATA_OUT_GROUP : public ASMRAM_REGISTER_GROUP {
public:
    ASMRAM_USE_CLR_DATA_OUT_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model,
                                  int port);

protected:
    void process_block(ulong32 eab, const ASMRAM_FLAGS& flags, ASMDB_SETTING_STREAMS& streams) override;

private:
    bool m_write_always = false;
};
ASMRAM_DECLARE_REGISTER_CLASS(ASM_RAM_USE_CLR_DATA_OUT, ASMRAM_USE_CLR_DATA_OUT_GROUP, 0);
ASMRAM_DECLARE_REGISTER_CLASS(ASM_RAM_USE_CLR_DATA_OUT_B, ASMRAM_USE_CLR_DATA_OUT_GROUP, 1);

class ASMRAM_USE_CLR_DATA_OUT_LATCH_GROUP : public ASMRAM_REGISTER_GROUP {
public:
    using ASMRAM_REGISTER_GROUP::ASMRAM_REGISTER_GROUP;

protected:
    void process_block(ulong32 eab, const ASMRAM_FLAGS& flags, ASMDB_SETTING_STREAMS& streams) override;
};
ASMRAM_DECLARE_REGISTER_CLASS(ASM_RAM_USE_CLR_DATA_OUT_LATCH, ASMRAM_USE_CLR_DATA_OUT_LATCH_GROUP, 0);
ASMRAM_DECLARE_REGISTER_CLASS(ASM_RAM_USE_CLR_DATA_OUT_LATCH_B, ASMRAM_USE_CLR_DATA_OUT_LATCH_GROUP, 1);

// The data-out clear kind (0 none, 1 registered, 2 unregistered) of port A (index 0) or B (index 1).
class ASMRAM_OUTCLR_ENABLE final : public ASMRAM_REGISTER_GROUP {
public:
    ASMRAM_OUTCLR_ENABLE(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model)
        : ASMRAM_REGISTER_GROUP(arch_group, ram_model, arch_group->get_index() == 1 ? 1 : 0) {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

protected:
    void process_block(ulong32 eab, const ASMRAM_FLAGS& flags, ASMDB_SETTING_STREAMS& streams) override;
};

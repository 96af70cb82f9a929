// RAM mode and configuration settings: data width, usage mode, true-dual-port, packed, flow-through,
// new-data and write options, error correction, self test, power-down, sense-amplifier margin, ROM-only
// and content-file use, and the extended read and write pulses of the medium block.
#pragma once

#include "asm_ram_settings.h"

ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_ENABLE);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_USE_PACKED_MODE);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_FLOW_THROUGH_MODE);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_FLOW_THROUGH_MODE_B);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_NEW_DATA_MODE);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_NEW_DATA_MODE_B);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASM_RAM_ENABLE_ECC);
ASMRAM_DECLARE_FLAG_RULE_CLASS(ASMRAM_RAM_ERAM_POWERDOWN);

// The width code of one port's data width.
class ASMRAM_DATA_WRITE_MODE_GROUP : public ASMRAM_EOP_GROUP {
public:
    ASMRAM_DATA_WRITE_MODE_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model,
                                 int port)
        : ASMRAM_EOP_GROUP(arch_group, ram_model), m_port(port) {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

private:
    int m_port;
};

class ASM_RAM_DATA_WRITE_MODE final : public ASMRAM_DATA_WRITE_MODE_GROUP {
public:
    ASM_RAM_DATA_WRITE_MODE(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m)
        : ASMRAM_DATA_WRITE_MODE_GROUP(g, m, 0) {}
};
class ASM_RAM_DATA_WRITE_MODE_B final : public ASMRAM_DATA_WRITE_MODE_GROUP {
public:
    ASM_RAM_DATA_WRITE_MODE_B(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m)
        : ASMRAM_DATA_WRITE_MODE_GROUP(g, m, 1) {}
};

// The port's usage mode: 0 ROM, 1 single port, 2 dual port; `strict` makes a port without a mode flag an
// error instead of no write.
class ASMRAM_USAGE_MODE_GROUP : public ASMRAM_EOP_GROUP {
public:
    ASMRAM_USAGE_MODE_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model, int port,
                            bool strict)
        : ASMRAM_EOP_GROUP(arch_group, ram_model), m_port(port), m_strict(strict) {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

private:
    int m_port;
    bool m_strict;
};

class ASM_RAM_USAGE_MODE final : public ASMRAM_USAGE_MODE_GROUP {
public:
    ASM_RAM_USAGE_MODE(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m)
        : ASMRAM_USAGE_MODE_GROUP(g, m, 0, true) {}
};
class ASM_RAM_USAGE_MODE_B final : public ASMRAM_USAGE_MODE_GROUP {
public:
    ASM_RAM_USAGE_MODE_B(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m)
        : ASMRAM_USAGE_MODE_GROUP(g, m, 1, false) {}
};
class ASM_RAM_SENSE_AMP_MARGIN final : public ASMRAM_USAGE_MODE_GROUP {
public:
    ASM_RAM_SENSE_AMP_MARGIN(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m)
        : ASMRAM_USAGE_MODE_GROUP(g, m, 0, true) {}
};

class ASM_RAM_IS_ROM_ONLY final : public ASMRAM_EOP_GROUP {
public:
    using ASMRAM_EOP_GROUP::ASMRAM_EOP_GROUP;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

class ASM_RAM_USE_MIF final : public ASMRAM_EOP_GROUP {
public:
    using ASMRAM_EOP_GROUP::ASMRAM_EOP_GROUP;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

class ASM_RAM_USE_TRUE_DUAL_PORT_MODE final : public ASMRAM_EOP_GROUP {
public:
    ASM_RAM_USE_TRUE_DUAL_PORT_MODE(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model);
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

private:
    bool m_family_allows_single_port_tdp = false;
};

// Read-before-write (1), and the modes of flags 78 (2) and 77 (3).
class ASMRAM_WRITE_OPTION_GROUP : public ASMRAM_EOP_GROUP {
public:
    ASMRAM_WRITE_OPTION_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model,
                              int port)
        : ASMRAM_EOP_GROUP(arch_group, ram_model), m_port(port) {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

private:
    int m_port;
};

class ASM_RAM_WRITE_OPTION final : public ASMRAM_WRITE_OPTION_GROUP {
public:
    ASM_RAM_WRITE_OPTION(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m)
        : ASMRAM_WRITE_OPTION_GROUP(g, m, 0) {}
};
class ASM_RAM_WRITE_OPTION_B final : public ASMRAM_WRITE_OPTION_GROUP {
public:
    ASM_RAM_WRITE_OPTION_B(const ASMDB_ARCH_GROUP_BASE* g, ASM_RAM_MODEL_BASE* m)
        : ASMRAM_WRITE_OPTION_GROUP(g, m, 1) {}
};

// ---- the atom-phase classes (medium-block RAM atoms only) ----

class ASM_RAM_USE_EXTENDED_READ_PULSE_TAVIX final : public ASMRAM_ATOM_GROUP {
public:
    using ASMRAM_ATOM_GROUP::ASMRAM_ATOM_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

class ASM_RAM_USE_EXTENDED_WRITE_PULSE_PARVEX final : public ASMRAM_ATOM_GROUP {
public:
    using ASMRAM_ATOM_GROUP::ASMRAM_ATOM_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

class ASMRAM_RAM_ECC_ENABLE final : public ASMRAM_ATOM_GROUP {
public:
    using ASMRAM_ATOM_GROUP::ASMRAM_ATOM_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

class ASMRAM_RAM_BIST_ENABLE final : public ASMRAM_ATOM_GROUP {
public:
    using ASMRAM_ATOM_GROUP::ASMRAM_ATOM_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

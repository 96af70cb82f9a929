// Numbers and setting records of the assembler database.
//
// Block types, arch-group types and DIRT types are bare integers keyed as callers give them; names
// exist only for the values the system's code spells. The setting streams carry what the arch groups
// write for one phase, in four lists.
#pragma once

#include "zen_long_sys.h"

#include <string>
#include <vector>

// Block types. 0 is "no block type": an arch group without its own block kind.
enum ASMDB_ARCH_GROUP_BLOCK_TYPE : int {
    BLOCK_NO_TYPE = 0,
    BLOCK_MEAB = 39,
    BLOCK_MAC = 41,
    BLOCK_DEVICE = 74
};

// Arch-group types: the key of the setting-group factories.
enum ASMDB_ARCH_GROUP_TYPE : int {
    ASMDB_AT_MIO_DQS_CLOCK_TO_CORE_SELECT = 369,
    ASMDB_AT_MIO_DQS_CLOCK_DIVIDER_DQS_BUS_SELECT = 371,
    ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_A_SELECT = 412,
    ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_B_SELECT = 413,
    ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_A2_SELECT = 414,
    ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_B2_SELECT = 415,
    ASMDB_AT_MIO_DQS_BUS_A_MODE_SELECT = 441,
    ASMDB_AT_MIO_DQS_BUS_B_MODE_SELECT = 442
};

// Types of the device-data tree's nodes (ASMDB_DIRT).
enum ASMDB_DIRT_TYPE : int {
    ASMDB_DIRT_CONST_NUM_CLOCKS_PER_LAB = 179,
    ASMDB_DIRT_CONST_NUM_FAST_INPUTS = 185,
    ASMDB_DIRT_CONST_NUM_MAC_CLK_LINES = 196,
    ASMDB_DIRT_CONST_NUM_EXTRA_RAMPIA_LINES_PER_EAB = 215
};

// One configuration bit at its programming-file address. A nonzero value means 1. The top bits of the
// address select the bit space (CRAM when bit 31 is clear).
struct DB_BIT_SETTING {
    ulong32 addr;
    unsigned char value;
};

inline bool operator==(const DB_BIT_SETTING& a, const DB_BIT_SETTING& b) {
    return a.addr == b.addr && a.value == b.value;
}

// One bit addressed inside its block, to be placed by the block's caddy.
struct alignas(16) ASMDB_BLOCK_BIT_SETTING {
    ulong32 block_bit_address;
    unsigned char value;
    bool is_cfg_data; // configuration-file data
};
static_assert(sizeof(ASMDB_BLOCK_BIT_SETTING) == 16, "block-level bit records are 16 bytes");

enum ASMDB_BLOCK_SIGNAL_DATA_TYPE : int {
    ASMDB_BLOCK_SIGNAL_CONFIG_DATA = 0,
    ASMDB_BLOCK_SIGNAL_POLARITY_DATA = 1
};

// A constant or an inversion on a block input. The port name may end in "[<decimal index>]".
struct ASMDB_BLOCK_SIGNAL_SETTING {
    std::string dest_signal_portname;
    bool value = false;
    ASMDB_BLOCK_SIGNAL_DATA_TYPE signal_data_type = ASMDB_BLOCK_SIGNAL_CONFIG_DATA;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BLOCK_NO_TYPE;
    ulong32 block_index = 0;
    bool is_cfg_data = false;
};

// A parameter of a block's configuration atom. Kind 0 sets bit `bit_index` of a bit-vector parameter
// to `value`; kind 1 sets an enum parameter to `value`.
struct ASMDB_BLOCK_PARAMETER_SETTING {
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BLOCK_NO_TYPE;
    ulong32 block_index = 0;
    int param_kind = 0;
    int setting_id = 0; // the settings-interface setting
    int dyn_enum = 0;   // the parameter of a generic atom, as a run-time enum
    ulong32 value = 0;
    ulong32 bit_index = 0;
    bool may_be_absent = false; // a block without caddy is skipped
    bool is_cfg_data = false;
};

// The settings of one phase: bit settings, block-level bits, block signals, block parameters.
class ASMDB_SETTING_STREAMS {
public:
    std::vector<DB_BIT_SETTING>& get_bit_settings() { return m_bit_settings; }
    const std::vector<DB_BIT_SETTING>& get_bit_settings() const { return m_bit_settings; }
    std::vector<ASMDB_BLOCK_BIT_SETTING>& get_block_bit_settings() { return m_block_bit_settings; }
    const std::vector<ASMDB_BLOCK_BIT_SETTING>& get_block_bit_settings() const {
        return m_block_bit_settings;
    }
    std::vector<ASMDB_BLOCK_SIGNAL_SETTING>& get_block_signal_settings() { return m_block_signal_settings; }
    const std::vector<ASMDB_BLOCK_SIGNAL_SETTING>& get_block_signal_settings() const {
        return m_block_signal_settings;
    }
    std::vector<ASMDB_BLOCK_PARAMETER_SETTING>& get_block_parameter_settings() {
        return m_block_parameter_settings;
    }
    const std::vector<ASMDB_BLOCK_PARAMETER_SETTING>& get_block_parameter_settings() const {
        return m_block_parameter_settings;
    }

private:
    std::vector<DB_BIT_SETTING> m_bit_settings;
    std::vector<ASMDB_BLOCK_BIT_SETTING> m_block_bit_settings;
    std::vector<ASMDB_BLOCK_SIGNAL_SETTING> m_block_signal_settings;
    std::vector<ASMDB_BLOCK_PARAMETER_SETTING> m_block_parameter_settings;
};

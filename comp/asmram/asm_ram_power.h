// RAM power, delay and duty-cycle settings of the medium and large blocks: the high-speed/low-power tile
// setting, the voltage setting, the delay settings (from the mode flags or the device-data tree) and the
// duty-cycle-dependency setting.
#pragma once

#include "asm_ram_settings.h"

class ASM_RAM_HIGH_SPEED_LOW_POWER final : public ASMRAM_EOP_GROUP {
public:
    using ASMRAM_EOP_GROUP::ASMRAM_EOP_GROUP;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

class ASMRAM_RAM_HIGH_SPEED_LOW_POWER_VL5 final : public ASMRAM_EOP_GROUP {
public:
    using ASMRAM_EOP_GROUP::ASMRAM_EOP_GROUP;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

class ASM_RAM_VOLTAGE final : public ASMRAM_EOP_GROUP {
public:
    using ASMRAM_EOP_GROUP::ASMRAM_EOP_GROUP;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

class ASM_RAM_VLIII_RAM_DELAY final : public ASMRAM_EOP_GROUP {
public:
    using ASMRAM_EOP_GROUP::ASMRAM_EOP_GROUP;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

class ASM_RAM_DELAY_DIRT final : public ASMRAM_EOP_GROUP {
public:
    using ASMRAM_EOP_GROUP::ASMRAM_EOP_GROUP;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

class ASMRAM_RAM_DELAY_DIRT_VL5 final : public ASMRAM_EOP_GROUP {
public:
    using ASMRAM_EOP_GROUP::ASMRAM_EOP_GROUP;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

class ASM_RAM_ENABLE_DCD final : public ASMRAM_ATOM_GROUP {
public:
    ASM_RAM_ENABLE_DCD(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    bool m_force_dcd_on = false;
    bool m_use_atom_dcd_setting = true;
};

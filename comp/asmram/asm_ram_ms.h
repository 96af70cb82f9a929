// The MS input classes: the setting groups of the RAM blocks' MS input lines (address, address stall,
// data and byte-enable lines), one group per line. Each class shares one mapper per block type among its
// groups (asmram_ms_export.h).
#pragma once

#include "asm_ram_settings.h"
#include "asmram_ms_export.h"

#include <memory>

// A class's mappers, one per block type.
struct ASMRAM_MS_CACHE {
    std::shared_ptr<const ASM_RAM_MS_INPUT_MAPPER> s_mapper_seab;
    std::shared_ptr<const ASM_RAM_MS_INPUT_MAPPER> s_mapper_meab;
    std::shared_ptr<const ASM_RAM_MS_INPUT_MAPPER> s_mapper_mram;
};

struct ASMRAM_MS_CLASS;

class ASMRAM_MS_INPUT_GROUP : public ASMRAM_EOP_GROUP {
public:
    ASMRAM_MS_INPUT_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model,
                          const ASMRAM_MS_CLASS& ms_class);
    // Empties the class's cache (the next group built rebuilds the maps); the other groups keep theirs.
    ~ASMRAM_MS_INPUT_GROUP() override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

private:
    const ASMRAM_MS_CLASS& m_class;
    ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
    std::shared_ptr<const ASM_RAM_MS_INPUT_MAPPER> m_mapper;
};

#define ASMRAM_DECLARE_MS_CLASS(NAME)                                                                        \
    class NAME final : public ASMRAM_MS_INPUT_GROUP {                                                        \
    public:                                                                                                  \
        NAME(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model);                        \
    }

ASMRAM_DECLARE_MS_CLASS(ASM_RAM_MS_READ_ADDRESS_INPUT);
ASMRAM_DECLARE_MS_CLASS(ASM_RAM_MS_WRITE_ADDRESS_INPUT);
ASMRAM_DECLARE_MS_CLASS(ASM_RAM_MS_ADDRESS_STALL_INPUT);
ASMRAM_DECLARE_MS_CLASS(ASM_RAM_MS_ADDRESS_STALL_INPUT_B);
ASMRAM_DECLARE_MS_CLASS(ASM_RAM_MS_DATA_INPUT);
ASMRAM_DECLARE_MS_CLASS(ASM_RAM_MS_DATA_INPUT_B);
ASMRAM_DECLARE_MS_CLASS(ASM_RAM_MS_BYTE_ENABLE_INPUT);
ASMRAM_DECLARE_MS_CLASS(ASM_RAM_MS_BYTE_ENABLE_INPUT_B);

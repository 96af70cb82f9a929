// The block pass: every top-level block of the project's block configuration, converted and written
// into the block model's device at its UID.
#pragma once

#include "asm2_export.h"

class ASM2_IBCM_ASSEMBLE {
public:
    virtual ~ASM2_IBCM_ASSEMBLE() = default;
    virtual void assemble(DBCM_CHIP* chip, DBCM_DEVICE* device, ASMM_BLOCK_DEVICE* block_device) = 0;
};

class ASM2_BCM_ASSEMBLE final : public ASM2_IBCM_ASSEMBLE {
public:
    // Both borrowed.
    ASM2_BCM_ASSEMBLE(ASMM_IINSTANCE& instance, ASM2_ICONVERT_DBCM& converter);
    void assemble(DBCM_CHIP* chip, DBCM_DEVICE* device, ASMM_BLOCK_DEVICE* block_device) override;

private:
    ASMM_IINSTANCE& m_instance;
    ASM2_ICONVERT_DBCM& m_converter;
    const ASMM_SYMBOL_TABLE* m_symbols;
};

// The RPI pass: the routing programmable-interconnect bit of every block port that maps to a routing
// element, set on the block model's device.
#pragma once

#include "asm2_export.h"

class ASM2_IRPI_ASSEMBLE {
public:
    virtual ~ASM2_IRPI_ASSEMBLE() = default;
    virtual void assemble(DBCM_CHIP* chip, DBCM_DEVICE* device, ASMM_BLOCK_DEVICE* block_device) = 0;
};

class ASM2_RPI_ASSEMBLE final : public ASM2_IRPI_ASSEMBLE {
public:
    explicit ASM2_RPI_ASSEMBLE(ASMM_IINSTANCE& instance);
    void assemble(DBCM_CHIP* chip, DBCM_DEVICE* device, ASMM_BLOCK_DEVICE* block_device) override;

private:
    ASMM_IINSTANCE& m_instance;
    const ASMM_SYMBOL_TABLE* m_symbols;
};

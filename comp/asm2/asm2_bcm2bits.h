// The block model's attributes-to-bits step: a block's attribute values renamed into the
// block-configuration-to-bits library's naming, converted there into a bit image, and the image's
// verdict copied into every bit of the block's bit record.
#pragma once

#include "bitsnext_export.h"

#include "asm2_export.h"

#include "blockbits/bcm2bits.h"

#include <memory>
#include <string>

class ASM2_BCM2BITS final : public ASMM_IEXTERNALS::IATTRIBUTES_TO_BITS {
public:
    ASM2_BCM2BITS();
    ~ASM2_BCM2BITS() override;

    const ASMM_SYMBOL_TABLE* attach(ASMM_IINSTANCE& instance) override;
    void convert(const ASMM_ATTRIBUTE_SET& attributes, ASMM_BIT_RECORD& bits) override;

private:
    ASMM_IINSTANCE* m_instance = nullptr;
    const ASMM_SYMBOL_TABLE* m_symbols = nullptr;
    std::unique_ptr<BCM2BITS_FACTORY_MANAGER> m_manager;
    std::unique_ptr<BCM2BITS_CONVERTER_INTERFACE> m_converter;
};

// The value a block attribute takes for a symbol value: a value word (ON, OFF, TRUE, FALSE, ENABLE,
// DISABLE) as it is; otherwise, for a block name with "__", its part before the last "__" in upper case,
// "__" and the value; otherwise the value.
BITSNEXT_EXPORT std::string asm2_block_value(const std::string& block_name, const std::string& value_text);

// Turns one block instance of the block configuration model into the block model's attribute set: every
// attribute of the block's intent must be present (the switch asm2_populate_missing_attributes adds
// defaults for the missing ones), names go from the block configuration's a__b form to the assembler's
// a/b form, and every attribute of the block type must receive a value.
#pragma once

#include "bitsnext_export.h"

#include "asm2_export.h"

#include <string>

class ASM2_CONVERT_DBCM final : public ASM2_ICONVERT_DBCM {
public:
    explicit ASM2_CONVERT_DBCM(ASMM_IINSTANCE& instance);

    ASMM_ATTRIBUTE_SET* convert(const ZSYM& block_type, const DBCM_INSTANCE& instance) override;
    void release(ASMM_ATTRIBUTE_SET* attributes) override;

    // Fills the set from the instance; the UID text names the block in the reports.
    void fill(const DBCM_INSTANCE& instance, ASMM_ATTRIBUTE_SET& set, const std::string& uid_text);

private:
    ASMM_IINSTANCE& m_instance;
    const ASMM_SYMBOL_TABLE* m_symbols;
};

// The two name transforms from the block configuration's scheme to the assembler's.
// Every "__" becomes "/" from the left; where a third "_" follows, the pair one character later is the
// one replaced (a___b gives a_/b).
BITSNEXT_EXPORT std::string asm2_path_form(const std::string& name);
// The text after the last "__", or the whole text.
BITSNEXT_EXPORT std::string asm2_leaf_form(const std::string& value);

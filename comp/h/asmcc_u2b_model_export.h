// The hard-block content models and the generic hard-block setting group.
//
// ASM_GENERIC_U2B_ARCH_GROUP writes, at the end of the phase, its one setting for every block that the
// content model of its block type collected, read from that block's block-configuration atom. With the
// switch asm_prevent_caching_settings its statics keep the setting name last handled, which the
// full-chip bitfield's error texts show.
#pragma once

#include "asmcc_model_export.h"
#include "bitscore_export.h"
#include "msgcore/msg_internal_error.h"

#include <string>

class BITSCORE_EXPORT ASM_GENERIC_U2B_ARCH_GROUP : public ASM_ARCH_GROUP {
public:
    // The setting name last handled; the debug mode must be on.
    static void get_bcm_debug_info(std::string& attribute) {
        if (!m_debug_mode_enabled)
            MSG_INTERNAL_ERROR::report("m_debug_mode_enabled", "ASMCC", __FILE__, __LINE__);
        attribute = m_debug_attribute;
    }

    // Set by the first construction in the process.
    static bool m_is_initialized;
    // The switch asm_prevent_caching_settings, read at the first construction.
    static bool m_debug_mode_enabled;
    // The setting name last handled ("NONE" at load).
    static std::string m_debug_attribute;
};

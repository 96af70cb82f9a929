#include "asmcc_u2b_model_export.h"

bool ASM_GENERIC_U2B_ARCH_GROUP::m_is_initialized = false;
bool ASM_GENERIC_U2B_ARCH_GROUP::m_debug_mode_enabled = false;
std::string ASM_GENERIC_U2B_ARCH_GROUP::m_debug_attribute = "NONE";

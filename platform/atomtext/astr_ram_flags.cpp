// Debug names of the RAM mode flags.
#include "atomtext/astr_text.h"

#include <string>
#include <vector>

const char* astr_get_debug_string(CDB_RAM_FLAG_ENUM flag) {
    static const std::vector<std::string> NAMES = [] {
        std::vector<std::string> names(87);
        for (int n = 0; n < 87; ++n)
            names[n] = "CDB_RAM_FLAG_" + std::to_string(n);
        const std::pair<int, const char*> named[] = {
            {3, "CDB_RAM_DUAL_PORT"},
            {5, "CDB_RAM_DATA_IN_CLEAR"},
            {22, "CDB_RAM_READ_ENABLE_CLOCK"},
            {24, "CDB_RAM_ADDRESS_CLOCK"},
            {25, "CDB_RAM_ADDRESS_CLEAR"},
            {31, "CDB_RAM_PACKED"},
            {38, "CDB_RAM_BY32"},
            {41, "CDB_RAM_BY36"},
            {42, "CDB_RAM_BY72"},
            {43, "CDB_RAM_BY144"},
            {44, "CDB_RAM_DATA_IN_CLOCK"},
            {49, "CDB_RAM_BYTE_ENABLE_CLOCK"},
            {51, "CDB_RAM_BYTE_ENABLE_CLEAR"},
            {54, "CDB_RAM_SINGLE_PORT_IMPLEMENTED_IN_SIMPLE_DUAL_PORT"},
            {57, "CDB_RAM_INPUT_REG_BYPASS_CE"},
            {58, "CDB_RAM_OUTPUT_REG_BYPASS_CE"},
            {65, "CDB_RAM_INPUT_CE_ENA0"},
            {66, "CDB_RAM_INPUT_CE_ENA1"},
            {67, "CDB_RAM_INPUT_CE_ENA2"},
            {68, "CDB_RAM_INPUT_CE_ENA3"},
            {69, "CDB_RAM_CORE_CE_ENA0"},
            {70, "CDB_RAM_CORE_CE_ENA1"},
            {71, "CDB_RAM_CORE_CE_ENA2"},
            {72, "CDB_RAM_CORE_CE_ENA3"},
            {73, "CDB_RAM_OUTPUT_CE_ENA0"},
            {74, "CDB_RAM_OUTPUT_CE_ENA1"},
            {80, "CDB_RAM_ENABLE_ECC"},
            {86, "CDB_RAM_BY40"}};
        for (const auto& n : named)
            names[n.first] = n.second;
        return names;
    }();
    const int n = static_cast<int>(flag);
    return n >= 0 && n < 87 ? NAMES[n].c_str() : "";
}

#include "asmcc_const_cache_export.h"

#include "bitsbase/asmdb_dirt.h"
#include "bitsbase/asmdb_translator.h"
#include "devicebase/dev_basic_info.h"
#include "msgcore/msg_internal_error.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

const char* const TAG = "ASMCC";

constexpr ASMDB_DIRT_TYPE DIRT_CONSTANTS = ASMDB_DIRT_TYPE(27);

// A tree node of the first type holds the constants of the second block type.
const std::pair<int, int> TRANSLATIONS[] = {{54, 18}, {58, 37},  {61, 38}, {59, 39}, {60, 40}, {113, 42},
                                            {57, 41}, {154, 62}, {81, 5},  {82, 6},  {63, 74}};

// The constants of the families without a device-data tree, all 0 under block type 74.
const int FIXED_CONSTANTS[] = {175, 176, 177, 179, 180, 181, 182, 183, 184, 185, 186, 187, 193, 194,
                               195, 196, 197, 198, 199, 207, 211, 212, 213, 214, 215, 217, 218, 219,
                               220, 221, 222, 225, 226, 227, 228, 230, 231, 232, 233, 234};
// Families that read their constants from the device-data tree, and those without a tree.
const int TREE_FAMILIES[] = {6,  7,  8,  9,  12, 14, 15, 16, 17, 30, 31, 32,
                             40, 42, 44, 46, 47, 48, 49, 50, 51, 52, 53, 56};
const int FIXED_FAMILIES[] = {34, 35, 36, 37, 38};

template <std::size_t N> bool is_one_of(int value, const int (&list)[N]) {
    return std::find(list, list + N, value) != list + N;
}

static_assert(sizeof(FIXED_CONSTANTS) / sizeof(FIXED_CONSTANTS[0]) == 40, "40 fixed constants");

} // namespace

ASM_CONST_CACHE::ASM_CONST_CACHE(const DEV_BASIC_INFO* basic_info, const ASMDB_DIRT* dirt) : m_dirt(dirt) {
    create_enum_translation_table();
    const int family = basic_info->get_family_enum();
    if (is_one_of(family, TREE_FAMILIES)) {
        ZEN_CHECK(m_dirt != NULL, TAG);
        populate_const_cache_from_dirt(m_dirt);
    } else if (is_one_of(family, FIXED_FAMILIES)) {
        initialize_all_constant();
        for (int i = 0; i < 5; ++i)
            m_constants[{ASMDB_DIRT_TYPE(180 + i), BLOCK_DEVICE}] = static_cast<ulong32>(i);
    } else {
        MSG_INTERNAL_ERROR::report("Illegal device family", TAG, __FILE__, __LINE__);
    }
}

ASM_CONST_CACHE::~ASM_CONST_CACHE() {}

ulong32 ASM_CONST_CACHE::get_constant(ASMDB_DIRT_TYPE dirt_type,
                                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    const ASMDB_ARCH_GROUP_BLOCK_TYPE key_type = block_type == BLOCK_NO_TYPE ? BLOCK_DEVICE : block_type;
    auto found = m_constants.find({dirt_type, key_type});
    if (found == m_constants.end()) {
        const std::string text = "Constant not found in cache : Dirt Type " +
                                 asmdb_get_debug_string(dirt_type) + ", Block Type " +
                                 asmdb_get_debug_string(block_type);
        MSG_INTERNAL_ERROR::report(text.c_str(), TAG, __FILE__, __LINE__);
    }
    return found->second;
}

ASMDB_ARCH_GROUP_BLOCK_TYPE ASM_CONST_CACHE::translate_enum(ASMDB_DIRT_TYPE dirt_type) const {
    auto found = m_translation_table.find(dirt_type);
    if (found == m_translation_table.end())
        MSG_INTERNAL_ERROR::report("Dirt Type <-> Block Type mismatch", TAG, __FILE__, __LINE__);
    return found->second;
}

void ASM_CONST_CACHE::create_enum_translation_table() {
    for (const auto& pair : TRANSLATIONS)
        m_translation_table[ASMDB_DIRT_TYPE(pair.first)] = ASMDB_ARCH_GROUP_BLOCK_TYPE(pair.second);
}

bool ASM_CONST_CACHE::populate_const_cache_from_dirt(const ASMDB_DIRT* node) {
    std::vector<const ASMDB_DIRT*> children;
    node->get_children(children);
    for (const ASMDB_DIRT* child_node : children) {
        ZEN_CHECK(child_node != NULL, TAG);
        if (child_node->get_dirt_type() == DIRT_CONSTANTS) {
            const ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = translate_enum(node->get_dirt_type());
            std::vector<const ASMDB_DIRT*> constants;
            child_node->get_children(constants);
            for (const ASMDB_DIRT* constant : constants) {
                if (constant == nullptr)
                    MSG_INTERNAL_ERROR::report("child_node != NULL", TAG, __FILE__, __LINE__);
                if (!constant->is_integer_node())
                    MSG_INTERNAL_ERROR::report("child_node -> is_integer_node()", TAG, __FILE__, __LINE__);
                const auto key = std::make_pair(constant->get_dirt_type(), block_type);
                if (m_constants.count(key) != 0)
                    MSG_INTERNAL_ERROR::report("Constant Duplication", TAG, __FILE__, __LINE__);
                m_constants[key] = constant->get_element(0);
            }
        } else if (child_node->has_children()) {
            populate_const_cache_from_dirt(child_node);
        }
    }
    return true;
}

void ASM_CONST_CACHE::initialize_all_constant() {
    for (int dirt_type : FIXED_CONSTANTS)
        m_constants[{ASMDB_DIRT_TYPE(dirt_type), BLOCK_DEVICE}] = 0;
}

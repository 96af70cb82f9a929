#include "asmcc_const_cache_export.h"

#include "asmcc_context_fixture.h"
#include "bitsbase/asmdb_dirt.h"
#include "devicebase/dev_basic_info.h"

#include <memory>
#include <string>

namespace {

const char* const TAG = "ASMCC";

using asmcc_test::CONTEXT_TEST;

// A basic information of the family, without device data.
struct FAMILY_INFO : DEV_BASIC_INFO {
    explicit FAMILY_INFO(int family = 30)
        : DEV_BASIC_INFO(DEV_FAMILY_ENUM(family), DEV_DEVICE_INVALID, DEV_PART_INVALID, nullptr) {}
    void set_family_enum(int family) {
        reinitialize(DEV_FAMILY_ENUM(family), DEV_DEVICE_INVALID, DEV_PART_INVALID, nullptr);
    }
};

std::unique_ptr<ASMDB_DIRT> tree(const std::string& json) {
    std::string error;
    std::unique_ptr<ASMDB_DIRT> root = ASMDB_DIRT::from_json_text(json, &error);
    EXPECT_NE(root, nullptr) << error;
    return root;
}

// A MAC node (DIRT type 57 -> block type 41) and a device node (63 -> 74), each with a constants node.
const char* const TREE = R"({"type": 1, "children": [
    {"type": 57, "children": [{"type": 27, "children": [{"type": 187, "integers": [12]},
                                                      {"type": 188, "integers": [4294967295]}]}]},
    {"type": 2, "children": [{"type": 63, "children": [
        {"type": 27, "children": [{"type": 187, "integers": [3]}]}]}]},
    {"type": 3, "children": []}]})";

} // namespace

TEST_F(CONTEXT_TEST, ConstCacheReadsTheDeviceDataTree) {
    FAMILY_INFO info;
    info.set_family_enum(30);
    auto root = tree(TREE);
    ASM_CONST_CACHE cache(&info, root.get());
    EXPECT_EQ(cache.get_constant(ASMDB_DIRT_TYPE(187), BLOCK_MAC), 12u);
    EXPECT_EQ(cache.get_constant(ASMDB_DIRT_TYPE(188), BLOCK_MAC), 0xFFFFFFFFu);
    EXPECT_EQ(cache.get_constant(ASMDB_DIRT_TYPE(187), BLOCK_DEVICE), 3u);
    EXPECT_EQ(cache.get_constant(ASMDB_DIRT_TYPE(187), BLOCK_NO_TYPE), 3u);
    EXPECT_INTERNAL_ERROR(cache.get_constant(ASMDB_DIRT_TYPE(189), BLOCK_NO_TYPE),
                          "Constant not found in cache : Dirt Type DIRT_TYPE_189, Block Type BLOCK_NO_TYPE",
                          TAG);

    // The host hands the cache over; its unregistration deletes it.
    ASM_MODEL::register_const_cache(new ASM_CONST_CACHE(cache));
    EXPECT_EQ(ASM_MODEL::s_asm_const_cache->get_constant(ASMDB_DIRT_TYPE(187), BLOCK_MAC), 12u);
    ASM_MODEL::unregister_const_cache();
    EXPECT_EQ(ASM_MODEL::s_asm_const_cache, nullptr);
}

TEST_F(CONTEXT_TEST, ConstCacheFixedSetOfFamiliesWithoutTree) {
    FAMILY_INFO info;
    for (int family : {34, 35, 36, 37, 38}) {
        info.set_family_enum(family);
        ASM_CONST_CACHE cache(&info, nullptr);
        EXPECT_EQ(cache.get_constant(ASMDB_DIRT_TYPE(182), BLOCK_NO_TYPE), 2u);
        EXPECT_EQ(cache.get_constant(ASMDB_DIRT_TYPE(184), BLOCK_DEVICE), 4u);
        EXPECT_EQ(cache.get_constant(ASMDB_DIRT_TYPE(234), BLOCK_DEVICE), 0u);
        EXPECT_INTERNAL_ERROR(
            cache.get_constant(ASMDB_DIRT_TYPE(178), BLOCK_DEVICE),
            "Constant not found in cache : Dirt Type DIRT_TYPE_178, Block Type BLOCK_DEVICE", TAG);
    }
}

TEST_F(CONTEXT_TEST, ConstCacheRefusals) {
    FAMILY_INFO info;
    info.set_family_enum(10);
    auto root = tree(TREE);
    EXPECT_INTERNAL_ERROR(ASM_CONST_CACHE(&info, root.get()), "Illegal device family", TAG);
    info.set_family_enum(56);
    EXPECT_INTERNAL_ERROR(ASM_CONST_CACHE(&info, nullptr), "m_dirt != NULL", TAG);

    const struct {
        const char* json;
        const char* text;
    } cases[] = {
        {R"({"type": 1, "children": [{"type": 57, "children": [
             {"type": 27, "children": [{"type": 187, "integers": [1]}]},
             {"type": 27, "children": [{"type": 187, "integers": [2]}]}]}]})",
         "Constant Duplication"},
        {R"({"type": 1, "children": [{"type": 99, "children": [
             {"type": 27, "children": [{"type": 187, "integers": [1]}]}]}]})",
         "Dirt Type <-> Block Type mismatch"},
        {R"({"type": 1, "children": [{"type": 57, "children": [
             {"type": 27, "children": [{"type": 187, "string": "x"}]}]}]})",
         "child_node -> is_integer_node()"},
    };
    for (const auto& c : cases) {
        auto bad = tree(c.json);
        EXPECT_INTERNAL_ERROR(ASM_CONST_CACHE(&info, bad.get()), c.text, TAG);
    }
    // The same DIRT type under two block types is allowed.
    auto two = tree(R"({"type": 1, "children": [
        {"type": 57, "children": [{"type": 27, "children": [{"type": 187, "integers": [1]}]}]},
        {"type": 61, "children": [{"type": 27, "children": [{"type": 187, "integers": [2]}]}]}]})");
    ASM_CONST_CACHE cache(&info, two.get());
    EXPECT_EQ(cache.get_constant(ASMDB_DIRT_TYPE(187), ASMDB_ARCH_GROUP_BLOCK_TYPE(38)), 2u);
}

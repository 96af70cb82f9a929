#include "zen_test.h"

#include "containers/ztl_hash_sizing.h"
#include "memcore/mem_core.h"
#include "ztl_hash_sys.h"

#include <map>
#include <string>
#include <vector>

namespace {

using STRING_HASH = ZTL_HASH<std::string, int>;

enum COLOUR_ENUM { COLOUR_RED = 1, COLOUR_GREEN = 62, COLOUR_BLUE = 123 };

std::vector<std::string> keys_in_order(const STRING_HASH& hash) {
    std::vector<std::string> keys;
    for (const auto& node : hash)
        keys.push_back(node.key());
    return keys;
}

class ZtlHashTest : public zen_test::STANDIN_TEST {};

TEST(ZtlOps, StringHashReadsCharactersAsSigned) {
    struct CASE {
        std::string key;
        ulong32 hash;
    };
    const CASE cases[] = {
        {"", 0},
        {"a", 97},
        {"abc", 110586},
        {"\xff", 0xFFFFFFFFu}, // c = -1
        {"a\x80", 3033},       // c = -128: 97 ^ (3104 + 24 - 128)
        {"\xe9t\xe9", 4026552069u},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(ZTL_OPS<std::string>::hash(c.key), c.hash) << c.key;
    using MEM_STRING = std::basic_string<char, std::char_traits<char>, MEM_STL_ALLOCATOR<char>>;
    EXPECT_EQ(ZTL_OPS<MEM_STRING>::hash("abc"), 110586u);
}

TEST(ZtlOps, IntegerAndEnumKeysHashAsUnsigned32) {
    EXPECT_EQ(ZTL_OPS<int>::hash(-1), 0xFFFFFFFFu);
    EXPECT_EQ(ZTL_OPS<unsigned>::hash(7u), 7u);
    EXPECT_EQ(ZTL_OPS<COLOUR_ENUM>::hash(COLOUR_BLUE), 123u);
}

TEST_F(ZtlHashTest, KeysGoToTheirHashModuloBucketCount) {
    STRING_HASH hash;
    EXPECT_EQ(hash.bucket_count(), 61u);
    hash["abc"] = 1; // bucket 54
    hash["a"] = 2;   // bucket 36
    EXPECT_EQ(keys_in_order(hash), (std::vector<std::string>{"a", "abc"}));
    EXPECT_EQ(hash.collision_count(), 0u);
}

TEST_F(ZtlHashTest, CollidingKeysShareAChainNewestFirst) {
    ZTL_HASH<COLOUR_ENUM, int> hash;
    hash[COLOUR_RED] = 1;
    hash[COLOUR_GREEN] = 2;
    hash[COLOUR_BLUE] = 3; // 1, 62 and 123 are all bucket 1 of 61
    EXPECT_EQ(hash.size(), 3u);
    EXPECT_EQ(hash.collision_count(), 2u);
    std::vector<COLOUR_ENUM> order;
    for (const auto& node : hash)
        order.push_back(node.key());
    EXPECT_EQ(order, (std::vector<COLOUR_ENUM>{COLOUR_BLUE, COLOUR_GREEN, COLOUR_RED}));
}

TEST_F(ZtlHashTest, ReadingAPresentKeyInsertsNothing) {
    STRING_HASH hash;
    hash["x"] = 5;
    hash["x" + std::string(1, 'y')] = 6;
    ulong32 size = hash.size();
    ulong32 collisions = hash.collision_count();
    EXPECT_EQ(hash["x"], 5);
    EXPECT_EQ(hash.size(), size);
    EXPECT_EQ(hash.collision_count(), collisions);
    EXPECT_TRUE(hash.contains("xy"));
    EXPECT_FALSE(hash.contains("z"));
    EXPECT_EQ(hash.find("z"), nullptr);
    EXPECT_EQ(hash.size(), size);
}

TEST_F(ZtlHashTest, FiftySecondInsertionGrowsThroughTheSizingFunction) {
    ZTL_HASH<unsigned, unsigned> hash;
    for (unsigned key = 0; key < 51; ++key)
        hash[key * 7] = key;
    EXPECT_EQ(hash.bucket_count(), 61u);
    hash[51 * 7] = 51;
    EXPECT_EQ(hash.bucket_count(), ztl_hash_50_percent_increase_size(65));
    EXPECT_GT(hash.bucket_count(), 61u);
    EXPECT_EQ(hash.collision_count(), 0u);
    EXPECT_EQ(hash.size(), 52u);
    for (unsigned key = 0; key < 52; ++key) {
        ASSERT_TRUE(hash.contains(key * 7)) << key;
        EXPECT_EQ(hash.find(key * 7)->value(), key);
    }
}

TEST_F(ZtlHashTest, EveryKeyIsFoundAfterEachGrowth) {
    STRING_HASH hash;
    std::vector<std::string> keys;
    int growths = 0;
    for (int i = 0; i < 10000; ++i) {
        ulong32 buckets = hash.bucket_count();
        keys.push_back("key_" + std::to_string(i * 31));
        hash[keys.back()] = i;
        if (hash.bucket_count() == buckets)
            continue;
        ++growths;
        EXPECT_EQ(hash.bucket_count(), ztl_hash_50_percent_increase_size((hash.size() / 4) * 5));
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const auto* node = hash.find(keys[k]);
            ASSERT_NE(node, nullptr) << keys[k] << " after growth " << growths;
            ASSERT_EQ(node->value(), static_cast<int>(k));
        }
    }
    EXPECT_GT(growths, 5);
    EXPECT_EQ(hash.size(), 10000u);
    std::size_t visited = 0;
    for (auto it = hash.begin(); it != hash.end(); ++it)
        ++visited;
    EXPECT_EQ(visited, 10000u);
}

TEST_F(ZtlHashTest, EraseAndReinsertKeepCountsRight) {
    ZTL_HASH<int, std::string> hash;
    hash[1] = "one";
    hash[62] = "sixty-two";
    hash[123] = "one-two-three"; // chain 123, 62, 1
    hash[5] = "five";
    ASSERT_EQ(hash.collision_count(), 2u);

    EXPECT_TRUE(hash.erase(62)); // middle of the chain
    EXPECT_EQ(hash.size(), 3u);
    EXPECT_EQ(hash.collision_count(), 1u);
    EXPECT_FALSE(hash.contains(62));
    EXPECT_EQ(hash.find(1)->value(), "one");
    EXPECT_EQ(hash.find(123)->value(), "one-two-three");

    EXPECT_TRUE(hash.erase(123)); // head
    EXPECT_TRUE(hash.erase(5));   // alone in its bucket
    EXPECT_EQ(hash.size(), 1u);
    EXPECT_EQ(hash.collision_count(), 0u);
    EXPECT_FALSE(hash.erase(5));

    hash[62] = "again";
    hash[5] = "five";
    EXPECT_EQ(hash.size(), 3u);
    EXPECT_EQ(hash.collision_count(), 1u);
    std::map<int, std::string> seen;
    for (const auto& node : hash)
        seen[node.key()] = node.value();
    EXPECT_EQ(seen, (std::map<int, std::string>{{1, "one"}, {5, "five"}, {62, "again"}}));

    hash.clear();
    EXPECT_EQ(hash.size(), 0u);
    EXPECT_EQ(hash.begin(), hash.end());
    EXPECT_EQ(mem_live_count("ZTL_HASH_NODE"), 0);
    hash[1] = "back";
    EXPECT_EQ(hash.find(1)->value(), "back");
}

TEST_F(ZtlHashTest, NodesAndBucketsAreTrackedAndFreed) {
    {
        STRING_HASH hash;
        for (int i = 0; i < 100; ++i)
            hash["n" + std::to_string(i)] = i;
        EXPECT_EQ(mem_live_count("ZTL_HASH_NODE"), 100);
        EXPECT_EQ(mem_live_count("ZTL_HASH"), 1);
        EXPECT_GT(mem_allocation_count("ZTL_HASH"), 1); // it grew
    }
    EXPECT_EQ(mem_live_count("ZTL_HASH_NODE"), 0);
    EXPECT_EQ(mem_live_count("ZTL_HASH"), 0);
}

TEST_F(ZtlHashTest, FailedNodeAllocationIsAnInternalError) {
    STRING_HASH hash;
    mem_fail_next_allocation();
    EXPECT_INTERNAL_ERROR(hash["k"], "node != 0", "ZTL");
    EXPECT_EQ(hash.size(), 0u);
}

} // namespace

#include "zen_test.h"

#include "containers/ztl_hash_sizing.h"
#include "graphlib/zgl_uid32.h"
#include "memcore/mem_core.h"
#include "ztl_hash_lite_sys.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using UID_HASH = ZTL_HASH_LITE<ulong32, ulong32>;

const char* const kIteratorCheck = "(m_hash != 0) && (m_bucket_cnt == m_hash->bucket_count())";

// A key with its own ops object, as the port tables have.
struct PORT_KEY {
    int direction;
    std::string name;
};

class PORT_KEY_OPS {
public:
    virtual ~PORT_KEY_OPS() = default;
    ulong32 hash(const PORT_KEY& key) const {
        return static_cast<ulong32>(key.direction) ^ ZTL_OPS<std::string>::hash(key.name);
    }
    bool equal(const PORT_KEY& a, const PORT_KEY& b) const {
        return a.direction == b.direction && a.name == b.name;
    }
};

std::vector<ulong32> keys_in_order(const UID_HASH& hash) {
    std::vector<ulong32> keys;
    for (auto it = hash.begin(); it != hash.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

class ZtlHashLiteTest : public zen_test::STANDIN_TEST {};

TEST_F(ZtlHashLiteTest, UntouchedTableAllocatesNothing) {
    {
        UID_HASH hash(48);
        const ulong32 expected =
            (48 * ztl_hash_load_factor_to_resize.get_den() + ztl_hash_load_factor_to_resize.get_num() - 1) /
            ztl_hash_load_factor_to_resize.get_num();
        EXPECT_EQ(hash.bucket_count(), ztl_hash_lite_get_next_prime(expected));
        EXPECT_EQ(hash.resize_threshold(),
                  static_cast<long32>(ztl_hash_load_factor_to_resize.apply_to(hash.bucket_count(), false)));
        EXPECT_EQ(hash.pool(), nullptr);
        EXPECT_EQ(hash.find(3), nullptr);
        EXPECT_FALSE(hash.erase(3));
        EXPECT_EQ(hash.begin(), hash.end());
        hash.resize(0); // only the sizes change
        EXPECT_EQ(hash.pool(), nullptr);
    }
    EXPECT_EQ(mem_allocation_count("ZTL_HASH_LITE"), 0);
    EXPECT_EQ(mem_allocation_count("ZTL_MEM_POOL"), 0);
    EXPECT_EQ(mem_allocation_count("ZTL_MEM_POOL_CHUNK"), 0);
}

TEST_F(ZtlHashLiteTest, InsertRefusesAPresentKey) {
    UID_HASH hash(48);
    EXPECT_TRUE(hash.insert(9, 100));
    EXPECT_NE(hash.pool(), nullptr);
    EXPECT_EQ(hash.pool()->get_block_size(), 16u);
    EXPECT_FALSE(hash.insert(9, 200));
    EXPECT_EQ(hash.size(), 1u);
    EXPECT_EQ(hash.find(9)->value(), 100u);
}

TEST_F(ZtlHashLiteTest, GrowthKeepsEveryEntryFindable) {
    UID_HASH hash(48);
    const ulong32 first_buckets = hash.bucket_count();
    const long32 threshold = hash.resize_threshold();
    std::vector<ulong32> growth_sizes;
    for (ulong32 i = 0; i < 10000; ++i) {
        ulong32 before = hash.bucket_count();
        ASSERT_TRUE(hash.insert(i * 13, i));
        if (hash.bucket_count() == before)
            continue;
        EXPECT_EQ(hash.bucket_count(), ztl_hash_lite_50_percent_increase_size(before));
        growth_sizes.push_back(hash.size());
        for (ulong32 k = 0; k <= i; ++k) {
            const auto* node = hash.find(k * 13);
            ASSERT_NE(node, nullptr) << k;
            ASSERT_EQ(node->value(), k);
        }
    }
    ASSERT_FALSE(growth_sizes.empty());
    EXPECT_EQ(growth_sizes.front(), static_cast<ulong32>(threshold) + 1);
    EXPECT_GT(hash.bucket_count(), first_buckets);
    EXPECT_EQ(keys_in_order(hash).size(), 10000u);
}

TEST_F(ZtlHashLiteTest, IteratesBucketsInOrderNewestFirst) {
    UID_HASH hash(48); // 67 buckets
    ASSERT_EQ(hash.bucket_count(), 67u);
    hash.insert(5, 0);
    hash.insert(3, 0);
    hash.insert(72, 0); // bucket 5 again
    hash.insert(66, 0);
    EXPECT_EQ(keys_in_order(hash), (std::vector<ulong32>{3, 72, 5, 66}));
    hash.resize(7); // 5 -> 5, 3 -> 3, 72 -> 2, 66 -> 3; chains rebuilt in old order
    EXPECT_EQ(hash.bucket_count(), 7u);
    EXPECT_EQ(keys_in_order(hash), (std::vector<ulong32>{72, 66, 3, 5}));
}

// Graph ids hash to their value: a table of them keeps the buckets and chains of their numbers.
TEST_F(ZtlHashLiteTest, GraphIdsHashToTheirValue) {
    ZTL_HASH_LITE<ZGL::UID32, ZGL::UID32> hash(48);
    for (std::uint32_t key : {5u, 3u, 72u, 66u})
        EXPECT_TRUE(hash.insert(ZGL::UID32(key), ZGL::UID32(key + 1)));
    EXPECT_FALSE(hash.insert(ZGL::UID32(72), ZGL::UID32(0)));
    std::vector<std::uint32_t> keys;
    for (auto it = hash.begin(); it != hash.end(); ++it)
        keys.push_back(it.key().value());
    EXPECT_EQ(keys, (std::vector<std::uint32_t>{3, 72, 5, 66}));
    ASSERT_NE(hash.find(ZGL::UID32(72)), nullptr);
    EXPECT_EQ(hash.find(ZGL::UID32(72))->value(), ZGL::UID32(73));
}

TEST_F(ZtlHashLiteTest, StepAfterAResizeIsAnInternalError) {
    UID_HASH hash(4);
    hash.insert(1, 1);
    auto it = hash.begin();
    ulong32 buckets = hash.bucket_count();
    for (ulong32 key = 2; hash.bucket_count() == buckets; ++key)
        hash.insert(key, key);
    EXPECT_INTERNAL_ERROR(++it, kIteratorCheck, "ZTL");

    UID_HASH::const_iterator unbound;
    EXPECT_INTERNAL_ERROR(++unbound, kIteratorCheck, "ZTL");
}

TEST_F(ZtlHashLiteTest, ErasedNodesAreReused) {
    UID_HASH hash(48);
    for (ulong32 key = 0; key < 10; ++key)
        hash.insert(key, key);
    const std::size_t blocks = hash.pool()->get_block_count();
    EXPECT_TRUE(hash.erase(4));
    EXPECT_FALSE(hash.erase(71));
    EXPECT_TRUE(hash.erase(7));
    EXPECT_EQ(hash.size(), 8u);
    EXPECT_FALSE(hash.contains(4));
    EXPECT_TRUE(hash.insert(100, 1));
    EXPECT_TRUE(hash.insert(4, 2));
    EXPECT_TRUE(hash.insert(200, 3)); // the free list is empty again
    EXPECT_EQ(hash.pool()->get_block_count(), blocks + 1);
    EXPECT_EQ(hash.size(), 11u);
    EXPECT_EQ(hash.find(4)->value(), 2u);
    std::set<ulong32> keys;
    for (ulong32 key : keys_in_order(hash))
        keys.insert(key);
    EXPECT_EQ(keys, (std::set<ulong32>{0, 1, 2, 3, 4, 5, 6, 8, 9, 100, 200}));
}

TEST_F(ZtlHashLiteTest, TakesEitherPoolSetupAndOwnOps) {
    // Owning keys and values: the table destroys them before the pool goes (ASan checks the leaks).
    ZTL_HASH_LITE<PORT_KEY, std::string, PORT_KEY_OPS> ports(48, ZTL_MEM_POOL_SETUP_TABLE(800, 4096, 4, 7));
    const std::string long_name(40, 'p');
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(ports.insert({i % 2, long_name + std::to_string(i)}, long_name));
    EXPECT_FALSE(ports.insert({0, long_name + "0"}, "again"));
    EXPECT_FALSE(ports.contains({1, long_name + "0"}));
    EXPECT_TRUE(ports.erase({1, long_name + "1"}));
    EXPECT_TRUE(ports.insert({1, long_name + "x"}, long_name));
    EXPECT_EQ(ports.size(), 200u);

    ZTL_HASH_LITE<std::string, int> paths(0, ZTL_MEM_POOL_SETUP_TABLE(4, 512, 4096, 4, 7));
    paths.insert("top|a", 1);
    paths.insert("top|b", 2);
    std::map<std::string, int> seen;
    for (const auto& node : paths)
        seen[node.key()] = node.value();
    EXPECT_EQ(seen, (std::map<std::string, int>{{"top|a", 1}, {"top|b", 2}}));
}

TEST_F(ZtlHashLiteTest, DestructionReleasesPoolAndBuckets) {
    {
        UID_HASH hash(48);
        for (ulong32 key = 0; key < 2000; ++key)
            hash.insert(key, key);
        EXPECT_EQ(mem_live_count("ZTL_HASH_LITE"), 1);
        EXPECT_EQ(mem_live_count("ZTL_MEM_POOL"), 1);
        EXPECT_GT(mem_live_count("ZTL_MEM_POOL_CHUNK"), 1);
    }
    EXPECT_EQ(mem_live_count("ZTL_HASH_LITE"), 0);
    EXPECT_EQ(mem_live_count("ZTL_MEM_POOL"), 0);
    EXPECT_EQ(mem_live_count("ZTL_MEM_POOL_CHUNK"), 0);
}

} // namespace

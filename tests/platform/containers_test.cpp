#include "zen_test.h"

#include "containers/ztl_enum_base.h"
#include "containers/ztl_hash_sizing.h"
#include "containers/ztl_mem_pool.h"
#include "containers/ztl_profiler.h"
#include "containers/ztl_tokenizer.h"
#include "memcore/mem_core.h"
#include "standin/standin_reset.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

class ContainersTest : public zen_test::STANDIN_TEST {};

TEST(ZtlHashSizing, NextPrimeIsTheSmallestAtOrAbove) {
    struct CASE {
        unsigned n, prime;
    };
    const CASE cases[] = {
        {0, 2},
        {1, 2},
        {2, 2},
        {3, 3},
        {4, 5},
        {64, 67},
        {65, 67},
        {97, 97},
        {7919, 7919},
        {7920, 7927},
        {4294967291u, 4294967291u}, // the largest 32-bit prime
        {4294967295u, 4294967291u}, // nothing larger fits: stays at it
    };
    for (const CASE& c : cases)
        EXPECT_EQ(ztl_hash_lite_get_next_prime(c.n), c.prime) << c.n;
}

TEST(ZtlHashSizing, GrowthSizesIncreaseWithTheirArgument) {
    EXPECT_EQ(ztl_hash_50_percent_increase_size(65), 97u);
    EXPECT_EQ(ztl_hash_lite_50_percent_increase_size(67), 101u);
    unsigned previous = 0;
    for (unsigned n = 1; n < 5000; ++n) {
        unsigned size = ztl_hash_50_percent_increase_size(n);
        EXPECT_GE(size, n);
        EXPECT_GE(size, previous);
        previous = size;
        EXPECT_GT(ztl_hash_lite_50_percent_increase_size(n), n);
    }
    EXPECT_GE(ztl_hash_50_percent_increase_size(4000000000u), 4000000000u);
}

TEST(ZtlIntFactor, AppliesWithAndWithoutRoundingUp) {
    const ZTL_INT_FACTOR f(3, 4);
    EXPECT_EQ(f.apply_to(67, false), 50u);
    EXPECT_EQ(f.apply_to(67, true), 51u);
    EXPECT_EQ(f.apply_to(64, true), 48u);
    EXPECT_EQ(f.apply_to_reversely(49, false), 65u);
    EXPECT_EQ(f.apply_to_reversely(49, true), 66u);
    EXPECT_EQ(f.apply_to_reversely(3000000000u, false), 4000000000u); // no 32-bit overflow on the way

    const ZTL_INT_FACTOR& load = ztl_hash_load_factor_to_resize;
    EXPECT_EQ(load.apply_to_reversely(48, true),
              static_cast<ulong32>((48 * load.get_den() + load.get_num() - 1) / load.get_num()));
}

TEST_F(ContainersTest, PoolHandsOutDistinctAlignedBlocksAndFreesThemAtOnce) {
    {
        ZTL_MEM_POOL pool(ZTL_MEM_POOL_SETUP_TABLE(4, 4096, 4, 7), 12, 8);
        EXPECT_EQ(pool.get_block_size(), 12u);
        EXPECT_EQ(pool.get_block_stride(), 16u);
        std::set<void*> blocks;
        for (int i = 0; i < 10; ++i) {
            void* block = pool.allocate();
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 8, 0u);
            blocks.insert(block);
        }
        EXPECT_EQ(blocks.size(), 10u);
        EXPECT_EQ(pool.get_block_count(), 10u);
        EXPECT_EQ(pool.get_chunk_count(), 3u); // four blocks a chunk
        EXPECT_EQ(mem_live_count("ZTL_MEM_POOL_CHUNK"), 3);
    }
    EXPECT_EQ(mem_live_count("ZTL_MEM_POOL_CHUNK"), 0);
}

TEST_F(ContainersTest, PoolReportsAFailedChunkAsNull) {
    ZTL_MEM_POOL pool(ZTL_MEM_POOL_SETUP_TABLE(std::uint8_t(4), 512, 4096, 4, 7), 16);
    mem_fail_next_allocation();
    EXPECT_EQ(pool.allocate(), nullptr);
    EXPECT_EQ(pool.get_block_count(), 0u);
    EXPECT_NE(pool.allocate(), nullptr);
}

TEST(ZtlMemPoolSetupTable, BothFormsKeepTheirNumbers) {
    ZTL_MEM_POOL_SETUP_TABLE four(800, 4096, 4, 7);
    EXPECT_EQ(four.get_flags(), 0u);
    EXPECT_EQ(four.get_blocks_per_chunk(), 800u);
    EXPECT_EQ(four.get_chunk_bytes(), 4096u);
    EXPECT_EQ(four.get_alignment(), 4u);
    EXPECT_EQ(four.get_shift(), 7u);
    ZTL_MEM_POOL_SETUP_TABLE five(4, 512, 4096, 4, 7);
    EXPECT_EQ(five.get_flags(), 4u);
    EXPECT_EQ(five.get_blocks_per_chunk(), 512u);
}

TEST(ZtlTokenizer, SplitsAtAnyDelimiter) {
    struct CASE {
        const char* delimiters;
        bool keep_empty;
        const char* text;
        std::vector<std::string> tokens;
    };
    const CASE cases[] = {
        {";", true, "a;b;c", {"a", "b", "c"}},
        {";", true, "a;;b", {"a", "", "b"}},
        {";", false, "a;;b", {"a", "b"}},
        {";", true, ";a;", {"", "a", ""}},
        {";", false, ";a;", {"a"}},
        {";", true, "", {}},
        {";", true, "no delimiter", {"no delimiter"}},
        {",;", true, "x,y;z", {"x", "y", "z"}},
    };
    for (const CASE& c : cases) {
        ZTL_TOKENIZER tokenizer(c.delimiters, c.keep_empty, "", "", "", false);
        std::vector<std::string> out;
        tokenizer.tokenize(c.text, out);
        EXPECT_EQ(out, c.tokens) << '"' << c.text << '"' << " keep_empty=" << c.keep_empty;
    }
}

TEST(ZtlTokenizer, AppendsAndRefusesQuoting) {
    ZTL_TOKENIZER tokenizer(";", true, "", "", "", false);
    std::vector<std::string> out{"first"};
    tokenizer.tokenize("a;b", out);
    EXPECT_EQ(out, (std::vector<std::string>{"first", "a", "b"}));

    auto error =
        zen_test::catch_internal_error([] { ZTL_TOKENIZER quoted(";", true, "\"", "\"", "", false); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->tag(), "ZTL");
}

TEST_F(ContainersTest, ProfilerRecordsOpensAndCloses) {
    {
        ZTL_PROFILER outer("rpt", "report time");
        ZTL_PROFILER inner("rpt", "panel 1");
    }
    const auto& events = ztl_profiler_events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_TRUE(events[0].open);
    EXPECT_EQ(events[0].name, "report time");
    EXPECT_TRUE(events[1].open);
    EXPECT_EQ(events[1].name, "panel 1");
    EXPECT_FALSE(events[2].open);
    EXPECT_EQ(events[2].name, "panel 1");
    EXPECT_FALSE(events[3].open);
    EXPECT_EQ(events[3].category, "rpt");
    standin_reset_all();
    EXPECT_TRUE(ztl_profiler_events().empty());
}

TEST(ZtlEnumBase, IsUnsetUntilWrittenAndCompares) {
    ZTL_ENUM_BASE unset;
    EXPECT_EQ(unset.get_int_value(), -1);
    ZTL_ENUM_BASE three(3);
    EXPECT_TRUE(unset < three);
    EXPECT_TRUE(three > unset);
    EXPECT_TRUE(three == 3);
    EXPECT_TRUE(three != unset);
    unset.set_int_value(3);
    EXPECT_TRUE(unset == three);
    EXPECT_TRUE(unset <= three && unset >= three);
}

} // namespace

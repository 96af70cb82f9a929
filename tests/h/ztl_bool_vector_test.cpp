#include "zen_test.h"

#include "memcore/mem_core.h"
#include "ztl_bool_vector_sys.h"

#include <vector>

namespace {

std::vector<ulong32> used_words(const ZTL_BOOL_VECTOR& v) {
    return std::vector<ulong32>(v.words(), v.words() + (v.size() + 31) / 32);
}

std::vector<unsigned> set_bits(const ZTL_BOOL_VECTOR& v) {
    std::vector<unsigned> bits;
    for (unsigned i = 0; i < v.size(); ++i)
        if (v.test(i))
            bits.push_back(i);
    return bits;
}

ZTL_BOOL_VECTOR vector_of(unsigned bits, bool value) {
    ZTL_BOOL_VECTOR v;
    v.resize(bits, value);
    return v;
}

class ZtlBoolVectorTest : public zen_test::STANDIN_TEST {};

TEST(ZtlBoolVector, AssignsFromTextLastCharacterFirst) {
    ZTL_BOOL_VECTOR v;
    v = "0110";
    EXPECT_EQ(v.size(), 4u);
    EXPECT_EQ(set_bits(v), (std::vector<unsigned>{1, 2}));
    EXPECT_EQ(v.word(0), 6u);

    v = "1000000000000000000000000000000001"; // 34 characters
    EXPECT_EQ(v.size(), 34u);
    EXPECT_EQ(v.capacity(), 2u);
    EXPECT_EQ(set_bits(v), (std::vector<unsigned>{0, 33}));

    v = "";
    EXPECT_EQ(v.size(), 0u);
    EXPECT_EQ(v.capacity(), 0u);
}

TEST(ZtlBoolVector, BadTextIsAnInternalError) {
    ZTL_BOOL_VECTOR v;
    EXPECT_INTERNAL_ERROR(v = "012", "Invalid character seen in ZTL_BOOL_VECTOR::operator =", "ZTL");
    EXPECT_INTERNAL_ERROR(v = "1x", "Invalid character seen in ZTL_BOOL_VECTOR::operator =", "ZTL");
    const char* none = nullptr;
    EXPECT_INTERNAL_ERROR(v = none, "bit_str != 0", "ZTL");
}

TEST(ZtlBoolVector, PushBackGrowsByHalfPlusOne) {
    ZTL_BOOL_VECTOR v;
    v.push_back(true);
    EXPECT_EQ(v.capacity(), 1u); // reserve(1)
    ZTL_BOOL_VECTOR full = vector_of(32, false);
    ASSERT_EQ(full.capacity(), 1u);
    full.push_back(true); // reserve(49)
    EXPECT_EQ(full.size(), 33u);
    EXPECT_EQ(full.capacity(), 2u);
    EXPECT_EQ(set_bits(full), (std::vector<unsigned>{32}));
    full.push_back(false);
    EXPECT_FALSE(full.test(33));
}

TEST(ZtlBoolVector, SetAllLeavesBitsBeyondTheCountClear) {
    struct CASE {
        unsigned bits;
        std::vector<ulong32> words;
    };
    const CASE cases[] = {
        {1, {0x1u}},
        {31, {0x7FFFFFFFu}},
        {32, {0xFFFFFFFFu}},
        {40, {0xFFFFFFFFu, 0xFFu}},
        {64, {0xFFFFFFFFu, 0xFFFFFFFFu}},
    };
    for (const CASE& c : cases) {
        ZTL_BOOL_VECTOR v = vector_of(c.bits, false);
        v.set_all();
        EXPECT_EQ(used_words(v), c.words) << c.bits;
        EXPECT_EQ(vector_of(c.bits, true).size(), c.bits);
        EXPECT_EQ(used_words(vector_of(c.bits, true)), c.words) << c.bits;
    }
}

TEST(ZtlBoolVector, ShrinkingClearsTheDroppedBits) {
    ZTL_BOOL_VECTOR v = vector_of(40, true);
    v.resize(10);
    EXPECT_EQ(v.word(0), 0x3FFu);
    EXPECT_EQ(v.word(1), 0u);
    v.resize(40);
    EXPECT_EQ(set_bits(v).size(), 10u);
    for (unsigned i = 10; i < 40; ++i)
        EXPECT_FALSE(v.test(i)) << i;

    ZTL_BOOL_VECTOR wide = vector_of(100, true);
    wide.resize(33); // from word 1 to the old last word 3
    EXPECT_EQ(std::vector<ulong32>(wide.words(), wide.words() + 4),
              (std::vector<ulong32>{0xFFFFFFFFu, 0x1u, 0u, 0u}));
    wide.resize(0);
    EXPECT_EQ(std::vector<ulong32>(wide.words(), wide.words() + 4), (std::vector<ulong32>{0u, 0u, 0u, 0u}));
    EXPECT_EQ(wide.capacity(), 4u); // storage never shrinks
    wide.resize(100, false);
    EXPECT_TRUE(set_bits(wide).empty());
}

TEST(ZtlBoolVector, SetRangeWritesBothEndsIncluded) {
    struct CASE {
        unsigned bits;
        bool start_set;
        unsigned first, last;
        bool value;
        std::vector<ulong32> words;
    };
    const CASE cases[] = {
        {40, false, 3, 3, true, {0x8u, 0u}},
        {40, true, 0, 39, false, {0u, 0u}},
        {40, false, 0, 39, true, {0xFFFFFFFFu, 0xFFu}},
        {40, false, 0, 31, true, {0xFFFFFFFFu, 0u}},
        {40, false, 30, 33, true, {0xC0000000u, 0x3u}},
        {40, true, 30, 33, false, {0x3FFFFFFFu, 0xFCu}},
        {100, false, 5, 70, true, {0xFFFFFFE0u, 0xFFFFFFFFu, 0x7Fu, 0u}},
        {100, true, 5, 70, false, {0x1Fu, 0u, 0xFFFFFF80u, 0xFu}},
        {40, false, 7, 6, true, {0u, 0u}}, // empty range
    };
    for (const CASE& c : cases) {
        ZTL_BOOL_VECTOR v = vector_of(c.bits, c.start_set);
        v.set_range(c.first, c.last, c.value);
        EXPECT_EQ(used_words(v), c.words) << c.bits << " [" << c.first << ", " << c.last << "] " << c.value;
    }
}

TEST(ZtlBoolVector, AccessOutsideTheBitsIsRefused) {
    ZTL_BOOL_VECTOR v = vector_of(10, false);
    EXPECT_FALSE(v.test(10));
    EXPECT_FALSE(v.test(5000));
    EXPECT_INTERNAL_ERROR(v.set(10), "index < m_bit_count", "ZTL");
    EXPECT_INTERNAL_ERROR(v.reset(64), "index < m_bit_count", "ZTL");
    EXPECT_INTERNAL_ERROR(v.set_range(5, 40, true), "last < m_bit_count", "ZTL");
    EXPECT_INTERNAL_ERROR(v.word(1), "index < m_capacity", "ZTL");
    v.set(9);
    v.reset(9);
    EXPECT_TRUE(set_bits(v).empty());
}

TEST(ZtlBoolVector, CopiesTakeTheSourceBitsOnly) {
    ZTL_BOOL_VECTOR source;
    source = "10110";
    ZTL_BOOL_VECTOR copy(source);
    EXPECT_EQ(copy.size(), 5u);
    EXPECT_EQ(used_words(copy), used_words(source));
    copy.set(0);
    EXPECT_FALSE(source.test(0));

    ZTL_BOOL_VECTOR target = vector_of(70, true);
    target = source; // shrinking drops target's own bits
    EXPECT_EQ(target.size(), 5u);
    EXPECT_EQ(set_bits(target), (std::vector<unsigned>{1, 2, 4}));
    target.resize(70);
    EXPECT_EQ(set_bits(target), (std::vector<unsigned>{1, 2, 4}));

    ZTL_BOOL_VECTOR empty;
    target = empty;
    EXPECT_EQ(target.size(), 0u);
    target = target;
    EXPECT_EQ(target.size(), 0u);
}

TEST_F(ZtlBoolVectorTest, WordsAreTrackedAndFreed) {
    {
        ZTL_BOOL_VECTOR v;
        EXPECT_EQ(mem_allocation_count("ZTL_BOOL_VECTOR"), 0);
        for (int i = 0; i < 200; ++i)
            v.push_back(i % 3 == 0);
        EXPECT_EQ(mem_live_count("ZTL_BOOL_VECTOR"), 1);
        v.clear();
        EXPECT_EQ(mem_live_count("ZTL_BOOL_VECTOR"), 0);
        v.reserve(64);
        EXPECT_EQ(v.capacity(), 2u);
        EXPECT_EQ(v.size(), 0u);
    }
    EXPECT_EQ(mem_live_count("ZTL_BOOL_VECTOR"), 0);
}

TEST_F(ZtlBoolVectorTest, FailedAllocationIsAnInternalError) {
    ZTL_BOOL_VECTOR v;
    mem_fail_next_allocation();
    EXPECT_INTERNAL_ERROR(v.reserve(10), "new_words != 0", "ZTL");
    EXPECT_EQ(v.capacity(), 0u);
}

} // namespace

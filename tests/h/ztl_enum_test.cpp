#include "zen_test.h"

#include "ztl_enum_sys.h"

namespace {

enum IO_STANDARD_ENUM { IO_STANDARD_NONE = -1, IO_STANDARD_LVTTL = 0, IO_STANDARD_LVDS = 7 };

enum class USAGE_ENUM : unsigned { FIRST = 0, IN_SECOND_WORD = 40, LAST = 94 };

TEST(ZtlEnumType, HoldsATypedValueOverTheBase) {
    ZTL_ENUM_TYPE<IO_STANDARD_ENUM> unset;
    EXPECT_EQ(unset.get_int_value(), -1);
    EXPECT_EQ(unset.get_value(), IO_STANDARD_NONE);

    ZTL_ENUM_TYPE<IO_STANDARD_ENUM> lvds(IO_STANDARD_LVDS);
    EXPECT_EQ(lvds.get_value(), IO_STANDARD_LVDS);
    EXPECT_TRUE(lvds == IO_STANDARD_LVDS);
    EXPECT_EQ(ZTL_ENUM_TYPE<IO_STANDARD_ENUM>(-1), unset);

    // The settings interface writes through the base.
    ZTL_ENUM_BASE& base = unset;
    base.set_int_value(0);
    EXPECT_EQ(unset.get_value(), IO_STANDARD_LVTTL);
    EXPECT_TRUE(unset < lvds);
    EXPECT_TRUE(unset != lvds);
    unset.set_value(IO_STANDARD_LVDS);
    EXPECT_EQ(unset, lvds);
}

TEST(ZtlEnumFlag, StartsClearAtItsSize) {
    ZTL_ENUM_FLAG<USAGE_ENUM, 95> flags;
    EXPECT_EQ(flags.bits().size(), 95u);
    EXPECT_EQ(flags.bits().capacity(), 3u);
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_EQ(flags.bits().word(i), 0u);
    EXPECT_FALSE(flags.test(USAGE_ENUM::LAST));
}

TEST(ZtlEnumFlag, SetsTestsResetsAndCopies) {
    ZTL_ENUM_FLAG<USAGE_ENUM, 95> flags;
    flags.set(USAGE_ENUM::IN_SECOND_WORD);
    flags.set(USAGE_ENUM::LAST);
    EXPECT_EQ(flags.bits().word(1), 1u << 8);
    EXPECT_EQ(flags.bits().word(2), 1u << 30);
    EXPECT_TRUE(flags.test(USAGE_ENUM::LAST));
    EXPECT_FALSE(flags.test(USAGE_ENUM::FIRST));

    ZTL_ENUM_FLAG<USAGE_ENUM, 95> copy(flags);
    flags.reset(USAGE_ENUM::LAST);
    EXPECT_FALSE(flags.test(USAGE_ENUM::LAST));
    EXPECT_TRUE(copy.test(USAGE_ENUM::LAST));
    EXPECT_TRUE(copy.test(USAGE_ENUM::IN_SECOND_WORD));

    copy = flags;
    EXPECT_FALSE(copy.test(USAGE_ENUM::LAST));
    EXPECT_TRUE(copy.test(USAGE_ENUM::IN_SECOND_WORD));
}

} // namespace

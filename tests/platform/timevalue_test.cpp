#include "timevalue/big_time.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BigTime, WritesPeriodsAndFrequenciesInAnyUnit) {
    struct CASE {
        BIG_TIME value;
        int unit, precision;
        bool show_unit;
        std::string text;
    } cases[] = {
        {BIG_TIME(7500), TIME_UNIT_MHZ, 2, true, "133.33 MHz"},
        {BIG_TIME(400000), TIME_UNIT_MHZ, 2, true, "2.50 MHz"},
        {BIG_TIME(2000000), TIME_UNIT_KHZ, 0, true, "500 KHz"},
        {BIG_TIME(-125), TIME_UNIT_PS, 2, true, "-125.00 ps"},
        {BIG_TIME(1500), TIME_UNIT_NS, 1, false, "1.5"},
        {BIG_TIME(3, TIME_UNIT_NS), TIME_UNIT_PS, 0, true, "3000 ps"},
        {BIG_TIME(0), TIME_UNIT_MHZ, 2, true, "0.00 MHz"},
        {BIG_TIME("100 MHz", TIME_UNIT_PS, true), TIME_UNIT_PS, 0, true, "10000 ps"},
        {BIG_TIME("800 mbps", TIME_UNIT_MHZ, true), TIME_UNIT_MHZ, 1, true, "800.0 MHz"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(c.value.to_string(c.unit, c.precision, c.show_unit), c.text) << c.text;
    EXPECT_EQ(BIG_TIME(1250).to_string_without_unit(TIME_UNIT_NS, 3, false), "1.25");
    EXPECT_EQ(BIG_TIME(2000).to_string_without_unit(TIME_UNIT_NS, 3, false), "2");
}

TEST(BigTime, TextWithoutUnitCountsInTheGivenUnitAndArithmeticStaysExact) {
    // The two-decimal frequency text is taken as it reads, then multiplied and divided toward zero.
    BIG_TIME f("133.33 ", TIME_UNIT_MHZ, true);
    EXPECT_EQ(f.get_unit(), TIME_UNIT_MHZ);
    EXPECT_EQ(f.get_storage_number(), 133330000);
    f *= 3;
    EXPECT_EQ(f.to_string(TIME_UNIT_MHZ, 2, true), "399.99 MHz");
    f /= 7;
    EXPECT_EQ(f.get_storage_number(), 399990000 / 7);
    EXPECT_EQ((BIG_TIME(-7) / 2).get_storage_number(), -3);
    EXPECT_EQ((BIG_TIME(10) / 0).get_storage_number(), 10) << "a zero divisor leaves the value";

    EXPECT_EQ(BIG_TIME("not a number", TIME_UNIT_PS, true).get_storage_number(), 0);
    EXPECT_EQ(BIG_TIME("400 MHz", TIME_UNIT_PS, true).convert_to_tsm_delay(), 2500);
    EXPECT_EQ(BIG_TIME(421).convert_to_tsm_delay(), 421);
    EXPECT_EQ(BIG_TIME(0, TIME_UNIT_MHZ).convert_to_tsm_delay(), 0);
}

TEST(BigTime, ComparesByPeriod) {
    EXPECT_TRUE(BIG_TIME(100) < BIG_TIME(200));
    EXPECT_TRUE(BIG_TIME("100 MHz", TIME_UNIT_MHZ, true) > BIG_TIME("200 MHz", TIME_UNIT_MHZ, true));
    EXPECT_TRUE(BIG_TIME(10000) == BIG_TIME("100 MHz", TIME_UNIT_MHZ, true));
    EXPECT_EQ(BIG_TIME::unit_text(TIME_UNIT_MBPS), "Mbps");
    EXPECT_EQ(BIG_TIME::unit_text(99), "");
    EXPECT_EQ(BIG_TIME::get_max_precision(TIME_UNIT_MHZ), 6);
}

} // namespace

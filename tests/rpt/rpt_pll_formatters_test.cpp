// Cell formatters of the PLL tables.
#include "rpt_pll_fixture.h"

#include "atomnet/cdb_atom_node.h"
#include "hierbase/hdb_instance_name.h"
#include "reportbase/rdb_texts.h"

namespace {

using rpt_test::in;
using rpt_test::LCELL_FF;
using rpt_test::out;
using rpt_test::PLL_TEST;

constexpr auto CLK = static_cast<DB_OUTPUT_PORT_TYPE>(3);

class PllFormattersTest : public PLL_TEST {
protected:
    void SetUp() override {
        PLL_TEST::SetUp();
        build_device();
        build_family(42);
        m_pll = pll("pll0");
        drive_register(m_pll, 3, 0, "q0");
    }
    // A register drives the PLL's input clock 0 or 1 (input port 7).
    void drive_input_clock(CDB_ATOM_NODE* p, unsigned short index) {
        CDB_ATOM_NODE* source = atom(LCELL_FF, p->get_name() + "_clk" + std::to_string(index));
        m_builder->connect(source, out(3), 0, p, in(7), index);
    }
    CDB_ATOM_NODE* m_pll = nullptr;
};

TEST_F(PllFormattersTest, PhaseShiftInDegreesRoundsHalfAwayFromZero) {
    struct CASE {
        int ps, period;
        const char* text;
    } cases[] = {
        {-125, 1000, "-45 (-125 ps)"}, {125, 1000, "45 (125 ps)"}, {1, 1000, "0 (1 ps)"},
        {-1, 1000, "0 (-1 ps)"},       {250, 500, "180 (250 ps)"},
    };
    for (const CASE& c : cases) {
        set_int(m_pll, CUT_PLL_INT_INCLK0_PERIOD, c.period);
        set_vector(m_pll, CDB_PLL_UINT_VEC_CLK_PHASE_SHIFT, {c.ps});
        EXPECT_EQ(rpt_pll_clock_phase_shift_string(CLK, 0, m_pll), c.text);
    }
}

TEST_F(PllFormattersTest, PhaseShiftOfAClockWithoutPeriodIsZeroDegrees) {
    set_int(m_pll, CUT_PLL_INT_INCLK0_PERIOD, 0);
    set_vector(m_pll, CDB_PLL_UINT_VEC_CLK_PHASE_SHIFT, {125});
    EXPECT_EQ(rpt_pll_clock_phase_shift_string(CLK, 0, m_pll), "0 (125 ps)");
}

TEST_F(PllFormattersTest, OutputFrequencyMultipliesTheRoundedInputFrequency) {
    set_int(m_pll, CUT_PLL_INT_INCLK0_PERIOD, 7500);
    set_vector(m_pll, CDB_PLL_UINT_VEC_CLK_MULTIPLY, {3});
    set_vector(m_pll, CDB_PLL_UINT_VEC_CLK_DIVIDE, {1});
    EXPECT_EQ(rpt_pll_clock_output_frequency_string(CLK, 0, m_pll), "399.99 MHz") << "133.33 MHz x 3";
    set_vector(m_pll, CDB_PLL_UINT_VEC_CLK_DIVIDE, {3});
    EXPECT_EQ(rpt_pll_clock_output_frequency_string(CLK, 0, m_pll), "133.33 MHz");

    // A zero factor or period gives "0" before the divisor is looked at; then a zero divisor is an error.
    set_vector(m_pll, CDB_PLL_UINT_VEC_CLK_DIVIDE, {0});
    set_vector(m_pll, CDB_PLL_UINT_VEC_CLK_MULTIPLY, {0});
    EXPECT_EQ(rpt_pll_clock_output_frequency_string(CLK, 0, m_pll), "0");
    set_vector(m_pll, CDB_PLL_UINT_VEC_CLK_MULTIPLY, {1});
    EXPECT_INTERNAL_ERROR(rpt_pll_clock_output_frequency_string(CLK, 0, m_pll), "user_div != 0", "RPT");
    EXPECT_INTERNAL_ERROR(rpt_pll_clock_mult_string(out(112), 1, m_pll), "index == 0", "RPT");
}

TEST_F(PllFormattersTest, SpecialClockPortsAndCounterTexts) {
    EXPECT_EQ(rpt_pll_clock_duty_cycle_string(out(350), 0, m_pll), "50/50");
    EXPECT_EQ(rpt_pll_clock_duty_cycle_string(out(112), 0, m_pll), RDB_NONE);
    set_vector(m_pll, CDB_PLL_UINT_VEC_CLK_DUTY_CYCLE, {40});
    EXPECT_EQ(rpt_pll_clock_duty_cycle_string(CLK, 0, m_pll), "40/60");
    EXPECT_EQ(rpt_pll_counter_name_string(25), "Illegal");
    EXPECT_EQ(rpt_pll_counter_name_string(20), "M");

    // Counter 0: bypassed, then odd 3/2; the phase-shift step divides 45 by the modulus.
    set_int(m_pll, CDB_PLL_INT_VCO_PHASE_SHIFT_STEP, 125);
    EXPECT_EQ(rpt_pll_counter_modulo_string(0, m_pll), RDB_PLL_BYPASS);
    EXPECT_EQ(rpt_pll_clock_phase_shift_step_string(CLK, 0, m_pll), "45.00 (125.00 ps)");
    set_vector(m_pll, CDB_PLL_UINT_VEC_COUNTER_MODE, {1});
    set_vector(m_pll, CDB_PLL_UINT_VEC_COUNTER_HIGH, {3});
    set_vector(m_pll, CDB_PLL_UINT_VEC_COUNTER_LOW, {2});
    EXPECT_EQ(rpt_pll_counter_modulo_string(0, m_pll), "5");
    EXPECT_EQ(rpt_pll_counter_high_low_string(0, m_pll), std::string("3/2 ") + RDB_PLL_ODD);
    EXPECT_EQ(rpt_pll_clock_phase_shift_step_string(CLK, 0, m_pll), "9.00 (125.00 ps)");
}

TEST_F(PllFormattersTest, CounterDestinationFollowsTheCascadeChain) {
    // C2 drives the connected output clock 1; C0 cascades into C1 and C1 into C2.
    set_vector(m_pll, CDB_PLL_UINT_VEC_CLK_COUNTER, {3, 2});
    CDB_ATOM_NODE* q = drive_register(m_pll, 22, 1, "q1");
    ASSERT_NE(q, nullptr);
    m_pll->get_output_term_by_type(out(22), 1)->set_instance_name(hdb_make_instance_name("top|pll0|c2_out"));
    set_vector(m_pll, CDB_PLL_UINT_VEC_COUNTER_USE_CASC_IN, {0, 1, 1});
    const std::string c2 = hdb_make_instance_name("top|pll0|c2_out")->get_short_hpath();

    EXPECT_EQ(rpt_pll_counter_destination_string(2, m_pll, static_cast<DEV_FAMILY_ENUM>(42)), c2);
    EXPECT_EQ(rpt_pll_counter_destination_string(0, m_pll, static_cast<DEV_FAMILY_ENUM>(42)),
              c2 + "~cascade_in~cascade_in");
    EXPECT_EQ(rpt_pll_counter_destination_string(5, m_pll, static_cast<DEV_FAMILY_ENUM>(42)), "(Counter C5)");
    EXPECT_EQ(rpt_pll_counter_cascade_in_string(1, m_pll), "C0");
}

TEST_F(PllFormattersTest, CounterDestinationStopsAtACascadeCycle) {
    // C4 and C5 cascade into each other and drive nothing.
    CUT_PLL_UTIL::set_next_casc_counter(5, 4);
    set_vector(m_pll, CDB_PLL_UINT_VEC_COUNTER_USE_CASC_IN, {0, 0, 0, 0, 1, 1});
    EXPECT_EQ(rpt_pll_counter_destination_string(4, m_pll, static_cast<DEV_FAMILY_ENUM>(42)),
              "(Counter C5)~cascade_in");
}

// Chosen behaviour: the PFD and VCO frequencies, worked out from the primary input clock's period, read as
// for an unknown period ("0 Mhz") when nothing drives that input, as its input frequency cell reads None.
TEST_F(PllFormattersTest, FrequenciesOfAnUndrivenPrimaryInputReadAsUnknown) {
    struct CASE {
        int primary;
        int driven; // -1: no input clock driven
        const char* input0;
        const char* pfd;
    } cases[] = {
        {0, -1, RDB_NONE, "0 Mhz"},
        {0, 0, "1000.00 MHz", "1000.0 MHz"},
        {1, 0, "1000.00 MHz", "0 Mhz"},
        {1, 1, RDB_NONE, "500.0 MHz"},
    };
    const auto family = static_cast<DEV_FAMILY_ENUM>(42);
    int n = 0;
    for (const CASE& c : cases) {
        CDB_ATOM_NODE* p = pll("pll_case" + std::to_string(n++));
        set_int(p, CUT_PLL_INT_INCLK1_PERIOD, 2000);
        set_int(p, CUT_PLL_INT_PRIMARY_CLOCK, c.primary);
        if (c.driven >= 0)
            drive_input_clock(p, static_cast<unsigned short>(c.driven));
        EXPECT_EQ(rpt_pll_input_frequency_string(0, p, family), c.input0) << c.primary << " " << c.driven;
        EXPECT_EQ(rpt_pll_pfd_frequency_string(p), c.pfd) << c.primary << " " << c.driven;
        EXPECT_EQ(rpt_pll_vco_frequency_string(p), c.pfd) << "M is 1: the VCO runs at the PFD frequency";
    }
}

TEST_F(PllFormattersTest, BandwidthTexts) {
    struct CASE {
        int family, bandwidth, low, high;
        const char* text;
    } cases[] = {
        {56, 400000, 0, 0, "3 MHz"},
        {56, 2000000, 0, 0, "500 KHz"},
        {56, 145000, 0, 0, "7 MHz"},
        {56, 40000, 0, 0, "30 MHz"},
        {56, 0, 0, 0, "0 MHz"},
        {42, 400000, 0, 0, "2.50 MHz"},
        {42, 2000000, 0, 0, "500 KHz"},
        {42, 0, 0, 0, "0 MHz"},
        {42, 0, 400000, 200000, "5.00 MHz to 2.50 MHz"},
        {42, 500000, 400000, 200000, "2.00 MHz (5.00 MHz to 2.50 MHz)"},
    };
    for (const CASE& c : cases) {
        set_int(m_pll, CDB_PLL_INT_BANDWIDTH, c.bandwidth);
        set_int(m_pll, CDB_PLL_INT_BANDWIDTH_RANGE_LOW, c.low);
        set_int(m_pll, CDB_PLL_INT_BANDWIDTH_RANGE_HIGH, c.high);
        EXPECT_EQ(rpt_pll_bandwidth_string(m_pll, static_cast<DEV_FAMILY_ENUM>(c.family)), c.text)
            << c.family << " " << c.bandwidth;
    }
}

TEST_F(PllFormattersTest, SettingTexts) {
    drive_input_clock(m_pll, 0);
    EXPECT_EQ(rpt_pll_pfd_frequency_string(m_pll), "1000.0 MHz");
    set_int(m_pll, CUT_PLL_INT_INCLK0_PERIOD, 0);
    EXPECT_EQ(rpt_pll_pfd_frequency_string(m_pll), "0 Mhz");
    EXPECT_EQ(rpt_pll_vco_frequency_string(m_pll), "0 Mhz");
    EXPECT_EQ(rpt_pll_tau_zero_string(m_pll), "0 MHz");
    set_string(m_pll, CDB_PLL_STRING_TAU_ZERO, "0.0000005");
    EXPECT_EQ(rpt_pll_tau_zero_string(m_pll), "2.000 MHz");

    set_int(m_pll, CUT_PLL_INT_MIN_LOCK_PERIOD, 2000);
    set_int(m_pll, CUT_PLL_INT_MAX_LOCK_PERIOD, 1000);
    EXPECT_EQ(rpt_pll_lowest_lock_frequency_string(m_pll), RDB_PLL_NEVER_LOCKED);
    EXPECT_EQ(rpt_pll_highest_lock_frequency_string(m_pll), RDB_PLL_NEVER_LOCKED);

    EXPECT_EQ(rpt_pll_feedback_source_string(m_pll), RDB_NONE) << "the clock count means none";
    set_int(m_pll, CUT_PLL_INT_FEEDBACK_SOURCE, 2);
    EXPECT_EQ(rpt_pll_feedback_source_string(m_pll), RDB_PLL_CLK2);
    set_int(m_pll, CUT_PLL_INT_SCAN_CHAIN, 2);
    EXPECT_EQ(rpt_pll_scan_chain_string(m_pll), "Illegal");
    set_string(m_pll, CDB_PLL_STRING_DOWN_SPREAD, "0.5%");
    set_int(m_pll, CDB_PLL_INT_SS, 1);
    EXPECT_EQ(rpt_pll_down_spread_string(m_pll), "0.5%");
    EXPECT_EQ(rpt_pll_charge_pump_current_string(m_pll, true), "--");
    set_int(m_pll, CDB_PLL_INT_LOOP_FILTER_R, 1500);
    EXPECT_EQ(rpt_pll_loop_filter_r_string(m_pll, false), "1.500000 KOhm");
}

} // namespace

// The PLL setting writers: a setting of the atom, chosen by the group's type id, written as a register
// value (the bool, or the value of the class's constant map).
#include "asmdd_fixture.h"

using namespace zen_test;

namespace {

constexpr const char* TAG = "ASMDD";
constexpr int FPLL = 371;

// One setting of the atom, the group's type id and what it writes.
struct CASE {
    int type;
    CGA_DATA_KIND kind;
    int setting;
    std::string value; // a bool "0"/"1", a number, or a time text
    ulong32 written;
};

class ASMDD_PLL_TEST : public ASMDD_TEST {
protected:
    void give(CGA_DATA_KIND kind, int setting, const std::string& value) {
        switch (kind) {
        case CGA_KIND_BOOL:
            settings.set_bool(atom->get_id(), setting, value == "1");
            break;
        case CGA_KIND_ENUM:
            settings.set_enum(atom->get_id(), setting, std::stoi(value));
            break;
        case CGA_KIND_INT:
            settings.set_int(atom->get_id(), setting, std::stoi(value));
            break;
        default: // a time is kept as its text
            settings.set_string(atom->get_id(), setting, value);
            break;
        }
    }
    std::string select(int type, ulong32 value) {
        return std::to_string(type) + "/-1 select(3, " + std::to_string(value) + ")\n";
    }
};

TEST_F(ASMDD_PLL_TEST, EachKindWritesItsSettingsRegisterValue) {
    const std::vector<CASE> cases = {
        // bools: the value, or the two-entry table of settings 496, 588 and 600
        {3344, CGA_KIND_BOOL, 496, "1", 3},
        {3344, CGA_KIND_BOOL, 496, "0", 0},
        {3390, CGA_KIND_BOOL, 588, "1", 0},
        {3390, CGA_KIND_BOOL, 588, "0", 1},
        {3404, CGA_KIND_BOOL, 600, "1", 0},
        {3404, CGA_KIND_BOOL, 600, "0", 1},
        {3345, CGA_KIND_BOOL, 514, "1", 1},
        {3338, CGA_KIND_BOOL, 497, "1", 1},
        {3412, CGA_KIND_BOOL, 509, "1", 1},
        {3419, CGA_KIND_BOOL, 626, "0", 0},
        // enums through their maps
        {3410, CGA_KIND_ENUM, 178, "20", 28},
        {3410, CGA_KIND_ENUM, 178, "1", 3},
        {3413, CGA_KIND_ENUM, 181, "22", 28},
        {3413, CGA_KIND_ENUM, 181, "17", 17},
        {3336, CGA_KIND_ENUM, 5023, "8", 12},
        {3337, CGA_KIND_ENUM, 5024, "8", 12},
        {3337, CGA_KIND_ENUM, 5024, "4", 0},
        {3429, CGA_KIND_ENUM, 5021, "3", 3},
        {3401, CGA_KIND_ENUM, 3523, "2", 2},
        // integers
        {3368, CGA_KIND_INT, 352, "2", 0},
        {3368, CGA_KIND_INT, 352, "1", 1},
        {3441, CGA_KIND_INT, 425, "4", 3},
        {3400, CGA_KIND_INT, 422, "-19", 7},
        {3402, CGA_KIND_INT, 423, "-8", 5},
        {3388, CGA_KIND_INT, 416, "500", 10},
        {3405, CGA_KIND_INT, 424, "0", 14},
        // times, equal under the time order whatever their unit
        {3432, CGA_KIND_STRING, 23, "150 ps", 3},
        {3432, CGA_KIND_STRING, 23, "0.05 ns", 1},
        {3433, CGA_KIND_STRING, 22, "1000 ps", 5},
        {3348, CGA_KIND_STRING, 20, "5000 ps", 5},
        {3366, CGA_KIND_STRING, 12, "800 ps", 4},
        {3416, CGA_KIND_STRING, 17, "100 ps", 2},
        {3417, CGA_KIND_STRING, 13, "200 ps", 1},
    };
    for (const CASE& c : cases) {
        settings.clear();
        give(c.kind, c.setting, c.value);
        EXPECT_EQ(run(c.type, FPLL), select(c.type, c.written)) << c.type << " " << c.value;
    }
}

TEST_F(ASMDD_PLL_TEST, AValueOutsideItsMapStopsNamingTheMap) {
    const struct {
        int type;
        CGA_DATA_KIND kind;
        int setting;
        const char* value;
        const char* text;
    } cases[] = {
        {3432, CGA_KIND_STRING, 23, "75 ps", "rslt_iter != m_cga_time_c_cnt_fine_dly_to_bcm_value.end()"},
        {3433, CGA_KIND_STRING, 22, "1200 ps", "rslt_iter != m_cga_time_c_cnt_coarse_dly_to_bcm_value.end()"},
        {3441, CGA_KIND_INT, 425, "3", "rslt_iter != m_cga_int_pll_vcoph_div_to_bcm_value.end()"},
        {3385, CGA_KIND_INT, 421, "1200", "rslt_iter != m_cga_int_pll_vctrl_test_voltage_to_bcm_value.end()"},
        {3410, CGA_KIND_ENUM, 178, "21", "rslt_iter != m_cdb_pll_extclk_cnt_src_enum_to_int.end()"},
    };
    for (const auto& c : cases) {
        settings.clear();
        give(c.kind, c.setting, c.value);
        EXPECT_INTERNAL_ERROR(run(c.type, FPLL), c.text, TAG);
    }
}

TEST_F(ASMDD_PLL_TEST, AnAtomWithoutTheSettingStopsByKind) {
    EXPECT_INTERNAL_ERROR(run(3344, FPLL), "Failed to get bool data from atom.", TAG);
    EXPECT_INTERNAL_ERROR(run(3346, FPLL), "Failed to get enum data from atom.", TAG);
    EXPECT_INTERNAL_ERROR(run(3396, FPLL), "Failed to get int data from atom.", TAG);
    EXPECT_INTERNAL_ERROR(run(3354, FPLL), "Failed to get time data from atom.", TAG);
}

TEST_F(ASMDD_PLL_TEST, AnAtomOfAnotherBlockIsNeitherReadNorWritten) {
    // No settings at all: a read would stop the run.
    for (int type : {3344, 3346, 3396, 3354, 3441}) {
        std::unique_ptr<ASM_ARCH_GROUP> group = build(type, FPLL);
        ASSERT_NE(group, nullptr);
        place_current(2, 375);
        EXPECT_EQ(run(*group), "") << type;
    }
}

} // namespace

// The module's factory: its type table and what it makes of every type.
#include "asmpll_fixture.h"

#include "asm_host_module.h"
#include "bitsbase/asmdb_arch_group.h"

#include <cstring>
#include <memory>
#include <typeinfo>

extern "C" const ASM_HOST_MODULE* zen_asm_host_module();

using namespace asmpll_test;

namespace {

class PllFactoryTest : public PLL_TEST {};

// The classes by arch-group type, written out from the module's documentation; `built` says whether
// the class exists in this step (the others answer null).
struct EXPECTED {
    int first, last;
    const char* class_name;
    bool built;
    int block_type;
};

// clang-format off
const EXPECTED TABLE[] = {
    {2718, 2721, "ASMPLL_CLKBUF_INPUT_SELECT",              true,  0},
    {2722, 2724, "ASMPLL_CLKBUF_PREMUX_IQCLK_INPUT_SELECT", true,  0},
    {2725, 2726, "ASMPLL_CLKBUF_CGA_ENUM",                  true,  0},
    {2727, 2732, "ASMPLL_CLKBUF_FPLL_FEEDBACK",             true,  0},
    {2733, 2733, "ASMPLL_CLKBUF_DYANMIC_SWITCH_CLK_SELECT", true,  0},
    {2734, 2734, "ASMPLL_CLKBUF_INPUT_SELECT",              true,  0},
    {2735, 2735, "ASMPLL_CLKBUF_CGA_ENUM",                  true,  0},
    {2736, 2736, "ASMPLL_CLKBUF_BURST_ENABLE",              true,  0},
    {2737, 2738, "ASMPLL_CLKBUF_CGA_ENUM",                  true,  0},
    {2739, 2744, "ASMPLL_CLKBUF_PROG_INV",                  true,  0},
    {2755, 2756, "ASMPLL_IMSYSCLK_EFB",                     true,  0},
    {2757, 2757, "ASMPLL_IMSYSCLK_EXTCLKOUT_MUX_ENABLE",    true,  0},
    {2758, 2758, "ASMPLL_IMSYSCLK_LVDS_VCOPH",              true,  0},
    {2759, 2759, "ASMPLL_AT_IMSYSCLK_PHYCLK_MUX_SELECT",    true,  0},
    {2760, 2767, "ASMPLL_AT_IMSYSCLK_LVDSCLK",              true,  0},
    {2768, 2768, "ASMPLL_IMSYSCLK_LVDS_VCOPH",              true,  0},
    {2769, 2769, "ASMPLL_AT_IMSYSCLK_LVDS_FBIN_SELECT",     true,  0},
    {3200, 3200, "ASMPLL_PCLK_INTERNAL_GLOBAL_SELECT",      true,  0},
    {3201, 3221, "ASMPLL_FPLL_PROG_INV",                    true,  0},
    {3296, 3297, "ASM_ARCH_GROUP",                          true,  0},
    {3298, 3305, "ASMPLL_DLL_EXTCLK_ENABLE",                true,  375},
    {3306, 3323, "ASMPLL_COUNTER_ENABLE",                   true,  375},
    {3324, 3327, "ASMPLL_FPLL_VCO_BUFFER_ENABLE",           true,  375},
    {3341, 3341, "ASMPLL_FPLL_CGA_INT",                     true,  0},
    {3345, 3345, "ASMPLL_FPLL_ENABLE",                      true,  0},
    {3352, 3353, "ASMPLL_FPLL_CGA_INT",                     true,  0},
    {3361, 3364, "ASMPLL_FPLL_CGA_INT",                     true,  0},
    {3377, 3378, "ASMPLL_FPLL_CGA_INT",                     true,  0},
    {3381, 3381, "ASMPLL_FPLL_CGA_UINT",                    true,  0},
    {3421, 3422, "ASMPLL_FPLL_CGA_BOOL",                    true,  0},
    {3423, 3424, "ASMPLL_FPLL_CGA_INT",                     true,  0},
    {3425, 3426, "ASMPLL_FPLL_CGA_BOOL",                    true,  0},
    {3427, 3428, "ASMPLL_FPLL_CGA_INT",                     true,  0},
    {3430, 3431, "ASMPLL_FPLL_CGA_INT",                     true,  0},
    {3434, 3440, "ASM_ARCH_GROUP",                          true,  0},
    {4444, 4444, "ASMPLL_PL_AUX_POF_COMPATIBILITY",         true,  0},
    {4445, 4445, "ASM_ARCH_GROUP",                          true,  0},
    {4446, 4446, "ASMPLL_PL_AUX_BG_POWERDOWN",              true,  0},
    {4447, 4448, "ASM_ARCH_GROUP",                          true,  0},
    {4449, 4452, "ASMPLL_PL_AUX_TRUE",                      true,  0},
    {4453, 4455, "ASMPLL_PL_AUX_CGA",                       true,  0},
    {4456, 4457, "ASMPLL_PL_AUX_TRUE",                      true,  0},
};
// clang-format on

const EXPECTED* expected_for(int type) {
    for (const EXPECTED& e : TABLE)
        if (e.first <= type && type <= e.last)
            return &e;
    return nullptr;
}

// Opens the protected block type of a group the factory made.
struct BLOCK_TYPE_OF : ASM_ARCH_GROUP {
    static int of(const ASM_ARCH_GROUP* group) {
        return static_cast<int>((group->*(&BLOCK_TYPE_OF::get_block_type))());
    }
};

TEST_F(PllFactoryTest, EveryTypeGetsTheClassOfTheTable) {
    use_family(8, 8);
    make_current();
    std::vector<int> types = {0, 77, 2700, 2717, 2770, 3199, 4443, 4458, 5000};
    for (int type = 2718; type <= 4457; ++type)
        types.push_back(type);
    for (int type : types) {
        SCOPED_TRACE(type);
        const EXPECTED* e = expected_for(type);
        const ASMPLL_FACTORY_ROW* row = asmpll_factory_row(type);
        ASSERT_EQ(row == nullptr, e == nullptr);
        // The database group has a block type of its own, which every group reports but the PLL ones.
        ASMDB_ARCH_GROUP_BASE db_group(ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(286));
        std::unique_ptr<ASM_ARCH_GROUP> group(asmpll_search_for_arch_groups(&db_group, nullptr, nullptr));
        if (e == nullptr) {
            EXPECT_EQ(group, nullptr);
            continue;
        }
        EXPECT_STREQ(row->class_name, e->class_name);
        EXPECT_EQ(row->block_type, e->block_type);
        if (!e->built) {
            EXPECT_EQ(group, nullptr);
            continue;
        }
        ASSERT_NE(group, nullptr);
        const ASM_ARCH_GROUP& made = *group;
        EXPECT_NE(std::strstr(typeid(made).name(), e->class_name), nullptr) << typeid(made).name();
        EXPECT_EQ(BLOCK_TYPE_OF::of(group.get()), e->block_type == 0 ? 286 : e->block_type);
        const bool plain = std::strcmp(e->class_name, "ASM_ARCH_GROUP") == 0;
        EXPECT_EQ(plain, typeid(made) == typeid(ASM_ARCH_GROUP));
        if (plain) {
            EXPECT_EQ(group->query_beginning_of_phase(), 0);
            EXPECT_EQ(group->query_atom(), 0);
            EXPECT_EQ(group->query_routing_element(), 0);
            EXPECT_EQ(group->query_end_of_phase(), 0);
        } else {
            // The PLL groups act at atom time, but the feedback group and the PL_AUX constants, which act
            // at the end of the phase (the PL_AUX ones only with netlist facts, which this test has none
            // of); the FPLL enable acts at both.
            const bool feedback = type >= 2727 && type <= 2732;
            const bool pl_aux_constant = type == 4444 || (type >= 4449 && type <= 4452) || type >= 4456;
            EXPECT_EQ(group->query_atom(), feedback || pl_aux_constant ? 0 : 1);
            EXPECT_EQ(group->query_end_of_phase(), feedback || type == 3345 ? 1 : 0);
            EXPECT_NE(dynamic_cast<ASMPLL_ARCH_GROUP*>(group.get()), nullptr);
        }
    }
    EXPECT_EQ(asmpll_search_for_arch_groups(nullptr, nullptr, nullptr), nullptr);
}

TEST_F(PllFactoryTest, RowsAreSortedAndDisjoint) {
    const std::vector<ASMPLL_FACTORY_ROW>& rows = asmpll_factory_rows();
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_LE(rows[i].first, rows[i].last) << rows[i].first;
        if (i > 0) {
            EXPECT_LT(rows[i - 1].last, rows[i].first) << rows[i].first;
        }
    }
}

TEST_F(PllFactoryTest, ThePeripheryClockGroupNeedsASupportedFamily) {
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(56));
    ASMDB_ARCH_GROUP_BASE db_group(ASMDB_ARCH_GROUP_TYPE(3200), ASMDB_ARCH_GROUP_BLOCK_TYPE(315));
    EXPECT_INTERNAL_ERROR(asmpll_search_for_arch_groups(&db_group, nullptr, nullptr), "Unsupported Family",
                          TAG);
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(48));
    std::unique_ptr<ASM_ARCH_GROUP> group(asmpll_search_for_arch_groups(&db_group, nullptr, nullptr));
    EXPECT_NE(group, nullptr);
}

TEST_F(PllFactoryTest, TheModuleAnswersThroughTheFactory) {
    use_family(48, 48);
    make_current();
    const ASM_HOST_MODULE* module = zen_asm_host_module();
    ASMDB_ARCH_GROUP_BASE input_select(ASMDB_ARCH_GROUP_TYPE(2718), ASMDB_ARCH_GROUP_BLOCK_TYPE(285));
    ASMDB_ARCH_GROUP_BASE unknown(ASMDB_ARCH_GROUP_TYPE(2745), ASMDB_ARCH_GROUP_BLOCK_TYPE(285));
    std::unique_ptr<ASM_ARCH_GROUP> group(
        module->search_for_arch_groups(&input_select, nullptr, nullptr, {}));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->query_atom(), 1);
    EXPECT_EQ(module->search_for_arch_groups(&unknown, nullptr, nullptr, {}), nullptr);
}

} // namespace

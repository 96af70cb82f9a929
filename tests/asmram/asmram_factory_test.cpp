#include "asmram_export.h"
#include "asmram_model_krn_export.h"

#include "asmram_fixture.h"
#include "bitsbase/asmdb_arch_group.h"
#include "filecore/fio_path.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"

#include <set>
#include <vector>

namespace {

using namespace asmram_test;

class FACTORY_TEST : public RAM_TEST {
protected:
    void SetUp() override {
        RAM_TEST::SetUp();
        set_up_family(56);
    }
};

ASMDB_ARCH_GROUP_BASE group(int type, long32 index = -1) {
    return ASMDB_ARCH_GROUP_BASE(ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(39), index);
}

TEST_F(FACTORY_TEST, EveryTableRowGetsItsArgumentsAndNoUnbuiltClassIsMade) {
    ASM_RAM_MODEL_KRN_MEAB model;
    const FIO_PATH path("/tmp/out");
    const std::vector<ASMRAM_FACTORY_ROW>& rows = asmram_factory_rows();
    ASSERT_EQ(rows.size(), 115u);
    std::set<int> types;
    for (const ASMRAM_FACTORY_ROW& row : rows) {
        SCOPED_TRACE(row.type);
        types.insert(row.type);
        const ASMDB_ARCH_GROUP_BASE g = group(row.type, row.args == ASMRAM_ARGS_GROUP_PORT ? 0 : -1);
        const ASMRAM_GROUP_PLAN plan = asmram_plan_arch_group(&g, &path, &model);
        ASSERT_EQ(plan.row, &row);
        const bool content_writer = row.type >= 644 && row.type <= 646;
        EXPECT_EQ(plan.path != nullptr, content_writer);
        const bool takes_model = row.args == ASMRAM_ARGS_MODEL || row.args == ASMRAM_ARGS_MODEL_PATH;
        EXPECT_EQ(plan.ram_model != nullptr, takes_model);
        EXPECT_EQ(takes_model, !(row.type == 647 || (row.type >= 677 && row.type <= 682)));
        // A row answers a group exactly when its class is built.
        ASM_ARCH_GROUP* made = asmram_search_for_arch_groups(&g, nullptr, &path, &model);
        EXPECT_EQ(made != nullptr, row.make != nullptr);
        delete made;
    }
    // The table spans 76, 570..682 and 2750.
    std::set<int> expected = {76, 2750};
    for (int t = 570; t <= 682; ++t)
        expected.insert(t);
    EXPECT_EQ(types, expected);
    for (int type : {0, 75, 77, 569, 683, 2749, 2751}) {
        const ASMDB_ARCH_GROUP_BASE g = group(type);
        EXPECT_EQ(asmram_plan_arch_group(&g, &path, &model).row, nullptr) << type;
        EXPECT_EQ(asmram_search_for_arch_groups(&g, nullptr, &path, &model), nullptr) << type;
    }
}

TEST_F(FACTORY_TEST, PortRowsTakeThePortOfTheGroupIndex) {
    struct CASE {
        int type;
        long32 index;
        int port; // -1: "Unexpected index"
    };
    const CASE cases[] = {{677, 0, 33}, {677, 1, 34}, {677, 2, -1}, {677, -1, -1},
                          {678, 0, 37}, {678, 1, 38}, {678, 2, -1}, {679, 0, 39},
                          {679, 1, 40}, {679, 2, 41}, {679, 3, 42}, {679, 4, -1}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.index));
        const ASMDB_ARCH_GROUP_BASE g = group(c.type, c.index);
        if (c.port == -1) {
            EXPECT_INTERNAL_ERROR(asmram_plan_arch_group(&g, nullptr, nullptr), "Unexpected index", TAG);
            EXPECT_INTERNAL_ERROR(asmram_search_for_arch_groups(&g, nullptr, nullptr, nullptr),
                                  "Unexpected index", TAG);
            continue;
        }
        const ASMRAM_GROUP_PLAN plan = asmram_plan_arch_group(&g, nullptr, nullptr);
        EXPECT_EQ(plan.port, c.port);
        EXPECT_STREQ(plan.row->class_name, "ASMRAM_FXRAM_INVERT_PORT");
    }
}

// A setting group of the base class alone, as the setting classes build it.
struct GROUP : ASM_RAM_ARCH_GROUP {
    using ASM_RAM_ARCH_GROUP::ASM_RAM_ARCH_GROUP;
};

TEST_F(FACTORY_TEST, UninitialisedContentPatternsByAssignmentValue) {
    ASM_RAM_MODEL_KRN_MEAB model;
    const ASMDB_ARCH_GROUP_BASE g = group(645);
    EXPECT_INTERNAL_ERROR(GROUP(&g, nullptr), "m_ram_model != NULL", TAG);
    {
        // No assignment: the value 3, for which no pattern bit exists.
        GROUP plain(&g, &model);
        EXPECT_EQ(plain.get_uninitialized_content_pattern(), 3);
        EXPECT_INTERNAL_ERROR(plain.get_uninitialized_content_bit(true),
                              "Unsupported USE_CHECKERED_PATTERN_AS_UNINITIALIZED_RAM_CONTENT assignment",
                              TAG);
    }
    HDB_CMP_ACTION_PT_INSTANCE* cap = hdb_create_cmp_action_pt("rev");
    ASM_MODEL::register_cap(cap);
    HDB_SECTION* section = cap->add_section(ACF_SECTION_TYPE_ENUM(12), "assembler");
    struct CASE {
        int value;
        bool phase;
        bool bit;
    };
    const CASE cases[] = {{288, false, false}, {288, true, false}, {289, false, true},  {289, true, true},
                          {2, false, false},   {2, true, true},    {286, false, false}, {286, true, true},
                          {287, false, true},  {287, true, false}};
    for (const CASE& c : cases) {
        section->set_enum_option(ACF_VARIABLE_TYPE_ENUM(1064), ACF_ENUM_VALUE_ENUM(c.value));
        GROUP pattern(&g, &model);
        EXPECT_EQ(pattern.get_uninitialized_content_pattern(), c.value);
        EXPECT_EQ(pattern.get_uninitialized_content_bit(c.phase), c.bit) << c.value << " " << c.phase;
    }
    // Random bits: every group seeds from the switch (1 by default), so two groups give one sequence, the
    // odd values of the generator.
    section->set_enum_option(ACF_VARIABLE_TYPE_ENUM(1064), ACF_ENUM_VALUE_ENUM(290));
    GROUP first(&g, &model), second(&g, &model);
    GEN_RAND reference(1);
    for (int i = 0; i < 16; ++i) {
        const bool expected = (reference.get_rand() & 1) != 0;
        EXPECT_EQ(first.get_uninitialized_content_bit(false), expected);
        EXPECT_EQ(second.get_uninitialized_content_bit(true), expected);
    }
    {
        zen_test::SCOPED_SWITCH seed("asm_randomized_checkerboard_pattern_seed", "7");
        GROUP seeded(&g, &model);
        GEN_RAND seven(7);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(seeded.get_uninitialized_content_bit(false), (seven.get_rand() & 1) != 0);
    }
    section->set_enum_option(ACF_VARIABLE_TYPE_ENUM(1064), ACF_ENUM_VALUE_ENUM(5));
    GROUP other(&g, &model);
    EXPECT_INTERNAL_ERROR(other.get_uninitialized_content_bit(false),
                          "Unsupported USE_CHECKERED_PATTERN_AS_UNINITIALIZED_RAM_CONTENT assignment", TAG);
    ASM_MODEL::register_cap(nullptr);
}

} // namespace

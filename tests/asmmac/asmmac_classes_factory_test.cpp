// The DSP factory's table and the setting-group base's row helpers.
#include "asmmac_classes_fixture.h"
#include "asmmac_legacy_classes.h"
#include "memcore/mem_core.h"

#include <cstring>
#include <set>
#include <typeinfo>

namespace {

using namespace asmmac_classes_test;

// The classes of types 2030 to 2200, in type order.
const char* const CLASS_NAMES[] = {
    "ASM_MAC_PIA_TO_ADD_NSUB",
    "ASM_MAC_PIA_TO_CE",
    "ASM_MAC_PIA_TO_CLK",
    "ASM_MAC_PIA_TO_CLR",
    "ASM_MAC_PIA_TO_SIGN",
    "ASM_MAC_PIA_TO_ZERO_ACC",
    "ASM_MAC_PIA_TO_SMODE",
    "ASM_MAC_PIA_TO_SCAN_LOWER",
    "ASM_MAC_PIA_TO_SCAN_UPPER",
    "ASM_MAC_PIA_TO_ROUNDAC",
    "ASM_MAC_PIA_TO_ROUNDRS",
    "ASM_MAC_PIA_TO_SATAC",
    "ASM_MAC_PIA_TO_SATRS",
    "ASM_MAC_PIA_TO_ROTATE",
    "ASM_MAC_PIA_TO_SHFTR",
    "ASM_MAC_PIA_TO_ZERO_CHAINOUT",
    "ASM_MAC_PIA_TO_LOOPZERO",
    "ASM_MAC_ADD_NSUB_FAST_MUX",
    "ASM_MAC_CLK_FAST_MUX",
    "ASM_MAC_CLR_FAST_MUX",
    "ASM_MAC_SIGN_FAST_MUX",
    "ASM_MAC_ZERO_ACC_FAST_MUX",
    "ASM_MAC_ADD_NSUB_INVERT",
    "ASM_MAC_CE_INVERT",
    "ASM_MAC_CLK_INVERT",
    "ASM_MAC_CLR_INVERT",
    "ASM_MAC_SIGN_INVERT",
    "ASM_MAC_ZERO_ACC_INVERT",
    "ASM_MAC_LOOPZERO_INVERT",
    "ASM_MAC_ZERO_CHAINOUT_INVERT",
    "ASM_MAC_SMODE_INVERT",
    "ASM_MAC_ROUNDRS_INVERT",
    "ASM_MAC_ROUNDAC_INVERT",
    "ASM_MAC_SATRS_INVERT",
    "ASM_MAC_SATAC_INVERT",
    "ASM_MAC_ROTATE_INVERT",
    "ASM_MAC_SHFTR_INVERT",
    "ASM_MAC_SCAN_UPPER_INVERT",
    "ASM_MAC_SCAN_LOWER_INVERT",
    "ASM_MAC_SCAN_LOWER_INVERT_FX",
    "ASM_MAC_IREG_ADD_NSUB",
    "ASM_MAC_IREG_SIGN",
    "ASM_MAC_IREG_ZERO_ACC",
    "ASM_MAC_IREG_LOOPZERO",
    "ASM_MAC_IREG_SMODE",
    "ASM_MAC_IREG_SATAC",
    "ASM_MAC_IREG_ROUNDAC",
    "ASM_MAC_IREG_SATRS",
    "ASM_MAC_IREG_ROUNDRS",
    "ASM_MAC_IREG_SHFTR",
    "ASM_MAC_IREG_ROTATE",
    "ASM_MAC_PREG_ADD_NSUB",
    "ASM_MAC_PREG_SIGN",
    "ASM_MAC_PREG_ZERO_ACC",
    "ASM_MAC_PREG_LOOPZERO",
    "ASM_MAC_PREG_SMODE",
    "ASM_MAC_PREG_ROUNDAC",
    "ASM_MAC_PREG_SATAC",
    "ASM_MAC_PREG_ROUNDRS",
    "ASM_MAC_PREG_SATRS",
    "ASM_MAC_PREG_NEG",
    "ASM_MAC_PREG_SHFTR",
    "ASM_MAC_PREG_ROTATE",
    "ASM_MAC_OREG_LOOPZERO",
    "ASM_MAC_OREG_ZERO_CHAINOUT",
    "ASM_MAC_OREG_ROUNDAC",
    "ASM_MAC_OREG_SATAC",
    "ASM_MAC_OREG_SHFTR",
    "ASM_MAC_OREG_ROTATE",
    "ASM_MAC_ISELECT_CLK_ADD_NSUB",
    "ASM_MAC_ISELECT_CLK_SIGN",
    "ASM_MAC_ISELECT_CLK_ZERO_ACC",
    "ASM_MAC_ISELECT_CLK_SMODE",
    "ASM_MAC_ISELECT_CLK_SATAC",
    "ASM_MAC_ISELECT_CLK_ROUNDAC",
    "ASM_MAC_ISELECT_CLK_SATRS",
    "ASM_MAC_ISELECT_CLK_ROUNDRS",
    "ASM_MAC_ISELECT_CLR_ADD_NSUB",
    "ASM_MAC_ISELECT_CLR_SIGN",
    "ASM_MAC_ISELECT_CLR_ZERO_ACC",
    "ASM_MAC_ISELECT_CLR_SMODE",
    "ASM_MAC_ISELECT_CLR_ROUNDAC",
    "ASM_MAC_ISELECT_CLR_SATAC",
    "ASM_MAC_ISELECT_CLR_ROUNDRS",
    "ASM_MAC_ISELECT_CLR_SATRS",
    "ASM_MAC_PSELECT_CLK_ADD_NSUB",
    "ASM_MAC_PSELECT_CLK_SIGN",
    "ASM_MAC_PSELECT_CLK_ZERO_ACC",
    "ASM_MAC_PSELECT_CLK_SMODE",
    "ASM_MAC_PSELECT_CLK_SATAC",
    "ASM_MAC_PSELECT_CLK_SATRS",
    "ASM_MAC_PSELECT_CLK_ROUNDRS",
    "ASM_MAC_PSELECT_CLK_NEG",
    "ASM_MAC_PSELECT_CLR_ADD_NSUB",
    "ASM_MAC_PSELECT_CLR_SIGN",
    "ASM_MAC_PSELECT_CLR_ZERO_ACC",
    "ASM_MAC_PSELECT_CLR_SMODE",
    "ASM_MAC_PSELECT_CLR_SATAC",
    "ASM_MAC_PSELECT_CLR_ROUNDRS",
    "ASM_MAC_PSELECT_CLR_SATRS",
    "ASM_MAC_PSELECT_CLR_NEG",
    "ASM_MAC_CONNECT_GROW_LOWER_IREG_TO_GROW_LOWER_OUT",
    "ASM_MAC_CONNECT_GROW_UPPER_IREG_TO_HROW_LOWER_OUT",
    "ASM_MAC_CONNECT_HROW_LOWER_IREG_TO_GROW_UPPER_OUT",
    "ASM_MAC_CONNECT_HROW_UPPER_IREG_TO_HROW_UPPER_OUT",
    "ASM_MAC_USAGE_MODE",
    "ASM_MAC_ENCODED_USAGE_MODE",
    "ASM_MAC_USE_NINE_BIT_DATA_WIDTH",
    "ASM_MAC_USE_NINE_BIT_DATA_WIDTH_PER_ROW",
    "ASM_MAC_ROW_DATA_INPUT",
    "ASM_MAC_ROW_DATA_INVERT",
    "ASM_MAC_ROW_DATA_INVERT_FX",
    "ASM_MAC_ROW_DATAOUT_INVERT",
    "ASM_MAC_ROW_IREG_LOWER_DATA",
    "ASM_MAC_ROW_IREG_LOWER_DATA_FX",
    "ASM_MAC_ROW_IREG_UPPER_DATA",
    "ASM_MAC_ROW_IREG_UPPER_DATA_FX",
    "ASM_MAC_ROW_PREG_DATA",
    "ASM_MAC_ROW_PREG_DATA_FX",
    "ASM_MAC_ROW_OREG_LOWER_DATA",
    "ASM_MAC_ROW_OREG_LOWER_DATA_FX",
    "ASM_MAC_ROW_OREG_UPPER_DATA",
    "ASM_MAC_ROW_OREG_UPPER_DATA_FX",
    "ASM_MAC_ROW_ISELECT_CLK",
    "ASM_MAC_ROW_ISELECT_CLK_LOWER_DATA",
    "ASM_MAC_ROW_ISELECT_CLK_UPPER_DATA",
    "ASM_MAC_ROW_ISELECT_CLK_LOWER_DATA_FX",
    "ASM_MAC_ROW_ISELECT_CLK_UPPER_DATA_FX",
    "ASM_MAC_ROW_ISELECT_CLR",
    "ASM_MAC_ROW_ISELECT_CLR_LOWER_DATA",
    "ASM_MAC_ROW_ISELECT_CLR_UPPER_DATA",
    "ASM_MAC_ROW_ISELECT_CLR_LOWER_DATA_FX",
    "ASM_MAC_ROW_ISELECT_CLR_UPPER_DATA_FX",
    "ASM_MAC_ROW_PSELECT_CLK",
    "ASM_MAC_ROW_PSELECT_CLK_DATA",
    "ASM_MAC_ROW_PSELECT_CLR",
    "ASM_MAC_ROW_PSELECT_CLR_DATA",
    "ASM_MAC_ROW_PSELECT_CLK_DATA_FX",
    "ASM_MAC_ROW_PSELECT_CLR_DATA_FX",
    "ASM_MAC_ROW_OSELECT_CLK",
    "ASM_MAC_ROW_OSELECT_CLK_LOWER_DATA",
    "ASM_MAC_ROW_OSELECT_CLK_UPPER_DATA",
    "ASM_MAC_ROW_OSELECT_CLR",
    "ASM_MAC_ROW_OSELECT_CLR_LOWER_DATA",
    "ASM_MAC_ROW_OSELECT_CLR_UPPER_DATA",
    "ASM_MAC_ROW_OSELECT_CLK_LOWER_DATA_FX",
    "ASM_MAC_ROW_OSELECT_CLK_UPPER_DATA_FX",
    "ASM_MAC_ROW_OSELECT_CLR_LOWER_DATA_FX",
    "ASM_MAC_ROW_OSELECT_CLR_UPPER_DATA_FX",
    "ASM_MAC_ROW_SCAN_IN_LOWER_DATA",
    "ASM_MAC_ROW_SCAN_IN_UPPER_DATA",
    "ASM_MAC_CASCADE",
    "ASM_MAC_CASCADE_1ST",
    "ASM_MAC_CASCADE_OUT",
    "ASM_MAC_ROW_SWAP_LOWER_DATA_OUTPUT",
    "ASM_MAC_ROW_SWAP_UPPER_DATA_OUTPUT",
    "ASM_MAC_PIPELINE_SET_LOW",
    "ASM_MAC_BIAS_ROUND",
    "ASM_MAC_ASYMMETRIC_SAT",
    "ASM_MAC_ROUND_POS",
    "ASM_MAC_SAT_POS",
    "ASM_MAC_SYMSAT_POS_SEL",
    "ASM_MAC_FIRST_LEVEL_SUB",
    "ASM_MAC_SECOND_LEVEL_SUB",
    "ASM_MAC_CHAINOUT",
    "ASM_MAC_CHAININZERO",
    "ASM_MAC_LOOPBACK",
    "ASM_MAC_PWROFF",
    "ASM_MAC_CASCADE_DELAY",
    "ASM_MAC_SWITCH_INPUTS",
    "ASM_MAC_HIGH_SPEED_LOW_POWER",
};

// Whether the object's dynamic class is the one named (its mangled name is the length and the name).
bool is_class(const ASM_ARCH_GROUP& group, const char* name) {
    return std::string(typeid(group).name()) == std::to_string(std::strlen(name)) + name;
}

class FACTORY_TEST : public MAC_CLASSES_TEST {
protected:
    void SetUp() override {
        MAC_CLASSES_TEST::SetUp();
        set_up(56);
    }
    ASM_ARCH_GROUP* make(int type, const ASM_MAC_MODEL* model) {
        const ASMDB_ARCH_GROUP_BASE g(ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(41), 0);
        return asmmac_search_for_arch_groups(&g, nullptr, nullptr, model);
    }
};

TEST_F(FACTORY_TEST, EachSettingTypeBuildsItsNamedClassAndTheRestAnswerNull) {
    static_assert(sizeof(CLASS_NAMES) / sizeof(CLASS_NAMES[0]) == 2200 - 2030 + 1, "one name per type");
    const std::vector<ASMMAC_FACTORY_ROW>& rows = asmmac_factory_rows();
    std::set<int> types;
    std::set<int> own_steps;
    for (const ASMMAC_FACTORY_ROW& row : rows) {
        SCOPED_TRACE(row.type);
        types.insert(row.type);
        // The VL5 routing groups work on atoms, without the MAC model (asmmac_vl5_test.cpp).
        if (row.type == 77 || row.type == 2748) {
            EXPECT_NE(row.make, nullptr);
            continue;
        }
        const bool built = row.type >= 2030 && row.type <= 2200;
        // The scan-out delay class is built for the families with its look-ups only.
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(row.type == 2198 ? 42 : 56));
        if (built) {
            EXPECT_STREQ(row.class_name, CLASS_NAMES[row.type - 2030]);
        }
        // A built class is allocated under its own name; a row whose class is not built answers null
        // and allocates nothing.
        const long long before = mem_allocation_count(row.class_name);
        std::unique_ptr<ASM_ARCH_GROUP> made(make(row.type, mac.get()));
        ASSERT_EQ(made != nullptr, built);
        EXPECT_EQ(mem_allocation_count(row.class_name) - before, built ? 1 : 0);
        if (made == nullptr)
            continue;
        EXPECT_TRUE(is_class(*made, row.class_name)) << typeid(*made).name();
        // The end of the phase is their only step.
        EXPECT_EQ(made->query_end_of_phase(), 1);
        EXPECT_EQ(made->query_atom() + made->query_beginning_of_phase() + made->query_routing_element(), 0);
        // Its descriptor row is the one of its type and name, unless the class has steps of its own.
        const auto* group = dynamic_cast<const ASM_MAC_SETTING_GROUP*>(made.get());
        if (group == nullptr) {
            own_steps.insert(row.type);
            continue;
        }
        EXPECT_EQ(group->row().type, row.type);
        EXPECT_STREQ(group->row().class_name, row.class_name);
    }
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(56));
    EXPECT_EQ(own_steps, (std::set<int>{2142, 2184, 2185, 2189, 2190, 2191, 2198, 2200}));
    std::set<int> expected = {77, 2748};
    for (int t = 2030; t <= 2200; ++t)
        expected.insert(t);
    EXPECT_EQ(types, expected);
    for (int type : {0, 76, 78, 2029, 2201, 2747, 2749})
        EXPECT_EQ(make(type, mac.get()), nullptr) << type;
}

TEST_F(FACTORY_TEST, NullModelStopsFailedAllocationGivesNullAndEachCallIsANewObject) {
    for (int type : {2030, 2069, 2138, 2139, 2200})
        EXPECT_INTERNAL_ERROR(make(type, nullptr), "m_mac_model != NULL", TAG);
    mem_fail_next_allocation();
    EXPECT_EQ(make(2031, mac.get()), nullptr);
    std::unique_ptr<ASM_ARCH_GROUP> first(make(2031, mac.get()));
    std::unique_ptr<ASM_ARCH_GROUP> second(make(2031, mac.get()));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
}

// The base's helpers, reached through a group of no class of its own.
class HELPERS : public ASM_MAC_ARCH_GROUP {
public:
    using ASM_MAC_ARCH_GROUP::ASM_MAC_ARCH_GROUP;
    using ASM_MAC_ARCH_GROUP::get_mac_index_of_row;
    using ASM_MAC_ARCH_GROUP::get_row_data_index;
    using ASM_MAC_ARCH_GROUP::get_row_slot_index;
};

TEST_F(FACTORY_TEST, RowHelpersFollowTheBaseFamily) {
    const ASMDB_ARCH_GROUP_BASE g(ASMDB_ARCH_GROUP_TYPE(2030), ASMDB_ARCH_GROUP_BLOCK_TYPE(41), 0);
    const HELPERS h(&g, mac.get());
    const char* const FAMILY = "Unexpect MAC Family";
    struct CASE {
        int family;
        char helper; // 'd' row data index, 's' row slot index, 'm' block of a row
        ulong32 a, b;
        long long expected; // -1: the error text
        const char* error;
    };
    const CASE cases[] = {
        {56, 'd', 3, 40, 3, nullptr},          {56, 's', 3, 1, 3, nullptr},
        {56, 'm', 7, 0, 7, nullptr},           {14, 'd', 1, 17, 2, nullptr},
        {14, 'd', 1, 18, 3, nullptr},          {14, 's', 1, 5, 3, nullptr},
        {14, 'm', 7, 0, 3, nullptr},           {6, 's', 2, 0, 4, nullptr},
        {30, 'd', 1, 18, 3, nullptr},          {42, 'd', 1, 54, 7, nullptr},
        {42, 'd', 1, 72, -1, "input_num < 4"}, {42, 's', 1, 2, 6, nullptr},
        {31, 's', 1, 2, 6, nullptr},           {50, 'm', 5, 0, 2, nullptr},
        {30, 'm', 0, 0, -1, FAMILY},           {31, 'm', 0, 0, -1, FAMILY},
        {32, 'm', 0, 0, -1, FAMILY},           {10, 'd', 0, 0, -1, FAMILY},
        {10, 's', 0, 0, -1, FAMILY},           {10, 'm', 0, 0, -1, FAMILY},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + c.helper + std::to_string(c.a) + "," + std::to_string(c.b));
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(c.family));
        auto call = [&]() -> ulong32 {
            return c.helper == 'd'   ? h.get_row_data_index(c.a, c.b)
                   : c.helper == 's' ? h.get_row_slot_index(c.a, c.b)
                                     : h.get_mac_index_of_row(c.a);
        };
        if (c.error != nullptr)
            EXPECT_INTERNAL_ERROR(call(), c.error, TAG);
        else
            EXPECT_EQ(call(), static_cast<ulong32>(c.expected));
    }
}

// A device whose rows hold no data line is refused before the helper divides by the line count.
TEST_F(FACTORY_TEST, RowDataIndexRefusesZeroLinesPerRowBeforeDividing) {
    set_up(42, 1);
    set_constants({{207, 0}});
    const ASMDB_ARCH_GROUP_BASE g(ASMDB_ARCH_GROUP_TYPE(2030), ASMDB_ARCH_GROUP_BLOCK_TYPE(41), 0);
    const HELPERS h(&g, mac.get());
    EXPECT_INTERNAL_ERROR(h.get_row_data_index(1, 5), "get_constant(207, BLOCK_MAC) != 0", TAG);
    // The slot index does not divide and keeps working.
    EXPECT_EQ(h.get_row_slot_index(1, 2), 6u);
}

} // namespace

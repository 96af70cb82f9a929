// The PL_AUX groups, made by the factory over recording database groups.
#include "asmpll_group_fixture.h"

#include "asmpll_pl_aux.h"
#include "devicebase/dev_part_manager.h"
#include "ztl_bool_vector_sys.h"

using namespace asmpll_test;

namespace {

constexpr int T_REFCLK_SELECT = 807;
constexpr int T_TRANSCEIVER_LC_PLL = 709;

class PllPlAuxTest : public PLL_GROUP_TEST {
protected:
    // A PL_AUX element at block index `index` (-1: none).
    void pl_aux(long32 index) {
        m_data->add_element(DEV_ELEMENT_ENUM(1678));
        const ulong32 gid = place(1678, index, 5);
        if (index != -1)
            m_chip.indexes[{gid, 441}] = index;
    }
    void set_bits(const CDB_ATOM_NODE* node, int id, const std::string& bits) {
        ZTL_BOOL_VECTOR vector;
        vector.resize(static_cast<unsigned>(bits.size()));
        for (unsigned b = 0; b < bits.size(); ++b)
            if (bits[b] == '1')
                vector.set(b);
        ASM_MODEL::s_cga_interface->set_bitvec_data(node, CGA_BITVEC_DATA_ENUM(id), vector);
    }
};

TEST_F(PllPlAuxTest, BandGapPowersUpOnceAFractionalPllShowsUp) {
    use_family(8, 17);
    pl_aux(3);
    CDB_ATOM_NODE* fpll = atom(T_SUNDRAV_FPLL);
    ready();
    facts(true);
    ASM_ARCH_GROUP* power_down = group(4446, 441);
    ASM_ARCH_GROUP* later = group(4446, 441);
    EXPECT_EQ(power_down->query_atom(), 1);
    EXPECT_EQ(power_down->query_end_of_phase(), 1);
    power_down->process_atom(core(), streams);
    power_down->process_end_of_phase(streams);
    EXPECT_EQ(writes(), "4446/-1 select(3, 0)\n");
    later->process_atom(fpll, streams);
    later->process_atom(core(), streams);
    later->process_end_of_phase(streams);
    EXPECT_EQ(writes(), "4446/-1 select(3, 1)\n");
    // A transceiver PLL powers it up too.
    ASM_ARCH_GROUP* transceiver = group(4446, 441);
    transceiver->process_atom(atom(T_TRANSCEIVER_LC_PLL), streams);
    transceiver->process_end_of_phase(streams);
    EXPECT_EQ(writes(), "4446/-1 select(3, 1)\n");
}

TEST_F(PllPlAuxTest, BandGapByFamily) {
    use_family(8, 8);
    pl_aux(3);
    pl_aux(4);
    ready();
    facts(true);
    // User family 8 and base family 48: on, whatever the atoms, with any number of PL_AUX blocks.
    for (int base : {8, 48}) {
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(base));
        ASM_MODEL::register_user_family(DEV_FAMILY_ENUM(base));
        group(4446, 441)->process_end_of_phase(streams);
        EXPECT_EQ(writes(), "4446/-1 select(3, 1)\n4446/-1 select(4, 1)\n");
    }
    const struct {
        int base, user;
        const char* error;
    } refused[] = {{8, 17,
                    "Currently code expects only one PL_AUX block. Please modify if there's more than one "
                    "PL_AUX block."},
                   {8, 9, "Unsupported user family"},
                   {56, 56, "Unsupported Family"}};
    for (const auto& c : refused) {
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(c.base));
        ASM_MODEL::register_user_family(DEV_FAMILY_ENUM(c.user));
        ASMDB_ARCH_GROUP_BASE db_group(ASMDB_ARCH_GROUP_TYPE(4446), ASMDB_ARCH_GROUP_BLOCK_TYPE(441));
        EXPECT_INTERNAL_ERROR(asmpll_search_for_arch_groups(&db_group, nullptr, nullptr), c.error, TAG);
    }
}

TEST_F(PllPlAuxTest, ConstantBitsNeedPrewiredPeripheryFactsAndTheCompatibilityBitPartTrait13) {
    use_family(8, 8);
    pl_aux(3);
    m_part_traits = {13};
    ready();
    DEV_PART_MANAGER parts;
    ASM_MODEL::register_dev_part_manager(&parts);
    ASM_ARCH_GROUP* on = group(4450, 441);
    ASM_ARCH_GROUP* compatibility = group(4444, 441);
    EXPECT_EQ(on->query_end_of_phase(), 0); // no netlist facts
    facts(false);
    EXPECT_EQ(on->query_end_of_phase(), 0);
    facts(true);
    EXPECT_EQ(on->query_end_of_phase(), 1);
    on->process_end_of_phase(streams);
    compatibility->process_end_of_phase(streams);
    EXPECT_EQ(writes(), "4450/-1 select(3, 1)\n4444/-1 select(3, 1)\n");
    // Base family 48 has no compatibility bit.
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(48));
    compatibility->process_end_of_phase(streams);
    EXPECT_EQ(writes(), "");
}

TEST_F(PllPlAuxTest, NoCompatibilityBitWithoutPartTrait13) {
    use_family(8, 8);
    pl_aux(3);
    ready();
    DEV_PART_MANAGER parts;
    ASM_MODEL::register_dev_part_manager(&parts);
    group(4444, 441)->process_end_of_phase(streams);
    EXPECT_EQ(writes(), "");
}

TEST_F(PllPlAuxTest, AttributeVectorWritesOneFlagPerBit) {
    use_family(8, 8);
    pl_aux(-1); // an element without a block is skipped
    pl_aux(3);
    CDB_ATOM_NODE* fpll = atom(T_SUNDRAV_FPLL);
    CDB_ATOM_NODE* refclk = atom(T_REFCLK_SELECT);
    ready();
    set_bits(fpll, 1224, "101100000001");
    ASM_ARCH_GROUP* vector = group(4454, 441, -1, 12);
    vector->process_atom(core(), streams); // carries no attributes
    EXPECT_EQ(writes(), "");
    vector->process_atom(fpll, streams);
    std::string expected;
    for (int b = 0; b < 12; ++b)
        expected += "4454/-1 select_with_flag(3, " + std::to_string(b) + ", " +
                    ("101100000001"[b] == '1' ? "1" : "0") + ")\n";
    EXPECT_EQ(writes(), expected);
    EXPECT_INTERNAL_ERROR(vector->process_atom(refclk, streams), "Failed to get bitvec data from atom.", TAG);
}

TEST_F(PllPlAuxTest, AttributeVectorLongerThanTheGroupIsRefusedBeforeAnyWrite) {
    use_family(8, 8);
    pl_aux(3);
    CDB_ATOM_NODE* refclk = atom(T_REFCLK_SELECT);
    ready();
    set_bits(refclk, 1225, "1111111111");
    EXPECT_INTERNAL_ERROR(group(4455, 441, -1, 8)->process_atom(refclk, streams),
                          "PL_AUX attribute vector longer than the bits of its arch group", TAG);
    EXPECT_EQ(writes(), "");
    EXPECT_INTERNAL_ERROR(direct<ASMPLL_PL_AUX_CGA>(4452, 441)->process_atom(refclk, streams),
                          "unknown arch_type for ASMPLL_PL_AUX_CGA archgroup", TAG);
}

} // namespace

// The FFPLL groups: the fractional PLLs' attributes, enables and inversions, and the output-counter
// enables, made by the factory over recording database groups.
#include "asmpll_group_fixture.h"

#include "asmpll_fpll.h"
#include "asmpll_outputs.h"

using namespace asmpll_test;

namespace {

constexpr int T_COUNTER = 804; // a PLL output counter
constexpr int T_RECONFIG = 814;
constexpr int T_REFCLK_SELECT = 807;
constexpr int T_DLL_OUTPUT = 815;

class PllFpllTest : public PLL_GROUP_TEST {
protected:
    // Counter block c belongs to counter group g and FFPLL f; FPLL block p to FPLL group g and FFPLL f.
    void counter_block(long32 c, long32 group, long32 ffpll, int ffpll_type = 369) {
        m_die.add_index_relation("pl_ccnt_to_pl_ccnt_group_index", c, group);
        m_chip.relations[std::make_tuple(c, 375, ffpll_type)] = ffpll;
    }
    void fpll_block(long32 p, long32 group, long32 ffpll, int ffpll_type = 369) {
        m_die.add_index_relation("pl_fpll_to_pl_fpll_group_index", p, group);
        m_chip.relations[std::make_tuple(p, 371, ffpll_type)] = ffpll;
    }
    void set_int(const CDB_ATOM_NODE* node, int id, long32 value) {
        ASM_MODEL::s_cga_interface->set_int_data(node, CGA_INT_DATA_ENUM(id), value);
    }
};

TEST_F(PllFpllTest, IntegerAttributesCheckTheCountersThatCannotBeZero) {
    use_family(8, 8);
    CDB_ATOM_NODE* fpll = atom(T_SUNDRAV_FPLL);
    ready();
    ASM_ARCH_GROUP* counter = group(3352, 371); // setting 350, never 0, 256 stands for 0
    ASM_ARCH_GROUP* preset = group(3341, 371);  // setting 432, any value
    at(4, 371);
    const struct {
        long32 value;
        const char* counter_writes;
    } cases[] = {{7, "3352/-1 select(4, 7)\n"}, {256, "3352/-1 select(4, 0)\n"}};
    for (const auto& c : cases) {
        set_int(fpll, 350, c.value);
        counter->process_atom(fpll, streams);
        EXPECT_EQ(writes(), c.counter_writes) << c.value;
    }
    set_int(fpll, 350, 0);
    EXPECT_INTERNAL_ERROR(counter->process_atom(fpll, streams), "Illegal FPLL atom value retrieved", TAG);
    set_int(fpll, 432, 0);
    preset->process_atom(fpll, streams);
    EXPECT_EQ(writes(), "3341/-1 select(4, 0)\n");
    // An attribute the atom does not have, and an atom of another block.
    EXPECT_INTERNAL_ERROR(group(3353, 371)->process_atom(fpll, streams), "Illegal FPLL atom state", TAG);
    at(4, 375);
    counter->process_atom(fpll, streams);
    EXPECT_EQ(writes(), "");
}

TEST_F(PllFpllTest, FlagAndUnsignedAttributesAndInversions) {
    use_family(8, 8);
    CDB_ATOM_NODE* fpll = atom(T_SUNDRAV_FPLL);
    drive(core(), fpll, 3308, 0, {});
    m_atoms.set_inverted(fpll, DB_INPUT_PORT_TYPE(3308), 0, true);
    ready();
    ASM_MODEL::s_cga_interface->set_bool_data(fpll, CGA_BOOL_DATA_ENUM(630), true);
    ASM_MODEL::s_cga_interface->set_uint_data(fpll, CGA_UINT_DATA_ENUM(433), 40);
    at(2, 371);
    for (int type : {3425, 3381, 3216, 3201}) // 3201's port 5883 is not connected
        group(type, 371)->process_atom(fpll, streams);
    EXPECT_EQ(writes(), "3425/-1 select_with_flag(2, 0, 1)\n"
                        "3381/-1 select(2, 40)\n"
                        "3216/-1 select(2, 1)\n");
}

TEST_F(PllFpllTest, UnknownOwnTypesStopWithTheirClassName) {
    use_family(8, 8);
    CDB_ATOM_NODE* fpll = atom(T_SUNDRAV_FPLL);
    ready();
    at(2, 371);
    EXPECT_INTERNAL_ERROR(direct<ASMPLL_FPLL_CGA_INT>(3421, 371)->process_atom(fpll, streams),
                          "unknown arch_type for FPLL_CGA_INT archgroup", TAG);
    EXPECT_INTERNAL_ERROR(direct<ASMPLL_FPLL_CGA_BOOL>(3341, 371)->process_atom(fpll, streams),
                          "unknown arch_type for FPLL_CGA_BOOL archgroup", TAG);
    EXPECT_INTERNAL_ERROR(direct<ASMPLL_FPLL_CGA_UINT>(3341, 371)->process_atom(fpll, streams),
                          "unknown arch_type for FPLL_CGA_UINT archgroup", TAG);
    // The two texts of this module's own choosing.
    EXPECT_INTERNAL_ERROR(direct<ASMPLL_FPLL_PROG_INV>(3222, 371)->process_atom(fpll, streams),
                          "unknown arch_type for ASMPLL_FPLL_PROG_INV archgroup", TAG);
    CDB_ATOM_NODE* counter = atom(T_COUNTER);
    counter_block(6, 3, 0);
    at(6, 375);
    EXPECT_INTERNAL_ERROR(direct<ASMPLL_DLL_EXTCLK_ENABLE>(3306, 0, ASMDB_ARCH_GROUP_BLOCK_TYPE(375))
                              ->process_atom(counter, streams),
                          "unknown arch_type for ASMPLL_DLL_EXTCLK_ENABLE archgroup", TAG);
}

TEST_F(PllFpllTest, FpllEnableGathersWhatUsesEachFpllAndWritesAtTheEnd) {
    use_family(8, 8);
    m_data->add_element(DEV_ELEMENT_ENUM(1684));
    // FFPLL 0 with FPLLs at blocks 10 (group 0) and 11 (group 1); FFPLL 1 with 12 and 13, untouched.
    for (long32 p : {10, 11, 12, 13}) {
        const ulong32 gid = place(1684, p, 0);
        m_chip.indexes[{gid, 371}] = p;
        fpll_block(p, p % 2, p / 12);
    }
    CDB_ATOM_NODE* low = atom(T_COUNTER);
    CDB_ATOM_NODE* middle = atom(T_COUNTER);
    CDB_ATOM_NODE* high = atom(T_COUNTER);
    counter_block(1, 2, 0);
    counter_block(2, 8, 0);
    counter_block(3, 15, 0);
    ready();
    ASM_ARCH_GROUP* enable = group(3345, 371);
    EXPECT_EQ(enable->query_end_of_phase(), 1);
    // A counter of group 8 is not this group's; one of group 15 enables FPLL group 1 only.
    at(2, 375);
    enable->process_atom(middle, streams);
    at(3, 375);
    enable->process_atom(high, streams);
    enable->process_end_of_phase(streams);
    EXPECT_EQ(writes(), "3345/-1 select(10, 0)\n3345/-1 select(11, 1)\n");
    at(1, 375);
    enable->process_atom(low, streams);
    enable->process_end_of_phase(streams);
    EXPECT_EQ(writes(), "3345/-1 select(10, 1)\n3345/-1 select(11, 1)\n");
}

TEST_F(PllFpllTest, FpllEnableFromReconfigurationAndReferenceClockSelect) {
    use_family(8, 8);
    m_data->add_element(DEV_ELEMENT_ENUM(1684));
    for (long32 p : {10, 11}) {
        m_chip.indexes[{place(1684, p, 0), 371}] = p;
        fpll_block(p, p % 2, 0);
    }
    m_chip.relations[std::make_tuple(long32(5), 376, 369)] = 0;
    m_chip.relations[std::make_tuple(long32(6), 370, 369)] = 0;
    CDB_ATOM_NODE* reconfig = atom(T_RECONFIG);
    CDB_ATOM_NODE* refclk = atom(T_REFCLK_SELECT);
    ready();
    // An unconnected reconfiguration input enables nothing; clock input 1 from FPLL 1's output
    // enables group 1.
    set_enum(refclk, 180, 1);
    set_enum(refclk, 5024, 7);
    ASM_ARCH_GROUP* enable = group(3345, 371);
    at(5, 376);
    enable->process_atom(reconfig, streams);
    at(6, 370);
    enable->process_atom(refclk, streams);
    enable->process_end_of_phase(streams);
    EXPECT_EQ(writes(), "3345/-1 select(10, 0)\n3345/-1 select(11, 1)\n");
    // A connected reconfiguration input enables both.
    drive(core(), reconfig, 3049, 0, {});
    ASM_ARCH_GROUP* both = group(3345, 371);
    at(5, 376);
    both->process_atom(reconfig, streams);
    both->process_end_of_phase(streams);
    EXPECT_EQ(writes(), "3345/-1 select(10, 1)\n3345/-1 select(11, 1)\n");
    // A reference-clock select without its sources, and an atom of the wrong kind.
    CDB_ATOM_NODE* bare = atom(T_REFCLK_SELECT);
    at(6, 370);
    EXPECT_INTERNAL_ERROR(both->process_atom(bare, streams), "Illegal pll refclk source state", TAG);
    at(5, 376);
    EXPECT_INTERNAL_ERROR(both->process_atom(core(), streams), "(NULL != atom) && (atom->is_pll_reconfig())",
                          TAG);
}

TEST_F(PllFpllTest, FfpllBlockTypeFollowsTheFamilies) {
    use_family(8, 8);
    CDB_ATOM_NODE* counter = atom(T_COUNTER);
    ready();
    const struct {
        int base, user, ffpll_type;
        const char* error;
    } cases[] = {{8, 8, 369, nullptr},
                 {8, 17, 368, nullptr},
                 {48, 48, 369, nullptr},
                 {8, 9, 369, "Unsupported user family"},
                 {42, 42, 369, "Unsupported base family"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(c.base));
        ASM_MODEL::register_user_family(DEV_FAMILY_ENUM(c.user));
        m_chip.relations.clear();
        counter_block(7, 0, 3, c.ffpll_type);
        ASM_ARCH_GROUP* enable = group(3306, 375);
        at(7, 375);
        if (c.error != nullptr) {
            EXPECT_INTERNAL_ERROR(enable->process_atom(counter, streams), c.error, TAG);
        } else {
            enable->process_atom(counter, streams);
            EXPECT_EQ(writes(), "3306/-1 select(3, 1)\n");
        }
    }
    // A counter without an FFPLL.
    m_chip.relations.clear();
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(8));
    ASM_MODEL::register_user_family(DEV_FAMILY_ENUM(8));
    EXPECT_INTERNAL_ERROR(group(3306, 375)->process_atom(counter, streams), "-1 != ffpll_index", TAG);
}

TEST_F(PllFpllTest, EachCounterGroupHasItsOwnEnables) {
    use_family(8, 8);
    CDB_ATOM_NODE* counter = atom(T_COUNTER);
    CDB_ATOM_NODE* dll = atom(T_DLL_OUTPUT);
    counter_block(9, 15, 2);
    ready();
    at(9, 375);
    for (int type = 3298; type <= 3323; ++type)
        group(type, 286)->process_atom(counter, streams);
    // 3303 is group 15's DLL/external-clock enable: 0 while the counter drives neither output.
    EXPECT_EQ(writes(), "3303/-1 select(2, 0)\n3321/-1 select(2, 1)\n");
    m_atoms.connect(counter, DB_OUTPUT_PORT_TYPE(4424), 0, dll, DB_INPUT_PORT_TYPE(33), 0);
    group(3303, 375)->process_atom(counter, streams);
    EXPECT_EQ(writes(), "3303/-1 select(2, 1)\n");
    // A counter without a group.
    at(8, 375);
    EXPECT_INTERNAL_ERROR(group(3321, 375)->process_atom(counter, streams), "-1 != group_index", TAG);
}

TEST_F(PllFpllTest, VcoBufferEnablesFollowTheirTable) {
    use_family(8, 8);
    CDB_ATOM_NODE* fpll0 = atom(T_SUNDRAV_FPLL);
    CDB_ATOM_NODE* fpll1 = atom(T_SUNDRAV_FPLL);
    m_chip.indexes[{fpll0->get_location_index(), 371}] = 20;
    m_chip.indexes[{fpll1->get_location_index(), 371}] = 21;
    m_die.add_index_relation("pl_fpll_to_pl_fpll_group_index", 20, 0);
    m_die.add_index_relation("pl_fpll_to_pl_fpll_group_index", 21, 1);
    ready();
    const struct {
        long32 group;
        int port;
        CDB_ATOM_NODE* fpll;
        const char* writes;
    } cases[] = {
        {5, 6958, fpll0, "3324/-1 select(0, 1)\n"},
        {15, 6958, fpll0, "3324/-1 select(0, 1)\n3326/-1 select(0, 1)\n"},
        {2, 6959, fpll1, "3325/-1 select(0, 1)\n3327/-1 select(0, 1)\n"},
        {2, 6958, fpll0, ""}, // group 2 is fed from FPLL 1 only
    };
    long32 block = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        CDB_ATOM_NODE* counter = atom(T_COUNTER);
        drive(c.fpll, counter, c.port, 0, {});
        counter_block(block, c.group, 0);
        at(block++, 375);
        for (int type = 3324; type <= 3327; ++type)
            group(type, 375)->process_atom(counter, streams);
        EXPECT_EQ(writes(), c.writes);
    }
    // A counter fed by the FPLL of the other group.
    CDB_ATOM_NODE* crossed = atom(T_COUNTER);
    drive(fpll1, crossed, 6958, 0, {});
    counter_block(block, 5, 0);
    at(block, 375);
    EXPECT_INTERNAL_ERROR(group(3324, 375)->process_atom(crossed, streams), "fpll_index == index", TAG);
}

} // namespace

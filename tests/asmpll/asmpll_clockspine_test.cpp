// The clock-buffer and clock-spine setting groups, made by the factory over recording database groups.
#include "asmpll_fixture.h"

#include "asmcc_netlist_faq.h"
#include "asmpll_clockspine.h"
#include "bitsbase/asmdb_arch_group.h"

#include <map>
#include <memory>
#include <utility>

using namespace asmpll_test;

namespace {

constexpr int T_CLOCK_BURST = 2741;
constexpr int T_HSSI_CHANNEL = 166;

using SUNDRAV = OPEN<ASMPLL_28NM_SUNDRAV_MODEL>;

// A chip model that knows the blocks of the device elements a test gives it.
class BLOCK_CHIP_MODEL : public ASMCC_CHIP_MODEL {
public:
    void get_index_and_type(DEV_ELEMENT_ENUM, unsigned int gid, long32* index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const override {
        const auto found = blocks.find(gid);
        *index = found == blocks.end() ? -1 : found->second.first;
        *type = ASMDB_ARCH_GROUP_BLOCK_TYPE(found == blocks.end() ? 0 : found->second.second);
    }
    std::map<ulong32, std::pair<long32, int>> blocks; // gid -> (block index, block type)
};

class PllClockSpineTest : public PLL_TEST {
protected:
    void TearDown() override {
        at(-1, 0);
        ASM_MODEL::unregister_netlist_faq();
        ASM_MODEL::unregister_re_proxy();
        PLL_TEST::TearDown();
    }

    // Makes the device current with the test's chip model.
    void ready() {
        make_current();
        ASM_MODEL::unregister_chip_model();
        ASM_MODEL::register_chip_model(&m_blocks);
    }

    // The group the factory makes for the type over a recording database group.
    ASM_ARCH_GROUP* group(int type, int block_type, long32 index = -1) {
        m_db_groups.push_back(std::make_unique<ASMDB_RECORDING_ARCH_GROUP>(
            ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type), index, &m_log));
        m_db_groups.back()->set_bit_layout(0, 64);
        m_groups.emplace_back(asmpll_search_for_arch_groups(m_db_groups.back().get(), nullptr, nullptr));
        EXPECT_NE(m_groups.back(), nullptr) << type;
        return m_groups.back().get();
    }

    // The current atom's block.
    static void at(long32 index, int block_type) {
        ASM_MODEL::s_atom_asm_index = index;
        ASM_MODEL::s_atom_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type);
    }

    // The writes since the last call, one line each.
    std::string writes() {
        const std::string text = asmdb_to_string(m_log);
        m_log.clear();
        return text;
    }

    // Files a record for the gid in the model, as its handlers do.
    static void file(SUNDRAV& model, ulong32 gid, int type, ulong32 setting, ulong32 ag_index) {
        auto& info = model.m_clkbuf_atom_info_map[gid];
        if (!info)
            info.reset(new ASMPLL_CLKBUF_ATOM_INFO(gid));
        info->add(ASMDB_ARCH_GROUP_TYPE(type), setting, ag_index, 0);
    }

    BLOCK_CHIP_MODEL m_blocks;
    std::vector<ASMDB_SELECT_RECORD> m_log;
    std::vector<std::unique_ptr<ASMDB_RECORDING_ARCH_GROUP>> m_db_groups;
    std::vector<std::unique_ptr<ASM_ARCH_GROUP>> m_groups;
};

TEST_F(PllClockSpineTest, InputSelectWritesTheConstantInputRecordOfABufferTiedToVcc) {
    use_family(8, 8);
    CDB_ATOM_NODE* buf = atom(T_CLKBUF);
    m_atoms.tie_vcc(buf, DB_INPUT_PORT_TYPE(69), 0);
    ready();
    SUNDRAV model;
    model.process_atom(buf, streams);
    ASM_ARCH_GROUP* select = group(2718, 285);
    ASM_ARCH_GROUP* other_index = group(2718, 285, 0);
    ASM_ARCH_GROUP* other_type = group(2719, 285);
    at(3, 285);
    for (ASM_ARCH_GROUP* g : {select, other_index, other_type})
        g->process_atom(buf, streams);
    EXPECT_EQ(writes(), "2718/-1 select(3, 35)\n");

    // The gate: a block, of the group's own block type, among the clock-buffer ones.
    const struct {
        long32 index;
        int current_type, own_type;
    } outside[] = {{-1, 285, 285}, {3, 286, 285}, {3, 290, 290}, {3, 0, 0}};
    for (const auto& c : outside) {
        at(c.index, c.current_type);
        group(2718, c.own_type)->process_atom(buf, streams);
    }
    EXPECT_EQ(writes(), "");
}

TEST_F(PllClockSpineTest, GroupsWriteNothingWithoutAModel) {
    use_family(8, 8);
    CDB_ATOM_NODE* buf = atom(T_CLKBUF);
    ready();
    at(3, 285);
    group(2718, 285)->process_atom(buf, streams);
    EXPECT_EQ(writes(), "");
}

TEST_F(PllClockSpineTest, IqclkSelectWritesAtTheClusterIndexAndStopsOutsideEveryCluster) {
    use_family(8, 8);
    const ulong32 cluster = place(1021, 4, 5);
    const ulong32 lone_cluster = place(1021, 6, 5);
    CDB_ATOM_NODE* buf = atom(T_CLKBUF, 4, 5, cluster);
    CDB_ATOM_NODE* lone_buf = atom(T_CLKBUF, 6, 5, lone_cluster);
    CDB_ATOM_NODE* outside = atom(T_CLKBUF, 8, 5);
    ready();
    m_blocks.blocks[cluster] = {7, 286};
    m_blocks.blocks[lone_cluster] = {8, 287};
    SUNDRAV model;
    file(model, buf->get_location_index(), 2722, 5, ALL);
    file(model, buf->get_location_index(), 2722, 6, ALL);
    file(model, lone_buf->get_location_index(), 2722, 9, ALL);
    ASM_ARCH_GROUP* iqclk = group(2722, 286);
    // The atom's own block type need not be the group's; the cluster's must.
    at(3, 288);
    iqclk->process_atom(buf, streams);
    EXPECT_EQ(writes(), "2722/-1 select(7, 5)\n2722/-1 select(7, 6)\n");
    iqclk->process_atom(lone_buf, streams);
    at(3, 287);
    iqclk->process_atom(buf, streams);
    EXPECT_EQ(writes(), "");
    at(3, 289);
    EXPECT_INTERNAL_ERROR(iqclk->process_atom(outside, streams), "gid != DEV_ILLEGAL_GLOBAL_ID", TAG);
}

TEST_F(PllClockSpineTest, CgaEnumWritesTheSettingOfItsAtomKind) {
    use_family(8, 8);
    CDB_ATOM_NODE* buf = atom(T_CLKBUF);
    CDB_ATOM_NODE* burst = atom(T_CLOCK_BURST);
    CDB_ATOM_NODE* sel = atom(T_CLKSEL);
    // Atoms of both kinds without the settings.
    CDB_ATOM_NODE* bare_buf = atom(T_CLKBUF);
    CDB_ATOM_NODE* bare_burst = atom(T_CLOCK_BURST);
    ready();
    const struct {
        int type, setting_id;
        bool on_buffer;
    } rows[] = {
        {2725, 42, true}, {2726, 132, true}, {2735, 205, true}, {2737, 3517, false}, {2738, 3518, false}};
    at(2, 287);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        set_enum(r.on_buffer ? buf : burst, r.setting_id, 3);
        ASM_ARCH_GROUP* g = group(r.type, 287);
        for (CDB_ATOM_NODE* a : {buf, burst, sel})
            g->process_atom(a, streams);
        EXPECT_EQ(writes(), std::to_string(r.type) + "/-1 select(2, 3)\n");
        EXPECT_INTERNAL_ERROR(g->process_atom(r.on_buffer ? bare_buf : bare_burst, streams),
                              "Illegal clock buffer state", TAG);
    }
}

TEST_F(PllClockSpineTest, AClassOverATypeOfAnotherClassStops) {
    use_family(8, 8);
    CDB_ATOM_NODE* buf = atom(T_CLKBUF);
    ready();
    at(1, 285);
    ASMDB_ARCH_GROUP_BASE db_group(ASMDB_ARCH_GROUP_TYPE(2799), ASMDB_ARCH_GROUP_BLOCK_TYPE(285));
    ASMPLL_CLKBUF_INPUT_SELECT input_select(&db_group);
    ASMPLL_CLKBUF_CGA_ENUM cga_enum(&db_group);
    ASMPLL_CLKBUF_PROG_INV prog_inv(&db_group);
    EXPECT_INTERNAL_ERROR(input_select.process_atom(buf, streams),
                          "unknown arch_type for ASMPLL_CLKBUF_INPUT_SELECT archgroup", TAG);
    EXPECT_INTERNAL_ERROR(cga_enum.process_atom(buf, streams),
                          "Unknown arch_type for ASMPLL_CLKBUF_CGA_ENUM archgroup", TAG);
    EXPECT_INTERNAL_ERROR(prog_inv.process_atom(buf, streams),
                          "Unknown arch_type for ASMPLL_CLKBUF_PROG_INV archgroup", TAG);
}

TEST_F(PllClockSpineTest, FeedbackSweepsTheClustersOfItsBlockTypeAtTheEndOfThePhase) {
    use_family(8, 8);
    const ulong32 mine = place(1021, 1, 1);
    const ulong32 other = place(1021, 2, 1);
    ready();
    m_blocks.blocks[mine] = {4, 286};
    m_blocks.blocks[other] = {5, 287};
    SUNDRAV model;
    file(model, mine, 2728, 2, 1);
    file(model, mine, 2728, 3, ALL);
    file(model, other, 2728, 6, 1);
    ASM_ARCH_GROUP* feedback = group(2728, 286, 1);
    // Without netlist facts it takes part; with them only for a prewired periphery.
    EXPECT_EQ(feedback->query_end_of_phase(), 1);
    feedback->process_end_of_phase(streams);
    EXPECT_EQ(writes(), "2728/1 select(4, 2)\n");
    ASM_MODEL::register_netlist_faq(
        new ASMCC_NETLIST_FAQ(ASMCC_SOURCE_NETLIST_TYPE(2), false, false, false, false));
    EXPECT_EQ(feedback->query_end_of_phase(), 0);
    ASM_MODEL::unregister_netlist_faq();
    ASM_MODEL::register_netlist_faq(
        new ASMCC_NETLIST_FAQ(ASMCC_SOURCE_NETLIST_TYPE(2), true, false, false, false));
    EXPECT_EQ(feedback->query_end_of_phase(), 1);
}

TEST_F(PllClockSpineTest, DynamicSwitchWritesValueFourOnlyForSettingOne) {
    use_family(8, 8);
    CDB_ATOM_NODE* on = atom(T_CLKSEL);
    CDB_ATOM_NODE* off = atom(T_CLKSEL);
    CDB_ATOM_NODE* unread = atom(T_CLKSEL);
    ready();
    set_enum(on, 206, 1);
    set_enum(off, 206, 4);
    for (int block_type : {285, 286}) {
        at(6, block_type);
        ASM_ARCH_GROUP* g = group(2733, block_type);
        g->process_atom(on, streams);
        g->process_atom(off, streams);
        EXPECT_EQ(writes(), "2733/-1 select_by_enum_value(6, 4)\n") << block_type;
        EXPECT_INTERNAL_ERROR(g->process_atom(unread, streams), "Illegal clock select state", TAG);
    }
    // Other clock-buffer block types have no dynamic switch.
    at(6, 287);
    group(2733, 287)->process_atom(on, streams);
    EXPECT_EQ(writes(), "");
}

TEST_F(PllClockSpineTest, BurstEnableNeedsTheBurstOutputUsedAsClockEnable) {
    use_family(8, 8);
    CDB_ATOM_NODE* enabling = atom(T_CLOCK_BURST);
    CDB_ATOM_NODE* other_use = atom(T_CLOCK_BURST);
    CDB_ATOM_NODE* open = atom(T_CLOCK_BURST);
    CDB_ATOM_NODE* buf = atom(T_CLKBUF);
    m_atoms.connect(enabling, DB_OUTPUT_PORT_TYPE(4772), 0, buf, DB_INPUT_PORT_TYPE(8), 0);
    m_atoms.connect(other_use, DB_OUTPUT_PORT_TYPE(4772), 0, buf, DB_INPUT_PORT_TYPE(69), 0);
    ready();
    at(2, 286);
    ASM_ARCH_GROUP* g = group(2736, 286);
    for (CDB_ATOM_NODE* a : {enabling, other_use, open, buf})
        g->process_atom(a, streams);
    EXPECT_EQ(writes(), "2736/-1 select(2, 1)\n");
}

TEST_F(PllClockSpineTest, ProgrammableInversionFollowsThePortRule) {
    use_family(8, 8);
    enum DRIVE { OPEN, ROUTED, INVERTED, VCC, GND, MISSING };
    const struct CASE {
        int type;
        int kind;
        long32 own_index;
        int port;
        unsigned short literal;
        DRIVE drive;
        bool default_high;
        const char* written; // the value written, or "" for none
    } cases[] = {
        {2739, T_CLOCK_BURST, -1, 3608, 0, INVERTED, false, "1"},
        {2740, T_CLOCK_BURST, 1, 3609, 1, ROUTED, false, "0"},
        {2740, T_CLKBUF, 1, 3609, 1, INVERTED, false, ""}, // not its atom kind
        {2742, T_CLKBUF, 2, 8, 2, VCC, false, "1"},
        {2742, T_CLKBUF, 2, 8, 2, VCC, true, "0"},
        {2742, T_CLKBUF, 2, 8, 2, GND, true, "1"},
        {2742, T_CLKBUF, 2, 8, 2, GND, false, "0"},
        {2742, T_CLKBUF, 2, 8, 2, OPEN, false, ""},
        {2742, T_CLKBUF, 2, 8, 2, MISSING, false, ""},
        {2743, T_CLKBUF, 1, 69, 0, INVERTED, false, "1"}, // literal 0 whatever the own index
        {2741, T_CLOCK_BURST, 1, 3610, 0, INVERTED, false, "1"},
        {2744, T_CLKSEL, 3, 272, 3, INVERTED, false, "1"},
        {2744, T_CLKBUF, 3, 272, 3, INVERTED, false, ""},
    };
    std::vector<std::pair<CDB_ATOM_NODE*, const CASE*>> atoms;
    for (const CASE& c : cases) {
        CDB_ATOM_NODE* a = atom(c.kind);
        const DB_INPUT_PORT_TYPE port = DB_INPUT_PORT_TYPE(c.port);
        switch (c.drive) {
        case OPEN:
            a->add_input_term(port, c.literal);
            break;
        case ROUTED:
            drive(core(), a, c.port, c.literal, {re(3)});
            break;
        case INVERTED:
            drive(core(), a, c.port, c.literal, {re(3)});
            m_atoms.set_inverted(a, port, c.literal);
            break;
        case VCC:
            m_atoms.tie_vcc(a, port, c.literal);
            break;
        case GND:
            m_atoms.tie_gnd(a, port, c.literal);
            break;
        case MISSING:
            break;
        }
        if (c.default_high)
            a->set_port_answer(port, CDB_ATOM_PORT_DEFAULT_HIGH, true);
        atoms.emplace_back(a, &c);
    }
    ready();
    at(9, 286);
    for (const auto& entry : atoms) {
        const CASE& c = *entry.second;
        SCOPED_TRACE(std::to_string(c.type) + " port " + std::to_string(c.port));
        group(c.type, 286, c.own_index)->process_atom(entry.first, streams);
        const std::string expected = *c.written == '\0'
                                         ? ""
                                         : std::to_string(c.type) + "/" + std::to_string(c.own_index) +
                                               " select(9, " + c.written + ")\n";
        EXPECT_EQ(writes(), expected);
    }
}

TEST_F(PllClockSpineTest, InversionBehindAClusterDriverNeedsItsIndexParity) {
    use_family(8, 8);
    // The burst's port 3610 comes through the cluster driver of block-connection index 3 (odd).
    CDB_ATOM_NODE* burst = atom(T_CLOCK_BURST);
    drive(core(), burst, 3610, 0, {re(3), re(795, "GCKDRV[3]")});
    m_atoms.set_inverted(burst, DB_INPUT_PORT_TYPE(3610), 0);
    // A buffer whose input is driven by a clock-burst atom writes no port-8 inversion.
    CDB_ATOM_NODE* buf = atom(T_CLKBUF);
    drive(atom(T_CLOCK_BURST), buf, 8, 0, {re(3)});
    ready();
    const struct {
        int block_type;
        long32 own_index;
        bool written;
    } cases[] = {{286, 1, true}, {286, 0, false}, {286, -1, false}, {285, 0, true}, {285, -1, true}};
    for (const auto& c : cases) {
        at(4, c.block_type);
        group(2741, c.block_type, c.own_index)->process_atom(burst, streams);
        EXPECT_EQ(writes(), c.written ? "2741/" + std::to_string(c.own_index) + " select(4, 1)\n" : "")
            << c.block_type << "/" << c.own_index;
    }
    at(4, 286);
    group(2742, 286, 0)->process_atom(buf, streams);
    EXPECT_EQ(writes(), "");
}

TEST_F(PllClockSpineTest, PeripheryClockSourceByFamilyWritesNothingInFamily8WithoutASource) {
    enum SOURCE { CORE, TRANSCEIVER, OTHER, UNCONNECTED, VCC };
    const struct {
        int base;
        SOURCE source;
        const char* written; // the value written, or "" for none
    } cases[] = {
        {48, CORE, "1"},
        {48, OTHER, "0"},
        {48, UNCONNECTED, "0"},
        {48, VCC, "0"},
        {8, CORE, "0"},
        {8, TRANSCEIVER, "1"},
        {8, OTHER, "2"},
        // No source to tell: nothing is written (the value would be all-ones).
        {8, UNCONNECTED, ""},
        {8, VCC, ""},
    };
    use_family(8, 8);
    std::vector<CDB_ATOM_NODE*> atoms;
    for (const auto& c : cases) {
        CDB_ATOM_NODE* pclk = atom(T_CLKBUF);
        switch (c.source) {
        case CORE:
            drive(core(), pclk, 69, 0, {re(3), re(786)});
            break;
        case TRANSCEIVER:
            drive(atom(T_HSSI_CHANNEL), pclk, 69, 0, {re(3)});
            break;
        case OTHER:
            drive(core(), pclk, 69, 0, {re(3)});
            break;
        case UNCONNECTED:
            break;
        case VCC:
            m_atoms.tie_vcc(pclk, DB_INPUT_PORT_TYPE(69), 0);
            break;
        }
        atoms.push_back(pclk);
    }
    ready();
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(std::to_string(c.base) + "/" + std::to_string(c.source));
        // The group takes the family when it is made.
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(c.base));
        ASM_ARCH_GROUP* g = group(3200, 327);
        at(5, 327);
        g->process_atom(atoms[i], streams);
        // Another periphery block type of the list, not the group's own, is not its atom.
        at(5, 328);
        g->process_atom(atoms[i], streams);
        EXPECT_EQ(writes(), *c.written == '\0' ? "" : std::string("3200/-1 select(5, ") + c.written + ")\n");
    }
}

TEST_F(PllClockSpineTest, PeripheryClockOfBlock303AsksTheRoutingAboveTheSource) {
    use_family(48, 48);
    const struct {
        std::vector<int> above; // the routing types above the input, nearest first
        const char* outcome;    // the value written, or the internal error
    } cases[] = {
        {{124, 604, 786}, "1"}, {{604, 602, 786}, "1"},        {{604, 602, 3}, "0"},
        {{604}, "0"},           {{124, 3}, "Illegal RE type"},
    };
    std::vector<CDB_ATOM_NODE*> atoms;
    for (const auto& c : cases) {
        CDB_ATOM_NODE* pclk = atom(T_CLKBUF);
        std::vector<CDB_RE_NODE*> path;
        for (int type : c.above)
            path.push_back(re(type));
        drive(core(), pclk, 69, 0, path);
        atoms.push_back(pclk);
    }
    ready();
    ASM_MODEL::register_re_proxy(DEV_FAMILY_ENUM(48), DMGR_UTILITY::get_current_device()->get_die_info());
    at(0, 303);
    ASM_ARCH_GROUP* g = group(3200, 303);
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const char* outcome = cases[i].outcome;
        SCOPED_TRACE(i);
        if (outcome[0] == '0' || outcome[0] == '1') {
            g->process_atom(atoms[i], streams);
            EXPECT_EQ(writes(), std::string("3200/-1 select(0, ") + outcome + ")\n");
        } else {
            EXPECT_INTERNAL_ERROR(g->process_atom(atoms[i], streams), outcome, TAG);
        }
    }
}

} // namespace

// The core-interface groups over the model's port lookup: the lab line or global line that feeds an
// input, its inversion, the PCLK interface, the enables and power-downs and the IQ-tap selects.
#include "asmgx_groups_fixture.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_location.h"

using namespace zen_test;

namespace {

// A model that names one input for every arch group and otherwise answers as the test model.
class PORT_MODEL : public ASMGX_TEST_MODEL {
public:
    void find_input_port_type(CDB_ATOM_NODE*, ASMDB_ARCH_GROUP_BLOCK_TYPE, ASMDB_ARCH_GROUP_TYPE, long32,
                              long32, DB_INPUT_PORT_TYPE& p, long32& i, bool& allow_global, bool& use_default,
                              bool& default_value) const override {
        p = DB_INPUT_PORT_TYPE(port);
        i = index;
        allow_global = global;
        use_default = use_default_flag;
        default_value = default_flag;
    }
    void find_output_port_type(CDB_ATOM_NODE*, ASMDB_ARCH_GROUP_BLOCK_TYPE, ASMDB_ARCH_GROUP_TYPE, long32,
                               long32, DB_OUTPUT_PORT_TYPE& p, long32& i) const override {
        p = DB_OUTPUT_PORT_TYPE(out_port);
        i = 0;
    }
    int port = 221;
    int out_port = 9983;
    long32 index = 0;
    bool global = false;
    bool use_default_flag = false;
    bool default_flag = true;
};

constexpr int T_CORE = 7; // a logic cell, the source of the core signals
constexpr int RX_PMA_BLOCK = 220;

class ASMGX_INTERFACE_TEST : public ASMGX_GROUPS_TEST {
protected:
    void SetUp() override {
        ASMGX_GROUPS_TEST::SetUp();
        make_device(42, "XG1");
        data->add_element(DEV_ELEMENT_ENUM(E_QUAD)).set_int_data(20, 1);
        for (int i = 0; i < 3; ++i)
            add(E_QUAD, 10, 10 * i, 0, 0xFFFFFFFFu, 0);
        open_device(42);
        load_dirt("{\"type\": 0, \"children\": []}");
        register_context(42);
        ASM_MODEL::register_asmdb_dirt(dirt.get());
        asmgx_begin_assembly();
        ASM_MODEL::register_gx_model(&ports);
        pma = atom_at(T_RX_PMA, "rx_pma", 3, RX_PMA_BLOCK);
        ports.blocks = model.blocks;
        core = atoms.add_atom(T_CORE, "core");
        atoms.connect(core, DB_OUTPUT_PORT_TYPE(0), 0, pma, DB_INPUT_PORT_TYPE(221), 0);
        pma_re = re.add_node(1000, 0xFFFFFFF0u, pma);
    }

    // A routing element of `type` whose location index is `line`, driving the PMA's input.
    CDB_RE_NODE* feed(int type, long32 line) {
        const ulong32 gid = add(type, 1, 1, 0, 0xFFFFFFFFu, 0);
        record(gid)->location.set_location(DEV_LOCATION_INDEX, line);
        CDB_RE_NODE* source = re.add_node(type, gid);
        const ulong32 place = pma->get_input_term_by_type(DB_INPUT_PORT_TYPE(221), 0)->get_port_index();
        re.connect(source, pma_re, place);
        return source;
    }
    std::vector<std::pair<ulong32, ulong32>> run_on_pma(int type) { return run(type, RX_PMA_BLOCK, pma); }

    PORT_MODEL ports;
    CDB_ATOM_NODE* pma = nullptr;
    CDB_ATOM_NODE* core = nullptr;
    CDB_RE_NODE* pma_re = nullptr;
    using WRITES = std::vector<std::pair<ulong32, ulong32>>;
};

TEST_F(ASMGX_INTERFACE_TEST, InputMuxWritesTheLabLineBelowThePiaCount) {
    feed(191, 125);
    EXPECT_EQ(run_on_pma(1300), (WRITES{{3, 125}}));
    TearDown();
    SetUp();
    feed(191, 126);
    EXPECT_INTERNAL_ERROR(run_on_pma(1300), "line_index < s_ddb_proxy->get_num_pia_lines_per_io()", "ASMGX");
}

TEST_F(ASMGX_INTERFACE_TEST, GlobalLineIsWrittenByTheFastMuxOnlyAndOnlyWhereAllowed) {
    feed(217, 4);
    EXPECT_INTERNAL_ERROR(run_on_pma(1300), "allow_global_connection", "ASMGX");
    ports.global = true;
    EXPECT_EQ(run_on_pma(1300), WRITES{});
    EXPECT_EQ(run_on_pma(1270), (WRITES{{3, 5}}));
}

TEST_F(ASMGX_INTERFACE_TEST, FastMuxWritesZeroForAnyLabLineAndRefusesOtherSources) {
    feed(191, 77);
    EXPECT_EQ(run_on_pma(1270), (WRITES{{3, 0}}));
    TearDown();
    SetUp();
    feed(600, 1);
    EXPECT_INTERNAL_ERROR(run_on_pma(1270), "Illegal RE type", "ASMGX");
    EXPECT_INTERNAL_ERROR(run_on_pma(1300), "Illegal RE type", "ASMGX");
}

TEST_F(ASMGX_INTERFACE_TEST, ProgrammableInvertFollowsTheTermTheDefaultLevelAndTheUnconnectedDefault) {
    // Tied to ground against a high default: inverted; to VCC against a high default: not.
    pma->set_port_answer(DB_INPUT_PORT_TYPE(221), CDB_ATOM_PORT_DEFAULT_HIGH, true);
    atoms.tie_gnd(pma, DB_INPUT_PORT_TYPE(221), 0);
    EXPECT_EQ(run_on_pma(1673), (WRITES{{3, 1}}));
    atoms.tie_vcc(pma, DB_INPUT_PORT_TYPE(221), 0);
    EXPECT_EQ(run_on_pma(1673), (WRITES{{3, 0}}));
    // An unconnected input: the model's default when it asks for one, else nothing.
    ports.port = 222;
    EXPECT_EQ(run_on_pma(1673), WRITES{});
    ports.use_default_flag = true;
    EXPECT_EQ(run_on_pma(1673), (WRITES{{3, 1}}));
    // A routed input: its inversion.
    ports.port = 221;
    ports.index = 1;
    atoms.connect(core, DB_OUTPUT_PORT_TYPE(0), 0, pma, DB_INPUT_PORT_TYPE(221), 1);
    atoms.set_inverted(pma, DB_INPUT_PORT_TYPE(221), 1);
    EXPECT_EQ(run_on_pma(1673), (WRITES{{3, 1}}));
}

TEST_F(ASMGX_INTERFACE_TEST, NothingIsAskedOrWrittenForAnAtomOfNoBlockOrAnInputTheModelDoesNotName) {
    feed(191, 1);
    CDB_ATOM_NODE* loose = atoms.add_atom(T_RX_PMA, "loose");
    EXPECT_EQ(run(1300, RX_PMA_BLOCK, loose), WRITES{});
    ports.port = 9224;
    EXPECT_EQ(run_on_pma(1300), WRITES{});
    EXPECT_EQ(run_on_pma(1371), WRITES{}); // the loop-back group writes nothing at all
}

TEST_F(ASMGX_INTERFACE_TEST, PclkInterfaceTellsAUsedFromAnUnusedPclkElement) {
    for (int pclk_type : {445, 555}) {
        SCOPED_TRACE(pclk_type);
        CDB_RE_NODE* pclk_re = feed(700, 0);
        const ulong32 gid = add(pclk_type, 2, 2, 0, 0xFFFFFFFFu, 0);
        CDB_RE_NODE* pclk = re.add_node(pclk_type, gid);
        re.connect(pclk, pclk_re, 0);
        const ulong32 line = add(191, 3, 3, 0, 0xFFFFFFFFu, 0);
        record(line)->location.set_location(DEV_LOCATION_INDEX, 9);
        re.connect(re.add_node(191, line), pclk, 0);
        EXPECT_EQ(run_on_pma(1343), (WRITES{{3, pclk_type == 445 ? 1u : 0u}}));
        EXPECT_EQ(run_on_pma(1342), pclk_type == 445 ? (WRITES{{3, 9}}) : WRITES{});
        TearDown();
        SetUp();
    }
}

TEST_F(ASMGX_INTERFACE_TEST, PowerDownsAndTheInterfaceEnable) {
    // 1 at each of the die's three quads.
    ASMDB_RECORDING_ARCH_GROUP db_group(ASMDB_ARCH_GROUP_TYPE(1856), ASMDB_ARCH_GROUP_BLOCK_TYPE(66), -1);
    db_group.set_bit_layout(0, 32, true);
    std::unique_ptr<ASM_ARCH_GROUP> group(asmgx_search_for_arch_groups(&db_group, nullptr, nullptr));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->query_end_of_phase(), 1);
    EXPECT_EQ(group->query_atom(), 0);
    group->process_end_of_phase(streams);
    ASSERT_EQ(db_group.log().size(), 3u);
    EXPECT_EQ(db_group.log()[2].index, 2u);
    // The enable: 2 for a CMU on block type 233, nothing on 69.
    CDB_ATOM_NODE* lc_cmu = atom_at(T_CMU, "lc_cmu", 1, 233);
    CDB_ATOM_NODE* cmu = atom_at(T_CMU, "cmu", 0, 69);
    ports.blocks = model.blocks;
    EXPECT_EQ(run(1855, 233, lc_cmu), (WRITES{{1, 2}}));
    EXPECT_EQ(run(1855, 69, cmu), WRITES{});
}

} // namespace

namespace {

// The CMU-PLL side of the central remap: the PLL's logical input through the CMU's mapping vector 2.
TEST_F(ASMGX_INTERFACE_TEST, CmuPllRemapNeedsAMappingVectorOfWholeRowsOfEight) {
    const ulong32 site = add(194, 4, 4, 0, 0xFFFFFFFFu, 470);
    record(site)->location.set_location(DEV_LOCATION_SUB_LOC, 1);
    CDB_ATOM_NODE* pll = atom_at(T_PLL, "cmu_pll", 0, 234);
    atoms.set_location(pll, site, 194);
    CDB_ATOM_NODE* cmu = atom_at(T_CMU, "cmu", 0, 69);
    ports.blocks = model.blocks;
    ports.cmus[pll] = cmu;
    settings.set_uint(pll->get_id(), 109, 3);
    settings.set_uint(pll->get_id(), 117, 1);
    for (unsigned size : {12u, 16u}) {
        SCOPED_TRACE(size);
        std::vector<int> vector(size, 0);
        vector[size - 5] = 5; // entry 3 + 8 x 1 of a 16-entry vector
        settings.set_enum_vector(cmu->get_id(), 2, vector);
        if (size == 12)
            EXPECT_INTERNAL_ERROR(run(1098, 234, pll, 0),
                                  "Found inconsistent CMU_PLL physical <--> logical mapping vector size",
                                  "ASMGX");
        else
            EXPECT_EQ(run(1098, 234, pll, 0), (WRITES{{0, 5}}));
    }
    // Sub-location 1 serves arch index 0 only.
    EXPECT_EQ(run(1098, 234, pll, 1), WRITES{});
}

} // namespace

namespace {

// Whether an output goes to the PCS: PLL clocks always do; an output into both sides is allowed on a few
// ports only; a receiver's recovered data without a PCIe protocol or signal detect moves to the core.
class ASMGX_OUTPUT_TO_PCS_TEST : public ASMGX_INTERFACE_TEST {
protected:
    // Drives `to` (an atom, input 0 of the same port number) from `atom`'s output `port`, and routes the
    // output to one element of each routing type given.
    void drive(CDB_ATOM_NODE* atom, int port, CDB_ATOM_NODE* to, const std::vector<int>& re_types) {
        atoms.connect(atom, DB_OUTPUT_PORT_TYPE(port), 0, to, DB_INPUT_PORT_TYPE(port), 0);
        CDB_RE_NODE* node = atom == pma ? pma_re : re.add_node(1000, m_next_gid++, atom);
        for (int type : re_types)
            re.connect(node, re.add_node(type, m_next_gid++), 0, DB_OUTPUT_PORT_TYPE(port));
    }
    WRITES on(CDB_ATOM_NODE* atom, int block_type, int port) {
        ports.blocks = model.blocks;
        ports.out_port = port;
        return run(1848, block_type, atom);
    }
};

} // namespace

TEST_F(ASMGX_OUTPUT_TO_PCS_TEST, PllClockOutputsGoToThePcsAndAMissingOneWritesTheSame) {
    CDB_ATOM_NODE* pll = atom_at(T_PLL, "pll", 0, 234);
    // Chosen: an unused PLL clock output writes 1 too (the fixed value of the port), not nothing.
    EXPECT_EQ(on(pll, 234, 672), (WRITES{{0, 1}}));
    drive(pll, 673, core, {1458});
    EXPECT_INTERNAL_ERROR(on(pll, 234, 673), "no_fanout || !fanout_to_pcs", "ASMGX");
}

TEST_F(ASMGX_OUTPUT_TO_PCS_TEST, AnOutputIntoCoreAndPcsIsAllowedOnTheListedPortsOnly) {
    CDB_ATOM_NODE* divider = atom_at(T_CLKDIV, "clkdiv", 1, 239);
    drive(divider, 393, core, {191, 1461});
    EXPECT_EQ(on(divider, 239, 393), (WRITES{{1, 1}}));
    drive(pma, 677, core, {191, 1457});
    EXPECT_INTERNAL_ERROR(on(pma, RX_PMA_BLOCK, 677),
                          "can't drive core\t(PMA direct\tmode) and PCS simultaneously", "ASMGX");
    // Without fan-out the output writes 0; one into the core only writes 0, into the PCS only 1.
    EXPECT_EQ(on(pma, RX_PMA_BLOCK, 22), (WRITES{{3, 0}}));
    drive(pma, 22, core, {191});
    EXPECT_EQ(on(pma, RX_PMA_BLOCK, 22), (WRITES{{3, 0}}));
    // Port 430 always serves the PCS in this family.
    drive(pma, 430, core, {191});
    EXPECT_EQ(on(pma, RX_PMA_BLOCK, 430), (WRITES{{3, 1}}));
}

TEST_F(ASMGX_OUTPUT_TO_PCS_TEST, RecoveredDataOfABasicChannelMovesToTheCoreUnlessItsPcsNeedsIt) {
    CDB_ATOM_NODE* rx_pcs = atom_at(T_RX_PCS, "rx_pcs", 0, 218);
    drive(pma, 208, rx_pcs, {1457});
    // The receiver's serial input from a pad through an input buffer (the pad's assignment may override).
    CDB_ATOM_NODE* pad = atoms.add_atom(4, "pad");
    CDB_ATOM_NODE* ibuf = atoms.add_atom(6, "ibuf");
    atoms.connect(pad, DB_OUTPUT_PORT_TYPE(0), 0, ibuf, DB_INPUT_PORT_TYPE(10), 0);
    atoms.connect(ibuf, DB_OUTPUT_PORT_TYPE(0), 0, pma, DB_INPUT_PORT_TYPE(19), 0);
    struct CASE {
        int protocol_hint;
        bool force_signal_detect;
        bool pcs_signal_detect_used;
        ulong32 value;
    };
    const CASE cases[] = {{2, true, false, 1},   // a PCI Express channel keeps the PCS path
                          {0, false, true, 1},   // its PCS uses the signal detect
                          {0, true, true, 0},    // forced signal detect: to the core
                          {0, false, false, 0}}; // nothing needs it: to the core
    CDB_ATOM_NODE* user = atoms.add_atom(T_CORE, "user");
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.protocol_hint) + " " + std::to_string(c.force_signal_detect));
        settings.set_enum(rx_pcs->get_id(), 73, c.protocol_hint);
        settings.set_bool(pma->get_id(), 71, c.force_signal_detect);
        if (c.pcs_signal_detect_used &&
            rx_pcs->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(208), 0) == nullptr)
            atoms.connect(rx_pcs, DB_OUTPUT_PORT_TYPE(208), 0, user, DB_INPUT_PORT_TYPE(1), 0);
        if (!c.pcs_signal_detect_used &&
            rx_pcs->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(208), 0) != nullptr)
            user->get_input_term_by_type(DB_INPUT_PORT_TYPE(1), 0)->disconnect();
        EXPECT_EQ(on(pma, RX_PMA_BLOCK, 208), (WRITES{{3, c.value}}));
    }
}

TEST_F(ASMGX_OUTPUT_TO_PCS_TEST, OnRlxIvAndMzxPort430ServesTheCoreInPmaDirectMode) {
    drive(pma, 430, core, {191});
    const DEV_FAMILY_ENUM family = ASM_MODEL::s_base_family;
    ASM_MODEL::s_base_family = DEV_FAMILY_ENUM(32);
    settings.set_bool(pma->get_id(), 371, true);
    EXPECT_EQ(on(pma, RX_PMA_BLOCK, 430), (WRITES{{3, 0}}));
    settings.set_bool(pma->get_id(), 371, false);
    EXPECT_EQ(on(pma, RX_PMA_BLOCK, 430), (WRITES{{3, 1}}));
    ASM_MODEL::s_base_family = DEV_FAMILY_ENUM(44);
    EXPECT_INTERNAL_ERROR(on(pma, RX_PMA_BLOCK, 430), "unknown family for ASMGX_PMA_OUTPUT_TO_PCS", "ASMGX");
    ASM_MODEL::s_base_family = family;
}

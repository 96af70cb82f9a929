// The oldest family's transceiver model: its lists by the preprocessor's indexes, the quad check, the
// channel's CMU (by quad and row window), the receiver clock select and its port-type rows.
#include "asmgx_groups_fixture.h"

#include "asmgx_velmoriigx_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"

#include <memory>
#include <stdexcept>

using namespace zen_test;

namespace {

constexpr int E_TX = 191, E_RX = 190, E_CMU_CLK_DIV = 586, E_CMU_OLD = 587, E_CMU_PLL = 588, E_CAL = 589;
constexpr int T_CMU_ATOM = 156, T_TX = 163, T_RX = 164, T_CMU_PLL = 159;

class ASMGX_VELMORIIGX_TEST : public ASMGX_GROUPS_TEST {
protected:
    // Two quads of four channels (rows 2..5 and 12..15), a CMU at row 1 and 11, three CMU PLLs each.
    void SetUp() override {
        ASMGX_GROUPS_TEST::SetUp();
        make_device(6, "TG1", [](int element) { return element == E_RX ? 0u : 1u; });
        for (int element : {E_TX, E_CMU_CLK_DIV, E_CMU_OLD, E_CMU_PLL, E_CAL})
            data->add_element(DEV_ELEMENT_ENUM(element));
        for (long32 q = 0; q < 2; ++q) {
            cmu_gid[q] = add(E_CMU_OLD, 10, 10 * q + 1, 0, 0xFFFFFFFFu, 0);
            add(E_CMU_CLK_DIV, 10, 10 * q + 1, 1, 0xFFFFFFFFu, 0);
            add(E_CAL, 10, 10 * q + 1, 2, 0xFFFFFFFFu, 0);
            for (long32 p = 0; p < 3; ++p)
                add(E_CMU_PLL, 10, 10 * q + 1, 3 + p, 0xFFFFFFFFu, 0);
            for (long32 c = 0; c < 4; ++c) {
                tx_gid.push_back(add(E_TX, 10, 10 * q + 2 + c, 0, 0xFFFFFFFFu, 0));
                rx_gid.push_back(add(E_RX, 10, 10 * q + 2 + c, 1, 0xFFFFFFFFu, 0));
            }
        }
        far_gid = add(E_RX, 10, 30, 1, 0xFFFFFFFFu, 0);
        open_xcvr(6);
        model = std::make_unique<ASMGX_VELMORIIGX_MODEL>();
        for (int q = 0; q < 2; ++q) {
            cmu[q] = placed(T_CMU_ATOM, "cmu" + std::to_string(q), cmu_gid[q]);
            current({-1, -1, q});
            model->process_atom(cmu[q], streams);
        }
        ASM_ATOM_PREPROCESSOR_RESET();
    }
    void TearDown() override {
        ASM_ATOM_PREPROCESSOR_RESET();
        model.reset();
        ASMGX_GROUPS_TEST::TearDown();
    }
    static void ASM_ATOM_PREPROCESSOR_RESET() { current({}); }

    // The preprocessor's statics: tx, rx, cmu, cmu pll, cmu clock divider, calibration (-1 when left out).
    static void current(std::vector<long32> indexes) {
        indexes.resize(6, -1);
        ASM_MODEL::s_gx_tx_index = indexes[0];
        ASM_MODEL::s_gx_rx_index = indexes[1];
        ASM_MODEL::s_gx_cmu_index = indexes[2];
        ASM_MODEL::s_gx_cmu_pll_index = indexes[3];
        ASM_MODEL::s_gx_cmu_clk_div_index = indexes[4];
        ASM_MODEL::s_gx_cal_index = indexes[5];
    }

    // An atom placed on gid with a routing element there.
    CDB_ATOM_NODE* placed(int type, const std::string& name, ulong32 gid) {
        CDB_ATOM_NODE* atom = place(type, name, gid);
        re.add_node(1000, gid, atom);
        return atom;
    }

    struct RESULT {
        int port;
        long32 index;
        bool flag1;
    };
    RESULT input(CDB_ATOM_NODE* atom, int block, int arch, long32 pi) const {
        DB_INPUT_PORT_TYPE port = DB_INPUT_PORT_TYPE(9224);
        long32 index = -1;
        bool flag1 = false, flag2 = false, flag3 = true;
        model->find_input_port_type(atom, ASMDB_ARCH_GROUP_BLOCK_TYPE(block), ASMDB_ARCH_GROUP_TYPE(arch), pi,
                                    0, port, index, flag1, flag2, flag3);
        return {static_cast<int>(port), index, flag1};
    }

    std::unique_ptr<ASMGX_VELMORIIGX_MODEL> model;
    ulong32 cmu_gid[2] = {};
    CDB_ATOM_NODE* cmu[2] = {};
    std::vector<ulong32> tx_gid, rx_gid;
    ulong32 far_gid = 0;
};

TEST_F(ASMGX_VELMORIIGX_TEST, ListsAreSizedByTheDeviceAndFilledByTheStatics) {
    EXPECT_EQ(model->get_gx_tx_atom_list().size(), 8u);
    EXPECT_EQ(model->get_gx_rx_atom_list().size(), 8u); // counted by the transmitter channels
    EXPECT_EQ(model->get_gx_cmu_atom_list().size(), 2u);
    EXPECT_EQ(model->get_gx_cmu_pll_atom_list().size(), 6u);
    EXPECT_EQ(model->get_gx_cmu_clk_div_atom_list().size(), 2u);
    EXPECT_EQ(model->get_gx_cal_atom_list().size(), 2u);
    EXPECT_EQ(model->get_gx_cmu_atom_list()[1], cmu[1]);
    CDB_ATOM_NODE* rx = placed(T_RX, "rx", rx_gid[7]);
    current({-1, 7});
    model->process_atom(rx, streams);
    EXPECT_EQ(model->get_gx_rx_atom_list()[7], rx);
    EXPECT_EQ(model->get_gx_tx_atom_list()[7], nullptr);
}

TEST_F(ASMGX_VELMORIIGX_TEST, DeviceWithoutCalibrationBlocksStopsTheConstruction) {
    TearDown();
    ASMGX_GROUPS_TEST::SetUp();
    make_device(6, "TG2");
    for (int element : {E_TX, E_CMU_CLK_DIV, E_CMU_OLD, E_CMU_PLL})
        data->add_element(DEV_ELEMENT_ENUM(element));
    open_xcvr(6);
    EXPECT_INTERNAL_ERROR(ASMGX_VELMORIIGX_MODEL(), "elem_desc != NULL", "ASMGX");
}

TEST_F(ASMGX_VELMORIIGX_TEST, BlockIndexOutsideItsListIsAnInternalErrorNotAWrite) {
    CDB_ATOM_NODE* rx = placed(T_RX, "rx", rx_gid[0]);
    for (long32 index : {8, -2}) {
        current({-1, index});
        EXPECT_INTERNAL_ERROR(
            model->process_atom(rx, streams),
            "the atom's transceiver block index lies outside the device's blocks of its kind", "ASMGX");
    }
}

TEST_F(ASMGX_VELMORIIGX_TEST, EndOfPhaseRefusesANonReceiverInTheReceiverList) {
    model->process_end_of_phase(streams); // null entries are skipped
    CDB_ATOM_NODE* tx = placed(T_TX, "tx", tx_gid[0]);
    current({-1, 0});
    model->process_atom(tx, streams);
    EXPECT_INTERNAL_ERROR(model->process_end_of_phase(streams), "atom->is_hssi_rx()", "ASMGX");
}

TEST_F(ASMGX_VELMORIIGX_TEST, CmuOfTheQuadByChannelOrCmuPllIndexWithinSixRows) {
    CDB_ATOM_NODE* rx = placed(T_RX, "rx", rx_gid[7]);
    current({-1, 7});
    EXPECT_EQ(model->get_corresponding_cmu_atom(rx), cmu[1]);
    CDB_ATOM_NODE* tx = placed(T_TX, "tx", tx_gid[2]);
    current({2, -1});
    EXPECT_EQ(model->get_corresponding_cmu_atom(tx), cmu[0]);
    // The CMU PLL index decides whatever the channel indexes say.
    CDB_ATOM_NODE* pll = placed(T_CMU_PLL, "pll", rx_gid[6]);
    current({0, 0, -1, 5});
    EXPECT_EQ(model->get_corresponding_cmu_atom(pll), cmu[1]);
    // No kind: no quad. A channel 19 rows from its CMU lies outside the window.
    current({});
    EXPECT_EQ(model->get_corresponding_cmu_atom(rx), nullptr);
    CDB_ATOM_NODE* far = placed(T_RX, "far", far_gid);
    current({-1, 4});
    EXPECT_INTERNAL_ERROR(
        model->get_corresponding_cmu_atom(far),
        "(quad_loc[DEV_LOCATION_Y]>=lower_bound) && (quad_loc[DEV_LOCATION_Y]<=upper_bound)", "ASMGX");
}

TEST_F(ASMGX_VELMORIIGX_TEST, QuadWithoutItsCmuAtomRefusesTheChannelByName) {
    model = std::make_unique<ASMGX_VELMORIIGX_MODEL>(); // no CMU recorded
    CDB_ATOM_NODE* rx = placed(T_RX, "rx", rx_gid[3]);
    current({-1, 3});
    try {
        model->get_corresponding_cmu_atom(rx);
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& refusal) {
        EXPECT_EQ(std::string(refusal.what()),
                  "transceiver atom \"rx\" (id " + std::to_string(rx->get_id()) +
                      "): its quad holds no CMU atom, which the channel's settings need");
    }
}

TEST_F(ASMGX_VELMORIIGX_TEST, AtomOfAKindOnlyTheLaterFamiliesHaveIsRefusedByName) {
    CDB_ATOM_NODE* pcs = atoms.add_atom(T_RX_PCS, "pcs");
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE type = BLOCK_NO_TYPE;
    try {
        model->get_index_and_type(pcs, &index, &type);
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& refusal) {
        EXPECT_EQ(std::string(refusal.what()),
                  "transceiver atom \"pcs\" (id " + std::to_string(pcs->get_id()) +
                      "): the oldest transceiver family's quads have no block of its kind (transmitters, "
                      "receivers, CMUs, CMU PLLs, CMU clock dividers and calibration blocks only)");
    }
}

TEST_F(ASMGX_VELMORIIGX_TEST, CruClockInputTakesAnyMultipleOfNineAndTheRxClockRuleExactly36) {
    CDB_ATOM_NODE* rx = placed(T_RX, "rx", rx_gid[1]);
    current({-1, 1});
    settings.set_uint(rx->get_id(), 108, 2);
    settings.set_uint(rx->get_id(), 39, 1);
    std::vector<int> map(18, 0);
    map[11] = 9;
    settings.set_enum_vector(cmu[0]->get_id(), 0, map);
    EXPECT_EQ(static_cast<int>(model->get_cru_clock_input(rx)), 9);
    // The receiver clock rule needs the quad's 36 entries.
    EXPECT_INTERNAL_ERROR(input(rx, 67, 1274, 0),
                          "Found incorrect RX physical <--> logical mapping vector size", "ASMGX");
    map.assign(36, 0);
    map[13] = 6;
    settings.set_enum_vector(cmu[0]->get_id(), 0, map);
    const RESULT clock = input(rx, 67, 1301, 0);
    EXPECT_EQ(clock.port, 198);
    EXPECT_EQ(clock.index, 4);
    EXPECT_TRUE(clock.flag1);
    map.assign(25, 0);
    settings.set_enum_vector(cmu[0]->get_id(), 0, map);
    EXPECT_INTERNAL_ERROR(model->get_cru_clock_input(rx),
                          "Found inconsistent RX physical <--> logical mapping vector size", "ASMGX");
}

TEST_F(ASMGX_VELMORIIGX_TEST, ReceiverRemapWritesTheCruClockInputAndInputZeroNeedsTheCruInputsFree) {
    using WRITES = std::vector<std::pair<ulong32, ulong32>>;
    CDB_ATOM_NODE* rx = placed(T_RX, "rx", rx_gid[1]);
    current({-1, 1});
    settings.set_uint(rx->get_id(), 108, 2);
    settings.set_uint(rx->get_id(), 39, 0);
    std::vector<int> map(36, 0);
    map[2] = 9;
    settings.set_enum_vector(cmu[0]->get_id(), 0, map);
    EXPECT_EQ(run(1150, 67, rx), (WRITES{{1, 9}}));
    // CRU input 0 selects no physical input: nothing is written while the CRU inputs are free.
    map[2] = 0;
    settings.set_enum_vector(cmu[0]->get_id(), 0, map);
    EXPECT_EQ(run(1150, 67, rx), WRITES{});
    atoms.connect(atoms.add_atom(7, "core"), DB_OUTPUT_PORT_TYPE(0), 0, rx, DB_INPUT_PORT_TYPE(198), 3);
    EXPECT_INTERNAL_ERROR(run(1150, 67, rx), "!::cdb_is_connected(cru_clock_iterm)", "ASMGX");
}

// The setting and the termination-voltage input disagreeing is the project's fault: the atom is refused by
// name both ways (where the model stopped with an internal error); the internal errors stay for a group
// whose index names no bit of the input.
TEST_F(ASMGX_VELMORIIGX_TEST, TerminationVoltageDisagreeingWithItsSettingIsRefusedByNameBothWays) {
    CDB_ATOM_NODE* tx = placed(T_TX, "tx", tx_gid[0]);
    CDB_ATOM_NODE* core = atoms.add_atom(7, "core");
    current({0});
    const std::string atom = "transceiver atom \"tx\" (id " + std::to_string(tx->get_id()) + "): ";
    const auto refusal_of = [&](long32 bit) -> std::string {
        try {
            input(tx, 68, 1318, bit);
        } catch (const std::runtime_error& refusal) {
            return refusal.what();
        }
        return "no refusal";
    };
    settings.set_bool(tx->get_id(), 223, true);
    EXPECT_EQ(refusal_of(0), atom + "its input 504 bit 0 (the termination voltage) is unconnected, and its "
                                    "CGA_BOOL_USE_TERMVOLTAGE_SIGNAL asks for that signal");
    EXPECT_INTERNAL_ERROR(input(tx, 68, 1318, -1),
                          "DB_TERM_VOLTAGE iterm must be connected if USE_TERMVOLTAGE_SIGNAL flag is true",
                          "ASMGX");
    atoms.tie_gnd(tx, DB_INPUT_PORT_TYPE(504), 0);
    settings.set_bool(tx->get_id(), 223, false);
    EXPECT_EQ(input(tx, 68, 1688, 0).port, 9224); // tied to ground: accepted, nothing named
    atoms.connect(core, DB_OUTPUT_PORT_TYPE(0), 0, tx, DB_INPUT_PORT_TYPE(504), 1);
    EXPECT_EQ(refusal_of(1), atom + "its input 504 bit 1 (the termination voltage) is driven, and its "
                                    "CGA_BOOL_USE_TERMVOLTAGE_SIGNAL is off, which leaves that input unused");
    settings.set_bool(tx->get_id(), 223, true);
    const RESULT used = input(tx, 68, 1318, 1);
    EXPECT_EQ(used.port, 504);
    EXPECT_EQ(used.index, 1);
}

TEST_F(ASMGX_VELMORIIGX_TEST, PortRowsApplyOnlyToTheCurrentKindAndNameTheirMux) {
    CDB_ATOM_NODE* tx = placed(T_TX, "tx", tx_gid[0]);
    current({0});
    // Block 67 while the atom is no receiver: nothing.
    EXPECT_EQ(input(tx, 67, 1276, 0).port, 9224);
    const RESULT clock = input(tx, 68, 1275, 0);
    EXPECT_EQ(clock.port, 201);
    EXPECT_TRUE(clock.flag1);
    EXPECT_EQ(input(tx, 68, 1326, 3).index, 3);
    // Data-in and control in mode 16 double-width: the shared translations.
    settings.set_uint(tx->get_id(), 38, 16);
    settings.set_bool(tx->get_id(), 57, true);
    EXPECT_EQ(input(tx, 68, 1321, 22).index, 10);
    EXPECT_EQ(input(tx, 68, 1323, 2).index, 1);
    EXPECT_INTERNAL_ERROR(input(tx, 68, 1276, 0), "unknown arch_type for GX_TX_INPUT_MUX archgroup", "ASMGX");
    current({-1, -1, -1, 0});
    EXPECT_INTERNAL_ERROR(input(tx, 70, 1272, 0), "unknown arch_type for GX_CMU_PLL_INPUT_MUX archgroup",
                          "ASMGX");
    // The CMU's channel inputs: the input driven from transmitter channel 2 of the quad is logical 1.
    current({-1, -1, 0});
    CDB_ATOM_NODE* core = atoms.add_atom(7, "core");
    atoms.connect(core, DB_OUTPUT_PORT_TYPE(0), 0, cmu[0], DB_INPUT_PORT_TYPE(250), 0);
    atoms.connect(core, DB_OUTPUT_PORT_TYPE(0), 0, cmu[0], DB_INPUT_PORT_TYPE(250), 1);
    CDB_RE_NODE* cmu_re = cmu[0]->get_routing_element();
    for (unsigned short i = 0; i < 2; ++i) {
        CDB_RE_NODE* driver = re.add_node(1001, tx_gid[i + 1]);
        re.connect(driver, cmu_re,
                   cmu[0]->get_input_term_by_type(DB_INPUT_PORT_TYPE(250), i)->get_port_index());
    }
    EXPECT_EQ(input(cmu[0], 69, 1345, 2).index, 1);
    EXPECT_EQ(input(cmu[0], 69, 1345, 3).index, 3); // no input from channel 3: the index stays
}

} // namespace

// The device-wide transceiver groups: the bias of used and idle CMUs and hard IP, the calibration and
// clock-line groups that record per atom and decide at the end of the phase, the PMA values and the
// clock-input selects.
#include "asmgx_groups_fixture.h"

#include "asmgx_calibration.h"
#include "atomnet/cdb_atom_node.h"
#include "compframe/cmp_test_project.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "settingsfile/cfg_settings.h"

#include <memory>

using namespace zen_test;

namespace {

using WRITES = std::vector<std::pair<ulong32, ulong32>>;
DB_OUTPUT_PORT_TYPE OP(int n) {
    return static_cast<DB_OUTPUT_PORT_TYPE>(n);
}
DB_INPUT_PORT_TYPE IP(int n) {
    return static_cast<DB_INPUT_PORT_TYPE>(n);
}

class ASMGX_DEVICE_WIDE_TEST : public ASMGX_GROUPS_TEST {
protected:
    void TearDown() override {
        ASM_MODEL::register_cmp(nullptr);
        cfg_reset();
        ASMGX_GROUPS_TEST::TearDown();
    }

    // A die 10 columns wide (X below 5 is the left side) with the given elements at (x, y).
    void open_with(int family, const std::vector<std::pair<int, std::pair<long32, long32>>>& elements) {
        make_device(family, "XG1");
        data->add_location(DEV_LOCATION_ENUM(13)).set_int_data(1, 10);
        for (const auto& e : elements) {
            if (data->find_element(e.first) == nullptr)
                data->add_element(DEV_ELEMENT_ENUM(e.first));
            gids.push_back(add(e.first, e.second.first, e.second.second, 0, 0xFFFFFFFFu, 0));
        }
        open_device(family);
        load_dirt("{\"type\": 0, \"children\": []}");
        register_context(family);
        ASM_MODEL::register_asmdb_dirt(dirt.get());
        asmgx_begin_assembly();
    }

    // A block atom of `type` on gids[i] at block index `index` of `block_type`.
    CDB_ATOM_NODE* block(int type, const std::string& name, std::size_t i, long32 index, int block_type) {
        CDB_ATOM_NODE* atom = place(type, name, gids[i]);
        model.blocks[atom] = {index, block_type};
        return atom;
    }

    std::vector<ulong32> gids;
};

TEST_F(ASMGX_DEVICE_WIDE_TEST, CmuBiasIsZeroWhenUsedAndOneWhenIdle) {
    open_with(50, {{780, {1, 0}}, {780, {1, 10}}, {780, {1, 20}}});
    model.gid_maps[69] = {{gids[0], 0}, {gids[1], 1}, {gids[2], 2}};
    CDB_ATOM_NODE* cmu = block(T_CMU, "cmu", 1, 1, 69);
    // A second atom on the same location: its value is written again, the block counted once.
    CDB_ATOM_NODE* again = block(T_CMU, "again", 1, 1, 69);
    EXPECT_EQ(run_phase(1859, 69, {cmu, again}), (WRITES{{1, 0}, {1, 0}, {0, 1}, {2, 1}}));
    // Without any CMU atom every CMU is idle; a design's second phase decides afresh.
    EXPECT_EQ(run_phase(1859, 69, {}), (WRITES{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_EQ(run_phase(1859, 69, {cmu}, -1, 2), (WRITES{{1, 0}, {0, 1}, {2, 1}, {1, 0}, {0, 1}, {2, 1}}));
    model.gid_maps.erase(69);
    EXPECT_INTERNAL_ERROR(run_phase(1859, 69, {}), "gid_map != NULL", "ASMGX");
}

TEST_F(ASMGX_DEVICE_WIDE_TEST, IdleHardIpBiasFollowsItsSideTheVoltageOptionsAndTheSwitch) {
    // Two hard IP on the left (X 1, 2), two on the right (X 7, 8); the one at X 1 is used.
    open_with(50, {{782, {1, 0}}, {782, {2, 0}}, {782, {7, 0}}, {782, {8, 0}}});
    model.gid_maps[228] = {{gids[0], 0}, {gids[1], 1}, {gids[2], 2}, {gids[3], 3}};
    CDB_ATOM_NODE* hip = block(T_HIP, "hip", 0, 0, 228);
    EXPECT_EQ(run_phase(1860, 228, {hip}), (WRITES{{0, 0}, {1, 1}, {2, 2}, {3, 2}}));
    EXPECT_EQ(run_phase(1861, 228, {hip}), (WRITES{{0, 2}, {1, 1}, {2, 2}, {3, 2}}));

    // The project's right-side option: the idle right ones get 1.
    CMP_TEST_PROJECT project(DEV_FAMILY_ENUM(50));
    project.cap().set_int_option(ACF_VARIABLE_TYPE_ENUM(1101), 1);
    ASM_MODEL::register_cmp(&project.facade());
    EXPECT_EQ(run_phase(1860, 228, {hip}), (WRITES{{0, 0}, {1, 1}, {2, 1}, {3, 1}}));
    // Another option value is not the low-voltage one.
    project.cap().set_int_option(ACF_VARIABLE_TYPE_ENUM(1101), 2);
    EXPECT_EQ(run_phase(1860, 228, {hip}), (WRITES{{0, 0}, {1, 1}, {2, 2}, {3, 2}}));

    cfg_set_value("asmgx_force_vss_bias_on_unused_hip", "on");
    EXPECT_EQ(run_phase(1860, 228, {hip}), (WRITES{{0, 0}, {1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(run_phase(1861, 228, {hip}), (WRITES{{0, 2}, {1, 2}, {2, 2}, {3, 2}}));
}

TEST_F(ASMGX_DEVICE_WIDE_TEST, ChannelWidthOfTensOrEightsAndEightsUnder8b10b) {
    open_plain(50);
    struct CASE {
        int type, block_type, coder;
        ulong32 width;
        int coded;
        long long written; // -1: the text
        const char* text;
    };
    const CASE cases[] = {
        {1149, 220, 53, 20, 0, 1, nullptr},
        {1149, 220, 53, 16, 0, 0, nullptr},
        {1149, 220, 53, 16, 1, 1, nullptr},
        {1149, 220, 53, 30, 1, -1, "Invalid RX channel_width when 8B10B is used"},
        {1139, 221, 48, 30, 1, -1, "Invalid TX channel_width when 8B10B is used"},
        {1149, 220, 53, 25, 0, -1, "((data_width % 8) == 0) || ((data_width % 10) == 0)"},
        {1139, 68, 48, 25, 1, -1, "((data_width % 8) == 0) || ((data_width % 10) == 0)"},
    };
    int n = 0;
    for (const CASE& c : cases) {
        CDB_ATOM_NODE* pma = atom_at(T_RX_PMA, "pma" + std::to_string(n++), 3, c.block_type);
        settings.set_uint(pma->get_id(), 38, c.width);
        settings.set_enum(pma->get_id(), c.coder, c.coded);
        if (c.text == nullptr)
            EXPECT_EQ(run(c.type, c.block_type, pma), (WRITES{{3, static_cast<ulong32>(c.written)}}))
                << c.width;
        else
            EXPECT_INTERNAL_ERROR(run(c.type, c.block_type, pma), c.text, "ASMGX");
    }
}

TEST_F(ASMGX_DEVICE_WIDE_TEST, PmaRowsReadTheSettingOfTheirBlockAndArchIndex) {
    open_plain(50);
    CDB_ATOM_NODE* cru = atom_at(T_RX_PMA, "cru", 0, 67);
    CDB_ATOM_NODE* pma = atom_at(T_RX_PMA, "pma", 1, 220);
    settings.set_uint(cru->get_id(), 86, 5);
    settings.set_uint(pma->get_id(), 221, 6);
    EXPECT_EQ(run(1160, 67, cru), (WRITES{{0, 5}}));
    EXPECT_EQ(run(1160, 220, pma), (WRITES{{1, 6}}));
    CDB_ATOM_NODE* tx = atom_at(T_TX_PMA, "tx", 2, 221);
    settings.set_uint(tx->get_id(), 287, 9);
    EXPECT_EQ(run(1178, 221, tx, 4), (WRITES{{2, 9}}));
    EXPECT_INTERNAL_ERROR(run(1176, 221, tx, 4), "Unknown arch index encountered", "ASMGX");
    // 1208 on a transmitter PMA: setting 229 only under bool 372.
    settings.set_bool(tx->get_id(), 372, false);
    EXPECT_EQ(run(1208, 221, tx), WRITES{});
    settings.set_bool(tx->get_id(), 372, true);
    settings.set_uint(tx->get_id(), 229, 3);
    EXPECT_EQ(run(1208, 221, tx), (WRITES{{2, 3}}));
    // Analog power 1 writes 1, 2 writes 0, anything else stops.
    for (const auto& c : {std::make_pair(1, 1u), std::make_pair(2, 0u)}) {
        settings.set_enum(tx->get_id(), 70, c.first);
        EXPECT_EQ(run(1934, 221, tx), (WRITES{{2, c.second}}));
    }
    settings.set_enum(tx->get_id(), 70, 0);
    EXPECT_INTERNAL_ERROR(run(1934, 221, tx),
                          "unknown analog power value for CGA_ENUM_ANALOG_POWER archgroup", "ASMGX");
    // A transmitter PMA whose setting 452 holds keeps termination 1 without looking for its buffer.
    settings.set_bool(tx->get_id(), 452, true);
    EXPECT_EQ(run(1188, 221, tx), (WRITES{{2, 1}}));
    // The loss threshold 0 is refused on a part that is not of variant 13.
    settings.set_uint(pma->get_id(), 220, 0);
    EXPECT_INTERNAL_ERROR(run(1193, 220, pma), "SIGNAL_DETECT_LOSS_THESHOLD has an illegal setting of 0.",
                          "ASMGX");
}

TEST_F(ASMGX_DEVICE_WIDE_TEST, ReferenceClockCommonModeFromTheSwitchAndRefusedWhereNotConfigured) {
    open_plain(50);
    CDB_ATOM_NODE* divider = atom_at(T_PLL, "refclk_divider", 1, 73);
    for (const auto& c : {std::make_pair("0", 4u), std::make_pair("1", 5u), std::make_pair("2", 0u)}) {
        cfg_set_value("hssi_set_refclk_vcm", c.first);
        EXPECT_EQ(run(1194, 73, divider), (WRITES{{1, c.second}})) << c.first;
    }
    cfg_unset_value("hssi_set_refclk_vcm");
    EXPECT_EQ(run(1194, 73, divider), (WRITES{{1, 5}}));
    cfg_set_value("hssi_set_refclk_vcm", "3");
    ASMDB_ARCH_GROUP_BASE db(ASMDB_ARCH_GROUP_TYPE(1194), ASMDB_ARCH_GROUP_BLOCK_TYPE(73));
    EXPECT_INTERNAL_ERROR(
        asmgx_search_for_arch_groups(&db, nullptr, nullptr),
        "illegal value used for \"hssi_set_refclk_vcm\" ini.  Legal values are limited to 0-2.", "ASMGX");
    // Family 42 configures no common mode: its -1 is never written, the run stops instead.
    release_context();
    open_plain(42);
    CDB_ATOM_NODE* other = atom_at(T_PLL, "other_divider", 1, 73);
    EXPECT_INTERNAL_ERROR(run(1194, 73, other), "m_set_refclk_vcm", "ASMGX");
}

TEST_F(ASMGX_DEVICE_WIDE_TEST, CopiedMCounterOfTheCorePllAndItsRefusals) {
    open_plain(50);
    CDB_ATOM_NODE* rx = atom_at(T_RX_PMA, "rx", 0, 220);
    CDB_ATOM_NODE* pll = atoms.add_atom(8, "core_pll");
    atoms.connect(pll, OP(4139), 0, rx, IP(678), 0);
    settings.set_int(pll->get_id(), 8801, 12);
    settings.set_int(pll->get_id(), 8807, 4);
    EXPECT_EQ(run(2520, 220, rx), (WRITES{{0, 2}}));
    EXPECT_EQ(run(2521, 220, rx), (WRITES{{0, 1}}));
    EXPECT_EQ(run(2523, 220, rx), (WRITES{{0, 2}}));
    settings.set_int(pll->get_id(), 8801, 10);
    EXPECT_INTERNAL_ERROR(
        run(2521, 220, rx),
        "The PLL connected to HSSI must have an M counter value that evenly divisible by the "
        "dpa_divider value",
        "ASMGX");
    // A divider of 0 stops with a text instead of dividing by zero.
    settings.set_int(pll->get_id(), 8807, 0);
    EXPECT_INTERNAL_ERROR(
        run(2520, 220, rx),
        "the PLL connected to HSSI has a dpa_divider of 0, by which its M counter cannot be divided",
        "ASMGX");
}

// A receiver whose integrated-CDR input no core PLL drives (it recovers its clock with the channel's own
// PLL) has no counter to copy: every type writes nothing, as the clock selects do, instead of stopping the
// assembly.
TEST_F(ASMGX_DEVICE_WIDE_TEST, AReceiverWithoutACorePllCopiesNoMCounter) {
    open_plain(50);
    CDB_ATOM_NODE* alone = atom_at(T_RX_PMA, "alone", 1, 220);
    for (int type : {2520, 2521, 2522, 2523})
        EXPECT_EQ(run(type, 220, alone), WRITES{}) << type;
}

TEST_F(ASMGX_DEVICE_WIDE_TEST, DynamicDividerOfATransceiverPll) {
    open_plain(50);
    CDB_ATOM_NODE* pll = atom_at(T_PLL, "pll", 2, 234);
    CDB_ATOM_NODE* core = atoms.add_atom(8, "core");
    settings.set_bool(pll->get_id(), 351, true);
    EXPECT_INTERNAL_ERROR(run(1117, 234, pll), "Dynamic divider is enabled but rateswitch is not connected.",
                          "ASMGX");
    atoms.connect(core, OP(22), 0, pll, IP(668), 0);
    settings.set_enum(pll->get_id(), 35, 14);
    EXPECT_INTERNAL_ERROR(run(1117, 234, pll), "!result", "ASMGX");
    settings.set_enum(pll->get_id(), 35, 3);
    EXPECT_EQ(run(1117, 234, pll), WRITES{});
    CDB_ATOM_NODE* channel_pll = atom_at(T_PLL, "channel_pll", 1, 230);
    settings.set_bool(channel_pll->get_id(), 351, false);
    EXPECT_EQ(run(1117, 230, channel_pll), (WRITES{{1, 0}}));
    EXPECT_INTERNAL_ERROR(run(1641, 230, channel_pll),
                          "unknown arch_type for ENABLE_DYNAMIC_DIVIDER archgroup", "ASMGX");
}

TEST_F(ASMGX_DEVICE_WIDE_TEST, ReferenceClockInputOfADividerWithBothInputsDriven) {
    open_plain(50);
    CDB_ATOM_NODE* divider = atom_at(T_CLKDIV, "divider", 4, 240);
    CDB_ATOM_NODE* core = atoms.add_atom(8, "core");
    atoms.connect(core, OP(22), 0, divider, IP(764), 0);
    atoms.connect(core, OP(22), 1, divider, IP(764), 1);
    settings.set_bool(divider->get_id(), 354, true);
    settings.set_int(divider->get_id(), 293, 1);
    settings.set_bool(divider->get_id(), 70, false);
    EXPECT_EQ(run(1114, 240, divider), (WRITES{{4, 1}}));
    settings.set_bool(divider->get_id(), 70, true);
    EXPECT_EQ(run(1114, 240, divider), (WRITES{{4, 2}}));
    // Without the bool the int picks the input below (4) or above (3).
    settings.set_bool(divider->get_id(), 354, false);
    settings.set_bool(divider->get_id(), 70, false);
    EXPECT_EQ(run(1114, 240, divider), (WRITES{{4, 4}}));
    settings.set_int(divider->get_id(), 293, -1);
    EXPECT_INTERNAL_ERROR(run(1114, 240, divider), "refclkin_select != -1", "ASMGX");
}

// Three quads of base family 42, each with its central divider (channel 0 of the CMU channel).
TEST_F(ASMGX_DEVICE_WIDE_TEST, ClockChainFromACentralDividerSkipsItsOwnQuad) {
    open_with(42, {{397, {10, 0}},
                   {397, {10, 10}},
                   {397, {10, 20}},
                   {781, {10, 1}},
                   {781, {10, 11}},
                   {781, {10, 21}},
                   {692, {10, 2}},
                   {692, {10, 12}},
                   {692, {10, 22}}});
    for (int q = 0; q < 3; ++q) {
        record(gids[q])->data.set_int_data(DEV_DIE_INFO_INT_QUAD_NUMBER, q);
        record(gids[3 + q])->data.set_int_data(DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, 0);
        record(gids[3 + q])->data.set_bool_data(DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, true);
        model.containers[{gids[3 + q], 397}] = gids[q];
        model.containers[{gids[6 + q], 397}] = gids[q];
        model.gid_maps[240][gids[3 + q]] = static_cast<ulong32>(10 + q);
    }
    CDB_ATOM_NODE* divider = block(T_CLKDIV, "divider", 4, 1, 240);
    CDB_ATOM_NODE* own = block(T_RX_PMA, "own", 7, 1, 220);
    CDB_ATOM_NODE* below = block(T_RX_PMA, "below", 6, 0, 220);
    CDB_ATOM_NODE* above = block(T_RX_PMA, "above", 8, 2, 220);
    atoms.connect(divider, OP(667), 0, own, IP(5), 0);
    EXPECT_EQ(run(1608, 240, divider), WRITES{});
    atoms.connect(divider, OP(667), 0, below, IP(5), 0);
    atoms.connect(divider, OP(667), 0, above, IP(5), 0);
    // Downward from the quad below the source, upward from the source's own position.
    EXPECT_EQ(run(1608, 240, divider), (WRITES{{10, 1}, {11, 1}}));
    EXPECT_EQ(run(1628, 240, divider), (WRITES{{11, 1}}));
    EXPECT_EQ(run(1629, 240, divider), (WRITES{{10, 1}}));
}

// The device data numbering a central divider's quad past the chain stops at construction instead of
// writing outside the chain.
TEST_F(ASMGX_DEVICE_WIDE_TEST, AChainPositionOutsideTheChainIsRefused) {
    open_with(42, {{397, {10, 0}}, {781, {10, 1}}});
    record(gids[0])->data.set_int_data(DEV_DIE_INFO_INT_QUAD_NUMBER, 5);
    record(gids[1])->data.set_int_data(DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, 0);
    record(gids[1])->data.set_bool_data(DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, true);
    model.containers[{gids[1], 397}] = gids[0];
    EXPECT_INTERNAL_ERROR(run_phase(1608, 240, {}),
                          "the device data numbers a clock-chain position outside the chain", "ASMGX");
}

// Base family 50: two LC PLLs per side; an LC divider in LC PLL 1 of the first side.
TEST_F(ASMGX_DEVICE_WIDE_TEST, ClockChainFromAnLcDividerWritesItsOwnPositionForItsOwnQuad) {
    open_with(50, {{697, {10, 0}},
                   {697, {10, 10}},
                   {697, {30, 0}},
                   {697, {30, 10}},
                   {696, {10, 11}},
                   {397, {10, 10}},
                   {692, {10, 12}},
                   {696, {30, 1}}});
    for (int lc = 0; lc < 4; ++lc) {
        record(gids[lc])->data.set_int_data(DEV_DIE_INFO_INT_ID, lc % 2);
        model.gid_maps[231][gids[lc]] = static_cast<ulong32>(20 + lc);
    }
    record(gids[5])->data.set_int_data(DEV_DIE_INFO_INT_QUAD_NUMBER, 1);
    model.containers[{gids[4], 697}] = gids[1];
    model.containers[{gids[7], 697}] = gids[2];
    model.containers[{gids[4], 397}] = gids[5];
    model.containers[{gids[6], 397}] = gids[5];
    CDB_ATOM_NODE* divider = block(T_CLKDIV, "lc_divider", 4, 0, 243);
    CDB_ATOM_NODE* pma = block(T_RX_PMA, "pma", 6, 1, 220);
    atoms.connect(divider, OP(667), 0, pma, IP(5), 0);
    EXPECT_EQ(run(1608, 243, divider), (WRITES{{21, 1}}));
    // The select's downward walk writes 0 at an LC source's first position; the upward one nothing.
    EXPECT_EQ(run(1629, 243, divider), (WRITES{{21, 0}}));
    EXPECT_EQ(run(1628, 243, divider), WRITES{});
    // The same divider on the second side uses the upper half of the chain.
    CDB_ATOM_NODE* other = block(T_CLKDIV, "other_side", 7, 0, 243);
    model.containers[{gids[7], 697}] = gids[3];
    atoms.connect(other, OP(667), 0, pma, IP(6), 0);
    EXPECT_EQ(run(1608, 243, other), (WRITES{{23, 1}}));
}

TEST_F(ASMGX_DEVICE_WIDE_TEST, ReceiveChannelsAboveTheOneCalibrationBlock) {
    open_with(50, {{589, {1, 10}}, {190, {1, 5}}, {190, {1, 10}}, {190, {1, 15}}});
    // The device's first receive channel (of every test device) lies at no row.
    EXPECT_EQ(run_phase(1169, 67, {}), (WRITES{{0, 0}, {1, 0}, {2, 0}, {3, 1}}));
    release_context();
    gids.clear();
    open_with(50, {{589, {1, 10}}, {589, {1, 30}}, {190, {1, 5}}});
    EXPECT_INTERNAL_ERROR(run_phase(1169, 67, {}), "NUM_CALIBRATION_BLOCKS == 1", "ASMGX");
}

TEST_F(ASMGX_DEVICE_WIDE_TEST, BandgapOutsideTheEngineeringSamplesWritesTheAtomsDirectly) {
    open_plain(32);
    CDB_ATOM_NODE* cal = atom_at(T_PLL, "cal", 1, 72);
    CDB_ATOM_NODE* lc = atom_at(T_PLL, "lc", 2, 232);
    settings.set_int(lc->get_id(), 319, 6);
    EXPECT_EQ(run_phase(2473, 72, {cal, lc}), (WRITES{{1, 0}}));
    EXPECT_EQ(run_phase(1620, 232, {cal, lc}), (WRITES{{2, 6}}));
}

TEST_F(ASMGX_DEVICE_WIDE_TEST, BandgapStatesAndTheLcVoltageByRate) {
    EXPECT_EQ(asmgx::asmgx_bandgap_state_value(0), 1u);
    EXPECT_EQ(asmgx::asmgx_bandgap_state_value(1), 1u);
    EXPECT_EQ(asmgx::asmgx_bandgap_state_value(2), 0u);
    EXPECT_INTERNAL_ERROR(asmgx::asmgx_bandgap_state_value(3), "unknown bandgap state", "ASMGX");
    struct CASE {
        long32 value;
        int state;
        const char* type;
        const char* rate;
        long32 expected;
    };
    const CASE cases[] = {{5, 1, "REGULAR_6G", "2700 MHz", 3}, {5, 1, "REGULAR_6G", "2800 MHz", 5},
                          {5, 1, "REGULAR_6G", "3000 MHz", 2}, {5, 1, "REGULAR_10G", "2700 MHz", 5},
                          {5, 2, "REGULAR_6G", "2700 MHz", 5}, {-1, 1, "REGULAR_6G", "2700 MHz", -1}};
    for (const CASE& c : cases)
        EXPECT_EQ(asmgx::asmgx_lc_bandgap_value(c.value, c.state, c.type, BIG_TIME(c.rate, 0, true)),
                  c.expected)
            << c.type << " " << c.rate;
}

} // namespace

// The 28 nm setting groups that read the atoms' routing, settings and connections: IQ clock selects and
// line buffers, power and regulator groups, interface data selects and TRMM base addresses, LC PLL and
// clock-buffer groups and the ATT channel controls, over the bank built in memory.
#include "asmgx_28nm_fixture.h"

#include "atomnet/cdb_atom_node.h"
#include "atomtext/astr_text.h"
#include "devicebase/dev_database.h"
#include "devicectl/dmgr_utility.h"
#include "settingsfile/cfg_settings.h"

using namespace zen_test;

namespace {

constexpr const char* TAG = "ASMGX";

// Atom types of the Velmor V transceiver kinds.
constexpr int A_TX_CGB = 705, A_TX_SER = 707, A_RX_DESER = 698, A_REFCLK_DIV = 712, A_LC_PLL = 709,
              A_CDR_ATT = 691, A_ATT_RX_DESER = 699, A_ATT_TX_BUF = 3117, A_REFCLK_SELECT = 806;

class ASMGX_PM_PMA3_SEL_TEST : public ASMGX_28NM_TEST {
protected:
    void TearDown() override {
        DMGR_UTILITY::destroy_device();
        ASM_MODEL::s_atom_asm_index = -1;
        ASM_MODEL::s_atom_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(0);
        ASM_MODEL::register_asmdb_dirt(nullptr);
        ASMGX_28NM_TEST::TearDown();
    }

    // A bank of one column in a device of the device database (device 500, part 4000), so that the
    // routing's block-local names come from its block-connection records once it is the current device.
    void make_routed_bank(int family, int rows) {
        DEV_DATABASE_BUILDER builder;
        builder.add_device(DEV_DEVICE_ENUM(500), DEV_FAMILY_ENUM(family), "XV5RT");
        builder.add_part(DEV_PART_ENUM(4000), "XV5RTF1", DEV_DEVICE_ENUM(500));
        make_bank(family, rows, 1, 500, DEV_DATABASE::get().devices().at(500));
        data->add_element(DEV_ELEMENT_ENUM(705));
        data->add_element(DEV_ELEMENT_ENUM(E_PLACE));
    }
    // A triplet's routing element (kind 705) with its block-connection name ("REF_IQCLK_RE[3]"; none
    // when empty).
    ulong32 routing_element(const TRIPLET& t, const std::string& blc) {
        const long32 index = m_next_re_index++;
        const ulong32 gid =
            add(705, 10, static_cast<long32>(record(t.gid)->location[DEV_LOCATION_Y]), 50 + index, t.gid, 0);
        record(gid)->location.set_location(DEV_LOCATION_INDEX, index);
        if (!blc.empty()) {
            DEV_BLC_RECORD r;
            r.element = DEV_ELEMENT_ENUM(705);
            r.index = static_cast<ulong32>(index);
            r.block = DEV_ELEMENT_ENUM(819);
            r.direction = "input";
            r.name = blc;
            data->m_blc.push_back(r);
        }
        return gid;
    }
    long32 m_next_re_index = 0;
    void make_current() { ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_ENUM(4000))); }
    // A PLL reference-clock select whose reference input is routed from a clock through the element.
    CDB_ATOM_NODE* select_fed_through(ulong32 element_gid, int port = 6976) {
        CDB_ATOM_NODE* select = atoms.add_atom(A_REFCLK_SELECT, "select" + std::to_string(element_gid));
        atoms.connect(atoms.add_atom(1, "clock" + std::to_string(element_gid)), OP(1), 0, select, IP(port),
                      0);
        re.connect_chain({re.add_node(1, 0xFFFFFFFFu), re.add_node(705, element_gid),
                          re.add_node(3, 0xFFFFFFFFu, select)});
        return select;
    }

    // The bank's PMA channels named by their position in the triplet.
    void name_channels() {
        for (const TRIPLET& t : triplets)
            for (int ch = 0; ch < 3; ++ch)
                record(t.pma[ch])->subblock = "HSSI_PMA_CH" + std::to_string(ch);
    }

    // The factory's group of the type on the recording database group.
    struct GROUP {
        std::unique_ptr<ASMDB_RECORDING_ARCH_GROUP> db;
        std::unique_ptr<ASM_ARCH_GROUP> group;
        WRITES writes() const {
            WRITES written;
            for (const ASMDB_SELECT_RECORD& record : db->log())
                written.emplace_back(record.index, record.value);
            return written;
        }
    };
    GROUP make(int type, int block_type, long32 arch_index = -1) {
        GROUP g;
        g.db = std::make_unique<ASMDB_RECORDING_ARCH_GROUP>(
            ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type), arch_index);
        g.db->set_bit_layout(0, 32, true);
        g.group.reset(asmgx_search_for_arch_groups(g.db.get(), nullptr, nullptr));
        EXPECT_NE(g.group, nullptr) << type;
        return g;
    }
    // Hands the atom to the group as the host does, with the atom's block.
    void feed(GROUP& g, CDB_ATOM_NODE* atom, long32 index, int block_type) {
        ASM_MODEL::s_atom_asm_index = index;
        ASM_MODEL::s_atom_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type);
        ASSERT_EQ(g.group->query_atom(), 1);
        g.group->process_atom(atom, streams);
    }
    WRITES end(GROUP& g) {
        if (g.group->query_end_of_phase() != 0)
            g.group->process_end_of_phase(streams);
        return g.writes();
    }
};

TEST_F(ASMGX_PM_PMA3_SEL_TEST, VregPowerDownAtIndexFiveEverywhereAtSevenWhereChannelOneTransmits) {
    make_bank(48, 2, 1);
    name_channels();
    const ulong32 cgb = add(E_TX_CGB, 10, 2, 4, triplets[0].pma[1], 0);
    const ulong32 ser = add(E_TX, 10, 13, 4, triplets[1].pma[2], 0);
    open_bank(48);
    triplet_blocks(305, 305);
    ASMGX_VELMORV_MODEL model;
    GROUP everywhere = make(3181, 305, 5), channel_one = make(3181, 305, 7),
          channel_two = make(3181, 305, 11);
    for (GROUP* g : {&everywhere, &channel_one, &channel_two}) {
        feed(*g, place(A_TX_CGB, "cgb", cgb), -1, 0);
        feed(*g, place(A_TX_SER, "ser", ser), -1, 0);
    }
    EXPECT_EQ(end(everywhere), (WRITES{{0, 1}, {1, 1}}));
    EXPECT_EQ(end(channel_one), (WRITES{{0, 1}}));
    EXPECT_EQ(end(channel_two), (WRITES{{1, 1}}));
    // The settings and the test-bus select write every triplet of the block type.
    GROUP atbsel = make(3182, 305);
    EXPECT_EQ(end(atbsel), (WRITES{{0, 0}, {1, 0}}));
}

TEST_F(ASMGX_PM_PMA3_SEL_TEST, VregPowerDownChecksTheChannelAndTheFamily) {
    make_bank(48, 1, 1);
    record(triplets[0].pma[0])->subblock = "HSSI_PMA_CH3";
    const ulong32 cgb = add(E_TX_CGB, 10, 1, 4, triplets[0].pma[0], 0);
    open_bank(48);
    ASMGX_VELMORV_MODEL model;
    GROUP g = make(3181, 305, 7);
    // A triplet has three channels' flags: a fourth channel stops the run rather than write past them.
    EXPECT_INTERNAL_ERROR(feed(g, place(A_TX_CGB, "cgb", cgb), -1, 0), "channel_index < vreg buffer length",
                          TAG);
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(8));
    ASMDB_ARCH_GROUP_BASE db(ASMDB_ARCH_GROUP_TYPE(3181), ASMDB_ARCH_GROUP_BLOCK_TYPE(305), 7);
    EXPECT_INTERNAL_ERROR(asmgx_search_for_arch_groups(&db, nullptr, nullptr), "Unsupported base family",
                          TAG);
}

TEST_F(ASMGX_PM_PMA3_SEL_TEST, VregSettingsFromTheDeviceDataBelowEight) {
    make_bank(48, 1, 1);
    open_bank(48);
    triplet_blocks(305, 305);
    ASMGX_VELMORV_MODEL model;
    load_dirt(R"({"type": 0, "children": [{"type": 30, "children": [{"type": 35, "children": [
        {"type": 31, "string": "ARCH_GROUP_TYPE_3180"}, {"type": 32, "string": "BLOCK_TYPE_305"},
        {"type": 34, "children": [{"type": 24, "integers": [3, 8]}]}]}]}]})");
    ASM_MODEL::register_asmdb_dirt(dirt.get());
    GROUP good = make(3180, 305, 0), bad = make(3180, 305, 1);
    EXPECT_EQ(end(good), (WRITES{{0, 3}}));
    EXPECT_INTERNAL_ERROR(end(bad), "(v >= 0) && (v < 8)", TAG);
}

// The TRMM table of the device data: (channel, base address) entries in order.
std::string trmm_dirt(int type, int block_type, const std::vector<std::pair<int, int>>& entries) {
    std::string children;
    for (const auto& e : entries)
        children += std::string(children.empty() ? "" : ", ") +
                    "{\"type\": 36, \"children\": [{\"type\": 4, " + "\"integers\": [" +
                    std::to_string(e.first) + "]}, {\"type\": 24, \"integers\": [" +
                    std::to_string(e.second) + "]}]}";
    return R"({"type": 0, "children": [{"type": 30, "children": [{"type": 35, "children": [
        {"type": 31, "string": "ARCH_GROUP_TYPE_)" +
           std::to_string(type) + R"("}, {"type": 32, "string": "BLOCK_TYPE_)" + std::to_string(block_type) +
           R"("}, {"type": 34, "children": [)" + children + "]}]}]}]}";
}

TEST_F(ASMGX_PM_PMA3_SEL_TEST, TrmmBaseAddressesOfTheReceiveBuffersAndTheTableOrder) {
    make_bank(48, 1, 1);
    name_channels();
    std::vector<ulong32> buffers;
    for (int ch = 0; ch < 3; ++ch) {
        buffers.push_back(add(E_RX_BUF, 10, 1 + ch, 3, triplets[0].pma[ch], 0));
        chip.blocks[buffers.back()] = {10 + ch, 500};
    }
    open_bank(48);
    ASMGX_VELMORV_MODEL model;
    load_dirt(trmm_dirt(3194, 321, {{0, 0x100}, {1, 0x200}, {2, 0x300}}));
    ASM_MODEL::register_asmdb_dirt(dirt.get());
    GROUP g = make(3194, 500);
    EXPECT_EQ(end(g), (WRITES{{10, 0x100}, {11, 0x200}, {12, 0x300}}));
    struct CASE {
        std::vector<std::pair<int, int>> entries;
        const char* error;
    };
    for (const CASE& c :
         {CASE{{{0, 1}, {2, 2}}, "Incorrect channel number order of TRMM_BASE_ADDR in the DDB"},
          CASE{{{0, 1}, {1, 2}, {3, 3}}, "Incorrect channel number of TRMM_BASE_ADDR in the DDB"},
          CASE{{{0, 1}, {1, 2}}, "Incorrect number of base addresses in the DDB"}}) {
        load_dirt(trmm_dirt(3194, 321, c.entries));
        ASM_MODEL::register_asmdb_dirt(dirt.get());
        GROUP failing = make(3194, 500);
        EXPECT_INTERNAL_ERROR(end(failing), c.error, TAG);
    }
}

TEST_F(ASMGX_PM_PMA3_SEL_TEST, TrmmChannelAddressesRunOverTheContainedChannelsOnly) {
    make_bank(48, 1, 1);
    data->add_element(DEV_ELEMENT_ENUM(1716));
    data->add_element(DEV_ELEMENT_ENUM(1138));
    const ulong32 holder = add(1138, 10, 0, 9, 0xFFFFFFFFu, 0);
    std::vector<ulong32> channels;
    for (int i = 0; i < 4; ++i)
        channels.push_back(add(1716, 10, 1 + i, 8, i == 1 ? 0xFFFFFFFFu : holder, 0));
    open_bank(48);
    ASMGX_VELMORV_MODEL model;
    load_dirt(trmm_dirt(3467, 414, {{0, 7}, {1, 8}, {2, 9}}));
    ASM_MODEL::register_asmdb_dirt(dirt.get());
    GROUP g = make(3467, 414);
    // Channel 1 has no container of kind 1138: channel 2 takes entry 2 at the next block index.
    EXPECT_EQ(end(g), (WRITES{{0, 7}, {1, 9}, {2, 7}}));
}

TEST_F(ASMGX_PM_PMA3_SEL_TEST, PmaDirectSelectsByTripletSideAndChannel) {
    // 5 left and 4 right triplets, PMA_L0..4 and PMA_R0..3.
    make_bank(8, 9, 1);
    for (std::size_t i = 0; i < triplets.size(); ++i)
        record(triplets[i].gid)->subblock =
            i < 5 ? "PMA_L" + std::to_string(i) : "PMA_R" + std::to_string(i - 5);
    name_channels();
    const ulong32 tx_r1_ch1 = add(E_TX, 10, 10 * 6 + 2, 4, triplets[6].pma[1], 0);
    const ulong32 rx_l4_ch0 = add(E_RX, 10, 10 * 4 + 1, 4, triplets[4].pma[0], 0);
    const ulong32 rx_l1_ch2 = add(E_RX, 10, 10 * 1 + 3, 4, triplets[1].pma[2], 0);
    open_bank(8, 8);
    ASMGX_SUNDRAV_MODEL model;
    struct CASE {
        int type, arch_index, atom_type;
        ulong32 gid;
        WRITES writes;
    };
    for (const CASE& c :
         {CASE{4472, 1, A_TX_SER, tx_r1_ch1, {{6, 1}}}, CASE{4472, 0, A_TX_SER, tx_r1_ch1, {}},
          CASE{4470, 0, A_RX_DESER, rx_l4_ch0, {{1, 1}}}, CASE{4471, 3, A_RX_DESER, rx_l1_ch2, {{0, 1}}},
          CASE{4470, 2, A_RX_DESER, rx_l1_ch2, {}}}) {
        GROUP g = make(c.type, 489, c.arch_index);
        CDB_ATOM_NODE* atom = place(c.atom_type, "a" + std::to_string(c.type), c.gid);
        settings.set_bool(atom->get_id(), 610, true);
        feed(g, atom, -1, 0);
        EXPECT_EQ(g.writes(), c.writes) << c.type << "/" << c.arch_index;
    }
}

TEST_F(ASMGX_PM_PMA3_SEL_TEST, ClockBufferSettingsAndTheirIllegalValues) {
    make_bank(48, 1, 1);
    data->add_element(DEV_ELEMENT_ENUM(E_PLACE));
    const ulong32 div_gid = add(E_PLACE, 10, 0, 30, triplets[0].gid, 0);
    const ulong32 channel_div = add(E_PLACE, 10, 1, 31, triplets[0].pma[0], 0);
    open_bank(48);
    triplet_blocks(305, 305);
    ASMGX_VELMORV_MODEL model;
    CDB_ATOM_NODE* div = place(A_REFCLK_DIV, "div", div_gid);
    auto set = [&](int coupling, ulong32 divide_by, bool b614) {
        settings.set_enum(div->get_id(), 67, coupling);
        settings.set_uint(div->get_id(), 62, divide_by);
        settings.set_bool(div->get_id(), 614, b614);
    };
    struct CASE {
        int type, coupling;
        ulong32 divide_by;
        bool b614;
        ulong32 value;
    };
    for (const CASE& c :
         {CASE{3188, 1, 1, true, 0}, CASE{3188, 1, 1, false, 1}, CASE{3189, 1, 2, false, 1},
          CASE{3190, 2, 1, false, 0}, CASE{3190, 3, 1, false, 1}, CASE{3191, 3, 1, false, 0}}) {
        set(c.coupling, c.divide_by, c.b614);
        GROUP g = make(c.type, 305);
        feed(g, div, 0, 1);
        EXPECT_EQ(g.writes(), (WRITES{{0, c.value}})) << c.type;
    }
    // A divider that sits in a channel is none of the triplet's.
    GROUP g = make(3190, 305);
    feed(g, place(A_REFCLK_DIV, "channel_div", channel_div), 0, 1);
    EXPECT_TRUE(g.writes().empty());
    set(2, 3, false);
    EXPECT_INTERNAL_ERROR(feed(g, div, 0, 1), "Illegal value for CGA_UNIT_DIVIDE_BY", TAG);
    set(4, 1, false);
    EXPECT_INTERNAL_ERROR(feed(g, div, 0, 1), "Illegal value for CGA_ENUM_REFCLK_COUPLING_OCT", TAG);
    // The bool-614 read keeps the divide-by text of its failure.
    CDB_ATOM_NODE* bare = place(A_REFCLK_DIV, "bare", div_gid);
    settings.set_enum(bare->get_id(), 67, 1);
    settings.set_uint(bare->get_id(), 62, 1);
    EXPECT_INTERNAL_ERROR(feed(g, bare, 0, 1), "Illegal state - divide_by", TAG);
}

TEST_F(ASMGX_PM_PMA3_SEL_TEST, LcPllReferenceInputsAndInputSelects) {
    make_bank(48, 1, 1);
    open_bank(48);
    CDB_ATOM_NODE* driver = atoms.add_atom(1, "driver");
    struct CASE {
        std::vector<int> driven;
        WRITES writes;
    };
    int n = 0;
    for (const CASE& c : {CASE{{9219, 9220}, {{4, 2}}}, CASE{{9223}, {{4, 1}}}, CASE{{}, {}}}) {
        CDB_ATOM_NODE* lc = atoms.add_atom(A_LC_PLL, "lc" + std::to_string(n++));
        for (int port : c.driven)
            atoms.connect(driver, OP(1), 0, lc, IP(port), 0);
        GROUP g = make(3112, 310);
        feed(g, lc, 4, 310);
        EXPECT_EQ(g.writes(), c.writes) << n;
    }
    // The input select of arch index 1 (input 9216): 1 when the input is tied to ground.
    CDB_ATOM_NODE* lc = atoms.add_atom(A_LC_PLL, "lc_gnd");
    lc->add_input_term(IP(9216), 0)->set_gnd();
    GROUP g = make(3187, 310, 1);
    feed(g, lc, 2, 310);
    EXPECT_EQ(g.writes(), (WRITES{{2, 1}}));
    GROUP illegal = make(3187, 310, 3);
    EXPECT_INTERNAL_ERROR(feed(illegal, lc, 2, 310), "Illegal arch_index", TAG);
    // An atom of another block type passes no gate.
    GROUP other = make(3112, 310);
    feed(other, lc, 2, 322);
    EXPECT_TRUE(other.writes().empty());
}

TEST_F(ASMGX_PM_PMA3_SEL_TEST, AttGroupsWithoutTheGateWriteNothingForAnAtomWithoutABlock) {
    make_bank(48, 1, 1);
    open_bank(48);
    CDB_ATOM_NODE* cdr = atoms.add_atom(A_CDR_ATT, "cdr_att");
    settings.set_enum(cdr->get_id(), 12157, 2);
    CDB_ATOM_NODE* deser = atoms.add_atom(A_ATT_RX_DESER, "deser_att");
    settings.set_enum(deser->get_id(), 12159, 1);
    CDB_ATOM_NODE* tx_buf = atoms.add_atom(A_ATT_TX_BUF, "tx_att");
    struct CASE {
        int type;
        long32 arch_index;
        CDB_ATOM_NODE* atom;
        ulong32 value;
    };
    for (const CASE& c : {CASE{3161, 1, cdr, 0}, CASE{2840, -1, deser, 1}, CASE{2847, -1, tx_buf, 1}}) {
        GROUP no_block = make(c.type, 347, c.arch_index);
        feed(no_block, c.atom, -1, 0);
        EXPECT_TRUE(no_block.writes().empty()) << c.type;
        GROUP with_block = make(c.type, 347, c.arch_index);
        feed(with_block, c.atom, 5, 347);
        EXPECT_EQ(with_block.writes(), (WRITES{{5, c.value}})) << c.type;
    }
    // The PPM lock select of arch index 0 writes nothing; the path enables write for any atom of the
    // block; the power-downs subscribe and write nothing.
    for (int type : {3161, 2843, 2845}) {
        GROUP g = make(type, 347, 0);
        feed(g, cdr, 5, 347);
        EXPECT_TRUE(g.writes().empty()) << type;
    }
    for (const auto& row : {std::make_pair(2844, 1u), std::make_pair(2846, 1u), std::make_pair(2848, 0u)}) {
        GROUP g = make(row.first, 347);
        feed(g, deser, 3, 347);
        EXPECT_EQ(g.writes(), (WRITES{{3, row.second}})) << row.first;
    }
}

TEST_F(ASMGX_PM_PMA3_SEL_TEST, LocalBiasWritesGroupWideUnlessSwitchedOff) {
    make_bank(48, 1, 1);
    open_bank(48);
    GROUP g = make(3193, 305);
    EXPECT_EQ(g.group->query_atom(), 0);
    EXPECT_EQ(end(g), (WRITES{{0, 1}}));
    EXPECT_EQ(g.db->log()[0].form, ASMDB_SELECT_GROUP_WIDE);
    cfg_set_value("rtx_local_ib_en_equals_0", "on");
    GROUP off = make(3193, 305);
    EXPECT_TRUE(end(off).empty());
}

TEST_F(ASMGX_PM_PMA3_SEL_TEST, TxCgbReceiveClockSelectAndThePowerEnables) {
    make_bank(48, 1, 1);
    name_channels();
    data->add_element(DEV_ELEMENT_ENUM(E_PLACE));
    const ulong32 rx_buf = add(E_RX_BUF, 10, 2, 3, triplets[0].pma[1], 0);
    const ulong32 pin_cgb = add(E_TX_CGB, 10, 2, 4, triplets[0].pma[1], 0);
    const ulong32 other_cgb = add(E_TX_CGB, 10, 3, 4, triplets[0].pma[2], 0);
    const ulong32 div_place = add(E_PLACE, 10, 2, 30, triplets[0].pma[1], 0);
    chip.blocks[pin_cgb] = {0, 306};
    chip.blocks[other_cgb] = {1, 306};
    chip.blocks[rx_buf] = {4, 307};
    open_bank(48);
    ASMGX_VELMORV_MODEL model;
    CDB_ATOM_NODE* ibuf = atoms.add_atom(6, "ibuf");
    CDB_ATOM_NODE* div = place(A_REFCLK_DIV, "div", div_place);
    atoms.connect(ibuf, OP(1), 0, div, IP(3259), 0);
    model.process_atom(div, streams);
    GROUP sel = make(2884, 306);
    EXPECT_EQ(end(sel), (WRITES{{0, 1}, {1, 2}}));
    // 2877 enables the TX CGBs of channels whose divider a pin drives, 2934 their receive buffers; every
    // type of the class writes 1 at a used block.
    GROUP cgbs = make(2877, 306), buffers = make(2934, 307), used = make(2892, 306);
    EXPECT_EQ(end(cgbs), (WRITES{{0, 1}}));
    EXPECT_EQ(end(buffers), (WRITES{{4, 1}}));
    feed(used, div, 7, 306);
    EXPECT_EQ(end(used), (WRITES{{7, 1}}));
}

TEST_F(ASMGX_PM_PMA3_SEL_TEST, FractionalPllSelectStopsAtARoutingLoop) {
    make_bank(48, 1, 1);
    open_bank(48);
    CDB_ATOM_NODE* select = atoms.add_atom(A_REFCLK_SELECT, "refclk_select");
    atoms.connect(atoms.add_atom(1, "clock"), OP(1), 0, select, IP(6976), 0);
    CDB_RE_NODE* sink = re.add_node(3, 0xFFFFFFFFu, select);
    CDB_RE_NODE* a = re.add_node(1, 0xFFFFFFFFu);
    CDB_RE_NODE* b = re.add_node(1, 0xFFFFFFFFu);
    re.connect_chain({a, b, sink});
    re.connect_chain({b, a}); // a is fed by b, which a feeds
    GROUP g = make(3192, 305);
    EXPECT_INTERNAL_ERROR(feed(g, select, 0, 305),
                          "the routing upstream of a transceiver clock input runs in a loop", TAG);
}

TEST_F(ASMGX_PM_PMA3_SEL_TEST, FractionalPllSelectsTheLineFoundUpstreamByFamily) {
    make_routed_bank(48, 1);
    const ulong32 ref10 = routing_element(triplets[0], "REF_IQCLK_RE[10]");
    const ulong32 ref0 = routing_element(triplets[0], "REF_IQCLK_RE[0]");
    const ulong32 ff1 = routing_element(triplets[0], "FFPLL_REF_IQCLK_RE[1]");
    const ulong32 ff0 = routing_element(triplets[0], "FFPLL_REF_IQCLK_RE[0]");
    const ulong32 rx7 = routing_element(triplets[0], "RX_IQCLK_RE[7]");
    open_bank(48);
    triplet_blocks(305, 305);
    make_current();
    struct CASE {
        int type;
        ulong32 gid;
        int port;
        WRITES writes;
    };
    for (const CASE& c : {CASE{3192, ref10, 6976, {{0, 11}}}, CASE{3192, ref0, 6976, {{0, 1}}},
                          CASE{3192, ff1, 6976, {{0, 12}}}, CASE{3192, ff0, 6976, {{0, 0}}},
                          CASE{4583, rx7, 6977, {{0, 7}}}, CASE{4583, ref10, 6977, {}}}) {
        GROUP g = make(c.type, 305);
        feed(g, select_fed_through(c.gid, c.port), 0, 1);
        EXPECT_EQ(g.writes(), c.writes) << c.type << " " << c.gid;
    }
    // A triplet of another block type than the group's writes nothing.
    GROUP other = make(3192, 317);
    feed(other, select_fed_through(ref10), 0, 1);
    EXPECT_TRUE(other.writes().empty());
}

TEST_F(ASMGX_PM_PMA3_SEL_TEST, FractionalPllSelectOfTheSixLineFamilyHasNoFfpllSource) {
    make_routed_bank(8, 1);
    const ulong32 ref5 = routing_element(triplets[0], "REF_IQCLK_RE[5]");
    const ulong32 ref6 = routing_element(triplets[0], "REF_IQCLK_RE[6]");
    const ulong32 ff0 = routing_element(triplets[0], "FFPLL_REF_IQCLK_RE[0]");
    open_bank(8, 8);
    triplet_blocks(305, 305);
    make_current();
    GROUP g = make(3192, 305);
    feed(g, select_fed_through(ref5), 0, 1);
    EXPECT_EQ(g.writes(), (WRITES{{0, 6}}));
    EXPECT_INTERNAL_ERROR(feed(g, select_fed_through(ref6), 0, 1), "(blc_index >=0) && (blc_index <= 5)",
                          TAG);
    EXPECT_INTERNAL_ERROR(feed(g, select_fed_through(ff0), 0, 1), "ASM support for FFPLL_REF_IQCLK_RE NYI",
                          TAG);
}

TEST_F(ASMGX_PM_PMA3_SEL_TEST, AReferenceLinePassedUpThroughTheTopBufferMarksBothTriplets) {
    make_routed_bank(8, 2);
    const ulong32 low = routing_element(triplets[0], "REF_IQCLK_RE[3]");
    const ulong32 top_out = routing_element(triplets[0], "REF_IQCLK_T_OUT[3]");
    const ulong32 high = routing_element(triplets[1], "REF_IQCLK_RE[3]");
    const ulong32 back_out = routing_element(triplets[1], "REF_IQCLK_B_OUT[3]");
    const ulong32 source_place = add(E_PLACE, 10, 0, 40, triplets[0].gid, 0);
    open_bank(8, 8);
    triplet_blocks(305, 305);
    ASMGX_SUNDRAV_MODEL model;
    make_current();
    CDB_ATOM_NODE* source = place(A_REFCLK_DIV, "refclk", source_place);
    source->add_output_term(OP(7752), 0);
    CDB_RE_NODE* low_node = re.add_node(705, low);
    CDB_RE_NODE* high_node = re.add_node(705, high);
    re.connect_chain({re.add_node(2, 0xFFFFFFFFu, source), re.add_node(1, 0xFFFFFFFFu), low_node,
                      re.add_node(705, top_out), re.add_node(1, 0xFFFFFFFFu), high_node});
    std::vector<GROUP> lines;
    for (int line = 0; line < 6; ++line) {
        lines.push_back(make(3142, 305, line));
        feed(lines.back(), source, 0, 314);
    }
    for (int line = 0; line < 6; ++line)
        EXPECT_EQ(end(lines[line]), line == 3 ? (WRITES{{0, 1}, {1, 1}}) : WRITES{}) << line;
    // The receive-line groups and an atom of another block type mark nothing.
    GROUP rx = make(3143, 305, 3), other = make(3142, 305, 3);
    feed(rx, source, 0, 314);
    feed(other, source, 0, 313);
    EXPECT_TRUE(end(rx).empty());
    EXPECT_TRUE(end(other).empty());
    // Routing that brings the line back down into the first triplet is a loop: the run stops rather
    // than walk it for ever.
    CDB_RE_NODE* back_node = re.add_node(705, back_out);
    re.connect(high_node, back_node);
    CDB_RE_NODE* between = re.add_node(1, 0xFFFFFFFFu);
    re.connect(back_node, between);
    re.connect(between, low_node, 1);
    GROUP looped = make(3142, 305, 3);
    EXPECT_INTERNAL_ERROR(feed(looped, source, 0, 314), "the IQ clock line's routing runs in a loop", TAG);
}

// A reference-clock divider whose clock the routing takes to two elements is the project's fault: the
// atom is refused by name, not stopped by the group's check.
TEST_F(ASMGX_PM_PMA3_SEL_TEST, ADividerRoutedToTwoElementsIsRefusedByName) {
    make_routed_bank(8, 2);
    const ulong32 low = routing_element(triplets[0], "REF_IQCLK_RE[3]");
    const ulong32 source_place = add(E_PLACE, 10, 0, 40, triplets[0].gid, 0);
    open_bank(8, 8);
    triplet_blocks(305, 305);
    ASMGX_SUNDRAV_MODEL model;
    make_current();
    CDB_ATOM_NODE* source = place(A_REFCLK_DIV, "refclk", source_place);
    source->add_output_term(OP(7752), 0);
    CDB_RE_NODE* out = re.add_node(2, 0xFFFFFFFFu, source);
    re.connect_chain({out, re.add_node(1, 0xFFFFFFFFu), re.add_node(705, low)});
    re.connect(out, re.add_node(1, 0xFFFFFFFFu));
    GROUP line = make(3142, 305, 3);
    EXPECT_EQ(refusal_of([&] { feed(line, source, 0, 314); }),
              "transceiver atom \"refclk\" (id " + std::to_string(source->get_id()) +
                  "): its output 7752 drives 2 routing elements; a triplet's reference-clock divider drives one "
                  "IQ clock line");
}

TEST_F(ASMGX_PM_PMA3_SEL_TEST, LcPllSelectsTheLineItsIqClockInputComesOver) {
    make_routed_bank(48, 1);
    const ulong32 input = routing_element(triplets[0], "");
    const ulong32 compat = routing_element(triplets[0], "LC_PLL_IQCLK_COMPATABILITY_RE[0]");
    const ulong32 iqclk = routing_element(triplets[0], "LC_PLL_IQCLK_RE[0]");
    const ulong32 ref3 = routing_element(triplets[0], "REF_IQCLK_RE[3]");
    const ulong32 ffpll1 = routing_element(triplets[0], "FFPLL_REF_IQCLK_RE[1]");
    const ulong32 other = routing_element(triplets[0], "LC_PLL_REFCLK_RE[0]");
    open_bank(48);
    make_current();
    // An LC PLL whose input 9219 comes over the IQ clock path from the line's element.
    const auto lc_fed_from = [&](ulong32 line, const char* name) {
        CDB_ATOM_NODE* lc = atoms.add_atom(A_LC_PLL, name);
        atoms.connect(atoms.add_atom(1, std::string("clock_") + name), OP(1), 0, lc, IP(9219), 0);
        re.connect_chain({re.add_node(1, 0xFFFFFFFFu), re.add_node(705, line), re.add_node(1, iqclk),
                          re.add_node(1, compat), re.add_node(817, input), re.add_node(3, 0xFFFFFFFFu, lc)});
        return lc;
    };
    struct CASE {
        ulong32 line;
        ulong32 value;
    };
    int n = 0;
    for (const CASE& c : {CASE{ref3, 9}, CASE{ffpll1, 4}}) {
        GROUP g = make(3139, 310);
        feed(g, lc_fed_from(c.line, ("lc" + std::to_string(n++)).c_str()), 2, 310);
        EXPECT_EQ(g.writes(), (WRITES{{2, c.value}})) << c.line;
    }
    GROUP g = make(3139, 310);
    EXPECT_INTERNAL_ERROR(feed(g, lc_fed_from(other, "lc_other"), 2, 310), "Unexpected LC IQCLK clock source",
                          TAG);
}

TEST_F(ASMGX_PM_PMA3_SEL_TEST, AReferenceLineIndexBeyondTheTripletsLinesStopsTheRun) {
    make_routed_bank(8, 1);
    const ulong32 line6 = routing_element(triplets[0], "REF_IQCLK_RE[6]");
    const ulong32 source_place = add(E_PLACE, 10, 0, 40, triplets[0].gid, 0);
    open_bank(8, 8);
    make_current();
    CDB_ATOM_NODE* source = place(A_REFCLK_DIV, "refclk", source_place);
    source->add_output_term(OP(7752), 0);
    re.connect_chain(
        {re.add_node(2, 0xFFFFFFFFu, source), re.add_node(1, 0xFFFFFFFFu), re.add_node(705, line6)});
    // Six lines per triplet on this family: flag 6 would lie past the triplet's array.
    GROUP g = make(3142, 305, 0);
    EXPECT_INTERNAL_ERROR(feed(g, source, 0, 314), "blc_index < iqclk buffer length", TAG);
}

TEST_F(ASMGX_PM_PMA3_SEL_TEST, DataSelectsByTheTripletsNameStopOnANamelessSideChannelSelectsByChannel) {
    make_bank(48, 4, 1);
    name_channels();
    data->add_element(DEV_ELEMENT_ENUM(1077));
    for (int i = 0; i < 12; ++i)
        add(1077, 200, i, 0, 0xFFFFFFFFu, 0);
    const char* const names[] = {"pma_l2", "pma_r2", "pmaatt_r4"};
    for (int i = 0; i < 3; ++i)
        record(triplets[i].gid)->name = names[i];
    const ulong32 deser_l2 = add(E_RX, 10, 1, 4, triplets[0].pma[0], 0);
    const ulong32 deser_r2 = add(E_RX, 10, 11, 4, triplets[1].pma[0], 0);
    const ulong32 att_r4 = add(E_RX_ATT, 10, 20, 6, triplets[2].gid, 0);
    record(triplets[3].gid)->name = "pma3_x0";
    const ulong32 deser_x0 = add(E_RX, 10, 31, 4, triplets[3].pma[0], 0);
    open_bank(48);
    triplet_blocks(305, 305);
    ASMGX_VELMORV_MODEL model;
    struct CASE {
        long32 arch_index;
        int atom_type;
        ulong32 gid;
        bool direct;
        WRITES writes;
    };
    int n = 0;
    for (const CASE& c :
         {CASE{0, A_RX_DESER, deser_l2, true, {{9, 1}}}, CASE{0, A_RX_DESER, deser_r2, true, {{2, 1}}},
          CASE{0, A_RX_DESER, deser_l2, false, {}}, CASE{1, 3116, att_r4, false, {{4, 1}}},
          CASE{0, 3116, att_r4, false, {}}}) {
        GROUP g = make(4474, 492, c.arch_index);
        CDB_ATOM_NODE* atom = place(c.atom_type, "a" + std::to_string(n++), c.gid);
        settings.set_bool(atom->get_id(), 610, c.direct);
        feed(g, atom, -1, 0);
        EXPECT_EQ(g.writes(), c.writes) << n;
    }
    // A triplet whose name tells no side gives no block index: the run stops (the choice made where the
    // index was left undefined).
    GROUP unnamed = make(4474, 492, 0);
    CDB_ATOM_NODE* x0 = place(A_RX_DESER, "x0", deser_x0);
    settings.set_bool(x0->get_id(), 610, true);
    EXPECT_INTERNAL_ERROR(feed(unnamed, x0, -1, 0),
                          "the PMA triplet's ICD name holds none of pma_r, pmaatt_r and pma_l", TAG);
    // The channel reference-clock select writes at the triplet of its channel, but not 27 or 28.
    struct SELECT {
        long32 arch_index;
        int value;
        WRITES writes;
    };
    for (const SELECT& c : {SELECT{1, 5, {{1, 5}}}, SELECT{0, 5, {}}, SELECT{1, 27, {}}, SELECT{1, 28, {}}}) {
        CDB_ATOM_NODE* pcs = place(703, "pcs" + std::to_string(n++), triplets[1].pma[1]);
        settings.set_enum(pcs->get_id(), 4934, c.value);
        GROUP g = make(3144, 305, c.arch_index);
        feed(g, pcs, 4, 313);
        EXPECT_EQ(g.writes(), c.writes) << c.arch_index << " " << c.value;
    }
}

TEST_F(ASMGX_PM_PMA3_SEL_TEST, PclkSelectBySourceAtomTypeAndTheOutputItIsUsedAs) {
    make_bank(48, 1, 1);
    open_bank(48);
    struct CASE {
        int source_type, port;
        WRITES writes;
    };
    int n = 0;
    for (const CASE& c : {CASE{698, 7727, {{6, 1}}}, CASE{693, 7727, {{6, 0}}}, CASE{705, 7757, {{6, 3}}},
                          CASE{705, 7727, {}}, CASE{1, 7727, {}}}) {
        CDB_ATOM_NODE* pclk = atoms.add_atom(1, "pclk" + std::to_string(n));
        CDB_ATOM_NODE* source = atoms.add_atom(c.source_type, "source" + std::to_string(n++));
        atoms.connect(source, OP(c.port), 0, pclk, IP(69), 0);
        source->get_output_term_by_type(OP(c.port), 0)->add_usage(OP(c.port));
        GROUP g = make(3145, 315);
        feed(g, pclk, 6, 315);
        EXPECT_EQ(g.writes(), c.writes) << c.source_type << " " << c.port;
    }
}

TEST(ASMGX_REFCLK_SELECT_TEXT, LineNamesAndNumbersGiveTheSelectValue) {
    EXPECT_EQ(astr_get_cdb_cdr_refclk_select_enum_by_string("REF_IQCLK0"), 3);
    EXPECT_EQ(astr_get_cdb_cdr_refclk_select_enum_by_string("REF_IQCLK10"), 16);
    EXPECT_EQ(astr_get_cdb_cdr_refclk_select_enum_by_string("rx_iqclk1"), 6);
    EXPECT_EQ(astr_get_cdb_cdr_refclk_select_enum_by_string("CDB_CDR_REFCLK_SELECT_RX_IQCLK10"), 25);
    EXPECT_EQ(astr_get_cdb_cdr_refclk_select_enum_by_string("REF_IQCLK11"), -1);
    EXPECT_EQ(astr_get_cdb_cdr_refclk_select_enum_by_string(""), -1);
}

} // namespace

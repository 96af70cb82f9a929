// The RLX IV transceiver model: its optional gid maps, the octal and orphan PCS maps, the IQ-tap map, the
// physical location record, the conversions by relation and the used feedback multiplexers.
#include "asmgx_fixture.h"

#include "asmgx_rlxiv_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "bitsbase/asmdb_arch_group.h"
#include "msgcore/msg_post.h"

#include <map>
#include <memory>
#include <tuple>

using namespace zen_test;

namespace {

class ASMGX_RLXIV_TEST : public ASMGX_TEST {
protected:
    static constexpr int E_ORPHAN = 792, E_FB_MUX = 796, E_OCTAL = 791, E_IQ_MUX = 704, E_IQ_ROW_MUX = 705,
                         E_TAP_CENTER = 807, E_TAP_CORNER = 808;

    // The die of `quad_count` quads of four channels, with the RLX IV element kinds (none placed) and an X
    // range of 20 (half 10).
    void make_rlxiv_die(int quad_count) {
        make_xcvr_die(32, std::vector<bool>(static_cast<std::size_t>(quad_count), true), 4);
        for (int element : {E_ORPHAN, E_FB_MUX, E_OCTAL, E_IQ_MUX, E_IQ_ROW_MUX, E_TAP_CENTER, E_TAP_CORNER})
            data->add_element(DEV_ELEMENT_ENUM(element));
        data->add_location(DEV_LOCATION_X).set_int_data(1, 20);
    }
    ulong32 block(int element, long32 x, long32 y, int list) {
        const ulong32 gid = add(element, x, y, 0, 0xFFFFFFFFu, 1);
        lists[list].push_back(gid);
        return gid;
    }
    void open_model() {
        open_xcvr(32);
        model = std::make_unique<ASMGX_RLXIV_MODEL>();
    }
    void TearDown() override {
        model.reset();
        ASMGX_TEST::TearDown();
    }
    // A fresh die for the next case of a test.
    void restart() {
        TearDown();
        lists.clear();
        quads.clear();
        SetUp();
    }

    std::unique_ptr<ASMGX_RLXIV_MODEL> model;
};

TEST_F(ASMGX_RLXIV_TEST, OrphanAndFeedbackMuxMapsLoadOnlyWhenTheDieHasThoseElements) {
    make_rlxiv_die(1);
    lists[256].push_back(add(E_OCTAL, 30, 0, 0, 0xFFFFFFFFu, 1)); // listed, but no element 792 on the die
    lists[290].push_back(add(E_OCTAL, 30, 1, 0, 0xFFFFFFFFu, 1));
    open_model();
    EXPECT_INTERNAL_ERROR(model->get_block_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE(256)),
                          "cache_iter != this->m_gidmap_block_cache.end()", "ASMGX");
    EXPECT_INTERNAL_ERROR(model->get_block_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE(290)),
                          "cache_iter != this->m_gidmap_block_cache.end()", "ASMGX");
    restart();
    make_rlxiv_die(1);
    block(E_ORPHAN, 30, 0, 256);
    block(E_FB_MUX, 30, 1, 290);
    open_model();
    EXPECT_EQ(model->get_block_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE(256))->size(), 1u);
    EXPECT_EQ(model->get_block_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE(290))->size(), 1u);
}

TEST_F(ASMGX_RLXIV_TEST, LogicalPcsBlocksFillOctalsAndOrphansInLocationOrder) {
    // Octals and orphans alternate; without orphans each octal takes eight in a row.
    for (bool orphans : {true, false}) {
        SCOPED_TRACE(orphans ? "octals and orphans" : "octals only");
        make_rlxiv_die(6);
        block(E_OCTAL, 30, 10, 255); // listed out of location order: the map sorts them
        block(E_OCTAL, 30, 0, 255);
        if (orphans) {
            block(E_ORPHAN, 31, 0, 256);
            block(E_ORPHAN, 31, 10, 256);
        }
        open_model();
        for (int type : {218, 219})
            for (long32 logical = 0; logical < 24; ++logical) {
                const long32 octal = model->convert_index(logical, ASMDB_ARCH_GROUP_BLOCK_TYPE(type),
                                                          ASMDB_ARCH_GROUP_BLOCK_TYPE(255));
                const long32 orphan = model->convert_index(logical, ASMDB_ARCH_GROUP_BLOCK_TYPE(type),
                                                           ASMDB_ARCH_GROUP_BLOCK_TYPE(256));
                if (orphans) {
                    // octal 0 (index 1 of the list): 0-7, orphan 0: 8-11, octal 1: 12-19, orphan 1: 20-23
                    const long32 want_octal = logical < 8 ? 1 : logical >= 12 && logical < 20 ? 0 : -1;
                    const long32 want_orphan = logical >= 8 && logical < 12 ? 0 : logical >= 20 ? 1 : -1;
                    EXPECT_EQ(octal, want_octal) << type << " " << logical;
                    EXPECT_EQ(orphan, want_orphan) << type << " " << logical;
                } else {
                    EXPECT_EQ(octal, logical < 8 ? 1 : logical < 16 ? 0 : -1) << type << " " << logical;
                    EXPECT_EQ(orphan, -1);
                }
            }
        restart();
    }
}

TEST_F(ASMGX_RLXIV_TEST, PcsListTooShortForTheOctalsIsAnInternalErrorNotAReadPastTheEnd) {
    make_rlxiv_die(1); // four logical PCS blocks of each kind
    block(E_OCTAL, 30, 0, 255);
    EXPECT_INTERNAL_ERROR(open_model(), "logical PCS blocks do not fill the octal and orphan PCS groups",
                          "ASMGX");
}

TEST_F(ASMGX_RLXIV_TEST, IqCoreMuxAtTheMiddleIsLeftAndATapAtTheMiddleServesNeitherSide) {
    make_rlxiv_die(1);
    const ulong32 middle_mux = block(E_IQ_ROW_MUX, 10, 0, 0);
    const ulong32 right_mux = block(E_IQ_ROW_MUX, 15, 0, 0);
    const ulong32 middle_tap = block(E_TAP_CORNER, 10, 0, 260);
    const ulong32 left_tap = block(E_TAP_CORNER, 5, 0, 260);
    const ulong32 right_tap = block(E_TAP_CORNER, 18, 0, 260);
    open_model();
    const std::map<unsigned int, unsigned int> want = {{middle_mux, left_tap}, {right_mux, right_tap}};
    EXPECT_EQ(model->get_iqtap_map(), want);
    (void)middle_tap;
    unsigned int gid = DEV_ILLEGAL_GLOBAL_ID;
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE type = BLOCK_NO_TYPE;
    model->convert_iqtap_re_to_phys_iqtap(right_mux, &gid, &index, &type);
    EXPECT_EQ(gid, right_tap);
    EXPECT_EQ(type, ASMDB_ARCH_GROUP_BLOCK_TYPE(260));
    EXPECT_EQ(index, 2);
    EXPECT_INTERNAL_ERROR(model->convert_iqtap_re_to_phys_iqtap(right_mux, &gid, &index, &type),
                          "(*dest_block_type) == BLOCK_NO_TYPE", "ASMGX");
}

TEST_F(ASMGX_RLXIV_TEST, LocationRecordOfQuadsChannelsAndUnlocatedElements) {
    make_rlxiv_die(2);
    record(quads[1].gid)->data.set_int_data(20, 16);
    const ulong32 kind_790 = add(790, 12, 0, 0, 0xFFFFFFFFu, 1);
    const ulong32 kind_792 = add(E_ORPHAN, 12, 0, 0, 0xFFFFFFFFu, 1);
    open_model();
    struct CASE {
        ulong32 gid;
        int quad;
        int quad_type;
        int channel;
    };
    for (const CASE& c : {CASE{quads[1].gid, 1, ASMGX_ATOM_INFO::ASMGX_UQ, -1},
                          CASE{quads[0].gid, 0, ASMGX_ATOM_INFO::ASMGX_QUAD_WITHOUT_KIND, -1},
                          CASE{quads[1].channels[2].rx_pma, 1, ASMGX_ATOM_INFO::ASMGX_UQ, 2},
                          CASE{quads[0].channels[3].tx_pcs, 0, ASMGX_ATOM_INFO::ASMGX_QUAD_WITHOUT_KIND, 3},
                          CASE{kind_790, -1, ASMGX_ATOM_INFO::ASMGX_QUAD_UNDETERMINED, -1}}) {
        ASMGX_ATOM_INFO info;
        model->get_physical_hssi_information(c.gid, info);
        EXPECT_EQ(info.quad, c.quad) << c.gid;
        EXPECT_EQ(info.quad_type, c.quad_type) << c.gid;
        EXPECT_EQ(info.channel, c.channel) << c.gid;
        EXPECT_EQ(info.cmu_channel, -1) << c.gid;
        EXPECT_TRUE(info.upper_half) << c.gid; // x 10 or 12 of a range of 20
    }
    // 792 is not among the kinds located by their own id.
    ASMGX_ATOM_INFO info;
    EXPECT_INTERNAL_ERROR(model->get_physical_hssi_information(kind_792, info), "Unhandled atom", "ASMGX");
    // A receiver PMA at a CMU channel needs a central implementation.
    record(quads[0].channels[0].rx_pma)->data.set_bool_data(DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, true);
    EXPECT_INTERNAL_ERROR(
        model->get_physical_hssi_information(quads[0].channels[0].rx_pma, info),
        "(phys_impl == DEV_PHYS_IMPL_HSSI_CENTRAL) || (phys_impl == DEV_PHYS_IMPL_CENTRAL) || "
        "(phys_impl == DEV_PHYS_IMPL_CENTRAL_ENHANCED) || (phys_impl == "
        "DEV_PHYS_IMPL_CENTRAL_REGULAR)",
        "ASMGX");
}

TEST_F(ASMGX_RLXIV_TEST, ConversionByRelationAndTheUsedFeedbackMuxes) {
    make_rlxiv_die(1);
    open_model();
    const auto Q = ASMGX_ATOM_INFO::ASMGX_QUAD_UNDETERMINED;
    const auto B = [](int n) { return ASMDB_ARCH_GROUP_BLOCK_TYPE(n); };
    EXPECT_INTERNAL_ERROR(
        model->convert_index(5, B(228), B(257), Q),
        "(quad_type == ASMGX_ATOM_INFO::ASMGX_UQ) || (quad_type == ASMGX_ATOM_INFO::ASMGX_DQ)", "ASMGX");
    EXPECT_INTERNAL_ERROR(model->convert_index(5, B(72), B(254), Q),
                          "Unsupported block type: Cannot convert the specified block type.", "ASMGX");
    EXPECT_INTERNAL_ERROR(model->convert_index(-1, B(218), B(66), Q), "source_index != -1", "ASMGX");
    EXPECT_EQ(model->convert_index(5, B(228), B(228), Q), 5);
    EXPECT_EQ(model->convert_index(3, B(220), B(66), Q), 0); // by the shared maps
    EXPECT_EQ(model->get_used_fb_mux_at(0), -1);
    model->add_fb_mux_to_used(4);
    model->add_fb_mux_to_used(4);
    EXPECT_EQ(model->get_num_used_fb_mux(), 2u);
    EXPECT_EQ(model->get_used_fb_mux_at(1), 4);
    EXPECT_EQ(model->get_used_fb_mux_at(2), -1);
}

// The feedback multiplexer of a central PLL of an upper quad: one 548 hop from channel 2 gives 1, three
// hops stop the run.
TEST_F(ASMGX_RLXIV_TEST, FeedbackMuxFollowsTheHopsOfThePllFeedbackPath) {
    for (int hops : {1, 3}) {
        SCOPED_TRACE(hops);
        make_rlxiv_die(1);
        data->add_element(DEV_ELEMENT_ENUM(809));
        block(809, 2, 0, 261);
        const ulong32 right_fb = block(809, 18, 0, 261);
        record(quads[0].gid)->data.set_int_data(20, 16);
        const ulong32 site = add(E_PLL, 12, 1, 1, quads[0].gid, 470);
        record(site)->data.set_int_data(DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, 0);
        record(site)->data.set_bool_data(DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, true);
        open_model();
        CDB_ATOM_NODE* pll = place(T_PLL, "pll", site);
        CDB_ATOM_NODE* source = place(T_RX_PMA, "rx_pma", quads[0].channels[2].rx_pma);
        atoms.connect(source, DB_OUTPUT_PORT_TYPE(5), 0, pll, DB_INPUT_PORT_TYPE(911), 0);
        CDB_RE_NODE* pll_re = re.add_node(1000, site, pll);
        std::vector<CDB_RE_NODE*> path = {re.add_node(1001, quads[0].channels[2].rx_pma, source)};
        for (int i = 0; i < hops; ++i)
            path.push_back(re.add_node(548, 0xFFFFFF00u + static_cast<ulong32>(i)));
        path.push_back(re.add_node(554, 0xFFFFFFF0u));
        re.connect_chain(path);
        re.connect(path.back(), pll_re,
                   pll->get_input_term_by_type(DB_INPUT_PORT_TYPE(911), 0)->get_port_index());
        ASMDB_RECORDING_ARCH_GROUP db_group(ASMDB_ARCH_GROUP_TYPE(2537), ASMDB_ARCH_GROUP_BLOCK_TYPE(261),
                                            -1);
        db_group.set_bit_layout(0, 32, true);
        std::unique_ptr<ASM_ARCH_GROUP> group(asmgx_search_for_arch_groups(&db_group, nullptr, nullptr));
        ASSERT_NE(group, nullptr);
        if (hops == 3) {
            EXPECT_INTERNAL_ERROR(group->process_atom(pll, streams), "(num_hops > 0) && (num_hops < 3)",
                                  "ASMGX");
        } else {
            group->process_atom(pll, streams);
            ASSERT_EQ(db_group.log().size(), 1u);
            EXPECT_EQ(db_group.log()[0].index, 1u); // the multiplexer on the PLL's (right) half
            EXPECT_EQ(db_group.log()[0].value, 1u);
            EXPECT_EQ(model->get_used_fb_mux_at(0), 1);
            (void)right_fb;
        }
        restart();
    }
}

// A PLL clock through an IQ tap: the tap's position less 4 is the group index of 2541, and an IQ input of
// type 548 at index 3 selects line 11, written at the physical tap's index.
TEST_F(ASMGX_RLXIV_TEST, IqTapSelectWritesTheIqLineAtThePhysicalTap) {
    make_rlxiv_die(1);
    const ulong32 mux = block(E_IQ_ROW_MUX, 15, 0, 0);
    record(mux)->location.set_location(DEV_LOCATION_INDEX, 6);
    const ulong32 tap = block(E_TAP_CORNER, 18, 0, 260);
    const ulong32 iq_line = add(548, 15, 1, 0, 0xFFFFFFFFu, 0);
    record(iq_line)->location.set_location(DEV_LOCATION_INDEX, 3);
    open_model();
    CDB_ATOM_NODE* pll = place(8, "pll", quads[0].channels[0].pll); // a core PLL
    CDB_ATOM_NODE* clock = place(T_RX_PMA, "clock", quads[0].channels[0].rx_pma);
    atoms.connect(clock, DB_OUTPUT_PORT_TYPE(5), 0, pll, DB_INPUT_PORT_TYPE(7), 0);
    CDB_RE_NODE* pll_re = re.add_node(1000, quads[0].channels[0].pll, pll);
    std::vector<CDB_RE_NODE*> path = {re.add_node(548, iq_line), re.add_node(553, mux),
                                      re.add_node(256, 0xFFFFFFF0u)};
    re.connect_chain(path);
    re.connect(path.back(), pll_re, pll->get_input_term_by_type(DB_INPUT_PORT_TYPE(7), 0)->get_port_index());
    for (int type : {2541, 2538}) {
        SCOPED_TRACE(type);
        ASMDB_RECORDING_ARCH_GROUP db_group(ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(260), 2);
        db_group.set_bit_layout(0, 32, true);
        std::unique_ptr<ASM_ARCH_GROUP> group(asmgx_search_for_arch_groups(&db_group, nullptr, nullptr));
        ASSERT_NE(group, nullptr);
        group->process_atom(pll, streams);
        if (type == 2541) {
            ASSERT_EQ(db_group.log().size(), 1u);
            EXPECT_EQ(db_group.log()[0].index, 0u); // the only corner tap
            EXPECT_EQ(db_group.log()[0].value, 11u);
        } else {
            EXPECT_TRUE(db_group.log().empty()); // 2538 takes a corner-tap routing element (552)
        }
    }
    (void)tap;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The port maps

namespace {

using IN_ROW = ASMGX_RLXIV_MODEL::ASMGX_RLXIV_INPUT_PORT_MAP_INFO;
using OUT_ROW = ASMGX_RLXIV_MODEL::ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO;

ASMGX_ATOM_INFO located(int element, int impl, int channel, int cmu_channel) {
    ASMGX_ATOM_INFO info;
    info.element = DEV_ELEMENT_ENUM(element);
    info.phys_impl = impl;
    info.channel = channel;
    info.cmu_channel = cmu_channel;
    return info;
}

// The element and implementation a located transceiver element can have, by whether it sits at a channel
// (c), at a CMU channel (k) or outside both (-): what the location record gives.
bool located_key(int element, int impl, int channel, int cmu) {
    const char where = channel >= 0 ? 'c' : cmu >= 0 ? 'k' : '-';
    if (channel > 3 || cmu > 1 || (channel >= 0 && cmu >= 0))
        return false;
    struct KEY {
        int element, impl;
        char where;
    };
    static const KEY KEYS[] = {
        {589, 1, '-'},   {695, 1, '-'},   {587, 474, '-'}, {194, 474, '-'}, {587, 459, '-'}, {194, 470, 'k'},
        {194, 469, 'c'}, {692, 459, 'k'}, {692, 458, 'c'}, {694, 459, 'k'}, {694, 458, 'c'}, {696, 465, 'k'},
        {696, 466, 'k'}, {696, 465, '-'}, {696, 464, 'c'}, {691, 1, 'c'},   {693, 1, 'c'}};
    for (const KEY& key : KEYS)
        if (key.element == element && key.impl == impl && key.where == where)
            return true;
    return false;
}

} // namespace

TEST_F(ASMGX_RLXIV_TEST, PortMapsHoldTheirRowsKeyedAsTheLocationRecordKeysElements) {
    EXPECT_EQ(ASMGX_RLXIV_MODEL::input_port_size, 360);
    EXPECT_EQ(ASMGX_RLXIV_MODEL::output_port_size, 342);
    const IN_ROW& in_end = *ASMGX_RLXIV_MODEL::input_end();
    const OUT_ROW& out_end = *ASMGX_RLXIV_MODEL::output_end();
    EXPECT_EQ(std::make_tuple(in_end.phy_port, in_end.element, in_end.phys_impl, in_end.input_port_type,
                              in_end.observable_port_type, in_end.channel, in_end.cmu_channel),
              std::make_tuple(670, 1802, 573, 9224, 9983, -1, -1));
    EXPECT_EQ(std::make_tuple(out_end.phy_port, out_end.element, out_end.phys_impl, out_end.output_port_type,
                              out_end.channel, out_end.cmu_channel),
              std::make_tuple(670, 1802, 573, 9983, -1, -1));
    // Every row is keyed by what the location record of an element can be, and rows that share a key and
    // port choose by their translator (a row without one would take every bit first). The one CMU-channel
    // difference: the divider's port-668 row of CMU channel 1 is of implementation 466 in both maps.
    std::map<std::tuple<int, int, int, int, int>, int> untranslated;
    std::map<std::tuple<int, int, int, int, int>, int> rows_of_key;
    auto check = [&](const char* map, int index, int phy_port, int element, int impl, int port, int channel,
                     int cmu, bool translated) {
        SCOPED_TRACE(std::string(map) + " row " + std::to_string(index));
        EXPECT_NE(phy_port, 670);
        EXPECT_TRUE(located_key(element, impl, channel, cmu)) << element << "/" << impl;
        const auto key =
            std::make_tuple(std::string(map) == "input" ? 0 : 1, element, impl, port, channel * 10 + cmu);
        ++rows_of_key[key];
        if (!translated)
            ++untranslated[key];
    };
    for (int i = 0; i < ASMGX_RLXIV_MODEL::input_port_size - 1; ++i) {
        const IN_ROW& r = ASMGX_RLXIV_MODEL::ASMGX_RLXIV_INPUT_PORT_MAP_INFO_LIST[i];
        check("input", i, r.phy_port, r.element, r.phys_impl, r.input_port_type, r.channel, r.cmu_channel,
              r.translator != nullptr);
    }
    for (int i = 0; i < ASMGX_RLXIV_MODEL::output_port_size - 1; ++i) {
        const OUT_ROW& r = ASMGX_RLXIV_MODEL::ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO_LIST[i];
        check("output", i, r.phy_port, r.element, r.phys_impl, r.output_port_type, r.channel, r.cmu_channel,
              r.translator != nullptr);
        if (r.element == 696 && r.cmu_channel == 1) {
            EXPECT_EQ(r.phys_impl, r.output_port_type == 668 ? 466 : 465) << r.phy_port;
        }
    }
    for (const auto& entry : rows_of_key)
        if (entry.second > 1) {
            EXPECT_EQ(untranslated[entry.first], 0)
                << std::get<1>(entry.first) << " port " << std::get<3>(entry.first);
        }
}

TEST_F(ASMGX_RLXIV_TEST, PortMapIteratorsStayOnTheTerminatorAndCompareRowsByPhysicalPort) {
    ASMGX_RLXIV_MODEL::input_iterator end = ASMGX_RLXIV_MODEL::input_end();
    ASMGX_RLXIV_MODEL::input_iterator it = end;
    EXPECT_TRUE(it++ == end);
    EXPECT_TRUE(++it == end);
    EXPECT_FALSE(it != end);
    // Rows 154 of channel 0 are one physical bus: different positions that `!=` does not tell apart.
    ASMGX_RLXIV_MODEL::input_iterator bus = ASMGX_RLXIV_MODEL::input_begin();
    while (bus->phy_port != 154)
        ++bus;
    ASMGX_RLXIV_MODEL::input_iterator next = bus;
    ++next;
    EXPECT_EQ(next->phy_port, 154);
    EXPECT_FALSE(next != bus);
    EXPECT_FALSE(next == bus);
    int rows = 0;
    for (ASMGX_RLXIV_MODEL::output_iterator o = ASMGX_RLXIV_MODEL::output_begin();
         o != ASMGX_RLXIV_MODEL::output_end(); ++o)
        ++rows;
    EXPECT_EQ(rows, 341);
}

namespace {

class ASMGX_RLXIV_PORTS_TEST : public ASMGX_RLXIV_TEST {
protected:
    void SetUp() override {
        ASMGX_RLXIV_TEST::SetUp();
        make_rlxiv_die(1);
        open_model();
    }
    // The first row of (physical port, port type) of an element.
    template <class IT> IT row(IT it, IT end, int phy_port, int element, int port) {
        for (; it != end; ++it)
            if (it->phy_port == phy_port && it->element == element && port_of(*it) == port)
                return it;
        ADD_FAILURE() << "no row " << phy_port << " " << port;
        return end;
    }
    static int port_of(const IN_ROW& r) { return r.input_port_type; }
    static int port_of(const OUT_ROW& r) { return r.output_port_type; }

    // The answer of one row: the physical bit, or -1 when the row declines.
    int input_bit(CDB_ATOM_NODE* atom, const ASMGX_ATOM_INFO& info, int phy_port, int port, int logical) {
        auto it = row(ASMGX_RLXIV_MODEL::input_begin(), ASMGX_RLXIV_MODEL::input_end(), phy_port,
                      static_cast<int>(info.element), port);
        int physical = -99;
        const bool served =
            model->physical_port_lookup_match(it, atom, info, DB_INPUT_PORT_TYPE(port), logical, physical);
        return served ? physical : -1;
    }
    int output_bit(CDB_ATOM_NODE* atom, const ASMGX_ATOM_INFO& info, int phy_port, int port, int logical) {
        auto it = row(ASMGX_RLXIV_MODEL::output_begin(), ASMGX_RLXIV_MODEL::output_end(), phy_port,
                      static_cast<int>(info.element), port);
        int physical = -99;
        const bool served =
            model->physical_port_lookup_match(it, atom, info, DB_OUTPUT_PORT_TYPE(port), logical, physical);
        return served ? physical : -1;
    }
    // The rows of a map that serve one bit of a port.
    template <class IT, class PORT>
    std::vector<int> serving(IT it, IT end, CDB_ATOM_NODE* atom, const ASMGX_ATOM_INFO& info, PORT port,
                             int logical) {
        std::vector<int> rows;
        for (; it != end; ++it) {
            int physical = -1;
            if (model->physical_port_lookup_match(it, atom, info, port, logical, physical))
                rows.push_back(it->phy_port * 100 + physical);
        }
        return rows;
    }
    CDB_ATOM_NODE* pcs(int type, ulong32 width, bool double_data) {
        CDB_ATOM_NODE* atom =
            place(type, type == T_TX_PCS ? "tx_pcs" : "rx_pcs",
                  type == T_TX_PCS ? quads[0].channels[0].tx_pcs : quads[0].channels[0].rx_pcs);
        settings.set_uint(atom->get_id(), 38, width);
        settings.set_bool(atom->get_id(), 57, double_data);
        return atom;
    }
};

} // namespace

TEST_F(ASMGX_RLXIV_PORTS_TEST, DataBusTranslatorsPlaceEachLaneOnItsPhysicalLane) {
    struct CASE {
        bool input;
        ulong32 width;
        bool double_data;
        int phy_port, port, logical, physical;
    };
    const CASE cases[] = {
        // transmitter data, 11-bit lanes: 10-bit mode, 8-bit mode (nothing past 32), 16-bit double mode
        {true, 10, false, 154, 19, 29, 31},
        {true, 10, false, 154, 19, 30, 33},
        {true, 10, false, 154, 19, 39, 42},
        {true, 8, false, 154, 19, 32, -1},
        {true, 8, false, 154, 19, 9, 12},
        {true, 16, true, 154, 19, 12, 26},
        {true, 20, true, 154, 19, 19, 31},
        {true, 20, true, 154, 19, 20, -1},
        // transmitter control bits: 16-bit double mode lanes 0 and 1 only; none in 10-bit modes
        {true, 16, true, 154, 484, 1, 31},
        {true, 16, true, 154, 484, 2, -1},
        {true, 8, false, 154, 485, 3, 43},
        {true, 10, false, 154, 223, 0, -1},
        // receiver data and status, 16-bit lanes
        {false, 8, false, 163, 3, 31, 55},
        {false, 10, false, 163, 3, 39, 57},
        {false, 16, true, 163, 3, 15, 39},
        {false, 20, true, 163, 3, 19, 41},
        {false, 20, false, 163, 426, 3, 61},
        {false, 20, true, 163, 426, 1, 45},
        {false, 20, true, 163, 426, 2, -1},
        // PIPE status: 16-bit mode
        {false, 16, false, 163, 428, 1, 14},
        {false, 16, false, 163, 428, 3, 30},
        {false, 16, true, 163, 428, 2, 45},
        {false, 8, false, 163, 428, 2, -1},
        // the pattern flags
        {false, 8, false, 147, 413, 0, 1},
        {false, 8, false, 147, 413, 7, 3},
        {false, 8, false, 147, 410, 5, 2},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.port) + " width " + std::to_string(c.width) + " bit " +
                     std::to_string(c.logical));
        CDB_ATOM_NODE* atom = pcs(c.input ? T_TX_PCS : T_RX_PCS, c.width, c.double_data);
        const ASMGX_ATOM_INFO info = located(c.input ? 693 : 691, 1, 0, -1);
        EXPECT_EQ(c.input ? input_bit(atom, info, c.phy_port, c.port, c.logical)
                          : output_bit(atom, info, c.phy_port, c.port, c.logical),
                  c.physical);
    }
}

TEST_F(ASMGX_RLXIV_PORTS_TEST, TransmitterPmaDataIsMappedInPmaDirectModeOnly) {
    CDB_ATOM_NODE* pma = place(T_TX_PMA, "tx_pma", quads[0].channels[0].tx_pma);
    settings.set_uint(pma->get_id(), 121, 16);
    const ASMGX_ATOM_INFO info = located(694, 458, 0, -1);
    settings.set_bool(pma->get_id(), 371, true);
    EXPECT_EQ(input_bit(pma, info, 297, 19, 9), 11);
    EXPECT_EQ(input_bit(pma, info, 297, 19, 16), -1);
    settings.set_bool(pma->get_id(), 371, false);
    for (int logical : {0, 9})
        EXPECT_EQ(input_bit(pma, info, 297, 19, logical), -1);
    // A row without translator keeps the bit; the observable outputs 43, 853 and 864 show bit 0 only.
    EXPECT_EQ(input_bit(pma, located(692, 458, 2, -1), 293 + 32, 890, 5), 5);
    EXPECT_TRUE(
        model->observable_port_lookup_match(pma, info, DB_INPUT_PORT_TYPE(19), 0, DB_OUTPUT_PORT_TYPE(853)));
    EXPECT_FALSE(
        model->observable_port_lookup_match(pma, info, DB_INPUT_PORT_TYPE(19), 1, DB_OUTPUT_PORT_TYPE(853)));
    EXPECT_TRUE(
        model->observable_port_lookup_match(pma, info, DB_INPUT_PORT_TYPE(19), 7, DB_OUTPUT_PORT_TYPE(9983)));
}

TEST_F(ASMGX_RLXIV_PORTS_TEST, EachBitOfAReceiverOrSpreadPortHasExactlyOneRow) {
    // The receiver's PMA-direct and PCS rows take turns by the flag, for every channel; a CMU channel has
    // no PCS, so only its PMA-direct rows.
    for (bool pma_direct : {false, true})
        for (int place_at = 0; place_at < 6; ++place_at) {
            SCOPED_TRACE(std::to_string(place_at) + (pma_direct ? " PMA-direct" : " PCS"));
            const bool cmu = place_at >= 4;
            CDB_ATOM_NODE* pma = place(T_RX_PMA, "rx_pma", quads[0].channels[place_at % 4].rx_pma);
            settings.set_bool(pma->get_id(), 371, pma_direct);
            const ASMGX_ATOM_INFO info =
                located(692, cmu ? 459 : 458, cmu ? -1 : place_at, cmu ? place_at - 4 : -1);
            const std::size_t want = cmu && !pma_direct ? 0 : 1;
            for (int port : {221, 488})
                EXPECT_EQ(serving(ASMGX_RLXIV_MODEL::input_begin(), ASMGX_RLXIV_MODEL::input_end(), pma, info,
                                  DB_INPUT_PORT_TYPE(port), 0)
                              .size(),
                          want)
                    << port;
            for (int port : {22, 430})
                EXPECT_EQ(serving(ASMGX_RLXIV_MODEL::output_begin(), ASMGX_RLXIV_MODEL::output_end(), pma,
                                  info, DB_OUTPUT_PORT_TYPE(port), 0)
                              .size(),
                          want)
                    << port;
        }
    // The CMU's spread ports: logical bit n on one row each.
    CDB_ATOM_NODE* cmu = place(T_CMU, "cmu", quads[0].cmu);
    const ASMGX_ATOM_INFO info = located(587, 459, -1, -1);
    const std::map<int, std::vector<int>> want = {{249, {16000, 19900, 23800, 27700}},
                                                  {251, {15200, 19100, 23000, 26900, 28800, 28801}},
                                                  {460, {30600, 32200, 33800, 35400, 10900, 12300}}};
    for (const auto& entry : want)
        for (std::size_t logical = 0; logical < 6; ++logical) {
            const std::vector<int> rows =
                serving(ASMGX_RLXIV_MODEL::input_begin(), ASMGX_RLXIV_MODEL::input_end(), cmu, info,
                        DB_INPUT_PORT_TYPE(entry.first), static_cast<int>(logical));
            EXPECT_EQ(rows, logical < entry.second.size() ? std::vector<int>{entry.second[logical]}
                                                          : std::vector<int>{})
                << entry.first << " bit " << logical;
        }
}

TEST_F(ASMGX_RLXIV_PORTS_TEST, PllClockRowServesTheLogicalClockOfTheCmuMapOnly) {
    CDB_ATOM_NODE* cmu = place(T_CMU, "cmu", quads[0].cmu);
    model->process_atom(cmu, streams);
    CDB_ATOM_NODE* pll = place(T_PLL, "pll", quads[0].channels[0].pll);
    settings.set_uint(pll->get_id(), 39, 1);
    std::vector<int> vector(20, 0);
    vector[13] = 9; // the PLL's entries are 10 to 19
    settings.set_enum_vector(cmu->get_id(), 5, vector);
    const ASMGX_ATOM_INFO info = located(194, 469, 0, -1);
    for (int logical = 0; logical < 10; ++logical)
        EXPECT_EQ(input_bit(pll, info, 303, 7, logical), logical == 3 ? 0 : -1) << logical;
    settings.set_enum_vector(cmu->get_id(), 5, std::vector<int>(12, 0));
    EXPECT_INTERNAL_ERROR(input_bit(pll, info, 303, 7, 0),
                          "Found inconsistent CMU_PLL physical <--> logical mapping vector size", "ASMGX");
    // The divider's clock row serves a PLL of kind 14 only.
    settings.set_enum(pll->get_id(), 35, 14);
    EXPECT_EQ(input_bit(pll, info, 302, 668, 0), 0);
    settings.set_enum(pll->get_id(), 35, 2);
    EXPECT_EQ(input_bit(pll, info, 302, 668, 0), -1);
}

TEST_F(ASMGX_RLXIV_PORTS_TEST, MalformedAtomsAndRowsAreRefusedNamingTheFault) {
    CDB_ATOM_NODE* tx = pcs(T_TX_PCS, 10, false);
    const ASMGX_ATOM_INFO tx_info = located(693, 1, 0, -1);
    EXPECT_INTERNAL_ERROR(input_bit(tx, tx_info, 154, 19, 40), "logical_port_index < 40", "ASMGX");
    EXPECT_INTERNAL_ERROR(input_bit(tx, tx_info, 154, 223, 4), "logical_port_index < 4", "ASMGX");
    settings.set_uint(tx->get_id(), 38, 12);
    EXPECT_INTERNAL_ERROR(input_bit(tx, tx_info, 154, 19, 0), "unsupported channel mode", "ASMGX");
    // A receiver row whose physical port is neither path's.
    CDB_ATOM_NODE* pma = place(T_RX_PMA, "rx_pma", quads[0].channels[0].rx_pma);
    settings.set_bool(pma->get_id(), 371, false);
    auto it = row(ASMGX_RLXIV_MODEL::input_begin(), ASMGX_RLXIV_MODEL::input_end(), 134, 692, 221);
    IN_ROW moved = *it;
    moved.phy_port = 135;
    ASMGX_RLXIV_MODEL::input_iterator odd(&moved);
    int physical = 0;
    EXPECT_INTERNAL_ERROR(model->physical_port_lookup_match(odd, pma, located(692, 458, 0, -1),
                                                            DB_INPUT_PORT_TYPE(221), 0, physical),
                          "unknown phy_port for the PMA-direct or PCS path of a receiver", "ASMGX");
    // The PMA-direct flag decides the PCS-side port of a receiver atom.
    DB_INPUT_PORT_TYPE port = DB_INPUT_PORT_TYPE(221);
    model->translate_rx_pcs_pma_atom(pma, true, port);
    EXPECT_EQ(static_cast<int>(port), 221);
    model->translate_rx_pcs_pma_atom(pma, false, port);
    EXPECT_EQ(static_cast<int>(port), 9224);
}

TEST_F(ASMGX_RLXIV_PORTS_TEST, ReceiverOutputToCoreAndPcsDeclinesOnItsDataAndStopsOnItsClock) {
    CDB_ATOM_NODE* pma = place(T_RX_PMA, "rx_pma", quads[0].channels[0].rx_pma);
    settings.set_bool(pma->get_id(), 371, true);
    CDB_ATOM_NODE* core = place(7, "core", add(7, 1, 1, 0, 0xFFFFFFFFu, 0));
    CDB_ATOM_NODE* pcs_side = place(7, "pcs_side", add(7, 1, 2, 0, 0xFFFFFFFFu, 0));
    for (int port : {22, 677}) {
        atoms.connect(pma, DB_OUTPUT_PORT_TYPE(port), 0, core, DB_INPUT_PORT_TYPE(port), 0);
        atoms.connect(pma, DB_OUTPUT_PORT_TYPE(port), 0, pcs_side, DB_INPUT_PORT_TYPE(port), 0);
    }
    CDB_RE_NODE* pma_re = re.add_node(692, quads[0].channels[0].rx_pma, pma);
    CDB_RE_NODE* core_re = re.add_node(191, 0xFFFFFFF1u);
    CDB_RE_NODE* pcs_re = re.add_node(1457, 0xFFFFFFF2u);
    for (int port : {22, 677}) {
        re.connect(pma_re, core_re, static_cast<unsigned>(port), DB_OUTPUT_PORT_TYPE(port));
        re.connect(pma_re, pcs_re, static_cast<unsigned>(port), DB_OUTPUT_PORT_TYPE(port));
    }
    const ASMGX_ATOM_INFO info = located(692, 458, 0, -1);
    // The data output's own rows choose by the flag: the PMA-direct row of channel 0.
    EXPECT_EQ(serving(ASMGX_RLXIV_MODEL::output_begin(), ASMGX_RLXIV_MODEL::output_end(), pma, info,
                      DB_OUTPUT_PORT_TYPE(22), 0),
              std::vector<int>{25500});
    // Through the PMA-direct translator, data to both sides declines and a clock to both sides stops.
    OUT_ROW data_row =
        *row(ASMGX_RLXIV_MODEL::output_begin(), ASMGX_RLXIV_MODEL::output_end(), 257, 692, 677);
    data_row.output_port_type = 22;
    ASMGX_RLXIV_MODEL::output_iterator data_it(&data_row);
    int physical = 0;
    EXPECT_FALSE(model->physical_port_lookup_match(data_it, pma, info, DB_OUTPUT_PORT_TYPE(22), 0, physical));
    EXPECT_INTERNAL_ERROR(output_bit(pma, info, 257, 677, 0),
                          "can't drive core\t(PMA direct\tmode) and PCS simultaneously", "ASMGX");
}

TEST_F(ASMGX_RLXIV_PORTS_TEST, TheAtomPhaseMapsEachUsedPortOfAMappedElement) {
    CDB_ATOM_NODE* pma = place(T_RX_PMA, "rx_pma", quads[0].channels[1].rx_pma);
    CDB_ATOM_NODE* core = place(7, "core", add(7, 1, 1, 0, 0xFFFFFFFFu, 0));
    atoms.connect(core, DB_OUTPUT_PORT_TYPE(0), 0, pma, DB_INPUT_PORT_TYPE(890), 0);
    atoms.connect(pma, DB_OUTPUT_PORT_TYPE(885), 0, core, DB_INPUT_PORT_TYPE(1), 0);
    atoms.connect(pma, DB_OUTPUT_PORT_TYPE(5), 0, core, DB_INPUT_PORT_TYPE(2), 0); // no row: inside the block
    MSG_LOG::clear();
    model->process_atom(pma, streams);
    std::vector<std::string> lines;
    for (const MSG_DEBUG_LINE& line : MSG_LOG::debug_lines())
        lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"PORT_MAP: rx_pma input 890[0] -> physical port 309[0]",
                                               "PORT_MAP: rx_pma output 885[0] -> physical port 268[0]"}));
}

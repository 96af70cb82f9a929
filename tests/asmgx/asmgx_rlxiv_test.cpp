// The RLX IV transceiver model: its optional gid maps, the octal and orphan PCS maps, the IQ-tap map, the
// physical location record, the conversions by relation and the used feedback multiplexers.
#include "asmgx_fixture.h"

#include "asmgx_rlxiv_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "bitsbase/asmdb_arch_group.h"

#include <memory>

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

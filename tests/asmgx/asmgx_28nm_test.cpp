// The 28 nm transceiver model: the row/column layout, the four clock networks, the family models and the
// clock-network setting groups, over a bank built in memory (one or two columns of PMA triplets, each
// holding three PMA channels and three PCS channels, and one fractional PLL per triplet row).
#include "asmgx_28nm_fixture.h"

#include "asm_host_module.h"
#include "asmcc_chip_model_export.h"
#include "asmcc_netlist_faq.h"
#include "atomnet/cdb_atom_node.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_die.h"
#include "dynload/thr_drl.h"

#include <map>
#include <memory>

using namespace zen_test;

namespace {

std::vector<RCLAYOUT_t> six_elements() {
    std::vector<RCLAYOUT_t> records;
    unsigned gid = 1;
    for (unsigned x : {90u, 10u})
        for (unsigned y : {0u, 1u, 2u}) {
            RCLAYOUT_t r;
            r.gid = gid++;
            r.x = x;
            r.y = y;
            records.push_back(r);
        }
    return records;
}

// gid of the element at (x, y) in six_elements().
unsigned gid_at(unsigned x, unsigned y) {
    return (x == 90 ? 1 : 4) + y;
}

TEST(ASMGX_28NM_LAYOUT, RowsRunFromTheOriginsEndAndColumnsByX) {
    ASMGX_28NM_RCLAYOUT top(ASMGX_28NM_RCLAYOUT::ORIGIN_TOP);
    EXPECT_EQ(top.layout(six_elements()), 1);
    EXPECT_EQ(top.get_num_cols(), 2u);
    EXPECT_EQ(top.get_num_rows(), 3u);
    const RCLAYOUT_t* r = top.get_rclayout(gid_at(10, 2));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::make_pair(r->row, r->col), std::make_pair(0u, 0u));
    EXPECT_EQ(top.get_rclayout(gid_at(10, 0))->row, 2u);
    EXPECT_EQ(std::make_pair(top.get_rclayout(gid_at(90, 2))->row, top.get_rclayout(gid_at(90, 2))->col),
              std::make_pair(0u, 1u));
    ASMGX_28NM_RCLAYOUT bottom(ASMGX_28NM_RCLAYOUT::ORIGIN_BOTTOM);
    bottom.layout(six_elements());
    EXPECT_EQ(bottom.get_rclayout(gid_at(10, 0))->row, 0u);
    // A copy indexes its own records.
    const ASMGX_28NM_RCLAYOUT copy = bottom;
    EXPECT_EQ(copy.get_rclayout(gid_at(90, 1))->row, 1u);
    EXPECT_NE(copy.get_rclayout(gid_at(90, 1)), bottom.get_rclayout(gid_at(90, 1)));
    EXPECT_EQ(copy.get_rclayout(77), nullptr);
}

TEST(ASMGX_28NM_LAYOUT, ThreeColumnsNoElementsAndAGapInAColumnStop) {
    std::vector<RCLAYOUT_t> three = six_elements();
    three[0].x = 50;
    ASMGX_28NM_RCLAYOUT layout;
    EXPECT_INTERNAL_ERROR(layout.layout(three), "(xs.size() == 1) || (xs.size() == 2)", TAG);
    EXPECT_INTERNAL_ERROR(layout.layout({}), "(xs.size() == 1) || (xs.size() == 2)", TAG);
    // A column without an element at one of the rows would shift the numbering after it.
    std::vector<RCLAYOUT_t> gap = six_elements();
    gap.pop_back();
    EXPECT_INTERNAL_ERROR(layout.layout(gap), "every column holds one element at each row", TAG);
}

TEST(ASMGX_28NM_NETWORKS, XnclkRoutesUpAndDownThroughTheSixpacks) {
    ASMGX_28NM_BASE_MODEL_XNCLK_NETWK up;
    up.init_sides(8, 1);
    ASSERT_EQ(up.side(1).size(), 4u);
    EXPECT_TRUE(up.side(0).empty());
    ASMGX_28NM_BASE_MODEL_XNCLK_NETWK::SIDE side = up.side(1);
    up.add_route(side, 1, 6);
    EXPECT_EQ(side[0].x6_driver_enable[1], 1u);
    EXPECT_EQ(side[0].xn_up_sel, 2u);
    for (int k : {1, 2, 3})
        EXPECT_EQ(side[k].xn_up_sel, 3u) << k;
    ASMGX_28NM_BASE_MODEL_XNCLK_NETWK::SIDE down = up.side(1);
    up.add_route(down, 6, 1);
    EXPECT_EQ(down[3].x6_driver_enable[0], 1u);
    EXPECT_EQ(down[2].xn_dn_sel, 1u);
    EXPECT_EQ(down[1].xn_dn_sel, 3u);
    EXPECT_EQ(down[0].xn_dn_sel, 3u);
    EXPECT_EQ(down[3].xn_dn_sel, 0u);
    ASMGX_28NM_BASE_MODEL_XNCLK_NETWK::SIDE within = up.side(1);
    up.add_route(within, 4, 5);
    EXPECT_EQ(within[2].x6_driver_enable[0], 1u);
    EXPECT_EQ(within[2].xn_up_sel + within[2].xn_dn_sel, 0u);
}

// Exposes the protected operations of the base networks.
struct HCLK : ASMGX_28NM_BASE_MODEL_HCLK_NETWK {
    using ASMGX_28NM_BASE_MODEL_HCLK_NETWK::m_sides;
};
struct FFPLL : ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK {
    using ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK::m_sides;
};

TEST(ASMGX_28NM_NETWORKS, HclkRouteFromACmuPllAndTheUndrivenLineTiedToTheFirstTriplet) {
    HCLK hclk;
    hclk.init_sides(4, 1);
    hclk.add_route(hclk.m_sides[1], false, 4, 10);
    const auto& side = hclk.m_sides[1];
    EXPECT_EQ(side[1].cmu_pll_src[1], 1u);
    EXPECT_EQ(side[2].hclk_top_out_driver, 2u);
    EXPECT_EQ(side[3].hclk_top_out_driver, 2u);
    EXPECT_EQ(side[3].hclk_pcs_driver[1], 1u);
    EXPECT_EQ(side[1].hclk_top_out_driver, 0u);
    // No route: triplet 0 drives, the others take the line from below.
    HCLK empty;
    empty.init_sides(3, 2);
    empty.process_end_of_phase();
    for (int s : {0, 1}) {
        EXPECT_EQ(empty.m_sides[s][0].cmu_pll_src[0], 1u);
        EXPECT_EQ(empty.m_sides[s][1].hclk_top_out_driver, 2u);
        EXPECT_EQ(empty.m_sides[s][2].hclk_top_out_driver, 2u);
    }
}

TEST(ASMGX_28NM_NETWORKS, FfpllRoutesSetTheBusOfTheSourceRowAndEmptySidesGetDrivers) {
    FFPLL ff;
    ff.init_sides(8, 1);
    auto& side = ff.m_sides[1];
    ff.add_route(side, 2, 5);
    EXPECT_EQ(side[2].ffpll_drv_en, 1u);
    for (int k : {3, 4, 5})
        EXPECT_EQ(side[k].iqclk_direction[1], 1u) << k;
    ff.add_route(side, 5, 2);
    EXPECT_EQ(side[5].ffpll_drv_en, 1u);
    for (int k : {5, 4, 3})
        EXPECT_EQ(side[k].iqclk_direction[0], 2u) << k;
    // Four rows without routes: bus 1 from row 0 upwards, bus 0 from row 1 (down to row 0, up above).
    FFPLL four;
    four.init_sides(4, 1);
    four.process_end_of_phase();
    const auto& f = four.m_sides[1];
    EXPECT_EQ(f[0].ffpll_drv_en, 1u);
    EXPECT_EQ(f[1].ffpll_drv_en, 1u);
    for (int k : {1, 2, 3})
        EXPECT_EQ(f[k].iqclk_direction[1], 1u) << k;
    EXPECT_EQ(f[1].iqclk_direction[0], 2u);
    EXPECT_EQ(f[2].iqclk_direction[0], 1u);
    EXPECT_EQ(f[3].iqclk_direction[0], 1u);
    FFPLL one;
    one.init_sides(1, 1);
    one.process_end_of_phase();
    EXPECT_EQ(one.m_sides[1][0].ffpll_drv_en, 1u);
    EXPECT_EQ(one.m_sides[1][0].iqclk_direction[0], 0u);
}

TEST(ASMGX_28NM_NETWORKS, IqtxrxclkSelectsDirectionsFixupAndTheFamilysLegalPairs) {
    ASMGX_VELMORV_MODEL_IQTXRXCLK_NETWK velmorv;
    velmorv.init_sides(3, 1);
    auto& v = velmorv.side(1);
    velmorv.set_side_state(v, 2, 1, 3, 2, -1, 2, 4);
    EXPECT_EQ(v[2].b_sel[1], 3);
    EXPECT_EQ(v[2].fpll_fb, 4);
    for (const auto& t : v)
        for (int line = 0; line < 9; ++line)
            EXPECT_EQ(t.direction[line], 0);
    ASMGX_SUNDRAV_MODEL_IQTXRXCLK_NETWK sundrav;
    sundrav.init_sides(3, 1);
    auto& s = sundrav.side(1);
    sundrav.set_side_state(s, 0, 0, 0, 2, 0, 0, 1);
    EXPECT_EQ(s[1].direction[1], 1);
    EXPECT_EQ(s[2].direction[1], 1);
    EXPECT_EQ(s[2].ch_fb[0], 1);
    sundrav.set_side_state(s, 2, 0, 0, 0, 0, 0, 2);
    EXPECT_EQ(s[2].direction[2], 2);
    EXPECT_EQ(s[1].direction[2], 2);
    EXPECT_INTERNAL_ERROR(sundrav.set_side_state(s, 0, 0, 0, 0, 0, 0, 6), "Illegal bus_line", TAG);
    EXPECT_INTERNAL_ERROR(sundrav.set_side_state(s, 0, 0, 0, 0, 0, 3, 1), "Illegal dst_path", TAG);
    // The a/b fixup.
    struct FIX {
        int a, b, fixed_a, fixed_b;
    };
    for (const FIX& c : {FIX{1, 5, 1, 1}, FIX{4, 5, 4, 5}, FIX{5, 5, 5, 5}, FIX{5, 0, 0, 0}}) {
        int a = c.a, b = c.b;
        velmorv.fixup_ab_sel(a, b);
        EXPECT_EQ(std::make_pair(a, b), std::make_pair(c.fixed_a, c.fixed_b)) << c.a << "," << c.b;
    }
    velmorv.verify_ab_sel(0, 0, 0, 5, 5);
    EXPECT_INTERNAL_ERROR(velmorv.verify_ab_sel(1, 2, 0, 0, 1),
                          "Illegal setting: (side, triplet, channel) = (1,2,0):  (iqtxrxclk_a_sel, "
                          "iqtxrxclk_b_sel) =(0,1)",
                          TAG);
    velmorv.verify_ab_sel(0, 0, 0, 2, 0);
    EXPECT_INTERNAL_ERROR(sundrav.verify_ab_sel(0, 0, 0, 2, 0),
                          "Illegal setting: (side, triplet, channel) = (0,0,0):  (iqtxrxclk_a_sel, "
                          "iqtxrxclk_b_sel) =(2,0)",
                          TAG);
}

// The channel index is an operation of the registered model, as the setting writers call it.
TEST_F(ASMGX_28NM_TEST, ChannelIndexIsAnOperationOfTheRegisteredModelReadFromTheChannelsSubBlockName) {
    make_bank(48, 1, 1);
    record(triplets[0].pma[0])->subblock = "HSSI_PMA_CH12";
    record(triplets[0].pma[1])->subblock = "PMA_L";
    const ulong32 rx_buf = add(E_RX_BUF, 10, 1, 3, triplets[0].pma[0], 0);
    open_bank(48);
    ASMGX_VELMORV_MODEL model;
    const ASMGX_28NM_BASE_MODEL* registered = ASM_MODEL::s_gx_model->get_28nm_base_model();
    ASSERT_EQ(registered, &model);
    EXPECT_EQ(registered->get_hssi_channel_index(triplets[0].pma[0]), 12u);
    EXPECT_EQ(registered->get_hssi_channel_index(rx_buf), 12u);
    EXPECT_EQ(registered->get_hssi_channel_index(triplets[0].pma[1]), 0u);
    EXPECT_INTERNAL_ERROR(registered->get_hssi_channel_index(0xFFFFFFFFu), "gid != DEV_ILLEGAL_GLOBAL_ID", TAG);
}

TEST_F(ASMGX_28NM_TEST, VelmorvModelPairsChannelsAndMapsTheAttElementsOfItsTriplets) {
    make_bank(48, 2, 1, 412);
    // Receivers and transmitters of triplet 0 at Y 10, 20 and 30 (indexes 7, 8, 9 and 4, 5, 6).
    const ulong32 t0 = triplets[0].gid;
    for (int i = 0; i < 3; ++i) {
        chip.blocks[add(E_RX, 10, 10 * (i + 1), 7, t0, 0)] = {7 + i, 348};
        chip.blocks[add(E_TX, 10, 10 * (i + 1), 8, t0, 0)] = {4 + i, 331};
    }
    const ulong32 rx_att = add(E_RX_ATT, 10, 0, 9, t0, 0);
    const ulong32 tx_att = add(E_TX_ATT, 10, 0, 10, t0, 0);
    open_bank(48);
    ASMGX_VELMORV_MODEL model;
    EXPECT_EQ(ASM_MODEL::s_gx_model, &model);
    EXPECT_EQ(model.get_28nm_base_model()->get_velmorv_model(), &model);
    EXPECT_INTERNAL_ERROR(model.get_sundrav_model(), "Illegal function call", TAG);
    std::vector<long> indexes = {99};
    model.get_pma_interface_indexes(rx_att, indexes, ASMDB_ARCH_GROUP_BLOCK_TYPE(348));
    EXPECT_EQ(indexes, (std::vector<long>{7, 8}));
    model.get_pma_interface_indexes(tx_att, indexes, ASMDB_ARCH_GROUP_BLOCK_TYPE(336));
    EXPECT_EQ(indexes, (std::vector<long>{5, 6}));
    EXPECT_INTERNAL_ERROR(model.get_pma_interface_indexes(tx_att, indexes, ASMDB_ARCH_GROUP_BLOCK_TYPE(331)),
                          "Unsuported att triplet block index", TAG);
    unsigned pma = 0;
    ASSERT_EQ(model.find_pma_channel_gid(triplets[1].pcs[2], &pma), 1);
    EXPECT_EQ(pma, triplets[1].pma[2]);
    EXPECT_EQ(model.find_pma_channel_gid(triplets[1].pma[2], &pma), 0);
}

TEST_F(ASMGX_28NM_TEST, AttListsOnlyOnTheirBaseDevices) {
    make_bank(48, 1, 1, 500);
    const ulong32 rx_att = add(E_RX_ATT, 10, 0, 9, triplets[0].gid, 0);
    open_bank(48);
    ASMGX_VELMORV_MODEL model;
    std::vector<long> indexes;
    EXPECT_INTERNAL_ERROR(model.get_pma_interface_indexes(rx_att, indexes, ASMDB_ARCH_GROUP_BLOCK_TYPE(347)),
                          "vec_iter != m_rx_att_to_pma_map.end()", TAG);
}

TEST_F(ASMGX_28NM_TEST, FourReceiversInATripletStopTheAttMap) {
    make_bank(48, 1, 1, 413);
    for (int i = 0; i < 4; ++i)
        add(E_RX, 10, 10 * (i + 1), 7, triplets[0].gid, 0);
    add(E_RX_ATT, 10, 0, 9, triplets[0].gid, 0);
    open_bank(48);
    EXPECT_INTERNAL_ERROR(ASMGX_VELMORV_MODEL(), "channel < 3", TAG);
}

// The filter asks for the fractional PLL's PLL block without the contained-only flag: an element outside
// any block is a fault of the device data and stops in the chip model's own check, where the flag would
// drop it without a word.
TEST_F(ASMGX_28NM_TEST, FractionalPllFilterKeepsTypesOneAndTwoInAPllBlockAndAsksForTheBlockNotContainedOnly) {
    make_bank(48, 1, 1);
    const ulong32 loose = add(E_FPLL, 50, 50, 0, 0xFFFFFFFFu, 0);
    const ulong32 block = add(E_PLL_BLOCK, 50, 60, 0, 0xFFFFFFFFu, 0);
    const ulong32 fpll = add(E_FPLL, 50, 60, 1, block, 0);
    open_bank(48);
    EXPECT_INTERNAL_ERROR(asmgx_fpll_layout_filter(&chip, proxy.get(), loose), "place_block->is_contained()",
                          "ASMCC");
    // A fractional PLL in a container of another kind has no PLL block.
    EXPECT_EQ(asmgx_fpll_layout_filter(&chip, proxy.get(), triplets[0].pma[0]), 0);
    for (const auto& c :
         {std::make_pair(0, 0), std::make_pair(1, 1), std::make_pair(2, 1), std::make_pair(3, 0)}) {
        chip.ff_types[block] = c.first;
        EXPECT_EQ(asmgx_fpll_layout_filter(&chip, proxy.get(), fpll), c.second) << c.first;
    }
}

TEST_F(ASMGX_28NM_TEST, NetworkGroupsSubscribeOnlyToAPrewiredNetlist) {
    make_bank(48, 4, 1);
    open_bank(48);
    ASMGX_VELMORV_MODEL model;
    triplet_blocks(305, 317);
    model.process_end_of_phase(streams);
    EXPECT_EQ(run_end(3164, 317), WRITES{});
    ASMCC_NETLIST_FAQ plain(ASMCC_SOURCE_NETLIST_TYPE(0), false, false, false, false);
    ASM_MODEL::s_netlist_faq = &plain;
    EXPECT_EQ(run_end(3164, 317), WRITES{});
    ASM_MODEL::s_netlist_faq = &prewired;
    EXPECT_EQ(run_end(3164, 317), (WRITES{{1, 0}, {3, 0}}));
}

TEST_F(ASMGX_28NM_TEST, XnclkGroupsWriteTheUpperTripletAndTheDriverEnableOfBoth) {
    make_bank(48, 4, 1);
    open_bank(48);
    ASM_MODEL::s_netlist_faq = &prewired;
    ASMGX_VELMORV_MODEL model;
    triplet_blocks(305, 317);
    auto* xn = model.get_velmorv_xnclk_netwk();
    auto& side = const_cast<ASMGX_28NM_BASE_MODEL_XNCLK_NETWK::SIDE&>(xn->side(1));
    xn->add_route(side, 1, 3);
    EXPECT_EQ(run_end(3164, 317), (WRITES{{1, 2}, {3, 3}}));
    EXPECT_EQ(run_end(3166, 317), (WRITES{{1, 1}, {3, 0}}));
    EXPECT_EQ(run_end(3166, 305), (WRITES{{0, 0}, {2, 0}}));
    triplet_blocks(317, 317);
    EXPECT_INTERNAL_ERROR(
        run_end(3165, 317),
        "(arch_block_type == BLOCK_PM_PMA3_BOT) || (arch_block_type == BLOCK_PM_PMA3_BOT_ATT) || "
        "(arch_block_type == BLOCK_PM_PMA3_BOT_PX5)",
        TAG);
}

TEST_F(ASMGX_28NM_TEST, HclkFfpllAndIqtxrxclkGroupsByTheirIndexRules) {
    make_bank(48, 2, 1);
    open_bank(48);
    ASM_MODEL::s_netlist_faq = &prewired;
    ASMGX_VELMORV_MODEL model;
    triplet_blocks(305, 305);
    // Channel rows run from the top: a CMU PLL at row 5 (lowest triplet) drives PCS row 2 (upper triplet).
    auto* hclk = model.get_velmorv_hclk_netwk();
    hclk->add_route(hclk->get_side(hclk->get_pma().get_rclayout(triplets[0].pma[0])), false, 5, 2);
    model.process_end_of_phase(streams);
    // Index 0 writes entry 2 at the third channel of each triplet, index 2 entry 0 at the first.
    EXPECT_EQ(run_end(3184, 305, 0), (WRITES{{1, 1}, {0, 0}}));
    EXPECT_EQ(run_end(3184, 305, 2), (WRITES{{1, 0}, {0, 0}}));
    EXPECT_EQ(run_end(3183, 305, -1), (WRITES{{1, 0}, {0, 1}}));
    EXPECT_INTERNAL_ERROR(run_end(3185, 305, 0), "index == -1", TAG);
    EXPECT_EQ(run_end(3185, 305, -1), (WRITES{{0, 1}, {1, 1}}));
    EXPECT_INTERNAL_ERROR(run_end(3173, 305, 9), "((index >= 0) && (index < 9))", TAG);
    // One write per triplet though three channels are walked.
    EXPECT_EQ(run_end(3167, 305), (WRITES{{0, 3}, {1, 3}}));
    EXPECT_EQ(run_end(3171, 305, 0), (WRITES{{0, 5}, {1, 5}}));
}

TEST_F(ASMGX_28NM_TEST, NetworkGroupsBindByBaseAndUserFamily) {
    make_bank(8, 2, 1);
    open_bank(8, 9);
    ASMGX_SUNDRAV_MODEL sundrav;
    EXPECT_INTERNAL_ERROR(run_end(3164, 317), "Unsupported user family", TAG);
    ASM_MODEL::s_user_family = DEV_FAMILY_ENUM(17);
    // A Sundra V model is not a Pellix V model.
    EXPECT_INTERNAL_ERROR(run_end(3164, 317), "Illegal function call", TAG);
    ASM_MODEL::s_user_family = DEV_FAMILY_ENUM(8);
    ASM_MODEL::s_netlist_faq = &prewired;
    triplet_blocks(305, 317);
    EXPECT_EQ(run_end(3164, 317), (WRITES{{1, 0}}));
    chip.default_ff_type = 2; // the Pellix V layout keeps type 2 only
    ASMGX_PELLIXV_MODEL pellixv;
    ASM_MODEL::s_user_family = DEV_FAMILY_ENUM(17);
    EXPECT_EQ(run_end(3164, 317), (WRITES{{1, 0}}));
    EXPECT_INTERNAL_ERROR(pellixv.get_sundrav_model(), "Illegal function call", TAG);
    // Base family 17 has no 28 nm networks.
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(17));
    EXPECT_INTERNAL_ERROR(run_end(3164, 317), "unknown family for ASMGX_PM_PMA3_XNCLK_NETWK", TAG);
}

TEST_F(ASMGX_28NM_TEST, ASecondPhaseStartsFromEmptyRecords) {
    make_bank(48, 4, 1);
    open_bank(48);
    ASM_MODEL::s_netlist_faq = &prewired;
    ASMGX_VELMORV_MODEL model;
    triplet_blocks(305, 317);
    auto* xn = model.get_velmorv_xnclk_netwk();
    xn->add_route(const_cast<ASMGX_28NM_BASE_MODEL_XNCLK_NETWK::SIDE&>(xn->side(1)), 1, 3);
    model.process_end_of_phase(streams);
    EXPECT_EQ(run_end(3164, 317), (WRITES{{1, 2}, {3, 3}}));
    ASSERT_EQ(model.query_beginning_of_phase(), 1);
    model.process_beginning_of_phase(streams);
    model.process_end_of_phase(streams);
    EXPECT_EQ(run_end(3164, 317), (WRITES{{1, 0}, {3, 0}}));
}

TEST_F(ASMGX_28NM_TEST, AtomsOfTheFamilysBlocksRecordTheirRoutes) {
    make_bank(48, 4, 1);
    data->add_element(DEV_ELEMENT_ENUM(E_PLACE));
    // Places inside triplet rows 1 and 3 (XNCLK), a PMA channel of row 0 and a PCS channel of row 3 (HCLK).
    const ulong32 in_row1 = add(E_PLACE, 10, 10, 20, triplets[1].gid, 0);
    const ulong32 in_row3 = add(E_PLACE, 10, 30, 20, triplets[3].gid, 0);
    const ulong32 in_pma = add(E_PLACE, 10, 1, 21, triplets[0].pma[0], 0);
    const ulong32 in_pcs = add(E_PLACE, 10, 31, 22, triplets[3].pcs[0], 0);
    open_bank(48);
    ASMGX_VELMORV_MODEL model;
    CDB_ATOM_NODE* src = place(1, "xn_src", in_row1);
    CDB_ATOM_NODE* dst = place(1, "xn_dst", in_row3);
    atoms.connect(src, OP(7738), 0, dst, IP(1), 0);
    CDB_ATOM_NODE* pll = place(709, "cmu", in_pma);
    settings.set_enum(pll->get_id(), 35, 9); // a CMU PLL
    CDB_ATOM_NODE* pcs = place(1, "pcs", in_pcs);
    atoms.connect(pll, OP(6858), 0, pcs, IP(1), 0);
    const auto feed = [&](CDB_ATOM_NODE* atom, int block_type) {
        ASM_MODEL::s_atom_asm_index = 0;
        ASM_MODEL::s_atom_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type);
        model.process_atom(atom, streams);
    };
    feed(src, 999); // not a block of the family's XNCLK sources
    EXPECT_EQ(model.get_velmorv_xnclk_netwk()->side(1)[0].xn_up_sel, 0u);
    feed(src, 318);
    EXPECT_EQ(model.get_velmorv_xnclk_netwk()->side(1)[0].xn_up_sel, 2u);
    EXPECT_EQ(model.get_velmorv_xnclk_netwk()->side(1)[1].xn_up_sel, 3u);
    // A PLL of the listed blocks that is neither CMU nor LC changes nothing.
    settings.set_enum(pll->get_id(), 35, 3);
    feed(pll, 323);
    EXPECT_EQ(model.get_velmorv_hclk_netwk()->side(1)[3].cmu_pll_src[0], 0u);
    settings.set_enum(pll->get_id(), 35, 9);
    feed(pll, 323);
    // HCLK rows run from the top: PMA row 0 lies in the highest triplet, the PCS channel in the lowest.
    const auto& hclk = model.get_velmorv_hclk_netwk()->side(1);
    EXPECT_EQ(hclk[3].cmu_pll_src[2], 1u);
    EXPECT_EQ(hclk[0].hclk_pcs_driver[2], 1u);
    EXPECT_EQ(hclk[1].hclk_top_out_driver, 1u);
    ASM_MODEL::s_atom_asm_index = -1;
    ASM_MODEL::s_atom_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(0);
}

// The Velmor V channel PLL (CDB_ATOM_VELMORV_CDR_PLL) in CMU mode drives the H line as a CMU PLL; in
// another mode it drives nothing.
TEST_F(ASMGX_28NM_TEST, AChannelPllInCmuModeDrivesTheHLine) {
    make_bank(48, 4, 1);
    data->add_element(DEV_ELEMENT_ENUM(E_PLACE));
    const ulong32 in_pma = add(E_PLACE, 10, 1, 21, triplets[0].pma[0], 0);
    const ulong32 in_pcs = add(E_PLACE, 10, 31, 22, triplets[3].pcs[0], 0);
    open_bank(48);
    ASMGX_VELMORV_MODEL model;
    CDB_ATOM_NODE* pll = place(673, "channel_pll", in_pma);
    CDB_ATOM_NODE* pcs = place(1, "pcs", in_pcs);
    atoms.connect(pll, OP(6858), 0, pcs, IP(1), 0);
    ASM_MODEL::s_atom_asm_index = 0;
    ASM_MODEL::s_atom_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(323);
    settings.set_enum(pll->get_id(), 35, 3);
    model.process_atom(pll, streams);
    EXPECT_EQ(model.get_velmorv_hclk_netwk()->side(1)[3].cmu_pll_src[2], 0u);
    settings.set_enum(pll->get_id(), 35, 9);
    model.process_atom(pll, streams);
    EXPECT_EQ(model.get_velmorv_hclk_netwk()->side(1)[3].cmu_pll_src[2], 1u);
    EXPECT_EQ(model.get_velmorv_hclk_netwk()->side(1)[0].hclk_pcs_driver[2], 1u);
    ASM_MODEL::s_atom_asm_index = -1;
    ASM_MODEL::s_atom_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(0);
}

TEST_F(ASMGX_28NM_TEST, AFractionalPllDrivesTheBusOfItsCountersRowPair) {
    make_bank(48, 4, 1);
    data->add_element(DEV_ELEMENT_ENUM(E_PLACE));
    // The fractional PLL of row 2, a counter above its block and a destination in triplet row 0.
    const ulong32 fpll_gid = data->find_gid(triplets[2].gid + 8)->gid;
    const ulong32 block = record(fpll_gid)->container;
    const ulong32 counter_gid = add(E_PLACE, 10, 21, 23, block, 0);
    const ulong32 in_row0 = add(E_PLACE, 10, 0, 20, triplets[0].gid, 0);
    open_bank(48);
    ASMDB_DIE die;
    die.add_index_relation("pl_ccnt_to_pl_ccnt_group_index", 5, 17);
    ASM_MODEL::register_asmdb_die(&die);
    ASMGX_VELMORV_MODEL model;
    CDB_ATOM_NODE* fpll = place(262, "fpll", fpll_gid);
    CDB_ATOM_NODE* counter = place(803, "counter", counter_gid);
    chip.atom_blocks[counter] = {5, 400};
    CDB_ATOM_NODE* dst = place(1, "dst", in_row0);
    atoms.connect(fpll, OP(4347), 0, counter, IP(1), 0);
    atoms.connect(counter, OP(4424), 0, dst, IP(1), 0);
    ASM_MODEL::s_atom_asm_index = 0;
    model.process_atom(fpll, streams);
    ASM_MODEL::s_atom_asm_index = -1;
    // Row 2 made even, plus 1 for a counter above its block: row 3 drives bus 0 down to row 0.
    const auto& side = model.get_velmorv_ffpll_clk_netwk()->side(1);
    EXPECT_EQ(side[3].ffpll_drv_en, 1u);
    for (int k : {3, 2, 1})
        EXPECT_EQ(side[k].iqclk_direction[0], 2u) << k;
    ASM_MODEL::register_asmdb_die(nullptr);
}

TEST_F(ASMGX_28NM_TEST, ReferenceClockDividersDrivenByAPinRecordTheirChannelsBufferAndCgb) {
    make_bank(48, 1, 1);
    data->add_element(DEV_ELEMENT_ENUM(E_PLACE));
    const ulong32 channel = triplets[0].pma[1];
    const ulong32 rx_buf = add(E_RX_BUF, 10, 2, 3, channel, 0);
    const ulong32 tx_cgb = add(E_TX_CGB, 10, 2, 4, channel, 0);
    const ulong32 div_place[2] = {add(E_PLACE, 10, 2, 30, channel, 0), add(E_PLACE, 10, 2, 31, channel, 0)};
    open_bank(48);
    ASMGX_VELMORV_MODEL model;
    CDB_ATOM_NODE* ibuf = atoms.add_atom(6, "ibuf");
    CDB_ATOM_NODE* core = atoms.add_atom(1, "core");
    CDB_ATOM_NODE* first = place(162, "div0", div_place[0]);
    CDB_ATOM_NODE* second = place(162, "div1", div_place[1]);
    CDB_ATOM_NODE* other = place(162, "div2", div_place[1]);
    atoms.connect(ibuf, OP(1), 0, first, IP(3259), 0);
    atoms.connect(ibuf, OP(1), 0, second, IP(3259), 0);
    atoms.connect(core, OP(1), 0, other, IP(3259), 0); // not driven by a pin: nothing recorded
    for (CDB_ATOM_NODE* atom : {first, second, other})
        model.process_atom(atom, streams);
    EXPECT_EQ(model.refclk_rx_buf_gids(), (std::vector<unsigned>{rx_buf, rx_buf}));
    EXPECT_EQ(model.refclk_tx_cgb_gids(), (std::vector<unsigned>{tx_cgb, tx_cgb}));
    EXPECT_EQ(model.enable_pma_tx_cgb(tx_cgb), 1);
    EXPECT_EQ(model.enable_pma_tx_cgb(rx_buf), 0);
    // The collections: every recorded buffer of the block type; the coupling of the first divider.
    chip.blocks[rx_buf] = {4, 500};
    chip.blocks[tx_cgb] = {6, 501};
    std::vector<long> indexes = {99};
    unsigned long value = 0;
    model.collect_pma_rx_buf_enum_settings(ASMDB_ARCH_GROUP_TYPE(2954), ASMDB_ARCH_GROUP_BLOCK_TYPE(500),
                                           indexes, value);
    EXPECT_EQ(indexes, (std::vector<long>{4, 4}));
    EXPECT_EQ(value, 1u);
    settings.set_enum(first->get_id(), 67, 3);
    settings.set_enum(second->get_id(), 67, 5);
    model.collect_pma_rx_buf_enum_settings(ASMDB_ARCH_GROUP_TYPE(2940), ASMDB_ARCH_GROUP_BLOCK_TYPE(500),
                                           indexes, value);
    EXPECT_EQ(value, 3u);
    EXPECT_INTERNAL_ERROR(model.collect_pma_rx_buf_enum_settings(
                              ASMDB_ARCH_GROUP_TYPE(2941), ASMDB_ARCH_GROUP_BLOCK_TYPE(500), indexes, value),
                          "ERROR: arch_type not supported for pma_rx_buf settings.", TAG);
    bool on = false;
    model.collect_dev_element_enum_settings(DEV_ELEMENT_ENUM(E_TX_CGB), ASMDB_ARCH_GROUP_TYPE(2877),
                                            ASMDB_ARCH_GROUP_BLOCK_TYPE(501), indexes, on);
    EXPECT_EQ(indexes, (std::vector<long>{6, 6}));
    EXPECT_TRUE(on);
    // A new phase starts from empty lists.
    model.process_beginning_of_phase(streams);
    EXPECT_TRUE(model.refclk_rx_buf_gids().empty());
}

TEST_F(ASMGX_28NM_TEST, LcPllAtbWorkaroundOnChannelTwoOfTheThirdTripletsOfBaseFamily48Only) {
    make_bank(48, 2, 1);
    const std::vector<ulong32> lc = lc_pll_sites(1, 700);
    open_bank(48);
    ASMGX_VELMORV_MODEL model;
    std::vector<long> indexes;
    unsigned long value = 99;
    EXPECT_EQ(model.set_lc_pll_atb_workaround_bit(ASMDB_ARCH_GROUP_TYPE(3076),
                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE(700), indexes, value),
              1);
    EXPECT_EQ(indexes, (std::vector<long>{1}));
    EXPECT_EQ(value, 6u);
    // Base family 8 never takes it; a base family 17 is no 28 nm family.
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(8));
    indexes.clear();
    EXPECT_EQ(model.set_lc_pll_atb_workaround_bit(ASMDB_ARCH_GROUP_TYPE(3076),
                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE(700), indexes, value),
              0);
    EXPECT_TRUE(indexes.empty());
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(17));
    EXPECT_INTERNAL_ERROR(model.is_part_of_lc_pll_atb_workaround(lc[0]),
                          "Unsupported base family for LC PLL ATB workaround", TAG);
}

TEST_F(ASMGX_28NM_TEST, AnInputFedThroughRoutingType602UnlessOnlyTheWalksEndHasIt) {
    struct CASE {
        std::vector<int> types; // from the source node to the node feeding the atom
        bool fed;
    };
    int n = 0;
    for (const CASE& c :
         {CASE{{602}, false}, CASE{{1, 602}, true}, CASE{{602, 1}, false}, CASE{{1, 1, 1}, false}}) {
        CDB_ATOM_NODE* atom = atoms.add_atom(1, "sink" + std::to_string(n++));
        CDB_ATOM_ITERM* iterm = atom->add_input_term(IP(5), 0);
        CDB_RE_NODE* sink = re.add_node(3, 0xFFFFFFFFu, atom);
        std::vector<CDB_RE_NODE*> chain;
        for (int type : c.types)
            chain.push_back(re.add_node(type, 0xFFFFFFFFu));
        chain.push_back(sink);
        re.connect_chain(chain);
        EXPECT_EQ(asmgx_is_fed_through_re_602(iterm), c.fed) << n;
    }
    EXPECT_INTERNAL_ERROR(asmgx_is_fed_through_re_602(nullptr), "atom_iterm != NULL", TAG);
}

TEST_F(ASMGX_28NM_TEST, TheHostBuildsThe28nmModelOnlyForADieWithChannels) {
    THR_DRL_HANDLE handle = thr_drl_load("bitsxcvr");
    ASSERT_NE(handle, nullptr);
    auto entry =
        reinterpret_cast<ASM_HOST_MODULE_ENTRY>(thr_drl_find_function(handle, ASM_HOST_MODULE_ENTRY_NAME));
    ASSERT_NE(entry, nullptr);
    const ASM_HOST_MODULE* module = entry();
    struct CASE {
        int base, user;
        bool bank;
        const char* model; // null: none
    };
    for (const CASE& c :
         {CASE{48, 48, true, "velmorv"}, CASE{48, 48, false, nullptr}, CASE{8, 8, true, "sundrav"},
          CASE{8, 17, true, "pellixv"}, CASE{8, 9, true, nullptr}}) {
        if (c.bank)
            make_bank(c.base, 1, 1);
        else
            make_device(c.base, "XV5");
        chip.default_ff_type = 2;
        open_bank(c.base, c.user);
        std::vector<ASM_MODEL*> models;
        module->create_models(nullptr, models);
        const std::string made = models.empty()                                  ? ""
                                 : dynamic_cast<ASMGX_VELMORV_MODEL*>(models[0]) ? "velmorv"
                                 : dynamic_cast<ASMGX_PELLIXV_MODEL*>(models[0]) ? "pellixv"
                                 : dynamic_cast<ASMGX_SUNDRAV_MODEL*>(models[0]) ? "sundrav"
                                                                                 : "other";
        EXPECT_EQ(made, c.model != nullptr ? c.model : "") << c.base << "/" << c.user;
        EXPECT_LE(models.size(), 1u);
        for (ASM_MODEL* m : models)
            delete m;
        ASM_MODEL::unregister_chip_model();
        release_context();
        proxy.reset();
        triplets.clear();
    }
}

} // namespace

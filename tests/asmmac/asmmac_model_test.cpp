// The MAC model (block models, placement of multipliers and mac_outs, output-row look-ups) and the
// single-MAC model's construction, mode test and look-ups.
#include "asmmac_model_fixture.h"

using namespace asmmac_model_test;
using SINGLE = ASM_SINGLE_MAC_MODEL;

class MacModel : public MAC_MODEL_TEST {};

TEST_F(MacModel, RowCountsFollowTheFamilyGeometry) {
    struct CASE {
        int family;
        ulong32 data_rows;
        ulong32 output_rows;
    };
    for (const CASE& c : {CASE{56, 4, 4}, CASE{6, 8, 8}, CASE{42, 16, 8}}) {
        set_up(c.family, 2, 4);
        TEST_SINGLE_MAC_MODEL model(korrin_table());
        EXPECT_EQ(model.get_num_data_rows(), c.data_rows) << c.family;
        EXPECT_EQ(model.get_num_output_rows(), c.output_rows) << c.family;
        EXPECT_FALSE(model.is_used());
    }
    set_up(56);
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(10));
    EXPECT_INTERNAL_ERROR(TEST_SINGLE_MAC_MODEL model(korrin_table()), "Unexpected family.", TAG);
}

TEST_F(MacModel, KorrinBuildsOneModelPerBlockAndOtherFamiliesStopClearly) {
    set_up(56, 3, 4);
    {
        ASM_MAC_MODEL mac;
        EXPECT_EQ(std::distance(mac.get_single_mac_model_begin(), mac.get_single_mac_model_end()), 3);
        const SINGLE* model = mac.get_single_mac_model(2);
        ASSERT_NE(dynamic_cast<const ASM_SINGLE_MAC_MODEL_KRN*>(model), nullptr);
        EXPECT_EQ(model->get_mode(0), ASM_MAC_MODE_UNSET);
        EXPECT_EQ(model->get_base_width(0), 0u);
        EXPECT_EQ(model->get_num_data_rows(), 4u);
        EXPECT_INTERNAL_ERROR(mac.get_single_mac_model(3), "iter != m_mac_models.end()", TAG);
        EXPECT_EQ(mac.query_atom(), 1);
        EXPECT_EQ(mac.query_end_of_phase(), 1);
        EXPECT_EQ(mac.query_beginning_of_phase(), 0);
        EXPECT_EQ(mac.query_routing_element(), 0);
    }
    set_up(56);
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(10));
    EXPECT_INTERNAL_ERROR(ASM_MAC_MODEL mac, "Unexpected Family", TAG);
}

TEST_F(MacModel, DeviceWithoutDspBlocksBuildsNothingAndStopsOnAMultiplier) {
    set_up(56, 0);
    ASM_MAC_MODEL mac;
    EXPECT_EQ(mac.get_single_mac_model_begin(), mac.get_single_mac_model_end());
    mac.process_end_of_phase(streams);
    CDB_ATOM_NODE* m = atoms.add_atom(12, "m");
    place_node(12, 10, 20, 0, -1, m);
    CDB_ATOM_NODE* out = atoms.add_atom(13, "o");
    place_node(13, 11, 20, 0, -1, out);
    feed(m, out);
    EXPECT_INTERNAL_ERROR(mac.process_atom(m, streams), "Illegal multiplier location", TAG);
    // Atoms that are neither multipliers nor mac_outs are ignored.
    mac.process_atom(atoms.add_atom(2, "cell"), streams);
}

TEST_F(MacModel, MultiplierBlockAndRowFromItsPlace) {
    set_up(56, 2, 8);
    CDB_ATOM_NODE* out = mac_out(0, 0);
    ulong32 block = 9, row = 9, x = 0, y = 0;
    // At the block's own Y a Korrin multiplier is on row H - 2.
    CDB_ATOM_NODE* m = atoms.add_atom(12, "m");
    place_node(12, block_x(1), BLOCK_Y, 0, -1, m);
    feed(m, out);
    DEV_LOCATION loc;
    die->get_location(m->get_routing_element()->get_global_id(), loc);
    SINGLE::calculate_mac_stats_for_mult(m, loc, die.get(), block, row, x, y, CUT_MAC_MODE_OUTPUT_ONLY);
    EXPECT_EQ(block, 1u);
    EXPECT_EQ(row, 6u);
    EXPECT_EQ(x, static_cast<ulong32>(block_x(1)));
    EXPECT_EQ(y, static_cast<ulong32>(BLOCK_Y));
    // No block holds a multiplier beside the columns; two overlapping blocks both hold one.
    loc[DEV_LOCATION_X] = 99;
    EXPECT_INTERNAL_ERROR(
        SINGLE::calculate_mac_stats_for_mult(m, loc, die.get(), block, row, x, y, CUT_MAC_MODE_OUTPUT_ONLY),
        "Illegal multiplier location", TAG);
    add_block(block_x(1), BLOCK_Y + 4);
    refresh_die();
    loc[DEV_LOCATION_X] = block_x(1);
    loc[DEV_LOCATION_Y] = BLOCK_Y + 5;
    EXPECT_INTERNAL_ERROR(
        SINGLE::calculate_mac_stats_for_mult(m, loc, die.get(), block, row, x, y, CUT_MAC_MODE_OUTPUT_ONLY),
        "Illegal multiplier location", TAG);
}

TEST_F(MacModel, RowFromTheTopByFamily) {
    DEV_LOCATION atom, block;
    block[DEV_LOCATION_Y] = 20;
    atom[DEV_LOCATION_Y] = 20;
    struct CASE {
        int family;
        ulong32 row;
    };
    for (const CASE& c : {CASE{56, 2}, CASE{6, 3}, CASE{42, 3}, CASE{15, 3}, CASE{31, 4}}) {
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(c.family));
        EXPECT_EQ(ASM_MAC_MODEL::get_row_from_top(atom, block, 4), c.row) << c.family;
    }
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(10));
    EXPECT_INTERNAL_ERROR(ASM_MAC_MODEL::get_row_from_top(atom, block, 4), "Unexpected Family", TAG);
}

TEST_F(MacModel, TavixMacOutBlockIsSearchedFromItsYDownToYMinusThree) {
    set_up(6, 0);
    add_block(30, 17);
    add_block(30, 19);
    refresh_die();
    DEV_LOCATION o, m;
    o[DEV_LOCATION_X] = 30;
    o[DEV_LOCATION_Y] = 20;
    ASM_MAC_MODEL::convert_mac_out_loc_to_mac_loc(o, m);
    EXPECT_EQ(m[DEV_LOCATION_Y], 19); // Y - 1 comes before Y - 3
    o[DEV_LOCATION_Y] = 18;
    DEV_LOCATION m2;
    ASM_MAC_MODEL::convert_mac_out_loc_to_mac_loc(o, m2);
    EXPECT_EQ(m2[DEV_LOCATION_Y], 17);
    o[DEV_LOCATION_Y] = 24; // 24, 23, 22, 21: none
    DEV_LOCATION m3;
    EXPECT_INTERNAL_ERROR(ASM_MAC_MODEL::convert_mac_out_loc_to_mac_loc(o, m3), "found", TAG);
    // Korrin: the block is one column to the left; Calvex has no rule.
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(56));
    DEV_LOCATION k;
    ASM_MAC_MODEL::convert_mac_out_loc_to_mac_loc(o, k);
    EXPECT_EQ(k[DEV_LOCATION_X], 29);
    EXPECT_EQ(k[DEV_LOCATION_Y], 24);
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(30));
    EXPECT_INTERNAL_ERROR(ASM_MAC_MODEL::convert_mac_out_loc_to_mac_loc(o, k), "Unexpected Family", TAG);
}

TEST_F(MacModel, OutputRowMapsToItsBlockModelAndLocalRow) {
    set_up(56, 2, 8);
    ASM_MAC_MODEL mac;
    ulong32 local_row = 99;
    // Rows 0-7 belong to block 0, 8-15 to block 1, local row = sub-location.
    EXPECT_EQ(mac.map_row_index_to_single_mac_model(11, local_row), mac.get_single_mac_model(1));
    EXPECT_EQ(local_row, 3u);
    EXPECT_EQ(mac.map_row_index_to_single_mac_model(0, local_row), mac.get_single_mac_model(0));
    EXPECT_EQ(local_row, 0u);
}

TEST_F(MacModel, OutputRowWithoutItsBlockStops) {
    set_up(56, 1, 4);
    DEV_GID_RECORD* row = data->add_gid(m_next_gid++, DEV_ELEMENT_ENUM(282));
    row->location[DEV_LOCATION_X] = 50;
    row->location[DEV_LOCATION_Y] = BLOCK_Y;
    row->location[DEV_LOCATION_SUB_LOC] = 0;
    refresh_die();
    ASM_MAC_MODEL mac;
    ulong32 local_row = 0;
    EXPECT_INTERNAL_ERROR(mac.map_row_index_to_single_mac_model(4, local_row),
                          "mac_gid != DEV_ILLEGAL_GLOBAL_ID", TAG);
}

TEST_F(MacModel, ModeTestAsksTheWidthOnlyWhenTheModeMatches) {
    set_up(56);
    TEST_SINGLE_MAC_MODEL model(korrin_table());
    struct CASE {
        int block_type;
        ASM_MAC_MODE_ENUM mode;
        ulong32 width;
        bool expected;
    };
    const CASE cases[] = {
        {0, ASM_MAC_MODE_UNSET, 0, true},          {41, ASM_MAC_MODE_UNSET, 0, true},
        {105, ASM_MAC_MODE_OUTPUT_ONLY, 18, true}, {105, ASM_MAC_MODE_OUTPUT_ONLY, 9, false},
        {109, ASM_MAC_MODE_OUTPUT_ONLY, 9, true},  {106, ASM_MAC_MODE_ACCUM, 9, true},
        {108, ASM_MAC_MODE_TWO_ADDERS, 18, true},  {111, ASM_MAC_MODE_ONE_ADDER, 9, false},
        {112, ASM_MAC_MODE_36X36, 0, true},        {114, ASM_MAC_MODE_OUTPUT_ONLY_12X12, 12, true},
        {116, ASM_MAC_MODE_36X36_GRL, 0, true},    {117, ASM_MAC_MODE_DOUBLE, 0, true}};
    for (const CASE& c : cases) {
        model.mode = c.mode;
        model.width = c.width;
        EXPECT_EQ(model.is_mode(ASMDB_ARCH_GROUP_BLOCK_TYPE(c.block_type)), c.expected) << c.block_type;
    }
    model.mode = ASM_MAC_MODE_ACCUM;
    model.width_asked = 0;
    EXPECT_FALSE(model.is_mode(ASMDB_ARCH_GROUP_BLOCK_TYPE(105)));
    EXPECT_EQ(model.width_asked, 0);
    model.mode_asked = 0;
    EXPECT_TRUE(model.is_mode(ASMDB_ARCH_GROUP_BLOCK_TYPE(41)));
    EXPECT_EQ(model.mode_asked, 0);
    for (int type : {1, 40, 42, 104, 118})
        EXPECT_INTERNAL_ERROR(model.is_mode(ASMDB_ARCH_GROUP_BLOCK_TYPE(type)), "Unexpected MAC Mode", TAG);
}

TEST_F(MacModel, LookUpsCheckEveryIndexAndAnswerDefaultsForUnusedLines) {
    set_up(56, 2, 4, {{194, 0}});
    TEST_SINGLE_MAC_MODEL model(korrin_table());
    bool inverted = true;
    EXPECT_FALSE(model.look_up_port_stats(SINGLE::CLK, 3, inverted));
    EXPECT_FALSE(inverted);
    EXPECT_EQ(model.look_up_port_source(SINGLE::CE, 0), nullptr);
    EXPECT_FALSE(model.has_input_list(SINGLE::ADD_NSUB));
    EXPECT_FALSE(model.has_reg_stats_list(SINGLE::ADD_NSUB));
    EXPECT_TRUE(model.has_reg_stats_list(SINGLE::SIGN));
    EXPECT_EQ(model.look_up_row_output_logical_index(3, 17), ZEN_ALL_ONES);
    EXPECT_FALSE(model.look_up_row_data_stats(3, 17, inverted));
    EXPECT_FALSE(model.look_up_signal_reg_stats(SINGLE::SIGN, 1).ireg_known);
    struct ERROR_CASE {
        std::function<void()> call;
        const char* text;
    };
    const ERROR_CASE errors[] = {
        {[&] { model.look_up_port_source(SINGLE::ADD_NSUB, 0); }, "iter != m_mac_input_lists.end()"},
        {[&] { model.look_up_port_stats(SINGLE::CLK, 4, inverted); }, "line_index < source_lines.size()"},
        {[&] { model.look_up_row_data_source(4, 0); }, "row_index < m_row_data_lines.size()"},
        {[&] { model.look_up_row_data_stats(0, 18, inverted); }, "line_index < source_lines.size()"},
        {[&] { model.look_up_row_output_stats(4, 0, inverted); }, "row_index < m_row_outputs.size()"},
        {[&] { model.look_up_row_output_logical_index(0, 18); }, "driver_index < outputs.size()"},
        {[&] { model.look_up_row_reg_stats(4); }, "row_index < m_row_data_reg_stats.size()"},
        {[&] { model.look_up_signal_reg_stats(SINGLE::ZERO_ACC, 2); }, "line_index < reg_stats_list.size()"},
        {[&] { model.look_up_signal_reg_stats(SINGLE::CLK, 0); }, "iter != m_mac_reg_stats_lists.end()"},
        {[&] { model.look_up_reg_control_stats(SINGLE::ISELECT_CLK, 0); },
         "iter != m_mac_reg_control_lists.end()"},
        {[&] { model.get_reset_pipeline(0); }, "Shouldn't test for loadable accum here"},
        {[&] { model.get_num_rows(); }, "shouldnt be called here"},
        {[&] {
             bool found = false;
             model.look_up_cascade(0, found);
         },
         "Illegal family"},
    };
    for (const ERROR_CASE& e : errors)
        EXPECT_INTERNAL_ERROR(e.call(), e.text, TAG);
    SINGLE::REG_CONTROL_LIST controls(2, 7);
    model.add_reg_control_list(SINGLE::OSELECT_CLR, &controls);
    EXPECT_EQ(model.look_up_reg_control_stats(SINGLE::OSELECT_CLR, 1), 7u);
    EXPECT_INTERNAL_ERROR(model.look_up_reg_control_stats(SINGLE::OSELECT_CLR, 2),
                          "line_index < reg_control_list.size()", TAG);
}

TEST_F(MacModel, SharedLineMapsLiveAsLongAsTheLastModel) {
    set_up(56);
    auto first = std::make_unique<TEST_SINGLE_MAC_MODEL>(korrin_table());
    auto second = std::make_unique<TEST_SINGLE_MAC_MODEL>(korrin_table());
    first.reset();
    // Deleting one model must leave the maps of the others in place.
    ASSERT_NE(SINGLE::s_clk_logical_to_physical_map, nullptr);
    SINGLE::s_clk_logical_to_physical_map[3] = 2;
    EXPECT_EQ(second->look_up_physical(SINGLE::s_clk_logical_to_physical_map, 3), 2u);
    second.reset();
    EXPECT_EQ(SINGLE::s_clk_logical_to_physical_map, nullptr);
    EXPECT_EQ(SINGLE::s_ce_logical_to_physical_map, nullptr);
    EXPECT_EQ(SINGLE::s_clr_logical_to_physical_map, nullptr);
}

TEST_F(MacModel, EachLineMapIsBoundedByItsOwnLineCount) {
    set_up(56, 1, 8, {{195, 2}, {196, 4}, {197, 1}});
    TEST_SINGLE_MAC_MODEL model(korrin_table());
    long32* clk = SINGLE::s_clk_logical_to_physical_map;
    long32* ce = SINGLE::s_ce_logical_to_physical_map;
    long32* clr = SINGLE::s_clr_logical_to_physical_map;
    clk[3] = 1;
    ce[1] = 1;
    clr[0] = 0;
    EXPECT_EQ(model.look_up_physical(clk, 3), 1u);
    EXPECT_EQ(model.look_up_physical(ce, 1), 1u);
    EXPECT_EQ(model.look_up_physical(clr, 0), 0u);
    // The clear map has one line and the enable map two, whatever the clock count.
    EXPECT_INTERNAL_ERROR(
        model.look_up_physical(clr, 1),
        "logical_index < s_asm_const_cache->get_constant(ASMDB_DIRT_CONST_NUM_MAC_CLR_LINES, BLOCK_MAC)",
        TAG);
    EXPECT_INTERNAL_ERROR(
        model.look_up_physical(ce, 2),
        "logical_index < s_asm_const_cache->get_constant(ASMDB_DIRT_CONST_NUM_MAC_CE_LINES, BLOCK_MAC)", TAG);
    EXPECT_INTERNAL_ERROR(
        model.look_up_physical(clk, 4),
        "logical_index < s_asm_const_cache->get_constant(ASMDB_DIRT_CONST_NUM_MAC_CLK_LINES, BLOCK_MAC)",
        TAG);
    EXPECT_INTERNAL_ERROR(model.look_up_physical(clk, 0), "Illegal mac routing", TAG);
    EXPECT_INTERNAL_ERROR(model.look_up_physical(nullptr, 0), "logical_to_physical_map != NULL", TAG);
}

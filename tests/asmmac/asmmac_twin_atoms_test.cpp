// The Grendal and RLX models: multipliers and mac_outs, the register-control checks, the per-mode
// caching, rounding and saturation, and the two order dependences the models keep.
#include "asmmac_twin_fixture.h"

#include "atomsettings/cga_interface.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "msgcore/msg_post.h"

#include <functional>
#include <stdexcept>
#include <string>

using namespace asmmac_model_test;
using zen_test::refusal_of;
using SINGLE = ASM_SINGLE_MAC_MODEL;

namespace {

class TwinAtoms : public TWIN_TEST {};

const char* const FIXARA_TEXT = "Illegal Fixara 36x36 inmpelentation detected in the FPGA. \nThis design will "
                                "generate a valid sof file but the DSP configuration is not suported in Fixara\n";

// Two registers of one kind on a row driven from different lines are the design's fault, not the
// model's: the run is refused in one line naming the atom, the register and both lines.
TEST_F(TwinAtoms, RegistersOfARowOnDifferentLinesAreRefusedNamingTheAtom) {
    struct CASE {
        SINGLE::MAC_REG_CONTROL_TYPE fixed;
        unsigned clock, clear;
        const char* refusal;
    };
    // An earlier atom fixed the row's input-register line 0; the sign register sits on line 1.
    const CASE cases[] = {{SINGLE::ISELECT_CLK, 1, 0,
                           "its sign input register takes clock line 1 of its DSP block, where row 0's other "
                           "input registers take line 0; the input registers of a row share one clock"},
                          {SINGLE::ISELECT_CLR, 0, 1,
                           "its sign input register takes clear line 1 of its DSP block, where row 0's other "
                           "input registers take line 0; the input registers of a row share one clear"}};
    for (const CASE& c : cases) {
        set_up_twin(42, 1);
        GRENDAL model(TABLE_T());
        CDB_ATOM_NODE* m = twin_mult(0, 0);
        CDB_ATOM_NODE* out = twin_out(0, 0);
        feed_into(m, out, 12);
        ground_signs(m);
        drive_controls(m);
        CUT_MAC_UTIL::set_input_register(m, P(169), c.clock, c.clear);
        model.m_reg_controls[c.fixed][0] = 0;
        const std::string text = refusal_of([&] { model.process_atom_mac_mult(m, 0, 0, 0, BLOCK_Y); });
        EXPECT_EQ(text, "DSP multiplier atom \"" + m->get_name() + "\" (id " + std::to_string(m->get_id()) + "): " +
                            c.refusal);
    }
    // Without the earlier atom the sign fixes the line and the data register comes second.
    set_up_twin(42, 1);
    GRENDAL model(TABLE_T());
    CDB_ATOM_NODE* m = twin_mult(0, 0);
    CDB_ATOM_NODE* out = twin_out(0, 0);
    feed_into(m, out, 12);
    ground_signs(m);
    drive_controls(m);
    CUT_MAC_UTIL::set_input_register(m, P(169), 1, 0);
    CUT_MAC_UTIL::set_input_register(m, P(12), 0, 0);
    EXPECT_NE(refusal_of([&] { model.process_atom_mac_mult(m, 0, 0, 0, BLOCK_Y); })
                  .find("its data input register takes clock line 0 of its DSP block, where row 0's other input "
                        "registers take line 1"),
              std::string::npos);
}

TEST_F(TwinAtoms, RlxMultiplierOffItsRowsFirstPlaceStopsBeforeRecordingAnything) {
    set_up_twin(31, 1);
    RLX model(no_table());
    CDB_ATOM_NODE* m = twin_mult(0, 0);
    feed_into(m, twin_out(0, 0), 12);
    EXPECT_INTERNAL_ERROR(model.process_atom_mac_mult(m, 0, 1, 0, BLOCK_Y), "mult_z_loc == 0", TAG);
    EXPECT_FALSE(model.is_used());
    EXPECT_EQ(model.get_base_width(0), 0u);
}

TEST_F(TwinAtoms, OutputOnly18x18AtTheLastIndexWritesRowThreeOnGrendalAndStopsOnRlx) {
    set_up_twin(42, 1);
    GRENDAL model(TABLE_T());
    CDB_ATOM_NODE* out = twin_out(0, 0);
    model.cache_mac_out_input_signals_for_output_only_18x18_mode(out, 6);
    EXPECT_TRUE(model.m_sign_reg_stats[2].preg_known);
    EXPECT_TRUE(model.m_sign_reg_stats[3].preg_known);
    EXPECT_FALSE(model.m_sign_reg_stats[0].preg_known);
    EXPECT_TRUE(model.lines(SINGLE::ZERO_ACC)[1].is_used);
    EXPECT_FALSE(model.lines(SINGLE::ZERO_ACC)[0].is_used);
    EXPECT_TRUE(model.lines(SINGLE::SATAC)[3].is_used);

    set_up_twin(31, 1);
    RLX rlx_model(no_table());
    EXPECT_INTERNAL_ERROR(rlx_model.cache_mac_out_input_signals_for_output_only_18x18_mode(twin_out(0, 0), 6),
                          "Illegal MAC_OUT Index", TAG);
}

TEST_F(TwinAtoms, A36x36OutputRefusesADrivenRoundInputUnlessTheInternalTestModeProbesIt) {
    set_up_twin(42, 1);
    GRENDAL model(TABLE_T());
    CDB_ATOM_NODE* out = twin_out(0, 7);
    drive(out, 283, CDB_NET_NO_LITERAL_INDEX, 2, block_x(0), BLOCK_Y);
    EXPECT_INTERNAL_ERROR(model.cache_mac_out_input_signals_for_36x36_mult_mode(out, 0),
                          "atom_iterm->is_vcc_or_gnd()", TAG);

    set_up_twin(42, 1);
    zen_test::SCOPED_SWITCH test_mode("dsp_enable_internal_test_mode", "on");
    GRENDAL probed(TABLE_T());
    out = twin_out(0, 7);
    drive(out, 283, CDB_NET_NO_LITERAL_INDEX, 2, block_x(0), BLOCK_Y);
    probed.cache_mac_out_input_signals_for_36x36_mult_mode(out, 0);
    EXPECT_NE(probed.lines(SINGLE::ROUNDAC)[1].source_oterm, nullptr);
    EXPECT_TRUE(probed.stats(SINGLE::ROUNDAC)[1].ireg_known);
    EXPECT_TRUE(probed.stats(SINGLE::ROUNDAC)[1].oreg_known);
    for (ulong32 row = 0; row < 4; ++row) {
        bool is_set = true;
        probed.look_up_round_bias(row, is_set);
        EXPECT_FALSE(is_set);
        probed.look_up_sat_asymmetric(row, is_set);
        EXPECT_FALSE(is_set);
    }
}

// ---- rounding and saturation ----

TEST_F(TwinAtoms, RoundPositionOfTheModeAndWidth) {
    struct CASE {
        ASM_MAC_MODE_ENUM mode;
        unsigned width;
        ulong32 position;
    };
    const CASE cases[] = {{ASM_MAC_MODE_OUTPUT_ONLY_18X18, 18, 12}, {ASM_MAC_MODE_OUTPUT_ONLY_18X18, 36, ZEN_ALL_ONES},
                          {ASM_MAC_MODE_TWO_ADDERS_GRL, 20, 12},    {ASM_MAC_MODE_ACCUM_GRL, 44, ZEN_ALL_ONES},
                          {ASM_MAC_MODE_ACCUM_CHAINOUT, 30, 8},     {ASM_MAC_MODE_LOOPBACK, 0, 30}};
    set_up_twin(42, 1);
    GRENDAL model(TABLE_T());
    for (const CASE& c : cases) {
        CDB_ATOM_NODE* out = twin_out(0, 0);
        CUT_MAC_UTIL::set_round_saturate(out, P(283), 0, 0, c.width);
        EXPECT_EQ(model.calculate_round_position(c.mode, P(283), out), c.position) << c.mode << " " << c.width;
    }
    CDB_ATOM_NODE* out = twin_out(0, 0);
    CUT_MAC_UTIL::set_round_saturate(out, P(283), 0, 0, 36);
    EXPECT_INTERNAL_ERROR(model.cache_round_stats(0, ASM_MAC_MODE_OUTPUT_ONLY_18X18, out, P(283)),
                          "Illegal round position", TAG);
    EXPECT_INTERNAL_ERROR(model.calculate_round_position(ASM_MAC_MODE_SHIFT, P(283), out),
                          "Mode does not support rounding", TAG);
}

TEST_F(TwinAtoms, TheOddRowsRoundPositionIsCheckedWhenTheEvenRowCameFirstAndReplacedOtherwise) {
    // Order dependence kept as stated: the odd row's atom first lets the even row's atom replace the
    // half's position; the even row's atom first makes the odd row's differing position an error.
    set_up_twin(42, 1);
    CDB_ATOM_NODE* even = twin_out(0, 0);
    CDB_ATOM_NODE* odd = twin_out(0, 0);
    CUT_MAC_UTIL::set_round_saturate(even, P(283), 1, 0, 18); // position 12, biased
    CUT_MAC_UTIL::set_round_saturate(odd, P(283), 0, 0, 20);  // position 10
    {
        GRENDAL model(TABLE_T());
        model.cache_round_stats(2, ASM_MAC_MODE_OUTPUT_ONLY_18X18, odd, P(283));
        model.cache_round_stats(0, ASM_MAC_MODE_OUTPUT_ONLY_18X18, even, P(283));
        bool is_set = false, symsat = true;
        EXPECT_EQ(model.look_up_round_position(0, is_set, symsat), 12u);
        EXPECT_TRUE(is_set);
        EXPECT_FALSE(symsat);
        EXPECT_EQ(model.look_up_round_bias(0, is_set), 1u);
        EXPECT_EQ(model.look_up_round_bias(1, is_set), 0u);
        EXPECT_TRUE(is_set);
        EXPECT_EQ(model.look_up_round_position(1, is_set, symsat), 0u);
    }
    GRENDAL model(TABLE_T());
    model.cache_round_stats(0, ASM_MAC_MODE_OUTPUT_ONLY_18X18, even, P(283));
    EXPECT_INTERNAL_ERROR(model.cache_round_stats(2, ASM_MAC_MODE_OUTPUT_ONLY_18X18, odd, P(283)),
                          "Illegal round position", TAG);
    CDB_ATOM_NODE* unbiased = twin_out(0, 0);
    CUT_MAC_UTIL::set_round_saturate(unbiased, P(283), 0, 0, 18);
    EXPECT_INTERNAL_ERROR(model.cache_round_stats(1, ASM_MAC_MODE_OUTPUT_ONLY_18X18, unbiased, P(283)),
                          "Illegal round mode", TAG);
}

TEST_F(TwinAtoms, SymmetricSaturationClaimsTheHalfsRoundPosition) {
    set_up_twin(42, 1);
    struct CASE {
        unsigned round_width;
        bool lsb_must_be_bit_0;
        ulong32 pos_sel;
        ulong32 round_position;
        const char* error;
    };
    const CASE cases[] = {{44, true, 1, 0, nullptr},
                          {20, false, 0, 18, nullptr},
                          {20, true, 0, 0, "Symmetric saturation allowed only if LSB = bit 0"}};
    for (const CASE& c : cases) {
        GRENDAL model(TABLE_T());
        CDB_ATOM_NODE* out = twin_out(0, 0);
        CUT_MAC_UTIL::set_round_saturate(out, P(289), 0, 1, 10); // symmetric, position 6
        CUT_MAC_UTIL::set_round_saturate(out, P(283), 0, 0, c.round_width);
        if (c.error != nullptr) {
            EXPECT_INTERNAL_ERROR(
                model.cache_sat_stats(0, ASM_MAC_MODE_ACCUM_GRL, out, P(289), P(283), c.lsb_must_be_bit_0), c.error,
                TAG);
            continue;
        }
        model.cache_sat_stats(0, ASM_MAC_MODE_ACCUM_GRL, out, P(289), P(283), c.lsb_must_be_bit_0);
        bool is_set = false, symsat = false;
        EXPECT_EQ(model.look_up_sat_position(0, is_set), 6u);
        EXPECT_TRUE(is_set);
        EXPECT_EQ(model.look_up_sat_asymmetric(0, is_set), 0u);
        EXPECT_EQ(model.look_up_symsat_pos_sel(0, is_set), c.pos_sel) << c.round_width;
        EXPECT_EQ(model.look_up_round_position(0, is_set, symsat), c.round_position) << c.round_width;
        EXPECT_FALSE(is_set);
        EXPECT_TRUE(symsat);
    }
}

TEST_F(TwinAtoms, GrendalSaturatesToBitZeroWhenTheRoundInputIsTiedOffRlxDoesNot) {
    for (int family : {42, 31}) {
        set_up_twin(family, 1);
        std::unique_ptr<ASM_SINGLE_MAC_MODEL_TWIN> model;
        CDB_ATOM_NODE* out = twin_out(0, 0);
        CUT_MAC_UTIL::set_round_saturate(out, P(289), 0, 1, 10);
        CUT_MAC_UTIL::set_round_saturate(out, P(283), 0, 0, 18);
        // Active high, tied to ground: tied off.
        atoms.tie_gnd(out, P(283), CDB_NET_NO_LITERAL_INDEX);
        if (rlx()) {
            RLX* m = new RLX(no_table());
            model.reset(m);
            m->cache_sat_stats(0, ASM_MAC_MODE_OUTPUT_ONLY_18X18, out, P(289), P(283), false);
        } else {
            GRENDAL* m = new GRENDAL(TABLE_T());
            model.reset(m);
            m->cache_sat_stats(0, ASM_MAC_MODE_OUTPUT_ONLY_18X18, out, P(289), P(283), false);
        }
        bool is_set = false, symsat = false;
        EXPECT_EQ(model->look_up_symsat_pos_sel(0, is_set), rlx() ? 0u : 1u) << family;
        EXPECT_EQ(model->look_up_round_position(0, is_set, symsat), rlx() ? 12u : 0u) << family;
    }
}

// ---- cascade ----

TEST_F(TwinAtoms, CascadingOnlyInTheModesThatHaveIt) {
    // One adder (cut mode 3) refuses the chain at its first multiplier; the accumulator (1) keeps it.
    for (int cut_mode : {3, 1}) {
        set_up_twin(42, 1);
        GRENDAL model(TABLE_T());
        CDB_ATOM_NODE* out = twin_out(0, cut_mode);
        CDB_ATOM_NODE* first = twin_mult(0, 0, 0);
        CDB_ATOM_NODE* second = twin_mult(0, 0, 1);
        model.cache_fundamentals(first, out);
        scan_chain(first, second);
        SINGLE::MAC_CASCADE_STATS& stats = model.m_cascade_stats.at(0);
        if (cut_mode == 3) {
            EXPECT_INTERNAL_ERROR(model.cache_cascade_stats(stats, 0, 0, first), "This mode does not support cascading",
                                  TAG);
            continue;
        }
        model.cache_cascade_stats(stats, 0, 0, first);
        model.cache_cascade_stats(stats, 0, 1, second);
        bool is_set = false;
        EXPECT_EQ(model.look_up_cascade(0, is_set), 1u);
        EXPECT_TRUE(is_set);
        EXPECT_EQ(model.look_up_cascade_1st(0, is_set), 0u);
        EXPECT_TRUE(is_set);
    }
}

TEST_F(TwinAtoms, TheLastMultipliersScanOutMustLandWithinFourRowsBelowInItsColumn) {
    for (long32 rows_down : {4, 5}) {
        set_up_twin(42, 1);
        // The target: rows_down rows under the last multiplier (row 1), with a block one row under it.
        CDB_ATOM_NODE* target = atoms.add_atom(12, "target");
        const long32 y = BLOCK_Y + 4 - 1 - 1 - rows_down;
        re.add_node(12, place_record(300, block_x(0), y, 0), target);
        place_record(262, block_x(0), y - 1, 0);
        refresh_die();
        GRENDAL model(TABLE_T());
        CDB_ATOM_NODE* out = twin_out(0, 1);
        CDB_ATOM_NODE* feeder = twin_mult(0, 1, 0);
        CDB_ATOM_NODE* last = twin_mult(0, 1, 1);
        model.cache_fundamentals(last, out);
        scan_chain(feeder, last);
        scan_chain(last, target);
        SINGLE::MAC_CASCADE_STATS& stats = model.m_cascade_stats.at(0);
        if (rows_down == 5) {
            EXPECT_INTERNAL_ERROR(model.cache_cascade_stats(stats, 1, 1, last), "Illegal scanout location", TAG);
            continue;
        }
        model.cache_cascade_stats(stats, 1, 1, last);
        bool is_set = false;
        EXPECT_EQ(model.look_up_cascade_out(0, is_set), 1u);
        EXPECT_EQ(model.look_up_cascade_tapout(0, is_set), 0u);
        EXPECT_TRUE(is_set);
        EXPECT_EQ(model.look_up_scanouta_reg(0, is_set), 0);
        EXPECT_EQ(model.look_up_scanouta_clock(0, is_set), 0);
    }
}

// ---- the 36 x 36 check and the RLX lines ----

TEST_F(TwinAtoms, The36x36CheckReportsOnceAndAssemblingGoesOnUnlessBypassed) {
    for (bool bypass : {false, true}) {
        set_up_twin(42, 1);
        migrate_to({"RX10F256C6"});
        MSG_LOG::clear();
        if (bypass)
            cfg_set_value("asm_bypass_36x36_rlx_dsp_check_on_fpga", "on");
        GRENDAL model(TABLE_T());
        CDB_ATOM_NODE* out = twin_out(0, 7);
        CDB_ATOM_NODE* m0 = twin_mult(0, 0);
        CDB_ATOM_NODE* m1 = twin_mult(0, 1);
        CDB_ATOM_NODE* m2 = twin_mult(0, 2);
        feed_into(m0, out, 12);
        feed_into(m1, out, 13);
        feed_into(m2, out, 14);
        // M1 uses A and registers it, M0 does not; M2 does not use B (all grounded).
        drive(m1, 12, 0, 2, block_x(0), BLOCK_Y);
        for (unsigned short i = 0; i < 18; ++i)
            atoms.tie_gnd(m2, P(13), i);
        drive_controls(m1);
        CUT_MAC_UTIL::set_input_register(m1, P(12), 0, 0);
        CUT_MAC_UTIL::set_input_register(m2, P(13), 0, 0);
        model.process_atom_mac_out(out, BLOCK_Y, 0);
        const std::vector<std::string> expected =
            bypass ? std::vector<std::string>{} : std::vector<std::string>{FIXARA_TEXT};
        EXPECT_EQ(MSG_LOG::continued_internal_errors(), expected);
        // The mac_out was cached as usual.
        EXPECT_EQ(model.get_mode(0), ASM_MAC_MODE_36X36_GRL);
        EXPECT_TRUE(model.is_used());
    }
}

TEST_F(TwinAtoms, AnRlxMultiplierReadsRowZerosModeAsItArrives) {
    // Order dependence kept as stated: in 36 x 36 mode the row-1 multiplier uses the crossed lines (A =
    // line 0) once row 0's multiplier has fixed the mode, the ordinary ones (A = line 2) before.
    for (bool row0_first : {true, false}) {
        set_up_twin(31, 1, {{192, 4}});
        RLX model(no_table());
        CDB_ATOM_NODE* out = twin_out(0, 7);
        CDB_ATOM_NODE* m0 = twin_mult(0, 0);
        CDB_ATOM_NODE* m1 = twin_mult(0, 1);
        feed_into(m0, out, 12);
        feed_into(m1, out, 13);
        for (CDB_ATOM_NODE* m : {m0, m1})
            ground_signs(m);
        atoms.tie_vcc(m1, P(12), 0);
        if (row0_first) {
            model.process_atom_mac_mult(m0, 0, 0, 0, BLOCK_Y);
            model.process_atom_mac_mult(m1, 1, 0, 0, BLOCK_Y);
        } else {
            model.process_atom_mac_mult(m1, 1, 0, 0, BLOCK_Y);
            model.process_atom_mac_mult(m0, 0, 0, 0, BLOCK_Y);
        }
        EXPECT_EQ(model.m_row_data_lines[0][0].is_used, row0_first);
        EXPECT_EQ(model.m_row_data_lines[2][0].is_used, !row0_first);
    }
}

} // namespace

namespace {

TEST_F(TwinAtoms, AnRlxOutputOnAShiftingCellSetsTheFlagAndAnUnreadableCellStops) {
    set_up_twin(31, 1);
    ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("RX10F256C6")));
    RLX model(no_table());
    CDB_ATOM_NODE* plain = twin_out(0, 0);
    CUT_MAC_UTIL::set_fx_id(plain, 2); // FXCELL_2
    model.cache_structured_asic_cell(plain);
    EXPECT_FALSE(model.mode_has_fixara_style_shifting());
    EXPECT_INTERNAL_ERROR(model.cache_structured_asic_cell(twin_out(0, 0)), "illegal access", TAG);
    CDB_ATOM_NODE* shifting = twin_out(0, 0);
    CUT_MAC_UTIL::set_fx_id(shifting, 3); // Q47712T
    model.cache_structured_asic_cell(shifting);
    EXPECT_TRUE(model.mode_has_fixara_style_shifting());
    model.cache_structured_asic_cell(plain); // never cleared
    EXPECT_TRUE(model.mode_has_fixara_style_shifting());
    DMGR_UTILITY::destroy_device();
}

// An output without the adder-mode setting adds (subtract 0, recorded), where the unset setting would
// otherwise reach the adder classes as all-ones; a set mode is recorded as it is.
TEST_F(TwinAtoms, AnAdderWithoutItsModeSettingAddsAndASetModeIsKept) {
    set_up_twin(42, 1);
    GRENDAL model(TABLE_T());
    CDB_ATOM_NODE* out = twin_out(0, 5);
    ASSERT_NE(ASM_MODEL::s_cga_interface, nullptr);
    ASM_MODEL::s_cga_interface->set_enum_data(out, CGA_ENUM_DATA_ENUM(75), 1);
    model.cache_first_level_add_sub_stats(model.m_first_level_add_sub_stats.at(0), 0, ASM_MAC_MODE_TWO_ADDERS_GRL, out);
    model.cache_first_level_add_sub_stats(model.m_first_level_add_sub_stats.at(1), 1, ASM_MAC_MODE_TWO_ADDERS_GRL, out);
    bool is_set = false;
    EXPECT_EQ(model.look_up_first_level_add_sub(0, is_set), 0u); // setting 74: not set
    EXPECT_TRUE(is_set);
    EXPECT_EQ(model.look_up_first_level_add_sub(1, is_set), 1u); // setting 75
    EXPECT_TRUE(is_set);
}

} // namespace

namespace {

// An adder whose mac_out gives no adder mode (enum setting 74 or 75) adds: its statistic records 0, as
// one set to add does, and one set to subtract then disagrees with it.
TEST_F(TwinAtoms, AnAdderWithoutItsModeSettingRecordsAddition) {
    set_up_twin(31, 1);
    RLX model(no_table());
    CDB_ATOM_NODE* plain = twin_out(0, 1);
    CDB_ATOM_NODE* adding = twin_out(0, 1);
    CDB_ATOM_NODE* subtracting = twin_out(0, 1);
    CGA_SETTING_STORE::get().set_enum(adding->get_id(), 74, 0);
    CGA_SETTING_STORE::get().set_enum(subtracting->get_id(), 74, 1);
    model.cache_first_level_add_sub_stats(model.m_first_level_add_sub_stats.at(0), 0, ASM_MAC_MODE_ACCUM_GRL, plain);
    bool found = false;
    EXPECT_EQ(model.look_up_first_level_add_sub(0, found), 0u);
    EXPECT_TRUE(found);
    model.cache_first_level_add_sub_stats(model.m_first_level_add_sub_stats.at(0), 0, ASM_MAC_MODE_ACCUM_GRL, adding);
    EXPECT_INTERNAL_ERROR(model.cache_first_level_add_sub_stats(model.m_first_level_add_sub_stats.at(0), 0,
                                                                ASM_MAC_MODE_ACCUM_GRL, subtracting),
                          "static_cast<DWORD>(autil_adder_mode) == add_sub_stats.subtract", TAG);
}

} // namespace

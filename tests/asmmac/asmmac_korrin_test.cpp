// The Korrin single-MAC model, driven through the MAC model as the host drives it: multipliers and
// mac_outs placed in a block, the caches they leave, and the checks that stop a bad fit.
#include "asmmac_model_fixture.h"

using namespace asmmac_model_test;
using SINGLE = ASM_SINGLE_MAC_MODEL;
using ROW = ASM_MAC_ROW_DATA_REG_STATS;

class MacKorrin : public MAC_MODEL_TEST {
protected:
    void SetUp() override {
        MAC_MODEL_TEST::SetUp();
        set_up(56, 2, 8);
    }

    // A multiplier with constant signs.
    CDB_ATOM_NODE* korrin_mult(ulong32 b, ulong32 row, ulong32 s = 0, unsigned width = 18) {
        CDB_ATOM_NODE* m = mult(b, row, s, width);
        tie(m, 169, 65535, false);
        tie(m, 170, 65535, false);
        return m;
    }
    // A mac_out of the mode its bit selects, with the constant control inputs that mode reads.
    CDB_ATOM_NODE* korrin_out(ulong32 b, ulong32 index, int mode_bit) {
        CDB_ATOM_NODE* out = mac_out(b, index, mode_bit);
        for (int port : {169, 170, 277, 281, 282})
            tie(out, port, 65535, false);
        return out;
    }
    // The data inputs of a multiplier on row r routed from the lines into its two rows.
    std::vector<CDB_RE_NODE*> route_data(CDB_ATOM_NODE* m, ulong32 b, ulong32 r, unsigned width) {
        std::vector<CDB_RE_NODE*> drivers;
        for (unsigned short i = 0; i < width; ++i) {
            drivers.push_back(drive(m, 12, i, 191, block_x(b), BLOCK_Y + 8 - static_cast<long32>(r) - 1));
            drivers.push_back(drive(m, 13, i, 191, block_x(b), BLOCK_Y + 8 - static_cast<long32>(r) - 2));
        }
        return drivers;
    }
    // Registered data inputs on logical clock 0 (routed into line 0) with a constant enable and clear.
    CDB_RE_NODE* register_inputs(CDB_ATOM_NODE* m, ulong32 b) {
        CUT_MAC_UTIL::set_input_register(m, P(12), 0, 0);
        CUT_MAC_UTIL::set_input_register(m, P(13), 0, 0);
        tie(m, 8, 0, true);
        tie(m, 6, 0, true);
        return drive_control(m, 7, 0, b, 5);
    }
    const SINGLE& block(const ASM_MAC_MODEL& mac, ulong32 b) { return *mac.get_single_mac_model(b); }
};

TEST_F(MacKorrin, OutputOnlyBlockCachesItsLinesRegistersAndOutputs) {
    ASM_MAC_MODEL mac;
    CDB_ATOM_NODE* m = korrin_mult(1, 0);
    CDB_ATOM_NODE* out = korrin_out(1, 0, 30);
    feed(m, out);
    const std::vector<CDB_RE_NODE*> data_drivers = route_data(m, 1, 0, 18);
    CDB_RE_NODE* clock = register_inputs(m, 1);
    drive_result(out, 3, 0, 0, 0);
    drive_result(out, 3, 20, 1, 2);
    CUT_MAC_UTIL::set_output_prog_invert(out, OP(3), 20);
    mac.process_atom(m, streams);
    mac.process_atom(out, streams);
    mac.process_end_of_phase(streams);

    const SINGLE& model = block(mac, 1);
    EXPECT_TRUE(model.is_used());
    EXPECT_FALSE(block(mac, 0).is_used());
    EXPECT_EQ(model.get_mode(5), ASM_MAC_MODE_OUTPUT_ONLY);
    EXPECT_EQ(model.get_base_width(5), 18u);
    EXPECT_TRUE(model.is_mode(ASMDB_ARCH_GROUP_BLOCK_TYPE(105)));
    // A operand on row 0, B operand on row 1.
    EXPECT_EQ(model.look_up_row_data_source(0, 5), data_drivers[2 * 5]);
    EXPECT_EQ(model.look_up_row_data_source(1, 17), data_drivers[2 * 17 + 1]);
    EXPECT_EQ(model.look_up_row_data_source(2, 0), nullptr);
    EXPECT_EQ(model.look_up_port_source(SINGLE::CLK, 0), clock);
    bool inverted = false;
    EXPECT_TRUE(model.look_up_port_stats(SINGLE::CE, 0, inverted));
    EXPECT_TRUE(inverted);
    EXPECT_TRUE(model.look_up_port_stats(SINGLE::SIGN, 1, inverted));
    EXPECT_FALSE(inverted);
    const ROW& upper = model.look_up_row_reg_stats(0);
    EXPECT_TRUE(upper.get_ireg_lower() && upper.get_ireg_upper());
    EXPECT_EQ(upper.get_ireg_lower_clk(), 0u);
    EXPECT_EQ(upper.get_ireg_upper_clr(), 3u);
    EXPECT_FALSE(upper.get_preg());
    EXPECT_FALSE(upper.get_oreg_lower());
    EXPECT_TRUE(model.look_up_row_reg_stats(1).get_ireg_lower());
    EXPECT_EQ(model.look_up_row_output_logical_index(0, 0), 0u);
    EXPECT_EQ(model.look_up_row_output_logical_index(1, 2), 2u);
    EXPECT_TRUE(model.look_up_row_output_stats(1, 2, inverted));
    EXPECT_TRUE(inverted);
    EXPECT_FALSE(model.look_up_row_output_stats(1, 3, inverted));
    // One trace line per mac_out.
    const std::string trace = "ACIDMAC: mac_index 1 atom_id " + std::to_string(out->get_id()) + " ";
    std::vector<std::string> lines = zen_test::debug_lines_of(TAG);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), trace), 1) << (lines.empty() ? "" : lines.back());
}

TEST_F(MacKorrin, AtomsOfABlockMayArriveInAnyOrder) {
    ASM_MAC_MODEL mac;
    CDB_ATOM_NODE* m = korrin_mult(0, 2, 1, 9);
    CDB_ATOM_NODE* out = korrin_out(0, 1, 33);
    feed(m, out);
    route_data(m, 0, 2, 9);
    mac.process_atom(out, streams);
    mac.process_atom(m, streams);
    mac.process_end_of_phase(streams);
    const SINGLE& model = block(mac, 0);
    EXPECT_EQ(model.get_mode(0), ASM_MAC_MODE_ONE_ADDER);
    EXPECT_EQ(model.get_base_width(0), 9u);
    // Sub-location 1 of a 9-wide block: lines 9 to 17 and the upper input registers.
    EXPECT_NE(model.look_up_row_data_source(2, 9), nullptr);
    EXPECT_EQ(model.look_up_row_data_source(2, 0), nullptr);
    bool inverted = true;
    EXPECT_TRUE(model.look_up_port_stats(SINGLE::ADD_NSUB, 0, inverted));
    EXPECT_TRUE(model.look_up_signal_reg_stats(SINGLE::ADD_NSUB, 0).preg_known);
}

TEST_F(MacKorrin, ModeComesFromTheMacOutBitsAndTheBlockKeepsOneModeAndWidth) {
    {
        ASM_MAC_MODEL mac;
        CDB_ATOM_NODE* m = korrin_mult(0, 0);
        CDB_ATOM_NODE* out = korrin_out(0, 0, -1);
        feed(m, out);
        EXPECT_INTERNAL_ERROR(mac.process_atom(m, streams), "Illegal mac mode", TAG);
    }
    {
        ASM_MAC_MODEL mac;
        CDB_ATOM_NODE* m = korrin_mult(0, 0);
        CDB_ATOM_NODE* out = korrin_out(0, 0, 37);
        atoms.set_bit(out, 35); // read in the order 30, 31, 33, 35, 37: the two-adder bit wins
        feed(m, out);
        mac.process_atom(m, streams);
        EXPECT_EQ(block(mac, 0).get_mode(0), ASM_MAC_MODE_TWO_ADDERS);
        CDB_ATOM_NODE* narrow = korrin_mult(0, 4, 0, 9);
        feed(narrow, korrin_out(0, 4, 35));
        EXPECT_INTERNAL_ERROR(mac.process_atom(narrow, streams), "Bus width conflict", TAG);
        // The width is compared before the mode bits are read.
        CDB_ATOM_NODE* narrow_no_mode = korrin_mult(0, 4, 0, 9);
        feed(narrow_no_mode, korrin_out(0, 4, -1));
        EXPECT_INTERNAL_ERROR(mac.process_atom(narrow_no_mode, streams), "Bus width conflict", TAG);
        CDB_ATOM_NODE* other_mode = korrin_mult(0, 4);
        feed(other_mode, korrin_out(0, 4, 30));
        EXPECT_INTERNAL_ERROR(mac.process_atom(other_mode, streams), "Bus width conflict", TAG);
    }
}

TEST_F(MacKorrin, AccumulatorRules) {
    struct CASE {
        ulong32 mult_row;
        ulong32 out_index;
        bool registered;
        const char* text;
    };
    const CASE cases[] = {{0, 2, true, "Illegal placement"},
                          {2, 0, true, "Illegal placement"},
                          {2, 2, false, "Output must be registered in accumulator mode"}};
    for (const CASE& c : cases) {
        ASM_MAC_MODEL mac;
        CDB_ATOM_NODE* m = korrin_mult(0, c.mult_row);
        CDB_ATOM_NODE* out = korrin_out(0, c.out_index, 31);
        feed(m, out);
        if (c.registered) {
            CUT_MAC_UTIL::set_output_port_register(out, OP(3), 0, 0);
            drive_control(out, 7, 0, 0, 5);
            tie(out, 8, 0, true);
            drive_control(out, 6, 0, 0, 6);
        }
        EXPECT_INTERNAL_ERROR(
            {
                mac.process_atom(m, streams);
                mac.process_atom(out, streams);
            },
            c.text, TAG)
            << c.mult_row << " " << c.out_index;
    }
}

TEST_F(MacKorrin, AccumulatorOutputsShareTheMiddleRowAndANineWideBlockStopsAtTheEnd) {
    ASM_MAC_MODEL mac;
    CDB_RE_NODE* clock = nullptr;
    CDB_RE_NODE* clear = nullptr;
    for (ulong32 index : {2u, 6u}) {
        CDB_ATOM_NODE* m = korrin_mult(0, index, 0, 9);
        CDB_ATOM_NODE* out = korrin_out(0, index, 31);
        feed(m, out);
        // Both outputs registered on the same routed clock and clear.
        CUT_MAC_UTIL::set_output_port_register(out, OP(3), 0, 0);
        tie(out, 8, 0, true);
        if (clock == nullptr) {
            clock = drive_control(out, 7, 0, 0, 5);
            clear = drive_control(out, 6, 0, 0, 6);
        } else {
            share(out, 7, 0, clock);
            share(out, 6, 0, clear);
        }
        mac.process_atom(m, streams);
        mac.process_atom(out, streams);
    }
    const ROW& middle = block(mac, 0).look_up_row_reg_stats(3);
    EXPECT_TRUE(middle.get_oreg_lower() && middle.get_oreg_upper());
    EXPECT_EQ(middle.get_oreg_upper_clr(), 0u);
    EXPECT_INTERNAL_ERROR(mac.process_end_of_phase(streams), "m_base_width == 18", TAG);
}

TEST_F(MacKorrin, NineBitAddersAtFourAndFiveMeetOnRowFour) {
    ASM_MAC_MODEL mac;
    for (ulong32 index : {4u, 5u}) {
        CDB_ATOM_NODE* m = korrin_mult(0, index == 4 ? 4 : 6, index == 4 ? 0 : 1, 9);
        CDB_ATOM_NODE* out = korrin_out(0, index, 33);
        feed(m, out);
        drive_result(out, 3, 0, 3 + (index == 5), 70 + 19 * (index - 4) - 18 * (3 + (index == 5)));
        if (index == 5) {
            CUT_MAC_UTIL::set_output_port_register(out, OP(3), 0, 0);
            drive_control(out, 7, 0, 0, 5);
            tie(out, 8, 0, true);
            drive_control(out, 6, 0, 0, 6);
        }
        mac.process_atom(m, streams);
        if (index == 4)
            mac.process_atom(out, streams);
        else
            EXPECT_INTERNAL_ERROR(mac.process_atom(out, streams), "Illegal fit", TAG);
    }
}

TEST_F(MacKorrin, PlacementAndConnectionChecksOfTheMultiplier) {
    {
        ASM_MAC_MODEL mac;
        CDB_ATOM_NODE* m = korrin_mult(0, 0, 1, 18);
        feed(m, korrin_out(0, 0, 30));
        EXPECT_INTERNAL_ERROR(mac.process_atom(m, streams), "Illegal location", TAG);
    }
    {
        ASM_MAC_MODEL mac;
        CDB_ATOM_NODE* m = korrin_mult(0, 0);
        EXPECT_INTERNAL_ERROR(mac.process_atom(m, streams), "asm_is_connected(atom_oterm)", TAG);
    }
    {
        ASM_MAC_MODEL mac;
        CDB_ATOM_NODE* m = mult(0, 0);
        feed(m, korrin_out(0, 0, 30));
        EXPECT_INTERNAL_ERROR(mac.process_atom(m, streams), "Missing connection", TAG);
    }
    {
        // A clock enable on another line than its clock.
        ASM_MAC_MODEL mac;
        CDB_ATOM_NODE* m = korrin_mult(0, 0);
        feed(m, korrin_out(0, 0, 30));
        drive_control(m, 7, 0, 0, 5);
        drive_control(m, 8, 0, 0, 4);
        EXPECT_INTERNAL_ERROR(mac.process_atom(m, streams), "Illegal register control", TAG);
    }
    {
        ASM_MAC_MODEL mac;
        CDB_ATOM_NODE* out = korrin_out(0, 0, 30);
        EXPECT_INTERNAL_ERROR(mac.process_atom(out, streams), "cdb_is_connected(atom_iterm)", TAG);
    }
}

TEST_F(MacKorrin, DataFromTheWrongRowStopsAtTheEndOfThePhase) {
    ASM_MAC_MODEL mac;
    CDB_ATOM_NODE* m = korrin_mult(0, 0, 0, 9);
    feed(m, korrin_out(0, 0, 30));
    drive(m, 12, 3, 191, block_x(0), BLOCK_Y + 2);
    mac.process_atom(m, streams);
    EXPECT_INTERNAL_ERROR(mac.process_end_of_phase(streams), "Illegal routing", TAG);
}

// Where each mode puts a result bit: the block line (row * 18 + line) its driver must sit on.
TEST_F(MacKorrin, ResultBitsLandOnTheBlockLinesOfTheirMode) {
    struct CASE {
        int mode_bit;
        unsigned width;
        ulong32 mult_row;
        ulong32 index;
        int port;
        unsigned short bit;
        ulong32 line;
    };
    const CASE cases[] = {
        {31, 18, 2, 2, 3, 20, 29},         {31, 18, 6, 6, 3, 17, 87},   {31, 18, 6, 6, 3, 18, 89},
        {31, 18, 2, 2, 102, 0, 61},        {31, 18, 6, 6, 102, 0, 123}, {33, 18, 4, 4, 3, 36, 107},
        {33, 9, 2, 1, 3, 18, 45},          {33, 9, 4, 5, 3, 3, 92},     {35, 18, 2, 0, 3, 0, 18},
        {35, 18, 2, 0, 3, 37, 64},         {35, 9, 2, 1, 3, 19, 64},    {37, 18, 0, 0, 3, 35, 35},
        {37, 18, 0, 0, 3, 36, 45},         {37, 18, 0, 0, 3, 54, 65},   {37, 18, 0, 0, 3, 71, 82},
        {30, 18, 0, 3, 3, 19, 19 + 3 * 18}};
    for (const CASE& c : cases) {
        ASM_MAC_MODEL mac;
        CDB_ATOM_NODE* m = korrin_mult(0, c.mult_row, 0, c.width);
        CDB_ATOM_NODE* out = korrin_out(0, c.index, c.mode_bit);
        feed(m, out);
        CUT_MAC_UTIL::set_output_port_register(out, OP(3), 0, 0);
        CUT_MAC_UTIL::set_output_port_register(out, OP(102), 0, 0);
        drive_control(out, 7, 0, 0, 5);
        tie(out, 8, 0, true);
        drive_control(out, 6, 0, 0, 6);
        drive_result(out, c.port, c.bit, c.line / 18, c.line % 18);
        mac.process_atom(m, streams);
        mac.process_atom(out, streams);
        bool inverted = true;
        EXPECT_TRUE(block(mac, 0).look_up_row_output_stats(c.line / 18, c.line % 18, inverted))
            << c.mode_bit << " bit " << c.bit;
        EXPECT_EQ(block(mac, 0).look_up_row_output_logical_index(c.line / 18, c.line % 18), c.line % 18);
        EXPECT_FALSE(inverted);
    }
}

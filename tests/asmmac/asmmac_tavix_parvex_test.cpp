// The Tavix and the Parvex single-MAC models, driven through the MAC model as the host drives them: rows of
// one block in different modes, the checks that stop a conflicting row, the bypassed multiplier, the
// shared output rows, and the Parvex sub-positions and pipeline registers.
#include "asmmac_model_fixture.h"

using namespace asmmac_model_test;
using SINGLE = ASM_SINGLE_MAC_MODEL;
using ROW = ASM_MAC_ROW_DATA_REG_STATS;

namespace {

const long32 TAVIX_HEIGHT = 4;

} // namespace

class MacTavix : public MAC_MODEL_TEST {
protected:
    void SetUp() override {
        MAC_MODEL_TEST::SetUp();
        set_up(6, 2, TAVIX_HEIGHT);
    }

    // A multiplier of block b on multiplier row `row` (Y = block Y + H - 1 - row), constant signs.
    CDB_ATOM_NODE* tavix_mult(ulong32 b, ulong32 row, ulong32 s = 0, unsigned width = 18) {
        CDB_ATOM_NODE* atom = atoms.add_atom(12, "mult" + std::to_string(m_next_gid));
        place_node(12, block_x(b), BLOCK_Y + TAVIX_HEIGHT - 1 - static_cast<long32>(row), static_cast<long32>(s),
                   -1, atom);
        CUT_MAC_UTIL::set_base_width(atom, width);
        tie(atom, 169, 65535, false);
        tie(atom, 170, 65535, false);
        return atom;
    }
    // A mac_out of block b at line-row index k (Y = block Y + 3 - k / 2, sub-location k % 2) in a utility
    // mode, with constant signs and add/subtract inputs.
    CDB_ATOM_NODE* tavix_out(ulong32 b, ulong32 k, CUT_MAC_MODE_ENUM mode) {
        CDB_ATOM_NODE* atom = atoms.add_atom(13, "out" + std::to_string(m_next_gid));
        place_node(13, block_x(b), BLOCK_Y + 3 - static_cast<long32>(k / 2), static_cast<long32>(k % 2), -1,
                   atom);
        CUT_MAC_UTIL::set_mode(atom, mode);
        for (int port : {169, 170, 281, 282})
            tie(atom, port, 65535, false);
        return atom;
    }
    // A multiplier and its mac_out, fed and processed.
    std::pair<CDB_ATOM_NODE*, CDB_ATOM_NODE*> pair(ASM_MAC_MODEL& mac, ulong32 row, ulong32 s, unsigned width,
                                                   ulong32 k, CUT_MAC_MODE_ENUM mode) {
        CDB_ATOM_NODE* m = tavix_mult(0, row, s, width);
        CDB_ATOM_NODE* out = tavix_out(0, k, mode);
        feed(m, out);
        mac.process_atom(m, streams);
        mac.process_atom(out, streams);
        return {m, out};
    }
};

TEST_F(MacTavix, RowsOfOneBlockKeepTheirOwnModeAndWidth) {
    ASM_MAC_MODEL mac;
    pair(mac, 0, 0, 18, 0, CUT_MAC_MODE_OUTPUT_ONLY);
    pair(mac, 2, 0, 9, 4, CUT_MAC_MODE_ONE_ADDER);
    mac.process_end_of_phase(streams);
    const SINGLE& model = *mac.get_single_mac_model(0);
    EXPECT_EQ(model.get_mode(0), ASM_MAC_MODE_OUTPUT_ONLY);
    EXPECT_EQ(model.get_base_width(0), 18u);
    EXPECT_EQ(model.get_mode(2), ASM_MAC_MODE_ONE_ADDER);
    EXPECT_EQ(model.get_base_width(2), 9u);
    EXPECT_EQ(model.get_mode(1), ASM_MAC_MODE_UNSET);
    EXPECT_EQ(model.get_num_data_rows(), 8u);
    EXPECT_TRUE(model.has_input_list(SINGLE::SCAN_LOWER) && model.has_input_list(SINGLE::SATRS));
    EXPECT_FALSE(model.has_reg_stats_list(SINGLE::SCAN_LOWER));
    // The output-only mac_out ties its accumulator-zero and shift-mode elements to 0.
    bool inverted = true;
    EXPECT_TRUE(model.look_up_port_stats(SINGLE::ZERO_ACC, 0, inverted));
    EXPECT_TRUE(model.look_up_port_stats(SINGLE::SMODE, 0, inverted));
    // The one adder at index 4 reads its add/subtract as element 1 (upper half).
    EXPECT_TRUE(model.look_up_port_stats(SINGLE::ADD_NSUB, 1, inverted));
    EXPECT_FALSE(model.look_up_port_stats(SINGLE::ADD_NSUB, 0, inverted));
}

TEST_F(MacTavix, AtomsOfOneRowMustAgree) {
    {
        ASM_MAC_MODEL mac;
        pair(mac, 1, 0, 18, 2, CUT_MAC_MODE_OUTPUT_ONLY);
        CDB_ATOM_NODE* m = tavix_mult(0, 1, 0, 18);
        feed(m, tavix_out(0, 2, CUT_MAC_MODE_ONE_ADDER));
        EXPECT_INTERNAL_ERROR(mac.process_atom(m, streams), "m_modes[local_row] == mode", TAG);
    }
    {
        ASM_MAC_MODEL mac;
        pair(mac, 1, 0, 18, 2, CUT_MAC_MODE_OUTPUT_ONLY);
        CDB_ATOM_NODE* m = tavix_mult(0, 1, 0, 9);
        feed(m, tavix_out(0, 2, CUT_MAC_MODE_OUTPUT_ONLY));
        EXPECT_INTERNAL_ERROR(mac.process_atom(m, streams), "m_base_widths[local_row] == base_width", TAG);
    }
}

TEST_F(MacTavix, UtilityModesWithoutARowModeStop) {
    for (CUT_MAC_MODE_ENUM mode : {CUT_MAC_MODE_ENUM(2), CUT_MAC_MODE_ENUM(4), CUT_MAC_MODE_ENUM(6)}) {
        ASM_MAC_MODEL mac;
        CDB_ATOM_NODE* m = tavix_mult(0, 0);
        feed(m, tavix_out(0, 0, mode));
        EXPECT_INTERNAL_ERROR(mac.process_atom(m, streams), "Unexpected MAC Mode", TAG) << mode;
    }
}

TEST_F(MacTavix, BypassedMultiplierSwapsItsLowBits) {
    {
        ASM_MAC_MODEL mac;
        CDB_ATOM_NODE* m = tavix_mult(0, 1, 0, 18);
        CUT_MAC_UTIL::set_bypass_multiplier(m, true);
        feed(m, tavix_out(0, 2, CUT_MAC_MODE_OUTPUT_ONLY));
        const long32 y = BLOCK_Y + TAVIX_HEIGHT - 2;
        std::map<std::pair<int, unsigned short>, CDB_RE_NODE*> drivers;
        for (int port : {12, 13})
            for (unsigned short i = 0; i < 18; ++i)
                drivers[{port, i}] = drive(m, port, i, 191, block_x(0), y);
        mac.process_atom(m, streams);
        mac.process_end_of_phase(streams);
        const SINGLE& model = *mac.get_single_mac_model(0);
        // Line row 2 (A side of row 1): A bits 2 to 17 on lines 0 to 15, B bits 0 and 1 on 16 and 17.
        EXPECT_EQ(model.look_up_row_data_source(2, 0), (drivers[{12, 2}]));
        EXPECT_EQ(model.look_up_row_data_source(2, 15), (drivers[{12, 17}]));
        EXPECT_EQ(model.look_up_row_data_source(2, 16), (drivers[{13, 0}]));
        EXPECT_EQ(model.look_up_row_data_source(3, 17), (drivers[{12, 1}]));
        EXPECT_EQ(model.look_up_row_data_source(3, 3), (drivers[{13, 5}]));
    }
    {
        ASM_MAC_MODEL mac;
        CDB_ATOM_NODE* m = tavix_mult(0, 1, 0, 9);
        CUT_MAC_UTIL::set_bypass_multiplier(m, true);
        feed(m, tavix_out(0, 2, CUT_MAC_MODE_OUTPUT_ONLY));
        EXPECT_INTERNAL_ERROR(mac.process_atom(m, streams), "base_width == 18", TAG);
    }
}

// Two 9-bit one-adder outputs at indexes 0 and 1 meet on line row 2, one in each half, so differing
// output registers do not conflict.
TEST_F(MacTavix, NineBitAdderPairSharesLineRowTwo) {
    ASM_MAC_MODEL mac;
    CDB_ATOM_NODE* first = tavix_mult(0, 0, 0, 9);
    CDB_ATOM_NODE* second = tavix_mult(0, 0, 1, 9);
    CDB_ATOM_NODE* out0 = tavix_out(0, 0, CUT_MAC_MODE_ONE_ADDER);
    CDB_ATOM_NODE* out1 = tavix_out(0, 1, CUT_MAC_MODE_ONE_ADDER);
    feed(first, out0);
    feed(second, out1);
    CUT_MAC_UTIL::set_output_port_register(out0, OP(3), 0, 0);
    tie(out0, 7, 0, false);
    tie(out0, 8, 0, true);
    tie(out0, 6, 0, false);
    for (CDB_ATOM_NODE* atom : {out1, second, out0, first})
        mac.process_atom(atom, streams);
    const SINGLE& model = *mac.get_single_mac_model(0);
    const ROW& shared = model.look_up_row_reg_stats(2);
    EXPECT_TRUE(shared.get_oreg_upper());
    EXPECT_FALSE(shared.get_oreg_lower());
    EXPECT_TRUE(model.look_up_row_reg_stats(0).get_oreg_lower());
    EXPECT_FALSE(model.look_up_row_reg_stats(1).get_oreg_upper());
}

// The pipeline reset has two halves; asking for a third is an internal error, never a read past them.
TEST_F(MacTavix, PipelineResetOutsideItsTwoHalvesStops) {
    ASM_MAC_MODEL mac;
    const SINGLE& model = *mac.get_single_mac_model(0);
    EXPECT_FALSE(model.get_reset_pipeline(1));
    EXPECT_INTERNAL_ERROR(model.get_reset_pipeline(2), "half < 2", TAG);
}

class MacParvex : public MAC_MODEL_TEST {
protected:
    // Blocks of one row at (10 + 3b, 20, Z 0), their output rows at Z 1 and 2.
    void SetUp() override {
        MAC_MODEL_TEST::SetUp();
        set_up(14, 0, 1);
        for (ulong32 b = 0; b < 2; ++b) {
            DEV_GID_RECORD* block = data->add_gid(m_next_gid++, DEV_ELEMENT_ENUM(262));
            block->location[DEV_LOCATION_X] = block_x(b);
            block->location[DEV_LOCATION_Y] = BLOCK_Y;
            block->location[DEV_LOCATION_Z] = 0;
        }
        refresh_die();
    }
    CDB_RE_NODE* place_z(int type, long32 x, long32 z, CDB_ATOM_NODE* atom) {
        DEV_GID_RECORD* record = data->add_gid(m_next_gid, DEV_ELEMENT_ENUM(300));
        record->location[DEV_LOCATION_X] = x;
        record->location[DEV_LOCATION_Y] = BLOCK_Y;
        record->location[DEV_LOCATION_Z] = z;
        return re.add_node(type, m_next_gid++, atom);
    }
    // A multiplier of block b at sub-position z, constant signs, its mac_out at index k.
    std::pair<CDB_ATOM_NODE*, CDB_ATOM_NODE*> parvex_pair(ulong32 b, long32 z, unsigned width, long32 k,
                                                          CUT_MAC_MODE_ENUM mode = CUT_MAC_MODE_OUTPUT_ONLY) {
        CDB_ATOM_NODE* m = atoms.add_atom(12, "mult" + std::to_string(m_next_gid));
        place_z(12, block_x(b), z, m);
        CUT_MAC_UTIL::set_base_width(m, width);
        tie(m, 169, 65535, false);
        tie(m, 170, 65535, false);
        CDB_ATOM_NODE* out = atoms.add_atom(13, "out" + std::to_string(m_next_gid));
        place_z(13, block_x(b), k, out);
        CUT_MAC_UTIL::set_mode(out, mode);
        feed(m, out);
        return {m, out};
    }
};

TEST_F(MacParvex, SubPositionsFillTheirEntriesAndTheProductRegisterIsThePipeline) {
    ASM_MAC_MODEL mac;
    // Block 0: an 18-bit multiplier, registered inputs and product; block 1: a 9-bit one at sub-position 1.
    auto wide = parvex_pair(0, 0, 18, 0);
    CUT_MAC_UTIL::set_input_register(wide.first, P(12), 0, 0);
    CUT_MAC_UTIL::set_input_register(wide.first, P(13), 0, 0);
    CUT_MAC_UTIL::set_output_port_register(wide.first, OP(3), 0, 0);
    tie(wide.first, 7, 0, false);
    tie(wide.first, 8, 0, true);
    tie(wide.first, 6, 0, false);
    auto narrow = parvex_pair(1, 1, 9, 1);
    std::vector<CDB_RE_NODE*> a;
    for (unsigned short i = 0; i < 9; ++i) {
        a.push_back(drive(narrow.first, 12, i, 191, block_x(1), BLOCK_Y));
        drive(narrow.first, 13, i, 191, block_x(1), BLOCK_Y);
    }
    for (CDB_ATOM_NODE* atom : {narrow.second, wide.first, narrow.first, wide.second})
        mac.process_atom(atom, streams);
    mac.process_end_of_phase(streams);

    const SINGLE& w = *mac.get_single_mac_model(0);
    for (ulong32 line : {0u, 1u}) {
        const ROW& stats = w.look_up_row_reg_stats(line);
        EXPECT_TRUE(stats.get_ireg_lower() && stats.get_ireg_upper() && stats.get_preg()) << line;
    }
    const SINGLE& n = *mac.get_single_mac_model(1);
    EXPECT_EQ(n.get_base_width(0), 9u);
    EXPECT_EQ(n.look_up_row_data_source(0, 9), a[0]);
    EXPECT_EQ(n.look_up_row_data_source(0, 17), a[8]);
    EXPECT_EQ(n.look_up_row_data_source(0, 0), nullptr);
    EXPECT_FALSE(n.get_reset_pipeline(0) || n.get_reset_pipeline(1));
    EXPECT_INTERNAL_ERROR(n.get_reset_pipeline(2), "half < 2", TAG);
}

TEST_F(MacParvex, WrongPlaceOrModeStops) {
    {
        ASM_MAC_MODEL mac;
        auto atoms_of = parvex_pair(0, 1, 18, 0);
        EXPECT_INTERNAL_ERROR(mac.process_atom(atoms_of.first, streams), "Illegal location", TAG);
    }
    {
        ASM_MAC_MODEL mac;
        auto atoms_of = parvex_pair(0, 0, 18, 0, CUT_MAC_MODE_ACCUMULATOR);
        EXPECT_INTERNAL_ERROR(mac.process_atom(atoms_of.second, streams), "Unexpected MAC Mode", TAG);
    }
}

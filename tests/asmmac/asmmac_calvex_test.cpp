// The Calvex DSP-block models: the mode class a block's first atom fixes, the register-control lines and
// their maps, and the mode tables (multiplier forms, mac_out inputs, output-register rows, scan selects).
#include "asmmac_calvex_export.h"
#include "asmmac_model_fixture.h"
#include "routenet/cdb_re_location_data.h"

#include <typeinfo>

using namespace asmmac_model_test;
using SINGLE = ASM_SINGLE_MAC_MODEL;
using CALVEX = ASM_SINGLE_MAC_MODEL_CALVEX;
using ROW = ASM_MAC_ROW_DATA_REG_STATS;

namespace {

const std::vector<ASM_MAC_MODEL_SPACE::MAC_SECONDARY_INPUT_INTERFACE> NO_TABLE;

// A one-adder model with its register-control step and lines opened.
class OPEN_1ADDER : public ASM_SINGLE_MAC_MODEL_CALVEX_1ADDER {
public:
    OPEN_1ADDER() : ASM_SINGLE_MAC_MODEL_CALVEX_1ADDER(NO_TABLE, false) {}
    using CALVEX::cache_register_controls;
    using CALVEX::probe_db_input;
    SOURCE_LINES& clear_lines() { return m_clr_lines; }
};

// The mode heights (constants 188 to 192) equal the rows of each mode.
const std::map<int, ulong32> CALVEX_CONSTANTS = {{188, 1}, {189, 2}, {190, 4}, {191, 2}, {192, 4},
                                                 {203, 2}, {204, 2}, {205, 2}, {206, 2}};

struct MODE_CASE {
    int cut_mode;
    const std::type_info& model_class;
    ulong32 rows;
    ASM_MAC_MODE_ENUM mode;
    ulong32 height;
};
const MODE_CASE MODES[] = {
    {0, typeid(ASM_SINGLE_MAC_MODEL_CALVEX_OUTPUT_ONLY), 1, ASM_MAC_MODE_OUTPUT_ONLY, 1},
    {1, typeid(ASM_SINGLE_MAC_MODEL_CALVEX_ACCUM), 2, ASM_MAC_MODE_ACCUM, 2},
    {3, typeid(ASM_SINGLE_MAC_MODEL_CALVEX_1ADDER), 2, ASM_MAC_MODE_ONE_ADDER, 2},
    {5, typeid(ASM_SINGLE_MAC_MODEL_CALVEX_2ADDER), 4, ASM_MAC_MODE_TWO_ADDERS, 4},
    {7, typeid(ASM_SINGLE_MAC_MODEL_CALVEX_36X36), 4, ASM_MAC_MODE_36X36, 4}};

ulong32 height_of(int cut_mode) {
    for (const MODE_CASE& m : MODES)
        if (m.cut_mode == cut_mode)
            return m.height;
    return 4; // constant 187, the heights of the modes without a class
}

} // namespace

class MacCalvex : public MAC_MODEL_TEST {
protected:
    void SetUp() override {
        MAC_MODEL_TEST::SetUp();
        set_up(30, 2, 4, CALVEX_CONSTANTS);
    }

    // A multiplier of block b on row r of a block of that mode (Y = block Y + height - r), constant signs.
    CDB_ATOM_NODE* cvx_mult(ulong32 b, long32 r, int cut_mode, unsigned width = 18, int re_type = 12) {
        CDB_ATOM_NODE* atom = atoms.add_atom(12, "mult" + std::to_string(m_next_gid));
        place_node(re_type, block_x(b), BLOCK_Y + static_cast<long32>(height_of(cut_mode)) - r, 0, -1, atom);
        CUT_MAC_UTIL::set_base_width(atom, width);
        tie(atom, 169, 65535, false);
        tie(atom, 170, 65535, false);
        return atom;
    }
    // A mac_out on block b's site in that mode, its sign, add/subtract and accumulator-zero inputs tied off.
    CDB_ATOM_NODE* cvx_out(ulong32 b, int cut_mode, std::initializer_list<int> tied = {169, 170, 277, 281, 282}) {
        CDB_ATOM_NODE* atom = atoms.add_atom(13, "out" + std::to_string(m_next_gid));
        place_node(13, block_x(b), BLOCK_Y, 0, -1, atom);
        atom->set_location(die->get_global_id(262, b), DEV_ELEMENT_ENUM(262));
        CUT_MAC_UTIL::set_mode(atom, static_cast<CUT_MAC_MODE_ENUM>(cut_mode));
        for (int port : tied)
            tie(atom, port, 65535, false);
        return atom;
    }
    // The multiplier's result into data input `port` (bit 0) of the mac_out.
    void feed_into(CDB_ATOM_NODE* m, CDB_ATOM_NODE* out, int port) {
        CDB_ATOM_ITERM* iterm = atoms.connect(m, OP(3), 0, out, P(port), 0);
        re.connect(m->get_routing_element(), out->get_routing_element(), iterm->get_port_index());
    }
    // A register control of the atom from a routing element entering the block's input of that location
    // port type.
    void control(CDB_ATOM_NODE* atom, int port, unsigned short index, int port_type, int offset = 0) {
        CDB_RE_NODE* driver = drive(atom, port, index, 191, block_x(0), BLOCK_Y);
        CDB_RE_LOCATION_DATA::set_port_type(driver, port_type);
        CDB_RE_LOCATION_DATA::set_port_offset(driver, offset);
    }
    void process(ASM_MAC_MODEL& mac, CDB_ATOM_NODE* atom, ulong32 block = 0) {
        ASM_MODEL::s_fx_index = static_cast<long32>(block);
        mac.process_atom(atom, streams);
    }
    // Bits 0 to width - 1 of up's scan output `out_port` into down's input `in_port`.
    void scan_link(CDB_ATOM_NODE* up, int out_port, CDB_ATOM_NODE* down, int in_port, unsigned width) {
        for (unsigned short i = 0; i < width; ++i) {
            CDB_ATOM_ITERM* iterm = atoms.connect(up, OP(out_port), i, down, P(in_port), i);
            CDB_ATOM_OTERM* oterm = up->get_output_term_by_type(OP(out_port), i);
            unsigned place = 0;
            while (up->get_output_term(place) != oterm)
                ++place;
            CDB_RE_NODE* node = up->get_routing_element();
            while (node->get_number_of_oterms() <= place)
                node->add_output_term(OP(out_port));
            re.input(down->get_routing_element(), iterm->get_port_index(), P(in_port))
                ->set_source(node->get_output_term(place));
        }
    }
};

// ---- the mode class ----

TEST_F(MacCalvex, TheFirstAtomsMacOutModeFixesTheModeClass) {
    for (const MODE_CASE& c : MODES) {
        ASM_MAC_MODEL mac;
        CDB_ATOM_NODE* out = cvx_out(0, c.cut_mode);
        feed_into(cvx_mult(0, 0, c.cut_mode), out, 12);
        process(mac, out);
        const SINGLE* model = mac.get_single_mac_model(0);
        EXPECT_TRUE(typeid(*model) == c.model_class) << c.cut_mode;
        EXPECT_EQ(model->get_num_rows(), c.rows) << c.cut_mode;
        EXPECT_EQ(model->get_mode(3), c.mode) << c.cut_mode;
        EXPECT_EQ(model->get_base_width(3), 18u) << c.cut_mode;
        EXPECT_FALSE(model->get_reset_pipeline(0));
    }
}

TEST_F(MacCalvex, LaterAtomsJoinTheBlocksModelAndMustAgreeWithIt) {
    ASM_MAC_MODEL mac;
    CDB_ATOM_NODE* out = cvx_out(0, 3);
    feed_into(cvx_mult(0, 0, 3), out, 12);
    process(mac, out);
    const SINGLE* model = mac.get_single_mac_model(0);
    ASSERT_TRUE(typeid(*model) == typeid(ASM_SINGLE_MAC_MODEL_CALVEX_1ADDER));

    struct {
        int cut_mode;
        unsigned width;
        const char* error;
    } const cases[] = {{5, 18, "m_modes == mode"},
                       {2, 18, "Unexpected MAC Mode"},
                       {6, 18, "Unexpected MAC Mode"},
                       {3, 9, "m_base_widths == base_width"}};
    for (const auto& c : cases) {
        CDB_ATOM_NODE* m = cvx_mult(0, 1, c.cut_mode, c.width);
        feed_into(m, cvx_out(0, c.cut_mode), 12);
        EXPECT_INTERNAL_ERROR(process(mac, m), c.error, TAG) << c.cut_mode;
        EXPECT_EQ(mac.get_single_mac_model(0), model);
    }
    // Without a model yet, a mode without a class is refused.
    CDB_ATOM_NODE* m = cvx_mult(1, 0, 2);
    feed_into(m, cvx_out(1, 2), 12);
    EXPECT_INTERNAL_ERROR(process(mac, m, 1), "Unexpect MAC Mode", TAG);
}

TEST_F(MacCalvex, AMultiplierOutsideItsModesRowsIsRefusedBeforeAnythingIsRecorded) {
    // Row H (the mac_out's own Y) and a place above the block both fall outside the rows.
    for (long32 r : {2, -1}) {
        ASM_MAC_MODEL mac;
        CDB_ATOM_NODE* m = cvx_mult(0, r, 3);
        feed_into(m, cvx_out(0, 3), 12);
        EXPECT_INTERNAL_ERROR(process(mac, m), "row < get_num_rows()", TAG) << r;
        EXPECT_FALSE(mac.get_single_mac_model(0)->is_used()) << r;
    }
}

// ---- register-control lines ----

TEST_F(MacCalvex, ARoutedControlTakesTheLineOfItsBlockInput) {
    struct {
        int port_type;
        int offset;
        long32 line; // -1: the error
        const char* error;
    } const cases[] = {{394, 0, 0, nullptr},  {399, 0, 1, nullptr},           {404, 0, 2, nullptr},
                       {405, 0, 3, nullptr},  {406, 0, -1, "Unexpected input"}, {393, 0, -1, "Unexpected input"},
                       {399, 1, -1, "offset == 0"}};
    for (const auto& c : cases) {
        ASM_SINGLE_MAC_MODEL_CALVEX_1ADDER model(NO_TABLE, false);
        CDB_ATOM_NODE* m = cvx_mult(0, 0, 3);
        feed_into(m, cvx_out(0, 3), 12);
        control(m, 7, 0, c.port_type, c.offset);
        control(m, 8, 0, c.port_type, c.offset);
        if (c.error != nullptr) {
            EXPECT_INTERNAL_ERROR(model.process_atom_mac_mult(m, 0, 0, 0, 0), c.error, TAG) << c.port_type;
            continue;
        }
        model.process_atom_mac_mult(m, 0, 0, 0, 0);
        EXPECT_EQ(model.get_map(m, P(7), 0)[0], c.line) << c.port_type;
        EXPECT_EQ(model.get_map(m, P(8), 0)[0], c.line) << c.port_type;
        EXPECT_EQ(model.get_map(m, P(7), 0)[1], -1) << c.port_type;
    }
}

TEST_F(MacCalvex, ARegisterTakesItsClockAndEnableFromOneLine) {
    ASM_SINGLE_MAC_MODEL_CALVEX_1ADDER model(NO_TABLE, false);
    CDB_ATOM_NODE* m = cvx_mult(0, 0, 3);
    feed_into(m, cvx_out(0, 3), 12);
    control(m, 7, 1, 395);
    control(m, 8, 1, 396);
    EXPECT_INTERNAL_ERROR(model.process_atom_mac_mult(m, 0, 0, 0, 0), "Illegal register control", TAG);

    // A constant enable follows its routed clock; one without a clock stops.
    ASM_SINGLE_MAC_MODEL_CALVEX_1ADDER second(NO_TABLE, false);
    CDB_ATOM_NODE* n = cvx_mult(0, 0, 3);
    feed_into(n, cvx_out(0, 3), 12);
    control(n, 7, 0, 401);
    tie(n, 8, 0, true);
    second.process_atom_mac_mult(n, 0, 0, 0, 0);
    EXPECT_EQ(second.get_map(n, P(8), 0)[0], 3);
    tie(n, 8, 2, true);
    EXPECT_INTERNAL_ERROR(second.process_atom_mac_mult(n, 0, 0, 0, 0), "Illegal signal usage", TAG);
}

TEST_F(MacCalvex, ConstantClearsShareTheHighestMatchingLineElseTakeTheLowestFreeOne) {
    CDB_ATOM_NODE* m = cvx_mult(0, 0, 3);
    tie(m, 6, 0, false);
    OPEN_1ADDER probe_model;
    SINGLE::MAC_SOURCE_SIGNAL_DATA probe;
    ASSERT_TRUE(probe_model.probe_db_input(probe, m, P(6), 0));
    SINGLE::MAC_SOURCE_SIGNAL_DATA other = probe;
    other.is_inverted = !probe.is_inverted;
    SINGLE::MAC_SOURCE_SIGNAL_DATA free_line;

    struct {
        std::vector<SINGLE::MAC_SOURCE_SIGNAL_DATA> lines;
        long32 line; // -1: "Illegal register control"
    } const cases[] = {{{probe, other, probe, free_line}, 2},
                       {{other, free_line, other, free_line}, 1},
                       {{free_line, free_line, free_line, free_line}, 0},
                       {{other, other, other, other}, -1}};
    for (const auto& c : cases) {
        OPEN_1ADDER model;
        model.clear_lines() = c.lines;
        if (c.line < 0) {
            EXPECT_INTERNAL_ERROR(model.cache_register_controls(model.clear_lines(), m, P(6),
                                                                SINGLE::s_clr_logical_to_physical_map, 0),
                                  "Illegal register control", TAG);
            continue;
        }
        model.cache_register_controls(model.clear_lines(), m, P(6), SINGLE::s_clr_logical_to_physical_map, 0);
        EXPECT_EQ(SINGLE::s_clr_logical_to_physical_map[0], c.line);
        EXPECT_TRUE(model.clear_lines()[static_cast<size_t>(c.line)].is_used);
        EXPECT_EQ(SINGLE::s_clr_logical_to_physical_map[1], -1);
    }
}

TEST_F(MacCalvex, GetMapAnswersForTheControlsOfMacAtomsOnRowsOfTheModeOnly) {
    ASM_SINGLE_MAC_MODEL_CALVEX_1ADDER model(NO_TABLE, false);
    CDB_ATOM_NODE* out = cvx_out(0, 3);
    CDB_ATOM_NODE* m = cvx_mult(0, 1, 3);
    feed_into(m, out, 12);
    control(m, 6, 0, 398);
    model.process_atom_mac_mult(m, 1, 0, 0, 0);
    EXPECT_EQ(model.get_map(m, P(6), 1)[0], 0);
    EXPECT_EQ(model.get_map(m, P(6), 0)[0], -1);
    EXPECT_EQ(model.get_map(out, P(7), 0)[0], -1);
    EXPECT_INTERNAL_ERROR(model.get_map(m, P(12), 1), "Expection MAC control signal", TAG);
    EXPECT_INTERNAL_ERROR(model.get_map(out, P(12), 0), "Expection MAC control signal", TAG);
    EXPECT_INTERNAL_ERROR(model.get_map(m, P(6), 2), "row < get_num_rows()", TAG);
    CDB_ATOM_NODE* cell = atoms.add_atom(2, "cell");
    EXPECT_INTERNAL_ERROR(model.get_map(cell, P(6), 0), "Expecting Mac Atom", TAG);
}

// ---- the mode tables ----

TEST_F(MacCalvex, MultiplierFormsRefuseWhatTheirModeCannotHold) {
    {
        ASM_MAC_MODEL mac;
        CDB_ATOM_NODE* m = cvx_mult(0, 0, 3, 13);
        feed_into(m, cvx_out(0, 3), 12);
        EXPECT_INTERNAL_ERROR(process(mac, m), "Illegal location", TAG);
    }
    // The one adder takes sub-location 0 only; an accumulator's bypass multiplier any, at width 18.
    struct {
        int cut_mode;
        ulong32 sub_location;
        bool bypass;
        unsigned width;
        const char* error;
    } const cases[] = {{3, 1, false, 18, "Illegal location"},
                       {1, 1, false, 18, "Illegal location"},
                       {1, 1, true, 18, nullptr},
                       {1, 0, true, 9, "base_width == 18"}};
    for (const auto& c : cases) {
        std::unique_ptr<SINGLE> model(asmmac_new_calvex_model(c.cut_mode, NO_TABLE, false));
        CDB_ATOM_NODE* m = cvx_mult(0, 0, c.cut_mode, c.width);
        CUT_MAC_UTIL::set_bypass_multiplier(m, c.bypass);
        feed_into(m, cvx_out(0, c.cut_mode), 12);
        if (c.error != nullptr)
            EXPECT_INTERNAL_ERROR(model->process_atom_mac_mult(m, 0, c.sub_location, 0, 0), c.error, TAG)
                << c.cut_mode << " " << c.sub_location;
        else
            model->process_atom_mac_mult(m, 0, c.sub_location, 0, 0);
    }
}

TEST_F(MacCalvex, ABypassMultiplierSwapsTheLowBitsOfItsOperands) {
    ASM_SINGLE_MAC_MODEL_CALVEX_ACCUM model(NO_TABLE, false);
    CDB_ATOM_NODE* m = cvx_mult(0, 1, 1);
    CUT_MAC_UTIL::set_bypass_multiplier(m, true);
    feed_into(m, cvx_out(0, 1), 12);
    std::map<std::pair<int, unsigned short>, CDB_RE_NODE*> drivers;
    for (int port : {12, 13})
        for (unsigned short i = 0; i < 18; ++i)
            drivers[{port, i}] = drive(m, port, i, 191, block_x(0), BLOCK_Y);
    model.process_atom_mac_mult(m, 1, 0, 0, 0);
    EXPECT_EQ(model.look_up_row_data_source(2, 0), (drivers[{12, 2}]));
    EXPECT_EQ(model.look_up_row_data_source(2, 15), (drivers[{12, 17}]));
    EXPECT_EQ(model.look_up_row_data_source(2, 16), (drivers[{13, 0}]));
    EXPECT_EQ(model.look_up_row_data_source(3, 17), (drivers[{12, 1}]));
}

TEST_F(MacCalvex, MacOutInputsFollowTheirModesTable) {
    // Two adders without their second add/subtract input; output only with a routed add/subtract input;
    // one adder without its optional round input (constant 0).
    {
        std::unique_ptr<SINGLE> model(asmmac_new_calvex_model(5, NO_TABLE, false));
        CDB_ATOM_NODE* out = cvx_out(0, 5, {169, 170, 281});
        feed_into(cvx_mult(0, 0, 5), out, 12);
        EXPECT_INTERNAL_ERROR(model->process_atom_mac_out(out, 0, 0), "Missing connection", TAG);
    }
    {
        std::unique_ptr<SINGLE> model(asmmac_new_calvex_model(0, NO_TABLE, false));
        CDB_ATOM_NODE* out = cvx_out(0, 0, {});
        feed_into(cvx_mult(0, 0, 0), out, 12);
        drive(out, 281, 65535, 191, block_x(0), BLOCK_Y);
        EXPECT_INTERNAL_ERROR(model->process_atom_mac_out(out, 0, 0), "atom_iterm->is_vcc_or_gnd()", TAG);
    }
    std::unique_ptr<SINGLE> model(asmmac_new_calvex_model(3, NO_TABLE, false));
    CDB_ATOM_NODE* out = cvx_out(0, 3);
    feed_into(cvx_mult(0, 0, 3), out, 12);
    model->process_atom_mac_out(out, 0, 0);
    bool inverted = true;
    EXPECT_TRUE(model->look_up_port_stats(SINGLE::ROUNDRS, 0, inverted));
    EXPECT_EQ(inverted, out->is_default_high(P(284)));
    EXPECT_FALSE(model->look_up_port_stats(SINGLE::ROUNDRS, 1, inverted));
    EXPECT_TRUE(model->look_up_port_stats(SINGLE::ADD_NSUB, 0, inverted));
}

TEST_F(MacCalvex, TheOutputRegisterDrivesTheRowsOfItsMode) {
    // (mode, width) -> data rows 0 to 5 as oreg lower / oreg upper.
    struct {
        int cut_mode;
        unsigned width;
        const char* lower;
        const char* upper;
    } const cases[] = {{0, 9, "100000", "100000"},  {0, 18, "110000", "110000"}, {1, 9, "111000", "111000"},
                       {3, 18, "111000", "110000"}, {3, 9, "100000", "101000"},  {5, 18, "011001", "011001"},
                       {5, 9, "001010", "001010"},  {7, 18, "111100", "111100"}};
    for (const auto& c : cases) {
        std::unique_ptr<SINGLE> model(asmmac_new_calvex_model(c.cut_mode, NO_TABLE, false));
        CDB_ATOM_NODE* out = cvx_out(0, c.cut_mode);
        feed_into(cvx_mult(0, 0, c.cut_mode, c.width), out, 12);
        CUT_MAC_UTIL::set_output_port_register(out, OP(3), 0, 0);
        tie(out, 7, 0, true);
        tie(out, 8, 0, true);
        tie(out, 6, 0, false);
        model->process_atom_mac_out(out, 0, 0);
        std::string lower, upper;
        for (ulong32 d = 0; d < 6; ++d) {
            lower += model->look_up_row_reg_stats(d).get_oreg_lower() ? '1' : '0';
            upper += model->look_up_row_reg_stats(d).get_oreg_upper() ? '1' : '0';
        }
        EXPECT_EQ(lower, c.lower) << c.cut_mode << " " << c.width;
        EXPECT_EQ(upper, c.upper) << c.cut_mode << " " << c.width;
    }
}

TEST_F(MacCalvex, AScanFedOperandKeepsItsScanSelectOnAnUnfedOneIsTiedOffAndUpperSelectsStayOnThroughPort275) {
    // Row 0's multiplier feeds row 1's A operand through the scan routing (element type 1617); its B
    // operand is not scan-fed.
    ASM_SINGLE_MAC_MODEL_CALVEX_1ADDER model(NO_TABLE, false);
    CDB_ATOM_NODE* out = cvx_out(0, 3);
    CDB_ATOM_NODE* up = cvx_mult(0, 0, 3, 18, 1617);
    CDB_ATOM_NODE* down = cvx_mult(0, 1, 3);
    feed_into(up, out, 12);
    feed_into(down, out, 13);
    scan_link(up, 106, down, 273, 18);
    for (CDB_ATOM_NODE* m : {up, down})
        CUT_MAC_UTIL::set_input_port_original_width(m, P(273), 18);
    model.process_atom_mac_mult(down, 1, 0, 0, 0);
    EXPECT_TRUE(model.look_up_row_reg_stats(2).get_scan_in_feeds_lower());
    EXPECT_TRUE(model.look_up_row_reg_stats(2).get_scan_in_feeds_upper());
    EXPECT_FALSE(model.look_up_row_reg_stats(3).get_scan_in_feeds_lower());

    const bool one_275 = !down->is_default_high(P(275));
    const bool zero_276 = down->is_default_high(P(276));
    bool inverted = false;
    EXPECT_TRUE(model.look_up_port_stats(SINGLE::SCAN_LOWER, 2, inverted));
    EXPECT_EQ(inverted, one_275);
    EXPECT_TRUE(model.look_up_port_stats(SINGLE::SCAN_LOWER, 3, inverted));
    EXPECT_EQ(inverted, zero_276);
    // The upper scan selects stay constant 1 whether or not the operand is scan-fed, the B side's tied
    // through port 275 as the A side's.
    for (ulong32 e : {2u, 3u}) {
        EXPECT_TRUE(model.look_up_port_stats(SINGLE::SCAN_UPPER, e, inverted)) << e;
        EXPECT_EQ(inverted, one_275) << e;
    }

    // A B operand fed from the A side's scan output breaks the chain.
    ASM_SINGLE_MAC_MODEL_CALVEX_1ADDER broken(NO_TABLE, false);
    CDB_ATOM_NODE* up2 = cvx_mult(0, 0, 3, 18, 1617);
    CDB_ATOM_NODE* down2 = cvx_mult(0, 1, 3);
    CDB_ATOM_NODE* out2 = cvx_out(0, 3);
    feed_into(up2, out2, 12);
    feed_into(down2, out2, 13);
    scan_link(up2, 106, down2, 274, 18);
    EXPECT_INTERNAL_ERROR(broken.process_atom_mac_mult(down2, 1, 0, 0, 0), "Illegal multiplier scan chain", TAG);
}

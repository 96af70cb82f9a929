// Multiplier scan chains of the Korrin and the Tavix blocks: a multiplier's input bus loaded over the scan
// routing from the one before it, and scan outputs sent to general routing through the output lines.
#include "asmmac_model_fixture.h"

#include "settingsfile/cfg_settings.h"

using namespace asmmac_model_test;
using SINGLE = ASM_SINGLE_MAC_MODEL;

namespace {

// The Tavix model with its scan-chain step opened.
class OPEN_TVX : public ASM_SINGLE_MAC_MODEL_TVX {
public:
    using ASM_SINGLE_MAC_MODEL_TVX::ASM_SINGLE_MAC_MODEL_TVX;
    using ASM_SINGLE_MAC_MODEL_TVX::cache_input_scan_chain_data;
    SOURCE_LINES lines = SOURCE_LINES(18);
    ASM_MAC_ROW_DATA_REG_STATS stats;
};

} // namespace

class MacScanChain : public MAC_MODEL_TEST {
protected:
    void TearDown() override {
        cfg_unset_value("mac_skip_scan_chain_clock_check");
        MAC_MODEL_TEST::TearDown();
    }

    // A multiplier at (x, y, sub-location s) whose routing element has the scan-chain type of the family,
    // with constant signs; its mac_out (Korrin: at index `index`, output only) fed.
    CDB_ATOM_NODE* scan_mult(int type, long32 x, long32 y, unsigned width, long32 s = 0) {
        CDB_ATOM_NODE* m = atoms.add_atom(12, "mult" + std::to_string(m_next_gid));
        place_node(type, x, y, s, -1, m);
        CUT_MAC_UTIL::set_base_width(m, width);
        tie(m, 169, 65535, false);
        tie(m, 170, 65535, false);
        return m;
    }
    CDB_ATOM_NODE* out_of(CDB_ATOM_NODE* m, long32 x, long32 y, long32 s, CUT_MAC_MODE_ENUM mode) {
        CDB_ATOM_NODE* out = atoms.add_atom(13, "out" + std::to_string(m_next_gid));
        place_node(13, x, y, s, -1, out);
        CUT_MAC_UTIL::set_mode(out, mode);
        if (mode == CUT_MAC_MODE_OUTPUT_ONLY)
            atoms.set_bit(out, 30);
        feed(m, out);
        return out;
    }
    // Bits [first, first + count) of up's scan output `out_port` into down's input `in_port`, bit for bit
    // (shifted by `skew`), over the two multipliers' own routing elements.
    void scan_link(CDB_ATOM_NODE* up, int out_port, CDB_ATOM_NODE* down, int in_port, unsigned first,
                   unsigned count, unsigned skew = 0) {
        for (unsigned i = first; i < first + count; ++i) {
            CDB_ATOM_ITERM* iterm = atoms.connect(up, OP(out_port), static_cast<unsigned short>(i + skew), down,
                                                  P(in_port), static_cast<unsigned short>(i));
            CDB_ATOM_OTERM* oterm = up->get_output_term_by_type(OP(out_port), static_cast<unsigned short>(i + skew));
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

// Korrin: two 9-bit multipliers of one block on rows 0 and 2 (distance 2), the second's A bus from the
// first's scan output.
class MacKorrinScan : public MacScanChain {
protected:
    void SetUp() override {
        MacScanChain::SetUp();
        set_up(56, 1, 8);
    }
    long32 y_of(ulong32 row) const { return BLOCK_Y + 6 - static_cast<long32>(row); }
    // Multipliers on rows 0 and 2, output only, B buses routed, A of the second scanned in `scanned` bits.
    std::pair<CDB_ATOM_NODE*, CDB_ATOM_NODE*> chain(unsigned scanned) {
        CDB_ATOM_NODE* up = scan_mult(1309, block_x(0), y_of(0), 9);
        CDB_ATOM_NODE* down = scan_mult(1309, block_x(0), y_of(2), 9);
        out_of(up, block_x(0) + 1, BLOCK_Y, 0, CUT_MAC_MODE_OUTPUT_ONLY);
        out_of(down, block_x(0) + 1, BLOCK_Y, 2, CUT_MAC_MODE_OUTPUT_ONLY);
        for (unsigned short i = 0; i < 9; ++i) {
            drive(up, 12, i, 191, block_x(0), y_of(0) + 1);
            drive(up, 13, i, 191, block_x(0), y_of(0));
            drive(down, 13, i, 191, block_x(0), y_of(2));
            if (i >= scanned)
                drive(down, 12, i, 191, block_x(0), y_of(2) + 1);
        }
        scan_link(up, 106, down, 12, 0, scanned);
        return {up, down};
    }
    // A registered A input on the clock driven from the control line at row offset `offset`.
    void clock_a(CDB_ATOM_NODE* m, long32 offset) {
        CUT_MAC_UTIL::set_input_register(m, P(12), 0, 0);
        drive_control(m, 7, 0, 0, offset);
        tie(m, 8, 0, true);
        tie(m, 6, 0, false);
    }
};

TEST_F(MacKorrinScan, ScannedBusFeedsTheRowFromTheMultiplierBefore) {
    ASM_MAC_MODEL mac;
    auto [up, down] = chain(9);
    mac.process_atom(up, streams);
    mac.process_atom(down, streams);
    mac.process_end_of_phase(streams);
    const SINGLE& model = *mac.get_single_mac_model(0);
    EXPECT_TRUE(model.look_up_row_reg_stats(2).get_scan_in_feeds_lower());
    EXPECT_FALSE(model.look_up_row_reg_stats(3).get_scan_in_feeds_lower());
    EXPECT_FALSE(model.look_up_row_reg_stats(0).get_scan_in_feeds_lower());
    EXPECT_EQ(model.look_up_row_data_source(2, 4), up->get_routing_element());
}

TEST_F(MacKorrinScan, PartlyScannedBusStops) {
    {
        ASM_MAC_MODEL mac;
        // Atoms a check's lambda captures are named variables: a lambda cannot capture a structured binding.
        const auto atoms = chain(5);
        CDB_ATOM_NODE* down = atoms.second;
        mac.process_atom(atoms.first, streams);
        EXPECT_INTERNAL_ERROR(mac.process_atom(down, streams), "Illegal multiplier scan chain", TAG);
    }
    // A scanned bus with lines left open: those lines are not fed at all. (A bus that is not scanned may
    // leave lines open: a narrow operand on a wide multiplier.)
    {
        ASM_MAC_MODEL mac;
        CDB_ATOM_NODE* down = chain(9).second;
        for (unsigned short i = 5; i < 9; ++i)
            down->get_input_term_by_type(P(12), i)->disconnect();
        EXPECT_INTERNAL_ERROR(mac.process_atom(down, streams), "signal_data.is_used", TAG);
    }
}

TEST_F(MacKorrinScan, BitsMustKeepTheirPlaceAlongTheChain) {
    ASM_MAC_MODEL mac;
    CDB_ATOM_NODE* up = scan_mult(1309, block_x(0), y_of(0), 9);
    CDB_ATOM_NODE* down = scan_mult(1309, block_x(0), y_of(2), 9);
    out_of(up, block_x(0) + 1, BLOCK_Y, 0, CUT_MAC_MODE_OUTPUT_ONLY);
    out_of(down, block_x(0) + 1, BLOCK_Y, 2, CUT_MAC_MODE_OUTPUT_ONLY);
    for (unsigned short i = 0; i < 9; ++i)
        drive(down, 13, i, 191, block_x(0), y_of(2));
    scan_link(up, 106, down, 12, 0, 9, 1);
    EXPECT_INTERNAL_ERROR(mac.process_atom(down, streams), "Illegal multiplier scan chain", TAG);
}

TEST_F(MacKorrinScan, ChainedRegistersShareTheirClockUnlessTheCheckIsSkipped) {
    for (bool skip : {false, true}) {
        cfg_set_value("mac_skip_scan_chain_clock_check", skip ? "on" : "off");
        ASM_MAC_MODEL mac;
        const auto atoms = chain(9);
        CDB_ATOM_NODE* up = atoms.first;
        CDB_ATOM_NODE* down = atoms.second;
        clock_a(up, 5);
        clock_a(down, 4);
        mac.process_atom(up, streams);
        if (skip)
            mac.process_atom(down, streams);
        else
            EXPECT_INTERNAL_ERROR(mac.process_atom(down, streams), "Illegal scan chain", TAG);
    }
}

// An 18-bit scan output to general routing: bits 0 to 8 on row 6, 9 to 17 on row 7, their logical index
// i mod 9; a second multiplier that sends the same half out stops.
TEST_F(MacKorrinScan, ScanOutputToGeneralRoutingTakesTheOutputLines) {
    ASM_MAC_MODEL mac;
    CDB_ATOM_NODE* m = scan_mult(1309, block_x(0), y_of(4), 18);
    out_of(m, block_x(0) + 1, BLOCK_Y, 4, CUT_MAC_MODE_OUTPUT_ONLY);
    for (unsigned short i = 0; i < 18; ++i)
        drive_result(m, 106, i, i < 9 ? 6 : 7, i % 9);
    mac.process_atom(m, streams);
    const SINGLE& model = *mac.get_single_mac_model(0);
    for (ulong32 line : {0u, 4u, 8u}) {
        EXPECT_EQ(model.look_up_row_output_logical_index(6, line), line);
        EXPECT_EQ(model.look_up_row_output_logical_index(7, line), line);
    }
    EXPECT_TRUE(model.is_connected_grow_lower_ireg_to_grow_lower_out());
    EXPECT_TRUE(model.is_connected_grow_upper_ireg_to_hrow_lower_out());
    EXPECT_FALSE(model.is_connected_hrow_lower_ireg_to_grow_upper_out());
    EXPECT_TRUE(model.look_up_row_reg_stats(6).get_scan_in_feeds_lower());
    bool inverted = true;
    EXPECT_TRUE(model.look_up_row_data_stats(6, 3, inverted));

    CDB_ATOM_NODE* again = scan_mult(1309, block_x(0), y_of(4), 18);
    out_of(again, block_x(0) + 1, BLOCK_Y, 5, CUT_MAC_MODE_OUTPUT_ONLY);
    drive_result(again, 106, 0, 6, 0);
    EXPECT_INTERNAL_ERROR(mac.process_atom(again, streams), "!m_connect_grow_lower_ireg_to_grow_lower_out",
                          TAG);
}

// Tavix: a chain from the last row of the block above into the first row of the block below.
class MacTavixScan : public MacScanChain {
protected:
    void SetUp() override {
        MacScanChain::SetUp();
        set_up(6, 1, 4);
        add_block(block_x(0), BLOCK_Y + 4);
        refresh_die();
    }
};

TEST_F(MacTavixScan, ChainEntersFromTheBlockAbove) {
    CDB_ATOM_NODE* up = scan_mult(1586, block_x(0), BLOCK_Y + 4, 18);
    CDB_ATOM_NODE* down = scan_mult(1586, block_x(0), BLOCK_Y + 3, 18);
    out_of(up, block_x(0), BLOCK_Y + 4, 0, CUT_MAC_MODE_OUTPUT_ONLY);
    out_of(down, block_x(0), BLOCK_Y + 3, 0, CUT_MAC_MODE_OUTPUT_ONLY);
    scan_link(up, 106, down, 12, 0, 18);
    scan_link(up, 107, down, 13, 0, 18);
    for (unsigned short i = 0; i < 18; ++i) {
        drive(up, 12, i, 191, block_x(0), BLOCK_Y + 4);
        drive(up, 13, i, 191, block_x(0), BLOCK_Y + 4);
    }
    ASM_MAC_MODEL fresh;
    fresh.process_atom(up, streams);
    fresh.process_atom(down, streams);
    fresh.process_end_of_phase(streams);
    const SINGLE& below = *fresh.get_single_mac_model(0);
    for (ulong32 line_row : {0u, 1u}) {
        EXPECT_TRUE(below.look_up_row_reg_stats(line_row).get_scan_in_feeds_lower()) << line_row;
        EXPECT_TRUE(below.look_up_row_reg_stats(line_row).get_scan_in_feeds_upper()) << line_row;
    }
    EXPECT_FALSE(below.look_up_row_reg_stats(2).get_scan_in_feeds_lower());
    // The fed rows' scan selects stay on; the unfed row's are tied off.
    bool inverted = false;
    EXPECT_TRUE(below.look_up_port_stats(SINGLE::SCAN_LOWER, 0, inverted));
    const bool fed_level = inverted;
    const SINGLE& above = *fresh.get_single_mac_model(1);
    EXPECT_TRUE(above.look_up_port_stats(SINGLE::SCAN_LOWER, 6, inverted));
    EXPECT_NE(inverted, fed_level);
}

TEST_F(MacTavixScan, OnlyTheDataAndScanPortsCarryAChain) {
    OPEN_TVX model(std::vector<ASM_MAC_MODEL_SPACE::MAC_SECONDARY_INPUT_INTERFACE>{}, false);
    CDB_ATOM_NODE* m = scan_mult(1586, block_x(0), BLOCK_Y + 3, 18);
    EXPECT_INTERNAL_ERROR(model.cache_input_scan_chain_data(m, model.lines, model.stats, P(14), 0, 0,
                                                            static_cast<ulong32>(block_x(0)), BLOCK_Y),
                          "Unexpected Port Type", TAG);
    model.cache_input_scan_chain_data(m, model.lines, model.stats, P(273), 0, 0, static_cast<ulong32>(block_x(0)),
                                      BLOCK_Y);
    EXPECT_FALSE(model.stats.get_scan_in_feeds_lower());
}

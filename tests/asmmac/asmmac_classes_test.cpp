// The control-signal setting classes: input routing, inversion, registers and selects, connections,
// usage mode and data width, run through the factory over fake block models.
#include "asmmac_classes_fixture.h"

namespace {

using namespace asmmac_classes_test;
using SMM = ASM_SINGLE_MAC_MODEL;

class CLASSES_TEST : public MAC_CLASSES_TEST {
protected:
    void SetUp() override {
        MAC_CLASSES_TEST::SetUp();
        set_up(56);
    }
};

// Every routing, inversion, register and select class: the input kind it reads, its walk ('b' every
// block, 'm' the block map with the mode test, 'r' every output row), what it writes ('p' PIA index,
// 'f' fast-mux choice, 'i' inversion, 'I'/'P'/'O' register flags, 'A'/'B' input-register clock/clear,
// 'C'/'D' pipeline-register clock/clear), and whether it reads line 2g.
struct CLASS_CASE {
    int type;
    int kind;
    char walk;
    char writes;
    bool twice;
};
const CLASS_CASE CLASS_CASES[] = {
    {2030, 0, 'b', 'p', false},  {2031, 1, 'b', 'p', false},  {2032, 2, 'b', 'p', false},
    {2033, 3, 'b', 'p', false},  {2034, 4, 'b', 'p', false},  {2035, 5, 'b', 'p', false},
    {2036, 6, 'b', 'p', false},  {2037, 11, 'r', 'p', false}, {2038, 12, 'r', 'p', false},
    {2039, 7, 'b', 'p', false},  {2040, 8, 'b', 'p', false},  {2041, 9, 'b', 'p', false},
    {2042, 10, 'b', 'p', false}, {2043, 16, 'b', 'p', false}, {2044, 15, 'b', 'p', false},
    {2045, 14, 'b', 'p', false}, {2046, 13, 'b', 'p', false}, {2047, 0, 'b', 'f', false},
    {2048, 2, 'b', 'f', false},  {2049, 3, 'b', 'f', false},  {2050, 4, 'b', 'f', false},
    {2051, 5, 'b', 'f', false},  {2052, 0, 'm', 'i', false},  {2053, 1, 'm', 'i', false},
    {2054, 2, 'm', 'i', false},  {2055, 3, 'm', 'i', false},  {2056, 4, 'm', 'i', false},
    {2057, 5, 'm', 'i', false},  {2058, 13, 'm', 'i', false}, {2059, 14, 'm', 'i', false},
    {2060, 6, 'b', 'i', false},  {2061, 8, 'm', 'i', false},  {2062, 7, 'm', 'i', false},
    {2063, 10, 'm', 'i', false}, {2064, 9, 'm', 'i', false},  {2065, 16, 'm', 'i', false},
    {2066, 15, 'm', 'i', false}, {2067, 12, 'r', 'i', false}, {2068, 11, 'r', 'i', false},
    {2069, 11, 'm', 'i', false}, {2070, 0, 'm', 'I', false},  {2071, 4, 'm', 'I', false},
    {2072, 5, 'm', 'I', false},  {2073, 13, 'm', 'I', false}, {2074, 6, 'b', 'I', false},
    {2075, 9, 'm', 'I', false},  {2076, 7, 'm', 'I', false},  {2077, 10, 'm', 'I', false},
    {2078, 8, 'm', 'I', false},  {2079, 15, 'm', 'I', false}, {2080, 16, 'm', 'I', false},
    {2081, 0, 'm', 'P', false},  {2082, 4, 'm', 'P', false},  {2083, 5, 'm', 'P', false},
    {2084, 13, 'm', 'P', false}, {2085, 6, 'b', 'P', false},  {2086, 7, 'm', 'P', false},
    {2087, 9, 'm', 'P', false},  {2088, 8, 'm', 'P', false},  {2089, 10, 'm', 'P', false},
    {2090, 7, 'm', 'P', false},  {2091, 15, 'm', 'P', false}, {2092, 16, 'm', 'P', false},
    {2093, 13, 'm', 'O', false}, {2094, 14, 'm', 'O', false}, {2095, 7, 'm', 'O', true},
    {2096, 9, 'm', 'O', true},   {2097, 15, 'm', 'O', false}, {2098, 16, 'm', 'O', false},
    {2099, 0, 'm', 'A', false},  {2100, 4, 'm', 'A', false},  {2101, 5, 'm', 'A', false},
    {2102, 6, 'b', 'A', false},  {2103, 9, 'm', 'A', false},  {2104, 7, 'm', 'A', false},
    {2105, 10, 'm', 'A', false}, {2106, 8, 'm', 'A', false},  {2107, 0, 'm', 'B', false},
    {2108, 4, 'm', 'B', false},  {2109, 5, 'm', 'B', false},  {2110, 6, 'b', 'B', false},
    {2111, 7, 'm', 'B', false},  {2112, 9, 'b', 'B', false},  {2113, 8, 'm', 'B', false},
    {2114, 10, 'm', 'B', false}, {2115, 0, 'm', 'C', false},  {2116, 4, 'm', 'C', false},
    {2117, 5, 'm', 'C', false},  {2118, 6, 'b', 'C', false},  {2119, 9, 'm', 'C', false},
    {2120, 10, 'm', 'C', false}, {2121, 8, 'm', 'C', false},  {2122, 7, 'm', 'C', false},
    {2123, 0, 'm', 'D', false},  {2124, 4, 'm', 'D', false},  {2125, 5, 'm', 'D', false},
    {2126, 6, 'b', 'D', false},  {2127, 9, 'm', 'D', false},  {2128, 8, 'm', 'D', false},
    {2129, 10, 'm', 'D', false}, {2130, 7, 'm', 'D', false},
};

// Block k holds the only data of input kind k: line 0 a PIA source of index 100 + k (used, inverted)
// with its input register on clock 100 + k and clear 200 + k; line 1 a dedicated source of index
// 100 + k with its pipeline register on clock 300 + k and clear 400 + k; line 2 its output register.
// Each class then writes at block k (at its first row for a row walk) a value that names kind and part.
TEST_F(CLASSES_TEST, EachClassReadsItsInputKindRegisterPartAndLineAndWalksAsDescribed) {
    set_up(56, 17);
    for (int k = 0; k < 17; ++k) {
        FAKE_SINGLE_MAC_MODEL& model = mac->block(k).use();
        // Every block has the lines and records of every kind, unused but those of kind k.
        for (int kind = 0; kind < 17; ++kind)
            model.line(kind, 0), model.reg(kind, 0);
        model.set_line(k, 0, source(191, 100 + k), true);
        model.set_line(k, 1, source(222, 100 + k));
        SMM::MAC_SIGNAL_REG_STATS& in = model.reg(k, 0);
        in.ireg_used = true;
        in.ireg_clk = 100 + k;
        in.ireg_clr = 200 + k;
        SMM::MAC_SIGNAL_REG_STATS& pipe = model.reg(k, 1);
        pipe.preg_used = true;
        pipe.preg_clk = 300 + k;
        pipe.preg_clr = 400 + k;
        model.reg(k, 2).oreg_used = true;
    }
    for (const CLASS_CASE& c : CLASS_CASES) {
        SCOPED_TRACE(c.type);
        const int k = c.kind;
        const std::string at = std::to_string(c.walk == 'r' ? 4 * k : k) + "=";
        // Every used block writes a register flag: 1 at block k.
        auto flags_at = [&]() {
            std::string all;
            for (int b = 0; b < 17; ++b)
                all += (b == 0 ? "" : " ") + std::to_string(b) + (b == k ? "=1" : "=0");
            return all;
        };
        std::string expected;
        long32 index = 0;
        switch (c.writes) {
        case 'p':
            expected = at + std::to_string(100 + k);
            break;
        case 'f':
            expected = at + std::to_string(101 + k), index = 1;
            break;
        case 'i':
            // A row walk also meets line 1 (used, not inverted) at the block's second row.
            expected = at + "1" + (c.walk == 'r' ? " " + std::to_string(4 * k + 1) + "=0" : "");
            break;
        case 'I':
            expected = flags_at();
            break;
        case 'P':
            expected = flags_at(), index = 1;
            break;
        case 'O':
            expected = flags_at(), index = c.twice ? 1 : 2;
            break;
        case 'A':
            expected = at + std::to_string(100 + k);
            break;
        case 'B':
            expected = at + std::to_string(200 + k);
            break;
        case 'C':
            expected = at + std::to_string(300 + k), index = 1;
            break;
        case 'D':
            expected = at + std::to_string(400 + k), index = 1;
            break;
        }
        EXPECT_EQ(run(c.type, index), expected);
        // An arch group of the accumulator mode (block type 106) meets blocks of the output-only mode:
        // the model walk writes nothing there, the block and row walks do not test the mode.
        EXPECT_EQ(run(c.type, index, 106), c.walk == 'm' ? "" : expected);
    }
}

TEST_F(CLASSES_TEST, PiaSelectionSkipsUnusedBlocksMissingSourcesAndDedicatedSourcesExceptForClockEnables) {
    // Block 0 is not used (its source is never read); 2 is used without a source; 3 has a dedicated one.
    mac->block(0).set_line(SMM::CLK, 0, source(191, 9));
    mac->block(1).use().set_line(SMM::CLK, 0, source(191, 5));
    mac->block(2).use();
    mac->block(3).use().set_line(SMM::CLK, 0, source(217, 2));
    EXPECT_EQ(run(2032), "1=5");
    mac->block(1).set_line(SMM::CE, 0, source(191, 6));
    EXPECT_EQ(run(2031), "1=6");
    mac->block(3).set_line(SMM::CE, 0, source(217, 2));
    EXPECT_EQ(error_of(2031), "Illegal RE type");
    mac->block(3).set_line(SMM::CE, 0, source(222, 2));
    EXPECT_EQ(error_of(2031), "Illegal RE type");
    // A source of any other type is refused by the PIA selection and the fast mux alike.
    mac->block(3).set_line(SMM::CLK, 0, source(300, 1));
    EXPECT_EQ(error_of(2032), "Illegal RE type");
    EXPECT_EQ(error_of(2048), "Illegal RE type");
}

TEST_F(CLASSES_TEST, FastMuxWritesZeroForPiaSourcesAndTheIndexPlusOneForDedicatedOnes) {
    mac->block(0).use().set_line(SMM::SIGN, 0, source(191, 7));
    mac->block(1).use().set_line(SMM::SIGN, 0, source(222, 3));
    mac->block(2).use().set_line(SMM::SIGN, 0, source(217, 0));
    mac->block(3).use();
    EXPECT_EQ(run(2050), "0=0 1=4 2=1");
}

TEST_F(CLASSES_TEST, InversionIsWrittenForUsedLinesOnlyAndSmodeIgnoresTheMode) {
    FAKE_SINGLE_MAC_MODEL& plain = mac->block(0).use();
    plain.set_line(SMM::CLK, 0, nullptr, false);
    plain.set_line(SMM::SMODE, 0, nullptr, true);
    FAKE_SINGLE_MAC_MODEL& accum = mac->block(1).use();
    accum.mode = ASM_MAC_MODE_ACCUM;
    accum.set_line(SMM::CLK, 0, nullptr, true);
    accum.set_line(SMM::SMODE, 0, nullptr, false);
    // Block 2's lines are not used.
    mac->block(2).use().line(SMM::SMODE, 0).is_inverted = true;
    mac->block(2).line(SMM::CLK, 0).is_inverted = true;
    EXPECT_EQ(run(2054), "0=0 1=1");
    EXPECT_EQ(run(2054, 0, 106), "1=1");
    EXPECT_EQ(run(2060, 0, 106), "0=1 1=0");
}

TEST_F(CLASSES_TEST, RowWalkReadsTheRowsLineAndWritesAtTheRowsBlockIndex) {
    // Korrin: every output row is its own setting index and reads the line of its local row.
    FAKE_SINGLE_MAC_MODEL& korrin = mac->block(1).use();
    korrin.set_line(SMM::SCAN_LOWER, 0, source(191, 5), true);
    korrin.set_line(SMM::SCAN_LOWER, 2, source(191, 6), false);
    EXPECT_EQ(run(2037), "4=5 6=6");
    EXPECT_EQ(run(2068), "4=1 6=0");
    // The structured-ASIC variant reads the group's line in the block map and writes at the block.
    EXPECT_EQ(run(2069, 2), "1=0");
    korrin.widths[2] = 9;
    EXPECT_EQ(run(2138), "4=0 5=0 6=1 7=0");

    // Tavix: the two rows of a block write the block's index, the even row first, with the lines
    // 2 x local row (+1 for a group index other than 0).
    set_up(6, 2);
    FAKE_SINGLE_MAC_MODEL& tavix = mac->block(1).use();
    tavix.set_line(SMM::SCAN_LOWER, 0, source(191, 5));
    tavix.set_line(SMM::SCAN_LOWER, 2, source(191, 6));
    tavix.set_line(SMM::SCAN_LOWER, 3, source(191, 7));
    EXPECT_EQ(run(2037), "1=5 1=6");
    EXPECT_EQ(run(2037, 1), "1=7");
    tavix.widths[1] = 9;
    EXPECT_EQ(run(2138), "1=0 1=1");
}

TEST_F(CLASSES_TEST, BlockWalkStopsAtABlockWithoutModelUnlessModelsComeWithTheAtoms) {
    mac->block(0).use().set_line(SMM::CLK, 0, source(191, 5));
    mac->drop(2);
    EXPECT_EQ(error_of(2032), "iter != m_mac_models.end()");
    // The structured-ASIC families build a model only for a block that holds atoms: blocks 2 and 5 of
    // 8 are visited, by the block walk and the model walk alike.
    set_up(31, 8);
    for (ulong32 k = 0; k < 8; ++k)
        if (k != 2 && k != 5)
            mac->drop(k);
    for (ulong32 k : {2u, 5u}) {
        mac->block(k).use().set_line(SMM::CLK, 0, source(191, 10 + k), true);
        mac->block(k).reg(SMM::SIGN, 0).ireg_used = true;
    }
    EXPECT_EQ(run(2032), "2=12 5=15");
    EXPECT_EQ(run(2054), "2=1 5=1");
    EXPECT_EQ(run(2071), "2=1 5=1");
}

TEST_F(CLASSES_TEST, ADeviceWithoutDspBlocksOrRowsWritesNothing) {
    set_up(56, 0);
    for (int type : {2032, 2037, 2054, 2060, 2068, 2070, 2131, 2135, 2137, 2138})
        EXPECT_EQ(run(type), "") << type;
}

TEST_F(CLASSES_TEST, ABypassedRegisterWritesZeroAndNoSelectAUsedOneItsLines) {
    mac->block(0).use();
    SMM::MAC_SIGNAL_REG_STATS& stats = mac->block(0).reg(SMM::ADD_NSUB, 0);
    stats.ireg_clk = 3; // meaningless while the register is bypassed
    stats.preg_used = true;
    stats.preg_clk = 2;
    stats.preg_clr = 1;
    EXPECT_EQ(run(2070), "0=0");
    EXPECT_EQ(run(2099), "");
    EXPECT_EQ(run(2107), "");
    EXPECT_EQ(run(2081), "0=1");
    EXPECT_EQ(run(2115), "0=2");
    EXPECT_EQ(run(2123), "0=1");
}

// Twice an index of 2^31 or more would wrap to a small line; it is refused instead of reading line 0.
TEST_F(CLASSES_TEST, OutputRegisterOfLine2gRefusesAnIndexWhoseDoubleWraps) {
    mac->block(0).use().reg(SMM::ROUNDAC, 0).oreg_used = true;
    EXPECT_EQ(run(2095, 0), "0=1");
    EXPECT_EQ(error_of(2095, static_cast<long32>(0x80000000u)), "line_index < reg_stats_list.size()");
    // The look-up refuses a line beyond the list.
    EXPECT_EQ(error_of(2095, 2), "line_index < reg_stats_list.size()");
}

TEST_F(CLASSES_TEST, ConnectionsAreWrittenForEveryUsedBlock) {
    mac->block(0).use().connect(1);
    mac->block(1).connect(1); // not used
    mac->block(2).use().connect(3);
    EXPECT_EQ(run(2131), "0=0 2=0");
    EXPECT_EQ(run(2132), "0=1 2=0");
    EXPECT_EQ(run(2133), "0=0 2=0");
    EXPECT_EQ(run(2134), "0=0 2=1");
}

TEST_F(CLASSES_TEST, UsageModeReadsRowTwiceTheIndexAndTheEncodedFormSkipsTheUnsetMode) {
    FAKE_SINGLE_MAC_MODEL& two_modes = mac->block(0).use();
    two_modes.modes = {{0, ASM_MAC_MODE_TWO_ADDERS}, {2, ASM_MAC_MODE_ACCUM}};
    mac->block(1).use().mode = ASM_MAC_MODE_UNSET;
    EXPECT_EQ(run(2135, 1), "0=1 1=6");
    EXPECT_EQ(run(2135, 0), "0=3 1=6");
    EXPECT_EQ(run(2135, -1), "0=3 1=6");
    EXPECT_EQ(run(2136, 1), "0=1");
    EXPECT_EQ(two_modes.mode_rows, (std::vector<ulong32>{2, 0, 0, 2}));
    // A row pair beyond the block's rows (Korrin: 4) is refused.
    EXPECT_EQ(error_of(2135, 2), "mode_row < get_num_output_rows()");
}

TEST_F(CLASSES_TEST, NineBitWidthPerBlockRefusesOtherWidthsWhileThePerRowFormWritesZero) {
    mac->block(0).use().width = 9;
    mac->block(1).use().width = 18;
    EXPECT_EQ(run(2137), "0=1 1=0");
    mac->block(2).use().width = 12;
    EXPECT_EQ(error_of(2137), "Illegal width");
    mac->block(0).use().width = 18;
    EXPECT_EQ(run(2138), "0=0 1=0 2=0 3=0 4=0 5=0 6=0 7=0 8=0 9=0 10=0 11=0");
}

} // namespace

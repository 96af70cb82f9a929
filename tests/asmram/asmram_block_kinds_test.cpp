#include "asmram_model_krn_export.h"

#include "asmram_fixture.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "filecore/fio_path.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_section.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace asmram_test;
using SPACE = ASM_RAM_MODEL_SPACE;
using MRAM = ASM_RAM_MODEL_KRN_MRAM;
using SIGNAL_DATA = ASM_SINGLE_RAM_MODEL_BASE::RAM_SOURCE_SIGNAL_DATA;

std::vector<int> set_flags(const CUT_RAM_MODE& mode) {
    std::vector<int> out;
    for (int n = 0; n < 87; ++n)
        if (mode.test(CDB_RAM_FLAG_ENUM(n)))
            out.push_back(n);
    return out;
}

class BLOCK_KINDS_TEST : public RAM_TEST {
protected:
    // Drives `count` lines of an address or byte-enable port, line i carrying logical line i.
    void drive_lines(CDB_ATOM_NODE* ram, int port, unsigned short count) {
        for (unsigned short i = 0; i < count; ++i) {
            drive(ram, port, i, 20, i);
            CUT_RAM_UTIL::set_logical_index(ram, DB_INPUT_PORT_TYPE(port), i, i);
        }
    }
    template <typename MODEL> void run(MODEL& model, CDB_ATOM_NODE* atom, long32 eab = 0) {
        ASM_MODEL::s_eab_index_seab = ASM_MODEL::s_eab_index_meab = ASM_MODEL::s_eab_index_mram = eab;
        model.process_atom(atom, streams);
    }
};

TEST_F(BLOCK_KINDS_TEST, SmallBlockAddressCountsAreExactInOneFamilyAndBoundedInTheOther) {
    struct CASE {
        int family;
        unsigned short write_lines;
        const char* error; // null: passes
    };
    const CASE cases[] = {{56, 9, nullptr}, {56, 8, "port_count == 9"}, {6, 8, nullptr}, {6, 9, nullptr}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.family * 100 + c.write_lines);
        set_up_family(c.family);
        ASM_RAM_MODEL_KRN_SEAB model;
        // A 1-bit single-port RAM read through port B.
        CDB_ATOM_NODE* ram =
            ram_atom("ram" + std::to_string(c.family * 100 + c.write_lines), flags({4, 54, 14}), flags({14}));
        drive_lines(ram, 107, c.write_lines);
        drive_lines(ram, 108, 9);
        run(model, ram);
        if (c.error == nullptr)
            model.process_end_of_phase(streams);
        else
            EXPECT_INTERNAL_ERROR(model.process_end_of_phase(streams), c.error, TAG);
    }
    set_up_family(8);
    EXPECT_INTERNAL_ERROR(ASM_RAM_MODEL_KRN_SEAB(), "unknown family", TAG);
}

TEST_F(BLOCK_KINDS_TEST, SmallBlockRomMovesItsReadSideToPortB) {
    set_up_family(56);
    ASM_RAM_MODEL_KRN_SEAB model;
    CDB_ATOM_NODE* rom = ram_atom("rom", flags({1, 54, 17, 11, 20, 9, 26}), flags({17}));
    run(model, rom);
    EXPECT_EQ(set_flags(model.get_ram_mode(0, SPACE::PORT_A)), (std::vector<int>{1, 9, 26, 54}));
    // Port B's output register on clock 1 without flag 60 moves to clock 0.
    EXPECT_EQ(set_flags(model.get_ram_mode(0, SPACE::PORT_B)), (std::vector<int>{9, 11, 17, 20}));
    EXPECT_FALSE(ASM_RAM_MODEL_SPACE::s_ram_append_data_inputs);
    CDB_ATOM_NODE* bad = ram_atom("bad", flags({1, 17}), flags({17}));
    EXPECT_INTERNAL_ERROR(run(model, bad, 1), "Error in flags. Encountered SEAB rom as true dual", TAG);
    CDB_ATOM_NODE* flipped = ram_atom("flipped", flags({3, 52}), flags({}));
    EXPECT_INTERNAL_ERROR(run(model, flipped, 1), "Flipped clock encountered in SEAB - Port A", TAG);
}

TEST_F(BLOCK_KINDS_TEST, SmallBlockPiaLineComesFromTheRouting) {
    set_up_family(56);
    ASM_RAM_MODEL_KRN_SEAB model;
    // Clock 0 (PIA2 or PIA3) from PIA line 2; its clock enable (PIA6 or PIA7) from line 2 shares it.
    CDB_ATOM_NODE* ram = ram_atom("ram", flags({4, 54, 14, 8}), flags({14}));
    CDB_RE_NODE* clock_line = drive(ram, 33, 0, 8, 2);
    drive(ram, 39, 0, 8, 2);
    run(model, ram);
    EXPECT_EQ(model.look_up_pia_connection(0, 2), clock_line);
    EXPECT_EQ(model.look_up_pia_connection(0, 6), nullptr);
    CDB_ATOM_NODE* other = ram_atom("other", flags({4, 54, 14, 8}), flags({14}));
    drive(other, 33, 0, 8, 2);
    drive(other, 39, 0, 8, 3); // a line of neither port held by nobody
    EXPECT_INTERNAL_ERROR(run(model, other, 1), "index == previous_index", TAG);
    ASM_RAM_MODEL_KRN_SEAB high;
    CDB_ATOM_NODE* far = ram_atom("far", flags({4, 54, 14, 8}), flags({14}));
    drive(far, 33, 0, 8, 9);
    EXPECT_INTERNAL_ERROR(run(high, far), "pia_bit <= PIA7", TAG);
}

TEST_F(BLOCK_KINDS_TEST, SmallBlockParityLinesCarryNoDataWithoutParity) {
    set_up_family(56);
    ASM_RAM_MODEL_KRN_SEAB model;
    CDB_ATOM_NODE* ram = ram_atom("ram", flags({3, 17}), flags({17}));
    CDB_ATOM_OTERM* out = ram->add_output_term(DB_OUTPUT_PORT_TYPE(42), 0);
    ASSERT_NE(out, nullptr);
    CDB_RE_NODE* buffer = routing_node(207, 8);
    re.connect(ram->get_routing_element(), buffer, 0, DB_OUTPUT_PORT_TYPE(42));
    EXPECT_INTERNAL_ERROR(run(model, ram), "Illegal use of parity bit", TAG);
}

TEST_F(BLOCK_KINDS_TEST, MediumBlockPackedOnPortBTakesThePortZeroFlagsWithThePortOneWidths) {
    set_up_family(14);
    ASM_RAM_MODEL_KRN_MEAB model;
    CDB_ATOM_NODE* half = ram_atom("half", flags({31, 29, 17, 12, 46, 60}), flags({15, 38}));
    CUT_RAM_UTIL::set_physical_port(half, 1);
    run(model, half);
    EXPECT_EQ(set_flags(model.get_ram_mode(0, SPACE::PORT_B)), (std::vector<int>{13, 15, 22, 31, 60}));
    const auto* single = static_cast<const ASM_SINGLE_RAM_MODEL_KRN_MEAB*>(model.get_single_model(0));
    EXPECT_TRUE(single->is_packed_mode());
    EXPECT_FALSE(model.is_intrinsic_rom(0, SPACE::PORT_B));
    EXPECT_INTERNAL_ERROR(model.is_intrinsic_rom(2, SPACE::PORT_A),
                          "eab_index < this->m_ram_model_list.size()", TAG);
}

TEST_F(BLOCK_KINDS_TEST, MediumBlockSplitClocksMakeABidirectionalDualPortInSomeFamilies) {
    struct CASE {
        int family;
        std::initializer_list<int> a;
        bool bidir;
        const char* error;
    };
    const CASE cases[] = {{31, {3, 17}, true, nullptr},
                          {14, {3, 17}, false, nullptr},
                          {31, {3, 38}, false, "!m_ram_mode_a.test(CDB_RAM_BY32)"},
                          {42, {3, 41}, false, "!m_ram_mode_a.test(CDB_RAM_BY36)"}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.family);
        set_up_family(c.family);
        ASM_RAM_MODEL_KRN_MEAB model;
        // Port B's address register on clock 1, mixed-port feed-through mode 0.
        CDB_ATOM_NODE* ram =
            ram_atom("sdp" + std::to_string(c.family), flags(c.a), flags({17, 11, 24, 60}), 0);
        if (c.error != nullptr) {
            EXPECT_INTERNAL_ERROR(run(model, ram), c.error, TAG);
            continue;
        }
        run(model, ram);
        EXPECT_EQ(model.get_ram_mode(0, SPACE::PORT_A).test(CDB_RAM_FLAG_ENUM(29)), c.bidir);
        EXPECT_EQ(model.get_ram_mode(0, SPACE::PORT_B).test(CDB_RAM_FLAG_ENUM(29)), c.bidir);
        EXPECT_TRUE(model.get_ram_mode(0, SPACE::PORT_A).test(CDB_RAM_FLAG_ENUM(54)));
    }
}

TEST_F(BLOCK_KINDS_TEST, MediumBlockProbesThePhysicalClockOfTheSwappedPort) {
    set_up_family(14);
    ASM_RAM_MODEL_KRN_MEAB model;
    // Port A's clock 0 reaches the block's physical clock 1: physical line 1 is driven by the atom's clock 0.
    CDB_ATOM_NODE* ram = ram_atom("ram", flags({3, 17, 8, 59}), flags({17}));
    CDB_RE_NODE* clock = drive(ram, 33, 0, 20, 0);
    run(model, ram);
    EXPECT_FALSE(model.port_is_used(0, SPACE::CLOCK, 0));
    EXPECT_EQ(model.look_up_port_source(0, SPACE::CLOCK, 1, nullptr), clock);
    // The data-in clock select moved with it.
    EXPECT_TRUE(model.get_ram_mode(0, SPACE::PORT_A).test(CDB_RAM_FLAG_ENUM(44)));
}

// The medium block-type model and one of its single models with the PIA recording opened.
struct MEAB_MODEL : ASM_RAM_MODEL_KRN_MEAB {
    struct SINGLE : ASM_SINGLE_RAM_MODEL_KRN_MEAB {
        using ASM_SINGLE_RAM_MODEL_KRN_MEAB::ASM_SINGLE_RAM_MODEL_KRN_MEAB;
        using ASM_SINGLE_RAM_MODEL_KRN_MEAB::cache_pia_usage;
    };
    SINGLE single() const {
        return SINGLE(m_port_translation_map, m_port_is_invertible_map, m_ram_port_usage_map,
                      m_port_to_pia_map);
    }
};

TEST_F(BLOCK_KINDS_TEST, MediumBlockRecordsPiaLinesInEveryFamilyWithPiaMasks) {
    for (int family : {14, 6}) {
        SCOPED_TRACE(family);
        set_up_family(family);
        ASM_RAM_MODEL_KRN_MEAB model;
        CDB_ATOM_NODE* ram = ram_atom("ram" + std::to_string(family), flags({3, 17, 8}), flags({17}));
        CDB_RE_NODE* line = drive(ram, 33, 0, 8, 1);
        run(model, ram);
        EXPECT_EQ(model.look_up_pia_connection(0, 1), line);
    }
    // Family 48 has PIA masks too: its PIA lines are recorded like the others of its group.
    set_up_family(48);
    MEAB_MODEL model;
    MEAB_MODEL::SINGLE single = model.single();
    SIGNAL_DATA signal;
    CDB_RE_NODE* line = routing_node(8, 1);
    signal.source_oterm = re.output(line);
    EXPECT_TRUE(single.cache_pia_usage(DB_INPUT_PORT_TYPE(33), &signal));
    EXPECT_EQ(single.look_up_pia_connection(2), line);
}

TEST_F(BLOCK_KINDS_TEST, MediumBlockSharedPiaLineWithoutAnEarlierSignalIsRefused) {
    set_up_family(14);
    ASM_RAM_MODEL_KRN_MEAB model;
    // Clock 0 may use PIA0 or PIA1; line 5 is held by no signal to compare with.
    CDB_ATOM_NODE* ram = ram_atom("ram", flags({3, 17, 8}), flags({17}));
    drive(ram, 33, 0, 8, 5);
    EXPECT_INTERNAL_ERROR(run(model, ram), "previous_source != NULL", TAG);
}

TEST_F(BLOCK_KINDS_TEST, MediumBlockAddressCounts) {
    struct CASE {
        int family;
        unsigned short lines;
        const char* error;
    };
    const CASE cases[] = {{56, 12, nullptr},
                          {56, 11,
                           "(port_count == porta_count_limit) || ((port_count == porta_count_limit-1) && "
                           "m_ram_mode_a.test(CDB_RAM_PACKED))"},
                          {6, 11, nullptr},
                          {6, 13, "port_count <= porta_count_limit"}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.family * 100 + c.lines);
        set_up_family(c.family, 2, {{228, 13}, {225, 13}});
        ASM_RAM_MODEL_KRN_MEAB model;
        CDB_ATOM_NODE* ram =
            ram_atom("ram" + std::to_string(c.family * 100 + c.lines), flags({3, 14}), flags({14}));
        drive_lines(ram, 107, c.lines);
        drive_lines(ram, 108, 12);
        run(model, ram);
        if (c.error == nullptr)
            model.process_end_of_phase(streams);
        else
            EXPECT_INTERNAL_ERROR(model.process_end_of_phase(streams), c.error, TAG);
    }
}

TEST_F(BLOCK_KINDS_TEST, MediumBlockIntrinsicRomInTwoFamilies) {
    for (int family : {6, 30, 14}) {
        SCOPED_TRACE(family);
        set_up_family(family);
        ASM_RAM_MODEL_KRN_MEAB model;
        CDB_ATOM_NODE* rom = ram_atom("rom" + std::to_string(family), flags({1, 17}), flags({17}));
        run(model, rom);
        const bool expected = family != 14;
        EXPECT_EQ(model.is_intrinsic_rom(0, SPACE::PORT_A), expected);
        EXPECT_EQ(model.is_intrinsic_rom(0, SPACE::PORT_B), expected);
        // A ROM without the simple-dual implementation loses port B's widths.
        EXPECT_EQ(SPACE::get_port_width(model.get_ram_mode(0, SPACE::PORT_B), SPACE::PORT_TYPE_1), 0u);
    }
    set_up_family(8);
    EXPECT_INTERNAL_ERROR(ASM_RAM_MODEL_KRN_MEAB(), "unknown family", TAG);
}

TEST_F(BLOCK_KINDS_TEST, LargeBlockLabClockStatusByFamily) {
    set_up_family(31);
    {
        ASM_RAM_MODEL_KRN_MRAM model;
        CDB_ATOM_NODE* ram = ram_atom("ram31", flags({3, 17, 8}), flags({17}));
        CDB_RE_NODE* labclk = drive(ram, 33, 0, 217, 0);
        run(model, ram);
        EXPECT_EQ(model.get_labclk_connection_status(0, labclk->get_global_id()), MRAM::CONNECTED);
        EXPECT_EQ(model.get_labclk_connection_status(0, 12345), MRAM::NOT_CONNECTED);
        EXPECT_EQ(model.get_labclk_connection_status(1, labclk->get_global_id()), MRAM::NOT_CONNECTED);
        EXPECT_INTERNAL_ERROR(model.get_labclk_connection_status(2, 0), "mram_model != NULL", TAG);
    }
    set_up_family(6, 2, {{218, 4}});
    {
        ASM_RAM_MODEL_KRN_MRAM model;
        // Port B's address register on clock 1, which reaches physical clock line 2.
        CDB_ATOM_NODE* ram = ram_atom("ram6", flags({3, 41}), flags({41, 11, 24, 60}));
        CDB_RE_NODE* labclk = drive(ram, 34, 0, 222, 0);
        run(model, ram);
        EXPECT_EQ(model.get_labclk_connection_status(0, labclk->get_global_id()), MRAM::PORT_B);
    }
}

TEST_F(BLOCK_KINDS_TEST, LargeBlockModeErrors) {
    struct CASE {
        int family;
        std::initializer_list<int> a, b;
        const char* error;
    };
    const CASE cases[] = {
        {31, {3, 43}, {}, "Mixed width not supported in Vastram simple dual"},
        {6, {1}, {}, "Illegal Vastram flag - ROM"},
        {56, {17}, {}, "Illegal ram type assigned to Vastram"},
        {31, {4, 54}, {}, "!m_ram_mode_a.test(CDB_RAM_SINGLE_PORT_IMPLEMENTED_IN_SIMPLE_DUAL_PORT)"}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.error);
        set_up_family(c.family);
        ASM_RAM_MODEL_KRN_MRAM model;
        CDB_ATOM_NODE* ram = ram_atom("bad", flags(c.a), flags(c.b));
        EXPECT_INTERNAL_ERROR(run(model, ram), c.error, TAG);
    }
    set_up_family(14);
    EXPECT_INTERNAL_ERROR(ASM_RAM_MODEL_KRN_MRAM(), "unknown family", TAG);
}

TEST(LARGE_BLOCK_BUFFERS, DriverIndexOfAnOutputBuffer) {
    // Family 6: a buffer six rows above the block at its x, sub-index 5, 72 wide; the same 11 columns over.
    EXPECT_EQ(asmram_mram_driver_index_fam6(10, 20, 10, 26, 5, 72), 5);
    EXPECT_EQ(asmram_mram_driver_index_fam6(10, 20, 21, 26, 5, 72), 77);
    EXPECT_EQ(asmram_mram_driver_index_fam6(10, 20, 10, 21, 5, 36), (5 + 60) / 2);
    EXPECT_INTERNAL_ERROR(asmram_mram_driver_index_fam6(10, 20, 10, 27, 5, 72), "offset < 6", TAG);
    EXPECT_INTERNAL_ERROR(asmram_mram_driver_index_fam6(10, 20, 12, 26, 5, 72),
                          "(row_offset == 0) || (row_offset == 11)", TAG);
    EXPECT_INTERNAL_ERROR(asmram_mram_driver_index_fam6(10, 20, 10, 26, 5, 4), "unknown data width for MRAM",
                          TAG);
    // Family 56: sub-index 3 in the first group of the block's own row.
    EXPECT_EQ(asmram_mram_driver_index_fam56(10, 20, 11, 20, 3, 24), 3);
    EXPECT_EQ(asmram_mram_driver_index_fam56(10, 20, 21, 20, 3, 25), 3);
    EXPECT_EQ(asmram_mram_driver_index_fam56(10, 20, 13, 32, 3, 24), 3 + 12 * 7);
    EXPECT_INTERNAL_ERROR(asmram_mram_driver_index_fam56(10, 20, 12, 20, 3, 24), "unknown Index", TAG);
    EXPECT_INTERNAL_ERROR(asmram_mram_driver_index_fam56(10, 20, 11, 21, 3, 24), "Unknown location", TAG);
    EXPECT_INTERNAL_ERROR(asmram_mram_driver_index_fam56(10, 20, 11, 20, 3, 26), "unknown Ram Orientation",
                          TAG);
    // Families 31, 32, 50, 51: interleaved without the error-correcting code.
    EXPECT_EQ(asmram_mram_driver_index_fam31(20, 27, 0, 3, 16, false, false), 9);
    EXPECT_EQ(asmram_mram_driver_index_fam31(20, 27, 0, 3, 16, false, true), 1);
    EXPECT_EQ(asmram_mram_driver_index_fam31(20, 27, 0, 4, 16, false, false), 1);
    EXPECT_EQ(asmram_mram_driver_index_fam31(20, 26, 0, 3, 72, true, true), 13);
    EXPECT_INTERNAL_ERROR(asmram_mram_driver_index_fam31(20, 12, 0, 2, 16, false, false), "offset <= 7", TAG);
    EXPECT_INTERNAL_ERROR(asmram_mram_driver_index_fam31(20, 27, 1, 2, 16, false, false), "row_offset == 0",
                          TAG);
}

} // namespace

namespace {

class MEDIUM_MAPS_TEST : public BLOCK_KINDS_TEST {
protected:
    // Data output i of the atom (output port `port`) drives the medium-block buffer of index buffers[i].
    void drive_outputs(CDB_ATOM_NODE* ram, int port, const std::vector<ulong32>& buffers) {
        for (ulong32 i = 0; i < buffers.size(); ++i) {
            ram->add_output_term(DB_OUTPUT_PORT_TYPE(port), static_cast<unsigned short>(i));
            // One routing output per atom output, in the same order.
            CDB_RE_OBJECT* oterm = ram->get_routing_element()->add_output_term(DB_OUTPUT_PORT_TYPE(port));
            re.input(routing_node(208, buffers[i]), 0)->set_source(oterm);
        }
    }
};

TEST_F(MEDIUM_MAPS_TEST, SixteenBitWordSkipsTheParityLine) {
    set_up_family(6);
    ASM_RAM_MODEL_KRN_MEAB model;
    CDB_ATOM_NODE* ram = ram_atom("ram", flags({3, 18}), flags({18}));
    CUT_RAM_UTIL::set_port_range(ram, 0, 0, 31, 16);
    std::vector<ulong32> buffers;
    for (ulong32 i = 0; i < 16; ++i)
        buffers.push_back(i < 8 ? i : i + 1);
    drive_outputs(ram, 42, buffers);
    // Data inputs 0 to 15 on physical lines 0 to 7 and 9 to 16.
    for (unsigned short i = 0; i < 16; ++i) {
        drive(ram, 81, i, 20, i);
        CUT_RAM_UTIL::set_logical_index(ram, DB_INPUT_PORT_TYPE(81), static_cast<unsigned short>(buffers[i]),
                                        i);
    }
    run(model, ram);
    const std::vector<long32>& out = model.get_data_out_physical_to_logical_map(0, SPACE::PORT_A);
    for (ulong32 line = 0; line < 17; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(out[line], line < 8 ? long32(line) : line == 8 ? -1 : long32(line - 1));
        EXPECT_EQ(model.port_is_used(0, SPACE::DATA, line), line != 8);
    }
    model.process_end_of_phase(streams);
}

TEST_F(MEDIUM_MAPS_TEST, ReadOutputsSwapHalvesInSimpleDualPort) {
    set_up_family(44);
    ASM_RAM_MODEL_KRN_MEAB model;
    CDB_ATOM_NODE* ram = ram_atom("ram", flags({3, 41}), flags({41}));
    CUT_RAM_UTIL::set_port_range(ram, 0, 0, 511, 36);
    // Output i leaves through buffer (i + 18) mod 36: buffer 3 carries output 21, buffer 20 output 2.
    std::vector<ulong32> buffers;
    for (ulong32 i = 0; i < 36; ++i)
        buffers.push_back((i + 18) % 36);
    drive_outputs(ram, 42, buffers);
    drive_lines(ram, 81, 36);
    run(model, ram);
    const std::vector<long32>& out = model.get_data_out_physical_to_logical_map(0, SPACE::PORT_A);
    EXPECT_EQ(out[21], 21);
    EXPECT_EQ(out[2], 2);
    EXPECT_EQ(out[35], 35);
}

TEST_F(MEDIUM_MAPS_TEST, RepeatedDataInputsMustCarryTheSameSignal) {
    for (const char* avoid : {"off", "on"}) {
        for (bool same : {true, false}) {
            SCOPED_TRACE(std::string(avoid) + (same ? " same" : " different"));
            zen_test::SCOPED_SWITCH avoid_switch("asmram_avoid_ram_demux_ie", avoid);
            set_up_family(42);
            ASM_RAM_MODEL_KRN_MEAB model;
            // A 2-bit port: physical lines 0, 2, 4, 6, 9, 11, 13 and 15 repeat data bit 0.
            CDB_ATOM_NODE* ram = ram_atom("ram", flags({3, 15, 65}), flags({15}));
            CUT_RAM_UTIL::set_port_range(ram, 0, 0, 4095, 2);
            drive_outputs(ram, 42, {0, 1});
            CDB_ATOM_NODE* bit[2];
            for (int k = 0; k < 2; ++k) {
                bit[k] = atoms.add_atom(2, "bit" + std::to_string(k), "top|bit" + std::to_string(k));
                re.add_node(2, m_next_gid++, bit[k]);
            }
            for (unsigned short i = 0; i < 16; ++i) {
                // Logical input 14 (physical line 15) comes from elsewhere in the faulty case.
                CDB_ATOM_NODE* source = !same && i == 14 ? nullptr : bit[i % 2];
                drive(ram, 81, i, 20, i, source);
                CUT_RAM_UTIL::set_logical_index(ram, DB_INPUT_PORT_TYPE(81), i, i);
            }
            run(model, ram);
            EXPECT_TRUE(model.port_is_used(0, SPACE::DATA, 15));
            const bool fails = !same && std::string(avoid) == "off";
            if (fails) {
                EXPECT_INTERNAL_ERROR(model.process_end_of_phase(streams), "Improper Demux Detected", TAG);
            } else {
                model.process_end_of_phase(streams);
                const std::vector<std::string> lines = zen_test::debug_lines_of(TAG);
                EXPECT_EQ(std::count(lines.begin(), lines.end(), "Improper Demux Detected"), same ? 0 : 1);
            }
        }
    }
}

} // namespace

namespace {

using LARGE_MAPS_TEST = BLOCK_KINDS_TEST;

TEST_F(LARGE_MAPS_TEST, MismatchedRepeatedDataInputOfPortAFailsAsOnPortB) {
    for (const char* avoid : {"off", "on"}) {
        for (bool same : {true, false}) {
            SCOPED_TRACE(std::string(avoid) + (same ? " same" : " different"));
            zen_test::SCOPED_SWITCH avoid_switch("asmram_avoid_ram_demux_ie", avoid);
            set_up_family(31);
            ASM_RAM_MODEL_KRN_MRAM model;
            // A 9-bit port A: every ninth physical line repeats the same data bit.
            CDB_ATOM_NODE* ram = ram_atom("ram", flags({3, 39}), flags({39}));
            CUT_RAM_UTIL::set_port_range(ram, 0, 0, 511, 9);
            std::vector<CDB_ATOM_NODE*> bits;
            for (int k = 0; k < 9; ++k) {
                bits.push_back(atoms.add_atom(2, "bit" + std::to_string(k), "top|bit" + std::to_string(k)));
                re.add_node(2, m_next_gid++, bits.back());
            }
            for (unsigned short i = 0; i < 36; ++i) {
                CDB_ATOM_NODE* source = !same && i == 20 ? nullptr : bits[i % 9];
                drive(ram, 81, i, 20, i, source);
                CUT_RAM_UTIL::set_logical_index(ram, DB_INPUT_PORT_TYPE(81), i, i);
            }
            run(model, ram);
            EXPECT_TRUE(model.port_is_used(0, SPACE::DATA, 35));
            if (!same && std::string(avoid) == "off") {
                EXPECT_INTERNAL_ERROR(model.process_end_of_phase(streams), "Improper Demux Detected", TAG);
            } else {
                model.process_end_of_phase(streams);
                const std::vector<std::string> lines = zen_test::debug_lines_of(TAG);
                EXPECT_EQ(std::count(lines.begin(), lines.end(), "Improper Demux Detected"), same ? 0 : 1);
            }
        }
    }
}

} // namespace

namespace {

TEST_F(LARGE_MAPS_TEST, ClockEnableUseRulesOfThePortAddressFamilies) {
    struct CASE {
        int family;
        std::initializer_list<int> a;
        const char* allow; // the switch that allows extra clock enables
        const char* error;
    };
    const CASE cases[] = {{50, {3, 17}, "off", "!(input_not_using_ce && core_not_using_ce)"},
                          {50, {3, 17, 65, 69}, "off", "!(input_using_first_ena && core_using_first_ena)"},
                          {50, {3, 17, 65, 71}, "off", nullptr},
                          {50, {3, 17}, "on", nullptr},
                          {31, {3, 17}, "off", nullptr},
                          {51, {3, 17, 65}, "off", "!m_ram_mode_a.test(CDB_RAM_INPUT_CE_ENA0)"},
                          {51, {3, 17, 67}, "off", nullptr}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.family);
        zen_test::SCOPED_SWITCH allow("vl3_ram_allow_extra_ce", c.allow);
        set_up_family(c.family);
        ASM_RAM_MODEL_KRN_MRAM model;
        CDB_ATOM_NODE* ram = ram_atom("ram", flags(c.a), flags({17}));
        run(model, ram);
        if (c.error == nullptr)
            model.process_end_of_phase(streams);
        else
            EXPECT_INTERNAL_ERROR(model.process_end_of_phase(streams), c.error, TAG);
    }
}

} // namespace

namespace {

TEST_F(BLOCK_KINDS_TEST, ModelDumpFileIsNamedAfterTheChipInsideTheProjectFolder) {
    set_up_family(14);
    const std::string folder = ::testing::TempDir() + "asmram_dump";
    std::filesystem::create_directories(folder);
    FIO_PATH project(folder);
    ASM_MODEL::register_project_path(project);
    HDB_CMP_ACTION_PT_INSTANCE* cap = hdb_create_cmp_action_pt("rev");
    CDB_CHIP_DB_ENTRY chip;
    ASM_MODEL::register_chip(&chip);
    zen_test::SCOPED_SWITCH dump("asm_dump_ram_model", "on");
    {
        ASM_RAM_MODEL_KRN_MEAB model;
        run(model, ram_atom("ram", flags({3, 17}), flags({17})));
        EXPECT_INTERNAL_ERROR(model.process_end_of_phase(streams), "hdb_chip != NULL", TAG);
        chip.set_chip(cap->add_chip("top"));
        model.process_end_of_phase(streams);
        std::ifstream file(folder + "/top_meab_asm_model.txt");
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(
            text.rfind(
                "-- Assembler RAM modeling debug information\n-- Device: RAMDEV\n-- Design Name: top\n", 0),
            0u)
            << text;
        EXPECT_NE(text.find("RAM BLOCK TYPE: "), std::string::npos);
        EXPECT_NE(
            text.find(
                "PRINTING ALL SINGLE RAM MODELS:\n\n\n\t******* VELMOR MEAB SINGLE RAM MODEL *********\n"
                "\tPACKED MODE:\tfalse\n\tNATIVE BIDIR DUAL:\tfalse\n\t******** SINGLE RAM MODEL"),
            std::string::npos)
            << text;
        // One used block of two: the unused one prints nothing.
        EXPECT_EQ(text.find("ASSEMBLER INDEX:\t1"), std::string::npos);
    }
    {
        // A chip name that would lead out of the project folder is refused, and nothing is written.
        chip.set_chip(cap->add_chip("../escaped"));
        ASM_RAM_MODEL_KRN_MEAB model;
        EXPECT_INTERNAL_ERROR(
            model.process_end_of_phase(streams),
            "Base name \"../escaped_meab_asm_model\" is not a plain file name and would leave its "
            "folder",
            "FIO");
        EXPECT_FALSE(std::ifstream(folder + "/../escaped_meab_asm_model.txt").good());
    }
    ASM_MODEL::register_chip(nullptr);
}

} // namespace

namespace {

constexpr ulong32 NO_BUFFER = 0xFFFFFFFFu;

class GAP_FILL_TEST : public MEDIUM_MAPS_TEST {
protected:
    // Data output i of the atom (port 42) drives buffer buffers[i], or nothing for NO_BUFFER.
    void drive_some_outputs(CDB_ATOM_NODE* ram, const std::vector<ulong32>& buffers) {
        for (ulong32 i = 0; i < buffers.size(); ++i) {
            ram->add_output_term(DB_OUTPUT_PORT_TYPE(42), static_cast<unsigned short>(i));
            CDB_RE_OBJECT* oterm = ram->get_routing_element()->add_output_term(DB_OUTPUT_PORT_TYPE(42));
            if (buffers[i] != NO_BUFFER)
                re.input(routing_node(208, buffers[i]), 0)->set_source(oterm);
        }
    }
    // A 16-bit simple dual-port RAM written on clock 0 and read on clock 1 (or 0); data input j on
    // physical line j, or j + 1 past the parity line.
    CDB_ATOM_NODE* sixteen_bit_ram(const std::string& name, bool read_on_clock1) {
        // Port B's output register stays on clock 1 only where that clock reaches physical clock 1 (60).
        CDB_ATOM_NODE* ram =
            ram_atom(name, flags({3, 18, 8}), read_on_clock1 ? flags({18, 9, 26, 60}) : flags({18, 9}));
        CUT_RAM_UTIL::set_port_range(ram, 0, 0, 31, 16);
        CUT_RAM_UTIL::set_port_range(ram, 1, 0, 31, 16);
        for (unsigned short j = 0; j < 16; ++j) {
            drive(ram, 81, j, 20, j);
            CUT_RAM_UTIL::set_logical_index(ram, DB_INPUT_PORT_TYPE(81),
                                            static_cast<unsigned short>(j < 8 ? j : j + 1), j);
        }
        return ram;
    }
    void TearDown() override {
        ASM_MODEL::register_cap(nullptr);
        MEDIUM_MAPS_TEST::TearDown();
    }
};

TEST_F(GAP_FILL_TEST, UnconnectedOutputsFillTheLinesBeforeTheFirstPlacedOnePastTheParityLine) {
    struct CASE {
        const char* name;
        int option_908; // -1: none
        int option_909; // on the RAM's instance; -1: none
        bool read_on_clock1;
        bool fills;
    };
    const CASE cases[] = {{"no option", -1, -1, true, false},
                          {"908 on, both clocks used", 1, -1, true, true},
                          {"908 on, one clock used", 1, -1, false, false},
                          {"908 at 3", 3, -1, true, false},
                          {"909 at 3 alone", -1, 3, false, true},
                          {"909 at another value wins over 908", 1, 1, true, false}};
    int n = 0;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        set_up_family(6);
        HDB_CMP_ACTION_PT_INSTANCE* cap = hdb_create_cmp_action_pt("gap");
        if (c.option_908 != -1)
            cap->set_enum_option(ACF_VARIABLE_TYPE_ENUM(908), ACF_ENUM_VALUE_ENUM(c.option_908));
        ASM_MODEL::register_cap(cap);
        ASM_RAM_MODEL_KRN_MEAB model;
        CDB_ATOM_NODE* ram = sixteen_bit_ram("gap" + std::to_string(n++), c.read_on_clock1);
        if (c.option_909 != -1)
            const_cast<HDB_INSTANCE_NAME*>(ram->get_instance_name())
                ->set_enum_option(ACF_VARIABLE_TYPE_ENUM(909), ACF_ENUM_VALUE_ENUM(c.option_909));
        // Outputs 0 to 8 drive nothing; 9 to 15 leave on lines 10 to 16.
        std::vector<ulong32> buffers;
        for (ulong32 i = 0; i < 16; ++i)
            buffers.push_back(i <= 8 ? NO_BUFFER : i + 1);
        drive_some_outputs(ram, buffers);
        run(model, ram);
        const std::vector<long32>& out = model.get_data_out_physical_to_logical_map(0, SPACE::PORT_A);
        for (ulong32 line = 0; line < 17; ++line) {
            SCOPED_TRACE(line);
            const long32 placed = line < 8 ? long32(line) : line == 8 ? -1 : long32(line - 1);
            EXPECT_EQ(out[line], line >= 10 || c.fills ? placed : -1);
        }
    }
}

TEST_F(GAP_FILL_TEST, AnUnconnectedOutputTakesTheLineAfterThePreviousOne) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        set_up_family(6);
        ASM_RAM_MODEL_KRN_MEAB model;
        CDB_ATOM_NODE* ram = sixteen_bit_ram(on ? "after_on" : "after_off", true);
        if (on)
            const_cast<HDB_INSTANCE_NAME*>(ram->get_instance_name())
                ->set_enum_option(ACF_VARIABLE_TYPE_ENUM(909), ACF_ENUM_VALUE_ENUM(3));
        // Output 0 on line 0, outputs 1 to 3 drive nothing, 4 to 15 on their lines.
        std::vector<ulong32> buffers;
        for (ulong32 i = 0; i < 16; ++i)
            buffers.push_back(i >= 1 && i <= 3 ? NO_BUFFER : i < 8 ? i : i + 1);
        drive_some_outputs(ram, buffers);
        run(model, ram);
        const std::vector<long32>& out = model.get_data_out_physical_to_logical_map(0, SPACE::PORT_A);
        for (ulong32 line = 1; line <= 3; ++line)
            EXPECT_EQ(out[line], on ? long32(line) : -1) << line;
        EXPECT_EQ(out[4], 4);
    }
}

TEST_F(MEDIUM_MAPS_TEST, PortAWithTheErrorCorrectingCodeSkipsItsOwnCheckLinesInGroupsOfFive) {
    // The check lines of a 32-bit port A with the code: 4, 9, 14, 19, 21, 26, 31 and 36.
    auto ecc_line = [](ulong32 bit) {
        for (ulong32 p : {4u, 9u, 14u, 19u, 21u, 26u, 31u, 36u})
            if (bit >= p)
                ++bit;
        return bit;
    };
    for (bool ecc : {true, false}) {
        SCOPED_TRACE(ecc);
        set_up_family(48, 2, {{220, 40}, {221, 40}});
        ASM_RAM_MODEL_KRN_MEAB model;
        // A 32-bit ROM whose output i leaves on the i-th line of that layout.
        CDB_ATOM_NODE* rom =
            ram_atom(ecc ? "ecc" : "plain", ecc ? flags({1, 38, 80}) : flags({1, 38}), flags({}));
        CUT_RAM_UTIL::set_port_range(rom, 0, 0, 127, 32);
        std::vector<ulong32> buffers;
        for (ulong32 i = 0; i < 32; ++i)
            buffers.push_back(ecc_line(i));
        drive_outputs(rom, 41, buffers);
        if (!ecc) {
            // The ordinary groups of five leave line 24, where bit 19 sits, out of the pattern.
            EXPECT_INTERNAL_ERROR(run(model, rom), "Illegal ram mapping", TAG);
            continue;
        }
        run(model, rom);
        const std::vector<long32>& out = model.get_data_out_physical_to_logical_map(0, SPACE::PORT_A);
        EXPECT_EQ(out[24], 19);
        EXPECT_EQ(out[21], -1);
        EXPECT_EQ(out[39], 31);
    }
}

} // namespace

namespace {

class LARGE_LINES_TEST : public BLOCK_KINDS_TEST {
protected:
    // Drives each of the atom's input terms (port, 0) from a driver of its own.
    std::map<int, CDB_RE_NODE*> drive_terms(CDB_ATOM_NODE* ram, std::initializer_list<int> ports) {
        std::map<int, CDB_RE_NODE*> drivers;
        for (int port : ports)
            drivers[port] = drive(ram, port, 0, 20, static_cast<ulong32>(port));
        return drivers;
    }
    // The atom term whose driver reaches line `index` of `type`, 0 when the line is unused.
    int term_of(const ASM_RAM_MODEL_KRN_MRAM& model, const std::map<int, CDB_RE_NODE*>& drivers,
                SPACE::RAM_INPUT_PORT_TYPE type, ulong32 index) {
        if (!model.port_is_used(0, type, index))
            return 0;
        const CDB_RE_NODE* source = model.look_up_port_source(0, type, index, nullptr);
        for (const auto& d : drivers)
            if (d.second == source)
                return d.first;
        return -1;
    }
};

TEST_F(LARGE_LINES_TEST, ClearLinesOfTheFamiliesWithoutPortAddressInputs) {
    struct CASE {
        const char* name;
        int family;
        std::initializer_list<int> a, b;
        int clear0, clear1; // the atom term on each physical clear line, 0 for none
    };
    const CASE cases[] = {
        {"single port, output clear 0", 6, {4, 17, 9, 21}, {}, 37, 0},
        {"single port, output clear 1", 30, {4, 17, 9, 21, 27}, {}, 38, 0},
        {"simple dual port 144 wide", 6, {3, 43}, {43, 9, 21}, 373, 37},
        {"bidirectional, both on clear 1", 6, {29, 17, 9, 21, 27}, {17, 9, 21, 27}, 374, 38},
        {"bidirectional, port B on clear 0", 6, {29, 17, 9, 21}, {17, 9, 21}, 37, 373},
        {"family 56 simple dual port below 144", 56, {3, 17}, {17, 9, 21}, 0, 37},
        {"family 56 single port", 56, {4, 17, 9, 21}, {}, 37, 0},
    };
    int n = 0;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        set_up_family(c.family, 2, {{218, 4}, {219, 4}});
        ASM_RAM_MODEL_KRN_MRAM model;
        CDB_ATOM_NODE* ram = ram_atom("clr" + std::to_string(n++), flags(c.a), flags(c.b));
        const auto drivers = drive_terms(ram, {37, 38, 373, 374});
        run(model, ram);
        EXPECT_EQ(term_of(model, drivers, SPACE::CLEAR, 0), c.clear0);
        EXPECT_EQ(term_of(model, drivers, SPACE::CLEAR, 1), c.clear1);
    }
}

TEST_F(LARGE_LINES_TEST, EachPhysicalPortHasItsOwnSecondClockInFamiliesSixAndThirty) {
    struct CASE {
        const char* name;
        std::initializer_list<int> a;
        SPACE::RAM_INPUT_PORT_TYPE type;
        int line1; // the atom term on physical line 1 (port A's second line), 0 for none
    };
    // Port A's output register on its clock 1, carried by port A's second clock line (physical line 1).
    const CASE cases[] = {
        {"simple dual port: the port's own clock 1", {3, 17, 9, 26, 60}, SPACE::CLOCK, 366},
        {"single port: the other port's line", {4, 17, 9, 26, 60}, SPACE::CLOCK, 34},
        {"clock enable of the clock 1", {3, 17, 9, 26, 60}, SPACE::CLOCK_ENABLE, 368},
        {"the output register alone keeps a bypassed enable",
         {4, 17, 9, 26, 60, 58},
         SPACE::CLOCK_ENABLE,
         40},
        {"with input registers on clock 0 a bypassed enable goes",
         {4, 17, 8, 9, 26, 60, 58},
         SPACE::CLOCK_ENABLE,
         0},
        {"with input registers on clock 0 an enable stays", {4, 17, 8, 9, 26, 60}, SPACE::CLOCK_ENABLE, 40},
    };
    int n = 0;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        set_up_family(n % 2 == 0 ? 6 : 30, 2, {{218, 4}, {219, 4}});
        ASM_RAM_MODEL_KRN_MRAM model;
        CDB_ATOM_NODE* ram = ram_atom("clk" + std::to_string(n++), flags(c.a), flags({17}));
        const auto drivers = drive_terms(ram, {33, 34, 365, 366, 39, 40, 367, 368});
        run(model, ram);
        EXPECT_EQ(term_of(model, drivers, c.type, 1), c.line1);
    }
}

} // namespace

namespace {

TEST_F(LARGE_LINES_TEST, PortAWithTheErrorCorrectingCodeKeepsItsBufferOrderInsteadOfInterleaving) {
    // A 72-bit simple dual-port RAM of family 51 whose read output 0 leaves through the buffer six rows
    // above the block, sub-index 3: line 13; without the code the lines interleave, 13 -> 46.
    for (bool ecc : {true, false}) {
        SCOPED_TRACE(ecc);
        set_up_family(51, 2, {{220, 144}, {221, 72}});
        ASM_RAM_MODEL_KRN_MRAM model;
        CDB_ATOM_NODE* ram =
            ram_atom(ecc ? "ecc" : "plain", ecc ? flags({3, 42, 80}) : flags({3, 42}), flags({42}));
        CUT_RAM_UTIL::set_port_range(ram, 0, 0, 511, 72);
        CUT_RAM_UTIL::set_port_range(ram, 1, 0, 511, 72);
        const ulong32 block = m_next_gid++;
        DEV_GID_RECORD* place = data->add_gid(block, DEV_ELEMENT_ENUM(261));
        place->location[DEV_LOCATION_X] = 4;
        place->location[DEV_LOCATION_Y] = 20;
        ram->set_location(block, DEV_ELEMENT_ENUM(261));
        const ulong32 gid = m_next_gid++;
        DEV_GID_RECORD* buffer_place = data->add_gid(gid, DEV_ELEMENT_ENUM(300));
        for (int coordinate : {DEV_LOCATION_INDEX, DEV_LOCATION_SUB_LOC, DEV_LOCATION_Z})
            buffer_place->location[coordinate] = 3;
        buffer_place->location[DEV_LOCATION_X] = 4;
        buffer_place->location[DEV_LOCATION_Y] = 26;
        CDB_RE_NODE* buffer = re.add_node(209, gid);
        ram->add_output_term(DB_OUTPUT_PORT_TYPE(42), 0);
        re.input(buffer, 0)->set_source(ram->get_routing_element()->add_output_term(DB_OUTPUT_PORT_TYPE(42)));
        const unsigned short line = ecc ? 13 : 46;
        drive(ram, 81, 0, 20, 0);
        CUT_RAM_UTIL::set_logical_index(ram, DB_INPUT_PORT_TYPE(81), line, 0);
        run(model, ram);
        const std::vector<long32>& out = model.get_data_out_physical_to_logical_map(0, SPACE::PORT_A);
        EXPECT_EQ(out[line], 0);
        EXPECT_EQ(out[ecc ? 46 : 13], -1);
    }
}

} // namespace

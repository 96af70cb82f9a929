// The shared rules of the DQS base: block-index resolution per family, the usage behind a DQS index,
// the clock-divider class, the DLL rules and the bank orientation of a DQS pad.
#include "dqs_fixture.h"

#include "routenet/cdb_re_netlist_builder.h"

namespace {

using namespace dqs_test;

struct INDEXES {
    long32 dqs = -1, hio = -1, vio = -1, hsio = -1, leveling = -1;
};

void set_indexes(const INDEXES& i) {
    INDEX_RESET::reset();
    ASM_MODEL::s_dqs_index = i.dqs;
    ASM_MODEL::s_hio_index = i.hio;
    ASM_MODEL::s_vio_index = i.vio;
    ASM_MODEL::s_hsio_index = i.hsio;
    ASM_MODEL::s_leveling_index = i.leveling;
}

// Index spaces: HIO 3, VIO 4 and HSIO 5 are I/O blocks; DQS 2 is a DQS block.
void add_conversions(BENCH_MODEL& m) {
    m.conversion(5, 58, 3, 7);
    m.conversion(6, 58, 4, 8);
    m.conversion(134, 58, 5, 9);
    m.conversion(52, 53, 2, 20);
    m.conversion(52, 53, 7, 21);
    m.conversion(52, 54, 2, 30);
    m.conversion(52, 54, 8, 31);
    m.conversion(52, 55, 2, 40);
    m.conversion(52, 55, 7, 41);
    m.conversion(52, 55, 8, 42);
    m.conversion(52, 55, 9, 43);
    m.conversion(55, 56, 40, 50);
    m.conversion(55, 56, 41, 51);
    m.conversion(55, 57, 42, 62);
    m.conversion(134, 52, 5, 70);
    m.conversion(134, 52, 6, -2);
}

struct RESOLVE_ROW {
    const char* name;
    int block_type;
    INDEXES indexes;
    long32 generic, vl5; // 99: the internal error
};

TEST_F(DQS_TEST, BlockIndexResolutionByBlockType) {
    BENCH bench(14);
    bench.start();
    add_conversions(*bench.model);
    const long32 ERR = 99;
    const std::vector<RESOLVE_ROW> rows = {
        {"DQS block from the DQS index", 52, {2, 3}, 2, 2},
        {"DQS block from an HIO index through 58", 52, {-1, 3}, 7, -1},
        {"DQS block from an HSIO index", 52, {-1, -1, -1, 5}, 9, 70},
        {"another DQS-space block type", 197, {-1, -1, 4}, 8, -1},
        {"no index at all", 52, {}, -1, -1},
        {"block 53 from the DQS index", 53, {2}, 20, 20},
        {"block 53 from the HIO index", 53, {-1, 3}, 21, 21},
        {"block 53 has no VIO fallback", 53, {-1, -1, 4}, -1, -1},
        {"block 54 from the VIO index", 54, {-1, -1, 4}, 31, 31},
        {"block 54 has no HIO fallback", 54, {-1, 3}, -1, -1},
        {"block 55 from the HSIO index", 55, {-1, -1, -1, 5}, 43, 43},
        {"block 137 from the DQS index", 137, {2}, 40, 40},
        {"block 56 from the HIO index", 56, {-1, 3}, 51, 51},
        {"block 57 from the VIO index", 57, {-1, -1, 4}, 62, 62},
        {"block 57 whose inner conversion fails", 57, {-1, -1, 9}, -1, -1},
        {"leveling block", 159, {2, 3, -1, -1, 6}, 6, 6},
        {"an unlisted block type", 60, {2}, ERR, ERR},
    };
    for (const RESOLVE_ROW& row : rows) {
        SCOPED_TRACE(row.name);
        ASMDB_ARCH_GROUP_BASE arch_group(ASMDB_ARCH_GROUP_TYPE(336), B(row.block_type));
        PROBE probe(&arch_group);
        set_indexes(row.indexes);
        if (row.generic == ERR) {
            EXPECT_INTERNAL_ERROR(probe.resolve_dqs_index(), "don't know how to resolve this block type", TAG);
            EXPECT_INTERNAL_ERROR(probe.resolve_vl5_dqs_index(), "don't know how to resolve this block type", TAG);
        } else {
            EXPECT_EQ(probe.resolve_dqs_index(), row.generic);
            EXPECT_EQ(probe.resolve_vl5_dqs_index(), row.vl5);
        }
    }
}

TEST_F(DQS_TEST, SundraResolutionTurnsMinusTwoIntoNoneAndKnowsOnlyDqsSpaces) {
    BENCH bench(8);
    bench.start(8);
    add_conversions(*bench.model);
    ASMDB_ARCH_GROUP_BASE dqs_group(ASMDB_ARCH_GROUP_TYPE(386), B(52));
    PROBE probe(&dqs_group);
    const struct {
        INDEXES indexes;
        long32 expected;
    } rows[] = {{{2}, 2}, {{-2}, -1}, {{-1, 3}, -1}, {{-1, -1, -1, 5}, 70}, {{-1, -1, -1, 6}, -1}, {{-1, -1, -1, 7}, -1}};
    for (const auto& row : rows) {
        set_indexes(row.indexes);
        EXPECT_EQ(probe.resolve_sundrav_dqs_index(), row.expected);
    }
    ASMDB_ARCH_GROUP_BASE side_group(ASMDB_ARCH_GROUP_TYPE(386), B(53));
    PROBE side(&side_group);
    set_indexes({2});
    EXPECT_INTERNAL_ERROR(side.resolve_sundrav_dqs_index(), "don't know how to resolve this block type", TAG);
}

TEST_F(DQS_TEST, UsageBehindADqsIndex) {
    BENCH bench(14);
    CDB_ATOM_NODE* pad = bench.atom(T_IO_PAD, 602);
    bench.start();
    bench.model->conversion(52, 5, 1, 4);
    bench.model->conversion(52, 6, 0, 3);
    bench.use(pad, 5, 4);
    ASMDB_ARCH_GROUP_BASE arch_group(ASMDB_ARCH_GROUP_TYPE(336), B(52));
    PROBE probe(&arch_group);
    ASMIO_MIO_DQS_ARCH_GROUP::USAGE_MASK mask;
    mask.set(U(MODEL::ASMIO_OBUF));
    probe.get_io_mask_for_dqs_index(1, mask);
    EXPECT_TRUE(mask.test(U(MODEL::ASMIO_PAD)));
    EXPECT_FALSE(mask.test(U(MODEL::ASMIO_OBUF)));
    // An unused block behind the index reads as all clear, not as an error.
    mask.set(U(MODEL::ASMIO_OBUF));
    probe.get_io_mask_for_dqs_index(0, mask);
    for (int flag = 0; flag < 95; ++flag)
        EXPECT_FALSE(mask.test(U(flag))) << flag;
    EXPECT_INTERNAL_ERROR(probe.get_io_mask_for_dqs_index(7, mask), "io_index != -1", TAG);
}

// A DLL and a destination on a die of 10 columns and 8 rows.
struct DLL_CASE {
    const char* name;
    int family;
    long32 src_x, src_y, src_z;
    long32 dst_x, dst_y;
    int pad_flag; // rule A: the destination pad's bool datum 1 to 4, 0 for none
    bool offset;
    unsigned expected;
    const char* error;
};

TEST_F(DQS_TEST, DllSourceRulesByFamily) {
    const std::vector<DLL_CASE> cases = {
        {"C: bottom row, DLL to the right", 50, 5, 0, 1, 3, 0, 0, false, 1, nullptr},
        {"C: bottom row, DLL to the left", 51, 2, 0, 1, 3, 0, 0, false, 0, nullptr},
        {"C: top row through offset control", 50, 5, 7, 1, 3, 7, 0, true, 6, nullptr},
        {"C: row offset needs z 1", 50, 5, 7, 2, 3, 7, 0, true, 0, "z_src == 1"},
        {"C: left column below the DLL", 50, 0, 2, 2, 0, 4, 0, true, 6, nullptr},
        {"C: column offset needs z 2", 50, 0, 2, 1, 0, 4, 0, true, 0, "z_src == 2"},
        {"C: inside the die", 50, 0, 2, 1, 3, 4, 0, false, 0, "could not compute DLL location"},
        {"B: DLL in the last row", 42, 4, 7, 1, 3, 3, 0, false, 0, nullptr},
        {"B: DLL in row 0, third column from the right", 42, 7, 0, 1, 9, 3, 0, false, 1, nullptr},
        {"B: the same DLL for another destination", 42, 7, 0, 1, 1, 1, 0, false, 1, nullptr},
        {"B: last-row DLL offset to a last-row destination", 42, 4, 7, 1, 3, 7, 0, true, 5, nullptr},
        {"B: last-row DLL offset to a row-0 destination", 42, 4, 7, 2, 3, 0, 0, true, 5, nullptr},
        {"B: offset to an inner destination", 42, 4, 7, 1, 3, 3, 0, true, 0, "could not compute DLL location"},
        {"B: a DLL elsewhere", 42, 4, 3, 1, 3, 3, 0, false, 0, "Unable to find DLL"},
        {"A: side pad below the DLL", 31, 4, 2, 2, 0, 5, 3, true, 6, nullptr},
        {"A: side pad above the DLL", 32, 4, 6, 2, 0, 5, 4, false, 0, nullptr},
        {"A: bottom pad left of the DLL", 31, 4, 0, 1, 2, 0, 1, true, 6, nullptr},
        {"A: offset z follows the pad side", 31, 4, 0, 2, 2, 0, 2, true, 0, "z_src == 1"},
        {"A: pad without a side", 31, 4, 0, 1, 2, 0, 0, false, 0, "Unknown Destination Location"},
        {"another family", 14, 4, 0, 1, 2, 0, 0, false, 0, "unknown family for get_dll_source"},
    };
    for (const DLL_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        BENCH bench(c.family);
        bench.device.data().add_location(DEV_LOCATION_ENUM(DEV_LOCATION_X)).set_int_data(1, 10);
        bench.device.data().add_location(DEV_LOCATION_ENUM(DEV_LOCATION_Y)).set_int_data(1, 8);
        DEV_GID_RECORD* src = bench.device.gid(10, 640);
        src->location[DEV_LOCATION_X] = c.src_x;
        src->location[DEV_LOCATION_Y] = c.src_y;
        src->location[DEV_LOCATION_Z] = c.src_z;
        DEV_GID_RECORD* dst = bench.device.gid(11, 627);
        dst->location[DEV_LOCATION_X] = c.dst_x;
        dst->location[DEV_LOCATION_Y] = c.dst_y;
        DEV_PAD_RECORD& pad = bench.device.pad(11);
        bench.device.io_table(134, {11});
        if (c.pad_flag != 0)
            pad.data.set_bool_data(c.pad_flag, true);
        bench.start();
        CDB_ATOM_NODE* dll = bench.atoms.add(c.offset ? cdb_atom_io_kind_type(CDB_ATOM_IO_KIND_DLL_OFFSET_CTRL) : 19, 10, 640);
        CDB_ATOM_NODE* chain = bench.atoms.add(CDB_ATOM_IO_KIND_DQS_DELAY_CHAIN, 11, 627);
        ASMDB_ARCH_GROUP_BASE arch_group(ASMDB_ARCH_GROUP_TYPE(346), B(52));
        PROBE probe(&arch_group);
        const DB_INPUT_PORT_TYPE in = DB_INPUT_PORT_TYPE(c.offset ? 270 : 269);
        const DB_OUTPUT_PORT_TYPE out = DB_OUTPUT_PORT_TYPE(c.offset ? 345 : 251);
        if (c.error != nullptr)
            EXPECT_INTERNAL_ERROR(probe.get_dll_source(dll, chain, in, out), c.error, TAG);
        else
            EXPECT_EQ(probe.get_dll_source(dll, chain, in, out), c.expected);
    }
}

TEST_F(DQS_TEST, DllSourceRefusesAnotherDriver) {
    BENCH bench(50);
    bench.start();
    CDB_ATOM_NODE* chain = bench.atom(CDB_ATOM_IO_KIND_DQS_DELAY_CHAIN, 627);
    ASMDB_ARCH_GROUP_BASE arch_group(ASMDB_ARCH_GROUP_TYPE(346), B(52));
    PROBE probe(&arch_group);
    EXPECT_INTERNAL_ERROR(probe.get_dll_source(chain, chain, DB_INPUT_PORT_TYPE(269), DB_OUTPUT_PORT_TYPE(251)),
                          "(source_dll != NULL) && (source_dll->is_dll() || source_dll->is_dll_offset_ctrl())", TAG);
}

TEST_F(DQS_TEST, BankOrientationFromTheAuxiliaryFunctionName) {
    const struct {
        const char* aux;
        int orientation; // -1: internal error
        const char* error;
    } rows[] = {
        {"DQS1L1", 0, nullptr}, {"X_DQS2R3", 0, nullptr}, {"DQS3B6", 0, nullptr}, {"DQS4T8", 0, nullptr},
        {"DQS5L2", 1, nullptr}, {"DQS6L4", 1, nullptr},   {"DQS7R5", 1, nullptr}, {"DQS8R7", 1, nullptr},
        {"DQS9T9", -1, "bad I/O bank found"},
        // Too short to hold a number five characters after "DQS".
        {"IO_DQS", -1, "bad I/O bank found"},       {"DQS1B", -1, "bad I/O bank found"},
        {"IO_PIN3", -1, "pos != STL_STRING::npos"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.aux);
        BENCH bench(14);
        DEV_PAD_RECORD& pad = bench.device.pad(10);
        pad.data.set_bool_data(24, true);
        pad.data.set_string_data(6, row.aux);
        bench.device.io_table(134, {10});
        bench.start();
        ASMDB_ARCH_GROUP_BASE arch_group(ASMDB_ARCH_GROUP_TYPE(412), B(52));
        PROBE probe(&arch_group);
        if (row.orientation < 0)
            EXPECT_INTERNAL_ERROR(probe.get_io_bank_orientation(10), row.error, TAG);
        else
            EXPECT_EQ(probe.get_io_bank_orientation(10), static_cast<unsigned>(row.orientation));
    }
    BENCH bench(14);
    DEV_PAD_RECORD& plain = bench.device.pad(10);
    plain.data.set_string_data(6, "DQS5L2");
    DEV_PAD_RECORD& unnamed = bench.device.pad(11);
    unnamed.data.set_bool_data(24, true);
    bench.device.io_table(134, {10, 11});
    bench.start();
    ASMDB_ARCH_GROUP_BASE arch_group(ASMDB_ARCH_GROUP_TYPE(412), B(52));
    PROBE probe(&arch_group);
    EXPECT_INTERNAL_ERROR(probe.get_io_bank_orientation(10),
                          "pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_DQS_PAD) && pad->get_bool_data(DEV_PAD_BOOL_IS_DQS_PAD)",
                          TAG);
    EXPECT_INTERNAL_ERROR(probe.get_io_bank_orientation(11),
                          "pad->is_valid_string_enum(DEV_PAD_STRING_IC_AUXILIARY_FUNCTION_NAME)", TAG);
    EXPECT_INTERNAL_ERROR(probe.get_io_bank_orientation(12), "pad != NULL", TAG);
}

TEST_F(DQS_TEST, ClockDividerClassFromItsClockSource) {
    struct ROW {
        const char* name;
        int source; // 0: absent, 1: tied to VCC, else the routing type of the clock's driver
        bool phase_controlled;
        unsigned expected;
        const char* error;
    };
    const std::vector<ROW> rows = {
        {"no clock", 0, false, 3, nullptr},
        {"tied clock, plain settings", 1, false, 2, nullptr},
        {"tied clock, phase control", 1, true, 1, nullptr},
        {"local DQS bus mux", 310, false, 0, nullptr},
        {"local DQS bus mux with phase control", 310, true, 0, "!use_phasectrlin"},
        {"core clock, plain settings", 191, false, 2, nullptr},
        {"core clock, phase control", 1322, true, 1, nullptr},
        {"another source", 229, false, 0, "unknown CLK source for IO_CLOCK_DIVIDER"},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.name);
        BENCH bench(14);
        bench.start();
        CDB_ATOM_NODE* divider = bench.atom(CDB_ATOM_IO_KIND_IO_CLOCK_DIVIDER, 631);
        bench.settings().set_bool(divider->get_id(), 234, row.phase_controlled);
        bench.settings().set_uint(divider->get_id(), 141, 0);
        bench.settings().set_enum(divider->get_id(), 90, 1);
        CDB_RE_NETLIST routing;
        CDB_RE_NETLIST_BUILDER rb(routing);
        if (row.source == 1) {
            bench.atoms.builder().tie_vcc(divider, DB_INPUT_PORT_TYPE(7), 0);
        } else if (row.source != 0) {
            CDB_ATOM_NODE* clock = bench.atom(T_LCELL, 7);
            bench.atoms.builder().connect(clock, DB_OUTPUT_PORT_TYPE(9), 0, divider, DB_INPUT_PORT_TYPE(7), 0);
            CDB_RE_NODE* divider_re = rb.add_node(50, 900, divider);
            CDB_RE_NODE* driver = rb.add_node(row.source, 901);
            rb.connect(driver, divider_re, 0);
        }
        ASMDB_ARCH_GROUP_BASE arch_group(ASMDB_ARCH_GROUP_TYPE(370), B(52));
        PROBE probe(&arch_group);
        if (row.error != nullptr)
            EXPECT_INTERNAL_ERROR(probe.get_clock_divider_input_select(divider), row.error, TAG);
        else
            EXPECT_EQ(probe.get_clock_divider_input_select(divider), row.expected);
    }
}

} // namespace

#include "asmram_content_export.h"
#include "asmram_mem_registrar_export.h"

#include "asmram_fixture.h"
#include "bitsbase/asmdb_arch_group.h"
#include "compframe/cmp_facade.h"
#include "filecore/fio_path.h"
#include "netcore/cdb_port_types.h"
#include "settingsfile/cfg_settings.h"
#include "testswitch/tst_switch.h"

#include <sstream>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <type_traits>
#include <vector>

namespace {

using namespace asmram_test;

// A block-type model whose data-out maps the test sets.
struct MAP_MODEL : ASM_RAM_MODEL_BASE {
    explicit MAP_MODEL(int block_type) : ASM_RAM_MODEL_BASE(ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type)) {}
    const std::vector<long32>& get_data_out_physical_to_logical_map(ulong32, PORT_NAME port) const override {
        return maps[port];
    }
    std::vector<long32> maps[2];
};

// The identity map of `width` lines.
std::vector<long32> identity(ulong32 width) {
    std::vector<long32> map(width);
    for (ulong32 i = 0; i < width; ++i)
        map[i] = static_cast<long32>(i);
    return map;
}

class CONTENT_TEST : public RAM_TEST {
protected:
    void SetUp() override {
        RAM_TEST::SetUp();
        set_up(56, {{213, 16}});
    }
    void TearDown() override {
        ASM_MODEL::unregister_memory_content_registrar();
        RAM_TEST::TearDown();
    }

    void set_up(int family, std::map<int, ulong32> constants) { set_up_family(family, 2, constants); }

    // A RAM atom of `width` x `depth` words with port A's flags, its content (bit b x depth + a) and
    // its address inputs 0 to `address_inputs` - 1 tied to ground, `vcc` of them to VCC.
    CDB_ATOM_NODE* rom(const std::string& name, std::initializer_list<int> a_flags, ulong32 depth,
                       ulong32 width, int mode_width, const std::string& content, ulong32 address_inputs = 16,
                       std::set<ulong32> vcc = {}) {
        CDB_ATOM_NODE* atom = ram_atom(name, flags(a_flags), flags({}));
        CUT_RAM_UTIL::set_port_range(atom, 0, 0, depth - 1, width);
        ulong32 address_width = 0;
        while ((1ull << address_width) < depth)
            ++address_width;
        CUT_RAM_UTIL::set_address_width(atom, 0, static_cast<int>(address_width));
        CUT_RAM_UTIL::set_data_width_mode(atom, 0, mode_width);
        if (!content.empty()) {
            // Character i is content bit i.
            ZTL_BOOL_VECTOR bits;
            bits.resize(static_cast<unsigned>(content.size()));
            for (std::size_t i = 0; i < content.size(); ++i)
                if (content[i] == '1')
                    bits.set(static_cast<unsigned>(i));
            CUT_RAM_UTIL::set_content(atom, bits);
        }
        for (ulong32 i = 0; i < address_inputs; ++i) {
            CDB_ATOM_ITERM* iterm = vcc.count(i) != 0 ? atoms.tie_vcc(atom, DB_INPUT_PORT_TYPE(107), i)
                                                      : atoms.tie_gnd(atom, DB_INPUT_PORT_TYPE(107), i);
            (void)iterm;
        }
        return atom;
    }

    // Gives the atom's used address bits the physical lines of a block whose column selects of mode `mode`
    // are the `r` lines after `threshold`: bit i on line i up to the threshold, on i + r above.
    void lay_out_address(CDB_ATOM_NODE* atom, int threshold, int r) {
        const int width = CUT_RAM_UTIL::get_address_width(atom, 0);
        for (int i = 0; i < width; ++i)
            CUT_RAM_UTIL::set_logical_index(atom, DB_INPUT_PORT_TYPE(107),
                                            static_cast<unsigned short>(i <= threshold ? i : i + r), i);
    }
    static int small_r(int mode) { return mode == 1 ? 0 : mode == 2 ? 1 : mode == 4 ? 2 : mode <= 9 ? 3 : 4; }

    // The bits one atom's write produced, as (eab bit -> value), in writing order.
    std::vector<std::pair<ulong32, int>> write(ASM_ARCH_GROUP& writer, CDB_ATOM_NODE* atom,
                                               long32* eab_static, long32 eab = 0) {
        *eab_static = eab;
        const std::size_t before = streams.get_bit_settings().size();
        writer.process_atom(atom, streams);
        std::vector<std::pair<ulong32, int>> bits;
        for (std::size_t i = before; i < streams.get_bit_settings().size(); ++i)
            bits.emplace_back(streams.get_bit_settings()[i].addr - eab * BITS,
                              streams.get_bit_settings()[i].value);
        return bits;
    }

    ASMDB_ARCH_GROUP_BASE db_group(int type, int block_type, long32 index = -1) {
        ASMDB_ARCH_GROUP_BASE g(ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type), index);
        g.set_bit_layout(0, BITS);
        return g;
    }

    static constexpr ulong32 BITS = 1u << 20;
    const FIO_PATH path{"."};
};

TEST_F(CONTENT_TEST, PatternsFillRamsWithoutContentAndSkippedBitsKeepThePhase) {
    struct CASE {
        int pattern;
        std::vector<int> values; // empty: nothing written
    };
    // Four data bits, of which logical bit 1 has no physical line: three bits per address, two addresses.
    const CASE cases[] = {
        {3, {}},
        {288, {0, 0, 0, 0, 0, 0}},
        {289, {1, 1, 1, 1, 1, 1}},
        {2, {0, 1, 0, 1, 0, 1}},
        {286, {0, 1, 0, 1, 0, 1}},
        {287, {1, 0, 1, 0, 1, 0}},
    };
    MAP_MODEL model(38);
    model.maps[0] = {0, -1, 2, 3};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pattern);
        ASMDB_ARCH_GROUP_BASE g = db_group(644, 38);
        ASM_RAM_CONTENT_KRN_SEAB writer(&g, &model, &path);
        writer.set_uninitialized_content_pattern(c.pattern);
        CDB_ATOM_NODE* atom = rom("p" + std::to_string(c.pattern), {3}, 2, 4, 4, "");
        std::vector<int> values;
        for (const auto& bit : write(writer, atom, &ASM_MODEL::s_eab_index_seab))
            values.push_back(bit.second);
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(writer.get_uninitialized_content_pattern(), c.pattern);
    }
}

TEST_F(CONTENT_TEST, ContentOfARomIsWrittenWhateverPatternIsAssignedAndThePatternStaysForTheNextAtom) {
    MAP_MODEL model(38);
    model.maps[0] = identity(1);
    ASMDB_ARCH_GROUP_BASE g = db_group(644, 38);
    ASM_RAM_CONTENT_KRN_SEAB writer(&g, &model, &path);
    writer.set_uninitialized_content_pattern(289);
    CDB_ATOM_NODE* rom_atom = rom("rom", {1}, 4, 1, 1, "0010");
    const auto bits = write(writer, rom_atom, &ASM_MODEL::s_eab_index_seab);
    const std::vector<std::pair<ulong32, int>> expected = {{0, 0}, {1, 0}, {2, 1}, {3, 0}};
    EXPECT_EQ(bits, expected);
    EXPECT_EQ(writer.get_uninitialized_content_pattern(), 289);
    CDB_ATOM_NODE* plain = rom("plain", {3}, 2, 1, 1, "");
    EXPECT_EQ(write(writer, plain, &ASM_MODEL::s_eab_index_seab),
              (std::vector<std::pair<ulong32, int>>{{0, 1}, {1, 1}}));
}

TEST_F(CONTENT_TEST, AnAtomOutsideTheKindOrNotARamWritesNothing) {
    MAP_MODEL model(38);
    model.maps[0] = identity(1);
    ASMDB_ARCH_GROUP_BASE g = db_group(644, 38);
    ASM_RAM_CONTENT_KRN_SEAB writer(&g, &model, &path);
    CDB_ATOM_NODE* atom = rom("rom", {1}, 4, 1, 1, "1111");
    EXPECT_TRUE(write(writer, atom, &ASM_MODEL::s_eab_index_seab, -1).empty());
    CDB_ATOM_NODE* logic = atoms.add_atom(2, "lc", "top|lc");
    EXPECT_TRUE(write(writer, logic, &ASM_MODEL::s_eab_index_seab).empty());
}

TEST_F(CONTENT_TEST, SmallBlockMovesRowsPastTheParityColumns) {
    MAP_MODEL model(38);
    ASMDB_ARCH_GROUP_BASE g = db_group(644, 38);
    ASM_RAM_CONTENT_KRN_SEAB writer(&g, &model, &path);
    struct CASE {
        int mode;
        ulong32 address;
        ulong32 eab_bit;
    };
    // 16 columns: a 1-bit word at address P sits at P, moved by 16, 32 or 48 from 128, 256 and 384 on;
    // a 16-bit word of row 1 moves by 32.
    const CASE cases[] = {
        {1, 0, 0},     {1, 127, 127}, {1, 128, 144}, {1, 255, 271},          {1, 256, 288},
        {1, 384, 432}, {1, 511, 559}, {16, 15, 15},  {16, 16, 16 * 16 + 32}, {16, 31, 16 * 16 + 15 + 32}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.address));
        model.maps[0] = {0};
        ulong32 depth = 512 / static_cast<ulong32>(c.mode);
        std::string content(depth, '0');
        content[c.address] = '1';
        CDB_ATOM_NODE* atom = rom("m" + std::to_string(c.mode) + "_" + std::to_string(c.address), {1}, depth,
                                  1, c.mode, content);
        lay_out_address(atom, 3, small_r(c.mode));
        std::vector<ulong32> ones;
        for (const auto& bit : write(writer, atom, &ASM_MODEL::s_eab_index_seab))
            if (bit.second == 1)
                ones.push_back(bit.first);
        EXPECT_EQ(ones, std::vector<ulong32>{c.eab_bit});
    }
}

TEST_F(CONTENT_TEST, SmallBlockGivesEveryContentBitAConfigurationBitOfItsOwn) {
    MAP_MODEL model(38);
    ASMDB_ARCH_GROUP_BASE g = db_group(644, 38);
    ASM_RAM_CONTENT_KRN_SEAB writer(&g, &model, &path);
    for (int mode : {1, 2, 4, 8, 9, 16, 18}) {
        SCOPED_TRACE(mode);
        const ulong32 width = static_cast<ulong32>(mode);
        ulong32 depth = 1;
        while (depth * 2 * width <= 576 && depth * 2 * (mode == 9 || mode == 18 ? 8u : width) <= 512)
            depth *= 2;
        model.maps[0] = identity(width);
        CDB_ATOM_NODE* atom =
            rom("all" + std::to_string(mode), {1}, depth, width, mode, std::string(depth * width, '1'));
        lay_out_address(atom, 3, small_r(mode));
        std::set<ulong32> seen;
        for (const auto& bit : write(writer, atom, &ASM_MODEL::s_eab_index_seab)) {
            EXPECT_TRUE(seen.insert(bit.first).second) << "bit " << bit.first << " written twice";
            EXPECT_LT(bit.first, 576u);
        }
        EXPECT_EQ(seen.size(), depth * width);
    }
}

TEST_F(CONTENT_TEST, SmallBlockRefusesBitsPastItsDataColumns) {
    MAP_MODEL model(38);
    ASMDB_ARCH_GROUP_BASE g = db_group(644, 38);
    ASM_RAM_CONTENT_KRN_SEAB writer(&g, &model, &path);
    // A 1-bit word on physical line 1 at address 496 (spare address inputs 4 to 8 tied high) lands on
    // bit 512, where the word at 464 lands after its move; the word at 497 lands past it.
    model.maps[0] = {-1, 0};
    const std::pair<std::set<ulong32>, const char*> cases[] = {{{4, 5, 6, 7, 8}, "eab_bit_index < 512"},
                                                               {{0, 4, 5, 6, 7, 8}, "eab_bit_index <= 512"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        CDB_ATOM_NODE* atom =
            rom(std::string("over") + std::to_string(c.first.size()), {1}, 1, 1, 1, "1", 9, c.first);
        EXPECT_INTERNAL_ERROR(write(writer, atom, &ASM_MODEL::s_eab_index_seab), c.second, TAG);
    }
    // The word at 464 itself is written once, at 512.
    CDB_ATOM_NODE* atom = rom("at464", {1}, 1, 1, 1, "1", 9, {4, 6, 7, 8});
    model.maps[0] = {0};
    EXPECT_EQ(write(writer, atom, &ASM_MODEL::s_eab_index_seab),
              (std::vector<std::pair<ulong32, int>>{{512, 1}}));
}

TEST_F(CONTENT_TEST, MediumBlockGapsAndRangeByModeWidth) {
    set_up(56, {{213, 128}});
    MAP_MODEL model(39);
    ASMDB_ARCH_GROUP_BASE g = db_group(645, 39);
    ASM_RAM_CONTENT_KRN_MEAB writer(&g, &model, &path);
    EXPECT_FALSE(writer.is_8k_block());
    struct CASE {
        int mode;
        ulong32 address;
        ulong32 eab_bit;
    };
    // 128 columns: 1-bit words move by 128 per 1024; 16-bit words of row 1 by 256; 9-bit words stay.
    const CASE cases[] = {{1, 1023, 1023},
                          {1, 1024, 1152},
                          {1, 4095, 4095 + 384},
                          {16, 128, 16 * 128 + 256},
                          {9, 128, 9 * 128}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.address));
        model.maps[0] = {0};
        const ulong32 depth = c.mode == 1 ? 4096 : 256;
        std::string content(depth, '0');
        content[c.address] = '1';
        CDB_ATOM_NODE* atom = rom("m" + std::to_string(c.mode) + "_" + std::to_string(c.address), {1}, depth,
                                  1, c.mode, content);
        lay_out_address(atom, 6, c.mode == 1 ? 0 : c.mode == 16 ? 4 : 3);
        std::vector<ulong32> ones;
        for (const auto& bit : write(writer, atom, &ASM_MODEL::s_eab_index_meab))
            if (bit.second == 1)
                ones.push_back(bit.first);
        EXPECT_EQ(ones, std::vector<ulong32>{c.eab_bit});
    }
    // A 1-bit word on physical line 1 of the last row lands past the block's 4096 data bits.
    model.maps[0] = {-1, 0};
    CDB_ATOM_NODE* atom = rom("past", {1}, 4096, 1, 1, std::string(4096, '0'));
    EXPECT_INTERNAL_ERROR(write(writer, atom, &ASM_MODEL::s_eab_index_meab), "eab_bit_index < 4096", TAG);
    // An unknown mode width.
    CDB_ATOM_NODE* odd = rom("odd", {1}, 4, 3, 3, std::string(12, '0'));
    EXPECT_INTERNAL_ERROR(write(writer, odd, &ASM_MODEL::s_eab_index_meab), "Unsupported address width", TAG);
}

TEST_F(CONTENT_TEST, TwoPhysicalLinesForOneLogicalBitAreRefused) {
    MAP_MODEL model(38);
    model.maps[0] = {0, 0};
    ASMDB_ARCH_GROUP_BASE g = db_group(644, 38);
    ASM_RAM_CONTENT_KRN_SEAB writer(&g, &model, &path);
    CDB_ATOM_NODE* atom = rom("twice", {1}, 2, 2, 2, "0000");
    EXPECT_INTERNAL_ERROR(write(writer, atom, &ASM_MODEL::s_eab_index_seab),
                          "data_out_logical_to_physical_map[logical_index] == -1", TAG);
}

TEST_F(CONTENT_TEST, ContentShorterThanTheRamIsRefused) {
    MAP_MODEL model(38);
    model.maps[0] = identity(2);
    ASMDB_ARCH_GROUP_BASE g = db_group(644, 38);
    ASM_RAM_CONTENT_KRN_SEAB writer(&g, &model, &path);
    CDB_ATOM_NODE* atom = rom("short", {1}, 4, 2, 2, "0101");
    EXPECT_INTERNAL_ERROR(write(writer, atom, &ASM_MODEL::s_eab_index_seab),
                          "ram_content_index < ram_content.size()", TAG);
}

TEST_F(CONTENT_TEST, LargeBlockInterleaveAndCode) {
    struct CASE {
        ulong32 j;
        long32 position;
    };
    for (const CASE& c : {CASE{0, 0}, CASE{8, 64}, CASE{9, 4}, CASE{10, 12}, CASE{71, 71}, CASE{72, -1}})
        EXPECT_EQ(asmram_mram_interleaved_position(c.j), c.position) << c.j;
    std::vector<unsigned> checks;
    for (unsigned c = 0; c < 8; ++c)
        if (asmram_mram_ecc_check_bit(1, c))
            checks.push_back(c);
    EXPECT_EQ(checks, (std::vector<unsigned>{0, 1, 5}));

    set_up(56, {{213, 256}});
    MAP_MODEL model(40);
    model.maps[0] = identity(8);
    ASMDB_ARCH_GROUP_BASE g = db_group(646, 40);
    ASM_RAM_CONTENT_GRENDAL_MRAM writer(&g, &model, &path);
    // Without the code, data bit 1 of address 0 is line 1: position 8.
    CDB_ATOM_NODE* plain = rom("plain", {1}, 1, 8, 8, "01000000");
    std::vector<ulong32> ones;
    for (const auto& bit : write(writer, plain, &ASM_MODEL::s_eab_index_mram))
        if (bit.second == 1)
            ones.push_back(bit.first);
    EXPECT_EQ(ones, std::vector<ulong32>{8 * 256});
    // With the code only data bit 0 set: the data bit at 0 and check bits 0, 1 and 5 (bits 8, 17, 53).
    CDB_ATOM_NODE* ecc = rom("ecc", {1, 80}, 1, 8, 8, "10000000");
    ones.clear();
    for (const auto& bit : write(writer, ecc, &ASM_MODEL::s_eab_index_mram))
        if (bit.second == 1)
            ones.push_back(bit.first / 256);
    EXPECT_EQ(ones, (std::vector<ulong32>{0, 8, 17, 53}));
}

TEST_F(CONTENT_TEST, EightyBitRowsOfFamily48) {
    // Data bit 0 alone takes part in check bits 0, 3, 4, 5 and 6.
    EXPECT_EQ(asmram_meab_80_bit_check_bits(1), 0x79u);
    EXPECT_EQ(asmram_meab_80_bit_check_bits(0), 0u);
    set_up(48, {{213, 128}});
    MAP_MODEL model(39);
    ASMDB_ARCH_GROUP_BASE lower = db_group(645, 39, 0);
    ASMDB_ARCH_GROUP_BASE upper = db_group(645, 39, 128);
    ASM_RAM_CONTENT_KRN_MEAB low_writer(&lower, &model, &path);
    ASM_RAM_CONTENT_KRN_MEAB high_writer(&upper, &model, &path);
    EXPECT_TRUE(low_writer.has_80_bit_rows());
    // A zero word with the code: each group writes its four check bits of each of the row's four words.
    CDB_ATOM_NODE* atom = rom("zero", {1, 80}, 4, 32, 32, std::string(128, '0'), 9);
    const auto low = write(low_writer, atom, &ASM_MODEL::s_eab_index_meab);
    const auto high = write(high_writer, atom, &ASM_MODEL::s_eab_index_meab);
    auto check_bits = [](const std::vector<std::pair<ulong32, int>>& bits) {
        std::vector<std::pair<ulong32, int>> tail(bits.end() - 16, bits.end());
        return tail;
    };
    for (const auto& bits : {low, high}) {
        ASSERT_GE(bits.size(), 16u);
        std::set<ulong32> places;
        for (const auto& bit : check_bits(bits)) {
            EXPECT_EQ(bit.second, 0);
            places.insert(bit.first);
        }
        EXPECT_EQ(places.size(), 16u);
    }
    // Packed in physical port A: the addresses land in rows 64 to 127, so row 0's group writes no data.
    CDB_ATOM_NODE* packed = rom("packed", {1, 31}, 4, 8, 8, std::string(32, '1'), 9);
    EXPECT_TRUE(write(low_writer, packed, &ASM_MODEL::s_eab_index_meab).empty());
    // Over the groups of every row (both halves): physical port A's addresses land in rows 64 to 127,
    // port B's in rows 0 to 63.
    auto rows_written = [&](CDB_ATOM_NODE* ram) {
        std::set<long32> rows;
        for (long32 index = 0; index < 256; ++index) {
            ASMDB_ARCH_GROUP_BASE g = db_group(645, 39, index);
            ASM_RAM_CONTENT_KRN_MEAB writer(&g, &model, &path);
            if (!write(writer, ram, &ASM_MODEL::s_eab_index_meab).empty())
                rows.insert(index % 128);
        }
        return rows;
    };
    CDB_ATOM_NODE* packed_b = rom("packed_b", {1, 31}, 4, 8, 8, std::string(32, '1'), 9);
    CUT_RAM_UTIL::set_physical_port(packed_b, 1);
    CUT_RAM_UTIL::set_port_range(packed_b, 1, 0, 3, 8);
    CUT_RAM_UTIL::set_address_width(packed_b, 1, 2);
    CUT_RAM_UTIL::set_data_width_mode(packed_b, 1, 8);
    const std::set<long32> rows_a = rows_written(packed);
    const std::set<long32> rows_b = rows_written(packed_b);
    ASSERT_FALSE(rows_a.empty());
    ASSERT_FALSE(rows_b.empty());
    EXPECT_GE(*rows_a.begin(), 64);
    EXPECT_LT(*rows_b.rbegin(), 64);
}

TEST_F(CONTENT_TEST, DumpFileListsEveryWrittenBit) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "asmram_content_dump";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    cfg_set_value("asm_dump_ram_content", "on");
    MAP_MODEL model(38);
    model.maps[0] = identity(1);
    ASMDB_ARCH_GROUP_BASE g = db_group(644, 38);
    const FIO_PATH out(folder.string());
    ASM_RAM_CONTENT_KRN_SEAB writer(&g, &model, &out);
    CDB_ATOM_NODE* atom = rom("rom", {1}, 2, 1, 1, "01");
    write(writer, atom, &ASM_MODEL::s_eab_index_seab, 1);
    std::ifstream in(folder / "asm_ram1.dmp");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "Port A\nMode width = 1\nrom : 0 - 1\n   \t   \tDat\tDat\t   \t   \t   \n"
                          "EAB\tPhy\tLog\tPhy\tASM\tBit\nAdd\tAdd\tbit\tbit\tbit\tVal\n"
                          "0x0\t0x0\t0\t0\t0\t0\n0x1\t0x1\t0\t0\t1\t1\n");
    cfg_set_value("asm_dump_ram_content", "off");
    std::filesystem::remove_all(folder);
}

TEST_F(CONTENT_TEST, RegressionValueRecordsTheFirstBitWrittenAfterItWasSet) {
    tst_set_regtest_mode(true);
    tst_set_value("General Section", "DUMP_CHECKERBOARD_PATTERN_BIT", "on");
    MAP_MODEL model(38);
    model.maps[0] = identity(1);
    ASMDB_ARCH_GROUP_BASE g = db_group(644, 38);
    ASM_RAM_CONTENT_KRN_SEAB writer(&g, &model, &path);
    write(writer, rom("rom", {1}, 2, 1, 1, "10"), &ASM_MODEL::s_eab_index_seab);
    std::string value;
    ASSERT_TRUE(tst_get_value("General Section", "DUMP_CHECKERBOARD_PATTERN_BIT", value));
    EXPECT_EQ(value, "bit_value : 1");
    tst_set_regtest_mode(false);
}

// ---- the registrar ----

class REGISTRAR_TEST : public CONTENT_TEST {
protected:
    void SetUp() override {
        CONTENT_TEST::SetUp();
        // One folder per test: the tests of this fixture run side by side.
        folder = std::filesystem::temp_directory_path() /
                 ("asmram_registrar_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        facade.script_project_path(folder.string());
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        CONTENT_TEST::TearDown();
    }
    void file(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    // A 1-bit-wide ROM of `depth` words whose data out 0 holds the slice of file `mif`.
    CDB_ATOM_NODE* file_rom(const std::string& name, const std::string& content, const std::string& mif) {
        CDB_ATOM_NODE* atom = rom(name, {1}, static_cast<ulong32>(content.size()), 1, 1, content);
        CDB_RAM_SLICE_INFO slice;
        slice.set_logical_shape(1, static_cast<ulong32>(content.size()));
        slice.set_bit_number(0);
        slice.set_address_range(0, static_cast<ulong32>(content.size()) - 1);
        slice.set_mif_name(mif);
        CUT_RAM_UTIL::set_slice_info(atom->add_output_term(DB_PORT_A_DATA_OUT, 0), slice);
        return atom;
    }

    std::filesystem::path folder;
    CMP_FACADE facade;
};

TEST_F(REGISTRAR_TEST, KeepsTheRecordOfOneFileNameOnly) {
    static_assert(!std::is_copy_constructible<ASMRAM_MEMORY_CONTENT_REGISTRAR>::value &&
                      !std::is_copy_assignable<ASMRAM_MEMORY_CONTENT_REGISTRAR>::value,
                  "a registrar owns its records");
    ASMRAM_MEMORY_CONTENT_REGISTRAR registrar(&facade);
    for (std::string name : {"meabrom00.mif", "MEABROM00.MIF", "other.mif", ""}) {
        ASMRAM_MEMORY_CONTENT_REP_IMPL* rep = registrar.get_memory_content_rep(name);
        EXPECT_EQ(rep != nullptr, name == "meabrom00.mif") << name;
        if (rep != nullptr) {
            EXPECT_TRUE(rep->entries().empty());
        }
    }
}

TEST_F(REGISTRAR_TEST, MediumWriterRecordsTheBitOfEveryFileWordOnce) {
    set_up(56, {{213, 128}});
    file("meabrom00.mif", "0\n1\n1\n0\n");
    ASMRAM_MEMORY_CONTENT_REGISTRAR registrar(&facade);
    ASM_MODEL::register_memory_content_registrar(&registrar);
    MAP_MODEL model(39);
    model.maps[0] = identity(1);
    ASMDB_ARCH_GROUP_BASE g = db_group(645, 39);
    ASM_RAM_CONTENT_KRN_MEAB writer(&g, &model, &path);
    // Two atoms of the same file in two blocks: every (address, bit) gets both atoms' bits.
    const auto first = write(writer, file_rom("a", "0110", "meabrom00.mif"), &ASM_MODEL::s_eab_index_meab, 0);
    const auto second =
        write(writer, file_rom("b", "0110", "meabrom00.mif"), &ASM_MODEL::s_eab_index_meab, 1);
    EXPECT_EQ(first.size(), 4u); // one write per bit
    EXPECT_EQ(second.size(), 4u);
    std::string name = "meabrom00.mif";
    const ASMRAM_MEMORY_CONTENT_REP_IMPL* rep = registrar.get_memory_content_rep(name);
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(rep->entries().size(), 4u);
    for (ulong32 a = 0; a < 4; ++a) {
        const auto* bits = rep->find(a, 0);
        ASSERT_NE(bits, nullptr) << a;
        EXPECT_EQ(*bits, (std::set<ulong32>{first[a].first, second[a].first + BITS})) << a;
    }
}

TEST_F(REGISTRAR_TEST, OnlyRamsWithAContentFileAreDissected) {
    set_up(56, {{213, 128}});
    ASMRAM_MEMORY_CONTENT_REGISTRAR registrar(&facade);
    ASM_MODEL::register_memory_content_registrar(&registrar);
    MAP_MODEL model(39);
    model.maps[0] = identity(1);
    ASMDB_ARCH_GROUP_BASE g = db_group(645, 39);
    ASM_RAM_CONTENT_KRN_MEAB writer(&g, &model, &path);
    // Filled with a pattern, and content given inline: no file is read, nothing is recorded.
    writer.set_uninitialized_content_pattern(288);
    EXPECT_EQ(write(writer, rom("pattern", {3}, 4, 1, 1, ""), &ASM_MODEL::s_eab_index_meab).size(), 4u);
    EXPECT_EQ(write(writer, rom("inline", {1}, 4, 1, 1, "1111"), &ASM_MODEL::s_eab_index_meab).size(), 4u);
    std::string name = "meabrom00.mif";
    EXPECT_TRUE(registrar.get_memory_content_rep(name)->entries().empty());
    // A file that differs from the content is refused, as is a file that is not there.
    file("meabrom00.mif", "1\n1\n1\n1\n");
    EXPECT_INTERNAL_ERROR(
        write(writer, file_rom("differs", "0110", "meabrom00.mif"), &ASM_MODEL::s_eab_index_meab),
        "tmp_content_buffer[test_index] == ram_content[begin_index + test_index]", TAG);
    EXPECT_INTERNAL_ERROR(
        write(writer, file_rom("missing", "0110", "gone.mif"), &ASM_MODEL::s_eab_index_meab), "file_found",
        TAG);
}

TEST_F(REGISTRAR_TEST, LoggingKeepsTheLastBitOfTheLatestAtom) {
    file("meabrom00.mif", "1\n0\n");
    ASMRAM_MEMORY_CONTENT_REGISTRAR registrar(&facade);
    CDB_ATOM_NODE* atom = file_rom("a", "10", "meabrom00.mif");
    CDB_ATOM_NODE* other = file_rom("b", "10", "meabrom00.mif");
    registrar.log_atom_content_sof_mapping(atom->get_id(), 0, 5);
    registrar.log_atom_content_sof_mapping(atom->get_id(), 0, 7);
    registrar.log_atom_content_sof_mapping(atom->get_id(), 1, 9);
    registrar.dissect_content_of_ram_atom(atom);
    std::string name = "meabrom00.mif";
    const ASMRAM_MEMORY_CONTENT_REP_IMPL* rep = registrar.get_memory_content_rep(name);
    EXPECT_EQ(*rep->find(0, 0), std::set<ulong32>{7});
    EXPECT_EQ(*rep->find(1, 0), std::set<ulong32>{9});
    // Another atom's bit drops what the first logged.
    registrar.log_atom_content_sof_mapping(other->get_id(), 0, 11);
    EXPECT_INTERNAL_ERROR(registrar.dissect_content_of_ram_atom(atom), "atom->get_id() == m_logged_atom_id",
                          TAG);
    EXPECT_INTERNAL_ERROR(registrar.dissect_content_of_ram_atom(other),
                          "atom_content_to_sof_iter != m_atom_content_sof_mapping->end()", TAG);
}

} // namespace

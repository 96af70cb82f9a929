// The MS input lines: the explicit modes of a port, the line tables of the eight MS input classes, the
// routing-element rules and the mapper cache.
#include "asmram_ms_export.h"
#include "asmram_settings_fixture.h"

#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_fit_stamp.h"
#include "filecore/fio_output_set.h"
#include "filecore/fio_path.h"
#include "hierbase/hdb_section.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace asmram_test;
using SPACE = ASM_RAM_MODEL_SPACE;

// The port lists a line can carry, in the order of their slot in the source index below.
const int PORT_LISTS[] = {SPACE::DATA,           SPACE::DATA_B,        SPACE::ADDRESS,
                          SPACE::ADDRESS_B,      SPACE::READ_ADDRESS,  SPACE::WRITE_ADDRESS,
                          SPACE::BYTE_ENABLE,    SPACE::BYTE_ENABLE_B, SPACE::ADDRESS_STALL,
                          SPACE::ADDRESS_STALL_B};

class MS_TEST : public SETTINGS_TEST {
protected:
    // Block 0 of the block type used with the flags, every bit of every port list driven by a LAB line
    // whose index is slot x 144 + bit.
    void set_up_block(int family, int block_type, std::initializer_list<int> a,
                      std::initializer_list<int> b) {
        set_up_family(family, 1, {{215, 4}});
        model = std::make_unique<FAKE_RAM_MODEL>(block_type);
        FAKE_RAM_MODEL::BLOCK& block = model->use(0, a, b);
        for (int s = 0; s < 10; ++s)
            for (ulong32 bit = 0; bit < 144; ++bit)
                block.sources[{PORT_LISTS[s], bit}] = routing_node(191, s * 144 + bit);
    }
    // The port bit (list, bit) that the group of `type` for `line` selects, as "list.bit", or "".
    std::string carried(int type, long32 line) {
        const std::string writes = run_group(type, line);
        if (writes.empty() || writes.find('=') == std::string::npos)
            return writes;
        const int value = std::stoi(writes.substr(writes.find('=') + 1));
        return std::to_string(PORT_LISTS[value / 144]) + "." + std::to_string(value % 144);
    }
    std::string run_group(int type, long32 line) {
        ASMDB_RECORDING_ARCH_GROUP g(ASMDB_ARCH_GROUP_TYPE(type), model->get_ram_block_type(), line);
        g.set_bit_layout(0, 2048);
        std::unique_ptr<ASM_ARCH_GROUP> group(
            asmram_search_for_arch_groups(&g, nullptr, nullptr, model.get()));
        group->process_end_of_phase(streams);
        return writes_of(g.log());
    }
    std::unique_ptr<FAKE_RAM_MODEL> model;
};

std::string bit(int list, int n) {
    return std::to_string(list) + "." + std::to_string(n);
}

TEST_F(MS_TEST, ExplicitModeOfAPort) {
    struct CASE {
        std::initializer_list<int> flags;
        RAM_EXPLICIT_MODE mode;
    };
    // Width flags: 14 is 1 bit, 17 is 8, 39 is 9, 38 is 32, 42 is 72, 43 is 144.
    const CASE cases[] = {
        {{14}, RAM_X1},
        {{17, 3, 54}, RAM_X8},
        {{39, 4}, RAM_TRUE_DUAL_X9},
        {{38, 31}, RAM_TRUE_DUAL_X32},
        {{42}, RAM_X72},
        {{42, 29}, RAM_TRUE_DUAL_X72},
        {{43}, RAM_X144},
        {{43, 3}, RAM_UNUSED},
        {{}, RAM_UNUSED},
        {{80, 3, 14}, RAM_ECC},
        {{1, 54, 38}, RAM_X32},
    };
    set_up_family(42, 1);
    for (const CASE& c : cases) {
        FAKE_RAM_MODEL fake(40);
        fake.use(0, {}, c.flags);
        const ASM_RAM_MS_INPUT_MAPPER_KRN mapper(&fake, SPACE::PORT_B, SPACE::PORT_TYPE_1);
        EXPECT_EQ(mapper.get_explicit_mode(0), c.mode) << asmram_explicit_mode_name(c.mode);
    }
    FAKE_RAM_MODEL fake(40);
    fake.use(0, {80, 14});
    const ASM_RAM_MS_INPUT_MAPPER_KRN mapper(&fake, SPACE::PORT_A, SPACE::PORT_TYPE_1);
    EXPECT_INTERNAL_ERROR(mapper.get_explicit_mode(0), "ram_mode.test(CDB_RAM_DUAL_PORT)", TAG);
    // The base classification knows the narrow widths only.
    const ASM_RAM_MS_INPUT_MAPPER plain(&fake, SPACE::PORT_A, SPACE::PORT_TYPE_1);
    EXPECT_EQ(plain.get_explicit_mode(0), RAM_X1);
    fake.use(0, {}, {}, 2);
    EXPECT_INTERNAL_ERROR(mapper.get_explicit_mode(0), "Unsupported RAM usage", TAG);
    EXPECT_STREQ(asmram_explicit_mode_name(RAM_TRUE_DUAL_X18), "TRUE_DUAL_X18");
    EXPECT_INTERNAL_ERROR(asmram_explicit_mode_name(RAM_EXPLICIT_MODE(23)), "unknown ram explicit mode", TAG);
}

TEST_F(MS_TEST, LineTablesSpotChecks) {
    struct CASE {
        int family;
        int type;
        int block_type;
        std::initializer_list<int> a;
        std::initializer_list<int> b;
        long32 line;
        std::string carried; // "" for no write
    };
    const int D = SPACE::DATA, DB = SPACE::DATA_B, A = SPACE::ADDRESS, AB = SPACE::ADDRESS_B,
              RA = SPACE::READ_ADDRESS, WA = SPACE::WRITE_ADDRESS, BE = SPACE::BYTE_ENABLE,
              BEB = SPACE::BYTE_ENABLE_B;
    // Flags: 14 X1, 15 X2, 17 X8, 39 X9, 18 X16, 40 X18, 38 X32, 41 X36, 43 X144; 3 with 54 single.
    const CASE cases[] = {
        // data lines of port A
        {6, 576, 39, {14, 3, 54}, {}, 12, bit(WA, 7)},
        {14, 576, 39, {14, 3, 54}, {}, 12, bit(A, 8)},
        {56, 576, 39, {14, 3, 54}, {}, 10, bit(WA, 7)},
        {56, 576, 39, {14, 3, 54}, {}, 14, ""},
        {6, 576, 39, {18, 3, 54}, {}, 20, ""},
        {6, 576, 39, {38, 3, 54}, {}, 27, bit(D, 27)},
        {6, 576, 39, {38, 3, 54}, {}, 8, ""},
        {42, 576, 39, {38, 3, 54}, {}, 8, bit(D, 8)},
        {42, 576, 39, {38, 3, 54}, {}, 26, ""},
        {56, 576, 38, {40, 3, 54}, {}, 17, ""},
        {6, 576, 38, {40, 3, 54}, {}, 17, bit(D, 17)},
        {14, 576, 38, {40, 3, 54}, {}, 0, ""},
        {42, 576, 40, {41, 3, 54}, {}, 1, bit(D, 36)},
        {42, 576, 40, {41, 3, 54}, {}, 71, bit(D, 71)},
        {42, 576, 40, {80, 3}, {}, 1, bit(D, 1)},
        {6, 576, 40, {38, 29}, {}, 36, bit(D, 18)},
        {56, 576, 40, {38, 29}, {}, 9, bit(D, 9)},
        {56, 576, 40, {38, 29}, {}, 8, ""},
        // data lines of port B
        {6, 577, 40, {}, {43, 3, 54}, 5, bit(D, 77)},
        {6, 577, 39, {}, {14, 3, 54}, 8, bit(RA, 7)},
        {14, 577, 39, {}, {14, 29}, 17, bit(AB, 9)},
        {56, 577, 39, {}, {15, 29}, 8, bit(RA, 8)},
        {42, 577, 39, {}, {14, 29}, 8, bit(AB, 8)},
        {42, 577, 40, {}, {17, 29}, 1, bit(DB, 18)},
        // byte enables
        {6, 571, 40, {}, {43, 3, 54}, 2, bit(BE, 10)},
        {50, 570, 40, {18, 3, 54}, {}, 1, bit(BE, 2)},
        {50, 570, 40, {18, 3, 54}, {}, 4, bit(BE, 1)},
        {51, 570, 40, {41, 3, 54}, {}, 1, bit(BE, 4)},
        {50, 570, 40, {38, 3, 54}, {}, 0, ""},
        {6, 570, 40, {38, 29}, {}, 6, bit(BE, 3)},
        {56, 570, 39, {17, 3, 54}, {}, 0, ""},
        {50, 571, 40, {}, {40, 29}, 1, bit(BEB, 2)},
        // addresses
        {6, 572, 39, {}, {18, 3, 54}, 11, bit(RA, 11)},
        {6, 572, 39, {}, {18, 3, 54}, 8, ""},
        {6, 572, 38, {}, {39, 3, 54}, 4, bit(D, 8)},
        {6, 572, 38, {}, {17, 3, 54}, 4, ""},
        {56, 572, 38, {}, {40, 3, 54}, 7, bit(D, 17)},
        {6, 572, 38, {}, {40, 3, 54}, 7, ""},
        {6, 572, 38, {}, {14, 29}, 0, ""},
        {6, 572, 40, {}, {38, 29}, 13, bit(RA, 13)},
        {6, 572, 40, {}, {43, 29}, 0, ""},
        {14, 572, 40, {}, {80, 3, 17}, 10, bit(AB, 10)},
        {6, 572, 40, {}, {80, 3, 17}, 0, ""},
        {42, 573, 39, {14, 3, 54}, {}, 8, bit(A, 8)},
        {6, 573, 38, {40, 3, 54}, {}, 5, bit(D, 12)},
        {6, 573, 39, {14, 3, 54}, {}, 16, ""},
        {6, 573, 39, {14, 3, 54}, {}, -1, ""},
        {6, 574, 40, {43, 3, 54}, {}, 0, bit(SPACE::ADDRESS_STALL, 0)},
        {6, 575, 39, {}, {17, 29}, 0, bit(SPACE::ADDRESS_STALL_B, 0)},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.type) + "/" +
                     std::to_string(c.block_type) + " line " + std::to_string(c.line));
        set_up_block(c.family, c.block_type, c.a, c.b);
        EXPECT_EQ(carried(c.type, c.line), c.carried);
    }
    // A block without RAM is left alone.
    set_up_block(6, 39, {14, 3, 54}, {});
    model->blocks[0].usage = SPACE::NOT_USED;
    EXPECT_EQ(carried(576, 0), "");
}

TEST_F(MS_TEST, RoutingElementTypesGiveTheSetting) {
    struct CASE {
        int type;
        int re_type;
        ulong32 mux;
        long32 offset; // the setting is mux + offset x P + E... see below; -1: "Illegal RE type"
    };
    set_up_family(6, 1, {{215, 4}});
    const ulong32 P = ASM_MODEL::s_ddb_proxy->get_num_pia_lines_per_eab(ASMDB_ARCH_GROUP_BLOCK_TYPE(0));
    const ulong32 E = 4;
    struct ROW {
        int type;
        int re_type;
        ulong32 mux;
        std::string writes;
    };
    const std::string ILLEGAL = "Illegal RE type";
    const ROW rows[] = {
        {576, 14, 3, "0=3"},
        {576, 43, E - 1, "0=" + std::to_string(E - 1 + P)},
        {576, 43, E,
         "line_index < s_asm_const_cache->get_constant(ASMDB_DIRT_CONST_NUM_EXTRA_RAMPIA_LINES_PER_EAB, "
         "BLOCK_DEVICE)"},
        {576, 12, 1, "0=" + std::to_string(1 + P + E)},
        {576, 131, 2, "0=" + std::to_string(2 + P + E)},
        {576, 18, 1, ILLEGAL},
        {577, 130, 2, "0=" + std::to_string(2 + P)},
        {577, 14, 2, ILLEGAL},
        {570, 191, 5, "0=5"},
        {570, 110, 5, ILLEGAL},
        {572, 18, 5, "0=5"},
        {572, 131, 5, "0=" + std::to_string(5 + P)},
        {573, 43, 5, ILLEGAL},
        {574, 18, 5, ILLEGAL},
    };
    for (const ROW& r : rows) {
        SCOPED_TRACE(std::to_string(r.type) + "/" + std::to_string(r.re_type));
        FAKE_RAM_MODEL fake(39);
        // X1 true dual port on both ports: every class has line 0 on bit 0 of its list.
        FAKE_RAM_MODEL::BLOCK& block = fake.use(0, {14, 29}, {14, 29});
        for (int list : PORT_LISTS)
            block.sources[{list, 0}] = routing_node(r.re_type, r.mux);
        const std::string error = error_of(r.type, fake, 0);
        EXPECT_EQ(error.empty() ? run(r.type, fake, 0) : error, r.writes);
    }
}

TEST_F(MS_TEST, ConstructionRefusals) {
    struct CASE {
        int family;
        int type;
        int block_type;
        const char* error;
    };
    const CASE cases[] = {
        {8, 576, 39, "Unsupported family"},
        {56, 574, 39, "Unsupported family"},
        {6, 574, 38, "No support for this type of RAM"},
        {56, 570, 38, "Korrin :: Unsupported Ram Type"},
        {6, 570, 41, "Tavix :: Unsupported Ram Type"},
        {42, 570, 40, "Unexpected Family"},
        {42, 571, 40, "Unexpected Family"},
        {6, 571, 38, "Korrin :: Unsupported Ram Type"},
        {6, 577, 38, "Korrin :: Unsupported Ram Type"},
        {6, 576, 41, "Korrin :: Unsupported Ram Type"},
        {6, 572, 41, "Korrin :: Unsupported Ram Type"},
        {6, 573, 41, "Unknown Ram Block type"},
        {14, 572, 38, "Unexpected ram mode"},
        {50, 573, 38, "Unknown mirel, grendal Ram type"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.type) + "/" +
                     std::to_string(c.block_type));
        set_up_family(c.family, 1);
        FAKE_RAM_MODEL fake(39);
        ASMDB_ARCH_GROUP_BASE g(ASMDB_ARCH_GROUP_TYPE(c.type), ASMDB_ARCH_GROUP_BLOCK_TYPE(c.block_type), 0);
        EXPECT_INTERNAL_ERROR(asmram_search_for_arch_groups(&g, nullptr, nullptr, &fake), c.error, TAG);
    }
    // Families 14 and 44 have no data tables for the small and large blocks: empty, no error.
    set_up_family(14, 1);
    FAKE_RAM_MODEL fake(40);
    fake.use(0, {41, 29});
    EXPECT_EQ(run(576, fake, 0), "");
}

TEST_F(MS_TEST, MapperIsBuiltOncePerClassAndBlockTypeAndRebuiltAfterAGroupIsDestroyed) {
    set_up_family(6, 1);
    const std::string folder = ::testing::TempDir() + "asmram_ms_dump";
    std::filesystem::create_directories(folder);
    FIO_PATH project(folder);
    ASM_MODEL::register_project_path(project);
    HDB_CMP_ACTION_PT_INSTANCE* cap = hdb_create_cmp_action_pt("rev");
    CDB_CHIP_DB_ENTRY chip;
    ASM_MODEL::register_chip(&chip);
    const std::string path = folder + "/top_ram_ms_dump.txt";
    const auto headers = [&] {
        std::ifstream file(path);
        int n = 0;
        for (std::string line; std::getline(file, line);)
            n += line.rfind("PORT_", 0) == 0;
        return n;
    };
    zen_test::SCOPED_SWITCH dump("asm_dump_ram_ms_mappings", "on");
    chip.set_chip(cap->add_chip("top"));
    FAKE_RAM_MODEL fake(39); // each block-type model empties the dump file
    FAKE_RAM_MODEL large(40);
    fake.use(0, {14, 3, 54});
    fake.blocks[0].sources[{SPACE::DATA, 0}] = routing_node(191, 6);
    fake.blocks[0].sources[{SPACE::WRITE_ADDRESS, 7}] = routing_node(191, 9);
    ASMDB_ARCH_GROUP_BASE line0(ASMDB_ARCH_GROUP_TYPE(576), ASMDB_ARCH_GROUP_BLOCK_TYPE(39), 0);
    ASMDB_ARCH_GROUP_BASE line12(ASMDB_ARCH_GROUP_TYPE(576), ASMDB_ARCH_GROUP_BLOCK_TYPE(39), 12);
    CDB_CHIP_DB_ENTRY bare;
    ASM_MODEL::register_chip(&bare);
    EXPECT_INTERNAL_ERROR(asmram_search_for_arch_groups(&line0, nullptr, nullptr, &fake), "hdb_chip != NULL",
                          TAG);
    ASM_MODEL::register_chip(&chip);
    std::unique_ptr<ASM_ARCH_GROUP> first(asmram_search_for_arch_groups(&line0, nullptr, nullptr, &fake));
    std::unique_ptr<ASM_ARCH_GROUP> second(asmram_search_for_arch_groups(&line12, nullptr, nullptr, &fake));
    EXPECT_EQ(headers(), 1);
    {
        std::ifstream file(path);
        std::string header, entry;
        std::getline(file, header);
        std::getline(file, entry);
        EXPECT_EQ(header, "PORT_A : WRITE_PORT");
        EXPECT_EQ(entry, "\tX1, 0 : DATA, 0");
    }
    // Another class and another block type each build their own.
    ASMDB_ARCH_GROUP_BASE large_line(ASMDB_ARCH_GROUP_TYPE(576), ASMDB_ARCH_GROUP_BLOCK_TYPE(40), 0);
    ASMDB_ARCH_GROUP_BASE be_line(ASMDB_ARCH_GROUP_TYPE(570), ASMDB_ARCH_GROUP_BLOCK_TYPE(39), 0);
    std::unique_ptr<ASM_ARCH_GROUP> third(
        asmram_search_for_arch_groups(&large_line, nullptr, nullptr, &large));
    std::unique_ptr<ASM_ARCH_GROUP> fourth(asmram_search_for_arch_groups(&be_line, nullptr, nullptr, &fake));
    EXPECT_EQ(headers(), 3);
    // Destroying a group leaves its siblings working; the next group of the class builds the map again.
    first.reset();
    ASMDB_SETTING_STREAMS phase;
    second->process_end_of_phase(phase);
    EXPECT_EQ(phase.get_bit_settings().size(), 1u);
    std::unique_ptr<ASM_ARCH_GROUP> again(asmram_search_for_arch_groups(&line0, nullptr, nullptr, &fake));
    EXPECT_EQ(headers(), 4);
    std::unique_ptr<ASM_ARCH_GROUP> shared(asmram_search_for_arch_groups(&line12, nullptr, nullptr, &fake));
    EXPECT_EQ(headers(), 4);
    ASM_MODEL::register_chip(nullptr);
}

// In a run whose files are one unit of the project's output set, the dump is put in place only when the
// set is: it still holds the maps of every group, not only the last one's.
TEST_F(MS_TEST, TheDumpOfARunInAnOutputSetHoldsTheMapsOfEveryGroup) {
    set_up_family(6, 1);
    const std::string folder = ::testing::TempDir() + "asmram_ms_dump_set";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/db");
    FIO_PATH project(folder + "/db");
    ASM_MODEL::register_project_path(project);
    HDB_CMP_ACTION_PT_INSTANCE* cap = hdb_create_cmp_action_pt("rev");
    CDB_CHIP_DB_ENTRY chip;
    chip.set_chip(cap->add_chip("top"));
    ASM_MODEL::register_chip(&chip);
    zen_test::SCOPED_SWITCH dump("asm_dump_ram_ms_mappings", "on");
    std::string error;
    ASSERT_TRUE(cmp_begin_commit(folder, &error)) << error;
    FAKE_RAM_MODEL fake(39);
    FAKE_RAM_MODEL large(40);
    fake.use(0, {14, 3, 54});
    std::vector<std::unique_ptr<ASM_ARCH_GROUP>> groups;
    for (const auto& line : {std::make_pair(576, &fake), std::make_pair(570, &fake), std::make_pair(576, &large)}) {
        ASMDB_ARCH_GROUP_BASE group(ASMDB_ARCH_GROUP_TYPE(line.first),
                                    ASMDB_ARCH_GROUP_BLOCK_TYPE(line.second == &fake ? 39 : 40), 0);
        groups.emplace_back(asmram_search_for_arch_groups(&group, nullptr, nullptr, line.second));
    }
    ASSERT_TRUE(fio_commit_output_set(&error)) << error;
    std::ifstream file(folder + "/db/top_ram_ms_dump.txt");
    int headers = 0;
    for (std::string line; std::getline(file, line);)
        headers += line.rfind("PORT_", 0) == 0;
    EXPECT_EQ(headers, 3);
    ASM_MODEL::register_chip(nullptr);
    std::filesystem::remove_all(folder);
}

} // namespace

// The assembler host's driver over a small fitted project and an assembler database of the test's own:
// what it writes, that a second run in the process writes the same bytes from a clear context, and that
// every refusal says why and writes nothing.
#include "zen_test.h"

#include "asm_host_files.h"
#include "zen_commit_kill.h"

#include "asmcc_caddy_export.h"
#include "asmcc_model_export.h"
#include "asmcc_rpi_export.h"
#include "asmcc_util_export.h"
#include "compframe/cmp_fit_stamp.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "dynload/thr_drl.h"
#include "gencore/gen_time.h"
#include "hosts/zen_asm_host.h"
#include "zen_blocknet_project.h"
#include "filecore/fio_output_file.h"
#include "filecore/fio_output_set.h"
#include "imagebits/pgmio_bitfield.h"
#include "msgcore/msg_post.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const PART = "SU10F256C7";

// A polarity group per cache entry: register clears at 0 + 2 * LE + polarity, LUT input C at
// 100 + 2 * LE + polarity; the CRAM space holds 256 bits.
const char* const ASMDB = R"({
  "arch_groups": [
    {"family": 8, "device": "SU10", "type": 2754, "block_type": 1, "index": 0, "base": 0, "bits_per_index": 2},
    {"family": 8, "device": "SU10", "type": 2754, "block_type": 1, "index": 1, "base": 100, "bits_per_index": 2},
    {"family": 8, "type": 2745, "block_type": 41},
    {"family": 8, "type": 9999, "block_type": 1}
  ],
  "spaces": [{"family": 8, "name": "cram", "bits": 256}],
  "element_blocks": [{"family": 8, "element": 7, "block_type": 1}, {"family": 8, "element": 262, "block_type": 41}],
  "dirt": [{"family": 8, "node": {"type": 50, "children": [
    {"type": 54, "children": [{"type": 51, "string": "CDB_ATOM_LCELL_FF"}, {"type": 52, "string": "DB_CLRN"},
                              {"type": 53, "integers": [0]}]},
    {"type": 54, "children": [{"type": 51, "string": "CDB_ATOM_LCELL_COMB"}, {"type": 52, "string": "DB_DATAC"},
                              {"type": 53, "integers": [0]}]}]}}]
})";

class AsmHostTest : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        m_root = asm_host_test::scratch_folder("asm_host_test_");
        fs::create_directories(m_root / "asmdb");
        write(m_root / "asmdb" / "core.json", ASMDB);
        m_options.asmdb_folder = (m_root / "asmdb").string();
        m_options.use_default_modules = false;
    }
    void TearDown() override {
        fs::remove_all(m_root);
        STANDIN_TEST::TearDown();
    }

    static void write(const fs::path& path, const std::string& text) {
        asm_host_test::write_file(path, text);
    }
    static std::string read(const fs::path& path) { return asm_host_test::read_file(path); }

    // The gid of logic element i of the part's device.
    static ulong32 le_gid(ulong32 i) {
        EXPECT_TRUE(DMGR_UTILITY::create_device(part_enum()));
        const ulong32 gid = DMGR_UTILITY::get_current_device()->get_die_info()->get_global_id(7, i);
        DMGR_UTILITY::destroy_device();
        return gid;
    }
    static DEV_PART_ENUM part_enum() { return DEV_PART_MANAGER().get_part_enum_by_string(PART); }

    // A fitted project: a pin clears two registers through an inverted connection (LEs 3 and 5), a LUT
    // has input C tied low (LE 4), and one register is left unplaced.
    fs::path fitted_project(const std::string& name, const std::string& part = PART) const {
        const fs::path folder = m_root / name;
        std::ostringstream text;
        text
            << R"({"format": 1, "revision": "tiny", "chip": {"name": "tiny", "family": "Sundra V", "device": ")"
            << part << R"("},
  "atoms": [
    {"id": 1, "type": "CDB_ATOM_PIN", "name": "rst_n", "pin": "input", "location": 1000, "element": 163},
    {"id": 2, "type": "CDB_ATOM_LCELL_FF", "name": "q0", "location": )"
            << le_gid(3) << R"(, "element": 7},
    {"id": 3, "type": "CDB_ATOM_LCELL_COMB", "name": "lut", "location": )"
            << le_gid(4) << R"(, "element": 7},
    {"id": 4, "type": "CDB_ATOM_LCELL_FF", "name": "q1", "location": )"
            << le_gid(5) << R"(, "element": 7},
    {"id": 5, "type": "CDB_ATOM_LCELL_FF", "name": "q2"}
  ],
  "connections": [
    {"from": [1, "DB_DATA_OUT", 0], "to": [2, "DB_CLRN", 0], "inverted": true},
    {"from": [1, "DB_DATA_OUT", 0], "to": [4, "DB_CLRN", 0], "inverted": true},
    {"from": [1, "DB_DATA_OUT", 0], "to": [5, "DB_CLRN", 0], "inverted": true},
    {"const": "gnd", "to": [3, "DB_DATAC", 0]}
  ]
})";
        write(folder / "db" / "project.json", text.str());
        return folder;
    }

    // Every file below the folder.
    static std::vector<std::string> files_below(const fs::path& folder) {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            files.push_back(fs::relative(entry.path(), folder).string());
        std::sort(files.begin(), files.end());
        return files;
    }

    static void expect_clear_context() {
        EXPECT_EQ(ASM_MODEL::s_chip_model, nullptr);
        EXPECT_EQ(ASM_MODEL::s_chip, nullptr);
        EXPECT_EQ(ASM_MODEL::s_fullchip_bitfield, nullptr);
        EXPECT_EQ(ASM_MODEL::s_netlist_faq, nullptr);
        EXPECT_EQ(ASMCC_ATOM_CADDY::s_netlist_faq, nullptr);
        EXPECT_EQ(ASM_MODEL::s_dirt, nullptr);
        EXPECT_EQ(ASM_MODEL::s_ddb_proxy, nullptr);
        EXPECT_EQ(ASM_MODEL::s_cga_interface, nullptr);
        EXPECT_EQ(ASM_MODEL::s_re_proxy, nullptr);
        EXPECT_EQ(ASM_MODEL::s_io_atom_proxy, nullptr);
        EXPECT_EQ(ASM_MODEL::s_cut_le_util, nullptr);
        EXPECT_EQ(ASM_MODEL::s_asm_const_cache, nullptr);
        EXPECT_EQ(ASM_MODEL::s_pterm_literal_vec, nullptr);
        EXPECT_EQ(ASM_MODEL::s_memory_content_registrar, nullptr);
        EXPECT_TRUE(ASM_MODEL::s_asm_block_model_map.empty());
        EXPECT_EQ(ASMCC_RPI_CACHE_MODEL::get_instance(), nullptr);
        EXPECT_EQ(DMGR_UTILITY::get_current_device(), nullptr);
    }

    fs::path m_root;
    ZEN_ASM_HOST_OPTIONS m_options;
};

TEST_F(AsmHostTest, WritesTheImageAndListingAndASecondRunInTheProcessWritesTheSameBytes) {
    const fs::path folder = fitted_project("tiny");
    const ZEN_ASM_HOST_RESULT first = zen_asm_host_assemble(folder.string(), m_options);
    ASSERT_TRUE(first.ok) << first.error;
    expect_clear_context();
    EXPECT_EQ(first.part, PART);
    EXPECT_EQ(first.arch_groups, 4u);
    EXPECT_EQ(first.setting_groups, 3u); // no factory takes type 9999
    EXPECT_EQ(first.bits_written, 3u);
    // Every service of the context exists for the family.
    for (const MSG_DEBUG_LINE& line : MSG_LOG::debug_lines())
        EXPECT_EQ(line.text.find("left out"), std::string::npos) << line.text;
    EXPECT_EQ(first.image_path, (folder / "output" / "tiny.zbits").string());
    EXPECT_EQ(first.listing_path, (folder / "output" / "tiny.bits.txt").string());

    // Registers in LEs 3 and 5 are cleared through an inversion; the LUT's input C is tied low.
    const std::string listing = read(first.listing_path);
    EXPECT_EQ(listing, "ZENLIST 1\n"
                       "part SU10F256C7\n"
                       "block_type index setting value address\n"
                       "1 3 1 1 7\n"
                       "1 4 1 1 109\n"
                       "1 5 1 1 11\n");
    std::string error;
    std::unique_ptr<PGMIO_BITFIELD> image = pgmio_read_bitfield_file(first.image_path, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->get_bit_size(), 256u);
    EXPECT_EQ(image->get_cff_bit_size(), 0u);
    std::vector<ulong32> set;
    for (ulong32 bit = 0; bit < 256; ++bit)
        if (image->get_base_address()[bit / 8] & (1u << (bit % 8)))
            set.push_back(bit);
    EXPECT_EQ(set, (std::vector<ulong32>{7, 11, 109}));

    const std::string bytes = read(first.image_path);
    const ZEN_ASM_HOST_RESULT second = zen_asm_host_assemble(folder.string(), m_options);
    ASSERT_TRUE(second.ok) << second.error;
    expect_clear_context();
    EXPECT_EQ(read(second.image_path), bytes);
    EXPECT_EQ(read(second.listing_path), listing);
    EXPECT_EQ(files_below(folder), (std::vector<std::string>{"db", "db/project.json", "output",
                                                             "output/tiny.bits.txt", "output/tiny.zbits"}));
}

// Each step posts one Info line with its count and its time (the frozen clock gives 0.000 s), and the
// result keeps the steps for the benchmark. The pin (no module loaded covers it) and the unplaced register
// got no setting: each kind is warned once, the unplaced register apart from the placed ones, which did.
TEST_F(AsmHostTest, EachStepPostsItsTimeAndCountAndAtomsWithoutSettingsAreWarnedByKind) {
    const fs::path folder = fitted_project("steps");
    gen_freeze_clock(1000);
    MSG_LOG::clear();
    const ZEN_ASM_HOST_RESULT result = zen_asm_host_assemble(folder.string(), m_options);
    gen_unfreeze_clock();
    ASSERT_TRUE(result.ok) << result.error;
    std::vector<std::string> names;
    for (const ZEN_ASM_HOST_STEP& step : result.steps) {
        names.push_back(step.name);
        EXPECT_EQ(step.seconds, 0.0) << step.name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"load", "models", "phases", "image"}));
    ASSERT_EQ(result.steps.size(), 4u);
    EXPECT_EQ(result.steps[0].count, 6u); // atoms: the pin is its pad and its input buffer
    EXPECT_EQ(result.steps[2].count, 3u); // bit settings
    EXPECT_EQ(result.bit_settings, 3u);
    const std::uint64_t bytes = fs::file_size(result.image_path) + fs::file_size(result.listing_path);
    EXPECT_EQ(result.steps[3].count, bytes);
    std::vector<std::string> posted;
    for (const MSG_LOG_ENTRY& post : MSG_LOG::posts())
        posted.push_back(std::to_string(post.id) + (post.type == MSG_POST_TYPE_WARNING ? " W " : " I ") +
                         post.text);
    EXPECT_EQ(posted,
              (std::vector<std::string>{
                  "900500 I Loaded the fitted project: 6 atoms in 0.000 s",
                  "900501 I Built 2 models with 0 block module libraries in 0.000 s",
                  "900502 I 3 setting groups wrote 3 bit settings in 0.000 s",
                  "900503 I Wrote the bit image and the listing: " + std::to_string(bytes) +
                      " bytes, 3 listing rows in 0.000 s",
                  "900504 W 1 atom of kind CDB_ATOM_IO_PAD was not assembled on SU10F256C7: rst_n",
                  "900504 W 1 atom of kind CDB_ATOM_LCELL_FF was not assembled on SU10F256C7: q2",
                  "900504 W 1 atom of kind CDB_ATOM_IO_IBUF was not assembled on SU10F256C7: rst_n~ibuf"}));
}

// A failed run keeps the steps it completed and posts no line for the one that failed.
TEST_F(AsmHostTest, AFailedRunReportsOnlyTheStepsItCompleted) {
    m_options.asmdb_folder = (m_root / "no_such_asmdb").string();
    MSG_LOG::clear();
    const ZEN_ASM_HOST_RESULT result = zen_asm_host_assemble(fitted_project("failed").string(), m_options);
    ASSERT_FALSE(result.ok);
    ASSERT_EQ(result.steps.size(), 1u);
    EXPECT_EQ(result.steps[0].name, "load");
    ASSERT_EQ(MSG_LOG::posts().size(), 1u);
    EXPECT_EQ(MSG_LOG::posts()[0].id, ZEN_ASM_MSG_STEP_LOAD);
}

// The listing holds each bit once: a selection made again by another atom of the block is dropped, and
// another selection of a bit already listed is named on its row; in the structured-ASIC mode a bit is
// its block's, so equal addresses of two blocks are two bits.
TEST(AsmHostListing, EachBitIsOneRowNamingEverySelectionOfIt) {
    using BT = ASMDB_ARCH_GROUP_BLOCK_TYPE;
    const ZEN_ASM_LISTING_ENTRY pad{BT(134), 0, "0", 1, 8600};
    const ZEN_ASM_LISTING_ENTRY next{BT(134), 1, "0", 1, 8602};
    const ZEN_ASM_LISTING_ENTRY other{BT(52), 3, "2", 1, 8600};
    const ZEN_ASM_LISTING_ENTRY conflicting{BT(52), 3, "2", 0, 8600};
    const ZEN_ASM_LISTING_ENTRY block_bit{BT(39), 2, "1", 1, 1};
    const ZEN_ASM_LISTING_ENTRY other_block_bit{BT(39), 0, "1", 1, 1};
    struct CASE {
        const char* name;
        std::vector<ZEN_ASM_LISTING_ENTRY> entries;
        bool block_addresses;
        std::string rows;
    };
    const CASE cases[] = {
        {"distinct bits in order", {pad, next}, false, "134 0 0 1 8600\n134 1 0 1 8602\n"},
        {"a repeated selection is listed where it was first made",
         {pad, next, pad},
         false,
         "134 0 0 1 8600\n134 1 0 1 8602\n"},
        {"a second writer is named on the bit's row, once",
         {pad, next, other, pad, other},
         false,
         "134 0 0 1 8600 also 52 3 2 1\n134 1 0 1 8602\n"},
        {"writers of different values are each named",
         {pad, other, conflicting},
         false,
         "134 0 0 1 8600 also 52 3 2 1 also 52 3 2 0\n"},
        {"block addresses of two blocks are two bits",
         {block_bit, other_block_bit, block_bit},
         true,
         "39 2 1 1 1\n39 0 1 1 1\n"},
        {"without block addresses they are one",
         {block_bit, other_block_bit},
         false,
         "39 2 1 1 1 also 39 0 1 1\n"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(zen_asm_host_listing_rows(c.entries, c.block_addresses), c.rows) << c.name;
}

// The power utility keeps the compile's power-down setting once determined; the host forgets it at the
// end of each run, so an assembly of another project in the process reads its own.
TEST_F(AsmHostTest, APowerDownSettingCachedByAnEarlierRunIsDeterminedAgainByTheNextRun) {
    ASM_PWR_UTIL::s_pdc_setting = ASM_PWR_UTIL::PDC_SETTING_2;
    const ZEN_ASM_HOST_RESULT result = zen_asm_host_assemble(fitted_project("pdc").string(), m_options);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(ASM_PWR_UTIL::s_pdc_setting, ASM_PWR_UTIL::PDC_SETTING_UNKNOWN);
}

TEST_F(AsmHostTest, AbsentModuleLibrariesAreSkippedAndALibraryWithoutTheEntryIsRefused) {
    const fs::path folder = fitted_project("modules");
    m_options.module_libraries = {"zen_no_such_module"};
    ZEN_ASM_HOST_RESULT result = zen_asm_host_assemble(folder.string(), m_options);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.modules_loaded.empty());
    fs::remove_all(folder / "output");

    m_options.module_libraries = {"zen_no_such_module", "zen_dynload_fixture"};
    result = zen_asm_host_assemble(folder.string(), m_options);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "the block module library zen_dynload_fixture has no zen_asm_host_module");
    EXPECT_FALSE(fs::exists(folder / "output" / "tiny.zbits"));
    expect_clear_context();
}

// The I/O module refuses a part whose assembler database has no I/O index cache: one line naming the
// missing datum and the device, nothing written.
TEST_F(AsmHostTest, ThePinModelsMissingIndexCacheIsRefusedInOneLine) {
    const fs::path folder = fitted_project("no_index_cache");
    const std::vector<std::string> before = files_below(folder);
    m_options.module_libraries = {"bitsio"};
    const ZEN_ASM_HOST_RESULT result = zen_asm_host_assemble(folder.string(), m_options);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error,
              "the assembler database has no I/O index cache (DIRT table 23) for device SU10, which the I/O "
              "module needs");
    EXPECT_EQ(files_below(folder), before);
    expect_clear_context();
}

// A module that offers a memory-content registrar gets it made over the facade and registered before
// its models, and unregistered before it is destroyed; an entry without its destroy function is refused.
TEST_F(AsmHostTest, AModulesMemoryContentRegistrarIsRegisteredForTheRunAndDestroyedAfterIt) {
    THR_DRL_HANDLE fixture = thr_drl_load("zen_asm_registrar_fixture");
    ASSERT_NE(fixture, nullptr);
    auto take_log = reinterpret_cast<void (*)(std::string*)>(
        thr_drl_find_function(fixture, "zen_asm_registrar_fixture_take_log"));
    auto set_incomplete = reinterpret_cast<void (*)(bool)>(
        thr_drl_find_function(fixture, "zen_asm_registrar_fixture_set_incomplete"));
    ASSERT_NE(take_log, nullptr);
    ASSERT_NE(set_incomplete, nullptr);
    const fs::path folder = fitted_project("registrar");
    m_options.module_libraries = {"zen_asm_registrar_fixture"};
    std::string log;

    ZEN_ASM_HOST_RESULT result = zen_asm_host_assemble(folder.string(), m_options);
    ASSERT_TRUE(result.ok) << result.error;
    take_log(&log);
    EXPECT_EQ(log, "create over the facade;models see it registered;destroy after unregistering");
    EXPECT_EQ(ASM_MODEL::s_memory_content_registrar, nullptr);
    fs::remove_all(folder / "output");

    set_incomplete(true);
    result = zen_asm_host_assemble(folder.string(), m_options);
    set_incomplete(false);
    take_log(&log);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "the block module library zen_asm_registrar_fixture offers an incomplete "
                            "zen_asm_host_memory_content_registrar");
    EXPECT_EQ(log, "");
    EXPECT_FALSE(fs::exists(folder / "output" / "tiny.zbits"));
    expect_clear_context();
    thr_drl_unload(fixture);
}

TEST_F(AsmHostTest, EveryRefusalSaysWhyWritesNothingAndLeavesAClearContext) {
    struct CASE {
        const char* name;
        std::function<fs::path()> make; // the project folder
        std::string asmdb;              // the database text, "" for the test's own
        std::string message;            // "<folder>" stands for the project folder
    };
    const std::vector<CASE> cases = {
        {"never_fitted",
         [&] {
             fs::create_directories(m_root / "never_fitted");
             return m_root / "never_fitted";
         },
         "", "<folder>: the project was never fitted (no db/project.json)"},
        {"no_database", [&] { return fitted_project("no_database"); },
         R"({"spaces": [{"family": 30, "name": "cram", "bits": 8}]})",
         "no assembler database for part SU10F256C7"},
        {"bad_database", [&] { return fitted_project("bad_database"); }, R"({"spaces": [{"family": 8}]})",
         "the assembler database cannot be read: core.json: spaces[0]: \"name\" is missing"},
        // A register placed on the pin's site: the fitted project's fault, named by its atom (not an internal
        // error of the block lookup).
        {"location_of_another_kind",
         [&] {
             const fs::path folder = fitted_project("location_of_another_kind");
             std::string text = read(folder / "db" / "project.json");
             const std::string q0 = "\"q0\", \"location\": " + std::to_string(le_gid(3));
             text.replace(text.find(q0), q0.size(), "\"q0\", \"location\": 1000");
             write(folder / "db" / "project.json", text);
             return folder;
         },
         "", "<folder>/db/project.json: atom \"q0\" (id 2): location 1000 is no site of element kind 7 on part "
             "SU10F256C7"},
        // A block beyond the CRAM space stops the run when the bits are applied.
        {"bits_beyond_the_image", [&] { return fitted_project("bits_beyond_the_image"); },
         R"({"arch_groups": [{"family": 8, "type": 2754, "block_type": 1, "index": 0, "base": 0, "bits_per_index": 2}],
             "spaces": [{"family": 8, "name": "cram", "bits": 8}],
             "element_blocks": [{"family": 8, "element": 7, "block_type": 1}],
             "dirt": [{"family": 8, "node": {"type": 50, "children": [{"type": 54, "children": [
               {"type": 51, "string": "CDB_ATOM_LCELL_FF"}, {"type": 52, "string": "DB_CLRN"},
               {"type": 53, "integers": [0]}]}]}}]})",
         "Internal Error: *"},
    };
    for (const CASE& c : cases) {
        write(m_root / "asmdb" / "core.json", c.asmdb.empty() ? ASMDB : c.asmdb);
        const fs::path folder = c.make();
        const std::vector<std::string> before = files_below(folder);
        const ZEN_ASM_HOST_RESULT result = zen_asm_host_assemble(folder.string(), m_options);
        EXPECT_FALSE(result.ok) << c.name;
        std::string expected = c.message;
        const std::size_t at = expected.find("<folder>");
        if (at != std::string::npos)
            expected.replace(at, 8, folder.string());
        if (expected.back() == '*')
            EXPECT_EQ(result.error.rfind(expected.substr(0, expected.size() - 1), 0), 0u)
                << c.name << ": " << result.error;
        else
            EXPECT_EQ(result.error, expected) << c.name;
        EXPECT_TRUE(result.image_path.empty() && result.listing_path.empty()) << c.name;
        EXPECT_EQ(files_below(folder), before) << c.name;
        expect_clear_context();
    }
    // The context a failed run left lets the next run assemble.
    write(m_root / "asmdb" / "core.json", ASMDB);
    const ZEN_ASM_HOST_RESULT result = zen_asm_host_assemble(fitted_project("after").string(), m_options);
    EXPECT_TRUE(result.ok) << result.error;
}

// The image and the listing are one unit of the project's commit. A run killed at each step of it (the
// journal put in place, each rename, the journal's removal) leaves, once the next run has completed the
// journal, the earlier pair or the new one whole; a disk that fills while the pair is written keeps the
// earlier pair byte for byte and says so.
TEST_F(AsmHostTest, TheImageAndListingAreOneUnitWhereverTheRunIsKilledOrTheDiskFills) {
    const fs::path folder = fitted_project("unit");
    const ZEN_ASM_HOST_RESULT first = zen_asm_host_assemble(folder.string(), m_options);
    ASSERT_TRUE(first.ok) << first.error;
    const std::pair<std::string, std::string> fresh{read(first.image_path), read(first.listing_path)};
    const std::pair<std::string, std::string> earlier{"earlier image", "earlier listing"};
    auto pair = [&] { return std::make_pair(read(first.image_path), read(first.listing_path)); };
    zen_test::expect_one_unit_wherever_killed(folder, {first.image_path, first.listing_path}, fresh, [&] {
        EXPECT_FALSE(zen_asm_host_assemble(folder.string(), m_options).ok);
        expect_clear_context();
    });
    // A disk that fills at any point of the image, of the listing or of the journal.
    const long long whole = static_cast<long long>(fresh.first.size() + fresh.second.size());
    for (const long long budget : {0LL, 1LL, static_cast<long long>(fresh.first.size()), whole - 1, whole + 4}) {
        write(first.image_path, earlier.first);
        write(first.listing_path, earlier.second);
        const std::vector<std::string> before = files_below(folder);
        fio_set_write_budget(budget);
        const ZEN_ASM_HOST_RESULT full = zen_asm_host_assemble(folder.string(), m_options);
        fio_set_write_budget(-1);
        EXPECT_FALSE(full.ok) << budget;
        EXPECT_NE(full.error.find("No space left on device"), std::string::npos) << budget << ": " << full.error;
        EXPECT_NE(full.error.find(CMP_EARLIER_OUTPUTS_KEPT_TEXT), std::string::npos) << full.error;
        EXPECT_EQ(pair(), earlier) << budget;
        EXPECT_EQ(files_below(folder), before) << budget;
        expect_clear_context();
    }
}

// The block netlist's Verilog and JSON files are one unit too: a run killed at each step of the commit
// leaves, once the journal is completed, the earlier pair or the new one whole.
TEST_F(AsmHostTest, TheBlockNetlistsTwoFilesAreOneUnitWhereverTheRunIsKilled) {
    const fs::path folder = fitted_project("blocknet_unit");
    // The Verilog's header names the time it was written.
    gen_freeze_clock(1767225600);
    const ZEN_BLOCKNET_PROJECT_RESULT first = zen_blocknet_from_project(folder.string(), false);
    ASSERT_TRUE(first.ok) << first.error;
    const std::pair<std::string, std::string> fresh{read(first.verilog_path), read(first.json_path)};
    zen_test::expect_one_unit_wherever_killed(
        folder, {first.verilog_path, first.json_path}, fresh,
        [&] { EXPECT_FALSE(zen_blocknet_from_project(folder.string(), false).ok); });
    gen_unfreeze_clock();
}

} // namespace

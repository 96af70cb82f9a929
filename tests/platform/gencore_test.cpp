#include "zen_test.h"

#include "devicebase/dev_database.h"
#include "filecore/fio_file_system.h"
#include "gencore/gen_core.h"
#include "standin/standin_reset.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using GencoreTest = zen_test::STANDIN_TEST;

int sign(int v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

TEST_F(GencoreTest, ComparisonsFoldAsciiCaseToLower) {
    struct CASE {
        const char* a;
        const char* b;
        int strcmp_sign;
        int stricmp_sign;
        int ilexcmp_sign;
    };
    const CASE cases[] = {
        {"abc", "abc", 0, 0, 0},     {"ABC", "abc", -1, 0, -1}, {"abc", "abd", -1, -1, -1},
        {"Zeta", "alpha", -1, 1, 1}, {"ab", "abc", -1, -1, -1}, {"AUTO", "auto", -1, 0, -1},
        {"_", "A", 1, -1, -1},       {nullptr, "", 0, 0, 0},    {"\xE9", "e", 1, 1, 1},
    };
    for (const auto& c : cases) {
        std::string label = std::string(c.a ? c.a : "(null)") + " vs " + c.b;
        EXPECT_EQ(sign(gen_strcmp(c.a, c.b)), c.strcmp_sign) << label;
        EXPECT_EQ(sign(gen_stricmp(c.a, c.b)), c.stricmp_sign) << label;
        EXPECT_EQ(sign(gen_ilexcmp(c.a, c.b)), c.ilexcmp_sign) << label;
        EXPECT_EQ(sign(gen_ilexcmp(c.b, c.a)), -c.ilexcmp_sign) << label;
    }
    EXPECT_EQ(gen_strlen(nullptr), 0u);
    EXPECT_EQ(gen_strlen("VCCINT"), 6u);
}

TEST_F(GencoreTest, IlexOrderSortsNamesDifferingOnlyInCaseTheSameWay) {
    std::vector<std::string> names = {"b2", "a1", "B1", "A10", "A1", "a2"};
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return gen_ilexcmp(a.c_str(), b.c_str()) < 0;
    });
    EXPECT_EQ(names, (std::vector<std::string>{"A1", "a1", "A10", "a2", "B1", "b2"}));
}

TEST_F(GencoreTest, CaseConversionTouchesAsciiLettersOnly) {
    EXPECT_EQ(gen_toupper(std::string("io_bank-1a\xE9")), "IO_BANK-1A\xE9");
    EXPECT_EQ(gen_tolower(std::string("DIFFIO_RX_P1")), "diffio_rx_p1");
    EXPECT_EQ(gen_toupper('q'), 'Q');
    EXPECT_EQ(gen_tolower('['), '[');
    std::string port = "DATAIN";
    EXPECT_EQ(&stl_tolower(port), &port);
    EXPECT_EQ(port, "datain");
    EXPECT_EQ(stl_toupper(port), "DATAIN");
}

TEST_F(GencoreTest, AtoiReadsTheLeadingNumberOrZero) {
    const std::map<std::string, int> cases = {
        {"42", 42},
        {"  -17", -17},
        {"+8", 8},
        {"12]", 12},
        {"abc", 0},
        {"", 0},
        {"[3]", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gen_atoi(c.first.c_str()), c.second) << c.first;
    EXPECT_EQ(gen_atoi(nullptr), 0);
}

TEST_F(GencoreTest, ItoaWritesLowercaseDigitsWithoutPrefix) {
    struct CASE {
        long32 value;
        int radix;
        const char* text;
    };
    const CASE cases[] = {
        {0, 10, "0"},         {1234567, 10, "1234567"},
        {-42, 10, "-42"},     {INT32_MIN, 10, "-2147483648"},
        {255, 16, "ff"},      {4096, 16, "1000"},
        {-1, 16, "ffffffff"}, {5, 2, "101"},
        {0, 2, "0"},          {-1, 2, "11111111111111111111111111111111"},
        {8, 8, "10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gen_itoa(c.value, c.radix), c.text) << c.value << " radix " << c.radix;
    EXPECT_INTERNAL_ERROR(gen_itoa(5, 1), "radix >= 2 && radix <= 36", "GEN");
    EXPECT_INTERNAL_ERROR(gen_itoa(5, 37), "radix >= 2 && radix <= 36", "GEN");
}

TEST_F(GencoreTest, SprintfFormatsIntoAStringOfAnyLength) {
    EXPECT_EQ(stl_sprintf("%4.2f V", static_cast<double>(1100 / 1000.0f)), "1.10 V");
    EXPECT_EQ(stl_sprintf("%d %cC", -40, 176), "-40 \xB0"
                                               "C");
    std::string long_name(5000, 'x');
    EXPECT_EQ(stl_sprintf("<%s>", long_name.c_str()), "<" + long_name + ">");
}

TEST_F(GencoreTest, FrozenClockFixesEveryDateAndTime) {
    const std::time_t t = 1704207845; // 2024-01-02 15:04:05 UTC
    gen_freeze_clock(t);
    EXPECT_EQ(gen_get_clock_time(), t);
    EXPECT_EQ(gen_get_sec_wallclock(), static_cast<double>(t));
    EXPECT_EQ(gen_get_current_time(), "15:04:05");
    EXPECT_EQ(gen_get_current_date_and_time(), "01/02/2024 15:04:05");

    gen_freeze_clock(t + 86400 * 366);
    EXPECT_EQ(gen_get_current_date_and_time(), "01/02/2025 15:04:05");

    gen_unfreeze_clock();
    EXPECT_GT(gen_get_clock_time(), t); // back to the real clock
    gen_freeze_clock(t);
    standin_reset_all();
    EXPECT_FALSE(gen_is_clock_frozen());
}

TEST_F(GencoreTest, ElapsedTimeReadsAsHoursMinutesSeconds) {
    const std::map<double, std::string> cases = {
        {0.0, "00:00:00"},     {5.9, "00:00:05"},       {65.0, "00:01:05"}, {3600.0, "01:00:00"},
        {90061.0, "25:01:01"}, {360000.0, "100:00:00"}, {-3.0, "00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gen_format_elapsed_sec(c.first), c.second) << c.first;
}

TEST_F(GencoreTest, StopwatchLapsMeasureFromStart) {
    gen_freeze_clock(1000);
    GEN_STOPWATCH idle(false, 7);
    EXPECT_EQ(idle.lap(7), "00:00:00");
    gen_freeze_clock(1010);
    EXPECT_EQ(idle.lap(7), "00:00:00"); // never started
    idle.start();
    gen_freeze_clock(1085);
    EXPECT_EQ(idle.lap(7), "00:01:15");
    gen_freeze_clock(1090);
    EXPECT_EQ(idle.lap(7), "00:01:20"); // laps add up from start

    GEN_STOPWATCH running(true, 3);
    gen_freeze_clock(1092);
    EXPECT_EQ(running.lap(3), "00:00:02");
}

TEST_F(GencoreTest, ProfilerScopesAndBinsRecordOpensAndCloses) {
    {
        GEN_PROFILER outer("FIT2", "create_fitter_reports", 2147483647, "Reports & Databases");
        GEN_PROFILER inner("FIT2", "Process Partitions", 2147483647);
        GEN_PROFILE_BINS::open_with_tag("MPP", "MPP_ROOT->start", 2147483647, nullptr);
        GEN_PROFILE_BINS::open_with_tag("RPT", "panel 1", 2147483647, nullptr);
        GEN_PROFILE_BINS::open_with_tag("RPT", "panel 1", 5, nullptr);
        GEN_PROFILE_BINS::close("panel 1");
        EXPECT_EQ(gen_profile_get_open_bins(), (std::vector<std::string>{"MPP_ROOT->start", "panel 1"}));
        GEN_PROFILE_BINS::close("panel 1");
        GEN_PROFILE_BINS::close("MPP_ROOT->start");
        GEN_PROFILE_BINS::close("never opened");
    }
    struct EXPECTED {
        GEN_PROFILE_SOURCE source;
        bool open;
        const char* tag;
        const char* name;
        const char* category;
        int limit;
        bool matched;
    };
    const EXPECTED expected[] = {
        {GEN_PROFILE_SCOPE, true, "FIT2", "create_fitter_reports", "Reports & Databases", 2147483647, true},
        {GEN_PROFILE_SCOPE, true, "FIT2", "Process Partitions", "", 2147483647, true},
        {GEN_PROFILE_BIN, true, "MPP", "MPP_ROOT->start", "", 2147483647, true},
        {GEN_PROFILE_BIN, true, "RPT", "panel 1", "", 2147483647, true},
        {GEN_PROFILE_BIN, true, "RPT", "panel 1", "", 5, true},
        {GEN_PROFILE_BIN, false, "RPT", "panel 1", "", 5, true}, // the latest of the name closes first
        {GEN_PROFILE_BIN, false, "RPT", "panel 1", "", 2147483647, true},
        {GEN_PROFILE_BIN, false, "MPP", "MPP_ROOT->start", "", 2147483647, true},
        {GEN_PROFILE_BIN, false, "", "never opened", "", 0, false},
        {GEN_PROFILE_SCOPE, false, "FIT2", "Process Partitions", "", 2147483647, true},
        {GEN_PROFILE_SCOPE, false, "FIT2", "create_fitter_reports", "Reports & Databases", 2147483647, true},
    };
    const auto& log = gen_profile_get_log();
    ASSERT_EQ(log.size(), std::size(expected));
    for (std::size_t i = 0; i < log.size(); ++i) {
        const auto& e = expected[i];
        EXPECT_EQ(log[i].source, e.source) << i;
        EXPECT_EQ(log[i].open, e.open) << i;
        EXPECT_EQ(log[i].tag, e.tag) << i;
        EXPECT_EQ(log[i].name, e.name) << i;
        EXPECT_EQ(log[i].category, e.category) << i;
        EXPECT_EQ(log[i].limit, e.limit) << i;
        EXPECT_EQ(log[i].matched, e.matched) << i;
    }
    EXPECT_TRUE(gen_profile_get_open_bins().empty());
}

TEST_F(GencoreTest, RandomSequenceIsFixedBySeed) {
    GEN_RAND a(1);
    GEN_RAND b;
    std::vector<long32> first;
    for (int i = 0; i < 5; ++i) {
        first.push_back(a.get_rand());
        EXPECT_EQ(b.get_rand(), first.back()); // the default seed is 1
    }
    EXPECT_EQ(first[0], 48271);
    EXPECT_EQ(first[1], 182605794);
    a.seed(0); // acts as 1
    EXPECT_EQ(a.get_rand(), first[0]);
    GEN_RAND c(7);
    EXPECT_NE(c.get_rand(), first[0]);
}

TEST_F(GencoreTest, CoordinatesCompareAsAWhole) {
    std::map<GEN_COORD, int> gids;
    gids[GEN_COORD{1, 2}] = 10;
    gids[GEN_COORD{1, 2, 1, 0}] = 11;
    gids[GEN_COORD{0, 9, 9, 0}] = 12;
    EXPECT_EQ(gids.size(), 3u);
    EXPECT_EQ(gids.begin()->second, 12);
    EXPECT_EQ(gids.at(GEN_COORD{1, 2, 0, 0}), 10);
    EXPECT_TRUE((GEN_COORD{1, 2, 0, 1}) != (GEN_COORD{1, 2, 0, 0}));
}

TEST_F(GencoreTest, ProcessQueriesAndFoldersDefaultAndReset) {
    EXPECT_FALSE(gen_get_is_qt());
    EXPECT_FALSE(gen_get_is_zentor_exe());
    EXPECT_EQ(gen_get_project_output_directory(), "");
    EXPECT_EQ(gen_get_working_directory(), FIO_FILE_SYSTEM::get_current_directory());
    EXPECT_EQ(gen_get_db_dir_full_name(), FIO_FILE_SYSTEM::get_current_directory() + "/db");
    EXPECT_EQ(gen_get_device_db_fullpath(), dev_database_default_folder());

    // The db folder follows the working folder unless it is set itself.
    gen_set_working_directory("/proj");
    EXPECT_EQ(gen_get_db_dir_full_name(), "/proj/db");
    gen_set_db_dir_full_name("/elsewhere/db");
    EXPECT_EQ(gen_get_db_dir_full_name(), "/elsewhere/db");

    gen_set_is_zentor_exe(true);
    gen_set_project_output_directory("/proj/out");
    gen_set_device_db_fullpath("/devices");
    gen_meminfo_report_dll_usage("FITTER", "start");
    gen_meminfo_report_dll_usage("FITTER", "end");
    EXPECT_TRUE(gen_get_is_zentor_exe());
    EXPECT_EQ(gen_get_project_output_directory(), "/proj/out");
    EXPECT_EQ(gen_get_device_db_fullpath(), "/devices");
    using ENTRY = std::pair<std::string, std::string>;
    EXPECT_EQ(gen_meminfo_get_log(), (std::vector<ENTRY>{{"FITTER", "start"}, {"FITTER", "end"}}));

    standin_reset_all();
    EXPECT_FALSE(gen_get_is_zentor_exe());
    EXPECT_EQ(gen_get_project_output_directory(), "");
    EXPECT_EQ(gen_get_working_directory(), FIO_FILE_SYSTEM::get_current_directory());
    EXPECT_TRUE(gen_meminfo_get_log().empty());
}

TEST_F(GencoreTest, PdbFileNamesStayInTheDatabaseFolder) {
    gen_set_db_dir_full_name("/proj/db");
    EXPECT_EQ(gen_generate_pdb_filename("top", "cmp", nullptr), "/proj/db/top.cmp");
    EXPECT_EQ(gen_generate_pdb_filename("top", "", nullptr), "/proj/db/top");
    EXPECT_EQ(gen_generate_pdb_filename("top", "cmp", "x"), "/proj/db/top.cmp.x");

    struct CASE {
        const char* base;
        const char* second;
        const char* name;
    };
    const CASE refused[] = {
        {"../top", "cmp", "../top.cmp"},
        {"a/b", "", "a/b"},
        {"", "cmp", ".cmp"},
        {"..", "", ".."},
        {"top", "../../etc/passwd", "top.../../etc/passwd"},
    };
    for (const auto& c : refused) {
        std::string text = std::string("Database name \"") + c.name + "\" is not made of plain file names";
        EXPECT_INTERNAL_ERROR(gen_generate_pdb_filename(c.base, c.second, nullptr), text, "GEN");
    }
}

TEST_F(GencoreTest, LegalTextLinesCarryThePrefix) {
    std::string text = gen_get_legal_text(" -- ");
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(text.back(), '\n');
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        EXPECT_EQ(text.compare(start, 4, " -- "), 0) << text.substr(start, end - start);
        start = end + 1;
    }
}

} // namespace

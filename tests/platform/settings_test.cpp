#include "zen_test.h"

#include "memcore/mem_core.h"
#include "settingsfile/cfg_settings.h"
#include "testswitch/tst_switch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <vector>

namespace {

using SettingsTest = zen_test::STANDIN_TEST;

TEST_F(SettingsTest, SwitchReadWithDefaultGivesDefaultWhenUnsetAndFileValueWhenSet) {
    EXPECT_EQ(cfg_get_int_value("rpt_non_global_high_fanout_signals_max_rows", 1000), 1000);
    EXPECT_TRUE(cfg_is_on("zfit2_enable_tcl_fitter_flow", true));
    EXPECT_EQ(cfg_get_value("sutil_set_device"), "");

    std::string error;
    ASSERT_TRUE(cfg_load_settings_text("# sample\n"
                                       "rpt_non_global_high_fanout_signals_max_rows = 2\n"
                                       "\n"
                                       "zfit2_enable_tcl_fitter_flow=off\r\n"
                                       "sutil_set_device=PART_A\n",
                                       "zentor.ini", &error))
        << error;
    EXPECT_EQ(cfg_get_int_value("rpt_non_global_high_fanout_signals_max_rows", 1000), 2);
    EXPECT_FALSE(cfg_is_on("zfit2_enable_tcl_fitter_flow", true));
    EXPECT_EQ(cfg_get_value("sutil_set_device"), "PART_A");
}

TEST_F(SettingsTest, OnValuesAndIntegerParsing) {
    const std::map<std::string, bool> on_cases = {{"on", true},   {"ON", true},  {"True", true}, {"1", true},
                                                  {"off", false}, {"0", false},  {"yes", false}, {"", false},
                                                  {"10", false},  {"tRuE", true}};
    for (const auto& c : on_cases) {
        cfg_set_value("x", c.first.c_str());
        EXPECT_EQ(cfg_is_on("x", !c.second), c.second) << c.first;
    }
    const std::map<std::string, int> int_cases = {{"42", 42}, {"-7", -7},     {" 12 ", 12},
                                                  {"3x", -1}, {"abc", -1},    {"", -1},
                                                  {"0", 0},   {"99999999999", -1}};
    for (const auto& c : int_cases) {
        cfg_set_value("n", c.first.c_str());
        EXPECT_EQ(cfg_get_int_value("n", -1), c.second) << '"' << c.first << '"';
    }
}

TEST_F(SettingsTest, MalformedFileChangesNothingAndNamesTheLine) {
    cfg_set_value("keep", "1");
    std::string error;
    EXPECT_FALSE(cfg_load_settings_text("keep=2\nno equals sign here\n", "run.ini", &error));
    EXPECT_EQ(error, "run.ini:2: expected name=value");
    EXPECT_EQ(cfg_get_value("keep"), "1");
    EXPECT_FALSE(cfg_load_settings_text("=5\n", "run.ini", &error));
    EXPECT_EQ(error, "run.ini:1: missing switch name before '='");
    EXPECT_FALSE(cfg_load_settings_file("/nonexistent/zentor.ini", &error));
    EXPECT_EQ(error, "/nonexistent/zentor.ini: cannot open the settings file");
}

// A directory once aborted the read, a FIFO blocked it and /dev/zero read as empty: all are refused
// at once, unread, with the path named.
TEST_F(SettingsTest, SettingsFileThatIsNotARegularFileIsRefusedUnread) {
    char pattern[] = "/tmp/settings_test_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    ASSERT_EQ(::mkdir((folder + "/dir.ini").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo((folder + "/fifo.ini").c_str(), 0644), 0);
    cfg_set_value("keep", "1");
    for (const std::string& path : {folder + "/dir.ini", folder + "/fifo.ini", std::string("/dev/zero")}) {
        std::string error;
        EXPECT_FALSE(cfg_load_settings_file(path, &error)) << path;
        EXPECT_EQ(error, path + ": the settings file is not a regular file");
    }
    EXPECT_EQ(cfg_get_value("keep"), "1");
    std::filesystem::remove_all(folder);
}

TEST_F(SettingsTest, EveryReadCountsTowardTheMostAccessedSwitch) {
    std::string name;
    std::uint64_t count = 0;
    EXPECT_FALSE(cfg_get_single_most_accessed_ini(name, count));
    for (int i = 0; i < 3; ++i)
        cfg_is_on("use_new_rpt", false);
    cfg_get_value("sutil_set_device");
    ASSERT_TRUE(cfg_get_single_most_accessed_ini(name, count));
    EXPECT_EQ(name, "use_new_rpt");
    EXPECT_EQ(count, 3u);
    cfg_set_access_count("mpp_dump_summary", 2000001);
    ASSERT_TRUE(cfg_get_single_most_accessed_ini(name, count));
    EXPECT_EQ(name, "mpp_dump_summary");
    EXPECT_EQ(count, 2000001u);
}

TEST_F(SettingsTest, ScopedSwitchRestoresTheEarlierState) {
    cfg_set_value("kept", "a");
    {
        zen_test::SCOPED_SWITCH kept("kept", "b");
        zen_test::SCOPED_SWITCH fresh("fresh", "on");
        EXPECT_EQ(cfg_get_value("kept"), "b");
        EXPECT_TRUE(cfg_is_on("fresh", false));
    }
    EXPECT_EQ(cfg_get_value("kept"), "a");
    EXPECT_FALSE(cfg_has_value("fresh"));
}

TEST_F(SettingsTest, RegressionValuesBySectionAndKey) {
    std::string value = "stale";
    EXPECT_FALSE(tst_get_value("General Section", "MPP_SELECTED_DEVICE", value));
    EXPECT_EQ(value, "");
    tst_set_value("General Section", "MPP_SELECTED_DEVICE", "PART_B");
    EXPECT_TRUE(tst_get_value("General Section", "MPP_SELECTED_DEVICE", value));
    EXPECT_EQ(value, "PART_B");
    EXPECT_FALSE(tst_get_value("Other Section", "MPP_SELECTED_DEVICE", value));
    EXPECT_FALSE(tst_is_regtest_mode());
    tst_set_regtest_mode(true);
    EXPECT_TRUE(tst_is_regtest_mode());
}

TEST_F(SettingsTest, RegressionTestModeFollowsTheSettingsFile) {
    const struct {
        const char* text;
        bool on;
    } cases[] = {{"tst_regtest_mode=on\n", true}, {"tst_regtest_mode=1\n", true},
                 {"tst_regtest_mode=off\n", false}, {"other=on\n", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        cfg_reset();
        std::string error;
        ASSERT_TRUE(cfg_load_settings_text(c.text, "zentor.ini", &error)) << error;
        EXPECT_EQ(tst_is_regtest_mode(), c.on);
    }
}

struct TRACKED {
    explicit TRACKED(int v) : value(v) {}
    int value;
};

TEST_F(SettingsTest, TrackedAllocationCountsAndInjectedFailure) {
    TRACKED* a = mem_new_wrapper<TRACKED>("TRACKED", "tests/platform/settings_test", 5);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->value, 5);
    EXPECT_EQ(mem_live_count("TRACKED"), 1);

    mem_fail_next_allocation();
    EXPECT_EQ(mem_new_wrapper<TRACKED>("TRACKED", "tests/platform/settings_test", 6), nullptr);
    // Only the next allocation fails.
    unsigned* words = mem_new_array_wrapper<unsigned>(4, "WORDS", "tests/platform/settings_test");
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words[0] | words[1] | words[2] | words[3], 0u);

    mem_delete_wrapper(a, "TRACKED", "tests/platform/settings_test");
    mem_delete_array_wrapper(words, "WORDS", "tests/platform/settings_test");
    EXPECT_EQ(mem_live_count("TRACKED"), 0);
    EXPECT_EQ(mem_allocation_count("TRACKED"), 1);

    std::vector<int, MEM_STL_ALLOCATOR<int>> v = {3, 1, 2};
    EXPECT_EQ(v.size(), 3u);
    {
        // A tag no library registers (the report's own "RPT" stays while its library is loaded).
        MEM_INITIALIZER tag("MEMTEST");
        EXPECT_TRUE(mem_tag_is_registered("MEMTEST"));
    }
    EXPECT_FALSE(mem_tag_is_registered("MEMTEST"));
}

} // namespace

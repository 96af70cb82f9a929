// Every named switch that the report library reads is declared where it is read, so that a settings file
// naming it draws no unknown-switch warning. The names are taken from the library's own sources.

#include "settingsfile/cfg_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::set<std::string> switches_read_in(const std::filesystem::path& folder) {
    static const std::regex READ(R"re(cfg_(?:is_on|get_int_value|get_value|has_value)\(\s*"([^"]+)")re");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), READ), end; it != end; ++it)
            names.insert((*it)[1]);
    }
    return names;
}

TEST(RptKnownSwitches, EverySwitchTheReportReadsIsDeclared) {
    const std::set<std::string> names = switches_read_in(std::filesystem::path(ZEN_SOURCE_DIR) / "comp/rpt");
    ASSERT_FALSE(names.empty());
    // The reverse guides' switches were read without a declaration once; they stand for the family.
    for (const char* name : {"fxiii_rev_drg_debug_dump", "rpt_calvex_rev_drg_dump",
                             "rpt_core_clock_slash_destionation", "rpt_test-oct-config_usage"})
        EXPECT_EQ(names.count(name), 1u) << name;
    for (const std::string& name : names)
        EXPECT_TRUE(cfg_is_known_switch(name)) << name << " is read but not declared";
}

} // namespace

// The block-rule cases of the host test tests/hosts/block_rules.tcl, as the module tests read them: the
// row each case breaks and the example it is made from, and the check that a module's rule table and the
// cases agree. Header-only.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zen_test {

// {row, example} of each case, in the file's order: a case opens with a line "    <row> <name> <example> {".
inline std::vector<std::pair<std::string, std::string>> block_rule_cases() {
    std::ifstream in(std::string(ZEN_SOURCE_DIR) + "/tests/hosts/block_rules.tcl");
    std::vector<std::pair<std::string, std::string>> cases;
    const std::regex opening(R"(^    ([a-z0-9_]+) [a-z0-9_]+ ([a-z0-9_]+) \{$)");
    std::string line;
    std::smatch match;
    while (std::getline(in, line))
        if (std::regex_match(line, match, opening))
            cases.emplace_back(match[1], match[2]);
    return cases;
}

// Every row of `rules` (rows with a `name` and the base `families` they hold for) has a case made from an
// example of one of its families (`example_families`: example -> base family), no two rows share a name,
// and every case of an example whose name starts with `prefix` breaks a row of the table.
template <typename RULE>
void expect_every_rule_broken(const std::vector<RULE>& rules, const std::map<std::string, int>& example_families,
                              const std::string& prefix) {
    const auto cases = block_rule_cases();
    std::set<std::string> names;
    for (const RULE& rule : rules) {
        SCOPED_TRACE(rule.name);
        EXPECT_TRUE(names.insert(rule.name).second) << "two rows of one name";
        EXPECT_FALSE(rule.families.empty());
        bool broken = false;
        for (const auto& [row, example] : cases) {
            if (row != rule.name)
                continue;
            const auto family = example_families.find(example);
            ASSERT_NE(family, example_families.end()) << example;
            EXPECT_NE(std::find(rule.families.begin(), rule.families.end(), family->second), rule.families.end())
                << example << " is of a family the row does not hold for";
            broken = true;
        }
        EXPECT_TRUE(broken) << "no case of tests/hosts/block_rules.tcl breaks the row";
    }
    for (const auto& [row, example] : cases) {
        if (example.rfind(prefix, 0) == 0) {
            EXPECT_EQ(names.count(row), 1u) << "the case of " << example << " names no row: " << row;
        }
    }
}

} // namespace zen_test

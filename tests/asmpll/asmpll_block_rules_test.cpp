// The PLL block rules as a table: every row is broken by a case of the host test, made from an example of
// a family the row holds for, and every PLL case there breaks a row of the table.
#include "asmpll_block_rules.h"

#include "zen_block_rule_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

// The base family of each PLL example.
const std::map<std::string, int> EXAMPLE_FAMILIES = {{"pll_sundrav", 8}, {"pll_pellixv", 8}, {"pll_velmorv", 48}};

TEST(AsmpllBlockRules, every_row_is_broken_by_a_host_case_of_a_family_it_holds_for) {
    const auto cases = zen_test::block_rule_cases();
    std::set<std::string> names;
    for (const ASMPLL_BLOCK_RULE& rule : asmpll_block_rules()) {
        SCOPED_TRACE(rule.name);
        EXPECT_TRUE(names.insert(rule.name).second) << "two rows of one name";
        bool broken = false;
        for (const auto& [row, example] : cases) {
            if (row != rule.name)
                continue;
            const auto family = EXAMPLE_FAMILIES.find(example);
            ASSERT_NE(family, EXAMPLE_FAMILIES.end()) << example;
            EXPECT_NE(std::find(rule.families.begin(), rule.families.end(), family->second), rule.families.end())
                << example << " is of a family the row does not hold for";
            broken = true;
        }
        EXPECT_TRUE(broken) << "no case of tests/hosts/block_rules.tcl breaks the row";
    }
    for (const auto& [row, example] : cases) {
        if (example.rfind("pll_", 0) == 0) {
            EXPECT_EQ(names.count(row), 1u) << "the case of " << example << " names no row: " << row;
        }
    }
}

} // namespace

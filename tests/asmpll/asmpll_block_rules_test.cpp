// The PLL block rules as a table: every row is broken by a case of the host test, made from an example of
// a family the row holds for, and every PLL case there breaks a row of the table.
#include "asmpll_block_rules.h"

#include "zen_block_rule_cases.h"

#include <gtest/gtest.h>

namespace {

TEST(AsmpllBlockRules, every_row_is_broken_by_a_host_case_of_a_family_it_holds_for) {
    zen_test::expect_every_rule_broken(asmpll_block_rules(), {{"pll_sundrav", 8}, {"pll_pellixv", 8}, {"pll_velmorv", 48}},
                                       "pll_");
}

} // namespace

// The DSP block rules as a table: every row is broken by a case of the host test, made from an example of
// a family the row holds for, and every DSP case there breaks a row of the table.
#include "asmmac_block_rules.h"

#include "zen_block_rule_cases.h"

#include <gtest/gtest.h>

namespace {

TEST(AsmmacBlockRules, every_row_is_broken_by_a_host_case_of_a_family_it_holds_for) {
    zen_test::expect_every_rule_broken(asmmac_block_rules(),
                                       {{"dsp_korrin", 56},
                                        {"dsp_korrin_controls", 56},
                                        {"dsp_tavix", 6},
                                        {"dsp_tavix_controls", 6},
                                        {"dsp_parvex", 14},
                                        {"dsp_grendal", 51},
                                        {"dsp_grendal_registers", 51},
                                        {"dsp_grendal_chains", 51},
                                        {"dsp_rlx", 31},
                                        {"dsp_calvex", 30}},
                                       "dsp_");
}

} // namespace

// The Calvex forward guide: a Tavix design against the seven Fixara II parts; its candidates, design
// estimate, colour rules, footnotes and verdicts.
#include "rpt_drg.h"
#include "rpt_panel_fixture.h"

#include "devicebase/dev_part_manager.h"
#include "devicetext/dev_strings.h"
#include "reportbase/rdb_texts.h"

namespace {

using namespace rpt_test;

DEV_PART_ENUM part_named(const char* name) {
    return DEV_PART_MANAGER().get_part_enum_by_string(name);
}

class CALVEX_GUIDE_TEST : public PANEL_TEST {
protected:
    void SetUp() override {
        PANEL_TEST::SetUp();
        rpt_drg_clear_calvex_display_list();
    }
    void TearDown() override {
        rpt_drg_clear_calvex_display_list();
        PANEL_TEST::TearDown();
    }
};

TEST_F(CALVEX_GUIDE_TEST, ShippedCandidatesAreSevenDistinctInstalledParts) {
    ASSERT_TRUE(rpt_drg_build_calvex_display_list());
    std::vector<std::string> names;
    for (int i = 0; i < 7; ++i)
        names.push_back(dstr_get_user_string(rpt_drg_get_display_part(i)));
    EXPECT_EQ(names, (std::vector<std::string>{"CX10F256C6", "CX10F484C6", "CX20F256C6", "CX20F484C6",
                                               "CX20F672C6", "CX20F780C6", "CX20H484I6"}));
    const RPT_CALVEX_RESOURCE_TABLE table(&m_info);
    EXPECT_EQ(table.data().m_capacity[1][0], 8);
    EXPECT_EQ(table.data().m_capacity[5][0], 1);
    EXPECT_EQ(table.data().m_capacity[6][0], 1);
}

} // namespace

#include "zen_test.h"

#include "atomnet/cdb_atom_netlist.h"
#include "compframe/cmp_progress.h"
#include "compframe/cmp_project.h"
#include "gencore/gen_time.h"
#include "msgcore/msg_post.h"

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

class CompframeProgressTest : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        zen_test::STANDIN_TEST::SetUp();
        MSG_LOG::set_console(&m_console);
    }
    void TearDown() override {
        MSG_LOG::set_console(&std::cout);
        gen_unfreeze_clock();
        zen_test::STANDIN_TEST::TearDown();
    }

    static std::vector<std::string> posted() {
        std::vector<std::string> lines;
        for (const MSG_LOG_ENTRY& entry : MSG_LOG::posts())
            lines.push_back(msg_format_for_console(entry));
        return lines;
    }

    std::ostringstream m_console;
};

TEST_F(CompframeProgressTest, StageLinesGiveSecondsAndOnlyASucceededStagePostsOnce) {
    EXPECT_EQ(cmp_format_stage_seconds(0.254), "0.25 s");
    EXPECT_EQ(cmp_format_stage_seconds(19.0), "19.00 s");
    EXPECT_EQ(cmp_format_stage_seconds(-1.0), "0.00 s") << "a clock set back reads no time";

    gen_freeze_clock(1000);
    CMP_STAGE_TIMER selection("Device selection");
    gen_freeze_clock(1003);
    EXPECT_TRUE(selection.done());
    EXPECT_TRUE(selection.done()) << "said once";
    CMP_STAGE_TIMER save("Saving the fitted project");
    EXPECT_FALSE(save.done(false));
    cmp_post_atoms_placed(14, 0.5);

    EXPECT_EQ(posted(), (std::vector<std::string>{"Info (900600): Device selection took 3.00 s\n",
                                                  "Info (900602): Placed 14 atoms in 0.50 s\n"}));
    EXPECT_EQ(m_console.str(), posted()[0] + posted()[1]);
}

TEST_F(CompframeProgressTest, LoaderCountsTheAtomsItLoadedAndAFailedLoadSaysOnlyWhy) {
    gen_freeze_clock(1000);
    const std::string sample = std::string(ZEN_SOURCE_DIR) + "/examples/sample";
    std::string error;
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project_with_progress(sample, &error);
    ASSERT_NE(project, nullptr) << error;
    const unsigned atoms = project->get_atom_netlist()->get_number_of_nodes();
    EXPECT_GT(atoms, 0u);
    EXPECT_EQ(posted(), std::vector<std::string>{"Info (900601): Loaded " + std::to_string(atoms) +
                                                 " atoms from " + sample + "/project.json in 0.00 s\n"});

    MSG_LOG::clear();
    EXPECT_EQ(cmp_open_project_with_progress(sample + "/no_such_folder", &error), nullptr);
    EXPECT_NE(error.find("not a project folder"), std::string::npos);
    EXPECT_TRUE(MSG_LOG::posts().empty());
}

} // namespace

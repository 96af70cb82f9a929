// Segment-file operations, the debug line and message posting of the single-command flow.
#include "zfit_msgs.h"
#include "zfit_utils.h"

#include "zen_test.h"

#include "gencore/gen_env.h"

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

class ZfitUtilsTest : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        char pattern[] = "/tmp/zfit_utils_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_db = pattern;
        gen_set_db_dir_full_name(m_db);
    }
    void TearDown() override {
        std::system(("rm -rf '" + m_db + "'").c_str());
        STANDIN_TEST::TearDown();
    }

    static void touch(const std::string& path) { std::ofstream(path) << "segment"; }
    std::vector<std::string> take_debug_lines() {
        std::vector<std::string> lines = zen_test::debug_lines_of("ZFIT_LEGACY_FLOW");
        MSG_LOG::clear();
        return lines;
    }

    std::string m_db;
};

TEST_F(ZfitUtilsTest, SegmentNamesDifferOnlyByTheKindsExtension) {
    EXPECT_EQ(zfit_segment_file_name(ZFIT_SEGMENT_HIERARCHY_DB, "rev", "asm"), m_db + "/rev.asm.hdb");
    EXPECT_EQ(zfit_segment_file_name(ZFIT_SEGMENT_COMPILER_DB, "rev", "asm"), m_db + "/rev.asm.cdb");
    EXPECT_EQ(zfit_segment_file_name(ZFIT_SEGMENT_DEVICE_DB, "rev", ZFIT_ASM_LABS),
              m_db + "/rev.asm_labs.ddb");
    EXPECT_EQ(zfit_segment_file_name(ZFIT_SEGMENT_BOUNDARY_PORT_DB, "rev", "cmp"), m_db + "/rev.cmp.bpm");
    EXPECT_EQ(zfit_segment_file_name(ZFIT_SEGMENT_REPORT_DB, "rev", "type12"), m_db + "/rev.type12.rdb");
}

TEST_F(ZfitUtilsTest, NamesFromRevisionsThatAreNoPlainFileNamesAreRefused) {
    for (const char* base : {"../rev", "a/b", "..", ""})
        EXPECT_TRUE(zen_test::catch_internal_error([&] { zfit_cdb_file_exists(base, "asm"); }).has_value())
            << base;
    EXPECT_INTERNAL_ERROR(zfit_delete_hdb_file("rev", "x/../../y"),
                          "Database name \"rev.x/../../y\" is not made of plain file names", "GEN");
    EXPECT_TRUE(take_debug_lines().empty()) << "nothing was looked at";
}

TEST_F(ZfitUtilsTest, ExistsAndDeleteSayWhatTheyFound) {
    const std::string cdb = m_db + "/rev.asm.cdb";
    EXPECT_FALSE(zfit_cdb_file_exists("rev", "asm"));
    EXPECT_TRUE(zfit_delete_cdb_file("rev", "asm")) << "a missing file is gone";
    EXPECT_EQ(take_debug_lines(), (std::vector<std::string>{cdb + " does not exist", "Deleted " + cdb}));

    touch(cdb);
    EXPECT_TRUE(zfit_cdb_file_exists("rev", "asm"));
    EXPECT_FALSE(zfit_hdb_file_exists("rev", "asm"));
    EXPECT_TRUE(zfit_delete_cdb_file("rev", "asm"));
    EXPECT_FALSE(zfit_cdb_file_exists("rev", "asm"));
    EXPECT_EQ(take_debug_lines(),
              (std::vector<std::string>{cdb + " exists", m_db + "/rev.asm.hdb does not exist",
                                        "Deleted " + cdb, cdb + " does not exist"}));

    touch(m_db + "/rev.asm_labs.ddb");
    EXPECT_TRUE(zfit_asm_labs_file_exists("rev"));
    EXPECT_TRUE(zfit_delete_asm_labs_file("rev"));
    touch(m_db + "/rev.type12.rdb");
    EXPECT_TRUE(zfit_rdb_file_exists("rev", "type12"));
    touch(m_db + "/rev.cmp.bpm");
    EXPECT_TRUE(zfit_bpm_file_exists("rev", "cmp"));
}

TEST_F(ZfitUtilsTest, AFileThatCannotBeRemovedIsReported) {
    const std::string hdb = m_db + "/rev.asm.hdb";
    ASSERT_EQ(mkdir(hdb.c_str(), 0755), 0);
    touch(hdb + "/inside");
    EXPECT_FALSE(zfit_delete_hdb_file("rev", "asm"));
    EXPECT_EQ(take_debug_lines(), std::vector<std::string>{"Failed to delete " + hdb});
}

TEST_F(ZfitUtilsTest, TimesAreTheModificationTimeOrZeroWithoutDebugLines) {
    EXPECT_EQ(zfit_cdb_file_time("rev", "asm"), 0);
    EXPECT_EQ(zfit_bpm_file_time("rev", "cmp"), 0);
    const std::string bpm = m_db + "/rev.cmp.bpm";
    touch(bpm);
    struct utimbuf times = {1296723907, 1296723907};
    ASSERT_EQ(utime(bpm.c_str(), &times), 0);
    EXPECT_EQ(zfit_bpm_file_time("rev", "cmp"), 1296723907);
    EXPECT_TRUE(take_debug_lines().empty());
}

TEST_F(ZfitUtilsTest, DebugLinesGoToTheModulesChannelAtLevelTwo) {
    zfit_debug("value %d of %s", 3, "x");
    ASSERT_EQ(MSG_LOG::debug_lines().size(), 1u);
    EXPECT_EQ(MSG_LOG::debug_lines()[0].tag, "ZFIT_LEGACY_FLOW");
    EXPECT_EQ(MSG_LOG::debug_lines()[0].level, 2);
    EXPECT_EQ(MSG_LOG::debug_lines()[0].text, "value 3 of x");
}

TEST_F(ZfitUtilsTest, PostingAMessageDeletesItAndGivesThePostsResult) {
    EXPECT_TRUE(zfit_post_message(WZFIT_LEGACY_FLOW_PARTITIONS_BAD()));
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>{11769});
    MSG_INDEX::get_default_index()->set_suppressed(11769, true);
    EXPECT_FALSE(zfit_post_message(WZFIT_LEGACY_FLOW_PARTITIONS_BAD()));
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>{11769});
    EXPECT_FALSE(zfit_post_message(nullptr));
}

} // namespace

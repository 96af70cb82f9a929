#include "zen_test.h"

#include "dynload/thr_drl.h"
#include "filecore/fio_output_file.h"
#include "msgcore/msg_post.h"
#include "settingsfile/cfg_settings.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class OutputFileTest : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::temp_directory_path() / (std::string("zen_output_") + info->name() + "_" +
                                              std::to_string(static_cast<long>(::getpid())));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "out");
        fs::create_directories(m_root / "outside");
    }
    void TearDown() override {
        fs::remove_all(m_root);
        STANDIN_TEST::TearDown();
    }
    std::string at(const std::string& relative) const { return (m_root / relative).string(); }
    static void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    static std::string read(const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The folder's entries, hidden ones too.
    std::vector<std::string> entries(const std::string& relative) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_root / relative))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_root;
};

// A link at the final name is replaced by the new file; the file it pointed to is left as it was. The
// temporary file is gone, and the new file's mode comes from the umask.
TEST_F(OutputFileTest, WrittenFileReplacesALinkAndNeverWritesThroughIt) {
    write(at("outside/victim"), "outside text");
    fs::create_symlink(at("outside/victim"), at("out/top.fit.rpt"));
    const mode_t old_mask = ::umask(027);
    std::string reason;
    const bool written = fio_write_output_file(at("out/top.fit.rpt"), "the report\n", &reason);
    ::umask(old_mask);
    ASSERT_TRUE(written) << reason;

    EXPECT_EQ(read(at("outside/victim")), "outside text");
    EXPECT_FALSE(fs::is_symlink(at("out/top.fit.rpt")));
    EXPECT_EQ(read(at("out/top.fit.rpt")), "the report\n");
    EXPECT_EQ(entries("out"), std::vector<std::string>{"top.fit.rpt"});
    struct stat record;
    ASSERT_EQ(::stat(at("out/top.fit.rpt").c_str(), &record), 0);
    EXPECT_EQ(record.st_mode & 0777, 0640u);
}

// Two writers of one name never share a temporary file: each is whole, and the last one renamed wins.
TEST_F(OutputFileTest, TwoWritersOfOneNameUseTheirOwnTemporaryFiles) {
    FIO_OUTPUT_FILE first(at("out/db.json"));
    FIO_OUTPUT_FILE second(at("out/db.json"));
    ASSERT_TRUE(first.is_open() && second.is_open());
    EXPECT_NE(first.temporary_path(), second.temporary_path());
    first.stream() << std::string(100000, 'a');
    second.stream() << std::string(70000, 'b');
    ASSERT_TRUE(first.commit()) << first.reason();
    ASSERT_TRUE(second.commit()) << second.reason();
    EXPECT_EQ(read(at("out/db.json")), std::string(70000, 'b'));
    EXPECT_EQ(entries("out"), std::vector<std::string>{"db.json"});
}

// A write that fails (no folder, a file-size limit, a directory at the final name) leaves no temporary
// file, keeps what was at the final name, says the system's reason, and is not listed as written.
TEST_F(OutputFileTest, FailedWriteLeavesNothingAndSaysWhy) {
    const std::size_t mark = fio_written_output_count();
    std::string reason;
    EXPECT_FALSE(fio_write_output_file(at("missing/top.pin"), "x", &reason));
    EXPECT_EQ(reason, "No such file or directory");

    // What is neither a file nor a link at the final name (a folder, a FIFO) is never replaced.
    fs::create_directories(at("out/top.zbits"));
    EXPECT_FALSE(fio_write_output_file(at("out/top.zbits"), "image", &reason));
    EXPECT_EQ(reason, "Is a directory");
    ASSERT_EQ(::mkfifo(at("out/top.rpt").c_str(), 0644), 0);
    EXPECT_FALSE(fio_write_output_file(at("out/top.rpt"), "report", &reason));
    EXPECT_EQ(reason, "not a regular file");
    EXPECT_TRUE(fs::is_fifo(at("out/top.rpt")));
    fs::remove(at("out/top.rpt"));
    EXPECT_EQ(entries("out"), std::vector<std::string>{"top.zbits"});

    // The size limit in a child, whose exit status is the number of checks that failed.
    write(at("out/top.fit.json"), "the earlier report");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        struct rlimit limit = {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string why;
        int faults = 0;
        faults += fio_write_output_file(at("out/top.fit.json"), std::string(10000, 'j'), &why) ? 1 : 0;
        faults += why == "File too large" ? 0 : 1;
        faults += fio_write_output_file(at("out/small.txt"), std::string(100, 's'), &why) ? 0 : 1;
        ::_exit(faults);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child was stopped by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read(at("out/top.fit.json")), "the earlier report");
    EXPECT_EQ(entries("out"), (std::vector<std::string>{"small.txt", "top.fit.json", "top.zbits"}));

    EXPECT_TRUE(fio_write_output_file(at("out/top.pin"), "pins", &reason));
    EXPECT_EQ(fio_written_output_files_since(mark), std::vector<std::string>{at("out/top.pin")});
}

TEST_F(OutputFileTest, AFileThatIsNotCommittedIsDiscarded) {
    write(at("out/top.bits.txt"), "earlier listing");
    {
        FIO_OUTPUT_FILE file(at("out/top.bits.txt"));
        file.stream() << "half a listing";
    }
    EXPECT_EQ(read(at("out/top.bits.txt")), "earlier listing");
    EXPECT_EQ(entries("out"), std::vector<std::string>{"top.bits.txt"});
}

// Two files of one result are committed both or neither: a second that cannot take its name (a folder
// stands there) takes the first away again; a first that cannot discards the second.
TEST_F(OutputFileTest, TwoFilesOfOneResultAreCommittedBothOrNeither) {
    {
        FIO_OUTPUT_FILE first(at("out/a.v"));
        FIO_OUTPUT_FILE second(at("out/a.json"));
        first.write("module");
        second.write("{}");
        const FIO_OUTPUT_FILE* failed = &first;
        EXPECT_TRUE(fio_commit_both(first, second, &failed));
        EXPECT_EQ(failed, nullptr);
    }
    EXPECT_EQ(entries("out"), (std::vector<std::string>{"a.json", "a.v"}));
    fs::create_directories(at("out/b.json"));
    fs::create_directories(at("out/c.v"));
    for (const char* stem : {"b", "c"}) {
        FIO_OUTPUT_FILE first(at(std::string("out/") + stem + ".v"));
        FIO_OUTPUT_FILE second(at(std::string("out/") + stem + ".json"));
        const FIO_OUTPUT_FILE* failed = nullptr;
        EXPECT_FALSE(fio_commit_both(first, second, &failed)) << stem;
        ASSERT_NE(failed, nullptr) << stem;
        EXPECT_EQ(failed->path(), at(std::string("out/") + stem + (stem[0] == 'b' ? ".json" : ".v")));
        EXPECT_EQ(failed->reason(), "Is a directory");
    }
    EXPECT_EQ(entries("out"), (std::vector<std::string>{"a.json", "a.v", "b.json", "c.v"}));
}

// A second holder of a project's lock waits, then is refused in one line naming the holder's process;
// once released the lock can be taken again. A link at the lock file's name is not followed.
TEST_F(OutputFileTest, ProjectLockAdmitsOneRunAndNamesTheHolder) {
    FIO_PROJECT_LOCK held;
    std::string refusal;
    ASSERT_TRUE(held.acquire(m_root.string(), 0, &refusal)) << refusal;
    FIO_PROJECT_LOCK second;
    EXPECT_FALSE(second.acquire(m_root.string(), 100, &refusal));
    EXPECT_EQ(refusal, "The project " + m_root.string() + " is in use by another run (process " +
                           std::to_string(static_cast<long>(::getpid())) + "); try again when it has ended");
    held.release();
    EXPECT_TRUE(second.acquire(m_root.string(), 0, &refusal)) << refusal;
    second.release();

    fs::create_directories(m_root / "linked");
    write(at("outside/lock"), "outside");
    fs::create_symlink(at("outside/lock"), at(std::string("linked/") + FIO_PROJECT_LOCK_FILE_NAME));
    EXPECT_FALSE(second.acquire(at("linked"), 0, &refusal));
    EXPECT_EQ(refusal.rfind("Cannot lock the project folder " + at("linked") + ": ", 0), 0u) << refusal;
    EXPECT_EQ(read(at("outside/lock")), "outside");
}

// The settings file: a leading byte-order mark is no part of the first switch's name, and a switch no
// code declares is warned about once, with its file and line.
TEST_F(OutputFileTest, SettingsSkipAByteOrderMarkAndWarnOfUnknownSwitches) {
    // The other tools' libraries are looked for in an empty folder here, so none is loaded.
    thr_drl_set_library_dir(at("outside"));
    static const CFG_KNOWN_SWITCHES s_declared{"zen_test_known_switch"};
    std::string error;
    ASSERT_TRUE(cfg_load_settings_text("\xEF\xBB\xBFzen_test_known_switch=on\n# note\nuse_new_rtp=off\n",
                                       "zentor.ini", &error))
        << error;
    EXPECT_TRUE(cfg_is_on("zen_test_known_switch", false));
    const std::size_t first = MSG_LOG::posts().size();
    cfg_warn_unknown_switches();
    cfg_warn_unknown_switches();
    const std::vector<MSG_LOG_ENTRY>& posts = MSG_LOG::posts();
    ASSERT_EQ(posts.size(), first + 1);
    EXPECT_EQ(posts.back().type, MSG_POST_TYPE_WARNING);
    EXPECT_EQ(posts.back().id, CFG_MSG_UNKNOWN_SWITCH);
    EXPECT_EQ(posts.back().text,
              "Unknown switch use_new_rtp in zentor.ini:3: no part of the system reads it");
    thr_drl_set_library_dir("");
}

} // namespace

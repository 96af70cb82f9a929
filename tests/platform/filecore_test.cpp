#include "zen_test.h"

#include "filecore/fio_file_system.h"
#include "filecore/fio_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class FilecoreTest : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::temp_directory_path() / (std::string("zen_filecore_") + info->name() + "_" +
                                              std::to_string(static_cast<long>(::getpid())));
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    void TearDown() override {
        fs::remove_all(m_root);
        STANDIN_TEST::TearDown();
    }
    std::string at(const std::string& relative) const { return (m_root / relative).string(); }
    void write(const std::string& relative, const std::string& text) const {
        fs::create_directories((m_root / relative).parent_path());
        std::ofstream(at(relative)) << text;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path m_root;
};

TEST_F(FilecoreTest, PathJoinsDirectoryBaseAndExtension) {
    struct CASE {
        const char* dir;
        const char* base;
        const char* ext;
        const char* second;
        const char* fullpath;
    };
    const CASE cases[] = {
        {"/out", "top", "pin", "", "/out/top.pin"},
        {"/out/", "top", "pin", "", "/out/top.pin"},
        {"", "top", "txt", "", "top.txt"},
        {"/out", "chip", "gpll.txt", "", "/out/chip.gpll.txt"},
        {"/out", "top.fit", "eqn", "", "/out/top.fit.eqn"},
        {"/out", "top", "", "", "/out/top"},
        {"/out", "top", "gpll", "txt", "/out/top.gpll.txt"},
        {"/out", "a..b", "dmp", "", "/out/a..b.dmp"},
    };
    for (const auto& c : cases) {
        FIO_PATH path(c.dir);
        path.base(c.base);
        path.extension(c.ext, c.second);
        EXPECT_EQ(path.fullpath(), c.fullpath);
    }
    EXPECT_EQ(FIO_PATH("/out").fullpath(), "/out");
}

TEST_F(FilecoreTest, OnlyPlainFileNamesAreSafe) {
    const std::map<std::string, bool> cases = {
        {"top", true},     {"top.v2", true},
        {"a..b", true},    {"my chip", true},
        {".hidden", true}, {"", false},
        {".", false},      {"..", false},
        {"../x", false},   {"a/b", false},
        {"a\\b", false},   {"/abs", false},
        {"x/..", false},   {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fio_is_safe_file_name(c.first), c.second) << c.first;
}

TEST_F(FilecoreTest, NamesFromDesignsCannotLeaveTheOutputFolder) {
    EXPECT_EQ(fio_join_output_path("/out", "top.pin"), "/out/top.pin");
    EXPECT_INTERNAL_ERROR(fio_join_output_path("/out", "../top.pin"),
                          "File name \"../top.pin\" is not a plain file name and would leave its folder",
                          "FIO");

    FIO_PATH path("/out");
    path.base("top");
    path.extension("pin");
    EXPECT_INTERNAL_ERROR(
        path.base("../../etc/cron.d/top"),
        "Base name \"../../etc/cron.d/top\" is not a plain file name and would leave its folder", "FIO");
    EXPECT_INTERNAL_ERROR(path.base(""), "Base name \"\" is not a plain file name and would leave its folder",
                          "FIO");
    EXPECT_INTERNAL_ERROR(path.extension("pin/../../x"),
                          "Extension \"pin/../../x\" is not a plain file name and would leave its folder",
                          "FIO");
    EXPECT_EQ(path.fullpath(), "/out/top.pin"); // refused names leave the path as it was
}

TEST_F(FilecoreTest, ExtensionStringsOfTheFileKinds) {
    EXPECT_EQ(FIO_EXTENSION_TYPE_INFO::get_extension_string(124, ""), "pin");
    EXPECT_EQ(FIO_EXTENSION_TYPE_INFO::get_extension_string(128), "eqn");
    EXPECT_INTERNAL_ERROR(FIO_EXTENSION_TYPE_INFO::get_extension_string(7),
                          "unknown file kind for an extension", "FIO");
}

TEST_F(FilecoreTest, ExistsRemoveAndCopy) {
    write("db/top.map.psl", "map");
    write("db/top.cmp.psl", "old cmp");
    EXPECT_TRUE(FIO_FILE_SYSTEM::exists(at("db/top.map.psl")));
    EXPECT_FALSE(FIO_FILE_SYSTEM::exists(at("db/top.map.psl") + "/"));
    EXPECT_TRUE(FIO_FILE_SYSTEM::exists(at("db") + "/"));
    EXPECT_FALSE(FIO_FILE_SYSTEM::exists(""));

    EXPECT_FALSE(FIO_FILE_SYSTEM::copy(at("db/top.map.psl"), at("db/top.cmp.psl"), false, false));
    EXPECT_EQ(read(at("db/top.cmp.psl")), "old cmp");
    EXPECT_TRUE(FIO_FILE_SYSTEM::copy(at("db/top.map.psl"), at("db/top.cmp.psl"), true, false));
    EXPECT_EQ(read(at("db/top.cmp.psl")), "map");
    EXPECT_FALSE(FIO_FILE_SYSTEM::copy(at("db/missing"), at("db/other"), true, false));

    EXPECT_TRUE(FIO_FILE_SYSTEM::remove(at("db/top.cmp.psl")));
    EXPECT_FALSE(FIO_FILE_SYSTEM::remove(at("db/top.cmp.psl")));
    EXPECT_TRUE(FIO_FILE_SYSTEM::remove_if_exists(at("db/top.cmp.psl")));
    EXPECT_TRUE(FIO_FILE_SYSTEM::remove_if_exists(at("db/top.map.psl")));
    EXPECT_FALSE(FIO_FILE_SYSTEM::exists(at("db/top.map.psl")));
    write("db/full/x", "x");
    EXPECT_FALSE(FIO_FILE_SYSTEM::remove_if_exists(at("db/full"))); // not empty: still there
}

TEST_F(FilecoreTest, StatusCarriesA64BitModificationTime) {
    write("late.txt", "abc");
    const std::int64_t year_2242 = std::int64_t(1) << 33;
    struct timespec times[2] = {{static_cast<time_t>(year_2242), 0}, {static_cast<time_t>(year_2242), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, at("late.txt").c_str(), times, 0), 0);

    FIO_STATUS status;
    ASSERT_TRUE(FIO_FILE_SYSTEM::status(at("late.txt"), status));
    EXPECT_EQ(status.mtime, year_2242);
    EXPECT_EQ(status.size, 3u);
    EXPECT_FALSE(status.is_directory);
    EXPECT_FALSE(FIO_FILE_SYSTEM::status(at("missing"), status));

    EXPECT_TRUE(FIO_FILE_SYSTEM::copy(at("late.txt"), at("copy.txt"), false, true));
    ASSERT_TRUE(FIO_FILE_SYSTEM::status(at("copy.txt"), status));
    EXPECT_EQ(status.mtime, year_2242);
}

TEST_F(FilecoreTest, SplitpathGivesDirectoryNameAndExtension) {
    struct CASE {
        const char* path;
        const char* dir;
        const char* fname;
        const char* ext;
    };
    const CASE cases[] = {
        {"/a/b/proj.qpf", "/a/b/", "proj", ".qpf"},
        {"proj", "", "proj", ""},
        {"dir/.hidden", "dir/", ".hidden", ""},
        {"a.b/c.tar.gz", "a.b/", "c.tar", ".gz"},
        {"dir/", "dir/", "", ""},
    };
    for (const auto& c : cases) {
        std::string drive = "x", dir, fname, ext;
        FIO_FILE_SYSTEM::splitpath(c.path, &drive, &dir, &fname, &ext);
        EXPECT_EQ(drive, "") << c.path;
        EXPECT_EQ(dir, c.dir) << c.path;
        EXPECT_EQ(fname, c.fname) << c.path;
        EXPECT_EQ(ext, c.ext) << c.path;
    }
    std::string fname;
    FIO_FILE_SYSTEM::splitpath("/p/top.qpf", nullptr, nullptr, &fname, nullptr);
    EXPECT_EQ(fname, "top");
    EXPECT_EQ(FIO_FILE_SYSTEM::get_current_directory(), fs::current_path().string());
}

std::vector<std::string> fullpaths(const std::vector<FIO_PATH>& found) {
    std::vector<std::string> paths;
    for (const auto& path : found)
        paths.push_back(path.fullpath());
    return paths;
}

TEST_F(FilecoreTest, FindAllWalksDownAndSkipsSymlinkCycles) {
    write("ddb/ddb_foo_asmm.ddb", "");
    write("ddb/notes.txt", "");
    write("ddb/sub/ddb_bar_asmm.ddb", "");
    write("ddb/sub/ddb_x_asmm.txt", "");
    write("ddb/sub/deep/ddb_baz_asmm.ddb", "");
    fs::create_directory_symlink(m_root / "ddb", m_root / "ddb/loop");        // to itself
    fs::create_directory_symlink(m_root / "ddb", m_root / "ddb/sub/up");      // to an ancestor
    fs::create_directory_symlink(m_root / "ddb/sub/deep", m_root / "ddb/d2"); // no cycle

    std::vector<FIO_PATH> found;
    FIO_FIND find({at("ddb")});
    EXPECT_EQ(find.find_all("ddb_*_asmm", {".ddb"}, found, false, true), 4u);
    EXPECT_EQ(fullpaths(found), (std::vector<std::string>{
                                    at("ddb/ddb_foo_asmm.ddb"), at("ddb/d2/ddb_baz_asmm.ddb"),
                                    at("ddb/sub/ddb_bar_asmm.ddb"), at("ddb/sub/deep/ddb_baz_asmm.ddb")}));
    EXPECT_EQ(found[0].base(), "ddb_foo_asmm");
    EXPECT_EQ(found[0].extension(), "ddb");

    found.clear();
    FIO_FIND({at("ddb/")}).find_all("*", {""}, found, true, false);
    EXPECT_EQ(fullpaths(found), (std::vector<std::string>{at("ddb/d2"), at("ddb/ddb_foo_asmm.ddb"),
                                                          at("ddb/notes.txt"), at("ddb/sub")}));
    found.clear();
    FIO_FIND({at("ddb/sub")}).find_all("*", {}, found, false, false);
    EXPECT_EQ(fullpaths(found),
              (std::vector<std::string>{at("ddb/sub/ddb_bar_asmm.ddb"), at("ddb/sub/ddb_x_asmm.txt")}));
}

TEST_F(FilecoreTest, LevelWalkOverCrossLinkedFoldersEnds) {
    // a/to_b -> b and b/to_a -> a: a walk one level at a time, following what find_all reports, must end.
    fs::create_directories(m_root / "a");
    fs::create_directories(m_root / "b");
    fs::create_directory_symlink(m_root / "b", m_root / "a/to_b");
    fs::create_directory_symlink(m_root / "a", m_root / "b/to_a");

    std::vector<std::string> level = {at("a") + "/"};
    std::vector<std::string> walked;
    for (int depth = 0; !level.empty() && depth < 50; ++depth) {
        walked.insert(walked.end(), level.begin(), level.end());
        std::vector<FIO_PATH> found;
        FIO_FIND(level).find_all("*", {""}, found, true, false);
        level.clear();
        for (const auto& entry : found)
            if (FIO_FILE_SYSTEM::exists(entry.fullpath() + "/"))
                level.push_back(entry.fullpath() + "/");
    }
    EXPECT_EQ(walked, (std::vector<std::string>{at("a") + "/", at("a/to_b") + "/"}));
}

} // namespace

// A mapped file gives the results and the bytes of a read: a regular file mapped (its pages given back
// behind a reader stay readable), an empty file and a system file of size 0 read, a missing file a
// failure, and a folder or FIFO refused unread.
TEST_F(FilecoreTest, MappedFileReadsAsTheWholeFileRead) {
    std::string large(3 * 65536 + 17, 'x');
    for (std::size_t i = 0; i < large.size(); i += 997)
        large[i] = static_cast<char>('a' + i % 26);
    write("large", large);
    write("empty", "");
    fs::create_directories(at("folder"));
    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
    const struct {
        std::string path;
        FIO_READ_RESULT result;
        bool mapped;
    } cases[] = {
        {at("large"), FIO_READ_OK, true},
        {at("empty"), FIO_READ_OK, false},
        {"/proc/self/status", FIO_READ_OK, false},
        {at("missing"), FIO_READ_FAILED, false},
        {at("folder"), FIO_READ_NOT_REGULAR, false},
        {at("fifo"), FIO_READ_NOT_REGULAR, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string read;
        EXPECT_EQ(FIO_FILE_SYSTEM::read_regular_file(c.path, read), c.result);
        FIO_MAPPED_FILE file;
        EXPECT_EQ(file.open(c.path), c.result);
        EXPECT_EQ(file.is_mapped(), c.mapped);
        if (c.result != FIO_READ_OK) {
            EXPECT_TRUE(file.text().empty());
            continue;
        }
        if (c.path == at("large")) {
            EXPECT_EQ(file.text(), large);
            file.release_before(2 * 65536 + 5);
            EXPECT_EQ(file.text(), large);
        } else if (c.path == at("empty")) {
            EXPECT_TRUE(file.text().empty());
        } else {
            EXPECT_NE(file.text().find("VmHWM:"), std::string_view::npos);
        }
        file.close();
        EXPECT_TRUE(file.text().empty());
    }
}

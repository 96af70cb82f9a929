#include "zen_test.h"

#include "dynload/thr_drl.h"
#include "standin/standin_reset.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using DynloadTest = zen_test::STANDIN_TEST;

const char* const kFixture = "zen_dynload_fixture";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(DynloadTest, LoadsALibraryAndCallsItsFunction) {
    THR_DRL_HANDLE lib = thr_drl_load(kFixture);
    ASSERT_NE(lib, nullptr) << thr_drl_get_error();
    auto answer = reinterpret_cast<int (*)()>(thr_drl_find_function(lib, "zen_dynload_fixture_answer"));
    ASSERT_NE(answer, nullptr) << thr_drl_get_error();
    EXPECT_EQ(answer(), 42);

    EXPECT_EQ(thr_drl_find_function(lib, "pan_drl_get_files_read_panel"), nullptr);
    EXPECT_TRUE(contains(thr_drl_get_error(), "pan_drl_get_files_read_panel")) << thr_drl_get_error();
    EXPECT_TRUE(thr_drl_unload(lib));
    EXPECT_FALSE(thr_drl_unload(lib));
    EXPECT_EQ(thr_drl_find_function(lib, "zen_dynload_fixture_answer"), nullptr);

    struct EXPECTED {
        THR_DRL_ACTION action;
        const char* name;
        const char* symbol;
        bool ok;
    };
    const EXPECTED expected[] = {
        {THR_DRL_LOAD, kFixture, "", true},
        {THR_DRL_FIND, kFixture, "zen_dynload_fixture_answer", true},
        {THR_DRL_FIND, kFixture, "pan_drl_get_files_read_panel", false},
        {THR_DRL_UNLOAD, kFixture, "", true},
        {THR_DRL_UNLOAD, "", "", false},
        {THR_DRL_FIND, "", "zen_dynload_fixture_answer", false},
    };
    const auto& log = thr_drl_get_log();
    ASSERT_EQ(log.size(), std::size(expected));
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].action, expected[i].action) << i;
        EXPECT_EQ(log[i].name, expected[i].name) << i;
        EXPECT_EQ(log[i].symbol, expected[i].symbol) << i;
        EXPECT_EQ(log[i].ok, expected[i].ok) << i;
    }
}

TEST_F(DynloadTest, LoadingTwiceGivesOneHandleUnloadedOncePerLoad) {
    THR_DRL_HANDLE first = thr_drl_load(kFixture);
    THR_DRL_HANDLE second = thr_drl_load(kFixture);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(thr_drl_unload(first));
    EXPECT_NE(thr_drl_find_function(first, "zen_dynload_fixture_answer"), nullptr); // one load still holds it
    EXPECT_TRUE(thr_drl_unload(second));
}

TEST_F(DynloadTest, NamesOtherThanPlainLibraryNamesAreRefused) {
    const std::string build_lib = std::string(ZEN_LIBRARY_DIR) + "/libzen_dynload_fixture.so";
    const char* const refused[] = {
        "../lib/zen_dynload_fixture",
        build_lib.c_str(),
        "zen_dynload_fixture.so",
        "zen dynload",
        "zen-fixture",
        "a;b",
        "",
        nullptr,
    };
    for (const char* name : refused) {
        EXPECT_FALSE(thr_drl_is_valid_name(name)) << (name ? name : "(null)");
        EXPECT_EQ(thr_drl_load(name), nullptr) << (name ? name : "(null)");
        EXPECT_TRUE(
            contains(thr_drl_get_error(), "a library name holds only letters, digits and underscores"))
            << thr_drl_get_error();
        EXPECT_FALSE(thr_drl_get_log().back().ok);
    }
    EXPECT_EQ(thr_drl_get_log().size(), std::size(refused));
    EXPECT_TRUE(thr_drl_is_valid_name("netpartition"));
}

TEST_F(DynloadTest, MissingLibraryLeavesAnErrorText) {
    EXPECT_EQ(thr_drl_get_error(), "");
    EXPECT_EQ(thr_drl_load("zen_no_such_library"), nullptr);
    EXPECT_TRUE(contains(thr_drl_get_error(), "Cannot load library \"zen_no_such_library\""))
        << thr_drl_get_error();
    EXPECT_TRUE(contains(thr_drl_get_error(), "libzen_no_such_library.so")) << thr_drl_get_error();
}

TEST_F(DynloadTest, LibraryFolderAndFailuresCanBeSetForTests) {
    EXPECT_EQ(thr_drl_get_library_dir(), ZEN_LIBRARY_DIR);
    const std::string empty_dir = (std::filesystem::temp_directory_path() / "zen_dynload_empty").string();
    std::filesystem::create_directories(empty_dir);
    thr_drl_set_library_dir(empty_dir);
    EXPECT_EQ(thr_drl_load(kFixture), nullptr);
    EXPECT_TRUE(contains(thr_drl_get_error(), empty_dir + "/libzen_dynload_fixture.so"))
        << thr_drl_get_error();
    thr_drl_set_library_dir("");

    thr_drl_fail_load(kFixture);
    EXPECT_EQ(thr_drl_load(kFixture), nullptr);
    EXPECT_EQ(thr_drl_get_error(), "Cannot load library \"zen_dynload_fixture\": loading it is set to fail");

    standin_reset_all();
    EXPECT_TRUE(thr_drl_get_log().empty());
    THR_DRL_HANDLE lib = thr_drl_load(kFixture);
    EXPECT_NE(lib, nullptr) << thr_drl_get_error();
    thr_drl_unload(lib);
    std::filesystem::remove_all(empty_dir);
}

} // namespace

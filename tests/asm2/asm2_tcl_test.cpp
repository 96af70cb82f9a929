// The package's name tables and the device-database scan.
#include "asm2_fixture.h"

#include "asm2_tcl_args_auto.h"
#include "asm2_tcl_interface_impl.h"

#include <filesystem>
#include <fstream>

namespace {

using asm2_test::ASM2_TEST;
using Asm2TclTest = ASM2_TEST;

TEST_F(Asm2TclTest, OptionNamesResolveAsTheCommandsTablesSay) {
    const KTCL_CMD_DEFINITION* open = asm2_asm2_definition(0);
    ASSERT_NE(open, nullptr);
    EXPECT_STREQ(open->command, "open_device");
    EXPECT_EQ(asm2_asm2_definition(8), nullptr);
    struct CASE {
        const char* name;
        int value;
    };
    const CASE cases[] = {{"h", 1}, {"he", 2}, {"hel", 2}, {"help", 2}, {"l", 3}, {"long_hel", 3},
                          {"long_help", 3}, {"Name", 0}, {"x", 0}, {"", 6}};
    for (int command = 0; command < 8; ++command)
        for (const CASE& c : cases)
            EXPECT_EQ(asm2_asm2_definition(command)->name_to_arg(c.name), c.value) << command << " " << c.name;
    EXPECT_STREQ(asm2_auto_argument_enum_to_string(5), "str list");
    EXPECT_INTERNAL_ERROR(asm2_auto_argument_enum_to_string(6),
                          "The calling function has passed an illegal ASM2_AUTO_ARGUMENT_ENUM", "ASM2");
    EXPECT_EQ(asm2_auto_string_to_argument_enum("Name"), 4);
}

TEST_F(Asm2TclTest, HandlesAreReadAsDecimalIntegersFromTheStart) {
    EXPECT_EQ(asm2_read_handle("abc"), 0);
    EXPECT_EQ(asm2_read_handle("  -3x"), -3);
    EXPECT_EQ(asm2_read_handle("+12"), 12);
    EXPECT_EQ(asm2_read_handle("99999999999"), 2147483647);
}

TEST_F(Asm2TclTest, DeviceScanRegistersEveryLibraryBelowTheDatabaseOnceAndThenTheGivenPairs) {
    const auto root = std::filesystem::temp_directory_path() / "asm2_test_scan";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "a" / "b");
    std::ofstream(root / "a" / "b" / "ddb_foo_asmm.ddb") << "{}";
    std::ofstream(root / "ddb_bar_asmm.ddb") << "{}";
    std::ofstream(root / "ddb_baz_asmm.json") << "{}";
    std::filesystem::create_directory_symlink(root, root / "a" / "loop"); // a cycle: visited once
    gen_set_device_db_fullpath(root.string());

    ASMM_TYPE_FACTORY_REGISTRY& registry = bitsfactory_get_type_factory_registry();
    const unsigned before = registry.get_registration_count();
    const std::list<const char*> pairs = {"A", "pathA", "B"};
    asm2_load_devices(&pairs);
    EXPECT_EQ(registry.get_path("foo"), (root / "a" / "b" / "ddb_foo_asmm").string());
    EXPECT_EQ(registry.get_path("bar"), (root / "ddb_bar_asmm").string());
    EXPECT_EQ(registry.get_path("baz"), "");
    EXPECT_EQ(registry.get_path("A"), "pathA");
    EXPECT_EQ(registry.get_path("B"), "");
    EXPECT_EQ(registry.get_registration_count() - before, 3u);
    asm2_load_devices(nullptr); // scanned already
    EXPECT_EQ(registry.get_registration_count() - before, 3u);

    const std::vector<std::string> directories = asm2_collect_directories(root.string());
    EXPECT_EQ(directories.front(), root.string() + "/");
    EXPECT_EQ(directories.size(), 3u);
    EXPECT_TRUE(asm2_collect_directories("").empty());
    std::filesystem::remove_all(root);
}

TEST_F(Asm2TclTest, ForwardingCommandsNeedTheHostsAccessor) {
    set_and_get_asm2_zasm_accessor(nullptr, true);
    EXPECT_INTERNAL_ERROR(asm2_open_project_data(nullptr, "x"), "asm2_accessor != NULL", "ASM2");
    EXPECT_EQ(set_and_get_asm2_zasm_accessor(nullptr, false), nullptr);
}

} // namespace

// The debug framework's set-up of an open project and the debug environment it fills.
#include "asmdbg_fixture.h"

#include "asmdbg_debug_env.h"
#include "asmdbg_export.h"

#include "chipentry/cdb_chip_db_entry.h"
#include "devicetext/dev_strings.h"
#include "hierbase/hdb_section.h"

namespace {

using AsmdbgFrameworkTest = asmdbg_test::ASMDBG_TEST;

TEST_F(AsmdbgFrameworkTest, SetUpFillsTheEnvironmentFromTheOpenProject) {
    open(asmdbg_test::project_text());
    asmdbg_init_debug_env("dbg");
    const ASMDBG_DEBUG_ENV* env = ASMDBG_DEBUG_ENV::instance();
    EXPECT_EQ(env->get_atom_netlist(), m_project->get_atom_netlist());
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    EXPECT_EQ(env->get_pad_info(), device->get_pad_info());
    EXPECT_EQ(env->get_pkg_info(), device->get_pkg_info());
    EXPECT_EQ(env->get_die_info(), device->get_die_info());
    EXPECT_TRUE(device->get_die_info()->is_data_loaded(DEV_DIE_INFO_TYPE_PLACE));
    EXPECT_TRUE(device->get_die_info()->is_data_loaded(DEV_DIE_INFO_TYPE_ROUTE));
    EXPECT_EQ(env->get_part_name(), "SU10F256C7");
    EXPECT_EQ(env->get_device_name(), dstr_get_debug_string(device->get_basic_info()->get_device_enum()));
    EXPECT_EQ(env->get_output_path().fullpath(), m_folder + "/output/dbgchip");
}

// A set-up after another project was opened, or after the device manager made another device current,
// reads the new ones: the earlier project's action point and the replaced device are gone.
TEST_F(AsmdbgFrameworkTest, ALaterSetUpFollowsTheProjectAndTheDeviceOpenedSince) {
    open(asmdbg_test::project_text());
    asmdbg_init_debug_env("dbg");
    open(asmdbg_test::project_text("SU10F256C6"));
    asmdbg_init_debug_env("dbg");
    const ASMDBG_DEBUG_ENV* env = ASMDBG_DEBUG_ENV::instance();
    EXPECT_EQ(env->get_atom_netlist(), m_project->get_atom_netlist());
    EXPECT_EQ(env->get_part_name(), "SU10F256C6");
    EXPECT_EQ(env->get_pad_info(), DMGR_UTILITY::get_current_device()->get_pad_info());
}

TEST_F(AsmdbgFrameworkTest, TheAssignedDeviceMustBeAutoOrTheCompiledPartOfItsFamily) {
    const std::pair<const char*, const char*> cases[] = {
        {"auto", nullptr},
        {"AuTo", nullptr},
        {"SU10F256C7", nullptr},
        {"nonsense", "PART_NOT_VALID\n"},
        {"Sundra V", "PART_NOT_VALID\n"},
        {"SU10F256C6", "RUN_WITH_PART\n"},
        // Two parts that differ are refused as such before their families are compared.
        {"KR20F256C6", "RUN_WITH_PART\n"},
    };
    for (const auto& c : cases) {
        open(asmdbg_test::project_text());
        m_project->get_hdb_chip()->get_device()->set_name(c.first);
        if (c.second == nullptr)
            asmdbg_init_debug_env("dbg");
        else
            EXPECT_INTERNAL_ERROR(asmdbg_init_debug_env("dbg"), c.second, "ASMDBG") << c.first;
    }
    // A chip entry whose device names no part has the chip's family: the assigned part's must be it.
    open(asmdbg_test::project_text());
    m_project->get_chip_entry()->set_part_enum(DEV_PART_GENERIC);
    m_project->get_chip_entry()->set_device_name("AUTO");
    m_project->get_hdb_chip()->get_device()->set_name("KR20F256C6");
    EXPECT_INTERNAL_ERROR(asmdbg_init_debug_env("dbg"), "RUN_WITH_FAMILY\n", "ASMDBG");
}

TEST_F(AsmdbgFrameworkTest, AChipEntryWithoutASynthesisedFamilyIsRefused) {
    open(asmdbg_test::project_text());
    m_project->get_chip_entry()->set_user_family_enum(static_cast<DEV_FAMILY_ENUM>(58));
    EXPECT_INTERNAL_ERROR(asmdbg_init_debug_env("dbg"), "ZSYN_NOT_RUN\n", "ASMDBG");
    open(asmdbg_test::project_text());
    m_project->get_facade()->script_name_text("no_such_revision");
    EXPECT_INTERNAL_ERROR(asmdbg_init_debug_env("dbg"), "ZSYN_NOT_RUN\n", "ASMDBG");
}

// The set-up stops at a step that fails, naming it, instead of filling the environment from a project
// it could not open.
TEST_F(AsmdbgFrameworkTest, AFailingSetUpStepStopsTheSetUpNamingTheStep) {
    open(asmdbg_test::project_text());
    framework().set_project_facade(nullptr);
    EXPECT_INTERNAL_ERROR(asmdbg_init_debug_env("dbg"), "The debug set-up step create_facade failed",
                          "ASMDBG");
    EXPECT_NE(ASMDBG_DEBUG_ENV::instance()->get_atom_netlist(), m_project->get_atom_netlist());

    open(asmdbg_test::project_text());
    m_project->get_facade()->script_open_databases(false);
    EXPECT_INTERNAL_ERROR(asmdbg_init_debug_env("dbg"), "The debug set-up step initialize_databases failed",
                          "ASMDBG");
    open(asmdbg_test::project_text());
    framework().script_step_fails("set_assignments", true);
    EXPECT_INTERNAL_ERROR(asmdbg_init_debug_env("dbg"), "The debug set-up step initialize_databases failed",
                          "ASMDBG");
    framework().script_step_fails("set_assignments", false);
    EXPECT_NE(ASMDBG_DEBUG_ENV::instance()->get_atom_netlist(), m_project->get_atom_netlist());
}

TEST_F(AsmdbgFrameworkTest, ProjectAndFocusNamesAreChecked) {
    framework().set_project("");
    EXPECT_TRUE(framework().post_check_arguments());
    framework().set_tcl_mode(false);
    EXPECT_INTERNAL_ERROR(framework().post_check_arguments(), "PROJECT_NAME_REQUIRED", "ASMDBG");
    framework().set_tcl_mode(true);
    framework().set_project("projects/");
    EXPECT_INTERNAL_ERROR(framework().post_check_arguments(), "INVALID_PROJECT_NAME", "ASMDBG");
    framework().set_project("dbg");
    framework().set_cap("dbg/");
    EXPECT_INTERNAL_ERROR(framework().post_check_arguments(), "INVALID_FOCUS_ENTITY_NAME", "ASMDBG");
    framework().set_cap("dbg");
    EXPECT_TRUE(framework().post_check_arguments());
}

TEST_F(AsmdbgFrameworkTest, ExecutePrintsItsLineAndWritesNothing) {
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(framework().execute());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), " _____DBG_____ running asmDBG \n");
    EXPECT_TRUE(framework().write_reports(false, nullptr));
    EXPECT_TRUE(framework().write_databases(false));
    EXPECT_EQ(framework().get_exe_kind(), 5);
}

} // namespace

// The flow "fit_dump" and its FIT and FFIT files.
#include "asmdbg_fixture.h"
#include "zen_commit_kill.h"

#include "asmdbg_debug_env.h"
#include "asmdbg_export.h"

#include "hierbase/hdb_section.h"

#include <fstream>
#include <list>
#include <sstream>

namespace {

using AsmdbgFitDumpTest = asmdbg_test::ASMDBG_TEST;

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void run_fit_dump(std::list<const char*> words) {
    words.push_front("fit_dump");
    asmdbg_run_debug_flow(&words);
}

// Pins as the trimmed names, the clock-pin filter and the direction order need them.
const char* const GOLDEN_PINS =
    R"({"id": 1, "type": "CDB_ATOM_IO_PAD", "name": "a:b:c",
        "hpath": "top|a:b:c", "pin": "input", "location": 1000},
       {"id": 2, "type": "CDB_ATOM_IO_PAD", "name": "dclk",
        "hpath": "top|x:KORVANE_DCLK_0", "pin": "input", "location": 1001},
       {"id": 3, "type": "CDB_ATOM_IO_PAD", "name": "both",
        "hpath": "top|both", "pin": "input", "bits": [5], "location": 1002},
       {"id": 4, "type": "CDB_ATOM_IO_PAD", "name": "io",
        "hpath": "top|io", "pin": "bidir", "location": 1003},
       {"id": 5, "type": "CDB_ATOM_IO_PAD", "name": "dout",
        "hpath": "top|dout", "pin": "output", "location": 1007},)";

TEST_F(AsmdbgFitDumpTest, PinFilesOfADesignAreTheReviewedOnes) {
    open(asmdbg_test::project_text("SU10F256C7", GOLDEN_PINS));
    asmdbg_init_debug_env("dbg");
    run_fit_dump({"-fit", "-ffit"});
    const std::string golden = std::string(ZEN_SOURCE_DIR) + "/tests/golden/asmdbg/";
    EXPECT_EQ(read_file(output("dbgchip.fit")), read_file(golden + "fit_dump.fit"));
    EXPECT_EQ(read_file(output("dbgchip.ffit")), read_file(golden + "fit_dump.ffit"));
}

TEST_F(AsmdbgFitDumpTest, ADesignWithoutPinsGetsHeadersAndEndsOnly) {
    open(asmdbg_test::project_text("SU10F256C7", " "));
    asmdbg_init_debug_env("dbg");
    run_fit_dump({"-ffit", "-fit"});
    EXPECT_EQ(read_file(output("dbgchip.fit")),
              "-- Zentor Prioris-compatible Fit File\n-- Version 1.0.0 Build 100\n\n"
              "CHIP \"dbgchip\"\nBEGIN\n\n\tDEVICE = \"SU10F256C7\";\n\n\nEND;\n");
    EXPECT_EQ(read_file(output("dbgchip.ffit")),
              "// Zentor FullChip-Level Ffit File\n// Version 1.0.0 Build 100\n// Generated on 01/01/2026 "
              "00:00:00\n\n"
              "// CHIP \"dbgchip\"\n// DEVICE = \"SU10F256C7\";\n\n// BEGIN\n// END;");
}

TEST_F(AsmdbgFitDumpTest, OnlyTheFilesAskedForAreWritten) {
    open(asmdbg_test::project_text());
    asmdbg_init_debug_env("dbg");
    run_fit_dump({"-other", "1"});
    EXPECT_FALSE(std::filesystem::exists(output("dbgchip.fit")));
    EXPECT_FALSE(std::filesystem::exists(output("dbgchip.ffit")));

    std::ofstream(output("dbgchip.fit")) << "an earlier FIT file";
    run_fit_dump({"-ffit"});
    EXPECT_EQ(read_file(output("dbgchip.fit")), "an earlier FIT file");
    EXPECT_NE(read_file(output("dbgchip.ffit")).find("\t`define clk ioc_x0_y0_n0\t// INPUT\n"),
              std::string::npos);
}

// Without the environment's atom netlist the flow stops before any file is made, where the files would
// otherwise be opened from an empty output path in the working folder.
TEST_F(AsmdbgFitDumpTest, WithoutASetUpTheFlowStopsBeforeOpeningAFile) {
    ASMDBG_DEBUG_ENV* env = ASMDBG_DEBUG_ENV::instance();
    env->set_atom_netlist(nullptr);
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(m_folder);
    EXPECT_INTERNAL_ERROR(run_fit_dump({"-fit", "-ffit"}), "m_atom_netlist != NULL", "ASMDBG");
    std::filesystem::current_path(here);
    EXPECT_TRUE(std::filesystem::is_empty(m_folder));
}

// The file names come from the chip's name: a name that is not a plain file name is refused.
TEST_F(AsmdbgFitDumpTest, AChipNameOutsideTheOutputFolderIsRefused) {
    open(asmdbg_test::project_text());
    m_project->get_hdb_chip()->set_name("../escape");
    const auto error = zen_test::catch_internal_error([] { asmdbg_init_debug_env("dbg"); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->tag(), "FIO");
    EXPECT_FALSE(std::filesystem::exists(m_folder + "/escape.fit"));
}

TEST_F(AsmdbgFitDumpTest, AFileThatCannotBeMadeStopsTheFlow) {
    open(asmdbg_test::project_text());
    std::ofstream(m_folder + "/output") << "not a folder";
    asmdbg_init_debug_env("dbg");
    EXPECT_INTERNAL_ERROR(run_fit_dump({"-fit"}), "Unable to open FIT file!", "ASMDBG");
    EXPECT_INTERNAL_ERROR(run_fit_dump({"-ffit"}), "Unable to open FFIT file!", "ASMDBG");
}

// The FIT and FFIT files are one unit of the project's output set: a run killed at each step of its commit
// leaves, once the journal is completed, the earlier pair or the new one.
TEST_F(AsmdbgFitDumpTest, TheTwoFilesAreOneUnitWhereverTheRunIsKilled) {
    open(asmdbg_test::project_text());
    asmdbg_init_debug_env("dbg");
    run_fit_dump({"-fit", "-ffit"});
    const std::pair<std::string, std::string> fresh{read_file(output("dbgchip.fit")),
                                                    read_file(output("dbgchip.ffit"))};
    zen_test::expect_one_unit_wherever_killed(m_folder, {output("dbgchip.fit"), output("dbgchip.ffit")}, fresh,
                                              [] { EXPECT_ANY_THROW(run_fit_dump({"-fit", "-ffit"})); });
}

TEST_F(AsmdbgFitDumpTest, APinWithoutAPadOrAPlaceStopsNamingTheCheck) {
    open(asmdbg_test::project_text(
        "SU10F256C7",
        R"({"id": 1, "type": "CDB_ATOM_IO_PAD", "name": "p", "hpath": "top|p", "pin": "input"},)"));
    asmdbg_init_debug_env("dbg");
    EXPECT_INTERNAL_ERROR(run_fit_dump({"-fit"}), "gid != DEV_ILLEGAL_GLOBAL_ID", "ASMDBG");
    std::ofstream(output("dbgchip.fit")) << "kept";
    EXPECT_INTERNAL_ERROR(run_fit_dump({"-fit"}), "gid != DEV_ILLEGAL_GLOBAL_ID", "ASMDBG");
    EXPECT_EQ(read_file(output("dbgchip.fit")), "kept");
}

} // namespace

// What the debug flows' tests share: a compiled project on SU10 opened from text as the host opens one
// (its facade the framework's), the part's device current, and the debug framework pointed at it.
#pragma once

#include "zen_test.h"

#include "asmdbg_main.h"

#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/cmp_project.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "gencore/gen_time.h"

#include <filesystem>
#include <memory>
#include <string>

namespace asmdbg_test {

// Pins of SU10 at pads 0, 1, 7 (gids 1000, 1001, 1007) and a logic cell. "pins" replaces the pin atoms.
inline std::string project_text(const std::string& device = "SU10F256C7", const std::string& pins = "") {
    const std::string default_pins =
        R"({"id": 1, "type": "CDB_ATOM_IO_PAD", "name": "clk",
            "hpath": "top|clk", "pin": "input", "location": 1000},
           {"id": 2, "type": "CDB_ATOM_IO_PAD", "name": "dout",
            "hpath": "top|dout", "pin": "output", "location": 1007},
           {"id": 3, "type": "CDB_ATOM_IO_PAD", "name": "io",
            "hpath": "top|io", "pin": "bidir", "location": 1001},)";
    return R"({"format": 1, "revision": "dbg",
      "chip": {"name": "dbgchip", "family": "Sundra V", "device": ")" +
           device + R"("},
      "atoms": [)" +
           (pins.empty() ? default_pins : pins) +
           R"(
        {"id": 9, "type": "CDB_ATOM_LCELL_COMB", "name": "comb0", "hpath": "top|comb0"}]})";
}

class ASMDBG_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        zen_test::STANDIN_TEST::SetUp();
        m_folder = ::testing::TempDir() + "asmdbg_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        gen_freeze_clock(1767225600); // 01/01/2026 00:00:00
    }
    void TearDown() override {
        framework().set_facade(nullptr);
        framework().set_project_facade(nullptr);
        m_project.reset();
        std::filesystem::remove_all(m_folder);
        zen_test::STANDIN_TEST::TearDown();
    }

    // Opens the project as the host does, with its assigned part chosen as the fit chooses it, and makes
    // the part's device current.
    void open(const std::string& text) {
        std::string error;
        m_project = cmp_open_project_text(text, "", m_folder, &error);
        ASSERT_TRUE(m_project) << error;
        framework().set_facade(nullptr);
        framework().set_project_facade(m_project->get_facade());
        framework().set_cap(m_project->get_revision_name());
        const DEV_PART_ENUM part = m_project->get_assigned_part();
        if (part != DEV_PART_INVALID && part != DEV_PART_GENERIC) {
            m_project->get_chip_entry()->set_part_enum(part);
            ASSERT_TRUE(DMGR_UTILITY::create_device(part));
        }
    }

    static ZASMDBG_FRAMEWORK& framework() { return ZASMDBG_FRAMEWORK::instance(); }
    std::string output(const std::string& file) const { return m_folder + "/output/" + file; }

    std::string m_folder;
    std::unique_ptr<CMP_PROJECT> m_project;
};

} // namespace asmdbg_test

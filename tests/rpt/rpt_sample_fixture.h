// The shipped sample project opened for a report test, with a typical device of its family current.
#pragma once

#include "zen_test.h"

#include "compframe/cmp_project.h"
#include "devicectl/dmgr_utility.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace rpt_test {

// The shipped sample opened from its files, living in a folder of the run's own temporary folder: a report
// run writes the pin-out file into the project's output folder, which must not be the source tree's, nor
// one that the binary's whole and shuffled runs share while they go side by side.
inline std::unique_ptr<CMP_PROJECT> open_sample(std::string* error) {
    const std::string sample = std::string(ZEN_SOURCE_DIR) + "/examples/sample/";
    const auto text_of = [&](const char* name) {
        std::ifstream in(sample + name);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    return cmp_open_project_text(text_of(CMP_PROJECT_FILE_NAME), text_of(CMP_SETTINGS_FILE_NAME),
                                 (std::filesystem::temp_directory_path() / "rpt_sample_project").string(),
                                 error);
}

class SAMPLE_PROJECT_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        std::string error;
        m_project = open_sample(&error);
        ASSERT_NE(m_project, nullptr) << error;
        ASSERT_TRUE(DMGR_UTILITY::create_typical_device(m_project->get_family()));
    }
    void TearDown() override {
        m_project.reset();
        STANDIN_TEST::TearDown();
    }

    std::unique_ptr<CMP_PROJECT> m_project;
};

} // namespace rpt_test

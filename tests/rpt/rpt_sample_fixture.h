// The shipped sample project opened for a report test, with a typical device of its family current.
#pragma once

#include "zen_test.h"

#include "compframe/cmp_project.h"
#include "devicectl/dmgr_utility.h"

#include <memory>
#include <string>

namespace rpt_test {

class SAMPLE_PROJECT_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        std::string error;
        m_project = cmp_open_project(std::string(ZEN_SOURCE_DIR) + "/examples/sample", &error);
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

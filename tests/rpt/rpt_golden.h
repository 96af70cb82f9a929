// Golden files of the report tests: tests/golden/<name>.json, compared byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace rpt_test {

// A text that differs from the golden file fails the test and is left beside the build as
// <name>.actual.<extension>, for review: a changed golden file is reviewed like code.
inline void expect_golden(const std::string& name, const std::string& text,
                          const std::string& extension = "json") {
    const std::string path = std::string(ZEN_SOURCE_DIR) + "/tests/golden/" + name + "." + extension;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream golden;
    golden << in.rdbuf();
    if (golden.str() == text)
        return;
    const std::string actual = name + ".actual." + extension;
    std::ofstream(actual, std::ios::binary) << text;
    ADD_FAILURE() << path << " differs from the report; the report's text is in " << actual;
}

} // namespace rpt_test

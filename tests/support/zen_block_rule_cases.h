// The block-rule cases of the host test tests/hosts/block_rules.tcl, as the module tests read them: the
// row each case breaks and the example it is made from. Header-only.
#pragma once

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zen_test {

// {row, example} of each case, in the file's order: a case opens with a line "    <row> <name> <example> {".
inline std::vector<std::pair<std::string, std::string>> block_rule_cases() {
    std::ifstream in(std::string(ZEN_SOURCE_DIR) + "/tests/hosts/block_rules.tcl");
    std::vector<std::pair<std::string, std::string>> cases;
    const std::regex opening(R"(^    ([a-z0-9_]+) [a-z0-9_]+ ([a-z0-9_]+) \{$)");
    std::string line;
    std::smatch match;
    while (std::getline(in, line))
        if (std::regex_match(line, match, opening))
            cases.emplace_back(match[1], match[2]);
    return cases;
}

} // namespace zen_test

// The check that a run's files are one unit of the project's output set wherever the run is killed: the
// commit's test hook stops the run at each step of its commit, as a kill there would.
#pragma once

#include "compframe/cmp_fit_stamp.h"
#include "filecore/fio_output_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace zen_test {

inline std::size_t& commit_kill_step() {
    static std::size_t s_step = 0;
    return s_step;
}

inline void kill_at_commit_step(std::size_t step) {
    if (step == commit_kill_step())
        throw std::runtime_error("killed");
}

// Runs `run` killed at each step of its commit (0 the journal, 1 and 2 the renames, 3 the journal's
// removal), the pair of files holding earlier texts before each run; once the journal is completed, the
// pair is the earlier one (killed before the journal was in place) or the new one, `fresh`, whole.
template <class RUN_FN>
void expect_one_unit_wherever_killed(const std::filesystem::path& folder,
                                     const std::pair<std::filesystem::path, std::filesystem::path>& files,
                                     const std::pair<std::string, std::string>& fresh, RUN_FN run) {
    auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::pair<std::string, std::string> earlier{"earlier first file", "earlier second file"};
    for (std::size_t step = 0; step <= 3; ++step) {
        std::ofstream(files.first, std::ios::binary) << earlier.first;
        std::ofstream(files.second, std::ios::binary) << earlier.second;
        commit_kill_step() = step;
        fio_set_commit_hook(kill_at_commit_step);
        run();
        fio_set_commit_hook(nullptr);
        std::string error;
        ASSERT_TRUE(cmp_recover_commit(folder.string(), &error)) << step << ": " << error;
        EXPECT_EQ(std::make_pair(read(files.first), read(files.second)), step == 0 ? earlier : fresh)
            << "killed at step " << step;
        EXPECT_FALSE(std::filesystem::exists(folder / "db" / ".fit-commit")) << step;
    }
}

} // namespace zen_test

#include "msgcore/msg_post.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// A shuffled run names its seed before each round, so that a failing order can be run again with
// --gtest_random_seed (the brief output leaves the seed out).
class SHUFFLE_SEED_PRINTER : public ::testing::EmptyTestEventListener {
    void OnTestIterationStart(const ::testing::UnitTest& unit_test, int iteration) override {
        if (GTEST_FLAG_GET(shuffle))
            std::printf("Round %d: cases shuffled with --gtest_random_seed=%d\n", iteration + 1,
                        unit_test.random_seed());
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char** argv) {
    // Tests read the message log; the console stays quiet.
    MSG_LOG::set_console(nullptr);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SHUFFLE_SEED_PRINTER);
    return RUN_ALL_TESTS();
}

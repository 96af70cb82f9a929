#include "msgcore/msg_post.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Tests read the message log; the console stays quiet.
    MSG_LOG::set_console(nullptr);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

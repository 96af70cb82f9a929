// Helpers shared by every test suite.
#pragma once

#include "msgcore/msg_internal_error.h"
#include "msgcore/msg_post.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zen_test {

// Runs fn and returns the internal error it raised, or nothing when it returned.
std::optional<MSG_INTERNAL_ERROR_EXCEPTION> catch_internal_error(const std::function<void()>& fn);

// Checks that fn raises the internal error with this text and module tag.
::testing::AssertionResult raises_internal_error(const std::function<void()>& fn, const std::string& text,
                                                 const std::string& tag);

// The text of the refusal (a std::runtime_error) fn throws; "" when it throws none.
std::string refusal_of(const std::function<void()>& fn);

// The posts recorded since the last call (or the last reset); the log is cleared.
std::vector<MSG_LOG_ENTRY> take_posts();
// The ids of the posts recorded so far, in order.
std::vector<unsigned> posted_ids();
// The debug lines of one module tag recorded so far.
std::vector<std::string> debug_lines_of(const std::string& tag);

// Sets a named switch for the life of the object and restores the earlier state afterwards.
class SCOPED_SWITCH {
public:
    SCOPED_SWITCH(const std::string& name, const std::string& value);
    ~SCOPED_SWITCH();
    SCOPED_SWITCH(const SCOPED_SWITCH&) = delete;
    SCOPED_SWITCH& operator=(const SCOPED_SWITCH&) = delete;

private:
    std::string m_name;
    bool m_had_value;
    std::string m_old_value;
};

// A test whose stand-in state starts and ends clean.
class STANDIN_TEST : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace zen_test

// EXPECT_INTERNAL_ERROR(statement, "text", "TAG")
#define EXPECT_INTERNAL_ERROR(statement, text, tag)                                                          \
    EXPECT_TRUE(::zen_test::raises_internal_error([&]() { statement; }, (text), (tag)))

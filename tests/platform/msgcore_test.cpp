#include "zen_test.h"

#include "msgcore/msg_internal_error.h"
#include "msgcore/msg_post.h"

#include <iostream>
#include <sstream>
#include <vector>

namespace {

const unsigned kIds[] = {500, 501, 502};
const MSG_POST_TYPE kTypes[] = {MSG_POST_TYPE_ERROR, MSG_POST_TYPE_WARNING, MSG_POST_TYPE_INFO};

class MsgcoreTest : public zen_test::STANDIN_TEST {
protected:
    MSG_ID_REGISTRAR m_registrar{kIds, kTypes, 3};
};

// A factory as the libraries write them: warnings ask the index, errors never do.
MSG_POST* make_warning(const char* name) {
    if (MSG_INDEX::get_default_index()->is_suppressed(501))
        return new MSG_W_NULL();
    MSG_POST* msg = new MSG_W(nullptr);
    msg->fill_args("Pin %1!s! is unused/WTEST_UNUSED_PIN", name);
    msg->set_id(501);
    return msg;
}

TEST_F(MsgcoreTest, InternalErrorCarriesItsFourFields) {
    auto error = zen_test::catch_internal_error(
        [] { MSG_INTERNAL_ERROR::report("m_facade != NULL", "RPT", "comp/rpt/rpt_manager.cpp", 42); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text(), "m_facade != NULL");
    EXPECT_EQ(error->tag(), "RPT");
    EXPECT_EQ(error->file(), "comp/rpt/rpt_manager.cpp");
    EXPECT_EQ(error->line(), 42);
}

TEST_F(MsgcoreTest, InternalErrorTextIsNeverAFormat) {
    EXPECT_INTERNAL_ERROR(MSG_INTERNAL_ERROR::report("100%s done %d", "MPP", __FILE__, __LINE__), "100%s done %d",
                          "MPP");
}

TEST_F(MsgcoreTest, CheckMacroReportsTheConditionWithARelativeFile) {
    int* facade = nullptr;
    auto error = zen_test::catch_internal_error([&] { ZEN_CHECK(facade != nullptr, "RPT"); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text(), "facade != nullptr");
    EXPECT_EQ(error->file(), "tests/platform/msgcore_test.cpp");
    EXPECT_GT(error->line(), 0);
}

TEST_F(MsgcoreTest, PlaceholdersFillInAnyOrder) {
    struct CASE {
        const char* literal;
        const char* expected;
    };
    MSG_E two_then_one;
    two_then_one.fill_args("Selected device %2!s! for design \"%1!s!\"/EX_NAME", "top", "PART_A");
    EXPECT_EQ(two_then_one.get_text(), "Selected device PART_A for design \"top\"");
    EXPECT_EQ(two_then_one.get_name(), "EX_NAME");

    MSG_E mixed;
    mixed.fill_args("%2!d! of %1!s! need %3!d! more/EX_MIXED", "pins", 12, -3);
    EXPECT_EQ(mixed.get_text(), "12 of pins need -3 more");

    MSG_E repeated;
    repeated.fill_args("%1!s! and again %1!s!, 100% sure/EX_REPEAT", "x");
    EXPECT_EQ(repeated.get_text(), "x and again x, 100% sure");

    MSG_E slash_in_text;
    slash_in_text.fill_args("a/b path %1!s!/EX_SLASH", "c/d");
    EXPECT_EQ(slash_in_text.get_text(), "a/b path c/d");
    EXPECT_EQ(slash_in_text.get_name(), "EX_SLASH");
}

TEST_F(MsgcoreTest, PostRecordsTopAndSubMessagesAndCountsErrors) {
    auto* top = new MSG_E();
    top->fill_args("Cannot fit %1!s!/ETEST_TOP", "design");
    top->set_id(500);
    auto* sub = new MSG_I();
    sub->fill_args("Tried %1!d! parts/ITEST_SUB", 3);
    sub->set_id(502);
    top->add_msg(sub);
    top->set_hierarchy_path("top|u1");
    std::ostringstream console;
    MSG_LOG::set_console(&console);
    EXPECT_TRUE(top->post());
    MSG_LOG::set_console(nullptr);
    delete top;

    ASSERT_EQ(MSG_LOG::posts().size(), 1u);
    const MSG_LOG_ENTRY& entry = MSG_LOG::posts()[0];
    EXPECT_EQ(entry.id, 500u);
    EXPECT_EQ(entry.type, MSG_POST_TYPE_ERROR);
    EXPECT_EQ(entry.text, "Cannot fit design");
    EXPECT_EQ(entry.hierarchy_path, "top|u1");
    ASSERT_EQ(entry.sub_messages.size(), 1u);
    EXPECT_EQ(entry.sub_messages[0].text, "Tried 3 parts");
    EXPECT_EQ(MSG_LOG::error_count(), 1);
    EXPECT_EQ(console.str(), "Error (500): Cannot fit design\n    Info (502): Tried 3 parts\n");
}

// A name holding a line break or a control character cannot forge a console line: the console writes it
// escaped, the log keeps the text as posted.
TEST_F(MsgcoreTest, TheConsoleWritesControlCharactersOfAMessageEscaped) {
    MSG_E error;
    error.fill_args("Cannot fit %1!s!/ETEST_TOP", "a\nError (500): forged\x01");
    error.set_id(500);
    std::ostringstream console;
    MSG_LOG::set_console(&console);
    EXPECT_TRUE(error.post());
    MSG_LOG::set_console(nullptr);
    EXPECT_EQ(console.str(), "Error (500): Cannot fit a\\nError (500): forged\\u0001\n");
    ASSERT_EQ(MSG_LOG::posts().size(), 1u);
    EXPECT_EQ(MSG_LOG::posts()[0].text, "Cannot fit a\nError (500): forged\x01");
}

TEST_F(MsgcoreTest, SuppressedWarningPostsNothingAndErrorsAlwaysPost) {
    MSG_INDEX::get_default_index()->set_suppressed(501, true);
    MSG_INDEX::get_default_index()->set_suppressed(500, true);
    MSG_POST* warning = make_warning("p1");
    EXPECT_TRUE(warning->is_null());
    EXPECT_EQ(warning->get_id(), 0u);
    EXPECT_FALSE(warning->post());
    delete warning;

    MSG_E error;
    error.fill_args("Bad/ETEST_BAD");
    error.set_id(500);
    EXPECT_TRUE(error.post());
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>{500});
}

TEST_F(MsgcoreTest, PostOfAnUnregisteredOrMistypedIdIsAnInternalError) {
    MSG_E unregistered;
    unregistered.set_id(999);
    EXPECT_INTERNAL_ERROR(unregistered.post(), "Message id 999 is not registered", "MSG");
    MSG_I mistyped;
    mistyped.set_id(500);
    EXPECT_INTERNAL_ERROR(mistyped.post(), "Message id 500 is posted with another post type", "MSG");
    EXPECT_TRUE(MSG_LOG::posts().empty());
}

TEST_F(MsgcoreTest, RegistrarUnregistersAtItsEnd) {
    const unsigned ids[] = {777};
    const MSG_POST_TYPE types[] = {MSG_POST_TYPE_INFO};
    {
        MSG_ID_REGISTRAR registrar(ids, types, 1);
        MSG_POST_TYPE type = MSG_POST_TYPE_ERROR;
        EXPECT_TRUE(msg_get_registered_post_type(777, &type));
        EXPECT_EQ(type, MSG_POST_TYPE_INFO);
    }
    EXPECT_FALSE(msg_get_registered_post_type(777, nullptr));
}

TEST_F(MsgcoreTest, DebugLinesAreRecordedAndShownOnlyUpToThePrintLevel) {
    std::ostringstream console;
    MSG_LOG::set_console(&console);
    msg_local_debug("ZFIT_LEGACY_FLOW", 2, "Work %s.\n", "finished");
    msg_set_debug_print_level(2);
    msg_local_debug("MPP", 2, "select_part() through INI forced device to be %s", "P1");
    MSG_LOG::set_console(nullptr);
    EXPECT_EQ(zen_test::debug_lines_of("ZFIT_LEGACY_FLOW"), std::vector<std::string>{"Work finished."});
    EXPECT_EQ(console.str(), "select_part() through INI forced device to be P1\n");
}

TEST_F(MsgcoreTest, NonFatalInternalErrorReturnsAndIsLogged) {
    MSG_INTERNAL_ERROR::report_and_continue("36 x 36 check", "ASMMAC", __FILE__, __LINE__);
    EXPECT_EQ(MSG_LOG::continued_internal_errors(), std::vector<std::string>{"36 x 36 check"});
}

TEST_F(MsgcoreTest, ListenersSeeEachPostOnceUntilRemoved) {
    std::ostringstream console;
    MSG_LOG::set_console(&console);
    std::vector<std::string> first;
    std::vector<unsigned> second;
    const int a = msg_add_post_listener([&](const MSG_LOG_ENTRY& e) { first.push_back(e.text); });
    const int b = msg_add_post_listener([&](const MSG_LOG_ENTRY& e) { second.push_back(e.id); });
    MSG_E error;
    error.fill_args("Pin %1!s! is shorted/ETEST", "a");
    error.set_id(500);
    auto* sub = new MSG_I();
    sub->fill_args("at pad 3/ITEST");
    sub->set_id(502);
    error.add_msg(sub);
    error.post();
    MSG_W_NULL suppressed;
    suppressed.post();
    msg_remove_post_listener(a);
    MSG_I info;
    info.fill_args("done/ITEST");
    info.set_id(502);
    info.post();
    msg_remove_post_listener(b);
    info.post();
    MSG_LOG::set_console(&std::cout);

    EXPECT_EQ(first, std::vector<std::string>{"Pin a is shorted"}) << "a suppressed form posts nothing";
    EXPECT_EQ(second, (std::vector<unsigned>{500, 502}));
    EXPECT_EQ(MSG_LOG::posts().size(), 3u);
}

} // namespace

// The text edition's whole run: the title once, the menu loop and its
// dispatch, type-ahead across screens, and the end through the exit screen.
#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "tests/support/text_shell_dump.h"
#include "text/text_screens.h"

namespace vellamor {
namespace {

TEST(TextProgram, EnterTypedDuringThePauseShowsInformationAgainAtOnce) {
    HeadlessPlatform h;
    h.input
        .key('x')  // title, then its pause to 2000
        .at(2000)
        .key(key::enter)  // menu: General Information
        .at(2100)
        .key('y')  // the page's key, then its pause to 4100
        .at(3000)
        .key(key::enter)  // typed during the pause: read by the menu
        .at(5000)
        .key('z')  // the page again, pause to 7000
        .at(7000)
        .key(key::escape);  // menu: exit screen, 4000 ms
    const auto end = h.run([](Platform& p) { text::run_program(p); });

    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->status, 0);
    EXPECT_EQ(h.input.now_ms(), 11000);
    EXPECT_EQ(h.input.reads(), 6);
    EXPECT_EQ(screen_dump::cells_text(h.console, 12, 6, 22), "Vellamor - Version 4.0");
}

TEST(TextProgram, TheMenuStartsOnItsFirstEntryAfterEveryScreen) {
    HeadlessPlatform h;
    h.input.key('x')
        .at(2000)
        .extended(scan::down)
        .extended(scan::down)
        .key(key::enter)  // glossary
        .extended(scan::page_down)
        .key(key::escape)
        .key(key::enter)  // General Information, not Glossary
        .key('y')
        .at(4000)
        .extended(scan::f1)  // help
        .key('y')
        .at(6000)
        .key(key::escape);
    const auto end = h.run([](Platform& p) { text::run_program(p); });

    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->status, 0);
    EXPECT_EQ(h.input.now_ms(), 10000);
    EXPECT_EQ(h.input.keys_left(), 0u);
}

}  // namespace
}  // namespace vellamor

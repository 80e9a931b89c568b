#include <gtest/gtest.h>

#include "graphics/shell/shell_screens.h"
#include "tests/support/shell_test_kit.h"

namespace vellamor {
namespace {

TEST(RunProgram, ExitScreenEndsRunWithStatusZero) {
    HeadlessPlatform h;
    h.input.key('x');                   // title; the menu follows at 2000
    h.input.at(2000).key(key::escape);  // exit screen, prompt at 6000
    h.input.at(6000).key('x');
    const auto end = h.run([](GraphicsPlatform& p) { run_program(p); });
    ASSERT_TRUE(end);
    EXPECT_EQ(end->status, 0);
    EXPECT_TRUE(end->report.empty());
    EXPECT_EQ(h.input.now_ms(), 6000);
    EXPECT_FALSE(h.graphics.is_open());
}

// Keys typed while a screen pauses wait for the next screen: an Enter typed
// during the information screen's pause shows it again at once.
TEST(RunProgram, KeysTypedDuringPauseReachNextScreen) {
    HeadlessPlatform h;
    h.input.key('x');                           // title, to the menu at 2000
    h.input.at(2000).key(key::enter).key('y');  // information, its key, pause to 4000
    h.input.at(3000).key(key::enter);           // typed during the pause
    h.input.at(3100).key('z');                  // ends the second visit at once
    h.input.at(3200).key(key::escape);          // the menu after it: exit at 6000
    h.input.at(3300).key('x');                  // typed during the exit screen's pause
    const auto end = h.run([](GraphicsPlatform& p) { run_program(p); });
    ASSERT_TRUE(end);
    EXPECT_EQ(end->status, 0);
    // Title 2000, two visits of 2000 each, the exit screen's 4000.
    EXPECT_EQ(h.input.now_ms(), 10000);
    EXPECT_EQ(h.input.keys_left(), 0u);
}

// After any screen the menu starts again on its first entry.
TEST(RunProgram, MenuStartsOnFirstEntryAfterEachScreen) {
    HeadlessPlatform h;
    h.input.key('x');
    h.input.at(2000).key('2').extended(scan::f1).key('x');  // help from entry 2
    h.input.at(4000).key(key::enter).key('x');              // entry 1 again: information
    h.input.at(6000).key(key::escape).key('x');
    const auto end = h.run([](GraphicsPlatform& p) { run_program(p); });
    ASSERT_TRUE(end);
    EXPECT_EQ(end->status, 0);
    EXPECT_EQ(h.input.now_ms(), 10000);
}

TEST(RunProgram, NoGraphicsEndsAtTitle) {
    HeadlessPlatform h;
    h.display.available = false;
    const auto end = h.run([](GraphicsPlatform& p) { run_program(p); });
    ASSERT_TRUE(end);
    EXPECT_EQ(end->status, 1);
    EXPECT_EQ(end->report, "ERROR #2 Trying to initialize graphics!");
}

}  // namespace
}  // namespace vellamor

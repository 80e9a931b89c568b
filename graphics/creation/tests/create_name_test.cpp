// The name entry of the creation screen.

#include <gtest/gtest.h>

#include "tests/support/create_test_support.h"
#include "graphics/kit/creation_screen.h"
#include "graphics/creation/name_entry.h"
#include "graphics/kit/start_graphics.h"

namespace vellamor {
namespace {

using testing::count_pixels;

std::string enter(HeadlessPlatform& h) {
    std::string name;
    EXPECT_FALSE(h.run([&](Platform& p) {
                      start_graphics(p);
                      draw_creation_frame(*p.graphics);
                      name = enter_name(p);
                  }).has_value());
    return name;
}

TEST(CreateName, ThirtyKeysKeepTwentyFiveAndCellTwentySixShowsTheLast) {
    HeadlessPlatform h;
    h.input.type("abcdefghijklmnopqrstuvwxyz0123");
    try {
        enter(h);
    } catch (const ScriptExhausted&) {
    }
    // Cell 26 at x 460 shows the last key alone: each key there erased the one before.
    EXPECT_EQ(testing::differences(h.graphics, {458, 274, 472, 296}, {460, 278}, "3", 6), 0);

    HeadlessPlatform done;
    done.input.type("abcdefghijklmnopqrstuvwxyz0123").key(key::enter);
    EXPECT_EQ(enter(done), "abcdefghijklmnopqrstuvwxy");
}

TEST(CreateName, BackspaceOnAnEmptyNameOnlyBeeps) {
    HeadlessPlatform h;
    h.input.key(key::backspace)
        .type("ab")
        .key(key::backspace)
        .key(key::backspace)
        .key(key::backspace);
    h.input.type("Jo").key(key::enter);
    EXPECT_EQ(enter(h), "Jo");
    EXPECT_EQ(h.console.bell_count(), 2);
}

TEST(CreateName, ControlCodesDeleteAndExtendedKeysNeverReachTheName) {
    HeadlessPlatform h;
    h.input.key('A').key(key::escape).key(9).key(10).key(26).key(127).key(1);
    h.input.extended(scan::up).extended(scan::f1).key(0x82).key(' ').key('z').key(key::enter);
    EXPECT_EQ(enter(h), std::string("A\x82 z"));
}

TEST(CreateName, TheBoxGivesWayToTheNameAtTheTop) {
    HeadlessPlatform h;
    h.input.type("Ned").key(key::enter);
    enter(h);
    EXPECT_EQ(count_pixels(h.graphics, {200, 260, 487, 309}, 4), 0);
    EXPECT_GT(count_pixels(h.graphics, {100, 58, 140, 72}, 15), 0);
    EXPECT_GT(count_pixels(h.graphics, {50, 58, 95, 72}, 11), 0);
}

}  // namespace
}  // namespace vellamor

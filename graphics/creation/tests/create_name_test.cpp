// The name entry of the creation screen.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "graphics/creation/name_entry.h"
#include "graphics/kit/creation_screen.h"
#include "graphics/kit/start_graphics.h"
#include "tests/support/create_test_support.h"
#include "tests/support/shell_test_kit.h"

namespace vellamor {
namespace {

using testing::count_pixels;

// Draws the creation frame, runs the name entry on the script in h and returns the finished name.
// When the keys run out before Enter, ScriptExhausted passes through here and no name comes back;
// a test that needs just the screen catches it and then reads h.graphics.
std::string enter(HeadlessPlatform& h) {
    std::string name;
    EXPECT_FALSE(h.run([&](GraphicsPlatform& p) {
                      start_graphics(p);
                      draw_creation_frame(p.graphics);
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
    // Cell 26 shows the last key alone: each key there erased the one before.
    const Point last = name_cell_at(name_cells);
    EXPECT_EQ(
        testing::differences(h.graphics, {last.x - 2, name_field.y1, last.x + 12, name_field.y2},
                             last, "3", 6),
        0);

    HeadlessPlatform done;
    // The same 30 keys with Enter: a to y fill cells 1 to 25, while z, 0, 1, 2 and 3 take turns in
    // cell 26, which is left out of the name.
    done.input.type("abcdefghijklmnopqrstuvwxyz0123").key(key::enter);
    EXPECT_EQ(enter(done), "abcdefghijklmnopqrstuvwxy");
}

TEST(CreateName, BackspaceOnAnEmptyNameOnlyBeeps) {
    HeadlessPlatform h;
    // The first Backspace beeps; after "ab" two more empty the name and the next one beeps again,
    // hence two bells. "Jo" then starts from the first cell.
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
    // Escape and line feed must not end the entry: the keys queued after them still have to
    // arrive.
    h.input.key('A').key(key::escape).key(9).key(10).key(26).key(127).key(1);
    h.input.extended(scan::up).extended(scan::f1).key(0x82).key(' ').key('z').key(key::enter);
    // Four characters remain: A, 0x82, the space and z. The space also ends the hex escape, which
    // would otherwise take in hex digits after it.
    EXPECT_EQ(enter(h), std::string("A\x82 z"));
}

TEST(CreateName, TheBoxGivesWayToTheNameAtTheTop) {
    HeadlessPlatform h;
    h.input.type("Ned").key(key::enter);
    enter(h);
    EXPECT_EQ(
        count_pixels(h.graphics, {name_box.x1, name_box.y1, name_box.x2 + 7, name_box.y2 + 7}, 4),
        0);
    EXPECT_GT(count_pixels(h.graphics, testing::line_area(creation_text, name_at, 140), 15), 0);
    EXPECT_GT(count_pixels(h.graphics, testing::line_area(creation_text, name_label.at, 95), 11),
              0);
}

// What erasing a cell leaves: the red box around the field must be as it was
// before anything was typed, whatever the characters' strokes reach.
TEST(CreateName, ErasedCellsLeaveTheBoxAsItWas) {
    // Counts the box's own colour outside the field. A stroke that spills over the field's edge
    // lowers the count, and so does black used to erase it.
    const auto red_box_pixels = [](const GraphicsLayer& g) {
        int n = 0;
        for (int y = name_box.y1; y <= name_box.y2; ++y)
            for (int x = name_box.x1; x <= name_box.x2; ++x) {
                const bool in_field = x >= name_field.x1 && x <= name_field.x2 &&
                                      y >= name_field.y1 && y <= name_field.y2;
                if (!in_field) n += g.pixel(g.shown_page(), x, y) == menu_colour;
            }
        return n;
    };
    // The page is returned by value, so it outlives the platform it was drawn on.
    const auto after = [](const std::function<void(ScriptedInput&)>& keys) {
        HeadlessPlatform h;
        keys(h.input);
        try {
            enter(h);
        } catch (const ScriptExhausted&) {
        }
        return h.graphics.page(h.graphics.shown_page());
    };
    HeadlessPlatform empty;
    try {
        enter(empty);
    } catch (const ScriptExhausted&) {
    }
    const int untouched = red_box_pixels(empty.graphics);
    struct Case {
        const char* what;
        std::function<void(ScriptedInput&)> keys;
    };
    const std::vector<Case> cases{
        {"Backspace over capitals, brackets and descenders",
         [](ScriptedInput& in) {
             // Thirteen characters, so the thirteen Backspaces empty the name with none to spare.
             in.type("Tg(/[|]{}$#Qj");
             for (int i = 0; i < 13; ++i) in.key(key::backspace);
         }},
        {"the 26th cell replaced by each key",
         [](ScriptedInput& in) { in.type("ABCDEFGHIJKLMNOPQRSTUVWXYZ(/[|gjT#"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessPlatform h;
        c.keys(h.input);
        try {
            enter(h);
        } catch (const ScriptExhausted&) {
        }
        // Only the box is compared, because the second case ends with 25 letters and a "#" still
        // in the field.
        EXPECT_EQ(red_box_pixels(h.graphics), untouched);
    }
    // Backspacing everything gives back the empty field exactly.
    EXPECT_EQ(after(cases[0].keys), empty.graphics.page(empty.graphics.shown_page()));
}

}  // namespace
}  // namespace vellamor

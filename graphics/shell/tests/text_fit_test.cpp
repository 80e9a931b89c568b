// Every text of the shell screens stays inside the box it is written in,
// measured by the pixels the text really covers (descenders included).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/shell/shell_texts.h"
#include "tests/support/shell_test_kit.h"

namespace vellamor {
namespace {

struct Placed {
    int font_number, size, x, y;
    std::string text;
    Box box;  // the box whose inside must hold the text
};

// The pixels the text covers when drawn alone at (x, y); empty text gives x1 > x2.
Box ink_box(const Placed& t) {
    HeadlessDisplay display;
    GraphicsLayer g{display};
    g.open_graphics();
    g.set_text_style(t.font_number, 0, t.size);
    g.set_colour(15);
    g.draw_text(t.x, t.y, t.text);
    Box ink{GraphicsLayer::width, GraphicsLayer::height, -1, -1};
    for (int y = 0; y < GraphicsLayer::height; ++y)
        for (int x = 0; x < GraphicsLayer::width; ++x)
            if (g.pixel(0, x, y) == 15) {
                ink.x1 = std::min(ink.x1, x);
                ink.y1 = std::min(ink.y1, y);
                ink.x2 = std::max(ink.x2, x);
                ink.y2 = std::max(ink.y2, y);
            }
    return ink;
}

// Strictly inside: a stroke on the outline would break the box's edge.
Box inner(Box b) { return {b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1}; }

std::vector<Placed> shell_texts() {
    std::vector<Placed> all;
    const Box whole_screen{-1, -1, GraphicsLayer::width, GraphicsLayer::height};

    // Main menu.
    const Box menu_box{195, 70, 445, 250};
    all.push_back({font::triplex, 1, 18, 12, "Press F1 for Help", {9, 9, 186, 43}});
    all.push_back({font::triplex, 1, 482, 23, "ESC to Exit", {470, 19, 596, 53}});
    all.push_back({font::small, 6, 78, 290, menu_credit, {70, 280, 570, 320}});
    all.push_back({font::small, 6, 82, 293, menu_credit, {70, 280, 570, 320}});
    for (const char* credit : menu_credits) {
        all.push_back({font::small, 6, 78, 290, credit, {70, 280, 570, 320}});
        all.push_back({font::small, 6, 82, 293, credit, {70, 280, 570, 320}});
    }
    int row = 80;
    for (const char* label : {"General Information", "Create a Character", "Glossary"}) {
        all.push_back({font::sans_serif, 2, 217, row, label, menu_box});
        row += 35;
    }

    // Page frame, information and help.
    for (const char* caption : {"Information", "Help Screen"}) {
        all.push_back({font::small, 7, 16, 9, caption, {2, 2, 152, 40}});
        all.push_back({font::small, 7, 19, 11, caption, {2, 2, 152, 40}});
    }
    for (const PlacedText& t : frame_credit) {
        all.push_back({font::small, 6, t.at.x, t.at.y, t.text, {370, 15, 607, 92}});
        all.push_back({font::small, 6, t.at.x + 2, t.at.y + 1, t.text, {370, 15, 607, 92}});
    }
    // The credit box, drawn after the body box, covers its top right corner
    // down to its shadow's last row; the body lines beside it end before it.
    const auto body_box = [](const PlacedText& t) {
        return t.at.y <= 99 ? Box{40, 50, 370, 305} : Box{40, 50, 540, 305};
    };
    for (const PlacedText& t : information_body)
        all.push_back({font::small, 5, t.at.x, t.at.y, t.text, body_box(t)});
    for (const PlacedText& t : help_body) all.push_back({font::small, 5, t.at.x, t.at.y, t.text, body_box(t)});
    all.push_back({font::sans_serif, 1, 243, 322, "Press a key. . .", whole_screen});

    // Exit screen.
    for (std::size_t i = 0; i < exit_texts.size(); ++i) {
        const PlacedText& t = exit_texts[i];
        const Box box = i < 3 ? Box{80, 40, 337, 117} : Box{90, 160, 360, 256};
        all.push_back({font::small, 6, t.at.x, t.at.y, t.text, box});
    }

    // Title: every text on the screen, and the lines of the lower half clear of each other.
    all.push_back({font::gothic, 7, 216, 15, "Dungeons", whole_screen});
    all.push_back({font::gothic, 7, 239, 62, "Dragons", whole_screen});
    all.push_back({font::gothic, 15, 162, 15, "&", whole_screen});
    all.push_back({font::sans_serif, 5, 125, 150, "Character Generator", {-1, 140, 640, 220}});
    all.push_back({font::sans_serif, 2, 126, 20, "Advanced", whole_screen});
    all.push_back({font::sans_serif, 2, 270, 220, "Version 4.1", {-1, 200, 640, 238}});
    all.push_back({font::sans_serif, 2, 250, 240, "(EGA Graphics)", {-1, 232, 640, 270}});
    all.push_back({font::sans_serif, 2, 361, 126, "2nd Edition", whole_screen});
    for (const PlacedText& t : title_credit)
        all.push_back({font::default8x8, 1, t.at.x, t.at.y, t.text, whole_screen});
    return all;
}

TEST(ShellTexts, EveryTextStaysInsideItsBox) {
    for (const Placed& t : shell_texts()) {
        const Box ink = ink_box(t);
        ASSERT_LE(ink.x1, ink.x2) << "nothing drawn for \"" << t.text << "\"";
        EXPECT_TRUE(testing::inside(ink, inner(t.box)))
            << "\"" << t.text << "\" covers (" << ink.x1 << ", " << ink.y1 << ")-(" << ink.x2
            << ", " << ink.y2 << "), box (" << t.box.x1 << ", " << t.box.y1 << ")-(" << t.box.x2
            << ", " << t.box.y2 << ")";
    }
}

// The information body's lines are 15 pixels apart and must not touch.
TEST(ShellTexts, BodyLinesDoNotOverlap) {
    for (std::size_t i = 0; i + 1 < information_body.size(); ++i) {
        const PlacedText& t = information_body[i];
        const Box ink = ink_box({font::small, 5, t.at.x, t.at.y, t.text, {}});
        EXPECT_LT(ink.y2, information_body[i + 1].at.y) << t.text;
    }
}

TEST(ShellTexts, InformationLinesFollowTheLayout) {
    for (std::size_t i = 0; i < information_body.size(); ++i) {
        const PlacedText& t = information_body[i];
        const std::string text = t.text;
        const bool opens_paragraph = i == 0 || i == 7;
        EXPECT_LE(text.size(), 62u) << text;
        EXPECT_EQ(t.at.y, 58 + 15 * static_cast<int>(i));
        EXPECT_EQ(t.at.x, opens_paragraph ? 58 : 55) << text;
        EXPECT_EQ(text.rfind("   ", 0) == 0, opens_paragraph) << text;
    }
}

}  // namespace
}  // namespace vellamor

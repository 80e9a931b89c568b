// Every text of the shell screens stays inside the box it is written in,
// measured by the pixels the text really covers (descenders included), at
// the places and in the styles the screens draw them from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/kit/key_prompt.h"
#include "graphics/shell/shell_texts.h"
#include "tests/support/shell_test_kit.h"

namespace vellamor {
namespace {

using testing::ink_box;
using testing::ink_inside_holder;

// Every text with each of its grey layers.
std::vector<PlacedText> shell_texts() {
    std::vector<PlacedText> all;
    const auto with_layers = [&all](const PlacedText& t, std::span<const Point> layers) {
        all.push_back(t);
        for (Point d : layers) all.push_back(shifted(t, d.x, d.y));
    };
    for (const TitleText& t : title_texts) all.push_back(t.placed);
    all.push_back(title_edition_face.placed);
    all.insert(all.end(), title_credit.begin(), title_credit.end());

    all.push_back(help_hint);
    all.push_back(exit_hint);
    for (const PlacedText& credit : menu_credits) with_layers(credit, menu_credit_layers);
    constexpr std::array<Point, 2> label_layers{{{1, 0}, {2, 0}}};
    for (const PlacedText& label : menu_labels) with_layers(label, label_layers);

    for (const PlacedText& caption : {information_caption, help_caption})
        with_layers(caption, three_grey_layers);
    for (const PlacedText& t : frame_credit) with_layers(t, std::array{frame_credit_layer});
    all.insert(all.end(), information_body.begin(), information_body.end());
    all.insert(all.end(), help_body.begin(), help_body.end());
    with_layers(key_prompt, three_grey_layers);

    all.insert(all.end(), exit_texts.begin(), exit_texts.end());
    return all;
}

TEST(ShellTexts, EveryTextStaysInsideItsBox) {
    for (const PlacedText& t : shell_texts()) EXPECT_TRUE(ink_inside_holder(t));
}

// The information body's lines are 15 pixels apart and must not touch.
TEST(ShellTexts, BodyLinesDoNotOverlap) {
    for (std::size_t i = 0; i + 1 < information_body.size(); ++i) {
        const Box ink = ink_box(information_body[i]);
        EXPECT_LT(ink.y2, ink_box(information_body[i + 1]).y1) << information_body[i].text;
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

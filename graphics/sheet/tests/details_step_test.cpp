// The details step on the creation screen: QELTEMP in, alignment menu, QELTEMP out.

#include "graphics/sheet/details_step.h"

#include <gtest/gtest.h>

#include <optional>

#include "graphics/kit/creation_screen.h"
#include "graphics/kit/start_graphics.h"
#include "rules/details_rules.h"
#include "rules/races.h"
#include "rules/records.h"
#include "tests/support/create_test_support.h"

namespace vellamor {
namespace {

using testing::count_pixels;

// Only the class, Strength and race vary; the other scores are fixed. The name knows two races:
// every index but Human is called "Halfling".
DetailsRequest request_for(int class_code, int strength, int race = Human) {
    DetailsRequest r;
    r.Strength = static_cast<std::int16_t>(strength);
    r.Intelligence = 12;
    r.Wisdom = 13;
    r.Dexterity = 14;
    r.Constitution = 16;
    r.Charisma = 17;
    r.RaceIndex = static_cast<std::int16_t>(race);
    r.ClassIndex = static_cast<std::int16_t>(class_code);
    r.RaceName = race == Human ? "Human" : "Halfling";
    return r;
}

// Runs the step on the creation screen; returns its outcome (none when the keys ran out).
std::optional<StepOutcome> run_step(HeadlessPlatform& h, const DetailsRequest& request) {
    write_details_request(h.files, request);
    std::optional<StepOutcome> result;
    // A script without enough keys ends in an exception thrown through run. It is caught here so
    // that the test fails on an empty result instead of breaking off.
    try {
        h.run([&](GraphicsPlatform& p) {
            start_graphics(p);
            draw_creation_frame(p.graphics);
            // Set only when the step returns, so a run that ends early leaves the result empty
            // too.
            result = details_step(p);
        });
    } catch (const ScriptExhausted&) {
    }
    return result;
}

// Meant for after a choice: until then the same file still holds the request.
DetailsReply reply_read(HeadlessPlatform& h) {
    int error = 0;
    return parse_details_reply(h.file_bytes("QELTEMP"), 50, error);
}

// Each case starts on the first allowed alignment and ends with Enter. The Bard starts at Lawful
// Neutral, as Lawful Good is forbidden, and Up from there wraps round to Chaotic Neutral, passing
// over Chaotic Evil. The Paladin has one entry, so the arrows lead back to it. Ordinary characters
// such as "2" leave the cursor where it was.
TEST(DetailsStep, AlignmentCursorsFollowTheClass) {
    struct Case {
        int class_code;
        const char* keys;  // "u" Up arrow, "d" Down arrow, others as typed
        const char* chosen;
    };
    const std::vector<Case> cases{
        {29, "", "Lawful Neutral"},  // Bard: LG, LE, CG, CE forbidden
        {29, "d", "Neutral Good"},    {29, "u", "Chaotic Neutral"},
        {29, "2~", "Lawful Neutral"}, {9, "", "Lawful Good"},      // Paladin: only Lawful Good
        {9, "ud8`", "Lawful Good"},   {28, "", "Lawful Neutral"},  // Thief
        {10, "u", "Chaotic Evil"},                                 // Ranger: all nine
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.class_code) + " " + c.keys);
        HeadlessPlatform h;
        for (const char* k = c.keys; *k; ++k) {
            if (*k == 'u')
                h.input.extended(scan::up);
            else if (*k == 'd')
                h.input.extended(scan::down);
            else
                h.input.key(*k);
        }
        h.input.extended(scan::f1).key(key::enter);  // another extended key changes nothing
        // Also proves that the script reached Enter with the menu still open.
        ASSERT_EQ(run_step(h, request_for(c.class_code, 12)), StepOutcome::chosen);
        EXPECT_EQ(reply_read(h).AlignmentName, c.chosen);
    }
}

TEST(DetailsStep, TheReplyHoldsTheRulesRollsAndTheChosenAlignment) {
    HeadlessPlatform h;
    h.input.key(key::enter);
    const DetailsRequest request = request_for(1, 18);
    // A copy of the generator taken before the run gives the same rolls again. This holds only
    // while nothing draws from h.random ahead of the step's own roll.
    Random same = h.random;
    ASSERT_EQ(run_step(h, request), StepOutcome::chosen);
    DetailsReply expected = roll_details(request, same);
    // The roll leaves the name to the menu; Enter alone takes the first entry.
    expected.AlignmentName = "Lawful Good";
    // Comparing the whole file covers every field of the reply at once.
    EXPECT_EQ(h.file_bytes("QELTEMP"), format_details_reply(expected));
    // Without a percentile the pixel check below would have nothing to find.
    ASSERT_GT(expected.ExceptionalStr, 0);
    // The percentile stays beside the Strength score; the menu gives way to "Align:".
    EXPECT_GT(count_pixels(h.graphics, {130, 110, 165, 123}, 15), 0);
    // The area reaches 7 pixels past the menu box, so its shadow is covered too.
    EXPECT_EQ(count_pixels(h.graphics, {170, 115, 327, 252}, 4), 0);
    EXPECT_GT(count_pixels(h.graphics, {340, 110, 395, 123}, 11), 0);
    EXPECT_GT(count_pixels(h.graphics, {400, 110, 500, 123}, 15), 0);
}

TEST(DetailsStep, EscapeKeepsTheRequestAndErasesWhatTheStepDrew) {
    HeadlessPlatform h;
    // Moving first has entries repainted in other colours before Escape, so the erasing must cover
    // these as well.
    h.input.extended(scan::down).key(key::escape);
    const DetailsRequest request = request_for(11, 18);  // a Mage gets a percentile too
    ASSERT_EQ(run_step(h, request), StepOutcome::back);
    // The bytes are still those of the request, so the step wrote no reply.
    EXPECT_EQ(h.file_bytes("QELTEMP"), format_details_request(request));
    // Takes in the percentile on the left as well as the menu and its shadow.
    const Box drawn{130, 105, 330, 255};
    for (int colour : {4, 3, 7, 9, 15})
        EXPECT_EQ(count_pixels(h.graphics, drawn, colour), 0) << colour;
}

// The first pair falls short by its score alone; the second has the score of 18 and is held back
// by race.
TEST(DetailsStep, NoPercentileBelowEighteenOrForAHalfling) {
    for (const auto& [strength, race] : {std::pair{17, int{Human}}, std::pair{18, int{Halfling}}}) {
        HeadlessPlatform h;
        h.input.key(key::enter);
        ASSERT_EQ(run_step(h, request_for(1, strength, race)), StepOutcome::chosen);
        EXPECT_EQ(reply_read(h).ExceptionalStr, 0);
        // A percentile of 0 must leave the place beside the score empty, not show "0%".
        EXPECT_EQ(count_pixels(h.graphics, {130, 108, 168, 125}, 15), 0);
    }
}

// No keys are scripted either, so the run must end at the missing file, before the menu asks for
// one.
TEST(DetailsStep, AMissingRequestEndsTheRun) {
    HeadlessPlatform h;
    const auto end = h.run([](GraphicsPlatform& p) {
        start_graphics(p);
        details_step(p);
    });
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->status, 2);
}

}  // namespace
}  // namespace vellamor

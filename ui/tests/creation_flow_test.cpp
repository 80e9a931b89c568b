/*
 * Checks the order of the character creation steps, the keys of the method screen and the
 * alignment length of each edition. The order is tested one move at a time through
 * next_creation_step, then as a whole run through run_creation_flow, whose callback plays the
 * screens from a fixed list of outcomes. Both calls need the edition, because Back from the sex
 * step leads to a different step in each.
 */
#include "ui/creation_flow.h"

#include <gtest/gtest.h>

#include <vector>

namespace vellamor {
namespace {

using S = CreationStep;
using O = StepOutcome;

// Every step and outcome the screens give, with the next step in each edition.
TEST(CreationFlow, TheTransitionTable) {
    struct Case {
        S step;
        O outcome;
        // The next step expected in each edition. Both are checked for each row, so a row with
        // equal values also proves that the editions agree there.
        S graphics, text;
    };
    const Case cases[] = {
        {S::method, O::chosen, S::roll, S::roll},
        {S::method, O::back, S::done, S::done},
        {S::roll, O::chosen, S::race, S::race},
        {S::race, O::chosen, S::class_menu, S::class_menu},
        {S::race, O::reroll, S::roll, S::roll},
        {S::race, O::back, S::method, S::method},
        {S::class_menu, O::chosen, S::details, S::details},
        {S::class_menu, O::back, S::race, S::race},
        {S::details, O::chosen, S::sex, S::sex},
        {S::details, O::back, S::class_menu, S::class_menu},
        {S::sex, O::chosen, S::finish, S::finish},
        // The editions' one difference in the chain.
        {S::sex, O::back, S::details, S::roll},
        {S::finish, O::chosen, S::done, S::done},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(next_creation_step(c.step, c.outcome, Edition::graphics), c.graphics)
            << static_cast<int>(c.step) << " " << static_cast<int>(c.outcome);
        EXPECT_EQ(next_creation_step(c.step, c.outcome, Edition::text), c.text)
            << static_cast<int>(c.step) << " " << static_cast<int>(c.outcome);
    }
}

TEST(CreationFlow, RunsTheStepsTheOutcomesLeadTo) {
    // Back out of the class menu, reroll, then on to the end; in the text
    // edition ESC in the sex menu rolls again.
    const std::vector<O> outcomes{O::chosen, O::chosen, O::chosen, O::back,  O::reroll, O::chosen,
                                  O::chosen, O::chosen, O::chosen, O::back,  O::chosen, O::chosen,
                                  O::chosen, O::chosen, O::chosen, O::chosen};
    std::vector<S> steps;
    std::size_t next = 0;
    // The callback notes the step it is asked for and answers with the next outcome. The tenth
    // outcome is Back at the sex step, which leads to roll here; the sixteenth, chosen at finish,
    // leads to done, which ends the run without reaching the callback. A seventeenth call would
    // make at() throw.
    run_creation_flow(Edition::text, [&](S step) {
        steps.push_back(step);
        return outcomes.at(next++);
    });
    const std::vector<S> expected{S::method,     S::roll,    S::race, S::class_menu,
                                  S::race,       S::roll,    S::race, S::class_menu,
                                  S::details,    S::sex,     S::roll, S::race,
                                  S::class_menu, S::details, S::sex,  S::finish};
    EXPECT_EQ(steps, expected);
}

TEST(CreationFlow, TheMethodScreenTakesOneToFiveAndEscape) {
    for (int method = 1; method <= 5; ++method) {
        const auto m = method_key({'0' + method, false});
        // ASSERT leaves the test on an empty result, before the lines below dereference it.
        ASSERT_TRUE(m);
        EXPECT_EQ(m->outcome, O::chosen);
        EXPECT_EQ(m->method, method);
    }
    EXPECT_EQ(method_key({key::escape, false})->outcome, O::back);
    // The digits only as characters: scan code 50 is not "2".
    for (const KeyPress k : {KeyPress{'0', false}, KeyPress{'6', false}, KeyPress{'2', true},
                             KeyPress{key::enter, false}})
        EXPECT_FALSE(method_key(k)) << k.code;
}

TEST(CreationFlow, TheEditionsKeepTheirAlignmentLengths) {
    EXPECT_EQ(creation_rules_of(Edition::graphics).alignment_capacity, 50u);
    EXPECT_EQ(creation_rules_of(Edition::text).alignment_capacity, 255u);
}

}  // namespace
}  // namespace vellamor

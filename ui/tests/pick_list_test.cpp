#include "ui/pick_list.h"

#include <gtest/gtest.h>

namespace vellamor {
namespace {

constexpr KeyPress ext(int scan_code) {
    return {scan_code, true};
}
constexpr KeyPress chr(int code) {
    return {code, false};
}

const std::vector<std::string> races{"*warf", "Elf", "*nome", "*alfElf", "Halfling", "Human"};

TEST(PickList, OpensOnTheFirstEntryThatCanBeTaken) {
    EXPECT_EQ(pick_list_at_first(races).cursor, 2);
    EXPECT_EQ(pick_list_at_first({"*a", "*b"}).cursor, 0);
}

TEST(PickList, KeysByTheListsData) {
    enum Kind { plain, rerolls, repaints };
    struct Case {
        Kind kind;
        int at;
        KeyPress key;
        PickAction action;
        int to;
    };
    const Case cases[] = {
        {plain, 2, ext(scan::down), PickAction::moved, 5},
        {plain, 2, ext(scan::up), PickAction::moved, 6},
        {plain, 6, chr('2'), PickAction::moved, 2},
        {plain, 5, chr('~'), PickAction::moved, 2},
        {plain, 5, chr(key::enter), PickAction::chosen, 5},
        {plain, 5, chr(key::escape), PickAction::back, 5},
        // R rerolls only in a list that rerolls (the race menu).
        {plain, 5, chr('R'), PickAction::none, 5},
        {rerolls, 5, chr('R'), PickAction::reroll, 5},
        {rerolls, 5, chr('r'), PickAction::reroll, 5},
        // Any other extended key shows the highlight again only in a list
        // that asks for it (the alignment menu).
        {plain, 5, ext(scan::f1), PickAction::none, 5},
        {repaints, 5, ext(scan::f1), PickAction::repainted, 5},
        {repaints, 5, chr('x'), PickAction::none, 5},
        // A scan code is never its character: extended 13 is not Enter.
        {plain, 5, ext(key::enter), PickAction::none, 5},
    };
    for (const Case& c : cases) {
        PickList list = pick_list_at_first(races);
        list.cursor = c.at;
        list.rerolls = c.kind == rerolls;
        list.repaints_on_other_key = c.kind == repaints;
        const PickOutcome o = pick_key(list, c.key);
        EXPECT_EQ(o.action, c.action) << c.kind << " " << c.at << " " << c.key.code;
        EXPECT_EQ(list.cursor, c.to) << c.kind << " " << c.at << " " << c.key.code;
        if (o.action == PickAction::moved) {
            EXPECT_EQ(o.from, c.at);
        }
    }
}

TEST(PickList, WithNothingToTakeOnlyEscapeIsRead) {
    PickList list = pick_list_at_first({"*a", "*b", "*c"});
    list.cursor = 1;
    for (const KeyPress k : {ext(scan::down), chr(key::enter), chr('2')})
        EXPECT_EQ(pick_key(list, k).action, PickAction::none) << k.code;
    EXPECT_EQ(pick_key(list, chr(key::escape)).action, PickAction::back);
}

TEST(ClassCursorMemory, EscapeRemembersTheCursorForItsRace) {
    std::vector<std::string> classes(29, "Fighter");
    classes[0] = "*Paladin";
    ClassCursorMemory memory;
    EXPECT_EQ(memory.opening(6, classes), 2);  // entry 1 cannot be taken

    memory.note(PickAction::moved, 7, 6);
    memory.note(PickAction::back, 7, 6);
    EXPECT_EQ(memory.opening(6, classes), 7);
    EXPECT_EQ(memory.opening(2, classes), 2);  // another race opens at the top

    // Enter keeps the chosen entry for a return from the details step.
    memory.note(PickAction::chosen, 9, 6);
    EXPECT_EQ(memory.opening(6, classes), 9);

    // A remembered entry the new scores rule out moves on to the next one.
    classes[8] = "*Ranger";
    EXPECT_EQ(memory.opening(6, classes), 10);

    // A roll forgets it.
    memory = ClassCursorMemory{};
    EXPECT_EQ(memory.opening(6, classes), 2);
}

TEST(ClassCursorMemory, ChosenWithoutAnEscapeIsNotKept) {
    const std::vector<std::string> classes(29, "Fighter");
    ClassCursorMemory memory;
    memory.note(PickAction::chosen, 9, 6);
    EXPECT_EQ(memory.opening(6, classes), 1);
}

}  // namespace
}  // namespace vellamor

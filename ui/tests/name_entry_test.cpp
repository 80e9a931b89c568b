/*
 * Types keys into a NameEntry through name_key and checks the returned outcome with the name and
 * cell the field then holds. The field carries its state from key to key, so the test of keys that
 * are not taken makes a new one for each.
 */
#include "ui/name_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellamor {
namespace {

constexpr KeyPress chr(int code) {
    return {code, false};
}

// Types `keys` into a field of `cells` cells; returns the actions in order.
std::vector<NameAction> type(NameEntry& e, const std::vector<KeyPress>& keys) {
    std::vector<NameAction> actions;
    for (const KeyPress k : keys) actions.push_back(name_key(e, k).action);
    return actions;
}

TEST(NameEntry, TheLastCellShowsAKeyWithoutKeepingIt) {
    // Four cells keep three characters: A, b and c fill cells 1 to 3, and the cursor then stays in
    // cell 4, where X and Y are shown but not added to the name.
    NameEntry e(4);
    const auto actions = type(e, {chr('A'), chr('b'), chr('c'), chr('X'), chr('Y')});
    EXPECT_EQ(actions,
              (std::vector<NameAction>{NameAction::kept, NameAction::kept, NameAction::kept,
                                       NameAction::shown, NameAction::shown}));
    EXPECT_EQ(e.name, "Abc");
    EXPECT_EQ(e.cell, 4);
    // The second key in the last cell replaces what the first showed there.
    NameEntry again(2);
    type(again, {chr('a'), chr('X')});
    const NameOutcome o = name_key(again, chr('Y'));
    EXPECT_EQ(o.replaced, 'X');
    EXPECT_EQ(o.ch, 'Y');
    EXPECT_EQ(o.cell, 2);
}

TEST(NameEntry, BackspaceTakesBackTheLastKeptCharacter) {
    NameEntry e(26);
    EXPECT_EQ(name_key(e, chr(key::backspace)).action, NameAction::refused);  // a bell
    type(e, {chr('T'), chr('o'), chr('m')});
    // Three kept characters put the cursor in cell 4; backspace moves it to 3 and reports that
    // cell with the m it removed.
    const NameOutcome o = name_key(e, chr(key::backspace));
    EXPECT_EQ(o.action, NameAction::taken_back);
    EXPECT_EQ(o.cell, 3);
    EXPECT_EQ(o.ch, 'm');
    EXPECT_EQ(e.name, "To");
    EXPECT_EQ(e.cell, 3);
    EXPECT_EQ(name_key(e, chr(key::enter)).action, NameAction::done);
    EXPECT_EQ(e.name, "To");
}

TEST(NameEntry, NothingThatBreaksTheRecordLineIsTaken) {
    for (const KeyPress k :
         {chr(10), chr(26), chr(27), chr(127), KeyPress{'A', true}, KeyPress{72, true}}) {
        NameEntry e(26);
        const NameAction a = name_key(e, k).action;
        EXPECT_EQ(a, NameAction::none) << k.code << " " << k.extended;
        EXPECT_EQ(e.name, "");
    }
    NameEntry cp437(26);
    // 0x82 is 130, so the refusal of 127 does not extend to every code above it.
    EXPECT_EQ(name_key(cp437, chr(0x82)).action, NameAction::kept);  // é in code page 437
}

}  // namespace
}  // namespace vellamor

// The text edition's creation screens, sheets and command-box messages, held
// cell by cell (text and colours) against their references in
// tests/golden/text/. The shell screens and the glossary are checked as
// whole dumps in the text edition's own tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/io_error.h"
#include "rules/character.h"
#include "rules/races.h"
#include "tests/support/create_test_support.h"
#include "tests/support/golden.h"
#include "tests/support/text_create_support.h"
#include "text/text_create.h"
#include "text/text_screens.h"

namespace vellamor {
namespace {

using testing::compare_with_golden;

const std::string folder = testing::text_golden_folder();

// One reference screen: `script` queues the keys and sets up the devices, `body` is the program
// run on them, and `name` picks the reference and labels a failure.
struct Screen {
    const char* name;
    std::function<void(HeadlessPlatform&)> script;
    std::function<void(Platform&)> body;
};

// Each case gets a fresh platform, and its whole script is queued before `body` starts. The body
// runs until it asks for a key the script no longer has; ScriptExhausted then unwinds it, and the
// console still holds the screen that was waiting for that key. That screen is what is compared,
// so where a script ends decides which screen a case checks.
void run_and_compare(const Screen& s) {
    SCOPED_TRACE(s.name);
    HeadlessPlatform h;
    s.script(h);
    try {
        (void)h.run(s.body);
    } catch (const ScriptExhausted&) {
    }
    // An empty string means a match; any other result is the text shown for the failure.
    EXPECT_EQ(compare_with_golden(h.console, folder, s.name), "") << s.name;
}

// Strength 9, Dexterity 17, Constitution 11 and Charisma 17 just pass; a Dexterity of 18 fails.
bool dwarf_fighter_scores(const Scores& s) {
    return s[Str] >= 9 && s[Dex] <= 17 && s[Con] >= 11 && s[Cha] <= 17;
}

// The chain's keys: method 3 at a time that rolls a Dwarf Fighter, then `rest`.
std::function<void(HeadlessPlatform&)> chain_keys(const std::string& rest, bool down = false) {
    // Captured by value, since the function is kept in a Screen and called after chain_keys has
    // returned.
    return [rest, down](HeadlessPlatform& h) {
        const auto t = testing::time_rolling(3, dwarf_fighter_scores);
        // A failure here leaves only this lambda: no key is queued, and the comparison still runs
        // on the first screen.
        ASSERT_GT(t, 0);
        h.input.at(t).key('3').at(t + 1000);
        if (down) h.input.extended(scan::down);
        h.input.type(rest);
    };
}

// The character menu on the sheet of a text-edition character.
std::function<void(Platform&)> menu_of(Character c) {
    // The loop has no exit of its own; it ends when read_key throws at the end of the script. With
    // no keys at all, the reference is therefore the sheet as first drawn.
    return [c](Platform& p) {
        write_character_record(p.files, make_character_record(c));
        text::show_character_sheet(p);
        int code = 0;
        // The sheet's keys as the chain reads them: P prints, S saves, A asks.
        for (;;) {
            code = p.keyboard.read_key();
            // print_sheet and save_character are given only the platform, so the record is written
            // anew after every key, before either can run.
            write_character_record(p.files, make_character_record(c));
            if (code == 'p')
                (void)text::print_sheet(p);
            else if (code == 's')
                (void)text::save_character(p);
        }
    };
}

// Pads the class name with blanks to 19 characters: "Fighter" gets 12, "Fighter/Mage/Cleric" none.
// A longer name must not be passed, as the unsigned subtraction would wrap round and the string
// constructor throw.
Character text_character(int class_code, const char* class_name, int strength, int exceptional) {
    Character c = testing::sample_character();
    c.race_name = race_name(c.race, Edition::text);
    c.class_code = class_code;
    c.class_name = std::string(class_name) + std::string(19 - std::string(class_name).size(), ' ');
    c.scores[Str] = strength;
    c.details.ExceptionalStr = exceptional;
    return c;
}

TEST(GoldenTextScreens, CreationChain) {
    const auto chain = [](Platform& p) { text::create_character(p); };
    // From race-menu on, most scripts extend an earlier one by an answer, so they stop a step
    // further along the same chain.
    const std::vector<Screen> screens{
        {"method", [](HeadlessPlatform&) {}, chain},
        {"race-menu", chain_keys(""), chain},
        {"race-menu-moved", chain_keys("", true), chain},
        {"class-menu", chain_keys("\r"), chain},
        {"alignment-menu", chain_keys("\r\r"), chain},
        {"sex-menu", chain_keys("\r\r\r"), chain},
        {"name-entry", chain_keys("\r\r\r\rThorin"), chain},
        {"details-prompt", chain_keys("\r\r\r\rThorin\r"), chain},
        {"sheet-from-chain", chain_keys("\r\r\r\rThorin\rx"), chain},
        {"save-prompt", chain_keys("\r\r\r\rThorin\rxsher"), chain},
        {"abandon-question", chain_keys("\r\r\r\rThorin\rxa"), chain},
    };
    for (const Screen& s : screens) run_and_compare(s);
}

TEST(GoldenTextScreens, SheetsAndMessages) {
    const auto none = [](HeadlessPlatform&) {};
    const std::vector<Screen> screens{
        {"sheet-fighter", none, menu_of(text_character(1, "Fighter", 17, 0))},
        {"sheet-fighter-18-100", none, menu_of(text_character(1, "Fighter", 18, 100))},
        {"sheet-mage", none, menu_of(text_character(11, "Mage", 12, 0))},
        {"sheet-cleric", none, menu_of(text_character(22, "Cleric", 15, 0))},
        {"sheet-multi-class", none, menu_of(text_character(8, "Fighter/Mage/Cleric", 18, 63))},
        {"print-not-ready",
         [](HeadlessPlatform& h) {
             h.input.type("p");
             h.printer.fail_with = io_error::not_ready;
         },
         menu_of(text_character(1, "Fighter", 17, 0))},
        {"saved", [](HeadlessPlatform& h) { h.input.type("shero\r"); },
         menu_of(text_character(1, "Fighter", 17, 0))},
    };
    for (const Screen& s : screens) run_and_compare(s);
}

}  // namespace
}  // namespace vellamor

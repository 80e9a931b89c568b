// The screens that differ in the book rule set, held against their
// references (tests/golden/graphics/book-*.png, tests/golden/text/book-*.txt):
// the main menu's credit, an elf's class menu and a ranger's alignments.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graphics/creation/create_character.h"
#include "graphics/kit/creation_screen.h"
#include "graphics/kit/start_graphics.h"
#include "graphics/sheet/details_step.h"
#include "graphics/shell/shell_screens.h"
#include "rules/races.h"
#include "rules/records.h"
#include "tests/support/create_test_support.h"
#include "tests/support/golden.h"
#include "text/text_create.h"
#include "text/text_screens.h"

namespace vellamor {
namespace {

using testing::compare_with_golden;

// Plays the same three book-rule screens through the graphics and the text front end and compares
// what is left on the screen with stored references. Each Screen pairs a script, which prepares
// keys or files, with a body that runs the screen; run_and_compare plays the script first, then
// the body. Both tests use the same screen names, so the subfolder alone tells a picture from its
// text counterpart.
const std::string folder = std::string(VELLAMOR_SOURCE_DIR) + "/tests/golden";

// Scores where the Dwarf is out and the Elf in (Enter takes the Elf), with
// the Intelligence and Wisdom of an abjurer and a diviner.
std::int64_t elf_time() {
    // The 5 must agree with the key '5' that the scripts press at the time found here. A leading
    // '*' in the display name marks a race the scores rule out.
    return testing::find_roll_time(5, [](const Scores& s) {
        return race_display_name("Dwarf", s)[0] == '*' && race_display_name("Elf", s)[0] != '*' &&
               s[Int] >= 9 && s[Wis] >= 16;
    });
}

// A Human ranger's details request in "QELTEMP".
void ranger_request(HeadlessPlatform& h) {
    // Stored before the run, this request lets details_step start directly, without playing the
    // creation steps that lead to it. Race index and race name are set separately and must agree.
    DetailsRequest r;
    r.Strength = 16;
    r.Intelligence = 12;
    r.Wisdom = r.Dexterity = r.Constitution = 14;
    r.Charisma = 12;
    r.RaceIndex = Human;
    r.ClassIndex = 10;
    r.RaceName = "Human";
    write_details_request(h.files, r);
}

// A body that takes only a Platform& fits as well, which is how the text screens share this type.
struct Screen {
    const char* name;
    std::function<void(HeadlessPlatform&)> script;
    std::function<void(GraphicsPlatform&)> body;
};

void run_and_compare(bool graphics, const Screen& s) {
    SCOPED_TRACE(s.name);
    HeadlessPlatform h;
    s.script(h);
    // Running out of keys is the usual end of an interactive screen, not a failure. The platform
    // lives outside the try block, so its last screen can still be compared.
    try {
        (void)h.run(s.body);
    } catch (const ScriptExhausted&) {
    }
    const std::string problem = graphics
                                    ? compare_with_golden(h.graphics, folder + "/graphics", s.name)
                                    : compare_with_golden(h.console, folder + "/text", s.name);
    EXPECT_EQ(problem, "") << s.name;
}

TEST(GoldenBookScreens, Graphics) {
    const std::int64_t t = elf_time();
    ASSERT_GE(t, 0);
    const std::vector<Screen> screens{
        {"book-main-menu", [](HeadlessPlatform&) {},
         [](GraphicsPlatform& p) { (void)run_main_menu(p, RuleSet::book); }},
        {"book-elf-class-menu",
         [t](HeadlessPlatform& h) { h.input.at(t).key('5').at(t + 1000).key(key::enter); },
         [](GraphicsPlatform& p) { create_character_by(p, RuleSet::book); }},
        {"book-ranger-alignments", ranger_request,
         [](GraphicsPlatform& p) {
             // Entered on its own, the graphics step needs graphics mode and the frame set up
             // first; the text test calls its step directly.
             start_graphics(p);
             draw_creation_frame(p.graphics);
             details_step(p, RuleSet::book);
         }},
    };
    for (const Screen& s : screens) run_and_compare(true, s);
}

TEST(GoldenBookScreens, Text) {
    const std::int64_t t = elf_time();
    ASSERT_GE(t, 0);
    const std::vector<Screen> screens{
        {"book-main-menu", [](HeadlessPlatform&) {},
         [](Platform& p) { (void)text::run_main_menu(p, RuleSet::book); }},
        {"book-elf-class-menu",
         [t](HeadlessPlatform& h) { h.input.at(t).key('5').at(t + 1000).key(key::enter); },
         [](Platform& p) { text::create_character_by(p, RuleSet::book); }},
        {"book-ranger-alignments", ranger_request,
         [](Platform& p) { text::details_step(p, RuleSet::book); }},
    };
    for (const Screen& s : screens) run_and_compare(false, s);
}

}  // namespace
}  // namespace vellamor

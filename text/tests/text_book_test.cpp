// The text edition in the book rule set, driven headless: the whole run
// hands the set to the menu and the chain, and the details step rolls and
// offers by the book.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "formats/pdf_sheet.h"
#include "platform/headless/headless_platform.h"
#include "rules/races.h"
#include "tests/support/text_create_support.h"
#include "text/text_create.h"
#include "text/text_screens.h"

namespace vellamor {
namespace {

using testing::row_text;

constexpr RuleSet both[] = {RuleSet::classic, RuleSet::book};

TEST(TextBook, TheRunShowsTheBookSetAndAnElfMayNotBeAnAbjurer) {
    // Scores where the Dwarf is out and the Elf in, with an Abjurer's
    // Intelligence and Wisdom; the method key comes after the title's pause.
    const auto t = testing::time_rolling(
        5,
        [](const Scores& s) {
            return race_display_name("Dwarf", s)[0] == '*' &&
                   race_display_name("Elf", s)[0] != '*' && s[Int] >= 9 && s[Wis] >= 15;
        },
        5000);
    ASSERT_GT(t, 0);
    for (RuleSet rules : both) {
        SCOPED_TRACE(std::string(rule_set_name(rules)));
        // The main menu, waiting for its first key.
        HeadlessPlatform menu;
        menu.input.key('x');
        EXPECT_THROW(menu.run([&](Platform& p) { text::run_program(p, rules); }), ScriptExhausted);
        const std::string credit = row_text(menu.console, 20, 16, 67);

        HeadlessPlatform h;
        h.input.key('x').at(3000).extended(scan::down).key(key::enter);  // Create a Character
        h.input.at(t).key('5').at(t + 1000).key(key::enter);             // the Elf
        EXPECT_THROW(h.run([&](Platform& p) { text::run_program(p, rules); }), ScriptExhausted);

        const bool book = rules == RuleSet::book;
        EXPECT_EQ(credit, book ? "Vellamor 4.0 by the Vellamor project - rules: book"
                               : "Vellamor Version 4.0 by the Vellamor project");
        EXPECT_EQ(row_text(h.console, 8, 16, 23), "Elf");
        // The Abjurer is code 13: row 19 of the first column.
        EXPECT_EQ(h.console.cell(26, 19), book ? (Cell{'*', 7, 4}) : (Cell{'A', 15, 4}));
        EXPECT_EQ(h.console.cell(26, 17).ch, 'M');  // the Mage in both
    }
}

TEST(TextBook, AnElfWithStrength8SeesTheFighterMageGreyed) {
    const auto t = testing::time_rolling(
        5,
        [](const Scores& s) {
            return race_display_name("Dwarf", s)[0] == '*' &&
                   race_display_name("Elf", s)[0] != '*' && s[Str] < 9 && s[Int] >= 9;
        },
        5000);
    ASSERT_GT(t, 0);
    for (RuleSet rules : both) {
        SCOPED_TRACE(std::string(rule_set_name(rules)));
        HeadlessPlatform h;
        h.input.key('x').at(3000).extended(scan::down).key(key::enter);  // Create a Character
        h.input.at(t).key('5').at(t + 1000).key(key::enter);             // the Elf
        EXPECT_THROW(h.run([&](Platform& p) { text::run_program(p, rules); }), ScriptExhausted);
        const bool book = rules == RuleSet::book;
        EXPECT_EQ(row_text(h.console, 8, 16, 23), "Elf");
        // The Fighter/Mage is code 4: row 10 of the first column.
        EXPECT_EQ(h.console.cell(26, 10), book ? (Cell{'*', 7, 4}) : (Cell{'F', 15, 4}));
        EXPECT_EQ(h.console.cell(26, 17).ch, 'M');  // the Mage in both
    }
}

// The details step of the text edition for a Human of the class, in a rule set.
struct Step {
    HeadlessPlatform h;
    Step(int class_code, int strength, int constitution, RuleSet rules, std::uint64_t seed = 1) {
        DetailsRequest r;
        r.Strength = static_cast<std::int16_t>(strength);
        r.Intelligence = r.Wisdom = r.Dexterity = r.Charisma = 12;
        r.Constitution = static_cast<std::int16_t>(constitution);
        r.RaceIndex = Human;
        r.ClassIndex = static_cast<std::int16_t>(class_code);
        r.RaceName = "Human   ";
        write_details_request(h.files, r);
        h.random.seed_with(seed);
        h.input.key(key::enter);
        EXPECT_FALSE(h.run(
            [&](Platform& p) { EXPECT_EQ(text::details_step(p, rules), StepOutcome::chosen); }));
    }
    DetailsReply reply() const {
        int error = 0;
        return parse_details_reply(h.file_bytes("QELTEMP"), 255, error);
    }
};

TEST(TextBook, ARangerIsOfferedOnlyTheGoodAlignments) {
    for (RuleSet rules : both) {
        SCOPED_TRACE(std::string(rule_set_name(rules)));
        HeadlessPlatform h;
        DetailsRequest r;
        r.Strength = r.Wisdom = r.Constitution = r.Dexterity = 14;
        r.RaceIndex = Human;
        r.ClassIndex = 10;
        r.RaceName = "Human   ";
        write_details_request(h.files, r);
        h.input.extended(scan::up);  // from Lawful Good, wrapping to the last available entry
        EXPECT_THROW(h.run([&](Platform& p) { text::details_step(p, rules); }), ScriptExhausted);
        const bool book = rules == RuleSet::book;
        std::string shown;
        for (int entry = 1; entry <= 9; ++entry) {
            const Cell first = h.console.cell(25, 7 + entry);
            shown += first.bg == 3 ? 'H' : first.ch == '*' && first.fg == 7 ? '-' : '+';
        }
        //                 LG LN LE NG TN NE CG CN CE
        EXPECT_EQ(shown, book ? "+--+--H--" : "++++++++H");
    }
}

// The hit points over a sample of seeds, as the step writes them back.
std::set<int> hit_points(int class_code, int constitution, RuleSet rules) {
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 150; ++seed)
        seen.insert(Step(class_code, 12, constitution, rules, seed).reply().HitPoints);
    return seen;
}

TEST(TextBook, HitPointsByTheBook) {
    struct Case {
        const char* what;
        int class_code, constitution;
        std::set<int> classic, book;
    };
    const Case cases[] = {
        {"a Fighter rolls 1d10", 1, 10, {4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"Con 3 takes 2 away, down to 1", 1, 3, {4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"a Mage with Con 3 mostly has 1", 11, 3, {2, 3, 4}, {1, 2}},
    };
    for (const Case& c : cases) {
        for (RuleSet rules : both) {
            SCOPED_TRACE(std::string(c.what) + " " + std::string(rule_set_name(rules)));
            EXPECT_EQ(hit_points(c.class_code, c.constitution, rules),
                      rules == RuleSet::book ? c.book : c.classic);
        }
    }
}

TEST(TextBook, AMageWithStrength18GetsNoPercentile) {
    for (RuleSet rules : both) {
        SCOPED_TRACE(std::string(rule_set_name(rules)));
        const Step mage(11, 18, 12, rules);
        const bool book = rules == RuleSet::book;
        EXPECT_EQ(mage.reply().ExceptionalStr == 0, book);
        EXPECT_EQ(row_text(mage.h.console, 10, 18, 21).empty(), book);
        // A Fighter still gets one in both.
        const Step fighter(1, 18, 12, rules);
        EXPECT_GT(fighter.reply().ExceptionalStr, 0);
        EXPECT_NE(row_text(fighter.h.console, 10, 18, 21).find('%'), std::string::npos);
    }
}

// A whole book run, saved: NAME.PDF is the sheet of the book set, which
// names its set, not the classic sheet of the same record.
TEST(TextBook, ABookRunSavesTheBookSheet) {
    HeadlessPlatform h;
    h.input.key('5');
    for (int step = 0; step < 4; ++step) h.input.key(key::enter);
    h.input.type("Tom").key(key::enter).key(' ').type("shero").key(key::enter);
    try {
        (void)h.run([](Platform& p) { text::create_character_by(p, RuleSet::book); });
    } catch (const ScriptExhausted&) {
    }
    ASSERT_TRUE(h.file_exists("HERO.PDF"));
    int error = 0;
    const CharacterRecord saved =
        parse_character_record(h.file_bytes("HERO.DAT"), LoyaltyLines::as_integers, error);
    ASSERT_EQ(error, 0);
    const std::string pdf = h.file_bytes("HERO.PDF");
    EXPECT_EQ(pdf, character_sheet_pdf(saved, RuleSet::book));
    EXPECT_NE(pdf, character_sheet_pdf(saved, RuleSet::classic));
}

}  // namespace
}  // namespace vellamor

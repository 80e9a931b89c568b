// The graphics edition in the book rule set, driven headless: what the
// class menu, the alignment menu and the percentile show a player.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "formats/pdf_sheet.h"
#include "graphics/creation/class_menu.h"
#include "graphics/creation/create_character.h"
#include "graphics/kit/creation_screen.h"
#include "graphics/kit/start_graphics.h"
#include "graphics/sheet/details_step.h"
#include "graphics/shell/shell_screens.h"
#include "rules/races.h"
#include "rules/records.h"
#include "tests/support/create_test_support.h"
#include "tests/support/pixels.h"
#include "tests/support/shell_test_kit.h"

namespace vellamor {
namespace {

using testing::count_pixels;
using testing::find_roll_time;

constexpr RuleSet both[] = {RuleSet::classic, RuleSet::book};

// The letters' bodies of class entry `code` (1-15 in the left column).
Box class_entry(int code) {
    return testing::letter_bodies(creation_text, class_entry_at(code), 300);
}

// The letters' bodies of alignment entry 1-9.
Box alignment_entry(int entry) {
    return testing::letter_bodies(creation_text, alignment_entry_at(entry), 315);
}

TEST(BookScreens, AnElfSeesTheAbjurerGreyed) {
    // Scores where the Dwarf is out and the Elf in (Enter takes the Elf), with
    // an Abjurer's Intelligence and Wisdom.
    const auto t = find_roll_time(5, [](const Scores& s) {
        return race_display_name("Dwarf", s)[0] == '*' && race_display_name("Elf", s)[0] != '*' &&
               s[Int] >= 9 && s[Wis] >= 15;
    });
    ASSERT_GT(t, 0);
    for (RuleSet rules : both) {
        SCOPED_TRACE(std::string(rule_set_name(rules)));
        HeadlessPlatform h;
        h.input.at(t).key('5').at(t + 1000).key(key::enter);
        EXPECT_THROW(h.run([&](GraphicsPlatform& p) { create_character_by(p, rules); }),
                     ScriptExhausted);
        const bool book = rules == RuleSet::book;
        EXPECT_EQ(count_pixels(h.graphics, class_entry(13), 7) > 0, book);    // grey
        EXPECT_EQ(count_pixels(h.graphics, class_entry(13), 15) > 0, !book);  // white
        EXPECT_GT(count_pixels(h.graphics, class_entry(11), 15), 0);          // the Mage in both
    }
}

TEST(BookScreens, AnElfWithStrength8SeesTheFighterMageGreyed) {
    const auto t = find_roll_time(5, [](const Scores& s) {
        return race_display_name("Dwarf", s)[0] == '*' && race_display_name("Elf", s)[0] != '*' &&
               s[Str] < 9 && s[Int] >= 9;
    });
    ASSERT_GT(t, 0);
    for (RuleSet rules : both) {
        SCOPED_TRACE(std::string(rule_set_name(rules)));
        HeadlessPlatform h;
        h.input.at(t).key('5').at(t + 1000).key(key::enter);
        EXPECT_THROW(h.run([&](GraphicsPlatform& p) { create_character_by(p, rules); }),
                     ScriptExhausted);
        const bool book = rules == RuleSet::book;
        EXPECT_EQ(count_pixels(h.graphics, class_entry(4), 7) > 0, book);    // grey
        EXPECT_EQ(count_pixels(h.graphics, class_entry(4), 15) > 0, !book);  // white
        EXPECT_EQ(count_pixels(h.graphics, class_entry(11), 7), 0);          // the Mage in both
    }
}

DetailsRequest request_for(int class_code, int strength, int constitution = 10) {
    DetailsRequest r;
    r.Strength = static_cast<std::int16_t>(strength);
    r.Intelligence = 12;
    r.Wisdom = 14;
    r.Dexterity = 14;
    r.Constitution = static_cast<std::int16_t>(constitution);
    r.Charisma = 12;
    r.RaceIndex = Human;
    r.ClassIndex = static_cast<std::int16_t>(class_code);
    r.RaceName = "Human";
    return r;
}

// The details step on the creation screen until its keys run out.
void show_details_step(HeadlessPlatform& h, const DetailsRequest& request, RuleSet rules) {
    write_details_request(h.files, request);
    EXPECT_THROW(h.run([&](GraphicsPlatform& p) {
        start_graphics(p);
        draw_creation_frame(p.graphics);
        details_step(p, rules);
    }),
                 ScriptExhausted);
}

TEST(BookScreens, ARangerSeesOnlyTheGoodAlignments) {
    for (RuleSet rules : both) {
        SCOPED_TRACE(std::string(rule_set_name(rules)));
        HeadlessPlatform h;
        h.input.extended(scan::up);  // from Lawful Good to the last available entry
        show_details_step(h, request_for(10, 14), rules);
        const bool book = rules == RuleSet::book;
        for (int entry = 1; entry <= 9; ++entry) {
            const bool good = entry == 1 || entry == 4 || entry == 7;
            const int expected = book && !good ? 7 : entry == (book ? 7 : 9) ? 9 : 15;
            EXPECT_GT(count_pixels(h.graphics, alignment_entry(entry), expected), 0) << entry;
        }
    }
}

TEST(BookScreens, AMageWithStrength18GetsNoPercentile) {
    const Box percentile = testing::line_area(creation_text, exceptional_at, 168);
    struct Case {
        int class_code;
        RuleSet rules;
        bool shown;
    };
    for (const Case& c : {Case{11, RuleSet::book, false}, Case{11, RuleSet::classic, true},
                          Case{1, RuleSet::book, true}}) {
        SCOPED_TRACE(std::to_string(c.class_code) + " " + std::string(rule_set_name(c.rules)));
        HeadlessPlatform h;
        h.input.key(key::enter);
        write_details_request(h.files, request_for(c.class_code, 18));
        ASSERT_FALSE(h.run([&](GraphicsPlatform& p) {
            start_graphics(p);
            draw_creation_frame(p.graphics);
            details_step(p, c.rules);
        }));
        int error = 0;
        const DetailsReply reply = parse_details_reply(h.file_bytes("QELTEMP"), 50, error);
        EXPECT_EQ(reply.ExceptionalStr > 0, c.shown);
        EXPECT_EQ(count_pixels(h.graphics, percentile, 15) > 0, c.shown);
    }
}

// A whole book run, saved: NAME.PDF is the sheet of the book set, which
// names its set, not the classic sheet of the same record.
TEST(BookScreens, ABookRunSavesTheBookSheet) {
    HeadlessPlatform h;
    h.input.key('5');
    for (int step = 0; step < 4; ++step) h.input.key(key::enter);
    h.input.type("Tom").key(key::enter).key(' ').type("shero").key(key::enter);
    try {
        (void)h.run([](GraphicsPlatform& p) { create_character_by(p, RuleSet::book); });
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

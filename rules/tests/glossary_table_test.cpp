/*
 * Holds the glossary to its terms, its fixed-width layout and selected wording, over three pages
 * of 34 rows with up to four definition lines an entry. Most tests walk the table with
 * for_each_entry and strip the blank fill before looking at the words. Wording is searched in the
 * joined definition, where a line break counts as one space, while layout is checked on the single
 * lines. Pages, rows and lines count from 1, and the expected list is indexed from 0.
 */
#include "rules/glossary_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace vellamor {
namespace {

// The terms as they must stand, down page 1, then pages 2 and 3.
constexpr std::array<std::string_view, 102> expected_terms{
    // Page 1
    "Ability", "Ability Check", "AC", "Alignment", "Area of Effect", "Armor Class", "Attack roll",
    "Bend Bars/lift gates", "Bonus Spells", "Breath weapon", "Cha", "Chance of spell failure",
    "Chance to know spell", "Charisma", "Common", "Con", "Constitution", "d", "d3", "d4", "d6",
    "d8", "d10", "d12", "d20", "d100", "DMG", "Damage", "Demihuman", "Dex", "Dexterity",
    "Dual-Class character", "Encumbrance", "Engery drain",
    // Page 2
    "Experience points", "Follower", "Gaze attack", "Henchmen", "Hireling", "Hit dice",
    "Hit points", "Infravision", "Initiative", "Int", "Intelligence", "Level", "Loyalty base", "M",
    "Magical defense adj", "Maneuverability class", "Material component", "Maximum press", "Melee",
    "Missile combat", "Movement rate", "MR", "Multi-class character", "Mythos", "Neutrality",
    "Non-Player character", "NPC", "Open doors roll", "Opposition school", "PC",
    "Percentage chance", "Percentile dice", "Player character", "Poison save",
    // Page 3
    "Prime requisite", "Proficiency", "Proficiency check", "q.v.", "Race", "Rate of fire",
    "Reaction adjustment", "Regeneration", "Resistance", "Resurrection survival", "Reversible",
    "ROF", "Round", "S", "Saving throw", "School of magic", "Somatic component", "Specialist",
    "Spell immunity", "Sphere of influence", "Str", "Strength", "Surprise roll", "System shock",
    "THAC0", "To-hit roll", "Turn", "Turn undead", "V", "Verbal component", "Weapon speed", "Wis",
    "Wisdom", "XP"};

// Cuts trailing blanks only; a leading blank survives, so the layout test can still catch it. The
// result is a view into the caller's text, and a field of nothing but blanks gives an empty view.
std::string_view trimmed(std::string_view s) {
    const auto end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}

int lines_used(int page, int row) {
    int used = 0;
    for (int line = 1; line <= definition_lines; ++line)
        if (!trimmed(glossary_definition(page, row, line)).empty()) used = line;
    return used;
}

// Joins the used lines with one space each, so a phrase broken as "Armor" and "Class" over two
// lines is found as "Armor Class".
std::string definition_text(int page, int row) {
    std::string text;
    for (int line = 1; line <= lines_used(page, row); ++line) {
        if (!text.empty()) text += ' ';
        text += trimmed(glossary_definition(page, row, line));
    }
    return text;
}

// Calls f(page, row) in reading order. A failed ASSERT inside a lambda passed here leaves only
// that call; the walk goes on with the next entry.
template <typename F>
void for_each_entry(F f) {
    for (int page = 1; page <= glossary_pages; ++page)
        for (int row = 1; row <= glossary_rows; ++row) f(page, row);
}

TEST(GlossaryTable, TermsStandInTheTablesOrderBlankFilledTo26) {
    std::set<std::string_view> seen;
    for_each_entry([&](int page, int row) {
        SCOPED_TRACE(testing::Message() << "page " << page << " row " << row);
        const std::string_view term = glossary_term(page, row, Edition::graphics);
        // Fatal for this entry, because comparing the words of a field of the wrong width would
        // only add noise.
        ASSERT_EQ(term.size(), 26u);
        // The list runs on across the pages, 34 terms to a page: page 2 row 1 is index 34, and
        // page 3 row 34 is index 101, the last.
        EXPECT_EQ(trimmed(term),
                  expected_terms[static_cast<std::size_t>((page - 1) * 34 + row - 1)]);
        EXPECT_EQ(term.find_first_not_of(' ', trimmed(term).size()), std::string_view::npos);
        // The set stores views and not copies, so the text behind glossary_term must outlive the
        // call.
        seen.insert(trimmed(term));
    });
    // 3 times 34 different terms, so no term stands twice.
    EXPECT_EQ(seen.size(), 102u);

    // A few landmarks, so a shifted table shows at once where it went wrong.
    EXPECT_EQ(glossary_term(1, 1, Edition::graphics), "Ability                   ");
    EXPECT_EQ(trimmed(glossary_term(1, 34, Edition::graphics)), "Engery drain");
    EXPECT_EQ(trimmed(glossary_term(2, 1, Edition::graphics)), "Experience points");
    EXPECT_EQ(trimmed(glossary_term(2, 18, Edition::graphics)), "Maximum press");
    EXPECT_EQ(trimmed(glossary_term(3, 4, Edition::graphics)), "q.v.");
    EXPECT_EQ(trimmed(glossary_term(3, 34, Edition::graphics)), "XP");
}

TEST(GlossaryTable, TextEditionDiffersInExactlyTwoTerms) {
    // Both fields are 26 characters wide: the first ends in one blank of fill, the second takes up
    // the whole width. The graphics edition has the shorter "Bend Bars/lift gates" and "Magical
    // defense adj" in these places.
    EXPECT_EQ(glossary_term(1, 8, Edition::text), "Bend Bars/lift gates roll ");
    EXPECT_EQ(glossary_term(2, 15, Edition::text), "Magical defense adjustment");
    int differing = 0;
    for_each_entry([&](int page, int row) {
        ASSERT_EQ(glossary_term(page, row, Edition::text).size(), 26u);
        if (glossary_term(page, row, Edition::text) != glossary_term(page, row, Edition::graphics))
            ++differing;
    });
    // The two comparisons above fix what those terms say; this count shows that no third one
    // differs.
    EXPECT_EQ(differing, 2);
}

TEST(GlossaryTable, DefinitionLinesAreBlankFilledAndUsedFromLineOne) {
    for_each_entry([](int page, int row) {
        SCOPED_TRACE(testing::Message() << "page " << page << " row " << row);
        const int used = lines_used(page, row);
        EXPECT_GE(used, 1);
        for (int line = 1; line <= definition_lines; ++line) {
            const std::string_view text = glossary_definition(page, row, line);
            ASSERT_EQ(text.size(), 61u);
            if (line > used) {
                // An unused line is 61 blanks and not an empty string, so whoever prints it can
                // rely on the width.
                EXPECT_EQ(text, std::string(61, ' '));
                continue;
            }
            EXPECT_FALSE(trimmed(text).empty())
                << "line " << line << " empty inside the definition";
            // A line starts on a word; a break that is a hyphen cut mid-word shows as a trailing
            // '-'.
            EXPECT_NE(text.front(), ' ') << "line " << line;
            EXPECT_NE(trimmed(text).back(), '-') << "line " << line;
            // The fill must be cut first, since two or more trailing blanks would count as a
            // double space. What remains is a check for stray gaps between words.
            EXPECT_EQ(trimmed(text).find("  "), std::string_view::npos) << "line " << line;
        }
        // Every definition is whole: it ends its last sentence.
        const std::string text = definition_text(page, row);
        EXPECT_EQ(text.back(), '.') << text;
    });
}

// The hand-made breaks keep a reader's units together: an aside in
// parentheses, a name of two words, a rule's formula or a list of numbers
// never runs from one line into the next.
TEST(GlossaryTable, LineBreaksKeepAsidesNamesAndNumbersTogether) {
    // Phrases that must stay on one line. Some contain others: the THAC0 phrase also counts as an
    // "Armor Class", but it does so in both tallies below and does not upset them.
    constexpr std::array<std::string_view, 9> units{"Armor Class",
                                                    "Dungeon Master's Guide",
                                                    "THAC0 minus the target's Armor Class",
                                                    "from 10",
                                                    "1, 2 or 3",
                                                    "3/2 means",
                                                    "d4 for wizards",
                                                    "from 3 to 18",
                                                    "Wisdom of 12"};
    for_each_entry([&](int page, int row) {
        SCOPED_TRACE(testing::Message() << "page " << page << " row " << row);
        // Counts the units found complete on a single line, to be compared with those in the
        // joined text. If "Armor" ended one line and "Class" began the next, this would stay 0
        // while the joined text counted 1. A unit counts once a line, so the same unit twice on
        // one line would fail as well.
        std::size_t whole = 0;
        for (int line = 1; line <= lines_used(page, row); ++line) {
            const std::string_view text = trimmed(glossary_definition(page, row, line));
            // As many closing as opening parentheses on the line means that no aside runs over its
            // end.
            EXPECT_EQ(std::count(text.begin(), text.end(), '('),
                      std::count(text.begin(), text.end(), ')'))
                << text;
            for (std::string_view unit : units)
                if (text.find(unit) != std::string_view::npos) ++whole;
        }
        // Counts every occurrence in the joined text; the search resumes one character after each
        // hit.
        std::size_t anywhere = 0;
        const std::string text = definition_text(page, row);
        for (std::string_view unit : units)
            for (std::size_t at = text.find(unit); at != std::string::npos;
                 at = text.find(unit, at + 1))
                ++anywhere;
        EXPECT_EQ(whole, anywhere) << text;
    });
}

// Maps the number of used lines to the number of entries. The counts add up to 28 + 36 + 24 + 14 =
// 102, the whole table, and comparing whole maps also rules out any other length. Rewording a
// definition so that it takes a line more or less means adjusting two counts.
TEST(GlossaryTable, DefinitionsUse28One36Two24ThreeAnd14FourLines) {
    std::map<int, int> lengths;
    for_each_entry([&](int page, int row) { ++lengths[lines_used(page, row)]; });
    EXPECT_EQ(lengths, (std::map<int, int>{{1, 28}, {2, 36}, {3, 24}, {4, 14}}));
}

TEST(GlossaryTable, AbbreviationsSayWhatTheyStandFor) {
    struct Case {
        int page, row;
        std::string_view words;
    };
    // Page and row are fixed positions, so moving an entry in the table means moving its case too.
    // The search is case-sensitive: "Strength" is expected with a capital, "rate of fire" without.
    constexpr std::array<Case, 17> cases{{
        {1, 3, "Armor Class"},
        {1, 11, "Charisma"},
        {1, 16, "Constitution"},
        {1, 27, "Dungeon Master's Guide"},
        {1, 30, "Dexterity"},
        {2, 10, "Intelligence"},
        {2, 14, "material component"},
        {2, 22, "magic resistance"},
        {2, 27, "non-player character"},
        {2, 30, "player character"},
        {3, 12, "rate of fire"},
        {3, 14, "somatic component"},
        {3, 21, "Strength"},
        {3, 25, "To Hit Armor Class 0"},
        {3, 29, "verbal component"},
        {3, 32, "Wisdom"},
        {3, 34, "experience points"},
    }};
    for (const Case& c : cases)
        EXPECT_NE(definition_text(c.page, c.row).find(c.words), std::string::npos)
            << trimmed(glossary_term(c.page, c.row, Edition::graphics));
}

TEST(GlossaryTable, DiceNameTheirSidesAndPercentileDiceReadTensAndUnits) {
    constexpr std::array<std::string_view, 8> sides{"three", "four",   "six",    "eight",
                                                    "ten",   "twelve", "twenty", "d10"};
    // Rows 19 to 26 hold d3 to d100 and map to sides[0] to sides[7]. Row 18, the plain "d", has no
    // number of sides and is left out.
    for (int row = 19; row <= 26; ++row)
        EXPECT_NE(definition_text(1, row).find(sides[static_cast<std::size_t>(row - 19)]),
                  std::string::npos)
            << trimmed(glossary_term(1, row, Edition::graphics));
    const std::string d100 = definition_text(1, 26);
    for (std::string_view words : {"tens", "units", "\"00\" as 100"})
        EXPECT_NE(d100.find(words), std::string::npos) << words;
}

TEST(GlossaryTable, OutsideTheTableGivesBlankFields) {
    EXPECT_EQ(glossary_term(0, 1, Edition::graphics), std::string(26, ' '));
    EXPECT_EQ(glossary_term(4, 1, Edition::text), std::string(26, ' '));
    EXPECT_EQ(glossary_term(1, 35, Edition::graphics), std::string(26, ' '));
    EXPECT_EQ(glossary_definition(1, 1, 0), std::string(61, ' '));
    EXPECT_EQ(glossary_definition(1, 1, 5), std::string(61, ' '));
    EXPECT_EQ(glossary_definition(3, 0, 1), std::string(61, ' '));
}

}  // namespace
}  // namespace vellamor

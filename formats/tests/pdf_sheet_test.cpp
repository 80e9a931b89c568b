// The PDF character sheet: one page of A4, not blank, holding every value
// of the record as text that poppler extracts.

#include "formats/pdf_sheet.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "formats/pdf_sheet_fields.h"
#include "platform/headless/headless_platform.h"
#include "rules/character.h"
#include "rules/wisdom_table.h"
#include "tests/support/create_test_support.h"

namespace vellamor {
namespace {

// Runs a shell command; its standard output, or nothing when it failed.
std::optional<std::string> output_of(const std::string& command) {
    // popen runs the command through the shell, so pipes, quotes and redirections work. Standard
    // error is not captured and goes where the test's own does.
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string out;
    // Read in blocks by byte count, so output longer than the buffer, or with zero bytes in it, is
    // kept whole.
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    // pclose waits for the command and gives its exit status. A failure discards what was read, so
    // partial output is not taken for a result; a success that printed nothing is an empty string,
    // not nullopt.
    if (::pclose(pipe) != 0) return std::nullopt;
    return out;
}

// Both tools are required, as the && makes the shell report failure when either is missing. Tests
// that look into the PDF skip themselves then.
bool have_poppler() {
    return std::system("command -v pdftotext >/dev/null && command -v pdftoppm >/dev/null") == 0;
}

// Whether `text` holds `value` as whole words: not as a part of a longer number or word.
bool holds(const std::string& text, const std::string& value) {
    // Goes on behind a match that is part of something longer: in "117 17" the value "17" is first
    // found inside 117 and rejected, then accepted at its second place.
    for (std::size_t at = text.find(value); at != std::string::npos;
         at = text.find(value, at + 1)) {
        // The cast matters: std::isspace is undefined for negative values, and bytes of UTF-8
        // letters are negative where char is signed.
        const bool starts = at == 0 || std::isspace(static_cast<unsigned char>(text[at - 1]));
        const std::size_t end = at + value.size();
        // White space or the end of the text must follow, so "16" is not found in "16(8)" and has
        // to stand elsewhere by itself.
        const bool ends = end == text.size() || std::isspace(static_cast<unsigned char>(text[end]));
        if (starts && ends) return true;
    }
    return false;
}

// A character whose values all differ, so that each one found is that one.
CharacterRecord distinct_record() {
    CharacterRecord r;
    r.Level = 1, r.Experience = 0, r.Height = 71, r.Weight = 183, r.Age = 117;
    r.StrHitDam = "+3/+6", r.StrOpenDoors = "16(8)";
    r.StrWeightAllow = 235, r.StrMaxPress = 335, r.StrBendBars = 35;
    r.IntLanguages = 7, r.IntSpellLevel = 9, r.IntLearnSpell = 85, r.IntMaxSpells = 18;
    r.IntImmunity = "None";
    r.WisMagicAdj = 4, r.WisSpellFailure = 2, r.WisBonusSpells = "1,1,2";
    r.DexReactionAdj = "+2", r.DexDefensiveAdj = "-4";
    r.ConHpAdj = "+2(+3)", r.ConPoisonSave = "+1";
    r.ConSystemShock = 95, r.ConResurrection = 96, r.ChaHenchmen = 8;
    r.ChaLoyaltyBase = "-6", r.ChaReactionAdj = "+5";
    // The blanks behind "Male" are deliberate: the sheet has to show the text without them.
    r.SexName = "Male  ", r.AlignmentName = "Chaotic Neutral";
    r.HitPoints = 37, r.Money = 140, r.WeaponProfs = 5, r.NonweaponProfs = 3;
    // With a Strength of 18 this is written "18/00", so the plain 18 looked for on the sheet is
    // the number of spells per level and not the Strength.
    r.ExceptionalStr = 100;
    r.SaveParalyzation = 10, r.SaveRodStaffWand = 11, r.SavePetrification = 12, r.SaveBreath = 13,
    r.SaveSpell = 14;
    r.ClassName = "Fighter/Mage/Cleric", r.RaceName = "HalfElf";
    // The indexes are not among the values looked for; race, class and sex are searched for by
    // their names.
    r.RaceIndex = 4, r.ClassIndex = 8, r.SexIndex = 1;
    r.Strength = 18, r.Intelligence = 19, r.Wisdom = 17, r.Dexterity = 16, r.Constitution = 15,
    r.Charisma = 20;
    r.CharacterName = "Ilse Marrow";
    return r;
}

// Every value of the record as a reader of the sheet finds it. Texts of the
// text edition are filled with blanks; the sheet shows them without.
std::vector<std::string> values_of(const CharacterRecord& r) {
    const auto n = [](int v) { return std::to_string(v); };
    // Cuts blanks at the end and leaves those within, so "Lawful Good    " becomes "Lawful Good".
    const auto t = [](std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    };
    // Values are given as the sheet writes them, which adds a percent sign to some. Strength and
    // bonus spells go through the sheet's own notation functions, whose results the
    // PdfSheetNotation test checks against fixed texts.
    return {t(r.CharacterName),
            t(r.RaceName),
            t(r.ClassName),
            t(r.AlignmentName),
            t(r.SexName),
            n(r.Level),
            n(r.Experience),
            n(r.HitPoints),
            n(r.Age),
            n(r.Height),
            n(r.Weight),
            n(r.Money),
            pdf_sheet::strength_notation(r.Strength, r.ExceptionalStr),
            r.StrHitDam,
            n(r.StrWeightAllow),
            n(r.StrMaxPress),
            r.StrOpenDoors,
            n(r.StrBendBars) + "%",
            n(r.Dexterity),
            r.DexReactionAdj,
            r.DexDefensiveAdj,
            n(r.Constitution),
            r.ConHpAdj,
            n(r.ConSystemShock) + "%",
            n(r.ConResurrection) + "%",
            r.ConPoisonSave,
            n(r.Intelligence),
            n(r.IntLanguages),
            n(r.IntSpellLevel),
            n(r.IntLearnSpell) + "%",
            n(r.IntMaxSpells),
            r.IntImmunity,
            n(r.Wisdom),
            n(r.WisMagicAdj),
            pdf_sheet::bonus_spells_text(r.WisBonusSpells),
            n(r.WisSpellFailure) + "%",
            n(r.Charisma),
            n(r.ChaHenchmen),
            r.ChaLoyaltyBase,
            r.ChaReactionAdj,
            n(r.SaveParalyzation),
            n(r.SaveRodStaffWand),
            n(r.SavePetrification),
            n(r.SaveBreath),
            n(r.SaveSpell),
            n(r.WeaponProfs),
            n(r.NonweaponProfs)};
}

// A record and a short description, which SCOPED_TRACE puts into failure messages. The pointer is
// to a string literal, so nothing has to own it.
struct Sample {
    const char* what;
    CharacterRecord record;
};

std::vector<Sample> samples() {
    std::vector<Sample> list;
    list.push_back({"every value distinct", distinct_record()});
    list.push_back(
        {"the tests' sample character", make_character_record(testing::sample_character())});
    // Starts as a copy of the distinct record, so the fields not set below keep their values.
    CharacterRecord fighter = distinct_record();
    // A text edition record: blank-filled texts, no exceptional strength,
    // a name with a code page 437 letter (0x89, e with diaeresis).
    fighter.RaceName = "Dwarf   ", fighter.ClassName = "Fighter            ";
    fighter.AlignmentName = "Lawful Good    ", fighter.ExceptionalStr = 0, fighter.Strength = 17;
    // The hexadecimal escape ends before the "l", which is no hexadecimal digit; a letter from a
    // to f there would be taken into the number.
    fighter.CharacterName = "No\x89l";
    list.push_back({"a text edition fighter", fighter});
    return list;
}

// A play character with a value in every block (skills, turning, both kinds
// of spells, racial abilities, the choices), not one the rules would make:
// each value is there to be found once.
PlayCharacter full_play_character() {
    // Each value here has a counterpart in the texts that
    // ThePlayPagesHoldEveryDerivedValueAndTheChoices looks for or serves the blocks around them,
    // so a change here usually needs one there.
    PlayCharacter p;
    p.record = distinct_record();
    p.classes = {{BaseClass::fighter, "Fighter", ClassGroup::warrior, 1, 0, 2000, true},
                 {BaseClass::mage, "Mage", ClassGroup::wizard, 1, 0, 2500, false},
                 {BaseClass::cleric, "Cleric", ClassGroup::priest, 1, 0, 1500, false}};
    p.choices_made = true;
    // Plain numbers, which the sheet is expected to show as THAC0 19 and the signed bonuses +3 and
    // +6.
    p.attack = {19, 3, 6, 2, std::nullopt};
    // The numbers agree with each other: 10 - 2 - 4 - 1 gives the Armour Class of 3. The -4 and
    // the -1 are shown behind the names of the armour and the shield.
    p.armor_class = {3, 10, -2, -4, -1, "Scale mail", "Small shield"};
    // The weight is in tenths of a pound: 715 is shown as "71.5 lb, light".
    p.movement = {12, 715, "light", 9};
    p.infravision_ft = 60;
    p.racial_abilities = {{"Resistance to sleep and charm", "30%"},
                          {"Detect secret doors", "1 in 6"}};
    p.saving_throws = {10, 11, 12, 13, 14};
    p.saving_throw_bonuses = {std::nullopt, std::nullopt, std::nullopt};
    // Expected on the sheet as "2 (Intelligence allows 5 more)", followed by the known languages
    // and the ones open to choice.
    p.languages = {2, 5, {"Common", "Elvish"}, {"Gnome", "Halfling", "Goblin"}};
    // The last number is the sum of those before it: 15 + 10 + 5 - 5 + 30 = 55, and 5 + 0 + 10 + 0
    // + 0 = 15 for the second skill.
    p.thief_skills = {{"pick_pockets", 15, 10, 5, -5, 30, 55},
                      {"find_remove_traps", 5, 0, 10, 0, 0, 15}};
    p.ranger_skills = {};
    p.turn_undead = {{"Skeleton or 1 HD", "10"}, {"Zombie", "13"}, {"Ghoul or 2 HD", "16"}};
    p.spells.wizard_per_day = {1};
    // One entry for each spell level from the first. Together with the bonus on the next line it
    // reads "1st 3 (Wisdom's bonus 1st 2)".
    p.spells.priest_per_day = {3};
    p.spells.priest_wisdom_bonus = {2};
    p.spells.spellbook = {"Read Magic", "Sleep", "Magic Missile"};
    // The flag tells major access from minor: false makes the sheet write "Healing (minor)".
    p.spells.spheres = {{"All", true}, {"Healing", false}};
    p.spells.priest_spells = {"Bless", "Cure Light Wounds"};
    p.weapon_slots = 5, p.nonweapon_slots = 3;
    // The first weapon takes two slots and is the specialized one, matching the specialization set
    // below.
    p.weapon_proficiencies = {{"Long sword", 2, true}, {"Short bow", 1, false}};
    p.specialization = Specialization{"Long sword", "3/2", 1, 2};
    p.may_specialize = true;
    // The record's Wisdom of 17 with the modifier of -2 gives the 15 shown as "Wisdom check 15".
    p.nonweapon_proficiencies = {{"Healing", 2, "Wisdom", -2, 15}};
    // In copper pieces, a hundred to the gold piece: 14000 is the 140 gp that the record holds as
    // Money.
    p.starting_money_cp = 14000;
    p.equipment = {{"Backpack", 1, 200, 20}, {"Arrows", 12, 100, 20}};
    // Not a whole number of gold pieces, so the sheet has to write a fraction: 13750 is "137.5
    // gp".
    p.money_left_cp = 13750;
    p.hit_point_rolls = {{"fighter", 2, 10, 7, 1, 8}};
    return p;
}

// Returns the PDF's text in UTF-8, or nullopt when pdftotext fails. The folder has to live until
// the command has run.
std::optional<std::string> pdf_text(const std::string& pdf) {
    TemporaryDirectory folder;
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before pdftotext reads it.
    std::ofstream(folder.file("sheet.pdf"), std::ios::binary) << pdf;
    // -layout keeps columns side by side as on the page, and the lone hyphen sends the text to
    // standard output.
    return output_of("pdftotext -layout -enc UTF-8 '" + folder.file("sheet.pdf") + "' -");
}

// Every caption and heading the sheet shows, in the order it shows them.
std::vector<std::string> labels_of(const CharacterRecord& r) {
    // Four fixed texts; the other labels come from the field lists the sheet itself offers, so a
    // caption added to those is looked for without a change here.
    std::vector<std::string> labels = {"Character Sheet", "Name", "Abilities", "Notes"};
    for (const auto& f : pdf_sheet::identity_fields(r)) labels.push_back(f.caption);
    for (const auto& f : pdf_sheet::personal_fields(r)) labels.push_back(f.caption);
    for (const auto& row : pdf_sheet::ability_rows(r)) {
        labels.push_back(row.name);
        for (const auto& f : row.derived) labels.push_back(f.caption);
    }
    for (const auto& section : pdf_sheet::closing_sections(r)) {
        labels.push_back(section.heading);
        for (const auto& f : section.fields) labels.push_back(f.caption);
    }
    return labels;
}

TEST(PdfSheet, HoldsEveryValueOfTheRecordAsText) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils is not installed";
    for (const Sample& s : samples()) {
        SCOPED_TRACE(s.what);
        TemporaryDirectory folder;
        std::ofstream(folder.file("sheet.pdf"), std::ios::binary) << character_sheet_pdf(s.record);
        const auto text =
            output_of("pdftotext -layout -enc UTF-8 '" + folder.file("sheet.pdf") + "' -");
        ASSERT_TRUE(text.has_value());
        for (const std::string& value : values_of(s.record)) {
            // The record holds the letter as the single byte 0x89, while pdftotext writes UTF-8,
            // so the expected text needs U+00EB in its place. Other values are plain ASCII and the
            // same in both.
            const std::string shown = value == "No\x89l" ? "No\u00ebl" : value;
            EXPECT_TRUE(holds(*text, shown)) << "missing: " << shown << "\n" << *text;
        }
        // The captions are text too, not only strokes.
        for (const std::string& label : labels_of(s.record))
            EXPECT_NE(text->find(label), std::string::npos) << "missing: " << label << "\n"
                                                            << *text;
    }
}

// Reads a greyscale page that pdftoppm wrote; its width and height in points.
struct GreyPage {
    // Zero until a page has been read, so an unreadable file fails the size checks.
    int width = 0, height = 0;
    std::string pixels;
};
// Reads the binary PGM form: "P5", width, height and the largest value as text, then the raw bytes
// of the pixels, row by row from the top.
GreyPage read_pgm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int max = 0;
    GreyPage page;
    in >> magic >> page.width >> page.height >> max;
    // Exactly one white space byte ends the header. Skipping more could swallow pixels whose value
    // happens to be that of a blank or a line break.
    in.get();
    // These iterators take the bytes unformatted; istream_iterator would leave out those that look
    // like white space.
    page.pixels.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that could not be opened leaves magic empty and gives an empty page as well.
    return magic == "P5" ? page : GreyPage{};
}

TEST(PdfSheet, EveryPageIsA4WithInkOnlyInsideALetterFrame) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils is not installed";
    std::vector<std::pair<std::string, std::string>> sheets;  // what, the PDF
    for (const Sample& s : samples()) sheets.emplace_back(s.what, character_sheet_pdf(s.record));
    // The sheet made from a play character has choices filled in, so its layout is measured along
    // with those made from a bare record.
    sheets.emplace_back("a character with its choices", character_sheet_pdf(full_play_character()));
    for (const auto& [what, bytes] : sheets) {
        SCOPED_TRACE(what);
        TemporaryDirectory folder;
        const std::string pdf = folder.file("sheet.pdf");
        std::ofstream(pdf, std::ios::binary) << bytes;
        const auto info = output_of("pdfinfo '" + pdf + "'");
        ASSERT_TRUE(info.has_value());
        std::smatch pages;
        // The line breaks in the pattern tie it to a whole line of pdfinfo's output. The matches
        // point into *info, which has to stay unchanged while they are used.
        ASSERT_TRUE(std::regex_search(*info, pages, std::regex("\nPages: +([0-9]+)\n"))) << *info;
        const int count = std::stoi(pages[1]);
        // The record's page and at least one of play values.
        EXPECT_GE(count, 2);
        EXPECT_TRUE(
            std::regex_search(*info, std::regex("\nPage size: +595.28 x 841.89 pts \\(A4\\)")))
            << *info;

        // At 72 dots per inch, a pixel is a point; grey, so one byte a pixel.
        ASSERT_TRUE(output_of("pdftoppm -r 72 -gray '" + pdf + "' '" + folder.file("page") + "'"));
        for (int n = 1; n <= count; ++n) {
            SCOPED_TRACE(n);
            // pdftoppm adds the page number behind the given prefix, without leading zeros as long
            // as the document has fewer than ten pages.
            const GreyPage page = read_pgm(folder.file("page-" + std::to_string(n) + ".pgm"));
            // 595.28 x 841.89 points, rounded either way.
            EXPECT_TRUE(page.width == 595 || page.width == 596) << page.width;
            EXPECT_TRUE(page.height == 841 || page.height == 842) << page.height;
            // Must hold before the loop below, which computes its index from width and height and
            // would otherwise read past the end.
            ASSERT_EQ(page.pixels.size(), static_cast<std::size_t>(page.width) * page.height);
            // Ink on a fiftieth of the first page and a five-hundredth of any other at
            // least (a blank page has none), and none outside a frame that fits Letter paper.
            std::size_t inked = 0, outside = 0;
            // Black is 0 and white 255, and anything below 200 counts as ink. The cast to unsigned
            // char is essential: where char is signed, white would read as -1 and the whole page
            // would count as inked.
            for (int y = 0; y < page.height; ++y)
                for (int x = 0; x < page.width; ++x)
                    if (static_cast<unsigned char>(
                            page.pixels[static_cast<std::size_t>(y * page.width + x)]) < 200) {
                        ++inked;
                        // Letter is 612 by 792 points and 36 points are half an inch, so ink may
                        // lie from 36 to 576 across and from 36 to 756 down. On an A4 page, some
                        // 842 points tall, this keeps about the last 85 rows empty.
                        if (x < 36 || x > 612 - 36 || y < 36 || y > 792 - 36) ++outside;
                    }
            // A page has about 501,000 pixels, so the first needs more than about 10,000 inked
            // ones and any other more than about 1,000.
            EXPECT_GT(inked, page.pixels.size() / (n == 1 ? 50 : 500));
            EXPECT_EQ(outside, 0u);
        }
    }
}

TEST(PdfSheet, TheSameCharacterGivesTheSameBytes) {
    const CharacterRecord r = distinct_record();
    const std::string first = character_sheet_pdf(r);
    // Two empty results would be equal too and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, character_sheet_pdf(r));
    // Two calls in quick succession could carry the same time and still compare equal, so the date
    // entries of a PDF are looked for by name as well.
    EXPECT_EQ(first.find("CreationDate"), std::string::npos);
    EXPECT_EQ(first.find("ModDate"), std::string::npos);
}

// The record does not hold its rule set: a book sheet says it under the
// maker's name, on the first line; the classic sheet says nothing of rules.
TEST(PdfSheet, ABookSheetNamesItsRuleSet) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils is not installed";
    const CharacterRecord r = distinct_record();
    // The record is the same for both; the rule set passed beside it is the one difference.
    const auto book = pdf_text(character_sheet_pdf(r, RuleSet::book));
    const auto classic = pdf_text(character_sheet_pdf(r, RuleSet::classic));
    ASSERT_TRUE(book.has_value() && classic.has_value());
    // Takes what stands before the first "Name" caption, the head of the sheet. The rule set has
    // to be named there, not just somewhere on the page.
    const std::string first_lines = book->substr(0, book->find("Name"));
    EXPECT_NE(first_lines.find("Vellamor"), std::string::npos) << first_lines;
    EXPECT_NE(first_lines.find("book rules"), std::string::npos) << first_lines;
    // Searched in the whole text, so the word may not turn up on any page of the classic sheet.
    EXPECT_EQ(classic->find("rules"), std::string::npos);
}

TEST(PdfSheetNotation, StrengthAndBonusSpellsAsTheRulesWriteThem) {
    // The edges of the notation: 100 is written "00", a single digit gets a leading zero, and 0
    // leaves the bare score.
    const struct {
        int strength, exceptional;
        const char* shown;
    } strengths[] = {{18, 4, "18/04"}, {18, 93, "18/93"}, {18, 100, "18/00"}, {18, 1, "18/01"},
                     {18, 0, "18"},    {17, 0, "17"},     {3, 0, "3"}};
    for (const auto& c : strengths)
        EXPECT_EQ(pdf_sheet::strength_notation(c.strength, c.exceptional), c.shown)
            << c.strength << "/" << c.exceptional;

    EXPECT_EQ(pdf_sheet::bonus_spells_text("1"), "1st");
    // Each number turns into an ordinal and repeats are kept, one for each bonus spell.
    EXPECT_EQ(pdf_sheet::bonus_spells_text("1,1,2,2,3,4"), "1st, 1st, 2nd, 2nd, 3rd, 4th");
    // Every Wisdom of the table: "none" where there is no bonus, never blank or "0".
    for (const WisdomRow& row : wisdom_table) {
        const std::string shown = pdf_sheet::bonus_spells_text(row.bonus_spells);
        // Names the row by its lowest score when a check fails.
        SCOPED_TRACE(row.scores.low);
        // The table's bonuses begin with a Wisdom of 13. From there on the text has to start with
        // "1st"; rfind with position 0 tests for just that beginning.
        if (row.scores.low <= 12)
            EXPECT_EQ(shown, "none");
        else
            EXPECT_EQ(shown.rfind("1st", 0), 0u) << shown;
    }
}

TEST(PdfSheet, ThePlayPagesHoldEveryDerivedValueAndTheChoices) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils is not installed";
    const PlayCharacter p = full_play_character();
    const auto text = pdf_text(character_sheet_pdf(p));
    ASSERT_TRUE(text.has_value());
    // The texts are the fields of full_play_character in the sheet's wording. They are searched
    // for anywhere in the text and not as whole words, since many stand within a longer line.
    for (const char* shown : {"Ready to Play",
                              "THAC0",
                              "19",
                              "+3",
                              "+6",
                              "Armour Class",
                              "Scale mail -4",
                              "Small shield -1",
                              "Base Movement",
                              "715" /* never: 71.5 lb */,
                              "Infravision",
                              "60 ft",
                              "Fighter",
                              "2000",
                              "2500",
                              "Resistance to sleep and charm",
                              "1 in 6",
                              "Common, Elvish",
                              "Gnome, Halfling, Goblin",
                              "Pick Pockets",
                              "Find/Remove Traps",
                              "55%",
                              "15%",
                              "Skeleton or 1 HD",
                              "Ghoul or 2 HD",
                              "1st 3 (Wisdom's bonus 1st 2)",
                              "Healing (minor)",
                              "Bless, Cure Light Wounds",
                              "Long sword",
                              "2 slots, specialized",
                              "3/2 attacks a round",
                              "Wisdom check 15",
                              "Read Magic",
                              "Magic Missile",
                              "12 Arrows",
                              "2 (Intelligence allows 5 more)",
                              "Hit Points by Level (37 in all)",
                              "d10",
                              "137.5 gp",
                              "Starting money 140 gp"}) {
        // The entry "715" is a marker for the weight, which has to appear converted and with its
        // load category. string_view compares the characters; == on two const char pointers would
        // compare addresses.
        if (std::string_view(shown) == "715")
            EXPECT_NE(text->find("71.5 lb, light"), std::string::npos) << *text;
        else
            EXPECT_NE(text->find(shown), std::string::npos) << "missing: " << shown << "\n"
                                                            << *text;
    }
}

TEST(PdfSheet, AnEditionsCharacterGetsItsChoiceBlocksBlank) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils is not installed";
    // The choices stay filled in and just the flag changes, so their absence below shows that the
    // sheet holds them back, not that there were none.
    PlayCharacter p = full_play_character();
    p.choices_made = false;
    // The points appear in the heading of the empty block, as "60 points to spend".
    p.thief_points_total = 60;
    const auto text = pdf_text(character_sheet_pdf(p));
    ASSERT_TRUE(text.has_value());
    // The headings stay, with the number of slots, the money or the points that are still to be
    // spent.
    for (const char* heading :
         {"Weapon Proficiencies (5 slots)", "Nonweapon Proficiencies (3 slots)", "Spellbook",
          "Equipment (Starting money 140 gp)", "Thief Skills (60 points to spend)"})
        EXPECT_NE(text->find(heading), std::string::npos) << heading << "\n" << *text;
    // One text from each kind of choice: a weapon, a nonweapon proficiency, a spell and a piece of
    // equipment.
    for (const char* choice : {"Short bow", "Wisdom check", "Magic Missile", "Backpack"})
        EXPECT_EQ(text->find(choice), std::string::npos) << choice << "\n" << *text;
    // The derived values stay.
    EXPECT_NE(text->find("Skeleton or 1 HD"), std::string::npos);
}

// Writes sample.pdf into the current directory, to look at by eye.
TEST(PdfSheet, DISABLED_WritesASample) {
    // gtest leaves out tests whose name begins with DISABLED_ unless it is run with
    // --gtest_also_run_disabled_tests, so an ordinary run writes no file here.
    std::ofstream("sample.pdf", std::ios::binary) << character_sheet_pdf(full_play_character());
}

}  // namespace
}  // namespace vellamor

// The creation chain driven whole through the headless platform: keys in,
// saved files, printout and the interchange files out.

#include <gtest/gtest.h>

#include <vector>

#include "graphics/creation/create_character.h"
#include "platform/io_error.h"
#include "rules/classes.h"
#include "rules/details_rules.h"
#include "rules/races.h"
#include "rules/sheet_text.h"
#include "tests/support/create_test_support.h"
#include "ui/menu_cursor.h"

namespace vellamor {
namespace {

using testing::as_integer_loyalty;
using testing::crlf_lines;
using testing::seeded_at;

// The entries keep their stars, since first_available needs them to pass over the races the roll
// rules out.
std::vector<std::string> race_entries(const Scores& rolled) {
    std::vector<std::string> list;
    for (int r = 1; r <= race_count; ++r)
        list.push_back(race_display_name(race_name(r, Edition::graphics), rolled));
    return list;
}

// The scores must already carry the racial adjustment, as the class entries are judged on those
// and not on the raw roll.
std::vector<std::string> class_entries(int race, const Scores& adjusted) {
    std::vector<std::string> list;
    for (int c = 1; c <= class_count; ++c)
        list.push_back(class_display_name(class_name(c, Edition::graphics), c, race, adjusted));
    return list;
}

// What the chain builds when Enter takes the first available race and class,
// mirroring its random draws: the roll seeded at the method key, one
// roll_details per visit of the details step, height, weight and age seeded
// at the key that chooses the sex. `alignment_steps` moves the cursor down
// from the first available alignment on the last visit.
Character expected_character(std::int64_t method_ms, std::int64_t sex_ms, int visits,
                             int alignment_steps, const std::string& name) {
    // One generator serves the ability roll and then every roll_details. The draws must stay in
    // this order, because one more or one fewer shifts all that follow.
    Random random = seeded_at(method_ms);
    AbilitySet set;
    roll_abilities(5, set, random);
    Character c;
    // The race is picked on the unadjusted scores; the adjustment depends on the race and so can
    // only come after it.
    c.race = first_available(race_entries(set.scores()));
    c.race_name = race_name(c.race, Edition::graphics);
    c.scores = set.scores();
    apply_racial_adjustment(c.scores, c.race, +1);
    c.class_code = first_available(class_entries(c.race, c.scores));
    c.class_name = class_name(c.class_code, Edition::graphics);
    // Each visit overwrites the details, so only the last roll is kept, but the earlier ones still
    // advance the generator. With visits at 2, the second roll is the one expected.
    for (int v = 0; v < visits; ++v) c.details = roll_details(make_details_request(c), random);
    const auto alignments = alignment_list(c.class_code, Edition::graphics);
    const std::vector<std::string> list(alignments.begin(), alignments.end());
    // Counts from 1 like the menus, hence cursor - 1 when the name is taken from the list.
    int cursor = first_available(list);
    for (int s = 0; s < alignment_steps; ++s) cursor = step_cursor(list, cursor, 1);
    c.details.AlignmentName = list[static_cast<std::size_t>(cursor - 1)];
    c.sex = 1;
    c.sex_name = "Male  ";
    // A separate generator: height, weight and age depend on the time of the sex key alone, not on
    // how many details were rolled before.
    Random body_random = seeded_at(sex_ms);
    const Body body = roll_height_weight_age(c.race, c.sex, body_random);
    c.height = body.height;
    c.weight = body.weight;
    c.age = body.age;
    c.name = name;
    return c;
}

// Script times of the two keys that seed a generator. They differ from each other and from the
// 2000 and 6000 used for other keys, so a seed taken at the wrong key changes the expected
// character.
constexpr std::int64_t method_ms = 1230;
constexpr std::int64_t sex_ms = 5670;

TEST(CreateFlow, EnterThroughTheMenusPrintsTwiceAndSaves) {
    HeadlessPlatform h;
    // h.input is keyboard and clock in one, so the time set by at() is the time the chain seeds
    // from. Key 5 matches the 5 passed to roll_abilities in expected_character.
    h.input.at(method_ms).key('5');
    h.input.at(2000).key(key::enter).key(key::enter).key(key::enter);  // race, class, alignment
    h.input.at(sex_ms).key(key::enter);
    h.input.at(6000).type("Tom Quill").key(key::enter).key(' ');
    h.input.type("pPs").type("hero").key(key::enter);

    // No value means that the chain returned by itself.
    const auto end = h.run(create_character);
    ASSERT_FALSE(end.has_value());
    EXPECT_FALSE(h.graphics.is_open());

    // The expected record takes the same loyalty conversion before all three comparisons: the data
    // file, the saved sheet and the printout.
    const CharacterRecord record = as_integer_loyalty(
        make_character_record(expected_character(method_ms, sex_ms, 1, 0, "Tom Quill")));
    EXPECT_EQ(h.file_bytes("HERO.DAT"), format_character_record(record));
    EXPECT_EQ(h.file_bytes("HERO.CHR"), crlf_lines(saved_sheet_lines(record)));
    const std::string sheet = crlf_lines(printed_sheet_lines(record));
    EXPECT_EQ(h.printer.bytes, sheet + sheet);
    EXPECT_FALSE(h.file_exists("QELTEMP"));
    EXPECT_FALSE(h.file_exists("QELTEMP.DAT"));
}

TEST(CreateFlow, EscapeAtTheSexRerunsTheDetailsStepSoTheAlignmentCanChange) {
    HeadlessPlatform h;
    h.input.at(method_ms).key('5');
    h.input.at(2000).key(key::enter).key(key::enter).key(key::enter);
    h.input.key(key::escape);  // sex: back to the alignment menu
    // One Down from the first available alignment, matched by the 1 passed as alignment_steps
    // below.
    h.input.extended(scan::down).key(key::enter);
    h.input.at(sex_ms).key(key::enter);
    h.input.at(6000).type("Ada").key(key::enter).key(' ').type("s").type("hero").key(key::enter);

    ASSERT_FALSE(h.run(create_character).has_value());
    // Two visits, because Escape at the sex runs the details step again. The body is still seeded
    // at sex_ms, the key that finally chooses; the Escape seeds nothing that is kept.
    const Character c = expected_character(method_ms, sex_ms, 2, 1, "Ada");
    EXPECT_EQ(h.file_bytes("HERO.DAT"),
              format_character_record(as_integer_loyalty(make_character_record(c))));
    EXPECT_FALSE(h.file_exists("QELTEMP"));
}

TEST(CreateFlow, EscapeOnTheMethodScreenTouchesNoFile) {
    HeadlessPlatform h;
    // The x is no method and is passed over, so Escape is still read on the method screen.
    h.input.key('x').key(key::escape);
    ASSERT_FALSE(h.run(create_character).has_value());
    EXPECT_FALSE(h.graphics.is_open());
    EXPECT_FALSE(h.file_exists("QELTEMP"));
    EXPECT_FALSE(h.file_exists("QELTEMP.DAT"));
}

TEST(CreateFlow, BackingOutOfTheDetailsStepLeavesTheRequestInQeltemp) {
    HeadlessPlatform h;
    h.input.at(method_ms).key('5');
    h.input.at(2000).key(key::enter).key(key::enter);            // race, class
    h.input.key(key::escape);                                    // details: back to the class menu
    h.input.key(key::escape).key(key::escape).key(key::escape);  // class, race, method

    ASSERT_FALSE(h.run(create_character).has_value());
    // The request rests on the roll, race and class, so no visits and an empty name are enough;
    // sex_ms plays no part in the comparison.
    const Character c = expected_character(method_ms, sex_ms, 0, 0, "");
    EXPECT_EQ(h.file_bytes("QELTEMP"), format_details_request(make_details_request(c)));
    EXPECT_FALSE(h.file_exists("QELTEMP.DAT"));
}

TEST(CreateFlow, AbandoningLeavesNoInterchangeFile) {
    HeadlessPlatform h;
    h.input.at(method_ms).key('5');
    // The fourth Enter takes the sex, also at 2000; no body values are compared here, so its time
    // is free.
    h.input.at(2000).key(key::enter).key(key::enter).key(key::enter).key(key::enter);
    // The n returns to the menu, where a capital A asks again and y leaves.
    h.input.type("x").key(key::enter).key(' ').type("p").type("a").type("n").type("A").type("y");
    ASSERT_FALSE(h.run(create_character).has_value());
    EXPECT_FALSE(h.graphics.is_open());
    EXPECT_FALSE(h.file_exists("QELTEMP"));
    EXPECT_FALSE(h.file_exists("QELTEMP.DAT"));
    // The sheet printed before abandoning stays printed; only the files must be absent.
    EXPECT_FALSE(h.printer.bytes.empty());
}

// The run never depends on the interchange files: with every write of them
// refused, the character is still shown, printed and saved.
TEST(CreateFlow, RefusedInterchangeWritesCostNothing) {
    HeadlessPlatform h;
    // Only names that begin with QELTEMP are refused, so HERO.DAT still reaches the real files.
    testing::FailingWrites refusing(
        h.files, io_error::disk_write_error,
        [](const std::string& name) { return name.starts_with("QELTEMP"); });
    GraphicsPlatform p{{.console = h.console,
                        .keyboard = h.input,
                        .clock = h.input,
                        .random = h.random,
                        .flashing = h.flashing,
                        .printer = h.printer,
                        .files = refusing},
                       h.graphics};
    h.input.at(method_ms).key('5');
    h.input.at(2000).key(key::enter).key(key::enter).key(key::enter).key(key::enter);
    h.input.type("x").key(key::enter).key(' ').type("p").type("shero").key(key::enter);
    // The chain runs on p and not on the platform h.run hands over, or the refusing files would be
    // bypassed.
    ASSERT_FALSE(h.run([&](GraphicsPlatform&) { create_character(p); }).has_value());
    // "Name: x" is 7 characters and the line end 2, which makes 9.
    EXPECT_EQ(h.printer.bytes.substr(0, 9), "Name: x\r\n");
    const std::string dat = h.file_bytes("HERO.DAT");
    // The name is the record's last line, 3 bytes with its line end. For a shorter file the
    // subtraction wraps and substr throws, so a missing record fails the test.
    EXPECT_EQ(dat.substr(dat.size() - 3), "x\r\n");
    EXPECT_FALSE(h.file_exists("QELTEMP"));
    EXPECT_FALSE(h.file_exists("QELTEMP.DAT"));
}

}  // namespace
}  // namespace vellamor

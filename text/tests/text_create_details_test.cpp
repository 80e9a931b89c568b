// The text edition's details step on its own: the request in "QELTEMP",
// the percentile beside Strength, the alignment block's cursor, Escape and
// the reply with its blank-filled alignment.
#include <gtest/gtest.h>

#include <optional>

#include "platform/headless/headless_platform.h"
#include "tests/support/text_create_support.h"
#include "text/text_create.h"

namespace vellamor {
namespace {

using testing::row_text;

struct DetailsStep {
    HeadlessPlatform h;
    std::string request_bytes;
    explicit DetailsStep(int class_index, int strength = 12, int race = 6) {
        DetailsRequest r;
        r.Strength = static_cast<std::int16_t>(strength);
        r.Intelligence = r.Wisdom = r.Dexterity = r.Constitution = r.Charisma = 15;
        r.RaceIndex = static_cast<std::int16_t>(race);
        r.ClassIndex = static_cast<std::int16_t>(class_index);
        r.RaceName = "Human   ";
        write_details_request(h.files, r);
        request_bytes = h.file_bytes("QELTEMP");
    }
    // The step's outcome, or none while it waits for a key.
    std::optional<StepOutcome> run() {
        std::optional<StepOutcome> result;
        try {
            h.run([&](Platform& p) { result = text::details_step(p); });
        } catch (const ScriptExhausted&) {
        }
        return result;
    }
    // The entry (1-9) drawn white on cyan, 0 when none is.
    int highlighted() const {
        int found = 0;
        for (int entry = 1; entry <= 9; ++entry) {
            if (h.console.cell(25, 7 + entry).bg == 3) found = entry;
        }
        return found;
    }
};

TEST(TextDetailsStep, BardCursorSkipsForbiddenAlignments) {
    struct Case {
        std::vector<int> keys;  // scan codes or plain keys
        int highlighted;
    };
    const Case cases[] = {
        {{}, 2},                     // starts on Lawful Neutral
        {{-scan::down}, 4},          // Down skips Lawful Evil
        {{'2', '2'}, 5},             // "2" steps like Down
        {{-scan::up}, 8},            // Up wraps to Chaotic Neutral
        {{'~', '8'}, 6},             // "~" and "8" step back
        {{-scan::f1, 'x', '`'}, 4},  // other keys move nothing
    };
    for (const Case& k : cases) {
        DetailsStep d(29);
        for (int code : k.keys) {
            if (code < 0)
                d.h.input.extended(-code);
            else
                d.h.input.key(code);
        }
        EXPECT_EQ(d.run(), std::nullopt);
        EXPECT_EQ(d.highlighted(), k.highlighted);
        // Left entries are white on red again, forbidden ones light grey.
        for (int entry = 1; entry <= 9; ++entry) {
            if (entry == k.highlighted) continue;
            const Cell& first = d.h.console.cell(25, 7 + entry);
            EXPECT_EQ(first.bg, 4) << entry;
            EXPECT_EQ(first.fg, first.ch == '*' ? 7 : 15) << entry;
        }
    }
}

TEST(TextDetailsStep, MenuBlockOfFifteenCells) {
    DetailsStep d(29);
    EXPECT_EQ(d.run(), std::nullopt);
    const Console& c = d.h.console;
    EXPECT_EQ(row_text(c, 8, 25, 39), "*awful Good");
    EXPECT_EQ(row_text(c, 15, 25, 39), "Chaotic Neutral");
    EXPECT_EQ(c.cell(39, 8).bg, 4);
    EXPECT_EQ(c.cell(40, 8).bg, 0);   // no frame beyond the 15 cells
    EXPECT_EQ(c.cell(25, 17).bg, 0);  // nor below the nine rows
    for (int column = 50; column <= 66; ++column) EXPECT_EQ(c.cell(column, 7).ch, 219);
}

TEST(TextDetailsStep, EscapeErasesThePercentileAndKeepsTheRequest) {
    DetailsStep d(11, 18);
    d.h.input.key(key::escape);
    EXPECT_EQ(d.run(), StepOutcome::back);
    EXPECT_EQ(row_text(d.h.console, 10, 18, 21), "");
    EXPECT_EQ(d.h.console.cell(18, 10).bg, 1);
    EXPECT_EQ(d.h.file_bytes("QELTEMP"), d.request_bytes);
    EXPECT_EQ(row_text(d.h.console, 8, 25, 39), "Lawful Good");  // left for the class menu
}

TEST(TextDetailsStep, PercentileRightAlignedBesideStrength) {
    // The step's first draw is the percentile: find fixed states that give 7 and 100.
    const auto state_giving = [](int percentile) {
        for (std::uint64_t seed = 1;; ++seed) {
            Random r(seed);
            if (1 + r.random_below(100) == percentile) return seed;
        }
    };
    struct Case {
        int percentile;
        const char* text;
    };
    for (const Case k : {Case{7, " 7%"}, Case{100, "100%"}}) {
        DetailsStep d(1, 18);
        d.h.random.seed_with(state_giving(k.percentile));
        EXPECT_EQ(d.run(), std::nullopt);
        EXPECT_EQ(row_text(d.h.console, 10, 18, 21), k.text);
        EXPECT_EQ(d.h.console.cell(20, 10).fg, 15);
        EXPECT_EQ(d.h.console.cell(20, 10).bg, 1);
    }
    // A Halfling's 18, or a 17, has none.
    for (const auto& [strength, race] : {std::pair{18, 5}, std::pair{17, 6}}) {
        DetailsStep d(1, strength, race);
        EXPECT_EQ(d.run(), std::nullopt);
        EXPECT_EQ(row_text(d.h.console, 10, 18, 21), "");
    }
}

TEST(TextDetailsStep, EnterWritesTheBlankFilledAlignment) {
    DetailsStep d(9);  // Paladin: Lawful Good only, Up and Down stay on it
    d.h.input.extended(scan::up).key('2').key(key::enter);
    EXPECT_EQ(d.run(), StepOutcome::chosen);
    const std::string reply = d.h.file_bytes("QELTEMP");
    EXPECT_EQ(reply.substr(0, 17), "Lawful Good    \r\n");
    int error = 0;
    const DetailsReply r = parse_details_reply(reply, 255, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(r.SaveParalyzation, 14);
    EXPECT_EQ(r.WeaponProfs, 4);
    const Console& c = d.h.console;
    EXPECT_EQ(row_text(c, 10, 45, 66), "Align: Lawful Good");
    EXPECT_EQ(c.cell(45, 10), (Cell{'A', 11, 1}));
    EXPECT_EQ(c.cell(52, 10), (Cell{'L', 15, 1}));
    EXPECT_EQ(c.cell(66, 10), (Cell{' ', 15, 1}));
    for (int row = 8; row <= 17; ++row) EXPECT_EQ(row_text(c, row, 24, 40), "") << row;
    EXPECT_EQ(c.cell(24, 8).bg, 1);
    EXPECT_EQ(c.cell(40, 17).bg, 1);
}

}  // namespace
}  // namespace vellamor

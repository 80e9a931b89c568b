// A record from outside is checked strictly before it is read: each kind of
// damage is reported at its line, and no input, however mangled, crashes
// the checker or the reader behind it.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "rules/records.h"
#include "rules/sheet_text.h"
#include "tests/support/record_fixture.h"

namespace vellamor {
namespace {

// Built by the real writer, so the checker is held to what format_character_record produces. Each
// call returns a fresh string that a test may damage freely.
std::string sound_record() {
    return format_character_record(testing::elf_fighter_mage());
}

// Line `n` (1-52) of the record replaced by `text`.
std::string with_line(int n, const std::string& text) {
    std::string bytes = sound_record();
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) start = bytes.find("\r\n", start) + 2;
    // The line's own CR LF lies outside the replaced range, so the lines after it keep their
    // numbers.
    const std::size_t end = bytes.find("\r\n", start);
    return bytes.replace(start, end - start, text);
}

TEST(RecordFault, ASoundRecordPassesWithOrWithoutAnEndOfFileByte) {
    EXPECT_FALSE(find_record_fault(sound_record()).has_value());
    EXPECT_FALSE(find_record_fault(sound_record() + "\x1a").has_value());
    // A 20th-level mage's experience passes; only the experience line is that wide.
    EXPECT_FALSE(find_record_fault(with_line(2, "3750000")).has_value());
}

TEST(RecordFault, EachDamageIsReportedAtItsLine) {
    const std::string sound = sound_record();
    struct Case {
        std::string name;
        std::string bytes;
        int line;
        std::string what;
    };
    // A string holding a zero byte is built with its length, since the literal alone would stop
    // there. The binary literal is split after 7f because a hex escape would take the E and F as
    // digits. Its message shows each unprintable byte as a question mark: 7f, then ELF, then four
    // more bytes. Class code 30 is a readable number, yet fails the narrower range of its own
    // line.
    const Case cases[] = {
        {"empty", "", 1, "the file is empty"},
        {"cut after line 1", sound.substr(0, sound.find("\r\n") + 2), 2,
         "the record ends before this line; a record has 52 lines"},
        {"last line without its end", sound.substr(0, sound.size() - 2), 52,
         "has no line end; the record is cut short"},
        {"text where a number is due", with_line(3, "tall"), 3,
         "expected a whole number from -32768 to 32767, found \"tall\""},
        {"a number too large", with_line(31, "40000"), 31,
         "expected a whole number from -32768 to 32767, found \"40000\""},
        {"an empty number line", with_line(8, ""), 8,
         "expected a whole number from -32768 to 32767, found \"\""},
        {"a control code in a text", with_line(52, std::string("Ann\0e", 5)), 52,
         "holds the control code 0; it is not text"},
        {"a text too long", with_line(40, std::string(300, 'x')), 40,
         "is 300 characters long; at most 255 fit"},
        {"a class that does not exist", with_line(43, "30"), 43,
         "the class code 30 is not 1 to 29"},
        {"a sex that does not exist", with_line(44, "0"), 44, "the sex code 0 is not 1 to 2"},
        {"a score no roll gives", with_line(46, "25"), 46, "the Strength 25 is not 2 to 19"},
        {"LF line ends", "1\n0\n", 1, "ends in LF alone; every line of a record ends in CR LF"},
        {"more after the record", sound + "extra\r\n", 53, "more follows the record's last line"},
        {"binary",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\r\n",
                     10),
         1, "expected a whole number from -32768 to 32767, found \"?ELF????\""},
        {"a tab for a number", with_line(5, "\t"), 5,
         "expected a whole number from -32768 to 32767, found \"?\""},
        {"experience past 32 bits", with_line(2, "2147483648"), 2,
         "expected a whole number from -2147483648 to 2147483647, found \"2147483648\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fault = find_record_fault(c.bytes);
        // Stops the test here when no fault was found, because the next lines read through the
        // optional.
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->line, c.line);
        EXPECT_EQ(fault->what, c.what);
    }
}

// A fuzz run: sound records mutated at random (bytes changed, inserted,
// removed, lines cut or doubled). The checker must never crash, and what it
// lets through must read without a number error and make a whole sheet.
TEST(RecordFault, MangledRecordsNeverCrashAndWhatPassesReadsCleanly) {
    const std::string sound = sound_record();
    // The fixed seed makes a failing round come up again on the next run.
    Random random(20261223);
    int passed = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string bytes = sound;
        const int edits = 1 + random.random_below(4);
        // A cut or an erase can empty the string, and then there is no position left to draw.
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            const auto at =
                static_cast<std::size_t>(random.random_below(static_cast<int>(bytes.size())));
            switch (random.random_below(5)) {
                case 0:
                    // May draw the byte already there, so some rounds leave the record sound.
                    bytes[at] = static_cast<char>(random.random_below(256));
                    break;
                case 1:
                    bytes.insert(at, 1, static_cast<char>(random.random_below(256)));
                    break;
                case 2:
                    // Removes 1 to 8 bytes; erase stops at the end of the string when fewer
                    // remain.
                    bytes.erase(at, 1 + static_cast<std::size_t>(random.random_below(8)));
                    break;
                case 3:
                    bytes.resize(at);
                    break;
                case 4:
                    // Repeats up to 39 bytes in place, often across a line end, which doubles a
                    // line or part of one. substr makes its own copy, so inserting into the same
                    // string does not disturb it.
                    bytes.insert(
                        at, bytes.substr(at, static_cast<std::size_t>(random.random_below(40))));
                    break;
            }
        }
        // For a rejected record, returning without a crash is the whole test.
        if (find_record_fault(bytes)) continue;
        ++passed;
        int error = 0;
        // Reading the loyalty lines as integers makes them subject to number errors too, so the
        // checker must have tested them as well.
        const CharacterRecord r = parse_character_record(bytes, LoyaltyLines::as_integers, error);
        // PrintToString escapes control bytes, so the failing input can be read from the log.
        ASSERT_EQ(error, 0) << ::testing::PrintToString(bytes);
        EXPECT_EQ(printed_sheet_lines(r).size(), 27u);
        // What was read must also write out as a sound record.
        EXPECT_FALSE(find_record_fault(format_character_record(r)).has_value()) << bytes;
    }
    // If the checker refused everything, the checks above would not have run once and the test
    // would prove nothing.
    EXPECT_GT(passed, 0);
}

}  // namespace
}  // namespace vellamor

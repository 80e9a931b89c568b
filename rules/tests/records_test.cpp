/*
 * Tests how the details request, the details reply and the character record are turned into CR LF
 * lines, read back, and passed on through working files. Parsing bytes is lenient: a missing line
 * gives zero or an empty text, and a bad number is reported through an error code. The file
 * readers are stricter and end the run with that code, except for a file this run wrote itself,
 * whose contents they return whatever the disk did. Most file tests use a real directory through
 * HeadlessPlatform; FakeFiles stands in where a write or delete must fail on demand.
 */
#include "rules/records.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "platform/headless/headless_platform.h"
#include "platform/io_error.h"
#include "platform/program_end.h"
#include "platform/random.h"
#include "rules/line_reader.h"
#include "tests/support/record_fixture.h"

namespace vellamor {
namespace {

using testing::crlf_lines;
using testing::elf_fighter_mage;
using testing::elf_fighter_mage_lines;

// The status a call ended the run with, or nothing when it returned.
std::optional<int> ended_with(const std::function<void()>& body) {
    // Only ProgramEnd is turned into a value; any other exception leaves the helper and fails the
    // test. An empty result is distinct from a run that ended with status 0.
    try {
        body();
    } catch (const ProgramEnd& end) {
        return end.status;
    }
    return std::nullopt;
}

// Files in memory whose operations can be made to fail.
class FakeFiles : public Files {
  public:
    // The caller's bytes are changed only when the file is found.
    int read_file(const std::string& name, std::string& bytes) override {
        auto it = content.find(name);
        if (it == content.end()) return io_error::file_missing;
        bytes = it->second;
        return 0;
    }
    int write_file(const std::string& name, std::string_view bytes) override {
        // Fails before storing, so earlier content under that name survives a failed write.
        if (write_error != 0) return write_error;
        content[name] = std::string(bytes);
        return 0;
    }
    int remove_file(const std::string& name) override {
        if (remove_error != 0) return remove_error;
        // A map's erase returns how many entries went, 0 or 1, so deleting an absent file reports
        // it as missing.
        return content.erase(name) == 1 ? 0 : io_error::file_missing;
    }
    bool exists(const std::string& name) override { return content.count(name) == 1; }

    std::map<std::string, std::string> content;
    // Zero lets the operation work; any other value is returned by each call until a test sets it
    // back.
    int write_error = 0;
    int remove_error = 0;
};

TEST(Records, EachLayoutIsWrittenByteForByte) {
    // The numbers all differ, so two fields written in the wrong order would show up in the text.
    DetailsRequest request{16, 9, 12, 15, 11, 10, 4, 8, "HalfElf"};
    EXPECT_EQ(format_details_request(request),
              "16\r\n9\r\n12\r\n15\r\n11\r\n10\r\n4\r\n8\r\nHalfElf\r\n");

    DetailsReply reply{"Lawful Good", 10, 170, 100, 14, 16, 15, 17, -1, 4, 3};
    EXPECT_EQ(format_details_reply(reply),
              "Lawful Good\r\n10\r\n170\r\n100\r\n14\r\n16\r\n15\r\n17\r\n-1\r\n4\r\n3\r\n");

    const std::vector<std::string> lines = elf_fighter_mage_lines();
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(format_character_record(elf_fighter_mage()), crlf_lines(lines));
}

TEST(Records, AnEmptyNameStillGivesFiftyTwoLines) {
    CharacterRecord record = elf_fighter_mage();
    record.CharacterName.clear();
    const std::string bytes = format_character_record(record);
    EXPECT_EQ(bytes.substr(bytes.size() - 8), "\r\n16\r\n\r\n");
    int error = 0;
    const CharacterRecord back = parse_character_record(bytes, LoyaltyLines::as_text, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(back.CharacterName, "");
    EXPECT_EQ(back.Charisma, 16);
}

TEST(Records, ARecordReadsBackAsWritten) {
    const CharacterRecord record = elf_fighter_mage();
    int error = 0;
    const CharacterRecord back =
        parse_character_record(format_character_record(record), LoyaltyLines::as_text, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(back.SexName, "Male  ");  // trailing blanks belong to the value
    EXPECT_EQ(back.ChaLoyaltyBase, "+4");
    EXPECT_EQ(back.WisMagicAdj, -1);
    // Comparing the written forms checks every line of the record at once.
    EXPECT_EQ(format_character_record(back), format_character_record(record));

    CharacterRecord high = record;
    // The experience is far beyond 32767, so this field must be read with a wider range than the
    // ordinary number lines.
    high.Level = 20;
    high.Experience = 3'750'000;
    const CharacterRecord high_back =
        parse_character_record(format_character_record(high), LoyaltyLines::as_text, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(high_back.Experience, 3'750'000);

    DetailsRequest request{3, 18, 7, 8, 9, 10, 5, 28, "Halfling"};
    const DetailsRequest request_back =
        parse_details_request(format_details_request(request), error);
    EXPECT_EQ(format_details_request(request_back), format_details_request(request));

    // Holds both ends of the 16-bit range, 32767 and -32768, which must survive the trip.
    DetailsReply reply{"Chaotic Neutral", -5, 32767, 0, 1, 2, 3, 4, 5, 6, -32768};
    const DetailsReply reply_back = parse_details_reply(format_details_reply(reply), 255, error);
    EXPECT_EQ(format_details_reply(reply_back), format_details_reply(reply));
    EXPECT_EQ(error, 0);
}

TEST(Records, LoyaltyLinesAsIntegersDropThePlusSign) {
    CharacterRecord record = elf_fighter_mage();
    record.ChaReactionAdj = "-6";
    int error = 0;
    const CharacterRecord back =
        parse_character_record(format_character_record(record), LoyaltyLines::as_integers, error);
    EXPECT_EQ(error, 0);
    // The line is read as a number and kept as its digits, so "+4" comes back as "4" while "-6"
    // keeps its sign.
    EXPECT_EQ(back.ChaLoyaltyBase, "4");
    EXPECT_EQ(back.ChaReactionAdj, "-6");
    EXPECT_EQ(back.SexName, "Male  ");  // the lines after them are not shifted
}

// Reading a record back without its bytes gives what the bytes would, for
// plain records and for texts that move or cut the lines after them.
TEST(Records, ReadingBackWithoutTheBytesMatchesTheBytes) {
    using Change = std::function<void(CharacterRecord&)>;
    // Most of these changes disturb the reading of lines. A line end inside StrHitDam makes one
    // line into two and moves every later field, byte 26 ends the file on the spot, and 300
    // characters are cut to 255. An empty loyalty line is skipped when it is read as a number but
    // kept when it is read as text, so both ways are tried.
    const std::pair<const char*, Change> cases[] = {
        {"as made", [](CharacterRecord&) {}},
        {"a loyalty line that is no number", [](CharacterRecord& r) { r.ChaLoyaltyBase = "---"; }},
        {"an empty loyalty line", [](CharacterRecord& r) { r.ChaLoyaltyBase = ""; }},
        {"a loyalty line with a blank", [](CharacterRecord& r) { r.ChaReactionAdj = "+2 (x)"; }},
        {"a loyalty line past 32767", [](CharacterRecord& r) { r.ChaLoyaltyBase = "+40000"; }},
        {"a long loyalty line",
         [](CharacterRecord& r) { r.ChaLoyaltyBase = std::string(40, '7'); }},
        {"a line end in a text", [](CharacterRecord& r) { r.StrHitDam = "+1\r\n+2"; }},
        {"the end-of-file byte in a text", [](CharacterRecord& r) { r.ConHpAdj = "+1\x1a"; }},
        {"a text longer than its line",
         [](CharacterRecord& r) { r.ClassName = std::string(300, 'x'); }},
        {"an empty name", [](CharacterRecord& r) { r.CharacterName.clear(); }},
        {"a name in code page 437", [](CharacterRecord& r) { r.CharacterName = "Zo\x89"; }},
    };
    for (const LoyaltyLines loyalty : {LoyaltyLines::as_text, LoyaltyLines::as_integers}) {
        for (const auto& [what, change] : cases) {
            CharacterRecord record = elf_fighter_mage();
            change(record);
            int error = 0;
            const CharacterRecord through_bytes =
                parse_character_record(format_character_record(record), loyalty, error);
            // Only the resulting records are compared; the error code from the bytes is not.
            EXPECT_EQ(format_character_record(read_back_character_record(record, loyalty)),
                      format_character_record(through_bytes))
                << what;
        }
    }
}

// The value is expected to be 0 in every row that reports an error.
struct IntegerCase {
    const char* bytes;
    int value;
    int error;
};

TEST(LineReader, ReadsIntegerLines) {
    const std::string long_zeros(31, '0');
    // The 7 is character 32, so the letters behind it are not seen and the value is 7. Had they
    // counted, the line would fail as "12a" does.
    const std::string thirty_two = long_zeros + "7xyz";  // only the first 32 characters count
    // Leading blanks and tabs are skipped, and a blank ends the number, so "-7 junk" gives -7
    // while "12a" is an error. Empty lines are passed over, and reaching the end of the file gives
    // 0 without an error. Byte 26 counts as that end, so the 5 behind it is not read.
    const IntegerCase cases[] = {
        {"12\r\n", 12, 0},
        {"  \t-7 junk\r\n", -7, 0},
        {"+4\r\n", 4, 0},
        {"007", 7, 0},
        {"", 0, 0},
        {"\r\n\r\n", 0, 0},
        {"\x1a"
         "5\r\n",
         0, 0},
        {"32767", 32767, 0},
        {"-32768", -32768, 0},
        {"32768", 0, io_error::not_a_number},
        {"-32769", 0, io_error::not_a_number},
        {"99999999999999999999", 0, io_error::not_a_number},
        {"abc", 0, io_error::not_a_number},
        {"+", 0, io_error::not_a_number},
        {"-", 0, io_error::not_a_number},
        {"12a", 0, io_error::not_a_number},
        {"1+2", 0, io_error::not_a_number},
        {thirty_two.c_str(), 7, 0},
    };
    for (const IntegerCase& c : cases) {
        LineReader in(c.bytes);
        int error = 0;
        EXPECT_EQ(in.integer(error), c.value) << '"' << c.bytes << '"';
        EXPECT_EQ(error, c.error) << '"' << c.bytes << '"';
    }
}

TEST(LineReader, AnIntegerSkipsTheRestOfItsLine) {
    // The text after the 5 must be dropped together with its line end, or the following text read
    // would return it instead of "next".
    LineReader in("5 and more\r\nnext\r\n");
    int error = 0;
    EXPECT_EQ(in.integer(error), 5);
    EXPECT_EQ(in.text(255), "next");
    EXPECT_EQ(error, 0);
}

TEST(LineReader, ReadsTextLinesUpToCapacity) {
    // The literal is split after byte 26 because c and d are hex digits and would join the escape.
    LineReader in(
        "Halfling Extra\r\n\r\nab\x1a"
        "cd\r\nafter\r\n");
    EXPECT_EQ(in.text(9), "Halfling ");
    EXPECT_EQ(in.text(9), "");    // the rest of the long line was skipped, then an empty line
    EXPECT_EQ(in.text(9), "ab");  // byte 26 ends the file
    // Once byte 26 is met the reader stays at the end, so neither "cd" nor "after" can be reached.
    EXPECT_EQ(in.text(9), "");
}

TEST(Records, AnEmptyIntegerLineShiftsTheLaterFields) {
    int error = 0;
    const DetailsReply reply = parse_details_reply(
        "Lawful Good\r\n10\r\n170\r\n0\r\n\r\n16\r\n15\r\n17\r\n13\r\n4\r\n3\r\n", 255, error);
    EXPECT_EQ(error, 0);
    // An integer read passes over the empty fifth line, so each later field takes the line after
    // its own. The final 3 lands in WeaponProfs, nothing is left for NonweaponProfs, and no error
    // tells the caller.
    EXPECT_EQ(reply.SaveParalyzation, 16);
    EXPECT_EQ(reply.SaveRodStaffWand, 15);
    EXPECT_EQ(reply.WeaponProfs, 3);
    EXPECT_EQ(reply.NonweaponProfs, 0);  // the end of the file
}

TEST(Records, ARecordCutAfterLineThirtyReadsZerosAndEmpties) {
    const std::vector<std::string> lines = elf_fighter_mage_lines();
    const std::vector<std::string> first_thirty(lines.begin(), lines.begin() + 30);
    int error = 0;
    // The parser accepts a short record and fills the rest with zeros and empty texts. Refusing it
    // is the work of find_record_fault, which names the first line that is absent.
    const CharacterRecord r =
        parse_character_record(crlf_lines(first_thirty), LoyaltyLines::as_integers, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(r.AlignmentName, "Chaotic Good");
    EXPECT_EQ(r.HitPoints, 9);
    EXPECT_EQ(r.Money, 0);
    EXPECT_EQ(r.ClassName, "");
    EXPECT_EQ(r.Strength, 0);
    EXPECT_EQ(r.CharacterName, "");
}

TEST(Records, TextsAreCutToTheReadersCapacity) {
    int error = 0;
    const std::string long_text(300, 'x');
    CharacterRecord record = elf_fighter_mage();
    record.StrHitDam = long_text;
    const CharacterRecord back =
        parse_character_record(format_character_record(record), LoyaltyLines::as_text, error);
    EXPECT_EQ(back.StrHitDam, std::string(255, 'x'));
    // The surplus of the long line is skipped, so the field after it still reads its own line.
    EXPECT_EQ(back.StrOpenDoors, "12");
    EXPECT_EQ(back.CharacterName, "Aelar");

    // The reply's text capacity is chosen by the caller, here 5. The request's race name has a
    // fixed 9, which leaves "Halfling " with one blank.
    const DetailsReply reply = parse_details_reply("Chaotic Neutral\r\n7\r\n", 5, error);
    EXPECT_EQ(reply.AlignmentName, "Chaot");
    EXPECT_EQ(reply.HitPoints, 7);

    const DetailsRequest request =
        parse_details_request("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n5\r\n28\r\nHalfling Extra\r\n", error);
    EXPECT_EQ(request.RaceName, "Halfling ");
    EXPECT_EQ(error, 0);
}

TEST(Records, TheTextEditionKeepsItsFillingBlanks) {
    CharacterRecord record = elf_fighter_mage();
    record.ClassName = "Fighter            ";
    record.RaceName = "Dwarf   ";
    const std::string bytes = format_character_record(record);
    // Blanks belong to the value and must not be trimmed by writer or reader. The match also fixes
    // the order, class line directly before race line.
    EXPECT_NE(bytes.find("\r\nFighter            \r\nDwarf   \r\n"), std::string::npos);
    int error = 0;
    const CharacterRecord back = parse_character_record(bytes, LoyaltyLines::as_integers, error);
    EXPECT_EQ(back.ClassName, "Fighter            ");
    EXPECT_EQ(back.RaceName, "Dwarf   ");
}

TEST(RecordFiles, ReadersDeleteWhatTheyRead) {
    HeadlessPlatform hp;
    const DetailsRequest request{16, 9, 12, 15, 11, 10, 4, 8, "HalfElf"};
    write_details_request(hp.files, request);
    EXPECT_EQ(read_details_request(hp.files).RaceName, "HalfElf");
    EXPECT_TRUE(hp.file_exists(details_file_name));  // the details step leaves the request

    write_details_reply(hp.files, DetailsReply{"True Neutral", 8, 50, 0, 1, 2, 3, 4, 5, 6, 7});
    // Request and reply share one file name, so writing the reply replaces the request that was
    // left there. Reading the reply then deletes the file.
    EXPECT_EQ(hp.file_bytes(details_file_name).substr(0, 14), "True Neutral\r\n");
    EXPECT_EQ(read_details_reply(hp.files, 50).NonweaponProfs, 7);
    EXPECT_FALSE(hp.file_exists(details_file_name));

    write_character_record(hp.files, elf_fighter_mage());
    EXPECT_EQ(hp.file_bytes(record_file_name), crlf_lines(elf_fighter_mage_lines()));
    EXPECT_EQ(read_character_record(hp.files, LoyaltyLines::as_text).CharacterName, "Aelar");
    EXPECT_FALSE(hp.file_exists(record_file_name));
}

TEST(RecordFiles, AFileThisRunDidNotWriteEndsTheRun) {
    {
        // Each block has its own platform, so nothing written in one counts as this run's file in
        // another.
        HeadlessPlatform hp;
        EXPECT_EQ(ended_with([&] { read_character_record(hp.files, LoyaltyLines::as_text); }),
                  io_error::file_missing);
        EXPECT_EQ(ended_with([&] { read_details_reply(hp.files, 50); }), io_error::file_missing);
    }
    {
        // The report carries the code, and the run's status is the code.
        HeadlessPlatform hp;
        // run() catches the end of the program and turns it into a status and a report, where
        // ended_with gives the status alone.
        const auto end = hp.run([&](Platform&) { read_details_request(hp.files); });
        ASSERT_TRUE(end.has_value());
        EXPECT_EQ(end->status, 2);
        EXPECT_EQ(end->report.substr(0, 17), "Runtime error 002");
    }
    {
        // A file left on the disk by someone else, garbled.
        HeadlessPlatform hp;
        std::vector<std::string> lines = elf_fighter_mage_lines();
        lines[2] = "tall";
        hp.files.write_file(record_file_name, crlf_lines(lines));
        EXPECT_EQ(ended_with([&] { read_character_record(hp.files, LoyaltyLines::as_text); }),
                  io_error::not_a_number);
    }
}

// Whatever happens to a working file between its write and its read, the
// reader gets what was written, and nothing ends the run.
TEST(RecordFiles, AFileThisRunWroteReadsAsWrittenWhateverTheDiskDid) {
    struct Case {
        const char* what;
        std::function<void(HeadlessPlatform&)> meddle;
    };
    const auto path = [](HeadlessPlatform& hp) { return hp.directory.file(record_file_name); };
    // Each case acts between the write and the read. The lambdas hold path by reference, so it has
    // to outlive this list. The last case stretches the file with truncate, and 3LL keeps the
    // shift in 64 bits, as 3 times 2 to the 30th does not fit a 32-bit int.
    const std::vector<Case> cases{
        {"removed", [&](HeadlessPlatform& hp) { std::filesystem::remove(path(hp)); }},
        {"garbled", [&](HeadlessPlatform& hp) { std::ofstream(path(hp)) << "tall\r\n"; }},
        {"another character",
         [&](HeadlessPlatform& hp) {
             // This file is a perfectly sound record, so checking its format could not reveal the
             // swap; only the name differs.
             CharacterRecord other = elf_fighter_mage();
             other.CharacterName = "Mallory";
             std::ofstream(path(hp), std::ios::binary) << format_character_record(other);
         }},
        {"a folder in its place",
         [&](HeadlessPlatform& hp) {
             std::filesystem::remove(path(hp));
             std::filesystem::create_directory(path(hp));
         }},
        {"a pipe in its place",
         [&](HeadlessPlatform& hp) {
             std::filesystem::remove(path(hp));
             // Opening a pipe to read normally waits for a writer, so a reader that simply opened
             // it would hang the test.
             ASSERT_EQ(::mkfifo(path(hp).c_str(), 0600), 0);
         }},
        {"three gigabytes",
         [&](HeadlessPlatform& hp) { ASSERT_EQ(::truncate(path(hp).c_str(), 3LL << 30), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessPlatform hp;
        write_character_record(hp.files, elf_fighter_mage());
        c.meddle(hp);
        CharacterRecord r;
        // The record is assigned inside the lambda so that it can still be compared after the call
        // returns.
        EXPECT_EQ(ended_with([&] { r = read_character_record(hp.files, LoyaltyLines::as_text); }),
                  std::nullopt);
        EXPECT_EQ(format_character_record(r), format_character_record(elf_fighter_mage()));
    }
}

TEST(RecordFiles, WritesThatFailCostNothing) {
    FakeFiles files;
    files.write_error = io_error::disk_write_error;
    // A failed write is not reported by ending the run. Nothing reaches the store, and the read
    // below still returns the record that was handed over.
    EXPECT_EQ(ended_with([&] { write_character_record(files, elf_fighter_mage()); }), std::nullopt);
    EXPECT_FALSE(files.exists(record_file_name));
    CharacterRecord r;
    EXPECT_EQ(ended_with([&] { r = read_character_record(files, LoyaltyLines::as_text); }),
              std::nullopt);
    EXPECT_EQ(r.CharacterName, "Aelar");

    // The reply's delete fails too: the reply is still the one written.
    files.write_error = 0;
    write_details_reply(files, DetailsReply{"True Neutral", 8, 50, 0, 1, 2, 3, 4, 5, 6, 7});
    // Set only after the reply is written, so that the delete inside the read is the one step that
    // fails.
    files.remove_error = io_error::access_denied;
    DetailsReply reply;
    EXPECT_EQ(ended_with([&] { reply = read_details_reply(files, 50); }), std::nullopt);
    EXPECT_EQ(reply.AlignmentName, "True Neutral");
}

TEST(RecordFiles, TheEndOfARunRemovesOnlyTheWorkingFilesItLeft) {
    HeadlessPlatform hp;
    write_details_request(hp.files, DetailsRequest{16, 9, 12, 15, 11, 10, 4, 8, "HalfElf"});
    write_character_record(hp.files, elf_fighter_mage());
    // Written under a name that is not a working file's, so the cleanup must leave it alone.
    hp.files.write_file("HERO.DAT", "a saved character");
    // Someone else's file under a working file's name is theirs.
    { std::ofstream(hp.directory.file(record_file_name)) << "not ours"; }
    // A working file goes only while it is still the one this run left: the details file is
    // removed, but the overwritten record file stays.
    hp.files.remove_working_files();
    EXPECT_FALSE(hp.file_exists(details_file_name));
    EXPECT_EQ(hp.file_bytes(record_file_name), "not ours");
    EXPECT_EQ(hp.file_bytes("HERO.DAT"), "a saved character");
}

TEST(RecordFiles, APlantedLinkIsReplacedNotFollowed) {
    TemporaryDirectory dir;
    const std::string victim = dir.file("victim.txt");
    { std::ofstream(victim) << "keep"; }
    // The link is in place before the first write, so a writer that opened the name directly would
    // overwrite the text it points to.
    ASSERT_EQ(::symlink(victim.c_str(), dir.file(record_file_name).c_str()), 0);
    DirectoryFiles files(dir.path());
    write_character_record(files, elf_fighter_mage());
    std::ifstream in(victim);
    // The extra brackets round the first argument keep this from being read as a function
    // declaration.
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file(record_file_name)));
    std::string bytes;
    files.read_file(record_file_name, bytes);
    EXPECT_EQ(bytes, crlf_lines(elf_fighter_mage_lines()));
}

TEST(Records, ParsingArbitraryBytesNeverFails) {
    Random random(12345);
    const std::string valid = crlf_lines(elf_fighter_mage_lines());
    int error = 0;
    // Tries every prefix from empty to whole, including cuts inside a number and between CR and
    // LF. There is nothing to compare; the calls only have to return.
    for (std::size_t cut = 0; cut <= valid.size(); ++cut) {
        parse_character_record(std::string_view(valid).substr(0, cut), LoyaltyLines::as_integers,
                               error);
    }
    // Digits, signs, blanks, line ends and byte 26 make number lines far likelier than random
    // bytes do, so odd rounds reach deeper into the parser. Even rounds draw from all 256 values.
    const std::string alphabet = "0123456789+- \r\n\x1a\tab";
    for (int n = 0; n < 3000; ++n) {
        std::string bytes(static_cast<std::size_t>(random.random_below(400)), '\0');
        const bool any_byte = n % 2 == 0;
        for (char& ch : bytes) {
            ch = any_byte ? static_cast<char>(random.random_below(256))
                          : alphabet[static_cast<std::size_t>(
                                random.random_below(static_cast<int>(alphabet.size())))];
        }
        // Cleared each round, so an error left by earlier input cannot pass for this round's
        // result.
        error = 0;
        const CharacterRecord r = parse_character_record(bytes, LoyaltyLines::as_integers, error);
        EXPECT_LE(r.CharacterName.size(), 255u);
        EXPECT_TRUE(error == 0 || error == io_error::not_a_number);
        parse_details_reply(bytes, 15, error);
        parse_details_request(bytes, error);
    }
}

}  // namespace
}  // namespace vellamor

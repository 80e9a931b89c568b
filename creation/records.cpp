/*
 * Passes character data between program steps as small text files, one value a line, without field
 * names. Each layout has a formatter and a parser that must list the same fields in the same
 * order, since a value is known only by its position. A details request and its reply share one
 * file name: the request is written and read, the reply then replaces it, and reading the reply
 * removes the file. The finished record has a file of its own, also removed once read. The
 * checking argument decides whether a failure ends the program or is passed over.
 */
#include "creation/records.h"

#include <string>

#include "creation/line_reader.h"
#include "platform/io_error.h"
#include "platform/program_end.h"

namespace vellamor {

namespace {

// Every text of a record is held in 255 characters; the details step holds
// the race name of its request in 9.
constexpr std::size_t record_text_capacity = 255;
// Enough for the text edition's race names, which are padded to 8 characters.
constexpr std::size_t request_race_name_capacity = 9;

// Builds a layout in memory, so that the file is written in a single call. Every value ends in CR
// LF, the last one too, and an empty text still takes up a line, which keeps the later values in
// their places. A text must not contain a line break itself, or everything after it would move
// down.
class LineWriter {
  public:
    LineWriter& integer(int value) { return text(std::to_string(value)); }
    LineWriter& text(std::string_view value) {
        bytes_.append(value);
        bytes_ += "\r\n";
        return *this;
    }
    // Callable only on an expiring writer, as in std::move(w).bytes(), because it moves the buffer
    // out and leaves nothing dependable behind.
    std::string bytes() && { return std::move(bytes_); }

  private:
    std::string bytes_;
};

void write_layout(Files& files, const char* name, std::string_view bytes, Checking checking) {
    const int error = files.write_file(name, bytes);
    if (error != io_error::ok && checking == Checking::checked) fatal_io_error(error);
}

// The file's bytes; empty when it cannot be read and the run goes on.
std::string read_layout(Files& files, const char* name, Checking checking) {
    std::string bytes;
    const int error = files.read_file(name, bytes);
    if (error != io_error::ok) {
        if (checking == Checking::checked) fatal_io_error(error);
        // Drops whatever a failed read may have left, so that the parser works on an empty layout
        // and not on part of one.
        bytes.clear();
    }
    return bytes;
}

// Kept apart from the parsers, which only report through their error argument; the read functions
// call it once the whole layout has been parsed.
void check_parse(int error, Checking checking) {
    if (error != io_error::ok && checking == Checking::checked) fatal_io_error(error);
}

void remove_layout(Files& files, const char* name, Checking checking) {
    const int error = files.remove_file(name);
    if (error != io_error::ok && checking == Checking::checked) fatal_io_error(error);
}

}  // namespace

// Nine lines: the six abilities, the race and class codes, and the race name last.
std::string format_details_request(const DetailsRequest& r) {
    LineWriter w;
    w.integer(r.Strength).integer(r.Intelligence).integer(r.Wisdom).integer(r.Dexterity);
    w.integer(r.Constitution).integer(r.Charisma);
    w.integer(r.RaceIndex).integer(r.ClassIndex).text(r.RaceName);
    return std::move(w).bytes();
}

// Eleven lines. The order differs from the full record's: here the exceptional strength and the
// saves come before the proficiencies, there the proficiencies come first.
std::string format_details_reply(const DetailsReply& r) {
    LineWriter w;
    w.text(r.AlignmentName).integer(r.HitPoints).integer(r.Money).integer(r.ExceptionalStr);
    w.integer(r.SaveParalyzation).integer(r.SaveRodStaffWand).integer(r.SavePetrification);
    w.integer(r.SaveBreath).integer(r.SaveSpell);
    w.integer(r.WeaponProfs).integer(r.NonweaponProfs);
    return std::move(w).bytes();
}

// Writes 52 lines. A field added, dropped or moved here needs the same change in
// parse_character_record, or every value after it lands in the wrong field; a number read from a
// text line is one way this shows.
std::string format_character_record(const CharacterRecord& r) {
    LineWriter w;
    w.integer(r.Level).integer(r.Experience).integer(r.Height).integer(r.Weight).integer(r.Age);
    w.text(r.StrHitDam).text(r.StrOpenDoors);
    w.integer(r.StrWeightAllow).integer(r.StrMaxPress).integer(r.StrBendBars);
    w.integer(r.IntLanguages)
        .integer(r.IntSpellLevel)
        .integer(r.IntLearnSpell)
        .integer(r.IntMaxSpells);
    w.text(r.IntImmunity);
    w.integer(r.WisMagicAdj).integer(r.WisSpellFailure).text(r.WisBonusSpells);
    w.text(r.DexReactionAdj).text(r.DexDefensiveAdj);
    w.text(r.ConHpAdj).text(r.ConPoisonSave);
    w.integer(r.ConSystemShock).integer(r.ConResurrection).integer(r.ChaHenchmen);
    w.text(r.ChaLoyaltyBase).text(r.ChaReactionAdj);
    w.text(r.SexName).text(r.AlignmentName);
    w.integer(r.HitPoints).integer(r.Money).integer(r.WeaponProfs).integer(r.NonweaponProfs);
    w.integer(r.ExceptionalStr);
    w.integer(r.SaveParalyzation).integer(r.SaveRodStaffWand).integer(r.SavePetrification);
    w.integer(r.SaveBreath).integer(r.SaveSpell);
    w.text(r.ClassName).text(r.RaceName);
    w.integer(r.RaceIndex).integer(r.ClassIndex).integer(r.SexIndex).integer(r.Reserved);
    w.integer(r.Strength).integer(r.Intelligence).integer(r.Wisdom).integer(r.Dexterity);
    w.integer(r.Constitution).integer(r.Charisma);
    w.text(r.CharacterName);
    return std::move(w).bytes();
}

// The parser does not reset error, so the caller sets it to io_error::ok first. Each read takes
// the next line, which makes the order of these statements the file format itself.
DetailsRequest parse_details_request(std::string_view bytes, int& error) {
    LineReader in(bytes);
    DetailsRequest r;
    r.Strength = in.integer(error);
    r.Intelligence = in.integer(error);
    r.Wisdom = in.integer(error);
    r.Dexterity = in.integer(error);
    r.Constitution = in.integer(error);
    r.Charisma = in.integer(error);
    r.RaceIndex = in.integer(error);
    r.ClassIndex = in.integer(error);
    r.RaceName = in.text(request_race_name_capacity);
    return r;
}

// The caller chooses how many characters the alignment name may hold; the other ten lines are
// numbers.
DetailsReply parse_details_reply(std::string_view bytes, std::size_t alignment_capacity,
                                 int& error) {
    LineReader in(bytes);
    DetailsReply r;
    r.AlignmentName = in.text(alignment_capacity);
    r.HitPoints = in.integer(error);
    r.Money = in.integer(error);
    r.ExceptionalStr = in.integer(error);
    r.SaveParalyzation = in.integer(error);
    r.SaveRodStaffWand = in.integer(error);
    r.SavePetrification = in.integer(error);
    r.SaveBreath = in.integer(error);
    r.SaveSpell = in.integer(error);
    r.WeaponProfs = in.integer(error);
    r.NonweaponProfs = in.integer(error);
    return r;
}

// The loyalty argument affects two lines only, the 26th and 27th, ChaLoyaltyBase and
// ChaReactionAdj. Other signed texts, such as the hit and damage adjustment, are kept as written
// in either mode.
CharacterRecord parse_character_record(std::string_view bytes, LoyaltyLines loyalty, int& error) {
    LineReader in(bytes);
    const auto text = [&in] { return in.text(record_text_capacity); };
    // Printing and saving take the loyalty lines as numbers and write them
    // back in plain decimal, so "+4" comes out as "4".
    const auto loyalty_line = [&] {
        if (loyalty == LoyaltyLines::as_text) return text();
        // In this mode a loyalty line that is not a number is reported through error like any
        // other integer line.
        return std::to_string(in.integer(error));
    };
    CharacterRecord r;
    r.Level = in.integer(error);
    r.Experience = in.integer(error);
    r.Height = in.integer(error);
    r.Weight = in.integer(error);
    r.Age = in.integer(error);
    r.StrHitDam = text();
    r.StrOpenDoors = text();
    r.StrWeightAllow = in.integer(error);
    r.StrMaxPress = in.integer(error);
    r.StrBendBars = in.integer(error);
    r.IntLanguages = in.integer(error);
    r.IntSpellLevel = in.integer(error);
    r.IntLearnSpell = in.integer(error);
    r.IntMaxSpells = in.integer(error);
    r.IntImmunity = text();
    r.WisMagicAdj = in.integer(error);
    r.WisSpellFailure = in.integer(error);
    r.WisBonusSpells = text();
    r.DexReactionAdj = text();
    r.DexDefensiveAdj = text();
    r.ConHpAdj = text();
    r.ConPoisonSave = text();
    r.ConSystemShock = in.integer(error);
    r.ConResurrection = in.integer(error);
    r.ChaHenchmen = in.integer(error);
    r.ChaLoyaltyBase = loyalty_line();
    r.ChaReactionAdj = loyalty_line();
    r.SexName = text();
    r.AlignmentName = text();
    r.HitPoints = in.integer(error);
    r.Money = in.integer(error);
    r.WeaponProfs = in.integer(error);
    r.NonweaponProfs = in.integer(error);
    r.ExceptionalStr = in.integer(error);
    r.SaveParalyzation = in.integer(error);
    r.SaveRodStaffWand = in.integer(error);
    r.SavePetrification = in.integer(error);
    r.SaveBreath = in.integer(error);
    r.SaveSpell = in.integer(error);
    r.ClassName = text();
    r.RaceName = text();
    r.RaceIndex = in.integer(error);
    r.ClassIndex = in.integer(error);
    r.SexIndex = in.integer(error);
    r.Reserved = in.integer(error);
    r.Strength = in.integer(error);
    r.Intelligence = in.integer(error);
    r.Wisdom = in.integer(error);
    r.Dexterity = in.integer(error);
    r.Constitution = in.integer(error);
    r.Charisma = in.integer(error);
    r.CharacterName = text();
    return r;
}

// Writes under the name that the reply uses as well, so a request must not be written while an
// unread reply is still wanted.
void write_details_request(Files& files, const DetailsRequest& request, Checking checking) {
    write_layout(files, details_file_name, format_details_request(request), checking);
}

void write_details_reply(Files& files, const DetailsReply& reply, Checking checking) {
    write_layout(files, details_file_name, format_details_reply(reply), checking);
}

void write_character_record(Files& files, const CharacterRecord& record, Checking checking) {
    write_layout(files, record_file_name, format_character_record(record), checking);
}

// Leaves the file in place, unlike the other two readers, because the reply is going to be written
// over it.
DetailsRequest read_details_request(Files& files, Checking checking) {
    int error = io_error::ok;
    DetailsRequest request =
        parse_details_request(read_layout(files, details_file_name, checking), error);
    check_parse(error, checking);
    return request;
}

// Removal comes after the parse check, so a checked run that stops on a malformed reply leaves the
// file behind. An unchecked run removes it even when the parse failed, and returns whatever fields
// the parser produced.
DetailsReply read_details_reply(Files& files, Checking checking, std::size_t alignment_capacity) {
    int error = io_error::ok;
    DetailsReply reply = parse_details_reply(read_layout(files, details_file_name, checking),
                                             alignment_capacity, error);
    check_parse(error, checking);
    remove_layout(files, details_file_name, checking);
    return reply;
}

// Reading consumes the record: a caller that needs it again later has to write it back with
// write_character_record. If the loyalty lines were read as numbers, the rewritten file holds "4"
// where the first held "+4".
CharacterRecord read_character_record(Files& files, Checking checking, LoyaltyLines loyalty) {
    int error = io_error::ok;
    CharacterRecord record =
        parse_character_record(read_layout(files, record_file_name, checking), loyalty, error);
    check_parse(error, checking);
    remove_layout(files, record_file_name, checking);
    return record;
}

}  // namespace vellamor

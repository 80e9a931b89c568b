#include "rules/records.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/io_error.h"
#include "platform/program_end.h"
#include "rules/line_reader.h"

namespace vellamor {

namespace {

// Every text of a record is held in 255 characters; the details step holds
// the race name of its request in 9.
constexpr std::size_t record_text_capacity = 255;
constexpr std::size_t request_race_name_capacity = 9;

// Each layout is written out once, as the order of its lines; a writer and
// a reader visit it, so the two can never disagree about a line.
// A visitor has integer(field), text(field, capacity) and loyalty(field).
template <class Request, class Visitor>
void details_request_layout(Request& r, Visitor& v) {
    v.integer(r.Strength);
    v.integer(r.Intelligence);
    v.integer(r.Wisdom);
    v.integer(r.Dexterity);
    v.integer(r.Constitution);
    v.integer(r.Charisma);
    v.integer(r.RaceIndex);
    v.integer(r.ClassIndex);
    v.text(r.RaceName, request_race_name_capacity);
}

template <class Reply, class Visitor>
void details_reply_layout(Reply& r, Visitor& v, std::size_t alignment_capacity) {
    v.text(r.AlignmentName, alignment_capacity);
    v.integer(r.HitPoints);
    v.integer(r.Money);
    v.integer(r.ExceptionalStr);
    v.integer(r.SaveParalyzation);
    v.integer(r.SaveRodStaffWand);
    v.integer(r.SavePetrification);
    v.integer(r.SaveBreath);
    v.integer(r.SaveSpell);
    v.integer(r.WeaponProfs);
    v.integer(r.NonweaponProfs);
}

template <class Record, class Visitor>
void character_record_layout(Record& r, Visitor& v) {
    constexpr std::size_t cap = record_text_capacity;
    v.integer(r.Level);              // 1
    v.integer(r.Experience);         // 2
    v.integer(r.Height);             // 3
    v.integer(r.Weight);             // 4
    v.integer(r.Age);                // 5
    v.text(r.StrHitDam, cap);        // 6
    v.text(r.StrOpenDoors, cap);     // 7
    v.integer(r.StrWeightAllow);     // 8
    v.integer(r.StrMaxPress);        // 9
    v.integer(r.StrBendBars);        // 10
    v.integer(r.IntLanguages);       // 11
    v.integer(r.IntSpellLevel);      // 12
    v.integer(r.IntLearnSpell);      // 13
    v.integer(r.IntMaxSpells);       // 14
    v.text(r.IntImmunity, cap);      // 15
    v.integer(r.WisMagicAdj);        // 16
    v.integer(r.WisSpellFailure);    // 17
    v.text(r.WisBonusSpells, cap);   // 18
    v.text(r.DexReactionAdj, cap);   // 19
    v.text(r.DexDefensiveAdj, cap);  // 20
    v.text(r.ConHpAdj, cap);         // 21
    v.text(r.ConPoisonSave, cap);    // 22
    v.integer(r.ConSystemShock);     // 23
    v.integer(r.ConResurrection);    // 24
    v.integer(r.ChaHenchmen);        // 25
    v.loyalty(r.ChaLoyaltyBase);     // 26
    v.loyalty(r.ChaReactionAdj);     // 27
    v.text(r.SexName, cap);          // 28
    v.text(r.AlignmentName, cap);    // 29
    v.integer(r.HitPoints);          // 30
    v.integer(r.Money);              // 31
    v.integer(r.WeaponProfs);        // 32
    v.integer(r.NonweaponProfs);     // 33
    v.integer(r.ExceptionalStr);     // 34
    v.integer(r.SaveParalyzation);   // 35
    v.integer(r.SaveRodStaffWand);   // 36
    v.integer(r.SavePetrification);  // 37
    v.integer(r.SaveBreath);         // 38
    v.integer(r.SaveSpell);          // 39
    v.text(r.ClassName, cap);        // 40
    v.text(r.RaceName, cap);         // 41
    v.integer(r.RaceIndex);          // 42
    v.integer(r.ClassIndex);         // 43
    v.integer(r.SexIndex);           // 44
    v.integer(r.Reserved);           // 45
    v.integer(r.Strength);           // 46
    v.integer(r.Intelligence);       // 47
    v.integer(r.Wisdom);             // 48
    v.integer(r.Dexterity);          // 49
    v.integer(r.Constitution);       // 50
    v.integer(r.Charisma);           // 51
    v.text(r.CharacterName, cap);    // 52
}

// Writes each value and CR LF. The loyalty lines are written as they are held.
class LineWriter {
  public:
    void integer(int value) { line(std::to_string(value)); }
    void text(std::string_view value, std::size_t) { line(value); }
    void loyalty(std::string_view value) { line(value); }
    std::string bytes() && { return std::move(bytes_); }

  private:
    void line(std::string_view value) {
        bytes_.append(value);
        bytes_ += "\r\n";
    }
    std::string bytes_;
};

// Reads each value by its kind. Printing and saving take the loyalty lines as
// numbers and hold them back in plain decimal, so "+4" comes out as "4".
class FieldReader {
  public:
    FieldReader(std::string_view bytes, LoyaltyLines loyalty, int& error)
        : in_(bytes), loyalty_(loyalty), error_(error) {}
    void integer(std::int16_t& field) { field = in_.integer(error_); }
    void integer(std::int32_t& field) { field = in_.long_integer(error_); }
    void text(std::string& field, std::size_t capacity) { field = in_.text(capacity); }
    void loyalty(std::string& field) {
        if (loyalty_ == LoyaltyLines::as_text) {
            field = in_.text(record_text_capacity);
        } else {
            field = std::to_string(in_.integer(error_));
        }
    }

  private:
    LineReader in_;
    LoyaltyLines loyalty_;
    int& error_;
};

// Walks the record layout over the lines of `bytes` and keeps the first fault.
class RecordChecker {
  public:
    explicit RecordChecker(std::string_view bytes) : rest_(bytes) {}
    void integer(std::int16_t& field) {
        std::string_view line;
        if (!next(line)) return;
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        // Only a sign and digits: anything else (a tab, a byte 26) would make
        // the reader take its number from somewhere else.
        if (!whole_number(line, field))
            fail("expected a whole number from -32768 to 32767, found \"" + shown(line) + "\"");
    }
    void integer(std::int32_t& field) {
        std::string_view line;
        if (!next(line)) return;
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        if (!whole_number(line, field))
            fail("expected a whole number from -2147483648 to 2147483647, found \"" + shown(line) +
                 "\"");
    }
    void text(std::string& field, std::size_t capacity) {
        std::string_view line;
        if (!next(line)) return;
        for (const char ch : line) {
            const auto byte = static_cast<unsigned char>(ch);
            if (byte < 32 || byte == 127) {
                fail("holds the control code " + std::to_string(byte) + "; it is not text");
                return;
            }
        }
        if (line.size() > capacity)
            fail("is " + std::to_string(line.size()) + " characters long; at most " +
                 std::to_string(capacity) + " fit");
        field.assign(line);
    }
    void loyalty(std::string& field) {
        std::int16_t value = 0;
        integer(value);
        field = std::to_string(value);
    }
    std::optional<RecordFault> finish(int lines) {
        if (!fault_ && !rest_.empty() && rest_ != std::string_view("\x1a", 1))
            fail_at(lines + 1, "more follows the record's last line");
        return fault_;
    }
    int line() const { return line_; }

  private:
    // The next line without its CR LF; false (and a fault) when there is none.
    bool next(std::string_view& line) {
        ++line_;
        if (fault_) return false;
        if (rest_.empty()) {
            fail(line_ == 1 ? std::string("the file is empty")
                            : "the record ends before this line; a record has 52 lines");
            return false;
        }
        const std::size_t end = rest_.find('\n');
        if (end == std::string_view::npos) {
            fail("has no line end; the record is cut short");
            return false;
        }
        line = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        // The readers end a text at its CR only: without one, a text would
        // run on into the next line.
        if (line.empty() || line.back() != '\r') {
            fail("ends in LF alone; every line of a record ends in CR LF");
            return false;
        }
        line.remove_suffix(1);
        return true;
    }
    void fail(std::string what) { fail_at(line_, std::move(what)); }
    void fail_at(int line, std::string what) {
        if (!fault_) fault_ = RecordFault{line, std::move(what)};
    }
    template <typename Integer>
    static bool whole_number(std::string_view line, Integer& value) {
        std::size_t i = (!line.empty() && (line[0] == '-' || line[0] == '+')) ? 1 : 0;
        if (i == line.size() || line.size() > (sizeof(Integer) == 2 ? 7u : 12u)) return false;
        for (std::size_t j = i; j < line.size(); ++j)
            if (line[j] < '0' || line[j] > '9') return false;
        int error = io_error::ok;
        if constexpr (sizeof(Integer) == 2)
            value = LineReader(line).integer(error);
        else
            value = LineReader(line).long_integer(error);
        return error == io_error::ok;
    }
    // A short, printable form of a line for a message.
    static std::string shown(std::string_view line) {
        std::string out;
        for (const char ch : line.substr(0, 20)) {
            const auto byte = static_cast<unsigned char>(ch);
            out += (byte < 32 || byte >= 127) ? '?' : ch;
        }
        if (line.size() > 20) out += "...";
        return out;
    }

    std::string_view rest_;
    int line_ = 0;
    std::optional<RecordFault> fault_;
};

// The most an interchange file read back may hold: its longest layout, 52
// lines of 255 characters, fits many times over, while a file planted in its
// place (gigabytes, say) is refused unread.
constexpr std::size_t largest_layout_bytes = 64 * 1024;

// The bytes go to the disk and are kept in memory too: a write that fails
// (full disk, read-only or vanished folder) costs nothing, the readers of
// this run get what was written.
void write_layout(Files& files, const char* name, std::string_view bytes) {
    files.write_working_file(name, bytes);
}

// The file's bytes. Only a file that this run did not write can fail here,
// and that ends the run with the run-time report.
std::string read_layout(Files& files, const char* name) {
    std::string bytes;
    const int error = files.read_working_file(name, bytes, largest_layout_bytes);
    if (error != io_error::ok) fatal_io_error(error);
    return bytes;
}

void check_parse(int error) {
    if (error != io_error::ok) fatal_io_error(error);
}

void remove_layout(Files& files, const char* name) {
    const int error = files.remove_working_file(name);
    if (error != io_error::ok) fatal_io_error(error);
}

}  // namespace

std::string format_details_request(const DetailsRequest& r) {
    LineWriter w;
    details_request_layout(r, w);
    return std::move(w).bytes();
}

std::string format_details_reply(const DetailsReply& r) {
    LineWriter w;
    details_reply_layout(r, w, 0);
    return std::move(w).bytes();
}

std::string format_character_record(const CharacterRecord& r) {
    LineWriter w;
    character_record_layout(r, w);
    return std::move(w).bytes();
}

DetailsRequest parse_details_request(std::string_view bytes, int& error) {
    FieldReader in(bytes, LoyaltyLines::as_text, error);
    DetailsRequest r;
    details_request_layout(r, in);
    return r;
}

DetailsReply parse_details_reply(std::string_view bytes, std::size_t alignment_capacity,
                                 int& error) {
    FieldReader in(bytes, LoyaltyLines::as_text, error);
    DetailsReply r;
    details_reply_layout(r, in, alignment_capacity);
    return r;
}

CharacterRecord parse_character_record(std::string_view bytes, LoyaltyLines loyalty, int& error) {
    FieldReader in(bytes, loyalty, error);
    CharacterRecord r;
    character_record_layout(r, in);
    return r;
}

namespace {

// Whether writing a record's lines and reading them back leaves its texts as
// they are: none longer than its line holds, none with a control code (a
// line end or the end-of-file byte would move the lines after it), and the
// loyalty lines, when read as integers, one run of at most 32 characters
// with no blank, which the reader takes as the number it spells.
class ReadsBackWhole {
  public:
    explicit ReadsBackWhole(LoyaltyLines loyalty) : loyalty_(loyalty) {}
    template <typename Integer>
    void integer(const Integer&) {}
    void text(std::string_view value, std::size_t capacity) {
        whole_ = whole_ && value.size() <= capacity && printable(value);
    }
    void loyalty(std::string_view value) {
        if (loyalty_ == LoyaltyLines::as_text) return text(value, record_text_capacity);
        whole_ = whole_ && !value.empty() && value.size() <= 32 &&
                 std::all_of(value.begin(), value.end(),
                             [](char ch) { return static_cast<unsigned char>(ch) > 32; });
    }
    bool whole() const { return whole_; }

  private:
    static bool printable(std::string_view value) {
        return std::all_of(value.begin(), value.end(),
                           [](char ch) { return static_cast<unsigned char>(ch) >= 32; });
    }
    LoyaltyLines loyalty_;
    bool whole_ = true;
};

std::string loyalty_as_integer(std::string_view value) {
    int error = 0;
    return std::to_string(LineReader(value).integer(error));
}

}  // namespace

CharacterRecord read_back_character_record(CharacterRecord record, LoyaltyLines loyalty) {
    ReadsBackWhole check(loyalty);
    character_record_layout(std::as_const(record), check);
    if (!check.whole()) {
        int error = 0;
        return parse_character_record(format_character_record(record), loyalty, error);
    }
    if (loyalty == LoyaltyLines::as_integers) {
        record.ChaLoyaltyBase = loyalty_as_integer(record.ChaLoyaltyBase);
        record.ChaReactionAdj = loyalty_as_integer(record.ChaReactionAdj);
    }
    return record;
}

std::optional<RecordFault> find_record_fault(std::string_view bytes) {
    RecordChecker checker(bytes);
    CharacterRecord r;
    character_record_layout(r, checker);
    if (auto fault = checker.finish(checker.line())) return fault;
    // Codes that no table knows, and scores outside what rolling and the
    // racial adjustments can give: lines 34, 42-44 and 46-51.
    struct Bounds {
        int line;
        int value, first, last;
        const char* what;
    };
    for (const Bounds& b :
         {Bounds{34, r.ExceptionalStr, 0, 100, "exceptional strength"},
          Bounds{42, r.RaceIndex, 1, 6, "race code"}, Bounds{43, r.ClassIndex, 1, 29, "class code"},
          Bounds{44, r.SexIndex, 1, 2, "sex code"}, Bounds{46, r.Strength, 2, 19, "Strength"},
          Bounds{47, r.Intelligence, 2, 19, "Intelligence"}, Bounds{48, r.Wisdom, 2, 19, "Wisdom"},
          Bounds{49, r.Dexterity, 2, 19, "Dexterity"},
          Bounds{50, r.Constitution, 2, 19, "Constitution"},
          Bounds{51, r.Charisma, 2, 19, "Charisma"}}) {
        if (b.value < b.first || b.value > b.last)
            return RecordFault{
                b.line, std::string("the ") + b.what + " " + std::to_string(b.value) + " is not " +
                            std::to_string(b.first) + " to " + std::to_string(b.last)};
    }
    return std::nullopt;
}

void write_details_request(Files& files, const DetailsRequest& request) {
    write_layout(files, details_file_name, format_details_request(request));
}

void write_details_reply(Files& files, const DetailsReply& reply) {
    write_layout(files, details_file_name, format_details_reply(reply));
}

void write_character_record(Files& files, const CharacterRecord& record) {
    write_layout(files, record_file_name, format_character_record(record));
}

DetailsRequest read_details_request(Files& files) {
    int error = io_error::ok;
    DetailsRequest request = parse_details_request(read_layout(files, details_file_name), error);
    check_parse(error);
    return request;
}

DetailsReply read_details_reply(Files& files, std::size_t alignment_capacity) {
    int error = io_error::ok;
    DetailsReply reply =
        parse_details_reply(read_layout(files, details_file_name), alignment_capacity, error);
    check_parse(error);
    remove_layout(files, details_file_name);
    return reply;
}

CharacterRecord read_character_record(Files& files, LoyaltyLines loyalty) {
    int error = io_error::ok;
    CharacterRecord record =
        parse_character_record(read_layout(files, record_file_name), loyalty, error);
    check_parse(error);
    remove_layout(files, record_file_name);
    return record;
}

}  // namespace vellamor

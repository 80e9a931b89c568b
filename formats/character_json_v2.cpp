/*
 * Turns a PlayCharacter into one JSON object from a table of fields, each with a group path, a key
 * and a function that emits its value. The keys, braces and separators around the values depend
 * only on the layout, so frame_of runs the writer once per layout with null for every value and
 * cuts those pieces out. append_character_json_v2 then alternates a stored piece with the field's
 * own value. This works only while each emit function writes exactly one value and returns to the
 * depth it began at. Out handles separators and indentation, and Text beneath it manages the
 * growing buffer.
 */
#include "formats/character_json_v2.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "formats/json_groups.h"
#include "platform/cp437.h"
#include "rules/class_groups.h"

namespace vellamor {

namespace {

// The text of a document, written into the caller's string through a
// cursor: the string grows ahead of the writing, and takes its length back
// when the writer is done.
class Text {
  public:
    // Writing starts after what the string already holds. From here on size_ is the true length,
    // while the string's own size includes room not yet written.
    explicit Text(std::string& out) : out_(out), size_(out.size()) {}
    // Cuts off the unused room. Until this runs the caller's string has stray characters at its
    // end, so it must not be read before the writer is gone.
    ~Text() { out_.resize(size_); }
    // A copy would be a second cursor into the same string, and its destructor would cut the
    // string at the wrong place.
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    void put(char ch) {
        room(1);
        out_[size_++] = ch;
    }
    void put(std::string_view text) {
        // Room comes first, because growing can move the buffer and leave an earlier pointer
        // dangling. For the same reason text must not be a view into this very string.
        room(text.size());
        std::char_traits<char>::copy(&out_[size_], text.data(), text.size());
        size_ += text.size();
    }
    void put(std::size_t count, char ch) {
        room(count);
        std::char_traits<char>::assign(&out_[size_], count, ch);
        size_ += count;
    }
    // At most `count` characters written at `at` and the end they reach.
    template <typename Write>
    void put_up_to(std::size_t count, Write write) {
        room(count);
        // write gets a pointer to the cursor and returns the end of what it wrote; the distance
        // from the buffer's start is the new length. It must not write more than count characters,
        // as no more are sure to be there.
        size_ = static_cast<std::size_t>(write(&out_[size_]) - out_.data());
    }
    // Text appended by a function of a string.
    template <typename Append>
    void put_through(Append append) {
        // The function appends at the string's end, so the spare room has to go first. Afterwards
        // none is left, and the next put makes new room.
        out_.resize(size_);
        append(out_);
        size_ = out_.size();
    }
    std::size_t size() const { return size_; }
    // The view holds until the next write, which may move the buffer. Copy it to keep it.
    std::string_view since(std::size_t at) const { return {out_.data() + at, size_ - at}; }

  private:
    void room(std::size_t count) {
        // Grows to twice the size or to the need plus 8192, whichever is more: an empty string
        // asked for 1 character becomes 8193 long, a full one of 10,000 becomes 20,000. Doubling
        // keeps the total copying in proportion to the text.
        if (size_ + count > out_.size())
            out_.resize(std::max(out_.size() * 2, size_ + count + 8192));
    }
    std::string& out_;
    std::size_t size_;
};

// A streaming writer: members and array items separated, indented or on one line.
class Out {
  public:
    // Starts at depth 0 with nothing written, so the root bracket gets neither a comma nor a line
    // break.
    Out(std::string& out, JsonLayout layout)
        : out_(out), indented_(layout == JsonLayout::indented) {}

    void key(std::string_view k) {
        // A key never follows a key: its separator, line break and the key at once.
        const std::size_t indent =
            indented_ && depth_ > 0 ? static_cast<std::size_t>(depth_) * 2 + 1 : 0;
        // The 5 covers the comma, two quotes, the colon and the blank. The larger of indent and
        // line_start is reserved because the short branch copies all of line_start even when the
        // indent needs less.
        out_.put_up_to(k.size() + std::max(indent, line_start.size()) + 5, [&](char* at) {
            if (!first_) *at++ = ',';
            if (indent > line_start.size()) {
                *at = '\n';
                // Deeper than line_start reaches, the blanks are written one by one to the exact
                // width.
                std::fill(at + 1, at + indent, ' ');
                at += indent;
            } else if (indent > 0) {
                // A whole run of blanks copied at once, and the key over the rest.
                std::copy(line_start.begin(), line_start.end(), at);
                // Steps only as far as the indent goes, not to the end of the copied run. At depth
                // 2 that is 5 characters, a line break and four blanks; the key and later writes
                // cover the surplus.
                at += indent;
            }
            *at++ = '"';
            at = std::copy(k.begin(), k.end(), at);
            *at++ = '"';
            *at++ = ':';
            if (indented_) *at++ = ' ';
            return at;
        });
        // The enclosing object now has a member, so the next key or item in it takes a comma.
        first_ = false;
        // Tells item() that the next value belongs to this key and needs no separator of its own.
        pending_ = true;
    }
    // Carries on after text written whole (a top-level field's key and the
    // groups around it): the value that follows belongs to that key.
    void resume_after_key(std::string_view text, int depth) {
        // The stored text already ends with a key, so the state is set to what key() would have
        // left: the depth of the value, a member present, a value pending. Without the depth,
        // arrays and objects in the value would be indented wrongly.
        out_.put(text);
        depth_ = depth;
        first_ = false;
        pending_ = true;
    }
    // Bypasses commas, depth and pending state, so it suits only text that brings its own
    // punctuation.
    void raw(std::string_view text) { out_.put(text); }
    void begin_object() { open('{'); }
    void end_object() { close('}'); }
    void begin_array() { open('['); }
    void end_array() { close(']'); }
    void number(long value) {
        item();
        // 24 characters are enough for a 64-bit long, which takes 20 at most with its sign.
        out_.put_up_to(24, [&](char* at) { return std::to_chars(at, at + 24, value).ptr; });
    }
    void gp(int cp) {  // "12", "3.5", "0.07"
        item();
        // put_up_to reserves just gp_text_limit characters, so that limit must cover the longest
        // text write_gp can produce.
        out_.put_up_to(gp_text_limit, [&](char* at) { return write_gp(at, cp); });
    }
    void lb(int tenths_lb) {  // "5", "0.1"
        item();
        out_.put_up_to(gp_text_limit, [&](char* at) { return write_lb(at, tenths_lb); });
    }
    void boolean(bool value) {
        item();
        out_.put(value ? std::string_view("true") : std::string_view("false"));
    }
    void null() {
        item();
        out_.put(std::string_view("null"));
    }
    template <typename T>
    void maybe(const std::optional<T>& value) {
        // An absent value is written as null and its key stays, so a document has the same keys
        // whatever the character lacks.
        if (value)
            number(*value);
        else
            null();
    }
    void string(std::string_view cp437) {
        item();
        // Plain ASCII, as the tables' names are, goes in whole.
        std::size_t plain = 0;
        while (plain < cp437.size() && plain_byte(cp437[plain])) ++plain;
        // The usual case: no byte needs escaping or translating, so the quotes and the text go in
        // with a single room check.
        if (plain == cp437.size()) {
            out_.put_up_to(cp437.size() + 2, [&](char* at) {
                *at++ = '"';
                at = std::copy(cp437.begin(), cp437.end(), at);
                *at++ = '"';
                return at;
            });
            return;
        }
        out_.put('"');
        // The run already known to be plain goes in whole, and only the rest is looked at byte by
        // byte.
        out_.put(cp437.substr(0, plain));
        for (const char ch : cp437.substr(plain)) {
            // Unsigned, so that bytes from 128 up do not count as negative and fall among the
            // control characters.
            const auto byte = static_cast<std::uint8_t>(ch);
            if (ch == '"' || ch == '\\') {
                out_.put('\\');
                out_.put(ch);
            } else if (byte < 32) {
                static constexpr char hex[] = "0123456789abcdef";
                out_.put(std::string_view("\\u00"));
                out_.put(hex[byte >> 4]);
                out_.put(hex[byte & 15]);
            } else if (byte < 128) {
                out_.put(ch);
            } else {
                // append_utf8 works on a string and not on a cursor, hence put_through. One byte
                // can become several: code page 437's 0x81 is U+00FC, which takes two bytes in
                // UTF-8.
                out_.put_through(
                    [&](std::string& text) { append_utf8(text, cp437_to_unicode(byte)); });
            }
        }
        out_.put('"');
    }
    void trimmed(std::string_view text) {
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        // Only the view was shortened, so the record keeps its padding.
        string(text);
    }
    void text_or_null(std::string_view text) {
        // Distinguishes "there is none" from a text: an empty one is written as null, not as a
        // pair of quotes.
        if (text.empty())
            null();
        else
            string(text);
    }
    template <typename List>
    void strings(const List& list) {
        // An empty list comes out as [] without a line break inside, because close() sees that
        // nothing was written.
        begin_array();
        for (const auto& s : list) string(s);
        end_array();
    }
    template <typename List>
    void numbers(const List& list) {
        begin_array();
        for (const auto n : list) number(n);
        end_array();
    }

    std::size_t size() const { return out_.size(); }
    std::string_view since(std::size_t at) const { return out_.since(at); }

  private:
    static constexpr std::string_view line_start = "\n                               ";
    // Printable ASCII other than the quote and the backslash: written as it is.
    static bool plain_byte(char ch) {
        static constexpr auto table = [] {
            std::array<bool, 256> t{};
            // Bytes from 128 up stay false, as they must be translated to Unicode; those below 32
            // stay false, as they must be escaped. Byte 127 counts as plain and passes unchanged.
            for (int byte = 32; byte < 128; ++byte) t[static_cast<std::size_t>(byte)] = true;
            t['"'] = t['\\'] = false;
            return t;
        }();
        // The cast keeps the index between 0 and 255 where char is signed.
        return table[static_cast<std::uint8_t>(ch)];
    }
    // Before a value: the comma and line break it needs, unless it follows its key.
    void item() {
        // The first value after a key clears the flag and goes on the key's line. A value with no
        // key before it is an array item, or the root, and is separated like any other.
        if (pending_) {
            pending_ = false;
            return;
        }
        separate();
    }
    void separate() {
        if (!first_) out_.put(',');
        first_ = false;
        // At depth 0 there is no line break, so a document starts directly with its brace.
        if (depth_ > 0) newline();
    }
    void open(char bracket) {
        // The separator belongs in front of the bracket and is worked out at the outer depth, so
        // this comes before the depth changes.
        item();
        out_.put(bracket);
        ++depth_;
        first_ = true;
    }
    void close(char bracket) {
        --depth_;
        // The depth has already dropped, so the bracket lines up with the line that opened it. An
        // empty object or array skips the break and stays {} or [].
        if (!first_) newline();
        out_.put(bracket);
        // The closed object or array counts as an element of the one around it, so what follows
        // there needs a comma.
        first_ = false;
    }
    void newline() {
        if (!indented_) return;
        static constexpr std::string_view spaces = "\n                                ";
        // One line break and two blanks per level: depth 3 makes 7 characters. Widths that fit in
        // the constant are a single copy, and deeper ones are built from a break and a run of
        // blanks.
        const auto width = static_cast<std::size_t>(depth_) * 2 + 1;
        if (width <= spaces.size()) {
            out_.put(spaces.substr(0, width));
        } else {
            out_.put('\n');
            out_.put(width - 1, ' ');
        }
    }
    // Its destructor sets the string's final length, so the text is complete once this Out has
    // gone.
    Text out_;
    bool indented_;
    // first_ is true while the innermost open object or array is empty. pending_ is true between a
    // key and its value.
    bool first_ = true, pending_ = false;
    int depth_ = 0;
};

// The signed numbers in a modifier text: "+2" is 2, "-1/+0" is -1 then 0,
// "+2(+3)" is 2 then 3, "15(3)" is 15 then 3, "---" none.
struct Numbers {
    // Unfilled places stay 0, which first_number relies on for a text without numbers.
    std::array<long, 2> value{};
    int count = 0;
};
// Reads at most two numbers and skips everything between them. In "+2(+3)" the plus is passed
// over, 2 is read, the bracket is skipped, 3 is read, and the loop ends at the count of two.
Numbers numbers_in(std::string_view text) {
    Numbers n;
    std::size_t i = 0;
    while (i < text.size() && n.count < 2) {
        const char ch = text[i];
        // A sign counts only directly before a digit, so "---" yields nothing. A hyphen between
        // two digits therefore reads as a minus: "3-5" is 3 then -5.
        const bool sign = (ch == '+' || ch == '-') && i + 1 < text.size() && text[i + 1] >= '0' &&
                          text[i + 1] <= '9';
        if (!sign && (ch < '0' || ch > '9')) {
            ++i;
            continue;
        }
        // from_chars refuses a leading plus but needs the minus, so only the plus is stepped over.
        const std::size_t start = ch == '+' ? i + 1 : i;
        long v = 0;
        const auto r = std::from_chars(text.data() + start, text.data() + text.size(), v);
        n.value[static_cast<std::size_t>(n.count++)] = v;
        // Continues behind the digits just read. As at least one digit is there, the index moves
        // forward each time and the loop ends.
        i = static_cast<std::size_t>(r.ptr - text.data());
    }
    return n;
}
long first_number(std::string_view text) {
    // Gives 0 both for a text without numbers and for one whose number is 0. Where the two must
    // differ, callers look at count.
    return numbers_in(text).value[0];
}
// The number in parentheses, or nothing.
std::optional<long> second_number(std::string_view text) {
    const Numbers n = numbers_in(text);
    // Goes by position and not by brackets: "15(3)" gives 3, "-1/+0" gives 0, and "15" gives
    // nothing, so its field becomes null.
    if (n.count < 2) return std::nullopt;
    return n.value[1];
}
std::optional<long> positive(long value) {
    // Zero and negative values both become null in the document.
    if (value > 0) return value;
    return std::nullopt;
}
// A wizard's value: none for other classes, none where the score allows no spells.
std::optional<long> wizard(const PlayCharacter& p, long value) {
    // The class is checked first, so a number the record holds for another class does not reach
    // the document.
    if (!is_wizard_class(p.record.ClassIndex)) return std::nullopt;
    return positive(value);
}

using P = PlayCharacter;
using Emit = void (*)(Out&, const P&);

// emit is a plain function pointer, so the lambdas in the table can capture nothing; all they need
// comes through the two parameters. Fields of one group must stand next to each other, or the
// group would be opened twice.
struct Field {
    std::string_view group;  // "" at the top, else "a" or "a/b"
    std::string_view key;
    Emit emit;
};

void skill_object(Out& o, const std::vector<Skill>& skills) {
    // No skills means null and not {}. Handing back the void call writes the null and leaves in
    // one statement.
    if (skills.empty()) return o.null();
    o.begin_object();
    for (const Skill& s : skills) {
        o.key(s.key);
        o.begin_object();
        // The comma operator runs its left side first, so the key is written before its value. The
        // pairs below and in the table depend on that order.
        o.key("base"), o.number(s.base);
        o.key("race"), o.number(s.race);
        o.key("dexterity"), o.number(s.dexterity);
        o.key("armour"), o.number(s.armour);
        o.key("points"), o.number(s.points);
        o.key("total"), o.number(s.total);
        o.end_object();
    }
    o.end_object();
}

void int_array_or_null(Out& o, const std::vector<int>& values) {
    // An empty list is null here, where numbers() alone would write [].
    if (values.empty()) return o.null();
    o.numbers(values);
}

// The choice sections are null when no choice was made (a character from an edition).
template <typename F>
void if_chosen(Out& o, const P& p, F write) {
    // Separates "no choice was made", null, from "chosen, but nothing taken", which write turns
    // into [].
    if (!p.choices_made) return o.null();
    write();
}

constexpr std::string_view str = "abilities/strength", intl = "abilities/intelligence",
                           wis = "abilities/wisdom", dex = "abilities/dexterity",
                           con = "abilities/constitution", cha = "abilities/charisma",
                           saves = "saving_throws", bonuses = "saving_throw_bonuses",
                           attack = "attack_adjustments", ac = "armor_class", move = "movement",
                           langs = "languages", spells = "spells";

// Every value, in the order a document lists them; the schema describes the same keys.
// clang-format off
const std::array fields{
    Field{"", "$schema", [](Out& o, const P&) { o.string(character_schema_v2_id); }},
    Field{"", "rules", [](Out& o, const P& p) { o.string(rule_set_name(p.rules)); }},
    Field{"", "name", [](Out& o, const P& p) { o.string(p.record.CharacterName); }},
    Field{"", "race", [](Out& o, const P& p) { o.trimmed(p.record.RaceName); }},
    Field{"", "race_code", [](Out& o, const P& p) { o.number(p.record.RaceIndex); }},
    Field{"", "class", [](Out& o, const P& p) { o.trimmed(p.record.ClassName); }},
    Field{"", "class_code", [](Out& o, const P& p) { o.number(p.record.ClassIndex); }},
    Field{"", "classes", [](Out& o, const P& p) {
        // Objects inside the array have no key, so item() puts the comma and line break before
        // each. With no classes the value is [].
        o.begin_array();
        for (const ClassLevel& c : p.classes) {
            o.begin_object();
            o.key("name"), o.string(c.name);
            o.key("group"), o.string(class_group_name(c.group));
            o.key("level"), o.number(c.level);
            o.key("experience"), o.number(c.experience);
            o.key("experience_next_level"), o.maybe(c.experience_next_level);
            o.key("experience_bonus"), o.boolean(c.experience_bonus);
            o.end_object();
        }
        o.end_array();
    }},
    Field{"", "alignment", [](Out& o, const P& p) { o.trimmed(p.record.AlignmentName); }},
    Field{"", "sex", [](Out& o, const P& p) { o.trimmed(p.record.SexName); }},
    Field{"", "sex_code", [](Out& o, const P& p) { o.number(p.record.SexIndex); }},
    Field{"", "level", [](Out& o, const P& p) { o.number(p.record.Level); }},
    Field{"", "experience", [](Out& o, const P& p) { o.number(p.record.Experience); }},
    Field{"", "experience_next_level", [](Out& o, const P& p) {
        // Takes the first class's figure alone. The figures of further classes stand in their own
        // entries under classes.
        o.maybe(p.classes.empty() ? std::nullopt : p.classes.front().experience_next_level);
    }},
    Field{"", "hit_points", [](Out& o, const P& p) { o.number(p.record.HitPoints); }},
    Field{"", "hit_point_rolls", [](Out& o, const P& p) {
        o.begin_array();
        for (const HitPointRoll& r : p.hit_point_rolls) {
            o.begin_object();
            o.key("class"), o.string(r.class_key);
            o.key("level"), o.number(r.level);
            // A roll without a die is written with null here, and the rest of its entry stays.
            o.key("die"), o.maybe(r.die);
            o.key("roll"), o.number(r.roll);
            o.key("constitution"), o.number(r.constitution);
            o.key("hit_points"), o.number(r.hit_points);
            o.end_object();
        }
        o.end_array();
    }},
    Field{"", "money", [](Out& o, const P& p) { o.number(p.record.Money); }},
    Field{"", "height", [](Out& o, const P& p) { o.number(p.record.Height); }},
    Field{"", "weight", [](Out& o, const P& p) { o.number(p.record.Weight); }},
    Field{"", "age", [](Out& o, const P& p) { o.number(p.record.Age); }},
    Field{str, "score", [](Out& o, const P& p) { o.number(p.record.Strength); }},
    Field{str, "exceptional_strength", [](Out& o, const P& p) { o.maybe(positive(p.record.ExceptionalStr)); }},
    Field{str, "hit_adjustment", [](Out& o, const P& p) { o.number(p.attack.strength_hit); }},
    Field{str, "damage_adjustment", [](Out& o, const P& p) { o.number(p.attack.strength_damage); }},
    Field{str, "weight_allowance", [](Out& o, const P& p) { o.number(p.record.StrWeightAllow); }},
    Field{str, "max_press", [](Out& o, const P& p) { o.number(p.record.StrMaxPress); }},
    Field{str, "open_doors", [](Out& o, const P& p) { o.number(first_number(p.record.StrOpenDoors)); }},
    Field{str, "open_locked_doors", [](Out& o, const P& p) { o.maybe(second_number(p.record.StrOpenDoors)); }},
    Field{str, "bend_bars", [](Out& o, const P& p) { o.number(p.record.StrBendBars); }},
    Field{intl, "score", [](Out& o, const P& p) { o.number(p.record.Intelligence); }},
    Field{intl, "languages", [](Out& o, const P& p) { o.number(p.record.IntLanguages); }},
    Field{intl, "spell_level", [](Out& o, const P& p) { o.maybe(wizard(p, p.record.IntSpellLevel)); }},
    Field{intl, "learn_spell", [](Out& o, const P& p) { o.maybe(wizard(p, p.record.IntLearnSpell)); }},
    Field{intl, "max_spells", [](Out& o, const P& p) { o.maybe(wizard(p, p.record.IntMaxSpells)); }},
    Field{intl, "max_spells_unlimited", [](Out& o, const P& p) {
        if (!is_wizard_class(p.record.ClassIndex)) return o.null();
        // A negative maximum stands for no limit. -1 gives max_spells null and this field true, 9
        // gives 9 and false, 0 gives null and false.
        o.boolean(p.record.IntMaxSpells < 0);
    }},
    Field{intl, "illusion_immunity", [](Out& o, const P& p) {
        const Numbers n = numbers_in(p.record.IntImmunity);
        // Tests the count and not the value, so a 0 in the text is written as 0 and a text without
        // a number as null.
        if (n.count == 0) o.null();
        else o.number(n.value[0]);
    }},
    Field{wis, "score", [](Out& o, const P& p) { o.number(p.record.Wisdom); }},
    Field{wis, "magic_defense_adjustment", [](Out& o, const P& p) { o.number(p.record.WisMagicAdj); }},
    Field{wis, "bonus_spells", [](Out& o, const P& p) {
        // The spell levels of the bonus spells, one entry a spell: [1, 1, 2].
        if (!is_priest_class(p.record.ClassIndex)) return o.null();
        // Takes the text one digit at a time and skips the rest, so "1,1,2" becomes [1, 1, 2]. A
        // level of two digits would split into two entries, and zeros are dropped.
        o.begin_array();
        std::string_view text = p.record.WisBonusSpells;
        for (char ch : text)
            if (ch >= '1' && ch <= '9') o.number(ch - '0');
        o.end_array();
    }},
    Field{wis, "spell_failure", [](Out& o, const P& p) {
        // Other classes get null even if the record holds a number for them.
        if (!is_priest_class(p.record.ClassIndex)) return o.null();
        o.number(p.record.WisSpellFailure);
    }},
    Field{dex, "score", [](Out& o, const P& p) { o.number(p.record.Dexterity); }},
    Field{dex, "reaction_adjustment", [](Out& o, const P& p) { o.number(first_number(p.record.DexReactionAdj)); }},
    Field{dex, "missile_attack_adjustment", [](Out& o, const P& p) { o.number(p.attack.dexterity_missile); }},
    Field{dex, "defensive_adjustment", [](Out& o, const P& p) { o.number(p.armor_class.dexterity); }},
    Field{con, "score", [](Out& o, const P& p) { o.number(p.record.Constitution); }},
    Field{con, "hit_point_adjustment", [](Out& o, const P& p) { o.number(first_number(p.record.ConHpAdj)); }},
    Field{con, "hit_point_adjustment_warrior", [](Out& o, const P& p) {
        // The second number when there is one, else the first: "+2(+3)" gives 3 here and 2 in the
        // field before, while "+1" gives 1 in both.
        o.number(second_number(p.record.ConHpAdj).value_or(first_number(p.record.ConHpAdj)));
    }},
    Field{con, "system_shock", [](Out& o, const P& p) { o.number(p.record.ConSystemShock); }},
    Field{con, "resurrection_survival", [](Out& o, const P& p) { o.number(p.record.ConResurrection); }},
    Field{con, "poison_save", [](Out& o, const P& p) { o.number(first_number(p.record.ConPoisonSave)); }},
    Field{cha, "score", [](Out& o, const P& p) { o.number(p.record.Charisma); }},
    Field{cha, "henchmen", [](Out& o, const P& p) { o.number(p.record.ChaHenchmen); }},
    Field{cha, "loyalty_base", [](Out& o, const P& p) { o.number(first_number(p.record.ChaLoyaltyBase)); }},
    Field{cha, "reaction_adjustment", [](Out& o, const P& p) { o.number(first_number(p.record.ChaReactionAdj)); }},
    Field{saves, "paralyzation_poison_death", [](Out& o, const P& p) { o.number(p.saving_throws.paralyzation_poison_death); }},
    Field{saves, "rod_staff_wand", [](Out& o, const P& p) { o.number(p.saving_throws.rod_staff_wand); }},
    Field{saves, "petrification_polymorph", [](Out& o, const P& p) { o.number(p.saving_throws.petrification_polymorph); }},
    Field{saves, "breath_weapon", [](Out& o, const P& p) { o.number(p.saving_throws.breath_weapon); }},
    Field{saves, "spell", [](Out& o, const P& p) { o.number(p.saving_throws.spell); }},
    Field{bonuses, "rod_staff_wand", [](Out& o, const P& p) { o.maybe(p.saving_throw_bonuses.rod_staff_wand); }},
    Field{bonuses, "spell", [](Out& o, const P& p) { o.maybe(p.saving_throw_bonuses.spell); }},
    Field{bonuses, "poison", [](Out& o, const P& p) { o.maybe(p.saving_throw_bonuses.poison); }},
    Field{"proficiency_slots", "weapon", [](Out& o, const P& p) { o.number(p.weapon_slots); }},
    Field{"proficiency_slots", "nonweapon", [](Out& o, const P& p) { o.number(p.nonweapon_slots); }},
    Field{"", "thac0", [](Out& o, const P& p) { o.number(p.attack.thac0); }},
    Field{attack, "strength_hit", [](Out& o, const P& p) { o.number(p.attack.strength_hit); }},
    Field{attack, "strength_damage", [](Out& o, const P& p) { o.number(p.attack.strength_damage); }},
    Field{attack, "dexterity_missile", [](Out& o, const P& p) { o.number(p.attack.dexterity_missile); }},
    Field{attack, "backstab_multiplier", [](Out& o, const P& p) { o.maybe(p.attack.backstab_multiplier); }},
    Field{ac, "value", [](Out& o, const P& p) { o.number(p.armor_class.value); }},
    Field{ac, "base", [](Out& o, const P& p) { o.number(p.armor_class.base); }},
    Field{ac, "dexterity", [](Out& o, const P& p) { o.number(p.armor_class.dexterity); }},
    Field{ac, "armour", [](Out& o, const P& p) { o.number(p.armor_class.armour); }},
    Field{ac, "shield", [](Out& o, const P& p) { o.number(p.armor_class.shield); }},
    Field{ac, "armour_worn", [](Out& o, const P& p) { o.text_or_null(p.armor_class.armour_worn); }},
    Field{ac, "shield_worn", [](Out& o, const P& p) { o.text_or_null(p.armor_class.shield_worn); }},
    Field{move, "base", [](Out& o, const P& p) { o.number(p.movement.base); }},
    Field{move, "carried_lb", [](Out& o, const P& p) { o.lb(p.movement.carried_tenths_lb); }},
    Field{move, "encumbrance", [](Out& o, const P& p) { o.string(p.movement.encumbrance); }},
    Field{move, "rate", [](Out& o, const P& p) { o.number(p.movement.rate); }},
    Field{"", "infravision_ft", [](Out& o, const P& p) { o.maybe(p.infravision_ft); }},
    Field{"", "racial_abilities", [](Out& o, const P& p) {
        o.begin_array();
        for (const RacialAbility& a : p.racial_abilities) {
            o.begin_object();
            o.key("name"), o.string(a.name);
            o.key("value"), o.string(a.value);
            o.end_object();
        }
        o.end_array();
    }},
    Field{langs, "count", [](Out& o, const P& p) { o.number(p.languages.count); }},
    Field{langs, "intelligence_bonus", [](Out& o, const P& p) { o.number(p.languages.intelligence_bonus); }},
    Field{langs, "known", [](Out& o, const P& p) { o.strings(p.languages.known); }},
    Field{langs, "may_learn", [](Out& o, const P& p) { o.strings(p.languages.may_learn); }},
    Field{"", "thief_skills", [](Out& o, const P& p) { skill_object(o, p.thief_skills); }},
    Field{"", "thief_skill_points", [](Out& o, const P& p) {
        // A total of 0 means the character has no points to spend and is written as null.
        if (p.thief_points_total > 0) o.number(p.thief_points_total);
        else o.null();
    }},
    Field{"", "ranger_skills", [](Out& o, const P& p) { skill_object(o, p.ranger_skills); }},
    Field{"", "turn_undead", [](Out& o, const P& p) {
        // An empty table is null, so a character who cannot turn undead differs from one with
        // results.
        if (p.turn_undead.empty()) return o.null();
        o.begin_array();
        for (const TurnUndead& t : p.turn_undead) {
            o.begin_object();
            o.key("undead"), o.string(t.undead);
            o.key("result"), o.string(t.result);
            o.end_object();
        }
        o.end_array();
    }},
    Field{spells, "per_day", [](Out& o, const P& p) {
        // An object as a value: the field's own key is already written, and the inner keys sit one
        // level deeper. Closing it here brings the depth back, as the stored text that follows
        // expects.
        o.begin_object();
        o.key("wizard"), int_array_or_null(o, p.spells.wizard_per_day);
        o.key("priest"), int_array_or_null(o, p.spells.priest_per_day);
        o.key("priest_wisdom_bonus"), int_array_or_null(o, p.spells.priest_wisdom_bonus);
        o.end_object();
    }},
    Field{spells, "school", [](Out& o, const P& p) { o.text_or_null(p.spells.school.value_or("")); }},
    Field{spells, "opposition_schools", [](Out& o, const P& p) { o.strings(p.spells.opposition_schools); }},
    Field{spells, "spellbook", [](Out& o, const P& p) {
        // An empty spellbook is null, unlike the opposition schools, which come out as [] when
        // there are none.
        if (p.spells.spellbook.empty()) return o.null();
        o.strings(p.spells.spellbook);
    }},
    Field{spells, "spheres", [](Out& o, const P& p) {
        o.begin_array();
        for (const Sphere& s : p.spells.spheres) {
            o.begin_object();
            o.key("name"), o.string(s.name);
            o.key("access"), o.string(s.major ? "major" : "minor");
            o.end_object();
        }
        o.end_array();
    }},
    Field{spells, "priest_spells", [](Out& o, const P& p) { o.strings(p.spells.priest_spells); }},
    Field{spells, "prepared_priest_spells", [](Out& o, const P& p) {
        // The lambda refers to o and p by reference, which holds because if_chosen runs it before
        // returning.
        if_chosen(o, p, [&] { o.strings(p.spells.prepared_priest_spells); });
    }},
    Field{"", "weapon_proficiencies", [](Out& o, const P& p) {
        if_chosen(o, p, [&] {
            o.begin_array();
            for (const WeaponProficiency& w : p.weapon_proficiencies) {
                o.begin_object();
                o.key("weapon"), o.string(w.weapon);
                o.key("slots"), o.number(w.slots);
                o.key("specialized"), o.boolean(w.specialized);
                o.end_object();
            }
            o.end_array();
        });
    }},
    Field{"", "may_specialize", [](Out& o, const P& p) { o.boolean(p.may_specialize); }},
    Field{"", "specialization", [](Out& o, const P& p) {
        // Checked before the dereference on the next line, since reading an empty optional is
        // undefined.
        if (!p.specialization) return o.null();
        const Specialization& s = *p.specialization;
        o.begin_object();
        o.key("weapon"), o.string(s.weapon);
        o.key("attacks_per_round"), o.text_or_null(s.attacks_per_round);
        o.key("hit"), o.number(s.hit);
        o.key("damage"), o.number(s.damage);
        o.end_object();
    }},
    Field{"", "nonweapon_proficiencies", [](Out& o, const P& p) {
        if_chosen(o, p, [&] {
            o.begin_array();
            for (const NonweaponProficiency& n : p.nonweapon_proficiencies) {
                o.begin_object();
                o.key("name"), o.string(n.name);
                o.key("slots"), o.number(n.slots);
                // value_or makes a temporary string. It lives to the end of the full expression,
                // so the view passed on is good while it is written.
                o.key("ability"), o.text_or_null(n.ability.value_or(""));
                o.key("modifier"), o.maybe(n.check_modifier);
                o.key("check"), o.maybe(n.check);
                o.end_object();
            }
            o.end_array();
        });
    }},
    Field{"", "equipment", [](Out& o, const P& p) {
        if_chosen(o, p, [&] {
            o.begin_array();
            for (const Item& i : p.equipment) {
                o.begin_object();
                o.key("name"), o.string(i.name);
                o.key("quantity"), o.number(i.quantity);
                o.key("cost"), o.gp(i.cost_cp);
                // The key stands alone because both branches below write a value; leaving one out
                // would leave the key without any.
                o.key("weight");
                if (i.weight_tenths_lb) o.lb(*i.weight_tenths_lb);
                else o.null();
                o.end_object();
            }
            o.end_array();
        });
    }},
    Field{"", "money_left", [](Out& o, const P& p) {
        // No money left is written as an amount, while null means the sum is not known for this
        // character.
        if (p.money_left_cp) o.gp(*p.money_left_cp);
        else o.null();
    }},
};
// clang-format on

using json_groups::Path;
using json_groups::path_of;

// What a layout writes around the values: before each field, the groups
// the field leaves and enters and its key; after the last, the closings.
// The same for every character, so it is worked out once.
struct Frame {
    // Indexed like fields, so before[i] leads up to the value of fields[i]. A piece may open with
    // the comma and closings that follow the previous value.
    std::array<std::string, fields.size()> before;
    std::array<int, fields.size()> depth{};  // of the field's value
    std::string after;
};

// Writes a whole document with null for each value and keeps what lies between the values. It uses
// the same Out as the real writing, so both punctuate alike.
Frame frame_of(JsonLayout layout) {
    Frame frame;
    std::string text;
    // While this Out lives, text has spare room at its end, so the pieces are read through o.since
    // and not from text.
    Out o(text, layout);
    std::size_t at = 0;
    o.begin_object();
    Path open{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        const Path p = path_of(f.group);
        // Moves the start behind the previous null, so that null is in no piece. For i = 0 it
        // stays 0.
        if (i > 0) at = o.size();  // the first field's text begins with the brace
        // Close the groups this field is not in, then open the ones it is.
        int same = 0;
        // Counts the leading levels the two paths share. From abilities/charisma to saving_throws
        // none is shared, so two groups close and one opens; between two abilities one is shared,
        // and just the inner group changes.
        while (same < open.depth && same < p.depth &&
               open.level[static_cast<std::size_t>(same)] ==
                   p.level[static_cast<std::size_t>(same)])
            ++same;
        for (int d = open.depth; d > same; --d) o.end_object();
        for (int d = same; d < p.depth; ++d) {
            o.key(p.level[static_cast<std::size_t>(d)]);
            o.begin_object();
        }
        open = p;
        o.key(f.key);
        // The assignment copies the view into a string of its own, which is needed because the
        // next write may move the buffer.
        frame.before[i] = o.since(at);
        // The root object adds 1 to the group's depth: a field at the top has 1, one in
        // abilities/strength has 3.
        frame.depth[i] = 1 + p.depth;
        o.null();  // any value: what follows a value is the same whatever it was
    }
    // Starts behind the last null, so after holds just the closing brackets and their line breaks.
    at = o.size();
    for (int d = open.depth; d > 0; --d) o.end_object();
    o.end_object();
    frame.after = o.since(at);
    return frame;
}

const Frame& frame(JsonLayout layout) {
    // Both layouts are worked out on the first call, whichever was asked for. Initialising a local
    // static happens once even with several threads, and the references stay good until the
    // program ends.
    static const Frame indented = frame_of(JsonLayout::indented);
    static const Frame one_line = frame_of(JsonLayout::one_line);
    return layout == JsonLayout::indented ? indented : one_line;
}

}  // namespace

void append_character_json_v2(std::string& out, const PlayCharacter& character, JsonLayout layout) {
    const Frame& f = frame(layout);
    Out o(out, layout);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The stored piece ends with the field's key, so emit must follow with exactly one value.
        // Writing none or two would break the document, since the next piece brings its own comma.
        o.resume_after_key(f.before[i], f.depth[i]);
        fields[i].emit(o, character);
    }
    // Closes the open groups and the root as plain text, with no line end after it. The string
    // gets its true length when o is destroyed on return.
    o.raw(f.after);
}

std::string character_json_v2(const PlayCharacter& character, JsonLayout layout) {
    std::string out;
    // Complete once this call has returned, since the writer that trims the spare room lives
    // inside it.
    append_character_json_v2(out, character, layout);
    return out;
}

}  // namespace vellamor

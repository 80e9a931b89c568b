/*
 * Writes a character record as one JSON object by walking a table whose rows pair a group path and
 * a key with a pointer to a record member. For each row, append_character_json compares the row's
 * path with the groups now open, closes and opens nested objects to match, and lets write_value
 * convert the member according to its kind. The Writer appends to the caller's string and tracks
 * only depth and whether a comma is due, so its calls must come in document order. Rows of one
 * group must stand together in the table, or its key would appear twice in the object.
 */
#include "formats/character_json.h"

#include <array>
#include <charconv>
#include <string_view>

#include "formats/json_groups.h"
#include "platform/cp437.h"

namespace vellamor {

namespace {

// The kind also decides which member pointer write_value follows: number reads number or
// long_number, the other three read text.
enum class Kind {
    number,       // an integer field
    text,         // a text field, code page 437, written as UTF-8
    number_text,  // a text field that holds a decimal integer (the loyalty lines)
    trimmed,      // a text whose trailing blanks are padding ("Male  ", the text edition's names)
};

// Each row sets just one of the three pointers. write_value follows it without a null check, so
// rows are best built with n and t, which keep kind and pointer in step.
struct JsonField {
    std::string_view group;  // "" at the top, else "abilities/<ability>" or one name
    std::string_view key;
    Kind kind;
    std::int16_t CharacterRecord::*number = nullptr;
    std::string CharacterRecord::*text = nullptr;
    std::int32_t CharacterRecord::*long_number = nullptr;  // the experience
};

using R = CharacterRecord;
// The type of the record member picks the overload, so a row in the table looks the same for
// 16-bit and 32-bit fields.
constexpr JsonField n(std::string_view g, std::string_view k, std::int16_t R::*f) {
    return {g, k, Kind::number, f, nullptr};
}
// Leaves number null and fills long_number, which write_value tests first.
constexpr JsonField n(std::string_view g, std::string_view k, std::int32_t R::*f) {
    return {g, k, Kind::number, nullptr, nullptr, f};
}
constexpr JsonField t(std::string_view g, std::string_view k, std::string R::*f,
                      Kind kind = Kind::text) {
    return {g, k, kind, nullptr, f};
}

// Every value, in the order a document lists them; the writer walks this
// list and the schema describes the same keys.
constexpr std::string_view str = "abilities/strength", intl = "abilities/intelligence",
                           wis = "abilities/wisdom", dex = "abilities/dexterity",
                           con = "abilities/constitution", cha = "abilities/charisma";
// clang-format off
constexpr std::array<JsonField, 51> fields{{
    t("", "name", &R::CharacterName),
    t("", "race", &R::RaceName, Kind::trimmed),
    n("", "race_code", &R::RaceIndex),
    t("", "class", &R::ClassName, Kind::trimmed),
    n("", "class_code", &R::ClassIndex),
    t("", "alignment", &R::AlignmentName, Kind::trimmed),
    t("", "sex", &R::SexName, Kind::trimmed),
    n("", "sex_code", &R::SexIndex),
    n("", "level", &R::Level),
    n("", "experience", &R::Experience),
    n("", "hit_points", &R::HitPoints),
    n("", "money", &R::Money),
    n("", "height", &R::Height),
    n("", "weight", &R::Weight),
    n("", "age", &R::Age),
    n(str, "score", &R::Strength),
    n(str, "exceptional_strength", &R::ExceptionalStr),
    t(str, "hit_damage", &R::StrHitDam),
    n(str, "weight_allowance", &R::StrWeightAllow),
    n(str, "max_press", &R::StrMaxPress),
    t(str, "open_doors", &R::StrOpenDoors),
    n(str, "bend_bars", &R::StrBendBars),
    n(intl, "score", &R::Intelligence),
    n(intl, "languages", &R::IntLanguages),
    n(intl, "spell_level", &R::IntSpellLevel),
    n(intl, "learn_spell", &R::IntLearnSpell),
    n(intl, "max_spells", &R::IntMaxSpells),
    t(intl, "illusion_immunity", &R::IntImmunity),
    n(wis, "score", &R::Wisdom),
    n(wis, "magic_defense_adjustment", &R::WisMagicAdj),
    t(wis, "bonus_spells", &R::WisBonusSpells),
    n(wis, "spell_failure", &R::WisSpellFailure),
    n(dex, "score", &R::Dexterity),
    t(dex, "reaction_adjustment", &R::DexReactionAdj),
    t(dex, "defensive_adjustment", &R::DexDefensiveAdj),
    n(con, "score", &R::Constitution),
    t(con, "hit_point_adjustment", &R::ConHpAdj),
    n(con, "system_shock", &R::ConSystemShock),
    n(con, "resurrection_survival", &R::ConResurrection),
    t(con, "poison_save", &R::ConPoisonSave),
    n(cha, "score", &R::Charisma),
    n(cha, "henchmen", &R::ChaHenchmen),
    t(cha, "loyalty_base", &R::ChaLoyaltyBase, Kind::number_text),
    t(cha, "reaction_adjustment", &R::ChaReactionAdj, Kind::number_text),
    n("saving_throws", "paralyzation_poison_death", &R::SaveParalyzation),
    n("saving_throws", "rod_staff_wand", &R::SaveRodStaffWand),
    n("saving_throws", "petrification_polymorph", &R::SavePetrification),
    n("saving_throws", "breath_weapon", &R::SaveBreath),
    n("saving_throws", "spell", &R::SaveSpell),
    n("proficiency_slots", "weapon", &R::WeaponProfs),
    n("proficiency_slots", "nonweapon", &R::NonweaponProfs),
}};
// clang-format on

using json_groups::Path;
using json_groups::path_of;

// Appends to a string it does not own, which must outlive it. Commas hang on first_: true right
// after an opening brace, false once a member or a nested object has been written.
class Writer {
  public:
    Writer(std::string& out, JsonLayout layout)
        : out_(out), indented_(layout == JsonLayout::indented) {}

    void close() {
        // The depth drops before the line break, so the brace lines up with the key that opened
        // the object. The closed object was itself a member, hence the next key needs a comma.
        --depth_;
        newline();
        out_ += '}';
        first_ = false;
    }
    // Starts member `key` at the current depth; its value follows.
    void key(std::string_view k) {
        // The key goes in without escaping, so it must hold no quote, backslash or control
        // character.
        if (!first_) out_ += ',';
        first_ = false;
        newline();
        out_ += '"';
        out_ += k;
        out_ += indented_ ? "\": " : "\":";
    }
    void object(std::string_view k) {
        key(k);
        out_ += '{';
        ++depth_;
        first_ = true;
    }
    void start() {
        out_ += '{';
        ++depth_;
        first_ = true;
    }
    void number(long value) {
        // Enough for a 64-bit long, whose longest form is 20 characters with the sign.
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        out_.append(digits, result.ptr);
    }
    void string(std::string_view cp437) {
        out_ += '"';
        for (const char ch : cp437) {
            // Unsigned, because where char is signed the bytes from 128 up would be negative and
            // land in the branch for control characters.
            const auto byte = static_cast<std::uint8_t>(ch);
            if (ch == '"' || ch == '\\') {
                out_ += '\\';
                out_ += ch;
            } else if (byte < 32) {
                static constexpr char hex[] = "0123456789abcdef";
                out_ += "\\u00";
                out_ += hex[byte >> 4];
                out_ += hex[byte & 15];
            } else if (byte < 128) {
                out_ += ch;
            } else {
                append_utf8(out_, cp437_to_unicode(byte));
            }
        }
        out_ += '"';
    }
    int depth() const { return depth_; }

  private:
    void newline() {
        if (!indented_) return;
        out_ += '\n';
        out_.append(static_cast<std::size_t>(depth_) * 2, ' ');
    }
    std::string& out_;
    bool indented_;
    bool first_ = true;
    int depth_ = 0;
};

// The value of a text holding a decimal integer; a text that holds none reads 0.
long integer_in(std::string_view text) {
    // from_chars takes a minus sign but not a plus. "+15" gives 15, "-5" gives -5, and text after
    // the digits is ignored.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void write_value(Writer& w, const JsonField& f, const CharacterRecord& r) {
    switch (f.kind) {
        case Kind::number:
            w.number(f.long_number != nullptr ? r.*f.long_number : r.*f.number);
            return;
        case Kind::text:
            w.string(r.*f.text);
            return;
        case Kind::number_text:
            w.number(integer_in(r.*f.text));
            return;
        case Kind::trimmed: {
            // Shortens a view and leaves the record as it is: "Male  " is written as "Male", and a
            // text of blanks only becomes an empty string.
            std::string_view text = r.*f.text;
            while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
            w.string(text);
            return;
        }
    }
}

}  // namespace

void append_character_json(std::string& out, const CharacterRecord& record, JsonLayout layout,
                           RuleSet rules) {
    Writer w(out, layout);
    w.start();
    w.key("$schema");
    w.string(character_schema_id);
    if (rules != RuleSet::classic) {
        w.key("rules");
        w.string(rule_set_name(rules));
    }
    // Starts with no group open, inside the root object's brace.
    Path open{};
    for (const JsonField& f : fields) {
        const Path p = path_of(f.group);
        // Close the groups this field is not in, then open the ones it is.
        int same = 0;
        // Counts the leading levels both paths share. From abilities/strength to
        // abilities/intelligence that is 1, so one object closes and one opens; from
        // abilities/charisma to saving_throws it is 0, so two close and one opens.
        while (same < open.depth && same < p.depth &&
               open.level[static_cast<std::size_t>(same)] ==
                   p.level[static_cast<std::size_t>(same)])
            ++same;
        for (int d = open.depth; d > same; --d) w.close();
        for (int d = same; d < p.depth; ++d) w.object(p.level[static_cast<std::size_t>(d)]);
        open = p;
        w.key(f.key);
        write_value(w, f, record);
    }
    // The last row may leave groups open; they close before the root object does.
    for (int d = open.depth; d > 0; --d) w.close();
    w.close();
}

std::string character_json(const CharacterRecord& record, JsonLayout layout, RuleSet rules) {
    std::string out;
    append_character_json(out, record, layout, rules);
    return out;
}

}  // namespace vellamor

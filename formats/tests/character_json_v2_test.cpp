// The version 2 document: modifiers as numbers, Strength's hit and damage
// apart, null where a value does not apply, the choices null when none were
// made, and the two layouts alike but for white space.
#include "formats/character_json_v2.h"

#include <gtest/gtest.h>

#include "rules/choice_names.h"
#include "tests/support/record_fixture.h"

namespace vellamor {
namespace {

// Drops blanks and newlines outside texts, so that the indented layout can be held against the
// one-line one. in_text flips at each quote that has no backslash before it, which keeps the
// blanks inside a name or a weapon.
std::string without_blanks(const std::string& json) {
    std::string out;
    bool in_text = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char ch = json[i];
        if (ch == '"' && (i == 0 || json[i - 1] != '\\')) in_text = !in_text;
        if (!in_text && (ch == ' ' || ch == '\n')) continue;
        out += ch;
    }
    return out;
}

TEST(CharacterJsonV2, ModifiersAreNumbersAndWhatDoesNotApplyIsNull) {
    CharacterRecord r = testing::elf_fighter_mage();  // Str 18/63, Dex +2 / -3
    PlayChoices none;
    // Without choices, the proficiencies, the equipment and the money left have nothing to hold
    // and are expected as null below.
    none.make_choices = false;
    const PlayCharacter p = make_play_character(r, RuleSet::classic, none);
    const std::string json = character_json_v2(p, JsonLayout::one_line);
    EXPECT_EQ(json.find('\n'), std::string::npos);
    // A search back from position 0 can match only at the very start, so this pins the document's
    // first keys.
    EXPECT_EQ(json.rfind("{\"$schema\":\"urn:vellamor:character:2\",\"rules\":\"classic\",", 0),
              0u);
    // Each part is looked for by itself, so their order is not tested. The comma or brace after a
    // number is part of the match: 63 with its comma cannot be found in 630.
    for (const char* part :
         {"\"exceptional_strength\":63,\"hit_adjustment\":2,\"damage_adjustment\":3,",
          "\"reaction_adjustment\":2,", "\"defensive_adjustment\":-3}", "\"loyalty_base\":4,",
          "\"illusion_immunity\":null", "\"bonus_spells\":null",
          "\"classes\":[{\"name\":\"Fighter\"",
          "{\"name\":\"Mage\",\"group\":\"wizard\",\"level\":1,", "\"armor_class\":{\"value\":7,",
          "\"weapon_proficiencies\":null", "\"equipment\":null", "\"money_left\":null",
          "\"thief_skills\":null", "\"turn_undead\":null",
          "\"saving_throw_bonuses\":{\"rod_staff_wand\":null,"})
        EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
    EXPECT_EQ(without_blanks(character_json_v2(p, JsonLayout::indented)), json);
}

TEST(CharacterJsonV2, TheChoicesAndAReusedBufferAppend) {
    const CharacterRecord r = testing::elf_fighter_mage();
    const PlayCharacter p = make_play_character(r, RuleSet::book, PlayChoices{});
    // Stands for what a caller already has in the buffer. Were the buffer cleared by a call
    // instead of added to, the two halves compared below would differ.
    std::string buffer = "[";
    append_character_json_v2(buffer, p, JsonLayout::one_line);
    const std::size_t first = buffer.size();
    append_character_json_v2(buffer, p, JsonLayout::one_line);
    EXPECT_EQ(buffer.substr(1, first - 1), buffer.substr(first));
    for (const char* part : {"\"rules\":\"book\"", "\"weapon_proficiencies\":[{\"weapon\":",
                             "\"equipment\":[{\"name\":", "\"spellbook\":[\"Read Magic\","})
        EXPECT_NE(buffer.find(part), std::string::npos) << part << "\n" << buffer;
}

// A batch makes each character in the storage of the one before: what it
// leaves behind (skills, spheres, a spellbook, a longer kit) must not show.
TEST(CharacterJsonV2, ACharacterMadeInReusedStorageIsTheSameAsANewOne) {
    struct Made {
        const char* class_name;
        bool choices;
    };
    // The order matters: characters with much to leave behind come before ones with less. The
    // Fighter without choices follows three spell casters, so a spellbook or kit left over from
    // them would show in its document.
    const Made sequence[] = {{"Fighter/Mage/Thief", true},
                             {"Cleric/Mage", true},
                             {"Illusionist", true},
                             {"Fighter", false},
                             {"Ranger", true},
                             {"Bard", true},
                             {"Thief", true}};
    // Declared outside the loop, since the storage has to pass from one character to the next.
    PlayCharacter reused;
    for (const Made& made : sequence) {
        CharacterRecord r = testing::elf_fighter_mage();
        // Index and name change together, so that the record does not name one class and point at
        // another.
        r.ClassIndex = static_cast<std::int16_t>(find_class(made.class_name));
        r.ClassName = made.class_name;
        PlayChoices choices;
        choices.make_choices = made.choices;
        const PlayCharacter fresh = make_play_character(r, RuleSet::book, choices);
        EXPECT_FALSE(make_checked_play_character(r, RuleSet::book, choices, reused));
        // The documents are compared, not the characters, so only what the document writes has to
        // agree.
        EXPECT_EQ(character_json_v2(reused, JsonLayout::one_line),
                  character_json_v2(fresh, JsonLayout::one_line))
            << made.class_name;
    }
}

}  // namespace
}  // namespace vellamor

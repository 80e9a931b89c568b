// The Roll20 file: a schema 3 character whose every attribute is one the
// "AD&D 2E Revised" sheet defines, in the sheet's notation, with the
// sheet's version, unique ids, well-formed repeating rows, and nothing for
// a value the character lacks.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "formats/tabletop/tabletop.h"
#include "formats/tests/tabletop_fixtures.h"
#include "formats/tests/tabletop_names.h"

namespace vellamor {
namespace {

using testing::Json;

// Characters from the shared cases are written as Roll20 JSON, parsed again and checked in two
// ways. The parsed document serves for the structure, where order, ids and repeated entries
// matter; the map from attribute name to its current and max text serves for looking up values.
// Both come from read_roll20, which the tests call first. The parameterized tests hold for every
// case, while the plain tests pick single cases by index and compare exact notation.
struct Roll20File {
    Json document;
    std::map<std::string, std::pair<std::string, std::string>> attributes;  // name -> current, max

    bool has(const std::string& name) const { return attributes.count(name) != 0; }
    std::string current(const std::string& name) const {
        // A missing attribute reads as "(absent)", so it cannot pass for one that is present with
        // an empty value, and a failed comparison shows which it was.
        const auto a = attributes.find(name);
        return a == attributes.end() ? "(absent)" : a->second.first;
    }
};

// Parses the exported text and indexes its attributes by name. A failure is reported with EXPECT,
// since googletest's ASSERT macros work only in functions returning void; the caller then gets an
// empty file. An entry lacking name, current or max is left out of the map, and of two with the
// same name the later one stays, so checks on the raw entries must walk the document instead.
Roll20File read_roll20(const TabletopCharacter& c) {
    const std::string text = roll20_document(c);
    testing::JsonReader reader(text);
    std::optional<Json> document = reader.read();
    EXPECT_TRUE(document) << reader.error() << "\n" << text;
    Roll20File file;
    if (!document) return file;
    file.document = *document;
    // The pointer refers into file.document, so the document has to be stored before this lookup.
    if (const Json* attribs = file.document.at("character.attribs"))
        for (const Json& a : attribs->items)
            if (a.find("name") && a.find("current") && a.find("max"))
                file.attributes[a.find("name")->text] = {a.find("current")->text,
                                                         a.find("max")->text};
    return file;
}

class Roll20Export : public ::testing::TestWithParam<testing::TabletopCase> {};

TEST_P(Roll20Export, IsASchema3CharacterOfTheSheetsAttributesOnly) {
    const Roll20File file = read_roll20(GetParam().character);
    const Json& d = file.document;
    // The version must be a JSON integer: a reader that yields plain numbers would otherwise let
    // 3.0 pass.
    ASSERT_TRUE(d.find("schema_version") && d.find("schema_version")->integer);
    EXPECT_EQ(d.find("schema_version")->number, 3);
    EXPECT_EQ(d.find("type")->text, "character");
    const Json* character = d.find("character");
    ASSERT_TRUE(character);
    EXPECT_EQ(character->find("name")->text, GetParam().character.name);
    EXPECT_EQ(character->find("oldId")->text, "");
    EXPECT_EQ(character->find("controlledby")->text, "");
    EXPECT_EQ(character->find("abilities")->kind, Json::Kind::array);
    ASSERT_EQ(character->find("attribs")->kind, Json::Kind::array);

    const auto& names = testing::tabletop_names();
    std::set<std::string> ids;
    std::map<std::string, std::string> section_of_row;
    // This walks the array and not the map, because the map would hide malformed entries and
    // repeated names.
    for (const Json& a : character->find("attribs")->items) {
        for (const char* key : {"name", "current", "max", "id"}) {
            ASSERT_TRUE(a.find(key) && a.find(key)->kind == Json::Kind::string) << key;
        }
        const std::string& id = a.find("id")->text;
        EXPECT_EQ(id.size(), 20u) << id;
        EXPECT_EQ(id[0], '-') << id;
        // The underscore is left out of the allowed characters on purpose: it separates the parts
        // of a repeating row's name.
        EXPECT_EQ(
            id.find_first_not_of("-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
            std::string::npos)
            << id;
        // insert reports false in second when the id was already in the set.
        EXPECT_TRUE(ids.insert(id).second) << "id twice: " << id;

        const std::string& name = a.find("name")->text;
        EXPECT_NE(name, "character_name") << "Roll20 supplies the name itself";
        // rfind with position 0 can match only at the start, so this is a prefix test. Plain
        // attributes are looked up by their whole name and are then done.
        if (name.rfind("repeating_", 0) != 0) {
            EXPECT_TRUE(names.roll20.count(name)) << "not a sheet attribute: " << name;
            continue;
        }
        // repeating_<section>_<rowid>_<field>: the row id holds no "_" and
        // the section's own name may hold none either.
        const std::size_t row_start = name.find("_-", 10);
        ASSERT_NE(row_start, std::string::npos) << name;
        // "repeating_" is 10 characters long, and a row id starts with "-", so the first "_-"
        // after it ends the section. In repeating_spells-pri1_<rowid>_spell-name that "_" is at
        // 21, giving the 11 characters "spells-pri1"; the id fills 22 to 41 and the field starts
        // at 43.
        const std::string section = name.substr(10, row_start - 10);
        const std::size_t field_start = name.find('_', row_start + 1);
        ASSERT_NE(field_start, std::string::npos) << name;
        const std::string row = name.substr(row_start + 1, field_start - row_start - 1);
        const std::string field = name.substr(field_start + 1);
        EXPECT_EQ(row.size(), 20u) << name;
        ASSERT_TRUE(names.roll20_repeating.count(section)) << "no such section: " << name;
        EXPECT_TRUE(names.roll20_repeating.at(section).count(field)) << "no such field: " << name;
        // emplace leaves an existing entry alone, so where points to the section in which the row
        // was first seen. The fields of one row may repeat that section but not name another.
        const auto [where, fresh] = section_of_row.emplace(row, section);
        EXPECT_EQ(where->second, section) << "a row in two sections: " << name;
        (void)fresh;
    }
}

TEST_P(Roll20Export, WritesTheCharactersValuesInTheSheetsNotation) {
    const testing::TabletopCase& k = GetParam();
    const Roll20File f = read_roll20(k.character);
    EXPECT_EQ(f.current("character_sheet"), "AD&D 2E Revised v4.21.0");
    EXPECT_EQ(f.current("version"), "v4.21.0");
    EXPECT_EQ(f.current("Strength"), k.roll20_strength);
    EXPECT_EQ(f.current("HP"), std::to_string(k.character.hit_points_current));
    // The maximum is kept in the same attribute as the current hit points, as the second of the
    // pair.
    EXPECT_EQ(f.attributes.at("HP").second, std::to_string(k.character.hit_points_max));
    // Each 2nd Edition save on every row of the sheet that stands for it.
    const std::vector<std::vector<std::string>> rows{{"partar", "poitar", "deatar"},
                                                     {"rodtar", "statar", "wantar"},
                                                     {"pettar", "poltar"},
                                                     {"breathtar"},
                                                     {"sptar"}};
    // The groups must stand in the same order as the saves of the case: s picks both. Five saves
    // fill ten rows, so the first one is expected three times.
    for (std::size_t s = 0; s < rows.size(); ++s)
        for (const std::string& row : rows[s])
            EXPECT_EQ(f.current(row), std::to_string(k.saves[s])) << row;
    EXPECT_EQ(f.current("gold"), std::to_string(k.gold));
    for (const char* coin : {"platinum", "electrum", "silver", "copper"})
        EXPECT_FALSE(f.has(coin)) << coin << ": the character holds none";
    // Class attributes are numbered from 1 while the vectors count from 0. After the loop, the
    // next number must be unused: with two classes, class3 may not exist.
    for (std::size_t i = 0; i < k.chassis.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(f.current("class" + n), k.character.classes[i].name);
        EXPECT_EQ(f.current("level-class" + n), "1");
    }
    EXPECT_FALSE(f.has("class" + std::to_string(k.chassis.size() + 1)));
    EXPECT_EQ(f.current("thac0-base"), "20");
    EXPECT_EQ(f.current("thac0-base-calc"), "20");
    EXPECT_EQ(f.current("AC"), std::to_string(*k.character.armour_class));
    EXPECT_EQ(f.current("weapprof-slots-total"), std::to_string(k.character.weapon_slots));

    // Values only some characters have.
    EXPECT_EQ(f.has("ppt"), k.thief);
    // Comparing has() with the flag checks both directions: the attribute must be there for a
    // thief and must be missing for anyone else.
    EXPECT_EQ(f.has("backstabmultiplier"), k.thief);
    EXPECT_EQ(f.has("intchance"), k.wizard);
    EXPECT_EQ(f.has("level-wizard"), k.wizard);
    EXPECT_EQ(f.has("wisfail"), k.priest);
    EXPECT_EQ(f.has("level-priest"), k.priest);
    EXPECT_FALSE(f.has("dexmissile")) << "the record has no missile adjustment";
    EXPECT_FALSE(f.has("kit"));
}

// The label becomes part of the test's name, so googletest needs it to be unique and made of
// letters, digits and underscores. These tests run under Characters/Roll20Export, apart from the
// plain Roll20Export tests below.
INSTANTIATE_TEST_SUITE_P(Characters, Roll20Export, ::testing::ValuesIn(testing::tabletop_cases()),
                         [](const auto& info) { return info.param.label; });

TEST(Roll20Export, DerivedValuesInTheSheetsWords) {
    // The cases are picked by position here and in the next tests: 0 is the fighter, 2 the thief,
    // 3 the cleric and 4 the gnome. Reordering them breaks the expected values.
    const auto cases = testing::tabletop_cases();
    const Roll20File fighter = read_roll20(cases[0].character);
    // Bonuses carry an explicit plus sign, so "3" would be wrong.
    EXPECT_EQ(fighter.current("strengthhit"), "+3");
    EXPECT_EQ(fighter.current("strengthdmg"), "+6");
    EXPECT_EQ(fighter.current("opendoor"), "16(8)");
    EXPECT_EQ(fighter.current("dexdefense"), "-3");
    EXPECT_EQ(fighter.current("chaloy"), "+4");
    EXPECT_EQ(fighter.current("Height"), "5'0\"");
    // Armour Class 7 by Dexterity alone: 10 when that bonus is lost.
    EXPECT_EQ(fighter.current("AC"), "7");
    EXPECT_EQ(fighter.current("ACsurprise"), "10");
    EXPECT_EQ(fighter.current("ACback"), "10");
    // With no shield in the Armour Class there is nothing to leave out, and the attribute is not
    // written at all.
    EXPECT_FALSE(fighter.has("ACshieldless"));
    EXPECT_FALSE(fighter.has("intlvl")) << "a fighter learns no spells";
    EXPECT_FALSE(fighter.has("intimm1st"));

    const Roll20File cleric = read_roll20(cases[3].character);
    // Bonus spells are grouped by level, and the count is dropped when it is one: two first, two
    // second and a single third.
    EXPECT_EQ(cleric.current("wisbonus"), "2x1st, 2x2nd, 3rd");
    EXPECT_EQ(cleric.current("wisdef"), "+3");

    const Roll20File gnome = read_roll20(cases[4].character);
    EXPECT_EQ(gnome.current("intmax"), "All");
    EXPECT_EQ(gnome.current("intlvl"), "9th");
    // The immunity starts and ends at first level here, so the second-level attribute must be
    // missing and not empty.
    EXPECT_EQ(gnome.current("intimm1st"), "1st-level");
    EXPECT_FALSE(gnome.has("intimm2nd"));
    EXPECT_EQ(gnome.current("basespeed"), "6");
    // The specialist's extra spell is kept apart from the ordinary one, and the total adds them: 1
    // + 1 = 2. A level without spells gets no total, not even 0.
    EXPECT_EQ(gnome.current("spell-level1-castable"), "1");
    EXPECT_EQ(gnome.current("spell-level1-specialist"), "1");
    EXPECT_EQ(gnome.current("spell-level1-total"), "2");
    EXPECT_FALSE(gnome.has("spell-level2-total"));
}

TEST(Roll20Export, ListsBecomeRepeatingRows) {
    const auto cases = testing::tabletop_cases();
    const Roll20File thief = read_roll20(cases[2].character);
    // Rows are told apart only by their ids, so the same field occurs once per row. The id and
    // section are cut off by taking what follows the last "_", and a multimap keeps the values of
    // all rows.
    std::multimap<std::string, std::string> fields;  // field -> value
    for (const auto& [name, value] : thief.attributes)
        if (name.rfind("repeating_", 0) == 0)
            fields.emplace(name.substr(name.rfind('_') + 1), value.first);
    // Collects a field's values over all rows. The attribute map is sorted by name, row id
    // included, so the order of rows means nothing here; the multiset ignores it but still counts
    // equal values, such as the two quantities of "1".
    auto values = [&](const std::string& field) {
        std::multiset<std::string> out;
        for (auto [a, b] = fields.equal_range(field); a != b; ++a) out.insert(a->second);
        return out;
    };
    EXPECT_EQ(values("weapprofname"), (std::multiset<std::string>{"Short sword", "Sling"}));
    EXPECT_EQ(values("profname"), (std::multiset<std::string>{"Tumbling", "Appraising"}));
    // These are Roll20 references to the ability attributes and not copied scores, so the sheet
    // looks up the value itself.
    EXPECT_EQ(values("profstatnum"),
              (std::multiset<std::string>{"@{Dexterity}", "@{Intelligence}"}));
    EXPECT_EQ(values("langname"), (std::multiset<std::string>{"Common", "Halfling", "Dwarf"}));
    EXPECT_EQ(values("geardesc").size(), 3u);
    EXPECT_EQ(values("gearqty"), (std::multiset<std::string>{"1", "1", "10"}));
    EXPECT_EQ(thief.current("gearweighttotal"), "23");
    EXPECT_EQ(thief.current("ppt"), "60");
    // A skill below zero keeps its minus sign and is not raised to 0.
    EXPECT_EQ(thief.current("cwr"), "-15");
    EXPECT_EQ(thief.current("all-thief-points-remain"), "0");  // 30 + 15 + 15 of 60 spent
    // Four slots in all, less one each for the short sword and the sling.
    EXPECT_EQ(thief.current("weapprof-slots-remain"), std::to_string(4 - 2));
    EXPECT_EQ(thief.current("famil-penalty"), "-1");
    EXPECT_EQ(values("expclassname"), (std::multiset<std::string>{"Thief"}));

    const Roll20File cleric = read_roll20(cases[3].character);
    std::size_t priest_rows = 0;
    for (const auto& [name, value] : cleric.attributes)
        if (name.rfind("repeating_spells-pri1_", 0) == 0 && name.ends_with("_spell-name"))
            ++priest_rows;
    EXPECT_EQ(priest_rows, 2u);
}

TEST(Roll20Export, NamesSurviveJsonEscaping) {
    TabletopCharacter c = testing::tabletop_cases()[0].character;
    // The name holds quotes, a backslash, a two-byte UTF-8 letter and a control character, which
    // JSON does not allow unescaped in a string.
    c.name = "Ann \"the\" \\ Zo\xc3\xab\x1f";
    const Roll20File f = read_roll20(c);
    // Comparing after parsing leaves the form of the escapes open and asks only that the same
    // bytes come back.
    EXPECT_EQ(f.document.at("character.name")->text, c.name);
}

}  // namespace
}  // namespace vellamor

// The Foundry VTT actor: an adnd2e character document whose every field and
// choice is one the system defines, with the class, race, proficiency and
// gear items the system derives its numbers from, ability scores before the
// race's adjustment, and nothing for a value the character lacks.
#include <gtest/gtest.h>

#include <set>

#include "formats/tabletop/tabletop.h"
#include "formats/tests/tabletop_fixtures.h"
#include "formats/tests/tabletop_names.h"

namespace vellamor {
namespace {

using testing::Json;

// Parses the actor back into a tree. A failed parse is recorded with the reader's error and the
// whole text, and an empty Json is returned in place of the document.
Json read_foundry(const TabletopCharacter& c) {
    const std::string text = foundry_document(c);
    testing::JsonReader reader(text);
    std::optional<Json> document = reader.read();
    EXPECT_TRUE(document) << reader.error() << "\n" << text;
    return document ? *document : Json{};
}

// The dotted paths of the leaves below `j` ("a.b.c"; an array entry as "[]").
void leaf_paths(const Json& j, const std::string& path, std::vector<std::string>& out) {
    // For {"a": {"b": 1}, "c": [{"d": 2}, {"d": 3}]} the result is a.b, c[].d and c[].d again:
    // keys join with dots, array entries share one name, and repeats are kept because the callers
    // look up each path by itself.
    if (j.kind == Json::Kind::object && !j.members.empty()) {
        for (const auto& [k, v] : j.members) leaf_paths(v, path.empty() ? k : path + "." + k, out);
    } else if (j.kind == Json::Kind::array && !j.items.empty() &&
               j.items[0].kind == Json::Kind::object) {
        // The first entry decides that the array holds objects; after that all entries are walked,
        // so a wrong field in a later one is found too.
        for (const Json& item : j.items) leaf_paths(item, path + "[]", out);
    } else {
        // Plain values end here, and so do empty objects, empty arrays and arrays of plain values,
        // which count as one leaf under their own path.
        out.push_back(path);
    }
}

// The pointers lead into `d`, which must outlive the result. Document order is kept, and the tests
// below rely on it when they take the first item of a type. The document must have items, and each
// item a type.
std::vector<const Json*> items_of_type(const Json& d, std::string_view type) {
    std::vector<const Json*> out;
    for (const Json& item : d.find("items")->items)
        if (item.find("type")->text == type) out.push_back(&item);
    return out;
}

class FoundryExport : public ::testing::TestWithParam<testing::TabletopCase> {};

TEST_P(FoundryExport, IsAnActorOfTheSystemsFieldsAndChoicesOnly) {
    const Json d = read_foundry(GetParam().character);
    const auto& names = testing::tabletop_names();
    // The lines below dereference what find returns, so the test stops here if the document is no
    // object.
    ASSERT_EQ(d.kind, Json::Kind::object);
    EXPECT_EQ(d.find("name")->text, GetParam().character.name);
    EXPECT_EQ(d.find("type")->text, "character");
    EXPECT_EQ(d.at("_stats.systemId")->text, "adnd2e");
    EXPECT_EQ(d.at("_stats.systemVersion")->text, "0.3.0");
    for (const auto& [key, v] : d.members) {
        // The system block is walked by itself after this loop.
        if (key == "system") continue;
        std::vector<std::string> paths;
        leaf_paths(v, key, paths);
        // Items have field lists of their own, by type, and are checked further down; here the
        // name of the array is enough.
        if (key == "items") paths = {"items"};
        for (const std::string& p : paths) EXPECT_TRUE(names.foundry_actor.count(p)) << p;
    }
    std::vector<std::string> paths;
    // The actor's defined paths are full ones, as in system.details.alignment, while the table of
    // choices below names the same field details.alignment.
    leaf_paths(*d.find("system"), "system", paths);
    for (const std::string& p : paths) EXPECT_TRUE(names.foundry_actor.count(p)) << p;

    const auto& choices = names.foundry_choices;
    // The field may be left out; when it is there, its value has to be one of the listed choices.
    if (const Json* alignment = d.at("system.details.alignment")) {
        EXPECT_TRUE(choices.at("details.alignment").count(alignment->text)) << alignment->text;
    }
    if (const Json* skills = d.at("system.thiefSkills.allocations")) {
        for (const Json& s : skills->items) {
            EXPECT_TRUE(choices.at("skill").count(s.find("skill")->text)) << s.find("skill")->text;
        }
    }

    // One set for all items of the actor, whatever their type, since spell lists refer to items by
    // id and a repeated id would be ambiguous.
    std::set<std::string> ids;
    for (const Json& item : d.find("items")->items) {
        const std::string& id = item.find("_id")->text;
        EXPECT_EQ(id.size(), 16u) << id;
        EXPECT_EQ(
            id.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
            std::string::npos)
            << id;
        // insert reports false in its second member when the id was already in the set.
        EXPECT_TRUE(ids.insert(id).second) << "id twice: " << id;
        const std::string& type = item.find("type")->text;
        ASSERT_TRUE(choices.at("type").count(type)) << type;
        EXPECT_FALSE(item.find("name")->text.empty());
        // A field is accepted if it is defined for all items, under the star, or for this item's
        // own type. A type without a list of its own gets the common fields alone.
        const auto& common = names.foundry_item.at("*");
        const auto own = names.foundry_item.find(type);
        for (const auto& [key, v] : item.members) {
            std::vector<std::string> fields;
            leaf_paths(v, key, fields);
            // Only the names of these two are held against the lists; what they contain is not
            // walked.
            if (key == "effects" || key == "flags") fields = {key};
            for (const std::string& f : fields)
                EXPECT_TRUE(common.count(f) ||
                            (own != names.foundry_item.end() && own->second.count(f)))
                    << type << ": " << f;
        }
        // An item type need not have any of these fields, and an absent one is passed over. Where
        // one is present, as raceId with "halfling", the value must be among the choices kept
        // under the field's name.
        for (const char* field : {"chassisId", "raceId", "casterClass", "governingAbility"}) {
            if (const Json* v = item.at(std::string("system.") + field)) {
                EXPECT_TRUE(choices.at(field).count(v->text)) << field << ": " << v->text;
            }
        }
    }
}

TEST_P(FoundryExport, HoldsTheInputsTheSystemDerivesFrom) {
    const testing::TabletopCase& k = GetParam();
    const TabletopCharacter& t = k.character;
    const Json d = read_foundry(t);
    // The system adds the race's adjustment to the score again.
    const std::pair<const char*, int> keys[] = {{"str", 0}, {"int", 1}, {"wis", 2},
                                                {"dex", 3}, {"con", 4}, {"cha", 5}};
    for (const auto& [key, index] : keys) {
        const auto i = static_cast<std::size_t>(index);
        const Json* score = d.at(std::string("system.abilities.") + key + ".score");
        ASSERT_TRUE(score && score->integer) << key;
        // A Dexterity of 17 that includes a racial +1 has to be exported as 16; writing 17 would
        // come out as 18 once the system adds the 1 again.
        EXPECT_EQ(score->number, t.scores[i] - t.racial_adjustment[i]) << key;
    }
    const Json* exceptional = d.at("system.abilities.str.exceptional");
    // As with the other optional values, a percent of 0 means the field must be missing, not zero.
    if (k.percent > 0) {
        ASSERT_TRUE(exceptional);
        EXPECT_EQ(exceptional->number, k.percent);
    } else {
        EXPECT_FALSE(exceptional) << "no exceptional Strength below 18";
    }
    // The current hit points are written directly here, not as a total and wounds.
    EXPECT_EQ(d.at("system.attributes.hp.value")->number, t.hit_points_current);
    EXPECT_EQ(d.at("system.currency.gp")->number, k.gold);
    EXPECT_EQ(d.at("system.currency")->members.size(), 1u) << "only the coins held";

    std::vector<std::string> chassis;
    for (const Json* c : items_of_type(d, "class")) {
        chassis.push_back(c->at("system.chassisId")->text);
        EXPECT_EQ(c->at("system.xp")->number, 0);
    }
    // The ids were gathered in item order, so this one comparison covers the number of classes,
    // their names and their order.
    EXPECT_EQ(chassis, k.chassis);
    ASSERT_EQ(items_of_type(d, "race").size(), 1u);
    EXPECT_EQ(d.at("system.thiefSkills") != nullptr, k.thief);
    // Holds for characters without spells too: both counts are then 0.
    EXPECT_EQ(items_of_type(d, "spell").size(), t.spells.size());
}

INSTANTIATE_TEST_SUITE_P(Characters, FoundryExport, ::testing::ValuesIn(testing::tabletop_cases()),
                         [](const auto& info) { return info.param.label; });

TEST(FoundryExport, DetailsItemsAndSkillsInTheSystemsTerms) {
    // Picked by position below: 0 is the fighter, 1 the character of several classes, 2 the
    // halfling thief, 3 the cleric and 4 the gnome. A new case belongs at the end.
    const auto cases = testing::tabletop_cases();
    const Json fighter = read_foundry(cases[0].character);
    // Choices are written as the system's keys, in lower case with hyphens, not as the text a
    // player reads.
    EXPECT_EQ(fighter.at("system.details.alignment")->text, "lawful-good");
    EXPECT_EQ(fighter.at("system.details.sex")->text, "female");
    EXPECT_EQ(fighter.at("system.details.age")->number, 120);
    EXPECT_EQ(items_of_type(fighter, "race")[0]->at("system.raceId")->text, "human");

    const Json thief = read_foundry(cases[2].character);
    EXPECT_EQ(items_of_type(thief, "race")[0]->at("system.raceId")->text, "halfling");
    EXPECT_EQ(items_of_type(thief, "race")[0]->at("system.baseMovement")->number, 6);
    const Json* allocations = thief.at("system.thiefSkills.allocations");
    ASSERT_TRUE(allocations);
    ASSERT_EQ(allocations->items.size(), 8u);
    EXPECT_EQ(allocations->items[0].find("skill")->text, "pick-pockets");
    // These are the points spent on the skill, not its final percentage.
    EXPECT_EQ(allocations->items[0].find("allocatedPoints")->number, 30);
    const auto profs = items_of_type(thief, "nonweaponProficiency");
    ASSERT_EQ(profs.size(), 2u);
    // The system's short key for the ability, the same as the one under system.abilities.
    EXPECT_EQ(profs[0]->at("system.governingAbility")->text, "dex");
    const auto armour = items_of_type(thief, "armor");
    ASSERT_EQ(armour.size(), 1u);
    EXPECT_EQ(armour[0]->at("system.baseAc")->number, 8);
    EXPECT_TRUE(armour[0]->at("system.equipped")->boolean);
    EXPECT_EQ(items_of_type(thief, "weapon").size(), 1u);
    EXPECT_EQ(items_of_type(thief, "equipment")[0]->at("system.quantity")->number, 10);

    // A specialist is the mage chassis under its own name.
    const Json gnome = read_foundry(cases[4].character);
    const auto classes = items_of_type(gnome, "class");
    ASSERT_EQ(classes.size(), 1u);
    EXPECT_EQ(classes[0]->find("name")->text, "Illusionist");
    // The spell's caster class is the group "wizard", though the class item is called Illusionist.
    EXPECT_EQ(items_of_type(gnome, "spell")[0]->at("system.casterClass")->text, "wizard");
    // The spell book names the spell items by id.
    const Json* book = gnome.at("system.spellcasting.wizard.spellbookItemIds");
    ASSERT_TRUE(book);
    const auto spells = items_of_type(gnome, "spell");
    // An ASSERT, because the loop below indexes the book by the number of spells.
    ASSERT_EQ(book->items.size(), spells.size());
    for (std::size_t i = 0; i < spells.size(); ++i)
        EXPECT_EQ(book->items[i].text, spells[i]->find("_id")->text);

    // The priest's prayed-for spell, by its item's id.
    const Json cleric = read_foundry(cases[3].character);
    const Json* memorized = cleric.at("system.spellcasting.priest.memorized");
    ASSERT_TRUE(memorized);
    ASSERT_EQ(memorized->items.size(), 1u);
    const Json& cure = memorized->items[0];
    // The entry refers to the spell item by id, so the id written here has to be the one given to
    // the item itself.
    EXPECT_EQ(cure.find("spellItemId")->text, items_of_type(cleric, "spell")[0]->find("_id")->text);
    EXPECT_EQ(cure.find("spellLevel")->number, 1);
    EXPECT_FALSE(cure.find("expended")->boolean);
    // The field must be present and hold null; leaving it out is not the same, as find would then
    // give no value to look at.
    EXPECT_EQ(cure.find("magickType")->kind, Json::Kind::null);
    EXPECT_FALSE(cleric.at("system.spellcasting.wizard"));

    // A first level's hit die, without what Constitution adds, for each class.
    const Json multi = read_foundry(cases[1].character);
    for (const Json* c : items_of_type(multi, "class")) {
        ASSERT_TRUE(c->at("system.hpRolls"));
        // A single roll, because the character is at first level in each of its classes.
        ASSERT_EQ(c->at("system.hpRolls")->items.size(), 1u);
        EXPECT_EQ(c->at("system.hpRolls")->items[0].number, 9);
    }
    const Json* sword = items_of_type(thief, "weapon")[0];
    // The price is split into an amount and a coin: 10 and "gp".
    EXPECT_EQ(sword->at("system.cost.value")->number, 10);
    EXPECT_EQ(sword->at("system.cost.currency")->text, "gp");
}

}  // namespace
}  // namespace vellamor

// The ready-to-play character reaches the tabletops: its derived values and
// choices over the record's, and nothing but the record's while it has no
// classes of its own.
#include <gtest/gtest.h>

#include <map>

#include "formats/tabletop/tabletop.h"
#include "formats/tests/document_parsers.h"
#include "rules/play/play_character.h"
#include "tests/support/record_fixture.h"

namespace vellamor {
namespace {

// Hand-built play characters go through two stages here: tabletop_character gives the neutral
// tabletop form, and tabletop_document gives the finished text for one format, which is parsed
// again and looked up by path. The fixture returns a fresh third-level fighter by value, so a test
// can change its class, hit points or skills without touching the others. Its numbers are chosen
// to agree with each other, and the expected values below are worked out from them, so a change to
// the fixture means working those out again.
PlayCharacter dwarf_fighter_third_level() {
    PlayCharacter p;
    // Only the race and class are changed in the elf's record. Where its other values differ from
    // the play values, a test can tell which source was taken: movement is 12 from the record but
    // 6 from this character.
    p.record = testing::elf_fighter_mage();
    p.record.RaceName = "Dwarf";
    p.record.RaceIndex = 1;
    p.record.ClassName = "Fighter";
    p.record.ClassIndex = 1;
    p.classes = {{BaseClass::fighter, "Fighter", ClassGroup::warrior, 3, 4500, 8000, false}};
    p.attack.thac0 = 18;
    p.attack.dexterity_missile = 2;
    // The parts add up to the first number: 10 - 3 for Dexterity - 5 for the mail - 1 for the
    // shield = 1.
    p.armor_class = {1, 10, -3, -5, -1, "Chain mail", "Shield, small"};
    p.movement.base = 6;
    p.languages.known = {"Common", "Dwarf"};
    p.weapon_proficiencies = {{"Battle axe", 2, true}};
    p.specialization = Specialization{"Battle axe", "3/2", 1, 2};
    p.nonweapon_proficiencies = {{"Blacksmithing", 1, "Strength", 0, 18},
                                 {"Endurance", 2, std::nullopt, std::nullopt, std::nullopt}};
    // Cost is in copper pieces and weight in tenths of a pound, both for the whole row and not for
    // one piece: the mail's 7500 and 400 come out as 75 gp and 40 lb. The rope has no weight at
    // all, which must stay different from a weight of zero.
    p.equipment = {{"Chain mail", 1, 7500, 400},
                   {"Shield, small", 1, 300, 50},
                   {"Battle axe", 1, 500, 70},
                   {"Rope, 50 ft", 1, 100, std::nullopt},
                   {"Sling bullets", 10, 10, 50}};
    p.starting_money_cp = 14000;
    p.money_left_cp = 1234;
    return p;
}

TEST(PlayTabletop, WithoutClassesTheRecordAloneSpeaks) {
    PlayCharacter p;
    p.record = testing::elf_fighter_mage();
    p.attack.thac0 = 3;  // not made for this record: the stand-in values are not taken
    const TabletopCharacter c = tabletop_character(p);
    EXPECT_EQ(c.thac0, 20);
    // Movement and gold are left unset in the play character too, so 12 and 140 can only come from
    // the record.
    EXPECT_EQ(c.movement, 12);
    EXPECT_EQ(c.money.gold, 140);
    EXPECT_EQ(c.classes.size(), 2u);
    EXPECT_FALSE(c.dex_missile);
}

TEST(PlayTabletop, ThePlayValuesComeOverTheRecords) {
    const TabletopCharacter c = tabletop_character(dwarf_fighter_third_level());
    // An assertion that stops the test, since the next lines index into the list.
    ASSERT_EQ(c.classes.size(), 1u);
    EXPECT_EQ(c.classes[0].level, 3);
    EXPECT_EQ(c.classes[0].experience, 4500);
    EXPECT_EQ(c.classes[0].next_level_experience, 8000);
    EXPECT_EQ(c.thac0, 18);
    EXPECT_EQ(c.dex_missile, "+2");
    EXPECT_EQ(c.armour_class, 1);
    // The base is the armour without shield or Dexterity: 10 - 5 = 5.
    EXPECT_EQ(c.armour_class_base, 5);
    EXPECT_EQ(c.movement, 6);
    EXPECT_EQ(c.languages, (std::vector<std::string>{"Common", "Dwarf"}));
    // 12 gp, 3 sp, 4 cp left after buying.
    EXPECT_EQ(c.money.gold, 12);
    EXPECT_EQ(c.money.silver, 3);
    EXPECT_EQ(c.money.copper, 4);
    // The 1234 cp are broken down no higher than gold, and a coin that is not held stays unset and
    // is not written as 0.
    EXPECT_FALSE(c.money.platinum);
    ASSERT_EQ(c.equipment.size(), 5u);
    // Ten bullets for 1 sp and 5 lb in all: each one a copper piece and half a pound.
    EXPECT_EQ(c.equipment[4].count, 10);
    EXPECT_EQ(c.equipment[4].weight_lb, 0.5);
    EXPECT_EQ(c.equipment[4].cost_gp, 0.01);
    // The fixture gives no kind for its items, so armour, shield, weapon and gear are told apart
    // during the conversion.
    EXPECT_EQ(c.equipment[0].kind, TabletopItem::Kind::armour);
    EXPECT_EQ(c.equipment[0].armour_class, 5);
    EXPECT_EQ(c.equipment[0].weight_lb, 40.0);
    EXPECT_EQ(c.equipment[1].kind, TabletopItem::Kind::shield);
    EXPECT_EQ(c.equipment[1].shield_bonus, 1);
    EXPECT_EQ(c.equipment[2].kind, TabletopItem::Kind::weapon);
    EXPECT_EQ(c.equipment[3].kind, TabletopItem::Kind::gear);
    EXPECT_FALSE(c.equipment[3].weight_lb);
    // Strength is ability 0, so "no ability" needs a value outside the index range: -1.
    EXPECT_EQ(c.nonweapon_proficiencies[0].ability, 0);
    EXPECT_EQ(c.nonweapon_proficiencies[1].ability, -1);

    // A proficiency without a check has no ability in the documents.
    const std::string xml =
        tabletop_document(dwarf_fighter_third_level(), TabletopFormat::fantasygrounds);
    testing::XmlReader reader(xml);
    const auto root = reader.read();
    ASSERT_TRUE(root) << reader.error();
    // Row ids count from 1 with five digits, so the second proficiency of the fixture is id-00002.
    const testing::XmlElement* endurance = root->at("character/skilllist/id-00002");
    ASSERT_TRUE(endurance);
    EXPECT_EQ(endurance->child("name")->text, "Endurance");
    EXPECT_FALSE(endurance->child("stat"));
    EXPECT_EQ(root->at("character/abilities/dexterity/hitadj")->text, "2");
    EXPECT_EQ(root->at("character/classes/id-00001/expneeded")->text, "8000");
    EXPECT_EQ(root->at("character/coins/slot4/name")->text, "SP");
    // Armour 5, shield -1, Dexterity -3: the ruleset adds them up to 1.
    EXPECT_EQ(root->at("character/defenses/ac/base")->text, "5");
    // The shield is written as a signed change to the Armour Class, while the tabletop item above
    // holds the same shield as a bonus of 1.
    EXPECT_EQ(root->at("character/defenses/ac/shield")->text, "-1");
    EXPECT_EQ(root->at("character/defenses/ac/total")->text, "1");
    // The battle axe's row carries the specialization's +1 to hit and +2 damage.
    EXPECT_EQ(root->at("character/proficiencylist/id-00001/hitadj")->text, "1");
    EXPECT_EQ(root->at("character/proficiencylist/id-00001/dmgadj")->text, "2");
    EXPECT_EQ(root->at("character/inventorylist/id-00001/cost")->text, "75 gp");
}

// Constitution 16 adds 2 a level; the first level's 15 points are 13 on the die.
TEST(PlayTabletop, EveryLevelsHitDieReachesTheTabletops) {
    PlayCharacter p = dwarf_fighter_third_level();
    p.record.Constitution = 16;
    // The total has to fit the rolls below: 30 less 9 and 6 for levels two and three leaves 15 for
    // the first level, which has no roll of its own in the list.
    p.record.HitPoints = 30;
    p.hit_point_rolls = {{"fighter", 2, 10, 7, 2, 9}, {"fighter", 3, 10, 4, 2, 6}};

    const std::string xml = tabletop_document(p, TabletopFormat::fantasygrounds);
    testing::XmlReader fg(xml);
    const auto root = fg.read();
    ASSERT_TRUE(root) << fg.error();
    // The dice alone make 13 + 7 + 4 = 24, and Constitution makes 3 levels x 2 = 6. Together they
    // must give the record's 30 again, or the bonus is counted twice or lost.
    EXPECT_EQ(root->at("character/hp/base")->text, "24");
    EXPECT_EQ(root->at("character/hp/conmod")->text, "6");
    EXPECT_EQ(root->at("character/hp/total")->text, "30");

    const std::string json = tabletop_document(p, TabletopFormat::foundry);
    testing::JsonReader foundry(json);
    const auto actor = foundry.read();
    ASSERT_TRUE(actor) << foundry.error();
    // The first "items" is the actor's key, the second the parsed array's elements. The class is
    // expected as the first item, and the check on its chassis id guards that before the rolls are
    // read.
    const testing::Json& fighter = actor->find("items")->items[0];
    ASSERT_EQ(fighter.at("system.chassisId")->text, "fighter");
    std::vector<double> rolls;
    for (const testing::Json& r : fighter.at("system.hpRolls")->items) rolls.push_back(r.number);
    EXPECT_EQ(rolls, (std::vector<double>{13, 7, 4}));

    // A multi-class character's later dice are shared among its classes: no split is made up.
    p.classes.push_back({BaseClass::thief, "Thief", ClassGroup::rogue, 3, 4500, 5000, false});
    // The rolls are still in the play character, but with a second class neither the rolled sum
    // nor the rolls of a class may be filled in.
    const TabletopCharacter multi = tabletop_character(p);
    EXPECT_FALSE(multi.hit_points_rolled);
    EXPECT_TRUE(multi.classes[0].hit_point_rolls.empty());
}

// A ranger's two skills go on the thief's rows of the sheets, with no points to spend.
TEST(PlayTabletop, ARangersSkillsUseTheThiefsRows) {
    PlayCharacter p = dwarf_fighter_third_level();
    // The class is replaced and not added, so the character stays single-classed.
    p.classes[0] = {BaseClass::ranger, "Ranger", ClassGroup::warrior, 1, 0, 2250, false};
    p.ranger_skills = {{"hide_in_shadows", 10, 0, 0, 0, 0, 10},
                       {"move_silently", 15, 0, 0, 0, 0, 15}};

    const std::string json = tabletop_document(p, TabletopFormat::roll20);
    testing::JsonReader reader(json);
    const auto d = reader.read();
    ASSERT_TRUE(d) << reader.error();
    std::map<std::string, std::string> a;
    for (const testing::Json& attribute : d->at("character.attribs")->items)
        a[attribute.find("name")->text] = attribute.find("current")->text;
    // The values written are the skills' totals, the last number of each row in ranger_skills.
    EXPECT_EQ(a["hst"], "10");
    EXPECT_EQ(a["mst"], "15");
    // Absence is tested with count, because the map's [] would insert an empty entry for a missing
    // name.
    EXPECT_EQ(a.count("ppt"), 0u);
    EXPECT_EQ(a.count("rogue-level-base"), 0u);
    EXPECT_EQ(a.count("all-thief-points-remain"), 0u);

    const std::string foundry = tabletop_document(p, TabletopFormat::foundry);
    // The whole text is searched, so the key may not turn up at any depth of the document.
    EXPECT_EQ(foundry.find("thiefSkills"), std::string::npos) << "no points to allocate";
}

TEST(PlayTabletop, Roll20HasTheArmourClassesOfTheSituations) {
    const std::string json = tabletop_document(dwarf_fighter_third_level(), TabletopFormat::roll20);
    testing::JsonReader reader(json);
    const auto d = reader.read();
    ASSERT_TRUE(d) << reader.error();
    std::map<std::string, std::string> a;
    for (const testing::Json& attribute : d->at("character.attribs")->items)
        a[attribute.find("name")->text] = attribute.find("current")->text;
    // Each situation takes parts away from the total of 1: without the shield 1 + 1 = 2, surprised
    // without Dexterity 1 + 3 = 4, and from behind without either 1 + 3 + 1 = 5.
    EXPECT_EQ(a["AC"], "1");
    EXPECT_EQ(a["ACshieldless"], "2");
    EXPECT_EQ(a["ACsurprise"], "4");
    EXPECT_EQ(a["ACback"], "5");
    EXPECT_EQ(a["armortype"], "Chain mail");
    EXPECT_EQ(a["dexmissile"], "+2");
    EXPECT_EQ(a["thac0-base"], "18");
}

}  // namespace
}  // namespace vellamor

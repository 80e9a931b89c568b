// The Fantasy Grounds character: well-formed ISO-8859-1 XML whose every
// leaf is typed and lies at a path the ruleset defines, with the inputs it
// recomputes from written beside the totals, and nothing for a value the
// character lacks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "formats/tabletop/tabletop.h"
#include "formats/tests/tabletop_fixtures.h"
#include "formats/tests/tabletop_names.h"

namespace vellamor {
namespace {

using testing::XmlElement;

// Parses the export back into a tree and returns its character element. The checks are EXPECTs
// because gtest's ASSERT macros need a function that returns void. A failed parse or a missing
// character therefore gives back an empty element, which callers see as no children or as
// "(absent)" values.
XmlElement read_fantasy_grounds(const TabletopCharacter& c) {
    const std::string text = fantasy_grounds_document(c);
    testing::XmlReader reader(text);
    std::optional<XmlElement> root = reader.read();
    EXPECT_TRUE(root) << reader.error() << "\n" << text;
    // The failure is recorded above; this return keeps the lines below from dereferencing an empty
    // optional.
    if (!root) return {};
    EXPECT_EQ(root->name, "root");
    EXPECT_EQ(root->attributes["version"], "3.3");
    EXPECT_EQ(root->attributes["release"], "28|CoreRPG:4");
    EXPECT_EQ(root->children.size(), 1u);
    const XmlElement* character = root->child("character");
    // Returned by value, because the tree in root ends with this function.
    return character ? *character : XmlElement{};
}

// Gives the text at a slash-separated path. The marker "(absent)" stands in for a missing element,
// so that a comparison fails with a readable message instead of a null dereference.
std::string value(const XmlElement& character, std::string_view path) {
    const XmlElement* e = character.at(path);
    return e ? e->text : "(absent)";
}

// An entry name is "id-" and five digits, eight characters in all: "id-00001" passes, "id-1" fails
// on its length and "id-0000x" on the digit search, which starts behind the prefix.
bool is_list_entry(const std::string& name) {
    return name.size() == 8 && name.rfind("id-", 0) == 0 &&
           name.find_first_not_of("0123456789", 3) == std::string::npos;
}

// Every leaf: a type the ruleset knows, integer text for numbers, and a
// path among the defined ones (list entries as *).
void check_leaves(const XmlElement& e, const std::string& path) {
    // A formattedtext element counts as a leaf even when it has children, so the walk does not
    // look for types and paths inside it.
    const bool formatted = e.attributes.count("type") && e.attributes.at("type") == "formattedtext";
    if (e.children.empty() || formatted) {
        // ASSERT leaves this call alone: the caller's loop goes on with the next sibling. It also
        // guards the at() below, which throws when the key is missing.
        ASSERT_TRUE(e.attributes.count("type")) << path << " has no type";
        const std::string& type = e.attributes.at("type");
        EXPECT_TRUE(type == "string" || type == "number" || type == "formattedtext" ||
                    type == "dice")
            << path << ": " << type;
        if (type == "number") {
            EXPECT_FALSE(e.text.empty()) << path;
            // Digits and the minus sign are all that passes, so "+3" or "7.5" fails.
            EXPECT_EQ(e.text.find_first_not_of("-0123456789"), std::string::npos)
                << path << ": " << e.text;
        }
        EXPECT_TRUE(testing::tabletop_names().fantasy_grounds.count(path))
            << "not defined: " << path;
        return;
    }
    // Elements that hold others carry no type; formattedtext, the exception, has returned above.
    EXPECT_EQ(e.attributes.count("type"), 0u) << path << " holds elements";
    for (const XmlElement& c : e.children) {
        const std::string part = is_list_entry(c.name) ? std::string("*") : c.name;
        check_leaves(c, path.empty() ? part : path + "/" + part);
    }
}

// Carries the case as its parameter and no state of its own; each TEST_P below runs once for every
// character of tabletop_cases.
class FantasyGroundsExport : public ::testing::TestWithParam<testing::TabletopCase> {};

TEST_P(FantasyGroundsExport, IsACharacterOfTypedLeavesAtDefinedPaths) {
    const XmlElement character = read_fantasy_grounds(GetParam().character);
    // Without this an empty element from a failed read would pass the loop below with nothing
    // checked.
    ASSERT_FALSE(character.children.empty());
    // Paths start below the character element: abilities/strength/base, without "character/" in
    // front.
    for (const XmlElement& c : character.children) check_leaves(c, c.name);
    // List entries are numbered from id-00001.
    const XmlElement* classes = character.child("classes");
    ASSERT_TRUE(classes);
    for (std::size_t i = 0; i < classes->children.size(); ++i) {
        std::string expected = std::to_string(i + 1);
        // Pads to five digits: the first entry gives "1", four zeros go before it and the name is
        // "id-00001". The subtraction holds for numbers of up to five digits.
        expected = "id-" + std::string(5 - expected.size(), '0') + expected;
        EXPECT_EQ(classes->children[i].name, expected);
    }
}

// Expected values come from two places: the character itself, and the case's own fields such as
// percent, saves and gold, which the fixture states apart from it.
TEST_P(FantasyGroundsExport, WritesTheInputsTheRulesetRecomputesFrom) {
    const testing::TabletopCase& k = GetParam();
    const TabletopCharacter& t = k.character;
    const XmlElement c = read_fantasy_grounds(t);
    EXPECT_EQ(value(c, "name"), t.name);
    // All six abilities, or the ruleset takes the missing ones for 9.
    const std::pair<const char*, int> abilities[] = {{"strength", 0},     {"intelligence", 1},
                                                     {"wisdom", 2},       {"dexterity", 3},
                                                     {"constitution", 4}, {"charisma", 5}};
    // The index is the ability's place in t.scores, so the table's pairs must follow the order of
    // that array.
    for (const auto& [name, index] : abilities) {
        const std::string score = std::to_string(t.scores[static_cast<std::size_t>(index)]);
        // Base and score both take the score with the race's adjustment already in it.
        EXPECT_EQ(value(c, std::string("abilities/") + name + "/base"), score) << name;
        EXPECT_EQ(value(c, std::string("abilities/") + name + "/score"), score) << name;
    }
    // A percent of 0 means no exceptional Strength; the element must then be missing, not hold a
    // 0.
    if (k.percent > 0) {
        EXPECT_EQ(value(c, "abilities/strength/percentbase"), std::to_string(k.percent));
        EXPECT_EQ(value(c, "abilities/strength/percent"), std::to_string(k.percent));
    } else {
        EXPECT_FALSE(c.at("abilities/strength/percentbase"));
    }
    // Current hit points are the total less the wounds.
    const int total = std::stoi(value(c, "hp/total"));
    EXPECT_EQ(total, t.hit_points_max);
    // With a maximum of 12 and 9 left, for example, wounds has to be 3.
    EXPECT_EQ(total - std::stoi(value(c, "hp/wounds")), t.hit_points_current);
    EXPECT_EQ(std::stoi(value(c, "hp/base")) + std::stoi(value(c, "hp/conmod")), total);
    const std::vector<std::vector<std::string>> rows{{"paralyzation", "poison", "death"},
                                                     {"rod", "staff", "wand"},
                                                     {"petrification", "polymorph"},
                                                     {"breath"},
                                                     {"spell"}};
    // Five saving throws fill ten rows: the names in rows[s] share the number k.saves[s], so
    // poison and death show the same value as paralyzation.
    for (std::size_t s = 0; s < rows.size(); ++s)
        for (const std::string& row : rows[s]) {
            EXPECT_EQ(value(c, "saves/" + row + "/base"), std::to_string(k.saves[s])) << row;
            EXPECT_EQ(value(c, "saves/" + row + "/score"), std::to_string(k.saves[s])) << row;
        }
    // Coins by kind: gold in the GP slot, and no slot for a kind not held.
    EXPECT_EQ(value(c, "coins/slot2/name"), "GP");
    EXPECT_EQ(value(c, "coins/slot2/amount"), std::to_string(k.gold));
    ASSERT_TRUE(c.child("coins"));
    EXPECT_EQ(c.child("coins")->children.size(), 1u);
    // The Armour Class the ruleset adds up: base plus the Dexterity adjustment.
    EXPECT_EQ(std::stoi(value(c, "defenses/ac/base")) + leading_integer(t.dex_defense),
              std::stoi(value(c, "defenses/ac/total")));
    ASSERT_TRUE(c.child("classes"));
    // A character of several classes has an entry for each; the name and level below are compared
    // for the first one.
    EXPECT_EQ(c.child("classes")->children.size(), k.chassis.size());
    EXPECT_EQ(value(c, "classes/id-00001/name"), t.classes[0].name);
    EXPECT_EQ(value(c, "classes/id-00001/level"), "1");
    // Fixed numbers, not taken from the case: a case that starts above level 1 or with a better
    // THAC0 than 20 would fail here.
    EXPECT_EQ(value(c, "combat/thaco/score"), "20");

    // Comparing presence with the flag checks both directions: the block must exist for a thief
    // and must be missing for anyone else. The wizard and priest lines work the same way.
    EXPECT_EQ(c.child("skilllist") != nullptr, k.thief);
    EXPECT_EQ(c.at("abilities/intelligence/learn") != nullptr, k.wizard);
    EXPECT_EQ(c.at("arcane/totalLevel") != nullptr, k.wizard);
    EXPECT_EQ(c.at("abilities/wisdom/failure") != nullptr, k.priest);
    EXPECT_EQ(c.at("divine/totalLevel") != nullptr, k.priest);
    EXPECT_FALSE(c.at("abilities/dexterity/hitadj")) << "the record has no missile adjustment";
    EXPECT_FALSE(c.child("deity"));
}

// The lambda makes the label part of the test's name, so labels must be unique and hold letters,
// digits and underscores alone, as gtest demands of such names.
INSTANTIATE_TEST_SUITE_P(Characters, FantasyGroundsExport,
                         ::testing::ValuesIn(testing::tabletop_cases()),
                         [](const auto& info) { return info.param.label; });

// A plain TEST can share the fixture's name because the parameterized suite is registered with the
// prefix "Characters/".
TEST(FantasyGroundsExport, ListsSkillsGearAndSpells) {
    const auto cases = testing::tabletop_cases();
    // Cases are picked by position, here 2 for the thief and 3 for the cleric, so a case inserted
    // before them would shift these checks to another character.
    const XmlElement thief = read_fantasy_grounds(cases[2].character);
    // Two proficiencies by their ability, then the eight percent skills.
    EXPECT_EQ(value(thief, "skilllist/id-00001/name"), "Tumbling");
    EXPECT_EQ(value(thief, "skilllist/id-00001/stat"), "dexterity");
    EXPECT_EQ(value(thief, "skilllist/id-00001/total"), "18");
    EXPECT_EQ(value(thief, "skilllist/id-00003/name"), "Pick Pockets");
    EXPECT_EQ(value(thief, "skilllist/id-00003/stat"), "percent");
    // The starting percentage and the final one are written separately: Pick Pockets begins at 15
    // and ends at 60.
    EXPECT_EQ(value(thief, "skilllist/id-00003/base_check"), "15");
    EXPECT_EQ(value(thief, "skilllist/id-00003/total"), "60");
    EXPECT_EQ(thief.child("skilllist")->children.size(), 10u);
    EXPECT_EQ(value(thief, "proficiencylist/id-00002/name"), "Sling");
    EXPECT_EQ(value(thief, "languagelist/id-00003/name"), "Dwarf");
    EXPECT_EQ(value(thief, "inventorylist/id-00001/type"), "Armor");
    EXPECT_EQ(value(thief, "inventorylist/id-00001/carried"), "2");
    EXPECT_EQ(value(thief, "inventorylist/id-00003/count"), "10");
    EXPECT_EQ(value(thief, "proficiencies/weapon/penalty"), "-3");

    const XmlElement cleric = read_fantasy_grounds(cases[3].character);
    EXPECT_EQ(value(cleric, "powers/id-00001/name"), "Cure Light Wounds");
    EXPECT_EQ(value(cleric, "powers/id-00001/type"), "Divine");
    EXPECT_EQ(value(cleric, "powers/id-00001/sphere"), "Healing");
    EXPECT_EQ(value(cleric, "powers/id-00001/memorized"), "1");
    // One number for each bonus spell, giving its level: two of the first, two of the second and
    // one of the third.
    EXPECT_EQ(value(cleric, "abilities/wisdom/spellbonus"), "1,1,2,2,3");
}

TEST(FantasyGroundsExport, TextIsEscapedAndInTheDeclaredEncoding) {
    TabletopCharacter c = testing::tabletop_cases()[0].character;
    // The name is UTF-8 and each part meets a different rule: XML's special characters, a letter
    // that ISO-8859-1 has, one that it lacks, and a code that XML 1.0 forbids.
    c.name = "Ann & <Bo> \"Zo\xc3\xab\" \xc5\x81\x01";  // e-diaeresis, L-stroke, a control code
    const std::string bytes = fantasy_grounds_document(c);
    // The two bytes of the first letter become the single byte 0xEB. The second letter, U+0141,
    // has no byte in the encoding and becomes the decimal reference 321. The control code is
    // dropped, so the closing tag follows at once.
    EXPECT_NE(bytes.find("Ann &amp; &lt;Bo&gt; &quot;Zo\xeb&quot; &#321;</name>"),
              std::string::npos)
        << bytes.substr(0, 300);
    // Read back, the name is UTF-8 again with its escapes undone, and differs from the input by
    // the lost control code alone.
    EXPECT_EQ(value(read_fantasy_grounds(c), "name"), "Ann & <Bo> \"Zo\xc3\xab\" \xc5\x81");
}

// A second opinion from libxml2 on every character's document, where it is installed.
TEST(FantasyGroundsExport, XmllintFindsEveryDocumentWellFormed) {
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xmllint";
    // The process id keeps test runs at the same time from writing over each other's file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("fg-export-" + std::to_string(::getpid()) + ".xml");
    for (const testing::TabletopCase& k : testing::tabletop_cases()) {
        TabletopCharacter c = k.character;
        // Gives every document something to escape and a letter outside the encoding, whatever the
        // case's own name is.
        c.name += " & <\xc5\x81>";
        {
            // The inner block destroys the stream, which flushes and closes the file before
            // xmllint opens it. Binary mode keeps the bytes as they were made.
            std::ofstream out(file, std::ios::binary);
            out << fantasy_grounds_document(c);
        }
        EXPECT_EQ(std::system(("xmllint --noout '" + file.string() + "'").c_str()), 0) << k.label;
    }
    // The loop uses EXPECT, so a document that fails does not skip this removal.
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace vellamor

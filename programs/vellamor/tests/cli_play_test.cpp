// vellamor roll's play choices and --scores: taken, or refused with status 2
// and a message naming the option and the character.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "programs/vellamor/cli.h"
#include "programs/vellamor/tests/cli_run.h"

namespace vellamor {
namespace {

using cli_test::Outcome;
using cli_test::vellamor;

// The fixed seed makes every case repeatable. The options in more go after the common ones, and
// JSON output lets the tests search for single fields.
std::vector<std::string> roll(std::vector<std::string> more) {
    std::vector<std::string> args{"roll", "--seed", "7", "--format", "json"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(VellamorPlay, TheHalflingThiefIsReadyToPlay) {
    const Outcome r = vellamor(roll({"--class", "thief", "--race", "halfling"}));
    ASSERT_EQ(r.status, 0) << r.err;
    // Fields such as money_left and known are searched for by key alone, so the test asks that
    // they are present without fixing their values.
    for (const char* part : {"\"$schema\": \"urn:vellamor:character:2\"", "\"thac0\": 20",
                             "\"armour_worn\": \"Leather\"", "\"backstab_multiplier\": 2",
                             "\"pick_pockets\": {", "\"weapon_proficiencies\": [",
                             "\"money_left\": ", "\"known\": [", "\"experience_next_level\": 1250"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
    // The same seed and choices, the same character.
    EXPECT_EQ(vellamor(roll({"--class", "thief", "--race", "halfling"})).out, r.out);
}

TEST(VellamorPlay, ChoicesAndScoresAreCheckedLikeTheRules) {
    struct Case {
        std::vector<std::string> more;
        int status;
        const char* message;  // in the errors, or "" for none
    };
    // Items for --buy are parted by semicolons, since a name such as "rope, hemp" holds a comma
    // itself, while --weapons and --spells take commas. Several rows come in pairs that differ in
    // one thing: open_locks=30 is taken, but open_locks without points or with 200 is refused; a
    // dwarf may learn orc but not elf.
    const Case cases[] = {
        {{"--class", "fighter", "--weapons", "long sword,short bow", "--specialize", "long sword"},
         0,
         ""},
        {{"--class", "cleric", "--weapons", "long sword"},
         2,
         "--weapons: a cleric may not use the long sword (NPC001)"},
        {{"--class", "mage", "--buy", "chain mail"}, 2, "--buy: a mage may not wear chain mail"},
        {{"--class", "fighter", "--buy", "rope, hemp; backpack"}, 0, ""},
        {{"--class", "thief", "--thief-skills", "open_locks=30,pick_pockets=30"}, 0, ""},
        {{"--class", "thief", "--thief-skills", "open_locks"}, 2, "skill=points"},
        {{"--class", "thief", "--thief-skills", "open_locks=200"}, 2, "--thief-skills open_locks"},
        {{"--class", "fighter", "--proficiencies", "riding (land-based)"}, 0, ""},
        {{"--class", "mage", "--spells", "magic missile,sleep"}, 0, ""},
        {{"--class", "illusionist", "--race", "human", "--spells", "magic missile"},
         2,
         "opposed to the illusionist's"},
        {{"--class", "druid", "--priest-spells", "entangle"}, 0, ""},
        {{"--class", "fighter", "--race", "dwarf", "--languages", "orc"}, 0, ""},
        {{"--class", "fighter", "--race", "dwarf", "--languages", "elf"},
         2,
         "--languages: a dwarf may not learn \"elf\""},
        {{"--weapons", ""}, 2, "--weapons needs a list"},
        // Str Int Wis Dex Con Cha before the racial adjustment.
        {{"--scores", "15,12,9,14,8,17", "--race", "human", "--class", "fighter"}, 0, ""},
        {{"--scores", "15,12,9,14,8,17", "--race", "dwarf"},
         2,
         "the scores 15,12,9,14,8,17 make no Dwarf: the Dwarf needs scores of"},
        {{"--scores", "15,12,9,14,8,17", "--class", "paladin"}, 2, "the Paladin needs at least"},
        {{"--scores", "15,12,9"}, 2, "--scores takes six scores"},
        {{"--scores", "15,12,9,14,8,19"}, 2, "--scores"},
    };
    for (const Case& c : cases) {
        std::string shown;
        // The options are joined into one line so that a failure names the row it came from.
        for (const std::string& a : c.more) shown += a + " ";
        SCOPED_TRACE(shown);
        const Outcome r = vellamor(roll(c.more));
        EXPECT_EQ(r.status, c.status) << r.err;
        // An empty message is found in any text, so for the accepted rows this line checks nothing
        // and the status alone decides.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // The scores are given as they stand before the racial adjustment, and the human's come out
    // unchanged: 15,12,9,14,8,17 appear in the JSON as the same six numbers. Each is searched for
    // on its own, so their order is not checked.
    const Outcome scored = vellamor(roll({"--scores", "15,12,9,14,8,17", "--race", "human"}));
    for (const char* part : {"\"score\": 15", "\"score\": 12", "\"score\": 9", "\"score\": 14",
                             "\"score\": 8", "\"score\": 17"})
        EXPECT_NE(scored.out.find(part), std::string::npos) << part;
}

TEST(VellamorPlay, ShowTakesTheRuleSet) {
    // The test never creates HERO.DAT. Status 2, where an unreadable record gives 1, shows that
    // the rule set's name is checked before the file is opened.
    EXPECT_EQ(vellamor({"show", "--rules", "bok", "HERO.DAT"}).status, 2);
    EXPECT_NE(vellamor({"show", "--rules", "bok", "HERO.DAT"}).err.find("unknown rule set"),
              std::string::npos);
}

}  // namespace
}  // namespace vellamor

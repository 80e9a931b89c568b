// The JSON document of a character: every value under its key, texts in
// UTF-8 with JSON's escapes, padding blanks dropped, loyalty lines as numbers.
#include "formats/character_json.h"

#include <gtest/gtest.h>

#include "tests/support/record_fixture.h"

namespace vellamor {
namespace {

TEST(CharacterJson, AOneLineDocumentHoldsEveryValueInOrder) {
    CharacterRecord r = testing::elf_fighter_mage();
    r.ChaLoyaltyBase = "+4";  // as written; a number in the document either way
    r.ChaReactionAdj = "-6";
    const std::string json = character_json(r, JsonLayout::one_line);
    EXPECT_EQ(json.find('\n'), std::string::npos);
    EXPECT_EQ(json.rfind("{\"$schema\":\"urn:vellamor:character:1\",\"name\":\"Aelar\","
                         "\"race\":\"Elf\",\"race_code\":2,\"class\":\"Fighter/Mage\",",
                         0),
              0u)
        << json;
    for (const char* part :
         {"\"hit_points\":9,\"money\":140,",
          "\"strength\":{\"score\":18,\"exceptional_strength\":63,",
          "\"loyalty_base\":4,\"reaction_adjustment\":-6}},", "\"max_spells\":11,",
          "\"proficiency_slots\":{\"weapon\":4,\"nonweapon\":3}}"}) {
        EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
    }
    EXPECT_EQ(json.back(), '}');
}

TEST(CharacterJson, TextsAreEscapedAndPaddingIsDropped) {
    CharacterRecord r = testing::elf_fighter_mage();
    r.CharacterName = "Ann \"the\" \\ \x8e\x99\x1f";  // code page 437: A-umlaut, O-umlaut
    r.RaceName = "Elf     ";                          // the text edition fills to 8
    r.SexName = "Male  ";
    const std::string json = character_json(r, JsonLayout::indented);
    EXPECT_NE(json.find("  \"name\": \"Ann \\\"the\\\" \\\\ \xc3\x84\xc3\x96\\u001f\",\n"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"race\": \"Elf\","), std::string::npos);
    EXPECT_NE(json.find("\"sex\": \"Male\","), std::string::npos);
    EXPECT_NE(json.find("\n  \"abilities\": {\n    \"strength\": {\n      \"score\": 18,"),
              std::string::npos)
        << json;
}

}  // namespace
}  // namespace vellamor

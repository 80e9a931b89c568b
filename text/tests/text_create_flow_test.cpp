// The text edition's creation chain driven whole through the headless
// platform: from the method screen to a saved character and its printout.
#include <gtest/gtest.h>

#include "creation/races.h"
#include "platform/headless/headless_platform.h"
#include "text/tests/text_create_support.h"
#include "text/text_screens.h"

namespace vellamor {
namespace {

using testing::row_text;
using testing::screen_dump;

// Runs the chain with the keys scripted so far. Returns true when it
// returned, false when it was still waiting for a key.
bool run_chain(HeadlessPlatform& h, std::optional<ProgramEnd>* end = nullptr) {
    try {
        auto result = h.run([](Platform& p) { text::create_character(p); });
        if (end != nullptr) *end = result;
        return !result.has_value();
    } catch (const ScriptExhausted&) {
        return false;
    }
}

// Scores that let a Dwarf (the first race of the menu) take Fighter.
bool dwarf_fighter_scores(const Scores& s) {
    return s[Str] >= 9 && s[Dex] <= 17 && s[Con] >= 11 && s[Cha] <= 17;
}

TEST(TextCreateFlow, DwarfFighterPrintedTwiceThenSaved) {
    HeadlessPlatform h(false);
    const auto t = testing::time_rolling(3, dwarf_fighter_scores);
    ASSERT_GT(t, 0);
    h.input.at(t).key('3');
    h.input.at(t + 1000).key(key::enter);  // Dwarf
    h.input.key(key::enter);               // Fighter
    h.input.key(key::enter);               // Lawful Good
    h.input.key(key::enter);               // Male
    h.input.type("Thorin").key(key::enter).key('x');
    h.input.type("pps").type("hero").key(key::enter);
    ASSERT_TRUE(run_chain(h)) << screen_dump(h.console);
    std::printf("%s\n", screen_dump(h.console).c_str());
    std::printf("%s\n---\n%s\n---\n%s", h.file_bytes("HERO.DAT").c_str(), h.file_bytes("HERO.CHR").c_str(), h.printer.bytes.c_str());
}

}  // namespace
}  // namespace vellamor

/*
 * Drives a whole creation chain from scripted keys. A script function must queue its keys first,
 * because the matching run function then plays the chain until it returns or the script runs dry.
 * The pixel check reads the screen held by the same headless platform.
 */
#include "fault_support.h"

#include <gtest/gtest.h>

#include "graphics/creation/create_character.h"
#include "platform/io_error.h"
#include "tests/support/create_test_support.h"
#include "tests/support/text_create_support.h"
#include "text/text_screens.h"

namespace vellamor::testing {

namespace {

bool dwarf_fighter_scores(const Scores& s) {
    return s[Str] >= 9 && s[Dex] <= 17 && s[Con] >= 11 && s[Cha] <= 17;
}

bool returned(HeadlessPlatform& h, const std::function<void(GraphicsPlatform&)>& chain) {
    try {
        const auto end = h.run(chain);
        EXPECT_FALSE(end.has_value()) << end->report;
        return !end.has_value();
    } catch (const ScriptExhausted&) {
        // Running out of keys adds no failure here, unlike an ended run, so callers must check the
        // result.
        return false;
    }
}

}  // namespace

void script_graphics_chain(ScriptedInput& in) {
    in.at(1230).key('5');
    // The first race, class, alignment and sex on offer; then the name.
    in.at(2000).key(key::enter).key(key::enter).key(key::enter).key(key::enter);
    in.type("x").key(key::enter).key(' ');
    in.type("p").type("shero").key(key::enter);
    // These six keys must stay last and match second_save_keys, or the pause comes at the wrong
    // key.
    in.type("shero").key(key::enter);
}

void script_text_chain(ScriptedInput& in) {
    const auto t = time_rolling(3, dwarf_fighter_scores);
    // A failed assertion leaves only this function, with no keys queued.
    ASSERT_GT(t, 0);
    in.at(t).key('3');
    in.at(t + 1000).key(key::enter).key(key::enter).key(key::enter).key(key::enter);
    in.type("Thorin").key(key::enter).key('x');
    in.type("p").type("shero").key(key::enter);
    in.type("shero").key(key::enter);
}

bool run_graphics_chain(HeadlessPlatform& h, GraphicsPlatform& p) {
    // The lambda ignores its argument so that the chain uses the caller's substituted files and
    // keyboard.
    return returned(h, [&](Platform&) { create_character(p); });
}

bool run_text_chain(HeadlessPlatform& h, Platform& p) {
    return returned(h, [&](Platform&) { text::create_character(p); });
}

int note_differences(const HeadlessPlatform& h, const std::string& note) {
    return differences(h.graphics, {471, 316, 619, 339}, {475, 320}, note, 5);
}

}  // namespace vellamor::testing

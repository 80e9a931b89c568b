#pragma once
// The creation chain of both editions as one transition function: each step
// ends with an outcome (chosen, back or reroll) and the step, the outcome
// and the edition give the next step. Where the editions really differ,
// the difference is data in `creation_rules`.

#include <array>
#include <cstddef>
#include <optional>

#include "rules/edition.h"
#include "ui/menu_keys.h"

namespace vellamor {

enum class CreationStep {
    method,      // the method of rolling, 1 to 5
    roll,        // fresh scores; the class cursor is forgotten
    race,        // the race menu, R rerolls
    class_menu,  // the class menu, its cursor remembered on ESC
    details,     // exceptional strength and the alignment menu
    sex,         // the sex menu
    finish,      // first-level values, the name, then the character menu
    done,        // back to the main menu
};

enum class StepOutcome { chosen, back, reroll };

// What the two editions do differently.
struct CreationRules {
    // ESC in the sex menu: the graphics edition offers the alignment again,
    // the text edition rolls new scores (the race and class shown go with
    // the old ones).
    CreationStep back_from_sex;
    // How many characters of the alignment the edition keeps when it reads
    // the details step's reply back.
    std::size_t alignment_capacity;
};

constexpr std::array<CreationRules, 2> creation_rules{{
    {CreationStep::details, 50},  // Edition::graphics
    {CreationStep::roll, 255},    // Edition::text
}};

constexpr const CreationRules& creation_rules_of(Edition edition) {
    return creation_rules[edition == Edition::graphics ? 0 : 1];
}

constexpr CreationStep next_creation_step(CreationStep step, StepOutcome outcome, Edition edition) {
    const bool chosen = outcome == StepOutcome::chosen;
    switch (step) {
        case CreationStep::method:
            return chosen ? CreationStep::roll : CreationStep::done;
        case CreationStep::roll:
            return CreationStep::race;
        case CreationStep::race:
            if (outcome == StepOutcome::reroll) return CreationStep::roll;
            return chosen ? CreationStep::class_menu : CreationStep::method;
        case CreationStep::class_menu:
            return chosen ? CreationStep::details : CreationStep::race;
        case CreationStep::details:
            return chosen ? CreationStep::sex : CreationStep::class_menu;
        case CreationStep::sex:
            return chosen ? CreationStep::finish : creation_rules_of(edition).back_from_sex;
        case CreationStep::finish:
        case CreationStep::done:
            return CreationStep::done;
    }
    return CreationStep::done;
}

// The method screen's keys: 1 to 5 choose the method of rolling (chosen,
// with the method), ESC leaves the chain (back); the screen waits through
// any other key (nothing).
struct MethodKey {
    StepOutcome outcome;
    int method;  // 1 to 5 when chosen
};
constexpr std::optional<MethodKey> method_key(KeyPress k) {
    if (k.is(key::escape)) return MethodKey{StepOutcome::back, 0};
    if (!k.extended && k.code >= '1' && k.code <= '5')
        return MethodKey{StepOutcome::chosen, k.code - '0'};
    return std::nullopt;
}

// Runs the chain from the method screen until it is done: `run_step` shows
// one step and returns its outcome.
template <typename RunStep>
void run_creation_flow(Edition edition, RunStep&& run_step) {
    for (CreationStep step = CreationStep::method; step != CreationStep::done;)
        step = next_creation_step(step, run_step(step), edition);
}

}  // namespace vellamor

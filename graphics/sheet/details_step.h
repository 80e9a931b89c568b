#pragma once
// The details step: exceptional strength, the alignment menu and the rolled
// class values, handed back through "QELTEMP".

#include "graphics/kit/screen_kit.h"
#include "platform/platform.h"
#include "rules/rule_set.h"
#include "ui/creation_flow.h"

namespace vellamor {

constexpr Box alignment_menu_box{170, 115, 320, 245};

// Entry i (1-9), 14 pixels apart.
constexpr Point alignment_entry_at(int entry) {
    return {175, 101 + 14 * entry};
}

// Reads the DetailsRequest from "QELTEMP", shows the alignment menu on the
// open creation screen and, when an alignment is chosen, writes the
// DetailsReply into "QELTEMP" (chosen). Escape writes nothing and erases
// what the step drew (back). Leaves the small font at size 6 set.
StepOutcome details_step(GraphicsPlatform& p, RuleSet rules = RuleSet::classic);

}  // namespace vellamor

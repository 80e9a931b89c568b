/*
 * Tests a record against a rule set and returns the first objection found as a phrase, or an empty
 * string. The tests run from race and class through score minimums and alignment to exceptional
 * strength, so a record that fails several reports just the earliest. Nothing is kept between
 * calls.
 */
#include "programs/vellamor/record_rule_set.h"

#include "rules/choice_names.h"
#include "rules/class_details_table.h"
#include "rules/classes.h"
#include "rules/details_rules.h"

namespace vellamor::cli {

std::string not_made_by(const CharacterRecord& r, RuleSet rules) {
    const std::string set(rule_set_name(rules));
    const auto trimmed = [](std::string text) {
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    };
    const std::string who = "its " + trimmed(r.RaceName) + " " + trimmed(r.ClassName);
    if (!race_may_take_class(r.ClassIndex, r.RaceIndex, rules))
        return who + " is not open in the " + set + " rules";
    const Scores scores{r.Strength,  r.Intelligence, r.Wisdom,
                        r.Dexterity, r.Constitution, r.Charisma};
    if (!class_available(r.ClassIndex, r.RaceIndex, scores, rules))
        return who + " lacks the " + set + " rules' minimums (" +
               class_minimums_text(r.ClassIndex, rules) + ")";
    // Zero means the alignment's name was not recognised, and this test is then skipped.
    const int alignment = find_alignment(r.AlignmentName);
    if (alignment != 0 && !class_permits_alignment(r.ClassIndex, alignment, rules))
        return who + " may not be " + r.AlignmentName + " in the " + set + " rules";
    // A class with no row for this set passes the strength test.
    const ClassDetails* row = find_class_details(r.ClassIndex, rules);
    if (row != nullptr && r.ExceptionalStr > 0 && !row->exceptional_strength)
        return who + " has exceptional strength, which the " + set + " rules give warriors only";
    return {};
}

}  // namespace vellamor::cli

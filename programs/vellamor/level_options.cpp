/*
 * Turns the level options into a request, tests it against the level limits, and carries an
 * advanced record's results into the play values. The request is filled option by option, so it
 * must be complete before unreachable_level or checked_advance sees it. The first searches the
 * races and classes still left to chance; the second judges one finished record and then advances
 * it. Of the two functions that take the result, with_levels prepares the choices, while
 * add_hit_point_rolls needs a play character whose classes are already filled in.
 */
#include "programs/vellamor/level_options.h"

#include "platform/cp437.h"
#include "rules/choice_names.h"
#include "rules/classes.h"
#include "rules/play/progression.h"
#include "rules/races.h"

namespace vellamor::cli {

bool read_level_option(Arguments& a, const std::string& o, LevelOptions& levels) {
    LevelRequest& r = levels.request;
    if (o == "--level") {
        // This asks whether the other option was given, not whether its number is above zero, so
        // "--experience 0 --level 5" is refused too.
        if (r.experience) a.usage("--level and --experience ask for the same thing; give one");
        r.level = static_cast<int>(whole_number(a, a.value(), 1, max_level, "--level"));
    } else if (o == "--experience") {
        if (r.level) a.usage("--level and --experience ask for the same thing; give one");
        r.experience = whole_number(a, a.value(), 0, max_experience, "--experience");
    } else if (o == "--ignore-level-limits") {
        r.ignore_level_limits = true;
    } else {
        return false;
    }
    return true;
}

std::vector<PartyMember> parse_party(const Arguments& a, const std::string& text) {
    std::vector<PartyMember> party;
    std::size_t start = 0;
    for (;;) {
        // After the last comma this is npos, and the huge length then passed to substr is cut to
        // the end of the text.
        const std::size_t comma = text.find(',', start);
        std::string item = text.substr(start, comma - start);
        while (!item.empty() && item.front() == ' ') item.erase(0, 1);
        while (!item.empty() && item.back() == ' ') item.pop_back();
        // Without a colon this is npos too: substr then takes the whole item as the class name,
        // and the level stays 1.
        const std::size_t colon = item.rfind(':');
        const std::string name = item.substr(0, colon);
        PartyMember member;
        member.class_code = find_class(name);
        if (member.class_code == 0)
            a.usage("--party: unknown class '" + name +
                    "' (a name as the class menu shows it, or 1-29)");
        if (colon != std::string::npos)
            member.level = static_cast<int>(
                whole_number(a, item.substr(colon + 1), 1, max_level, "--party " + name));
        party.push_back(member);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return party;
}

// Tries each race and class the choices leave open, skips pairs the rule set forbids, and returns
// empty at the first pair within the limits. A reason is built only when the whole search fails.
std::string unreachable_level(const CharacterChoices& choices, const LevelRequest& request) {
    if (request.ignore_level_limits || (choices.race != 0 && choices.class_code != 0)) return {};
    for (int race = 1; race <= race_count; ++race) {
        if (choices.race != 0 && race != choices.race) continue;
        for (int code = 1; code <= class_count; ++code) {
            if (choices.class_code != 0 && code != choices.class_code) continue;
            if (!race_may_take_class(code, race, choices.rules)) continue;
            CharacterRecord record;
            record.RaceIndex = static_cast<std::int16_t>(race);
            record.ClassIndex = static_cast<std::int16_t>(code);
            if (within_level_limits(record, request)) return {};
        }
    }
    // Without a level the experience is read unchecked, so one of the two must be set by the time
    // this is reached.
    const std::string wanted =
        request.level
            ? "the " + ordinal(*request.level) + " level"
            : "the levels of " + std::to_string(*request.experience) + " experience points";
    const std::string why =
        choices.race != 0 ? "no class " + with_article(race_name(choices.race, Edition::graphics)) +
                                " may take reaches " + wanted
                          : "no race that may be " +
                                with_article(class_name(choices.class_code, Edition::graphics)) +
                                " reaches " + wanted + " in every class";
    return why + " (--ignore-level-limits lifts the limits)";
}

AdvancedCharacter checked_advance(const Arguments& a, const CharacterRecord& record,
                                  const LevelRequest& request, Random& levels) {
    // The refusal comes first, so a refused character takes no draws from the generator. The hint
    // about lifting the limits is added only when a limit is what fails.
    if (const std::string why = level_refusal(record, request); !why.empty()) {
        const bool limit = !within_level_limits(record, request);
        a.usage(why + (limit ? " (--ignore-level-limits lifts the limits)" : "") + " (" +
                cp437_to_utf8(record.CharacterName) + ")");
    }
    return advance_character(record, request, levels);
}

PlayChoices with_levels(PlayChoices choices, const AdvancedCharacter& advanced) {
    // The two lists run in parallel, one entry per class in the order of the advance, so they are
    // emptied and refilled together. The choices came by value; the caller's own stay as they
    // were.
    choices.class_levels.clear();
    choices.class_experience.clear();
    for (const ClassAdvance& c : advanced.classes) {
        choices.class_levels.push_back(c.level);
        choices.class_experience.push_back(c.experience);
    }
    return choices;
}

void add_hit_point_rolls(PlayCharacter& play, const AdvancedCharacter& advanced) {
    play.hit_point_rolls.clear();
    for (const HitPointStep& step : advanced.hit_point_rolls) {
        HitPointRoll roll;
        roll.class_key = std::string(play_class_name(step.play_class));
        roll.level = step.class_level;
        // A step without a die leaves this field at its default instead of recording a die of no
        // sides.
        if (step.die_sides > 0) roll.die = step.die_sides;
        roll.roll = step.roll;
        roll.constitution = step.con_bonus;
        roll.hit_points = step.hit_points;
        play.hit_point_rolls.push_back(roll);
    }
    // The next level as the advance counts it: none for a class held at its
    // race's limit, and a hierophant's counted on from the 16th level's total.
    for (std::size_t i = 0; i < play.classes.size() && i < advanced.classes.size(); ++i) {
        // Classes are matched by position, so both lists must hold them in the same order.
        play.classes[i].experience_next_level = advanced.classes[i].experience_next_level;
    }
}

}  // namespace vellamor::cli

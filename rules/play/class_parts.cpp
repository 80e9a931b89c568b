/*
 * Answers questions about a character's classes, mostly by passing them to the class and
 * progression functions; the display name, the prime requisites and the cap on one skill are
 * worked out here.
 */
#include "rules/play/class_parts.h"

namespace vellamor::play {

std::vector<BaseClass> class_parts(int class_code) {
    const ClassComponents parts = class_components(class_code);
    return {parts.begin(), parts.end()};
}

std::string base_class_name(BaseClass base) {
    std::string name(play_class_name(base));
    // The arithmetic holds for a first letter from a to z, which the class names must therefore
    // have.
    if (!name.empty()) name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

std::string_view base_class_key(BaseClass base) {
    return play_class_name(base);
}

ClassGroup class_group(BaseClass base) {
    return play_class_group(base);
}

std::vector<Ability> prime_requisites(BaseClass base) {
    switch (base) {
        case BaseClass::fighter:
            return {Str};
        case BaseClass::paladin:
            return {Str, Cha};
        case BaseClass::ranger:
            return {Str, Dex, Wis};
        case BaseClass::cleric:
            return {Wis};
        case BaseClass::druid:
            return {Wis, Cha};
        case BaseClass::thief:
            return {Dex};
        case BaseClass::bard:
            return {Dex, Cha};
        default:
            return {Int};  // every wizard
    }
}

int thief_points(BaseClass base, int level) {
    return skill_points_through(base, level);
}

// Adds up the caps of the levels so far: 30, 15 and 15 give 60 at level 3. One level without a cap
// makes the whole answer 0.
int thief_points_per_skill(BaseClass base, int level) {
    int most = 0;
    for (int l = 1; l <= level; ++l) {
        const std::optional<SkillPointAllowance> a = skill_point_allowance(base, l);
        if (!a || a->max_in_one_skill == 0) return 0;
        most += a->max_in_one_skill;
    }
    return most;
}

}  // namespace vellamor::play

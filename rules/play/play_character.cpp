#include "rules/play/play_character.h"

namespace vellamor {

PlayCharacter make_play_character(const CharacterRecord& record, RuleSet rules,
                                  const PlayChoices& choices) {
    PlayCharacter pc;
    pc.record = record;
    pc.rules = rules;
    pc.choices_made = choices.make_choices;
    return pc;
}

std::optional<PlayRefusal> find_play_refusal(const CharacterRecord&, RuleSet, const PlayChoices&) {
    return std::nullopt;
}

std::string format_gp(int cp) {
    std::string text = std::to_string(cp / 100);
    const int rest = cp % 100;
    if (rest != 0) {
        text += '.';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
    }
    return text;
}

std::string format_lb(int tenths_lb) {
    std::string text = std::to_string(tenths_lb / 10);
    if (tenths_lb % 10 != 0) {
        text += '.';
        text += static_cast<char>('0' + tenths_lb % 10);
    }
    return text;
}

std::string_view class_group_name(ClassGroup group) {
    switch (group) {
        case ClassGroup::warrior:
            return "warrior";
        case ClassGroup::wizard:
            return "wizard";
        case ClassGroup::priest:
            return "priest";
        case ClassGroup::rogue:
            return "rogue";
    }
    return "";
}

}  // namespace vellamor

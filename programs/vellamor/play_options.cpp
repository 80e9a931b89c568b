/*
 * Reads the options for play choices and rolled scores, and turns a choice the rules refuse into a
 * usage error. read_play_option checks only the form of a value, such as a list being non-empty or
 * a number in range. Whether a choice suits the character is known once there is a record, and is
 * judged by the checked_play_character functions. Scores are kept apart from the choices and do
 * not count as one.
 */
#include "programs/vellamor/play_options.h"

#include "platform/cp437.h"
#include "rules/play/names.h"

namespace vellamor::cli {

namespace {

std::vector<std::string> list_of(Arguments& a, const std::string& option) {
    std::vector<std::string> items = play::split_list(a.value(), 0);
    if (items.empty()) a.usage(option + " needs a list, e.g. " + option + " \"a,b\"");
    return items;
}

Scores scores_of(Arguments& a) {
    const std::vector<std::string> items = play::split_list(a.value());
    if (items.size() != 6)
        a.usage("--scores takes six scores, Str,Int,Wis,Dex,Con,Cha, e.g. 15,12,9,14,8,17");
    Scores scores{};
    // The scores keep the order typed, and each must lie from 3 to 18; one bad number refuses the
    // whole option.
    for (std::size_t i = 0; i < 6; ++i)
        scores[i] = static_cast<int>(whole_number(a, items[i], 3, 18, "--scores"));
    return scores;
}

std::vector<std::pair<std::string, int>> points_of(Arguments& a) {
    std::vector<std::pair<std::string, int>> points;
    for (const std::string& item : play::split_list(a.value())) {
        // The first equals sign splits the item, and blanks before it are dropped: "open_locks
        // =30" gives the key open_locks with 30 points. A skill named twice gives two entries, as
        // nothing is merged here.
        const std::size_t eq = item.find('=');
        if (eq == std::string::npos)
            a.usage("--thief-skills takes skill=points, e.g. pick_pockets=30,open_locks=30");
        std::string key = item.substr(0, eq);
        while (!key.empty() && key.back() == ' ') key.pop_back();
        points.emplace_back(key, static_cast<int>(whole_number(a, item.substr(eq + 1), 0, 95,
                                                               "--thief-skills " + key)));
    }
    if (points.empty()) a.usage("--thief-skills needs skill=points, e.g. pick_pockets=30");
    return points;
}

}  // namespace

bool read_play_option(Arguments& a, const std::string& o, PlayOptions& play) {
    PlayChoices& c = play.choices;
    if (o == "--weapons") {
        c.weapons = list_of(a, o);
    } else if (o == "--specialize") {
        c.specialize = a.value();
        if (c.specialize->empty()) a.usage("--specialize needs a weapon");
    } else if (o == "--proficiencies") {
        c.proficiencies = list_of(a, o);
    } else if (o == "--thief-skills") {
        c.thief_skills = points_of(a);
    } else if (o == "--languages") {
        c.languages = list_of(a, o);
    } else if (o == "--spells") {
        c.spells = list_of(a, o);
    } else if (o == "--priest-spells") {
        c.priest_spells = list_of(a, o);
    } else if (o == "--buy") {
        c.buy = list_of(a, o);
    } else if (o == "--scores") {
        // Returns before choices_given is set, so a run with --scores alone does not count as
        // having made play choices.
        play.scores = scores_of(a);
        return true;
    } else {
        return false;
    }
    play.choices_given = true;
    return true;
}

namespace {
// Does nothing without a refusal. Otherwise the message names the option, the reason and the
// character, whose name is converted from code page 437.
void refuse(const CharacterRecord& record, const std::optional<PlayRefusal>& refusal) {
    if (refusal)
        throw UsageError{refusal->option + ": " + refusal->reason + " (" +
                             cp437_to_utf8(record.CharacterName) + ")",
                         "roll"};
}
}  // namespace

PlayCharacter checked_play_character(const CharacterRecord& record, RuleSet rules,
                                     const PlayChoices& choices) {
    PlayOutcome made = make_checked_play_character(record, rules, choices);
    refuse(record, made.refusal);
    // The character is a member of a local, which return would copy without the explicit move.
    return std::move(made.character);
}

void checked_play_character(const CharacterRecord& record, RuleSet rules,
                            const PlayChoices& choices, PlayCharacter& character) {
    refuse(record, make_checked_play_character(record, rules, choices, character));
}

}  // namespace vellamor::cli

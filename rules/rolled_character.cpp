/*
 * Makes a finished character out of optional choices, where 0 leaves a choice open, by rolling
 * scores until some race and class can take them. Clashes between the choices are refused before
 * the first roll. Each set of scores is then filtered by race and, within each race, by class on
 * the adjusted scores; the picks are made only from what passed. One generator serves the scores
 * and picks and a second serves the first-level step, both derived from a seed and a character
 * index. A failure comes back as a refusal sentence.
 */
#include "rules/rolled_character.h"

#include <array>

#include "rules/classes.h"
#include "rules/details_rules.h"
#include "rules/races.h"
#include "rules/rolling.h"

namespace vellamor {

namespace {

// A list of codes that fits every race, class or alignment.
struct Candidates {
    std::array<int, class_count> code{};
    int count = 0;
    // Unchecked: each caller adds a code at most once, so the count stays within the array.
    void add(int c) { code[static_cast<std::size_t>(count++)] = c; }
};

// The given choice costs no draw, so a character whose choices are all
// given draws exactly the numbers the creation chain draws.
int pick(const Candidates& c, int given, Random& random) {
    if (given != 0) return given;
    return c.code[static_cast<std::size_t>(random.random_below(c.count))];
}

// Takes scores already adjusted for `race`; a given alignment rules out classes even when no class
// was given.
bool class_fits(const CharacterChoices& ch, int class_code, int race, const Scores& adjusted) {
    if (ch.class_code != 0 && ch.class_code != class_code) return false;
    if (ch.alignment != 0 && !class_permits_alignment(class_code, ch.alignment, ch.rules))
        return false;
    return class_available(class_code, race, adjusted, ch.rules);
}

Candidates fitting_classes(const CharacterChoices& ch, int race, const Scores& adjusted) {
    Candidates c;
    for (int code = 1; code <= class_count; ++code)
        if (class_fits(ch, code, race, adjusted)) c.add(code);
    return c;
}

Scores adjusted_for(const Scores& rolled, int race) {
    Scores s = rolled;
    apply_racial_adjustment(s, race, +1);
    return s;
}

// A race is listed only if its ranges hold the rolled scores and at least one class is left after
// its own adjustment. The later class pick relies on this: its list is never empty for a race from
// here.
Candidates fitting_races(const CharacterChoices& ch, const Scores& rolled) {
    Candidates c;
    for (int race = 1; race <= race_count; ++race) {
        if (ch.race != 0 && ch.race != race) continue;
        if (!race_allows_scores(race, rolled)) continue;
        if (fitting_classes(ch, race, adjusted_for(rolled, race)).count > 0) c.add(race);
    }
    return c;
}

std::string races_taking(int class_code, RuleSet rules) {
    std::string list;
    for (int race = 1; race <= race_count; ++race) {
        if (!race_may_take_class(class_code, race, rules)) continue;
        if (!list.empty()) list += ", ";
        list += race_name(race, Edition::graphics);
    }
    return list;
}

std::string alignments_of(int class_code, RuleSet rules) {
    std::string list;
    for (int a = 1; a <= alignment_count; ++a) {
        if (!class_permits_alignment(class_code, a, rules)) continue;
        if (!list.empty()) list += ", ";
        list += alignment_name(a);
    }
    return list;
}

// Only capital vowels count, which suits the capitalised race names: "an Elf", "a Human". An empty
// word gives "a ".
std::string a_or_an(const std::string& word) {
    const char first = word.empty() ? 'x' : word[0];
    const bool vowel = first == 'A' || first == 'E' || first == 'I' || first == 'O' || first == 'U';
    return (vowel ? "an " : "a ") + word;
}

std::string exhausted(const CharacterChoices& ch) {
    std::string wanted;
    if (ch.race != 0) wanted = race_name(ch.race, Edition::graphics);
    if (ch.class_code != 0) {
        if (!wanted.empty()) wanted += ' ';
        wanted += class_name(ch.class_code, Edition::graphics);
    }
    if (wanted.empty()) wanted = "character";
    std::string why = "no roll in " + std::to_string(ch.roll_limit) + " by method " +
                      std::to_string(ch.method) + " gave scores for " + a_or_an(wanted);
    // The race's ranges are tested on the scores as rolled, the class minimums on the adjusted
    // ones, so the text says which is meant for each.
    if (ch.race != 0)
        why += "; the " + race_name(ch.race, Edition::graphics) + " needs rolled scores of " +
               race_ranges_text(ch.race);
    if (ch.class_code != 0)
        why += "; the " + class_name(ch.class_code, Edition::graphics) + " needs at least " +
               class_minimums_text(ch.class_code, ch.rules) + " after the racial adjustment";
    // With a class given as well, its alignment was already accepted by forbidden_choices and
    // cannot be the reason.
    if (ch.class_code == 0 && ch.alignment != 0)
        why += " with a class that may be " + alignment_name(ch.alignment);
    return why;
}

// Needs `ch.scores` to be set. Names one reason at most, and the race's ranges come first because
// they are tested before any class is.
std::string given_scores_refused(const CharacterChoices& ch) {
    std::string scores;
    for (const int s : *ch.scores) {
        if (!scores.empty()) scores += ',';
        scores += std::to_string(s);
    }
    std::string wanted;
    if (ch.race != 0) wanted = race_name(ch.race, Edition::graphics);
    if (ch.class_code != 0) {
        if (!wanted.empty()) wanted += ' ';
        wanted += class_name(ch.class_code, Edition::graphics);
    }
    if (wanted.empty()) wanted = "character";
    std::string why = "the scores " + scores + " make no " + wanted;
    if (ch.race != 0 && !race_allows_scores(ch.race, *ch.scores))
        why += ": the " + race_name(ch.race, Edition::graphics) + " needs scores of " +
               race_ranges_text(ch.race);
    else if (ch.class_code != 0)
        why += ": the " + class_name(ch.class_code, Edition::graphics) + " needs at least " +
               class_minimums_text(ch.class_code) + " after the racial adjustment";
    else if (ch.alignment != 0)
        why += " with a class that may be " + alignment_name(ch.alignment);
    return why;
}

// splitmix64's finaliser: spreads a seed over all 64 bits.
std::uint64_t mixed(std::uint64_t z) {
    // Each step can be undone (a shift-xor, or a multiplication by an odd number modulo 2^64), so
    // different inputs never give the same result.
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

Random stream(std::uint64_t seed, std::uint64_t index, std::uint64_t which) {
    // Index 0 mixes 1 and 2, index 1 mixes 3 and 4, so under one seed no two streams share a
    // number for indices below 2^63. The +1 avoids 0, which `mixed` leaves at 0.
    return Random(mixed(mixed(seed) ^ mixed(index * 2 + which + 1)));
}

}  // namespace

// Finds clashes that no scores could mend, so that roll_character need not use up its rolls on
// them. An empty string means the choices go together.
std::string forbidden_choices(const CharacterChoices& ch) {
    if (ch.method < 1 || ch.method > 5) return "the rolling method is 1 to 5";
    if (ch.race != 0 && ch.class_code != 0 &&
        !race_may_take_class(ch.class_code, ch.race, ch.rules)) {
        const std::string cls = class_name(ch.class_code, Edition::graphics);
        return a_or_an(race_name(ch.race, Edition::graphics)) + " may not be " + a_or_an(cls) +
               ": the " + cls + " is open to " + races_taking(ch.class_code, ch.rules);
    }
    if (ch.class_code != 0 && ch.alignment != 0 &&
        !class_permits_alignment(ch.class_code, ch.alignment, ch.rules)) {
        const std::string cls = class_name(ch.class_code, Edition::graphics);
        return a_or_an(cls) + " may not be " + alignment_name(ch.alignment) + ": the " + cls +
               " may be " + alignments_of(ch.class_code, ch.rules);
    }
    return {};
}

RolledCharacter roll_character(const CharacterChoices& ch, Random& rules, Random& body) {
    RolledCharacter out;
    if (const std::string why = forbidden_choices(ch); !why.empty()) {
        out.refusal = why;
        return out;
    }
    // Given scores would fail the same way every time, so they get one try.
    const int limit = ch.scores ? 1 : ch.roll_limit;
    // The counter is also the result: success on the third roll returns with `rolls` at 3.
    for (out.rolls = 1; out.rolls <= limit; ++out.rolls) {
        Scores rolled{};
        if (ch.scores) {
            rolled = *ch.scores;
        } else {
            AbilitySet set;
            roll_abilities(ch.method, set, rules);
            rolled = set.scores();
        }
        const Candidates races = fitting_races(ch, rolled);
        if (races.count == 0) {
            if (ch.scores) break;
            continue;
        }

        Character& c = out.character;
        // From here on the order of the draws matters: race, class, details, alignment, sex.
        // Moving one changes the character that a seed gives.
        c.race = pick(races, ch.race, rules);
        c.race_name = race_name(c.race, Edition::graphics);
        c.scores = adjusted_for(rolled, c.race);
        c.class_code = pick(fitting_classes(ch, c.race, c.scores), ch.class_code, rules);
        c.class_name = class_name(c.class_code, Edition::graphics);

        // Race, class and adjusted scores must be in `c` by now, as the request is made from it.
        // The alignment name is set afterwards, over whatever the details hold.
        c.details = roll_details(make_details_request(c), rules, ch.rules);
        Candidates alignments;
        for (int a = 1; a <= alignment_count; ++a)
            if (class_permits_alignment(c.class_code, a, ch.rules)) alignments.add(a);
        c.details.AlignmentName = alignment_name(pick(alignments, ch.alignment, rules));

        c.sex = ch.sex != 0 ? ch.sex : 1 + rules.random_below(2);
        c.sex_name = sex_name(c.sex);
        // Draws from `body`, so the number of draws made here does not shift those of `rules`.
        begin_first_level(c, body);
        c.name = ch.name;
        out.made = true;
        return out;
    }
    // A loop that runs out leaves the counter one past the limit.
    out.rolls = limit;
    out.refusal = ch.scores ? given_scores_refused(ch) : exhausted(ch);
    return out;
}

Random character_rules_stream(std::uint64_t seed, std::uint64_t index) {
    return stream(seed, index, 0);
}

Random character_body_stream(std::uint64_t seed, std::uint64_t index) {
    return stream(seed, index, 1);
}

Random character_level_stream(std::uint64_t seed, std::uint64_t index) {
    // Apart from the two streams above, whose indices interleave.
    constexpr std::uint64_t levels = 0x6c6576656c73ULL;
    // Without the changed seed, index 0 would mix 1 like the rules stream of character 0, and
    // index 1 would mix 2 like its body stream.
    return Random(mixed(mixed(seed ^ levels) ^ mixed(index + 1)));
}

}  // namespace vellamor

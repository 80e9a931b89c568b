/*
 * Builds five complete characters, together with the values their exported documents are expected
 * to show, for tests to loop over. The record builders start from elf_fighter_mage() and overwrite
 * chosen fields, the cleric by way of the human fighter. tabletop_cases() converts the records to
 * TabletopCharacters, adds play values to some of them and pairs them with expected values written
 * out by hand. A change to a builder therefore needs the matching change in its case, and a change
 * to elf_fighter_mage() can reach all five cases.
 */
#pragma once
// The characters every tabletop format is tried with: a single class with
// 18/00 Strength and wounds, a multi-class with exceptional Strength, a
// thief with the skills, gear and proficiencies of a ready-to-play
// character, a priest with bonus spells and spells, and a specialist wizard
// with Intelligence 19. Each carries the values its documents must show.

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "formats/tabletop/tabletop_character.h"
#include "tests/support/record_fixture.h"

namespace vellamor::testing {

// The cases fill this by position, so a new or moved field shifts the values that follow it in
// tabletop_cases(). The three flags stand last and default to false, so a case can stop at the one
// it sets, and the fighter gives none.
struct TabletopCase {
    std::string label;
    TabletopCharacter character;
    std::string roll20_strength;  // the sheet's notation
    // 18/00 is held as 100, since 0 already means that there is none.
    int percent = 0;              // exceptional strength, 0 for none
    // Paralyzation, rod, petrification, breath and spell, the order in which the builders assign
    // the Save fields.
    std::array<int, 5> saves{};
    int gold = 0;
    std::vector<std::string> chassis;  // the Foundry class of each class
    bool thief = false, wizard = false, priest = false;
};

// Shown by its label when a case fails.
inline void PrintTo(const TabletopCase& c, std::ostream* os) {
    *os << c.label;
}

// Fields not assigned here, Strength among them, keep their value from elf_fighter_mage().
// human_cleric() starts from this record, so an edit here also changes the cleric unless that
// builder overwrites the field.
inline CharacterRecord human_fighter_18_00() {
    CharacterRecord r = elf_fighter_mage();
    r.CharacterName = "Brenna";
    r.RaceName = "Human";
    r.RaceIndex = 6;
    r.ClassName = "Fighter";
    r.ClassIndex = 1;
    r.SexName = "Female";
    r.SexIndex = 2;
    r.AlignmentName = "Lawful Good";
    r.ExceptionalStr = 100;
    r.StrHitDam = "+3/+6";
    r.StrOpenDoors = "16(8)";
    r.HitPoints = 10;
    r.Money = 120;
    r.Intelligence = 10;
    r.IntSpellLevel = 5;
    r.SaveParalyzation = 14;
    r.SaveRodStaffWand = 16;
    r.SavePetrification = 15;
    r.SaveBreath = 17;
    r.SaveSpell = 17;
    return r;
}

inline CharacterRecord halfling_thief() {
    CharacterRecord r = elf_fighter_mage();
    r.CharacterName = "Pip";
    r.RaceName = "Halfling";
    r.RaceIndex = 5;
    r.ClassName = "Thief";
    r.ClassIndex = 28;
    r.Strength = 12;
    // The starting record has exceptional Strength, 63 by its own case, which must not stay beside
    // a Strength of 12.
    r.ExceptionalStr = 0;
    r.StrHitDam = "+0/+0";
    r.Dexterity = 18;
    r.DexDefensiveAdj = "-4";
    r.HitPoints = 5;
    r.Money = 60;
    r.SaveParalyzation = 13;
    r.SaveRodStaffWand = 14;
    r.SavePetrification = 12;
    r.SaveBreath = 16;
    r.SaveSpell = 15;
    return r;
}

// Race, alignment and Intelligence stay as the fighter has them. The fighter's exceptional
// Strength of 100 and its +3/+6 do not go with a Strength of 14, so both are replaced.
inline CharacterRecord human_cleric() {
    CharacterRecord r = human_fighter_18_00();
    r.CharacterName = "Odo";
    r.ClassName = "Cleric";
    r.ClassIndex = 22;
    r.SexName = "Male";
    r.SexIndex = 1;
    r.Strength = 14;
    r.ExceptionalStr = 0;
    r.StrHitDam = "+0/+0";
    r.Wisdom = 17;
    r.WisMagicAdj = 3;
    r.WisBonusSpells = "1,1,2,2,3";
    r.WisSpellFailure = 0;
    r.HitPoints = 7;
    r.Money = 90;
    r.SaveParalyzation = 10;
    r.SaveRodStaffWand = 14;
    r.SavePetrification = 13;
    r.SaveBreath = 16;
    r.SaveSpell = 15;
    return r;
}

// No saving throws are assigned, so those of elf_fighter_mage() stay, and this character's case
// expects the same 14, 11, 13, 15, 12 as the ElfFighterMage case.
inline CharacterRecord gnome_illusionist() {
    CharacterRecord r = elf_fighter_mage();
    r.CharacterName = "Fizzwick";
    r.RaceName = "Gnome";
    r.RaceIndex = 3;
    r.ClassName = "Illusionist";
    r.ClassIndex = 17;
    r.Strength = 9;
    r.ExceptionalStr = 0;
    r.StrHitDam = "+0/+0";
    r.Intelligence = 19;
    r.IntSpellLevel = 9;
    r.IntLearnSpell = 95;
    r.IntMaxSpells = -1;
    r.IntImmunity = "1st";
    r.HitPoints = 3;
    r.Money = 40;
    return r;
}

// Returns a new vector at each call, so a test may change what it gets. push_back(c) copies the
// case, so changes to its character have to come before it.
inline std::vector<TabletopCase> tabletop_cases() {
    std::vector<TabletopCase> cases;
    {
        TabletopCase c{"HumanFighter1800",
                       tabletop_character(human_fighter_18_00()),
                       "18[00]",
                       100,
                       {14, 16, 15, 17, 17},
                       120,
                       {"fighter"}};
        // Set after the conversion and below the record's HitPoints of 10, so an export that mixes
        // up current and full hit points shows a wrong number.
        c.character.hit_points_current = 6;  // four points of damage taken
        cases.push_back(c);
    }
    // Two classes give two chassis names, in the order of the classes. The flags false, true mark
    // a wizard who is no thief.
    cases.push_back({"ElfFighterMage",
                     tabletop_character(elf_fighter_mage()),
                     "18[63]",
                     63,
                     {14, 11, 13, 15, 12},
                     140,
                     {"fighter", "mage"},
                     false,
                     true});
    {
        TabletopCase c{"HalflingThief",
                       tabletop_character(halfling_thief()),
                       "12",
                       0,
                       {13, 14, 12, 16, 15},
                       60,
                       {"thief"},
                       true};
        // A reference, so what is set through t is in c when it is pushed. A skill row ends in its
        // total, the sum of the five numbers before it but not below 0: pick pockets is 15 + 5 +
        // 10 + 0 + 30 = 60, climb walls 60 - 15 = 45, and read languages, 0 - 5, gives 0.
        TabletopCharacter& t = c.character;
        // What the ready-to-play values add to the record.
        t.thief_skills = {
            {ThiefSkill::pick_pockets, 15, 5, 10, 0, 30, 60},
            {ThiefSkill::open_locks, 10, 15, 15, 0, 0, 40},
            {ThiefSkill::find_remove_traps, 5, 5, 0, 0, 0, 10},
            {ThiefSkill::move_silently, 10, 10, 10, 0, 15, 45},
            {ThiefSkill::hide_in_shadows, 5, 15, 10, 0, 15, 45},
            {ThiefSkill::detect_noise, 15, 5, 0, 0, 0, 20},
            {ThiefSkill::climb_walls, 60, -15, 0, 0, 0, 45},
            {ThiefSkill::read_languages, 0, -5, 0, 0, 0, 0},
        };
        t.backstab_multiplier = 2;
        // Equals the sum of the fifth numbers in the skill rows: 30 + 15 + 15 = 60. Changing one
        // of them means changing this and the row's total.
        t.thief_points_total = 60;
        t.nonproficiency_penalty = -3;
        t.weapon_proficiencies = {{"Short sword", 1, false, {}, {}}, {"Sling", 1, false, {}, {}}};
        t.nonweapon_proficiencies = {{"Tumbling", 1, 3, 0}, {"Appraising", 1, 1, 0}};
        t.languages = {"Common", "Halfling", "Dwarf"};
        t.armour_name = "Leather armour";
        t.armour_class_base = 8;
        // The base of 8 with the record's Dexterity adjustment of -4. The same 8 stands in the
        // leather armour's equipment entry, so the three have to change together.
        t.armour_class = 4;
        t.equipment = {
            {"Leather armour", TabletopItem::Kind::armour, 1, 15.0, true, 8, {}, 5.0},
            {"Short sword", TabletopItem::Kind::weapon, 1, 3.0, true, {}, {}, 10.0},
            {"Sling bullet", TabletopItem::Kind::gear, 10, 0.5, false, {}, {}, {}},
        };
        cases.push_back(c);
    }
    {
        TabletopCase c{"HumanCleric",
                       tabletop_character(human_cleric()),
                       "14",
                       0,
                       {10, 14, 13, 16, 15},
                       90,
                       {"cleric"},
                       false,
                       false,
                       true};
        c.character.spells = {{"Cure Light Wounds", 1, false, "Healing", true},
                              {"Bless", 1, false, "All", false}};
        cases.push_back(c);
    }
    {
        // The expected Foundry class is mage, not illusionist; wizard_specialist, set below, tells
        // the specialist apart.
        TabletopCase c{"GnomeIllusionist",
                       tabletop_character(gnome_illusionist()),
                       "9",
                       0,
                       {14, 11, 13, 15, 12},
                       40,
                       {"mage"},
                       false,
                       true};
        c.character.wizard_spells_per_day = {2};  // one of them the specialist's
        c.character.wizard_specialist = true;
        c.character.spells = {{"Read Magic", 1, true, "Divination", false},
                              {"Phantasmal Force", 1, true, "Illusion", true}};
        cases.push_back(c);
    }
    return cases;
}

}  // namespace vellamor::testing

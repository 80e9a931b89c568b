// The text edition's character sheet: the whole character on one blue box,
// labels in light cyan and values in white at fixed cells, and the command
// box of the character menu.
#include <array>
#include <string>
#include <string_view>

#include "platform/colours.h"
#include "rules/class_groups.h"
#include "rules/records.h"
#include "text/cell_kit.h"
#include "text/text_create.h"

namespace vellamor::text {
namespace {

constexpr int label_colour = colours::light_cyan;  // light cyan
constexpr int value_colour = colours::white;       // white
constexpr int sheet_background = colours::blue;

// A text and the cell of its first character, counted from the top left corner of the whole
// screen, the window draw_frame leaves set.
struct Label {
    int column, row;
    std::string_view text;
};

// Blanks inside a text are part of the layout, since draw_values writes into them later. "Money:"
// covers columns 42 to 47 and "GP" starts at 53, so an amount written at 49 has four cells before
// it reaches the unit.
constexpr std::array<Label, 20> fixed_labels{{
    {5, 5, "Class:"},
    {42, 5, "Align:"},
    {5, 6, "Race:"},
    {42, 6, "Money:     GP"},
    {5, 7, "Sex:"},
    {42, 7, "Height:"},
    {5, 8, "Age:"},
    {42, 8, "Weight:"},
    {5, 10, "Str:"},
    {5, 11, "Dex:"},
    {5, 12, "Con:"},
    {5, 13, "Int:"},
    {5, 14, "Wis:"},
    {5, 15, "Cha:"},
    {5, 17, "SAVING THROWS"},
    {5, 18, "P/P/D:                     NonWeapon Prof:"},
    {5, 19, "R/S/W:                        Weapon Prof:"},
    {5, 20, "P/P  :"},
    {5, 21, "Breat:"},
    {5, 22, "Spell:"},
}};

// The lines start at column 5, so 68 characters end at column 72, inside the box whose right edge
// is column 77.
constexpr std::array<int, 4> separator_rows{4, 9, 16, 23};
constexpr int separator_length = 68;

void label(Console& c, int column, int row, std::string_view text) {
    write_at(c, column, row, text, label_colour, sheet_background);
}
void value(Console& c, int column, int row, std::string_view text) {
    write_at(c, column, row, text, value_colour, sheet_background);
}
// A number right-aligned in `width` cells (more digits take more cells).
void number(Console& c, int column, int row, int n, int width = 0) {
    // Numbers do not pass through write_at, so the position and both colours must be set here;
    // otherwise the digits would take whatever colours the last text left behind.
    c.go_to(column, row);
    c.text_colour(value_colour);
    c.text_background(sheet_background);
    c.write_int(n, width);
}

void draw_frame(Console& c) {
    draw_cell_shadow(c, 78, 3, 25, 25, 3, 78);
    draw_cell_box(c, 2, 2, 77, 24, sheet_background);
    // The sheet's labels and values use screen positions, so the window has to cover the whole
    // screen again before any of them is drawn.
    c.window(1, 1, Console::columns, Console::rows);
}

void draw_fixed_texts(Console& c, const CharacterRecord& r) {
    value(c, 5, 3, r.CharacterName);
    const std::string rule(separator_length, static_cast<char>(horizontal_line));
    for (int row : separator_rows) write_at(c, 5, row, rule, colours::light_grey, sheet_background);
    for (const Label& l : fixed_labels) label(c, l.column, l.row, l.text);

    // The percentile takes columns 13 to 15 and its sign column 16, which pushes the rest of the
    // row from column 13 to 18. draw_values tests the same condition for its shift, so the two
    // must change together.
    if (r.ExceptionalStr > 0) {
        label(c, 16, 10, "% ");
        label(c, 18, 10, "Hit/Dam:      Weight:    Press:    Open:      Bend:");
    } else {
        label(c, 13, 10, "Hit/Dam:      Weight:    Press:    Open:      Bend:");
    }
    label(c, 13, 11, "Reaction:    Defensive:");
    label(c, 13, 12, "HpAdj:        Shock:  %  Survival:   %  Poison Save:");
    label(c, 13, 13, "Lang:   ");
    // A wizard's extra columns push "Immun:" from column 21 to 65. draw_values repeats this test
    // to put the immunity at 71 or 27, right after the label.
    if (is_wizard_class(r.ClassIndex)) {
        label(c, 21, 13, "SpLevel:    Learn Spell:  %   MaxSpells:    ");
        label(c, 65, 13, "Immun:");
    } else {
        label(c, 21, 13, "Immun:");
    }
    label(c, 13, 14, "MagicAdj:");
    // The five leading blanks cover columns 22 to 26, where draw_values later puts the magic
    // adjustment. "Bonus:" then ends at 32, just before its value at 33.
    if (is_priest_class(r.ClassIndex)) label(c, 22, 14, "     Bonus:             Failure:  %");
    label(c, 13, 15, "Hench:    Loyalty:    Reaction:");
}

// Fills the gaps left by draw_fixed_texts. Each position is tied by hand to a label there, so
// moving a label means moving its value too.
void draw_values(Console& c, const CharacterRecord& r) {
    value(c, 12, 5, r.ClassName);
    value(c, 49, 5, r.AlignmentName);
    value(c, 11, 6, r.RaceName);
    number(c, 49, 6, r.Money);
    value(c, 10, 7, r.SexName);
    number(c, 50, 7, r.Height);
    number(c, 10, 8, r.Age);
    number(c, 50, 8, r.Weight);

    // Width 2 lines the scores up on their last digit: a 9 stands in column 10, under the second
    // digit of a 17.
    number(c, 9, 10, r.Strength, 2);
    number(c, 9, 11, r.Dexterity, 2);
    number(c, 9, 12, r.Constitution, 2);
    number(c, 9, 13, r.Intelligence, 2);
    number(c, 9, 14, r.Wisdom, 2);
    number(c, 9, 15, r.Charisma, 2);

    // Without a percentile the Strength row's values stand five cells further left.
    const int shift = r.ExceptionalStr > 0 ? 0 : -5;
    if (r.ExceptionalStr > 0) number(c, 13, 10, r.ExceptionalStr, 2);
    // With a percentile "Hit/Dam:" covers columns 18 to 25 and the value starts at 26; without one
    // the label covers 13 to 20 and the value starts at 21.
    value(c, 26 + shift, 10, r.StrHitDam);
    number(c, 39 + shift, 10, r.StrWeightAllow, 2);
    number(c, 49 + shift, 10, r.StrMaxPress, 2);
    value(c, 58 + shift, 10, r.StrOpenDoors);
    number(c, 69 + shift, 10, r.StrBendBars);

    value(c, 22, 11, r.DexReactionAdj);
    value(c, 36, 11, r.DexDefensiveAdj);

    value(c, 19, 12, r.ConHpAdj);
    number(c, 33, 12, r.ConSystemShock, 2);
    // Three cells, 47 to 49, let a value of 100 fit before the percent sign in column 50.
    number(c, 47, 12, r.ConResurrection, 3);
    value(c, 65, 12, r.ConPoisonSave);

    number(c, 18, 13, r.IntLanguages);
    if (is_wizard_class(r.ClassIndex)) {
        number(c, 29, 13, r.IntSpellLevel);
        number(c, 45, 13, r.IntLearnSpell, 2);
        number(c, 61, 13, r.IntMaxSpells);
        value(c, 71, 13, r.IntImmunity);
    } else {
        value(c, 27, 13, r.IntImmunity);
    }

    number(c, 22, 14, r.WisMagicAdj);
    if (is_priest_class(r.ClassIndex)) {
        value(c, 33, 14, r.WisBonusSpells);
        number(c, 54, 14, r.WisSpellFailure);
    }

    // The reader took lines 26 and 27 as integers: "+8" stands here as 8.
    number(c, 19, 15, r.ChaHenchmen);
    value(c, 31, 15, r.ChaLoyaltyBase);
    value(c, 44, 15, r.ChaReactionAdj);

    number(c, 11, 18, r.SaveParalyzation);
    number(c, 47, 18, r.NonweaponProfs);
    number(c, 11, 19, r.SaveRodStaffWand);
    number(c, 47, 19, r.WeaponProfs);
    number(c, 11, 20, r.SavePetrification);
    number(c, 11, 21, r.SaveBreath);
    number(c, 11, 22, r.SaveSpell);
}

void draw_command_box(Console& c) {
    draw_cell_shadow(c, command_right + 1, command_top + 1, command_bottom + 1, command_bottom + 1,
                     command_left + 1, command_right + 1);
    draw_cell_box(c, command_left, command_top, command_right, command_bottom, command_background);
    // The lines use rows 2, 4 and 6 and start in column 2, the column show_command_failure also
    // uses for its reason.
    write_at(c, 2, 2, "'P' to Print", command_colour, command_background);
    write_at(c, 2, 4, "'S' to Save/Quit", command_colour, command_background);
    write_at(c, 2, 6, "'A' to Abort", command_colour, command_background);
}

}  // namespace

// Makes the command box the current window without erasing it, so that later positions count from
// the box's corner and later text takes its colours.
void enter_command_box(Console& c) {
    c.window(command_left, command_top, command_right, command_bottom);
    c.text_colour(command_colour);
    c.text_background(command_background);
}

void clear_command_row(Console& c) {
    const int row = command_bottom;
    // Narrowing the window to one row limits clear to that row. It starts one cell in from the
    // box's left edge, and the full box window is restored afterwards. The colours are not set
    // here: both callers in this file run enter_command_box first.
    c.window(command_left + 1, row, command_right, row);
    c.clear();
    c.window(command_left, command_top, command_right, command_bottom);
}

void show_command_failure(Console& c, const std::string& reason) {
    enter_command_box(c);
    clear_command_row(c);
    // Kept off the row's last cell, whose writing would scroll the box.
    const std::size_t room = command_right - command_left - 1;
    // In a box 20 cells wide, room is 18, so the reason fills columns 2 to 19 at most. A longer
    // reason is cut and a shorter one is written whole.
    write_at(c, 2, command_row, std::string_view(reason).substr(0, room), command_colour,
             command_background);
}

CharacterRecord take_record_into_command_box(Platform& p) {
    // The record is read before the console is touched. It is read with the same loyalty setting
    // as the sheet, so both hold the same values.
    CharacterRecord record = read_character_record(p.files, LoyaltyLines::as_integers);
    enter_command_box(p.console);
    clear_command_row(p.console);
    return record;
}

// Takes no character as an argument but reads the stored record, so the current character must
// have been written before this is called.
void show_character_sheet(Platform& p) {
    const CharacterRecord r = read_character_record(p.files, LoyaltyLines::as_integers);
    Console& c = p.console;
    draw_frame(c);
    // The labels go first because their inner blanks would wipe out values already drawn.
    draw_fixed_texts(c, r);
    draw_values(c, r);
    draw_command_box(c);
    // Leaves the window on the command box, ready for the menu's next message.
    enter_command_box(c);
}

}  // namespace vellamor::text

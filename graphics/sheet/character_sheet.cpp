/*
 * Draws the whole character sheet and its command box from a record read from disk.
 * show_character_sheet sets up the screen, then paints the frame before the header, ability lines
 * and saves that stand on it, with the command box last. Items along a line are placed by
 * measuring text in the current style, so the style must be set before anything is measured.
 * Labels and captions share one colour and values another.
 */
#include "graphics/sheet/character_sheet.h"

#include <array>
#include <string>
#include <vector>

#include "graphics/kit/command_row.h"
#include "graphics/kit/creation_screen.h"
#include "graphics/kit/screen_kit.h"
#include "platform/colours.h"
#include "rules/class_groups.h"
#include "rules/records.h"

namespace vellamor {

namespace {

// One item of an ability line: drawn at x = base + w(label followed by
// `blanks` blanks) + the widths of the items before it, "%" signs excepted,
// so a value follows its caption directly and a caption stands about two
// blanks after the value before it.
struct Item {
    // Blanks counted from the line's label, not from the item before; a caption and its value
    // carry the same number.
    int blanks;
    std::string text;
    int colour;
};

Item value(int blanks, std::string text) {
    return {blanks, std::move(text), value_colour};
}
Item value(int blanks, int number) {
    return value(blanks, std::to_string(number));
}
Item caption(int blanks, const char* text) {
    return {blanks, text, label_colour};
}
Item percent(int blanks) {
    return {blanks, "%", label_colour};
}

// In the Dex line with a score of 15, the score stands at 25 + w("Dex: "). "Reaction:" follows at
// 25 + w("Dex:" and four blanks) + w("15"), three blanks after the score, and its value adds
// w("Reaction:") to that, which puts it right behind the caption.
void draw_ability_line(GraphicsLayer& g, int y, const char* label, int base_x,
                       const std::vector<Item>& items) {
    draw_text_in(g, {25, y}, label, label_colour);
    int before = 0;
    for (const Item& item : items) {
        const int x = base_x +
                      g.text_width(std::string(label) +
                                   std::string(static_cast<std::size_t>(item.blanks), ' ')) +
                      before;
        draw_text_in(g, {x, y}, item.text, item.colour);
        // A percent sign takes no room in the sum, so the next caption's blanks must leave space
        // for it. On the Con line "Survival:" has 9 blanks against 6 for the shock value, three
        // blanks after the digits, and the sign stands within that gap.
        if (item.text != "%") before += g.text_width(item.text);
    }
}

// A value right of its label, one blank after it.
void draw_after_label(GraphicsLayer& g, Point label_at, const char* label,
                      const std::string& text) {
    // Measures the label but does not draw it, so the label passed in must match the one on the
    // screen in text and place.
    draw_text_in(g, {label_at.x + g.text_width(std::string(label) + " "), label_at.y}, text,
                 value_colour);
}

void draw_frame(GraphicsLayer& g, const CharacterRecord& r) {
    draw_shadowed_box(g, sheet_frame, colours::blue, 6, colours::cyan);
    draw_text_in(g, sheet_name_at, r.CharacterName, value_colour);
    // The name above is drawn in the size 6 style set by show_character_sheet. From here on
    // sheet_text applies, and the later functions measure and draw with it without setting it
    // again.
    set_text_style(g, sheet_text);
    g.set_colour(colours::light_grey);
    for (int y : sheet_rules) g.line(25, y, 595, y);
}

void draw_header(GraphicsLayer& g, const CharacterRecord& r) {
    // Draws the labels in one pass; the calls below add the values and repeat label texts and
    // positions to find their places, so a label moved in sheet_labels must be moved here too.
    for (const PlacedText& l : sheet_labels) draw_text_in(g, l.at, l.text, label_colour);
    draw_after_label(g, {25, 55}, "Class:", r.ClassName);
    draw_after_label(g, {350, 55}, "Align:", r.AlignmentName);
    draw_after_label(g, {25, 70}, "Race:", r.RaceName);
    const std::string money = std::to_string(r.Money);
    draw_after_label(g, {350, 70}, "Money:", money);
    // Starts where the amount ends, so it moves right as the amount gets longer.
    draw_text_in(g, {350 + g.text_width("Money: ") + g.text_width(money), 70}, "GP", label_colour);
    draw_after_label(g, {25, 85}, "Sex:", r.SexName);
    draw_after_label(g, {350, 85}, "Height:", std::to_string(r.Height));
    draw_after_label(g, {25, 100}, "Age:", std::to_string(r.Age));
    draw_after_label(g, {350, 100}, "Weight:", std::to_string(r.Weight));
}

void draw_ability_lines(GraphicsLayer& g, const CharacterRecord& r) {
    std::vector<Item> str{value(1, r.Strength)};
    // An exceptional strength of 0 or less is left out. Otherwise it stands one blank after the
    // score, as in "18 55%".
    if (r.ExceptionalStr > 0) {
        str.push_back(value(2, r.ExceptionalStr));
        str.push_back(percent(2));
    }
    // The blanks are the same with or without the exceptional value: "Hit/Dam:" stands two blanks
    // after that value, or three after the plain score.
    str.insert(str.end(), {caption(4, "Hit/Dam:"), value(4, r.StrHitDam), caption(6, "Weight:"),
                           value(6, r.StrWeightAllow), caption(8, "Press:"),
                           value(8, r.StrMaxPress), caption(10, "Open:"), value(10, r.StrOpenDoors),
                           caption(12, "Bend:"), value(12, r.StrBendBars)});
    draw_ability_line(g, 130, "Str:", 25, str);

    draw_ability_line(g, 145, "Dex:", 25,
                      {value(1, r.Dexterity), caption(4, "Reaction:"), value(4, r.DexReactionAdj),
                       caption(6, "Defensive:"), value(6, r.DexDefensiveAdj)});

    draw_ability_line(g, 160, "Con:", 25,
                      {value(1, r.Constitution), caption(4, "HpAdj:"), value(4, r.ConHpAdj),
                       caption(6, "Shock:"), value(6, r.ConSystemShock), percent(6),
                       caption(9, "Survival:"), value(9, r.ConResurrection), percent(9),
                       caption(12, "Poison Save:"), value(12, r.ConPoisonSave)});

    // The Int line's items start two pixels further right; its label stays at x 25.
    if (is_wizard_class(r.ClassIndex)) {
        draw_ability_line(
            g, 175, "Int:", 27,
            {value(1, r.Intelligence), caption(4, "Lang:"), value(4, r.IntLanguages),
             caption(6, "SpLevel:"), value(6, r.IntSpellLevel), caption(8, "Learn Spell:"),
             value(8, r.IntLearnSpell), percent(8), caption(11, "MaxSpells:"),
             value(11, r.IntMaxSpells), caption(13, "Immun:"), value(13, r.IntImmunity)});
    } else {
        // Without the spell items "Immun:" moves up from 13 blanks to 6, so no gap is left where
        // they would stand.
        draw_ability_line(g, 175, "Int:", 27,
                          {value(1, r.Intelligence), caption(4, "Lang:"), value(4, r.IntLanguages),
                           caption(6, "Immun:"), value(6, r.IntImmunity)});
    }

    std::vector<Item> wis{value(1, r.Wisdom), caption(4, "MagicAdj:"), value(4, r.WisMagicAdj)};
    // Bonus spells and spell failure are shown for priest classes; other classes end the line
    // after the magic adjustment.
    if (is_priest_class(r.ClassIndex))
        wis.insert(wis.end(), {caption(6, "Bonus:"), value(6, r.WisBonusSpells),
                               caption(8, "Failure:"), value(8, r.WisSpellFailure), percent(8)});
    draw_ability_line(g, 190, "Wis:", 25, wis);

    draw_ability_line(g, 205, "Cha:", 25,
                      {value(1, r.Charisma), caption(4, "Hench:"), value(4, r.ChaHenchmen),
                       caption(6, "Loyalty:"), value(6, r.ChaLoyaltyBase), caption(8, "ReactAdj:"),
                       value(8, r.ChaReactionAdj)});
}

void draw_saves(GraphicsLayer& g, const CharacterRecord& r) {
    // The labels serve to measure where the numbers go and are not drawn here. The two blanks in
    // "P/P  :" count towards the width, so they must stay.
    const std::array<std::pair<PlacedText, int>, 5> saves{{
        {{{25, 245}, "P/P/D:"}, r.SaveParalyzation},
        {{{25, 260}, "R/S/W:"}, r.SaveRodStaffWand},
        {{{25, 275}, "P/P  :"}, r.SavePetrification},
        {{{25, 290}, "Breat:"}, r.SaveBreath},
        {{{25, 305}, "Spell:"}, r.SaveSpell},
    }};
    for (const auto& [label, number] : saves)
        draw_after_label(g, label.at, label.text, std::to_string(number));

    // Draws caption and number together, with the number directly behind the caption. The start is
    // given in blanks from x 25, so it shifts with the width of a blank in the current style.
    const auto proficiency = [&g](int blanks, int y, const char* text, int number) {
        const int x = 25 + g.text_width(std::string(static_cast<std::size_t>(blanks), ' '));
        draw_text_in(g, {x, y}, text, label_colour);
        draw_text_in(g, {x + g.text_width(text), y}, std::to_string(number), value_colour);
    };
    proficiency(32, 245, "NonWeapon Prof:", r.NonweaponProfs);
    proficiency(35, 260, "Weapon Prof:", r.WeaponProfs);
}

void draw_command_box(GraphicsLayer& g) {
    draw_shadowed_box(g, command_box, command_box_colour, 6, colours::cyan);
    for (const PlacedText& t : command_texts) draw_text_in(g, t.at, t.text, colours::light_red);
}

}  // namespace

void show_character_sheet(GraphicsPlatform& p) {
    // Keeps the loyalty as text, while saving and printing read it as an integer. Reading removes
    // QELTEMP.DAT, so it has to be written again before either of those can run.
    const CharacterRecord r = read_character_record(p.files, LoyaltyLines::as_text);
    GraphicsLayer& g = p.graphics;
    g.set_graphics_mode();
    // From here index cyan shows black, which the shadows of the frame and the command box rely
    // on.
    set_background(g, colours::cyan);
    g.set_text_style(font::small, 0, 6);
    // Has to come first, since its solid box would cover anything already drawn inside it, and it
    // sets the style the other parts use.
    draw_frame(g, r);
    draw_header(g, r);
    draw_ability_lines(g, r);
    draw_saves(g, r);
    draw_command_box(g);
}

}  // namespace vellamor

#pragma once
// What the PDF sheet shows: its sections and, in each, the captions and the
// values of the record, in reading order. One description that the drawing
// walks, and that tests hold against the record.

#include <string>
#include <string_view>
#include <vector>

#include "rules/play/play_character.h"
#include "rules/records.h"

namespace vellamor::pdf_sheet {

struct Field {
    std::string caption;  // plain ASCII, drawn in the stroked font
    std::string value;    // UTF-8, drawn as text
};

struct Section {
    std::string heading;
    std::vector<Field> fields;
};

// The character's identity: name, race, class, alignment, sex, level, experience, hit points.
std::vector<Field> identity_fields(const CharacterRecord& record);
// Age, height, weight and money.
std::vector<Field> personal_fields(const CharacterRecord& record);

// One ability: its name, score and every value derived from it.
struct AbilityRow {
    std::string name;
    std::string score;
    std::vector<Field> derived;
};
std::vector<AbilityRow> ability_rows(const CharacterRecord& record);

// A Strength score as the rules write it: 18/04, 18/93, 18/00 for an
// exceptional strength of 4, 93, 100; any other score plain.
std::string strength_notation(int strength, int exceptional);

// The Wisdom bonus spells as the record holds them ("1,1,2": a spell of
// each level listed) written out: "1st, 1st, 2nd", or "none" for an empty
// list or "0".
std::string bonus_spells_text(std::string_view levels);

// Saving throws, then proficiency slots.
std::vector<Section> closing_sections(const CharacterRecord& record);

// A block of the play values' pages, in one of four shapes.
struct Block {
    enum class Shape {
        cells,  // framed cells, caption above value, four to a row
        table,  // a row of column captions, then rows of values
        lines,  // one caption and its (wrapped) value to a line
        ruled,  // like lines, then ruled blank lines to fill by hand
    };
    Shape shape = Shape::cells;
    std::string heading;
    std::vector<Field> fields;                   // cells, lines, ruled
    std::vector<std::string> columns;            // table
    std::vector<std::vector<std::string>> rows;  // table, each as long as columns
    int blank_lines = 0;                         // ruled
};

// Every value of the ready-to-play character that the record does not hold,
// in reading order; a character whose choices were not made (one from the
// interactive editions) gets its choice blocks ruled and blank.
std::vector<Block> play_blocks(const PlayCharacter& play);

// "+2", "0", "-1": a modifier as the tables write it.
std::string signed_number(int value);

}  // namespace vellamor::pdf_sheet

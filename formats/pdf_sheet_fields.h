#pragma once
// What the PDF sheet shows: its sections and, in each, the captions and the
// values of the record, in reading order. One description that the drawing
// walks, and that tests hold against the record.

#include <string>
#include <vector>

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

// Saving throws, then proficiency slots.
std::vector<Section> closing_sections(const CharacterRecord& record);

}  // namespace vellamor::pdf_sheet

#pragma once
// The character sheet as a one-page PDF form, to share and to print: the
// headings and captions drawn with the program's own stroked fonts as
// vector paths, every value of the record also as real text in an embedded
// standard font, so that it can be selected, searched and extracted.

#include <string>

#include "rules/records.h"

namespace vellamor {

// The PDF file's bytes; empty only when the drawing library fails (out of memory).
// Lines 26 and 27 of the record are shown as they are held ("+4" or "4").
std::string character_sheet_pdf(const CharacterRecord& record);

}  // namespace vellamor

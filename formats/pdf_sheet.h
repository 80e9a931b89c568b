#pragma once
// The character sheet as a PDF document, to share and to print: the layout
// of formats/sheet_layout.h, every caption and value as real text that can be
// selected, searched, extracted and read aloud; the captions in the
// program's own stroked fonts.

#include <string>

#include "formats/sheet_layout.h"
#include "rules/play/play_character.h"
#include "rules/records.h"
#include "rules/rule_set.h"

namespace vellamor {

// The PDF file's bytes; empty only when the drawing library fails (out of
// memory). The same layout always gives the same bytes (no creation date).
std::string sheet_pdf(const sheet_layout::SheetLayout& layout);

// The sheet of a record saved or exported: page one the record, then every
// value derived from it, the choice blocks ruled blank to fill by hand.
std::string character_sheet_pdf(const CharacterRecord& record, RuleSet rules = RuleSet::classic);

// The sheet of a ready-to-play character, its choices listed when made.
std::string character_sheet_pdf(const PlayCharacter& play);

}  // namespace vellamor

#pragma once
// The glossary: 102 terms on three pages of 34 rows, each with a definition
// of one to four lines. Terms are stored blank-filled to 26 characters,
// definition lines to 61; unused lines are 61 blanks.

#include <string_view>

#include "rules/edition.h"

namespace vellamor {

constexpr int glossary_pages = 3;
constexpr int glossary_rows = 34;
constexpr int definition_lines = 4;
constexpr int term_width = 26;
constexpr int definition_width = 61;

// Term of row 1-34 on page 1-3, 26 characters. The text edition's table has
// two longer terms (page 1 row 8, page 2 row 15).
std::string_view glossary_term(int page, int row, Edition edition);

// Line 1-4 of the definition of row 1-34 on page 1-3, 61 characters.
std::string_view glossary_definition(int page, int row, int line);

}  // namespace vellamor

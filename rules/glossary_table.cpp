#include "rules/glossary_table.h"

#include <array>
#include <cstddef>

#include "rules/glossary_data.h"

namespace vellamor {
namespace {

// A definition line as written; an unused (null) line is empty.
constexpr std::string_view line_text(const char* line) {
    return line ? std::string_view(line) : std::string_view();
}

constexpr int entry_count = glossary_pages * glossary_rows;
static_assert(glossary_entries.size() == entry_count);

// A text blank-filled to its field, built once at compile time so that every
// term and line can be handed out as a view of exactly its field's width.
template <std::size_t Width>
struct Field {
    std::array<char, Width> chars{};
    std::string_view view() const { return {chars.data(), Width}; }
};

template <std::size_t Width>
constexpr Field<Width> pad(std::string_view text) {
    Field<Width> field;
    for (std::size_t i = 0; i < Width; ++i) field.chars[i] = i < text.size() ? text[i] : ' ';
    return field;
}

// Checks the hand-written entries against the fields they must fit: every
// text within its width, every definition one to four lines used from line 1.
constexpr bool entries_fit() {
    for (const GlossaryEntry& e : glossary_entries) {
        if (e.term.empty() || e.term.size() > term_width) return false;
        bool ended = false;
        for (const char* written : e.lines) {
            std::string_view line = line_text(written);
            if (line.size() > definition_width) return false;
            if (line.empty())
                ended = true;
            else if (ended)
                return false;
        }
        if (line_text(e.lines[0]).empty()) return false;
    }
    for (const GlossaryTermOverride& o : text_edition_terms)
        if (o.term.size() > term_width) return false;
    return true;
}
static_assert(entries_fit(), "a glossary text overflows its field or skips a line");

constexpr int index_of(int page, int row) {
    return (page - 1) * glossary_rows + (row - 1);
}

struct PaddedTable {
    std::array<Field<term_width>, entry_count> terms{};
    std::array<Field<term_width>, text_edition_terms.size()> text_terms{};
    std::array<std::array<Field<definition_width>, definition_lines>, entry_count> lines{};
};

constexpr PaddedTable make_table() {
    PaddedTable t;
    for (int i = 0; i < entry_count; ++i) {
        const GlossaryEntry& e = glossary_entries[static_cast<std::size_t>(i)];
        t.terms[static_cast<std::size_t>(i)] = pad<term_width>(e.term);
        for (std::size_t l = 0; l < definition_lines; ++l)
            t.lines[static_cast<std::size_t>(i)][l] = pad<definition_width>(line_text(e.lines[l]));
    }
    for (std::size_t i = 0; i < text_edition_terms.size(); ++i)
        t.text_terms[i] = pad<term_width>(text_edition_terms[i].term);
    return t;
}

constexpr PaddedTable table = make_table();
constexpr Field<term_width> blank_term = pad<term_width>("");
constexpr Field<definition_width> blank_line = pad<definition_width>("");

constexpr bool in_table(int page, int row) {
    return page >= 1 && page <= glossary_pages && row >= 1 && row <= glossary_rows;
}

}  // namespace

std::string_view glossary_term(int page, int row, Edition edition) {
    // Outside the table there is nothing to show; a blank field keeps the
    // caller's layout intact.
    if (!in_table(page, row)) return blank_term.view();
    if (edition == Edition::text)
        for (std::size_t i = 0; i < text_edition_terms.size(); ++i)
            if (text_edition_terms[i].page == page && text_edition_terms[i].row == row)
                return table.text_terms[i].view();
    return table.terms[static_cast<std::size_t>(index_of(page, row))].view();
}

std::string_view glossary_definition(int page, int row, int line) {
    if (!in_table(page, row) || line < 1 || line > definition_lines) return blank_line.view();
    return table
        .lines[static_cast<std::size_t>(index_of(page, row))][static_cast<std::size_t>(line - 1)]
        .view();
}

}  // namespace vellamor

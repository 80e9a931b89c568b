#include "graphics/output/save_character.h"

#include <algorithm>
#include <string>

#include "formats/saved_character.h"
#include "graphics/kit/command_row.h"
#include "graphics/kit/screen_kit.h"
#include "platform/colours.h"
#include "rules/records.h"
#include "rules/saving.h"

namespace vellamor {

namespace {

constexpr int prompt_y = 320;
constexpr int max_letters = 8;
constexpr const char* prompt = "FileName:";

// The prompt and its field; the field's outline and fill in `colour`
// (3 to show it, the box colour to remove it with the letters in it).
struct Prompt {
    GraphicsLayer& g;
    int w1;       // width of "FileName:"
    int right_x;  // the field's right edge

    // The field reaches to "FileName:" and nine blanks, and at least past the
    // eighth letter's 9-pixel cell: where blanks are narrower than 9 pixels,
    // nine of them would leave the last letters outside the field, and its
    // fill would not remove them.
    explicit Prompt(GraphicsLayer& layer)
        : g(layer),
          w1(layer.text_width(prompt)),
          right_x(
              std::max(472 + layer.text_width("FileName:         "), letter_x(max_letters + 1))) {}

    int letter_x(int k) const { return 467 + w1 + 9 * k; }

    void draw(int text_colour, int field_colour) {
        draw_text_in(g, {472, prompt_y}, prompt, text_colour);
        g.set_colour(field_colour);
        g.rectangle(472 + w1, prompt_y, right_x, prompt_y + 15);
        g.set_fill_style(fill::solid, field_colour);
        g.flood_fill(473 + w1, prompt_y + 1, field_colour);
    }

    // Letter k (1-8) stands 9 pixels after letter k - 1.
    void draw_letter(int k, char letter, int colour) {
        draw_text_in(g, {letter_x(k), prompt_y}, std::string_view(&letter, 1), colour);
    }
};

// Keys are read as characters: an extended key's 0 is below "A" and ignored,
// and its scan code is typed like any character (the Up arrow's 72 gives "H").
std::string read_file_name(GraphicsPlatform& p, Prompt& field) {
    std::string buffer(max_letters + 1, ' ');  // positions 1-8
    int position = 1;
    for (;;) {
        int code = p.keyboard.read_key();
        if (code == key::backspace) {
            if (position == 1) {
                p.console.bell();
            } else {
                --position;
                field.draw_letter(position, buffer[static_cast<std::size_t>(position)], 3);
                buffer[static_cast<std::size_t>(position)] = ' ';
            }
        } else if (code == key::enter) {
            if (position == 1) continue;
            std::string name = buffer.substr(1, static_cast<std::size_t>(position - 1));
            // The name QELTEMP would make the saved record the interchange file.
            if (!is_reserved_save_name(name)) return name;
            p.console.bell();
        } else if (position == max_letters + 1) {
            p.console.bell();
        } else {
            if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
            if (code < 'A') continue;
            buffer[static_cast<std::size_t>(position)] = static_cast<char>(code);
            field.draw_letter(position, buffer[static_cast<std::size_t>(position)], 15);
            ++position;
        }
    }
}

}  // namespace

CommandResult save_character(GraphicsPlatform& p, RuleSet rules) {
    GraphicsLayer& g = p.graphics;
    g.set_text_style(font::small, 0, 5);
    const CharacterRecord record = read_character_record(p.files, LoyaltyLines::as_integers);

    Prompt field(g);
    field.draw(15, 3);
    const std::string name = read_file_name(p, field);
    field.draw(command_box_colour, command_box_colour);

    draw_text_in(g, {500, prompt_y}, "Saving. . .", colours::white);
    p.clock.delay_ms(500);
    SavedFile failed_at = SavedFile::record;
    if (const int error = save_character_documents(p.files, name, record, rules, failed_at);
        error != 0) {
        show_command_note(g, save_failure_text(error, failed_at));
        return CommandResult::failed;
    }
    return CommandResult::done;
}

}  // namespace vellamor

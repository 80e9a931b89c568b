// Saving in the text edition: the file name typed into eight blue cells of
// the command box, then NAME.DAT and NAME.CHR.
#include <string>

#include "formats/saved_character.h"
#include "platform/colours.h"
#include "rules/records.h"
#include "rules/saving.h"
#include "text/cell_kit.h"
#include "text/text_create.h"

namespace vellamor::text {
namespace {

constexpr int prompt_colour = colours::white;  // white
constexpr int field_background = colours::blue;
constexpr int max_letters = 8;
constexpr int saving_pause_ms = 500;

// Letter k (1-8) of the name stands in window column k + 11.
int letter_column(int position) {
    return position + 11;
}

std::string read_file_name(Platform& p) {
    Console& c = p.console;
    std::string name;
    for (;;) {
        const int position = static_cast<int>(name.size()) + 1;  // where the next letter goes
        c.go_to(letter_column(position), command_row);
        int code = p.keyboard.read_key();
        if (code == key::backspace) {
            if (name.empty()) {
                c.bell();
                continue;
            }
            name.pop_back();
            write_at(c, letter_column(position - 1), command_row, " ", prompt_colour,
                     field_background);
        } else if (code == key::enter) {
            if (name.empty()) continue;
            // "QELTEMP.DAT" is the interchange file: a name that would become it is refused.
            if (is_reserved_save_name(name)) {
                c.bell();
                continue;
            }
            return name;
        } else if (position > max_letters) {
            continue;  // a full field takes nothing more, silently
        } else {
            if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
            if (code < 'A' || code == 127) continue;
            const char letter = static_cast<char>(code);
            write_at(c, letter_column(position), command_row, std::string(1, letter), prompt_colour,
                     field_background);
            name.push_back(letter);
        }
    }
}

}  // namespace

int save_character(Platform& p, RuleSet rules) {
    const CharacterRecord record = take_record_into_command_box(p);
    Console& c = p.console;
    write_at(c, 2, command_row, "FileName: ", prompt_colour, command_background);
    write_at(c, 12, command_row, std::string(max_letters, ' '), prompt_colour, field_background);

    const std::string name = read_file_name(p);

    c.text_background(command_background);
    c.text_colour(prompt_colour);
    clear_command_row(c);
    write_at(c, 2, command_row, "Saving. . .", prompt_colour, command_background);
    p.clock.delay_ms(saving_pause_ms);

    SavedFile failed_at = SavedFile::record;
    const int result = save_character_documents(p.files, name, record, rules, failed_at);
    if (result != 0) show_command_failure(c, save_failure_text(result, failed_at));
    return result;
}

}  // namespace vellamor::text

#pragma once
// The character menu both editions run on the finished character: the
// sheet, then P prints, S saves (and ends the menu) and A abandons after
// "Are you sure?". A failed print or save leaves its reason on the screen
// and the menu goes on with the character kept. The record is written to
// "QELTEMP.DAT" again before each command, since the sheet, the printout and
// saving each read it from there.

#include "platform/platform.h"
#include "rules/records.h"

namespace vellamor {

// What a print or a save came to; a failure's reason is on the screen.
enum class CommandResult { done, failed };

// How an edition draws the menu's steps.
class CharacterMenuView {
  public:
    virtual ~CharacterMenuView() = default;
    virtual void show_sheet() = 0;
    virtual CommandResult print() = 0;
    virtual CommandResult save() = 0;
    // Removes a failure's reason before the next command or the question.
    virtual void clear_note() = 0;
    // Shows "Are you sure?"; withdraw_question removes it again after "N".
    virtual void ask_abandon() = 0;
    virtual void withdraw_question() = 0;
};

enum class CharacterMenuEnd { saved, abandoned };

CharacterMenuEnd run_character_menu(Platform& p, const CharacterRecord& record,
                                    CharacterMenuView& view);

}  // namespace vellamor

#pragma once
// The main menu's three entries and its keys, as both editions read them:
// Up and Down (and the step characters) move the highlight round the three
// entries, Home and End jump, Enter takes the highlighted entry, F1 asks for
// help and ESC for the exit screen. Each edition only draws the outcome.

#include <array>

#include "ui/menu_choice.h"
#include "ui/menu_keys.h"

namespace vellamor {

// What the entries choose, from the top.
constexpr std::array<MenuChoice, 3> main_menu_entries{
    MenuChoice::GeneralInformation, MenuChoice::CreateCharacter, MenuChoice::Glossary};
constexpr int main_menu_entry_count = static_cast<int>(main_menu_entries.size());

// The highlighted entry, 1 to 3; the menu opens on the first.
struct MainMenu {
    int current = 1;
};

enum class MainMenuAction { none, moved, chosen };

struct MainMenuOutcome {
    MainMenuAction action = MainMenuAction::none;
    int from = 1;  // for `moved`: the entry the highlight left (it may stay on it)
    MenuChoice choice = MenuChoice::Exit;  // for `chosen`
};

// Applies one key to the menu. An extended key the menu does not know is
// read as the character of its code.
MainMenuOutcome main_menu_key(MainMenu& menu, KeyPress k);

}  // namespace vellamor

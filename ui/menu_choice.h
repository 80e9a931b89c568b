/*
 * Names the choices main_menu_key returns and run_shell acts on.
 */
#pragma once

namespace vellamor {

enum class MenuChoice { GeneralInformation, CreateCharacter, Glossary, Help, Exit };

}  // namespace vellamor

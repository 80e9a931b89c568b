/*
 * Runs run_shell against recording screens and compares the whole order of calls. The main menu's
 * answers come from a prepared list, which has to end with Exit: the shell loops for ever, and the
 * exception thrown by show_exit is what brings control back to the test.
 */
#include "ui/shell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellamor {
namespace {

struct ProgramEnded {};

// Records what the shell asks for; the main menu answers from a list.
class RecordingScreens : public ShellScreens {
  public:
    explicit RecordingScreens(std::vector<MenuChoice> choices) : choices_(std::move(choices)) {}
    void show_title(int ms) override { log("title", ms); }
    MenuChoice run_main_menu() override {
        calls.push_back("menu");
        return choices_.at(next_++);
    }
    void show_information(int ms) override { log("information", ms); }
    void create_character() override { calls.push_back("create"); }
    void browse_glossary() override { calls.push_back("glossary"); }
    void show_help(int ms) override { log("help", ms); }
    [[noreturn]] void show_exit(int ms) override {
        log("exit", ms);
        // show_exit must not return, and leaving by an exception keeps that promise.
        throw ProgramEnded{};
    }

    std::vector<std::string> calls;

  private:
    // The inner parentheses make a std::string first; adding the space to screen directly would
    // add two pointers, which does not compile.
    void log(const char* screen, int ms) { calls.push_back(screen + (" " + std::to_string(ms))); }
    std::vector<MenuChoice> choices_;
    std::size_t next_ = 0;
};

TEST(Shell, EachChoiceShowsItsScreenWithItsPause) {
    RecordingScreens screens({MenuChoice::GeneralInformation, MenuChoice::CreateCharacter,
                              MenuChoice::Glossary, MenuChoice::Help, MenuChoice::Exit});
    EXPECT_THROW(run_shell(screens), ProgramEnded);
    // Five choices give eleven calls: the title once, then five pairs of menu and screen.
    const std::vector<std::string> expected{"title 2000", "menu", "information 2000", "menu",
                                            "create",     "menu", "glossary",         "menu",
                                            "help 2000",  "menu", "exit 4000"};
    EXPECT_EQ(screens.calls, expected);
}

}  // namespace
}  // namespace vellamor

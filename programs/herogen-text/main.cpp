// herogen-text: the text edition, shown in the terminal.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "backends/cups/system_printer.h"
#include "backends/terminal/terminal.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "platform/program_end.h"
#include "platform/random.h"
#include "programs/settings/command_line.h"
#include "programs/settings/settings.h"
#include "text/text_screens.h"

namespace {

constexpr vellamor::ProgramUsage usage{
    "herogen-text",
    "Usage: herogen-text [-h | --help | -V | --version]\n"
    "Creates first-level characters for the AD&D 2nd Edition rules, in the\n"
    "terminal (80 x 25 cells at least). Without arguments it starts; saved\n"
    "characters and the working files go into the current directory.\n"
    "\n"
    "  -h, --help     show this text and end\n"
    "  -V, --version  show the version and end\n"
    "\n"
    "The keys are in herogen-text(6).\n"};

}  // namespace

int main(int argc, char** argv) {
    using namespace vellamor;
    if (const auto status = answer_arguments(argc, argv, usage)) return *status;
    // A printer pipe whose reader has gone makes a write fail with its
    // reason instead of ending the run; the character stays on the screen.
    std::signal(SIGPIPE, SIG_IGN);
    // A save that a kill or a power loss cut short is made whole first.
    DirectoryFiles files(".");
    files.recover_interrupted_save();
    // Settled before the terminal is taken over, so that a refusal leaves it
    // as it was; a refusal is a usage error.
    const SettingsRead read = read_settings();
    for (const std::string& refusal : read.refusals)
        std::fprintf(stderr, "herogen-text: %s\n", refusal.c_str());
    if (!read.refusals.empty()) return 2;
    const ProgramSettings& settings = read.settings;
    Console console;
    Terminal terminal(console);
    if (const std::string problem = terminal.start(); !problem.empty()) {
        std::fprintf(stderr, "herogen-text: %s\n", problem.c_str());
        return 1;
    }
    SystemPrinter printer{settings.printer};
    Random random = rules_random(settings);
    Random flashing = flashing_random();
    Platform platform{.console = console,
                      .keyboard = terminal,
                      .clock = terminal,
                      .random = random,
                      .flashing = flashing,
                      .printer = printer,
                      .files = files};
    // However the run ends, the working files it left go with it.
    struct RemoveWorkingFiles {
        Files& files;
        ~RemoveWorkingFiles() { files.remove_working_files(); }
    } at_end{files};
    try {
        text::run_program(platform, settings.rules);
    } catch (const ProgramEnd& end) {
        terminal.stop();
        // Status 0 is the exit screen's end: it stays on the terminal.
        if (end.status == 0) terminal.leave_screen_on_terminal();
        if (!end.report.empty()) std::fprintf(stderr, "%s\n", end.report.c_str());
        return end.status;
    } catch (const std::exception& error) {
        terminal.stop();
        std::fprintf(stderr, "herogen-text: %s\n", error.what());
        return 1;
    }
}

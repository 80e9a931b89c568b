// herogen-text: the text edition, shown in the terminal.
#include <csignal>
#include <cstdio>
#include <cstdlib>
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
#include "programs/command_line.h"
#include "rules/rule_set.h"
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
    // Settled before the terminal is taken over, so that a refusal leaves it as it was.
    const char* chosen = std::getenv(rule_set_variable);
    const std::optional<RuleSet> rule_set = parse_rule_set(chosen ? chosen : "");
    if (!rule_set) {
        std::fprintf(stderr, "herogen-text: %s: %s\n", rule_set_variable,
                     unknown_rule_set(chosen).c_str());
        return 2;
    }

    const SeedSetting seed = parse_seed_setting(std::getenv("VELLAMOR_SEED"));
    if (!seed.valid) {
        std::fprintf(stderr, "herogen-text: VELLAMOR_SEED must be a whole number from 0 to %llu\n",
                     static_cast<unsigned long long>(UINT64_MAX));
        return 2;  // a usage error, as for an unknown rule set
    }
    Console console;
    Terminal terminal(console);
    if (const std::string problem = terminal.start(); !problem.empty()) {
        std::fprintf(stderr, "herogen-text: %s\n", problem.c_str());
        return 1;
    }
    SystemPrinter printer{SystemPrinter::chosen_in_environment()};
    Random random;
    if (seed.seed) random.fix_seed(*seed.seed);
    Random flashing{7};
    Platform platform{console, terminal, terminal, random, flashing, printer, files};
    // However the run ends, the working files it left go with it.
    struct RemoveWorkingFiles {
        Files& files;
        ~RemoveWorkingFiles() { files.remove_working_files(); }
    } at_end{files};
    try {
        text::run_program(platform, *rule_set);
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

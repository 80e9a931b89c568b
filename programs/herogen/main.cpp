// The graphics edition: the SDL window, the console echoed on the terminal,
// the printer and the current directory, handed to the program's shell.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "backends/cups/system_printer.h"
#include "backends/sdl/sdl_backend.h"
#include "backends/sdl/stop_signals.h"
#include "graphics/shell/shell_screens.h"
#include "platform/platform.h"
#include "programs/command_line.h"
#include "rules/rule_set.h"

namespace {

constexpr vellamor::ProgramUsage usage{
    "herogen",
    "Usage: herogen [-h | --help | -V | --version]\n"
    "Creates first-level characters for the AD&D 2nd Edition rules, in a window.\n"
    "Without arguments it opens the window; saved characters and the working\n"
    "files go into the current directory.\n"
    "\n"
    "  -h, --help     show this text and end\n"
    "  -V, --version  show the version and end\n"
    "\n"
    "Without a display it ends with status 1. The keys are in herogen(6).\n"};

}  // namespace

int main(int argc, char** argv) {
    using namespace vellamor;
    if (const auto status = answer_arguments(argc, argv, usage)) return *status;
    watch_stop_signals();
    // A save that a kill or a power loss cut short is made whole first.
    DirectoryFiles files{"."};
    files.recover_interrupted_save();
    // The rule set is settled before the window opens, so that a refusal
    // leaves nothing behind.
    const char* chosen = std::getenv(rule_set_variable);
    const std::optional<RuleSet> rule_set = parse_rule_set(chosen ? chosen : "");
    if (!rule_set) {
        std::fprintf(stderr, "herogen: %s: %s\n", rule_set_variable,
                     unknown_rule_set(chosen).c_str());
        return 2;
    }

    const SeedSetting seed = parse_seed_setting(std::getenv("VELLAMOR_SEED"));
    if (!seed.valid) {
        std::fprintf(stderr, "herogen: VELLAMOR_SEED must be a whole number from 0 to %llu\n",
                     static_cast<unsigned long long>(UINT64_MAX));
        return 2;  // a usage error, as for an unknown rule set
    }
    SdlBackend backend;
    GraphicsLayer graphics{backend};
    backend.attach(graphics);
    Console console;
    console.set_sink(&backend);
    SystemPrinter printer{SystemPrinter::chosen_in_environment()};
    // The rules' numbers start from their fixed state until the creation
    // chain seeds them (or keep to the player's seed); only the cosmetic
    // flashing differs from run to run.
    Random rules;
    if (seed.seed) rules.fix_seed(*seed.seed);
    Random flashing{
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    GraphicsPlatform platform{{console, backend, backend, rules, flashing, printer, files},
                              graphics};

    ProgramEnd end;
    try {
        run_program(platform, *rule_set);
    } catch (const ProgramEnd& e) {
        end = e;
    }
    backend.shut_down();
    // However the run ended, the working files it left go with it.
    files.remove_working_files();
    if (!end.report.empty()) std::fprintf(stderr, "%s\n", end.report.c_str());
    return end.status;
}

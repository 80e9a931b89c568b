// The graphics edition: the SDL window, the console echoed on the terminal,
// the printer and the current directory, handed to the program's shell.
#include <cstdio>
#include <string>

#include "backends/cups/system_printer.h"
#include "backends/sdl/sdl_backend.h"
#include "backends/sdl/stop_signals.h"
#include "graphics/shell/shell_screens.h"
#include "platform/platform.h"
#include "programs/settings/command_line.h"
#include "programs/settings/settings.h"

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
    // The settings are settled before the window opens, so that a refusal
    // leaves nothing behind; a refusal is a usage error.
    const SettingsRead read = read_settings();
    for (const std::string& refusal : read.refusals)
        std::fprintf(stderr, "herogen: %s\n", refusal.c_str());
    if (!read.refusals.empty()) return 2;
    const ProgramSettings& settings = read.settings;
    SdlBackend backend;
    GraphicsLayer graphics{backend};
    backend.attach(graphics);
    Console console;
    console.set_sink(&backend);
    SystemPrinter printer{settings.printer};
    Random rules = rules_random(settings);
    Random flashing = flashing_random();
    GraphicsPlatform platform{{.console = console,
                               .keyboard = backend,
                               .clock = backend,
                               .random = rules,
                               .flashing = flashing,
                               .printer = printer,
                               .files = files},
                              graphics};

    ProgramEnd end;
    try {
        run_program(platform, settings.rules);
    } catch (const ProgramEnd& e) {
        end = e;
    }
    backend.shut_down();
    // However the run ended, the working files it left go with it.
    files.remove_working_files();
    if (!end.report.empty()) std::fprintf(stderr, "%s\n", end.report.c_str());
    return end.status;
}

#pragma once
// What both programs do with their arguments. With none the program starts
// as usual; --help and --version answer on standard output and end the run;
// anything else is a usage error. The answers come before any window or
// terminal is opened, so they work from scripts and package checks.
#include <cstdio>
#include <optional>
#include <string_view>

namespace vellamor {

struct ProgramUsage {
    const char* program;  // the command's name, as the user types it
    const char* help;     // the --help text, ending in a line end
};

// The exit status when the arguments end the run before it starts, or
// nothing when the program should go on and start.
inline std::optional<int> answer_arguments(int argc, char** argv, const ProgramUsage& usage) {
    if (argc <= 1) return std::nullopt;
    const std::string_view argument = argv[1];
    const bool answer = argument == "--help" || argument == "--version";
    if (answer && argc == 2) {
        if (argument == "--help")
            std::fputs(usage.help, stdout);
        else
            std::printf("%s (Vellamor) %s\n", usage.program, VELLAMOR_PACKAGE_VERSION);
        // A closed or full standard output must not pass for an answer given.
        if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
            std::fprintf(stderr, "%s: cannot write to standard output\n", usage.program);
            return 1;
        }
        return 0;
    }
    // "--help extra" is blamed on the extra argument, anything else on the first.
    const std::string_view unexpected = answer ? std::string_view{argv[2]} : argument;
    std::fprintf(stderr, "%s: unexpected argument '%.*s'\nTry '%s --help' for more information.\n",
                 usage.program, static_cast<int>(unexpected.size()), unexpected.data(),
                 usage.program);
    return 2;
}

}  // namespace vellamor

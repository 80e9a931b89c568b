#pragma once
// What the programs do with their arguments. With none the program starts
// as usual; --help (-h) and --version (-V) alone answer on standard output
// and end the run; anything else, an argument after them included, is a
// usage error. The answers come before any window or terminal is opened,
// so they work from scripts and package checks. vellamor reads its first
// argument with asked_answer too.
#include <cstdio>
#include <optional>
#include <string_view>

namespace vellamor {

struct ProgramUsage {
    const char* program;  // the command's name, as the user types it
    const char* help;     // the --help text, ending in a line end
};

enum class Answer { none, help, version };

// Whether `argument` asks for the help or the version.
inline Answer asked_answer(std::string_view argument) {
    if (argument == "--help" || argument == "-h") return Answer::help;
    if (argument == "--version" || argument == "-V") return Answer::version;
    return Answer::none;
}

// The exit status when the arguments end the run before it starts, or
// nothing when the program should go on and start.
inline std::optional<int> answer_arguments(int argc, char** argv, const ProgramUsage& usage) {
    if (argc <= 1) return std::nullopt;
    const std::string_view argument = argv[1];
    const Answer asked = asked_answer(argument);
    const bool answer = asked != Answer::none;
    if (answer && argc == 2) {
        if (asked == Answer::help)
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

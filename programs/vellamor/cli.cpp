/*
 * Takes the program's arguments to a subcommand and turns the outcome into an exit status. run
 * answers requests about the whole program first, then finds the command in the table, looks for a
 * help option, has an interrupted save recovered and only then calls the command's function.
 * Commands report trouble by throwing UsageError or Failure, which are caught here and written to
 * err.
 */
#include "programs/vellamor/cli.h"

#include <string_view>

#include "platform/files.h"
#include "platform/stop_request.h"
#include "programs/command_line.h"
#include "programs/vellamor/commands.h"
#include "programs/vellamor/help_texts.h"
#include "rules/version.h"

namespace vellamor::cli {

namespace {

struct Command {
    std::string_view name;
    int (*run)(Arguments&, std::ostream&);
    const char* help;
};

// Lookup and each command's help come from this table; the list of names in the message of help is
// written out by hand and has to be kept in step with it.
constexpr Command commands[] = {
    {"roll", roll_command, roll_help},    {"advance", advance_command, advance_help},
    {"show", show_command, show_help},    {"export", export_command, export_help},
    {"print", print_command, print_help},
};

const Command* find_command(std::string_view name) {
    for (const Command& c : commands)
        if (c.name == name) return &c;
    return nullptr;
}

bool asks_help(std::string_view a) {
    return a == "-h" || a == "--help";
}

int help(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() < 2) {
        out << general_help;
        return status_ok;
    }
    if (const Command* c = find_command(args[1])) {
        out << c->help;
        return status_ok;
    }
    err << "vellamor: no help for '" << escaped(args[1])
        << "'; the commands are roll, advance, show, export, print\n";
    return status_usage;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        std::string_view rules_variable) {
    if (args.empty()) {
        err << "vellamor: a command is missing\n" << general_help;
        return status_usage;
    }
    const std::string& first = args[0];
    if (const Answer asked = asked_answer(first); asked != Answer::none) {
        if (args.size() > 1) {
            err << "vellamor: unexpected argument '" << escaped(args[1]) << "' after " << first
                << "\nTry 'vellamor --help'.\n";
            return status_usage;
        }
        if (asked == Answer::help)
            out << general_help;
        else
            out << "vellamor " << graphics_version << "\n";
        return status_ok;
    }
    if (first == "help") return help(args, out, err);
    const Command* command = find_command(first);
    if (command == nullptr) {
        err << "vellamor: unknown command '" << escaped(first) << "'\n"
            << "Try 'vellamor --help'.\n";
        return status_usage;
    }
    std::vector<std::string> rest(args.begin() + 1, args.end());
    // A help option anywhere before "--" wins, even where it stands as another option's value, and
    // the command doesn't run. After "--" the same text is left to the command.
    for (const std::string& a : rest) {
        if (a == "--") break;
        if (asks_help(a)) {
            out << command->help;
            return status_ok;
        }
    }
    // A save that a kill or a power loss cut short is made whole first.
    DirectoryFiles(".").recover_interrupted_save();
    // first refers into args, not rest, so it stays valid for the messages after rest is moved
    // away.
    Arguments arguments(first, std::move(rest));
    arguments.rules_variable = rules_variable;
    try {
        return command->run(arguments, out);
    } catch (const UsageError& e) {
        // Output the command had already written goes out before the message.
        out.flush();
        err << "vellamor " << first << ": " << escaped(e.message) << "\n"
            << "Try 'vellamor help " << first << "'.\n";
        return status_usage;
    } catch (const Failure& e) {
        out.flush();
        // The message comes before the signal check, so a stopped run still says what failed;
        // signal 2 then gives 130.
        err << "vellamor " << first << ": " << escaped(e.message) << "\n";
        // A stop signal ends the run as the signal asks (main raises it again).
        if (const int signal_number = stop_request::noted(); signal_number != 0)
            return 128 + signal_number;
        return status_failed;
    }
}

}  // namespace vellamor::cli

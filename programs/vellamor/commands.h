#pragma once
// The subcommands. Each takes its arguments and returns the exit status;
// bad usage throws UsageError and other failures Failure (cli_support.h).

#include <ostream>

#include "programs/vellamor/cli_support.h"

namespace vellamor::cli {

int roll_command(Arguments& args, std::ostream& out);
int advance_command(Arguments& args, std::ostream& out);
int show_command(Arguments& args, std::ostream& out);
int export_command(Arguments& args, std::ostream& out);
int print_command(Arguments& args, std::ostream& out);

}  // namespace vellamor::cli

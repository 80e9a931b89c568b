// vellamor: the command-line companion of herogen and herogen-text.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "programs/vellamor/cli.h"
#include "rules/rule_set.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const char* rules = std::getenv(vellamor::rule_set_variable);
    const int status = vellamor::cli::run(args, std::cout, std::cerr, rules ? rules : "");
    std::cout.flush();
    // A full disk or a closed pipe on standard output is a failure, not a success.
    if (!std::cout) {
        std::cerr << "vellamor: writing to standard output failed\n";
        return status == 0 ? 1 : status;
    }
    return status;
}

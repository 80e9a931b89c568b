// vellamor: the command-line companion of herogen and herogen-text.
#include <iostream>
#include <string>
#include <vector>

#include "programs/settings/settings.h"
#include "programs/vellamor/cli.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string rules =
        vellamor::environment_setting(vellamor::setting::rules).value.value_or("");
    const int status = vellamor::cli::run(args, std::cout, std::cerr, rules);
    std::cout.flush();
    // A full disk or a closed pipe on standard output is a failure, not a success.
    if (!std::cout) {
        std::cerr << "vellamor: writing to standard output failed\n";
        return status == 0 ? 1 : status;
    }
    return status;
}

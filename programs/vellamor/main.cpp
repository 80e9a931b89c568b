// vellamor: the command-line companion of herogen and herogen-text.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/stop_request.h"
#include "programs/vellamor/cli.h"
#include "rules/rule_set.h"

namespace {

constexpr int stop_signals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

extern "C" void note_stop(int signal_number) {
    // A second stop does not wait: whatever save it cuts short is made
    // whole by the next start of any of the programs.
    if (vellamor::stop_request::noted() != 0) ::_exit(128 + signal_number);
    vellamor::stop_request::note(signal_number);
}

// A stop signal is noted and ends the run between two characters of a
// batch, or cuts a wait for a printer short, so that no character is left
// half written. Without SA_RESTART, a write to a stalled standard output
// returns at once too. A signal ignored at the start (nohup) stays ignored.
void take_stop_signals() {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = note_stop;
    for (const int s : stop_signals) {
        struct sigaction before {};
        if (sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(s, &action, nullptr);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    vellamor::stop_request::wake_fd();  // made before any signal can want it
    take_stop_signals();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const char* rules = std::getenv(vellamor::rule_set_variable);
    const int status = vellamor::cli::run(args, std::cout, std::cerr, rules ? rules : "");
    std::cout.flush();
    // Ended by a signal: the caller (a shell's loop, say) is told so. A
    // SIGQUIT is not raised again, as its core dump would be left behind.
    if (const int signal_number = vellamor::stop_request::noted(); signal_number != 0) {
        if (signal_number != SIGQUIT) {
            ::signal(signal_number, SIG_DFL);
            ::raise(signal_number);
        }
        return 128 + signal_number;
    }
    // A full disk or a closed pipe on standard output is a failure, not a success.
    if (!std::cout) {
        std::cerr << "vellamor: writing to standard output failed\n";
        return status == 0 ? 1 : status;
    }
    return status;
}

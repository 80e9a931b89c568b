/*
 * Picks a printer for each printout and forwards the job calls to it. A printer named at
 * construction serves every printout; otherwise begin_job searches afresh, and current_ carries
 * its choice to the later calls. If nothing is found, current_ is null and no_printer_ holds the
 * reason.
 */
#include "backends/cups/system_printer.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/io_error.h"

namespace vellamor {

namespace {
constexpr std::string_view queue_prefix = "cups:";
}  // namespace

std::string SystemPrinter::chosen_in_environment() {
    const char* chosen = std::getenv("HEROGEN_PRINTER");
    return chosen == nullptr ? std::string{} : std::string{chosen};
}

SystemPrinter::SystemPrinter(std::string_view chosen) {
    // "cups:laser" selects the queue "laser"; "cups:" alone leaves an empty name, which means the
    // default destination.
    if (chosen.starts_with(queue_prefix))
        fixed_ = std::make_unique<CupsPrinter>(std::string(chosen.substr(queue_prefix.size())));
    else if (!chosen.empty())
        fixed_ = std::make_unique<DevicePrinter>(std::string(chosen));
}

int SystemPrinter::begin_job(std::string_view title_utf8) {
    no_printer_.clear();
    if (fixed_ != nullptr) {
        current_ = fixed_.get();
    } else if (CupsPrinter::has_default_destination()) {
        current_ = &default_destination_;
    } else if (parallel_ != nullptr || ::access(DevicePrinter::parallel_port, F_OK) == 0) {
        if (parallel_ == nullptr)
            parallel_ = std::make_unique<DevicePrinter>(DevicePrinter::parallel_port);
        current_ = parallel_.get();
    } else {
        // The cause, short enough for the command box; the hint is the caller's.
        current_ = nullptr;
        no_printer_ = CupsPrinter::server_answers() ? "No default printer" : "No print server";
        return io_error::not_ready;
    }
    return current_->begin_job(title_utf8);
}

int SystemPrinter::write_line(std::string_view line) {
    // current_ is also null before the first begin_job.
    return current_ == nullptr ? io_error::not_ready : current_->write_line(line);
}

int SystemPrinter::end_job() {
    return current_ == nullptr ? io_error::not_ready : current_->end_job();
}

std::string SystemPrinter::failure_reason() const {
    return current_ == nullptr ? no_printer_ : current_->failure_reason();
}

}  // namespace vellamor

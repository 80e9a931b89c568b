#pragma once
// Printing through the system's print server (CUPS): one job for each
// printout, sent as UTF-8 plain text so that any queue can print it.

#include <string>
#include <string_view>

#include "platform/printer.h"

namespace vellamor {

class CupsPrinter : public Printer {
  public:
    // `queue`: the destination's name, or empty for the user's default destination.
    explicit CupsPrinter(std::string queue);

    // Whether the print server answers and names a default destination.
    static bool has_default_destination();
    // Whether a print server answers at all.
    static bool server_answers();

    int begin_job(std::string_view title_utf8) override;
    // Keeps the line until end_job; the line and block characters become
    // their Unicode forms and each line ends with LF, as plain text does here.
    int write_line(std::string_view line) override;
    // Sends the job when the queue can print it now; a queue that is stopped,
    // refuses jobs or is out of paper is not sent to.
    int end_job() override;
    std::string failure_reason() const override { return reason_; }

  private:
    int fail(int code, std::string reason);

    std::string queue_;
    std::string title_;
    std::string text_;
    std::string reason_;
};

// What a queue's state says about a job sent now: 0 when it would print, else
// the io_error code, with a reason for the command box in `reason`. The texts
// are the destination's "printer-state", "printer-state-reasons" and
// "printer-is-accepting-jobs" attributes (empty when not known).
int queue_refusal(std::string_view state, std::string_view state_reasons,
                  std::string_view accepting_jobs, std::string& reason);

}  // namespace vellamor

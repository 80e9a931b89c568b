#pragma once
// The printer a player means, chosen in one place, in this order:
// HEROGEN_PRINTER naming a file or device ("cups:QUEUE" naming a print
// queue), else the print server's default destination, else the parallel
// printer /dev/lp0 where it exists.

#include <memory>
#include <string>
#include <string_view>

#include "backends/cups/cups_printer.h"
#include "platform/printer.h"

namespace vellamor {

class SystemPrinter : public Printer {
  public:
    // `chosen`: the value of HEROGEN_PRINTER (empty when unset; the programs
    // read it with their other settings, programs/settings/). A file or
    // device is opened here, once for the run; the default destination is
    // looked for at each printout, so a print server started later is found.
    explicit SystemPrinter(std::string_view chosen);

    int begin_job(std::string_view title_utf8) override;
    int write_line(std::string_view line) override;
    int end_job() override;
    std::string failure_reason() const override;

  private:
    std::unique_ptr<Printer> fixed_;  // what HEROGEN_PRINTER names
    CupsPrinter default_destination_{""};
    std::unique_ptr<Printer> parallel_;  // /dev/lp0, opened when first needed
    Printer* current_ = nullptr;         // the printer of the printout under way
};

}  // namespace vellamor

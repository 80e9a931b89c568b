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
    // `chosen`: the value of HEROGEN_PRINTER (empty when unset). A file or
    // device is opened here, once for the run; the default destination is
    // looked for at each printout, so a print server started later is found.
    explicit SystemPrinter(std::string_view chosen);
    // Reads HEROGEN_PRINTER.
    static std::string chosen_in_environment();

    int begin_job(std::string_view title_utf8) override;
    int write_line(std::string_view line) override;
    int end_job() override;
    std::string failure_reason() const override;
    // Whether the last printout failed for want of any printer: no
    // HEROGEN_PRINTER, no default destination and no parallel printer.
    // The reason then says which ("No print server", "No default printer").
    bool found_no_printer() const { return current_ == nullptr && !no_printer_.empty(); }
    // What a message with room for it adds when no printer was found.
    static constexpr const char* hint = "set HEROGEN_PRINTER to a file, a device or cups:QUEUE";

  private:
    std::unique_ptr<Printer> fixed_;  // what HEROGEN_PRINTER names
    CupsPrinter default_destination_{""};
    std::unique_ptr<Printer> parallel_;  // /dev/lp0, opened when first needed
    Printer* current_ = nullptr;         // the printer of the printout under way
    std::string no_printer_;             // why none was found, when none was
};

}  // namespace vellamor

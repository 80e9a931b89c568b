#pragma once
// The printer in a web browser: the lines go to the page, which holds them
// until the program next waits (a printout is sent line after line without
// a pause), then shows them on a print page in a monospace font, opens the
// browser's print dialog and offers the same text as a download.

#include "platform/printer.h"

namespace vellamor {

class WebPrinter : public Printer {
  public:
    int write_line(std::string_view line) override;
};

}  // namespace vellamor

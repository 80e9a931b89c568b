/*
 * Turns each printed line from code page 437 into UTF-8 and hands it to the page's script,
 * reporting success every time.
 */
#include "backends/web/web_printer.h"

#include <emscripten.h>

#include <string>

#include "platform/cp437.h"
#include "platform/io_error.h"

namespace vellamor {

namespace {
EM_JS(void, page_printer_line, (const char* utf8),
      { Module.page.printerLine(UTF8ToString(utf8)); });
}  // namespace

int WebPrinter::write_line(std::string_view line) {
    page_printer_line(cp437_to_utf8(line).c_str());
    return io_error::ok;
}

}  // namespace vellamor

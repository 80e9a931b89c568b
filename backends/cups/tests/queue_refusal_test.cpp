// What a queue's state says about a job sent now.

#include <gtest/gtest.h>

#include <string>

#include "backends/cups/cups_printer.h"
#include "platform/io_error.h"

namespace vellamor {
namespace {

// The third row checks precedence: the queue is stopped and lacks paper, and paper must win. The
// last row has all attributes unknown, which must not hold a job back.
TEST(CupsPrinting, TheQueueStateDecidesBeforeAJobIsSent) {
    struct Case {
        const char* state;
        const char* reasons;
        const char* accepting;
        int code;
        const char* reason;
    };
    for (const Case& c :
         {Case{"3", "none", "true", io_error::ok, ""},
          Case{"4", "media-empty-error", "true", io_error::out_of_paper, "Out of paper"},
          Case{"5", "media-needed,paused", "true", io_error::out_of_paper, "Out of paper"},
          Case{"5", "paused", "true", io_error::not_ready, "Print queue stopped"},
          Case{"3", "none", "false", io_error::not_ready, "Queue refused job"},
          Case{"", "", "", io_error::ok, ""}}) {
        // Names the failing row, since all rows share the two expectations below.
        SCOPED_TRACE(std::string(c.state) + " " + c.reasons + " " + c.accepting);
        // Fresh for each row, so the ok rows also show that the reason stays untouched.
        std::string reason;
        EXPECT_EQ(queue_refusal(c.state, c.reasons, c.accepting, reason), c.code);
        EXPECT_EQ(reason, c.reason);
    }
}

}  // namespace
}  // namespace vellamor

/*
 * Draws and clears the progress line of a long run. The constructor starts the clock, advance
 * redraws when enough time has passed, and finish wipes the line if one was drawn. When progress
 * is not shown, the clock is never read.
 */
#include "programs/vellamor/progress.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace vellamor::cli {

namespace {

// Works from the right so that earlier insertions do not shift later ones: 1234567 becomes
// 1234,567 and then 1,234,567. The number must not be negative.
std::string grouped(long long n) {
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// "0:07", "12:34", "1:02:03".
std::string duration(long long seconds) {
    const long long h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    char text[32];
    if (h > 0)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", h, m, s);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", m, s);
    return text;
}

// Erases from the cursor to the end of the terminal's line.
constexpr const char* erase_line = "\x1b[K";

}  // namespace

std::string progress_line(long long done, long long total, double elapsed_s) {
    std::string line = grouped(done) + " of " + grouped(total) + " characters";
    // Without time or characters there is no rate to divide by.
    if (elapsed_s <= 0 || done <= 0) return line;
    const double rate = static_cast<double>(done) / elapsed_s;
    line += ", " + grouped(std::llround(rate)) + " a second";
    // With 500 of 2000 done in 2 seconds the rate is 250, and the remaining 1500 take 6 seconds,
    // shown as 0:06.
    const double left_s = static_cast<double>(total - done) / rate;
    line += ", " + duration(std::llround(std::ceil(left_s))) + " left";
    return line;
}

Progress::Progress(std::ostream& err, bool shown, long long total, std::function<double()> now_s)
    : err_(err), shown_(shown), total_(total), now_s_(std::move(now_s)) {
    if (!shown_) return;
    start_s_ = now_s_();
    next_s_ = start_s_ + first_after_s;
}

void Progress::advance(long long done) {
    if (!shown_ || done >= total_) return;
    const double now = now_s_();
    if (now < next_s_) return;
    // Counted from now, so a slow stretch is not followed by a burst of redraws.
    next_s_ = now + every_s;
    // The rest of the line is erased after the text, or a shorter line would leave the tail of a
    // longer one.
    err_ << '\r' << "vellamor: " << progress_line(done, total_, now - start_s_) << erase_line
         << std::flush;
    drawn_ = true;
}

void Progress::finish() {
    if (!drawn_) return;
    err_ << '\r' << erase_line << std::flush;
    drawn_ = false;
}

}  // namespace vellamor::cli

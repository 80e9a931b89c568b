#pragma once
// A long run's progress on standard error: how many characters are made, how
// fast, and how long the rest will take, redrawn on one line of a terminal.
// Nothing is written when standard error is not a terminal, nor for a run
// that ends before the first redraw is due.

#include <functional>
#include <ostream>
#include <string>

namespace vellamor::cli {

// "12,345 of 1,000,000 characters, 98,765 a second, 0:10 left".
std::string progress_line(long long done, long long total, double elapsed_s);

class Progress {
  public:
    // `now_s`: seconds on a clock that never goes back.
    Progress(std::ostream& err, bool shown, long long total, std::function<double()> now_s);
    ~Progress() { finish(); }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // `done` characters are made; cheap enough to call after each one.
    void advance(long long done);
    // Clears the line, once.
    void finish();

    static constexpr double first_after_s = 0.5;  // a short run shows nothing
    static constexpr double every_s = 0.25;

  private:
    std::ostream& err_;
    bool shown_;
    long long total_;
    std::function<double()> now_s_;
    double start_s_ = 0, next_s_ = 0;
    bool drawn_ = false;
};

}  // namespace vellamor::cli

#include "backends/terminal/terminal.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>

#include "backends/terminal/ending_signals.h"
#include "backends/terminal/terminal_keys.h"
#include "backends/terminal/terminal_type.h"
#include "platform/program_end.h"

// Last, so that its macros cannot touch the declarations above.
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace vellamor {
namespace {

bool codeset_is_utf8() {
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

// How long the bytes after an ESC may take to come and still be one key
// with it (an Alt combination or a sequence); a lone ESC is Escape after it.
constexpr auto escape_delay = std::chrono::milliseconds(25);

bool terminal_too_small() {
    return LINES < Console::rows || COLS < Console::columns;
}

std::string terminal_name() {
    const char* term = std::getenv("TERM");
    return term != nullptr ? term : "";
}

// NO_COLOR set to anything but an empty text asks for no colours at all.
bool colours_refused() {
    const char* no_colour = std::getenv("NO_COLOR");
    return no_colour != nullptr && no_colour[0] != 0;
}

}  // namespace

Terminal::Terminal(Console& console) : console_(console) {
    console_.set_sink(this);
}

Terminal::~Terminal() {
    stop();
    console_.set_sink(nullptr);
}

std::string Terminal::start() {
    if (started_) return {};
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0)
        return "standard input and output must be a terminal";

    std::setlocale(LC_ALL, "");
    unicode_ = codeset_is_utf8();
    if (!unicode_ && std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr) unicode_ = codeset_is_utf8();

    const std::string term = terminal_name();
    if (term.empty()) return "TERM is not set, so the terminal's type is unknown";
    const TerminalType type = look_up_terminal_type();
    if (!type.found) return "cannot use the terminal type \"" + term + "\"";
    if (!type.places_cursor)
        return "the terminal type \"" + term +
               "\" cannot place the cursor, so no screen can be drawn";

    // Before the screen is set up, so that curses leaves these signals to us.
    ending_signals::take_over(type.restore);
    screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr) {
        ending_signals::give_back();
        return "cannot use the terminal type \"" + term + "\"";
    }
    set_term(screen_);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    // Input is read and decoded here, not by curses; the keypad is switched
    // to the mode whose sequences the terminal type names.
    keypad(stdscr, TRUE);
    decoder_ = KeyDecoder(unicode_);
    for (int code = KEY_MIN; code <= KEY_MAX; ++code) {
        const PcKey key = decode_terminal_key(true, static_cast<std::uint32_t>(code));
        if (key.count == 0) continue;
        for (int i = 0;; ++i) {
            char* bytes = keybound(code, i);
            if (bytes == nullptr) break;
            decoder_.add_sequence(bytes, key);
            std::free(bytes);
        }
    }
    curs_set(1);
    colours_ = !colours_refused() && has_colors() && start_color() == OK;
    if (colours_) {
        // With pair 0 as the terminal's own colours, curses ends each
        // refresh with a plain attribute reset instead of a colour change
        // to white on black; every cell then names its pair, so the PC's
        // colours stay exact.
        default_pair_free_ = use_default_colors() == OK;
        depth_ = COLORS >= 256  ? ColourDepth::xterm256
                 : COLORS >= 16 ? ColourDepth::sixteen
                                : ColourDepth::eight;
        pair_limit_ = std::min(COLOR_PAIRS - 1, 32767);
    } else {
        depth_ = ColourDepth::none;
    }
    pairs_.clear();
    typed_.clear();
    shown_valid_ = false;
    started_ = true;
    return {};
}

void Terminal::stop() {
    if (!started_) return;
    started_ = false;
    // Keys typed during the last pause belong to nobody; keep them from the shell.
    flushinp();
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    ending_signals::give_back();
}

void Terminal::leave_screen_on_terminal() const {
    // On a smaller terminal the rows would wrap into a jumble.
    winsize size{};
    const bool size_known = ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row != 0;
    if (size_known && (size.ws_row < Console::rows || size.ws_col < Console::columns)) return;
    std::string text = console_as_terminal_text(console_, depth_, unicode_);
    // The screen stays where it stood: a line end after its last row would
    // scroll a terminal of its height. A taller one gets the shell's prompt
    // on the row below; on one of its height the prompt itself starts the
    // next line.
    if (!size_known || size.ws_row > Console::rows) text += "\r\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

int Terminal::read_key() {
    for (;;) {
        present();
        if (terminal_too_small()) {
            take_input_at_notice(-1);
            continue;
        }
        if (!typed_.empty()) break;
        take_input(-1);
    }
    const int code = typed_.front();
    typed_.pop_front();
    return code;
}

bool Terminal::key_pressed() {
    present();
    if (terminal_too_small()) {
        take_input_at_notice(0);
        return false;
    }
    if (typed_.empty()) take_input(0);
    return !typed_.empty();
}

void Terminal::delay_ms(int ms) {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::milliseconds(std::max(ms, 0));
    for (;;) {
        present();
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - clock::now());
        if (left.count() <= 0) return;
        // A pause runs its time on the size notice too: the exit screen
        // still ends the run by itself.
        if (terminal_too_small())
            take_input_at_notice(static_cast<int>(left.count()));
        else
            take_input(static_cast<int>(left.count()));
    }
}

TimeOfDay Terminal::time_of_day() {
    return local_time_of_day();
}

void Terminal::bell() {
    if (started_) beep();
}

void Terminal::take_input(int timeout_ms) {
    if (!started_) return;
    using clock = std::chrono::steady_clock;
    const auto until = [](clock::time_point t) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(t - clock::now()).count();
        return static_cast<int>(std::clamp<long long>(left, 0, 1 << 30));
    };
    const auto deadline = clock::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
    for (;;) {
        if (const int signal_number = ending_signals::pending(); signal_number != 0)
            end_program(128 + signal_number);
        if (ending_signals::take_resized()) {
            follow_size_change();
            return;  // the caller paints the screen anew
        }
        int wait_ms = timeout_ms < 0 ? -1 : until(deadline);
        if (decoder_.waiting()) {
            const int escape_ms = until(escape_deadline_);
            wait_ms = wait_ms < 0 ? escape_ms : std::min(wait_ms, escape_ms);
        }
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = ending_signals::wait(&input, 1, wait_ms);
        if (ready < 0) {
            if (errno == EINTR || ending_signals::pending() != 0) continue;
            end_program(1, "herogen-text: the terminal has gone");
        }
        if (ready > 0) {
            if (!read_bytes()) end_program(1, "herogen-text: the terminal has gone");
        } else if (decoder_.waiting() && clock::now() >= escape_deadline_) {
            std::vector<int> codes;
            decoder_.time_out(codes);
            queue(codes);
        }
        if (!typed_.empty()) return;
        if (timeout_ms >= 0 && clock::now() >= deadline) return;
    }
}

bool Terminal::read_bytes() {
    char bytes[256];
    const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    if (count <= 0) return false;
    std::vector<int> codes;
    decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(count)), codes);
    if (decoder_.waiting()) escape_deadline_ = std::chrono::steady_clock::now() + escape_delay;
    queue(codes);
    return true;
}

void Terminal::queue(const std::vector<int>& codes) {
    typed_.insert(typed_.end(), codes.begin(), codes.end());
}

void Terminal::follow_size_change() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resize_term(size.ws_row, size.ws_col);
    shown_valid_ = false;
}

void Terminal::present() {
    if (!started_) return;
    if (terminal_too_small()) {
        werase(stdscr);
        mvwaddstr(stdscr, 0, 0, "Please enlarge the terminal to at least 80 x 25.");
        wrefresh(stdscr);
        shown_valid_ = false;  // the screen is painted whole once it fits again
        return;
    }
    if (shown_valid_ && console_.version() == shown_version_) return;
    paint_changes();
}

void Terminal::take_input_at_notice(int timeout_ms) {
    // Keys typed at the notice are not meant for the screen behind it.
    const std::size_t before = typed_.size();
    take_input(timeout_ms);
    typed_.resize(before);
}

short Terminal::colour_pair(int fg, int bg) {
    const int f = terminal_colour(fg, depth_);
    const int b = terminal_colour(bg, depth_);
    // Pair 0 is fixed to white on black at the lower depths, unless it is
    // the terminal's own colours (which need not be the PC's).
    if (!default_pair_free_ && depth_ != ColourDepth::xterm256 && f == COLOR_WHITE &&
        b == COLOR_BLACK)
        return 0;
    const int key = f * 256 + b;
    if (const auto found = pairs_.find(key); found != pairs_.end()) return found->second;
    // A screen with more colour pairs than the terminal has (never the case
    // on these screens) shows the rest in the terminal's own colours.
    if (static_cast<int>(pairs_.size()) >= pair_limit_) return 0;
    const auto pair = static_cast<short>(pairs_.size() + 1);
    init_pair(pair, static_cast<short>(f), static_cast<short>(b));
    pairs_.emplace(key, pair);
    return pair;
}

void Terminal::paint_changes() {
    if (!shown_valid_) clearok(stdscr, TRUE);
    for (int row = 1; row <= Console::rows; ++row) {
        for (int column = 1; column <= Console::columns; ++column) {
            const Cell& cell = console_.cell(column, row);
            Cell& shown =
                shown_[static_cast<std::size_t>((row - 1) * Console::columns + column - 1)];
            const std::size_t at =
                static_cast<std::size_t>((row - 1) * Console::columns + column - 1);
            const bool marked = console_.highlighted(column, row);
            if (shown_valid_ && shown == cell && shown_marks_[at] == marked) continue;
            shown = cell;
            shown_marks_[at] = marked;

            wchar_t glyph[2] = {static_cast<wchar_t>(terminal_glyph(cell.ch, unicode_)), 0};
            if (unicode_ && wcwidth(glyph[0]) != 1)
                glyph[0] = static_cast<wchar_t>(terminal_glyph(cell.ch, false));
            attr_t attributes = A_NORMAL;
            short pair = 0;
            if (colours_) {
                pair = colour_pair(cell.fg, cell.bg);
                if (bright_by_bold(cell.fg, depth_)) attributes |= A_BOLD;
            } else if (marked) {
                attributes |= A_REVERSE;  // without colours the mark shows the highlight
            }
            cchar_t shown_char{};
            setcchar(&shown_char, glyph, attributes, pair, nullptr);
            // The bottom-right cell reports an error (the cursor cannot move
            // on) but is drawn all the same.
            mvwadd_wch(stdscr, row - 1, column - 1, &shown_char);
        }
    }
    shown_valid_ = true;
    shown_version_ = console_.version();
    wmove(stdscr, console_.cursor_row() - 1, console_.cursor_column() - 1);
    wrefresh(stdscr);
}

}  // namespace vellamor

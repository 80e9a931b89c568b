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

#include "platform/program_end.h"
#include "backends/terminal/terminal_keys.h"

// Last, so that its macros cannot touch the declarations above.
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace vellamor {
namespace {

// The signals that end the run (Ctrl-C, Ctrl-\, a kill, a hang-up). They
// are blocked except while the program waits for input, so one that arrives
// while the screen is being painted waits for the next wait and is never
// lost between a test and a wait; the run then ends through `stop`, which
// gives the terminal back its modes.
constexpr std::array<int, 4> ending_signals{SIGINT, SIGQUIT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t pending_signal = 0;

extern "C" void note_signal(int signal_number) { pending_signal = signal_number; }

struct SavedSignals {
    std::array<struct sigaction, ending_signals.size()> actions{};
    sigset_t mask{};
    sigset_t wait_mask{};  // the mask while waiting: the ending signals let through
};
SavedSignals saved_signals;

void take_over_signals() {
    pending_signal = 0;
    sigset_t block;
    sigemptyset(&block);
    for (int s : ending_signals) sigaddset(&block, s);
    sigprocmask(SIG_BLOCK, &block, &saved_signals.mask);
    saved_signals.wait_mask = saved_signals.mask;
    for (int s : ending_signals) sigdelset(&saved_signals.wait_mask, s);

    struct sigaction action {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a wait returns on the signal
    for (std::size_t i = 0; i < ending_signals.size(); ++i)
        sigaction(ending_signals[i], &action, &saved_signals.actions[i]);
}

void give_back_signals() {
    sigprocmask(SIG_SETMASK, &saved_signals.mask, nullptr);
    for (std::size_t i = 0; i < ending_signals.size(); ++i)
        sigaction(ending_signals[i], &saved_signals.actions[i], nullptr);
}

void end_on_signal() {
    if (pending_signal != 0) end_program(128 + pending_signal);
}

bool codeset_is_utf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

// Polls that report input but yield no key in a row before the terminal
// counts as gone (a hung-up line keeps reporting input forever).
constexpr int empty_wakeup_limit = 100;

struct KeySequence {
    const char* bytes;
    int curses_code;
};

// What the common terminals send for the keys the screens use. A terminal
// type that does not match the terminal (TERM=linux in an xterm, say) knows
// only some of them; an unknown one would arrive as Escape and some letters,
// and Escape ends the main menu. Each is added only where the terminal type
// has no meaning of its own for it.
constexpr std::array<KeySequence, 44> common_key_sequences{{
    {"\033OP", KEY_F(1)},    {"\033OQ", KEY_F(2)},    {"\033OR", KEY_F(3)},
    {"\033OS", KEY_F(4)},    {"\033[11~", KEY_F(1)},  {"\033[12~", KEY_F(2)},
    {"\033[13~", KEY_F(3)},  {"\033[14~", KEY_F(4)},  {"\033[[A", KEY_F(1)},
    {"\033[[B", KEY_F(2)},   {"\033[[C", KEY_F(3)},   {"\033[[D", KEY_F(4)},
    {"\033[[E", KEY_F(5)},   {"\033[15~", KEY_F(5)},  {"\033[17~", KEY_F(6)},
    {"\033[18~", KEY_F(7)},  {"\033[19~", KEY_F(8)},  {"\033[20~", KEY_F(9)},
    {"\033[21~", KEY_F(10)}, {"\033[23~", KEY_F(11)}, {"\033[24~", KEY_F(12)},
    {"\033[A", KEY_UP},      {"\033[B", KEY_DOWN},    {"\033[C", KEY_RIGHT},
    {"\033[D", KEY_LEFT},    {"\033OA", KEY_UP},      {"\033OB", KEY_DOWN},
    {"\033OC", KEY_RIGHT},   {"\033OD", KEY_LEFT},    {"\033[H", KEY_HOME},
    {"\033OH", KEY_HOME},    {"\033[1~", KEY_HOME},   {"\033[7~", KEY_HOME},
    {"\033[F", KEY_END},     {"\033OF", KEY_END},     {"\033[4~", KEY_END},
    {"\033[8~", KEY_END},    {"\033[5~", KEY_PPAGE},  {"\033[6~", KEY_NPAGE},
    {"\033[2~", KEY_IC},     {"\033[3~", KEY_DC},     {"\033OM", KEY_ENTER},
    {"\033[E", KEY_B2},      {"\033OE", KEY_B2},
}};

void add_common_key_sequences() {
    for (const KeySequence& k : common_key_sequences) {
        if (key_defined(k.bytes) == 0) define_key(k.bytes, k.curses_code);
    }
}

bool terminal_too_small() { return LINES < Console::rows || COLS < Console::columns; }

}  // namespace

Terminal::Terminal(Console& console) : console_(console) { console_.set_sink(this); }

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

    take_over_signals();
    screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr) {
        give_back_signals();
        const char* term = std::getenv("TERM");
        return std::string("cannot use the terminal type \"") + (term != nullptr ? term : "") +
               "\"";
    }
    set_term(screen_);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    add_common_key_sequences();
    set_escdelay(25);
    curs_set(1);
    colours_ = has_colors();
    if (colours_) {
        start_color();
        depth_ = COLORS >= 256  ? ColourDepth::xterm256
                 : COLORS >= 16 ? ColourDepth::sixteen
                                : ColourDepth::eight;
        pair_limit_ = std::min(COLOR_PAIRS - 1, 32767);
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
    give_back_signals();
}

void Terminal::leave_screen_on_terminal() const {
    // On a smaller terminal the rows would wrap into a jumble.
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row != 0 &&
        (size.ws_row < Console::rows || size.ws_col < Console::columns))
        return;
    const std::string text = console_as_terminal_text(console_, depth_, unicode_);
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
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms.count() % 1000 / 10)};
}

void Terminal::bell() {
    if (started_) beep();
}

void Terminal::take_input(int timeout_ms) {
    if (!started_) return;
    end_on_signal();

    wint_t ch = 0;
    wtimeout(stdscr, 0);
    int got = wget_wch(stdscr, &ch);
    if (got == ERR && timeout_ms != 0) {
        // Nothing waiting: sleep on the terminal with the ending signals let
        // through, so a signal wakes the wait at once.
        pollfd input{STDIN_FILENO, POLLIN, 0};
        timespec limit{timeout_ms / 1000, static_cast<long>(timeout_ms % 1000) * 1000000L};
        const int ready =
            ppoll(&input, 1, timeout_ms < 0 ? nullptr : &limit, &saved_signals.wait_mask);
        end_on_signal();
        if (ready <= 0) return;  // the time ran out, or a resize interrupted the wait
        if ((input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
            end_program(1, "herogen-text: the terminal has gone");
        got = wget_wch(stdscr, &ch);
        if (got == ERR) {
            if (++empty_wakeups_ >= empty_wakeup_limit)
                end_program(1, "herogen-text: the terminal has gone");
            return;
        }
    }
    if (got == ERR) return;
    empty_wakeups_ = 0;
    if (got == KEY_CODE_YES && ch == KEY_RESIZE) {
        shown_valid_ = false;
        return;
    }
    const PcKey key = decode_terminal_key(got == KEY_CODE_YES, static_cast<std::uint32_t>(ch));
    for (int i = 0; i < key.count; ++i) typed_.push_back(key.codes[static_cast<std::size_t>(i)]);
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
    // Pair 0 is fixed to white on black at the lower depths.
    if (depth_ != ColourDepth::xterm256 && f == COLOR_WHITE && b == COLOR_BLACK) return 0;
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
            Cell& shown = shown_[static_cast<std::size_t>((row - 1) * Console::columns + column - 1)];
            if (shown_valid_ && shown == cell) continue;
            shown = cell;

            wchar_t glyph[2] = {static_cast<wchar_t>(terminal_glyph(cell.ch, unicode_)), 0};
            if (unicode_ && wcwidth(glyph[0]) != 1)
                glyph[0] = static_cast<wchar_t>(terminal_glyph(cell.ch, false));
            attr_t attributes = A_NORMAL;
            short pair = 0;
            if (colours_) {
                pair = colour_pair(cell.fg, cell.bg);
                if (bright_by_bold(cell.fg, depth_)) attributes |= A_BOLD;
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

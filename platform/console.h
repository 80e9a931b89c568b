#pragma once
// The 80 x 25 text console: a model of character cells in code page 437 with
// a current window, cursor and colours, as the PC's text screen works. The
// text edition draws every screen on it; a presenter (the terminal, or
// nothing in tests) shows it whenever the program waits. The graphics
// edition uses it only to clear the screen, for the title's failure message
// and for the bell.

#include <array>
#include <cstdint>
#include <string_view>

namespace vellamor {

struct Cell {
    std::uint8_t ch = ' ';  // code page 437
    std::uint8_t fg = 7;    // 0-15
    std::uint8_t bg = 0;    // 0-7
    bool operator==(const Cell&) const = default;
};

// What a console hands on beyond its cells: the bell, and (for the graphics
// edition, which has no cell presenter) the texts written, to echo them on
// the terminal.
class ConsoleSink {
  public:
    virtual ~ConsoleSink() = default;
    virtual void bell() = 0;
    virtual void text_written(std::string_view cp437) { (void)cp437; }
};

class Console {
  public:
    static constexpr int columns = 80;
    static constexpr int rows = 25;

    Console();

    // Sets the window (screen cells, 1-based, inclusive) and puts the cursor
    // at its top-left cell. Invalid corners are ignored.
    void window(int x1, int y1, int x2, int y2);
    // Clears the window to the current background and homes the cursor.
    void clear();
    // Moves the cursor to (column, row) of the window; ignored outside it.
    void go_to(int column, int row);
    void text_colour(int colour);      // 0-15
    void text_background(int colour);  // 0-7
    // Marks the cells written or cleared from now on as part of a highlighted
    // menu entry, or not. The colours already show the highlight; a terminal
    // without colours shows the mark instead.
    void highlight(bool on) { highlight_ = on; }
    // Writes at the cursor in the current colours. The cursor advances; past
    // the window's right edge it goes to the next row, and past the bottom
    // row the window scrolls up. Codes 7 (bell), 8, 10 and 13 act as controls.
    void write(std::string_view cp437);
    void write_char(std::uint8_t ch);
    // An integer in decimal, right-aligned in `width` cells (more digits take more).
    void write_int(int value, int width = 0);
    // CR LF: to the first column of the next row, scrolling at the bottom.
    void write_line_end();
    void bell();

    // Inspection, in screen cells (1-based).
    const Cell& cell(int column, int row) const;
    bool highlighted(int column, int row) const;
    int cursor_column() const { return win_x1_ + cur_x_ + 1; }  // screen column
    int cursor_row() const { return win_y1_ + cur_y_ + 1; }     // screen row
    int foreground() const { return fg_; }
    int background() const { return bg_; }
    int bell_count() const { return bells_; }
    // Counts changes of cells or cursor, so a presenter can skip idle repaints.
    std::uint64_t version() const { return version_; }
    void set_sink(ConsoleSink* sink) { sink_ = sink; }

  private:
    void put(std::uint8_t ch);
    void new_line();
    void scroll_up();
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * columns + x); }
    Cell& at(int x, int y) { return cells_[index(x, y)]; }

    std::array<Cell, columns * rows> cells_{};
    std::array<bool, columns * rows> marks_{};  // the highlight marks of the cells
    int win_x1_ = 0, win_y1_ = 0, win_x2_ = columns - 1, win_y2_ = rows - 1;  // 0-based
    int cur_x_ = 0, cur_y_ = 0;                                               // in window
    std::uint8_t fg_ = 7, bg_ = 0;
    bool highlight_ = false;
    int bells_ = 0;
    std::uint64_t version_ = 0;
    ConsoleSink* sink_ = nullptr;
};

}  // namespace vellamor

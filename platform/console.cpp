/*
 * Keeps a text screen in memory and applies writes to it as a PC text screen would. Text passes
 * byte by byte through put, which handles control codes, stores cells in the current colours and
 * wraps or scrolls inside the window; only then does write raise the version and hand the text to
 * the sink. Callers give 1-based positions, while the stored window is 0-based and the cursor is
 * relative to its corner.
 */
#include "platform/console.h"

#include <string>

namespace vellamor {

Console::Console() = default;

void Console::window(int x1, int y1, int x2, int y2) {
    // Equal corners pass, so a window may be a single cell.
    if (x1 < 1 || y1 < 1 || x2 > columns || y2 > rows || x1 > x2 || y1 > y2) return;
    win_x1_ = x1 - 1;
    win_y1_ = y1 - 1;
    win_x2_ = x2 - 1;
    win_y2_ = y2 - 1;
    cur_x_ = cur_y_ = 0;
    ++version_;
}

void Console::clear() {
    for (int y = win_y1_; y <= win_y2_; ++y)
        for (int x = win_x1_; x <= win_x2_; ++x) {
            at(x, y) = Cell{' ', fg_, bg_};
            marks_[index(x, y)] = highlight_;
        }
    cur_x_ = cur_y_ = 0;
    ++version_;
}

void Console::go_to(int column, int row) {
    // The limits are the window's own size: for screen columns 10 to 20, column 11 is accepted and
    // 12 ignored.
    if (column < 1 || row < 1 || column > win_x2_ - win_x1_ + 1 || row > win_y2_ - win_y1_ + 1)
        return;
    cur_x_ = column - 1;
    cur_y_ = row - 1;
    ++version_;
}

void Console::text_colour(int colour) {
    fg_ = static_cast<std::uint8_t>(colour & 15);
}
void Console::text_background(int colour) {
    // Three bits are kept, so 9 becomes 1.
    bg_ = static_cast<std::uint8_t>(colour & 7);
}

void Console::scroll_up() {
    // Rows are copied from the top down, so each is read before it is overwritten. A window of one
    // row skips this and is only blanked.
    for (int y = win_y1_; y < win_y2_; ++y)
        for (int x = win_x1_; x <= win_x2_; ++x) {
            at(x, y) = at(x, y + 1);
            marks_[index(x, y)] = marks_[index(x, y + 1)];
        }
    for (int x = win_x1_; x <= win_x2_; ++x) {
        at(x, win_y2_) = Cell{' ', fg_, bg_};
        marks_[index(x, win_y2_)] = highlight_;
    }
}

void Console::new_line() {
    cur_x_ = 0;
    if (win_y1_ + cur_y_ >= win_y2_) {
        scroll_up();
    } else {
        ++cur_y_;
    }
}

void Console::put(std::uint8_t ch) {
    switch (ch) {
        case 7:
            bell();
            return;
        case 8:
            if (cur_x_ > 0) --cur_x_;
            return;
        // A line feed keeps the column, which is why a line end also needs code 13.
        case 10:
            if (win_y1_ + cur_y_ >= win_y2_) {
                scroll_up();
            } else {
                ++cur_y_;
            }
            return;
        case 13:
            cur_x_ = 0;
            return;
        default:
            break;
    }
    at(win_x1_ + cur_x_, win_y1_ + cur_y_) = Cell{ch, fg_, bg_};
    marks_[index(win_x1_ + cur_x_, win_y1_ + cur_y_)] = highlight_;
    // The wrap comes at once, not with the next character, so filling the bottom right cell
    // already scrolls the window.
    if (win_x1_ + cur_x_ >= win_x2_) {
        new_line();
    } else {
        ++cur_x_;
    }
}

void Console::write(std::string_view cp437) {
    for (char c : cp437) put(static_cast<std::uint8_t>(c));
    ++version_;
    if (sink_ != nullptr) sink_->text_written(cp437);
}

void Console::write_char(std::uint8_t ch) {
    const char c = static_cast<char>(ch);
    write(std::string_view(&c, 1));
}

void Console::write_int(int value, int width) {
    std::string digits = std::to_string(value);
    // Compared as int, so a zero or negative width adds nothing.
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
    write(digits);
}

void Console::write_line_end() {
    write("\r\n");
}

void Console::bell() {
    ++bells_;
    if (sink_ != nullptr) sink_->bell();
}

const Cell& Console::cell(int column, int row) const {
    // Static because a reference to it is returned and must outlive the call.
    static const Cell outside{};
    if (column < 1 || row < 1 || column > columns || row > rows) return outside;
    return cells_[index(column - 1, row - 1)];
}

bool Console::highlighted(int column, int row) const {
    if (column < 1 || row < 1 || column > columns || row > rows) return false;
    return marks_[index(column - 1, row - 1)];
}

}  // namespace vellamor

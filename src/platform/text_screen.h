// The 80 x 24 text screen as a terminal sees it: cells of one CP932 byte and a text colour,
// a text cursor with a caret, printing that wraps past column 79 and scrolls at the bottom.
// It knows nothing of pixels; the frame composer draws it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {

enum class CellPart : unsigned char { single, lead, trail };

struct Cell {
    unsigned char byte = ' ';
    unsigned char colour = 7;  // 0..7 plain, 8..15 reverse video of colour - 8
    CellPart part = CellPart::single;
};

class TextScreen {
public:
    static constexpr int columns = 80;
    static constexpr int rows = 24;

    // Off-screen positions and colours outside 0..15 throw platform::Failure.
    void locate(int column, int row, bool show_caret);
    void show_caret(bool shown) { caret_shown_ = shown; }
    void set_colour(int colour);
    // Prints at the cursor; a double-byte character that would not fit before column 80
    // goes to the next row. With `line_end` the cursor then moves to the next row's start.
    void print(std::string_view text, bool line_end);
    void clear();

    // After the last column was written the cursor waits there until the next character
    // wraps it, as terminals do; it is then reported on column 79.
    int cursor_column() const { return column_ < columns ? column_ : columns - 1; }
    int cursor_row() const { return row_; }
    bool caret_shown() const { return caret_shown_; }
    int colour() const { return colour_; }

    const Cell& cell(int column, int row) const;
    // The row's 80 bytes: a double-byte character is its lead and trail byte.
    std::string row_text(int row) const;

private:
    void put(unsigned char byte, CellPart part);
    void break_pair_at(int column);
    void next_row();

    std::array<std::array<Cell, columns>, rows> cells_{};
    int column_ = 0;
    int row_ = 0;
    int colour_ = 7;
    bool caret_shown_ = false;
};

}  // namespace platform

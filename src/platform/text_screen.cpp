#include "platform/text_screen.h"

#include "platform/cp932.h"
#include "platform/failure.h"

namespace platform {

void TextScreen::locate(int column, int row, bool show_caret) {
    if (column < 0 || column >= columns || row < 0 || row >= rows)
        fail("text position off the screen: column " + std::to_string(column) + ", row " +
             std::to_string(row));
    column_ = column;
    row_ = row;
    caret_shown_ = show_caret;
}

void TextScreen::set_colour(int colour) {
    if (colour < 0 || colour > 15) fail("text colour out of range: " + std::to_string(colour));
    colour_ = colour;
}

void TextScreen::clear() {
    for (auto& r : cells_) r.fill(Cell{});
    column_ = 0;
    row_ = 0;
}

const Cell& TextScreen::cell(int column, int row) const {
    if (column < 0 || column >= columns || row < 0 || row >= rows)
        fail("cell off the screen: column " + std::to_string(column) + ", row " + std::to_string(row));
    return cells_[row][column];
}

std::string TextScreen::row_text(int row) const {
    std::string s;
    for (int c = 0; c < columns; ++c) s += char(cell(c, row).byte);
    return s;
}

void TextScreen::next_row() {
    column_ = 0;
    if (row_ < rows - 1) {
        ++row_;
        return;
    }
    for (int r = 0; r + 1 < rows; ++r) cells_[r] = cells_[r + 1];
    cells_[rows - 1].fill(Cell{});
}

// Overwriting one half of a double-byte character blanks its other half.
void TextScreen::break_pair_at(int column) {
    auto& line = cells_[row_];
    Cell& c = line[column];
    if (c.part == CellPart::lead && column + 1 < columns) line[column + 1] = Cell{' ', line[column + 1].colour};
    if (c.part == CellPart::trail && column > 0) line[column - 1] = Cell{' ', line[column - 1].colour};
    c.part = CellPart::single;
}

void TextScreen::put(unsigned char byte, CellPart part) {
    break_pair_at(column_);
    cells_[row_][column_] = Cell{byte, static_cast<unsigned char>(colour_), part};
    ++column_;
}

void TextScreen::print(std::string_view text, bool line_end) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = char_size_at(text, i);
        if (column_ + int(n) > columns) next_row();
        if (n == 2) {
            put(static_cast<unsigned char>(text[i]), CellPart::lead);
            put(static_cast<unsigned char>(text[i + 1]), CellPart::trail);
        } else {
            put(static_cast<unsigned char>(text[i]), CellPart::single);
        }
        i += n;
    }
    if (line_end) next_row();
}

}  // namespace platform

// The read-only table from which the user picks a row: a ruled frame with a header band,
// row numbers and the cells through their column formats, a highlighted current row
// moved with the cursor and page keys.
#pragma once

#include <string>
#include <vector>

namespace toolkit {

// Cells of a table, row index first: cells[row][column], both counted from 1.
// A missing row or column reads as an empty cell.
using TextTable = std::vector<std::vector<std::string>>;

// Shows rows 1..row_count of `cells` (columns 1..column_count), visible_rows at a time,
// from screen row top (the header) down, the frame's left edge at column left + 1.
// A format holding "&" makes a text column, any other a numeric column. Returns on
// RET, ESC, F1..F5 or F8..F12 with the highlighted row in current_row; a current row
// outside 1..row_count on entry starts at row 1. The ending key is neither read nor
// written. Draws no key bar; the caller prepares the screen around the table.
void INP_COLUMS(int left, int top, int column_count, int visible_rows, int row_count, int colour,
                const std::vector<std::string>& headers, const std::vector<std::string>& formats,
                const TextTable& cells, int& current_row, std::string& ending_key);

// The cell at (row, column), or "" outside the table.
const std::string& table_cell(const TextTable& cells, int row, int column);

}  // namespace toolkit

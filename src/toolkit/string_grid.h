// The grid editor over a caller's table of cell strings.
#pragma once

#include <string>
#include <vector>

#include "toolkit/grid_engine.h"

namespace toolkit {

// Edits `cells` (rows 1..row_count, columns 1..column_count, row index first) until ESC,
// or F1 or F2 whose exit flag is -1; that key's name comes back in `ending_key`. RET moves
// right when `enter_direction` is 0, down otherwise; F3 switches it. F4..F6 copy, paste and
// cut the current column, F7..F10 cut, copy, paste-insert and insert an empty row over the
// editable columns. Visible rows above the row count and a first editable column outside
// 1..column_count are corrected in the caller's variables.
void INP_COLUM002(int& enter_direction, int left_column, int top_row, int& first_editable_column,
                  int column_count, int& visible_rows, int row_count, int colour,
                  const std::vector<int>& exit_flags, const std::string& title, const std::string& guide_line_1,
                  const std::string& guide_line_2, const std::string& guide_line_3,
                  const std::vector<std::string>& column_headers, const std::vector<std::string>& column_formats,
                  GridCells<std::string>& cells, std::vector<std::string>& key_captions, std::string& ending_key);

}  // namespace toolkit

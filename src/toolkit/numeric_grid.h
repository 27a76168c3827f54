// The grid editor over a caller's table of single-precision numbers.
#pragma once

#include <string>
#include <vector>

#include "toolkit/grid_engine.h"

namespace toolkit {

// The string grid's twin over numbers: a cell holding 0 is empty and shows blank, every
// other value shows through its column's number format, row numbers are always "####",
// caption 3 reads "Inp", F11 leaves as F1 does, and the row commands F7..F10 act on every
// column, and only when the first editable column is 1. The formats hold no "&".
void INP_COLUM001(int& enter_direction, int left_column, int top_row, int& first_editable_column,
                  int column_count, int& visible_rows, int row_count, int colour,
                  const std::vector<int>& exit_flags, const std::string& title, const std::string& guide_line_1,
                  const std::string& guide_line_2, const std::string& guide_line_3,
                  const std::vector<std::string>& column_headers, const std::vector<std::string>& column_formats,
                  GridCells<float>& cells, std::vector<std::string>& key_captions, std::string& ending_key);

}  // namespace toolkit

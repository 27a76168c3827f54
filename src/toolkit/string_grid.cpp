#include "toolkit/string_grid.h"

namespace toolkit {

void INP_COLUM002(int& enter_direction, int left_column, int top_row, int& first_editable_column,
                  int column_count, int& visible_rows, int row_count, int colour,
                  const std::vector<int>& exit_flags, const std::string& title, const std::string& guide_line_1,
                  const std::string& guide_line_2, const std::string& guide_line_3,
                  const std::vector<std::string>& column_headers, const std::vector<std::string>& column_formats,
                  GridCells<std::string>& cells, std::vector<std::string>& key_captions, std::string& ending_key) {
    run_grid(GridOptions{}, enter_direction, left_column, top_row, first_editable_column, column_count, visible_rows,
             row_count, colour, exit_flags, title, {guide_line_1, guide_line_2, guide_line_3}, column_headers,
             column_formats, cells, key_captions, ending_key);
}

}  // namespace toolkit

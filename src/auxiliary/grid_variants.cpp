#include "auxiliary/grid_variants.h"

namespace auxiliary {

namespace {

toolkit::GridOptions variant(int key_def_mode, toolkit::RowSpan span) {
    toolkit::GridOptions o;
    o.key_def_mode = key_def_mode;
    o.row_numbers = toolkit::RowNumbers::four_with_blank;
    o.row_span = span;
    return o;
}

}  // namespace

void INP_COLUM005(int& enter_direction, int left_column, int top_row, int& first_editable_column, int column_count,
                  int& visible_rows, int row_count, int colour, const std::vector<int>& exit_flags,
                  const std::string& title, const std::string& guide_line_1, const std::string& guide_line_2,
                  const std::string& guide_line_3, const std::string& guide_line_4,
                  const std::vector<std::string>& headers, const std::vector<std::string>& formats,
                  toolkit::GridCells<std::string>& cells, std::vector<std::string>& key_captions,
                  std::string& ending_key) {
    toolkit::run_grid(variant(2, toolkit::RowSpan::editable), enter_direction, left_column, top_row,
                      first_editable_column, column_count, visible_rows, row_count, colour, exit_flags, title,
                      {guide_line_1, guide_line_2, guide_line_3, guide_line_4}, headers, formats, cells,
                      key_captions, ending_key);
}

void INP_COLUM006(int& enter_direction, int left_column, int top_row, int& first_editable_column, int column_count,
                  int& visible_rows, int row_count, int colour, const std::vector<int>& exit_flags,
                  const std::string& title, const std::string& guide_line_1, const std::string& guide_line_2,
                  const std::string& guide_line_3, const std::string& guide_line_4,
                  const std::vector<std::string>& headers, const std::vector<std::string>& formats,
                  toolkit::GridCells<std::string>& cells, std::vector<std::string>& key_captions,
                  std::string& ending_key) {
    toolkit::run_grid(variant(2, toolkit::RowSpan::all), enter_direction, left_column, top_row,
                      first_editable_column, column_count, visible_rows, row_count, colour, exit_flags, title,
                      {guide_line_1, guide_line_2, guide_line_3, guide_line_4}, headers, formats, cells,
                      key_captions, ending_key);
}

void INP_COLUM007(int& enter_direction, int left_column, int top_row, int& first_editable_column, int column_count,
                  int& visible_rows, int row_count, int colour, const std::vector<int>& exit_flags,
                  const std::string& title, const std::string& guide_line_1, const std::string& guide_line_2,
                  const std::string& guide_line_3, const std::string& guide_line_4,
                  const std::string& guide_line_5, const std::vector<std::string>& headers,
                  const std::vector<std::string>& formats, toolkit::GridCells<std::string>& cells,
                  std::vector<std::string>& key_captions, std::string& ending_key) {
    toolkit::run_grid(variant(3, toolkit::RowSpan::all), enter_direction, left_column, top_row,
                      first_editable_column, column_count, visible_rows, row_count, colour, exit_flags, title,
                      {guide_line_1, guide_line_2, guide_line_3, guide_line_4, guide_line_5}, headers, formats,
                      cells, key_captions, ending_key);
}

}  // namespace auxiliary

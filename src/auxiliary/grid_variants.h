// The grid editor with four or five guide lines: the toolkit's grid engine with the key
// guide bar's four- or five-line panel and row numbers always of four digits.
#pragma once

#include <string>
#include <vector>

#include "toolkit/grid_engine.h"

namespace auxiliary {

// Four guide lines on rows 17..20; the row commands F7..F10 act on the editable columns.
void INP_COLUM005(int& enter_direction, int left_column, int top_row, int& first_editable_column, int column_count,
                  int& visible_rows, int row_count, int colour, const std::vector<int>& exit_flags,
                  const std::string& title, const std::string& guide_line_1, const std::string& guide_line_2,
                  const std::string& guide_line_3, const std::string& guide_line_4,
                  const std::vector<std::string>& headers, const std::vector<std::string>& formats,
                  toolkit::GridCells<std::string>& cells, std::vector<std::string>& key_captions,
                  std::string& ending_key);

// As INP_COLUM005, with the row commands on whole rows.
void INP_COLUM006(int& enter_direction, int left_column, int top_row, int& first_editable_column, int column_count,
                  int& visible_rows, int row_count, int colour, const std::vector<int>& exit_flags,
                  const std::string& title, const std::string& guide_line_1, const std::string& guide_line_2,
                  const std::string& guide_line_3, const std::string& guide_line_4,
                  const std::vector<std::string>& headers, const std::vector<std::string>& formats,
                  toolkit::GridCells<std::string>& cells, std::vector<std::string>& key_captions,
                  std::string& ending_key);

// Five guide lines on rows 16..20 under the five-line panel; row commands on whole rows.
void INP_COLUM007(int& enter_direction, int left_column, int top_row, int& first_editable_column, int column_count,
                  int& visible_rows, int row_count, int colour, const std::vector<int>& exit_flags,
                  const std::string& title, const std::string& guide_line_1, const std::string& guide_line_2,
                  const std::string& guide_line_3, const std::string& guide_line_4,
                  const std::string& guide_line_5, const std::vector<std::string>& headers,
                  const std::vector<std::string>& formats, toolkit::GridCells<std::string>& cells,
                  std::vector<std::string>& key_captions, std::string& ending_key);

}  // namespace auxiliary

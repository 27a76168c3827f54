// Tables of X/Y points beside a help figure, or over a fitted graph that draws their
// polyline: the grid engine with a fixed layout of two numeric columns at column 56.
#pragma once

#include <string>
#include <vector>

#include "toolkit/grid_engine.h"

namespace auxiliary {

// Rows 1..row_count of X and Y ("#####.##") beside the figure file drawn at scale k = scale
// (x 1.23 in the large screen area) from (k x x_offset, k x y_offset); "" draws none. Leaves
// on Esc, F1, F2, F11 or F12 with that key's name. F3 switches RET between right and down.
void INP_COLUM003(const std::string& figure_file, int row_count, const std::string& title,
                  const std::string& guide_line_1, const std::string& guide_line_2,
                  const std::string& guide_line_3, toolkit::GridCells<std::string>& cells, float scale,
                  float x_offset, float y_offset, std::string& ending_key);

// Rows of X and Y ("#####.###") over the fitted graph of the ranges with figure files 1..30
// and, unless mode is "NOLINE", the polyline through the rows up to the first empty X. Each
// stored cell marks its row's point with a triangle in `pen`. F3 builds the screen again
// (leaves in "NOLINE" mode), F5 asks for another stratum 1..4 and leaves with mode "Z" + its
// digit. Otherwise mode becomes the leaving key: "ESC", "F1", "F2" or "F3".
void INP_COLUM004(const std::vector<std::string>& figure_files, int pen, int row_count, float x_min, float x_max,
                  float y_min, float y_max, const std::string& title, const std::string& guide_line_1,
                  const std::string& guide_line_2, const std::string& guide_line_3,
                  toolkit::GridCells<std::string>& cells, std::string& mode);

}  // namespace auxiliary

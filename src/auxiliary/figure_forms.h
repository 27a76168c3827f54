// Parameter forms beside a help figure or a small graph: items placed by the form on the
// right of the screen, three help lines per item, and Esc, F1 or F2 (F3 too beside a graph)
// to leave. Every edit is in the caller's form when the form returns; what the key that
// ended it means is the caller's business. The items' positions are set by the form.
#pragma once

#include <string>
#include <vector>

#include "toolkit/form_items_data.h"

namespace auxiliary {

// Up to 8 items beside the figure read from `figure_file` (none for an empty name), drawn at
// scale s = scale x 1.23 in the large screen area, else scale, from origin (s x x_shift, s x y_shift).
void INP_SLM5(const std::string& figure_file, toolkit::FORM_ITEMS& form, const std::string& title, float scale,
              float x_shift, float y_shift, std::string& key);

// Up to 9 items beside built-in figure 1..4 (any other number: none) at scale 0.86 from
// (2, 40); layout 1 puts each field on the row under its label. The scale and shifts are not used.
void INP_SLM8(int layout, int figure, toolkit::FORM_ITEMS& form, const std::string& title, float scale,
              float x_shift, float y_shift, std::string& key);

// Up to 8 items beside the fitted graph of the ranges, with figure files 1..30 (empty names
// skipped) drawn over it at scale 1.
void INP_SLM6(const std::vector<std::string>& figure_files, float x_min, float x_max, float y_min, float y_max,
              toolkit::FORM_ITEMS& form, const std::string& title, std::string& key);

// Up to 12 items; the graph also shows the rectangle of items 3..6 (left, right, bottom,
// top), its mesh of x and y spacing items 7 and 8, and the level line at item 9, as the
// values stood when the form opened.
void INP_SLM7(const std::vector<std::string>& figure_files, float x_min, float x_max, float y_min, float y_max,
              toolkit::FORM_ITEMS& form, const std::string& title, std::string& key);

}  // namespace auxiliary

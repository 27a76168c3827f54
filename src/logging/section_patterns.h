// The cells of the columnar section: a layer's pattern, the edge strips over a depth
// interval and the layer's geology name written downwards. Plot millimetres, y up, so a
// cell's top is above its bottom; every primitive in pen 7.
#pragma once

#include <string>

namespace logging {

// One layer in the pattern column; the pattern is chosen by the code's numeric value,
// and "dt" lets it fill the whole column width instead of keeping 1.5 mm off each side.
void CHUJO_MOYOU1(const std::string& pattern_code, const std::string& full_width_flag, float left, float right,
                  float top, float bottom, float symbol_size, float pitch);
// Edge strips "None", "Black", "Line" or "Mesh" along both sides of the column.
void CHUJO_MOYOU2(const std::string& style, float left, float right, float top, float bottom, float pitch);
// The geology name, one character in each equal share of the layer's height.
void CHUJO_GEONAME(const std::string& pattern_code, const std::string& geology_name, float left, float right,
                   float top, float bottom, float size);

}  // namespace logging

// Value texts of DXF drawing-file lines: group codes, integers, reals, handles, and the
// colour, layer and line-type tables of the entities.
#pragma once

#include <string>
#include <string_view>

namespace cadexport {

// The group code right-aligned in three columns: "  0", " 62", "100".
std::string group_code(int code);
// A 16-bit integer value right-aligned in six columns: "     0", "   256".
std::string dxf_integer(int value);
// A SINGLE as its plain number text without the leading blank: "10", ".75", "-.5",
// "1.234E-04".
std::string dxf_real(float value);
// A DOUBLE the same way, 15 digits; its exponent is written with "E", never "D".
std::string dxf_double(double value);
// Upper-case hexadecimal without leading zeros.
std::string dxf_handle(int handle);

// By colour code (the plot pen 0..7): the colour value line and the layer of
// polylines and arcs.
std::string_view dxf_colour(int colour_code);
std::string_view dxf_layer(int colour_code);
// By style code (the plot line style 0..6); any other code draws solid ("CONTINUOUS").
std::string_view dxf_line_type(int style_code);
// Constant polyline width of a pen group: "0.0", "0.2", "0.6", ...
std::string dxf_polyline_width(int width_code);
// Text width factor width / height; a zero height gives "1".
std::string dxf_width_factor(float width, float height);

}  // namespace cadexport

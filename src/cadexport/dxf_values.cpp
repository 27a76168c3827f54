#include "cadexport/dxf_values.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/number_text.h"

namespace cadexport {

namespace {

std::string right_aligned(int value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
    return digits;
}

std::string without_blank(std::string text) {
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

}  // namespace

std::string group_code(int code) { return right_aligned(code, 3); }

std::string dxf_integer(int value) { return right_aligned(value, 6); }

std::string dxf_real(float value) { return without_blank(platform::single_text(value)); }

std::string dxf_double(double value) {
    std::string text = without_blank(platform::double_text(value));
    // Readers take DXF reals as C numbers and refuse a "D" exponent.
    for (char& c : text)
        if (c == 'D') c = 'E';
    return text;
}

std::string dxf_handle(int handle) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<unsigned>(handle), 16);
    std::string text(buf, r.ptr);
    for (char& c : text)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string_view dxf_colour(int colour_code) {
    static constexpr std::array<std::string_view, 8> colours = {
        "     7", "     5", "     3", "     4", "     1", "     6", "     2", "     7"};
    return colour_code >= 0 && colour_code <= 7 ? colours[colour_code] : "     0";
}

std::string_view dxf_layer(int colour_code) {
    return colour_code == 0 || (colour_code >= 4 && colour_code <= 7) ? "LAY01" : "LAY00";
}

std::string_view dxf_line_type(int style_code) {
    static constexpr std::array<std::string_view, 7> types = {
        "CONTINUOUS", "DOT", "DASHED1", "CENTER1", "PHANTOM1", "DASHED2", "DASHED3"};
    // An unknown style draws solid: an empty line-type name would make readers refuse the file.
    return style_code >= 0 && style_code <= 6 ? types[style_code] : types[0];
}

std::string dxf_polyline_width(int width_code) {
    const double factor = width_code <= 1 ? static_cast<double>(0.2f) : static_cast<double>(0.3f);
    const float w = static_cast<float>(width_code * factor);
    if (w >= 1) return dxf_real(w);
    if (w > 0) return "0" + dxf_real(w);
    return "0.0";
}

std::string dxf_width_factor(float width, float height) {
    // A zero height has no ratio; the text keeps its natural width.
    if (height == 0) return "1";
    // Readers refuse a negative factor (a vertical number's negative pitch): its size is kept.
    return dxf_double(std::fabs(static_cast<double>(width) / static_cast<double>(height)));
}

}  // namespace cadexport

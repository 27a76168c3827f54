// The stroke font: straight-line glyphs that the plot layer scales into text on the preview.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace plot {

// One straight segment of a glyph, from (xa, ya) to (xb, yb), in glyph units: the origin is
// the bottom-left corner of the character's place, 6 units one pitch across and one height up.
struct Stroke {
    float xa, ya, xb, yb;
};

// A glyph answers to its label and, for most symbols, to a second label (the other width's
// form); each label is one CP932 character. second_label is empty when there is none.
struct Glyph {
    std::string_view label;
    std::string_view second_label;
    std::span<const Stroke> strokes;
};

// The whole font in lookup order: symbols, digits, capitals, small letters, then the
// double-byte characters. The first glyph whose label equals a character wins.
std::span<const Glyph> glyph_table();

// The stroke arrays of the text procedures, indices 0 to 30; strokes fill 1 to count.
using StrokeArray = std::array<float, 31>;

// Looks one character up. count becomes the glyph's stroke count (at most 23) and stroke k
// goes to index k of the four arrays; without a glyph (any other text, "" or two characters)
// count is 0 and the arrays are not touched. Index 0 and those above count are never written.
void NUMBECTOR(std::string_view character, int& count, StrokeArray& xa, StrokeArray& ya,
               StrokeArray& xb, StrokeArray& yb);

}  // namespace plot

// Text and numbers on the plot: device text elements, stroke-font text and pattern-formatted
// numbers on the preview, in plot millimetres (y up). A negative pitch sets the stroke text
// vertically, each glyph turned a quarter turn counter-clockwise about the start point.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plot {

// Turns (x, y) about (cx, cy) by `angle` degrees counter-clockwise; pi is 3.1415927.
void KAITEN_XY(float cx, float cy, float x, float y, float angle, float& turned_x, float& turned_y);

// A device text element; the preview shows only a small circle in palette colour `pen`.
void P_KANJI(float x, float y, float height, float width, int code, int pen, const std::string& text);
// Stroke text from the half-width form of `text`, advancing by the signed pitch, then the
// device text element.
void P_CHR(float x, float y, float height, float pitch, int code, int pen, const std::string& text);
// The value formatted by `pattern` in stroke text, right-aligned in the pattern's field and
// advancing by |pitch|, then the device text element.
void P_FNUM(float x, float y, const std::string& pattern, float height, float pitch, int pen, float value);
// As P_FNUM on the preview, but on the printer every stroke also goes to the graph spool
// file as "LP"; no text element.
void P_PNUM(float x, float y, const std::string& pattern, float height, float pitch, int pen, float value);

// One stroke of stroke text as drawn, in plot millimetres.
struct PlacedStroke {
    float x1, y1, x2, y2;
};

// The strokes of `text` laid out from (x, y): character i (a double-byte character is one)
// in place i - 1, each place `advance` further on, glyph units |pitch| / 6 across and
// height / 6 up, turned about (x, y) when pitch < 0. Leading blanks ("" and "　") are
// skipped but keep their places when `skip_leading_blanks`.
std::vector<PlacedStroke> lay_out_stroke_text(float x, float y, float height, float pitch, float advance,
                                              std::string_view text, bool skip_leading_blanks);

// The text P_FNUM and P_PNUM draw: the value by the half-width form of the pattern.
std::string formatted_number(const std::string& pattern, float value);

}  // namespace plot

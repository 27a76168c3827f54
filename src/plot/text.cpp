#include "plot/text.h"

#include <cmath>

#include "platform/cp932.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "plot/call_log.h"
#include "plot/device.h"
#include "plot/plot_device.h"
#include "plot/primitives.h"
#include "plot/single.h"
#include "plot/stroke_font.h"

namespace plot {

namespace {

constexpr float pi = 3.1415927f;

}  // namespace

void KAITEN_XY(float cx, float cy, float x, float y, float angle, float& turned_x, float& turned_y) {
    const float t = single_of(double(pi) * double(angle) / 180);
    const float dx = single_of(double(x) - double(cx));
    const float dy = single_of(double(y) - double(cy));
    const double c = std::cos(double(t)), s = std::sin(double(t));
    turned_x = single_of(double(dx) * c - double(dy) * s + double(cx));
    turned_y = single_of(double(dx) * s + double(dy) * c + double(cy));
}

std::vector<PlacedStroke> lay_out_stroke_text(float x, float y, float height, float pitch, float advance,
                                              std::string_view text, bool skip_leading_blanks) {
    std::vector<PlacedStroke> out;
    const float a = std::fabs(pitch);
    const float sx = single_of(double(a) / 6);
    const float sy = single_of(double(height) / 6);
    StrokeArray xa{}, ya{}, xb{}, yb{};
    bool leading = skip_leading_blanks;
    int place = 0;
    for (std::size_t i = 0; i < text.size(); ++place) {
        const std::size_t size = platform::char_size_at(text, i);
        const std::string_view character = text.substr(i, size);
        i += size;
        if (leading && (character == " " || character == "　")) continue;
        leading = false;
        int n = 0;
        NUMBECTOR(character, n, xa, ya, xb, yb);
        const float o = single_of(double(place) * double(advance));
        for (int k = 1; k <= n; ++k) {
            PlacedStroke s{single_of(double(x) + double(o) + double(xa[k]) * double(sx)),
                           single_of(double(y) + double(ya[k]) * double(sy)),
                           single_of(double(x) + double(o) + double(xb[k]) * double(sx)),
                           single_of(double(y) + double(yb[k]) * double(sy))};
            if (pitch < 0) {
                KAITEN_XY(x, y, s.x1, s.y1, 90, s.x1, s.y1);
                KAITEN_XY(x, y, s.x2, s.y2, 90, s.x2, s.y2);
            }
            out.push_back(s);
        }
    }
    return out;
}

std::string formatted_number(const std::string& pattern, float value) {
    return platform::picture(platform::to_half_width(pattern), value);
}

void P_KANJI(float x, float y, float height, float width, int code, int pen, const std::string& text) {
    const CallScope call("P_KANJI", {x, y, height, width, float(code), float(pen)}, text);
    float px, py;
    P_TODIS(single_of(double(x) + double(height) / 2), y, px, py);
    const double radius = std::floor(double(DOT_PER_MM) * double(width) - 0.5);
    // No caller passes a width that small; a negative radius shows no circle.
    // The circle takes the palette colour numbered as the pen; past the palette, magenta.
    const int circle_colour = pen >= 0 && pen <= 15 ? pen : 7;
    if (radius >= 0) platform::screen().circle(px, py, radius, circle_colour);
    plot_device().text(x, y, height, width, code, pen, text);
}

void P_CHR(float x, float y, float height, float pitch, int code, int pen, const std::string& text) {
    const CallScope call("P_CHR", {x, y, height, pitch, float(code), float(pen)}, text);
    const std::string converted = platform::to_half_width(text);
    for (const PlacedStroke& s : lay_out_stroke_text(x, y, height, pitch, pitch, converted, false))
        P_LINEC(s.x1, s.y1, s.x2, s.y2, pen);
    plot_device().stroke_text(x, y, height, pitch, code, pen, converted, text, pitch);
}

void P_FNUM(float x, float y, const std::string& pattern, float height, float pitch, int pen, float value) {
    const CallScope call("P_FNUM", {x, y, height, pitch, float(pen), value}, pattern);
    const std::string text = formatted_number(pattern, value);
    const float advance = std::fabs(pitch);
    for (const PlacedStroke& s : lay_out_stroke_text(x, y, height, pitch, advance, text, true))
        P_LINEC(s.x1, s.y1, s.x2, s.y2, pen);
    plot_device().stroke_text(x, y, height, pitch, 0, pen, text, text, advance);
}

void P_PNUM(float x, float y, const std::string& pattern, float height, float pitch, int pen, float value) {
    const CallScope call("P_PNUM", {x, y, height, pitch, float(pen), value}, pattern);
    const std::string text = formatted_number(pattern, value);
    PlotDevice& device = plot_device();
    for (const PlacedStroke& s : lay_out_stroke_text(x, y, height, pitch, std::fabs(pitch), text, true)) {
        P_LINEC(s.x1, s.y1, s.x2, s.y2, pen);
        device.number_stroke(s);
    }
}

}  // namespace plot

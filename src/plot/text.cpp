#include "plot/text.h"

#include <cmath>

#include "cadexport/dxf_work_file.h"
#include "cadexport/xdf_writer.h"
#include "common/globals.h"
#include "platform/cp932.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "plot/call_log.h"
#include "plot/device.h"
#include "plot/primitives.h"
#include "plot/single.h"
#include "plot/spool.h"
#include "plot/stroke_font.h"

namespace plot {

namespace {

constexpr float pi = 3.1415927f;

bool on(const char* device) { return common::PLOT_DEV == device; }

// Products of a device size: formed left to right, each step stored in single precision.
float product(float a, float b, float c) { return single_of(double(single_of(double(a) * b)) * c); }
float product(float a, float b, float c, float d) { return single_of(double(product(a, b, c)) * d); }

GRAPH_SPOOL_RECORD text_record(const char* kind, float x, float y, int colour, float pitch, float height,
                               const std::string& text) {
    GRAPH_SPOOL_RECORD r = spool_record(kind, x, y);
    r.SPOOL_COLOUR = colour;
    r.SPOOL_PITCH = pitch;
    r.SPOOL_HEIGHT = height;
    r.SPOOL_TEXT = text;
    return r;
}

void xdf_text(float x, float y, float height, float width, int pen, const std::string& text) {
    float X, Y;
    cadexport::ICHANGE(XDF_OFFX, XDF_OFFY, XDF_RATIO, x, y, X, Y);
    cadexport::IMOJI(X, Y, height, width, pen, text);
}

// The text element of P_CHR and P_FNUM, after their preview.
void stroke_text_element(float x, float y, float height, float pitch, int code, int pen,
                         const std::string& xdf_text_, const std::string& device_text, float record_pitch) {
    if (on("XDF")) {
        xdf_text(x, y, product(height, XDF_RATIO, 0.76f), product(pitch, XDF_RATIO, 0.6847f, 0.96f), pen,
                 xdf_text_);
    } else if (on("DXF")) {
        cadexport::DXF_CHAR(x, y, height, pitch, code, pen, device_text);
    } else if (on("PRINTER")) {
        append_spool_record(text_record("PC", x, y, 0, record_pitch, height, device_text));
    }
}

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
    const int colour = preview_colour(pen, 0);
    float px, py;
    P_TODIS(single_of(double(x) + double(height) / 2), y, px, py);
    const double radius = std::floor(double(DOT_PER_MM) * double(width) - 0.5);
    // No caller passes a width that small; a negative radius shows no circle.
    // The circle takes the palette colour numbered as the pen; past the palette, magenta.
    const int circle_colour = pen >= 0 && pen <= 15 ? pen : 7;
    if (radius >= 0) platform::screen().circle(px, py, radius, circle_colour);
    if (on("XDF")) {
        xdf_text(x, y, product(height, XDF_RATIO, 0.62f, 1.22f), product(width, XDF_RATIO, 0.398f), pen, text);
    } else if (on("DXF")) {
        cadexport::DXF_CHAR(x, y, height, width, code, pen, text);
    } else if (on("PRINTER")) {
        append_spool_record(text_record("M", x, y, colour, width, height, text));
    }
}

void P_CHR(float x, float y, float height, float pitch, int code, int pen, const std::string& text) {
    const CallScope call("P_CHR", {x, y, height, pitch, float(code), float(pen)}, text);
    const std::string converted = platform::to_half_width(text);
    for (const PlacedStroke& s : lay_out_stroke_text(x, y, height, pitch, pitch, converted, false))
        P_LINEC(s.x1, s.y1, s.x2, s.y2, pen);
    stroke_text_element(x, y, height, pitch, code, pen, converted, text, pitch);
}

void P_FNUM(float x, float y, const std::string& pattern, float height, float pitch, int pen, float value) {
    const CallScope call("P_FNUM", {x, y, height, pitch, float(pen), value}, pattern);
    const std::string text = formatted_number(pattern, value);
    for (const PlacedStroke& s : lay_out_stroke_text(x, y, height, pitch, std::fabs(pitch), text, true))
        P_LINEC(s.x1, s.y1, s.x2, s.y2, pen);
    stroke_text_element(x, y, height, pitch, 0, pen, text, text, std::fabs(pitch));
}

void P_PNUM(float x, float y, const std::string& pattern, float height, float pitch, int pen, float value) {
    const CallScope call("P_PNUM", {x, y, height, pitch, float(pen), value}, pattern);
    const std::string text = formatted_number(pattern, value);
    // Only a printer plot has a spool file with its header; anywhere else the strokes
    // would start a header-less file that a later printout misreads.
    const bool spool = on("PRINTER");
    for (const PlacedStroke& s : lay_out_stroke_text(x, y, height, pitch, std::fabs(pitch), text, true)) {
        P_LINEC(s.x1, s.y1, s.x2, s.y2, pen);
        if (!spool) continue;
        append_spool_record(spool_record("LP", s.x1, s.y1, s.x2, s.y2));
    }
}

}  // namespace plot

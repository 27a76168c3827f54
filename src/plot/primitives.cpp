#include "plot/primitives.h"

#include <cmath>

#include "cadexport/dxf_work_file.h"
#include "cadexport/xdf_writer.h"
#include "common/globals.h"
#include "platform/graphics_layer.h"
#include "platform/screen.h"
#include "plot/call_log.h"
#include "plot/device.h"
#include "plot/single.h"
#include "plot/spline.h"
#include "plot/spool.h"

namespace plot {

namespace {

bool on(const char* device) { return common::PLOT_DEV == device; }

void to_xdf(float x, float y, float& X, float& Y) {
    cadexport::ICHANGE(XDF_OFFX, XDF_OFFY, XDF_RATIO, x, y, X, Y);
}

// Only angles outside 0..360 are reduced, so every in-range arc keeps its fractions.
float preview_angle(float degrees) {
    if (degrees >= 0 && degrees <= 360) return degrees;
    double a = std::fmod(static_cast<double>(degrees), 360.0);
    if (a < 0) a += 360;
    return static_cast<float>(a);
}

// 1 - degrees / 360 with each step stored in single precision, as the spool and the
// preview hold an arc's ends.
float turn_fraction(float degrees) { return single_of(1 - double(single_of(degrees / 360.0))); }

GRAPH_SPOOL_RECORD figure_record(const char* kind, float x1, float y1, float x2, float y2, int colour,
                                 int line_style) {
    GRAPH_SPOOL_RECORD r = spool_record(kind, x1, y1, x2, y2);
    r.SPOOL_COLOUR = colour;
    r.SPOOL_STYLE = line_style;
    return r;
}

}  // namespace

int preview_colour(int pen, int other) {
    static constexpr int colours[] = {15, 3, 9, 11, 5, 7, 13, 15};
    return pen >= 0 && pen <= 7 ? colours[pen] : other;
}

int preview_dash(int line_style) {
    using namespace platform;
    static constexpr int dashes[] = {dash_solid,  dash_dotted,       dash_dashed, dash_dash_dot,
                                     dash_dash_dot_dot, dash_dotted, dash_dotted};
    return line_style >= 0 && line_style <= 6 ? dashes[line_style] : -1;
}

void P_LINE(float x1, float y1, float x2, float y2, int line_style, int pen) {
    const CallScope call("P_LINE", {x1, y1, x2, y2, float(line_style), float(pen)});
    float px1, py1, px2, py2;
    P_TODIS(x1, y1, px1, py1);
    P_TODIS(x2, y2, px2, py2);
    const int colour = preview_colour(pen, 8);
    if (on("DXF")) {
        cadexport::DXF_LINE(x1, y1, x2, y2, line_style, pen);
    } else if (on("XDF")) {
        float X1, Y1, X2, Y2;
        to_xdf(x1, y1, X1, Y1);
        to_xdf(x2, y2, X2, Y2);
        cadexport::ILINE(X1, Y1, X2, Y2, line_style, pen);
    } else if (on("PRINTER")) {
        append_spool_record(figure_record("L", x1, y1, x2, y2, colour, line_style));
    }
    const int dash = preview_dash(line_style);
    if (dash >= 0) platform::screen().line(px1, py1, px2, py2, colour, dash);
}

void P_LINEC(float x1, float y1, float x2, float y2, int pen) {
    float px1, py1, px2, py2;
    P_TODIS(x1, y1, px1, py1);
    P_TODIS(x2, y2, px2, py2);
    platform::screen().line(px1, py1, px2, py2, preview_colour(pen, 0));
}

namespace {

// The printer gets one record and solid preview edges; every other device gets the
// edges as lines, each starting where the one before ended.
void box_of(const char* kind, int sides, float x1, float y1, float x2, float y2, int line_style,
            int pen) {
    const float four[4][4] = {{x1, y1, x2, y1}, {x2, y1, x2, y2}, {x2, y2, x1, y2}, {x1, y2, x1, y1}};
    const float three[3][4] = {{x1, y1, x1, y2}, {x1, y2, x2, y2}, {x2, y2, x2, y1}};
    const float(*edges)[4] = sides == 4 ? four : three;
    if (on("PRINTER")) {
        append_spool_record(figure_record(kind, x1, y1, x2, y2, preview_colour(pen, 8), line_style));
        for (int i = 0; i < sides; ++i) P_LINEC(edges[i][0], edges[i][1], edges[i][2], edges[i][3], pen);
    } else {
        for (int i = 0; i < sides; ++i)
            P_LINE(edges[i][0], edges[i][1], edges[i][2], edges[i][3], line_style, pen);
    }
}

}  // namespace

void P_BOX(float x1, float y1, float x2, float y2, int line_style, int pen) {
    const CallScope call("P_BOX", {x1, y1, x2, y2, float(line_style), float(pen)});
    box_of("B", 4, x1, y1, x2, y2, line_style, pen);
}

void P_BOX2(float x1, float y1, float x2, float y2, int line_style, int pen) {
    const CallScope call("P_BOX2", {x1, y1, x2, y2, float(line_style), float(pen)});
    box_of("B2", 3, x1, y1, x2, y2, line_style, pen);
}

void P_CIRCLE(float x, float y, float radius, float start, float end, int line_style, int pen) {
    const CallScope call("P_CIRCLE", {x, y, radius, start, end, float(line_style), float(pen)});
    const int colour = preview_colour(pen, 0);
    float px, py;
    P_TODIS(x, y, px, py);
    const double k = common::PLOT_AXIS == "Y" || common::PLOT_AXIS == "C" ? 1.5 : 2.5;
    const float pixel_radius = single_of(std::floor(k * radius));
    if (pixel_radius >= 0) {
        const float from = turn_fraction(preview_angle(end));
        const float to = turn_fraction(preview_angle(start));
        platform::screen().circle(px, py, pixel_radius, colour, 1, from, to);
    }
    if (on("XDF")) {
        const float R = single_of(static_cast<double>(radius) * XDF_RATIO);
        float X, Y;
        to_xdf(x, y, X, Y);
        cadexport::ICIRCLE(X, Y, R, start, end, line_style, pen);
    } else if (on("DXF")) {
        cadexport::DXF_CIRCLE(x, y, radius, start, end, line_style, pen);
    } else if (on("PRINTER")) {
        GRAPH_SPOOL_RECORD r =
            figure_record("C", x, y, turn_fraction(end), turn_fraction(start), colour, line_style);
        r.SPOOL_RADIUS = radius;
        append_spool_record(r);
    }
}

void P_SPLINE(Singles& x, Singles& y, int& n, int line_style, int pen) {
    PP_SORT(x, y, n, 0);
    if (n < 1) return;
    // Knots the spline cannot take get straight lines through the sorted points.
    float probe = 0, status = 0;
    PP_SPLINT(x, y, n, x[1], probe, status);
    if (status == 999) {
        for (int i = 1; i < n; ++i) P_LINE(x[i], y[i], x[i + 1], y[i + 1], line_style, pen);
        return;
    }
    float x0 = x[1], y0 = y[1];
    for (;;) {
        float xe = single_of(x0 + 1.0);
        // xe not beyond x0 (1 mm lost in a huge x) would never reach the end.
        const bool last = xe >= x[n] || xe <= x0;
        if (last) xe = x[n];
        float ye = y0;
        PP_SPLINT(x, y, n, xe, ye, status);
        P_LINE(x0, y0, xe, ye, line_style, pen);
        if (last) return;
        x0 = xe;
        y0 = ye;
    }
}

void P_PEN(int weight) {
    const CallScope call("P_PEN", {float(weight)});
    if (on("PRINTER")) {
        GRAPH_SPOOL_RECORD r = spool_record("P");
        r.SPOOL_PEN_WIDTH = static_cast<float>(weight);
        append_spool_record(r);
    } else {
        common::PEN_GROUP = weight;
    }
}

}  // namespace plot

#include "plot/primitives.h"

#include <cmath>

#include "common/globals.h"
#include "platform/graphics_layer.h"
#include "platform/screen.h"
#include "plot/call_log.h"
#include "plot/device.h"
#include "plot/plot_device.h"
#include "plot/single.h"
#include "plot/spline.h"

namespace plot {

namespace {

// Only angles outside 0..360 are reduced, so every in-range arc keeps its fractions.
float preview_angle(float degrees) {
    if (degrees >= 0 && degrees <= 360) return degrees;
    double a = std::fmod(static_cast<double>(degrees), 360.0);
    if (a < 0) a += 360;
    return static_cast<float>(a);
}

}  // namespace

float turn_fraction(float degrees) { return single_of(1 - double(single_of(degrees / 360.0))); }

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
    plot_device().line(x1, y1, x2, y2, line_style, pen);
    const int dash = preview_dash(line_style);
    if (dash >= 0) platform::screen().line(px1, py1, px2, py2, preview_colour(pen, 8), dash);
}

void P_LINEC(float x1, float y1, float x2, float y2, int pen) {
    float px1, py1, px2, py2;
    P_TODIS(x1, y1, px1, py1);
    P_TODIS(x2, y2, px2, py2);
    platform::screen().line(px1, py1, px2, py2, preview_colour(pen, 0));
}

namespace {

// A device that keeps the box as one figure gets solid preview edges; any other gets
// the edges as lines, each starting where the one before ended.
void box_of(const char* kind, int sides, float x1, float y1, float x2, float y2, int line_style,
            int pen) {
    const float four[4][4] = {{x1, y1, x2, y1}, {x2, y1, x2, y2}, {x2, y2, x1, y2}, {x1, y2, x1, y1}};
    const float three[3][4] = {{x1, y1, x1, y2}, {x1, y2, x2, y2}, {x2, y2, x2, y1}};
    const float(*edges)[4] = sides == 4 ? four : three;
    if (plot_device().box(kind, x1, y1, x2, y2, line_style, pen)) {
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
    plot_device().arc(x, y, radius, start, end, line_style, pen);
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
    plot_device().pen(weight);
}

}  // namespace plot

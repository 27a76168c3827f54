#include <cmath>

#include "logging/drawing_steps.h"
#include "plot/marks.h"
#include "plot/primitives.h"
#include "plot/text.h"

namespace logging {

using plot::P_FNUM;
using plot::P_LINE;
using plot::P_MARK;
using plot::P_PEN;

namespace {

constexpr float LOWEST_VALUE = 7;  // every value up to this one stands on its line

float log_x(const DrawingContext& ctx, float r) {
    const double e = r <= LOWEST_VALUE ? std::log10(double(LOWEST_VALUE)) : std::log10(double(r));
    return static_cast<float>(ctx.LOG_AXIS_LEFT + (e - 1) * ctx.DECADE_WIDTH);
}

// The 27 lines of 10..90, 100..900 and 1000..9000.
void minor_grid(const DrawingContext& ctx) {
    for (float decade : {10.0f, 100.0f, 1000.0f}) {
        for (int j = 1; j <= 9; ++j) {
            P_PEN(0);
            const float x = log_x(ctx, decade * j);
            P_LINE(x, ctx.FRAME_BOTTOM, x, ctx.DEPTH_TOP_Y, 6, 7);
        }
    }
}

// A curve of values R(i) on the logarithmic axis, every segment with a marker at its start.
template <typename Value>
void log_curve(const LOGGING_DATA_SET& ds, const DrawingContext& ctx, int pen, int type, Value value) {
    const int points = point_count(ds);
    for (int i = 1; i <= points - 1; ++i) {
        const float ya = depth_y(ctx, ds.DEPTHS[i]), yb = depth_y(ctx, ds.DEPTHS[i + 1]);
        const float xa = log_x(ctx, value(i)), xb = log_x(ctx, value(i + 1));
        P_LINE(xa, ya, xb, yb, 0, pen);
        P_MARK(xa, ya, MARK_SIZE, type, pen);
        if (needs_overlay(ds, pen)) overlay_segment(xa, ya, xb, yb, type);
    }
}

void background_curve(const LOGGING_DATA_SET& ds, const DrawingContext& ctx) {
    log_curve(ds, ctx, ctx.WATER_PEN, curve_count(ds) + 3, [&](int i) { return 1000 * ds.BG_VALUES[i]; });
}

}  // namespace

void DRAW_LOGGING_LEGEND(const LOGGING_DATA_SET& ds, DrawingContext& ctx) {
    P_PEN(1);
    const int n = curve_count(ds);
    // Slot s: 1 for 0 minutes, 2..n + 1 for the times, n + 2 for the background.
    for (int s = 1; s <= n + 2; ++s) {
        const LegendPlace at = legend_place(ctx, s, 4, 4, n);
        if (s == n + 2) {
            legend_entry(ds, at.x, at.y, ctx.WATER_PEN, n + 3, 2.5f, 1.1f, "Ｂ．Ｇ．", true);
        } else {
            const int k = s - 1;
            legend_entry(ds, at.x, at.y, time_pen(ds, k), k + 1, 2.5f, 1.1f,
                         k == 0 ? "0分" : ctx.CAPTIONS[k] + "分", true);
        }
    }
}

void DRAW_LOGGING_CURVES(const LOGGING_DATA_SET& ds, DrawingContext& ctx) {
    minor_grid(ctx);
    P_PEN(1);
    for (int k = 0; k <= curve_count(ds); ++k)
        log_curve(ds, ctx, time_pen(ds, k), k + 1, [&](int i) { return 1000 * ds.READINGS[i][k]; });
    background_curve(ds, ctx);
}

void DRAW_DIFFERENTIAL_CURVES(const LOGGING_DATA_SET& ds, DrawingContext& ctx) {
    P_PEN(0);
    const float x7 = log_x(ctx, LOWEST_VALUE);
    P_LINE(x7, ctx.FRAME_BOTTOM, x7, ctx.DEPTH_TOP_Y, 6, 7);
    P_LINE(x7, ctx.DEPTH_TOP_Y + 1, x7, ctx.DEPTH_TOP_Y - 1, 0, 7);
    P_FNUM(x7 - 3, ctx.DEPTH_TOP_Y + 2, "###", 2.5f, 1.1f, 7, 10);
    P_FNUM(x7 - 0.6f, ctx.DEPTH_TOP_Y + 4, "###", 2.2f, 0.8f, 7, 0);
    minor_grid(ctx);
    P_PEN(1);
    for (int k = 1; k <= curve_count(ds); ++k)
        log_curve(ds, ctx, time_pen(ds, k), k + 1,
                  [&](int i) { return 1000 * (ds.READINGS[i][k] - ds.READINGS[i][0]); });
    background_curve(ds, ctx);
}

}  // namespace logging

#include <algorithm>
#include <cmath>

#include "logging/drawing_steps.h"
#include "logging/flow_calculation.h"
#include "plot/marks.h"
#include "plot/primitives.h"
#include "plot/text.h"

namespace logging {

using plot::P_KANJI;
using plot::P_LINE;
using plot::P_MARK;
using plot::P_PEN;

namespace {

constexpr float MARK_SPACING = 1.5f;  // mm of depth between spaced markers, exceeded

bool in_band(const DrawingContext& ctx, float y) { return y >= ctx.FRAME_BOTTOM && y <= ctx.DEPTH_TOP_Y; }

float dilution_x(const DrawingContext& ctx, float s) {
    return ctx.LOG_LEFT + (s + 20) * (ctx.LOG_RIGHT - ctx.LOG_LEFT) / 120;
}

}  // namespace

int curve_count(const LOGGING_DATA_SET& ds) { return std::clamp(ds.TIME_CAPTION_COUNT, 0, MAX_TIME_INDEX); }

int point_count(const LOGGING_DATA_SET& ds) { return std::clamp(ds.DEPTH_POINTS, 0, MAX_DEPTH_INDEX); }

int time_pen(const LOGGING_DATA_SET& ds, int k) { return ds.COLOUR_MODE == 1 ? k : 7; }

// Pen 6 is pale on paper: what it draws gets a thin pen-7 copy.
bool needs_overlay(const LOGGING_DATA_SET& ds, int pen) { return ds.COLOUR_MODE == 1 && pen == 6; }

void legend_entry(const LOGGING_DATA_SET& ds, float x, float y, int pen, int type, float text_height,
                  float text_width, const std::string& text, bool overlay_before_text) {
    const auto overlay = [&] {
        if (!needs_overlay(ds, pen)) return;
        P_PEN(0);
        P_LINE(x, y, x + 20, y, 0, 7);
        P_MARK(x, y, MARK_SIZE, type, 7);
        P_MARK(x + 20, y, MARK_SIZE, type, 7);
        P_PEN(1);
    };
    P_LINE(x, y, x + 20, y, 0, pen);
    P_MARK(x, y, MARK_SIZE, type, pen);
    P_MARK(x + 20, y, MARK_SIZE, type, pen);
    if (overlay_before_text) overlay();
    P_KANJI(x + 21, y, text_height, text_width, 1, 7, text);
    if (!overlay_before_text) overlay();
}

void overlay_segment(float xa, float ya, float xb, float yb, int type) {
    P_PEN(0);
    P_LINE(xa, ya, xb, yb, 0, 7);
    P_MARK(xa, ya, MARK_SIZE, type, 7);
    P_PEN(1);
}

LegendPlace legend_place(const DrawingContext& ctx, int slot, int per_column, float spacing, int times) {
    const float x1 = ctx.LEGEND_LEFT + ctx.LEGEND_HALF_WIDTH - 10;
    if (slot <= per_column) return {x1, ctx.LEGEND_BOTTOM + 20 - spacing * slot};
    return {x1 + 40, ctx.LEGEND_BOTTOM + (times > 6 ? 24 : 20) - spacing * (slot - per_column)};
}

void DRAW_DILUTION_LEGEND(const LOGGING_DATA_SET& ds, DrawingContext& ctx) {
    P_PEN(1);
    const int n = curve_count(ds);
    for (int k = 1; k <= n; ++k) {
        const LegendPlace at = legend_place(ctx, k, 3, 5, n);
        legend_entry(ds, at.x, at.y, time_pen(ds, k), k + 1, 3, 1.3f, ctx.CAPTIONS[k] + "分", false);
    }
}

void DRAW_DILUTION_CURVES(const LOGGING_DATA_SET& ds, DrawingContext& ctx) {
    const int n = curve_count(ds);
    const int points = point_count(ds);
    float mark_distance = 0;  // carried from one curve to the next
    for (int k = 1; k <= n; ++k) {
        const int pen = time_pen(ds, k);
        const int type = k + 1;
        for (int i = 1; i <= points - 1; ++i) {
            const float ya = depth_y(ctx, ds.DEPTHS[i]), yb = depth_y(ctx, ds.DEPTHS[i + 1]);
            mark_distance += std::fabs(yb - ya);
            const float xa = dilution_x(ctx, dilution_rate(ds.READINGS[i][0], ds.READINGS[i][k], ds.BG_VALUES[i]));
            const float xb = dilution_x(
                ctx, dilution_rate(ds.READINGS[i + 1][0], ds.READINGS[i + 1][k], ds.BG_VALUES[i + 1]));
            if (!in_band(ctx, ya) || !in_band(ctx, yb)) continue;
            P_LINE(xa, ya, xb, yb, 0, pen);
            if (mark_distance > MARK_SPACING) {
                P_MARK(xa, ya, MARK_SIZE, type, pen);
                mark_distance = 0;
            }
            if (i == 1) P_MARK(xa, ya, MARK_SIZE, type, pen);
            if (i == points - 1) P_MARK(xb, yb, MARK_SIZE, type, pen);
            if (needs_overlay(ds, pen)) overlay_segment(xa, ya, xb, yb, type);
        }
    }
}

void DRAW_FLOW_CURVE(const LOGGING_DATA_SET& ds, DrawingContext& ctx) {
    const int points = point_count(ds);
    const auto x_of = [&](float q) {
        return ctx.FLOW_LEFT + q * (ctx.JUDGE_LEFT - ctx.FLOW_LEFT) / ctx.FLOW_AXIS_TOP;
    };
    for (int i = 1; i <= points - 1; ++i) {
        const float ya = depth_y(ctx, ds.DEPTHS[i]), yb = depth_y(ctx, ds.DEPTHS[i + 1]);
        if (!in_band(ctx, ya) || !in_band(ctx, yb)) continue;
        P_LINE(x_of(ds.FLOWS[i]), ya, x_of(ds.FLOWS[i + 1]), yb, 0, ctx.WATER_PEN);
    }
}

}  // namespace logging

#include "logging/drawing_steps.h"
#include "plot/marks.h"
#include "plot/primitives.h"
#include "plot/text.h"

namespace logging {

using plot::P_BOX;
using plot::P_KANJI;
using plot::P_LINE;
using plot::P_MARK;
using plot::P_PEN;

namespace {

constexpr int ASTERISK = 7;  // the level before the next day's work

// One day's casing lines beside its open-hole bar, from `top` down.
void casing_and_bar(const DrawingContext& ctx, float xc, float top, float half_width, float casing_y,
                    float bar_left, float bar_right, float boring_y) {
    P_PEN(2);
    P_LINE(xc - half_width - 0.05f, top, xc - half_width - 0.05f, casing_y, 0, ctx.CASING_PEN);
    P_LINE(xc + half_width + 0.05f, top, xc + half_width + 0.05f, casing_y, 0, ctx.CASING_PEN);
    P_PEN(1);
    P_BOX(bar_left, top, bar_right, boring_y, 0, 7);
}

void date_label(const DrawingContext& ctx, float xc, float y, const std::string& date) {
    P_KANJI(xc - ctx.DATE_NUDGE, y + 1.5f, 2.5f, 0.9f, 1, 7, date);
}

// The level before work (asterisk) joined to the level after work (triangle).
void water_levels(const DrawingContext& ctx, float xc, float before_y, float after_y) {
    P_LINE(xc, before_y, xc, after_y, 0, ctx.WATER_PEN);
    P_MARK(xc, before_y, MARK_SIZE, ASTERISK, ctx.WATER_PEN);
    PPMARK(xc, after_y, MARK_SIZE, ctx.WATER_PEN);
}

}  // namespace

void PPMARK(float x, float y, float size, int pen) {
    const float h = 0.8f * size;
    const float w = 0.8f * h;
    P_LINE(x, y, x + w, y + h, 0, pen);
    P_LINE(x + w, y + h, x - w, y + h, 0, pen);
    P_LINE(x - w, y + h, x, y, 0, pen);
}

void DRAW_REPORT_CHART(const LOGGING_DATA_SET& ds, DrawingContext& ctx) {
    const int days = ds.REPORT_DAYS;
    // No day to draw: the width of a day would divide by zero at -1 days.
    if (days < 1) return;
    const float half_width = days <= 6 ? 2.0f : days <= 10 ? 1.6f : 1.2f;
    const float day_width = (ctx.CHART_RIGHT - ctx.CHART_LEFT) / (days + 1);
    for (int i = 1; i <= days && i < MAX_REPORT_INDEX; ++i) {
        P_PEN(1);
        const float xc = ctx.CHART_LEFT + day_width * i;
        const float xn = ctx.CHART_LEFT + day_width * (i + 1);
        const float before = ds.REPORT_LEVELS_BEFORE[i], after = ds.REPORT_LEVELS_AFTER[i];
        const float next_before = ds.REPORT_LEVELS_BEFORE[i + 1];
        if (before != NO_WATER && next_before != NO_WATER && i != days)
            P_LINE(xc, depth_y(ctx, before), xn, depth_y(ctx, next_before), 0, ctx.WATER_PEN);
        if (before != NO_WATER && after != NO_WATER) water_levels(ctx, xc, depth_y(ctx, before), depth_y(ctx, after));
        casing_and_bar(ctx, xc, ctx.DEPTH_TOP_Y, half_width, depth_y(ctx, ds.REPORT_CASING_DEPTHS[i]),
                       xc - half_width + 0.25f, xc + half_width - 0.3f, depth_y(ctx, ds.REPORT_BORING_DEPTHS[i]));
        date_label(ctx, xc, ctx.DEPTH_TOP_Y, ds.REPORT_DATES[i]);
    }
}

void DRAW_REPORT_LEGEND(const LOGGING_DATA_SET&, DrawingContext& ctx) {
    const float yb = ctx.LEGEND_BOTTOM + 20;
    P_PEN(2);
    P_LINE(ctx.LEGEND_LEFT + 10, yb, ctx.LEGEND_LEFT + 30, yb, 0, 7);

    const float xa = ctx.LEGEND_LEFT + 15;
    P_PEN(1);
    P_LINE(xa, yb - 6, xa + 10, yb - 7.5f, 0, ctx.WATER_PEN);
    water_levels(ctx, xa, yb - 6, yb - 2);
    casing_and_bar(ctx, xa, yb, 2, yb - 5, xa - 1.55f, xa + 1.6f, yb - 10);
    date_label(ctx, xa, yb, "12/2");

    const float xb = ctx.LEGEND_LEFT + 25;
    P_PEN(1);
    water_levels(ctx, xb, yb - 7.5f, yb - 3);
    casing_and_bar(ctx, xb, yb, 2, yb - 13, xb - 1.55f, xb + 1.6f, yb - 18);
    date_label(ctx, xb, yb, "12/4");

    P_PEN(1);
    struct Leader {
        float from_x, dy;
        const char* label;
    };
    const Leader leaders[] = {{xb, 3, "当日作業後水位"},
                              {xb, 7.5f, "翌日作業前水位"},
                              {xb + 2.05f, 12.5f, "ケーシング"},
                              {xb + 2, 17.5f, "裸　孔"}};
    for (const Leader& l : leaders) {
        P_LINE(l.from_x, yb - l.dy, xb + 6, yb - l.dy, 2, 7);
        P_KANJI(xb + 6, yb - l.dy, 3, 1.3f, 1, 7, l.label);
    }
    P_KANJI(xb + 6, yb + 1, 3, 1.3f, 1, 7, "日　付");
    P_KANJI(ctx.LEGEND_NOTE_X, ctx.LEGEND_BOTTOM + 21, 3, 1.3f, 1, 7, ctx.FLOW_NOTE);
}

}  // namespace logging

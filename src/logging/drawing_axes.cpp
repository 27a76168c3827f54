#include "logging/drawing_steps.h"
#include "plot/primitives.h"
#include "plot/text.h"

namespace logging {

using plot::P_FNUM;
using plot::P_LINE;
using plot::P_PEN;

void choose_depth_scale(float length, float& range, int& divisions) {
    struct Row {
        float up_to, range;
        int divisions;
    };
    static constexpr Row rows[] = {{10, 10, 10}, {20, 20, 10}, {30, 30, 6}, {40, 40, 8}, {50, 50, 10}};
    for (const Row& row : rows) {
        if (length <= row.up_to) {
            range = row.range;
            divisions = row.divisions;
            return;
        }
    }
    divisions = static_cast<int>(length / 10) + 1;
    range = 10.0f * divisions;
}

float flow_axis_top(float max_flow) {
    if (max_flow < 5) return 5;
    static constexpr float tops[] = {10, 25, 50, 100, 200, 500, 1000};
    for (float top : tops)
        if (max_flow <= top) return top;
    return 5000;
}

float depth_y(const DrawingContext& ctx, float depth) {
    return ctx.DEPTH_TOP_Y - (depth - ctx.TOP_DEPTH) * ctx.MM_PER_METRE;
}

namespace {

// A value's tick on the top of the plot band and its label in the scale row, its last
// digit at the line.
void scale_mark(const DrawingContext& ctx, float x, float value) {
    P_LINE(x, ctx.DEPTH_TOP_Y + 1, x, ctx.DEPTH_TOP_Y - 1, 0, 7);
    P_FNUM(x - 3, ctx.DEPTH_TOP_Y + 2, "###", 2.5f, 1.1f, 7, value);
}

void vertical_grid_line(const DrawingContext& ctx, float x, int style) {
    P_LINE(x, ctx.FRAME_BOTTOM, x, ctx.DEPTH_TOP_Y, style, 7);
}

void log_axis(DrawingContext& ctx, float start_offset) {
    P_PEN(0);
    ctx.LOG_AXIS_LEFT = ctx.LOG_LEFT + start_offset;
    ctx.LOG_AXIS_RIGHT = ctx.LOG_RIGHT - 5;
    ctx.DECADE_WIDTH = (ctx.LOG_AXIS_RIGHT - ctx.LOG_AXIS_LEFT) / 3;
    for (int i = 0; i <= 3; ++i) {
        const float x = ctx.LOG_AXIS_LEFT + i * ctx.DECADE_WIDTH;
        vertical_grid_line(ctx, x, 6);
        scale_mark(ctx, x, 10);
        P_FNUM(x - 3 + 2.4f, ctx.DEPTH_TOP_Y + 2 + 2, "###", 2.2f, 0.8f, 7, float(i + 1));
    }
}

}  // namespace

void DRAW_DEPTH_GRID(const LOGGING_DATA_SET&, DrawingContext& ctx) {
    P_PEN(0);
    const float step = ctx.DEPTH_RANGE / ctx.DEPTH_DIVISIONS;
    const float dy = (ctx.DEPTH_TOP_Y - ctx.FRAME_BOTTOM) / ctx.DEPTH_DIVISIONS;
    for (int i = 0; i < ctx.DEPTH_DIVISIONS; ++i) {
        const float y = ctx.FRAME_BOTTOM + i * dy;
        if (i != 0) {
            P_LINE(ctx.CHART_LEFT - 1, y, ctx.CHART_LEFT + 1, y, 0, 7);
            P_LINE(ctx.JUDGE_LEFT - 1, y, ctx.JUDGE_LEFT + 1, y, 0, 7);
            P_LINE(ctx.CHART_LEFT, y, ctx.JUDGE_LEFT, y, 2, 7);
        }
        P_FNUM(ctx.DEPTH_LEFT + 0.5f, y + 1.2f, "###", 2.5f, 1.4f, 7, ctx.BOTTOM_DEPTH - i * step);
    }
}

void DRAW_DILUTION_AXIS(const LOGGING_DATA_SET&, DrawingContext& ctx) {
    P_PEN(0);
    const float dx = (ctx.LOG_RIGHT - ctx.LOG_LEFT) / 12;
    for (int i = 1; i <= 11; ++i) {
        const float x = ctx.LOG_LEFT + i * dx;
        vertical_grid_line(ctx, x, i == 2 ? 0 : 6);  // 0 % solid
        scale_mark(ctx, x, float(-20 + 10 * i));
    }
}

void DRAW_LOG_AXIS(const LOGGING_DATA_SET&, DrawingContext& ctx) { log_axis(ctx, 5); }

void DRAW_SHIFTED_LOG_AXIS(const LOGGING_DATA_SET&, DrawingContext& ctx) { log_axis(ctx, 15); }

void DRAW_FLOW_AXIS(const LOGGING_DATA_SET& ds, DrawingContext& ctx) {
    P_PEN(0);
    ctx.FLOW_AXIS_TOP = flow_axis_top(ds.MAX_FLOW);
    const float dx = (ctx.JUDGE_LEFT - ctx.FLOW_LEFT) / 5;
    for (int i = 1; i <= 4; ++i) {
        const float x = ctx.FLOW_LEFT + i * dx;
        vertical_grid_line(ctx, x, 6);
        scale_mark(ctx, x, i * ctx.FLOW_AXIS_TOP / 5);
    }
}

}  // namespace logging

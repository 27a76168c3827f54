#include "logging/analysis_drawing.h"

#include <cmath>
#include <initializer_list>

#include "logging/drawing_steps.h"
#include "platform/cp932.h"
#include "plot/text.h"

namespace logging {

namespace {

void set_depth_scale(DrawingContext& ctx, float top_depth, float length) {
    ctx.TOP_DEPTH = top_depth;
    choose_depth_scale(length, ctx.DEPTH_RANGE, ctx.DEPTH_DIVISIONS);
    ctx.BOTTOM_DEPTH = ctx.TOP_DEPTH + ctx.DEPTH_RANGE;
    ctx.MM_PER_METRE = (ctx.DEPTH_TOP_Y - ctx.FRAME_BOTTOM) / ctx.DEPTH_RANGE;
}

void set_pens_and_nudges(const LOGGING_DATA_SET& ds, DrawingContext& ctx) {
    const bool colour = ds.COLOUR_MODE == 1;
    ctx.WATER_PEN = colour ? 1 : 7;
    ctx.COMPANY_PEN = colour ? 3 : 7;
    ctx.CASING_PEN = colour ? 4 : 7;
    const bool printer = ds.OUTPUT_METHOD == "PRINTER";
    ctx.HEADING_NUDGE = printer ? 0.7f : 0;
    ctx.DATE_NUDGE = printer ? 2.4f : 1.1f;
}

// The captions as typed; a blank caption 2 reads "0" in a drawing whose flow note names it.
void set_captions(const LOGGING_DATA_SET& ds, DrawingContext& ctx, bool zero_for_blank_second) {
    for (int k = 0; k <= MAX_TIME_INDEX; ++k) ctx.CAPTIONS[k] = ds.TIME_CAPTIONS[k];
    if (zero_for_blank_second && platform::trim(ctx.CAPTIONS[2]).empty()) ctx.CAPTIONS[2].assign(1, '0');
}

std::string figure_title(const char* kind, const LOGGING_DATA_SET& ds) {
    return std::string("図－　　") + kind + "（" + ds.BOREHOLE_NAME + "）";
}

std::string flow_note(const LOGGING_DATA_SET& ds, const DrawingContext& ctx) {
    switch (ds.FLOW_METHOD) {
    case 1:
        return " ＊ 流量は全検層時間をもとに計算";
    case 2:
    case 3:
        return "＊　流量は" + ctx.CAPTIONS[1] + "分と" + ctx.CAPTIONS[2] + "分をもとに計算";
    default:
        return "";
    }
}

std::array<std::string, 3> flow_note_lines(const LOGGING_DATA_SET& ds, const DrawingContext& ctx) {
    const std::string times = " ＊ 換算流量は" + ctx.CAPTIONS[1] + "分と" + ctx.CAPTIONS[2] + "分";
    switch (ds.FLOW_METHOD) {
    case 1:
        return {" ＊ 換算流量は全部の検層時間", "    ( t1、2、3\xA5\xA5 － 初期t0 )を", "    もとに計算"};
    case 2:
        return {times, "    をもとに計算", ""};
    case 3:
        return {times, "    に対する初期時間との差を", "    もとに計算"};
    default:
        return {"", "", ""};
    }
}

using Step = void (*)(const LOGGING_DATA_SET&, DrawingContext&);

void run(const LOGGING_DATA_SET& ds, DrawingContext& ctx, std::initializer_list<Step> steps) {
    for (Step step : steps) step(ds, ctx);
}

}  // namespace

DrawingContext first_drawing_layout(const LOGGING_DATA_SET& ds) {
    DrawingContext ctx;
    ctx.DRAWING_NUMBER = 1;
    set_depth_scale(ctx, 0, ds.DRILLED_LENGTH);
    return ctx;
}

void draw_first_drawing(const std::string& folder, const LOGGING_DATA_SET& ds, DrawingContext& ctx) {
    set_pens_and_nudges(ds, ctx);
    const int form = ds.OUTPUT_FORM;
    if (form < 1 || form > 5) return;
    set_captions(ds, ctx, form == 1);
    ctx.CHART_LEFT = 30;
    if (form == 4) {
        ctx.CHART_RIGHT = ctx.FRAME_RIGHT - 25;
    } else {
        ctx.CHART_RIGHT = ctx.FRAME_LEFT + 90;
        ctx.LOG_LEFT = ctx.CHART_RIGHT;
        if (form == 1) {
            ctx.LOG_RIGHT = ctx.FRAME_LEFT + 200;
            ctx.FLOW_LEFT = ctx.LOG_RIGHT;
            ctx.LOG_HEADING_X = ctx.LOG_LEFT + 20;
        } else {
            ctx.LOG_RIGHT = ctx.FRAME_RIGHT - 25;
            ctx.LOG_HEADING_X = ctx.LOG_LEFT + 46;
        }
    }
    static const char* const kinds[] = {"", "孔内水位解析図", "孔内水位解析図", "地下水検層図", "試錐日報解析図",
                                        "差分型 地下水検層図"};
    ctx.FIGURE_TITLE = figure_title(kinds[form], ds);
    ctx.FLOW_NOTE = form == 1 ? flow_note(ds, ctx) : "";

    // Page furniture; the frame step draws the columnar section.
    DRAW_FRAME(folder, ds, ctx);
    switch (form) {
    case 1:
        run(ds, ctx,
            {DRAW_CHART_HEADING, DRAW_DILUTION_HEADING, DRAW_FLOW_HEADING, DRAW_JUDGE_HEADING, DRAW_TITLE_BLOCK,
             DRAW_LEGEND_BOX, DRAW_DILUTION_AXIS, DRAW_FLOW_AXIS, DRAW_DEPTH_GRID, DRAW_REPORT_CHART,
             DRAW_REPORT_LEGEND, DRAW_DILUTION_LEGEND, DRAW_DILUTION_CURVES, DRAW_FLOW_CURVE});
        break;
    case 2:
        run(ds, ctx,
            {DRAW_CHART_HEADING, DRAW_DILUTION_HEADING, DRAW_JUDGE_HEADING, DRAW_TITLE_BLOCK, DRAW_LEGEND_BOX,
             DRAW_DILUTION_AXIS, DRAW_DEPTH_GRID, DRAW_REPORT_CHART, DRAW_REPORT_LEGEND, DRAW_DILUTION_LEGEND,
             DRAW_DILUTION_CURVES});
        break;
    case 3:
        run(ds, ctx,
            {DRAW_CHART_HEADING, DRAW_RESISTIVITY_HEADING, DRAW_JUDGE_HEADING, DRAW_TITLE_BLOCK, DRAW_LEGEND_BOX,
             DRAW_LOG_AXIS, DRAW_DEPTH_GRID, DRAW_REPORT_CHART, DRAW_REPORT_LEGEND, DRAW_LOGGING_LEGEND,
             DRAW_LOGGING_CURVES});
        break;
    case 4:
        run(ds, ctx,
            {DRAW_CHART_HEADING, DRAW_JUDGE_HEADING, DRAW_TITLE_BLOCK, DRAW_LEGEND_BOX, DRAW_DEPTH_GRID,
             DRAW_REPORT_CHART, DRAW_REPORT_LEGEND});
        break;
    case 5:
        run(ds, ctx,
            {DRAW_CHART_HEADING, DRAW_RESISTIVITY_HEADING, DRAW_JUDGE_HEADING, DRAW_TITLE_BLOCK, DRAW_LEGEND_BOX,
             DRAW_SHIFTED_LOG_AXIS, DRAW_DEPTH_GRID, DRAW_REPORT_CHART, DRAW_REPORT_LEGEND, DRAW_DILUTION_LEGEND,
             DRAW_DIFFERENTIAL_CURVES});
        break;
    }
}

DrawingContext enlarged_drawing_layout(const LOGGING_DATA_SET& ds) {
    DrawingContext ctx;
    ctx.DRAWING_NUMBER = 2;
    const float top = ds.PLOT_TOP < 10 ? 0 : 10 * std::floor(ds.PLOT_TOP / 10);
    set_depth_scale(ctx, top, plotted_bottom(ds) - top);
    return ctx;
}

void draw_enlarged_drawing(const std::string& folder, const LOGGING_DATA_SET& ds, DrawingContext& ctx) {
    set_pens_and_nudges(ds, ctx);
    ctx.CHART_LEFT = ctx.FRAME_LEFT + 24;
    ctx.LOG_LEFT = ctx.FRAME_LEFT + 24;
    ctx.LOG_RIGHT = ctx.FRAME_LEFT + 200;
    ctx.FLOW_LEFT = ctx.LOG_RIGHT;
    ctx.LOG_HEADING_X = ctx.LOG_LEFT + 46;
    ctx.FIGURE_TITLE = figure_title("孔内水位解析図", ds);
    set_captions(ds, ctx, true);

    ctx.FLOW_NOTE_LINES = flow_note_lines(ds, ctx);
    const float x = ctx.LEGEND_LEFT + 5;
    const float drops[] = {14, 9, 4};
    for (int line = 0; line < 3; ++line)
        plot::P_KANJI(x, ctx.LEGEND_BOTTOM + drops[line], 3, 1.3f, 1, 7, ctx.FLOW_NOTE_LINES[line]);

    DRAW_FRAME(folder, ds, ctx);
    run(ds, ctx,
        {DRAW_DILUTION_HEADING, DRAW_FLOW_HEADING, DRAW_JUDGE_HEADING, DRAW_TITLE_BLOCK, DRAW_LEGEND_BOX,
         DRAW_DILUTION_AXIS, DRAW_FLOW_AXIS, DRAW_DEPTH_GRID, DRAW_DILUTION_LEGEND, DRAW_DILUTION_CURVES,
         DRAW_FLOW_CURVE});
}

}  // namespace logging

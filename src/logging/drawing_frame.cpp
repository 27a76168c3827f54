#include <string>

#include "logging/columnar_section.h"
#include "logging/drawing_steps.h"
#include "platform/cp932.h"
#include "platform/number_text.h"
#include "plot/primitives.h"
#include "plot/text.h"

namespace logging {

using plot::P_BOX;
using plot::P_KANJI;
using plot::P_LINE;
using plot::P_PEN;

namespace {

// The single-character headings of a section column, one below the other.
void column_heading(const DrawingContext& ctx, float left, const char* const* texts, const float* drops, int n) {
    const float x = left + 2.2f - ctx.HEADING_NUDGE;
    for (int i = 0; i < n; ++i) P_KANJI(x, ctx.FRAME_TOP - drops[i], 2.7f, 2.7f, 1, 7, texts[i]);
}

void full_height_line(const DrawingContext& ctx, float x) { P_LINE(x, ctx.FRAME_BOTTOM, x, ctx.FRAME_TOP, 0, 7); }

void column_title(const DrawingContext& ctx, float line_x, float text_x, const char* text) {
    P_PEN(2);
    full_height_line(ctx, line_x);
    P_KANJI(text_x, ctx.FRAME_TOP - 5, 4, 2.8f, 1, 7, text);
}

}  // namespace

void DRAW_FRAME(const std::string& folder, const LOGGING_DATA_SET& ds, DrawingContext& ctx) {
    P_PEN(2);
    P_BOX(ctx.FRAME_LEFT, ctx.FRAME_BOTTOM, ctx.FRAME_RIGHT, ctx.FRAME_TOP, 0, 7);
    P_LINE(ctx.FRAME_LEFT, ctx.DEPTH_TOP_Y, ctx.FRAME_RIGHT, ctx.DEPTH_TOP_Y, 0, 7);
    const float drops[] = {3.5f, 8, 12.5f};

    full_height_line(ctx, ctx.PATTERN_RIGHT);
    const char* const pattern[] = {"柱", "状", "図"};
    column_heading(ctx, ctx.PATTERN_LEFT, pattern, drops, 3);

    full_height_line(ctx, ctx.GEOLOGY_RIGHT);
    const char* const geology[] = {"地", "質"};
    const float geology_drops[] = {3.5f, 12.5f};
    column_heading(ctx, ctx.GEOLOGY_LEFT, geology, geology_drops, 2);

    full_height_line(ctx, ctx.DEPTH_RIGHT);
    const char* const depth[] = {"深", "度", "ｍ"};
    column_heading(ctx, ctx.DEPTH_LEFT, depth, drops, 3);

    if (ctx.DRAWING_NUMBER == 1)
        DRAW_COLUMNAR_SECTION(folder, ds.FILE_NAME,
                              ColumnarLayout{ctx.PATTERN_LEFT, ctx.PATTERN_RIGHT, ctx.GEOLOGY_LEFT, ctx.GEOLOGY_RIGHT,
                                             ctx.DEPTH_TOP_Y, ctx.MM_PER_METRE});
    P_PEN(2);
}

void DRAW_CHART_HEADING(const LOGGING_DATA_SET& ds, DrawingContext& ctx) {
    const float x = ds.OUTPUT_FORM == 4 ? (ctx.CHART_LEFT + ctx.CHART_RIGHT) / 2 - 25 : ctx.CHART_LEFT + 10;
    column_title(ctx, ctx.CHART_RIGHT, x, "堀 進 時 孔 内 水 位");
}

void DRAW_DILUTION_HEADING(const LOGGING_DATA_SET&, DrawingContext& ctx) {
    column_title(ctx, ctx.LOG_RIGHT, ctx.LOG_HEADING_X, "  地 下 水 検 層 （ 希 釈 率 ％ ）");
}

void DRAW_RESISTIVITY_HEADING(const LOGGING_DATA_SET&, DrawingContext& ctx) {
    column_title(ctx, ctx.LOG_RIGHT, ctx.LOG_HEADING_X, "  地 下 水 検 層 （ Ω－ｃｍ ）");
}

void DRAW_FLOW_HEADING(const LOGGING_DATA_SET&, DrawingContext& ctx) {
    column_title(ctx, ctx.JUDGE_LEFT, ctx.FLOW_LEFT + 7, "換算流量 （ｃｃ／分 ）");
}

void DRAW_JUDGE_HEADING(const LOGGING_DATA_SET&, DrawingContext& ctx) {
    P_PEN(2);
    P_LINE(ctx.CHART_LEFT, ctx.HEADING_DIVIDER_Y, ctx.JUDGE_LEFT, ctx.HEADING_DIVIDER_Y, 0, 7);
    P_KANJI(ctx.JUDGE_LEFT + 6, ctx.DEPTH_TOP_Y + 5, 4, 2.8f, 1, 7, "判 定");
}

void DRAW_TITLE_BLOCK(const LOGGING_DATA_SET& ds, DrawingContext& ctx) {
    const float left = 60, right = 149, divider = 86;
    P_PEN(2);
    P_BOX(left, ctx.LEGEND_BOTTOM, right, ctx.LEGEND_TOP, 0, 7);
    P_LINE(divider, 188, divider, 213, 0, 7);
    P_PEN(1);
    for (int k = 1; k <= 4; ++k) P_LINE(left, 188 + 5.0f * k, right, 188 + 5.0f * k, 0, 7);
    P_PEN(2);
    const char* const labels[] = {"測　定　者", "検層時水位", "実施年月日", "調　査　孔", "調　査　名"};
    for (int row = 0; row < 5; ++row) P_KANJI(63, 189 + 5.0f * row, 2.8f, 2.8f, 1, 7, labels[row]);

    P_KANJI(ctx.FRAME_LEFT, 208, 3, 2.7f, 1, ctx.COMPANY_PEN, ds.COMPANY_NAME);
    const std::string info =
        ds.OUTPUT_METHOD == "PRINTER" ? ds.COMPANY_INFO : platform::to_full_width(ds.COMPANY_INFO);
    P_KANJI(ctx.FRAME_LEFT, 198, 3, 1.05f, 1, ctx.COMPANY_PEN, info);

    P_PEN(1);
    P_KANJI(93, 194, 2.8f, 2.8f, 1, 7, "GL-" + platform::single_text(ds.LOGGING_WATER_LEVEL) + "m");
    P_KANJI(93, 199, 2.8f, 2.8f, 1, 7, ds.LOGGING_DATE);
    P_KANJI(93, 204, 2.8f, 2.8f, 1, 7, ds.BOREHOLE_NAME);
    P_KANJI(87, 209, 2.8f, 2.8f, 1, 7, ds.SURVEY_NAME);
    P_KANJI(93, 189, 2.8f, 2.8f, 1, 7, ds.MEASURER_NAME);
}

void DRAW_LEGEND_BOX(const LOGGING_DATA_SET&, DrawingContext& ctx) {
    P_PEN(2);
    P_BOX(ctx.LEGEND_LEFT, ctx.LEGEND_BOTTOM, ctx.FRAME_RIGHT, ctx.LEGEND_TOP, 0, 7);
    const float middle = ctx.LEGEND_LEFT + ctx.LEGEND_HALF_WIDTH;
    P_LINE(middle - 10, ctx.LEGEND_BOTTOM + 20, middle + 9, ctx.LEGEND_BOTTOM + 20, 0, 7);
    P_KANJI(middle - 9, ctx.LEGEND_BOTTOM + 21, 2.8f, 2.8f, 1, 7, "凡    例");
    ctx.LEGEND_NOTE_X = middle + 11;
    P_KANJI(ctx.FRAME_RIGHT - 90, ctx.FRAME_BOTTOM - 6, 5, 3.5f, 1, 7, ctx.FIGURE_TITLE);
}

}  // namespace logging

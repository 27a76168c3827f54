#include "logging/analysis_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "drawing_expectations.h"
#include "drawing_fixture.h"
#include "logging/drawing_steps.h"
#include "platform/cp932.h"
#include "plot/spool.h"
#include "plot/text.h"

namespace {

using logging::DrawingContext;
using logging::LOGGING_DATA_SET;
using testing_support::logging_sample;
using testing_support::LoggingSampleShape;

// The first drawing of a data set, block by block as its output form composes it.
std::vector<plot::PlotCall> expected_first_drawing(const LOGGING_DATA_SET& ds, bool printer) {
    expect::Calls c;
    expect::Page p;
    p.printer = printer;
    p.colour = ds.COLOUR_MODE == 1;
    p.form = ds.OUTPUT_FORM;
    float length = ds.DRILLED_LENGTH;
    p.range = length <= 10 ? 10 : length <= 20 ? 20 : length <= 30 ? 30 : length <= 40 ? 40 : length <= 50 ? 50 : 0;
    p.divisions = length <= 10 ? 10 : length <= 20 ? 10 : length <= 30 ? 6 : length <= 40 ? 8 : length <= 50 ? 10 : 0;
    if (p.range == 0) {
        p.divisions = int(length / 10) + 1;
        p.range = 10.0f * p.divisions;
    }
    for (int k = 0; k <= 7; ++k) p.captions[k] = ds.TIME_CAPTIONS[k];
    const int n = ds.TIME_CAPTION_COUNT;
    std::string note;
    if (p.form == 1) {
        if (platform::trim(p.captions[2]).empty()) p.captions[2] = "0";
        if (ds.FLOW_METHOD == 1) note = " ＊ 流量は全検層時間をもとに計算";
        if (ds.FLOW_METHOD == 2 || ds.FLOW_METHOD == 3)
            note = "＊　流量は" + p.captions[1] + "分と" + p.captions[2] + "分をもとに計算";
    }
    const char* const kinds[] = {"", "孔内水位解析図", "孔内水位解析図", "地下水検層図", "試錐日報解析図",
                                 "差分型 地下水検層図"};
    const std::string title = std::string("図－　　") + kinds[p.form] + "（" + ds.BOREHOLE_NAME + "）";
    if (p.form != 1) {
        p.log_right = 265;
        p.log_heading_x = 142;
    }
    if (p.form == 4) p.chart_right = 265;

    expect::frame(c, p);
    expect::heading(c, p.chart_right, p.form == 4 ? 122.5f : 40, "堀 進 時 孔 内 水 位");
    if (p.form == 1 || p.form == 2)
        expect::heading(c, p.log_right, p.log_heading_x, "  地 下 水 検 層 （ 希 釈 率 ％ ）");
    if (p.form == 3 || p.form == 5)
        expect::heading(c, p.log_right, p.log_heading_x, "  地 下 水 検 層 （ Ω－ｃｍ ）");
    if (p.form == 1) expect::heading(c, 265, 213, "換算流量 （ｃｃ／分 ）");
    expect::judge_heading(c, p);
    expect::title_block(c, p, ds);
    expect::legend_box(c, title);
    if (p.form == 1 || p.form == 2) expect::dilution_axis(c, p);
    if (p.form == 1) expect::flow_axis(c, p, ds.MAX_FLOW);
    if (p.form == 3) expect::log_axis(c, p, 5);
    if (p.form == 5) expect::log_axis(c, p, 15);
    expect::depth_grid(c, p);
    expect::report_chart(c, p, ds);
    expect::report_legend(c, p, note);
    if (p.form == 1 || p.form == 2 || p.form == 5) expect::dilution_legend(c, p, n);
    if (p.form == 1 || p.form == 2) expect::dilution_curves(c, p, ds, n);
    if (p.form == 1) expect::flow_curve(c, p, ds);
    if (p.form == 3) expect::logging_legend(c, p, n);
    if (p.form == 3 || p.form == 5) expect::logging_curves(c, p, ds, n, p.form == 5);
    return c.list;
}

std::vector<plot::PlotCall> expected_enlarged_drawing(const LOGGING_DATA_SET& ds, float top_depth, float range,
                                                      int divisions) {
    expect::Calls c;
    expect::Page p;
    p.colour = ds.COLOUR_MODE == 1;
    p.form = 6;
    p.chart_left = 30;
    p.log_left = 30;
    p.log_right = 206;
    p.flow_left = 206;
    p.top_depth = top_depth;
    p.range = range;
    p.divisions = divisions;
    for (int k = 0; k <= 7; ++k) p.captions[k] = ds.TIME_CAPTIONS[k];
    if (platform::trim(p.captions[2]).empty()) p.captions[2] = "0";
    const std::string times = " ＊ 換算流量は" + p.captions[1] + "分と" + p.captions[2] + "分";
    std::string lines[3];
    if (ds.FLOW_METHOD == 1) {
        lines[0] = " ＊ 換算流量は全部の検層時間";
        lines[1] = "    ( t1、2、3\xA5\xA5 － 初期t0 )を";
        lines[2] = "    もとに計算";
    } else if (ds.FLOW_METHOD == 2) {
        lines[0] = times;
        lines[1] = "    をもとに計算";
    } else if (ds.FLOW_METHOD == 3) {
        lines[0] = times;
        lines[1] = "    に対する初期時間との差を";
        lines[2] = "    もとに計算";
    }
    c.kanji(157, 202, 3, 1.3f, 7, lines[0]);
    c.kanji(157, 197, 3, 1.3f, 7, lines[1]);
    c.kanji(157, 192, 3, 1.3f, 7, lines[2]);
    expect::frame(c, p);
    expect::heading(c, 206, 76, "  地 下 水 検 層 （ 希 釈 率 ％ ）");
    expect::heading(c, 265, 213, "換算流量 （ｃｃ／分 ）");
    expect::judge_heading(c, p);
    expect::title_block(c, p, ds);
    expect::legend_box(c, "図－　　孔内水位解析図（" + ds.BOREHOLE_NAME + "）");
    expect::dilution_axis(c, p);
    expect::flow_axis(c, p, ds.MAX_FLOW);
    expect::depth_grid(c, p);
    expect::dilution_legend(c, p, ds.TIME_CAPTION_COUNT);
    expect::dilution_curves(c, p, ds, ds.TIME_CAPTION_COUNT);
    expect::flow_curve(c, p, ds);
    return c.list;
}

// Calls of one step on a fresh context laid out for the data set's first drawing.
template <typename Step>
std::vector<plot::PlotCall> step_calls(const LOGGING_DATA_SET& ds, DrawingContext& ctx, Step step) {
    plot::PlotCallLog log;
    step(ds, ctx);
    return log.calls();
}

}  // namespace

using AnalysisDrawing = DrawingTest;

TEST_F(AnalysisDrawing, DepthScaleByLength) {
    struct Case {
        float length, range;
        int divisions;
    } cases[] = {{0, 10, 10},  {10, 10, 10}, {10.5f, 20, 10}, {20, 20, 10}, {25, 30, 6},   {30, 30, 6},
                 {30.1f, 40, 8}, {40, 40, 8}, {50, 50, 10},   {50.5f, 60, 6}, {55, 60, 6},  {60, 70, 7},
                 {120, 130, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        float range = 0;
        int divisions = 0;
        logging::choose_depth_scale(c.length, range, divisions);
        EXPECT_EQ(range, c.range);
        EXPECT_EQ(divisions, c.divisions);
    }
}

// The depth grid is labelled from the bottom up, the top depth unlabelled; the flow axis
// top is rounded up from the largest inflow and its labels overflow "###" at 5000.
TEST_F(AnalysisDrawing, AxisLabels) {
    auto ds = logging_sample();
    DrawingContext ctx = logging::first_drawing_layout(ds);
    std::vector<float> labels;
    for (const auto& call : step_calls(ds, ctx, logging::DRAW_DEPTH_GRID))
        if (call.name == "P_FNUM") labels.push_back(call.numbers[5]);
    EXPECT_EQ(labels, (std::vector<float>{30, 25, 20, 15, 10, 5}));

    struct Case {
        float max_flow, top;
        const char* first_label;
    } cases[] = {{-1000, 5, "  1"},  {4.9f, 5, "  1"},    {5, 10, "  2"},      {10, 10, "  2"},
                 {25, 25, "  5"},    {25.1f, 50, " 10"},  {1000, 1000, "200"}, {1000.1f, 5000, "% 1000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.max_flow);
        EXPECT_EQ(logging::flow_axis_top(c.max_flow), c.top);
        ds.MAX_FLOW = c.max_flow;
        ctx.FLOW_LEFT = 206;
        std::vector<std::string> texts;
        for (const auto& call : step_calls(ds, ctx, logging::DRAW_FLOW_AXIS))
            if (call.name == "P_FNUM") texts.push_back(plot::formatted_number(call.text, call.numbers[5]));
        EXPECT_EQ(ctx.FLOW_AXIS_TOP, c.top);
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(texts[0], c.first_label);
    }
    EXPECT_EQ(plot::formatted_number("###", 4000), "% 4000");
}

TEST_F(AnalysisDrawing, EnlargedDepthRange) {
    struct Case {
        float plot_top, plot_bottom, top, range;
        int divisions;
    } cases[] = {{0, 10, 0, 10, 10},     {9.99f, 10, 0, 10, 10},   {10, 15, 10, 10, 10}, {12, 30, 10, 20, 10},
                 {20, 20, 20, 10, 10},   {25, 30, 20, 10, 10},     {37.5f, 40, 30, 10, 10},
                 {0, 50, 0, 50, 10},     {0, 50.5f, 0, 60, 6},     {50, 110, 50, 70, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plot_top);
        auto ds = logging_sample();
        ds.DRILLED_LENGTH = 120;
        ds.PLOT_TOP = c.plot_top;
        ds.PLOT_BOTTOM = c.plot_bottom;
        const DrawingContext ctx = logging::enlarged_drawing_layout(ds);
        EXPECT_EQ(ctx.DRAWING_NUMBER, 2);
        EXPECT_EQ(ctx.TOP_DEPTH, c.top);
        EXPECT_EQ(ctx.DEPTH_RANGE, c.range);
        EXPECT_EQ(ctx.DEPTH_DIVISIONS, c.divisions);
        EXPECT_EQ(ctx.BOTTOM_DEPTH, c.top + c.range);
        EXPECT_FLOAT_EQ(logging::depth_y(ctx, c.top + c.range), 21);
    }
}

// Title block values as typed, the water level behind "GL-" in plain number text; the
// company information in full width except on the printer, whose headings and dates
// stand further left.
TEST_F(AnalysisDrawing, TitleBlockAndDeviceNudges) {
    struct Case {
        const char* method;
        float level;
        const char* level_text;
        float heading_x, date_x;
        const char* info;
    } cases[] = {
        {"PRINTER", 3.5f, "GL- 3.5m", 7.5f, 40.8f, "東京都千代田区1-2-3 TEL 03-1234-5678"},
        {"DXF", -1.2f, "GL--1.2m", 8.2f, 42.1f, "東京都千代田区１－２－３　ＴＥＬ　０３－１２３４－５６７８"},
        {"CONS:", 0, "GL- 0m", 8.2f, 42.1f, "東京都千代田区１－２－３　ＴＥＬ　０３－１２３４－５６７８"},
        {"XDF", 12.25f, "GL- 12.25m", 8.2f, 42.1f, "東京都千代田区１－２－３　ＴＥＬ　０３－１２３４－５６７８"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        auto ds = logging_sample();
        ds.OUTPUT_METHOD = c.method;
        ds.LOGGING_WATER_LEVEL = c.level;
        DrawingContext ctx = logging::first_drawing_layout(ds);
        plot::PlotCallLog log;
        logging::draw_first_drawing("", ds, ctx);
        std::vector<const plot::PlotCall*> texts;
        for (const auto& call : log.calls())
            if (call.name == "P_KANJI") texts.push_back(&call);
        auto find = [&](const std::string& text) -> const plot::PlotCall* {
            for (auto* t : texts)
                if (t->text == text) return t;
            return nullptr;
        };
        ASSERT_NE(find(c.level_text), nullptr);
        EXPECT_EQ(find(c.level_text)->numbers[0], 93);
        ASSERT_NE(find("柱"), nullptr);
        EXPECT_FLOAT_EQ(find("柱")->numbers[0], c.heading_x);
        ASSERT_NE(find("7/1"), nullptr);
        EXPECT_FLOAT_EQ(find("7/1")->numbers[0], c.date_x);  // day 1 of 4 at 30 + 66 / 5 = 43.2
        ASSERT_NE(find(c.info), nullptr);
        EXPECT_EQ(find(c.info)->numbers[1], 198);
    }
}

TEST_F(AnalysisDrawing, FlowNotes) {
    struct Case {
        int method;
        const char* caption2;
        const char* note;
        const char* lines[3];
    } cases[] = {
        {1, "10", " ＊ 流量は全検層時間をもとに計算",
         {" ＊ 換算流量は全部の検層時間", "    ( t1、2、3\xA5\xA5 － 初期t0 )を", "    もとに計算"}},
        {2, "10", "＊　流量は3分と10分をもとに計算", {" ＊ 換算流量は3分と10分", "    をもとに計算", ""}},
        {3, " ", "＊　流量は3分と0分をもとに計算",
         {" ＊ 換算流量は3分と0分", "    に対する初期時間との差を", "    もとに計算"}},
        {4, "10", "", {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        auto ds = logging_sample();
        ds.FLOW_METHOD = c.method;
        ds.TIME_CAPTIONS[2] = c.caption2;
        DrawingContext first = logging::first_drawing_layout(ds);
        logging::draw_first_drawing("", ds, first);
        EXPECT_EQ(first.FLOW_NOTE, c.note);
        DrawingContext enlarged = logging::enlarged_drawing_layout(ds);
        logging::draw_enlarged_drawing("", ds, enlarged);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(enlarged.FLOW_NOTE_LINES[k], c.lines[k]);
        EXPECT_EQ(ds.TIME_CAPTIONS[2], c.caption2);  // the data set keeps what was typed
    }
}

// Every primitive of every output form, against the drawing written out from its layout:
// colour and monochrome, 2, 6 and 7 logging times, a report with days of no water.
TEST_F(AnalysisDrawing, FirstDrawingCallByCall) {
    struct Case {
        int form, times, colour;
        const char* method;
    } cases[] = {{1, 2, 1, "CONS:"}, {1, 6, 1, "PRINTER"}, {2, 7, 1, "DXF"}, {2, 6, 2, "CONS:"},
                 {3, 2, 1, "CONS:"}, {3, 3, 1, "XDF"},     {3, 7, 1, "CONS:"}, {4, 3, 1, "PRINTER"},
                 {5, 7, 1, "CONS:"}, {5, 6, 2, "CONS:"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << c.form << ", " << c.times << " times, colour mode " << c.colour);
        LoggingSampleShape shape;
        shape.output_form = c.form;
        shape.times = c.times;
        shape.colour_mode = c.colour;
        shape.method = c.method;
        auto ds = logging_sample(shape);
        // Five days: no water before day 2's next work, none after day 3's work.
        ds.REPORT_DAYS = 5;
        const float before[] = {0, 2.5f, 999, 3.1f, 3.3f, 3.5f, 2.0f};
        const float after[] = {0, 2.1f, 2.8f, 999, 3.0f, 3.2f, 2.0f};
        for (int d = 1; d <= 6; ++d) {
            ds.REPORT_LEVELS_BEFORE[d] = before[d];
            ds.REPORT_LEVELS_AFTER[d] = after[d];
            ds.REPORT_BORING_DEPTHS[d] = 5.0f * d;
            ds.REPORT_CASING_DEPTHS[d] = 2.0f * d;
            ds.REPORT_DATES[d] = "8/" + std::to_string(d);
        }
        const auto got = recorded(ds, false, c.method);
        EXPECT_TRUE(same_calls(got, expected_first_drawing(ds, std::string(c.method) == "PRINTER")));
    }
}

TEST_F(AnalysisDrawing, ReportChartOfSevenDaysAndOfNone) {
    auto ds = logging_sample();
    ds.REPORT_DAYS = 7;
    for (int d = 1; d <= 8; ++d) {
        ds.REPORT_LEVELS_BEFORE[d] = 1.0f * d;
        ds.REPORT_LEVELS_AFTER[d] = 1.5f * d;
        ds.REPORT_BORING_DEPTHS[d] = 3.0f * d;
        ds.REPORT_CASING_DEPTHS[d] = 1.0f * d;
    }
    EXPECT_TRUE(same_calls(recorded(ds, false), expected_first_drawing(ds, false)));
    for (int days : {0, -1}) {
        ds.REPORT_DAYS = days;
        DrawingContext ctx = logging::first_drawing_layout(ds);
        ctx.CHART_RIGHT = 96;
        EXPECT_TRUE(step_calls(ds, ctx, logging::DRAW_REPORT_CHART).empty());
    }
}

TEST_F(AnalysisDrawing, EnlargedDrawingCallByCall) {
    struct Case {
        float plot_top, plot_bottom;
        int method, times, colour;
        float top, range;
        int divisions;
    } cases[] = {{12, 30, 2, 5, 1, 10, 20, 10}, {0, 9, 1, 7, 1, 0, 10, 10}, {5, 25, 3, 6, 2, 0, 30, 6},
                 {0, 0, 2, 5, 1, 0, 30, 6}};  // a bottom left blank: the drilled length, 30 m
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.plot_top << " to " << c.plot_bottom);
        LoggingSampleShape shape;
        shape.output_form = 4;  // drawn in every output form
        shape.times = c.times;
        shape.colour_mode = c.colour;
        auto ds = logging_sample(shape);
        ds.PLOT_TOP = c.plot_top;
        ds.PLOT_BOTTOM = c.plot_bottom;
        ds.FLOW_METHOD = c.method;
        EXPECT_TRUE(same_calls(recorded(ds, true), expected_enlarged_drawing(ds, c.top, c.range, c.divisions)));
    }
}

// Markers of the dilution curves every 1.5 mm of depth, the distance carried from one
// curve to the next; segments reaching beyond the plot band are left out but counted.
TEST_F(AnalysisDrawing, DilutionMarkersSpacedAcrossCurves) {
    LoggingSampleShape shape;
    shape.output_form = 2;
    shape.times = 2;
    shape.first_depth = 0.25f;
    shape.pitch = 0.25f;
    shape.points = 200;  // 0.25 .. 50 m on a 50 m scale: 0.75 mm apart
    shape.drilled_length = 50;
    auto ds = logging_sample(shape);
    DrawingContext ctx = logging::first_drawing_layout(ds);
    ctx.LOG_LEFT = 96;
    ctx.LOG_RIGHT = 265;
    std::vector<int> marked, marked2;  // depth index of each marker of curves 1 and 2
    for (const auto& call : step_calls(ds, ctx, logging::DRAW_DILUTION_CURVES)) {
        if (call.name != "P_MARK") continue;
        const float depth = (171 - call.numbers[1]) / 3;
        const int index = int(std::lround((50 - depth) / 0.25f)) + 1;
        if (call.numbers[3] == 2) marked.push_back(index);
        if (call.numbers[3] == 3) marked2.push_back(index);
    }
    ASSERT_GE(marked.size(), 4u);
    EXPECT_EQ(marked[0], 1);  // the end marker of index 1
    EXPECT_EQ(marked[1], 3);
    EXPECT_EQ(marked[2], 6);
    EXPECT_EQ(marked[3], 9);
    EXPECT_EQ(marked.back(), 200);
    // 199 segments of 0.75 mm leave one segment's worth to the second curve, whose spaced
    // markers come one segment early: 2, 5, 8 after the end marker of index 1.
    ASSERT_GE(marked2.size(), 4u);
    EXPECT_EQ(marked2[0], 1);
    EXPECT_EQ(marked2[1], 2);
    EXPECT_EQ(marked2[2], 5);
    EXPECT_EQ(marked2[3], 8);

    // A 10 m scale leaves out every segment reaching below 10 m; the one ending at 10 m
    // exactly is drawn.
    ds.DRILLED_LENGTH = 10;
    ctx = logging::first_drawing_layout(ds);
    ctx.LOG_LEFT = 96;
    ctx.LOG_RIGHT = 265;
    int lines = 0;
    for (const auto& call : step_calls(ds, ctx, logging::DRAW_DILUTION_CURVES)) {
        if (call.name == "P_LINE") {
            ++lines;
            EXPECT_GE(call.numbers[1], 21);
            EXPECT_GE(call.numbers[3], 21);
        }
    }
    EXPECT_EQ(lines, 2 * 39);  // 10 m down to 0.25 m: points 161..200
}

// The drawings reach the printer's spool file primitive by primitive, with texts intact.
TEST_F(AnalysisDrawing, PrinterSpoolHoldsTheDrawing) {
    LoggingSampleShape shape;
    shape.method = "PRINTER";
    const auto ds = logging_sample(shape);
    std::vector<plot::GRAPH_SPOOL_RECORD> records;
    testing_support::framed_drawing(ds, false, "PRINTER", [&] {
        plot::open_spool_input(2);
        for (plot::GRAPH_SPOOL_RECORD r; plot::read_spool_record(2, r);) records.push_back(r);
        platform::close_file(2);
    });
    // Texts in their order and places, pen weights in theirs.
    std::vector<std::string> texts, want_texts;
    std::vector<float> weights, want_weights;
    for (const auto& r : records) {
        if (r.SPOOL_KIND == "M")
            texts.push_back(platform::single_text(r.SPOOL_X1) + platform::single_text(r.SPOOL_Y1) + " " + r.SPOOL_TEXT);
        if (r.SPOOL_KIND == "P") weights.push_back(r.SPOOL_PEN_WIDTH);
    }
    for (const auto& call : expected_first_drawing(ds, true)) {
        if (call.name == "P_KANJI")
            want_texts.push_back(platform::single_text(call.numbers[0]) + platform::single_text(call.numbers[1]) +
                                 " " + call.text);
        if (call.name == "P_PEN") want_weights.push_back(call.numbers[0]);
    }
    EXPECT_EQ(texts, want_texts);
    EXPECT_EQ(weights, want_weights);
    EXPECT_NE(std::find(texts.begin(), texts.end(), " 212 209 凡    例"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), " 93 194 GL- 3.5m"), texts.end());
}

// ezdxf, an independent reader, loads each drawing written as DXF and audits it with no
// errors and no fixes; its texts decode from CP932 to the Japanese the drawing wrote.
TEST_F(AnalysisDrawing, DxfDrawingsLoadInEzdxf) {
    std::vector<std::string> drawings_and_texts;
    for (int form = 1; form <= 6; ++form) {
        SCOPED_TRACE(form);
        LoggingSampleShape shape;
        shape.output_form = form == 6 ? 1 : form;
        shape.times = form == 3 ? 4 : 7;
        shape.method = "DXF";
        const auto ds = logging_sample(shape);
        std::string texts;
        {
            plot::PlotCallLog log;
            testing_support::framed_drawing(ds, form == 6, "DXF");
            for (const auto& call : log.calls()) {
                std::string text;
                if (call.name == "P_KANJI") text = platform::cp932_to_utf8(call.text);
                else if (call.name == "P_FNUM") text = plot::formatted_number(call.text, call.numbers[5]);
                else continue;
                char at[64];
                std::snprintf(at, sizeof at, "%.4f\t%.4f\t", call.numbers[0], call.numbers[1]);
                texts += at + text + "\n";
            }
        }
        const std::string texts_file = "texts" + std::to_string(form) + ".txt";
        testing_support::write_bytes(texts_file, texts);
        const std::string drawing = ds.FILE_NAME + "_Tavro" + std::to_string(form) + ".dxf";
        ASSERT_TRUE(std::filesystem::exists(folder_.path() / drawing));
        drawings_and_texts.push_back((folder_.path() / drawing).string());
        drawings_and_texts.push_back((folder_.path() / texts_file).string());
    }
    EXPECT_EQ(testing_support::run_test_script("logging/check_dxf_drawing.py", drawings_and_texts), 0)
        << "ezdxf reported problems (see output above)";
}

// The first drawing shows the columnar section of the borehole log file that names the
// data set, inside its frame step; the enlarged drawing leaves the section columns empty.
TEST_F(AnalysisDrawing, ColumnarSectionOnlyInTheFirstDrawing) {
    testing_support::write_bytes("site.BOR", "\"BORING LOG\"\r\n\"v2\"\r\n1,2,1/0,4,5\r\n1,2,3,4,5,6,7,8\r\n"
                                             "\"\",\"bh-1\",\"\",\"\",e,f\r\na,b\r\nz\r\n9,\"砂\",2,x,,\r\n");
    const auto ds = logging_sample();
    const auto section_box = [](const std::vector<plot::PlotCall>& calls) {
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const auto& n = calls[i].numbers;
            if (calls[i].name == "P_BOX" && n[0] == 6 && n[1] == 171 && n[2] == 14 && n[3] == 126) return int(i);
        }
        return -1;
    };
    const auto first = recorded(ds, false);
    const int at = section_box(first);
    ASSERT_GT(at, 0) << "no layer box of 0..9 m on the 30 m scale";
    EXPECT_EQ(first[13].text, "ｍ");  // the frame's last heading comes before the section
    EXPECT_GT(at, 13);
    EXPECT_EQ(section_box(recorded(ds, true)), -1);
}

// Page positions written out as plain numbers, independent of the expectation helpers:
// the solid 0 % line of each dilution column, the decade labels and the line of the value
// 7 on the logarithmic axes, and the bars of a three-day report.
TEST_F(AnalysisDrawing, LayoutPositionsAsNumbers) {
    const auto solid_plot_band_verticals = [](const std::vector<plot::PlotCall>& calls) {
        std::vector<float> xs;
        for (const auto& c : calls) {
            const auto& n = c.numbers;
            if (c.name == "P_LINE" && n[0] == n[2] && n[1] == 21 && n[3] == 171 && n[4] == 0) xs.push_back(n[0]);
        }
        return xs;
    };
    const auto labels_of = [](const std::vector<plot::PlotCall>& calls, float value, float y) {
        std::vector<float> xs;
        for (const auto& c : calls)
            if (c.name == "P_FNUM" && c.numbers[5] == value && c.numbers[1] == y) xs.push_back(c.numbers[0]);
        return xs;
    };
    struct Case {
        int form;
        bool enlarged;
        float zero_line;
    } cases[] = {{1, false, 114.3333f}, {2, false, 124.1667f}, {1, true, 59.3333f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << c.form << (c.enlarged ? ", enlarged" : ""));
        LoggingSampleShape shape;
        shape.output_form = c.form;
        auto ds = logging_sample(shape);
        ds.REPORT_DAYS = 0;
        const auto xs = solid_plot_band_verticals(recorded(ds, c.enlarged));
        ASSERT_EQ(xs.size(), 1u);
        EXPECT_NEAR(xs[0], c.zero_line, 1e-3);
    }

    // Form 3: decades of 53 mm from 101; form 5: of 49.667 mm from 111, and the line of
    // the value 7 labelled 10 with exponent 0, 7.69 mm left of the axis start.
    LoggingSampleShape shape;
    shape.output_form = 3;
    auto ds = logging_sample(shape);
    auto calls = recorded(ds, false);
    auto bases = labels_of(calls, 10, 173);
    ASSERT_EQ(bases.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(bases[i], 98 + 53 * i, 1e-3);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(labels_of(calls, float(i + 1), 175).at(0), 100.4f + 53 * i, 1e-3);

    shape.output_form = 5;
    ds = logging_sample(shape);
    calls = recorded(ds, false);
    bases = labels_of(calls, 10, 173);
    ASSERT_EQ(bases.size(), 5u);  // the axis's four, then the line of the value 7
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(bases[i], 108 + 49.66667f * i, 1e-3);
    EXPECT_NEAR(bases[4], 111 - 7.6942f - 3, 1e-3);
    ASSERT_EQ(labels_of(calls, 0, 175).size(), 1u);
    EXPECT_NEAR(labels_of(calls, 0, 175)[0], 111 - 7.6942f - 0.6f, 1e-3);

    // Three days in form 1: centres 46.5, 63 and 79.5, bars from xc - 1.75 to xc + 1.7,
    // casing lines at xc -/+ 2.05.
    shape.output_form = 1;
    ds = logging_sample(shape);
    ds.REPORT_DAYS = 3;
    std::vector<float> bars, casings;
    for (const auto& c : recorded(ds, false)) {
        const auto& n = c.numbers;
        if (c.name == "P_BOX" && n[1] == 171 && n[0] > 30 && n[2] < 96) bars.insert(bars.end(), {n[0], n[2]});
        if (c.name == "P_LINE" && n[1] == 171 && n[0] == n[2] && n[0] > 30 && n[0] < 96 && n[5] == 4)
            casings.push_back(n[0]);
    }
    const std::vector<float> want_bars = {44.75f, 48.2f, 61.25f, 64.7f, 77.75f, 81.2f};
    const std::vector<float> want_casings = {44.45f, 48.55f, 60.95f, 65.05f, 77.45f, 81.55f};
    ASSERT_EQ(bars.size(), want_bars.size());
    ASSERT_EQ(casings.size(), want_casings.size());
    for (std::size_t i = 0; i < bars.size(); ++i) EXPECT_NEAR(bars[i], want_bars[i], 1e-4);
    for (std::size_t i = 0; i < casings.size(); ++i) EXPECT_NEAR(casings[i], want_casings[i], 1e-4);
}

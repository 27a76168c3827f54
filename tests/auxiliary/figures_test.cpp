#include "auxiliary/figures.h"

#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "auxiliary/plot_recorder.h"
#include "common/globals.h"
#include "support/screen_support.h"
#include "support/test_support.h"

using namespace auxiliary;
using namespace testing_support;

namespace {

int records_in(const RecordList& list) {
    int n = 0;
    while (static_cast<std::size_t>(n + 1) < list.size() && !list[static_cast<std::size_t>(n + 1)].empty()) ++n;
    return n;
}

class AreaGuard {
public:
    explicit AreaGuard(int area) : saved_(common::FONT_COVER_AREA) { common::FONT_COVER_AREA = area; }
    ~AreaGuard() { common::FONT_COVER_AREA = saved_; }

private:
    int saved_;
};

const std::vector<float> no_point{0};

}  // namespace

TEST(BuiltInFigures, RecordCountsAndOverwrites) {
    struct Case {
        void (*fill)(RecordList&);
        int count;
    } cases[] = {{INDATA_1, 47}, {INDATA_2, 26}, {INDATA_3, 27}, {INDATA_4, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        RecordList list = new_record_list();
        c.fill(list);
        EXPECT_EQ(records_in(list), c.count);
        EXPECT_EQ(list[1], R"(Box1\ 6\ 0\ \ 0\ 155\ 50\ 0\ 170\ 0\ 0\ 0\ 0\ 0\ 0\ 0\)");
    }
    RecordList list = new_record_list();
    INDATA_1(list);
    const std::string kept = list[47];
    INDATA_4(list);
    EXPECT_EQ(records_in(list), 47);
    EXPECT_EQ(list[47], kept);
    EXPECT_EQ(list[3], R"(Line\ 4\ 0\ \ 0\ 120\ 110\ 10\ 70\ 0\ 0\ 0\ 0\ 0\ 0\ 0\)");
}

TEST(BuiltInFigures, DrawnAtTheFormsScale) {
    fresh_screen();
    PlotRecorder rec;
    RecordList list = new_record_list();
    INDATA_3(list);
    OUTDATA(0.86f, 2, 40, list);
    const auto texts = rec.of("text");
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0].text, "α");
    EXPECT_EQ(texts[1].text, "θ");
    EXPECT_EQ(texts[2].text, "δ＝θ＋α");
    EXPECT_EQ(texts[5].text, "アンカー");
    expect_call(rec.of("circle")[0], {"circle", {10.6f, 100.2f, 24.6304f, 0, 20, 0, 7}, {}});

    rec.clear();
    list = new_record_list();
    INDATA_1(list);
    OUTDATA(0.86f, 2, 40, list);
    ASSERT_EQ(rec.calls().size(), 47u - 3);  // and three window texts
    expect_call(rec.calls()[1], {"line", {26.94f, 147.5f, 26.94f, 111.38f, 2, 4}, {}});
    ASSERT_EQ(rec.of("text").size(), 3u);
    EXPECT_EQ(rec.of("text")[2].text, "ブロック");
}

TEST(Polyline, WritesTheRecordLineByteForByte) {
    ScratchFolder scratch;
    AreaGuard small(1);
    XYDATA("P.FIG", 4, "0", {0, 0, 50}, {0, 0, 25}, 2, 0, 100, 0, 50);
    EXPECT_EQ(read_bytes("P.FIG"), "Line\\ 4\\ 0\\ \\ 0\\ 0\\ 85\\ 80\\ 125\\ 0\\ 0\\ 0\\ 0\\ 0\\ 0\\ 0\\\r\n");

    AreaGuard large(2);  // k = 1.8
    XYDATA("P.FIG", 4, "0", {0, 0, 50}, {0, 0, 25}, 2, 0, 100, 0, 50);
    EXPECT_EQ(read_bytes("P.FIG"), "Line\\ 4\\ 0\\ \\ 0\\ 20\\ 60\\ 110\\ 105\\ 0\\ 0\\ 0\\ 0\\ 0\\ 0\\ 0\\\r\n");
}

TEST(Polyline, WhichSegmentsAreWritten) {
    ScratchFolder scratch;
    AreaGuard small(1);
    struct Case {
        std::vector<float> x, y;
        int n;
        float x_min, x_max, y_min, y_max;
        std::size_t lines;
    } cases[] = {
        {{0, 5}, {0, 5}, 1, 0, 100, 0, 50, 0},                     // one point
        {no_point, no_point, 0, 0, 100, 0, 50, 0},                   // none
        {{0, 90, 120}, {0, 10, 10}, 2, 0, 100, 0, 50, 0},          // second end right of the box
        {{0, 120, 90}, {0, 10, 10}, 2, 0, 100, 0, 50, 1},          // reversed: only X1 <= right untested
        {{0, 0, 50, 100}, {0, 0, 25, 50}, 3, 0, 100, 0, 50, 2},
        {{0, 0, 50}, {0, 0, 25}, 2, 5, 5, 0, 50, 0},               // empty x range
        {{0, 0, 50}, {0, 0, 25}, 2, 0, 100, 50, 0, 0},             // reversed y range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " points, x " << c.x_min << ".." << c.x_max);
        XYDATA("S.FIG", 1, "0", c.x, c.y, c.n, c.x_min, c.x_max, c.y_min, c.y_max);
        const std::string bytes = read_bytes("S.FIG");
        EXPECT_EQ(c.lines == 0 ? bytes : "", "");
        if (c.lines) {
            EXPECT_EQ(crlf_lines(bytes).size(), c.lines);
        }
    }
    EXPECT_ANY_THROW(XYDATA("S.FIG", 1, "\\", {0, 0, 1}, {0, 0, 1}, 2, 0, 1, 0, 1));
    EXPECT_ANY_THROW(XYDATA("S.FIG", 1, "0", {0, 0}, {0, 0}, 2, 0, 1, 0, 1));
}

TEST(Polyline, DrawnBackOntoTheGraph) {
    ScratchFolder scratch;
    AreaGuard small(1);
    XYDATA("P.FIG", 3, "2", {0, 0, 50, 100}, {0, 0, 25, 10}, 3, 0, 100, 0, 50);
    PlotRecorder rec;
    RecordList list = new_record_list();
    read_figure_file("P.FIG", list);
    OUTDATA(1, 0, 0, list);
    ASSERT_EQ(rec.calls().size(), 2u);
    expect_call(rec.calls()[0], {"line", {0, 85, 80, 125, 2, 3}, {}});
    expect_call(rec.calls()[1], {"line", {80, 125, 160, 101, 2, 3}, {}});
}

TEST(FittedGraph, ScaleAndGridStep) {
    AreaGuard small(1);
    EXPECT_FLOAT_EQ(fitted_scale(graph_box(), 0, 100, 0, 50), 1.6f);
    EXPECT_FLOAT_EQ(fitted_scale(graph_box(), 0, 100, 0, 100), 1.0f);
    EXPECT_EQ(fitted_scale(graph_box(), 0, 0, 0, 50), 0);
    EXPECT_EQ(fitted_scale(graph_box(), 0, 10, 5, 1), 0);
    struct Case {
        float w, d;
    } cases[] = {{1, 2},       {20, 2},      {20.5f, 5},   {50, 5},       {200, 10},     {500, 20},
                 {1000, 50},   {2000, 100},  {4000, 200},  {5000, 250},   {7500, 1000},  {10000, 1000},
                 {12000, 1000}, {20000, 2000}, {50000, 5000}, {150000, 10000}, {300000, 50000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        EXPECT_FLOAT_EQ(grid_step(c.w), c.d);
    }
}

TEST(FittedGraph, GridWalksNumbersAndFrame) {
    AreaGuard small(1);
    PlotRecorder rec;
    draw_fitted_graph(0, 100, 0, 50);
    // Horizontal: 0, 10, .. 60 (the box reaches 62.5); vertical: 0, 10, .. 100.
    const auto lines = rec.of("line");
    EXPECT_EQ(lines.size(), 2u * 7 + 2 + 2u * 11 + 3);
    expect_call(rec.calls()[0], {"line", {-1, 85, 0, 85, 0, 2}, {}});
    const auto numbers = rec.of("number");
    ASSERT_EQ(numbers.size(), 5u);
    expect_call(numbers[0], {"number", {-11.25f, 85, 5, 2.5f, 6, 0}, "####"});
    expect_call(numbers[1], {"number", {-11.25f, 165, 5, 2.5f, 6, 50}, "####"});
    expect_call(numbers[2], {"number", {-6, 78, 5, 2.5f, 6, 0}, "####"});
    expect_call(numbers[3], {"number", {74, 78, 5, 2.5f, 6, 50}, "####"});
    expect_call(numbers[4], {"number", {154, 78, 5, 2.5f, 6, 100}, "####"});
    expect_call(rec.calls().back(), {"box", {0, 85, 160, 185, 0, 2}, {}});

    // A numbered line is drawn again in pen 2 over its pen-11 grid line.
    expect_call(rec.calls()[1], {"line", {0, 85, 160, 85, 0, 11}, {}});
    expect_call(rec.calls()[3], {"line", {0, 85, 160, 85, 0, 2}, {}});
}

TEST(FittedGraph, EdgeCases) {
    AreaGuard small(1);
    {
        PlotRecorder rec;  // x 3..20: the first vertical line, at 2, lies left of the box
        draw_fitted_graph(3, 20, 0, 10);
        const auto lines = rec.of("line");
        const float k = 160.f / 17;
        bool left_of_box = false;
        for (const auto& l : lines) left_of_box = left_of_box || (l.v[0] < 0 && std::abs(l.v[0] + k) < 1e-3);
        EXPECT_TRUE(left_of_box);
    }
    {
        PlotRecorder rec;  // a tall y range: the grid stops after 200 lines
        draw_fitted_graph(0, 10, 0, 100000);
        EXPECT_LE(rec.of("line").size(), 2u * 400 + 2u * 200);
    }
    for (auto r : {std::array<float, 4>{0, 0, 0, 50}, {0, 10, 50, 50}, {10, 0, 0, 50}}) {
        PlotRecorder rec;  // empty or reversed: the frame only
        draw_fitted_graph(r[0], r[1], r[2], r[3]);
        ASSERT_EQ(rec.calls().size(), 1u);
        EXPECT_EQ(rec.calls()[0].op, "box");
    }
    AreaGuard large(2);
    PlotRecorder rec;
    draw_fitted_graph(0, 100, 0, 50);
    expect_call(rec.calls().back(), {"box", {20, 60, 200, 180, 0, 2}, {}});
}

#include "auxiliary/point_tables.h"

#include <gtest/gtest.h>

#include "auxiliary/plot_recorder.h"
#include "common/globals.h"
#include "platform/screen.h"
#include "support/screen_support.h"
#include "support/test_support.h"

using namespace auxiliary;
using namespace testing_support;

namespace {

toolkit::GridCells<std::string> points(std::vector<std::pair<std::string, std::string>> rows, int count) {
    toolkit::GridCells<std::string> cells(static_cast<std::size_t>(count) + 1, std::vector<std::string>(3));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        cells[i + 1][1] = rows[i].first;
        cells[i + 1][2] = rows[i].second;
    }
    return cells;
}

bool logged_text(const std::string& text) {
    for (const auto& l : graphics_log())
        if (l.find("\"" + text + "\"") != std::string::npos) return true;
    return false;
}

class PointTables : public ::testing::Test {
protected:
    PlotStateGuard state;
    ScratchFolder scratch;

    std::string run4(const std::string& keys, toolkit::GridCells<std::string>& cells, std::string mode = "") {
        const int rows = static_cast<int>(cells.size()) - 1;
        fresh_screen(keys);
        INP_COLUM004({}, 3, rows, 0, 100, 0, 50, "層", "g1", "g2", "g3", cells, mode);
        return mode;
    }
};

}  // namespace

TEST_F(PointTables, PointTableKeys) {
    struct Case {
        std::string keys, key, x1, y1, x2;
    } cases[] = {
        {"1{ENTER}2{ESC}", "ESC", "1", "2", ""},
        {"{F3}1{ENTER}2{F1}", "F1", "1", "", "2"},  // F3: RET moves down
        {"1{F11}", "F11", "1", "", ""},
        {"{RIGHT}1{F12}", "F12", "", "1", ""},
        {"1{F2}", "F2", "1", "", ""},
        {"12345{ESC}{HOME}9{ESC}", "ESC", "9", "", ""},  // over the limit: refused, not cut
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        auto cells = points({}, 3);
        fresh_screen(c.keys);
        std::string key;
        INP_COLUM003("", 3, "点", "g1", "g2", "g3", cells, 1, 0, 0, key);
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(cells[1][1], c.x1);
        EXPECT_EQ(cells[1][2], c.y1);
        EXPECT_EQ(cells[2][1], c.x2);
    }
    auto cells = points({{"", ""}, {"1.5", "2"}}, 12);
    fresh_screen("{ESC}");
    std::string key;
    INP_COLUM003("", 12, "点", "g1", "g2", "g3", cells, 1, 0, 0, key);
    bool frame = false;
    for (const auto& l : graphics_log()) frame = frame || l == "box 453,52 624,252 c15";
    EXPECT_TRUE(frame);
    EXPECT_TRUE(logged_text("Inp"));
    const std::string row = platform::screen().text().row_text(5);
    EXPECT_EQ(row.substr(57, 4), "   2");
    EXPECT_EQ(row.substr(61, 17), "     1.50    2.00");
}

TEST_F(PointTables, PointTableFigureGrowsInTheLargeArea) {
    write_bytes("F.FIG", R"(Line\ 1\ 0\ \ 0\ 0\ 0\ 10\ 0\ 0\ 0\ 0\ 0\ 0\ 0\ 0\)" "\r\n");
    for (int area : {1, 2}) {
        auto cells = points({}, 2);
        fresh_screen("{ESC}", area);
        PlotRecorder rec;
        std::string key;
        INP_COLUM003("F.FIG", 2, "点", "g1", "g2", "g3", cells, 2, 1, 0, key);
        const float k = area == 2 ? 2.46f : 2.f;
        ASSERT_EQ(rec.calls().size(), 1u);
        expect_call(rec.calls()[0], {"line", {k, 0, 11 * k, 0, 0, 1}, {}});
    }
}

TEST_F(PointTables, PolylineAndMarks) {
    PlotRecorder rec;
    auto cells = points({{"0", "0"}, {"10", "10"}, {"", "5"}, {"20", "20"}}, 4);
    run4("{ESC}", cells);
    // 41 grid lines, 5 numbers, the frame, one segment: the walk stops at the empty X.
    const auto lines = rec.of("line");
    ASSERT_EQ(lines.size(), 42u);
    expect_call(lines.back(), {"line", {0, 85, 16, 101, 0, 3}, {}});
    ASSERT_EQ(rec.of("mark").size(), 1u);  // the cell left by Esc marks its point
    expect_call(rec.of("mark")[0], {"mark", {0, 85, 1, 2, 3}, {}});

    // A typed X marks (5, 10) at once; the mark stays after the X changes; F3 builds anew.
    rec.clear();
    cells = points({{"", "10"}}, 2);
    run4("5{ENTER}{LEFT}{HOME}6{ENTER}{F3}{ESC}", cells);
    std::vector<PlotCall> marks = rec.of("mark");
    ASSERT_EQ(marks.size(), 5u);  // after every cell edit, changed or not
    expect_call(marks[0], {"mark", {8, 101, 1, 2, 3}, {}});
    expect_call(marks[2], {"mark", {9.6f, 101, 1, 2, 3}, {}});
    EXPECT_EQ(rec.of("box").size(), 2u);  // the graph drawn twice
    EXPECT_EQ(cells[1][1], "6");
}

TEST_F(PointTables, StratumPromptAndNoLineMode) {
    PlotRecorder rec;
    auto cells = points({{"1", "1"}}, 2);
    EXPECT_EQ(run4("{F5}x93", cells), "Z3");
    const std::string echo = platform::screen().text().row_text(20);
    EXPECT_EQ(echo.substr(19, 12), "      >>>x93");
    EXPECT_EQ(platform::screen().text().row_text(18).substr(19, 9), " 他の地層");
    EXPECT_TRUE(logged_text("層Get"));
    EXPECT_TRUE(logged_text("改線"));
    EXPECT_EQ(common::PLOT_DEV, "");

    rec.clear();
    EXPECT_EQ(run4("{F4}{F5}1{F3}", cells, "NOLINE"), "F3");
    EXPECT_FALSE(logged_text("層Get"));
    EXPECT_EQ(cells[1][1], "11");
    EXPECT_EQ(rec.of("line").size(), 41u);  // no polyline
    EXPECT_EQ(rec.of("mark").size(), 3u);   // marks in that mode too

    EXPECT_EQ(run4("{F1}", cells), "F1");
    EXPECT_EQ(run4("{F2}", cells, "again"), "F2");
}

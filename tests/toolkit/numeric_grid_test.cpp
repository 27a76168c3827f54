#include "toolkit/numeric_grid.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/screen_support.h"
#include "support/test_support.h"

using namespace toolkit;
using namespace testing_support;

namespace {

// A numeric grid of 4 rows: "####.##" (limit 1000), "#####.###" (limit 10000), "##" (limit 10);
// the cells start at columns 12, 19 and 28.
struct Grid {
    int direction = 0, left = 6, top = 3, first = 1, columns = 3, visible = 3, rows = 4, colour = 2;
    std::vector<int> flags{0, 0, 0};
    std::vector<std::string> headers{"", "深度", "値", "日"};
    std::vector<std::string> formats{"", "####.##", "#####.###", "##"};
    GridCells<float> cells;
    std::vector<std::string> captions{"", "前頁", "破棄", "?", "", "", "", "", "", "", "", "次頁"};
    std::string key = "unset";
    int beeps = 0;

    Grid() { resize(); }
    void resize() { cells.assign(static_cast<std::size_t>(rows) + 1, std::vector<float>(static_cast<std::size_t>(columns) + 1, 0.0f)); }
    float& at(int r, int c) { return cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
    void number_cells() {
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= columns; ++c) at(r, c) = static_cast<float>(r * 10 + c);
    }
    void run(const std::string& keys, int area = 1) {
        fresh_screen(keys, area);
        INP_COLUM001(direction, left, top, first, columns, visible, rows, colour, flags, "数値表", "案内１", "案内２",
                     "案内３", headers, formats, cells, captions, key);
        beeps = platform::headless().beeps();
    }
    std::vector<float> row(int r) {
        std::vector<float> out;
        for (int c = 1; c <= columns; ++c) out.push_back(at(r, c));
        return out;
    }
};

}  // namespace

TEST(NumericGrid, ShowsZeroAsBlankAndOtherValuesThroughTheFormat) {
    Grid g;
    g.at(1, 1) = 0.001f;
    g.at(1, 2) = 1.2345678f;
    g.at(2, 1) = 1234.5f;
    g.at(2, 3) = 0;
    g.at(3, 3) = 7;
    g.run("{DOWN}{DOWN}{DOWN}{ESC}");  // window rows 2..4
    EXPECT_EQ(cells(7, 4, 4), "   2");
    EXPECT_EQ(cells(12, 4, 7), "1234.50");
    EXPECT_EQ(cells(28, 4, 5), "     ");  // 0 in a format of 3 characters or fewer: 5 blanks
    EXPECT_EQ(cells(28, 5, 2), " 7");
    Grid top;
    top.at(1, 1) = 0.001f;
    top.at(1, 2) = 1.2345678f;
    top.run("{DOWN}{ESC}");
    EXPECT_EQ(cells(12, 4, 7), "   0.00");
    EXPECT_EQ(cells(19, 4, 9), "    1.235");
    EXPECT_EQ(cells(12, 5, 7), "       ");
    EXPECT_EQ(top.at(1, 1), 0.001f);      // passed through: unchanged
    EXPECT_EQ(top.at(1, 2), 1.2345678f);  // not cut to six digits
}

TEST(NumericGrid, StoresNumbersAndRefusesThoseAtTheLimit) {
    struct Case {
        const char* keys;
        float stored;
        int beeps;
    } cases[] = {
        {"12.5{ESC}", 12.5f, 0},
        {"abc{ESC}", 0, 0},
        {"0{ESC}", 0, 0},
        {"12x{ESC}", 12, 0},
        {"1234.5{ENTER}{HOME}999.5{ESC}", 999.5f, 1},
        {"-1000{ESC}{BS}{ESC}", -100, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Grid g;
        g.at(1, 1) = 5;
        g.run(std::string("{HOME}") + c.keys);
        EXPECT_EQ(g.at(1, 1), c.stored);
        EXPECT_EQ(g.beeps, c.beeps);
    }
}

TEST(NumericGrid, PassingThroughKeepsAValueOverTheLimit) {
    Grid g;
    g.at(1, 1) = 1234.5f;
    g.run("{RIGHT}{LEFT}{ESC}");
    EXPECT_EQ(g.at(1, 1), 1234.5f);
    EXPECT_EQ(g.beeps, 0);
}

TEST(NumericGrid, ClipboardsHoldNumbers) {
    struct Case {
        const char* name;
        int first;
        std::string keys;
        std::vector<std::vector<float>> rows;
        int beeps;
    } cases[] = {
        {"cut and paste a column back", 1, "{F6}{F5}{ESC}", {{11, 12, 13}, {21, 22, 23}, {31, 32, 33}, {41, 42, 43}}, 0},
        {"cut a column", 1, "{RIGHT}{F6}{ESC}", {{11, 0, 13}, {21, 0, 23}, {31, 0, 33}, {41, 0, 43}}, 0},
        {"paste with nothing copied", 1, "{F5}{ESC}", {{11, 12, 13}, {21, 22, 23}, {31, 32, 33}, {41, 42, 43}}, 1},
        {"cut row 2 over every column", 1, "{DOWN}{F7}{ESC}", {{11, 12, 13}, {31, 32, 33}, {41, 42, 43}, {0, 0, 0}}, 0},
        {"paste while the last row is filled is refused", 1, "{F8}{DOWN}{DOWN}{F9}{ESC}",
         {{11, 12, 13}, {21, 22, 23}, {31, 32, 33}, {41, 42, 43}}, 1},
        {"copy row 1, paste at row 3 once the last row is free", 1, "{DOWN}{DOWN}{DOWN}{F7}{UP}{UP}{UP}{F8}{DOWN}{DOWN}{F9}{ESC}",
         {{11, 12, 13}, {21, 22, 23}, {11, 12, 13}, {31, 32, 33}}, 0},
        {"insert zeros once the last row is free", 1, "{DOWN}{DOWN}{DOWN}{F7}{UP}{UP}{UP}{F10}{ESC}",
         {{0, 0, 0}, {11, 12, 13}, {21, 22, 23}, {31, 32, 33}}, 0},
        {"insert on the last row", 1, "{DOWN}{DOWN}{DOWN}{F10}{ESC}", {{11, 12, 13}, {21, 22, 23}, {31, 32, 33}, {0, 0, 0}}, 0},
        {"row commands do nothing unless column 1 is editable", 2, "{F7}{F10}{F8}{DOWN}{F9}{ESC}",
         {{11, 12, 13}, {21, 22, 23}, {31, 32, 33}, {41, 42, 43}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Grid g;
        g.first = c.first;
        g.number_cells();
        g.run(c.keys);
        std::vector<std::vector<float>> got;
        for (int r = 1; r <= 4; ++r) got.push_back(g.row(r));
        EXPECT_EQ(got, c.rows);
        EXPECT_EQ(g.beeps, c.beeps);
    }
}

TEST(NumericGrid, CaptionReadsInpUntilF3) {
    for (int direction : {0, 1}) {
        SCOPED_TRACE(direction);
        Grid g;
        g.direction = direction;
        g.run("{F3}{F3}{ESC}", 2);
        auto log = graphics_log();
        EXPECT_TRUE(std::find(log.begin(), log.end(), "text 217,470 c0 x1,1 \"Inp\"") != log.end());
        const std::string first = direction == 0 ? "↓" : "→", second = direction == 0 ? "→" : "↓";
        const std::vector<std::string> tail(log.end() - 4, log.end());
        EXPECT_EQ(tail, (std::vector<std::string>{
                            std::string("filled_box 215,469 267,487 c") + (direction == 0 ? "11" : "13"),
                            "text 217,470 c0 x1,1 \"Inp" + first + "\"",
                            std::string("filled_box 215,469 267,487 c") + (direction == 0 ? "13" : "11"),
                            "text 217,470 c0 x1,1 \"Inp" + second + "\""}));
        EXPECT_EQ(g.captions[3], "Inp");
        EXPECT_EQ(g.direction, direction);
    }
}

TEST(NumericGrid, F11LeavesByTheFlagOfF1) {
    ScratchFolder folder;  // F11 keeps its hard copy here
    Grid leaves;
    leaves.flags = {0, -1, 0};
    leaves.run("{HOME}8{F11}");
    EXPECT_EQ(leaves.key, "F11");
    EXPECT_EQ(leaves.at(1, 1), 8);

    Grid stays;
    stays.flags = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1};
    stays.run("{HOME}8{F11}{RIGHT}{ESC}");
    EXPECT_EQ(stays.key, "ESC");
    EXPECT_EQ(stays.at(1, 1), 8);
}

TEST(NumericGrid, RowNumbersKeepFourPositionsAndTheFrameNeverWidens) {
    Grid g;
    g.columns = 1;
    g.first = 1;
    g.rows = 10001;
    g.resize();
    g.run("{ESC}");
    EXPECT_EQ(cells(7, 4, 5), "   1 ");
    EXPECT_EQ(colour_at(7, 6), 7);  // no mark with the only column editable
    auto log = graphics_log();
    EXPECT_TRUE(std::find(log.begin(), log.end(), "box 53,52 152,126 c15") != log.end());
}

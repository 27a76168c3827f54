#include "toolkit/table_selector.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/headless_backend.h"
#include "support/screen_support.h"
#include "support/test_support.h"

using namespace toolkit;
using namespace testing_support;

namespace {

// The data-file pickers' table: left column 2, top row 4, formats of 17, 28, 12, 12.
struct Table {
    int left = 2, top = 4, visible = 10, rows = 300, colour = 7;
    std::vector<std::string> headers{"", "  ファイル", "  タイトル", "    日", "    時"};
    std::vector<std::string> formats{"", " &              &", " &                         &", " &         &",
                                     " &         &"};
    TextTable cells;
    Table() {
        cells.assign(static_cast<std::size_t>(rows) + 1, std::vector<std::string>(5));
        for (int t = 1; t <= rows; ++t) cells[static_cast<std::size_t>(t)][1] = "F" + std::to_string(t);
    }
    int columns() const { return static_cast<int>(headers.size()) - 1; }
};

struct Outcome {
    int row = 0;
    int first_shown = 0;       // the row number on the window's first line
    int highlighted_line = 0;  // 1..visible, 0 when none is highlighted
    int beeps = 0;
};

Outcome run(Table& t, int current_row, const std::string& keys, int area = 1) {
    auto& backend = fresh_screen(keys, area);
    std::string key = "untouched";
    INP_COLUMS(t.left, t.top, t.columns(), t.visible, t.rows, t.colour, t.headers, t.formats, t.cells, current_row,
               key);
    EXPECT_EQ(key, "untouched");
    Outcome out;
    out.row = current_row;
    out.first_shown = std::stoi(cells(t.left + 1, t.top + 1, 4));
    for (int k = 1; k <= t.visible; ++k)
        if (colour_at(t.left + 8, t.top + k) == t.colour + 8) out.highlighted_line = k;
    out.beeps = backend.beeps();
    return out;
}

int hard_copies() {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator("."))
        if (e.path().extension() == ".pdf") ++n;
    return n;
}

}  // namespace

TEST(TableSelector, WorkedExampleGeometryInBothScreenAreas) {
    struct Case {
        int area;
        std::vector<std::string> ops;
    } cases[] = {
        {1,
         {"box 24,68 616,270 c15", "line 24,90 616,90 c15", "filled_box 25,69 615,88 c3", "line 24,108 616,108 c1",
          "line 24,252 616,252 c1", "line 64,68 64,270 c15", "line 200,68 200,270 c15", "line 424,68 424,270 c15",
          "line 520,68 520,270 c15"}},
        {2,
         {"box 30,84 770,330 c15", "line 30,110 770,110 c15", "filled_box 31,85 769,107 c3", "line 30,132 770,132 c1",
          "line 30,308 770,308 c1", "line 80,84 80,330 c15", "line 250,84 250,330 c15", "line 530,84 530,330 c15",
          "line 650,84 650,330 c15"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        Table t;
        run(t, 1, "{ENTER}", c.area);
        auto log = graphics_log();
        ASSERT_EQ(log.size(), 3u + 9u + 4u);
        std::vector<std::string> picked{log[0], log[1], log[2], log[3], log[11], log[12], log[13], log[14], log[15]};
        EXPECT_EQ(picked, c.ops);

        EXPECT_EQ(cells(3, 4, 4), " NO.");
        EXPECT_EQ(cells(9, 4, 10), "  ファイル");
        EXPECT_EQ(cells(26, 4, 10), "  タイトル");
        EXPECT_EQ(cells(54, 4, 6), "    日");
        EXPECT_EQ(cells(66, 4, 6), "    時");
        EXPECT_EQ(colour_at(9, 4), 7);
        EXPECT_EQ(cells(3, 5, 22), "   1  F1              ");
        EXPECT_EQ(cells(3, 14, 22), "  10  F10             ");
        EXPECT_EQ(colour_at(8, 5), 15);   // the current row's cells in reverse video
        EXPECT_EQ(colour_at(3, 5), 7);    // but not its row number
        EXPECT_EQ(colour_at(8, 6), 7);
    }
}

TEST(TableSelector, WindowPlacementOnEntry) {
    struct Case { int entry, row, first, line; } cases[] = {
        {5, 5, 5, 1}, {150, 150, 141, 10}, {295, 295, 286, 10}, {300, 300, 291, 10},
        {0, 1, 1, 1}, {301, 1, 1, 1}, {-3, 1, 1, 1}, {10, 10, 10, 1}, {11, 11, 2, 10}, {291, 291, 282, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Table t;
        Outcome got = run(t, c.entry, "{ENTER}");
        EXPECT_EQ(got.row, c.row);
        EXPECT_EQ(got.first_shown, c.first);
        EXPECT_EQ(got.highlighted_line, c.line);
        EXPECT_EQ(got.beeps, 0);
    }
}

TEST(TableSelector, MovesStopAtTheEndsWithTheBell) {
    struct Case { int visible, entry; std::string keys; int row, first, line, beeps; } cases[] = {
        {10, 1, "{UP}", 1, 1, 1, 1},
        {10, 300, "{DOWN}", 300, 291, 10, 1},
        {10, 1, "{DOWN}{DOWN}{UP}", 2, 1, 2, 0},
        {10, 1, "{DOWN}{DOWN}{DOWN}{DOWN}{PGUP}", 1, 1, 1, 1},   // row 5 on line 5
        {10, 300, "{UP}{UP}{UP}{UP}{UP}{PGDN}", 300, 291, 10, 1},  // row 295 on line 5
        {10, 20, "{PGDN}", 29, 20, 10, 0},                      // from row 20 on line 10
        {10, 20, "{PGDN}{PGUP}", 20, 20, 1, 0},
        {10, 1, "{PGDN}{PGDN}{DOWN}", 20, 11, 10, 0},
        {10, 14, "{DOWN}", 15, 6, 10, 0},                        // the window scrolls by one
        {1, 7, "{PGDN}{PGUP}", 7, 7, 1, 0},                      // one visible row: page keys stay
        {1, 7, "{DOWN}{UP}{UP}", 6, 6, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys + " from " + std::to_string(c.entry));
        Table t;
        t.visible = c.visible;
        Outcome got = run(t, c.entry, c.keys + "{ENTER}");
        EXPECT_EQ(got.row, c.row);
        EXPECT_EQ(got.first_shown, c.first);
        EXPECT_EQ(got.highlighted_line, c.line);
        EXPECT_EQ(got.beeps, c.beeps);
    }
}

TEST(TableSelector, EndingAndIgnoredKeys) {
    ScratchFolder scratch;
    setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);  // F11's hard copy is kept here as a PDF
    for (std::string end : {"{ENTER}", "{ESC}", "{F1}", "{F2}", "{F3}", "{F4}", "{F5}", "{F8}", "{F9}", "{F10}",
                            "{F11}", "{F12}"}) {
        SCOPED_TRACE(end);
        Table t;
        EXPECT_EQ(run(t, 3, "{DOWN}" + end).row, 4);
    }
    EXPECT_EQ(hard_copies(), 1);

    Table t;
    Outcome got = run(t, 3, "{F6}{F7}{LEFT}{RIGHT}{INS}{DEL}{BS}{TAB}{HOME}{END}a表{DOWN}{ESC}");
    EXPECT_EQ(got.row, 4);
    EXPECT_EQ(got.beeps, 0);

    fresh_screen("{F6}{DEL}");  // ignored keys never end the selection
    int row = 1;
    std::string key;
    EXPECT_THROW(INP_COLUMS(t.left, t.top, t.columns(), t.visible, t.rows, t.colour, t.headers, t.formats, t.cells,
                            row, key),
                 std::exception);
}

TEST(TableSelector, CellsThroughTheirColumnFormats) {
    Table t;
    t.left = 0;
    t.top = 1;
    t.rows = 10001;
    t.headers = {"", "N", "S", "L"};
    t.formats = {"", " ###.## ", "&&", " &     &"};  // numeric 8, text 2 (printed 5 wide), text 8
    t.cells.assign(10002, std::vector<std::string>(4));
    auto& c = t.cells;
    c[1] = {"", "12.345", "abcdefg", "表示ソフト"};
    c[2] = {"", "abc", "", "1234567"};
    c[3] = {"", "", "xy", "ab表示ソフト"};
    c[4] = {"", " -2.5e1", "", "abcdefgh"};
    c[5] = {"", "99999", "", ""};
    c.resize(6);  // rows after the data read as empty cells
    run(t, 1, "{ENTER}");
    // Fields from column 6: the numeric one 8 wide, the short text one 5 wide (under the next), then 8.
    EXPECT_EQ(cells(1, 2, 23), "   1   12.35 ab 表示ソ ");
    EXPECT_EQ(cells(1, 3, 23), "   2    0.00    1234567");
    EXPECT_EQ(cells(1, 4, 23), "   3    0.00 xy ab表示 ");  // ソ would be split: a blank instead
    EXPECT_EQ(cells(1, 5, 23), "   4  -25.00    abcdefg");
    EXPECT_EQ(cells(1, 6, 23), "   5  % 99999          ");
    EXPECT_EQ(cells(1, 7, 23), "   6    0.00           ");

    run(t, 10001, "{ENTER}");
    EXPECT_EQ(cells(1, 11, 5), "% 100");  // too wide for "####": runs on until the first field
}

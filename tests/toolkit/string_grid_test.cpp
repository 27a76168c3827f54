#include "toolkit/string_grid.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/failure.h"
#include "support/screen_support.h"
#include "support/test_support.h"

using namespace toolkit;
using namespace testing_support;

namespace {

// A call of the string grid with its parameters; by default 5 rows of three columns
// (reading limit 100, depth limit 1000, text), 3 rows visible, at left column 6, top row 3.
struct Grid {
    int direction = 0, left = 6, top = 3, first = 1, columns = 3, visible = 3, rows = 5, colour = 2;
    std::vector<int> flags{0, 0, 0};
    std::vector<std::string> headers{"", "抵抗", "深度", "メモ"};
    std::vector<std::string> formats{"", " ###.## ", " ####.## ", "  &    & "};
    GridCells<std::string> cells;
    std::vector<std::string> captions{"", "前頁", "破棄", "", "", "", "", "", "", "", "", "次頁"};
    std::string key = "unset";
    int beeps = 0;

    Grid() { resize(); }
    void resize() { cells.assign(static_cast<std::size_t>(rows) + 1, std::vector<std::string>(static_cast<std::size_t>(columns) + 1)); }
    std::string& at(int r, int c) { return cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
    // Fills cell (r, c) with "r.c" in every row and editable column.
    void number_cells() {
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= columns; ++c) at(r, c) = std::to_string(r) + "." + std::to_string(c);
    }
    void run(const std::string& keys, int area = 1) {
        fresh_screen(keys, area);
        INP_COLUM002(direction, left, top, first, columns, visible, rows, colour, flags, "抵抗値", "案内１",
                     "案内２", "案内３", headers, formats, cells, captions, key);
        beeps = platform::headless().beeps();
    }
    std::vector<std::string> column(int c) {
        std::vector<std::string> out;
        for (int r = 1; r <= rows; ++r) out.push_back(at(r, c));
        return out;
    }
};

// The cell into which the next typed text goes: "x" typed after the keys, then ESC.
std::pair<int, int> landing(Grid g, const std::string& keys) {
    for (int r = 1; r <= g.rows; ++r)
        for (int c = 1; c <= g.columns; ++c) g.at(r, c).clear();
    g.run(keys + "x{ESC}");
    for (int r = 1; r <= g.rows; ++r)
        for (int c = 1; c <= g.columns; ++c)
            if (g.at(r, c) == "x") return {r, c};
    return {0, 0};
}

bool has(const std::vector<std::string>& log, const std::string& op) {
    return std::find(log.begin(), log.end(), op) != log.end();
}

}  // namespace

TEST(StringGrid, DrawsTheDailyReportLayoutInBothScreenAreas) {
    struct Case {
        int area;
        std::vector<std::string> ops;
        int title_column;
    } cases[] = {
        {1,
         {"box 53,52 608,162 c15", "line 53,72 608,72 c15", "filled_box 54,53 607,71 c3", "line 53,90 608,90 c1",
          "line 53,144 608,144 c1", "line 96,52 96,162 c15", "line 488,52 488,162 c15",
          "text 152,397 c0 x1,1 \"Inp→\""},
         15},
        {2,
         {"box 67,64 760,198 c15", "line 67,88 760,88 c15", "filled_box 68,65 759,87 c3", "line 67,110 760,110 c1",
          "line 67,176 760,176 c1", "line 120,64 120,198 c15", "line 610,64 610,198 c15",
          "text 217,470 c0 x1,1 \"Inp→\""},
         8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        Grid g;
        g.columns = 6;
        g.rows = 10;
        g.visible = 5;
        g.headers = {"", "月", "日", "掘進長", "ケーシング", "水位１", "水位２"};
        g.formats = {"", " ### ", " ### ", " #######.## ", " #######.## ", " ##########.## ", " ##########.## "};
        g.resize();
        g.run("{ESC}", c.area);
        auto log = graphics_log();
        for (const auto& op : c.ops) EXPECT_TRUE(has(log, op)) << op;
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.rfind("line", 0) == 0 && s.ends_with(" c1"); }), 4);

        EXPECT_EQ(cells(7, 3, 4), " NO.");
        EXPECT_EQ(colour_at(7, 3), 6);
        EXPECT_EQ(cells(13, 3, 2), "月");
        EXPECT_EQ(cells(62, 3, 6), "水位２");
        EXPECT_EQ(cells(7, 4, 5), "   1 ");
        EXPECT_EQ(cells(7, 8, 5), "   5 ");
        EXPECT_EQ(cells(c.title_column, 1, 12), "【 抵抗値 】");
        EXPECT_EQ(colour_at(c.title_column, 1), 4);
        EXPECT_EQ(colour_at(c.title_column + 3, 1), 7);
        EXPECT_EQ(cells(19, 18, 6), "案内１");
        EXPECT_EQ(cells(19, 20, 6), "案内３");
        EXPECT_EQ(g.captions, (std::vector<std::string>{"", "前頁", "破棄", "Inp→", "Rcopy", "Rpste", "Rcut", " CUT",
                                                          "COPY", "PASTE", " INS", "次頁"}));
    }
}

TEST(StringGrid, ShowsCellsThroughTheirColumnPatterns) {
    Grid g;
    g.formats = {"", " ###.## ", " ### ", " & "};  // a short text column prints 5 characters
    g.at(1, 1) = "12.5";
    g.at(2, 1) = "abc";  // no number in it: shows 0
    g.at(1, 2) = "7";
    g.at(1, 3) = "表示テキスト";
    g.at(2, 3) = " a";
    g.run("{DOWN}{DOWN}{ESC}");  // the last pass leaves rows 1 and 2 shown, the cursor on row 3
    EXPECT_EQ(cells(12, 4, 8), "  12.50 ");
    EXPECT_EQ(cells(12, 5, 8), "   0.00 ");
    EXPECT_EQ(cells(20, 4, 5), "   7 ");
    EXPECT_EQ(cells(25, 4, 5), " 表示");
    EXPECT_EQ(cells(25, 5, 5), "  a  ");
    EXPECT_EQ(g.at(2, 1), "abc");  // kept after the cursor passed through it
}

TEST(StringGrid, StoresTypedTextAndRefusesAnEntryAtTheValueLimit) {
    struct Case {
        const char* keys;
        int column;
        const char* stored;
        int beeps;
    } cases[] = {
        {"99.99{ESC}", 1, "99.99", 0},
        {"150{ENTER}{BS}{ENTER}{ESC}", 1, "15", 1},  // refused, then corrected
        {"100{ESC}{BS}{BS}{ESC}", 1, "1", 1},         // ESC does not leave with a refused entry
        {"-150{RIGHT}{LEFT}{HOME}-1{ESC}", 1, "-1", 2},
        {"{RIGHT}1234.5{RIGHT}{HOME}999.99{ESC}", 2, "999.99", 1},
        {"{RIGHT}{RIGHT}2005表{ESC}", 3, "2005表", 0},  // a text column has no numeric limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Grid g;
        g.run(c.keys);
        EXPECT_EQ(g.at(1, c.column), c.stored);
        EXPECT_EQ(g.beeps, c.beeps);
        EXPECT_EQ(g.key, "ESC");
    }
}

TEST(StringGrid, ARefusedEntryKeepsTheCellOpenOnTheTypedText) {
    Grid g;
    g.at(1, 1) = "12";
    g.run("{HOME}150{DOWN}{ESC}{BS}{ESC}");
    EXPECT_EQ(g.at(1, 1), "15");
    EXPECT_EQ(g.at(2, 1), "");
    EXPECT_EQ(g.beeps, 2);
}

TEST(StringGrid, CellsTheCursorPassesKeepTheirContent) {
    Grid g;
    g.at(1, 1) = " 12.5";
    g.at(1, 2) = " .699999988079071";  // longer than the cell editor's room
    g.at(2, 1) = "1000.5";             // over the limit, as imported
    g.at(2, 2) = "   ";
    g.run("{RIGHT}{RIGHT}{ENTER}{ENTER}{ESC}");
    EXPECT_EQ(g.at(1, 1), " 12.5");
    EXPECT_EQ(g.at(1, 2), " .699999988079071");
    EXPECT_EQ(g.at(2, 1), "1000.5");
    EXPECT_EQ(g.at(2, 2), "   ");
    EXPECT_EQ(g.beeps, 0);
}

TEST(StringGrid, MovesTheCursorAndBeepsAtTheLimits) {
    struct Case {
        const char* name;
        int direction, first;
        std::string keys;
        std::pair<int, int> cell;
        int beeps;
    } cases[] = {
        {"RET right to the next column", 0, 1, "{ENTER}", {1, 2}, 0},
        {"RET right across the row end", 0, 1, "{ENTER}{ENTER}{ENTER}", {2, 1}, 0},
        {"RET right from the last cell to the first", 0, 2, "{DOWN}{DOWN}{DOWN}{DOWN}{RIGHT}{ENTER}", {1, 2}, 0},
        {"RET down", 1, 1, "{ENTER}{ENTER}", {3, 1}, 0},
        {"RET down on the last row", 1, 1, "{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}", {5, 1}, 1},
        {"RIGHT in the last column", 0, 1, "{DOWN}{LEFT}{RIGHT}", {2, 1}, 0},
        {"LEFT in column 1 wraps to the row above", 0, 1, "{DOWN}{DOWN}{LEFT}", {2, 3}, 0},
        {"LEFT in column 1 of row 1", 0, 1, "{LEFT}", {1, 3}, 1},
        {"LEFT in the first editable column", 0, 2, "{LEFT}", {1, 2}, 1},
        {"UP on row 1", 0, 1, "{UP}", {1, 1}, 1},
        {"DOWN on the last row", 0, 1, "{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}", {5, 1}, 1},
        {"F1 without its flag stays", 0, 1, "{RIGHT}{F1}", {1, 2}, 0},
        {"F12 has no command", 0, 1, "{RIGHT}{F12}", {1, 2}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Grid g;
        g.direction = c.direction;
        g.first = c.first;
        EXPECT_EQ(landing(g, c.keys), c.cell);
        Grid counted;
        counted.direction = c.direction;
        counted.first = c.first;
        counted.run(c.keys + "{ESC}");
        EXPECT_EQ(counted.beeps, c.beeps);
    }
}

TEST(StringGrid, PagesThroughMoreRowsThanVisible) {
    Grid g;
    g.columns = 1;
    g.formats = {"", " ####.## "};
    g.headers = {"", "深度"};
    g.rows = 600;
    g.visible = 10;
    g.resize();
    g.run("{PGDN}a{ENTER}{ESC}");  // RET in direction 0 with one column: the next row
    EXPECT_EQ(g.at(10, 1), "a");
    g.resize();
    g.run("{PGDN}{PGDN}b{ESC}");
    EXPECT_EQ(g.at(19, 1), "b");
    EXPECT_EQ(cells(7, 4, 5), "  10 ");  // window rows 10 to 19
    EXPECT_EQ(cells(7, 13, 5), "  19 ");
    g.resize();
    g.run("{PGDN}{PGDN}{PGUP}c{ESC}");
    EXPECT_EQ(g.at(10, 1), "c");
    EXPECT_EQ(cells(7, 4, 5), "  10 ");  // the window starts at the current row
    g.resize();
    g.run("{DOWN}{DOWN}{PGUP}d{ESC}");
    EXPECT_EQ(g.at(1, 1), "d");
    EXPECT_EQ(g.beeps, 1);
}

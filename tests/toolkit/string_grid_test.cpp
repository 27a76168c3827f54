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

TEST(StringGrid, ColumnClipboard) {
    using Column = std::vector<std::string>;
    const Column original1{"1.1", "2.1", "3.1", "4.1", "5.1"}, original2{"1.2", "2.2", "3.2", "4.2", "5.2"};
    const Column empty(5);
    struct Case {
        const char* name;
        std::string keys;
        Column column1, column2;
        int beeps;
    } cases[] = {
        {"copy to another column, rows not shown included", "{F4}{RIGHT}{F5}{ESC}", original1, original1, 0},
        {"cut and paste moves the column", "{F6}{RIGHT}{F5}{ESC}", empty, original1, 0},
        {"cut and paste back", "{F6}{F5}{ESC}", original1, original2, 0},
        {"paste with nothing copied in this call", "{RIGHT}{F5}{ESC}", original1, original2, 1},
        {"a cut empty column pastes as cut", "{RIGHT}{RIGHT}{F6}{LEFT}{F5}{ESC}", original1, empty, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Grid g;
        g.number_cells();
        if (std::string(c.name).find("empty column") != std::string::npos)
            for (int r = 1; r <= 5; ++r) g.at(r, 3).clear();
        g.run(c.keys);
        EXPECT_EQ(g.column(1), c.column1);
        EXPECT_EQ(g.column(2), c.column2);
        EXPECT_EQ(g.beeps, c.beeps);
    }
}

TEST(StringGrid, CommandsDoNotMoveTheCursorAndCopyTheTypedText) {
    Grid g;
    g.number_cells();
    g.run("{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{HOME}77{F6}x{ESC}");  // cursor stays on row 5 (window 3..5)
    EXPECT_EQ(g.at(5, 1), "x");
    g.run("{F5}{ESC}");  // a new call starts with an empty clipboard
    EXPECT_EQ(g.at(5, 1), "x");
    EXPECT_EQ(g.beeps, 1);

    Grid h;
    h.number_cells();
    h.run("{HOME}9{F4}{F6}{F5}{ESC}");
    EXPECT_EQ(h.column(1), (std::vector<std::string>{"9", "2.1", "3.1", "4.1", "5.1"}));
}

TEST(StringGrid, RowClipboard) {
    using Rows = std::vector<std::vector<std::string>>;
    auto row = [](int r) { return std::vector<std::string>{std::to_string(r) + ".1", std::to_string(r) + ".2", std::to_string(r) + ".3"}; };
    const std::vector<std::string> none{"", "", ""};
    const Rows full{row(1), row(2), row(3), row(4), row(5)};
    struct Case {
        const char* name;
        std::string keys;
        Rows rows;
        int beeps;
    } cases[] = {
        {"cut row 2", "{DOWN}{F7}{ESC}", {row(1), row(3), row(4), row(5), none}, 0},
        {"cut then paste restores", "{DOWN}{F7}{F9}{ESC}", full, 0},
        {"cut then paste on the last row", "{DOWN}{DOWN}{DOWN}{DOWN}{F7}{F9}{ESC}", full, 0},
        {"cut on the last row empties only it", "{DOWN}{DOWN}{DOWN}{DOWN}{F7}{ESC}", {row(1), row(2), row(3), row(4), none}, 0},
        {"copy row 1, paste at row 3 after making room",
         "{DOWN}{DOWN}{DOWN}{DOWN}{F7}{UP}{UP}{UP}{UP}{F8}{DOWN}{DOWN}{F9}{ESC}",
         {row(1), row(2), row(1), row(3), row(4)}, 0},
        {"paste with nothing copied inserts an empty row", "{DOWN}{DOWN}{DOWN}{DOWN}{F7}{UP}{UP}{UP}{F10}{ESC}",
         {row(1), none, row(2), row(3), row(4)}, 0},
        // Inserting would push a filled last row out of the table: refused.
        {"insert while the last row is filled", "{DOWN}{F10}{ESC}", full, 1},
        {"paste while the last row is filled", "{F8}{DOWN}{DOWN}{F9}{ESC}", full, 1},
        {"insert on the last row empties it", "{DOWN}{DOWN}{DOWN}{DOWN}{F10}{ESC}", {row(1), row(2), row(3), row(4), none}, 0},
        {"paste on the last row overwrites it", "{F8}{DOWN}{DOWN}{DOWN}{DOWN}{F9}{ESC}", {row(1), row(2), row(3), row(4), row(1)}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Grid g;
        g.number_cells();
        g.run(c.keys);
        Rows got;
        for (int r = 1; r <= 5; ++r) got.push_back({g.at(r, 1), g.at(r, 2), g.at(r, 3)});
        EXPECT_EQ(got, c.rows);
        EXPECT_EQ(g.beeps, c.beeps);
    }
}

TEST(StringGrid, RowCommandsMoveOnlyTheEditableColumns) {
    Grid g;
    g.first = 3;
    g.number_cells();
    g.run("{DOWN}{F7}{DOWN}{F9}{ESC}");
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(g.at(r, 1), std::to_string(r) + ".1");
        EXPECT_EQ(g.at(r, 2), std::to_string(r) + ".2");
    }
    EXPECT_EQ(g.column(3), (std::vector<std::string>{"1.3", "3.3", "2.3", "4.3", "5.3"}));
}

TEST(StringGrid, F3SwitchesTheEnterDirectionAndRepaintsItsBox) {
    struct Case {
        int area, direction;
        std::string keys;
        std::vector<std::string> boxes;  // the F3 box paintings after the key bar's
        int returned;
        std::pair<int, int> after_ret;
    } cases[] = {
        {1, 0, "{F3}", {"filled_box 150,396 198,414 c11", "text 152,397 c0 x1,1 \"Inp↓\""}, 1, {2, 1}},
        {1, 0, "{F3}{F3}", {"filled_box 150,396 198,414 c11", "text 152,397 c0 x1,1 \"Inp↓\"",
                            "filled_box 150,396 198,414 c13", "text 152,397 c0 x1,1 \"Inp→\""}, 0, {1, 2}},
        {2, 1, "{F3}", {"filled_box 215,469 267,487 c13", "text 217,470 c0 x1,1 \"Inp→\""}, 0, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys + std::to_string(c.area));
        Grid g;
        g.direction = c.direction;
        g.run(c.keys + "{ESC}", c.area);
        auto log = graphics_log();
        std::vector<std::string> tail(log.end() - static_cast<long>(c.boxes.size()), log.end());
        EXPECT_EQ(tail, c.boxes);
        EXPECT_EQ(g.direction, c.returned);
        EXPECT_EQ(g.captions[3], c.direction == 0 ? "Inp→" : "Inp↓");
        EXPECT_EQ(g.beeps, 0);
        Grid moved;
        moved.direction = c.direction;
        moved.rows = 5;
        EXPECT_EQ(landing(moved, c.keys + "{ENTER}"), c.after_ret);
    }
}

TEST(StringGrid, LeavesByEscOrByAnExitKeyWithItsFlag) {
    struct Case {
        std::vector<int> flags;
        std::string keys, key;
    } cases[] = {
        {{0, -1, 0}, "5{F1}", "F1"},
        {{0, 0, -1}, "5{F2}", "F2"},
        {{0, 0, 0}, "5{F1}{F2}{ESC}", "ESC"},
        {{0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, "5{F3}{F3}{F4}{F8}{F5}{ESC}", "ESC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Grid g;
        g.flags = c.flags;
        g.run(c.keys);
        EXPECT_EQ(g.key, c.key);
        EXPECT_EQ(g.at(1, 1), "5");
        EXPECT_EQ(g.left, 6);
        EXPECT_EQ(g.top, 3);
    }
}

TEST(StringGrid, F11OnlyStoresTheCellAndPrintsTheWindow) {
    ScratchFolder folder;
    Grid g;
    g.flags = {0, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, -1};
    g.run("5{F11}{RIGHT}{ESC}");
    EXPECT_EQ(g.at(1, 1), "5");
    EXPECT_EQ(g.key, "ESC");
}

TEST(StringGrid, CorrectsVisibleRowsAndFirstEditableColumnInTheCallersVariables) {
    Grid g;
    g.rows = 10;
    g.visible = 12;
    g.first = 0;
    g.resize();
    g.run("{PGDN}x{ESC}");  // page step 9
    EXPECT_EQ(g.visible, 10);
    EXPECT_EQ(g.first, 1);
    EXPECT_EQ(g.at(10, 1), "x");
    EXPECT_EQ(cells(7, 13, 5), "  10 ");

    Grid over;
    over.first = 4;
    over.run("{ESC}");
    EXPECT_EQ(over.first, 1);
}

TEST(StringGrid, MarksTheCurrentRowWithOnlyTheLastColumnEditable) {
    struct Case {
        int first, columns;
        bool marked;
    } cases[] = {{3, 3, true}, {0, 1, false}, {2, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Grid g;
        g.first = c.first;
        g.columns = c.columns;
        g.resize();
        g.run("{DOWN}{ESC}");
        EXPECT_EQ(colour_at(7, 5), c.marked ? 10 : 7);
        EXPECT_EQ(cells(7, 5, 5), "   2 ");
        EXPECT_EQ(colour_at(7, 4), 7);
    }
    Grid g;
    g.first = 3;
    g.number_cells();
    g.run("{RIGHT}{RIGHT}{LEFT}{ESC}");  // RIGHT goes down the column, LEFT beeps
    EXPECT_EQ(g.beeps, 1);
    EXPECT_EQ(colour_at(7, 6), 10);
}

TEST(StringGrid, MoreThan10000RowsWidenTheRowNumbersAndTheFrame) {
    struct Case {
        int rows;
        std::string first_number, frame;
    } cases[] = {
        {10000, "   1 ", "box 53,52 160,126 c15"},
        {10001, "    1 ", "box 53,52 176,126 c15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        Grid g;
        g.columns = 1;
        g.rows = c.rows;
        g.resize();
        g.run("{ESC}");
        EXPECT_EQ(cells(7, 4, static_cast<int>(c.first_number.size())), c.first_number);
        EXPECT_EQ(cells(12, 4, 8), "        ");  // the cells do not move
        EXPECT_TRUE(has(graphics_log(), c.frame)) << c.frame;
    }
}

TEST(StringGrid, AFieldPastColumn79IsNarrowedNotLoopedOn) {
    Grid g;
    g.left = 60;
    g.columns = 1;
    g.headers = {"", "メモ"};
    g.formats = {"", "  &              & "};  // 19 characters from column 66
    g.resize();
    g.run("abcdefghijklmnopqrstu{ESC}");
    EXPECT_EQ(g.at(1, 1), "abcdefghijklm");  // a field of 14 cells holds 13 bytes
    EXPECT_EQ(g.key, "ESC");
}

TEST(StringGrid, TakesTwentyColumnsAndRefusesATableOutsideItsLimits) {
    Grid twenty;
    twenty.left = 0;
    twenty.columns = 20;
    twenty.headers.assign(21, "h");
    twenty.formats.assign(21, "&&");
    twenty.resize();
    twenty.number_cells();
    twenty.run("{DOWN}{DOWN}{DOWN}{DOWN}{F7}{UP}{UP}{UP}{F8}{F9}{ESC}");
    EXPECT_EQ(twenty.at(2, 20), "2.20");
    EXPECT_EQ(twenty.at(3, 20), "2.20");
    Grid g;
    g.columns = 21;
    EXPECT_THROW(g.run("{ESC}"), platform::Failure);
    Grid small;
    small.cells.resize(3);
    EXPECT_THROW(small.run("{ESC}"), platform::Failure);
}

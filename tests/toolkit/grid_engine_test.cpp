#include "toolkit/grid_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/screen_support.h"

using namespace toolkit;
using namespace testing_support;

// The options the auxiliary forms' grids use: four guide lines with the mode 2 panel,
// "#### " row numbers that never widen, row commands over every column.
TEST(GridEngine, VariantOptions) {
    GridOptions options;
    options.key_def_mode = 2;
    options.row_numbers = RowNumbers::four_with_blank;
    options.row_span = RowSpan::all;
    int direction = 0, first = 2, visible = 3;
    std::vector<std::string> captions(12), headers{"", "名前", "印", "順"}, formats{"", " &      & ", " & ", " ### "};
    GridCells<std::string> table(10002, std::vector<std::string>(4));
    table[1] = {"", "A", "Y", "1"};
    table[2] = {"", "B", "N", "2"};
    std::string key;
    fresh_screen("{F7}{ESC}");
    run_grid(options, direction, 6, 3, first, 3, visible, 10001, 2, {0, 0, 0}, "順序", {"一", "二", "三", "四"},
             headers, formats, table, captions, key);
    EXPECT_EQ(table[1], (std::vector<std::string>{"", "B", "N", "2"}));  // column 1 moved too
    EXPECT_EQ(cells(19, 17, 2), "一");
    EXPECT_EQ(cells(19, 20, 2), "四");
    EXPECT_EQ(cells(7, 4, 5), "   1 ");
    auto log = graphics_log();
    EXPECT_TRUE(std::find(log.begin(), log.end(), "box 53,52 240,126 c15") != log.end());  // not widened
    EXPECT_TRUE(std::find(log.begin(), log.end(), "box 140,298 626,387 c13") != log.end());  // mode 2 panel
}

// A number too large to convert, pasted from a text column or filled in by the caller,
// shows in the overflow form; the table opens again and passing the cell keeps it.
TEST(GridEngine, ACellTooLargeToConvertShowsAsOverflowAndTheGridReopens) {
    const std::string nines(400, '9');
    std::vector<std::string> captions(12), headers{"", "メモ", "数"}, formats{"", " &         & ", " ###.## "};
    GridCells<std::string> table(4, std::vector<std::string>(3));
    table[1][1] = "1E+400";
    table[2][1] = nines;
    table[3][1] = "-1E+400";
    int direction = 0, first = 1, visible = 3;
    std::string key;
    fresh_screen("{F4}{RIGHT}{F5}{ESC}");  // the text column pasted over the numbers
    run_grid(GridOptions{}, direction, 6, 3, first, 2, visible, 3, 2, {0, 0, 0}, "表", {}, headers, formats, table,
             captions, key);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        fresh_screen("{RIGHT}{DOWN}{DOWN}{UP}{UP}{LEFT}{ESC}");
        ASSERT_NO_THROW(run_grid(GridOptions{}, direction, 6, 3, first, 2, visible, 3, 2, {0, 0, 0}, "表", {},
                                 headers, formats, table, captions, key));
        EXPECT_EQ(cells(25, 4, 9), "% 1E+400 ");
        EXPECT_EQ(cells(25, 5, 55), "% " + nines.substr(0, 53)) << "cut at column 79";
        EXPECT_EQ(cells(25, 6, 9), "%-1E+400 ");
        EXPECT_EQ(table[1][2], "1E+400");
        EXPECT_EQ(table[2][2], nines);
        EXPECT_EQ(table[3][2], "-1E+400");
    }
}

TEST(GridEngine, ALongTitleIsCutAtColumn79) {
    for (int area : {1, 2}) {
        SCOPED_TRACE(area);
        const int at = area == 2 ? 8 : 15;
        const std::string title(80, 'T');
        std::vector<std::string> captions(12), headers{"", "数"}, formats{"", " ### "};
        GridCells<std::string> table(2, std::vector<std::string>(2));
        int direction = 0, first = 1, visible = 1;
        std::string key;
        fresh_screen("{ESC}", area);
        run_grid(GridOptions{}, direction, 6, 3, first, 1, visible, 1, 2, {0, 0, 0}, title, {}, headers, formats,
                 table, captions, key);
        EXPECT_EQ(cells(at, 1, 80 - at), "【 " + title.substr(0, static_cast<std::size_t>(77 - at)));
        EXPECT_EQ(cells(0, 2, 80), std::string(80, ' '));
    }
}

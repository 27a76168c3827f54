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

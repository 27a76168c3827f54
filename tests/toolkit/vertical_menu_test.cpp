#include "toolkit/vertical_menu.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "platform/failure.h"
#include "support/screen_support.h"
#include "toolkit/screen_frames.h"

using namespace toolkit;
using namespace testing_support;

namespace {

struct Menu {
    std::vector<std::string> items{""};
    std::vector<int> columns{0}, rows{0};
    void add(const std::string& text, int column, int row) {
        items.push_back(text);
        columns.push_back(column);
        rows.push_back(row);
    }
    int count() const { return static_cast<int>(items.size()) - 1; }
};

// Three items of 33 bytes at column 23, rows 4, 6 and 8, a title of 28 bytes.
Menu example() {
    Menu m;
    m.add("１：既存データの読み込み　　　　", 23, 4);
    m.add("２：新規データの作成　　　　　　", 23, 6);
    m.add("３：終了　　　　　　　　　　　　", 23, 8);
    for (auto& item : m.items) item.resize(item.empty() ? 0 : 33, ' ');
    return m;
}

int run(Menu& m, const std::string& keys, int area = 1, int* colour_out = nullptr,
        const std::string& title = std::string(28, 'T')) {
    fresh_screen(keys, area);
    int choice = -1, colour = 0;
    INP_MENU(m.count(), choice, colour, m.items, m.columns, m.rows, title, 0);
    if (colour_out) *colour_out = colour;
    return choice;
}

}  // namespace

TEST(VerticalMenu, WorkedExampleSmallLayout) {
    common::MENU_SHADOW_COLOR = 6;
    Menu m = example();
    int colour = 0;
    EXPECT_EQ(run(m, "{ENTER}", 1, &colour), 1);
    EXPECT_EQ(colour, 6);
    EXPECT_EQ(cells(22, 3, 35), "  " + m.items[1]);
    EXPECT_EQ(cells(22, 5, 35), "  " + m.items[2]);
    EXPECT_EQ(cells(22, 7, 35), "  " + m.items[3]);
    EXPECT_EQ(colour_at(24, 3), 6);
    EXPECT_EQ(cells(24, 1, 34), "【 " + std::string(28, 'T') + " 】");
    EXPECT_EQ(colour_at(24, 1), 4);
    EXPECT_EQ(colour_at(27, 1), 6);
    EXPECT_EQ(cells(32, 11, 18), " ↑↓　選択（Ret）");
    auto log = graphics_log();
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(log[2], "filled_box 168,54 492,171 c6");
    EXPECT_EQ(log[3], "filled_box 160,45 483,160 c14");
    EXPECT_EQ(log[4], "filled_box 162,47 481,158 c3");
    common::MENU_SHADOW_COLOR = 0;
}

TEST(VerticalMenu, WorkedExampleLargeLayout) {
    Menu m = example();
    run(m, "{ENTER}", 2);
    EXPECT_EQ(cells(22, 4, 35), "  " + m.items[1]);
    EXPECT_EQ(cells(22, 8, 35), "  " + m.items[3]);
    EXPECT_EQ(cells(24, 2, 2), "【");
    EXPECT_EQ(cells(27, 12, 18), " ↑↓　選択（Ret）");
    auto log = graphics_log();
    // clear, the work area (2 boxes), then shadow, body and panel in cyan (shadow colour 0).
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(log[3], "filled_box 204.8,86.49 603.32,223.47 c11");
    EXPECT_EQ(log[4], "filled_box 196.8,77.49 594.32,212.47 c14");
    EXPECT_EQ(log[5], "filled_box 198.8,79.49 592.32,210.47 c3");
}

TEST(VerticalMenu, KeysMoveWrapAndChoose) {
    struct Case { std::string keys; int choice; } cases[] = {
        {"{DOWN}{DOWN}{ENTER}", 3},
        {"{DOWN}{DOWN}{DOWN}{ENTER}", 1},  // wraps to the first
        {"{UP}{ENTER}", 3},                // wraps to the last
        {"{PGDN}{ENTER}", 2},
        {"{PGUP}{PGUP}{ENTER}", 2},
        {"2", 2},                          // a digit chooses at once
        {"7{ESC}{LEFT}0{F1}ａ{ENTER}", 1}, // ignored keys
        {"{DOWN}9{DOWN}{ENTER}", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Menu m = example();
        EXPECT_EQ(run(m, c.keys), c.choice);
    }
}

TEST(VerticalMenu, CursorLineAndPlainItemsAfterwards) {
    Menu m = example();
    fresh_screen("{DOWN}");
    int choice = 0, colour = 0;
    EXPECT_THROW(INP_MENU(m.count(), choice, colour, m.items, m.columns, m.rows, "T"), platform::Failure);
    EXPECT_EQ(cells(22, 5, 2), "★");  // waiting on item 2 when the script ran out
    EXPECT_EQ(colour_at(22, 5), 14);
    EXPECT_EQ(cells(22, 3, 2), "  ");

    run(m, "{DOWN}{ENTER}");
    EXPECT_EQ(cells(22, 5, 2), "  ");
    EXPECT_EQ(colour_at(22, 5), 6);
}

TEST(VerticalMenu, OneItemMenuStaysOnItsItem) {
    Menu m;
    m.add("only", 10, 5);
    EXPECT_EQ(run(m, "{DOWN}{UP}{ENTER}", 1, nullptr, "M"), 1);
}

#include "logging/resistivity_screen.h"

#include "screen_fixture.h"

using namespace logging;
using logging_testing::InputScreenTest;

namespace {

const std::string missing = "検層デ－タが入力されていない項目があります <hit anykey!!>";
const std::string not_above_zero = "検層デ－タで「０以下」の入力があります <hit anykey!!>";

LOGGING_DATA_SET table(int points, int times, float first, float last, float pitch) {
    LOGGING_DATA_SET ds;
    ds.DEPTH_POINTS = points;
    ds.TIME_COUNT = times;
    ds.FIRST_DEPTH = first;
    ds.LAST_DEPTH = last;
    ds.DEPTH_PITCH = pitch;
    for (int k = 1; k <= times; ++k) ds.TIME_CAPTIONS[static_cast<std::size_t>(k)] = std::to_string(5 * k);
    return ds;
}

std::vector<std::string> row(const ResistivityGrid& g, int r) {
    auto cells = g.cells[static_cast<std::size_t>(r)];
    cells.erase(cells.begin());
    return cells;
}

std::string first(const std::vector<std::string>& lines) { return lines.empty() ? "" : lines[0]; }

}  // namespace

TEST(ResistivityGrid, UpsideDownWithComputedDepthsForRowsNotEntered) {
    LOGGING_DATA_SET ds = table(4, 2, 1, 2.5f, 0.5f);
    ds.DEPTHS[4] = 1;  // the top row
    ds.BG_VALUES[4] = 5;
    ds.READINGS[4] = {4, 3, 0.0333333f};
    ds.DEPTHS[3] = 7;
    ds.BG_VALUES[3] = 12.345678f;
    ds.READINGS[3] = {4, 0, 2};
    ds.BG_VALUES[2] = 0;  // not entered: its stored readings are not shown
    ds.READINGS[2] = {4, 3, 2};
    ds.BG_VALUES[1] = -1;
    const ResistivityGrid g = resistivity_grid(ds);
    ASSERT_EQ(g.cells.size(), 601u);
    EXPECT_EQ(row(g, 1), (std::vector<std::string>{" 1", " 5", " 4", " 3", " 3.33333E-02"}));
    EXPECT_EQ(row(g, 2), (std::vector<std::string>{" 7", " 12.345678", " 4", "", " 2"}));
    EXPECT_EQ(row(g, 3), (std::vector<std::string>{" 2", "", "", "", ""}));
    EXPECT_EQ(row(g, 4), (std::vector<std::string>{" 2.5", "", "", "", ""}));
    EXPECT_EQ(row(g, 5), (std::vector<std::string>{"", "", "", "", ""}));
    EXPECT_EQ(g.headers, (std::vector<std::string>{"", " 深度 ", " ＢＧ ", " 0 分 ", "5分", "10分"}));
    EXPECT_EQ(g.formats, (std::vector<std::string>{"", " ####.## ", " ###.## ", " ###.## ", " ###.## ", " ###.## "}));

    // Computed in double from the single inputs; decreasing when the first depth is deeper.
    const ResistivityGrid shallow = resistivity_grid(table(3, 2, 0.7f, 5, 0.25f));
    EXPECT_EQ(shallow.cells[1][1], " .699999988079071");
    EXPECT_EQ(shallow.cells[3][1], " 1.19999998807907");
    const ResistivityGrid falling = resistivity_grid(table(3, 2, 10, 9, 0.5f));
    EXPECT_EQ(falling.cells[1][1], " 10");
    EXPECT_EQ(falling.cells[3][1], " 9");
}

TEST(ResistivityGrid, SevenTimesGiveTenNarrowColumnsWithin80) {
    for (int times : {6, 7}) {
        SCOPED_TRACE(times);
        const ResistivityGrid g = resistivity_grid(table(2, times, 0, 1, 0.5f));
        ASSERT_EQ(g.formats.size(), static_cast<std::size_t>(times) + 4);
        std::size_t width = 7;  // left column 1 + row numbers
        for (const auto& f : g.formats) width += f.size();
        EXPECT_LE(width, 80u);
        EXPECT_EQ(g.formats[2], times == 7 ? "###.## " : " ###.## ");
        EXPECT_EQ(g.headers[2], times == 7 ? "ＢＧ " : " ＢＧ ");
        EXPECT_EQ(g.headers[3], times == 7 ? "0 分 " : " 0 分 ");
        EXPECT_EQ(g.headers.back(), std::to_string(5 * times) + "分");
    }
}

TEST(ResistivityChecks, TheLastFaultyRowDecides) {
    const struct { const char* what; std::vector<std::vector<std::string>> rows; std::string message; } cases[] = {
        {"complete", {{"1", "5", "4", "3"}, {"0", "5", "4", "3"}, {"-2", "5", "4", "3"}}, ""},
        {"empty depth", {{"", "5", "4", "3"}, {"1", "5", "4", "3"}, {"1", "5", "4", "3"}}, missing},
        {"blank reading", {{"1", "5", "4", "　"}, {"1", "5", "4", "3"}, {"1", "5", "4", "3"}}, missing},
        {"zero background", {{"1", "0", "4", "3"}, {"1", "5", "4", "3"}, {"1", "5", "4", "3"}}, not_above_zero},
        {"unreadable reading", {{"1", "5", "x", "3"}, {"1", "5", "4", "3"}, {"1", "5", "4", "3"}}, not_above_zero},
        {"empty, then zero", {{"1", "", "4", "3"}, {"1", "5", "4", "3"}, {"1", "5", "-1", "3"}}, not_above_zero},
        {"zero, then empty", {{"1", "0", "4", "3"}, {"1", "5", "4", "3"}, {"1", "5", "4", ""}}, missing},
        {"first fault of a row", {{"1", "5", "4", "3"}, {"1", "0", "", "3"}, {"1", "5", "4", "3"}}, not_above_zero},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LOGGING_DATA_SET ds = table(3, 1, 0, 1, 0.5f);
        toolkit::GridCells<std::string> cells(601, std::vector<std::string>(5));
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            for (std::size_t k = 0; k < 4; ++k) cells[r + 1][k + 1] = c.rows[r][k];
        cells[4][2] = "0";  // rows past the depth points are not checked
        EXPECT_EQ(first(check_resistivity(cells, ds)), c.message);
    }
}

TEST(ResistivityChecks, WriteBackFillsEntriesUpsideDown) {
    LOGGING_DATA_SET ds = table(2, 1, 0, 1, 0.5f);
    ds.READINGS[1][2] = 9;  // a later time stays
    ds.BG_VALUES[3] = 8;    // a later entry stays
    toolkit::GridCells<std::string> cells(601, std::vector<std::string>(5));
    cells[1] = {"", "1.5", "10", "9", "8"};
    cells[2] = {"", " .699999988079071", "20", "19", "18"};
    write_back_resistivity(cells, ds);
    EXPECT_EQ(ds.DEPTHS[2], 1.5f);
    EXPECT_EQ(ds.BG_VALUES[2], 10);
    EXPECT_EQ(ds.READINGS[2][1], 8);
    EXPECT_EQ(ds.DEPTHS[1], 0.7f);
    EXPECT_EQ(ds.READINGS[1][0], 19);
    EXPECT_EQ(ds.READINGS[1][2], 9);
    EXPECT_EQ(ds.BG_VALUES[3], 8);
}

using ResistivityScreen = InputScreenTest;

TEST_F(ResistivityScreen, TypingRefusalsAndGoingOn) {
    // Esc at once: missing values. Then two rows typed; 2500 is refused in its cell.
    auto& backend = keys("{ESC}x{ENTER}10{ENTER}9{ENTER}8{ENTER}7{ENTER}{ENTER}2500{ENTER}{HOME}20{ENTER}19{ENTER}"
                         "18{ENTER}17{ESC}");
    LOGGING_DATA_SET ds = table(2, 2, 1, 1.5f, 0.5f);
    std::string key;
    TAVRIN_INPUT3("", ds, key);
    EXPECT_EQ(key, "ESC");
    EXPECT_EQ(backend.keys_left(), 0u);
    EXPECT_GE(backend.beeps(), 1);
    EXPECT_EQ(ds.DEPTHS[2], 1);
    EXPECT_EQ(ds.BG_VALUES[2], 10);
    EXPECT_EQ(ds.READINGS[2][2], 7);
    EXPECT_EQ(ds.DEPTHS[1], 1.5f);
    EXPECT_EQ(ds.BG_VALUES[1], 20);
    EXPECT_EQ(ds.READINGS[1][0], 19);
    EXPECT_TRUE(ds.TYPED_RESISTIVITY.cells.empty());

    for (const auto& [script, message] :
         {std::pair<std::string, std::string>{"{ESC}", missing}, {"{ENTER}0{ESC}", not_above_zero}}) {
        SCOPED_TRACE(script);
        keys(script);
        LOGGING_DATA_SET fresh = table(1, 2, 1, 1.5f, 0.5f);
        run_until_keys_end([&] { TAVRIN_INPUT3("", fresh, key); });
        EXPECT_EQ(testing_support::cells(0, 2, static_cast<int>(message.size())), message);
        EXPECT_EQ(testing_support::colour_at(0, 2), 7);
    }
}

TEST_F(ResistivityScreen, GoingBackKeepsTheTypedTableForTheSameShape) {
    keys("{ENTER}33{F1}");
    LOGGING_DATA_SET ds = table(2, 2, 1, 1.5f, 0.5f);
    std::string key;
    TAVRIN_INPUT3("", ds, key);
    EXPECT_EQ(key, "F1");
    EXPECT_EQ(ds.BG_VALUES[2], 0);  // nothing written back

    keys("{F1}");
    TAVRIN_INPUT3("", ds, key);
    EXPECT_TRUE(shows(" 33.00"));

    ds.FIRST_DEPTH = 2;  // another table: the stored one is shown
    keys("{F1}");
    TAVRIN_INPUT3("", ds, key);
    EXPECT_FALSE(shows(" 33.00"));
    EXPECT_TRUE(shows("1.50"));
}

TEST_F(ResistivityScreen, DiscardQuestionAndSkipping) {
    auto& backend = keys("{ENTER}33{F2}qn{F2}Y");
    LOGGING_DATA_SET ds = table(2, 2, 1, 1.5f, 0.5f);
    std::string key;
    TAVRIN_INPUT3("", ds, key);
    EXPECT_EQ(key, "F2");
    EXPECT_EQ(backend.keys_left(), 0u);
    EXPECT_EQ(ds.BG_VALUES[2], 0);

    keys("");
    for (auto [points, times] : {std::pair{0, 2}, std::pair{2, 0}}) {
        LOGGING_DATA_SET none = table(points, times, 1, 1.5f, 0.5f);
        key = "ESC";
        TAVRIN_INPUT3("", none, key);
        EXPECT_EQ(key, "ESC");
    }
}

TEST_F(ResistivityScreen, TheGridAsItIsDrawn) {
    keys("");
    LOGGING_DATA_SET ds = table(12, 2, 1, 6.5f, 0.5f);
    std::string key;
    run_until_keys_end([&] { TAVRIN_INPUT3("", ds, key); });
    using testing_support::cells;
    expect_title("Ｖｅｌｍｏ／地下水検層 比抵抗値 入力 (単位：ｋΩ)");
    // Left column 1, top row 3: " NO." at column 2, the headers one column into their cells.
    EXPECT_EQ(cells(2, 3, 43), " NO.   深度     ＢＧ    0 分   5分     10分");
    EXPECT_EQ(testing_support::colour_at(9, 3), 6);
    EXPECT_EQ(cells(2, 5, 14), "   2     1.50 ");
    // Ten rows shown at a time, computed depths going down.
    EXPECT_EQ(cells(2, 13, 14), "  10     5.50 ");
    EXPECT_EQ(cells(2, 14, 14), std::string(14, ' '));
    EXPECT_EQ(cells(19, 18, 33), "･ＢＧは　バックグラウンド値です。");
    EXPECT_EQ(cells(19, 20, 59), "･深度は GL-ｍ単位 です。データ「 0 以下」は受け付けません。");
}

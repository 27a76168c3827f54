#include "logging/report_screen.h"

#include "screen_fixture.h"

using namespace logging;
using logging_testing::InputScreenTest;

namespace {

LOGGING_DATA_SET report(int days) {
    LOGGING_DATA_SET ds;
    ds.REPORT_DAYS = days;
    return ds;
}

void set_row(LOGGING_DATA_SET& ds, int i, const std::string& date, float boring, float casing, float after,
             float before) {
    const auto k = static_cast<std::size_t>(i);
    ds.REPORT_DATES[k] = date;
    ds.REPORT_BORING_DEPTHS[k] = boring;
    ds.REPORT_CASING_DEPTHS[k] = casing;
    ds.REPORT_LEVELS_AFTER[k] = after;
    ds.REPORT_LEVELS_BEFORE[k] = before;
}

std::vector<std::string> row(const toolkit::GridCells<std::string>& cells, int i) {
    auto r = cells[static_cast<std::size_t>(i)];
    r.erase(r.begin());
    return r;
}

}  // namespace

TEST(ReportCells, DatesSplitAndValuesKeptWheneverTheRowHoldsAny) {
    LOGGING_DATA_SET ds = report(5);
    set_row(ds, 1, "7/1", 12.5f, 10, 3.25f, 999);
    set_row(ds, 2, "8", 0, 0, 0, 0);
    set_row(ds, 3, "", 0, 0, 0, 0);
    set_row(ds, 4, "", 0, 6, 0, 0);  // a date lost in an import must not wipe the values
    set_row(ds, 5, " 9 / 30 ", 0.0333333f, 0, 0, 0);
    set_row(ds, 6, "1/1", 1, 1, 1, 1);  // beyond the report days
    const auto cells = report_cells(ds);
    ASSERT_EQ(cells.size(), 11u);
    EXPECT_EQ(row(cells, 1), (std::vector<std::string>{"7", "1", " 12.5", " 10", " 3.25", " 999"}));
    EXPECT_EQ(row(cells, 2), (std::vector<std::string>{"8", "", " 0", " 0", " 0", " 0"}));
    EXPECT_EQ(row(cells, 3), (std::vector<std::string>{"", "", "", "", "", ""}));
    EXPECT_EQ(row(cells, 4), (std::vector<std::string>{"", "", " 0", " 6", " 0", " 0"}));
    EXPECT_EQ(row(cells, 5), (std::vector<std::string>{"9", "30", " 3.33333E-02", " 0", " 0", " 0"}));
    EXPECT_EQ(row(cells, 6), (std::vector<std::string>{"", "", "", "", "", ""}));
}

TEST(ReportCells, EntriesMustFitTheDataFile) {
    const struct { int column; const char* text; bool accepted; } cases[] = {
        {3, "9999.99", true}, {3, "9999.995", false}, {4, "-999.99", true}, {5, "-1000", false},
        {6, "999", true},     {6, "12000", false},    {3, "9E99", false},   {1, "-99", true},
        {2, "999", true},     {1, "-100", false},     {1, "1000", false},   {3, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + " " + c.text);
        EXPECT_EQ(report_accepts(c.column, c.text), c.accepted);
    }
}

TEST(ReportCells, WriteBackJoinsTheDateAndReadsTheValues) {
    LOGGING_DATA_SET ds = report(2);
    set_row(ds, 3, "old", 5, 5, 5, 5);
    toolkit::GridCells<std::string> cells(11, std::vector<std::string>(7));
    cells[1] = {"", " 7 ", "　1", "12.5", "", "999", "x"};
    cells[3] = {"", "1", "1", "1", "1", "1", "1"};
    write_back_report(cells, ds);
    EXPECT_EQ(ds.REPORT_DATES[1], "7/1");
    EXPECT_EQ(ds.REPORT_BORING_DEPTHS[1], 12.5f);
    EXPECT_EQ(ds.REPORT_CASING_DEPTHS[1], 0);
    EXPECT_EQ(ds.REPORT_LEVELS_AFTER[1], 999);
    EXPECT_EQ(ds.REPORT_LEVELS_BEFORE[1], 0);
    EXPECT_EQ(ds.REPORT_DATES[2], "/");
    EXPECT_EQ(ds.REPORT_LEVELS_AFTER[2], 0);
    EXPECT_EQ(ds.REPORT_DATES[3], "old");
}

using ReportScreen = InputScreenTest;

TEST_F(ReportScreen, TypingRefusesWhatTheFileCannotHoldAndGoingBackKeepsTheRows) {
    // 12000 is refused in its cell (a beep, the cell opens again); F1 writes back too.
    auto& backend = keys("{DOWN}7{ENTER}3{ENTER}12000{ENTER}{HOME}12.5{ENTER}1{ENTER}999{ENTER}2.5{F1}");
    LOGGING_DATA_SET ds = report(2);
    set_row(ds, 1, "7/1", 10, 8, 2, 3);
    std::string key;
    TAVRIN_INPUT4("", ds, key);
    EXPECT_EQ(key, "F1");
    EXPECT_EQ(backend.keys_left(), 0u);
    EXPECT_EQ(backend.beeps(), 1);
    EXPECT_EQ(ds.REPORT_DATES[1], "7/1");
    EXPECT_EQ(ds.REPORT_BORING_DEPTHS[1], 10);
    EXPECT_EQ(ds.REPORT_DATES[2], "7/3");
    EXPECT_EQ(ds.REPORT_BORING_DEPTHS[2], 12.5f);
    EXPECT_EQ(ds.REPORT_CASING_DEPTHS[2], 1);
    EXPECT_EQ(ds.REPORT_LEVELS_AFTER[2], 999);
    EXPECT_EQ(ds.REPORT_LEVELS_BEFORE[2], 2.5f);

    keys("{ESC}");
    TAVRIN_INPUT4("", ds, key);
    EXPECT_EQ(key, "ESC");
    EXPECT_TRUE(shows("ﾎﾞｰﾘﾝｸﾞ深度"));
    EXPECT_TRUE(shows("地下水位が無いときは「999」として下さい。"));
    EXPECT_TRUE(shows("999.00"));
}

TEST_F(ReportScreen, DiscardQuestionAndSkipping) {
    auto& backend = keys("8{F2}zn{F2}y");
    LOGGING_DATA_SET ds = report(1);
    std::string key;
    TAVRIN_INPUT4("", ds, key);
    EXPECT_EQ(key, "F2");
    EXPECT_EQ(backend.keys_left(), 0u);
    EXPECT_EQ(ds.REPORT_DATES[1], "");

    keys("");
    LOGGING_DATA_SET none = report(0);
    key = "ESC";
    TAVRIN_INPUT4("", none, key);
    EXPECT_EQ(key, "ESC");
}

TEST_F(ReportScreen, TheGridAsItIsDrawn) {
    keys("");
    LOGGING_DATA_SET ds = report(6);
    set_row(ds, 2, "7/3", 12.5f, 1, 999, 2.5f);
    std::string key;
    run_until_keys_end([&] { TAVRIN_INPUT4("", ds, key); });
    using testing_support::cells;
    expect_title("Ｖｅｌｍｏ／試錐日報デ－タ 入力 (単位：ｍ)");
    // Left column 6, top row 3: " NO." at column 7, the headers one column into their cells.
    EXPECT_EQ(cells(7, 3, 69), " NO.   月   日  ﾎﾞｰﾘﾝｸﾞ深度 ｹｰｼﾝｸﾞ 深度 当日作業後水位 翌日作業前水位");
    EXPECT_EQ(testing_support::colour_at(14, 3), 6);
    EXPECT_EQ(cells(7, 5, 69), "   2    7    3       12.50        1.00         999.00           2.50 ");
    // Five rows shown at a time.
    EXPECT_EQ(cells(7, 8, 4), "   5");
    EXPECT_EQ(cells(7, 9, 4), "    ");
    EXPECT_EQ(cells(19, 20, 41), "地下水位が無いときは「999」として下さい。");
}

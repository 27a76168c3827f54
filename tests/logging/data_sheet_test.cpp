#include "logging/data_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "logging/sheet_data.h"
#include "logging/sheet_check.h"
#include "platform/cp932.h"
#include "platform/failure.h"
#include "support/test_support.h"

using namespace logging;
using testing_support::fixture;
using testing_support::ScratchFolder;
using namespace sheet_tests;

TEST(DataSheet, WithoutTimesOrReportOnlyTheHead) {
    ScratchFolder scratch;
    LOGGING_DATA_SET ds = short_data_set();
    ds.TIME_COUNT = 0;
    ds.REPORT_DAYS = 0;
    K_PRNOUT("", ds);
    const auto lines = sheet_lines("BH1.prt");
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[12], "・試錐日報日数：　   0 日");
}

TEST(DataSheet, WithoutReportTheReadingsAreSectionOne) {
    ScratchFolder scratch;
    LOGGING_DATA_SET ds = short_data_set();
    ds.REPORT_DAYS = 0;
    K_PRNOUT("", ds);
    const auto lines = sheet_lines("BH1.prt");
    ASSERT_GT(lines.size(), 15u);
    EXPECT_EQ(lines[14], "(1)地下水検層データ (単位：ｋΩ)");
}

// The right half starts in column 66 for every number of times.
TEST(DataSheet, RightHalfInColumn66) {
    for (int times = 1; times <= 7; ++times) {
        SCOPED_TRACE(times);
        ScratchFolder scratch;
        LOGGING_DATA_SET ds = long_data_set(8, 0);
        ds.TIME_COUNT = times;
        K_PRNOUT("", ds);
        const auto lines = sheet_lines("LONG.prt");
        const std::string& heading = lines[16];
        const std::string& first = lines[18];
        EXPECT_EQ(heading.size(), 2u * (23 + 6 * times) + std::max(0, 66 - (23 + 6 * times) - 1));
        EXPECT_EQ(heading.substr(65, 10), "   深度(m)");
        EXPECT_EQ(first.size(), 2u * (22 + 6 * times) + std::max(0, 66 - (23 + 6 * times)));
        EXPECT_EQ(first.substr(65, 9), "    11.00");  // index 5 of 8
        EXPECT_EQ(lines[17].size(), 132u);
    }
}

// A time too wide for its heading field widens the column-header line only: the table
// lines keep their right half in column 66.
TEST(DataSheet, AnOverflowingTimeWidensOnlyTheHeading) {
    ScratchFolder scratch;
    LOGGING_DATA_SET ds = short_data_set();
    ds.TIME_CAPTIONS[3] = "12345";
    K_PRNOUT("", ds);
    const auto lines = sheet_lines("BH1.prt");
    const std::string half = "   深度(m)  B.G.    0分  10分  20分% 12345分";
    EXPECT_EQ(lines[26], half + std::string(24, ' ') + half);
    EXPECT_EQ(lines[28], "    12.00  40.00 10.00 20.00 30.00 35.00" + std::string(25, ' ') +
                             "    10.50  38.50 12.25 13.75 20.10 30.45");
}

// Where the short layout ends, the closing rule and the long layout begin.
TEST(DataSheet, LayoutBoundaries) {
    struct Case { int points, days; std::size_t table_lines; bool closing_rule; int headings; };
    const Case cases[] = {
        {131, 0, 66, true, 1},  {132, 0, 66, false, 1}, {133, 0, 67, true, 1},
        {131, 10, 66, true, 2}, {132, 10, 66, false, 2}, {133, 10, 67, true, 2},
        {132, 7, 66, false, 2}, {130, 7, 65, true, 1},  // 96 - c0 table lines spill once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points, " << c.days << " days");
        ScratchFolder scratch;
        K_PRNOUT("", long_data_set(c.points, c.days));
        const ParsedTable table = read_table("LONG.prt", "   深度(m)", 66, c.points > 132);
        EXPECT_EQ(table.lines, c.table_lines);
        EXPECT_EQ(table.closing_rule, c.closing_rule);
        EXPECT_EQ(table.headings, c.headings);
        expect_every_index_once(table, c.points);
    }
}

TEST(DataSheet, LongTablesShowEveryIndexOnceOnPagesOf95Lines) {
    for (int points : {133, 140, 187, 300, 599, 600}) {
        for (int days : {0, 3, 10}) {
            SCOPED_TRACE(testing::Message() << points << " points, " << days << " days");
            ScratchFolder scratch;
            K_PRNOUT("", long_data_set(points, days));
            const ParsedTable table = read_table("LONG.prt", "   深度(m)", 66, true);
            expect_every_index_once(table, points);
            expect_pages_of_95_lines(sheet_lines("LONG.prt"), "   深度(m)");
        }
    }
}

TEST(DataSheet, CountsBeyondTheArraysAreRefused) {
    ScratchFolder scratch;
    LOGGING_DATA_SET ds = short_data_set();
    ds.DEPTH_POINTS = 1001;
    try {
        K_PRNOUT("", ds);
        ADD_FAILURE() << "1001 depth points written";
    } catch (const platform::Failure& f) {
        EXPECT_NE(std::string(f.what()).find("BH1.prt"), std::string::npos) << f.what();
    }
    ds.DEPTH_POINTS = 5;
    ds.TIME_COUNT = 8;
    EXPECT_THROW(K_PRNOUT("", ds), platform::Failure);
    EXPECT_FALSE(std::filesystem::exists("BH1.prt"));
}

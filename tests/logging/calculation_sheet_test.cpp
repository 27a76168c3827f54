#include "logging/calculation_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "logging/data_sheet.h"
#include "logging/sheet_check.h"
#include "logging/sheet_data.h"
#include "platform/cp932.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "support/test_support.h"

using namespace logging;
using testing_support::fixture;
using testing_support::ScratchFolder;
using namespace sheet_tests;
namespace fs = std::filesystem;

TEST(CalculationSheet, WithoutTimesOnlyTheHeadAndFormulas) {
    ScratchFolder scratch;
    LOGGING_DATA_SET ds = short_data_set();
    ds.TIME_CAPTION_COUNT = 0;
    K_PRNOT2("", ds);
    const auto lines = sheet_lines("BH1.tcl");
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[27], "           i  : 動水勾配 ");
}

TEST(CalculationSheet, FlowMethodNote) {
    const std::string line = "  ・流    量Ｑ（単位：cc/分）";
    struct Case { int method; std::string caption0, note; } cases[] = {
        {1, "", " ＊ 結果全検層時間( t1、2、3･･ － 初期t0 )によって計算される流量の平均値である。"},
        {2, "0", "・・結果は0分と10分、および10分と20分によって計算される流量の平均値である。"},
        {3, "", "・・結果は0分と10分、および0分と20分によって計算される流量の平均値である。"},
        {4, "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        ScratchFolder scratch;
        LOGGING_DATA_SET ds = short_data_set();
        ds.FLOW_METHOD = c.method;
        ds.TIME_CAPTIONS[0] = c.caption0;
        K_PRNOT2("", ds);
        EXPECT_EQ(platform::cp932_to_utf8(sheet_lines("BH1.tcl")[32]), platform::cp932_to_utf8(line + c.note));
    }
}

// The columns are the times the calculation used; the right half starts in column 67.
TEST(CalculationSheet, RightHalfInColumn67) {
    for (int times = 1; times <= 7; ++times) {
        SCOPED_TRACE(times);
        ScratchFolder scratch;
        LOGGING_DATA_SET ds = long_data_set(8, 0);
        ds.TIME_COUNT = 7;
        ds.TIME_CAPTION_COUNT = times;
        K_PRNOT2("", ds);
        const auto lines = sheet_lines("LONG.tcl");
        const std::size_t half = 24 + 6 * static_cast<std::size_t>(times);
        const std::size_t gap = half < 66 ? 66 - half : 0;
        EXPECT_EQ(lines[9], "・測定 時間数 ：　   7 回");
        EXPECT_EQ(lines[35].size(), 2 * half + gap);
        EXPECT_EQ(lines[35].substr(66, 10), "   深度(m)");
        EXPECT_EQ(lines[36].size(), 135u);
        EXPECT_EQ(lines[37].size(), 2 * half + gap);
        EXPECT_EQ(lines[37].substr(66, 9), "    11.00");  // index 5 of 8
    }
}

// A time too wide for its heading field widens the column-header line only: the table
// lines keep their right half in column 67.
TEST(CalculationSheet, AnOverflowingTimeWidensOnlyTheHeading) {
    ScratchFolder scratch;
    LOGGING_DATA_SET ds = short_data_set();
    ds.TIME_CAPTIONS[3] = "12345";
    K_PRNOT2("", ds);
    const auto lines = sheet_lines("BH1.tcl");
    const std::string half = "   深度(m)  10分  20分% 12345分　Ｑ　　　Ｋ　";
    EXPECT_EQ(lines[35], half + std::string(24, ' ') + half);
    EXPECT_EQ(lines[37].size(), 2u * 42 + 24);
    EXPECT_EQ(lines[37].substr(66, 9), "    10.50");
}

TEST(CalculationSheet, LayoutBoundaries) {
    struct Case { int points; std::size_t table_lines; bool closing_rule; int headings; };
    const Case cases[] = {{118, 59, true, 1}, {119, 60, true, 2}, {123, 62, true, 2},
                          {124, 62, false, 2}, {125, 63, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        ScratchFolder scratch;
        K_PRNOT2("", long_data_set(c.points, 0));
        const ParsedTable table = read_table("LONG.tcl", "   深度(m)", 67, c.points > 124);
        EXPECT_EQ(table.lines, c.table_lines);
        EXPECT_EQ(table.closing_rule, c.closing_rule);
        EXPECT_EQ(table.headings, c.headings);
        expect_every_index_once(table, c.points);
    }
}

TEST(CalculationSheet, LongTablesShowEveryIndexOnceOnPagesOf95Lines) {
    for (int points : {125, 140, 211, 299, 600}) {
        SCOPED_TRACE(points);
        ScratchFolder scratch;
        K_PRNOT2("", long_data_set(points, 0));
        expect_every_index_once(read_table("LONG.tcl", "   深度(m)", 67, true), points);
        expect_pages_of_95_lines(sheet_lines("LONG.tcl"), "   深度(m)");
    }
}

namespace {

std::string u(const std::string& cp932) { return platform::cp932_to_utf8(cp932); }

}  // namespace

// Without a printer both sheets are kept as PDF files in the data folder, and the screen
// says where.
TEST(SheetPrinting, BothSheetsAsTheirOwnJobs) {
    ScratchFolder scratch;
    platform::use_headless();
    fs::create_directory("data");
    platform::set_pdf_folder("data/");
    LOGGING_DATA_SET ds = short_data_set();
    ds.FILE_NAME = "Bh1";
    K_PRNOUT("data/", ds);
    K_PRNOT2("data/", ds);
    TAV_PRN("data/", "Bh1");
    platform::set_pdf_folder("");

    std::vector<std::string> pdfs;
    for (const auto& e : fs::directory_iterator("data"))
        if (e.path().extension() == ".pdf") pdfs.push_back(e.path().string());
    ASSERT_EQ(pdfs.size(), 2u);
    std::string text;
    for (const auto& pdf : pdfs) text += testing_support::command_output("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find(u("地下水検層測定値")), std::string::npos);
    EXPECT_NE(text.find(u("計算結果")), std::string::npos);
    EXPECT_NE(text.find(u("データシート")), std::string::npos);
    EXPECT_NE(text.find("2.75"), std::string::npos);
    EXPECT_NE(text.find("-1.2E-04"), std::string::npos);
    EXPECT_NE(text.find("- 1 -"), std::string::npos);

    const auto& cells = platform::screen().text();
    const std::string row22 = platform::cp932_to_utf8(cells.row_text(22));
    const std::string row23 = platform::cp932_to_utf8(cells.row_text(23));
    EXPECT_TRUE(std::regex_search(row22, std::regex(u("PDFファイルに保存しました：") + "data/PRINT-[0-9]{8}-[0-9]{6}\\.pdf"))) << row22;
    EXPECT_TRUE(std::regex_search(row23, std::regex(u("PDFファイルに保存しました：") + "data/PRINT-[0-9]{8}-[0-9]{6}(-2)?\\.pdf"))) << row23;
    EXPECT_NE(row22, row23);
}

#include "logging/import_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "logging/native_file.h"
#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/text_file.h"
#include "support/screen_support.h"
#include "support/test_support.h"

using namespace logging;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

// 16 rows of 4 columns: captions in full width, missing values as "--" and empty lines,
// dropped rows 11 and 16 holding text, header items quoted and not.
std::vector<std::string> sample_lines() {
    return {
        "16 4",
        "日付", "掘進深度", "ケーシング深度", "作業後水位", "作業前水位", "深度", "ＢＧ", "０分",
        "１０分", "２０", "予備", "３０", "60", "テスト", "１２０", "dropped",
        "7/1", "--", "", "7/4",
        "10.5", "12", "--", "15.25",
        "3", "3", "3", "3.5",
        "2.5", "999", "", "2",
        "2.4", "2.6", "2.7", "--",
        "0", "0.5", "1", "1.5",
        "100", "101", "--", "103",
        "10", "11", "12", "13",
        "20", "21", "22", "23",
        "30", "", "32", "33",
        "x", "x", "x", "x",
        "40", "41", "42", "43",
        "50", "51", "52", "53",
        "60", "61", "62", "63",
        "70", "71", "72", "73",
        "abc", "", "--", "?",
        "\"会社\",地下水調査,\"第２期:A\"",
        "BH-7,1998/ 8/ 7",
        "\"山田/ 2.5/ 4/ 1/ 0/ 10/ 2\",25.5,4",
        "0",
        "4",
        "ignored after the last item",
    };
}

std::unique_ptr<LOGGING_DATA_SET> named(const std::string& name) {
    auto ds = std::make_unique<LOGGING_DATA_SET>();
    ds->FILE_NAME = name;
    return ds;
}

class ImportFile : public ::testing::Test {
protected:
    ImportFile() {
        fs::create_directory("D");
        fresh_screen();
    }
    ScratchFolder scratch;
};

}  // namespace

TEST_F(ImportFile, ReadsTheTableCaptionsAndHeaderItems) {
    write_bytes("D/SITE.tvn", crlf(sample_lines()));
    auto ds = named("SITE");
    ds->TIME_COUNT = 3;  // not in the file: kept
    ds->LAST_DEPTH = 9;
    ds->COMPANY_NAME = "会社名";
    ds->DEPTH_PITCH = 0.5f;
    ds->TIME_CAPTIONS[0] = "zero";
    ds->TIME_CAPTIONS[7] = "seven";
    ds->READINGS[1][7] = 7;
    K_FILEIN("D/", *ds);

    EXPECT_EQ(ds->SURVEY_NAME, "地下水調査第２期:A");
    EXPECT_EQ(ds->BOREHOLE_NAME, "BH-7");
    EXPECT_EQ(ds->LOGGING_DATE, "1998/ 8/ 7");
    EXPECT_EQ(ds->PACKED_SETTINGS, "山田/ 2.5/ 4/ 1/ 0/ 10/ 2");
    EXPECT_EQ(ds->DRILLED_LENGTH, 25.5f);
    EXPECT_EQ(ds->REPORT_DAYS, 4);
    EXPECT_EQ(ds->FIRST_DEPTH, 0);
    EXPECT_EQ(ds->DEPTH_POINTS, 4);
    // Every caption in half width, also those the first tool wrote in full width.
    const std::vector<std::string> captions{"zero", "10分", "20", "30", "60", "ﾃｽﾄ", "120", "seven"};
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(ds->TIME_CAPTIONS[k], captions[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(ds->TIME_T1, 10);
    EXPECT_EQ(ds->TIME_T2, 20);

    const std::vector<std::string> dates{"", "7/1", "", "", "7/4"};
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(ds->REPORT_DATES[c], dates[static_cast<std::size_t>(c)]);
    const float boring[] = {0, 10.5f, 12, 0, 15.25f}, casing[] = {0, 3, 3, 3, 3.5f}, after[] = {0, 2.5f, 999, 0, 2},
                before[] = {0, 2.4f, 2.6f, 2.7f, 0}, depths[] = {0, 0, 0.5f, 1, 1.5f}, bg[] = {0, 100, 101, 0, 103};
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(ds->REPORT_BORING_DEPTHS[c], boring[c]);
        EXPECT_EQ(ds->REPORT_CASING_DEPTHS[c], casing[c]);
        EXPECT_EQ(ds->REPORT_LEVELS_AFTER[c], after[c]);
        EXPECT_EQ(ds->REPORT_LEVELS_BEFORE[c], before[c]);
        EXPECT_EQ(ds->DEPTHS[c], depths[c]);
        EXPECT_EQ(ds->BG_VALUES[c], bg[c]);
        for (int k = 0; k <= 6; ++k) {
            const float expected = k == 2 && c == 2 ? 0 : static_cast<float>(10 * (k + 1) + c - 1);
            EXPECT_EQ(ds->READINGS[c][k], expected) << k;
        }
    }
    EXPECT_EQ(ds->READINGS[1][7], 7);
    EXPECT_EQ(ds->TIME_COUNT, 3);
    EXPECT_EQ(ds->LAST_DEPTH, 9);
    EXPECT_EQ(ds->COMPANY_NAME, "会社名");
    EXPECT_EQ(ds->DEPTH_PITCH, 0.5f);

    // The ten header items as they were read, each on a line of its own.
    const std::vector<std::string> shown{"会社", "地下水調査", "第２期:A", "BH-7", "1998/ 8/ 7",
                                         "山田/ 2.5/ 4/ 1/ 0/ 10/ 2", " 25.5 ", " 4 ", " 0 ", " 4 "};
    for (int row = 0; row < 10; ++row) {
        const std::string& text = shown[static_cast<std::size_t>(row)];
        EXPECT_EQ(cells(0, row, static_cast<int>(text.size()) + 1), text + " ") << row;
    }
    EXPECT_EQ(cells(0, 10, 10), std::string(10, ' '));
}

TEST_F(ImportFile, FewerRowsLeaveTheLaterTimesAlone) {
    for (int rows : {8, 10}) {
        SCOPED_TRACE(rows);
        std::vector<std::string> lines{std::to_string(rows) + ",1"};
        for (int r = 1; r <= rows; ++r) lines.push_back("c" + std::to_string(r));
        for (int r = 1; r <= rows; ++r) lines.push_back(r == 1 ? "8/7" : std::to_string(r));
        lines.push_back(",s,,b,d,p,1,1,2,1");
        write_bytes("D/R.TVN", crlf(lines));
        auto ds = named("R");
        ds->TIME_T1 = 5;
        ds->TIME_T2 = 6;
        K_FILEIN("D/", *ds);
        EXPECT_EQ(ds->SURVEY_NAME, "s");
        EXPECT_EQ(ds->READINGS[1][0], 8);
        EXPECT_EQ(ds->TIME_T1, rows == 8 ? 5 : 0);  // "c9" reads as 0
        EXPECT_EQ(ds->TIME_T2, rows == 8 ? 6 : 0);
        EXPECT_EQ(ds->TIME_CAPTIONS[1], rows == 8 ? "" : "c9");
        EXPECT_EQ(ds->TIME_CAPTIONS[3], "");
        EXPECT_EQ(ds->READINGS[1][2], rows == 8 ? 0 : 10);
    }
}

// The header screen lets a report-day count of 0 or less pass, as the native file keeps it.
TEST_F(ImportFile, ANegativeReportDayCountIsTaken) {
    std::vector<std::string> lines{"8,1"};
    for (int r = 1; r <= 8; ++r) lines.push_back("c" + std::to_string(r));
    for (int r = 1; r <= 8; ++r) lines.push_back(std::to_string(r));
    lines.push_back(",s,,b,d,p,1,-1,2,1");
    write_bytes("D/R.TVN", crlf(lines));
    auto ds = named("R");
    K_FILEIN("D/", *ds);
    EXPECT_EQ(ds->REPORT_DAYS, -1);
    EXPECT_EQ(ds->DEPTH_POINTS, 1);
}

TEST_F(ImportFile, AMalformedFileIsRefusedNamingFileAndLineAndChangesNothing) {
    const auto good = sample_lines();
    auto with = [&](std::size_t line, const std::string& text) {
        auto lines = good;
        lines[line] = text;
        return crlf(lines);
    };
    std::vector<std::string> wide{"2 101"};
    for (int r = 1; r <= 2; ++r) wide.push_back("caption");
    for (int i = 1; i <= 202; ++i) wide.push_back(i == 202 ? "5" : "--");
    wide.push_back(",s,,b,d,p,1,1,2,1");
    struct Case { const char* what; std::string bytes; std::string message; } cases[] = {
        {"ends in the values", crlf({good.begin(), good.begin() + 40}), "(40 行目)"},
        {"line too long", with(1, std::string(4097, 'x')), "行が長すぎます（4096 バイトまで）：D/BAD.TVN (2 行目)"},
        {"long field cut", with(38, std::string(4000, 'x')),
         "D/BAD.TVN (39 行目): 値が数値ではありません: \"" + std::string(38, 'x') + "…\""},
        {"ends in the header items", crlf({good.begin(), good.end() - 3}), "ファイルの終わりを越えて"},
        {"empty", "", "(0 行目)"},
        {"too many columns", with(0, "16 1001"), "列数 1001 は 0～1000"},
        {"negative rows", with(0, "-1 4"), "行数 -1"},
        {"fractional columns", with(0, "16 4.5"), "列数 4.5"},
        {"counts not numbers", with(0, "a b"), "数値であるべき所が数値ではありません"},
        {"depth not a number", with(38, "abc"), "(39 行目): 値が数値ではありません"},
        {"reading not a number", with(61, "?"), "(62 行目)"},
        {"drilled length", with(83, "\"山田/ 2.5/ 4/ 1/ 0/ 10/ 2\",x,4"), "堀進長が数値ではありません"},
        {"too many report days", with(83, "\"山田/ 2.5/ 4/ 1/ 0/ 10/ 2\",25.5,12"),
         "(84 行目): 試錐日報の日数 12 は 10日を超えています"},
        {"report days beyond the field", with(83, "\"山田/ 2.5/ 4/ 1/ 0/ 10/ 2\",25.5,-32769"),
         "試錐日報日数 -32769 は -32768～10 の範囲にありません"},
        {"too many depth points", with(85, "601"), "(86 行目): 測定点数 601"},
        {"report column beyond 100", crlf(wide), "試錐日報の列 101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_bytes("D/BAD.TVN", c.bytes);
        auto ds = named("BAD");
        ds->SURVEY_NAME = "unchanged";
        ds->DEPTHS[1] = 42;
        const std::string message = failure_of([&] { K_FILEIN("D/", *ds); });
        EXPECT_NE(message.find("D/BAD.TVN"), std::string::npos) << platform::cp932_to_utf8(message);
        EXPECT_NE(message.find(c.message), std::string::npos) << platform::cp932_to_utf8(message);
        EXPECT_EQ(ds->SURVEY_NAME, "unchanged");
        EXPECT_EQ(ds->DEPTHS[1], 42);
        EXPECT_EQ(ds->TIME_CAPTIONS[1], "");
        EXPECT_EQ(read_bytes("D/BAD.TVN"), c.bytes);
        EXPECT_FALSE(platform::is_open(1));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator("D"), fs::directory_iterator()), 1);
}

// Import, save under the same name, open again: what the user imported is kept, and
// the import file has given way to the native file.
TEST_F(ImportFile, ImportSaveAndReopenKeepTheDataSet) {
    write_bytes("D/SITE.tvn", crlf(sample_lines()));
    auto imported = named("SITE");
    K_FILEIN("D/", *imported);
    // What the header screen would add.
    imported->TIME_COUNT = 6;
    imported->LAST_DEPTH = 1.5f;
    imported->DEPTH_PITCH = 0.5f;
    imported->COLOUR_MODE = 1;
    imported->OUTPUT_FORM = 1;
    K_FILEOUT("D/", *imported);
    EXPECT_FALSE(fs::exists("D/SITE.tvn"));
    ASSERT_TRUE(fs::exists("D/SITE.TVZ"));

    auto reopened = named("SITE");
    K_FILEIN2("D/", *reopened);
    EXPECT_EQ(reopened->SURVEY_NAME, imported->SURVEY_NAME);
    EXPECT_EQ(reopened->BOREHOLE_NAME, imported->BOREHOLE_NAME);
    EXPECT_EQ(reopened->LOGGING_DATE, imported->LOGGING_DATE);
    EXPECT_EQ(reopened->PACKED_SETTINGS, imported->PACKED_SETTINGS);
    EXPECT_EQ(reopened->DRILLED_LENGTH, imported->DRILLED_LENGTH);
    EXPECT_EQ(reopened->TIME_COUNT, 6);
    EXPECT_EQ(reopened->DEPTH_POINTS, 4);
    EXPECT_EQ(reopened->TIME_T1, 10);
    EXPECT_EQ(reopened->TIME_T2, 20);
    EXPECT_EQ(reopened->TIME_CAPTIONS[0], "0");
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(reopened->TIME_CAPTIONS[k], imported->TIME_CAPTIONS[k]);
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(reopened->DEPTHS[c], imported->DEPTHS[c]);
        EXPECT_EQ(reopened->BG_VALUES[c], imported->BG_VALUES[c]);
        for (int k = 0; k <= 6; ++k) EXPECT_EQ(reopened->READINGS[c][k], imported->READINGS[c][k]);
        EXPECT_EQ(reopened->REPORT_BORING_DEPTHS[c], imported->REPORT_BORING_DEPTHS[c]);
        EXPECT_EQ(reopened->REPORT_CASING_DEPTHS[c], imported->REPORT_CASING_DEPTHS[c]);
        EXPECT_EQ(reopened->REPORT_LEVELS_AFTER[c], imported->REPORT_LEVELS_AFTER[c]);
        EXPECT_EQ(reopened->REPORT_LEVELS_BEFORE[c], imported->REPORT_LEVELS_BEFORE[c]);
    }
    EXPECT_EQ(reopened->REPORT_DATES[1], "7/1");
    EXPECT_EQ(reopened->REPORT_DATES[2], "0/0");  // missing in the import
    EXPECT_EQ(reopened->REPORT_DATES[4], "7/4");
}

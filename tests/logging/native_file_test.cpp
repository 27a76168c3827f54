#include "logging/native_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/text_file.h"
#include "support/test_support.h"

using namespace logging;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

float reading(int j, int k) { return static_cast<float>((j * 37 + k * 101) % 15999 - 7999) / 8.0f; }

// The two sample data sets of tests/logging/make_native_goldens.py.
std::unique_ptr<LOGGING_DATA_SET> sample(bool large) {
    auto ds = std::make_unique<LOGGING_DATA_SET>();
    const int T = large ? 7 : 3, P = large ? 600 : 41, R = large ? 10 : 4;
    ds->FILE_NAME = large ? "LARGE" : "SMALL";
    ds->SURVEY_NAME = "地下水調査,第1:2期";
    ds->BOREHOLE_NAME = "BH-1";
    ds->TIME_COUNT = T;
    ds->DEPTH_POINTS = P;
    ds->LAST_DEPTH = static_cast<float>(P - 1) * 0.25f;
    ds->FIRST_DEPTH = 0;
    ds->DEPTH_PITCH = 0.25f;
    ds->REPORT_DAYS = R;
    ds->DRILLED_LENGTH = large ? 150 : 12.5f;
    ds->PACKED_SETTINGS = "山田/ 2.5/ 4/ 1/ 0/ 10/ 2";
    ds->COMPANY_NAME = "株式会社テスト";
    ds->COMPANY_INFO = "東京都 03-0000-0000";
    ds->COLOUR_MODE = 1;
    ds->OUTPUT_FORM = large ? 5 : 2;
    ds->LOGGING_DATE = "1998/ 8/ 7";
    const std::vector<std::string> captions =
        large ? std::vector<std::string>{"1", "2", "5", "10", "２０", "30", "60"}
              : std::vector<std::string>{"10", "２０", "30分"};
    for (int k = 1; k <= T; ++k) ds->TIME_CAPTIONS[k] = captions[static_cast<std::size_t>(k - 1)];
    for (int j = 1; j <= P; ++j) {
        ds->DEPTHS[j] = static_cast<float>(P - j) * 0.25f;
        ds->BG_VALUES[j] = 50 + static_cast<float>(j) * 0.5f;
        for (int k = 0; k <= T; ++k) ds->READINGS[j][k] = reading(j, k);
    }
    if (!large) {
        ds->READINGS[41][1] = 2.675f;  // 2.67499995...: 2.67
        ds->READINGS[41][2] = 2.125f;  // an exact tie: 2.13
        ds->READINGS[40][3] = -1.125f;
        ds->READINGS[39][0] = 0;
    }
    const std::vector<std::string> small_dates{"8/7", "08/07", "/", "12/31"};
    for (int k = 1; k <= R; ++k) {
        const auto f = static_cast<float>(k);
        ds->REPORT_DATES[k] = large ? std::to_string(k) + "/" + std::to_string(10 + k)
                                    : small_dates[static_cast<std::size_t>(k - 1)];
        ds->REPORT_CASING_DEPTHS[k] = f * 1.5f;
        ds->REPORT_BORING_DEPTHS[k] = f * 2.5f + 0.125f;
        ds->REPORT_LEVELS_AFTER[k] = k == 2 ? NO_WATER : f * 0.3f;
        ds->REPORT_LEVELS_BEFORE[k] = -0.5f * f;
    }
    return ds;
}

// The value as the file keeps it: two decimals, half away from zero on the binary value.
float two_decimals(float v) {
    const long long cents = std::llround(static_cast<double>(v) * 100);
    const long long a = std::llabs(cents);
    const std::string text = (cents < 0 ? "-" : "") + std::to_string(a / 100) + "." +
                             std::to_string(a % 100 / 10) + std::to_string(a % 10);
    return std::strtof(text.c_str(), nullptr);
}

class NativeFile : public ::testing::Test {
protected:
    NativeFile() { fs::create_directory("D"); }
    ScratchFolder scratch;
};

}  // namespace

TEST_F(NativeFile, WritesTheGoldenFilesByteForByteAndReadsThemBack) {
    for (bool large : {false, true}) {
        auto ds = sample(large);
        SCOPED_TRACE(ds->FILE_NAME);
        K_FILEOUT("D/", *ds);
        const std::string written = read_bytes("D/" + ds->FILE_NAME + ".TVZ");
        const std::string golden = read_bytes(fixture(large ? "native_large.TVZ" : "native_small.TVZ").string());
        EXPECT_EQ(written, golden);
        const auto lines = crlf_lines(written);
        EXPECT_EQ(lines.size(), large ? 628u : 59u);
        EXPECT_EQ(lines[8 + ds->TIME_COUNT + 3].size(), 8u * (ds->TIME_COUNT + 3u));  // the first depth row

        auto in = std::make_unique<LOGGING_DATA_SET>();
        in->FILE_NAME = ds->FILE_NAME;
        K_FILEIN2("D/", *in);
        for (auto field : {&LOGGING_DATA_SET::SURVEY_NAME, &LOGGING_DATA_SET::BOREHOLE_NAME,
                           &LOGGING_DATA_SET::PACKED_SETTINGS, &LOGGING_DATA_SET::COMPANY_NAME,
                           &LOGGING_DATA_SET::COMPANY_INFO, &LOGGING_DATA_SET::LOGGING_DATE})
            EXPECT_EQ((*in).*field, (*ds).*field);
        for (auto field : {&LOGGING_DATA_SET::TIME_COUNT, &LOGGING_DATA_SET::DEPTH_POINTS,
                           &LOGGING_DATA_SET::REPORT_DAYS, &LOGGING_DATA_SET::COLOUR_MODE,
                           &LOGGING_DATA_SET::OUTPUT_FORM})
            EXPECT_EQ((*in).*field, (*ds).*field);
        for (auto field : {&LOGGING_DATA_SET::LAST_DEPTH, &LOGGING_DATA_SET::FIRST_DEPTH,
                           &LOGGING_DATA_SET::DEPTH_PITCH, &LOGGING_DATA_SET::DRILLED_LENGTH})
            EXPECT_EQ((*in).*field, (*ds).*field);
        EXPECT_EQ(in->TIME_CAPTIONS[0], "0");
        for (int k = 1; k <= ds->TIME_COUNT; ++k)
            EXPECT_EQ(in->TIME_CAPTIONS[k], platform::to_half_width(ds->TIME_CAPTIONS[k]));
        EXPECT_EQ(in->TIME_CAPTIONS[large ? 5 : 2], "20");
        EXPECT_EQ(in->TIME_T1, large ? 1 : 10);
        EXPECT_EQ(in->TIME_T2, large ? 2 : 20);
        int differing = 0;
        for (int j = 1; j <= ds->DEPTH_POINTS; ++j) {
            differing += in->DEPTHS[j] != two_decimals(ds->DEPTHS[j]);
            differing += in->BG_VALUES[j] != two_decimals(ds->BG_VALUES[j]);
            for (int k = 0; k <= ds->TIME_COUNT; ++k) differing += in->READINGS[j][k] != two_decimals(ds->READINGS[j][k]);
        }
        EXPECT_EQ(differing, 0);
        for (int k = 1; k <= ds->REPORT_DAYS; ++k) {
            EXPECT_EQ(in->REPORT_CASING_DEPTHS[k], two_decimals(ds->REPORT_CASING_DEPTHS[k]));
            EXPECT_EQ(in->REPORT_BORING_DEPTHS[k], two_decimals(ds->REPORT_BORING_DEPTHS[k]));
            EXPECT_EQ(in->REPORT_LEVELS_AFTER[k], two_decimals(ds->REPORT_LEVELS_AFTER[k]));
            EXPECT_EQ(in->REPORT_LEVELS_BEFORE[k], two_decimals(ds->REPORT_LEVELS_BEFORE[k]));
        }
        if (!large) {
            EXPECT_EQ(in->READINGS[41][1], 2.67f);
            EXPECT_EQ(in->READINGS[41][2], 2.13f);
            EXPECT_EQ(in->READINGS[40][3], -1.13f);
            EXPECT_EQ(in->REPORT_LEVELS_AFTER[2], NO_WATER);
            EXPECT_EQ(in->REPORT_DATES[1], "8/7");
            EXPECT_EQ(in->REPORT_DATES[2], "8/7");  // leading zeros are lost
            EXPECT_EQ(in->REPORT_DATES[3], "0/0");  // the empty date
            EXPECT_EQ(in->REPORT_DATES[4], "12/31");
        } else {
            EXPECT_EQ(in->REPORT_DATES[10], "10/20");
        }
    }
}

TEST_F(NativeFile, WithoutTimesTheFileHasNoCaptionsOrDepthRows) {
    auto ds = sample(false);
    ds->TIME_COUNT = 0;
    ds->REPORT_DAYS = 1;
    ds->SURVEY_NAME.clear();
    K_FILEOUT("D/", *ds);
    const auto lines = crlf_lines(read_bytes("D/SMALL.TVZ"));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "\"\"");
    EXPECT_EQ(lines[1], "\"BH-1\",\" 0\",\" 41\",\" 10\",\" 0\",\" .25\"");
    EXPECT_EQ(lines[8], "    8    7     1.50     2.63     0.30    -0.50");

    // Reading such a file leaves captions, times and the depth table as they were.
    auto in = std::make_unique<LOGGING_DATA_SET>();
    in->FILE_NAME = "small";  // found whatever its case
    in->TIME_CAPTIONS[1] = "kept";
    in->TIME_T1 = 7;
    in->DEPTHS[1] = 3;
    in->SURVEY_NAME = "old";
    K_FILEIN2("D/", *in);
    EXPECT_EQ(in->SURVEY_NAME, "");
    EXPECT_EQ(in->DEPTH_POINTS, 41);
    EXPECT_EQ(in->TIME_CAPTIONS[1], "kept");
    EXPECT_EQ(in->TIME_T1, 7);
    EXPECT_EQ(in->DEPTHS[1], 3);
    EXPECT_EQ(in->REPORT_DATES[1], "8/7");

    ds->REPORT_DAYS = 0;
    K_FILEOUT("D/", *ds);
    EXPECT_EQ(crlf_lines(read_bytes("D/SMALL.TVZ")).size(), 8u);
}

// The header screen lets a report-day count of 0 or less pass: such a data set is saved
// with its count and no report rows, and reads back as it was.
TEST_F(NativeFile, ANegativeReportDayCountIsKeptWithoutReportRows) {
    auto ds = sample(false);
    ds->TIME_COUNT = 0;
    ds->REPORT_DAYS = -2;
    K_FILEOUT("D/", *ds);
    const auto lines = crlf_lines(read_bytes("D/SMALL.TVZ"));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2], "\"-2\",\" 12.5\",\"山田/ 2.5/ 4/ 1/ 0/ 10/ 2\"");

    auto in = std::make_unique<LOGGING_DATA_SET>();
    in->FILE_NAME = "SMALL";
    in->REPORT_DATES[1] = "kept";
    K_FILEIN2("D/", *in);
    EXPECT_EQ(in->REPORT_DAYS, -2);
    EXPECT_EQ(in->REPORT_DATES[1], "kept");
}

TEST_F(NativeFile, SavingReplacesTheImportFileOfTheSameNameOnly) {
    auto ds = sample(false);
    ds->FILE_NAME = "abc";
    write_bytes("D/ABC.tvn", "import");
    write_bytes("D/old.TVN", "import");
    K_FILEOUT("D/", *ds);
    EXPECT_TRUE(fs::exists("D/abc.TVZ"));
    EXPECT_FALSE(fs::exists("D/ABC.tvn"));  // the listed entry, whatever its case
    EXPECT_TRUE(fs::exists("D/old.TVN"));   // imported under another name: stays
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("D")) ++entries;
    EXPECT_EQ(entries, 2u);  // no temporary file left behind

    // An existing native file is replaced in place, whatever its case.
    ds->FILE_NAME = "ABC";
    ds->BOREHOLE_NAME = "BH-2";
    K_FILEOUT("D/", *ds);
    EXPECT_FALSE(fs::exists("D/ABC.TVZ"));
    EXPECT_NE(read_bytes("D/abc.TVZ").find("BH-2"), std::string::npos);
}

TEST_F(NativeFile, ADataSetTheFileCannotHoldIsRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        std::function<void(LOGGING_DATA_SET&)> change;
        const char* message;
    } cases[] = {
        {"reading too wide", [](LOGGING_DATA_SET& d) { d.READINGS[3][1] = 12000; }, "値が大きすぎます"},
        {"negative too wide", [](LOGGING_DATA_SET& d) { d.BG_VALUES[1] = -999.996f; }, "値が大きすぎます"},
        {"report depth", [](LOGGING_DATA_SET& d) { d.REPORT_BORING_DEPTHS[2] = 12000; }, "試錐日報 2 日目"},
        {"month", [](LOGGING_DATA_SET& d) { d.REPORT_DATES[1] = "1000/1"; }, "試錐日報 1 日目"},
        {"times", [](LOGGING_DATA_SET& d) { d.TIME_COUNT = 8; }, "測定時間数 8"},
        {"points", [](LOGGING_DATA_SET& d) { d.DEPTH_POINTS = 601; }, "測定点数 601"},
        {"days", [](LOGGING_DATA_SET& d) { d.REPORT_DAYS = 11; }, "試錐日報日数 11"},
        {"quote", [](LOGGING_DATA_SET& d) { d.COMPANY_NAME = "a\"b"; }, "\""},
        {"line end", [](LOGGING_DATA_SET& d) { d.TIME_CAPTIONS[2] = "1\r\n2"; }, "改行"},
        {"name", [](LOGGING_DATA_SET& d) { d.FILE_NAME = "../x"; }, "../x"},
        {"empty name", [](LOGGING_DATA_SET& d) { d.FILE_NAME = ""; }, "ファイル名"},
        {"line too long", [](LOGGING_DATA_SET& d) { d.SURVEY_NAME = std::string(16383, 'x'); },
         "1 行目が長すぎます（16384 バイトまで）"},
    };
    write_bytes("D/SMALL.TVN", "import");
    write_bytes("D/SMALL.TVZ", "before");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto ds = sample(false);
        c.change(*ds);
        const std::string message = failure_of([&] { K_FILEOUT("D/", *ds); });
        EXPECT_NE(message.find(c.message), std::string::npos) << platform::cp932_to_utf8(message);
        EXPECT_EQ(read_bytes("D/SMALL.TVZ"), "before");
        EXPECT_EQ(read_bytes("D/SMALL.TVN"), "import");
        EXPECT_FALSE(platform::is_open(1));
    }
    EXPECT_FALSE(fs::exists("x.TVZ"));
    EXPECT_EQ(std::distance(fs::directory_iterator("D"), fs::directory_iterator()), 2);
}

TEST_F(NativeFile, AMalformedFileIsRefusedNamingFileAndLineAndChangesNothing) {
    const std::string good = read_bytes(fixture("native_small.TVZ").string());
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case { const char* what; std::string bytes; std::string message; } cases[] = {
        {"ends in the depth rows", good.substr(0, good.find("    1.25   68.00")), "(19 行目)"},
        {"ends in the header", good.substr(0, good.find("\" 1\"")), "(5 行目)"},
        {"too many times", replaced("\" 3\",", "\" 8\","), "測定時間数 8 は 0～7"},
        {"negative points", replaced("\" 41\"", "\"-1\""), "測定点数 -1 は 0～600"},
        {"too many points", replaced("\" 41\"", "\" 1001\""), "(2 行目)"},
        {"too many days", replaced("\" 4\",\" 12.5\"", "\" 11\",\" 12.5\""),
         "(3 行目): 試錐日報の日数 11 は 10日を超えています"},
        {"count not a number", replaced("\" 4\",\" 12.5\"", "\"x\",\" 12.5\""), "(3 行目)"},
        {"depth not a number", replaced("   68.00", "   abcde"), "(20 行目)"},
        {"report not a number", replaced("   12   31", "   12   ab"), "(59 行目)"},
        {"header number", replaced("\" .25\"", "\"\""), "(2 行目)"},
        {"line too long", replaced("\"BH-1\"", "\"" + std::string(16380, 'x') + "\""),
         "行が長すぎます（16384 バイトまで）：D/BAD.TVZ (2 行目)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_bytes("D/BAD.TVZ", c.bytes);
        auto ds = std::make_unique<LOGGING_DATA_SET>();
        ds->FILE_NAME = "BAD";
        ds->SURVEY_NAME = "unchanged";
        ds->DEPTHS[1] = 42;
        const std::string message = failure_of([&] { K_FILEIN2("D/", *ds); });
        EXPECT_NE(message.find("D/BAD.TVZ"), std::string::npos) << platform::cp932_to_utf8(message);
        EXPECT_NE(message.find(c.message), std::string::npos) << platform::cp932_to_utf8(message);
        EXPECT_EQ(ds->SURVEY_NAME, "unchanged");
        EXPECT_EQ(ds->DEPTHS[1], 42);
        EXPECT_EQ(ds->TIME_COUNT, 0);
        EXPECT_EQ(read_bytes("D/BAD.TVZ"), c.bytes);
        EXPECT_FALSE(platform::is_open(1));
    }
    auto ds = std::make_unique<LOGGING_DATA_SET>();
    ds->FILE_NAME = "NONE";
    EXPECT_NE(failure_of([&] { K_FILEIN2("D/", *ds); }).find("D/NONE.TVZ"), std::string::npos);
}

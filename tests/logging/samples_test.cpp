// The sample data folder of the source tree (samples/): borehole No.1 of the Sakuradai
// survey as a native logging file, the same logging as the field logger's import file,
// and its borehole log file. The files must read as the program's readers take them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/globals.h"
#include "logging/columnar_section.h"
#include "logging/flow_calculation.h"
#include "logging/import_file.h"
#include "logging/native_file.h"
#include "platform/cp932.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "platform/text_file.h"
#include "plot/device.h"
#include "plot/spool.h"
#include "support/test_support.h"

namespace logging {
namespace {

namespace fs = std::filesystem;
using testing_support::crlf_lines;
using testing_support::read_bytes;

constexpr int DEPTH_POINTS = 40, TIME_COUNT = 5, REPORT_DAYS = 4;
const char* const NATIVE = "SAKURA-1";
const char* const IMPORT = "SAKURA-1F";

// Works on a copy of the samples, so that nothing a test does can change them.
class SamplesTest : public testing::Test {
protected:
    SamplesTest() {
        const char* root = std::getenv("TAVRO_SOURCE_DIR");
        fs::copy(fs::path(root ? root : ".") / "samples", scratch_.path() / "samples");
        folder_ = scratch_.path().string() + "/samples/";
        platform::use_headless();
    }
    ~SamplesTest() override { platform::abandon_all_files(); }

    std::string bytes(const std::string& name) const { return read_bytes(folder_ + name); }
    LOGGING_DATA_SET load(const std::string& name, void (*reader)(const std::string&, LOGGING_DATA_SET&)) const {
        LOGGING_DATA_SET ds;
        ds.FILE_NAME = name;
        reader(folder_, ds);
        return ds;
    }

    testing_support::ScratchFolder scratch_;
    std::string folder_;
};

// The numbers of a line of blank-padded fields of `width` bytes each, checked against the
// picture every field must have been written with.
std::vector<float> picture_fields(const std::string& line, std::size_t width, const std::string& pattern) {
    std::vector<float> values;
    EXPECT_EQ(line.size() % width, 0u) << line;
    for (std::size_t at = 0; at + width <= line.size(); at += width) {
        const std::string field = line.substr(at, width);
        values.push_back(platform::val_single(field));
        EXPECT_EQ(field, platform::picture(pattern, values.back())) << line;
    }
    return values;
}

TEST_F(SamplesTest, NativeFileHasTheDataFileLayout) {
    const std::vector<std::string> lines = crlf_lines(bytes(std::string(NATIVE) + ".TVZ"));
    ASSERT_EQ(lines.size(), std::size_t(8 + TIME_COUNT + 3 + DEPTH_POINTS + REPORT_DAYS));
    const std::vector<std::string> head = {
        "\"桜台地区地下水調査業務\"",
        "\"No.1\",\" 5\",\" 40\",\" 14.75\",\" 5\",\" .25\"",
        "\" 4\",\" 20\",\"山田　太郎/ 2.35/ 4/ 1/ 0/ 20/ 2\"",
        "\"桜台地質コンサルタント株式会社\"",
        "\"練馬区桜台 TEL 03-5555-0123\"",
        "\" 1\"",
        "\" 1\"",
        "\"2024/ 7/18\"",
        "\"深度\"", "\"ＢＧ\"", "\"0\"", "\"5\"", "\"10\"", "\"20\"", "\"30\"", "\"60\"",
    };
    for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << "line " << i + 1;

    // Depth rows from the mouth down, each reading between the 0-minute one and the background.
    for (int r = 0; r < DEPTH_POINTS; ++r) {
        const std::string& line = lines[head.size() + r];
        SCOPED_TRACE(line);
        ASSERT_EQ(line.size(), 8u * (TIME_COUNT + 3));
        const std::vector<float> v = picture_fields(line, 8, " ####.##");
        EXPECT_FLOAT_EQ(v[0], 5 + 0.25f * float(r));
        EXPECT_LT(v[1], 10);  // the resistivity drawings' axis ends at 10,000 Ω-cm
        for (int k = 3; k < TIME_COUNT + 3; ++k) {
            EXPECT_GE(v[k], v[k - 1]);
            EXPECT_LT(v[k], v[1]);
        }
    }

    const std::vector<std::string> report = {
        "    7   12     3.00     5.00     2.40     2.33",
        "    7   15     3.00    11.00   999.00     2.52",
        "    7   16     3.00    16.50     2.46     2.38",
        "    7   17     3.00    20.00     2.41     2.36",
    };
    for (int d = 0; d < REPORT_DAYS; ++d) {
        EXPECT_EQ(lines[head.size() + DEPTH_POINTS + d], report[d]);
    }
}

TEST_F(SamplesTest, ImportFileHasTheFieldLoggersLayout) {
    const std::vector<std::string> lines = crlf_lines(bytes(std::string(IMPORT) + ".TVN"));
    constexpr int R = 14, N = DEPTH_POINTS;
    ASSERT_EQ(lines.size(), std::size_t(1 + R + R * N + 1));
    EXPECT_EQ(lines[0], "14,40");
    const std::vector<std::string> captions = {"月日", "掘進長(m)", "ケーシング長(m)", "作業後水位(GL-m)",
                                               "作業前水位(GL-m)", "深度(GL-m)", "ＢＧ(kΩ)", "0", "5", "10",
                                               "水温(℃)", "20", "30", "60"};
    for (int r = 1; r <= R; ++r) EXPECT_EQ(lines[r], captions[r - 1]);
    // One value a line, row by row: the report rows have four days and "--" for no value.
    auto value = [&](int r, int c) { return lines[R + (r - 1) * N + c]; };
    for (int r = 1; r <= R; ++r)
        for (int c = 1; c <= N; ++c) {
            const std::string v = value(r, c);
            if (r <= 5 && c > REPORT_DAYS) {
                EXPECT_EQ(v, "--");
            } else if (r > 1) {  // numbers with two decimals, the water temperature with one
                EXPECT_EQ(v, platform::trim(platform::picture(r == 11 ? "####.#" : "####.##", platform::val_single(v))))
                    << r << " " << c;
            }
        }
    EXPECT_EQ(value(1, 2), "7/15");
    EXPECT_EQ(value(4, 2), "999.00");
    EXPECT_EQ(value(6, 1), "14.75");  // logged from the bottom up
    EXPECT_EQ(value(6, N), "5.00");
    EXPECT_EQ(lines.back(),
              "\"TVLOG Ver.3.1\",\"桜台地区\",\"地下水調査業務\",\"No.1\",\"2024/ 7/18\","
              "\"山田　太郎/ 2.35/ 4/ 1/ 0/ 20/ 2\",20.00,4,5.00,40");
}

TEST_F(SamplesTest, NativeFileLoadsAndSavesBackUnchanged) {
    LOGGING_DATA_SET ds = load(NATIVE, K_FILEIN2);
    EXPECT_EQ(ds.SURVEY_NAME, "桜台地区地下水調査業務");
    EXPECT_EQ(ds.BOREHOLE_NAME, "No.1");
    EXPECT_EQ(ds.LOGGING_DATE, "2024/ 7/18");
    EXPECT_EQ(ds.PACKED_SETTINGS, "山田　太郎/ 2.35/ 4/ 1/ 0/ 20/ 2");
    EXPECT_EQ(ds.COMPANY_NAME, "桜台地質コンサルタント株式会社");
    EXPECT_EQ(ds.TIME_COUNT, TIME_COUNT);
    EXPECT_EQ(ds.DEPTH_POINTS, DEPTH_POINTS);
    EXPECT_EQ(ds.REPORT_DAYS, REPORT_DAYS);
    EXPECT_EQ(ds.FIRST_DEPTH, 5);
    EXPECT_EQ(ds.LAST_DEPTH, 14.75f);
    EXPECT_EQ(ds.DEPTH_PITCH, 0.25f);
    EXPECT_EQ(ds.DRILLED_LENGTH, 20);
    EXPECT_EQ(ds.COLOUR_MODE, 1);
    EXPECT_EQ(ds.OUTPUT_FORM, 1);
    const std::vector<std::string> captions(ds.TIME_CAPTIONS.begin(), ds.TIME_CAPTIONS.begin() + TIME_COUNT + 1);
    EXPECT_EQ(captions, (std::vector<std::string>{"0", "5", "10", "20", "30", "60"}));
    EXPECT_EQ(ds.TIME_T1, 5);
    EXPECT_EQ(ds.TIME_T2, 10);
    // Index 40 is the first row of the file (5 m), index 1 the last (14.75 m).
    EXPECT_EQ(ds.DEPTHS[40], 5);
    EXPECT_EQ(ds.DEPTHS[1], 14.75f);
    EXPECT_EQ(ds.DEPTHS[24], 9);
    EXPECT_FLOAT_EQ(ds.BG_VALUES[24], 7.62f);
    const float at_9m[] = {1.86f, 2.43f, 3.08f, 4.48f, 5.71f, 7.35f};
    for (int k = 0; k <= TIME_COUNT; ++k) EXPECT_FLOAT_EQ(ds.READINGS[24][k], at_9m[k]) << k;
    EXPECT_EQ(ds.REPORT_DATES[2], "7/15");
    EXPECT_EQ(ds.REPORT_CASING_DEPTHS[2], 3);
    EXPECT_EQ(ds.REPORT_BORING_DEPTHS[2], 11);
    EXPECT_EQ(ds.REPORT_LEVELS_AFTER[2], NO_WATER);
    EXPECT_FLOAT_EQ(ds.REPORT_LEVELS_BEFORE[2], 2.52f);

    // A pass without edits saves the very same bytes.
    fs::create_directory(scratch_.path() / "again");
    K_FILEOUT(scratch_.path().string() + "/again/", ds);
    EXPECT_EQ(read_bytes(scratch_.path().string() + "/again/SAKURA-1.TVZ"), bytes("SAKURA-1.TVZ"));
}

TEST_F(SamplesTest, ImportFileHoldsTheNativeFilesLogging) {
    const LOGGING_DATA_SET native = load(NATIVE, K_FILEIN2);
    const LOGGING_DATA_SET ds = load(IMPORT, K_FILEIN);
    EXPECT_EQ(ds.SURVEY_NAME, native.SURVEY_NAME);
    EXPECT_EQ(ds.BOREHOLE_NAME, native.BOREHOLE_NAME);
    EXPECT_EQ(ds.LOGGING_DATE, native.LOGGING_DATE);
    EXPECT_EQ(ds.PACKED_SETTINGS, native.PACKED_SETTINGS);
    EXPECT_EQ(ds.DRILLED_LENGTH, native.DRILLED_LENGTH);
    EXPECT_EQ(ds.REPORT_DAYS, native.REPORT_DAYS);
    EXPECT_EQ(ds.FIRST_DEPTH, native.FIRST_DEPTH);
    EXPECT_EQ(ds.DEPTH_POINTS, native.DEPTH_POINTS);
    EXPECT_EQ(ds.TIME_T1, 5);
    EXPECT_EQ(ds.TIME_T2, 10);
    for (int k = 1; k <= TIME_COUNT; ++k) EXPECT_EQ(ds.TIME_CAPTIONS[k], native.TIME_CAPTIONS[k]);
    EXPECT_EQ(ds.TIME_CAPTIONS[6], "");
    for (int i = 1; i <= DEPTH_POINTS; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ds.DEPTHS[i], native.DEPTHS[i]);
        EXPECT_EQ(ds.BG_VALUES[i], native.BG_VALUES[i]);
        for (int k = 0; k <= TIME_COUNT; ++k) EXPECT_EQ(ds.READINGS[i][k], native.READINGS[i][k]);
    }
    for (int d = 1; d <= REPORT_DAYS; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(ds.REPORT_DATES[d], native.REPORT_DATES[d]);
        EXPECT_EQ(ds.REPORT_BORING_DEPTHS[d], native.REPORT_BORING_DEPTHS[d]);
        EXPECT_EQ(ds.REPORT_CASING_DEPTHS[d], native.REPORT_CASING_DEPTHS[d]);
        EXPECT_EQ(ds.REPORT_LEVELS_AFTER[d], native.REPORT_LEVELS_AFTER[d]);
        EXPECT_EQ(ds.REPORT_LEVELS_BEFORE[d], native.REPORT_LEVELS_BEFORE[d]);
    }
}

TEST_F(SamplesTest, PermeableZonesFlowAndTightOnesHardly) {
    LOGGING_DATA_SET ds = load(NATIVE, K_FILEIN2);
    ds.HYDRAULIC_GRADIENT = 1;  // as its settings unpack
    ds.TIME_CAPTION_COUNT = TIME_COUNT;
    for (int method : {1, 2, 3}) {
        SCOPED_TRACE(method);
        ds.FLOW_METHOD = method;
        QCALC_1(folder_, ds);
        EXPECT_NEAR(ds.MAX_FLOW, 23.3, 0.1);  // cc/min
        EXPECT_EQ(ds.FLOWS[24], ds.MAX_FLOW);  // at 9 m, in the sandy gravel
        for (float depth : {5.5f, 8.75f, 9.5f, 12.5f, 12.75f}) {
            const int i = 1 + int((14.75f - depth) / 0.25f);
            EXPECT_GT(ds.FLOWS[i], 4) << depth;
        }
        for (float depth : {7.0f, 7.5f, 11.0f, 11.5f, 14.0f, 14.75f}) {
            const int i = 1 + int((14.75f - depth) / 0.25f);
            EXPECT_GT(ds.FLOWS[i], 0) << depth;
            EXPECT_LT(ds.FLOWS[i], 0.3) << depth;
        }
    }
}

// The spooled primitives of one kind.
std::vector<plot::GRAPH_SPOOL_RECORD> spooled(const std::string& kind) {
    std::vector<plot::GRAPH_SPOOL_RECORD> out;
    plot::open_spool_input(2);
    for (plot::GRAPH_SPOOL_RECORD r; plot::read_spool_record(2, r);)
        if (r.SPOOL_KIND == kind) out.push_back(r);
    platform::close_file(2);
    return out;
}

TEST_F(SamplesTest, BoreholeLogFileMatchesBothLoggingsAndDrawsItsSection) {
    struct Case {
        void (*search)(const std::string&, const std::string&, std::string&, int&);
        std::string name;
    };
    for (const Case& c : {Case{BOR_SERCH2, NATIVE}, Case{BOR_SERCH2, "sakura-1"}, Case{BOR_SERCH4, IMPORT}}) {
        SCOPED_TRACE(c.name);
        std::string file;
        int found = 0;
        c.search(folder_, c.name, file, found);
        EXPECT_EQ(found, 1);
        EXPECT_EQ(file, "SAKURA-1");
    }

    common::DRAW_FOLDER.clear();
    common::COLUMN_CHAR_SHIFT = 0;
    plot::P_OPEN("PRINTER");
    plot::P_INIT("A4");
    DRAW_COLUMNAR_SECTION(folder_, NATIVE, ColumnarLayout{.mm_per_metre = 7.5f});  // 20 m drilled
    std::vector<plot::GRAPH_SPOOL_RECORD> boxes = spooled("B");
    // Ten layers of a pattern and a name box each, then three strips of two outlines
    // ("None" draws nothing).
    ASSERT_EQ(boxes.size(), 10u * 2 + 3 * 2);
    const float bottoms[] = {0.8f, 2.6f, 5.1f, 6.4f, 8.1f, 10.1f, 12.1f, 13.4f, 17.5f, 20};
    for (int k = 0; k < 10; ++k) {
        EXPECT_NEAR(boxes[2 * k].SPOOL_Y1, 171 - (k ? bottoms[k - 1] : 0) * 7.5f, 1e-3);
        EXPECT_NEAR(boxes[2 * k].SPOOL_Y2, 171 - bottoms[k] * 7.5f, 1e-3);
        EXPECT_EQ(boxes[2 * k + 1].SPOOL_X1, 14);  // the geology column
    }
    EXPECT_NEAR(boxes.back().SPOOL_Y2, 171 - 10.1f * 7.5f, 1e-3);  // the "Mesh" strip ends last
    // Geology names written down their column, and the symbols of several patterns.
    std::string texts;
    for (const plot::GRAPH_SPOOL_RECORD& m : spooled("M")) texts += m.SPOOL_TEXT;
    for (const char* s : {"表", "土", "ロ", "ー", "ム", "シ", "ル", "ト", "岩", "風", "～", "二", "○", "△", "＋", "×"})
        EXPECT_NE(texts.find(s), std::string::npos) << s;
    plot::abandon_plot();
    common::PLOT_DEV.clear();
    common::PEN_GROUP = 0;
}

}  // namespace
}  // namespace logging

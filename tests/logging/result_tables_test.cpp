#include "logging/result_tables.h"

#include <gtest/gtest.h>

#include "logging/flow_calculation.h"
#include "platform/text_file.h"
#include "support/screen_support.h"
#include "support/test_support.h"

using namespace logging;
using testing_support::read_bytes;

namespace {

class ResultTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::fresh_screen();
        folder_name = folder.path().string() + "/";
    }
    void TearDown() override { platform::abandon_all_files(); }
    std::string table(const std::string& suffix) { return read_bytes(folder_name + "T" + suffix); }

    testing_support::ScratchFolder folder;
    std::string folder_name;
};

}  // namespace

// The step columns exist only for the natural-flow search; laid out by hand here.
TEST_F(ResultTablesTest, StepColumns) {
    ResultTables tables(folder_name, "T");
    tables.write_headers(1, 3);
    tables.begin_rows(12.5f, 40, 10);
    tables.step_pair(300, 12.5f, 26.6666679f, 600, 15, 44.4444466f, 0.25 * 60);
    tables.step_pair(600, 15, 44.4444466f, 123456, -0.125f, 1234.5f, -1.5);
    tables.end_rows(0.0000123f, 500, 0.01f, 0.1f, 0.0000123f, -0.0000123f);
    tables.close();
    EXPECT_EQ(table("_2.CSV"),
              " 深度 , BG , Dat0 ,  T1, Dat1, S1, T2, Dat2, S2, Qout ,  T2, Dat2, S2, T3, Dat3, S3, Qout , \r\n"
              "  12.50 ,  40.00 ,  10.00 , "
              "   300 ,  12.50 ,  26.667 ,    600 ,  15.00 ,  44.444 ,   15.000 , "
              "   600 ,  15.00 ,  44.444 ,  % 123456 ,  -0.13 , % 1234.5 ,   -1.500 , \r\n");
    EXPECT_EQ(read_bytes(folder_name + "T.CSV"),
              " 深度 , BG , Dat0 ,  T1, Dat1, Q1, T2, Dat2, Q2, T3, Dat3, Q3, Qave ,    A ,    i ,    Q ,    V ,    K   \r\n"
              "  12.50 ,  40.00 ,  10.00 ,    0.000 ,  500.000 ,    0.010 ,    0.100 ,   0.000012 ,  -0.000012 \r\n");
}

// The switch no caller sets: the search runs for each pair of steps and fills the columns.
TEST_F(ResultTablesTest, NaturalFlowSwitchFillsTheStepTable) {
    LOGGING_DATA_SET ds;
    ds.FILE_NAME = "T";
    ds.FLOW_METHOD = 3;
    ds.PIPE_DIAMETER = 5;
    ds.HYDRAULIC_GRADIENT = 1;
    ds.TIME_CAPTIONS[1] = "5";
    ds.TIME_CAPTIONS[2] = "10";
    ds.TIME_CAPTION_COUNT = 2;
    ds.DEPTH_POINTS = 2;
    ds.DEPTHS[1] = 12;
    ds.DEPTHS[2] = 11;
    ds.BG_VALUES[1] = 40;
    ds.READINGS[1] = {10, 12.5f, 15};

    detail::flow_calculation(folder_name, ds, 999);
    const auto lines = testing_support::crlf_lines(table("_2.CSV"));
    ASSERT_EQ(lines.size(), 3u);
    // Times in seconds, the rates in % as the dilution rate gives them, then the search's flow.
    const std::string start = "  12.00 ,  40.00 ,  10.00 ,    300 ,  12.50 ,  26.667 ,    600 ,  15.00 ,  44.444 , ";
    EXPECT_EQ(lines[1].substr(0, start.size()), start);
    EXPECT_EQ(lines[1].size(), start.size() + 11);
    EXPECT_EQ(lines[2].substr(0, 28), "  11.00 ,   0.00 ,   0.00 , ");
}

#include "logging/flow_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/text_file.h"
#include "support/screen_support.h"
#include "support/test_support.h"

using namespace logging;
using testing_support::fixture;
using testing_support::read_bytes;

// Expected values were worked out from the formulas in float32 arithmetic outside this
// program (each stored value rounded to single precision), not taken from the code.

TEST(DilutionRate, Cases) {
    struct Case {
        float rho0, rho, rho_w, s;
    } cases[] = {
        {10, 20, 40, 66.6666718f},
        {10, 5, 40, -15},           // -133.3 floored
        {10, 9, 40, -14.8148146f},  // just above the floor
        {40, 20, 40, 100},          // rho0 = rho_w
        {40, 0, 40, 0},             // no reading wins over rho0 = rho_w
        {10, 0, 40, 0},
        {10, 20, 0, 0},             // no background
        {10, 40, 40, 100},          // reading back at the background
        {10, 50, 40, 106.666672f},  // past the background: no upper limit
        {1, 2, 31, 51.6666641f},    // ratio rounded to SINGLE before x 100 (51.6666679 otherwise)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rho0 << " " << c.rho << " " << c.rho_w);
        float s = -1;
        KISHAKU(c.rho0, c.rho, c.rho_w, s);
        EXPECT_EQ(s, c.s);
    }
}

TEST(StepInflow, Cases) {
    struct Case {
        float V, rho, rho_w, rho0, t, q;
    } cases[] = {
        {1000, 20, 40, 10, 10, 109.861229f},  // a = 1/3: 100 ln 3
        {1000, 40, 40, 10, 10, 0},            // reading at the background: a = 0
        {1000, 50, 40, 10, 10, 0},            // past the background: a < 0
        {1000, 5, 40, 10, 10, -84.7297821f},  // below rho0: a = 7/3, negative inflow
        {1000, 20, 40, 10, 0, 0},             // t = 0
        {1000, 0, 40, 10, 10, 0},             // no reading
        {1000, 20, 40, 40, 10, 0},            // rho0 = rho_w
        {314.159271f, 2, 20, 1, 10, 23.474432f},  // a rounded to SINGLE first (23.4744339 otherwise)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rho << " " << c.rho_w << " " << c.rho0 << " " << c.t);
        float q = -1;
        QCALC1(c.V, c.rho, c.rho_w, c.rho0, c.t, q);
        EXPECT_EQ(q, c.q);
    }
}

TEST(IntervalVolume, PipeOfFourCentimetres) {
    float v = 0;
    VLM0(4, 25, v);
    EXPECT_EQ(v, 314.159271f);
    VLM0(5, 100, v);
    EXPECT_EQ(v, 1963.49548f);
}

TEST(IntervalLength, FirstTwoDepthsOrThePitch) {
    struct Case {
        int points;
        float depth1, depth2, pitch, length;
    } cases[] = {
        {2, 10.0f, 10.25f, 0.5f, 25},   // the first two depths, whatever the pitch
        {3, 10.25f, 10.0f, 0.5f, 25},
        {2, 10.1f, 10.35f, 1, 24.999939f},  // each x 100 rounded first (25 otherwise)
        {1, 10.0f, 0, 0.75f, 75},       // one point: the pitch
        {2, 5.0f, 5.0f, 0.25f, 25},     // two equal depths: the pitch
        {1, 5.0f, 0, 0, 0},             // nothing to go by
        {1, 5.0f, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " " << c.depth1 << " " << c.depth2);
        LOGGING_DATA_SET ds;
        ds.DEPTH_POINTS = c.points;
        ds.DEPTHS[1] = c.depth1;
        ds.DEPTHS[2] = c.depth2;
        ds.DEPTH_PITCH = c.pitch;
        EXPECT_EQ(interval_length(ds), c.length);
    }
}

namespace {

// Three depth points 1 m apart in a 5 cm pipe, gradient 1 %, logging at 5, 10 and 20 min:
// an ordinary point, one with a missing and one with a past-background reading, and a
// strongly flowing one whose inflows do not fit their fields.
LOGGING_DATA_SET three_depths(int flow_method) {
    LOGGING_DATA_SET ds;
    ds.FILE_NAME = "BH-1";
    ds.FLOW_METHOD = flow_method;
    ds.PIPE_DIAMETER = 5;
    ds.HYDRAULIC_GRADIENT = 1;
    ds.DEPTH_PITCH = 1;
    ds.TIME_COUNT = 3;
    ds.TIME_CAPTIONS[1] = "5";
    ds.TIME_CAPTIONS[2] = "10";
    ds.TIME_CAPTIONS[3] = "20";
    ds.TIME_CAPTION_COUNT = 3;
    ds.DEPTH_POINTS = 3;
    const float depths[] = {12, 11, 10};
    const float bg[] = {40, 35.5f, 30};
    const float readings[3][4] = {{10, 12.5f, 15, 20}, {8.25f, 8.5f, 0, 36}, {2, 25, 28, 29.5f}};
    for (int d = 1; d <= 3; ++d) {
        ds.DEPTHS[d] = depths[d - 1];
        ds.BG_VALUES[d] = bg[d - 1];
        for (int k = 0; k <= 3; ++k) ds.READINGS[d][k] = readings[d - 1][k];
    }
    return ds;
}

class FlowCalculation : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::fresh_screen();
        folder_name = folder.path().string() + "/";
    }
    void TearDown() override { platform::abandon_all_files(); }
    std::string table(const std::string& suffix) { return read_bytes(folder_name + "BH-1" + suffix); }

    testing_support::ScratchFolder folder;
    std::string folder_name;
};

}  // namespace

// One depth point under the three methods: method 1 averages the steps to 5, 10 and 20
// minutes, method 3 those to 5 and 10, method 2 the step to 5 and the step from 5 to 10.
TEST_F(FlowCalculation, ThreeMethodsAndBothTables) {
    struct Case {
        int method;
        float flows[3], permeabilities[3], k_times_i[3], max_flow;
    } cases[] = {
        {1, {115.021736f, 5.11420202f, 1121.37866f}, {0.383405775f, 0.0170473401f, 3.73792887f},
         {0.0038340576f, 0.000170473402f, 0.0373792872f}, 1121.37866f},
        {2, {115.411644f, 7.67130327f, 1036.35547f}, {0.384705484f, 0.025571011f, 3.45451832f},
         {0.00384705467f, 0.000255710096f, 0.0345451832f}, 1036.35547f},
        {3, {118.604599f, 7.67130327f, 1352.36792f}, {0.395348668f, 0.025571011f, 4.50789309f},
         {0.00395348668f, 0.000255710096f, 0.0450789295f}, 1352.36792f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method);
        LOGGING_DATA_SET ds = three_depths(c.method);
        QCALC_1(folder_name, ds);
        for (int d = 1; d <= 3; ++d) {
            SCOPED_TRACE(testing::Message() << "depth index " << d);
            EXPECT_EQ(ds.FLOWS[d], c.flows[d - 1]);
            EXPECT_EQ(ds.PERMEABILITIES[d], c.permeabilities[d - 1]);
            EXPECT_EQ(ds.K_TIMES_I[d], c.k_times_i[d - 1]);
        }
        EXPECT_EQ(ds.MAX_FLOW, c.max_flow);
        const std::string n = std::to_string(c.method);
        EXPECT_EQ(table(".CSV"), read_bytes(fixture("flow_table_method" + n + ".golden").string()));
        EXPECT_EQ(table("_2.CSV"), read_bytes(fixture("step_table_method" + n + ".golden").string()));
    }
}

// The exponential law makes a restart at t1 equivalent to one step from 0 to t2 = 2 t1.
TEST_F(FlowCalculation, MethodTwoAgreesWithOneStepToTheSecondTime) {
    LOGGING_DATA_SET ds = three_depths(2);
    QCALC_1(folder_name, ds);
    float direct = 0, volume = 0;
    VLM0(5, 100, volume);
    QCALC1(volume, 28, 30, 2, 10, direct);
    EXPECT_EQ(ds.FLOWS[3], direct);
}

TEST_F(FlowCalculation, PermeabilityDoesNotDependOnTheIntervalLength) {
    float reference = 0;
    for (float pitch : {1.0f, 0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(testing::Message() << "pitch " << pitch);
        LOGGING_DATA_SET ds = three_depths(2);
        ds.DEPTHS[2] = ds.DEPTHS[1] - pitch;
        QCALC_1(folder_name, ds);
        float volume = 0;
        VLM0(5, pitch * 100, volume);  // the flow grows with the volume, K does not
        EXPECT_NEAR(ds.FLOWS[1] / volume, 115.411644f / 1963.49548f, 1e-6f);
        if (reference == 0) reference = ds.PERMEABILITIES[1];
        EXPECT_LE(std::fabs(ds.PERMEABILITIES[1] - reference),
                  std::nextafter(reference, 1.0f) - reference);
    }
}

// Without an interval length there is no volume and no area: everything is 0, never NaN.
TEST_F(FlowCalculation, NoIntervalGivesZeros) {
    LOGGING_DATA_SET ds = three_depths(1);
    ds.DEPTH_POINTS = 1;
    ds.DEPTH_PITCH = 0;
    QCALC_1(folder_name, ds);
    EXPECT_EQ(ds.FLOWS[1], 0);
    EXPECT_EQ(ds.PERMEABILITIES[1], 0);
    EXPECT_EQ(ds.K_TIMES_I[1], 0);
    EXPECT_EQ(ds.MAX_FLOW, 0);
    const auto lines = testing_support::crlf_lines(table(".CSV"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1],
              "  12.00 ,  40.00 ,  10.00 ,    5.00 ,  12.50 ,   0.000 ,   10.00 ,  15.00 ,   0.000 , "
              "  20.00 ,  20.00 ,   0.000 ,    0.000 ,    0.000 ,    0.010 ,    0.000 ,   0.000000 ,   0.000000 ");
}

// A single depth point (the daily-report-only form) takes its interval from the pitch.
TEST_F(FlowCalculation, SingleDepthPointUsesThePitch) {
    LOGGING_DATA_SET ds = three_depths(2);
    ds.DEPTH_POINTS = 1;
    QCALC_1(folder_name, ds);
    EXPECT_EQ(ds.FLOWS[1], 115.411644f);
    EXPECT_EQ(ds.PERMEABILITIES[1], 0.384705484f);
}

TEST_F(FlowCalculation, MaximumStartsLowAndTakesOnlyLargerFlows) {
    LOGGING_DATA_SET none = three_depths(1);
    none.DEPTH_POINTS = 0;
    QCALC_1(folder_name, none);
    EXPECT_EQ(none.MAX_FLOW, -1000);
    EXPECT_EQ(testing_support::crlf_lines(table(".CSV")).size(), 1u);
    EXPECT_EQ(testing_support::crlf_lines(table("_2.CSV")).size(), 1u);

    // Readings far below the 0-minute reading give inflows below -1000.
    LOGGING_DATA_SET negative = three_depths(3);
    negative.DEPTH_POINTS = 1;
    negative.READINGS[1][1] = negative.READINGS[1][2] = 1e-6f;
    QCALC_1(folder_name, negative);
    EXPECT_LT(negative.FLOWS[1], -1000);
    EXPECT_EQ(negative.MAX_FLOW, -1000);

    // Method 2: no readings give +0 at depth 1; unchanged readings give -0 at depth 2
    // (-V/t x ln 1). An equal flow does not replace the maximum.
    LOGGING_DATA_SET zeros = three_depths(2);
    zeros.DEPTH_POINTS = 2;
    zeros.READINGS[1] = {10, 0, 0};
    zeros.READINGS[2] = {8, 8, 8};
    QCALC_1(folder_name, zeros);
    EXPECT_TRUE(std::signbit(zeros.FLOWS[2]));
    EXPECT_EQ(zeros.MAX_FLOW, 0);
    EXPECT_FALSE(std::signbit(zeros.MAX_FLOW));
}

// Nothing calls the older method-2 procedure; it fills flows and K but not K x i.
TEST(OlderMethodTwo, OneDepthPoint) {
    LOGGING_DATA_SET ds = three_depths(1);
    ds.DEPTH_POINTS = 1;
    ds.K_TIMES_I[1] = 7;
    QCALC0(ds, 5, 10);
    EXPECT_EQ(ds.FLOWS[1], 115.411644f);
    EXPECT_EQ(ds.PERMEABILITIES[1], 0.384705484f);
    EXPECT_EQ(ds.K_TIMES_I[1], 7);
    EXPECT_EQ(ds.MAX_FLOW, 115.411644f);
}

TEST_F(FlowCalculation, ProgressLinesThenAClearedScreen) {
    LOGGING_DATA_SET ds = three_depths(1);
    QCALC_1(folder_name, ds);
    for (int row = 0; row < 24; ++row) EXPECT_EQ(testing_support::cells(0, row, 80), std::string(80, ' '));

    // A numeric failure at depth index 3 leaves the lines so far, and no table.
    ds.READINGS[3] = {1e20f, 1e-20f, 1e-20f, 1e-20f};
    ds.BG_VALUES[3] = 2e20f;
    testing_support::write_bytes(folder_name + "BH-1.CSV", "older table\r\n");
    testing_support::write_bytes(folder_name + "BH-1_2.CSV", "older steps\r\n");
    EXPECT_THROW(QCALC_1(folder_name, ds), platform::Failure);
    platform::abandon_all_files();  // as the main menu does after a failure
    EXPECT_EQ(testing_support::cells(0, 0, 6), "    1 ");
    EXPECT_EQ(testing_support::cells(0, 1, 6), "    2 ");
    EXPECT_EQ(testing_support::cells(0, 2, 6), "    3 ");
    EXPECT_EQ(testing_support::cells(0, 3, 6), "      ");
    EXPECT_EQ(table(".CSV"), "older table\r\n");
    EXPECT_EQ(table("_2.CSV"), "older steps\r\n");
}

TEST_F(FlowCalculation, TimeCountBeyondTheReadingsIsRefused) {
    LOGGING_DATA_SET ds = three_depths(1);
    ds.TIME_CAPTION_COUNT = 8;
    EXPECT_THROW(QCALC_1(folder_name, ds), platform::Failure);
    ds.TIME_CAPTION_COUNT = 3;
    ds.DEPTH_POINTS = 1001;
    EXPECT_THROW(QCALC_1(folder_name, ds), platform::Failure);
}

// The calculation alone touches neither the screen nor the folder; storing and writing
// its results gives what the whole step gives.
TEST_F(FlowCalculation, CalculationAloneShowsOnlyItsProgressAndWritesNothing) {
    const LOGGING_DATA_SET input = three_depths(1);
    std::vector<std::string> progress;
    const FlowResults results = calculate_flows(input, 0, [&](const std::string& text, bool line_end) {
        progress.push_back(text + (line_end ? "|" : ""));
    });
    EXPECT_EQ(progress, (std::vector<std::string>{"    1|", "    2|", "    3|"}));
    for (int row = 0; row < 24; ++row) EXPECT_EQ(testing_support::cells(0, row, 80), std::string(80, ' '));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    LOGGING_DATA_SET calculated = input;
    store_flows(results, calculated);
    write_result_tables(results, folder_name, calculated.FILE_NAME);
    const std::string flow_table = table(".CSV"), step_table = table("_2.CSV");

    LOGGING_DATA_SET whole = input;
    QCALC_1(folder_name, whole);
    EXPECT_EQ(table(".CSV"), flow_table);
    EXPECT_EQ(table("_2.CSV"), step_table);
    for (std::size_t d = 1; d <= 3; ++d) {
        EXPECT_EQ(calculated.FLOWS[d], whole.FLOWS[d]);
        EXPECT_EQ(calculated.PERMEABILITIES[d], whole.PERMEABILITIES[d]);
        EXPECT_EQ(calculated.K_TIMES_I[d], whole.K_TIMES_I[d]);
    }
    EXPECT_EQ(calculated.MAX_FLOW, whole.MAX_FLOW);
}

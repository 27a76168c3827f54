#include "logging/data_set.h"

#include <gtest/gtest.h>

#include "platform/failure.h"

using logging::LOGGING_DATA_SET;

namespace {

struct Settings {
    std::string measurer;
    float level, diameter, gradient, top, bottom;
    int method;
};

LOGGING_DATA_SET with(const Settings& s) {
    LOGGING_DATA_SET ds;
    ds.MEASURER_NAME = s.measurer;
    ds.LOGGING_WATER_LEVEL = s.level;
    ds.PIPE_DIAMETER = s.diameter;
    ds.HYDRAULIC_GRADIENT = s.gradient;
    ds.PLOT_TOP = s.top;
    ds.PLOT_BOTTOM = s.bottom;
    ds.FLOW_METHOD = s.method;
    return ds;
}

void expect_settings(const LOGGING_DATA_SET& ds, const Settings& s) {
    EXPECT_EQ(ds.MEASURER_NAME, s.measurer);
    EXPECT_EQ(ds.LOGGING_WATER_LEVEL, s.level);
    EXPECT_EQ(ds.PIPE_DIAMETER, s.diameter);
    EXPECT_EQ(ds.HYDRAULIC_GRADIENT, s.gradient);
    EXPECT_EQ(ds.PLOT_TOP, s.top);
    EXPECT_EQ(ds.PLOT_BOTTOM, s.bottom);
    EXPECT_EQ(ds.FLOW_METHOD, s.method);
}

}  // namespace

TEST(PackSettings, JoinsSevenItemsWithPlainNumberText) {
    struct Case { Settings in; std::string packed; } cases[] = {
        {{"", 0, 4, 1, 0, 0, 2}, "/ 0/ 4/ 1/ 0/ 0/ 2"},
        {{"山田", 2.5f, 4, 1, 0, 30, 2}, "山田/ 2.5/ 4/ 1/ 0/ 30/ 2"},
        {{"ソ表", -1.25f, 0.5f, 0.01f, 5.5f, 120.75f, 3}, "ソ表/-1.25/ .5/ .01/ 5.5/ 120.75/ 3"},
        {{"A", 12.34567f, 4, 1, 0, 1234567, 1}, "A/ 12.3457/ 4/ 1/ 0/ 1.23457E+06/ 1"},
        // A slash in the name would shift every number after it.
        {{"A/B", 1, 4, 1, 0, 10, 2}, "A／B/ 1/ 4/ 1/ 0/ 10/ 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packed);
        EXPECT_EQ(logging::pack_settings(with(c.in)), c.packed);
    }
}

TEST(UnpackSettings, FillsTheItemsAndReplacesZerosByDefaults) {
    struct Case { std::string packed; float drilled; Settings out; } cases[] = {
        {"", 0, {"", 0, 4, 1, 0, 0, 2}},
        {"", 30, {"", 0, 4, 1, 0, 30, 2}},
        {"山田/ 2.5", 25, {"山田", 2.5f, 4, 1, 0, 25, 2}},
        {"A/ 0/ 0/ 0/ 0/ 0/ 0", 12, {"A", 0, 4, 1, 0, 12, 2}},
        {"A/ 1.5/ 4　/  3/ 1/ 20/ 3", 40, {"A", 1.5f, 4, 3, 1, 20, 3}},
        {"　山田　/-2/ 5/ .5/ 2/ 8/ 1/ extra/ 9", 10, {"山田", -2, 5, 0.5f, 2, 8, 1}},
        {"B/ 1/ 4/ 1/ 0/ 10/ 2.5", 0, {"B", 1, 4, 1, 0, 10, 2}},  // halves to even
        {"B/ 1/ 4/ 1/ 0/ 10/ 3.5", 0, {"B", 1, 4, 1, 0, 10, 4}},
        {"B/ 1/ 4/ 1/ 0/ 10/ x", 0, {"B", 1, 4, 1, 0, 10, 2}},     // no number counts as 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packed);
        LOGGING_DATA_SET ds;
        ds.MEASURER_NAME = "stale";
        ds.PACKED_SETTINGS = c.packed;
        ds.DRILLED_LENGTH = c.drilled;
        logging::unpack_settings(ds);
        expect_settings(ds, c.out);
    }
}

TEST(UnpackSettings, GivesBackWhatWasPacked) {
    const Settings s{"測定　太郎", -0.75f, 6.5f, 2.25f, 3, 47.5f, 3};
    LOGGING_DATA_SET ds = with(s);
    ds.PACKED_SETTINGS = logging::pack_settings(ds);
    LOGGING_DATA_SET back;
    back.PACKED_SETTINGS = ds.PACKED_SETTINGS;
    logging::unpack_settings(back);
    expect_settings(back, s);
}

TEST(UnpackSettings, NumbersTooLargeForTheirFieldsAreRefused) {
    for (const char* packed : {"A/ 1E+39", "A/ 1/ 4/ 1/ 0/ 10/ 40000"}) {
        SCOPED_TRACE(packed);
        LOGGING_DATA_SET ds;
        ds.PACKED_SETTINGS = packed;
        EXPECT_THROW(logging::unpack_settings(ds), platform::Failure);
    }
}

TEST(DepthPointCount, CountsThePointsThePitchGivesInSinglePrecision) {
    struct Case { float first, last, pitch; int points; } cases[] = {
        {0, 19.9f, 0.5f, 40},
        {5, 5, 0.25f, 1},
        {1, 20, 1, 20},      // 20 points typed: pitch 1
        {0, 10, 0.25f, 41},  // 50 points typed: pitch 0.25
        {10, 0, 1, 11},
        {0.3f, 20.3f, 0.25f, 81},
        // 2.1 - 0.1 is 1.9999999 in single precision: without the allowance the
        // deepest point would be lost.
        {0.1f, 2.1f, 0.5f, 5},
        {0.1f, 32.1f, 0.5f, 65},
        {0.6f, 8.1f, 0.5f, 16},
        {0, 0.2f, 0.25f, 1},
        {0, 149.75f, 0.25f, 600},
        {0, 10, 0, 1},
        {0, 10, -0.5f, 1},
        {0, 1e9f, 0.25f, 32767},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " .. " << c.last << " at " << c.pitch);
        EXPECT_EQ(logging::depth_point_count(c.first, c.last, c.pitch), c.points);
    }
}

TEST(TimeCaptionCount, CountsNonEmptyCaptionsUpToTheTimeCount) {
    struct Case { int time_count; std::vector<std::string> captions; int count; } cases[] = {
        {3, {"5", "10", "15", "20", "25"}, 3},  // captions 4 and 5 left from 5 times
        {5, {"5", "10", "", "20", "25"}, 4},
        {7, {"1", "2", "3", "4", "5", "6", "7"}, 7},
        {9, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 7},
        {2, {"5", " "}, 2},  // not trimmed
        {0, {"5", "10"}, 0},
        {-1, {"5"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time_count);
        LOGGING_DATA_SET ds;
        ds.TIME_COUNT = c.time_count;
        for (std::size_t k = 0; k < c.captions.size(); ++k) ds.TIME_CAPTIONS[k + 1] = c.captions[k];
        EXPECT_EQ(logging::time_caption_count(ds), c.count);
    }
}

#include "toolkit/grid_limits.h"

#include <gtest/gtest.h>

using namespace toolkit;

TEST(GridLimits, ScaleAndLimitOfAFormat) {
    struct Case {
        const char* format;
        float scale, limit;
    } cases[] = {
        {" ####.## ", 100, 1000},       {" ###.## ", 100, 100},      {"###.## ", 100, 100},
        {" ### ", 1, 100},              {" #######.## ", 100, 1e6f}, {" ##########.## ", 100, 1e9f},
        {"  &  & ", 1, 1000},           {".##", 100, 0.1f},          {"#.#", 10, 1},
        {" ######.#  ", 10, 100000},    {"#,###", 1, 10000},         {"", 1, 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        float scale = -1, limit = -1;
        INP_FORMXX(c.format, scale, limit);
        EXPECT_EQ(scale, c.scale);
        EXPECT_EQ(limit, c.limit);
    }
}

TEST(GridLimits, AnEntryReachesTheLimitInSinglePrecision) {
    struct Case {
        const char* text;
        float limit;
        bool reaches;
    } cases[] = {
        {"99.99", 100, false}, {"100", 100, true},        {"150", 100, true},     {"-150", 100, true},
        {"999.99999", 1000, true},  // 1000 once rounded to single precision
        {"999.99", 1000, false},    {"", 100, false},     {"abc", 1, false},      {"12abc", 10, true},
        {"1E+39", 1e9f, true},      // too large for single precision
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(reaches_limit(c.text, c.limit), c.reaches);
    }
}

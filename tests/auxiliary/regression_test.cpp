#include "auxiliary/regression.h"

#include <gtest/gtest.h>

#include <vector>

namespace auxiliary {
namespace {

std::vector<float> series(std::initializer_list<float> values) {
    std::vector<float> v{0};  // entry 0 is never read
    v.insert(v.end(), values);
    return v;
}

TEST(Regression, FitsTheWorkedExamples) {
    struct Case {
        int model;
        std::vector<float> x, y;
        float A, B, R, tolerance;
    };
    const Case cases[] = {
        {1, series({1, 2, 3, 4}), series({3, 5, 7, 9}), 2, 1, 1, 1e-6f},
        {4, series({1, 2, 3, 4}), series({3, 12, 27, 48}), 3, 2, 1, 1e-5f},
        {1, series({1, 2, 3, 4, 5}), series({2.1f, 3.9f, 6.2f, 7.8f, 10.1f}), 1.99f, 0.05f, 0.99865f, 1e-5f},
        // A zero under the logarithm takes ln 0.0001 and still fits.
        {2, series({1, 2, 3, 4}), series({0, 1, 2, 3}), 0.0000577f, 3.162f, 0.829f, 1e-3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        float A = -1, B = -1, R = -1;
        int code = -1;
        A_REG(c.x, c.y, int(c.x.size()) - 1, c.model, A, B, R, code);
        EXPECT_EQ(code, 0);
        EXPECT_NEAR(A, c.A, c.A * c.tolerance + 1e-7);
        EXPECT_NEAR(B, c.B, 1e-3);
        EXPECT_NEAR(R, c.R, c.tolerance);
    }
}

TEST(Regression, ErrorCodesLeaveOrClearTheResults) {
    struct Case {
        int model, n;
        std::vector<float> x, y;
        int code;
        float expected;  // what A, B and R hold afterwards
    };
    const Case cases[] = {
        {2, 4, series({1, 2, 3, 4}), series({1, -1, 2, 3}), 3, 0},
        {1, 3, series({2, 2, 2}), series({1, 2, 3}), 2, 7},
        {1, 3, series({1, 2, 3}), series({5, 5, 5}), 2, 7},
        {2, 0, series({1}), series({-4}), 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        float A = 7, B = 7, R = 7;
        int code = -1;
        A_REG(c.x, c.y, c.n, c.model, A, B, R, code);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(A, c.expected);
        EXPECT_EQ(B, c.expected);
        EXPECT_EQ(R, c.expected);
    }
}

TEST(Regression, UnknownModelGivesOnlyR) {
    float A = 7, B = 7, R = 0;
    int code = -1;
    A_REG(series({1, 2, 3, 4}), series({3, 12, 27, 48}), 4, 5, A, B, R, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(A, 7);
    EXPECT_EQ(B, 7);
    EXPECT_NEAR(R, 1, 1e-6);
}

TEST(Regression, CountBeyondTheArraysIsRefused) {
    float A = 0, B = 0, R = 0, D = 0;
    int code = 0;
    EXPECT_ANY_THROW(A_REG(series({1, 2}), series({1, 2}), 3, 1, A, B, R, code));
    EXPECT_ANY_THROW(A_DIS_PARA(series({1}), series({1}), 2, D, 0));
}

TEST(Regression, EvaluatesTheCurve) {
    struct Case {
        float x;
        int model;
        float A, B, y;
    };
    const Case cases[] = {
        {2, 4, 3, 2, 12}, {2, 1, 2, 1, 5}, {0, 2, 3, 1, 3},
        {0, 4, 3, 2, -5}, {-1, 4, 3, 2, -5}, {0, 3, 1, 1, -5}, {-2, 3, 1, 1, -5}, {1, 9, 1, 1, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " x " << c.x);
        float y = -5;
        A_REGY(c.x, c.model, c.A, c.B, y);
        EXPECT_FLOAT_EQ(y, c.y);
    }
}

TEST(Regression, DistanceIsTheRootOfTheSumDividedByN) {
    float D = -1;
    A_DIS_PARA(series({3, 0}), series({0, 4}), 2, D, 0);
    EXPECT_FLOAT_EQ(D, 2.5f);
    A_DIS_PARA(series({}), series({}), 0, D, 0);
    EXPECT_EQ(D, 0);
}

}  // namespace
}  // namespace auxiliary

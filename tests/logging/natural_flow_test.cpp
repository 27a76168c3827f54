#include "logging/natural_flow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/screen_support.h"

using namespace logging;

namespace {

// Dilution of the mixing model V dC/dt = Q (Cw - C) + qn (C0 - C) after t seconds.
double model_dilution(double q, double qn, double t, double v) {
    const double s = q + qn;
    return q / s * (1 - std::exp(-s * t / v));
}

std::string screen_line(int row) {
    std::string text = testing_support::cells(0, row, 80);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

TEST(StepModel, DilutionAndResidual) {
    float model = -1, residual = -1;
    S_TAVRO_CALC(1000, 600, 0.5f, 0, 1, model, residual);
    EXPECT_EQ(model, 0.451188385f);  // 1 - exp(-0.6), e rounded to SINGLE first
    EXPECT_EQ(residual, 0.0488116145f);

    // No total flow models no dilution at all.
    for (float q : {0.0f, -1.0f}) {
        model = residual = -1;
        S_TAVRO_CALC(1000, 600, 0.5f, 0.5f * q, q, model, residual);
        EXPECT_EQ(model, 0);
        EXPECT_EQ(residual, 0.5f);
    }
}

TEST(StepFlowSearch, FindsTheFlowOfOneStep) {
    const float volume = 314.159271f;
    float q = -1, status = -1;
    HASAMI_K_CALC(volume, 600, 0.5f, 0, q, status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(q, -volume / 600 * std::log(0.5), 2e-4);  // the point-dilution law

    // With a through-flow the same dilution needs a larger inflow.
    HASAMI_K_CALC(volume, 600, 0.5f, 0.1f, q, status);
    EXPECT_NEAR(model_dilution(q, 0.1, 600, volume), 0.5, 1e-4);

    // Nothing dilutes: the last coarse trial already fits.
    HASAMI_K_CALC(volume, 600, 0, 0, q, status);
    EXPECT_EQ(q, 9.9999987e-08f);

    // Beyond any model (a rate in % rather than a fraction): the bracket [1000, 0] is
    // walked downwards to 0.
    HASAMI_K_CALC(volume, 600, 50, 0, q, status);
    EXPECT_EQ(q, 0);
}

TEST(NaturalFlowSearch, RecoversInflowAndThroughFlow) {
    struct Case {
        double q, qn;
        const char* marks;
    } cases[] = {
        {0.5, 0.1, "  STEP=>>"},    // found in the decade scan
        {0.2, 0.05, "  STEP=>>*"},  // found by halving
    };
    const float volume = 314.159271f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.q << " " << c.qn);
        testing_support::fresh_screen();
        const auto s1 = static_cast<float>(model_dilution(c.q, c.qn, 600, volume));
        const auto s2 = static_cast<float>(model_dilution(c.q, c.qn, 1200, volume));
        float qn = -1, q1 = -1, q2 = -1, qm = -1, tolerance = -1, status = -1;
        SIN_TAVRO_Q(volume, 600, 1200, s1, s2, qn, q1, q2, qm, tolerance, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(tolerance, 0.0001f);
        EXPECT_NEAR(qn, c.qn, 0.002);
        EXPECT_NEAR(qm, c.q, 0.001);
        EXPECT_NEAR(q1, q2, 0.0001);
        EXPECT_EQ(screen_line(0), c.marks);
        EXPECT_EQ(platform::screen().text().cursor_row(), 1);  // the line was ended
    }
}

// The mismatch grows with the through-flow: no crossing, the flows at qn = 0 are kept.
TEST(NaturalFlowSearch, FlowsThatNeverCross) {
    testing_support::fresh_screen();
    const float volume = 314.159271f;
    float qn = -1, q1 = -1, q2 = -1, qm = -1, tolerance = -1, status = -1;
    SIN_TAVRO_Q(volume, 600, 1200, 0.5f, 0.4f, qn, q1, q2, qm, tolerance, status);
    EXPECT_EQ(status, NO_CROSSING);
    EXPECT_EQ(qn, 0);
    EXPECT_NEAR(q1, -volume / 600 * std::log(0.5), 2e-4);
    EXPECT_NEAR(q2, -volume / 1200 * std::log(0.6), 2e-4);
    EXPECT_EQ(qm, (q1 + q2) / 2);
    EXPECT_EQ(screen_line(0), "  STEP=>>");
    EXPECT_EQ(platform::screen().text().cursor_row(), 0);
}

TEST(NaturalFlowSearch, ToleranceGrowsOneLevelPerFailedRound) {
    testing_support::fresh_screen();
    float qn = -1, q1 = -1, q2 = -1, qm = -1, tolerance = -1, status = -1;
    SIN_TAVRO_Q(1603, 420, 3240, 0.52f, 0.91f, qn, q1, q2, qm, tolerance, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(tolerance, 0.01f);
    EXPECT_LT(std::fabs(q1 - q2), 0.01f);
    EXPECT_EQ(screen_line(0), "  STEP=>>*/>^ 1 ^>*/>^ 2 ^>*");

    // Full dilution at the second time fits no tolerance: a fifth round gives up.
    testing_support::fresh_screen();
    SIN_TAVRO_Q(1596, 840, 1800, 0.74f, 1, qn, q1, q2, qm, tolerance, status);
    EXPECT_EQ(status, NO_TOLERANCE);
    EXPECT_EQ(tolerance, 0.1f);
    EXPECT_EQ(qm, (q1 + q2) / 2);
    EXPECT_EQ(screen_line(0), "  STEP=>>*/>^ 1 ^>*/>^ 2 ^>*/>^ 3 ^>*/>^ 4 ^");
}

#include "plot/spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace plot;

namespace {

struct Knots {
    Singles x{0}, y{0};
    int n() const { return static_cast<int>(x.size()) - 1; }
    void add(double px, double py) {
        x.push_back(static_cast<float>(px));
        y.push_back(static_cast<float>(py));
    }
};

Knots on(int n, double (*f)(double), double x0 = 0, double step = 1) {
    Knots k;
    for (int i = 0; i < n; ++i) k.add(x0 + i * step, f(x0 + i * step));
    return k;
}

// Second derivatives by a dense Gaussian elimination in double of the full system:
// s1 - s2 = 0, the continuity rows, s(n-1) - s(n) = 0.
std::vector<double> dense_second_derivatives(const Knots& k) {
    const int n = k.n();
    std::vector<std::vector<double>> m(n + 1, std::vector<double>(n + 2, 0.0));
    m[1][1] = 1;
    m[1][2] = -1;
    m[n][n - 1] = 1;
    m[n][n] = -1;
    for (int i = 2; i <= n - 1; ++i) {
        const double h0 = double(k.x[i]) - k.x[i - 1], h1 = double(k.x[i + 1]) - k.x[i];
        m[i][i - 1] = h0;
        m[i][i] = 2 * (h0 + h1);
        m[i][i + 1] = h1;
        m[i][n + 1] = 6 * ((double(k.y[i + 1]) - k.y[i]) / h1 - (double(k.y[i]) - k.y[i - 1]) / h0);
    }
    for (int c = 1; c <= n; ++c) {
        int p = c;
        for (int r = c + 1; r <= n; ++r)
            if (std::abs(m[r][c]) > std::abs(m[p][c])) p = r;
        std::swap(m[c], m[p]);
        for (int r = 1; r <= n; ++r) {
            if (r == c || m[r][c] == 0) continue;
            const double f = m[r][c] / m[c][c];
            for (int j = c; j <= n + 1; ++j) m[r][j] -= f * m[c][j];
        }
    }
    std::vector<double> s(n + 1);
    for (int i = 1; i <= n; ++i) s[i] = m[i][n + 1] / m[i][i];
    return s;
}

double dense_value(const Knots& k, const std::vector<double>& s, double x0) {
    for (int i = 2; i <= k.n(); ++i) {
        if (!(k.x[i - 1] <= x0 && x0 <= k.x[i])) continue;
        const double h = double(k.x[i]) - k.x[i - 1], a = x0 - k.x[i - 1], b = k.x[i] - x0;
        return (s[i - 1] * b * b * b + s[i] * a * a * a) / (6 * h) + (k.y[i - 1] / h - s[i - 1] * h / 6) * b +
               (k.y[i] / h - s[i] * h / 6) * a;
    }
    return NAN;
}

}  // namespace

TEST(Spline, KnotCountsAndAbscissasItRefuses) {
    auto line = [](double x) { return 2 * x; };
    struct Case {
        int n;
        int equal_at;  // 0: strictly increasing; else x(equal_at) = x(equal_at - 1)
        bool refused;
    };
    const Case cases[] = {{2, 0, true}, {3, 0, false}, {500, 0, false}, {501, 0, true},
                          {6, 2, true}, {6, 4, true},  {6, 6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " knots, equal at " << c.equal_at);
        Knots k;
        for (int i = 1; i <= c.n; ++i) k.add(i, line(i));
        if (c.equal_at) k.x[c.equal_at] = k.x[c.equal_at - 1];
        float y0 = -5, status = -6;
        PP_SPLINT(k.x, k.y, c.n, 1.5f, y0, status);
        EXPECT_EQ(status, c.refused ? 999 : 0);
        EXPECT_EQ(y0, c.refused ? -5.0f : 3.0f);
    }
    Knots k;
    for (int i = 3; i >= 1; --i) k.add(i, i);
    float y0 = -5, status = -6;
    PP_SPLINT(k.x, k.y, 3, 2, y0, status);
    EXPECT_EQ(status, 999) << "descending";
}

TEST(Spline, ReproducesLinesAndParabolas) {
    const Knots line = on(7, [](double x) { return 3 - 0.5 * x; }, -2, 1.5);
    const Knots parabola = on(9, [](double x) { return 0.25 * x * x - x + 2; }, 0, 1.25);
    const Knots three = on(3, [](double x) { return -2 * x * x + 1; }, 1, 2);
    struct Case {
        const char* what;
        const Knots& k;
        double second;  // second derivative everywhere
        double (*f)(double);
    };
    const Case cases[] = {
        {"line", line, 0, [](double x) { return 3 - 0.5 * x; }},
        {"parabola", parabola, 0.5, [](double x) { return 0.25 * x * x - x + 2; }},
        {"three knots", three, -4, [](double x) { return -2 * x * x + 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Singles h{-1, -1}, s{-1};
        PP_SUBSPL(c.k.x, c.k.y, c.k.n(), c.k.n() - 1, h, s);
        EXPECT_EQ(h[0], -1);
        EXPECT_EQ(h[1], -1);
        EXPECT_EQ(s[0], -1);
        for (int i = 1; i <= c.k.n(); ++i) EXPECT_NEAR(s[i], c.second, 1e-4) << i;
        const float from = c.k.x[1], to = c.k.x[c.k.n()];
        for (float x0 = from; x0 <= to; x0 += 0.37f) {
            float y0 = 0, status = 1;
            PP_SPLINT(c.k.x, c.k.y, c.k.n(), x0, y0, status);
            EXPECT_EQ(status, 0);
            EXPECT_NEAR(y0, c.f(x0), 2e-4 * (1 + std::abs(c.f(x0)))) << x0;
        }
    }
}

TEST(Spline, KnotsAndOutsideValues) {
    const Knots k = on(6, [](double x) { return std::sin(x); }, 0, 0.9);
    for (int i = 1; i <= k.n(); ++i) {
        float y0 = 0, status = 1;
        PP_SPLINT(k.x, k.y, k.n(), k.x[i], y0, status);
        EXPECT_NEAR(y0, k.y[i], 1e-5) << i;
    }
    for (float x0 : {-0.1f, 4.6f}) {
        float y0 = 42, status = 7;
        PP_SPLINT(k.x, k.y, k.n(), x0, y0, status);
        EXPECT_EQ(y0, 42);
        EXPECT_EQ(status, 7);
    }
}

// The tridiagonal solve with its folded end conditions against a direct dense solve.
TEST(Spline, AgreesWithADenseSolveOnRandomKnots) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> gap(0.3, 4), value(-20, 20), where(0, 1);
    std::uniform_int_distribution<int> count(3, 60);
    for (int trial = 0; trial < 200; ++trial) {
        SCOPED_TRACE(trial);
        Knots k;
        double x = value(rng);
        for (int i = count(rng); i > 0; --i) {
            k.add(x, value(rng));
            x += gap(rng);
        }
        const std::vector<double> dense = dense_second_derivatives(k);
        Singles h, s;
        PP_SUBSPL(k.x, k.y, k.n(), k.n() - 1, h, s);
        double scale = 1;
        for (int i = 1; i <= k.n(); ++i) scale = std::max(scale, std::abs(dense[i]));
        for (int i = 1; i <= k.n(); ++i) ASSERT_NEAR(s[i], dense[i], 1e-4 * scale) << i;
        for (int probe = 0; probe < 20; ++probe) {
            const float x0 = static_cast<float>(k.x[1] + where(rng) * (k.x[k.n()] - k.x[1]));
            float y0 = 0, status = 1;
            PP_SPLINT(k.x, k.y, k.n(), x0, y0, status);
            ASSERT_EQ(status, 0);
            ASSERT_NEAR(y0, dense_value(k, dense, x0), 1e-3 * (1 + scale)) << x0;
        }
    }
}

TEST(Spline, LinearScaling) {
    struct Case {
        float scale, base, origin, value, result;
    };
    const Case cases[] = {
        {2.5f, 10, 30, 10, 30},
        {0, 10, 30, 1e6f, 30},
        {2, 10, 30, 14, 38},
        {-2, 10, 30, 14, 22},
    };
    for (const Case& c : cases) {
        float result = -1;
        GR_HEN(c.scale, c.base, c.origin, c.value, result);
        EXPECT_EQ(result, c.result);
    }
}

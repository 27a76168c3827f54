#include "plot/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/failure.h"

using namespace plot;

namespace {

constexpr double sentinel = -777;

// Point list from index 1, with room for the closing point.
struct Points {
    Singles x{0}, y{0};
    Points(std::initializer_list<std::pair<float, float>> pts) {
        for (auto [px, py] : pts) {
            x.push_back(px);
            y.push_back(py);
        }
        x.push_back(0);
        y.push_back(0);
    }
    int n() const { return static_cast<int>(x.size()) - 2; }
};

std::vector<std::pair<float, float>> crossings(const Singles& cx, const Singles& cy, int count) {
    std::vector<std::pair<float, float>> out;
    for (int i = 1; i <= count; ++i) out.emplace_back(cx[i], cy[i]);
    return out;
}

using PointList = std::vector<std::pair<float, float>>;

}  // namespace

TEST(Geometry, LineThroughTwoPoints) {
    struct Case {
        float x1, y1, x2, y2;
        int flag;
        double a, b;
    };
    const Case cases[] = {
        {0, 0, 2, 4, 1, 2, 0},
        {1, 2, 4, 2, -1, 0, 2},
        {3, 0, 3, 5, 0, sentinel, sentinel},
        {3, 3, 3, 3, 0, sentinel, sentinel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
        double a = sentinel, b = sentinel;
        int flag = 99;
        PP_LINE_AB(c.x1, c.y1, c.x2, c.y2, a, b, flag);
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
    }
}

TEST(Geometry, CrossingOfTwoLines) {
    struct Case {
        double a1, b1, a2, b2;
        int flag;
        float x, y;
    };
    const Case cases[] = {
        {2, 1, -1, 4, 1, 1, 3},
        {1, 5, -1, 5, -1, 0, 5},
        {2, 1, 2, 3, 0, -7, -7},
        {2, 1, 2, 1, 0, -7, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a1 << " " << c.b1 << " " << c.a2 << " " << c.b2);
        float x = -7, y = -7;
        int flag = 99;
        PP_LINE_XY(c.a1, c.b1, c.a2, c.b2, x, y, flag);
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST(Geometry, SegmentsCross) {
    struct Case {
        float s[8];
        int hit;
        const char* what;
    };
    const Case cases[] = {
        {{0, 0, 2, 2, 0, 2, 2, 0}, 1, "crossing"},
        {{0, 0, 1, 1, 1, 1, 2, 0}, 1, "touching at an end"},
        {{1, 0, 1, 2, 0, 1, 2, 1}, 0, "first segment vertical"},
        {{0, 1, 2, 1, 1, 0, 1, 2}, 0, "second segment vertical"},
        {{0, 0, 2, 2, 1, 1, 3, 3}, 0, "collinear and overlapping"},
        {{0, 0, 1, 1, 3, 0, 2, 1}, 0, "lines meet beyond both"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int hit = 99;
        PP_CLOSS(c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], c.s[5], c.s[6], c.s[7], hit);
        EXPECT_EQ(hit, c.hit);
    }
}

TEST(Geometry, ProbeLineThroughTheMidpoint) {
    for (auto s : {std::array<float, 4>{0, 0, 2, 2}, std::array<float, 4>{1, 1, 1, 1}}) {
        double a = 0, b = 0;
        int flag = 0;
        PP_LINE_C(s[0], s[1], s[2], s[3], a, b, flag);
        EXPECT_EQ(a, 1000);
        EXPECT_EQ(b, -999);
        EXPECT_EQ(flag, 1);
    }
}

TEST(Geometry, LineAcrossASquare) {
    Points sq{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Singles cx{-5, -5, -5, -5, -5}, cy = cx;
    int count = -1;
    PP_ALL_C(sq.x, sq.y, 4, 0, 0.5, cx, cy, count);
    EXPECT_EQ(crossings(cx, cy, count), (PointList{{1, 0.5f}, {0, 0.5f}})) << "edge order, unsorted";
    EXPECT_EQ(sq.x[5], 0);
    EXPECT_EQ(sq.y[5], 0);

    PP_ALL_C(sq.x, sq.y, 4, 1, 0, cx, cy, count);
    EXPECT_EQ(crossings(cx, cy, count), (PointList{{0, 0}, {1, 1}})) << "diagonal: four found, repeats dropped";

    Singles mx{-5, -5}, my{-5, -5};
    PP_ALL_C(sq.x, sq.y, 4, 0, 3, mx, my, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(mx, (Singles{-5, -5}));

    // Crossing arrays too short grow; the polygon gets its closing point.
    Singles px{0, 0, 1, 1, 0}, py{0, 0, 0, 1, 1};
    Singles gx, gy;
    PP_ALL_C(px, py, 4, 0, 0.5, gx, gy, count);
    ASSERT_EQ(px.size(), 6u);
    EXPECT_EQ(crossings(gx, gy, count), (PointList{{1, 0.5f}, {0, 0.5f}}));
}

TEST(Geometry, RepeatedClosingPointIsAZeroLengthEdge) {
    Points sq{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    Singles cx, cy;
    int count = 0;
    PP_ALL_C(sq.x, sq.y, 5, 0, 0.5, cx, cy, count);
    EXPECT_EQ(crossings(cx, cy, count), (PointList{{1, 0.5f}, {0, 0.5f}}));
    PP_ALL_C(sq.x, sq.y, 5, 1, 0, cx, cy, count);  // through the repeated point
    EXPECT_EQ(crossings(cx, cy, count), (PointList{{0, 0}, {1, 1}}));
    PP_ALL_C2(sq.x, sq.y, 5, 0.5f, cx, cy, count);
    EXPECT_EQ(crossings(cx, cy, count), (PointList{{0.5f, 0}, {0.5f, 1}}));
}

TEST(Geometry, VerticalLineAcrossPolygons) {
    Points sq{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    struct Case {
        float c;
        PointList want;
    };
    const Case cases[] = {
        {0.5f, {{0.5f, 0}, {0.5f, 1}}},
        {1, {{1, 0}, {1, 1}}},
        {2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        Singles cx, cy;
        int count = -1;
        PP_ALL_C2(sq.x, sq.y, 4, c.c, cx, cy, count);
        EXPECT_EQ(crossings(cx, cy, count), c.want);
    }
    Points slot{{3, 2}, {3, 3}, {0, 3}, {0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}};
    Singles cx, cy;
    int count = 0;
    PP_ALL_C2(slot.x, slot.y, slot.n(), 2, cx, cy, count);
    EXPECT_EQ(crossings(cx, cy, count), (PointList{{2, 3}, {2, 0}, {2, 1}, {2, 2}})) << "edge order kept";
}

TEST(Geometry, StretchThatBracketsX) {
    const Singles x{0, 0, 1, 2, 3}, y{0, 10, 11, 12, 13};
    struct Case {
        float x0;
        int first;
    };
    const Case cases[] = {{-1, 1}, {0, 1}, {3, 3}, {5, 3}, {1, 1}, {1.5f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x0);
        float xa = -1, ya = -1, xb = -1, yb = -1;
        PP_INTER(x, y, 4, c.x0, 0, xa, ya, xb, yb);
        EXPECT_EQ(xa, x[c.first]);
        EXPECT_EQ(ya, y[c.first]);
        EXPECT_EQ(xb, x[c.first + 1]);
        EXPECT_EQ(yb, y[c.first + 1]);
    }
}

TEST(Geometry, SortByXDropsRepeatedNeighbours) {
    struct Case {
        PointList in;
        int mode;
        PointList want;  // all elements 1.. after the call
        int n;
    };
    const Case cases[] = {
        {{{3, 1}, {1, 1}, {2, 5}, {1, 1}}, 0, {{1, 1}, {2, 5}, {3, 1}, {3, 1}}, 3},
        {{{3, 1}, {1, 1}, {2, 5}, {1, 1}}, 1, {{3, 1}, {2, 5}, {1, 1}, {1, 1}}, 3},
        {{{3, 1}, {1, 1}, {2, 5}, {1, 1}}, 2, {{1, 1}, {2, 5}, {3, 1}, {3, 1}}, 3},
        {{{1, 2}, {1, 3}, {1, 2}}, 0, {{1, 2}, {1, 3}, {1, 2}}, 3},
        {{{5, 1}, {5, 0}}, 0, {{5, 1}, {5, 0}}, 2},
        {{{5, 1}, {5, 0}}, 1, {{5, 1}, {5, 0}}, 2},
        {{{4, 4}}, 0, {{4, 4}}, 1},
        {{{2, 2}, {2, 2}, {2, 2}, {1, 0}}, 0, {{1, 0}, {2, 2}, {2, 2}, {2, 2}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.in.size() << " points");
        Singles x{-9}, y{-9};
        for (auto [px, py] : c.in) {
            x.push_back(px);
            y.push_back(py);
        }
        int n = static_cast<int>(c.in.size());
        PP_SORT(x, y, n, c.mode);
        EXPECT_EQ(n, c.n);
        EXPECT_EQ(x[0], -9);
        EXPECT_EQ(crossings(x, y, static_cast<int>(c.in.size())), c.want);
    }
}

TEST(Geometry, ListsShorterThanTheirCountAreRefused) {
    Singles x{0, 1, 2}, y{0, 1, 2};
    int n = 3;
    EXPECT_THROW(PP_SORT(x, y, n, 0), platform::Failure);
    Singles cx, cy;
    int count = 0;
    EXPECT_THROW(PP_ALL_C(x, y, 3, 1, 0, cx, cy, count), platform::Failure);
}

// Against an exact double-precision segment test on random segments, away from the
// borderline cases where the single-precision rounding decides.
TEST(Geometry, SegmentCrossingsAgreeWithABruteForceTest) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coord(-50, 50);
    int hits = 0, compared = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        float p[8];
        for (float& v : p) v = coord(rng);
        const double d1x = p[2] - p[0], d1y = p[3] - p[1], d2x = p[6] - p[4], d2y = p[7] - p[5];
        const double den = d1x * d2y - d1y * d2x;
        if (std::abs(den) < 1e-3 * std::hypot(d1x, d1y) * std::hypot(d2x, d2y)) continue;
        const double t = ((p[4] - p[0]) * d2y - (p[5] - p[1]) * d2x) / den;
        const double u = ((p[4] - p[0]) * d1y - (p[5] - p[1]) * d1x) / den;
        const double margin = 1e-3;
        if (std::abs(t) < margin || std::abs(t - 1) < margin || std::abs(u) < margin || std::abs(u - 1) < margin)
            continue;
        const bool cross = t > 0 && t < 1 && u > 0 && u < 1;
        int hit = -1;
        PP_CLOSS(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], hit);
        ASSERT_EQ(hit, cross ? 1 : 0) << "trial " << trial;
        hits += cross;
        ++compared;
    }
    EXPECT_GT(compared, 15000);
    EXPECT_GT(hits, 1000);
}

// The crossings of a line with random convex polygons equal the exact ones.
TEST(Geometry, PolygonCrossingsAgreeWithABruteForceTest) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> angle(0, 2 * M_PI), radius(5, 40), slope(-3, 3), offset(-30, 30);
    for (int trial = 0; trial < 2000; ++trial) {
        SCOPED_TRACE(trial);
        std::vector<double> turns(7);
        for (double& t : turns) t = angle(rng);
        std::sort(turns.begin(), turns.end());
        const double r = radius(rng);
        struct {
            Singles x{0}, y{0};
        } poly;
        for (double t : turns) {
            poly.x.push_back(static_cast<float>(r * std::cos(t)));
            poly.y.push_back(static_cast<float>(r * std::sin(t)));
        }
        const int n = 7;
        const double a = slope(rng), b = offset(rng);
        std::vector<double> exact, steep;  // x of each edge crossing, the edge's |slope|
        bool borderline = false;
        for (int i = 1; i <= n; ++i) {
            const int j = i % n + 1;
            const double f1 = poly.y[i] - (a * poly.x[i] + b), f2 = poly.y[j] - (a * poly.x[j] + b);
            if (std::abs(f1) < 1e-3 || std::abs(f2) < 1e-3) borderline = true;
            if ((f1 < 0) != (f2 < 0)) {
                exact.push_back(poly.x[i] + (poly.x[j] - poly.x[i]) * f1 / (f1 - f2));
                steep.push_back(std::abs((poly.y[j] - poly.y[i]) / (poly.x[j] - poly.x[i])));
            }
        }
        if (borderline) continue;
        Singles cx, cy;
        int count = -1;
        PP_ALL_C(poly.x, poly.y, n, a, b, cx, cy, count);
        ASSERT_EQ(count, static_cast<int>(exact.size()));
        for (int k = 1; k <= count; ++k) {
            EXPECT_NEAR(cx[k], exact[k - 1], 1e-3);
            // y is taken on the edge's line at the rounded x.
            EXPECT_NEAR(cy[k], a * exact[k - 1] + b, 1e-3 * (1 + steep[k - 1]));
        }
    }
}

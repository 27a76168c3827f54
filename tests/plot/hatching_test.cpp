#include "plot/hatching.h"

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <ostream>

#include "plot/primitives.h"
#include "plot/spool.h"
#include "plot_fixture.h"

using namespace plot;

namespace {

struct Hatching : PlotTest {
    Hatching() { P_INIT("A4"); }  // PAPER_SCALE 1
};

using Point = std::pair<float, float>;

struct Polygon {
    Singles x{0}, y{0};
    Polygon(std::initializer_list<Point> pts) {
        for (auto [px, py] : pts) x.push_back(px), y.push_back(py);
    }
    int n() const { return static_cast<int>(x.size()) - 1; }
};

constexpr float pi = 3.1415927f;

}  // namespace

namespace plot {
void PrintTo(const HatchStroke& s, std::ostream* os) {
    *os << std::setprecision(9) << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}
}  // namespace plot

namespace {

// The hatching as first laid down: a sweep fixed to 290 S x 190 S, and each piece between
// neighbouring crossings drawn when its midpoint's steep probe line finds boundary below and
// above it. Kept to show that the even-odd fill draws the same strokes on convex polygons.
std::vector<HatchStroke> probe_strokes(Singles px, Singles py, int n, float spacing, float angle) {
    std::vector<HatchStroke> out;
    const float S = PAPER_SCALE, start = 290 * S;
    const bool vertical = angle == 90;
    float d = spacing, end = 0, top = 0;
    double m = 0;
    if (!vertical) {
        const float phi = static_cast<float>(angle < 90 ? pi * static_cast<double>(angle) / 180
                                                        : pi * (180.0 - angle) / 180);
        m = angle < 90 ? std::tan(phi) : -std::tan(phi);
        d = static_cast<float>(spacing / std::sin(phi));
        end = static_cast<float>(-190 * S / std::tan(phi));
        if (angle > 90) top = 190 * S;
    }
    Singles cx, cy, qx, qy;
    int k = 0, kq = 0;
    for (float c = start - d;;) {
        c -= d;
        if (c <= end) break;
        if (vertical) {
            PP_ALL_C2(px, py, n, c, cx, cy, k);
            // Left out: a vertex touched, joined to itself, and the same stroke back again where
            // a line through point 1 finds it first and last.
            for (int i = 1; i < k; ++i) {
                const HatchStroke s{c, cy[i], c, cy[i + 1]};
                if (s.y1 == s.y2 || (!out.empty() && out.back() == HatchStroke{c, s.y2, c, s.y1})) continue;
                out.push_back(s);
            }
            continue;
        }
        PP_ALL_C(px, py, n, m, top - m * c, cx, cy, k);
        for (int i = 1; i < k; ++i) {
            double pa, pb;
            int flag, hit;
            PP_LINE_C(cx[i], cy[i], cx[i + 1], cy[i + 1], pa, pb, flag);
            PP_ALL_C(px, py, n, pa, pb, qx, qy, kq);
            if (kq < 2) continue;
            float xa = 0, ya = 0, xb = 0, yb = 0;
            const float mx = static_cast<float>((static_cast<double>(cx[i]) + cx[i + 1]) / 2);
            PP_INTER(qx, qy, kq, mx, 0, xa, ya, xb, yb);
            PP_CLOSS(cx[i], cy[i], cx[i + 1], cy[i + 1], xa, ya, xb, yb, hit);
            if (hit) out.push_back({cx[i], cy[i], cx[i + 1], cy[i + 1]});
        }
    }
    return out;
}

double distance_to_segment(double x, double y, Point a, Point b) {
    const double dx = b.first - a.first, dy = b.second - a.second;
    const double len2 = dx * dx + dy * dy;
    double t = len2 == 0 ? 0 : ((x - a.first) * dx + (y - a.second) * dy) / len2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (a.first + t * dx), y - (a.second + t * dy));
}

// Inside the closed polygon, or within 1e-3 mm of its outline.
bool in_closed_polygon(const Polygon& p, double x, double y) {
    bool inside = false;
    for (int i = 1, j = p.n(); i <= p.n(); j = i++) {
        if (distance_to_segment(x, y, {p.x[i], p.y[i]}, {p.x[j], p.y[j]}) < 1e-3) return true;
        if ((p.y[i] > y) != (p.y[j] > y) &&
            x < p.x[i] + (p.x[j] - p.x[i]) * (y - p.y[i]) / (static_cast<double>(p.y[j]) - p.y[i]))
            inside = !inside;
    }
    return inside;
}

// Whether the stroke leaves the polygon anywhere along it.
bool leaves(const Polygon& p, const HatchStroke& s) {
    for (int t = 0; t <= 64; ++t) {
        const double f = t / 64.0;
        if (!in_closed_polygon(p, s.x1 + f * (s.x2 - s.x1), s.y1 + f * (s.y2 - s.y1))) return true;
    }
    return false;
}

double total_length(const std::vector<HatchStroke>& strokes) {
    double sum = 0;
    for (const HatchStroke& s : strokes) sum += std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    return sum;
}

double area(const Polygon& p) {
    double a = 0;
    for (int i = 1, j = p.n(); i <= p.n(); j = i++) a += (static_cast<double>(p.x[j]) + p.x[i]) * (p.y[j] - p.y[i]);
    return std::abs(a) / 2;
}

Polygon rotated_rectangle() {
    const double c = std::cos(pi / 6), s = std::sin(pi / 6);
    const auto at = [&](double u, double v) {
        return Point{static_cast<float>(120 + u * c - v * s), static_cast<float>(60 + u * s + v * c)};
    };
    return {at(0, 0), at(50, 0), at(50, 20), at(0, 20)};
}

// The columnar section's "Mesh" strips: 1.5 mm wide boxes either side of a column.
Polygon mesh_strip(float left, float right, float top, float bottom) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

}  // namespace

TEST_F(Hatching, ConvexPolygonsGetTheProbeTestsStrokes) {
    struct Case {
        const char* name;
        Polygon polygon;
        float spacing;
        float angle;
    };
    const Case cases[] = {
        {"rectangle 45", {{10, 20}, {60, 20}, {60, 50}, {10, 50}}, 3, 45},
        {"rectangle 90, lines on its sides", {{10, 20}, {60, 20}, {60, 50}, {10, 50}}, 5, 90},
        {"rectangle 0.001", {{10, 20}, {60, 20}, {60, 50}, {10, 50}}, 2, 0.001f},
        {"rectangle 120", {{10, 20}, {60, 20}, {60, 50}, {10, 50}}, 1.5f, 120},
        {"rotated rectangle 45", rotated_rectangle(), 2, 45},
        {"rotated rectangle 30, along its sides", rotated_rectangle(), 2.5f, 30},
        {"rotated rectangle 90", rotated_rectangle(), 1, 90},
        {"rotated rectangle 160", rotated_rectangle(), 0.5f, 160},
        {"triangle 60", {{30, 100}, {90, 110}, {50, 170}}, 2, 60},
        {"triangle 135", {{30, 100}, {90, 110}, {50, 170}}, 2, 135},
        {"triangle 90", {{30, 100}, {90, 110}, {50, 170}}, 3, 90},
        {"mesh left 20", mesh_strip(100, 101.5f, 150, 20), 0.5f, 20},
        {"mesh left 160", mesh_strip(100, 101.5f, 150, 20), 0.5f, 160},
        {"mesh right 20", mesh_strip(118.5f, 120, 150, 20), 0.5f, 20},
        {"mesh right 160", mesh_strip(118.5f, 120, 150, 20), 0.5f, 160},
        {"mesh thin 20", mesh_strip(200.25f, 201.75f, 12.6f, 11.9f), 0.5f, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Polygon p = c.polygon;
        const auto expected = probe_strokes(p.x, p.y, p.n(), c.spacing, c.angle);
        const auto strokes = hatch_strokes(p.x, p.y, p.n(), c.spacing, c.angle);
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(strokes.size(), expected.size());
        for (std::size_t i = 0; i < strokes.size(); ++i) EXPECT_EQ(strokes[i], expected[i]) << i;
    }
}

TEST_F(Hatching, VerticalLinesLieOnTheSpacingLatticeFromTheSweepStart) {
    Polygon box{{5, 5}, {265, 5}, {265, 100}, {5, 100}};
    const auto strokes = hatch_strokes(box.x, box.y, box.n(), 10, 90);
    ASSERT_EQ(strokes.size(), 26u);
    for (std::size_t i = 0; i < strokes.size(); ++i)
        EXPECT_EQ(strokes[i], (HatchStroke{260.f - 10 * i, 5, 260.f - 10 * i, 100}));
    Polygon wide{{5, 5}, {275, 5}, {275, 100}, {5, 100}};
    EXPECT_EQ(hatch_strokes(wide.x, wide.y, wide.n(), 10, 90).front().x1, 270);
}

// A polygon on the paper gets no line at either end of the sweep: none at start - d (nor at
// start), none at or beyond the line through the far corner.
TEST_F(Hatching, APolygonOnThePaperGetsNoLineAtEitherEndOfTheSweep) {
    Polygon right{{265, 5}, {289, 5}, {289, 100}, {265, 100}};
    EXPECT_EQ(hatch_strokes(right.x, right.y, right.n(), 10, 90), (std::vector<HatchStroke>{{270, 5, 270, 100}}))
        << "nothing at x = 280";
    Polygon left{{0, 5}, {25, 5}, {25, 50}, {0, 50}};
    EXPECT_EQ(hatch_strokes(left.x, left.y, left.n(), 10, 90),
              (std::vector<HatchStroke>{{20, 5, 20, 50}, {10, 5, 10, 50}}))
        << "nothing along the edge at x = 0";
    struct Case {
        const char* name;
        Polygon polygon;
        float spacing, angle;
    };
    const Case corners[] = {
        {"lower right 45", {{288, 0}, {290, 0}, {290, 1}, {288, 1}}, 1, 45},
        {"lower right 20", {{287, 0}, {290, 0}, {290, 1.2f}, {287, 1.2f}}, 0.5f, 20},
        {"upper right 160", {{287, 188.8f}, {290, 188.8f}, {290, 190}, {287, 190}}, 0.5f, 160},
    };
    for (const Case& c : corners) {
        SCOPED_TRACE(c.name);
        Polygon p = c.polygon;
        const auto expected = probe_strokes(p.x, p.y, p.n(), c.spacing, c.angle);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(hatch_strokes(p.x, p.y, p.n(), c.spacing, c.angle), expected);
    }
}

TEST_F(Hatching, NeighbouringLinesLieOneSpacingApart) {
    for (float angle : {20.f, 45.f, 0.001f, 110.f, 160.f}) {
        SCOPED_TRACE(angle);
        Polygon box{{10, 10}, {150, 10}, {150, 120}, {10, 120}};
        const auto strokes = hatch_strokes(box.x, box.y, box.n(), 1.5f, angle);
        ASSERT_GT(strokes.size(), 50u);
        const double a = angle * pi / 180, ux = std::cos(a), uy = std::sin(a);
        for (std::size_t i = 1; i < strokes.size(); ++i) {
            const HatchStroke &s = strokes[i - 1], &t = strokes[i];
            EXPECT_NEAR(std::abs((t.y2 - t.y1) * ux - (t.x2 - t.x1) * uy), 0, 2e-3 * std::hypot(t.x2 - t.x1, t.y2 - t.y1));
            EXPECT_NEAR(std::abs((t.x1 - s.x1) * uy - (t.y1 - s.y1) * ux), 1.5, 2e-3);
        }
    }
}

TEST_F(Hatching, NonConvexPolygonsAreFilledByTheEvenOddRule) {
    struct Case {
        const char* name;
        Polygon polygon;
        float angle;
        bool probe_test_leaves;  // the probe test draws across the gap
    };
    const Case cases[] = {
        {"slot from the top, 20", {{20, 20}, {120, 20}, {120, 100}, {90, 100}, {90, 40}, {50, 40}, {50, 100}, {20, 100}}, 20, false},
        {"slot from the right, 45", {{20, 20}, {120, 20}, {120, 50}, {60, 50}, {60, 70}, {120, 70}, {120, 100}, {20, 100}}, 45, true},
        {"slot from the right, 90", {{20, 20}, {120, 20}, {120, 50}, {60, 50}, {60, 70}, {120, 70}, {120, 100}, {20, 100}}, 90, true},
        {"star", {{100, 40}, {110, 70}, {140, 75}, {115, 90}, {125, 120}, {100, 100}, {75, 120}, {85, 90}, {60, 75}, {90, 70}}, 70, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Polygon p = c.polygon;
        const auto strokes = hatch_strokes(p.x, p.y, p.n(), 1, c.angle);
        for (const HatchStroke& s : strokes) EXPECT_FALSE(leaves(p, s)) << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
        EXPECT_NEAR(total_length(strokes), area(p), area(p) * 0.02) << "the whole polygon is filled";
        if (c.probe_test_leaves) {
            const auto probe = probe_strokes(p.x, p.y, p.n(), 1, c.angle);
            EXPECT_TRUE(std::any_of(probe.begin(), probe.end(), [&](const HatchStroke& s) { return leaves(p, s); }));
        }
    }
}

TEST_F(Hatching, AVertexOnALineCountsOnceWhereTheOutlinePassesThrough) {
    const auto at_x = [](Polygon p, float x) {
        std::vector<HatchStroke> out;
        for (const HatchStroke& s : hatch_strokes(p.x, p.y, p.n(), 10, 90))
            if (s.x1 == x) out.push_back(s);
        return out;
    };
    using Strokes = std::vector<HatchStroke>;
    const Polygon diamond{{100, 50}, {110, 40}, {120, 50}, {110, 60}};
    EXPECT_EQ(at_x(diamond, 110), (Strokes{{110, 40, 110, 60}})) << "through two vertices";
    EXPECT_EQ(at_x(diamond, 100), Strokes{}) << "touching a vertex";
    EXPECT_EQ(at_x(diamond, 120), Strokes{});
    const Polygon notch{{0, 0}, {20, 0}, {20, 20}, {16, 20}, {10, 10}, {14, 20}, {0, 20}};
    EXPECT_EQ(at_x(notch, 10), (Strokes{{10, 0, 10, 20}})) << "touching the notch's tip from inside";
    const Polygon chevron{{0, 0}, {20, 0}, {20, 20}, {10, 10}, {0, 20}};
    EXPECT_EQ(at_x(chevron, 10), (Strokes{{10, 0, 10, 10}})) << "through a reflex vertex";
    const Polygon step{{20, 0}, {60, 0}, {60, 20}, {40, 20}, {40, 40}, {20, 40}};
    EXPECT_EQ(at_x(step, 40), (Strokes{{40, 0, 40, 20}})) << "along an edge the outline passes through";
    EXPECT_EQ(at_x(step, 30), (Strokes{{30, 0, 30, 40}}));
    // A sloped line through a vertex: the lattice line through (c, 0) at 45 degrees enters
    // the quadrilateral at its corner and leaves through the right side.
    const float d = static_cast<float>(1 / std::sin(static_cast<float>(pi * 45.0 / 180)));
    float c = 290 - d;
    for (int k = 2; k <= 10; ++k) c -= d;
    Polygon quad{{c, 0}, {c + 10, 5}, {c + 10, 20}, {c - 5, 10}};
    const auto strokes = hatch_strokes(quad.x, quad.y, quad.n(), 1, 45);
    EXPECT_EQ(strokes, probe_strokes(quad.x, quad.y, quad.n(), 1, 45));
    const auto through = std::find_if(strokes.begin(), strokes.end(), [&](const HatchStroke& s) {
        return s.x1 == c && s.y1 == 0;
    });
    ASSERT_NE(through, strokes.end());
    EXPECT_EQ(through->x2, c + 10);
    EXPECT_NEAR(through->y2, 10, 1e-4);
}

TEST_F(Hatching, TheSweepCoversPolygonsBeyondThePaperOnTheSameLattice) {
    for (float angle : {20.f, 160.f, 90.f}) {
        SCOPED_TRACE(angle);
        Polygon far{{250.5f, 180.3f}, {330.5f, 180.3f}, {330.5f, 260.3f}, {250.5f, 260.3f}};
        const auto strokes = hatch_strokes(far.x, far.y, far.n(), 2, angle);
        EXPECT_NEAR(total_length(strokes), area(far) / 2, area(far) * 0.02);
        Polygon below{{-40.5f, -30}, {-10.5f, -30}, {-10.5f, -5}, {-40.5f, -5}};
        EXPECT_NEAR(total_length(hatch_strokes(below.x, below.y, below.n(), 2, angle)), area(below) / 2,
                    area(below) * 0.03);
        // The lines of a polygon inside the paper continue those of one beyond it.
        Polygon both{{100, 100}, {330, 100}, {330, 260}, {100, 260}};
        Polygon inside{{100, 100}, {180, 100}, {180, 150}, {100, 150}};
        const auto big = hatch_strokes(both.x, both.y, both.n(), 2, angle);
        for (const HatchStroke& s : hatch_strokes(inside.x, inside.y, inside.n(), 2, angle)) {
            const bool on_a_line = std::any_of(big.begin(), big.end(), [&](const HatchStroke& t) {
                const double len = std::hypot(t.x2 - t.x1, t.y2 - t.y1);
                const auto off = [&](float x, float y) {
                    return std::abs((x - t.x1) * (t.y2 - t.y1) - (y - t.y1) * (t.x2 - t.x1)) / len;
                };
                return off(s.x1, s.y1) < 1e-3 && off(s.x2, s.y2) < 1e-3;
            });
            EXPECT_TRUE(on_a_line) << s.x1 << "," << s.y1;
        }
    }
}

TEST_F(Hatching, AngleOutsideTheOpenHalfTurnBecomesAlmostHorizontal) {
    struct Case {
        float angle, after;
    };
    for (const Case c : {Case{0, 0.001f}, {180, 0.001f}, {-30, 0.001f}, {200, 0.001f}, {45, 45}, {160, 160}}) {
        SCOPED_TRACE(c.angle);
        Polygon box{{10, 10}, {50, 10}, {50, 30}, {10, 30}};
        float angle = c.angle;
        forget_ops();
        P_AHATCH(box.x, box.y, box.n(), 2, angle, 0, 3);
        EXPECT_EQ(angle, c.after);
        EXPECT_EQ(box.x[5], 10) << "point 1 is copied to index n + 1";
        EXPECT_EQ(box.y[5], 10);
        const auto drawn = hatch_strokes(box.x, box.y, box.n(), 2, angle);
        ASSERT_EQ(lines().size(), drawn.size());
        EXPECT_EQ(lines()[0].colour, 11) << "pen 3";
        if (c.after == 0.001f) {
            for (const HatchStroke& s : drawn) EXPECT_NEAR((s.y2 - s.y1) / (s.x2 - s.x1), 1.745e-5, 1e-7);
        }
    }
}

TEST_F(Hatching, BadSpacingOrPitchDrawsNothing) {
    Polygon box{{10, 10}, {50, 10}, {50, 30}, {10, 30}};
    for (float spacing : {0.f, -1.f, NAN, 1e-30f}) {
        float angle = 45;
        P_AHATCH(box.x, box.y, box.n(), spacing, angle, 0, 1);
        float upright = 90;
        P_AHATCH(box.x, box.y, box.n(), spacing, upright, 0, 1);
        P_BHATCH(10, 10, 20, 20, spacing, 1);
    }
    for (float pitch : {0.9f, 0.f, -3.f, NAN}) P_MHATCH(box.x, box.y, box.n(), pitch, 2, 0.5f, 1);
    EXPECT_TRUE(ops().empty());
}

TEST_F(Hatching, BoxHatchedAtFortyFiveDegreesInLineStyleZero) {
    struct Case {
        float x, y, w, h;
        Polygon polygon;  // the box as handed on
    };
    const Case cases[] = {{20, 30, 40, 25, {{20, 30}, {20, 55}, {60, 55}, {60, 30}}},
                          {60, 55, -40, -25, {{60, 55}, {60, 30}, {20, 30}, {20, 55}}}};
    P_OPEN("PRINTER");
    std::vector<std::string> expected = {std::string(SPOOL_HEADER)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        Polygon box = c.polygon;
        const auto strokes = hatch_strokes(box.x, box.y, box.n(), 3, 45);
        ASSERT_GT(strokes.size(), 10u);
        for (const HatchStroke& s : strokes) {
            EXPECT_NEAR(s.y2 - s.y1, s.x2 - s.x1, 1e-4) << "rises at 45 degrees";
            EXPECT_FALSE(leaves(box, s));
            GRAPH_SPOOL_RECORD r;
            r.SPOOL_KIND = "L", r.SPOOL_X1 = s.x1, r.SPOOL_Y1 = s.y1, r.SPOOL_X2 = s.x2, r.SPOOL_Y2 = s.y2, r.SPOOL_COLOUR = 9;
            for (const std::string& line : spool_lines(r)) expected.push_back(line);
        }
        P_BHATCH(c.x, c.y, c.w, c.h, 3, 2);
    }
    P_CLOSE();
    EXPECT_EQ(file_lines(GRAPH_SPOOL_FILE), expected) << "only the hatch lines, in line style 0";
}

TEST_F(Hatching, MarksInAStaggeredGridOfWholePitch) {
    Polygon box{{3, 1}, {9, 1}, {9, 19.5f}, {3, 19.5f}};
    P_MHATCH(box.x, box.y, box.n(), 2.7f, 99, 0.5f, 1);  // 99: a dot per mark
    EXPECT_EQ(box.x[5], 3);
    std::vector<std::pair<double, double>> at;
    for (const auto& op : circles()) at.emplace_back(op.x1, op.y1);
    std::vector<std::pair<double, double>> expected;
    const std::pair<float, std::vector<float>> columns[] = {{4, {6, 10, 14, 18}}, {6, {4, 8, 12, 16}}, {8, {6, 10, 14, 18}}};
    for (const auto& [x, rows] : columns)
        for (float y : rows) {
            float px, py;
            P_TODIS(x, y, px, py);
            expected.emplace_back(px, py);
        }
    EXPECT_EQ(at, expected);
}

TEST_F(Hatching, MarkColumnsOfAPolygonOnThePaperStopShortOf280) {
    Polygon box{{270, 1}, {289, 1}, {289, 17}, {270, 17}};
    P_MHATCH(box.x, box.y, box.n(), 4, 99, 0.5f, 1);
    std::vector<double> columns;
    for (const auto& op : circles()) columns.push_back(op.x1);
    float px4, px8, py;
    P_TODIS(272, 0, px4, py);
    P_TODIS(276, 0, px8, py);
    EXPECT_EQ(columns, (std::vector<double>{px4, px8, px8})) << "y = 12 at x = 272, 8 and 16 at x = 276, none beyond";
}

TEST_F(Hatching, MarkColumnsTouchingAVertexAreNotCounted) {
    // The diamond's left tip at x = 2 meets the column at one point only.
    Polygon diamond{{2, 20}, {12, 0}, {22, 20}, {12, 40}};
    P_MHATCH(diamond.x, diamond.y, diamond.n(), 2, 99, 0.5f, 1);
    float px, py;
    P_TODIS(4, 18, px, py);
    ASSERT_FALSE(circles().empty());
    EXPECT_EQ(circles()[0].x1, px) << "the first counted column at x = 4 takes the odd rows";
    EXPECT_EQ(circles()[0].y1, py);
}

// Hatched boxes as a chart's columnar section shows them, beside a box hatched at 45
// degrees, a U and a star; saved to $TAVRO_HATCHING_SHEET when that names a file.
TEST_F(Hatching, SampleSheet) {
    P_OPEN("CONS:");
    const auto hatch = [](Polygon p, float spacing, std::initializer_list<float> angles, int pen) {
        for (float angle : angles) P_AHATCH(p.x, p.y, p.n(), spacing, angle, 0, pen);
    };
    P_BOX(20, 40, 60, 220, 0, 7);
    for (float top : {220.f, 160.f, 100.f}) {
        P_LINE(20, top - 60, 60, top - 60, 0, 7);
        if (top == 160) continue;
        hatch(mesh_strip(20, 21.5f, top, top - 60), 0.5f, {20, 160}, 7);
        hatch(mesh_strip(58.5f, 60, top, top - 60), 0.5f, {20, 160}, 7);
    }
    hatch(mesh_strip(80, 160, 220, 140), 4, {20, 160}, 3);
    P_BOX(80, 140, 160, 220, 0, 7);
    P_BHATCH(80, 40, 80, 80, 3, 2);
    P_BOX(80, 40, 160, 120, 0, 2);
    hatch({{180, 40}, {260, 40}, {260, 120}, {235, 120}, {235, 65}, {205, 65}, {205, 120}, {180, 120}}, 2, {30}, 3);
    Polygon star{{320, 80}, {332, 120}, {370, 125}, {338, 145}, {350, 185},
                 {320, 160}, {290, 185}, {302, 145}, {270, 125}, {308, 120}};
    hatch(star, 2, {60}, 5);
    P_MHATCH(star.x, star.y, star.n(), 6, 2, 1, 6);
    EXPECT_GT(lines().size(), 1000u);
    if (const char* file = std::getenv("TAVRO_HATCHING_SHEET"); file && *file) platform::screen().save_png(file);
    P_CLOSE();
}

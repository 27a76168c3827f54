#include "plot/marks.h"

#include <cmath>

#include "plot/spool.h"
#include "plot_fixture.h"

using namespace plot;

namespace {

class Marks : public PlotTest {
protected:
    // Ends of every line record, in drawing order, as (x1, y1, x2, y2).
    static std::vector<std::array<float, 4>> spooled_lines() {
        const auto all = file_lines(GRAPH_SPOOL_FILE);
        std::vector<std::array<float, 4>> out;
        for (std::size_t i = 1; i + 4 < all.size(); i += 5) {
            if (all[i] != "\"L\"") continue;
            std::array<float, 4> v{};
            std::sscanf(all[i + 1].c_str(), "%f,%f,%f,%f", &v[0], &v[1], &v[2], &v[3]);
            out.push_back(v);
        }
        return out;
    }
};

}  // namespace

TEST_F(Marks, PrimitivesAndPensByType) {
    struct Case {
        int type;
        int lines, circles;
        int circle_colour;  // for pen 4 (colour 5); -1 none
    };
    const Case cases[] = {
        {0, 0, 1, 3},   {1, 4, 0, -1},  {2, 3, 0, -1},  {3, 2, 0, -1},  {4, 10, 0, -1}, {5, 2, 0, -1},
        {6, 4, 0, -1},  {7, 3, 0, -1},  {8, 0, 2, 5},   {9, 4, 0, -1},  {10, 0, 1, 5},  {11, 4, 0, -1},
        {12, 14, 0, -1}, {13, 2, 0, -1}, {14, 2, 0, -1}, {15, 4, 0, -1}, {16, 0, 2, 5},  {17, 6, 0, -1},
        {18, 0, 1, 3},  {22, 3, 0, -1}, {33, 2, 0, -1}, {19, 0, 1, 5},  {21, 0, 1, 5},  {23, 0, 1, 5},
        {34, 0, 1, 5},  {-1, 0, 1, 5},
    };
    for (float size : {0.8f, 0.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << " size " << size);
            forget_ops();
            P_MARK(100, 100, size, c.type, 4);
            EXPECT_EQ(lines().size(), static_cast<std::size_t>(c.lines));
            const auto cs = circles();
            ASSERT_EQ(cs.size(), static_cast<std::size_t>(c.circles));
            for (const auto& op : lines()) EXPECT_EQ(op.colour, 5);
            for (const auto& op : cs) EXPECT_EQ(op.colour, c.circle_colour);
        }
    }
}

TEST_F(Marks, DotAndSmallCircleSizes) {
    P_OPEN("PRINTER");
    P_MARK(10, 20, 5, 0, 3);
    P_MARK(10, 20, 5, 18, 3);
    P_MARK(10, 20, 5, 40, 3);
    P_MARK(10, 20, 5, 16, 3);
    const auto all = file_lines(GRAPH_SPOOL_FILE);
    ASSERT_EQ(all.size(), 1u + 5 * 5);
    EXPECT_EQ(all[3], ".1,3,0,0") << "type 0: 0.1 mm in pen 1";
    EXPECT_EQ(all[8], "1,3,0,0") << "type 18: 0.2 x size in pen 1";
    EXPECT_EQ(all[13], ".1,11,0,0") << "an unknown type: 0.1 mm in its pen";
    EXPECT_EQ(all[17], "7.5,20,.5,1") << "wave: left half above";
    EXPECT_EQ(all[18], "2.5,11,0,0");
    EXPECT_EQ(all[22], "12.5,20,0,.5") << "wave: right half below";
}

TEST_F(Marks, SquareInEachAxisMode) {
    using Lines = std::vector<std::array<float, 4>>;
    const Lines plain = {{9.3f, 20.7f, 9.3f, 19.3f},
                         {9.3f, 19.3f, 10.7f, 19.3f},
                         {10.7f, 19.3f, 10.7f, 20.7f},
                         {10.7f, 20.7f, 9.3f, 20.7f}};
    const Lines tall = {{9.3f, 21.4f, 9.3f, 18.6f},
                        {9.3f, 18.6f, 10.7f, 18.6f},
                        {10.7f, 18.6f, 10.7f, 21.4f},
                        {10.7f, 21.4f, 9.3f, 21.4f}};
    struct Case {
        const char* axis;
        float scale_x, scale_y;
        const Lines& want;
    };
    const Case cases[] = {{"Y", 2, 1, plain}, {"N", 2, 1, plain}, {"", 2, 1, plain},
                          {"C", 2, 1, tall},  {"C", 2, 0, plain}};  // a zero y factor counts as 1
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.axis << "' " << c.scale_x << "/" << c.scale_y);
        common::PLOT_AXIS = c.axis;
        common::COL_SCALEX = c.scale_x;
        common::COL_SCALEY = c.scale_y;
        P_OPEN("PRINTER");
        float size = 1;
        P_MARK(10, 20, size, 1, 2);
        EXPECT_EQ(size, 1);
        P_MARK(10, 20, 1, 10, 2);
        const Lines got = spooled_lines();
        ASSERT_EQ(got.size(), 4u);
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[i][k], c.want[i][k], 1e-5) << i << "," << k;
        EXPECT_EQ(file_lines(GRAPH_SPOOL_FILE).back(), "0,0");
        EXPECT_EQ(file_lines(GRAPH_SPOOL_FILE)[23], "1,9,0,0") << "the circle keeps radius s";
    }
}

TEST_F(Marks, StarRunsAnticlockwiseFromEighteenDegrees) {
    P_OPEN("PRINTER");
    P_MARK(50, 60, 2, 4, 1);
    const auto got = spooled_lines();
    ASSERT_EQ(got.size(), 10u);
    const double deg = M_PI / 180, R = 1.6, r = R * std::sin(18 * deg) / std::sin(54 * deg);
    // The spool holds six digits.
    EXPECT_NEAR(got[0][0], 50 + R * std::cos(18 * deg), 1e-4);
    EXPECT_NEAR(got[0][1], 60 + R * std::sin(18 * deg), 1e-4);
    EXPECT_NEAR(got[0][2], 50 + r * std::cos(54 * deg), 1e-4);
    EXPECT_NEAR(got[0][3], 60 + r * std::sin(54 * deg), 1e-4);
    EXPECT_NEAR(got[1][2], 50, 1e-4) << "to the top point";
    EXPECT_NEAR(got[1][3], 61.6, 1e-4);
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(got[i][0], got[i - 1][2]) << "joined " << i;
        EXPECT_EQ(got[i][1], got[i - 1][3]) << "joined " << i;
    }
    EXPECT_NEAR(got[9][2], got[0][0], 1e-4) << "closes by the accumulated step";
    EXPECT_NEAR(got[9][3], got[0][1], 1e-4);
}

TEST_F(Marks, ApexOnThePoint) {
    P_OPEN("PRINTER");
    P_MARK(10, 20, 1, 22, 1);
    P_MARK(10, 20, 1, 17, 1);
    const auto got = spooled_lines();
    ASSERT_EQ(got.size(), 9u);
    EXPECT_EQ(got[0][0], 10);
    EXPECT_EQ(got[0][1], 20);
    EXPECT_EQ(got[2][2], 10);
    EXPECT_EQ(got[2][3], 20);
    EXPECT_NEAR(got[1][1], 20.8, 1e-5);
    EXPECT_EQ(got[6][0], 10) << "type 17's triangle";
    EXPECT_EQ(got[6][1], 20);
    EXPECT_NEAR(got[7][1], 20.7, 1e-5);
    EXPECT_NEAR(got[5][1], 19.6, 1e-5) << "the lowest bar";
}

// Marks of size 4 at (100, 100) in landscape: the point is pixel (290, 350); the
// offset 2.8 mm reaches pixels 282 and 297 (97.2 as SINGLE lies just below 97.2).
TEST_F(Marks, FiguresAtKnownPixels) {
    struct Case {
        int type;
        std::vector<std::pair<int, int>> set, clear;
    };
    const Case cases[] = {
        {1,
         {{282, 342}, {297, 357}, {282, 357}, {297, 342}, {290, 342}, {282, 350}, {297, 350}, {290, 357}},
         {{290, 350}, {281, 350}, {285, 345}}},
        {3, {{282, 342}, {297, 357}, {282, 357}, {297, 342}, {290, 350}}, {{290, 342}, {282, 350}}},
        {5, {{290, 342}, {290, 357}, {282, 350}, {297, 350}, {290, 350}}, {{285, 345}, {282, 342}}},
        {9, {{290, 342}, {282, 350}, {290, 357}, {297, 350}}, {{290, 350}, {282, 342}}},
        {10, {{300, 350}, {280, 350}, {290, 340}, {290, 360}}, {{290, 350}, {295, 350}}},
        {13, {{282, 342}, {282, 357}, {297, 357}, {290, 357}}, {{297, 342}, {290, 350}}},
        {22, {{290, 350}, {282, 342}, {297, 342}, {290, 342}}, {{290, 346}, {290, 351}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        platform::use_headless();
        P_MARK(100, 100, 4, c.type, 3);
        const auto& g = platform::screen().graphics();
        for (auto [x, y] : c.set) EXPECT_EQ(g.colour_at(x, y), 11) << x << "," << y;
        for (auto [x, y] : c.clear) EXPECT_EQ(g.colour_at(x, y), 0) << x << "," << y;
    }
}

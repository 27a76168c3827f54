#include "platform/graphics_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/failure.h"
#include "platform/palette.h"
#include "platform/screen.h"

using namespace platform;

namespace {

// Every pixel of colour `c` in a square around (cx, cy).
std::vector<std::pair<int, int>> pixels_of(const GraphicsLayer& g, int c, int cx, int cy, int reach) {
    std::vector<std::pair<int, int>> out;
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x)
            if (g.colour_at(x, y) == c) out.emplace_back(x, y);
    return out;
}

}  // namespace

TEST(Graphics, FilledBoxCoversBothCornersWhicheverWayGiven) {
    GraphicsLayer g;
    g.filled_box(13, 22, 10, 20, 5);
    for (int y = 18; y <= 24; ++y)
        for (int x = 8; x <= 15; ++x)
            EXPECT_EQ(g.colour_at(x, y), (x >= 10 && x <= 13 && y >= 20 && y <= 22) ? 5 : 0) << x << "," << y;
}

TEST(Graphics, RealCoordinatesRoundToTheNearestPixel) {
    GraphicsLayer g;
    g.filled_box(2.54, 3.04, 5.49, 5.5, 9);
    EXPECT_EQ(g.colour_at(3, 3), 9);
    EXPECT_EQ(g.colour_at(2, 3), 0);
    EXPECT_EQ(g.colour_at(5, 6), 9);
    EXPECT_EQ(g.colour_at(6, 6), 0);
}

TEST(Graphics, SolidLineIncludesBothEnds) {
    GraphicsLayer g;
    g.line(10, 50, 20, 50, 15);
    g.line(30, 10, 30, 15, 15);
    for (int x = 8; x <= 22; ++x) EXPECT_EQ(g.colour_at(x, 50), (x >= 10 && x <= 20) ? 15 : 0) << x;
    EXPECT_EQ(g.colour_at(10, 49), 0);
    EXPECT_EQ(g.colour_at(10, 51), 0);
    for (int y = 8; y <= 17; ++y) EXPECT_EQ(g.colour_at(30, y), (y >= 10 && y <= 15) ? 15 : 0) << y;
    g.line(0, 0, 40, 40, 15);  // diagonal: one pixel per column
    for (int x = 1; x < 40; ++x) EXPECT_EQ(g.colour_at(x, x), 15) << x;
}

TEST(Graphics, DashStylesFollowTheirPatterns) {
    struct Case {
        int dash;
        const char* pattern;  // one period, '#' drawn
    };
    const Case cases[] = {
        {dash_solid, "#"},
        {dash_dashed, "##################......"},
        {dash_dotted, "###..."},
        {dash_dash_dot, "#########......###......"},
        {dash_dash_dot_dot, "#########...###...###..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dash);
        GraphicsLayer g;
        g.line(0, 100, 199, 100, 4, c.dash);
        std::string got, want;
        std::string period = c.pattern;
        for (int x = 0; x < 96; ++x) {
            got += g.colour_at(x, 100) == 4 ? '#' : '.';
            want += period[x % period.size()];
        }
        EXPECT_EQ(got, want);
    }
}

TEST(Graphics, LineReachingFarOffTheLayerKeepsItsSlope) {
    GraphicsLayer g;
    g.line(100, 100, 1e7, 100 + (1e7 - 100) * 0.5, 5);  // slope 1/2, far end 10 million px away
    for (int x = 100; x < 1028; x += 50) EXPECT_EQ(g.colour_at(x, 100 + (x - 100) / 2), 5) << x;
    EXPECT_EQ(g.colour_at(300, 300), 0);
    GraphicsLayer h;
    h.line(-1e300, 300, 1e300, 300, 5);
    for (int x : {0, 500, 1027}) EXPECT_EQ(h.colour_at(x, 300), 5) << x;
    EXPECT_EQ(h.colour_at(500, 0), 0);
}

TEST(Graphics, ZeroLengthLineIsItsOnePixel) {
    for (int dash = dash_solid; dash <= dash_dash_dot_dot; ++dash) {
        SCOPED_TRACE(dash);
        GraphicsLayer g;
        g.line(50.2, 60, 49.8, 60.4, 5, dash);
        EXPECT_EQ(pixels_of(g, 5, 50, 60, 3), (std::vector<std::pair<int, int>>{{50, 60}}));
    }
}

TEST(Graphics, OutlineBoxDrawsOnlyItsEdges) {
    GraphicsLayer g;
    g.box(10, 10, 30, 20, 11);
    EXPECT_EQ(g.colour_at(10, 10), 11);
    EXPECT_EQ(g.colour_at(30, 20), 11);
    EXPECT_EQ(g.colour_at(20, 10), 11);
    EXPECT_EQ(g.colour_at(10, 15), 11);
    EXPECT_EQ(g.colour_at(30, 15), 11);
    EXPECT_EQ(g.colour_at(20, 15), 0);
    EXPECT_EQ(g.colour_at(31, 15), 0);
    EXPECT_EQ(g.colour_at(20, 21), 0);
}

TEST(Graphics, CirclesAndArcsRunClockwiseFromPlusX) {
    const int cx = 200, cy = 200, r = 40;
    struct Case {
        double start, end;
        std::function<bool(int, int)> inside;  // where every drawn pixel must lie
        std::vector<std::pair<int, int>> drawn;  // pixels that must be drawn
    };
    const Case cases[] = {
        // .25 is straight down on the screen, .5 to the left: the lower-left quarter.
        {.25, .5, [](int x, int y) { return x <= cx && y >= cy; }, {{cx, cy + r}, {cx - r, cy}, {cx - 28, cy + 28}}},
        // 1 counts as 0: from the left over the top to the right.
        {.5, 1, [](int, int y) { return y <= cy; }, {{cx - r, cy}, {cx, cy - r}, {cx + r, cy}}},
        {0, .5, [](int, int y) { return y >= cy; }, {{cx + r, cy}, {cx, cy + r}, {cx - r, cy}}},
        // Start after end wraps through 0.
        {.75, .25, [](int x, int) { return x >= cx; }, {{cx, cy - r}, {cx + r, cy}, {cx, cy + r}}},
        // Equal fractions: the full circle.
        {.3, .3, [](int, int) { return true; }, {{cx + r, cy}, {cx, cy + r}, {cx - r, cy}, {cx, cy - r}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.end));
        GraphicsLayer g;
        g.circle(cx, cy, r, 13, 1, c.start, c.end);
        auto drawn = pixels_of(g, 13, cx, cy, r + 3);
        EXPECT_GT(drawn.size(), 40u);
        for (auto [x, y] : drawn) {
            EXPECT_TRUE(c.inside(x, y)) << x << "," << y;
            double d = std::hypot(x - cx, y - cy);
            EXPECT_NEAR(d, r, 1.0) << x << "," << y;
        }
        for (auto [x, y] : c.drawn) EXPECT_EQ(g.colour_at(x, y), 13) << x << "," << y;
    }
}

TEST(Graphics, HugeCirclesAreDrawnWhereTheyCrossTheLayer) {
    GraphicsLayer g;
    g.circle(500, -3e6, 3e6 + 300, 5);  // its lowest point is (500, 300)
    for (int x : {0, 500, 1027}) EXPECT_EQ(g.colour_at(x, 300), 5) << x;
    EXPECT_EQ(g.colour_at(500, 0), 0);
    EXPECT_EQ(g.colour_at(500, 301), 0);
    g.circle(1e300, -1e300, 100, 6);  // far away
    g.circle(500, 400, 1e300, 6);     // the layer lies inside it
    g.circle(500, 400, 1e9, 6, 1, .1, .2);
    for (int y = 0; y < 768; y += 1)
        for (int x = 0; x < 1028; x += 1) ASSERT_NE(g.colour_at(x, y), 6) << x << "," << y;
}

TEST(Graphics, AspectFlattensTheCircle) {
    GraphicsLayer g;
    g.circle(100, 100, 40, 9, 0.5);  // 40 wide, 20 high
    EXPECT_EQ(g.colour_at(140, 100), 9);
    EXPECT_EQ(g.colour_at(100, 120), 9);
    EXPECT_EQ(g.colour_at(100, 140), 0);
    GraphicsLayer h;
    h.circle(100, 100, 40, 9, 2);  // 20 wide, 40 high
    EXPECT_EQ(h.colour_at(120, 100), 9);
    EXPECT_EQ(h.colour_at(100, 140), 9);
    EXPECT_EQ(h.colour_at(140, 100), 0);
    GraphicsLayer dot;
    dot.circle(50, 50, 0, 9);
    EXPECT_EQ(dot.colour_at(50, 50), 9);
}

TEST(Graphics, PaletteHasTheSixteenWindowColours) {
    const Rgb expected[16] = {
        {0, 0, 0},     {128, 128, 128}, {0, 0, 128},   {0, 0, 255},     {128, 0, 0},   {255, 0, 0},
        {128, 0, 128}, {255, 0, 255},   {0, 128, 0},   {0, 255, 0},     {0, 128, 128}, {0, 255, 255},
        {128, 128, 0}, {255, 255, 0},   {192, 192, 192}, {255, 255, 255},
    };
    use_headless();
    Screen& s = screen();
    for (int c = 0; c < 16; ++c) s.filled_box(c * 10, 500, c * 10 + 9, 509, c);
    for (int c = 0; c < 16; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(s.pixel(c * 10 + 5, 505), expected[c]);
        EXPECT_EQ(s.graphics().colour_at(c * 10 + 5, 505), c);
    }
}

TEST(Graphics, GraphicTextDrawsGlyphsFromItsTopLeftCorner) {
    GraphicsLayer g;
    g.filled_box(0, 0, 100, 100, 13);
    g.text(10, 20, "A表", 0);
    auto drawn = pixels_of(g, 0, 50, 50, 50);
    ASSERT_FALSE(drawn.empty());
    bool in_second = false;
    for (auto [x, y] : drawn) {
        EXPECT_TRUE(x >= 10 && x < 34 && y >= 20 && y < 36) << x << "," << y;
        in_second |= x >= 18;
    }
    EXPECT_TRUE(in_second);
    // The box colour stays between the strokes.
    EXPECT_EQ(g.colour_at(10, 20), 13);

    GraphicsLayer big;
    big.text(0, 0, "W", 15, 2, 3);
    int max_x = 0, max_y = 0;
    for (auto [x, y] : pixels_of(big, 15, 30, 30, 30)) {
        max_x = std::max(max_x, x);
        max_y = std::max(max_y, y);
    }
    EXPECT_GT(max_x, 8);
    EXPECT_LT(max_x, 16);
    EXPECT_GT(max_y, 16);
    EXPECT_LT(max_y, 48);
}

TEST(Graphics, BadArgumentsFail) {
    GraphicsLayer g;
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"line colour 16", [&] { g.line(0, 0, 1, 1, 16); }},
        {"box colour -1", [&] { g.box(0, 0, 1, 1, -1); }},
        {"filled box colour 16", [&] { g.filled_box(0, 0, 1, 1, 16); }},
        {"circle colour 16", [&] { g.circle(5, 5, 1, 16); }},
        {"text colour 16", [&] { g.text(0, 0, "A", 16); }},
        {"dash style 5", [&] { g.line(0, 0, 1, 1, 1, 5); }},
        {"negative radius", [&] { g.circle(5, 5, -1, 1); }},
        {"negative aspect", [&] { g.circle(5, 5, 1, 1, -0.5); }},
        {"start below 0", [&] { g.circle(5, 5, 1, 1, 1, -0.01, 0.5); }},
        {"end above 1", [&] { g.circle(5, 5, 1, 1, 1, 0, 1.01); }},
        {"not a number", [&] { g.line(NAN, 0, 1, 1, 1); }},
    };
    for (const auto& [what, call] : cases) EXPECT_THROW(call(), Failure) << what;
    EXPECT_NO_THROW(g.circle(5, 5, 1, 1, 1, 0, 1));
    EXPECT_NO_THROW(g.line(-5000, -5000, 5000, 5000, 1));  // off the layer is fine
}

// Nothing drawn is colour 0 everywhere, before the first drawing and after a clear; the
// window's image shows it so.
TEST(Graphics, ClearedLayerIsColourZeroAndComposesSo) {
    use_headless();
    Screen& s = screen();
    EXPECT_TRUE(s.graphics().blank());
    EXPECT_EQ(s.graphics().colour_at(500, 400), 0);
    EXPECT_EQ(s.pixel(500, 400), graphics_palette[0]);
    s.filled_box(490, 390, 510, 410, 12);
    EXPECT_FALSE(s.graphics().blank());
    EXPECT_EQ(s.pixel(500, 400), graphics_palette[12]);
    s.cls();
    EXPECT_TRUE(s.graphics().blank());
    EXPECT_EQ(s.graphics().colour_at(500, 400), 0);
    EXPECT_EQ(s.pixel(500, 400), graphics_palette[0]);
    s.line(0, 0, 1027, 0, 9);  // drawn again on the cleared pixels
    EXPECT_EQ(s.graphics().colour_at(500, 400), 0);
    EXPECT_EQ(s.graphics().colour_at(500, 0), 9);
    EXPECT_EQ(s.pixel(500, 400), graphics_palette[0]);
}

TEST(Graphics, OperationsAreLoggedForTests) {
    GraphicsLayer g;
    g.filled_box(38, 396, 86, 414, 13);
    g.line(0, 0, 10, 0, 5, dash_dashed);
    g.box(1, 2, 3.5, 4, 0);
    g.circle(50, 50, 20, 4, 1, .25, .5);
    g.text(40, 397, "前頁", 0);
    g.clear();
    std::vector<std::string> got;
    for (const auto& op : g.log()) got.push_back(op.describe());
    EXPECT_EQ(got, (std::vector<std::string>{
                       "filled_box 38,396 86,414 c13",
                       "line 0,0 10,0 c5 dash1",
                       "box 1,2 3.5,4 c0",
                       "circle 50,50 r20 c4 a1 .25-.5",
                       "text 40,397 c0 x1,1 \"前頁\"",
                       "clear",
                   }));
    g.clear_log();
    EXPECT_TRUE(g.log().empty());
    g.set_logging(false);  // as the real window runs: drawing leaves no trace in memory
    g.line(0, 0, 10, 0, 5);
    g.clear();
    EXPECT_TRUE(g.log().empty());
    EXPECT_EQ(g.colour_at(5, 0), 0);
    g.set_logging(true);
}

#include "plot/primitives.h"

#include <cstdio>
#include <cstdlib>

#include "plot/spline.h"
#include "plot/spool.h"
#include "plot_fixture.h"

using namespace plot;
using platform::GraphicsOp;

using Primitives = PlotTest;

TEST_F(Primitives, PenColoursInThePreview) {
    struct Case {
        int pen;
        int line_colour;    // P_LINE, P_BOX
        int circle_colour;  // P_LINEC, P_CIRCLE
    };
    const Case cases[] = {{0, 15, 15}, {1, 3, 3},  {2, 9, 9},  {3, 11, 11}, {4, 5, 5},
                          {5, 7, 7},   {6, 13, 13}, {7, 15, 15}, {8, 8, 0},   {9, 8, 0},  {-1, 8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pen);
        forget_ops();
        P_LINE(0, 0, 10, 0, 0, c.pen);
        P_LINEC(0, 0, 10, 0, c.pen);
        P_CIRCLE(50, 50, 2, 0, 360, 0, c.pen);
        P_BOX(0, 0, 10, 10, 0, c.pen);
        const auto l = lines();
        ASSERT_EQ(l.size(), 6u);
        EXPECT_EQ(l[0].colour, c.line_colour);
        EXPECT_EQ(l[1].colour, c.circle_colour);
        EXPECT_EQ(l[2].colour, c.line_colour);
        EXPECT_EQ(circles().at(0).colour, c.circle_colour);
    }
}

TEST_F(Primitives, LineStylesInThePreviewAndOnTheDevice) {
    struct Case {
        int style;
        int dash;  // -1: no preview line
    };
    const Case cases[] = {{0, platform::dash_solid},  {1, platform::dash_dotted},       {2, platform::dash_dashed},
                          {3, platform::dash_dash_dot}, {4, platform::dash_dash_dot_dot}, {5, platform::dash_dotted},
                          {6, platform::dash_dotted}, {7, -1},                           {-1, -1}};
    P_OPEN("PRINTER");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        forget_ops();
        P_LINE(0, 0, 10, 0, c.style, 1);
        const auto l = lines();
        if (c.dash < 0) {
            EXPECT_TRUE(l.empty());
        } else {
            ASSERT_EQ(l.size(), 1u);
            EXPECT_EQ(l[0].dash, c.dash);
        }
        forget_ops();
        P_CIRCLE(10, 10, 1, 0, 360, c.style, 1);
        EXPECT_EQ(circles().size(), 1u) << "circles are always solid";
    }
    const auto all = file_lines(GRAPH_SPOOL_FILE);
    EXPECT_EQ(all[1 + 5 * 4 + 4], "2,0") << "the spool keeps the style";
    EXPECT_EQ(all.size(), 1 + 5 * 2 * std::size(cases));
    EXPECT_EQ(all[all.size() - 6], "-1,0");
}

TEST_F(Primitives, DashedBlueLineAtKnownPixels) {
    P_LINE(0, 0, 10, 0, 2, 1);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0].describe(), "line 40,600 65,600 c3 dash1");
    EXPECT_EQ(platform::screen().pixel(40, 600), (platform::Rgb{0, 0, 255}));
}

TEST_F(Primitives, CirclePreview) {
    struct Case {
        const char* axis;
        float r, start, end;
        double radius, from, to;  // radius -1: nothing drawn
    };
    const Case cases[] = {
        {"N", 1.3f, 0, 360, 3, 0, 1},       // floor of 3.25
        {"N", 4, 0, 180, 10, .5, 1},        // the upper half
        {"N", 4, 180, 360, 10, 0, .5},      // the lower half
        {"N", 4, 90, 180, 10, .5, .75},
        {"Y", 4, 0, 360, 6, 0, 1},          // 1.5, not 1.75
        {"C", 4, 0, 360, 6, 0, 1},
        {"N", -1, 0, 360, -1, 0, 0},        // a negative radius draws nothing
        {"N", 4, -90, 90, 10, .75, .25},    // angles reduced modulo 360
        {"N", 4, 0, 720, 10, 1, 1},
        {"N", 0, 0, 360, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.axis << " r " << c.r << " " << c.start << ".." << c.end);
        common::PLOT_AXIS = c.axis;
        forget_ops();
        P_CIRCLE(20, 30, c.r, c.start, c.end, 0, 2);
        const auto drawn = circles();
        if (c.radius < 0) {
            EXPECT_TRUE(drawn.empty());
            continue;
        }
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].x2, c.radius);
        EXPECT_EQ(drawn[0].start, c.from);
        EXPECT_EQ(drawn[0].end, c.to);
        EXPECT_EQ(drawn[0].colour, 9);
    }
}

TEST_F(Primitives, OutOfRangeCircleStillReachesTheDevice) {
    P_OPEN("PRINTER");
    P_CIRCLE(20, 30, -2, -90, 90, 0, 1);
    const auto all = file_lines(GRAPH_SPOOL_FILE);
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[2], "20,30,.75,1.25");
    EXPECT_EQ(all[3], "-2,3,0,0");
}

namespace {

// Entity type and points of each entity of a DXF file, read by ezdxf.
std::string dxf_entities(const std::string& file) {
    const char* source = std::getenv("TAVRO_SOURCE_DIR");
    if (!source) return "TAVRO_SOURCE_DIR unset";
    const std::string command = "/usr/bin/python3 '" + std::string(source) + "/tests/plot/dxf_entities.py' '" +
                                platform::os_path(file) + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "cannot run python3";
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, pipe)) out += buf;
    return pclose(pipe) == 0 ? out : "ezdxf failed: " + out;
}

}  // namespace

// The four edges of a box on DXF join into one closed polyline; the line style goes to
// the device even where the preview has no line for it.
TEST_F(Primitives, BoxOnDxfIsOnePolyline) {
    P_OPEN("DXF");
    P_BOX(10, 20, 30.5f, 40, 0, 1);
    P_LINE(50, 50, 60, 50, 7, 2);
    P_CIRCLE(70, 80, 2, 0, 90, 1, 3);
    EXPECT_EQ(lines().size(), 4u) << "style 7 has no preview line";
    P_CLOSE();
    EXPECT_EQ(dxf_entities("PLOT.dxf"),
              "LWPOLYLINE 5 CONTINUOUS (10,20) (30.5,20) (30.5,40) (10,40) (10,20)\n"
              "ARC 4 DOT (70,80) 2 0-90\n"
              "LWPOLYLINE 3 CONTINUOUS (50,50) (60,50)\n");  // an unknown style draws solid
}

TEST_F(Primitives, PenWeightOutsideThePrinter) {
    for (const char* device : {"CONS:", "", "XDF", "DXF"}) {
        SCOPED_TRACE(device);
        P_OPEN(device);
        P_PEN(2);
        EXPECT_EQ(common::PEN_GROUP, 2);
        P_PEN(0);
        EXPECT_EQ(common::PEN_GROUP, 0);
        P_CLOSE();
    }
}

namespace {

// Line 2 (the ends) of each spool record.
std::vector<std::string> spooled_ends(const std::vector<std::string>& file) {
    std::vector<std::string> out;
    for (std::size_t i = 2; i < file.size(); i += 5) out.push_back(file[i]);
    return out;
}

std::string ends(float x1, float y1, float x2, float y2) {
    return platform::Record().number(x1).number(y1).number(x2).number(y2).str();
}

}  // namespace

TEST_F(Primitives, SplineInMillimetrePieces) {
    P_OPEN("PRINTER");
    Singles x{0, 0, 2.5f, 5}, y{0, 1, 3, 2};
    int n = 3;
    P_SPLINE(x, y, n, 0, 1);
    std::vector<std::string> want;
    float x0 = 0, y0 = 1;
    for (float xe : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
        float ye = -99, status = -1;
        PP_SPLINT(x, y, 3, xe, ye, status);
        ASSERT_EQ(status, 0);
        want.push_back(ends(x0, y0, xe, ye));
        x0 = xe;
        y0 = ye;
    }
    EXPECT_EQ(spooled_ends(file_lines(GRAPH_SPOOL_FILE)), want);
    EXPECT_NEAR(y0, 2, 1e-6) << "ends on the last point";
}

TEST_F(Primitives, SplinePointsComeBackSortedWithoutRepeats) {
    Singles x{-1, 5, 2.5f, 2.5f, 0, 9}, y{-1, 1, 2, 2, 3, 9};
    int n = 4;
    P_SPLINE(x, y, n, 0, 1);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(x, (Singles{-1, 0, 2.5f, 5, 5, 9}));
    EXPECT_EQ(y, (Singles{-1, 3, 2, 1, 1, 9}));
}

// Points the spline cannot take are joined by straight lines.
TEST_F(Primitives, SplineFallsBackToStraightLines) {
    struct Case {
        const char* what;
        Singles x, y;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"one point", {0, 4}, {0, 1}, {}},
        {"two points", {0, 6, 2}, {0, 1, 3}, {ends(2, 3, 6, 1)}},
        {"equal x", {0, 1, 3, 1, 4}, {0, 0, 5, 2, 1}, {ends(1, 0, 1, 2), ends(1, 2, 3, 5), ends(3, 5, 4, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        P_OPEN("PRINTER");
        Singles x = c.x, y = c.y;
        int n = static_cast<int>(x.size()) - 1;
        P_SPLINE(x, y, n, 0, 1);
        EXPECT_EQ(spooled_ends(file_lines(GRAPH_SPOOL_FILE)), c.want);
    }
}

// Where 1 mm is lost in the size of x the curve still ends, in one piece.
TEST_F(Primitives, SplineAtHugeXEnds) {
    P_OPEN("PRINTER");
    Singles x{0, 1e8f, 1e8f + 8, 1e8f + 16}, y{0, 0, 1, 0};
    int n = 3;
    P_SPLINE(x, y, n, 0, 1);
    EXPECT_EQ(spooled_ends(file_lines(GRAPH_SPOOL_FILE)), std::vector<std::string>{ends(1e8f, 0, 1e8f + 16, 0)});
}

// An arc's turn fractions are 1 - angle / 360 with each step in single precision, in the
// spool and the preview alike: an arc ending at 359 degrees spools 2.77776E-03, and every
// angle at 0.01 degree steps agrees with the step-by-step computation.
TEST_F(Primitives, ArcFractionsAreFormedInSinglePrecisionSteps) {
    auto fraction = [](float degrees) {
        const float part = degrees / 360.0f;
        return 1.0f - part;
    };
    P_OPEN("PRINTER");
    P_CIRCLE(0, 0, 1, 0, 359, 0, 0);
    EXPECT_EQ(file_lines(GRAPH_SPOOL_FILE)[2], "0,0,2.77776E-03,1");

    P_OPEN("PRINTER");
    forget_ops();
    std::vector<float> angles;
    for (int k = 0; k <= 36000; ++k) angles.push_back(static_cast<float>(k) / 100.0f);
    for (float a : angles) P_CIRCLE(0, 0, 1, a, a, 0, 0);
    const auto drawn = circles();
    ASSERT_EQ(drawn.size(), angles.size());
    open_spool_input(1);
    GRAPH_SPOOL_RECORD r;
    int differing = 0;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const float want = fraction(angles[i]);
        ASSERT_TRUE(read_spool_record(1, r));
        GRAPH_SPOOL_RECORD expected = r;
        expected.SPOOL_X2 = expected.SPOOL_Y2 = want;
        if (spool_lines(r)[1] != spool_lines(expected)[1] || drawn[i].start != want || drawn[i].end != want) {
            ADD_FAILURE() << angles[i] << " degrees: " << spool_lines(r)[1] << ", preview " << drawn[i].start;
            if (++differing == 5) break;
        }
    }
    platform::close_file(1);
}

#include "plot/device.h"

#include <filesystem>
#include <functional>

#include "platform/abandon.h"
#include "plot/primitives.h"
#include "plot/spool.h"
#include "plot/text.h"
#include "plot_fixture.h"

using namespace plot;
using platform::file_exists;

using Device = PlotTest;

TEST_F(Device, PreviewTransform) {
    struct Case {
        const char* axis;
        int screen_base;
        float scale_x, scale_y;
        float x, y;
        float px, py;
    };
    const Case cases[] = {
        {"N", 500, 0, 0, 0.3f, 0.1f, 40, 599},   // floored, not rounded
        {"N", 500, 0, 0, -0.2f, 0, 39, 600},     // towards minus infinity
        {"N", 500, 0, 0, 290, 190, 765, 125},    // the A4 area
        {"", 500, 0, 0, 0.3f, 0.1f, 40, 599},    // empty acts as landscape
        {"X", 500, 0, 0, 10, 10, 65, 575},
        {"N", 0, 0, 0, 0, 0, 40, 510},
        {"N", 0, 0, 0, 10, 10, 65, 485},
        {"N", 7, 0, 0, 0, 0, 40, 600},
        {"Y", 500, 0, 0, 0, 0, 290, 510},
        {"Y", 0, 0, 0, 10, 10, 307, 492},
        {"C", 500, 0, 0, 123, 45, 90, 80},       // zero factors: one point
        {"C", 500, 2, 1, 10, 10, 131, 100},      // 2.1 is 2.0999999: just below 132 and 101
        {"C", 500, 1, 1, 10, -10, 110, 59},      // y not turned over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis '" << c.axis << "' base " << c.screen_base << " at " << c.x
                                        << "," << c.y);
        common::PLOT_AXIS = c.axis;
        common::SCREEN_BASE = c.screen_base;
        common::COL_SCALEX = c.scale_x;
        common::COL_SCALEY = c.scale_y;
        float px = -1, py = -1;
        P_TODIS(c.x, c.y, px, py);
        EXPECT_EQ(px, c.px);
        EXPECT_EQ(py, c.py);
    }
}

TEST_F(Device, PaperTable) {
    struct Case {
        const char* code;
        float width, offx, offy;
    };
    const Case cases[] = {
        {"A3", 240, 32, 14}, {"A2", 375, 16, 20}, {"A1", 530, 20, 22}, {"A0", 755, 30, 38},
        {"B5", 160, 6, 7},   {"B4", 220, 9, 10},  {"B3", 315, 12, 14}, {"B2", 450, 18, 20},
        {"B1", 635, 24, 28}, {"A4", 190, 8, -130}, {"a3", 190, 8, -130}, {"", 190, 8, -130},
        {"A3 ", 190, 8, -130},
    };
    XDF_RATIO = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        P_INIT(c.code);
        EXPECT_EQ(PAPER_W, c.width);
        EXPECT_EQ(XDF_OFFX, c.offx);
        EXPECT_EQ(XDF_OFFY, c.offy);
        EXPECT_EQ(PAPER_SCALE, static_cast<float>(c.width / 190.0));
        EXPECT_EQ(XDF_RATIO, 5) << "kept off the XDF device";
    }
    P_INIT("A4");
    EXPECT_EQ(PAPER_SCALE, 1);
    EXPECT_EQ(DOT_PER_MM, 1.9368421f);
    EXPECT_EQ(MM_PER_DOT, 0.51630437f);
    P_INIT("B1");
    P_SAME();
    EXPECT_EQ(PAPER_W, 190);
    EXPECT_EQ(DOT_PER_MM, 1.9368421f);
    EXPECT_EQ(XDF_OFFX, 24) << "P_SAME leaves the offsets";
}

TEST_F(Device, XdfDeviceAlwaysGetsItsOwnPaper) {
    P_OPEN("XDF");
    for (const char* code : {"A4", "A0", "B5"}) {
        P_INIT(code);
        EXPECT_EQ(PAPER_W, 190);
        EXPECT_EQ(XDF_OFFX, 30);
        EXPECT_EQ(XDF_OFFY, 15);
        EXPECT_EQ(XDF_RATIO, 1.2413793f);
        EXPECT_EQ(XDF_RATIO, static_cast<float>(360.0 / 290));
    }
    P_CLOSE();
}

TEST_F(Device, AxisModes) {
    const std::pair<int, const char*> cases[] = {{1, "Y"}, {3, "C"}, {0, "N"}, {2, "N"}, {-1, "N"}};
    for (auto [mode, axis] : cases) {
        PP_CHANGEXY(mode);
        EXPECT_EQ(common::PLOT_AXIS, axis) << mode;
    }
}

// What opening and closing does to the screen and the files, device by device.
TEST_F(Device, OpenAndCloseByDevice) {
    struct Case {
        const char* device;
        bool clears_on_open, clears_on_close;
        const char* file_while_open;  // nullptr: none
        const char* file_after_close;
    };
    const Case cases[] = {
        {"CONS:", true, true, nullptr, nullptr},
        {"PRINTER", true, false, "GRAPH.$$$", "GRAPH.$$$"},
        {"XDF", false, true, nullptr, "PLOT.xdf"},
        {"DXF", false, true, nullptr, "PLOT.dxf"},
        {"", false, false, nullptr, nullptr},
        {"printer", false, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        testing_support::ScratchFolder folder;
        platform::use_headless();
        platform::screen().line(0, 0, 10, 0, 15);
        const auto cleared = [] {
            for (const auto& op : ops())
                if (op.kind == platform::GraphicsOp::Kind::clear) return true;
            return false;
        };
        P_OPEN(c.device);
        EXPECT_EQ(common::PLOT_DEV, c.device);
        EXPECT_EQ(PAPER_W, 190);
        EXPECT_EQ(cleared(), c.clears_on_open);
        if (c.file_while_open) {
            EXPECT_TRUE(file_exists(c.file_while_open));
        }
        forget_ops();
        P_LINE(0, 0, 10, 10, 0, 1);
        P_CLOSE();
        EXPECT_EQ(cleared(), c.clears_on_close);
        EXPECT_EQ(common::PLOT_DEV, c.device) << "kept after closing";
        std::vector<std::string> files;
        for (const auto& e : platform::list_directory("*"))
            if (!e.is_folder) files.push_back(e.name);
        EXPECT_EQ(files, c.file_after_close ? std::vector<std::string>{c.file_after_close}
                                            : std::vector<std::string>{})
            << "no work file left behind";
        EXPECT_FALSE(platform::is_open(8));
        EXPECT_FALSE(platform::is_open(9));
    }
}

TEST_F(Device, PrinterPlotStartsANewSpoolFile) {
    testing_support::write_bytes("GRAPH.$$$", "old\r\nrecords\r\n");
    P_OPEN("PRINTER");
    EXPECT_EQ(file_lines("GRAPH.$$$"), std::vector<std::string>{" ***  temporay  graph  file *** "});
    P_CLOSE();
    EXPECT_EQ(file_lines("GRAPH.$$$"), std::vector<std::string>{" ***  temporay  graph  file *** "})
        << "an empty drawing leaves the header alone";
}

TEST_F(Device, XdfDrawingCarriesTheTransformedElements) {
    PP_CHANGEXY(0);
    common::PEN_GROUP = 0;
    P_OPEN("CONS:");
    P_PEN(1);  // chosen in one plot, in force in the next
    P_CLOSE();
    P_OPEN("XDF");
    P_LINE(30, 15, 40, 20, 2, 1);
    P_CIRCLE(30, 15, 2, 0, 90, 0, 7);
    P_CLOSE();
    const auto lines = file_lines("PLOT.xdf");
    ASSERT_GE(lines.size(), 6u);
    const std::vector<std::string> tail(lines.end() - 5, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "LINE\t",
                        "\t-135 -110 -122.586 -103.793 11 2 0",
                        "ARC\t",
                        "\t-135 -110 2.48276  0  1.5708 17 0 0",
                        "[END]",
                    }));
}

// Both drawing files take their names and their labels from the one identity.
TEST_F(Device, DrawingIdentityNamesAndLabelsBothDrawingFiles) {
    std::filesystem::create_directory("SITE");
    set_drawing_identity({.folder = "SITE/",
                          .name = "BH_Tavro6",
                          .title = "Title",
                          .date = "26/12/12",
                          .note = "Note",
                          .author = "Author"});
    for (const char* device : {"XDF", "DXF"}) {
        P_OPEN(device);
        P_LINE(0, 0, 10, 10, 0, 1);
        P_CLOSE();
    }
    const auto xdf = file_lines("SITE/BH_Tavro6.xdf");
    for (const char* label : {"[TITLE]\tTitle", "[DATE]\t26/12/12", "[NOTE]\tNote", "[AUTHOR]\tAuthor"})
        EXPECT_NE(std::find(xdf.begin(), xdf.end(), label), xdf.end()) << label;
    const auto dxf = file_lines("SITE/BH_Tavro6.dxf");
    ASSERT_GE(dxf.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(dxf.end() - 5, dxf.end() - 1),
              (std::vector<std::string>{" AUTHOR (Author)", " TITLE  (Title)", " DATE   (26/12/12)", " NOTE   (Note)"}));
}

// A plot's device lasts until its close, the cleanup after a failure or the program-start
// values: figures drawn after that are previewed as on the screen alone and touch no
// file, whatever PLOT_DEV still says.
TEST_F(Device, FiguresOutsideAPlotArePreviewedOnly) {
    const auto draw_every_figure = [] {
        forget_ops();
        P_LINE(0, 0, 10, 10, 0, 1);
        P_BOX(1, 2, 3, 4, 0, 1);
        P_CIRCLE(5, 5, 2, 0, 360, 0, 1);
        P_KANJI(10, 10, 3, 3, 1, 1, "A");
        P_CHR(10, 20, 3, 3, 1, 1, "A");
        P_FNUM(10, 30, "##", 3, 3, 1, 12);
        P_PNUM(10, 40, "##", 3, 3, 1, 12);
        P_PEN(1);
        std::vector<std::string> drawn;
        for (const auto& op : ops()) drawn.push_back(op.describe());
        return drawn;
    };
    const auto files = [] {
        std::vector<std::string> out;
        for (const auto& e : platform::list_directory("*")) out.push_back(e.name + " " + e.size);
        return out;
    };
    P_INIT("A4");
    const std::vector<std::string> preview = draw_every_figure();

    struct End {
        const char* how;
        std::function<void()> end;
        bool keeps_device_name;
    };
    const End ends[] = {
        {"closed",
         [] {
             P_CLOSE();
             // Printed and deleted, as the analysis does.
             if (platform::file_exists(GRAPH_SPOOL_FILE)) platform::delete_file(GRAPH_SPOOL_FILE);
         },
         true},
        {"abandoned", [] { platform::abandon_run(); }, true},
        {"start values", [] { restore_start_values(); }, false},
    };
    for (const char* device : {"PRINTER", "XDF", "DXF"}) {
        for (const End& e : ends) {
            SCOPED_TRACE(testing::Message() << device << " " << e.how);
            testing_support::ScratchFolder folder;
            common::DRAW_NAME = "PLOT";  // the start values of the case before cleared it
            P_OPEN(device);
            P_LINE(0, 0, 10, 10, 0, 1);
            e.end();
            P_INIT("A4");
            const auto before = files();
            EXPECT_EQ(draw_every_figure(), preview);
            EXPECT_EQ(files(), before);
            EXPECT_FALSE(platform::is_open(8));
            EXPECT_FALSE(platform::is_open(9));
            EXPECT_EQ(common::PLOT_DEV, e.keeps_device_name ? device : "");
        }
    }
}

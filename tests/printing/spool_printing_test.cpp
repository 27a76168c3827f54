#include "printing/spool_printing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "common/globals.h"
#include "platform/headless_backend.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/text_file.h"
#include "plot/spool.h"
#include "printing/recording_job.h"
#include "support/screen_support.h"
#include "support/test_support.h"

namespace printing {
namespace {

using testing_support::cells;

// A spool file typed as the plot layer writes it: header, then five lines a record.
std::string record(const std::string& kind, const std::string& points, const std::string& sizes = "0,0,0,0",
                   const std::string& text = "", const std::string& tail = "0,0") {
    return "\"" + kind + "\"\r\n" + points + "\r\n" + sizes + "\r\n\"" + text + "\"\r\n" + tail + "\r\n";
}
void write_spool(const std::string& records, const std::string& name = "GRAPH.$$$") {
    testing_support::write_bytes(name, " ***  temporay  graph  file *** \r\n" + records);
}

class SpoolPrinting : public testing::Test {
protected:
    SpoolPrinting() {
        testing_support::fresh_screen();
        common::CHAR_SCALE = 26;
        common::DOC_TITLE.clear();
    }
    ~SpoolPrinting() override { common::CHAR_SCALE = 26; }
    testing_support::ScratchFolder scratch;
};

TEST_F(SpoolPrinting, PlacesTheBoxOfLinesBoxesAndTextsOnThePageArea) {
    struct Case {
        PageArea area;
        std::string spool;
        float s, X_min, X_max, Y_min_y, Y_max_y;
    };
    const std::string box200x100 = record("B", "10,20,210,120", "0,7,0,0");
    const Case cases[] = {
        {LANDSCAPE_AREA, box200x100, 1.275f, 225, 2775, 1662.5f, 387.5f},
        {LANDSCAPE_AREA, record("L", "0,0,277,190") , 0.8947368f, 260.7895f, 2739.2104f, 1875, 175},
        {PORTRAIT_AREA, record("L", "0,0,190,277"), 0.8947368f, 225, 1925, 2664.2104f, 185.7895f},
        {{45, 15, 170, 270, 280}, box200x100, 0.85f, 225, 1925, 1800, 950},  // the first variant's area
        // Circles and stroke texts do not widen the box; a text anchor does.
        {LANDSCAPE_AREA, box200x100 + record("C", "500,500,0,1", "50,0,0,0") + record("PC", "-300,0,0,0"), 1.275f,
         225, 2775, 1662.5f, 387.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spool.substr(0, 24));
        write_spool(c.spool);
        std::optional<SpoolPlacement> p = place_spool("GRAPH.$$$", c.area);
        ASSERT_TRUE(p);
        EXPECT_FLOAT_EQ(p->s, c.s);
        EXPECT_NEAR(p->page_x(p->x_min), c.X_min, 0.01);
        EXPECT_NEAR(p->page_x(p->x_max), c.X_max, 0.01);
        EXPECT_NEAR(p->page_y(p->y_min), c.Y_min_y, 0.01);
        EXPECT_NEAR(p->page_y(p->y_max), c.Y_max_y, 0.01);
    }
}

TEST_F(SpoolPrinting, BoxesWithoutWidthOrHeightOrPointsStillPlace) {
    write_spool(record("L", "10,0,10,100"));
    EXPECT_FLOAT_EQ(place_spool("GRAPH.$$$", LANDSCAPE_AREA)->s, 1.7f);  // height fills
    write_spool(record("L", "0,5,100,5"));
    EXPECT_FLOAT_EQ(place_spool("GRAPH.$$$", LANDSCAPE_AREA)->s, 2.55f);
    write_spool(record("M", "3,4,0,0", "0,0,1,3.5", "x"));
    EXPECT_FLOAT_EQ(place_spool("GRAPH.$$$", LANDSCAPE_AREA)->s, 1);
    write_spool(record("C", "3,4,0,1", "5,0,0,0") + record("P", "0,0,0,0", "0,0,0,0", "", "0,1"));
    EXPECT_FALSE(place_spool("GRAPH.$$$", LANDSCAPE_AREA));
}

TEST_F(SpoolPrinting, DrawsEachKindAsThePreviewShowsIt) {
    write_spool(record("B", "0,0,200,100", "0,15,0,0") +                        // white prints black
                record("L", "0,0,200,0", "0,3,0,0", "", "1,0") +                // dashed, colour 3
                record("P", "0,0,0,0", "0,0,0,0", "", "0,2") +                  // weight 2: 6 units
                record("LP", "0,0,10,0") +                                      // stroke at 2, back to 6
                record("B2", "0,0,10,10", "0,5,0,0") +                          // three sides
                record("C", "100,50,.75,1", "10,4,0,0") +                       // a quarter turn
                record("C", "100,50,1.25,-0.5", "10,4,0,0") +                   // fractions out of a turn
                record("C", "100,50,0,1", "-3,4,0,0") +                         // negative radius: nothing
                record("L", "0,0,1,1", "0,0,0,0", "", "7,0") +                  // unknown style: nothing
                record("P", "0,0,0,0", "0,0,0,0", "", "0,-1") +                 // negative weight: thin
                record("M", "100,50,0,0", "0,2,1,3.5", "地下水", "0,0") +       // 9 points at CHAR_SCALE 26
                record("PC", "100,50,0,0", "0,0,-2,-4", "12.5"));               // negative height counts 1
    RecordedPrinting printing;
    GRAPHIC_OUTX("", "GRAPH", "", 2, 1);
    const std::vector<std::string> expected = {
        "printer \"\"", "landscape", "doc GRAPH", "scale 2", "font ＭＳ ゴシック", "page", "pen 1",
        "style 0", "box 225 1662.5 2775 387.5 c0",
        "style 1", "line 225 1662.5 2775 1662.5 c3",
        "pen 6",
        "pen 2", "style 0", "line 225 1662.5 352.5 1662.5 c0", "pen 6",
        "style 0", "line 225 1662.5 225 1535 c5", "line 225 1535 352.5 1535 c5", "line 352.5 1535 352.5 1662.5 c5",
        "style 0", "circle 1500 1025 r 127.5 c4 1 .75 0",
        "style 0", "circle 1500 1025 r 127.5 c4 1 .25 .5",
        "pen 1",
        "size 9", "at 1512.75 980.375", "text 地下水",
        "size 2", "at 1512.75 1012.25", "text 12.5",
        "end page", "end doc"};
    EXPECT_EQ(printing.calls, expected);
    EXPECT_EQ(cells(1, 1, 20), "PRINTING NOW ・・・ ");
    EXPECT_EQ(cells(1, 3, 22), "しばらくお待ちください");
    EXPECT_EQ(testing_support::colour_at(1, 3), 6);
}

TEST_F(SpoolPrinting, ShowsTheSizeAndTheSetupDialog) {
    std::string big;
    while (big.size() < 520 * 1000) big += record("L", "0,0,100,100");
    write_spool(big, "DRAW.$$$");
    RecordedPrinting printing;
    common::DOC_TITLE = "柱状図";
    GRAPHIC_OUTX("", "DRAW", "", 1, 0);
    EXPECT_EQ(printing.calls[1], "portrait");  // orientation 1: the portrait area on portrait paper
    EXPECT_EQ(printing.calls[2], "setup dialog");
    EXPECT_EQ(printing.calls[3], "doc 柱状図");
    EXPECT_TRUE(std::regex_search(cells(1, 2, 30), std::regex("BYTE =  5[0-9][0-9]\\.?[0-9]* kbyte"))) << cells(1, 2, 30);
    EXPECT_EQ(cells(1, 3, 34), "データ量が多いので時間がかかります");
    common::DOC_TITLE.clear();
}

TEST_F(SpoolPrinting, NothingToPlaceEndsTheJobWithoutAPage) {
    write_spool(record("P", "0,0,0,0", "0,0,0,0", "", "0,1"));
    RecordedPrinting printing;
    GRAPHIC_OUTX("", "GRAPH", "", 2, 1);
    EXPECT_TRUE(printing.with("page").empty());
    EXPECT_EQ(printing.calls.back(), "end doc");
    EXPECT_EQ(cells(1, 4, 30), "図面に印刷するものがありません");
}

TEST_F(SpoolPrinting, VariantsPrintBlackOnTheirPrinterAndArea) {
    write_spool(record("B", "10,20,210,120", "0,3,0,0") + record("B2", "20,30,30,40", "0,9,0,0", "", "2,0") +
                record("LP", "20,30,21,30"));
    struct Case {
        void (*print)(const std::string&, const std::string&, const std::string&);
        std::string document, box, pen_after_stroke;
    };
    const Case cases[] = {
        {GRAPHIC_OUT1, "GRAPH", "box 225 1800 1925 950 c0", "pen 1"},
        {GRAPHIC_OUT2, "GRAPH", "box 375 1812.5 1825 1087.5 c0", "pen 1"},
        {GRAPHIC_OUT3, "GRAPH", "box 125 487.5 1775-337.5 c0", "pen 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        RecordedPrinting printing;
        c.print("", "GRAPH", "plotter-2");
        EXPECT_EQ(printing.calls[0], "printer \"plotter-2\"");
        EXPECT_EQ(printing.calls[1], "doc " + c.document);
        EXPECT_EQ(printing.with("box")[0], c.box);
        EXPECT_EQ(printing.with("line").size(), 4u);  // B2 as three lines, and the stroke
        for (const std::string& l : printing.with("line")) EXPECT_EQ(l.substr(l.size() - 3), " c0");
        EXPECT_EQ(printing.with("pen").back(), c.pen_after_stroke);
    }
}

TEST_F(SpoolPrinting, FormEventPrintingUsesTheOrientationFileAndTheWaitPointer) {
    write_spool(record("L", "0,0,190,277", "0,3,0,0"));
    // An INTEGER field: .6 reads as 1; empty lines before it are skipped, with either line end.
    for (const char* orientation : {"1\r\n", ".6,2\r\n", "\r\n\r\n1\r\n", "\r\r\"1\"\r"}) {
        SCOPED_TRACE(orientation);
        RecordedPrinting printing;
        testing_support::write_bytes("TEMP.$$$", orientation);
        FE_PRINT_ON(0);
        EXPECT_EQ(printing.with("line")[0], "line 225 2664.21 1925 185.79 c0");
        EXPECT_EQ(printing.with("doc")[0], "doc 文書");
    }
    {
        RecordedPrinting printing(false);  // the print dialog is cancelled
        FE_PRINT_ON(0);
        EXPECT_TRUE(printing.with("doc").empty());
        EXPECT_EQ(platform::headless().pointer(), 0);
    }
    std::filesystem::remove("TEMP.$$$");  // missing: landscape
    RecordedPrinting printing;
    FE_DRAWGRP(nullptr);  // on the window
    MAINFORM_START(0, 0);
    EXPECT_EQ(printing.with("line")[0], "line 916.968 1875 2083.03 175 c0");  // the height fills
    EXPECT_FALSE(testing_support::graphics_log().empty());
}

TEST_F(SpoolPrinting, OnlyTheHeadOfTheOrientationFileIsRead) {
    write_spool(record("L", "0,0,190,277", "0,3,0,0"));
    testing_support::write_huge_file("TEMP.$$$", "1" + std::string(300, ' '), std::uintmax_t{1} << 30);
    testing_support::ReadCounter counter;
    RecordedPrinting printing;
    FE_PRINT_ON(0);
    EXPECT_EQ(printing.with("line")[0], "line 225 2664.21 1925 185.79 c0");  // portrait
    EXPECT_LT(counter.bytes(), 1u << 20);
    std::filesystem::remove("TEMP.$$$");
}

TEST_F(SpoolPrinting, ALineNoSpoolHoldsFailsAndLeavesNoFileOpen) {
    const std::string too_long(plot::SPOOL_LINE_BYTES + 1, '1');
    for (const std::string& spool : {too_long + "\r\n",                                 // the header
                                     std::string(plot::SPOOL_HEADER) + "\r\n\"L\"\r\n" + too_long + "\r\n"}) {
        SCOPED_TRACE(spool.size());
        testing_support::write_bytes("GRAPH.$$$", spool);
        const std::string message = testing_support::failure_of([] { place_spool("GRAPH.$$$", LANDSCAPE_AREA); });
        EXPECT_EQ(message.rfind("行が長すぎます（65536 バイトまで）：GRAPH.$$$", 0), 0u) << message;
        EXPECT_FALSE(platform::is_open(1));
    }
}

// The real printer layer: the drawing kept as a PDF, its text where the placement says.
TEST_F(SpoolPrinting, PrintsAPdfPage) {
    platform::set_pdf_folder("");
    write_spool(record("B", "0,0,200,100") + record("M", "100,50,0,0", "0,0,1,3.5", "TAVRO"));
    GRAPHIC_OUTX("", "GRAPH", "", 2, 1);
    std::string pdf;
    for (const auto& e : std::filesystem::directory_iterator("."))
        if (e.path().extension() == ".pdf") pdf = e.path().string();
    ASSERT_FALSE(pdf.empty());
    // Landscape A4, as the page area lies: nothing of the drawing is cut off.
    EXPECT_NE(testing_support::command_output("pdfinfo '" + pdf + "'").find("841.89 x 595.276 pts"), std::string::npos);
    const std::string html = testing_support::command_output("pdftotext -bbox '" + pdf + "' -");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(html, m, std::regex("xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\"[^>]*>TAVRO<")));
    EXPECT_NEAR(std::stod(m[1]), 1512.75 * 72 / 254, 1.5);  // points; within half a millimetre
    // Where the PDF went is said on row 4; the note's colour 6 stays set for the caller.
    EXPECT_NE(cells(0, 4, 79).find("PDF"), std::string::npos);
    platform::screen().locate(0, 10, false);
    platform::screen().print("x");
    EXPECT_EQ(testing_support::colour_at(0, 10), 6);
}

}  // namespace
}  // namespace printing

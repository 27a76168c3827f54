#include "plot/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "cadexport/dxf_work_file.h"
#include "platform/file_system.h"
#include "platform/number_text.h"
#include "plot/spool.h"
#include "plot/stroke_font.h"
#include "plot_fixture.h"

using namespace plot;

namespace {

using Text = PlotTest;

int glyph_strokes(std::string_view c) {
    StrokeArray a{}, b{}, d{}, e{};
    int n = 0;
    NUMBECTOR(c, n, a, b, d, e);
    return n;
}

struct Box {
    float x_min = 1e9f, x_max = -1e9f, y_min = 1e9f, y_max = -1e9f;
};
Box box_of(const std::vector<PlacedStroke>& strokes, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    Box b;
    for (std::size_t i = from; i < std::min(to, strokes.size()); ++i)
        for (auto [x, y] : {std::pair{strokes[i].x1, strokes[i].y1}, std::pair{strokes[i].x2, strokes[i].y2}}) {
            b.x_min = std::min(b.x_min, x), b.x_max = std::max(b.x_max, x);
            b.y_min = std::min(b.y_min, y), b.y_max = std::max(b.y_max, y);
        }
    return b;
}

// The last record of the graph spool file, its five lines.
std::vector<std::string> last_record(const std::vector<std::string>& lines) {
    return {lines.end() - 5, lines.end()};
}

}  // namespace

TEST_F(Text, KaitenTurnsCounterClockwiseWithSinglePrecisionPi) {
    float x = 9, y = 9;
    KAITEN_XY(0, 0, 1, 0, 90, x, y);
    EXPECT_FLOAT_EQ(x, -4.371139e-8f);  // cos of the single-precision quarter turn
    EXPECT_EQ(y, 1);
    KAITEN_XY(1, 1, 3, 1, 180, x, y);
    EXPECT_NEAR(x, -1, 1e-6);
    EXPECT_NEAR(y, 1, 1e-6);
    KAITEN_XY(1, 1, 3, 2, 0, x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 2);
}

TEST_F(Text, FormattedNumbersTakeTheirPlaces) {
    struct Case {
        const char* pattern;
        float value;
        const char* text;
        int first_place;  // of the first drawn stroke
        int strokes;
    };
    const Case cases[] = {
        {"###", 5, "  5", 2, glyph_strokes("5")},
        {"###", -12, "-12", 0, glyph_strokes("-") + glyph_strokes("1") + glyph_strokes("2")},
        {"###", 1234, "% 1234", 2, glyph_strokes("1") + glyph_strokes("2") + glyph_strokes("3") + glyph_strokes("4")},
        {"###", -1234, "%-1234", 1, glyph_strokes("-") + 3 + 14 + 18 + 3},
        {"", 5, " 5", 1, glyph_strokes("5")},
        {"＃＃＃", 7, "  7", 2, glyph_strokes("7")},
        {"###.##", 2.5f, "  2.50", 2, 14 + 6 + 15 + 8},
    };
    const float x = 10, y = 20, pitch = 1.1f, height = 2.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = formatted_number(c.pattern, c.value);
        EXPECT_EQ(text, c.text);
        const auto strokes = lay_out_stroke_text(x, y, height, pitch, pitch, text, true);
        ASSERT_EQ(static_cast<int>(strokes.size()), c.strokes);
        const float place = x + c.first_place * pitch;
        EXPECT_GE(strokes[0].x1, place);
        EXPECT_LE(strokes[0].x1, place + pitch);
        const Box b = box_of(strokes);
        EXPECT_GE(b.y_min, y);
        EXPECT_LE(b.y_max, y + height);
    }
    // Glyph units are |pitch| / 6 across and height / 6 up: the first stroke of "5".
    const auto five = lay_out_stroke_text(x, y, height, pitch, pitch, "  5", true);
    EXPECT_NEAR(five[0].x1, 10 + 2.2 + 3.414375 * 1.1 / 6, 1e-5);
    EXPECT_NEAR(five[0].y1, 20 + 5.25 * 2.5 / 6, 1e-5);
    EXPECT_NEAR(five[0].x2, 10 + 2.2 + 1.1475 * 1.1 / 6, 1e-5);
}

TEST_F(Text, VerticalTextIsTurnedAboutTheStartPoint) {
    const float x = 50, y = 40, h = 2.5f;
    // Numbers run upward: "1" in the first place, y to y + 1.1, then "2" above it.
    const auto number = lay_out_stroke_text(x, y, h, -1.1f, 1.1f, "12", true);
    const std::size_t ones = glyph_strokes("1");
    Box first = box_of(number, 0, ones), second = box_of(number, ones);
    EXPECT_GE(first.y_min, y - 1e-5f);
    EXPECT_LE(first.y_max, y + 1.1f);
    EXPECT_GE(second.y_min, y + 1.1f);
    EXPECT_LE(second.y_max, y + 2.2f);
    for (const Box& b : {first, second}) {
        EXPECT_GE(b.x_min, x - h);
        EXPECT_LE(b.x_max, x);
    }
    // Glyph point (u, v) comes to (x - v * h / 6, y + u * |pitch| / 6): stroke 2 of "1".
    EXPECT_NEAR(number[1].x1, x - 5.25 * 2.5 / 6, 1e-5);
    EXPECT_NEAR(number[1].y1, y + 2.28 * 1.1 / 6, 1e-5);
    // P_CHR's advance keeps the sign: the second place lies below the start point.
    const auto chr = lay_out_stroke_text(x, y, h, -1.1f, -1.1f, "12", false);
    first = box_of(chr, 0, ones);
    second = box_of(chr, ones);
    EXPECT_GE(first.y_min, y - 1e-5f);
    EXPECT_LE(first.y_max, y + 1.1f);
    EXPECT_GE(second.y_min, y - 1.1f);
    EXPECT_LE(second.y_max, y);
    // On the preview: numbers stay at or above the start point, P_CHR runs below it.
    float px, py;
    P_TODIS(x, y, px, py);
    forget_ops();
    P_FNUM(x, y, "###", h, -1.1f, 7, 12);
    ASSERT_EQ(lines().size(), 3u + 14u);
    for (const auto& op : lines()) EXPECT_LE(std::max(op.y1, op.y2), py);
    forget_ops();
    P_CHR(x, y, h, -1.1f, 1, 7, "12");
    const auto drawn = lines();
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const auto& op) { return op.y1 > py + 1; }));
    // A pitch of 0 puts every stroke on the vertical through x, unturned.
    for (const PlacedStroke& s : lay_out_stroke_text(x, y, h, 0, 0, "断8", false)) {
        EXPECT_EQ(s.x1, x);
        EXPECT_EQ(s.x2, x);
    }
}

TEST_F(Text, StrokeTextDrawsTheHalfWidthFormOneCharacterAPlace) {
    struct Case {
        const char* text;
        int lines;
    };
    const Case cases[] = {
        {"断面図", 17 + 11 + 16},  // whole characters: the trail byte of 断 is no "f"
        {"ＡＢ", 5 + 14},
        {"アンカー", 0},  // half-width katakana have no glyph
        {"地表 1", 14 + 15 + 3},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        forget_ops();
        P_CHR(10, 10, 3, 3, 1, 7, c.text);
        EXPECT_EQ(static_cast<int>(lines().size()), c.lines);
        for (const auto& op : lines()) EXPECT_EQ(op.colour, 15);
    }
    // The third character of "ＡＢ断" stands two places on.
    const auto strokes = lay_out_stroke_text(0, 0, 6, 6, 6, "AB断", false);
    EXPECT_EQ(box_of(strokes, 19).x_min, 12 + 0.568125f);
}

TEST_F(Text, PrinterRecords) {
    P_OPEN("PRINTER");
    P_FNUM(10, 20, "###", 2.5f, -1.1f, 7, 5);
    GRAPH_SPOOL_RECORD pc;
    pc.SPOOL_KIND = "PC";
    pc.SPOOL_X1 = 10, pc.SPOOL_Y1 = 20, pc.SPOOL_PITCH = 1.1f, pc.SPOOL_HEIGHT = 2.5f, pc.SPOOL_TEXT = "  5";
    EXPECT_EQ(last_record(file_lines(GRAPH_SPOOL_FILE)), spool_lines(pc));

    P_CHR(10, 20, 2.5f, -1.1f, 1, 7, "ＡＢ");
    pc.SPOOL_PITCH = -1.1f, pc.SPOOL_TEXT = "ＡＢ";
    EXPECT_EQ(last_record(file_lines(GRAPH_SPOOL_FILE)), spool_lines(pc));

    struct Case {
        int pen;
        float width;
        int radius, circle_colour, record_colour;
    };
    const Case cases[] = {{7, 2.8f, 4, 7, 15}, {0, 1.3f, 2, 0, 15}, {1, 0.9f, 1, 1, 3}, {3, 0.5f, 0, 3, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        forget_ops();
        P_KANJI(30, 40, 3, c.width, 1, c.pen, "地表");
        ASSERT_EQ(circles().size(), 1u);
        EXPECT_EQ(circles()[0].x2, c.radius);
        EXPECT_EQ(circles()[0].colour, c.circle_colour);
        float px, py;
        P_TODIS(31.5f, 40, px, py);
        EXPECT_EQ(circles()[0].x1, px);
        EXPECT_EQ(circles()[0].y1, py);
        GRAPH_SPOOL_RECORD m;
        m.SPOOL_KIND = "M";
        m.SPOOL_X1 = 30, m.SPOOL_Y1 = 40, m.SPOOL_COLOUR = c.record_colour, m.SPOOL_PITCH = c.width, m.SPOOL_HEIGHT = 3, m.SPOOL_TEXT = "地表";
        EXPECT_EQ(last_record(file_lines(GRAPH_SPOOL_FILE)), spool_lines(m));
    }
    forget_ops();
    P_KANJI(30, 40, 3, 0, 1, 7, "");  // too narrow for a circle; the element still goes out
    EXPECT_TRUE(circles().empty());
    EXPECT_EQ(last_record(file_lines(GRAPH_SPOOL_FILE))[3], "\"\"");
    P_CLOSE();
}

TEST_F(Text, NumbersWithSpooledStrokesOnThePrinterOnly) {
    P_OPEN("PRINTER");
    P_PNUM(10, 20, "###", 2.5f, 1.1f, 7, -12);
    const auto strokes = lay_out_stroke_text(10, 20, 2.5f, 1.1f, 1.1f, "-12", true);
    const auto all = file_lines(GRAPH_SPOOL_FILE);
    ASSERT_EQ(all.size(), 1 + strokes.size() * 5);
    EXPECT_EQ(all[0], SPOOL_HEADER);
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        GRAPH_SPOOL_RECORD lp;
        lp.SPOOL_KIND = "LP";
        lp.SPOOL_X1 = strokes[i].x1, lp.SPOOL_Y1 = strokes[i].y1, lp.SPOOL_X2 = strokes[i].x2, lp.SPOOL_Y2 = strokes[i].y2;
        EXPECT_EQ(std::vector<std::string>(all.begin() + 1 + 5 * i, all.begin() + 6 + 5 * i), spool_lines(lp));
    }
    EXPECT_EQ(lines().size(), strokes.size());
    P_PNUM(10, 20, "###", 2.5f, 1.1f, 7, 0.f);  // "  0": eight strokes more
    EXPECT_EQ(file_lines(GRAPH_SPOOL_FILE).size(), 1 + (strokes.size() + 8) * 5);
    P_CLOSE();

    // Elsewhere a spool file without its header would misalign a later printout.
    for (const char* device : {"CONS:", "", "XDF", "DXF"}) {
        SCOPED_TRACE(device);
        if (platform::file_exists(GRAPH_SPOOL_FILE)) platform::delete_file(GRAPH_SPOOL_FILE);
        P_OPEN(device);
        forget_ops();
        P_PNUM(10, 20, "###", 2.5f, 1.1f, 7, -12);
        EXPECT_EQ(lines().size(), strokes.size());
        P_CLOSE();
        EXPECT_FALSE(platform::file_exists(GRAPH_SPOOL_FILE));
    }
}

TEST_F(Text, DrawingFileElements) {
    P_OPEN("XDF");
    P_FNUM(10, 20, "###", 2.5f, 1.1f, 7, 5);
    P_CHR(10, 20, 2.5f, 1.1f, 1, 3, "ＡＢ断");
    P_KANJI(10, 20, 2.5f, 2, 1, 7, "地表");
    P_CLOSE();
    const auto xdf = file_lines("PLOT.xdf");
    std::vector<std::string> texts, sizes;
    for (std::size_t i = 0; i + 2 < xdf.size(); ++i)
        if (xdf[i] == "STRING\t") {
            texts.push_back(xdf[i + 2]);
            sizes.push_back(xdf[i + 1].substr(xdf[i + 1].find(' ', xdf[i + 1].find(' ') + 1)));
        }
    EXPECT_EQ(texts, (std::vector<std::string>{"\t  5", "\tAB断", "\t地表"}));
    // Width and height x 1.5 of height x 0.9434 and pitch x 0.8160, or height x 0.9390 and
    // width x 0.4941, at the XDF ratio 360 / 290.
    EXPECT_EQ(sizes, (std::vector<std::string>{" 1.34636 3.53793 0 0 3.53793 7", " 1.34636 3.53793 0 0 3.53793 3",
                                               " 1.48221 3.52117 0 0 3.52117 7"}));

    P_OPEN("DXF");
    P_FNUM(10, 20, "###", 2.5f, 1.1f, 7, 5);
    P_CHR(10, 20, 2.5f, 1.1f, 1, 3, "ＡＢ断");
    cadexport::close_dxf_work_file();  // the work file shows once complete
    const std::string work = cadexport::load_dxf_work_file();
    cadexport::remove_dxf_work_file();
    std::vector<std::string> chr;
    for (std::size_t start = 0, end; (end = work.find("\r\n", start)) != std::string::npos; start = end + 2)
        if (work.compare(start, 5, "chr  ") == 0) chr.push_back(work.substr(start, end - start));
    ASSERT_EQ(chr.size(), 2u);
    EXPECT_EQ(chr[0].substr(92), "  5");
    EXPECT_EQ(chr[1].substr(92), "ＡＢ断");
    EXPECT_EQ(chr[0].substr(0, 5 + 15 * 4), "chr  " + cadexport::work_real(10) + cadexport::work_real(20) +
                                                cadexport::work_real(2.5f) + cadexport::work_real(1.1f));
}

// Stroke text and scale numbers as a chart preview shows them; saved to
// $TAVRO_STROKE_TEXT_SHEET when that names a file.
TEST_F(Text, SampleSheet) {
    P_OPEN("CONS:");
    const char* rows[] = {"0123456789 +=*-/･:.()<>'", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz",
                          "断面図 有 抗 抵 効 力 αβδ", "すべり面 地表 アンカー力"};
    float y = 215;
    for (const char* row : rows) {
        P_CHR(10, y, 9, 9, 1, 7, row);
        y -= 22;
    }
    for (int v = 0; v <= 100; v += 20) {
        P_FNUM(10 + v * 2.f, 90, "###", 5, 2.2f, 3, static_cast<float>(-v));
        P_FNUM(250, 10 + v * 0.7f, "###", 5, -2.2f, 2, static_cast<float>(v));
    }
    P_CHR(300, 70, 9, -9, 1, 6, "ABC");
    EXPECT_GT(lines().size(), 500u);
    if (const char* file = std::getenv("TAVRO_STROKE_TEXT_SHEET"); file && *file)
        platform::screen().save_png(file);
    P_CLOSE();
}

// Each XDF size is a product formed left to right with every step stored in single
// precision: height 0.9 of a stroke text gives 1.27365 (x 1.5 as the element holds it).
TEST_F(Text, DrawingFileSizesAreFormedInSinglePrecisionSteps) {
    P_OPEN("XDF");
    const float ratio = XDF_RATIO;
    struct Element {
        float height, width;
    };
    std::vector<Element> want;
    for (int k = 1; k <= 8000; ++k) {
        const float size = static_cast<float>(k) / 100.0f;
        P_CHR(10, 20, size, size, 1, 7, "");
        const float a = size * ratio;
        const float h = a * 0.76f;
        const float b = a * 0.6847f;
        want.push_back({h, b * 0.96f});
        P_KANJI(10, 20, size, size, 1, 7, "");
        const float c = a * 0.62f;
        want.push_back({c * 1.22f, a * 0.398f});
    }
    P_CLOSE();
    const auto xdf = file_lines("PLOT.xdf");
    std::vector<std::string> sizes;
    for (std::size_t i = 0; i + 1 < xdf.size(); ++i)
        if (xdf[i] == "STRING\t") sizes.push_back(xdf[i + 1].substr(xdf[i + 1].find(' ', xdf[i + 1].find(' ') + 1)));
    ASSERT_EQ(sizes.size(), want.size());
    EXPECT_EQ(sizes[2 * 89].substr(0, 17), " 1.10156 1.27365 ") << "height and pitch 0.9";
    int differing = 0;
    for (std::size_t i = 0; i < want.size() && differing < 5; ++i) {
        const std::string h = platform::single_text(static_cast<float>(want[i].height * 1.5));
        const std::string element =
            platform::single_text(static_cast<float>(want[i].width * 1.5)) + h + " 0 0" + h + " 7";
        if (sizes[i] != element) {
            ++differing;
            ADD_FAILURE() << "element " << i << ": " << sizes[i] << " against " << element;
        }
    }
}

// A pen past the palette: the preview circle is drawn in colour 7 and every device gets
// its element, with the spool colour 0 and the pen itself in the drawing files.
TEST_F(Text, KanjiWithAPenOutsideThePalette) {
    for (int pen : {16, 20, -1}) {
        SCOPED_TRACE(pen);
        P_OPEN("PRINTER");
        forget_ops();
        P_KANJI(30, 40, 3, 2.8f, 1, pen, "地表");
        ASSERT_EQ(circles().size(), 1u);
        EXPECT_EQ(circles()[0].colour, 7);
        EXPECT_EQ(file_lines(GRAPH_SPOOL_FILE)[3], "0,0,2.8,3");
        P_CLOSE();

        P_OPEN("XDF");
        P_KANJI(30, 40, 3, 2.8f, 1, pen, "地表");
        P_CLOSE();
        const auto xdf = file_lines("PLOT.xdf");
        const auto element = std::find(xdf.begin(), xdf.end(), "STRING\t");
        ASSERT_LT(element + 2, xdf.end());
        EXPECT_TRUE(element[1].ends_with(platform::integer_text(pen))) << element[1];
        EXPECT_EQ(element[2], "\t地表");

        P_OPEN("DXF");
        P_KANJI(30, 40, 3, 2.8f, 1, pen, "地表");
        cadexport::close_dxf_work_file();
        const std::string work = cadexport::load_dxf_work_file();
        cadexport::remove_dxf_work_file();
        EXPECT_NE(work.find(cadexport::work_integer(1) + cadexport::work_integer(pen) + "  地表\r\n"),
                  std::string::npos);
    }
}

#include "cadexport/dxf_entities.h"

#include <gtest/gtest.h>

#include "cadexport/dxf_head.h"
#include "cadexport/dxf_values.h"
#include "platform/failure.h"
#include "platform/text_file.h"
#include "support/test_support.h"

using namespace cadexport;

namespace {

using Lines = std::vector<std::string>;

Lines split(const std::string& bytes) { return testing_support::crlf_lines(bytes); }

// Runs the writers on a fresh drawing (handle 255 after the head) and gives its lines.
template <class F>
Lines entities(F write) {
    testing_support::ScratchFolder folder;
    DXF_HANDLE = 255;
    platform::open_file(DXF_FILE_NUMBER, "e.dxf", platform::FileMode::output);
    write();
    platform::close_file(DXF_FILE_NUMBER);
    return split(testing_support::read_bytes("e.dxf"));
}

// Points at indexes 1..n, as the conversion keeps them.
std::vector<float> at1(std::initializer_list<float> v) {
    std::vector<float> out{0};
    out.insert(out.end(), v);
    return out;
}

}  // namespace

TEST(DxfEntities, TwoPointPolylineAsTheFirstEntity) {
    const Lines got = entities([] { AUTOCAD_LINE(0, 4, 2, at1({10, 30.5f}), at1({20, 20}), 1); });
    const Lines want = {"  0", "LWPOLYLINE", "  5", "100", "100", "AcDbEntity", "  8", "LAY01",
                        "  6", "CONTINUOUS", " 62", "     1", "100", "AcDbPolyline", " 90",
                        "        2", " 70", "     0", " 43", "0.2", " 39", "5.0", " 10", "10",
                        " 20", "20", " 10", "30.5", " 20", "20"};
    EXPECT_EQ(got, want);
}

TEST(DxfEntities, ArcsKeepTheirAnglesButAFullCircleEndsAt35999) {
    const Lines got = entities([] {
        AUTOCAD_CIRCLE(100.25f, 62.8f, 0.75f, 0, 360, 3, 6);
        AUTOCAD_CIRCLE(-12.25f, 0, 1, 180, 360, 9, 9);
    });
    ASSERT_EQ(got.size(), 56u);
    const Lines first(got.begin(), got.begin() + 28);
    const Lines want = {"  0", "ARC", "  5", "100", "100", "AcDbEntity", "  8", "LAY01", "  6",
                        "CENTER1", " 62", "     2", "100", "AcDbCircle", " 10", "100.25", " 20",
                        "62.8", " 30", "0.0", " 40", ".75", "100", "AcDbArc", " 50", "0", " 51",
                        "359.99"};
    EXPECT_EQ(first, want);
    EXPECT_EQ(got[28 + 3], "101");
    EXPECT_EQ(got[28 + 7], "LAY00");  // colour code outside 0..7
    EXPECT_EQ(got[28 + 9], "CONTINUOUS");  // style code outside 0..6: solid, never an empty name
    EXPECT_EQ(got[28 + 11], "     0");
    EXPECT_EQ(got[28 + 15], "-12.25");
    EXPECT_EQ(got[28 + 25], "180");
    EXPECT_EQ(got[28 + 27], "360");
}

TEST(DxfEntities, TextOnLayer8WithWidthFactorAndRawShiftJis) {
    const Lines got = entities([] {
        AUTOCAD_CHAR(271, 176, 4, 2.8f, 1, 7, "判 定");
        AUTOCAD_CHAR(1, 2, 2.5f, 2.5f, 0, 1, "");
        AUTOCAD_CHAR(1, 2, 4, 0.3f, 0, 1, "a\r\nb");
        AUTOCAD_CHAR(1, 2, 0, 2, 0, 1, "zero height");
    });
    ASSERT_EQ(got.size(), 4u * 26);
    const Lines first(got.begin(), got.begin() + 26);
    const Lines want = {"  0", "TEXT", "  5", "100", "100", "AcDbEntity", "  8", "LAY08", " 62",
                        "     7", "100", "AcDbText", " 10", "271", " 20", "176", " 30", "0.0",
                        " 40", "4", "  1", "判 定", " 41", ".699999988079071", "100", "AcDbText"};
    EXPECT_EQ(first, want);
    EXPECT_EQ(got[26 + 21], "");
    EXPECT_EQ(got[26 + 23], "1");
    EXPECT_EQ(got[52 + 21], "a  b");
    EXPECT_EQ(got[52 + 23], "7.50000029802322E-002");  // never a "D" exponent
    EXPECT_EQ(got[78 + 23], "1");
}

TEST(DxfEntities, VertexCountWidthsAndHandles) {
    const Lines got = entities([] {
        for (int width : {0, 1, 2, 3, 4, 10, -1})
            AUTOCAD_LINE(1, 0, 0, {0}, {0}, width);
        std::vector<float> x(13, 1), y(13, 2);
        AUTOCAD_LINE(6, 8, 12, x, y, 0);
    });
    const char* widths[] = {"0.0", "0.2", "0.6", "0.9", "1.2", "3", "0.0"};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(got[22 * k + 3], dxf_handle(256 + k));
        EXPECT_EQ(got[22 * k + 9], "DOT");
        EXPECT_EQ(got[22 * k + 15], "        0");
        EXPECT_EQ(got[22 * k + 19], widths[k]);
    }
    EXPECT_EQ(got[22 * 7 + 3], "107");
    EXPECT_EQ(got[22 * 7 + 7], "LAY00");
    EXPECT_EQ(got[22 * 7 + 9], "DASHED3");
    EXPECT_EQ(got[22 * 7 + 11], "     0");
    EXPECT_EQ(got[22 * 7 + 15], "        12");
    EXPECT_EQ(got.size(), 22u * 8 + 4 * 12);
    EXPECT_THROW(entities([] { AUTOCAD_LINE(0, 0, 13, std::vector<float>(13), std::vector<float>(13), 0); }),
                 platform::Failure);
    platform::abandon_all_files();
}

TEST(DxfValues, TablesAndTexts) {
    EXPECT_EQ(dxf_handle(0x100 + 10), "10A");
    EXPECT_EQ(dxf_handle(0x7FFF), "7FFF");
    EXPECT_EQ(dxf_handle(0x8000), "8000");  // the counter goes on past 16 bits
    const struct { float v; const char* text; } reals[] = {
        {10, "10"}, {30.5f, "30.5"}, {0.75f, ".75"}, {-0.5f, "-.5"}, {12.3456789f, "12.3457"},
        {359.99f, "359.99"}, {0.000123f, ".000123"}, {0.0001234f, "1.234E-04"},
        {1234567, "1.23457E+06"}, {1000000, "1E+06"}, {100000, "100000"}, {0, "0"}, {-0.0f, "0"},
    };
    for (const auto& c : reals) EXPECT_EQ(dxf_real(c.v), c.text) << c.text;
    EXPECT_EQ(dxf_width_factor(1.3f, 3), ".433333317438761");
    EXPECT_EQ(dxf_width_factor(3, 2), "1.5");
    EXPECT_EQ(dxf_width_factor(-1.1f, 2.2f), ".5");  // a vertical number's pitch: never negative
    const char* colours[] = {"     7", "     5", "     3", "     4", "     1", "     6", "     2", "     7"};
    const char* layers[] = {"LAY01", "LAY00", "LAY00", "LAY00", "LAY01", "LAY01", "LAY01", "LAY01"};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(dxf_colour(c), colours[c]);
        EXPECT_EQ(dxf_layer(c), layers[c]);
    }
    EXPECT_EQ(dxf_colour(-1), "     0");
    EXPECT_EQ(dxf_line_type(4), "PHANTOM1");
    EXPECT_EQ(dxf_line_type(5), "DASHED2");
}

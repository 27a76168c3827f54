#include "platform/screen.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "platform/headless_backend.h"
#include "platform/palette.h"

using namespace platform;

namespace {

class TextScreenTest : public ::testing::Test {
protected:
    void SetUp() override { use_headless(); }
    const TextScreen& text() { return screen().text(); }
    std::string row(int r) { return screen().text().row_text(r); }
};

bool any_pixel(Screen& s, int x0, int y0, int x1, int y1, Rgb colour) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (s.pixel(x, y) == colour) return true;
    return false;
}

}  // namespace

TEST_F(TextScreenTest, PrintsAtTheCursorAndReportsItsPosition) {
    Screen& s = screen();
    s.locate(3, 2, false);
    s.print("ABC", false);
    EXPECT_EQ(row(2).substr(0, 7), "   ABC ");
    EXPECT_EQ(s.cursor_col(), 6);
    EXPECT_EQ(s.cursor_row(), 2);
    s.print("D", true);
    EXPECT_EQ(s.cursor_col(), 0);
    EXPECT_EQ(s.cursor_row(), 3);
    s.print("", true);
    EXPECT_EQ(s.cursor_row(), 4);
}

TEST_F(TextScreenTest, DoubleByteCharactersTakeTwoCells) {
    Screen& s = screen();
    s.locate(0, 0, false);
    s.color(6);
    s.print("地下ｱ表", false);
    EXPECT_EQ(row(0).substr(0, 7), "地下ｱ表");
    EXPECT_EQ(s.cursor_col(), 7);
    EXPECT_EQ(text().cell(0, 0).part, CellPart::lead);
    EXPECT_EQ(text().cell(1, 0).part, CellPart::trail);
    EXPECT_EQ(text().cell(4, 0).part, CellPart::single);  // half-width katakana
    EXPECT_EQ(text().cell(6, 0).byte, 0x5C);               // trail byte of 表
    EXPECT_EQ(text().cell(6, 0).colour, 6);
}

TEST_F(TextScreenTest, WrapsPastTheLastColumn) {
    Screen& s = screen();
    s.locate(78, 5, false);
    s.print("AB表", false);
    EXPECT_EQ(row(5).substr(78), "AB");
    EXPECT_EQ(row(6).substr(0, 2), "表");
    // A double-byte character never straddles two rows: column 79 stays as it was.
    s.locate(79, 8, false);
    s.print("表", false);
    EXPECT_EQ(row(8)[79], ' ');
    EXPECT_EQ(row(9).substr(0, 2), "表");
    EXPECT_EQ(s.cursor_col(), 2);
    EXPECT_EQ(s.cursor_row(), 9);
}

TEST_F(TextScreenTest, LastCellOfTheScreenIsWrittenWithoutScrolling) {
    Screen& s = screen();
    s.locate(0, 0, false);
    s.print("TOP", false);
    s.locate(75, 23, false);
    s.print("ABCDE", false);
    EXPECT_EQ(row(23).substr(75), "ABCDE");
    EXPECT_EQ(row(0).substr(0, 3), "TOP");
    EXPECT_EQ(s.cursor_col(), 79);
    EXPECT_EQ(s.cursor_row(), 23);
    // The next character wraps and scrolls everything up one row.
    s.print("F", false);
    EXPECT_EQ(row(22).substr(75), "ABCDE");
    EXPECT_EQ(row(23).substr(0, 2), "F ");
    EXPECT_EQ(row(0).substr(0, 3), "   ");
}

TEST_F(TextScreenTest, LineEndOnTheBottomRowScrolls) {
    Screen& s = screen();
    for (int i = 0; i < 25; ++i) s.print("L" + std::to_string(i), true);
    EXPECT_EQ(row(0).substr(0, 3), "L2 ");
    EXPECT_EQ(row(22).substr(0, 3), "L24");
    EXPECT_EQ(row(23).substr(0, 3), "   ");
    EXPECT_EQ(s.cursor_row(), 23);
}

TEST_F(TextScreenTest, OverwritingHalfADoubleByteCharacterBlanksTheOtherHalf) {
    Screen& s = screen();
    s.locate(0, 0, false);
    s.print("表示", false);
    s.locate(1, 0, false);
    s.print("x", false);
    EXPECT_EQ(row(0).substr(0, 4), " x示");
    s.locate(2, 0, false);
    s.print("y", false);
    EXPECT_EQ(row(0).substr(0, 4), " xy ");
    for (int c = 0; c < 4; ++c) EXPECT_EQ(text().cell(c, 0).part, CellPart::single) << c;
}

TEST_F(TextScreenTest, ClearEmptiesCellsAndGraphicsAndHomesTheCursor) {
    Screen& s = screen();
    s.filled_box(0, 0, 100, 100, 13);
    s.locate(10, 10, true);
    s.print("表", false);
    s.cls();
    for (int r = 0; r < TextScreen::rows; ++r) EXPECT_EQ(row(r), std::string(80, ' '));
    EXPECT_EQ(s.cursor_col(), 0);
    EXPECT_EQ(s.cursor_row(), 0);
    EXPECT_EQ(s.graphics().colour_at(50, 50), 0);
}

TEST_F(TextScreenTest, OffScreenPositionsAndBadColoursFail) {
    Screen& s = screen();
    for (auto [c, r] : {std::pair{80, 0}, {0, 24}, {-1, 0}, {0, -1}}) {
        SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
        EXPECT_THROW(s.locate(c, r, false), Failure);
    }
    EXPECT_NO_THROW(s.locate(79, 23, false));
    EXPECT_THROW(s.color(16), Failure);
    EXPECT_THROW(s.color(-1), Failure);
}

TEST_F(TextScreenTest, PlainTextShowsTheGraphicsBehindItReverseVideoFillsTheCell) {
    Screen& s = screen();
    s.filled_box(0, 0, 200, 100, 3);  // blue graphics
    s.locate(0, 0, false);
    s.color(6);
    s.print("H", false);
    s.color(14);
    s.print("H", false);
    const Rgb blue{0, 0, 255}, yellow{255, 255, 0}, black{0, 0, 0};
    // Cell 0: yellow glyph on the blue graphics.
    EXPECT_TRUE(any_pixel(s, 0, 0, 8, 18, yellow));
    EXPECT_EQ(s.pixel(0, 0), blue);
    EXPECT_FALSE(any_pixel(s, 0, 0, 8, 18, black));
    // Cell 1: reverse video, yellow cell with a black glyph.
    EXPECT_EQ(s.pixel(8, 0), yellow);
    EXPECT_EQ(s.pixel(15, 17), yellow);
    EXPECT_TRUE(any_pixel(s, 8, 0, 16, 18, black));
    EXPECT_FALSE(any_pixel(s, 8, 0, 16, 18, blue));
}

TEST_F(TextScreenTest, GlyphsSitInTheirCellForBothCellSizes) {
    const Rgb white{255, 255, 255};
    for (int area : {1, 2}) {
        SCOPED_TRACE(area);
        use_headless();
        Screen& s = screen();
        s.set_cell_size(area);
        CellSize cell = s.cell_size();
        EXPECT_EQ(cell.width, area == 2 ? 10 : 8);
        EXPECT_EQ(cell.height, area == 2 ? 22 : 18);
        s.locate(2, 1, false);
        s.print("W", false);
        int x0 = 2 * cell.width, y0 = cell.height;
        EXPECT_TRUE(any_pixel(s, x0, y0, x0 + cell.width, y0 + cell.height, white));
        EXPECT_FALSE(any_pixel(s, 0, 0, x0, 100, white));
        EXPECT_FALSE(any_pixel(s, x0 + cell.width, 0, 100, 100, white));
        EXPECT_FALSE(any_pixel(s, 0, y0 + cell.height, 100, 100, white));
    }
}

TEST_F(TextScreenTest, NarrowGlyphOfADoubleByteCharacterIsCentred) {
    Screen& s = screen();
    s.locate(0, 0, false);
    s.print("─", false);  // Unifont draws it 8 px wide; it takes 16 px here
    const Rgb white{255, 255, 255};
    const int y = 1 + 7;  // glyph row 7 of a 16-px glyph centred in an 18-px cell
    for (int x = 0; x < 16; ++x) EXPECT_EQ(s.pixel(x, y) == white, x >= 4 && x < 12) << x;
}

TEST_F(TextScreenTest, CaretIsAnUnderlineOnTheCursorCellWhenShown) {
    Screen& s = screen();
    const Rgb white{255, 255, 255};
    s.locate(5, 3, false);
    EXPECT_FALSE(any_pixel(s, 40, 70, 48, 72, white));
    s.locate(5, 3, true);
    EXPECT_TRUE(s.text().caret_shown());
    EXPECT_EQ(s.pixel(40, 71), white);
    EXPECT_EQ(s.pixel(47, 70), white);
    EXPECT_NE(s.pixel(40, 69), white);
}

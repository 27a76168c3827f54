#include "toolkit/line_editing.h"

#include <gtest/gtest.h>

using toolkit::LineEditing;

namespace {

void type_text(LineEditing& e, const std::string& bytes) {
    for (char c : bytes) e.type(c);
}

}  // namespace

TEST(LineEditing, EntryCutsToTheLimitOnACharacterBoundary) {
    EXPECT_EQ(LineEditing("ABCDEFGHIJ", 7).text(), "ABCDEFG");
    EXPECT_EQ(LineEditing("AB表", 3).text(), "AB");  // never a lone lead byte
    LineEditing e("xy", 7);
    EXPECT_EQ(e.head(), "xy");
    EXPECT_EQ(e.tail(), "");
}

TEST(LineEditing, RightPadsAndLeftDropsTrailingBlanks) {
    LineEditing e("ab", 7);
    e.right();
    e.right();
    EXPECT_EQ(e.head(), "ab  ");
    e.left();
    EXPECT_EQ(e.text(), "ab ");
    EXPECT_EQ(e.head().size(), 3u);
    e.left();
    EXPECT_EQ(e.text(), "ab");

    LineEditing f("a b  ", 9);
    while (f.head().size() > 1) f.left();
    f.left();
    EXPECT_EQ(f.head(), "");
    EXPECT_EQ(f.tail(), "a b");
}

TEST(LineEditing, TabInsertsUpToFourBlanks) {
    struct Case { std::string text; std::size_t limit, blanks; } cases[] = {
        {"", 9, 4}, {"abcdef", 9, 3}, {"abc", 3, 0},
    };
    for (const auto& c : cases) {
        LineEditing e(c.text, c.limit);
        e.tab();
        EXPECT_EQ(e.text(), c.text + std::string(c.blanks, ' '));
    }
}

TEST(LineEditing, DoubleByteCharactersMoveAndGoWhole) {
    LineEditing e("a表b", 9);
    e.left();
    e.left();
    EXPECT_EQ(e.head(), "a");
    EXPECT_EQ(e.tail(), "表b");
    e.del();
    EXPECT_EQ(e.text(), "ab");
    e.type('\x95');
    e.type('\x5C');
    EXPECT_EQ(e.text(), "a表b");
    e.backspace();
    EXPECT_EQ(e.head(), "a");
    e.left();
    e.right();
    e.right();
    EXPECT_EQ(e.head(), "ab");
}

TEST(LineEditing, OverwriteReplacesCharacters) {
    LineEditing e("abc", 9);
    e.end_key();  // to the start
    e.toggle_insert();
    e.type('\x95');
    e.type('\x5C');  // each byte takes one character of the tail
    EXPECT_EQ(e.text(), "表c");
    e.end_key();  // head not empty: to the start
    e.type('x');  // one byte takes the double-byte character whole
    EXPECT_EQ(e.text(), "xc");

    LineEditing full("abc", 3);
    full.end_key();
    full.toggle_insert();
    full.type('z');  // no free room: refused, also in overwrite
    EXPECT_EQ(full.text(), "abc");

    // Each byte needs free room of its own, even where it would overwrite a wide character.
    LineEditing wide("表ab", 4);
    wide.end_key();
    wide.toggle_insert();
    type_text(wide, "ソ");
    EXPECT_EQ(wide.text(), "表ab");
    type_text(wide, "x");
    EXPECT_EQ(wide.text(), "表ab");
}

TEST(LineEditing, ALeadByteThatCannotBeCompletedIsRefusedWithItsTrail) {
    LineEditing e("abc", 4);
    type_text(e, "表");
    EXPECT_EQ(e.text(), "abc");
    type_text(e, "d");
    EXPECT_EQ(e.text(), "abcd");

    LineEditing one("", 0);
    type_text(one, "x表");
    one.tab();
    one.right();
    EXPECT_EQ(one.text(), "");
}

TEST(LineEditing, EndKeyTogglesAndHomeClears) {
    LineEditing e("abcd", 9);
    e.left();
    e.end_key();
    EXPECT_EQ(e.head(), "");
    e.end_key();
    EXPECT_EQ(e.head(), "abcd");
    e.clear();
    EXPECT_EQ(e.text(), "");
    e.type('q');
    EXPECT_EQ(e.head(), "q");
}

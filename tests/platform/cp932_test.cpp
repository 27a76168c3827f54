#include "platform/cp932.h"

#include <gtest/gtest.h>

#include "platform/failure.h"

using namespace platform;

TEST(Cp932, TrailByte5CIsNeverASeparatorOrLetter) {
    // 表 is 95 5C and ソ is 83 5C; 'a'..'z' never occur as trail bytes here, but a lowercase
    // trail byte (0x61..0x7A) must not be upper-cased either: ヂ is 83 61.
    const std::string hyou = "表";
    ASSERT_EQ(hyou, "\x95\x5C");
    EXPECT_EQ(char_length("表ソa"), 3u);
    EXPECT_EQ(upper_ascii("aヂz"), "A\x83\x61Z");
    EXPECT_TRUE(equal_ignoring_case("abc.tvz", "ABC.TVZ"));
    EXPECT_FALSE(equal_ignoring_case("ヂ", "\x83\x41"));
}

TEST(Cp932, ByteOperationsCountBytes) {
    const std::string s = "AB表C";
    EXPECT_EQ(left(s, 3), "AB\x95");
    EXPECT_EQ(right(s, 2), "\x5C" "C");
    EXPECT_EQ(mid(s, 3, 2), "表");
    EXPECT_EQ(mid(s, 9), "");
    EXPECT_EQ(left(s, -1), "");
    EXPECT_EQ(instr(1, s, "C"), 5);
    EXPECT_EQ(instr(6, s, "C"), 0);
    EXPECT_EQ(char_mid(s, 3, 1), "表");
    EXPECT_EQ(char_mid("漢字かな", 2, 2), "字か");
}

TEST(Cp932, CutsNeverSplitACharacter) {
    EXPECT_EQ(left_whole("AB表C", 3), "AB");
    EXPECT_EQ(fit_width("AB表C", 3), "AB ");
    EXPECT_EQ(fit_width("AB表C", 4), "AB表");
    EXPECT_EQ(fit_width("A", 4), "A   ");
}

TEST(Cp932, TrimRemovesAsciiAndIdeographicBlanksOnly) {
    EXPECT_EQ(trim(" 　x　 "), "x");
    EXPECT_EQ(trim("\tx "), "\tx");
    // 81 40 is a blank only as a character: a trail byte 0x81 followed by '@' is not.
    EXPECT_EQ(trim("\x88\x81@"), "\x88\x81@");
    EXPECT_EQ(trim("　　"), "");
}

TEST(Cp932, HalfWidthConversion) {
    struct Case { std::string in, out; } cases[] = {
        {"ＡＢＣ１２３", "ABC123"},
        {"　", " "},
        {"－", "-"},
        {"カタカナ", "\xB6\xC0\xB6\xC5"},
        {"ガ", "\xB6\xDE"},
        {"パ", "\xCA\xDF"},
        {"ヴ", "\xB3\xDE"},
        {"ー。「」、・", "\xB0\xA1\xA2\xA3\xA4\xA5"},
        {"\xFA\x57\xFA\x56\xEE\xFC", "\"'\""},  // ＂ and ＇ exist only among the extension codes
        {"漢字ひらがなα×", "漢字ひらがなα×"},
        {"abc\xB1", "abc\xB1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(cp932_to_utf8(c.in));
        EXPECT_EQ(to_half_width(c.in), c.out);
    }
}

// The company line of a drawing is shown in full width: the reverse of the table above,
// each sign by the code CP932 gives its full-width character.
TEST(Cp932, ConvertsToFullWidth) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"TEL 03-1234-5678", "ＴＥＬ　０３－１２３４－５６７８"},
        {"a@b.jp", "ａ＠ｂ．ｊｐ"},
        {"\\~", "＼～"},
        {"\"'", "\xFA\x57\xFA\x56"},
        {"\xB6\xDE\xCA\xDF\xB3\xDE", "ガパヴ"},  // voiced katakana become one character
        {"\xB6\xC0\xB6\xC5\xB0", "カタカナー"},
        {"\xB1\xDF", "ア゜"},                        // no semi-voiced ア: the mark stands alone
        {"\xDE", "゛"},
        {"東京都ＡＢＣ", "東京都ＡＢＣ"},
        {"\t\x7F", "\t\x7F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(to_full_width(c.in), c.out);
        EXPECT_EQ(to_full_width(c.out), c.out);
    }
}

TEST(Cp932, RoundTripsThroughUtf8) {
    for (std::string s : {"①②③", "－", "表ソ", "\xB1\xB2\xDE", "GL-1.5m"}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(utf8_to_cp932(cp932_to_utf8(s)), s);
    }
    EXPECT_EQ(cp932_to_utf8("①"), "\xE2\x91\xA0");
    EXPECT_THROW(cp932_to_utf8("\x81"), Failure);
    EXPECT_THROW(utf8_to_cp932("\xF0\x9F\x98\x80"), Failure);
}

// Each character CP932 lacks, or a broken byte, gives way alone.
TEST(Cp932, LossyConversionReplacesOnlyWhatDoesNotConvert) {
    const struct { const char* utf8; const char* missing; const char* cp932; bool all; } cases[] = {
        {"caf\xC3\xA9", "?", "caf?", false},
        {"\xE8\xA1\xA8\xF0\x9F\x98\x80x", "", "表x", false},
        {"a\x80" "b", "?", "a?b", false},
        {"\xE8\xA1\xA8-1", "?", "表-1", true},
        {"", "?", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        bool all = !c.all;
        EXPECT_EQ(utf8_to_cp932_lossy(c.utf8, c.missing, &all), c.cp932);
        EXPECT_EQ(all, c.all);
    }
}

TEST(Cp932, DecodesCharactersForGlyphLookup) {
    const std::string s = "A表\xB1";
    std::size_t i = 0;
    EXPECT_EQ(decode_char(s, i), U'A');
    EXPECT_EQ(decode_char(s, i), U'\u8868');
    EXPECT_EQ(decode_char(s, i), U'\uFF71');
    EXPECT_EQ(i, s.size());
    std::string lone = "\x81";
    i = 0;
    EXPECT_EQ(decode_char(lone, i), U'\uFFFD');
    EXPECT_EQ(i, 1u);
}

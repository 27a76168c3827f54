#include "toolkit/line_editor.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "toolkit/key_decoder.h"
#include "toolkit/key_wait.h"

using namespace toolkit;
using namespace testing_support;

namespace {

struct Result {
    std::string text, key;
    int width;
};

Result edit(std::string text, int width, const std::string& keys, int column = 10, int row = 5) {
    fresh_screen(keys);
    KEY_DEF(0, {});
    platform::screen().locate(column, row, false);
    std::string key;
    INP_EDT(text, width, 0, key);
    return {text, key, width};
}

int caret_column() { return platform::screen().cursor_col(); }

}  // namespace

TEST(LineEditor, FieldThatDoesNotFitAnswersMinusTwo) {
    Result r = edit("ABCDEFGHIJ", 6, "", 75);
    EXPECT_EQ(r.key, "-2");
    EXPECT_EQ(r.width, 5);
    EXPECT_EQ(r.text, "ABCDE");  // already cut to the text limit
    EXPECT_EQ(cells(75, 5, 5), "     ");  // nothing drawn

    r = edit("ABCDEFGHIJ", 5, "{ENTER}", 75);
    EXPECT_EQ(r.key, "RET");
    EXPECT_EQ(r.text, "ABCD");
    EXPECT_EQ(cells(75, 5, 5), "ABCD ");
    EXPECT_EQ(caret_column(), 79);

    // A caller narrowing the field after every "-2" reaches one that fits.
    fresh_screen("{ENTER}");
    int width = 9;
    std::string text = "xy", key = "-2";
    while (key == "-2") {
        platform::screen().locate(74, 0, false);
        INP_EDT(text, width, 0, key);
    }
    EXPECT_EQ(key, "RET");
    EXPECT_EQ(width, 5);
}

TEST(LineEditor, EditingKeysOnTheScreen) {
    struct Case {
        std::string text;
        int width;
        std::string keys, result;
        int caret;  // cells from the field origin
    } cases[] = {
        {"ab", 8, "{RIGHT}{RIGHT}{ENTER}", "ab  ", 4},
        {"ab", 8, "{RIGHT}{RIGHT}{LEFT}{ENTER}", "ab ", 3},
        {"ab", 8, "{RIGHT}{RIGHT}{LEFT}{LEFT}{ENTER}", "ab", 2},
        {"", 8, "{ENTER}", "", 0},
        {"", 1, "x{TAB}{RIGHT}{ENTER}", "", 0},
        {"", 10, "{TAB}{ENTER}", "    ", 4},
        {"abcdef", 10, "{TAB}{ENTER}", "abcdef   ", 9},
        {"abcd", 9, "{LEFT}{LEFT}{DEL}{ENTER}", "abd", 2},
        {"abcd", 9, "{LEFT}{BS}{ENTER}", "abd", 2},
        {"abcd", 9, "{LEFT}{END}{ENTER}", "abcd", 0},
        {"abcd", 9, "{LEFT}{END}{END}{ENTER}", "abcd", 4},
        {"abcd", 9, "{HOME}q{ENTER}", "q", 1},
        {"abc", 9, "{END}{INS}XY{ENTER}", "XYc", 2},
        {"abc", 9, "{END}{INS}{INS}XY{ENTER}", "XYabc", 2},
        {"abc", 4, "{END}{INS}Z{ENTER}", "abc", 0},  // full: nothing is taken, also in overwrite
        {"abc", 4, "Z{ENTER}", "abc", 3},
        {"a", 9, "表ソ{LEFT}{ENTER}", "a表ソ", 3},
        {"a", 9, "表{BS}{ENTER}", "a", 1},
        {"abc", 5, "表{ENTER}", "abc", 3},  // one byte free: the character is refused whole
        {"abc", 9, "{ESC}", "abc", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " " + c.keys);
        Result r = edit(c.text, c.width, c.keys);
        EXPECT_EQ(r.text, c.result);
        EXPECT_EQ(caret_column(), 10 + c.caret);
        EXPECT_TRUE(platform::screen().text().caret_shown());
    }
}

TEST(LineEditor, EndingKeysAreReturned) {
    setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
    testing_support::ScratchFolder scratch;  // F11 leaves its hard copy here
    for (std::string k : {"UP", "DOWN", "PGUP", "PGDN", "F1", "F2", "F10", "F11", "F12", "ENTER", "ESC"}) {
        SCOPED_TRACE(k);
        Result r = edit("x", 5, "y{" + k + "}");
        EXPECT_EQ(r.text, "xy");
        EXPECT_TRUE(is_ending_key(r.key));
    }
    EXPECT_EQ(edit("x", 5, "{PGDN}").key, "SUP");
    EXPECT_EQ(edit("x", 5, "{PGUP}").key, "SDOWN");
}

TEST(LineEditor, FieldIsDrawnInWhiteWithATrailingBlank) {
    edit("ab", 6, "c{ENTER}");
    EXPECT_EQ(cells(10, 5, 6), "abc   ");
    EXPECT_EQ(colour_at(10, 5), 7);
    EXPECT_EQ(colour_at(15, 5), 7);
}

TEST(KeyWait, ADoubleByteCharacterIsOneKey) {
    fresh_screen("表x");
    STOPKEY();
    EXPECT_EQ(platform::screen().poll_key(), "x");
}

TEST(KeyWait, TakesOneKeyAndReturns) {
    auto& backend = fresh_screen("ab");
    STOPKEY();
    EXPECT_EQ(platform::screen().poll_key(), "b");
    EXPECT_EQ(backend.keys_left(), 0u);
    EXPECT_THROW(STOPKEY(), platform::Failure);  // nothing more will come
}

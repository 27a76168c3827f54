#include "toolkit/cell_editor.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "toolkit/key_decoder.h"

using namespace toolkit;
using namespace testing_support;

namespace {

struct Result {
    std::string text, key;
    int width;
    bool changed;
};

Result edit(std::string text, int width, const std::string& keys, int column = 10, int row = 5) {
    fresh_screen(keys);
    KEY_DEF(0, {});
    platform::screen().locate(column, row, false);
    std::string key = "unset";
    bool changed = false;
    INP_EDT2(text, width, -2, key, changed);
    return {text, key, width, changed};
}

// The caret's column while the editor waits for a key that never comes.
int caret_while_editing(std::string text, int width, const std::string& keys, int column = 10) {
    fresh_screen(keys);
    platform::headless().set_empty_poll_limit(3);
    KEY_DEF(0, {});
    platform::screen().locate(column, 5, false);
    std::string key;
    EXPECT_THROW(INP_EDT2(text, width, -2, key), platform::Failure);
    EXPECT_TRUE(platform::screen().text().caret_shown());
    return platform::screen().cursor_col() - column;
}

}  // namespace

TEST(CellEditor, CaretStandsOnTheSecondCellWhileTheHeadIsEmpty) {
    struct Case {
        std::string text;
        int width;
        std::string keys;
        int caret;
        std::string shown;
    } cases[] = {
        {"", 5, "", 1, "     "},
        {"", 5, "a", 1, "a    "},
        {"", 5, "ab", 2, "ab   "},
        {"abc", 9, "{HOME}", 1, "         "},
        {"abc", 9, "{HOME}q", 1, "q        "},
        {"abc", 9, "{END}", 1, "abc      "},  // the cursor went to the start
        {"abc", 9, "{END}x", 1, "xabc     "},
        {"abc", 9, "{END}{INS}x", 1, "xbc      "},
        {"abc", 9, "{END}{END}", 3, "abc      "},
        {"表", 9, "", 2, "表       "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " " + c.keys);
        EXPECT_EQ(caret_while_editing(c.text, c.width, c.keys), c.caret);
        EXPECT_EQ(cells(10, 5, c.width), c.shown);
        EXPECT_EQ(colour_at(10, 5), 7);
    }
    // A one-cell field on the last column keeps the caret on the screen.
    EXPECT_EQ(caret_while_editing("", 1, "", 79), 0);
}

TEST(CellEditor, RightAndLeftEndWithTheTextAsDrawn) {
    for (std::string k : {"RIGHT", "LEFT"}) {
        SCOPED_TRACE(k);
        Result r = edit("ab  ", 9, "{" + k + "}");
        EXPECT_EQ(r.key, k);
        EXPECT_EQ(r.text, "ab  ");  // no blank added, none removed
        EXPECT_FALSE(r.changed);
        r = edit("ab", 9, "{END}{" + k + "}");
        EXPECT_EQ(r.text, "ab");
    }
}

TEST(CellEditor, EndingKeysHideTheCaretAtTheTopLeft) {
    ScratchFolder scratch;  // F11 leaves its hard copy here
    for (std::string k : {"UP", "DOWN", "PGUP", "PGDN", "F1", "F10", "F11", "F12", "ENTER", "ESC", "RIGHT", "LEFT"}) {
        SCOPED_TRACE(k);
        Result r = edit("x", 5, "y{" + k + "}");
        EXPECT_EQ(r.text, "xy");
        EXPECT_NE(r.key, "unset");
        EXPECT_EQ(platform::screen().cursor_col(), 0);
        EXPECT_EQ(platform::screen().cursor_row(), 0);
        EXPECT_FALSE(platform::screen().text().caret_shown());
        EXPECT_EQ(platform::screen().text().colour(), 7);
    }
    EXPECT_EQ(edit("x", 5, "{F11}").key, "F11");
    EXPECT_EQ(edit("x", 5, "{F12}").key, "F12");
    EXPECT_EQ(edit("x", 5, "{PGDN}").key, "SUP");
    EXPECT_EQ(edit("x", 5, "{DEL}{ENTER}").text, "x");  // Delete edits, it never ends
}

TEST(CellEditor, FieldPastTheLastColumnAnswersMinusTwo) {
    Result r = edit("ABCDEFGHIJ", 6, "", 75);
    EXPECT_EQ(r.key, "-2");
    EXPECT_EQ(r.width, 5);
    EXPECT_EQ(r.text, "ABCDE");
    EXPECT_EQ(platform::screen().cursor_col(), 75);  // not moved
    EXPECT_EQ(cells(75, 5, 5), "     ");

    r = edit("ABCDEFGHIJ", 5, "{ENTER}", 75);
    EXPECT_EQ(r.key, "RET");
    EXPECT_EQ(r.text, "ABCD");
    EXPECT_EQ(cells(75, 5, 5), "ABCD ");
}

TEST(CellEditor, TellsWhetherTheKeysChangedTheText) {
    struct Case {
        std::string text;
        int width;
        std::string keys, result;
        bool changed;
    } cases[] = {
        {"abc", 9, "{ENTER}", "abc", false},
        {"abc", 9, "{RIGHT}", "abc", false},
        {"abc", 9, "d{BS}{DOWN}", "abc", false},
        {"abc", 9, "{END}{END}{INS}{ENTER}", "abc", false},
        {"abc", 9, "d{ENTER}", "abcd", true},
        {"abc", 9, "{HOME}{ESC}", "", true},
        {"abc", 9, "{TAB}{ENTER}", "abc    ", true},
        {"ABCDEFGHIJ", 5, "{ESC}", "ABCD", false},  // cut on entry, never touched
        {"abc", 4, "z{ENTER}", "abc", false},       // full: the key had no effect
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " " + c.keys);
        Result r = edit(c.text, c.width, c.keys);
        EXPECT_EQ(r.text, c.result);
        EXPECT_EQ(r.changed, c.changed);
    }
}

TEST(CellEditor, NeverLeavesHalfADoubleByteCharacter) {
    struct Case {
        std::string text;
        int width;
        std::string keys, result;
    } cases[] = {
        {"ab表", 4, "{ENTER}", "ab"},         // the cut would split 表
        {"ab\x95", 9, "{ENTER}", "ab"},       // a lead byte without its trail byte
        {"abc", 5, "表{ENTER}", "abc"},        // one byte free: refused whole
        {"ab", 9, "\x95{ENTER}", "ab"},        // the trail byte never came
        {"ab", 9, "{END}\x95{LEFT}", "ab"},
        {"ab", 9, "表{ENTER}", "ab表"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " " + c.keys);
        EXPECT_EQ(edit(c.text, c.width, c.keys).text, c.result);
    }
}

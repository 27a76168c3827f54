#include "toolkit/form_items.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "toolkit/key_decoder.h"

using namespace toolkit;
using namespace testing_support;

namespace {

constexpr int form_colour = 6;

// Items in these tests: label at column 3, row 4 (cells from column 2 of row 3), field at
// column 21, row 4 (cells from column 20 of row 3).
constexpr int label_column = 3, row = 4, field_column = 21;
constexpr int y = row - 1, x = field_column - 1;

void screen_with(const std::string& keys, int area = 1) {
    fresh_screen(keys, area);
    KEY_DEF(0, {});
}

std::string draw_line(const std::string& pattern, const std::string& value) {
    screen_with("");
    INP_L3(form_colour, "Depth", pattern, value, label_column, row, field_column, row);
    return cells(x, y, 80 - x);
}

std::string edit_line(const std::string& pattern, std::string& value, const std::string& keys,
                      int column = field_column) {
    screen_with(keys);
    std::string key;
    INP_L2(form_colour, "Depth", pattern, value, label_column, row, column, row, key);
    return key;
}

std::string trimmed_right(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

TEST(LineItem, NumericValueShownThroughItsPattern) {
    EXPECT_EQ(trimmed_right(draw_line(" ####.## ", " 12.5")), "［   12.50 ］");
    EXPECT_EQ(cells(2, y, 7), "  Depth");
    EXPECT_EQ(colour_at(2, y), form_colour);
    EXPECT_EQ(colour_at(x, y), form_colour);
    EXPECT_EQ(colour_at(x + 5, y), 7);
    EXPECT_EQ(colour_at(x + 11, y), form_colour);
    EXPECT_EQ(platform::screen().text().colour(), form_colour);

    std::string value = " 12.5";
    EXPECT_EQ(edit_line(" ####.## ", value, "{ENTER}"), "RET");
    EXPECT_EQ(value, "12.5");
    EXPECT_EQ(trimmed_right(cells(x, y, 80 - x)), "［   12.50 ］");
    EXPECT_EQ(cells(2, y, 7), "  Depth");
    EXPECT_EQ(platform::screen().text().colour(), 7);

    struct Case {
        std::string pattern, value, shown;
    } cases[] = {
        {"####.##", "", "［       ］"},  // empty: n blanks
        {"##", "", "［     ］"},        // short pattern: five
        {"####.##", "abc", "［   0.00］"},
        {"####.##", "   ", "［   0.00］"},
        {"##.#", "12345", "［% 12345］"},  // overflow pushes the bracket on
        {"####.##", "1E999", "［% 1E999］"},  // beyond any number: shown, not fatal
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern + "|" + c.value);
        EXPECT_EQ(trimmed_right(draw_line(c.pattern, c.value)), c.shown);
    }
}

TEST(LineItem, EditingDropsLeadingBlanks) {
    // A text item shows them until edited, even when no key changed the text.
    EXPECT_EQ(trimmed_right(draw_line("&        &", "  abc")), "［  abc     ］");
    EXPECT_EQ(colour_at(x + 4, y), 5);
    std::string value = "  abc";
    edit_line("&        &", value, "{ENTER}");
    EXPECT_EQ(value, "abc");
    EXPECT_EQ(trimmed_right(cells(x, y, 80 - x)), "［abc       ］");

    value = "\x81\x40 abc";  // the full-width blank too
    edit_line("&        &", value, "{DOWN}");
    EXPECT_EQ(value, "abc");

    value = "   ";
    edit_line("####.##", value, "{ENTER}");
    EXPECT_EQ(value, "");
    EXPECT_EQ(trimmed_right(cells(x, y, 80 - x)), "［       ］");
}

TEST(LineItem, CurrentItemIsMarkedAndEditedInABlankField) {
    screen_with("12");
    platform::headless().set_empty_poll_limit(3);
    std::string value = "7", key;
    EXPECT_THROW(INP_L2(form_colour, "Depth", "####.##", value, label_column, row, field_column, row, key),
                 platform::Failure);
    EXPECT_EQ(cells(2, y, 7), "☆Depth");
    EXPECT_EQ(colour_at(2, y), 15);
    EXPECT_EQ(cells(x, y, 11), "［712    ］");
    EXPECT_EQ(platform::screen().cursor_col(), x + 2 + 3);

    // A short pattern edits in five columns, four typed at most.
    value = "";
    edit_line("##", value, "123456{ENTER}");
    EXPECT_EQ(value, "1234");
    EXPECT_EQ(trimmed_right(cells(x, y, 80 - x)), "［% 1234］");
}

TEST(LineItem, FieldNearTheLastColumnIsNarrowed) {
    // The editor would start at column 75 with 8 cells: it narrows to the 5 that fit.
    std::string value;
    EXPECT_EQ(edit_line("########", value, "123456{ENTER}", 74), "RET");
    EXPECT_EQ(value, "1234");
    EXPECT_EQ(cells(73, y, 7), "［    1");  // cut at the screen's edge
    EXPECT_EQ(cells(0, y + 1, 80), std::string(80, ' '));  // nothing spills below
}

TEST(LineItem, EndingKeys) {
    ScratchFolder scratch;  // F11 leaves its hard copy here
    struct Case {
        std::string keys, key, value;
    } cases[] = {
        {"{F12}", "F12", "abc"},
        {"{F11}", "F11", "abc"},
        {"{F3}", "F3", "abc"},
        {"{PGUP}", "SDOWN", "abc"},
        {"{PGDN}", "SUP", "abc"},
        {"{UP}", "UP", "abc"},
        {"{LEFT}{DEL}{ESC}", "ESC", "ab"},  // Delete edits
        {"{RIGHT}{ENTER}", "RET", "abc "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        std::string value = "abc";
        EXPECT_EQ(edit_line("&     &", value, c.keys), c.key);
        EXPECT_EQ(value, c.value);
    }
}

TEST(ChoiceItem, ChoicesStandOverTheirOwnBytesOfTheList) {
    const std::string list = " 画面 $ ﾌﾟﾘﾝﾀｰ $ DXF $ XDF $";
    auto choices = split_choices(list);
    ASSERT_EQ(choices.size(), 4u);
    EXPECT_EQ(choices[1].text, " ﾌﾟﾘﾝﾀｰ ");
    EXPECT_EQ(choices[1].start, 8);
    EXPECT_EQ(choices[3].start, 23);

    screen_with("");
    int chosen = 2;
    INP_S3(form_colour, "Device", list, chosen, label_column, row, field_column, row);
    EXPECT_EQ(trimmed_right(cells(x, y, 80 - x)), "［  画面   ﾌﾟﾘﾝﾀｰ   DXF   XDF ］");
    EXPECT_EQ(cells(x + 10, y, 8), " ﾌﾟﾘﾝﾀｰ ");
    EXPECT_EQ(colour_at(x + 10, y), 15);
    EXPECT_EQ(colour_at(x + 17, y), 15);
    EXPECT_EQ(colour_at(x + 3, y), 7);
    EXPECT_EQ(colour_at(x + 19, y), 7);
    EXPECT_EQ(colour_at(x, y), form_colour);
    EXPECT_EQ(cells(2, y, 8), "  Device");
    EXPECT_EQ(platform::screen().text().colour(), 15);

    // Out of range: drawn as choice 1, and the caller's number becomes 1.
    for (int start : {0, 7, -3}) {
        SCOPED_TRACE(start);
        screen_with("");
        chosen = start;
        INP_S3(form_colour, "Device", list, chosen, label_column, row, field_column, row);
        EXPECT_EQ(chosen, 1);
        EXPECT_EQ(colour_at(x + 3, y), 15);
        EXPECT_EQ(colour_at(x + 10, y), 7);
    }
}

TEST(ChoiceItem, LeftAndRightWrapAndOtherKeysAreIgnored) {
    struct Case {
        std::string list;
        int chosen;
        std::string keys;
        int result;
    } cases[] = {
        {"a$b$c$d$", 4, "{RIGHT}{ENTER}", 1},
        {"a$b$c$d$", 1, "{LEFT}{ENTER}", 4},
        {"a$b$c$d$", 2, "{RIGHT}{RIGHT}{LEFT}{ENTER}", 3},
        {"a$b$c$d$", 7, "{RIGHT}{ENTER}", 2},
        {"a$b$c$d$", 0, "{ENTER}", 1},
        {"only$", 1, "{RIGHT}{LEFT}{LEFT}{ENTER}", 1},
        {"a$b$c$d$", 3, "x{DEL}{INS}{HOME}{END}{BS}{TAB}{ENTER}", 3},
        {"a$b$", 1, "{RIGHT}表{ENTER}", 2},
        {"none", 1, "{RIGHT}{ENTER}", 1},  // no "$": nothing to choose, no failure
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list + " " + c.keys);
        screen_with(c.keys);
        int chosen = c.chosen;
        std::string key;
        INP_S2(form_colour, "Device", c.list, chosen, label_column, row, field_column, row, key);
        EXPECT_EQ(key, "RET");
        EXPECT_EQ(chosen, c.result);
    }

    // More choices than the item's tables held.
    std::string many;
    for (int i = 0; i < 25; ++i) many += char('A' + i) + std::string("$");
    screen_with("{LEFT}{ENTER}");
    int chosen = 1;
    std::string key;
    INP_S2(form_colour, "Many", many, chosen, 1, 1, 1, 2, key);
    EXPECT_EQ(chosen, 25);
    EXPECT_EQ(colour_at(3 + 2 * 24, 1), 15);
}

TEST(ChoiceItem, CurrentWhileEditingAndNotCurrentAfter) {
    screen_with("{RIGHT}");
    platform::headless().set_empty_poll_limit(3);
    int chosen = 1;
    std::string key;
    EXPECT_THROW(INP_S2(form_colour, "Device", "a$b$", chosen, label_column, row, field_column, row, key),
                 platform::Failure);
    EXPECT_EQ(cells(2, y, 8), "☆Device");
    EXPECT_EQ(colour_at(2, y), 15);
    EXPECT_EQ(colour_at(x + 5, y), 15);  // "b"
    EXPECT_FALSE(platform::screen().text().caret_shown());

    ScratchFolder scratch;
    for (std::string k : {"F12", "F11", "F1", "ESC", "UP", "DOWN", "PGUP", "PGDN", "ENTER"}) {
        SCOPED_TRACE(k);
        screen_with("{RIGHT}{" + k + "}");
        chosen = 1;
        INP_S2(form_colour, "Device", "a$b$", chosen, label_column, row, field_column, row, key);
        EXPECT_TRUE(key == k || (k == "ENTER" && key == "RET") || (k == "PGUP" && key == "SDOWN") ||
                    (k == "PGDN" && key == "SUP"))
            << key;
        EXPECT_EQ(chosen, 2);
        EXPECT_EQ(cells(2, y, 8), "  Device");
        EXPECT_EQ(colour_at(2, y), form_colour);
        EXPECT_EQ(colour_at(x + 5, y), 15);  // still marked
        EXPECT_EQ(colour_at(x + 3, y), 7);
        EXPECT_EQ(platform::screen().text().colour(), 7);
    }
}

#include "toolkit/form_controllers.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "common/globals.h"
#include "platform/failure.h"
#include "support/screen_support.h"
#include "support/test_support.h"

using namespace toolkit;
using namespace testing_support;

namespace {

constexpr int form_colour = 6;

std::vector<int> system_flags() {
    std::vector<int> flags(12, 0);
    flags[1] = flags[2] = -1;
    return flags;
}

std::vector<std::string> system_captions() {
    std::vector<std::string> c(12);
    c[1] = "前頁";
    c[2] = "破棄";
    c[11] = "次頁";
    return c;
}

// Three text items holding "a", "b" and "c" on rows 3, 5 and 7.
FORM_ITEMS letters(int count = 3) {
    FORM_ITEMS f;
    for (int k = 1; k <= count; ++k) {
        std::string n(1, char('0' + k));
        f.add_line("item" + n, "&          &", std::string(1, char('a' + k - 1)), 5, 2 * k + 1, 25, 2 * k + 1,
                   {"help " + n + ".1", "help " + n + ".2", "help " + n + ".3", "help " + n + ".4"});
    }
    return f;
}

// A line item with blanks before its value, an out-of-range choice item, a text item.
FORM_ITEMS mixed() {
    FORM_ITEMS f;
    f.add_line("深度", " ####.## ", " 12.5", 5, 3, 25, 3, {"depth help", "", "third", "fourth"});
    f.add_choice("出力", " 画面 $ ﾌﾟﾘﾝﾀｰ $ DXF $ XDF $", 7, 5, 5, 25, 5,
                 {"device help", "second", "", "4th"});
    f.add_line("名前", "&          &", "  name", 5, 7, 25, 7, {"name help", "", "", ""});
    return f;
}

std::string run3(FORM_ITEMS& f, const std::string& keys, std::vector<int> flags = system_flags(), int area = 1) {
    fresh_screen(keys, area);
    std::string key;
    INP_SLM3(f, flags, form_colour, "Title", system_captions(), key);
    return key;
}

std::string trimmed_right(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

bool logged(const std::string& op) {
    auto log = graphics_log();
    return std::find(log.begin(), log.end(), op) != log.end();
}

}  // namespace

TEST(FormController, KeysMoveBetweenItemsAndEndTheForm) {
    ScratchFolder scratch;  // F11 leaves its hard copy here
    struct Case {
        std::string keys;
        std::vector<int> flags;
        std::string key, a, b, c;
    } cases[] = {
        {"1{ENTER}2{ENTER}3{ENTER}4{ESC}", system_flags(), "ESC", "a14", "b2", "c3"},
        {"1{UP}2{ESC}", system_flags(), "ESC", "a1", "b", "c2"},
        {"{PGUP}1{ESC}", system_flags(), "ESC", "a", "b1", "c"},  // Page Up: next item
        {"{PGDN}1{ESC}", system_flags(), "ESC", "a", "b", "c1"},  // Page Down: previous item
        {"{DOWN}{DOWN}{DOWN}1{ESC}", system_flags(), "ESC", "a1", "b", "c"},
        {"1{F3}2{F9}3{F10}4{ESC}", system_flags(), "ESC", "a1234", "b", "c"},
        {"1{F1}", system_flags(), "F1", "a1", "b", "c"},
        {"{DOWN}1{F2}", system_flags(), "F2", "a", "b1", "c"},
        {"{UP}1{F12}", system_flags(), "F12", "a", "b", "c1"},
        {"1{F11}", system_flags(), "F11", "a1", "b", "c"},
        {"{LEFT}{DEL}{ESC}", system_flags(), "ESC", "", "b", "c"},
        {"{F10}", {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "F10", "a", "b", "c"},
        {"{F1}{F11}{F2}{F12}1{F4}", {0, 1, 0, 0, -1, 0, 0, 0, 0, 0}, "F4", "a1", "b", "c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        FORM_ITEMS f = letters();
        EXPECT_EQ(run3(f, c.keys, c.flags), c.key);
        EXPECT_EQ(f.values[1], c.a);
        EXPECT_EQ(f.values[2], c.b);
        EXPECT_EQ(f.values[3], c.c);
    }
    bool hard_copy = false;
    for (const auto& e : std::filesystem::directory_iterator(scratch.path()))
        hard_copy = hard_copy || e.path().filename().string().rfind("HARDCOPY", 0) == 0;
    EXPECT_TRUE(hard_copy);
}

TEST(FormController, OneItemIsEditedAgainWhateverTheMove) {
    FORM_ITEMS f = letters(1);
    EXPECT_EQ(run3(f, "1{ENTER}2{DOWN}3{UP}4{PGUP}5{PGDN}6{ESC}"), "ESC");
    EXPECT_EQ(f.values[1], "a123456");
}

TEST(FormController, ValuesAndChosenNumbersComeBackAsEachItemLeftThem) {
    FORM_ITEMS f = mixed();
    f.choices[1] = f.choices[3] = 0;
    EXPECT_EQ(run3(f, "{ESC}"), "ESC");
    EXPECT_EQ(f.values[1], "12.5");    // edited: leading blank gone
    EXPECT_EQ(f.values[3], "  name");  // never reached: as the caller put it
    EXPECT_EQ(f.choices[1], 1);        // 0 becomes 1, line items too
    EXPECT_EQ(f.choices[3], 1);
    EXPECT_EQ(f.choices[2], 7);        // drawn as choice 1, kept until edited
    EXPECT_EQ(colour_at(24 + 3, 4), 15);
    EXPECT_EQ(trimmed_right(cells(24, 2, 56)), "［   12.50 ］");
    EXPECT_EQ(trimmed_right(cells(24, 6, 56)), "［  name      ］");

    f = mixed();
    EXPECT_EQ(run3(f, "{DOWN}{ENTER}{ESC}"), "ESC");
    EXPECT_EQ(f.choices[2], 1);  // edited: brought into range
    f = mixed();
    run3(f, "{DOWN}{RIGHT}{RIGHT}{ENTER}{ESC}");
    EXPECT_EQ(f.choices[2], 3);
    EXPECT_EQ(f.values[2], " 画面 $ ﾌﾟﾘﾝﾀｰ $ DXF $ XDF $");
    EXPECT_EQ(f.values[3], "name");
    EXPECT_EQ(colour_at(24 + 19, 4), 15);  // " DXF " stays marked
    EXPECT_EQ(cells(4, 4, 6), "  出力");
}

TEST(FormController, TitleAndPanelInBothScreenAreas) {
    struct Case {
        int area, title_column;
        std::string panel_mode1, panel_mode2;
    } cases[] = {
        {1, 15, "filled_box 38,317 140,339 c13", "filled_box 38,298 140,320 c13"},
        {2, 8, "filled_box 83,390 185,412 c13", "filled_box 83,371 185,393 c13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        FORM_ITEMS f = mixed();
        run3(f, "{ESC}", system_flags(), c.area);
        EXPECT_EQ(cells(c.title_column, 1, 11), "【 Title 】");
        EXPECT_EQ(colour_at(c.title_column, 1), 4);
        EXPECT_EQ(colour_at(c.title_column + 3, 1), 7);
        EXPECT_EQ(colour_at(c.title_column + 9, 1), 4);
        EXPECT_EQ(cells(4, 2, 6), "  深度");
        auto log = graphics_log();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log[0], c.area == 1 ? "filled_box 0,0 664,434 c15" : "filled_box 0,0 843.28,551.18 c15");
        EXPECT_TRUE(logged(c.panel_mode1));

        fresh_screen("{ESC}", c.area);
        std::string key;
        INP_SLM4(f, system_flags(), form_colour, "Title", system_captions(), key);
        EXPECT_TRUE(logged(c.panel_mode2));
    }
    common::FONT_COVER_AREA = 1;
}

TEST(FormController, HelpLinesFollowTheCurrentItem) {
    // Three lines per item on rows 18 to 20; an empty line leaves its row blank.
    FORM_ITEMS f = mixed();
    run3(f, "{ESC}");
    EXPECT_EQ(trimmed_right(cells(19, 18, 61)), "depth help");
    EXPECT_EQ(trimmed_right(cells(19, 19, 61)), "");
    EXPECT_EQ(trimmed_right(cells(19, 20, 61)), "third");
    EXPECT_EQ(trimmed_right(cells(19, 17, 61)), "");
    run3(f, "{DOWN}{ESC}");
    EXPECT_EQ(trimmed_right(cells(19, 18, 61)), "device help");
    EXPECT_EQ(trimmed_right(cells(19, 19, 61)), "second");
    EXPECT_EQ(trimmed_right(cells(19, 20, 61)), "");

    // Four lines per item on rows 17 to 20.
    f = mixed();
    fresh_screen("{DOWN}{ESC}");
    std::string key;
    INP_SLM4(f, system_flags(), form_colour, "Title", system_captions(), key);
    EXPECT_EQ(trimmed_right(cells(19, 17, 61)), "device help");
    EXPECT_EQ(trimmed_right(cells(19, 18, 61)), "second");
    EXPECT_EQ(trimmed_right(cells(19, 19, 61)), "");
    EXPECT_EQ(trimmed_right(cells(19, 20, 61)), "4th");

    // A help line too long for the row stops at its edge.
    f = letters(1);
    f.help[1][1] = std::string(70, 'h');
    run3(f, "{ESC}");
    EXPECT_EQ(cells(19, 18, 61), std::string(61, 'h'));
    EXPECT_EQ(trimmed_right(cells(0, 19, 19)), "");
}

TEST(FormController, GuideLinesStayForTheWholeForm) {
    // The one-item screen-area form, through the controller's own seventeen parameters.
    std::vector<std::string> labels{"", "フォントカバー領域"}, formats{"", ""}, values{"", " 小領域 $ 大領域 $"};
    std::vector<int> choices{0, 2}, label_columns{0, 20}, label_rows{0, 6};
    std::vector<int> field_columns{0, 42}, field_rows{0, 6};
    fresh_screen("{RIGHT}{ENTER}{RIGHT}{ESC}");
    std::string key;
    INP_SLM2(1, system_flags(), form_colour, labels, formats, values, choices, label_columns, label_rows,
             field_columns, field_rows, "画面設定", "guide one", "guide two", "guide three", system_captions(),
             key);
    EXPECT_EQ(key, "ESC");
    EXPECT_EQ(choices[1], 2);
    EXPECT_EQ(trimmed_right(cells(19, 18, 61)), "guide one");
    EXPECT_EQ(trimmed_right(cells(19, 19, 61)), "guide two");
    EXPECT_EQ(trimmed_right(cells(19, 20, 61)), "guide three");
    EXPECT_EQ(trimmed_right(cells(41, 5, 39)), "［  小領域   大領域 ］");
    EXPECT_TRUE(logged("filled_box 38,317 140,339 c13"));
}

TEST(FormController, RefusesAFormItsArraysCannotHold) {
    FORM_ITEMS f = letters();
    std::string key;
    fresh_screen("{ESC}");
    EXPECT_THROW(INP_SLM3(0, system_flags(), 6, f.labels, f.formats, f.values, f.choices, f.label_columns,
                          f.label_rows, f.field_columns, f.field_rows, "T", f.help, system_captions(), key),
                 platform::Failure);
    EXPECT_THROW(INP_SLM3(4, system_flags(), 6, f.labels, f.formats, f.values, f.choices, f.label_columns,
                          f.label_rows, f.field_columns, f.field_rows, "T", f.help, system_captions(), key),
                 platform::Failure);
    EXPECT_THROW(INP_SLM3(f, {0, -1, -1}, 6, "T", system_captions(), key), platform::Failure);
    HelpLines three_lines = f.help;
    for (auto& lines : three_lines) lines.resize(4);
    EXPECT_THROW(INP_SLM4(3, system_flags(), 6, f.labels, f.formats, f.values, f.choices, f.label_columns,
                          f.label_rows, f.field_columns, f.field_rows, "T", three_lines, system_captions(), key),
                 platform::Failure);
}

TEST(DiscardQuestion, AcceptsOnlyYesOrNo) {
    struct Case {
        std::string keys;
        bool discard;
    } cases[] = {{"Y", true}, {"y", true}, {"N", false}, {"n", false}, {"x{ENTER}{ESC}1y", true}, {"qn", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        auto& backend = fresh_screen(c.keys);
        EXPECT_EQ(ask_discard(), c.discard);
        EXPECT_EQ(backend.keys_left(), 0u);
        EXPECT_EQ(trimmed_right(cells(0, 1, 80)), "破棄してもよいですか？＜Yes／No＞");
        EXPECT_EQ(colour_at(0, 1), 6);
    }
}

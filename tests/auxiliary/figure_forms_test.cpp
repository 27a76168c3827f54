#include "auxiliary/figure_forms.h"

#include <gtest/gtest.h>

#include "auxiliary/plot_recorder.h"
#include "common/globals.h"
#include "support/screen_support.h"
#include "support/test_support.h"

using namespace auxiliary;
using namespace testing_support;
using toolkit::FORM_ITEMS;

namespace {

// n text items "a", "b", ... with help lines "help k.1" .. "help k.3".
FORM_ITEMS letters(int n) {
    FORM_ITEMS f;
    for (int k = 1; k <= n; ++k) {
        const std::string d(1, char('0' + k % 10));
        f.add_line("item" + d, "&      &", std::string(1, char('a' + k - 1)), 0, 0, 0, 0,
                   {"help " + d + ".1", "help " + d + ".2", "help " + d + ".3"});
    }
    return f;
}

std::string trimmed_right(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Restores what the forms change for everyone.
class FigureForms : public ::testing::Test {
protected:
    PlotStateGuard state;
    ScratchFolder scratch;
};

const std::string one_line = R"(Line\ 1\ 0\ \ 0\ 0\ 0\ 10\ 0\ 0\ 0\ 0\ 0\ 0\ 0\ 0\)" "\r\n";

}  // namespace

TEST_F(FigureForms, OnlyEscF1AndF2EndTheFiguredForms) {
    struct Case {
        std::string keys, key, a, b, c;
    } cases[] = {
        {"{ESC}", "ESC", "a", "b", "c"},
        {"1{F1}", "F1", "a1", "b", "c"},
        {"{DOWN}2{F2}", "F2", "a", "b2", "c"},
        {"1{F3}2{F4}3{F10}4{F11}5{F12}6{ESC}", "ESC", "a123456", "b", "c"},
        {"{UP}3{ESC}", "ESC", "a", "b", "c3"},          // Up on item 1: item n
        {"{UP}{ENTER}1{ESC}", "ESC", "a1", "b", "c"},    // Enter on item n: item 1
        {"{UP}{PGUP}1{ESC}", "ESC", "a1", "b", "c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        for (int form = 5; form <= 8; form += 3) {
            fresh_screen(c.keys);
            FORM_ITEMS f = letters(3);
            std::string key;
            if (form == 5) INP_SLM5("", f, "T", 1, 0, 0, key);
            else INP_SLM8(1, 0, f, "T", 1, 0, 0, key);
            EXPECT_EQ(key, c.key);
            EXPECT_EQ(f.values[1], c.a);
            EXPECT_EQ(f.values[2], c.b);
            EXPECT_EQ(f.values[3], c.c);
        }
    }
}

TEST_F(FigureForms, GraphFormsEndOnF3Too) {
    for (const std::string keys : {"1{F3}", "1{F4}{F3}"}) {
        SCOPED_TRACE(keys);
        fresh_screen(keys);
        FORM_ITEMS f = letters(2);
        std::string key;
        INP_SLM6({""}, 0, 100, 0, 50, f, "T", key);
        EXPECT_EQ(key, "F3");
        EXPECT_EQ(f.values[1], "a1");
        EXPECT_EQ(common::PLOT_DEV, "");
    }
}

TEST_F(FigureForms, ChoicesStartAtOne) {
    fresh_screen("{DOWN}{RIGHT}{ESC}");
    FORM_ITEMS f = letters(1);
    f.add_choice("kind", " A $ B $ C $", 0, 0, 0, 0, 0, {"", "", ""});
    f.add_choice("far", " A $ B $", 7, 0, 0, 0, 0, {"", "", ""});
    f.choices[1] = 0;
    std::string key;
    INP_SLM5("", f, "T", 1, 0, 0, key);
    EXPECT_EQ(f.choices[1], 1);  // line items too
    EXPECT_EQ(f.choices[2], 2);
    EXPECT_EQ(f.choices[3], 7);  // shown as 1, kept until edited
}

TEST_F(FigureForms, ItemPlaces) {
    struct Case {
        int form, layout, area;
        int label_col, label_row, field_col, field_row;  // item 2, screen cells from 0
    } cases[] = {
        {5, 0, 1, 49, 5, 51, 6},  {5, 0, 2, 49, 5, 51, 6},  {8, 1, 1, 49, 3, 51, 4},
        {8, 0, 1, 49, 3, 65, 3},  {6, 0, 1, 57, 5, 59, 6},  {7, 0, 1, 56, 4, 69, 4},
        {7, 0, 2, 55, 4, 68, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << c.form << " layout " << c.layout << " area " << c.area);
        fresh_screen("{ESC}", c.area);
        FORM_ITEMS f = letters(2);
        std::string key;
        if (c.form == 5) INP_SLM5("", f, "T", 1, 0, 0, key);
        if (c.form == 8) INP_SLM8(c.layout, 0, f, "T", 1, 0, 0, key);
        if (c.form == 6) INP_SLM6({""}, 0, 10, 0, 10, f, "T", key);
        if (c.form == 7) INP_SLM7({""}, 0, 10, 0, 10, f, "T", key);
        EXPECT_EQ(cells(c.label_col, c.label_row, 7), "  item2");
        EXPECT_EQ(cells(c.field_col, c.field_row, 2), "［");
        EXPECT_EQ(cells(c.area == 2 ? 8 : 15, 1, 7), "【 T 】");
    }
}

TEST_F(FigureForms, HelpRowsClearedToTheirEndOnly) {
    fresh_screen("{DOWN}{ESC}");
    FORM_ITEMS f = letters(8);
    f.help[1][1] = std::string(61, 'x');
    std::string key;
    INP_SLM5("", f, "T", 1, 0, 0, key);
    EXPECT_EQ(trimmed_right(cells(19, 18, 61)), "help 2.1");
    EXPECT_EQ(trimmed_right(cells(19, 20, 61)), "help 2.3");
    EXPECT_EQ(trimmed_right(cells(0, 19, 19)), "");
    // Item 8's field stands on the first help row, where the help blanking takes it.
    fresh_screen("{UP}{ESC}");
    f = letters(8);
    INP_SLM5("", f, "T", 1, 0, 0, key);
    EXPECT_EQ(cells(51, 18, 2), "［");
}

TEST_F(FigureForms, FigureOfAFileGrowsInTheLargeAreaOnly) {
    write_bytes("F.FIG", one_line + "\r\n" + one_line);  // the empty line ends the figure
    for (int area : {1, 2}) {
        SCOPED_TRACE(area);
        fresh_screen("{ESC}", area);
        PlotRecorder rec;
        FORM_ITEMS f = letters(1);
        std::string key;
        common::PLOT_DEV = "CONS:";
        INP_SLM5("F.FIG", f, "T", 2, 5, 1, key);
        const float s = area == 2 ? 2.46f : 2.f;
        ASSERT_EQ(rec.calls().size(), 1u);
        expect_call(rec.calls()[0], {"line", {s * 5, s * 1, s * 15, s * 1, 0, 1}, {}});
        EXPECT_EQ(common::PLOT_DEV, "");
    }
    for (int area : {1, 2}) {  // the built-in figures keep their scale
        fresh_screen("{ESC}", area);
        PlotRecorder rec;
        FORM_ITEMS f = letters(1);
        std::string key;
        INP_SLM8(0, 1, f, "T", 3, 9, 9, key);
        ASSERT_EQ(rec.calls().size(), 47u - 3);  // its three labels are window text
        expect_call(rec.calls()[1], {"line", {26.94f, 147.5f, 26.94f, 111.38f, 2, 4}, {}});
    }
}

TEST_F(FigureForms, NoFigureLeavesThePlotDevice) {
    fresh_screen("{ESC}");
    PlotRecorder rec;
    FORM_ITEMS f = letters(1);
    std::string key;
    common::PLOT_DEV = "CONS:";
    INP_SLM5("", f, "T", 1, 0, 0, key);
    EXPECT_EQ(common::PLOT_DEV, "CONS:");
    EXPECT_TRUE(rec.calls().empty());

    write_bytes("EMPTY.FIG", "");
    fresh_screen("{ESC}");
    INP_SLM5("EMPTY.FIG", f, "T", 1, 0, 0, key);
    EXPECT_EQ(common::PLOT_DEV, "");

    for (int figure : {0, 5}) {
        common::PLOT_DEV = "CONS:";
        fresh_screen("{ESC}");
        INP_SLM8(1, figure, f, "T", 1, 0, 0, key);
        EXPECT_EQ(common::PLOT_DEV, "");
    }
    EXPECT_TRUE(rec.calls().empty());

    fresh_screen("{ESC}");
    EXPECT_ANY_THROW(INP_SLM5("MISSING.FIG", f, "T", 1, 0, 0, key));
    f = letters(9);
    EXPECT_ANY_THROW(INP_SLM5("", f, "T", 1, 0, 0, key));
}

TEST_F(FigureForms, GraphWithFigureFilesAndTheRectangle) {
    write_bytes("A.FIG", one_line);
    write_bytes("B.FIG", one_line);
    std::vector<std::string> files(31);
    files[1] = "A.FIG";
    files[30] = "B.FIG";
    fresh_screen("{ESC}");
    PlotRecorder rec;
    FORM_ITEMS f = letters(2);
    std::string key;
    INP_SLM6(files, 0, 100, 0, 50, f, "T", key);
    // 41 grid lines, 5 numbers, the frame, then one line from each file at scale 1.
    ASSERT_EQ(rec.calls().size(), 41u + 5 + 1 + 2);
    expect_call(rec.calls()[47], {"line", {0, 0, 10, 0, 0, 1}, {}});

    // Items 3..9: rectangle 10..30 x 0..20, mesh 5 x 10, level line 15.
    FORM_ITEMS g = letters(2);
    for (const char* v : {"10", "30", "0", "20", "5", "10", "15"}) g.add_line("v", "####", v, 0, 0, 0, 0, {"", "", ""});
    fresh_screen("1{ESC}");
    rec.clear();
    INP_SLM7({""}, 0, 100, 0, 50, g, "T", key);
    const std::size_t first = 41 + 5 + 1;
    ASSERT_EQ(rec.calls().size(), first + 2 + 3 + 1);
    expect_call(rec.calls()[first], {"box", {16, 85, 48, 117, 0, 4}, {}});
    expect_call(rec.calls()[first + 1], {"line", {0, 109, 160, 109, 1, 4}, {}});
    expect_call(rec.calls()[first + 2], {"line", {24, 85, 24, 117, 0, 4}, {}});
    expect_call(rec.calls()[first + 5], {"line", {16, 101, 48, 101, 0, 4}, {}});
    EXPECT_EQ(g.values[1], "a1");

    // Spacing 0: the line at the left edge 500 times; a right edge not above the left: no mesh.
    g.values[7] = "0";
    fresh_screen("{ESC}");
    rec.clear();
    INP_SLM7({""}, 0, 100, 0, 50, g, "T", key);
    EXPECT_EQ(rec.calls().size(), first + 2 + 500 + 1);
    g.values[7] = "5";
    g.values[4] = "10";
    fresh_screen("{ESC}");
    rec.clear();
    INP_SLM7({""}, 0, 100, 0, 50, g, "T", key);
    EXPECT_EQ(rec.calls().size(), first + 2 + 1);

    // Fewer than nine items: the missing values read as 0.
    FORM_ITEMS h = letters(1);
    fresh_screen("{F3}");
    rec.clear();
    INP_SLM7({}, 0, 100, 0, 50, h, "T", key);
    EXPECT_EQ(key, "F3");
    expect_call(rec.calls()[first], {"box", {0, 85, 0, 85, 0, 4}, {}});
}

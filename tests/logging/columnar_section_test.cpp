#include "logging/columnar_section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/globals.h"
#include "logging/section_patterns.h"
#include "platform/cp932.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "platform/text_file.h"
#include "plot/call_log.h"
#include "plot/device.h"
#include "plot/spool.h"
#include "support/test_support.h"

namespace logging {
namespace {

using testing_support::write_bytes;

// One primitive as the printer device spools it: x1 y1 x2 y2 radius colour pitch height
// style pen-width, and the text.
struct Spooled {
    std::string kind;
    std::vector<float> numbers;
    std::string text;
};

class SectionTest : public testing::Test {
protected:
    SectionTest() {
        platform::use_headless();
        common::COLUMN_CHAR_SHIFT = 0;
        plot::P_OPEN("PRINTER");
        plot::P_INIT("A4");
    }
    ~SectionTest() override {
        plot::abandon_plot();
        platform::abandon_all_files();
    }

    // Everything drawn since the plot opened.
    static std::vector<Spooled> drawn() {
        plot::open_spool_input(2);
        std::vector<Spooled> out;
        for (plot::GRAPH_SPOOL_RECORD r; plot::read_spool_record(2, r);)
            out.push_back({r.SPOOL_KIND,
                           {r.SPOOL_X1, r.SPOOL_Y1, r.SPOOL_X2, r.SPOOL_Y2, r.SPOOL_RADIUS, float(r.SPOOL_COLOUR),
                            r.SPOOL_PITCH, r.SPOOL_HEIGHT, float(r.SPOOL_STYLE), r.SPOOL_PEN_WIDTH},
                           r.SPOOL_TEXT});
        platform::close_file(2);
        return out;
    }
    static std::vector<Spooled> of_kind(const std::string& kind) {
        std::vector<Spooled> out;
        for (const Spooled& s : drawn())
            if (s.kind == kind) out.push_back(s);
        return out;
    }
    static std::vector<float> texts_y(const std::string& text) {
        std::vector<float> out;
        for (const Spooled& s : of_kind("M"))
            if (s.text == text) out.push_back(s.numbers[1]);
        return out;
    }

    testing_support::ScratchFolder scratch_;
    SectionBudget budget_;
};

TEST_F(SectionTest, LinePatternStepsDownToTheLastRowAboveTheBottom) {
    CHUJO_MOYOU1("2", "", 6, 14, 150, 140, 1, 1, budget_);
    std::vector<Spooled> lines = of_kind("L");
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_FLOAT_EQ(lines.front().numbers[1], 148.8f);
    EXPECT_NEAR(lines.back().numbers[1], 140.4f, 1e-4);
    EXPECT_EQ(lines.front().numbers[0], 7.5f);  // inset by 1.5 mm
    EXPECT_EQ(lines.front().numbers[2], 12.5f);
    // The outline in the thick pen group, the pattern in the thin one.
    std::vector<Spooled> all = drawn();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0].kind, "P");
    EXPECT_EQ(all[0].numbers.back(), 1);
    EXPECT_EQ(all[1].kind, "B");
    EXPECT_EQ(all[2].kind, "P");
    EXPECT_EQ(all[2].numbers.back(), 0);
}

TEST_F(SectionTest, SymbolsStandAtTheirOffsets) {
    struct Case {
        std::string code, flag;
        float x[3];
    };
    const Case cases[] = {
        {"5", "", {7.857f, 10.0f, 8.929f}},
        {"5", "dt", {6.571f, 10.0f, 8.286f}},
        {"1", "", {8.3f, 11.9f, 9.98f}},
        {"1", "dt", {6.8f, 10.4f, 8.48f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + " " + c.flag);
        plot::P_OPEN("PRINTER");
        CHUJO_MOYOU1(c.code, c.flag, 6, 14, 150, 140, 1, 1, budget_);
        std::vector<Spooled> symbols = of_kind("M");
        ASSERT_GE(symbols.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(symbols[i].numbers[0], c.x[i], 0.001);
        EXPECT_FLOAT_EQ(symbols[0].numbers[1], 150 + 0.5f - 2);  // top + h/4, then one step
        EXPECT_FLOAT_EQ(symbols[2].numbers[1], 150 + 0.5f - 4);
        EXPECT_NEAR(symbols[0].numbers[7], 1.2f, 1e-6);          // height
        EXPECT_NEAR(symbols[0].numbers[6], 0.86f * 1.2f, 1e-6);  // width
    }
}

TEST_F(SectionTest, EveryPatternValueDrawsItsRows) {
    struct Case {
        std::string code, symbol;  // symbol "" for a pattern of lines
        float step;
        int lines;
    };
    const Case cases[] = {
        {"0", "", 0, 2},      {"", "", 0, 2},        {"1", "△", 2, 0},     {"2", "", 1.2f, 8},
        {"3", "", 1.2f, 8},   {"4", "", 1.2f, 8},    {"5", "Ｌ", 2, 0},    {"6", "Ｖ", 2, 0},
        {"7", "▲", 2, 0},    {" 7", "▲", 2, 0},    {"8", "＋", 2, 0},    {"9", "×", 2, 0},
        {"10", "ハ", 2, 0},   {"11", "～", 1.6f, 0}, {"13", "><", 2, 0},   {"14", "二", 2, 0},
        {"16", "○", 2, 0},   {"17", "▽", 2, 0},    {"18", "▼", 2, 0},    {"19", "＊", 2, 0},
        {"20", "--", 1.6f, 0}, {"1.5", "--", 1.6f, 0}, {"-3", "--", 1.6f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code \"" + c.code + "\"");
        plot::P_OPEN("PRINTER");
        CHUJO_MOYOU1(c.code, "", 6, 14, 150, 140, 1, 1, budget_);
        EXPECT_EQ(int(of_kind("L").size()), c.lines);
        if (c.symbol.empty()) continue;
        std::vector<float> ys = texts_y(c.symbol);
        // Rows of two and one symbols, from top + h/4 down by h while above the bottom.
        int expected = 0;
        float y = 150 + c.step / 4;
        for (int row = 0;; ++row) {
            y -= c.step;
            if (y < 140) break;
            expected += row % 2 == 0 ? 2 : 1;
        }
        EXPECT_EQ(int(ys.size()), expected);
        EXPECT_EQ(int(of_kind("M").size()), expected);  // nothing else written
    }
}

TEST_F(SectionTest, AlternatingLinesStartDashed) {
    CHUJO_MOYOU1("4", "", 6, 14, 150, 140, 1, 1, budget_);
    std::vector<Spooled> lines = of_kind("L");
    ASSERT_EQ(lines.size(), 8u);
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].numbers[8], i % 2 == 0 ? 1 : 0) << i;
}

TEST_F(SectionTest, WavesAndLinesCycle) {
    CHUJO_MOYOU1("12", "", 6, 14, 150, 145, 1, 1, budget_);
    // Steps of 1.1 from 150: 148.9 two waves, 147.8 line, 146.7 one wave, 145.6 line.
    std::vector<Spooled> all = drawn();
    std::vector<std::string> got;
    for (const Spooled& s : all)
        if (s.kind == "M" || s.kind == "L")
            got.push_back(s.kind + " " + platform::single_text(s.numbers[0]) + platform::single_text(s.numbers[1]));
    EXPECT_EQ(got, (std::vector<std::string>{"M  8 148.9", "M  11 148.9", "L  7.5 147.8", "M  9.5 146.7",
                                             "L  7.5 145.6"}));
    EXPECT_NEAR(of_kind("M")[0].numbers[7], 1.3f, 1e-6);
}

TEST_F(SectionTest, BrickCoursesEndOnTheBottom) {
    CHUJO_MOYOU1("15", "", 6, 14, 150, 147.5f, 1, 1, budget_);
    std::vector<std::string> got;
    for (const Spooled& s : of_kind("L"))
        got.push_back(platform::single_text(s.numbers[0]) + platform::single_text(s.numbers[1]) +
                      platform::single_text(s.numbers[2]) + platform::single_text(s.numbers[3]));
    EXPECT_EQ(got, (std::vector<std::string>{
                       " 8.7 150 8.7 149", " 11.3 150 11.3 149", " 7.5 149 12.5 149",  // edge joints, bed
                       " 10 149 10 148", " 7.5 148 12.5 148",                         // middle joint, bed
                       " 8.7 148 8.7 147.5", " 11.3 148 11.3 147.5",                  // cut at the bottom
                   }));
    plot::P_OPEN("PRINTER");
    CHUJO_MOYOU1("15", "", 6, 14, 150, 149.5f, 1, 1, budget_);  // thinner than a step: joints only
    EXPECT_EQ(of_kind("L").size(), 2u);
}

TEST_F(SectionTest, ThinLayerShowsOnlyItsOutline) {
    CHUJO_MOYOU1("5", "", 6, 14, 150, 148.6f, 1, 1, budget_);  // less than three quarters of a step
    EXPECT_TRUE(of_kind("M").empty());
    EXPECT_EQ(of_kind("B").size(), 1u);
    plot::P_OPEN("PRINTER");
    CHUJO_MOYOU1("2", "", 6, 14, 150, 140, 1, 0, budget_);  // no step: the outline alone
    EXPECT_TRUE(of_kind("L").empty());
}

TEST_F(SectionTest, GeologyNameRunsDownTheLayer) {
    CHUJO_GEONAME("3", "砂礫岩層", 14, 22, 150, 130, 1, budget_);
    std::vector<Spooled> chars = of_kind("M");
    ASSERT_EQ(chars.size(), 4u);
    const float ys[] = {146.5f, 141.5f, 136.5f, 131.5f};
    const char* texts[] = {"砂", "礫", "岩", "層"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(chars[k].numbers[0], 15.29f, 1e-5);
        EXPECT_FLOAT_EQ(chars[k].numbers[1], ys[k]);
        EXPECT_EQ(chars[k].text, texts[k]);
        EXPECT_EQ(chars[k].numbers[7], 2);
    }
    plot::P_OPEN("PRINTER");
    CHUJO_GEONAME("", "砂", 14, 22, 150, 130, 1, budget_);  // no pattern, no name
    EXPECT_TRUE(of_kind("M").empty());
    EXPECT_EQ(of_kind("B").size(), 1u);
}

TEST_F(SectionTest, StripStyles) {
    struct Case {
        std::string style;
        int boxes, lines, thick_pens;
    };
    // "Line": ticks every 0.7 mm over 150..147, 4 steps, two ticks each.
    const Case cases[] = {{"None", 0, 0, 0}, {"none", 2, 0, 0}, {"", 2, 0, 0},
                          {"Black", 2, 18, 1}, {"Line", 2, 8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        plot::P_OPEN("PRINTER");
        CHUJO_MOYOU2(c.style, 6, 14, 150, 147, 1, budget_);
        EXPECT_EQ(int(of_kind("B").size()), c.boxes);
        EXPECT_EQ(int(of_kind("L").size()), c.lines);
        int thick = 0;
        for (const Spooled& s : of_kind("P")) thick += s.numbers.back() == 1;
        EXPECT_EQ(thick, c.thick_pens);
    }
    plot::P_OPEN("PRINTER");
    CHUJO_MOYOU2("Mesh", 6, 14, 150, 140, 1, budget_);
    std::vector<Spooled> hatch = of_kind("L");
    ASSERT_FALSE(hatch.empty());
    for (const Spooled& s : hatch) {
        SCOPED_TRACE(testing::Message() << s.numbers[0] << "," << s.numbers[1]);
        const bool left = s.numbers[0] < 10;
        for (float x : {s.numbers[0], s.numbers[2]}) {
            EXPECT_GE(x, left ? 6 - 1e-3 : 12.5 - 1e-3);
            EXPECT_LE(x, left ? 7.5 + 1e-3 : 14 + 1e-3);
        }
    }
}

// The y of each row a cell drew, top down: horizontal lines and symbols, as called.
std::vector<float> row_ys(const plot::PlotCallLog& log) {
    std::vector<float> ys;
    for (const plot::PlotCall& c : log.calls()) {
        const bool row = (c.name == "P_LINE" && c.numbers[1] == c.numbers[3]) || c.name == "P_KANJI";
        if (row && (ys.empty() || ys.back() != c.numbers[1])) ys.push_back(c.numbers[1]);
    }
    return ys;
}

void draw_cell(const std::string& code_or_style, bool strip, float top, float bottom, SectionBudget& budget) {
    if (strip) CHUJO_MOYOU2(code_or_style, 6, 14, top, bottom, 1, budget);
    else CHUJO_MOYOU1(code_or_style, "", 6, 14, top, bottom, 1, 1, budget);
}

TEST_F(SectionTest, LongCellsKeepEverySinglePrecisionStep) {
    // Far deeper than the plotted range, yet under the budget, so every row is drawn where
    // the repeated single-precision subtraction puts it, down to the last one above the bottom.
    struct Case {
        std::string code;
        bool strip;
        float top, bottom, start, step;
    };
    const Case cases[] = {
        {"2", false, 171, -5000, 171, 1.2f},     {"11", false, 171, -3000, 171 + 1.6f / 4, 1.6f},
        {"12", false, 171, -3000, 171, 1.1f},    {"15", false, 171, -3000.3f, 171, 1},
        {"Line", true, 171, -4000, 171, 0.7f},   {"7", false, -2000, -4100.3f, -2000 + 2.0f / 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        plot::PlotCallLog log;
        SectionBudget budget;
        draw_cell(c.code, c.strip, c.top, c.bottom, budget);
        std::vector<float> expected;
        for (float y = c.start;;) {
            y -= c.step;
            if (y < c.bottom) break;
            expected.push_back(y);
        }
        EXPECT_EQ(row_ys(log), expected);
    }
}

TEST_F(SectionTest, FarCellsDrawOnlyWhatLiesOnThePaper) {
    // Depths near 1E+30 m, or 100000 m: rows that would never end, or by the hundred
    // thousand. What lies on the paper (y 0 to 190) is drawn as ever, the rest is left out.
    constexpr float far = 7.5e30f;
    struct Case {
        std::string code;
        bool strip;
        float top, bottom, step;
    };
    const Case cases[] = {
        {"2", false, 171, -far, 1.2f},    {"4", false, far, 100, 1.2f},      {"11", false, 171, -749829, 1.6f},
        {"12", false, 171, -far, 1.1f},   {"15", false, 171, -far, 1},       {"20", false, far, -far, 1.6f},
        {"Line", true, 171, -far, 0.7f},  {"Line", true, far, 30, 0.7f},     {"1", false, -far, -2 * far, 2},
        {"2", false, far, far, 1.2f},     {"15", false, -far, -far, 1},      {"Line", true, -far, -far, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.top << " " << c.bottom);
        plot::PlotCallLog log;
        SectionBudget budget;
        draw_cell(c.code, c.strip, c.top, c.bottom, budget);
        const std::vector<float> ys = row_ys(log);
        const float high = std::min(c.top, 190.0f), low = std::max(c.bottom, 0.0f);
        if (!(high - low > c.step)) {
            EXPECT_LE(ys.size(), 1u);  // a step that no longer moves y draws its row once
            continue;
        }
        ASSERT_FALSE(ys.empty());
        EXPECT_LE(ys.front(), high);
        EXPECT_GT(ys.front(), high - c.step - 0.5f);
        EXPECT_GE(ys.back(), low);
        EXPECT_LT(ys.back(), low + c.step);
        for (std::size_t i = 1; i < ys.size(); ++i) ASSERT_NEAR(ys[i - 1] - ys[i], c.step, 1e-3) << i;
    }
    // Hatching, too, covers only the strip's part on the paper.
    for (float top : {171.0f, far, -far}) {
        SCOPED_TRACE(top);
        plot::P_OPEN("PRINTER");
        SectionBudget budget;
        CHUJO_MOYOU2("Mesh", 6, 14, top, -far, 1, budget);
        std::vector<Spooled> hatch = of_kind("L");
        EXPECT_EQ(hatch.empty(), top < 0);
        for (const Spooled& s : hatch)
            for (float y : {s.numbers[1], s.numbers[3]}) {
                EXPECT_GE(y, -1e-3);
                EXPECT_LE(y, std::min(top, 190.0f) + 1e-3);
            }
    }
}

// A borehole log file as the other tool writes it.
std::string bor_file(const std::string& counts, const std::vector<std::string>& ids,
                     const std::vector<std::string>& layers = {}, const std::vector<std::string>& strips = {}) {
    std::string s = "\"BORING LOG\"\r\n\"v2\"\r\n1,2," + counts + ",4,5\r\n1,2,3,4,5,6,7,8\r\n";
    for (std::size_t i = 0; i < 4; ++i) s += ids[i] + ",";
    s += "e,f\r\na,b\r\nz\r\n";
    for (const std::string& l : layers) s += l + "\r\n";
    for (const std::string& l : strips) s += l + "\r\n";
    return s;
}

TEST_F(SectionTest, SearchesTheIdentifierFields) {
    write_bytes("a.BOR", bor_file("0/0", {"\"K-1\"", "\"other\"", "\"X\"", "\"Y\""}));
    write_bytes("b.bor", bor_file("0/0", {"\"A\"", "\"k-1\"", "\"ッ\"", "\"Z\""}));
    write_bytes("broken.BOR", "\"short\"\r\n");
    write_bytes("c.BOR", bor_file("0/0", {"\"ABCDEF\"", "\" lead\"", "\"ABCDXY\"", "\"ッ\""}));
    struct Case {
        void (*search)(const std::string&, const std::string&, std::string&, int&);
        std::string name, file;
        int found;
    };
    const Case cases[] = {
        {BOR_SERCH2, "K-1", "b", 1},    // the second identifier, either case
        {BOR_SERCH4, " k-1　", "a", 1},  // the first, name trimmed of both kinds of blank
        {BOR_SERCH2, "lead", "c", 0},   // the field itself is not trimmed
        {BOR_SERCH3, "ッ", "c", 1},     // ッ ends in "b", which must not be upper-cased
        {BOR_SERCH4, "nothing", "c", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = "?";
        int found = -1;
        c.search("", c.name, file, found);
        EXPECT_EQ(found, c.found);
        if (c.found) {
            EXPECT_EQ(file, c.file);
        }
    }
}

TEST_F(SectionTest, PrefixSearchUpperCasesTheCallersName) {
    write_bytes("p.BOR", bor_file("0/0", {"\"\"", "\"\"", "\"ABCDXY\"", "\"\""}));
    struct Case {
        std::string name;
        int found;
    };
    const Case cases[] = {{"abcdxy", 1}, {"ABCDZZ", 1}, {"ABCD", 1}, {"ABC", 0}, {"AB", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string name = c.name, file;
        int found = -1;
        BOR_SERCH1("", name, file, found);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(name, platform::upper_ascii(c.name));
    }
}

TEST_F(SectionTest, DrawsLayersThenStripsOnTheDepthScale) {
    write_bytes("x.BOR", bor_file("3/2", {"\"\"", "\"SITE-7\"", "\"\"", "\"\""},
                                  {"2", "\"砂\"", "2", "dt", "", "", "5", "\"礫\"", "5", "x", "", "", "9", "\"粘土\"",
                                   "0", "x", "", ""},
                                  {"\"1/3\"", "Black", "\"4\"", "Mesh"}));
    write_bytes("y.BOR", bor_file("1/0", {"\"SITE-7\"", "\"\"", "\"\"", "\"\""}, {"9", "\"X\"", "1", "x", "", ""}));
    DRAW_COLUMNAR_SECTION("", "site-7", ColumnarLayout{.mm_per_metre = 7.5f});
    std::vector<std::string> boxes;
    for (const Spooled& s : of_kind("B"))
        boxes.push_back(platform::single_text(s.numbers[0]) + platform::single_text(s.numbers[1]) +
                        platform::single_text(s.numbers[2]) + platform::single_text(s.numbers[3]));
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         " 6 171 14 156",     " 14 171 22 156",     // 0..2 m, pattern and name
                         " 6 156 14 133.5",   " 14 156 22 133.5",   // 2..5 m
                         " 6 133.5 14 103.5", " 14 133.5 22 103.5", // 5..9 m
                         " 7.5 163.5 6 148.5", " 14 163.5 12.5 148.5",  // strip 1..3 m; 4 has no bottom
                     }));
    EXPECT_EQ(texts_y("X").size(), 0u);  // the field-1 match is not taken
}

TEST_F(SectionTest, DamagedOrMissingFilesDrawWhatTheyHold) {
    DRAW_COLUMNAR_SECTION("", "NONE", ColumnarLayout{.mm_per_metre = 7.5f});
    EXPECT_TRUE(drawn().empty() || of_kind("B").empty());
    // Three layers promised, one and a half written; no "/" means no strips.
    write_bytes("d.BOR", bor_file("3", {"\"\"", "\"D\"", "\"\"", "\"\""}, {"2", "\"砂\"", "2", "x", "", "", "5"}));
    DRAW_COLUMNAR_SECTION("", "D", ColumnarLayout{.mm_per_metre = 15});
    EXPECT_EQ(of_kind("B").size(), 2u);
    EXPECT_FALSE(platform::is_open(1));
}

TEST_F(SectionTest, AHeapOfLayersStopsAtTheBudget) {
    // Layers that go down the whole plotted range and back up, over and over, each with a
    // long name: the first are drawn in full, and nothing once the budget is spent.
    std::vector<std::string> layers;
    const std::string name = "\"" + std::string(60, 'N') + "\"";
    for (int k = 0; k < 200; ++k)
        for (const char* depth : {"20", "0"}) layers.insert(layers.end(), {depth, name, "15", "x", "", ""});
    write_bytes("h.BOR", bor_file("400/0", {"\"\"", "\"H\"", "\"\"", "\"\""}, layers));
    DRAW_COLUMNAR_SECTION("", "H", ColumnarLayout{.mm_per_metre = 7.5f});
    const std::vector<Spooled> section = drawn();
    double weight = 0;
    for (const Spooled& s : section) weight += s.kind == "B" ? 2 : s.kind == "L" || s.kind == "M";
    EXPECT_LE(weight, SectionBudget::DRAWN_LIMIT);
    EXPECT_GT(weight, SectionBudget::DRAWN_LIMIT / 2);

    plot::P_OPEN("PRINTER");
    SectionBudget budget;
    CHUJO_MOYOU1("15", "x", 6, 14, 171, 21, 1, 1, budget);
    CHUJO_GEONAME("15", std::string(60, 'N'), 14, 22, 171, 21, 1, budget);
    const std::vector<Spooled> first = drawn();
    ASSERT_LE(first.size(), section.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(section[i].kind, first[i].kind) << i;
        EXPECT_EQ(section[i].numbers, first[i].numbers) << i;
    }
}

}  // namespace
}  // namespace logging

namespace logging {
namespace {

// All patterns and strip styles at three times their size, as the preview shows them
// (device texts appear there as small circles). TAVRO_COLUMNAR_SHEET=file.png saves it.
TEST(SectionSheet, AllPatternsAndStrips) {
    testing_support::ScratchFolder scratch;
    platform::use_headless();
    plot::P_OPEN("CONS:");
    plot::P_INIT("A4");
    plot::PP_CHANGEXY(2);
    SectionBudget budget;
    for (int v = 0; v <= 20; ++v) {
        const float left = 8 + float(v % 11) * 25, top = v < 11 ? 185 : 125;
        CHUJO_MOYOU1(std::to_string(v), v % 2 ? "dt" : "", left, left + 12, top, top - 50, 3, 3, budget);
        CHUJO_GEONAME(std::to_string(v), "地層" + std::to_string(v), left + 12, left + 20, top, top - 50, 1, budget);
    }
    const char* styles[] = {"None", "Black", "Line", "Mesh"};
    for (int k = 0; k < 4; ++k) {
        const float left = 8 + float(k) * 25;
        CHUJO_MOYOU1("16", "", left, left + 12, 65, 15, 3, 3, budget);
        CHUJO_MOYOU2(styles[k], left, left + 12, 65, 15, 3, budget);
    }
    EXPECT_FALSE(platform::screen().graphics().log().empty());
    if (const char* file = std::getenv("TAVRO_COLUMNAR_SHEET"); file && *file) platform::screen().save_png(file);
    plot::P_CLOSE();
}

}  // namespace
}  // namespace logging

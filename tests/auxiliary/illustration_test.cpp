#include "auxiliary/illustration.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "common/globals.h"
#include "auxiliary/plot_recorder.h"
#include "support/screen_support.h"
#include "support/test_support.h"

using namespace auxiliary;
using namespace testing_support;

namespace {

struct Fields {
    std::string kind, text;
    int colour = 0, style = 0;
    float number = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, s1 = 0, s2 = 0, cx = 0, cy = 0, r = 0, a1 = 0, a2 = 0;
};

Fields split(const std::string& record) {
    Fields f;
    DATAC_CHANGER(record, f.kind, f.colour, f.style, f.text, f.number, f.x1, f.y1, f.x2, f.y2, f.s1, f.s2, f.cx,
                  f.cy, f.r, f.a1, f.a2);
    return f;
}

RecordList list_of(std::vector<std::string> records) {
    RecordList list = new_record_list();
    std::copy(records.begin(), records.end(), list.begin() + 1);
    return list;
}

// Keeps PLOT_DEV and the screen's text colour as the test found them.
class Figures : public ::testing::Test {
protected:
    void SetUp() override {
        fresh_screen();
        saved_dev_ = common::PLOT_DEV;
        common::PLOT_DEV = "CONS:";
    }
    void TearDown() override { common::PLOT_DEV = saved_dev_; }
    PlotRecorder rec;

private:
    std::string saved_dev_;
};

}  // namespace

TEST(RecordSplit, TrailBytesOf5CNeverEndAField) {
    // ソ 表 能 十 end in the byte 0x5C: each stays whole in its field.
    struct Case {
        std::string record;
        std::vector<std::string> fields;
    } cases[] = {
        {R"(Line\ 4\ 2\)", {"Line", " 4", " 2"}},
        {R"(Moji\ 7\ソ\表示\能力十\)", {"Moji", " 7", "ソ", "表示", "能力十"}},
        {R"(十\\)", {"十", ""}},
        {R"(a\b)", {"a", "b"}},  // text after the last "\" is one more field
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(record_fields(c.record), c.fields);
    }
    for (const std::string t : {"ソフト", "表", "可能", "十字"}) {
        SCOPED_TRACE(t);
        const Fields f = split("Moji\\ 3\\ 0\\ " + t + " \\ 1.5\\ 120\\ 110\\ \\ \\ \\ \\ \\ \\ \\ \\ \\");
        EXPECT_EQ(f.text, t);
        EXPECT_FLOAT_EQ(f.number, 1.5f);
        EXPECT_FLOAT_EQ(f.x1, 120);
        EXPECT_FLOAT_EQ(f.y1, 110);
    }
}

TEST(RecordSplit, TypedFields) {
    Fields f = split(R"(Cir2\ 7\ 0\ \ \ \ \ \ \ \ \ 10.00\ 70.00\ 28.64\ 0\ 20.00\)");
    EXPECT_EQ(f.kind, "Cir2");
    EXPECT_EQ(f.colour, 7);
    EXPECT_FLOAT_EQ(f.cx, 10);
    EXPECT_FLOAT_EQ(f.cy, 70);
    EXPECT_FLOAT_EQ(f.r, 28.64f);
    EXPECT_FLOAT_EQ(f.a1, 0);
    EXPECT_FLOAT_EQ(f.a2, 20);

    f = split("Moji\\ 7\\ 0\\  すべり面　\\ \\ 120\\ 110\\ \\ \\ \\ \\ \\ \\ \\ \\ \\");
    EXPECT_EQ(f.text, "すべり面");
    EXPECT_EQ(f.number, 0);
    EXPECT_EQ(f.x2, 0);
    EXPECT_EQ(f.a2, 0);

    f = split("　Box1 \\2.5\\3.5\\");  // halves to even; missing fields are 0
    EXPECT_EQ(f.kind, "Box1");
    EXPECT_EQ(f.colour, 2);
    EXPECT_EQ(f.style, 4);
    EXPECT_EQ(f.a2, 0);

    f = split(R"(Line\ 99999\-99999\ \ 0\ 1\ 2\ 3\ 4\ 5\ 6\ 7\ 8\ 9\ 10\ 11\ 12\ 13\ 14\)");  // 18 terminators
    EXPECT_EQ(f.colour, 32767);
    EXPECT_EQ(f.style, -32768);
    EXPECT_FLOAT_EQ(f.x1, 1);
    EXPECT_FLOAT_EQ(f.a2, 11);

    f = split(R"(Line\ 1\ 0\ \ 0\ 1\ 2\ 3\ 4\ 0\ 0\ 0\ 0\ 0\ 0\ 9\x)");  // one byte after the 16th
    EXPECT_FLOAT_EQ(f.a2, 9);
}

TEST_F(Figures, EveryKindBecomesItsPlotCall) {
    const RecordList list = list_of({
        R"(Line\ 4\ 2\ \ 0\ 29\ 125\ 29\ 83\ 0\ 0\ 0\ 0\ 0\ 0\ 0\)",
        R"( Box1 \ 3\ 1\ \ 0\ 100\ 91\ 29\ 99\ 0\ 0\ 0\ 0\ 0\ 0\ 0\)",
        R"(Box2\ 2\ 0\ \ 0\ 10\ 20\ 30\ 10\ 0\ 0\ 0\ 0\ 0\ 0\ 0\)",
        R"(Cir1\ 5\ 3\ \ 0\ 0\ 0\ 0\ 0\ 0\ 0\ 10\ 20\ \ 0\ 0\)",
        R"(Cir2\ 7\ 0\ \ \ \ \ \ \ \ \ 10.00\ 70.00\ 28.64\ 0\ 20.00\)",
        R"(box1\ 3\ 1\ \ 0\ 100\ 91\ 29\ 99\ 0\ 0\ 0\ 0\ 0\ 0\ 0\)",
        R"(Mk-1\ 1\ 0\ \ 0\ 10\ 10\ 0\ 0\ 0\ 0\ 0\ 0\ 0\ 0\ 0\)",
        R"(Mk-2\ 2\ 0\ \ 0\ 10\ 10\ 0\ 0\ 0\ 0\ 0\ 0\ 0\ 0\ 0\)",
        R"(Mk-3\ 3\ 0\ \ 0\ 10\ 10\ 0\ 0\ 0\ 0\ 0\ 0\ 0\ 0\ 0\)",
        R"(Mk-4\ 4\ 0\ \ 0\ 10\ 10\ 0\ 0\ 0\ 0\ 0\ 0\ 0\ 0\ 0\)",
        R"(Mk-5\ 4\ 0\ \ 0\ 10\ 10\ 0\ 0\ 0\ 0\ 0\ 0\ 0\ 0\ 0\)",
        "Moji\\ 3\\ 0\\  すべり面\\ \\ 120\\ 110\\ \\ \\ \\ \\ \\ \\ \\ \\ \\",
        R"(Num\ 6\ 0\ \ 12.5\ 50\ 60\ 0\ 0\ 0\ 0\ 0\ 0\ 0\ 0\ 0\)",
    });
    OUTDATA(0.86f, 2, 40, list);
    EXPECT_EQ(common::PLOT_DEV, "");
    const PlotCall want[] = {
        {"line", {26.94f, 147.5f, 26.94f, 111.38f, 2, 4}, {}},
        {"box", {88, 118.26f, 26.94f, 125.14f, 1, 3}, {}},
        // Box2: from the first corner to the second, 3 mm apart
        {"hatch", {10.6f, 57.2f, 17.2f, -8.6f, 3, 2}, {}},
        {"circle", {10.6f, 57.2f, 0, 0, 360, 3, 5}, {}},
        {"circle", {10.6f, 100.2f, 24.6304f, 0, 20, 0, 7}, {}},
        {"mark", {10.6f, 48.6f, 1.72f, 1, 1}, {}},
        {"mark", {10.6f, 48.6f, 2.15f, 2, 2}, {}},
        {"mark", {10.6f, 48.6f, 2.15f, 3, 3}, {}},
        {"mark", {10.6f, 48.6f, 2.15f, 4, 4}, {}},
        {"number", {45, 91.6f, 7.74f, 3.87f, 6, 12.5f}, "###.##"},
    };
    const auto calls = rec.calls();
    ASSERT_EQ(calls.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        expect_call(calls[i], want[i]);
    }
    const auto texts = rec.of("text");  // window text, not a plot primitive
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "すべり面");
}

TEST_F(Figures, ListsEndAtTheFirstEmptyEntryOrTheirLastOne) {
    const std::string line = R"(Line\ 1\ 0\ \ 0\ 0\ 0\ 1\ 1\ 0\ 0\ 0\ 0\ 0\ 0\ 0\)";
    OUTDATA(1, 0, 0, list_of({"", line}));
    EXPECT_TRUE(rec.calls().empty());
    EXPECT_EQ(common::PLOT_DEV, "");

    OUTDATA(1, 0, 0, list_of({line, line, "", line}));
    EXPECT_EQ(rec.calls().size(), 2u);

    rec.clear();
    RecordList full(record_list_top + 1, line);  // no empty entry at all
    OUTDATA(1, 0, 0, full);
    EXPECT_EQ(rec.calls().size(), std::size_t(record_list_top));
}

TEST_F(Figures, ScreenTextLeavesItsColourAndDrawsAboveItsPoint) {
    RecordList list = list_of({"Moji\\ 3\\ 0\\ あ\\ \\ 0\\ 0\\ \\ \\ \\ \\ \\ \\ \\ \\ \\",
                               "Moji\\ 6\\ 0\\ い\\ \\ 10\\ 20\\ \\ \\ \\ \\ \\ \\ \\ \\ \\"});
    OUTDATA(1, 0, 0, list);
    EXPECT_EQ(platform::screen().text().colour(), 6);
}

TEST(FigureOnScreen, ScreenTextGoesToTheWindowSevenPixelsUp) {
    fresh_screen();
    const std::string saved_axis = common::PLOT_AXIS, saved_dev = common::PLOT_DEV;
    const int saved_base = common::SCREEN_BASE;
    common::PLOT_AXIS = "N";
    common::SCREEN_BASE = 0;
    OUTDATA(1, 0, 0, list_of({"Moji\\ 2\\ 0\\ A\\ \\ 10\\ 20\\ \\ \\ \\ \\ \\ \\ \\ \\ \\"}));
    // P_TODIS: (2.5 x + 40, 510 - 2.5 y) = (65, 460); red is graphics colour 5.
    const auto log = graphics_log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("65,453"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("c5"), std::string::npos) << log[0];
    common::PLOT_AXIS = saved_axis;
    common::PLOT_DEV = saved_dev;
    common::SCREEN_BASE = saved_base;
}

TEST(FigureFile, ReadsAtMostItsBoundAndEndsTheList) {
    ScratchFolder scratch;
    std::string many;
    for (int i = 1; i <= record_list_top + 5; ++i) many += "r" + std::to_string(i) + "\r\n";
    write_bytes("MANY.FIG", many);
    RecordList list = new_record_list();
    read_figure_file("MANY.FIG", list);
    EXPECT_EQ(list[figure_file_records], "r" + std::to_string(figure_file_records));
    EXPECT_EQ(list[record_list_top], "");

    write_bytes("two.fig", "a\r\nb\r\n");
    read_figure_file("TWO.FIG", list);  // found whatever its case on disk
    EXPECT_EQ(list[1], "a");
    EXPECT_EQ(list[2], "b");
    EXPECT_EQ(list[3], "");

    EXPECT_ANY_THROW(read_figure_file("MISSING.FIG", list));
    write_bytes("long.fig", "a\r\n" + std::string(4097, 'x') + "\r\n");
    EXPECT_EQ(failure_of([&] { read_figure_file("long.fig", list); }),
              "行が長すぎます（4096 バイトまで）：long.fig (2 行目)");
}

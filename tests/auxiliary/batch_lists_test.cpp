#include <gtest/gtest.h>

#include "auxiliary/batch_ordering.h"
#include "auxiliary/batch_selection.h"
#include "auxiliary/grid_variants.h"
#include "platform/screen.h"
#include "support/screen_support.h"
#include "support/test_support.h"

using namespace auxiliary;
using namespace testing_support;

namespace {

std::string row_text(int row) { return platform::screen().text().row_text(row); }

bool on_row(int row, const std::string& text) { return row_text(row).find(text) != std::string::npos; }

bool logged(const std::string& op) {
    for (const auto& l : graphics_log())
        if (l == op) return true;
    return false;
}

// A table of 3 rows and 2 columns holding "r.c".
struct Table {
    int direction = 0, first = 2, visible = 10;
    std::vector<int> flags{0, -1, -1};
    std::vector<std::string> headers{"", "A", "B"}, formats{"", " &    &", " &    &"};
    std::vector<std::string> captions = std::vector<std::string>(12);
    toolkit::GridCells<std::string> cells;
    std::string key;
    Table() {
        cells.assign(4, std::vector<std::string>(3));
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 2; ++c) cells[r][c] = std::to_string(r) + "." + std::to_string(c);
    }
};

}  // namespace

TEST(GridVariants, PanelGuideRowsAndRowSpan) {
    // F7 on row 1: 005 moves the editable column only, 006 and 007 whole rows.
    for (int variant : {5, 6, 7}) {
        SCOPED_TRACE(variant);
        Table t;
        fresh_screen("{F7}{ESC}");
        if (variant == 5)
            INP_COLUM005(t.direction, 5, 3, t.first, 2, t.visible, 3, 7, t.flags, "T", "g1", "g2", "g3", "g4",
                         t.headers, t.formats, t.cells, t.captions, t.key);
        else if (variant == 6)
            INP_COLUM006(t.direction, 5, 3, t.first, 2, t.visible, 3, 7, t.flags, "T", "g1", "g2", "g3", "g4",
                         t.headers, t.formats, t.cells, t.captions, t.key);
        else
            INP_COLUM007(t.direction, 5, 3, t.first, 2, t.visible, 3, 7, t.flags, "T", "g1", "g2", "g3", "g4", "g5",
                         t.headers, t.formats, t.cells, t.captions, t.key);
        EXPECT_EQ(t.key, "ESC");
        EXPECT_EQ(t.visible, 3);
        EXPECT_EQ(t.cells[1][1], variant == 5 ? "1.1" : "2.1");
        EXPECT_EQ(t.cells[1][2], "2.2");
        EXPECT_EQ(t.cells[3][2], "");
        const int first_guide = variant == 7 ? 16 : 17;
        EXPECT_EQ(row_text(first_guide).substr(19, 2), "g1");
        EXPECT_EQ(row_text(20).substr(19, 2), variant == 7 ? "g5" : "g4");
        EXPECT_TRUE(logged(variant == 7 ? "filled_box 38,279 140,301 c13" : "filled_box 38,298 140,320 c13"));
        EXPECT_EQ(row_text(4).substr(6, 5), "   1 ");
    }
}

TEST(GridVariants, DirectionOtherThanZeroOrOneRunsDownUntilF3) {
    // RET moves down, then F3 makes it 0 (right) without painting the F3 box again.
    Table t;
    t.direction = 2;
    t.first = 1;
    fresh_screen("{ENTER}{F3}{ENTER}X{ESC}");
    INP_COLUM006(t.direction, 5, 3, t.first, 2, t.visible, 3, 7, t.flags, "T", "g1", "g2", "g3", "g4", t.headers,
                 t.formats, t.cells, t.captions, t.key);
    EXPECT_EQ(t.direction, 0);
    EXPECT_EQ(t.captions[3], "Inp↓");
    EXPECT_EQ(t.cells[2][2], "2.2X");
    int f3_boxes = 0;
    for (const auto& l : graphics_log()) f3_boxes += l.starts_with("filled_box 150,396 198,414");
    EXPECT_EQ(f3_boxes, 1);  // the key bar's own
}

class BatchLists : public ::testing::Test {
protected:
    ScratchFolder scratch;
    std::string folder() const { return scratch.path().string() + "/"; }
    void file(const std::string& name, const std::string& bytes = "") { write_bytes(name, bytes); }
};

TEST_F(BatchLists, OrderingWithoutFiles) {
    fresh_screen("x");
    std::string heading, result;
    int count = 2;
    std::vector<std::string> names{"", "A", "B"};
    std::vector<float> numbers{0, 1, 2};
    DATA_PRNSORT(folder(), "T", heading, "DAT", count, names, {}, numbers, result);
    EXPECT_EQ(result, "NO");
    EXPECT_EQ(count, 2);
    EXPECT_EQ(heading, " 計 器 名 ");
    EXPECT_TRUE(on_row(2, "<DAT>ファイルがありません<hit Any key!>"));
}

TEST_F(BatchLists, OrderingTakesNumberedRowsSorted) {
    for (const char* f : {"b.DAT", "A.DAT", "c.DAT", "abc.DAT", "x.TXT"}) file(f);
    struct Case {
        std::string keys;
        std::vector<std::string> names;
        std::vector<float> numbers;
    } cases[] = {
        // Rows: A, ABC (5 from before), B, C.
        {"{ESC}", {"ABC"}, {5}},
        {"2{ENTER}{HOME}{ENTER}1{ESC}", {"B", "A"}, {1, 2}},
        {"{HOME}{ENTER}{ENTER}x{ESC}", {"B", "ABC"}, {0, 5}},  // "x" counts as 0
        {"3{ENTER}{ENTER}3{ENTER}1{F1}", {"C", "A", "B", "ABC"}, {1, 3, 3, 5}},  // equal numbers: listing order
        {"7{F2}n{ESC}", {"ABC", "A"}, {5, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        fresh_screen(c.keys);
        std::string heading = "名前", result;
        int count = 1;
        std::vector<std::string> names{"", "abc "};
        std::vector<float> numbers{0, 5};
        DATA_PRNSORT(folder(), "T", heading, "DAT", count, names, {"", "marked-long-mark-text-over-20"}, numbers,
                     result);
        EXPECT_EQ(result, c.keys.find("{F1}") != std::string::npos ? "F1" : "ESC");
        ASSERT_EQ(count, static_cast<int>(c.names.size()));
        for (int i = 1; i <= count; ++i) {
            EXPECT_EQ(names[static_cast<std::size_t>(i)], c.names[static_cast<std::size_t>(i - 1)]);
            EXPECT_EQ(numbers[static_cast<std::size_t>(i)], c.numbers[static_cast<std::size_t>(i - 1)]);
        }
    }
}

TEST_F(BatchLists, OrderingDiscardAndLimitKeepThePreviousChoice) {
    for (int i = 1; i <= 61; ++i) file("F" + std::to_string(100 + i) + ".DAT");
    std::string keys;
    for (int i = 1; i <= 61; ++i) keys += std::to_string(i) + "{ENTER}";
    std::string heading, result;
    int count = 1;
    std::vector<std::string> names{"", "OLD"};
    std::vector<float> numbers{0, 9};

    fresh_screen(keys + "{ESC}k{F2}Y");  // refused, then discarded
    DATA_PRNSORT(folder(), "T", heading, "DAT", count, names, {}, numbers, result);
    EXPECT_EQ(result, "F2");
    EXPECT_EQ(count, 1);
    EXPECT_EQ(names[1], "OLD");
    EXPECT_EQ(numbers[1], 9);

    fresh_screen(keys + "{ESC}k{HOME}{ESC}");  // refused, one number taken away
    DATA_PRNSORT(folder(), "T", heading, "DAT", count, names, {}, numbers, result);
    EXPECT_EQ(result, "ESC");
    ASSERT_EQ(count, 60);
    EXPECT_EQ(names[1], "F102");
    EXPECT_EQ(numbers[60], 61);
}

TEST(BatchSort, EqualNumbersKeepTheirOrder) {
    std::vector<float> n{0, 3, 1, 3, 2, 1};
    std::vector<std::string> s{"", "a", "b", "c", "d", "e"};
    D_PRNSORT(n, s, 5);
    EXPECT_EQ(s, (std::vector<std::string>{"", "b", "e", "d", "a", "c"}));
    EXPECT_EQ(n, (std::vector<float>{0, 1, 1, 2, 3, 3}));
    D_PRNSORT(n, s, 1);
}

TEST_F(BatchLists, SelectionMarksFiles) {
    file("one.DAT", "\"x\",\"第一回/追加\"\r\n");
    file("TWO.DAT", "x,二番目\r\n");
    file("three.DAT", "only-one-field\r\n");
    file("four.DAT", "");
    struct Case {
        std::string keys;
        std::vector<std::string> before;
        std::string result;
        int count;
        std::vector<std::string> after;
    } cases[] = {
        // Listing: four, one, three, TWO; ten rows.
        {"{ESC}", {"", "one", " TWO ", "four", "thre"}, "ESC", 3, {"", "four", "one", "TWO", "thre"}},
        {"{ESC}", {"", "ONE", "two"}, "ESC", 0, {"", "ONE", "two"}},
        {"Y{DOWN}y{DOWN}YY{DOWN}n{DOWN}{DOWN}Y{F1}", {""}, "F1", 2, {"", "four", "one"}},
        {"y{F2}n{ENTER}{ESC}", {""}, "ESC", 1, {"", "four"}},
        {"y{F2}Y{ENTER}", {"", "x"}, "F2", -1, {"", "x"}},
        {"y{F2}表{BS}y{ENTER}", {"", "x"}, "F2", -1, {"", "x"}},  // Backspace takes back 表 whole
        {"{F10}{ESC}", {"", "four"}, "ESC", 1, {"", "one"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        fresh_screen(c.keys);
        int count = -1;
        std::vector<std::string> names = c.before;
        std::string result;
        FSELECT_ALL(folder(), "一括", "DAT", count, names, result);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(count, c.count);
        names.resize(c.after.size());
        EXPECT_EQ(names, c.after);
    }
    fresh_screen("{ESC}");
    int count = 0;
    std::vector<std::string> names;
    std::string result;
    FSELECT_ALL(folder(), "一括", "DAT", count, names, result);
    EXPECT_TRUE(on_row(5, "第一回 "));
    EXPECT_FALSE(on_row(5, "追加"));
    EXPECT_TRUE(on_row(7, "二番目"));
    EXPECT_TRUE(on_row(1, " 一括//デ－タ一括出力   選択(Y/N) "));

    fresh_screen();
    FSELECT_ALL(folder(), "一括", "NONE", count, names, result);
    EXPECT_EQ(result, "NO FILE");
}

TEST_F(BatchLists, SelectionGivesNoTitleForALineNoDataFileHolds) {
    file("long.DAT", "x,長い/1," + std::string(16384, 'x') + "\r\n");
    file("short.DAT", "x,短い/1," + std::string(16000, 'x') + "\r\n");
    fresh_screen("{ESC}");
    int count = 0;
    std::vector<std::string> names;
    std::string result;
    FSELECT_ALL(folder(), "一括", "DAT", count, names, result);
    EXPECT_FALSE(on_row(4, "長い"));
    EXPECT_TRUE(on_row(5, "短い"));
}

TEST_F(BatchLists, SelectionReadsEachFileAsItIsOnDisk) {
    file("low.dat", "x,小文字/1\r\n");
    file("Mixed.Dat", "x,混在\r\n");
    fresh_screen("y{ESC}");
    int count = 0;
    std::vector<std::string> names;
    std::string result;
    FSELECT_ALL(folder(), "一括", "DAT", count, names, result);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(names[1], "low");
    EXPECT_TRUE(on_row(4, "小文字 "));
    EXPECT_TRUE(on_row(5, "混在"));
}

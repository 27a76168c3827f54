#include "toolkit/data_file_pickers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

#include "platform/file_system.h"
#include "platform/text_file.h"
#include "support/screen_support.h"
#include "support/test_support.h"

using namespace toolkit;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

using Picker = void (*)(const std::string&, const std::string&, const std::string&, std::string&);

std::string pick(Picker picker, const std::string& keys, std::string file_name = "",
                 const std::string& folder = "D/", int area = 1) {
    fresh_screen(keys, area);
    picker("データの選択", folder, "TVZ", file_name);
    return file_name;
}

int highlighted_line() {
    for (int k = 1; k <= 10; ++k)
        if (colour_at(8, 4 + k) == 15) return k;
    return 0;
}

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

int first_shown() { return std::stoi(cells(3, 5, 4)); }

// a.TVZ, b.c.TVZ, X.tvz (empty), a folder Y.TVZ and z.TXT, listed as a, b.c, X, Y.
class DataFilePickers : public ::testing::Test {
protected:
    DataFilePickers() {
        fs::create_directory("D");
        write_bytes("D/a.TVZ", "A-SITE,  Title one / part two /x\r\n\"k\",\"2003/04/05\",\"09:08:07\"\r\n");
        write_bytes("D/b.c.TVZ", "only one field\r\n 第２行 / 後 \r\nd3,t3\r\n");
        write_bytes("D/X.tvz", "");
        fs::create_directory("D/Y.TVZ");
        write_bytes("D/z.TXT", "z,zz\r\n");
    }
    ScratchFolder scratch;
};

}  // namespace

TEST_F(DataFilePickers, FselectRowsTitlesAndHeading) {
    for (int area : {1, 2}) {
        SCOPED_TRACE(area);
        EXPECT_EQ(pick(FSELECT, "{DOWN}{ENTER}", "", "D/", area), "b.c");
        const auto a = platform::list_directory("D/a.TVZ")[0];
        // Columns of 17, 28, 12 and 12 from column 8, each a blank and then its text.
        EXPECT_EQ(cells(3, 5, 74), "   1  a" + sp(16) + "Title one" + sp(19) + a.date + sp(2) + a.time + sp(3));
        EXPECT_EQ(cells(8, 6, 30), " b.c" + sp(14) + "第２行" + sp(6));  // the title from line 2
        EXPECT_EQ(cells(8, 7, 45), " X" + sp(43));                       // an empty file: no title
        EXPECT_EQ(cells(8, 8, 45), " Y" + sp(43));                       // a folder: no title
        EXPECT_EQ(cells(8, 9, 45), std::string(45, ' '));
        EXPECT_EQ(cells(10, 2, 12), "データの選択");
        EXPECT_EQ(colour_at(10, 2), 6);
        EXPECT_EQ(cells(10, 20, 31), "現在選択されているフォルダーは ");
        EXPECT_EQ(cells(10, 22, 12), "[ D/ ]です。");
        EXPECT_EQ(colour_at(12, 22), 2);
        EXPECT_EQ(colour_at(14, 22), 6);
        EXPECT_EQ(colour_at(9, 6), 15);  // highlighted in colour 7 reversed
    }
    std::string frame;
    for (const auto& op : graphics_log())
        if (op.rfind("box ", 0) == 0) frame = op;
    EXPECT_EQ(frame, "box 30,84 770,330 c15");  // 69 columns from column 3
}

TEST_F(DataFilePickers, FselectStartsOnTheCurrentFileAndReturnsTheEndedRow) {
    struct Case { std::string keys, current, result; } cases[] = {
        {"{ENTER}", "", "a"},
        {"{ENTER}", " X　", "X"},    // blanks do not count
        {"{ENTER}", "x", "a"},       // letter case does
        {"{ENTER}", "b.c", "b.c"},
        {"{DOWN}{ESC}", "a", "b.c"}, // ESC takes the row like RET
        {"{DOWN}{DOWN}{DOWN}{DOWN}{ENTER}", "a", ""},  // a row after the files
        {"{F1}", "Y", "Y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys + " from " + c.current);
        EXPECT_EQ(pick(FSELECT, c.keys, c.current), c.result);
    }
}

TEST_F(DataFilePickers, Fselect02TitlesDatesAndTimesFromTheFile) {
    write_bytes("D/a.TVZ", "T: a, b\r\n\"k\",\"2003/04/05\",\"09:08:07\"\r\n");
    EXPECT_EQ(pick(FSELECT02, "{ENTER}", "b.c"), "a");  // always starts on row 1
    // Columns of 13, 30, 13 and 13 from column 8.
    EXPECT_EQ(cells(8, 5, 69), " a" + sp(12) + "T: a, b" + sp(23) + "2003/04/05" + sp(3) + "09:08:07" + sp(4));
    // The date and time continue on the line after a one-field second line.
    EXPECT_EQ(cells(8, 6, 69), " b.c" + sp(10) + "only one field" + sp(16) + "d3" + sp(11) + "t3" + sp(10));
    EXPECT_EQ(cells(8, 7, 69), " X" + sp(67));
    EXPECT_EQ(cells(8, 8, 69), " Y" + sp(67));

    write_bytes("D/a.TVZ", "Only a title\r\n");  // ends before its date: nothing of it shown
    EXPECT_EQ(pick(FSELECT02, "{DOWN}{DOWN}{DOWN}{ESC}"), "Y");
    EXPECT_EQ(cells(8, 5, 69), " a" + sp(67));
    EXPECT_FALSE(platform::is_open(1));
}

TEST_F(DataFilePickers, ANameMadeOutsideWithAWaveDashOpens) {
    // "〜" (U+301C), as Linux input methods type it: listed as CP932 0x8160, which
    // converts back to "～" (U+FF5E); the picker still reads the file's title.
    fs::remove("D/a.TVZ");
    std::ofstream("D/\xE3\x80\x9C" "a.TVZ", std::ios::binary) << "A-SITE,Wave title\r\n";
    // Listed after b.c, X and Y.
    EXPECT_EQ(pick(FSELECT, "{DOWN}{DOWN}{DOWN}{ENTER}"), "\x81\x60" "a");
    EXPECT_EQ(cells(8, 8, 30), " \x81\x60" "a" + sp(14) + "Wave title" + sp(2));
}

TEST_F(DataFilePickers, AHugeFileIsReadOnlyForItsHead) {
    // A 1 GB file (sparse on disk): the picker reads its head, not the whole file.
    write_bytes("D/a.TVZ", "A-SITE,Huge title\r\n\"k\",\"2003/04/05\",\"09:08:07\"\r\n");
    fs::resize_file("D/a.TVZ", std::uintmax_t{1} << 30);
    struct rusage before {};
    ::getrusage(RUSAGE_SELF, &before);
    EXPECT_EQ(pick(FSELECT, "{ENTER}"), "a");
    EXPECT_EQ(cells(8, 5, 30), " a" + sp(16) + "Huge title" + sp(2));
    EXPECT_EQ(pick(FSELECT02, "{ENTER}"), "a");
    EXPECT_EQ(cells(8, 5, 56), " a" + sp(12) + "A-SITE,Huge title" + sp(13) + "2003/04/05" + sp(2));
    struct rusage after {};
    ::getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024);  // kB
}

TEST_F(DataFilePickers, TheSelectorReachesThreeHundredFiles) {
    fs::create_directory("M");
    for (int i = 1; i <= 302; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "M/F%03d.TVZ", i);
        write_bytes(name, "n,t\r\n");
    }
    struct Case { std::string current; int first, line; } cases[] = {
        {"F005", 5, 1}, {"F015", 6, 10}, {"F300", 291, 10}, {"F301", 1, 1}, {"none", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        pick(FSELECT, "{ENTER}", c.current, "M/");
        EXPECT_EQ(first_shown(), c.first);
        EXPECT_EQ(highlighted_line(), c.line);
    }
    EXPECT_EQ(pick(FSELECT, "{DOWN}{ENTER}", "F300", "M/"), "F300");
}

TEST_F(DataFilePickers, NoFileScreens) {
    for (std::string folder : {"E/", "missing/"}) {
        SCOPED_TRACE(folder);
        fs::create_directory("E");
        EXPECT_EQ(pick(FSELECT, "q", "a", folder), "");
        EXPECT_EQ(cells(10, 2, 30), "【 データの選択 】ファイル選択");
        EXPECT_EQ(colour_at(13, 2), 4);
        EXPECT_EQ(cells(15, 4, 31), "現在選択されているフォルダーは ");
        EXPECT_EQ(cells(15, 6, 1 + folder.size() + 8), "[" + folder + "] です。");
        EXPECT_EQ(cells(15, 8, 39), "拡張子[ TVZ ]　のファイルはありません。");
        EXPECT_EQ(colour_at(22, 8), 2);
        EXPECT_EQ(cells(15, 12, 32), "ファイルを新規作成してください。");
        EXPECT_EQ(cells(15, 14, 30), "             < Hit Any Key!! >");

        // Any key, a double-byte one whole: nothing of it is left for the next screen.
        EXPECT_EQ(pick(FSELECT, "表", "a", folder), "");
        EXPECT_EQ(platform::screen().poll_key(), "");
        EXPECT_EQ(pick(FSELECT02, "表", "a", folder), "");
        EXPECT_EQ(platform::screen().poll_key(), "");

        EXPECT_EQ(pick(FSELECT02, "{ESC}", "a", folder), "");  // any key
        EXPECT_EQ(cells(10, 2, 31), "現在選択されているフォルダーは ");
        EXPECT_EQ(cells(10, 4, 1 + folder.size() + 8), "[" + folder + "] です。");
        EXPECT_EQ(colour_at(11, 4), 2);
        EXPECT_EQ(cells(10, 6, 22), "ファイルがありません。");
        EXPECT_EQ(cells(10, 8, 34), "新規作成してください。[Hit Anykey]");
        EXPECT_EQ(colour_at(32, 8), 2);
    }
}

TEST(PickerHeadings, ALongFolderPathStaysOnItsRow) {
    testing_support::ScratchFolder scratch;
    const std::string folder = std::string(150, 'd') + "/";
    testing_support::fresh_screen("x");
    toolkit::no_file_screen(folder, "[Hit Enter Key]");
    EXPECT_EQ(testing_support::cells(10, 4, 70), "[" + std::string(69, 'd'));
    EXPECT_EQ(testing_support::cells(0, 5, 10), std::string(10, ' '));  // nothing wrapped
    EXPECT_EQ(testing_support::cells(10, 2, 10), "現在選択さ");    // nothing scrolled
}

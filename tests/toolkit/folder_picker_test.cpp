#include "toolkit/folder_picker.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_system.h"
#include "support/screen_support.h"
#include "support/test_support.h"

using namespace toolkit;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Folders A and B, a file README without extension, a file NOTES.TXT, a folder OLD.DATA.
class FolderPicker : public ::testing::Test {
protected:
    FolderPicker() {
        fs::create_directory("A");
        fs::create_directory("B");
        fs::create_directory("OLD.DATA");
        write_bytes("README", "");
        write_bytes("NOTES.TXT", "");
        here = platform::current_folder() + "/";
    }
    std::string pick(const std::string& keys, std::string chosen = "", const std::string& title = "フォルダー選択",
                     int area = 1) {
        fresh_screen(keys, area);
        std::string listed = "old";
        FOLDAR_IO(title, "", listed, chosen);
        EXPECT_EQ(listed, here);
        return chosen;
    }
    ScratchFolder scratch;
    std::string here;
};

}  // namespace

TEST_F(FolderPicker, OffersEntriesWithoutADotAndReturnsTheChosenPath) {
    for (int area : {1, 2}) {
        SCOPED_TRACE(area);
        EXPECT_EQ(pick("{DOWN}{ENTER}", "", "フォルダー選択", area), here + "B/");
        EXPECT_EQ(cells(10, 2, 14), "フォルダー選択");
        EXPECT_EQ(cells(4, 4, 4), " NO.");
        EXPECT_EQ(cells(10, 4, 16), " フ ォ ル ダ 名 ");
        EXPECT_EQ(cells(57, 4, 9), " 作成日時");
        EXPECT_EQ(cells(69, 4, 9), " 作成時刻");
        const auto listed = platform::list_directory("A");
        std::string row = platform::screen().text().row_text(5);
        if (here.size() + 1 <= 46) {
            EXPECT_EQ(row.substr(10, here.size() + 1), here + "A");
        }
        EXPECT_EQ(row.substr(56, 24), " " + listed[0].date + "  " + listed[0].time + "   ");
        EXPECT_EQ(colour_at(9, 6), 14);  // B's row highlighted in colour 6 reversed
        EXPECT_NE(platform::screen().text().row_text(7).find("README"), std::string::npos);
        EXPECT_EQ(cells(9, 8, 47), std::string(47, ' '));  // OLD.DATA and NOTES.TXT are files
        // The frame ends at the screen's right edge.
        const double cw = area == 2 ? 10 : 8, ch = area == 2 ? 22 : 18;
        std::string frame;
        for (const auto& op : graphics_log())
            if (op.rfind("box ", 0) == 0) frame = op;
        auto number = [](double v) { return std::to_string(static_cast<int>(v)); };
        EXPECT_EQ(frame, "box " + number(4 * cw) + "," + number(4 * ch - 4) + " " + number(80 * cw) + "," +
                             number(15 * ch) + " c15");
    }
    EXPECT_EQ(pick("{DOWN}{DOWN}{ESC}"), here + "README/");
}

TEST_F(FolderPicker, StartsOnTheChosenFolderComparedExactly) {
    EXPECT_EQ(pick("{ENTER}", here + "B/"), here + "B/");
    EXPECT_EQ(pick("{ENTER}", here + "b/"), here + "A/");
    EXPECT_EQ(pick("{ENTER}", here + "B"), here + "A/");
    EXPECT_EQ(pick("{ENTER}", ""), here + "A/");
}

TEST_F(FolderPicker, EmptyRowAsksAgainUnderAnyOtherTitle) {
    fresh_screen("{DOWN}{DOWN}{DOWN}{ENTER}");
    std::string listed, chosen;
    EXPECT_THROW(FOLDAR_IO("フォルダー選択", "", listed, chosen), std::exception);  // waits on the message
    EXPECT_EQ(cells(0, 2, 43), "フォルダーを指定してください[Hit Enter key]");
    EXPECT_EQ(colour_at(0, 2), 3);
    EXPECT_EQ(colour_at(28, 2), 2);
    EXPECT_EQ(cells(0, 0, 80), std::string(80, ' '));

    // Listed again with the cursor on the same empty row, or on the chosen folder.
    EXPECT_EQ(pick("{DOWN}{DOWN}{DOWN}{ENTER}x{UP}{ENTER}"), here + "README/");
    EXPECT_EQ(pick("{DOWN}{DOWN}{ENTER}x{ENTER}", here + "B/"), here + "B/");
}

TEST_F(FolderPicker, EmptyRowUnderTheDeletionTitleIsNoChoice) {
    for (std::string end : {"{ENTER}", "{ESC}"}) {
        EXPECT_EQ(pick("{DOWN}{DOWN}{DOWN}" + end, here + "A/", DELETE_FOLDER_TITLE), "");
        EXPECT_EQ(cells(10, 2, 18), "削除フォルダの選択");  // no message screen
    }
    EXPECT_EQ(pick("{DOWN}{ENTER}", "", DELETE_FOLDER_TITLE), here + "B/");
}

TEST_F(FolderPicker, LongPathsShowTheirEnd) {
    std::string deep = "deep-" + std::string(40, 'x') + "/表示";
    fs::create_directories(platform::os_path(deep + "/SITE1"));
    fs::current_path(platform::os_path(deep));
    here = platform::current_folder() + "/";
    EXPECT_EQ(pick("{ENTER}"), here + "SITE1/");
    const std::string shown = cells(10, 5, 46);
    EXPECT_EQ(shown.substr(0, 3), "...");
    EXPECT_EQ(shown.substr(shown.size() - 11), "/表示/SITE1");
}

TEST_F(FolderPicker, ListingsOfFoldersAndFiles) {
    fs::create_directory("D");
    write_bytes("D/DATA.TVZ", "");
    write_bytes("D/DATA.PRT", "");
    write_bytes("D/.hidden", "");
    fs::create_directory("D/SUB");
    std::vector<std::string> names(5, "keep");
    int count = -1;
    DFILE_INP("D/", names, count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(names, (std::vector<std::string>{"keep", ".hidden", "DATA.PRT", "DATA.TVZ", "keep"}));

    FOLDER_INP(here, names, count);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(names, (std::vector<std::string>{"keep", "A", "B", "D", "README"}));

    FOLDER_INP("D/SUB/", names, count);
    EXPECT_EQ(count, 0);
    DFILE_INP("missing/", names, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(names[1], "A");  // entries after the count are left
}

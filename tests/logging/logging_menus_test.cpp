#include "logging/logging_menus.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/globals.h"
#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "support/screen_support.h"
#include "support/test_support.h"

using namespace logging;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

const std::vector<std::string> items{
    " (1) 既 存 デ ー タ　修正・追加 ",
    " (2) 新 規 デ － タ　入　　　力 ",
    " (3) ド  ラ  イ  ブ  選      択 ",
    " (4) 戻　　　　　      　　　る ",
};

struct AnalysisCall {
    std::string folder;
    int mode;
    std::string name;
};

class LoggingMenus : public ::testing::Test {
protected:
    LoggingMenus() {
        for (const char* folder : {"D", "E"}) fs::create_directory(folder);
        write_bytes("D/S1.tvn", "x");
        write_bytes("D/S2.TVZ", "x");
        write_bytes("DRIVE.OP", d_folder + "\r\n");
    }

    std::vector<AnalysisCall> run_menu(const std::string& keys, std::string& folder) {
        fresh_screen(keys);
        std::vector<AnalysisCall> runs;
        MENUMAIN_TAVRO(folder, [&runs](const std::string& f, int mode, std::string& name, std::string& key) {
            runs.push_back({f, mode, name});
            key = "ESC";
        });
        return runs;
    }

    ScratchFolder scratch;
    const std::string d_folder = platform::current_folder() + "/D/";
};

}  // namespace

TEST_F(LoggingMenus, TheMenuShowsItsTitleAndFourItemsAndGivesTheChoice) {
    fresh_screen("{DOWN}");
    int choice = 0;
    EXPECT_THROW(INPUT_TAVRO_MENU(choice), platform::Failure);  // still waiting for Enter
    for (int k = 0; k < 4; ++k) {
        const std::string& item = items[static_cast<std::size_t>(k)];
        EXPECT_EQ(cells(26, 3 + 2 * k, static_cast<int>(item.size())), item) << k;
        EXPECT_EQ(cells(24, 3 + 2 * k, 2), k == 1 ? "★" : "  ");  // the cursor moved down once
    }
    const std::string title = "  Ｖｅｌｍｏ (地下水検層) for WIN  ver.1 ";
    bool title_shown = false;
    for (int row = 0; row < 24; ++row)
        title_shown = title_shown || platform::screen().text().row_text(row).find(title) != std::string::npos;
    EXPECT_TRUE(title_shown);
    EXPECT_EQ(common::MENU_SHADOW_COLOR, 6);

    for (int k = 1; k <= 4; ++k) {
        std::string keys;
        for (int d = 1; d < k; ++d) keys += "{DOWN}";
        fresh_screen(keys + "{ENTER}");
        INPUT_TAVRO_MENU(choice);
        EXPECT_EQ(choice, k);
        EXPECT_EQ(cells(0, 3, 80), std::string(80, ' '));  // cleared on the way out
    }
}

TEST_F(LoggingMenus, TheLoopRunsTheAnalysisOnPickedAndNewDataUntilReturn) {
    std::string folder = "stale";
    // Item 1, the second file; item 2; item 1, the first file; item 4.
    const auto runs = run_menu("{ENTER}{DOWN}{ENTER}{DOWN}{ENTER}{ENTER}{ENTER}{DOWN}{DOWN}{DOWN}{ENTER}", folder);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(folder, d_folder);  // from DRIVE.OP
    EXPECT_EQ(runs[0].folder, d_folder);
    EXPECT_EQ(runs[0].mode, 2);
    EXPECT_EQ(runs[0].name, "S2");
    EXPECT_EQ(runs[1].mode, 0);
    EXPECT_EQ(runs[1].name, "");
    EXPECT_EQ(runs[2].mode, 1);
    EXPECT_EQ(runs[2].name, "S1");
}

TEST_F(LoggingMenus, NoFilePickedEndsTheLoop) {
    std::string folder;
    // A row after the files.
    EXPECT_TRUE(run_menu("{ENTER}{DOWN}{DOWN}{ENTER}", folder).empty());
    // A folder without logging files: the no-file screen, then out.
    write_bytes("DRIVE.OP", platform::current_folder() + "/E/\r\n");
    EXPECT_TRUE(run_menu("{ENTER}{ENTER}", folder).empty());
    EXPECT_EQ(cells(10, 6, 22), "ファイルがありません。");
}

TEST_F(LoggingMenus, PickingAnotherFolderRewritesDriveOp) {
    std::string folder;
    // Item 3, the folder after D; then item 2 there; item 4.
    const auto runs = run_menu("{DOWN}{DOWN}{ENTER}{DOWN}{ENTER}{DOWN}{ENTER}{DOWN}{DOWN}{DOWN}{ENTER}", folder);
    const std::string e_folder = platform::current_folder() + "/E/";
    EXPECT_EQ(read_bytes("DRIVE.OP"), e_folder + "\r\n");
    EXPECT_EQ(folder, e_folder);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].folder, e_folder);
    EXPECT_EQ(runs[0].mode, 0);
}

TEST_F(LoggingMenus, WithoutDriveOpTheLoopFails) {
    fs::remove("DRIVE.OP");
    std::string folder;
    EXPECT_THROW(run_menu("", folder), platform::Failure);
}

// DRIVE.OP is read with the start-up's checks: a line that names no data folder of the
// start folder ends the loop before the menu, as a missing file does.
TEST_F(LoggingMenus, DriveOpThatNamesNoDataFolderFails) {
    write_bytes("PLAIN", "x");
    const std::string start = platform::current_folder();
    const std::string cases[] = {
        "",
        "\r\n",
        start + "/Missing/\r\n",
        start + "/D\r\n",  // no final "/"
        start + "/PLAIN/\r\n",
        start + "/D/../E/\r\n",
        "/tmp/\r\n",
        "D/\r\n",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        write_bytes("DRIVE.OP", bytes);
        std::string folder = "kept";
        std::vector<AnalysisCall> runs;
        const std::string failure = failure_of([&] { runs = run_menu("{DOWN}{ENTER}", folder); });
        EXPECT_NE(failure.find("DRIVE.OP"), std::string::npos) << platform::cp932_to_utf8(failure);
        EXPECT_TRUE(runs.empty());
        EXPECT_EQ(folder, "kept");
    }
}

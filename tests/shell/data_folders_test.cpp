#include "shell/data_folders.h"

#include <filesystem>

#include "platform/failure.h"
#include "shell/screen_area_form.h"
#include "shell_fixture.h"

using namespace shell;
using namespace shell_testing;
using testing_support::cells;
using testing_support::read_bytes;
using testing_support::write_bytes;
namespace fs = std::filesystem;

using FolderCreation = ShellTest;
using ScreenAreaForm = ShellTest;

namespace {

std::size_t entries(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

}  // namespace

TEST_F(FolderCreation, FormShowsItsTexts) {
    keys("");
    std::string created;
    EXPECT_THROW(ADDFO(created), platform::Failure);
    const std::string text = screen_text();
    EXPECT_NE(text.find("デ－タフォルダ作成と変更 ///"), std::string::npos);
    EXPECT_NE(text.find("フォルダ名"), std::string::npos);
    EXPECT_NE(text.find(" フォルダー名は８文字以内で。最後の「\\」は必要なし "), std::string::npos);
    EXPECT_NE(text.find(" 現在のカレントドライブは"), std::string::npos);
    EXPECT_NE(text.find(" 「" + start() + "」です"), std::string::npos);
}

TEST_F(FolderCreation, CreatesTheTypedFolder) {
    struct Case { std::string keys, folder; } cases[] = {
        {"DATA3{ESC}", "DATA3"},
        {"  NEW  {F1}", "NEW"},             // blanks around are dropped
        {"LONGERNAME9{F11}", "LONGERNAME9"}, // over eight characters is accepted
        {"現場　{F12}", "現場"},
        {"A.B{ESC}", "A.B"},
    };
    fs::create_directory("DATA1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        auto& backend = keys(c.keys);
        std::string created = "old";
        ADDFO(created);
        EXPECT_EQ(backend.keys_left(), 0u);
        EXPECT_EQ(created, folder_path(c.folder));
        EXPECT_TRUE(fs::is_directory(platform::os_path(c.folder)));
    }
}

TEST_F(FolderCreation, RefusedNamesKeepTheFormOpen) {
    struct Case { std::string name, message; } cases[] = {
        {"   ", "フォルダーを作成してください"},
        {"DATA1", "既存のフォルダーと重複しています"},
        {"data1", "フォルダーを作成できません"},         // differs in letter case only
        {"FILE.TXT", "フォルダーを作成できません"},      // an existing file
        {"../tavro-escape", "フォルダー名に使えない文字があります"},
        {"a/b", "フォルダー名に使えない文字があります"},
        {"..", "フォルダー名に使えない文字があります"},
        {"x.", "フォルダー名に使えない文字があります"},
        {"a:b", "フォルダー名に使えない文字があります"},
    };
    fs::create_directory("DATA1");
    write_bytes("FILE.TXT", "x");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // After the message the form is back with the name; HOME clears it.
        keys(c.name + "{ESC}");
        std::string created;
        EXPECT_THROW(ADDFO(created), platform::Failure);
        EXPECT_NE(screen_text().find(c.message), std::string::npos);
        EXPECT_NE(screen_text().find("[Hit Enter key]"), std::string::npos);
        EXPECT_EQ(entries("."), 2u);

        keys(c.name + "{ESC}{ENTER}");
        EXPECT_THROW(ADDFO(created), platform::Failure);
        if (c.name != "   ") {
            EXPECT_NE(screen_text().find(c.name), std::string::npos);
        }

        keys(c.name + "{ESC}{ENTER}{HOME}OK{ESC}");
        ADDFO(created);
        EXPECT_EQ(created, folder_path("OK"));
        fs::remove("OK");
    }
    EXPECT_FALSE(fs::exists("../tavro-escape"));
}

TEST_F(FolderCreation, DiscardAsksFirst) {
    auto& backend = keys("NEW{F2}n{ESC}");
    std::string created;
    ADDFO(created);
    EXPECT_EQ(backend.keys_left(), 0u);
    EXPECT_EQ(created, folder_path("NEW"));

    keys("OTHER{F2}xY");
    created = "old";
    ADDFO(created);
    EXPECT_EQ(created, "");
    EXPECT_FALSE(fs::exists("OTHER"));
}

TEST_F(ScreenAreaForm, LargeAreaIsStoredAndTakesEffect) {
    const char* endings[] = {"{ESC}", "{F1}", "{F11}", "{F12}", "{F2}n{ESC}"};
    for (const char* ending : endings) {
        SCOPED_TRACE(ending);
        write_bytes("COVER.FNT", "1\r\n");
        auto& backend = keys(std::string("{RIGHT}") + ending);
        FOCOVERSIZE();
        EXPECT_EQ(backend.keys_left(), 0u);
        EXPECT_EQ(common::FONT_COVER_AREA, 2);
        EXPECT_EQ(read_bytes("COVER.FNT"), "2\r\n");
        EXPECT_EQ(platform::screen().cell_size().width, 10);
    }
    keys("{RIGHT}{ESC}", 2);  // back to small
    FOCOVERSIZE();
    EXPECT_EQ(read_bytes("COVER.FNT"), "1\r\n");
    EXPECT_EQ(platform::screen().cell_size().width, 8);
}

TEST_F(ScreenAreaForm, ShowsItsTextsAndTheStoredChoice) {
    write_bytes("COVER.FNT", "2\r\n");
    keys("", 1);
    EXPECT_THROW(FOCOVERSIZE(), platform::Failure);
    const std::string text = screen_text();
    EXPECT_NE(text.find(" フォントカバー領域の切り替え"), std::string::npos);
    EXPECT_NE(text.find(" 1024×768 のスクリーンで 大きいフォントを使用すると"), std::string::npos);
    EXPECT_NE(text.find(" メニューなどの画面が枠からはみ出ます。"), std::string::npos);
    EXPECT_NE(text.find(" 大きい場合　領域を”大領域”にして下さい。"), std::string::npos);
    EXPECT_NE(text.find("大領域"), std::string::npos);
    EXPECT_EQ(common::FONT_COVER_AREA, 2);
    // The area read from the file lays the form out: large cells, title from column 8.
    EXPECT_EQ(platform::screen().cell_size().width, 10);
    EXPECT_EQ(testing_support::cells(8, 1, 2), "【");
}

TEST_F(ScreenAreaForm, DiscardKeepsSettingAndFile) {
    write_bytes("COVER.FNT", "1\r\n");
    keys("{RIGHT}{F2}y");
    FOCOVERSIZE();
    EXPECT_EQ(common::FONT_COVER_AREA, 1);
    EXPECT_EQ(read_bytes("COVER.FNT"), "1\r\n");

    // A deleted file: the setting falls back to 1 and discarding leaves the file missing.
    fs::remove("COVER.FNT");
    keys("{RIGHT}{F2}Y", 2);
    FOCOVERSIZE();
    EXPECT_EQ(common::FONT_COVER_AREA, 1);
    EXPECT_FALSE(fs::exists("COVER.FNT"));
    keys("{ESC}", 2);
    FOCOVERSIZE();
    EXPECT_EQ(read_bytes("COVER.FNT"), "1\r\n");
}

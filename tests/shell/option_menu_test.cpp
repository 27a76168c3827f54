#include "shell/option_menu.h"

#include <filesystem>
#include <fstream>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "shell/data_folders.h"
#include "shell_fixture.h"

using namespace shell;
using namespace shell_testing;
using testing_support::cells;
using testing_support::colour_at;
using testing_support::read_bytes;
using testing_support::write_bytes;
namespace fs = std::filesystem;

using OptionMenu = ShellTest;
using FolderDeletion = ShellTest;

TEST_F(OptionMenu, ShowsItsTitleAndThreeItems) {
    keys("");
    int code = 0;
    EXPECT_THROW(OPT_SELMENU00(code), platform::Failure);
    EXPECT_EQ(common::MENU_SHADOW_COLOR, 2);
    EXPECT_NE(screen_text().find("【   << オプション MENU ver.3 >>  】"), std::string::npos);
    EXPECT_EQ(cells(22, 3, 39), "★ (1)  ド ラ イ ブ  削 除・追 加      ");
    EXPECT_EQ(cells(22, 5, 39), "   (2)  背景 サ イ ズ  の  変  更      ");
    EXPECT_EQ(cells(22, 7, 39), "    *   も       　ど       　る       ");
}

TEST_F(OptionMenu, ReturnItemsDoNothing) {
    fs::create_directory("DATA1");
    const char* scripts[] = {"3", "13", "{DOWN}{DOWN}{ENTER}"};
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        auto& backend = keys(script);
        OPTION_PASSINP("PatentTV.DOC");
        EXPECT_EQ(backend.keys_left(), 0u);
        EXPECT_EQ(common::MENU_SHADOW_COLOR, 2);
        EXPECT_TRUE(fs::is_directory("DATA1"));
        EXPECT_FALSE(fs::exists("COVER.FNT"));
    }
}

TEST_F(OptionMenu, DataFolderMenuShowsItsItems) {
    keys("");
    int choice = 0;
    EXPECT_THROW(DRIVEMENU(choice), platform::Failure);
    EXPECT_NE(screen_text().find("【   デ－タフォルダ処理メニュー 】"), std::string::npos);
    EXPECT_EQ(cells(22, 3, 35), "★   ①  フォルダを追加する        ");
    EXPECT_EQ(cells(22, 5, 35), "     ②  フォルダを削除する        ");
    EXPECT_EQ(cells(22, 7, 35), "     ③  戻　　　　　　　る        ");
    for (const char* script : {"1", "2", "3"}) {
        keys(script);
        DRIVEMENU(choice);
        EXPECT_EQ(choice, script[0] - '0');
        EXPECT_EQ(common::MENU_SHADOW_COLOR, 2);
    }
}

TEST_F(OptionMenu, AddsAFolderThroughTheDataFolderMenu) {
    keys("11NEW{ESC}");
    OPTION_PASSINP("PatentTV.DOC");
    EXPECT_TRUE(fs::is_directory("NEW"));
}

TEST_F(OptionMenu, DocumentCodeShowsTheHelpDocument) {
    write_bytes("PatentTV.DOC", "ヘルプの一行目\r\n二行目\r\n* end *\r\n見えない\r\n");
    keys("{ESC}");
    option_action(8, "PatentTV.DOC");
    EXPECT_EQ(platform::headless().keys_left(), 0u);

    keys("");
    EXPECT_THROW(option_action(8, "PatentTV.DOC"), platform::Failure);
    EXPECT_NE(screen_text().find("PatentTV.DOC"), std::string::npos);
    EXPECT_NE(screen_text().find("ヘルプの一行目"), std::string::npos);
    EXPECT_EQ(screen_text().find("見えない"), std::string::npos);
}

TEST_F(OptionMenu, InstalledHelpDocumentFitsTheViewer) {
    const char* root = std::getenv("TAVRO_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    const std::string doc = read_bytes(platform::utf8_to_cp932(std::string(root) + "/data/PatentTV.DOC"));
    ASSERT_FALSE(doc.empty());
    std::size_t lines = 0;
    for (std::size_t at = 0; at < doc.size();) {
        std::size_t end = doc.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
        const std::string line = doc.substr(at, end - at);
        EXPECT_LE(line.size(), 78u) << platform::cp932_to_utf8(line);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_EQ(platform::utf8_to_cp932(platform::cp932_to_utf8(line)), line);
        at = end + 2;
        ++lines;
    }
    EXPECT_GT(lines, 40u);
    EXPECT_NE(doc.find("* end *\r\n"), std::string::npos);
}

TEST_F(FolderDeletion, AsksThenDeletesTheFilesAndTheFolder) {
    fs::create_directory("SITE");
    write_bytes("SITE/A.TVZ", "a");
    write_bytes("SITE/B.PRT", "b");
    keys("{ENTER}");
    EXPECT_THROW(delete_folder_dialog(), platform::Failure);  // waits on the question
    const std::string row = cells(0, 2, 80);
    EXPECT_NE(row.find("  < A.TVZ >"), std::string::npos);
    EXPECT_NE(row.find("  < B.PRT >"), std::string::npos);
    EXPECT_EQ(cells(0, 16, 35), "           削除するフォルダー：SITE");
    EXPECT_EQ(cells(0, 17, 31), "           既存デ－タがあります");
    EXPECT_EQ(cells(0, 18, 23), "           削除しますか");
    EXPECT_EQ(cells(11, 20, 1), "[");
    EXPECT_EQ(cells(12, 20, 1), "Y");
    EXPECT_EQ(colour_at(12, 20), 2);
    EXPECT_EQ(colour_at(13, 20), 6);
    EXPECT_TRUE(fs::exists("SITE/A.TVZ"));

    keys("{ENTER}Nx");  // N keeps everything
    delete_folder_dialog();
    EXPECT_TRUE(fs::exists("SITE/A.TVZ"));
    EXPECT_TRUE(platform::screen().keyboard().has_key());  // the x

    keys("{ENTER}xzy");  // other keys ask again
    delete_folder_dialog();
    EXPECT_FALSE(fs::exists("SITE"));
}

// The data folder in use is refused with a message: the session and DRIVE.OP would
// otherwise point at a folder that is gone.
TEST_F(FolderDeletion, RefusesTheDataFolderInUse) {
    for (const char* name : {"SITE", "site"}) {
        SCOPED_TRACE(name);
        fs::create_directory("SITE");
        write_bytes("SITE/A.TVZ", "a");
        common::DATA_FOLDER = folder_path(name);
        auto& backend = keys("{ENTER}{ENTER}");
        delete_folder_dialog();
        EXPECT_EQ(backend.keys_left(), 0u);
        EXPECT_NE(screen_text().find("使用中のデータフォルダーは削除できません"), std::string::npos);
        EXPECT_TRUE(fs::exists("SITE/A.TVZ"));
    }
}

TEST_F(FolderDeletion, EmptyFolderGoesWithoutAQuestionAndEmptyRowDoesNothing) {
    fs::create_directory("EMPTY");
    keys("{DOWN}{ENTER}");
    delete_folder_dialog();
    EXPECT_TRUE(fs::exists("EMPTY"));
    keys("{ENTER}");
    delete_folder_dialog();
    EXPECT_FALSE(fs::exists("EMPTY"));
}

TEST_F(FolderDeletion, RefusesAFolderHoldingMoreThanDottedFiles) {
    struct Case { std::string what; std::function<void()> make; } cases[] = {
        {"sub-folder", [] { fs::create_directory("SITE/INNER"); }},
        {"dotted sub-folder", [] { fs::create_directory("SITE/IN.NER"); }},
        {"file without a dot", [] { write_bytes("SITE/README", "r"); }},
        {"link to a file", [] { fs::create_symlink("/etc/hostname", "SITE/LINK.TXT"); }},
        // Entries the listing cannot show must still keep the folder.
        {"dangling link", [] { fs::create_symlink("/nonexistent/tavro", "SITE/GONE.LNK"); }},
        {"name outside CP932", [] { std::ofstream("SITE/\xF0\x9F\x98\x80.TXT") << "e"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directory("SITE");
        write_bytes("SITE/A.TVZ", "a");
        c.make();
        keys("{ENTER}{ENTER}");  // pick SITE, dismiss the message
        delete_folder_dialog();
        EXPECT_EQ(platform::headless().keys_left(), 0u);
        EXPECT_TRUE(fs::exists("SITE/A.TVZ"));
        fs::remove_all("SITE");
    }
}

TEST_F(FolderDeletion, MoreFilesThanTheDialogListsAreSaidSoAndKept) {
    fs::create_directory("SITE");
    for (int i = 0; i <= 1000; ++i) write_bytes("SITE/F" + std::to_string(i) + ".TVZ", "a");
    keys("{ENTER}");
    EXPECT_THROW(delete_folder_dialog(), std::exception);  // waits on the message
    EXPECT_NE(screen_text().find("ファイルが多すぎるため削除できません[Hit Enter key]"), std::string::npos);
    EXPECT_TRUE(fs::exists("SITE/F0.TVZ"));
}

TEST_F(FolderDeletion, DeletesFilesByTheirNamesOnDisk) {
    fs::create_directory("SITE");
    write_bytes("SITE/A.TVZ", "a");
    write_bytes("SITE/A.TVZ ", "b");  // a trailing blank is part of the name
    write_bytes("SITE/ B.TVZ", "c");
    keys("{ENTER}y");
    delete_folder_dialog();
    EXPECT_EQ(platform::headless().keys_left(), 0u);
    EXPECT_FALSE(fs::exists("SITE"));
}

TEST_F(FolderDeletion, NeverFollowsALinkedFolder) {
    fs::create_directory("REAL.D");  // not offered: it has a dot
    write_bytes("REAL.D/A.TVZ", "a");
    fs::create_directory_symlink("REAL.D", "LINKED");
    keys("{ENTER}{ENTER}y");
    delete_folder_dialog();
    EXPECT_TRUE(fs::exists("REAL.D/A.TVZ"));
    EXPECT_TRUE(fs::is_symlink("LINKED"));
}

TEST_F(FolderDeletion, ReachedFromTheDataFolderMenuAndItsHiddenCode) {
    fs::create_directory("GONE1");
    keys("12{ENTER}");
    OPTION_PASSINP("PatentTV.DOC");
    EXPECT_FALSE(fs::exists("GONE1"));
    fs::create_directory("GONE2");
    keys("{ENTER}");
    data_folder_action(6);
    EXPECT_FALSE(fs::exists("GONE2"));
}

#include "shell/start_up.h"
#include "logging/analysis_driver.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <regex>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/os_calls.h"
#include "platform/printer.h"
#include "platform/text_file.h"
#include "plot/device.h"
#include "plot/primitives.h"
#include "shell/main_menu.h"
#include "shell_fixture.h"
#include "toolkit/key_wait.h"

using namespace shell;
using namespace shell_testing;
using testing_support::cells;
using testing_support::read_bytes;
using testing_support::write_bytes;
namespace fs = std::filesystem;

using StartUp = ShellTest;
using MainMenu = ShellTest;

TEST_F(StartUp, FirstStartInAnEmptyFolderCreatesAFolderAndBothSettings) {
    auto& backend = keys("SITE1{ESC}5");
    EXPECT_EQ(run_program(), 0);
    EXPECT_EQ(backend.keys_left(), 0u);
    EXPECT_EQ(backend.resizes().size(), 19u);
    EXPECT_EQ(read_bytes("COVER.FNT"), "1\r\n");
    EXPECT_TRUE(fs::is_directory("SITE1"));
    EXPECT_EQ(read_bytes("DRIVE.OP"), folder_path("SITE1") + "\r\n");
    EXPECT_EQ(common::DATA_FOLDER, folder_path("SITE1"));
    EXPECT_EQ(common::CHAR_SCALE, 26);
    EXPECT_EQ(common::SCREEN_BASE, 500);
    EXPECT_EQ(common::DXF_FONT, "MS Mincho.ttf");

    // The next start goes straight to the main menu.
    auto& again = keys("5");
    EXPECT_EQ(run_program(), 0);
    EXPECT_EQ(again.keys_left(), 0u);
    EXPECT_EQ(read_bytes("DRIVE.OP"), folder_path("SITE1") + "\r\n");
}

// Before a data folder exists, F11's hard copy goes to the working folder, and the title
// names it in full, as it names a data folder later.
TEST_F(StartUp, TheFirstHardCopyNamesTheWorkingFolder) {
    setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);  // no printer: the copy is kept as a PDF
    auto& backend = keys("SITE1{F11}5");
    platform::screen().set_window_title("Velmo for WIN ver.3");
    EXPECT_EQ(run_program(), 0);
    EXPECT_EQ(backend.keys_left(), 0u);
    const std::string title = platform::cp932_to_utf8(backend.title());
    const std::string said = platform::cp932_to_utf8("Velmo for WIN ver.3 - PDFファイルに保存しました：" + start() + "/");
    ASSERT_TRUE(title.starts_with(said)) << title;
    const std::string name = title.substr(said.size());
    EXPECT_TRUE(std::regex_match(name, std::regex("HARDCOPY-[0-9]{8}-[0-9]{6}\\.pdf"))) << title;
    EXPECT_TRUE(fs::is_regular_file(name));
}

TEST_F(StartUp, AWorkingFolderCp932CannotSpellIsNamedAndNothingIsWritten) {
    const fs::path folder(u8"caf\u00e9");  // é has no CP932 form
    fs::create_directory(folder);
    fs::current_path(folder);
    keys("{ENTER}");
    EXPECT_EQ(run_program(), 1);
    EXPECT_NE(screen_text().find("caf?」のパスには CP932 で書"), std::string::npos)
        << platform::cp932_to_utf8(screen_text());  // the screen wraps the rest
    EXPECT_TRUE(fs::is_empty("."));
    fs::current_path("..");
}

TEST_F(StartUp, FirstStartWithFoldersPicksOne) {
    fs::create_directory("DATA1");
    fs::create_directory("DATA2");
    write_bytes("README.TXT", "x");
    keys("{DOWN}{ENTER}5");
    EXPECT_EQ(run_program(), 0);
    EXPECT_EQ(read_bytes("DRIVE.OP"), folder_path("DATA2") + "\r\n");
    EXPECT_FALSE(fs::exists("DATA3"));
}

TEST_F(StartUp, AFileTakenForAFolderIsAskedForAgainAsAnEmptyRowIs) {
    fs::create_directory("DATA1");
    write_bytes("README", "x");  // no dot: the picker lists it as a folder
    keys("{DOWN}{ENTER}");
    std::string folder;
    EXPECT_THROW(pick_data_folder(folder), std::exception);  // waits on the message
    EXPECT_EQ(testing_support::cells(0, 2, 43), "フォルダーを指定してください[Hit Enter key]");
    EXPECT_EQ(testing_support::colour_at(0, 2), 3);
    EXPECT_EQ(testing_support::colour_at(28, 2), 2);
    EXPECT_EQ(folder, "");
}

TEST_F(StartUp, FoldersThatCannotHoldDataLeadToTheCreationForm) {
    fs::create_directory("a:b");        // listed by the picker, refused as a data folder
    fs::create_directory_symlink("/tmp", "LINK");
    fs::create_directory("TRAIL ");     // listed trimmed, as TRAIL, which does not exist
    auto& backend = keys("SITE1{ESC}5");
    EXPECT_EQ(run_program(), 0);
    EXPECT_EQ(backend.keys_left(), 0u);
    EXPECT_EQ(read_bytes("DRIVE.OP"), folder_path("SITE1") + "\r\n");
}

TEST_F(StartUp, DecliningTheFirstFolderEndsTheProgram) {
    keys("{F2}y");
    EXPECT_EQ(run_program(), 0);
    EXPECT_EQ(read_bytes("COVER.FNT"), "1\r\n");
    EXPECT_FALSE(fs::exists("DRIVE.OP"));
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST_F(StartUp, StoredLargeAreaHoldsFromTheFirstScreen) {
    fs::create_directory("DATA1");
    write_bytes("cover.fnt", "2\r\n");  // found whatever its case
    write_bytes("DRIVE.OP", folder_path("DATA1") + "\r\n");
    keys("5");
    EXPECT_EQ(run_program(), 0);
    EXPECT_EQ(common::FONT_COVER_AREA, 2);
    EXPECT_EQ(platform::screen().cell_size().width, 10);
    EXPECT_EQ(read_bytes("cover.fnt"), "2\r\n");
    EXPECT_FALSE(fs::exists("COVER.FNT") && !fs::equivalent("COVER.FNT", "cover.fnt"));
}

TEST_F(StartUp, ScreenAreaSettingIsReadAsOneNumericField) {
    struct Case { std::string bytes; int area; bool rewritten; } cases[] = {
        {"1\r\n", 1, false}, {"2\r\n", 2, false}, {" 2\r\n", 2, false}, {"2,\r\n", 2, false},
        {"2:x\r\n", 2, false}, {"2", 2, false},   {"2\n", 2, false},
        {"", 1, true},       {"\r\n", 1, true},   {"x\r\n", 1, true}, {"3\r\n", 1, true},
        {"0\r\n", 1, true},  {"-2\r\n", 1, true}, {"2x\r\n", 1, true}, {"1.5\r\n", 1, true},
    };
    fs::create_directory("DATA1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        write_bytes("COVER.FNT", c.bytes);
        write_bytes("DRIVE.OP", folder_path("DATA1") + "\r\n");
        keys("5");
        EXPECT_EQ(run_program(), 0);
        EXPECT_EQ(common::FONT_COVER_AREA, c.area);
        EXPECT_EQ(read_bytes("COVER.FNT"), c.rewritten ? "1\r\n" : c.bytes);
    }
}

TEST_F(StartUp, DataFolderThatIsNoSubFolderIsAskedFor) {
    fs::create_directory("DATA1");
    fs::create_directory("Other");
    write_bytes("Other/PLAIN", "x");
    fs::create_directory_symlink("/tmp", "LINK");
    const std::string cases[] = {
        "",
        "\r\n",
        folder_path("Missing") + "\r\n",
        folder_path("DATA1").substr(0, folder_path("DATA1").size() - 1) + "\r\n",  // no final "/"
        folder_path("Other/PLAIN") + "\r\n",
        folder_path("..") + "\r\n",
        folder_path("LINK") + "\r\n",
        start() + "/DATA1/../Other/\r\n",
        "/tmp/\r\n",
        "DATA1/\r\n",
    };
    for (const auto& bytes : cases) {
        SCOPED_TRACE(bytes);
        write_bytes("DRIVE.OP", bytes);
        keys("{ENTER}5");  // the picker's first row is DATA1
        EXPECT_EQ(run_program(), 0);
        EXPECT_EQ(read_bytes("DRIVE.OP"), folder_path("DATA1") + "\r\n");
    }
}

TEST_F(StartUp, FailureBeforeTheMainMenuIsShownAndEndsWithAStatus) {
    fs::create_directory("COVER.FNT");  // cannot be read nor written
    keys("{ENTER}");
    EXPECT_EQ(run_program(), 1);
    EXPECT_NE(screen_text().find("[Hit Enter key]"), std::string::npos);
    EXPECT_FALSE(fs::exists("DRIVE.OP"));
}

TEST_F(StartUp, LargeAreaChosenInTheOptionsHoldsAtOnceAndAfterARestart) {
    fs::create_directory("DATA1");
    write_bytes("DRIVE.OP", folder_path("DATA1") + "\r\n");
    keys("42{RIGHT}{ESC}");
    EXPECT_THROW(run_program(), platform::Failure);  // waits in the main menu
    EXPECT_EQ(read_bytes("COVER.FNT"), "2\r\n");
    EXPECT_EQ(platform::screen().cell_size().width, 10);

    keys("");
    common::FONT_COVER_AREA = 1;
    EXPECT_THROW(run_program(), platform::Failure);
    EXPECT_EQ(common::FONT_COVER_AREA, 2);
    EXPECT_EQ(platform::screen().cell_size().height, 22);
}

TEST_F(MainMenu, ShowsItsTitleAndFiveItems) {
    keys("");
    int choice = 0;
    EXPECT_THROW(INPUT_TAVRO_MENU2(choice), platform::Failure);  // waits on item 1
    EXPECT_EQ(common::MENU_SHADOW_COLOR, 6);
    const std::string text = screen_text();
    EXPECT_NE(text.find("【   Velmo for WIN ver.3  】"), std::string::npos);
    EXPECT_EQ(cells(24, 3, 34), "★ (1) 既 存 デ ー タ  修正・追加 ");
    EXPECT_EQ(cells(24, 5, 34), "   (2) 新 規 デ － タ  入      力 ");
    EXPECT_EQ(cells(24, 7, 34), "   (3) ド  ラ  イ  ブ  選      択 ");
    EXPECT_EQ(cells(24, 9, 34), "   (4) オ  プ  シ  ョ  ン  設  定 ");
    EXPECT_EQ(cells(24, 11, 34), "   (5) 戻                      る ");
}

TEST_F(MainMenu, ExistingDataOpensThePickedFileByItsExtension) {
    struct Case { std::string name; int mode; std::string base; } cases[] = {
        {"ABC.TVN", 1, "ABC"}, {"ABC.TVZ", 2, "ABC"}, {"abc.tvn", 1, "abc"},
        {"A.B.TVN", 1, "A.B"}, {"表.TVZ", 2, "表"},
    };
    fs::create_directory("DATA1");
    write_bytes("COVER.FNT", "1\r\n");
    write_bytes("DRIVE.OP", folder_path("DATA1") + "\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        picked_name = c.name;
        keys("115");  // item 1 twice: the menu comes back whatever the analysis gave
        EXPECT_EQ(run_program(), 0);
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].folder, folder_path("DATA1"));
        EXPECT_EQ(calls[0].mode, c.mode);
        EXPECT_EQ(calls[0].base, c.base);
    }
    EXPECT_EQ(picker_titles.back(), "地下水検層ファイルの選択|" + folder_path("DATA1"));
}

TEST_F(MainMenu, NoFilePickedEndsTheProgram) {
    fs::create_directory("DATA1");
    write_bytes("DRIVE.OP", folder_path("DATA1") + "\r\n");
    picked_name = "";
    auto& backend = keys("1");
    EXPECT_EQ(run_program(), 0);
    EXPECT_EQ(backend.keys_left(), 0u);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MainMenu, NewDataOpensAnEmptyDataSet) {
    fs::create_directory("DATA1");
    write_bytes("DRIVE.OP", folder_path("DATA1") + "\r\n");
    keys("2{DOWN}{ENTER}5");
    EXPECT_EQ(run_program(), 0);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].mode, 0);
    EXPECT_EQ(calls[1].base, "");
}

TEST_F(MainMenu, ChangingTheDataFolderStoresIt) {
    fs::create_directory("DATA1");
    fs::create_directory("DATA2");
    fs::create_directory("DATA3");
    write_bytes("DRIVE.OP", folder_path("DATA2") + "\r\n");
    // The picker opens on DATA2: one row down is DATA3.
    keys("3{DOWN}{ENTER}25");
    EXPECT_EQ(run_program(), 0);
    EXPECT_EQ(read_bytes("DRIVE.OP"), folder_path("DATA3") + "\r\n");
    EXPECT_EQ(common::DATA_FOLDER, folder_path("DATA3"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].folder, folder_path("DATA3"));
}

TEST_F(MainMenu, OptionMenuAndBackShowsTheMenuWithItsOwnShadow) {
    fs::create_directory("DATA1");
    write_bytes("DRIVE.OP", folder_path("DATA1") + "\r\n");
    keys("43");
    EXPECT_THROW(run_program(), platform::Failure);  // waiting in the main menu again
    EXPECT_EQ(common::MENU_SHADOW_COLOR, 6);
}

TEST_F(MainMenu, FailureOfAnActionIsShownAndTheMenuComesBack) {
    fs::create_directory("DATA1");
    write_bytes("DRIVE.OP", folder_path("DATA1") + "\r\n");
    analysis = [] {
        platform::open_file(3, "DATA1/HALF.TVZ", platform::FileMode::output);
        platform::print_line(3, "half");
        plot::P_OPEN("PRINTER");  // a drawing that never closes
        plot::P_LINE(0, 0, 10, 10, 0, 1);
        write_bytes("tempDXF.$$$", "work file of a drawing that never closed");
        platform::fail("cannot read DATA1/X.TVZ");
    };
    keys("2");
    EXPECT_THROW(run_program(), platform::Failure);  // the key wait after the message
    EXPECT_NE(screen_text().find("cannot read DATA1/X.TVZ"), std::string::npos);
    EXPECT_NE(screen_text().find("[Hit Enter key]"), std::string::npos);

    keys("2{ENTER}5");
    EXPECT_EQ(run_program(), 0);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FALSE(platform::is_open(3));
    EXPECT_FALSE(fs::exists("DATA1/HALF.TVZ"));
    EXPECT_FALSE(fs::exists("GRAPH.$$$"));
    EXPECT_FALSE(fs::exists("tempDXF.$$$"));
    EXPECT_EQ(std::distance(fs::directory_iterator("DATA1"), fs::directory_iterator()), 0);
}

// What the program plugs together before it runs: the start values, the printer dialogs
// and the logging entry, whatever an earlier run left.
TEST_F(StartUp, TheProgramIsComposedFromItsStartValues) {
    common::FONT_COVER_AREA = 2;
    common::PLOT_DEV = "DXF";
    plot::PAPER_W = 375;
    compose_program();
    EXPECT_EQ(common::FONT_COVER_AREA, 1);
    EXPECT_EQ(common::PLOT_DEV, "");
    EXPECT_EQ(plot::PAPER_W, 0);

    auto& backend = keys("{F2}");  // the printer dialog asks, and F2 cancels it
    platform::PrinterObject job;
    EXPECT_FALSE(job.print_dialog());  // with no dialog installed, a job is accepted as it is
    EXPECT_EQ(backend.keys_left(), 0u);

    logging::analysis_steps().K_FILEOUT = nullptr;  // a test's stand-in steps are gone too
    compose_program();
    EXPECT_TRUE(logging::analysis_steps().K_FILEOUT);
}

// The user closes the window while a drawing is being made: the program ends and
// leaves none of the drawing's temporary files.
TEST_F(MainMenu, ClosingTheWindowDuringAPlotLeavesNoTemporaryFile) {
    for (const char* device : {"PRINTER", "DXF", "XDF"}) {
        SCOPED_TRACE(device);
        testing_support::ScratchFolder folder;
        fs::create_directory("DATA1");
        write_bytes("DRIVE.OP", folder_path("DATA1") + "\r\n");
        common::DRAW_FOLDER = folder_path("DATA1");
        common::DRAW_NAME = "CHART";
        analysis = [device] {
            plot::P_OPEN(device);
            plot::P_LINE(0, 0, 100, 50, 0, 1);
            plot::P_CIRCLE(50, 50, 20, 0, 360, 0, 2);
            toolkit::STOPKEY();  // the preview waits; the window is closed
        };
        keys("2").close_when_script_ends();
        EXPECT_EQ(run_program(), 0);
        ASSERT_EQ(calls.size(), 1u);
        calls.clear();
        std::vector<std::string> left;
        for (const auto& e : fs::recursive_directory_iterator(".")) left.push_back(e.path().string());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"./COVER.FNT", "./DATA1", "./DRIVE.OP"}));
        EXPECT_FALSE(platform::is_open(8));
        EXPECT_FALSE(platform::is_open(9));
    }
}

// Temporary files that killed runs left behind, in the working folder (the plot's work
// files) and in the data folder, are gone once the program has started; one that a
// running process is writing stays.
TEST_F(StartUp, TemporariesOfKilledRunsAreRemovedAtTheStart) {
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const pid_t running = ::fork();
    if (running == 0) {
        ::alarm(60);  // never outlives a test that failed on the way
        ::pause();
        ::_exit(0);
    }
    fs::create_directory("DATA1");
    write_bytes("COVER.FNT", "1\r\n");
    write_bytes("DRIVE.OP", folder_path("DATA1") + "\r\n");
    const std::string left[] = {"tempDXF.$$$.tmp-" + std::to_string(dead) + "-2",
                                "DATA1/SITE.TVZ.tmp-" + std::to_string(dead) + "-1"};
    const std::string kept[] = {"GRAPH.$$$.tmp-" + std::to_string(running) + "-1",
                                "DATA1/SITE.TVZ.tmp-" + std::to_string(running) + "-3"};
    for (const auto& name : left) write_bytes(name, "cut short");
    for (const auto& name : kept) write_bytes(name, "being written");
    keys("5");
    EXPECT_EQ(run_program(), 0);
    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);
    for (const auto& name : left) EXPECT_FALSE(fs::exists(name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(name)) << name;
}

// A screen area that cannot be saved is not taken in use either: the screen and
// COVER.FNT keep agreeing, and the message says the setting was not saved and why.
TEST_F(MainMenu, AScreenAreaThatCannotBeSavedStaysAsItWas) {
    fs::create_directory("DATA1");
    write_bytes("COVER.FNT", "1\r\n");
    write_bytes("DRIVE.OP", folder_path("DATA1") + "\r\n");
    const auto real_open = platform::real_os_calls().open;
    platform::os().open = [real_open](const char* path, int flags, mode_t mode) {
        if ((flags & O_CREAT) && std::string(path).find("COVER.FNT") != std::string::npos) {
            errno = EACCES;
            return -1;
        }
        return real_open(path, flags, mode);
    };
    keys("42{RIGHT}{ESC}");  // options, screen area, large, accept
    EXPECT_THROW(run_program(), platform::Failure);  // the message waits for a key
    EXPECT_NE(screen_text().find("フォントカバー領域の設定を保存できませんでした。"), std::string::npos)
        << platform::cp932_to_utf8(screen_text());
    EXPECT_NE(screen_text().find("ファイルが作れません：COVER.FNT"), std::string::npos);
    EXPECT_NE(screen_text().find("アクセスが許可されていません"), std::string::npos);
    EXPECT_EQ(common::FONT_COVER_AREA, 1);
    EXPECT_EQ(platform::screen().cell_size().width, 8);
    EXPECT_EQ(read_bytes("COVER.FNT"), "1\r\n");
}

// Whole analyses as a user makes them: the program from its main menu, the sample data
// folder, the picker, the four screens passed with Esc, and every file the run leaves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>

#include "logging/data_set.h"
#include "logging/native_file.h"
#include "platform/cp932.h"
#include "shell/logging_entry.h"
#include "shell/start_up.h"
#include "shell_fixture.h"

using namespace shell_testing;
using testing_support::read_bytes;
using testing_support::write_bytes;
namespace fs = std::filesystem;

namespace {

const std::string source_dir = std::getenv("TAVRO_SOURCE_DIR") ? std::getenv("TAVRO_SOURCE_DIR") : ".";

class AnalysisJourney : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        shell::logging_entry() = shell::built_in_logging_entry();
        fs::create_directory("samples");
        for (const char* f : {"SAKURA-1.TVZ", "SAKURA-1F.TVN", "SAKURA-1.BOR"})
            fs::copy_file(fs::path(source_dir) / "samples" / f, fs::path("samples") / f);
        write_bytes("COVER.FNT", "1\r\n");
        write_bytes("DRIVE.OP", folder_path("samples") + "\r\n");
    }

    // The options file of the data folder names the output method; the data file the form.
    void prepare(const std::string& method, int form) {
        write_bytes("samples/TAVRO.OP", "\"" + method + "\"\r\n\"（有）試験\"\r\n\"ＴＥＬ\"\r\n.25\r\n");
        if (form != 1) {
            auto ds = std::make_unique<logging::LOGGING_DATA_SET>();
            ds->FILE_NAME = "SAKURA-1";
            logging::K_FILEIN2(folder_path("samples"), *ds);
            ds->OUTPUT_FORM = form;
            logging::K_FILEOUT(folder_path("samples"), *ds);
        }
        data_file = read_bytes("samples/SAKURA-1.TVZ");
    }

    // Item 1, the second row of the picker (the import file comes first), the four screens.
    int run(const std::string& after_screens) {
        auto& backend = keys("1{DOWN}{ENTER}{ESC}{ESC}{ESC}{ESC}" + after_screens + "5");
        const int status = shell::run_program();
        EXPECT_EQ(backend.keys_left(), 0u);
        return status;
    }

    static std::set<std::string> names_in(const std::string& folder) {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename().string());
        return out;
    }

    // Nothing temporary is left anywhere: spool, DXF work file, unfinished atomic writes.
    static void expect_no_temporary_files() {
        for (const auto& e : fs::recursive_directory_iterator(".")) {
            const std::string name = e.path().filename().string();
            EXPECT_TRUE(name != "GRAPH.$$$" && name != "tempDXF.$$$" && name.find(".tmp-") == std::string::npos)
                << e.path();
        }
    }

    static void expect_readable_dxf(const std::vector<std::string>& files) {
        std::vector<std::string> arguments;
        for (const std::string& file : files) {
            EXPECT_TRUE(fs::exists(file)) << file;
            arguments.insert(arguments.end(), {file, "-"});
        }
        EXPECT_EQ(testing_support::run_test_script("logging/check_dxf_drawing.py", arguments), 0);
    }

    std::string data_file;
};

const std::set<std::string> every_run = {"SAKURA-1.TVZ", "SAKURA-1F.TVN", "SAKURA-1.BOR", "TAVRO.OP",
                                         "SAKURA-1.prt", "SAKURA-1.tcl", "SAKURA-1.CSV", "SAKURA-1_2.CSV"};

std::set<std::string> with(std::set<std::string> s, std::initializer_list<std::string> more) {
    s.insert(more);
    return s;
}

TEST_F(AnalysisJourney, OnTheScreen) {
    prepare("CONS:", 1);
    EXPECT_EQ(run("ab"), 0);  // a key after each drawing
    EXPECT_EQ(names_in("samples"), every_run);
    EXPECT_EQ(read_bytes("samples/SAKURA-1.TVZ"), data_file);  // passed without edits: unchanged
    EXPECT_EQ(read_bytes("samples/TAVRO.OP").substr(0, 9), "\"CONS:\"\r\n");
    expect_no_temporary_files();
}

TEST_F(AnalysisJourney, AsDxfDrawingsInEveryOutputForm) {
    fs::create_directory("drawings");  // checked at the end, all in one
    std::vector<std::string> drawings;
    for (int form = 1; form <= 5; ++form) {
        SCOPED_TRACE(form);
        prepare("DXF", form);
        EXPECT_EQ(run(""), 0);
        const std::string first = "SAKURA-1_Tavro" + std::to_string(form) + ".dxf";
        EXPECT_EQ(names_in("samples"), with(every_run, {first, "SAKURA-1_Tavro6.dxf"}));
        EXPECT_EQ(read_bytes("samples/SAKURA-1.TVZ"), data_file);
        expect_no_temporary_files();
        drawings.push_back("drawings/" + first);
        fs::rename("samples/" + first, drawings.back());
        if (form == 1) {
            drawings.push_back("drawings/SAKURA-1_Tavro6.dxf");
            fs::rename("samples/SAKURA-1_Tavro6.dxf", drawings.back());
        }
        fs::remove("samples/SAKURA-1_Tavro6.dxf");
    }
    expect_readable_dxf(drawings);
}

TEST_F(AnalysisJourney, AsXdfDrawings) {
    prepare("XDF", 3);
    EXPECT_EQ(run(""), 0);
    EXPECT_EQ(names_in("samples"), with(every_run, {"SAKURA-1_Tavro3.xdf", "SAKURA-1_Tavro6.xdf"}));
    for (const char* f : {"samples/SAKURA-1_Tavro3.xdf", "samples/SAKURA-1_Tavro6.xdf"}) {
        const std::string bytes = read_bytes(f);
        ASSERT_GT(bytes.size(), 7u);
        EXPECT_EQ(bytes.substr(bytes.size() - 7), "[END]\r\n") << f;
    }
    expect_no_temporary_files();
}

TEST_F(AnalysisJourney, OnThePrinter) {
    prepare("PRINTER", 1);
    EXPECT_EQ(run(""), 0);
    // No printer is set up here: both sheets and both drawings are kept as PDF files.
    std::set<std::string> pdfs;
    for (const std::string& name : names_in("samples"))
        if (name.size() > 4 && name.substr(name.size() - 4) == ".pdf") pdfs.insert(name);
    ASSERT_EQ(pdfs.size(), 4u);
    int drawings = 0;
    for (const std::string& pdf : pdfs) {
        const std::string info = testing_support::command_output("pdfinfo 'samples/" + pdf + "'");
        EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+[1-9]"))) << pdf;
        drawings += pdf.rfind("GRAPH-", 0) == 0;
    }
    EXPECT_EQ(drawings, 2);
    std::set<std::string> others = names_in("samples");
    for (const std::string& pdf : pdfs) others.erase(pdf);
    EXPECT_EQ(others, every_run);
    expect_no_temporary_files();
}

// Item 2 with a name as long as the header's file-name item holds, then item 1 on it.
TEST_F(AnalysisJourney, ANewDataSetUnderTheLongestNameOpensAgain) {
    prepare("CONS:", 1);
    std::string enters;
    for (int k = 0; k < 8; ++k) enters += "{ENTER}";
    // 1 to 2 m at 0.5 m, 20 m drilled and plotted, times 5 and 15, three rows of readings; a key
    // after each drawing.
    const std::string header = "ABCDEFGHIJKLM" + enters + "20{ENTER}{ENTER}1{ENTER}2{ENTER}2{ENTER}2{ENTER}"
                               "{ENTER}{ENTER}{ENTER}20{ESC}";
    const std::string rest = "5{ENTER}15{ESC}{ENTER}10{ENTER}9{ENTER}8{ENTER}7{ENTER}{ENTER}20{ENTER}19{ENTER}18"
                             "{ENTER}17{ENTER}{ENTER}30{ENTER}29{ENTER}28{ENTER}27{ESC}ab";
    const std::set<std::string> outputs = {"ABCDEFGHIJKLM.prt", "ABCDEFGHIJKLM.tcl", "ABCDEFGHIJKLM.CSV",
                                           "ABCDEFGHIJKLM_2.CSV"};
    auto& backend = keys("2" + header + rest + "5");
    EXPECT_EQ(shell::run_program(), 0);
    EXPECT_EQ(backend.keys_left(), 0u);
    const std::string saved = read_bytes("samples/ABCDEFGHIJKLM.TVZ");
    for (const std::string& f : outputs) EXPECT_TRUE(fs::remove("samples/" + f)) << f;

    // The picker lists the import file, then ABCDEFGHIJKLM.TVZ before SAKURA-1.TVZ.
    auto& again = keys("1{DOWN}{ENTER}{ESC}{ESC}{ESC}ab5");
    EXPECT_EQ(shell::run_program(), 0);
    EXPECT_EQ(again.keys_left(), 0u);
    EXPECT_EQ(read_bytes("samples/ABCDEFGHIJKLM.TVZ"), saved);
    std::set<std::string> expected = {"SAKURA-1.TVZ", "SAKURA-1F.TVN", "SAKURA-1.BOR", "TAVRO.OP", "ABCDEFGHIJKLM.TVZ"};
    expected.insert(outputs.begin(), outputs.end());
    EXPECT_EQ(names_in("samples"), expected);
    expect_no_temporary_files();
}

// The window title keeps the program's name and, after it, the latest message: where the
// last run's printouts or drawing files went, or a hard copy, each replacing the one before.
TEST_F(AnalysisJourney, TheTitleSaysWhereTheLatestOutputsWent) {
    const std::string name = "Velmo for WIN ver.3";
    const std::string folder = folder_path("samples");
    const std::string shown = folder.substr(0, folder.size() - 1);
    auto& backend = keys("");
    platform::screen().set_window_title(name);  // as the program names its window
    const auto session = [&](const std::string& script) {
        backend.script(script + "5");
        EXPECT_EQ(shell::run_program(), 0);
        EXPECT_EQ(backend.keys_left(), 0u);
        return backend.title();
    };
    const std::string analysis = "1{DOWN}{ENTER}{ESC}{ESC}{ESC}{ESC}";

    prepare("PRINTER", 1);
    EXPECT_EQ(session(analysis), name + " - PDF 4 件を保存しました：" + shown);
    const std::string hard_copy = session("{F11}");
    EXPECT_TRUE(std::regex_match(platform::cp932_to_utf8(hard_copy),
                                 std::regex(platform::cp932_to_utf8(name + " - PDFファイルに保存しました：" + folder) +
                                            "HARDCOPY-[0-9]{8}-[0-9]{6}\\.pdf")))
        << platform::cp932_to_utf8(hard_copy);
    prepare("XDF", 1);
    EXPECT_EQ(session(analysis), name + " - XDF 2 件を保存しました：" + shown);
    prepare("DXF", 1);
    EXPECT_EQ(session(analysis), name + " - DXF 2 件を保存しました：" + shown);
    prepare("CONS:", 1);
    EXPECT_EQ(session(analysis + "ab"), name + " - DXF 2 件を保存しました：" + shown);  // nothing new to say
}

// After its hard copy, F11 does what each place does: the menu stays, the picker takes its
// row, the header and the logging times go on as Esc does, the tables stay on their cell.
// One place out of step would leave keys over, or run out of them.
TEST_F(AnalysisJourney, F11AfterItsHardCopyDoesWhatEachPlaceDoes) {
    prepare("XDF", 1);
    auto& backend = keys("{F11}1{DOWN}{F11}{F11}{F11}{F11}{ESC}{F11}{ESC}5");
    EXPECT_EQ(shell::run_program(), 0);
    EXPECT_EQ(backend.keys_left(), 0u);
    for (const char* drawing : {"samples/SAKURA-1_Tavro1.xdf", "samples/SAKURA-1_Tavro6.xdf"})
        EXPECT_TRUE(fs::exists(drawing)) << drawing;
    int hard_copies = 0;
    for (const std::string& name : names_in("samples")) hard_copies += name.starts_with("HARDCOPY-");
    EXPECT_EQ(hard_copies, 6);
}

TEST_F(AnalysisJourney, ADamagedDataFileEndsWithAMessageAndTheMenu) {
    prepare("CONS:", 1);
    std::string damaged = data_file.substr(0, data_file.size() / 2);
    write_bytes("samples/SAKURA-1.TVZ", damaged);
    auto& backend = keys("1{DOWN}{ENTER}x5");  // the message waits for a key, then the menu
    EXPECT_EQ(shell::run_program(), 0);
    EXPECT_EQ(backend.keys_left(), 0u);
    EXPECT_EQ(read_bytes("samples/SAKURA-1.TVZ"), damaged);  // nothing written over it
    EXPECT_EQ(names_in("samples"), (std::set<std::string>{"SAKURA-1.TVZ", "SAKURA-1F.TVN", "SAKURA-1.BOR",
                                                          "TAVRO.OP"}));
    expect_no_temporary_files();
}

TEST_F(AnalysisJourney, AnImportOfMoreReportDaysThanTheHeaderTakesIsRefusedInItsWords) {
    prepare("CONS:", 1);
    std::string import = read_bytes("samples/SAKURA-1F.TVN");
    import.replace(import.find(",20.00,4,"), 9, ",20.00,12,");
    write_bytes("samples/SAKURA-1F.TVN", import);
    auto& backend = keys("1{ENTER}");  // the import is the first row
    backend.close_when_script_ends();  // on the message
    EXPECT_EQ(shell::run_program(), 0);
    EXPECT_NE(screen_text().find("試錐日報の日数 12 は 10日を超えています"), std::string::npos)
        << platform::cp932_to_utf8(screen_text());
    EXPECT_EQ(read_bytes("samples/SAKURA-1F.TVN"), import);
}

TEST_F(AnalysisJourney, ADamagedBoreholeLogStillGivesTheDrawings) {
    prepare("DXF", 1);
    const std::string log = read_bytes("samples/SAKURA-1.BOR");
    write_bytes("samples/SAKURA-1.BOR", log.substr(0, log.size() * 2 / 3));
    EXPECT_EQ(run(""), 0);
    expect_readable_dxf({"samples/SAKURA-1_Tavro1.dxf"});
    expect_no_temporary_files();
}

// Closing the window on an input screen (a form or a grid) asks first, as F2 does: N goes
// back to the screen with its edits, which the data file then holds; Y, or a second close,
// ends the program leaving the data file as it was. Elsewhere a close ends it at once.
TEST_F(AnalysisJourney, ClosingTheWindowOnAnInputScreenAsksFirst) {
    prepare("CONS:", 1);
    const struct {
        const char* before;  // keys from the main menu, then the window is closed
        const char* after;   // then the window is closed again when the keys run out
        const char* saved;   // a line the data file then holds
    } cases[] = {
        {"1{DOWN}{ENTER}{DOWN}z", "n{ESC}{ESC}{ESC}{ESC}ab5", "\"No.1z\""},      // the header form
        {"1{DOWN}{ENTER}{ESC}{ESC}9", "n{ESC}{ESC}ab5", "   59.00    6.42"},  // the readings' grid
        {"1{DOWN}{ENTER}{DOWN}z", "y", nullptr},
        {"1{DOWN}{ENTER}{DOWN}z", "", nullptr},
        {"", "", nullptr},  // the main menu ends at once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + "|" + c.after);
        auto& backend = testing_support::fresh_screen_closed_between(c.before, c.after);
        EXPECT_EQ(shell::run_program(), 0);
        EXPECT_EQ(backend.keys_left(), 0u);
        const std::string saved = read_bytes("samples/SAKURA-1.TVZ");
        if (c.saved) {
            EXPECT_NE(saved.find(c.saved), std::string::npos) << saved.substr(0, 300);
        } else {
            EXPECT_EQ(saved, data_file);
        }
        expect_no_temporary_files();
        write_bytes("samples/SAKURA-1.TVZ", data_file);
    }
}

}  // namespace

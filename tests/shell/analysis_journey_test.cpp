// Whole analyses as a user makes them: the program from its main menu, the sample data
// folder, the picker, the four screens passed with Esc, and every file the run leaves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>

#include "logging/data_set.h"
#include "logging/native_file.h"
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

TEST_F(AnalysisJourney, ADamagedBoreholeLogStillGivesTheDrawings) {
    prepare("DXF", 1);
    const std::string log = read_bytes("samples/SAKURA-1.BOR");
    write_bytes("samples/SAKURA-1.BOR", log.substr(0, log.size() * 2 / 3));
    EXPECT_EQ(run(""), 0);
    expect_readable_dxf({"samples/SAKURA-1_Tavro1.dxf"});
    expect_no_temporary_files();
}

}  // namespace

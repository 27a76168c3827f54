#include "logging/analysis_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <set>

#include "common/globals.h"
#include "logging/native_file.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "plot/device.h"
#include "plot/primitives.h"
#include "plot/spool.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "toolkit/key_decoder.h"

using logging::AnalysisSteps;
using logging::LOGGING_DATA_SET;
using testing_support::fixture;
using testing_support::read_bytes;
using testing_support::write_bytes;
namespace fs = std::filesystem;

namespace {

std::string local_date() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[16];
    std::strftime(text, sizeof text, "%y/%m/%d", &tm);
    return text;
}

// What the header screen of a run types in, applied on each of its calls.
struct Header {
    std::string name = "BH1";
    std::string method = "DXF";
    int form = 3;
    float first = 0, last = 19.9f, pitch = 0.5f;
};

class AnalysisRun : public testing::Test {
protected:
    AnalysisRun() {
        fs::create_directory("DATA");
        folder = platform::current_folder() + "/DATA/";
        backend = &testing_support::fresh_screen();
        steps = fake_steps();
    }
    ~AnalysisRun() override {
        platform::abandon_all_files();
        plot::abandon_plot();
    }

    // A screen that waits for one scripted key and gives its name.
    AnalysisSteps::Screen screen(int n) {
        return [this, n](const std::string& f, LOGGING_DATA_SET& ds, std::string& key) {
            EXPECT_EQ(f, folder);
            if (n == 1) type_header(ds);
            log.push_back(std::to_string(n) + ":" + std::to_string(ds.DEPTH_POINTS));
            toolkit::KEY_DEF(0, {});
            key = toolkit::wait_raw_key();
            toolkit::INP_V(key);
        };
    }

    void type_header(LOGGING_DATA_SET& ds) {
        seen_by_header.push_back(ds);
        const Header& h = headers[std::min(header_calls++, headers.size() - 1)];
        ds.FILE_NAME = h.name;
        ds.OUTPUT_METHOD = h.method;
        ds.OUTPUT_FORM = h.form;
        ds.FIRST_DEPTH = h.first;
        ds.LAST_DEPTH = h.last;
        ds.DEPTH_PITCH = h.pitch;
        ds.TIME_COUNT = 3;
        ds.DRILLED_LENGTH = 25;
        ds.PLOT_BOTTOM = 25;
        ds.MEASURER_NAME = "測定者";
        for (int k = 1; k <= 5; ++k) ds.TIME_CAPTIONS[static_cast<std::size_t>(k)] = std::to_string(5 * k);
    }

    AnalysisSteps::Composition composition(int number) {
        return [this, number](const std::string& f, const LOGGING_DATA_SET& ds, logging::DrawingContext&) {
            EXPECT_EQ(f, folder);
            log.push_back("draw" + std::to_string(number) + ":" + common::DRAW_NAME + ":" + common::PLOT_DEV + ":" +
                          common::PLOT_AXIS);
            EXPECT_EQ(common::DRAW_FOLDER, folder);
            EXPECT_EQ(common::DRAW_TITLE, ds.FILE_NAME);
            EXPECT_EQ(common::DRAW_DATE, local_date());
            EXPECT_EQ(common::DRAW_NOTE, "");
            EXPECT_EQ(common::DRAW_AUTHOR, "Talvoq");
            EXPECT_EQ(plot::PAPER_W, 190);
            plot::P_LINE(10, 10, 100, 50, 0, 1);
        };
    }

    AnalysisSteps fake_steps() {
        AnalysisSteps s;
        s.K_FILEIN = [this](const std::string&, LOGGING_DATA_SET& ds) { log.push_back("K_FILEIN:" + ds.FILE_NAME); };
        s.K_FILEIN2 = [this](const std::string&, LOGGING_DATA_SET& ds) { log.push_back("K_FILEIN2:" + ds.FILE_NAME); };
        s.TAVRIN_INPUT1 = screen(1);
        s.TAVRIN_INPUT2 = screen(2);
        s.TAVRIN_INPUT3 = screen(3);
        s.TAVRIN_INPUT4 = screen(4);
        s.K_FILEOUT = [this](const std::string&, LOGGING_DATA_SET& ds) {
            log.push_back("K_FILEOUT:" + ds.FILE_NAME);
            saved = ds;
        };
        s.K_PRNOUT = [this](const std::string&, const LOGGING_DATA_SET&) { log.push_back("K_PRNOUT"); };
        s.QCALC_1 = [this](const std::string&, LOGGING_DATA_SET& ds) {
            log.push_back("QCALC_1:" + std::to_string(ds.TIME_CAPTION_COUNT));
            options_at_calculation = read_bytes("DATA/TAVRO.OP");
        };
        s.K_PRNOT2 = [this](const std::string&, const LOGGING_DATA_SET&) { log.push_back("K_PRNOT2"); };
        s.TAV_PRN = [this](const std::string& f, const std::string& name) {
            EXPECT_EQ(f, folder);
            log.push_back("TAV_PRN:" + name);
        };
        s.first_drawing_layout = [this](const LOGGING_DATA_SET&) {
            log.push_back("layout1");
            return logging::DrawingContext{};
        };
        s.draw_first_drawing = composition(1);
        s.enlarged_drawing_layout = [this](const LOGGING_DATA_SET&) {
            log.push_back("layout6");
            return logging::DrawingContext{};
        };
        s.draw_enlarged_drawing = composition(6);
        s.GRAPHIC_OUTX = [this](const std::string& f, const std::string& spool, const std::string& ignored,
                                int orientation, int dialog) {
            int records = 0;
            plot::open_spool_input(5);
            for (plot::GRAPH_SPOOL_RECORD record; plot::read_spool_record(5, record);) ++records;
            platform::close_file(5);
            log.push_back("GRAPHIC_OUTX:" + f + ":" + spool + ":" + ignored + ":" + std::to_string(orientation) +
                          ":" + std::to_string(dialog) + ":" + std::to_string(records) + " records");
        };
        return s;
    }

    std::string run(int mode, std::string name, const std::string& script) {
        backend->script(script);
        std::string key = "none";
        logging::MAIN_TAVRO(steps, folder, mode, name, key);
        name_after = name;
        return key;
    }

    std::set<std::string> files() const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator("DATA")) out.insert(e.path().filename().string());
        return out;
    }
    static std::string golden(const std::string& name) { return read_bytes(fixture(name).string()); }
    std::vector<std::string> log_from(const std::string& first) const {
        auto it = std::find(log.begin(), log.end(), first);
        return {it, log.end()};
    }

    testing_support::ScratchFolder scratch;
    platform::HeadlessBackend* backend = nullptr;
    std::string folder;
    AnalysisSteps steps;
    std::vector<Header> headers{Header{}};
    std::size_t header_calls = 0;
    std::vector<std::string> log;
    std::vector<LOGGING_DATA_SET> seen_by_header;
    LOGGING_DATA_SET saved;
    std::string options_at_calculation;
    std::string name_after;
    std::string screen_at_header;
};

}  // namespace

TEST_F(AnalysisRun, NewDataSetLeftFromTheHeaderWritesOnlyTheOptionsFile) {
    EXPECT_EQ(run(0, "", "{F1}"), "F1");
    EXPECT_EQ(log, (std::vector<std::string>{"1:0"}));
    EXPECT_EQ(files(), (std::set<std::string>{"TAVRO.OP"}));
    EXPECT_EQ(read_bytes("DATA/TAVRO.OP"), golden("tavro_op_default.golden"));
    EXPECT_EQ(name_after, "BH1");  // the name is the data set's, as the header left it
    EXPECT_EQ(backend->keys_left(), 0u);
}

TEST_F(AnalysisRun, DiscardOnAnyScreenLeavesTheFilesAsTheyWere) {
    const std::string stored = golden("tavro_op_after_run.golden");
    for (int screen = 1; screen <= 4; ++screen) {
        SCOPED_TRACE(screen);
        log.clear();
        write_bytes("DATA/TAVRO.OP", stored);
        std::string script;
        for (int k = 1; k < screen; ++k) script += "{ESC}";
        EXPECT_EQ(run(2, "OLD", script + "{F2}"), "F2");
        ASSERT_EQ(log.size(), static_cast<std::size_t>(screen + 1));
        EXPECT_EQ(log[0], "K_FILEIN2:OLD");
        EXPECT_EQ(log.back(), std::to_string(screen) + (screen == 1 ? ":0" : ":40"));
        EXPECT_EQ(files(), (std::set<std::string>{"TAVRO.OP"}));
        EXPECT_EQ(read_bytes("DATA/TAVRO.OP"), stored);
        EXPECT_EQ(backend->keys_left(), 0u);
    }
}

TEST_F(AnalysisRun, F1GoesBackOneScreenAndTheHeaderRecountsTheDepthPoints) {
    headers = {Header{}, Header{.last = 10, .pitch = 0.25f}};
    EXPECT_EQ(run(0, "", "{ESC}{F1}{ESC}{ESC}{F1}{ESC}{ESC}{ESC}"), "ESC");
    const std::vector<std::string> screens(log.begin(), log.begin() + 8);
    EXPECT_EQ(screens, (std::vector<std::string>{"1:0", "2:40", "1:40", "2:41", "3:41", "2:41", "3:41", "4:41"}));
    // The header is shown again with the values as last accepted, not unpacked again.
    ASSERT_EQ(seen_by_header.size(), 2u);
    EXPECT_EQ(seen_by_header[1].FILE_NAME, "BH1");
    EXPECT_EQ(seen_by_header[1].MEASURER_NAME, "測定者");
}

TEST_F(AnalysisRun, CompletedRunSavesWritesAndDrawsInOrder) {
    struct Case { std::string method; int form; std::string extension; } cases[] = {
        {"DXF", 3, ".dxf"}, {"XDF", 5, ".xdf"}, {"DXF", 1, ".dxf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method + std::to_string(c.form));
        fs::remove_all("DATA");
        fs::create_directory("DATA");
        log.clear();
        header_calls = 0;
        headers = {Header{.method = c.method, .form = c.form}};
        EXPECT_EQ(run(0, "", "{ESC}{ESC}{ESC}{ESC}"), "ESC");
        const std::string first = "BH1_Tavro" + std::to_string(c.form);
        EXPECT_EQ(log, (std::vector<std::string>{
                           "1:0", "2:40", "3:40", "4:40", "K_FILEOUT:BH1", "K_PRNOUT", "QCALC_1:3", "K_PRNOT2",
                           "layout1", "draw1:" + first + ":" + c.method + ":N", "layout6",
                           "draw6:BH1_Tavro6:" + c.method + ":N"}));
        EXPECT_EQ(files(), (std::set<std::string>{"TAVRO.OP", first + c.extension, "BH1_Tavro6" + c.extension}));
        EXPECT_FALSE(fs::exists("tempDXF.$$$"));
        EXPECT_EQ(name_after, "BH1");
        EXPECT_EQ(backend->keys_left(), 0u);
    }
}

TEST_F(AnalysisRun, ADailyReportScreenThatReturnsAtOnceLeavesTheResistivityScreensKey) {
    steps.TAVRIN_INPUT4 = [this](const std::string&, LOGGING_DATA_SET&, std::string&) { log.push_back("4"); };
    EXPECT_EQ(run(0, "", "{ESC}{ESC}{ENTER}"), "RET");
    EXPECT_EQ(log.back(), "draw6:BH1_Tavro6:DXF:N");
}

TEST_F(AnalysisRun, SavedDataSetCarriesItsPackedSettingsAndFirstTimes) {
    run(0, "", "{ESC}{ESC}{ESC}{ESC}");
    EXPECT_EQ(saved.PACKED_SETTINGS, "測定者/ 0/ 4/ 1/ 0/ 25/ 2");
    EXPECT_EQ(saved.TIME_T1, 5);
    EXPECT_EQ(saved.TIME_T2, 10);
    EXPECT_EQ(saved.DEPTH_POINTS, 40);
}

TEST_F(AnalysisRun, CompletedRunRewritesTheOptionsFileBeforeTheCalculation) {
    steps.TAVRIN_INPUT1 = [this, typed = screen(1)](const std::string& f, LOGGING_DATA_SET& ds, std::string& key) {
        typed(f, ds, key);
        ds.COMPANY_NAME = "（株）試験地質";
        ds.COMPANY_INFO = "ＴＥＬ：０３－００００－００００";
        ds.DEPTH_PITCH = 0.75f;
    };
    run(0, "", "{ESC}{ESC}{ESC}{ESC}");
    EXPECT_EQ(options_at_calculation, golden("tavro_op_after_run.golden"));
    EXPECT_EQ(read_bytes("DATA/TAVRO.OP"), golden("tavro_op_after_run.golden"));

    // The next new data set starts with them.
    log.clear();
    header_calls = 0;
    seen_by_header.clear();
    run(0, "", "{F1}");
    EXPECT_EQ(seen_by_header[0].OUTPUT_METHOD, "DXF");
    EXPECT_EQ(seen_by_header[0].COMPANY_NAME, "（株）試験地質");
    EXPECT_EQ(seen_by_header[0].DEPTH_PITCH, 0.75f);
}

TEST_F(AnalysisRun, ScreenOutputWaitsForAKeyAfterEachDrawing) {
    headers = {Header{.method = "CONS:"}};
    backend->set_empty_poll_limit(5);
    // One key for the first drawing only: the run then waits after the second.
    EXPECT_THROW(run(0, "", "{ESC}{ESC}{ESC}{ESC}a"), platform::Failure);
    EXPECT_EQ(log.back(), "draw6:BH1_Tavro6:CONS::N");
    std::string text;
    for (int r = 0; r < 24; ++r) text += platform::screen().text().row_text(r);
    EXPECT_NE(text.find("<Hit AnyKey!!>"), std::string::npos);

    log.clear();
    header_calls = 0;
    EXPECT_EQ(run(0, "", "{ESC}{ESC}{ESC}{ESC}ab"), "ESC");
    EXPECT_EQ(backend->keys_left(), 0u);
    EXPECT_EQ(files(), (std::set<std::string>{"TAVRO.OP"}));
}

TEST_F(AnalysisRun, PrinterOutputPrintsTheSheetsThenEachDrawingAndDeletesItsSpool) {
    headers = {Header{.method = "PRINTER", .form = 2}};
    EXPECT_EQ(run(0, "", "{ESC}{ESC}{ESC}{ESC}"), "ESC");
    EXPECT_EQ(log_from("K_PRNOT2"),
              (std::vector<std::string>{"K_PRNOT2", "TAV_PRN:BH1", "layout1", "draw1:BH1_Tavro2:PRINTER:N",
                                        "GRAPHIC_OUTX::GRAPH::2:0:1 records", "layout6",
                                        "draw6:BH1_Tavro6:PRINTER:N", "GRAPHIC_OUTX::GRAPH::2:0:1 records"}));
    EXPECT_FALSE(fs::exists("GRAPH.$$$"));
    EXPECT_EQ(backend->keys_left(), 0u);
}

TEST_F(AnalysisRun, LoadsByModeThenUnpacksTheSettingsOverTheOptions) {
    write_bytes("DATA/TAVRO.OP", golden("tavro_op_after_run.golden"));
    steps.K_FILEIN = [this](const std::string&, LOGGING_DATA_SET& ds) {
        log.push_back("K_FILEIN:" + ds.FILE_NAME);
        ds.PACKED_SETTINGS = "X/ 1.5/ 0/ 0/ 2/ 0/ 0";
        ds.DRILLED_LENGTH = 20;
    };
    struct Case { int mode; std::string loaded; } cases[] = {{1, "K_FILEIN:OLD"}, {2, "K_FILEIN2:OLD"}, {0, ""}, {7, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        log.clear();
        seen_by_header.clear();
        header_calls = 0;
        run(c.mode, "OLD", "{F1}");
        EXPECT_EQ(log.size(), c.loaded.empty() ? 1u : 2u);
        if (!c.loaded.empty()) {
            EXPECT_EQ(log[0], c.loaded);
        }
        const LOGGING_DATA_SET& ds = seen_by_header.at(0);
        EXPECT_EQ(ds.FILE_NAME, "OLD");
        EXPECT_EQ(ds.OUTPUT_METHOD, "DXF");
        EXPECT_EQ(ds.DEPTH_PITCH, 0.75f);
        EXPECT_EQ(ds.PIPE_DIAMETER, 4);
        EXPECT_EQ(ds.HYDRAULIC_GRADIENT, 1);
        EXPECT_EQ(ds.FLOW_METHOD, 2);
        EXPECT_EQ(ds.MEASURER_NAME, c.mode == 1 ? "X" : "");
        EXPECT_EQ(ds.PLOT_BOTTOM, c.mode == 1 ? 20 : 0);
    }
}

TEST_F(AnalysisRun, ANameChangedOnTheHeaderNamesEveryOutput) {
    headers = {Header{.name = "NEW", .method = "XDF", .form = 4}};
    run(2, "OLD", "{ESC}{ESC}{ESC}{ESC}");
    EXPECT_EQ(name_after, "NEW");
    EXPECT_EQ(saved.FILE_NAME, "NEW");
    EXPECT_EQ(files(), (std::set<std::string>{"TAVRO.OP", "NEW_Tavro4.xdf", "NEW_Tavro6.xdf"}));
}

TEST_F(AnalysisRun, HeaderValuesTheRunCannotTakeAreRefusedAndTheHeaderShownAgain) {
    struct Case { Header header; std::string message; } cases[] = {
        {Header{.name = "../x"}, "ファイル名に使えない文字があります <hit anykey!!>"},
        {Header{.name = ""}, "ファイル名に使えない文字があります <hit anykey!!>"},
        {Header{.first = 0, .last = 200, .pitch = 0.25f}, "深度 の 測定点数が 600 を超えています <hit anykey!!>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        log.clear();
        header_calls = 0;
        headers = {c.header, Header{}};
        steps.TAVRIN_INPUT1 = [this, typed = screen(1)](const std::string& f, LOGGING_DATA_SET& ds, std::string& key) {
            screen_at_header = platform::screen().text().row_text(2);
            typed(f, ds, key);
        };
        EXPECT_EQ(run(0, "", "{ESC}x{ESC}{ESC}{ESC}{ESC}"), "ESC");
        EXPECT_EQ(screen_at_header.substr(0, c.message.size()), c.message);
        ASSERT_GE(log.size(), 3u);
        EXPECT_EQ(log[1], "1:" + std::to_string(c.header.name == "BH1" ? 801 : 40));
        EXPECT_EQ(log[2], "2:40");
        EXPECT_EQ(backend->keys_left(), 0u);
    }
}

TEST_F(AnalysisRun, AStepNotBuiltInEndsTheRunWhereItIsNeeded) {
    struct Case { AnalysisSteps::Screen AnalysisSteps::*screen; std::string message; int keys; } cases[] = {
        {&AnalysisSteps::TAVRIN_INPUT1, "ヘッダー入力画面はまだ組み込まれていません", 0},
        {&AnalysisSteps::TAVRIN_INPUT3, "比抵抗入力画面はまだ組み込まれていません", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        AnalysisSteps partial = fake_steps();
        partial.*c.screen = nullptr;
        steps = partial;
        std::string script;
        for (int k = 0; k < c.keys; ++k) script += "{ESC}";
        try {
            run(0, "", script);
            ADD_FAILURE() << "the run went on";
        } catch (const platform::Failure& failure) {
            EXPECT_EQ(std::string(failure.what()), c.message);
        }
    }

    // Without a drawing the run has saved everything before it stops.
    steps = fake_steps();
    steps.draw_enlarged_drawing = nullptr;
    log.clear();
    header_calls = 0;
    EXPECT_THROW(run(0, "", "{ESC}{ESC}{ESC}{ESC}"), platform::Failure);
    EXPECT_EQ(log.back(), "layout6");
    EXPECT_EQ(files(), (std::set<std::string>{"TAVRO.OP", "BH1_Tavro3.dxf"}));
    EXPECT_FALSE(fs::exists("tempDXF.$$$"));
}

TEST_F(AnalysisRun, TheProgramsOwnScreensLeadThroughTheRun) {
    // Header typed as a new data set needs it, three logging times, then the table discarded.
    const std::string header = "BH1{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}20{ENTER}{ENTER}0{ENTER}10"
                               "{ENTER}3{ENTER}20{ESC}";
    steps = logging::built_in_analysis_steps();
    EXPECT_EQ(run(0, "", header + "5{ENTER}10{ENTER}15{ESC}{F2}y"), "F2");
    EXPECT_EQ(name_after, "BH1");
    EXPECT_EQ(backend->keys_left(), 0u);
    EXPECT_EQ(files(), (std::set<std::string>{"TAVRO.OP"}));
}

TEST_F(AnalysisRun, ANativeFileRunsThroughEveryBuiltInStep) {
    LOGGING_DATA_SET stored;
    type_header(stored);  // BH1, 0 .. 19.9 m, three of five captions in use
    stored.LAST_DEPTH = 10;
    stored.DEPTH_PITCH = 0.5f;
    stored.DEPTH_POINTS = 21;
    stored.OUTPUT_FORM = 1;
    stored.COLOUR_MODE = 1;
    stored.HYDRAULIC_GRADIENT = 1;
    stored.PIPE_DIAMETER = 4;
    stored.COMPANY_NAME = "（株）試験地質";
    stored.COMPANY_INFO = "ＴＥＬ：０３－００００－００００";
    for (int k = 4; k <= 5; ++k) stored.TIME_CAPTIONS[static_cast<std::size_t>(k)].clear();
    for (int i = 1; i <= 21; ++i) {
        const auto u = static_cast<std::size_t>(i);
        stored.DEPTHS[u] = 0.5f * static_cast<float>(21 - i);
        stored.BG_VALUES[u] = 12;
        for (int k = 0; k <= 3; ++k) stored.READINGS[u][static_cast<std::size_t>(k)] = 2 + 1.5f * static_cast<float>(k);
    }
    stored.PACKED_SETTINGS = logging::pack_settings(stored);
    logging::K_FILEOUT(folder, stored);

    steps = logging::built_in_analysis_steps();
    // The options file holds "CONS:": a key after each drawing.
    EXPECT_EQ(run(2, "BH1", "{ESC}{ESC}{ESC}{ESC}ab"), "ESC");
    EXPECT_EQ(backend->keys_left(), 0u);
    EXPECT_EQ(common::DRAW_NAME, "BH1_Tavro6");
    EXPECT_EQ(files(), (std::set<std::string>{"TAVRO.OP", "BH1.TVZ", "BH1.prt", "BH1.tcl", "BH1.CSV", "BH1_2.CSV"}));
    // The data file's company lines and the options file's output method meet in the
    // rewritten options file.
    const auto options = testing_support::crlf_lines(read_bytes("DATA/TAVRO.OP"));
    EXPECT_EQ(options, (std::vector<std::string>{"\"CONS:\"", "\"（株）試験地質\"", "\"ＴＥＬ：０３－００００－００００\"", ".5"}));
}

#include "platform/printer.h"

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/print_fonts.h"
#include "platform/screen.h"
#include "support/test_support.h"

using namespace platform;
using testing_support::ScratchFolder;
namespace fs = std::filesystem;

namespace {

// No test may reach a real printer: point CUPS at a server that is not there.
class Printing : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
        set_pdf_folder("");
    }
    ScratchFolder scratch;
};

std::string run(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    char buf[4096];
    while (p && fgets(buf, sizeof buf, p)) out += buf;
    if (p) pclose(p);
    return out;
}

struct Word {
    double x_min = -1, y_min = -1;
};

// Where pdftotext finds a word (UTF-8) on the first page, in points.
Word find_word(const std::string& pdf, const std::string& utf8_word) {
    std::string html = run("pdftotext -bbox '" + pdf + "' -");
    std::regex re("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>" + utf8_word + "</word>");
    std::smatch m;
    if (!std::regex_search(html, m, re)) return {};
    return {std::stod(m[1]), std::stod(m[2])};
}

}  // namespace

TEST_F(Printing, AJobBecomesAPdfKeptWhereTheMessageSays) {
    fs::create_directory("tmp");
    const std::string old_tmpdir = getenv("TMPDIR") ? getenv("TMPDIR") : "";
    setenv("TMPDIR", (scratch.path() / "tmp").c_str(), 1);
    {
        PrinterObject p;
        p.select_printer("");
        p.start_doc("GRAPH");
        p.scale_mode(2);
        p.start_page();
        p.pen_width(3);
        p.line(100, 100, 1900, 100, 0);
        EXPECT_EQ(p.current_x(), 1900);
        p.line_style(1);
        p.box(100, 200, 1000, 800, 5);
        p.line_style(0);
        p.circle(1500, 500, 200, 3, 1, .25, .5);
        p.font_name("ＭＳ ゴシック");
        p.font_size(12);
        p.move_to(200, 1000);
        p.print_text("Gothic表");
        EXPECT_EQ(p.current_x(), 0);
        EXPECT_NEAR(p.current_y(), 1000 + 12 * 254.0 / 72, 1e-9);
        p.font_name("ＭＳ 明朝");
        p.move_to(200, 1500);
        p.print_text("Mincho明朝");
        p.end_page();
        PrintResult r = p.end_doc();
        EXPECT_FALSE(r.printed);
        ASSERT_FALSE(r.pdf_path.empty());
        EXPECT_EQ(r.message, "PDFファイルに保存しました：" + r.pdf_path);
        // With no folder set, the working folder keeps it, named in full.
        const std::string folder = current_folder() + "/";
        ASSERT_TRUE(r.pdf_path.starts_with(folder)) << r.pdf_path;
        EXPECT_TRUE(std::regex_match(r.pdf_path.substr(folder.size()), std::regex("GRAPH-[0-9]{8}-[0-9]{6}\\.pdf")));
        EXPECT_EQ(p.pages(), 1);

        const std::string pdf = r.pdf_path;
        EXPECT_NE(run("pdfinfo '" + pdf + "'").find("595.276 x 841.89 pts (A4)"), std::string::npos);
        // 0.1 mm units from the top left become points: 200 units = 56.69 pt.
        Word gothic = find_word(pdf, "Gothic\xE8\xA1\xA8");
        EXPECT_NEAR(gothic.x_min, 200 * 72 / 254.0, 1.0);
        EXPECT_NEAR(gothic.y_min, 1000 * 72 / 254.0, 2.0);
        Word mincho = find_word(pdf, "Mincho\xE6\x98\x8E\xE6\x9C\x9D");
        EXPECT_NEAR(mincho.y_min, 1500 * 72 / 254.0, 2.0);
        std::string fonts = run("pdffonts '" + pdf + "'");
        EXPECT_NE(fonts.find("IPAGothic"), std::string::npos) << fonts;
        EXPECT_NE(fonts.find("IPAMincho"), std::string::npos) << fonts;
    }
    EXPECT_TRUE(fs::is_empty("tmp"));  // no temporary print file is left behind
    if (old_tmpdir.empty()) unsetenv("TMPDIR");
    else setenv("TMPDIR", old_tmpdir.c_str(), 1);
}

TEST_F(Printing, LandscapePaperAndPagesFromTheSettings) {
    fs::create_directory("data");
    set_pdf_folder("data/");
    PrinterObject p;
    p.settings().paper = "A3";
    p.settings().landscape = true;
    p.start_doc("Sheet 1/2");
    EXPECT_EQ(p.page_width(), 4200);
    p.start_page();
    p.print_text("1");
    p.start_page();
    p.print_text("2");
    PrintResult r = p.end_doc();
    EXPECT_EQ(p.pages(), 2);
    EXPECT_EQ(r.pdf_path.rfind("data/Sheet 1_2-", 0), 0u) << r.pdf_path;  // "/" is no file name character
    std::string info = run("pdfinfo '" + r.pdf_path + "'");
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_NE(info.find("1190.55 x 841.89 pts"), std::string::npos) << info;
}

TEST_F(Printing, AJobAbandonedByAFailureIsDropped) {
    try {
        PrinterObject p;
        p.start_doc("HALF");
        p.print_text("page 1 of 2");
        fail("disk full");
    } catch (const Failure&) {
    }
    EXPECT_TRUE(fs::is_empty("."));
    {
        PrinterObject p;  // ended by its owner's scope without a failure: printed
        p.start_doc("WHOLE");
        p.print_text("page 1 of 1");
    }
    EXPECT_FALSE(fs::is_empty("."));
}

TEST_F(Printing, AnEmptyDocumentPrintsNothing) {
    PrinterObject p;
    p.start_doc("EMPTY");
    PrintResult r = p.end_doc();
    EXPECT_TRUE(r.pdf_path.empty());
    EXPECT_TRUE(fs::is_empty("."));
}

TEST_F(Printing, BadRequestsFail) {
    PrinterObject p;
    EXPECT_THROW(p.select_printer("NoSuchPrinter"), Failure);
    EXPECT_THROW(p.scale_mode(1), Failure);
    EXPECT_THROW(p.line_style(7), Failure);
    EXPECT_THROW(p.end_doc(), Failure);
    p.settings().paper = "Z9";
    EXPECT_THROW(p.start_doc("X"), Failure);
    p.settings().paper = "A4";
    p.start_doc("X");
    EXPECT_THROW(p.line(0, 0, 1, 1, 16), Failure);
    EXPECT_THROW(p.circle(0, 0, 10, 0, 1, 0, 1.5), Failure);
}

TEST_F(Printing, DialogsAskTheInstalledScreen) {
    PrinterObject p;
    EXPECT_TRUE(p.setup_dialog());  // nothing installed: accepted as it is
    set_printer_dialog([](PrinterSettings& s, PrinterDialogKind kind) {
        s.landscape = true;
        return kind == PrinterDialogKind::setup;
    });
    EXPECT_TRUE(p.setup_dialog());
    EXPECT_TRUE(p.settings().landscape);
    EXPECT_FALSE(p.print_dialog());
    set_printer_dialog(nullptr);
}

TEST(PrintFonts, OfficeFontNamesMapToTheIpaFaces) {
    struct Case { std::string name, family; } cases[] = {
        {"ＭＳ ゴシック", "IPAGothic"}, {"MS Gothic", "IPAGothic"}, {"ms gothic.ttf", "IPAGothic"},
        {"ＭＳ 明朝", "IPAMincho"},     {"MS Mincho.ttf", "IPAMincho"}, {"ＭＳ　明朝", "IPAMincho"},
        {"", "IPAGothic"},             {"TXT", "IPAGothic"},
    };
    for (const auto& c : cases) EXPECT_EQ(print_font_family(c.name), c.family) << cp932_to_utf8(c.name);
}

// With a CUPS printer set up, a job goes to it. A private cupsd serves the test; where
// it cannot run (no cupsd, not root), the test says so and is skipped.
TEST(PrintingToCups, AJobReachesTheDefaultPrinter) {
    if (geteuid() != 0 || !fs::exists("/usr/sbin/cupsd") || !fs::exists("/usr/sbin/lpadmin"))
        GTEST_SKIP() << "a private CUPS server needs root, cupsd and lpadmin (Debian cups-daemon, cups-client)";
    ScratchFolder scratch;
    const std::string dir = (scratch.path() / "cups").string();
    const std::string script = std::string(getenv("TAVRO_SOURCE_DIR") ? getenv("TAVRO_SOURCE_DIR") : "..") +
                               "/tests/platform/cups_test_server.sh";
    ASSERT_EQ(std::system((script + " start " + dir + " >/dev/null").c_str()), 0);
    cupsSetServer((dir + "/cups.sock").c_str());
    ASSERT_EQ(printer_names(), std::vector<std::string>{"TavroTest"});

    PrintResult r;
    {
        PrinterObject p;
        p.select_printer("TavroTest");
        p.start_doc("SHEET-TEST");
        p.print_text("検層データシート");
        r = p.end_doc();
    }
    EXPECT_TRUE(r.printed);
    EXPECT_EQ(r.message, "印刷しました：TavroTest");
    EXPECT_TRUE(r.pdf_path.empty());

    cups_job_t* jobs = nullptr;
    int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "TavroTest", 0, CUPS_WHICHJOBS_ALL);
    bool found = false;
    for (int i = 0; i < n; ++i) found = found || std::string(jobs[i].title) == "SHEET-TEST";
    cupsFreeJobs(n, jobs);
    EXPECT_TRUE(found);

    cupsSetServer(nullptr);
    std::system((script + " stop " + dir).c_str());
}

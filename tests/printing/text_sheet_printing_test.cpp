#include "printing/text_sheet_printing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/printer.h"
#include "support/test_support.h"

using namespace printing;
using testing_support::command_output;
using testing_support::ScratchFolder;
namespace fs = std::filesystem;

namespace {

constexpr double pt_per_unit = 72.0 / 254.0;  // 0.1 mm in points
constexpr double half_mm = 5 * pt_per_unit;

// No test may reach a real printer; printouts are kept in the scratch folder.
class TextSheetPrinting : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
        platform::set_pdf_folder("");
    }
    ScratchFolder scratch;
};

// A text file of `count` lines "L001", "L002", ... (CP932, CR LF).
void write_lines(const std::string& name, int count, const std::string& first_extra = "") {
    std::string bytes;
    for (int i = 1; i <= count; ++i) {
        char word[16];
        std::snprintf(word, sizeof word, "L%03d", i);
        bytes += std::string(word) + (i == 1 ? first_extra : "") + "\r\n";
    }
    testing_support::write_bytes(name, bytes);
}

struct Word {
    int page;
    double x, y;  // top left, points
};

// Every word of the PDF (UTF-8) with its page and top-left corner.
std::multimap<std::string, Word> words(const std::string& pdf) {
    const std::string html = command_output("pdftotext -bbox '" + pdf + "' -");
    std::multimap<std::string, Word> out;
    std::regex page_re("<page "), word_re("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
    int page = 0;
    for (std::size_t i = 0; i < html.size();) {
        std::size_t next_page = html.find("<page ", i);
        std::size_t next_word = html.find("<word ", i);
        if (next_word == std::string::npos) break;
        if (next_page != std::string::npos && next_page < next_word) {
            ++page;
            i = next_page + 1;
            continue;
        }
        std::size_t end = html.find("</word>", next_word);
        std::smatch m;
        const std::string tag = html.substr(next_word, end + 7 - next_word);
        if (std::regex_match(tag, m, word_re)) out.insert({m[3], {page, std::stod(m[1]), std::stod(m[2])}});
        i = end;
    }
    return out;
}

int page_count(const std::string& pdf) {
    std::smatch m;
    const std::string info = command_output("pdfinfo '" + pdf + "'");
    return std::regex_search(info, m, std::regex("Pages:\\s+([0-9]+)")) ? std::stoi(m[1]) : -1;
}

std::string kept_pdf(const platform::PrintResult& r) {
    EXPECT_FALSE(r.printed);
    EXPECT_FALSE(r.pdf_path.empty());
    return r.pdf_path;
}

std::string u(const std::string& cp932) { return platform::cp932_to_utf8(cp932); }

}  // namespace

TEST(SheetGeometry, FollowsTheFontSize) {
    struct Case { int size, x0, lines, margin, columns, footer; } cases[] = {
        {6, 100, 111, 11, 180, 71}, {7, 100, 95, 10, 154, 59}, {8, 100, 83, 9, 134, 49},
        {10, 100, 66, 7, 107, 37},  {12, 100, 55, 6, 89, 28},  {7, 180, 95, 16, 154, 56},
        {40, 100, 15, 3, 25, 0},  // beyond the page's sizes the footer indent stays 0
        {400, 100, 1, 2, 0, 0},   // and a page holds at least one line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " pt, x0 " << c.x0);
        const SheetGeometry g = sheet_geometry(c.size, c.x0);
        EXPECT_EQ(g.lines, c.lines);
        EXPECT_EQ(g.margin, c.margin);
        EXPECT_EQ(g.columns, c.columns);
        EXPECT_EQ(g.footer, c.footer);
    }
    EXPECT_NEAR(sheet_geometry(7, 100).h, 2.4305556, 1e-6);
    EXPECT_THROW(sheet_geometry(0, 100), platform::Failure);
}

// At 7 points a page holds 95 lines between the rules, placed where the page layout
// says, in an embedded fixed-pitch Japanese font.
TEST_F(TextSheetPrinting, NinetyFiveLinesFillOnePage) {
    write_lines("sheet.prt", 95, " 地下水検層");
    const std::string pdf = kept_pdf(PRINTER_OUT0("", "sheet.prt", "地下水検層測定値", "", 7));
    EXPECT_EQ(page_count(pdf), 1);
    const auto w = words(pdf);
    const double em = 7;  // points
    auto expect_at = [&](const std::string& word, int page, double x, double y) {
        SCOPED_TRACE(word);
        auto it = w.find(word);
        ASSERT_NE(it, w.end());
        EXPECT_EQ(it->second.page, page);
        EXPECT_NEAR(it->second.x, x, half_mm);
        EXPECT_NEAR(it->second.y, y, half_mm);
    };
    expect_at(u("地下水検層測定値"), 1, 1700 * pt_per_unit, 125 * pt_per_unit);
    expect_at(u("地下水検層"), 1, 22 * em / 2, 170 * pt_per_unit + em);
    for (int line : {1, 2, 50, 95}) {
        char word[8];
        std::snprintf(word, sizeof word, "L%03d", line);
        // after 17 blanks, one line below the top rule, one line apart
        expect_at(word, 1, 17 * em / 2, 170 * pt_per_unit + line * em);
    }
    // "- 1 -" after 79 blanks, one line below the bottom rule
    expect_at("-", 1, 79 * em / 2, 2632 * pt_per_unit + em);
    expect_at("1", 1, 81 * em / 2, 2632 * pt_per_unit + em);
    EXPECT_LT(170 * pt_per_unit + 96 * em, 2622 * pt_per_unit);  // the last line ends above the bottom rule

    const std::string fonts = command_output("pdffonts '" + pdf + "'");
    EXPECT_TRUE(std::regex_search(fonts, std::regex("IPAGothic\\s+CID TrueType\\s+Identity-H\\s+yes"))) << fonts;

    // The rules, from a rendering at 254 dpi: one pixel is 0.1 mm.
    ASSERT_EQ(std::system(("pdftoppm -r 254 -gray -f 1 -l 1 '" + pdf + "' page").c_str()), 0);
    std::ifstream pgm("page-1.pgm", std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxval = 0;
    pgm >> magic >> width >> height >> maxval;
    pgm.get();
    std::string pixels((std::istreambuf_iterator<char>(pgm)), {});
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(width) * height);
    auto dark = [&](int x, int y) { return static_cast<unsigned char>(pixels[y * width + x]) < 128; };
    auto rule_at = [&](int y) { return dark(100 + 2, y) && dark(1000, y) && dark(1900 - 2, y) && !dark(95, y) && !dark(1905, y); };
    for (int y : {160, 170, 2622, 2632}) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(rule_at(y) || rule_at(y - 1) || rule_at(y + 1));
        EXPECT_FALSE(dark(1000, y - 5) || dark(1000, y + 5));
    }
}

TEST_F(TextSheetPrinting, LinesBeyondAPageGoOnTheNext) {
    struct Case { int lines, size, pages; } cases[] = {{96, 7, 2}, {190, 7, 2}, {191, 7, 3}, {66, 10, 1}, {67, 10, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines at " << c.size << " pt");
        write_lines("sheet.tcl", c.lines);
        const std::string pdf = kept_pdf(PRINTER_OUT0("", "sheet.tcl", "検層  計算結果", "", c.size));
        EXPECT_EQ(page_count(pdf), c.pages);
        const auto w = words(pdf);
        const int n = sheet_geometry(c.size, 100).lines;
        for (int line : {n, n + 1, c.lines}) {
            if (line > c.lines) continue;
            char word[8];
            std::snprintf(word, sizeof word, "L%03d", line);
            auto it = w.find(word);
            ASSERT_NE(it, w.end()) << word;
            EXPECT_EQ(it->second.page, (line - 1) / n + 1) << word;
            const int on_page = (line - 1) % n + 1;
            EXPECT_NEAR(it->second.x, (sheet_geometry(c.size, 100).margin + 7) * c.size / 2.0, half_mm);
            EXPECT_NEAR(it->second.y, 170 * pt_per_unit + on_page * c.size, half_mm);
        }
        auto [first, last] = w.equal_range(std::to_string(c.pages));
        bool footer = false;
        for (auto it = first; it != last; ++it) footer |= it->second.page == c.pages;
        EXPECT_TRUE(footer) << "page number " << c.pages;
        fs::remove(pdf);
    }
}

TEST_F(TextSheetPrinting, AnEmptyFileMakesNoJob) {
    testing_support::write_bytes("empty.prt", "");
    const platform::PrintResult r = PRINTER_OUT0("", "empty.prt", "T", "", 7);
    EXPECT_TRUE(r.pdf_path.empty());
    EXPECT_TRUE(r.message.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
    // The printer is still selected: a name that names none is refused.
    EXPECT_THROW(PRINTER_OUT0("", "empty.prt", "T", "no-such-printer", 7), platform::Failure);
}

TEST_F(TextSheetPrinting, AMissingFileFailsBeforeAnythingIsPrinted) {
    EXPECT_THROW(PRINTER_OUT0("", "none.prt", "T", "", 7), platform::Failure);
    EXPECT_TRUE(fs::is_empty("."));
    write_lines("SHEET.PRT", 3);  // another case on disk is the same file
    EXPECT_FALSE(kept_pdf(PRINTER_OUT0("", "sheet.prt", "T", "", 7)).empty());
}

TEST_F(TextSheetPrinting, ALineNoSheetHoldsFailsAndKeepsNoPrintout) {
    testing_support::write_bytes("long.prt", "a\r\n" + std::string(4097, 'x') + "\r\n");
    EXPECT_EQ(testing_support::failure_of([] { PRINTER_OUT0("", "long.prt", "T", "", 7); }),
              "行が長すぎます（4096 バイトまで）：long.prt (2 行目)");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST_F(TextSheetPrinting, WithoutTitleTheFileNameIsInTheFooter) {
    write_lines("list.txt", 3);
    const std::string pdf = kept_pdf(PRINTER_OUT1("", "list.txt", "", 7));
    const auto w = words(pdf);
    const double em = 7;
    auto at = [&](const std::string& word) {
        auto it = w.find(word);
        return it == w.end() ? Word{0, -1, -1} : it->second;
    };
    EXPECT_NEAR(at("L001").x, 16 * em / 2, half_mm);
    EXPECT_NEAR(at("L001").y, 170 * pt_per_unit + em, half_mm);
    const std::string footer = u("ファイル名：");
    EXPECT_NEAR(at(footer).x, 56 * em / 2, half_mm);
    EXPECT_NEAR(at("list.txt").x, (56 + 17) * em / 2, half_mm);
    EXPECT_NEAR(at("1").x, (56 + 17 + 8 + 7) * em / 2, half_mm);
}

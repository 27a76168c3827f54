#include "logging/logging_file_picker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "support/screen_support.h"
#include "support/test_support.h"

using namespace logging;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

const std::string title = "地下水検層ファイルの選択";

std::string pick(const std::string& keys, const std::string& folder = "D/") {
    fresh_screen(keys);
    std::string chosen = "stale";
    FSELECT_TAV(title, folder, chosen);
    return chosen;
}

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Import and native files in mixed case, sorted apart from their extensions; a folder,
// a file named only ".TVZ" and another extension are not listed.
class LoggingFilePicker : public ::testing::Test {
protected:
    LoggingFilePicker() {
        fs::create_directory("D");
        for (const char* name : {"b.TVN", "A.tvn", "c.TVZ", "B.tvz", "a.b.TVZ", ".TVZ", "z.TXT"})
            write_bytes(std::string("D/") + name, "x");
        fs::create_directory("D/F.TVZ");
    }
    ScratchFolder scratch;
};

}  // namespace

TEST_F(LoggingFilePicker, ListsImportFilesThenNativeFilesInTheTable) {
    EXPECT_EQ(pick("{ENTER}"), "A.TVN");
    const auto a = platform::list_directory("D/A.tvn")[0];
    const std::vector<std::string> names{"A.TVN", "b.TVN", "a.b.TVZ", "B.TVZ", "c.TVZ"};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // Row number, then the name, date and time, each after a blank in its column's width.
        EXPECT_EQ(cells(3, 5 + k, 4), sp(3) + std::to_string(k + 1));
        const std::string& name = names[static_cast<std::size_t>(k)];
        EXPECT_EQ(cells(8, 5 + k, 19), " " + name + sp(18 - static_cast<int>(name.size())));
    }
    EXPECT_EQ(cells(27, 5, 24), " " + a.date + sp(1) + " " + a.time + sp(3));
    EXPECT_EQ(cells(8, 10, 43), sp(43));
    EXPECT_EQ(cells(8, 4, 43).find("ファイル"), 6u);
    EXPECT_EQ(cells(10, 2, static_cast<int>(title.size())), title);
    EXPECT_EQ(colour_at(10, 2), 6);
    EXPECT_EQ(cells(10, 20, 31), "現在選択されているフォルダーは ");
    EXPECT_EQ(cells(10, 22, 12), "[ D/ ]です。");
    EXPECT_EQ(colour_at(12, 22), 2);
}

TEST_F(LoggingFilePicker, TheKeyEndingTheTableTakesTheHighlightedRow) {
    struct Case { const char* keys; const char* chosen; } cases[] = {
        {"{ENTER}", "A.TVN"},
        {"{DOWN}{DOWN}{ENTER}", "a.b.TVZ"},  // the third row: the first native file
        {"{DOWN}{DOWN}{DOWN}{ESC}", "B.TVZ"},
        {"{DOWN}{DOWN}{DOWN}{DOWN}{F1}", "c.TVZ"},
        {"{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{ENTER}", ""},  // a row after the files
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(pick(c.keys), c.chosen);
    }
}

TEST_F(LoggingFilePicker, ANameTheDataSetCannotTakeIsRefusedAndTheTableComesBack) {
    // 13 bytes is what the header screen's file-name item holds; a blank at an end is trimmed.
    for (const char* name : {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLM", ".hidden", " lead", "trail ", "　wide"})
        write_bytes(std::string("D/") + name + ".TVZ", "x");
    auto row = [](int n) {
        std::string keys;
        for (int k = 1; k < n; ++k) keys += "{DOWN}";
        return keys + "{ENTER}";
    };
    // Rows: A.TVN, b.TVN, then " lead", .hidden, a.b, ABCDEFGHIJKLM, ABCDEFGHIJKLMN, B, c,
    // "trail ", "　wide".
    EXPECT_EQ(pick(row(7) + "x{UP}{ENTER}"), "ABCDEFGHIJKLM.TVZ");
    const std::string too_long = "ファイル名が長すぎます（13 バイトまで） <hit anykey!!>";
    const std::string not_plain = "このファイル名は使えません <hit anykey!!>";
    const std::string blank_at_an_end = "ファイル名の先頭か末尾に空白があるため使えません <hit anykey!!>";
    struct Case { const char* name; int row; const std::string& message; } cases[] = {
        {"ABCDEFGHIJKLMN", 7, too_long},    {".hidden", 4, not_plain},       {" lead", 3, blank_at_an_end},
        {"trail ", 10, blank_at_an_end},    {"　wide", 11, blank_at_an_end},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::cp932_to_utf8(c.name));
        fresh_screen(row(c.row));
        std::string chosen;
        EXPECT_THROW(FSELECT_TAV(title, "D/", chosen), platform::Failure);  // waits on the message
        EXPECT_EQ(cells(0, 2, static_cast<int>(c.message.size())), c.message);
        EXPECT_EQ(colour_at(0, 2), 7);
        EXPECT_EQ(cells(0, 1, 80), sp(80));

        // A key: the table again under a heading with nothing of the message left.
        fresh_screen(row(c.row) + "x");
        EXPECT_THROW(FSELECT_TAV(title, "D/", chosen), platform::Failure);
        EXPECT_EQ(cells(0, 2, 80), sp(10) + title + sp(70 - static_cast<int>(title.size())));
        EXPECT_EQ(cells(8, 4, 43).find("ファイル"), 6u);
    }
}

TEST_F(LoggingFilePicker, AFolderWithoutLoggingFilesShowsTheNoFileScreen) {
    fs::create_directory("E");
    write_bytes("E/x.TXT", "x");
    EXPECT_EQ(pick("{ENTER}", "E/"), "");
    EXPECT_EQ(cells(10, 2, 31), "現在選択されているフォルダーは ");
    EXPECT_EQ(colour_at(10, 2), 6);
    EXPECT_EQ(cells(10, 4, 11), "[E/] です。");
    EXPECT_EQ(colour_at(10, 4), 7);
    EXPECT_EQ(colour_at(11, 4), 2);
    EXPECT_EQ(colour_at(13, 4), 7);
    EXPECT_EQ(cells(10, 6, 22), "ファイルがありません。");
    EXPECT_EQ(cells(10, 8, 37), "新規作成してください。[Hit Enter Key]");
    EXPECT_EQ(colour_at(10, 8), 7);
    EXPECT_EQ(colour_at(32, 8), 2);
}

// The picker over import and data files; saved to
// $TAVRO_LOGGING_PICKER_SHEET when that names a file.
TEST_F(LoggingFilePicker, SampleSheet) {
    const std::string folder = "現場A/";
    fs::create_directory(platform::os_path(folder));
    for (const char* name : {"BH-3.TVN", "BH-4.tvn", "BH-1.TVZ", "BH-2.TVZ", "試験孔.TVZ"})
        write_bytes(folder + name, "x");
    fresh_screen("{DOWN}{DOWN}");
    std::string chosen;
    EXPECT_THROW(FSELECT_TAV(title, folder, chosen), platform::Failure);
    EXPECT_EQ(cells(8, 7, 10), " BH-1.TVZ ");
    EXPECT_EQ(colour_at(9, 7), 15);  // the third row is highlighted
    if (const char* file = std::getenv("TAVRO_LOGGING_PICKER_SHEET"); file && *file) platform::screen().save_png(file);
}

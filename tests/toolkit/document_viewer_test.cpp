#include "toolkit/document_viewer.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "toolkit/key_decoder.h"

using namespace toolkit;
using namespace testing_support;

namespace {

std::string numbered_lines(int n) {
    std::string doc;
    for (int i = 1; i <= n; ++i) doc += "line " + std::to_string(i) + "\r\n";
    return doc;
}

// Views `doc` as PatentTV.DOC with `keys` before the closing Esc, and gives the first
// text row's line number seen just before Esc (0 for no text row).
struct Viewed {
    std::vector<std::string> rows;  // screen rows 0..23 before Esc
};

Viewed view(const std::string& doc, const std::string& keys) {
    write_bytes("PatentTV.DOC", doc);
    fresh_screen(keys);
    KEY_DEF(0, {});
    Viewed v;
    try {
        VIEW00("", "PatentTV.DOC");
    } catch (const platform::Failure&) {
        // the script ran out while the page was shown: that page is what we look at
    }
    for (int r = 0; r < 24; ++r) v.rows.push_back(platform::screen().text().row_text(r));
    return v;
}

std::string text_row(const Viewed& v, int row) { return platform::trim(v.rows[static_cast<std::size_t>(row)]); }

}  // namespace

TEST(DocumentViewer, ScrollsByLinesPagesAndHome) {
    ScratchFolder scratch;
    // The screen shows 20 text rows (rows 2 to 21) with the rules on rows 1 and 23.
    struct Case { std::string keys; std::string first_shown; } cases[] = {
        {"", "line 1"},
        {"{UP}", "line 1"},
        {"{DOWN}", "line 2"},
        {"{PGDN}", "line 21"},
        {"{PGDN}{PGDN}", "line 31"},           // kept at the end
        {"{PGDN}{PGUP}", "line 1"},
        {"{HOME}", "line 31"},                 // Home switches between top and end
        {"{HOME}{HOME}", "line 1"},
        {"{HOME}{DOWN}", "line 31"},
        {"{END}{F1}x", "line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Viewed v = view(numbered_lines(50), c.keys);
        EXPECT_EQ(text_row(v, 2), c.first_shown);
        EXPECT_EQ(v.rows[1].substr(0, 6), "   ///");
        EXPECT_EQ(v.rows[23].substr(0, 6), "   ///");
    }
    Viewed v = view(numbered_lines(50), "");
    EXPECT_NE(v.rows[0].find("ファイルビュウ 【 PatentTV.DOC 】"), std::string::npos);
}

TEST(DocumentViewer, ShortDocumentsAndTheStopLine) {
    ScratchFolder scratch;
    Viewed v = view(numbered_lines(10), "{PGDN}");
    EXPECT_EQ(text_row(v, 2), "line 1");
    EXPECT_EQ(text_row(v, 11), "line 10");
    EXPECT_EQ(v.rows[13].substr(0, 6), "   ///");

    v = view("* end *\r\nhidden\r\n", "");
    EXPECT_EQ(v.rows[3].substr(0, 6), "   ///");
    EXPECT_EQ(text_row(v, 2), "");

    v = view("* end * \r\nshown\r\n* end *\r\nhidden\r\n", "");
    EXPECT_EQ(text_row(v, 2), "* end *");
    EXPECT_EQ(text_row(v, 3), "shown");
    EXPECT_EQ(v.rows[5].substr(0, 6), "   ///");
}

TEST(DocumentViewer, LongLinesKeepTheirBeginning) {
    ScratchFolder scratch;
    std::string hundred;
    for (int i = 0; i < 10; ++i) hundred += std::to_string(i) + "abcdefghi";
    std::string kanji = "x";
    for (int i = 0; i < 40; ++i) kanji += "表";  // 81 bytes: the cut falls inside the 39th 表
    Viewed v = view(hundred + "\r\n" + kanji + "\r\n", "");
    EXPECT_EQ(v.rows[2], "  " + hundred.substr(0, 78));
    EXPECT_EQ(v.rows[3], "  " + kanji.substr(0, 77) + " ");
}

TEST(DocumentViewer, AMissingDocumentIsSaid) {
    ScratchFolder scratch;
    fresh_screen("x");
    VIEW00("", "PatentTV.DOC");
    EXPECT_EQ(platform::screen().text().row_text(0).substr(0, 57),
              "所定のドキュメントファイルがみつかりません <hit anykey!!>");
}

TEST(DocumentViewer, AHugeDocumentIsShownUpToACapWithANote) {
    ScratchFolder scratch;
    // 6,000 lines of 1,000 bytes: 6 MB, over the 4 MB read.
    std::string doc;
    for (int i = 1; i <= 6000; ++i) {
        std::string line = "line " + std::to_string(i) + " ";
        line.resize(1000, 'x');
        doc += line + "\r\n";
    }
    Viewed v = view(doc, "{HOME}");
    // 4,185 whole lines fit in 4 MB; the cut one after them is not shown.
    EXPECT_EQ(v.rows[20].substr(0, 13), "  line 4185 x");
    EXPECT_EQ(text_row(v, 21), "（ファイルが大きいため、ここまでを表示しています）");
}

TEST(DocumentViewer, OnlyTheFirst20000LinesAreRead) {
    ScratchFolder scratch;
    Viewed v = view(numbered_lines(25000), "{HOME}");
    EXPECT_EQ(text_row(v, 2), "line 19981");
    EXPECT_EQ(text_row(v, 21), "line 20000");
}

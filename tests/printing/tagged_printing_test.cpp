#include "printing/tagged_printing.h"

#include <gtest/gtest.h>

#include "printing/recording_job.h"
#include "support/test_support.h"

namespace printing {
namespace {

std::vector<std::string> run(const std::vector<std::string>& lines, float rule_length = 1500) {
    testing_support::ScratchFolder scratch;
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    testing_support::write_bytes("list.txt", bytes);
    RecordedPrinting printing;
    PRINTER_OUT3("", "list.txt", "", "HEAD:ページ見出し", "CAPT:見出し", rule_length, 60, 10);
    std::vector<std::string> out;
    for (const std::string& c : printing.calls)
        if (c.rfind("at", 0) == 0 || c.rfind("text", 0) == 0 || c.rfind("line", 0) == 0 || c == "page" ||
            c == "end page")
            out.push_back(c);
    return out;
}

TEST(TaggedPrinting, PagesCaptionsDataRulesAndFooters) {
    const std::vector<std::string> got =
        run({"PGS  ", "CAP  ", "DAT  第一行", "LIN  ", "DAT  second", "PGE  12", "PGS", "DAT  x", "DTE  2.5",
             "DAT  never"});
    // Font 10: a line is 34.7222 units; the footer line 60 puts the footer 71.5 lines down.
    const std::vector<std::string> expected = {
        "page", "at 301 115.833", "text ページ見出し",
        "line 300 237.361 1800 237.361 c0", "at 301 185.278", "text 見出し",
        "at 301 254.722", "text 第一行",
        "line 300 306.806 1800 306.806 c0",
        "at 301 324.167", "text second",
        "line 300 376.25 1800 376.25 c0", "at 1001 2702.64", "text - 12 -", "end page",
        "page", "at 301 115.833", "text ページ見出し",
        "at 301 254.722", "text x",
        "line 300 306.806 1800 306.806 c0", "at 1001 2702.64", "text - 2 -", "end page"};
    EXPECT_EQ(got, expected);
}

TEST(TaggedPrinting, ALineLongerThanAPageShowsIsRefusedBeforeAnythingIsPrinted) {
    testing_support::ScratchFolder scratch;
    testing_support::write_bytes("list.txt", "PGS  \r\nDAT  " + std::string(4092, 'x') + "\r\n");
    RecordedPrinting printing;
    EXPECT_EQ(testing_support::failure_of([] { PRINTER_OUT3("", "list.txt", "", "HEAD:h", "CAPT:c", 1500, 60, 10); }),
              "行が長すぎます（4096 バイトまで）：list.txt (2 行目)");
    EXPECT_TRUE(printing.calls.empty());
}

TEST(TaggedPrinting, HeadingBlockBecomesOneRule) {
    const std::vector<std::string> with_block =
        run({"PGS", "DAT  a", "DAT  b", "DAT  c", "DAT  d", "DAT  ───", "DAT  ───", "DAT  e", "DTE  1"});
    EXPECT_EQ(std::count(with_block.begin(), with_block.end(), "text a"), 0);
    EXPECT_EQ(with_block[3], "line 300 272.083 1800 272.083 c0");  // 1.5 lines below the top line
    EXPECT_EQ(with_block[5], "text e");
    const std::vector<std::string> without =
        run({"PGS", "DAT  a", "DAT  b", "DAT  c", "DAT  d", "DAT  ───", "DAT  -", "DTE  1"});
    EXPECT_EQ(std::count(without.begin(), without.end(), "text a"), 1);
}

TEST(TaggedPrinting, StateMachine) {
    // A second page start without an end: no new page, and the end is ignored.
    std::vector<std::string> got = run({"PGS", "PGS", "DAT  a", "PGE  1", "DTE  abc"});
    EXPECT_EQ(std::count(got.begin(), got.end(), "page"), 1);
    EXPECT_EQ(got.back(), "end page");
    EXPECT_EQ(got[got.size() - 2], "text - 0 -");
    // A rule after the error state opens the way for the end.
    got = run({"PGS", "PGS", "LIN", "PGE  3", "DTE  4"});
    EXPECT_EQ(std::count(got.begin(), got.end(), "text - 3 -"), 1);
    // Lines shorter than five characters have no text; drawing outside a page starts one.
    got = run({"DAT", "DTE  1"});
    EXPECT_EQ(got[0], "page");
    EXPECT_EQ(got[2], "text ");
}

}  // namespace
}  // namespace printing

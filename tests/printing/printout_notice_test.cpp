#include "printing/printout_notice.h"

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "support/screen_support.h"

using namespace printing;
using platform::PrintResult;

namespace {

PrintResult kept(const std::string& path) { return {false, "", path, "PDFファイルに保存しました：" + path}; }
PrintResult printed(const std::string& printer) { return {true, printer, "", "印刷しました：" + printer}; }

}  // namespace

// After the program's name the title sums up a run's printouts and drawing files by where
// they went; outside a run a printout names itself, and an empty document says nothing.
TEST(PrintoutNotice, TheTitleSaysWhereTheRunsOutputsWent) {
    platform::HeadlessBackend& h = testing_support::fresh_screen();
    platform::screen().set_window_title("Velmo");
    const std::string here = platform::current_folder();
    {
        RunOutputs run;
        announce_printout(printed("Office"), 22);
        EXPECT_EQ(h.title(), "Velmo - 1 件を印刷しました：Office");
        const std::string row = "印刷しました：Office";
        EXPECT_EQ(testing_support::cells(0, 22, static_cast<int>(row.size())), row);
        announce_printout(kept("data/A-1.pdf"));
        announce_printout(printed("Office"));
        announce_printout(kept("data/B-1.pdf"));
        announce_printout(PrintResult{});
        announce_printout(kept("C-1.pdf"));
        announce_kept_file("XDF", "data/");
        EXPECT_EQ(h.title(), "Velmo - 2 件を印刷しました：Office、PDF 2 件を保存しました：data、PDF 1 件を保存しました：" +
                                 here + "、XDF 1 件を保存しました：data");
    }
    announce_kept_file("DXF", "data/");  // outside a run: nothing to sum up
    announce_printout(kept("data/D-1.pdf"));
    EXPECT_EQ(h.title(), "Velmo - PDFファイルに保存しました：data/D-1.pdf");
    {
        RunOutputs next;  // a new run counts afresh
        announce_printout(kept("data/E-1.pdf"));
        EXPECT_EQ(h.title(), "Velmo - PDF 1 件を保存しました：data");
    }
}

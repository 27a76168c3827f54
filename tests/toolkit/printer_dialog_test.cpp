#include "toolkit/printer_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/failure.h"
#include "support/screen_support.h"
#include "toolkit/key_decoder.h"

using namespace toolkit;
using platform::PrinterDialogKind;
using platform::PrinterSettings;

namespace {

struct Printing : ::testing::Test {
    void SetUp() override { setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1); }  // no printer here
};

}  // namespace

TEST_F(Printing, DialogChangesPaperAndOrientationWhenAccepted) {
    struct Case {
        std::string keys;
        bool accepted;
        std::string paper;
        bool landscape, to_pdf;
    } cases[] = {
        {"{ESC}", true, "A4", false, true},
        {"{DOWN}{RIGHT}{DOWN}{RIGHT}{ESC}", true, "A5", true, true},
        {"{DOWN}{LEFT}{LEFT}{ENTER}{RIGHT}{RIGHT}{ESC}", true, "B5", false, true},  // wraps both ways
        {"{DOWN}{RIGHT}{F2}", false, "B5", true, false},  // cancelled: as it was
        {"{DOWN}{RIGHT}{F12}", false, "B5", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        testing_support::fresh_screen(c.keys);
        PrinterSettings s;
        s.paper = c.accepted ? "A4" : "B5";
        s.landscape = !c.accepted;
        EXPECT_EQ(printer_dialog(s, PrinterDialogKind::setup), c.accepted);
        EXPECT_EQ(s.paper, c.paper);
        EXPECT_EQ(s.landscape, c.landscape);
        EXPECT_EQ(s.to_pdf, c.to_pdf);
    }
}

// F2 of the set-up dialog drops the changes and the printing goes on, so its key does not
// say "中止" there; the guide row says what it does. The print dialog's F2 prints nothing.
TEST_F(Printing, TheF2KeySaysWhatItDoes) {
    const struct {
        PrinterDialogKind kind;
        std::string caption, guide;
    } cases[] = {
        {PrinterDialogKind::setup, "戻す", "Ｆ２ 戻す：変更を取り消し、前の設定のまま印刷します。"},
        {PrinterDialogKind::print, "中止", "Ｆ２ 中止：印刷しません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        testing_support::fresh_screen("");  // the dialog still waits when the keys run out
        PrinterSettings s;
        EXPECT_THROW(printer_dialog(s, c.kind), platform::Failure);
        const auto log = testing_support::graphics_log();
        EXPECT_NE(std::find(log.begin(), log.end(), "text 96,397 c0 x1,1 \"" + c.caption + "\""), log.end());
        EXPECT_EQ(testing_support::cells(19, 20, static_cast<int>(c.guide.size())), c.guide);
    }
}

TEST_F(Printing, PrintJobsAskThroughTheInstalledDialog) {
    install_printer_dialog();
    testing_support::fresh_screen("{DOWN}{DOWN}{RIGHT}{ESC}");
    platform::PrinterObject p;
    EXPECT_TRUE(p.setup_dialog());
    EXPECT_TRUE(p.settings().landscape);
    EXPECT_TRUE(p.settings().to_pdf);
    platform::set_printer_dialog(nullptr);
}

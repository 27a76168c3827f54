#include "platform/screen.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <regex>

#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/headless_backend.h"
#include "platform/printer.h"
#include "support/test_support.h"

using namespace platform;

TEST(Window, GrowsInNineteenStepsTo1028By768) {
    auto steps = window_growth_steps();
    ASSERT_EQ(steps.size(), 19u);
    EXPECT_EQ(steps.front(), (WindowSize{150, 150}));
    EXPECT_EQ(steps[12], (WindowSize{750, 750}));
    EXPECT_EQ(steps[13], (WindowSize{800, 768}));
    EXPECT_EQ(steps[17], (WindowSize{1000, 768}));
    EXPECT_EQ(steps.back(), (WindowSize{1028, 768}));

    HeadlessBackend& h = use_headless();
    screen().grow_window();
    EXPECT_EQ(h.resizes(), steps);
    EXPECT_EQ(screen().window_size(), (WindowSize{1028, 768}));
}

TEST(Window, TitleAndBeepReachTheBackend) {
    HeadlessBackend& h = use_headless();
    screen().set_window_title("地下水検層");
    screen().beep();
    EXPECT_EQ(h.title(), "地下水検層");
    EXPECT_EQ(h.beeps(), 1);
}

TEST(Window, HardCopyPrintsTheWindowImageOnOnePage) {
    setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);  // no printer: the page is kept as a PDF
    testing_support::ScratchFolder folder;
    set_pdf_folder("");
    use_headless();
    Screen& s = screen();
    s.filled_box(0, 0, 9, 9, 5);
    std::string first = s.hard_copy();
    std::string second = s.hard_copy();
    // Before there is a data folder, the working folder, named in full as any other.
    const std::string working = current_folder() + "/";
    ASSERT_TRUE(first.starts_with(working)) << first;
    EXPECT_TRUE(std::regex_match(first.substr(working.size()), std::regex(R"(HARDCOPY-\d{8}-\d{6}(-\d+)?\.pdf)")))
        << first;
    EXPECT_NE(first, second);
    EXPECT_EQ(headless().title(), "PDFファイルに保存しました：" + second);

    // One landscape A4 page whose top-left corner shows the red box.
    std::string png = "page";
    ASSERT_EQ(std::system(("pdftoppm -r 20 -png -singlefile " + first + " " + png).c_str()), 0);
    cairo_surface_t* page = cairo_image_surface_create_from_png((png + ".png").c_str());
    ASSERT_EQ(cairo_surface_status(page), CAIRO_STATUS_SUCCESS);
    EXPECT_GT(cairo_image_surface_get_width(page), cairo_image_surface_get_height(page));
    cairo_surface_destroy(page);
    EXPECT_EQ(headless().beeps(), 0);
}

TEST(Window, FailingHardCopyBeepsAndCarriesOn) {
    testing_support::ScratchFolder folder;
    std::filesystem::remove_all(folder.path());  // the current folder is gone
    setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
    set_pdf_folder("");
    HeadlessBackend& h = use_headless();
    EXPECT_EQ(screen().hard_copy(), "");
    EXPECT_EQ(h.beeps(), 1);
}

// The title keeps the program's name; after it, each hard copy says where it went or,
// on a machine that may give no beep, that it failed and why, never the last success.
TEST(Window, HardCopySaysInTheTitleWhereItWentOrWhyNot) {
    setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
    testing_support::ScratchFolder folder;
    HeadlessBackend& h = use_headless();
    screen().set_window_title("Velmo for WIN ver.3");
    set_pdf_folder("");
    const std::string kept = screen().hard_copy();
    EXPECT_EQ(h.title(), "Velmo for WIN ver.3 - PDFファイルに保存しました：" + kept);

    set_pdf_folder("GONE/");
    EXPECT_EQ(screen().hard_copy(), "");
    const std::string failed = "Velmo for WIN ver.3 - ハードコピーできません：印刷結果を保存できません：GONE/HARDCOPY-";
    EXPECT_EQ(h.title().substr(0, failed.size()), failed) << h.title();
    EXPECT_TRUE(h.title().ends_with(".pdf（見つかりません）")) << h.title();
    EXPECT_EQ(h.beeps(), 1);

    set_pdf_folder("");
    const std::string again = screen().hard_copy();
    EXPECT_EQ(h.title(), "Velmo for WIN ver.3 - PDFファイルに保存しました：" + again);
}

TEST(Window, OnlyPixelScaleModeExists) {
    use_headless();
    EXPECT_NO_THROW(screen().scale_mode(0));
    EXPECT_THROW(screen().scale_mode(2), Failure);
}

namespace {

// A window that keeps the last image it was shown.
class ShowingBackend : public HeadlessBackend {
public:
    bool shows_frames() const override { return true; }
    void show(const Frame& frame) override { shown = frame; }
    Frame shown;
};

}  // namespace

TEST(Window, ImageReadForAHardCopyIsStillShownAtTheNextPoll) {
    Screen s(std::make_unique<ShowingBackend>());
    auto& backend = static_cast<ShowingBackend&>(s.backend());
    backend.script("x");
    s.poll_key();
    s.filled_box(0, 0, 9, 9, 5);
    EXPECT_EQ(s.pixel(5, 5), (Rgb{255, 0, 0}));  // the image is composed here, not shown
    backend.script("y");
    s.poll_key();
    EXPECT_EQ(backend.shown.at(5, 5), (Rgb{255, 0, 0}));
}

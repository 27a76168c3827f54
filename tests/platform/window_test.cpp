#include "platform/screen.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <regex>

#include "platform/failure.h"

#include "platform/headless_backend.h"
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

TEST(Window, HardCopySavesTheWindowImageInTheCurrentFolder) {
    testing_support::ScratchFolder folder;
    use_headless();
    Screen& s = screen();
    s.filled_box(0, 0, 9, 9, 5);
    std::string first = s.hard_copy();
    std::string second = s.hard_copy();
    EXPECT_TRUE(std::regex_match(first, std::regex(R"(HARDCOPY-\d{8}-\d{6}(-\d+)?\.png)"))) << first;
    EXPECT_NE(first, second);

    cairo_surface_t* png = cairo_image_surface_create_from_png(first.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 1028);
    EXPECT_EQ(cairo_image_surface_get_height(png), 768);
    auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(png));
    EXPECT_EQ(px[0] & 0xFFFFFF, 0xFF0000u);
    cairo_surface_destroy(png);
    EXPECT_EQ(headless().beeps(), 0);
}

TEST(Window, FailingHardCopyBeepsAndCarriesOn) {
    testing_support::ScratchFolder folder;
    std::filesystem::remove_all(folder.path());  // the current folder is gone
    HeadlessBackend& h = use_headless();
    EXPECT_EQ(screen().hard_copy(), "");
    EXPECT_EQ(h.beeps(), 1);
}

TEST(Window, OnlyPixelScaleModeExists) {
    use_headless();
    EXPECT_NO_THROW(screen().scale_mode(0));
    EXPECT_THROW(screen().scale_mode(2), Failure);
}

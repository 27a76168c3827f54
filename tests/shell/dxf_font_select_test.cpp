#include "shell/dxf_font_select.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/failure.h"
#include "platform/headless_backend.h"
#include "platform/screen.h"
#include "support/screen_support.h"
#include "support/test_support.h"

using shell::DXF_FONTSELECT;

TEST(DxfFontSelect, TheFormStoresTheChoiceHoweverItEnds) {
    setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
    testing_support::ScratchFolder scratch;  // F11 keeps its hard copy here
    const struct { const char* font; const char* keys; const char* stored; } cases[] = {
        {"MS Gothic.ttf", "{ESC}", "MS Gothic.ttf"},
        {"MS Mincho.ttf", "{ESC}", "MS Mincho.ttf"},
        {"", "{ESC}", "TXT"},
        {"MS Gothic.ttf", "{RIGHT}{ESC}", "MS Mincho.ttf"},
        {"MS Gothic.ttf", "{LEFT}{F1}", "TXT"},         // wraps; F1 ends
        {"TXT", "{RIGHT}{ENTER}{DOWN}{F2}", "MS Gothic.ttf"},
        {"TXT", "{F10}{F3}{DEL}{RIGHT}{F11}", "MS Gothic.ttf"},  // F11 ends by flag 1
        {"TXT", "{F12}", "TXT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " " + c.keys);
        testing_support::fresh_screen(c.keys);
        std::string font = c.font;
        DXF_FONTSELECT(font);
        EXPECT_EQ(font, c.stored);
        EXPECT_EQ(platform::headless().keys_left(), 0u);
    }
}

TEST(DxfFontSelect, HelpShowsTheFontPassedIn) {
    testing_support::fresh_screen("{RIGHT}");
    std::string font = "MS Gothic.ttf";
    EXPECT_THROW(DXF_FONTSELECT(font), platform::Failure);  // the script ends while the form waits
    EXPECT_EQ(testing_support::cells(19, 19, 20), " NOW <MS Gothic.ttf>");
    EXPECT_EQ(testing_support::cells(4, 3, 18), "ＤＸＦフォントの選");  // after the mark; the field bracket follows
}

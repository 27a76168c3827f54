#include "toolkit/key_decoder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/screen_support.h"
#include "support/test_support.h"

using namespace toolkit;
using namespace testing_support;

namespace {

int hard_copies() {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator("."))
        if (e.path().extension() == ".pdf") ++n;
    return n;
}

}  // namespace

TEST(KeyDecoder, NamesEveryCodeOfTheTable) {
    setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);  // the hard copy is kept as a PDF here
    ScratchFolder scratch;
    fresh_screen();
    const std::pair<int, const char*> table[] = {
        {30, "UP"},  {31, "DOWN"}, {20, "SUP"}, {19, "SDOWN"}, {1, "F1"},    {2, "F2"},   {25, "F3"},
        {6, "F4"},   {7, "F5"},    {16, "F6"},  {17, "F7"},    {22, "F8"},   {23, "F9"},  {24, "F10"},
        {5, "F11"},  {4, "F12"},   {13, "RET"}, {27, "ESC"},   {29, "LEFT"}, {28, "RIGHT"},
        {18, "INS"}, {127, "DEL"}, {8, "BS"},   {9, "TAB"},    {11, "HCLR"}, {21, "HELP"},
    };
    for (auto [code, name] : table) {
        std::string key(1, static_cast<char>(code));
        INP_V(key);
        EXPECT_EQ(key, name) << code;
    }
    EXPECT_EQ(hard_copies(), 1);  // F11, once
    for (std::string same : {"F1", "", "a", "\x95", "\x5C", "\x0C", "ab"}) {
        std::string key = same;
        INP_V(key);
        EXPECT_EQ(key, same);
    }
}

TEST(KeyDecoder, FunctionKeysAreProgrammedInEveryMode) {
    fresh_screen("{F1}{F3}{F12}{DEL}");
    KEY_DEF(0, {});
    EXPECT_TRUE(graphics_log().empty());  // mode 0 draws nothing
    std::string got;
    for (int i = 0; i < 4; ++i) {
        std::string key = wait_raw_key();
        INP_V(key);
        got += key + " ";
    }
    EXPECT_EQ(got, "F1 F3 F12 DEL ");
}

TEST(KeyDecoder, GuideBarGeometryByModeAndSize) {
    struct Case {
        int area, mode;
        std::string esc_box, label_box, outline, label;
    } cases[] = {
        {1, 1, "filled_box 38,370 135,387 c13", "filled_box 38,317 140,339 c13", "box 140,317 626,387 c13",
         "text 36,319"},
        {1, 2, "filled_box 38,370 135,387 c13", "filled_box 38,298 140,320 c13", "box 140,298 626,387 c13",
         "text 36,300"},
        {1, 3, "filled_box 38,370 135,387 c13", "filled_box 38,279 140,301 c13", "box 140,279 626,379 c13",
         "text 36,281"},
        {1, 4, "filled_box 38,370 135,387 c13", "filled_box 38,298 140,320 c13", "box 140,298 626,387 c13",
         "text 36,300"},
        {1, -1, "filled_box 38,370 135,387 c13", "filled_box 38,298 140,320 c13", "box 140,298 626,387 c13",
         "text 36,300"},
        {2, 1, "filled_box 83,443 180,460 c13", "filled_box 83,390 185,412 c13", "box 185,390 771,460 c13",
         "text 81,392"},
        {2, 2, "filled_box 83,443 180,460 c13", "filled_box 83,371 185,393 c13", "box 185,371 771,460 c13",
         "text 81,373"},
        // Mode 3 in large cells frames the five help rows 16 to 20.
        {2, 3, "filled_box 83,443 180,460 c13", "filled_box 83,349 185,371 c13", "box 185,349 771,460 c13",
         "text 81,351"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("area " + std::to_string(c.area) + " mode " + std::to_string(c.mode));
        fresh_screen("", c.area);
        std::vector<std::string> captions(12);
        captions[1] = "前頁";
        captions[2] = "破棄";
        captions[11] = "次頁";
        KEY_DEF(c.mode, captions);
        auto log = graphics_log();
        ASSERT_EQ(log.size(), 25u);  // ten boxes with captions, Esc box and text, panel
        EXPECT_EQ(log[20], c.esc_box);
        EXPECT_EQ(log[21], "text " + std::string(c.area == 2 ? "85,444" : "40,371") + " c0 x1,1 \" ESC /次頁\"");
        EXPECT_EQ(log[22], c.label_box);
        EXPECT_EQ(log[23], c.outline);
        EXPECT_EQ(log[24], c.label + " c0 x1,1 \"《 解  説 》\"");
    }
}

TEST(KeyDecoder, KeyBoxesStandInThreeGroups) {
    fresh_screen("", 1);
    std::vector<std::string> captions(12);
    captions[1] = "前頁";
    KEY_DEF(2, captions);
    auto log = graphics_log();
    EXPECT_EQ(log[0], "filled_box 38,396 86,414 c13");
    EXPECT_EQ(log[1], "text 40,397 c0 x1,1 \"前頁\"");
    EXPECT_EQ(log[6], "filled_box 206,396 254,414 c13");   // F4
    EXPECT_EQ(log[8], "filled_box 280,396 328,414 c13");   // F5
    EXPECT_EQ(log[16], "filled_box 522,396 570,414 c13");  // F9
    EXPECT_EQ(log[18], "filled_box 578,396 626,414 c13");  // F10

    fresh_screen("", 2);
    KEY_DEF(1, captions);
    log = graphics_log();
    EXPECT_EQ(log[0], "filled_box 83,469 135,487 c13");
    EXPECT_EQ(log[8], "filled_box 368,469 420,487 c13");
    EXPECT_EQ(log[18], "filled_box 719,469 771,487 c13");
    EXPECT_EQ(log[21], "text 85,444 c0 x1,1 \" ESC /\"");  // empty caption 11
}

#include "cadexport/dxf_font.h"

#include <gtest/gtest.h>

using namespace cadexport;

TEST(DxfFont, ChoiceAtEntryAndNameStored) {
    const struct { const char* font; int choice; const char* stored; } cases[] = {
        {"MS Gothic.ttf", 1, "MS Gothic.ttf"},
        {"MS Mincho.ttf", 2, "MS Mincho.ttf"},
        {"TXT", 3, "TXT"},
        {"", 3, "TXT"},
        {"ms gothic.ttf", 3, "TXT"},  // exact comparison
        {"MS Gothic.ttf ", 3, "TXT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font);
        EXPECT_EQ(dxf_font_choice(c.font), c.choice);
        EXPECT_EQ(dxf_font_name(dxf_font_choice(c.font)), c.stored);
    }
    EXPECT_EQ(dxf_font_name(0), "TXT");
    EXPECT_EQ(dxf_font_name(4), "TXT");
}

TEST(DxfFont, FormTexts) {
    const auto help = dxf_font_help("MS Mincho.ttf");
    EXPECT_EQ(help[0], "ＤＸＦフォントの選定");
    EXPECT_EQ(help[1], " <Talvoquinetrics Only>");
    EXPECT_EQ(help[2], " NOW <MS Mincho.ttf>");
    EXPECT_EQ(help[3], "");
    EXPECT_EQ(DXF_FONT_OPTIONS, "\x20\x83\x53\x83\x60\x83\x62\x83\x4e\x20\x24\x20\x96\xbe\x92\xa9\x20\x24\x20\x83\x78\x83\x4e\x83\x5e\x81\x5b\x20\x24");
}

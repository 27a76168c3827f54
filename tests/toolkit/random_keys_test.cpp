// Any sequence of keys leaves the screens in a sound state: no crash, no hang, no index
// out of bounds (the sanitizer build runs these too). A run ends with an ending key or
// when the script is used up.
#include <gtest/gtest.h>

#include <random>

#include "platform/failure.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "toolkit/form_controllers.h"
#include "toolkit/key_decoder.h"
#include "toolkit/line_editor.h"
#include "toolkit/string_grid.h"

using namespace toolkit;

namespace {

std::string random_keys(std::mt19937& random, int count) {
    static const char* const keys[] = {"{UP}", "{DOWN}", "{LEFT}", "{RIGHT}", "{PGUP}", "{PGDN}", "{HOME}",
                                       "{END}", "{INS}", "{DEL}", "{BS}", "{TAB}", "{ENTER}", "{F3}", "{F4}",
                                       "{F5}", "{F6}", "{F7}", "{F8}", "{F9}", "{F10}", "a", "9", ".", "-",
                                       "表", "ソ", "ｱ", " ", "　", "12345678"};
    std::string script;
    for (int i = 0; i < count; ++i) script += keys[random() % (sizeof keys / sizeof keys[0])];
    return script;
}

// Runs `screen` on `keys`; only the script running out may end it with a failure.
template <typename Screen>
void survive(const std::string& keys, Screen screen) {
    SCOPED_TRACE(keys);
    testing_support::fresh_screen(keys);
    KEY_DEF(0, {});
    try {
        screen();
    } catch (const platform::Failure& f) {
        EXPECT_NE(std::string(f.what()).find("script"), std::string::npos) << f.what();
    }
}

}  // namespace

TEST(RandomKeys, LineEditorGridAndFormSurviveAnyKeys) {
    std::mt19937 random(1212);
    for (int round = 0; round < 60; ++round) {
        const std::string keys = random_keys(random, 120);
        survive(keys, [] {
            platform::screen().locate(70, 5, false);
            std::string text = "表ab", key = "-2";
            int width = 12;
            while (key == "-2") INP_EDT(text, width, 0, key);
        });
        survive(keys, [] {
            int direction = 0, first = 1, visible = 3;
            std::vector<int> flags{0, 0, 0};
            std::vector<std::string> headers{"", "抵抗", "深度", "メモ"};
            std::vector<std::string> formats{"", " ###.## ", " ####.## ", "  &    & "};
            GridCells<std::string> cells(9, std::vector<std::string>(4, "1.5"));
            std::vector<std::string> captions(12);
            std::string key;
            INP_COLUM002(direction, 6, 3, first, 3, visible, 8, 2, flags, "T", "", "", "", headers, formats, cells,
                         captions, key);
        });
        survive(keys, [] {
            FORM_ITEMS form;
            form.add_line("深度", " ####.## ", " 12.5", 3, 4, 20, 4);
            form.add_line("名前", " &        & ", "表ソ", 3, 6, 20, 6);
            form.add_choice("出力", " 画面 $ ﾌﾟﾘﾝﾀｰ $ DXF $", 2, 3, 8, 20, 8);
            std::vector<int> flags(12, 0);
            std::vector<std::string> captions(12);
            std::string key;
            INP_SLM3(form, flags, 6, "T", captions, key);
        });
    }
}

#include "shell/screen_area_form.h"

#include <string>
#include <vector>

#include "common/globals.h"
#include "platform/failure.h"
#include "platform/screen.h"
#include "shell/settings_files.h"
#include "toolkit/form_controllers.h"

namespace shell {

void apply_font_cover_area() { platform::screen().set_cell_size(common::FONT_COVER_AREA); }

void change_font_cover_area(int area) {
    try {
        write_font_cover_area(area);
    } catch (const platform::Failure& failure) {
        platform::fail("フォントカバー領域の設定を保存できませんでした。" + std::string(failure.what()));
    }
    common::FONT_COVER_AREA = area;
    apply_font_cover_area();
}

void FOCOVERSIZE() {
    auto& s = platform::screen();
    s.cls();
    int area = 1;
    common::FONT_COVER_AREA = read_font_cover_area(area) ? area : 1;
    std::vector<std::string> values = {"", "小領域　$ 大領域  $"};
    std::vector<int> choices = {0, common::FONT_COVER_AREA};
    const std::vector<int> exit_flags = {0, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<std::string> captions(12);
    captions[1] = "前頁";
    captions[2] = "破棄";
    captions[11] = "次頁";
    std::string key;
    for (;;) {
        s.cls();
        toolkit::INP_SLM2(1, exit_flags, 6, {"", "フォントカバー領域"}, {"", ""}, values, choices, {0, 3}, {0, 4},
                          {0, 27}, {0, 4}, " フォントカバー領域の切り替え",
                          " 1024×768 のスクリーンで 大きいフォントを使用すると",
                          " メニューなどの画面が枠からはみ出ます。", " 大きい場合　領域を”大領域”にして下さい。",
                          captions, key);
        if (key != "F2") break;
        if (toolkit::ask_discard()) {
            apply_font_cover_area();
            return;
        }
    }
    change_font_cover_area(choices[1] == 2 ? 2 : 1);
    s.cls();
}

}  // namespace shell

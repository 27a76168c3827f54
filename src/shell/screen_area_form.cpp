#include "shell/screen_area_form.h"

#include <string>

#include "common/globals.h"
#include "platform/failure.h"
#include "platform/screen.h"
#include "toolkit/form_controllers.h"
#include "toolkit/form_screen.h"
#include "toolkit/settings_files.h"

namespace shell {

void apply_font_cover_area() { platform::screen().set_cell_size(common::FONT_COVER_AREA); }

void change_font_cover_area(int area) {
    try {
        toolkit::write_font_cover_area(area);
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
    common::FONT_COVER_AREA = toolkit::read_font_cover_area(area) ? area : 1;
    apply_font_cover_area();  // the form itself draws in the area just read
    toolkit::FORM_ITEMS form;
    form.add_choice("フォントカバー領域", "小領域　$ 大領域  $", common::FONT_COVER_AREA, 3, 4, 27, 4);
    std::string key;
    const bool kept = toolkit::run_page(
        [&](std::string& k) {
            s.cls();
            toolkit::INP_SLM2(form, toolkit::page_exit_flags(), 6, " フォントカバー領域の切り替え",
                              " 1024×768 のスクリーンで 大きいフォントを使用すると",
                              " メニューなどの画面が枠からはみ出ます。", " 大きい場合　領域を”大領域”にして下さい。",
                              toolkit::page_captions(), k);
        },
        key);
    if (!kept) return;
    change_font_cover_area(form.choices[1] == 2 ? 2 : 1);
    s.cls();
}

}  // namespace shell

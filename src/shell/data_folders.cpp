#include "shell/data_folders.h"

#include <algorithm>
#include <vector>

#include "common/globals.h"
#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/screen.h"
#include "shell/menu_screen.h"
#include "shell/messages.h"
#include "toolkit/folder_picker.h"
#include "toolkit/form_controllers.h"
#include "toolkit/form_screen.h"
#include "toolkit/screen_frames.h"

namespace shell {

void DRIVEMENU(int& choice) {
    static const std::vector<std::string> items = {
        "",
        "   ①  フォルダを追加する        ",
        "   ②  フォルダを削除する        ",
        "   ③  戻　　　　　　　る        ",
    };
    static const std::vector<int> columns = {0, 23, 23, 23};
    static const std::vector<int> rows = {0, 4, 6, 8};
    choice = show_menu(items, columns, rows, "  デ－タフォルダ処理メニュー", 2);
}

void ADDFO(std::string& new_folder) {
    auto& s = platform::screen();
    toolkit::FORM_ITEMS form;
    form.add_line("フォルダ名", "  &                       &  ", "", 3, 4, 22, 4);
    for (;;) {
        s.cls();
        const std::string current = platform::current_folder();
        std::vector<std::string> existing(201);
        int count = 0;
        toolkit::FOLDER_INP(current + platform::PATH_SEP, existing, count);
        toolkit::COVERSCREEN();

        std::string key;
        const bool kept = toolkit::run_page(
            [&](std::string& k) {
                s.cls();
                toolkit::INP_SLM2(form, toolkit::page_exit_flags(), 6, "デ－タフォルダ作成と変更 ///  ",
                                  " フォルダー名は８文字以内で。最後の「\\」は必要なし ", " 現在のカレントドライブは",
                                  " 「" + current + "」です", toolkit::page_captions(), k);
            },
            key);
        if (!kept) {
            new_folder.clear();
            return;
        }

        const std::string name = platform::trim(form.values[1]);
        if (name.empty()) {
            show_message("フォルダーを作成してください");
            continue;
        }
        const auto listed = existing.begin() + 1 + std::clamp(count, 0, static_cast<int>(existing.size()) - 1);
        if (std::find(existing.begin() + 1, listed, name) != listed) {
            show_message("既存のフォルダーと重複しています");
            continue;
        }
        // The name becomes part of a path: one plain folder name only.
        if (!platform::is_plain_file_name(name)) {
            show_message("フォルダー名に使えない文字があります");
            continue;
        }
        const std::string path = current + platform::PATH_SEP + name;
        try {
            platform::make_folder(path);
        } catch (const platform::Failure&) {
            show_message("フォルダーを作成できません");
            continue;
        }
        new_folder = path + platform::PATH_SEP;
        return;
    }
}

}  // namespace shell

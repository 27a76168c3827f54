#include "logging/logging_menus.h"

#include <vector>

#include "common/globals.h"
#include "logging/logging_file_picker.h"
#include "platform/cp932.h"
#include "platform/screen.h"
#include "platform/text_file.h"
#include "toolkit/folder_picker.h"
#include "toolkit/vertical_menu.h"

namespace logging {

namespace {

const std::string data_folder_file = "DRIVE.OP";

std::string read_data_folder() {
    platform::TextFile in(data_folder_file, platform::FileMode::input);
    return in.line_input();
}

void write_data_folder(const std::string& folder) {
    platform::TextFile out(data_folder_file, platform::FileMode::output);
    out.print_line(folder);
    out.complete();
}

}  // namespace

void INPUT_TAVRO_MENU(int& choice) {
    static const std::vector<std::string> items = {
        "",
        " (1) 既 存 デ ー タ　修正・追加 ",
        " (2) 新 規 デ － タ　入　　　力 ",
        " (3) ド  ラ  イ  ブ  選      択 ",
        " (4) 戻　　　　　      　　　る ",
    };
    static const std::vector<int> columns = {0, 25, 25, 25, 25};
    static const std::vector<int> rows = {0, 4, 6, 8, 10};
    auto& s = platform::screen();
    s.cls();
    s.color(7);
    common::MENU_SHADOW_COLOR = 6;
    int colour = 7;
    toolkit::INP_MENU(4, choice, colour, items, columns, rows, "  Ｖｅｌｍｏ (地下水検層) for WIN  ver.1 ");
    s.cls();
    s.color(7);
}

void MENUMAIN_TAVRO(std::string& folder, const AnalysisRun& run) {
    folder = read_data_folder();
    for (;;) {
        int choice = 0;
        INPUT_TAVRO_MENU(choice);
        if (choice == 4) return;
        int mode = 0;
        std::string base;
        if (choice == 1) {
            std::string chosen;
            FSELECT_TAV("地下水検層ファイルの選択", folder, chosen);
            // The picker gives base name + ".TVN" or ".TVZ"; a base name may hold dots.
            const std::size_t dot = chosen.rfind('.');
            base = dot == std::string::npos ? chosen : chosen.substr(0, dot);
            if (base.empty()) return;
            const std::string extension = dot == std::string::npos ? "" : chosen.substr(dot + 1);
            mode = platform::upper_ascii(extension) == "TVN" ? 1 : 2;
        } else if (choice == 3) {
            folder = read_data_folder();
            std::string listed;
            toolkit::FOLDAR_IO("フォルダー選択", "", listed, folder);
            write_data_folder(folder);
            continue;
        }
        std::string key;
        run(folder, mode, base, key);
    }
}

}  // namespace logging

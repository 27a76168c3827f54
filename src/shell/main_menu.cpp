#include "shell/main_menu.h"

#include <vector>

#include "common/globals.h"
#include "platform/cp932.h"
#include "platform/abandon.h"
#include "platform/failure.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "shell/data_folders.h"
#include "shell/logging_entry.h"
#include "shell/menu_screen.h"
#include "shell/messages.h"
#include "shell/option_menu.h"
#include "toolkit/field_splitter.h"
#include "toolkit/folder_picker.h"
#include "toolkit/settings_files.h"

namespace shell {

namespace {

const std::string folder_title = "フォルダー選択";

// Base name and extension of a picked file name; a dotted base name keeps its dots.
void split_file_name(const std::string& name, std::vector<std::string>& fields, std::string& base,
                     std::string& extension) {
    int count = 0;
    toolkit::MCOUNTER(name, ".", count, fields);
    base = count >= 1 ? fields[1] : "";
    extension.clear();
    if (count >= 2) {
        for (int k = 2; k < count; ++k) base += "." + fields[static_cast<std::size_t>(k)];
        extension = platform::upper_ascii(fields[static_cast<std::size_t>(count)]);
    }
}

}  // namespace

void set_data_folder(const std::string& folder) {
    common::DATA_FOLDER = folder;
    platform::set_pdf_folder(folder);
}

void INPUT_TAVRO_MENU2(int& choice) {
    static const std::vector<std::string> items = {
        "",
        " (1) 既 存 デ ー タ  修正・追加 ",
        " (2) 新 規 デ － タ  入      力 ",
        " (3) ド  ラ  イ  ブ  選      択 ",
        " (4) オ  プ  シ  ョ  ン  設  定 ",
        " (5) 戻                      る ",
    };
    static const std::vector<int> columns = {0, 25, 25, 25, 25, 25};
    static const std::vector<int> rows = {0, 4, 6, 8, 10, 12};
    choice = show_menu(items, columns, rows, "  Velmo for WIN ver.3 ", 6);
    platform::screen().color(7);
}

bool pick_data_folder(std::string& folder) {
    for (;;) {
        if (!toolkit::has_data_folders()) {
            std::string created;
            ADDFO(created);
            if (created.empty()) return false;
            folder = created;
            return true;
        }
        std::string listed, chosen = folder;
        toolkit::FOLDAR_IO(folder_title, "", listed, chosen);
        // A file without an extension is listed like a folder; it cannot hold data.
        if (toolkit::is_data_folder(chosen)) {
            folder = chosen;
            return true;
        }
        toolkit::ask_for_a_folder();
    }
}

void MENUMAIN_TAVRO2(std::string& folder) {
    toolkit::read_data_folder(folder);
    std::vector<std::string> fields(131);
    for (;;) {
        try {
            int choice = 0;
            INPUT_TAVRO_MENU2(choice);
            auto& logging = logging_entry();
            if (choice == 5) return;
            if (choice == 1) {
                std::string name, base, extension, key;
                logging.FSELECT_TAV("地下水検層ファイルの選択", folder, name);
                split_file_name(name, fields, base, extension);
                if (base.empty()) return;
                logging.MAIN_TAVRO(folder, extension == "TVN" ? 1 : 2, base, key);
            } else if (choice == 2) {
                std::string base, key;
                logging.MAIN_TAVRO(folder, 0, base, key);
            } else if (choice == 3) {
                toolkit::read_data_folder(folder);
                std::string chosen = folder;
                if (pick_data_folder(chosen)) {
                    toolkit::write_data_folder(chosen);
                    folder = chosen;
                    platform::set_pdf_folder(folder);
                }
            } else if (choice == 4) {
                OPTION_PASSINP("PatentTV.DOC");
            }
        } catch (const platform::Failure& failure) {
            platform::abandon_run();
            show_failure(failure.what());
        }
    }
}

}  // namespace shell

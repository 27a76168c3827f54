#include "shell/option_menu.h"

#include <vector>

#include "common/globals.h"
#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/screen.h"
#include "shell/data_folders.h"
#include "shell/menu_screen.h"
#include "shell/messages.h"
#include "shell/screen_area_form.h"
#include "toolkit/document_viewer.h"
#include "toolkit/folder_picker.h"
#include "toolkit/key_decoder.h"
#include "toolkit/settings_files.h"

namespace shell {

namespace {

constexpr std::size_t name_table_size = 1000;

// The names the dialog deletes: every entry but "." and ".." must be a plain file with a
// dotted name; false (and a message) otherwise. Names are kept as on disk, untrimmed, so
// that each deletion hits the entry listed.
bool deletable_files(const std::string& folder, std::vector<std::string>& names) {
    names.clear();
    bool only_files = true;
    for (const auto& e : platform::list_directory(folder + "*.*")) {
        const std::string& name = e.name;
        if (name == "." || name == "..") continue;
        if (name.find('.') == std::string::npos ||
            platform::entry_kind(folder + name) != platform::EntryKind::file) {
            only_files = false;
            break;
        }
        if (names.size() >= name_table_size) {
            show_message("ファイルが多すぎるため削除できません");
            return false;
        }
        names.push_back(name);
    }
    // An entry the listing cannot show would stop the folder's removal after the files went.
    if (only_files && platform::entry_count(folder) == names.size()) return true;
    show_message("ファイル以外のものがあるため削除できません");
    return false;
}

// The last name of a folder path that ends with PATH_SEP.
std::string folder_name(const std::string& folder) {
    const std::string path = folder.substr(0, folder.size() - 1);
    return path.substr(path.rfind(platform::PATH_SEP) + 1);
}

void draw_question(const std::string& folder, const std::vector<std::string>& names) {
    auto& s = platform::screen();
    s.cls();
    s.color(6);
    s.print("");
    s.print("");
    for (const auto& name : names) s.print("  < " + name + " >", false);
    s.print("");
    s.locate(1, 15, false);
    s.color(7);
    s.print("");
    s.print("           削除するフォルダー：" + folder_name(folder));
    s.print("           既存デ－タがあります。");
    s.print("           削除しますか？");
    s.print("");
    s.print("           [", false);
    s.color(2);
    s.print("Y", false);
    s.color(6);
    s.print("：はい", false);
    s.color(2);
    s.print("　N", false);
    s.color(6);
    s.print("：いいえ", false);
    s.color(7);
    s.print("]");
    s.print("");
}

}  // namespace

void OPT_SELMENU00(int& code) {
    static const std::vector<std::string> items = {
        "",
        " (1)  ド ラ イ ブ  削 除・追 加      ",
        " (2)  背景 サ イ ズ  の  変  更      ",
        "  *   も       　ど       　る       ",
    };
    static const std::vector<int> columns = {0, 23, 23, 23};
    static const std::vector<int> rows = {0, 4, 6, 8};
    code = show_menu(items, columns, rows, "  << オプション MENU ver.3 >> ", 2);
    platform::screen().color(7);
}

void OPTION_PASSINP(const std::string& document) {
    int code = 0;
    OPT_SELMENU00(code);
    option_action(code, document);
}

void option_action(int code, const std::string& document) {
    if (code == 1) {
        int folder_code = 0;
        DRIVEMENU(folder_code);
        data_folder_action(folder_code);
    } else if (code == 8) {
        toolkit::VIEW00("", document);
    } else if (code == 2) {
        FOCOVERSIZE();
    }
}

void data_folder_action(int code) {
    if (code == 1) {
        std::string created;
        ADDFO(created);
    } else if (code == 2 || code == 6) {
        delete_folder_dialog();
    }
}

void delete_folder_dialog() {
    std::string listed, folder;
    toolkit::FOLDAR_IO("削除フォルダの選択", "", listed, folder);
    if (folder.empty()) return;
    if (!toolkit::is_data_folder(folder)) {
        show_message("このフォルダーは削除できません");
        return;
    }
    // The session and DRIVE.OP point at it: deleting it would leave both pointing nowhere.
    if (platform::equal_ignoring_case(folder, common::DATA_FOLDER)) {
        show_message("使用中のデータフォルダーは削除できません");
        return;
    }
    std::vector<std::string> names;
    if (!deletable_files(folder, names)) return;
    if (!names.empty()) {
        for (;;) {
            draw_question(folder, names);
            const std::string key = toolkit::wait_raw_key();
            if (key == "N" || key == "n") return;
            if (key == "Y" || key == "y") break;
        }
    }
    try {
        for (const auto& name : names) platform::delete_file(folder + name);
        platform::remove_folder(folder);
    } catch (const platform::Failure& failure) {
        show_message(std::string(failure.what()) + " ");
    }
}

}  // namespace shell

#include "toolkit/folder_picker.h"

#include "platform/cp932.h"
#include "platform/file_system.h"
#include "platform/screen.h"
#include "toolkit/key_wait.h"
#include "toolkit/screen_frames.h"
#include "toolkit/table_selector.h"

namespace toolkit {

namespace {

constexpr int max_folders = 1000;

// The folder column is 47 wide, not 59, so that the date and time columns end at
// column 79 of the screen.
const std::string path_format = " &" + std::string(43, ' ') + "& ";
const std::size_t path_field = path_format.size() - 1;

bool is_file_name(const std::string& name) { return name.find('.') != std::string::npos; }

// Trimmed names of folder + "*.*", in listing order, through directory search 1.
std::vector<platform::DirEntry> list_folder(const std::string& folder) {
    std::vector<platform::DirEntry> out;
    platform::dir_open(1, folder + "*.*");
    platform::DirEntry e;
    while (platform::dir_next(1, e)) {
        e.name = platform::trim(e.name);
        out.push_back(e);
    }
    platform::dir_close(1);
    return out;
}

void store(std::vector<std::string>& names, int& count, const std::string& name) {
    ++count;
    if (names.size() <= static_cast<std::size_t>(count)) names.resize(static_cast<std::size_t>(count) + 1);
    names[static_cast<std::size_t>(count)] = name;
}

// A path too long for its field shows its end, where the folder's own name stands.
std::string shown_path(const std::string& path) {
    if (path.size() <= path_field) return path;
    const std::size_t from = path.size() - (path_field - 3);
    std::size_t i = 0;
    while (i < from) i += platform::char_size_at(path, i);
    return "..." + path.substr(i);
}

}  // namespace

void FOLDAR_IO(const std::string& title, const std::string&, std::string& listed_folder,
               std::string& chosen_folder) {
    const std::vector<std::string> headers{"", " フ ォ ル ダ 名 ", " 作成日時", " 作成時刻"};
    const std::vector<std::string> formats{"", path_format, " &        & ", " &        & "};
    auto& s = platform::screen();
    int cursor = 0;
    for (;;) {
        s.cls();
        COVERSCREEN();
        listed_folder = platform::current_folder() + platform::PATH_SEP;

        std::vector<std::string> paths(1);
        TextTable table(1, std::vector<std::string>(4));
        for (const auto& e : list_folder(listed_folder)) {
            if (is_file_name(e.name) || paths.size() > max_folders) continue;
            paths.push_back(listed_folder + e.name);
            table.push_back({"", shown_path(paths.back()), e.date, e.time});
        }
        const int count = static_cast<int>(paths.size()) - 1;
        for (int k = 1; k <= count; ++k) {
            if (paths[static_cast<std::size_t>(k)] + platform::PATH_SEP == chosen_folder) {
                cursor = k;
                break;
            }
        }

        s.cls();
        s.locate(10, 2, false);
        s.print(title, false);
        std::string key;
        INP_COLUMS(3, 4, 3, 10, max_folders, 6, headers, formats, table, cursor, key);

        if (cursor >= 1 && cursor <= count) {
            chosen_folder = paths[static_cast<std::size_t>(cursor)] + platform::PATH_SEP;
            return;
        }
        if (title == DELETE_FOLDER_TITLE) {
            chosen_folder.clear();
            return;
        }
        ask_for_a_folder();
    }
}

void ask_for_a_folder() {
    auto& s = platform::screen();
    s.cls();
    s.color(3);
    s.print("");
    s.print("");
    s.print("フォルダーを指定してください", false);
    s.color(2);
    s.print("[Hit Enter key]");
    STOPKEY();
}

void FOLDER_INP(const std::string& folder, std::vector<std::string>& names, int& count) {
    count = 0;
    for (const auto& e : list_folder(folder))
        if (!is_file_name(e.name)) store(names, count, e.name);
}

void DFILE_INP(const std::string& folder, std::vector<std::string>& names, int& count) {
    count = 0;
    for (const auto& e : list_folder(folder))
        if (is_file_name(e.name) && e.name != "." && e.name != "..") store(names, count, e.name);
}

}  // namespace toolkit

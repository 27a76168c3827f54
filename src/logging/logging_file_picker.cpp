#include "logging/logging_file_picker.h"

#include <string_view>
#include <vector>

#include "logging/data_files.h"
#include "platform/cp932.h"
#include "platform/file_system.h"
#include "platform/screen.h"
#include "toolkit/data_file_pickers.h"
#include "toolkit/file_lookup.h"
#include "toolkit/form_screen.h"
#include "toolkit/table_selector.h"

namespace logging {

namespace {

constexpr std::size_t max_files = 1000;
constexpr int table_rows = 300;

struct LoggingFile {
    std::string base_name;  // as on disk, before "." and the extension
    std::string shown;  // base name + ".TVN" or ".TVZ"
    std::string date, time;
};

std::vector<LoggingFile> logging_files(const std::string& folder) {
    std::vector<LoggingFile> files;
    for (const char* extension : {"TVN", "TVZ"}) {
        int count = 0;
        std::vector<std::string> names, dates, times, disk_names;
        std::vector<float> sizes;
        toolkit::F_SEARCH(folder, "", extension, count, names, dates, times, sizes, disk_names);
        for (int k = 1; k <= count && files.size() < max_files; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (names[i].empty()) continue;  // ".TVZ" alone names no data set
            if (platform::entry_kind(folder + disk_names[i]) != platform::EntryKind::file) continue;
            // The listed name is trimmed; the one on disk may start with a blank.
            const std::string& disk = disk_names[i];
            const std::string base = disk.substr(0, disk.size() - std::string_view(extension).size() - 1);
            files.push_back({base, names[i] + "." + extension, dates[i], times[i]});
        }
    }
    return files;
}

const std::vector<std::string> headers{"", "     ファイル ", "    日", "    時"};
const std::vector<std::string> formats{"", "    &             &", " &         &", " &         &"};

}  // namespace

void FSELECT_TAV(const std::string& title, const std::string& folder, std::string& chosen) {
    auto& s = platform::screen();
    s.cls();
    s.color(7);
    const std::vector<LoggingFile> files = logging_files(folder);
    if (files.empty()) {
        chosen.clear();
        toolkit::no_file_screen(folder, "[Hit Enter Key]");
        return;
    }
    toolkit::TextTable table(files.size() + 1, std::vector<std::string>(4));
    for (std::size_t i = 0; i < files.size(); ++i) table[i + 1] = {"", files[i].shown, files[i].date, files[i].time};

    int row = 1;
    for (;;) {
        toolkit::picker_heading(title, folder);
        std::string key;
        toolkit::INP_COLUMS(2, 4, 3, 10, table_rows, 7, headers, formats, table, row, key);
        if (row < 1 || static_cast<std::size_t>(row) > files.size()) {
            chosen.clear();
            return;
        }
        const LoggingFile& file = files[static_cast<std::size_t>(row) - 1];
        if (file.base_name.size() > MAX_FILE_NAME_BYTES) {
            toolkit::refuse({"ファイル名が長すぎます（" + std::to_string(MAX_FILE_NAME_BYTES) + " バイトまで） <hit anykey!!>"});
        } else if (platform::trim(file.base_name) != file.base_name) {
            // The table shows the name trimmed, so the message says what cannot be seen.
            toolkit::refuse({"ファイル名の先頭か末尾に空白があるため使えません <hit anykey!!>"});
        } else if (!platform::is_plain_file_name(file.base_name)) {
            toolkit::refuse({"このファイル名は使えません <hit anykey!!>"});
        } else {
            chosen = platform::trim(file.shown);
            return;
        }
        // The heading paints over the table's boxes but not over the message's text.
        s.cls();
        s.color(7);
    }
}

}  // namespace logging

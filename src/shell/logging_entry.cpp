#include "shell/logging_entry.h"

#include <vector>

#include "platform/screen.h"
#include "shell/messages.h"
#include "toolkit/file_lookup.h"
#include "toolkit/key_wait.h"

namespace shell {

namespace {

const char* const not_built_in = "地下水検層の解析はまだ組み込まれていません";

// The logging files as the analysis lists them: TVN, then TVZ.
std::vector<std::string> logging_files(const std::string& folder) {
    std::vector<std::string> out;
    for (const char* extension : {"TVN", "TVZ"}) {
        int count = 0;
        std::vector<std::string> names(1002), dates(1002), times(1002);
        std::vector<float> sizes(1002);
        toolkit::F_SEARCH(folder, "", extension, count, names, dates, times, sizes);
        for (int k = 1; k <= count; ++k) out.push_back(names[static_cast<std::size_t>(k)] + "." + extension);
    }
    return out;
}

void FSELECT_TAV_standing_in(const std::string&, const std::string& folder, std::string& name) {
    name.clear();
    auto& s = platform::screen();
    if (logging_files(folder).empty()) {
        s.cls();
        s.locate(10, 2, false);
        s.print("現在選択されているフォルダーは ");
        s.locate(10, 4, false);
        s.print("[" + folder + "] です。");
        s.locate(10, 6, false);
        s.print("ファイルがありません。");
        s.locate(10, 8, false);
        s.print("新規作成してください。", false);
        s.print("[Hit Enter Key]");
        toolkit::STOPKEY();
        return;
    }
    // Without the analysis there is nothing to open a file in; "" would end the program.
    name = logging_files(folder).front();
}

void MAIN_TAVRO_standing_in(const std::string&, int, std::string&, std::string& key) {
    show_message(not_built_in);
    key = "F1";
}

}  // namespace

LoggingEntry standing_in_logging_entry() { return {FSELECT_TAV_standing_in, MAIN_TAVRO_standing_in}; }

LoggingEntry& logging_entry() {
    static LoggingEntry entry = standing_in_logging_entry();
    return entry;
}

}  // namespace shell

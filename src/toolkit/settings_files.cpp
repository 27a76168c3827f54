#include "toolkit/settings_files.h"

#include <algorithm>

#include "platform/cp932.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "toolkit/file_lookup.h"

namespace toolkit {

namespace {

// Only the first line counts. The longest a settings file holds is a path, which the
// system keeps under 4096 bytes (no longer in CP932 than in UTF-8); a longer line makes
// the file malformed, and nothing after it is read.
constexpr std::size_t line_bytes = 8192;

bool exists(const std::string& base, const std::string& extension) {
    int found = 0;
    F_KFILE("", "", base, extension, found);
    return found == 1;
}

// The first line of a settings file, or false when the file is missing, empty or its
// line too long.
bool first_line(const std::string& file, std::string& line) {
    platform::TextFile in = platform::TextFile::head(file, line_bytes + 2);  // and its CR LF
    if (in.at_end()) return false;
    line = in.line_input();
    return line.size() <= line_bytes;
}

void write_line(const std::string& file, const std::string& line) {
    platform::TextFile out(file, platform::FileMode::output);
    out.print_line(line);
    out.complete();
}

}  // namespace

bool read_font_cover_area(int& area) {
    std::string line;
    if (!exists("COVER", "FNT") || !first_line(FONT_COVER_AREA_FILE, line)) return false;
    // One numeric field: it ends at a comma, a colon or the line end.
    std::string field = platform::trim(line.substr(0, line.find_first_of(",:")));
    if (field.empty() || field.size() > 3 || !std::all_of(field.begin(), field.end(), [](char c) {
            return c >= '0' && c <= '9';
        }))
        return false;
    int value = std::stoi(field);
    if (value != 1 && value != 2) return false;
    area = value;
    return true;
}

void write_font_cover_area(int area) { write_line(FONT_COVER_AREA_FILE, std::to_string(area)); }

bool read_data_folder(std::string& folder) {
    std::string line;
    if (!exists("DRIVE", "OP") || !first_line(DATA_FOLDER_FILE, line)) return false;
    if (!is_data_folder(line)) return false;
    folder = line;
    return true;
}

void write_data_folder(const std::string& folder) { write_line(DATA_FOLDER_FILE, folder); }

bool is_data_folder(const std::string& folder) {
    const std::string start = platform::current_folder();
    const std::string prefix = start.back() == platform::PATH_SEP ? start : start + platform::PATH_SEP;
    if (folder.size() <= prefix.size() + 1 || folder.compare(0, prefix.size(), prefix) != 0 ||
        folder.back() != platform::PATH_SEP)
        return false;
    const std::string name = folder.substr(prefix.size(), folder.size() - prefix.size() - 1);
    return platform::is_plain_file_name(name) && platform::entry_kind(folder) == platform::EntryKind::folder;
}

bool has_data_folders() {
    const std::string start = platform::current_folder() + platform::PATH_SEP;
    for (const auto& e : platform::list_directory(start + "*.*")) {
        // As the picker lists it: trimmed, without a dot.
        const std::string name = platform::trim(e.name);
        if (name.find('.') != std::string::npos) continue;
        // Only a folder whose pick is taken counts; else the picker is a dead end.
        if (is_data_folder(start + name + platform::PATH_SEP)) return true;
    }
    return false;
}

}  // namespace toolkit

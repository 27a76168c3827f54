#include "support/screen_support.h"

#include "common/globals.h"

namespace testing_support {

platform::HeadlessBackend& fresh_screen(const std::string& keys, int font_cover_area) {
    common::FONT_COVER_AREA = font_cover_area;
    auto& backend = platform::use_headless();
    platform::screen().set_cell_size(font_cover_area);
    backend.script(keys);
    return backend;
}

platform::HeadlessBackend& fresh_screen_closed_between(const std::string& before, const std::string& after) {
    auto& backend = fresh_screen(before);
    backend.close_window();
    backend.script(after);
    backend.close_when_script_ends();
    return backend;
}

std::string cells(int column, int row, int length) {
    return platform::screen().text().row_text(row).substr(static_cast<std::size_t>(column),
                                                         static_cast<std::size_t>(length));
}

int colour_at(int column, int row) { return platform::screen().text().cell(column, row).colour; }

std::vector<std::string> graphics_log() {
    std::vector<std::string> out;
    for (const auto& op : platform::screen().graphics().log()) out.push_back(op.describe());
    return out;
}

}  // namespace testing_support

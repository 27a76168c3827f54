#include "cadexport/dxf_head.h"

#include "common/globals.h"
#include "platform/text_file.h"

namespace cadexport {

void start_dxf_head() {
    DXF_HANDLE = 255;
    if (common::DXF_FONT.empty()) common::DXF_FONT = "MS Mincho.ttf";
    if (common::DRAW_NAME.empty()) common::DRAW_NAME = "tempo-F";
}

void print_dxf_head(int number) {
    std::string text;
    for (const std::string& line : dxf_head_lines(common::DXF_FONT)) text.append(line).append("\r\n");
    platform::print_text(number, text);
}

void AUTOCAD_DXF_HEADER() {
    start_dxf_head();
    platform::open_file(8, common::DRAW_FOLDER + common::DRAW_NAME + ".dxf", platform::FileMode::output);
    const platform::FileNumberScope dropped_unless_closed(8);
    print_dxf_head(8);
    platform::close_file(8);
}

void restore_start_values() {
    common::restore_start_values();
    DXF_HANDLE = 0;
}

}  // namespace cadexport

#include "cadexport/dxf_head.h"

#include "common/globals.h"
#include "platform/text_file.h"

namespace cadexport {

void AUTOCAD_DXF_HEADER() {
    DXF_HANDLE = 255;
    if (common::DXF_FONT.empty()) common::DXF_FONT = "MS Mincho.ttf";
    const std::vector<std::string> lines = dxf_head_lines(common::DXF_FONT);
    if (common::DRAW_NAME.empty()) common::DRAW_NAME = "tempo-F";
    const std::string path = common::DRAW_FOLDER + common::DRAW_NAME + ".dxf";
    platform::open_file(8, path, platform::FileMode::output);
    for (const std::string& line : lines) platform::print_line(8, line);
    platform::close_file(8);
}

}  // namespace cadexport

namespace cadexport {

void restore_start_values() {
    common::restore_start_values();
    DXF_HANDLE = 0;
}

}  // namespace cadexport

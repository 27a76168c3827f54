#include "cadexport/dxf_font.h"

namespace cadexport {

int dxf_font_choice(std::string_view font) {
    if (font == DXF_FONT_GOTHIC) return 1;
    if (font == DXF_FONT_MINCHO) return 2;
    return 3;
}

std::string dxf_font_name(int choice) {
    if (choice == 1) return std::string(DXF_FONT_GOTHIC);
    if (choice == 2) return std::string(DXF_FONT_MINCHO);
    return std::string(DXF_FONT_VECTOR);
}

std::array<std::string, 4> dxf_font_help(std::string_view font) {
    return {std::string(DXF_FONT_LABEL), " <Talvoquinetrics Only>",
            " NOW <" + std::string(font) + ">", ""};
}

}  // namespace cadexport

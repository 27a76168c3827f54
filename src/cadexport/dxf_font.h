// The font choice of the DXF text style: what the font selection form shows and stores.
// The form itself is a screen of the shell (shell/dxf_font_select.h).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cadexport {

inline constexpr std::string_view DXF_FONT_GOTHIC = "MS Gothic.ttf";
inline constexpr std::string_view DXF_FONT_MINCHO = "MS Mincho.ttf";
inline constexpr std::string_view DXF_FONT_VECTOR = "TXT";

inline constexpr std::string_view DXF_FONT_TITLE = " DXF Font ";
inline constexpr std::string_view DXF_FONT_LABEL = "ＤＸＦフォントの選定";
inline constexpr std::string_view DXF_FONT_OPTIONS = " ゴチック $ 明朝 $ ベクター $";
inline constexpr std::string_view DXF_FONT_CONFIRM_CAPTION = "確定";  // key caption 11
inline constexpr int DXF_FONT_ITEM_COLOUR = 6;
inline constexpr int DXF_FONT_LABEL_COLUMN = 3, DXF_FONT_LABEL_ROW = 4;
inline constexpr int DXF_FONT_FIELD_COLUMN = 23, DXF_FONT_FIELD_ROW = 4;
// F-key exit flags, entries 0 to 11: F1 and F2 end the form.
inline constexpr std::array<int, 12> DXF_FONT_EXIT_FLAGS = {0, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The choice the form starts on: 1 Gothic, 2 Mincho, 3 anything else (exact comparison).
int dxf_font_choice(std::string_view font);
// The font name stored for a choice: 1 Gothic, 2 Mincho, any other "TXT".
std::string dxf_font_name(int choice);
// Help lines 1 to 4 (index 0 to 3); line 3 names the font passed in.
std::array<std::string, 4> dxf_font_help(std::string_view font);

}  // namespace cadexport

// Program-wide settings shared by the subsystems. Everything else is passed along.
#pragma once

#include <string>

namespace common {

inline std::string DATA_FOLDER;          // absolute, ends with platform::PATH_SEP
inline int FONT_COVER_AREA = 1;          // 1 small (8 x 18 cells), 2 large (10 x 22)
inline int MENU_SHADOW_COLOR = 0;        // 0 means colour 11
inline int CHAR_SCALE = 26;
inline int SCREEN_BASE = 500;
inline std::string DXF_FONT = "MS Mincho.ttf";

inline std::string PLOT_DEV;             // "CONS:", "PRINTER", "XDF", "DXF"; other: preview only
inline std::string PLOT_AXIS;            // "Y", "N", "C"; other acts as "N"
inline float COL_SCALEX = 0;
inline float COL_SCALEY = 0;
inline int PEN_GROUP = 0;

inline std::string DRAW_FOLDER;
inline std::string DRAW_NAME;
inline std::string DRAW_TITLE;
inline std::string DRAW_DATE;
inline std::string DRAW_NOTE;
inline std::string DRAW_AUTHOR;
inline std::string DOC_TITLE;
inline float COLUMN_CHAR_SHIFT = 0;      // half of it moves every columnar-section character right
inline std::string HARDCOPY_SWITCH;      // "NO": the key wait's hard copy as shown, else inverted

// Every variable above and the platform's state at their program-start values.
void restore_start_values();

}  // namespace common

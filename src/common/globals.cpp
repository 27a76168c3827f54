#include "common/globals.h"

#include "platform/start_values.h"

namespace common {

void restore_start_values() {
    platform::restore_start_values();
    DATA_FOLDER.clear();
    FONT_COVER_AREA = 1;
    MENU_SHADOW_COLOR = 0;
    CHAR_SCALE = 26;
    SCREEN_BASE = 500;
    DXF_FONT = "MS Mincho.ttf";
    PLOT_DEV.clear();
    PLOT_AXIS.clear();
    COL_SCALEX = COL_SCALEY = 0;
    COLUMN_CHAR_SHIFT = 0;
    PEN_GROUP = 0;
    for (std::string* s : {&DRAW_FOLDER, &DRAW_NAME, &DRAW_TITLE, &DRAW_DATE, &DRAW_NOTE, &DRAW_AUTHOR, &DOC_TITLE,
                           &HARDCOPY_SWITCH})
        s->clear();
}

}  // namespace common

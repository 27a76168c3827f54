// The form that switches the screen area between small and large.
#pragma once

namespace shell {

// Edits FONT_COVER_AREA and stores it in COVER.FNT; the new size holds from the next
// screen drawn.
void FOCOVERSIZE();

// Writes COVER.FNT with the area, then takes the area in use: when the file cannot be
// written, the area in use stays as it was and the failure says the setting was not saved.
void change_font_cover_area(int area);

// The screen's cells follow FONT_COVER_AREA.
void apply_font_cover_area();

}  // namespace shell

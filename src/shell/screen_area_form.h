// The form that switches the screen area between small and large.
#pragma once

namespace shell {

// Edits FONT_COVER_AREA and stores it in COVER.FNT; the new size holds from the next
// screen drawn.
void FOCOVERSIZE();

// The screen's cells follow FONT_COVER_AREA.
void apply_font_cover_area();

}  // namespace shell

// The work area every screen is drawn on, and the frame around a menu.
#pragma once

namespace toolkit {

// The black work area with its thin white edge.
void COVERSCREEN();

// The work area and a menu frame (shadow, silver body, blue panel) around the cells from
// left column to right column and top row to bottom row.
void MENUSCREEN(float left, float right, float top, float bottom);

}  // namespace toolkit

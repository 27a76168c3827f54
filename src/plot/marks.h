// Marker symbols: small figures of lines and circles drawn through P_LINE and P_CIRCLE.
#pragma once

namespace plot {

// A mark of MARK_TYPE `type` at (x, y), scaled by `size` mm. Types 0..18, 22 and 33 have
// figures of their own; any other type is a 0.1 mm dot in `pen`. Types 0 and 18 always
// draw with pen 1. In axis mode "C" vertical offsets are scaled by
// COL_SCALEX / COL_SCALEY (1 when COL_SCALEY is 0).
void P_MARK(float x, float y, float size, int type, int pen);

}  // namespace plot

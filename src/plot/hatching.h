// Polygon hatching: parallel lines or a staggered grid of marks over a closed polygon,
// drawn only through P_LINE and P_MARK. Millimetres, y up. A polygon is points 1..n of two
// arrays; index n + 1 receives a copy of point 1. Fills follow the even-odd rule on the
// lattice of positions that starts at 290 x PAPER_SCALE; a polygon on the paper gets the lines
// strictly inside the sweep, one reaching off the paper the lattice over its whole extent.
#pragma once

#include <vector>

#include "plot/geometry.h"

namespace plot {

// Lines `spacing` mm apart at `angle` degrees from the x axis. An angle of 0 or less, or of
// 180 or more, becomes 0.001 in the caller's variable. A spacing of 0 or less draws nothing.
void P_AHATCH(Singles& x, Singles& y, int n, float spacing, float& angle, int line_style, int pen);

// The box from the corner (x, y) by width and height, hatched at 45 degrees in line style 0;
// the box itself is not outlined.
void P_BHATCH(float x, float y, float width, float height, float spacing, int pen);

// Marks of MARK_TYPE `type` in a staggered grid of the whole part of `pitch`: columns at its
// multiples, rows at even multiples in one counted column and odd ones in the next, each
// mark strictly more than `size` inside the polygon along its column. Nothing for a pitch
// below 1.
void P_MHATCH(Singles& x, Singles& y, int n, float pitch, int type, float size, int pen);

// One hatch stroke, in plot millimetres.
struct HatchStroke {
    float x1, y1, x2, y2;
    bool operator==(const HatchStroke&) const = default;
};

// The strokes P_AHATCH draws for an angle already inside 0 < angle < 180, in drawing order:
// hatch lines by decreasing sweep position, the pieces of one line along it.
std::vector<HatchStroke> hatch_strokes(Singles& x, Singles& y, int n, float spacing, float angle);

}  // namespace plot

// Lines, boxes, circles, splines and pens: each draws its preview on the screen and
// hands the same figure to the plot's device (plot_device.h). Millimetres, y up; angles in
// degrees counterclockwise; pens 0..7; line styles 0..6.
#pragma once

#include "plot/geometry.h"

namespace plot {

// Window colour of a pen in the preview: 15, 3, 9, 11, 5, 7, 13, 15 for pens 0..7,
// `other` for any other pen.
int preview_colour(int pen, int other);
// Window dash style of a line style in the preview, -1 (no line) outside 0..6.
int preview_dash(int line_style);
// 1 - degrees / 360 with each step stored in single precision, as the spool and the
// preview hold an arc's ends.
float turn_fraction(float degrees);

void P_LINE(float x1, float y1, float x2, float y2, int line_style, int pen);
// A solid line on the preview only.
void P_LINEC(float x1, float y1, float x2, float y2, int pen);
void P_BOX(float x1, float y1, float x2, float y2, int line_style, int pen);
// Three sides; the side from (x2, y1) back to (x1, y1) stays open.
void P_BOX2(float x1, float y1, float x2, float y2, int line_style, int pen);
// The arc from `start` counterclockwise to `end` about (x, y); 0 and 360 the full circle.
void P_CIRCLE(float x, float y, float radius, float start, float end, int line_style, int pen);
// A curve through points 1..n in pieces of 1 mm of x; the points come back sorted by x
// without exact repeats, n lowered to match.
void P_SPLINE(Singles& x, Singles& y, int& n, int line_style, int pen);
// Pen weight (PEN_GROUP) for what follows; on the printer a spool record instead.
void P_PEN(int weight);

}  // namespace plot

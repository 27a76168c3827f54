// Plane geometry on plot millimetres: lines through points, crossings of lines,
// segments and polygons, the bracketing stretch of a point list and the sort by x.
// Point lists are indexed from 1, as their callers index them; arrays grow where a
// routine writes past their end, and reading past it is a platform::Failure.
#pragma once

#include <vector>

namespace plot {

using Singles = std::vector<float>;

// Sorts points 1..n by x (mode 1 descending, else ascending; equal x keep their order)
// and drops each point equal in x and y to the one before it; n becomes the count kept.
void PP_SORT(Singles& x, Singles& y, int& n, int mode);

// The line y = a x + b through two points: flag 1, -1 when horizontal, 0 when vertical
// (a and b then untouched).
void PP_LINE_AB(float x1, float y1, float x2, float y2, double& a, double& b, int& flag);

// The crossing of two lines, computed on the first: flag 1, -1 for equal intercepts
// (x 0), 0 for equal slopes (x and y then untouched).
void PP_LINE_XY(double a1, double b1, double a2, double b2, float& x, float& y, int& flag);

// The crossings of y = a x + b with the closed polygon 1..n (point n+1 is set to point
// 1); more than two come back sorted by x without exact repeats.
void PP_ALL_C(Singles& px, Singles& py, int n, double a, double b, Singles& cx, Singles& cy,
              int& count);

// The crossings of the vertical line x = c with the closed polygon 1..n, in edge order.
void PP_ALL_C2(Singles& px, Singles& py, int n, float c, Singles& cx, Singles& cy, int& count);

// Writes point 1 into index n + 1 (growing the arrays); points 1..n must exist.
void close_polygon(Singles& px, Singles& py, int n);

// The point where y = a x + b meets the line of the edge (x1, y1)-(x2, y2), computed as
// PP_ALL_C computes it (on the edge's line; at a vertical edge, at the edge's x) but not
// tested to lie on the edge; false when the lines are parallel.
bool edge_line_crossing(float x1, float y1, float x2, float y2, double a, double b, float& x, float& y);

// The point of the edge's line at x = c, computed as PP_ALL_C2 computes it but not tested
// to lie on the edge; false for a vertical edge.
bool edge_crossing_at_x(float x1, float y1, float x2, float y2, float c, float& x, float& y);

// The steep probe line (slope 1000) through a segment's midpoint; flag is always 1.
void PP_LINE_C(float x1, float y1, float x2, float y2, double& a, double& b, int& flag);

// The stretch of the point list 1..n (n at least 2) whose x range holds x0; the fifth
// argument is not read.
void PP_INTER(const Singles& x, const Singles& y, int n, float x0, float unused, float& xa,
              float& ya, float& xb, float& yb);

// Whether two segments cross; a vertical segment and parallel segments never do.
void PP_CLOSS(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
              int& hit);

}  // namespace plot

// The interpolating cubic spline with parabolic run-out, and the linear mapping of data
// values onto plot millimetres. Knots are indexed from 1.
#pragma once

#include "plot/geometry.h"

namespace plot {

// y0 = the spline through knots 1..n at x0, status 0. Status 999 (y0 untouched) for n
// outside 3..500 or x not strictly increasing; x0 outside the knots writes neither.
void PP_SPLINT(const Singles& x, const Singles& y, int n, float x0, float& y0, float& status);

// Interval widths h(2..n) and second derivatives s(1..n); nm1 is n - 1. Requires
// 3 <= n and strictly increasing x; h and s grow to index n.
void PP_SUBSPL(const Singles& x, const Singles& y, int n, int nm1, Singles& h, Singles& s);

// result = scale * (value - base) + origin.
void GR_HEN(float scale, float base, float origin, float value, float& result);

}  // namespace plot

#include "platform/arc_shape.h"

#include <cmath>

#include "platform/failure.h"

namespace platform {

ArcShape arc_shape(double radius, double aspect, double start, double end) {
    for (double v : {radius, aspect, start, end})
        if (!std::isfinite(v)) fail("bad argument: circle argument is not a number");
    if (radius < 0) fail("bad argument: negative circle radius");
    if (aspect < 0) fail("bad argument: negative circle aspect");
    if (start < 0 || start > 1 || end < 0 || end > 1) fail("bad argument: arc fraction outside 0 to 1");
    if (start == 1) start = 0;
    if (end == 1) end = 0;
    const double two_pi = 2 * M_PI;
    ArcShape a;
    a.rx = aspect > 1 ? radius / aspect : radius;
    a.ry = aspect > 1 ? radius : radius * aspect;
    a.from = two_pi * start;
    a.to = two_pi * end;
    if (a.to <= a.from) a.to += two_pi;
    return a;
}

}  // namespace platform

// Circles and arcs as the window and the printer take them: a radius, an aspect
// (below 1 flattens the height, above 1 the width) and turn fractions clockwise from +x.
#pragma once

namespace platform {

struct ArcShape {
    double rx = 0, ry = 0;        // radii along x and y
    double from = 0, to = 0;      // angles in radians, to > from; y grows downward
};

// Refuses a negative radius or aspect and fractions outside 0..1 (platform::Failure).
// A fraction of 1 counts as 0; equal fractions give the full circle.
ArcShape arc_shape(double radius, double aspect, double start, double end);

}  // namespace platform

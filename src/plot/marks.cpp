#include "plot/marks.h"

#include <cmath>

#include "common/globals.h"
#include "plot/call_log.h"
#include "plot/primitives.h"
#include "plot/single.h"

namespace plot {

namespace {

constexpr float pi = 3.1415927f;

// The figure's point and pen; offsets are single-precision measures.
struct Figure {
    float x, y;
    int pen;
    void line(float dx1, float dy1, float dx2, float dy2) const {
        P_LINE(single_of(x + static_cast<double>(dx1)), single_of(y + static_cast<double>(dy1)),
               single_of(x + static_cast<double>(dx2)), single_of(y + static_cast<double>(dy2)), 0, pen);
    }
    void circle(float dx, float r, float start = 0, float end = 360, int with_pen = -1) const {
        P_CIRCLE(single_of(x + static_cast<double>(dx)), y, r, start, end, 0, with_pen < 0 ? pen : with_pen);
    }
};

// A measure held in single precision.
float m(double v) { return single_of(v); }

void star(const Figure& f, float s, float A) {
    const float R = m(s * 0.8);
    const float r = m(R * std::sin(static_cast<double>(pi) * 18 / 180) / std::sin(static_cast<double>(pi) * 54 / 180));
    float theta = m(-static_cast<double>(pi) * 54 / 180);
    float phi = m(-static_cast<double>(pi) * 18 / 180);
    for (int pass = 0; pass < 5; ++pass) {
        theta = m(theta + 1.256637);
        phi = m(phi + 1.256637);
        const float theta2 = m(theta + 1.256637);
        const float px = m(R * std::cos(static_cast<double>(theta)));
        const float py = m(R * std::sin(static_cast<double>(theta)) * A);
        const float qx = m(r * std::cos(static_cast<double>(phi)));
        const float qy = m(r * std::sin(static_cast<double>(phi)) * A);
        const float p2x = m(R * std::cos(static_cast<double>(theta2)));
        const float p2y = m(R * std::sin(static_cast<double>(theta2)) * A);
        f.line(px, py, qx, qy);
        f.line(qx, qy, p2x, p2y);
    }
}

void double_triangle(const Figure& f, float s, float A) {
    const float a = m(0.5 * s), b = m(0.5 * s * A), d = m(2.5 * s), e = m(2.5 * s * A);
    // Stroke pairs: rising at the upper and lower centres, falling at the side ones.
    for (float cy : {e, -e}) {
        f.line(0, m(cy + static_cast<double>(a)), -a, cy);
        f.line(a, cy, 0, m(cy - static_cast<double>(b)));
    }
    for (float cx : {-d, d}) {
        f.line(cx, a, m(cx + static_cast<double>(a)), 0);
        f.line(m(cx - static_cast<double>(a)), 0, cx, -b);
    }
    for (double k : {0.8, 0.4}) {
        const float w = m(k * s);
        f.line(0, b, -w, -e);
        f.line(-w, -e, w, -e);
        f.line(w, -e, 0, b);
    }
}

}  // namespace

void P_MARK(float x, float y, float size, int type, int pen) {
    const CallScope call("P_MARK", {x, y, size, float(type), float(pen)});
    float A = 1;
    if (common::PLOT_AXIS == "C" && common::COL_SCALEY != 0)
        A = m(static_cast<double>(common::COL_SCALEX) / common::COL_SCALEY);
    const Figure f{x, y, pen};
    const double s = size;
    switch (type) {
    case 0: f.circle(0, 0.1f, 0, 360, 1); break;
    case 1: {
        const float a = m(s * 0.7), b = m(s * 0.7 * A);
        f.line(-a, b, -a, -b);
        f.line(-a, -b, a, -b);
        f.line(a, -b, a, b);
        f.line(a, b, -a, b);
        break;
    }
    case 2: {
        const float a = m(s * 0.8), h = m(static_cast<double>(a) * A), d = m(a * 0.8 * A);
        f.line(0, h, -a, -d);
        f.line(-a, -d, a, -d);
        f.line(a, -d, 0, h);
        break;
    }
    case 3: {
        const float a = m(s * 0.7), b = m(s * 0.7 * A);
        f.line(-a, b, a, -b);
        f.line(-a, -b, a, b);
        break;
    }
    case 4: star(f, size, A); break;
    case 5: {
        const float a = m(s * 0.7), b = m(s * 0.7 * A);
        f.line(0, b, 0, -b);
        f.line(-a, 0, a, 0);
        break;
    }
    case 6: {
        const float a = m(s * 0.7), b = m(s * 0.7 * A);
        f.line(-a, b, a, -b);
        f.line(a, -b, -a, -b);
        f.line(-a, -b, a, b);
        f.line(a, b, -a, b);
        break;
    }
    case 7: {
        const float a = m(s * 0.85), b = m(s * 0.85 * A), c = m(2.0 * a * A / 3);
        f.line(0, b, 0, -b);
        f.line(-a, -c, a, c);
        f.line(-a, c, a, -c);
        break;
    }
    case 8: {
        const float r1 = m(s * 0.6), r2 = m(r1 * 0.5);
        f.circle(0, r1);
        f.circle(0, r2);
        break;
    }
    case 9: {
        const float a = m(s * 0.8), b = m(s * 0.8 * A);
        f.line(0, b, -a, 0);
        f.line(-a, 0, 0, -b);
        f.line(0, -b, a, 0);
        f.line(a, 0, 0, b);
        break;
    }
    case 10: f.circle(0, m(s * 1)); break;
    case 11: {
        const float a = m(1.3 * s), b = m(1.3 * s * A), a3 = m(a / 3.0), b3 = m(static_cast<double>(a) * A / 3);
        f.line(-a, b, -a3, b3);
        f.line(-a, -b, -a3, -b3);
        f.line(a, b, a3, b3);
        f.line(a, -b, a3, -b3);
        break;
    }
    case 12: double_triangle(f, size, A); break;
    case 13: {
        const float a = m(s * 0.7), b = m(s * 0.7 * A);
        f.line(-a, b, -a, -b);
        f.line(-a, -b, a, -b);
        break;
    }
    case 14: {
        const float a = m(s * 0.7), b = m(s * 0.7 * A);
        f.line(-a, b, 0, -b);
        f.line(0, -b, a, b);
        break;
    }
    case 15: {
        const float a = m(s * 0.7), b = m(s * 0.7 * A), c = m(2.0 * a * A);
        f.line(-a, b, 0, -b);
        f.line(0, -b, a, b);
        f.line(-a, c, 0, 0);
        f.line(0, 0, a, c);
        break;
    }
    case 16: {
        const float r = m(s * 0.5);
        f.circle(-r, r, 0, 180);
        f.circle(r, r, 180, 360);
        break;
    }
    case 17: {
        const float t = m(s * 0.7), w1 = m(s * 0.4), w2 = m(s * 0.3), g = m(s * 0.2), w3 = m(s * 0.1);
        const float gA = m(static_cast<double>(g) * A), w1A = m(static_cast<double>(w1) * A),
                    tA = m(static_cast<double>(t) * A);
        f.line(-w1, 0, w1, 0);
        f.line(-w2, -gA, w2, -gA);
        f.line(-w3, -w1A, w3, -w1A);
        f.line(0, 0, -w2, tA);
        f.line(-w2, tA, w2, tA);
        f.line(w2, tA, 0, 0);
        break;
    }
    case 18: f.circle(0, m(s * 0.2), 0, 360, 1); break;
    case 22: {
        const float a = m(s * 0.8), h = m(static_cast<double>(a) * A);
        f.line(0, 0, -a, h);
        f.line(-a, h, a, h);
        f.line(a, h, 0, 0);
        break;
    }
    case 33: {
        const float a = m(s * 0.7), b = m(s * 0.4 * A);
        f.line(-a, b, a, -b);
        f.line(-a, -b, a, b);
        break;
    }
    default: f.circle(0, 0.1f); break;
    }
}

}  // namespace plot

#include "plot/hatching.h"

#include <algorithm>
#include <cmath>

#include "plot/call_log.h"
#include "plot/device.h"
#include "plot/marks.h"
#include "plot/primitives.h"
#include "plot/single.h"

namespace plot {

namespace {

constexpr float pi = 3.1415927f;

struct Crossing {
    float x, y;
    int key;             // the edge on which the outline's walk from point 1 first meets it
    bool single_vertex;  // a lone vertex on the line, which two edges contain
};

int sign_of(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// The crossings of one line with the closed polygon for the even-odd rule. Each vertex
// gets one side of the line (-1, 0 on it, 1), so the count is always even: an edge from
// one side to the other crosses once; a stretch of vertices on the line counts once where
// the outline passes through and not at all where it only touches, except that an edge
// lying on the line gives its two ends, as the line meets the closed polygon there.
// at_edge(e, x, y) computes the point of edge e (point e to e + 1) on the line.
template <class Side, class AtEdge>
std::vector<Crossing> crossings_of(const Singles& px, const Singles& py, int n, Side side, AtEdge at_edge) {
    std::vector<int> s(static_cast<std::size_t>(n) + 1, 0);
    int first = 0;
    for (int i = 1; i <= n; ++i) {
        s[i] = side(px[i], py[i]);
        if (first == 0 && s[i] != 0) first = i;
    }
    std::vector<Crossing> out;
    if (first == 0) return out;
    const auto next = [n](int i) { return i == n ? 1 : i + 1; };
    const auto add = [&](int edge, int vertex, bool single_vertex) {
        float x = px[vertex], y = py[vertex];
        at_edge(edge, x, y);  // a parallel edge leaves the vertex itself
        out.push_back({x, y, edge, single_vertex});
    };
    for (int i = first, edges = 0; edges < n;) {
        const int j = next(i);
        if (s[j] != 0) {
            if (s[j] != s[i]) add(i, i, false);
            i = j;
            ++edges;
            continue;
        }
        int k = j, on_line = 1;
        while (s[next(k)] == 0) k = next(k), ++on_line;
        const int q = next(k);
        const bool passes = s[i] != s[q];
        if (on_line == 1) {
            if (passes) add(std::min(i, j), j, true);
        } else if (passes) {
            add(i, j, true);
        } else {
            add(i, j, false);
            add(k, k, false);
        }
        i = q;
        edges += on_line + 1;
    }
    return out;
}

// Pairs of crossings along the line: (1, 2), (3, 4), ... Two crossings that the edge walk
// meets once each keep the walk's order, so each stroke runs as the outline met it.
void add_pairs(std::vector<Crossing>& cs, bool vertical, std::vector<HatchStroke>& out) {
    std::stable_sort(cs.begin(), cs.end(), [](const Crossing& a, const Crossing& b) { return a.key < b.key; });
    const bool walk_order = cs.size() == 2 && (vertical || (!cs[0].single_vertex && !cs[1].single_vertex));
    if (!walk_order)
        std::stable_sort(cs.begin(), cs.end(), [vertical](const Crossing& a, const Crossing& b) {
            return vertical ? a.y < b.y : a.x < b.x;
        });
    for (std::size_t i = 0; i + 1 < cs.size(); i += 2) {
        const Crossing& a = cs[i];
        const Crossing& b = cs[i + 1];
        if (a.x != b.x || a.y != b.y) out.push_back({a.x, a.y, b.x, b.y});
    }
}

std::vector<Crossing> vertical_crossings(const Singles& px, const Singles& py, int n, float c) {
    return crossings_of(
        px, py, n, [c](float x, float) { return sign_of(static_cast<double>(x) - c); },
        [&](int e, float& x, float& y) { return edge_crossing_at_x(px[e], py[e], px[e + 1], py[e + 1], c, x, y); });
}

bool finite_range(const Singles& px, const Singles& py, int n, auto position, double& lo, double& hi) {
    lo = INFINITY;
    hi = -INFINITY;
    for (int i = 1; i <= n; ++i) {
        const double v = position(px[i], py[i]);
        if (!std::isfinite(v)) return false;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return true;
}

// Every point within the sweep's paper rectangle, 0..width by 0..height.
bool within_paper(const Singles& px, const Singles& py, int n, float width, float height) {
    for (int i = 1; i <= n; ++i)
        if (!(px[i] >= 0 && px[i] <= width && py[i] >= 0 && py[i] <= height)) return false;
    return true;
}

}  // namespace

std::vector<HatchStroke> hatch_strokes(Singles& px, Singles& py, int n, float spacing, float angle) {
    std::vector<HatchStroke> out;
    if (n < 1 || !(spacing > 0)) return out;
    close_polygon(px, py, n);
    const float S = PAPER_SCALE;
    const float start = single_of(290.0 * S);
    const bool vertical = angle == 90;
    float d = spacing;
    double m = 0;
    float top = 0;  // the height at which a hatch line's sweep position is its x
    float end = 0;  // the sweep stops short of the line through the paper's far corner
    if (!vertical) {
        const float phi = single_of(angle < 90 ? pi * static_cast<double>(angle) / 180
                                               : pi * (180.0 - angle) / 180);
        m = angle < 90 ? std::tan(phi) : -std::tan(phi);
        d = single_of(spacing / std::sin(phi));
        end = single_of(-190.0 * S / std::tan(phi));
        if (angle > 90) top = single_of(190.0 * S);
    }
    if (!(d > 0) || !std::isfinite(d)) return out;
    const auto position = [&](float x, float y) {
        return vertical ? static_cast<double>(x) : x - (static_cast<double>(y) - top) / m;
    };
    double lo, hi;
    if (!finite_range(px, py, n, position, lo, hi)) return out;
    lo -= d;
    hi += d;

    const auto hatch_line = [&](float c) {
        std::vector<Crossing> cs;
        if (vertical) {
            cs = vertical_crossings(px, py, n, c);
        } else {
            const double b = top - m * c;
            cs = crossings_of(
                px, py, n, [&](float x, float y) { return sign_of(y - (m * x + b)); },
                [&](int e, float& x, float& y) {
                    return edge_line_crossing(px[e], py[e], px[e + 1], py[e + 1], m, b, x, y);
                });
        }
        add_pairs(cs, vertical, out);
    };

    // The lattice: start - k d by repeated single-precision subtraction for k >= 2, and by
    // repeated addition from start - d the other way; a step too small to move ends it.
    // A polygon on the paper gets the lines strictly between the sweep's two ends; only one
    // reaching off the paper gets the lattice beyond them as well.
    const bool on_paper = within_paper(px, py, n, start, single_of(190.0 * S));
    const float first = start - d;
    std::vector<float> upper;
    for (float c = first; c <= hi && !on_paper;) {
        if (c >= lo) upper.push_back(c);
        const float up = c + d;
        if (up == c) break;
        c = up;
    }
    for (auto c = upper.rbegin(); c != upper.rend(); ++c) hatch_line(*c);
    for (float c = first;;) {
        const float down = c - d;
        if (down == c) break;
        c = down;
        if (c < lo || (on_paper && c <= end)) break;
        if (c <= hi) hatch_line(c);
    }
    return out;
}

void P_AHATCH(Singles& x, Singles& y, int n, float spacing, float& angle, int line_style, int pen) {
    CallScope call("P_AHATCH", {float(n), spacing, angle, float(line_style), float(pen)});
    for (int i = 1; i <= n && i < int(x.size()) && i < int(y.size()); ++i) {
        call.add(x[i]);
        call.add(y[i]);
    }
    if (angle <= 0) angle = 0.001f;
    if (angle >= 180) angle = 0.001f;
    for (const HatchStroke& s : hatch_strokes(x, y, n, spacing, angle))
        P_LINE(s.x1, s.y1, s.x2, s.y2, line_style, pen);
}

void P_BHATCH(float x, float y, float width, float height, float spacing, int pen) {
    const CallScope call("P_BHATCH", {x, y, width, height, spacing, float(pen)});
    const float right = x + width, upper = y + height;
    Singles px{0, x, x, right, right, 0};
    Singles py{0, y, upper, upper, y, 0};
    float angle = 45;
    P_AHATCH(px, py, 4, spacing, angle, 0, pen);
}

void P_MHATCH(Singles& px, Singles& py, int n, float pitch, int type, float size, int pen) {
    const CallScope call("P_MHATCH", {float(n), pitch, float(type), size, float(pen)});
    const float p = std::floor(pitch);
    if (n < 1 || !(p >= 1)) return;
    close_polygon(px, py, n);
    double lo, hi;
    if (!finite_range(px, py, n, [](float x, float) { return static_cast<double>(x); }, lo, hi)) return;
    // A polygon on the paper gets the columns short of 280 x PAPER_SCALE only.
    const float S = PAPER_SCALE;
    if (within_paper(px, py, n, single_of(290.0 * S), single_of(190.0 * S)))
        hi = std::min(hi, std::nextafter(static_cast<double>(single_of(280.0 * S)), -INFINITY));
    int counted = 0;
    // Columns lie on the whole multiples of p, exact in single precision as the repeated
    // additions 0, p, 2p, ... are; rows start at 2p or 3p, as they always did.
    for (double k = std::ceil(lo / p); k * p <= hi; ++k) {
        const float c = single_of(k * p);
        std::vector<Crossing> cs = vertical_crossings(px, py, n, c);
        if (cs.size() < 2) continue;
        ++counted;
        std::stable_sort(cs.begin(), cs.end(), [](const Crossing& a, const Crossing& b) { return a.y < b.y; });
        for (std::size_t i = 0; i + 1 < cs.size(); i += 2) {
            const float low = cs[i].y + size, high = cs[i + 1].y - size;
            for (float row = counted % 2 == 0 ? 0 : p;;) {
                const float up = row + 2 * p;
                if (up == row || up >= high) break;
                row = up;
                if (row > low) P_MARK(c, row, size, type, pen);
            }
        }
    }
}

}  // namespace plot

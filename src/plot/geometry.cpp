#include "plot/geometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "platform/failure.h"
#include "plot/single.h"

namespace plot {

namespace {

// Inclusive at both ends, bounds in either order.
bool between(double v, double p, double q) { return (p <= v && v <= q) || (q <= v && v <= p); }

void need(const Singles& v, int index, const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= v.size())
        platform::fail(std::string("subscript out of range: ") + what + "(" + std::to_string(index) + ")");
}

void grow_to(Singles& v, int index) {
    if (static_cast<std::size_t>(index) >= v.size()) v.resize(static_cast<std::size_t>(index) + 1);
}

void append(Singles& cx, Singles& cy, int& count, float x, float y) {
    ++count;
    grow_to(cx, count);
    grow_to(cy, count);
    cx[count] = x;
    cy[count] = y;
}

}  // namespace

void PP_SORT(Singles& x, Singles& y, int& n, int mode) {
    if (n < 1) return;
    need(x, n, "x");
    need(y, n, "y");
    // A stable sort by a strict comparison gives the permutation of the neighbour
    // exchange sort; NaN is placed last so the order stays strict.
    auto key_less = [mode](float a, float b) {
        if (std::isnan(a) || std::isnan(b)) return !std::isnan(a) && std::isnan(b);
        return mode == 1 ? a > b : a < b;
    };
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int i, int j) { return key_less(x[i], x[j]); });
    Singles sx(order.size()), sy(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        sx[k] = x[order[k]];
        sy[k] = y[order[k]];
    }
    for (int k = 1; k <= n; ++k) {
        x[k] = sx[k - 1];
        y[k] = sy[k - 1];
    }
    // Only neighbours in the sorted list are compared; the first of a run stays.
    std::vector<char> repeat(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i < n; ++i)
        if (x[i + 1] == x[i] && y[i + 1] == y[i]) repeat[i + 1] = 1;
    int kept = 0;
    for (int i = 1; i <= n; ++i) {
        if (repeat[i]) continue;
        ++kept;
        x[kept] = x[i];
        y[kept] = y[i];
    }
    n = kept;
}

void PP_LINE_AB(float x1, float y1, float x2, float y2, double& a, double& b, int& flag) {
    flag = 1;
    if (x1 == x2) {
        flag = 0;
        return;
    }
    if (y1 == y2) {
        flag = -1;
        a = 0;
        b = y1;
        return;
    }
    a = (static_cast<double>(y1) - y2) / (static_cast<double>(x1) - x2);
    b = y1 - a * x1;
}

void PP_LINE_XY(double a1, double b1, double a2, double b2, float& x, float& y, int& flag) {
    flag = 1;
    if (a1 == a2) {
        flag = 0;
        return;
    }
    if (b1 == b2) {
        flag = -1;
        x = 0;
        y = single_of(b1);
        return;
    }
    x = single_of((b2 - b1) / (a1 - a2));
    y = single_of(a1 * x + b1);
}

void close_polygon(Singles& px, Singles& py, int n) {
    need(px, n, "polygon x");
    need(py, n, "polygon y");
    grow_to(px, n + 1);
    grow_to(py, n + 1);
    px[n + 1] = px[1];
    py[n + 1] = py[1];
}

bool edge_line_crossing(float x1, float y1, float x2, float y2, double a, double b, float& x, float& y) {
    double ea = 0, eb = 0;
    int flag = 0;
    PP_LINE_AB(x1, y1, x2, y2, ea, eb, flag);
    if (flag == 0) {
        x = x1;
        y = single_of(a * x1 + b);
        return true;
    }
    int cross = 0;
    PP_LINE_XY(ea, eb, a, b, x, y, cross);
    return cross != 0;
}

bool edge_crossing_at_x(float x1, float y1, float x2, float y2, float c, float& x, float& y) {
    double ea = 0, eb = 0;
    int flag = 0;
    PP_LINE_AB(x1, y1, x2, y2, ea, eb, flag);
    if (flag == 0) return false;
    x = c;
    y = single_of(ea * c + eb);
    return true;
}

void PP_ALL_C(Singles& px, Singles& py, int n, double a, double b, Singles& cx, Singles& cy,
              int& count) {
    close_polygon(px, py, n);
    int found = 0;
    for (int i = 1; i <= n; ++i) {
        const float x1 = px[i], y1 = py[i], x2 = px[i + 1], y2 = py[i + 1];
        float X = 0, Y = 0;
        if (edge_line_crossing(x1, y1, x2, y2, a, b, X, Y) && between(X, x1, x2) && between(Y, y1, y2))
            append(cx, cy, found, X, Y);
    }
    count = found;
    if (count > 2) PP_SORT(cx, cy, count, 0);
}

void PP_ALL_C2(Singles& px, Singles& py, int n, float c, Singles& cx, Singles& cy, int& count) {
    close_polygon(px, py, n);
    int found = 0;
    for (int i = 1; i <= n; ++i) {
        const float x1 = px[i], y1 = py[i], x2 = px[i + 1], y2 = py[i + 1];
        float X = 0, Y = 0;
        if (edge_crossing_at_x(x1, y1, x2, y2, c, X, Y) && between(Y, y1, y2) && between(X, x1, x2))
            append(cx, cy, found, X, Y);
    }
    count = found;
    if (count > 2) PP_SORT(cx, cy, count, 0);
}

void PP_LINE_C(float x1, float y1, float x2, float y2, double& a, double& b, int& flag) {
    const float mx = single_of((static_cast<double>(x1) + x2) / 2);
    const float my = single_of((static_cast<double>(y1) + y2) / 2);
    a = 1000;
    b = my - 1000.0 * mx;
    flag = 1;
}

void PP_INTER(const Singles& x, const Singles& y, int n, float x0, float, float& xa, float& ya,
              float& xb, float& yb) {
    if (n < 2) return;
    need(x, n, "x");
    need(y, n, "y");
    int i = 0;
    if (x0 <= x[1]) {
        i = 1;
    } else if (x0 >= x[n]) {
        i = n - 1;
    } else {
        for (int k = 1; k <= n - 1; ++k) {
            if (x[k] <= x0 && x0 <= x[k + 1]) {
                i = k;
                break;
            }
        }
    }
    if (i == 0) return;
    xa = x[i];
    ya = y[i];
    xb = x[i + 1];
    yb = y[i + 1];
}

void PP_CLOSS(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
              int& hit) {
    hit = 0;
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    int flag = 0;
    PP_LINE_AB(x1, y1, x2, y2, a1, b1, flag);
    if (flag == 0) return;
    PP_LINE_AB(x3, y3, x4, y4, a2, b2, flag);
    if (flag == 0) return;
    float X = 0, Y = 0;
    PP_LINE_XY(a1, b1, a2, b2, X, Y, flag);
    if (flag == 0) return;
    const bool on_first = between(X, x1, x2) && between(Y, y1, y2);
    if (on_first && between(X, x3, x4) && between(Y, y3, y4)) hit = 1;
}

}  // namespace plot

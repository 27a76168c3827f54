#include "plot/spline.h"

#include <cmath>
#include <string>

#include "platform/failure.h"
#include "plot/single.h"

namespace plot {

namespace {

constexpr int max_knots = 500;

void need(const Singles& v, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= v.size())
        platform::fail("subscript out of range: knot " + std::to_string(index));
}

void grow_to(Singles& v, int index) {
    if (static_cast<std::size_t>(index) >= v.size()) v.resize(static_cast<std::size_t>(index) + 1);
}

}  // namespace

void PP_SUBSPL(const Singles& x, const Singles& y, int n, int nm1, Singles& h, Singles& s) {
    need(x, n);
    need(y, n);
    grow_to(h, n);
    grow_to(s, n);
    Singles b(static_cast<std::size_t>(n) + 1), c(static_cast<std::size_t>(n) + 1);
    for (int k = 2; k <= nm1; ++k) {
        h[k] = single_of(static_cast<double>(x[k]) - x[k - 1]);
        const float w = single_of(static_cast<double>(x[k + 1]) - x[k]);
        s[k] = single_of(6.0 * ((static_cast<double>(y[k + 1]) - y[k]) / (static_cast<double>(h[k]) * w) -
                                (static_cast<double>(y[k]) - y[k - 1]) / (static_cast<double>(h[k]) * h[k])));
    }
    h[n] = single_of(static_cast<double>(x[n]) - x[n - 1]);
    for (int k = 2; k <= nm1; ++k) {
        const float r = single_of(static_cast<double>(h[k + 1]) / h[k]);
        b[k] = single_of(2.0 * (1.0 + r));
        c[k] = r;
    }
    b[2] = single_of(b[2] + 1.0);
    b[nm1] = single_of(b[nm1] + static_cast<double>(h[n]) / h[nm1]);
    c[2] = single_of(static_cast<double>(c[2]) / b[2]);
    s[2] = single_of(static_cast<double>(s[2]) / b[2]);
    for (int k = 3; k <= nm1; ++k) {
        const float p = single_of(static_cast<double>(b[k]) - c[k - 1]);
        c[k] = single_of(static_cast<double>(c[k]) / p);
        s[k] = single_of((static_cast<double>(s[k]) - s[k - 1]) / p);
    }
    for (int k = nm1 - 1; k >= 2; --k) s[k] = single_of(s[k] - static_cast<double>(s[k + 1]) * c[k]);
    s[1] = s[2];
    s[n] = s[nm1];
}

void PP_SPLINT(const Singles& x, const Singles& y, int n, float x0, float& y0, float& status) {
    if (n < 3 || n > max_knots) {
        status = 999;
        return;
    }
    need(x, n);
    need(y, n);
    for (int k = 1; k <= n - 1; ++k) {
        if (!(static_cast<double>(x[k + 1]) - x[k] > 0)) {
            status = 999;
            return;
        }
    }
    Singles h(max_knots + 1), s(max_knots + 1);
    PP_SUBSPL(x, y, n, n - 1, h, s);
    for (int k = 2; k <= n; ++k) {
        if (!(x[k - 1] <= x0 && x0 <= x[k])) continue;
        status = 0;
        const float H = h[k];
        const float H2 = single_of(static_cast<double>(H) * H);
        const float B = single_of(static_cast<double>(x[k]) - x0);
        const float A = single_of(static_cast<double>(x0) - x[k - 1]);
        const double sum = static_cast<double>(s[k - 1]) * std::pow(static_cast<double>(B), 3.0) +
                           static_cast<double>(s[k]) * std::pow(static_cast<double>(A), 3.0) +
                           (6.0 * y[k - 1] - static_cast<double>(H2) * s[k - 1]) * B +
                           (6.0 * y[k] - static_cast<double>(H2) * s[k]) * A;
        y0 = single_of(sum / H * 0.16666667);
        return;
    }
}

void GR_HEN(float scale, float base, float origin, float value, float& result) {
    result = single_of(static_cast<double>(scale) * (static_cast<double>(value) - base) + origin);
}

}  // namespace plot

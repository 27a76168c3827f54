#include "auxiliary/regression.h"

#include <algorithm>
#include <cmath>

#include "platform/failure.h"

namespace auxiliary {
namespace {

const float LOG_FLOOR = float(std::log(0.0001));  // ln of a value <= 0, never an error

float log_or_floor(float v) { return v > 0 ? float(std::log(double(v))) : LOG_FLOOR; }

// Entries 1..n must exist: a count past the caller's array is refused, never read.
void check_series(const std::vector<float>& a, int n) {
    if (n > 0 && std::size_t(n) >= a.size())
        platform::fail("計算する点の数が配列を越えています: " + std::to_string(n));
}

}  // namespace

void A_REG(const std::vector<float>& x, const std::vector<float>& y, int n, int model, float& A,
           float& B, float& R, int& error_code) {
    check_series(x, n);
    check_series(y, n);
    error_code = 0;
    if (model == 2 && n > 0 && *std::min_element(y.begin() + 1, y.begin() + n + 1) < 0) {
        error_code = 3;
        A = B = R = 0;
        return;
    }
    const bool log_u = model != 1 && model != 2;
    const bool log_v = model != 1 && model != 3;
    std::vector<float> u(std::size_t(std::max(n, 0)) + 1), v(u.size());
    for (int i = 1; i <= n; ++i) {
        u[i] = log_u ? log_or_floor(x[i]) : x[i];
        v[i] = log_v ? log_or_floor(y[i]) : y[i];
    }
    if (n <= 0) {
        error_code = 1;
        return;
    }
    // Running sums are stored as single after each addition; one step's terms are wider.
    float su = 0, sv = 0;
    for (int i = 1; i <= n; ++i) {
        su = float(double(su) + u[i]);
        sv = float(double(sv) + v[i]);
    }
    const float mu = su / float(n), mv = sv / float(n);
    float sxy = 0, sxx = 0, syy = 0;
    for (int i = 1; i <= n; ++i) {
        const double du = double(u[i]) - mu, dv = double(v[i]) - mv;
        sxy = float(sxy + du * dv);
        sxx = float(sxx + du * du);
        syy = float(syy + dv * dv);
    }
    if (sxx == 0 || syy == 0) {
        error_code = 2;
        return;
    }
    const float b = sxy / sxx;
    const float a = float(double(mv) - double(b) * mu);
    R = float(sxy / std::sqrt(double(sxx) * syy));
    switch (model) {
    case 1:
    case 3:
        A = b;
        B = a;
        break;
    case 2:
    case 4:
        A = float(std::exp(double(a)));
        B = b;
        break;
    default:
        break;  // R only
    }
}

void A_REGY(float x, int model, float A, float B, float& y) {
    switch (model) {
    case 1: y = float(double(A) * x + B); break;
    case 2: y = float(A * std::exp(double(B) * x)); break;
    case 3:
        if (x > 0) y = float(A * std::log(double(x)) + B);
        break;
    case 4:
        if (x > 0) y = float(A * std::pow(double(x), double(B)));
        break;
    default: break;
    }
}

void A_DIS_PARA(const std::vector<float>& p, const std::vector<float>& q, int n, float& D, float) {
    check_series(p, n);
    check_series(q, n);
    if (n <= 0) {
        D = 0;
        return;
    }
    float sum = 0;
    for (int i = 1; i <= n; ++i) {
        const double d = double(p[i]) - q[i];
        sum = float(sum + d * d);
    }
    D = float(std::sqrt(double(sum)) / n);
}

}  // namespace auxiliary

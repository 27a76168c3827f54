#include "logging/section_patterns.h"

#include <cmath>

#include "common/globals.h"
#include "platform/cp932.h"
#include "platform/number_text.h"
#include "plot/geometry.h"
#include "plot/hatching.h"
#include "plot/primitives.h"
#include "plot/text.h"

namespace logging {
namespace {

constexpr int PEN = 7;
constexpr int SOLID = 0, DASHED = 1;

// The numeric value of a code; a code that holds no number, or one too large, is 0.
double code_value(const std::string& code) { return platform::try_val(code).value_or(0); }

void symbol(float x, float y, float height, const std::string& text) {
    plot::P_KANJI(x + common::COLUMN_CHAR_SHIFT / 2, y, height, 0.86f * height, 1, PEN, text);
}

// A running y that moves down by h from its start; the pattern ends as soon as a step
// takes it below the bottom (a row exactly on the bottom is still drawn).
class Stepper {
public:
    Stepper(float start, float h, float bottom) : y_(start), h_(h), bottom_(bottom) {}
    bool step() {
        if (h_ <= 0) return false;  // a pitch of 0 or less would never reach the bottom
        y_ -= h_;
        return y_ >= bottom_;
    }
    float y() const { return y_; }

private:
    float y_, h_, bottom_;
};

void horizontal(float xl, float xr, float y, int style) { plot::P_LINE(xl, y, xr, y, style, PEN); }

void symbol_rows(const std::string& text, float height, float h, float top, float bottom, float xl, float a1,
                 float a2, float a3) {
    Stepper s(top + h / 4, h, bottom);
    for (;;) {
        if (!s.step()) return;
        symbol(xl + a1, s.y(), height, text);
        symbol(xl + a2, s.y(), height, text);
        if (!s.step()) return;
        symbol(xl + a3, s.y(), height, text);
    }
}

// Lines across the cell, the styles taking turns from the first row on.
void line_rows(float xl, float xr, float top, float bottom, float h, int first_style, int second_style) {
    Stepper s(top, h, bottom);
    for (int row = 0; s.step(); ++row) horizontal(xl, xr, s.y(), row % 2 == 0 ? first_style : second_style);
}

void waves_and_lines(float xl, float xr, float top, float bottom, float h, float height) {
    Stepper s(top, h, bottom);
    for (;;) {
        if (!s.step()) return;
        symbol(xl + 0.5f, s.y(), height, "～");
        symbol(xl + 3.5f, s.y(), height, "～");
        if (!s.step()) return;
        horizontal(xl, xr, s.y(), SOLID);
        if (!s.step()) return;
        symbol(xl + 2, s.y(), height, "～");
        if (!s.step()) return;
        horizontal(xl, xr, s.y(), SOLID);
    }
}

// Courses of bricks: joints at both edges, a bed line, a joint in the middle, a bed line.
void brick(float xl, float xr, float top, float bottom, float h) {
    if (h <= 0) return;
    const float xm = (xl + xr) / 2;
    float y = top, t = top;
    // One course of joints; false once the cell is filled.
    auto joints = [&](bool at_edges) {
        y -= h;
        float b = y;
        if (t < bottom) return false;
        if (b < bottom) b = bottom;
        if (at_edges) {
            plot::P_LINE(xl + 1.2f, t, xl + 1.2f, b, SOLID, PEN);
            plot::P_LINE(xr - 1.2f, t, xr - 1.2f, b, SOLID, PEN);
        } else {
            plot::P_LINE(xm, t, xm, b, SOLID, PEN);
        }
        if (b == bottom) return false;
        y = b;
        horizontal(xl, xr, y, SOLID);
        t = y;
        return true;
    };
    while (joints(true) && joints(false)) {
    }
}

const char* symbol_of(double v) {
    static const char* const symbols[] = {nullptr, "△", nullptr, nullptr, nullptr, "Ｌ", "Ｖ", "▲", "＋", "×",
                                          "ハ",    "～", nullptr,  "><",    "二",    nullptr, "○", "▽", "▼", "＊"};
    if (v >= 1 && v <= 19 && v == std::floor(v) && symbols[int(v)]) return symbols[int(v)];
    return "--";
}

}  // namespace

void CHUJO_MOYOU1(const std::string& pattern_code, const std::string& full_width_flag, float left, float right,
                  float top, float bottom, float symbol_size, float pitch) {
    const bool full = full_width_flag == "dt";
    const float xl = full ? left : left + 1.5f;
    const float xr = full ? right : right - 1.5f;
    const float u = std::fabs(xr - xl) / 7;
    const float w = std::fabs(right - left) / 10;
    plot::P_PEN(1);
    plot::P_BOX(left, top, right, bottom, SOLID, PEN);
    plot::P_PEN(0);

    const double v = code_value(pattern_code);
    const float p = pitch, S = symbol_size;
    if (v == 0) {
        plot::P_LINE(xl, top, xr, bottom, SOLID, PEN);
        plot::P_LINE(xr, top, xl, bottom, SOLID, PEN);
    } else if (v == 2) {
        line_rows(xl, xr, top, bottom, 1.2f * p, SOLID, SOLID);
    } else if (v == 3) {
        line_rows(xl, xr, top, bottom, 1.2f * p, DASHED, DASHED);
    } else if (v == 4) {
        line_rows(xl, xr, top, bottom, 1.2f * p, DASHED, SOLID);
    } else if (v == 15) {
        brick(xl, xr, top, bottom, p);
    } else if (v == 12) {
        waves_and_lines(xl, xr, top, bottom, 1.1f * p, 1.3f * S);
    } else {
        const bool wide_step = v == 11 || std::string(symbol_of(v)) == "--";
        const float h = (wide_step ? 1.6f : 2.0f) * p;
        if (v == 1) symbol_rows("△", 1.2f * S, h, top, bottom, xl, 1 * w, 5.5f * w, 3.1f * w);
        else symbol_rows(symbol_of(v), 1.2f * S, h, top, bottom, xl, 0.5f * u, 3.5f * u, 2 * u);
    }
}

void CHUJO_MOYOU2(const std::string& style, float left, float right, float top, float bottom, float pitch) {
    if (style == "None") return;
    const float xa = left + 1.5f, xb = right - 1.5f;
    plot::P_PEN(0);
    plot::P_BOX(xa, top, left, bottom, SOLID, PEN);
    plot::P_BOX(right, top, xb, bottom, SOLID, PEN);
    if (style == "Black") {
        plot::P_PEN(1);
        for (int k = 1; k <= 9; ++k) {
            plot::P_LINE(left + 0.15f * float(k), top, left + 0.15f * float(k), bottom, SOLID, PEN);
            plot::P_LINE(right - 0.15f * float(k), top, right - 0.15f * float(k), bottom, SOLID, PEN);
        }
    } else if (style == "Line") {
        plot::P_PEN(0);
        for (Stepper s(top, 0.7f * pitch, bottom); s.step();) {
            plot::P_LINE(left, s.y(), xa, s.y(), SOLID, PEN);
            plot::P_LINE(right, s.y(), xb, s.y(), SOLID, PEN);
        }
    } else if (style == "Mesh") {
        plot::P_PEN(0);
        for (float edge : {xa, xb}) {
            const float outer = edge == xa ? left : right;
            for (float angle_degrees : {20.0f, 160.0f}) {
                plot::Singles x{0, outer, edge, edge, outer, 0}, y{0, bottom, bottom, top, top, 0};
                float angle = angle_degrees;
                plot::P_AHATCH(x, y, 4, 0.5f, angle, SOLID, PEN);
            }
        }
    }
}

void CHUJO_GEONAME(const std::string& pattern_code, const std::string& geology_name, float left, float right,
                   float top, float bottom, float size) {
    const float g = 2 * size;
    plot::P_PEN(1);
    plot::P_BOX(left, top, right, bottom, SOLID, PEN);
    if (code_value(pattern_code) == 0) return;  // a layer drawn as a cross carries no name
    const long n = long(platform::char_length(geology_name));
    if (n == 0) return;
    const float c = (bottom - top) / float(n);
    const float x = left + 3 * g * 0.86f / 4 + common::COLUMN_CHAR_SHIFT / 2;
    for (long k = 1; k <= n; ++k)
        plot::P_KANJI(x, top + (c / 2 - g / 2) + float(k - 1) * c, g, g, 1, PEN, platform::char_mid(geology_name, k, 1));
}

}  // namespace logging

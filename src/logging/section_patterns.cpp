#include "logging/section_patterns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "common/globals.h"
#include "platform/cp932.h"
#include "platform/number_text.h"
#include "plot/device.h"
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

// The paper's height, in plot millimetres: a cell that does not fit the budget is drawn
// only within it.
struct Band {
    double low, high;
    bool holds(double y) const { return y >= low && y <= high; }
};
Band paper() { return {0, 190.0 * plot::PAPER_SCALE}; }

// The rows of a pattern. A running y moves down from `start` by `step`; a step that takes
// it below `bottom` ends the pattern (a row exactly on the bottom is still drawn), and with
// `through_bottom` that step is a last row of its own. Row k draws cycle[(k - 1) mod size]
// primitives. The rows are counted before the first one: when they fit the budget, y is
// stepped in single precision as it always was, until the budget is spent or a step no
// longer moves y (that row is drawn once, not for ever); when they do not, only the rows
// on the paper are drawn, each at start - k step worked in double precision.
class RowWalk {
public:
    RowWalk(float start, float step, float bottom, std::initializer_list<int> cycle, SectionBudget& budget,
            bool through_bottom = false)
        : y_(start), above_(start), step_(step), bottom_(bottom), through_bottom_(through_bottom),
          cycle_size_(long(cycle.size())), budget_(budget) {
        std::copy(cycle.begin(), cycle.end(), cycle_.begin());
        ended_ = !(step > 0);  // a pitch of 0 or less would never reach the bottom
        if (ended_) return;
        const double span = double(start) - bottom;
        const double rows = span < 0 ? 1 : std::floor(span / step) + 1;
        double per_cycle = 0;
        for (int primitives : cycle) per_cycle += primitives;
        exact_ = budget.fits(std::ceil(rows / double(cycle_size_)) * per_cycle);
        if (exact_) return;
        // Row k stands at start - k step, on the lattice phase + j step (k = -j modulo the
        // cycle), which stays exact near the paper however far the start is.
        const Band band = paper();
        start_ = start;
        phase_ = std::fmod(start_, step * double(cycle_size_));
        high_ = std::min(band.high, start_ - step / 2.0);
        low_ = std::max(band.low, double(bottom));
        through_bottom_ = through_bottom && band.holds(bottom);
        ended_ = !std::isfinite(phase_) || !(high_ >= low_ - step);
        if (!ended_) j_ = std::floor((high_ - phase_) / step) + 1;
    }

    // Moves to the next row; false once the pattern has ended.
    bool next() {
        if (ended_ || !(exact_ ? next_exact() : next_on_paper())) return false;
        if (budget_.take(cycle_[std::size_t(place_)])) return true;
        ended_ = true;
        return false;
    }
    float y() const { return y_; }
    float above() const { return above_; }  // the y this row stepped down from
    int place() const { return place_; }    // (k - 1) modulo the cycle's size

private:
    bool next_exact() {
        const float next = y_ - step_;
        ended_ = next == y_;
        above_ = y_;
        y_ = next;
        place_ = int(k_++ % cycle_size_);
        if (y_ >= bottom_) return true;
        ended_ = true;
        return through_bottom_;
    }
    bool next_on_paper() {
        double y;
        do y = phase_ + --j_ * double(step_);
        while (y > high_);
        place_ = int(((-long(j_) - 1) % cycle_size_ + cycle_size_) % cycle_size_);
        y_ = float(y);
        above_ = float(std::min(y + step_, start_));
        if (y >= low_) return true;
        ended_ = true;
        return through_bottom_;
    }

    float y_, above_, step_, bottom_;
    bool through_bottom_, exact_ = true, ended_ = false;
    std::array<int, 4> cycle_{};
    long cycle_size_, k_ = 0;
    SectionBudget& budget_;
    int place_ = 0;
    double start_ = 0, phase_ = 0, high_ = 0, low_ = 0, j_ = 0;
};

void horizontal(float xl, float xr, float y, int style) { plot::P_LINE(xl, y, xr, y, style, PEN); }

void line(float x1, float y1, float x2, float y2, SectionBudget& budget) {
    if (budget.take(1)) plot::P_LINE(x1, y1, x2, y2, SOLID, PEN);
}

void box(float x1, float y1, float x2, float y2, SectionBudget& budget) {
    if (budget.take(2)) plot::P_BOX(x1, y1, x2, y2, SOLID, PEN);
}

void symbol_rows(const std::string& text, float height, float h, float top, float bottom, float xl, float a1,
                 float a2, float a3, SectionBudget& budget) {
    for (RowWalk rows(top + h / 4, h, bottom, {2, 1}, budget); rows.next();) {
        if (rows.place() == 0) {
            symbol(xl + a1, rows.y(), height, text);
            symbol(xl + a2, rows.y(), height, text);
        } else {
            symbol(xl + a3, rows.y(), height, text);
        }
    }
}

// Lines across the cell, the styles taking turns from the first row on.
void line_rows(float xl, float xr, float top, float bottom, float h, int first_style, int second_style,
               SectionBudget& budget) {
    for (RowWalk rows(top, h, bottom, {1, 1}, budget); rows.next();)
        horizontal(xl, xr, rows.y(), rows.place() == 0 ? first_style : second_style);
}

void waves_and_lines(float xl, float xr, float top, float bottom, float h, float height, SectionBudget& budget) {
    for (RowWalk rows(top, h, bottom, {2, 1, 1, 1}, budget); rows.next();) {
        if (rows.place() == 0) {
            symbol(xl + 0.5f, rows.y(), height, "～");
            symbol(xl + 3.5f, rows.y(), height, "～");
        } else if (rows.place() == 2) {
            symbol(xl + 2, rows.y(), height, "～");
        } else {
            horizontal(xl, xr, rows.y(), SOLID);
        }
    }
}

// Courses of bricks: joints at both edges, a bed line, a joint in the middle, a bed line.
// The step below the bottom makes the last course, cut at the bottom.
void brick(float xl, float xr, float top, float bottom, float h, SectionBudget& budget) {
    if (top < bottom) return;
    const float xm = (xl + xr) / 2;
    for (RowWalk rows(top, h, bottom, {3, 2}, budget, true); rows.next();) {
        const float t = rows.above();
        float b = rows.y();
        if (b < bottom) b = bottom;
        if (rows.place() == 0) {
            plot::P_LINE(xl + 1.2f, t, xl + 1.2f, b, SOLID, PEN);
            plot::P_LINE(xr - 1.2f, t, xr - 1.2f, b, SOLID, PEN);
        } else {
            plot::P_LINE(xm, t, xm, b, SOLID, PEN);
        }
        if (b == bottom) return;
        horizontal(xl, xr, b, SOLID);
    }
}

// What P_AHATCH does over a box: the lines it draws, and the lattice positions it walks
// through from its start at 290 mm along the paper's edge to the box's farthest point.
struct HatchCost {
    double lines, steps;
};

HatchCost hatch_cost(double x0, double x1, double y0, double y1, double degrees, double spacing) {
    const double phi = std::min(degrees, 180 - degrees) * std::numbers::pi / 180;
    const double lines =
        (std::fabs(x1 - x0) * std::sin(phi) + std::fabs(y1 - y0) * std::cos(phi)) / spacing + 2;
    const double scale = plot::PAPER_SCALE;
    const double reach = 290 * scale + std::max(std::fabs(x0), std::fabs(x1)) +
                         (std::max(std::fabs(y0), std::fabs(y1)) + 190 * scale) / std::tan(phi);
    return {lines, 2 * reach / (spacing / std::sin(phi)) + 4};
}

// One strip hatched at 20 and then 160 degrees; a hatching that does not fit the budget
// covers only the strip's part on the paper.
void mesh(float outer, float edge, float top, float bottom, SectionBudget& budget) {
    constexpr float spacing = 0.5f;
    for (float angle_degrees : {20.0f, 160.0f}) {
        float t = top, b = bottom;
        HatchCost cost = hatch_cost(outer, edge, t, b, angle_degrees, spacing);
        if (!budget.fits(cost.lines, cost.steps)) {
            const Band band = paper();
            t = float(std::clamp(double(top), band.low, band.high));
            b = float(std::clamp(double(bottom), band.low, band.high));
            if (t == b) continue;
            cost = hatch_cost(outer, edge, t, b, angle_degrees, spacing);
        }
        if (!budget.take(cost.lines, cost.steps)) continue;
        plot::Singles x{0, outer, edge, edge, outer, 0}, y{0, b, b, t, t, 0};
        float angle = angle_degrees;
        plot::P_AHATCH(x, y, 4, spacing, angle, SOLID, PEN);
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
                  float top, float bottom, float symbol_size, float pitch, SectionBudget& budget) {
    if (budget.spent()) return;
    const bool full = full_width_flag == "dt";
    const float xl = full ? left : left + 1.5f;
    const float xr = full ? right : right - 1.5f;
    const float u = std::fabs(xr - xl) / 7;
    const float w = std::fabs(right - left) / 10;
    plot::P_PEN(1);
    box(left, top, right, bottom, budget);
    plot::P_PEN(0);

    const double v = code_value(pattern_code);
    const float p = pitch, S = symbol_size;
    if (v == 0) {
        line(xl, top, xr, bottom, budget);
        line(xr, top, xl, bottom, budget);
    } else if (v == 2) {
        line_rows(xl, xr, top, bottom, 1.2f * p, SOLID, SOLID, budget);
    } else if (v == 3) {
        line_rows(xl, xr, top, bottom, 1.2f * p, DASHED, DASHED, budget);
    } else if (v == 4) {
        line_rows(xl, xr, top, bottom, 1.2f * p, DASHED, SOLID, budget);
    } else if (v == 15) {
        brick(xl, xr, top, bottom, p, budget);
    } else if (v == 12) {
        waves_and_lines(xl, xr, top, bottom, 1.1f * p, 1.3f * S, budget);
    } else {
        const bool wide_step = v == 11 || std::string(symbol_of(v)) == "--";
        const float h = (wide_step ? 1.6f : 2.0f) * p;
        if (v == 1) symbol_rows("△", 1.2f * S, h, top, bottom, xl, 1 * w, 5.5f * w, 3.1f * w, budget);
        else symbol_rows(symbol_of(v), 1.2f * S, h, top, bottom, xl, 0.5f * u, 3.5f * u, 2 * u, budget);
    }
}

void CHUJO_MOYOU2(const std::string& style, float left, float right, float top, float bottom, float pitch,
                  SectionBudget& budget) {
    if (style == "None" || budget.spent()) return;
    const float xa = left + 1.5f, xb = right - 1.5f;
    plot::P_PEN(0);
    box(xa, top, left, bottom, budget);
    box(right, top, xb, bottom, budget);
    if (style == "Black") {
        plot::P_PEN(1);
        for (int k = 1; k <= 9; ++k) {
            line(left + 0.15f * float(k), top, left + 0.15f * float(k), bottom, budget);
            line(right - 0.15f * float(k), top, right - 0.15f * float(k), bottom, budget);
        }
    } else if (style == "Line") {
        plot::P_PEN(0);
        for (RowWalk rows(top, 0.7f * pitch, bottom, {2}, budget); rows.next();) {
            plot::P_LINE(left, rows.y(), xa, rows.y(), SOLID, PEN);
            plot::P_LINE(right, rows.y(), xb, rows.y(), SOLID, PEN);
        }
    } else if (style == "Mesh") {
        plot::P_PEN(0);
        mesh(left, xa, top, bottom, budget);
        mesh(right, xb, top, bottom, budget);
    }
}

void CHUJO_GEONAME(const std::string& pattern_code, const std::string& geology_name, float left, float right,
                   float top, float bottom, float size, SectionBudget& budget) {
    if (budget.spent()) return;
    const float g = 2 * size;
    plot::P_PEN(1);
    box(left, top, right, bottom, budget);
    if (code_value(pattern_code) == 0) return;  // a layer drawn as a cross carries no name
    const long n = long(platform::char_length(geology_name));
    if (n == 0) return;
    const float c = (bottom - top) / float(n);
    const float x = left + 3 * g * 0.86f / 4 + common::COLUMN_CHAR_SHIFT / 2;
    const bool all = budget.fits(double(n));
    const Band band = paper();
    std::size_t at = 0;
    for (long k = 1; k <= n; ++k) {
        const std::size_t bytes = platform::char_size_at(geology_name, at);
        const float y = top + (c / 2 - g / 2) + float(k - 1) * c;
        if (all || band.holds(y)) {
            if (!budget.take(1)) return;
            plot::P_KANJI(x, y, g, g, 1, PEN, geology_name.substr(at, bytes));
        }
        at += bytes;
    }
}

}  // namespace logging

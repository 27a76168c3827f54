#include "auxiliary/figures.h"

#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "platform/failure.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "plot/primitives.h"
#include "plot/text.h"
#include "plot/single.h"
#include "plot/spline.h"

namespace auxiliary {

namespace {

std::string field(float v) { return platform::single_text(v) + "\\"; }

// One record in the form XYDATA writes: blank-led numbers, each field ended by "\".
struct Rec {
    std::string kind;
    int colour = 0, style = 0;
    std::string text = " ";
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, cx = 0, cy = 0, r = 0, a1 = 0, a2 = 0;

    std::string str() const {
        std::string s = kind + "\\" + platform::integer_text(colour) + "\\" + platform::integer_text(style) + "\\" +
                        text + "\\" + field(0);
        for (float v : {x1, y1, x2, y2, 0.f, 0.f, cx, cy, r, a1, a2}) s += field(v);
        return s;
    }
};

Rec line(int colour, int style, float x1, float y1, float x2, float y2) {
    return {"Line", colour, style, " ", x1, y1, x2, y2};
}
Rec box(int colour, int style, float x1, float y1, float x2, float y2) {
    return {"Box1", colour, style, " ", x1, y1, x2, y2};
}
Rec arc(int colour, int style, float cx, float cy, float r, float a1, float a2) {
    return {"Cir2", colour, style, " ", 0, 0, 0, 0, cx, cy, r, a1, a2};
}
Rec text(int colour, int style, const std::string& t, float x, float y) {
    return {"Moji", colour, style, t, x, y};
}

void store(RecordList& list, const std::vector<Rec>& figure) {
    if (list.size() < figure.size() + 2) list.resize(figure.size() + 2);
    for (std::size_t i = 0; i < figure.size(); ++i) list[i + 1] = figure[i].str();
}

const Rec frame = box(6, 0, 155, 50, 0, 170);

std::vector<Rec> slope_base() {
    return {
        frame,
        line(7, 0, 90, 150, 10, 100),
        line(4, 0, 120, 110, 10, 70),
        line(2, 0, 124, 62, 42, 120),
        line(2, 0, 123, 62, 97, 80),
        line(2, 0, 124, 62, 125, 62),
        line(2, 0, 125, 62, 98, 80),
        line(2, 0, 97, 81, 98, 82),
        line(7, 1, 90, 120, 42, 120),
        line(7, 1, 60, 70, 10, 70),
        line(7, 0, 15, 99, 15, 103),
        line(7, 0, 17, 102, 17, 105),
        line(7, 0, 17, 101, 17, 102),
        line(7, 0, 20, 102, 17, 104),
        line(7, 0, 22, 104, 19, 106),
        line(7, 0, 22, 107, 22, 102),
        line(7, 0, 24, 104, 24, 109),
        line(7, 0, 27, 105, 24, 106),
        arc(7, 0, 10, 70, 28.64f, 0, 20),
        arc(7, 0, 42.5f, 120.5f, 21.51f, 324.46f, 358.67f),
        arc(7, 0, 76, 97, 19.42f, 325.49f, 11.89f),
    };
}

void add_slope_names(std::vector<Rec>& f) {
    f.push_back(text(7, 0, "  すべり面", 120, 110));
    f.push_back(text(7, 0, "      地盤", 90, 150));
    f.push_back(text(7, 0, "  アンカー", 122, 61));
}

}  // namespace

void INDATA_1(RecordList& list) {
    std::vector<Rec> f{frame};
    const float outline[][4] = {{29, 125, 29, 83},  {33, 132, 29, 124}, {42, 140, 33, 132}, {58, 140, 42, 140},
                                {79, 140, 58, 140}, {87, 140, 79, 140}, {95, 132, 87, 140}, {100, 124, 95, 132},
                                {100, 83, 100, 124}, {95, 74, 100, 83}, {83, 74, 95, 74},   {71, 74, 83, 74},
                                {38, 74, 71, 74},   {29, 83, 38, 74}};
    for (const auto& o : outline) f.push_back(line(4, 2, o[0], o[1], o[2], o[3]));
    f.push_back(line(6, 0, 62, 62, 62, 157));
    f.push_back(line(6, 0, 62, 62, 58, 70));
    f.push_back(line(6, 0, 66, 70, 62, 62));
    f.push_back(line(6, 0, 100, 116, 29, 116));
    f.push_back(line(6, 0, 100, 116, 29, 116));  // stored twice, as it always was
    f.push_back(line(6, 1, 87, 116, 100, 116));
    f.push_back(line(6, 1, 112, 132, 87, 116));
    f.push_back(line(6, 1, 128, 132, 112, 132));
    f.push_back(box(3, 0, 100, 91, 29, 99));
    f.push_back(line(3, 1, 104, 74, 87, 91));
    f.push_back(line(3, 1, 112, 74, 104, 74));
    f.push_back(line(4, 1, 91, 149, 79, 140));
    f.push_back(text(3, 1, "アンカー", 112, 74));
    f.push_back(text(6, 1, "幅", 128, 132));
    f.push_back(text(4, 1, "ブロック", 95, 149));
    f.push_back(line(3, 1, 33, 107, 33, 91));
    f.push_back(line(3, 1, 38, 99, 38, 91));
    f.push_back(line(3, 1, 38, 107, 38, 99));
    for (float x : {42, 46, 50, 54, 58, 62, 66, 71, 75, 79, 83, 87, 91, 95}) f.push_back(line(3, 1, x, 107, x, 91));
    store(list, f);
}

void INDATA_2(RecordList& list) {
    std::vector<Rec> f = slope_base();
    add_slope_names(f);
    f.push_back(line(2, 1, 116, 91, 108, 74));
    f.push_back(text(2, 1, "定着体", 120, 91));
    store(list, f);
}

void INDATA_3(RecordList& list) {
    std::vector<Rec> f = slope_base();
    f.push_back(text(7, 0, "        α", 67, 109));
    f.push_back(text(7, 0, "        θ", 53, 75));
    f.push_back(text(7, 0, "δ＝θ＋α", 99, 91));
    add_slope_names(f);
    store(list, f);
}

void INDATA_4(RecordList& list) {
    std::vector<Rec> f = slope_base();
    f.resize(3);
    store(list, f);
}

GraphBox graph_box() {
    if (common::FONT_COVER_AREA == 2) return {20, 60, 200, 180};
    return {0, 85, 160, 185};
}

float fitted_scale(const GraphBox& b, float x_min, float x_max, float y_min, float y_max) {
    const double w = double(x_max) - x_min, h = double(y_max) - y_min;
    if (!(w > 0) || !(h > 0)) return 0;
    return plot::single_of(std::min((double(b.right) - b.left) / w, (double(b.top) - b.bottom) / h));
}

float grid_step(float w) {
    static constexpr struct {
        float up_to, step;
    } rows[] = {{20, 2}, {50, 5}, {200, 10}, {500, 20}, {1000, 50}, {2000, 100}, {4000, 200}, {5000, 250},
                {10000, 1000}};
    for (const auto& r : rows)
        if (w <= r.up_to) return r.step;
    const float g = plot::single_of(std::log(double(w)) / 2.302585);
    const float e = std::floor(g), fraction = g - e;
    const float c = fraction < 0.2f ? 1 : fraction < 0.4f ? 2 : 5;
    return plot::single_of(c * std::pow(10.0, double(e) - 1));
}

void draw_fitted_graph(float x_min, float x_max, float y_min, float y_max) {
    const GraphBox b = graph_box();
    const float k = fitted_scale(b, x_min, x_max, y_min, y_max);
    if (k > 0) {
        const float d = grid_step(plot::single_of(double(x_max) - x_min));
        const double five_steps = std::nearbyint(5.0 * d);
        auto numbered = [&](float v) { return five_steps != 0 && std::fmod(std::nearbyint(v), five_steps) == 0; };
        // Grid lines from the multiple of d at or below the range's start, at most 200, until past the box.
        auto walk = [&](float from, float origin, float end, auto draw) {
            const float first = plot::single_of(std::floor(double(from) / d) * d);
            for (int i = 1; i <= 200; ++i) {
                const float v = plot::single_of(first + double(i - 1) * d);
                float at;
                plot::GR_HEN(k, from, origin, v, at);
                if (at > end) break;
                draw(v, at, numbered(v));
            }
        };
        walk(y_min, b.bottom, b.top, [&](float v, float Y, bool with_number) {
            plot::P_LINE(b.left - 1, Y, b.left, Y, 0, 2);
            plot::P_LINE(b.left, Y, b.right, Y, 0, 11);
            if (!with_number) return;
            plot::P_FNUM(b.left - 11.25f, Y, "####", 5, 2.5f, 6, v);
            plot::P_LINE(b.left, Y, b.right, Y, 0, 2);
        });
        walk(x_min, b.left, b.right, [&](float v, float X, bool with_number) {
            plot::P_LINE(X, b.bottom - 1, X, b.bottom, 0, 2);
            plot::P_LINE(X, b.bottom, X, b.top, 0, 11);
            if (!with_number) return;
            plot::P_FNUM(X - 6, b.bottom - 7, "####", 5, 2.5f, 6, v);
            plot::P_LINE(X, b.bottom, X, b.top, 0, 2);
        });
    }
    plot::P_BOX(b.left, b.bottom, b.right, b.top, 0, 2);
}

void XYDATA(const std::string& path, int colour, const std::string& line_style, const std::vector<float>& x,
            const std::vector<float>& y, int n, float x_min, float x_max, float y_min, float y_max) {
    if (line_style.find('\\') != std::string::npos) platform::fail("図の線種に \"\\\" は使えません: " + line_style);
    if (n > 0 && (x.size() <= static_cast<std::size_t>(n) || y.size() <= static_cast<std::size_t>(n)))
        platform::fail("図に書く点の数が配列を越えています: " + std::to_string(n));
    const GraphBox b = graph_box();
    const float k = fitted_scale(b, x_min, x_max, y_min, y_max);
    platform::TextFile out(path, platform::FileMode::output);
    for (int i = 1; k > 0 && i < n; ++i) {
        const auto a = static_cast<std::size_t>(i);
        float X1, Y1, X2, Y2;
        plot::GR_HEN(k, x_min, b.left, x[a], X1);
        plot::GR_HEN(k, y_min, b.bottom, y[a], Y1);
        plot::GR_HEN(k, x_min, b.left, x[a + 1], X2);
        plot::GR_HEN(k, y_min, b.bottom, y[a + 1], Y2);
        if (!b.holds(X1, Y1, X2, Y2)) continue;
        std::string s = "Line\\" + platform::integer_text(colour) + "\\ " + line_style + "\\ \\ 0\\";
        for (float v : {X1, Y1, X2, Y2}) s += field(v);
        for (int j = 0; j < 7; ++j) s += " 0\\";
        out.print_line(s);
    }
    out.complete();
}

}  // namespace auxiliary

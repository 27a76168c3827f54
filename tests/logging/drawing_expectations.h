// The primitives the analysis drawings must call, written out block by block from the
// layout of the drawings: literal page positions, loops where the drawing loops.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "logging/data_set.h"
#include "platform/cp932.h"
#include "platform/number_text.h"
#include "plot/call_log.h"

namespace expect {

using logging::LOGGING_DATA_SET;

struct Calls {
    std::vector<plot::PlotCall> list;
    void add(const char* name, std::vector<float> numbers, std::string text = {}) {
        list.push_back(plot::PlotCall{name, std::move(numbers), std::move(text)});
    }
    void pen(int w) { add("P_PEN", {float(w)}); }
    void line(float x1, float y1, float x2, float y2, int style, int pen) {
        add("P_LINE", {x1, y1, x2, y2, float(style), float(pen)});
    }
    void box(float x1, float y1, float x2, float y2, int pen) { add("P_BOX", {x1, y1, x2, y2, 0, float(pen)}); }
    void kanji(float x, float y, float h, float w, int pen, std::string text) {
        add("P_KANJI", {x, y, h, w, 1, float(pen)}, std::move(text));
    }
    void fnum(float x, float y, float h, float pitch, float value) {
        add("P_FNUM", {x, y, h, pitch, 7, value}, "###");
    }
    void mark(float x, float y, int type, int pen) { add("P_MARK", {x, y, 0.8f, float(type), float(pen)}); }
};

// What the drawing is drawn with: columns and scale of the drawing under test.
struct Page {
    bool printer = false;
    bool colour = true;
    int form = 1;        // 6: the enlarged drawing
    float chart_right = 96, log_left = 96, log_right = 206, flow_left = 206, log_heading_x = 116;
    float chart_left = 30;
    float top_depth = 0, range = 30;
    int divisions = 6;
    float flow_top = 5;
    float log_axis_left = 0, decade = 0;
    std::string captions[8];
    int water_pen() const { return colour ? 1 : 7; }
    int casing_pen() const { return colour ? 4 : 7; }
    int company_pen() const { return colour ? 3 : 7; }
    float y(float depth) const { return 171 - (depth - top_depth) * 150 / range; }
};

inline void frame(Calls& c, const Page& p) {
    const float nudge = p.printer ? 0.7f : 0;
    c.pen(2);
    c.box(6, 21, 290, 185, 7);
    c.line(6, 171, 290, 171, 0, 7);
    c.line(14, 21, 14, 185, 0, 7);
    c.kanji(8.2f - nudge, 181.5f, 2.7f, 2.7f, 7, "柱");
    c.kanji(8.2f - nudge, 177, 2.7f, 2.7f, 7, "状");
    c.kanji(8.2f - nudge, 172.5f, 2.7f, 2.7f, 7, "図");
    c.line(22, 21, 22, 185, 0, 7);
    c.kanji(16.2f - nudge, 181.5f, 2.7f, 2.7f, 7, "地");
    c.kanji(16.2f - nudge, 172.5f, 2.7f, 2.7f, 7, "質");
    c.line(30, 21, 30, 185, 0, 7);
    c.kanji(24.2f - nudge, 181.5f, 2.7f, 2.7f, 7, "深");
    c.kanji(24.2f - nudge, 177, 2.7f, 2.7f, 7, "度");
    c.kanji(24.2f - nudge, 172.5f, 2.7f, 2.7f, 7, "ｍ");
    c.pen(2);
}

inline void heading(Calls& c, float line_x, float text_x, const char* text) {
    c.pen(2);
    c.line(line_x, 21, line_x, 185, 0, 7);
    c.kanji(text_x, 180, 4, 2.8f, 7, text);
}

inline void judge_heading(Calls& c, const Page& p) {
    c.pen(2);
    c.line(p.chart_left, 178, 265, 178, 0, 7);
    c.kanji(271, 176, 4, 2.8f, 7, "判 定");
}

inline void title_block(Calls& c, const Page& p, const LOGGING_DATA_SET& ds) {
    c.pen(2);
    c.box(60, 188, 149, 213, 7);
    c.line(86, 188, 86, 213, 0, 7);
    c.pen(1);
    for (float y : {193.0f, 198.0f, 203.0f, 208.0f}) c.line(60, y, 149, y, 0, 7);
    c.pen(2);
    c.kanji(63, 189, 2.8f, 2.8f, 7, "測　定　者");
    c.kanji(63, 194, 2.8f, 2.8f, 7, "検層時水位");
    c.kanji(63, 199, 2.8f, 2.8f, 7, "実施年月日");
    c.kanji(63, 204, 2.8f, 2.8f, 7, "調　査　孔");
    c.kanji(63, 209, 2.8f, 2.8f, 7, "調　査　名");
    c.kanji(6, 208, 3, 2.7f, p.company_pen(), ds.COMPANY_NAME);
    c.kanji(6, 198, 3, 1.05f, p.company_pen(),
            p.printer ? ds.COMPANY_INFO : platform::to_full_width(ds.COMPANY_INFO));
    c.pen(1);
    c.kanji(93, 194, 2.8f, 2.8f, 7, "GL-" + platform::single_text(ds.LOGGING_WATER_LEVEL) + "m");
    c.kanji(93, 199, 2.8f, 2.8f, 7, ds.LOGGING_DATE);
    c.kanji(93, 204, 2.8f, 2.8f, 7, ds.BOREHOLE_NAME);
    c.kanji(87, 209, 2.8f, 2.8f, 7, ds.SURVEY_NAME);
    c.kanji(93, 189, 2.8f, 2.8f, 7, ds.MEASURER_NAME);
}

inline void legend_box(Calls& c, const std::string& title) {
    c.pen(2);
    c.box(152, 188, 290, 213, 7);
    c.line(211, 208, 230, 208, 0, 7);
    c.kanji(212, 209, 2.8f, 2.8f, 7, "凡    例");
    c.kanji(200, 15, 5, 3.5f, 7, title);
}

inline void depth_grid(Calls& c, const Page& p) {
    c.pen(0);
    const float dy = 150.0f / p.divisions, step = p.range / p.divisions;
    for (int i = 0; i < p.divisions; ++i) {
        const float y = 21 + i * dy;
        if (i) {
            c.line(p.chart_left - 1, y, p.chart_left + 1, y, 0, 7);
            c.line(264, y, 266, y, 0, 7);
            c.line(p.chart_left, y, 265, y, 2, 7);
        }
        c.fnum(22.5f, y + 1.2f, 2.5f, 1.4f, p.top_depth + p.range - i * step);
    }
}

inline void axis_line(Calls& c, float x, int style, float label) {
    c.line(x, 21, x, 171, style, 7);
    c.line(x, 172, x, 170, 0, 7);
    c.fnum(x - 3, 173, 2.5f, 1.1f, label);
}

inline void dilution_axis(Calls& c, const Page& p) {
    c.pen(0);
    for (int i = 1; i <= 11; ++i) axis_line(c, p.log_left + i * (p.log_right - p.log_left) / 12, i == 2 ? 0 : 6, -20 + 10.0f * i);
}

inline void flow_axis(Calls& c, Page& p, float max_flow) {
    c.pen(0);
    const float tops[] = {10, 25, 50, 100, 200, 500, 1000};
    p.flow_top = 5000;
    if (max_flow < 5) {
        p.flow_top = 5;
    } else {
        for (float t : tops)
            if (max_flow <= t) {
                p.flow_top = t;
                break;
            }
    }
    for (int i = 1; i <= 4; ++i) axis_line(c, p.flow_left + i * (265 - p.flow_left) / 5, 6, i * p.flow_top / 5);
}

inline void log_axis(Calls& c, Page& p, float offset) {
    c.pen(0);
    p.log_axis_left = p.log_left + offset;
    p.decade = (p.log_right - 5 - p.log_axis_left) / 3;
    for (int i = 0; i <= 3; ++i) {
        const float x = p.log_axis_left + i * p.decade;
        axis_line(c, x, 6, 10);
        c.fnum(x - 0.6f, 175, 2.2f, 0.8f, float(i + 1));
    }
}

inline void ppmark(Calls& c, float x, float y, int pen) {
    c.line(x, y, x + 0.512f, y + 0.64f, 0, pen);
    c.line(x + 0.512f, y + 0.64f, x - 0.512f, y + 0.64f, 0, pen);
    c.line(x - 0.512f, y + 0.64f, x, y, 0, pen);
}

inline void report_chart(Calls& c, const Page& p, const LOGGING_DATA_SET& ds) {
    const int days = ds.REPORT_DAYS;
    if (days < 1) return;
    const float hw = days <= 6 ? 2 : days <= 10 ? 1.6f : 1.2f;
    const float width = (p.chart_right - p.chart_left) / (days + 1);
    const float date_nudge = p.printer ? 2.4f : 1.1f;
    const auto y = [](float d, float range) { return 171 - d * 150 / range; };
    for (int i = 1; i <= days; ++i) {
        c.pen(1);
        const float xc = p.chart_left + width * i;
        const float before = ds.REPORT_LEVELS_BEFORE[i], after = ds.REPORT_LEVELS_AFTER[i];
        const float next = ds.REPORT_LEVELS_BEFORE[i + 1];
        if (before != 999 && next != 999 && i != days)
            c.line(xc, y(before, p.range), xc + width, y(next, p.range), 0, p.water_pen());
        if (before != 999 && after != 999) {
            c.line(xc, y(before, p.range), xc, y(after, p.range), 0, p.water_pen());
            c.mark(xc, y(before, p.range), 7, p.water_pen());
            ppmark(c, xc, y(after, p.range), p.water_pen());
        }
        c.pen(2);
        const float casing = y(ds.REPORT_CASING_DEPTHS[i], p.range);
        c.line(xc - hw - 0.05f, 171, xc - hw - 0.05f, casing, 0, p.casing_pen());
        c.line(xc + hw + 0.05f, 171, xc + hw + 0.05f, casing, 0, p.casing_pen());
        c.pen(1);
        c.box(xc - hw + 0.25f, 171, xc + hw - 0.3f, y(ds.REPORT_BORING_DEPTHS[i], p.range), 7);
        c.kanji(xc - date_nudge, 172.5f, 2.5f, 0.9f, 7, ds.REPORT_DATES[i]);
    }
}

inline void report_legend(Calls& c, const Page& p, const std::string& flow_note) {
    const float nudge = p.printer ? 2.4f : 1.1f;
    const int w = p.water_pen(), k = p.casing_pen();
    c.pen(2);
    c.line(162, 208, 182, 208, 0, 7);
    c.pen(1);
    c.line(167, 202, 177, 200.5f, 0, w);
    c.line(167, 202, 167, 206, 0, w);
    c.mark(167, 202, 7, w);
    ppmark(c, 167, 206, w);
    c.pen(2);
    c.line(164.95f, 208, 164.95f, 203, 0, k);
    c.line(169.05f, 208, 169.05f, 203, 0, k);
    c.pen(1);
    c.box(165.45f, 208, 168.6f, 198, 7);
    c.kanji(167 - nudge, 209.5f, 2.5f, 0.9f, 7, "12/2");
    c.pen(1);
    c.line(177, 200.5f, 177, 205, 0, w);
    c.mark(177, 200.5f, 7, w);
    ppmark(c, 177, 205, w);
    c.pen(2);
    c.line(174.95f, 208, 174.95f, 195, 0, k);
    c.line(179.05f, 208, 179.05f, 195, 0, k);
    c.pen(1);
    c.box(175.45f, 208, 178.6f, 190, 7);
    c.kanji(177 - nudge, 209.5f, 2.5f, 0.9f, 7, "12/4");
    c.pen(1);
    c.line(177, 205, 183, 205, 2, 7);
    c.kanji(183, 205, 3, 1.3f, 7, "当日作業後水位");
    c.line(177, 200.5f, 183, 200.5f, 2, 7);
    c.kanji(183, 200.5f, 3, 1.3f, 7, "翌日作業前水位");
    c.line(179.05f, 195.5f, 183, 195.5f, 2, 7);
    c.kanji(183, 195.5f, 3, 1.3f, 7, "ケーシング");
    c.line(179, 190.5f, 183, 190.5f, 2, 7);
    c.kanji(183, 190.5f, 3, 1.3f, 7, "裸　孔");
    c.kanji(183, 209, 3, 1.3f, 7, "日　付");
    c.kanji(232, 209, 3, 1.3f, 7, flow_note);
}

inline int pen_of(const Page& p, int k) { return p.colour ? k : 7; }

// Slots of the dilution legend: times 1..3 in column 1, the rest in column 2.
inline void dilution_legend(Calls& c, const Page& p, int n) {
    c.pen(1);
    const float col2_rows6[] = {203, 198, 193}, col2_rows7[] = {207, 202, 197, 192};
    for (int k = 1; k <= n; ++k) {
        const float x = k <= 3 ? 211 : 251;
        const float y = k <= 3 ? 208 - 5.0f * k : n > 6 ? col2_rows7[k - 4] : col2_rows6[k - 4];
        const int pen = pen_of(p, k);
        c.line(x, y, x + 20, y, 0, pen);
        c.mark(x, y, k + 1, pen);
        c.mark(x + 20, y, k + 1, pen);
        c.kanji(x + 21, y, 3, 1.3f, 7, p.captions[k] + "分");
        if (p.colour && pen == 6) {
            c.pen(0);
            c.line(x, y, x + 20, y, 0, 7);
            c.mark(x, y, k + 1, 7);
            c.mark(x + 20, y, k + 1, 7);
            c.pen(1);
        }
    }
}

inline float kishaku(float r0, float r, float rw) {
    if (r == 0 || rw == 0) return 0;
    if (r0 == rw) return 100;
    float s = static_cast<float>((1 - double(r0) / r) / (1 - double(r0) / rw));
    s = static_cast<float>(s * 100.0);
    return s < -15 ? -15 : s;
}

inline void dilution_curves(Calls& c, const Page& p, const LOGGING_DATA_SET& ds, int n) {
    float distance = 0;
    const auto x = [&](float s) { return p.log_left + (s + 20) * (p.log_right - p.log_left) / 120; };
    const auto inside = [](float y) { return y >= 21 && y <= 171; };
    for (int k = 1; k <= n; ++k) {
        const int pen = pen_of(p, k);
        for (int i = 1; i < ds.DEPTH_POINTS; ++i) {
            const float ya = p.y(ds.DEPTHS[i]), yb = p.y(ds.DEPTHS[i + 1]);
            distance += std::fabs(yb - ya);
            const float xa = x(kishaku(ds.READINGS[i][0], ds.READINGS[i][k], ds.BG_VALUES[i]));
            const float xb = x(kishaku(ds.READINGS[i + 1][0], ds.READINGS[i + 1][k], ds.BG_VALUES[i + 1]));
            if (!inside(ya) || !inside(yb)) continue;
            c.line(xa, ya, xb, yb, 0, pen);
            if (distance > 1.5f) {
                c.mark(xa, ya, k + 1, pen);
                distance = 0;
            }
            if (i == 1) c.mark(xa, ya, k + 1, pen);
            if (i == ds.DEPTH_POINTS - 1) c.mark(xb, yb, k + 1, pen);
            if (p.colour && pen == 6) {
                c.pen(0);
                c.line(xa, ya, xb, yb, 0, 7);
                c.mark(xa, ya, k + 1, 7);
                c.pen(1);
            }
        }
    }
}

inline void flow_curve(Calls& c, const Page& p, const LOGGING_DATA_SET& ds) {
    const auto x = [&](float q) { return p.flow_left + q * (265 - p.flow_left) / p.flow_top; };
    for (int i = 1; i < ds.DEPTH_POINTS; ++i) {
        const float ya = p.y(ds.DEPTHS[i]), yb = p.y(ds.DEPTHS[i + 1]);
        if (ya < 21 || ya > 171 || yb < 21 || yb > 171) continue;
        c.line(x(ds.FLOWS[i]), ya, x(ds.FLOWS[i + 1]), yb, 0, p.water_pen());
    }
}

// Slots of the logging legend: 0 minutes, times 1..n, then the background, 4 mm apart.
inline void logging_legend(Calls& c, const Page& p, int n) {
    c.pen(1);
    for (int s = 1; s <= n + 2; ++s) {
        const float x = s <= 4 ? 211 : 251;
        const float y = s <= 4 ? 208 - 4.0f * s : n > 6 ? 212 - 4.0f * (s - 4) : 208 - 4.0f * (s - 4);
        const bool background = s == n + 2;
        const int k = s - 1;
        const int pen = background ? p.water_pen() : pen_of(p, k);
        const int type = background ? n + 3 : k + 1;
        c.line(x, y, x + 20, y, 0, pen);
        c.mark(x, y, type, pen);
        c.mark(x + 20, y, type, pen);
        if (!background && p.colour && pen == 6) {
            c.pen(0);
            c.line(x, y, x + 20, y, 0, 7);
            c.mark(x, y, type, 7);
            c.mark(x + 20, y, type, 7);
            c.pen(1);
        }
        c.kanji(x + 21, y, 2.5f, 1.1f, 7, background ? "Ｂ．Ｇ．" : k == 0 ? "0分" : p.captions[k] + "分");
    }
}

inline float log_x(const Page& p, float r) {
    const double e = r <= 7 ? std::log10(7.0) : std::log10(double(r));
    return static_cast<float>(p.log_axis_left + (e - 1) * p.decade);
}

inline void minor_grid(Calls& c, const Page& p) {
    for (float v : {10.0f, 100.0f, 1000.0f})
        for (int j = 1; j <= 9; ++j) {
            c.pen(0);
            const float x = log_x(p, v * j);
            c.line(x, 21, x, 171, 6, 7);
        }
}

template <typename Value>
void log_curve(Calls& c, const Page& p, const LOGGING_DATA_SET& ds, int pen, int type, bool overlay, Value r) {
    for (int i = 1; i < ds.DEPTH_POINTS; ++i) {
        const float xa = log_x(p, r(i)), ya = p.y(ds.DEPTHS[i]);
        const float xb = log_x(p, r(i + 1)), yb = p.y(ds.DEPTHS[i + 1]);
        c.line(xa, ya, xb, yb, 0, pen);
        c.mark(xa, ya, type, pen);
        if (overlay) {
            c.pen(0);
            c.line(xa, ya, xb, yb, 0, 7);
            c.mark(xa, ya, type, 7);
            c.pen(1);
        }
    }
}

inline void logging_curves(Calls& c, const Page& p, const LOGGING_DATA_SET& ds, int n, bool differential) {
    if (differential) {
        c.pen(0);
        const float x7 = log_x(p, 7);
        c.line(x7, 21, x7, 171, 6, 7);
        c.line(x7, 172, x7, 170, 0, 7);
        c.fnum(x7 - 3, 173, 2.5f, 1.1f, 10);
        c.fnum(x7 - 0.6f, 175, 2.2f, 0.8f, 0);
    }
    minor_grid(c, p);
    c.pen(1);
    for (int k = differential ? 1 : 0; k <= n; ++k) {
        const int pen = pen_of(p, k);
        log_curve(c, p, ds, pen, k + 1, p.colour && pen == 6, [&](int i) {
            return differential ? 1000 * (ds.READINGS[i][k] - ds.READINGS[i][0]) : 1000 * ds.READINGS[i][k];
        });
    }
    log_curve(c, p, ds, p.water_pen(), n + 3, false, [&](int i) { return 1000 * ds.BG_VALUES[i]; });
}

}  // namespace expect
